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
    // Fw = 2 We - Wb + Wc = 50 000; Ft = 4M/Dsk - Fw = -36 666.67;
    // Fc = -(Fw + 4M/Dsk) = -63 333.33.
    EXPECT_NEAR(w(23), -36666.67f, 0.05f);
    EXPECT_NEAR(w(24), -63333.33f, 0.05f);
    // sigma_p = Ds P/(4 ec) = 1775; pi Ds ec = 55.7633:
    // sigma1 = (Ft + Wc)/55.7633 + 1775 = 1296.79; sigma2 = 818.58.
    EXPECT_NEAR(w(25), 1296.79f, 0.05f);
    EXPECT_NEAR(w(26), 818.58f, 0.05f);
    // Skirt: sigma_t = Ft/(pi Dsk esk) = -648.41; sigma_c = -1119.98.
    EXPECT_NEAR(w(31), -648.41f, 0.02f);
    EXPECT_NEAR(w(32), -1119.98f, 0.02f);
    // a = (Dsk - Ds)/2 = 0.25: Mt = -9166.67; bending in the shell
    // 3 Mt/(pi Ds ec^2) = -986.31, 3 Mc/(...) = -1703.63; in the skirt
    // 6 Mt/(pi esk^2 Dsk) = -1945.23, -3359.94.
    EXPECT_NEAR(w(35), -9166.67f, 0.01f);
    EXPECT_NEAR(w(48), -986.31f, 0.02f);
    EXPECT_NEAR(w(49), -1703.63f, 0.02f);
    EXPECT_NEAR(w(52), -1945.23f, 0.02f);
    EXPECT_NEAR(w(53), -3359.94f, 0.02f);
    // Combined: sigma1 - bt = 2283.10; st + skt = -2593.64; limits
    // (3 - 2/3 (1296.79/20 000)^2) 20 000 = 59 943.9 and
    // (3 - 2/3 (648.41/20 000)^2) 20 000 = 59 986.0.
    EXPECT_NEAR(w(61), 2283.10f, 0.05f);
    EXPECT_NEAR(w(70), -2593.64f, 0.05f);
    EXPECT_NEAR(w(73), 59943.9f, 0.5f);
    EXPECT_NEAR(w(81), 59986.0f, 0.5f);
    // Opening: b = Dsk/3 = 12; the needed thickness min(rt, rc) =
    // 36 666.67/(pi 36)/20 000 = 0.01621 is below esk: eo = 0.5, frame
    // 2 eo = 1 in high and 0.5 in thick: the section of the case above.
    EXPECT_NEAR(w(85), 12.0f, 1e-4f);
    EXPECT_FLOAT_EQ(w(89), 0.5f);
    EXPECT_NEAR(w(100), 383.591f, 0.01f);
}

}  // namespace
}  // namespace hx
