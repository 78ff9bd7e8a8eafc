// The tolerance of the UHX table tests: 0.5 % of the hand-calculated value.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

namespace hx::test {

inline void expect_within_half_percent(float got, double want, const char* what) {
    EXPECT_NEAR(got, want, 0.005 * std::abs(want)) << what;
}

}  // namespace hx::test
