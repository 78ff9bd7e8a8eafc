// The saddle checks of the sample jobs against hand calculations from the
// jobs' inputs: both saddles of the Division 2 check where the input puts
// them, the compression of the vessel not under internal pressure, the
// saddle design values (anchor bolt root area, the AISC column allowable
// with the saddle's yield strength), the saddle reactions of the seismic
// force at the saddle spacing placed, the lifting lug's load basis and the
// floating-head cover's external-pressure rating. Where a value depends on a
// calculated weight or thickness, the variant job gives it.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/job_text.h"
#include "e2e/report_text.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

// The line of the report that holds `caption` (trailing blanks removed).
std::string line_with(const std::string& report, const std::string& caption) {
    const std::size_t at = report.find(caption);
    if (at == std::string::npos) return {};
    const std::size_t start = report.rfind('\n', at) + 1;
    std::string line = report.substr(start, report.find('\n', at) - start);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

// bku-div2-us with the kettle cylinder's wall and length and the saddle
// loads given (items 556, 557, 116, 117) and the saddle width (item 1328):
// saddle 2 at a = 30 in (item 153) from its tangent line, by VIII-2 4.15.
//   Kettle 36 in ID, 0.4375 in wall, 0.125 in allowance: t = 0.3125 in,
//   Do = 36.875 in, Rm = (36.875 - 0.3125)/2 = 18.28125 in; L = 132.875 in
//   < 8 Rm = 146.25 in; b = 4.5 in; theta = 120 deg.
//   a/Rm = 30/18.28125 = 1.641 >= 1: K6 = 0.052852 taken whole;
//   x1 = x2 = 0.78 sqrt(Rm t) = 1.8644 in;
//   sigma7* (4.15.25) = -Q/(4 t (b + x1 + x2)) - 12 K6 Q Rm/(L t^2):
//     saddle 1, Q = 7000 lb: -680.55 - 6254.62 = -6935.2 psi;
//     saddle 2, Q = 4000 lb: -388.88 - 3574.07 = -3962.95 psi.
// The saddle-2 column printed a = 0.0, a/Rm = 0, K6/4 and -1307 psi.
TEST(SaddleChecksReport, KettleSecondSaddleWhereTheInputPutsIt) {
    const VariantRun r = run_sample_variant(
        "bku-div2-us",
        {{556, "0.4375"}, {557, "132.875"}, {116, "7000"}, {117, "4000"}, {1328, "4.5"}});
    ASSERT_EQ(r.status, 0);
    const auto a = numbers_after(r.report, " Distance a ............. ");
    ASSERT_EQ(a.size(), 2u) << r.report;
    EXPECT_EQ(a[0], 30.0);
    EXPECT_EQ(a[1], 30.0);
    const auto ratio = numbers_after(r.report, " Ratio a/Rm ............. ");
    ASSERT_EQ(ratio.size(), 2u);
    EXPECT_NEAR(ratio[1], 1.641, 5e-4);
    const auto k6 = numbers_after(r.report, " Horn factor K6 ......... ");
    ASSERT_EQ(k6.size(), 2u);
    EXPECT_NEAR(k6[1], 0.0529, 5e-5);
    const auto x2 = numbers_after(r.report, " x2 ..................... ");
    ASSERT_GE(x2.size(), 2u);
    EXPECT_NEAR(x2[0], 1.8644, 1e-4);
    const auto horn = numbers_after(r.report, " sigma7 * ............... ");
    ASSERT_EQ(horn.size(), 3u) << r.report;
    EXPECT_NEAR(horn[0], -6935.2, 1.0);
    EXPECT_NEAR(horn[1], -3963.0, 1.0);
}

// bem-div2-us with the shell's wall and length and the saddle loads given
// (items 456, 457, 116, 117; b = 4.5 in, item 1328): shell 24 in ID, 0.375
// in wall, 0.125 in allowance: t = 0.25 in, Rm = 12.25 in; L = 187.625 in
// between the tubesheets (h2 = 0); a = 30 in at both saddles (items 152,
// 153); P = 150 psi.
//   M1 = -Q a [1 - (1 - a/L + Rm^2/(2 a L))] = -Q a (0.146564): saddle 1
//     (Q = 5000 lb) -21 985, saddle 2 (4000 lb) -17 588 lbf in;
//   M2 = (Q L/4)(1 + 2 Rm^2/L^2 - 4 a/L) = Q L/4 (0.368954): 86 531 and
//     69 225 lbf in (the second saddle once printed 124 277);
//   not under internal pressure (P = 0, no external pressure), pi Rm^2 t =
//     117.8588 in^3, K1* = 0.192348 (a/Rm = 2.449):
//     sigma1 = -M2/(pi Rm^2 t) = -734.19 and -587.35 psi,
//     sigma4 = M1/(K1* pi Rm^2 t) = -969.77 and -775.81 psi,
//     against Sc = min(kc Ey t/(16 Rm), S) = 20 000 psi: ok.
TEST(SaddleChecksReport, Division2SaddlesBothAtTheirDistancesAndUnpressurized) {
    const VariantRun r = run_sample_variant(
        "bem-div2-us",
        {{456, "0.375"}, {457, "187.625"}, {116, "5000"}, {117, "4000"}, {1328, "4.5"}});
    ASSERT_EQ(r.status, 0);
    const auto m1 = numbers_after(r.report, " Moment at saddle, M1 ... ");
    const auto m2 = numbers_after(r.report, " Moment mid-span, M2 .... ");
    ASSERT_EQ(m1.size(), 2u) << r.report;
    ASSERT_EQ(m2.size(), 2u);
    EXPECT_NEAR(m1[0], -21985, 1.0);
    EXPECT_NEAR(m1[1], -17588, 1.0);
    EXPECT_NEAR(m2[0], 86531, 1.0);
    EXPECT_NEAR(m2[1], 69225, 1.0);
    const std::string page =
        lines_between(r.report, "Not under internal pressure", "sigma4, saddle bottom");
    ASSERT_FALSE(page.empty()) << r.report;
    const auto s1 = numbers_after(page, " sigma1, mid-span top ... ");
    const auto s4 = numbers_after(page, " sigma4, saddle bottom .. ");
    ASSERT_EQ(s1.size(), 3u) << page;
    ASSERT_EQ(s4.size(), 3u) << page;
    EXPECT_NEAR(s1[0], -734.2, 0.6);
    EXPECT_NEAR(s1[1], -587.4, 0.6);
    EXPECT_NEAR(s4[0], -969.8, 0.6);
    EXPECT_NEAR(s4[1], -775.8, 0.6);
    EXPECT_EQ(s4[2], 20000);
    EXPECT_NE(line_with(page, " sigma4, saddle bottom .. ").find(" ok"), std::string::npos);
}

// bem-fixed-us with the shell's wall and length, the saddle loads and a
// shell-side external design pressure of 16 psi given (items 456, 457, 116,
// 117, 9): Zick's compression of the vessel not under internal pressure.
//   ts = 0.25 in, R = 12.25 in, L = 187.625 in, A = 30 in, H = 0 (the span
//   ends at the tubesheets); K1* = 0.604279 (Zick's form, without pi);
//   f = 1 - 30/187.625 + 150.0625/11 257.5 = 0.853436, 1 - f = 0.146564;
//   -Pe R/(2 ts) = -16 (12.25)/0.5 = -392 psi;
//   saddles: -Q A (1 - f)/(K1* R^2 ts) - 392: Q = 5000: -969.77 - 392 =
//     -1361.8; Q = 4000: -775.81 - 392 = -1167.8 psi;
//   mid-span: -Q L/(4 pi R^2 ts)(1 + 2 R^2/L^2 - 4 A/L) - 392: -734.19 -
//     392 = -1126.2; -587.35 - 392 = -979.35 psi;
//   UG-23(b): A = 0.125/(12.25/0.25) = 0.002551; CS-2 at 300 F between
//   (0.002, 15 000) and (0.003, 16 200) log-log: B = 15 709 psi; the
//   allowable the lesser of S = 20 000 and B: 15 709 psi: ok.
TEST(SaddleChecksReport, ZickCompressionOfTheVesselAtItsExternalPressure) {
    const VariantRun r = run_sample_variant(
        "bem-fixed-us",
        {{456, "0.375"}, {457, "187.625"}, {116, "5000"}, {117, "4000"}, {9, "16.0"}});
    ASSERT_EQ(r.status, 0);
    EXPECT_NEAR(number_after(r.report, "external pressure stress -Pe*R/(2*ts) ...... "), -392, 0.5);
    const auto saddles = numbers_after(r.report, "    At the saddles, K1* . ");
    const auto mid = numbers_after(r.report, "    At mid-span ......... ");
    ASSERT_EQ(saddles.size(), 3u) << r.report;
    ASSERT_EQ(mid.size(), 3u);
    EXPECT_NEAR(saddles[0], -1361.8, 0.6);
    EXPECT_NEAR(saddles[1], -1167.8, 0.6);
    EXPECT_NEAR(mid[0], -1126.2, 0.6);
    EXPECT_NEAR(mid[1], -979.4, 0.6);
    EXPECT_NEAR(saddles[2], -15709, 1.5);
    EXPECT_NEAR(number_after(r.report, "factor A = 0.125/(R/ts) ... "), 0.002551, 1e-6);
    EXPECT_NEAR(number_after(r.report, "Allowable compression, the lesser of S and B ... "), 15709,
                1.5);
    EXPECT_NE(line_with(r.report, "    At the saddles, K1* . ").find(" ok"), std::string::npos);
    // The span ends at the tubesheets: H = 0 at both saddles.
    EXPECT_EQ(line_with(r.report, " End of the span L ...... "),
              " End of the span L ...... tubesheet       tubesheet");
}

// bem-fixed-us with the shell length and the seismic force given (items
// 457, 335): the saddle reactions at the saddle spacing the analysis
// places, L - A1 - A2 = 187.625 - 30 - 30 = 127.625 in = 10.635 ft (the
// loads once took the fitting locations' preliminary 115.625 in = 9.63 ft);
// lever arm h = 30 in = 2.5 ft (the axis height, item 1314):
//   longitudinal seismic reaction Fp h/s = 1000 (2.5)/10.6354 = 235.06 lbf.
// The anchor bolts take it as the uplift reaction of a saddle.
TEST(SaddleChecksReport, SeismicReactionAtTheSaddleSpacingPlaced) {
    const VariantRun r = run_sample_variant("bem-fixed-us", {{457, "187.625"}, {335, "1000"}});
    ASSERT_EQ(r.status, 0);
    EXPECT_NEAR(number_after(r.report, "Distance between the saddles "), 10.64, 0.005) << r.report;
    EXPECT_NEAR(number_after(r.report, "Longitudinal: seismic reaction "), 235, 0.5);
    EXPECT_NEAR(number_after(r.report, " Uplift reaction, F*h/s ...... "), 235, 0.5);
}

// aes-floating-si: the floating-head cover's shell-side rating, which the
// MAWP summary lists (12.41 / 28.88 bar), on a page of its own, by hand from
// the job (Appendix 1-6, UG-33(c); AesFloatingHead.ExternalPressureOnThe-
// DishByHand): dish 12 mm thick, both allowances 3 mm; crown radius L =
// trunc(0.8 x 570) = 456 mm (bore 564 + 2 x 3), Ro = L + t = 468 mm;
// P' = 1.0 N/mm2 (10 bar, the shell side) on the convex side.
//   Design, 150 C = 302 F: t = 12 - 6 = 6 mm, Ro/t = 78, A = 0.125/78 =
//   0.0016026; CS-2 between the 300 F and 500 F curves: B = 14 047 psi =
//   96.85 N/mm2; Pa = B/(Ro/t) = 1.2417 N/mm2 = 12.42 bar >= 10 bar: ok.
//   New and cold: t = 12 mm, Ro/t = 39, A = 0.0032051, B = 16 336 psi =
//   112.63 N/mm2, Pa = 2.888 N/mm2 = 28.88 bar.
TEST(SaddleChecksReport, FloatingHeadCoverRatingHasItsPage) {
    const VariantRun r = run_sample_variant("aes-floating-si", {});
    ASSERT_EQ(r.status, 0);
    const std::string page = lines_between(
        r.report, "EXTERNAL PRESSURE RATING - FLOATING-HEAD COVER", "Verdict at design");
    ASSERT_FALSE(page.empty()) << r.report;
    EXPECT_EQ(number_after(page, "Pressure on the convex side (shell side), P' ..... "), 10);
    const auto t = numbers_after(page, " Thickness, t ............. ");
    const auto ro = numbers_after(page, " Outside radius, Ro ....... ");
    const auto ro_t = numbers_after(page, " Ro/t ..................... ");
    const auto a = numbers_after(page, " Factor A = 0.125/(Ro/t) .. ");
    const auto b = numbers_after(page, " Factor B ................. ");
    const auto mawp = numbers_after(page, " MAWP, shell side ......... ");
    ASSERT_EQ(t.size(), 2u) << page;
    EXPECT_EQ(t[0], 6);
    EXPECT_EQ(t[1], 12);
    EXPECT_EQ(ro[0], 468);
    EXPECT_EQ(ro_t[0], 78);
    EXPECT_EQ(ro_t[1], 39);
    EXPECT_NEAR(a[0], 0.0016026, 1e-6);
    EXPECT_NEAR(a[1], 0.0032051, 1e-6);
    ASSERT_EQ(b.size(), 2u) << page;
    EXPECT_NEAR(b[0], 96.85, 0.1);
    EXPECT_NEAR(b[1], 112.63, 0.1);
    ASSERT_EQ(mawp.size(), 2u) << page;
    EXPECT_NEAR(mawp[0], 12.42, 0.015);
    EXPECT_NEAR(mawp[1], 28.88, 0.015);
    EXPECT_NE(page.find("Verdict at design, P' against Pa ... ok"), std::string::npos) << page;
}

// aes-floating-si with the shell lugs' thickness and length and the shell
// wall given (items 1587, 1588, 456): the lug page prints its sizes in
// millimetres to 0.1 mm, t = 5/8 in = 15.875 -> 15.9 mm, L = 12.75 in =
// 323.85 mm, the shell radius R = (600 + 2 x 10)/2 = 310 mm; and the load
// per lug with its basis, P = f W/n: the weight the set lifts, times the
// impact factor 2, over the 2 lugs of the set (P = W).
TEST(SaddleChecksReport, LiftingLugPrintsItsLoadBasisAndSizesInMillimetres) {
    const VariantRun r =
        run_sample_variant("aes-floating-si", {{1587, "15.875"}, {1588, "323.85"}, {456, "10"}});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(number_after(r.report, " Lug thickness, t ........... "), 15.9) << r.report;
    EXPECT_NEAR(number_after(r.report, " Lug length, L ......... "), 323.85, 0.06);
    EXPECT_EQ(number_after(r.report, " Shell radius, R ....... "), 310);
    const double W = number_after(r.report, " Weight lifted by the set, W  ");
    EXPECT_EQ(number_after(r.report, " Impact factor, f ...... "), 2);
    EXPECT_EQ(number_after(r.report, " Number of lugs sharing the load, n ....... "), 2);
    EXPECT_GT(W, 0);
    EXPECT_NEAR(number_after(r.report, " Load per lug, P = f*W/n .... "), 2 * W / 2, 0.5);
}

// The lug page names the two radii of the ligament check S t / k1, k1 =
// 0.33/(B - d) + 0.76 (d + B)/(B - d)^2, as radii: bem-fixed-us's load per
// lug is below the sixth row's 7000 lbf, so the lug takes the small pattern
// of the lug table: a pin hole of 1.5 in diameter (radius d = 0.75 in) and a
// rounded end of radius B = 2.25 in (half the table's 4.5 in lug length).
TEST(SaddleChecksReport, LiftingLugPrintsItsRadiiAsRadii) {
    const VariantRun r = run_sample_variant("bem-fixed-us", {});
    ASSERT_EQ(r.status, 0);
    EXPECT_LT(number_after(r.report, " Load per lug, P = f*W/n .... "), 7000);
    EXPECT_EQ(number_after(r.report, " Lug end radius, B .......... "), 2.25) << r.report;
    EXPECT_EQ(number_after(r.report, " Hole radius, d ........ "), 0.75);
    EXPECT_EQ(r.report.find("Hole diameter"), std::string::npos);
}

}  // namespace
}  // namespace hxtest
