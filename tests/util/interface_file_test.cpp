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

}  // namespace
}  // namespace hx
