// The flanged-and-flued joint analysis (TEMA RCB-8): the knuckle
// flexibility charts, the short-length correction, the knuckle factor, the
// fatigue fit and the spring rate of a joint without knuckles. Expected
// values are hand calculations written beside each case. Last, the analysis
// against its earlier working, bit for bit.
#include "parts/expansion/joint_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "data/access.h"
#include "parts/expansion/flanged_flued_joint.h"
#include "parts/expansion/joint_analysis_reference.h"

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
    ChartFlags flags;
    float f = 0;
    ASSERT_TRUE(joint_analysis(in, w, flags, f));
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
    ChartFlags flags;
    float f = 0;
    EXPECT_FALSE(joint_analysis(in, w, flags, f));
    EXPECT_EQ(w(366), 0);
    in.dj = 30;
    in.t = 0;
    EXPECT_FALSE(joint_analysis(in, w, flags, f));
    EXPECT_EQ(w(43), 0);
}


// The element points of the seven load cases. Each element (1: the inner
// knuckle or the shell, 2: the outer knuckle or the outer cylinder) is
// looked at in two points, point 1 at its length L (x = 0) and point 2 at
// the knuckle's length l = r + l_f + t/2 (x = L - l); the deflection there is
//   v = K1 sin(lambda x) sinh(lambda x) + K2 cos(lambda x) cosh(lambda x),
// with K1, K2 of the load case and lambda x of the point alone. The wall at
// a point is the shell's (outer cylinder's) for x below ls (lc), the
// element's above, the thinner at x = ls (lc), the plate's when that is 0.
// Hand values, Di = Ds - 2 ts = 24, t = 0.5, a = (Di + t1)/2,
// b = (Dj - t2)/2, L = min(2 sqrt(r t_e), l_s + l):
//  - no knuckles (the joint above): t1 = t2 = 0.25, a = 12.125, b = 14.875,
//    l1 = l2 = 0.25; L1 = min(3.482097, 10.25) = 3.482097,
//    L2 = min(3.856812, 2.25) = 2.25; lambda1 = 1.285/1.741049 = 0.738061,
//    lambda2 = 1.285/1.928406 = 0.666353; point 2: x = 3.232097,
//    lambda x = 2.385485 (wall ts = 0.25); x = 2.0, lambda x = 1.332707
//    (x = lc: wall min(0.25, 0.25));
//  - knuckles ri = ro = 1.5, l_f = 1, Dj = 36, ls = 0.5: t1 = t2 = 0.5,
//    a = 12.25, b = 17.75, l = 2.75; L1 = min(4.949747, 3.25) = 3.25,
//    L2 = min(5.958188, 4.75) = 4.75; lambda1 = 1.285/2.474874 = 0.519218,
//    lambda2 = 1.285/2.979094 = 0.431339; point 2: x = 0.5 = ls,
//    lambda x = 0.259609 (wall min(ts, t) = 0.25); x = 2.0 = lc,
//    lambda x = 0.862678 (wall min(tc, t) = 0.25);
//  - the same without an outer cylinder (tc = 0, lc = 0) and ls = 10:
//    L1 = 4.949747, point 2 x = 2.199747, lambda x = 1.142149;
//    L2 = min(5.958188, 2.75) = 2.75, both points at x = 0, wall t = 0.5.
struct PointCase {
    const char* name;
    float dj, ri, ro, lf, ls, tc, lc;
    float lambda_x[2];    // point 2 of elements 1 and 2
    float wall_point2[2]; // elements 1 and 2
};
constexpr PointCase kPointCases[] = {
    {"no knuckles", 30, 0, 0, 0, 10, 0.25f, 2, {2.385485f, 1.332707f}, {0.25f, 0.25f}},
    {"knuckles, x = ls and x = lc", 36, 1.5f, 1.5f, 1, 0.5f, 0.25f, 2, {0.259609f, 0.862678f},
     {0.25f, 0.25f}},
    {"knuckles, no outer cylinder", 36, 1.5f, 1.5f, 1, 10, 0, 0, {1.142149f, 0.0f},
     {0.25f, 0.5f}},
};

