// Lug supports of a vertical vessel: the shell coefficient fits, the lug
// height and gusset thickness against the local shell stress, and the base
// plate and gusset values. Expected values are hand calculations written at
// each case.
#include <gtest/gtest.h>

#include <cmath>

#include "data/record_word_ref.h"
#include "parts/assembly/vertical_supports.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

TEST(LugSupport, ArrangementFromPadAndSupportCount) {
    EXPECT_EQ(lug_type(0, 2), 1);
    EXPECT_EQ(lug_type(0.375f, 2), 2);
    EXPECT_EQ(lug_type(0, 3), 3);
    EXPECT_EQ(lug_type(0.375f, 4), 4);
}

TEST(LugSupport, AnchorBoltAreas) {
    // A table diameter takes the thread table's stress area: 0.625 in ->
    // 0.226 in^2; a 16 mm bolt in SI units is not a table diameter
    // (0.62992 in): pi 8^2 = 201.06 mm^2.
    EXPECT_FLOAT_EQ(anchor_bolt_area(0.625f, 1), 0.226f);
    EXPECT_NEAR(anchor_bolt_area(16, 25.4f), 201.062f, 0.01f);
    // 1 in in millimetre units (25.4 mm): 0.606 (25.4^2) = 390.97 mm^2.
    EXPECT_NEAR(anchor_bolt_area(25.4f, 25.4f), 390.967f, 0.01f);
}

class LugChecks : public test::ShellTest {
  protected:
    float& w(int n) { return word_written(engine().records.write.word, n); }
    // A 36 in OD vessel on four lugs without pad, load class 1 (10 000 lb
    // per lug): W = 40 000 lb, t = 0.375 in, S = Ss = 20 000 psi, ar = 6 in,
    // c = 2 in: e = 4 in, e' = e - 1.125 = 2.875 in; b = 6 in, tg = 0.375
    // in; Db = 36 + 2 (4) = 44 in; Ys = 38 000 psi; P = 100 psi.
    void SetUp() override {
        ShellTest::SetUp();
        RC(2) = 0.125f;
        w(2) = 40000;
        w(3) = 4;
        w(4) = 0.375f;
        w(5) = 20000;
        w(6) = 20000;
        w(7) = 2.875f;
        w(14) = 0.375f;
        w(18) = 6;
        w(35) = 36;
        w(54) = 6;
        w(55) = 44;
        w(86) = 38000;
        A(23, 124) = 100;
    }
};

TEST_F(LugChecks, LugHeightAndCombinedShellStressByHand) {
    // No pad, four lugs: type 3. beta = min(0.35, 6/36) = 0.16667;
    // K3 = 0.017010417 - 0.05560254 b - 0.02979167 b^2 + 0.46136364 b^3
    //      - 0.6287879 b^4 = 0.0085665.
    // sigma_p = P R / t = 100 (18)/0.375 = 4800 psi; 1.25 S - sigma_p = 20 200.
    // G = 6 D f W e' = 6 (36)(40 000)(2.875) = 24.84e6; H = 20 200 (0.375^2)
    // = 2840.625; required h = sqrt(K G / H) = 8.6551 in -> 8.75 in (1/8 up),
    // above hmin = 6 in.
    float pad = -1;
    float assumed = 4, found = 4;
    B_LUG_SUPPORT(pad, 6, 6, assumed, found);
    EXPECT_FLOAT_EQ(pad, 0.0f);
    EXPECT_NEAR(w(19), 0.166667f, 1e-6f);
    EXPECT_NEAR(w(20), 0.0085665f, 1e-6f);
    EXPECT_NEAR(w(21), 0.0590541f, 1e-6f);
    EXPECT_NEAR(w(53), 4800.0f, 0.01f);
    EXPECT_NEAR(w(25), 8.6551f, 1e-3f);
    EXPECT_FLOAT_EQ(w(11), 8.75f);
    // Gusset: 0.625 W/(h Ss N) = 0.035714; 2 W e'/(N Ss h^2) = 0.037551;
    // 0.5 W/(Ss ar N) = 0.041667; ar/16 = 0.375: tg = 0.375 in.
    EXPECT_NEAR(w(30), 0.035714f, 1e-6f);
    EXPECT_NEAR(w(31), 0.037551f, 1e-6f);
    EXPECT_NEAR(w(32), 0.041667f, 1e-6f);
    EXPECT_FLOAT_EQ(w(14), 0.375f);
    // sigma_c = (6 D W e' K/(h^2 t^2) + sigma_p)/1.25
    //         = (20 014.2 + 4800)/1.25 = 19 651.3 psi < S: no message 722.
    EXPECT_NEAR(w(50), 19651.3f, 1.0f);
    EXPECT_FALSE(has_message(722));
}

