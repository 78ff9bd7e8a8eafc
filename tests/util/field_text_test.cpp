/*
 * Runs each fixed-width text helper on a copy of a short literal and compares the whole result, so
 * a write outside the intended columns shows up too. Columns count from 1.
 */
#include "util/field_text.h"

#include <gtest/gtest.h>

#include <string>

namespace hx {
namespace {

std::string with(std::string text, auto&& change) {
    change(std::span<char>(text));
    return text;
}

TEST(FieldText, IntToDigits) {
    const auto digits = [](int32_t first, int32_t last, int32_t v, char fill) {
        return with("##########",
                    [&](std::span<char> t) { INT_TO_DIGITS(t, first, last, v, fill); });
    };
    EXPECT_EQ(digits(2, 6, 42, ' '), "#   42####");
    EXPECT_EQ(digits(2, 6, -42, ' '), "#  -42####");
    // The fill goes before the sign as well: 42 takes columns 5 and 6, the minus 4, zeros 2 and 3.
    EXPECT_EQ(digits(2, 6, -42, '0'), "#00-42####");
    EXPECT_EQ(digits(2, 6, 0, ' '), "#    0####");
    EXPECT_EQ(digits(2, 4, 123456, ' '), "#456######");            // dropped from the left
    EXPECT_EQ(digits(2, 4, -123, ' '), "#123######");              // no room for the sign
    // Five columns take 83648, but 11 and 12 lie past the ten-character text, leaving 836.
    EXPECT_EQ(digits(8, 12, -2147483647 - 1, ' '), "#######836");  // 2147483648, cut
}

TEST(FieldText, ShiftSubstring) {
    const auto shift = [](int64_t count, int64_t start, int64_t by) {
        return with("ABCDEFGH", [&](std::span<char> t) { SHIFT_SUBSTRING(count, t, start, by); });
    };
    EXPECT_EQ(shift(3, 2, 2), "A  BCDGH");
    // DEF lands on columns 2 to 4; only the vacated 5 and 6 turn blank.
    EXPECT_EQ(shift(3, 4, -2), "ADEF  GH");
    EXPECT_EQ(shift(4, 6, 2), "ABCDE  F");  // what passes the end is dropped
    EXPECT_EQ(shift(100, -5, 0), "ABCDEFGH");
    EXPECT_EQ(shift(2, 1, -5), "  CDEFGH");
}

TEST(FieldText, FillAndSetChar) {
    EXPECT_EQ(with("##########", [](std::span<char> t) { FILL_TEXT4(t, 3, "ab"); }), "ab  ab  ab");
    EXPECT_EQ(with("######", [](std::span<char> t) { FILL_TEXT4(t, 1, "wxyz"); }), "wxyz##");
    // The expected literal is split because \x19bc would read b and c as further hex digits.
    EXPECT_EQ(with("abc", [](std::span<char> t) { SET_CHAR(t, 25); }),
              "\x19"
              "bc");
}

}  // namespace
}  // namespace hx
