// The section "DetTubesheets" of the floating-head sample: the UHX-14 pages
// of both tubesheets and the TEMA RCB-7 pages, checked against hand
// calculations of the steps they print.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

// The report's text copy of a sample job run in `dir`.
std::string sample_report(const TempFolder& dir, const std::string& name) {
    const std::string job = dir.file(name + ".KMT");
    copy_file(std::string(HX_SOURCE_DIR) + "/examples/" + name + ".KMT", job);
    EXPECT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                          dir.file("stdout.txt")),
              0);
    return read_file(dir.file(name + ".KMX"));
}

// The printed lines of the report from the first line holding `first` up to
// the next component break: trailing blanks and empty lines removed.
std::string lines_from(const std::string& report, const std::string& first) {
    std::istringstream in(report);
    std::string out;
    bool on = false;
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!on && line.find(first) == std::string::npos) continue;
        on = true;
        if (line.find("Component Break") != std::string::npos) break;
        if (!line.empty()) out += line + "\n";
    }
    return out;
}

// The number after `caption` in `text`, from position `from` on.
double after(const std::string& text, const std::string& caption, std::size_t from = 0) {
    const std::size_t c = text.find(caption, from);
    if (c == std::string::npos) return -1.0;
    const std::size_t v = text.find_first_of("-0123456789", c + caption.size());
    return v == std::string::npos ? -1.0 : std::stod(text.substr(v));
}

// The TEMA pages of the AES front tubesheet against the golden page
// tests/fixtures/reports/aes_front_tubesheet_tema.txt, read and checked by
// hand line by line against TEMA RCB-7.13 for the stationary tubesheet
// clamped between the channel flange and the shell flange (configuration 0,
// gasketed on both sides):
//   F: a gasketed side takes the upper value of clamp((17 - 100 t/D)/15,
//      0.8, 1.0), F = 1.0 on both sides (RCB-7.132);
//   G: the gasket load reaction diameter of the body flanges, 647.25 mm on
//      both sides (printed 647.3; the UHX-14 data page shows the same Gs =
//      Gc = 647.25 mm);
//   eta = 1 - 0.785/(p/d)^2 for the square pitch p = 25.4 mm, d = 19.05 mm:
//      p/d = 1.3333, (p/d)^2 = 1.7778, eta = 1 - 0.44156 = 0.5584;
//   S: SA-105 at 150 C, 20 000 psi = 137.9 MPa (Section II-D Table 1A);
//   P: Ps = 1.0 MPa, Pt = 1.6 MPa (no bolting pressure on a clamped sheet);
//   bending T = F G/3 sqrt(P/(eta S)), eta S = 0.55844 x 137.9 = 77.008:
//      tube side 215.75 x sqrt(1.6/77.008) = 215.75 x 0.14414 = 31.10 mm,
//      shell side 215.75 x sqrt(1.0/77.008) = 215.75 x 0.11395 = 24.59 mm;
//   shear T = 0.31 DL/(1 - d/p) (P/S), DL = 346.8 mm (4 A/C of the tube
//      field), 1 - d/p = 0.25: 430.03 x 1.6/137.9 = 4.99 mm (tube side),
//      430.03 x 1.0/137.9 = 3.12 mm (shell side);
//   required thickness: the largest, 31.1 mm, below the 42 mm given: no
//      verdict line. New and corroded agree: F, G and the pressures do not
//      depend on the allowances here.
TEST(TubesheetReport, AesTemaPagesMatchTheHandCheckedGolden) {
    use_private_settings_home();
    TempFolder dir;
    const std::string report = sample_report(dir, "aes-floating-si");
    const std::string pages =
        lines_from(report, "Front Tubesheet          TEMA TUBESHEET - GENERAL DATA");
    const std::string golden =
        read_file(std::string(HX_TEST_DATA_DIR) + "/reports/aes_front_tubesheet_tema.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(pages, golden);
    EXPECT_NEAR(after(pages, "eta = 1 - C/(p/d)^2 ........."), 0.5584, 1e-4);
    const std::size_t bending = pages.find("Bending, RCB-7.132");
    EXPECT_NEAR(after(pages, "shell-side pressure ....", bending), 24.6, 0.05);
    EXPECT_NEAR(after(pages, "tube-side pressure .....", bending), 31.1, 0.05);
    const std::size_t shear = pages.find("Shear, RCB-7.133");
    EXPECT_NEAR(after(pages, "shell-side pressure ....", shear), 3.1, 0.05);
    EXPECT_NEAR(after(pages, "tube-side pressure .....", shear), 5.0, 0.05);
}

// The UHX-14.5.1 and 14.5.2 steps of the AES front tubesheet (Fig.
// UHX-14.2(d)) by hand, from the data pages: p = 25.4 mm, dt = 19.05 mm,
// tt = 2.108 mm, Nt = 260, ro = 269.835 mm, lane width UL = 38.1 mm, hg =
// 5 mm, ct = 3 mm, as = Gs/2 = 323.63 mm:
//   Do = 2 ro + dt = 539.67 + 19.05 = 558.72 mm; mu = (p - dt)/p = 0.25;
//   AL = UL Do = 38.1 x 558.72 = 21 287 mm2 (below 4 Do p = 56 766 mm2);
//   p* = p / sqrt(1 - 4 AL/(pi Do^2)) = 25.4 / sqrt(1 - 85 149/980 703)
//      = 25.4 / 0.95560 = 26.58 mm;
//   h'g = max(hg - ct, 0) = 2 mm; ao = Do/2 = 279.36 mm;
//   rho_s = as/ao = 323.63/279.36 = 1.1585;
//   xs = 1 - Nt (dt/2ao)^2 = 1 - 260 (0.034096)^2 = 0.6977;
//   xt = 1 - Nt ((dt - 2 tt)/2ao)^2 = 1 - 260 (0.026550)^2 = 0.8167.
TEST(TubesheetReport, AesUhx14StepValuesByHand) {
    use_private_settings_home();
    TempFolder dir;
    const std::string report = sample_report(dir, "aes-floating-si");
    const std::string page = lines_from(report, "UHX-14.5.1 EFFECTIVE TUBESHEET CONSTANTS");
    ASSERT_FALSE(page.empty());
    EXPECT_NEAR(after(page, "Do ........"), 558.72, 0.02);
    EXPECT_NEAR(after(page, "mu = (p-dt)/p ..."), 0.25, 1e-4);
    EXPECT_NEAR(after(page, "AL ........"), 21287.0, 5.0);
    EXPECT_NEAR(after(page, "4*Do*p ........"), 56766.0, 5.0);
    EXPECT_NEAR(after(page, "p* ........"), 26.58, 0.01);
    EXPECT_NEAR(after(page, "MAX[(hg-ct),(0)]"), 2.0, 1e-6);
    EXPECT_NEAR(after(page, "ao = Do/2 ....."), 279.36, 0.01);
    EXPECT_NEAR(after(page, "rho_s = as/ao"), 1.1585, 2e-4);
    EXPECT_NEAR(after(page, "xs"), 0.6977, 1e-4);
    EXPECT_NEAR(after(page, "xt"), 0.8167, 1e-4);
    // The bending stress page closes with its verdict field: |sigma| =
    // 206.33 MPa is within 1.5 S = 206.84 MPa, so no verdict line follows.
    EXPECT_EQ(report.find("Tubesheet bending stress exceeds"), std::string::npos);
}

}  // namespace
}  // namespace hxtest
