// Nozzle elevations, the support positions beside the nozzles and the
// end-of-run orientation codes, on small models, worked by hand.
#include "parts/nozzles/nozzle_elevations.h"

#include <gtest/gtest.h>

#include <string>

#include "data/access.h"
#include "material/mat_prop_hook.h"
#include "parts/nozzles/final_checks.h"
#include "parts/nozzles/fitting_locations.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

using NozzleElevations = test::ShellTest;

// An NPS 6 shell nozzle (Do = 6.625 in) on a 24.75 in OD shell at 0 deg,
// connection option 1, item 3 = 2, flange length 3.5 in, neck weld 0.25 in:
//   c = 0.5, u = 0: a = 0.5 + max(0.5, 0) = 1.0; d = 4 (Do >= 4 in)
//   stack = a + d + pad (0 + 0.25) + flange 3.5 = 8.75 (on the 1/16 in grid)
//   minimum standout 6 in; standout 8.75; E = 12.375 + 8.75 = 21.125 (on the
//   1/8 in grid); it is the common elevation T; ZDIMG = T - 12.375 = 8.75.
//   Connection part 181: type 71, size 0.5, one counted; it takes the
//   default nozzle pipe of a carbon-steel host (category 1): 1211.
//   Support 47 (horizontal): base ZMAT(121) = T - 1/8 = 21.0, height 21.0.
TEST_F(NozzleElevations, StandoutFromTheStackedParts) {
    RC(2) = 0.125f;
    ZOD(1) = 24.75f;
    ZMAT(1) = 1109;
    ZMAT(123) = 2;
    ZTKS(129) = 1;
    ZMAT(61) = 1109;
    ZOD(61) = 6.625f;
    ZNO(61) = 3;
    ZDIMF(61) = 1;
    A(19, 81) = 3.5f;
    ZNO(91) = 0.25f;
    ZMAT(47) = 1109;
    ZDIMC(123) = 1;
    B_NOZELV();
    EXPECT_FLOAT_EQ(ZDIMD(61), 21.125f);
    EXPECT_FLOAT_EQ(ZDIMG(61), 8.75f);
    EXPECT_EQ(ZTYP(181), 71.0f);
    EXPECT_FLOAT_EQ(ZOD(181), 0.5f);
    EXPECT_EQ(ZTKS(181), 1.0f);
    EXPECT_EQ(ZDIMA(181), 0.0f);
    EXPECT_EQ(ZMAT(181), 1211.0f);
    float temperature = 0;
    fetch_mat_prop(1, 1109, temperature);
    B_NOZ_DEFMAT(9);
    EXPECT_EQ(engine().material.result(9), 1211.0f);
    EXPECT_FLOAT_EQ(ZMAT(121), 21.0f);
    EXPECT_FLOAT_EQ(ZDIME(47), 21.0f);
}

// A requested standout keeps the nozzle's own distance to the face and is
// not lined up.
TEST_F(NozzleElevations, RequestedStandoutIsKept) {
    RC(2) = 0.125f;
    ZOD(1) = 24.75f;
    ZMAT(61) = 1109;
    ZOD(61) = 6.625f;
    ZNO(61) = 3;
    ZDIMF(61) = 1;
    ZDIMH(61) = 30;
    ZDIMI(71) = 10;
    ZTKS(129) = -1;
    B_NOZELV();
    EXPECT_FLOAT_EQ(ZDIMD(61), 30.0f);
    EXPECT_FLOAT_EQ(ZDIMG(61), 10.0f);
}

// Support 47 computed at (200 / 5) x (5 - 2.5) = 100 in, allowance w =
// ZNO(121) / 2 = 5; a front-half nozzle on its angle at 110 in with a 16 in
// flange: clearance width W = max(4 - 0.5 + 1, 0.375 + 1 + 2, 0 + 1 + 0,
// 8 + 0.5) = 8.5 in the pad's ZDIMH, r = max(8.5, 16) / 2 = 8;
// |110 - 100| = 10 <= w + r = 13: the support moves to 110 - 5 - 2 - 8 = 95.
TEST_F(NozzleElevations, SupportKeptClearOfANozzle) {
    RC(14) = 2;
    RC(16) = 0.5f;
    ZTKS(125) = 1;
    ZMAT(1) = 1109;
    ZTKS(1) = 0.375f;
    ZOD(1) = 24.75f;
    ZDIMB(38) = 200;
    ZNO(121) = 10;
    ZDIMC(123) = 1;
    ZMAT(47) = 1109;
    ZNO(47) = 5;
    ZMAT(61) = 1109;
    ZOD(61) = 4;
    ZNO(61) = 4;
    ZDIMF(61) = 1;
    ZDIMA(61) = 110;
    ZOD(81) = 16;
    B_FITLOC();
    EXPECT_FLOAT_EQ(ZDIMH(91), 8.5f);
    EXPECT_FLOAT_EQ(ZDIMA(61), 110.0f);
    EXPECT_FLOAT_EQ(ZDIMA(47), 95.0f);
    EXPECT_EQ(ZDIMD(47), 1109.0f);  // the support's plate: its own material
}

// Orientation codes at the end of the run: four shell nozzles at 0, 90, 180
// and 270 deg export 1, 2, 3 (the fourth is counted, not stored); on the tube
// side a nozzle at 45 deg stores 0 and one with location code -1 (clamped to
// 0, a tube-side code) at 90 deg stores 2.
TEST_F(NozzleElevations, OrientationCodesOfEachSide) {
    const float shell[4] = {0, 90, 180, 270};
    for (int64_t i = 1; i <= 4; ++i) {
        ZMAT(60 + i) = 1109;
        ZNO(60 + i) = 5;
        ZDIMB(60 + i) = shell[i - 1];
    }
    ZMAT(65) = ZMAT(66) = 1109;
    ZNO(65) = 2;
    ZDIMB(65) = 45;
    ZNO(66) = -1;
    ZDIMB(66) = 90.7f;
    B_FINAL_CHECKS();
    EXPECT_EQ(ZNO(66), 0.0f);
    const std::string out = contents();
    EXPECT_NE(out.find("NozOrientationSS,0,3\n1, \n2, \n3, \n"), std::string::npos) << out;
    EXPECT_NE(out.find("NozOrientationTS,0,2\n , \n2, \n"), std::string::npos) << out;
}

}  // namespace
}  // namespace hx
