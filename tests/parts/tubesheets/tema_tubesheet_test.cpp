// TEMA RCB-7 tubesheet thickness formulas against hand calculations.
#include "parts/tubesheets/tema_tubesheet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/engine_state.h"
#include "parts/tubesheets/within_tolerance.h"

namespace hx {
namespace {

using test::expect_hand_value;

// ---------------------------------------------------------------------------
// RCB-7.131 minimum thickness

struct MinThickRow {
    int64_t tema_class;
    float allowance, d, length_factor;
    double want;
    int64_t class_after;
};

// By the RCB-7.131 steps (L = 1 in, or 25.4 mm):
//   d <= L: 0.75 d; L < d <= 1.25 L: 0.875 L; 1.25 L < d <= 1.5 L: 1.0 L;
//   d > 1.5 L: 1.25 L. Class 1 raises the value to 0.75 L - allowance;
//   class 3 takes d, or 0.75 L - allowance when that is larger than d + allowance.
constexpr MinThickRow kMinThick[] = {
    {2, 0.0f, 1.0f, 1.0f, 0.75, 2},        // d = 1 in: 0.75 x 1
    {2, 0.0f, 1.25f, 1.0f, 0.875, 2},      // d = 1.25 in: 0.875
    {2, 0.0f, 1.5f, 1.0f, 1.0, 2},         // d = 1.5 in: 1.0
    {2, 0.0f, 2.0f, 1.0f, 1.25, 2},        // d = 2 in: 1.25
    {1, 0.0f, 1.0f, 1.0f, 0.75, 1},        // 0.75 = 0.75: not larger, t = 0.75
    {1, 0.0f, 0.75f, 1.0f, 0.75, 1},       // table 0.5625 < 0.75 - 0 -> 0.75
    {1, 0.125f, 0.75f, 1.0f, 0.625, 1},    // 0.75 > 0.5625 + 0.125 -> 0.75 - 0.125
    {3, 0.125f, 1.0f, 1.0f, 1.0, 3},       // 0.75 < 1.125 -> d = 1.0
    {3, 0.0f, 0.5f, 1.0f, 0.75, 3},        // 0.75 > 0.5 -> 0.75
    {5, 0.0f, 1.25f, 1.0f, 0.875, 2},      // class 5 runs as class 2
    {2, 0.0f, 31.75f, 25.4f, 22.225, 2},   // 31.75 mm = 1.25 L: 0.875 x 25.4
    {2, 0.0f, 38.1f, 25.4f, 25.4, 2},      // 38.1 mm = 1.5 L: 1.0 x 25.4
    {2, 0.0f, 19.05f, 25.4f, 14.2875, 2},  // 0.75 x 19.05
};

TEST(TemaMinThickness, FollowsTheTubeDiameterSteps) {
    for (const MinThickRow& r : kMinThick) {
        SCOPED_TRACE(testing::Message() << "class " << r.tema_class << " d " << r.d);
        int64_t cls = r.tema_class;
        float t = -1.0f;
        B_TEMA_MIN_THICK(cls, r.allowance, r.d, t, r.length_factor);
        expect_hand_value(t, r.want);
        EXPECT_EQ(cls, r.class_after);
    }
}

TEST(TemaMinThickness, ClassZeroWritesNoResult) {
    int64_t cls = 0;
    float t = 9.0f;
    B_TEMA_MIN_THICK(cls, 0.0f, 1.0f, t, 1.0f);
    EXPECT_EQ(t, 9.0f);
}

// ---------------------------------------------------------------------------
// RCB-7.132 / 7.133 U-tube tubesheet, BEU-type hand calculation

// Tubes 0.75 in OD on a 0.9375 in triangular pitch (pattern code 1):
//   eta = 1 - 0.907/(0.9375/0.75)^2 = 1 - 0.907/1.5625 = 0.41952
// Both sides gasketed, configuration 0: F = 1.0, G = 24 in (gasket diameter).
// P = 150 psi, S = 17 500 psi:
//   T = F G/3 sqrt(P/(eta S)) = 1 x 24/3 x sqrt(150/(0.41952 x 17500))
//     = 8 x sqrt(0.0204322) = 1.14351 in
// Shear with DL = 20 in:
//   T = 0.31 DL/(1 - d/p) (P/S) = 0.31 x 20/0.2 x 150/17500 = 0.265714 in
TEST(TemaUTubeTubesheet, BendingAndShearThicknessByHand) {
    const std::optional<float> eta = tema_ligament_efficiency(1, 0.9375f, 0.75f);
    ASSERT_TRUE(eta);
    expect_hand_value(*eta, 0.41952);

    TemaTsSide shell, channel;
    shell.gasket_diam = 24.0f;
    channel.gasket_diam = 24.0f;
    const std::optional<TemaFactorF> f = tema_factor_f(0, shell, channel);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->f, 1.0f);
    EXPECT_EQ(f->g_shell, 24.0f);
    EXPECT_EQ(f->g_channel, 24.0f);

