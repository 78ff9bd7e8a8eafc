// Placement, modes and form records of the report-line formatter. Expected
// lines and buffers are written from the rules by hand.
#include "util/line_format.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/engine_state.h"
#include "run/file_units.h"
#include "run/run_env_fixture.h"

namespace hx {
namespace {

using test::RunEnvFixture;

constexpr char SEP = 3;   // after every field of a form record
constexpr char END = 25;  // after the last one

class LineFormat : public RunEnvFixture {
  protected:
    static constexpr int64_t kUnit = 60;

    void open_listing() {
        ASSERT_EQ(OPEN_CLOSE_UNIT(1, kUnit, "LIST", "TMP", 1, 0, "DFSNNWZZ"), 0);
        path_ = unit_file(kUnit)->path;
    }
    // The lines written to the listing unit so far, trailing blanks removed.
    std::vector<std::string> written() const {
        // The listing is a scratch unit: in memory or in the scratch folder.
        std::string bytes;
        read_scratch_file(path_, bytes);
        std::istringstream in(bytes);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) {
            while (!l.empty() && l.back() == ' ') l.pop_back();
            lines.push_back(l);
        }
        return lines;
    }
    static std::string trimmed(std::string s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }

    std::string path_;
};

TEST_F(LineFormat, AlignmentByColumn) {
    std::string buf(80, ' ');
    PUT_LINE_1(0, "5", buf, {Field("W40C05", "ABCDE")});  // centred: starts at 40 - 5/2
    EXPECT_EQ(trimmed(buf), std::string(37, ' ') + "ABCDE");
    PUT_LINE_1(0, "5", buf, {Field("W40R05", "ABCDE")});  // any other letter: ends at 40
    EXPECT_EQ(trimmed(buf), std::string(35, ' ') + "ABCDE");
    PUT_LINE_1(0, "5", buf, {Field("W40L05", "ABCDE")});
    EXPECT_EQ(trimmed(buf), std::string(39, ' ') + "ABCDE");
    // Column 00 follows the end of the line; a right-aligned field never
    // starts before column 1.
    PUT_LINE_3(0, "5", buf, {Field("W10L02", "AB"), Field("I00L", 7), Field("W03R05", "XYZUV")});
    EXPECT_EQ(trimmed(buf), "XYZUV    AB7");
}

// A text of every length a field can take (1 to 80 characters) is placed
// whole, ending at column 98 just before a one-character field at column 99
// that was placed first: every character lands in its column, the columns
// before it stay blank and the neighbour is not overwritten.
TEST_F(LineFormat, TextsOfEveryLengthArePlacedExactly) {
    for (int n = 1; n <= 80; ++n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += static_cast<char>('A' + i % 26);
        std::string buf(120, '#');
        PUT_LINE_2(0, "5", buf, {Field("W99L01", "Z"), Field("W98R80", text)});
        // The end column is 99: columns 1 to 100 come back to the buffer.
        const std::string expected = std::string(98 - n, ' ') + text + "Z " + std::string(20, '#');
        EXPECT_EQ(buf, expected) << "length " << n;
    }
}

// Blanks are appended after the end of the line, n of them for "Bnn".
TEST_F(LineFormat, BlanksFollowTheEndOfTheLine) {
    std::string buf(80, '#');
    PUT_LINE_3(0, "5", buf, {Field("W01L02", "AB"), Field("B03"), Field("W00L02", "CD")});
    EXPECT_EQ(trimmed(buf), "AB   CD");
    PUT_LINE_4(0, "5", buf,
               {Field("W01L02", "AB"), Field("B02"), Field("B01"), Field("W00L02", "CD")});
    EXPECT_EQ(trimmed(buf), "AB   CD");
}

// A form record: every field followed by character 3 (a blank with
// alignment A), the record ended by character 25.
TEST_F(LineFormat, FormRecordSeparatorsAndEndMark) {
    std::string buf(80, '#');
    PUT_LINE_2(99, "5", buf, {Field("W00L10", "AB"), Field("E00L2200", 1.5f)});
    EXPECT_EQ(buf, std::string("AB") + SEP + "1.5" + SEP + END + std::string(72, ' '));
    PUT_LINE_2(99, "5", buf, {Field("W00A10", "AB"), Field("E00L2200", 1.5f)});
    EXPECT_EQ(buf, std::string("AB 1.5") + SEP + END + std::string(72, ' '));
    // A value with its unit name as one form field.
    SET_LINE_UNITS(2);
    PUT_LINE_2(99, "5", buf, {Field("E00A8101", 1.0f), Field("D00L37")});
    EXPECT_EQ(buf, std::string("25.4 N/mm  ") + SEP + END + std::string(67, ' '));
}

TEST_F(LineFormat, EmptyFieldsAreOneBlankInAFormRecordAndNothingElsewhere) {
    std::string buf(80, '#');
    PUT_LINE_1(99, "5", buf, {Field("W00L10", "")});
    EXPECT_EQ(buf, std::string(" ") + SEP + END + std::string(77, ' '));
    PUT_LINE_2(99, "5", buf, {Field("B00"), Field("B01")});
    EXPECT_EQ(buf, std::string(" ") + SEP + " " + SEP + END + std::string(75, ' '));
    PUT_LINE_2(0, "5", buf, {Field("W00L10", ""), Field("I00L", 1)});
    EXPECT_EQ(trimmed(buf), "1");
}

// A page's field buffer: one mode-5 call, then mode-6 calls that append.
TEST_F(LineFormat, Mode6ContinuesTheBufferAcrossCalls) {
    std::string buf(2000, '#');
    PUT_LINE_1(99, "5", buf, {Field("W00L30", std::string(30, 'a'))});
    PUT_LINE_2(99, "6", buf,
               {Field("W00L30", std::string(30, 'b')), Field("W00L30", std::string(30, 'c'))});
    PUT_LINE_1(99, "6", buf, {Field("I00L", 42)});
    const std::string expected = std::string(30, 'a') + SEP + std::string(30, 'b') + SEP +
                                 std::string(30, 'c') + SEP + "42" + SEP + END;
    // The record reaches beyond column 80: the copy covers it up to its end mark.
    EXPECT_EQ(buf.substr(0, expected.size()), expected);
    EXPECT_EQ(buf.substr(expected.size(), 4), "####");
}

// Mode 7 reloads the buffer and places fields from column 1 again.
TEST_F(LineFormat, Mode7StartsAgainFromColumn1) {
    std::string buf(80, ' ');
    PUT_LINE_2(0, "5", buf, {Field("W01L05", "HELLO"), Field("W10L05", "THERE")});
    PUT_LINE_1(0, "7", buf, {Field("W00L02", "AB")});
    EXPECT_EQ(trimmed(buf), "ABLLO    THERE");
}

// A field beyond column 80 stays on the 2000-character line: the copy into a
// buffer covers it up to its end, but never more than the buffer holds.
TEST_F(LineFormat, FieldsBeyondColumn80) {
    std::string wide(100, '#');
    PUT_LINE_1(0, "5", wide, {Field("W78L05", "ABCDE")});
    EXPECT_EQ(wide.substr(77, 5), "ABCDE");
    EXPECT_EQ(wide.substr(82, 1), " ");  // end column + 1 characters copied (83)
    EXPECT_EQ(wide.substr(83), std::string(17, '#'));
    std::string narrow(80, '#');
    PUT_LINE_1(0, "5", narrow, {Field("W78L05", "ABCDE")});
    EXPECT_EQ(narrow.substr(77), "ABC");
    // Written to a unit, the line is its first 80 characters.
    open_listing();
    PUT_LINE_2(kUnit, " ", {Field("W01L03", "xyz"), Field("W78L05", "ABCDE")});
    const std::vector<std::string> lines = written();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "xyz" + std::string(74, ' ') + "ABC");
}

