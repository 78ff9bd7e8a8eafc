// Tubesheet metal temperatures: the ligaments as fins heated by the
// tube-side fluid, and the plain plate conducting between two films. Hand
// calculations in the comments.
#include "parts/tubesheets/tubesheet_metal_temp.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "material/mat_prop_hook.h"
#include "parts/shells/shells_fixture.h"
#include "parts/tubesheets/tubesheet_metal_temp_words.h"
#include "parts/tubesheets/within_tolerance.h"

namespace hx {
namespace {

using test::expect_hand_value;
using C = TS_METAL_TEMP;

// A material with no conductivity in its data.
void no_conductivity(int64_t, float, float&, float, float) {
    engine().material.result.fill(0.0f);
}

// 1 in x 0.083 in tubes (di = 0.834 in) on a 1.25 in pitch, tubesheet
// h = 2 in, US units; hs = 100, ht = 200 Btu/(h ft2 F), k = 30 Btu/(h ft F),
// shell side 400 F, tube side 200 F.
class TsMetalTemp : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        set_mat_prop_fetch(&no_conductivity);
        ZMAT(11) = 1109;
        ZOD(38) = 1.0f;
        ZTKS(38) = 0.083f;
        ZDIMA(38) = 1.25f;
        ZDIMC(38) = 3;  // square
        ZNO(124) = 450;
        ZNO(125) = 250;
        X(164) = 100;
        X(165) = 200;
        X(166) = 30;
        X(167) = 400;
        X(168) = 200;
    }
    void TearDown() override {
        set_mat_prop_fetch(nullptr);
        ShellTest::TearDown();
    }
    struct Call {
        float result = -1, mean = -1;
        int64_t load_case = 1;
    };
    static Call run(int64_t load_case, float tt = 0, float ts = 0) {
        Call c;
        c.load_case = load_case;
        float h = 2.0f;
        B_TS_METAL_TEMP(h, c.result, c.mean, tt, ts, c.load_case);
        return c;
    }
    static float word(int n) { return engine().ts_metal_temp.word(n); }
};

// Square pitch cell: S = 3.14159 x 0.834 x 2 = 5.24017 in2,
//   A = 1.25^2 - 0.7853975 x 0.834^2 = 1.01621 in2, S/A = 5.15657.
// L = 2/12 = 0.166667 ft, k/L = 180, Bi = 200/180 = 1.11111, r = 2,
// dT = 200. m = sqrt(5.15657 x 1.11111) = 2.39364,
// a = S/(A m) = 2.15428, phi = a (a tanh m + 1)/(tanh m + a) = 2.14118,
// psi = 1/(cosh m + m (A/S) sinh m) = 0.124326, Y = phi r + 1 = 5.28235.
//   T28 = 200 + 200/Y = 237.862; T29 = 200 + 200 psi/Y = 204.707;
//   T31 = 200 + (phi - psi) 200/(S/A Y) = 214.809.
// Plain plate: T36 = 200 + 200/(1 + 2/2.11111) = 302.703;
//   T37 = 200 + 200/(1.11111 + 1 + 2) = 248.649. Result 302.703, mean 300.
TEST_F(TsMetalTemp, SquarePitchFinAndPlainPlate) {
    const Call c = run(3);
    expect_hand_value(word(C::BORE_AREA), 5.24017);
    expect_hand_value(word(C::CELL_AREA), 1.01621);
    expect_hand_value(word(C::THICKNESS_FT), 0.166667);
    expect_hand_value(word(C::FIN_PARAM), 2.39364);
    expect_hand_value(word(C::AREA_RATIO), 2.15428);
    expect_hand_value(word(C::PHI), 2.14118);
    expect_hand_value(word(C::PSI), 0.124326);
    expect_hand_value(word(C::SHELL_FACE), 237.862);
    expect_hand_value(word(C::TUBE_FACE), 204.707);
    expect_hand_value(word(C::MAX_FACE), 237.862);
    expect_hand_value(word(C::MEAN_METAL), 214.809);
    expect_hand_value(word(C::PLATE_SHELL_FACE), 302.703);
    expect_hand_value(word(C::PLATE_TUBE_FACE), 248.649);
    expect_hand_value(word(C::PLATE_MAX_FACE), 302.703);
    expect_hand_value(c.result, 302.703);
    EXPECT_EQ(c.mean, 300.0f);
    expect_hand_value(ZTYP(130), 214.809);
    // The case's entries.
    const TS_METAL_TEMP& tm = engine().ts_metal_temp;
    EXPECT_EQ(tm.at(C::LC_MEAN, 3), 300.0f);
    EXPECT_EQ(tm.at(C::LC_SHELL_TEMP, 3), 400.0f);
    EXPECT_EQ(tm.at(C::LC_TUBE_TEMP, 3), 200.0f);
    expect_hand_value(tm.at(C::LC_SHELL_FACE, 3), 237.862);
    expect_hand_value(tm.at(C::LC_TUBE_FACE, 3), 204.707);
    expect_hand_value(tm.at(C::LC_PLATE_MAX_FACE, 3), 302.703);
    expect_hand_value(tm.at(C::LC_RESULT, 3), 302.703);
    EXPECT_EQ(tm.at(C::LC_RESULT, 2), 0.0f);
}

