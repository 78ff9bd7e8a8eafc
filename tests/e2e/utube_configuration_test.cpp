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

}  // namespace
}  // namespace hxtest
