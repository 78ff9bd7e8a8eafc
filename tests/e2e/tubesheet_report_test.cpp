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

// The printed lines of the report from the first line holding `first` up to
// and with the first line after it holding `last`: trailing blanks and
// empty lines removed.
std::string lines_between(const std::string& report, const std::string& first,
                          const std::string& last) {
    std::istringstream in(report);
    std::string out;
    bool on = false;
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!on && line.find(first) == std::string::npos) continue;
        on = true;
        if (!line.empty()) out += line + "\n";
        if (line.find(last) != std::string::npos) break;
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

// The UHX-14.5.7 to 14.5.9 pages of the AES front tubesheet (Fig.
// UHX-14.2(d), load case 1: Ps = 0, Pt = 1.6 MPa) against the golden page
// tests/fixtures/reports/aes_front_tubesheet_uhx14_stress.txt, read and
// checked by hand line by line. From the earlier pages: ao = 279.36 mm,
// rho_s = rho_c = as/ao = 323.625/279.36 = 1.15845, Phi = 0.3241, Zm =
// 0.4607, Q1 = 0.1121, mu* = 0.3903, mu = 0.25, h = 36 mm, h'g = 2 mm,
// Do = 558.72 mm, S = 20 000 psi = 137.9 MPa (SA-105, Section II-D).
//   Q2: both sides gasketed, omega_s = omega_c = 0, gamma_b = (Gc - Gs)/Do
//     = 0; omega_c* = ao^2 ((rho_c^2 + 1)(rho_c - 1)/4 - (rho_s - 1)/2)
//     = 78 042 x (2.34201 x 0.15845/4 - 0.079225) = 78 042 x 0.013549
//     = 1057.3; Q2 = -omega_c* Pt/(1 + Phi Zm) = -1691.6/1.14931
//     = -1471.8;
//   Q3 = Q1 + 2 Q2/(Pe ao^2) = 0.1121 + 2943.6/(1.6 x 78 042) = 0.1121
//     + 0.02357 = 0.1357;
//   Fm at x = 2.4 (of Xa = 3.333), series of A&S 9.9.10 with x/2 = 1.2:
//     ber = 1 - 2.0736/4 + 2.0736^2/576 = 0.48905, bei = 1.44 - 2.98598/36
//     + 6.19174/14 400 = 1.35749, ber' = -0.86400 + 0.02488 - 0.00009 =
//     -0.83920, bei' = 1.2 - 0.20736 + 0.00179 = 0.99443; with (1 - nu*)/x
//     = 0.6933/2.4 = 0.28887: psi1(x) = 1.35749 - 0.28887 x 0.83920 =
//     1.1151, psi2(x) = 0.48905 - 0.28887 x 0.99443 = 0.2018 (printed
//     1.1152 and 0.2017 from the unrounded x and nu*);
//     at Xa = 3.333 (x/2 = 1.6667, same series): ber' = -2.06987, bei' =
//     0.62927, psi1 = 1.7633, psi2 = -0.9573 (page UHX-14.5.5), Za = bei'
//     psi2 - ber' psi1 = 3.0474 (printed Z 3.048);
//     Qm(x) = (bei'(Xa) psi2(x) - ber'(Xa) psi1(x))/Za = (0.62927 x 0.20178
//     + 2.06987 x 1.11506)/3.0474 = 0.799; Qv(x) = (psi1 psi2(x) - psi2
//     psi1(x))/(Xa Za) = (1.7633 x 0.20178 + 0.9573 x 1.11506)/10.158 =
//     0.1401;
//     Fm(x) = (Q3 Qm + Qv)/2 = (0.1357 x 0.799 + 0.1401)/2 = 0.1243, the
//     largest over the tube field: Fm = 0.1243;
//   sigma = 1.5 Fm/mu* (2 ao/(h - h'g))^2 Pe = 1.5 x 0.1243/0.3903 x
//     (558.72/34)^2 x (-1.6) = 0.47771 x 270.04 x (-1.6) = -206.4 (-206.33
//     from the unrounded Fm); limit 1.5 S = 206.84 MPa; 206.33 < 206.84: no
//     verdict (blank line);
//   shear: tube field area 151 935.19 mm2 and perimeter 1752.6 mm give
//     DL = 4 A/C = 346.77 mm; threshold 3.2 S mu h/Do = 3.2 x 137.895 x
//     0.25 x 36/558.72 = 7.108 MPa, |Pe| = 1.6 is below it, so Do is the
//     diameter used; tau = Do Pe/(4 mu h) = 558.72 x (-1.6)/36 = -24.83
//     MPa against min(0.8 S, 0.533 Sy) = min(110.32, 116.75) = 110.32 MPa.
TEST(TubesheetReport, AesUhx14StressStepsMatchTheHandCheckedGolden) {
    use_private_settings_home();
    TempFolder dir;
    const std::string report = sample_report(dir, "aes-floating-si");
    const std::string pages = lines_between(report, "UHX-14.5.7 Q2 =", "|tau|");
    const std::string golden =
        read_file(std::string(HX_TEST_DATA_DIR) + "/reports/aes_front_tubesheet_uhx14_stress.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(pages, golden);
    EXPECT_NEAR(after(pages, "(1+Phi*Zm) .."), -1471.8, 0.1);
    EXPECT_NEAR(after(pages, "Q3 = Q1 + 2*Q2/(Pe*ao^2) ....."), 0.1357, 1e-4);
    EXPECT_NEAR(after(pages, "psi1(x)"), 1.1151, 2e-4);
    EXPECT_NEAR(after(pages, "psi2(x)"), 0.2018, 2e-4);
    EXPECT_NEAR(after(pages, "Qm(x) "), 0.799, 1e-3);
    EXPECT_NEAR(after(pages, "Qv(x) "), 0.1401, 1e-4);
    EXPECT_NEAR(after(pages, "Fm = MAX|Fm(x)| ...."), 0.1243, 1e-4);
    EXPECT_NEAR(after(pages, "(2*ao/(h-h'g))^2*Pe ....."), -206.4, 0.1);
    EXPECT_NEAR(after(pages, "limit 3.2*S*mu*h/Do"), 7.108, 1e-3);
    EXPECT_NEAR(after(pages, "tau = Do*Pe/(4*mu*h)"), -24.83, 0.01);
}

}  // namespace
}  // namespace hxtest