struct LoadSet {
    float p, a0, b0, c0, d0;
};
constexpr LoadSet kLoadSets[] = {{150, 2000, 500, -300, 800}, {0, -1500, 200, 100, -50}};

// Every load case's deflection at every point is the point's own: lambda x
// of that element and point, whatever the case, against the hand values
// above; the plate moments at r = a and r = b of each case are those of
// its own coefficients, bit for bit.
TEST(ExjAnalysis, EveryLoadCaseTakesTheDeflectionOfItsOwnPoint) {
    for (const PointCase& pc : kPointCases)
        for (const LoadSet& ls : kLoadSets) {
            SCOPED_TRACE(testing::Message() << pc.name << ", p = " << ls.p);
            JointAnalysisInput in = joint_without_knuckles();
            in.dj = pc.dj;
            in.ri = pc.ri;
            in.ro = pc.ro;
            in.li = in.lo = pc.lf;
            in.ls = pc.ls;
            in.tc = pc.tc;
            in.lc = pc.lc;
            in.p = ls.p;
            in.a0 = ls.a0;
            in.b0 = ls.b0;
            in.c0 = ls.c0;
            in.d0 = ls.d0;
            JointRecord w;
                    ChartFlags flags;
            float f = 0;
            ASSERT_TRUE(joint_analysis(in, w, flags, f));
            for (int e = 0; e < 2; ++e) {
                EXPECT_EQ(w(300 + e), 0.0f);  // point 1: x = 0
                EXPECT_NEAR(w(302 + e), pc.lambda_x[e], 1e-5f * std::max(pc.lambda_x[e], 1.0f));
                EXPECT_EQ(w(202 + e), pc.wall_point2[e]);
            }
            const float a = w(334), b = w(335), six_t2 = 6 / (0.5f * 0.5f);
            for (int i = 0; i < 7; ++i) {
                const float ca = w(175 + i), cb = w(168 + i), cc = w(182 + i), cd = w(189 + i);
                const auto moment = [&](float r) {
                    return (ca / (r * r) + cb + cc * r * r + cd * std::log(r / b)) * six_t2;
                };
                EXPECT_EQ(w(43 + i), moment(a)) << "case " << i + 1;
                EXPECT_EQ(w(50 + i), moment(b)) << "case " << i + 1;
                for (int pos = 0; pos < 4; ++pos) {
                    const int e = pos % 2;
                    const double y = w(300 + pos);
                    const double k1 = w(244 + 7 * pos + i), k2 = w(272 + 7 * pos + i);
                    const double t1 = k1 * std::sin(y) * std::sinh(y);
                    const double t2 = k2 * std::cos(y) * std::cosh(y);
                    EXPECT_NEAR(w(304 + 7 * pos + i), t1 + t2, 1e-5 * (std::fabs(t1) + std::fabs(t2)))
                        << "case " << i + 1 << ", element " << e + 1 << ", point " << pos / 2 + 1;
                }
            }
        }
}

