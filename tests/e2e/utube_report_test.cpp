// The U-tube tubesheet report of the BEU sample job (ASME VIII-1 UHX-12):
// its calculation pages against a golden page checked by hand, every page
// printed from a form and no field cut.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "e2e/engine_library.h"
#include "e2e/job_text.h"
#include "e2e/report_text.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

// The BEU job's report text copy and results file, run once for the suite.
class BeuUtubeReport : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        use_private_settings_home();
        dir_ = new TempFolder;
        const std::string job = dir_->file("beu-utube-si.KMT");
        copy_file(std::string(HX_SOURCE_DIR) + "/examples/beu-utube-si.KMT", job);
        status_ = run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                              dir_->file("stdout.txt"));
        report_ = new std::string(read_file(dir_->file("beu-utube-si.KMX")));
        results_ = new std::string(read_file(dir_->file("beu-utube-si.results")));
    }
    static void TearDownTestSuite() {
        delete report_;
        delete results_;
        delete dir_;
    }
    // The report lines from the first holding `first` to the first after it
    // holding `last`, without line ends, trailing blanks, blank lines and
    // page marks.
    static std::string lines_between(const std::string& first, const std::string& last) {
        std::istringstream in(*report_);
        std::string out, line;
        bool inside = false;
        while (std::getline(in, line)) {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
            if (!inside && line.find(first) != std::string::npos) inside = true;
            if (!inside) continue;
            if (line.empty() || line.find("Page Break") != std::string::npos) continue;
            out += line + "\n";
            if (line.find(last) != std::string::npos) break;
        }
        return out;
    }
    static TempFolder* dir_;
    static int status_;
    static std::string* report_;
    static std::string* results_;
};

TempFolder* BeuUtubeReport::dir_ = nullptr;
int BeuUtubeReport::status_ = -1;
std::string* BeuUtubeReport::report_ = nullptr;
std::string* BeuUtubeReport::results_ = nullptr;

