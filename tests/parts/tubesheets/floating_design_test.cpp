// B_UHX_FLOATING's passes on a small stationary tubesheet gasketed on both
// sides (configuration "d"), moduli and allowables typed as input items (US
// units): the design ends on a rounded thickness that meets the bending
// allowable 1.5 S of every computed case; a given thickness is rated.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/engine_state.h"
#include "material/material_fake.h"
#include "parts/shells/shells_fixture.h"
#include "parts/tubesheets/expanded_joint.h"
#include "parts/tubesheets/floating_record.h"
#include "parts/tubesheets/floating_tubesheet.h"
#include "parts/tubesheets/tubesheet_metal_temp_words.h"
#include "parts/tubesheets/uhx_float_words.h"
#include "parts/tubesheets/uhx_plate.h"
#include "parts/tubesheets/within_tolerance.h"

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
    // B_UHX_FLOATING of the front tubesheet: the corroded thickness.
    static float analyse_front() {
        float h = 0;
        int64_t changed = 0;
        B_UHX_FLOATING(11, h, changed);
        return h;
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
        EXPECT_LE(std::abs(t.at(ufc::SIGMA, 1, c)),
                  t.at(ufc::SIGMA_ALLOWABLE, 1, c) + 0.01f);  // sigma, allowable
        EXPECT_FLOAT_EQ(t.at(ufc::H, 1, c), h);
    }
    // Configuration "d" takes four cases only.
    EXPECT_FALSE(t.computed[0][4]);
    // The governing required thickness is not above the design.
    EXPECT_LE(A(30, 13), h + 1e-4f);
    // Record: factors 5, 1.5, 3; a design case governs (factor 1.5);
    // configuration number 4 ("d"), not integral with the shell.
    const auto& w = engine().records.write.word;
    EXPECT_LE(w(159), 4.0f);
    EXPECT_FLOAT_EQ(w(341), 5.0f);
    EXPECT_FLOAT_EQ(w(342), 1.5f);
    EXPECT_FLOAT_EQ(w(343), 3.0f);
    EXPECT_FLOAT_EQ(w(344), 1.5f);
    EXPECT_FLOAT_EQ(w(345), 1.5f);
    EXPECT_FLOAT_EQ(w(346), 4.0f);
    EXPECT_FLOAT_EQ(w(349), 1.0f);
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

// The governing case's record (component 15) of a rated 0.5 in plate keeps
// the data the report prints beside the UHX-14 steps:
//   design temperatures: tubesheet ZTYP(129) = 300 F (word 139), shell side
//   250 F (140), tube side 200 F (141), tubes ZDIMG(38) = 220 F (142);
//   h/p = 0.5 in / 1.0 in pitch = 0.5 (word 153, UHX-11.5.2);
//   shell allowable at its design temperature Ss = 20000 psi (item 1287,
//   word 315), channel Sc = 17500 psi (item 1292, word 316); a gasketed
//   tubesheet ("d") has design cases only, so the case set is the design
//   set: tube modulus Et = 28.3e6 psi (item 1494, word 321), shell modulus
//   Es = 27.9e6 psi (item 1289, word 330), Ss = 20000 psi (word 331).
// The axial tube stresses give the larger magnitude (word 380) and the
// most compressive (word 381) of sigma,t,1 and sigma,t,2 (words 376, 375).
// Words 97 to 100 are psi1(x), psi2(x), Qm(x), Qv(x) at the radius x of
// the largest |Fm| (word 60): they give back Fm = |Q3 Qm + Qv|/2 (words 109,
// 77) and psi(x) of the plate with Xa and nu* of the record (62, 27).
TEST_F(FloatingDesign, RecordKeepsTemperaturesModuliAndTheFmTerms) {
    ZDIMH(15) = 0.5f;
    ZNO(124) = 250;
    ZNO(125) = 200;
    ZDIMG(38) = 220;
    X(1292) = 17500;
    X(1494) = 28.3f;
    analyse_front();
    const auto& w = engine().records.write.word;
    EXPECT_FLOAT_EQ(w(139), 300.0f);
    EXPECT_FLOAT_EQ(w(140), 250.0f);
    EXPECT_FLOAT_EQ(w(141), 200.0f);
    EXPECT_FLOAT_EQ(w(142), 220.0f);
    EXPECT_FLOAT_EQ(w(153), 0.5f);
    // Design pressures Pt,max = RC(71) = 300 psi (word 53), Ps,max = RC(70)
    // = 150 psi (word 54); the tubesheet's Poisson ratio 0.3 (word 67).
    EXPECT_FLOAT_EQ(w(53), 300.0f);
    EXPECT_FLOAT_EQ(w(54), 150.0f);
    EXPECT_FLOAT_EQ(w(67), 0.3f);
    EXPECT_FLOAT_EQ(w(315), 20000.0f);
    EXPECT_FLOAT_EQ(w(316), 17500.0f);
    EXPECT_FLOAT_EQ(w(321), 28.3e6f);
    EXPECT_FLOAT_EQ(w(330), 27.9e6f);
    EXPECT_FLOAT_EQ(w(331), 20000.0f);
    // Shear threshold 3.2 S mu h/Do = 3.2 x 20000 x 0.25 x 0.5/Do with
    // mu = (1 - 0.75)/1 = 0.25 and Do = 2 ao (word 9): 8000/(2 ao).
    EXPECT_FLOAT_EQ(w(379), 8000.0f / (2 * w(9)));
    EXPECT_FLOAT_EQ(w(380), std::max(std::abs(w(375)), std::abs(w(376))));
    EXPECT_FLOAT_EQ(w(381), std::min(w(375), w(376)));
    ASSERT_GT(w(60), 0.0f);
    EXPECT_NEAR(w(77), std::abs(w(109) * w(99) + w(100)) / 2, 1e-5f * w(77));
    const UhxRadialPoint at = uhx_radial_point(uhx_plate_terms(w(62), w(27)), w(60));
    // (the scan steps x in double precision; the record keeps it in single)
    EXPECT_NEAR(w(97), at.psi1, 1e-5f * std::abs(at.psi1));
    EXPECT_NEAR(w(98), at.psi2, 1e-5f * std::abs(at.psi2));
    EXPECT_NE(w(97), 0.0f);
}

