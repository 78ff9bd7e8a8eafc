// The sample job with external loads on two nozzles: the WRC 107 check of
// the shell inlet S1 and the tube-side nozzle T1 runs in a design run, stays
// within the allowable stress intensity, and the same job with loads twenty
// times as large reports both nozzles as overstressed.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

std::string run_job(const TempFolder& dir, const std::string& name, const std::string& text) {
    const std::string job = dir.file(name + ".KMT");
    std::ofstream(job, std::ios::binary) << text;
    EXPECT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                          dir.file("stdout.txt")),
              0);
    return read_file(dir.file(name + ".results"));
}

// The job's load lines ('NozS1Radial', ... item 3800 + 10 q + i) with every
// value multiplied by `factor`.
std::string scaled_loads(const std::string& job, int factor) {
    std::istringstream in(job);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("'','','NozS1") || line.starts_with("'','','NozT1")) {
            const std::size_t comma = line.rfind(',');
            const int value = std::stoi(line.substr(comma + 1));
            line = line.substr(0, comma + 1) + std::to_string(value * factor);
        }
        out += line + "\n";
    }
    return out;
}

// The job with the line of item `item` replaced by `line` (or `line`
// added after the line of item `after` when the job has no line of `item`).
std::string with_item(const std::string& job, int item, const std::string& line, int after = 0) {
    std::istringstream in(job);
    std::string out;
    bool done = false;
    const auto is_item = [](const std::string& l, int n) {
        return l.starts_with("'','','") &&
               l.find("'," + std::to_string(n) + ",") != std::string::npos;
    };
    for (std::string l; std::getline(in, l);) {
        if (is_item(l, item)) {
            out += line + "\n";
            done = true;
            continue;
        }
        out += l + "\n";
        if (!done && after > 0 && is_item(l, after)) {
            out += line + "\n";
            done = true;
        }
    }
    EXPECT_TRUE(done) << "item " << item;
    return out;
}

// The factor printed after the `nth` (1-based) line of the report that
// begins with `label` (the quantity and figure columns of a WRC 107 stress
// page); -1 when there is none.
double page_factor(const std::string& report, const std::string& label, int nth) {
    std::size_t at = 0;
    for (int k = 0; k < nth; ++k) {
        at = report.find("\n" + label, at == 0 ? 0 : at + 1);
        if (at == std::string::npos) return -1;
    }
    std::istringstream rest(report.substr(at + 1 + label.size()));
    double v = -1;
    rest >> v;
    return v;
}

// The eight stress intensities of the `nth` WRC 107 intensity page, in the
// page's order Au, Bu, Cu, Du, Al, Bl, Cl, Dl.
std::vector<double> page_intensities(const std::string& report, int nth) {
    const std::string label = "\n Intensity S          ";
    std::size_t at = 0;
    for (int k = 0; k < nth; ++k) {
        at = report.find(label, at == 0 ? 0 : at + 1);
        if (at == std::string::npos) return {};
    }
    std::istringstream rest(report.substr(at + label.size()));
    std::vector<double> v(8, -1);
    for (double& x : v) rest >> x;
    return v;
}

std::vector<std::string> overstress_lines(const std::string& results) {
    std::vector<std::string> lines;
    std::istringstream in(results);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("Message,Warning; 186;")) lines.push_back(line);
    return lines;
}

TEST(NozzleLoadsRun, LoadsWithinTheAllowablesAndAnOverloadedVariant) {
    use_private_settings_home();
    const std::string job = read_file(std::string(HX_SOURCE_DIR) + "/examples/bem-nozloads-us.KMT");
    ASSERT_FALSE(job.empty());
    TempFolder dir;
    const std::string within = run_job(dir, "within", job);
    EXPECT_EQ(within.find("Message,Error"), std::string::npos) << within;
    EXPECT_TRUE(overstress_lines(within).empty()) << within;
    EXPECT_NE(within.find("MissingForms,0,"), std::string::npos);

    // Twenty times the loads: message 186 for nozzle components 61 (S1) and
    // 63 (T1), each with its largest stress intensity against the allowable
    // S_a = 1.5 S = 1.5 x 20000 = 30000 psi (SA-516 70 shell at 300 F, ASME
    // II-D Table 1A: 20.0 ksi).
    const std::string over = run_job(dir, "over", scaled_loads(job, 20));
    const std::vector<std::string> lines = overstress_lines(over);
    ASSERT_EQ(lines.size(), 2u) << over;
    EXPECT_TRUE(lines[0].starts_with("Message,Warning; 186;61;")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("Message,Warning; 186;63;")) << lines[1];
    for (const std::string& l : lines) {
        // "Message,Warning; 186;<component>;<largest intensity>; 0;<S_a>; 0,0"
        EXPECT_NE(l.find("; 0;30000.000000;"), std::string::npos) << l;
        const std::size_t from = l.find(';', l.find("186;") + 4) + 1;
        EXPECT_GT(std::stod(l.substr(from, l.find(';', from) - from)), 30000.0) << l;
    }
}

