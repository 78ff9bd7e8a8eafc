// UHX-14 pages that once printed values the analysis did not use, or under
// labels that named other quantities: the data and tube-stress pages of
// the floating-head sample and its VIII-2 twin, checked against hand
// calculations from the job's inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/job_text.h"
#include "e2e/report_text.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

// Run sample `name` with the items changed.
VariantRun run_variant(const std::string& name,
                       const std::vector<std::pair<int, std::string>>& items) {
    VariantRun r = run_sample_variant(name, items);
    EXPECT_EQ(r.status, 0);
    return r;
}

// The UHX-14 data pages of the AES front tubesheet (Fig. UHX-14.2(d)), SI:
// the values the analysis took, each under its own caption.
//   d* = dt - 2 tt (Et,T/E)(St,T/S) rho takes the tube's modulus and
//   allowable at the tubesheet design temperature, 150 C: SA-179 Et,T =
//   195067 N/mm2, St,T = 92.39 N/mm2 (the tube's own temperature is 150 C
//   as well); the tube yield Sy,t = 158.07 N/mm2 with the allowable St =
//   92.39 N/mm2 (once printed as "Shell / tube allowable, Ss, St" where Ss
//   is 137.9); beside them once the tube-joint calculation's modulus at the
//   joint temperature (198966) and a tubesheet yield of 0.
//   Expanded length ltx = rho h = 1 x 36 = 36 mm (rho = 1, h = 36 mm).
//   L of Xa: Lt - 2 h - 2 ct - 2 e = 6000 - 72 - 6 - 6 = 5916 mm (Lt item
//   1139, h = 36, ct = 3, tube end e = 3 mm); once 0.
//   Configuration d: the shell is gasketed, its thickness is no term of the
//   analysis ("-", once 0); the tube's Poisson ratio is no term either
//   ("-", once printed as the channel's, 0).
TEST(TubesheetPages, Uhx14DataPagesPrintWhatTheAnalysisUsed) {
    const VariantRun r = run_variant("aes-floating-si", {});
    const std::string page = lines_between(r.report, "UHX-14 TUBESHEET DATA", "Poisson's ratio");
    ASSERT_FALSE(page.empty());
    EXPECT_NEAR(number_after(page, "Tube modulus at tubesheet T, Et,T ......"), 195067, 0.5);
    EXPECT_NEAR(number_after(page, "Tube allowable at tubesheet T, St,T ...."), 92.39, 0.005);
    EXPECT_NEAR(number_after(page, "Tube yield Sy,t, tube allowable St ......"), 158.07, 0.005);
    EXPECT_NEAR(number_after(page, "Expanded length ltx"), 36, 1e-6);
    const std::size_t ds = page.find("Shell Ds, tube length L (Xa) .........");
    ASSERT_NE(ds, std::string::npos);
    EXPECT_NE(page.find("606 mm       5916 mm", ds), std::string::npos) << page;
    EXPECT_NE(page.find("Shell thickness, ts .................. -"), std::string::npos);
    EXPECT_NE(
        page.find("Poisson's ratio: shell 0.3     tubes -       channel 0.3     tubesheet 0.3"),
        std::string::npos)
        << page;
    EXPECT_EQ(page.find("198966"), std::string::npos);
}

// The effective temperatures and the mean expansion coefficients of
// UHX-14.5.3 on the same data pages (once "-": the record never held them),
// by hand from the job's inputs:
//   Ts' = the shell metal temperature, item 1008 = 88 C; Tc' = the tube
//   metal temperature, item 1007 = 55 C; T' = item 1009 not given, the
//   larger of the two, 88 C.
//   alpha from ASME II-D Table TE-1 Group 1 (carbon steels: the SA-105
//   tubesheet and the SA-516 70 shell and channel), column B, 1e-6 /F:
//   88 C = 190.4 F: 6.6 + 0.1 x 40.4/50 = 6.6808 /F = 12.0254 /C, for the
//   shell at Ts' and the tubesheet at T';
//   55 C = 131 F: 6.5 + 0.1 x 31/50 = 6.562 /F = 11.8116 /C, for the channel
//   at Tc'.
TEST(TubesheetPages, Uhx14DataPagesPrintTheEffectiveTemperatures) {
    const VariantRun r = run_variant("aes-floating-si", {});
    const std::string page = lines_between(r.report, "UHX-14 TUBESHEET DATA", "Poisson's ratio");
    ASSERT_FALSE(page.empty());
    EXPECT_NE(page.find("Effective temperatures: T's 88 C     T'c 55 C       T' 88 C"),
              std::string::npos)
        << page;
    EXPECT_NEAR(number_after(page, "Expansion x 1E6: T's"), 12.0254, 1e-4);
    EXPECT_NEAR(number_after(page, "T'c", page.find("Expansion x 1E6")), 11.8116, 1e-4);
    EXPECT_NEAR(number_after(page, "T'", page.find("T'c", page.find("Expansion x 1E6")) + 4),
                12.0254, 1e-4);
}

