// The cylinder calculation B_BCYLX on the shipped material data (SA-516 70
// plate, code 1109: S = 20000 psi up to 500 F; SA-106 B pipe, code 1901:
// S = 17100 psi; ASME II-D Table 1A) and on stand-in materials. Expected
// numbers are hand calculations by UG-27, UG-45 and the TEMA minimum shell
// thickness (RCB-3.13), written out in the comments.
#include "parts/shells/cylinder_calc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "material/mat_prop_hook.h"
#include "parts/shells/cylinder_thickness.h"
#include "parts/shells/no_wall.h"
#include "parts/shells/shell_common.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

using shells::W;

class CylinderCalc : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        ZTKS(125) = 1;  // fixed tubesheets
    }
    void TearDown() override {
        set_mat_prop_fetch(nullptr);
        ShellTest::TearDown();
    }
    // The shell of the sample job: 24 in inside diameter, SA-516 70 at
    // 300 F, 150 psi, 0.125 in corrosion allowance, spot radiography, TEMA
    // class R (kind code 3).
    static CylinderCalcArgs shell() {
        CylinderCalcArgs a;
        a.component = 1;
        a.pressure = 150;
        a.temperature = 300;
        a.radiography = 2;
        a.corrosion = 0.125f;
        a.material = 1109;
        a.inside_diameter = 24;
        a.kind_code = 3;
        a.design_code = 1;
        return a;
    }
    // Tubes 0.75 in x 0.065 in of SA-179 at 250 F and 150 psi.
    static CylinderCalcArgs tubes() {
        CylinderCalcArgs a;
        a.component = 38;
        a.pressure = 150;
        a.temperature = 250;
        a.radiography = 3;
        a.material = 1403;
        a.outside_diameter = 0.75f;
        a.thickness = 0.065f;
        a.kind_code = 4;
        a.construction_flag = 1;
        return a;
    }
    // Nozzle neck 61 of SA-106 B pipe (type 51, efficiency 1 given) on host
    // `host` in the shell's conditions, outside diameter `od`, host required
    // thickness `host_t`.
    static CylinderCalcArgs neck(float host, float od, float host_t) {
        ZDIMF(61) = host;
        ZTYP(61) = 51;
        A(22, 61) = 1;
        CylinderCalcArgs a = shell();
        a.component = 61;
        a.material = 1901;
        a.inside_diameter = 0;
        a.outside_diameter = od;
        a.kind_code = 4;
        a.host_thickness = host_t;
        return a;
    }
};

// UG-27(c)(1), E = 0.85 (spot radiography, UW-12 type 1), corroded
// R = 12.125 in: t = 150 x 12.125 / (17000 - 0.6 x 150) + 0.125 = 0.23256 in.
// TEMA RCB-3.13, class R, carbon steel plate, 24 in nominal: 3/8 in governs.
// MAWP hot and corroded: 17000 x 0.25 / (12.125 + 0.6 x 0.25) = 346.23 psi;
// cold and new (S = 20000 at 70 F): 17000 x 0.375 / (12 + 0.225) = 521.47 psi.
// UG-27(c)(2): 150 x 12.125 / (2 x 17000 + 60) + 0.125 = 0.17840 in.
TEST_F(CylinderCalc, ShellOfTheSampleJob) {
    CylinderCalcArgs a = shell();
    B_BCYLX(a);
    EXPECT_NEAR(W(3), 0.23256, 5e-5);
    EXPECT_NEAR(W(16), 0.23256, 5e-5);
    EXPECT_FLOAT_EQ(W(4), 0.375f);
    EXPECT_FLOAT_EQ(W(23), 0.375f);
    EXPECT_FLOAT_EQ(W(1), 24.25f);
    EXPECT_FLOAT_EQ(W(5), 24.75f);
    EXPECT_FLOAT_EQ(W(2), 0.85f);
    EXPECT_FLOAT_EQ(W(6), 20000.0f);
    EXPECT_FLOAT_EQ(W(41), 20000.0f);
    EXPECT_NEAR(W(7), 4250.0 / 12.275, 0.01);
    EXPECT_NEAR(W(25), 6375.0 / 12.225, 0.01);
    EXPECT_NEAR(W(30), 1818.75 / 34060.0 + 0.125, 1e-5);
    // Without corrosion term and at E2 = 1: 1818.75 / (20000 - 90).
    EXPECT_NEAR(W(10), 1818.75 / 19910.0, 1e-5);
    EXPECT_FLOAT_EQ(W(13), 0.125f);
    EXPECT_FLOAT_EQ(W(14), 1109.0f);
    EXPECT_FLOAT_EQ(W(12), 2.0f);
    EXPECT_FLOAT_EQ(W(47), 2.0f);
    EXPECT_FLOAT_EQ(A(28, 1), W(16));
    EXPECT_FLOAT_EQ(engine().substituted.material(1), 1109.0f);
    EXPECT_FLOAT_EQ(a.design_code, 1.0f);
    // Forming strain 50 t / Rf (UCS-79, Table UG-79-1), Rf the mean radius
    // (24.75 - 0.375) / 2 = 12.1875 in: 50 x 0.375 / 12.1875 = 1.538462 %.
    EXPECT_NEAR(A(16, 108), 1.538462f, 1e-5);
}

