// The untubed segment of the tubesheets of bem-fixed-us as a bolted flat
// plate (ASME VIII-1 UG-34, eq. (5)), checked for the operating conditions
// and for gasket seating (UG-34(c)(2)), on the sample and on a variant at
// lower pressures where gasket seating governs both tubesheets.
//
// Hand values from the job: shell ID 24 in (R = 12); the untubed segment
// of the tube layout is h = 8.4393 in high, its chord 2 sqrt((24 - h) h) =
// 22.9191 in, so d = 8.4393 in and Z = 3.4 - 2.4 d/D = 2.516 -> 2.5;
// C = 0.3 (bolted); E = 1. The bonnet joints as laid out: bolt circle C =
// 27.5 in (L = pi C = 86.39379 in), gasket reaction diameter G = 25.75 in,
// hG = (C - G)/2 = 0.875 in; gasket b = 0.25 in, m = 3, y = 10 000 psi;
// SA-193 B7 bolts, Sa = Sb = 25 000 psi, root area 0.302 in2, 36 bolts at
// the front, 28 at the rear; the front (two-pass) bonnet has a pass rib
// 25.25 in long (seating width 0.1875 in, contact width 0.375 in in Hp);
// the tubesheets SA-516 70, S = 20 000 psi at the design temperature and
// at room temperature.
//   Gasket seating, P = 0: t = d sqrt(6 W hG/(S L d^2)) = sqrt(6 W hG/(S L)),
//   W = (Am + Ab) Sa / 2 with Am = Wm2 / Sa (Wm2 governs):
//     front Wm2 = pi b G y + 0.1875 x 25.25 y = 202 240.5 + 47 343.75 =
//       249 584.3 lbf, W = (9.98337 + 10.872) x 12 500 = 260 692 lbf,
//       t = sqrt(6 x 260692 x 0.875 / (20000 x 86.39379)) = 0.8900 in;
//     rear Wm2 = 202 240.5 lbf, W = (8.08962 + 8.456) x 12 500 =
//       206 820 lbf, t = 0.7927 in.
//   Operating: t = d sqrt(Z C P/S + 6 Wm1 hG/(S L d^2)), Wm1 = H + Hp,
//   H = 0.7854 G^2 P, Hp = 2 b pi G m P (+ 0.375 x 25.25 m P at the front):
//     P = 150 psi: front Wm1 = 100 578 lbf, t = 0.8404 in; rear Wm1 =
//       78 115.4 + 18 201.6 = 96 317 lbf, t = 0.8326 in;
//     P = 120 psi: front Wm1 = 80 462 lbf, t = 0.7516 in; rear Wm1 =
//       62 492.3 + 14 561.3 = 77 054 lbf, t = 0.7447 in.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "e2e/job_text.h"
#include "e2e/report_text.h"

namespace hxtest {
namespace {

// The untubed-segment pages of a report, in order (front, then rear).
std::vector<std::string> segment_pages(const std::string& report) {
    std::vector<std::string> pages;
    const std::vector<std::string> lines = lines_of(report);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find("UNTUBED SEGMENT OF THE TUBESHEET (UG-34)") == std::string::npos)
            continue;
        std::string page;
        for (std::size_t k = i; k < lines.size() && k < i + 16; ++k) page += lines[k] + "\n";
        pages.push_back(page);
    }
    return pages;
}

// The two numbers after `caption` on its line (operating, gasket seating).
std::pair<double, double> columns(const std::string& page, const std::string& caption) {
    const std::size_t at = page.find(caption);
    if (at == std::string::npos) return {-1, -1};
    const std::string line = page.substr(at + caption.size(), page.find('\n', at) - at);
    std::size_t used = 0;
    const double first = std::stod(line, &used);
    const std::size_t next = line.find_first_of("0123456789", line.find(' ', used + 1));
    return {first, std::stod(line.substr(next))};
}