// The factors of S1 read at its own gamma and beta. S1 (NPS 6, ro =
// 3.3125 in) on the 24 in ID shell, ts = 0.375 in, c = 0.125 in: Rm = (24.75
// - 0.375 + 0.125)/2 = 12.25 in, T = 0.25 in, gamma = 49, beta = 0.875 x
// 3.3125 / 12.25 = 0.236607. Each factor is the WRC 537 fit (Original) of
// the curves gamma = 35 and 50 at that beta, interpolated linearly in gamma
// and logarithmically in the factor (weight 14/15 on 50):
//   3A: 1.493294 and 1.966957 -> 1.931160     4A: 2.978710, 4.509543 -> 4.386576
//   3B: 3.456474 and 4.448726 -> 4.374504     4B: 1.487422, 2.022733 -> 1.981702
// printed to four decimals.
TEST(NozzleLoadsRun, CylinderFactorsAtTheNozzlesOwnBeta) {
    use_private_settings_home();
    const std::string job = read_file(std::string(HX_SOURCE_DIR) + "/examples/bem-nozloads-us.KMT");
    ASSERT_FALSE(job.empty());
    TempFolder dir;
    run_job(dir, "beta", job);
    const std::string report = read_file(dir.file("beta.KMX"));
    // First the circumferential, then the longitudinal page of S1.
    EXPECT_DOUBLE_EQ(page_factor(report, " N/(Mc/(Rm^2 b))  3A|4A", 1), 1.9312);
    EXPECT_DOUBLE_EQ(page_factor(report, " N/(ML/(Rm^2 b))  3B|4B", 1), 4.3745);
    EXPECT_DOUBLE_EQ(page_factor(report, " N/(Mc/(Rm^2 b))  3A|4A", 2), 4.3866);
    EXPECT_DOUBLE_EQ(page_factor(report, " N/(ML/(Rm^2 b))  3B|4B", 2), 1.9817);
}

// A nozzle inside the charts next to the pole of the 2C fit of gamma = 25
// (beta 0.308466) gets its factors from the charts, with no Warning 357
// ("outside the WRC 107 charts"). The sample with a 0.55 in shell (item
// 456) and S1 of NPS 8, 8.625 x 0.5 in: Rm = (25.1 - 0.55 + 0.125)/2 =
// 12.3375 in, T = 0.425 in, gamma = 29.0294, beta = 0.875 x 4.3125 /
// 12.3375 = 0.305851. By hand between the curves 25 and 35 (weight 0.40294
// on 35): 2C: gamma 25 (N(b) - N(q)) / D(b) with the pole q = 0.308466,
// N(q) = -1.268886E-03, N(b) = 0.0050388, D(b) = 0.2862819: 0.0220330;
// gamma 35: 0.0166059; -> 0.019660. 2C-1: 0.0232175, 0.0174140 -> 0.020677.
// 1C: 0.0456212, 0.0378893 -> 0.042332.
TEST(NozzleLoadsRun, NozzleNextToAPoleOfAFitIsInsideTheCharts) {
    use_private_settings_home();
    std::string job = read_file(std::string(HX_SOURCE_DIR) + "/examples/bem-nozloads-us.KMT");
    ASSERT_FALSE(job.empty());
    job = with_item(job, 456, "'','','ShellThk','1',456,0.55", 455);
    job = with_item(job, 1856, "'','','Noz1OD','1',1856,8.625");
    job = with_item(job, 2046, "'','','Noz1Wall','1',2046,0.5");
    TempFolder dir;
    const std::string results = run_job(dir, "pole", job);
    EXPECT_EQ(results.find("Message,Warning; 357;"), std::string::npos) << results;
    const std::string report = read_file(dir.file("pole.KMX"));
    EXPECT_NE(report.find("gamma = Rm/T ......... 29.03"), std::string::npos);
    EXPECT_NE(report.find("beta = 0.875*ro/Rm .. 0.306"), std::string::npos);
    EXPECT_EQ(report.find("Outside the WRC 107 charts"), std::string::npos);
    // 2C-1 and 1C on the circumferential page, 2C on the longitudinal one.
    EXPECT_DOUBLE_EQ(page_factor(report, " M/P              2C-1|1C-1", 1), 0.0207);
    EXPECT_DOUBLE_EQ(page_factor(report, "                  1C|2C    ", 1), 0.0423);
    EXPECT_DOUBLE_EQ(page_factor(report, "                  1C|2C    ", 2), 0.0197);
}

