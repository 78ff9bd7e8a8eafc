#include "parts/tubesheets/tema_fixed_data.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

TEST(TemaFixedLoadCases, PressureScaleByUnitSetAndCode) {
    EXPECT_FLOAT_EQ(tema_load_case_pressure_scale(3, 2), 1.0f);
    EXPECT_FLOAT_EQ(tema_load_case_pressure_scale(1, 2), 0.1f);
    EXPECT_FLOAT_EQ(tema_load_case_pressure_scale(1, 3), 0.01f);
    EXPECT_FLOAT_EQ(tema_load_case_pressure_scale(1, 1), 1.0f);
}

// Hand calculation of one staged load case, Troom = 70, tube length 192:
// case 1: Ts = 200, Tt = 300, shell alpha 6.5 (property), tube alpha 8.5
//   strain = 130 x 6.5 - 230 x 8.5 = 845 - 1955 = -1110 (1e-6)
//   differential expansion = -(192 x -1110)/10^6 = 0.21312
// case 2 given with unit set 2: a shell pressure item of 10 is stored as 1.0;
// its temperatures are 0, so no property is fetched and its strain uses the
// coefficients held (0): strain 0.
TEST(TemaFixedLoadCases, StagesDesignAndLoadCasesWithStrainHandCalculation) {
    TemaLoadCaseInput in;
    in.tube_design_temperature = 400;
    in.shell_design_temperature = 350;
    in.tube_design_pressure = 100;
    in.shell_design_pressure = 150;
    in.shell_temperature[0] = 200;
    in.tube_temperature[0] = 300;
    in.shell_pressure[0] = 120;
    in.shell_pressure[1] = 10;
    in.pressure_scale = tema_load_case_pressure_scale(1, 2);
    in.room_temperature = 70;
    in.tube_length = 192;
    int shell_fetches = 0;
    in.shell_alpha = [&](float t) {
        ++shell_fetches;
        EXPECT_FLOAT_EQ(t, 200.0f);
        return 6.5f;
    };
    in.tube_alpha = [](float) { return 8.5f; };
    in.shell_modulus = [](float) { return 27.5f; };
    in.tube_modulus = [](float) { return 27.0f; };
    in.front_modulus = [](float t) { return t == 250.0f ? 27.1f : -1.0f; };
    TemaLoadCases cases;
    cases.tube_pressure[4] = 55;  // an earlier staging in the same run
    tema_stage_load_cases(in, cases);

    EXPECT_FLOAT_EQ(cases.tube_pressure[0], 100.0f);
    EXPECT_FLOAT_EQ(cases.tube_pressure[1], 0.0f);
    EXPECT_FLOAT_EQ(cases.tube_pressure[2], 100.0f);
    EXPECT_FLOAT_EQ(cases.shell_pressure[0], 0.0f);
    EXPECT_FLOAT_EQ(cases.shell_pressure[2], 150.0f);
    EXPECT_FLOAT_EQ(cases.shell_temperature[1], 350.0f);
    EXPECT_FLOAT_EQ(cases.shell_pressure[3], 12.0f);  // 120 x 0.1
    EXPECT_FLOAT_EQ(cases.shell_pressure[4], 1.0f);   // 10 x 0.1
    EXPECT_FLOAT_EQ(cases.tube_pressure[4], 55.0f);   // item 0 keeps the entry
    EXPECT_EQ(shell_fetches, 1);
    EXPECT_FLOAT_EQ(cases.front_modulus[0], 27.1f);  // at (200 + 300)/2
    EXPECT_FLOAT_EQ(cases.rear_modulus[0], 0.0f);    // no rear material given
    EXPECT_FLOAT_EQ(cases.strain[0], -1110.0f);
    EXPECT_NEAR(cases.differential[0], 0.21312f, 1e-6f);
    EXPECT_FLOAT_EQ(cases.strain[1], 0.0f);
    EXPECT_FLOAT_EQ(cases.differential[1], 0.0f);
}

TEST(TemaFixedLoadCases, GivenCoefficientsReplaceProperties) {
    TemaLoadCaseInput in;
    in.shell_temperature[0] = 170;
    in.tube_temperature[0] = 70;
    in.room_temperature = 70;
    in.tube_length = 100;
    in.shell_alpha_given = 7.0f;
    in.tube_modulus_given = 28.3f;
    in.shell_alpha = [](float) { return 99.0f; };
    in.tube_modulus = [](float) { return 99.0f; };
    TemaLoadCases cases;
    tema_stage_load_cases(in, cases);
    // strain = 100 x 7.0 - 0 = 700; differential = -(100 x 700)/10^6
    EXPECT_FLOAT_EQ(cases.shell_alpha[0], 7.0f);
    EXPECT_FLOAT_EQ(cases.tube_modulus[0], 28.3f);
    EXPECT_FLOAT_EQ(cases.strain[0], 700.0f);
    EXPECT_FLOAT_EQ(cases.differential[0], -0.07f);
}

