/*
 * Checks the text and memory helpers by fixed inputs with results worked by hand: searches and
 * trimmed lengths, copies by word and by character, upper-casing and array fills. Text positions
 * count from 1 and a search answers 0 when it finds nothing, while the word copies take byte
 * offsets from 0. Tests that expect or rule out a console message run in a fixture that routes
 * console text into a vector for the length of one test; the others call the helpers directly.
 */
#include "util/text_helpers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "runhost.h"

namespace hx {
namespace {

// Captures the console lines that misused helpers write.
class ConsoleLines : public ::testing::Test {
  protected:
    void SetUp() override {
        // Value-initialised, so the settings not assigned here are zero or null.
        hxhost_config cfg{};
        cfg.user = &lines_;
        // The lambda captures nothing because it has to convert to a plain function pointer; the
        // vector reaches it through the user pointer instead.
        cfg.console_text = [](void* user, const char* text) {
            static_cast<std::vector<std::string>*>(user)->push_back(text);
        };
        hxhost_configure(&cfg);
    }
    // The registered user pointer refers to a member of this fixture, so the configuration is
    // dropped before the fixture is destroyed.
    void TearDown() override { hxhost_configure(nullptr); }
    std::vector<std::string> lines_;
};

std::span<char> chars(std::string& s) {
    return {s.data(), s.size()};
}
// A literal passed here becomes a temporary string that lives until the end of the calling
// statement, so the span may be used within that call but not stored.
std::span<const char> cchars(const std::string& s) {
    return {s.data(), s.size()};
}

TEST(TrimLength, LastNonBlankAmongTheFirstN) {
    EXPECT_EQ(TRIM_LENGTH(10, "ab        "), 2);
    EXPECT_EQ(TRIM_LENGTH(10, "          "), 0);
    EXPECT_EQ(TRIM_LENGTH(3, "a b c"), 3);
    // The first two characters are "a" and a blank, so the "b" at position 3 does not count.
    EXPECT_EQ(TRIM_LENGTH(2, "a b c"), 1);
    EXPECT_EQ(TRIM_LENGTH(0, "abc"), 0);
    EXPECT_EQ(TRIM_LENGTH(99, "abc "), 3);  // a count beyond the text stops at its end
    EXPECT_EQ(TRIM_LENGTH4(10, "ab        "), 2);
}

TEST(FindSubstring, ForwardBackwardAndAtTheEndOfTheRange) {
    EXPECT_EQ(FIND_SUBSTRING("12.5", 1, 4, ".", 1, 1), 3);
    EXPECT_EQ(FIND_SUBSTRING("abcdefgh", 1, 8, "gh", 2, 1), 7);  // start last - 1
    EXPECT_EQ(FIND_SUBSTRING("abcdefgh", 1, 7, "gh", 2, 1), 0);  // would end past last
    // '.' at 2, 4, ..., 12: backwards from 10 finds 10, from 9 finds 8.
    const std::string dots = "a.b.c.d.e.f.g";
    EXPECT_EQ(FIND_SUBSTRING(dots, 10, 13, ".", 1, -1), 10);
    EXPECT_EQ(FIND_SUBSTRING(dots, 9, 13, ".", 1, -1), 8);
    EXPECT_EQ(FIND_SUBSTRING("abc", 3, 3, ".", 1, -1), 0);
    // Every second position from 1 misses the dots; from 2 it finds the first.
    EXPECT_EQ(FIND_SUBSTRING("x.x.", 1, 4, ".", 1, 2), 0);
    EXPECT_EQ(FIND_SUBSTRING("x.x.", 2, 4, ".", 1, 2), 2);
    // The pattern is blank-padded to the compared length.
    EXPECT_EQ(FIND_SUBSTRING("ab a c", 1, 6, "a", 2, 1), 4);
    // A step of 0 looks at the first position alone.
    EXPECT_EQ(FIND_SUBSTRING("..", 2, 2, ".", 1, 0), 2);
    EXPECT_EQ(FIND_SUBSTRING("x.", 1, 2, ".", 1, 0), 0);
    // Ranges outside the text.
    EXPECT_EQ(FIND_SUBSTRING("abc", -5, 99, "c", 1, 1), 3);
    EXPECT_EQ(FIND_SUBSTRING("abc", 1, 3, "abcd", 4, 1), 0);
}

TEST_F(ConsoleLines, SscanhFindsTheFirstBytePositionOfTheElement) {
    const std::array<int16_t, 10> v = {5, 6, 7, 42, 9, 10, 11, 42, 13, 14};
    // Element k starts at byte 2k - 1, so the 42 in element 4 is reported as byte 7.
    EXPECT_EQ(SSCANH(v, 1, 20, 42, 2, 2), 7);    // fourth element
    EXPECT_EQ(SSCANH(v, 1, 20, 9, 2, 4), 9);     // elements 1, 3, 5, ...
    EXPECT_EQ(SSCANH(v, 1, 20, 42, 2, 4), 0);    // 4 and 8 are skipped
    EXPECT_EQ(SSCANH(v, 9, 20, 42, 2, 2), 15);   // from element 5 on
    EXPECT_EQ(SSCANH(v, 18, 1, 42, 2, -2), 15);  // backwards from element 10
    EXPECT_EQ(SSCANH(v, 1, 20, 99, 2, 2), 0);
    EXPECT_EQ(SSCANH(v, -40, 400, 42, 2, 2), 7);  // range beyond the array
    EXPECT_TRUE(lines_.empty());
}

TEST_F(ConsoleLines, SscanhMisuseIsReported) {
    const std::array<int16_t, 3> v = {1, 2, 3};
    // The value 1 sits in the first element, so a scan that ran would answer 1; the 0 shows that
    // these steps are refused.
    for (int64_t step : {-1, 0, 1}) EXPECT_EQ(SSCANH(v, 1, 6, 1, 2, step), 0);
    EXPECT_EQ(SSCANH(v, 1, 6, 1, 4, 2), 0);
    // Three refused steps and one refused element size give one line each.
    ASSERT_EQ(lines_.size(), 4u);
    EXPECT_EQ(lines_[0], " ERROR IN USING SSCANH, CONTACT KMOR");
}

TEST(MoveWords, WordsByByteOffsets) {
    const std::array<int32_t, 4> src = {10, 11, 12, 13};
    std::array<int32_t, 5> dst = {0, 0, 0, 0, 0};
    MOVE_WORDS(10, std::as_bytes(std::span(src)), 0, std::as_writable_bytes(std::span(dst)), 0);
    EXPECT_EQ(dst, (std::array<int32_t, 5>{10, 11, 0, 0, 0}));  // 10 bytes: two words
    dst.fill(0);
    MOVE_WORDS(8, std::as_bytes(std::span(src)), 4, std::as_writable_bytes(std::span(dst)), 8);
    EXPECT_EQ(dst, (std::array<int32_t, 5>{0, 0, 11, 12, 0}));
    dst.fill(0);
    // 7 div 4 is word 1 and 11 div 4 is word 2, the same words as offsets 4 and 8 above.
    MOVE_WORDS(8, std::as_bytes(std::span(src)), 7, std::as_writable_bytes(std::span(dst)), 11);
    EXPECT_EQ(dst, (std::array<int32_t, 5>{0, 0, 11, 12, 0}));  // offsets taken div 4
}

TEST(MoveWords, AscendingOrderWithinOneArea) {
    std::array<float, 5> a = {1, 2, 3, 4, 5};
    auto bytes = std::as_writable_bytes(std::span(a));
    // A copy that preserved the overlapped source would give 1, 1, 2, 3, 5 instead.
    MOVE_WORDS(12, bytes, 0, bytes, 4);  // word by word forward: the first word spreads
    EXPECT_EQ(a, (std::array<float, 5>{1, 1, 1, 1, 5}));
    std::array<float, 5> b = {1, 2, 3, 4, 5};
    auto bbytes = std::as_writable_bytes(std::span(b));
    MOVE_WORDS(12, bbytes, 8, bbytes, 0);
    EXPECT_EQ(b, (std::array<float, 5>{3, 4, 5, 4, 5}));
    MOVE_WORDS4(4, bbytes, 0, bbytes, 16);
    EXPECT_EQ(b[4], 3.0f);
}

TEST(MoveWords, StaysInsideBothAreas) {
    const std::array<int32_t, 4> src = {1, 2, 3, 4};
    std::array<int32_t, 3> dst = {0, 0, 0};
    // The count asks for 100 words, but only two fit from word 1 of the destination on.
    MOVE_WORDS(400, std::as_bytes(std::span(src)), 0, std::as_writable_bytes(std::span(dst)), 4);
    EXPECT_EQ(dst, (std::array<int32_t, 3>{0, 1, 2}));
    // Both source words would lie before the start of the area, so the destination keeps its
    // contents.
    MOVE_WORDS(8, std::as_bytes(std::span(src)), -8, std::as_writable_bytes(std::span(dst)), 0);
    EXPECT_EQ(dst, (std::array<int32_t, 3>{0, 1, 2}));
}

TEST_F(ConsoleLines, MovecCopiesInAscendingOrder) {
    std::string s = "abcdef";
    MOVEC(4, cchars(s), 1, chars(s), 2);  // overlapping forward: the first letter spreads
    EXPECT_EQ(s, "aaaaaf");
    std::string d = "......";
    MOVEC(3, cchars("xyz"), 1, chars(d), 4);
    EXPECT_EQ(d, "...xyz");
    MOVEC(0, cchars("qqq"), 1, chars(d), 1);
    MOVEC(-2, cchars("qqq"), 1, chars(d), 1);
    EXPECT_EQ(d, "...xyz");
    MOVEC(5, cchars("pqrst"), 1, chars(d), 4);  // cut at the destination's end
    EXPECT_EQ(d, "...pqr");
    EXPECT_TRUE(lines_.empty());
}

TEST_F(ConsoleLines, MovecReportsLongCountsAndCopiesAllTheSame) {
    const std::string src(2500, 'k');
    std::string dst(2500, ' ');
    MOVEC(2001, cchars(src), 1, chars(dst), 1);
    // Index 2001 counts from 0, so exactly 2001 characters were copied despite the message.
    EXPECT_EQ(dst.find(' '), 2001u);
    MOVEC4(2001, cchars(src), 1, chars(dst), 1);
    // A count of exactly 2000 is still accepted, which is why only two lines are expected.
    MOVEC(2000, cchars(src), 1, chars(dst), 1);
    ASSERT_EQ(lines_.size(), 2u);
    EXPECT_EQ(lines_[0], " ERROR IN MOVEC - CONTACT KMOR TECH SUPPORT");
    EXPECT_EQ(lines_[1], " ERROR IN MOVEC4 - CONTACT KMOR TECH SUPPORT");
}

TEST(Upcase, OnlyLettersAmongTheFirstCount) {
    std::string s = "ab1c";
    UPCASE(chars(s), 3);
    EXPECT_EQ(s, "AB1c");
    // The braces follow "z" directly in ASCII, so they catch a letter range that reaches too far.
    std::string t = "xyz{}";
    UPCASE(chars(t), 99);
    EXPECT_EQ(t, "XYZ{}");
}

TEST(Fill, ElementsOneToCount) {
    std::array<float, 5> r = {9, 9, 9, 9, 9};
    FILL_REAL(r, 3, 1.5f);
    EXPECT_EQ(r, (std::array<float, 5>{1.5f, 1.5f, 1.5f, 9, 9}));
    FILL_REAL(r, 0, 0.0f);
    FILL_REAL(r, -4, 0.0f);
    EXPECT_EQ(r[0], 1.5f);
    FILL_REAL(r, 100, 2.0f);  // cut at the array's end
    EXPECT_EQ(r[4], 2.0f);
    std::array<int32_t, 3> i = {0, 0, 0};
    FILL_INT(i, 2, -7);
    EXPECT_EQ(i, (std::array<int32_t, 3>{-7, -7, 0}));
}

}  // namespace
}  // namespace hx
