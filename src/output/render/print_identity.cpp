/*
 * Gathers the facts that identify a printed report and draws them as a two-line band on a sheet.
 * read_print_identity finds the job and results files, lets the small readers pull the title, year
 * and code out of them, and returns a PrintIdentity. A reader that finds nothing returns an empty
 * string or 0 instead of reporting an error, so a missing file only leaves its part out.
 * draw_identification then measures and cuts the texts to fit, with the page text supplied by the
 * caller.
 */
#include "output/render/print_identity.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace hx {

namespace {

namespace fs = std::filesystem;

// The carriage return is trimmed as well, because files opened in binary mode keep it at the end
// of a line.
std::string trimmed(std::string_view s) {
    const std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    const std::size_t b = s.find_last_not_of(" \t\r");
    return std::string(s.substr(a, b - a + 1));
}

// The file of the report's own name with one of the extensions, beside it.
std::string beside(const std::string& report, std::initializer_list<const char*> extensions) {
    std::error_code ec;
    for (const char* ext : extensions) {
        const fs::path p = fs::path(report).replace_extension(ext);
        // The error_code form does not throw, so a path that cannot be examined counts as not
        // found and the next extension is tried.
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

}  // namespace

std::string job_file_title(const std::string& job) {
    std::ifstream in(job, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    const std::size_t open = line.find_first_not_of(' ');
    // Only blanks may stand before the opening quote; a first line that starts otherwise has no
    // title.
    if (open == std::string::npos || line[open] != '\'') return {};
    std::string title;
    for (std::size_t i = open + 1; i < line.size(); ++i) {
        if (line[i] != '\'') {
            // A quote followed by another quote is text and both are consumed; a quote on its own
            // ends the title. 'TANK ''A''' gives TANK 'A'.
            title += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '\'') {
            title += '\'';
            ++i;
        } else {
            return trimmed(title);
        }
    }
    return {};  // no closing quote: not a title
}

int results_code_year(const std::string& results) {
    std::ifstream in(results, std::ios::binary);
    int year = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.compare(0, 9, "CodeYear,") != 0) continue;
        const double v = std::strtod(line.c_str() + 9, nullptr);
        // A year outside the range is ignored and an earlier good one stays, so the last
        // acceptable line wins.
        if (v >= 1900 && v < 3000) year = static_cast<int>(std::lround(v));
    }
    return year;
}

std::string report_code(const std::string& report) {
    std::ifstream in(report, std::ios::binary);
    std::string line;
    for (int n = 0; n < 200 && std::getline(in, line); ++n) {
        const std::size_t at = line.find("ASME VIII-");
        // The searched text is 10 characters long, so the digit after it is at + 10, and the line
        // must reach that far. The digit makes the 11 characters returned below.
        if (at == std::string::npos || at + 10 >= line.size()) continue;
        const char d = line[at + 10];
        if (d == '1' || d == '2') return line.substr(at, 11);
    }
    return {};
}

std::string print_date() {
    std::time_t t = std::time(nullptr);
    bool utc = false;
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
        char* end = nullptr;
        const long long v = std::strtoll(epoch, &end, 10);
        // The whole variable must be a number of 0 or more; otherwise it is ignored and the clock
        // is used. A value of 86400 prints 1970-01-02 in every time zone, because UTC is used with
        // it.
        if (end && *end == '\0' && v >= 0) {
            t = static_cast<std::time_t>(v);
            utc = true;
        }
    }
    std::tm tm{};
    if (utc ? !gmtime_r(&t, &tm) : !localtime_r(&t, &tm)) return {};
    char out[16];
    std::strftime(out, sizeof out, "%Y-%m-%d", &tm);
    return out;
}

PrintIdentity read_print_identity(const std::string& report, const std::string& job,
                                  const std::string& results, std::string_view program) {
    PrintIdentity id;
    id.report = fs::path(report).filename().string();
    // A path given by the caller is used as it stands, without a fallback if it cannot be read.
    const std::string job_file = job.empty() ? beside(report, {".KMT", ".kmt"}) : job;
    if (!job_file.empty()) id.title = job_file_title(job_file);
    const std::string results_file = results.empty() ? beside(report, {".results"}) : results;
    const int year = results_file.empty() ? 0 : results_code_year(results_file);
    id.code = report_code(report);
    // The right side is built before anything is appended, so both tests see the same code. With a
    // code the result reads "ASME VIII-1, 2023 edition", without one "Code edition 2023".
    if (year > 0)
        id.code += (id.code.empty() ? "Code edition " : ", ") + std::to_string(year) +
                   (id.code.empty() ? "" : " edition");
    id.program = std::string(program);
    id.date = print_date();
    return id;
}

std::string sheet_page_text(int first, int last, int total) {
    if (first == last) return "Page " + std::to_string(first) + " of " + std::to_string(total);
    return "Pages " + std::to_string(first) + "-" + std::to_string(last) + " of " +
           std::to_string(total);
}

std::string document_title(const PrintIdentity& id) {
    return id.title.empty() ? id.report : id.report + ": " + id.title;
}

void draw_identification(draw::DeviceContext& dc, const draw::Rect& band, double unit,
                         const PrintIdentity& id, const std::string& pages) {
    // The band is given in device units, so a mapping left over from the page must be reset before
    // anything is measured or drawn.
    dc.set_map_mode(draw::MapMode::Text);
    dc.set_window_org(0, 0);
    dc.set_viewport_org(0, 0);
    draw::Font font;
    font.face = "Arial";
    font.weight = 400;
    font.height = static_cast<int>(std::lround(8.75 * unit));  // a 7-point type
    dc.select_font(font);
    dc.set_text_colour(draw::kBlack);
    dc.select_pen({draw::PenStyle::Solid, 1, draw::kBlack});
    const int rule_y = band.top + static_cast<int>(std::lround(4 * unit));
    dc.move_to(band.left, rule_y);
    dc.line_to(band.right, rule_y);
    const int gap = static_cast<int>(std::lround(12 * unit));
    // A text cut to a width, with "..." where it was cut.
    auto fitted = [&](std::string text, int width) {
        if (dc.text_width(text) <= width) return text;
        while (!text.empty() && dc.text_width(text + "...") > width) text.pop_back();
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text + "...";
    };
    const int line1 = rule_y + static_cast<int>(std::lround(2 * unit));
    // The second line starts 4 + 2 + 9 = 15 points below the top of the band. That leaves 9 of the
    // 24 points in kIdentityBandPt for a font 8.75 high, so these distances must change together.
    const int line2 = line1 + static_cast<int>(std::lround(9 * unit));
    // The page text is measured first because it is printed in full; the title gets the remaining
    // width less the gap.
    const int pages_width = dc.text_width(pages);
    dc.text_out(band.right - pages_width, line1, pages);
    dc.text_out(band.left, line1, fitted(document_title(id), band.width() - pages_width - gap));
    std::string second = id.code;
    for (const std::string* part : {&id.program, &id.date}) {
        if (part->empty()) continue;
        // The date is recognised by its address, not its value, and is the only part that gets a
        // word in front.
        const std::string text = part == &id.date ? "printed " + *part : *part;
        second += (second.empty() ? "" : "  |  ") + text;
    }
    dc.text_out(band.left, line2, fitted(second, band.width()));
}

}  // namespace hx
