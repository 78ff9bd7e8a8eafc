// Nozzle assignment: sides, flange type codes, designators, neck thickness,
// domes, offsets, ratings and fittings. Expected values follow from the
// nozzle assignment rules and hand calculation.
#include <gtest/gtest.h>

#include <string>

#include "input/assign_fixture.h"
#include "input/assignment.h"

namespace hx {
namespace {

class NozzleTest : public test::FamilyAssignTest {
  protected:
    // Nozzle i with an outside diameter and a location code.
    static void nozzle(int i, float od, float location) {
        X(1855 + i) = od;
        X(1870 + i) = location;
    }
    static std::string designator(int i) {
        return std::string(engine().job.nozzle_texts[i - 1].view().substr(0, 3));
    }
};

// Ten shell-side nozzles with blank texts are S1 to S10; a named nozzle uses
// up its number.
TEST_F(NozzleTest, DesignatorsCountPerSide) {
    for (int i = 1; i <= 10; ++i) nozzle(i, 4, 5);
    engine().job.nozzle_texts[2] = "N3 vent";
    B_ASSIGN_NOZZLES();
    EXPECT_EQ(designator(1), "S1 ");
    EXPECT_EQ(designator(2), "S2 ");
    EXPECT_EQ(designator(3), "N3 ");
    EXPECT_EQ(designator(4), "S4 ");
    EXPECT_EQ(designator(10), "S10");
    EXPECT_EQ(engine().job.nozzle_texts[2].trimmed(), "N3 vent");

    // Shell and tube side count separately; a nozzle without a side has none.
    SetUp();
    nozzle(1, 4, 5);
    nozzle(2, 4, 1);
    nozzle(3, 4, 0);  // no location: no side, no designator
    nozzle(4, 4, 9);
    nozzle(5, 4, 6);
    B_ASSIGN_NOZZLES();
    EXPECT_EQ(designator(1), "S1 ");
    EXPECT_EQ(designator(2), "T1 ");
    EXPECT_EQ(designator(3), "   ");
    EXPECT_EQ(designator(4), "T2 ");
    EXPECT_EQ(designator(5), "S2 ");
}

// Flange type code from the standard flange type item: 50 + type, with 58
// and 59 taken as 48 and 49; without one, 51 (54 under design code 4).
TEST_F(NozzleTest, StandardFlangeTypeCode) {
    struct Case {
        float standard, design_code, expected;
    };
    for (const Case c : {Case{3, 1, 53}, Case{8, 1, 48}, Case{9, 1, 49}, Case{0, 1, 51},
                         Case{0, 4, 54}, Case{1, 4, 51}}) {
        SetUp();
        X(2) = c.design_code;
        X(1830) = c.standard;
        nozzle(1, 4, 1);  // tube side
        B_ASSIGN_NOZZLES();
        EXPECT_EQ(ZTYP(61), c.expected) << c.standard << " " << c.design_code;
        EXPECT_EQ(ZTYP(81), c.expected);
    }
}

// Standard flanges above 24 in become designed (type 11), except under
// design-code selector 3; the limit is strict (609.6 mm in SI jobs).
TEST_F(NozzleTest, LargeStandardFlanges) {
    struct Case {
        float unit_system, selector, od, expected;
    };
    for (const Case c : {Case{1, 1, 30, 11}, Case{1, 3, 30, 51}, Case{1, 1, 24, 51},
                         Case{2, 1, 609.6f, 51}, Case{2, 1, 610, 11}}) {
        SetUp();
        ZTKS(124) = c.unit_system;
        ZDIMG(123) = c.selector;
        nozzle(1, c.od, 5);
        B_ASSIGN_NOZZLES();
        EXPECT_EQ(ZTYP(61), c.expected) << c.od << " selector " << c.selector;
    }
}

// Designed flanges (flange kind 1): designed type 9 gives 12, or 16 under code
// option 2; 0 gives 11; 15 keeps the standard code.
TEST_F(NozzleTest, DesignedFlangeTypeCode) {
    struct Case {
        float designed, code_option, expected;
    };
    for (const Case c : {Case{9, 1, 12}, Case{9, 2, 16}, Case{11, 2, 15}, Case{1, 1, 32},
                         Case{0, 1, 11}, Case{15, 1, 51}}) {
        SetUp();
        RC(24) = c.code_option;
        X(1805) = 1;
        X(1808) = c.designed;
        nozzle(1, 6.625f, 5);
        B_ASSIGN_NOZZLES();
        EXPECT_EQ(ZTYP(61), c.expected) << c.designed << " option " << c.code_option;
    }
}

// Neck thickness: OD 10 and ID 9 without a wall give 0.5 in both cells; a
// negative wall without an ID gives 0 and the wall itself.
TEST_F(NozzleTest, NeckThickness) {
    nozzle(1, 10, 5);
    X(2875) = 9;
    B_ASSIGN_NOZZLES();
    EXPECT_EQ(ZTKS(61), 0.5f);
    EXPECT_EQ(A(21, 61), 0.5f);
    EXPECT_EQ(A(17, 61), 9.0f);

    SetUp();
    nozzle(1, 10, 5);
    X(2046) = -0.1f;
    B_ASSIGN_NOZZLES();
    EXPECT_EQ(ZTKS(61), 0.0f);
    EXPECT_EQ(A(21, 61), -0.1f);
}

// Sides: with a U-tube rear end a nozzle at location 8 moves to 7 (not in a
// kettle) and is shell side; with rear end S location 8 is shell side, with
// rear end M tube side.
TEST_F(NozzleTest, SideAndLocation) {
    struct Case {
        float rear, shell, stored_location;
        char side;
    };
    for (const Case c :
         {Case{7, 1, 7, 'S'}, Case{7, 6, 8, 'S'}, Case{5, 1, 8, 'S'}, Case{2, 1, 8, 'T'}}) {
        SetUp();
        X(202) = c.rear;
        X(203) = c.shell;
        nozzle(1, 4, 8);
        B_ASSIGN_NOZZLES();
        EXPECT_EQ(ZNO(61), c.stored_location) << c.rear << " " << c.shell;
        EXPECT_EQ(designator(1)[0], c.side) << c.rear << " " << c.shell;
    }
    // Without a tube side every placed nozzle is shell side.
    SetUp();
    ZTKS(125) = 5;
    nozzle(1, 4, 1);
    B_ASSIGN_NOZZLES();
    EXPECT_EQ(designator(1), "S1 ");
}

// Side defaults: materials of the side (1 when not given).
TEST_F(NozzleTest, SideDefaultMaterials) {
    X(1821) = 5;
    X(1823) = 7;
    X(1824) = 8;
    X(1827) = 2.5f;
    nozzle(1, 4, 1);
    nozzle(2, 4, 5);
    B_ASSIGN_NOZZLES();
    EXPECT_EQ(ZMAT(61), 5.0f);
    EXPECT_EQ(ZMAT(81), 1.0f);
    EXPECT_EQ(ZMAT(171), 7.0f);
    EXPECT_EQ(ZMAT(131), 8.0f);
    EXPECT_EQ(ZDIMI(71), 2.5f);
    EXPECT_EQ(ZMAT(62), 1.0f);
    EXPECT_EQ(ZDIMI(72), 0.0f);
}

// A nozzle with a diameter but location 0: suggestion 2009, no side and no
// defaults, while the plain copies still take its items.
TEST_F(NozzleTest, NozzleWithoutLocation) {
    nozzle(1, 10, 0);
    X(2875) = 9;
    X(2061) = 14;
    B_ASSIGN_NOZZLES();
    EXPECT_TRUE(emitted(2009));
    EXPECT_EQ(ZMAT(61), 0.0f);
    EXPECT_EQ(ZTYP(61), 0.0f);
    EXPECT_EQ(ZTKS(61), 0.0f);  // no half-wall
    EXPECT_EQ(ZOD(61), 10.0f);
    EXPECT_EQ(ZOD(91), 14.0f);
}

// A nozzle on a head with orientation 360 and offset 0 gets the offset
// sqrt(x^2 + y^2) = 5 from 3 and 4; the missing marker leaves a cell alone.
TEST_F(NozzleTest, HeadNozzleOffset) {
    nozzle(1, 4, 9);
    X(1886) = 360;
    X(2246) = 3;
    X(2256) = 4;
    B_ASSIGN_NOZZLES();
    EXPECT_EQ(ZDIMH(51), 5.0f);

    SetUp();
    ZDIMF(51) = 4;
    nozzle(1, 4, 1);
    X(1886) = 360;
    X(2246) = 3;
    X(2256) = -1e35f;
    B_ASSIGN_NOZZLES();
    EXPECT_EQ(ZDIMF(51), 4.0f);
    EXPECT_EQ(ZDIMH(51), 5.0f);

    // On the shell the offset is |o|; an offset below -1 000 000 is 0.
    SetUp();
    nozzle(1, 4, 5);
    X(2181) = -12;
    X(2182) = -2e6f;
    B_ASSIGN_NOZZLES();
    EXPECT_EQ(ZDIMH(51), 12.0f);
    EXPECT_EQ(A(20, 51), -12.0f);
    EXPECT_EQ(ZDIMH(52), 0.0f);
    EXPECT_EQ(X(2182), 0.0f);
}

// Orientations below 0.00001 become 0 in the cell and in the item.
TEST_F(NozzleTest, TinyOrientationIsZero) {
    nozzle(1, 4, 5);
    X(1886) = 0.000001f;
    X(1887) = 90;
    B_ASSIGN_NOZZLES();
    EXPECT_EQ(ZDIMB(61), 0.0f);
    EXPECT_EQ(X(1886), 0.0f);
    EXPECT_EQ(A(24, 51), 0.000001f);
    EXPECT_EQ(ZDIMB(62), 90.0f);
}

// Dome slots: kind 4 fills expansion-joint cylinder 115 (type 96) and no
// dome head; kinds 11, 12 and 3 give dome head types 62, 61 and 63.
TEST_F(NozzleTest, DomesAndJointCylinders) {
    X(2811) = 4;
    X(2826) = 40;
    X(2838) = 0.5f;
    ZMAT(1) = 3;
    B_ASSIGN_NOZZLES();
    EXPECT_EQ(ZTYP(115), 96.0f);
    EXPECT_EQ(ZOD(115), 40.0f);
    EXPECT_EQ(ZTKS(115), 0.5f);
    EXPECT_EQ(ZDIMI(113), 0.5f);
    EXPECT_EQ(ZMAT(115), 3.0f);  // the shell material, a class below 99
    EXPECT_EQ(ZTYP(71), 0.0f);

    struct Case {
        float kind, type;
    };
    for (const Case c : {Case{11, 62}, Case{12, 61}, Case{3, 63}}) {
        SetUp();
        ZMAT(1) = 2;
        X(2812) = c.kind;
        nozzle(2, 4, 5);
        B_ASSIGN_NOZZLES();
        EXPECT_EQ(ZTYP(72), c.type) << c.kind;
        EXPECT_EQ(ZMAT(72), 2.0f);   // the shell material
        EXPECT_EQ(ZMAT(152), 1.0f);  // the nozzle material
    }
}

// Rating codes: 22 gives 160; 23 leaves the cell.
TEST_F(NozzleTest, RatingCodes) {
    ZOD(124) = 7;
    X(1811) = 23;
    X(1831) = 22;
    B_ASSIGN_NOZZLES();
    EXPECT_EQ(ZOD(124), 7.0f);
    EXPECT_EQ(ZOD(125), 160.0f);

    SetUp();
    X(1811) = 1;
    X(2421) = 11;
    B_ASSIGN_NOZZLES();
    EXPECT_EQ(ZOD(124), 150.0f);
    EXPECT_EQ(ZDIMF(81), 25.0f);
    EXPECT_EQ(ZDIMI(81), 25.0f);
}

// Fittings: type + 70; a fitting with a diameter and no material takes its
// side's default item, else 1211 for material groups up to 2.
TEST_F(NozzleTest, Fittings) {
    X(1436) = 2;
    X(1446) = 5;
    X(1466) = 1;
    X(1486) = 9;
    X(1447) = 1;
    X(1467) = 1;
    B_ASSIGN_NOZZLES();
    EXPECT_EQ(ZTYP(51), 72.0f);
    EXPECT_EQ(ZMAT(51), 9.0f);
    EXPECT_EQ(ZMAT(52), 1211.0f);
    EXPECT_EQ(ZMAT(181), 9.0f);

    SetUp();
    RC(24) = 2;
    X(1466) = 1;
    B_ASSIGN_NOZZLES();
    EXPECT_EQ(ZMAT(51), 0.0f);
}

}  // namespace
}  // namespace hx
