#include <gtest/gtest.h>

#include <cstdint>

#include "data/access.h"
#include "data/record_word_ref.h"
#include "material/mat_prop_hook.h"
#include "parts/tubesheets/tema_fixed.h"
#include "parts/tubesheets/tema_fixed_record.h"
#include "parts/tubesheets/within_tolerance.h"
#include "run/record_store.h"
#include "run/run_env_fixture.h"

namespace hx {
namespace {

using test::expect_hand_value;

constexpr float kShell = 101, kTube = 102, kSheet = 103;

// Shell, tubes and tubesheets as the hand calculation below takes them:
// allowable 17500, yield 30000, alpha 6.5 (shell) and 8.5 (tubes) 1e-6/F,
// E 27.9 (shell, tubesheets) and 27.0 (tubes) millions of psi.
void fetch(int64_t kind, float code, float&, float, float) {
    MATERIAL_STATE& r = engine().material;
    r.result.fill(0.0f);
    r.result_name = "";
    if (kind == 1) r.result(1) = code;
    if (kind == 5) r.result(1) = 17500;
    if (kind == 6) r.result(1) = 30000;
    if (kind == 7) r.result(1) = code == kTube ? 8.5f : 6.5f;
    if (kind == 8) r.result(1) = code == kTube ? 27.0f : 27.9f;
}

bool emitted(int64_t component, int64_t number) {
    const MESSAGE_MEMORY& m = engine().messages;
    for (int i = 1; i <= 50; ++i)
        if (m.component(i) == component && m.number(i) == number) return true;
    return false;
}

// The record store writes its scratch file into the fixture's folder.
class TemaFixedRun : public test::RunEnvFixture {
  protected:
    void SetUp() override {
        RunEnvFixture::SetUp();
        set_mat_prop_fetch(&fetch);
        RC(1) = 0.0625f;  // thickness step 1/16 in
        RC(4) = 1;
        RC(24) = 1;
        RC(95) = 1;
        RC(99) = 1;
        RC(100) = 1;
        RC(rc::ICOMP) = 11;
        ZTKS(124) = 1;   // US customary
        ZDIMI(123) = 2;  // TEMA pages: the pass-1 checks run
        ZMAT(1) = kShell;
        ZMAT(38) = kTube;
        ZMAT(11) = ZMAT(12) = kSheet;
        // The argument block of a BEM exchanger, both tubesheets alike.
        auto w = [](int n) -> float& { return word_written(engine().calc_args.word, n); };
        w(1) = 24;      // shell inside diameter G
        w(2) = 24.75f;  // Do
        w(3) = 0.375f;  // ts
        w(4) = 0.375f;  // channel
        w(5) = 100;     // Pt
        w(6) = 250;     // tube-side design temperature
        w(7) = 150;     // Ps
        w(8) = 300;     // shell-side design temperature
        w(9) = kShell;
        w(10) = 2;       // TEMA class code: minimum thickness 0.75 do (below the result)
        w(15) = 200;     // shell mean metal temperature: 130 above room
        w(16) = 300;     // tube mean metal temperature: 230 above room
        w(20) = 0.75f;   // do
        w(21) = 0.065f;  // tt
        w(22) = 400;     // N
        w(23) = 36;      // span
        w(27) = kTube;
        w(28) = w(84) = kSheet;
        w(33) = 10000;  // shell compressive allowable given
        w(40) = 192;    // tube length
        w(46) = 22;     // DL
        w(47) = 0.9375f;
        w(48) = 0.125f;  // tubesheet allowance, shell side
        w(52) = 1;
        w(53) = 38;
        w(55) = 1;  // triangular
        w(56) = w(86) = 28;
        w(83) = -1;  // no expansion element allowed
        w(121) = 0.8f;
    }
    void TearDown() override {
        set_mat_prop_fetch(nullptr);
        RunEnvFixture::TearDown();
    }
    static float rec(int n) { return engine().records.write.word(n); }
};

// TEMA RCB-7 fixed tubesheets, G = 24, ts = 0.375, Do = 24.75, 400 tubes
// 0.75 x 0.065 on 0.9375 triangular (eta = 0.41952), Ps 150, Pt 100,
// S = 17500, rises 130 F (shell, alpha 6.5) and 230 F (tubes, alpha 8.5),
// c_ts = 0.125 on the shell side, K = 0.5303376, F = 1 (t/G = 0.0156).
// Start: max(12 sqrt(150/17500), 12 sqrt(100/17500)) = 1.11098 -> 1.125.
// Condition 1 (uncorroded, T_tot = T + 0.125, L = 192 - 2 T_tot):
//   T 1.125 -> required 1.71849 -> 1.75; 1.75 -> 1.882518 -> 1.9375;
//   T 1.9375: L = 187.875, Fq = 0.25 + 0.4 (300 x 0.375/(0.5303376 x
//   187.875) x (24/2.0625)^3)^(1/4) = 2.847800, Pd = 4 x 27.9 x 0.375 x
//   (-1110)/(23.625 (1 + K Fq)) = -783.2886, P's = 62.59058,
//   P_bs = (P's - Pd)/2 = 422.9396, T_shell = 8 sqrt(422.9396/7341.6)
//   = 1.920144 -> 1.9375, settled.
// Condition 3 (corroded, T_tot = T, L = 192 - 2T):
//   1.125 -> 1.6875 -> 1.875 -> 1.9375; at 1.9375 L = 188.125,
//   Fq = 2.971608, Pd = -763.3229, P_bs = 412.1590, T_shell = 1.895514
//   -> 1.9375, settled.
// Tubesheet thickness max(1.9375, 1.9375) = 1.9375 for both tubesheets.
// Tube stresses of condition 1: ft = 0.7330556, fs = 0.609375,
//   c1 = 58.70661 - 0.7330556/2.8478 x 100 = 32.96549,
//   c2 = -(62.59058 - 0.609375/2.8478 x 150) = -30.49344,
//   most negative combination Pd + c2 = -813.7820,
//   f_t = 2.8478 x 576/(4 x 400 x 0.065 x 0.685) = 23.02545,
//   compressive stress = -18737.7.
// Tube buckling: r = 0.25 sqrt(0.62^2 + 0.75^2) = 0.243272,
//   kl/r = 36 x 0.8/0.243272 = 118.386, Cc = sqrt(1.97393e7 x 27/30000)
//   = 133.2868, Sc0 = 30000 (1 - 118.386/266.5736) = 16676.9; this step's
//   Fs = 3.25 - 0.5 x 2.8478 = 1.8261 gives Sc0/Fs = 9132.5, so the
//   compressive stress fails: Note 535 on the tubes (input item 1376 not 1).
TEST_F(TemaFixedRun, BothTubesheetsHandCalculation) {
    B_TSFIX();
    EXPECT_FLOAT_EQ(rec(9), 1.9375f);   // condition 1
    EXPECT_FLOAT_EQ(rec(11), 1.9375f);  // condition 3
    EXPECT_FLOAT_EQ(rec(430), 1.9375f);
    EXPECT_FLOAT_EQ(rec(431), 1.9375f);
    EXPECT_FLOAT_EQ(rec(433), 1.9375f);
    EXPECT_FLOAT_EQ(rec(434), 1.9375f);
    EXPECT_FLOAT_EQ(rec(432), 1.0f);  // alike: no pair cycle
    expect_hand_value(rec(235), 1.920144f, "T_shell condition 1");
    expect_hand_value(rec(237), 1.895514f, "T_shell condition 3");
    expect_hand_value(rec(19), 2.847800f, "Fq condition 1");
    expect_hand_value(rec(21), 2.971608f, "Fq condition 3");
    expect_hand_value(rec(27), -783.2886f, "Pd condition 1");
    expect_hand_value(rec(29), -763.3229f, "Pd condition 3");
    expect_hand_value(rec(37), 62.59058f, "P's condition 1");
    expect_hand_value(rec(207), -18737.7f, "tube compressive stress");
    expect_hand_value(rec(369), 133.2868f, "Cc");
    expect_hand_value(engine().tsheet_results.word(9), 9132.5f, "Sc0/Fs");
    EXPECT_TRUE(emitted(38, 535));
    EXPECT_FALSE(emitted(1, 127));
    // Both records stored, the governing bending thickness kept per tubesheet.
    EXPECT_NE(engine().records.dir_first(11), 0);
    EXPECT_NE(engine().records.dir_first(12), 0);
    expect_hand_value(A(24, 11), 1.920144f, "bending thickness front");
    expect_hand_value(A(24, 12), 1.920144f, "bending thickness rear");
    EXPECT_FLOAT_EQ(A(17, 11), 0.5625f);  // RCB-7.131 minimum, 0.75 do = 0.75 x 0.75
}

// Double tubesheets of type 4, same exchanger. Inner pair (selector 2)
// carries Ps alone (Pt = 0): J = 1 and P's > 0, so the shell side governs as
// above: 1.9375 in both conditions (T_shell 1.920144 and 1.895514).
// Outer pair (selector 1) carries Pt alone (Ps = 0, P's = 0):
//   start max(12 sqrt(1/17500), 12 sqrt(100/17500)) = 0.90711 -> 0.9375
//   condition 1: 0.9375 -> 1.625 -> 1.8125 -> 1.875; at T = 1.875
//     L = 188.0, Fq = 2.908009, Pd = -773.4502, P_bs = |Pd|/2 = 386.7251,
//     T_shell = 8 sqrt(386.7251/7341.6) = 1.836098 -> 1.875, settled;
//   condition 3: 0.9375 -> 1.5625 -> 1.75 -> 1.8125; at T = 1.8125
//     L = 188.375, Fq = 3.110251, Pd = -742.1394, P_bs = 371.0697,
//     T_shell = 1.798549 -> 1.8125, settled.
//   Outer thickness max(1.875, 1.8125) = 1.875.
TEST_F(TemaFixedRun, DoubleTubesheetsInnerThenOuterHandCalculation) {
    ZOD(1) = 24.75f;
    int64_t pass = 2;
    B_TSFIX_PASS(pass);
    EXPECT_FLOAT_EQ(rec(433), 1.9375f);
    EXPECT_FLOAT_EQ(rec(409), 0.0f);  // Pt of the inner pair
    EXPECT_NE(engine().records.dir_first(13), 0);
    EXPECT_NE(engine().records.dir_first(14), 0);
    EXPECT_EQ(engine().records.dir_first(11), 0);
    expect_hand_value(A(24, 13), 1.920144f, "inner bending thickness");
    EXPECT_FLOAT_EQ(engine().tsheet_results.word(16), 17500.0f);
    pass = 1;
    B_TSFIX_PASS(pass);
    EXPECT_FLOAT_EQ(rec(407), 0.0f);  // Ps of the outer pair
    EXPECT_FLOAT_EQ(rec(9), 1.875f);
    EXPECT_FLOAT_EQ(rec(11), 1.8125f);
    EXPECT_FLOAT_EQ(rec(430), 1.875f);
    EXPECT_FLOAT_EQ(rec(433), 1.875f);
    expect_hand_value(rec(235), 1.836098f, "outer T_shell condition 1");
    expect_hand_value(rec(237), 1.798549f, "outer T_shell condition 3");
    expect_hand_value(A(24, 11), 1.836098f, "outer bending thickness");
    expect_hand_value(A(24, 13), 1.920144f, "inner kept");
}

// A rear tubesheet given 2.5 thick: the tubesheets differ (record word 432
// = 2) and the pair cycle runs. First cycle, rear from 2.5:
//   condition 1: T 2.5 (L 186.75, Fq 2.421232, T_shell 2.012989) -> 2.0625
//     (21 % off) -> 2.0 -> 1.9375 (T_shell 1.920144 -> 1.9375, settled);
//   condition 3: 2.5 -> 2.0 -> 1.9375 (T_shell 1.895514), settled.
// So both tubesheets are 1.9375. Second cycle: both given their pair
// thickness 1.9375; T_r/T_f = 1 and E_r = E_f give L_r = 2L/(1 + 1) = L,
// the same steps, no change above 1.5 %: the cycle ends.
TEST_F(TemaFixedRun, DifferentTubesheetsRunThePairCycleHandCalculation) {
    engine().calc_args.word(85) = 2.5f;
    B_TSFIX();
    EXPECT_FLOAT_EQ(rec(432), 2.0f);
    EXPECT_FLOAT_EQ(rec(430), 1.9375f);
    EXPECT_FLOAT_EQ(rec(431), 1.9375f);
    EXPECT_FLOAT_EQ(rec(425), 1.9375f);   // the rear's given thickness of the last cycle
    EXPECT_FLOAT_EQ(rec(376), 187.875f);  // L of condition 1, not split
    expect_hand_value(rec(235), 1.920144f, "rear T_shell condition 1");
}

// The stored record of `component` (11 front, 12 rear), word n.
float stored(int64_t component, int n) {
    int64_t not_stored = 0;
    DSKIO(1, 1, 0, component, not_stored);
    EXPECT_EQ(not_stored, 0) << "component " << component;
    return engine().records.read.word(n);
}

// Two tubesheets that differ: the rear carries a tube-side flange moment
// Mt = 1 000 000 in-lb on its extension (A = 28, G = 24), the front none.
// Rear: RCB-7.1342 K = 28/24 = 1.166667, T_ext = 0.98 sqrt(10^6 (3.71 K^2
// ln K + K^2 - 1)/(17500 x 4 x (1.86 K^2 + 1))) = 2.104020 -> floor of its
// steps, 2.125 on the 1/16 step; Pbt = 6.2 Mt/G^3 = 448.4954 psi. The first
// pair cycle gives 1.9375 (front, as above) and 2.125 (rear); from the
// second on the pair shares 2 L by stiffness (RCB-7.161, both E = 27.9):
// L_rear = 2 L/(1 + (2.125/1.9375)^3) = 2 L/2.319272, L_front = 2 L -
// L_rear. Condition 1 (T_tot = T + 0.125, K = 0.5303376, F = 1):
//   front, T 1.9375: L = 187.875, L_front = 213.7416,
//     Fq = 0.25 + 0.4 (300 x 0.375/(0.5303376 x 213.7416) x
//     (24/2.0625)^3)^(1/4) = 2.765363, Fs = 3.25 - 0.5 Fq = 1.867318;
//   rear, T 2.125: L = 187.5, L_rear = 161.6850, Fq = 0.25 + 0.4 (300 x
//     0.375/(0.5303376 x 161.6850) x (24/2.25)^3)^(1/4) = 2.776761,
//     Fs = 1.861620.
// Tube buckling (as above): Sc0 = 16676.92, so Sc/Fs = 8930.947 (front)
// and 8958.287 (rear): each tubesheet's tube stress is checked against its
// own, and its record keeps its own L, Fq and thicknesses. The rear
// tubesheet's material has E = 20 and Sy = 24000 psi at 250 F (the mean of
// the metal temperatures, the joint's), the front's 27.9 and 30000: the
// expanded joint of each takes its own tubesheet's modulus Ets, and each
// record keeps its own tubesheet yield and the joint's yield ratio
// min(Sy,ts/Sy,t, 1) with the tubes' Sy,t = 30000: 1 (front), 0.8 (rear).
TEST_F(TemaFixedRun, TubesheetsThatDifferKeepTheirOwnRecords) {
    constexpr float kRearSheet = 104;
    set_mat_prop_fetch([](int64_t kind, float code, float& t, float a, float b) {
        fetch(kind, code, t, a, b);
        if (code != kRearSheet) return;
        if (kind == 6) engine().material.result(1) = 24000;
        if (kind == 8) engine().material.result(1) = 20.0f;
    });
    ZMAT(12) = kRearSheet;
    engine().calc_args.word(84) = kRearSheet;
    engine().calc_args.word(30) = 27.9f;  // both tubesheets' modulus given: the pair shares L by T
    engine().calc_args.word(88) = 1.0e6f;
    B_TSFIX();
    EXPECT_FLOAT_EQ(stored(11, 432), 2.0f);
    const struct {
        int64_t component;
        float thickness;
        double length, fq, allowable, yield, ratio, ets;
    } sheets[] = {{11, 1.9375f, 213.7416, 2.765363, 8930.947, 30000, 1.0, 27.9e6},
                  {12, 2.125f, 161.6850, 2.776761, 8958.287, 24000, 0.8, 20.0e6}};
    for (const auto& sh : sheets) {
        SCOPED_TRACE(sh.component);
        EXPECT_FLOAT_EQ(stored(sh.component, 9), sh.thickness);  // condition 1
        expect_hand_value(stored(sh.component, tfr::TUBE_LENGTH_FIRST), sh.length, "L");
        expect_hand_value(stored(sh.component, 19), sh.fq, "Fq condition 1");
        expect_hand_value(stored(sh.component, tfr::TUBE_COMPRESSIVE_ALLOWABLE_FIRST), sh.allowable,
                          "Sc/Fs condition 1");
        EXPECT_FLOAT_EQ(stored(sh.component, tfr::TUBESHEET_YIELD), sh.yield);
        EXPECT_FLOAT_EQ(stored(sh.component, tfr::joint_copy_word(13)), sh.ets);
        expect_hand_value(stored(sh.component, tfr::joint_copy_word(898)), sh.ratio,
                          "yield ratio limited to 1");
        // The pair's thicknesses in both records.
        EXPECT_FLOAT_EQ(stored(sh.component, tfr::THICKNESS_FRONT), 1.9375f);
        EXPECT_FLOAT_EQ(stored(sh.component, tfr::THICKNESS_REAR), 2.125f);
    }
}

// A tube allowable of 0 from the material data ends the run: no record.
TEST_F(TemaFixedRun, NoTubeAllowableNoResults) {
    set_mat_prop_fetch([](int64_t kind, float code, float& t, float a, float b) {
        fetch(kind, code, t, a, b);
        if (kind == 5 && code == kTube) engine().material.result(1) = 0;
    });
    B_TSFIX();
    EXPECT_EQ(engine().records.dir_first(11), 0);
    EXPECT_FLOAT_EQ(rec(430), 0.0f);
}

}  // namespace
}  // namespace hx
