// Kettle lengths and shell nozzle positions (B_NOZZLE_SPACING), by hand.
#include "parts/bundle/kettle_lengths.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

class KettleLengths : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        RC(2) = 0.125f;
        RC(14) = 2;
    }
    void run() {
        float x1 = 0, x2 = 0;
        B_NOZZLE_SPACING(x1, x2, 0, 0);
    }
};

// No vapour nozzle: W = 6 in; a non-kettle rear head gives K' = 0, so the
// kettle cylinder is 6 in; the front shell length defaults to 3 x 2 in.
TEST_F(KettleLengths, NoVapourNozzleNoKettle) {
    ZTYP(3) = 30;
    run();
    EXPECT_FLOAT_EQ(ZDIMA(127), 6.0f);
    EXPECT_FLOAT_EQ(ZDIMA(1), 6.0f);
}

// One vapour nozzle of 10 in OD, no dome, no pad: D = max(12, 20 + 4) = 24
// in = W. A first-family kettle (type 75), tube length 200 in, reducer 20,
// tubesheet 2 in, OTL 30 in and a 0.25 in projection:
//   K = 200 - 6 - 20 - 2 + (30 - 0.25)/2 = 186.875 in (on the 1/16 in
//   step); kettle cylinder 24 + 186.875 = 210.875 in.
// A nozzle of code 5.5: B + reducer + 2 K'/4 = (2 + 6) + 20 + 93.4375 =
// 121.4375 in.
TEST_F(KettleLengths, VapourSpaceAndNozzlePosition) {
    ZTYP(3) = 75;
    ZMAT(61) = 1109;
    ZNO(61) = 8;
    ZOD(61) = 10;
    ZMAT(62) = 1109;
    ZNO(62) = 5.5f;
    ZDIMB(38) = 200;
    ZDIMA(126) = 20;
    ZTKS(11) = 2;
    ZDIMI(38) = 30;
    ZDIMG(37) = 0.25f;
    run();
    EXPECT_FLOAT_EQ(ZDIMA(127), 210.875f);
    EXPECT_FLOAT_EQ(ZDIMA(62), 121.4375f);
    // The vapour nozzle: B + 20 + K' + W/4 = 8 + 20 + 186.875 + 6.
    EXPECT_FLOAT_EQ(ZDIMA(61), 220.875f);
}

// Given positions stay; a fitting with a negative position is not placed.
TEST_F(KettleLengths, GivenPositionsStay) {
    ZTYP(3) = 30;
    ZMAT(61) = 1109;
    ZNO(61) = 3;
    ZDIMA(61) = 5;
    ZMAT(51) = 1109;
    ZNO(51) = 3;
    ZDIMA(51) = -1;
    run();
    EXPECT_FLOAT_EQ(ZDIMA(61), 5.0f);
    EXPECT_FLOAT_EQ(ZDIMA(51), -1.0f);
}

}  // namespace
}  // namespace hx
