// B_UHX_FLOATING's passes on a small stationary tubesheet gasketed on both
// sides (configuration "d"), moduli and allowables typed as input items (US
// units): the design ends on a rounded thickness that meets the bending
// allowable 1.5 S of every computed case; a given thickness is rated.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/engine_state.h"
#include "parts/shells/shells_fixture.h"
#include "parts/tubesheets/floating_tubesheet.h"

namespace hx {
namespace {

class FloatingDesign : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
        for (int item : {1298, 1650, 1494, 1289, 1294}) X(item) = 27.9f;  // x 1e6 psi
        X(144) = 20000;
        X(1140) = X(145) = 15000;
        X(1287) = X(1292) = 20000;
        X(1493) = 30000;
        ZMAT(11) = ZMAT(38) = ZMAT(1) = ZMAT(2) = 1;
        ZOD(11) = 36;
        ZNO(38) = 500;
        ZDIMA(38) = 1.0f;
        ZDIMC(38) = 1;
        ZOD(38) = 0.75f;
        ZTKS(38) = 0.065f;
        ZDIMB(38) = 192;
        ZDIMI(38) = 30;
        ZDIMH(1) = ZDIMH(2) = 31;
        ZTKS(1) = ZTKS(2) = 0.5f;
        ZDIMD(31) = 32.5f;
        ZDIMD(35) = 32;
        ZTYP(129) = 300;
        ZNO(124) = ZNO(125) = 300;
        RC(70) = 150;
        RC(71) = 300;
    }
};

TEST_F(FloatingDesign, RoundedThicknessMeetsEveryCase) {
    float h = 0;
    int64_t changed = 0;
    B_UHX_FLOATING(11, h, changed);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(engine().uhx_float_results.config[0], 'd');
    ASSERT_GT(h, 0.5f);
    EXPECT_NEAR(h / 0.0625f, std::round(h / 0.0625f), 1e-3f);
    const UHX_FLOAT_CASES& t = engine().uhx_float_cases;
    for (int c = 1; c <= 4; ++c) {
        SCOPED_TRACE(c);
        ASSERT_TRUE(t.computed[0][static_cast<std::size_t>(c - 1)]);
        EXPECT_LE(std::abs(t.at(16, 1, c)), t.at(17, 1, c) + 0.01f);  // sigma, allowable
        EXPECT_FLOAT_EQ(t.at(48, 1, c), h);
    }
    // Configuration "d" takes four cases only.
    EXPECT_FALSE(t.computed[0][4]);
    // The governing required thickness is not above the design.
    EXPECT_LE(A(30, 13), h + 1e-4f);
    EXPECT_FALSE(has_message(749));
}

TEST_F(FloatingDesign, GivenThicknessIsRatedAndReported) {
    ZDIMH(15) = 0.5f;
    float h = 0;
    int64_t changed = 0;
    B_UHX_FLOATING(11, h, changed);
    EXPECT_FLOAT_EQ(h, 0.5f);
    EXPECT_TRUE(has_message(151));
}

// Operating properties of the tubesheet at the mean of the fluid
// temperatures from the metal-temperature routine: shell side the larger of
// items 167 and 169 (500 F), tube side of items 168 and 170 (200 F):
// Ts,op = (500 + 200)/2 = 350 F. Without film coefficients no case has an
// effective temperature, so T' stays the tubesheet design temperature
// (300 F). With the routine switched off (item 1105 = 2) Ts,op falls back to
// the design temperature (ZTYP(130) not set): 300 F.
TEST_F(FloatingDesign, OperatingTemperatureIsTheMeanFluidTemperature) {
    X(167) = 500;
    X(168) = 200;
    float h = 0;
    int64_t changed = 0;
    B_UHX_FLOATING(11, h, changed);
    EXPECT_FLOAT_EQ(engine().uhx_float_results.word(1), 350.0f);
    EXPECT_FLOAT_EQ(engine().ts_metal_temp.word(TS_METAL_TEMP::ADOPTED_TEMP), 300.0f);
    EXPECT_FLOAT_EQ(engine().ts_metal_temp.word(33), 200.0f);

    X(1105) = 2;
    h = 0;
    B_UHX_FLOATING(11, h, changed);
    EXPECT_FLOAT_EQ(engine().uhx_float_results.word(1), 300.0f);
}

// With film coefficients every case adopts the effective metal temperature
// of the plate as T' (item 138 not given). hs = 100, ht = 200 Btu/(h ft2 F),
// k = 30 Btu/(h ft F), shell side 500 F, tube side 200 F (dT = 300 F), at
// the final thickness h (in): L = h/12 ft, Bi = ht L/k, r = ht/hs = 2;
// plain plate faces T36 = 200 + 300/(1 + r/(Bi + 1)),
// T37 = 200 + 300/(Bi + 1 + r); the effective temperature is the larger.
TEST_F(FloatingDesign, CasesAdoptTheEffectiveMetalTemperature) {
    X(164) = 100;
    X(165) = 200;
    X(166) = 30;
    X(167) = 500;
    X(168) = 200;
    float h = 0;
    int64_t changed = 0;
    B_UHX_FLOATING(11, h, changed);
    ASSERT_GT(h, 0.0f);
    const double bi = 200.0 * (h / 12.0) / 30.0;
    const double t36 = 200.0 + 300.0 / (1.0 + 2.0 / (bi + 1.0));
    const double t37 = 200.0 + 300.0 / (bi + 1.0 + 2.0);
    EXPECT_NEAR(engine().ts_metal_temp.word(TS_METAL_TEMP::ADOPTED_TEMP), std::max(t36, t37), 1e-3);
}

}  // namespace
}  // namespace hx
