// The form-page writer: every report writer hands its pages to it as a form
// key and a field buffer. The writer reads the page's form in the report
// language (English when that language's library lacks it), places the field
// values at the form's field marks and appends the 24 × 80 page to the report
// file; with rich-text output on, the key and the field buffer go to the
// rich-text library instead.
//
// Modes (first three characters of the mode text):
//   S..   the key's first three characters are a language code; the report
//         language is set to it when its language file exists; reply "S"
//   DN    no page
//   DL    the picture text is taken, no page
//   DF    a report page; '#' and '@' left in the resolved page are blanked
//   D..   a report page
//   P..   an interactive page ("PPU", "PFU"): there is no person at the
//         screen, so no page is shown; the reply is a blank (the page is
//         accepted) and the reply text is left holding no field replies
//   other nothing
// Every call leaves the reply blank except a language request.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "data/report_output.h"
#include "util/fixed_text.h"

namespace hx {

// mode: its first three characters are used; key: the 8-character form key;
// buffer: the field buffer (values each followed by character 3, ended by
// character 25; NULs before the end mark become blanks in it); picture: the
// picture text (callers pass FORM_REPLY; in the interactive modes it
// receives the field replies: character 25 alone, no replies); reply: gets
// up to five characters of the writer's reply, blank-padded (callers pass
// the reply character of PAGE_CONTROL).
void PUT_FORM_PAGE(std::string_view mode, std::string_view key, std::span<char> buffer,
                   std::span<char> picture, std::span<char> reply);

template <std::size_t P, std::size_t R>
void PUT_FORM_PAGE(std::string_view mode, std::string_view key, std::span<char> buffer,
                   FixedText<P>& picture, FixedText<R>& reply) {
    PUT_FORM_PAGE(mode, key, buffer, std::span<char>(picture.data(), P),
                  std::span<char>(reply.data(), R));
}

// The writer proper: the mode is taken as 3 characters and the key as 8
// (each up to a NUL, cut or blank-padded); the reply is its 5-character
// reply.
void output_form_page(std::string_view mode, std::string_view key, std::span<char> buffer,
                      std::span<char> picture, FixedText<5>& reply);

// Append the page last merged (FORM_WRITER_STATE::last_page) with its
// picture lines to the report file. Returns 0, or -1 when the report file
// cannot be opened (the page is lost).
// `mark_lines`: the lines of the page's L that hold a mark (see
// write_page_report_lines).
int32_t append_form_page(const FORM_PAGE_BUFFERS& page, uint32_t mark_lines);

// Forget the form layouts kept in the run (the start of every run): a page
// is then set up from its form text read afresh.
void forget_form_layouts();

// A hook of the form screen window; no effect.
int32_t form_writer_stub();

// At the end of the output section: the results line "MissingForms,<n>,0"
// with the number of pages that were sent but had no form (or no rich-text
// template) to be printed with, also when it is 0; "LostReportWrites,<n>,0"
// when pages or marks could not be written to the report file; and, when
// forms were missing, a console line naming the first of their keys.
void write_report_summary();

}  // namespace hx
