// The first report sections of the sample jobs: the MAWP, MDMT, test and
// forming-strain summaries and the pressure-part pages, with every page
// printed from an authored form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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

// The lines of the results-file arrays of that name (each block after
// "name,0,n").
std::vector<std::string> result_block(const std::string& results, const std::string& name) {
    const std::vector<std::string> r = lines_of(results);
    std::vector<std::string> values;
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (!r[i].starts_with(name + ",0,")) continue;
        const int n = std::stoi(r[i].substr(name.size() + 3));
        for (int k = 1; k <= n && i + k < r.size(); ++k) values.push_back(r[i + k]);
    }
    return values;
}

// The value of a scalar result "name,value,0" (-1 when it is not there).
double result_value(const std::string& results, const std::string& name) {
    const std::size_t at = results.find("\n" + name + ",");
    return at == std::string::npos ? -1.0 : std::stod(results.substr(at + name.size() + 2));
}

// The numbers of the first row of the MAWP summary that starts with the
// part's name (the marks after the MAWPs dropped): design T, S, MAWP, then
// new and cold T, S, MAWP.
std::vector<double> mawp_row(const std::string& report, const std::string& part) {
    std::vector<double> v;
    for (const std::string& l : lines_of(report)) {
        if (!l.starts_with(" " + part + " ")) continue;
        std::istringstream in(l.substr(26));
        for (std::string w; in >> w;) {
            while (!w.empty() && (w.back() == '*' || w.back() == '+')) w.pop_back();
            if (!w.empty() && (std::isdigit(static_cast<unsigned char>(w[0])) || w[0] == '-'))
                if (w != "-") v.push_back(std::stod(w));
        }
        break;
    }
    return v;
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
    const auto block = [&](const std::string& name) { return result_block(results, name); };
    // The shell side is governed by the front tubesheet (entry 11; the rear, entry 12, is
    // equal): the fixed-tubesheet driver scales the design pressure by the thickness margin
    // of the kept thickness w over the UHX-13 corroded requirement r, P = 150 (1 + (w - r)/w).
    // The kept thickness is the ASME one, w = 2.0625 in (above TEMA's 1.1875 in): the
    // bonnet flanges' bolt loads W* in the load cases (UHX-8) make the corroded shell at the
    // tubesheet govern, case 5 (UhxSampleJob.FixedExchangerGetsItsUhx13Results and
    // tests/parts/tubesheets/uhx_fixed_flange_load_test.cpp): at the nominal 2.0 in the
    // shell stress 68 364.33 psi exceeds SPS,s = 2 Sy,s = 2 x 33 670 = 67 340 psi, at
    // 2.0625 in it is 65 998.55 psi; ArTubShCodeThk = 2.0625 in.
    // r is the front's corroded requirement of the last design call, written as its
    // "TubSh_h_Control" (call 2, front: the 2.0625 in plate checked, the corroded pass
    // shown): case 5 (Ps = 0, Pt = 150 psi, gamma = -408e-6 L, W* = 260 692 lbf), h =
    // 1.8125 in, L = 187.875 in, Xa = 2.917494, Pe = -269.2567 psi, Fm = 0.1174825 at x =
    // 1.633796 (worked in full in tests/e2e/fixed_tubesheet_report_test.cpp, steps 3 to 7):
    //   r = h_b = 2 ao sqrt(1.5 Fm |Pe|/(mu* SPS)) = 23.5 sqrt(1.5 (0.1174825)(269.2567)/
    //   (0.322882 (67 284))) = 1.098261 in (h'g = 0 in an operating case; the shear needs
    //   0.494338 in):
    // P = 150 (1 + (2.0625 - 1.098261)/2.0625) = 150 x 1.467510 = 220.126 psi.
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
    EXPECT_NEAR(std::stod(code.front()), 2.0625, 1e-6);
    // The front's corroded requirement: the third "TubSh_h_Control" (two calls, each
    // front then rear).
    std::vector<double> control;
    for (const std::string& l : r)
        if (l.starts_with("TubSh_h_Control,")) control.push_back(std::stod(l.substr(16)));
    ASSERT_EQ(control.size(), 4u);
    EXPECT_NEAR(control[2], 1.098261, 2e-5 * 1.098261);
    EXPECT_NEAR(std::stod(design[g]), 220.126, 0.05);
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
        // S1 has no pad: the row of its opening's MAWP is named for the opening
        // (253.9 psi hot, 399 psi new and cold: sample_job_nozzles_test.cpp).
        if (l.starts_with(" Opening, Nozzle S1 ") && l.find("253.9 ") != std::string::npos &&
            l.ends_with(" 399"))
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

// The external-pressure page of a formed head prints the forming allowance
// the check took off the thickness: that of the thickness used, not that of
// the required thickness the internal-pressure page prints. The AES job's
// 2:1 ellipsoidal shell cover given 12 mm thick with 10 % thinning in
// forming (item 1782) and 1 bar shell-side external pressure: f = t / (1 -
// 0.10) - t = 12 / 0.9 - 12 = 1.3333 mm; t less allowances = 12 - 3
// (corrosion inside) - 0 (undertolerance) - 1.3333 = 7.6667 mm; Ro/t with
// the printed Ro. (The page printed the required thickness's allowance
// beside a t from which the thickness used's was taken.)
TEST(PressureReport, ExternalPressureHeadPagePrintsTheFormingAllowanceItTook) {
    use_private_settings_home();
    TempFolder dir;
    ASSERT_TRUE(run_variant(dir, "aes-floating-si", "thin",
                            {{"'ShellExtPress','1',9,0.0", "'ShellExtPress','1',9,1.0"},
                             {"'','','ShellCoverSF','1',364,50.0",
                              "'','','ShellCoverSF','1',364,50.0\n"
                              "'','','ShellCoverThin','1',1782,10.0\n"
                              "'','','ShellCoverThk','1',357,12.0"}}));
    const std::string page = page_from(lines_of(read_file(dir.file("thin.KMX"))),
                                       "EXTERNAL PRESSURE - ELLIPSOIDAL HEAD", 16);
    ASSERT_FALSE(page.empty());
    const auto value_after = [&](const std::string& caption) {
        return hxtest::value_after(page, caption);
    };
    EXPECT_DOUBLE_EQ(value_after("Nominal thickness ........."), 12.0) << page;
    EXPECT_NEAR(value_after("Forming allowance ........."), 12.0 / 0.9 - 12.0, 0.005) << page;
    EXPECT_NEAR(value_after("Thickness less allow., t"), 12.0 - 3.0 - (12.0 / 0.9 - 12.0), 0.005)
        << page;
    EXPECT_NEAR(value_after("Ro/t ..."), value_after("Outside radius, Ro ......") / 7.66667, 0.01)
        << page;
}

// The Division 2 kettle job: the front head cover, a 2:1 ellipsoidal head
// of 24 in ID with 0.125 in corrosion, gets the knuckle page of VIII-2
// 4.3.6 after its 4.3.7 page, for the head as built: 0.375 in nominal (the
// TEMA minimum) less the corrosion, t = 0.25 in. By hand, on the corroded D
// = 24.25 in (the head taken as torispherical with k = D/2h = 2 on the
// uncorroded 24 in):
//   L = (0.44 k + 0.02) x 24 + 0.125 = 21.725 in, r = (0.5/k - 0.08) x 24 +
//   0.125 = 4.205 in; L/D = 21.725/24.25 = 0.8959, r/D = 0.1734;
//   L/t = 21.725/0.25 = 86.9;
//   beta = acos((D/2 - r)/(L - r)) = acos(7.92/17.52) = 1.1017 rad,
//   phi = sqrt(L t)/r = sqrt(5.43125)/4.205 = 0.55422 rad < beta:
//   Re = (D/2 - r)/cos(beta - phi) + r = 7.92/0.853825 + 4.205 = 13.4809 in.
// (These were once printed at the required thickness 0.1875 in, L/t =
// 115.867, which is not the head's rating.)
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
    EXPECT_NEAR(value_after("L/t ..."), 86.9, 1e-3) << page;
    EXPECT_NEAR(value_after("Angle beta, rad ..."), 1.1017, 1e-4) << page;
    EXPECT_NEAR(value_after("Angle phi, rad ..."), 0.5542, 1e-4) << page;
    EXPECT_NEAR(value_after("Re ..."), 13.4809, 2e-4) << page;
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

// Hemispherical heads of Division 2 jobs under vacuum, VIII-2 4.4.7.1, in
// both unit systems: Fhe = 0.075 Ey t / Ro; 0.55 < Fhe/Sy <= 1.6: Fic =
// 0.45 Sy + 0.18 Fhe (4.4.56); FS = 2.407 - 0.741 Fic/Sy (4.4.2); Pa = 2
// (Fic/FS) t / Ro (4.4.58), SA-516 70 (Ey: Table TM-1, C <= 0.30 %; Sy:
// Table Y-1).
//   SI, the BEU job's shell cover made hemispherical, 10 mm given on ID 600
//   mm, c = 3 mm, 1 bar vacuum, 150 C = 302 F: t = 7 mm, Ro = 620/2 = 310 mm;
//   Ey = (28.3 - 0.4 x 2/100) 1e6 psi = 28.292e6 psi = 195066.5 MPa, Sy =
//   33.67 - 0.63 x 2/50 = 33.6448 ksi = 231.9727 MPa;
//   Fhe = 0.075 x 195066.5 x 7 / 310 = 330.3545 MPa, Fhe/Sy = 1.424109,
//   Fic = 104.3877 + 59.4638 = 163.8515 MPa, FS = 2.407 - 0.741 x 0.706345
//   = 1.883602, Fha = 86.9884, Pa = 2 x 86.9884 x 7 / 310 = 3.928508 MPa.
//   Its MAWP by VIII-2 4.3.5 (S = 137.895 MPa, spot, E = 0.85): 2 S E ln(1 +
//   2 t/D) = 234.4217 ln(1 + 14/606) = 5.35407 MPa = 53.541 bar hot and
//   corroded, 234.4217 ln(1 + 20/600) = 7.68665 MPa = 76.866 bar new and
//   cold.
//   US, the BEM job's front bonnet head made hemispherical, 0.375 in given
//   on ID 24 in, c = 0.125 in, 15 psi vacuum, 250 F: t = 0.25 in, Ro =
//   24.75/2 = 12.375 in; Ey = 28.8 - 0.5 (28.8 - 28.3) = 28.55e6 psi, Sy =
//   34170 psi; Fhe = 0.075 x 28.55e6 x 0.25 / 12.375 = 43257.576 psi,
//   Fhe/Sy = 1.265952, Fic = 15376.5 + 7786.364 = 23162.86 psi, FS = 2.407
//   - 0.741 x 0.677871 = 1.904697, Fha = 12160.92, Pa = 2 x 12160.92 x 0.25
//   / 12.375 = 491.350 psi. MAWP by VIII-2 4.3.5, S = 20000 psi, E = 0.85:
//   34000 ln(1 + 0.5/24.25) = 693.902 psi, new and cold 34000 ln(1 +
//   0.75/24) = 1046.236 psi.
TEST(PressureReport, DivisionTwoHemisphericalHeadsUnderVacuumInBothUnitSystems) {
    use_private_settings_home();
    TempFolder dir;
    struct Case {
        const char *sample, *name;
        std::vector<std::pair<std::string, std::string>> edits;
        double t, ro, sy, ey, fhe, fic, fs, pa;
        double digits_fhe, digits_fs, digits_pa;  // half a unit of the last printed digit
        const char* row;
        double mawp, mawp_cold, digits_mawp;
    };
    const Case cases[] = {
        {"beu-div2-si",
         "d2hemsi",
         {{"'ShellCoverKind','1',351,3", "'ShellCoverKind','1',351,5"},
          {"'ShellCoverSF','1',364,50.0",
           "'ShellCoverSF','1',364,50.0\n'','','ShellCoverThk','1',357,10.0"},
          {"'ShellExtPress','1',9,0.0", "'ShellExtPress','1',9,1.0"}},
         7,
         310,
         231.97,
         195067,
         330.3545,
         163.8515,
         1.883602,
         3.928508,
         0.005,
         0.0005,
         0.00005,
         "Shell Cover",
         53.541,
         76.866,
         0.005},
        {"bem-div2-us",
         "d2hemus",
         {{"'FrontHeadKind','1',251,3", "'FrontHeadKind','1',251,5"},
          {"'FrontHeadSF','1',264,2.0",
           "'FrontHeadSF','1',264,2.0\n'','','FrontHeadThk','1',257,0.375"},
          {"'TubeExtPress','1',10,0.0", "'TubeExtPress','1',10,15.0"}},
         // Fhe prints as 43257.57: a unit in the last place of a single-precision
         // value near 43258 is 0.004 psi, and the print keeps two decimals.
         0.25,
         12.375,
         34170,
         28.55e6,
         43257.576,
         23162.86,
         1.904697,
         491.350,
         0.01,
         0.0005,
         0.005,
         "Front Head Cover",
         693.902,
         1046.236,
         0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        ASSERT_TRUE(run_variant(dir, c.sample, c.name, c.edits));
        const std::string results = read_file(dir.file(std::string(c.name) + ".results"));
        EXPECT_NE(results.find("MissingForms,0,0\n"), std::string::npos);
        EXPECT_EQ(results.find("Message,Error"), std::string::npos) << results;
        const std::string page =
            page_from(lines_of(read_file(dir.file(std::string(c.name) + ".KMX"))),
                      "EXTERNAL PRESSURE - FORMED HEAD (ASME VIII-2 4.4.7)", 40);
        ASSERT_FALSE(page.empty());
        const auto value_after = [&](const std::string& caption) {
            return hxtest::value_after(page, caption);
        };
        EXPECT_DOUBLE_EQ(value_after("Thickness less allow."), c.t) << page;
        EXPECT_DOUBLE_EQ(value_after("Outside radius, Ro ...."), c.ro) << page;
        EXPECT_DOUBLE_EQ(value_after("Yield strength, Sy ...."), c.sy) << page;
        EXPECT_DOUBLE_EQ(value_after("Modulus of elast., Ey"), c.ey) << page;
        EXPECT_NEAR(value_after("Fhe = 0.075*Ey*t/Ro ..."), c.fhe, c.digits_fhe) << page;
        EXPECT_NE(page.find("(4.4.56)"), std::string::npos) << page;
        EXPECT_NEAR(value_after("Fic = 0.18*Fhe+0.45*Sy"), c.fic, c.digits_fhe) << page;
        EXPECT_NEAR(value_after("FS = 2.407-0.741*(Fic/Sy) 0.55*Sy < Fic < Sy  ="), c.fs,
                    c.digits_fs)
            << page;
        EXPECT_NEAR(value_after("Pa = 2*Fha*(t/Ro) ="), c.pa, c.digits_pa) << page;
        EXPECT_EQ(page.find("exceeds the allowable"), std::string::npos) << page;
        const std::vector<double> row =
            mawp_row(read_file(dir.file(std::string(c.name) + ".KMX")), c.row);
        ASSERT_EQ(row.size(), 6u);
        EXPECT_NEAR(row[2], c.mawp, c.digits_mawp);
        EXPECT_NEAR(row[5], c.mawp_cold, c.digits_mawp);
    }
}

// The test pressures of a Division 2 job, VIII-2 8.2.1 and 8.3. The BEM job
// at 150 psi on both sides; every part's allowable is the same at the design
// and at the test temperature (SA-516 70, SA-105, SA-106 B, SA-179 and
// SA-193 B7 in Table 1A and Table 3 are flat up to 300 F), so ST/S = 1:
//   hydrostatic PT = max(1.43, 1.25 x 1) x 150 = 214.5 psi on each side;
//   the B7 bolting (S = 25000 psi) under the test: 1.43 x 25000 = 35750 psi;
//   pneumatic (item 32 = 2) PT = 1.15 x 1 x 150 = 172.5 psi, bolting 1.15 x
//   25000 = 28750 psi.
// The pages name VIII-2 8.2.1 / 8.3, never UG-99 or UG-100.
TEST(PressureReport, DivisionTwoTestPressuresByVIII2) {
    use_private_settings_home();
    TempFolder dir;
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> edits;
        double pt, factor, bolting;
    };
    const Case cases[] = {
        {"d2hydro", {}, 214.5, 1.25, 35750},
        {"d2pneu", {{"'TestKind','1',32,1", "'TestKind','1',32,2"}}, 172.5, 1.15, 28750}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(run_variant(dir, "bem-div2-us", c.name, c.edits));
        const std::string results = read_file(dir.file(std::string(c.name) + ".results"));
        EXPECT_NEAR(result_value(results, "TestPressSS"), c.pt, c.pt * 1e-6);
        EXPECT_NEAR(result_value(results, "TestPressTS"), c.pt, c.pt * 1e-6);
        const std::string report = read_file(dir.file(std::string(c.name) + ".KMX"));
        const std::string section =
            lines_between(report, "[Section Start] DetMAWP-MDMT-HY", "[Section End]");
        EXPECT_EQ(section.find("UG-99"), std::string::npos) << section;
        EXPECT_EQ(section.find("UG-100"), std::string::npos) << section;
        const std::string table = page_from(lines_of(report), "TEST PRESSURES (ASME VIII-2", 5);
        ASSERT_FALSE(table.empty()) << section;
        EXPECT_NE(table.find("max(1.43 P, 1.25 P ST/S)"), std::string::npos) << table;
        EXPECT_DOUBLE_EQ(hxtest::value_after(table, "Test factor (1.25 VIII-2 8.2.1, 1.15 8.3)"),
                         c.factor)
            << table;
        EXPECT_DOUBLE_EQ(hxtest::value_after(table, "Shell-side test pressure PT"), c.pt) << table;
        EXPECT_DOUBLE_EQ(hxtest::value_after(table, "Tube-side test pressure PT"), c.pt) << table;
        const std::string bolting =
            page_from(lines_of(report), "FLANGE BOLTING IN THE TEST (VIII-2 8.2.1 / 8.3)", 10);
        ASSERT_FALSE(bolting.empty()) << section;
        EXPECT_DOUBLE_EQ(hxtest::value_after(bolting, "Test factor (1.25 VIII-2 8.2.1, 1.15 8.3)"),
                         c.factor)
            << bolting;
        EXPECT_DOUBLE_EQ(
            hxtest::value_after(bolting, "Front Head Flg Bolting  SA-193 B7, d <= 2-1/2 in"),
            c.bolting)
            << bolting;
    }
}

// The MAWP summary of a Division 2 job is headed with its code and rates
// each part by its Division 2 rule; the BEM job (E = 0.85, spot, c = 0.125
// in, S = 20000 psi at design and at 70 F):
//   shell and head cylinders, 0.375 in on ID 24 in, VIII-2 4.3.3:
//     hot  S E ln(1 + 2 t/D) = 17000 ln(1 + 0.5/24.25) = 346.951 psi,
//     cold 17000 ln(1 + 0.75/24) = 523.118 psi;
//   2:1 bonnet heads, 0.375 in, VIII-2 4.3.7 (L = 21.725, r = 4.205 in on D
//   = 24.25 in, corroded): the crown governs, Pac = 2 S E / (L/t + 0.5) =
//   34000 / (86.9 + 0.5) = 389.016 psi (the knuckle's Pak = 1394.72 psi,
//   see DivisionTwoHeadCheckedAndRatedAsBuilt); new and cold on D = 24 in,
//   L = 21.6, r = 4.08 in, t = 0.375 in: Pac = 34000 / (57.6 + 0.5) =
//   585.198 psi (Pak at Sy = 38000, Ey = 29.4e6 psi: 2670.0 psi).
// The export ArMAWPDesignAll carries the same: entry 1 the shell, entry 5
// the front cover.
// With 600 psi on the shell side, the MAWP basis 3 (item 1737) and class
// 300 shell nozzle flanges, the shell governs its side and the test pressure
// reads its VIII-2 rating: t = 12.125 (exp(600/17000) - 1) + 0.125 =
// 0.560582, 0.5625 in on the 1/16 in step; MAWP = 17000 ln(1 + 0.875/24.25)
// = 602.595 psi (UG-27 would give 600.404); PT = 1.43 x 602.595 = 861.710
// psi (ST/S = 1).
TEST(PressureReport, DivisionTwoMawpSummaryByTheDivisionTwoRules) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "bem-div2-us");
    const std::string report = read_file(dir.file("bem-div2-us.KMX"));
    const std::vector<std::string> lines = lines_of(report);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP) SUMMARY, ASME VIII-2"),
              lines.end());
    EXPECT_EQ(report.find("UG-98"), std::string::npos);
    const std::vector<double> shell = mawp_row(report, "Shell");
    ASSERT_EQ(shell.size(), 6u) << report.substr(0, 2000);
    EXPECT_NEAR(shell[2], 346.951, 0.05);  // printed to one decimal, "347"
    EXPECT_NEAR(shell[5], 523.118, 0.05);
    const std::vector<double> cover = mawp_row(report, "Front Head Cover");
    ASSERT_EQ(cover.size(), 6u);
    EXPECT_NEAR(cover[2], 389.016, 0.05);
    EXPECT_NEAR(cover[5], 585.198, 0.05);
    const std::vector<std::string> all =
        result_block(read_file(dir.file("bem-div2-us.results")), "ArMAWPDesignAll");
    ASSERT_GE(all.size(), 5u);
    EXPECT_NEAR(std::stod(all[0]), 346.951, 346.951 * 1e-5);
    EXPECT_NEAR(std::stod(all[4]), 389.016, 389.016 * 1e-5);

    ASSERT_TRUE(run_variant(dir, "bem-div2-us", "d2basis",
                            {{"'ShellDesPress','1',7,150.0", "'ShellDesPress','1',7,600.0"},
                             {"'TestBasis','1',1737,1", "'TestBasis','1',1737,3"},
                             {"'SSNozRating','1',1811,1", "'SSNozRating','1',1811,2"}}));
    const std::string variant = read_file(dir.file("d2basis.KMX"));
    bool governs = false;
    for (const std::string& l : lines_of(variant))
        if (l.starts_with(" Shell ") && l.find("602.6*") != std::string::npos) governs = true;
    EXPECT_TRUE(governs) << variant.substr(0, 2000);
    EXPECT_NEAR(result_value(read_file(dir.file("d2basis.results")), "TestPressSS"), 861.710,
                861.710 * 1e-5);
}

