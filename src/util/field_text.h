// Small text helpers of the report-line formatter: word-group fill, integer
// digits into a text, moving a stretch of text, and setting a character by
// its code. Positions count from 1; nothing is written outside the text.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace hx {

// The 4-character pattern into the first `count` groups of four characters
// of the buffer (cut at the buffer's end).
void FILL_TEXT4(std::span<char> buffer, int64_t count, std::string_view pattern);

// Positions first..last become blanks, or zeros when `fill` is '0'; the
// decimal digits of |value| are written right-aligned ending at `last` ("0"
// for zero); a negative value gets "-" right before its first digit. Digits
// that do not fit are dropped from the left, and so is a minus sign that
// does not fit.
void INT_TO_DIGITS(std::span<char> buffer, int32_t first, int32_t last, int32_t value, char fill);

// Move the `count` characters beginning at `start` by `shift` positions
// (negative: to the left); the positions left behind become blanks.
// Characters that would land outside the text are dropped.
void SHIFT_SUBSTRING(int64_t count, std::span<char> text, int64_t start, int64_t shift);

// The first character of the text becomes the character with that code.
void SET_CHAR(std::span<char> text, int32_t code);

}  // namespace hx
