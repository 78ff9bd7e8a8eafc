// Whole jobs under code option 3 (the European rules, input item 2 = 3): the
// tube joint, the nozzle openings, the inside floating head and the saddles
// take the side pressures in the stress unit and, where the material data
// answer the strength value K (an ASME material's yield at the temperature),
// the design stress K / 1.5. Hand figures from the jobs' inputs and the
// material files of data/materials (ASME II-D Table Y-1 in ksi on the F
// grid, linear between its points; 1 ksi = 6.894757 N/mm2; 150 C = 302 F,
// 120 C = 248 F, 20 C = 68 F).
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/job_text.h"

namespace hxtest {
namespace {

// The first number printed after `caption`, at or after `from`; NaN when
// the caption is not there.
double printed_after(const std::string& text, const std::string& caption, std::size_t from = 0) {
    const std::size_t at = text.find(caption, from);
    if (at == std::string::npos) return std::nan("");
    const std::string rest = text.substr(at + caption.size(), 60);
    const std::size_t digit = rest.find_first_of("-0123456789");
    return digit == std::string::npos ? std::nan("") : std::stod(rest.substr(digit));
}

// The number after each occurrence of `caption`, in report order.
std::vector<double> each_printed_after(const std::string& text, const std::string& caption) {
    std::vector<double> out;
    for (std::size_t at = text.find(caption); at != std::string::npos;
         at = text.find(caption, at + 1))
        out.push_back(printed_after(text, caption, at));
    return out;
}

// The numbers of the report line that starts with `lead`, the first such
// line at or after `from`; empty when there is none.
std::vector<double> row_after(const std::string& text, const std::string& lead,
                              std::size_t from = 0) {
    std::vector<double> out;
    const std::size_t at = text.find("\n" + lead, from);
    if (at == std::string::npos) return out;
    const std::size_t end = text.find('\n', at + 1);
    std::istringstream line(text.substr(at + 1, end == std::string::npos ? end : end - at - 1));
    for (double v = 0; line >> v;) out.push_back(v);
    return out;
}

// The numbers on the rest of the line after `caption`, at or after `from`.
std::vector<double> line_after(const std::string& text, const std::string& caption,
                               std::size_t from = 0) {
    std::vector<double> out;
    const std::size_t at = text.find(caption, from);
    if (at == std::string::npos) return out;
    const std::size_t start = at + caption.size(), end = text.find('\n', start);
    std::istringstream line(text.substr(start, end == std::string::npos ? end : end - start));
    for (double v = 0; line >> v;) out.push_back(v);
    return out;
}

// The number printed right after `symbol =` (as "ArL = 3.3"), at or after
// `from`; NaN when there is none.
double result_of(const std::string& text, const std::string& symbol, std::size_t from = 0) {
    std::smatch m;
    const std::string rest = text.substr(std::min(from, text.size()));
    if (!std::regex_search(rest, m, std::regex(symbol + " = ([-0-9.]+)"))) return std::nan("");
    return std::stod(m[1].str());
}

// The items the option-3 variants of the SI samples need because the
// material files carry no European defaults: the bolting allowables of the
// body flanges (172.4 N/mm2, the pairs of items 1551 to 1557 and 2971 to
// 2977) and the spacer material SA-179 (item 1191).
std::vector<std::pair<int, std::string>> european_items() {
    std::vector<std::pair<int, std::string>> items{{2, "3"}, {1191, "1403"}};
    for (int item = 1551; item <= 1557; ++item) {
        items.push_back({item, "172.4"});
        items.push_back({item + 1420, "172.4"});
    }
    return items;
}

// bem-bellows-si under the European rules with its tubes strength-welded
// to the tubesheets (item 1012 = 5, UW-20 sketch (a)). Tubes SA-179
// (data/materials/1403_sa179_tube.mat), 19.05 x 0.065 in (1.651 mm) wall;
// tubesheets SA-105 (1105_sa105_forging.mat); both at 150 C = 302 F,
// between the 300 F and 350 F points (x = 2/50):
//   tube K = 22.94 - 0.33 x 0.04 = 22.9268 ksi = 158.075 N/mm2,
//     Sa = K / 1.5 = 105.383 N/mm2 (it took 158.075);
//   tubesheet K = 31.79 - 0.49 x 0.04 = 31.7704 ksi = 219.049 N/mm2,
//     Sts = 146.033 N/mm2; Sw = min(Sa, Sts) = 105.383 N/mm2;
//   Ft = pi t (do - t) Sa = 3.1416 x 1.651 x 17.399 x 105.383 = 9510 N.
// Opening pads SA-516 70 (1109_sa516_70_plate.mat), given on the four
// nozzles (items 2031 to 2034, 300 mm outside diameter, items 2061 to 2064,
// 10 mm thick, items 2076 to 2079): with the shell and channel designed at
// 1 N/mm2 and K / 1.5 the openings need none of their own. Nozzles S1, S2 on
// the shell at 150 C: K = 33.67 - 0.63 x 0.04 = 33.6448 ksi = 231.973 N/mm2,
// Sp = 154.65 N/mm2 (printed 154.6); nozzles T1, T2 on the channel at 120 C
// = 248 F, between 200 F and 250 F: K = 34.86 - 0.69 x 48/50 = 34.1976 ksi
// = 235.784 N/mm2, Sp = 157.19 N/mm2 (printed 157.2).
TEST(EuropeanRulesParts, TubeWeldAndOpeningPadsTakeTheDesignStressKOverOnePointFive) {
    std::vector<std::pair<int, std::string>> items = european_items();
    items.push_back({1012, "5"});
    for (int i = 1; i <= 4; ++i) {
        items.push_back({2030 + i, "1109"});
        items.push_back({2060 + i, "300"});
        items.push_back({2075 + i, "10"});
    }
    const VariantRun r = run_sample_variant("bem-bellows-si", items);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.results.find("Message,Error"), std::string::npos);

