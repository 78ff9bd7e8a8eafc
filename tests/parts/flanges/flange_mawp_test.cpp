// The MAWP search of the flange load routine on the integral weld-neck
// flange of the chain test (t = 1.5 in given).
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/access.h"
#include "parts/flanges/flange_debug.h"
#include "parts/flanges/flange_fixture.h"
#include "parts/flanges/flange_loads.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/message_memory.h"

namespace hx::test {
namespace {

using FlangeMawp = FlangeCalcTest;

// The weld-neck flange of the chain test with the gasket factors left for
// the MAWP mode: b = 0.27951, m = 2.75, y = 3700, no rib; G = 25.191;
// Ab = 10.056; design loads at 300 psi as in the chain test.
FlloadArgs weld_neck(float thickness) {
    auto& gf = engine().flange_tables.gasket_factors;
    gf(1) = 0.279508f;
    gf(2) = 2.75f;
    gf(3) = 0;
    gf(4) = 0;
    gf(5) = 3700;
    FlloadArgs f = weld_neck_args();
    f.TKSF = thickness;
    f.XMAWP = 1;
    f.BPSIG = 300;
    return f;
}

// At t = 1.5 in and 300 psi the governing stress is (SH + SR)/2 = (20995 +
// 13411)/2 = 17203 psi (chain test). Every stress is proportional to M = Mo
// (Mo above Mg Sfo/Sfa from 300 psi up, and Mo proportional to P at fixed
// G), so (SH + SR)/2 reaches Sfo = 17500 at
//   P = 300 x 17500 / 17203 = 305.18 psi,
// where ST and SH are still well within their allowables and J = 0.62 x
// 305/300 is below 1. The search halves to 0.01 psi.
TEST_F(FlangeMawp, IntegralFlangeMawpByHand) {
    FlloadArgs f = weld_neck(1.5f);
    B_FLLOAD(f);
    EXPECT_NEAR(f.DMAWP, 305.18f, 0.1f);
    EXPECT_EQ(f.not_designed, 0);
    EXPECT_FLOAT_EQ(f.THACT, 1.5f);
    EXPECT_TRUE(messages().empty());
    // the final pass ran at min(Pm, BPSIG) = 300 psi: its H is left
    EXPECT_NEAR(XFL(xfl::H), 0.7854f * 25.191f * 25.191f * 300, 5.0f);
}

// A pass-partition rib adds its joint-contact load to Hp with a gasket
// factor, as the design's Hp has it (2 Lr br mr P): the rating takes the
// caller's Hp per unit pressure, else the rib with the ring's m. The
// weld-neck flange above with a rib Lr = 24, br = 0.375 in, t = 1.5 in:
// without the rib Mo = P (HD hD + HT hT + Hp hG) per unit P = 452.389 x
// 2.25 + 46.0999 x 2.45225 + 121.6615 x 2.1545 = 1392.836, and (SH +
// SR)/2 = Sfo at M = 417851 x 17500/17203 = 425065 in-lb (305.18 psi,
// above). The rib adds R hG per unit P to Mo:
//   ring's m 2.75:    R = 2 x 24 x 0.375 x 2.75 = 49.5,
//     P = 425065/(1392.836 + 49.5 x 2.1545) = 283.474 psi;
//   the caller's Hp per unit P with a rib m of 3.75: 121.6615 + 67.5 =
//     189.1615, P = 425065/(1392.836 + 67.5 x 2.1545) = 276.327 psi.
// There M = Mo still: Wm1 = (H + Hp) P = 189805 | 189993 lb sets Am =
// Wm1/Sb = 7.5922 | 7.5997, W = (Am + Ab) Sa/2 = 220602 | 220697 and Mg
// Sfo/Sfa = 415877 | 416055 < 425065; J = 0.6135 x 425065/417851 = 0.624.
// A rib taken without its m (2 Lr br P = 18 P) would rate 296.91 psi.
TEST_F(FlangeMawp, RibTakesItsGasketFactorInTheRating) {
    struct Case {
        const char* what;
        float hp_per_pressure;
        float mawp;
    };
    const Case cases[] = {{"rib with the ring's m", 0, 283.474f},
                          {"the caller's Hp, rib m 3.75", 189.1615f, 276.327f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlloadArgs f = weld_neck(1.5f);
        auto& gf = engine().flange_tables.gasket_factors;
        gf(3) = 24;
        gf(4) = 0.375f;
        f.hp_per_pressure = c.hp_per_pressure;
        B_FLLOAD(f);
        EXPECT_EQ(f.not_designed, 0);
        // The hand value's 17203 carries 5 digits (0.01 psi), the search
        // halves to 0.01 psi below.
        EXPECT_LE(f.DMAWP, c.mawp + 0.01f);
        EXPECT_GE(f.DMAWP, c.mawp - 0.02f);
        EXPECT_TRUE(messages().empty());
    }
}

// A 20 in flange carries far more than 16 times its design pressure (its
// tangential stress Y M/(t^2 B) reaches Sfo only near M/B = 17500 x 400 /
// 6.903 = 1.01e6, that is about 17000 psi): the search, doubling the
// pressure from 300 psi, still passes at the top of its range (16 x 300 =
// 4800 psi) and cannot converge. It says so
// (Limit 3912 with the last pressure and the design pressure) and reports
// no MAWP, never the last trial.
TEST_F(FlangeMawp, SearchThatCannotConvergeSaysSo) {
    FlloadArgs f = weld_neck(20);
    B_FLLOAD(f);
    EXPECT_EQ(f.DMAWP, 0.0f);
    EXPECT_EQ(f.not_designed, 1);
    ASSERT_EQ(message_numbers(), (std::vector<int>{3912}));
    EXPECT_EQ(message(3912).kind, "Limit");
    EXPECT_EQ(message(3912).value2, 300.0f);
    EXPECT_GT(message(3912).value1, 10 * 300.0f);
}

// The weld-neck flange with a gasket of y = 10000 psi: the seating load
// Wm2 = pi b G y = 3.1416 x 0.279508 x 25.191 x 10000 = 221203 lbf governs
// Am up to Wm1 = 620.066 P = 221203, that is P = 356.74 psi.
FlloadArgs hard_gasket_weld_neck(float thickness) {
    FlloadArgs f = weld_neck(thickness);
    engine().flange_tables.gasket_factors(5) = 10000;
    f.HGYXI = 3.1416f * 25.191f * 0.279508f * 10000;
    return f;
}

// The same flange as a given-thickness check (not the MAWP mode) at
// pressure p, with its loads at p: Hp = 2 pi b G m p = 121.6615 p, H = pi/4
// G^2 p = 498.4042 p, Wm1 = Hp + H, Am = max(Wm2, Wm1)/25000, W = (Am +
// Ab) Sa/2.
FlloadArgs hard_gasket_check(float p, float thickness) {
    FlloadArgs f = hard_gasket_weld_neck(thickness);
    f.XMAWP = 0;
    f.DPRES = p;
    f.HGPXI = 6.2832f * 25.191f * 0.279508f * 2.75f * p;
    f.HYDXI = 0.7854f * 25.191f * 25.191f * p;
    f.WOPX = f.HGPXI + f.HYDXI;
    const float am = std::max(f.HGYXI, f.WOPX) / 25000;
    XFL(xfl::W) = (am + 10.056f) * 12500;
    return f;
}

// The rating is the highest pressure at which every check passes. At t =
// 1.6875 in with the y = 10000 gasket, from 300 psi up Mo = 1392.80 P
// governs M (W = (8.8481 + 10.056) 12500 = 236301 is constant below 356.74
// psi, Mg Sfo/Sfa = 0.875 x 236301 x 2.1545 = 445472):
//   L = (t e + 1)/T + t^3/d = (1.6875 x 0.21871 + 1)/1.7831 + 4.8054/39.956
//     = 0.76781 + 0.12027 = 0.88808; beta = 1.333 t e + 1 = 1.49199
//   SH = M/(L g1^2 B) = M/21.314; SR = beta M/(L t^2 B) = M/40.681
//   (SH + SR)/2 = Sfo = 17500 at M = 489.51e3, P = 351.45 psi:
//   P = 351.44: Mo = 489498, SH = 22966.4, SR = 12032.7, (SH + SR)/2 = 17499.6
//   P = 351.45: Mo = 489512, SH = 22967.1, SR = 12033.1, (SH + SR)/2 = 17500.1
//   (ST = 6469, (SH + ST)/2 = 14718, J = 0.67 and 0.64: within).
// The search halves to 0.01 psi, so the rating is 351.44 to 351.45 psi; a
// check at the rating passes and one 0.01 psi above fails (message 264).
// The former search stopped on an unchanged bolt load at 356.25 psi = 1.1875
// x 300, where (SH + SR)/2 = 17739 exceeds Sfo.
TEST_F(FlangeMawp, RatingIsTheHighestPressureThatPasses) {
    FlloadArgs f = hard_gasket_weld_neck(1.6875f);
    f.BPSIG = 1000;  // the final pass at the rating itself
    B_FLLOAD(f);
    EXPECT_NEAR(f.DMAWP, 351.445f, 0.02f);
    EXPECT_EQ(f.not_designed, 0);
    EXPECT_NEAR(XFL(xfl::SH_SR_MEAN), 17499.8f, 0.5f);
    EXPECT_LE(XFL(xfl::SH_SR_MEAN), 17500.0f);
    const float rating = f.DMAWP;
    FlloadArgs at = hard_gasket_check(rating, 1.6875f);
    B_FLLOAD(at);
    EXPECT_FALSE(emitted(264));
    EXPECT_LE(XFL(xfl::SH_SR_MEAN), 17500.0f);
    FlloadArgs above = hard_gasket_check(rating + 0.01f, 1.6875f);
    B_FLLOAD(above);
    EXPECT_GT(XFL(xfl::SH_SR_MEAN), 17500.0f);
    EXPECT_NEAR(XFL(xfl::SH_SR_MEAN), 17500.3f, 0.5f);
    EXPECT_EQ(message_numbers(), (std::vector<int>{264}));
}

// The flange pages print the evaluation at the design pressure, and the
// tubesheet analyses read its bolt load, after the flange's MAWP has been
// searched: the search works its trial pressures in the same record words,
// so the rating keeps the record as the design pass left it. The flange of
// the rating case above, evaluated at its 300 psi design pressure, then
// rated at t = 1.6875 in: the rating is 351.44 to 351.45 psi (by hand
// above), and every word of the flange record is still the design pass's
// (the search's own last pass, at the rating, has (SH + SR)/2 = 17499.8 psi,
// the design pass far less: M = Mg Sfo/Sfa = 445472 governs at 300 psi,
// (SH + SR)/2 = (445472/21.314 + 445472/40.681)/2 = 15925 psi).
TEST_F(FlangeMawp, RatingKeepsTheDesignEvaluationInTheRecord) {
    // The rating's arguments are those of the design call (set up first: the
    // fixture's set-up also fills the record's input words).
    FlloadArgs rating = hard_gasket_weld_neck(1.6875f);
    rating.BPSIG = 1000;
    FlloadArgs design = hard_gasket_check(300, 1.6875f);
    B_FLLOAD(design);
    std::vector<float> kept(kXflWords);
    for (int n = 1; n <= kXflWords; ++n) kept[static_cast<std::size_t>(n - 1)] = XFL(n);
    ASSERT_LT(XFL(xfl::SH_SR_MEAN), 16000.0f);

    EXPECT_NEAR(flange_mawp_keeping_record(rating), 351.445f, 0.02f);
    for (int n = 1; n <= kXflWords; ++n)
        ASSERT_EQ(XFL(n), kept[static_cast<std::size_t>(n - 1)]) << "flange record word " << n;
}

// A flange that passes at no pressure has no rating, and the search says
// so. At t = 0.75 in (y = 3700): L = (0.75 x 0.21871 + 1)/1.7831 +
// 0.421875/39.956 = 0.66337, beta = 1.21865. At any pressure M is at least
// Mg Sfo/Sfa with the seating bolt load W = (3.2738 + 10.056) 12500 =
// 166622: M >= 0.875 x 166622 x 2.1545 = 314115, so
//   SH >= 314115/(0.66337 x 24) = 19730, SR >= 1.21865 SH/0.5625 = 42745,
//   (SH + SR)/2 >= 31237 > 17500 psi.
// The former search recorded 37.5 psi = 300/8. Now: no MAWP, the flange is
// not designed, Warning 3919 with the thickness and the design pressure.
TEST_F(FlangeMawp, FlangeThatNeverPassesHasNoRating) {
    FlloadArgs f = weld_neck(0.75f);
    B_FLLOAD(f);
    EXPECT_EQ(f.DMAWP, 0.0f);
    EXPECT_EQ(f.not_designed, 1);
    ASSERT_EQ(message_numbers(), (std::vector<int>{3919}));
    EXPECT_EQ(message(3919).kind, "Warning");
    EXPECT_EQ(message(3919).value1, 0.75f);
    EXPECT_EQ(message(3919).value2, 300.0f);
}

// An optional ring flange (type 11, family 1) is rated both as integral
// and as loose, and the higher rating counts. The ring of the weld-neck
// flange on a thinner neck: B = 24, shell OD 24.5 (g0 = 0.25), weld to
// 24.75 (g1 = 0.375), t = 2.875 in, design 150 psi, the rigidity index in
// its check-only option (item 142 = 1). Optional-flange limits of
// Appendix 2-4(a): g0 = 0.25 <= 5/8, (24.5 + 1/8)/0.25 = 98.5 <= 300,
// 500 F <= 700 F; the loose form holds up to 300 psi.
// Loose case at 300 psi: H = 149521, Hp = 36498, Wm1 = 186020, Am = 7.4408,
//   W = (7.4408 + 10.056) 12500 = 218710, hG = 2.1545, Mg = 471210,
//   Mg Sfo/Sfa = 412309; B' = 24.625, HD' = pi/4 B'^2 P = 142878,
//   hD' = (29.5 - 24.625)/2 = 2.4375, HT' = H - HD' = 6643.5,
//   hT' = (hG + hD')/2 = 2.2960, Mo' = 142878 x 2.4375 + 6643.5 x 2.296
//   + 36498 x 2.1545 = 442154 = M'; K' = 32/24.625 = 1.29949, Y' = 7.5573;
//   S = Y' M'/(B' t^2) = 7.5573 x 442154/(24.625 x 8.265625) = 16417 <=
//   17500 (bolt spacing 3.8615 <= 2 d + 6 t/(m + 0.5) = 7.058: no factor).
// The loose stress grows with P, so the loose case passes every pressure up
// to the 300 psi limit and fails above 300.01: its rating is 300.00 to
// 300.01 psi. The same ring rated as integral only (type 15) stays below
// 300 psi; the former search rated type 11 by that integral case alone.
TEST_F(FlangeMawp, OptionalRingRatedByBothCases) {
    const auto ring = [](float type) {
        FlloadArgs f = weld_neck(2.875f);
        f.AVAN = 1;
        f.TFLTY = type;
        f.SODX = 24.5f;
        f.WELODX = 24.75f;
        f.ATKZ = 0.25f;
        f.DPRES = 150;
        return f;
    };
    X(142) = 1;
    FlloadArgs integral = ring(15);
    B_FLLOAD(integral);
    EXPECT_EQ(integral.not_designed, 0);
    FlloadArgs f = ring(11);
    B_FLLOAD(f);
    EXPECT_EQ(f.not_designed, 0);
    EXPECT_GE(f.DMAWP, 300.0f);
    EXPECT_LE(f.DMAWP, 300.01f);
    EXPECT_GT(f.DMAWP, integral.DMAWP);
    EXPECT_GT(integral.DMAWP, 150.0f);
    EXPECT_FLOAT_EQ(f.OTKAS, 2.875f);                           // the loose case governs
    EXPECT_PRED_FORMAT2(near3, XFL(xfl::LOOSE_STRESS), 16417);  // final pass at 300 psi
    EXPECT_TRUE(messages().empty());
}

// The debug dumps go to the run's scratch folder, as their own file, never
// to the process's current folder.
TEST_F(FlangeMawp, DebugStreamsInTheScratchFolder) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("hx_flange_debug_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    engine().paths.scratch_folder = dir.string();
    engine().option_words.at(1, 1) = "FLOA";
    engine().option_words.at(1, 2) = "SPFL";
    ASSERT_TRUE(floa_debug_on());
    ASSERT_TRUE(spfl_debug_on());
    FlloadArgs f = weld_neck(1.5f);
    B_FLLOAD(f);
    write_spfl_record(" After label 110");
    write_spfl_record(" After label 150");
    std::ifstream floa(dir / "FLOA.TMP");
    std::stringstream text;
    text << floa.rdbuf();
    EXPECT_NE(text.str().find("BEGEND = 'Exiting: '"), std::string::npos);
    EXPECT_NE(text.str().find("TFLTY = 41"), std::string::npos);
    std::ifstream spfl(dir / "SPFL.TMP");
    std::stringstream s;
    s << spfl.rdbuf();
    EXPECT_EQ(s.str(), " After label 110\n After label 150\n");
    EXPECT_FALSE(fs::exists(fs::current_path() / "FLOA.TMP"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace hx::test