// T1 (nozzle 3, 4.5 x 0.337 in) moved into the crown of the front head
// (location 1, on the axis), a 2:1 ellipsoidal head of 24 in ID, 0.375 in
// wall, c = 0.125 in, 150 psi: the sphere of the crown, K1 Di = 0.9 x
// (24 + 2 x 0.125) = 21.825 in (UG-37(a)), T = 0.25, Rm = 21.825 + 0.125 =
// 21.95 in, U = 2.25 / sqrt(21.95 x 0.25) = 0.9605; with the front head
// torispherical (item 251 = 4; crown L = 24.75 in, the head's outside
// diameter, and L + c = 24.875): Rm = 25.0, U = 0.9. The factors are the WRC
// 537 fits of SP-2/3/5/6 and SM-2/3/5/6 at U, interpolated linearly in rho
// = 1.17925 and gamma = 10.1132; the pressure stress is taken on the crown,
// 150 (Ro - 0.8 x 0.25) / 0.5 with Ro = L' + 0.25: 6562.5 and 7477.5 psi.
// Intensities by hand, in page order Au, Bu, Cu, Du, Al, Bl, Cl, Dl (the
// sheet of tests/parts/nozzles/nozzle_loads_bem_test.cpp):
//   2:1:  4767.16, 8054.77, 4763.86, 8059.84, 8536.49, 6195.74, 8534.83, 6199.37
//   tori: 5591.43, 9040.38, 5588.38, 9045.06, 9589.24, 7050.95, 9587.64, 7054.54
// printed to the psi.
TEST(NozzleLoadsRun, NozzleInTheCrownOfAFormedHead) {
    use_private_settings_home();
    std::string job = read_file(std::string(HX_SOURCE_DIR) + "/examples/bem-nozloads-us.KMT");
    ASSERT_FALSE(job.empty());
    job = with_item(job, 1873, "'','','Noz3Location','1',1873,1");
    job = with_item(job, 1888, "'','','Noz3Orient','1',1888,360");
    struct Case {
        std::string name, job, rm, u;
        std::vector<double> intensity;
    };
    const Case cases[] = {
        {"ellipsoidal",
         job,
         "Mean radius, Rm ...... 21.95 in",
         "U = ro/SQRT(Rm*T)        .. 0.96",
         {4767.16, 8054.77, 4763.86, 8059.84, 8536.49, 6195.74, 8534.83, 6199.37}},
        {"torispherical",
         with_item(job, 251, "'','','FrontHeadKind','1',251,4"),
         "Mean radius, Rm ...... 25.0 in",
         "U = ro/SQRT(Rm*T)        .. 0.9 ",
         {5591.43, 9040.38, 5588.38, 9045.06, 9589.24, 7050.95, 9587.64, 7054.54}},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        const std::string results = run_job(dir, c.name, c.job);
        EXPECT_EQ(results.find("Message,Warning; 357;"), std::string::npos) << c.name;
        const std::string report = read_file(dir.file(c.name + ".KMX"));
        EXPECT_NE(report.find("SPHERICAL SHELL OR HEAD"), std::string::npos) << c.name;
        // The moment rows come from the SM charts.
        EXPECT_NE(report.find(" N T sqrt(RmT)/M1 SM|SR "), std::string::npos) << c.name;
        EXPECT_NE(report.find(c.rm), std::string::npos) << c.name;
        EXPECT_NE(report.find(c.u), std::string::npos) << c.name;
        // S1 on the shell comes first, T1 second.
        const std::vector<double> got = page_intensities(report, 2);
        ASSERT_EQ(got.size(), 8u);
        for (std::size_t q = 0; q < 8; ++q)
            EXPECT_NEAR(got[q], c.intensity[q], 0.5 + 1e-9) << c.name << " point " << q;
    }
}