    const std::size_t weld = r.report.find(" TUBE-TO-TUBESHEET WELD (ASME VIII-1 UW-20)");
    ASSERT_NE(weld, std::string::npos);
    EXPECT_NEAR(printed_after(r.report, "Allowable stress of the tubesheet, Sts", weld), 146.033,
                0.002);
    EXPECT_NEAR(printed_after(r.report, "Allowable stress of the tube, Sa", weld), 105.383, 0.002);
    EXPECT_NEAR(printed_after(r.report, "Allowable stress of the weld, Sw = min(Sa, Sts)", weld),
                105.383, 0.002);
    EXPECT_NEAR(printed_after(r.report, "Tube strength, Ft", weld), 9510, 1);

    const std::vector<double> sp = each_printed_after(r.report, "Pad allowable stress, Sp");
    ASSERT_EQ(sp.size(), 4u);
    EXPECT_NEAR(sp[0], 154.65, 0.06);
    EXPECT_NEAR(sp[1], 154.65, 0.06);
    EXPECT_NEAR(sp[2], 157.19, 0.06);
    EXPECT_NEAR(sp[3], 157.19, 0.06);
}

// aes-floating-si under the European rules. The inside floating head takes
// the tube side's pressure sum 16 bar + 0 = 1.6 N/mm2 and its allowables as
// K / 1.5: flange SA-105 at 150 C, Sfo = 219.049 / 1.5 = 146.03 N/mm2; at
// 20 C = 68 F (at or below the first point, 100 F) K = 35.97 ksi = 248.00
// N/mm2, Sfa = 165.34 N/mm2. Its dished cover, SA-516 70 at 150 C: S =
// 231.973 / 1.5 = 154.65 N/mm2, and by Appendix 1-6 with the crown radius
// L = 459 mm and 3 mm inside and outside allowance:
//   t = 5 P L / (6 S) + 6 = 5 x 1.6 x 459 / (6 x 154.65) + 6
//     = 3672 / 927.9 + 6 = 3.957 + 6 = 9.96 mm (it took S = 231.97).
TEST(EuropeanRulesParts, InsideFloatingHeadInTheStressUnitWithItsDesignStress) {
    const VariantRun r = run_sample_variant("aes-floating-si", european_items());
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.results.find("Message,Error"), std::string::npos);

