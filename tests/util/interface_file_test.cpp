// The interface-file parser shared by the design run and the input check:
// the counts it takes from reals and the record lines it reads from a file.
#include "util/interface_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace hx {
namespace {

// A count is the real truncated toward zero; a NaN is no count (0) and a
// value no 64-bit integer holds is cut to the nearest end of the range.
TEST(InterfaceFile, CountsAreTruncatedWithoutUndefinedConversion) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    const struct {
        float v;
        int64_t expected;
    } cases[] = {
        {4.9f, 4},
        {-2.5f, -2},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {9.3e18f, kMax},
        {std::numeric_limits<float>::infinity(), kMax},
        {-9.3e18f, kMin},
        {-std::numeric_limits<float>::infinity(), kMin},
    };
    for (const auto& c : cases) EXPECT_EQ(interface_count(c.v), c.expected) << c.v;
}

// Lines are cut at the record length and lose a carriage return before the
// line end; the last line needs no line end.
TEST(InterfaceFile, FileLinesAreRecordsOfTheGivenLength) {
    std::FILE* fp = std::tmpfile();
    ASSERT_NE(fp, nullptr);
    const std::string text = "abc\r\n" + std::string(90, 'x') + "\n\nlast";
    std::fwrite(text.data(), 1, text.size(), fp);
    std::rewind(fp);
    FileLineSource source(fp, 80);
    std::string line;
    ASSERT_TRUE(source.next_line(line));
    EXPECT_EQ(line, "abc");
    ASSERT_TRUE(source.next_line(line));
    EXPECT_EQ(line, std::string(80, 'x'));
    ASSERT_TRUE(source.next_line(line));
    EXPECT_EQ(line, "");
    ASSERT_TRUE(source.next_line(line));
    EXPECT_EQ(line, "last");
    EXPECT_FALSE(source.next_line(line));
    std::fclose(fp);
}

// A tag or flag field tested against a text: field_holds says what the
// field's own comparison (trailing blanks not significant) says, on a table
// of fields and texts, also the empty text, a text of the whole width and a
// longer one.
TEST(InterfaceFile, FieldHoldsAsTheFieldComparisonSays) {
    const std::string full(80, 'x');
    const std::string fields[] = {"",
                                  "0",
                                  " 0",
                                  "00",
                                  "0 1",
                                  "1",
                                  "2",
                                  "12",
                                  "[Input-Array]",
                                  "[Input-Array]x",
                                  "[Input-Arra",
                                  "[Results-Scalar]",
                                  full,
                                  full.substr(0, 79)};
    const std::string texts[] = {"",   "0",       "1", "2", "[Input-Array]", "[Results-Scalar]",
                                 full, full + "x"};
    for (const std::string& f : fields) {
        const FixedText<80> field(f);
        for (const std::string& t : texts) {
            SCOPED_TRACE("field '" + f + "', text '" + t + "'");
            EXPECT_EQ(field_holds(field, t), field.equals(t));
        }
    }
}

// The default flag of a scalar line: "0" gives 0, "1" and "2" give 1 (a
// value supplied or defaulted), any other flag text -1.
TEST(InterfaceFile, DefaultFlagOfTheFlagText) {
    const struct {
        const char* flag;
        int expected;
    } cases[] = {{"0", 0},  {"1", 1},   {"2", 1},   {"", -1},
                 {"3", -1}, {"01", -1}, {" 1", -1}, {"1 x", -1}};
    for (const auto& c : cases) {
        InterfaceRecord rec;
        rec.flag = c.flag;
        EXPECT_EQ(default_flag(rec), c.expected) << "'" << c.flag << "'";
    }
}

}  // namespace
}  // namespace hx
