// The skirt of a vertical vessel: junction, opening section and axial
// compression. Expected values are hand calculations by the skirt rules,
// written at each case.
#include "parts/assembly/skirt_support.h"

#include <gtest/gtest.h>

#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

TEST(SkirtSupport, AxialCompressionByHand) {
    // esk = 0.5 in, Dsk = 36.5 in, E = 29.0e6 psi, S' = 30 000 psi:
    // x = 1.21 esk E/(Dsk S') = 16.0228; Dsk/esk = 73 <= 424:
    // alpha = 0.83/sqrt(1 + 0.005 (73)) = 0.710414; y = x alpha = 11.38285;
    // rho = (1 - 0.4123/y^0.6)/1.5 = 0.602786; sigma_a = S' rho = 18 083.6;
    // Fa = pi Dsk esk sigma_a = 1 036 805 lb; Ma = pi/4 Dsk^2 esk sigma_a
    // = 9 460 842 lb in.
    const SkirtBuckling b = skirt_buckling(0.5f, 36.5f, 29.0e6f, 30000.0f);
    EXPECT_NEAR(b.x, 16.0228f, 1e-3f);
    EXPECT_NEAR(b.alpha, 0.710414f, 1e-5f);
    EXPECT_NEAR(b.rho, 0.602786f, 1e-5f);
    EXPECT_NEAR(b.sigma_a, 18083.6f, 0.5f);
    EXPECT_NEAR(b.Fa, 1036805.0f, 30.0f);
    EXPECT_NEAR(b.Ma, 9460842.0f, 300.0f);
    // A slender skirt (y < 0.5): rho = 0.75 y/1.5; with E = 1.0e6,
    // x = 0.55251, y = 0.39251, rho = 0.196256.
    EXPECT_NEAR(skirt_buckling(0.5f, 36.5f, 1.0e6f, 30000.0f).rho, 0.196256f, 1e-5f);
}

TEST(SkirtSupport, OpeningSectionByHand) {
    // Dsk = 36 in, eo = 0.5 in, opening b = 12 in with a 0.5 x 1 in frame:
    // theta = asin(12/36) = 0.339837; Af = 0.5 (2)(1) = 1; A = (pi - theta)
    // Dsk eo + Af = 51.4316; yf = 18 cos theta = 16.97056;
    // yc = (b Dsk eo/2 - Af yf)/A = (108 - 16.97056)/51.4316 = 1.769912;
    // c1 = |0.5 + yc + yf| = 19.24048; c2 = |18 - yc| = 16.23009;
    // (Dsk/2)^3 (pi - sin cos - theta) eo = 7253.509;
    // I = Af (1/12 + yf^2) - A yc^2 + 7253.509 = 7380.479; Z = I/c1 = 383.591.
    const SkirtOpening o = skirt_opening(36, 0.5f, 12, 0.5f, 1);
    EXPECT_NEAR(o.theta, 0.339837f, 1e-6f);
    EXPECT_NEAR(o.A, 51.4316f, 1e-3f);
    EXPECT_NEAR(o.yc, 1.769912f, 1e-5f);
    EXPECT_NEAR(o.c, 19.24048f, 1e-4f);
    EXPECT_NEAR(o.I, 7380.479f, 0.05f);
    EXPECT_NEAR(o.Z, 383.591f, 0.01f);
}

class SkirtJunction : public test::ShellTest {};