// S1 with a reinforcing pad of 10.0 x 0.375 in (items 2061, 2076) is taken
// at the nozzle (shell and pad, T = 0.625 in) and at the pad's edge (shell
// alone, T = 0.25 in, an attachment of ro = 5.0 in, beta = 0.875 x 5 /
// 12.25 = 0.357143, gamma = 49); the larger governs. By hand (the sheet of
// tests/parts/nozzles/nozzle_loads_bem_test.cpp): at the nozzle the largest
// intensity is 7717.75 psi (Cl), at the pad edge 8412.57 psi (Cl); the pad
// edge governs, with Au, Bu, Cu, Du, Al, Bl, Cl, Dl = 6776.50, 7279.44,
// 5974.92, 7791.36, 7206.33, 7307.74, 8412.57, 6916.78.
TEST(NozzleLoadsRun, PaddedNozzleGovernedByThePadEdge) {
    use_private_settings_home();
    std::string job = read_file(std::string(HX_SOURCE_DIR) + "/examples/bem-nozloads-us.KMT");
    ASSERT_FALSE(job.empty());
    job = with_item(job, 2061, "'','','Noz1PadOD','1',2061,10.0", 2046);
    job = with_item(job, 2076, "'','','Noz1PadThk','1',2076,0.375", 2061);
    TempFolder dir;
    const std::string results = run_job(dir, "pad", job);
    EXPECT_EQ(results.find("Message,Error"), std::string::npos) << results;
    const std::string report = read_file(dir.file("pad.KMX"));
    EXPECT_NE(report.find("Stresses taken at ....... edge of the pad, shell alone (governs)"),
              std::string::npos);
    EXPECT_NE(report.find("Effective thick., T .. 0.25 in"), std::string::npos);
    EXPECT_NE(report.find("Nozzle radius, ro .... 5.0 in"), std::string::npos);
    const std::vector<double> want{6776.50, 7279.44, 5974.92, 7791.36,
                                   7206.33, 7307.74, 8412.57, 6916.78};
    const std::vector<double> got = page_intensities(report, 1);
    ASSERT_EQ(got.size(), 8u);
    for (std::size_t q = 0; q < 8; ++q) EXPECT_NEAR(got[q], want[q], 0.5 + 1e-9) << q;
}

// A class 300 nozzle flange under loads: the tube side at 625 F with its
// nozzle flanges rated class 300 (item 1831 = 2) and T1 loaded with F = 400
// lbf, MC = 3000 lbf-in, ML = 0. The NPS 4 flange has the raised face of the
// B16.5 facing table, R = 6 3/16 = 6.1875 in, in every class; with no gasket
// width known G = R (Note 996):
//   Pe = 4 F/(pi G^2) + 16 M/(pi G^3) = 1600/120.2759 + 48000/744.2070
//      = 13.3027 + 64.4979 = 77.80 psi
//   4 F G + 16 M = 9900 + 48000 = 57900
TEST(NozzleLoadsRun, Class300NozzleFlangeUnderLoads) {
    use_private_settings_home();
    std::string job = read_file(std::string(HX_SOURCE_DIR) + "/examples/bem-nozloads-us.KMT");
    ASSERT_FALSE(job.empty());
    job = with_item(job, 6, "'','','TubeDesTemp','1',6,625.0");
    job = with_item(job, 1831, "'','','TSNozRating','1',1831,2");
    job = with_item(job, 3803, "'','','NozT1Radial','100',3803,400");
    job = with_item(job, 3833, "'','','NozT1MomentCirc','500',3833,3000");
    job = with_item(job, 3843, "'','','NozT1MomentLong','500',3843,0");
    TempFolder dir;
    const std::string results = run_job(dir, "c300", job);
    EXPECT_EQ(results.find("Message,Error"), std::string::npos) << results;
    EXPECT_NE(results.find("Message,Note; 996;83;6.187500;"), std::string::npos) << results;
    const std::string report = read_file(dir.file("c300.KMX"));
    EXPECT_NE(report.find(" T1  Welding neck 4.5    300 "), std::string::npos);
    // The load pages of S1 and T1, in that order.
    const std::string heading = "NOZZLE FLANGE UNDER EXTERNAL LOADS";
    const std::size_t t1 = report.find(heading, report.find(heading) + 1);
    ASSERT_NE(t1, std::string::npos);
    const std::string page = report.substr(t1, 1200);
    EXPECT_NE(page.find("Gasket reaction diameter, G  6.1875 in"), std::string::npos) << page;
    EXPECT_NE(page.find("Equivalent pressure, Pe .... 77.8 psi"), std::string::npos) << page;
    EXPECT_NE(page.find("4*F*G + 16*M ............. 57900"), std::string::npos) << page;
}

