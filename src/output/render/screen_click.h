// A click on the form screen turned into a function-key code or an action
// on an input field.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace hx {

// The code of a click at a page place (row x 80 + column, from 0). `flags`
// are the form's 13 key flags (flag k for key k; 'N' switches a key off),
// `marks` the mark layer with the '#' and '@' fields, `text` the shown text
// (a field may be written into), `attributes` the page's attributes. The
// tests, in order (rows counted from 1):
//   1. on an input place: 0;
//   2. on a function-key label "F1=" to "F12=" (its text up to a double
//      blank or the next label) whose flag is not 'N': the key number;
//   3. on a leader dot between non-digits: the number of the first flag 'H'
//      or 'F', when there is one;
//   4. a mode whose third letter is 'C': 13;
//   5. on a reference group "[[" letter name "]]": the name is written into
//      field number (letter code - 64); -1;
//   6. on a word to the left of a field on the same row, above row 21: the
//      word (up to a blank or '=') is written into the field ('#' fields
//      take only a word of digits, '-', '.', 'E' and 'e'); -1;
//   7. 13 when flag 13 is not 'N';
//   8. on rows 1 to 23: the number of the first flag 'F', when there is one;
//   9. 7 before the first field when flag 7 is not 'N';
//  10. 8 after the last field on rows 1 to 23 when flag 8 is not 'N';
//  11. else 0.
// `written_field` receives the number of a field written by tests 5 and 6
// (for the window to repaint it), else 0.
int32_t locate_click(std::string_view mode, std::string_view flags, std::span<const char> marks,
                     std::span<char> text, std::span<const unsigned char> attributes,
                     int32_t position, int32_t* written_field = nullptr);

// The number (1 to 12) of the function-key label that a place lies on, or 0.
int32_t function_key_at(std::span<const char> text, int32_t position);

}  // namespace hx
