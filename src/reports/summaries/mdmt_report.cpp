// B_MDMT_REPORT: the MDMT entries of the rated parts (curve of Fig. UCS-66,
// MDMT from the curve, the reduction of Fig. UCS-66.1 for the stress ratio,
// the resulting MDMT), the governing MDMT of the vessel marked "*", the
// ratios behind the reductions, the named results and the warnings when a
// side's specified MDMT is colder than its parts allow.
#include "reports/summaries/mdmt_report.h"

#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "entry/results_writer.h"
#include "material/mdmt_record.h"
#include "material/min_design_metal_temp.h"
#include "output/report_marks.h"
#include "reports/page/page_texts.h"
#include "reports/summaries/mawp_summary.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

constexpr int kRows = 15;
using mdmt::kMaxEntries;
constexpr std::size_t kMaxGoverning = 30;

// Side groups by bundle type (5 and 6: the second set). A part counts for
// the side whose pressure its MAWP and test rows take: the head flanges 17
// to 20 and the tubesheet flanges or backing rings 24 and 25 of the first
// set for the tube side. The shell side also holds the inner tubesheets of
// a double tubesheet (13, 14: they bound the shell side only), the
// expansion joint with its cylinders (115 to 117) and the kettle reducer's
// rings (183, 184); the tube side the rings of the head cones (185 to 188)
// and, in the second set too, the front tubesheet flange 24. A lap-joint
// stub ring (107 to 113) counts with its flange (17 to 23).
constexpr std::array<int, 16> kShellA{1,   4,   7,   13,  14,  21,  22,  23,
                                      105, 115, 116, 117, 126, 127, 183, 184};
constexpr std::array<int, 20> kTubeA{2,  3,  5,   6,   17,  18,  19,  20,  24,  25,
                                     44, 45, 101, 102, 103, 104, 185, 186, 187, 188};
constexpr std::array<int, 3> kBothA{11, 12, 38};
constexpr std::array<int, 16> kShellB{1,   4,   7,   13,  14,  21,  22,  23,
                                      105, 115, 116, 117, 126, 127, 183, 184};
constexpr std::array<int, 18> kTubeB{2,  3,   5,   17,  18,  19,  20,  24,  44,
                                     45, 101, 102, 103, 104, 185, 186, 187, 188};
constexpr std::array<int, 6> kBothB{6, 11, 12, 18, 25, 38};

template <std::size_t N>
bool in(const std::array<int, N>& list, int64_t c) {
    for (int x : list)
        if (x == c) return true;
    return false;
}

std::string_view curve_letter(float code) {
    switch (trunc_to_int64(code)) {
        case 1:
            return " ";
        case 2:
            return "A";
        case 3:
            return "B";
        case 4:
            return "C";
        case 5:
            return "D";
        default:
            return "-";
    }
}

std::vector<MdmtEntry> load_entries() {
    int64_t not_stored = 0;
    DSKIO(1, 1, 5, mdmt::kComponent, not_stored);
    std::vector<MdmtEntry> entries;
    if (not_stored != 0) return entries;
    const auto& w = engine().records.read.word;
    for (int i = 1; i <= kMaxEntries; ++i) {
        const auto at = [&](int word) { return w(mdmt::entry_word(i, word)); };
        // The list ends at the first entry without a part (its part word
        // still the 0 the list was cleared with); the other words of that
        // entry are not read.
        const float component = at(mdmt::COMPONENT);
        if (component == 0) break;
        entries.push_back({at(mdmt::CURVE_MDMT), at(mdmt::CURVE), component, at(mdmt::RATIO),
                           at(mdmt::REDUCTION)});
    }
    return entries;
}

// Entry page: the rules line, note, paragraph, unit; 15 rows of 8 fields;
// page p of P.
enum : int { kNote, kParagraph, kName, kCurve, kPlus, kMark, kRules };
enum : int { kW1, kRatio, kReduction, kMdmt, kPage, kPages };
constexpr std::array<PageField, 4> kEntryHead{txt(kRules, "W00L78"), txt(kNote, "W00L70"),
                                              txt(kParagraph, "W00L08"), unit_name("D00L11")};
constexpr std::array<PageField, 8> kEntryRow{txt(kName, "W00L24"),    txt(kCurve, "W00L01"),
                                             val(kW1, "F00L0000"),    txt(kPlus, "W00L01"),
                                             val(kRatio, "F00L2200"), val(kReduction, "F00L0000"),
                                             val(kMdmt, "F00L0000"),  txt(kMark, "W00L01")};
