// UG-99(b) hydrostatic and UG-100 pneumatic test pressures, and those of
// VIII-2 8.2.1 and 8.3 for a Division 2 job.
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

// A Division 2 job (item 1109 = 2) is tested by VIII-2: hydrostatic PT =
// max(1.43, 1.25 ST/S) x P (8.2.1), pneumatic PT = 1.15 x ST/S x P (8.3).
// The shell here is SA-516 70 at 750 F, S = 14800 psi, 20000 psi at test
// (Table 1A): ST/S = 20000 / 14800 = 1.351351, above 1.43 / 1.25 = 1.144;
// the channel has ST/S = 1.
//   hydrostatic: shell 1.25 x 1.351351 x 150 = 253.378 psi (1.68919 > 1.43),
//                tube  max(1.43, 1.25) x 300 = 429.0 psi;
//                bolting of S = 25000 psi, ST/S = 1: 1.43 x 25000 = 35750,
//                below 0.9 x 40000 = 36000 of its limit: it does not take
//                part in the lowest ratio;
//                on the MAWP basis 3, shell MAWP 180 psi:
//                1.25 x 1.351351 x 180 = 304.054 psi;
//   pneumatic:   shell 1.15 x 1.351351 x 150 = 233.108 psi,
//                tube  1.15 x 300 = 345.0 psi, bolting 1.15 x 25000 = 28750.
TEST_F(TestPressure, DivisionTwoFactors) {
    X(1109) = 2;
    part(1, 750.0f, 14800.0f, 70.0f, 20000.0f);
    part(105, 650.0f, 25000.0f, 70.0f, 25000.0f);
    A(17, 105) = 40000.0f;
    B_TEST_PRESS();
    EXPECT_NEAR(word(1), 1.351351f, 1e-5f);
    EXPECT_EQ(word(25), 1.25f);
    EXPECT_NEAR(word(11), 253.378f, 253.378f * 1e-5f);
    EXPECT_NEAR(word(12), 429.0f, 429.0f * 1e-5f);
    EXPECT_EQ(A(18, 105), 35750.0f);

    RC(231) = 3;
    engine().mawp.value(3, 1) = 180.0f;
    engine().mawp.value(3, 2) = 350.0f;
    ZMAT(124) = ZMAT(125) = 0;
    B_TEST_PRESS();
    EXPECT_NEAR(word(11), 304.054f, 304.054f * 1e-5f);
    EXPECT_NEAR(word(12), 500.5f, 500.5f * 1e-5f);  // 1.43 x 350

    RC(231) = 1;
    X(32) = 2;
    B_TEST_PRESS();
    EXPECT_EQ(word(25), 1.15f);
    EXPECT_NEAR(word(11), 233.108f, 233.108f * 1e-5f);
    EXPECT_NEAR(word(12), 345.0f, 345.0f * 1e-5f);
    EXPECT_EQ(A(18, 105), 28750.0f);
}

// The multiplier of P by itself: Division 1 1.3 r / 1.1 r; Division 2 the
// larger of 1.43 and 1.25 r, or 1.15 r. At r = 1.144 the two hydrostatic
// terms of VIII-2 8.2.1 meet: 1.25 x 1.144 = 1.43.
TEST(TestPressureMultiplier, ByDivisionAndKind) {
    struct Case {
        float ratio;
        bool pneumatic, division2;
        float expected;
    };
    const Case cases[] = {{1.0f, false, false, 1.3f},   {1.2f, false, false, 1.56f},
                          {1.2f, true, false, 1.32f},   {1.0f, false, true, 1.43f},
                          {1.144f, false, true, 1.43f}, {1.2f, false, true, 1.5f},
                          {1.0f, true, true, 1.15f},    {1.2f, true, true, 1.38f}};
    for (const Case& c : cases)
        EXPECT_NEAR(test_pressure_multiplier(c.ratio, c.pneumatic, c.division2), c.expected,
                    c.expected * 1e-6f)
            << c.ratio << " " << c.pneumatic << " " << c.division2;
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
