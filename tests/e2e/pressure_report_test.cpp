// The first report sections of the sample jobs: the MAWP, MDMT, test and
// forming-strain summaries and the pressure-part pages, with every page
// printed from an authored form.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/report_text.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

// Run a sample job with texts of its job file replaced (each must be there)
// under the name `name`; true when the run ended with exit status 0.
bool run_variant(const TempFolder& dir, const std::string& sample, const std::string& name,
                 const std::vector<std::pair<std::string, std::string>>& edits) {
    std::string text = read_file(std::string(HX_SOURCE_DIR) + "/examples/" + sample + ".KMT");
    for (const auto& [from, to] : edits) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at == std::string::npos) return false;
        text.replace(at, from.size(), to);
    }
    const std::string job = dir.file(name + ".KMT");
    {
        std::ofstream out(job, std::ios::binary);
        out << text;
    }
    return run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                       dir.file("stdout.txt")) == 0;
}

// The value right after a caption on a page (-1 when the caption is not
// there).
double value_after(const std::string& page, const std::string& caption) {
    const std::size_t c = page.find(caption);
    if (c == std::string::npos) return -1.0;
    const std::size_t v = page.find_first_of("0123456789", c + caption.size());
    return v == std::string::npos ? -1.0 : std::stod(page.substr(v));
}

// The first page of the section "DetMainComp": from its first page break
// to the next component break, trailing blanks and empty lines removed.
std::string first_main_component_page(const std::string& report) {
    const std::vector<std::string> lines = lines_of(report);
    std::string page;
    bool section = false, in_page = false;
    for (const std::string& l : lines) {
        if (l == "[Section Start] DetMainComp") section = true;
        if (!section) continue;
        if (l.find("Page Break") != std::string::npos) {
            in_page = true;
            continue;
        }
        if (in_page && l.find("Component Break") != std::string::npos) break;
        if (in_page) page += l + "\n";
    }
    while (page.size() >= 2 && page.ends_with("\n\n")) page.pop_back();
    return page;
}

// The internal-pressure page of the BEM shell, against the golden page
// tests/fixtures/reports/bem_shell_internal_pressure.txt, read and checked by
// hand against the hand calculation of the shell:
//   SA-516 70 at 300 F: S = 20000 psi (Section II-D Table 1A); ID 24 in,
//   P = 150 psi, cai = 0.125 in, spot radiography (item 15 = 2): Type 1
//   joint E = 0.85 (Table UW-12, column (b));
//   corroded R = 12 + 0.125 = 12.125 in;
//   UG-27(c)(1): t = P R / (S E - 0.6 P) = 150 x 12.125 / (17000 - 90)
//                = 1818.75 / 16910 = 0.10755 in; + cai = 0.2326 in;
//   UG-27(c)(2): t = P R / (2 S E + 0.4 P) = 1818.75 / (34000 + 60)
//                = 0.05340 in; + cai = 0.1784 in;
//   thickness at E = 1 without allowances: 1818.75 / (20000 - 90)
//                = 0.0913 in;
//   UG-16(b) minimum 1/16 in + cai = 0.1875 in; TEMA RCB-3.13 minimum for
//   a 24 in carbon-steel shell 3/8 in, chosen as the nominal 0.375 in;
//   OD = 24 + 2 x 0.375 = 24.75 in.
TEST(PressureReport, BemShellPageMatchesTheHandCheckedGolden) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "bem-fixed-us");
    const std::string page = first_main_component_page(read_file(dir.file("bem-fixed-us.KMX")));
    const std::string golden =
        read_file(std::string(HX_TEST_DATA_DIR) + "/reports/bem_shell_internal_pressure.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(page, golden);
}

