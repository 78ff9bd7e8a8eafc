/*
 * Checks compile_ansi_ratings, which packs a text table of ratings by material group, temperature
 * and class into 16-bit values. A helper finds one rating in the bytes, and the tests compare a
 * small table with its source and check that faulty sources are refused at the right line.
 */
#include "ansirt_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace hx {
namespace {

// Group, class and column count from 1. The low byte comes first and the two are joined by hand,
// so the result does not depend on the host's byte order.
int16_t rating(const AnsiRtResult& r, int group, int cls, int column) {
    const std::size_t at = static_cast<std::size_t>(group - 1) * kAnsiRtRecordBytes +
                           2u * static_cast<std::size_t>(kAnsiRtColumns * (cls - 1) + column - 1);
    return static_cast<int16_t>(r.bytes[at] | r.bytes[at + 1] << 8);
}

// One record per group up to the highest given; class by class, 16-bit
// little-endian; "-" and temperatures not given hold 0.
TEST(AnsiRtSource, WritesRecordsByGroupClassAndTemperature) {
    const AnsiRtResult r = compile_ansi_ratings(
        "# ratings\n"
        "group 2\n"
        "100 290 750 1000 1500 2250 3750 6250\n"
        "650 125 590 - 1175 1765 2940 4905  # no class 400 here\n",
        "R.txt");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.bytes.size(), 2u * kAnsiRtRecordBytes);
    EXPECT_EQ(rating(r, 1, 1, 1), 0);
    EXPECT_EQ(rating(r, 2, 1, 1), 290);
    EXPECT_EQ(rating(r, 2, 7, 1), 6250);
    EXPECT_EQ(rating(r, 2, 1, 7), 125);  // 650 F is column 7
    EXPECT_EQ(rating(r, 2, 3, 7), 0);
    EXPECT_EQ(rating(r, 2, 2, 2), 0);  // 200 F not given
}

TEST(AnsiRtSource, RefusesMalformedSourcesNamingTheLine) {
    const struct {
        const char* text;
        const char* line;
    } bad[] = {
        {"100 1 2 3 4 5 6 7\n", "R.txt:1:"},
        {"group 0\n", "R.txt:1:"},
        {"group 2\ngroup 2\n", "R.txt:2:"},
        {"group 2\n125 1 2 3 4 5 6 7\n", "R.txt:2:"},
        {"group 2\n100 1 2 3 4 5 6\n", "R.txt:2:"},
        {"group 2\n100 1 2 3 4 5 6 40000\n", "R.txt:2:"},
        {"group 2\n100 1 2 3 4 5 6 7\n100 1 2 3 4 5 6 7\n", "R.txt:3:"},
        {"# nothing\n", "R.txt:0:"},
    };
    for (const auto& b : bad) {
        const AnsiRtResult r = compile_ansi_ratings(b.text, "R.txt");
        EXPECT_FALSE(r.ok) << b.text;
        EXPECT_EQ(r.error.rfind(b.line, 0), 0u) << r.error;
    }
}

}  // namespace
}  // namespace hx