// The nozzle report of the sample: the WRC 107 pages of S1 and T1 (seven
// pages each, the stress tables numbered 3 to 6 of 7), the nozzle-flange
// summary and the flange load page of each loaded nozzle, with no page
// missing its form and no value cut. The flange of S1 (NPS 6 class 150,
// G = 8.5 in, the raised face: no gasket width is known) under F = 100 lbf
// and MC = ML = 500 lbf-in, whose resultant M = sqrt(500^2 + 500^2) =
// 707.107 lbf-in (UG-44(b)): Peq = 4 F/(pi G^2) + 16 M/(pi G^3) = 400/226.98
// + 11313.7/1929.34 = 1.7623 + 5.8641 = 7.63 psi.
// With load method 3 (allowable loads by curves and fitted factors) the
// three external-load pages and the seven fitted-factor pages of each of
// the four nozzles follow instead of the WRC 107 pages.
TEST(NozzleLoadsRun, ReportHoldsTheNozzlePages) {
    use_private_settings_home();
    const std::string job = read_file(std::string(HX_SOURCE_DIR) + "/examples/bem-nozloads-us.KMT");
    ASSERT_FALSE(job.empty());
    TempFolder dir;
    const auto count = [](const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos;
             at = text.find(what, at + 1))
            ++n;
        return n;
    };
    const std::string wrc = run_job(dir, "wrc", job);
    EXPECT_NE(wrc.find("MissingForms,0,"), std::string::npos);
    EXPECT_EQ(wrc.find("CutFields"), std::string::npos);
    const std::string report = read_file(dir.file("wrc.KMX"));
    EXPECT_EQ(count(report, "LOCAL STRESSES IN THE SHELL AT THE NOZZLE, WRC BULLETIN 107"), 2u);
    EXPECT_EQ(count(report, "Page 3  of 7"), 2u);
    EXPECT_EQ(count(report, "NOZZLE FLANGES"), 1u);
    EXPECT_EQ(count(report, "NOZZLE FLANGE UNDER EXTERNAL LOADS"), 2u);
    EXPECT_NE(report.find("Equivalent pressure, Pe .... 7.63 psi"), std::string::npos);

    std::string method3 = job;
    const std::string from = "'NozzleLoadMethod','2',224,2";
    ASSERT_NE(method3.find(from), std::string::npos);
    method3.replace(method3.find(from), from.size(), "'NozzleLoadMethod','3',224,3");
    const std::string fit = run_job(dir, "fit", method3);
    EXPECT_NE(fit.find("MissingForms,0,"), std::string::npos);
    EXPECT_EQ(fit.find("CutFields"), std::string::npos);
    const std::string fit_report = read_file(dir.file("fit.KMX"));
    EXPECT_EQ(count(fit_report, "Allowable radial load, W = (Sy - Sm) Rm^2 / C1"), 4u);
    EXPECT_EQ(count(fit_report, "LOCAL STRESSES BY FITTED FACTORS: DATA"), 4u);
    EXPECT_EQ(count(fit_report, "WRC BULLETIN 107"), 0u);
}

// The number printed after the first `caption` of the report; -1 when
// there is none.
double after_caption(const std::string& report, const std::string& caption) {
    const std::size_t at = report.find(caption);
    if (at == std::string::npos) return -1;
    std::istringstream rest(report.substr(at + caption.size()));
    double v = -1;
    rest >> v;
    return v;
}

