#include "material/material_use_check.h"

#include "data/access.h"
#include "material_fake.h"

namespace hx {
namespace {

using test::emitted;
using test::emitted_any;
using test::set_material;

class MaterialUse : public test::MaterialTest {
  protected:
    void SetUp() override {
        MaterialTest::SetUp();
        set_material(1109, {{4, 51}, {5, 1}});  // carbon steel plate
        set_material(1403, {{4, 1}, {5, 1}});   // carbon steel pipe (tubes)
        set_material(1267, {{4, 51}, {5, 1}});  // a material lethal service does not allow
        set_material(4063, {{4, 51}, {5, 3}});
        // A fixed-tubesheet exchanger: shell, channel, head, tubes.
        ZTKS(125) = 1;
        ZMAT(1) = 1109;
        ZMAT(2) = 1109;
        ZMAT(5) = 1109;
        ZMAT(38) = 1403;
        ZDIMB(124) = 2;
        ZDIMB(125) = 2;
        RC(99) = 1;
        RC(rc::ICOMP) = 1;
    }
};

TEST_F(MaterialUse, ShellSideLethalServiceRaisesRadiographyAndHeatTreatment) {
    X(131) = 2;
    B_CHECK_MAT_USE();
    EXPECT_EQ(ZDIMB(124), 3.0f);
    EXPECT_EQ(ZDIMB(125), 2.0f);
    EXPECT_EQ(ZDIME(124), 2.0f);
    EXPECT_EQ(ZDIME(125), 0.0f);
    EXPECT_EQ(ZNO(12), 3.0f);  // fixed tubesheets
    EXPECT_EQ(RC(118), 3.0f);
    EXPECT_TRUE(emitted(1, 338));
    EXPECT_TRUE(emitted(1, 192));  // one side only, tubes not of class 2
    EXPECT_FALSE(emitted_any(727));
}

// Both sides through items 131 and 132: note 338, not note 192.
TEST_F(MaterialUse, LethalServiceOnBothSides) {
    X(131) = 2;
    X(132) = 2;
    B_CHECK_MAT_USE();
    EXPECT_EQ(ZDIMB(124), 3.0f);
    EXPECT_EQ(ZDIMB(125), 3.0f);
    EXPECT_EQ(ZDIME(125), 2.0f);
    EXPECT_TRUE(emitted(1, 338));
    EXPECT_FALSE(emitted_any(192));
}

// No tube side (equipment kind 5): the whole vessel becomes lethal.
TEST_F(MaterialUse, ShellSideLethalWithoutTubeSideCoversTheVessel) {
    ZTKS(125) = 5;
    ZMAT(38) = 0;
    ZMAT(3) = 1267;
    X(131) = 2;
    B_CHECK_MAT_USE();
    EXPECT_EQ(ZDIMH(123), 2.0f);
    EXPECT_EQ(ZDIMB(124), 3.0f);
    EXPECT_EQ(ZDIMB(125), 3.0f);
    EXPECT_TRUE(emitted(3, 759));  // the tube-side group is checked too
    EXPECT_FALSE(emitted_any(192));
}

// A tube-side steam boiler at 40 psi: nothing is raised, no note 727, but
// the tube-side parts are still checked for the materials not allowed.
TEST_F(MaterialUse, SteamBoilerAtFortyPsiOnlyChecksMaterials) {
    X(1205) = 1;
    RC(71) = 40;
    ZMAT(2) = 1267;
    B_CHECK_MAT_USE();
    EXPECT_EQ(ZDIMB(125), 2.0f);
    EXPECT_EQ(ZDIME(125), 0.0f);
    EXPECT_FALSE(emitted_any(727));
    EXPECT_TRUE(emitted(2, 759));
    EXPECT_EQ(RC(rc::ICOMP), 1.0f);  // the caller's component again
}

TEST_F(MaterialUse, SteamBoilerAboveFiftyPsiNeedsFullRadiography) {
    X(1204) = 1;
    RC(70) = 60;
    B_CHECK_MAT_USE();
    EXPECT_EQ(ZDIMB(124), 3.0f);
    EXPECT_EQ(ZDIME(124), 2.0f);
    EXPECT_TRUE(emitted(1, 727));
    EXPECT_FALSE(emitted_any(338));
}

// The channel material is the cylinder's, else the head's; an alloy channel
// needs no heat treatment.
TEST_F(MaterialUse, ChannelHeatTreatmentFollowsTheChannelMaterial) {
    X(132) = 2;
    ZMAT(2) = 0;
    ZMAT(5) = 4063;
    B_CHECK_MAT_USE();
    EXPECT_EQ(ZDIMB(125), 3.0f);
    EXPECT_EQ(ZDIME(125), 0.0f);
    EXPECT_TRUE(emitted(5, 759));
}

// A front-end nozzle (location 1) keeps its flange type under shell-side
// lethal service and takes the nozzle's type under tube-side lethal service;
// a shell nozzle the other way round.
TEST_F(MaterialUse, NozzleFlangesOfLethalSidesTakeTheNozzleType) {
    ZMAT(61) = 1109;
    ZNO(61) = 1;
    ZTYP(61) = 55;
    ZTYP(81) = 51;
    ZMAT(62) = 1109;
    ZNO(62) = 3;
    ZTYP(62) = 56;
    ZTYP(82) = 51;
    X(131) = 2;
    B_CHECK_MAT_USE();
    EXPECT_EQ(ZTYP(81), 51.0f);
    EXPECT_EQ(ZTYP(82), 56.0f);
    X(131) = 1;
    X(132) = 2;
    ZTYP(82) = 51;
    B_CHECK_MAT_USE();
    EXPECT_EQ(ZTYP(81), 55.0f);
    EXPECT_EQ(ZTYP(82), 51.0f);
}

TEST_F(MaterialUse, ShellOfAMaterialNotAllowedIsWarned) {
    ZMAT(1) = 1267;
    X(131) = 2;
    B_CHECK_MAT_USE();
    EXPECT_TRUE(emitted(1, 759));
    EXPECT_FALSE(emitted(2, 759));
}

TEST_F(MaterialUse, NoServiceRequirementChangesNothing) {
    ZMAT(1) = 1267;
    B_CHECK_MAT_USE();
    EXPECT_EQ(ZDIMB(124), 2.0f);
    EXPECT_EQ(ZDIME(124), 0.0f);
    EXPECT_FALSE(emitted_any(759));
    EXPECT_FALSE(emitted_any(338));
}

}  // namespace
}  // namespace hx