// The VIII-2 twin of the same tubesheet (items 1998 and 1109 = 2), step 1
// of 4.18.10.4: d* with Et = 195067 and St = 92.39 N/mm2 (once 0), and
// p* with AL = UL Do = 38.1 x (2 x 269.835 + 19.05) = 38.1 x 558.72 =
// 21 287.2 mm2 (once 0).
TEST(TubesheetPages, Uhx14Division2StepOneTakesTheTubeValuesAndTheLaneArea) {
    const VariantRun r = run_variant("aes-floating-si", {{1998, "2"}, {1109, "2"}});
    const std::string page = lines_between(r.report, "STEP 1  EFFECTIVE DIMENSIONS", "mu* {");
    ASSERT_FALSE(page.empty()) << r.report;
    EXPECT_NEAR(number_after(page, "   Et "), 195067, 0.5);
    EXPECT_NEAR(number_after(page, "   St "), 92.39, 0.005);
    EXPECT_NEAR(number_after(page, "   AL "), 21287.2, 0.5);
}

// The line "Tubesheet thickness required, h" of each UHX-14 data page
// prints the h that tubesheet's own analysis needs, beside the plate given.
// The two floating-head tubesheets are made alike: both 36 + 3 + 3 = 42 mm,
// analysed at h = 36 mm (see floating_tube_length_aes_test.cpp). The page
// once printed that analysed 36 mm for the rear, whose own need is less.
// Controlling case 1 of both: Ps = 0, Pt = 1.6 N/mm2, Pe = Ps - Pt = -1.6.
// The bending stress of UHX-14.5.8, sigma = (1.5 Fm/mu*)(2 ao/(h - h'g))^2
// Pe, reaches the allowable 1.5 S = 1.5 x 137.895 = 206.8427 N/mm2 (SA-516
// 70 and SA-105 at 150 C, Table 1A) at
//   h = h'g + Do sqrt(Fm |Pe| / (mu* S))   (2 ao = Do)
// with Fm held at its value for the plate analysed. The rear (Fig.
// UHX-14.3(C), no groove: h'g = 0): Do = 2 ro + dt = 558.725 mm, mu* =
// 0.3895700 (floating_tube_length_aes_test.cpp), Fm = 0.0824 (its UHX-14.5.8
// page; the Kelvin-function scan is not repeated here):
//   h = 558.725 sqrt(0.0824 x 1.6 / (0.38957 x 137.895)) = 558.725 x
//   0.0495403 = 27.68 mm; Fm to four decimals leaves +-0.01 mm.
// Shear (UHX-14.5.9): |Pe| = 1.6 lies below 3.2 S mu h/Do = 7.11 N/mm2 and
// needs h = Do |Pe|/(4 mu 0.8 S) = 558.725 x 1.6/110.316 = 8.10 mm only.
TEST(TubesheetPages, Uhx14DataPageRequiredThicknessIsTheTubesheetsOwnNeed) {
    const VariantRun r = run_variant("aes-floating-si", {});
    const std::string rear = lines_between(r.report, "Fig. UHX-14.3(C)", "Poisson's ratio: shell");
    ASSERT_FALSE(rear.empty());
    const std::string caption = "Tubesheet thickness required, h ......";
    const double required = number_after(rear, caption);
    EXPECT_NEAR(required, 27.68, 0.015) << rear;
    EXPECT_NEAR(number_after(rear, "given", rear.find(caption)), 42, 1e-9) << rear;
    // The plate analysed stays on the page of the elastic constants.
    const std::string constants = lines_between(r.report.substr(r.report.find("Fig. UHX-14.3(C)")),
                                                "UHX-14.5.4 EFFECTIVE ELASTIC CONSTANTS", "Xa = ");
    EXPECT_NEAR(number_after(constants, "Tubesheet thickness, h .........................."), 36,
                1e-9)
        << constants;
}

// UHX-14.5.10 of the AES front tubesheet, load case 1 (Ps = 0, Pt = 1.6,
// Pe = -1.6 N/mm2), with xs = 0.6977, xt = 0.8167 and the coefficients
// printed on the detail page, Ft,min = -1.0357 (the scan takes in the
// centre x = 0, where the extreme lies), Ft,max = 3.3133:
//   sigma,t,1 = [(Ps xs - Pt xt) - Pe Ft,min]/(xt - xs) = (-1.30672 -
//   1.65712)/0.1190 = -24.91; sigma,t,2 with Ft,max = (-1.30672 +
//   5.30128)/0.1190 = 33.57 N/mm2.
// The table of the load cases names them as the detail page and the Code
// do (it once printed sigma,t,2 beside Ft,min). The bending line of each
// tubesheet shows the formula of its case (Pe is not 0 in both), and the
// rear tubesheet, configuration C, names its own letter in TubShConfig.
TEST(TubesheetPages, FloatingTubeStressAndBendingTexts) {
    const VariantRun r = run_variant("aes-floating-si", {});
    const std::string detail =
        lines_between(r.report, "AXIAL TUBE STRESSES (ASME VIII-1 UHX-14", "Tube limit");
    EXPECT_NEAR(number_after(detail, "sigma,t,1 with Ft,min ........................."), -24.91,
                0.005);
    EXPECT_NEAR(number_after(detail, "sigma,t,2 with Ft,max ........................."), 33.57,
                0.005);
    const std::string table =
        lines_between(r.report, "UHX-14 AXIAL TUBE STRESSES BY LOAD CASE", "Buckling limit");
    EXPECT_NEAR(number_after(table, "sigma,t,1 (Ft,min)....."), -24.91, 0.005);
    EXPECT_NEAR(number_after(table, "sigma,t,2 (Ft,max)....."), 33.57, 0.005);
    std::size_t bending = 0;
    int lines = 0;
    while ((bending = r.report.find(" sigma = ", bending)) != std::string::npos) {
        const std::string line = r.report.substr(bending, r.report.find('\n', bending) - bending);
        if (line.find("*Pe") != std::string::npos || line.find("Q2") != std::string::npos) {
            EXPECT_NE(line.find("(1.5*Fm/mu*)*(2*ao/(h-h'g))^2*Pe ....."), std::string::npos)
                << line;
            ++lines;
        }
        ++bending;
    }
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(last_result(r.results, "TubShConfig"), "\"C\",0");
}

