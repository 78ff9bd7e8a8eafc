#include <gtest/gtest.h>

#include "data/access.h"
#include "input/assign_fixture.h"
#include "input/assignment.h"

namespace hx::test {
namespace {

using Cylinders = AssignTest;
using Heads = AssignTest;

TEST_F(Cylinders, ShellBlockGoesToItsCells) {
    X(451) = 1129;  // material
    X(454) = 24;    // outside diameter
    X(455) = 23.25f;
    X(456) = 0.375f;
    X(457) = 0.125f;
    X(458) = 120;  // design length
    X(459) = 0.85f;
    X(463) = 0.7f;
    B_ASSIGN_CYLINDERS(1);
    EXPECT_EQ(ZMAT(1), 1129.0f);
    EXPECT_EQ(ZOD(1), 24.0f);
    EXPECT_EQ(ZDIMH(1), 23.25f);
    EXPECT_EQ(ZTKS(1), 0.375f);
    EXPECT_EQ(ZDIMD(1), 0.125f);
    EXPECT_EQ(A(23, 1), 120.0f);
    EXPECT_EQ(ZDIMG(1), 120.0f);
    EXPECT_EQ(ZDIMF(101), 0.85f);
    EXPECT_EQ(ZDIMI(50), 0.85f);  // the shell's joint value also in component 50
    EXPECT_EQ(A(29, 1), 0.7f);
    EXPECT_EQ(A(31, 8), 0.375f);
}

// The shell stores item 90 in ZDIMG(1) when it is positive; with no design
// length of its own, also in array 23 (1).
TEST_F(Cylinders, ShellTakesTheLengthBetweenRings) {
    X(90) = 60;
    X(458) = 0;
    X(110) = 3;
    X(109) = 1129;
    B_ASSIGN_CYLINDERS(1);
    EXPECT_EQ(ZDIMG(1), 60.0f);
    EXPECT_EQ(A(23, 1), 60.0f);
    EXPECT_EQ(A(24, 1), 60.0f);
    EXPECT_EQ(ZDIMF(184), 60.0f);  // the shell's stiffening ring
    EXPECT_EQ(ZDIME(184), 3.0f);
    EXPECT_EQ(ZDIMD(184), 1129.0f);
    EXPECT_EQ(ZMAT(184), 1129.0f);
}

TEST_F(Cylinders, RingMaterialFromItsDataCellWhenNotGiven) {
    ZDIMD(184) = 1130;  // set by a change code
    B_ASSIGN_CYLINDERS(1);
    EXPECT_EQ(ZMAT(184), 1130.0f);
}

// Cylinder 4 stores block item 8 both in array 23 (4) and in ZDIMG(4).
TEST_F(Cylinders, ShellCoverCylinderDesignLength) {
    X(533) = 48;
    B_ASSIGN_CYLINDERS(4);
    EXPECT_EQ(A(23, 4), 48.0f);
    EXPECT_EQ(ZDIMG(4), 48.0f);
    EXPECT_EQ(A(18, 4), 0.0f);  // array 18 only for the head cylinders
}

TEST_F(Cylinders, HeadCylinderThicknessKeptWithItem147) {
    X(481) = 0.5f;  // front head cylinder thickness
    X(483) = 36;
    X(147) = 3;
    B_ASSIGN_CYLINDERS(2);
    EXPECT_EQ(ZTKS(2), 0.5f);
    EXPECT_EQ(A(19, 2), 0.5f);
    EXPECT_EQ(A(16, 2), 0.5f);
    EXPECT_EQ(A(18, 2), 36.0f);
    EXPECT_EQ(ZDIMG(2), 36.0f);

    X(506) = 0.625f;  // rear, item 147 not 3
    X(147) = 0;
    B_ASSIGN_CYLINDERS(3);
    EXPECT_EQ(A(19, 3), 0.625f);
    EXPECT_EQ(A(16, 3), 0.0f);
}

TEST_F(Cylinders, KettleCylinderAndItsRing) {
    X(551) = 1129;
    X(555) = 40;  // inside value goes to ZDIME for the kettle
    X(558) = 90;
    X(559) = 0.9f;
    X(1645) = 0;
    X(1642) = 1131;
    B_ASSIGN_CYLINDERS(127);
    EXPECT_EQ(ZDIME(127), 40.0f);
    EXPECT_EQ(ZDIMH(127), 0.0f);
    EXPECT_EQ(ZDIMF(127), 0.9f);
    EXPECT_EQ(ZDIMG(127), 90.0f);
    EXPECT_EQ(ZDIMF(183), 90.0f);
    EXPECT_EQ(ZMAT(183), 1131.0f);
}

TEST_F(Cylinders, OtherComponentNumbersAreRefused) {
    X(451) = 1129;
    B_ASSIGN_CYLINDERS(5);
    B_ASSIGN_CYLINDERS(0);
    B_ASSIGN_CYLINDERS(201);
    EXPECT_EQ(ZMAT(1), 0.0f);
    EXPECT_EQ(ZMAT(5), 0.0f);
}

// A front head cover with neither diameter takes the front head cylinder's
// outside diameter.
TEST_F(Heads, FrontCoverTakesTheCylinderDiameter) {
    X(252) = 1129;
    ZOD(2) = 24;
    B_ASSIGN_HEADS(5);
    EXPECT_EQ(ZOD(5), 24.0f);
    EXPECT_EQ(A(23, 8), 0.0f);
}

// ...and when the cylinder has only an inside value, ZOD(5) is 0 and
// array 23 (8) takes it.
TEST_F(Heads, FrontCoverTakesTheCylinderInsideValue) {
    X(252) = 1129;
    ZDIMH(2) = 23.25f;
    ZOD(1) = 30;  // the shell is not reached
    B_ASSIGN_HEADS(5);
    EXPECT_EQ(ZOD(5), 0.0f);
    EXPECT_EQ(A(23, 8), 23.25f);
}

// With item 204 = 1 the front head cover takes the shell's diameter directly.
TEST_F(Heads, FrontCoverWeldedToTheShellTakesTheShellDiameter) {
    X(252) = 1129;
    X(204) = 1;
    ZOD(2) = 24;
    ZOD(1) = 30;
    B_ASSIGN_HEADS(5);
    EXPECT_EQ(ZOD(5), 30.0f);
}

TEST_F(Heads, NoDiameterDefaultWithoutMaterialOrForFloatingHeads) {
    ZOD(2) = 24;
    B_ASSIGN_HEADS(5);  // no material
    EXPECT_EQ(ZOD(5), 0.0f);

    X(252) = 1129;
    ZTKS(125) = 3;
    B_ASSIGN_HEADS(5);
    EXPECT_EQ(ZOD(5), 0.0f);
}

TEST_F(Heads, GivenDiametersAreTaken) {
    X(352) = 1129;
    X(355) = 20;
    X(356) = 19;
    B_ASSIGN_HEADS(7);
    EXPECT_EQ(ZOD(7), 20.0f);
    EXPECT_EQ(A(23, 10), 19.0f);
}

// A head of type 6 with 75 in block item 11 under selector 2 stores 60 and
// raises note 21 once for that head.
TEST_F(Heads, ConeAngleLimitOfTheEuropeanRules) {
    X(2) = 2;
    ZTYP(6) = 6;
    X(311) = 75;
    B_ASSIGN_HEADS(6);
    EXPECT_EQ(ZDIMG(6), 60.0f);
    B_ASSIGN_HEADS(6);
    EXPECT_EQ(messages(), (std::vector<Message>{{21, "Note", 6, 0, 0}}));
    EXPECT_EQ(RC(rc::ICOMP), 0.0f);  // the current component is restored
}

TEST_F(Heads, ConeAngleNotLimitedUnderAsme) {
    X(2) = 1;
    ZTYP(6) = 6;
    X(311) = 75;
    B_ASSIGN_HEADS(6);
    EXPECT_EQ(ZDIMG(6), 75.0f);
    EXPECT_TRUE(messages().empty());
}

TEST_F(Heads, EllipsoidalAndFlatHeadValues) {
    ZTYP(5) = 1;
    X(266) = 0.2f;  // item 16
    X(268) = 0.3f;  // item 18 replaces item 9
    X(259) = 0.9f;
    X(280) = 2;
    X(154) = 4;
    B_ASSIGN_HEADS(5);
    EXPECT_EQ(ZDIMD(5), 0.2f);
    EXPECT_EQ(ZDIME(5), 0.3f);
    EXPECT_EQ(ZDIMG(5), 2.0f);
    EXPECT_EQ(A(18, 5), 2.0f);
    EXPECT_EQ(A(22, 5), 4.0f);

    // Type 4: item 111, then block item 30 (item 380 for head 7) when given.
    ZTYP(7) = 4;
    X(111) = 0.33f;
    B_ASSIGN_HEADS(7);
    EXPECT_EQ(ZDIMG(7), 0.33f);
    EXPECT_EQ(ZDIME(8), 0.33f);
    X(380) = 0.2f;
    B_ASSIGN_HEADS(7);
    EXPECT_EQ(ZDIMG(7), 0.2f);
}

TEST_F(Heads, Item9FallsBackToItem13AndRearCoverOfType5ClearsBoth) {
    X(313) = 7;  // item 13 of head 6
    B_ASSIGN_HEADS(6);
    EXPECT_EQ(ZDIME(6), 7.0f);
    EXPECT_EQ(A(17, 29), 7.0f);

    ZTYP(6) = 5;
    X(308) = 1;
    X(309) = 2;
    B_ASSIGN_HEADS(6);
    EXPECT_EQ(ZDIME(6), 0.0f);
    EXPECT_EQ(ZDIMF(6), 0.0f);
}

TEST_F(Heads, CladdingCellsOfTheCovers) {
    X(253) = 1500;  // cladding material of head 5
    X(270) = 0.125f;
    B_ASSIGN_HEADS(5);
    EXPECT_EQ(ZMAT(118), 0.0f);  // the cladding switch, item 184, is 0
    EXPECT_EQ(ZTKS(118), 0.125f);
    A(25, 9) = 1;  // what an earlier run left in the switch's cell counts for nothing
    B_ASSIGN_HEADS(5);
    EXPECT_EQ(ZMAT(118), 0.0f);
    X(184) = 1;
    B_ASSIGN_HEADS(5);
    EXPECT_EQ(ZMAT(118), 1500.0f);
}

TEST_F(Heads, KettleReducerDefaults) {
    ZMAT(127) = 1129;
    B_ASSIGN_HEADS(126);
    EXPECT_EQ(ZTYP(126), 6.0f);
    EXPECT_EQ(ZMAT(126), 1129.0f);
}

}  // namespace
}  // namespace hx::test