// A torispherical head outside the limits of VIII-2 4.3.6: the BEM job's
// front bonnet head made torispherical with a crown of 30 % and a knuckle of
// 5.4 % of its ID 24 in (an impossible head, L below D/2): L = 7.2 + 0.125 =
// 7.325 in, r = 1.296 + 0.125 = 1.421 in (1.296 in is above 3 t = 1.125
// in, and a knuckle given in percent is not rounded), D = 24.25 in:
// L/D = 0.302062 < 0.7 (Error 3931 with 0.7), r/D = 0.058598 < 0.06 (Error
// 3932 with 0.06); L/t = 7.325 / 0.25 = 29.3 is within 20..2000. The head is
// not rated: N/A in the MAWP summary, and its knuckle page says so.
TEST(PressureReport, DivisionTwoTorisphericalHeadOutsideItsLimitsIsNotRated) {
    use_private_settings_home();
    TempFolder dir;
    ASSERT_TRUE(run_variant(dir, "bem-div2-us", "d2tori",
                            {{"'FrontHeadKind','1',251,3", "'FrontHeadKind','1',251,4"},
                             {"'FrontHeadSF','1',264,2.0",
                              "'FrontHeadSF','1',264,2.0\n'','','FrontHeadKnuckle','1',258,5.4\n"
                              "'','','FrontHeadCrown','1',259,30.0"}}));
    const std::string results = read_file(dir.file("d2tori.results"));
    EXPECT_NE(results.find("Message,Error;3931; 5;0.302062; 0;0.700000; 0,0"), std::string::npos)
        << results;
    EXPECT_NE(results.find("Message,Error;3932; 5;0.058598; 0;0.060000; 0,0"), std::string::npos)
        << results;
    EXPECT_EQ(results.find("Message,Error;3933"), std::string::npos);
    const std::string report = read_file(dir.file("d2tori.KMX"));
    bool not_available = false;
    for (const std::string& l : lines_of(report))
        if (l.starts_with(" Front Head Cover ") && l.find("N/A") != std::string::npos)
            not_available = true;
    EXPECT_TRUE(not_available) << report.substr(0, 2000);
    const std::string page =
        page_from(lines_of(report), "KNUCKLE OF THE HEAD (ASME VIII-2 4.3.6): OUTSIDE", 6);
    ASSERT_FALSE(page.empty());
    EXPECT_NEAR(hxtest::value_after(page, "L/D ..."), 0.302062, 5e-5) << page;
    EXPECT_NEAR(hxtest::value_after(page, "r/D ..."), 0.058598, 5e-5) << page;
    EXPECT_NEAR(hxtest::value_after(page, "L/t ..."), 29.3, 5e-4) << page;
    EXPECT_NE(page.find("it is not rated"), std::string::npos) << page;
}