// A given thickness of 3/16 in is short: warning 203 with the required and
// the available thickness; the record keeps the given thickness and rates
// it: 17000 x 0.0625 / (12.125 + 0.0375) = 87.36 psi.
TEST_F(CylinderCalc, GivenThicknessBelowTheRequiredOne) {
    CylinderCalcArgs a = shell();
    a.thickness = 0.1875f;
    B_BCYLX(a);
    EXPECT_FLOAT_EQ(W(4), 0.1875f);
    EXPECT_NEAR(W(7), 17000 * 0.0625 / 12.1625, 0.01);
    const test::Message m = message(203);
    EXPECT_EQ(m.kind, "Warning");
    EXPECT_NEAR(m.value1, 0.23256, 5e-5);
    EXPECT_FLOAT_EQ(m.value2, 0.1875f);
}

// 2000 psi: with spot radiography t = 2000 x 12.125 / (17000 - 1200) + 0.125
// = 1.66 in, beyond the 1.25 in limit of P-No. 1, so the radiography goes to
// full (E = 1): t = 2000 x 12.125 / (20000 - 1200) + 0.125 = 1.41489 in,
// rounded to 1 7/16 in.
TEST_F(CylinderCalc, ThickWallRaisesTheRadiographyToFull) {
    CylinderCalcArgs a = shell();
    a.pressure = 2000;
    B_BCYLX(a);
    EXPECT_FLOAT_EQ(W(12), 3.0f);
    EXPECT_FLOAT_EQ(W(2), 1.0f);
    EXPECT_NEAR(W(3), 2000.0 * 12.125 / 18800.0 + 0.125, 1e-4);
    EXPECT_FLOAT_EQ(W(4), 1.4375f);
}

// A wall rated under a machined groove (the ring groove of a high-pressure
// closure) 1 in deep: the sample shell's 3/8 in wall is cut from a plate of
// 1 3/8 in, beyond the 1.25 in of P-No. 1 (UCS-57), so its seam is fully
// radiographed, E = 1 (Table UW-12 type 1, column (a)):
//   t = 150 x 12.125 / (20000 - 90) + 0.125 = 0.21635 in; the TEMA 3/8 in
//   governs; MAWP hot and corroded 20000 x 0.25 / (12.125 + 0.15) = 407.33
//   psi (346.23 with spot radiography and E = 0.85).
TEST_F(CylinderCalc, SeamOfAGroovedWallIsExaminedOnThePlateAsBuilt) {
    for (const float depth : {1.0f, 0.0f}) {
        SetUp();
        CylinderCalcArgs a = shell();
        a.groove_depth = depth;
        B_BCYLX(a);
        EXPECT_FLOAT_EQ(W(4), 0.375f);
        EXPECT_FLOAT_EQ(W(2), depth > 0 ? 1.0f : 0.85f);
        EXPECT_FLOAT_EQ(W(12), depth > 0 ? 3.0f : 2.0f);
        EXPECT_NEAR(W(3), depth > 0 ? 0.21635 : 0.23256, 5e-5);
        EXPECT_NEAR(W(7), depth > 0 ? 407.33 : 346.23, 0.01);
    }
}