// The sample with load method 1, the allowable loads by curves, on nozzle
// S1 (6.625 in OD on the 24 in ID shell of SA-516 70, 150 psi at 300 F,
// c = 0.125 in). The shell wall is the TEMA RCB-3.13 minimum for a 24 in
// carbon steel shell, t = 0.375 in (UG-27 asks less, 150 x 12.125 /
// (20000 x 0.85 - 0.6 x 150) + 0.125 = 0.2325 in), so D = 24.75 in; S =
// 20000 psi and Sy = 33670 psi at 300 F (II-D Tables 1A and Y-1).
//   R = (D - t + c)/2 = 12.25 in, T = t - c = 0.25 in, r = 3.3125 in;
//   gamma = R/T = 49, beta = 0.875 r/R = 0.236607 (rows 0.20/0.25,
//   fraction ln(1.183036)/ln(1.25) = 0.753254; columns 15/50, fraction
//   34/35 on the logarithms): C1 = 838.28, C2 = 1169.50, C3 = 520.87
//   (C2: 152 (145/152)^0.753254 = 146.697 and 1350 (1210/1350)^0.753254 =
//   1243.13, then 146.697 (1243.13/146.697)^(34/35) = 1169.50).
//   sp = 2 p (R - T/2)/T = 300 x 12.125/0.25 = 14550 psi = s.
//   W = (Sy - s) R^2/C1 = 19120 x 150.0625/838.28 = 3423 lbf.
//   The moments take the nozzle radius as their lever:
//   M2 = Sy R^2 r/C2 = 33670 x 150.0625 x 3.3125/1169.50 = 14311 lbf-in,
//   M3 = (Sy - s) R^2 r/C3 = 19120 x 150.0625 x 3.3125/520.87 = 18247,
//   Ma = 14311 lbf-in (4320 before: the lever was left out, a force).
//   q = Wa/Ma = 0.239167 lbf/lbf-in; with the loads P = 100 lbf, M1 = M2 =
//   500 lbf-in: Wa - M1 q = 3422.72 - 119.58 = 3303 lbf, (Wa - P)/q =
//   3322.72/0.239167 = 13893 lbf-in.
TEST(NozzleLoadsRun, CurveMethodAllowableMomentsOfS1) {
    use_private_settings_home();
    std::string job = read_file(std::string(HX_SOURCE_DIR) + "/examples/bem-nozloads-us.KMT");
    ASSERT_FALSE(job.empty());
    job = with_item(job, 224, "'','','NozzleLoadMethod','1',224,1");
    TempFolder dir;
    run_job(dir, "curves", job);
    const std::string report = read_file(dir.file("curves.KMX"));
    ASSERT_NE(report.find(" Nozzle S1 "), std::string::npos);
    // The shell diameter shown is the D that gives Rm: 24 + 2 x 0.375.
    EXPECT_NEAR(after_caption(report, "Shell outside diam., D .."), 24.75, 1e-3);
    EXPECT_NEAR(after_caption(report, "Mean radius, Rm ......"), 12.25, 1e-3);
    EXPECT_NEAR(after_caption(report, "Curve factor, C2 ....."), 1169.50, 0.01);
    EXPECT_NEAR(after_caption(report, "Allowable radial load, W = (Sy - Sm) Rm^2 / C1 ..........."),
                3423, 0.5);
    EXPECT_NEAR(after_caption(report, "Allowable moment, M2 = Sy Rm^2 ro / C2 ..................."),
                14311, 0.5);
    EXPECT_NEAR(after_caption(report, "Allowable moment, M3 = (Sy - Sm) Rm^2 ro / C3 ............"),
                18247, 0.5);
    EXPECT_NEAR(after_caption(report, "Allowable moment, Ma = max(min(M2, M3), 0) ..............."),
                14311, 0.5);
    EXPECT_NEAR(after_caption(report, "Radial load allowed with M1, Wa - M1 q ..................."),
                3303, 0.5);
    EXPECT_NEAR(after_caption(report, "Moment allowed with W, (Wa - W)/q ........................"),
                13893, 0.5);
    EXPECT_NEAR(after_caption(report, "Allowable moment, Ma ...."), 14311, 0.5);
}

// The curve method with the shell of SA-312 TP304 welded pipe (item 451 =
// 11527): its Table 1A line carries note G24, the listed allowables include
// the 0.85 weld joint factor, so the local-load check takes the listed
// 12.7 ksi at the shell-side 300 F (item 5) back to the plate's stress:
// S = 12700 / 0.85 = 14941 psi. Nozzle T1 on the front head cylinder of
// SA-516 70 (no such note) keeps the listed 20000 psi at 250 F.
TEST(NozzleLoadsRun, CurveMethodHostAllowableWithoutTheWeldFactor) {
    use_private_settings_home();
    std::string job = read_file(std::string(HX_SOURCE_DIR) + "/examples/bem-nozloads-us.KMT");
    ASSERT_FALSE(job.empty());
    job = with_item(job, 224, "'','','NozzleLoadMethod','1',224,1");
    job = with_item(job, 451, "'','','ShellMat','1',451,11527");
    TempFolder dir;
    run_job(dir, "welded", job);
    const std::string report = read_file(dir.file("welded.KMX"));
    const std::size_t s1 = report.find(" Nozzle .................. Nozzle S1");
    const std::size_t t1 = report.find(" Nozzle .................. Nozzle T1");
    ASSERT_NE(s1, std::string::npos);
    ASSERT_NE(t1, std::string::npos);
    EXPECT_NEAR(after_caption(report.substr(s1), "Allowable stress, S ....."), 14941, 0.5);
    EXPECT_NEAR(after_caption(report.substr(t1), "Allowable stress, S ....."), 20000, 0.5);
}

// The shell-side nozzle flanges designed (item 1805 = 1) on necks of SA-312
// TP304 welded pipe (item 1801 = 11527, note G24: the listed allowables
// include the 0.85 weld joint factor). The hub allowable of the new-and-cold
// condition is 1.5 times the neck's allowable at room temperature, taken
// without the factor: Sn = 17000 / 0.85 = 20000 psi (the -20 to 100 F
// column), SHB = 1.5 x 20000 = 30000 psi (not 1.5 x 17000 = 25500 psi).
TEST(NozzleLoadsRun, DesignedNozzleFlangeHubAllowableWithoutTheWeldFactor) {
    use_private_settings_home();
    std::string job = read_file(std::string(HX_SOURCE_DIR) + "/examples/bem-nozloads-us.KMT");
    ASSERT_FALSE(job.empty());
    job = with_item(job, 1805, "'','','SSNozFlgStd','1',1805,1");
    job = with_item(job, 1801, "'','','SSNozMat','1',1801,11527");
    TempFolder dir;
    run_job(dir, "neck", job);
    const std::string report = read_file(dir.file("neck.KMX"));
    // The shape-factor page of S1: its name line, then the page's title.
    std::size_t page = std::string::npos;
    for (std::size_t at = report.find(" Flange, Nozzle S1 "); at != std::string::npos;
         at = report.find(" Flange, Nozzle S1 ", at + 1)) {
        const std::size_t title = report.find(" SHAPE FACTORS AND STRESSES", at);
        if (title != std::string::npos && title - at < 100) {
            page = title;
            break;
        }
    }
    ASSERT_NE(page, std::string::npos);
    const std::size_t hub = report.find(" Hub, SH (g1, B1)", page);
    ASSERT_NE(hub, std::string::npos);
    EXPECT_NEAR(after_caption(report.substr(hub), "SHB"), 30000, 0.5);
}

