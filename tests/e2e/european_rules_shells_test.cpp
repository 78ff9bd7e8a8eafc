// Cylinders and heads under the European rules (code option 3): the run
// keeps the side pressures in the job's pressure unit (bar in an SI job) and
// the material data answer the strength value K; the pressure-part designs
// work in the stress unit with the design stress K / 1.5.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "e2e/job_text.h"
#include "e2e/report_text.h"

namespace hxtest {
namespace {

// bem-bellows-si under the European rules (item 2 = 3), with what the
// material files carry no European default for given as in the flange test
// of this option: the channel flanges' bolt allowables (172.4 N/mm2, items
// 1552, 2972, 1556, 2976) and the spacer material (SA-179, item 1191).
std::vector<std::pair<int, std::string>> european_items() {
    return {{2, "3"},        {1552, "172.4"}, {2972, "172.4"},
            {1556, "172.4"}, {2976, "172.4"}, {1191, "1403"}};
}

// The page of `title` from its caption line `from` on, up to the next
// component break.
std::string page_of(const std::string& report, const std::string& title, const std::string& from) {
    const std::size_t t = report.find(title);
    if (t == std::string::npos) return {};
    const std::size_t at = report.find(from, t);
    if (at == std::string::npos) return {};
    const std::size_t end = report.find("Component Break", at);
    return report.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The shell and the front head cover of bem-bellows-si under the European
// rules, by hand from the job's inputs. Both sides 10 bar (items 7 and 8),
// allowances 3 mm (items 13, 14), joint efficiency 0.85 (spot radiography,
// items 15, 16), shell and head SA-516 70 (material 1109, the default
// plate). K is the yield strength at the design temperature,
// data/materials/1109_sa516_70_plate.mat (ASME II-D Table Y-1, ksi on the
// F grid, linear; 1 ksi = 6.894757 N/mm2):
//   P = 10 bar x 0.1 = 1.0 N/mm2 (it took 10 N/mm2);
//   shell, 150 C = 302 F, between 300 F (33.67) and 350 F (33.04 ksi):
//     K = 33.67 - 0.63 x 2/50 = 33.6448 ksi = 231.97 N/mm2 (it took K as
//     S); S = K / 1.5 = 154.65 N/mm2;
//     UG-27(c)(1), R = 610/2 + 3 = 308 mm:
//     t = P R / (S E - 0.6 P) + c = 308 / (131.451 - 0.6) + 3 = 5.35 mm
//     (it gave 19.11 mm);
//     UG-27(c)(2): t = P R / (2 S E + 0.4 P) + c = 308 / 263.302 + 3
//     = 4.17 mm;
//     nominal: the TEMA minimum 9.52 mm (RCB-3.13, 610 mm carbon steel)
//     governs, on the 1 mm step 10 mm (it gave 20 mm).
//   front head cover (2:1 ellipsoidal, K factor 1), 120 C = 248 F, between
//     200 F (34.86) and 250 F (34.17 ksi): K = 34.86 - 0.69 x 48/50
//     = 34.1976 ksi = 235.78 N/mm2; S = 157.19 N/mm2;
//     UG-32(d), D = 610 + 2 x 3 = 616 mm:
//     t = P D / (2 S E - 0.2 P) + c = 616 / (267.222 - 0.2) + 3 = 5.31 mm
//     (2.31 mm without the allowance).
//   nozzle S1's neck on the shell, SA-106 B pipe (material 1901): its
//     material data keep the listed allowable stress, a design stress
//     already, under these rules too (data/materials/1901_sa106_b_pipe.mat,
//     17.1 ksi from 100 to 650 F) = 117.90 N/mm2, not divided by 1.5;
//     OD 168.3 mm, tol = 0.125 x 10.97 = 1.371 mm, Appendix 1-1:
//     t = P Ro / (S E + 0.4 P) + c + tol = 84.15 / 118.30 + 3 + 1.371
//     = 5.08 mm.
TEST(EuropeanRulesShells, CylinderAndHeadInTheStressUnitWithTheDesignStress) {
    const VariantRun r = run_sample_variant("bem-bellows-si", european_items());
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.results.find("Message,Error"), std::string::npos);

    const std::string shell = page_of(r.report, " Shell ", "INTERNAL PRESSURE - CYLINDRICAL");
    ASSERT_FALSE(shell.empty());
    EXPECT_NEAR(number_after(shell, "Calculation pressure, P ...."), 1.0, 1e-6);
    EXPECT_NEAR(number_after(shell, "Design pressure of side ...."), 10.0, 1e-6);
    EXPECT_NEAR(number_after(shell, "Allowable stress, S ........"), 154.65, 0.06);
    EXPECT_NEAR(number_after(shell, "+cai+cao+tol           treq ="), 5.35, 0.006);
    EXPECT_NEAR(number_after(shell, "(2*S*E+0.4*P))+cai+cao+tol         treq ="), 4.17, 0.006);
    EXPECT_NEAR(number_after(shell, "Nominal thickness, tnom ...."), 10.0, 1e-6);
    EXPECT_EQ(last_result(r.results, "ShellThk"), "10.000000,0");

    const std::string head =
        page_of(r.report, " Front Head Cover", "INTERNAL PRESSURE - ELLIPSOIDAL HEAD");
    ASSERT_FALSE(head.empty());
    EXPECT_NEAR(number_after(head, "Calculation pressure, P ..."), 1.0, 1e-6);
    EXPECT_NEAR(number_after(head, "Allowable stress, S ......."), 157.19, 0.06);
    EXPECT_NEAR(number_after(head, "Required t, no allowance .."), 2.31, 0.006);
    EXPECT_NEAR(number_after(head, "Required thickness, treq .."), 5.31, 0.006);

    const std::string neck = page_of(r.report, " Nozzle S1", "INTERNAL PRESSURE - PIPE OR NOZZLE");
    ASSERT_FALSE(neck.empty());
    EXPECT_NEAR(number_after(neck, "Calculation pressure, P ...."), 1.0, 1e-6);
    EXPECT_NEAR(number_after(neck, "Allowable stress, S ........"), 117.90, 0.006);
    EXPECT_NEAR(number_after(neck, "+cai+cao+tol           treq ="), 5.08, 0.006);
}

// The channel's pass-partition plate of the same job under the European
// rules (TEMA RCB-9.132), SA-516 70 at the tube-side 120 C: S = K / 1.5
// = 157.19 N/mm2 (above; it took K, 235.78). No pressure difference is
// given, so the page stands in what the TEMA minimum plate carries on edge
// condition 1: tm = 0.5 in = 12.7 mm (610 mm bore, carbon steel), sides
// a = 610, b = 565 mm, a/b = 1.0796, B = 0.307 + (0.539 - 0.307) x 0.0796
// / 0.5 = 0.3440 (the RCB-9.132 table between 1.0 and 1.5);
// q = 1.5 S tm^2 / (B b^2) = 1.5 x 157.19 x 161.29 / (0.3440 x 319225)
// = 0.3463 N/mm2 = 3.463 bar (it gave 5.195).
TEST(EuropeanRulesShells, PassPartitionPlateWithTheDesignStress) {
    const VariantRun r = run_sample_variant("bem-bellows-si", european_items());
    ASSERT_EQ(r.status, 0);
    const std::string plate = page_of(r.report, " Front Pass Partition", "PASS-PARTITION PLATE");
    ASSERT_FALSE(plate.empty());
    EXPECT_NEAR(number_after(plate, "Allowable stress, S ........"), 157.19, 0.006);
    EXPECT_NEAR(number_after(plate, "Pressure difference, q"), 3.463, 0.002);
}

// The same job with 1 bar of external pressure on both sides (items 9 and
// 10): the external-pressure checks take 1 bar x 0.1 = 0.1 N/mm2 (they took
// 1 N/mm2), and the head's UG-33(a)(1) rating rests on S = K / 1.5. Front
// head cover, the 10 mm head on the 610 mm bore: Do = 610 + 2 x 10
// = 630 mm, t = 10 - 3 = 7 mm, S = 157.19 N/mm2 (above), E = 1, K = 1: MAWP = 2 S t / (K Do - 2 t
// (K - 0.1)) = 2200.66 / 617.4 = 3.564 N/mm2 (it took 5.35 on K); Pa1 = MAWP / 1.67 = 2.134 N/mm2.
// Shell, Do/t = 630 / 7 = 90, UG-28(c)(1): Pa = 4 B / (3 Do/t) with the
// chart's B as printed.
TEST(EuropeanRulesShells, ExternalPressureInTheStressUnit) {
    std::vector<std::pair<int, std::string>> items = european_items();
    items.emplace_back(9, "1.0");
    items.emplace_back(10, "1.0");
    const VariantRun r = run_sample_variant("bem-bellows-si", items);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.results.find("Message,Error"), std::string::npos);

