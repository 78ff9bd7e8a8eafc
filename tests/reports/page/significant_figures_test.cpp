#include "reports/page/significant_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace hx {
namespace {

// Three significant figures, rounded half away from zero: 198 817 N/mm2
// (28.836e6 psi) prints 199 000, 200 045 prints 200 000, 197 438 prints
// 197 000; 11.81 prints 11.8; -502.5894 prints -503; 0.01263 prints 0.0126;
// 0 and values that are not finite stay as they are.
TEST(ThreeFigures, RoundsToThreeSignificantFigures) {
    struct Case {
        float in, out;
    };
    const Case cases[] = {
        {198817.0f, 199000.0f}, {200045.0f, 200000.0f}, {197438.0f, 197000.0f}, {11.81f, 11.8f},
        {-502.5894f, -503.0f},  {0.01263f, 0.0126f},    {999.6f, 1000.0f},      {0.0f, 0.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(three_figures(c.in), c.out) << c.in;
    EXPECT_TRUE(std::isnan(three_figures(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_TRUE(std::isinf(three_figures(std::numeric_limits<float>::infinity())));
}

}  // namespace
}  // namespace hx
