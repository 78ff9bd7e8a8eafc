// The check groups: the cross-item rules and alternatives that decide which
// items are checked, defaulted or not applicable. Values in SI base units.
#include <gtest/gtest.h>

#include "data/access.h"
#include "host/input_check.h"
#include "host/input_services.h"

namespace hx {
namespace {

class CheckGroups : public ::testing::Test {
  protected:
    void SetUp() override { B_CLEAR_INPUT(nullptr); }
    int64_t status(int item) { return engine().input.status(item); }
};

TEST_F(CheckGroups, RunKindTwoHasNoSecondSide) {
    const int second_side[] = {8,   10, 12,  6,    1103, 1717, 14,   16,
                               300, 18, 132, 1205, 1753, 1677, 1676, 293};
    X(23) = 2.0f;
    for (int item : second_side) engine().input.status(item) = 9;
    B_CHECK_DESIGN_DATA();
    for (int item : second_side) {
        EXPECT_EQ(status(item), 0) << item;
        EXPECT_EQ(X(item), kUnset) << item;  // not checked, so not defaulted
    }
    B_CLEAR_INPUT(nullptr);
    X(23) = 2.0f;
    X(209) = 3.0f;
    B_CHECK_REDUCED_SET();
    EXPECT_EQ(status(209), 6);
    for (int item : second_side) EXPECT_EQ(status(item), 0) << item;
    EXPECT_EQ(X(16), 2.0f);  // checked (defaulted) before the statuses were cleared
}

TEST_F(CheckGroups, ShellDiametersAreAlternatives) {
    X(454) = 0.6096f;
    B_CHECK_SHELL();
    EXPECT_EQ(status(454), 4);
    EXPECT_EQ(status(455), 0);

    B_CLEAR_INPUT(nullptr);
    B_CHECK_SHELL();
    EXPECT_EQ(status(454), 9);
    EXPECT_EQ(status(455), 9);

    B_CLEAR_INPUT(nullptr);
    X(454) = 0.1f;  // below the soft minimum of 6 in
    X(455) = 6.0f;  // above the soft maximum of 200 in, no hard maximum
    B_CHECK_SHELL();
    EXPECT_EQ(status(454), 5);
    EXPECT_EQ(status(455), 5);
}

// 3 m of cylinder with one ring: two bays of 1.5 m.
TEST_F(CheckGroups, RingSpacingFromTheCylinderLength) {
    X(110) = 1.0f;
    X(458) = 3.0f;
    B_CHECK_SHELL();
    EXPECT_EQ(X(90), 1.5f);
    EXPECT_EQ(D(90), 1.0f);

    B_CLEAR_INPUT(nullptr);
    X(110) = -1.0f;  // no bay to divide into: no default, and no division by zero
    X(458) = 3.0f;
    B_CHECK_SHELL();
    EXPECT_EQ(X(90), kUnset);
    EXPECT_EQ(status(110), 6);
}

TEST_F(CheckGroups, AnAcceptedItem1664IsCopiedIntoItem1256) {
    X(1664) = 1000.0f;
    B_CHECK_BUNDLE();
    EXPECT_EQ(X(1256), 1000.0f);
    B_CLEAR_INPUT(nullptr);
    X(1664) = -5.0f;  // rejected: not copied
    B_CHECK_BUNDLE();
    EXPECT_EQ(X(1256), kUnset);
}

TEST_F(CheckGroups, FinsPerLengthFollowTheUnitSet) {
    X(1) = 1.0f;
    X(1127) = 4.0f;
    B_CHECK_TUBES();
    EXPECT_EQ(X(1131), 28.0f);  // per inch

    B_CLEAR_INPUT(nullptr);
    X(1) = 2.0f;
    X(1127) = 4.0f;
    B_CHECK_TUBES();
    EXPECT_EQ(X(1131), 1102.0f);  // per metre

    B_CLEAR_INPUT(nullptr);
    X(1) = 1.0f;
    X(1127) = 4.0f;
    X(1131) = 1102.0f;  // above the per-inch limit of 100
    B_CHECK_TUBES();
    EXPECT_EQ(status(1131), 6);

    B_CLEAR_INPUT(nullptr);
    X(1127) = 1.0f;
    B_CHECK_TUBES();
    EXPECT_EQ(X(1131), 0.0f);
    EXPECT_EQ(status(1131), 0);
}

TEST_F(CheckGroups, WithoutATemaClassTheFlangeItem157StaysUnset) {
    X(3) = 5.0f;
    B_CHECK_BODY_FLANGES();
    EXPECT_EQ(X(157), kUnset);
    EXPECT_EQ(status(157), 4);
    EXPECT_EQ(D(157), 1.0f);
    B_CLEAR_INPUT(nullptr);
    X(3) = 2.0f;
    B_CHECK_BODY_FLANGES();
    EXPECT_EQ(X(157), 0.0127f);  // 1/2 in
}

TEST_F(CheckGroups, RearEndTypesDecideTheRearHeadCodes) {
    X(23) = 1.0f;
    X(202) = 7.0f;
    B_CHECK_REAR_HEAD();
    for (int item : {301, 205, 208}) EXPECT_EQ(status(item), 0) << item;

    struct Case {
        float head;
        int64_t status;
    };
    for (Case c : {Case{5.0f, 6}, Case{11.0f, 4}, Case{14.0f, 4}}) {
        B_CLEAR_INPUT(nullptr);
        X(23) = 1.0f;
        X(202) = 4.0f;
        X(301) = c.head;  // entered: default flag 0
        B_CHECK_REAR_HEAD();
        EXPECT_EQ(status(301), c.status) << c.head;
    }
    // A defaulted head kind (flag 1) is not held to the rear-end type 4 list.
    B_CLEAR_INPUT(nullptr);
    X(23) = 1.0f;
    X(202) = 4.0f;
    X(301) = 5.0f;
    D(301) = 1.0f;
    B_CHECK_REAR_HEAD();
    EXPECT_EQ(status(301), 4);
}

// Kettle with support plates: 6 m of tubes at 0.5 m pitch gives 12, over
// the entered 3.
TEST_F(CheckGroups, KettleBaffleCountFromTheTubeLength) {
    X(203) = 6.0f;
    X(1227) = 4.0f;
    X(1139) = 6.0f;
    X(1241) = 0.5f;
    X(1225) = 3.0f;
    B_CHECK_TUBES();
    EXPECT_EQ(X(1225), 12.0f);
    EXPECT_EQ(X(1228), 0.0f);  // no baffle count of its own
    EXPECT_EQ(status(1228), 0);
    EXPECT_EQ(D(1228), 0.0f);
    // Central spacing: 6 m in 13 spaces.
    EXPECT_FLOAT_EQ(X(1231), 6.0f / 13.0f);
}

TEST_F(CheckGroups, BaffleSpacingWithoutACountIsRequired) {
    X(1139) = 6.0f;
    B_CHECK_TUBES();
    EXPECT_EQ(status(1228), 9);
    EXPECT_EQ(status(1231), 9);

    B_CLEAR_INPUT(nullptr);
    X(1139) = 6.0f;
    X(1228) = -1.0f;  // no space to divide into
    B_CHECK_TUBES();
    EXPECT_EQ(status(1228), 6);
    EXPECT_EQ(status(1231), 9);
}

TEST_F(CheckGroups, AWeldedJointLeavesNoTubeProjection) {
    X(1017) = 2.0f;
    X(1012) = 5.0f;
    B_CHECK_TUBES();
    B_CHECK_TUBESHEETS();
    for (int item : {1136, 282, 1018}) {
        EXPECT_EQ(X(item), 0.0f) << item;
        EXPECT_EQ(status(item), 0) << item;
    }
}

// Clearance default: half the difference of pitch and tube diameter.
TEST_F(CheckGroups, TubeHoleClearanceFromPitchAndDiameter) {
    X(1012) = 5.0f;
    X(1017) = 1.0f;
    X(1154) = 0.0254f;
    X(1128) = 0.01905f;
    B_CHECK_TUBESHEETS();
    EXPECT_FLOAT_EQ(X(1018), (0.0254f - 0.01905f) * 0.5f);
    EXPECT_EQ(D(1018), 1.0f);
}

TEST_F(CheckGroups, DoubleTubesheetsOfType4) {
    X(1001) = 4.0f;
    X(127) = 400.0f;
    B_CHECK_TUBESHEETS();
    EXPECT_EQ(X(127), kUnset);
    EXPECT_EQ(status(127), 0);
    EXPECT_EQ(X(128), kUnset);
    EXPECT_EQ(status(128), 0);
    EXPECT_EQ(X(125), 0.0254f);
}

TEST_F(CheckGroups, TubesheetTemperatureDefaultsFromTheDesignTemperatures) {
    X(5) = 500.0f;
    X(6) = 450.0f;
    B_CHECK_TUBESHEETS();
    EXPECT_EQ(X(1013), 500.0f);  // the larger
    EXPECT_EQ(X(128), 500.0f);   // items 999 and 1000 unset
    B_CLEAR_INPUT(nullptr);
    X(5) = 500.0f;
    X(6) = 450.0f;
    X(999) = 300.0f;
    X(1000) = 320.0f;
    B_CHECK_TUBESHEETS();
    EXPECT_EQ(X(128), 320.0f);
}

TEST_F(CheckGroups, AZeroTestItemMeansNoEntry) {
    X(200) = 0.0f;
    B_CHECK_TEST_DATA();
    EXPECT_EQ(X(200), 2.0f);
    EXPECT_EQ(D(200), 1.0f);
    EXPECT_EQ(status(200), 4);
}

TEST_F(CheckGroups, SaddleFrictionByItsCode) {
    X(1492) = 0.0f;
    B_CHECK_SADDLES();
    EXPECT_EQ(X(1492), 4.0f);
    EXPECT_EQ(X(1142), 0.1f);
    B_CLEAR_INPUT(nullptr);
    X(1492) = 1.0f;
    B_CHECK_SADDLES();
    EXPECT_EQ(X(1142), 0.45f);
    B_CLEAR_INPUT(nullptr);
    X(1492) = 7.0f;  // a wrong code: an error, and no default for item 1142
    B_CHECK_SADDLES();
    EXPECT_EQ(status(1492), 6);
    EXPECT_EQ(X(1142), kUnset);
    EXPECT_EQ(status(1142), 4);
}

TEST_F(CheckGroups, SaddleDistancesAreAlternatives) {
    X(152) = 0.76f;
    X(1349) = -1.0f;
    B_CHECK_SADDLES();
    EXPECT_EQ(status(152), 0);
    EXPECT_EQ(status(1349), 6);  // the second of the pair is the one checked

    B_CLEAR_INPUT(nullptr);
    X(152) = 0.76f;
    B_CHECK_SADDLES();
    EXPECT_EQ(status(152), 4);
    EXPECT_EQ(status(1349), 0);
}

TEST_F(CheckGroups, JointMetalTemperatureLimitsDependOnTheMeanTemperatures) {
    X(1009) = 50.0f;
    X(1008) = 400.0f;
    B_CHECK_EXP_JOINT();
    EXPECT_EQ(status(1009), 5);
    B_CLEAR_INPUT(nullptr);
    X(1009) = 50.0f;
    X(1007) = 350.0f;
    X(1008) = 400.0f;
    B_CHECK_EXP_JOINT();
    EXPECT_EQ(status(1009), 6);
    B_CLEAR_INPUT(nullptr);
    X(1007) = 350.0f;
    X(1008) = 400.0f;
    B_CHECK_EXP_JOINT();
    EXPECT_EQ(X(1009), 375.0f);
}

TEST_F(CheckGroups, AnUncheckedGroundFactorKeepsItsStatus) {
    X(1206) = 5.0f;
    engine().input.status(1203) = 9;
    B_CHECK_WIND_SEISMIC();
    EXPECT_EQ(status(1206), 6);
    EXPECT_EQ(status(1203), 9);
    EXPECT_EQ(X(1203), kUnset);
}

// 0.01 m is 0.39 in: more than 1/4 in, up to 1/2 in gives 3.
TEST_F(CheckGroups, JointCodesFromTheShellThicknessAndDiameter) {
    X(456) = 0.01f;
    X(454) = 0.6096f;  // 24 in
    B_CHECK_EXP_JOINT();
    EXPECT_EQ(X(148), 3.0f);
    EXPECT_EQ(X(149), 2.0f);
    EXPECT_FLOAT_EQ(X(2907), 0.6096f - 0.02f);  // inside diameter
}

TEST_F(CheckGroups, TheExpansionJointKindUnderDivisionTwo) {
    X(2) = 2.0f;
    X(202) = 2.0f;
    X(1377) = 8.0f;
    B_CHECK_EXP_JOINT();
    EXPECT_EQ(status(1377), 6);
    B_CLEAR_INPUT(nullptr);
    X(2) = 2.0f;
    X(202) = 2.0f;
    B_CHECK_EXP_JOINT();
    EXPECT_EQ(X(1377), 3.0f);
}

TEST_F(CheckGroups, FrontEndTypeTwoRefusesHeadKindOne) {
    X(23) = 1.0f;
    X(201) = 2.0f;
    X(251) = 1.0f;
    B_CHECK_FRONT_HEAD();
    EXPECT_EQ(status(251), 6);
    EXPECT_EQ(X(204), 2.0f);
    EXPECT_EQ(X(207), 2.0f);
}

TEST_F(CheckGroups, TheBeltCylinderCodeFollowsItem1379) {
    X(203) = 8.0f;
    X(1379) = 3.0f;
    X(4251) = 4.0f;
    B_CHECK_SHELL();
    EXPECT_EQ(status(4251), 6);
    B_CLEAR_INPUT(nullptr);
    X(203) = 8.0f;
    X(4251) = 5.0f;
    B_CHECK_SHELL();
    EXPECT_EQ(status(4251), 4);
    EXPECT_EQ(X(1379), 5.0f);
}

TEST_F(CheckGroups, SecondSideDesignTemperatureDefaultsWithExternalPressure) {
    X(23) = 1.0f;
    X(6) = 450.0f;
    X(10) = 50000.0f;
    B_CHECK_DESIGN_DATA();
    EXPECT_EQ(X(1103), 450.0f);
    B_CLEAR_INPUT(nullptr);
    X(23) = 1.0f;
    X(6) = 450.0f;
    X(10) = 0.0f;  // no external pressure: no default
    B_CHECK_DESIGN_DATA();
    EXPECT_EQ(X(1103), kUnset);
}

}  // namespace
}  // namespace hx
