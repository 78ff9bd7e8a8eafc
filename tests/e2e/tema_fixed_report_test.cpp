// The TEMA fixed-tubesheet pages of the BEM sample job, checked against
// hand calculations of TEMA RCB-7.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

// The report line of the first page titled `title` (after the title) that
// begins with `caption`, and the numbers that follow the caption on it.
std::vector<double> row_numbers(const std::string& report, const std::string& title,
                                const std::string& caption) {
    const std::size_t page = report.find(title);
    if (page == std::string::npos) return {};
    const std::size_t at = report.find("\n " + caption, page);
    if (at == std::string::npos) return {};
    const std::size_t end = report.find('\n', at + 1);
    std::string rest = report.substr(at + 1 + caption.size() + 1, end - at - caption.size() - 2);
    for (char& c : rest)
        if (c == '.' && (&c == rest.data() || *(&c - 1) == '.' || *(&c - 1) == ' ')) c = ' ';
    std::istringstream in(rest);
    std::vector<double> out;
    for (std::string tok; in >> tok;) {
        try {
            out.push_back(std::stod(tok));
        } catch (const std::exception&) {
        }
    }
    return out;
}

class TemaFixedReport : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        use_private_settings_home();
        dir_ = new TempFolder;
        const std::string job = dir_->file("bem-fixed-us.KMT");
        copy_file(std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT", job);
        ASSERT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                              dir_->file("stdout.txt")),
                  0);
        report_ = read_file(dir_->file("bem-fixed-us.KMX"));
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    static inline TempFolder* dir_ = nullptr;
    static inline std::string report_;
};

// Ligament efficiency, RCB-7.132, triangular layout (30 deg), do = 0.75 in,
// p = 0.9375 in: p/do = 1.25, (p/do)^2 = 1.5625,
//   eta = 1 - 0.907 / 1.5625 = 1 - 0.58048 = 0.41952.
TEST_F(TemaFixedReport, LigamentEfficiency) {
    const auto eta = row_numbers(report_, "TUBESHEET THICKNESS, TEMA RCB-7.13", "Thicknesses in");
    ASSERT_EQ(eta.size(), 1u);
    EXPECT_NEAR(eta[0], 0.41952, 6e-5);
}

// Tube-hole factors, RCB-7.1321 and RCB-7.1322, N = 192 tubes, do = 0.75 in,
// tt = 0.065 in; G = shell inside diameter 24 in, corroded 24 + 2 x 0.125
// = 24.25 in:
//   fs = 1 - N (do/G)^2:         1 - 192 (0.75/24)^2    = 1 - 0.18750 = 0.81250
//                                1 - 192 (0.75/24.25)^2 = 1 - 0.18366 = 0.81634
//   ft = 1 - N ((do-2tt)/G)^2:   1 - 192 (0.62/24)^2    = 1 - 0.12813 = 0.87187
//                                1 - 192 (0.62/24.25)^2 = 1 - 0.12550 = 0.87450
// printed uncorroded and corroded; the joint columns carry dashes, the job
// having no expansion joint (its pass with the joint never ran).
TEST_F(TemaFixedReport, TubeHoleFactors) {
    const auto fs = row_numbers(report_, "SHELL-SIDE PRESSURES, TEMA RCB-7.132", "Factor fs");
    ASSERT_EQ(fs.size(), 2u);
    EXPECT_NEAR(fs[0], 0.81250, 6e-5);
    EXPECT_NEAR(fs[1], 0.81634, 6e-5);
    const auto ft = row_numbers(report_, "TUBE-SIDE PRESSURES, TEMA RCB-7.132", "Factor ft");
    ASSERT_EQ(ft.size(), 2u);
    EXPECT_NEAR(ft[0], 0.87187, 6e-5);
    EXPECT_NEAR(ft[1], 0.87450, 6e-5);
}

