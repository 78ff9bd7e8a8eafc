// Supports, lifting lugs and the expansion joint. Expected values follow from
// the support assignment rules.
#include <gtest/gtest.h>

#include "input/assign_fixture.h"
#include "input/assignment.h"

namespace hx {
namespace {

using SupportTest = test::FamilyAssignTest;

// Item 1301 = -1: no supports, only the lifting lugs.
TEST_F(SupportTest, NoSupportsLeavesOnlyTheLiftingLugs) {
    X(1301) = -1;
    X(1305) = 5;
    X(1592) = 7;
    X(1528) = 1;
    X(1529) = 12;
    B_ASSIGN_SUPPORTS();
    EXPECT_EQ(A(16, 130), -1.0f);
    EXPECT_EQ(ZMAT(47), 0.0f);
    EXPECT_EQ(ZTYP(47), 0.0f);
    EXPECT_EQ(X(1305), 5.0f);
    EXPECT_EQ(ZMAT(8), 7.0f);
    EXPECT_EQ(ZDIMC(8), 1.0f);
    EXPECT_EQ(ZDIMD(8), 12.0f);
}

// Horizontal saddles: the angle item is rounded down to whole degrees; 0 (or
// none) gives 180. Saddle positions default to 3.5 and 6.5 (7 for a U-tube).
TEST_F(SupportTest, HorizontalSaddles) {
    struct Case {
        float item1303, angle, rear, second_position;
    };
    for (const Case c : {Case{150.7f, 150, 2, 6.5f}, Case{0, 180, 7, 7}, Case{120, 120, 2, 6.5f}}) {
        SetUp();
        X(1303) = c.item1303;
        X(202) = c.rear;
        B_ASSIGN_SUPPORTS();
        EXPECT_EQ(ZDIMB(47), c.angle) << c.item1303;
        EXPECT_EQ(ZDIMB(48), c.angle) << c.item1303;
        EXPECT_EQ(ZTYP(47), 81.0f);
        EXPECT_EQ(ZMAT(47), 1.0f);  // item 1305 = 0 becomes material 1
        EXPECT_EQ(X(1305), 1.0f);
        EXPECT_EQ(ZNO(47), 3.5f);
        EXPECT_EQ(ZNO(48), c.second_position);
        EXPECT_EQ(ZDIMC(47), 2.0f);  // fixed
        EXPECT_EQ(ZDIMC(48), 1.0f);  // sliding
    }
}

// Horizontal support type 4 copies the saddles to components 49 and 50.
TEST_F(SupportTest, HorizontalType4CopiesTheSaddles) {
    X(1301) = 4;
    X(1305) = 3;
    X(1329) = 0.5f;
    X(1349) = 30;
    X(1350) = 40;
    X(1307) = 4;
    B_ASSIGN_SUPPORTS();
    EXPECT_EQ(A(16, 130), 4.0f);
    EXPECT_EQ(ZTYP(49), 81.0f);
    EXPECT_EQ(ZMAT(50), 3.0f);
    EXPECT_EQ(ZDIMA(49), 30.0f);
    EXPECT_EQ(ZDIMA(50), 40.0f);
    EXPECT_EQ(ZTKS(50), 0.5f);
    EXPECT_EQ(ZDIMC(49), 1.0f);
    EXPECT_EQ(ZDIMC(50), 2.0f);
    EXPECT_EQ(ZDIMB(49), 0.0f);
    EXPECT_EQ(ZTKS(48), 0.5f);
}

// Vertical supports: their number from item 98, else 1 for support type 4,
// else 2 below a 24 in shell and 4 from 24 in; orientations 180 (48), 90
// (49) and 270 (50) when not given.
TEST_F(SupportTest, VerticalSupportCountAndOrientation) {
    struct Case {
        float unit_system, od, item98, item1301;
        int count;
    };
    for (const Case c : {Case{1, 20, 0, 0, 2}, Case{1, 36, 0, 0, 4}, Case{1, 36, 0, 4, 1},
                         Case{1, 20, 3, 0, 4}, Case{2, 600, 0, 0, 2}, Case{2, 610, 0, 0, 4}}) {
        SetUp();
        ZTKS(124) = c.unit_system;
        ZDIMC(123) = 2;
        X(209) = 2;
        ZOD(1) = c.od;
        X(98) = c.item98;
        X(1301) = c.item1301;
        B_ASSIGN_SUPPORTS();
        int count = 0;
        for (int k = 47; k <= 50; ++k) count += ZMAT(k) > 0 ? 1 : 0;
        EXPECT_EQ(count, c.count) << "OD " << c.od << " item 98 " << c.item98;
        EXPECT_EQ(ZTYP(47), 82.0f);
        EXPECT_EQ(ZNO(47), 4.0f);  // item 1302 = 0: four
        if (c.count == 4) {
            EXPECT_EQ(ZDIMB(48), 180.0f);
            EXPECT_EQ(ZDIMB(49), 90.0f);
            EXPECT_EQ(ZDIMB(50), 270.0f);
        }
    }
}

// Vertical supports: item 1307 is limited to 2; the support width comes from
// item 1416, else item 1349 (moved to item 1416).
TEST_F(SupportTest, VerticalSupportWidthAndItemsWrittenBack) {
    ZDIMC(123) = 2;
    X(209) = 2;
    ZOD(1) = 36;
    X(1307) = 3;
    X(1349) = 8;
    B_ASSIGN_SUPPORTS();
    EXPECT_EQ(X(1307), 2.0f);
    EXPECT_EQ(ZDIMC(47), 2.0f);
    EXPECT_EQ(ZDIMA(47), 8.0f);
    EXPECT_EQ(ZDIMA(50), 8.0f);
    EXPECT_EQ(X(1416), 8.0f);
    EXPECT_EQ(X(1349), 0.0f);
}

// Lifting lugs: location 5 goes to the middle component 9; a second middle
// entry fills its second slot, a third overwrites that slot; 2.5 is front,
// 7.5 rear.
TEST_F(SupportTest, LiftingLugSlots) {
    X(1592) = 4;
    X(1528) = 5;
    X(1529) = 100;
    X(1538) = 6;
    X(1539) = 200;
    X(1548) = 4;
    X(1549) = 300;
    X(1558) = 2.5f;
    X(1559) = 10;
    X(1568) = 7.5f;
    X(1569) = 20;
    B_ASSIGN_SUPPORTS();
    EXPECT_EQ(ZDIMC(9), 5.0f);
    EXPECT_EQ(ZDIMD(9), 100.0f);
    EXPECT_EQ(ZDIME(9), 4.0f);
    EXPECT_EQ(ZDIMF(9), 300.0f);
    EXPECT_EQ(ZDIMC(8), 2.5f);
    EXPECT_EQ(ZDIMC(10), 7.5f);
    EXPECT_EQ(ZMAT(8), 4.0f);
    EXPECT_EQ(ZMAT(10), 4.0f);

    SetUp();
    X(1597) = -1;
    X(1528) = 5;
    B_ASSIGN_SUPPORTS();
    EXPECT_EQ(ZDIMC(9), 0.0f);
}

using ExpansionJointTest = test::FamilyAssignTest;

// Joint type codes: 190 + kind (90 + kind with joint option 2); kind 5 is 6,
// kind 6 is 3 under code option 1 and 7 otherwise; 194 (94) becomes the
// bellows type 193 (93).
TEST_F(ExpansionJointTest, TypeCodes) {
    struct Case {
        float option, kind, code_option, type, adjusted;
    };
    for (const Case c : {Case{0, 6, 1, 193, 3}, Case{2, 6, 1, 93, 3}, Case{0, 6, 2, 197, 7},
                         Case{0, 4, 1, 193, 4}, Case{2, 4, 1, 93, 4}, Case{0, 5, 1, 196, 6},
                         Case{2, 1, 1, 91, 1}, Case{0, 2, 1, 192, 2}, Case{1, 2, 1, -1, 2}}) {
        SetUp();
        RC(24) = c.code_option;
        X(1376) = c.option;
        X(1377) = c.kind;
        X(1379) = 50;  // a material of class above 2 for the bellows check
        B_ASSIGN_EXP_JOINT();
        EXPECT_EQ(ZTYP(117), c.type) << "option " << c.option << " kind " << c.kind;
        EXPECT_EQ(ZDIMJ(116), c.adjusted);
        EXPECT_EQ(ZDIMJ(119), c.kind == 4 ? 2.0f : 0.0f);
    }
}

// Joint option 2 without a kind: 93 for TEMA class item 9, 91 for classes up
// to 3, and 93 whenever the tubesheet method is 1.
TEST_F(ExpansionJointTest, OptionTwoWithoutKind) {
    struct Case {
        float item3, method, type;
    };
    for (const Case c : {Case{9, 0, 93}, Case{2, 0, 91}, Case{5, 0, 0}, Case{2, 1, 93}}) {
        SetUp();
        X(1376) = 2;
        X(3) = c.item3;
        ZDIMI(123) = c.method;
        X(1379) = 50;
        B_ASSIGN_EXP_JOINT();
        EXPECT_EQ(ZTYP(117), c.type) << c.item3 << " " << c.method;
    }
}

// Bellows material: 0 and 1 become 6 without message 130; another material
// of class 2 or less (a class number below 101) becomes 6 with it.
TEST_F(ExpansionJointTest, BellowsMaterial) {
    struct Case {
        float material, expected;
        bool message;
    };
    for (const Case c :
         {Case{0, 6, false}, Case{1, 6, false}, Case{2, 6, true}, Case{25, 25, false}}) {
        SetUp();
        RC(24) = 3;  // no default joint material
        X(1376) = 2;
        X(1377) = 3;
        X(1379) = c.material;
        B_ASSIGN_EXP_JOINT();
        EXPECT_EQ(ZTYP(117), 93.0f);
        EXPECT_EQ(ZMAT(117), c.expected) << c.material;
        EXPECT_EQ(emitted(130), c.message) << c.material;
    }
}

// An expansion-joint item (284) without a joint option asks for a joint
// (option 2), except for kind 6, which asks for none.
TEST_F(ExpansionJointTest, Item284SetsTheJointOption) {
    X(284) = 1;
    X(1377) = 2;
    X(1379) = 50;
    B_ASSIGN_EXP_JOINT();
    EXPECT_EQ(X(1376), 2.0f);
    EXPECT_EQ(ZTYP(117), 92.0f);

    SetUp();
    X(284) = 1;
    X(1377) = 6;
    B_ASSIGN_EXP_JOINT();
    EXPECT_EQ(X(1376), 1.0f);
    EXPECT_EQ(X(1377), 0.0f);
    EXPECT_EQ(ZTYP(117), -1.0f);
}

// Shell type 8: the belt joint type and its geometry.
TEST_F(ExpansionJointTest, BeltJointOfShellType8) {
    X(203) = 8;
    X(1376) = 2;
    X(1377) = 1;
    X(2871) = 0.5f;
    X(2873) = 30;
    X(2874) = 12;
    B_ASSIGN_EXP_JOINT();
    EXPECT_EQ(ZTYP(117), 94.0f);
    EXPECT_EQ(ZOD(117), 31.0f);
    EXPECT_EQ(ZTKS(117), 0.5f);
    EXPECT_EQ(ZDIMD(117), 12.0f);
    EXPECT_EQ(ZNO(117), 5.0f);
}

}  // namespace
}  // namespace hx