// The nozzle pages print what their captions name. In the sample: the
// hollow round nozzle has no attachment length C2 (items 222 and 223 are
// the baffle spacings, 18 in): "-"; the ML bending row has one factor, 1B
// or 2B, for both surfaces; the neck page gives the wall the job gives S1,
// 0.432 in (item 2046), and no TEMA RCB-3.13 minimum for a neck; the
// UW-16(d) throat line belongs to the two-weld sketches only; a standard
// flange's gasket width that is not known prints "-". A moment of six
// digits, MC = MT = -685933 lbf-in, keeps a blank before the next caption.
TEST(NozzleSummaryRun, NozzlePagesPrintWhatTheirCaptionsName) {
    use_private_settings_home();
    std::string job = read_file(std::string(HX_SOURCE_DIR) + "/examples/bem-nozloads-us.KMT");
    ASSERT_FALSE(job.empty());
    TempFolder dir;
    const auto count = [](const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos;
             at = text.find(what, at + 1))
            ++n;
        return n;
    };
    const std::string results = run_job(dir, "pages", job);
    EXPECT_EQ(results.find("CutFields"), std::string::npos);
    const std::string report = read_file(dir.file("pages.KMX"));
    EXPECT_EQ(count(report, "Attachment length, C2 ... -  "), 2u);
    EXPECT_EQ(report.find("18.0 in"), std::string::npos);
    EXPECT_EQ(report.find("1B-1|2B-1"), std::string::npos);
    EXPECT_EQ(count(report, "\n M/(ML/(Rm b))    1B|2B     "), 4u);
    EXPECT_NE(report.find("Thickness given ........ 0.432 in"), std::string::npos);
    EXPECT_EQ(count(report, "TEMA min. (RCB-3.13) .. -  "), 4u);  // the four necks
    EXPECT_EQ(report.find("Throats of the two-weld sketches"), std::string::npos);
    EXPECT_NE(report.find(" S1  Welding neck 6.625  150  0.432 0.94   9.5    8.5    -  "),
              std::string::npos);

    job = with_item(job, 3831, "'','','NozS1MomentCirc','500',3831,-685933");
    job = with_item(job, 3851, "'','','NozS1Torsion','200',3851,-685933");
    const std::string big = run_job(dir, "big", job);
    EXPECT_EQ(big.find("CutFields"), std::string::npos);
    const std::string big_report = read_file(dir.file("big.KMX"));
    EXPECT_NE(big_report.find(" Circ. moment, Mc ...... -685933 lbf*in  Effective thick., T"),
              std::string::npos);
    EXPECT_NE(big_report.find(" Torsional moment, MT .. -685933 lbf*in  gamma = Rm/T"),
              std::string::npos);
}

