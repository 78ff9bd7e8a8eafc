#include "parts/tubesheets/tema_fixed_thickness.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "parts/tubesheets/within_tolerance.h"

namespace hx {
namespace {

using test::expect_hand_value;

TEST(TemaFixedFactorF, EdgesOfTheRange) {
    EXPECT_FLOAT_EQ(tema_f_factor(0.02f), 1.0f);
    EXPECT_FLOAT_EQ(tema_f_factor(0.05f), 0.8f);
    EXPECT_NEAR(tema_f_factor(0.035f), 0.89999f, 1e-5f);  // 1.1333 - 6.666 x 0.035
    EXPECT_FLOAT_EQ(tema_f_factor(0.01f), 1.0f);
}

// 6.2 M/(G^3 F^2) = 6.2 x 100000/(24^3 x 0.9^2) = 620000/11197.44 = 55.3697
TEST(TemaFixedBolting, BoltingPressureHandCalculation) {
    EXPECT_NEAR(tema_bolting_pressure(100000, 24, 0.9f, false), 55.3697f, 1e-3f);
    EXPECT_FLOAT_EQ(tema_bolting_pressure(100000, 24, 0.9f, true), 0.0f);
    EXPECT_FLOAT_EQ(tema_bolting_pressure(-5, 24, 0.9f, false), 0.0f);
}

// The exchanger of the hand calculations below (US units):
// G = 24, ts = 0.375, Do = 24.75, tubes 0.75 x 0.065, N = 400, p = 0.9375
// triangular: eta = 1 - 0.907/(0.9375/0.75)^2 = 1 - 0.907/1.5625 = 0.41952
// E_s = 27.9, E_t = 27.0, E_ts = 27.9 (millions), S = 17500
// alpha_s = 6.5, alpha_t = 8.5 (1e-6/F), rises 130 F (shell), 230 F (tubes)
// Ps = 150, Pt = 100, tube length 192, c_ts = 0.125, DL = 22, ts/G = 0.0156
// so F = 1.0, no bolting pressures.
TemaFixedStepInput exchanger() {
    TemaFixedStepInput in;
    in.g = 24;
    in.ts = 0.375f;
    in.shell_od = 24.75f;
    in.tube_od = 0.75f;
    in.tube_wall = 0.065f;
    in.tube_count = 400;
    in.pitch = 0.9375f;
    in.eta = 1.0f - 0.907f / ((0.9375f / 0.75f) * (0.9375f / 0.75f));
    in.e_shell = 27.9f;
    in.e_tube = 27.0f;
    in.e_sheet = 27.9f;
    in.allowable = 17500;
    in.shell_alpha = 6.5f;
    in.tube_alpha = 8.5f;
    in.shell_rise = 130;
    in.tube_rise = 230;
    in.ps = 150;
    in.pt = 100;
    in.f_shell = tema_f_factor(0.375f / 24.0f);
    in.f_chan = in.f_shell;
    in.dj = 24;
    in.tube_length = 192;
    in.sheet_allowance = 0.125f;
    in.dl = 22;
    return in;
}

struct StepCase {
    const char* name;
    bool with_element;
    float spring_rate, dj;
    float j, pd, ps_factor, ps_eff, pt_eff, p_bs, p_bt, t_shell, t_tube, p_ss, p_st, t_shear_tube;
};

// Hand calculation at T = 1.5, condition 1 (no expansion element):
//   T_tot = 1.5 + 0.125 = 1.625, L = 192 - 2 x 1.625 = 188.75
//   ft = 1 - 400 (0.62/24)^2 = 0.7330556; fs = 1 - 400 (0.75/24)^2 = 0.609375
//   K = 27.9 x 0.375 x 24.375/(27.0 x 0.065 x 0.685 x 400) = 255.0234/480.87
//     = 0.5303376
//   Fq = 0.25 + 0.4 [300 x 0.375 x 27.9/(0.5303376 x 188.75 x 27.9)
//     x (24/1.625)^3]^(1/4) = 0.25 + 0.4 (1.1238 x 3221.6)^(1/4) = 3.352821
//   J = 1; 1 + J K Fq = 2.778130
//   Pd = 4 x 27.9 x 0.375 (130 x 6.5 - 230 x 8.5)/((24.75 - 1.125) 2.778130)
//     = 41.85 x (-1110)/65.63330 = -707.7739
//   P's factor = 0.4 (1.5 + K (1.5 + fs))/2.778130 = 0.3770427; P's = 56.5564
//   P't factor = (1 + 0.4 K (1.5 + ft))/2.778130 = 0.5304687; P't = 53.04687
//   P_bs = max(|P's|, |(P's - Pd)/2|, |Pd/2|) = (56.5564 + 707.7739)/2 = 382.1652
//   P_bt (P's > 0) = max(|P't|, |(Pd + P't)/2|) = 327.3635
//   T_shell = 24/3 sqrt(382.1652/(0.41952 x 17500)) = 1.825241
//   T_tube = 8 sqrt(327.3635/7341.6) = 1.689312
//   shear: 0.31 x 22/(1 - 0.8)/17500 = 0.001948571 per unit pressure
//   P_ss = 382.1652, P_st = 327.3635, T_shear tube = 0.6378912
// Condition 2, SJ = 20000, DJ = 26:
//   J = 188.75 x 20000/(3.1416e6 x 27.9 x 24.375 x 0.375 + 3775000)
//     = 3775000/804966... = 0.004689694
//   1 + J K Fq = 1.008339; Pd = 4 x 0.004689694 x 27.9 x 0.375 x (-1110)
//     /(23.625 x 1.008339) = -9.145018
//   (DJ/G)^2 - 1 = 0.1736111
//   P's factor = [0.4 J (1.5 + K 2.109375) - 0.5 (1 - J) 0.1736111]/1.008339
//     = -0.08081226; P's = -12.12184
//   P't factor = (1 + 0.4 J K 2.2330556)/1.008339 = 0.9939333; P't = 99.39333
//   P_bs = max(12.12184, |(P's - Pd)/2| = 1.48841, |Pd/2| = 4.57251) = 12.12184
//   P_bt (P's <= 0) = max(|P't - P's| = 111.5152, |(P't - P's + Pd)/2|)
//     = 111.5152
//   T_shell = 8 sqrt(12.12184/7341.6) = 0.3250715; T_tube = 0.9859652
//   P_ss = 12.12184, P_st = 111.5152, T_shear tube = 0.2172953
TEST(TemaFixedStep, EffectivePressuresAndThicknessesHandCalculation) {
    const StepCase cases[] = {
        {"condition 1", false, 0, 24, 1.0f, -707.7739f, 0.3770427f, 56.5564f, 53.04687f, 382.1652f,
         327.3635f, 1.825241f, 1.689312f, 382.1652f, 327.3635f, 0.6378912f},
        {"condition 2", true, 20000, 26, 0.004689694f, -9.145018f, -0.08081226f, -12.12184f,
         99.39333f, 12.12184f, 111.5152f, 0.3250715f, 0.9859652f, 12.12184f, 111.5152f, 0.2172953f},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        TemaFixedStepInput in = exchanger();
        in.with_element = c.with_element;
        in.spring_rate = c.spring_rate;
        in.dj = c.dj;
        const TemaFixedStep s = tema_fixed_step(in, 1.5f);
        ASSERT_TRUE(s.valid);
        EXPECT_FLOAT_EQ(s.length, 188.75f);
        EXPECT_NEAR(s.k, 0.5303376f, 1e-6f);
        EXPECT_NEAR(s.fs, 0.609375f, 1e-6f);
        EXPECT_NEAR(s.ft, 0.7330556f, 1e-6f);
        EXPECT_NEAR(s.fq, 3.352821f, 1e-4f);
        EXPECT_NEAR(s.j, c.j, 1e-3f * c.j);
        expect_hand_value(s.pd, c.pd, "Pd");
        EXPECT_NEAR(s.ps_factor, c.ps_factor, 1e-4f);
        EXPECT_NEAR(s.ps_eff, c.ps_eff, 1e-3f * std::abs(c.ps_eff));
        EXPECT_NEAR(s.pt_eff, c.pt_eff, 1e-3f * c.pt_eff);
        EXPECT_NEAR(s.p_bs, c.p_bs, 1e-3f * c.p_bs);
        EXPECT_NEAR(s.p_bt, c.p_bt, 1e-3f * c.p_bt);
        EXPECT_NEAR(s.t_shell, c.t_shell, 1e-3f * c.t_shell);
        EXPECT_NEAR(s.t_tube, c.t_tube, 1e-3f * c.t_tube);
        EXPECT_NEAR(s.p_ss, c.p_ss, 1e-3f * c.p_ss);
        EXPECT_NEAR(s.p_st, c.p_st, 1e-3f * c.p_st);
        EXPECT_NEAR(s.t_shear_tube, c.t_shear_tube, 1e-3f * c.t_shear_tube);
    }
}

// J = 0 (element without spring rate) and both pressures non-negative: the
// halved combinations drop out and the tube-side pressure is
// Pt + Ps/2 ((DJ/G)^2 - 1) = 100 + 75 x 0.1736111 = 113.0208
// P's = -0.5 x 0.1736111 x 150 = -13.02083; P_bs = 13.02083; Pd = 0.
TEST(TemaFixedStep, ZeroJointFactorUsesThePlainTubeSidePressure) {
    TemaFixedStepInput in = exchanger();
    in.with_element = true;
    in.dj = 26;
    const TemaFixedStep s = tema_fixed_step(in, 1.5f);
    ASSERT_TRUE(s.valid);
    EXPECT_FLOAT_EQ(s.j, 0.0f);
    EXPECT_FLOAT_EQ(s.pd, 0.0f);
    EXPECT_NEAR(s.p_bt, 113.0208f, 1e-3f);
    EXPECT_NEAR(s.p_bs, 13.02083f, 1e-4f);
    EXPECT_NEAR(s.p_st, 113.0208f, 1e-3f);
}

TEST(TemaFixedStep, VoidGeometryGivesNoStep) {
    TemaFixedStepInput in = exchanger();
    in.tube_count = 0;
    EXPECT_FALSE(tema_fixed_step(in, 1.5f).valid);
    in = exchanger();
    in.pitch = 0.75f;  // pitch equal to the tube diameter: no ligament for shear
    EXPECT_FALSE(tema_fixed_step(in, 1.5f).valid);
    in = exchanger();
    in.allowable = 0;
    EXPECT_FALSE(tema_fixed_step(in, 1.5f).valid);
}

// Start: max(24.25/2 sqrt(150/17500), 24/2 sqrt(100/17500)) = max(1.122557,
// 0.907115) = 1.122557, rounded up to 1/16: 1.125.
TEST(TemaFixedIteration, StartingThicknessHandCalculation) {
    EXPECT_FLOAT_EQ(tema_start_thickness(0, 24.25f, 24, 150, 100, 1, 17500, 0.5f, 0.0625f), 1.125f);
    EXPECT_FLOAT_EQ(tema_start_thickness(0, 24.25f, 24, 150, 100, 1, 17500, 1.4f, 0.0625f),
                    1.4375f);
    EXPECT_FLOAT_EQ(tema_start_thickness(2.0f, 24.25f, 24, 150, 100, 1, 17500, 0, 0.0625f), 2.0f);
    EXPECT_FLOAT_EQ(tema_start_thickness(0, 24.25f, 24, 150, 100, 1, 0, 0, 0.0625f), 0.0f);
}

// Condition 1 from T = 1.0 with the step formulas above, rounded up to 1/16:
//   T = 1.0    -> required 1.675255 -> 1.6875 (off by 40.7 %)
//   T = 1.6875 -> required 1.869027 -> 1.875 (10 %)
//   T = 1.875  -> required 1.908047 -> 1.9375 (3.2 %)
//   T = 1.9375 -> required 1.920144 -> 1.9375 (0 %): settled at 1.9375
TEST(TemaFixedIteration, SettlesOnTheBendingThicknessHandCalculation) {
    const TemaFixedIteration it = tema_fixed_iteration(exchanger(), 1.0f, 0.75f, 0.0625f, 0);
    EXPECT_TRUE(it.converged);
    EXPECT_FALSE(it.limit_message);
    EXPECT_EQ(it.iterations, 3);
    EXPECT_FLOAT_EQ(it.thickness, 1.9375f);
    EXPECT_NEAR(it.last.t_shell, 1.920144f, 1e-3f);
}

// The observer sees each of the four steps of the hand calculation above,
// in order, at T = 1.0, 1.6875, 1.875 and 1.9375 (the bending thicknesses
// 1.675255, 1.869027, 1.908047, 1.920144 of those steps), and the lambda
// that observes them keeps what it captured by reference.
TEST(TemaFixedIteration, ObserverSeesEveryStepInOrder) {
    std::vector<float> seen;
    const auto observe = [&seen](const TemaFixedStep& s) { seen.push_back(s.t_shell); };
    tema_fixed_iteration(exchanger(), 1.0f, 0.75f, 0.0625f, 0, observe);
    const float hand[] = {1.675255f, 1.869027f, 1.908047f, 1.920144f};
    ASSERT_EQ(seen.size(), std::size(hand));
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], hand[i], 1e-3f) << i;
}

