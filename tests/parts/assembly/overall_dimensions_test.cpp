// Lengths along the vessel axis: the ends, the shell, the length over the
// tubesheets, the overall length and the bundle removal length, by hand.
#include "parts/assembly/overall_dimensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

class OverallDimensions : public test::ShellTest {
  protected:
    // A fixed-tubesheet unit: tubes 192 in with 0.125 in projections, two
    // 1.5 in tubesheets; a front channel 16 in given, flange 19 at the head
    // 2 in thick with a 1/16 in facing (stack 1.9375 in), a 2:1 head 8.375 in
    // deep; a rear bonnet (head 6 without cylinder) on flange 18 of 1.5 in
    // with a 1/16 in facing (stack 1.4375 in).
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
        ZTKS(125) = 1;
        ZTYP(1) = 10;
        X(1227) = 8;  // no baffle spans
        ZDIMB(38) = 192;
        ZDIMG(37) = 0.125f;
        ZDIMI(37) = 0.125f;
        ZTKS(11) = ZTKS(12) = 1.5f;
        ZMAT(2) = ZMAT(5) = ZMAT(6) = 1109;
        ZDIMD(2) = 16;
        ZMAT(19) = 1109;
        ZTKS(19) = 2;
        ZDIMB(19) = 0.0625f;
        ZDIMB(5) = ZDIMB(6) = 8.375f;
        ZNO(6) = 2;
        ZMAT(18) = 1109;
        ZTKS(18) = 1.5f;
        ZDIMB(18) = 0.0625f;
    }
};

// Front end: A = s(17) = 0, w = s(19) = 1.9375; given 16 in:
//   g = 16 - 1.9375 - 0 + 0 + 1.9375 = 16 >= 0 and 0 + 1 + 1.9375 <= 16:
//   L = 16 in; end length w + A - B - v + L + depth = 16 + 8.375 = 24.375 in.
// Rear bonnet: the head takes the stack B = 1.4375: straight flange 3.4375,
//   depth 9.8125 in; end length 1.4375 - 1.4375 + 0 + 9.8125 = 9.8125 in.
// Over the tubesheets 192 - 0.125 - 0.125 = 191.75 in; shell
//   192 - 3 - 0.25 = 188.75 in; overall 9.8125 + 24.375 + 191.75
//   = 225.9375 in.
TEST_F(OverallDimensions, FixedTubesheetUnitWithABonnet) {
    B_OVRDIM();
    EXPECT_EQ(ZDIMA(2), 16.0f);
    EXPECT_EQ(ZDIMA(5), 24.375f);
    EXPECT_EQ(A(21, 2), 16.0f);
    EXPECT_EQ(ZNO(6), 3.4375f);
    EXPECT_EQ(ZDIMB(6), 9.8125f);
    EXPECT_EQ(ZDIMA(6), 9.8125f);
    EXPECT_EQ(ZDIMA(12), 191.75f);
    EXPECT_EQ(ZDIMA(13), 191.75f);
    EXPECT_EQ(ZDIMA(1), 188.75f);
    EXPECT_EQ(ZDIMA(15), 225.9375f);
    EXPECT_EQ(A(19, 38), 0.0f);  // no bundle removal for fixed tubesheets
}

// A repeat of the step within the run (the pressure-part chain runs again)
// adds the bonnet's flange stack once: straight flange 2 + 1.4375 = 3.4375,
// depth 8.375 + 1.4375 = 9.8125 in after the second call as after the
// first. A head calculation that sets the depth anew in between (8.5 in)
// gets the stack added to its own value: 9.9375 in.
TEST_F(OverallDimensions, RepeatAddsTheBonnetStackOnce) {
    B_OVRDIM();
    B_OVRDIM();
    EXPECT_EQ(ZNO(6), 3.4375f);
    EXPECT_EQ(ZDIMB(6), 9.8125f);
    EXPECT_EQ(ZDIMA(6), 9.8125f);
    ZDIMB(6) = 8.5f;
    B_OVRDIM();
    EXPECT_EQ(ZNO(6), 3.4375f);
    EXPECT_EQ(ZDIMB(6), 9.9375f);
}

// A given shell length shifts the tubesheet lengths by the difference:
// 180 - 188.75 = -8.75: 191.75 - 8.75 = 183 in.
TEST_F(OverallDimensions, GivenShellLength) {
    ZDIMD(1) = 180;
    B_OVRDIM();
    EXPECT_EQ(ZDIMA(1), 180.0f);
    EXPECT_EQ(ZDIMA(12), 183.0f);
    EXPECT_EQ(ZDIMA(16), 183.0f);
}