// Yield ratio of the tube joint (Appendix A), Sy,t = 30000 psi typed:
// fy = Sy,ts/Sy,t, the factor used min(1, fy); a joint welded only (kinds
// 4, 5, 9) takes no warning below 0.6.
TEST_F(FloatingDesign, TubeJointYieldRatio) {
    struct Row {
        float sy_ts, joint, fy, used;
    };
    const Row rows[] = {
        {15000, 5, 0.5f, 0.5f},  // 15000/30000, welded only
        {45000, 0, 1.5f, 1.0f},  // 45000/30000, capped at 1
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sy_ts);
        X(1297) = r.sy_ts;
        ZDIMD(38) = r.joint;
        float h = 0;
        int64_t changed = 0;
        B_UHX_FLOATING(11, h, changed);
        EXPECT_FLOAT_EQ(engine().tube_joint.word(tj::YieldRatio), r.fy);
        EXPECT_FLOAT_EQ(engine().tube_joint.word(TUBE_JOINT_DATA::YIELD_RATIO_CAPPED), r.used);
    }
    EXPECT_FALSE(has_message(794));
}

// An expanded joint with fy = 15000/30000 = 0.5 < 0.6: warning 794 with fy.
TEST_F(FloatingDesign, TubeJointYieldRatioBelowSixTenthsWarns) {
    X(1297) = 15000;
    float h = 0;
    int64_t changed = 0;
    B_UHX_FLOATING(11, h, changed);
    EXPECT_FLOAT_EQ(message(794).value1, 0.5f);
}

// Configuration "a" (input item 201 = 4): the tubesheet integral with the
// shell and the channel, yields typed for the elastic-plastic limits.
class FloatingIntegralDesign : public FloatingDesign {
  protected:
    void SetUp() override {
        FloatingDesign::SetUp();
        X(201) = 4;
        X(1288) = X(1293) = 30000;
    }
    // Every computed case of the front side within its allowables.
    static void expect_cases_within_allowables() {
        const UHX_FLOAT_CASES& t = engine().uhx_float_cases;
        for (int c = 1; c <= 8; ++c) {
            if (!t.computed[0][static_cast<std::size_t>(c - 1)]) continue;
            SCOPED_TRACE(c);
            EXPECT_LE(std::abs(t.at(ufc::SIGMA, 1, c)),
                      t.at(ufc::SIGMA_ALLOWABLE, 1, c) + 0.01f);  // sigma
            EXPECT_LE(t.at(ufc::SIGMA_S, 1, c),
                      t.at(ufc::SHELL_ALLOWABLE, 1, c) + 0.01f);  // sigma_s
            EXPECT_LE(t.at(ufc::SIGMA_C, 1, c),
                      t.at(ufc::CHANNEL_ALLOWABLE, 1, c) + 0.01f);  // sigma_c
        }
    }
};

// The record of an integral tubesheet keeps the yield strengths of the
// elastic-plastic limits (UHX-14.6): Sy,c = item 1293 = 31000 psi (word
// 135) and Sy,s = item 1288 = 32000 psi (word 136), typed here apart so
// that a swap shows.
TEST_F(FloatingIntegralDesign, RecordKeepsTheYieldsOfShellAndChannel) {
    X(1288) = 32000;
    X(1293) = 31000;
    analyse_front();
    const auto& w = engine().records.write.word;
    EXPECT_FLOAT_EQ(w(135), 31000.0f);
    EXPECT_FLOAT_EQ(w(136), 32000.0f);
}

