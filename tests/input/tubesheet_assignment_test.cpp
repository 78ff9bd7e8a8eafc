// Tubesheet assignment: type codes, the tube-to-tubesheet joint code and the
// metal temperatures. Expected values follow from the tubesheet assignment
// rules.
#include <gtest/gtest.h>

#include "input/assign_fixture.h"
#include "input/assignment.h"

namespace hx {
namespace {

using TubesheetTest = test::FamilyAssignTest;

// Tubesheet type item 1003 = 3 gives type 1; another positive value is kept.
TEST_F(TubesheetTest, GivenTubesheetType) {
    struct Case {
        float item, expected;
    };
    for (const Case c : {Case{3, 1}, Case{2, 2}, Case{1, 1}}) {
        SetUp();
        X(1003) = c.item;
        B_ASSIGN_TUBESHEETS(11);
        EXPECT_EQ(ZTYP(11), c.expected) << c.item;
    }
}

// Without a tubesheet type the rear-end type decides the rear tubesheet's;
// a rear end other than S with item 1014 = 0 drops component 25.
TEST_F(TubesheetTest, RearTubesheetTypeFromTheRearEnd) {
    struct Case {
        float rear, expected_type;
        bool keeps25;
    };
    for (const Case c : {Case{5, 2, true}, Case{6, 1, false}, Case{2, 1, false}, Case{1, 1, false},
                         Case{7, 0, false}}) {
        SetUp();
        X(202) = c.rear;
        ZMAT(25) = 4;
        B_ASSIGN_TUBESHEETS(12);
        EXPECT_EQ(ZTYP(12), c.expected_type) << "rear " << c.rear;
        EXPECT_EQ(ZMAT(25) > 0, c.keeps25) << "rear " << c.rear;
    }
}

// Front tubesheet without a type: 1 unless item 1638 is 1, which lets the
// exchanger type decide.
TEST_F(TubesheetTest, FrontTubesheetTypeNeedsItem1638) {
    X(202) = 5;
    B_ASSIGN_TUBESHEETS(11);
    EXPECT_EQ(ZTYP(11), 1.0f);

    SetUp();
    X(202) = 5;
    X(1638) = 1;
    ZTKS(125) = 3;
    B_ASSIGN_TUBESHEETS(11);
    EXPECT_EQ(ZTYP(11), 2.0f);
}

// Item 1012 = 0 gives joint code 3 and its remapped code 8, and leaves
// array 18 (46) alone; a code outside 1..10 has no remapped code.
TEST_F(TubesheetTest, TubeJointCode) {
    struct Case {
        float item, zdimd, remapped, a18;
    };
    for (const Case c : {Case{0, 3, 8, 77}, Case{1, 1, 10, 1}, Case{4, 4, 2, 4},
                         Case{10, 10, 3, 10}, Case{12, 12, 55, 12}}) {
        SetUp();
        A(18, 46) = 77;
        A(24, 40) = 55;
        X(1012) = c.item;
        B_ASSIGN_TUBESHEETS(11);
        EXPECT_EQ(ZDIMD(38), c.zdimd) << c.item;
        EXPECT_EQ(A(24, 40), c.remapped) << c.item;
        EXPECT_EQ(A(18, 46), c.a18) << c.item;
    }
}

// Tube metal temperature: the first non-zero of items 1007, 3871 and 3872,
// with note 861 whenever item 3872 is given (front tubesheet only).
TEST_F(TubesheetTest, MetalTemperaturesAndNote861) {
    X(3872) = 140;
    B_ASSIGN_TUBESHEETS(11);
    EXPECT_EQ(ZDIMD(125), 140.0f);
    EXPECT_TRUE(emitted(861));

    SetUp();
    X(1007) = 130;
    X(3872) = 140;
    X(1008) = 190;
    B_ASSIGN_TUBESHEETS(11);
    EXPECT_EQ(ZDIMD(125), 130.0f);
    EXPECT_EQ(ZDIMD(124), 190.0f);
    EXPECT_EQ(ZTYP(130), 190.0f);  // the larger metal temperature
    EXPECT_TRUE(emitted(861));

    SetUp();
    X(3872) = 140;
    B_ASSIGN_TUBESHEETS(12);
    EXPECT_FALSE(emitted(861));
}

// Double tubesheets (type 2 or more): the inner tubesheet takes item 1006,
// else the tubesheet material, and type 1.
TEST_F(TubesheetTest, InnerTubesheetOfDoubleTubesheets) {
    X(1001) = 2;
    X(1002) = 12;
    B_ASSIGN_TUBESHEETS(11);
    EXPECT_EQ(ZMAT(13), 12.0f);
    EXPECT_EQ(ZTYP(13), 1.0f);
    EXPECT_EQ(ZDIMI(126), 2.0f);

    SetUp();
    X(1001) = 1;
    X(1006) = -3;
    B_ASSIGN_TUBESHEETS(12);
    EXPECT_EQ(ZMAT(14), -3.0f);  // raw
    EXPECT_EQ(ZTYP(14), 0.0f);
}

// The tubesheet block, raw: thickness into ZTKS, ZDIMH of component a + 4
// and array 31; the pass-partition values into components 44 and 45.
TEST_F(TubesheetTest, BlockItems) {
    X(1076 + 6) = 2.75f;
    X(1076 + 11) = 0;
    X(1019) = 0.375f;
    X(1076 + 22) = 5;
    B_ASSIGN_TUBESHEETS(12);
    EXPECT_EQ(ZTKS(12), 2.75f);
    EXPECT_EQ(ZDIMH(16), 2.75f);
    EXPECT_EQ(A(31, 12), 2.75f);
    EXPECT_EQ(ZDIMC(12), 0.375f);
    EXPECT_EQ(ZDIMI(45), 5.0f);
    EXPECT_EQ(A(23, 16), 1.0f);
    EXPECT_EQ(A(23, 15), 0.0f);
}

// Any other component number assigns nothing.
TEST_F(TubesheetTest, OnlyTubesheets11And12) {
    X(1002) = 5;
    B_ASSIGN_TUBESHEETS(13);
    EXPECT_EQ(ZMAT(13), 0.0f);
    EXPECT_EQ(ZDIMD(38), 0.0f);
}

}  // namespace
}  // namespace hx