// The MAWP summary of the BEM job names the governing part of each side,
// consistent with the results file. By hand, UG-27(c)(1) solved for P with
// t = 0.375 - 0.125 = 0.25 in, R = 12.125 in: P = S E t / (R + 0.6 t) =
// 20000 x 0.85 x 0.25 / (12.125 + 0.15) = 4250 / 12.275 = 346.23 psi for
// the shell (shell side, "*"); new and cold with t = 0.375 in, R = 12 in:
// 17000 x 0.375 / (12 + 0.225) = 521.47 psi. The head cylinders, same
// geometry and stress, give the same value on the tube side ("+").
// The 2:1 ellipsoidal bonnet heads, UG-32(d) P = 2 S E t / (D + 0.2 t) with
// t = 0.375 in nominal, c = 0.125 in, E = 0.85: hot and corroded on D =
// 24.25 in, 8500 / (24.25 + 0.05) = 349.79 psi; new and cold on the new D =
// 24 in, 12750 / (24 + 0.075) = 529.60 psi.
TEST(PressureReport, BemMawpSummaryNamesTheGoverningParts) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "bem-fixed-us");
    const std::string results = read_file(dir.file("bem-fixed-us.results"));
    const std::vector<std::string> r = lines_of(results);
    const auto block = [&](const std::string& name) {
        std::vector<std::string> values;
        for (std::size_t i = 0; i < r.size(); ++i) {
            if (!r[i].starts_with(name + ",0,")) continue;
            const int n = std::stoi(r[i].substr(name.size() + 3));
            for (int k = 1; k <= n && i + k < r.size(); ++k) values.push_back(r[i + k]);
        }
        return values;
    };
    // The shell side is governed by the front tubesheet (entry 11; the rear, entry 12, is
    // equal): the fixed-tubesheet driver scales the design pressure by the thickness margin
    // of the kept thickness w over the UHX-13 corroded requirement r, P = 150 (1 + (w - r)/w).
    // The kept thickness is the ASME one, w = 1.5 in (above TEMA's 0.9375 in), of the last
    // design at A = 26.25 in (UhxSampleJob.FixedExchangerGetsItsUhx13Results): the corroded
    // condition governs it (the shell at h = 1.1875 in, 68 798.0 psi, exceeds SPS,s =
    // 2 Sy,s = 2 x 33 670 = 67 340 psi at the shell design temperature 300 F; h = 1.25 in
    // holds), so the plate is the corroded one with both allowances back:
    // ArTubShCodeThk = 1.25 + 0.125 + 0.125 = 1.5 in.
    // r is the front's corroded requirement, written as its "TubSh_h_Control": case 1
    // on the grooved plate (h'g = 0.0625 in) governs it. By hand at the design
    // temperatures (tubesheet SA-105 at 300 F: E = 28.1e6, S = 20 000, 1.5 S = 30 000 psi;
    // shell and tubes at 300 F: Es = Et = 28.3e6), Ps = 0, Pt = 150 psi, no gamma, for the
    // corroded plate of the 1.4375 in design of call 2, h = 1.1875 in, L = 189.125 in,
    // Ds = 24.25, ts = 0.25:
    //   E*/E = 0.338801, nu* = 0.315701, E* = 9.520303e6, Xa = (7.217413e11 /
    //   3.015092e9)^0.25 = 3.933419, Ks,t = 2.879343e6/(192 x 20931.06) = 0.716475,
    //   lambda_s = 1.164316e7, F = 1.060403, Phi = 1.395174, Q1 = -0.0396480, QZ1 =
    //   2.721967, QZ2 = 6.139179, U = 12.27836, P_omega = 67.62521, P't = (0.866356 +
    //   0.0801864 + 1/0.716475) 150 = 351.3397: Pe = 0.231824 (-283.7145) = -65.77179 psi;
    //   Q2 = -496.2934, Q3 = 0.0696603, Fm at i = 37 (x = 2.910730) = 0.0867376;
    //   r = h_b = 2 ao sqrt(1.5 Fm |Pe|/(mu* 1.5 S)) + h'g = 23.5 sqrt(1.5 (0.0867376)
    //   (65.77179)/(0.322882 (30 000))) + 0.0625 = 0.760981 in (case 5 needs 0.723885 in;
    //   shear, Dsh <= Do, tau_a = min(0.8 S, 0.533 Sy) = 16 000: at most 23.5 (65.77)/(4
    //   (0.2)(16 000)) + 0.0625 = 0.183 in).
    // This is the third "TubSh_h_Control" (call 2, front). The MAWP takes the fourth
    // call's front requirement r4 of the 1.5 in plate, the same case 1 at h = 1.25 in, L =
    // 189.0 in (worked in full in tests/e2e/fixed_tubesheet_report_test.cpp, steps 3 to 7):
    //   Xa = 3.791169, Ks,t = 2.881248e6/(192 x 20944.91) = 0.716475, Pt' = 351.3397,
    //   Prim = (11.50361/138.0625)(5.069357)(150) = 63.35817, Pe = 0.237385 (-287.9816)
    //   = -68.36236 psi; Q2 = -503.8239, Q3 = 0.0672819, Fm at i = 36 (x = 2.729642) =
    //   0.0881645; r4 = 23.5 sqrt(1.5 (0.0881645)(68.36236)/(0.322882 (30 000))) + 0.0625
    //   = 0.780437 in:
    // P = 150 (1 + (1.5 - 0.780437)/1.5) = 150 x 1.479709 = 221.956 psi.
    // Next comes the opening of the shell inlet S1: its reinforcement
    // balances at 246.68 psi hot and corroded (the hand balance of the inlet's areas in
    // tests/parts/nozzles/sample_job_nozzles_test.cpp: tr(P) = 12.125 P / (20000 - 0.6 P),
    // trn(P) = 3.3125 P / (17100 + 0.4 P); A1 + A2 + A41 - A is +0.00514 in2 at 246 psi and
    // -0.00247 in2 at 247 psi), below the shell's own MAWP of 346.23 psi
    // (S E t / (R + 0.6 t) = 20000 x 0.85 x 0.25 / 12.275; new and cold 17000 x 0.375 / 12.225
    // = 521.47 psi), which the table still prints, without the mark.
    const std::vector<std::string> names = block("ArMAWPCompName");
    const std::vector<std::string> design = block("ArMAWPDesign");
    ASSERT_EQ(names.size(), design.size());
    ASSERT_FALSE(names.empty());
    // The shell side's governing entry is the one marked '*' (the tube side's
    // is marked '+': the body flanges' rated pressures lead the list).
    std::size_t g = 0;
    while (g + 1 < design.size() && design[g].back() != '*') ++g;
    EXPECT_EQ(names[g].substr(0, 16), "\"Front Tubesheet");
    const std::vector<std::string> code = block("ArTubShCodeThk");
    ASSERT_FALSE(code.empty());
    EXPECT_NEAR(std::stod(code.front()), 1.5, 1e-6);
    // The front's corroded requirements: the third and the seventh "TubSh_h_Control"
    // (four calls, each front then rear).
    std::vector<double> control;
    for (const std::string& l : r)
        if (l.starts_with("TubSh_h_Control,")) control.push_back(std::stod(l.substr(16)));
    ASSERT_EQ(control.size(), 8u);
    EXPECT_NEAR(control[2], 0.760981, 0.001 * 0.760981);
    EXPECT_NEAR(control[6], 0.780437, 0.001 * 0.780437);
    EXPECT_NEAR(std::stod(design[g]), 221.956, 0.05);
    EXPECT_EQ(design[g].back(), '*');
    const std::vector<std::string> shell = block("MAWPSumShl");
    ASSERT_EQ(shell.size(), 3u);
    EXPECT_EQ(shell[1].substr(0, 8), design[g].substr(0, 8));
    // The table prints the governing part with its mark and the shell without one.
    const std::string report = read_file(dir.file("bem-fixed-us.KMX"));
    bool pad_row = false;
    bool shell_row = false;
    int head_rows = 0;
    for (const std::string& l : lines_of(report)) {
        if (l.starts_with(" Reinf. Pad, Nozzle S1 ") && l.find("246.6 ") != std::string::npos)
            pad_row = true;
        if (l.starts_with(" Shell ") && l.find("346.2 ") != std::string::npos &&
            l.find("521.5") != std::string::npos && l.find('*') == std::string::npos)
            shell_row = true;
        if ((l.starts_with(" Front Head Cover ") || l.starts_with(" Rear Head Cover ")) &&
            l.find(" 349.8 ") != std::string::npos && l.ends_with(" 529.6"))
            ++head_rows;
    }
    EXPECT_TRUE(pad_row) << report.substr(0, 4000);
    EXPECT_TRUE(shell_row) << report.substr(0, 2000);
    EXPECT_EQ(head_rows, 2) << report.substr(0, 2000);
}

