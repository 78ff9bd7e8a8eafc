// Fixed-tubesheet report pages that were left out: the kettle shell's band
// pages (a shell with bands, UHX-13.5.2) and the VIII-2 forms of the
// load-case pages, checked against hand calculations from the job's inputs.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/job_text.h"
#include "e2e/report_text.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

// The kettle of bkm-kettle-fixed-us with its walls and lengths given: shell
// stub 0.5 in (item 456) over a stub length of 6 in (item 457), kettle
// cylinder 0.625 in (item 556) over 120 in (item 557), cones 0.625 in
// (item 407); kettle inside diameter 36 in (item 555), shell inside
// diameter 24 in (item 455), cone half-apex angle 30 degrees (the default);
// corroded pass 1, c = 0.125 in; SA-516 70 at 300 F throughout: E = 28.3E6
// psi (Section II-D Table TM-1, carbon steel C <= 0.30 %).
//   cone: length Lc = (36 - 24)/tan 30 = 20.7846 in, to the next 1/16 in
//     20.8125 in; tk = 0.625 - 0.125 = 0.5, D = 24 + 2 c = 24.25:
//     Kc = 0.8 pi tk (tk + D) E/Lc = 0.8 x pi x 0.5 x 24.75 x 28.3E6/
//     20.8125 = 42 290 932 lbf/in;
//   kettle cylinder: tq = 0.5, Dq = 36 + 2 c = 36.25, Lq = 120:
//     Kq = pi tq (tq + Dq) E/Lq = pi x 0.5 x 36.75 x 28.3E6/120 =
//     13 613 895 lbf/in;
//   shell stub: ts = 0.375, Ds = 24 + 2 c = 24.25, Ls = 6 + c = 6.125:
//     Ks' = pi x 0.375 x 24.625 x 28.3E6/6.125 = 1.340410E8 lbf/in;
//   the shell: Ks = 1/(2/Kc + 1/Kq + 2/Ks') = 1/(4.729146E-8 + 7.345436E-8
//     + 1.492081E-8) = 7 371 009 lbf/in (kept as a whole number), on the
//     band page and on the line of the shell with bands of the step-2 page
//     (once "-" on both).
TEST(FixedTubesheetPages, KettleShellBandPagesPrintTheStiffnessesTaken) {
    const VariantRun r = run_sample_variant(
        "bkm-kettle-fixed-us",
        {{456, "0.5"}, {457, "6.0"}, {556, "0.625"}, {557, "120.0"}, {407, "0.625"}});
    ASSERT_EQ(r.status, 0);
    const std::string band =
        lines_between(r.report, "AXIAL STIFFNESS OF THE KETTLE SHELL", "Axial stiffness ratio");
    ASSERT_FALSE(band.empty());
    // Single-precision stiffnesses of eight digits: 1e-5 relative.
    EXPECT_NEAR(number_after(band, "Cone, Kc = 0.8 pi tk (tk+D) Ek/Lc ........."), 42290932.0,
                42290932.0 * 1e-5);
    EXPECT_NEAR(number_after(band, "Kettle cylinder, Kq = pi tq (tq+Dq) Eq/Lq ."), 13613895.0,
                13613895.0 * 1e-5);
    // Printed to four digits, 0.1340E+09.
    EXPECT_NEAR(number_after(band, "Shell stub, Ks' = pi ts (ts+Ds) Es/Ls ....."), 1.340410e8,
                1.340410e8 * 5e-4);
    EXPECT_NEAR(number_after(band, "Shell, Ks = 1/(2/Kc + 1/Kq + 2/Ks') ......."), 7371009.0,
                7371009.0 * 1e-5);
    const std::string lengths =
        lines_between(r.report, "LENGTHS OF THE KETTLE SHELL", "Equivalent Poisson");
    EXPECT_NEAR(number_after(lengths, "Cone length, Lc ..........................."), 20.8125,
                1e-6);
    EXPECT_NEAR(number_after(lengths, "Kettle cylinder length, Lq ................"), 120.0, 1e-6);
    EXPECT_NEAR(number_after(lengths, "Shell stub length, Ls ....................."), 6.125, 1e-6);
    EXPECT_NEAR(number_after(r.report, "Shell axial stiffness with bands, Ks .........."),
                7371009.0, 7371009.0 * 1e-5);
}