// The temperatures and expansion coefficients of UHX-14.5.3 that the pages
// print, stored for the governing case of an integral tubesheet
// (configuration "a") with everything typed: Ts' = item 80 = 400 F, Tc' =
// item 82 = 250 F, T' = item 138 = 350 F (every case takes it: item 138
// given), alpha' = item 1299 = 6.5, alpha_s,m = 7.0 (the band's, item 1500,
// where a band stands for the shell; the shell's item 1290 is not taken),
// alpha_c,m = item 1295 = 7.5 (1e-6 per F); a shell band
// (item 86 = 0.75 in, its allowance item 141 = 0.0625 in) of the shell's
// material (1) with the shell's allowable Ss = item 1287 = 20000 psi:
//   T'* = (T' + Ts' + Tc')/3 = (350 + 400 + 250)/3 = 333.333 F (word 63);
//   T's,m = (Ts' + T'*)/2 = (400 + 333.333)/2 = 366.667 F (word 58);
//   T'c,m = (T'* + Tc')/2 = (333.333 + 250)/2 = 291.667 F (word 59);
//   Ta = 70 F (word 169); band ts,1 = 0.75 - 0.0625 = 0.6875 in (word 164),
//   its allowable 20000 psi (word 332), its material 1 (word 163); the
//   pitch pattern 1 of the tube layout (word 143). Without the radial terms
//   (item 1610 not 2) P*s and P*c (words 96, 95) are 0.
TEST_F(FloatingIntegralDesign, RecordKeepsTheTemperaturesOfTheThermalTerms) {
    X(80) = 400;
    X(82) = 250;
    X(138) = 350;
    X(1299) = 6.5f;
    X(1290) = 9.9f;
    X(1500) = 7.0f;
    X(1295) = 7.5f;
    X(86) = 0.75f;
    X(141) = 0.0625f;
    analyse_front();
    const auto& w = engine().records.write.word;
    EXPECT_FLOAT_EQ(w(73), 400.0f);   // Ts'
    EXPECT_FLOAT_EQ(w(74), 250.0f);   // Tc'
    EXPECT_FLOAT_EQ(w(156), 350.0f);  // T'
    EXPECT_NEAR(w(63), 333.333f, 1e-3f);
    EXPECT_NEAR(w(58), 366.667f, 1e-3f);
    EXPECT_NEAR(w(59), 291.667f, 1e-3f);
    EXPECT_FLOAT_EQ(w(169), 70.0f);
    EXPECT_FLOAT_EQ(w(90), 6.5e-6f);
    EXPECT_FLOAT_EQ(w(91), 7.0e-6f);
    EXPECT_FLOAT_EQ(w(92), 7.5e-6f);
    EXPECT_FLOAT_EQ(w(164), 0.6875f);
    EXPECT_FLOAT_EQ(w(332), 20000.0f);
    EXPECT_FLOAT_EQ(w(163), 1.0f);
    EXPECT_FLOAT_EQ(w(143), 1.0f);
    EXPECT_EQ(w(96), 0.0f);
    EXPECT_EQ(w(95), 0.0f);
}

// Item 1654 = 2: after the final pass, cases 1 to 3 are worked again with
// the channel and then the shell simply supported. The records that remain
// are those of the last re-run (no shell or channel coefficients in cases
// 1 to 3); cases 4 to 8 keep the integral analysis; the simply-supported
// edge carries more moment, so the design is not thinner than without it.
TEST_F(FloatingIntegralDesign, SimplySupportedRerunsOfCasesOneToThree) {
    float h_plain = 0;
    int64_t changed = 0;
    B_UHX_FLOATING(11, h_plain, changed);
    ASSERT_GT(h_plain, 0.5f);
    const float k_s_plain = engine().uhx_float_cases.at(ufc::K_S, 1, 1);
    EXPECT_GT(k_s_plain, 0.0f);

    X(1654) = 2;
    A(30, 13) = 0;
    float h = 0;
    B_UHX_FLOATING(11, h, changed);
    EXPECT_GE(h, h_plain);
    EXPECT_NEAR(h / 0.0625f, std::round(h / 0.0625f), 1e-3f);
    const UHX_FLOAT_CASES& t = engine().uhx_float_cases;
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(t.at(ufc::K_S, 1, c), 0.0f);  // k_s
        EXPECT_EQ(t.at(ufc::K_C, 1, c), 0.0f);  // k_c
        EXPECT_EQ(t.at(ufc::TAU, 1, c), 0.0f);  // tau: not checked in a re-run
        EXPECT_FLOAT_EQ(t.at(ufc::H, 1, c), h);
    }
    for (int c = 4; c <= 8; ++c) {
        SCOPED_TRACE(c);
        EXPECT_GT(t.at(ufc::K_S, 1, c), 0.0f);
        EXPECT_FLOAT_EQ(t.at(ufc::H, 1, c), h);
    }
    expect_cases_within_allowables();
    EXPECT_FALSE(has_message(151));
    EXPECT_FALSE(has_message(247));
}

