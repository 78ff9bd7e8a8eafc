#include "util/free_format.h"

#include <string>

#include "data/engine_state.h"
#include "run/file_units.h"
#include "run/run_env_fixture.h"

namespace hx {
namespace {

using test::RunEnvFixture;

struct Got {
    int64_t kind = 0;
    FreeItem value;
    std::string text;
};

class FreeFormat : public RunEnvFixture {
  protected:
    // Open a job-folder file with the given lines on a unit.
    void open_lines(int64_t unit, const std::string& name, const std::string& text) {
        write_file(job + name + ".KMI", text);
        ASSERT_EQ(OPEN_CLOSE_UNIT(1, unit, name, "KMI", 1, 80, "DFSEORZZ"), 0);
    }
    // One request; the text area starts as 80 (or `size`) hash marks.
    static Got read(int64_t unit, int64_t mode, int64_t kind_in = 0, std::size_t size = 80) {
        Got g;
        g.kind = kind_in;
        g.value.real = -1.0f;
        g.value.integer = -1;
        g.text.assign(size, '#');
        READ_FREE_ITEM(unit, mode, g.kind, g.value, g.text);
        return g;
    }
    // Give a unit-0 source its line (action 5).
    static void give_line(const std::string& line) {
        std::string text = line;
        text.resize(80, ' ');
        int64_t kind = 0;
        FreeItem v;
        READ_FREE_ITEM(0, 5, kind, v, text);
        ASSERT_EQ(kind, 5);
    }
    static std::string word(const Got& g, std::size_t n) { return g.text.substr(0, n); }
};

TEST_F(FreeFormat, WordAndNumbersOfAGivenLine) {
    give_line("TEMP=650,700");
    Got g = read(0, 0);
    EXPECT_EQ(g.kind, 3);
    EXPECT_EQ(word(g, 6), "TEMP##");
    g = read(0, 1);
    EXPECT_EQ(g.kind, 1);
    EXPECT_EQ(g.value.real, 650.0f);
    g = read(0, 1);
    EXPECT_EQ(g.kind, 1);
    EXPECT_EQ(g.value.real, 700.0f);
    EXPECT_EQ(read(0, 1).kind, 0);  // no further line
}

TEST_F(FreeFormat, RepeatsAndMarkers) {
    open_lines(60, "REP", "3*1.5, 4\n*\n?,5\n2#AB\n");
    for (int i = 0; i < 3; ++i) {
        const Got g = read(60, 1);
        EXPECT_EQ(g.kind, 1);
        EXPECT_EQ(g.value.real, 1.5f) << i;
    }
    EXPECT_EQ(read(60, 1).value.real, 4.0f);
    EXPECT_EQ(read(60, 1).value.real, kFreeMarkerValue);  // "*" alone
    Got g = read(60, 1);
    EXPECT_EQ(g.kind, 1);
    EXPECT_EQ(g.value.real, -10000.0f);  // "?" before a comma
    EXPECT_EQ(read(60, 1).value.real, 5.0f);
    // A repeated word hands out its first four characters.
    g = read(60, 0);
    EXPECT_EQ(g.kind, 3);
    EXPECT_EQ(word(g, 2), "AB");
    g = read(60, 0);
    EXPECT_EQ(g.kind, 3);
    EXPECT_EQ(word(g, 4), "AB  ");
    EXPECT_TRUE(console.empty());
}

TEST_F(FreeFormat, ReReadAndCancelledRepeat) {
    open_lines(60, "RR", "7, 8\n2*9, 10\n");
    EXPECT_EQ(read(60, 1).value.real, 7.0f);
    EXPECT_EQ(read(60, 101).value.real, 7.0f);  // the same item again
    EXPECT_EQ(read(60, 1).value.real, 8.0f);
    EXPECT_EQ(read(60, 1).value.real, 9.0f);  // one copy still pending
    EXPECT_EQ(read(60, 103).kind, 3);         // cancels it and re-reads "9" as a word
    EXPECT_EQ(read(60, 1).value.real, 10.0f);
}

TEST_F(FreeFormat, SeparatorsAndErrors) {
    open_lines(60, "ERR", "1.5 2.5\n1.5 , 2.5\n,,5\n,5\n12.3.4\n1.5*2\n*x\n");
    Got g = read(60, 1);
    EXPECT_EQ(g.kind, kFreeBadCharacter);
    // The line, the column of the error and the request to enter again.
    ASSERT_EQ(console.size(), 3u);
    EXPECT_EQ(console[0], " 1.5 2.5");
    EXPECT_EQ(console[1], "     *");
    EXPECT_EQ(console[2], " Invalid entry - reenter.");
    // The rest of the faulty line is dropped.
    EXPECT_EQ(read(60, 1).value.real, 1.5f);
    EXPECT_EQ(read(60, 1).value.real, 2.5f);
    EXPECT_EQ(read(60, 1).kind, kFreeEmptyItem);  // ",,5"
    EXPECT_EQ(read(60, 1).value.real, 5.0f);      // ",5": a comma in column 1 is skipped
    EXPECT_EQ(read(60, 1).kind, kFreeSecondPoint);
    EXPECT_EQ(read(60, 1).kind, kFreeBadRepeat);  // a repeat count with a point
    EXPECT_EQ(read(60, 1).kind, kFreeBadRepeat);  // a marker followed by a letter
}

TEST_F(FreeFormat, ANegativeModeReportsSilently) {
    open_lines(60, "SIL", "1.5 2.5\n3\n");
    const Got g = read(60, -1, 77);
    EXPECT_EQ(g.kind, 77);  // left as it was
    EXPECT_TRUE(console.empty());
    EXPECT_EQ(read(60, -1).value.real, 3.0f);  // the rest of the line was dropped
}

TEST_F(FreeFormat, IntegersAndAmounts) {
    give_line("-7.9, .5, 12.345, -12.345, 12345678901, 1.12345678901");
    Got g = read(0, 2);
    EXPECT_EQ(g.kind, 2);
    EXPECT_EQ(g.value.integer, -7);
    g = read(0, 2);
    EXPECT_EQ(g.kind, 1);  // no digit before the point
    EXPECT_EQ(g.value.real, 0.5f);
    g = read(0, 7);
    EXPECT_EQ(g.kind, 7);
    EXPECT_EQ(g.value.integer, 1235);
    g = read(0, 7);
    EXPECT_EQ(g.value.integer, -1235);
    g = read(0, 1);
    EXPECT_EQ(g.value.real, 0.0f);  // eleven integer digits count as 0
    g = read(0, 1);
    EXPECT_EQ(g.value.real, 1.0f);  // eleven fraction digits count as 0
}

TEST_F(FreeFormat, WordsByAction) {
    give_line("SHELLS, SHELLS, A B C = 1");
    Got g = read(0, 0);
    EXPECT_EQ(g.kind, 3);
    EXPECT_EQ(word(g, 8), "SHEL####");  // four characters in action 0
    g = read(0, 3);
    EXPECT_EQ(word(g, 8), "SHELLS  ");  // the whole word, the text blanked behind it
    g = read(0, 3);
    EXPECT_EQ(word(g, 6), "A B C ");  // blanks inside a word belong to it
    // Mode 8: commas and equals signs are ordinary characters.
    give_line("FILE=A,B");
    g = read(0, 8);
    EXPECT_EQ(g.kind, 3);
    EXPECT_EQ(word(g, 9), "FILE=A,B ");
    // A word where a number is asked for.
    give_line("ABC");
    EXPECT_EQ(read(0, 1).kind, kFreeBadCharacter);
    // A word longer than the text area is cut at its end.
    give_line("ABCDEFGHIJ");
    g = read(0, 3, 0, 6);
    EXPECT_EQ(g.text, "ABCDEF");
}

TEST_F(FreeFormat, CountingTheItemsLeft) {
    give_line("A=1,2");
    Got g = read(0, 97, 55);
    EXPECT_EQ(g.value.integer, 3);
    EXPECT_EQ(g.kind, 55);  // unchanged
    give_line("1,2,");
    EXPECT_EQ(read(0, 97).value.integer, 2);
    EXPECT_EQ(read(0, 1).value.real, 1.0f);  // nothing was consumed
    EXPECT_EQ(read(0, 97).value.integer, 1);
}

TEST_F(FreeFormat, WholeLines) {
    open_lines(60, "WL", "abc def\nXYZ\n\nlast, 7\n");
    Got g = read(60, 5);
    EXPECT_EQ(g.kind, 5);
    EXPECT_EQ(g.text, "abc def" + std::string(73, ' '));
    EXPECT_EQ(read(60, 3).text.substr(0, 8), "abc def ");  // also the current line
    g = read(60, 6, 0, 16);
    EXPECT_EQ(g.kind, 6);
    EXPECT_EQ(g.text, "X   Y   Z       ");
    g = read(60, 9, 2);  // the empty line, cut to 2 characters
    EXPECT_EQ(g.kind, 2);
    EXPECT_EQ(g.text.substr(0, 3), "  #");
    g = read(60, 9, 3);
    EXPECT_EQ(g.text.substr(0, 4), "las#");
    EXPECT_EQ(read(60, 1).kind, 0);  // end of the file
}

TEST_F(FreeFormat, AnEmptyLineEndsAnItemSearch) {
    open_lines(60, "EMPTY", "1\n\n2\n");
    EXPECT_EQ(read(60, 1).value.real, 1.0f);
    EXPECT_EQ(read(60, 1).kind, 0);
    EXPECT_EQ(read(60, 1).value.real, 2.0f);
}

TEST_F(FreeFormat, ItemsContinueOnTheNextLine) {
    open_lines(60, "CONT", "1,\n   \n");
    write_file(job + "CONT2.KMI", "5,\n6\n");
    EXPECT_EQ(read(60, 1).value.real, 1.0f);
    EXPECT_EQ(read(60, 1).kind, 0);  // a line of blanks is an empty line
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 61, "CONT2", "KMI", 1, 80, "DFSEORZZ"), 0);
    EXPECT_EQ(read(61, 1).value.real, 5.0f);
    EXPECT_EQ(read(61, 1).value.real, 6.0f);  // found on the next line
}

