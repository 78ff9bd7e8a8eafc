#include "parts/tubesheets/expanded_joint.h"

#include <gtest/gtest.h>

#include <array>

#include "data/access.h"
#include "parts/tubesheets/within_tolerance.h"

namespace hx {
namespace {

using test::expect_hand_value;

// Tubes 0.75 x 0.065, Sa = 17500, Syt = Syts = 30000, equal expansion
// coefficients (no thermal interface pressure, fT = 1), US units.
//   ro = 0.375, ri = 0.31, At = 3.1416 (0.140625 - 0.0961) = 0.1398797
//   Ft = At Sa = 2447.895
class ExpandedJoint : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        ZTKS(124) = 1;
        RC(100) = 1;
        X(1495) = X(1299) = 6.5f;  // alpha of tubes and tubesheet
        X(1494) = 27;              // moduli, millions of psi
        X(1298) = 27.9f;
        X(4021) = 2;  // residual interface pressure (method 2)
    }
    void TearDown() override { reset_run_state(engine()); }

    struct Out {
        float fe = 1, area = 0, flag_a = 0, flag_b = 0, t = 300, mu = 0;
        std::array<float, kJointRows> fr_a{}, l_a{}, l_b{}, fr_b{};
    };
    Out run(float jt, float fy, float load, float length = 1.5f) {
        Out o;
        B_EXPANDED_JOINT(jt, 0.75f, 0.065f, fy, 30000, 30000, o.fe, 17500, o.area, o.fr_a, o.l_a,
                         load, o.l_b, o.fr_b, o.flag_a, o.flag_b, o.t, length, o.mu);
        return o;
    }
};

// Rows with c = fT fe fy = 1 x 1 x 0.5 = 0.5:
//   row 1 (welded only, code 5): LA = 0.8 Ft = 1958.316, LB = Ft
//   row 5 (code 8): LA = max(0.5 x 0.75, 0.55) Ft = 0.55 Ft = 1346.342,
//                   LB = max(0.5 x 0.95, 0.70) Ft = 0.70 Ft = 1713.527,
//                   the factors stay 0.75 and 0.95
//   row 8 (code 3): LA = 0.5 x 0.70 Ft = 856.763, LB = 0.5 x 0.90 Ft = 1101.553
//   row 3 (code 10): LA = 0
// W = 1000 on a code-3 joint: above LA (856.8), below LB (1101.6).
TEST_F(ExpandedJoint, AllowableLoadsByRowHandCalculation) {
    const Out o = run(3, 0.5f, 1000);
    expect_hand_value(o.area, 0.1398797f, "At");
    expect_hand_value(o.l_a[0], 1958.316f, "row 1 LA");
    expect_hand_value(o.l_b[0], 2447.895f, "row 1 LB");
    expect_hand_value(o.l_a[4], 1346.342f, "row 5 LA floor");
    expect_hand_value(o.l_b[4], 1713.527f, "row 5 LB floor");
    EXPECT_FLOAT_EQ(o.fr_a[4], 0.75f);
    EXPECT_FLOAT_EQ(o.fr_b[4], 0.95f);
    expect_hand_value(o.l_a[7], 856.763f, "row 8 LA");
    expect_hand_value(o.l_b[7], 1101.553f, "row 8 LB");
    EXPECT_FLOAT_EQ(o.l_a[2], 0.0f);
    EXPECT_FLOAT_EQ(o.flag_a, 1.0f);
    EXPECT_FLOAT_EQ(o.flag_b, 0.0f);
    EXPECT_FLOAT_EQ(o.mu, 0.5f);  // friction default
    // A code-10 joint has no allowable without test: any load is over it.
    EXPECT_FLOAT_EQ(run(10, 0.5f, 1).flag_a, 1.0f);
}

// Method 2 residual pressure with Syts/Syt = 1:
//   B = (1.945 - 1.384 x 0.31/0.375) x 30000 = 24026.80
//   Pres = (1 - (0.31/0.375)^2) B - 1.1547005 x 30000 ln(0.375/0.31)
//        = 0.3166223 x 24026.80 - 34641.02 x 0.1903559 = 1013.372
// Load-case grid, row 1 (no weld throat): cases 1-4 f = 1, cases 5-13
// f = 2: min(2 x 1958.316, 2 Ft) = 3916.633; row 2 (LA = 0.55 Ft) keeps
// f = 1: 1346.342.
TEST_F(ExpandedJoint, InterfacePressureAndLoadCaseGridHandCalculation) {
    run(5, 0.5f, 0);
    const TUBE_JOINT_DATA& j = engine().tube_joint;
    expect_hand_value(j.word(16), 1013.372f, "P0");
    EXPECT_FLOAT_EQ(j.word(17), 0.0f);  // equal expansion: no thermal pressure
    EXPECT_FLOAT_EQ(j.word(6), 1.0f);   // fT'
    expect_hand_value(j.word(19), 17400.0f, "tau = 0.58 x 30000");
    expect_hand_value(j.word(64), 1958.316f, "case 1 row 1");
    expect_hand_value(j.word(64 + 40), 3916.633f, "case 5 row 1");
    expect_hand_value(j.word(64 + 41), 1346.342f, "case 5 row 2 keeps f = 1 (0.55 Ft)");
    EXPECT_FLOAT_EQ(j.word(23), 5.0f);
}

