// The curve tables of the fixed-tubesheet coefficients: the chart look-up
// at chart points, the tail lines above Xa = 13, and table values by hand.
#include "parts/tubesheets/uhx_curve_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "parts/tubesheets/within_tolerance.h"

namespace hx {
namespace {

struct ChartCase {
    float a, b, want;
};

// Chart points give the chart value; above 13 the tail line:
//   a = 14, b = 0:     -(0.04646 (14) + 0.16435) = -0.81479
//   a = 13.5, b = 1e6: -(0.01473 (13.5) + 0.067) = -0.265855
TEST(UhxTableRow, ChartPointsAndTail) {
    const ChartCase cases[] = {
        {4, 1, -0.354f},
        {0, 0.3f, 1},
        {0, 1e6f, 1},
        {2, 0, 0.546f},
        {13, 0, -0.771f},
        {14, 0, -0.81479f},
        {13.5f, 1e6f, -0.265855f},
        {3, 0.5f, 0.005f},
        {1, 1e6f, 0.99f},
    };
    for (const ChartCase& c : cases) {
        float a = c.a, b = c.b;
        EXPECT_NEAR(B_UHX_TABLE_ROW(a, b), c.want, 1e-5f) << "a " << c.a << " b " << c.b;
    }
}

// Between chart points: linear in a, then in b. a = 1.15 between rows 1 and
// 1.3, b = 0.85 between columns 1 and 0.7:
//   column 1: 0.976 + 0.5 (0.938 - 0.976) = 0.957
//   column 0.7: 0.974 + 0.5 (0.932 - 0.974) = 0.953
//   b: 0.957 + (0.85 - 1)(0.953 - 0.957)/(0.7 - 1) = 0.955
TEST(UhxTableRow, InterpolatesInBothKeys) {
    float a = 1.15f, b = 0.85f;
    EXPECT_NEAR(B_UHX_TABLE_ROW(a, b), 0.955f, 1e-5f);
}

TEST(UhxTableRow, NegativeKeysReadAsZero) {
    float a = -1, b = -2;
    EXPECT_FLOAT_EQ(B_UHX_TABLE_ROW(a, b), 1.0f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    float a2 = 4, b2 = -0.5f;  // the last column
    EXPECT_NEAR(B_UHX_TABLE_ROW(a2, b2), -0.741f, 1e-5f);
}

// Table values by hand, nu* = 0.4 (Kelvin values from their series):
//   Xa = 1: ber' = -0.0624458, bei' = 0.4973965, psi1 = 0.2120986,
//     psi2 = 0.6859439, Za = bei' psi2 - ber' psi1 = 0.3544307,
//     Zm = (ber'^2 + bei'^2)/(Xa Za) = 0.709032,
//     Zv = (ber' psi2 + bei' psi1)/(Xa^2 Za) = 0.176798
//   Xa = 2: Zm = 0.642542, Zv = 0.154393
//   Q3 = 0: b = 0, C = the last chart column (Xa = 4: -0.741)
//   At x50 = Xa: Qm = 1, Qv = 0 and a(x) = 0 up to rounding.
TEST(UhxCurveTables, HandValuesAndEdges) {
    const auto t = B_UHX_CURVE_TABLES();
    test::expect_hand_value(t->zm[0], 0.709032, "Zm(1)");
    test::expect_hand_value(t->zv[0], 0.176798, "Zv(1)");
    test::expect_hand_value(t->zm[1], 0.642542, "Zm(2)");
    test::expect_hand_value(t->zv[1], 0.154393, "Zv(2)");
    EXPECT_EQ(t->b[3][8], 0.0f);
    EXPECT_NEAR(t->chart[3][8], -0.741f, 1e-5f);
    for (int m = 0; m < UhxCurveTables::kXa; ++m) {
        EXPECT_NEAR(t->x[49][m], m + 1.0f, 1e-4f * (m + 1));
        EXPECT_NEAR(t->f2[49][m], 1.0f, 1e-3f) << "Xa " << m + 1;
        EXPECT_NEAR(t->f3[49][m], 0.0f, 1e-3f) << "Xa " << m + 1;
        EXPECT_NEAR(t->f4[49][m], 0.0f, 1e-3f) << "Xa " << m + 1;
        EXPECT_EQ(t->summary[2].last[m], t->f4[49][m]);
    }
    // The extremes are those of the points.
    float lowest = t->f1[0][4];
    for (int i = 1; i < 50; ++i) lowest = std::min(lowest, t->f1[i][4]);
    EXPECT_EQ(t->summary[0].min[4], lowest);
    // A second call gives the same tables; the text has every Xa row.
    const auto again = B_UHX_CURVE_TABLES();
    EXPECT_EQ(again->chart, t->chart);
    std::ostringstream text;
    write_uhx_curve_tables(*t, text);
    EXPECT_NE(text.str().find("\n20, "), std::string::npos);
}

// Table 4 holds F4 = a(x) = Xa (ber'(Xa) bei'(x) - bei'(Xa) ber'(x))/Za
// for every Q3. At Xa = 1, point 25 (x = 0.5), by the series: ber'(0.5) =
// -0.00781208, bei'(0.5) = 0.2499186; with ber'(1) = -0.0624458, bei'(1) =
// 0.4973965, Za = 0.3544307: a = (-0.0624458 x 0.2499186 + 0.4973965 x
// 0.00781208)/0.3544307 = -0.0330690. Table 7 keeps, for each pass, the
// same eight (Xa, Q3) tables as the extremes of table 5 and P of table 2.
TEST(UhxCurveTables, ByQ3CopiesAndPassArchives) {
    const auto t = B_UHX_CURVE_TABLES();
    for (int j = 0; j < UhxCurveTables::kQ3; ++j)
        test::expect_hand_value(t->f4_by_q3[24][0][j], -0.0330690, "a(0.5) at Xa = 1");
    EXPECT_EQ(t->f4_by_q3[24][0][16], t->f4[24][0]);
    for (const UhxCurveTables::Archive& a : t->archive) {
        EXPECT_EQ(a.max, t->f4_extremes.max);
        EXPECT_EQ(a.min, t->f4_extremes.min);
        EXPECT_EQ(a.i_max, t->f4_extremes.i_max);
        EXPECT_EQ(a.i_min, t->f4_extremes.i_min);
        EXPECT_EQ(a.x_max, t->f4_extremes.x_max);
        EXPECT_EQ(a.x_min, t->f4_extremes.x_min);
        EXPECT_EQ(a.p, t->p);
        EXPECT_EQ(a.last, t->f4_extremes.last);
    }
}

}  // namespace
}  // namespace hx
