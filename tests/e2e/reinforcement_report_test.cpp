// The opening-reinforcement pages of the nozzle section "DetNozzles": the
// UG-37 area pages of a sample nozzle against a golden page checked by hand,
// and the UG-37(d) page of a nozzle under external pressure.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

// Run the sample job `sample` (its text edited by `edit` when given) and
// return its report text.
std::string report_of(const TempFolder& dir, const std::string& sample,
                      const std::string& from = {}, const std::string& to = {}) {
    std::string text = read_file(std::string(HX_SOURCE_DIR) + "/examples/" + sample + ".KMT");
    if (!from.empty()) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    const std::string job = dir.file(sample + ".KMT");
    {
        std::ofstream out(job, std::ios::binary);
        out << text;
    }
    EXPECT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                          dir.file("stdout.txt")),
              0);
    return read_file(dir.file(sample + ".KMX"));
}

// The report lines from the first line that begins with `first` to the first
// line after it that begins with `last`, trailing blanks and blank lines
// removed.
std::string lines_between(const std::string& report, const std::string& first,
                          const std::string& last) {
    std::istringstream in(report);
    std::string page;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        if (!inside && line.starts_with(first)) inside = true;
        if (!inside || line.empty()) continue;
        page += line + "\n";
        if (line.starts_with(last)) break;
    }
    return page;
}

