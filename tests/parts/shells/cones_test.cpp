// Cone-to-cylinder junctions by ASME VIII-1 Appendix 1-5 (internal
// pressure) and Appendix 1-8 (external pressure). Cylinder and cone are
// SA-516 70 (material 1109) with S = 20000 psi given in their records;
// the expected values are hand calculations written beside each case.
#include "parts/shells/cones.h"

#include <gtest/gtest.h>

#include <cmath>

#include "parts/shells/cone_junction_work.h"
#include "parts/shells/ring_inertia.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

// The elastic line of the chart: A = 2 B / E (status 3) for every B.
int64_t elastic_reader(float, float, float, float& a, float& e) {
    a = 0.0f;
    e = 25.0e6f;
    return 3;
}

class ConeJunction : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        set_ring_chart_reader(elastic_reader);
        ZDIMB(124) = 3;  // full radiography: E1 = E2 = 1.0
        ZDIMB(125) = 3;
        ZMAT(1) = 1109;
    }
    void TearDown() override {
        set_ring_chart_reader(nullptr);
        ShellTest::TearDown();
    }
    // Cylinder record in CALC_ARGS words 1 to 120, cone record in 121 to 240.
    static void records(float d, float ts, float t_required, float tc, float tr_cone) {
        CalcArgWords& ca = engine().calc_args.word;
        ca.fill(0.0f);
        ca(1) = d;
        ca(3) = t_required;
        ca(4) = ts;
        ca(5) = d + 2 * ts;
        ca(6) = 20000.0f;
        ca(14) = 1109.0f;
        ca(24) = t_required;
        ca(123) = tr_cone;
        ca(124) = tc;
        ca(126) = 20000.0f;
        ca(134) = 1109.0f;
    }
    // The conical front head of the Appendix 1-8 cases: D_L = 60 in, D_s =
    // 30 in, axial length 25.98076 in, cylinder design length 40 in.
    static void front_cone() {
        ZOD(1) = 60.0f;
        ZDIMC(5) = 30.0f;
        A(21, 8) = 25.98076f;
        A(17, 49) = 40.0f;
    }
    struct Result {
        float type = 0, deficit = 0, thickened = 0, delta = 0, bore = 0;
    };
    Result call(float mode, bool large, float p, float alpha, int64_t k) {
        Result r;
        B_STIFF_RINGS(mode, large ? 1.0f : 0.0f, p, 100.0f, alpha, r.type, ZMAT(k), ZOD(k), ZTKS(k),
                      ZDIMA(k), r.deficit, r.thickened, r.delta, r.bore, work,
                      static_cast<float>(k));
        return r;
    }
    Cells<float, 100> work{};
};

// Appendix 1-5, large end of the kettle reducer (183), P = 150 psi, R = 30
// in, alpha = 45 deg, t_s = 0.5, t = 0.45, t_c = 0.6, t_r = 0.55 in, no
// corrosion, S_s = S_c = 20000 psi, E1 = E2 = 1, same material (k = 1):
//   P / (S_s E1) = 0.0075 -> Table 1-5.1: Delta = 27 + 0.5 x 1.5 = 27.75 deg;
//   Q = P R / 2 = 2250 lb/in;
//   A_r = k Q R tan(alpha) / (S_s E1) (1 - Delta / alpha)
//       = 2250 x 30 x 1 / 20000 x (1 - 27.75 / 45) = 3.375 x 0.383333
//       = 1.29375 in2;
//   A_e = (t_s - t) sqrt(R t_s) + (t_c - t_r) sqrt(R t_c / cos(alpha))
//       = 0.05 x sqrt(15) + 0.05 x sqrt(18 / 0.707107)
//       = 0.193649 + 0.252269 = 0.445918 in2;
//   deficit A_r - A_e = 0.847832 in2: a ring is needed.
// Mode 0 also gives the cylinder wall that carries the deficit itself:
//   0.847832 / sqrt(30 x 0.5) + 0.5 = 0.718911 in, rounded up to the 1/16
//   in plate step: 0.75 in.
TEST_F(ConeJunction, Appendix15LargeEndNeedsReinforcement) {
    records(60.0f, 0.5f, 0.45f, 0.6f, 0.55f);
    const Result r = call(0.0f, true, 150.0f, 45.0f, 183);
    EXPECT_NEAR(r.delta, 27.75f, 1e-3);
    EXPECT_NEAR(work(21), 27.75f, 1e-3);     // Delta in the large-end block
    EXPECT_NEAR(work(19), 2250.0f, 0.01);    // Q
    EXPECT_NEAR(work(24), 1.29375f, 5e-4);   // A_r
    EXPECT_NEAR(work(25), 0.445918f, 5e-4);  // A_e
    EXPECT_NEAR(r.deficit, 0.847832f, 5e-4);
    EXPECT_EQ(r.type, 1.0f);
    EXPECT_NEAR(r.thickened, 0.75f, 1e-6);
    // The ring carries the deficit: a bar of at least the minimum ring
    // thickness (3/16 in) whose area is not below 0.847832 in2.
    EXPECT_GE(ZTKS(183), 0.1875f);
    EXPECT_GE(ZTKS(183) * ZDIMA(183), 0.847832f - 1e-5f);
    EXPECT_FLOAT_EQ(ZDIMG(183), ZTKS(183) * ZDIMA(183));
    EXPECT_FLOAT_EQ(ZOD(183), 61.0f + 2 * ZDIMA(183));
    EXPECT_EQ(ZMAT(183), 1109.0f);  // mode 0: the cylinder's material
}