    const std::string shell = page_of(r.report, " Shell ", "EXTERNAL PRESSURE - CYLINDRICAL");
    ASSERT_FALSE(shell.empty());
    EXPECT_NEAR(number_after(shell, "External design pressure, P"), 0.1, 1e-6);
    EXPECT_NEAR(number_after(shell, "Do/t .................."), 90.0, 1e-6);
    const double b = number_after(shell, "factor B =");
    EXPECT_NEAR(number_after(shell, "Pa = 4*B / (3*Dot)              ="), 4 * b / (3 * 90.0),
                0.0006);

    const std::string head =
        page_of(r.report, " Front Head Cover", "EXTERNAL PRESSURE - ELLIPSOIDAL HEAD");
    ASSERT_FALSE(head.empty());
    EXPECT_NEAR(number_after(head, "Ext. design pressure, P ..."), 0.1, 1e-6);
    EXPECT_NEAR(number_after(head, "Internal-pressure MAWP ...."), 3.56, 0.006);
    EXPECT_NEAR(number_after(head, "Pa1 = MAWP/1.67 UG-33(a) "), 2.13, 0.006);
}

// bem-fixed-us under the European rules (item 2 = 3) with a change code that
// asks for SI units (MEAS=2): the switch converts the side cells to bar and,
// under these rules, keeps them in bar, so that the shell takes the side's
// pressure once in the stress unit: 150 psi x 0.06894757 = 10.342 bar,
// x 0.1 = 1.0342 N/mm2 (it took 0.10342: bar x 0.1 at the switch, then
// x 0.1 again). Shell SA-516 70 at 300 F = 148.89 C, the 300 F point of
// data/materials/1109_sa516_70_plate.mat: K = 33.67 ksi = 232.15 N/mm2,
// S = K / 1.5 = 154.76 N/mm2 (printed 154.8).
TEST(EuropeanRulesShells, UnitSwitchKeepsTheSidePressureInBar) {
    const VariantRun r =
        run_job_text(with_change_codes(with_items(sample_text("bem-fixed-us"), {{2, "3"}}),
                                       {"MEAS=2"}));
    ASSERT_EQ(r.status, 0);
    const std::string shell = page_of(r.report, " Shell ", "INTERNAL PRESSURE - CYLINDRICAL");
    ASSERT_FALSE(shell.empty());
    EXPECT_NEAR(number_after(shell, "Calculation pressure, P ...."), 1.0342, 0.00006);
    EXPECT_NEAR(number_after(shell, "Allowable stress, S ........"), 154.8, 0.051);
}

// bku-div2-us (Division 2) under the European rules (item 2 = 3) with a
// knuckle of 1.5 in at the kettle reducer's large end (item 1620): the
// Division 2 knuckle check compares its membrane stresses with the kettle
// cylinder's allowable S. Kettle cylinder SA-516 70 (material 1109, item
// 551), shell side 350 F (item 5), no allowable given (item 4010): the
// material data answer K, the yield at 350 F, the 350 F point of
// data/materials/1109_sa516_70_plate.mat (Table Y-1): 33.04 ksi = 33040
// psi; S = K / 1.5 = 33040 / 1.5 = 22026.67 psi beside both membrane
// stresses of each load case, printed to six figures (it printed K,
// 33040 psi).
TEST(EuropeanRulesShells, KettleKnuckleTakesTheDesignStress) {
    const VariantRun r = run_sample_variant("bku-div2-us", {{2, "3"}, {1620, "1.5"}});
    ASSERT_EQ(r.status, 0);
    const std::size_t page = r.report.find("KNUCKLE STRESSES");
    ASSERT_NE(page, std::string::npos);
    const std::string hoop_s = "Hoop membrane stress";
    const std::size_t hoop = r.report.find(hoop_s, page);
    ASSERT_NE(hoop, std::string::npos);
    EXPECT_NEAR(number_after(r.report, "allowable ................ S", hoop), 22026.67, 0.04);
    const std::size_t merid = r.report.find("Meridional membrane stress", page);
    ASSERT_NE(merid, std::string::npos);
    EXPECT_NEAR(number_after(r.report, "allowable ................ S", merid), 22026.67, 0.04);
}

}  // namespace
}  // namespace hxtest