// The area pages of the shell inlet S1 of bem-fixed-us (the first nozzle of
// the section), against tests/fixtures/reports/bem_s1_reinforcement_areas.txt,
// read and checked line by line against this hand calculation:
//   NPS 6 Sch 80 neck, Do = 6.625 in, tn = 0.432 in, SA-106 B (Sn = 17100
//   psi at 300 F), in the 24 in ID shell, t = 0.375 in, SA-516 70 (Sv =
//   20000 psi), 150 psi, c = cn = 0.125 in, no pad, no inward projection.
//   d = 6.625 - 2 x (0.432 - 0.125) = 6.011 in; L = d, so 2L - d = 6.011 in
//   t = 0.25 in, tn = 0.307 in (corroded); fr1 = fr2 = 17100/20000 = 0.855
//   tr  = 150 x 12.125 / (20000 - 0.6 x 150) = 0.091349 in (UG-27, E = 1)
//   trn = 150 x 3.3125 / (17100 + 0.4 x 150) = 0.028955 in (App. 1-1)
//   A1 = (6.011 - 2 x 0.307 x 0.145)(0.25 - 0.091349) = 5.92197 x 0.158651 = 0.9395 in2
//   A1 = (2 x (0.25 + 0.307) - 0.08903) x 0.158651 = 1.02497 x 0.158651 = 0.1626 in2
//   A2 = 5 x 0.278045 x 0.855 x 0.25  = 0.2972 in2 (tn - trn = 0.278045)
//   A2 = 5 x 0.278045 x 0.855 x 0.307 = 0.3649 in2
//   A2 = 2 x 0.278045 x 0.625 x 0.855 = 0.2972 in2 (hl = min(2.5 t, 2.5 tn) = 0.625)
//   A2 = 0.2972 in2; no A3 (dashes)
//   UW-16(c) leg on the nominal walls: tmin = min(0.75, 0.375, 0.432) = 0.375,
//   tc = min(0.25, 0.7 x 0.375) = 0.25, leg 0.25 / 0.7 = 0.357143 in;
//   A41 = 0.357143^2 x 0.855 = 0.1091 in2 (0.109056);
//   A42 = A43 = A5 = 0; A4 = 0.1091 in2
//   available = 0.9395 + 0.2972 + 0.1091 = 1.3457 in2 (1.345746)
//   A = (6.011 + 2 x 0.307 x 0.145) x 0.091349 = 0.5572 in2 (0.557229)
//   1.3457 >= 0.5572: adequate.
TEST(ReinforcementReport, BemShellInletAreaPagesMatchTheHandCheckedGolden) {
    use_private_settings_home();
    TempFolder dir;
    const std::string report = report_of(dir, "bem-fixed-us");
    const std::string page =
        lines_between(report, " AREAS AVAILABLE (ASME VIII-1 UG-37(c))", " Reinforcement by area");
    const std::string golden =
        read_file(std::string(HX_TEST_DATA_DIR) + "/reports/bem_s1_reinforcement_areas.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(page, golden);
}

// The value after `caption` on `page` (-1 when the caption is not there).
double value_after(const std::string& page, const std::string& caption) {
    const std::size_t c = page.find(caption);
    if (c == std::string::npos) return -1.0;
    const std::size_t v = page.find_first_of("0123456789", c + caption.size());
    return v == std::string::npos ? -1.0 : std::stod(page.substr(v));
}

// The data pages of the same nozzle S1, against
// tests/fixtures/reports/bem_s1_reinforcement_data.txt, read and checked
// line by line against the hand values above: 150 psi at 300 F, no external
// pressure (dashes for Pe, tre, trne), sketch (c) (code 0, no pad); shell
// SA-516 70, c = 0.125 in, Sv = 20000 psi, OD = 24 + 2 x 0.375 = 24.75 in,
// corroded IR = 12.125 in, L = d = 6.011 in, tr = 0.0913 in, t = 0.25 in,
// E1 = 1; neck SA-106 B, Sn = 17100 psi, Do = 6.625 in, OR = 3.3125 in (the
// neck is rated on its outside radius), tn = 0.432 in nominal and 0.307 in
// corroded, hl = min(2.5 x 0.25, 2.5 x 0.307) = 0.625 in, trn = 0.029 in; no
// pad or inward projection; w41 = 0.25 / 0.7 = 0.3571 in (UW-16(c) on the
// nominal walls, above); fr1 = fr2 = fr3 = 0.855, fr4 = 1.
// Sketch (c) has no throat check of the two-weld sketches: the page ends
// with fr4.
TEST(ReinforcementReport, BemShellInletDataPagesMatchTheHandCheckedGolden) {
    use_private_settings_home();
    TempFolder dir;
    const std::string report = report_of(dir, "bem-fixed-us");
    const std::string page = lines_between(report, " REINFORCEMENT OF OPENING (ASME VIII-1 UG-37)",
                                           " fr4 = min(Sp/Sv, 1)");
    const std::string golden =
        read_file(std::string(HX_TEST_DATA_DIR) + "/reports/bem_s1_reinforcement_data.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(page, golden);
}

// Under 15 psi external pressure on the shell side the shell nozzles get the
// UG-37(d)(1) page: half the area with tre of UG-28 and F = 1. Its required
// area is the formula applied to the tre it prints (d = 6.011 in, tn = 0.307
// in, fr1 = 0.855): Ae = 0.5 x (6.011 tre + 2 x 0.307 x tre x 0.145) =
// 3.050016 tre; the vacuum shell of 0.25 in corroded wall carries it.
TEST(ReinforcementReport, ExternalPressurePageOfTheVacuumShell) {
    use_private_settings_home();
    TempFolder dir;
    const std::string report =
        report_of(dir, "bem-fixed-us", "'ShellExtPress','1',9,0.0", "'ShellExtPress','1',9,15.0");
    const std::string page = lines_between(report, " EXTERNAL PRESSURE (ASME VIII-1 UG-37(d)(1))",
                                           " Reinforcement by area");
    ASSERT_FALSE(page.empty());
    const double tre = value_after(page, "Required thickness, tre ....");
    ASSERT_GT(tre, 0.0);
    EXPECT_LT(tre, 0.25);
    EXPECT_NEAR(value_after(page, "Required, A = 0.5*(d*tre*F+2*tn*tre*F*(1-fr1))"), 3.050016 * tre,
                0.0002);
    EXPECT_NE(page.find("Reinforcement by area: adequate"), std::string::npos) << page;
}

// The sample bem-nozzles-us: the NPS 16 shell inlet S1 (Do = 16 in, tn = 0.5
// in, cn = 0.125 in) in the 24 in shell (t = 0.375 in, c = 0.125 in) under
// 150 psi and 15 psi vacuum. By hand:
//   d = 16 - 2 x (0.5 - 0.125) = 15.25 in > D/2 = 24.25/2: a large opening;
//   L = d = 15.25 in; L' = max(0.75 d, d/2 + tn + t) = max(11.4375, 8.25) = 11.4375 in
//   tr = 0.091349 in (as for S1 of bem-fixed-us), fr1 = 0.855, tn = 0.375 in
//   A = (15.25 + 2 x 0.375 x 0.145) x 0.091349 = 15.35875 x 0.091349 = 1.4030 in2
//   2/3 A = 0.9353 in2
//   A1 within L' = (2 L' - d - 2 tn (1 - fr1))(t - tr)
//                = (22.875 - 15.25 - 0.10875) x 0.158651 = 1.1925 in2
//   UG-37(d)(1): Ae = 0.5 (d tre + 2 tn tre (1 - fr1)) = 7.679375 tre
//   A1e = (2L - d - 2 tn (1 - fr1))(t - tre) = 15.14125 (0.25 - tre)
TEST(ReinforcementReport, LargeOpeningUnderVacuumSample) {
    use_private_settings_home();
    TempFolder dir;
    const std::string report = report_of(dir, "bem-nozzles-us");
    const std::string large = lines_between(
        report, " LARGE OPENING, TWO-THIRDS RULE (ASME VIII-1 1-7(a))", " Two-thirds rule:");
    EXPECT_NEAR(value_after(large, "Limit L' = max(0.75*d, d/2+tn+t)"), 11.4375, 1e-4);
    EXPECT_NEAR(value_after(large, "A1 within L'"), 1.1925, 1e-4);
    EXPECT_NEAR(value_after(large, "(2/3)*((d*tr*F)+2*tn*tr*F*(1-fr1))"), 0.9353, 1e-4);
    const std::string external = lines_between(
        report, " EXTERNAL PRESSURE (ASME VIII-1 UG-37(d)(1))", " Reinforcement by area");
    const double tre = value_after(external, "Required thickness, tre ....");
    ASSERT_GT(tre, 0.0);
    EXPECT_NEAR(value_after(external, "Required, A = 0.5*(d*tre*F+2*tn*tre*F*(1-fr1))"),
                7.679375 * tre, 2e-4);
    EXPECT_NEAR(value_after(external, "A1 = (2L-d-2*tn*(1-fr1))*(E1*t-F*tre)"),
                15.14125 * (0.25 - tre), 2e-4);
}

// The shell inlet S1 of bem-fixed-us with its own pressure-area selection
// (item 2196 = 1, nozzle 1): the pressure-area pages in their mean-radius
// form. By hand (t = 0.25 in, tn = 0.307 in, Rn = 6.011/2 = 3.0055 in,
// R = 12.125 in, Di = 24.25 in, no pad, 8 in projection, fillet 0.25 / 0.7 =
// 0.357143 in, the UW-16(c) leg on the nominal walls):
//   LR = 8 t = 2.0 in (no pad: case (1))
//   LH = min(8 (t + te), t + Lpr, 0.78 sqrt(Rn tn) + t)
//      = min(2.0, 8.25, 0.78 x 0.960567 + 0.25) = 0.9992 in
//   Lambda = (2 Rn + tn) / sqrt((Di + t) t) = 6.318 / 2.474874 = 2.5529
//   A1 = t LR max(Lambda/4, 1) = 0.5 in2; A2 = tn LH = 0.3068 in2;
//   A41 = 0.5 x 0.357143^2 = 0.063776 in2; AT = 0.8705 in2 (0.870543)
//   Ap = R (LR + Rn + tn) + Rn (LH - t) = 64.4141 + 2.2518 = 66.6659 in2
//   sigma_avg = 150 x 66.6659 / 0.870543 = 11487 psi; sigma_circ = 150 x
//   12.125 / 0.25 = 7275 psi; PL = 2 x 11487 - 7275 = 15699 psi <= 1.5 x
//   17100 = 25650 psi
//   Pmax1 = 25650 / (2 x 66.6659 / 0.870543 - 48.5) = 245.1 psi;
//   Pmax2 = 20000 x 0.25 / 12.125 = 412.4 psi; Pmax = 245.1 >= 150 psi
TEST(ReinforcementReport, PressureAreaPagesOfANozzleSelectingTheMethod) {
    use_private_settings_home();
    TempFolder dir;
    const std::string report = report_of(dir, "bem-fixed-us", "'','','ShellExtPress','1',9,0.0\n",
                                         "'','','ShellExtPress','1',9,0.0\n'','','','1',2196,1\n");
    const std::string page = lines_between(report, " Design pressure, P ......... 150 psi",
                                           " Design pressure, P ...... ");
    EXPECT_NEAR(value_after(page, "= 8*t"), 2.0, 1e-4);
    EXPECT_NEAR(value_after(page, "0.78*sqrt(Rn*tn)+t)"), 0.9992, 1e-4);
    EXPECT_NEAR(value_after(page, "Lambda = min((2*Rn+tn)/sqrt((Di+t)*t), 10)"), 2.5529, 2e-4);
    EXPECT_NEAR(value_after(page, "A1 = t*LR*max(Lambda/4, 1), shell"), 0.5, 1e-4);
    EXPECT_NEAR(value_after(page, "A2 = tn * LH, nozzle"), 0.3068, 1e-4);
    EXPECT_NEAR(value_after(page, "Total area, AT = A1+A2+A3+A41+A42+A43+A5"), 0.8705, 1e-3);
    EXPECT_NEAR(value_after(page, "Pressure area, Ap = R*(LR+Rn+tn)+Rn*(LH-t)"), 66.6659, 2e-3);
    EXPECT_NEAR(value_after(page, "Average membrane stress, P*Ap/AT"), 11487, 2);
    EXPECT_NEAR(value_after(page, "PL = max(2*avg - circ, circ)"), 15699, 3);
    EXPECT_NEAR(value_after(page, "Pmax1 = Sallow/((2*Ap/AT)-R/teff)"), 245.1, 0.1);
    EXPECT_NEAR(value_after(page, "Pmax2 = S*(t/R)"), 412.4, 0.1);
    EXPECT_NE(page.find("<= Sallow 25650 psi      OK"), std::string::npos) << page;
}

// The shell inlet S1 of bem-fixed-us set 6 in off the shell's axis (item
// 2181): a hillside opening, with the hand values of the golden above
// (t = 0.25 in, tn = 0.307 in, Do = 6.625 in, tr = 0.091349 in, fr1 =
// 0.855, A2 = 0.297161 in2, A41 = 0.109056 in2, no pad):
//   rn = Do/2 - tn = 3.0055 in; R = 24.75/2 - t = 12.125 in; Re = R + tr/2 = 12.170675 in
//   theta1 = acos((e + rn)/Re) = acos(9.0055/12.170675) = 0.737824
//   theta2 = acos((e - rn)/Re) = acos(2.9945/12.170675) = 1.322201
//   theta3 = acos((e - rn)/(R + tn)) = acos(2.9945/12.432) = 1.327534, sin = 0.970557
//   chord c = 2 Re sin((theta2 - theta1)/2) = 7.0115 in
//   F' = 0.5 (no pad); Ah = (c + 2 tn (1 - fr1)) F' tr = 7.100533 x 0.5 x 0.091349 = 0.3243 in2
//   A1h = (c - 0.08903)(t - F' tr) = 6.922473 x 0.204326 = 1.4144 in2
//   A2h = A2 / sin(theta3) = 0.297161 / 0.970557 = 0.3062 in2
//   available 1.4144 + 0.3062 + 0.1091 = 1.8297 in2 >= 0.3243: adequate;
//   the plane of the axis as in the golden: 1.3457 against 0.5572 in2.
TEST(ReinforcementReport, HillsideShellInletAreasInBothPlanes) {
    use_private_settings_home();
    TempFolder dir;
    const std::string report = report_of(dir, "bem-fixed-us", "'','','ShellExtPress','1',9,0.0\n",
                                         "'','','ShellExtPress','1',9,0.0\n'','','','1',2181,6\n");
    const std::string page =
        lines_between(report, " HILLSIDE OPENING, AREAS IN TWO PLANES (ASME VIII-1 UG-37)",
                      " Reinforcement by area");
    ASSERT_FALSE(page.empty());
    EXPECT_NEAR(value_after(page, "Offset of the axis, e"), 6.0, 1e-4);
    EXPECT_NEAR(value_after(page, "Chord c / opening d"), 7.0115, 2e-4);
    EXPECT_NEAR(value_after(page, "Factor F' / F"), 0.5, 1e-4);
    EXPECT_NEAR(value_after(page, "A1 = (E1*t-F*tr)*width"), 1.4144, 2e-4);
    EXPECT_NEAR(value_after(page, "A2 (chord: A2/sin(theta3))"), 0.3062, 2e-4);
    EXPECT_NEAR(value_after(page, "Available, A1 to A5"), 1.8297, 3e-4);
    EXPECT_NEAR(value_after(page, "Required area ....."), 0.3243, 2e-4);
    EXPECT_NE(page.find("Reinforcement by area: adequate"), std::string::npos) << page;
    // The plane of the axis beside it: the second value of each line.
    const std::size_t at = page.find("Available, A1 to A5");
    ASSERT_NE(at, std::string::npos);
    const std::string line = page.substr(at, page.find('\n', at) - at);
    EXPECT_NE(line.find("1.3457"), std::string::npos) << line;
}

// The sample bem-largeopening-us: the 42 in shell inlet S1 (SA-516 70 plate
// neck, Do = 42 in, 0.75 in wall, cn = 0.125 in) in the 72 in ID shell
// (0.5 in, c = 0.125 in) at 50 psi, S = 20000 psi, no pad. By hand:
//   d = 42 - 2 x 0.625 = 40.75 in > D/3 = 24.083 in: large, and 2R > 60 in,
//   2Rn = 40.75 > 40 in, 2Rn > 3.4 sqrt(R t): the stress check of 1-7(b) applies
//   R = (73 - 2 x 0.375)/2 = 36.125 in; Rn = 40.75/2 = 20.375 in; Rn/R = 0.5640
//   Rm = 36.3125 in; Rnm = 20.6875 in; sqrt(Rm t) = sqrt(13.617188) = 3.6901 in;
//   sqrt(Rnm tn) = sqrt(12.929688) = 3.5958 in; 3.4 sqrt(R t) = 12.5140 in
//   As = t sqrt(Rm t) + (sqrt(Rnm tn) + t) tn = 1.383806 + 2.481744 = 3.8655 in2
//   Sm = P (R (tn + Rn + sqrt(Rm t)) + Rn (t + sqrt(Rnm tn))) / As
//      = 50 (36.125 x 24.690150 + 20.375 x 3.970790) / 3.865550 = 12583 psi
//   section: Ls = max(3.6901, 16 t = 6.0) = 6.0 in; Ln = max(3.5958, 16 tn = 10.0) = 10.0 in
//   shell 6.0 x 0.375 = 2.25 in2 at 0.1875 in, neck 0.625 x 10.375 = 6.484375
//   in2 at 5.1875 in: a = 34.059570 / 8.734375 = 3.8995 in; e = a - t/2 = 3.7120 in
//   I = 6 x 0.375^3/12 + 2.25 x 3.7120^2 + 0.625 x 10.375^3/12 + 6.484375 x 1.2880^2
//     = 0.0264 + 31.0023 + 58.1652 + 10.7575 = 99.951 in4
//   M = P (Rn^3/6 + R Rn e) = 50 (1409.74 + 2732.19) = 207097 lbf*in
//   Sb = M a / I = 8080 psi; Sm + Sb = 20663 <= 1.5 S = 30000 psi: OK
TEST(ReinforcementReport, LargeOpeningStressCheckSample) {
    use_private_settings_home();
    TempFolder dir;
    const std::string report = report_of(dir, "bem-largeopening-us");
    const std::string geometry =
        lines_between(report, " LARGE OPENING, STRESS CHECK (ASME VIII-1 APPENDIX 1-7(b))",
                      " e, from the shell mid-surface");
    ASSERT_FALSE(geometry.empty());
    EXPECT_NEAR(value_after(geometry, "Shell inside radius, R"), 36.125, 1e-4);
    EXPECT_NEAR(value_after(geometry, "Nozzle inside radius, Rn"), 20.375, 1e-4);
    EXPECT_NEAR(value_after(geometry, "Rn / R (at most 0.7)"), 0.564, 1e-3);
    EXPECT_NEAR(value_after(geometry, "3.4*sqrt(R*t) ...."), 12.514, 1e-3);
    EXPECT_NEAR(value_after(geometry, "shell, sqrt(Rm*t)"), 3.6901, 1e-4);
    EXPECT_NEAR(value_after(geometry, "nozzle, te+sqrt(Rnm*tn)"), 3.5958, 1e-4);
    EXPECT_NEAR(value_after(geometry, "shell, 16*t"), 6.0, 1e-4);
    EXPECT_NEAR(value_after(geometry, "nozzle, 16*tn+te"), 10.0, 1e-4);
    EXPECT_NEAR(value_after(geometry, "Area of the section, As"), 3.8655, 1e-4);
    EXPECT_NEAR(value_after(geometry, "Neutral axis from the inside surface, a"), 3.8995, 1e-4);
    const std::string stresses = lines_between(
        report, " LARGE OPENING, STRESSES (ASME VIII-1 APPENDIX 1-7(b)(1))", " Sm + Sb");
    ASSERT_FALSE(stresses.empty());
    EXPECT_NEAR(value_after(stresses, "Bending moment, M = P*(Rn^3/6 + R*Rn*e)"), 207097, 3);
    EXPECT_NEAR(value_after(stresses, "Moment of inertia of the section, I"), 99.951, 2e-3);
    EXPECT_NEAR(value_after(stresses, "*tn)))/As"), 12583, 1);
    EXPECT_NEAR(value_after(stresses, "Bending stress, Sb = M*a/I"), 8080, 1);
    EXPECT_NE(stresses.find("Sm + Sb ............ 20663 psi"), std::string::npos) << stresses;
    EXPECT_NE(stresses.find("30000 psi       OK"), std::string::npos) << stresses;
}

// The least attachment welds of the shell inlet S1 of bem-fixed-us, UW-16(c)
// and Fig. UW-16.1, on the nominal walls: shell t = 0.375 in, neck tn =
// 0.432 in: tmin = min(0.75, 0.375, 0.432) = 0.375 in, tc = min(0.25, 0.7 x
// 0.375 = 0.2625) = 0.25 in. The calculation sizes the fillet to it: leg
// 0.25 / 0.7 = 0.3571 in, throat 0.25 in: OK; no pad (dashes).
// With the neck fillet given as 0.25 in (item 2121, the size the corroded
// walls gave before) its throat is 0.7 x 0.25 = 0.175 in < 0.25 in: FAILS,
// the page says so and Warning 492 carries the throat and its least size.
TEST(ReinforcementReport, AttachmentWeldSizesOfTheShellInlet) {
    use_private_settings_home();
    TempFolder dir;
    const std::string report = report_of(dir, "bem-fixed-us");
    const std::string page =
        lines_between(report, " MINIMUM ATTACHMENT WELDS (ASME VIII-1 UW-16(c), FIG. UW-16.1)",
                      " The welds meet");
    ASSERT_FALSE(page.empty());
    EXPECT_NEAR(value_after(page, "leg w41 ........"), 0.3571, 1e-4);
    EXPECT_NEAR(value_after(page, "tmin = min(3/4 in, t or te, tn)"), 0.375, 1e-4);
    EXPECT_NEAR(value_after(page, "tc = min(1/4 in, 0.7*tmin)"), 0.25, 1e-4);
    EXPECT_NE(page.find("Throat, 0.7*w41 ................................. 0.25 in          OK"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("Least throat, 0.5*tmin .......................... -"), std::string::npos)
        << page;

    TempFolder given;
    const std::string short_report =
        report_of(given, "bem-fixed-us", "'','','ShellExtPress','1',9,0.0\n",
                  "'','','ShellExtPress','1',9,0.0\n'','','','1',2121,0.25\n");
    const std::string short_page =
        lines_between(short_report, " MINIMUM ATTACHMENT WELDS", " A weld is below its least size");
    ASSERT_FALSE(short_page.empty());
    EXPECT_NE(
        short_page.find("Throat, 0.7*w41 ................................. 0.175 in         FAILS"),
        std::string::npos)
        << short_page;
    EXPECT_NE(short_page.find("UW-16(c) is not met."), std::string::npos) << short_page;
    const std::string results = read_file(given.file("bem-fixed-us.results"));
    EXPECT_NE(results.find("Message,Warning; 492;91;0.175000; 0;0.250000;"), std::string::npos);
}

}  // namespace
}  // namespace hxtest
