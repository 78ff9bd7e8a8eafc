// B_STAT: the TEMA RCB-7 thickness of one tubesheet from its argument block,
// against hand calculations.
#include "parts/tubesheets/tema_stat.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/record_word_ref.h"
#include "parts/tubesheets/tubesheet_record.h"
#include "parts/tubesheets/within_tolerance.h"

namespace hx {
namespace {

using test::expect_hand_value;

class TemaStat : public testing::Test {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        for (long long n = 1; n <= 600; ++n) engine().calc_args.word(n) = 0.0f;
        for (long long n = 1; n <= 600; ++n) engine().records.write.word(n) = 0.0f;
        saved_144_ = X(144);
        saved_1638_ = X(1638);
        saved_rc100_ = RC(100);
        saved_rc10_ = RC(10);
        X(144) = 17500.0f;  // a given allowable: no material data needed
        X(1638) = 0.0f;
        RC(100) = 1.0f;
        RC(10) = 11.0f;
        // A U-tube tubesheet gasketed on both sides (inches, psi):
        // d = 0.75, p = 0.9375 triangular, gasket diameters 24, DL = 20.
        arg(1) = 2;  // class B
        arg(3) = 0.75f;
        arg(5) = 25.0f;
        arg(6) = 0.5f;
        arg(9) = 24.0f;
        arg(12) = 25.0f;
        arg(13) = 0.5f;
        arg(14) = 300.0f;
        arg(15) = 150.0f;
        arg(16) = 100.0f;
        arg(17) = 20.0f;
        arg(18) = 0.9375f;
        arg(24) = 24.0f;
        arg(26) = 28.0f;
        arg(27) = 1;
    }
    void TearDown() override {
        X(144) = saved_144_;
        X(1638) = saved_1638_;
        RC(100) = saved_rc100_;
        RC(10) = saved_rc10_;
        reset_run_state(engine());
    }
    static float& arg(long long n) { return word_written(engine().calc_args.word, n); }
    static float word(long long n) { return engine().records.write.word(n); }