// VIII-2 fixed tubesheet (bem-div2-us): the load-case pages carry their
// VIII-2 forms under the vessel's division (once the VIII-1 forms headed
// "(UHX-13.4)"). Pressures of the cases of 4.18.8 by hand from the design
// pressures Ps = Pt = 150 psi (minimum pressures 0): (Ps, Pt) = (0, 150),
// (150, 0), (150, 150), (0, 0), the same in cases 5 to 8.
TEST(FixedTubesheetPages, Division2FixedTubesheetLoadCasePagesHaveTheirForms) {
    const VariantRun r = run_sample_variant("bem-div2-us", {});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.report.find("PRESSURES AND THERMAL TERMS PER LOAD CASE (UHX-13.4)"),
              std::string::npos);
    EXPECT_EQ(r.report.find("TUBE STRESSES PER LOAD CASE (UHX-13.5.9)"), std::string::npos);
    const std::string load = lines_between(
        r.report, "PRESSURES AND THERMAL TERMS PER LOAD CASE (VIII-2 4.18.8)", " 8    ");
    ASSERT_FALSE(load.empty());
    const std::vector<std::pair<double, double>> pressures{{0, 150}, {150, 0}, {150, 150}, {0, 0},
                                                           {0, 150}, {150, 0}, {150, 150}, {0, 0}};
    for (std::size_t c = 0; c < pressures.size(); ++c) {
        const std::string row = "\n " + std::to_string(c + 1) + "    ";
        const std::size_t at = load.find(row);
        ASSERT_NE(at, std::string::npos) << c + 1;
        std::istringstream in(load.substr(at + row.size()));
        double ps = -1, pt = -1;
        in >> ps >> pt;
        EXPECT_EQ(ps, pressures[c].first) << c + 1;
        EXPECT_EQ(pt, pressures[c].second) << c + 1;
    }
    const std::size_t title = r.report.find("PRESSURES AND THERMAL TERMS PER LOAD CASE (VIII-2");
    const std::size_t head = r.report.rfind(" Division 2", title);
    ASSERT_NE(head, std::string::npos);
    EXPECT_LT(title - head, 100u);
    EXPECT_NE(r.report.find("TUBE STRESSES PER LOAD CASE (VIII-2 4.18.8)"), std::string::npos);
    EXPECT_NE(r.results.find("MissingForms,0,0"), std::string::npos);
}

// The metal-temperature page of bem-fixed-us with film coefficients (items
// 164, 165: hs = 100, ht = 200 Btu/(h ft2 F)), fluid temperatures 400 and
// 380 F on the shell side (items 167, 169) and 200 and 260 F on the tube
// side (items 168, 170), and design case 3 shown (item 295): the case takes
// the defaults, Ts = max(400, 380) = 400 F, Tt = max(200, 260) = 260 F and
// the mean (Ts + Tt)/2 = 330 F (once 0 on the page: the design cases 2 to
// 4 were never worked).
TEST(FixedTubesheetPages, MetalTemperaturePageOfADesignCase) {
    const VariantRun r = run_sample_variant("bem-fixed-us", {{164, "100.0"},
                                                             {165, "200.0"},
                                                             {167, "400.0"},
                                                             {169, "380.0"},
                                                             {168, "200.0"},
                                                             {170, "260.0"},
                                                             {295, "3"}});
    ASSERT_EQ(r.status, 0);
    const std::string page =
        lines_between(r.report, "TUBESHEET METAL TEMPERATURE - CONTROLLING LOAD CASE",
                      "Larger face temperature (plain plate)");
    ASSERT_FALSE(page.empty());
    EXPECT_NEAR(number_after(page, "Shell-side fluid temperature, Ts ........"), 400.0, 1e-3);
    EXPECT_NEAR(number_after(page, "Tube-side fluid temperature, Tt ........."), 260.0, 1e-3);
    EXPECT_NEAR(number_after(page, "Mean metal temperature, T ..............."), 330.0, 1e-3);
    // Both films given: the plain plate's faces lie between the fluids.
    const double shell_face = number_after(page, "Shell-side face (plain plate) ...........");
    const double tube_face = number_after(page, "Tube-side face (plain plate) ............");
    EXPECT_GT(shell_face, tube_face);
    EXPECT_LT(shell_face, 400.0);
    EXPECT_GT(tube_face, 260.0);
}

}  // namespace
}  // namespace hxtest