// Torispherical heads within the limits of VIII-2 4.3.6, rated by it: the
// BEM job's front bonnet head made torispherical, 0.375 in given, crown and
// knuckle in percent of the new ID 24 in, c = 0.125 in, so t = 0.25 in on D
// = 24.25 in; S = 20000 psi, E = 0.85, at 250 F Sy = 34170 psi and Ey =
// 28.55e6 psi (Tables Y-1 and TM-1, SA-516 70).
//   Crown 85 %, knuckle 10 %: L = 20.4 + 0.125 = 20.525 in, r = 2.4 + 0.125
//   = 2.525 in; L/D = 0.846392, r/D = 0.104124, L/t = 82.1;
//   beta = acos((12.125 - 2.525)/(20.525 - 2.525)) = acos(0.533333) =
//   1.008260, phi = sqrt(20.525 x 0.25)/2.525 = 0.897119 < beta: Re =
//   9.6/cos(0.111141) + 2.525 = 12.184598 in; r/D > 0.08: C1 = 0.692 r/D +
//   0.605 = 0.677054, C2 = 1.46 - 2.6 r/D = 1.189278;
//   Peth = C1 Ey t^2 / (C2 Re (Re/2 - r)) = 23370.876 psi, Py = Sy t / (C2
//   Re (Re/(2r) - 1)) = 417.2652 psi, G = 56.00965, Pck = Py x 2.020160 =
//   842.9424 psi, Pak = 561.9616 psi; Pac = 2 S E / (L/t + 0.5) = 34000 /
//   82.6 = 411.6223 psi = Pa = MAWP (UG-32 would give 2 S E t / (L M + 0.2
//   t) = 8500 / (20.525 x 1.462773 + 0.05) = 282.64 psi). New and cold, t =
//   0.375 in on D = 24 in, L = 20.4, r = 2.4 in, Sy = 38000 psi, Ey =
//   29.4e6 psi: Pak = 892.12, Pac = 34000 / 54.9 = 619.3078 psi.
//   Crown 90 %, knuckle 6.5 %: L = 21.725 in, r = 1.56 + 0.125 = 1.685 in;
//   L/D = 0.895876, r/D = 0.069485, L/t = 86.9; beta = acos(10.44/20.04) =
//   1.022823, phi = sqrt(5.43125)/1.685 = 1.383089 >= beta: Re = D/2 =
//   12.125 in; r/D <= 0.08: C1 = 9.31 r/D - 0.086 = 0.560901, C2 = 1.25;
//   Peth = 15085.32 psi, Py = 216.9537 psi, G = 69.53244, Pck = Py x
//   2.025120 = 439.3572 psi, Pak = 292.9048 psi below Pac = 34000 / 87.4 =
//   389.0160 psi: the knuckle governs, MAWP 292.9048 psi (UG-32: 237.13
//   psi). New and cold (D = 24, L = 21.6, r = 1.56, t = 0.375 in): Re = 12
//   in, Peth = 32227.64, Py = 333.7838, Pck = 678.0901, Pak = 452.0601 psi
//   below Pac = 585.198 psi.
TEST(PressureReport, DivisionTwoTorisphericalHeadsWithinTheLimitsAreRatedByTheirRule) {
    use_private_settings_home();
    TempFolder dir;
    struct Case {
        const char *name, *knuckle, *crown;
        double l_d, r_d, l_t, beta, phi, re, c1, c2, peth, py, pak, pac, pa, pa_cold;
    };
    const Case cases[] = {
        {"d2tori85", "10.0", "85.0", 0.846392, 0.104124, 82.1, 1.008260, 0.897119, 12.184598,
         0.677054, 1.189278, 23370.876, 417.2652, 561.9616, 411.6223, 411.6223, 619.3078},
        {"d2tori90", "6.5", "90.0", 0.895876, 0.069485, 86.9, 1.022823, 1.383089, 12.125, 0.560901,
         1.25, 15085.32, 216.9537, 292.9048, 389.0160, 292.9048, 452.0601},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(run_variant(
            dir, "bem-div2-us", c.name,
            {{"'FrontHeadKind','1',251,3", "'FrontHeadKind','1',251,4"},
             {"'FrontHeadSF','1',264,2.0",
              std::string("'FrontHeadSF','1',264,2.0\n'','','FrontHeadKnuckle','1',258,") +
                  c.knuckle + "\n'','','FrontHeadCrown','1',259," + c.crown +
                  "\n'','','FrontHeadThk','1',257,0.375"}}));
        const std::string results = read_file(dir.file(std::string(c.name) + ".results"));
        EXPECT_EQ(results.find("Message,Error"), std::string::npos) << results;
        const std::string report = read_file(dir.file(std::string(c.name) + ".KMX"));
        const std::string page =
            page_from(lines_of(report), "KNUCKLE OF THE HEAD (ASME VIII-2 4.3.6)", 100);
        ASSERT_FALSE(page.empty());
        // Printed with four decimals (ratios, angles, Re, C1, C2) or two.
        const auto near = [&](const std::string& caption, double hand, double half_digit) {
            EXPECT_NEAR(hxtest::value_after(page, caption), hand, half_digit) << caption << page;
        };
        near("L/D ...", c.l_d, 5e-5);
        near("r/D ...", c.r_d, 5e-5);
        near("L/t ...", c.l_t, 5e-4);
        near("Angle beta, rad ...", c.beta, 5e-5);
        near("Angle phi, rad ...", c.phi, 5e-5);
        near("Re ...", c.re, 5e-5);
        near("C1 ...", c.c1, 5e-5);
        near("C2 ...", c.c2, 5e-5);
        // Peth near 23371 psi: a unit in the last place of a single-precision
        // value there is 0.002 psi, beside the half unit of the print.
        near("Elastic buckling pressure, Peth ....", c.peth, 0.01);
        near("Internal pressure at yield, Py ....", c.py, 0.005);
        near("Allowable pressure, knuckle, Pak = Pck/1.5 ....", c.pak, 0.005);
        near("Allowable pressure, crown, Pac ....", c.pac, 0.005);
        near("Allowable pressure, Pa = min(Pak, Pac) ....", c.pa, 0.005);
        const std::vector<double> cover = mawp_row(report, "Front Head Cover");
        ASSERT_EQ(cover.size(), 6u);
        EXPECT_NEAR(cover[2], c.pa, 0.05);
        EXPECT_NEAR(cover[5], c.pa_cold, 0.05);
        const std::vector<std::string> all = result_block(results, "ArMAWPDesignAll");
        ASSERT_GE(all.size(), 5u);
        EXPECT_NEAR(std::stod(all[4]), c.pa, c.pa * 1e-5);
    }
}