// Without a reduction the ratio and the reduction print as dashes; the
// part's MDMT is still its curve's MDMT and is printed (the governing part
// may be one without a reduction).
constexpr std::array<PageField, 2> kNoReduction{lit("W00L01", "-"), lit("W00L01", "-")};
constexpr std::array<PageField, 2> kEntryTail{val(kPage, "I00L"), val(kPages, "I00L")};
constexpr std::array<FieldBlock, 1> kEntryHeadBlocks{kEntryHead};
constexpr std::array<FieldBlock, 1> kEntryTailBlocks{kEntryTail};
constexpr std::array<std::string_view, 2> kEntryKeys{"B_MA0101", "B_MA0102"};

// Thickness-ratio page: the rules line and the unit; 15 rows of name and
// Rt = tr E* / (tn - c) with tr, E*, tn and c.
enum : int { kTr = 0, kTreq, kEff, kTn, kCa };
constexpr std::array<PageField, 2> kThicknessHead{txt(kRules, "W00L78"), unit_name("D00L01")};
constexpr std::array<PageField, 6> kThicknessRow{txt(kName, "W00L24"),   val(kTr, "F00L2200"),
                                                 val(kTreq, "E00L4200"), val(kEff, "E00L2200"),
                                                 val(kTn, "E00L8200"),   val(kCa, "E00L8300")};
constexpr std::array<PageField, 5> kFiveDashes{lit("W00L01", "-"), lit("W00L01", "-"),
                                               lit("W00L01", "-"), lit("W00L01", "-"),
                                               lit("W00L01", "-")};
constexpr std::array<FieldBlock, 1> kThicknessHeadBlocks{kThicknessHead};
constexpr std::array<std::string_view, 2> kThicknessKeys{"B_MA0070", "B_MA0071"};

// Pressure-ratio page: the rules line and the unit; 15 rows of name, the
// ratio Rp, the MAWP hot and corroded or the design pressure of a nozzle
// flange rated by its class (each in its own column, the other a dash) and
// the MAWP new and cold. The pressures are held in the stress unit and
// printed in the job's pressure unit.
enum : int { kPr = 0, kPhot, kPdesign, kPcold };
constexpr std::array<PageField, 2> kPressureHead{txt(kRules, "W00L78"), unit_name("D00L43")};
constexpr std::array<PageField, 5> kPressureRow{txt(kName, "W00L24"), val(kPr, "F00L2200"),
                                                val(kPhot, "E00L1200"), val(kPdesign, "E00L1200"),
                                                val(kPcold, "E00L1200")};
constexpr std::array<FieldBlock, 1> kPressureHeadBlocks{kPressureHead};
constexpr std::array<std::string_view, 2> kPressureKeys{"B_MA0072", "B_MA0079"};

// Verdict page: per side (shell, then tube) the required MDMT, the MDMT its
// parts achieve, the governing part and the verdict.
enum : int { kRequired = 0, kAchieved };
enum : int { kPart = 0, kVerdict };
constexpr std::array<PageField, 2> kVerdictHead{txt(kRules, "W00L78"), unit_name("D00L11")};
constexpr std::array<PageField, 4> kVerdictSide{val(kRequired, "F00L0000"),
                                                val(kAchieved, "F00L0000"), txt(kPart, "W00L24"),
                                                txt(kVerdict, "W00L40")};
constexpr std::array<FieldBlock, 1> kVerdictHeadBlocks{kVerdictHead};
constexpr std::array<std::string_view, 1> kVerdictKeys{"B_MA0103"};

// One side of the verdict page. UCS-66: the MDMT the parts achieve is the
// warmest of their MDMTs; a required (specified) MDMT colder than that
// needs impact testing of the part that sets it.
void add_verdict_side(PageBuilder& page, float required, float achieved, int64_t part) {
    PageValues v;
    const bool has_parts = achieved > -9999;
    const std::string name = has_parts ? bvos_text(6, static_cast<int>(part)) : std::string("-");
    v.value[kRequired] = required;
    v.value[kAchieved] = achieved;
    v.text[kPart] = name;
    v.text[kVerdict] = !has_parts             ? "-"
                       : required == 0        ? "none specified"
                       : required >= achieved ? "ok"
                                              : "IMPACT TESTING NEEDED (UCS-66)";
    const std::array<PageField, 1> dash{lit("W00L01", "-")};
    if (required != 0)
        page.add(std::span(kVerdictSide).first(1), v);
    else
        page.add(dash, v);
    if (has_parts)
        page.add(std::span(kVerdictSide).subspan(1, 1), v);
    else
        page.add(dash, v);
    page.add(std::span(kVerdictSide).subspan(2, 2), v);
}

