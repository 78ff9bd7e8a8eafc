#include "output/render/report_printer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "entry/results_writer.h"
#include "output/form_library.h"
#include "output/message_box.h"
#include "output/render/drawing_renderer.h"
#include "output/report_marks.h"
#include "platform/draw/cairo_context.h"
#include "platform/draw/wmf.h"
#include "platform/profile/profile_strings.h"

namespace hx {

namespace {

constexpr std::size_t kReadLength = 199;  // a report line as read
constexpr int kTagLength = 29;

std::string padded(std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
}

// The report's own marks between pages and components (its mark lines,
// trailing blanks aside).
bool is_mark_line(const std::string& line, std::string_view mark) {
    const std::size_t end = line.find_last_not_of(' ');
    return end != std::string::npos && std::string_view(line).substr(0, end + 1) == mark;
}

bool starts_with_page_break(const std::string& line) {
    static const char kBreak[] = "[page break]";
    if (line.size() < sizeof kBreak - 1) return false;
    for (std::size_t i = 0; i + 1 < sizeof kBreak; ++i)
        if (std::tolower(static_cast<unsigned char>(line[i])) != kBreak[i]) return false;
    return true;
}

// A page line: the text before the last TAB, the control after it, the
// 80 marks after that when the text fills 80 columns.
PrintLine split_page_line(std::string line, bool fixed) {
    PrintLine out;
    if (fixed) {
        std::replace(line.begin(), line.end(), '\t', ' ');
        out.text = line;
    } else {
        const std::size_t tab = line.rfind('\t');
        if (tab != std::string::npos && tab >= 80) {
            out.text = line.substr(0, tab);
            out.control = tab + 1 < line.size() ? line[tab + 1] : ' ';
            if (tab + 2 < line.size()) out.marks = line.substr(tab + 2, 80);
        } else {
            out.text = line;  // the TAB stays in the text
            if (tab != std::string::npos && tab + 1 < line.size()) out.control = line[tab + 1];
        }
    }
    out.text = padded(out.text.substr(0, std::min<std::size_t>(out.text.size(), 80)), 80);
    out.marks = padded(out.marks, 80);
    if (!fixed) out.text = print_not_applicable(out.text, out.marks);
    return out;
}

std::string with_bfd_of_report(const std::string& tag, const std::string& report) {
    // "NAME.BFD c1 r1 c2 r2": the report's own drawing file takes the name.
    const std::size_t end = tag.find(' ');
    const std::string name = tag.substr(0, end);
    if (name.size() < 4) return tag;
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (ext != ".BFD") return tag;
    const std::string own = std::filesystem::path(report).stem().string() + ".BFD";
    return own + (end == std::string::npos ? std::string() : tag.substr(end));
}

// Fonts of the printed page by kind: title 105, bold 100 (extra-bold),
// normal 100.
draw::Font print_font(PrintFont kind, bool fixed) {
    draw::Font f;
    f.face = fixed ? "Courier New" : "Arial";
    f.height = kind == PrintFont::Title ? 105 : 100;
    f.weight = kind == PrintFont::Normal ? 400 : 800;
    return f;
}

void apply_mapping(draw::DeviceContext& dc, const draw::Mapping& m) {
    dc.set_map_mode(m.mode);
    dc.set_window_org(m.window_x, m.window_y);
    dc.set_window_ext(m.window_w, m.window_h);
    dc.set_viewport_org(m.view_x, m.view_y);
    dc.set_viewport_ext(m.view_w, m.view_h);
}

// Widths measured at the size the text is drawn (glyph advances are rounded
// to device units there), in the page's logical units.
struct Measure {
    draw::DeviceContext& dc;
    int width(std::string_view text) const { return dc.text_width(text); }
};

void draw_line_text(draw::DeviceContext& dc, const Measure& m, const std::vector<PrintLine>& lines,
                    int row, const draw::Rect& cellbox, int cw, int ch, const PrintOptions& o,
                    bool chinese) {
    const PrintLine& line = lines[static_cast<std::size_t>(row)];
    const int y = cellbox.top + row * ch;
    dc.select_font(print_font(line_font(line.marks, row == 0), o.fixed));
    std::string printed = o.fixed ? line.text : blank_box_characters(line.text, chinese);
    if (!chinese) printed = oem_to_ansi(printed);
    printed = with_text_dashes(std::move(printed));
    if (o.fixed) {
        dc.text_out(cellbox.left, y, printed);
        return;
    }
    const std::vector<TextRun> runs =
        split_field_runs(split_leader_runs(text_runs(printed)), line.marks);
    std::vector<int> xs;
    for (const TextRun& run : runs) {
        const RunPlacement p = place_run(run, lines, row);
        const int w = m.width(run.text);
        int x = cellbox.left + p.column * cw;
        if (p.anchor == RunAnchor::Right) x += cw - w;
        if (p.anchor == RunAnchor::Centre) x += cw / 2 - w / 2;
        xs.push_back(x);
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        std::string text = runs[i].text;
        if (text.find("..") != std::string::npos) {
            // Leader dots up to the next text of the line when that is the
            // leader's value, else up to the leader's own end.
            const bool to_next =
                i + 1 < runs.size() && leader_reaches(runs[i], runs[i + 1], line.marks);
            const int reach = to_next ? xs[i + 1] - cw / 2 : cellbox.left + (runs[i].last + 1) * cw;
            const int dot = std::max(1, m.width("."));
            const int room = reach - xs[i] - m.width(text);
            if (room > 0) text.append(static_cast<std::size_t>(room / dot), '.');
            // Dots set in a row may be wider than the one measured alone.
            while (text.size() > 2 && text.back() == '.' && text[text.size() - 2] == '.' &&
                   m.width(text) > reach - xs[i])
                text.pop_back();
        }
        dc.text_out(xs[i], y, text);
    }
}

void draw_page(draw::DeviceContext& dc, const ReportPage& page, const PrintOptions& o,
               const draw::Rect& quadrant, const PagePlacement& place, double avg_width) {
    const CellSize cell = print_cell_size(avg_width, 100, o.fixed, o.per_sheet);
    const int cw = std::max(1, cell.width), ch = std::max(1, cell.height);
    dc.set_map_mode(draw::MapMode::Anisotropic);
    dc.set_window_org(0, 0);
    // The window holds the page's 80 x 62 cells after its text offsets, so
    // that a full page stays inside its part of the sheet.
    dc.set_window_ext((kPrintPageColumns + place.column_offset) * cw,
                      (kPrintPageLines + place.row_offset) * ch);
    dc.set_viewport_org(quadrant.left, quadrant.top);
    dc.set_viewport_ext(quadrant.width(), quadrant.height());
    const Measure m{dc};
    const draw::Rect cellbox{place.column_offset * cw, place.row_offset * ch,
                             (place.column_offset + kPrintPageColumns) * cw,
                             (place.row_offset + kPrintPageLines) * ch};
    const bool chinese = get_language_number() == 6;
    dc.set_transparent_background(true);
    dc.set_text_colour(draw::kBlack);
    for (int r = 0; r < static_cast<int>(page.lines.size()); ++r)
        draw_line_text(dc, m, page.lines, r, cellbox, cw, ch, o, chinese);
    dc.select_pen({draw::PenStyle::Solid, 1, draw::kBlack});
    if (!o.fixed) {
        for (const RuleSegment& s : page_rules(page.lines, chinese)) {
            dc.move_to(cellbox.left + s.x1 * cw / 2, cellbox.top + s.y1 * ch / 2);
            dc.line_to(cellbox.left + s.x2 * cw / 2, cellbox.top + s.y2 * ch / 2);
        }
    }
    for (const PrintPicture& pic : page.pictures) {
        PictureSlot slot;
        if (!load_picture_tag(slot, pic.tag, pic.line * kPrintPageColumns, pic.drawing, o.folders))
            continue;
        int r1 = slot.top_left / kPrintPageColumns, c1 = slot.top_left % kPrintPageColumns;
        int r2 = slot.bottom_right / kPrintPageColumns, c2 = slot.bottom_right % kPrintPageColumns;
        if (r1 >= kPrintPageLines - 1) {  // below the page: onto its last row
            r2 -= r1 - (kPrintPageLines - 1);
            r1 = kPrintPageLines - 1;
        }
        const draw::Rect rect{cellbox.left + c1 * cw, cellbox.top + r1 * ch,
                              cellbox.left + (c2 + 1) * cw, cellbox.top + (r2 + 1) * ch};
        // Pictures are played into a rectangle of device units.
        const draw::Mapping& map = dc.mapping();
        const draw::Rect device{static_cast<int>(std::lround(map.device_x(rect.left))),
                                static_cast<int>(std::lround(map.device_y(rect.top))),
                                static_cast<int>(std::lround(map.device_x(rect.right))),
                                static_cast<int>(std::lround(map.device_y(rect.bottom)))};
        play_picture(slot, dc, device, true);
        release_picture(slot);
    }
}

double average_char_width(draw::DeviceContext& dc, bool fixed) {
    static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const draw::Mapping keep = dc.mapping();
    dc.set_map_mode(draw::MapMode::Text);
    dc.select_font(print_font(PrintFont::Normal, fixed));
    const int w = dc.text_width(kAlphabet);
    apply_mapping(dc, keep);
    return w > 0 ? w / 52.0 : 50.0;
}

void sheet_size(const PrintOptions& o, double& w, double& h) {
    w = o.letter ? 612 : 595.276;
    h = o.letter ? 792 : 841.89;
    if (o.per_sheet == 2) std::swap(w, h);
}

// The printable area of a sheet, as a printer leaves a margin of a quarter
// inch (18 points) round it.
constexpr double kMarginPt = 18;

// The page numbers of a sheet's report pages (indices, -1 an empty page).
std::string sheet_pages(const std::vector<int>& sheet, std::size_t total) {
    int first = -1, last = -1;
    for (int i : sheet) {
        if (i < 0) continue;
        if (first < 0 || i < first) first = i;
        last = std::max(last, i);
    }
    return sheet_page_text(first + 1, last + 1, static_cast<int>(total));
}

namespace fs = std::filesystem;

}  // namespace

bool read_report_pages(const std::string& path, bool fixed, std::vector<ReportPage>& pages) {
    pages.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    ReportPage page;
    std::vector<std::string> tags;
    int drawing = 0;
    // A page with nothing to print (no text, no ruled line, no picture) is
    // not a page: a section's blank padding lines that run over a full page
    // would otherwise start one that holds only blanks. A "[Page break]"
    // that ended it passes to the page before.
    auto end_page = [&](bool by_break) {
        const bool empty =
            page.pictures.empty() &&
            std::all_of(page.lines.begin(), page.lines.end(), [](const PrintLine& l) {
                return l.text.find_first_not_of(' ') == std::string::npos && !l.rule_above;
            });
        if (empty) {
            if (by_break && !pages.empty()) pages.back().ended_by_page_break = true;
        } else {
            page.ended_by_page_break = by_break;
            pages.push_back(std::move(page));
        }
        page = ReportPage{};
    };
    // Set when a full page went on on the next: blank lines at the top of
    // that next page are the overflow of the page before and are left out.
    bool run_over = false;
    // A component break rules the next line off from the lines above it when
    // that line goes on the same page; at a page's start it prints nothing.
    bool component_ended = false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > kReadLength) line.resize(kReadLength);
        if (line.compare(0, 3, "$$$") == 0) {
            if (tags.size() < static_cast<std::size_t>(kMaxPagePictures))
                tags.push_back(line.substr(3, kTagLength));
            continue;
        }
        if (starts_with_page_break(line)) {
            end_page(true);
            component_ended = false;
            run_over = false;
            continue;
        }
        // The report's page-break mark, which the writers place before each
        // report page, starts a printed page as a line control '1' does;
        // neither mark is page text.
        if (is_mark_line(line, kPageBreakLine)) {
            end_page(false);
            component_ended = false;
            run_over = false;
            continue;
        }
        if (is_mark_line(line, kComponentBreakLine)) {
            component_ended = true;
            continue;
        }
        if (line.compare(0, 15, "[Section Start]") == 0 ||
            line.compare(0, 13, "[Section End]") == 0) {
            // The report's section marks are not page text; a section starts
            // on a new page.
            if (line[9] == 'S') {
                end_page(false);
                component_ended = false;
                run_over = false;
            }
            continue;
        }
        PrintLine pl = split_page_line(line, fixed);
        // A control '1' ends the page before the line; so does a full page
        // (62 lines), where overwriting its last line would lose the rest of
        // a report that marks no page ends.
        const bool full = static_cast<int>(page.lines.size()) >= kPrintPageLines;
        if (pl.control == '1' || full) {
            end_page(false);
            run_over = full && pl.control != '1';
        }
        const bool blank = pl.text.find_first_not_of(' ') == std::string::npos;
        if (run_over && page.lines.empty() && blank && tags.empty()) continue;
        run_over = false;
        const int row = static_cast<int>(page.lines.size());
        for (const std::string& t : tags) {
            const std::string tag = with_bfd_of_report(t, path);
            const bool own = tag != t;
            page.pictures.push_back({tag, row, own ? ++drawing : 1});
        }
        tags.clear();
        pl.rule_above = component_ended && row > 0;
        component_ended = false;
        page.lines.push_back(std::move(pl));
    }
    end_page(false);
    return true;
}