// The numbers of the row that begins with `label` in `page` (the page text
// ends at a tab, where the form's marks follow).
std::vector<double> row_numbers(const std::string& page, const std::string& label) {
    std::vector<double> numbers;
    for (const std::string& line : lines_of(page)) {
        if (line.rfind(label, 0) != 0) continue;
        std::istringstream in(line.substr(label.size(), line.find('\t') - label.size()));
        for (double v; in >> v;) numbers.push_back(v);
        break;
    }
    return numbers;
}

// The stress table of the load cases of the AES front tubesheet made
// integral with shell and channel (input item 1003 = 1: Fig. UHX-14.2(a),
// which gets the table; configuration d does not) names the two axial tube
// stresses as UHX-14.5.10 does: sigma,t,1 with Ft,min, sigma,t,2 with
// Ft,max. By hand, load case 1 (Ps = 0, Pt = 16 bar = 1.6 N/mm2, items 7
// and 8; Pe = Ps - Pt = -1.6 N/mm2):
//   xs = 1 - Nt (dt/Do)^2 = 1 - 260 (19.05/558.72)^2 = 0.69774 and
//   xt = 1 - Nt ((dt - 2 tt)/Do)^2 = 1 - 260 (14.834/558.72)^2 = 0.81672
//   (Nt = 260, dt = 19.05, tt = 2.108 mm, items 1134, 1128, 1129; Do =
//   558.72 mm of the tube field), xt - xs = 0.11898;
//   with Ft,min = -0.4929 and Ft,max = 3.3353 of Table UHX-13.1 at Xa, as
//   the detail page prints them:
//   sigma,t,1 = ((Ps xs - Pt xt) - Pe Ft,min)/(xt - xs)
//             = (-1.30675 - 0.78864)/0.11898 = -17.61 N/mm2;
//   sigma,t,2 = (-1.30675 + 5.33648)/0.11898 = 33.87 N/mm2.
// The table once printed -17.61 under "sigma,t,2" and 33.87 under
// "sigma,t,1"; the detail page of the controlling case 1 (and the table of
// the four-case tubesheet, FloatingTubeStressAndBendingTexts) named them
// as the Code does.
TEST(TubesheetPages, FloatingStressTableNamesTheTubeStressesAsTheCode) {
    const VariantRun r = run_variant("aes-floating-si", {{1003, "1"}});
    const std::string detail =
        lines_between(r.report, "AXIAL TUBE STRESSES (ASME VIII-1 UHX-14", "Tube limit");
    const double ft_min = number_after(detail, "Ft,min ........................................");
    const double ft_max = number_after(detail, "Ft,max ........................................");
    const std::string table = lines_between(r.report, "UHX-14 STRESSES BY LOAD CASE", "Tube limit");
    const std::vector<double> first = row_numbers(table, " sigma,t,1...");
    const std::vector<double> second = row_numbers(table, " sigma,t,2...");
    ASSERT_EQ(first.size(), 8u) << table;
    ASSERT_EQ(second.size(), 8u) << table;
    EXPECT_NEAR(first[0], -17.61, 0.005);
    EXPECT_NEAR(second[0], 33.87, 0.005);
    // The same rule with the coefficients the page prints: each row goes
    // with its own coefficient (the two differ by Pe (Ft,max - Ft,min)/(xt
    // - xs) = -1.6 x 3.8282/0.11898 = -51.5 N/mm2, far beyond the rounding).
    EXPECT_NEAR(first[0], (-1.6 * 0.81672 + 1.6 * ft_min) / 0.11898, 0.01);
    EXPECT_NEAR(second[0], (-1.6 * 0.81672 + 1.6 * ft_max) / 0.11898, 0.01);
    // The detail page of the controlling load case 1 labels them with
    // their coefficients.
    EXPECT_DOUBLE_EQ(first[0],
                     number_after(detail, "sigma,t,1 with Ft,min ........................."));
    EXPECT_DOUBLE_EQ(second[0],
                     number_after(detail, "sigma,t,2 with Ft,max ........................."));
}

}  // namespace
}  // namespace hxtest
