// The end closures settled before the flanges are calculated.
#include "parts/flanges/flange_defaults.h"

#include <gtest/gtest.h>

#include "parts/flanges/flange_end_checks.h"
#include "parts/flanges/flange_fixture.h"
#include "parts/flanges/message_memory.h"

namespace hx::test {
namespace {

using FlangeDefaults = FlangeCalcTest;

// Kind 3 (floating head), shell rear flange of standard type 52: it becomes
// the designed type 21 with warning 37, and the shell cover flange takes it.
TEST_F(FlangeDefaults, StandardShellRearFlangeOfFloatingHeadUnit) {
    ZTKS(125) = 3;
    ZTYP(7) = 2;
    ZTYP(3) = 60;
    ZMAT(22) = 1109;
    ZTYP(22) = 52;
    ZTYP(6) = 1;
    ZMAT(18) = 1109;
    B_FLSET();
    EXPECT_EQ(ZTYP(22), 21.0f);
    EXPECT_EQ(ZTYP(23), 21.0f);
    EXPECT_EQ(ZMAT(23), 1109.0f);
    EXPECT_TRUE(emitted(37));
    // Kind 3: rear cover type 1 becomes 5 and the rear head flange type 11.
    EXPECT_EQ(ZTYP(6), 5.0f);
    EXPECT_EQ(ZTYP(18), 11.0f);
    // Default codes of the flanges that exist.
    EXPECT_EQ(ZNO(22), 1.0f);
    EXPECT_EQ(ZNO(18), 1.0f);
    EXPECT_EQ(ZNO(17), 0.0f);
}

// Fixed tubesheets, front head type 31 with cover type 7: item 207 = 2 keeps
// the head flange; item 207 = 1 removes flange 17, gasket 31 and bolting 101
// and, without a shell flange 21, the head type becomes 32.
TEST_F(FlangeDefaults, IntegralFrontHeadRemovesTheHeadFlange) {
    const auto unit = [](float item207) {
        ZTKS(125) = 1;
        ZTYP(2) = 31;
        ZTYP(5) = 7;
        ZMAT(17) = 1109;
        ZTYP(17) = 11;
        ZMAT(31) = 1301;
        ZMAT(101) = 1500;
        ZMAT(21) = 0;
        X(207) = item207;
        B_FLSET();
    };
    unit(2);
    EXPECT_EQ(ZMAT(17), 1109.0f);
    EXPECT_EQ(ZTYP(2), 31.0f);
    EXPECT_EQ(ZTYP(11), 1.0f);
    unit(1);
    EXPECT_EQ(ZMAT(17), 0.0f);
    EXPECT_EQ(ZMAT(31), 0.0f);
    EXPECT_EQ(ZMAT(101), 0.0f);
    EXPECT_EQ(ZTYP(11), 0.0f);
    EXPECT_EQ(ZTYP(2), 32.0f);
    EXPECT_EQ(A(19, 31), 0.0f);
}

// Class R with gasket 31 of material 1389: no note 458; with a plain gasket
// the front flange 17 sets the front switch and its gasket's switch.
TEST_F(FlangeDefaults, ClassRFacingSwitches) {
    ZTKS(125) = 5;
    ZMAT(123) = 3;
    ZMAT(17) = 1109;
    ZMAT(31) = 1389;
    B_FLSET();
    EXPECT_FALSE(emitted(458));
    EXPECT_EQ(ZNO(2), 0.0f);
    ZMAT(31) = 1301;
    B_FLSET();
    EXPECT_TRUE(emitted(458));
    EXPECT_EQ(ZNO(2), 1.0f);
    EXPECT_EQ(ZNO(31), 1.0f);
}

// A flange with code 3 and no face value: warning 326, and the nozzle
// flanges keep code 0.
TEST_F(FlangeDefaults, MissingFaceValueKeepsNozzleCodes) {
    ZTKS(125) = 5;
    ZMAT(19) = 1109;
    ZNO(19) = 3;
    ZTYP(2) = 11;
    ZMAT(81) = 1109;
    B_FLSET();
    EXPECT_TRUE(emitted(326));
    EXPECT_EQ(ZNO(81), 0.0f);
    ZDIMH(19) = 0.5f;
    B_FLSET();
    EXPECT_EQ(ZNO(81), 1.0f);
}

}  // namespace
}  // namespace hx::test

namespace hx::test {
namespace {

// Ring flanges of types 11, 16, 17 take the wall they adjoin: flange 19 of
// type 16 on a cylinder 2 of thickness 0 gets 0 (no fall-back to head 5);
// flange 18 of type 11 falls back to head 6; a type-12 flange keeps its
// value. The rear head flange wider than the shell cover cylinder: 751.
TEST_F(FlangeDefaults, RingFlangeWallsAndRearFlangeFit) {
    ZMAT(19) = 1109;
    ZTYP(19) = 16;
    A(17, 19) = 9;
    ZTKS(5) = 0.75f;
    ZMAT(18) = 1109;
    ZTYP(18) = 11;
    ZTKS(6) = 0.625f;
    ZMAT(20) = 1109;
    ZTYP(20) = 12;
    A(17, 20) = 7;
    ZOD(18) = 40;
    ZDIMH(4) = 40;
    B_RING_FLG_DIAMS();
    EXPECT_EQ(A(17, 19), 0.0f);
    EXPECT_EQ(A(17, 18), 0.625f);
    EXPECT_EQ(A(17, 20), 7.0f);
    EXPECT_FALSE(emitted(751));
    ZOD(18) = 40.5f;
    B_RING_FLG_DIAMS();
    EXPECT_TRUE(emitted(751));
}

}  // namespace
}  // namespace hx::test
