// A fresh design model for the flange routines: every run-scoped area
// cleared, US customary units (thickness step 1/16 in, diameter allowance
// 1/8 in, length and pressure factors 1, code option 1), and the messages of
// the results file.
#pragma once

#include "parts/shells/shells_fixture.h"

namespace hx::test {

class FlangeTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        RC(2) = 0.125f;
        RC(99) = 1;
        RC(10) = 17;  // the front channel flange
    }
};

// Relative agreement to about three significant figures.
inline ::testing::AssertionResult near3(const char* ea, const char*, float actual,
                                        double expected) {
    const double tol = 1e-3 * (expected < 0 ? -expected : expected) + 1e-9;
    const double diff = static_cast<double>(actual) - expected;
    if (diff <= tol && diff >= -tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ea << " = " << actual << ", expected " << expected;
}

}  // namespace hx::test
