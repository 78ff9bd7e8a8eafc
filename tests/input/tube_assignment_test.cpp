// Tube bundle assignment and the fin-tube lookups. Expected values come from
// the fin-tube tables, the wire-gauge walls and hand calculation.
#include <gtest/gtest.h>

#include <cmath>

#include "input/assign_fixture.h"
#include "input/assignment.h"
#include "input/fin_tubes.h"

namespace hx {
namespace {

using TubeTest = test::FamilyAssignTest;

// A plain tube: fin count 1, and the fin data are not touched.
TEST_F(TubeTest, PlainTube) {
    A(20, 40) = 5;
    X(1127) = 0;
    X(1128) = 0.75f;
    X(1129) = 0.065f;
    B_ASSIGN_TUBES();
    EXPECT_EQ(ZTYP(38), 1.0f);
    EXPECT_EQ(A(16, 38), 1.0f);
    EXPECT_EQ(A(20, 40), 5.0f);
    EXPECT_EQ(ZTKS(38), 0.065f);
}

// Tube type 2 in an SI job: 748 fins per metre are 19 fins per inch, and the
// general rule takes a fin height of 1/16 in: root = OD - 3.175 mm.
TEST_F(TubeTest, GeneralLowFinRuleInSiUnits) {
    ZTKS(124) = 2;
    X(1) = 2;
    X(1127) = 2;
    X(1128) = 19.05f;
    X(1129) = 1.651f;
    B_ASSIGN_TUBES();
    EXPECT_EQ(ZTYP(38), 748.0f);
    EXPECT_FLOAT_EQ(A(20, 40), 19.05f - 2 * 0.0625f * 25.4f);
    EXPECT_FLOAT_EQ(A(21, 40), 0.8f * 1.651f);
}

// Low-fin geometry tables: 30 fins per inch on a 3/4 in tube with a 0.049 in
// wall give root 0.686 in and 0.049 in under the fins; a 1 in tube with a
// 0.028 in wall (not valid for 1 in) falls to the general rule: fin height
// 0.032 in above 29 fins per inch, root 1 - 0.064 in, wall 0.8 t.
TEST_F(TubeTest, LowFinGeometryLookup) {
    struct Case {
        float od, wall, root, under;
    };
    for (const Case c :
         {Case{0.75f, 0.049f, 0.686f, 0.049f}, Case{1.0f, 0.028f, 1.0f - 0.064f, 0.8f * 0.028f},
          Case{0.625f, 0.065f, 0.561f, 0.065f}}) {
        SetUp();
        X(1127) = 5;  // 30 fins per inch
        X(1128) = c.od;
        X(1129) = c.wall;
        B_ASSIGN_TUBES();
        EXPECT_EQ(ZTYP(38), 30.0f);
        EXPECT_FLOAT_EQ(A(20, 40), c.root) << c.od << " x " << c.wall;
        EXPECT_FLOAT_EQ(A(21, 40), c.under) << c.od << " x " << c.wall;
        EXPECT_FALSE(emitted(874));
    }
}

// The 43-fin entry of the geometry tables.
TEST_F(TubeTest, FortyThreeFinEntry) {
    FinTubeResult r;
    EXPECT_EQ(B_FIN_TUBE_GEOMETRY(0.75f, 0.023f, 43, 0, 0, 1, r), FinLookup::found);
    EXPECT_FLOAT_EQ(r.root_diameter, 0.706f);
    EXPECT_FLOAT_EQ(r.wall_under_fins, 0.023f);
    EXPECT_EQ(B_FIN_TUBE_GEOMETRY(0.75f, 0.028f, 43, 0, 0, 1, r), FinLookup::not_found);
}

// Catalogue tubes: 19 fins per inch on a 3/4 in tube with a 0.049 in wall is
// case 12 (area 0.221 in2): D = sqrt(1.273 x 0.221), g = (0.625 - D) / 2.
// With a fin height the inside diameter OD - 2h - 1.6t is used instead:
// 40 fins, h = 0.034 in, 0.035 in wall: D = 0.626, g = (0.675 - 0.626) / 2.
TEST_F(TubeTest, CatalogueLookup) {
    X(1127) = 8;  // 19 fins per inch
    X(1128) = 0.75f;
    X(1129) = 0.049f;
    B_ASSIGN_TUBES();
    EXPECT_EQ(ZTYP(38), 19.0f);
    EXPECT_FLOAT_EQ(A(20, 40), 0.625f);
    EXPECT_NEAR(A(21, 40), (0.625 - std::sqrt(1.273 * 0.221)) / 2, 2e-6);

    SetUp();
    X(1127) = 10;  // 40 fins per inch
    X(1128) = 0.75f;
    X(1129) = 0.035f;
    X(1132) = 0.034f;
    B_ASSIGN_TUBES();
    EXPECT_EQ(ZTYP(38), 40.0f);
    EXPECT_FLOAT_EQ(A(20, 40), 0.675f);
    EXPECT_NEAR(A(21, 40), (0.675 - (0.75 - 0.068 - 0.056)) / 2, 2e-6);
}

// An OD outside the lookup's classes gives message 874 and the general rule.
TEST_F(TubeTest, UnlistedFinTubeDiameter) {
    X(1127) = 8;
    X(1128) = 0.8f;
    X(1129) = 0.049f;
    B_ASSIGN_TUBES();
    EXPECT_TRUE(emitted(874));
    EXPECT_FLOAT_EQ(A(20, 40), 0.8f - 0.125f);  // 19 fins: fin height 1/16 in
}

// Given root diameter and wall under the fins (items 1796, 1797) are taken.
TEST_F(TubeTest, GivenFinDataAreTaken) {
    X(1127) = 5;
    X(1128) = 0.75f;
    X(1129) = 0.049f;
    X(1796) = 0.7f;
    X(1797) = 0.04f;
    B_ASSIGN_TUBES();
    EXPECT_EQ(A(20, 40), 0.7f);
    EXPECT_EQ(A(21, 40), 0.04f);
}

// SI fin counts per metre are snapped to the tables' fins per inch: tube
// type 4 gives 1102 per metre = 27.99 per inch, taken as 28.
TEST_F(TubeTest, SiFinCountSnapsToTheTable) {
    ZTKS(124) = 2;
    X(1) = 2;
    X(1127) = 4;
    X(1128) = 19.05f;   // 3/4 in
    X(1129) = 1.2446f;  // 0.049 in
    B_ASSIGN_TUBES();
    EXPECT_EQ(ZTYP(38), 1102.0f);
    EXPECT_FLOAT_EQ(A(20, 40), 0.680f * 25.4f);
    EXPECT_FLOAT_EQ(A(21, 40), 0.049f * 25.4f);
}

// Tube wall from the wire gauge (inches in US jobs, millimetres otherwise);
// a gauge without an entry falls to the material default with message 704.
TEST_F(TubeTest, WallFromWireGauge) {
    struct Case {
        float unit_set, gauge, wall;
        bool message;
    };
    for (const Case c :
         {Case{1, 16, 0.065f, false}, Case{2, 16, 1.651f, false}, Case{1, 14, 0.083f, false},
          Case{1, 24, 0.022f, false}, Case{1, 19, 0.083f, true}, Case{2, 19, 2.108f, true},
          Case{1, 30, 0.083f, true}}) {
        SetUp();
        X(1) = c.unit_set;
        X(1284) = c.gauge;
        B_ASSIGN_TUBES();
        EXPECT_EQ(ZTKS(38), c.wall) << "gauge " << c.gauge << " unit set " << c.unit_set;
        EXPECT_EQ(emitted(704), c.message) << "gauge " << c.gauge;
    }
}

// A U-tube bundle has at least two passes; item 1152 is rewritten.
TEST_F(TubeTest, UTubeBundleHasTwoPasses) {
    X(202) = 7;
    X(1152) = 1;
    B_ASSIGN_TUBES();
    EXPECT_EQ(ZDIMC(125), 2.0f);
    EXPECT_EQ(X(1152), 2.0f);

    SetUp();
    X(202) = 2;
    X(1152) = 0;
    B_ASSIGN_TUBES();
    EXPECT_EQ(ZDIMC(125), 1.0f);
    EXPECT_EQ(X(1152), 0.0f);
}

// Layout-angle code: 45 -> 4, 60 -> 2, 90 -> 3, anything else 1.
TEST_F(TubeTest, LayoutAngleCode) {
    struct Case {
        float angle, code;
    };
    for (const Case c : {Case{30, 1}, Case{45, 4}, Case{60, 2}, Case{90, 3}, Case{0, 1}}) {
        SetUp();
        X(1151) = c.angle;
        B_ASSIGN_TUBES();
        EXPECT_EQ(ZDIMC(38), c.code) << c.angle;
    }
}

// Pass-partition arrangement: a U-tube bundle with four passes takes 1 (with
// message 678 when another was asked for); without an arrangement, four
// passes take 3 in shells with a longitudinal baffle and 2 otherwise.
TEST_F(TubeTest, PassPartitionArrangement) {
    struct Case {
        float rear, shell, passes, item1153, expected;
        bool message;
    };
    for (const Case c :
         {Case{7, 1, 4, 2, 1, true}, Case{7, 1, 4, 0, 1, false}, Case{2, 1, 4, 0, 2, false},
          Case{2, 3, 4, 0, 3, false}, Case{2, 1, 4, 2, 2, false}, Case{2, 1, 2, 0, 0, false}}) {
        SetUp();
        X(202) = c.rear;
        X(203) = c.shell;
        X(1152) = c.passes;
        X(1153) = c.item1153;
        B_ASSIGN_TUBES();
        EXPECT_EQ(ZTYP(44), c.expected) << c.rear << " " << c.shell << " " << c.passes;
        EXPECT_EQ(emitted(678), c.message);
    }
}

// Baffles: type 8 has no baffle material and copies item 1230 raw; four
// baffles with no spacing give one fifth of the tube length.
TEST_F(TubeTest, Baffles) {
    X(1227) = 8;
    X(1226) = 5;
    X(1230) = -2;
    B_ASSIGN_TUBES();
    EXPECT_EQ(ZMAT(39), 0.0f);
    EXPECT_EQ(ZDIMA(39), -2.0f);

    SetUp();
    X(1227) = 1;
    X(1139) = 100;
    X(1228) = 4;
    X(1231) = 0;
    X(203) = 1;
    B_ASSIGN_TUBES();
    EXPECT_EQ(ZMAT(39), 1.0f);  // item 1226 = 0 gives material 1
    EXPECT_FLOAT_EQ(ZDIME(39), 20.0f);
    EXPECT_EQ(ZDIMA(39), 1.0f);  // E shell: horizontal cut by default
}

// Cuts of double-segmental baffles outside 20-40 % raise message 368 once.
TEST_F(TubeTest, DoubleSegmentalCutRange) {
    struct Case {
        float cut1, cut2;
        bool message;
    };
    for (const Case c : {Case{25, 35, false}, Case{15, 35, true}, Case{25, 45, true},
                         Case{0, 0, false}, Case{20, 40, false}}) {
        SetUp();
        X(1227) = 2;
        X(1251) = c.cut1;
        X(1252) = c.cut2;
        B_ASSIGN_TUBES();
        EXPECT_EQ(emitted(368), c.message) << c.cut1 << " " << c.cut2;
        EXPECT_EQ(ZDIMB(39), c.cut1);
    }
}

// Tube length in feet (US) is converted to inches and written back.
TEST_F(TubeTest, TubeLengthInFeet) {
    X(1135) = 16;
    B_ASSIGN_TUBES();
    EXPECT_EQ(ZDIMB(38), 192.0f);
    EXPECT_EQ(X(1139), 192.0f);

    SetUp();
    X(1) = 2;
    ZTKS(124) = 2;
    X(1135) = 4877;
    B_ASSIGN_TUBES();
    EXPECT_EQ(ZDIMB(38), 4877.0f);
    EXPECT_EQ(X(1139), 0.0f);
}

// Component 37: item 1136 (-1 none, 0 the default 0.125 in or 3 mm); the rear
// value needs a rear tubesheet; item 1017 = 2 clears both and the items.
TEST_F(TubeTest, Component37) {
    struct Case {
        float unit_system, item1136, rear_material, item282, front, rear;
    };
    for (const Case c :
         {Case{1, 0, 1, 0, 0.125f, 0.125f}, Case{2, 0, 1, 0, 3, 3}, Case{1, -1, 1, 0, 0, 0},
          Case{1, 0.2f, 0, 0.3f, 0.2f, 0}, Case{1, 0.2f, 1, 0.3f, 0.2f, 0.3f}}) {
        SetUp();
        ZTKS(124) = c.unit_system;
        X(1136) = c.item1136;
        ZMAT(12) = c.rear_material;
        X(282) = c.item282;
        B_ASSIGN_TUBES();
        EXPECT_EQ(ZDIMG(37), c.front) << c.item1136;
        EXPECT_EQ(ZDIMI(37), c.rear) << c.item1136;
    }
    SetUp();
    X(1017) = 2;
    X(1136) = 0.2f;
    X(282) = 0.3f;
    ZMAT(12) = 1;
    B_ASSIGN_TUBES();
    EXPECT_EQ(ZDIMG(37), 0.0f);
    EXPECT_EQ(ZDIMI(37), 0.0f);
    EXPECT_EQ(X(1136), 0.0f);
    EXPECT_EQ(X(282), 0.0f);
}

}  // namespace
}  // namespace hx