// The BEM job's 2:1 front bonnet head is checked and rated as built: 0.375
// in nominal less c = 0.125 in, t = 0.25 in, on D = 24.25, L = 21.725, r =
// 4.205 in (VIII-2 4.3.7, k = 2), S = 20000 psi, E = 0.85, at 250 F Sy =
// 34170 psi, Ey = 28.55e6 psi; 4.3.6 by hand:
//   beta = 1.101729, phi = 0.554222, Re = 13.48090 in; r/D = 0.173402:
//   C1 = 0.692 r/D + 0.605 = 0.724994, C2 = 1.46 - 2.6 r/D = 1.009155;
//   Peth = C1 Ey t^2 / (C2 Re (Re/2 - r)) = 37504.95 psi,
//   Py = Sy t / (C2 Re (Re/(2 r) - 1)) = 1041.403 psi, G = 36.01386;
//   Pck = Py (0.77508 G - 0.20354 G^2 + 0.019274 G^3) / (1 + 0.19014 G -
//   0.089534 G^2 + 0.0093965 G^3) = 2092.084 psi, Pak = 1394.723 psi;
//   Pac = 34000 / 87.4 = 389.016 psi; Pa = 389.016 psi.
// The required net thickness, printed without rounding: the crown governs
// (at 0.0625 in Pa = min(196.98, 97.67) = 97.67, the crown's), so Pac =
// 2 S E / (L/t + 0.5) = P gives t = L / (2 S E / P - 0.5) = 21.725 /
// (34000 / 150 - 0.5) = 21.725 / 226.1667 = 0.09606 in (the stepped search
// that sizes the head stops at 0.125 in). At 50 psi on the tube side:
// 21.725 / (680 - 0.5) = 0.03197 in.
TEST(PressureReport, DivisionTwoHeadCheckedAndRatedAsBuilt) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "bem-div2-us");
    const std::vector<std::string> lines = lines_of(read_file(dir.file("bem-div2-us.KMX")));
    const std::string head =
        page_from(lines, "INTERNAL PRESSURE - ELLIPSOIDAL HEAD (ASME VIII-2 4.3.7)", 14);
    ASSERT_FALSE(head.empty());
    EXPECT_DOUBLE_EQ(hxtest::value_after(head, "Required t, no allowance .."), 0.0961) << head;
    const std::string knuckle = page_from(lines, "KNUCKLE OF THE HEAD (ASME VIII-2 4.3.6)", 100);
    ASSERT_FALSE(knuckle.empty());
    const auto value_after = [&](const std::string& caption) {
        return hxtest::value_after(knuckle, caption);
    };
    EXPECT_NEAR(value_after("L/t ..."), 86.9, 1e-3) << knuckle;
    EXPECT_NEAR(value_after("Elastic buckling pressure, Peth ...."), 37504.95, 0.05) << knuckle;
    EXPECT_NEAR(value_after("Internal pressure at yield, Py ...."), 1041.40, 0.01) << knuckle;
    EXPECT_NEAR(value_after("G = Peth/Py ..."), 36.0139, 5e-4) << knuckle;
    EXPECT_NEAR(value_after("Collapse pressure, Pck ...."), 2092.08, 0.01) << knuckle;
    EXPECT_NEAR(value_after("Allowable pressure, knuckle, Pak = Pck/1.5 ...."), 1394.72, 0.01)
        << knuckle;
    EXPECT_NEAR(value_after("Allowable pressure, crown, Pac ...."), 389.02, 0.005) << knuckle;
    EXPECT_NEAR(value_after("Allowable pressure, Pa = min(Pak, Pac) ...."), 389.02, 0.005)
        << knuckle;

    ASSERT_TRUE(run_variant(dir, "bem-div2-us", "d2p50",
                            {{"'TubeDesPress','1',8,150.0", "'TubeDesPress','1',8,50.0"}}));
    const std::string low =
        page_from(lines_of(read_file(dir.file("d2p50.KMX"))),
                  "INTERNAL PRESSURE - ELLIPSOIDAL HEAD (ASME VIII-2 4.3.7)", 14);
    ASSERT_FALSE(low.empty());
    EXPECT_DOUBLE_EQ(hxtest::value_after(low, "Required t, no allowance .."), 0.032) << low;
}