    const std::size_t flange = r.report.find(" Inside floating head flange");
    ASSERT_NE(flange, std::string::npos);
    EXPECT_NEAR(printed_after(r.report, "Design pressure, P .......", flange), 1.6, 1e-6);
    EXPECT_NEAR(printed_after(r.report, "Allowable stress, Sfo ....", flange), 146.03, 0.006);
    EXPECT_NEAR(printed_after(r.report, "Allowable, Sfa ...", flange), 165.34, 0.006);

    const std::size_t cover = r.report.find("INTERNAL PRESSURE - BOLTED DISHED COVER");
    ASSERT_NE(cover, std::string::npos);
    EXPECT_NEAR(printed_after(r.report, "Calculation pressure, P ...", cover), 1.6, 1e-6);
    EXPECT_NEAR(printed_after(r.report, "Allowable stress, S .......", cover), 154.65, 0.006);
    EXPECT_NEAR(
        printed_after(r.report, "Required thickness, t = 5*P*L/(6*S) + allowances ...", cover),
        9.96, 0.006);
}

// bfu-longbaffle-si under the European rules: the longitudinal baffle (TEMA
// RCB-9.132), SA-516 70 (the baffle material;
// data/materials/1109_sa516_70_plate.mat) at the shell side's 150 C = 302 F:
// K = 33.67 - 0.63 x 0.04 = 33.6448 ksi = 231.973 N/mm2, S = K / 1.5
// = 154.649 N/mm2 (it took K). Given t = 10 mm, c = 0, q = 0.5 bar x 0.1
// = 0.05 N/mm2; sides a = 4490 mm, b = 600 mm (a/b = 7.48, past the tables:
// B = 0.718, 0.5, 0.75 on edge conditions 1, 2, 3):
//   allowable q = 1.5 S t^2 / (B b^2) = 1.5 x 154.649 x 100 / (B x 360000)
//     = 0.064437 / B N/mm2: 0.08975, 0.12887, 0.08592 N/mm2
//     = 0.897, 1.289, 0.859 bar (it gave 1.346, 1.933, 1.289);
//   required t = b sqrt(q B / (1.5 S)) on condition 3 (the most onerous)
//     = 600 sqrt(0.05 x 0.75 / 231.974) = 600 x 0.012714 = 7.63 mm (it gave
//     6.23).
TEST(EuropeanRulesParts, LongitudinalBaffleTakesTheDesignStress) {
    const VariantRun r = run_sample_variant("bfu-longbaffle-si", european_items());
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.results.find("Message,Error"), std::string::npos);

    const std::size_t baffle = r.report.find(" LONGITUDINAL BAFFLE (TEMA RCB-9.132)");
    ASSERT_NE(baffle, std::string::npos);
    EXPECT_NEAR(printed_after(r.report, "Allowable stress, S ........", baffle), 154.65, 0.006);
    struct Row {
        const char* lead;
        double allowable_bar;
    };
    for (const Row row : {Row{" 1  ", 0.897}, Row{" 2  ", 1.289}, Row{" 3  ", 0.859}}) {
        const std::vector<double> v = row_after(r.report, row.lead, baffle);
        ASSERT_EQ(v.size(), 7u) << row.lead;
        EXPECT_NEAR(v[5], row.allowable_bar, 0.0015) << row.lead;
    }
    EXPECT_NEAR(row_after(r.report, " 3  ", baffle).at(6), 7.6, 0.051);
}