// The BEM job with 15 psi tube-side external pressure: the 2:1 ellipsoidal
// bonnet heads get their UG-33(d) page. Hand calculation: Do = 24.75 in,
// nominal 0.375 in less 0.125 in corrosion: t = 0.25 in; K1 = 0.9 (Table
// UG-33.1, D/2h = 2), Ro = K1 Do = 22.275 in, Ro/t = 89.1, A = 0.125/89.1 =
// 0.0014029; Pa = B/(Ro/t) with the B the page prints (chart CS-2); the
// UG-33(a)(1) limit MAWP/1.67 with the head's internal MAWP 2 S t/(D + 0.2 t)
// = 2 x 20000 x 0.25 / (24.25 + 0.05) = 411.52 psi: 246.42 psi. No mark: P
// is below both.
TEST(PressureReport, EllipsoidalHeadExternalPressurePage) {
    use_private_settings_home();
    TempFolder dir;
    ASSERT_TRUE(run_variant(dir, "bem-fixed-us", "vac",
                            {{"'TubeExtPress','1',10,0.0", "'TubeExtPress','1',10,15.0"}}));
    EXPECT_NE(read_file(dir.file("vac.results")).find("MissingForms,0,0\n"), std::string::npos);
    const std::string page = page_from(lines_of(read_file(dir.file("vac.KMX"))),
                                       "EXTERNAL PRESSURE - ELLIPSOIDAL HEAD", 16);
    ASSERT_FALSE(page.empty());
    const auto value_after = [&](const std::string& caption) {
        return hxtest::value_after(page, caption);
    };
    EXPECT_DOUBLE_EQ(value_after("Outside radius, Ro ......"), 22.275) << page;
    EXPECT_DOUBLE_EQ(value_after("Thickness less allow., t"), 0.25) << page;
    EXPECT_DOUBLE_EQ(value_after("Ro/t ..."), 89.1) << page;
    EXPECT_NEAR(value_after("Factor A = 0.125/(Ro/t) ."), 0.125 / 89.1, 1e-6) << page;
    EXPECT_NEAR(value_after("Internal-pressure MAWP ...."), 411.52, 0.01) << page;
    EXPECT_NEAR(value_after("Pa1 = MAWP/1.67 UG-33(a)"), 411.52 / 1.67, 0.01) << page;
    const double b = value_after("factor B =");
    EXPECT_NE(page.find("Pa = B / Rot"), std::string::npos) << page;
    EXPECT_NEAR(value_after("Pa = B / Rot"), b / 89.1, 0.05) << page;
    EXPECT_NE(page.find("CS-2"), std::string::npos) << page;
}

// The Division 2 kettle job: the front head cover, a 2:1 ellipsoidal head
// of 24 in ID with 0.125 in corrosion, gets the knuckle page of VIII-2
// 4.3.6 after its 4.3.7 page. By hand, on the corroded D = 24.25 in (the
// head taken as torispherical with k = D/2h = 2 on the uncorroded 24 in):
//   L = (0.44 k + 0.02) x 24 + 0.125 = 21.725 in, r = (0.5/k - 0.08) x 24 +
//   0.125 = 4.205 in; L/D = 21.725/24.25 = 0.8959, r/D = 0.1734;
//   L/t = 21.725/0.1875 = 115.867 at the t = 0.1875 in the check settled on;
//   beta = acos((D/2 - r)/(L - r)) = acos(7.92/17.52) = 1.1017 rad,
//   phi = sqrt(L t)/r = sqrt(4.0734)/4.205 = 0.4800 rad < beta:
//   Re = (D/2 - r)/cos(beta - phi) + r = 7.92/0.81291 + 4.205 = 13.948 in.
TEST(PressureReport, DivisionTwoHeadKnucklePage) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "bku-div2-us");
    const std::string page = page_from(lines_of(read_file(dir.file("bku-div2-us.KMX"))),
                                       "KNUCKLE OF THE HEAD (ASME VIII-2 4.3.6)", 6);
    ASSERT_FALSE(page.empty());
    const auto value_after = [&](const std::string& caption) {
        return hxtest::value_after(page, caption);
    };
    EXPECT_NEAR(value_after("L/D ..."), 0.8959, 1e-4) << page;
    EXPECT_NEAR(value_after("r/D ..."), 0.1734, 1e-4) << page;
    EXPECT_NEAR(value_after("L/t ..."), 115.867, 1e-3) << page;
    EXPECT_NEAR(value_after("Angle beta, rad ..."), 1.1017, 1e-4) << page;
    EXPECT_NEAR(value_after("Angle phi, rad ..."), 0.48, 1e-3) << page;
    EXPECT_NEAR(value_after("Re ..."), 13.948, 2e-3) << page;
}

// The Division 2 kettle job with 15 psi external pressure on both sides:
// the front head cover (2:1 ellipsoidal, SA-516 70, Do = 24.75 in, nominal
// 0.375 in less 0.125 in corrosion: t = 0.25 in) gets the VIII-2 4.4.7
// pages. By hand, with Ro = 0.9 Do = 22.275 in plus the corrosion
// (22.2875 in), at the tube-side design temperature 250 F:
//   Ey (Table TM-1, C <= 0.30 %) = 28.8 - 0.5 (28.8 - 28.3) = 28.55e6 psi;
//   Sy (Table Y-1 as carried) = 34.17 ksi = 34 170 psi;
//   Fhe = 0.075 Ey t / Ro (4.4.7.1) = 0.075 (28.55e6)(0.25)/22.2875
//       = 24 018.5 psi; Fhe/Sy = 0.7029, between 0.55 and 1.6:
//   Fic = 0.18 Fhe + 0.45 Sy (4.4.56) = 4323.33 + 15 376.5 = 19 699.8 psi;
//   Fic/Sy = 0.5765, so 0.55 Sy < Fic < Sy:
//   FS = 2.407 - 0.741 Fic/Sy (4.4.2) = 2.407 - 0.4272 = 1.97980;
//   Fha = Fic/FS = 9950.44 psi; Pa = 2 Fha t/Ro (4.4.58)
//       = 2 (9950.44)(0.25)/22.2875 = 223.23 psi.
TEST(PressureReport, DivisionTwoHeadExternalPressurePages) {
    use_private_settings_home();
    TempFolder dir;
    ASSERT_TRUE(run_variant(dir, "bku-div2-us", "d2vac",
                            {{"'ShellExtPress','1',9,0.0", "'ShellExtPress','1',9,15.0"},
                             {"'TubeExtPress','1',10,0.0", "'TubeExtPress','1',10,15.0"}}));
    EXPECT_NE(read_file(dir.file("d2vac.results")).find("MissingForms,0,0\n"), std::string::npos);
    const std::string page = page_from(lines_of(read_file(dir.file("d2vac.KMX"))),
                                       "EXTERNAL PRESSURE - FORMED HEAD (ASME VIII-2 4.4.7)", 40);
    ASSERT_FALSE(page.empty());
    const auto value_after = [&](const std::string& caption) {
        return hxtest::value_after(page, caption);
    };
    const double ro = value_after("Outside radius, Ro ....");
    const double t = value_after("Thickness less allow.");
    const double sy = value_after("Yield strength, Sy ....");
    const double ey = value_after("Modulus of elast., Ey");
    EXPECT_NEAR(ro, 22.2875, 1e-4) << page;
    EXPECT_NEAR(t, 0.25, 1e-4) << page;
    EXPECT_NEAR(sy, 34170.0, 0.5) << page;
    EXPECT_NEAR(ey, 28.55e6, 1.0) << page;
    const double fhe = 0.075 * ey * t / ro;
    EXPECT_NEAR(value_after("Fhe = 0.075*Ey*t/Ro ..."), fhe, 0.5) << page;
    const double fic = 0.18 * fhe + 0.45 * sy;
    EXPECT_NE(page.find("(4.4.56)"), std::string::npos) << page;
    EXPECT_NEAR(value_after("Fic = 0.18*Fhe+0.45*Sy"), fic, 0.5) << page;
    const double fs = 2.407 - 0.741 * fic / sy;
    EXPECT_NEAR(value_after("FS = 2.407-0.741*(Fic/Sy) 0.55*Sy < Fic < Sy  ="), fs, 1e-3) << page;
    EXPECT_NEAR(value_after("Fha = Fic/FS ="), fic / fs, 0.5) << page;
    EXPECT_NEAR(value_after("Pa = 2*Fha*(t/Ro) ="), 2 * (fic / fs) * t / ro, 0.05) << page;
    EXPECT_NEAR(value_after("Fhe = 0.075*Ey*t/Ro ..."), 24018.5, 0.5) << page;
    EXPECT_NEAR(value_after("Fic = 0.18*Fhe+0.45*Sy"), 19699.8, 0.5) << page;
    EXPECT_NEAR(value_after("Pa = 2*Fha*(t/Ro) ="), 223.23, 0.1) << page;
}

