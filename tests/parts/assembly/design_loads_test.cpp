// The shell under the design load combinations: membrane, principal and
// equivalent stresses (VIII-2 4.3.10), and the compressive allowables and
// interaction ratios with external pressure (VIII-2 4.4.12), worked by hand
// for one shell at the cases.
#include "parts/assembly/design_loads.h"

#include <gtest/gtest.h>

#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

// Shell Do = 24.75 in, t = 0.375 in, c = 0.125 in: tc = 0.25, Di = 24.25 in;
// Do^2 - Di^2 = 24.5, Do^4 - Di^4 = 29 415.3125, ln(Do/Di) = 0.0204089.
// P = 150 psi, pe = -15 psi, E = 1; dead load F(1) = -5000 lb; wind bending
// M(4) = 120 000 in lb, used as entered (item 97 = 2). SA-516 70:
// S = 20 000, Sy = 38 000 psi, Ey = 29e6 psi; FS = 2, Fha = 5000 psi;
// unsupported length 120 in.
class DesignLoads : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        X(7) = 150;
        X(9) = 15;
        X(97) = 2;
        X(2908) = -5000;
        X(2921) = 120000;
        ZOD(1) = 24.75f;
        ZTKS(1) = 0.375f;
        A(17, 1) = 0.125f;
        ZDIMA(1) = 120;
        MatlRecord& m = engine().main_matl.cylinder[0];
        m(4) = 20000;
        m(11) = 38000;
        m(14) = 29.0e6f;
        A(20, 26) = 2;
        A(20, 3) = 5000;
    }
    const DESIGN_LOAD_CASES& d() { return engine().design_loads; }
};

TEST_F(DesignLoads, MembraneAndEquivalentStressesByHand) {
    B_DESIGN_LOADS();
    // Combination 1, column 1: p = 150, F = D = -5000, no bending.
    // sigma_theta = p/ln(Do/Di) = 150/0.0204089 = 7349.74 psi;
    // sigma_s = p Di^2/(Do^2 - Di^2) + 4F/(pi (Do^2 - Di^2))
    //         = 3600.38 - 259.84 = 3340.54 psi; sigma_r = -75;
    // sigma_e = sqrt(((7349.74 - 3340.54)^2 + (3340.54 + 75)^2
    //           + (-75 - 7349.74)^2)/2) = 6436.87 psi.
    EXPECT_NEAR(d().SH[0][0], 7349.74f, 0.2f);
    EXPECT_NEAR(d().SL[0][0][0], 3340.54f, 0.1f);
    EXPECT_NEAR(d().SE[0][0][0], 6436.87f, 0.2f);
    // Combination 5: p = 0.9 (150) = 135, F = D, Mb = max(Mw, 0.7 Me)
    // = 120 000: bending term 32 Mb Do/(pi (Do^4 - Di^4)) = 1028.45 psi.
    // sigma_theta = 6614.77; side +: sigma_s = 3240.34 - 259.84 + 1028.45
    // = 4008.95, sigma_e = 5833.54; side -: 1952.05, sigma_e = 5936.00.
    EXPECT_FLOAT_EQ(d().PC[0][4], 135.0f);
    EXPECT_FLOAT_EQ(d().MB[0][4], 120000.0f);
    EXPECT_NEAR(d().SL[0][0][4], 4008.95f, 0.1f);
    EXPECT_NEAR(d().SL[1][0][4], 1952.05f, 0.1f);
    EXPECT_NEAR(d().SE[0][0][4], 5833.54f, 0.2f);
    EXPECT_NEAR(d().SE[1][0][4], 5936.00f, 0.2f);
    // Combination 7: no pressure, 0.6 D = -3000 lb with the bending:
    // sigma_s = -155.91 + 1028.45 = 872.54 psi.
    EXPECT_FLOAT_EQ(d().PC[0][6], 0.0f);
    EXPECT_NEAR(d().SL[0][0][6], 872.54f, 0.05f);
    // Running maximum of sigma_e (side +): combination 1 (6436.87) is
    // marked; 2 and 3 repeat it (same loads) and are marked; 4 to 8 lie below.
    EXPECT_EQ(d().MAXMARK[0][0][0], 1.0f);
    EXPECT_EQ(d().MAXMARK[0][0][2], 3.0f);
    EXPECT_EQ(d().MAXMARK[0][0][4], 0.0f);
    // All below S: no Warning 872.
    EXPECT_FALSE(has_message(872));
}