// The MAWP summary shows the number each reinforcement page shows. In the
// Division 2 kettle (bku-div2-us) the openings are judged by the VIII-2 4.5
// pressure-area method, hot and corroded and new and cold alike; every
// neck fillet is the UW-16(c) least size on the nominal walls (S1, S2:
// 0.25 / 0.7 in; T1, T2: tc = 0.7 x 0.337 = 0.2359 in, leg 0.337 in). By
// hand (pressure_area formulas of VIII-2 4.5.5, no pad, 8 in projections):
//   S1 sits on the kettle reducer, a 30 deg cone (36.25 in corroded at its
//   large end): 4.5.8 takes the cylinder's rules on Reff = 18.125 / cos 30 =
//   20.928947 in: Pmax = 175.668 psi (pressure_area_test.cpp), 175.7 on its
//   page and in the summary, where it governs the shell side; new and cold
//   276.555 psi (sample_job_nozzles_test.cpp). It was left "not calculated"
//   (N/A, Warning 997) before.
//   S2 on the kettle cylinder (D = 36.25 in, t = 0.3125 in, Reff = 18.125):
//   LR = min(sqrt(18.125 x 0.3125), 6.011) = 2.379929; LH = 1.273067;
//   A1 = 0.743728; AT = 0.743728 + 0.855 x 0.390831 + 0.063776 = 1.141664;
//   Rxs = 0.3125 / ln(1 + 0.3125/18.125) = 18.280805; Ap = 4.018451 +
//   18.280805 x (2.379929 + 0.307) + 18.280805 x 3.0055 = 108.080636;
//   Pmax1 = 25650 / (2 x 108.080636 / 1.141664 - 58.498576) = 196.04 psi.
//   T1 in the front head cylinder (D = 24.25 in, t = 0.25 in, Do = 4.5,
//   tn = 0.212 in, Rn = 2.038 in): LR = min(1.741049, 4.076) = 1.741049;
//   LH = sqrt(2.038 x 0.212) + 0.25 = 0.907310; AT = 0.435262 + 0.855 x
//   0.192350 + 0.5 x 0.337^2 = 0.656506; Rxn = 2.142252, Rxs = 12.249575;
//   Ap = 1.943686 + 12.249575 x 1.953049 + 12.249575 x 2.038 = 50.832334;
//   Pmax1 = 25650 / (2 x 50.832334 / 0.656506 - 48.998299) = 242.30 psi.
// None of these openings has a pad: the rows are named for the opening
// ("Opening, Nozzle S2"), not "Reinf. Pad".
TEST(NozzleSummaryRun, OpeningMawpsAsTheirPagesShowThem) {
    use_private_settings_home();
    const std::string job = read_file(std::string(HX_SOURCE_DIR) + "/examples/bku-div2-us.KMT");
    ASSERT_FALSE(job.empty());
    TempFolder dir;
    const std::string results = run_job(dir, "kettle", job);
    EXPECT_EQ(results.find("Message,Warning; 997;"), std::string::npos) << results;
    const std::string report = read_file(dir.file("kettle.KMX"));
    EXPECT_EQ(report.find("Reinf. Pad, Nozzle"), std::string::npos);
    EXPECT_NE(report.find(
                  " Opening, Nozzle S1       S    350       -     175.7*      70       -    276.6"),
              std::string::npos);
    EXPECT_NE(report.find(" Opening, Nozzle S2       S    350       -       196       70"),
              std::string::npos);
    // The front tubesheet, 2.0 in since its corroded and new conditions are
    // compared like with like, rated 203.4 psi, governs the tube side.
    EXPECT_NE(report.find(" Opening, Nozzle T1       T    250       -     242.3       70"),
              std::string::npos);
    EXPECT_NE(report.find(" Front Tubesheet          T    350   20000     203.4+"),
              std::string::npos);
    EXPECT_NE(report.find("Pmax = min(Pmax1, Pmax2) .................... 175.7 psi"),
              std::string::npos);
    EXPECT_NE(report.find("Pmax = min(Pmax1, Pmax2) .................... 196 psi"),
              std::string::npos);
    EXPECT_NE(report.find("Pmax = min(Pmax1, Pmax2) .................... 242.3 psi"),
              std::string::npos);
    EXPECT_NE(report.find("   Reff = Di/(2*cos(30.0 deg))         (4.5.8)"), std::string::npos);
    EXPECT_EQ(report.find("VIII-2 4.5 pressure-area method: not calculated"), std::string::npos);
}

// A given nozzle outside diameter that is a nominal size, 5.0 in for T1, is
// run as the NPS 5 pipe's outside diameter, 5.563 in, and the run says so
// (Note 998, values 5.0 and 5.563); the flange table shows the pipe's.
TEST(NozzleSummaryRun, GivenNozzleDiameterReplacedByThePipeSaysSo) {
    use_private_settings_home();
    std::string job = read_file(std::string(HX_SOURCE_DIR) + "/examples/bem-nozloads-us.KMT");
    ASSERT_FALSE(job.empty());
    job = with_item(job, 1858, "'','','Noz3OD','1',1858,5.0");
    TempFolder dir;
    const std::string results = run_job(dir, "od", job);
    EXPECT_NE(results.find("Message,Note; 998;63;5.000000; 0;5.563000;"), std::string::npos)
        << results;
    const std::string report = read_file(dir.file("od.KMX"));
    EXPECT_NE(report.find(" T1  Welding neck 5.563 "), std::string::npos);
    // The sample's own diameters are pipe diameters: no note.
    const std::string sample = run_job(
        dir, "sample", read_file(std::string(HX_SOURCE_DIR) + "/examples/bem-nozloads-us.KMT"));
    EXPECT_EQ(sample.find("Message,Note; 998;"), std::string::npos);
}

}  // namespace
}  // namespace hxtest