// Remedy 2: a shell over 1.5 Ss (Ss typed as 1000 psi, no elastic-plastic
// treatment) gets a band: the corroded shell thickness 0.5 in on the step,
// plus whole steps, until every case passes; the band cells of the shell
// follow (no allowance: thickness, and 2 x band + Ds over it).
TEST_F(FloatingIntegralDesign, ShellBandRemedyThickensTheBand) {
    X(147) = 2;
    X(1656) = 2;
    X(1287) = 1000;
    X(1292) = 40000;
    float h = 0;
    int64_t changed = 0;
    B_UHX_FLOATING(11, h, changed);
    EXPECT_EQ(changed, 0);
    const float band = A(19, 1);
    ASSERT_GT(band, 0.5f);
    EXPECT_NEAR((band - 0.5f) / 0.0625f, std::round((band - 0.5f) / 0.0625f), 1e-3f);
    EXPECT_FLOAT_EQ(A(20, 1), 2 * band + 31);
    EXPECT_FLOAT_EQ(engine().records.write.word(22), band);  // ts of the record
    expect_cases_within_allowables();
    EXPECT_FALSE(has_message(528));
}

// Remedy 3: a channel over 1.5 Sc is thickened one step per restart in the
// Master Array (inside diameter kept, outside diameter follows), and the
// caller is told to repeat the pressure-part chain.
TEST_F(FloatingIntegralDesign, ChannelRemedyThickensTheChannel) {
    X(147) = 3;
    X(1656) = 2;
    X(1292) = 12000;
    float h = 0;
    int64_t changed = 0;
    B_UHX_FLOATING(11, h, changed);
    EXPECT_EQ(changed, 1);
    ASSERT_GT(ZTKS(2), 0.5f);
    EXPECT_NEAR((ZTKS(2) - 0.5f) / 0.0625f, std::round((ZTKS(2) - 0.5f) / 0.0625f), 1e-3f);
    EXPECT_FLOAT_EQ(A(16, 2), ZTKS(2));
    EXPECT_FLOAT_EQ(ZOD(2), 31 + 2 * ZTKS(2));
    expect_cases_within_allowables();
    EXPECT_FALSE(has_message(526));
}

// A conical front head (type 25, no channel cylinder; the cone is component
// 5: outside diameter 32 in, wall 0.5 in, half-apex angle 30 deg) on a
// configuration "a" tubesheet takes the cone forms in every case; the
// channel membrane stress is independent of h:
//   Dc = 32 - 2 x 0.5 = 31 in, ac = 15.5 in; case 1 (Pt = 300 psi):
//   sigma_c,m = 15.5^2 x 300/(31.5 x 0.5)/cos 30 = 5284.13 psi
//   g1 = 3 - 2 sqrt(sin 30)/(31 x 0.458053) = 2.900405 (nu_c = 0.3)
// On a gasketed tubesheet ("d") the cone takes no part.
TEST_F(FloatingIntegralDesign, ConicalFrontHeadTakesTheConeForms) {
    ZMAT(2) = 0;
    ZTKS(2) = 0;
    ZDIMH(2) = 0;
    ZTYP(2) = 25;
    ZMAT(5) = 1;
    ZTKS(5) = 0.5f;
    ZOD(5) = 32;
    ZDIMG(5) = 30;
    X(1656) = 2;
    float h = 0;
    int64_t changed = 0;
    B_UHX_FLOATING(11, h, changed);
    const UHX_FLOAT_RESULTS& fr = engine().uhx_float_results;
    EXPECT_FLOAT_EQ(fr.word(ufres::CONE_ALPHA), 30.0f);
    test::expect_hand_value(fr.word(ufres::CONE_G1), 2.900405, "g1");
    test::expect_hand_value(engine().uhx_float_cases.at(ufc::SIGMA_CM, 1, 1), 5284.13, "sigma_c,m");

    engine().uhx_float_results = UHX_FLOAT_RESULTS{};
    X(201) = 0;
    B_UHX_FLOATING(11, h, changed);
    EXPECT_EQ(engine().uhx_float_results.config[0], 'd');
    EXPECT_EQ(engine().uhx_float_results.word(ufres::CONE_ALPHA), 0.0f);
    EXPECT_EQ(engine().uhx_float_results.word(ufres::CONE_G1), 0.0f);
}

// Rating with the option: the given thickness stays; the two re-runs are
// made once each, so cases 1 to 3 end without shell or channel coefficients.
TEST_F(FloatingIntegralDesign, SimplySupportedRerunsOfARatedThickness) {
    X(1654) = 2;
    ZDIMH(15) = 2.5f;
    float h = 0;
    int64_t changed = 0;
    B_UHX_FLOATING(11, h, changed);
    EXPECT_FLOAT_EQ(h, 2.5f);
    const UHX_FLOAT_CASES& t = engine().uhx_float_cases;
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(t.at(ufc::K_S, 1, c), 0.0f);
        EXPECT_FLOAT_EQ(t.at(ufc::H, 1, c), 2.5f);
    }
    EXPECT_GT(t.at(ufc::K_S, 1, 4), 0.0f);
    EXPECT_FALSE(has_message(151));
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
    EXPECT_FLOAT_EQ(engine().uhx_float_results.word(ufres::T_OPERATING), 350.0f);
    EXPECT_FLOAT_EQ(engine().ts_metal_temp.word(TS_METAL_TEMP::ADOPTED_TEMP), 300.0f);
    EXPECT_FLOAT_EQ(engine().ts_metal_temp.word(tmw::FLUID_TEMPS_FIRST + 1), 200.0f);

    X(1105) = 2;
    h = 0;
    B_UHX_FLOATING(11, h, changed);
    EXPECT_FLOAT_EQ(engine().uhx_float_results.word(ufres::T_OPERATING), 300.0f);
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

