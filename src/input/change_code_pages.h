// The pages of the change codes: the bad-input page that shows the stored
// lines around a line that cannot be used ("B_MA0065"), the edit page of the
// stored lines ("B_MA0016") and the page of an include file that cannot be
// opened ("G_MA0058") and of a report language without its file ("G_MA0067"),
// with the exchange of replies that may edit the lines.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace hx {

// The stored lines shown on a page: lines 9 (p - 1) + 1 .. 9 p.
inline constexpr int kChangeLinesPerPage = 9;
inline constexpr int kChangeLinePages = 2;

// The page of change-code lines that holds stored line d (1..18): 1 or 2.
int change_code_page_of_line(int line);

// Field buffers of the pages, built with the line writers as form records
// (values each followed by character 3, the record ended by character 25).
// Bad-input page: the nine lines of page p ("W00L79"), the first four
// characters of the last keyword read ("C00L04") and p ("I00L").
void build_bad_input_page(int page, std::string_view keyword, std::span<char> buffer);
// Edit page: the nine lines of page p ("W00L79"), one blank ("B01") and p.
void build_edit_page(int page, std::span<char> buffer);
// Include file that cannot be opened: its name ("W00L08").
void build_missing_include_page(std::string_view name, std::span<char> buffer);
// Report language without its language file: the code asked for ("I00L").
void build_language_page(int64_t code, std::span<char> buffer);

// What became of a page exchange.
enum class ChangePageOutcome {
    Return,    // reply "3" before the unit-dependent defaults ran: stop applying
    Edited,    // the replies changed stored lines: blank lines closed up
    Accepted,  // nothing changed (no one at the screen, or the page accepted)
};

// Show the bad-input page (bad_input) or the edit page of page `page` and
// work through the replies: "X" shows the page again, "7" and "8" turn to
// the previous and next page of lines (the edit page), the nine field
// replies of a page replace its lines. Every exchange is bounded, so a reply
// that keeps asking for more ends after a fixed number of pages.
ChangePageOutcome change_code_page_exchange(bool bad_input, int& page, std::string_view keyword);

// Close up blank lines: each blank line among lines 1..17 takes the next
// non-blank line below it.
void close_up_change_code_lines();

}  // namespace hx