TEST(TemaFixedLoadCases, GoverningPairIsFirstLargestDifference) {
    std::array<float, kTemaLoadCases> ts{}, tt{};
    EXPECT_EQ(tema_governing_load_case(ts, tt), 0);  // all equal: none
    ts = {100, 300, 200, 500};
    tt = {100, 200, 300, 500};
    EXPECT_EQ(tema_governing_load_case(ts, tt), 2);  // |100| twice: the first
    tt[3] = 650;
    EXPECT_EQ(tema_governing_load_case(ts, tt), 4);
}

// Hand calculation, tube 0.75 x 0.065, E_t = 27.0e6, Sy_t = 25000:
//   r = 0.25 sqrt(0.62^2 + 0.75^2) = 0.25 x 0.973088 = 0.2432720
//   Cc = sqrt(1.97393e7 x 27.0/25000) = sqrt(21318.44) = 146.00837
// span 36, k 0.8: kl/r = 28.8/0.2432720 = 118.3860 < Cc
//   Sc0 = 25000 (1 - 118.3860/292.01674) = 14864.79
// span 120, k 1.3 limited to 1.0: kl/r = 493.2751 >= Cc
//   Sc0 = 9.86965e6 x 27.0/493.2751^2 = 1095.184
TEST(TemaFixedTubeColumn, InelasticAndEulerBranchesHandCalculation) {
    const TemaTubeColumn a = tema_tube_column(0.75f, 0.065f, 36.0f, 0.8f, 27.0f, 25000.0f);
    ASSERT_TRUE(a.valid);
    EXPECT_NEAR(a.radius_of_gyration, 0.2432720f, 1e-6f);
    EXPECT_NEAR(a.column_constant, 146.00837f, 2e-3f);
    EXPECT_NEAR(a.slenderness, 118.3860f, 2e-3f);
    EXPECT_NEAR(a.base_compressive, 14864.79f, 0.1f);
    const TemaTubeColumn b = tema_tube_column(0.75f, 0.065f, 120.0f, 1.3f, 27.0f, 25000.0f);
    EXPECT_FLOAT_EQ(b.span_factor, 1.0f);
    EXPECT_NEAR(b.slenderness, 493.2751f, 5e-3f);
    EXPECT_NEAR(b.base_compressive, 1095.184f, 0.05f);
}

TEST(TemaFixedTubeColumn, SpanFactorLimitsAndGuards) {
    EXPECT_FLOAT_EQ(tema_tube_column(0.75f, 0.065f, 36, 0.5f, 27, 25000).span_factor, 0.6f);
    EXPECT_FLOAT_EQ(tema_tube_column(0.75f, 0.065f, 36, -1.0f, 27, 25000).span_factor, -1.0f);
    // No span: kl/r = 0 and Sc0 = Sy_t.
    EXPECT_FLOAT_EQ(tema_tube_column(0.75f, 0.065f, 0, 1, 27, 25000).base_compressive, 25000.0f);
    // No yield strength: no column values, never a division by zero.
    const TemaTubeColumn z = tema_tube_column(0.75f, 0.065f, 36, 1, 27, 0);
    EXPECT_FALSE(z.valid);
    EXPECT_FLOAT_EQ(z.base_compressive, 0.0f);
}

// (192 - 1.5 - 1.5)(130 x 6.5 - 230 x 8.5)/(-10^6) = 189 x (-1110)/(-10^6)
// = 0.20979
TEST(TemaFixedShellAndTubes, DifferentialExpansionHandCalculation) {
    EXPECT_NEAR(tema_differential_expansion(0, 192, 1.5f, 1.5f, 130, 230, 6.5f, 8.5f), 0.20979f,
                1e-6f);
    EXPECT_FLOAT_EQ(tema_differential_expansion(0.3f, 192, 1.5f, 1.5f, 130, 230, 6.5f, 8.5f), 0.3f);
}

// Ro = 12.375, t = 0.375: A = 0.125/(12.375/0.375) = 0.125/33 = 0.00378788
TEST(TemaFixedShellAndTubes, ShellCompressiveAllowable) {
    EXPECT_NEAR(tema_shell_factor_a(12.375f, 0.375f), 0.00378788f, 1e-8f);
    EXPECT_FLOAT_EQ(tema_shell_factor_a(12.375f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(tema_shell_compressive_allowable(17500, 12000, 0), 12000.0f);
    EXPECT_FLOAT_EQ(tema_shell_compressive_allowable(17500, 0, 0), 17500.0f);
    EXPECT_FLOAT_EQ(tema_shell_compressive_allowable(17500, 19000, 0), 17500.0f);
    EXPECT_FLOAT_EQ(tema_shell_compressive_allowable(17500, 12000, 9000), 9000.0f);
}

}  // namespace
}  // namespace hx