// Shell longitudinal stress, RCB-7.161: sigma_s = (Do - ts) / (4 ts) P with
// P the governing one of the seven pressure terms of the shell stress (the
// thermal terms 3, 5, 6 and 7 halved when positive): the largest magnitude
// of either sign, printed as "|max|" and tested against Ss, beside the most
// negative one against the compressive allowable. The shell is the TEMA
// RCB-3.13 minimum 3/8 in (Do = 24.75 in), corroded 0.25 in:
//   uncorroded: (24.75 - 0.375) / 1.5 = 16.25;
//   corroded:   (24.75 - 0.25) / 1.0  = 24.5.
// With the terms of the stress-check page (uncorroded -Pd = -171.6 governs,
// the largest positive being 135.4; corroded -136.9 governs over 132.6):
// 16.25 x 171.6 = 2788.5 psi and 24.5 x 136.9 = 3354.1 psi, both from the
// compressive term -Pd; compression 16.25 x -171.6 = -2788.5 and 24.5 x
// -136.9 = -3354.1.
TEST_F(TemaFixedReport, ShellStressByRcb7161) {
    const char* kTitle = "SHELL LONGITUDINAL STRESS, RCB-7.161";
    const char* kTerms[7] = {"Pt - Pt'",           "Ps'",           "-Pd",
                             "Pt + Ps' - Pt'",     "Pt - Pd - Pt'", "Ps' - Pd",
                             "Pt - Pd + Ps' - Pt'"};
    const bool thermal[7] = {false, false, true, false, true, true, true};
    const double factor[2] = {(24.75 - 0.375) / (4 * 0.375), (24.75 - 0.25) / (4 * 0.25)};
    const auto largest = row_numbers(report_, kTitle, "Shell stress, |max|");
    const auto compression = row_numbers(report_, kTitle, "Shell stress, compr.");
    ASSERT_EQ(largest.size(), 2u);
    ASSERT_EQ(compression.size(), 2u);
    for (int col = 0; col < 2; ++col) {
        double positive = 0, negative = 0;
        for (int i = 0; i < 7; ++i) {
            const auto t = row_numbers(report_, kTitle, kTerms[i]);
            ASSERT_EQ(t.size(), 2u) << kTerms[i];
            const double p = t[static_cast<std::size_t>(col)];
            if (p >= 0)
                positive = std::max(positive, thermal[i] ? p / 2 : p);
            else
                negative = std::min(negative, p);
        }
        const double governing = std::max(-negative, positive);
        // Pressure terms are printed to 0.1 psi.
        EXPECT_NEAR(largest[static_cast<std::size_t>(col)], factor[col] * governing,
                    factor[col] * 0.05 + 0.5);
        EXPECT_NEAR(compression[static_cast<std::size_t>(col)], factor[col] * negative,
                    factor[col] * 0.05 + 0.5);
    }
    EXPECT_NEAR(largest[0], 2788.5, 1.0);
    EXPECT_NEAR(largest[1], 3354.1, 1.5);
    EXPECT_NEAR(compression[1], -3354.1, 1.5);
}

// The stress summary carries the same stresses, and no "*" since every one
// is far below its allowable (Ss = 20000 psi, St = 13400 psi).
TEST_F(TemaFixedReport, SummaryWithoutMarks) {
    const char* kTitle = "STRESS SUMMARY, TEMA RCB-7";
    const auto largest = row_numbers(report_, kTitle, "Shell stress, |max|");
    ASSERT_EQ(largest.size(), 2u);
    EXPECT_NEAR(largest[0], 2788.5, 1.0);
    const std::size_t page = report_.find(kTitle);
    const std::size_t end = report_.find("* = stress above", page);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(report_.substr(page, end - page).find('*'), std::string::npos);
    // Both tubesheets are reported, each under its own name.
    EXPECT_NE(report_.find("TEMA FIXED TUBESHEET DATA (RCB-7)                    Front Tubesheet"),
              std::string::npos);
    EXPECT_NE(report_.find("TEMA FIXED TUBESHEET DATA (RCB-7)                    Rear Tubesheet"),
              std::string::npos);
}

