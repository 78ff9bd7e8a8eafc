// The U-tube tubesheet of UHX-12 in the configurations with one flanged
// side: (b), integral with the shell and gasketed to the bolted channel, and
// (e), gasketed to the bolted shell flange and integral with the channel.
// Variants of the BEU sample job; W* of each load case and the moment M*
// of UHX-12.5 Step 4 against hand calculations.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/job_text.h"
#include "e2e/report_text.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

// Run the BEU sample with the items changed.
VariantRun run_beu_variant(const std::vector<std::pair<int, std::string>>& items) {
    VariantRun r = run_sample_variant("beu-utube-si", items);
    EXPECT_EQ(r.status, 0);
    return r;
}

// The four numbers of the load-case row of the report that begins with
// `label` (cases 1 to 4), empty when there is no such row.
std::vector<double> case_row(const std::string& report, const std::string& label) {
    for (const std::string& line : lines_of(report)) {
        if (line.rfind(" " + label, 0) != 0) continue;
        std::istringstream in(line.substr(label.size() + 1));
        std::vector<double> values;
        std::string word;
        while (in >> word) {
            try {
                std::size_t used = 0;
                const double v = std::stod(word, &used);
                if (used == word.size()) values.push_back(v);
            } catch (const std::exception&) {
            }
        }
        if (values.size() >= 4) return {values.end() - 4, values.end()};
    }
    return {};
}

// Common to both variants (BEU sample, SI units): outer tube limit given,
// Do = 587.3 mm (item 1159); the flange gasket given as 660 mm outside and
// N = 12.8 mm wide, sketch 1a, column II: b0 = N/2 = 6.4 mm > 6.35 mm, so
// b = 2.5 sqrt(b0) = 2.5 sqrt(6.4) = 6.324555 mm (Table 2-5.2, SI) and
// G = 660 - 2 b = 647.350889 mm; the bolt circle given, C = 692 mm. Design
// pressures Ps = 10 bar = 1.0 N/mm2, Pt = 16 bar = 1.6 N/mm2, minimum
// pressures 0: load cases 1 (Ps 0, Pt 1.6), 2 (1.0, 0), 3 (1.0, 1.6), 4 (0, 0).
//   rho = G/Do = 1.102249; (rho - 1)(rho^2 + 1) = 0.102249 x 2.214953 =
//   0.226477; Do^2/16 = 21557.58 mm2.
// The printed values are whole N*mm/mm (tolerance 1).

// Configuration (b): the tubesheet welded to the shell (item 214 = 2, so
// no shell flange even though the job names its material, item 802) and
// bolted to the bonnet flange. A given bolt load W = 500 000 N (item 96)
// takes the place of Wc: W* = Wc, 0, Wc, Wc in cases 1 to 4 (UHX-8.1: the
// channel flange carries load in the cases with tube-side pressure and at
// gasket seating, case 4 with no pressure). Gc = G = 647.350889 mm.
// M* = Mts - omega_s Ps - (C - Gc) W*/(2 pi Do) (UHX-12.5 Step 4):
//   flange term (C - Gc) W/(2 pi Do) = 44.649111 x 500000 / 3690.1 =
//   6049.83;
//   case 1 (Ps = 0): Mts = -Do^2/16 (rho_c - 1)(rho_c^2 + 1) Pt =
//     -21557.58 x 0.226477 x 1.6 = -7811.67; M* = -7811.67 - 6049.83 =
//     -13861.50;
//   case 2: W* = 0;
//   case 4 (Ps = Pt = 0): M* = -6049.83.
TEST(UtubeConfiguration, ConfigurationBWeldedToTheShellTakesTheChannelFlangeLoad) {
    const VariantRun r = run_beu_variant({{214, "2"},
                                          {96, "500000.0"},
                                          {1159, "587.3"},
                                          {3266, "660.0"},
                                          {3276, "12.8"},
                                          {3206, "692.0"}});
    EXPECT_EQ(last_result(r.results, "TubShConfig"), "\"b\",0");
    EXPECT_NE(r.report.find("Configuration of Fig. UHX-12.1 (b)"), std::string::npos);
    const std::vector<double> w = case_row(r.report, "W* in N");
    ASSERT_EQ(w.size(), 4u) << r.report;
    EXPECT_DOUBLE_EQ(w[0], 500000);
    EXPECT_DOUBLE_EQ(w[1], 0);
    EXPECT_DOUBLE_EQ(w[2], 500000);
    EXPECT_DOUBLE_EQ(w[3], 500000);
    const std::vector<double> m = case_row(r.report, "M* in    N*mm/mm");
    ASSERT_EQ(m.size(), 4u);
    EXPECT_NEAR(m[0], -13861.50, 1.0);
    EXPECT_NEAR(m[3], -6049.83, 1.0);
}

