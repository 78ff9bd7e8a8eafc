/*
 * Puts the marks between parts of a report and hands form pages to the rich-text library. Each
 * mark function asks the switch first and returns through the library call, so a mark never goes
 * to both outputs. No state is kept here between calls; the page count lives in a shared RC cell.
 */
#include "output/report_marks.h"

#include <algorithm>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "output/form_library.h"
#include "output/form_page.h"
#include "output/report_file.h"
#include "platform/richtext/richout.h"
#include "run/language.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

constexpr std::size_t kSectionNameMax = 255;
constexpr std::size_t kRichTextScanMax = 2000;
constexpr std::size_t kRichTextEndLimit = 1998;
constexpr int kCodeOptionCell = 24;
constexpr int kPageCountCell = 29;

bool rich_text_on() {
    return richout::IsRTFEnabled() != 0;
}

}  // namespace

void report_page_break() {
    if (rich_text_on()) return richout::PageBreak();
    append_report_line(kPageBreakLine);
}

void report_component_break() {
    if (rich_text_on()) return richout::ComponentBreak();
    append_report_line(kComponentBreakLine);
}

void report_toc_break() {
    if (rich_text_on()) richout::TOCBreak();
}

void report_section_start(std::string_view name) {
    name = name.substr(0, std::min(name.size(), kSectionNameMax));
    // The library takes a C string and would stop at a NUL anyway; cutting here gives the report
    // line the same name.
    if (const std::size_t nul = name.find('\0'); nul != std::string_view::npos)
        name = name.substr(0, nul);
    const std::string text(name);
    if (rich_text_on()) return richout::SectionStart(text.c_str());
    append_report_line(std::string(kSectionStartLine) + text);
}

void report_section_end() {
    if (rich_text_on()) return richout::SectionEnd();
    append_report_line(kSectionEndLine);
}

void B_PAGE_HEADING(int64_t kind, int64_t page) {
    report_page_break();
    // The page break above is made for any kind, but a kind of 0 or less never counts, even with
    // page -2.
    if (kind > 0 && (trunc_to_int64(RC(kCodeOptionCell)) == 3 || page == -2))
        RC(kPageCountCell) += 1.0f;
}

void QUERY_RTF_ENABLED(int32_t& flag) {
    rtf_is_enabled(flag);
}

void rtf_is_enabled(int32_t& flag) {
    flag = rich_text_on() ? 1 : 0;
}

int32_t rtf_form_page(std::string_view template_name, std::string_view key,
                      std::span<char> buffer) {
    // The template is named by the key's prefix and the language code: a name
    // that could leave the language folder names no template.
    const bool plain =
        !template_name.empty() &&
        std::all_of(template_name.begin(), template_name.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
        });
    const std::string path = get_lan_folder() + std::string(template_name);
    // Lower case, a slash or an empty name gives -1, before the caller's buffer is touched.
    if (!plain || file_exists(path.c_str()) == 0) return -1;

    const std::size_t limit = std::min(buffer.size(), kRichTextScanMax);
    std::size_t stop = 0;
    while (stop < limit && buffer[stop] != kFieldEnd) {
        // A NUL left inside would end the C string passed to ParseRTF early.
        if (buffer[stop] == '\0') buffer[stop] = ' ';
        ++stop;
    }
    // An end mark at index 1997 passes; from 1998 on, the copy below starts with the end mark.
    if (stop >= kRichTextEndLimit && !buffer.empty()) buffer[0] = kFieldEnd;
    // The caller's buffer keeps its end mark: the text goes over as a copy.
    const std::string fields(buffer.data(), stop);
    // At most 8 characters go over, copied because a string_view need not end in NUL.
    const std::string key_text(key.substr(0, std::min<std::size_t>(key.size(), 8)));
    richout::ParseRTF(path.c_str(), key_text.c_str(), fields.c_str());
    return 1;
}

}  // namespace hx