// The tubesheet extended as a flange for the front bonnet (RCB-7.1341,
// RCB-7.1342) takes the loads of the flange that clamps it. The bonnet
// flange (ASME VIII-1 Appendix 2, tests/parts/flanges/ts_flange_bem_test.cpp
// for its bolting): W = 260 692.1 lbf, hG = (C - G)/2 = (27.5 - 25.75)/2 =
// 0.875 in, gasket seating W hG = 228 105.6 lbf in; operating Mo = HD hD +
// HG hG + HT hT with HD = 0.7854 B^2 P = 0.7854 (24.25^2) 150 = 69 280.0,
// hD = R + g1/2 = 0.8125 + 0.40625 = 1.21875; HG = Wm1 - H = 22 462.6,
// hG = 0.875; HT = H - HD = 78 115.4 - 69 280.0 = 8835.4, hT = (R + g1 +
// hG)/2 = 1.25: Mo = 84 435.0 + 19 654.8 + 11 044.3 = 115 134.1 lbf in.
//   M* = max(Mo, W hG) = 228 106 lbf in;
//   the extension reaches the flange's outside diameter Do = 29.125 in from
//   the shell (outside 24 + 2 (0.375) = 24.75 in): length (29.125 -
//   24.75)/2 = 2.1875 in; G = shell inside diameter corroded = 24 + 2
//   (0.125) = 24.25 in, K = Do/G = 1.201031;
//   tr = 0.98 sqrt(M* (3.71 K^2 ln K + K^2 - 1)/(S (Do - G)(1.86 K^2 + 1)))
//      = 0.931664 in (S = 20 000 psi, SA-105 at 300 F);
//   bolting pressures Pb = 6.2 M/(F^2 G^3), F = 1: tube side (Mt = Mo)
//   6.2 (115 134.1)/24^3 = 51.64 psi new, /24.25^3 = 50.06 psi corroded;
//   shell side (Ms = W hG) 102.30 and 99.17 psi.
TEST_F(TemaFixedReport, FlangedExtensionTakesTheClampingFlangeLoads) {
    const char* kExtension = "FLANGED EXTENSION, DIFF. EXPANSION";
    const auto d = row_numbers(report_, kExtension, "Outside diameter of the extension Do");
    const auto g = row_numbers(report_, kExtension, "Diameter G of the extension formula");
    const auto length = row_numbers(report_, kExtension, "Length of the extension");
    const auto m = row_numbers(report_, kExtension, "Flange moment on the extension M*");
    const auto tr = row_numbers(report_, kExtension, "Required extension thickness tr");
    ASSERT_EQ(d.size(), 1u);
    ASSERT_EQ(g.size(), 1u);
    ASSERT_EQ(length.size(), 1u);
    ASSERT_EQ(m.size(), 1u);
    ASSERT_EQ(tr.size(), 1u);
    EXPECT_DOUBLE_EQ(d[0], 29.125);
    EXPECT_DOUBLE_EQ(g[0], 24.25);
    EXPECT_DOUBLE_EQ(length[0], 2.1875);
    EXPECT_NEAR(m[0], 228106, 1.0);
    EXPECT_NEAR(tr[0], 0.931664, 5e-5);
    const char* kBolting = "BOLTING PRESSURES, TEMA RCB-7.1342";
    const auto pbt = row_numbers(report_, kBolting, "Pbt, tube side");
    const auto pbs = row_numbers(report_, kBolting, "Pbs, shell side");
    const auto mt = row_numbers(report_, kBolting, "Flange moment on the tube side Mt");
    const auto ms = row_numbers(report_, kBolting, "Flange moment on the shell side Ms");
    ASSERT_EQ(pbt.size(), 2u);
    ASSERT_EQ(pbs.size(), 2u);
    ASSERT_EQ(mt.size(), 1u);
    ASSERT_EQ(ms.size(), 1u);
    EXPECT_NEAR(pbt[0], 51.64, 0.05);
    EXPECT_NEAR(pbt[1], 50.06, 0.05);
    EXPECT_NEAR(pbs[0], 102.30, 0.05);
    EXPECT_NEAR(pbs[1], 99.17, 0.05);
    EXPECT_NEAR(mt[0], 115134, 1.0);
    EXPECT_NEAR(ms[0], 228106, 1.0);
}

// Each page names the tube length it uses. The tubes are 192 in overall,
// projecting 0.125 in beyond each outer tubesheet face; both tubesheets are
// 2.0625 in: between the inner faces L = 192 - 2 (0.125) - 2 (2.0625) =
// 187.625 in, the length of the differential expansion (RCB-7.163):
// (6.68 (190 - 70) - 6.56 (130 - 70)) 1e-6 x 187.625 = 408e-6 x 187.625 =
// 0.076551 in (shell less tubes, Table TE-1 mean coefficients).
TEST_F(TemaFixedReport, TubeLengthsAreNamedForWhatTheyAre) {
    const char* kExtension = "FLANGED EXTENSION, DIFF. EXPANSION";
    const auto inner = row_numbers(report_, kExtension, "Tube length between inner faces L");
    const auto growth =
        row_numbers(report_, kExtension, "Differential expansion, shell less tubes");
    ASSERT_EQ(inner.size(), 1u);
    ASSERT_EQ(growth.size(), 1u);
    EXPECT_DOUBLE_EQ(inner[0], 187.625);
    EXPECT_NEAR(growth[0], 0.076551, 6e-5);
    const auto overall = row_numbers(report_, "TUBE DATA AND MODULI", "Tube length, overall");
    ASSERT_EQ(overall.size(), 1u);
    EXPECT_DOUBLE_EQ(overall[0], 192.0);
}

