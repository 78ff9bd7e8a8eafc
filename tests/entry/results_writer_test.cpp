/*
 * Checks, byte by byte, the lines that the result writers put into the results file. Most tests
 * write through a fresh temporary file from ResultsFileTest and compare what contents() returns
 * with the expected text; the pure text helpers are called directly. Since contents() closes the
 * file before reading it, all writes of a case have to come first: a later one would find no open
 * file and be dropped. The suite names are aliases of one fixture, so they share its setup and
 * only group the tests. The open file and the engine's RC values are global state, which is why
 * fixtures that change them put them back.
 */
#include "entry/results_writer.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/access.h"
#include "entry/results_file_fixture.h"

namespace hx {
namespace {

using ScalarWriters = ResultsFileTest;

// A scalar result is written when it is not equal to 0: -0.0 compares equal
// to 0, a NaN does not (and is written as 0, see NotFinite below).
TEST_F(ScalarWriters, RealIsWrittenOnlyWhenNotEqualToZero) {
    write_result_real("A", 0.0f);
    write_result_real("B", -0.0f);
    write_result_real("C", std::numeric_limits<float>::quiet_NaN());
    write_result_real("D", 1.5f);
    // The _always form skips the test for 0, so E appears with the same value that keeps A out of
    // the file.
    write_result_real_always("E", 0.0f);
    const std::string out = contents();
    EXPECT_EQ(out.find("A,"), std::string::npos);
    EXPECT_EQ(out.find("B,"), std::string::npos);
    EXPECT_NE(out.find("C,0.000000,0\n"), std::string::npos) << out;
    EXPECT_NE(out.find("D,1.500000,0\n"), std::string::npos) << out;
    EXPECT_NE(out.find("E,0.000000,0\n"), std::string::npos) << out;
}

// "%lf" gives six decimals and no exponent, through double precision.
TEST_F(ScalarWriters, RealLinesHaveSixDecimals) {
    write_result_real("Big", 1.0e10f);
    // The test for 0 looks at the value and not at the printed text: 1.0e-7 is not 0, so its line
    // is written although six decimals show it as 0.000000.
    write_result_real("Tiny", 1.0e-7f);
    write_result_real("Neg", -2.25f);
    EXPECT_EQ(contents(), "Big,10000000000.000000,0\nTiny,0.000000,0\nNeg,-2.250000,0\n");
}

// The plain integer writer drops a 0 as the real one does, so "Zero" leaves no line while "Z",
// written by the _always form, does.
TEST_F(ScalarWriters, IntegersArePrintedAsSigned32Bit) {
    write_result_int("Zero", 0);
    write_result_int("N", -42);
    write_result_int_always("Z", 0);
    write_result_int("Max", std::numeric_limits<int32_t>::max());
    EXPECT_EQ(contents(), "N,-42,0\nZ,0,0\nMax,2147483647,0\n");
}

TEST_F(ScalarWriters, NamesAreCopiedWithTheirLengthAndCutAt255) {
    const std::string long_name(300, 'n');
    write_result_int_always(long_name, 1);
    // The length is given explicitly, so both blanks belong to the name and have to come out
    // before the comma.
    write_result_int_always(std::string_view("AB  ", 4), 2);  // trailing blanks kept
    EXPECT_EQ(contents(), std::string(255, 'n') + ",1,0\nAB  ,2,0\n");
}

TEST_F(ScalarWriters, NothingIsWrittenWithoutAnOpenFile) {
    // The fixture has already opened a file, so it is closed here to reach the state under test.
    // contents() and TearDown then close again, which means that close_results_file must accept
    // being called with nothing open.
    close_results_file();
    write_result_real("A", 1.0f);
    write_result_text("T", "x");
    const float v[] = {1.0f};
    write_result_real_array("R", v, 1);
    write_result_message(1, 1, 0, 0, 0, 0, 0);
    EXPECT_EQ(contents(), "");
}

using TextWriter = ResultsFileTest;

TEST_F(TextWriter, TextLinesFollowTheBlankAndQuoteRules) {
    // The first character alone decides: the letters after the blank do not save the text, and no
    // line with an empty value is written in its place.
    write_result_text("Lead", " ABC");            // first character blank: nothing
    write_result_text("Empty", "");               // nothing
    write_result_text("Pad", "AB  ");             // trailing blanks stay in the quotes
    write_result_text("Inch", "NPS 6\" SCH 40");  // an inch mark becomes "in"
    write_result_text("Two", "\"\"");             // every quote grows the text
    EXPECT_EQ(contents(), "Pad,\"AB  \",0\nInch,\"NPS 6in SCH 40\",0\nTwo,\"inin\",0\n");
}

// The limit here is 127 for the name as well as for the text, against 255 for the name of an
// integer result. The enclosing quotes are not counted in the 127 characters.
TEST_F(TextWriter, TextAndNameAreCutAt127) {
    const std::string text(200, 't');
    const std::string name(200, 'n');
    write_result_text(name, text);
    EXPECT_EQ(contents(), std::string(127, 'n') + ",\"" + std::string(127, 't') + "\",0\n");
}

// Code page 437 letters reach the file as Windows-1252 letters; characters
// without an equal there become '?'.
TEST_F(TextWriter, OemLettersAreConvertedToAnsi) {
    // 0x81 u-umlaut -> 0xFC, 0x84 a-umlaut -> 0xE4, 0xE1 sharp s -> 0xDF,
    // 0xF8 degree -> 0xB0, 0xC4 box line -> '?', plain ASCII unchanged.
    write_result_text("T", "\x81\x84\xE1\xF8\xC4 ok");
    // The hex escapes end at the first character that is not a hex digit, here the '?' in the
    // expected text and the blank in the input. A letter from a to f placed directly after an
    // escape would be read as part of it.
    EXPECT_EQ(contents(), "T,\"\xFC\xE4\xDF\xB0? ok\",0\n");
}

TEST(OemToAnsi, AsciiIsUnchangedAndTheUpperHalfFollowsTheTable) {
    for (int c = 0; c < 0x80; ++c)
        EXPECT_EQ(oem_to_ansi(static_cast<char>(c)), static_cast<char>(c));
    struct Case {
        unsigned char oem, ansi;
    };
    // Code page 437 and Windows-1252 code charts.
    const Case cases[] = {{0x80, 0xC7}, {0x9B, 0xA2}, {0x9C, 0xA3}, {0x9E, '?'},  {0x9F, 0x83},
                          {0xA5, 0xD1}, {0xAB, 0xBD}, {0xB3, '?'},  {0xE6, 0xB5}, {0xF1, 0xB1},
                          {0xF6, 0xF7}, {0xFA, 0xB7}, {0xFD, 0xB2}, {0xFF, 0xA0}};
    // The comparison goes through unsigned char because plain char may be signed: 0xC7 would then
    // be negative and never equal the table's value.
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<unsigned char>(oem_to_ansi(static_cast<char>(c.oem))), c.ansi)
            << std::hex << int(c.oem);
}

using ArrayWriters = ResultsFileTest;

// The header carries the position of the last non-zero element, not the count passed in: 5.0 is
// element 2 of 4, so the header ends in 2 and elements 3 and 4 are left out. A zero inside that
// range keeps its line, but as " , " without a number, so that positions still match.
TEST_F(ArrayWriters, RealArrayIsWrittenUpToItsLastNonZeroElement) {
    const float a[] = {0.0f, 5.0f, 0.0f, 0.0f};
    const float zeros[] = {0.0f, 0.0f};
    write_result_real_array("A", a, 4);
    write_result_real_array("Z", zeros, 2);  // all zero: nothing at all
    // Element 1 is 0 and the 5.0 behind it lies outside the count, so the array is taken as all
    // zero and no header appears.
    write_result_real_array("C", a, 1);      // only the first count elements count
    EXPECT_EQ(contents(), "A,0,2\n , \n5.000000, \n");
}

// The NaN is the last element and still sets the range to 2; were it taken as 0, the header would
// say 1. The count of 10 exceeds the two elements present and must not lead to reads past them.
// The third field of the error line is 0 because RC(rc::ICOMP) is 0 here.
TEST_F(ArrayWriters, NaNCountsAsNonZeroAndCountIsCutToTheElements) {
    const float a[] = {1.0f, std::numeric_limits<float>::quiet_NaN()};
    write_result_real_array("A", a, 10);
    EXPECT_EQ(contents(),
              "A,0,2\n1.000000, \n0.000000, \n"
              "Message,Error; 990; 0;0.000000; 0;0.000000; 0,0\nNotFinite,\"A(2)\",0\n");
}

// No NaN or infinity ever reaches the results file: each such value is
// written as 0, and after its lines (never inside an array block) come an
// Error message 990 and a line naming the result, element i as "name(i)".
class NotFinite : public ResultsFileTest {
  protected:
    // The component number is set to 1 so that the third field of the error line shows it; a 0
    // there could not be told from a fixed value.
    void SetUp() override {
        ResultsFileTest::SetUp();
        RC(rc::ICOMP) = 1;  // the shell
    }
    // RC outlives the test, and others expect component 0 in the same error line, so the value is
    // put back here.
    void TearDown() override {
        RC(rc::ICOMP) = 0;
        ResultsFileTest::TearDown();
    }
};

TEST_F(NotFinite, IsWrittenAsZeroWithAnErrorNamingTheResult) {
    const std::string error = "Message,Error; 990; 1;0.000000; 0;0.000000; 0,0\n";
    struct Case {
        const char* label;
        void (*write)();
        std::string expected;
    };
    // Lambdas without captures are needed to convert to the plain function pointer in Case. They
    // can reach these values only because the array is static.
    static float values[3];
    // Element 1 is finite, and 2 and 3 are not. A count of 3 therefore gives two pairs of error
    // lines in element order, and a count of 2 only the pair for element 2.
    values[0] = 2.0f;
    values[1] = -std::numeric_limits<float>::infinity();
    values[2] = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"scalar",
         [] { write_result_real("ArCovCylCalcThk", std::numeric_limits<float>::infinity()); },
         "ArCovCylCalcThk,0.000000,0\n" + error + "NotFinite,\"ArCovCylCalcThk\",0\n"},
        {"scalar always",
         [] { write_result_real_always("P", -std::numeric_limits<float>::infinity()); },
         "P,0.000000,0\n" + error + "NotFinite,\"P\",0\n"},
        {"array", [] { write_result_real_array("AreaTubes", values, 3); },
         "AreaTubes,0,3\n2.000000, \n0.000000, \n0.000000, \n" + error +
             "NotFinite,\"AreaTubes(2)\",0\n" + error + "NotFinite,\"AreaTubes(3)\",0\n"},
        {"list", [] { write_result_real_list("L", values, 2); },
         "L,0,2\n2.000000, \n0.000000, \n" + error + "NotFinite,\"L(2)\",0\n"},
        {"flags", [] { write_result_real_flags("F", values, "ab", 2); },
         "F,0,2\n2.000000,a\n0.000000,b\n" + error + "NotFinite,\"F(2)\",0\n"},
        {"flag list", [] { write_result_flag_list("G", values, "ab", 2); },
         "G,0,2\n2.000000,a\n0.000000,b\n" + error + "NotFinite,\"G(2)\",0\n"},
        {"message value",
         [] { write_result_message(22, 1, std::numeric_limits<float>::infinity(), 0, 1.0f, 0, 1); },
         "Message,Warning;  22; 1;0.000000; 0;1.000000; 0,0\n" + error +
             "NotFinite,\"Message 22 value 1\",0\n"},
    };
    for (const Case& c : cases) {
        // contents() has closed the file of the case before, so each case starts on a new one. The
        // TearDown and SetUp of NotFinite run here, so the component number is 1 again for the
        // next write.
        TearDown();
        SetUp();
        c.write();
        EXPECT_EQ(contents(), c.expected) << c.label;
    }
}