// The same large end in a kettle shell of a fixed-tubesheet exchanger
// (equipment kind 1, shell type 60), with an axial force F = 20 000 lbf and
// a moment M = 100 000 lbf in given at the large end, and the analysis'
// line load 500 lbf/in of the case in SHELL_BAND_DATA word 67:
//   own line load F / (2 pi R) + M / (pi R^2)
//     = 20 000 / 188.4956 + 100 000 / 2827.433 = 106.1033 + 35.3678
//     = 141.4711 lbf/in (word 69, before the addition);
//   f = 141.4711 + 500 = 641.4711 lbf/in;
//   Q = P R / 2 + f = 2250 + 641.4711 = 2891.4711 lbf/in.
TEST_F(ConeJunction, KettleOfFixedTubesheetsAddsTheAnalysisLineLoad) {
    ZTKS(125) = 1;
    ZTYP(1) = 60;
    X(1522) = 20000.0f;
    X(1524) = 100000.0f;
    engine().shell_band.word(67) = 500.0f;
    records(60.0f, 0.5f, 0.45f, 0.6f, 0.55f);
    call(0.0f, true, 150.0f, 45.0f, 183);
    EXPECT_NEAR(engine().shell_band.word(69), 141.4711f, 1e-3);
    EXPECT_NEAR(work(17), 641.4711f, 1e-3);
    EXPECT_NEAR(work(19), 2891.4711f, 2e-3);
    EXPECT_EQ(engine().shell_band.word(70), 0.0f);  // the small end is not touched
}