// The pass-partition plate of the BEM states its verdict. By hand: the
// 0.5 in SA-516 70 plate (S = 20 000 psi, c = 0) in the 24 in bonnet of two
// passes takes edge condition 1 (no condition given, bonnet front end):
// a = 24.0, b = 24.375 in, a/b = 0.98462, B = 0.173 + 0.134 (0.98462 -
// 0.75)/0.25 = 0.29875; no pressure difference given: q is what the TEMA
// minimum plate (0.5 in) carries, 1.5 S t^2/(B b^2) = 7500/(0.29875 x
// 594.14) = 42.25 psi, so condition 1 needs t = b sqrt(q B/(1.5 S)) = 0.5
// in: ok (conditions 2 and 3, which this plate is not held by, would need
// 0.5849 and 0.5880 in). With q = 50 psi given and the plate given as 0.5
// in: 24.375 sqrt(50 x 0.29875/30 000) = 24.375 x 0.022314 = 0.5439 in
// needed, more than 0.5 in: Warning 356 (0.5, 0.5439) and the verdict says
// so.
TEST(PressureReport, PassPartitionPlatePageStatesItsVerdict) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "bem-fixed-us");
    const std::string ok = page_from(lines_of(read_file(dir.file("bem-fixed-us.KMX"))),
                                     " PASS-PARTITION PLATE (TEMA RCB-9.132)", 12);
    EXPECT_NEAR(value_after(ok, "Pressure difference, q"), 42.3, 1e-6) << ok;
    EXPECT_NE(ok.find(" 1      24.0       24.375     0.985   0.299   42.3       0.5      *"),
              std::string::npos)
        << ok;
    EXPECT_NE(ok.find(" Verdict, edge condition * ... ok, t meets the required and minimum"),
              std::string::npos)
        << ok;
    ASSERT_TRUE(run_variant(dir, "bem-fixed-us", "pp",
                            {{"'','','PassPlateMat','1',1244,1",
                              "'','','PassPlateMat','1',1244,1\n'','','PassPlateThk','1',1257,0.5"
                              "\n'','','PassPlateDP','1',1671,50.0"}}));
    const std::string thin = page_from(lines_of(read_file(dir.file("pp.KMX"))),
                                       " PASS-PARTITION PLATE (TEMA RCB-9.132)", 12);
    EXPECT_NEAR(value_after(thin, "Pressure difference, q"), 50, 1e-6) << thin;
    EXPECT_NE(thin.find(" 1      24.0       24.375     0.985   0.299   42.3       0.5439   *"),
              std::string::npos)
        << thin;
    EXPECT_NE(
        thin.find(" Verdict, edge condition * ... t BELOW THE REQUIRED THICKNESS (Warning 356)"),
        std::string::npos)
        << thin;
    EXPECT_NE(read_file(dir.file("pp.results")).find("Message,Warning; 356;44;0.500000; 0;0.5439"),
              std::string::npos);
}

// The external-pressure pages of cylinders print the design length the
// check works at and, apart from it, the longest span the wall holds: the
// largest-length search grows L from 10 in by 10 in while the wall passes
// and stops at the first passing L at or beyond max(3 L, 51 Do). By hand:
//   - bem-fixed-us tubes: L = the tube length 192 in (item 1139), Do =
//     0.75 in, t = 0.065 - 0.0065 under-tolerance = 0.0585 in, Do/t =
//     12.8205; L/Do = 256 is read at the chart's end, 50; the bound is
//     max(576, 38.25) = 576 in, every length reads the chart at 50 and the
//     wall holds 150 psi there (Pa 1399 psi on the page): the search stops
//     at 580 in, which is no stiffener spacing of the 192 in bundle;
//   - bem-nozzles-us shell: Do = 24.75 in, t = 0.375 - 0.125 = 0.25 in,
//     Do/t = 99; L = 192 in; the bound is max(576, 1262.25) = 1262.25 in;
//     at L/Do = 50 the long-cylinder A = 1.1/(Do/t)^2 = 1.1/9801 =
//     0.000112, in the elastic range B = A E/2 = 0.000112 x 29e6/2 = 1627,
//     Pa = 4 B/(3 Do/t) = 21.9 psi above P = 15 psi: the search stops at
//     1270 in.
TEST(PressureReport, ExternalPressurePagesPrintTheDesignLengthAndTheLongestSpan) {
    use_private_settings_home();
    struct Case {
        const char* job;
        const char* diameter_line;
        double design_length, longest_span, l_over_do;
    };
    for (const Case& c :
         {Case{"bem-fixed-us",
               " Outside diameter, Do ....... 0.75 in       Design length, L ......", 192, 580, 50},
          Case{"bem-nozzles-us",
               " Outside diameter, Do ....... 24.75 in      Design length, L ......", 192, 1270,
               192 / 24.75}}) {
        TempFolder dir;
        run_sample(dir, c.job);
        const std::string report = read_file(dir.file(std::string(c.job) + ".KMX"));
        const std::size_t at = report.find(c.diameter_line);
        ASSERT_NE(at, std::string::npos) << c.job;
        const std::string page = report.substr(at, 400);
        EXPECT_NEAR(value_after(page, "Design length, L ......"), c.design_length, 1e-6) << page;
        EXPECT_NEAR(value_after(page, "Longest span t holds ......."), c.longest_span, 1e-6)
            << page;
        EXPECT_NEAR(value_after(page, "L/Do ......................."), c.l_over_do, 5e-5) << page;
    }
}