TEST_F(SkirtJunction, InLineJunctionByHand) {
    // Junction C: skirt in line with a 36 in OD shell, 0.5 in thick, both
    // SA-516 70 at 100 F (S = 20 000 psi); P = 100 psi; skirt 0.5 in:
    // Do = 36.5, Dsk = 36, Ds = 35.5 in. Empty weight 20 000 lb, full
    // 30 000 lb (contents 10 000), nothing below the junction (Wb = 0);
    // wind moment 10 000 lb ft: M = 120 000 lb in.
    X(1541) = 3;
    X(97) = 3;
    ZMAT(1) = ZMAT(47) = 1109;
    ZOD(1) = 36;
    ZTKS(1) = 0.5f;
    ZNO(124) = 100;
    ZTYP(124) = 100;
    ZNO(123) = 20000;
    ZDIMA(123) = 30000;
    ZDIMI(122) = 10000;
    RC(2) = 0.125f;
    B_SKIRT_SUPPORT();
    const auto& w = engine().skirt_results.word;
    EXPECT_EQ(engine().skirt_results.junction, 'C');
    // The skirt carries the whole vessel: Fw = We + Wc = 30 000 (the weight
    // below the junction is part of We); 4M/Dsk = 13 333.33;
    // Ft = 4M/Dsk - Fw = -16 666.67; Fc = -(Fw + 4M/Dsk) = -43 333.33.
    EXPECT_NEAR(w(23), -16666.67f, 0.05f);
    EXPECT_NEAR(w(24), -43333.33f, 0.05f);
    // sigma_p = Ds P/(4 ec) = 1775; pi Ds ec = 55.7633:
    // sigma1 = (Ft + Wc)/55.7633 + 1775 = 1655.45; sigma2 = 1177.23.
    EXPECT_NEAR(w(25), 1655.45f, 0.05f);
    EXPECT_NEAR(w(26), 1177.23f, 0.05f);
    // Skirt: sigma_t = Ft/(pi Dsk esk) = -294.73; sigma_c = -766.30.
    EXPECT_NEAR(w(31), -294.73f, 0.02f);
    EXPECT_NEAR(w(32), -766.30f, 0.02f);
    // a = (Dsk - Ds)/2 = 0.25: Mt = -4166.67; bending in the shell
    // 3 Mt/(pi Ds ec^2) = -448.32, 3 Mc/(...) = -1165.64; in the skirt
    // 6 Mt/(pi esk^2 Dsk) = -884.19, -2298.90.
    EXPECT_NEAR(w(35), -4166.67f, 0.01f);
    EXPECT_NEAR(w(48), -448.32f, 0.02f);
    EXPECT_NEAR(w(49), -1165.64f, 0.02f);
    EXPECT_NEAR(w(52), -884.19f, 0.02f);
    EXPECT_NEAR(w(53), -2298.90f, 0.02f);
    // Combined: sigma1 - bt = 2103.77; st + skt = -1178.93; limits
    // (3 - 2/3 (1655.45/20 000)^2) 20 000 = 59 908.6 and
    // (3 - 2/3 (294.73/20 000)^2) 20 000 = 59 997.1.
    EXPECT_NEAR(w(61), 2103.77f, 0.05f);
    EXPECT_NEAR(w(70), -1178.93f, 0.05f);
    EXPECT_NEAR(w(73), 59908.6f, 0.5f);
    EXPECT_NEAR(w(81), 59997.1f, 0.5f);
    // Opening: b = Dsk/3 = 12; the needed thickness min(rt, rc) =
    // 16 666.67/(pi 36)/20 000 = 0.00737 is below esk: eo = 0.5, frame
    // 2 eo = 1 in high and 0.5 in thick: the section of the case above.
    EXPECT_NEAR(w(85), 12.0f, 1e-4f);
    EXPECT_FLOAT_EQ(w(89), 0.5f);
    // The moment of inertia of the whole cut section, I = 7380.479 in4
    // (frame, shift and ring terms), is the one the modulus Z = I/c uses.
    EXPECT_NEAR(w(99), 7380.479f, 0.05f);
    EXPECT_NEAR(w(100), 383.591f, 0.01f);
}

TEST_F(SkirtJunction, InLineJunctionWorksOnTheCorrodedShellWall) {
    // The in-line junction above with a 0.125 in shell allowance: EN 13445-3
    // takes the analysis thickness ec = 0.5 - 0.125 = 0.375 in at the
    // junction; the skirt keeps the nominal 0.5 in. sigma_p = 35.5 (100)/
    // (4 (0.375)) = 2366.67; pi Ds ec = 41.8225; sigma1 = (-16 666.67 +
    // 10 000)/41.8225 + 2366.67 = 2207.26; bending 3 Mt/(pi Ds ec^2) =
    // -12 500/15.6834 = -797.02.
    X(1541) = 3;
    X(97) = 3;
    ZMAT(1) = ZMAT(47) = 1109;
    ZOD(1) = 36;
    ZTKS(1) = 0.5f;
    A(17, 1) = 0.125f;
    ZNO(124) = 100;
    ZTYP(124) = 100;
    ZNO(123) = 20000;
    ZDIMA(123) = 30000;
    ZDIMI(122) = 10000;
    RC(2) = 0.125f;
    B_SKIRT_SUPPORT();
    const auto& w = engine().skirt_results.word;
    EXPECT_FLOAT_EQ(w(9), 0.375f);
    EXPECT_FLOAT_EQ(w(8), 0.5f);
    EXPECT_NEAR(w(25), 2207.26f, 0.05f);
    EXPECT_NEAR(w(48), -797.02f, 0.02f);
}

