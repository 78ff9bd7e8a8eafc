// Tubesheet MAWP and new-and-cold MAP: the TEMA bending formula RCB-7.132
// solved for the pressure, and the ASME floating-tubesheet bending stress
// (UHX-14.5.9) solved for the pressure; hand calculations in the comments.
#include "parts/tubesheets/tubesheet_allow_press.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/access.h"
#include "parts/shells/shells_fixture.h"
#include "parts/tubesheets/within_tolerance.h"
#include "run/record_store.h"

namespace hx {
namespace {

using test::expect_hand_value;

// The BEU-type U-tube tubesheet of the TEMA formula tests: 3/4 in tubes on a
// 15/16 in triangular pitch, eta = 1 - 0.907 / (0.9375 / 0.75)^2 = 0.41952;
// F = 1, G = 24 in; S = 17 500 psi at 300 F, 20 000 psi at 70 F. Its
// record as the TEMA thickness calculation stores it (words 1-4 the face
// diameters, 49/60 design temperature and S, 76/77 eta and the configuration
// code, 107/108 room temperature and S there, 111/112 F and G).
class TsAllowPress : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
        ZDIMI(123) = 2;  // TEMA method
        X(202) = 7;
    }
    static void store_record(int comp, int config) {
        auto& w = engine().records.write;
        w.word.fill(0.0f);
        w.word(1) = 24.5f;
        w.word(2) = 24.25f;
        w.word(3) = 24.0f;
        w.word(4) = 24.375f;
        w.word(49) = 300;
        w.word(60) = 17500;
        w.word(76) = 0.41952f;
        w.word(77) = static_cast<float>(config);
        w.word(107) = 70;
        w.word(108) = 20000;
        w.word(109) = 111;  // what an earlier calculation left
        w.word(110) = 222;
        w.word(111) = 1.0f;
        w.word(112) = 24.0f;
        w.word(113) = 1.1f;
        w.word(114) = 22.0f;
        w.word(115) = 15000;
        w.word(116) = 20000;
        int64_t status = 0;
        DSKIO(2, 1, 2, comp, status);
    }
    // The ASME floating analysis's governing values of the front tubesheet
    // (s = 1): mu* = 0.4, |Fm| = 0.1, h - h'g = 1.2 in, Sall = 35 000 psi,
    // ao = 11 in, S room = 20 000 psi, allowances 0.125 + 0.125 in.
    static void floating_results() {
        TSHEET_RESULTS& tr = engine().tsheet_results;
        tr.floating_ran = true;
        tr.word(50) = 0.125f;
        tr.word(51) = 0.125f;
        tr.word(56) = 0.4f;
        tr.word(58) = 0.1f;
        tr.word(60) = 1.2f;
        tr.word(62) = 35000;
        tr.word(64) = 11;
        tr.word(66) = 20000;
    }
    static float mawp(int entry) { return engine().mawp.value(3, entry); }
    static float map(int entry) { return engine().mawp.value(6, entry); }
    static void run(float given, float total, float ctg, float cs, float comp) {
        B_TS_ALLOW_PRESS(given, total, ctg, cs, comp);
    }
};

// TEMA method, configuration 0, T = 1.5 in, c_tg = c_s = 0.125 in:
//   tc = 1.5 - 0.25 = 1.25, a = 3 x 1.25 / (24 x 1) = 0.15625,
//   MAWP = 17 500 x 0.41952 x 0.15625^2 = 179.238 psi;
//   tn = 1.5, b = 3 x 1.5 / 24 = 0.1875,
//   MAP = 0.41952 x 20 000 x 0.1875^2 = 294.975 psi.
// Both rows of the tubesheet (11 and 124) hold the pair with its
// temperatures and stresses.
TEST_F(TsAllowPress, TemaPairFromTotalThickness) {
    store_record(11, 0);
    run(0, 1.5f, 0.125f, 0.125f, 11);
    for (int entry : {11, 124}) {
        expect_hand_value(mawp(entry), 179.238);
        expect_hand_value(map(entry), 294.975);
        EXPECT_EQ(engine().mawp.value(1, entry), 300.0f);
        EXPECT_EQ(engine().mawp.value(2, entry), 17500.0f);
        EXPECT_EQ(engine().mawp.value(4, entry), 70.0f);
        EXPECT_EQ(engine().mawp.value(5, entry), 20000.0f);
    }
    EXPECT_EQ(mawp(12), 0.0f);
    EXPECT_EQ(mawp(125), 0.0f);
}

// A specified thickness of 1.0 in (net): tc = 1.0, tn = 1.0 + 0.25 = 1.25,
// whatever the total. MAWP = 7341.6 x (3/24)^2 = 114.713 psi;
// MAP = 8390.4 x (3.75/24)^2 = 204.844 psi. Rear tubesheet: entries 12, 125.
TEST_F(TsAllowPress, SpecifiedThicknessRearTubesheet) {
    store_record(12, 0);
    run(1.0f, 3.0f, 0.125f, 0.125f, 12);
    for (int entry : {12, 125}) {
        expect_hand_value(mawp(entry), 114.713);
        expect_hand_value(map(entry), 204.844);
    }
    EXPECT_EQ(mawp(11), 0.0f);
}