// A given cylinder length shorter than the flange stacks (g < 0) stays when
// a flange has a stack: 1 - 1.9375 - 1.5 + 1.5 + 1.9375 ... with flange 17
// 1.5 in (stack 1.5, B = 1.5): g = 1 - 1.9375 - 1.5 + 1.5 + 1.9375 = 1 >= 0,
// but B + 1 + v = 4.4375 > 1: L = B + v + Dg = 4.4375 in. With flange 17 of
// an open type (41, B = 0): g = 1 - 1.9375 - 1.5 + 0 + 1.9375 = -0.5 < 0,
// w > 0: L = Dg = 1 in.
TEST_F(OverallDimensions, ShortGivenCylinder) {
    ZDIMD(2) = 1;
    ZMAT(17) = 1109;
    ZTKS(17) = 1.5f;
    B_OVRDIM();
    EXPECT_EQ(ZDIMA(2), 4.4375f);
    ZTYP(17) = 41;
    ZDIMA(5) = 0;
    B_OVRDIM();
    EXPECT_EQ(ZDIMA(2), 1.0f);
}

// Bundle removal of a U-tube bundle: a6 = 6 in (a multiple of 1/16),
// pull = ZDIMH(1)/2 + 6 + 192 = 12 + 198 = 210 in; item 151 replaces it.
TEST_F(OverallDimensions, BundleRemovalLength) {
    ZTKS(125) = 2;
    X(202) = 7;
    ZDIMH(1) = 24;
    B_OVRDIM();
    EXPECT_EQ(A(19, 38), 210.0f);
    X(151) = 250;
    B_OVRDIM();
    EXPECT_EQ(A(19, 38), 250.0f);
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

// The stiffening rings of a kettle under external pressure must cover its
// length. No tube side (kind 5), shell 100 in given, kettle cylinder 50 in:
// Lk = 100 + 0 + 50 - 0 + 0/3 = 150 in. Shell rings: (2 + 1) 40 = 120 in <
// 150: warning 843 on the kettle cylinder; reducer length 200 and kettle
// rings (4 + 1) 40 = 200 in cover it: no 844, 845. Under another design code
// (selector 2) there is no check.
class KettleRings : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
        ZTKS(125) = 5;
        X(1227) = 8;
        X(203) = 6;
        RC(rc::SHELL_EXTERNAL_PRESSURE) = 15;
        ZDIMD(1) = 100;
        ZDIMA(127) = 50;
        ZNO(183) = 2;
        A(18, 183) = 40;
        ZNO(184) = 4;
        A(18, 184) = 40;
        A(28, 126) = 200;
        ZTKS(1) = 0.5f;
        ZTKS(126) = 0.625f;
        ZTKS(127) = 0.75f;
    }
    long count(int number) {
        const std::vector<int> n = message_numbers();
        return std::count(n.begin(), n.end(), number);
    }
};

TEST_F(KettleRings, RingsShorterThanTheKettle) {
    B_OVRDIM();
    EXPECT_EQ(ZDIMA(1), 100.0f);
    EXPECT_EQ(message(843).component, 127);
    EXPECT_EQ(count(844), 0);
    EXPECT_EQ(count(845), 0);
}

// Reducer length 120 in < Lk = 150 with the reducer (0.625 in) thinner than
// the kettle cylinder (0.75 in): warning 844 on the reducer 126. Kettle-side
// rings (1 + 1) 40 = 80 in < 150 with the shell (0.5 in) thinner than the
// reducer: warning 845 on the shell. Each carries 0 and 0.
TEST_F(KettleRings, ReducerAndShellRingsShorterThanTheKettle) {
    A(28, 126) = 120;
    ZNO(184) = 1;
    B_OVRDIM();
    const test::Message reducer = message(844), shell = message(845);
    EXPECT_EQ(reducer.component, 126);
    EXPECT_EQ(shell.component, 1);
    EXPECT_EQ(reducer.value1, 0.0f);
    EXPECT_EQ(shell.value2, 0.0f);
    EXPECT_EQ(message(843).component, 127);
}

// The same short lengths with the thicknesses the other way round (reducer
// not thinner than the kettle cylinder, shell not thinner than the reducer):
// neither 844 nor 845.
TEST_F(KettleRings, NoReducerOrShellWarningWhenNotThinner) {
    A(28, 126) = 120;
    ZNO(184) = 1;
    ZTKS(126) = 0.75f;
    ZTKS(1) = 0.75f;
    B_OVRDIM();
    EXPECT_EQ(count(844), 0);
    EXPECT_EQ(count(845), 0);
}

TEST_F(KettleRings, OnlyUnderTheAsmeCode) {
    ZDIMG(123) = 2;
    B_OVRDIM();
    EXPECT_EQ(count(843), 0);
}

}  // namespace
}  // namespace hx