TEST(SkirtSupport, ThreadAllowanceAndFoundation) {
    // at = 0.9743 p: 0.75 in bolt, p = 2.54 mm = 0.1 in -> 0.09743 in; below
    // 0.25 in the 1.27 mm pitch, from 4 in up 6.35 mm (24 mm bolt in SI:
    // 0.9449 in -> the 0.875 in row, 2.822 mm -> 2.7495 mm).
    float at = 0;
    B_ANCHOR_BOLT(0.75f, at, 1);
    EXPECT_NEAR(at, 0.09743f, 1e-6f);
    B_ANCHOR_BOLT(0.2f, at, 1);
    EXPECT_NEAR(at, 0.9743f * 1.27f / 25.4f, 1e-6f);
    B_ANCHOR_BOLT(5.0f, at, 1);
    EXPECT_NEAR(at, 0.9743f * 6.35f / 25.4f, 1e-6f);
    B_ANCHOR_BOLT(24.0f, at, 2);
    EXPECT_NEAR(at, 2.749475f, 1e-5f);
    // Concrete class 0 and 1: 5.9 N/mm2 = 855.69 psi; class 4: 10.4 N/mm2.
    EXPECT_NEAR(skirt_foundation_pressure(0, 145.0326f), 855.692f, 0.01f);
    EXPECT_NEAR(skirt_foundation_pressure(4, 1), 10.4f, 1e-6f);
    EXPECT_FLOAT_EQ(nut_dimension_mm(24), 34);
    EXPECT_FLOAT_EQ(nut_dimension_mm(25), 40);
}

TEST_F(SkirtJunction, BaseRingWithoutChairsByHand) {
    // Skirt Do = 36.5 in, esk = 0.5 in (Dsi = 35.5), fsk = 20 000 psi;
    // W = 30 000 lb, M = 1.2e6 lb in; bolt allowable item 1573 = 15 000 psi;
    // concrete class 0: qc = 855.69 psi. One bolt size: 0.75 in, spacing
    // 1.75, radial 1.125, edge 0.8125 in.
    // Dbc = 35.5 + 1 + 2.25 = 38.75; Dro = 2 + 1.625 + 38.75 = 42.375;
    // Dri = 36.5 - 1 - 1 - 2.25 = 32.25; wo = 2.9375 (>= wmin = 1.5 + 30 mm
    // = 2.6811, <= 2/3 br = 3.375), br = 5.0625, hc = 3.0625; gb = 1.125 is
    // below min(db + 45 mm, 1.5 db + 10 mm) = 1.5187: gb = 1.625 (1/16 up);
    // Drm = 32.25 + 5.0625 = 37.3125.
    // at = 0.09743, ds = 0.65257, As = 0.334460 in^2, F0 = 0.5 fb As = 2508.45.
    // Fr = W + 4M/Drm = 158 643.2; p = Fr/(br pi Drm) = 267.33 psi <= qc.
    // Fb = (4M/Dbc - W)/N: N = 4 -> 23 467.7 (sigma_b 70 166 > fb, message
    // 916), 8, 12, 16 still above; N = 20: Fb = 4693.55, sigma_b = Fb/As
    // = 14 033.2 <= 15 000: accepted.
    // Ring plate (uplift): max(wo sqrt(3p/fsk) = 0.58823, sqrt(gb 4 N Fb/
    // (fsk pi Dsi)) = 0.52302) -> 0.625 in; stresses 3 p wo^2/t^2 = 17 716.1
    // and Fb gb 4 N/(pi Dsi t^2) = 14 005.8 psi.
    BOLT_TABLE& bt = engine().bolt_table;
    bt.rows = 1;
    bt.size(1) = 0.75f;
    bt.spacing(1) = 1.75f;
    bt.radial(1) = 1.125f;
    bt.edge(1) = 0.8125f;
    RC(2) = 0.125f;
    X(1573) = 15000;
    auto& w = engine().skirt_results.word;
    w(101) = 30000;
    w(102) = 1.2e6f;
    skirt_base_ring(36.5f, 0.5f, 20000);
    EXPECT_FLOAT_EQ(w(129), 38.75f);
    EXPECT_FLOAT_EQ(w(147), 2.9375f);
    EXPECT_FLOAT_EQ(w(146), 5.0625f);
    EXPECT_FLOAT_EQ(w(148), 1.625f);
    EXPECT_FLOAT_EQ(w(130), 37.3125f);
    EXPECT_FLOAT_EQ(w(128), 20.0f);
    EXPECT_NEAR(w(119), 4693.55f, 0.01f);
    EXPECT_NEAR(w(152), 14033.2f, 0.5f);
    EXPECT_NEAR(w(153), 267.333f, 0.01f);
    EXPECT_NEAR(w(120), 0.588233f, 1e-5f);
    EXPECT_FLOAT_EQ(w(122), 0.625f);
    EXPECT_NEAR(w(125), 17716.1f, 0.5f);
    EXPECT_NEAR(w(126), 14005.8f, 0.5f);
    EXPECT_TRUE(has_message(916));
}