// The element lines of every array writer are printf's "%f" and "%d" of
// each value, whatever its size, sign or scale, also when the block runs
// past the writer's buffer (some 4 KB: 300 lines of the longest values).
TEST_F(ArrayWriters, ElementsAreTheLinesOfPrintf) {
    // The values sit where a hand-written conversion could differ from printf: near half of the
    // sixth decimal, negative values that round to "-0.000000", subnormals, thirds, and numbers
    // with up to 39 integer digits. None of them is 0, so the array writer prints each one and its
    // block equals that of the list writer.
    std::vector<float> reals = {1.0f,
                                -1.0f,
                                0.5f,
                                -0.0000005f,
                                0.0000005f,
                                1.0f / 3,
                                -2.0f / 3,
                                123456.789f,
                                1.0e-30f,
                                -1.0e-38f,
                                1.0e-45f,
                                16777217.0f,
                                9.0e15f,
                                -3.0e20f,
                                1.0e30f,
                                std::numeric_limits<float>::max(),
                                std::numeric_limits<float>::lowest()};
    // 3.0e38 prints as 39 digits, a point and six decimals; with the tail and line end that is 49
    // characters, or 50 with a minus sign. The 300 lines make 14,850 bytes, several times the
    // buffer.
    for (int i = 0; i < 300; ++i) reals.push_back(i % 2 ? -3.0e38f : 3.0e38f);
    std::vector<int32_t> ints = {
        0, 1, -1, 123456, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()};
    const auto n = static_cast<int32_t>(reals.size());
    const std::string flags(reals.size(), 'f');
    write_result_real_array("A", reals, n);
    write_result_real_list("L", reals, n);
    write_result_real_flags("F", reals, flags, n);
    write_result_int_list("I", ints, static_cast<int32_t>(ints.size()));

    std::string expected;
    // The longest line, the lowest float with its tail, takes 50 characters and so fits without
    // being cut.
    char line[80];
    const auto header = [&](const char* name, std::size_t count) {
        std::snprintf(line, sizeof line, "%s,0,%d\n", name, static_cast<int>(count));
        expected += line;
    };
    // One pass per real writer, in the order of the calls above: A, L, F. The tail ",f" marks the
    // flag writer; of the other two passes, the first is known by the text still being empty.
    for (const char* tail : {", ", ", ", ",f"}) {
        header(tail == std::string(",f") ? "F" : (expected.empty() ? "A" : "L"), reals.size());
        for (const float v : reals) {
            std::snprintf(line, sizeof line, "%f%s\n", static_cast<double>(v), tail);
            expected += line;
        }
    }
    header("I", ints.size());
    for (const int32_t v : ints) {
        std::snprintf(line, sizeof line, "%d, \n", v);
        expected += line;
    }
    EXPECT_EQ(contents(), expected);
}

