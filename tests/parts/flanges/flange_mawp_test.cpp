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

// The front bonnet flange of examples/bem-fixed-us.KMT as the flange load
// routine sees it: optional-type ring, type 11 (fig. 2-4(8)), SA-105 Sfo =
// Sfa = 20000 psi, corroded B = 24.25, neck 24.75 OD (g0 = 0.25), weld to
// 25.875 (h = 0.5625, g1 = 0.8125), A = 29.125, C = 27.5 in, 36 bolts of
// 3/4 in (Ab = 10.872 in2), Sb = Sa = 25000 psi; spiral-wound gasket G =
// 25.75, b = 0.25, m = 3, y = 10000 with the pass-partition rib Lr = 25.25,
// br = 0.1875 in: Hp per unit pressure 2 pi b G m + 2 Lr br m = 121.344 +
// 28.406 = 149.751, Wm2 = 249584 lbf, Am = Wm2/Sa = 9.98337, W = (Am +
// Ab) Sa/2 = 260692 lbf; design 150 psi at 250 F; E = 28.35e6 / 29.2e6 psi.
// `type` 15 is the same ring as an integral-type flange (fig. 2-4(7)).
FlloadArgs bem_front_ring(float type, float g0, float thickness) {
    auto& gf = engine().flange_tables.gasket_factors;
    gf(1) = 0.25f;
    gf(2) = 3;
    gf(3) = 25.25f;
    gf(4) = 0.1875f;
    gf(5) = 10000;
    XFL(xfl::AB) = 10.872f;
    XFL(xfl::W) = 260692.1f;
    FlloadArgs f;
    f.XSTFOP = f.XSTFAT = 20000;
    f.VESSTO = f.VESSTA = 20000;
    f.XSTBOP = f.XSTBAT = 25000;
    f.XMFAC = 3;
    f.FDZ = 29.125f;
    f.BCZ = 27.5f;
    f.XNDBZ = 0.75f;
    f.XNOBZ = 36;
    f.TDTEMP = f.SDTEMP = 250;
    f.SDPSIG = 0.0001f;
    f.EMODDES = 28.35e6f;
    f.EMODRMTEMP = 29.2e6f;
    f.AVAN = 1;
    f.TFLTY = type;
    f.DPRES = 150;
    f.GMX = 25.75f;
    f.SIDX = 24.25f;
    f.SODX = 24.25f + 2 * g0;
    f.ATKZ = g0;
    f.WELODX = f.SODX + 2 * 0.5625f;
    f.HVALX = 0.5625f;
    f.CA = 0.125f;
    f.HGPXI = 22462.6f;
    f.HYDXI = 78115.4f;
    f.WOPX = 100578;
    f.HGYXI = 249584.2f;
    f.ARBRQ = 9.98337f;
    f.hp_per_pressure = 149.7505f;
    f.TKSF = thickness;
    return f;
}