// The joint leaves, each in words of its own: the row map (code n at word
// 625 + n, by the Appendix A table: codes 1..10 take rows 10, 9, 8, 2, 1, 7,
// 6, 5, 4, 3), the friction coefficient 0.5 (default) at 624, the expanded
// length 1.5 at 625, fT = (P0 + PT)/P0 = 1 (PT = 0) at 636, the load factor
// grid from 637 (case 5, row 1: f = 2 at 637 + 40) and f Ft from 767 (case 1,
// row 1: Ft = 2447.895; case 13, row 10: 2 Ft = 4895.79 at 767 + 129), and
// Ft at 897.
TEST_F(ExpandedJoint, RowMapAndJointFieldsHaveWordsOfTheirOwn) {
    run(5, 0.5f, 0);
    const TUBE_JOINT_DATA& j = engine().tube_joint;
    const float rows[] = {10, 9, 8, 2, 1, 7, 6, 5, 4, 3};
    for (int n = 1; n <= 10; ++n) EXPECT_FLOAT_EQ(j.word(625 + n), rows[n - 1]) << n;
    EXPECT_FLOAT_EQ(j.word(624), 0.5f);
    EXPECT_FLOAT_EQ(j.word(625), 1.5f);
    EXPECT_FLOAT_EQ(j.word(636), 1.0f);
    EXPECT_FLOAT_EQ(j.word(637), 1.0f);
    EXPECT_FLOAT_EQ(j.word(637 + 40), 2.0f);
    expect_hand_value(j.word(767), 2447.895f, "case 1 row 1 f Ft");
    expect_hand_value(j.word(767 + 129), 4895.79f, "case 13 row 10 f Ft");
    expect_hand_value(j.word(897), 2447.895f, "Ft");
}

// A tubesheet that grows away from its tubes when hot (alpha_ts = 12.5 >
// alpha_t = 6.5 in/in/F x 1e-6, T = 300 F, Troom = 70 F) loses more than
// the expansion left (method 2, P0 = 1013.372 psi as above):
//   delta = (6.5 - 12.5) 1e-6 x 230 x 0.75 = -1.035e-3 in
//   den = (0.75^2/0.065 - 0.3425) + (2.9 x 27/27.9 - 0.3) 0.3425
//       = 8.311346 + 0.858460 = 9.169806
//   PT = delta Et (rm/do) / den = -1.035e-3 x 27e6 x 0.456667 / 9.169806
//      = -1391.69 psi
//   fT = (P0 + PT)/P0 = -378.32 / 1013.372 = -0.3733
// No interface pressure holds the tubes at temperature: the expansion
// counts for nothing, fT' = 0 (not 1), so c = fT' fe fy = 0: row 8 (code 3)
// LA = 0 (any load fails), LB = 0; row 5 (code 8) keeps its floors 0.55 Ft =
// 1346.342 and 0.70 Ft = 1713.527.
TEST_F(ExpandedJoint, NegativeTemperatureFactorGivesTheExpansionNoStrength) {
    X(1299) = 12.5f;
    const Out o = run(3, 1.0f, 1);
    const TUBE_JOINT_DATA& j = engine().tube_joint;
    EXPECT_NEAR(j.word(17), -1391.69f, 0.05f);
    EXPECT_NEAR(j.word(636), -0.3733f, 1e-4f);
    EXPECT_FLOAT_EQ(j.word(6), 0.0f);
    EXPECT_FLOAT_EQ(o.l_a[7], 0.0f);
    EXPECT_FLOAT_EQ(o.l_b[7], 0.0f);
    EXPECT_FLOAT_EQ(o.flag_a, 1.0f);
    expect_hand_value(o.l_a[4], 1346.342f, "row 5 LA floor");
    expect_hand_value(o.l_b[4], 1713.527f, "row 5 LB floor");
}

// Code 1 with an expanded length of half the tube diameter: fe = 0.5, and
// row 10 (code 1) LA = min(0.5 x 0.5 x 0.5 Ft, Ft) = 0.125 Ft = 305.987.
TEST_F(ExpandedJoint, ShortExpansionReducesTheLengthFactor) {
    const Out o = run(1, 0.5f, 0, 0.375f);
    EXPECT_FLOAT_EQ(o.fe, 0.5f);
    expect_hand_value(o.l_a[9], 305.987f, "row 10 LA");
    EXPECT_EQ(joint_row(1), 10);
    EXPECT_EQ(joint_row(11), 8);
}

}  // namespace
}  // namespace hx