// The calculation pages of the BEU front tubesheet, configuration (d)
// (gasketed on both sides), against tests/fixtures/reports/
// beu_utube_calculation.txt, read line by line against this hand
// calculation by UHX-12.5 (SI: N, mm, N/mm2). The two conditions are
// compared like with like: the corroded requirement with both tubesheet
// allowances (3 + 3 mm) added against the new plate's. Inputs: dt = 19.05,
// tt = 2.108, p = 23.8125 (30 deg triangular), Do = 587.3 (outer tube
// limit), UL = 57.15, A = 660 (UHX-10 diameter), Gs = Gc = 647.25; SA-105
// at 150 C: S = 137.895, E = 193688; SA-179 at 150 C: St = 92.39, Et =
// 195067; Ps = 1.0, Pt = 1.6 N/mm2, minimum pressures 0; W* = 679859,
// 406795, 679859, 0 N.
//   mu = (p - dt)/p = 4.7625/23.8125 = 0.2
//   (Et/E)(St/S) = 1.007120 x 0.670002 = 0.674773;
//   dt - 2 tt (Et/E)(St/S) rho = 19.05 - 4.216 x 0.674773 = 16.21 (rho = 1)
//   dt - 2 tt = 14.83; d* = 16.21
//   AL = UL Do = 33564.19 mm2 < 4 Do p = 55940.32 mm2
//   p* = p/sqrt(1 - 4 AL/(pi Do^2)) = 23.8125/sqrt(1 - 0.123898) = 25.44
//   mu* = (25.4406 - 16.2052)/25.4406 = 0.363
//   rho_s = Gs/Do = rho_c = Gc/Do = 647.25/587.3 = 1.1021
//   Mts = Do^2/16 (rho - 1)(rho^2 + 1)(Ps - Pt) = 21557.6 x 0.226058 (Ps - Pt)
//       = -7797 (case 1), 4873 (case 2), -2924 (case 3), 0 (case 4)
//   K = A/Do = 1.1238, ln K = 0.116704; M* = Mts + (Gc - Gs) W*/(2 pi Do)
//   = Mts (Gc = Gs); h required = hg' + sqrt(6 M/(mu* 2 S)), 2 S = 275.79.
// New condition (hg' = hgt = 5 mm), at any h/p >= 2 (the h/p = 2 curves of
// Fig. UHX-11.3): E*/E = -0.0029 + 0.2126 mu* + 3.9906 mu*^2 - 6.1730 mu*^3
// + 3.4307 mu*^4 = 0.36444, nu* = 0.9966 - 4.1978 mu* + 9.0478 mu*^2 -
// 7.9955 mu*^3 + 2.2398 mu*^4 = 0.32146, F = (1 - nu*)/E* x E ln K =
// 0.21729; Mp = (M* - Do^2/32 F (Ps - Pt))/(1 + F) = -3327 (case 1); Mo =
// Mp + Do^2/64 (3 + nu*)(Ps - Pt) = -31968; h required = 5 + sqrt(6 x
// 31968/(0.36302 x 275.79)) = 48.77 mm.
// Corroded condition (hg' = hgt - ct = 2 mm): the design's working
// thickness at which case 1 needs no more is h = 45.77 mm (h/p = 1.9221,
// between the h/p = 0.5 and 2 curves: E*/E = 0.36750, nu* = 0.31935, F =
// 0.21615, M = 31969, sigma = 2 S); the corroded requirement governs,
// 45.77 + 6 = 51.77 mm against 48.77 mm: the UHX-12 plate is 52 mm.
// The plate built is the section's total, 54 mm: the larger net thickness,
// ASME 46 mm (52 less the allowances) against TEMA 44.85 mm, plus the
// shell-side allowance 3 and the tube side's larger of ct = 3 and the 5 mm
// groove (the TEMA total 44.85 + 3 + 5 = 52.85 exceeds the ASME 46 + 6 =
// 52, rounded up 54). The pages work that plate, corroded: h = 54 - 3 - 3
// = 48 mm (ltx = rho h = 48 mm), h/p = 2.0157 >= 2, the h/p = 2 curves as
// in the new condition: E*/E = 0.36444, nu* = 0.32146, F = 0.21729:
//   Mp = (M* - Do^2/32 F (Ps - Pt))/(1 + F): -3327.20, 2079.50, -1247.70, 0
//   Mo = Mp + Do^2/64 (3 + nu*)(Ps - Pt): -31968.25, 19980.16, -11988.09, 0
//   M = MAX(|Mp|, |Mo|): 31968, 19980, 11988, 0 N*mm/mm
//   sigma = 6 M/(mu* (h - hg')^2) = 6 M/(0.36302 x 46^2):
//         249.70, 156.06, 93.64, 0 N/mm2 against 2 S = 275.79
//   h required = 2 + sqrt(6 M/(mu* 2 S)): 45.77, 36.60, 28.80, 2 mm.
// The page agrees with every hand value to its last printed digit, but for
// Mts of case 1 (-7798), one unit of the last digit off: the
// single-precision arithmetic of the analysis.
TEST_F(BeuUtubeReport, CalculationPagesMatchTheHandCheckedGolden) {
    ASSERT_EQ(status_, 0);
    const std::string golden =
        read_file(std::string(HX_TEST_DATA_DIR) + "/reports/beu_utube_calculation.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(lines_between("TUBE FIELD AND EFFECTIVE HOLE DIAMETER", " h req. in mm"), golden);
}

// Every page of the run is printed from its form, with no value cut.
TEST_F(BeuUtubeReport, EveryPageHasItsFormAndNoFieldIsCut) {
    ASSERT_EQ(status_, 0);
    EXPECT_NE(results_->find("MissingForms,0,0"), std::string::npos);
    EXPECT_EQ(results_->find("CutFields,"), std::string::npos);
    EXPECT_NE(report_->find("U-TUBE TUBESHEET, ASME VIII-1 UHX-12"), std::string::npos);
    EXPECT_NE(report_->find("TUBESHEET SHEAR STRESS (UHX-12.5)"), std::string::npos);
}

// d* of the BEU tubesheet is worked unrounded: the page prints it to two
// decimals, 16.21 mm, from 19.05 - 2 x 2.108 x 0.674773 = 16.2052 mm. The
// results file carries it through mu* = (p* - d*)/p* = (25.44063 -
// 16.20516)/25.44063 = 0.363020 (a d* rounded to 16.21 would give
// 0.362830).
TEST_F(BeuUtubeReport, EffectiveHoleDiameterIsWorkedUnrounded) {
    ASSERT_EQ(status_, 0);
    const std::size_t at = results_->find("\nTubSh_xMuStar,");
    ASSERT_NE(at, std::string::npos);
    const double mu_star = std::stod(results_->substr(at + 15));
    EXPECT_NEAR(mu_star, 0.363020, 3e-5);
}

// Input item 331 = 2: the report of each condition, condition 1 (corroded)
// first, each closed by a component break. Condition 1 by hand, with the
// moments of the golden above: hg' = hgt - ct = 5 - 3 = 2 mm, the plate
// built 54 mm worked corroded, h = 48 mm; sigma of case 1 = 6 x
// 31968.25/(0.36302 x 46^2) = 249.70 N/mm2; h required = 2 + sqrt(6 x
// 31968.25/(0.36302 x 275.79)) = 45.77 mm. (While the raw h required of
// the new condition, 48.77 mm, made the corroded working thickness, the
// corroded condition was worked at 48.62 mm; while the design's plate was
// worked, at 45.77 mm.)
TEST(BeuUtubeConditions, EachConditionGetsItsOwnReport) {
    use_private_settings_home();
    TempFolder dir;
    std::string job_text = read_file(std::string(HX_SOURCE_DIR) + "/examples/beu-utube-si.KMT");
    const std::string division = "'','','Division','1',1998,1\n";
    const std::size_t at = job_text.find(division);
    ASSERT_NE(at, std::string::npos);
    job_text.insert(at + division.size(), "'','','TsConditions','1',331,2\n");
    const std::string job = dir.file("beu331.KMT");
    {
        std::ofstream out(job, std::ios::binary);
        out << job_text;
    }
    ASSERT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                          dir.file("stdout.txt")),
              0);
    const std::string report = read_file(dir.file("beu331.KMX"));
    const std::size_t first = report.find("U-TUBE TUBESHEET, ASME VIII-1 UHX-12");
    ASSERT_NE(first, std::string::npos);
    const std::size_t second = report.find("U-TUBE TUBESHEET, ASME VIII-1 UHX-12", first + 1);
    ASSERT_NE(second, std::string::npos);
    const std::size_t brk = report.find("Component Break", first);
    EXPECT_LT(brk, second);
    EXPECT_NE(report.find("Component Break", second), std::string::npos);
    const std::string condition1 = report.substr(first, second - first);
    EXPECT_NE(condition1.find("hg'=MAX[(hgt-ct),(0)]           2 mm"), std::string::npos);
    EXPECT_NE(condition1.find("Thickness worked, h  48 mm"), std::string::npos);
    EXPECT_NEAR(number_after(condition1, " sigma in N/mm2"), 249.70, 0.02);
    EXPECT_NEAR(number_after(condition1, " h req. in mm"), 45.77, 0.005);
}

