/*
 * Checks the list-directed reader by feeding it short texts from memory and comparing what lands
 * in the caller's fields. The syntax table sends each of its rows through a helper that builds a
 * fresh source and reader, so no row can disturb the next. Behaviour that depends on earlier reads
 * is tested with one reader kept over several calls, because position and leftover repeats would
 * live there. The last tests cover NUL bytes and values of ten megabytes.
 */
#include "util/list_directed.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>

#include "data/property_tables.h"
#include "util/string_line_source.h"

namespace hx {
namespace {

using test::StringLineSource;

// One read of (text of 8 characters, integer, real) into fields that start
// as ("OLD", -7, -7.5), so that a field the read leaves alone shows.
struct Triple {
    FixedText<8> a{"OLD"};
    int64_t n = -7;
    float v = -7.5f;
};

// What one read left behind. The fields are kept even when the result is an error or end of file,
// since values stored before the stop must still be there.
struct Outcome {
    ListReadResult result;
    Triple t;
    int64_t lines;
};

// The fields refer to the members of o.t, so the read fills the Outcome that is returned.
Outcome read_triple(const std::string& text) {
    StringLineSource src(text);
    ListDirectedReader in(src);
    Outcome o{};
    ListField fields[] = {ListField::of(o.t.a), ListField::of(o.t.n), ListField::of(o.t.v)};
    o.result = in.read(fields);
    o.lines = in.lines_read();
    return o;
}

// A row gives the input and the complete state expected afterwards. A field that the read should
// not reach is listed with its start value, "OLD", -7 or -7.5.
struct SyntaxCase {
    const char* rule;
    std::string text;
    ListReadResult result;
    // Compared after trimming, so the blanks that pad the field to 8 characters are not written
    // here.
    const char* a;
    int64_t n;
    float v;
    // Lines taken from the source, skipped blank ones included: two blank lines before "x 5 2.5"
    // give 3, and an empty source gives 0.
    int64_t lines;
};

constexpr auto Ok = ListReadResult::Ok;
constexpr auto Eof = ListReadResult::EndOfFile;
constexpr auto Err = ListReadResult::Error;

// Expected values follow the list-directed value rules of the interface file.
const SyntaxCase kSyntaxCases[] = {
    {"comma separators", "'abc',12,1.5", Ok, "abc", 12, 1.5f, 1},
    {"blank separators", "abc 12   1.5", Ok, "abc", 12, 1.5f, 1},
    {"comma with blanks around it", "abc ,  12 ,1.5", Ok, "abc", 12, 1.5f, 1},
    {"tabs and a carriage return are blanks", "abc\t12\t1.5\r", Ok, "abc", 12, 1.5f, 1},
    {"blanks, commas and slashes inside a quoted text", "'a,b /c' 3 2", Ok, "a,b /c", 3, 2.0f, 1},
    {"doubled apostrophe", "'it''s' 1 2", Ok, "it's", 1, 2.0f, 1},
    {"doubled quotation mark", "\"a\"\"b\" 1 2", Ok, "a\"b", 1, 2.0f, 1},
    {"text cut to the field width", "'abcdefghij' 1 2", Ok, "abcdefgh", 1, 2.0f, 1},
    {"empty first value", ",5,2.5", Ok, "OLD", 5, 2.5f, 1},
    {"empty value between commas", "x,,2.5", Ok, "x", -7, 2.5f, 1},
    {"empty value between commas with a blank", "x, ,2.5", Ok, "x", -7, 2.5f, 1},
    {"slash ends the read", "x 5 / 9", Ok, "x", 5, -7.5f, 1},
    {"slash ends an undelimited text", "x/5 6", Ok, "x", -7, -7.5f, 1},
    {"slash alone", "/", Ok, "OLD", -7, -7.5f, 1},
    {"read continues on the next lines", "x\n5\n2.5", Ok, "x", 5, 2.5f, 3},
    {"blank lines are skipped", "\n   \nx 5 2.5", Ok, "x", 5, 2.5f, 3},
    {"comma at a line end is one separator", "x,5,\n2.5", Ok, "x", 5, 2.5f, 2},
    {"line end then comma is one separator", "x 5\n,2.5", Ok, "x", 5, 2.5f, 2},
    {"rest of the last line skipped", "x 5 2.5 junk 'open", Ok, "x", 5, 2.5f, 1},
    {"repeat count of a value", "3*7", Ok, "7", 7, 7.0f, 1},
    {"repeat count over fields of two kinds", "'x' 2*4", Ok, "x", 4, 4.0f, 1},
    {"copies of a quoted text reach an integer field", "2*'ab' 4", Err, "ab", -7, -7.5f, 1},
    {"repeat count of empty values", "2* 9.5", Ok, "OLD", -7, 9.5f, 1},
    {"repeat count of empty values before a comma", "1*,4,1", Ok, "OLD", 4, 1.0f, 1},
    {"empty values up to the end", "x 3*", Ok, "x", -7, -7.5f, 1},
    {"huge repeat count", "99999999999999999999999*1", Ok, "1", 1, 1.0f, 1},
    {"signs and bare decimal point", "x +5 -.5e1", Ok, "x", 5, -5.0f, 1},
    {"exponent letter D", "x 5 1.5D2", Ok, "x", 5, 150.0f, 1},
    {"underflow gives zero", "x 5 1e-50", Ok, "x", 5, 0.0f, 1},
    {"unclosed text ends with its line", "'unclosed text 5\n6 2", Ok, "unclosed", 6, 2.0f, 2},
    {"real where an integer is expected", "x 1.5 2", Err, "x", -7, -7.5f, 1},
    {"letters where a real is expected", "x 5 abc", Err, "x", 5, -7.5f, 1},
    {"quoted digits where an integer is expected", "x '5' 1", Err, "x", -7, -7.5f, 1},
    {"real beyond single precision", "x 5 1e39", Err, "x", 5, -7.5f, 1},
    {"integer beyond 64 bits", "x 99999999999999999999 1", Err, "x", -7, -7.5f, 1},
    {"zero repeat count", "0*5 1 2", Err, "OLD", -7, -7.5f, 1},
    {"character glued to a closing delimiter", "'abc'x 1 2", Err, "OLD", -7, -7.5f, 1},
    {"lone exponent", "x 5 1e", Err, "x", 5, -7.5f, 1},
    // Values longer than the converter's buffer on the stack (128 characters):
    // 0.(150 zeros)15 x 10^152 = 15 x 10^-152 x 10^152 = 15; 1 and 140 zeros
    // x 10^-140 = 1; the same digits with a sign and the letter D.
    {"long fraction", "x 5 0." + std::string(150, '0') + "15e152", Ok, "x", 5, 15.0f, 1},
    {"long integer part", "x 5 1" + std::string(140, '0') + "e-140", Ok, "x", 5, 1.0f, 1},
    {"long value with sign and D", "x 5 -1" + std::string(140, '0') + "D-139", Ok, "x", 5, -10.0f,
     1},
    {"long value beyond single precision", "x 5 1" + std::string(140, '0'), Err, "x", 5, -7.5f, 1},
    {"empty source", "", Eof, "OLD", -7, -7.5f, 0},
    {"source ends inside the read", "x 5", Eof, "x", 5, -7.5f, 1},
    {"only blank lines", "\n \n", Eof, "OLD", -7, -7.5f, 2},
};

// Two rows traced: "x 5 / 9" stores x and 5, then the slash ends the read with Ok and the real
// stays -7.5. "2*'ab' 4" stores ab in the text field, then offers the second copy to the integer
// field, which is an error, so 4 is never used.
TEST(ListDirectedReader, ValueSyntaxTable) {
    for (const SyntaxCase& c : kSyntaxCases) {
        // All rows share the checks below, so a failure message needs the rule to tell which row
        // it came from.
        SCOPED_TRACE(c.rule);
        const Outcome o = read_triple(c.text);
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(o.t.a.trimmed(), c.a);
        EXPECT_EQ(o.t.n, c.n);
        // Exact comparison works because the expected reals in the table are all exactly
        // representable as float.
        EXPECT_EQ(o.t.v, c.v);
        EXPECT_EQ(o.lines, c.lines);
    }
}

// The comparison is exact on purpose: a conversion one float step off would no longer compare
// equal to kMissing.
TEST(ListDirectedReader, MissingMarkerIsReadExactly) {
    const Outcome o = read_triple("x 1 -1e35");
    ASSERT_EQ(o.result, ListReadResult::Ok);
    EXPECT_EQ(o.t.v, kMissing);
}

// An empty value still gives Ok, so the result alone cannot tell that the integer kept its old
// value; the flag of that field can.
TEST(ListDirectedReader, AssignedFlagsTellReadFieldsFromLeftOnes) {
    StringLineSource src("x,,3");
    ListDirectedReader in(src);
    Triple t;
    ListField fields[] = {ListField::of(t.a), ListField::of(t.n), ListField::of(t.v)};
    ASSERT_EQ(in.read(fields), ListReadResult::Ok);
    EXPECT_TRUE(fields[0].assigned);
    EXPECT_FALSE(fields[1].assigned);
    EXPECT_TRUE(fields[2].assigned);
}

TEST(ListDirectedReader, EveryReadStartsOnANewLine) {
    // The first read ends in the middle of line 1 (slash) and the second after
    // its first value: the reads after them start on lines 2 and 4.
    StringLineSource src("a / b c\nd e f\ng\nh i j");
    ListDirectedReader in(src);
    FixedText<4> x, y, z;
    ListField one[] = {ListField::of(x), ListField::of(y)};
    ASSERT_EQ(in.read(one), ListReadResult::Ok);
    EXPECT_EQ(x.trimmed(), "a");
    // The slash leaves y alone, and a FixedText without an initial value is blank.
    EXPECT_TRUE(y.blank());
    ListField two[] = {ListField::of(x)};
    ASSERT_EQ(in.read(two), ListReadResult::Ok);
    EXPECT_EQ(x.trimmed(), "d");
    ListField three[] = {ListField::of(x), ListField::of(y), ListField::of(z)};
    ASSERT_EQ(in.read(three), ListReadResult::Ok);  // g, then h i on the next line
    EXPECT_EQ(z.trimmed(), "i");
    EXPECT_EQ(in.read(two), ListReadResult::EndOfFile);
}

// The first read stores x, then fails on zz as an integer. The 1 behind it must not become the
// first value of the next read.
TEST(ListDirectedReader, ReadAfterAnErrorStartsOnTheNextLine) {
    StringLineSource src("x zz 1\ny 2 3");
    ListDirectedReader in(src);
    Triple t;
    ListField fields[] = {ListField::of(t.a), ListField::of(t.n), ListField::of(t.v)};
    EXPECT_EQ(in.read(fields), ListReadResult::Error);
    EXPECT_EQ(in.read(fields), ListReadResult::Ok);
    EXPECT_EQ(t.a.trimmed(), "y");
    EXPECT_EQ(t.n, 2);
}

// The first read uses two of the five copies. Were the other three kept, the second read would
// give 1 and 1 instead of 2 and 3.
TEST(ListDirectedReader, RepeatsDoNotCarryIntoTheNextRead) {
    StringLineSource src("5*1\n2 3 4");
    ListDirectedReader in(src);
    float a = 0, b = 0;
    ListField two[] = {ListField::of(a), ListField::of(b)};
    ASSERT_EQ(in.read(two), ListReadResult::Ok);
    ASSERT_EQ(in.read(two), ListReadResult::Ok);
    EXPECT_EQ(a, 2.0f);
    EXPECT_EQ(b, 3.0f);
}

TEST(ListDirectedReader, NulBytesAreOrdinaryCharacters) {
    std::string text = "a";
    // Appended as a single character, because a string built from a plain literal would end at the
    // NUL.
    text += '\0';
    text += "b 5 1";
    const Outcome o = read_triple(text);
    ASSERT_EQ(o.result, ListReadResult::Ok);
    EXPECT_EQ(std::memcmp(o.t.a.data(), "a\0b", 3), 0);
    // The explicit length 6 keeps the NUL and what follows it. The NUL belongs to the integer's
    // text, so "5" plus NUL is no number.
    EXPECT_EQ(read_triple(std::string("x 5\0 1", 6)).result, ListReadResult::Error);
}

// The limit is wide enough for slow machines, yet work growing with the square of the length would
// take some 10^14 steps and exceed it.
TEST(ListDirectedReader, TenMegabyteValuesAreReadInBoundedTime) {
    const auto start = std::chrono::steady_clock::now();
    const std::string big(10 * 1024 * 1024, '7');
    // A 10 MB text value, integer and real.
    Outcome o = read_triple(big + " 1 2");
    EXPECT_EQ(o.result, ListReadResult::Ok);
    EXPECT_EQ(o.t.a.trimmed(), "77777777");
    // Ten million sevens overflow 64 bits here and single precision in the next check, so both
    // must end as errors.
    EXPECT_EQ(read_triple("x " + big + " 2").result, ListReadResult::Error);
    EXPECT_EQ(read_triple("x 1 " + big).result, ListReadResult::Error);
    o = read_triple("x 1 0." + big);
    EXPECT_EQ(o.result, ListReadResult::Ok);
    EXPECT_FLOAT_EQ(o.t.v, 0.7777778f);
    // A 10 MB quoted text without its closing delimiter.
    o = read_triple("'" + big + "\n1 2");
    EXPECT_EQ(o.result, ListReadResult::Ok);
    // The unclosed text ends with its line, so the integer comes from the second line.
    EXPECT_EQ(o.t.n, 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(120));
}

}  // namespace
}  // namespace hx
