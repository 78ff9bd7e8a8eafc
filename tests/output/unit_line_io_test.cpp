// Lines of the file units with their line controls, the screen unit's lines
// to the host, echo copies and answers read with a prompt.
#include "output/unit_line_io.h"

#include <gtest/gtest.h>

#include <regex>

#include "data/engine_state.h"
#include "run/file_units.h"
#include "run/run_env_fixture.h"

namespace hx::test {
namespace {

class UnitLineIo : public RunEnvFixture {
  protected:
    void SetUp() override {
        RunEnvFixture::SetUp();
        RUN_UNITS& u = engine().units;
        u.cell(55) = 55;  // console input
        u.cell(56) = 56;  // screen
        u.cell(91) = 91;  // echo
        ASSERT_EQ(OPEN_CLOSE_UNIT(1, 60, "LINES", "TXT", 1, 80, "DFSNUWZZ"), 0);
        ASSERT_EQ(OPEN_CLOSE_UNIT(1, 91, "ECHO", "TXT", 1, 80, "DFSNUWZZ"), 0);
    }
    int64_t write(int64_t unit, std::string_view text, char control, int64_t action = 3) {
        line = text;
        int64_t length = 0;
        return UNIT_LINE_IO(unit, action, length, line, control);
    }
    std::string lines_file() { return read_file(job + "LINES.TXT"); }
    std::string echo_file() { return read_file(job + "ECHO.TXT"); }
    FixedText<80> line;
};

std::string full(std::string_view text) {
    std::string s(text);
    s.resize(80, ' ');
    return s + "\n";
}

TEST_F(UnitLineIo, LineControlsOnAFileUnit) {
    write(60, "first", '1');
    write(60, "second", '0');
    write(60, "third", '-');
    write(60, "fourth", '=');
    write(60, "prompt", '?');
    write(60, "fifth", ' ');
    EXPECT_EQ(lines_file(), "[Page Break]\n" + full("first") + " \n" + full("second") +
                                full("third") + full("fourth") + full("fifth"));
    EXPECT_EQ(engine().unit_lines.file_lines, 5);
    // The caller's line carries character 25 just after its last non-blank.
    EXPECT_EQ(line.view().substr(0, 6), "fifth\x19");
    write(60, std::string(80, 'w'), ' ');
    EXPECT_EQ(line.at(80), '\x19');
}

TEST_F(UnitLineIo, TrimmedWritesAndSwitchedOffUnits) {
    write(60, "trimmed   ", ' ', 2);
    write(0, "nowhere", '1');
    EXPECT_EQ(lines_file(), "trimmed\n");
    EXPECT_TRUE(console.empty());
}

TEST_F(UnitLineIo, ScreenLinesGoToTheHostAndTheEchoUnit) {
    write(56, "shown", ' ');
    write(55, "as screen", '1');  // the console input unit is written as the screen
    write(56, "", ' ');
    write(56, "dash", '-');
    write(-1, "echo only", ' ');  // a negative unit is the echo unit
    EXPECT_EQ(console, (std::vector<std::string>{"shown", "as screen", " ", "dash"}));
    // '1' on the screen starts a screen page and its echo copy a report page;
    // the echo copy of '-' acts as '0'.
    const std::string echoed = full("shown") + "[Page Break]\n" + full("as screen") + full("") +
                               " \n" + full("dash") + full("echo only");
    EXPECT_EQ(echo_file(), echoed);
    EXPECT_EQ(engine().unit_lines.screen_lines, 2);  // "dash" and its '0' since the new page

    engine().units.cell(102) = 1;  // no echo
    write(56, "host only", ' ');
    EXPECT_EQ(console.back(), "host only");
    EXPECT_EQ(echo_file(), echoed);
}

TEST_F(UnitLineIo, AnswersAreReadWithAPromptAndEchoed) {
    write_file(job + "ANSWER.TXT", "yes please   \nagain\n");
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 55, "ANSWER", "TXT", 1, 80, "DFSOORZZ"), 0);
    int64_t length = -5;
    FixedText<80> answer;
    EXPECT_EQ(UNIT_LINE_IO(55, 1, length, answer, ' '), 0);
    EXPECT_EQ(length, 10);
    EXPECT_EQ(answer.str(), "yes please");
    write(56, "question", '=');
    EXPECT_EQ(UNIT_LINE_IO(56, 1, length, answer, ' '), 0);  // the screen is read as the console
    EXPECT_EQ(answer.str(), "again");
    EXPECT_EQ(console, (std::vector<std::string>{"->", "question", ">"}));
    EXPECT_EQ(echo_file(), "yes please\n" + full("question") + "again\n");
    EXPECT_EQ(UNIT_LINE_IO(55, 1, length, answer, ' '), kEndOfInput);
    EXPECT_EQ(length, 0);
}

TEST_F(UnitLineIo, NoAnswerEchoAfterAPromptLine) {
    write_file(job + "ANSWER.TXT", "secret\n");
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 55, "ANSWER", "TXT", 1, 80, "DFSOORZZ"), 0);
    write(56, "password?", '?');
    int64_t length = 0;
    FixedText<80> answer;
    UNIT_LINE_IO(55, 1, length, answer, ' ');
    EXPECT_EQ(answer.str(), "secret");
    EXPECT_EQ(echo_file(), "");  // the '?' line is not echoed, nor is the answer
}

TEST_F(UnitLineIo, UnitFiveIsUpperCasedAndUnopenedUnitsHaveNoInput) {
    write_file(job + "CARDS.TXT", "shell od = 24.0\n");
    ASSERT_EQ(OPEN_CLOSE_UNIT(1, 5, "CARDS", "TXT", 1, 80, "DFSOORZZ"), 0);
    int64_t length = 0;
    FixedText<80> card;
    UNIT_LINE_IO(5, 1, length, card, ' ');
    EXPECT_EQ(card.str(), "SHELL OD = 24.0");
    // Nobody answers at the console: a read never waits.
    engine().units.cell(55) = 57;
    EXPECT_EQ(UNIT_LINE_IO(57, 1, length, card, ' '), kEndOfInput);
    EXPECT_EQ(UNIT_LINE_IO(0, 1, length, card, ' '), 0);
}

TEST_F(UnitLineIo, DateAndTimeIntoTheCallersFields) {
    engine().host_util.clock_saved_seconds = 0;
    char date[10], time[4];
    int32_t elapsed = -1;
    GET_DATE_TIME(date, time, elapsed);
    EXPECT_TRUE(std::regex_match(std::string(date, 10), std::regex(R"(\d\d/\d\d/\d\d  )")));
    EXPECT_TRUE(std::regex_match(std::string(time, 4), std::regex(R"(\d\d:\d)")));
    EXPECT_EQ(elapsed, 0);  // the first call
}

}  // namespace
}  // namespace hx::test