// The MDMT table of the BEM job: the governing part is the front pass
// partition plate, 0.5 in, fillet-welded into the 0.375 in bonnet cylinder:
// its governing thickness is the thinner part, 0.375 in (UCS-66(a)(1)(b)),
// and curve B gives -20 F there (Table UCS-66), not above -20 F, so no "+"
// mark; it takes no reduction by Fig. UCS-66.1 (no stress ratio for a plate
// that carries no pressure), so its own MDMT is the curve's, -20 F, the
// warmest of the vessel ("*"). The row prints that value, not a dash.
TEST(PressureReport, MdmtGoverningRowShowsItsMdmt) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "bem-fixed-us");
    std::string row;
    for (const std::string& l : lines_of(read_file(dir.file("bem-fixed-us.KMX"))))
        if (l.starts_with(" Front Pass Partition ") && l.find(" B ") != std::string::npos) {
            row = l;
            break;
        }
    ASSERT_FALSE(row.empty());
    std::istringstream in(row.substr(25));
    std::string curve, w1, ratio, reduction, mdmt, mark;
    in >> curve >> w1 >> ratio >> reduction >> mdmt >> mark;
    EXPECT_EQ(curve, "B") << row;
    EXPECT_EQ(w1, "-20") << row;
    EXPECT_EQ(ratio, "-") << row;
    EXPECT_EQ(reduction, "-") << row;
    EXPECT_EQ(mdmt, "-20") << row;
    EXPECT_EQ(mark, "*") << row;
}

// The AES floating-head cover, a bolted dish of Appendix 1-6, prints its own
// design values. By hand: tube-side P = 16 bar = 1.6 N/mm2 at 150 C, S =
// 137.895 N/mm2 (SA-516 70), e = 1; the flange's corroded bore B = 570 mm
// gives the dish radius 0.8 B = 456 mm, with co = 3 mm L = 459 mm; t = 5 P L
// / (6 S e) + ci + co = 5 (1.6)(459)/(6 (137.895)) + 3 + 3 = 4.4384 + 6 =
// 10.44 mm; nominal 12 mm, net 12 - 3 - 3 = 6 mm.
TEST(PressureReport, FloatingHeadCoverPagePrintsItsDesignValues) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "aes-floating-si");
    const std::string page =
        page_from(lines_of(read_file(dir.file("aes-floating-si.KMX"))),
                  "INTERNAL PRESSURE - BOLTED DISHED COVER (ASME VIII-1 APP. 1-6)", 14);
    ASSERT_FALSE(page.empty());
    EXPECT_NEAR(value_after(page, "Calculation pressure, P ..."), 1.6, 1e-6) << page;
    EXPECT_NEAR(value_after(page, "Design temperature, T"), 150, 1e-6) << page;
    EXPECT_NEAR(value_after(page, "Crown radius, L ..........."), 459, 1e-6) << page;
    EXPECT_NEAR(value_after(page, "+ allowances ..."), 5 * 1.6 * 459 / (6 * 137.895) + 3 + 3, 0.005)
        << page;
    EXPECT_NEAR(value_after(page, "Net thickness, t ....."), 6, 1e-6) << page;
}

// The MDMT ratio page of an SI job prints its pressures in bar, as its
// caption says: the comparison pressure o and the new-and-cold MAWP g of the
// AES front head cover are the design and new-and-cold MAWPs of the MAWP
// summary (held in N/mm2, times 10 in bar), and the pressure ratio is o/g.
TEST(PressureReport, MdmtRatioPagePrintsPressuresInThePressureUnit) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "aes-floating-si");
    const std::vector<std::string> lines = lines_of(read_file(dir.file("aes-floating-si.KMX")));
    std::vector<double> summary, ratio_row;
    bool ratios = false;
    for (const std::string& l : lines) {
        if (l.find("MDMT REDUCTION RATIOS") != std::string::npos) ratios = true;
        if (!l.starts_with(" Front Head Cover ")) continue;
        std::istringstream in(l.substr(25));
        std::vector<double>& into = ratios ? ratio_row : summary;
        if (!into.empty()) continue;
        for (std::string word; in >> word;)
            if (word != "T" && word != "S" && word.find_first_of("0123456789") == 0)
                into.push_back(std::stod(word));
    }
    // Summary: T, S, MAWP, T, S, MAWP; ratio row: ratio, tr, E*, tn, c, o/g, o, g.
    ASSERT_EQ(summary.size(), 6u) << lines.size();
    ASSERT_EQ(ratio_row.size(), 8u);
    EXPECT_NEAR(ratio_row[6], summary[2], 0.06);
    EXPECT_NEAR(ratio_row[7], summary[5], 0.06);
    EXPECT_NEAR(ratio_row[5], summary[2] / summary[5], 0.006);
}

// The MAWP summary table marks the same governing parts as the results file:
// every row of the table that carries "*" or "+" is a row the export lists
// with the same side letter and the same marks, and every exported mark is
// printed. Each part is listed at most once per side.
class MawpTableMarks : public ::testing::TestWithParam<const char*> {};

TEST_P(MawpTableMarks, TableMarksAgreeWithTheResultsFile) {
    use_private_settings_home();
    TempFolder dir;
    const std::string name = GetParam();
    run_sample(dir, name);
    const std::vector<std::string> r = lines_of(read_file(dir.file(name + ".results")));
    const auto block = [&](const std::string& key) {
        std::vector<std::string> values;
        for (std::size_t i = 0; i < r.size(); ++i) {
            if (!r[i].starts_with(key + ",0,")) continue;
            const int n = std::stoi(r[i].substr(key.size() + 3));
            for (int k = 1; k <= n && i + k < r.size(); ++k) values.push_back(r[i + k]);
        }
        return values;
    };
    const auto unquote = [](std::string t) {
        std::erase(t, '"');
        std::erase(t, ',');
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return t;
    };
    // (name, side, design mark, ambient mark) of the exported rows.
    std::vector<std::string> exported;
    const std::vector<std::string> names = block("ArMAWPCompName");
    const std::vector<std::string> sides = block("ArMAWPSide");
    const std::vector<std::string> design = block("ArMAWPDesign");
    const std::vector<std::string> ambient = block("ArMAWPAmbient");
    ASSERT_FALSE(names.empty());
    ASSERT_EQ(names.size(), sides.size());
    ASSERT_EQ(names.size(), design.size());
    ASSERT_EQ(names.size(), ambient.size());
    const auto mark_of = [](const std::string& v) {
        return (!v.empty() && (v.back() == '*' || v.back() == '+')) ? v.back() : ' ';
    };
    for (std::size_t i = 0; i < names.size(); ++i)
        exported.push_back(unquote(names[i]) + "|" + unquote(sides[i]) + "|" + mark_of(design[i]) +
                           mark_of(ambient[i]));

    // The table rows: name in columns 2-25, side letter in column 27, the
    // design mark right after the design MAWP (column 53), the ambient mark
    // at the end of the line.
    std::vector<std::string> printed, listed;
    bool in_table = false;
    for (const std::string& l : lines_of(read_file(dir.file(name + ".KMX")))) {
        if (l.find("(MAWP) SUMMARY") != std::string::npos) in_table = true;
        if (!in_table) continue;
        if (l.find("Component Break") != std::string::npos) break;
        if (l.size() < 60 || l.starts_with(" Part") || l.find("governs") != std::string::npos ||
            l.find("SUMMARY") != std::string::npos || l.find("-----") != std::string::npos ||
            l[1] == ' ')
            continue;
        const std::string part = unquote(l.substr(1, 24));
        const std::string side = unquote(l.substr(26, 1));
        const std::size_t d = l.find_first_of("*+");
        const char dm = (d != std::string::npos && d < 56) ? l[d] : ' ';
        const char am = (l.back() == '*' || l.back() == '+') ? l.back() : ' ';
        listed.push_back(part + "|" + side);
        if (dm != ' ' || am != ' ') printed.push_back(part + "|" + side + "|" + dm + am);
    }
    ASSERT_FALSE(listed.empty());
    std::vector<std::string> sorted = listed;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end())
        << "a part listed twice on one side";
    std::sort(printed.begin(), printed.end());
    std::sort(exported.begin(), exported.end());
    EXPECT_EQ(printed, exported);
    // Each side has its governing part.
    bool shell = false, tube = false;
    for (const std::string& e : exported) {
        shell = shell || e.ends_with("*") || e[e.size() - 2] == '*';
        tube = tube || e.ends_with("+") || e[e.size() - 2] == '+';
    }
    EXPECT_TRUE(shell);
    EXPECT_TRUE(tube);
}

