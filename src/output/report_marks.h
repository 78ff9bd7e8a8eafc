// Report marks and the rich-text hand-off. Between pages, components and
// report sections the report carries marks: with rich-text output off, a
// line of its own in the report file; with it on, a call into the rich-text
// library. The rich-text switch is asked at the moment of each call.
//
//   mark                     rich text off: line             rich text on
//   page break               "---... Page Break ...---"      PageBreak
//   component break          "---... Component Break ...---" ComponentBreak
//   table-of-contents break  nothing                         TOCBreak
//   section start            "[Section Start] <name>"        SectionStart(name)
//   section end              "[Section End]"                 SectionEnd
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace hx {

inline constexpr std::string_view kPageBreakLine =
    "------------------------------ Page Break ------------------------------";
inline constexpr std::string_view kComponentBreakLine =
    "------------------------- Component Break --------------------------";
inline constexpr std::string_view kSectionStartLine = "[Section Start] ";
inline constexpr std::string_view kSectionEndLine = "[Section End]";

void report_page_break();
void report_component_break();
void report_toc_break();
// The name is taken up to its first NUL, at most 255 characters.
void report_section_start(std::string_view name);
void report_section_end();

// Before each report page: a page break. When `kind` is above 0 and the code
// option (RUN_CONTROL cell 24) is 3 or `page` is -2, the page count of the
// report (RUN_CONTROL cell 29) grows by 1. The heading line itself never
// reaches a page: the writer's next field buffer replaces it.
void B_PAGE_HEADING(int64_t kind, int64_t page);

// flag := 1 when rich-text output is on, else 0.
void QUERY_RTF_ENABLED(int32_t& flag);
void rtf_is_enabled(int32_t& flag);

// A report page for the rich-text library: the template file "DAT/LAN/" +
// `template_name` ("B_MB.RENG") of the program folder must exist (else -1,
// nothing handed over). The field buffer is scanned up to its end mark
// (character 25), at most 2000 characters, each NUL on the way becoming a
// blank in the caller's buffer; when the scan runs beyond 1998 characters,
// the first character becomes the end mark. The text up to where the scan
// stopped goes to ParseRTF with the template path and the key. Returns 1.
int32_t rtf_form_page(std::string_view template_name, std::string_view key, std::span<char> buffer);

}  // namespace hx
