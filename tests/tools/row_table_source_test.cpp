/*
 * Tests the compiler that turns a text table into a flat run of 4-byte floats. The accepted source
 * is read back cell by cell through a small decoder, where row r and column c of a three-column
 * table is word 3 * (r - 1) + c. Refused sources are compared with the whole error message, so a
 * change of wording must be made here too.
 */
#include "row_table_source.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace hx {
namespace {

// Copies the four bytes at offset 4 * (n - 1), so n counts from 1 and must not pass the table's
// last word.
float word(const RowTableResult& r, std::size_t n) {
    float v = 0.0f;
    std::memcpy(&v, r.bytes.data() + 4 * (n - 1), 4);
    return v;
}

// Rows are written row by row; a divided column is divided once, in double
// precision, then rounded to single precision.
TEST(RowTableSource, WritesRowsAndDividesTheListedColumns) {
    const RowTableResult r = compile_row_table(
        "# a table\n"
        "divide 25.4  1 3   # millimetres to inches\n"
        "\n"
        "254  2  50.8\n"
        "508\t3\t101.6  # second row\r\n"
        "762 1 0",
        "T.txt", 3, 3);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.bytes.size(), 36u);
    // Column 1 is divided: 254 / 25.4 = 10. Column 2 is not listed and keeps its 2.
    EXPECT_EQ(word(r, 1), 10.0f);
    EXPECT_EQ(word(r, 2), 2.0f);
    EXPECT_EQ(word(r, 3), 2.0f);
    EXPECT_EQ(word(r, 4), 20.0f);
    EXPECT_EQ(word(r, 6), 4.0f);
    EXPECT_EQ(word(r, 7), 30.0f);
    EXPECT_EQ(word(r, 8), 1.0f);
    EXPECT_EQ(word(r, 9), 0.0f);
}

TEST(RowTableSource, RefusesMalformedSourcesNamingTheLine) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // The table is 2 rows by 3 columns. A missing row shows only at the end of the text, so that
    // message has no line number.
    const Case cases[] = {
        {"1 2\n1 2 3\n", "T.txt:1: a row needs 3 values, not 2"},
        {"1 2 3\n", "T.txt: the table has 1 rows, not 2"},
        {"1 2 3\n4 5 6\n7 8 9\n", "T.txt:3: more than 2 rows"},
        {"1 2 3\ndivide 2 1\n4 5 6\n", "T.txt:2: a directive must come before the first row"},
        {"divide 0 1\n", "T.txt:1: \"0\" is not a positive divisor"},
        {"divide 2 4\n", "T.txt:1: column \"4\" is outside 1..3"},
        {"divide 2 1 1\n", "T.txt:1: column 1 is divided twice"},
        {"divide 2\n", "T.txt:1: \"divide\" needs a divisor and columns"},
        {"1 2 x\n", "T.txt:1: \"x\" is not a finite number"},
        {"1 2 1e39\n", "T.txt:1: \"1e39\" is not finite in single precision"},
        {"1 2 nan\n4 5 6\n", "T.txt:1: \"nan\" is not a finite number"},
    };
    for (const Case& c : cases) {
        const RowTableResult r = compile_row_table(c.text, "T.txt", 2, 3);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.error, c.reason) << c.text;
    }
}

}  // namespace
}  // namespace hx