// 20000 psi on S E = 20000 x 0.85 = 17000 psi: no wall carries it
// (Appendix 1-2, Z = (S E + P) / (S E - P) has no bound). The error stands
// with P and S E; the required thickness reads as no wall in every record
// word and in cell 28, never as the allowances alone. The wall is chosen
// from the minimums: 0.125 in rounds to 1/8 in, and the TEMA class R
// minimum of 3/8 in governs. Its MAWP is that of the sample job's shell,
// hot and corroded 17000 x 0.25 / (12.125 + 0.6 x 0.25) = 346.23 psi, cold
// and new 17000 x 0.375 / (12 + 0.6 x 0.375) = 521.47 psi: both far below
// the 20000 psi asked, so the MAWP check fails.
TEST_F(CylinderCalc, PressureAboveSEIsAnError) {
    CylinderCalcArgs a = shell();
    a.pressure = 20000;
    B_BCYLX(a);
    const test::Message m = message(static_cast<int>(kMsgBeyondThinWall));
    EXPECT_EQ(m.kind, "Error");
    EXPECT_EQ(m.component, 1);
    EXPECT_FLOAT_EQ(m.value1, 20000.0f);
    EXPECT_FLOAT_EQ(m.value2, 17000.0f);
    for (int n : {3, 16, 24}) EXPECT_EQ(W(n), kNoWallThickness) << n;
    EXPECT_EQ(A(28, 1), kNoWallThickness);
    // At E2 = 1, S E2 = 20000 = P: no wall either.
    EXPECT_EQ(W(10), kNoWallThickness);
    EXPECT_FLOAT_EQ(W(4), 0.375f);
    EXPECT_GT(W(16), W(4));
    EXPECT_NEAR(W(7), 17000 * 0.25 / 12.275, 0.01);
    EXPECT_NEAR(W(25), 17000 * 0.375 / 12.225, 0.01);
    EXPECT_LT(W(7), a.pressure);
}

// A given wall on such a shell keeps the given thickness and says that it
// is short of the required one: warning 203 with no wall and the 1/2 in.
TEST_F(CylinderCalc, GivenWallOnAShellThatNoWallCarries) {
    CylinderCalcArgs a = shell();
    a.pressure = 20000;
    a.thickness = 0.5f;
    B_BCYLX(a);
    EXPECT_FLOAT_EQ(W(4), 0.5f);
    const test::Message m = message(203);
    EXPECT_EQ(m.value1, kNoWallThickness);
    EXPECT_FLOAT_EQ(m.value2, 0.5f);
    // 17000 x 0.375 / (12.125 + 0.225) = 516.19 psi hot and corroded.
    EXPECT_NEAR(W(7), 17000 * 0.375 / 12.35, 0.01);
}

// Service minimum of the shell side (item 1204): without a TEMA minimum
// (kind code 4) the plate rounds to 1/4 in; rule 1 asks 1/4 in + CA =
// 0.375 in and the shell is chosen again with it; rule 2 asks 3/32 in + CA
// = 0.21875 in, which 1/4 in covers; otherwise 1/16 in + CA = 0.1875 in.
TEST_F(CylinderCalc, ServiceMinimumOfTheShellSide) {
    const struct {
        float rule, thickness, minimum;
    } cases[] = {{1, 0.375f, 0.375f}, {2, 0.25f, 0.21875f}, {0, 0.25f, 0.1875f}};
    for (const auto& c : cases) {
        X(1204) = c.rule;
        CylinderCalcArgs a = shell();
        a.kind_code = 4;
        B_BCYLX(a);
        EXPECT_FLOAT_EQ(W(4), c.thickness) << c.rule;
        EXPECT_FLOAT_EQ(W(207), c.minimum) << c.rule;
    }
}

