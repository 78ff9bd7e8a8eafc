// The flanged-and-flued joint analysis (TEMA RCB-8): the knuckle
// flexibility charts, the short-length correction, the knuckle factor, the
// fatigue fit and the spring rate of a joint without knuckles. Expected
// values are hand calculations written beside each case.
#include "parts/expansion/joint_analysis.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "parts/expansion/flanged_flued_joint.h"

namespace hx {
namespace {

// Inside the charts the factor is bilinear in (e/t, e/w); past a column
// edge it is the edge column's.
TEST(ExjCharts, InterpolatesInsideAndHoldsTheEdges) {
    struct Case {
        bool chart_a;
        float x, y, start, expected;
        int outside;
    };
    const Case cases[] = {
        // Chart A, x = 2.25, y = 0.125: row 2: 1.165 + 0.5 (1.2 - 1.165) = 1.1825;
        // row 2.5: 1.18 + 0.5 (1.22 - 1.18) = 1.2; halfway: 1.19125.
        {true, 2.25f, 0.125f, 0, 1.19125f, 0},
        // A corner of chart A: (8, 0.5) = 3.
        {true, 8, 0.5f, 0, 3, 0},
        // Chart B above its rows: the limit 2, and the flag.
        {false, 9, 0.5f, 0, 2, 1},
        // Chart B below its rows: 1.
        {false, 1, 0.5f, 1.7f, 1, 1},
        // Chart A beyond its last column (e/w = 0.5) takes the edge column,
        // whatever the cell held before: row e/t = 3 at e/w = 0.5 is 1.56.
        {true, 3, 0.6f, 0, 1.56f, 1},
        {true, 3, 0.6f, 1.4f, 1.56f, 1},
        // The default knuckles ri = ro = 3 t: e = 3 t + t/2, e/t = 3.5; just
        // past the chart at e/w = 0.5347 the row 3.5 edge value is 1.65
        // (was the cell's earlier 1).
        {true, 3.5f, 0.5347f, 1, 1.65f, 1},
        // Below the first column (e/w = 0.05) the first column: row 3, 1.15.
        {true, 3, 0.03f, 0, 1.15f, 1},
    };
    for (const Case& c : cases) {
        float r = c.start;
        const int flag = c.chart_a ? B_EXJ_CHART_A(c.x, c.y, r) : B_EXJ_CHART_B(c.x, c.y, r);
        EXPECT_NEAR(r, c.expected, 1e-5f) << c.x << " " << c.y;
        EXPECT_EQ(flag, c.outside) << c.x << " " << c.y;
    }
}

// g(x) = 0.961 - 11.293 x + 450.903 x^2 - 5647 x^3 + 23140 x^4 below 0.075:
// g(0.05) = 0.961 - 0.56465 + 1.12726 - 0.70588 + 0.14463 = 0.96236; 1 from
// 0.075 on.
TEST(ExjCharts, ShortLengthCorrection) {
    EXPECT_NEAR(exj_short_length_factor(0.05f), 0.96236f, 2e-5f);
    EXPECT_FLOAT_EQ(exj_short_length_factor(0.075f), 1.0f);
}

// With the thickness and modulus ratios both 1 the knuckle factor is 1; a
// thinner element (P = 0.5, U = 1, S = 1) takes the fit for 0 < P < 1:
// aQ = 0.338172/0.5 - 0.364661 - 0.0366351/0.25 = 0.1651426,
// aR = 2.02328 - 1.06871 - 0.490508 = 0.464062,
// aS = (1.76415 - 1.3652575) 0.5 + 0.0696709 = 0.2691171,
// aT = (0.918656 - 0.5018725) 0.5 - 0.142734 = 0.0656578,
// z = aR - aQ - aS + aT = 0.09546, X = 2.718^z = 1.100154.
TEST(ExjCharts, KnuckleFactor) {
    EXPECT_DOUBLE_EQ(exj_knuckle_factor(1, 1, 2, 0).x, 1.0);
    const KnuckleFit k = exj_knuckle_factor(0.5f, 1, 1, 0);
    EXPECT_NEAR(k.z, 0.09546f, 2e-5f);
    EXPECT_NEAR(k.x, 1.100154, 3e-5);
}

class ExjCycleLife : public ::testing::Test {
  protected:
    void SetUp() override { reset_run_state(engine()); }
    void TearDown() override { reset_run_state(engine()); }
};

// US customary, class 1, K = 1, range 50000 psi, E = 3.0e7 psi:
// x = 50000, ln x = 10.81978, (10.81978 - 15.18)^2 / 2.317 = 8.205237,
// N = 12.26 exp(8.205237) = 44872.
TEST_F(ExjCycleLife, FitOfTheFatigueCurve) {
    RC(rc::REPORT_UNITS) = 1;
    float n = 0, low = -1, high = -1;
    B_EXJ_CYCLE_LIFE(50000, 3.0e7f, n, 1, 1, low, high, 300);
    EXPECT_NEAR(n, 44872.4f, 5);
    EXPECT_EQ(low, n);
    EXPECT_EQ(high, 0);
    // No range, or no modulus: no fatigue damage.
    B_EXJ_CYCLE_LIFE(0, 3.0e7f, n, 1, 1, low, high, 300);
    EXPECT_EQ(n, 1e6f);
    B_EXJ_CYCLE_LIFE(50000, 0, n, 4, 1, low, high, 300);
    EXPECT_EQ(n, 1e6f);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 1e6f);
}

// The joint of the spring-rate case below.
JointAnalysisInput joint_without_knuckles() {
    JointAnalysisInput in;
    in.ds = 24.5f;
    in.ts = 0.25f;
    in.es = in.ej = in.ec = 29e6f;
    in.dj = 30;
    in.t = 0.5f;
    in.tc = 0.25f;
    in.ls = 10;
    in.lc = 2;
    in.n = 1;
    in.p = 150;
    return in;
}

// A joint without knuckles (ri = ro = 0, li = lo = 0), carbon steel E =
// 29e6 psi throughout: shell OD 24.5 in, ts 0.25 in; joint OD 30 in, plate t
// 0.5 in; outer cylinder tc 0.25 in; ls 10 in, lc 2 in; one joint.
//   Di = 24, a = (24 + 0.25)/2 = 12.125, b = (30 - 0.25)/2 = 14.875,
//   k = 1.226804, m = a^2/(b^2 - a^2) = 1.980008;
//   L1 = min(2 sqrt(a ts) = 3.482097, 10.25), L2 = min(3.857, 2.25) = 2.25;
//   lambda1 = 1.285/sqrt(3.03125) = 0.738061, lambda2 = 0.666353;
//   D = 0.0916 E t^3 = 332050, D1 = D2 = 41506.25;
//   x1 = 2.57, x2 = 1.499295; F1, F2, F3 of element 1 = 0.814447, 0.846219,
//   1.053528; X1 = X2 = 1 (P = U = 1);
//   C1 = 2.004016e-5, C2 = 2.332246e-5; A11 = -2.109899e-4,
//   A12 = 2.393969e-4, A21 = -1.951386e-4, A22 = 2.293218e-4;
//   B1 = -5.555080e-4, B2 = -5.228922e-4; Delta = -1.165285e-8;
//   G1 = -1.301581, G2 = 1.064357; H1 = 184.5747, H2 = -213.1610,
//   H3 = 491.7055;
//   L1/Di = 0.1451 and L2/Di = 0.09375 are above 0.075: f = g1 g2 = 1;
//   K1 = |f 6.283 a D / (G1 H1 + G2 H2 + H3)| = 1028825 lbf/in,
//   K = K1 / 2 = 514412 lbf/in.
TEST(ExjAnalysis, SpringRateOfAJointWithoutKnuckles) {
    const JointAnalysisInput in = joint_without_knuckles();
    JointRecord w;
    JointAnalysisMemory memory;
    ChartFlags flags;
    float f = 0;
    ASSERT_TRUE(joint_analysis(in, w, memory, flags, f));
    EXPECT_FLOAT_EQ(f, 1.0f);
    EXPECT_NEAR(w(334), 12.125f, 1e-5f);
    EXPECT_NEAR(w(335), 14.875f, 1e-5f);
    EXPECT_NEAR(w(338), 3.482097f, 1e-5f);
    EXPECT_NEAR(w(356), -1.301581f, 2e-3f);
    EXPECT_NEAR(w(357), 1.064357f, 2e-3f);
    EXPECT_NEAR(w(526), 1028825.0f, 0.003f * 1028825.0f);
    EXPECT_NEAR(w(366), 514412.0f, 0.003f * 514412.0f);
}

// A plate no wider than nothing, or without thickness, is not analysed:
// no division by zero, no stress, no spring rate.
TEST(ExjAnalysis, RefusesAGeometryWithoutWidthOrThickness) {
    JointAnalysisInput in = joint_without_knuckles();
    in.dj = 24.5f;
    JointRecord w;
    JointAnalysisMemory memory;
    ChartFlags flags;
    float f = 0;
    EXPECT_FALSE(joint_analysis(in, w, memory, flags, f));
    EXPECT_EQ(w(366), 0);
    in.dj = 30;
    in.t = 0;
    EXPECT_FALSE(joint_analysis(in, w, memory, flags, f));
    EXPECT_EQ(w(43), 0);
}

}  // namespace
}  // namespace hx
