// The form screen page: a report form page as the screen window shows it.
// The page is 2000 characters (25 rows of 80; the first 24 rows are the
// form's page lines, column 80 of each being its line-control character)
// with one attribute byte per character. The attribute gives the colour
// class of the character: the line kind from the line control, the input
// fields at the '#' and '@' marks, captions and highlighted rows.
//
// Input fields are runs of '#' or of '@' in the mark layer (the form's
// page lines with their marks) within the first 21 rows; the typed values
// stand at the same places in the text. A '#' field takes a number.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/report_output.h"

namespace hx {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;
inline constexpr int kScreenSize = kScreenColumns * kScreenRows;  // 2000
inline constexpr int kScreenPageSize = 1920;                      // 24 rows used
// Input fields lie in the first 21 rows.
inline constexpr int kScreenFieldArea = 21 * kScreenColumns;
// Function-key and leader-dot clicks count on rows 1 to 23.
inline constexpr int kScreenKeyArea = 23 * kScreenColumns;

// Attribute classes.
inline constexpr unsigned char kAttrPlain = 0;
inline constexpr unsigned char kAttrInput = 5;
inline constexpr unsigned char kAttrCaption = 6;
inline constexpr unsigned char kAttrHighlight = 7;
inline constexpr unsigned char kAttrHighlightAlt = 8;

// The reply text: each field value followed by character 3, the whole ended
// by character 25.
inline constexpr char kReplySeparator = '\x03';
inline constexpr char kReplyEnd = '\x19';

using ScreenText = std::array<char, kScreenSize>;
using ScreenAttributes = std::array<unsigned char, kScreenSize>;

// The attribute of a line by its control character (column 80):
// "'", 'G', 'g' 2; '0', '1', '7', 'W', 'w', 'x' 1; '9', 'Y', 'y' 4;
// '2', 'R', 'r' 3; 'X' 3 (7 on rows 21 and 22, see screen_attributes);
// 'u' and 'v' the letter itself; anything else 0.
unsigned char line_control_attribute(char control);

// The attributes of a page from its line controls and marks. Every
// character of a row takes the row's attribute, with these rows counted
// from 1: an 'X' on row 21 or 22 makes that row 7 and rows 22 and 23 7 as
// well; rows 22 and 23 are also 7 when both carry 'R'. A '#', '@' or grave
// accent in columns 1-79 is an input field (5); on an 'X' line it keeps the
// line's attribute and is blanked in the text. Row 25 is 0.
void screen_attributes(std::span<char, kScreenSize> text,
                       std::span<unsigned char, kScreenSize> attributes);

// A merged form page (the form-page writer's buffers) as the form
// screen shows it: the text is the printed page M with its values and the
// line controls in column 80; the marks are the resolved page P, where the
// '#' and '@' input places stand (a grave-accent field resolved to '#');
// the attributes come from the marks. On an 'X' line an input place keeps
// the line's attribute and is shown as a blank (it is no field). Rows 25 are blank and 0.
struct FormScreen {
    ScreenText text{};
    ScreenText marks{};
    ScreenAttributes attributes{};
};
FormScreen form_screen(const FORM_PAGE_BUFFERS& page);

// One input field: where it begins, its length and its mark ('#' or '@').
struct MarkRun {
    int32_t position = 0;
    int32_t length = 0;
    char mark = '#';
    int32_t end() const { return position + length; }  // one past the last place
};

// The field that begins first after `position`, going round to the first
// field of the page; none when the page has no field.
std::optional<MarkRun> next_mark_run(std::span<const char> marks, int32_t position);
// The field that begins last before `position`, going round to the last
// field of the page; none when the page has no field.
std::optional<MarkRun> previous_mark_run(std::span<const char> marks, int32_t position);
// Field n (from 1) of the page, in the order of the page.
std::optional<MarkRun> mark_run_number(std::span<const char> marks, int32_t n);
// The field that holds a place.
std::optional<MarkRun> mark_run_at(std::span<const char> marks, int32_t position);

// Writes a value into a field of the text: left-aligned, blank-padded, cut
// to the field's length.
void put_field_value(std::span<char> text, const MarkRun& run, std::string_view value);

// Places a list of values (each ended by character 3, the list by
// character 25 or its end) into the fields in order.
void fill_mark_runs(std::span<const char> marks, std::span<char> text, std::string_view list);

// The reply text of the typed values: each field's value (without its
// leading and trailing blanks) followed by character 3, the whole ended by
// character 25. Modes whose third letter is 'U' or 'F' upper-case the
// letters. Modes whose second letter is 'N' or 'F' give no reply: false,
// and `reply` is left as it was.
bool collect_reply(std::string_view mode, std::span<const char> marks, std::span<const char> text,
                   std::string& reply);

// The value that the last merged page placed at a field-mark place, from
// the field origin table and the kept field text: the characters from the
// value's first up to its character 3; for a '{' field cut at its first
// double blank. Empty when no value was placed there; one blank when the
// value has no character 3 after it.
std::string field_value_at(const FORM_PAGE_BUFFERS& page, int32_t position);
// The same for the page that the form-page writer merged last.
std::string field_value_at(int32_t position);

// A text without its leading and trailing blanks (and NULs).
std::string_view trim_blanks(std::string_view text);
// A text without its trailing blanks (and NULs).
std::string_view trim_trailing_blanks(std::string_view text);

}  // namespace hx