TEST_F(DesignLoads, CompressiveAllowablesByHand) {
    B_DESIGN_LOADS();
    // A = pi/4 (24.5) = 19.2423 in^2; Z = pi (29 415.3125)/(32 (24.75))
    // = 116.681 in^3; x = Do/tc = 99; Mx = 120/sqrt(12.375 (0.25)) = 68.2242.
    // Axial: x <= 135: Fxa1 = Sy/FS = 19 000; Mx >= 15: c = 1;
    // Cx = min(409/(389 + 99), 0.9) = 0.838115; Fxe = Cx Ey tc/Do = 245 508;
    // Fxa2 = 122 754; Fxa = 19 000 psi.
    EXPECT_NEAR(d().A, 19.2423f, 1e-3f);
    EXPECT_NEAR(d().Z, 116.681f, 1e-2f);
    EXPECT_NEAR(d().Mx, 68.2242f, 1e-3f);
    EXPECT_NEAR(d().Cx, 0.838115f, 1e-5f);
    EXPECT_NEAR(d().Fxe, 245508.0f, 2.0f);
    EXPECT_FLOAT_EQ(d().Fxa, 19000.0f);
    // Column: rg = 0.25 sqrt(Do^2 + Di^2) = 8.66251; K Lu/rg = 2.1 (120)/
    // 8.66251 = 29.0909; lambda_c = (29.0909/pi) sqrt(19 000 (2)/29e6)
    // = 0.335196; Fca = Fxa (1 - 0.74 (0.185196))^0.3 = 18 178.2 psi.
    EXPECT_NEAR(d().lambda_c, 0.335196f, 1e-5f);
    EXPECT_NEAR(d().Fca, 18178.2f, 0.5f);
    // Bending: x < 100, gamma = Do Sy/(Ey tc) = 0.129724 >= 0.11:
    // Fba = 1.081 Sy/FS = 20 539 psi.
    EXPECT_NEAR(d().gamma, 0.129724f, 1e-6f);
    EXPECT_FLOAT_EQ(d().Fba, 20539.0f);
    // Shear: 26 <= Mx < 4.347 x: Cv = 1.492/sqrt(Mx) = 0.180634; alpha_v =
    // 0.8; Fve = 0.8 Cv Ey tc/Do = 42 330.4; Fve/Sy = 1.11396 -> eta_v =
    // 0.43 Sy/Fve + 0.1 = 0.486011; Fva = eta_v Fve/FS = 10 286.5 psi.
    EXPECT_NEAR(d().Cv, 0.180634f, 1e-6f);
    EXPECT_NEAR(d().Fve, 42330.4f, 0.5f);
    EXPECT_NEAR(d().Fva, 10286.5f, 0.2f);
}

TEST_F(DesignLoads, InteractionWithHoopCompressionByHand) {
    B_DESIGN_LOADS();
    // Combination 5, column 2: p = 0.9 (-15); fa = 5000/A = 259.844,
    // fb = 120 000/Z = 1028.45; fh = Do |pe|/(2 tc) = 742.5; fq = |pe| pi
    // Di^2/(4A) = 360.04 psi. 0.15 < lambda_c <= 1.2: C2 = fa/fh = 0.349959;
    // C1 = (Fxa + Fha) FS/Sy - 1 = 0.263158; first candidate
    // (1/Fxa^2 - C1/(C2 Fxa Fha) + 1/(C2^2 Fha^2))^-1/2 = 1763.74, below
    // (1 - fq/Sy) Fca = 18 005.9: Fxha = 1763.74 psi.
    const int j = 4;
    EXPECT_NEAR(d().fh, 742.5f, 1e-3f);
    EXPECT_NEAR(d().fq, 360.038f, 1e-2f);
    EXPECT_NEAR(d().FAS[1][j], 259.844f, 1e-2f);
    EXPECT_NEAR(d().SB[1][j], 1028.45f, 0.05f);
    EXPECT_NEAR(d().C1, 0.263158f, 1e-6f);
    EXPECT_NEAR(d().FXHA[1][j], 1763.74f, 0.1f);
    // Bending: C4 = (fb/fh)(Fha/Fba) = 0.337191, nh = 5 - 4 Fha FS/Sy =
    // 3.947368; the search goes up from 0.5 (g < 0) through 0.75, 0.875,
    // 0.9375 to 0.96875, where g > 0: C3 = 0.96875;
    // Fbha = C3 C4 Fba = 6709.15 psi.
    EXPECT_NEAR(d().C4[1][j], 0.337191f, 1e-5f);
    EXPECT_FLOAT_EQ(d().C3[1][j], 0.96875f);
    EXPECT_NEAR(d().FBHA[1][j], 6709.15f, 0.3f);
    // Ratios: no shear, Kv = 1; Fe = pi^2 Ey/29.0909^2 = 338 210;
    // delta = 1/(1 - FS fa/Fe) = 1.001539; RA = fa/Fxha = 0.147326 < 0.2:
    // R3 = fa/(2 Fxha) + delta fb/Fbha = 0.227189. Without hoop compression
    // RB = fa/Fca = 0.0142943 < 0.2: R6 = fa/(2 Fca) + delta fb/Fba
    // = 0.0572971.
    EXPECT_FLOAT_EQ(d().KV[1][j], 1.0f);
    EXPECT_NEAR(d().RA[1][j], 0.147326f, 1e-5f);
    EXPECT_NEAR(d().R3[1][j], 0.227189f, 1e-5f);
    EXPECT_NEAR(d().RB[1][j], 0.0142943f, 1e-6f);
    EXPECT_NEAR(d().R6[1][j], 0.0572971f, 1e-6f);
}

