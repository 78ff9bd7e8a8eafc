// The turnaround flow area of a dished rear cover against one tube pass.
// Expected values are hand calculations written beside each case.
#include "parts/shells/rear_cover_flow_areas.h"

#include <gtest/gtest.h>

#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

using FlowAreas = test::ShellTest;

// Type 2 (ellipsoidal) cover, OD 40.5 in, 0.25 in thick, depth 10 in with a
// 2 in straight flange, class R, 200 tubes 0.75 x 0.065 in in 2 passes:
//   inside diameter 40.5 - 0.5 = 40 in; R = 0.9 x 40 = 36 in;
//   H = 10 - 2 - 0.25 = 7.75 in;
//   segment = 36^2 acos(28.25 / 36) - 28.25 sqrt(64.25 x 7.75)
//           = 1296 x 0.668548 - 28.25 x 22.3145 = 866.44 - 630.39
//           = 236.05 in2;
//   turnaround = 2 x 236.05 / 2 + 2 x 40 = 316.05 in2;
//   tube inside radius (0.75 - 0.13) / 2 = 0.31 in, one pass 3.1416 x
//   0.0961 x 100 = 30.19 in2, class R asks for 1.3 x 30.19 = 39.25 in2:
//   no warning.
TEST_F(FlowAreas, EllipsoidalCoverClassR) {
    ZTYP(6) = 2;
    ZDIMB(6) = 10.0f;
    ZNO(6) = 2.0f;
    ZDIMC(125) = 2.0f;
    ZMAT(123) = 3.0f;
    float od = 0.75f, thk = 0.065f, n = 200.0f, ct = 0.25f, cod = 40.5f, r = 0.0f;
    B_FLAREA(od, thk, n, ct, cod, r);
    const Cells<float, 17>& w = engine().flow_areas.word;
    EXPECT_FLOAT_EQ(w(1), 40.0f);
    EXPECT_FLOAT_EQ(r, 36.0f);
    EXPECT_FLOAT_EQ(w(3), 7.75f);
    EXPECT_NEAR(w(4), 236.054f, 0.01f);
    EXPECT_NEAR(w(8), 316.054f, 0.01f);
    EXPECT_NEAR(w(12), 0.31f, 1e-6);
    EXPECT_NEAR(w(13), 30.1908f, 1e-3);
    EXPECT_NEAR(w(15), 39.2480f, 2e-3);
    EXPECT_NEAR(A(18, 26), 316.054f, 0.01f);
    EXPECT_NEAR(A(19, 26), 30.1908f, 1e-3);
    EXPECT_FALSE(has_message(18));
}

// Type 5 cover whose chord is its diameter (OD 20 in, R = 10 in): a
// hemisphere, H = R = 10 in and segment = R^2 acos 0 = 157.08 in2; with no
// flange band and 2 passes the turnaround area is 157.08 in2. 2000 tubes
// of 0.75 x 0.065 in give 301.91 in2 per pass, 1.3 x = 392.48 in2: warning
// 18 and, for type 5, note 857.
TEST_F(FlowAreas, HemisphericalCoverTooSmall) {
    ZTYP(6) = 5;
    ZDIMC(125) = 2.0f;
    ZMAT(123) = 3.0f;
    float od = 0.75f, thk = 0.065f, n = 2000.0f, ct = 0.5f, cod = 20.0f, r = 10.0f;
    B_FLAREA(od, thk, n, ct, cod, r);
    const Cells<float, 17>& w = engine().flow_areas.word;
    EXPECT_FLOAT_EQ(w(3), 10.0f);
    EXPECT_NEAR(w(4), 157.08f, 0.01f);
    EXPECT_NEAR(w(8), 157.08f, 0.01f);
    EXPECT_TRUE(has_message(18));
    EXPECT_TRUE(has_message(857));
}

}  // namespace
}  // namespace hx
