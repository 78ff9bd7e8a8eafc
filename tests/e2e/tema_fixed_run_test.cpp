// The BEM sample job (fixed tubesheets, US units) gets its TEMA fixed-
// tubesheet thickness from the fixed-tubesheet driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/job_text.h"
#include "e2e/report_text.h"
#include "engine_library.h"

namespace hxtest {
namespace {

// BEM, TEMA RCB-7 fixed tubesheets worked by hand (python3, double
// precision). G = 24 (the shell inside diameter; the bonnet gaskets do not
// enter the TEMA run, whose G is the shell's), ts = 0.375, Do = 24.75, 192
// tubes 0.75 x 0.065 on 0.9375 triangular, tubes 192 in long projecting
// 0.125 in beyond each tubesheet (191.75 in between the outer faces), Ps =
// Pt = 150, F = 1, J = 1 (no expansion element).
// Tubesheet allowances 0.125 shell side + 0.125 tube side: the thickness in
// L and Fq is T + 0.25 uncorroded, T corroded (L = 191.75 - 2 T - 0.25).
// Materials (the material data at their temperatures): tubesheet SA-105
// S = 20000 at 300 F, E = 28.66 at the tubesheet metal temperature 190 F
// (the modulus table's first value 29.2 stands to 100 F, 28.6 at 200 F:
// 29.2 - 0.6 x 90/100); shell SA-516 70 E = 28.86 (29.4 - 0.6 x 90/100),
// alpha 6.68 at 190 F (6.6 + 0.1 x 40/50); tubes SA-179 E = 29.22
// (29.4 - 0.6 x 30/100), alpha 6.56 at 130 F (6.5 + 0.1 x 30/50). Rises
// from 70 F: 120 and 60.
//   eta = 1 - 0.907/(0.9375/0.75)^2 = 0.41952
//   K = 28.86 x 0.375 x 24.375/(29.22 x 0.065 x 0.685 x 192) = 1.056056
//   ft = 1 - 192 (0.62/24)^2 = 0.871867, fs = 1 - 192 (0.75/24)^2 = 0.8125
// The tubesheets are extended as the bonnets' flanges (RCB-7.1341, 7.1342):
// the front bonnet flange puts Mt = Mo = 115 134.1 and Ms = W hG = 228 105.6
// lbf in on its tubesheet, the rear one (28 bolts, W = 206 820.3, Wm1 =
// 96 317.0) Mo = 111 405.7 and W hG = 180 967.8 lbf in (the moments by hand
// in tema_fixed_report_test.cpp). The extension needs
//   tr = 0.98 sqrt(M* (3.71 K'^2 ln K' + K'^2 - 1)/(S (A - G')(1.86 K'^2
//   + 1))) with A = 29.125, G' = 24.25, K' = 1.201031: 0.931664 (front,
//   M* = 228 105.6), 0.829835 (rear, M* = 180 967.8), plus the extension
//   allowance 0.25: 1.181664 and 1.079835, on the 1/16 in step 1.1875 and
//   1.125: these floors govern, the plate formulas needing less.
// The two tubesheets differ, so the pair shares 2 L by their stiffness:
// L_rear = 2 L/(1 + (1.125/1.1875)^3) = 2 L/1.850268, L_front = 2 L -
// L_rear. Condition 1 (uncorroded), front, T = 1.1875: L = 191.75 - 2 x
//   1.4375 = 188.875, L_front = 173.5906, Fq = 0.25 + 0.4 (300 x 0.375 x
//   28.86/(1.056056 x 173.5906 x 28.66) x (24/1.4375)^3)^(1/4) = 3.179223,
//   Pd = 4 x 28.86 x 0.375 (120 x 6.68 - 60 x 6.56)/(23.625 (1 + K Fq))
//   = 171.5714, P't = (1 + 0.4 K (1.5 + ft))/(1 + K Fq) x 150 = 68.91423,
//   Pbt = 6.2 Mt/(F^2 G^3) = 6.2 x 115 134.1/24^3 = 51.63711,
//   P_bt = max(P't + Pbt, (Pd + P't + Pbt)/2) = 146.0614,
//   T_tube = 24/3 sqrt(146.0614/(0.41952 x 20000)) = 1.055520.
// Rear, T = 1.125, L_rear = 204.2945: Fq = 3.157694, Pd = 172.4713, P't =
//   69.27570, Pbt = 6.2 x 111 405.7/24^3 = 49.96494, P_bt = 145.8560,
//   T_tube = 1.054777.
TEST(TemaFixedSampleJob, BemGetsItsTemaTubesheetThicknessHandCalculation) {
    EngineLibrary lib;
    HostCapture host;
    TempFolder dir;
    ASSERT_TRUE(lib.ok()) << ::dlerror();
    host.install();
    const std::string job = dir.file("bem-fixed-us.KMT");
    copy_file(std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT", job);
    const std::string results = dir.file("job.results");
    lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "RUN", results.c_str());
    const std::string r = read_file(results);
    EXPECT_EQ(r.find("Message,Error"), std::string::npos) << r;
    const std::vector<double> effective = array_of(r, "ArTubShTEMAEffThk");
    const std::vector<double> bending = array_of(r, "ArTubShTEMABendThk");
    ASSERT_EQ(effective.size(), 2u) << r;
    ASSERT_EQ(bending.size(), 2u) << r;
    EXPECT_DOUBLE_EQ(effective[0], 1.1875);
    EXPECT_DOUBLE_EQ(effective[1], 1.125);
    EXPECT_NEAR(bending[0], 1.055520, 2e-5 * 1.055520);
    EXPECT_NEAR(bending[1], 1.054777, 2e-5 * 1.054777);
    EXPECT_NE(r.find("TEMALigEffEta,0.419520"), std::string::npos);
    // The pressure evaluation of both tubesheets: equal tubesheets give the
    // rear the front's entries, and with both design pressures 150 psi the
    // thickness margin scales both sides alike (entries 11, 12, 124, 125).
    const std::vector<double> mawp = array_of(r, "ArMAWPDesignAll");
    ASSERT_GE(mawp.size(), 125u) << r;
    const double front_shell = mawp[10];
    EXPECT_GT(front_shell, 150.0);
    EXPECT_DOUBLE_EQ(mawp[11], front_shell);
    EXPECT_DOUBLE_EQ(mawp[123], front_shell);
    EXPECT_DOUBLE_EQ(mawp[124], front_shell);
}

// The BEM job with a flanged-and-flued joint (bem-ffjoint-us): joint type
// 91 lies between 90 and 100, so the TEMA run always makes its pass with the
// element and designs the element in it. The sizing starts at OD_j = Do +
// 6 x 1 in = 30.75 in with a plate of ts = 0.375 in (rounded down to 1/16),
// sweeps the diameter up to 2 x 24.75 - 1 = 48.5 in before each 1/16 in of
// plate, and the joint passes its checks at t = 0.75 in (corroded record
// 119: 0.75 - 0.125 = 0.625 in), its diameter the least the default
// knuckles (ri = ro = 3 t = 2.25 in) allow: 24.75 + 2 (2.25 + 2.25 + 0.75)
// = 35.25 in. Its spring rates (the joint pages: one joint, two plates,
// K = 4 633 176 lbf/in new, 3 056 580 corroded) set J (RCB-7.161), with
// the moments, thickness floors and pair shares of the BEM job above
// (front 1.1875, rear 1.125 in):
//   condition 4 (corroded, with the joint), front, T = 1.1875: L = 191.75 -
//   2.375 - 0.25 = 189.125, L_front = 173.8203;
//   J = K L/(pi Es (Do - ts) ts 10^6 + K L) = 5.312958e8/(3.1416e6 x 28.86
//     x 24.5 x 0.25 + 5.312958e8) = 0.488940,
//   Fq = 3.651414, K = 0.707648 (ts = 0.25), Pd = 105.9847,
//   P't = (1 + 0.4 J K (1.5 + 0.874494))/(1 + J K Fq) x 150 = 88.05160,
//   Pbt = 6.2 x 115 134.1/24.25^3 = 50.05649,
//   P_bt = max(P't + Pbt, (Pd + P't + Pbt)/2) = 138.1081,
//   T_tube = 24.25/3 sqrt(138.1081/(0.41952 x 20000)) = 1.037072;
//   rear, condition 2 (uncorroded, with the joint), T = 1.125: L = 191.75 -
//   2 x 1.375 = 189.0, L_rear = 204.2945, J = 0.533173, Fq = 3.157694,
//   Pd = 143.4882, P't = 82.84108, Pbt = 49.96494, P_bt = 138.1471,
//   T_tube = 1.026525.
TEST(TemaFixedSampleJob, FlangedAndFluedJointIsSizedInThePassWithTheElement) {
    EngineLibrary lib;
    HostCapture host;
    TempFolder dir;
    ASSERT_TRUE(lib.ok()) << ::dlerror();
    host.install();
    const std::string job = dir.file("bem-ffjoint-us.KMT");
    copy_file(std::string(HX_SOURCE_DIR) + "/examples/bem-ffjoint-us.KMT", job);
    const std::string results = dir.file("job.results");
    lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "RUN", results.c_str());
    const std::string r = read_file(results);
    const std::string report = read_file(dir.file("RUN.KMO"));
    EXPECT_EQ(r.find("Message,Error"), std::string::npos) << r;
    EXPECT_NE(r.find("MissingForms,0,0"), std::string::npos);
    // A passing joint: no joint check message (41 to 44, 53) on it.
    for (const char* m : {"Warning;  41;117", "Warning;  42;117", "Warning;  43;117"})
        EXPECT_EQ(r.find(m), std::string::npos) << m;
    EXPECT_NE(report.find("Plate thickness, t ........................... 0.75 in"),
              std::string::npos);
    EXPECT_NE(report.find("Plate thickness, t ........................... 0.625 in"),
              std::string::npos);
    EXPECT_NE(report.find("Spring rate of the joint set, K .............. 4633176 lbf/in"),
              std::string::npos);
    EXPECT_NE(report.find("Dj... 35.25 "), std::string::npos);
    const std::vector<double> effective = array_of(r, "ArTubShTEMAEffThk");
    const std::vector<double> bending = array_of(r, "ArTubShTEMABendThk");
    ASSERT_EQ(effective.size(), 2u) << r;
    ASSERT_EQ(bending.size(), 2u) << r;
    EXPECT_DOUBLE_EQ(effective[0], 1.1875);
    EXPECT_DOUBLE_EQ(effective[1], 1.125);
    EXPECT_NEAR(bending[0], 1.037072, 2e-5 * 1.037072);
    EXPECT_NEAR(bending[1], 1.026525, 2e-5 * 1.026525);
}

// The four numbers of the report line that begins with `caption` on the
// page whose title line holds `title`.
std::vector<double> four_columns(const std::string& report, const std::string& title,
                                 const std::string& caption) {
    const std::string page = lines_between(report, title, caption);
    const std::size_t at = page.rfind(caption);
    std::vector<double> out;
    if (at == std::string::npos) return out;
    std::string rest = page.substr(at + caption.size(), page.find('\n', at) - at - caption.size());
    // The leader dots are no numbers.
    for (std::size_t i = 0; i < rest.size(); ++i)
        if (rest[i] == '.' && (i == 0 || rest[i - 1] == ' ' || rest[i - 1] == '.' ||
                               (i + 1 < rest.size() && rest[i + 1] == '.')))
            rest[i] = ' ';
    std::istringstream in(rest);
    for (double v = 0; out.size() < 4 && in >> v;) out.push_back(v);
    return out;
}

// The columns without the expansion joint of each tubesheet's pages are
// that tubesheet's own pass without the joint (bem-ffjoint-us, the BEM
// tubesheets of the test above). Front, T = 1.1875 (the extension floor
// 0.931664 + 0.25 = 1.181664 on the 1/16 in step), the pair sharing 2 L
// by stiffness, L_front = 2 L - 2 L/1.850268:
//   condition 1: L = 191.75 - 2 (1.1875 + 0.25) = 188.875, L_front =
//     173.5906, Fq = 3.179223;
//   condition 3: L = 191.75 - 2 x 1.1875 - 2 x 0.125 = 189.125, L_front =
//     173.8203, Fq = 3.651414 (as in condition 4: Fq does not depend on J).
// Rear, T = 1.125: L_rear = 204.2945 (condition 1). The front's page once
// printed the rear's L 204.3, Fq 3.1577 and required 1.125 in those
// columns: the pass with the joint rewrote only its own words of the
// record the rear had left.
TEST(TemaFixedSampleJob, ColumnsWithoutTheJointAreTheTubesheetsOwnPass) {
    const VariantRun r = run_sample_variant("bem-ffjoint-us", {});
    ASSERT_EQ(r.status, 0);
    const std::string kFront =
        "FACTORS, TEMA RCB-7.16                               Front Tubesheet";
    const std::string kRear = "FACTORS, TEMA RCB-7.16                               Rear Tubesheet";
    const std::vector<double> length = four_columns(r.report, kFront, "L, effective");
    const std::vector<double> fq = four_columns(r.report, kFront, "Factor Fq");
    ASSERT_EQ(length.size(), 4u) << r.report;
    ASSERT_EQ(fq.size(), 4u) << r.report;
    // Printed in the order: no joint new, corroded; with joint new, corroded.
    EXPECT_EQ(length, (std::vector<double>{173.6, 173.8, 173.6, 173.8}));
    EXPECT_NEAR(fq[0], 3.179223, 5e-5);
    EXPECT_NEAR(fq[1], 3.651414, 5e-5);
    EXPECT_NEAR(fq[2], 3.179223, 5e-5);
    const std::vector<double> rear = four_columns(r.report, kRear, "L, effective");
    ASSERT_EQ(rear.size(), 4u) << r.report;
    EXPECT_EQ(rear[0], 204.3);
    const std::vector<double> required = four_columns(
        r.report, "TUBESHEET THICKNESS, TEMA RCB-7.13                   Front Tubesheet",
        "Required thickness");
    EXPECT_EQ(required, (std::vector<double>{1.1875, 1.1875, 1.1875, 1.1875}));
}

// bem-fixed-us with the interface pressure by the required contact pressure
// (item 4021 = 3) and a friction coefficient of 0.01 (item 1687): the
// contact pressure p = tt (do - tt) Sy,t / (do l mu) is far above the shear
// limit 0.58 Sy,min of each expanded joint. Sy,min is the SA-214 tube's
// yield at 300 F, 22.94 ksi (II-D Table Y-1): 0.58 x 22940 = 13305.2 psi.
// Each tubesheet's joint reports Warnings 933 and 669 for itself: the front
// one for component 11, the rear one for component 12 (not a second time
// for 11, where the message memory would have dropped it).
TEST(TemaFixedSampleJob, EachJointsWarningsNameItsOwnTubesheet) {
    const VariantRun r = run_sample_variant("bem-fixed-us", {{4021, "3"}, {1687, "0.01"}});
    ASSERT_EQ(r.status, 0);
    for (const char* c : {"11", "12"}) {
        const std::string head = std::string("Message,Warning; 669;") + c + ";";
        const std::size_t at = r.results.find(head);
        ASSERT_NE(at, std::string::npos) << c << "\n" << r.results;
        EXPECT_NE(r.results.find(std::string("Message,Warning; 933;") + c + ";"), std::string::npos)
            << c;
        // The second value, after the first value and its exponent field.
        std::istringstream line(r.results.substr(at + head.size()));
        std::string first, second;
        std::getline(line, first, ';');
        std::getline(line, second, ';');
        std::getline(line, second, ';');
        EXPECT_NEAR(std::strtod(second.c_str(), nullptr), 13305.2, 0.1) << c;
    }
}

}  // namespace
}  // namespace hxtest
