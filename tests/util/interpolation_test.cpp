#include "util/interpolation.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

TEST(InterpLinear, EndsMidpointAndExtrapolation) {
    EXPECT_EQ(INTERP_LINEAR(2.0f, 2.0f, 7.0f, 0.3f, 0.9f), 0.3f);
    EXPECT_EQ(INTERP_LINEAR(7.0f, 2.0f, 7.0f, 0.3f, 0.9f), 0.9f);
    EXPECT_EQ(INTERP_LINEAR(15.0f, 10.0f, 20.0f, 100.0f, 200.0f), 150.0f);
    EXPECT_EQ(INTERP_LINEAR(30.0f, 10.0f, 20.0f, 100.0f, 200.0f), 300.0f);  // beyond x2
    EXPECT_EQ(INTERP_LINEAR(5.0f, 3.0f, 3.0f, 4.0f, 8.0f), 4.0f);           // one abscissa: y1
}

TEST(InterpLinLog, ScaleModesFromHandCalculation) {
    float x = 10.0f, y = 0.0f;
    INTERP_LIN_LOG(1.0f, 10.0f, 100.0f, 1000.0f, x, y, 4, 1);  // decades on both axes
    EXPECT_FLOAT_EQ(y, 100.0f);
    y = 0.0f;
    INTERP_LIN_LOG(0.0f, 0.0f, 20.0f, 200.0f, x, y, 1, 1);
    EXPECT_FLOAT_EQ(y, 100.0f);
    x = 0.0f;
    y = 100.0f;
    INTERP_LIN_LOG(0.0f, 0.0f, 20.0f, 200.0f, x, y, 1, 2);
    EXPECT_FLOAT_EQ(x, 10.0f);
    // y logarithmic: halfway between 1 and 100 is 10.
    x = 1.0f;
    INTERP_LIN_LOG(0.0f, 1.0f, 2.0f, 100.0f, x, y, 2, 1);
    EXPECT_FLOAT_EQ(y, 10.0f);
    // x logarithmic: x = 10 lies halfway between 1 and 100.
    x = 10.0f;
    INTERP_LIN_LOG(1.0f, 0.0f, 100.0f, 2.0f, x, y, 3, 1);
    EXPECT_FLOAT_EQ(y, 1.0f);
    // Extrapolation along the same line.
    x = 30.0f;
    INTERP_LIN_LOG(0.0f, 0.0f, 20.0f, 200.0f, x, y, 1, 1);
    EXPECT_FLOAT_EQ(y, 300.0f);
}

TEST(InterpLinLog, DegenerateInputsChangeNothingOrGiveThePoint) {
    float x = 5.0f, y = -1.0f;
    INTERP_LIN_LOG(2.0f, 3.0f, 2.0f, 3.0f, x, y, 1, 1);  // one point twice
    EXPECT_EQ(y, 3.0f);
    INTERP_LIN_LOG(2.0f, 3.0f, 2.0f, 3.0f, x, y, 1, 2);
    EXPECT_EQ(x, 2.0f);
    x = 5.0f;
    y = -1.0f;
    INTERP_LIN_LOG(2.0f, 3.0f, 2.0f, 4.0f, x, y, 1, 1);  // vertical line, y from x
    EXPECT_EQ(y, -1.0f);
    INTERP_LIN_LOG(2.0f, 3.0f, 4.0f, 3.0f, x, y, 1, 2);  // horizontal line, x from y
    EXPECT_EQ(x, 5.0f);
    INTERP_LIN_LOG(0.0f, 1.0f, 10.0f, 100.0f, x, y, 3, 1);  // log of 0 on the x axis
    EXPECT_EQ(y, -1.0f);
    INTERP_LIN_LOG(1.0f, 1.0f, 10.0f, 100.0f, x, y, 2, 2);  // log of y = -1
    EXPECT_EQ(x, 5.0f);
}

}  // namespace
}  // namespace hx
