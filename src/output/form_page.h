// One report page built from its form: the form text split into header and
// page (read_form_header), the field values merged at the page's field marks
// (merge_form_fields), and the page's lines as the report file takes them.
//
// Field marks of the page lines: '{' a value that begins at the mark, '}' a
// value that ends at the mark, '~' and '`' a value centred on the mark. '#'
// and '@' (input places of the screen window) print as blanks; a blank
// followed by "_F" or "_P" is a cursor mark whose underscore prints as a
// blank; "[[" ... "]]" on one line (a screen reference) prints as blanks.
// Column 80 of a page line is its line-control character.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/line_format_state.h"
#include "data/report_output.h"

namespace hx {

// The field buffer: values each followed by character 3 (kFieldSeparator),
// the list ended by character 25.
inline constexpr char kFieldEnd = kRecordEndMark;
// The end mark of a field buffer must stand within its first 1999 characters.
inline constexpr std::size_t kFieldEndLimit = 1999;

// Split a form text into the header lines, the names and flags of the screen
// window, and the page T (24 lines of 80 characters, blank-filled). The
// picture tags of the two header lines are appended to `picture_tags`, each
// with its brackets. With a second mode letter "N", or a mode beginning
// "_PD", the flags are all "N".
void read_form_header(std::string_view mode, std::string_view form_text, FORM_PAGE_BUFFERS& page,
                      std::string& picture_tags);

// What a form gives every page sent with it, as read_form_header and the
// merge find it: the header's names, flags and picture tags, where the page
// lines begin in the form text, the cursor marks blanked in T, and each
// place of T that the merge resolves (a field mark, '#', '@' or NUL) with
// what M and P print there. A page sent again with the same form text and
// mode is set up from it without reading the form again.
struct FormLayout {
    struct Resolved {
        uint16_t place;  // 0 to 1919
        char merged;     // M's character
        char page;       // P's character
        bool mark;       // a field mark: takes the next value
    };
    std::array<FixedText<80>, 2> header;
    std::array<FixedText<8>, 12> names;
    FixedText<13> flags;
    int32_t cursor = -1;
    std::size_t lines_at = 0;
    std::string tags;
    std::vector<uint16_t> cursor_blanks;
    std::vector<Resolved> resolved;
    // Bit i set: line i of T (0 to 22) holds a '{', '}' or '~', which its
    // line of L, and so its mark string, keeps.
    uint32_t mark_lines = 0;
};

// read_form_header, noting in `layout` what sets up the same page again.
void read_form_layout(std::string_view mode, std::string_view form_text, FORM_PAGE_BUFFERS& page,
                      std::string& picture_tags, FormLayout& layout);

// The page as read_form_header leaves it for the form text and mode that
// `layout` was read from.
void apply_form_layout(const FormLayout& layout, std::string_view form_text,
                       FORM_PAGE_BUFFERS& page, std::string& picture_tags);

// Check and clean the field buffer: each NUL before the end mark becomes a
// blank, in the caller's buffer; when no end mark stands within its first
// 1999 characters, its first character becomes the end mark (no values).
// Returns the number of characters before the end mark.
std::size_t clean_field_buffer(std::span<char> buffer);

// Build the printed text M and the resolved page P from T and the field
// buffer (cleaned first), and fill the field origin table and the field
// text. Values are taken in the order of the marks, line by line, left to
// right; a value longer than the room left on its line runs on into column 80
// and the next line; characters that would fall before the first or after
// the last place of the page are dropped. Returns the number of values
// that did not fit: a non-blank character placed outside the printed
// columns 1 to 79 of its mark's line (the form leaves the value too little
// room: a caption or the next line is overwritten, or the character is lost).
int32_t merge_form_fields(FORM_PAGE_BUFFERS& page, std::span<char> buffer);

// merge_form_fields with the resolved places of the page's form layout in
// place of a search of T: the same page.
int32_t merge_form_fields(FORM_PAGE_BUFFERS& page, const FormLayout& layout,
                          std::span<char> buffer);

// What becomes of page line `line` (0 to 23) in the report file, by its
// control character (column 80 of P) and whether M's columns 1-79 are blank:
// 'X' ends the page at this line; '*' on a blank line ends it; 'x' is never
// written; 'U' or '-' on a blank line is not written; '0' is written after an
// empty line; any other is written.
enum class LineFate { Written, WrittenAfterEmptyLine, Skipped, PageEnd };
LineFate page_line_fate(const FORM_PAGE_BUFFERS& page, int line);

// Appends the lines of the page in the report file to `out`, each followed
// by CR LF: each written line is its 79 text characters and a blank, a TAB,
// its control character and its mark string (the '{', '}' and '~' of its
// line of L, trailing blanks removed); an empty line is 80 blanks, a TAB and
// a blank.
void append_page_report_lines(const FORM_PAGE_BUFFERS& page, std::string& out);

// The same lines written at the start of `out`, which has room for the
// longest a page can take: each of its 24 lines after an empty line (80
// blanks, TAB, blank, CR LF), with its 79 characters, a blank, a TAB, its
// control character, an 80-place mark string and CR LF. Returns their length.
inline constexpr std::size_t kPageReportRoom =
    kPageLines * ((kPageColumns + 4) + (kPageColumns + 2) + kPageColumns + 2);
// A line whose bit of `mark_lines` is clear holds no mark in L: its mark
// string is empty without a look.
inline constexpr uint32_t kEveryPageLine = (1u << kPageLines) - 1;
std::size_t write_page_report_lines(const FORM_PAGE_BUFFERS& page,
                                    std::span<char, kPageReportRoom> out,
                                    uint32_t mark_lines = kEveryPageLine);

// How many rows a picture whose top row is r1 moves up because of the lines
// above it (lines 1 to r1): +1 for each line not written, -1 for each line
// written after an empty line; the count stops at the page end.
int32_t picture_row_shift(const FORM_PAGE_BUFFERS& page, int32_t r1);

}  // namespace hx