// The line that names the rules of the MDMT pages in a Division 2 job,
// which are rated by the Division 1 rules (VIII-2 3.11 is not worked); a
// blank line in a Division 1 job.
std::string_view rules_line() {
    return X(1109) == 2 ? "Division 2 job: the MDMT by the VIII-1 rules UCS-66, UCS-68 and UG-20(f)"
                        : " ";
}

// One run of ratio pages, a page for each page of entries: the head (the
// rules line and the unit), then per entry its part's name and the fields
// that `row` adds for the part; past the last entry a blank row. `key`
// names the form of page p (and places the page's marks before it).
template <class Row, class Key>
void send_ratio_pages(std::string_view mode, const std::vector<MdmtEntry>& entries, int pages,
                      std::span<const PageField> head, std::span<const PageField> row_fields,
                      Row row, Key key) {
    const int n = static_cast<int>(entries.size());
    for (int p = 1; p <= pages; ++p) {
        PageBuilder page;
        PageValues h;
        h.text[kRules] = rules_line();
        page.add(head, h);
        for (int r = 1; r <= kRows; ++r) {
            const int e = kRows * (p - 1) + r;
            if (e > n) {
                page.add_blanks(row_fields);
                continue;
            }
            const int64_t c = entries[static_cast<std::size_t>(e - 1)].part();
            PageValues v;
            const std::string name = bvos_text(6, static_cast<int>(c));
            v.text[kName] = name;
            page.add(row_fields.first(1), v);
            row(page, v, c);
        }
        const std::string_view form = key(p);
        page.send(mode, form);
    }
}

}  // namespace

const PageTable kMdmtEntryTable{kEntryKeys, kEntryHeadBlocks, kEntryRow, kRows, kEntryTailBlocks};
const PageTable kMdmtRatioTable{kThicknessKeys, kThicknessHeadBlocks, kThicknessRow, kRows};
const PageTable kMdmtPressureRatioTable{kPressureKeys, kPressureHeadBlocks, kPressureRow, kRows};
const PageTable kMdmtVerdictTable{kVerdictKeys, kVerdictHeadBlocks, kVerdictSide, 2};

int64_t MdmtEntry::part() const {
    return trunc_to_int64(std::fabs(component));
}

void B_MDMT_SIDE_MAX(int64_t c, float t, float& max1, float& max2, float& max3, float& comp1,
                     float& comp2, float& comp3, float bundle_type) {
    const bool second = bundle_type == 5 || bundle_type == 6;
    const auto take = [&](float& mx, float& comp) {
        if (mx <= t) {
            mx = t;
            comp = static_cast<float>(c);
        }
    };
    const int64_t g = c >= 107 && c <= 113 ? c - 90 : c;  // a stub ring goes with its flange
    if (second ? in(kShellB, g) : in(kShellA, g)) take(max1, comp1);
    if (second ? in(kTubeB, g) : in(kTubeA, g)) take(max2, comp2);
    if (second ? in(kBothB, g) : in(kBothA, g)) take(max3, comp3);
    // Nozzle parts follow their nozzle's location: 3 to 7 the shell side.
    if ((c >= 61 && c <= 100) || (c >= 131 && c <= 140)) {
        const int64_t j = c <= 100 ? 61 + (c - 61) % 10 : c - 70;
        const float location = ZNO(j);
        if (location < 3 || location > 7)
            take(max2, comp2);
        else
            take(max1, comp1);
    }
}

MdmtSides mdmt_sides(const std::vector<MdmtEntry>& entries, float bundle_type) {
    MdmtSides s;
    float c1 = 0, c2 = 0, c3 = 0;
    for (const MdmtEntry& e : entries) {
        const float t = e.mdmt();
        if (s.governing <= t) s.governing = t;
        B_MDMT_SIDE_MAX(e.part(), t, s.shell, s.tube, s.both, c1, c2, c3, bundle_type);
        // A tie with the both-sides maximum goes to the both-sides part.
        if (s.shell <= s.both) {
            s.shell = s.both;
            c1 = c3;
        }
        if (s.tube <= s.both) {
            s.tube = s.both;
            c2 = c3;
        }
    }
    s.shell_part = trunc_to_int64(c1);
    s.tube_part = trunc_to_int64(c2);
    s.both_part = trunc_to_int64(c3);
    return s;
}