struct Side {
    double operating, seating;
    std::string required, governing;  // as printed
};

void expect_page(const std::string& page, const Side& s) {
    const auto [operating, seating] = columns(page, "Required thickness, t ......");
    EXPECT_NEAR(operating, s.operating, 5e-5) << page;
    EXPECT_NEAR(seating, s.seating, 5e-5) << page;
    const auto [pressure, seating_pressure] = columns(page, "Pressure, P ................");
    EXPECT_EQ(seating_pressure, 0.0) << page;
    EXPECT_NE(page.find("Required segment thickness, t .. " + s.required), std::string::npos)
        << page;
    EXPECT_NE(page.find("governing: " + s.governing), std::string::npos) << page;
    EXPECT_NE(page.find("t <= T - c: the untubed segment is adequate"), std::string::npos) << page;
}

TEST(UntubedSegmentRun, BemFixedBothConditionsTheGreaterGoverns) {
    const VariantRun run = run_sample_variant("bem-fixed-us", {});
    ASSERT_EQ(run.status, 0);
    const std::vector<std::string> pages = segment_pages(run.report);
    ASSERT_EQ(pages.size(), 2u) << run.report;
    expect_page(pages[0], {0.8404, 0.8900, "0.89 in", "gasket seating"});
    expect_page(pages[1], {0.8326, 0.7927, "0.8326 in", "operating"});
    // T = 2.0625 in as built, less cs + ct = 0.125 + 0.125 in (items 13, 14).
    for (const std::string& page : pages)
        EXPECT_NE(page.find("T - c, c = cs + ct . 1.8125 in"), std::string::npos) << page;
}

// The tubesheets given at 1.125 in (items 1032, 1082): UG-34's t excludes
// the corrosion allowance, so the plate that holds the segment is T - c =
// 1.125 - (0.125 + 0.125) = 0.875 in. The front segment needs 0.89 in
// (gasket seating): 0.875 < 0.89, it fails (T itself, 1.125 in, would have
// passed) with Warning 3928 for the front tubesheet (values 0.875, 0.89);
// the rear needs 0.8326 in: 0.8326 <= 0.875, adequate.
TEST(UntubedSegmentRun, ComparedAtTheCorrodedThickness) {
    const VariantRun run = run_sample_variant("bem-fixed-us", {{1032, "1.125"}, {1082, "1.125"}});
    ASSERT_EQ(run.status, 0);
    const std::vector<std::string> pages = segment_pages(run.report);
    ASSERT_EQ(pages.size(), 2u) << run.report;
    EXPECT_NE(pages[0].find("T - c, c = cs + ct . 0.875 in"), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find("FAILS: the tubesheet is thinner than its untubed segment needs"),
              std::string::npos)
        << pages[0];
    EXPECT_NE(run.results.find("Message,Warning;3928;11;0.875000; 0;0.8"), std::string::npos)
        << run.results;
    EXPECT_NE(pages[1].find("t <= T - c: the untubed segment is adequate"), std::string::npos)
        << pages[1];
}

// Shell side at 100 psi and tube side at 120 psi (items 7 and 8): the
// operating thicknesses fall (P = 120 psi), the seating ones stay, and
// gasket seating governs both tubesheets; the operating front value alone
// would be 0.7516 / 0.89 = 15.6 % short.
TEST(UntubedSegmentRun, LowerPressuresLeaveGasketSeatingGoverning) {
    const VariantRun run = run_sample_variant("bem-fixed-us", {{7, "100.0"}, {8, "120.0"}});
    ASSERT_EQ(run.status, 0);
    const std::vector<std::string> pages = segment_pages(run.report);
    ASSERT_EQ(pages.size(), 2u) << run.report;
    expect_page(pages[0], {0.7516, 0.8900, "0.89 in", "gasket seating"});
    expect_page(pages[1], {0.7447, 0.7927, "0.7927 in", "gasket seating"});
}

}  // namespace
}  // namespace hxtest