// A 1.8:1 bonnet head (item 260) of the BEM Division 2 job with 15 psi
// vacuum on the tube side, by its own ratio k = D/2h = 1.8:
//   VIII-2 4.3.7 on D = 24 in new, c = 0.125 in: L = (0.44 x 1.8 + 0.02) x
//   24 + 0.125 = 19.613 in, r = (0.5/1.8 - 0.08) x 24 + 0.125 = 4.871667
//   in; on D = 24.25 in: L/D = 0.808784, r/D = 0.200893, L/t = 19.613/0.25
//   = 78.452; Pac = 34000 / (78.452 + 0.5) = 430.641 psi, below Pak =
//   2210.63 psi: MAWP 430.641 psi; new and cold (D = 24, L = 19.488, r =
//   4.746667, t = 0.375 in): Pac = 34000 / 52.468 = 648.014 psi.
//   VIII-2 4.4.7.2, Ko = 0.25346 + 0.13995 x 1.8 + 0.12238 x 1.8^2 -
//   0.015297 x 1.8^3 = 0.812669, Ro = Ko Do = 0.812669 x 24.75 = 20.11356
//   in; Fhe = 0.075 x 28.55e6 x 0.25 / 20.11356 = 26614.51 psi, Fhe/Sy =
//   0.778885, Fic = 15376.5 + 4790.61 = 20167.11 psi, FS = 2.407 - 0.741 x
//   0.590199 = 1.969662, Fha = 10238.87 psi, Pa = 2 x 10238.87 x 0.25 /
//   20.11356 = 254.526 psi.
TEST(PressureReport, DivisionTwoEllipsoidalHeadByItsOwnRatio) {
    use_private_settings_home();
    TempFolder dir;
    ASSERT_TRUE(run_variant(dir, "bem-div2-us", "d2k18",
                            {{"'FrontHeadRatio','1',260,2.0", "'FrontHeadRatio','1',260,1.8"},
                             {"'TubeExtPress','1',10,0.0", "'TubeExtPress','1',10,15.0"}}));
    const std::string report = read_file(dir.file("d2k18.KMX"));
    const std::vector<std::string> lines = lines_of(report);
    const std::string head =
        page_from(lines, "INTERNAL PRESSURE - ELLIPSOIDAL HEAD (ASME VIII-2 4.3.7)", 14);
    ASSERT_FALSE(head.empty());
    EXPECT_DOUBLE_EQ(hxtest::value_after(head, "Ratio D/2h ...."), 1.8) << head;
    EXPECT_NEAR(hxtest::value_after(head, "Crown radius, L ......"), 19.613, 5e-4) << head;
    EXPECT_NEAR(hxtest::value_after(head, "Knuckle radius, r ...."), 4.871667, 5e-5) << head;
    const std::string knuckle = page_from(lines, "KNUCKLE OF THE HEAD (ASME VIII-2 4.3.6)", 100);
    EXPECT_NEAR(hxtest::value_after(knuckle, "L/D ..."), 0.808784, 5e-5) << knuckle;
    EXPECT_NEAR(hxtest::value_after(knuckle, "r/D ..."), 0.200893, 5e-5) << knuckle;
    EXPECT_NEAR(hxtest::value_after(knuckle, "L/t ..."), 78.452, 5e-4) << knuckle;
    EXPECT_NEAR(hxtest::value_after(knuckle, "Allowable pressure, Pa = min(Pak, Pac) ...."),
                430.641, 0.005)
        << knuckle;
    const std::vector<double> cover = mawp_row(report, "Front Head Cover");
    ASSERT_EQ(cover.size(), 6u);
    EXPECT_NEAR(cover[2], 430.641, 0.05);
    EXPECT_NEAR(cover[5], 648.014, 0.05);
    const std::string page =
        page_from(lines, "EXTERNAL PRESSURE - FORMED HEAD (ASME VIII-2 4.4.7)", 40);
    ASSERT_FALSE(page.empty());
    EXPECT_NEAR(hxtest::value_after(page, "Outside radius, Ro ...."), 20.11356, 5e-5) << page;
    EXPECT_NEAR(hxtest::value_after(page, "Fhe = 0.075*Ey*t/Ro ..."), 26614.51, 0.005) << page;
    EXPECT_NEAR(hxtest::value_after(page, "Fic = 0.18*Fhe+0.45*Sy"), 20167.11, 0.005) << page;
    EXPECT_NEAR(hxtest::value_after(page, "Pa = 2*Fha*(t/Ro) ="), 254.526, 0.005) << page;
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
                                     " PASS-PARTITION PLATE (TEMA RCB-9.132)", 14);
    EXPECT_NEAR(value_after(ok, "Pressure difference, q"), 42.3, 1e-6) << ok;
    EXPECT_NE(ok.find(" 1      24.0       24.375     0.985   0.299   42.3       0.5      *"),
              std::string::npos)
        << ok;
    EXPECT_NE(ok.find(" Edge condition judged, * ... 1, plate welded on three sides (bonnet or"),
              std::string::npos)
        << ok;
    EXPECT_NE(ok.find(" Verdict .................... ok, t meets the required and minimum"),
              std::string::npos)
        << ok;
    // No q given: the page says what stands in for it.
    EXPECT_NE(ok.find("q not given: a stand-in, see below"), std::string::npos) << ok;
    EXPECT_NE(ok.find(" on edge condition 1 (the condition judged), 1.5*S*(tm-c)**2/(B*b**2)"),
              std::string::npos)
        << ok;
    ASSERT_TRUE(run_variant(dir, "bem-fixed-us", "pp",
                            {{"'','','PassPlateMat','1',1244,1",
                              "'','','PassPlateMat','1',1244,1\n'','','PassPlateThk','1',1257,0.5"
                              "\n'','','PassPlateDP','1',1671,50.0"}}));
    const std::string thin = page_from(lines_of(read_file(dir.file("pp.KMX"))),
                                       " PASS-PARTITION PLATE (TEMA RCB-9.132)", 14);
    EXPECT_NEAR(value_after(thin, "Pressure difference, q"), 50, 1e-6) << thin;
    EXPECT_NE(thin.find(" 1      24.0       24.375     0.985   0.299   42.3       0.5439   *"),
              std::string::npos)
        << thin;
    EXPECT_NE(
        thin.find(" Verdict .................... t BELOW THE REQUIRED THICKNESS (Warning 356)"),
        std::string::npos)
        << thin;
    EXPECT_NE(thin.find("   q given\n"), std::string::npos) << thin;
    EXPECT_EQ(thin.find("q not given"), std::string::npos) << thin;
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

