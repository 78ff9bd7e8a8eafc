// The U-tube tubesheet report of the BEU job to Division 2 (VIII-2 4.18.7):
// the equation pages of the governing load case checked against a hand
// calculation, every page printed from a form, no field cut.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

class BeuDiv2UtubeReport : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        use_private_settings_home();
        dir_ = new TempFolder;
        const std::string job = dir_->file("beu-div2-si.KMT");
        copy_file(std::string(HX_SOURCE_DIR) + "/examples/beu-div2-si.KMT", job);
        status_ = run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                              dir_->file("stdout.txt"));
        report_ = new std::string(read_file(dir_->file("beu-div2-si.KMX")));
        results_ = new std::string(read_file(dir_->file("beu-div2-si.results")));
    }
    static void TearDownTestSuite() {
        delete report_;
        delete results_;
        delete dir_;
    }
    // The report lines from the first holding `first` to the first after it
    // holding `last`, trailing blanks, blank lines and page marks left out.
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

TempFolder* BeuDiv2UtubeReport::dir_ = nullptr;
int BeuDiv2UtubeReport::status_ = -1;
std::string* BeuDiv2UtubeReport::report_ = nullptr;
std::string* BeuDiv2UtubeReport::results_ = nullptr;

TEST_F(BeuDiv2UtubeReport, RunsCleanWithEveryForm) {
    ASSERT_EQ(status_, 0);
    EXPECT_NE(results_->find("MissingForms,0,0\n"), std::string::npos) << *results_;
    EXPECT_EQ(results_->find("CutFields,"), std::string::npos) << *results_;
    EXPECT_EQ(report_->find("nan"), std::string::npos);
    for (const char* title :
         {"TUBE FIELD, EFFECTIVE DIAMETER AND PITCH (VIII-2", "FACTOR F (VIII-2 4.18.7.4 step 5)",
          "U-TUBE TUBESHEET, SUMMARY OF THE LOAD CASES (VIII-2 4.18.7)"})
        EXPECT_NE(report_->find(title), std::string::npos) << title;
}

// The moments and the bending stress of the governing load case 1 of the
// BEU front tubesheet, configuration d (gasketed both sides), read line by
// line against this hand calculation (SI: N, mm, N/mm2). Load case 1:
// Ps = 0, Pt = 1.6; Do = 587.3; Gs = Gc = 647.25; A = 660; SA-105 at 150 C:
// E = 193688, S = 137.895; tubes 19.05 x 2.11 at p = 23.8125 (the tube's
// own outside diameter: the under-tolerance of the wall does not widen
// it); allowances ct = cs = 3, groove hgt = 5:
//   d* = 19.05 - 2 x 2.11 x (195067/193688)(92.39/137.895) = 16.20
//   p* = 23.8125/sqrt(1 - 4 x 33564.19/(pi 587.3^2)) = 25.44
//   mu* = (25.44 - 16.20)/25.44 = 0.363
//   rho = Gc/Do = 1.10208; (rho-1)(rho^2+1) = 0.10208 x 2.21458 = 0.22606
//   Mts = Do^2/16 [0 - 0.226058 x 1.6] = 21557.58 x (-0.361693) = -7797.2
//   M* = Mts + (Gc - Gs)/(2 pi Do) W* = Mts = -7798 N*mm/mm
//   K = 660/587.3 = 1.12379, ln K = 0.11670
// The two conditions are compared like with like. New plate (hg' = 5, the
// h/p = 2 curves): E*/E = 0.36444, nu* = 0.32146, F = 0.2173, Mo = -31968,
// h required = 5 + sqrt(6 x 31968/(0.363 x 275.79)) = 48.77. Corroded
// (hg' = hgt - ct = 2): h required = 45.77, and 45.77 + 3 + 3 = 51.77
// exceeds 48.77: the corroded condition governs and its pages are
// printed. The plate built is the 54 mm of the TEMA total (the 4.18.7
// plate is 52 mm), worked corroded at h = 54 - 3 - 3 = 48:
//   h/p = 48/23.8125 = 2.0157 >= 2: the h/p = 2 curves of the triangular
//   pattern at mu* = 0.363: E*/E = 0.36444, nu* = 0.32146
//   E* = 193688 x 0.36444 = 70587
//   F = (1-nu*)/E* E ln K = 0.67854/0.36444 x 0.11670 = 0.21729
//   Mp = (M* - Do^2/32 F (Ps-Pt))/(1+F)
//      = (-7797.2 - 10778.8 x 0.21729 x (-1.6))/1.21729
//      = (-7797.2 + 3747.4)/1.21729 = -3327.2
//   Mo = Mp + Do^2/64 (3+nu*)(Ps-Pt) = -3327.2 + 5389.4 x 3.32146 x (-1.6)
//      = -3327.2 - 28641.1 = -31968.3
//   M = MAX(|Mp|, |Mo|) = 31968
//   sigma = 6 M/(mu* (h-hg')^2) = 191810/(0.36302 x 46^2)
//         = 191810/768.15 = 249.70 N/mm2 <= 2 S = 2 x 137.895 = 275.79
TEST_F(BeuDiv2UtubeReport, MomentAndBendingPagesMatchTheHandCalculation) {
    ASSERT_EQ(status_, 0);
    const std::string moments =
        " MOMENTS Mp, Mo AND M (VIII-2 4.18.7.4 steps 7 and 8)\n"
        " Mp = (M* - Do^2/32 F (Ps - Pt))/(1 + F)\n"
        "    = (-7798          - 587.3      ^2/32*0.2173    *(0\n"
        "      - 1.6           ))/(1 + 0.2173    )\n"
        "    = -3327       N*mm/mm\n"
        " Mo = Mp + Do^2/64 (3 + nu*)(Ps - Pt)\n"
        "    = -3327          + 587.3      ^2/64*(3 + 0.3215   )*(0\n"
        "      - 1.6           )\n"
        "    = -31968      N*mm/mm\n"
        " M = MAX(|Mp|, |Mo|) = MAX(|-3327          |, |-31968         |)\n"
        "    = 31968       N*mm/mm\n";
    // The moment page runs to the heading of the bending page.
    EXPECT_EQ(lines_between("MOMENTS Mp, Mo AND M (VIII-2", "TUBESHEET BENDING STRESS"),
              moments + " TUBESHEET BENDING STRESS (VIII-2 4.18.7.4 step 9)\n");
    const std::string bending =
        " TUBESHEET BENDING STRESS (VIII-2 4.18.7.4 step 9)\n"
        " sigma = 6 M/(mu* (h - hg')^2)\n"
        "       = 6*31968          /(0.363     *(48         - 2          )^2)\n"
        "       = 249.7 N/mm2\n"
        " |sigma| = 249.7 N/mm2          <= 2 S = 275.79 N/mm2\n";
    EXPECT_EQ(lines_between("TUBESHEET BENDING STRESS (VIII-2", "<= 2 S"), bending);
    const std::string factor =
        " FACTOR F (VIII-2 4.18.7.4 step 5)\n"
        " K = A/Do = 660         /587.3       = 1.1238\n"
        " F by eq. 4.18.33   (a gasketed side has lambda = 0)\n"
        " F = (1 - nu*)/E* (lambda_s + lambda_c + E ln K)\n"
        "   = (1-0.3215   )/70587          *(0              + 0\n"
        "     + 193688         *ln(1.1238    )) = 0.2173\n";
    EXPECT_EQ(lines_between("FACTOR F (VIII-2", ")) = "), factor);
}

}  // namespace
}  // namespace hxtest
