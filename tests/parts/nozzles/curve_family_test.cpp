// NZLCHA, the curve-family look-up of the WRC 107 charts: brackets, clamps,
// the scales along and across the family, and the failed reading.
#include "parts/nozzles/curve_family.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hx {
namespace {

// Two curves of three points at family values 10 and 20:
// curve 10: (1, 10) (2, 20) (4, 40); curve 20: (1, 1000) (2, 2000) (4, 4000).
constexpr float kX[6] = {1, 2, 4, 1, 2, 4};
constexpr float kY[6] = {10, 20, 40, 1000, 2000, 4000};
constexpr float kFamily[2] = {10, 20};

float read(float x, float family, int64_t mode, int64_t& error) {
    float r = -1;
    NZLCHA(kX, kY, kFamily, 3, 2, mode, x, family, r, error);
    return r;
}

struct Case {
    const char* what;
    float x, family;
    int64_t mode;
    float expected;
};

TEST(CurveFamily, ReadingsByHand) {
    const Case cases[] = {
        // Family value below the first: curve 10 alone; x = 3 halfway 20..40.
        {"below first family value", 3, 5, 1, 30},
        // On an abscissa: that ordinate.
        {"x on a point", 2, 10, 1, 20},
        // Family value of the second curve: that curve's reading.
        {"family value of curve 2", 2, 20, 1, 2000},
        // Clamped along the curves: x below 1 reads the first ordinates,
        // then halfway across the family: linear (10 + 1000)/2 = 505.
        {"x below the curves, mode 1", 0.5f, 15, 1, 505},
        // Mode 2: logarithmic across the family: sqrt(40 x 4000) = 400.
        {"x beyond the curves, mode 2", 9, 15, 2, 400},
        // Mode 2 along a curve: x = 3 on curve 10, log-linear between
        // (2, 20) and (4, 40): 20 x 2^(1/2) = 28.284.
        {"log ordinate along a curve", 3, 10, 2, 28.2843f},
        // Mode 4: log-log along the curve, y = 10 x exactly: 30.
        {"log-log along a curve", 3, 10, 4, 30},
    };
    for (const Case& c : cases) {
        int64_t error = 0;
        EXPECT_NEAR(read(c.x, c.family, c.mode, error), c.expected, 1e-3f * c.expected) << c.what;
        EXPECT_EQ(error, 0) << c.what;
    }
}

TEST(CurveFamily, FamilyValueAboveTheLastReadsTheLastCurve) {
    int64_t error = 0;
    EXPECT_FLOAT_EQ(read(2, 30, 1, error), 2000.0f);
    EXPECT_EQ(error, 0);
}

TEST(CurveFamily, ZeroOrdinateAtABracketingPointFailsEvenOnLinearScales) {
    const float y[6] = {0, 20, 40, 1000, 2000, 4000};
    float r = -1;
    int64_t error = 0;
    NZLCHA(kX, y, kFamily, 3, 2, 1, 1.5f, 12, r, error);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(r, -1.0f);  // unchanged
    // Beyond the zero the reading succeeds; the flag is never cleared.
    NZLCHA(kX, y, kFamily, 3, 2, 1, 3, 10, r, error);
    EXPECT_FLOAT_EQ(r, 30.0f);
    EXPECT_EQ(error, 1);
}

TEST(CurveFamily, SingleCurve) {
    const float family = 0;
    float r = 0;
    int64_t error = 0;
    NZLCHA(kX, kY, &family, 3, 1, 2, 4, 0, r, error);
    EXPECT_FLOAT_EQ(r, 40.0f);
    EXPECT_EQ(error, 0);
}

}  // namespace
}  // namespace hx