  private:
    float saved_144_ = 0, saved_1638_ = 0, saved_rc100_ = 0, saved_rc10_ = 0;
};

// Both sides gasketed, configuration 0: F = 1.0, G = 24 in on both sides.
//   eta = 1 - 0.907 / (0.9375/0.75)^2 = 1 - 0.907/1.5625 = 0.41952
//   shell-side pressure 150 psi (RCB-7.132):
//     T = F G/3 sqrt(P/(eta S)) = 8 sqrt(150/(0.41952 x 17500)) = 1.143511 in
//   tube-side pressure 100 psi: T = 8 sqrt(100/7341.6) = 0.933673 in
//   shear (RCB-7.133), 150 psi: 150 x 0.31 x 20/(1 - 0.8)/17500 = 0.265714 in
//   RCB-7.131 minimum, class B, d = 0.75 in: 0.75 d = 0.5625 in
TEST_F(TemaStat, GasketedUtubeTubesheetBendingShearAndMinimum) {
    B_STAT();
    expect_hand_value(word(76), 0.41952);
    expect_hand_value(word(5), 1.0);
    expect_hand_value(word(1), 24.0);
    expect_hand_value(word(9), 1.143511);
    expect_hand_value(word(10), 1.143511);
    expect_hand_value(word(11), 0.933673);
    expect_hand_value(word(41), 0.265714);
    expect_hand_value(word(73), 1.143511);
    expect_hand_value(word(74), 0.265714);
    expect_hand_value(word(61), 1.143511);
    expect_hand_value(word(97), 0.5625);
    EXPECT_EQ(word(96), 0.0f);  // not extended as a flange
    EXPECT_EQ(word(37), 0.0f);  // so no bolting pressure
}

// The flange option 2 makes the tubesheet work as a flange: with the
// operating moment Mo = 100 000 in-lb (word 19) and no seating moment Mg
// (word 20) on G = 24 in (word 31), Ps = 0, Pt = 150 psi:
//   PBt = 6.2 Mo/(F^2 G^3) = 620000/13824 = 44.84954 psi (RCB-7.1341), the
//   pressure that acts with the tube-side pressure; PBs = 6.2 Mg/(F^2 G^3)
//   = 0, the one that acts against the shell-side pressure
//   Pt,eff = Pt + PBt = 150 + 44.84954 = 194.8495 psi
//   T = 8 sqrt(194.8495/(0.41952 x 17500)) = 1.303300 in
// RCB-7.1342 flanged extension, A = 28, G = 24 (channel gasket), S = 17500:
//   K = 1.166667, K^2 = 1.361111, ln K = 0.1541507
//   T = 0.98 sqrt(100000 (3.71 K^2 ln K + K^2 - 1) / (17500 x 4 (1.86 K^2 + 1)))
//     = 0.98 sqrt(113954.8 / 247216.7) = 0.665350 in
TEST_F(TemaStat, TubesheetWorkingAsAFlangeCarriesTheBoltingPressure) {
    X(1638) = 2.0f;
    arg(15) = 0.0f;
    arg(16) = 150.0f;
    arg(19) = 100000.0f;
    arg(31) = 24.0f;
    B_STAT();
    EXPECT_EQ(word(96), 1.0f);
    expect_hand_value(word(tsr::PBT_FIRST), 44.84954);
    expect_hand_value(word(tsr::PBT_FIRST + 1), 44.84954);
    EXPECT_EQ(word(tsr::PBS_FIRST), 0.0f);
    EXPECT_EQ(word(tsr::PBS_FIRST + 1), 0.0f);
    expect_hand_value(word(tsr::TUBE_EFFECTIVE_FIRST), 194.8495);
    EXPECT_EQ(word(tsr::SHELL_EFFECTIVE_FIRST), 0.0f);  // Ps - PBs = 0
    expect_hand_value(word(98), 194.8495);
    expect_hand_value(word(11), 1.303300);
    expect_hand_value(word(75), 0.665350);
    expect_hand_value(word(61), 1.303300);
}

// Configuration 1 (a U-tube tubesheet clamped between shell and channel
// flanges), both sides gasketed: F = 1.25 (RCB-7.132), G = 24 in. Worked as
// a flange (flange option 2) with the moments M1 = 100 000 and M2 = 60 000
// in-lb on G = 24 in (word 31), each side carries the bolting pressure of
// the larger moment (RCB-7.1341):
//   PB = 6.2 x 100 000/(1.25^2 x 24^3) = 620 000/21 600 = 28.70370 psi
//   P = Ps + PB = 150 + 28.70370 = 178.7037 psi (shell side)
//   P = Pt + PB = 100 + 28.70370 = 128.7037 psi (tube side)
// The same tubesheet behind the front head 34 (the high-pressure closure)
// carries no bolting pressure: PB = 0, P = Ps = 150 and P = Pt = 100 psi.
// Not worked as a flange (option 0, both flanges present): PB = 0 too.
TEST_F(TemaStat, ClampedTubesheetPressuresCarryTheBoltingPressureOfItsSides) {
    const struct {
        const char* what;
        float option, front_head;
        double pb, p_shell, p_tube;
    } cases[] = {
        {"worked as a flange", 2, 0, 28.70370, 178.7037, 128.7037},
        {"front head 34", 2, 34, 0, 150, 100},
        {"not worked as a flange", 0, 0, 0, 150, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        X(1638) = c.option;
        arg(28) = 1;
        arg(34) = c.front_head;
        arg(19) = 100000.0f;
        arg(20) = 60000.0f;
        arg(31) = 24.0f;
        B_STAT();
        expect_hand_value(word(5), 1.25);
        for (int k = 0; k < 2; ++k) {  // new and corroded alike (no allowances)
            expect_hand_value(word(tsr::CONFIG1_PB_SHELL_FIRST + k), c.pb);
            expect_hand_value(word(tsr::CONFIG1_PB_TUBE_FIRST + k), c.pb);
            expect_hand_value(word(tsr::SHELL_EFFECTIVE_FIRST + k), c.p_shell);
            expect_hand_value(word(tsr::TUBE_EFFECTIVE_FIRST + k), c.p_tube);
        }
    }
}

// An integral shell side (configuration 0): OD 25, t = 0.5 in, so D = 24 in
//   new: F = (17 - 100 x 0.5/24)/15 = (17 - 2.083333)/15 = 0.994444
//   corroded (0.125 in): t = 0.375, D = 24.25:
//        (17 - 1.546392)/15 = 1.030241 -> clamped to 1.0
// Shell-side G is the inside diameter (24 new, 24.25 corroded); the
// corroded bending thickness at 150 psi:
//   T = 1.0 x 24.25/3 sqrt(150/7341.6) = 8.083333 x 0.142939 = 1.155422 in
TEST_F(TemaStat, IntegralShellSideTakesFAndGFromTheCylinder) {
    arg(4) = 1.0f;
    arg(7) = 0.125f;
    B_STAT();
    expect_hand_value(word(5), 0.994444);
    expect_hand_value(word(6), 1.0);
    expect_hand_value(word(1), 24.0);
    expect_hand_value(word(2), 24.25);
    expect_hand_value(word(10), 1.155422);
    EXPECT_EQ(word(96), 1.0f);  // one side integral: works as a flange
}

// Configuration 4, the tubesheet of an outside-packed floating head with a
// bolted cover of area Ac = 100 pi = 314.15927 in2 (word 33) on a plate of
// outside diameter A = 28 in, both sides gasketed on G = 24 in, Ps = 150
// and Pt = 100 psi (RCB-7.132):
//   De = sqrt(4 Ac/pi) = 20 in; A^2 - De^2 = 784 - 400 = 384 in2
//   unsupported area: P = (A^2 - De^2)/De^2 Ps + Pt = 0.96 x 150 + 100
//     = 244 psi, the plain pressure of both sides and the pressure the
//     page prints for the unsupported area
//   each side is sized with P = Pt + 1.25 Ps (A^2 - De^2)(A - De)/(G^2 A)
//     = 100 + 187.5 x 384 x 8/(576 x 28) = 100 + 187.5 x 0.1904762
//     = 135.7143 psi, its effective pressure
//   F = 1 (configuration 4); bending T = F G/3 sqrt(P/(eta S))
//     = 8 sqrt(135.7143/(0.41952 x 17500)) = 1.087696 in;
//   shear T = 135.7143 x 0.31 x 20/(1 - 0.8)/17500 = 0.240408 in
TEST_F(TemaStat, BoltedCoverConfigurationPrintsTheUnsupportedAreaPressure) {
    arg(28) = 4;
    arg(33) = 314.15927f;
    B_STAT();
    expect_hand_value(word(tsr::COVER_AREA), 314.15927);
    expect_hand_value(word(103), 20.0);  // De
    expect_hand_value(word(5), 1.0);
    for (int k = 0; k < 2; ++k) {  // new and corroded alike (no allowances)
        SCOPED_TRACE(k);
        expect_hand_value(word(tsr::UNSUPPORTED_PRESSURE_FIRST + k), 244.0);
        expect_hand_value(word(21 + k), 244.0);  // plain pressures
        expect_hand_value(word(23 + k), 244.0);
        expect_hand_value(word(tsr::SHELL_EFFECTIVE_FIRST + k), 135.7143);
        expect_hand_value(word(tsr::TUBE_EFFECTIVE_FIRST + k), 135.7143);
        expect_hand_value(word(98 + k), 135.7143);  // governing, tube side
        expect_hand_value(word(9 + k), 1.087696);   // bending, shell side
        expect_hand_value(word(11 + k), 1.087696);  // bending, tube side
        expect_hand_value(word(41 + k), 0.240408);  // shear, shell side
    }
    expect_hand_value(word(61), 1.087696);
}

// The floating tubesheet of a floating head with a gasketed cover (rear
// heads S and T, configurations 2 and 3) takes for G the floating-head
// gasket's load reaction diameter under both pressures (RCB-7.132), not the
// 24 in gaskets of the stationary end (words 9 and 24): the floating-head
// flange's G (word 31) when it is known, else the rear tube-side gasket's
// (ZDIMD of component 32). F = 1, eta = 0.41952, S = 17500 psi:
//   G = 22 in: shell side 150 psi: T = 22/3 sqrt(150/(0.41952 x 17500))
//     = 7.333333 x 0.1429388 = 1.048218 in; tube side 100 psi:
//     T = 7.333333 x sqrt(100/7341.6) = 0.855867 in
//   G = 21 in: 7 x 0.1429388 = 1.000572 in and 7 x 0.1167091 = 0.816964 in
// A stationary tubesheet (configuration 0) keeps its gasket diameters.
TEST_F(TemaStat, FloatingTubesheetTakesTheFloatingHeadGasketDiameter) {
    const struct {
        const char* what;
        float config, flange_g, gasket_32;
        double g, shell, tube;
    } cases[] = {
        {"S, the flange's G", 2, 22, 0, 22, 1.048218, 0.855867},
        {"T, the flange's G", 3, 22, 21, 22, 1.048218, 0.855867},
        {"S, the gasket's G", 2, 0, 21, 21, 1.000572, 0.816964},
        {"stationary", 0, 22, 21, 24, 1.143511, 0.933673},
    };
    const float saved_32 = ZDIMD(32);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        arg(28) = c.config;
        arg(31) = c.flange_g;
        ZDIMD(32) = c.gasket_32;
        B_STAT();
        for (int k = 0; k < 2; ++k) {  // new and corroded alike (no allowances)
            expect_hand_value(word(1 + k), c.g);
            expect_hand_value(word(3 + k), c.g);
            expect_hand_value(word(9 + k), c.shell);
            expect_hand_value(word(11 + k), c.tube);
        }
        expect_hand_value(word(61), c.shell);
    }
    ZDIMD(32) = saved_32;
}

// A zero allowable stress stops the tubesheet and leaves no half-filled
// record behind (a record of an earlier tubesheet is cleared).
TEST_F(TemaStat, ZeroAllowableLeavesNoRecord) {
    B_STAT();
    ASSERT_GT(word(61), 0.0f);
    X(144) = 0.0f;  // and material 0: no allowable at all
    B_STAT();
    for (long long n = 1; n <= 200; ++n) EXPECT_EQ(word(n), 0.0f) << "word " << n;
}

}  // namespace
}  // namespace hx