// bem-bellows-si under the European rules with a ring-type dome (kind 3: a
// cone of 30 degrees half-apex angle) on shell nozzle S1 (items 2811 = 3,
// dome outside diameter 2826 = 300 mm). The dome's cone-to-cylinder
// junctions (Appendix 1-5) take the shell side's 10 bar x 0.1 = 1.0 N/mm2
// (it took 10 N/mm2) and print from the dome's junction entry.
// Large end, the dome cylinder 300 x 5 mm, SA-516 70 at 150 C: Ss = K / 1.5
// = 231.973 / 1.5 = 154.649 N/mm2 (data/materials/1109_sa516_70_plate.mat,
// 33.67 - 0.63 x 0.04 = 33.6448 ksi), E1 = 0.85, corroded RL = 150 - 5 + 3
// = 148 mm:
//   QL = P RL / 2 = 74 N/mm; P / (Ss E1) = 1 / 131.452 = 0.0076074;
//   Table 1-5.1: Delta = 27 + 1.5 x 0.6074 = 27.91 deg (at 10 N/mm2 it
//     would be 30, no area asked);
//   ArL = k QL RL tan(alpha) / (Ss E1) (1 - Delta/alpha)
//     = 74 x 148 x 0.57735 / 131.452 x (1 - 27.91/30) = 48.10 x 0.0696
//     = 3.35 mm2 (printed 3.3).
// Small end, the neck 168.3 x 10.97 mm SA-106 B (listed allowable 17.1 ksi
// = 117.90 N/mm2, not divided), Rs = 84.15 - 10.97 + 3 = 76.18 mm:
//   QS = 38.09 N/mm; P / (Ss E1) = 1 / 100.215 = 0.009979;
//   Table 1-5.2: Delta = 6 + 3 x 0.9957 = 8.99 deg;
//   ArS = 38.09 x 76.18 x 0.57735 / 100.215 x (1 - 8.99/30) = 16.717
//     x 0.7004 = 11.71 mm2.
TEST(EuropeanRulesParts, NozzleDomeJunctionsInTheStressUnit) {
    std::vector<std::pair<int, std::string>> items = european_items();
    items.push_back({2811, "3"});
    items.push_back({2826, "300"});
    const VariantRun r = run_sample_variant("bem-bellows-si", items);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.results.find("Message,Error"), std::string::npos);

    const std::size_t data = r.report.find("CONE-TO-CYLINDER JUNCTION - DESIGN DATA");
    ASSERT_NE(data, std::string::npos);
    EXPECT_NEAR(printed_after(r.report, "Design pressure, P .........", data), 1.0, 1e-6);
    EXPECT_NEAR(printed_after(r.report, "Allowable stress, Ss .......", data), 154.65, 0.006);
    EXPECT_NEAR(printed_after(r.report, "Line load, Q = P*R/2+f .....", data), 74, 0.01);
    const std::vector<double> ratio = line_after(r.report, "P / (Ss*E1) ................", data);
    ASSERT_EQ(ratio.size(), 2u);
    EXPECT_NEAR(ratio[0], 0.0076, 0.00006);
    EXPECT_NEAR(ratio[1], 0.0100, 0.00006);
    const std::vector<double> delta = line_after(r.report, "Angle Delta, deg ...........", data);
    ASSERT_EQ(delta.size(), 2u);
    EXPECT_NEAR(delta[0], 27.91, 0.006);
    EXPECT_NEAR(delta[1], 8.99, 0.006);
    EXPECT_NEAR(result_of(r.report, "ArL", data), 3.3, 0.051);
    EXPECT_NEAR(result_of(r.report, "ArS", data), 11.7, 0.051);
}

// bem-fixed-us under the European rules: the run's pressure cells keep psi,
// the stress unit, so the saddle takes the shell-side 150 psi as it stands
// (it took 0.1 x 150 = 15 psi, the bar factor, in every unit system). Zick's
// longitudinal pressure stress with the mean radius R = 12.25 in and the
// corroded shell ts = 0.375 - 0.125 = 0.25 in:
//   P R / (2 ts) = 150 x 12.25 / 0.5 = 3675 psi (it gave 367.5).
TEST(EuropeanRulesParts, SaddleTakesTheUsPressureWithoutTheBarFactor) {
    const VariantRun r = run_sample_variant("bem-fixed-us", {{2, "3"}});
    ASSERT_EQ(r.status, 0);
    const std::size_t geometry =
        r.report.find("SADDLE SUPPORTS - ZICK ANALYSIS: GEOMETRY AND LOADS");
    ASSERT_NE(geometry, std::string::npos);
    EXPECT_NEAR(printed_after(r.report, "Design pressure, P ..........", geometry), 150, 1e-6);
    EXPECT_NEAR(printed_after(r.report, "Longitudinal pressure stress, P*R/(2*ts) ....", geometry),
                3675, 0.5);
}

}  // namespace
}  // namespace hxtest