// A given thickness below the code minimum: warning 804 (minimum, given).
TEST_F(CylinderCalc, GivenThicknessBelowTheCodeMinimum) {
    X(1204) = 1;
    CylinderCalcArgs a = shell();
    a.kind_code = 4;
    a.pressure = 10;
    a.thickness = 0.3125f;
    B_BCYLX(a);
    const test::Message m = message(804);
    EXPECT_FLOAT_EQ(m.value1, 0.375f);
    EXPECT_FLOAT_EQ(m.value2, 0.3125f);
    EXPECT_FLOAT_EQ(W(4), 0.3125f);
}

// NPS 6 neck of SA-106 B (S = 17100 psi, E = 1) on a shell that needs
// 0.2326 in, 150 psi, 0.125 in corrosion allowance:
//  tr = 150 x 3.3125 / (17100 + 0.4 x 150) + 0.125 = 0.15396 in (App. 1-1);
//  required nominal 0.15396 / 0.875 -> Sch 40, 0.280 in (tol 0.035);
//  UG-45: tb1 = host 0.2326 + 0.035 + 0.125 = 0.3926 in > 0.280 in, so the
//  next schedule, Sch 80 0.432 in (tol 0.054): tb1 = 0.4116 in, covered.
//  MAWP on the minimum wall 0.432 - 0.054 - 0.125 = 0.253 in:
//  17100 x 0.253 / (3.3125 - 0.4 x 0.253) = 1347.2 psi; cold and new on
//  0.378 in: 17100 x 0.378 / (3.3125 - 0.1512) = 2044.7 psi.
TEST_F(CylinderCalc, NozzleNeckMinimumUg45) {
    CylinderCalcArgs a = neck(1, 6.625f, 0.2326f);
    B_BCYLX(a);
    EXPECT_NEAR(W(16), 496.875 / 17160.0 + 0.125, 1e-5);
    EXPECT_FLOAT_EQ(W(4), 0.432f);
    EXPECT_FLOAT_EQ(W(21), 0.054f);
    EXPECT_NEAR(W(205), 0.2326 + 0.054 + 0.125, 1e-5);
    EXPECT_FLOAT_EQ(W(23), W(205));
    EXPECT_FLOAT_EQ(W(201), 0.2326f);
    EXPECT_FLOAT_EQ(W(245), 0.245f);  // 87.5 % of the NPS 6 standard wall
    EXPECT_NEAR(W(7), 17100 * 0.253 / (3.3125 - 0.4 * 0.253), 0.05);
    EXPECT_NEAR(W(25), 17100 * 0.378 / (3.3125 - 0.4 * 0.378), 0.05);
    EXPECT_FLOAT_EQ(W(1), 6.625f - 2 * 0.432f + 0.25f);
}

