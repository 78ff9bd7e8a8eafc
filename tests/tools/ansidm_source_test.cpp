/*
 * Checks compile_ansidm, which turns a text table of flange dimensions into fixed-size records:
 * directories first, then one data record per flange. The helpers read a directory entry or a
 * dimension back from the result bytes by 1-based positions. The tests follow entries to the
 * records they point at, feed faulty sources and try one without flanges.
 */
#include "ansidm_source.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "material/flange_dimension_file.h"

namespace hx {
namespace {

// Record and column count from 1 and the bounds are not checked, so a test asserts the size of the
// bytes before it reads them.
int32_t dir_entry(const AnsidmResult& r, int record, int column) {
    int32_t v = 0;
    std::memcpy(&v, r.bytes.data() + kAnsiDimRecordBytes * (record - 1) + 4 * (column - 1), 4);
    return v;
}

float value(const AnsidmResult& r, int record, int n) {
    float v = 0;
    std::memcpy(&v, r.bytes.data() + kAnsiDimRecordBytes * (record - 1) + 4 * (n - 1), 4);
    return v;
}

TEST(AnsidmSource, LaysOutDirectoriesAndRecords) {
    const AnsidmResult r = compile_ansidm(
        "# a header\n"
        "columns 1 4 13\n"
        "A 150 4   9 8 6.19   # class 150 NPS 4\n"
        "A 300 0.5 3.75 4 -\r\n"
        "B 2500 36 60 32 -\n"
        "same A 400 0.5 as 300\n",
        "T.txt");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.flanges, 3);
    // The directories fill records 1 to 40, so the three flanges take 41 to 43 in source order;
    // the "same" line adds a directory entry but no record.
    ASSERT_EQ(r.bytes.size(), static_cast<std::size_t>(43 * kAnsiDimRecordBytes));
    // Class 150 (j = 2), NPS 4 (index 10): series A row 3, column 10.
    EXPECT_EQ(dir_entry(r, 3, 10), 41);
    // The row is 2j - 1 = 5 here; sizes past index 23 go on in row 2j, which puts index 27 of
    // class 2500 in row 16, column 27 - 23 = 4.
    EXPECT_EQ(dir_entry(r, 5, 1), 42);  // class 300 (j = 3), NPS 1/2
    EXPECT_EQ(dir_entry(r, 7, 1), 42);  // class 400 points at the class 300 record
    // Class 2500 (j = 8), NPS 36 (index 27): series B row 16, column 4.
    EXPECT_EQ(dir_entry(r, 20 + 16, 4), 43);
    EXPECT_EQ(dir_entry(r, 3, 11), 0);
    EXPECT_EQ(value(r, 41, 1), 9.0f);
    EXPECT_EQ(value(r, 41, 4), 8.0f);
    EXPECT_EQ(value(r, 41, 13), 6.19f);
    EXPECT_EQ(value(r, 41, 2), 0.0f);   // a value not listed
    EXPECT_EQ(value(r, 42, 13), 0.0f);  // "-": not published
    EXPECT_EQ(value(r, 43, 1), 60.0f);
}

TEST(AnsidmSource, RefusesWhatItCannotPlace) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"A 150 4 9\n", "before the columns"},
        {"columns 1 2\nA 150 4 9\n", "expected 2 values"},
        {"columns 1\nA 125 4 9\n", "class \"125\""},
        {"columns 1\nA 150 4.5 9\n", "size \"4.5\""},
        {"columns 1\nC 150 4 9\n", "series \"C\""},
        {"columns 1\nA 150 4 9\nA 150 4 10\n", "already given on line 2"},
        {"columns 1\nA 150 4 nan\n", "neither a finite number"},
        {"columns 1\nA 150 4 9x\n", "neither a finite number"},
        {"columns 24\n", "not a record value"},
        {"columns 1 1\n", "listed twice"},
        {"columns 1\ncolumns 2\n", "already given"},
        {"columns 1\nsame A 900 2 as 1500\n", "not given above"},
        {"columns 1\nsame A 900 2 1500\n", "expected: same"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const AnsidmResult r = compile_ansidm(c.text, "S.txt");
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.bytes.empty());
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
        EXPECT_EQ(r.error.rfind("S.txt:", 0), 0u) << r.error;
    }
}

TEST(AnsidmSource, AnEmptySourceGivesEmptyDirectories) {
    // With no flanges a "columns" line is not needed, and the 40 directory records remain with
    // each entry 0, meaning no record.
    const AnsidmResult r = compile_ansidm("# nothing\n", "E.txt");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.bytes.size(), static_cast<std::size_t>(40 * kAnsiDimRecordBytes));
    for (unsigned char b : r.bytes) EXPECT_EQ(b, 0);
}

}  // namespace
}  // namespace hx