// G not given (word 112 = 0): the smallest face diameter, word 3 = 24 in,
// gives the same pair as G = 24.
TEST_F(TsAllowPress, SmallestFaceDiameterWhenGMissing) {
    store_record(11, 0);
    auto& w = engine().records.write;
    w.word(112) = 0;
    int64_t status = 0;
    DSKIO(2, 1, 2, 11, status);
    run(0, 1.5f, 0.125f, 0.125f, 11);
    expect_hand_value(mawp(11), 179.238);
    expect_hand_value(map(11), 294.975);
}

// Configuration 2: a = 3 tc / (w113 x w114) = 3 x 1.25 / (1.1 x 22) = 0.154959,
//   MAWP = 15 000 x 0.41952 x 0.154959^2 = 151.104 psi;
//   b = 4.5 / 24.2 = 0.185950, MAP = 0.41952 x 20 000 x 0.185950^2 = 290.120 psi.
TEST_F(TsAllowPress, ConfigurationTwoUsesItsOwnPair) {
    store_record(11, 2);
    run(0, 1.5f, 0.125f, 0.125f, 11);
    expect_hand_value(mawp(11), 151.104);
    expect_hand_value(map(11), 290.120);
}

// ASME method (ZDIMI(123) = 1), configuration 1: no TEMA pair; from the
// floating analysis: y = 1.5 x 0.1 / 0.4 = 0.375,
//   MAWP = 35 000 / (0.375 x (2 x 11 / 1.2)^2) = 277.686 psi,
//   MAP = 1.5 x 20 000 / (0.375 x (22 / (1.2 + 0.25))^2) = 347.521 psi.
TEST_F(TsAllowPress, AsmeFloatingPairUnderAsmeMethod) {
    ZDIMI(123) = 1;
    store_record(11, 1);
    floating_results();
    run(0, 1.5f, 0.125f, 0.125f, 11);
    expect_hand_value(mawp(11), 277.686);
    expect_hand_value(map(11), 347.521);
    expect_hand_value(mawp(124), 277.686);
}

// Under the TEMA method the TEMA pair is stored even with ASME words present.
TEST_F(TsAllowPress, TemaMethodWinsOverAsmeWords) {
    store_record(11, 0);
    floating_results();
    run(0, 1.5f, 0.125f, 0.125f, 11);
    expect_hand_value(mawp(11), 179.238);
    expect_hand_value(map(11), 294.975);
}

// Bundle type 8, rho_s = 0.5: f = 1 - 0.25 = 0.75; Ps = 300, Pt = 150 psi.
// T = 1.5: MAWP_A = 277.686 < 300 and MAWP_T = 179.238 < 300 too, so
// MAWP = 277.686 / 0.75 = 370.248 psi; MAP_A = 347.521 is not below, kept.
// Specified t = 2.0 in: MAWP_T = 7341.6 x (6/24)^2 = 458.850 >= 300, so
// MAWP = 458.850; tn = 2.25: MAP_A = 347.521 stays (not below 300).
TEST_F(TsAllowPress, BundleTypeEightChoice) {
    ZDIMI(123) = 1;
    X(202) = 8;
    store_record(11, 0);
    floating_results();
    TSHEET_RESULTS& tr = engine().tsheet_results;
    tr.word(52) = 300;
    tr.word(53) = 150;
    tr.word(68) = 0.5f;
    run(0, 1.5f, 0.125f, 0.125f, 11);
    expect_hand_value(mawp(11), 370.248);
    expect_hand_value(map(11), 347.521);
    run(2.0f, 1.5f, 0.125f, 0.125f, 11);
    expect_hand_value(mawp(11), 458.850);
    expect_hand_value(map(11), 347.521);
}

// Guards: ASME method, configuration 1, and the floating analysis ran with
// its divisors 0 (mu*, ao): no NaN or infinity is stored; the earlier
// entries stay. No record stored for component 12: nothing computed.
TEST_F(TsAllowPress, ZeroDivisorsLeaveEarlierEntries) {
    ZDIMI(123) = 1;
    store_record(11, 1);
    engine().tsheet_results.floating_ran = true;
    engine().mawp.value(3, 11) = 99;
    run(0, 1.5f, 0.125f, 0.125f, 11);
    EXPECT_EQ(mawp(11), 99.0f);
    EXPECT_EQ(map(11), 0.0f);
    ZDIMI(123) = 2;
    run(0, 1.5f, 0.125f, 0.125f, 12);
    EXPECT_EQ(mawp(12), 0.0f);
    EXPECT_EQ(map(125), 0.0f);
    // TEMA method with G and F missing from the record.
    store_record(11, 0);
    auto& w = engine().records.write;
    for (int n = 1; n <= 4; ++n) w.word(n) = 0;
    w.word(112) = 0;
    int64_t status = 0;
    DSKIO(2, 1, 2, 11, status);
    run(0, 1.5f, 0.125f, 0.125f, 11);
    EXPECT_EQ(mawp(11), 99.0f);
    EXPECT_TRUE(std::isfinite(map(11)));
}

}  // namespace
}  // namespace hx
