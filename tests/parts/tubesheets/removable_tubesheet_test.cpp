// Removable tubesheets of a double-tubesheet U-tube bundle by TEMA RCB-7:
// the minimum, bending and shear thicknesses, the factor F, the vacuum
// combination, the flanged-extension search and the material substitution.
// Hand calculations in the comments.
#include "parts/tubesheets/removable_tubesheet.h"

#include <gtest/gtest.h>

#include <map>

#include "data/access.h"
#include "data/record_word_ref.h"
#include "material/mat_prop_hook.h"
#include "parts/shells/shells_fixture.h"
#include "parts/tubesheets/within_tolerance.h"

namespace hx {
namespace {

using test::expect_hand_value;

// Stand-in materials: 1109 S = 17 500 psi, 1200 S = 15 000 psi (room
// 20 000 each); the size substitutes of kinds 11 and 12 come from the maps.
std::map<int, float> g_subst_11;
std::map<int, float> g_subst_12;

void fetch(int64_t kind, float code, float& t, float, float) {
    auto& r = engine().material.result;
    r.fill(0.0f);
    const int c = static_cast<int>(code);
    if (kind == 5) {
        const bool room = t == 70.0f;
        if (c == 1109) r(1) = room ? 20000.0f : 17500.0f;
        if (c == 1200) r(1) = room ? 20000.0f : 15000.0f;
    }
    if (kind == 11 && g_subst_11.count(c)) r(1) = g_subst_11[c];
    if (kind == 12 && g_subst_12.count(c)) r(1) = g_subst_12[c];
}

float& ca(int n) {
    return word_written(engine().calc_args.word, n);
}
float rec(int n) {
    return engine().records.write.word(n);
}
float rec2(int n) {
    return engine().records.write.word(100 + n);
}

// A BEU-type bundle's tubesheet: 3/4 in tubes on a 15/16 in triangular
// pitch (eta = 1 - 0.907 / 1.25^2 = 0.41952), D_L = 20 in, both faces
// gasketed (shell G = 24 in, channel G = 23.5 in), TEMA class code 2,
// Ps = 150, Pt = 100 psi, double-tubesheet type 3, no U-tube switch.
class RemovableTubesheet : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        set_mat_prop_fetch(&fetch);
        g_subst_11.clear();
        g_subst_12.clear();
        ZDIMI(126) = 3;
        ZNO(124) = 300;
        ZNO(125) = 300;
        engine().calc_args.word.fill(0.0f);
        engine().records.write.word.fill(0.0f);
        ca(1) = 2;
        ca(2) = 1109;
        ca(3) = 0.75f;
        ca(5) = 24.75f;
        ca(6) = 0.375f;
        ca(7) = 0.125f;
        ca(8) = 0.125f;
        ca(9) = 24.0f;
        ca(12) = 24.75f;
        ca(13) = 0.375f;
        ca(14) = 300;
        ca(15) = 150;
        ca(16) = 100;
        ca(17) = 20;
        ca(18) = 0.9375f;
        ca(21) = 0.125f;
        ca(22) = 0.125f;
        ca(24) = 23.5f;
        ca(26) = 26;
        ca(27) = 1;
        ca(36) = 1109;
    }
    void TearDown() override {
        set_mat_prop_fetch(nullptr);
        ShellTest::TearDown();
    }
    static void run(int64_t side) { B_STAT_REMOVABLE(side); }
};

// No flanged extension (U-tube switch 0), F = 1.0 on gasketed faces:
//   shell face T = 1 x 24/3 sqrt(150 / (0.41952 x 17 500)) = 1.14351 in;
//   channel face T = 23.5/3 sqrt(100 / 7341.6) = 0.914221 in;
//   shear (RCB-7.133) 0.31 x 20 / (1 - 0.75/0.9375) x P/S = 31 P / 17 500:
//   0.265714 (shell), 0.177143 (tube);
//   RCB-7.131 minimum, class 2, d = 0.75 in: 0.75 d = 0.5625 in.
// Governing 1.14351 in; the states are alike (gasketed faces).
TEST_F(RemovableTubesheet, BendingShearAndMinimumByHand) {
    run(2);
    EXPECT_EQ(rec(97), 0.5625f);
    expect_hand_value(rec(76), 0.41952);
    EXPECT_EQ(rec(5), 1.0f);
    EXPECT_EQ(rec(8), 1.0f);
    EXPECT_EQ(rec(1), 24.0f);
    EXPECT_EQ(rec(3), 23.5f);
    EXPECT_EQ(rec(60), 17500.0f);
    EXPECT_EQ(rec2(8), 20000.0f);
    EXPECT_EQ(rec2(7), 70.0f);
    for (int i = 0; i < 2; ++i) {
        expect_hand_value(rec(9 + i), 1.14351);
        expect_hand_value(rec(11 + i), 0.914221);
        expect_hand_value(rec(41 + i), 0.265714);
        expect_hand_value(rec(43 + i), 0.177143);
    }
    expect_hand_value(rec(61), 1.14351);
    expect_hand_value(rec(73), 1.14351);
    expect_hand_value(rec(74), 0.265714);
    EXPECT_EQ(rec(96), 0.0f);
    EXPECT_EQ(rec(75), 0.0f);  // no rim search
    EXPECT_EQ(A(17, 11), 0.5625f);
    EXPECT_EQ(A(19, 11), 17500.0f);
    EXPECT_EQ(rec(69), 1109.0f);
}