// Tube buckling from the tube spans (UHX-14.5.11), a bundle without baffles
// whose tubes run 180 in between the outer tubesheet faces (array 30 of
// component 39), no corrosion, no tube-end projection, h = 1 in rated:
//   l = 180 - 2 x 1 = 178 in between the tubesheets, k = 0.6,
//   k l = 0.6 x 178 = 106.8 in (record word 116);
//   rt = sqrt(dt^2 + (dt - 2 tt)^2)/4 = sqrt(0.5625 + 0.3844)/4 = 0.243272 in;
//   Ft = k l / rt = 106.8 / 0.243272 = 439.01;
//   Ct = sqrt(2 pi^2 Et / Sy,t) = sqrt(19.73921 x 27.9e6 / 30000) = 135.49
//   <= Ft, so Stb = pi^2 Et / (Fs Ft^2) = 9.869605 x 27.9e6 / (Fs x 192734)
//   = 1428.71 / Fs psi, below St = 15000: the compressive limit of each case
//   is 1428.71 / Fs with its own Fs (1.25 to 2).
// (The old estimate, 0.6 x (192 - 2) = 114 in from the tube length item,
// would give 1253.9 / Fs.)
TEST_F(FloatingDesign, TubeBucklingLengthFromTheTubeSpans) {
    A(30, 39) = 180;
    ZDIMH(15) = 1.0f;
    float h = 0;
    int64_t changed = 0;
    B_UHX_FLOATING(11, h, changed);
    ASSERT_FLOAT_EQ(h, 1.0f);
    EXPECT_NEAR(engine().records.write.word(116), 106.8f, 1e-3f);
    EXPECT_NEAR(A(26, 38), 106.8f, 1e-3f);
    EXPECT_NEAR(A(25, 38), 0.6f, 1e-6f);
    EXPECT_NEAR(engine().records.write.word(120), 439.01f, 0.05f);
    const UHX_FLOAT_CASES& t = engine().uhx_float_cases;
    int checked = 0;
    for (int c = 1; c <= 8; ++c) {
        if (!t.computed[0][static_cast<std::size_t>(c - 1)]) continue;
        SCOPED_TRACE(c);
        const float fs = t.at(ufc::FS, 1, c);
        ASSERT_GE(fs, 1.25f);
        ASSERT_LE(fs, 2.0f);
        EXPECT_NEAR(t.at(ufc::TUBE_COMPRESSIVE_LIMIT, 1, c), 1428.71f / fs, 0.2f);
        ++checked;
    }
    EXPECT_EQ(checked, 4);
}

// Tube-joint check after the final pass of the front tubesheet (UHX-15,
// Appendix A): the joint block holds the tube's data for the largest tube
// load, dt = 0.75 in, tt = 0.065 in, St = 15000 psi, Sy,t = 30000 psi,
// fy = min(1, 45000/30000) = 1:
//   At = pi (0.375^2 - 0.31^2) = 3.1416 x 0.044525 = 0.139880 in^2.
// A rear tubesheet makes no joint check: the block stays untouched.
TEST_F(FloatingDesign, FrontTubeJointIsCheckedAfterTheFinalPass) {
    X(1297) = 45000;
    float h = 0;
    int64_t changed = 0;
    TUBE_JOINT_DATA& tj = engine().tube_joint;
    tj.word(1) = -1;
    B_UHX_FLOATING(12, h, changed);
    EXPECT_FLOAT_EQ(tj.word(1), -1.0f);
    B_UHX_FLOATING(11, h, changed);
    EXPECT_NEAR(tj.word(1), 0.139880f, 1e-5f);
    EXPECT_FLOAT_EQ(tj.word(2), 15000.0f);
    EXPECT_FLOAT_EQ(tj.word(4), 1.0f);
    EXPECT_FLOAT_EQ(tj.word(7), 0.75f);
    EXPECT_FLOAT_EQ(tj.word(8), 0.065f);
    EXPECT_FLOAT_EQ(tj.word(9), 30000.0f);
}