// The columns with the expansion joint print only when the pass with the
// joint ran: the BEM job has no joint, so every such column is "-", on the
// factor page (J = 1 of the conditions without a joint, RCB-7.161) and on
// the tube check page, where the corroded pass-1 allowable used to stand in
// the joint columns.
TEST_F(TemaFixedReport, JointColumnsOnlyWhenThatPassRan) {
    const auto line_of = [](const std::string& report, const std::string& title,
                            const std::string& caption) {
        const std::size_t page = report.find(title);
        const std::size_t at = report.find("\n " + caption, page);
        return at == std::string::npos ? std::string()
                                       : report.substr(at + 1, report.find('\n', at + 1) - at);
    };
    const char* kFactors = "FACTORS, TEMA RCB-7.16";
    const auto j = row_numbers(report_, kFactors, "Factor J");
    ASSERT_EQ(j.size(), 2u);
    EXPECT_DOUBLE_EQ(j[0], 1.0);
    EXPECT_DOUBLE_EQ(j[1], 1.0);
    const std::string j_line = line_of(report_, kFactors, "Factor J");
    // J prints to seven places, trailing zeros dropped: 1.
    EXPECT_NE(j_line.find(" 1           1           -           -"), std::string::npos) << j_line;
    const std::string sc =
        line_of(report_, "TUBE LONGITUDINAL STRESS, RCB-7.22", "Allowable Sc/Fs");
    EXPECT_EQ(row_numbers(report_, "TUBE LONGITUDINAL STRESS, RCB-7.22", "Allowable Sc/Fs").size(),
              2u)
        << sc;
    EXPECT_NE(sc.find("-           -"), std::string::npos) << sc;
}

// Each tubesheet's tube check prints its own allowable compressive stress
// Sc / Fs (RCB-7.24). The tubes (SA-179, 0.75 x 0.065 in): r = 0.25
// sqrt(0.62^2 + 0.75^2) = 0.2432720 in; the single-segmental baffles at
// 12 in hold a window tube at every other baffle (RCB-4.52), l = 24 in with
// k = 1.0 between baffles (the end spans, 18 + 12 = 30 in with k = 0.8,
// give the same 24 in): k l/r = 98.65502; Sy = 22 940 psi at 300 F (Table
// Y-1), E = 29.22e6 psi at the tube mean metal temperature 130 F (Table
// TM-1: 29.4 - 0.6 x 30/100):
//   Cc = sqrt(2 pi^2 E/Sy) = sqrt(1.97393e7 x 29.22/22940) = 158.5657
//   Sc = Sy (1 - (k l/r)/(2 Cc)) = 22 940 (1 - 98.65502/317.1314)
//      = 15 803.70 psi.
// Fs = 3.25 - 0.5 Fq with each tubesheet's Fq of condition 1 (the pair
// shares L by stiffness; tests/e2e/tema_fixed_run_test.cpp works them from
// the job): front Fq = 3.179223, Fs = 1.660389, Sc/Fs = 9518.07 psi; rear
// Fq = 3.157694, Fs = 1.671153, Sc/Fs = 9456.76 psi. The front page once
// printed the rear's 9457.
TEST_F(TemaFixedReport, EachTubesheetChecksItsTubesAgainstItsOwnBucklingAllowable) {
    const char* kFront = "TUBE LONGITUDINAL STRESS, RCB-7.22                   Front Tubesheet";
    const char* kRear = "TUBE LONGITUDINAL STRESS, RCB-7.22                   Rear Tubesheet";
    const auto front = row_numbers(report_, kFront, "Allowable Sc/Fs");
    const auto rear = row_numbers(report_, kRear, "Allowable Sc/Fs");
    ASSERT_EQ(front.size(), 2u) << report_;
    ASSERT_EQ(rear.size(), 2u) << report_;
    EXPECT_EQ(front[0], 9518.0);  // printed to four figures
    EXPECT_EQ(rear[0], 9457.0);
}

}  // namespace
}  // namespace hxtest