void B_MDMT_REPORT(std::string_view mode) {
    const std::vector<MdmtEntry> entries = load_entries();
    const int n = static_cast<int>(entries.size());
    const MdmtSides sides = mdmt_sides(entries, X(202));

    // The governing list, at most 30 entries, in two columns of 15.
    std::vector<std::size_t> governing;
    for (std::size_t i = 0; i < entries.size() && governing.size() < kMaxGoverning; ++i)
        if (entries[i].mdmt() == sides.governing) governing.push_back(i);

    B_PAGE_HEADING(0, 0);

    std::string names, curves;
    std::vector<float> temps;
    for (std::size_t r = 0; r < 15; ++r)
        for (std::size_t place : {r, r + 15}) {
            if (place >= governing.size()) continue;
            const MdmtEntry& e = entries[governing[place]];
            std::string name = bvos_text(6, static_cast<int>(e.part()));
            name.resize(24, ' ');
            names += name;
            temps.push_back(e.mdmt());
            curves += curve_letter(e.curve);
        }
    const auto count = static_cast<int32_t>(temps.size());
    write_result_text_array("ArMDMTCompName", names, 24, count);
    write_result_real_array("ArMDMTemp", temps, count);
    write_result_text_array("ArMDMTCurve", curves, 1, count);

    const int pages = std::max(1, static_cast<int>(n / 15.0f + 0.99f));
    const std::string note = (X(79) == 1 || RC(229) == 1) ? bvos_text(1, 139) : " ";
    const std::string note_99 = bvos_text(1, 99);
    std::string m(mode);
    while (!m.empty() && m.back() == ' ') m.pop_back();
    if (m.rfind("DO", 0) == 0 || engine().page_control.reply.view().front() == '4') {
        int blank_rows = 0;
        for (int p = 1; p <= pages; ++p) {
            PageBuilder page;
            PageValues v;
            v.text[kRules] = rules_line();
            v.text[kNote] = note;
            v.text[kParagraph] = "UCS-66.1";
            page.add(kEntryHead, v);
            for (int r = 1; r <= kRows; ++r) {
                const int e = kRows * (p - 1) + r;
                if (e > n) {
                    // The note of entry 99 stands in the second empty row.
                    if (X(1700) == 1 && ++blank_rows == 2) {
                        PageValues nv;
                        nv.text[kName] = note_99;
                        page.add(std::span(kEntryRow).first(1), nv);
                        page.add_blanks(std::span(kEntryRow).subspan(1));
                    } else {
                        page.add_blanks(kEntryRow);
                    }
                    continue;
                }
                const MdmtEntry& x = entries[static_cast<std::size_t>(e - 1)];
                const std::string name = bvos_text(6, static_cast<int>(x.part()));
                v.text[kName] = name;
                v.text[kCurve] = curve_letter(x.curve);
                v.text[kPlus] = x.component < 0 ? "+" : " ";
                v.text[kMark] = x.mdmt() == sides.governing ? "*" : " ";
                v.value[kW1] = x.curve_mdmt;
                v.value[kRatio] = x.ratio;
                v.value[kReduction] = x.reduction;
                v.value[kMdmt] = x.mdmt();
                page.add(std::span(kEntryRow).first(4), v);
                // A part marked for UG-20(f) takes no ratio: its MDMT is the
                // exemption's.
                if (x.reduction > 0 && x.component > 0) {
                    page.add(std::span(kEntryRow).subspan(4, 3), v);
                } else {
                    page.add(kNoReduction, v);
                    page.add(std::span(kEntryRow).subspan(6, 1), v);
                }
                page.add(std::span(kEntryRow).subspan(7, 1), v);
            }
            v.value[kPage] = static_cast<float>(p);
            v.value[kPages] = static_cast<float>(static_cast<int>(n / 15.0f + 0.99f));
            page.add(kEntryTail, v);
            page.send(mode, (p == 1 || p == 4) ? "B_MA0101" : "B_MA0102");
        }
    }
    report_page_break();

    // The ratios of the entries' parts: a page of thickness ratios and a
    // page of pressure ratios for each page of entries.
    MDMT_RATIO_DATA& ratio = engine().mdmt_ratio;
    const auto thickness_row = [&](PageBuilder& page, PageValues& v, int64_t c) {
        // The thickness ratio as the part's MDMT took it, whenever it was
        // worked from a required thickness and a wall (a ratio of 1 or more
        // takes no reduction, and says so by its value); dashes where there
        // was none to work.
        const bool valid = c >= 1 && c <= 200;
        const float tr = valid ? ratio.value(8, c) : 0.0f;
        const bool worked =
            valid && ratio.value(4, c) > 0 && ratio.value(6, c) - ratio.value(7, c) > 0;
        if (!worked || !(tr > 0)) {
            page.add(kFiveDashes, v);
            return;
        }
        v.value[kTr] = tr;
        v.value[kTreq] = ratio.value(4, c);
        v.value[kEff] = ratio.value(5, c);
        v.value[kTn] = ratio.value(6, c);
        v.value[kCa] = ratio.value(7, c);
        page.add(std::span(kThicknessRow).subspan(1), v);
    };
    send_ratio_pages(mode, entries, pages, kThicknessHead, kThicknessRow, thickness_row,
                     [](int p) -> std::string_view {
                         if (p == 1 || p == 4) report_toc_break();
                         return (p == 1 || p == 4) ? "B_MA0070" : "B_MA0071";
                     });
    const auto pressure_row = [&](PageBuilder& page, PageValues& v, int64_t c) {
        const float pr = c >= 1 && c <= 200 ? ratio.value(3, c) : 0.0f;
        if (pr >= 1 || !(pr > 0)) {
            page.add(std::span(kFiveDashes).first(4), v);
            return;
        }
        // The pressure compared: the MAWP hot and corroded, or the design
        // pressure of a nozzle flange rated by its class; each in its own
        // column, a dash in the other.
        const bool design = mdmt_ratio_takes_design_pressure(c);
        v.value[kPr] = pr;
        v.value[kPhot] = v.value[kPdesign] = pressure_factor() * ratio.value(2, c);
        v.value[kPcold] = pressure_factor() * ratio.value(1, c);
        page.add(std::span(kPressureRow).subspan(1, 1), v);
        page.add(design ? std::span(kFiveDashes).first(1) : std::span(kPressureRow).subspan(2, 1),
                 v);
        page.add(design ? std::span(kPressureRow).subspan(3, 1) : std::span(kFiveDashes).first(1),
                 v);
        page.add(std::span(kPressureRow).subspan(4, 1), v);
    };
    send_ratio_pages(mode, entries, pages, kPressureHead, kPressureRow, pressure_row,
                     [](int p) -> std::string_view { return p == 1 ? "B_MA0072" : "B_MA0079"; });

    // The verdict of each side: required, achieved, the part that sets it.
    {
        PageBuilder page;
        PageValues head;
        head.text[kRules] = rules_line();
        page.add(kVerdictHead, head);
        add_verdict_side(page, X(1716), sides.shell, sides.shell_part);
        if (ZTKS(comp::TUBE_SIDE) != 5)
            add_verdict_side(page, X(1717), sides.tube, sides.tube_part);
        else
            add_verdict_side(page, 0, -9999, 0);
        page.send(mode, "B_MA0103");
    }

    // Side MDMTs: the specified one, else the governing one; with no entry
    // and none specified there is no MDMT to export.
    const bool any = n > 0;
    const float ss = X(1716) != 0 ? X(1716) : sides.governing;
    const float ts = X(1717) != 0 ? X(1717) : sides.governing;
    if (X(1716) != 0 || any) write_result_real("MDMTSS", ss);
    if (ZTKS(comp::TUBE_SIDE) != 5 && (X(1717) != 0 || any)) write_result_real("MDMTTS", ts);

    // UCS-66: a given temperature colder than the side's parts allow.
    const auto colder = [](float item, float mx) {
        return item < 0 && mx < 0 && std::fabs(mx) < std::fabs(item);
    };
    float ts_shell = 0;
    if (colder(X(167), sides.shell)) ts_shell = X(167);
    if (colder(X(169), sides.shell)) ts_shell = X(169);
    if (ts_shell != 0) B_EMIT_MESSAGE(950, msg::WARNING, sides.shell, ts_shell);
    float ts_tube = 0;
    if (colder(X(168), sides.tube)) ts_tube = X(168);
    if (colder(X(170), sides.tube)) ts_tube = X(170);
    if (ts_tube != 0) B_EMIT_MESSAGE(950, msg::WARNING, sides.tube, ts_tube);
    if (X(1716) != 0 && sides.shell != 0 && X(1716) < sides.shell) {
        RC(10) = static_cast<float>(sides.shell_part);
        B_EMIT_MESSAGE(873, msg::WARNING, X(1716), sides.shell);
    }
    if (X(1717) != 0 && sides.tube != 0 && X(1717) < sides.tube) {
        RC(10) = static_cast<float>(sides.tube_part);
        B_EMIT_MESSAGE(873, msg::WARNING, X(1717), sides.tube);
    }
}

}  // namespace hx