// The MDMT pressure-ratio page of an SI job prints its pressures in bar, as
// its caption says: the MAWP hot and corroded and the MAWP new and cold of
// the AES front head cover are the design and new-and-cold MAWPs of the
// MAWP summary (held in N/mm2, times 10 in bar), each in its own column
// (the cover has no design-pressure column entry), and the pressure ratio is
// their quotient.
TEST(PressureReport, MdmtRatioPagePrintsPressuresInThePressureUnit) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "aes-floating-si");
    const std::vector<std::string> lines = lines_of(read_file(dir.file("aes-floating-si.KMX")));
    std::vector<double> summary;
    std::vector<std::string> ratio_row;
    bool ratios = false;
    for (const std::string& l : lines) {
        if (l.find("MDMT REDUCTION RATIOS, PRESSURE") != std::string::npos) ratios = true;
        if (!l.starts_with(" Front Head Cover ")) continue;
        std::istringstream in(l.substr(25));
        if (ratios && ratio_row.empty()) {
            for (std::string word; in >> word;) ratio_row.push_back(word);
        } else if (!ratios && summary.empty()) {
            for (std::string word; in >> word;)
                if (word != "T" && word != "S" && word.find_first_of("0123456789") == 0)
                    summary.push_back(std::stod(word));
        }
    }
    // Summary: T, S, MAWP, T, S, MAWP; ratio row: Rp, MAWP hot, -, MAWP cold.
    ASSERT_EQ(summary.size(), 6u) << lines.size();
    ASSERT_EQ(ratio_row.size(), 4u);
    EXPECT_EQ(ratio_row[2], "-");
    EXPECT_NEAR(std::stod(ratio_row[1]), summary[2], 0.06);
    EXPECT_NEAR(std::stod(ratio_row[3]), summary[5], 0.06);
    EXPECT_NEAR(std::stod(ratio_row[0]), summary[2] / summary[5], 0.006);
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
    const std::string results = read_file(dir.file(name + ".results"));
    const auto block = [&](const std::string& key) { return result_block(results, key); };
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
// 6284 ft*lbf, each value with its unit once (q in lbf/ft2, the moment in
// ft*lbf).
TEST(PressureReport, VerticalVesselWindPageMatchesTheHandCheckedGolden) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "bem-vertical-skirt-us");
    const std::vector<std::string> lines =
        lines_of(read_file(dir.file("bem-vertical-skirt-us.KMX")));
    EXPECT_EQ(page_from(lines, " WIND LOAD (ASCE 7)", 17), golden_page("vertical_wind_load.txt"));
}

// The shell's lifting lugs of the same job, against
// tests/fixtures/reports/vertical_lifting_lug.txt: SA-516 70, S = 20000
// psi, L = 9 in, A = 2.5 in, B = 2.25 in, d = 0.75 in.
//   P = f W/n = 2 W/2 = W (impact factor f = 2, n = 2 shell lugs), W the
//   job's empty weight, printed beside it: that of the horizontal job's
//   parts it shares, moved by its 2.0625 in tubesheets (1.5 in before the
//   bonnet flanges' bolt loads reached the UHX-13 analysis; DesignRun
//   weights, t 1.5 -> 2.0625 in: shell 0.879646 (-1.125)(24.375)(0.375) =
//   -9.046, tubesheets 2 (0.28)(0.5625)(581.4033) = +183.142, tie rods
//   -0.104, studs one 0.5 in step longer +4.010 lb) from 4697.80 to
//   4697.80 + 178.003 = 4875.80 lb, printed 4876;
//   the standard lug of that load: the table row 4850 <= P < 5550 gives
//   t = 0.5 in;
//   bending of the plate: k2 = 10.4 (A + 0.5) / L + 1 = 10.4 x 3 / 9 + 1
//   = 4.4667; capacity 1.5 S t L / k2 = 1.5 x 20000 x 0.5 x 9 / 4.4667
//   = 30224 lbf;
//   ligament: k1 = 0.33 / (B - d) + 0.76 (d + B) / (B - d)^2 = 0.22 +
//   1.01333 = 1.23333; S t / k1 = 10000 / 1.23333 = 8108 lbf, the lesser,
//   above P.
TEST(PressureReport, LiftingLugPageMatchesTheHandCheckedGolden) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "bem-vertical-skirt-us");
    const std::vector<std::string> lines =
        lines_of(read_file(dir.file("bem-vertical-skirt-us.KMX")));
    EXPECT_EQ(page_from(lines, " LIFTING LUG", 16), golden_page("vertical_lifting_lug.txt"));
}

// The shell under the same lugs and its verdict (vertical_lifting_lug.txt
// gives the lug: t = 0.5 in, L = 9.0 in): Le = 0.644 (t L^2)^(1/3) = 0.644
// (0.5 x 81)^(1/3) = 0.644 x 3.43414 = 2.2116 in; R = 24.75/2 = 12.375 in,
// Sy = 38 000 psi (SA-516 70 at room temperature), P = 4875.80 lbf, A =
// 2.5 in:
//   t_req = [0.415 sqrt(R)/Sy (1.734 (A + 0.5) P/Le^2 + 0.75 P/Le)]^(2/3)
//         = [3.84182e-5 x (5185.7 + 1653.5)]^(2/3) = 0.26275^(2/3) = 0.4102 in,
// more than the 0.375 in shell; the pad takes the larger of 0.4102 - 0.375
// = 0.0352 and 0.75 x 0.375 = 0.28125 in, rounded up to 1/16 in: 0.3125 in;
// shell and pad 0.6875 in >= 0.4102 in: the shell is held by its pad.
TEST(PressureReport, LiftingLugShellVerdictCountsItsPad) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "bem-vertical-skirt-us");
    const std::string page = page_from(lines_of(read_file(dir.file("bem-vertical-skirt-us.KMX"))),
                                       " LIFTING LUG - WELD BASE, SHELL AND PAD", 12);
    EXPECT_NEAR(value_after(page, "Effective length, Le = 0.644*(t*L**2)**(1/3)"), 2.2116, 1e-4)
        << page;
    EXPECT_NEAR(value_after(page, "Required shell thickness under the lug ..."), 0.4102, 1e-4)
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

// The numbers on the first report line that begins with `name` (after the
// name), or none when no line does.
std::vector<double> row_numbers(const std::string& report, const std::string& name) {
    std::vector<double> out;
    for (const std::string& l : lines_of(report)) {
        if (!l.starts_with(" " + name)) continue;
        std::istringstream in(l.substr(name.size() + 1));
        for (std::string w; in >> w;)
            if (w.find_first_not_of("0123456789.-+*") == std::string::npos &&
                w.find_first_of("0123456789") != std::string::npos)
                out.push_back(std::stod(w));
        break;
    }
    return out;
}

// The `count` lines of the page whose first line is the part's name alone
// and whose second begins with `title` (empty when there is none).
std::string part_page(const std::vector<std::string>& lines, const std::string& name,
                      const std::string& title, std::size_t count) {
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == " " + name && lines[i + 1].starts_with(" " + title)) {
            std::string page;
            for (std::size_t k = i; k < lines.size() && k < i + count; ++k) page += lines[k] + "\n";
            return page;
        }
    return {};
}