// The chain from the tube field to Xa (UHX-11.5.1, UHX-11.5.2, UHX-14.5.3)
// on the fixture's tubesheet rated at h = 2 in (no allowances, no groove,
// one pass, tubes expanded over the whole thickness: rho = 1):
//   d* = max(dt - 2 tt rho (Et/E)(Stt/S), dt - 2 tt)
//      = max(0.75 - 0.13 x 1 x 1 x 15000/20000, 0.62) = 0.6525 in
//   p* = p = 1 in (no pass lanes); mu = 0.25; mu* = (1 - 0.6525)/1 = 0.3475
//   h/p = 2: the h/p = 2.0 fits of the triangular pattern at mu* = 0.3475:
//   E*/E = -0.0029 + 0.0738785 + 0.4818899 - 0.2590363 + 0.0500267
//        = 0.3438588; E* = 9.593659e6 psi
//   nu* = 0.9966 - 1.4587355 + 1.0925784 - 0.3355135 + 0.0326609
//       = 0.3275903
//   L = 192 - 2 x 2 = 188 in; ao = 15 in
//   Xa = [24 (1 - nu*^2) Nt Et tt (dt - tt) ao^2 / (E* L h^3)]^(1/4)
//      = [2.994125e12 / 1.442886e10]^(1/4) = 3.795417
// (the Kelvin functions, moments and stresses that follow from Xa are
// worked by hand in Uhx14Case.IntegralStationaryTubesheetByHand).
TEST_F(FloatingDesign, TubeFieldToXaByHand) {
    ZDIMH(15) = 2.0f;
    ASSERT_FLOAT_EQ(analyse_front(), 2.0f);
    const auto& w = engine().records.write.word;
    EXPECT_FLOAT_EQ(w(6), 1.0f);  // rho
    EXPECT_NEAR(w(1), 0.6525f, 1e-6f);
    EXPECT_NEAR(w(11), 1.0f, 1e-6f);
    EXPECT_NEAR(w(13), 0.3475f, 1e-6f);
    EXPECT_NEAR(w(26), 0.3438588f, 2e-6f);
    EXPECT_NEAR(w(27), 0.3275903f, 2e-6f);
    EXPECT_NEAR(w(158), 188.0f, 1e-4f);
    test::expect_hand_value(w(62), 3.795417, "Xa");
}

// The tube length between the inner tubesheet faces is one length for both
// tubesheets: the front tubesheet of the test above (h = 2 in, no
// allowances, no tube end) beside a rear tubesheet 1.5 in thick with a
// 0.125 in shell-side allowance and a tube end of 0.25 in takes
//   L = Lt - (h + ct + e)front - (h + ct + e)rear
//     = 192 - (2 + 0 + 0) - ((1.5 - 0 - 0.125) + 0 + 0.25) = 188.375 in
// (with its own thickness at both ends, 188 in), so that
//   Xa = [2.994125e12 / (9.593659e6 x 188.375 x 2^3)]^(1/4)
//      = [2.994125e12 / 1.445764e10]^(1/4) = 3.793526.
TEST_F(FloatingDesign, TubeLengthTakesTheOtherTubesheetsThickness) {
    ZDIMH(15) = 2.0f;
    ZMAT(12) = 1;
    ZTKS(12) = 1.5f;
    ZDIMB(129) = 0.125f;
    ZDIMI(37) = 0.25f;
    ASSERT_FLOAT_EQ(analyse_front(), 2.0f);
    const auto& w = engine().records.write.word;
    EXPECT_NEAR(w(158), 188.375f, 1e-4f);
    test::expect_hand_value(w(62), 3.793526, "Xa");
}

// A later call on the same side with fewer cases (configuration "d": cases
// 1 to 4) leaves no case of the earlier call (configuration "a": cases 1 to
// 8) marked as computed, so that no reader takes its stale values.
TEST_F(FloatingIntegralDesign, LaterCallKeepsNoStaleCase) {
    analyse_front();
    const UHX_FLOAT_CASES& t = engine().uhx_float_cases;
    for (std::size_t c = 0; c < 8; ++c) EXPECT_TRUE(t.computed[0][c]) << c + 1;
    X(201) = 0;
    A(30, 13) = 0;
    analyse_front();
    EXPECT_EQ(engine().uhx_float_results.config[0], 'd');
    for (std::size_t c = 0; c < 4; ++c) EXPECT_TRUE(t.computed[0][c]) << c + 1;
    for (std::size_t c = 4; c < 8; ++c) EXPECT_FALSE(t.computed[0][c]) << c + 1;
}

// The design loops are bounded: with S = 1 psi no plate of the stepping
// remedy (item 147 = 1, 1/16 in a pass from 0.75 in) meets the bending
// allowable within the 600 passes (37.5 in more), and the analysis ends
// with Limit message 247 instead of running on.
TEST_F(FloatingDesign, ExhaustedPassesEndWithALimitMessage) {
    X(144) = 1;
    X(147) = 1;
    const float h = analyse_front();
    EXPECT_TRUE(has_message(247));
    EXPECT_TRUE(std::isfinite(h));
    EXPECT_GT(h, 30.0f);
}

