/*
 * Checks that a fixed-width text keeps its width through assignment and single-character access,
 * and that the C-string copy stays inside its buffer.
 */
#include <gtest/gtest.h>

#include "util/fixed_text.h"

namespace hx {
namespace {

TEST(FixedText, AssignmentCutsOrPadsToTheWidth) {
    FixedText<4> t("ABCDEFG");
    EXPECT_EQ(t.view(), "ABCD");
    t = "A";
    EXPECT_EQ(t.view(), "A   ");
    EXPECT_EQ(t.trimmed(), "A");
    EXPECT_EQ(t.trim_length(), 1u);
    t = "";
    EXPECT_TRUE(t.blank());
}

TEST(FixedText, PositionsCountFromOneAndStayInside) {
    FixedText<3> t("abc");
    EXPECT_EQ(t.at(1), 'a');
    EXPECT_EQ(t.at(3), 'c');
    EXPECT_EQ(t.at(4), ' ');
    t.set(4, 'x');  // outside: ignored
    t.set(2, 'X');
    EXPECT_EQ(t.view(), "aXc");
}

TEST(FixedText, ComparisonIgnoresTrailingBlanks) {
    FixedText<8> t("TRAC");
    EXPECT_TRUE(t.equals("TRAC"));
    EXPECT_TRUE(t.equals("TRAC   "));
    // Only trailing blanks may differ, and column 4 holds C.
    EXPECT_FALSE(t.equals("TRA"));
}

TEST(CopyToCBuf, CutsToCapacityAndTerminates) {
    char buf[4];
    // Four bytes hold three characters and the NUL, which the returned count leaves out.
    EXPECT_EQ(copy_to_cbuf(buf, sizeof buf, "abcdef"), 3u);
    EXPECT_STREQ(buf, "abc");
}

}  // namespace
}  // namespace hx
