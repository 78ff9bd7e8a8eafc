// UG-99(b) hydrostatic and UG-100 pneumatic test pressures.
#include "parts/assembly/test_pressures.h"

#include <gtest/gtest.h>

#include "parts/shells/shells_fixture.h"
#include "run/record_store.h"

namespace hx {
namespace {

class TestPressure : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
        RC(231) = 1;         // basis: design pressure
        ZTYP(124) = 150.0f;  // shell-side design pressure, psi
        ZTYP(125) = 300.0f;  // tube-side design pressure, psi
        // Shell SA-516 70 at 650 F: S = 18800 at design, 20000 at test.
        part(1, 650.0f, 18800.0f, 70.0f, 20000.0f);
        // Channel: the same allowable at both temperatures (ratio 1).
        part(2, 300.0f, 20000.0f, 70.0f, 20000.0f);
    }
    void part(int64_t i, float t1, float s1, float t2, float s2) {
        ZMAT(i) = 1001;
        MAWP_RECORD& m = engine().mawp;
        m.value(1, i) = t1;
        m.value(2, i) = s1;
        m.value(4, i) = t2;
        m.value(5, i) = s2;
    }
    float word(int n) {
        int64_t status = 0;
        DSKIO(1, 1, 0, 198, status);
        EXPECT_EQ(status, 0);
        return engine().records.read.word(n);
    }
};

// Hydrostatic, UG-99(b): P_T = 1.3 x P x LSR.
//   shell: LSR = 20000 / 18800 = 1.063830; 1.3 x 150 x 1.063830 = 207.447 psi
//   tube:  LSR = 20000 / 20000 = 1;        1.3 x 300 x 1        = 390 psi
TEST_F(TestPressure, HydrostaticWithTheLowestStressRatio) {
    B_TEST_PRESS();
    EXPECT_NEAR(word(1), 1.063830f, 1e-5f);
    EXPECT_EQ(word(4), 1.0f);
    EXPECT_EQ(word(2), 1.0f);
    EXPECT_EQ(word(5), 2.0f);
    EXPECT_EQ(word(3), 1.0f);  // lowest of all: the channel
    EXPECT_EQ(word(6), 2.0f);
    EXPECT_EQ(word(13), 18800.0f);
    EXPECT_EQ(word(14), 20000.0f);
    EXPECT_EQ(word(19), 650.0f);
    EXPECT_EQ(word(22), 70.0f);
    EXPECT_EQ(word(25), 1.3f);
    EXPECT_NEAR(word(11), 207.447f, 0.01f);
    EXPECT_NEAR(word(12), 390.0f, 0.01f);
    EXPECT_NEAR(ZMAT(124), 207.447f, 0.01f);
    EXPECT_NEAR(ZMAT(125), 390.0f, 0.01f);
    EXPECT_EQ(engine().test_sides.side(1), 1);
    EXPECT_EQ(engine().test_sides.side(2), 2);
}

// Pneumatic, UG-100: P_T = 1.1 x P x LSR.
//   shell: 1.1 x 150 x 1.063830 = 175.532 psi; tube: 1.1 x 300 = 330 psi
TEST_F(TestPressure, PneumaticFactor) {
    X(32) = 2;
    B_TEST_PRESS();
    EXPECT_EQ(word(25), 1.1f);
    EXPECT_NEAR(word(11), 175.532f, 0.01f);
    EXPECT_NEAR(word(12), 330.0f, 0.01f);
}

// A ratio below 1 never governs, and a part without an allowable at design
// temperature is left out of the ratio (no division by 0): the shell ratio
// stays 20000 / 18800.
TEST_F(TestPressure, RatioBelowOneAndZeroAllowableAreLeftOut) {
    part(4, 650.0f, 20000.0f, 70.0f, 18000.0f);  // ratio 0.9
    part(7, 650.0f, 0.0f, 70.0f, 20000.0f);      // no allowable
    B_TEST_PRESS();
    EXPECT_NEAR(word(1), 1.063830f, 1e-5f);
    EXPECT_EQ(word(4), 1.0f);
    EXPECT_NEAR(word(11), 207.447f, 0.01f);
}