// The range ends at the last non-zero element, as for a plain real array, so the flag x of element
// 4 is lost. The zero inside the range prints as " , " and its flag '-' is dropped too.
TEST_F(ArrayWriters, RealFlagsCarryOneFlagCharacterPerElement) {
    const float a[] = {2.0f, 0.0f, 3.0f, 0.0f};
    write_result_real_flags("F", a, "*-!x", 4);
    EXPECT_EQ(contents(), "F,0,3\n2.000000,*\n , \n3.000000,!\n");
}

// Whether an element is zero is decided on all 64 bits, while only the low 32 are printed. Hence
// 2^32 gives "0, " and a true zero gives " , ".
TEST_F(ArrayWriters, IntArrayPrintsTheLow32Bits) {
    const int64_t a[] = {0, 7, int64_t{1} << 32, -1, 0};
    write_result_int_array("I", a, 5);
    // 2^32 is non-zero but its low 32 bits are 0.
    EXPECT_EQ(contents(), "I,0,4\n , \n7, \n0, \n-1, \n");
}

// Lists differ from arrays in taking the count as given: trailing zeros stay, and a zero is
// printed as a number instead of a blank.
TEST_F(ArrayWriters, ListsWriteTheirCountZerosIncluded) {
    const float r[] = {0.0f, 1.0f, 0.0f};
    const int32_t i[] = {0, -3};
    write_result_real_list("R", r, 3);
    write_result_flag_list("F", r, "abc", 2);
    write_result_int_list("I", i, 2);
    write_result_real_list("Empty", r, 0);  // count 0: nothing
    write_result_int_list("Neg", i, -2);    // negative: the header alone
    EXPECT_EQ(contents(),
              "R,0,3\n0.000000, \n1.000000, \n0.000000, \n"
              "F,0,2\n0.000000,a\n1.000000,b\n"
              "I,0,2\n0, \n-3, \n"
              "Neg,0,-2\n");
}