// The high-pressure closure of deu-hpclosure-si, worked by hand from the
// job: tube side 16 bar (P = 1.6 N/mm2) at 120 C, allowance c = 3 mm;
// SA-516 70: S = 20 ksi = 137.895 N/mm2, Sy at 120 C (248 F) 34.198 ksi =
// 235.784 N/mm2, at 21.1 C (70 F) 38 ksi = 262.001 N/mm2 (ASME II-D Table
// 1A, Table Y-1); SA-193 B7 Sb = 25 ksi = 172.369 N/mm2, strength 105 ksi.
// Geometry: seat D = 600 + 6 = 606 mm; ring diameter dg = D + 15.875 + 2
// (3 + 1 + 15.875) = 661.625 mm; the channel at its groove: ID 661.625
// rounded up to 662 mm, corroded R = 334 mm, the plate as built is the
// wall there plus (662 - 600) / 2 = 31 mm.
//   Channel (fault of the radiography decided on the wall under the groove):
//   the wall under the groove, TEMA minimum 9.52 mm -> 10 mm, is cut from a
//   plate of 41 mm > 32 mm (UCS-57, P-No. 1): full radiography, E = 1;
//   treq = 1.6 x 334 / (137.895 - 0.96) + 3 = 6.90 mm; the page prints that
//   section's wall, tnom 10 mm (not the 41 mm plate), OD 662 + 20 = 682 mm.
//   Groove: wall left (682 - 661.625) / 2 - 3 = 7.1875 mm; s1 = 1.6 (330.8125
//   / 7.1875 + 0.6) = 74.6017 N/mm2 <= S E = 137.9: "ok". Ring: F = 0.7854 x
//   1.6 x 606^2 = 461483 N, e = 19.05 mm, h = 15 mm (needed 14.21): s2 = 6 F
//   e / (dg pi h^2) = 112.787 N/mm2; combined 1.5 sqrt(74.6017^2 +
//   112.787^2) = 202.84 N/mm2 <= Sy 235.78: "ok".
//   MAWPs of what is built (N/mm2; x 10 in bar): cover t = 606 sqrt(0.3 x
//   1.6 / 137.895) + 3 = 38.75 -> 39 mm: hot 137.895 x 36^2 / (0.3 x 606^2)
//   = 1.622137 (16.22 bar), new and cold on the same seat diameter 137.895
//   x 39^2 / (0.3 x 606^2) = 1.903758 (19.04 bar; shear 3.2 S t / D far
//   above); ring and groove by each check its page prints: the groove wall
//   S E / a1, the combined stress Sy / (1.5 sqrt(a1^2 + a2^2)) and the
//   ring-height rule h >= sqrt(9 F e / (0.8 pi Sy dg)), which holds the
//   bending to 6 x 0.8 Sy / 9 = 0.53333 Sy (125.75 N/mm2 hot): 0.53333 Sy /
//   a2; a1 = 46.62609, a2 = 70.49175 per N/mm2: hot min(2.9575, 1.859865,
//   125.7515 / 70.49175 = 1.783918) = 1.783918 (17.84 bar); new and cold,
//   wall 10.1875 mm, a1 = 33.07239, Sy 262.001: min(137.895 / 33.07239 =
//   4.169490, 2.243227, 0.53333 x 262.001 / 70.49175 = 1.982273) = 1.982273
//   (19.82 bar); bolted gasket (2 pi D y N - Sb Ab) /
//   (0.7854 D^2), y = 68.9476, N = 12.7, Ab = 40 x 130.3223: 8.444214 (84.44
//   bar). The cover governs the tube side (16.22 < 16.93 of the nozzle
//   flanges).
//   Test: the closure's bolts (the cover's bolting) at 1.3 x 172.369 = 224
//   N/mm2 against 0.9 x 723.95 = 651.55 N/mm2; no front head flange, so no
//   row for its bolting.
//   MDMT: the cover held without a weld counts with t / 4 = 9.75 mm =
//   0.384 in (UCS-66(a)(3)), curve D (SA-516 70 over 1.5 in): -55 F = -48 C;
//   the channel's ratio on the wall under the groove 3.9026 x 1 / (10 - 3)
//   = 0.56.
//   Forming (UCS-79): channel 50 x 41 / ((682 - 41) / 2) = 50 x 41 / 320.5
//   = 6.40 % > 5 % (a plate over 5/8 in): marked, note 909 (6.40, 5);
//   shell 50 x 10 / 305 = 1.64 %.
TEST(PressureReport, HighPressureClosureOfTheSampleWorkedByHand) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "deu-hpclosure-si");
    const std::string report = read_file(dir.file("deu-hpclosure-si.KMX"));
    const std::string results = read_file(dir.file("deu-hpclosure-si.results"));
    const std::vector<std::string> lines = lines_of(report);

    // The channel's internal-pressure page: the section under the groove.
    const std::string page = part_page(lines, "Front Head Cylinder", "INTERNAL PRESSURE", 20);
    EXPECT_NE(page.find("Radiography (UW-11) ........ Full          Joint efficiency, E ... 1\n"),
              std::string::npos)
        << page;
    EXPECT_DOUBLE_EQ(value_after(page, "Nominal thickness, tnom ...."), 10.0);
    EXPECT_DOUBLE_EQ(value_after(page, "Outside diameter, OD ......."), 682.0);
    EXPECT_DOUBLE_EQ(value_after(page, "Radius IR .........."), 334.0);
    EXPECT_DOUBLE_EQ(value_after(page, "treq ="), 6.9);

    const std::string p1 = page_from(lines, " HIGH-PRESSURE CLOSURE - CYLINDER AND COVER", 16);
    EXPECT_DOUBLE_EQ(value_after(p1, "Cylinder thickness ........."), 41.0);
    EXPECT_DOUBLE_EQ(value_after(p1, "Joint eff., E ...."), 1.0);
    EXPECT_DOUBLE_EQ(value_after(p1, "Wall under the groove, t = (OD-dg)/2-c ...."), 7.19);
    EXPECT_DOUBLE_EQ(value_after(p1, "Stress at the groove, P*dg/(2*t)+0.6*P ...."), 74.6);
    EXPECT_NE(p1.find("Allowable at the groove, S*E .............. 137.9 N/mm2      ok"),
              std::string::npos)
        << p1;
    const std::string p2 = page_from(lines, " HIGH-PRESSURE CLOSURE - SHEAR RING AND BOLTS", 19);
    EXPECT_DOUBLE_EQ(value_after(p2, "Combined stress, 1.5*sqrt(s1**2+s2**2) ..........."), 202.84);
    EXPECT_NE(p2.find("Limit of the combined stress, Sy ................. 235.78 N/mm2   ok"),
              std::string::npos)
        << p2;
    EXPECT_NE(p2.find("Cover, S*(t-c)**2/(C*D**2) .. 1.622 N/mm2          1.904 N/mm2"),
              std::string::npos)
        << p2;
    EXPECT_NE(p2.find("Ring height needed, sqrt(9*F*e/(Sy*2.51328*d)) ... 14.2 mm        ok"),
              std::string::npos)
        << p2;
    EXPECT_DOUBLE_EQ(value_after(p2, "Bending limit of the height rule, 6*0.8*Sy/9 ....."), 125.75);
    EXPECT_NE(p2.find("Groove wall, s1 at S*E ...... 2.957 N/mm2          4.169 N/mm2"),
              std::string::npos)
        << p2;
    EXPECT_NE(p2.find("Ring, combined stress at Sy . 1.86 N/mm2           2.243 N/mm2"),
              std::string::npos)
        << p2;
    EXPECT_NE(p2.find("Ring, s2 at the height rule . 1.784 N/mm2          1.982 N/mm2"),
              std::string::npos)
        << p2;
    EXPECT_NE(p2.find("Shear ring and groove, least  1.784 N/mm2          1.982 N/mm2"),
              std::string::npos)
        << p2;
    EXPECT_NE(p2.find("Bolted gasket ............... 8.444 N/mm2          8.444 N/mm2"),
              std::string::npos)
        << p2;
    const std::string p3 = page_from(lines, " HIGH-PRESSURE CLOSURE - GASKET AND BOLTING", 12);
    // y of gasket 1322, 10 000 psi = 68.9476 N/mm2, to the digits the
    // flange pages give it.
    EXPECT_NE(p3.find("Gasket seating stress, y ... 68.95 N/mm2"), std::string::npos) << p3;
    EXPECT_NE(p3.find("Bolt area provided ........................ 5213 mm2         ok"),
              std::string::npos)
        << p3;
    EXPECT_NE(p3.find(" 5.2 mm           ok"), std::string::npos) << p3;

    // The summaries: MAWP rows (design temperature, S, MAWP, then new and
    // cold), the governing mark of the tube side on the cover.
    EXPECT_EQ(row_numbers(report, "Front Head Cover "),
              (std::vector<double>{120, 137.9, 16.22, 21.1, 137.9, 19.04}));
    EXPECT_NE(report.find(" Front Head Cover         T    120   137.9     16.22+"),
              std::string::npos);
    EXPECT_EQ(row_numbers(report, "High-Pressure Closure    T"),
              (std::vector<double>{120, 137.9, 17.84, 21.1, 137.9, 19.82}));
    EXPECT_EQ(row_numbers(report, "Front Cover Flg Bolting  T"),
              (std::vector<double>{120, 172.37, 84.44, 21.1, 172.37, 84.44}));
    EXPECT_EQ(report.find("Front Head Flg Bolting"), std::string::npos);
    EXPECT_NE(
        report.find(" Front Cover Flg Bolting SA-193 B7, d <= 2-1/2 in            224     651.55"),
        std::string::npos);
    EXPECT_NE(report.find(" Front Head Cover           D      -48           -         -       -48"),
              std::string::npos);
    EXPECT_NE(
        report.find(" Front Head Cylinder            0.56        3.9      1         10       3"),
        std::string::npos);
    EXPECT_EQ(row_numbers(report, "Front Head Cylinder  SA-516 70 Plate"),
              (std::vector<double>{41, 320.5, 6.4, 5}));
    // The row is marked over its limit: its last mark is "*".
    for (const std::string& l : lines) {
        if (l.starts_with(" Front Head Cylinder  SA-516 70 Plate")) {
            EXPECT_EQ(l.substr(l.find_last_not_of(" \r")), "*") << l;
        }
    }
    EXPECT_NE(report.find(" * Over the limit of UCS-79(d): to be heat treated after forming"),
              std::string::npos);
    EXPECT_EQ(row_numbers(report, "Shell                SA-516 70 Plate"),
              (std::vector<double>{10, 305, 1.64, 40}));
    EXPECT_NE(results.find("Message,Note; 909; 2;6.400000; 0;5.000000; 0,0"), std::string::npos)
        << results;
    EXPECT_EQ(results.find("Message,Warning;3941"), std::string::npos) << results;
}