TEST_F(LugChecks, UnsetPadTakesTheCorrodedShellThickness) {
    // p unset: p = t rounded up to 1/16 = 0.375 in, type 4 with four lugs.
    float pad = 0;
    float assumed = 4, found = 4;
    B_LUG_SUPPORT(pad, 6, 6, assumed, found);
    EXPECT_FLOAT_EQ(pad, 0.375f);
    EXPECT_NEAR(w(20), w(24), 1e-9f);
}

TEST_F(LugChecks, BasePlateAndGussetByHand) {
    // Item 97 = 2 (no wind or seismic), no external moment: M = 0,
    // Fmin = -W'/N = -10 000 lb, Fmax = 10 000 lb (W' = max(0, 40 000)).
    // L = b + tg = 6.375 in; q = Fmax/(b + 2 tg) = 1481.48 lb/in;
    // Mp = q L^2/8 = 7526.04 lb in; wp = 0.75 ar = 4.5 in; allowable
    // 0.9 Ys = 34 200 psi. From tp = tg = 0.375 in in 1/16 in steps:
    // 6 Mp/(wp tp^2) = 71 358, 52 426, 40 139, then 31 715 psi at 0.5625 in.
    X(97) = 2;
    w(11) = 8.75f;
    B_LUG_LOAD_PLATE();
    EXPECT_NEAR(w(58), -10000.0f, 0.01f);
    EXPECT_NEAR(w(59), 10000.0f, 0.01f);
    EXPECT_NEAR(w(79), 7526.04f, 0.05f);
    EXPECT_FLOAT_EQ(w(82), 4.5f);
    EXPECT_FLOAT_EQ(w(83), 0.5625f);
    EXPECT_NEAR(w(80), 31714.7f, 1.0f);
    // Gussets: a' = ar - 1 in = 5 in; Fmax a'/h = 5714.29 lb;
    // qg = 5714.29/6.75 = 846.561; Mg = qg (6.375^2)/8 = 4300.60;
    // 6 Mg/(tp (ar/2)^2) = 5097.0 psi; theta = atan(3/8.75) = 18.925 deg;
    // sigma_g = 0.5 Fmax/(cos^2 theta tg ar) (6 a'/ar + 1) = 14 900.7 psi.
    EXPECT_NEAR(w(70), 5714.29f, 0.01f);
    EXPECT_NEAR(w(72), 4300.60f, 0.05f);
    EXPECT_NEAR(w(73), 5097.0f, 0.1f);
    EXPECT_NEAR(w(74), 18.9246f, 1e-3f);
    EXPECT_NEAR(w(76), 14900.7f, 0.5f);
}

TEST_F(LugChecks, WindMomentRaisesTheLargestLoad) {
    // Item 97 = 3: the wind moment 10 000 lb ft = 120 000 lb in;
    // 4 M/(Db N) = 480 000/176 = 2727.27 lb: Fmin = -7272.73, Fmax = 12 727.27.
    X(97) = 3;
    ZDIMI(122) = 10000;
    w(11) = 8.75f;
    B_LUG_LOAD_PLATE();
    EXPECT_NEAR(w(56), 120000.0f, 0.5f);
    EXPECT_NEAR(w(58), -7272.73f, 0.01f);
    EXPECT_NEAR(w(59), 12727.27f, 0.01f);
}

TEST_F(LugChecks, GivenPlateThatFailsKeepsItsThickness) {
    X(97) = 2;
    w(11) = 8.75f;
    ZTKS(47) = 0.375f;
    B_LUG_LOAD_PLATE();
    EXPECT_FLOAT_EQ(w(83), 0.375f);
    EXPECT_TRUE(has_message(721));
}

TEST_F(LugChecks, PlateWithoutWidthEndsAtItsBound) {
    // A radial projection of 0 leaves no plate width: the growth stops at
    // its bound with a Limit message instead of running on.
    X(97) = 2;
    w(11) = 8.75f;
    w(18) = 0;
    B_LUG_LOAD_PLATE();
    EXPECT_TRUE(has_message(721));
    EXPECT_TRUE(std::isfinite(w(80)));
}

