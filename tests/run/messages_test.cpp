#include "run/messages.h"

#include <limits>
#include <string>

#include "data/access.h"
#include "entry/results_file_fixture.h"

namespace hx {
namespace {

// The emitter's memory starts empty for each test, as after loading.
class Emitter : public ResultsFileTest {
  protected:
    void SetUp() override {
        ResultsFileTest::SetUp();
        engine().messages = MESSAGE_MEMORY{};
        RC(rc::ICOMP) = 0;
    }
    void emit(float component, int64_t number, int64_t kind, float v1 = 0, float v2 = 0) {
        RC(rc::ICOMP) = component;
        B_EMIT_MESSAGE(number, kind, v1, v2);
    }
};

int count_lines(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

TEST_F(Emitter, APairIsWrittenOnceAndItsValuesAreNotWrittenAgain) {
    emit(5, 643, msg::NOTE, 516, 285);
    emit(5, 643, msg::NOTE, 1, 2);      // the same pair: nothing, even with new values
    emit(6, 643, msg::NOTE, 516, 285);  // another component: written
    EXPECT_EQ(contents(),
              "Message,Note; 643; 5;516.000000; 0;285.000000; 0,0\n"
              "Message,Note; 643; 6;516.000000; 0;285.000000; 0,0\n");
}

TEST_F(Emitter, TheComponentIsIcompTruncatedTowardZero) {
    emit(5.9f, 10, msg::WARNING);
    emit(5.2f, 10, msg::WARNING);  // also component 5: known
    EXPECT_EQ(contents(), "Message,Warning;  10; 5;0.000000; 0;0.000000; 0,0\n");
}

TEST_F(Emitter, KindsZeroToFourGiveWarningToNote) {
    emit(1, 1, 0);
    emit(1, 2, 1);
    emit(1, 3, 2);
    emit(1, 4, 3);
    emit(1, 5, 4);
    const std::string out = contents();
    EXPECT_EQ(out,
              "Message,Warning;   1; 1;0.000000; 0;0.000000; 0,0\n"
              "Message,Limit;   2; 1;0.000000; 0;0.000000; 0,0\n"
              "Message,Error;   3; 1;0.000000; 0;0.000000; 0,0\n"
              "Message,Suggestion;   4; 1;0.000000; 0;0.000000; 0,0\n"
              "Message,Note;   5; 1;0.000000; 0;0.000000; 0,0\n");
}

TEST_F(Emitter, AnUnknownKindWritesNothingButThePairIsRemembered) {
    emit(3, 77, 7);
    emit(3, 77, msg::WARNING);  // the pair is known from the kind-7 call
    emit(3, 78, -1);
    EXPECT_EQ(contents(), "");
    EXPECT_EQ(engine().messages.number(1), 77);
    EXPECT_EQ(engine().messages.number(2), 78);
    EXPECT_EQ(engine().messages.last_kind, 0);  // kind -1 is stored as kind + 1
}

TEST_F(Emitter, NumbersOfZeroOrLessAreNeverWrittenButTakeAnEntry) {
    emit(2, 0, msg::WARNING);
    emit(2, -5, msg::WARNING);
    EXPECT_EQ(contents(), "");
    EXPECT_EQ(engine().messages.component(1), 2);
    EXPECT_EQ(engine().messages.number(1), 0);
    EXPECT_EQ(engine().messages.number(2), -5);
}

// The first 50 distinct pairs are remembered; the 51st goes to entry 51,
// which the search never reads, so it is written on every call.
TEST_F(Emitter, TheFiftyFirstPairIsWrittenOnEveryCall) {
    for (int i = 1; i <= 50; ++i) emit(1, i, msg::WARNING);
    for (int i = 1; i <= 50; ++i) emit(1, i, msg::WARNING);  // all known
    emit(1, 51, msg::WARNING);
    emit(1, 51, msg::WARNING);
    emit(1, 51, msg::WARNING);
    const std::string out = contents();
    EXPECT_EQ(count_lines(out), 53);
    EXPECT_TRUE(out.ends_with("Message,Warning;  51; 1;0.000000; 0;0.000000; 0,0\n"));
    EXPECT_TRUE(engine().messages.component.has(51));
    EXPECT_EQ(engine().messages.number(51), 51);
}

TEST_F(Emitter, TheMemoryRecordsTheLastCall) {
    emit(4, 9, msg::ERROR);
    EXPECT_FALSE(engine().messages.found);
    EXPECT_EQ(engine().messages.last_kind, 3);
    EXPECT_EQ(engine().messages.last_component, 4);
    emit(4, 9, msg::ERROR);
    EXPECT_TRUE(engine().messages.found);
}

// A current-component cell that no integer holds is a caller's fault; the
// emitter must not convert it with undefined behaviour.
TEST_F(Emitter, AnOutOfRangeComponentCellIsClamped) {
    emit(3.0e30f, 1, msg::WARNING);
    emit(std::numeric_limits<float>::quiet_NaN(), 2, msg::WARNING);
    const std::string out = contents();
    EXPECT_EQ(count_lines(out), 2);
    EXPECT_EQ(engine().messages.component(1), std::numeric_limits<int64_t>::max());
}

}  // namespace
}  // namespace hx