INSTANTIATE_TEST_SUITE_P(Examples, MawpTableMarks,
                         ::testing::Values("bem-fixed-us", "aes-floating-si", "beu-utube-si"));

// Golden pages of the junction, weld, wind and lug writers, each read and
// checked line by line against the hand calculation beside it.
std::string golden_page(const std::string& file) {
    return read_file(std::string(HX_TEST_DATA_DIR) + "/reports/" + file);
}

// The kettle reducer's large end (junction 183), Appendix 1-5, against
// tests/fixtures/reports/kettle_junction_appendix_1_5.txt. SA-516 70 at
// 350 F: Ss = Sc = 20000 psi, spot radiography E1 = E2 = 0.85, P = 150 psi,
// alpha = 30 deg, kettle cylinder 36 in ID, ca = 0.125 in: RL = 18.125 in.
//   P/(Ss E1) = 150 / 17000 = 0.0088235;
//   Table 1-5.1: Delta = 28.5 + (30 - 28.5)(0.0088235 - 0.008)/0.001
//                = 29.74 deg (< alpha: reinforcement is checked);
//   QL = P RL / 2 + f = 150 x 18.125 / 2 + 0 = 1359.4 lbf/in;
//   k = 1 (no ring); ArL = k QL RL tan(alpha) (1 - Delta/alpha) / (Ss E1)
//     = 1359.375 x 18.125 x 0.57735 x (1 - 29.7353/30) / 17000
//     = 14225.1 x 0.0088235 / 17000 = 0.0074 in2;
//   t = P RL / (S E - 0.6 P) = 2718.75 / 16910 = 0.16078 in (0.1608);
//   tr = P DL / (2 cos(alpha) (S E - 0.6 P)) = 5437.5 / 29289.0 = 0.18565 in;
//   ts = tc = 0.4375 - 0.125 = 0.3125 in;
//   AeL = (ts - t) sqrt(RL ts) + (tc - tr) sqrt(RL tc / cos(alpha))
//       = 0.151725 x 2.37993 + 0.12685 x 2.55740 = 0.36109 + 0.32441
//       = 0.6855 in2 >= ArL: no ring (the dashes).
// Small end (shell, Rs = 12.125 in, ts = 0.25 in): Table 1-5.2 between
// 0.005 (6) and 0.010 (9): Delta = 6 + 3 x 0.0038235 / 0.005 = 8.29 deg;
// QS = 150 x 12.125 / 2 = 909.4 lbf/in; t = 1818.75 / 16910 = 0.1076 in.
TEST(PressureReport, KettleJunctionAppendix15MatchesTheHandCheckedGolden) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "bku-kettle-us");
    const std::vector<std::string> lines = lines_of(read_file(dir.file("bku-kettle-us.KMX")));
    const std::string page = page_from(lines, " Radius, RL / Rs", 11) +
                             page_from(lines, " LARGE END - REINFORCEMENT", 13);
    EXPECT_EQ(page, golden_page("kettle_junction_appendix_1_5.txt"));
    // Both ends of the junction print their page.
    EXPECT_FALSE(page_from(lines, " SMALL END - REINFORCEMENT", 1).empty());
}

// The BEM tubes strength-welded to the tubesheets (joint type 5), UW-20,
// against tests/fixtures/reports/bem_tube_weld_uw20.txt. Tubes SA-179,
// do = 0.75 in, t = 0.065 in, Sa = 13400 psi at 300 F; tubesheet SA-105,
// Sts = 20000 psi; Sw = min(Sa, Sts) = 13400 psi; fillet weld (a), full
// strength, fw = Sa/Sw = 1, fd = 1:
//   ar = sqrt((0.75 do)^2 + 2.73 t (do - t) fw fd) - 0.75 do
//      = sqrt(0.316406 + 2.73 x 0.065 x 0.685) - 0.5625
//      = sqrt(0.437960) - 0.5625 = 0.66179 - 0.5625 = 0.0993 in;
//   the fillet grows from t in steps of 0.05 t = 0.00325 in: 11 steps give
//   af = 0.10075 in (0.1008) >= ar; nominal size 1.4 t = 0.091 in;
//   Ft = pi t (do - t) Sa = 3.1416 x 0.044525 x 13400 = 1874 lbf;
//   Ff = 0.55 pi af (do + 0.67 af) Sw = 0.55 x 3.1416 x 0.10075
//      x 0.8175 x 13400 = 1907 lbf, limited to Ft: 1874 lbf;
//   seal load 0.55 pi do ac Sw = 0.55 x 3.1416 x 0.75 x 0.10075 x 13400
//      = 1750 lbf; throat 0.7071 x 0.10075 = 0.0712 in > t: m = 2, the
//   largest load 2 Ft = 3749 lbf.
TEST(PressureReport, StrengthWeldedTubeJointMatchesTheHandCheckedGolden) {
    use_private_settings_home();
    TempFolder dir;
    ASSERT_TRUE(run_variant(dir, "bem-fixed-us", "bem-weld",
                            {{"'TubeJointType','1',1012,3", "'TubeJointType','1',1012,5"}}));
    const std::vector<std::string> lines = lines_of(read_file(dir.file("bem-weld.KMX")));
    EXPECT_EQ(page_from(lines, " TUBE-TO-TUBESHEET WELD (ASME VIII-1 UW-20)", 32),
              golden_page("bem_tube_weld_uw20.txt"));
    EXPECT_NE(read_file(dir.file("bem-weld.results")).find("MissingForms,0,0\n"),
              std::string::npos);
}