// Two variants of deu-hpclosure-si, worked by hand as above:
//   100 bar (P = 10 N/mm2): the groove section at E = 1 needs 10 x 334 /
//   (137.895 - 6) + 3 = 28.32 -> 29 mm, OD 720 mm; the wall left under the
//   groove (720 - 661.625) / 2 - 3 = 26.1875 mm: s1 = 10 (330.8125 / 26.1875
//   + 0.6) = 132.3246 N/mm2 <= 137.9 ("ok"); F = 2884271.5 N, h = 36 mm
//   (needed 35.51): s2 = 6 F e / (dg pi h^2) = 122.3812 N/mm2; combined 1.5
//   sqrt(132.3246^2 + 122.3812^2) = 270.362 N/mm2 > Sy 235.784: "fails" and
//   warning 3941 (270.362, 235.784); the closure's MAWP Sy / (1.5 sqrt(a1^2
//   + a2^2)) = 235.784 / 27.0362 = 8.72105 N/mm2 = 87.21 bar, new and cold
//   on the 29.1875 mm wall, a1 = 11.93405, Sy 262.001: 262.001 / 25.6405 =
//   10.21825 N/mm2 = 102.18 bar (the class 150 nozzle flanges govern); the
//   ring-height rule, 0.53333 Sy / a2 = P (h / h needed)^2 = 10 (36 /
//   35.514)^2 = 10.2755 N/mm2 hot and 10.2755 x 262.001 / 235.784 = 11.418
//   new and cold, does not govern here.
//   60 bar and a 450 mm channel: the groove section, ID 450 + 61.625 ->
//   512 mm, corroded R = 259 mm: with E = 0.85 6 x 259 / (117.211 - 3.6) +
//   3 = 16.68 -> 17 mm would make the plate 17 + 31 = 48 mm; that plate is
//   over 32 mm, so E = 1: 6 x 259 / (137.895 - 3.6) + 3 = 14.57 -> 15 mm,
//   the plate (512 + 30 - 450) / 2 = 46 mm.
TEST(PressureReport, HighPressureClosureVariantsWorkedByHand) {
    use_private_settings_home();
    TempFolder dir;
    ASSERT_TRUE(run_variant(dir, "deu-hpclosure-si", "hp100",
                            {{"'TubeDesPress','1',8,16.0", "'TubeDesPress','1',8,100.0"}}));
    const std::string report = read_file(dir.file("hp100.KMX"));
    const std::string results = read_file(dir.file("hp100.results"));
    const std::vector<std::string> lines = lines_of(report);
    const std::string p1 = page_from(lines, " HIGH-PRESSURE CLOSURE - CYLINDER AND COVER", 16);
    EXPECT_DOUBLE_EQ(value_after(p1, "Outside diameter ."), 720.0);
    EXPECT_DOUBLE_EQ(value_after(p1, "Stress at the groove, P*dg/(2*t)+0.6*P ...."), 132.32);
    EXPECT_NE(p1.find("137.9 N/mm2      ok"), std::string::npos) << p1;
    const std::string p2 = page_from(lines, " HIGH-PRESSURE CLOSURE - SHEAR RING AND BOLTS", 19);
    EXPECT_DOUBLE_EQ(value_after(p2, "Combined stress, 1.5*sqrt(s1**2+s2**2) ..........."), 270.36);
    EXPECT_NE(p2.find("235.78 N/mm2   fails"), std::string::npos) << p2;
    EXPECT_NE(results.find("Message,Warning;3941;200;270.36"), std::string::npos) << results;
    EXPECT_NE(results.find(";235.78"), std::string::npos);
    EXPECT_EQ(row_numbers(report, "High-Pressure Closure    T"),
              (std::vector<double>{120, 137.9, 87.21, 21.1, 137.9, 102.18}));

    ASSERT_TRUE(run_variant(dir, "deu-hpclosure-si", "hp60",
                            {{"'TubeDesPress','1',8,16.0", "'TubeDesPress','1',8,60.0"},
                             {"'FrontCylID','1',480,600.0", "'FrontCylID','1',480,450.0"}}));
    EXPECT_NE(read_file(dir.file("hp60.results")).find("ChannelThk,46.000000,0"),
              std::string::npos);
    const std::string page = part_page(lines_of(read_file(dir.file("hp60.KMX"))),
                                       "Front Head Cylinder", "INTERNAL PRESSURE", 20);
    EXPECT_NE(page.find("Full          Joint efficiency, E ... 1\n"), std::string::npos) << page;
    EXPECT_DOUBLE_EQ(value_after(page, "Nominal thickness, tnom ...."), 15.0);
}

// The forming strains of aes-floating-si (UCS-79, Table UG-79-1), each on
// the mean radius Rf the page prints:
//   shell, 600 mm ID, 10 mm: Rf = (620 - 10) / 2 = 305 mm, 50 x 10 / 305 =
//   1.64 %; the floating head's dish-only cover (rear cover), 12 mm on the
//   dish radius L = 0.8 B = 0.8 x 570 = 456 mm (Appendix 1-6, B the ring
//   flange's bore 564 + 2 x 3 mm): Rf = 456 + 12 / 2 = 462 mm, 75 x 12 /
//   462 = 1.948 %, printed 1.95 (the page printed Rf 6 mm before).
TEST(PressureReport, FormingStrainsOnTheMeanFormingRadius) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "aes-floating-si");
    const std::string report = read_file(dir.file("aes-floating-si.KMX"));
    EXPECT_EQ(row_numbers(report, "Shell                SA-516 70 Plate"),
              (std::vector<double>{10, 305, 1.64, 40}));
    EXPECT_EQ(row_numbers(report, "Rear Head Cover      SA-516 70 Plate"),
              (std::vector<double>{12, 462, 1.95, 40}));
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

INSTANTIATE_TEST_SUITE_P(
    Examples, SampleReports,
    ::testing::Values("bem-fixed-us", "beu-utube-si", "aes-floating-si", "bku-div2-us",
                      "bku-kettle-us", "bem-tsflange-us", "bem-ffjoint-us", "bem-bellows-si",
                      "bem-nozloads-us", "bem-vertical-lugs-us", "bem-vertical-skirt-us",
                      "bem-vertical-ring-us", "bem-nozzles-us", "bfu-longbaffle-si",
                      "deu-hpclosure-si", "beu-div2-si", "beu-double-si", "bkm-kettle-fixed-us",
                      "bem-largeopening-us", "bem-div2-us", "bem-stdflange-us"));

// The skirt sample's anchor-bolt page, against the golden page
// tests/fixtures/reports/skirt_anchor_bolt_bearing.txt, read and checked by
// hand:
//   SA-193 B7 anchor bolts at room temperature, Rp0.2 = 105 000 psi, Rm =
//   125 000 psi (ASME II-D, bolting up to 2.5 in): f_B = min(105 000/1.65,
//   125 000/2.0625) = min(63 636, 60 606) = 60 606 psi;
//   four 1/2 in bolts, 13 threads per inch (pitch 1.954 mm): d_s = 0.5 -
//   0.9743 x 1.954/25.4 = 0.42505 in, A_s = pi/4 d_s^2 = 0.14189 in2;
//   preload F_0 = 0.5 f_B A_s = 4299.8 lbf; with the moment at the skirt's
//   placed support M = 85 909.8 lbf in and W = 8412.22 lbf (SupportsReport.
//   SkirtCarriesTheVesselOnceAtItsMovedSupport) the bolt tension (4 M/d_B -
//   W)/n = (12 495.97 - 8412.22)/4 = 1020.9 lbf (uplift, d_B = 27.5 in) is
//   below it, so the bolt force is F_0 and s_B = F_0/A_s = f_B/2 = 30 303 psi
//   (no mark); ring load F_R = W + 4 M/D_m = 8412.22 + 4 x 85 909.8/26.625 =
//   21 318.9 lbf > n F_0 = 17 199 lbf: F_Rd = 21 318.9 lbf; on the ring of
//   the layout (D_m = 26.625 in, b_r = 4.125 in) p = F_Rd/(pi D_m b_r) =
//   21 318.9/345.035 = 61.79 -> 62 psi; concrete class 1 (item 1572 empty),
//   "C20": p_c = 5.9 N/mm2 = 5.9 x 145.0326 = 855.69 -> 856 psi (no mark);
//   width needed F_Rd/(pi D_m p_c) = 21 318.9/71 574 = 0.2979 in, below b_r
//   (no mark).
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