// Configuration (e): the bonnet welded to the tubesheet (item 207 = 1) and
// the shell flange bolted to it (item 214 = 1), whatever the front end. Its
// operating bolt load Ws, Appendix 2-5 with no pass-partition rib on the
// shell side and the shell pressure Ps = 1.0 N/mm2, m = 3 (spiral-wound):
//   Hp = 2 pi b G m P = 6.2832 x 6.324555 x 647.350889 x 3 x 1.0 = 77174.2;
//   H = 0.7854 G^2 P = 0.7854 x 419063.2 = 329132.2; Ws = 406306.4 N.
// W* = 0, Ws, Ws, 0 in cases 1 to 4 (UHX-8.1: the shell flange carries the
// operating load in the cases with shell-side pressure). Gs = G.
// M* = Mts + omega_c Pt + (C - Gs) W*/(2 pi Do); case 2 (Pt = 0):
//   Mts = Do^2/16 (rho_s - 1)(rho_s^2 + 1) Ps = 21557.58 x 0.226477 =
//   4882.29; (C - Gs) Ws/(2 pi Do) = 44.649111 x 406306.4 / 3690.1 =
//   4916.17; M* = 9798.46 (without the bolt load it was 4882).
//   Case 4 (Ps = Pt = 0, W* = 0): M* = 0.
TEST(UtubeConfiguration, ConfigurationETakesTheShellFlangeOperatingLoad) {
    const VariantRun r = run_beu_variant({{207, "1"},
                                          {214, "1"},
                                          {1159, "587.3"},
                                          {3267, "660.0"},
                                          {3277, "12.8"},
                                          {3207, "692.0"}});
    EXPECT_EQ(last_result(r.results, "TubShConfig"), "\"e\",0");
    const std::vector<double> w = case_row(r.report, "W* in N");
    ASSERT_EQ(w.size(), 4u) << r.report;
    EXPECT_DOUBLE_EQ(w[0], 0);
    EXPECT_NEAR(w[1], 406306.4, 1.0);
    EXPECT_NEAR(w[2], 406306.4, 1.0);
    EXPECT_DOUBLE_EQ(w[3], 0);
    const std::vector<double> m = case_row(r.report, "M* in    N*mm/mm");
    ASSERT_EQ(m.size(), 4u);
    EXPECT_NEAR(m[1], 9798.46, 1.0);
    EXPECT_NEAR(m[3], 0, 1.0);
}

// The two numbers at the end of the report line of `page` that holds
// `caption` (new and corroded), empty when no line holds it.
std::vector<double> pair_after(const std::string& page, const std::string& caption) {
    for (const std::string& line : lines_of(page)) {
        const std::size_t at = line.find(caption);
        if (at == std::string::npos) continue;
        std::istringstream in(line.substr(at + caption.size()));
        std::vector<double> values;
        for (double v = 0; in >> v;) values.push_back(v);
        return values;
    }
    return {};
}

// TEMA RCB-7.132 pressures of the same tubesheet, TEMA configuration 1 (a
// U-tube tubesheet clamped between the bonnet's and the shell's flange),
// worked as a flange (item 1638 = 2), so each gasketed side carries the
// bolting pressure of RCB-7.1341, PB = 6.2 M/(F^2 G^3), M the larger moment
// of the two flanges. The bonnet flange is the AES channel flange's twin
// (same ring, 660 x 13 mm gasket with its rib, 36 bolts of 3/4 in on C =
// 692 mm; flange_report_test.cpp, AnSiJobTakesTheBoltSeriesItNames, works
// it from the job): G = 660 - 2 x 6.37377 = 647.2525 mm, W = (Am + Ab)/2 Sa
// = (6391.964 + 7014.168)/2 x 172.3689 = 1 155 401.3 N, hG = (C - G)/2 =
// 22.37375 mm, so Mg = W hG = 25 850 660 N*mm, above its Mo = 20 323 400
// N*mm; the shell flange mates with the same bolts on its rib-less gasket
// (smaller Am, so smaller W and Mg) at the lower shell pressure. F = 1.25
// (both sides gasketed), new and corroded:
//   PB = 6.2 x 25 850 660 / (1.25^2 x 647.2525^3) = 160 274 092 /
//        (1.5625 x 271 157 243) = 0.3782884 N/mm2 on both sides;
//   P = Ps + PB = 1.0 + 0.3782884 = 1.378288 N/mm2 (shell side);
//   P = Pt + PB = 1.6 + 0.3782884 = 1.978288 N/mm2 (tube side).
// The page once printed the lines of a tubesheet of configuration 3
// ("PBs=", "P=Ps / P=Ps-PBs=") from words this calculation does not fill
// for configuration 1.
TEST(UtubeConfiguration, ClampedTubesheetWorkedAsAFlangeCarriesTheBoltingPressure) {
    const VariantRun r = run_beu_variant({{1638, "2"}});
    const std::string page =
        lines_between(r.report, "TEMA TUBESHEET - PRESSURES (TEMA RCB-7.132)", "P = Pt + PB =");
    ASSERT_FALSE(page.empty()) << r.report;
    EXPECT_EQ(page.find("PBs="), std::string::npos) << page;
    const std::vector<double> pb_shell = pair_after(page, "Shell side        PB =");
    const std::vector<double> p_shell = pair_after(page, "P = Ps + PB =");
    const std::vector<double> pb_tube = pair_after(page, "Tube side         PB =");
    const std::vector<double> p_tube = pair_after(page, "P = Pt + PB =");
    ASSERT_EQ(pb_shell.size(), 2u) << page;
    ASSERT_EQ(p_shell.size(), 2u) << page;
    ASSERT_EQ(pb_tube.size(), 2u) << page;
    ASSERT_EQ(p_tube.size(), 2u) << page;
    for (int k = 0; k < 2; ++k) {  // printed to three decimals
        EXPECT_NEAR(pb_shell[k], 0.3782884, 5e-4) << k;
        EXPECT_NEAR(pb_tube[k], 0.3782884, 5e-4) << k;
        EXPECT_NEAR(p_shell[k], 1.378288, 5e-4) << k;
        EXPECT_NEAR(p_tube[k], 1.978288, 5e-4) << k;
    }
}

}  // namespace
}  // namespace hxtest