TEST_F(FreeFormat, SourcesKeepTheirOwnLines) {
    open_lines(60, "U60", "1, 2, 3\n");
    open_lines(55, "U55", "10, 20, 30\n");
    EXPECT_EQ(read(60, 1).value.real, 1.0f);
    EXPECT_EQ(read(55, 1).value.real, 10.0f);
    EXPECT_EQ(read(60, 1).value.real, 2.0f);
    EXPECT_EQ(read(55, 1).value.real, 20.0f);
    give_line("100");
    EXPECT_EQ(read(60, 1).value.real, 3.0f);
    EXPECT_EQ(read(0, 1).value.real, 100.0f);
    EXPECT_EQ(read(55, 1).value.real, 30.0f);
}

// Five sources at most: a sixth unit takes the last slot, afresh.
TEST_F(FreeFormat, ASixthSourceTakesTheLastSlot) {
    for (int u : {61, 62, 63, 64}) open_lines(u, "S" + std::to_string(u), "1, 2\n");
    for (int u : {61, 62, 63}) EXPECT_EQ(read(u, 1).value.real, 1.0f) << u;
    // Slots: 5, 0, 61, 62, 63; unit 64 takes slot 5 from unit 63.
    EXPECT_EQ(read(64, 1).value.real, 1.0f);
    EXPECT_EQ(read(64, 1).value.real, 2.0f);
    // Unit 63 comes back to a fresh slot: its line is gone and its file has
    // no further line.
    EXPECT_EQ(read(63, 1).kind, 0);
    EXPECT_EQ(read(61, 1).value.real, 2.0f);  // the other sources keep theirs
}