class BracketCheck : public test::ShellTest {
  protected:
    // Four brackets W = 40 000 lb, h = 8.75 in, ar = 6, tg = 0.375, b = 6 in,
    // e = 4 in on a 36 in OD shell 0.5 in thick, c = 0.125 in: d1 = 35,
    // Deq = d1 + 2c = 35.25 in, ea = 0.375 in; f = 20 000 psi, P = 100 psi;
    // no wind or seismic (item 97 = 2), no external moment: F1 = W/N = 10 000.
    void SetUp() override {
        ShellTest::SetUp();
        VERT_SUPPORT_DATA& v = engine().vert_support;
        v.word(12) = 40000;
        v.word(13) = 4;
        v.word(14) = 8.75f;
        v.word(15) = 6;
        v.word(16) = 0.375f;
        v.word(17) = 6;
        ZOD(1) = 36;
        ZTKS(1) = 0.5f;
        A(17, 1) = 0.125f;
        engine().main_matl.cylinder[0](4) = 20000;
        RC(70) = 100;
        RC(14) = 2;
        ZDIMI(47) = 4;
        X(97) = 2;
    }
    float v(int n) { return engine().vert_support.word(n); }
};

TEST_F(BracketCheck, WithoutPadByHand) {
    // lambda = h/sqrt(Deq ea) = 8.75/3.63576 = 2.40665; sigma_m = P Deq/(2 ea)
    // = 4700; nu2 = 4700/25 000 = 0.188; K13 = 1/sqrt(0.36 + 0.4 lambda +
    // 0.02 lambda^2) = 0.833768; nu1 = 0.08 lambda = 0.192532;
    // K1 = (1 - nu2^2)/(1/3 + nu1 nu2 + sqrt((1/3 + nu1 nu2)^2 + nu1^2 (1 -
    // nu2^2))) = 1.229437; sigma_b,all = 1.25 K1 f = 30 735.9 psi;
    // Fall = sigma_b ea^2 h/(K13 e) min(1, (tg + b)/h + 0.5) = 11 340.0 lb.
    ZDIMJ(6) = 0;
    B_LUG_SUPPORT_CODE4();
    EXPECT_NEAR(v(23), 35.25f, 1e-5f);
    EXPECT_NEAR(v(19), 10000.0f, 0.01f);
    EXPECT_NEAR(v(28), 2.406650f, 1e-5f);
    EXPECT_NEAR(v(27), 0.833768f, 1e-5f);
    EXPECT_NEAR(v(32), 1.229437f, 1e-5f);
    EXPECT_NEAR(v(33), 30735.9f, 0.5f);
    EXPECT_NEAR(v(34), 11340.0f, 0.5f);
    EXPECT_FALSE(has_message(823));
}

TEST_F(BracketCheck, WithPadByHand) {
    // p = 0.375: lambda = (h + 2 in)/sqrt(Deq ea) = 2.956741;
    // K13 = 1/sqrt(0.36 + 0.5 lambda + 0.5 lambda^2) = 0.401301;
    // nu1 = 0.236539; K1 = 1.174518; sigma_b,all = 29 362.95;
    // Fall = sigma_b ea^2 (h + 2)/((e + p) K13) = 25 282.6 lb.
    ZDIMJ(6) = 0.375f;
    B_LUG_SUPPORT_CODE4();
    EXPECT_NEAR(v(28), 2.956741f, 1e-5f);
    EXPECT_NEAR(v(27), 0.401301f, 1e-5f);
    EXPECT_NEAR(v(32), 1.174518f, 1e-5f);
    EXPECT_NEAR(v(34), 25282.6f, 1.0f);
}

TEST_F(BracketCheck, OverloadedBracketIsReported) {
    // Four times the load: F1 = 40 000 lb > Fall = 11 340 lb: message 823.
    engine().vert_support.word(12) = 160000;
    B_LUG_SUPPORT_CODE4();
    const test::Message m = message(823);
    EXPECT_EQ(m.number, 823);
    EXPECT_NEAR(m.value1, 40000.0f, 0.5f);
}

TEST_F(BracketCheck, NoShellStressSkipsTheCheck) {
    // Without the shell's design stress the rule has no basis: nothing is
    // worked out and nothing is read as zero.
    engine().main_matl.cylinder[0](4) = 0;
    B_LUG_SUPPORT_CODE4();
    EXPECT_EQ(v(34), 0.0f);
    EXPECT_EQ(v(19), 0.0f);
    EXPECT_FALSE(has_message(823));
}

}  // namespace
}  // namespace hx
