/*
 * Tests the compiler that fills a file of a fixed number of 4-byte words from lines giving a word
 * number and a value. The lines may come in any order, and words not given stay zero. Accepted
 * sources are checked through decoded words and some raw bytes, refused ones through the whole
 * message and an empty result.
 */
#include "std_file_source.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace hx {
namespace {

// Reads word n, counted from 1, in the byte order of the machine running the test; n must lie
// within the compiled word count.
float word(const StdFileResult& r, std::size_t n) {
    float v = 0.0f;
    std::memcpy(&v, r.bytes.data() + 4 * (n - 1), 4);
    return v;
}

TEST(StdFileSource, WritesExactlyTheWordCountWithZerosElsewhere) {
    const StdFileResult r = compile_std_file(
        "# header\n"
        "\n"
        "  3   2.5   # a value with a comment\n"
        "10 -1\r\n"  // a CR LF line end
        "1\t1e-7\n"
        "# the last line has no line end\n"
        "5 0.0625",
        "T.txt", 10);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.bytes.size(), 40u);
    EXPECT_EQ(word(r, 1), 1e-7f);
    EXPECT_EQ(word(r, 2), 0.0f);
    EXPECT_EQ(word(r, 3), 2.5f);
    EXPECT_EQ(word(r, 5), 0.0625f);
    EXPECT_EQ(word(r, 10), -1.0f);
    // Little-endian IEEE single precision: 2.5 is 0x40200000.
    EXPECT_EQ(r.bytes[8], 0x00);
    // Word 3 starts at byte 4 * (3 - 1) = 8, so its highest byte is byte 11.
    EXPECT_EQ(r.bytes[11], 0x40);
    EXPECT_EQ(r.bytes[10], 0x20);
}

TEST(StdFileSource, AnEmptySourceGivesAllZeros) {
    const StdFileResult r = compile_std_file("# nothing set\n", "T.txt", 3);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.bytes, std::vector<unsigned char>(12, 0));
}

struct BadSource {
    const char* text;
    const char* error;  // the whole message: file, line and reason
};

// Each refusal names the file and the line of the fault.
TEST(StdFileSource, RefusesBadSources) {
    // With four words allowed, -1 parses as a number and fails the range, while 2.0 is no word
    // number at all. 1e39 is refused because single precision ends near 3.4e38.
    const BadSource cases[] = {
        {"1 1\n2 2\n1 3\n", "S.txt:3: word 1 is already given on line 1"},
        {"0 1\n", "S.txt:1: word 0 is outside 1..4"},
        {"# c\n5 1\n", "S.txt:2: word 5 is outside 1..4"},
        {"-1 1\n", "S.txt:1: word -1 is outside 1..4"},
        {"x 1\n", "S.txt:1: \"x\" is not a word number"},
        {"2.0 1\n", "S.txt:1: \"2.0\" is not a word number"},
        {"2 abc\n", "S.txt:1: \"abc\" is not a finite single-precision value"},
        {"2 1.5x\n", "S.txt:1: \"1.5x\" is not a finite single-precision value"},
        {"2 nan\n", "S.txt:1: \"nan\" is not a finite single-precision value"},
        {"2 inf\n", "S.txt:1: \"inf\" is not a finite single-precision value"},
        {"2 1e39\n", "S.txt:1: \"1e39\" is not a finite single-precision value"},
        {"\n\n2\n", "S.txt:3: a word number needs a value"},
        {"2 1 3\n", "S.txt:1: unexpected text after the value: \"3\""},
    };
    for (const BadSource& c : cases) {
        const StdFileResult r = compile_std_file(c.text, "S.txt", 4);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.error, c.error) << c.text;
        EXPECT_TRUE(r.bytes.empty());
    }
}

// The message names no line, since the fault lies in the count passed in and not in the source.
TEST(StdFileSource, RefusesANonPositiveWordCount) {
    const StdFileResult r = compile_std_file("", "S.txt", 0);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "S.txt: the word count must be positive");
}

}  // namespace
}  // namespace hx