TEST_F(FreeFormat, CallerErrorAtTheCurrentItem) {
    give_line("45, 46");
    EXPECT_EQ(read(0, 1).value.real, 45.0f);
    const Got g = read(0, 98, 12);
    EXPECT_EQ(g.kind, -12);
    ASSERT_EQ(console.size(), 3u);
    EXPECT_EQ(console[0], " 45, 46");
    EXPECT_EQ(console[1], "  *");
    EXPECT_EQ(read(0, 1).kind, 0);  // the rest of the line is dropped
}

TEST_F(FreeFormat, ContinuationLines) {
    open_lines(60, "C4", "line one\nline two\n  , ends\nafter\n");
    std::string text(400, '#');
    int64_t kind = 0;
    FreeItem v;
    READ_FREE_ITEM(60, 4, kind, v, text);
    EXPECT_EQ(kind, 4);
    EXPECT_EQ(text.substr(0, 8), "line one");
    EXPECT_EQ(text.substr(80, 8), "line two");
    EXPECT_EQ(text.substr(160, 4), "####");
    // Without a closing line: error -2, silently.
    open_lines(61, "C4B", "only\n");
    kind = 9;
    READ_FREE_ITEM(61, 4, kind, v, text);
    EXPECT_EQ(kind, 4);
    EXPECT_TRUE(console.empty());
}

