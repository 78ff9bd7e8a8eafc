// Report values of a floating-head flange with a full-face gasket, worked by
// hand from the full-face arms of ASME VIII-1 Appendix 2.
#include "parts/flanges/floating_head_full_face.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "flange_fixture.h"

namespace hx {
namespace {

using FloatingHeadFullFace = test::FlangeCalcTest;

// A = 30, B = 24, C = 27.5 in, Wm2 = 120 000 lb:
//   h'G = (A - C)(2A + C) / (6 (A + C)) = 2.5 x 87.5 / 345 = 218.75 / 345
//       = 0.634058 in
//   hG  = (C - B)(2B + C) / (6 (B + C)) = 3.5 x 75.5 / 309 = 264.25 / 309
//       = 0.855178 in
//   r   = hG / h'G = 1.348738
//   hG h'G / (hG + h'G) = 0.542225 / 1.489236 = 0.364101 in
//   G   = C - 2 hG = 27.5 - 1.710356 = 25.789644 in
//   r Wm2 = 1.348738 x 120 000 = 161 848.5 lb
TEST_F(FloatingHeadFullFace, ArmsOfTheDesignPassByHand) {
    floating_head_full_face_report(30, 24, 27.5f, 120000, true);
    const Cells<float, 17>& r = engine().float_head.report;
    EXPECT_NEAR(r(3), 1.348738, 2e-6);
    EXPECT_NEAR(r(4), 0.634058, 1e-6);
    EXPECT_NEAR(r(5), 0.855178, 1e-6);
    EXPECT_NEAR(r(6), 0.364101, 1e-6);
    EXPECT_NEAR(r(7), 161848.5, 0.1);
    EXPECT_NEAR(r(8), 25.789644, 1e-5);
    EXPECT_FLOAT_EQ(r(9), 30.0f);
    EXPECT_FLOAT_EQ(r(10), 24.0f);
}

// Any other gasket has r = 0: no arms, no r Wm2 term; a full-face result of
// an earlier design is not left standing.
TEST_F(FloatingHeadFullFace, OtherGasketsLeaveNoArms) {
    Cells<float, 17>& r = engine().float_head.report;
    floating_head_full_face_report(30, 24, 27.5f, 120000, true);
    r(2) = 5.5f;
    r(16) = 0.125f;
    floating_head_full_face_report(30, 24, 27.5f, 120000, false);
    for (int n = 3; n <= 10; ++n) EXPECT_EQ(r(n), 0.0f) << "word " << n;
    // The bolt spacing and the facing words belong to other steps.
    EXPECT_FLOAT_EQ(r(2), 5.5f);
    EXPECT_FLOAT_EQ(r(16), 0.125f);
}

}  // namespace
}  // namespace hx