// The interior extreme of the plate moment belongs to each load case alone.
// The joint without knuckles above under P = 150 psi and the axial term
// a0 = 1000 psi (b0 = c0 = d0 = 0): case 2 (p = c0 = 0, q = 150) has a
// stationary point inside the plate, case 4 (p = a0 + c0 - d0 = 1000,
// q = 150) has none, and case 4 runs after case 2. Hand values, with the
// geometry of the spring-rate case (a = 12.125, b = 14.875, k = 1.226804,
// rho = 0.815126, ln rho = -0.2044125, m = 1.980008, D = 332050,
// lambda1 = 0.738061, lambda2 = 0.666353, C1, C2, A11, A12, A21, A22, B1,
// B2 and Delta as there; element 2: F1 = 0.775135, F2 = 0.361649;
// R0 = ln rho rho^4 / (1 - rho^2) = -0.2689206, R4 = 0.635 (1 - rho^2) +
// R0 = -0.0558339, R5 = 3.714 R0 + 2.357 rho^2 = 0.5672915):
//   Q = b^3 q / (8 D) = 0.1858526 for both cases;
//   case 2: Na = 0, wa = a^2 q / (E t1) = 0.0030417,
//     wb = (b^2 q - 0.3 (b^2 - a^2)/2 q) / (E t2) = 0.0043475,
//     R1 = -Q (2 rho R4 + rho^3/2 + R5/rho + 2 rho^3 ln rho) + lambda1 wa
//        = -0.1193607, R2 = Q (0.5 - rho^2 - 2 R4 - R5)
//        - wb lambda2 F2/F1 = -0.1165903;
//     Ma = (-(C2 + A22) R1 + A12 R2) / Delta = -192.6078,
//     Mb = (R2 (C1 - A11) + R1 A21) / Delta = 312.7128;
//     A = ((Ma - Mb) m + 0.0875 b^2 R5 q) b^2 = 143145.3,
//     B = m k^2 Mb - m Ma - (0.4125 a^2 + 0.325 R4 b^2) q = -7181.076,
//     C = 0.206 q = 30.9, D' = -0.5 a q 0.65 a = -7167.012;
//     dM/dr = 0: 2 C r^4 + D' r^2 - 2 A = 0, disc = D'^2 + 16 A C
//     = 1.221371e8, r1^2 = (sqrt(disc) - D') / (4 C) = 147.3995,
//     r1 = 12.14082 in [a, b]; M(r1) = A/r1^2 + B + C r1^2
//     + D' ln(r1/b) = -199.6109, sigma* = 6 M / t^2 = -4790.66 psi;
//   case 4: Na = p a / 2 = 6062.5, wa = (a^2 q - 0.3 a Na) / (E t1) = 0,
//     wb = (b^2 q - 0.3 ((b^2 - a^2)/2 q + a Na)) / (E t2) = 0.0013058,
//     R1 = -3.489373 (B1 Na added), R2 = -3.285679 (B2 Na added);
//     Ma = -8151.543, Mb = 6709.031;
//     A = ((Ma - Mb - 0.65 a ln rho Na) m + 0.0875 b^2 R5 q) b^2
//       = -1867072, B = 8300.330, C = 30.9,
//     D' = (Na - 0.5 a q) 0.65 a = 40613.07; disc = 7.263407e8,
//     r^2 = -110.537 and -546.632: no positive root, M has no stationary
//     point on [a, b] and its extremes lie at the edges, so r* = b = 14.875
//     and sigma* = 6 M(b)/t^2 with M(b) = A/b^2 + B + C b^2 = 6699.289,
//     sigma* = 160782.9 psi (the stress at b; the one at a,
//     6 M(a)/t^2 = -195804.7 psi, is check-1 location 1).
// Case 2's root must not stand in for case 4's (at 12.14082 case 4
// has M = -8060.64, no extreme); cases 5 and 7 repeat cases 2 and 4 (b0 = 0).
// Single precision through Delta (a difference of products of 1e-4 terms)
// and A (Ma - Mb against 0.65 a ln rho Na): 2e-4 relative on the moments.
TEST(ExjAnalysis, InteriorExtremeIsEachLoadCasesOwn) {
    JointAnalysisInput in = joint_without_knuckles();
    in.a0 = 1000;
    JointRecord w;
    ChartFlags flags;
    float f = 0;
    ASSERT_TRUE(joint_analysis(in, w, flags, f));
    for (int i : {1, 4}) {  // cases 2 and 5
        SCOPED_TRACE(testing::Message() << "case " << i + 1);
        EXPECT_NEAR(w(27 + i), 12.14082f, 1e-4f * 12.14082f);
        EXPECT_NEAR(w(57 + i), -4790.66f, 2e-4f * 4790.66f);
    }
    for (int i : {3, 6}) {  // cases 4 and 7
        SCOPED_TRACE(testing::Message() << "case " << i + 1);
        EXPECT_EQ(w(27 + i), 14.875f);
        EXPECT_NEAR(w(57 + i), 160782.9f, 2e-4f * 160782.9f);
        EXPECT_EQ(w(57 + i), w(50 + i));
        EXPECT_NEAR(w(43 + i), -195804.7f, 2e-4f * 195804.7f);
    }
}