// Vacuum on either side adds to the other side's pressure, on both faces:
//   Ps = -15, Pt = 100: tube-side pressure 115 psi, channel face
//   T = 23.5/3 sqrt(115 / 7341.6) = 0.980393, shear 31 x 115 / 17 500
//   = 0.203714; shell face |-15|: T = 8 sqrt(15 / 7341.6) = 0.361610.
//   Ps = 150, Pt = -15: shell-side pressure 165 psi, T = 8 sqrt(165 / 7341.6)
//   = 1.19932.
TEST_F(RemovableTubesheet, VacuumOnEitherSideIsSymmetric) {
    ca(15) = -15;
    run(2);
    EXPECT_EQ(rec(29), 115.0f);
    EXPECT_EQ(rec(35), 115.0f);
    expect_hand_value(rec(11), 0.980393);
    expect_hand_value(rec(43), 0.203714);
    expect_hand_value(rec(9), 0.361610);
    engine().records.write.word.fill(0.0f);
    ca(15) = 150;
    ca(16) = -15;
    run(2);
    EXPECT_EQ(rec(21), 165.0f);
    expect_hand_value(rec(9), 1.19932);
}

// Type 4: side 2 takes Ps and no tube-side pressure; side 1 the reverse.
TEST_F(RemovableTubesheet, IndependentTubesheetsTakeTheirOwnSide) {
    ZDIMI(126) = 4;
    run(2);
    EXPECT_EQ(rec(67), 150.0f);
    EXPECT_EQ(rec(68), 0.0f);
    EXPECT_EQ(rec(11), 0.0f);
    run(1);
    EXPECT_EQ(rec(67), 0.0f);
    EXPECT_EQ(rec(68), 100.0f);
    expect_hand_value(rec(11), 0.914221);
}

// Integral channel with the U-tube constants (F = (17 - 100 t/D)/12 within
// 1.0..1.25): t = 0.5, D = 26 - 2 x 0.5 = 25, t/D = 0.02: F = 15/12 = 1.25.
// Channel t = 1.25, D = 27.5 - 2.5 = 25, t/D = 0.05: F = 12/12 = 1.0; the
// smaller of the faces (the shell gasketed: 1.25) -> 1.0. Front head type 34
// keeps the flanged-extension search off.
TEST_F(RemovableTubesheet, FactorFOfAnIntegralChannel) {
    ca(28) = 1;
    ca(34) = 34;
    ca(11) = 1;
    ca(12) = 26.0f;
    ca(13) = 0.5f;
    ca(8) = 0;
    run(1);
    EXPECT_EQ(rec(3), 25.0f);
    EXPECT_EQ(rec(7), 1.25f);
    ca(12) = 27.5f;
    ca(13) = 1.25f;
    run(1);
    EXPECT_EQ(rec(7), 1.0f);
    EXPECT_EQ(rec(5), 1.0f);
    EXPECT_EQ(rec2(11), 1.0f);
}