// An optional-type flange designed both as integral and as loose is rated by
// both, the lesser rating governing, and the rating names the check that
// limits it. The front bonnet flange of bem-fixed-us at its t = 2.4375 in:
// Loose type (Appendix 2-7, B' = 24.75 + 1/8 = 24.875, K' = A/B' =
//   1.170854, Y' = (0.66845 + 5.7169 K'^2 log10 K'/(K'^2 - 1))/(K' - 1) =
//   12.38453): ST' = Y' M/(t^2 B') = Sfo at M = 20000 x 2.4375^2 x 24.875/
//   12.38453 = 238673 in-lb. Per unit P: HD' = 0.7854 B'^2 = 485.979 at
//   hD' = (C - B')/2 = 1.3125, HT' = 0.7854 (G^2 - B'^2) = 34.791 at hT' =
//   (hD' + hG)/2 = 1.09375, HG = Hp = 149.751 at hG = 0.875: Mo' = 806.931 P.
//   Mg = W hG = 228106 stays (Wm1/Sb = 670.52 P/25000 = 7.93 < Am at 296
//   psi), so M' = Mo' and P = 238673/806.931 = 295.778 psi.
// Integral type (the hand calculation of the flange report's e2e test,
//   lambda = 3.31904, f = 6.54619): (SH + ST)/2 = Sfo at M = 232045 in-lb,
//   Mo = 767.560 P, P = 302.3155 psi.
// The ring as type 11 rates 295.78 psi by its loose-type stress, no longer
// the integral 302.32 (the former rating took the greater); as the integral
// type 15 it rates 302.32 psi by (SH + ST)/2. At both pressures the
// integral rigidity indices, 0.7627 at seating and 0.3965 x Mo/115134 at
// operating, stay within 1 (the loose-form index 109.4 Mg/(E t^3 KL ln K) =
// 1.61 exceeds it: an optional flange takes either form, as its design).
TEST_F(FlangeMawp, OptionalRingRatedByTheLesserOfItsChecks) {
    struct Case {
        float type;
        double mawp;
        RatingCheck check;
        float loose_checked;
    };
    const Case cases[] = {{11, 295.778, RatingCheck::loose_tangential, 1},
                          {15, 302.3155, RatingCheck::hub_tangential_mean, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        FlloadArgs f = bem_front_ring(c.type, 0.25f, 2.4375f);
        f.XMAWP = 1;
        f.BPSIG = 1000;
        B_FLLOAD(f);
        EXPECT_EQ(f.not_designed, 0);
        // At most the search's 0.01 psi below the hand value, never above it.
        EXPECT_LE(f.DMAWP, c.mawp * (1 + 1e-5));
        EXPECT_GE(f.DMAWP, c.mawp * (1 - 1e-5) - 0.01);
        EXPECT_EQ(f.mawp_check, c.check);
        EXPECT_EQ(f.mawp_loose_checked, c.loose_checked);
        EXPECT_TRUE(messages().empty());
    }
}

// The design of an optional-type flange takes the greater of its integral
// and loose thicknesses, and the record holds both checks at the thickness
// built. The front ring of bem-fixed-us on a neck of g0 = 0.5 in (OD 25.25,
// weld to 26.375): the stiffer hub lets the integral type need less, while
// the loose type (B' = 25.25 + 1/8 = 25.375, K' = 29.125/25.375 =
// 1.147783, Y' = 14.13433) at 150 psi carries M' = max(Mo', Mg) with
//   Mo' = 0.7854 x 25.375^2 x 150 x (27.5 - 25.375)/2 + (78115.4 -
//   75856.8) x (1.0625 + 0.875)/2 + 22462.6 x 0.875 = 80598 + 2188 +
//   19655 = 102441 < Mg = 260692.1 x 0.875 = 228106 in-lb:
//   M'/B' = 8989.38, tr = sqrt(Y' (M'/B')/Sfo) = sqrt(14.13433 x 8989.38/
//   20000) = 2.52050 in, 2.5625 in on the 1/16 in step, where
//   ST' = 14.13433 x 8989.38/2.5625^2 = 19350 psi <= 20000.
// The flange is 2.5625 in, the loose type governs, and the
// integral stresses in the record are those at 2.5625 in: alpha = t e + 1.
TEST_F(FlangeMawp, OptionalRingDesignTakesTheGreaterThickness) {
    FlloadArgs f = bem_front_ring(11, 0.5f, 0);
    B_FLLOAD(f);
    EXPECT_EQ(f.not_designed, 0);
    EXPECT_NEAR(XFL(xfl::LOOSE_T_UNROUNDED), 2.52050f, 2e-5f);
    EXPECT_FLOAT_EQ(f.OTKAS, 2.5625f);
    EXPECT_LT(f.TKAS, 2.5625f);
    EXPECT_FLOAT_EQ(f.THACT, 2.5625f);
    EXPECT_EQ(f.loose_governs, 1.0f);
    EXPECT_NEAR(XFL(xfl::LOOSE_STRESS), 19350, 1.0);
    EXPECT_FLOAT_EQ(XFL(xfl::ALPHA), 2.5625f * XFL(xfl::E) + 1.0f);
    EXPECT_LE(XFL(xfl::SH_ST_MEAN), 20000.0f);
    EXPECT_TRUE(messages().empty());
    // Rated at the thickness built, the flange carries its design pressure.
    FlloadArgs r = bem_front_ring(11, 0.5f, f.THACT);
    r.XMAWP = 1;
    r.BPSIG = 1000;
    B_FLLOAD(r);
    EXPECT_GE(r.DMAWP, 150.0f);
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