// The line holds 2000 characters; a form record keeps the last for its end
// mark. A field that does not fit whole is not placed and is reported.
TEST_F(LineFormat, AFullFormRecordRefusesTheFieldThatDoesNotFit) {
    std::string buf(2000, '#');
    PUT_LINE_1(99, "5", buf, {Field("S00L80x")});
    for (int i = 0; i < 23; ++i) PUT_LINE_1(99, "6", buf, {Field("S00L80x")});
    // 24 fields of 80 characters with their separators end at column 1944.
    PUT_LINE_1(99, "6", buf, {Field("S00L53y")});  // ends at 1998 with its separator
    PUT_LINE_1(99, "6", buf, {Field("S00L01z")});  // would end at 2000: refused
    EXPECT_EQ(buf[1943], SEP);
    EXPECT_EQ(buf.substr(1944, 53), std::string(53, 'y'));
    EXPECT_EQ(buf[1997], SEP);
    EXPECT_EQ(buf[1998], END);
    EXPECT_EQ(buf[1999], '#');  // the copy ends with the end mark
    ASSERT_EQ(console.size(), 1u);
    EXPECT_EQ(console[0], "ZELKA - Report line full: field S00L01z is not placed");
    // A plain line may fill all 2000 columns, and not one more.
    std::string full(2000, '#');
    PUT_LINE_MODE(0, "5", full);
    for (int i = 0; i < 25; ++i) PUT_LINE_1(0, "6", full, {Field("S00L80c")});
    EXPECT_EQ(full, std::string(2000, 'c'));
    PUT_LINE_1(0, "6", full, {Field("S00L01d")});
    EXPECT_EQ(full, std::string(2000, 'c'));
    EXPECT_EQ(console.size(), 2u);
}