// The joint analysis works each element's terms and its points' deflection
// functions once per analysis, not once per load case, the power terms
// only where the joint uses them, and holds its values to
// +-1.2e38 by the processor's own max and min. None of it may move a bit:
// the analysis is compared with its earlier working (the reference) on
// every record word, the written marks of the words where the build keeps
// them, the chart flags, the factor f and the answer, over a table of
// joints, loads, joint counts, earlier record contents and chart flags.

struct Geometry {
    const char* name;
    void (*shape)(JointAnalysisInput&);
    bool refused = false;
};

const Geometry kGeometries[] = {
    {"no knuckles", [](JointAnalysisInput&) {}},
    // The sample joint: shell 24.75 x 0.375, Dj 30.75, ri = ro = 1.125,
    // flanges 1 in, ls 90.375, lc 1, E 28.3e6 (one chart A look-up).
    {"equal knuckles",
     [](JointAnalysisInput& in) {
         in.ds = 24.75f;
         in.ts = in.t = in.tc = 0.375f;
         in.dj = 30.75f;
         in.ri = in.ro = 1.125f;
         in.li = in.lo = 1;
         in.ls = 90.375f;
         in.lc = 1;
         in.es = in.ej = in.ec = 28.3e6f;
     }},
    // Its corroded state: ro + cj, thinner walls (chart A and B twice).
    {"unequal knuckles",
     [](JointAnalysisInput& in) {
         in.ds = 24.75f;
         in.ts = in.t = in.tc = 0.25f;
         in.dj = 30.75f;
         in.ri = 1.125f;
         in.ro = 1.25f;
         in.li = in.lo = 1;
         in.ls = 88.8125f;
         in.lc = 1;
         in.es = in.ej = in.ec = 28.3e6f;
     }},
    {"inner knuckle only",
     [](JointAnalysisInput& in) {
         in.dj = 36;
         in.ri = 1.5f;
         in.li = 1;
     }},
    {"outer knuckle only",
     [](JointAnalysisInput& in) {
         in.dj = 36;
         in.ro = 1.5f;
         in.lo = 1;
     }},
    // Point 2 at x = ls and x = lc exactly (the thinner wall there).
    {"points on the wall steps",
     [](JointAnalysisInput& in) {
         in.dj = 36;
         in.ri = in.ro = 1.5f;
         in.li = in.lo = 1;
         in.ls = 0.5f;
     }},
    // No outer cylinder: element 2 is the knuckle, both its points at x = 0.
    {"no outer cylinder",
     [](JointAnalysisInput& in) {
         in.dj = 36;
         in.ri = in.ro = 1.5f;
         in.li = in.lo = 1;
         in.tc = in.lc = 0;
     }},
    // A knuckle with a shell of no wall: the point on the shell keeps the
    // membrane deflection the record held.
    {"shell of no wall",
     [](JointAnalysisInput& in) {
         in.dj = 36;
         in.ri = 1.5f;
         in.li = 1;
         in.ts = 0;
     }},
    // Moduli of three materials, walls unlike the plate's: the knuckle fit
    // with its powers, P below and above 1.
    {"three materials",
     [](JointAnalysisInput& in) {
         in.dj = 36;
         in.ri = in.ro = 1.5f;
         in.li = in.lo = 1;
         in.es = 27.9e6f;
         in.ej = 29.2e6f;
         in.ec = 26.1e6f;
         in.ts = 0.3125f;
         in.tc = 0.75f;
     }},
    // No outer-cylinder modulus: U of the outer knuckle is taken from the
    // record.
    {"no outer modulus",
     [](JointAnalysisInput& in) {
         in.dj = 36;
         in.ri = in.ro = 1.5f;
         in.li = in.lo = 1;
         in.ec = 0;
         in.tc = 0.375f;
     }},
    // A thin plate, Di/t = 240: the other power terms of the charts.
    {"thin plate",
     [](JointAnalysisInput& in) {
         in.t = 0.1f;
         in.ri = in.ro = 0.3f;
         in.li = in.lo = 0.5f;
         in.dj = 27;
     }},
    // Refused: no plate width, no thickness, no modulus.
    {"no plate width", [](JointAnalysisInput& in) { in.dj = 24.5f; }, true},
    {"no thickness", [](JointAnalysisInput& in) { in.t = 0; }, true},
    {"no modulus", [](JointAnalysisInput& in) { in.ej = 0; }, true},
};