// The elements lie end to end in one block, here 3 of width 4. As with numbers, the range ends at
// the last element that is not blank: T keeps its blank second element in quotes, while U loses
// its trailing one and has the header count 1.
TEST_F(ArrayWriters, TextArrayKeepsBlankElementsInsideItsRange) {
    write_result_text_array("T",
                            "AB  "
                            "    "
                            "CD  ",
                            4, 3);
    write_result_text_array("U",
                            "AB  "
                            "    ",
                            4, 2);
    write_result_text_array("V",
                            "    "
                            "    ",
                            4, 2);  // all blank: nothing
    EXPECT_EQ(contents(),
              "T,0,3\n\"AB  \", \n\"    \", \n\"CD  \", \n"
              "U,0,1\n\"AB  \", \n");
}

TEST_F(ArrayWriters, TextArrayElementsAreTreatedAsTexts) {
    std::string block = "6\"  ";
    // The length is passed because the constructor would otherwise stop at the NUL, and the
    // elements behind it would shift out of their places.
    block += std::string("\0BC ", 4);  // a NUL first character is empty
    block += "\x81  ";
    // Fills the third element up to its width of 4, which is why three blanks follow the converted
    // letter in the expected line.
    block += " ";
    write_result_text_array("T", block, 4, 3);
    EXPECT_EQ(contents(), "T,0,3\n\"6in  \", \n\"\", \n\"\xFC   \", \n");
}