TEST_F(SkirtJunction, BaseRingSearchEndsAtItsBound) {
    // A bolt allowable of almost nothing is never met: the search stops at
    // its bound with message 917 of kind Limit.
    BOLT_TABLE& bt = engine().bolt_table;
    bt.rows = 1;
    bt.size(1) = 0.75f;
    bt.spacing(1) = 1.75f;
    bt.radial(1) = 1.125f;
    bt.edge(1) = 0.8125f;
    RC(2) = 0.125f;
    X(1573) = 0.001f;
    auto& w = engine().skirt_results.word;
    w(101) = 30000;
    w(102) = 1.2e6f;
    skirt_base_ring(36.5f, 0.5f, 20000);
    const test::Message m = message(917);
    EXPECT_EQ(m.number, 917);
    EXPECT_EQ(m.kind, "Limit");
}

// The accepted layout of the base ring case above (0.75 in bolts, 20 of
// them) with bolting chairs: wo = 2.9375, hc = 3.0625, gb = 1.625 in; nut
// 26 mm = 1.023622 in; pitch pi 38.75/20 = 6.086836 in; L = 2 wo = 5.875;
// p = 267.333 psi, Fb = Fbd = 4693.55 lb; Dsi = 35.5, eo = 0.5 in;
// fsk = fr = f' = 20 000 psi, E = 29.4e6 psi.
ChairLayout chair(int type) {
    ChairLayout c;
    c.type = type;
    c.wo = 2.9375f;
    c.hc = 3.0625f;
    c.gb = 1.625f;
    c.db = 0.75f;
    c.dn = 26 / 25.4f;
    c.pitch = 3.14159265f * 38.75f / 20;
    c.L = 5.875f;
    c.p = 267.333f;
    c.Fb = c.Fbd = 4693.55f;
    c.N = 20;
    c.Dsi = 35.5f;
    c.eo = 0.5f;
    c.fsk = c.fr = c.fprime = 20000;
    c.E = 29.4e6f;
    return c;
}