struct Loads {
    const char* name;
    float p, a0, b0, c0, d0;
    bool alternative;
};

const Loads kLoads[] = {
    {"pressure and axial terms", 150, 2000, 500, -300, 800, false},
    {"axial terms alone", 0, -1500, 200, 100, -50, false},
    {"the fixed tubesheet's load set", 150, 109.159439f, 18.7914581f, 99.8248672f, 61.13f, true},
    // Far past single precision: the held values and infinities.
    {"overflowing", 3e37f, -3e38f, 3e38f, 1e30f, -2e38f, false},
};

// Every word of the two records, the same bits (a NaN included).
void expect_same_record(const JointRecord& got, const JointRecord& want) {
    for (std::size_t n = 1; n <= want.size(); ++n) {
        const float g = got.data()[n - 1], r = want.data()[n - 1];
        uint32_t gb = 0, rb = 0;
        std::memcpy(&gb, &g, 4);
        std::memcpy(&rb, &r, 4);
        EXPECT_EQ(gb, rb) << "word " << n << ": " << g << " against " << r;
#if HX_UNWRITTEN_CHECK
        EXPECT_EQ(got.origin[n - 1], want.origin[n - 1]) << "written mark of word " << n;
#endif
    }
}

// The record a joint design leaves before the analysis: cleared, or holding
// the words of an earlier joint (every word a value of its own).
void fill_earlier(JointRecord& w, bool earlier) {
    for (std::size_t n = 1; n <= w.size(); ++n)
        w(static_cast<long long>(n)) = earlier ? 0.37f * static_cast<float>(n) - 41.5f : 0.0f;
}

TEST(ExjAnalysisWorking, EqualsTheReferenceBitForBit) {
    for (const Geometry& geometry : kGeometries)
        for (const Loads& loads : kLoads)
            for (int64_t n : {0, 1, 3})
                for (bool earlier : {false, true})
                    for (int flag : {0, 1}) {
                        SCOPED_TRACE(testing::Message()
                                     << geometry.name << ", " << loads.name << ", n = " << n
                                     << (earlier ? ", earlier record" : ", cleared record")
                                     << ", flags " << flag);
                        JointAnalysisInput in = joint_without_knuckles();
                        geometry.shape(in);
                        in.n = n;
                        in.p = loads.p;
                        in.a0 = loads.a0;
                        in.b0 = loads.b0;
                        in.c0 = loads.c0;
                        in.d0 = loads.d0;
                        if (loads.alternative) {
                            in.alternative_loads = true;
                            in.t1 = 20.5f;
                            in.t2 = -7.25f;
                            in.t3 = 3.125f;
                            in.t4 = 11;
                            in.q5 = 140;
                            in.q7 = -12.5f;
                        }
                        // The analysis takes a knuckle fit value and a
                        // modulus ratio of the record (words 101, 110, 111)
                        // where it has none of its own.
                        JointRecord got, want;
                        fill_earlier(got, earlier);
                        fill_earlier(want, earlier);
                        ChartFlags got_flags{flag, flag}, want_flags{flag, flag};
                        float got_f = -1, want_f = -1;
                        const bool got_ok = joint_analysis(in, got, got_flags, got_f);
                        const bool want_ok =
                            joint_reference::joint_analysis(in, want, want_flags, want_f);
                        ASSERT_EQ(got_ok, want_ok);
                        ASSERT_EQ(got_ok, !geometry.refused);
                        EXPECT_EQ(std::memcmp(&got_f, &want_f, sizeof got_f), 0) << got_f;
                        EXPECT_EQ(got_flags.a_out, want_flags.a_out);
                        EXPECT_EQ(got_flags.b_out, want_flags.b_out);
                        expect_same_record(got, want);
                    }
}