// The wind page of the vertical skirt-supported BEM, against
// tests/fixtures/reports/vertical_wind_load.txt: the velocity pressure at
// the height z = L / 12 = 232.125 / 12 = 19.34 ft, exposure C, ASCE 7
// Table 26.10-1: 15 ft < z <= 20 ft gives Kz = 0.90; Kzt = f1 = f2 = 1,
// V = 100 mph: q = 0.00256 x 0.90 x 1 x 100^2 = 23.04 psf (printed 23);
// Deff = 1.5 x 24.75 = 37.125 in, Af = 232.125 x 37.125 / 144 = 59.84 ft2;
// F = q G Cf Af = 23.04 x 0.85 x 0.63 x 59.84 = 738.36 lbf; the arm from
// the skirt's support, placed below its lap at 192.125 in, to the centre
// of gravity at 90.0 in (SupportsReport.SkirtCarriesTheVesselOnceAtIts-
// MovedSupport): 102.125 in = 8.51 ft; the moment 738.36 x 8.5104 =
// 6284 ft*lbf.
TEST(PressureReport, VerticalVesselWindPageMatchesTheHandCheckedGolden) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "bem-vertical-skirt-us");
    const std::vector<std::string> lines =
        lines_of(read_file(dir.file("bem-vertical-skirt-us.KMX")));
    EXPECT_EQ(page_from(lines, " WIND LOAD (ASCE 7)", 18), golden_page("vertical_wind_load.txt"));
}

// The shell's lifting lugs of the same job, against
// tests/fixtures/reports/vertical_lifting_lug.txt: SA-516 70, S = 20000
// psi, t = 0.4375 in, L = 9 in, A = 2.5 in, B = 2.25 in, d = 0.75 in.
//   Bending of the plate: k2 = 10.4 (A + 0.5) / L + 1 = 10.4 x 3 / 9 + 1
//   = 4.4667; capacity 1.5 S t L / k2 = 1.5 x 20000 x 0.4375 x 9 / 4.4667
//   = 26446 lbf, i.e. under the load per lug P = 4698 lbf the bending
//   stress P k2 / (t L) = 4698 x 4.4667 / 3.9375 = 5329 psi <= 1.5 S.
//   P = 2 W/2 = W, the job's empty weight: that of the horizontal job's
//   parts it shares moved by its 1.5 in tubesheets (DesignRun weights:
//   shell -1.005, tubesheets +20.349, tie rods -0.012 lb) from 4678.47 to
//   4678.47 + 19.332 = 4697.80 lb, printed 4698;
//   ligament: k1 = 0.33 / (B - d) + 0.76 (d + B) / (B - d)^2 = 0.22 +
//   1.01333 = 1.23333; S t / k1 = 8750 / 1.23333 = 7095 lbf, the lesser.
TEST(PressureReport, LiftingLugPageMatchesTheHandCheckedGolden) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "bem-vertical-skirt-us");
    const std::vector<std::string> lines =
        lines_of(read_file(dir.file("bem-vertical-skirt-us.KMX")));
    EXPECT_EQ(page_from(lines, " LIFTING LUG", 15), golden_page("vertical_lifting_lug.txt"));
}

// The shell under the same lugs and its verdict (vertical_lifting_lug.txt
// gives the lug): Le = 0.644 (t L^2)^(1/3) = 0.644 (0.4375 x 81)^(1/3) =
// 0.644 x 3.28464 = 2.1153 in; R = 24.75/2 = 12.375 in, Sy = 38 000 psi
// (SA-516 70 at room temperature), P = 4697.80 lbf, A = 2.5 in:
//   t_req = [0.415 sqrt(R)/Sy (1.734 (A + 0.5) P/Le^2 + 0.75 P/Le)]^(2/3)
//         = [3.84182e-5 x (5461.6 + 1665.6)]^(2/3) = 0.27381^(2/3) = 0.4217 in,
// more than the 0.375 in shell; the pad takes the larger of 0.4217 - 0.375
// = 0.0467 and 0.75 x 0.375 = 0.28125 in, rounded up to 1/16 in: 0.3125 in;
// shell and pad 0.6875 in >= 0.4217 in: the shell is held by its pad.
TEST(PressureReport, LiftingLugShellVerdictCountsItsPad) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "bem-vertical-skirt-us");
    const std::string page = page_from(lines_of(read_file(dir.file("bem-vertical-skirt-us.KMX"))),
                                       " LIFTING LUG - WELD BASE, SHELL AND PAD", 12);
    EXPECT_NEAR(value_after(page, "Effective length, Le = 0.644*(t*L**2)**(1/3)"), 2.1153, 1e-4)
        << page;
    EXPECT_NEAR(value_after(page, "Required shell thickness under the lug ..."), 0.4217, 1e-4)
        << page;
    EXPECT_NEAR(value_after(page, "Pad thickness ............................."), 0.3125, 1e-6)
        << page;
    EXPECT_NE(page.find(" Verdict, shell under the lug ............ ok, the shell with its pad"),
              std::string::npos)
        << page;
}

// The new sample jobs print their pages. DEU: the end force on the
// high-pressure closure, F = 0.7854 P D^2 = 0.7854 x 1.6 N/mm2 x (606 mm)^2
// = 461483 N (D = 600 mm + 2 x 3 mm corrosion). BFU: the longitudinal
// baffle's pressure difference prints as given, 0.5 bar (not ten times
// it), and the governing edge condition 3 (B = 0.75, b = 600 mm, S = 137.9
// N/mm2) asks t = b sqrt(q B / (1.5 S)) = 600 x sqrt(0.05 x 0.75 / 206.85)
// = 600 x 0.013465 = 8.1 mm.
TEST(PressureReport, ClosureAndBafflePagesOfTheNewSamples) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "deu-hpclosure-si");
    const std::vector<std::string> deu = lines_of(read_file(dir.file("deu-hpclosure-si.KMX")));
    const std::string closure = page_from(deu, " HIGH-PRESSURE CLOSURE - CYLINDER AND COVER", 16);
    EXPECT_DOUBLE_EQ(value_after(closure, "End force, F = 0.7854*P*D**2"), 461483.0);
    EXPECT_FALSE(page_from(deu, " HIGH-PRESSURE CLOSURE - GASKET AND BOLTING", 1).empty());
    run_sample(dir, "bfu-longbaffle-si");
    const std::vector<std::string> bfu = lines_of(read_file(dir.file("bfu-longbaffle-si.KMX")));
    const std::string baffle = page_from(bfu, " LONGITUDINAL BAFFLE (TEMA RCB-9.132)", 12);
    EXPECT_DOUBLE_EQ(value_after(baffle, "Pressure difference, q"), 0.5);
    EXPECT_NE(baffle.find(" 3      4490       600        7.483   0.75    "), std::string::npos)
        << baffle;
    EXPECT_NE(baffle.find("8.1      *"), std::string::npos) << baffle;
}

// Every sample job prints its summaries and pressure-part pages, each from
// an authored form: no missing form.
class SampleReports : public ::testing::TestWithParam<const char*> {};

