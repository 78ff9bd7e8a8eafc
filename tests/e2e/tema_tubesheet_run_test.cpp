// The stationary tubesheet driver runs the TEMA thickness of the sample
// U-tube exchanger: its record reaches the tubesheet exports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/job_text.h"
#include "e2e/report_text.h"
#include "engine_library.h"

namespace hxtest {
namespace {

class TemaSampleJob : public ::testing::Test {
  protected:
    EngineLibrary lib;
    HostCapture host;
    TempFolder dir;
    std::string run(const char* name) {
        const std::string job = dir.file(name);
        copy_file(std::string(HX_SOURCE_DIR) + "/examples/" + name, job);
        const std::string results = dir.file("job.results");
        lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "RUN", results.c_str());
        return read_file(results);
    }
    void SetUp() override {
        ASSERT_TRUE(lib.ok()) << ::dlerror();
        host.install();
    }
};

// BEU sample (SI): U-tube rear head, so the TEMA U-tube tubesheet rule; the
// tubesheet is gasketed on both sides (channel flange and shell flange):
//   F = 1.25 (RCB-7.132, U-tube tubesheet, both sides gasketed)
//   G: the gasket reaction diameter of the body-flange gaskets, 660 x 13 mm
//      (Appendix 2 Table 2-5.2, sketch 1a column II: b0 = N/2 = 6.5 mm above
//      6.35 mm, b = 2.5 sqrt(6.5) = 6.37377 mm): G = 660 - 2 b = 647.2525 mm
//      (the flange design lays its 692 mm bolt circle for the 15 mm fillet
//      weld of the 10 mm nominal neck; the largest gasket inside the holes,
//      692 - 19.05 - 12.675 = 660.27 -> 660 mm, is the candidate taken)
//   P = 1.6 MPa (tube side; shell side 1.0 MPa)
//   S = 20.0 ksi = 137.895 MPa, SA-105 at 150 C (ASME II-D Table 1A)
//   eta = 1 - 0.907/(23.8125/19.05)^2 = 1 - 0.907/1.5625 = 0.41952
//   T = F G/3 sqrt(P/(eta S)) = 1.25 x 647.2525/3 x sqrt(1.6/(0.41952 x
//     137.895)) = 269.6885 x sqrt(0.0276579) = 44.8510 mm
// RCB-7.131 minimum, class R: d = 19.05 mm (0.75 in = 19.05 mm is not above
// d + allowances), less the groove allowance 3/16 in - c_t
// = 4.7625 - 3 = 1.7625 mm: 17.2875 mm.
TEST_F(TemaSampleJob, UtubeTubesheetBendingThicknessByHand) {
    const std::string r = run("beu-utube-si.KMT");
    EXPECT_EQ(r.find("Message,Error"), std::string::npos) << r;
    const std::vector<double> bend = array_of(r, "ArTubShTEMABendThk");
    const std::vector<double> minimum = array_of(r, "ArTubShTEMAMinThk");
    const std::vector<double> governing = array_of(r, "ArTubShTEMAEffThk");
    ASSERT_FALSE(bend.empty()) << r;
    ASSERT_FALSE(minimum.empty()) << r;
    ASSERT_FALSE(governing.empty()) << r;
    EXPECT_NEAR(bend.front(), 44.8510, 44.8510 * 1e-5);
    EXPECT_NEAR(minimum.front(), 17.2875, 17.2875 * 1e-5);
    // Bending governs over shear and the minimum.
    EXPECT_NEAR(governing.front(), 44.8510, 44.8510 * 1e-5);
    // The ligament efficiency of the last tubesheet worked.
    const std::size_t at = r.rfind("TEMALigEffEta,");
    ASSERT_NE(at, std::string::npos) << r;
    EXPECT_NEAR(std::strtod(r.c_str() + at + 14, nullptr), 0.41952, 1e-6);
}

// AES sample (SI): floating-head exchanger. The stationary (front)
// tubesheet, gasketed on both sides (configuration 0), and the floating
// (rear) tubesheet of the S head (configuration 2) both take F = 1.0
// (RCB-7.132); square layout (90 degrees) on p = 25.4 mm, d = 19.05 mm:
//   eta = 1 - 0.785/(25.4/19.05)^2 = 1 - 0.785/1.777778 = 0.558438
// Front: G is the reaction diameter of the 660 x 13 mm body-flange gaskets,
// 647.2525 mm (as in the BEU case):
//   T = 1.0 x 647.2525/3 x sqrt(1.6/(0.558438 x 137.895))
//     = 215.7508 x sqrt(0.0207777) = 31.0993 mm (S as in the BEU case,
//     SA-105 at 150 C; the tube-side pressure governs)
// Rear: a floating tubesheet takes the G of its floating-head gasket
// (RCB-7.132), the gasket the floating-head flange lays on the 590 mm
// plate: OD 590 mm, N = 9.525 mm (3/8 in), b0 = N/2 = 4.7625 mm, not above
// 6.35 mm, so G is the mean diameter of the contact face, 590 - 9.525 =
// 580.475 mm (Appendix 2, 2-3):
//   T = 580.475/3 x sqrt(0.0207777) = 193.4917 x 0.1441447 = 27.8908 mm
//   (SA-516 70 at 150 C: S = 137.895 MPa as well).
// The rear page once took the front's gaskets: 31.0993 mm.
TEST_F(TemaSampleJob, FloatingHeadTubesheetsBendingThicknessByHand) {
    const std::string r = run("aes-floating-si.KMT");
    EXPECT_EQ(r.find("Message,Error"), std::string::npos) << r;
    const std::vector<double> bend = array_of(r, "ArTubShTEMABendThk");
    ASSERT_EQ(bend.size(), 2u) << r;
    EXPECT_NEAR(bend[0], 31.0993, 31.0993 * 1e-5);
    EXPECT_NEAR(bend[1], 27.8908, 27.8908 * 1e-5);
}

// The AES sample's pages: the rear (floating) tubesheet's TEMA page prints
// the floating-head gasket's G = 580.475 mm (printed 580.5) on both sides
// and its own requirement 27.8908 (printed 27.9; test above), not the front
// page's 647.3 and 31.1. The front tubesheet's plate is 734 mm across (the
// TEMA page's tubesheet outside diameter); the UHX-14 page prints that
// plate and the diameter A = 660 mm its analysis takes (UHX-10: the
// 660 mm gasket's outside diameter, the extension beyond it being recessed
// too thin), so that the two pages name the same plate alike.
TEST(TemaTubesheetRun, FloatingTubesheetPagesTakeTheirOwnGasketAndPlate) {
    const VariantRun r = run_sample_variant("aes-floating-si", {});
    ASSERT_EQ(r.status, 0);
    const std::string rear = lines_between(
        r.report, "Rear Tubesheet           TEMA TUBESHEET - PRESSURES", "Diameter G");
    ASSERT_FALSE(rear.empty()) << r.report;
    const std::string g_line = rear.substr(rear.rfind("Diameter G"));
    std::istringstream g_in(g_line.substr(g_line.find_first_of("0123456789")));
    for (int i = 0; i < 4; ++i) {
        double g = 0;
        g_in >> g;
        EXPECT_EQ(g, 580.5) << g_line;
    }
    const std::string thickness =
        lines_between(r.report, "Rear Tubesheet           TEMA TUBESHEET - GENERAL DATA",
                      "Required tubesheet thickness");
    EXPECT_EQ(number_after(thickness, "Required tubesheet thickness ................ mm"), 27.9)
        << thickness;
    const std::string tema =
        lines_between(r.report, "Front Tubesheet          TEMA TUBESHEET - GENERAL DATA",
                      "Tubesheet outside diameter");
    EXPECT_EQ(number_after(tema, "Tubesheet outside diameter ........... mm"), 734.0) << tema;
    const std::string uhx = lines_between(r.report, "UHX-14 TUBESHEET DATA", "UHX-10 diameter");
    EXPECT_EQ(number_after(uhx, "Tubesheet outside diameter"), 734.0) << uhx;
    EXPECT_EQ(number_after(uhx, "UHX-10 diameter used, A ..."), 660.0) << uhx;
}

// The last value of the named result `name` (a result written in every pass
// keeps its final value on its last line).
double last_value(const std::string& results, const std::string& name) {
    const std::size_t at = results.rfind("\n" + name + ",");
    if (at == std::string::npos) return -1.0;
    return std::strtod(results.c_str() + at + name.size() + 2, nullptr);
}

// BEU total thickness, each allowance counted once (mm): c_s = 3 (shell
// side), c_t = 3 (tube side), pass-partition groove 5 (3/16 in default).
// The UHX-12 analysis returns the whole plate, ceil of the larger of the
// corroded requirement plus both allowances and the new-condition
// requirement; the section takes its net t_A = plate - 6 (ArTubShCodeThk).
// The new-condition requirement (TubSh_h_Control, the larger of the two
// requirements) never exceeds that plate.
// TEMA: t_T = 44.8510 (test above), TT = 44.8510 + 3 + max(3, 5) = 52.8510.
// ASME: TA = t_A + 3 + 3. Larger-of method: tn = max(t_T, t_A); the tube
// side counts max(c_t, groove) = 5 when TT is the larger total, else c_t:
//   T = ceil(tn + 3 + c_tg)
// (the sample: the corroded UHX-12 condition governs, h = 45.77 mm with
// the gasket diameters in the UHX-12.5.2 ratios of its gasketed sides, rho
// = Gs/Do = 647.25/587.3, so that the plate is ceil(45.77 + 3 + 3) = 52 and
// t_A = 52 - 6 = 46; TA = 52 < TT = 52.851, so the tube side counts the
// groove and T = ceil(46 + 3 + 5) = 54; counting the allowances twice would
// give 60. With the raw larger h required of the new condition, 48.77 mm,
// t_A was once 49 and T = ceil(49 + 3 + 3) = 55).
TEST_F(TemaSampleJob, UtubeTotalCountsEachAllowanceOnce) {
    const std::string r = run("beu-utube-si.KMT");
    const double h = last_value(r, "TubSh_h_Control");
    ASSERT_GT(h, 0.0) << r;
    const std::vector<double> code = array_of(r, "ArTubShCodeThk");
    ASSERT_FALSE(code.empty()) << r;
    const double t_a = code.back();
    EXPECT_EQ(t_a, std::round(t_a));
    EXPECT_LE(h, t_a + 6.0);
    const double tt = 44.8510 + 3.0 + 5.0;
    const double ta = t_a + 3.0 + 3.0;
    const double c_tg = tt > ta ? 5.0 : 3.0;
    const double total = std::ceil(std::max(44.8510, t_a) + 3.0 + c_tg - 1e-4);
    EXPECT_EQ(last_value(r, "TubShFrThkOut"), total) << r;
    EXPECT_EQ(total, 54.0);
}

// AES totals (mm), the larger-of method (TubShDesMethod 3): c_s = c_t = 3,
// pass-partition groove 5. TEMA t_T = 31.0993 (front) and 27.8908 (rear)
// (test above); the UHX-14 analysis gives the corroded plate t_A
// (ArTubShCodeThk: whole millimetres, the plate being rounded up with both
// allowances), the rear taking the front's as the two floating tubesheets
// are alike. tn = max(t_T, t_A); TT = t_T + 3 + 5 (front 39.0993),
// TA = t_A + 6; T = ceil(tn + 3 + c_tg), c_tg = 5 when TT is the larger
// total, else 3 (the sample: t_A = 36 > both t_T, ASME governs, TA = 42 >
// TT, T = ceil(36 + 3 + 3) = 42 for both tubesheets).
TEST_F(TemaSampleJob, FloatingHeadTotalTakesTheThickerOfTemaAndAsme) {
    const std::string r = run("aes-floating-si.KMT");
    const std::vector<double> code = array_of(r, "ArTubShCodeThk");
    ASSERT_EQ(code.size(), 2u) << r;
    const double t_a = code[0];
    EXPECT_EQ(t_a, std::round(t_a));
    EXPECT_EQ(code[1], t_a);
    const double tt = 31.0993 + 3.0 + 5.0;
    const double ta = t_a + 3.0 + 3.0;
    const double c_tg = tt > ta ? 5.0 : 3.0;
    const double total = std::ceil(std::max(31.0993, t_a) + 3.0 + c_tg - 1e-4);
    EXPECT_EQ(last_value(r, "TubShFrThkOut"), total) << r;
    EXPECT_EQ(last_value(r, "TubShReThkOut"), total) << r;
    EXPECT_GT(t_a, 31.0993);
    EXPECT_EQ(total, 42.0);
}

// The AES sample's front tubesheet worked as a flange (item 1638 = 2), TEMA
// configuration 0 between the channel flange and the shell flange: the
// equivalent bolting pressures of RCB-7.1341, PB = 6.2 M/(F^2 G^3), PBt of
// the operating moment Mo (it acts with the tube-side pressure, P = Pt +
// PBt) and PBs of the gasket-seating moment Mg (it acts against the
// shell-side pressure, P = Ps - PBs). Both sides gasketed: F = 1.0. The
// channel flange, by hand from the job (utube_configuration_test.cpp, the
// bonnet flange is this flange's twin): G = 660 - 2 x 6.37377 = 647.2525 mm,
// W = (Am + Ab)/2 Sa = (6391.964 + 7014.168)/2 x 172.3689 = 1 155 401.3 N,
// hG = (C - G)/2 = (692 - 647.2525)/2 = 22.37375 mm, Mg = W hG =
// 25 850 660 N*mm:
//   PBs = 6.2 x 25 850 660 / 647.2525^3 = 160 274 092 / 271 157 243 =
//   0.591073 N/mm2 (printed 0.591), new and corroded;
//   P = Ps or Ps - PBs, the larger in magnitude: 1.0 against 0.408927: 1.
// PBt is the same formula of Mo, so PBt/PBs = Mo/Mg, the two moments the
// extension page prints above them. The pages once printed the pressure of
// Mg as "PBt = 6.2 Mt" and beside P = Pt + PBt, and the one of Mo as PBs.
TEST(TemaTubesheetRun, ExtendedTubesheetBoltingPressuresFollowTheirMoments) {
    const VariantRun r = run_sample_variant("aes-floating-si", {{1638, "2"}});
    ASSERT_EQ(r.status, 0);
    const std::string ext =
        lines_between(r.report, "FLANGED EXTENSION OF THE TUBESHEET", "PBs = 6.2 Mg / (F^2 G^3)");
    ASSERT_FALSE(ext.empty()) << r.report;
    const double mo = number_after(ext, "Bolting moment, operating, Mo ....................");
    const double mg = number_after(ext, "Bolting moment, gasket seating, Mg ...............");
    const double pbt = number_after(ext, "PBt = 6.2 Mo / (F^2 G^3) ........................");
    const double pbs = number_after(ext, "PBs = 6.2 Mg / (F^2 G^3) ........................");
    EXPECT_NEAR(mg, 25850.66, 0.5) << ext;    // printed in N*m
    EXPECT_NEAR(pbs, 0.591073, 5e-4) << ext;  // printed to three decimals
    // Both are printed to about 1e-3 of their size.
    EXPECT_NEAR(pbt / pbs, mo / mg, 2e-3) << ext;

    const std::string pressures = lines_between(
        r.report, "Front Tubesheet          TEMA TUBESHEET - PRESSURES", "> P=Pt / P=Pt+PBt=");
    ASSERT_FALSE(pressures.empty()) << r.report;
    EXPECT_NEAR(number_after(pressures, "PBs="), 0.591073, 5e-4) << pressures;
    EXPECT_NEAR(number_after(pressures, "> P=Ps / P=Ps-PBs="), 1.0, 1e-6) << pressures;
    EXPECT_EQ(number_after(pressures, "PBt="), pbt) << pressures;
    // P = Pt + PBt with Pt = 1.6 N/mm2 and the PBt of this page.
    EXPECT_NEAR(number_after(pressures, "> P=Pt / P=Pt+PBt="), 1.6 + pbt, 1e-3) << pressures;
}

// The AES sample with an outside-packed floating head (item 202 = 4): the
// rear tubesheet is configuration 4, a plate under a bolted cover of area
// Ac, and its pressure page is the unsupported-area page. The sample's rear
// head kind 8 (its floating-head cover) is not one the P end takes and
// counts as the flat cover, kind 1; such a unit once had no rear end type
// and no tubesheet designed at all. Rear head kind 3 likewise. With the
// shell-side pressure taken off (item 7 = 0) the pressures of RCB-7.132
// reduce to the tube-side design pressure, Pt = 16 bar = 1.6 N/mm2,
// whatever Ac and G are:
//   unsupported area: P = (A^2 - De^2)/De^2 x 0 + Pt = 1.6 N/mm2;
//   each side: P = Pt + 1.25 x 0 x (A^2 - De^2)(A - De)/(G^2 A) = 1.6 N/mm2.
// The page printed 0 for the unsupported area: it read words the
// calculation never wrote.
TEST(TemaTubesheetRun, PackedFloatingHeadPagePrintsTheUnsupportedAreaPressure) {
    for (const char* kind : {"8", "3"}) {
        SCOPED_TRACE(kind);
        const VariantRun r =
            run_sample_variant("aes-floating-si", {{202, "4"}, {301, kind}, {7, "0.0"}});
        ASSERT_EQ(r.status, 0);
        const std::string page =
            lines_between(r.report, "Rear Tubesheet           TEMA TUBESHEET - UNSUPPORTED AREA",
                          "Pressure P, unsupported area");
        ASSERT_FALSE(page.empty()) << r.report;
        EXPECT_EQ(number_after(page, "Design pressure, shell side, Ps ................"), 0.0)
            << page;
        for (const char* line :
             {"Pressure P, shell side .........", "Pressure P, tube side ..........",
              "Pressure P, unsupported area ..."}) {
            const std::size_t at = page.find(line);
            ASSERT_NE(at, std::string::npos) << line << "\n" << page;
            std::istringstream rest(page.substr(at + std::string(line).size()));
            double fresh = 0, corroded = 0;
            rest >> fresh >> corroded;
            EXPECT_EQ(fresh, 1.6) << page;
            EXPECT_EQ(corroded, 1.6) << page;
        }
    }
}

}  // namespace
}  // namespace hxtest
