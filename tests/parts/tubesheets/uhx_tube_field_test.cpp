#include "parts/tubesheets/uhx_tube_field.h"

#include <gtest/gtest.h>

#include <array>

namespace hx {
namespace {

struct ConstantsCase {
    const char* name;
    float pattern, mu_star, h_over_p;
    float e_ratio, nu_star;
};

// Hand calculations from the UHX-11.5.2 polynomial fits, value(mu*) =
// a0 + a1 mu* + a2 mu*^2 + a3 mu*^3 + a4 mu*^4:
// - triangular, mu* = 0.3, h/p = 0.3 (between the 0.25 and 0.5 rows):
//   E*/E(0.25) = 0.0135 + 0.2973 + 0.09072 - 0.0283446 + 0.000149 = 0.3733244
//   E*/E(0.5)  = 0.0054 + 0.15837 + 0.274149 - 0.1178739 + 0.0157424 = 0.3357875
//   E*/E = 0.3357875 + (0.5 - 0.3)(0.3733244 - 0.3357875)/0.25 = 0.3658170
//   nu*(0.25) = 0.7439 - 1.34967 + 1.132011 - 0.3836484 + 0.0468358 = 0.1894284
//   nu*(0.5)  = 0.91 - 1.46703 + 1.118925 - 0.3430053 + 0.0358814 = 0.2547711
//   nu* = 0.2547711 + 0.8 (0.1894284 - 0.2547711) = 0.2024970
// - triangular, h/p = 0.1 exactly: the 0.1 rows at mu* = 0.3:
//   E*/E = 0.0353 + 0.37506 - 0.004419 + 0.0097308 - 0.004941 = 0.4107308
//   nu* = -0.0958 + 0.18627 - 0.078147 + 0.0569673 - 0.0136331 = 0.0556572
// - square, mu* = 0.4, h/p = 0.75: E*/E between the 0.5 row (0.5060490)
//   and the 2.0 row (0.4588762): 0.4588762 + 1.25 (0.0471728)/1.5
//   = 0.4981868; nu* between the 0.5 row (0.2525219) and the 1.0 row
//   (0.2988472): 0.2988472 + 0.25 (-0.0463253)/0.5 = 0.2756846.
// - h/p = 3 uses the 2.0 rows: E*/E = 0.2811517, nu* = 0.3538259.
constexpr ConstantsCase kCases[] = {
    {"triangular_between_rows", 1, 0.3f, 0.3f, 0.3658170f, 0.2024970f},
    {"triangular_first_row", 2, 0.3f, 0.1f, 0.4107308f, 0.0556572f},
    {"square_between_rows", 3, 0.4f, 0.75f, 0.4981868f, 0.2756846f},
    {"beyond_last_row", 1, 0.3f, 3.0f, 0.2811517f, 0.3538259f},
};

TEST(UhxEffectiveConstants, FromTheCurveFits) {
    for (const ConstantsCase& c : kCases) {
        SCOPED_TRACE(c.name);
        float e = 0, nu = 0;
        ASSERT_TRUE(uhx_effective_constants(c.mu_star, c.h_over_p, c.pattern, e, nu));
        EXPECT_NEAR(e, c.e_ratio, 2e-6f);
        EXPECT_NEAR(nu, c.nu_star, 2e-6f);
    }
}

TEST(UhxEffectiveConstants, PatternBetweenTriangularAndSquareWritesNothing) {
    float e = -1, nu = -1;
    EXPECT_FALSE(uhx_effective_constants(0.3f, 0.3f, 2.5f, e, nu));
    EXPECT_EQ(e, -1);
    EXPECT_EQ(nu, -1);
}

// Lane area of UHX-11.5.1: two passes, arrangement 1: A_L = e (D_o - c) +
// U D_o = 1.0 (30 - 0.5) + 1.25 x 30 = 29.5 + 37.5 = 67.
TEST(TubeFieldLaneArea, TwoPassesArrangementOne) {
    TubeFieldLayout t;
    t.passes = 2;
    t.arrangement = 1;
    t.otl = 30;
    t.lane_centres = 1.25f;
    t.cross_lane = 0.5f;
    t.bend_lane = 1.0f;
    EXPECT_FLOAT_EQ(tube_field_lane_area(t), 67.0f);
}

// Lane list (0, 5, 5), four passes, arrangement 3: two chord strips
// 2 U sqrt(15^2 - 5^2) = 2 x 1.25 x 14.142136 = 35.355339 each, and one
// centre lane U D_o = 37.5: 2 x 35.355339 + 37.5 = 108.21068. The list
// (5, 5, 0) gives the strips only: 70.710678.
TEST(TubeFieldLaneArea, CentreLaneCountsOnlyBeforeAStrip) {
    const std::array<float, 3> first{0, 5, 5};
    const std::array<float, 3> last{5, 5, 0};
    TubeFieldLayout t;
    t.passes = 4;
    t.arrangement = 3;
    t.otl = 30;
    t.lane_centres = 1.25f;
    t.rib = first;
    EXPECT_NEAR(tube_field_lane_area(t), 108.21068f, 1e-3f);
    t.rib = last;
    EXPECT_NEAR(tube_field_lane_area(t), 70.710678f, 1e-3f);
}

}  // namespace
}  // namespace hx