    const std::optional<float> bend =
        tema_bending_thickness(f->f, f->g_shell, 150.0f, *eta, 17500.0f);
    ASSERT_TRUE(bend);
    expect_hand_value(*bend, 1.14351);

    const std::optional<float> shear =
        tema_shear_thickness(150.0f, 20.0f, 0.75f, 0.9375f, 17500.0f);
    ASSERT_TRUE(shear);
    expect_hand_value(*shear, 0.265714);
}

// Square pitch 1 in for 0.75 in tubes (pattern code 3 or 4):
//   eta = 1 - 0.785/(1/0.75)^2 = 1 - 0.785 x 0.5625 = 0.558438
TEST(TemaUTubeTubesheet, SquareLayoutsTakeTheSquareConstant) {
    for (int code : {3, 4}) {
        const std::optional<float> eta = tema_ligament_efficiency(code, 1.0f, 0.75f);
        ASSERT_TRUE(eta);
        expect_hand_value(*eta, 0.558438);
    }
    // Rotated triangular (code 2) keeps 0.907: 1 - 0.907 x 0.5625 = 0.489813
    expect_hand_value(*tema_ligament_efficiency(2, 1.0f, 0.75f), 0.489813);
}

struct FactorRow {
    int configuration;
    bool shell_integral, channel_integral;
    float t, d;
    double want_f;
};

// Integral cylinder t = 0.5 in, D = 24 in: 17 - 100 x 0.5/24 = 14.916667
//   configuration 0: 14.916667/15 = 0.994444 (within 0.8..1.0)
//   configuration 1: 14.916667/12 = 1.243056 (within 1.0..1.25)
// Thick integral cylinder t = 3 in, D = 24 in: 17 - 12.5 = 4.5
//   configuration 0: 4.5/15 = 0.3 -> 0.8; configuration 1: 4.5/12 = 0.375 -> 1.0
// A gasketed side takes the upper value (1.0 or 1.25); F is the smaller side.
constexpr FactorRow kFactors[] = {
    {0, true, false, 0.5f, 24.0f, 0.994444}, {1, false, true, 0.5f, 24.0f, 1.243056},
    {0, true, true, 3.0f, 24.0f, 0.8},       {1, true, true, 3.0f, 24.0f, 1.0},
    {1, false, false, 3.0f, 24.0f, 1.25},    {2, true, true, 0.5f, 24.0f, 1.0},
    {8, true, false, 0.5f, 24.0f, 1.0},
};

TEST(TemaUTubeTubesheet, FactorFByConfiguration) {
    for (const FactorRow& r : kFactors) {
        SCOPED_TRACE(testing::Message() << "configuration " << r.configuration);
        TemaTsSide shell{r.shell_integral, r.t, r.d, 25.0f};
        TemaTsSide channel{r.channel_integral, r.t, r.d, 25.5f};
        const std::optional<TemaFactorF> f = tema_factor_f(r.configuration, shell, channel);
        ASSERT_TRUE(f);
        expect_hand_value(f->f, r.want_f);
        // G: the inside diameter of an integral side, else its gasket diameter.
        EXPECT_EQ(f->g_shell, r.shell_integral ? 24.0f : 25.0f);
        EXPECT_EQ(f->g_channel, r.channel_integral ? 24.0f : 25.5f);
    }
}

TEST(TemaUTubeTubesheet, InvalidInputGivesNoThickness) {
    EXPECT_FALSE(tema_bending_thickness(1.0f, 24.0f, 150.0f, 0.4f, 0.0f));
    EXPECT_FALSE(tema_bending_thickness(1.0f, 24.0f, 150.0f, 0.0f, 17500.0f));
    EXPECT_FALSE(tema_shear_thickness(150.0f, 20.0f, 0.75f, 0.75f, 17500.0f));
    EXPECT_FALSE(tema_shear_thickness(150.0f, 20.0f, 0.75f, 0.9375f, 0.0f));
    EXPECT_FALSE(tema_ligament_efficiency(1, 0.75f, 0.75f));
    EXPECT_FALSE(tema_ligament_efficiency(1, 1.0f, 0.0f));
    TemaTsSide integral_without_diameter{true, 0.5f, 0.0f, 0.0f};
    EXPECT_FALSE(tema_factor_f(0, integral_without_diameter, TemaTsSide{}));
}

// A vacuum on one side is added to the other side's pressure:
//   Ps = 150, Pt = -15: Ps' = 150 + 15 = 165, Pt' = -15
//   Ps = -15, Pt = 100: Ps' = -15, Pt' = 100 + 15 = 115
TEST(TemaUTubeTubesheet, VacuumOnTheOtherSideAdds) {
    TemaTsPressures p = tema_side_pressures(150.0f, -15.0f);
    EXPECT_EQ(p.shell, 165.0f);
    EXPECT_EQ(p.tube, -15.0f);
    p = tema_side_pressures(-15.0f, 100.0f);
    EXPECT_EQ(p.shell, -15.0f);
    EXPECT_EQ(p.tube, 115.0f);
    p = tema_side_pressures(150.0f, 100.0f);
    EXPECT_EQ(p.shell, 150.0f);
    EXPECT_EQ(p.tube, 100.0f);
}

// Groove allowance max(0, 3/16 L - tube-side allowance):
//   0.1875 - 0.0625 = 0.125 in; 0.1875 - 0.1875 = 0; 4.7625 - 1.5 = 3.2625 mm
TEST(TemaUTubeTubesheet, PassPartitionGrooveAllowance) {
    expect_hand_value(tema_groove_allowance(1.0f, 0.0625f), 0.125);
    EXPECT_EQ(tema_groove_allowance(1.0f, 0.1875f), 0.0f);
    EXPECT_EQ(tema_groove_allowance(1.0f, 0.25f), 0.0f);
    expect_hand_value(tema_groove_allowance(25.4f, 1.5f), 3.2625);
}

// ---------------------------------------------------------------------------
// RCB-7.134 tubesheet extended as a flange

// Bolting pressure PB = 6.2 M/(F^2 G^3), M = 100 000 in-lb, F = 1, G = 24 in:
//   6.2e5 / 13 824 = 44.8495 psi. Effective pressure 150 + 44.8495 = 194.8495,
//   bending thickness with eta = 0.41952, S = 17 500:
//   8 x sqrt(194.8495/7341.6) = 8 x 0.162913 = 1.30330 in
TEST(TemaFlangedExtension, EffectivePressureOfTheBoltingMoment) {
    const float pb = tema_bolting_pressure(100000.0f, 1.0f, 24.0f);
    expect_hand_value(pb, 44.8495);
    const std::optional<float> t =
        tema_bending_thickness(1.0f, 24.0f, 150.0f + pb, 0.41952f, 17500.0f);
    ASSERT_TRUE(t);
    expect_hand_value(*t, 1.30330);
    EXPECT_EQ(tema_bolting_pressure(100000.0f, 0.0f, 24.0f), 0.0f);
}

// Logarithmic extension thickness, D = 40 in, G = 36 in, moments 150 000
// and 200 000 in-lb, S = 20 000 psi:
//   K = 1.111111, K^2 = 1.234568, ln K = 0.1053605
//   3.71 K^2 ln K + K^2 - 1 = 0.482578 + 0.234568 = 0.717146
//   S (D - G)(1.86 K^2 + 1) = 20000 x 4 x 3.296296 = 263 703.7
//   T = 0.98 sqrt(200000 x 0.717146 / 263703.7) = 0.98 x 0.737497 = 0.722747 in
TEST(TemaFlangedExtension, LogarithmicThicknessByHand) {
    float m = 0, s = 0, t = -1;
    ASSERT_TRUE(B_TEMA_LOG_THICK(40.0f, 36.0f, 150000.0f, 200000.0f, 20000.0f, m, s, t));
    EXPECT_EQ(m, 200000.0f);
    EXPECT_EQ(s, 20000.0f);
    expect_hand_value(t, 0.722747);
}

TEST(TemaFlangedExtension, NoExtensionBeyondTheGasketGivesNoThickness) {
    float m = 0, s = 0, t = 7.0f;
    EXPECT_FALSE(B_TEMA_LOG_THICK(36.0f, 36.0f, 1.0f, 2.0f, 20000.0f, m, s, t));
    EXPECT_FALSE(B_TEMA_LOG_THICK(30.0f, 36.0f, 1.0f, 2.0f, 20000.0f, m, s, t));
    EXPECT_FALSE(B_TEMA_LOG_THICK(40.0f, 36.0f, 1.0f, 2.0f, 0.0f, m, s, t));
    EXPECT_EQ(t, 7.0f);
}

class FlangedExtThick : public testing::Test {
  protected:
    void SetUp() override { reset_run_state(engine()); }
    void TearDown() override { reset_run_state(engine()); }
    // Side k: pairs G, bolt circle, W_o, W_g, h_G, S_o, S_g, T_o, T_g, T_max.
    static float& field(int f, int k) { return engine().ts_flange_loads.word(2 * f + k); }
};

// Rear side (k = 2): G = 36 in, W_o = 300 000 lb, W_g = 400 000 lb,
// h_G = 2.5 in, S_o = 20 000 psi, S_g = 25 000 psi:
//   T_o = sqrt(1.9 x 300000 x 2.5 / (20000 x 36)) = sqrt(1.979167) = 1.406829 in
//   T_g = sqrt(1.9 x 400000 x 2.5 / (25000 x 36)) = sqrt(2.111111) = 1.452966 in
//   T_max = 1.452966 in; the front side stays untouched.
TEST_F(FlangedExtThick, OperatingAndSeatingThicknessOfOneSide) {
    field(0, 2) = 36.0f;
    field(2, 2) = 300000.0f;
    field(3, 2) = 400000.0f;
    field(4, 2) = 2.5f;
    field(5, 2) = 20000.0f;
    field(6, 2) = 25000.0f;
    B_FLANGED_EXT_THK(2);
    expect_hand_value(field(7, 2), 1.406829);
    expect_hand_value(field(8, 2), 1.452966);
    expect_hand_value(engine().ts_flange_loads.word(TS_FLANGE_LOADS::REAR_FLANGED_EXT_THK),
                      1.452966);
    EXPECT_EQ(engine().ts_flange_loads.word(TS_FLANGE_LOADS::FRONT_FLANGED_EXT_THK), 0.0f);
}

TEST_F(FlangedExtThick, ZeroOperatingAllowableKeepsTheStoredValue) {
    field(0, 1) = 36.0f;
    field(3, 1) = 400000.0f;
    field(4, 1) = 2.5f;
    field(6, 1) = 25000.0f;
    field(7, 1) = 3.0f;  // stored operating thickness
    B_FLANGED_EXT_THK(1);
    EXPECT_EQ(field(7, 1), 3.0f);
    expect_hand_value(field(8, 1), 1.452966);
    EXPECT_EQ(field(9, 1), 3.0f);  // T_max recomputed from the kept T_o
}

}  // namespace
}  // namespace hx