TEST_P(SampleReports, SummariesAndPressurePartPagesWithoutMissingForms) {
    use_private_settings_home();
    TempFolder dir;
    const std::string name = GetParam();
    run_sample(dir, name);
    const std::string results = read_file(dir.file(name + ".results"));
    EXPECT_NE(results.find("MissingForms,0,0\n"), std::string::npos) << results;
    const std::string report = read_file(dir.file(name + ".KMX"));
    EXPECT_NE(report.find("MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP) SUMMARY"), std::string::npos);
    EXPECT_NE(report.find("INTERNAL PRESSURE - CYLINDRICAL SHELL"), std::string::npos);
    EXPECT_EQ(report.find(" nan"), std::string::npos);
    EXPECT_EQ(report.find("-nan"), std::string::npos);
    // Every value and unit fits the room its form gives it: none runs into
    // the line's control column or the next line, none is lost.
    EXPECT_EQ(results.find("CutFields,"), std::string::npos) << results;
    // No empty component: two breaks never follow each other.
    const std::vector<std::string> lines = lines_of(report);
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_FALSE(lines[i].find("Component Break") != std::string::npos &&
                     lines[i - 1].find("Component Break") != std::string::npos)
            << name << " line " << i + 1;
    // A page line holds 80 characters at most.
    for (const std::string& l : lines) EXPECT_LE(l.size(), 80u) << l;
}

INSTANTIATE_TEST_SUITE_P(Examples, SampleReports,
                         ::testing::Values("bem-fixed-us", "beu-utube-si", "aes-floating-si",
                                           "bku-div2-us", "bku-kettle-us", "bem-tsflange-us",
                                           "bem-ffjoint-us", "bem-bellows-si", "bem-nozloads-us",
                                           "bem-vertical-lugs-us", "bem-vertical-skirt-us",
                                           "bem-vertical-ring-us", "bem-nozzles-us",
                                           "bfu-longbaffle-si", "deu-hpclosure-si", "beu-div2-si",
                                           "beu-double-si", "bkm-kettle-fixed-us",
                                           "bem-largeopening-us", "bem-div2-us"));

// The skirt sample's anchor-bolt page, against the golden page
// tests/fixtures/reports/skirt_anchor_bolt_bearing.txt, read and checked by
// hand:
//   SA-193 B7 anchor bolts at room temperature, Rp0.2 = 105 000 psi, Rm =
//   125 000 psi (ASME II-D, bolting up to 2.5 in): f_B = min(105 000/1.65,
//   125 000/2.0625) = min(63 636, 60 606) = 60 606 psi;
//   four 1/2 in bolts, 13 threads per inch (pitch 1.954 mm): d_s = 0.5 -
//   0.9743 x 1.954/25.4 = 0.42505 in, A_s = pi/4 d_s^2 = 0.14189 in2;
//   preload F_0 = 0.5 f_B A_s = 4299.8 lbf; with the moment at the skirt's
//   placed support M = 84 092 lbf in and W = 8234.23 lbf (SupportsReport.
//   SkirtCarriesTheVesselOnceAtItsMovedSupport) the bolt tension (4 M/d_B -
//   W)/n = (12 231.57 - 8234.23)/4 = 999.3 lbf (uplift) is below it, so the
//   bolt force is F_0 and s_B = F_0/A_s = f_B/2 = 30 303 psi (no mark);
//   ring load F_R = W + 4 M/D_m = 8234.23 + 4 x 84 092/26.625 = 20 867.8 lbf
//   > n F_0 = 17 199 lbf: F_Rd = 20 867.8 lbf; on the ring of the layout
//   (D_m = 26.625 in, b_r = 4.125 in) p = F_Rd/(pi D_m b_r) = 20 867.8/
//   345.035 = 60.48 -> 60 psi; concrete class 1 (item 1572 empty), "C20":
//   p_c = 5.9 N/mm2 = 5.9 x 145.0326 = 855.69 -> 856 psi (no mark); width
//   needed F_Rd/(pi D_m p_c) = 20 867.8/71 574 = 0.2916 in, below b_r (no
//   mark).
TEST(SupportReport, SkirtAnchorBoltPageMatchesTheHandCheckedGolden) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "bem-vertical-skirt-us");
    const std::vector<std::string> lines =
        lines_of(read_file(dir.file("bem-vertical-skirt-us.KMX")));
    const std::string golden =
        read_file(std::string(HX_TEST_DATA_DIR) + "/reports/skirt_anchor_bolt_bearing.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(page_from(lines, "ANCHOR BOLT STRESS AND CONCRETE BEARING", 9), golden);
}

// The vertical samples print their support pages: the skirt its junction,
// opening, buckling, bolt and base pages; the support ring its five German-
// notation pages.
TEST(SupportReport, VerticalSamplesPrintTheirSupportPages) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "bem-vertical-skirt-us");
    const std::string skirt = read_file(dir.file("bem-vertical-skirt-us.KMX"));
    for (const char* title :
         {"SKIRT SUPPORT - GENERAL DATA", "SKIRT JUNCTION TYPE A - MOMENT CHECK",
          "BUCKLING OF THE SKIRT", "BASE RING DIMENSIONS",
          "BASE PLATE OF THE BASE RING - BENDING STRESS"})
        EXPECT_NE(skirt.find(title), std::string::npos) << title;
    run_sample(dir, "bem-vertical-ring-us");
    const std::string ring = read_file(dir.file("bem-vertical-ring-us.KMX"));
    for (const char* title : {"SUPPORT RING - DESIGN DATA", "SUPPORT RING - LOAD AND CAPACITIES",
                              "SUPPORT RING - GUSSETS"})
        EXPECT_NE(ring.find(title), std::string::npos) << title;
    EXPECT_NE(ring.find("Page 5  of 5"), std::string::npos);
}

// The lug sample under the EN-type rules (design-code selector 4) prints the
// EN lug pages (its shell has a pad under the lugs: the check with pad),
// every one from its form, with no value cut.
TEST(SupportReport, LugSampleUnderEnRulesPrintsTheEnLugPages) {
    use_private_settings_home();
    TempFolder dir;
    ASSERT_TRUE(run_variant(dir, "bem-vertical-lugs-us", "lugs-en",
                            {{"'DesignCode','1',2,1", "'DesignCode','1',2,4"}}));
    const std::string results = read_file(dir.file("lugs-en.results"));
    EXPECT_NE(results.find("MissingForms,0,0\n"), std::string::npos) << results;
    EXPECT_EQ(results.find("CutFields,"), std::string::npos) << results;
    const std::string report = read_file(dir.file("lugs-en.KMX"));
    for (const char* title :
         {"LUG SUPPORT - GEOMETRY", "LUG SUPPORT - LOADS",
          "LUG SUPPORT - SHELL UNDER THE LUG, WITH PAD", "LUG SUPPORT - ALLOWABLE LOAD, WITH PAD"})
        EXPECT_NE(report.find(title), std::string::npos) << title;
}

}  // namespace
}  // namespace hxtest
