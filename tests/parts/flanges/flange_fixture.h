// A fresh design model for the flange routines: every run-scoped area
// cleared, US customary units (thickness step 1/16 in, diameter allowance
// 1/8 in, length and pressure factors 1, code option 1), and the messages of
// the results file.
#pragma once

#include "data/record_word_ref.h"
#include "parts/flanges/flange_loads.h"
#include "parts/flanges/flange_record.h"
#include "parts/shells/shells_fixture.h"

namespace hx::test {

class FlangeCalcTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        RC(2) = 0.125f;
        RC(99) = 1;
        RC(10) = 17;  // the front channel flange
    }
};

// The flange values shared by the hand-calculated flanges of the tests:
// A = 32, C = 29.5 in, 24 bolts of 7/8 in, Sfo 17500 and Sfa 20000 psi,
// bolting Sb = Sa = 25000 psi, shell allowables 17500 and 20000 psi,
// m = 2.75, 500 F on both sides, E = 27.1e6 and 29.4e6 psi, no pressure on
// the other side.
inline FlloadArgs common_flange_args() {
    FlloadArgs f;
    f.XSTFOP = 17500;
    f.XSTFAT = 20000;
    f.XMFAC = 2.75f;
    f.FDZ = 32;
    f.BCZ = 29.5f;
    f.XNDBZ = 0.875f;
    f.XNOBZ = 24;
    f.XSTBOP = 25000;
    f.XSTBAT = 25000;
    f.TDTEMP = 500;
    f.SDTEMP = 500;
    f.SDPSIG = 0.0001f;
    f.VESSTO = 17500;
    f.VESSTA = 20000;
    f.EMODDES = 27.1e6f;
    f.EMODRMTEMP = 29.4e6f;
    return f;
}

// The integral weld-neck flange of the chain test (type 41, B = 24, g0 =
// 0.5, hub to 26 in, h = 3) with its loads at 300 psi as the chain test
// computes them by hand (G = 25.191, Hp = 36498, H = 149521, Wm1 = 186019,
// Wm2 = 81845), and Ab = 10.056, W = 218710 in the record.
inline FlloadArgs weld_neck_args() {
    XFL(xfl::AB) = 10.056f;
    XFL(xfl::W) = 218710;
    FlloadArgs f = common_flange_args();
    f.HGPXI = 36498.4f;
    f.GMX = 25.191f;
    f.SIDX = 24;
    f.DPRES = 300;
    f.SODX = 25;
    f.AVAN = 3;
    f.WELODX = 26;
    f.HYDXI = 149521;
    f.HVALX = 3;
    f.HGYXI = 81844.9f;
    f.WOPX = 186019;
    f.ATKZ = 0.5f;
    f.TFLTY = 41;
    return f;
}

inline float& CA(int n) {
    return word_written(engine().calc_args.word, n);
}

// The weld-neck flange of the chain test as a caller fills the argument
// block: P = 300 psi at 500 F, type 41 (integral, hubbed), Sfo 17500, Sfa
// 20000, bolting 25000 / 25000 psi, gasket m = 2.75, y = 3700, sketch 1a
// column II; neck 24 in inside, 25 in outside (g0 = 0.5), hub 3 in long with
// slope 1/6 (g1 = g0 + h s = 1.0); E = 27.1e6 / 29.4e6 psi.
inline void weld_neck_arguments(float mode) {
    engine().calc_args.word.fill(0);
    CA(2) = 300;
    CA(4) = 500;
    CA(3) = 500;
    CA(11) = 1;
    CA(18) = mode;
    CA(16) = 20000;
    CA(51) = 41;
    CA(53) = 17500;
    CA(54) = 20000;
    CA(58) = 3;
    CA(59) = 1.0f / 6.0f;
    CA(70) = 17;
    CA(93) = 25000;
    CA(94) = 25000;
    CA(111) = 1;
    CA(113) = 3700;
    CA(114) = 2.75f;
    CA(121) = 2;
    CA(171) = 24;
    CA(174) = 0.5f;
    CA(175) = 25;
    CA(176) = 17500;  // the neck allowable, hub stress limit 2.5 Sn
    RC(4) = 2;
    X(530) = 27.1f;
    X(531) = 29.4f;
}

// Relative agreement to about three significant figures.
inline ::testing::AssertionResult near3(const char* ea, const char*, float actual,
                                        double expected) {
    const double tol = 1e-3 * (expected < 0 ? -expected : expected) + 1e-9;
    const double diff = static_cast<double>(actual) - expected;
    if (diff <= tol && diff >= -tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ea << " = " << actual << ", expected " << expected;
}

}  // namespace hx::test