TEST_F(SkirtJunction, ContinuousTopRingChairByHand) {
    // Type 2: x = y = wo/pitch = 0.48260, z = 1 - dn/pitch = 0.83183;
    // Kb = sqrt(3 z y/(z + y^2)) = 1.063533; Ka = ((1.81 x^3 + 1)/(2.97 x^3
    // + 1))^2 = 0.814054; plate max(sqrt(3p/fsk) Ka wo = 0.47886,
    // sqrt(Fb/fsk) Kb = 0.51521) -> 0.5625 in; stress max(3 wo^2 p/t^2 Ka^2,
    // Fb Kb^2/t^2) = 16 778.7 psi. Top ring: y = wo/L = 0.5, q = p/fr;
    // k1 = 2/(2 wo/pitch + 1) = 1.017709, k2 = sqrt((3y^2 + 1)^2 + 3y^2)
    // = 1.952562, k3 = 1.8 (L/wo)^2 (y^2 + 1)^2 fr/E = 0.00765306;
    // tr = wo max(k2 q k1, cbrt(k3 q k1)) = 0.138188 -> 0.1875 in;
    // max(k2, k3 r^2) p k1 r = 8322.58 psi (r = wo/tr). Shell:
    // lambda = L/sqrt(Dsi eo) = 1.394468; (wo/eo)^2 p k1 (wo/L)(k5 + 6 k4)/
    // (5 k6) = 4084.78 psi.
    skirt_chair(chair(2));
    const auto& w = engine().skirt_results.word;
    EXPECT_NEAR(w(158), 0.814054f, 1e-5f);
    EXPECT_NEAR(w(159), 1.063533f, 1e-5f);
    EXPECT_FLOAT_EQ(w(122), 0.5625f);
    EXPECT_NEAR(w(156), 16778.7f, 1.0f);
    EXPECT_NEAR(w(164), 0.138188f, 1e-5f);
    EXPECT_FLOAT_EQ(w(165), 0.1875f);
    EXPECT_NEAR(w(166), 8322.58f, 1.0f);
    EXPECT_NEAR(w(175), 1.394468f, 1e-5f);
    EXPECT_NEAR(w(181), 4084.78f, 0.5f);
}

TEST_F(SkirtJunction, SeparateChairsByHand) {
    // Type 3: L2 = 4 db = 3, L1 = max(3, pitch - 6 db = 1.5868) = 3;
    // Kb = sqrt(3 (hc/L2)(1 - dn/L2)/((hc/L2)^2 + 1 - dn/L2)) = 1.089115;
    // Ka at x = wo/L1: 0.507698; ta = sqrt(3p/fsk) wo Ka = 0.29865 -> 0.3125;
    // tb = sqrt(Fbd/fsk) Kb = 0.52761 -> 0.5625; tr = 0.3125 in,
    // psi = 2.5 (wo/tr)^2 fr/E = 0.150272, above Fbd sqrt(1 + psi^2)/(2 fr wo)
    // = 0.0405: kept; Fbd sqrt(1 + psi^2)/(2 wo tr) = 2585.19 psi.
    // Shell: lambda = 6 db/sqrt(Dsi eo) = 1.068103; nu2 = N Fb/(f' 3.926991
    // Dsi eo) = 0.0673354; nu1 = 0.08 lambda = 0.085448; K1 = 1.445370;
    // (gb/L)(Fb/eo^2)(k4/(1.25 K1)) = 1845.44 psi.
    skirt_chair(chair(3));
    const auto& w = engine().skirt_results.word;
    EXPECT_NEAR(w(159), 1.089115f, 1e-5f);
    EXPECT_NEAR(w(158), 0.507698f, 1e-5f);
    EXPECT_FLOAT_EQ(w(122), 0.3125f);
    EXPECT_FLOAT_EQ(w(186), 0.5625f);
    // The top plate stress Fbd Kb^2/tb^2 = 4693.55 x 1.186171/0.316406 =
    // 17 595.6 psi against the skirt allowable fsk = 20 000 psi.
    EXPECT_NEAR(w(187), 17595.6f, 1.0f);
    EXPECT_FLOAT_EQ(w(188), 20000.0f);
    EXPECT_FLOAT_EQ(w(165), 0.3125f);
    EXPECT_NEAR(w(189), 0.150272f, 1e-5f);
    EXPECT_NEAR(w(166), 2585.19f, 0.5f);
    EXPECT_NEAR(w(190), 0.0673354f, 1e-6f);
    EXPECT_NEAR(w(179), 1.445370f, 1e-5f);
    EXPECT_NEAR(w(181), 1845.44f, 0.5f);
}

}  // namespace
}  // namespace hx
