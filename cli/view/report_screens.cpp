/*
 * Builds the screens that the viewer paints, from a report's text or from a form with its values.
 * A report is read line by line into one current screen, which is stored and replaced by a blank
 * one at a page break, when 24 lines are full, and at the end of the file. A form goes through one
 * page buffer in a fixed order: its header is read, the values are merged in, and the screen is
 * made from the result. The form path also sets the program folder in the shared engine state
 * before it reads the library.
 */
#include "report_screens.h"

#include <algorithm>
#include <fstream>

#include "data/engine_state.h"
#include "output/form_library.h"
#include "output/form_page.h"
#include "output/report_marks.h"
#include "util/fixed_text.h"

namespace hx::view {

namespace {

// Blanks fill the whole text, so short lines and unused rows show as spaces.
ReportScreen blank_screen() {
    ReportScreen s;
    s.text.fill(' ');
    return s;
}

}  // namespace

// A file that cannot be opened and one without page lines both give an empty list.
std::vector<ReportScreen> read_report_screens(const std::string& path) {
    std::vector<ReportScreen> screens;
    std::ifstream in(path, std::ios::binary);
    if (!in) return screens;
    ReportScreen cur = blank_screen();
    // A screen without lines is not stored, so two breaks in a row make no empty page.
    auto close = [&] {
        if (cur.lines > 0) screens.push_back(cur);
        cur = blank_screen();
    };
    std::string line;
    while (std::getline(in, line)) {
        // The file is opened in binary, so a carriage return may still end the line; left there,
        // it could be taken for text or for the line control.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // "$$$ABC" adds "<ABC>" to the page's tags and takes up no row.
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
        // The text stops at 79 characters because column 79 holds the control. Without a tab, find
        // gives the largest size value, so the minimum is 79.
        const std::string body = line.substr(0, std::min<std::size_t>(tab, 79));
        const char control =
            (tab != std::string::npos && tab + 1 < line.size()) ? line[tab + 1] : ' ';
        // The full page is closed only when another line arrives, which keeps the write below
        // within 24 rows.
        if (cur.lines == 24) close();
        const std::size_t at = static_cast<std::size_t>(cur.lines * kScreenColumns);
        body.copy(cur.text.data() + at, body.size());
        cur.text[at + 79] = control;
        ++cur.lines;
    }
    // The last page may have no break after it.
    close();
    return screens;
}

std::optional<FormInputScreen> read_form_screen(const std::string& program_folder,
                                                const std::string& key, const std::string& values,
                                                std::string& why) {
    // The number comes from the key as given; the upper-case copy made below names the library.
    const int64_t number = form_number_of_key(key);
    if (key.size() != 8 || number <= 0) {
        why = "a form key is four characters and four digits: " + key;
        return std::nullopt;
    }
    // The form libraries are read from the program folder's DAT/LAN/.
    copy_to_cbuf(engine().entry.program_folder, sizeof engine().entry.program_folder,
                 program_folder);
    std::string upper = key;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    FormText form;
    if (read_form(upper.substr(0, 4) + ".ENG", form, number) != kFormRead) {
        why = "no form " + upper + " in " + get_lan_folder();
        return std::nullopt;
    }
    FormInputScreen out;
    FORM_PAGE_BUFFERS page;
    read_form_header("DO ", form.view(), page, out.picture_tags);
    // The field buffer: each value followed by character 3, then 25.
    std::string buffer;
    // "A||B" keeps its empty middle value, as each '|' becomes a separator of its own.
    for (char c : values) buffer += c == '|' ? kFieldSeparator : c;
    // The '|' stands only between values, so the last one gets its separator here. With no values
    // the buffer starts with the end mark.
    if (!values.empty()) buffer += kFieldSeparator;
    buffer += kFieldEnd;
    // Pads to 2000 characters without cutting a longer buffer, and comes before the span is taken,
    // since a resize can move the data.
    buffer.resize(std::max<std::size_t>(buffer.size(), 2000), ' ');
    merge_form_fields(page, std::span<char>(buffer.data(), buffer.size()));
    out.screen = form_screen(page);
    return out;
}

}  // namespace hx::view