// The iteration hands back its first step, the step at the starting
// thickness, which the fixed-tubesheet run takes for the factors ft, K and fs
// of a condition in place of evaluating that step again: it must hold the
// bits of tema_fixed_step(in, start) in every field, over starts that settle
// at once, take several steps (the first row: four steps, as worked by
// hand above), sit on the floor, and give void formulas.
TEST(TemaFixedIteration, FirstStepIsTheStepAtTheStartBitForBit) {
    struct Row {
        const char* name;
        float start, floor, given;
        bool with_element, corroded, no_sheet_modulus;
        float pair_front, pair_rear;
    };
    const Row rows[] = {
        {"several steps", 1.0f, 0.75f, 0, false, false, false, 0, 0},
        {"settled at once", 1.9375f, 0, 0, false, false, false, 0, 0},
        {"given thickness", 1.95f, 0, 1.95f, false, false, false, 0, 0},
        {"floor governs", 1.0f, 2.5f, 0, false, false, false, 0, 0},
        {"corroded", 1.25f, 0, 0, false, true, false, 0, 0},
        {"with element", 1.0f, 0, 0, true, false, false, 0, 0},
        {"pair of tubesheets", 1.0f, 0, 0, false, false, false, 1.5f, 1.75f},
        {"void formulas", 1.0f, 0, 0, false, false, true, 0, 0},
        {"zero start", 0.0f, 0, 0, false, false, false, 0, 0},
    };
    const auto fields = [](const TemaFixedStep& s) {
        return std::vector<float>{s.length,
                                  s.total_thickness,
                                  s.k,
                                  s.fs,
                                  s.ft,
                                  s.fq,
                                  s.j,
                                  s.pd,
                                  s.ps_factor,
                                  s.pt_factor,
                                  s.ps_eff,
                                  s.pt_eff,
                                  s.p_bs,
                                  s.p_bt,
                                  s.p_d,
                                  s.p_ss,
                                  s.p_st,
                                  s.p_sd,
                                  s.t_shell,
                                  s.t_tube,
                                  s.t_shear_shell,
                                  s.t_shear_tube,
                                  s.valid ? 1.0f : 0.0f};
    };
    for (const Row& row : rows) {
        TemaFixedStepInput in = exchanger();
        in.with_element = row.with_element;
        in.spring_rate = row.with_element ? 25000.0f : 0.0f;
        in.dj = row.with_element ? 27.5f : 24.0f;
        in.corroded = row.corroded;
        in.tube_side_allowance = row.corroded ? 0.0625f : 0.0f;
        if (row.no_sheet_modulus) in.e_sheet = 0;
        in.pair_front = row.pair_front;
        in.pair_rear = row.pair_rear;
        in.e_front = in.e_rear = 27.9f;
        in.rear = row.pair_front > 0;
        const TemaFixedIteration it =
            tema_fixed_iteration(in, row.start, row.floor, 0.0625f, row.given);
        const std::vector<float> want = fields(tema_fixed_step(in, row.start));
        const std::vector<float> got = fields(it.first);
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(std::bit_cast<uint32_t>(got[i]), std::bit_cast<uint32_t>(want[i]))
                << row.name << ", field " << i;
    }
}

TEST(TemaFixedIteration, GivenThicknessWithinToleranceStays) {
    // Given 1.95: required 1.9375 is within 1.5 % (0.6 %), the given stays.
    const TemaFixedIteration it = tema_fixed_iteration(exchanger(), 1.95f, 0, 0.0625f, 1.95f);
    EXPECT_TRUE(it.converged);
    EXPECT_FLOAT_EQ(it.thickness, 1.95f);
    EXPECT_FLOAT_EQ(it.required, 1.9375f);
}

TEST(TemaFixedIteration, FloorGovernsAndVoidInputIsNoDesign) {
    const TemaFixedIteration floor = tema_fixed_iteration(exchanger(), 1.0f, 2.5f, 0.0625f, 0);
    EXPECT_TRUE(floor.converged);
    EXPECT_FLOAT_EQ(floor.thickness, 2.5f);
    TemaFixedStepInput in = exchanger();
    in.e_sheet = 0;
    const TemaFixedIteration bad = tema_fixed_iteration(in, 1.0f, 0, 0.0625f, 0);
    EXPECT_FALSE(bad.converged);
}

}  // namespace
}  // namespace hx