std::string not_a_report(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return path + ": " + std::strerror(EISDIR);
    std::ifstream in(path, std::ios::binary);
    if (!in) return path + ": " + std::strerror(errno);
    // The report's lines begin within its first lines: section start, page
    // marks, picture lines, and 24-line pages.
    constexpr int kLinesLooked = 200;
    bool any = false;  // a line that is not blank was met
    std::string line, first_line;
    for (int n = 0; n < kLinesLooked && std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find('\0') != std::string::npos) break;
        if (line.rfind('\t') == 80) return {};  // a page line
        if (line.find_first_not_of(' ') == std::string::npos || any) continue;
        any = true;
        first_line = line.substr(0, 20);
        const bool mark = line.compare(0, 3, "$$$") == 0 || starts_with_page_break(line) ||
                          is_mark_line(line, kPageBreakLine) ||
                          is_mark_line(line, kComponentBreakLine) ||
                          line.compare(0, 15, "[Section Start]") == 0 ||
                          line.compare(0, 13, "[Section End]") == 0;
        if (!mark) break;
    }
    const std::string why = path + " is not a report";
    if (!any) return why + " (it is empty)";
    if (first_line[0] == '\'')
        return why + " (it reads as a job file: `hxmech run` designs it and writes its report)";
    if (first_line.compare(0, 15, "[Section Start]") == 0)
        return why +
               " (no line of it is a report page line: a plain-text copy? print the "
               "report, NAME.KMO)";
    return why +
           ": a report's lines are its pages (80 characters of text, a TAB and the "
           "line control) and its page, component and section marks";
}