// A side with no qualifying part is recorded with 99999 but tested with the
// ratio 1: tube side 1.3 x 300 = 390 psi.
TEST_F(TestPressure, SideWithoutRatioUsesOne) {
    part(2, 300.0f, 0.0f, 70.0f, 0.0f);
    B_TEST_PRESS();
    EXPECT_EQ(word(2), 99999.0f);
    EXPECT_NEAR(word(12), 390.0f, 0.01f);
}

// MAWP basis 3: the lowest P1 of a side, in the job's pressure unit.
//   shell MAWP 180 psi: 1.3 x 180 x 1.063830 = 248.936 psi
TEST_F(TestPressure, MawpBasis) {
    RC(231) = 3;
    engine().mawp.value(3, 1) = 180.0f;
    engine().mawp.value(3, 2) = 350.0f;
    B_TEST_PRESS();
    EXPECT_EQ(word(7), 180.0f);
    EXPECT_EQ(word(8), 350.0f);
    EXPECT_NEAR(word(11), 248.936f, 0.01f);
    EXPECT_NEAR(word(12), 455.0f, 0.01f);  // 1.3 x 350
}

// Given test pressures win over computed ones; item 1105 = 2 over both.
TEST_F(TestPressure, GivenAndDesignPressureOverrides) {
    X(11) = 250.0f;
    B_TEST_PRESS();
    EXPECT_EQ(word(11), 250.0f);
    EXPECT_NEAR(word(12), 390.0f, 0.01f);

    X(1105) = 2;
    ZMAT(124) = 0;
    ZMAT(125) = 0;
    B_TEST_PRESS();
    EXPECT_EQ(word(11), 150.0f);
    EXPECT_EQ(word(12), 300.0f);
}

// Without a tube side (equipment kind 5) the channel counts as shell side
// and the tube-side test pressure is 0; the shell ratio is the channel's 1:
// 1.3 x 150 x 1 = 195 psi.
TEST_F(TestPressure, NoTubeSide) {
    ZTKS(125) = 5;
    B_TEST_PRESS();
    EXPECT_EQ(engine().test_sides.side(2), 1);
    EXPECT_EQ(word(1), 1.0f);
    EXPECT_NEAR(word(11), 195.0f, 0.01f);
    EXPECT_EQ(word(12), 0.0f);
}

// Bolting below 90 % of its limit at test is marked and does not govern:
//   v = 25000 x (20000 / 25000) x 1.3 = 26000; 0.9 x 40000 = 36000 > v.
TEST_F(TestPressure, BoltingBelowItsLimitDoesNotGovern) {
    part(105, 650.0f, 25000.0f, 70.0f, 20000.0f);
    A(17, 105) = 40000.0f;
    B_TEST_PRESS();
    EXPECT_EQ(A(18, 105), 26000.0f);
    EXPECT_EQ(A(20, 105), 1.0f);
}

// The bolting test value S1 x r x 1.3 is rounded to the unit (the same
// allowable at both temperatures, r = 1):
//   25000 x 1.3 = 32500 exactly (not 32499);
//   17501 x 1.3 = 22751.3 -> 22751 (down);
//   17502 x 1.3 = 22752.6 -> 22753 (up).
// With a limit of 36111, 0.9 x 36111 = 32499.9 is below 32500, so that
// bolting is not marked and takes part in the ratio search.
TEST_F(TestPressure, BoltingTestValueRoundedToTheUnit) {
    struct Case {
        int64_t component;
        float stress, expected;
    };
    const Case cases[] = {{103, 25000, 32500}, {104, 17501, 22751}, {105, 17502, 22753}};
    for (const Case& c : cases) part(c.component, 650.0f, c.stress, 70.0f, c.stress);
    A(17, 103) = 36111.0f;
    B_TEST_PRESS();
    for (const Case& c : cases) EXPECT_EQ(A(18, c.component), c.expected) << c.component;
    EXPECT_EQ(A(20, 103), 0.0f);
}

TEST(TestPressureSides, ConstantTable) {
    EXPECT_EQ(test_side_code(1), 1);
    EXPECT_EQ(test_side_code(38), 2);
    EXPECT_EQ(test_side_code(13), 3);
    EXPECT_EQ(test_side_code(95), 4);
    EXPECT_EQ(test_side_code(103), 5);
    EXPECT_EQ(test_side_code(8), 0);
}

}  // namespace
}  // namespace hx