// Triangular pitch cell: S = 0.5 x 5.24017 = 2.62009 in2,
//   A = 0.433 x 1.5625 - 0.39269876 x 0.695556 = 0.403419 in2, S/A = 6.49471;
//   m = sqrt(6.49471 x 1.11111) = 2.68633, a = 2.41769, phi = 2.40840,
//   psi = 0.0962069, Y = 5.81680: T28 = 200 + 200/Y = 234.383,
//   T31 = 200 + (phi - psi) 200/(S/A Y) = 212.241; the plain plate is as for
//   the square pitch (302.703, 248.649).
TEST_F(TsMetalTemp, TriangularPitch) {
    ZDIMC(38) = 1;
    const Call c = run(1);
    expect_hand_value(word(C::BORE_AREA), 2.62009);
    expect_hand_value(word(C::CELL_AREA), 0.403419);
    expect_hand_value(word(C::SHELL_FACE), 234.383);
    expect_hand_value(word(C::MEAN_METAL), 212.241);
    expect_hand_value(word(C::PLATE_TUBE_FACE), 248.649);
    expect_hand_value(c.result, 302.703);
}

// Ts = Tt: every temperature equals Tt.
TEST_F(TsMetalTemp, EqualFluidTemperatures) {
    const Call c = run(5, 250, 250);
    EXPECT_FLOAT_EQ(word(C::SHELL_FACE), 250.0f);
    EXPECT_FLOAT_EQ(word(C::TUBE_FACE), 250.0f);
    EXPECT_FLOAT_EQ(word(C::MEAN_METAL), 250.0f);
    EXPECT_FLOAT_EQ(c.result, 250.0f);
    EXPECT_EQ(c.mean, 250.0f);
}

// Temperatures: the larger input item of a side (150 and 200 -> 200), and
// with all items 0 the side's design temperature (450 and 250 F).
TEST_F(TsMetalTemp, DefaultTemperatures) {
    X(167) = 150;
    X(169) = 200;
    run(1);
    EXPECT_EQ(word(C::SHELL_TEMP), 200.0f);
    for (int n = 167; n <= 170; ++n) X(n) = 0;
    const Call c = run(1);
    EXPECT_EQ(word(C::SHELL_TEMP), 450.0f);
    EXPECT_EQ(word(C::TUBE_TEMP), 250.0f);
    EXPECT_EQ(c.mean, 350.0f);
    EXPECT_EQ(word(tmw::DESIGN_MEAN_TEMP), 350.0f);
}

// The case number is clamped to 1..13 and written back.
TEST_F(TsMetalTemp, CaseClamped) {
    EXPECT_EQ(run(0).load_case, 1);
    EXPECT_EQ(run(-4).load_case, 1);
    EXPECT_EQ(run(14).load_case, 13);
    expect_hand_value(engine().ts_metal_temp.at(C::LC_RESULT, 13), 302.703);
}

// No conductivity given or in the data: 30 Btu/(h ft F) in US units,
// 52 W/(m K) in SI (h = 2 mm -> L = 0.002 m).
TEST_F(TsMetalTemp, DefaultConductivity) {
    X(166) = 0;
    run(1);
    EXPECT_EQ(word(C::CONDUCTIVITY), 30.0f);
    ZTKS(124) = 2;
    run(1);
    EXPECT_EQ(word(C::CONDUCTIVITY), 52.0f);
    EXPECT_FLOAT_EQ(word(C::THICKNESS_FT), 0.002f);
    EXPECT_EQ(word(C::UNIT_SYSTEM), 2.0f);
}

// A given mean metal temperature (item 1009) goes to master cell 130; word
// 31 still holds the computed mean. A missing film coefficient gives no
// result and leaves the fin words as they were.
TEST_F(TsMetalTemp, GivenMeanAndMissingFilm) {
    X(1009) = 222;
    run(1);
    EXPECT_EQ(ZTYP(130), 222.0f);
    expect_hand_value(word(C::MEAN_METAL), 214.809);
    X(164) = 0;
    const Call c = run(2, 300, 500);
    EXPECT_EQ(c.result, 0.0f);
    EXPECT_EQ(c.mean, 400.0f);
    expect_hand_value(word(C::SHELL_FACE), 237.862);
    EXPECT_EQ(engine().ts_metal_temp.at(C::LC_RESULT, 2), 0.0f);
    expect_hand_value(engine().ts_metal_temp.at(C::LC_SHELL_FACE, 2), 237.862);
}

// Item 1105 = 2: nothing is written, not even the results.
TEST_F(TsMetalTemp, SwitchedOff) {
    X(1105) = 2;
    const Call c = run(20);
    EXPECT_EQ(c.result, -1.0f);
    EXPECT_EQ(c.mean, -1.0f);
    EXPECT_EQ(c.load_case, 20);
    EXPECT_EQ(word(C::SHELL_TEMP), 0.0f);
}

}  // namespace
}  // namespace hx