int read_print_format() {
    const std::string path = user_settings_path("KMORSCRN.INI");
    if (path.empty()) return 1;
    return pages_per_sheet_from_setting(
        read_profile_string(path, "Print Format", "Output", "1 per 1"));
}

std::vector<std::vector<int>> assemble_sheets(const std::vector<ReportPage>& pages,
                                              const PrintOptions& o, bool preview) {
    std::vector<std::vector<int>> sheets;
    std::vector<int> sheet;
    const int per = o.per_sheet == 2 || o.per_sheet == 4 ? o.per_sheet : 1;
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        const int number = i + 1;
        if (number < o.first_page) continue;
        if (number > o.last_page) break;
        sheet.push_back(i);
        if (preview && per > 1 && pages[static_cast<std::size_t>(i)].ended_by_page_break)
            while (static_cast<int>(sheet.size()) < per) sheet.push_back(-1);
        if (static_cast<int>(sheet.size()) == per)
            sheets.push_back(std::move(sheet)), sheet.clear();
    }
    if (!sheet.empty()) sheets.push_back(std::move(sheet));
    return sheets;
}

void draw_sheet(draw::DeviceContext& dc, const std::vector<ReportPage>& pages,
                const std::vector<int>& sheet, const PrintOptions& o, const draw::Rect& area,
                bool preview) {
    const int per = o.per_sheet == 2 || o.per_sheet == 4 ? o.per_sheet : 1;
    dc.set_map_mode(draw::MapMode::Text);
    const double avg = average_char_width(dc, o.fixed);
    if (per > 1) {  // the sheet frame with the lines between its pages
        dc.select_pen({draw::PenStyle::Solid, 1, draw::kBlack});
        dc.move_to(area.left, area.top);
        dc.line_to(area.right, area.top);
        dc.line_to(area.right, area.bottom);
        dc.line_to(area.left, area.bottom);
        dc.line_to(area.left, area.top);
        const int mx = (area.left + area.right) / 2, my = (area.top + area.bottom) / 2;
        dc.move_to(mx, area.top);
        dc.line_to(mx, area.bottom);
        if (per == 4) {
            dc.move_to(area.left, my);
            dc.line_to(area.right, my);
        }
    }
    for (int slot = 0; slot < static_cast<int>(sheet.size()); ++slot) {
        const int index = sheet[static_cast<std::size_t>(slot)];
        if (index < 0) continue;
        const PagePlacement p = page_placement(per, slot, preview);
        const draw::Rect q{area.left + static_cast<int>(std::lround(p.x * area.width())),
                           area.top + static_cast<int>(std::lround(p.y * area.height())),
                           area.left + static_cast<int>(std::lround((p.x + p.w) * area.width())),
                           area.top + static_cast<int>(std::lround((p.y + p.h) * area.height()))};
        draw_page(dc, pages[static_cast<std::size_t>(index)], o, q, p, avg);
        dc.set_map_mode(draw::MapMode::Text);
    }
}

