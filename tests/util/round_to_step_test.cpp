#include "util/round_to_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace hx {
namespace {

struct RoundCase {
    float x, direction, step, expected;
};

// The cases of the routine's definition, worked by hand:
// x1 = x - 0.00001 d, n = step * trunc(x1 / step), n + step or n when x1 > n,
// else x1.
TEST(RoundToStep, HandWorkedCases) {
    const RoundCase cases[] = {
        {2.0f, 1, 0.5f, 2.0f},        // x1 = 1.99999, n = 1.5: up to 2.0
        {2.1f, 1, 0.5f, 2.5f},        // x1 = 2.09999, n = 2.0: up to 2.5
        {2.1f, -1, 0.5f, 2.0f},       // x1 = 2.10001, n = 2.0: down to 2.0
        {2.0f, -1, 0.5f, 2.0f},       // x1 = 2.00001, n = 2.0: down to 2.0
        {1.999995f, 1, 0.5f, 2.0f},   // within the tolerance below a multiple
        {-1.3f, 1, 0.5f, -1.30001f},  // negative values come back as x1
        {0.0f, 1, 0.5f, -0.00001f},   // zero rounded up: the negative tolerance
        {0.3f, 1, 0.0625f, 0.3125f},  // 1/16 in plate step
        {0.3f, -1, 0.0625f, 0.25f},  {10.0f, 2, 3.0f, 12.0f},  // x1 = 9.99998, n = 9
    };
    for (const RoundCase& c : cases)
        EXPECT_FLOAT_EQ(B_ROUND_TO_STEP(c.x, c.direction, c.step), c.expected)
            << c.x << " " << c.direction << " " << c.step;
}

// A step of 0 or below has no multiples: the value comes back unchanged
// instead of a division by zero.
TEST(RoundToStep, NonPositiveStepReturnsTheValue) {
    EXPECT_EQ(B_ROUND_TO_STEP(2.1f, 1, 0.0f), 2.1f);
    EXPECT_EQ(B_ROUND_TO_STEP(2.1f, 1, -0.5f), 2.1f);
    EXPECT_EQ(B_ROUND_TO_STEP(2.1f, 1, std::numeric_limits<float>::quiet_NaN()), 2.1f);
}

// Quotients beyond the 64-bit range are whole numbers in single precision;
// they are kept instead of an undefined conversion.
TEST(RoundToStep, HugeQuotientsAreDefined) {
    const float big = 1.0e30f;
    const float r = B_ROUND_TO_STEP(big, 1, 1.0e-6f);
    EXPECT_TRUE(std::isfinite(r));
    EXPECT_NEAR(r, big, big * 1e-6f);
    EXPECT_TRUE(std::isnan(B_ROUND_TO_STEP(std::numeric_limits<float>::quiet_NaN(), 1, 0.5f)));
    EXPECT_EQ(B_ROUND_TO_STEP(std::numeric_limits<float>::infinity(), 1, 0.5f),
              std::numeric_limits<float>::infinity());
}

}  // namespace
}  // namespace hx