// UG-45 on an NPS 4 SA-106 B neck (OD 4.5 in, S = 17100 psi, E = 1) whose
// host needs more than the standard wall: 150 psi, c = 0.125 in, host
// required thickness 0.5 in.
//  tr = 150 x 2.25 / (17100 + 0.4 x 150) + 0.125 = 0.14467 in (App. 1-1);
//  0.14467 / 0.875 = 0.1653 in -> Sch 40 (STD) 0.237 in.
//  The standard wall of NPS 4 is 0.237 in (B36.10M), so the UG-45 minimum is
//  the smaller of 0.5 + a and 0.875 x 0.237 + a, a = tol + c:
//   Sch 40: a = 0.029625 + 0.125;  0.207375 + a = 0.362   > 0.237 -> next;
//   Sch 80: a = 0.042125 + 0.125;  0.207375 + a = 0.3745  > 0.337 -> next;
//   Sch 120: a = 0.05475 + 0.125;  0.207375 + a = 0.387125 <= 0.438: holds.
// (Taking 0.375 in as the standard wall would give 0.328125 + a and carry
// the neck on to Sch 160, 0.531 in.)
TEST_F(CylinderCalc, NozzleNeckMinimumTakesTheStandardWallOfItsSize) {
    CylinderCalcArgs a = neck(1, 4.5f, 0.5f);
    B_BCYLX(a);
    EXPECT_NEAR(W(16), 337.5 / 17160.0 + 0.125, 1e-5);
    EXPECT_FLOAT_EQ(W(4), 0.438f);
    EXPECT_FLOAT_EQ(W(21), 0.05475f);
    EXPECT_NEAR(W(203), 0.875 * 0.237 + 0.05475 + 0.125, 1e-5);
    EXPECT_NEAR(W(205), 0.875 * 0.237 + 0.05475 + 0.125, 1e-5);
    EXPECT_NEAR(W(11), 0.875 * 0.237 + 0.05475 + 0.125, 1e-5);
    EXPECT_NEAR(W(202), 0.5 + 0.05475 + 0.125, 1e-5);
    EXPECT_FLOAT_EQ(W(245), 0.207f);  // 87.5 % of the NPS 4 standard wall, rounded
}

// The service minimum of a neck follows its host's side (items 1204 shell
// side, 1205 tube side): on the shell cover 7 and the kettle reducer 126 as
// on the shell. NPS 6 SA-106 B neck, 150 psi, c = 0.125, host 0.2 in:
//  tr = 150 x 3.3125 / 17160 + 0.125 = 0.15396 in -> Sch 40 0.280 in;
//  with rule 1 (1/4 in): Sch 40 a = 0.035 + 0.125, code minimum 0.41 in;
//   the standard-wall bound 0.875 x 0.280 + a = 0.405 in > 0.280 -> Sch 80
//   0.432 in, a = 0.054 + 0.125: code minimum 0.25 + a = 0.429 in,
//   UG-45 minimum min(0.429, 0.245 + a = 0.424) = 0.424 in, which holds.
//  With rule 2 (3/32 in) on Sch 80: 0.09375 + 0.179 = 0.27275 in; with no
//  rule (1/16 in): 0.0625 + 0.179 = 0.2415 in.
TEST_F(CylinderCalc, NeckServiceMinimumByTheSideOfItsHost) {
    const struct {
        float host, rule1204, rule1205, code_minimum;
    } cases[] = {
        {7, 1, 0, 0.25f + 0.179f},    {126, 1, 0, 0.25f + 0.179f},  {1, 1, 0, 0.25f + 0.179f},
        {7, 0, 1, 0.0625f + 0.179f},  {5, 0, 2, 0.09375f + 0.179f}, {6, 2, 0, 0.0625f + 0.179f},
        {4, 2, 0, 0.09375f + 0.179f},
    };
    for (const auto& c : cases) {
        X(1204) = c.rule1204;
        X(1205) = c.rule1205;
        CylinderCalcArgs a = neck(c.host, 6.625f, 0.2f);
        B_BCYLX(a);
        EXPECT_FLOAT_EQ(W(4), 0.432f) << c.host;
        EXPECT_NEAR(W(207), c.code_minimum, 1e-6) << c.host;
        EXPECT_NEAR(W(205),
                    std::max(std::min(std::max(0.2f + 0.179f, c.code_minimum), 0.245f + 0.179f),
                             0.15396f + 0.054f),
                    1e-5)
            << c.host;
    }
}