// The knuckle fit and the chart ratios alone, over the ratios' ranges and
// their edges: P and U at, below and above 1 (U = 1 is the shortcut of the
// power), S below the 0.4 floor, a fit value of an earlier element; the
// chart ratios for each knuckle arrangement and both power branches.
TEST(ExjAnalysisWorking, KnuckleFitAndChartRatiosEqualTheReference) {
    const float ratios[] = {-0.5f, 0, 0.25f, 0.999999f, 1, 1.000001f, 1.6f, 4};
    for (float p : ratios)
        for (float u : ratios)
            for (float s : {0.1f, 0.4f, 1.3f, 7.5f}) {
                const KnuckleFit got = exj_knuckle_factor(p, u, s, 0.75f);
                const KnuckleFit want = joint_reference::exj_knuckle_factor(p, u, s, 0.75f);
                SCOPED_TRACE(testing::Message() << "P " << p << ", U " << u << ", S " << s);
                EXPECT_EQ(std::memcmp(&got.x, &want.x, sizeof got.x), 0);
                for (auto field : {&KnuckleFit::aq, &KnuckleFit::ar, &KnuckleFit::as,
                                   &KnuckleFit::at, &KnuckleFit::z, &KnuckleFit::s_prime})
                    EXPECT_EQ(std::memcmp(&(got.*field), &(want.*field), sizeof(float)), 0);
            }
    struct Knuckles {
        float ri, ro;
    };
    for (const Knuckles k : {Knuckles{0, 0}, Knuckles{1.5f, 0}, Knuckles{0, 1.5f},
                             Knuckles{1.5f, 1.5f}, Knuckles{1.5f, 2}})
        for (float t : {0.1f, 0.5f, 2.0f})  // Di/t 240, 48, 12
            for (int flag : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "ri " << k.ri << ", ro " << k.ro << ", t " << t);
                JointRecord got, want;
                fill_earlier(got, true);
                fill_earlier(want, true);
                for (JointRecord* w : {&got, &want}) {
                    (*w)(417) = t;
                    (*w)(424) = k.ri;
                    (*w)(425) = k.ro;
                    (*w)(332) = (*w)(333) = t;
                    (*w)(334) = 12.25f;
                    (*w)(335) = 17.75f;
                    (*w)(338) = 1.5f;  // L1/Di = 0.0625: the short-length correction
                    (*w)(339) = 4.75f;
                    (*w)(435) = 24;
                }
                ChartFlags got_flags{flag, flag}, want_flags{flag, flag};
                float got_f = -1, want_f = -1;
                B_EXJ_CHART_RATIOS(got, got_flags, got_f);
                joint_reference::B_EXJ_CHART_RATIOS(want, want_flags, want_f);
                EXPECT_EQ(std::memcmp(&got_f, &want_f, sizeof got_f), 0);
                EXPECT_EQ(got_flags.a_out, want_flags.a_out);
                EXPECT_EQ(got_flags.b_out, want_flags.b_out);
                expect_same_record(got, want);
            }
}

}  // namespace
}  // namespace hx