// Operating cases given case by case (input item 1661 = 2), US units (unit
// system 1: the table's pressures are taken as they are, factor 1), all
// eight cases worked (item 1610 = 2). The engineer's table gives, for load
// cases 5 to 8, shell-side pressures (items 1928 to 1931) 120, 0, 140, 80
// psi and tube-side pressures (items 1938 to 1941) 250, 260, 0, 270 psi:
// each case takes its own pair, where the design pairs would be
// (Ps,min, Pt,max) = (0, 300), (150, 0), (150, 300), (0, 0). Cases 1 to 4
// keep the design pairs: case 3 (Ps,max, Pt,max) = (150, 300).
TEST_F(FloatingDesign, GivenOperatingCasesTakeTheirOwnPressures) {
    X(1661) = 2;
    X(1610) = 2;
    const float ps[4] = {120, 0, 140, 80};
    const float pt[4] = {250, 260, 0, 270};
    for (int i = 0; i < 4; ++i) {
        X(1928 + i) = ps[i];
        X(1938 + i) = pt[i];
    }
    analyse_front();
    const UHX_FLOAT_CASES& t = engine().uhx_float_cases;
    for (int c = 5; c <= 8; ++c) {
        SCOPED_TRACE(c);
        ASSERT_TRUE(t.computed[0][static_cast<std::size_t>(c - 1)]);
        EXPECT_FLOAT_EQ(t.at(ufc::PS, 1, c), ps[c - 5]);  // Ps
        EXPECT_FLOAT_EQ(t.at(ufc::PT, 1, c), pt[c - 5]);  // Pt
    }
    EXPECT_FLOAT_EQ(t.at(ufc::PS, 1, 3), 150.0f);
    EXPECT_FLOAT_EQ(t.at(ufc::PT, 1, 3), 300.0f);
}

// The allowable-stress table notes (ASME II-D Table 1A) of the materials of
// a rated integral tubesheet (configuration "a", h = 1.5 in), the notes and
// the room-temperature Sy and Su given by a stand-in of the material data;
// moduli and allowables typed as in the fixture: Ss = Sc = 20000 psi,
// St = 15000 psi, Sy,s = Sy,c = 30000 psi.
class FloatingTableNotes : public FloatingIntegralDesign {
  protected:
    void SetUp() override {
        FloatingIntegralDesign::SetUp();
        ZMAT(38) = 4;  // tube
        ZMAT(1) = 5;   // shell
        ZMAT(2) = 6;   // channel
        for (int code = 4; code <= 6; ++code) material(code, 30, 70, "T2");
        ZDIMH(15) = 1.5f;
    }
    // A Table 1A material with its room-temperature Sy and Su (ksi).
    static void material(int64_t code, float sy, float su, const char* notes) {
        test::set_noted_material(code, 1, sy, su, notes);
    }
    static float entry(int e, int load_case) {
        return engine().uhx_float_cases.at(e, 1, load_case);
    }
    static void run() { ASSERT_FLOAT_EQ(analyse_front(), 1.5f); }
    test::FakeMaterialFetch fake_;
};

// Note G24: the tabulated allowable carries the 0.85 weld joint factor, so
// the tube, shell and channel allowables are divided by 0.85:
//   St = 15000 / 0.85 = 17647.06 psi: tube allowable St in case 1, 2 St =
//   35294.12 in case 5 (record word 7 keeps St);
//   Ss = Sc = 20000 / 0.85 = 23529.41 psi; case 5 shell and channel
//   allowable A3 = max(3 S, SPS) = max(70588.24, 2 x 30000) = 70588.24;
//   case 1 (no elastic-plastic adjustment needed) 1.5 Ss = 35294.12.
// Without G24: 15000, 30000, A3 = max(60000, 60000) = 60000, 30000.
TEST_F(FloatingTableNotes, WeldFactorNoteDividesTheAllowablesBy085) {
    struct Row {
        const char* notes;
        float st, a3;
    };
    const Row rows[] = {{"G24, T2", 17647.06f, 70588.24f}, {"T2", 15000.0f, 60000.0f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.notes);
        for (int code = 4; code <= 6; ++code) material(code, 30, 70, r.notes);
        run();
        EXPECT_NEAR(entry(23, 1), r.st, 0.01f);
        EXPECT_NEAR(entry(23, 5), 2 * r.st, 0.02f);
        EXPECT_NEAR(engine().records.write.word(7), r.st, 0.01f);
        EXPECT_NEAR(entry(33, 5), r.a3, 0.02f);  // shell
        EXPECT_NEAR(entry(34, 5), r.a3, 0.02f);  // channel
    }
}