// A neck whose own pressure no wall carries (P >= S E = 17100 psi): its
// required thickness and its UG-45 minimum read as no wall; the wall comes
// from the rest of the rule (host 0.2 in, NPS 6: as in the case above with
// no rule, Sch 40 0.280 in: min(0.2 + 0.16, 0.245 + 0.16) = 0.36 > 0.280 ->
// Sch 80 0.432 in, min(0.379, 0.424) = 0.379 holds).
TEST_F(CylinderCalc, NeckThatNoWallCarries) {
    CylinderCalcArgs a = neck(1, 6.625f, 0.2f);
    a.pressure = 18000;
    B_BCYLX(a);
    EXPECT_EQ(W(16), kNoWallThickness);
    EXPECT_EQ(W(204), kNoWallThickness);
    EXPECT_EQ(W(205), kNoWallThickness);
    EXPECT_EQ(W(23), kNoWallThickness);
    EXPECT_FLOAT_EQ(W(4), 0.432f);
    EXPECT_NEAR(W(209), 0.2 + 0.054 + 0.125, 1e-5);
    EXPECT_TRUE(has_message(static_cast<int>(kMsgBeyondThinWall)));
}

// A neck marked ZDIMC = 6 has no host-based minimum: its own thickness and
// the code minimum decide.
TEST_F(CylinderCalc, NeckWithoutHostMinimum) {
    CylinderCalcArgs a = neck(1, 6.625f, 0.2326f);
    ZDIMC(61) = 6;
    B_BCYLX(a);
    for (int n : {202, 203, 208, 209, 241, 242, 244}) EXPECT_EQ(W(n), 0.0f) << n;
    // Sch 40 (0.280 in, tol 0.035) stands: 1/16 + 0.035 + 0.125 = 0.2225 in.
    EXPECT_FLOAT_EQ(W(4), 0.28f);
    EXPECT_NEAR(W(205), 0.0625 + 0.035 + 0.125, 1e-6);
}

// Division 2 with only the outside diameter: the first pass finds the
// thickness from the outside radius, the second repeats with R = Ro - t
// (3/8 in, the TEMA minimum): 12.0 (exp(150 / 17000) - 1) + 0.125.
TEST_F(CylinderCalc, Division2SecondPassOnTheInsideRadius) {
    X(1109) = 2;
    CylinderCalcArgs a = shell();
    a.inside_diameter = 0;
    a.outside_diameter = 24.75f;
    B_BCYLX(a);
    EXPECT_FLOAT_EQ(W(47), 2.0f);
    EXPECT_NEAR(W(16), 12.0 * (std::exp(150.0 / 17000.0) - 1) + 0.125, 1e-5);
    EXPECT_FLOAT_EQ(W(4), 0.375f);
}

// The expansion-joint cylinders and the belt get no MAWP: words 7 and 25
// keep what the driver put there.
TEST_F(CylinderCalc, JointCylindersKeepTheirMawpWords) {
    for (int64_t k : {115, 116, 117}) {
        W(7) = 11;
        W(25) = 22;
        CylinderCalcArgs a = shell();
        a.component = k;
        a.kind_code = 4;
        B_BCYLX(a);
        EXPECT_FLOAT_EQ(W(7), 11.0f) << k;
        EXPECT_FLOAT_EQ(W(25), 22.0f) << k;
        EXPECT_GT(W(4), 0.0f) << k;
    }
}

// Tubes: no longitudinal words; the MAWP deducts the tube allowance of
// array 17 cell 43: 0.75 in x 0.065 in SA-179 (S = 13400 psi, E = 1),
// 0.0065 in off: 13400 x 0.0585 / (0.375 - 0.4 x 0.0585) = 2229.9 psi.
TEST_F(CylinderCalc, TubesDeductTheirAllowanceInTheMawp) {
    A(17, 43) = 0.0065f;
    CylinderCalcArgs a = tubes();
    B_BCYLX(a);
    EXPECT_EQ(W(30), 0.0f);
    EXPECT_EQ(W(31), 0.0f);
    EXPECT_EQ(W(32), 0.0f);
    EXPECT_FLOAT_EQ(W(4), 0.065f);
    EXPECT_NEAR(W(7), 13400 * 0.0585 / (0.375 - 0.4 * 0.0585), 0.1);
}