TEST_F(ArrayWriters, TextArrayElementsAreCutAt255) {
    const std::string block = std::string(300, 'x');
    write_result_text_array("T", block, 300, 1);
    EXPECT_EQ(contents(), "T,0,1\n\"" + std::string(255, 'x') + "\", \n");
}

using MessageWriter = ResultsFileTest;

// The kind, given second, picks the word: 1 Warning, 2 Limit, 3 Error, 4 Suggestion, 5 Note. The
// last argument is printed second, right after the number. The widths of 4 and 2 are minimums, so
// 12345 and 123 appear whole.
TEST_F(MessageWriter, KindsOneToFiveChooseTheWordOthersWriteNothing) {
    write_result_message(643, 5, 516.0f, 0, 285.0f, 0, 5);
    write_result_message(1, 0, 0, 0, 0, 0, 0);
    write_result_message(1, 6, 0, 0, 0, 0, 0);
    write_result_message(12, 1, 1.5f, 3, -2.0f, 4, 123);
    write_result_message(12345, 2, 0, 0, 0, 0, 7);
    write_result_message(1, 3, 0, 0, 0, 0, 0);
    write_result_message(1, 4, 0, 0, 0, 0, 0);
    EXPECT_EQ(contents(),
              "Message,Note; 643; 5;516.000000; 0;285.000000; 0,0\n"
              "Message,Warning;  12;123;1.500000; 3;-2.000000; 4,0\n"
              "Message,Limit;12345; 7;0.000000; 0;0.000000; 0,0\n"
              "Message,Error;   1; 0;0.000000; 0;0.000000; 0,0\n"
              "Message,Suggestion;   1; 0;0.000000; 0;0.000000; 0,0\n");
}

TEST(FormatResultMessage, GivesTheLineOfTheFileOrNothing) {
    EXPECT_EQ(format_result_message(643, 5, 516.0f, 0, 285.0f, 0, 5),
              "Message,Note; 643; 5;516.000000; 0;285.000000; 0,0\n");
    EXPECT_EQ(format_result_message(643, 0, 516.0f, 0, 285.0f, 0, 5), "");
    // A value with every integer digit printed still gives the whole line.
    const std::string big = format_result_message(1, 1, 3.0e38f, 0, -3.0e38f, 0, 1);
    EXPECT_EQ(big.rfind("Message,Warning;   1; 1;3", 0), 0u) << big;
    EXPECT_TRUE(big.ends_with(".000000; 0,0\n")) << big;
    EXPECT_GT(big.size(), 80u);
}

TEST(ReplaceQuotes, EveryQuoteBecomesIn) {
    std::string t = "a\"b\"\"c";
    replace_quotes(t);
    EXPECT_EQ(t, "ainbininc");
    std::string none = "plain";
    replace_quotes(none);
    EXPECT_EQ(none, "plain");
}

TEST(CopyBeforeBlanks, CutsAtTheFirstPairOfBlanksElseTakesCount) {
    // The single blank after SA-516 stays; the pair after 70 ends the copy, so the N behind it is
    // lost although the count covers it.
    EXPECT_EQ(copy_before_blanks("SA-516 70  N       ", 19), "SA-516 70");
    EXPECT_EQ(copy_before_blanks("A B C", 3), "A B");  // single blanks do not cut
    EXPECT_EQ(copy_before_blanks("ABC", 10), "ABC");   // count cut to the source
    EXPECT_EQ(copy_before_blanks("ABC", -1), "");
    EXPECT_EQ(copy_before_blanks("  ABC", 5), "");  // the pair at the start
}

using RawWriter = ResultsFileTest;

// Neither the quote nor the letter 0x81 is converted, whereas the text writer would turn them into
// "in" and 0xFC. No name, quotes or ",0" are added, so the caller supplies the line end.
TEST_F(RawWriter, WritesTheTextUnchanged) {
    write_result_raw("a\"b\x81\n");
    EXPECT_EQ(contents(), "a\"b\x81\n");
}

}  // namespace
}  // namespace hx
