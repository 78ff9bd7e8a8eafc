// The tolerances of the tubesheet tests against hand-calculated values.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

namespace hx::test {

// 0.5 % of the hand-calculated value: only where the routine's single
// precision is the reason a value cannot meet five figures (a difference of
// nearly equal terms, a series summed in float); the call says why.
inline void expect_within_half_percent(float got, double want, const char* what) {
    EXPECT_NEAR(got, want, 0.005 * std::abs(want)) << what;
}

// A relative tolerance between the two above, for a value whose single
// precision error the test's comment works out (a tighter bound than 0.5 %
// where the error is known to be smaller).
inline void expect_within_relative(float got, double want, double relative, const char* what) {
    EXPECT_NEAR(got, want, relative * std::abs(want)) << what << ": hand value " << want;
}

// Five significant figures of a hand-calculated value (an exact zero within
// 1e-7).
inline void expect_hand_value(float got, double want) {
    EXPECT_NEAR(got, want, 1e-5 * std::abs(want) + 1e-7) << "hand value " << want;
}

inline void expect_hand_value(float got, double want, const char* what) {
    EXPECT_NEAR(got, want, 1e-5 * std::abs(want) + 1e-7) << what << ": hand value " << want;
}

}  // namespace hx::test