PrintOutcome print_report_to_pdf(const std::string& report, const std::string& pdf,
                                 const PrintOptions& o) {
    PrintOutcome out;
    std::vector<ReportPage> pages;
    if (!read_report_pages(report, o.fixed, pages)) {
        out.result = PrintOutcome::Unreadable;
        out.reason = report + ": " + std::strerror(errno);
        return out;
    }
    out.pages = static_cast<int>(pages.size());
    if (o.copies < 1 || o.first_page > o.last_page) {
        out.result = PrintOutcome::BadSetup;
        out.reason = "Incorrect setup for the printer.";
        return out;
    }
    const auto sheets = assemble_sheets(pages, o, false);
    if (sheets.empty()) {
        out.result = PrintOutcome::NoPageInRange;
        out.reason = "no page of " + report + " lies in the range " + std::to_string(o.first_page) +
                     "-" + std::to_string(o.last_page) + ": the report prints on " +
                     std::to_string(pages.size()) + " page" + (pages.size() == 1 ? "" : "s");
        return out;
    }
    auto fail = [&](const std::string& what, const std::string& why) {
        out.result = PrintOutcome::NotWritten;
        out.reason = what + ": " + pdf + ": " + why;
        return out;
    };
    std::error_code ec;
    if (fs::exists(pdf, ec) && fs::equivalent(pdf, report, ec))
        return fail("Can not start the print job", "the PDF would replace the report itself");
    if (fs::is_directory(pdf, ec))
        return fail("Can not start the print job", std::strerror(EISDIR));
    if (fs::exists(pdf, ec) && ::access(pdf.c_str(), W_OK) != 0)
        return fail("Can not start the print job", std::strerror(errno));
    // The sheets go to a file of their own beside the PDF, put in its place
    // when whole.
    fs::path folder = fs::path(pdf).parent_path();
    if (folder.empty()) folder = ".";
    std::string part = (folder / ("." + fs::path(pdf).filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(part.data());
    if (fd < 0) return fail("Can not start the print job", std::strerror(errno));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);
    double w = 0, h = 0;
    sheet_size(o, w, h);
    std::string error;
    {
        draw::PdfDocument doc(part, w, h);
        if (doc.ok()) {
            doc.set_metadata(document_title(o.identity), o.identity.code, o.identity.program);
            // PDF points at 1:1 in text units; the sheet's printable area, with
            // the identification band at its foot.
            const draw::Rect area{static_cast<int>(kMarginPt), static_cast<int>(kMarginPt),
                                  static_cast<int>(w - kMarginPt),
                                  static_cast<int>(h - kMarginPt - kIdentityBandPt)};
            const draw::Rect band{area.left, area.bottom, area.right,
                                  static_cast<int>(h - kMarginPt)};
            bool any = false;
            for (int copy = 0; copy < o.copies; ++copy) {
                for (const auto& sheet : sheets) {
                    if (any) doc.next_page();
                    draw_sheet(doc.dc(), pages, sheet, o, area, false);
                    draw_identification(doc.dc(), band, 1.0, o.identity,
                                        sheet_pages(sheet, pages.size()));
                    any = true;
                    ++out.sheets;
                }
            }
        }
        if (!doc.finish()) error = doc.error();
    }
    if (error.empty() && std::rename(part.c_str(), pdf.c_str()) != 0) error = std::strerror(errno);
    if (!error.empty()) {
        ::unlink(part.c_str());
        return fail("Printing error occured", error);
    }
    return out;
}

std::string sheet_metafile(const std::vector<ReportPage>& pages, const std::vector<int>& sheet,
                           const PrintOptions& o) {
    draw::WmfRecorder rec;
    rec.set_map_mode(draw::MapMode::Anisotropic);
    rec.set_window_org(0, 0);
    rec.set_window_ext(kClipSheetWidth, kClipSheetHeight);
    rec.set_viewport_org(0, 0);
    rec.set_viewport_ext(kClipViewWidth, kClipViewHeight);
    // The sheet is laid out in the window's units.
    draw_sheet(rec, pages, sheet, o, {0, 0, kClipSheetWidth, kClipSheetHeight}, true);
    draw::PlaceableHeader h;
    h.right = kClipSheetWidth;
    h.bottom = kClipSheetHeight;
    h.units_per_inch = 1760;
    h.checksum = draw::placeable_checksum(h);
    return draw::pack_placeable_header(h) + rec.bytes();
}

bool copy_sheet_to_file(const std::string& report, int sheet, const std::string& out,
                        const PrintOptions& o) {
    std::vector<ReportPage> pages;
    if (!read_report_pages(report, o.fixed, pages)) {
        show_message_box("Error", "File not found");
        return false;
    }
    const auto sheets = assemble_sheets(pages, o, true);
    if (sheet < 1 || sheet > static_cast<int>(sheets.size())) {
        show_message_box("Print", "No sheet " + std::to_string(sheet) + " in the preview (" +
                                      std::to_string(sheets.size()) + " sheets).");
        return false;
    }
    const std::string bytes = sheet_metafile(pages, sheets[static_cast<std::size_t>(sheet - 1)], o);
    if (!write_metafile_bits(bytes, out)) {
        show_message_box("Print", "Can not write " + out);
        return false;
    }
    return true;
}

int preview_report_to_png(const std::string& report, const std::string& dir,
                          const PrintOptions& o) {
    std::vector<ReportPage> pages;
    if (!read_report_pages(report, o.fixed, pages)) {
        show_message_box("Error", "File not found");
        return -1;
    }
    double w = 0, h = 0;
    sheet_size(o, w, h);
    constexpr double kPixelsPerPoint = 1.5;  // 108 pixels to the inch
    const int pw = static_cast<int>(std::lround(w * kPixelsPerPoint));
    const int ph = static_cast<int>(std::lround(h * kPixelsPerPoint));
    const int margin = static_cast<int>(std::lround(kMarginPt * kPixelsPerPoint));
    const int band = static_cast<int>(std::lround(kIdentityBandPt * kPixelsPerPoint));
    const auto sheets = assemble_sheets(pages, o, true);
    int n = 0;
    for (const auto& sheet : sheets) {
        draw::ImageCanvas canvas(pw, ph);
        draw_sheet(canvas.dc(), pages, sheet, o, {margin, margin, pw - margin, ph - margin - band},
                   true);
        draw_identification(canvas.dc(), {margin, ph - margin - band, pw - margin, ph - margin},
                            kPixelsPerPoint, o.identity, sheet_pages(sheet, pages.size()));
        char name[32];
        std::snprintf(name, sizeof name, "/sheet-%03d.png", ++n);
        if (!canvas.write_png(dir + name)) return -1;
    }
    return n;
}

}  // namespace hx
