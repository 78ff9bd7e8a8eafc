// The free-format item reader: input given as items separated by commas or
// equals signs on 80-character lines, handed out one item at a time as a
// real number, an integer, a word or a whole line, with further lines read
// from a file unit when the current line is used up. One current line is
// kept per input source (up to five sources, each known by its unit), so
// that callers can interleave sources.
//
// Item syntax: a number (optional sign, digits, optional point and digits;
// at most 10 digits on each side); "n*item" (also "n#", "n?") for n copies
// of the item; a marker "*", "#" or "?" alone before a blank or comma, read
// as -10000.0; a word, which in action 0 begins with a character that is not
// a digit, sign or point and in action 3 is every item. Blanks inside a word
// belong to it; after a number only a separator or the line's end may follow.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "util/fixed_text.h"

namespace hx {

// The value argument of the reader: a real (result kinds 1) or a 32-bit
// integer (kinds 2 and 7, and the count of action 97).
struct FreeItem {
    float real = 0.0f;
    int32_t integer = 0;
};

// Error codes of the reader, reported as the result kind.
inline constexpr int64_t kFreeBadRepeat = -1;     // repeat count with a point; bad marker
inline constexpr int64_t kFreeEmptyLine = -2;     // an empty line in action 4
inline constexpr int64_t kFreeBadCharacter = -3;  // a character not allowed here
inline constexpr int64_t kFreeSecondPoint = -4;
inline constexpr int64_t kFreeEmptyItem = -5;  // two separators in a row
inline constexpr float kFreeMarkerValue = -10000.0f;

// READ_FREE_ITEM(unit, mode, kind, value, text).
// The action is |mode|, less 100 when above 99 (a re-read of the previous
// item, which neither stores nor hands out repeats; 103 also cancels a
// pending repeat); 8 is action 3 with commas and equals signs as ordinary
// characters; a negative mode reports errors silently.
//   0 next item, number (kind 1) or word (kind 3, its first 4 characters)
//   1 next item as a number (kind 1)
//   2 next item as an integer (kind 2; kind 1 when no digit stands before
//     its point)
//   3 next item as a word (kind 3, the whole word, cut to the text area)
//   4 continuation lines: up to five lines into text, 80 characters each,
//     up to a line with a comma in column 3 (kind 4)
//   5 next whole line into text (kind 5); on a unit of 0 or less the text
//     becomes the source's current line
//   6 next whole line, each character in its own group of four (kind 6)
//   7 next item as an amount: (|value| + 0.005) x 100 truncated, signed (kind 7)
//   9 next whole line, its first n characters into text, n = kind on entry
//  97 number of items left on the current line (nothing consumed)
//  98 report the caller's error number (kind) at the current item
// Kind 0: no item (an empty line, the end of the file, or a source without
// a file and without a line); kinds -1 to -5: the errors above, echoed with
// the line and " Invalid entry - reenter." on the console unless the mode is
// negative. Nothing is written outside `text`.
void READ_FREE_ITEM(int64_t unit, int64_t mode, int64_t& kind, FreeItem& value,
                    std::span<char> text);

// Decode the decimal number between positions first and last of the text
// (blanks squeezed out of the range first). Error 1 and integer part 0 for
// an empty range, more than 10 digits on a side, or a character that is not
// a digit (a leading sign and one point allowed).
void DECODE_NUMBER(std::span<char> text, int64_t first, int64_t last, int64_t& integer_part,
                   float& value, int64_t& error);

// Remove the blanks between `first` and the last non-blank character at or
// before `last`, moving the rest left; the places left at the end become
// blanks.
void SQUEEZE_BLANKS(std::span<char> text, int64_t first, int64_t last);

// The value of the leading decimal digits of the text, at most four, stopping
// at the first character that is not a digit (0 when there is none).
void DIGITS_TO_INT(std::string_view text, int32_t& result);

// " Invalid entry - reenter." on the console when the error is not 0.
void SAY_INVALID_ENTRY(int64_t error);
inline constexpr std::string_view kInvalidEntryText = " Invalid entry - reenter.";

// Split the answer line of a form page: fields separated by character 3,
// the answer ended by character 25. Each call gives the next field (at most
// 80 characters) and its length; at the end mark the length is 0 and the
// next call starts from the beginning again. A restart of 1 starts from the
// beginning at once.
void NEXT_TOKEN(int64_t restart, std::string_view answer, FixedText<80>& field, int64_t& length);

}  // namespace hx