// The Delta tables at their points, between them and beyond their ends.
TEST(ConeDeltaTables, Appendix15And18) {
    EXPECT_EQ(cone::delta_large(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(cone::delta_large(0.004f), 21.0f);
    EXPECT_FLOAT_EQ(cone::delta_large(0.009f), 30.0f);
    EXPECT_FLOAT_EQ(cone::delta_small(0.03f), 15.0f);  // 12.5 + 0.5 x 5
    EXPECT_FLOAT_EQ(cone::delta_small(0.5f), 30.0f);
    EXPECT_FLOAT_EQ(cone::delta_external(0.0015f), 3.75f);  // 5 x 0.75
    EXPECT_FLOAT_EQ(cone::delta_external(0.5f), 60.0f);
    EXPECT_FLOAT_EQ(cone::default_efficiency(1), 0.7f);
    EXPECT_FLOAT_EQ(cone::default_efficiency(2), 0.85f);
    EXPECT_FLOAT_EQ(cone::default_efficiency(3), 1.0f);
}

// alpha not above Delta: A_r <= 0, no internal deficit and no ring; with
// no external pressure the junction keeps no ring material.
TEST_F(ConeJunction, AngleBelowDeltaNeedsNoRing) {
    records(60.0f, 0.5f, 0.45f, 0.6f, 0.55f);
    const Result r = call(1.0f, true, 150.0f, 20.0f, 183);
    EXPECT_LE(r.deficit, 0.0f);
    EXPECT_EQ(ZMAT(183), 0.0f);
    EXPECT_EQ(r.type, 2.0f);
}

// Appendix 1-8, large end of a conical front head (185): D_L = 60 in, D_s =
// 30 in, alpha = 30 deg, axial length L = 15 / tan 30 = 25.98076 in (slant
// L_c = sqrt(15^2 + 25.98076^2) = 30 in), cylinder design length L_L = 40
// in, t_s = t_c = 0.5 in, no corrosion, S_s = 20000 psi, E1 = 1, no axial
// load; external pressure Pe = 15 psi; the line of support is asked for
// (option 2); cone modulus given 25e6 psi, the smallest, so factor A on
// the elastic line is A = 2 B / 25e6.
//   Pe / (S_s E1) = 0.00075 -> Table 1-8.1: Delta_e = 5 x 0.375 = 1.875;
//   Q_L = Pe R_L / 2 = 225 lb/in;
//   A_rL = Q_L R_L tan(a) / (S_s E1) [1 - 0.25 (Delta_e / a)(R_L Pe - Q_L)
//          / Q_L] = 0.194856 x (1 - 0.25 x 0.0625 x 1) = 0.191811 in2;
//   A_eL = 0.55 sqrt(D_L t_s)(t_s + t_c / cos a) = 3.012474 x 1.077350
//        = 3.245492 in2 (no area deficit);
//   A_TL = t_c L_c / 2 + L_L t_s / 2 = 7.5 + 10 = 17.5 in2;
//   M = -R_L tan(a) / 2 + L_L / 2 + (R_L^2 - R_s^2) / (3 R_L tan(a))
//     = -8.660254 + 20 + 12.990381 = 24.330127 in;
//   F_L = Pe M = 364.9519 lb/in; B = 0.75 F_L D_L / A_TL = 938.448 psi;
//   A = 2 x 938.448 / 25e6 = 7.50758e-5;
//   I_s' = D_L^2 A_TL A / 10.9 = 3600 x 17.5 x 7.50758e-5 / 10.9
//        = 0.433924 in4;
//   strips w_c = w_s = 0.55 sqrt(30) = 3.012474 in, cone strip area
//   A_c = 1.506237 in2 at depth e_c = w_c sin 30 = 1.506237 in;
//   x = 0.5 (e_c A_c + t_s^2 w_s) / (A_c + t_s w_s) = 0.501559 in;
//   d_c = e_c / 2 - x = 0.251560, d_s = x - t_s / 2 = 0.251559;
//   I_c = sin^2 a t_c w_c^3 / 12 + cos^2 a w_c t_c^3 / 12 = 0.308308;
//   I = w_s t_s^3 / 12 + w_s t_s d_s^2 + A_c d_c^2 + I_c
//     = 0.031380 + 0.095318 + 0.095318 + 0.308308 = 0.530324 in4 >= I_s':
//   no ring is needed and the junction is a line of support.
TEST_F(ConeJunction, Appendix18ExternalPressureLargeEnd) {
    records(60.0f, 0.5f, 0.3f, 0.5f, 0.3f);
    front_cone();
    X(1713) = 2;
    X(1316) = 25.0f;
    RC(rc::TUBE_VACUUM_PRESSURE) = -15.0f;
    const Result r = call(0.0f, true, 0.0f, 30.0f, 185);
    Cells<float, 200>& sr = engine().stiff_ring.word;
    EXPECT_NEAR(sr(66), 1.875f, 1e-4);       // Delta_e
    EXPECT_NEAR(sr(61), 30.0f, 1e-3);        // L_c
    EXPECT_NEAR(sr(21), 17.5f, 1e-3);        // A_TL
    EXPECT_NEAR(sr(22), 0.191811f, 2e-5);    // A_rL
    EXPECT_NEAR(sr(23), 3.245492f, 2e-4);    // A_eL
    EXPECT_NEAR(sr(24), 24.330127f, 1e-3);   // M
    EXPECT_NEAR(sr(25), 938.448f, 0.05);     // B
    EXPECT_NEAR(sr(26), 7.50758e-5f, 1e-8);  // A
    EXPECT_NEAR(sr(28), 0.433924f, 5e-5);    // I_s'
    EXPECT_NEAR(sr(37), 0.530324f, 5e-5);    // I
    EXPECT_EQ(A(24, 8), 2.0f);               // line of support
    EXPECT_LE(r.deficit, 0.0f);
    EXPECT_EQ(ZTKS(185), 0.0f);  // no ring
}

// The same junction at Pe = 30 psi: Delta_e = 3.75, B = 1876.897 psi,
// A = 1.501518e-4, I_s' = 63000 x 1.501518e-4 / 10.9 = 0.867850 in4, while
// the section without a ring gives I = 0.530324 in4 (it does not depend on
// Pe): a ring is sized. Words 115 to 126 keep the state before any ring;
// the final ring meets I >= I_s'.
TEST_F(ConeJunction, Appendix18RingSizedForInertia) {
    records(60.0f, 0.5f, 0.3f, 0.5f, 0.3f);
    front_cone();
    X(1713) = 2;
    X(1316) = 25.0f;
    RC(rc::TUBE_VACUUM_PRESSURE) = -30.0f;
    call(0.0f, true, 0.0f, 30.0f, 185);
    Cells<float, 200>& sr = engine().stiff_ring.word;
    EXPECT_NEAR(sr(122), 0.867850f, 1e-4);  // I_s' (L) before any ring
    EXPECT_NEAR(sr(124), 0.530324f, 5e-5);  // I (L) before any ring
    EXPECT_GT(ZTKS(185), 0.0f);
    EXPECT_FLOAT_EQ(ZDIMA(185), 6 * ZTKS(185));  // height 6 x thickness
    EXPECT_GE(sr(37), sr(28));
    EXPECT_TRUE(has_message(488));
}

// Only the ring thickness given and a ring too small for the external area
// deficit: the bar cannot grow for area, so the design ends with message
// 935 instead of iterating without end. Pe = 300 psi, t_c = 0.1 in:
//   Pe / (S_s E1) = 0.015 -> Delta_e = 10 + 0.5 x 5 = 12.5 deg;
//   A_rL = 4500 x 30 x 0.57735 / 20000 x (1 - 0.25 x 12.5 / 30 x 1)
//        = 3.8971 x 0.895833 = 3.4912 in2;
//   A_eL = 0.55 sqrt(30) (0.5 + 0.1 / 0.866025) = 3.012474 x 0.615470
//        = 1.8541 in2; deficit 1.6371 in2;
//   the bar 0.25 x 6 x 0.25 = 0.375 in2 stays below it.
TEST_F(ConeJunction, OneGivenSizeEndsWithMessage935) {
    records(60.0f, 0.5f, 0.3f, 0.1f, 0.3f);  // thin cone: large area deficit
    front_cone();
    X(1713) = 1;
    A(19, 8) = 0.1f;  // the cone's own wall counts (no line-of-support override)
    X(91) = 0.25f;    // ring thickness only
    RC(rc::TUBE_VACUUM_PRESSURE) = -300.0f;
    call(0.0f, true, 0.0f, 30.0f, 185);
    EXPECT_TRUE(has_message(935));
    EXPECT_FALSE(has_message(981));
    EXPECT_FLOAT_EQ(ZTKS(185), 0.25f);
}

// Appendix 1-8(c), small end of the kettle reducer (184) where the 24.75 in
// OD shell (0.375 in wall) meets the cone (0.4375 in wall), alpha = 30 deg,
// corrosion allowance c = 0.125 in on both, no under-tolerance; external
// pressure Pe = 15 psi; the external checks of the shell and the cone ask
// for t_e = 0.17 in and t_re = 0.205 in, allowance included (the values of
// the bku-kettle-us job at 15 psi).
//   t_s = 0.375 - 0.125 = 0.25, t_c = 0.4375 - 0.125 = 0.3125 in;
//   t = 0.17 - 0.125 = 0.045, t_r = 0.205 - 0.125 = 0.08 in;
//   Q_s = Pe R_s / 2 = 15 x 12.375 / 2 = 92.8125 lbf/in;
//   A_rs = Q_s R_s tan(a) / (S_s E1) = 92.8125 x 12.375 x 0.577350 / 20000
//        = 0.033156 in2;
//   A_es = 0.55 sqrt(D_s t_s) [(t_s - t) + (t_c - t_r) / cos(a)]
//        = 1.368108 x [0.205 + 0.2325 / 0.866025] = 1.368108 x 0.473468
//        = 0.647755 in2
//   (with the allowance taken twice, (0.25 - 0.17) + (0.3125 - 0.205) /
//   0.866025 = 0.204130, it would be 0.279272 in2).
// The combined section, radial positions from the outer surface of the
// shell that carries the ring (ring at negative positions, shell wall 0 to
// t_s): strips w_s = 0.55 sqrt(24.75 x 0.25) = 1.368108 in and w_c = 0.55
// sqrt(0.3125 x 24.75) = 1.529591 in; cone strip area A_c = t_c w_c =
// 0.477997 in2, radial depth e_c = w_c sin(a) = 0.764795 in, own inertia
// I_c = sin^2 a t_c w_c^3 / 12 + cos^2 a w_c t_c^3 / 12 = 0.026216 in4.
// At the small end the cone widens outward, to the ring's side: its
// centroid lies at -e_c / 2 = -0.382398 in.
//   Without a ring: x = 0.5 (-e_c A_c + t_s^2 w_s) / (A_c + t_s w_s)
//     = 0.5 (-0.365566 + 0.085507) / 0.820024 = -0.170765 in;
//     d_s = x - t_s / 2 = -0.295765, d_c = -e_c / 2 - x = -0.211632;
//     I = w_s t_s^3 / 12 + w_s t_s d_s^2 + A_c d_c^2 + I_c
//       = 0.001781 + 0.029920 + 0.021409 + 0.026216 = 0.079326 in4
//     (the strip taken inward gives 0.041207).
//   With a ring 0.375 x 2.25 in (A_b = 0.84375 in2, centroid at -1.125):
//     x = (0.5 (-0.365566 + 0.085507) - 0.5 x 2.25 x 0.84375) / 1.663774
//       = -0.654687 in; d_b = h / 2 + x = 0.470313, d_s = -0.779687,
//     d_c = -0.382398 + 0.654687 = 0.272289;
//     I = 0.375 x 2.25^3 / 12 + 0.001781 + 0.207922 + 0.035439 + 0.186633
//       + 0.026216 = 0.355957 + 0.457991 = 0.813949 in4
//     (the strip taken inward gives 1.212292).
TEST_F(ConeJunction, Appendix18SmallEndAreaAndSectionOnTheConesSide) {
    struct Case {
        float ring_thickness, ring_height;
        double xbar, dc, inertia;
    };
    const Case cases[] = {
        {0.0f, 0.0f, -0.170765, -0.211632, 0.079326},
        {0.375f, 2.25f, -0.654687, 0.272289, 0.813949},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ring_thickness);
        engine().stiff_ring.word.fill(0.0f);
        records(24.25f, 0.375f, 0.2f, 0.4375f, 0.3f);
        CalcArgWords& ca = engine().calc_args.word;
        ca(5) = 24.75f;
        ca(13) = 0.125f;
        ca(98) = 0.17f;
        A(23, 126) = 0.205f;
        ZOD(127) = 36.875f;
        ZOD(1) = 24.75f;
        ZDIMA(126) = 10.5f;
        ZDIMG(1) = 6.0f;
        X(1649) = 1;  // not a line of support: the section is worked all the same
        X(91) = c.ring_thickness;
        X(92) = c.ring_height;
        ZTKS(184) = ZDIMA(184) = 0.0f;
        RC(rc::SHELL_VACUUM_PRESSURE) = -15.0f;
        call(1.0f, false, 0.0f, 30.0f, 184);
        Cells<float, 200>& sr = engine().stiff_ring.word;
        EXPECT_NEAR(sr(94) - 0.125f, 0.045f, 1e-6);  // t as the page prints it
        EXPECT_NEAR(sr(95) - 0.125f, 0.08f, 1e-6);   // t_r as the page prints it
        EXPECT_NEAR(sr(128), 92.8125f, 1e-3);        // Q_s
        EXPECT_NEAR(sr(42), 0.033156f, 2e-6);        // A_rs
        EXPECT_NEAR(sr(43), 0.647755f, 5e-5);        // A_es
        EXPECT_NEAR(sr(51), 0.764795f, 2e-5);        // e_c = w_c sin(a)
        EXPECT_NEAR(sr(52), c.xbar, 2e-5);           // neutral axis
        EXPECT_NEAR(sr(53), c.dc, 2e-5);             // cone-strip lever
        EXPECT_NEAR(sr(56), 0.026216f, 2e-6);        // I_c
        EXPECT_NEAR(sr(57), c.inertia, 5e-5);        // I
    }
}

// Each junction takes its own joint efficiencies: a nozzle-dome junction
// after a front-head junction with E1 = 0.85 given (item 1613) does not
// inherit it; its E1 is the default of the tube side's full radiography,
// 1.0 (word 8 of the large-end block).
TEST_F(ConeJunction, DomeJunctionComputesItsOwnEfficiencies) {
    records(60.0f, 0.5f, 0.45f, 0.6f, 0.55f);
    X(1613) = 0.85f;
    call(0.0f, true, 150.0f, 30.0f, 185);
    EXPECT_FLOAT_EQ(work(8), 0.85f);
    work.fill(0.0f);
    call(0.0f, true, 150.0f, 30.0f, 191);
    EXPECT_FLOAT_EQ(work(8), 1.0f);
}

}  // namespace
}  // namespace hx
