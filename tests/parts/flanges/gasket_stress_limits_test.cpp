#include "parts/flanges/gasket_stress_limits.h"

#include "data/access.h"
#include "parts/flanges/flange_fixture.h"
#include "parts/nozzles/final_checks.h"

namespace hx::test {
namespace {

using GasketLimits = FlangeCalcTest;

// Message `number` emitted for `component` in this run (0: any component).
bool emitted_for(int64_t component, int64_t number) {
    const MESSAGE_MEMORY& m = engine().messages;
    for (int i = 1; i <= 51; ++i)
        if (m.number(i) == number && m.component(i) != 0 &&
            (component == 0 || m.component(i) == component))
            return true;
    return false;
}

TEST_F(GasketLimits, GasketStressesByList) {
    struct Case {
        int gasket;
        float thickness;
        GasketStresses s;
    } cases[] = {
        {1396, 0.125f, {25000, 20000, 14000, 40000}},  // list A
        {1397, 0.125f, {25000, 20000, 14000, 55000}},  // list B
        {1665, 0.125f, {25000, 20000, 14000, 43000}},  // list C
        {1381, 0.125f, {6000, 10000, 2200, 22200}},    // list D at 1/8 in exactly
        {1381, 0.0625f, {8000, 11000, 4000, 33000}},   // list D thinner
        {1316, 0.0625f, {10000, 11000, 4000, 33000}},  // list E thinner
        {1313, 0.25f, {25000, 10000, 2400, 35000}},    // list F
        {1200, 0.25f, {0, 0, 0, 0}},                   // in no list
    };
    for (const Case& c : cases) {
        const GasketStresses s = gasket_code_stresses(c.gasket, c.thickness, 1);
        EXPECT_EQ(s.sgt, c.s.sgt) << c.gasket;
        EXPECT_EQ(s.sgs, c.s.sgs) << c.gasket;
        EXPECT_EQ(s.sgo, c.s.sgo) << c.gasket;
        EXPECT_EQ(s.sgm, c.s.sgm) << c.gasket;
    }
}

// Flange 17, gasket 1396 (Sgt 25000, Sgs 20000, Sgo 14000, Sgm 40000 psi),
// 16 bolts of root area 0.5 in^2 (Ab = 8), Ag = 10 in^2, d = 1 in:
//  Sbt = Ag/Ab Sgt = 31250; Sbmax 40000, Sbmin 20000, Sfmax 50000:
//  Sbsel = min(max(min(31250, 40000), 20000), 50000) = 31250
//  Sreq1 = Sgs Ag/(n Ar) = 200000/8 = 25000 <= Sbsel: passes
//  Sreq2 = (Sgo Ag + pi/4 P D^2)/(n Ar 0.7), P = 100, D = 20:
//        = (140000 + 31415.9)/5.6 = 30610 <= Sbsel: passes
//  Sgmax-b = Sgm Ag/(n Ar) = 50000 >= Sbsel: passes; no F1, F2: verdict 3
//  torque = d Ar K Sbsel / 12 = 1 x 0.5 x 0.2 x 31250 / 12 = 260.42 ft-lb
TEST_F(GasketLimits, AssemblyBoltStressByHand) {
    GasketLimitArgs a;
    a.sb_max = 40000;
    a.sb_min = 20000;
    a.ab = 8;
    a.ag = 10;
    a.d = 1;
    a.ar = 0.5f;
    a.n = 16;
    a.comp = 17;
    a.gasket = 1396;
    a.sf_max = 50000;
    a.thickness = 0.125f;
    a.diameter = 20;
    a.p = 100;
    const GasketLimitResult r = B_GASKET_STRESS_LIMITS(a);
    EXPECT_FLOAT_EQ(r.sbt, 31250);
    EXPECT_FLOAT_EQ(r.sbsel, 31250);
    EXPECT_FLOAT_EQ(r.sreq1, 25000);
    EXPECT_NEAR(r.sreq2, 30610.0f, 1.0f);
    EXPECT_FLOAT_EQ(r.sgmax_b, 50000);
    EXPECT_EQ(r.seating, 1);
    EXPECT_EQ(r.operating, 1);
    EXPECT_EQ(r.crushing, 1);
    EXPECT_EQ(r.flange, 3);
    EXPECT_NEAR(r.torque, 260.42f, 0.01f);
    // stored in the column of flange 17 (r = 1): row 6 Sbsel at 7 x 6 + 1
    EXPECT_FLOAT_EQ(engine().flange_tables.gasket_assembly(43), 31250);
    EXPECT_EQ(engine().flange_tables.gasket_assembly_bolts(1), 16);
}

// The end-of-run checks raise one warning per failed assembly check of a
// body flange. Flange 21, gasket 1396 (Sgt 25000, Sgs 20000, Sgo 14000,
// Sgm 40000 psi), 8 bolts of 0.5 in^2 (Ab = 4), Ag = 20 in^2, P = 0:
//   Sbt = 20/4 x 25000 = 125000; Sbmax 30000, Sbmin 20000, Sfmax 60000:
//   Sbsel = min(max(min(125000, 30000), 20000), 60000) = 30000
//   Sreq1 = 20000 x 20 / 4 = 100000 > 30000: seating fails (937)
//   Sreq2 = 14000 x 20 / (4 x 0.7) = 100000 > 30000: operating fails (938)
//   Sgmax-b = 40000 x 20 / 4 = 200000 >= 30000: crushing holds (no 939)
//   no F1, F2: flange check 3 (no 940).
// Flange 22 with a gasket in no list (Sgt 0) has no gasket check: its zero
// requirements and zero crushing limit raise nothing. Without item 354 = 2
// (and item 333 not 2) the checks are not reported.
TEST_F(GasketLimits, FailedAssemblyChecksAtTheEndOfTheRun) {
    const auto limits = [](int64_t comp, float gasket) {
        GasketLimitArgs a;
        a.sb_max = 30000;
        a.sb_min = 20000;
        a.ab = 4;
        a.ag = 20;
        a.d = 1;
        a.ar = 0.5f;
        a.n = 8;
        a.comp = comp;
        a.gasket = gasket;
        a.sf_max = 60000;
        a.thickness = 0.125f;
        return B_GASKET_STRESS_LIMITS(a);
    };
    const GasketLimitResult r = limits(21, 1396);
    EXPECT_FLOAT_EQ(r.sbsel, 30000);
    EXPECT_FLOAT_EQ(r.sreq1, 100000);
    EXPECT_FLOAT_EQ(r.sreq2, 100000);
    EXPECT_EQ(r.crushing, 1);
    limits(22, 1200);
    B_FINAL_CHECKS();
    EXPECT_FALSE(emitted_for(0, 937));
    X(354) = 2;
    B_FINAL_CHECKS();
    EXPECT_TRUE(emitted_for(21, 937));
    EXPECT_TRUE(emitted_for(21, 938));
    EXPECT_FALSE(emitted_for(0, 939));
    EXPECT_FALSE(emitted_for(0, 940));
    EXPECT_FALSE(emitted_for(22, 937));
}

// Upper limit below the lower one: the lower limit wins. SI units: Sgt =
// 25000 psi x 0.006895 = 172.375 MPa, rounded up to 173.
TEST_F(GasketLimits, LowerLimitWinsAndSiRounding) {
    ZTKS(124) = 2;
    GasketLimitArgs a;
    a.sb_max = 100;
    a.sb_min = 150;
    a.ab = 1;
    a.ag = 2;
    a.ar = 0.5f;
    a.n = 2;
    a.comp = 17;
    a.gasket = 1382;
    a.sf_max = 1000;
    const GasketLimitResult r = B_GASKET_STRESS_LIMITS(a);
    EXPECT_FLOAT_EQ(r.s.sgt, 173);
    EXPECT_FLOAT_EQ(r.sbsel, 150);
}

// No bolts: a clear error, no division.
TEST_F(GasketLimits, NoBoltAreaIsAnError) {
    GasketLimitArgs a;
    a.ag = 2;
    a.comp = 17;
    const GasketLimitResult r = B_GASKET_STRESS_LIMITS(a);
    EXPECT_FALSE(r.valid);
    EXPECT_EQ(message_numbers(), (std::vector<int>{3911}));
}

// B_GASKET_STRESS: list R gaskets take the diameter allowance c = 1/8 in off
// the outside diameter: 1000 x 10 / (pi/4 (9.875^2 - 8^2)) = 379.89 psi.
TEST_F(GasketLimits, GasketStressWithTheClearanceList) {
    float c = -1, s = -1;
    B_GASKET_STRESS(8, 10, 1000, 10, 0, 3.141593f, 1303, 0, c, s);
    EXPECT_FLOAT_EQ(c, 0.125f);
    EXPECT_NEAR(s, 10000.0f / (0.7853982f * (9.875f * 9.875f - 64.0f)), 0.01f);
    EXPECT_NEAR(s, 379.89f, 0.01f);
    B_GASKET_STRESS(8, 10, 1000, 10, 0, 3.141593f, 1200, 0, c, s);
    EXPECT_EQ(c, 0.0f);
}

}  // namespace
}  // namespace hx::test