TEST_F(FreeFormat, UnknownActionsGiveNoItem) {
    give_line("1");
    EXPECT_EQ(read(0, 50, 3).kind, 0);
    EXPECT_EQ(read(0, 1).value.real, 1.0f);
}

TEST_F(FreeFormat, SourcesAreRunScoped) {
    give_line("1, 2");
    EXPECT_EQ(read(0, 1).value.real, 1.0f);
    reset_run_state(engine());
    EXPECT_EQ(read(0, 1).kind, 0);  // a new run: no line left over
}

TEST(NumberDecoding, DecodeNumber) {
    struct Case {
        const char* text;
        int64_t integer;
        float value;
        int64_t error;
    } cases[] = {
        {"12.5", 12, 12.5f, 0},      {"-3.25", -3, -3.25f, 0}, {"+7", 7, 7.0f, 0},
        {" 1 2 . 5 ", 12, 12.5f, 0}, {"", 0, 0.0f, 1},         {"1a", 0, 0.0f, 1},
        {"12345678901", 0, 0.0f, 1}, {".5", 0, 0.5f, 0},       {"1.x", 0, 0.0f, 1},
    };
    for (const Case& c : cases) {
        std::string text = std::string(c.text) + "    ";
        int64_t integer = -9, error = -9;
        float value = -9.0f;
        DECODE_NUMBER(text, 1, static_cast<int64_t>(std::string(c.text).size()), integer, value,
                      error);
        EXPECT_EQ(integer, c.integer) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(NumberDecoding, SqueezeBlanksAndDigits) {
    std::string t = "a b  c d#";
    SQUEEZE_BLANKS(t, 1, 7);
    EXPECT_EQ(t, "abc    d#");  // the range ends at its last non-blank, column 6
    int32_t v = -1;
    DIGITS_TO_INT("0042x", v);
    EXPECT_EQ(v, 42);
    DIGITS_TO_INT("123456", v);
    EXPECT_EQ(v, 1234);  // at most four digits
    DIGITS_TO_INT(" 12", v);
    EXPECT_EQ(v, 0);
}

TEST_F(FreeFormat, NextTokenSplitsAFormAnswer) {
    const std::string answer = std::string("AB") + '\3' + "C" + '\3' + '\x19';
    FixedText<80> field;
    int64_t length = -1;
    NEXT_TOKEN(0, answer, field, length);
    EXPECT_EQ(field.str(), "AB");
    EXPECT_EQ(length, 2);
    NEXT_TOKEN(0, answer, field, length);
    EXPECT_EQ(field.str(), "C");
    EXPECT_EQ(length, 1);
    NEXT_TOKEN(0, answer, field, length);
    EXPECT_EQ(length, 0);
    EXPECT_TRUE(field.blank());
    NEXT_TOKEN(0, answer, field, length);
    EXPECT_EQ(field.str(), "AB");  // from the beginning again
    NEXT_TOKEN(1, answer, field, length);
    EXPECT_EQ(field.str(), "AB");  // a restart
    // An answer without its end mark ends at its last character.
    NEXT_TOKEN(1, "XY", field, length);
    EXPECT_EQ(field.str(), "XY");
    NEXT_TOKEN(0, "XY", field, length);
    EXPECT_EQ(length, 0);
}

}  // namespace
}  // namespace hx