// Flanged extension, side 1 (channel face), type 4: P = Pt = 150 psi,
// M = 200 000 in-lb, G = 24 in (channel gasket), F = 1.0 (integral shell,
// t/D = 1.25 / 25 = 0.05), D = 30 in, S = 17 500, eta = 0.41952.
// The search converges on trial 673 (W = 0.922): d = -202 795,
// dp = 6.2 x 202 795 / 24^3 = 90.9525, Pe = 240.952,
// T = 8 sqrt(240.952 / 7341.6) = 1.44931, u = 1.38 sqrt(0.936127) = 1.33520,
// r = 0.921268. Shear from the pressure before the search:
// 31 x 150 / 17 500 = 0.265714. Governing max(0.5625, 1.33520, 1.44931,
// 0.265714) = 1.44931 in.
TEST_F(RemovableTubesheet, FlangedExtensionOnTheChannelFace) {
    ZDIMI(126) = 4;
    ca(28) = 1;
    ca(4) = 1;
    ca(5) = 27.5f;
    ca(6) = 1.25f;
    ca(7) = 0;
    ca(8) = 0;
    ca(9) = 24;
    ca(24) = 24;
    ca(15) = 0;
    ca(16) = 150;
    ca(19) = 200000;
    ca(20) = 150000;
    ca(26) = 30;
    run(1);
    EXPECT_EQ(rec(7), 1.0f);
    EXPECT_EQ(rec(54), 200000.0f);
    EXPECT_EQ(rec(98), 150.0f);
    for (int i = 0; i < 2; ++i) {
        expect_hand_value(rec(35 + i), 240.952);
        expect_hand_value(rec(82 + i), 90.9525);
        expect_hand_value(rec(11 + i), 1.44931);
        expect_hand_value(rec(25 + i), 1.33520);
        expect_hand_value(rec(43 + i), 0.265714);
    }
    expect_hand_value(rec(75), 1.33520);
    expect_hand_value(rec(53), 1.33520);
    EXPECT_EQ(rec(56), 24.0f);
    EXPECT_EQ(rec(79), 3.0f);
    EXPECT_NEAR(rec(78), -202795, 2);
    EXPECT_EQ(rec(84), 150.0f);
    expect_hand_value(rec2(6), 1.44931);
    EXPECT_NEAR(rec2(17), 0.921268, 2e-5);
    EXPECT_EQ(A(27, 11), 24.0f);
    expect_hand_value(rec(61), 1.44931);
}

// Substitution by size (kind 11: 1109 -> 1200 at the thickness found): a
// second pass with S = min(15 000, 17 500) = 15 000 recomputes the bending
// thickness, 8 sqrt(150 / (0.41952 x 15 000)) = 1.23513 in; argument word
// 2 keeps 1109 (kind 11). Kind 12 would also change argument word 2.
TEST_F(RemovableTubesheet, MaterialSubstitutionRunsAnotherPass) {
    g_subst_11[1109] = 1200;
    g_subst_11[1200] = 1200;
    run(2);
    EXPECT_EQ(rec(69), 1200.0f);
    EXPECT_EQ(ca(2), 1109.0f);
    EXPECT_EQ(rec(60), 15000.0f);
    expect_hand_value(rec(9), 1.23513);
    expect_hand_value(rec(61), 1.23513);
    g_subst_11.clear();
    g_subst_12[1109] = 1200;
    engine().records.write.word.fill(0.0f);
    run(2);
    EXPECT_EQ(ca(2), 1200.0f);
    EXPECT_FALSE(has_message(202));
}

// A substitution chain that returns to an earlier material ends at the
// pass bound with a Limit message on the tubesheet.
TEST_F(RemovableTubesheet, SubstitutionCycleIsBounded) {
    g_subst_11[1109] = 1200;
    g_subst_11[1200] = 1109;
    run(1);
    const test::Message m = message(202);
    EXPECT_EQ(m.number, 202);
    EXPECT_EQ(m.kind, "Limit");
    EXPECT_EQ(m.component, 11);
}

// Pressure option 2 (differential) with Ps = Pt and no given difference:
// every design pressure is 0, the governing thickness is the TEMA minimum;
// no NaN anywhere. A zero allowable gives no bending or shear thickness.
TEST_F(RemovableTubesheet, DifferentialWithEqualPressures) {
    ca(25) = 2;
    ca(16) = 150;
    run(2);
    EXPECT_EQ(rec(27), 0.0f);
    EXPECT_EQ(rec(9), 0.0f);
    EXPECT_EQ(rec(41), 0.0f);
    EXPECT_EQ(rec(61), 0.5625f);
    ca(25) = 0;
    ca(2) = 4444;
    ca(36) = 4444;
    engine().records.write.word.fill(0.0f);
    run(2);
    EXPECT_EQ(rec(60), 0.0f);
    EXPECT_EQ(rec(9), 0.0f);
    EXPECT_EQ(rec(61), 0.5625f);
}

}  // namespace
}  // namespace hx