// Tubes to Division 2 (VIII-2 4.3.3.1 on the inside diameter): the wall is
// worked on D = do - 2 (t - tol) = 0.75 - 2 (0.065 - 0.0065) = 0.633 in,
// and the tube keeps its outside diameter do = 0.75 in (the nominal wall
// put back on D would make 0.633 + 2 x 0.065 = 0.763 in, a tube that does
// not exist, and every later reader of the tube diameter would take it).
TEST_F(CylinderCalc, Division2TubesKeepTheirOutsideDiameter) {
    X(1109) = 2;
    A(17, 43) = 0.0065f;
    CylinderCalcArgs a = tubes();
    B_BCYLX(a);
    EXPECT_NEAR(W(1), 0.633f, 1e-6f);
    EXPECT_FLOAT_EQ(W(5), 0.75f);
    EXPECT_FLOAT_EQ(W(4), 0.065f);
}

// Stand-in materials for the substitution rules.
void substituting_fetch(int64_t kind, float code, float&, float, float) {
    MATERIAL_STATE& r = engine().material;
    r.result.fill(0.0f);
    r.result_name = "";
    switch (kind) {
        case 1:
            r.result(1) = code;
            r.result(4) = 51;
            r.result(5) = 1;
            break;
        case 5:
            r.result(1) = 20000;
            break;
        case 11:
            r.result(1) = code + 1;  // always another material
            break;
        case 12:
            r.result(1) = code;
            break;
        default:
            break;
    }
}

// A library that keeps naming another material for the thickness would
// restart the calculation without end: after ten substitutions the last
// material is kept, with a Limit message.
TEST_F(CylinderCalc, MaterialSubstitutionIsBounded) {
    set_mat_prop_fetch(substituting_fetch);
    CylinderCalcArgs a = shell();
    a.material = 7001;
    B_BCYLX(a);
    const test::Message m = message(static_cast<int>(kMsgIterationBound));
    EXPECT_EQ(m.kind, "Limit");
    EXPECT_FLOAT_EQ(W(14), 7011.0f);
    EXPECT_FLOAT_EQ(W(4), 0.375f);
}

// A user allowable stress: no substitution, no warning 233, word 27 0.
TEST_F(CylinderCalc, UserAllowableKeepsTheMaterial) {
    set_mat_prop_fetch(substituting_fetch);
    CylinderCalcArgs a = shell();
    a.material = 7001;
    a.allowable = 15000;
    B_BCYLX(a);
    EXPECT_FLOAT_EQ(W(14), 7001.0f);
    EXPECT_FLOAT_EQ(W(6), 15000.0f);
    EXPECT_EQ(W(27), 0.0f);
    EXPECT_FALSE(has_message(233));
    EXPECT_FALSE(has_message(static_cast<int>(kMsgIterationBound)));
}

// A material without allowable stress ends the calculation at once.
TEST_F(CylinderCalc, NoAllowableStressEndsTheCalculation) {
    set_mat_prop_fetch(
        [](int64_t, float, float&, float, float) { engine().material.result.fill(0.0f); });
    CylinderCalcArgs a = shell();
    a.material = 0;
    B_BCYLX(a);
    EXPECT_EQ(W(4), 0.0f);
    EXPECT_EQ(W(3), 0.0f);
    EXPECT_TRUE(has_message(233));
}

// Code option 2 with radiography code 0 takes it from the class input
// (1 -> 3) and writes it back; word 12 keeps that input code.
TEST_F(CylinderCalc, EuropeanRulesRadiographyFromTheClassInput) {
    RC(rc::CODE_OPTION) = 2;
    CylinderCalcArgs a = shell();
    a.radiography = 0;
    a.radiography_class = 1;
    B_BCYLX(a);
    EXPECT_FLOAT_EQ(a.radiography, 3.0f);
    EXPECT_FLOAT_EQ(W(12), 3.0f);
    EXPECT_FLOAT_EQ(a.design_code, 2.0f);
}

}  // namespace
}  // namespace hx