TEST_F(DesignLoads, WithoutExternalPressureOnlyTheFirstColumn) {
    // pe = 0: column 2 is not evaluated and no interaction is formed.
    X(9) = 0;
    B_DESIGN_LOADS();
    EXPECT_EQ(d().SE[0][1][0], 0.0f);
    EXPECT_EQ(d().FXHA[1][4], 0.0f);
    EXPECT_GT(d().SE[0][0][0], 0.0f);
}

TEST_F(DesignLoads, DeadLoadFromTheFullWeightAndMomentsFromTheWindStep) {
    // F(1) not given: D = -full weight. Item 97 = 4 with no wind moment
    // entered: Mw takes 12 x the wind moment and is then set to 0; Me takes
    // 12 x the seismic moment (500 lb ft -> 6000 in lb).
    X(2908) = 0;
    X(2921) = 0;
    X(97) = 4;
    ZDIMA(123) = 7000;
    ZDIMI(122) = 1000;
    ZDIMJ(122) = 500;
    B_DESIGN_LOADS();
    EXPECT_FLOAT_EQ(d().D, -7000.0f);
    EXPECT_FLOAT_EQ(d().Mw, 0.0f);
    EXPECT_FLOAT_EQ(d().Me, 6000.0f);
    // Combination 5 bending: max(Mw, 0.7 Me) = 4200 in lb.
    EXPECT_FLOAT_EQ(d().MB[0][4], 4200.0f);
}

TEST_F(DesignLoads, EquivalentStressAboveTheAllowableWarnsOnTheShell) {
    // S = 6000 psi: combination 1 (6436.87 psi) exceeds it: Warning 872 on
    // component 1 with sigma_e and S.
    engine().main_matl.cylinder[0](4) = 6000;
    RC(rc::ICOMP) = 47;
    B_DESIGN_LOADS();
    const test::Message m = message(872);
    ASSERT_EQ(m.number, 872);
    EXPECT_EQ(m.component, 1);
    EXPECT_NEAR(m.value1, 6436.87f, 0.2f);
    EXPECT_FLOAT_EQ(m.value2, 6000.0f);
}

TEST(DesignLoadsSearch, BendingHoopRootIsBounded) {
    // C4 = 0 and nh = 1: g(C3) = C3^2 - 1 < 0 everywhere below 1, so the
    // search only climbs: 17 evaluations end at 1 - 0.5^17.
    EXPECT_FLOAT_EQ(bending_hoop_c3(1, 0), 1 - 1.0f / 131072);
    // nh = 1, C4 = 2: g(0.5) = 0.25 - 1 + 0.25 (2)(2.6) = 0.55 > 0, so the
    // search goes down: g(0.25) = 0.0625 - 1 + 0.0625 (5.2) = -0.6125, the
    // sign changes and C3 = 0.25.
    EXPECT_FLOAT_EQ(bending_hoop_c3(1, 2), 0.25f);
}

}  // namespace
}  // namespace hx