TEST_F(LineFormat, LinesWrittenToAUnit) {
    open_listing();
    PUT_LINE_2(kUnit, " ", {Field("C01L05", "FIRST"), Field("I10R", 12)});
    // Mode 2 starts a kept line, mode 3 continues it, mode 4 writes it.
    PUT_LINE_1(kUnit, "2", {Field("C01L04", "KEPT")});
    PUT_LINE_1(kUnit, "3", {Field("C00L04", "-ON-")});
    PUT_LINE_1(kUnit, "4", {Field("C00L03", "END")});
    // "D" writes the text alone.
    PUT_LINE_1(kUnit, "D", {Field("C03L04", "TEXT")});
    const std::vector<std::string> lines = written();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "FIRST   12");
    EXPECT_EQ(lines[1], "KEPT-ON-END");
    EXPECT_EQ(lines[2], "  TEXT");
}

// A code that is no field kind ends the line and starts one whose line
// control is that character ("0": an empty line first).
TEST_F(LineFormat, ACodeThatIsNoKindBreaksTheLine) {
    open_listing();
    PUT_LINE_3(kUnit, " ", {Field("C01L03", "ONE"), Field("0"), Field("C01L03", "TWO")});
    std::vector<std::string> lines = written();
    std::erase(lines, std::string());  // the empty line before a "0" line
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "ONE");
    EXPECT_EQ(lines[1], "TWO");
    EXPECT_EQ(engine().line_format.mode, '0');
    // In a caller's buffer there is no such break.
    std::string buf(80, ' ');
    PUT_LINE_3(0, "5", buf, {Field("C01L03", "ONE"), Field("0"), Field("C00L03", "TWO")});
    EXPECT_EQ(trimmed(buf), "ONETWO");
}

// A "Z" code ends the list: the fields after it are not placed and the line
// is written once.
TEST_F(LineFormat, AZCodeEndsTheListAndTheLineIsWrittenOnce) {
    open_listing();
    PUT_LINE_3(kUnit, " ", {Field("I01L", 1), Field("Z"), Field("I05L", 2)});
    const std::vector<std::string> lines = written();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "1");
}

// Modes M and Y set their value and nothing else: no field is placed and no
// line is written again.
TEST_F(LineFormat, ModesMAndYOnlySetTheirValue) {
    open_listing();
    PUT_LINE_1(kUnit, " ", {Field("C01L03", "ONE")});
    PUT_LINE_1(2, "M", {Field("C01L03", "TWO")});
    PUT_LINE_1(2, "Y", {Field("C01L03", "TWO")});
    EXPECT_EQ(engine().line_format.unit_system, 2);
    EXPECT_EQ(engine().line_format.fraction_option, 2);
    EXPECT_EQ(written(), std::vector<std::string>{"ONE"});
}

// Each design run starts with US customary units and a blank line.
TEST_F(LineFormat, TheFormatterStateIsRunScoped) {
    SET_LINE_UNITS(3);
    PUT_LINE_1(0, "2", {Field("C01L03", "OLD")});
    reset_run_state(engine());
    EXPECT_EQ(engine().line_format.unit_system, 1);
    EXPECT_EQ(engine().line_format.end_column, 0);
    EXPECT_TRUE(engine().line_format.line.blank());
}

}  // namespace
}  // namespace hx
