// The neck check by two indices and the sketch labels, against hand
// calculations written out below.
#include "parts/nozzles/neck_check.h"

#include <gtest/gtest.h>

#include <string_view>

namespace hx {
namespace {

// NPS 8 neck (do = 8.625 in) in a 48 in OD shell of T' = 0.5 in, tr = 0.45 in:
//   Dm = 48 - 0.5 = 47.5; D/T = 95; Rm/t = 47.5 <= 250.
//   tn = 0.375: dm = 8.25, rho = 8.25 / 47.5 = 0.173684, lambda = rho sqrt(95)
//     = 1.692864, r = 0.75 (c1 = 162, c2 = 210)
//     i1 = (1.25 lambda + 2 + 2 rho^1.5 sqrt(r)) / (r^1.5 sqrt(rho) + 1) = 3.337913
//        > 2.95 T'/tr = 3.277778: the first index is not met;
//     i2 = (((228 rho + 162 r) r + 210) lambda + 155) /
//          ((108 lambda + 228 rho^2 + 228) lambda + 152) = 0.832294
//        < (0.93 + 0.005 lambda) tr/T' = 0.844618: not met either.
//   tn = 0.5: dm = 8.125, rho = 0.171053, lambda = 1.667215, r = 1 (c1 = 162, c2 = 210)
//     i1 = 2.989214 <= 3.277778 and i2 = 0.996183 >= (0.93 + 0.005 x 1.667215) x 0.9
//        = 0.844503: both met.
TEST(NeckCheck, IndicesByHandCalculation) {
    const NeckIndices thin = neck_indices(47.5f, 0.5f, 8.625f, 0.375f, 0.45f);
    ASSERT_TRUE(thin.applicable);
    EXPECT_FLOAT_EQ(thin.DT, 95.0f);
    EXPECT_FLOAT_EQ(thin.Rm_t, 47.5f);
    EXPECT_FLOAT_EQ(thin.Rm_t_limit, 250.0f);
    EXPECT_NEAR(thin.rho, 0.173684, 1e-6);
    EXPECT_NEAR(thin.lambda, 1.692864, 1e-5);
    EXPECT_FLOAT_EQ(thin.c1, 162.0f);
    EXPECT_FLOAT_EQ(thin.c2, 210.0f);
    EXPECT_NEAR(thin.i1, 3.337913, 1e-5);
    EXPECT_NEAR(thin.limit1, 3.277778, 1e-5);
    EXPECT_NEAR(thin.i2, 0.832294, 1e-5);
    EXPECT_NEAR(thin.limit2, 0.844618, 1e-5);
    EXPECT_FALSE(thin.first_ok);
    EXPECT_FALSE(thin.second_ok);
    const NeckIndices thick = neck_indices(47.5f, 0.5f, 8.625f, 0.5f, 0.45f);
    EXPECT_NEAR(thick.lambda, 1.667215, 1e-5);
    EXPECT_NEAR(thick.i1, 2.989214, 1e-5);
    EXPECT_NEAR(thick.i2, 0.996183, 1e-5);
    EXPECT_NEAR(thick.limit2, 0.844503, 1e-5);
    EXPECT_TRUE(thick.first_ok);
    EXPECT_TRUE(thick.second_ok);
    // A neck wall above the shell's (r = 1.2 > 1) takes c1 = 54, c2 = 318.
    const NeckIndices heavy = neck_indices(47.5f, 0.5f, 8.625f, 0.6f, 0.45f);
    EXPECT_FLOAT_EQ(heavy.c1, 54.0f);
    EXPECT_FLOAT_EQ(heavy.c2, 318.0f);
    // Rm/t = 0.5 x 101 / 0.2 = 252.5 > 250: the check does not apply.
    EXPECT_FALSE(neck_indices(101, 0.2f, 8.625f, 0.5f, 0.1f).applicable);
    // rho > 0.5 limits Rm/t to 100: Dm = 30, T' = 0.125 (Rm/t = 120), do = 18.
    const NeckIndices wide = neck_indices(30, 0.125f, 18, 0.5f, 0.1f);
    EXPECT_FLOAT_EQ(wide.Rm_t_limit, 100.0f);
    EXPECT_FALSE(wide.applicable);
}

TEST(NeckCheck, SketchLabelsAndTheSketchesThatAdmitTheCheck) {
    struct Case {
        int64_t code;
        std::string_view label;
        int64_t found;
    };
    const Case cases[] = {{0, "(c)", 1},  {1, "(c)", 1},   {2, "(a)", 1},      {3, "(a)", 1},
                          {4, "(b)", 1},  {5, "(a-1)", 0}, {6, "(a-1)(c)", 0}, {7, "(c)", 1},
                          {8, "(d)", 1},  {9, "(e)", 1},   {10, "(h)", 0},     {11, "(i)", 0},
                          {12, "(j)", 0}, {13, "(k)", 0},  {14, "(q)", 0},     {15, "(s)", 0}};
    for (const Case& c : cases) {
        FixedText<8> label;
        int64_t found = -1;
        B_SKETCH_LABEL(c.code, label, 1, found);
        EXPECT_EQ(label.trimmed(), c.label) << c.code;
        EXPECT_EQ(found, c.found) << c.code;
    }
    // A code outside 0 to 15 leaves the label; without the test switch
    // `found` is untouched.
    FixedText<8> label("(g)");
    int64_t found = 7;
    B_SKETCH_LABEL(16, label, 0, found);
    EXPECT_EQ(label.trimmed(), "(g)");
    EXPECT_EQ(found, 7);
    B_SKETCH_LABEL(16, label, 1, found);
    EXPECT_EQ(found, 1);
}

}  // namespace
}  // namespace hx