// A given plate of 50 mm (item 1032): the corroded condition works h = 50
// - 3 - 3 = 44 mm with hg' = 2 mm, the new one the whole 50 mm with hg' =
// 5 mm. By hand, with the inputs and Mts of the golden above:
//   corroded, h/p = 44/23.8125 = 1.8478: E*/E = 0.42336 + (1.8478 - 0.5)
//   /1.5 x (0.36444 - 0.42336) = 0.37042, nu* = 0.29438 + 0.8478 x
//   (0.32146 - 0.29438) = 0.31734, F = 0.68266 x 0.116704/0.37042 =
//   0.21508; case 1: Mp = (-7797.21 + 10778.79 x 0.21508 x 1.6)/1.21508
//   = -3364.32, Mo = Mp - 5389.40 x 3.31734 x 1.6 = -31969.82;
//   sigma = 6 x 31969.82/(0.36302 x 42^2) = 299.55 N/mm2 > 2 S = 275.79:
//   the plate fails; h required = 2 + sqrt(6 x 31969.82/(0.36302 x
//   275.79)) = 45.77 mm;
//   new, h/p = 2.0997 (the h/p = 2 curves): M = 31967.97, sigma = 6 M/
//   (0.36302 x 45^2) = 260.92 N/mm2, passing; h required 48.77 mm.
// Like with like the corroded condition governs (45.77 + 6 = 51.77 mm
// against 48.77 mm): its pages are printed with the overstress remark, the
// run gives Warning 151, and TubSh_h_Control is its requirement, 45.77 mm.
// (The larger raw h required, 48.77 mm of the new plate, once chose the
// passing new condition's pages and named it in TubSh_h_Control.)
TEST(BeuUtubeConditions, AGivenPlateShowsTheGoverningCorrodedCondition) {
    const VariantRun r = run_sample_variant("beu-utube-si", {{1032, "50.0"}});
    ASSERT_EQ(r.status, 0);
    const std::string& report = r.report;
    const std::string& results = r.results;
    EXPECT_NE(report.find("hg'=MAX[(hgt-ct),(0)]           2 mm"), std::string::npos);
    EXPECT_NE(report.find("Thickness worked, h  44 mm"), std::string::npos);
    EXPECT_NEAR(number_after(report, " sigma in N/mm2"), 299.55, 0.02);
    EXPECT_NE(report.find("* Tubesheet bending stress exceeds the allowable stress"),
              std::string::npos);
    EXPECT_NE(results.find("Message,Warning; 151;11;"), std::string::npos);
    const std::string h_control = last_result(results, "TubSh_h_Control");
    ASSERT_FALSE(h_control.empty());
    EXPECT_NEAR(std::stod(h_control), 45.77, 0.005);
}

}  // namespace
}  // namespace hxtest
