// A fresh design model for the flange routines: every run-scoped area
// cleared, US customary units (thickness step 1/16 in, diameter allowance
// 1/8 in, length and pressure factors 1, code option 1), and the messages of
// the results file.
#pragma once

#include "parts/flanges/flange_loads.h"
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

// Relative agreement to about three significant figures.
inline ::testing::AssertionResult near3(const char* ea, const char*, float actual,
                                        double expected) {
    const double tol = 1e-3 * (expected < 0 ? -expected : expected) + 1e-9;
    const double diff = static_cast<double>(actual) - expected;
    if (diff <= tol && diff >= -tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ea << " = " << actual << ", expected " << expected;
}

}  // namespace hx::test
