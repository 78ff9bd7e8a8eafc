#include <gtest/gtest.h>

#include "data/access.h"
#include "input/assign_fixture.h"
#include "input/assignment.h"

namespace hx::test {
namespace {

using General = AssignTest;

// Hand calculation: water at 62.4 lb/ft3 is 62.4 / 1728 = 0.0361111 psi per
// inch of height; 100 in of liquid give 3.61111 psi.
TEST_F(General, StaticHeadOfTheShellSideInUsCustomaryUnits) {
    X(7) = 150;
    X(118) = 2;
    X(209) = 1;
    X(172) = X(174) = 62.4f;
    X(454) = 100;
    B_ASSIGN_GENERAL();
    EXPECT_FLOAT_EQ(A(30, 124), 62.4f / 1728.0f);
    EXPECT_FLOAT_EQ(A(18, 41), 100.0f);
    EXPECT_NEAR(A(17, 41), 3.6111f, 1e-4f);
    EXPECT_NEAR(ZTYP(124), 153.6111f, 1e-4f);
    EXPECT_FLOAT_EQ(A(19, 41), 150.0f);  // the pressure as entered
}

TEST_F(General, NoStaticHeadUnlessItsSwitchIsTwo) {
    X(7) = 150;
    X(118) = 1;
    X(172) = X(174) = 62.4f;
    X(454) = 100;
    B_ASSIGN_GENERAL();
    EXPECT_EQ(A(17, 41), 0.0f);
    EXPECT_EQ(ZTYP(124), 150.0f);
}

// Hand calculation: a vertical vessel takes 1.25 x the height of item 1139
// on both sides; the tube side with water (density 0 gives the water value).
TEST_F(General, VerticalVesselHeightAndTubeSideHeadOfWater) {
    X(209) = 2;
    X(1139) = 80;
    X(1677) = 2;
    X(8) = 50;
    B_ASSIGN_GENERAL();
    EXPECT_FLOAT_EQ(A(18, 41), 100.0f);
    EXPECT_FLOAT_EQ(A(18, 42), 100.0f);
    EXPECT_NEAR(A(17, 42), 3.6111f, 1e-4f);
    EXPECT_NEAR(ZTYP(125), 53.6111f, 1e-4f);
    EXPECT_EQ(ZDIMC(123), 2.0f);
}

// The pressure cells of the run control: g = 1 in US customary units; the
// sums add the other side's external pressure.
TEST_F(General, PressureCellsOfTheRunControl) {
    X(7) = 150;
    X(8) = 200;
    X(9) = 15;
    X(11) = 195;
    X(12) = 260;
    B_ASSIGN_GENERAL();
    EXPECT_EQ(RC(70), 150.0f);
    EXPECT_EQ(RC(71), 200.0f);
    EXPECT_EQ(RC(72), 195.0f);
    EXPECT_EQ(RC(73), 260.0f);
    EXPECT_EQ(RC(74), 15.0f);
    EXPECT_EQ(RC(75), 0.0f);
    EXPECT_EQ(RC(76), 150.0f);
    EXPECT_EQ(RC(77), 215.0f);
    // Design pressure less the other side's external pressure.
    EXPECT_EQ(ZDIMH(124), 150.0f);
    EXPECT_EQ(ZDIMH(125), 185.0f);
    EXPECT_EQ(RC(rc::SHELL_EXTERNAL_PRESSURE), 15.0f);
}

// SI: pressures in bar, the run-control cells in MPa (g = 0.1).
TEST_F(General, PressureFactorOfSiUnits) {
    X(1) = 2;
    ZTKS(124) = 2;
    X(7) = 10;
    B_ASSIGN_GENERAL();
    EXPECT_FLOAT_EQ(RC(70), 1.0f);
}

// Under design-code selector 3 the design pressure cells keep the job's
// pressure unit (g = 1), and the two sums that the floating head and the
// tubesheets take are brought to the stress unit by the unit system. Shell
// side 10, tube side 16, shell external 1 (job unit): shell sum = f x (10 +
// 0) and tube sum = f x (16 + 1) with f = 0.1 for bar to N/mm2 (1.0 and
// 1.7 N/mm2), 0.01 for kg/cm2 to kg/mm2 (0.10 and 0.17 kg/mm2) and 1 for
// psi (10 and 17 psi; it took 1.0 and 1.7 psi).
TEST_F(General, PressureSumsUnderSelectorThreeInTheStressUnitOfEachUnitSystem) {
    struct Case {
        float units, shell_sum, tube_sum;
    };
    const Case cases[] = {{2, 1.0f, 1.7f}, {3, 0.10f, 0.17f}, {1, 10.0f, 17.0f}};
    for (const Case& c : cases) {
        X(1) = c.units;
        ZTKS(124) = c.units;
        X(2) = 3;
        X(7) = 10;
        X(8) = 16;
        X(9) = 1;
        B_ASSIGN_GENERAL();
        EXPECT_FLOAT_EQ(RC(70), 10.0f) << "unit system " << c.units;
        EXPECT_FLOAT_EQ(RC(71), 16.0f) << "unit system " << c.units;
        EXPECT_NEAR(RC(76), c.shell_sum, 1e-6f) << "unit system " << c.units;
        EXPECT_NEAR(RC(77), c.tube_sum, 1e-6f) << "unit system " << c.units;
    }
}

TEST_F(General, SelectorAndCodeCellsWithTheirDefaults) {
    struct Case {
        float item2, item3, item4, item20;
        float selector, zmat123, zdimh123, standard;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 1, 1, 1, 1},   // nothing given
        {4, 9, 2, 0, 4, 4, 2, 5},   // 9 is stored as 4; selector 4 gives standard 5
        {2, 3, -1, 7, 2, 3, 1, 7},  // item 20 given
    };
    for (const Case& c : cases) {
        reset_run_state(engine());
        ZTKS(124) = 1;
        X(2) = c.item2;
        X(3) = c.item3;
        X(4) = c.item4;
        X(20) = c.item20;
        B_ASSIGN_GENERAL();
        EXPECT_EQ(ZDIMG(123), c.selector) << c.item2;
        EXPECT_EQ(ZMAT(123), c.zmat123) << c.item3;
        EXPECT_EQ(ZDIMH(123), c.zdimh123) << c.item4;
        EXPECT_EQ(ZDIMG(122), c.standard) << c.item20;
        EXPECT_EQ(RC(rc::CODE_OPTION), c.selector);  // set when not positive
    }
}

TEST_F(General, ACodeOptionAlreadySetIsKept) {
    RC(rc::CODE_OPTION) = 3;
    X(2) = 1;
    B_ASSIGN_GENERAL();
    EXPECT_EQ(RC(rc::CODE_OPTION), 3.0f);
}

TEST_F(General, RadiographyDefaultsToTwoExceptUnderSelectorTwo) {
    B_ASSIGN_GENERAL();
    EXPECT_EQ(ZDIMB(124), 2.0f);
    EXPECT_EQ(ZDIMB(125), 2.0f);
    reset_run_state(engine());
    ZTKS(124) = 1;
    X(2) = 2;
    B_ASSIGN_GENERAL();
    EXPECT_EQ(ZDIMB(124), 0.0f);
}

// Hydrostatic-test design case: the test pressure (1.3 x design, or the one
// given) becomes the design pressure at room temperature, no external
// pressure, and message 729.
TEST_F(General, HydrostaticTestDesignCase) {
    X(1105) = 2;
    X(2) = 1;
    X(7) = 100;
    X(8) = 80;
    X(12) = 150;
    X(9) = 15;
    X(5) = 400;
    X(587) = 350;
    B_ASSIGN_GENERAL();
    EXPECT_FLOAT_EQ(ZMAT(124), 130.0f);
    EXPECT_FLOAT_EQ(ZTYP(124), 130.0f);
    EXPECT_EQ(ZMAT(125), 150.0f);
    EXPECT_EQ(ZTYP(125), 150.0f);
    EXPECT_EQ(ZMAT(129), 0.0f);
    EXPECT_EQ(ZNO(124), 70.0f);
    EXPECT_EQ(ZDIMG(129), 70.0f);
    EXPECT_FLOAT_EQ(ZDIMD(124), 70.0001f);
    EXPECT_EQ(X(97), 2.0f);
    EXPECT_FLOAT_EQ(RC(70), 130.0f);
    EXPECT_EQ(messages(), (std::vector<Message>{{729, "Note", 0, 0, 0}}));
}

TEST_F(General, HydrostaticTestUnderSelectorFourUsesFactor143) {
    X(1105) = 2;
    X(2) = 4;
    X(7) = 100;
    B_ASSIGN_GENERAL();
    EXPECT_FLOAT_EQ(ZTYP(124), 143.0f);
}

TEST_F(General, RunKindTwoCopiesTheShellSideToTheTubeSide) {
    X(23) = 2;
    X(7) = 90;
    X(9) = 14.7f;
    X(5) = 300;
    B_ASSIGN_GENERAL();
    EXPECT_EQ(ZTYP(125), 90.0f);
    EXPECT_FLOAT_EQ(ZMAT(130), 14.7f);
    EXPECT_EQ(ZNO(125), 300.0f);
    EXPECT_EQ(RC(71), 90.0f);
}

TEST_F(General, PassPartitionArrangementFromTheNozzleEntries) {
    X(1150) = 7;
    X(1871) = 2;
    X(1886) = 90;
    X(1875) = 2;
    X(1890) = 270;
    X(1872) = 8;
    X(1887) = 90;  // kind 8 only at 90: not both
    B_ASSIGN_GENERAL();
    EXPECT_EQ(A(23, 44), 2.0f);
    EXPECT_EQ(A(23, 45), 7.0f);

    reset_run_state(engine());
    ZTKS(124) = 1;
    X(1150) = 7;
    D(1150) = 1;  // a value given for item 1150 decides both
    X(1871) = 2;
    X(1886) = 90;
    X(1875) = 2;
    X(1890) = 270;
    B_ASSIGN_GENERAL();
    EXPECT_EQ(A(23, 44), 7.0f);
}

TEST_F(General, TubesheetMethodAndTypeCodeOfComponent43) {
    const struct {
        float i1023, i1001, method, i1155, ztyp43;
    } cases[] = {{0, 0, 1, 2, 3}, {3, 0, 3, 3, 2}, {3, 2, 2, 6, 6}};
    for (const auto& c : cases) {
        reset_run_state(engine());
        ZTKS(124) = 1;
        X(1023) = c.i1023;
        X(1001) = c.i1001;
        X(1155) = c.i1155;
        B_ASSIGN_GENERAL();
        EXPECT_EQ(ZDIMI(123), c.method);
        EXPECT_EQ(ZTYP(43), c.ztyp43);
    }
}

// Front end D: message 941 for a mismatching rear end, then the U-tube
// settings and no rear-end components.
TEST_F(General, FrontEndDForcesTheUTubeRearEnd) {
    X(201) = 5;
    X(202) = 2;
    X(203) = 1;
    for (int k : {3, 4, 12, 17, 31}) ZMAT(k) = 1;
    B_SET_FRONT_HEAD_5();
    EXPECT_EQ(X(202), 7.0f);
    EXPECT_EQ(X(204), 2.0f);
    EXPECT_EQ(X(207), 1.0f);
    EXPECT_EQ(X(1152), 2.0f);
    EXPECT_EQ(ZDIMC(125), 2.0f);
    EXPECT_EQ(ZTKS(125), 2.0f);
    for (int k : {3, 4, 12, 17, 31}) EXPECT_EQ(ZMAT(k), 0.0f) << k;
    EXPECT_EQ(message_numbers(), std::vector<int>{941});
}

TEST_F(General, FrontEndDWithMatchingEndsGivesNoMessage) {
    X(201) = 5;
    X(202) = 7;
    X(203) = 1;
    X(204) = 2;
    X(207) = 1;
    X(1152) = 4;
    B_SET_FRONT_HEAD_5();
    EXPECT_EQ(X(1152), 4.0f);
    EXPECT_EQ(ZTKS(125), 2.0f);
    EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace hx::test