// SPS,s of the shell (Sy,s typed 40000 psi, Ts' given by item 80), case 5
// shell allowable A3 = max(3 Ss, SPS,s), 3 Ss = 60000 psi:
//   T2 (750 F), Sy/Su = 40/70 = 0.571 <= 0.7, Ts' 0: SPS = 80000 -> 80000
//   Sy/Su = 60/70 = 0.857 > 0.7: SPS = 0 -> 3 Ss = 60000
//   no T note (G10 only): SPS = 0 -> 60000
//   Ts' = 800 F above 750 F (time-dependent): SPS = 0 -> 60000; the shell
//   design temperature (300 F) stays below, so the elastic-plastic
//   treatment stays open
// The record of the governing case keeps A3 (word 339), min(Sy,s, A3/2)
// (word 337: 40000, else min(40000, 30000) = 30000) and 2 in word 384 where
// SPS,s governs (first row only); the channel A3 = max(60000, 2 x 30000) =
// 60000 (word 340), min(30000, 30000) = 30000 (word 338), SPS,c not above
// 3 Sc (word 378 = 0).
TEST_F(FloatingTableNotes, ShellSpsFromTheTableNotes) {
    X(1288) = 40000;
    struct Row {
        float sy, su;
        const char* notes;
        float ts_metal, a3;
    };
    const Row rows[] = {{40, 70, "T2", 0, 80000},
                        {60, 70, "T2", 0, 60000},
                        {40, 70, "G10", 0, 60000},
                        {40, 70, "T2", 800, 60000}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.a3);
        SCOPED_TRACE(r.notes);
        material(5, r.sy, r.su, r.notes);
        X(80) = r.ts_metal;
        run();
        EXPECT_FLOAT_EQ(entry(33, 5), r.a3);
        EXPECT_FLOAT_EQ(entry(34, 5), 60000.0f);  // channel: 3 Sc = 2 Sy,c
        const auto& w = engine().records.write.word;
        EXPECT_FLOAT_EQ(w(339), r.a3);
        EXPECT_FLOAT_EQ(w(337), r.a3 > 60000 ? 40000.0f : 30000.0f);
        EXPECT_FLOAT_EQ(w(384), r.a3 > 60000 ? 2.0f : 0.0f);
        EXPECT_FLOAT_EQ(w(340), 60000.0f);
        EXPECT_FLOAT_EQ(w(338), 30000.0f);
        EXPECT_FLOAT_EQ(w(378), 0.0f);
    }
}

// A shell band at the tubesheet (item 86 = 0.75 in) of its own material
// (array 24 of component 124) stands for the shell: its note G24 divides
// the shell allowable, Ss = 20000 / 0.85 = 23529.41 psi, so the case 5 A3 =
// max(3 x 23529.41, 2 x 30000) = 70588.24 psi, although the shell plate
// itself (material 5, "T2") carries no factor; without the band 60000.
TEST_F(FloatingTableNotes, ShellBandMaterialStandsForTheShell) {
    material(7, 30, 70, "G24, T2");
    A(24, 124) = 7;
    run();
    EXPECT_FLOAT_EQ(entry(33, 5), 60000.0f);
    X(86) = 0.75f;
    run();
    EXPECT_NEAR(entry(33, 5), 70588.24f, 0.02f);
    EXPECT_FLOAT_EQ(entry(34, 5), 60000.0f);  // channel unchanged
}

// Tubesheet of SA-516 70 (material data: Sy = 38 ksi at 100 F, notes
// "G10, S1, T2": time-dependent above 750 F, Sy/Su = 38/70 = 0.543), S typed
// 20000 psi, the real material data without a stand-in:
//   at 100 F: SPS = 2 x 38000 = 76000 psi; case 5 bending allowable
//   max(3 S, SPS) = max(60000, 76000) = 76000 (record word 358 = SPS);
//   at 800 F (>= 750 F): SPS = 0, allowable 3 S = 60000, the tubesheet cell
//   27 of component 13 marked, and no elastic-plastic treatment: with a
//   shell over 1.5 Ss (Ss and Sy,s typed 1000 psi) case 1 keeps facts = 1,
//   while at 100 F the shell is adjusted (facts = 1.4 - 0.4 |sigma_s,b| /
//   min(Sy,s, A3/2) < 1).
TEST_F(FloatingIntegralDesign, TubesheetSpsAndTheTimeDependentRange) {
    A(30, 8) = 2023;  // a code edition: the table notes are read
    ZMAT(11) = 1109;
    ZDIMH(15) = 1.5f;
    X(1287) = X(1288) = 1000;
    struct Row {
        float t_ts, sps, allowable;
        bool plastic;
    };
    const Row rows[] = {{100, 76000, 76000, true}, {800, 0, 60000, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.t_ts);
        ZTYP(129) = r.t_ts;
        A(27, 13) = 0;
        ASSERT_FLOAT_EQ(analyse_front(), 1.5f);
        const UHX_FLOAT_CASES& t = engine().uhx_float_cases;
        EXPECT_FLOAT_EQ(t.at(ufc::SIGMA_ALLOWABLE, 1, 5), r.allowable);
        EXPECT_FLOAT_EQ(engine().records.write.word(358), r.sps);
        EXPECT_EQ(A(27, 13), r.plastic ? 0.0f : 1.0f);
        EXPECT_EQ(t.at(ufc::FACTS, 1, 1) < 1.0f, r.plastic);  // facts of case 1
    }
}

}  // namespace
}  // namespace hx
