#include "report_screens.h"

#include <fstream>

#include "output/report_marks.h"

namespace hx::view {

namespace {

ReportScreen blank_screen() {
    ReportScreen s;
    s.text.fill(' ');
    return s;
}

}  // namespace

std::vector<ReportScreen> read_report_screens(const std::string& path) {
    std::vector<ReportScreen> screens;
    std::ifstream in(path, std::ios::binary);
    if (!in) return screens;
    ReportScreen cur = blank_screen();
    auto close = [&] {
        if (cur.lines > 0) screens.push_back(cur);
        cur = blank_screen();
    };
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("$$$", 0) == 0) {
            if (cur.lines == 24) close();  // the tag belongs to the next page
            cur.picture_tags += "<" + line.substr(3) + ">";
            continue;
        }
        if (line.find(kPageBreakLine) != std::string::npos) {
            close();
            continue;
        }
        if (line.find(kComponentBreakLine) != std::string::npos ||
            line.rfind(kSectionStartLine, 0) == 0 || line.rfind(kSectionEndLine, 0) == 0)
            continue;
        // A page line: 80 characters of text, a TAB, the line control and
        // the mark string.
        const std::size_t tab = line.find('\t');
        const std::string body = line.substr(0, std::min<std::size_t>(tab, 79));
        const char control =
            (tab != std::string::npos && tab + 1 < line.size()) ? line[tab + 1] : ' ';
        if (cur.lines == 24) close();
        const std::size_t at = static_cast<std::size_t>(cur.lines * kScreenColumns);
        body.copy(cur.text.data() + at, body.size());
        cur.text[at + 79] = control;
        ++cur.lines;
    }
    close();
    return screens;
}

}  // namespace hx::view
