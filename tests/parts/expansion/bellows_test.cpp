// Bellows joints by ASME VIII-1 Appendix 26 and the expansion-joint
// cylinder: the coefficient look-ups, the temperature limit of a bellows
// material and the end-ring defaults of a joint cylinder. Expected values
// are the tables' own rows or hand calculations written beside each case.
#include <gtest/gtest.h>

#include "data/access.h"
#include "parts/expansion/bellows_coefficients.h"
#include "parts/expansion/bellows_joint.h"
#include "parts/expansion/expansion_cylinders.h"
#include "parts/shells/shells_fixture.h"
#include "run/record_store.h"

namespace hx {
namespace {

// B1, B2, B3 of toroidal bellows: 1 below x = 1, linear between rows, row 20
// from 20 on. x = 19.5: halfway between (21.9, 2.7, 9.5) and (23.3, 2.8,
// 10.0) = (22.6, 2.75, 9.75); x = 5.25: (3.6, 1.0, 2.3) + 0.25 ((4.6, 1.1,
// 2.8) - (3.6, 1.0, 2.3)) = (3.85, 1.025, 2.425).
TEST(ToroidCoefficients, TableRows) {
    struct Case {
        float x, b1, b2, b3;
    };
    for (const Case& c :
         {Case{0.5f, 1, 1, 1}, Case{19.5f, 22.6f, 2.75f, 9.75f}, Case{25, 23.3f, 2.8f, 10},
          Case{5.25f, 3.85f, 1.025f, 2.425f}, Case{-3, 1, 1, 1}}) {
        float b1 = 0, b2 = 0, b3 = 0;
        B_TOROID_COEFFS(c.x, b1, b2, b3);
        EXPECT_NEAR(b1, c.b1, 1e-5f) << c.x;
        EXPECT_NEAR(b2, c.b2, 1e-5f) << c.x;
        EXPECT_NEAR(b3, c.b3, 1e-5f) << c.x;
    }
}

// The Cp, Cf, Cd tables are not carried: the look-up says so and leaves its
// outputs alone.
TEST(BellowsCoefficients, TablesNotCarried) {
    EXPECT_EQ(bellows_coefficient_tables(), nullptr);
    float cp = -1, cf = -1, cd = -1;
    EXPECT_FALSE(B_BELLOWS_COEFFS(0.2f, cp, cf, cd, 3.0f));
    EXPECT_EQ(cp, -1);
    EXPECT_EQ(cf, -1);
    EXPECT_EQ(cd, -1);
}

// The evaluation on the published rows of the Cp table for C1 <= 0.3: the
// rows for C2 = 2.0 to 4.0 are all 0.95, -2.073, -3.622, 29.136, -49.394,
// 13.333. At C1 = 0.2: 0.95 - 0.4146 - 0.14488 + 0.233088 - 0.0790304 +
// 0.00426656 = 0.5488442, at C2 = 3.0 and, along the zero slope of the rows
// 3.5 and 4.0, at C2 = 4.5. C1 = 0.31 takes the other table (rows of 0
// here).
TEST(BellowsCoefficients, PolynomialRowsInterpolatedInC2) {
    BellowsCoefficientTables t{};
    for (std::size_t r = 8; r < 13; ++r)
        t.cp_low[r] = {0.95f, -2.073f, -3.622f, 29.136f, -49.394f, 13.333f};
    float cp = 0, cf = 0, cd = 0;
    ASSERT_TRUE(B_BELLOWS_COEFFS(0.2f, cp, cf, cd, 3.0f, &t));
    EXPECT_NEAR(cp, 0.5488442f, 2e-6f);
    ASSERT_TRUE(B_BELLOWS_COEFFS(0.2f, cp, cf, cd, 4.5f, &t));
    EXPECT_NEAR(cp, 0.5488442f, 2e-6f);
    ASSERT_TRUE(B_BELLOWS_COEFFS(0.3f, cp, cf, cd, 2.0f, &t));
    EXPECT_GT(cp, 0.1f);
    ASSERT_TRUE(B_BELLOWS_COEFFS(0.31f, cp, cf, cd, 2.0f, &t));
    EXPECT_EQ(cp, 0);
    // C2 = 1.8 lies halfway between the rows 1.6 (zeros) and 2.0.
    EXPECT_NEAR(bellows_table_value(t.cp_low, 0.2f, 1.8f), 0.5488442f / 2, 2e-6f);
}

// The temperature limit of 26-2: listed material standard and UNS number, a
// listed standard with another number, an unlisted standard named
// "SA", and a number cut by the end of the name.
TEST(BellowsMaterials, TemperatureLimit) {
    EXPECT_EQ(bellows_temperature_limit("SB-443 N06625 plate", true), 800);
    EXPECT_EQ(bellows_temperature_limit("SB-443 N06600 plate", true), 0);
    EXPECT_EQ(bellows_temperature_limit("SA-240 304 plate", false), 425);
    EXPECT_EQ(bellows_temperature_limit("SB-443 N066", true), 0);
    EXPECT_EQ(bellows_temperature_limit("ALLOY 625", true), 0);
}

using JointCylinder = test::ShellTest;

// End-ring defaults of a joint cylinder of 72 in OD on a 60 in shell, c =
// 0.125 in, P = 150 psi, S = 20000 psi.
TEST_F(JointCylinder, StyleDefaults) {
    struct Case {
        int64_t style;
        float t, treq, shell_t;
        int64_t style_out;
        float w39, w37, w38, a, b;
    };
    // Style 1, t = 0.625: w = (72 - 2 (0.625 - 0.125) - 60)/2 = 5.5; A = 3 t
    //   = 1.875, B = 0.7 t = 0.4375.
    // Style 1, t = 0.6875 > 5/8: style 2, w = (72 - 1.125 - 60)/2 = 5.4375,
    //   A = w, B = 0.48125.
    // Style 4, t = 0.375: w = 5.75; tr = 0.125 + 0.707 (5.75) sqrt(150/20000)
    //   = 0.477064 > treq 0.3: word 37 = 0.477064, word 38 = 0.5 (1/16 up),
    //   A = 1.5, B = 0.35.
    // Style 6, treq = 0.7 > 5/8: style 7; word 37 = max(2 treq, tr) = 1.4,
    //   word 38 = 1.4375; B = min(1.5 x 0.5, 1.5 x 1.4375) = 0.75.
    const Case cases[] = {
        {1, 0.625f, 0.3f, 0.5f, 1, 5.5f, 0.3f, 0.625f, 1.875f, 0.4375f},
        {1, 0.6875f, 0.3f, 0.5f, 2, 5.4375f, 0.3f, 0.6875f, 5.4375f, 0.48125f},
        {4, 0.375f, 0.3f, 0.5f, 4, 5.75f, 0.477064f, 0.5f, 1.5f, 0.35f},
        {6, 0.375f, 0.7f, 0.5f, 7, 5.75f, 1.4f, 1.4375f, -1, 0.75f},
    };
    for (const Case& c : cases) {
        engine().records.write.word.fill(0);
        engine().records.write.word(126) = -1;
        float od = 72, w35 = 0, w36 = 0, w37 = 0, w38 = 0, w39 = 0;
        int64_t style = c.style;
        B_EXJ_DIM_DEFAULTS(60, od, c.shell_t, c.t, c.treq, 1109, 150, 20000, 0.0625f, w35, w36, w37,
                           w38, w39, 0.125f, style, 0);
        EXPECT_EQ(style, c.style_out) << c.style;
        EXPECT_NEAR(w39, c.w39, 1e-5f) << c.style;
        EXPECT_NEAR(w37, c.w37, 1e-5f) << c.style;
        EXPECT_NEAR(w38, c.w38, 1e-5f) << c.style;
        EXPECT_NEAR(engine().records.write.word(126), c.a, 1e-5f) << c.style;
        EXPECT_NEAR(engine().records.write.word(127), c.b, 1e-5f) << c.style;
    }
}

// An end-ring override thinner than the ring the style needs: message 545,
// and the override is kept in word 135.
TEST_F(JointCylinder, ThinRingOverrideWarns) {
    float od = 72, w35 = 0, w36 = 0, w37 = 0, w38 = 0, w39 = 0;
    int64_t style = 4;
    RC(rc::ICOMP) = 115;
    B_EXJ_DIM_DEFAULTS(60, od, 0.5f, 0.375f, 0.3f, 1109, 150, 20000, 0.0625f, w35, w36, w37, w38,
                       w39, 0.125f, style, 0.25f);
    EXPECT_FLOAT_EQ(engine().records.write.word(135), 0.25f);
    EXPECT_FLOAT_EQ(w38, 0.5f);
    EXPECT_TRUE(has_message(545));
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

class ToroidalBellows : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
    }
};

// A toroidal bellows (26-8) checked at a given ply thickness, US units:
// Db = 24 in, Dm = 28 in (given), t = 0.05 in, n = 1, N = 2, r = 1.375 in
// (default), P = 150 psi.
//   tp = t sqrt(Db/Dm) = 0.05 sqrt(24/28) = 0.0462910 in;
//   S2 = r P / (2 n tp) = 1.375 (150) / 0.092582 = 2227.75 psi;
//   S3 = (r/(n tp)) ((Dm - r)/(Dm - 2 r)) P = 29.7035 (26.625/25.25) 150
//      = 4698.14 psi;
//   x = 6.61 r^2 / (tp Dm) = 12.4970 / 1.29615 = 9.64167; table 26-8
//   between x = 9 (8.0, 1.5, 4.4) and 10 (9.2, 1.6, 4.9): B1 = 8.7700,
//   B2 = 1.56417, B3 = 4.72083;
//   Kb = (n/N) Dm Eb (tp/r)^3 B3 / (12 (1 - nu^2)) with the material's Eb
//   and nu (words 2 and 165).
TEST_F(ToroidalBellows, CheckedAtAGivenThickness) {
    namespace b = bellej;
    RC(rc::SHELL_DESIGN_PRESSURE) = 150;
    ZDIMC(117) = 0.05f;
    D(195) = 1;
    BellejArgs g;
    g(b::TEMPERATURE) = 300;
    g(b::MATERIAL) = 1123;
    g(b::RING_MATERIAL) = 1109;
    g(b::COLLAR_MATERIAL) = 1109;
    g(b::SHELL_OD) = 24.5f;
    g(b::SHELL_T) = 0.25f;
    g(b::DB) = 24;
    g(b::DM) = 28;
    g(b::CONVOLUTIONS) = 2;
    g(b::FORM) = 6;
    g(b::ALLOWABLE) = 20000;
    B_BELLEJ(g);
    int64_t not_stored = 1;
    DSKIO(1, 0, 0, 118, not_stored);
    ASSERT_EQ(not_stored, 0);
    const auto w = [](int n) { return engine().records.read.word(n); };
    EXPECT_EQ(w(102), 6);
    EXPECT_NEAR(w(45), 0.0462910f, 1e-6f);
    EXPECT_NEAR(w(160), 2227.75f, 0.05f);
    EXPECT_NEAR(w(130), 4698.14f, 0.1f);
    EXPECT_NEAR(w(169), 9.64167f, 2e-4f);
    EXPECT_NEAR(w(170), 8.7700f, 3e-4f);
    EXPECT_NEAR(w(171), 1.56417f, 3e-5f);
    EXPECT_NEAR(w(172), 4.72083f, 2e-4f);
    const float eb = w(2), nu = w(165);
    ASSERT_GT(eb, 2.0e7f);
    const float ratio = 0.0462910f / 1.375f;
    const float kb = 0.5f * 28 * eb * ratio * ratio * ratio * 4.72083f / (12 * (1 - nu * nu));
    EXPECT_NEAR(w(137), kb, 1e-3f * kb);
    EXPECT_FLOAT_EQ(w(6), 0.05f);
}

}  // namespace
}  // namespace hx
