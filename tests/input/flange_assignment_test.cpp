// Body flanges, flange presence by TEMA type and the tubesheets acting as
// flanges. Expected values follow from the assignment rules of the body
// flanges (attribute j of the flange in group g is item 3104 + 10 j + g).
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "input/assign_fixture.h"
#include "input/assignment.h"

namespace hx {
namespace {

using test::FamilyAssignTest;

// Attribute item of flange m: groups 19:1, 17:2, 21:3, 22:4, 23:5, 18:6, 20:7.
int attr(int m, int j) {
    const int group = m == 19   ? 1
                      : m == 17 ? 2
                      : m == 21 ? 3
                      : m == 22 ? 4
                      : m == 23 ? 5
                      : m == 18 ? 6
                                : 7;
    return 3104 + 10 * j + group;
}

using FlangeTest = FamilyAssignTest;

// A flange with design mode -1 loses its own, its bolting's and its gasket's
// material; the front end that needs it (TEMA B) gives all three back.
TEST_F(FlangeTest, RemovedFlangeIsRestoredByTheFrontEndThatNeedsIt) {
    X(201) = 2;  // front end B
    X(202) = 2;
    X(652) = 5;
    X(653) = 6;
    X(654) = 7;
    X(attr(17, 0)) = -1;
    X(588) = 15;
    X(589) = 16;
    X(590) = 17;
    B_ASSIGN_BODY_FLANGES(17, 101, 31);
    EXPECT_EQ(ZMAT(17), 0.0f);
    EXPECT_EQ(ZMAT(101), 0.0f);
    EXPECT_EQ(ZMAT(31), 0.0f);

    B_SET_FLANGE_PRESENCE();
    EXPECT_EQ(ZMAT(17), 15.0f);
    EXPECT_EQ(ZMAT(101), 16.0f);
    EXPECT_EQ(ZMAT(31), 17.0f);
    EXPECT_EQ(ZTYP(17), 11.0f);  // no design mode, no type selector: type 11
    EXPECT_EQ(ZNO(17), 1.0f);
}

// Flanges 17 and 21 share the bolting 101: its bolt circle ends as the larger
// of their two attribute-10 values, whichever comes first.
TEST_F(FlangeTest, SharedBoltingKeepsTheLargerBoltCircle) {
    struct Case {
        float bc17, bc21, expected;
    };
    for (const Case c : {Case{30.0f, 32.5f, 32.5f}, Case{34.0f, 32.5f, 34.0f}}) {
        SetUp();
        X(attr(17, 10)) = c.bc17;
        X(attr(21, 10)) = c.bc21;
        B_ASSIGN_BODY_FLANGES(17, 101, 31);
        B_ASSIGN_BODY_FLANGES(21, 101, 35);
        EXPECT_EQ(ZDIMA(101), c.expected) << c.bc17 << " / " << c.bc21;
    }
}

// Flange 23 with flange number code 9 under selector 1 sends its gasket
// values to component 37 and checks that gasket's material (1327 to 1329).
TEST_F(FlangeTest, Flange23WithCode9UsesGasket37AndChecksItsMaterial) {
    X(attr(23, 2)) = 9;
    X(attr(23, 16)) = 40;
    X(attr(23, 17)) = 0.5f;
    B_ASSIGN_BODY_FLANGES(23, 105, 36);
    EXPECT_EQ(ZOD(37), 40.0f);
    EXPECT_EQ(ZDIMA(37), 0.5f);
    EXPECT_EQ(ZOD(36), 0.0f);
    EXPECT_TRUE(emitted(470));

    SetUp();
    ZMAT(37) = 1328;
    X(attr(23, 2)) = 9;
    X(attr(23, 16)) = 40;
    B_ASSIGN_BODY_FLANGES(23, 105, 36);
    EXPECT_EQ(ZOD(37), 40.0f);
    EXPECT_FALSE(emitted(470));

    // Under selector 2 the gasket stays component 36.
    SetUp();
    ZDIMG(123) = 2;
    X(attr(23, 2)) = 9;
    X(attr(23, 16)) = 40;
    B_ASSIGN_BODY_FLANGES(23, 105, 36);
    EXPECT_EQ(ZOD(36), 40.0f);
    EXPECT_EQ(ZOD(37), 0.0f);
}

// Standard flanges: the standard type comes from attribute 3, else from the
// side's type selector of the same call, else from an earlier flange of the
// same run, else 1 (type code 51).
TEST_F(FlangeTest, StandardFlangeTypeFollowsTheRememberedType) {
    // Nothing remembered: type 1.
    X(attr(19, 0)) = 2;
    B_ASSIGN_BODY_FLANGES(19, 103, 33);
    EXPECT_EQ(ZTYP(19), 51.0f);

    // Attribute 3 of flange 19 is remembered for flange 17.
    SetUp();
    X(attr(19, 0)) = 2;
    X(attr(19, 3)) = 4;
    X(attr(17, 0)) = 2;
    B_ASSIGN_BODY_FLANGES(19, 103, 33);
    B_ASSIGN_BODY_FLANGES(17, 101, 31);
    EXPECT_EQ(ZTYP(19), 54.0f);
    EXPECT_EQ(ZTYP(17), 54.0f);

    // The tube-side selector of the same call wins over the remembered type,
    // when the flange has a material.
    SetUp();
    X(attr(19, 0)) = 2;
    X(attr(19, 3)) = 4;
    X(attr(17, 0)) = 2;
    X(652) = 1;
    X(592) = 3;
    B_ASSIGN_BODY_FLANGES(19, 103, 33);
    B_ASSIGN_BODY_FLANGES(17, 101, 31);
    EXPECT_EQ(ZTYP(17), 53.0f);
}

// The remembered type lives for one design run only: a new run that gives no
// type starts again from type 1.
TEST_F(FlangeTest, RememberedStandardTypeDoesNotOutliveTheRun) {
    X(attr(19, 0)) = 2;
    X(attr(19, 3)) = 3;
    B_ASSIGN_BODY_FLANGES(19, 103, 33);
    EXPECT_EQ(ZTYP(19), 53.0f);

    reset_run_state(engine());  // the next design run
    ZDIMG(123) = 1;
    X(attr(17, 0)) = 2;
    B_ASSIGN_BODY_FLANGES(17, 101, 31);
    EXPECT_EQ(ZTYP(17), 51.0f);
}

// Attribute 6 = 2 sets the overlay flag of the flange and of every later
// flange of the run that gives no attribute 6, and ZOD(123) = 4; a new run
// forgets it.
TEST_F(FlangeTest, RememberedAttribute6IsRunScoped) {
    X(attr(19, 6)) = 2;
    B_ASSIGN_BODY_FLANGES(19, 103, 33);
    B_ASSIGN_BODY_FLANGES(17, 101, 31);
    EXPECT_EQ(ZDIMJ(19), 1.0f);
    EXPECT_EQ(ZDIMJ(17), 1.0f);
    EXPECT_EQ(ZOD(123), 4.0f);

    reset_run_state(engine());
    ZDIMG(123) = 1;
    B_ASSIGN_BODY_FLANGES(17, 101, 31);
    EXPECT_EQ(ZDIMJ(17), 0.0f);
    EXPECT_EQ(ZOD(123), 0.0f);
}

// The rating index 1..24 of a standard flange becomes its rating; any other
// value is kept as given.
TEST_F(FlangeTest, RatingIndexSelectsTheStandardRating) {
    struct Case {
        float item, expected;
    };
    for (const Case c : {Case{1, 150}, Case{4, 600}, Case{7, 2500}, Case{8, 10}, Case{14, 100},
                         Case{22, 160}, Case{24, 320}, Case{25, 25}, Case{0.5f, 0.5f}}) {
        SetUp();
        X(attr(18, 0)) = 2;
        X(attr(18, 4)) = c.item;
        B_ASSIGN_BODY_FLANGES(18, 102, 32);
        EXPECT_EQ(ZDIMG(18 + 84), c.expected) << "index " << c.item;
    }
}

// Designed flanges: the sketch number gives the type code; sketches 8 to 11
// differ under design-code selector 2.
TEST_F(FlangeTest, DesignedFlangeSketchGivesTheTypeCode) {
    struct Case {
        float selector, sketch, expected;
    };
    for (const Case c : {Case{1, 1, 32}, Case{1, 2, 31}, Case{1, 8, 11}, Case{1, 11, 14},
                         Case{2, 8, 16}, Case{2, 9, 16}, Case{2, 10, 16}, Case{2, 11, 15},
                         Case{1, 12, 18}, Case{1, 18, 27}, Case{1, 19, 77}, Case{1, 2.5f, 77}}) {
        SetUp();
        ZDIMG(123) = c.selector;
        ZTYP(20) = 77;
        X(attr(20, 1)) = c.sketch;
        B_ASSIGN_BODY_FLANGES(20, 104, 34);
        EXPECT_EQ(ZTYP(20), c.expected) << "selector " << c.selector << " sketch " << c.sketch;
        EXPECT_EQ(A(19, 20), c.sketch);
    }
}

// Dimensions of a designed flange, including the ring-type defaults for
// flange number codes 3 to 5 (0.125 in and 1/64 in, times 25.4 in SI jobs).
TEST_F(FlangeTest, DesignedFlangeDimensions) {
    ZTKS(124) = 2;  // SI
    X(attr(18, 2)) = 4;
    X(attr(18, 7)) = 800;
    X(attr(18, 9)) = 60;
    X(attr(18, 14)) = 24;
    X(attr(18, 15)) = 20;
    B_ASSIGN_BODY_FLANGES(18, 102, 32);
    EXPECT_EQ(ZNO(18), 4.0f);
    EXPECT_EQ(ZOD(18), 800.0f);
    EXPECT_EQ(A(21, 18), 800.0f);
    EXPECT_EQ(ZDIMA(18), 0.0f);  // no inside diameter given
    EXPECT_EQ(ZTKS(18), 60.0f);
    EXPECT_EQ(ZDIMF(25), 60.0f);
    EXPECT_EQ(A(28, 32), 60.0f);
    EXPECT_EQ(ZNO(102), 24.0f);
    EXPECT_EQ(ZOD(102), 20.0f);
    EXPECT_EQ(ZDIMD(102), 20.0f);
    EXPECT_FLOAT_EQ(ZDIMH(18), 3.175f);
    EXPECT_FLOAT_EQ(ZDIMG(27), 0.396875f);
}

// Item 597 = 2 sets ZNO(2), ZNO(3) and ZOD(123) in every call.
TEST_F(FlangeTest, Item597Equal2MarksBothHeadCylinders) {
    X(597) = 2;
    B_ASSIGN_BODY_FLANGES(22, 105, 36);
    EXPECT_EQ(ZNO(2), 1.0f);
    EXPECT_EQ(ZNO(3), 1.0f);
    EXPECT_EQ(ZOD(123), 4.0f);
}

// A component number that is not a body flange assigns nothing.
TEST_F(FlangeTest, UnknownFlangeNumberAssignsNothing) {
    X(3105) = 2;
    B_ASSIGN_BODY_FLANGES(24, 101, 31);
    B_ASSIGN_BODY_FLANGES(0, 101, 31);
    EXPECT_EQ(ZMAT(24), 0.0f);
    EXPECT_EQ(ZTYP(24), 0.0f);
}

// Which body flanges the TEMA front and rear ends call for (present flanges
// get the fixed materials of selector 1).
TEST_F(FlangeTest, FlangePresenceByTemaType) {
    struct Case {
        const char* name;
        float front, rear, shell, item213, kind;
        std::set<int> present;
    };
    const std::vector<Case> cases = {
        {"BEM", 2, 2, 1, 0, 1, {17, 18}},
        {"AES", 1, 5, 1, 0, 3, {17, 18, 19, 21, 22, 23}},
        {"BEU", 2, 7, 1, 0, 2, {17, 21}},
        {"BEU, bolted shell cover", 2, 7, 1, 1, 2, {17, 21, 22}},
        {"NEU", 4, 7, 1, 0, 2, {19}},
        {"DEU", 5, 7, 1, 0, 2, {}},
        {"AKT, no shell cover", 1, 6, 6, 0, 3, {17, 18, 19, 21}},
        {"AEW", 1, 8, 1, 0, 3, {17, 18, 19, 21, 22}},
        {"AEL", 1, 1, 1, 0, 1, {17, 18, 19, 20}},
        {"AES without tube side", 1, 5, 1, 0, 5, {17, 18, 19, 21, 22}},
    };
    for (const Case& c : cases) {
        SetUp();
        X(201) = c.front;
        X(202) = c.rear;
        X(203) = c.shell;
        X(213) = c.item213;
        ZTKS(125) = c.kind;
        B_SET_FLANGE_PRESENCE();
        std::set<int> present;
        for (int m = 17; m <= 23; ++m)
            if (ZMAT(m) > 0) present.insert(m);
        EXPECT_EQ(present, c.present) << c.name;
        for (int m : c.present) {
            EXPECT_EQ(ZMAT(m), 1109.0f) << c.name << " flange " << m;
            EXPECT_EQ(ZTYP(m), 11.0f) << c.name << " flange " << m;
        }
    }
}

// A kettle with a TEMA T rear end and no item 213 gets item 213 = 2 and has
// neither flange 22 nor 23.
TEST_F(FlangeTest, KettleWithPullThroughHeadSetsItem213) {
    X(201) = 1;
    X(202) = 6;
    X(203) = 6;
    B_SET_FLANGE_PRESENCE();
    EXPECT_EQ(X(213), 2.0f);
    EXPECT_EQ(ZMAT(22), 0.0f);
    EXPECT_EQ(ZMAT(23), 0.0f);
}

// Default flange types from the side's design mode and type selector; the
// tube-side set serves flanges 17 to 20, the shell-side set 21 to 23.
TEST_F(FlangeTest, DefaultTypeFromDesignModeAndSelector) {
    struct Case {
        float mode, selector, code_option, expected17;
    };
    for (const Case c : {Case{1, 1, 1, 11}, Case{1, 1, 2, 16}, Case{1, 2, 1, 21}, Case{1, 2, 2, 16},
                         Case{0, 3, 1, 31}, Case{1, 4, 1, 41}, Case{2, 1, 1, 51}, Case{2, 4, 1, 54},
                         Case{2, 0, 1, 11}}) {
        SetUp();
        X(201) = 2;
        X(202) = 2;
        RC(24) = c.code_option;
        X(591) = c.mode;
        X(592) = c.selector;
        B_SET_FLANGE_PRESENCE();
        EXPECT_EQ(ZTYP(17), c.expected17)
            << "mode " << c.mode << " selector " << c.selector << " option " << c.code_option;
    }
    // Shell side: flange 21 of a U-tube bundle takes items 579 and 580.
    SetUp();
    X(201) = 2;
    X(202) = 7;
    X(579) = 2;
    X(580) = 2;
    X(576) = 3;
    B_SET_FLANGE_PRESENCE();
    EXPECT_EQ(ZTYP(21), 52.0f);
    EXPECT_EQ(ZMAT(21), 3.0f);
}

// Rear flange 20 of a TEMA P rear end is a lap-joint type 31 when designed.
TEST_F(FlangeTest, OutsidePackedRearFlangeIsLapJoint) {
    X(201) = 2;
    X(202) = 4;
    X(301) = 1;
    X(591) = 1;
    X(592) = 1;
    B_SET_FLANGE_PRESENCE();
    EXPECT_EQ(ZTYP(20), 31.0f);
    EXPECT_EQ(ZTYP(17), 11.0f);
}

// Components 24 and 25: geometry from the flange items when given, else from
// the component's own block; the floating head (TEMA S) takes its backing
// device code from item 211, else the standard labels, else 2.
TEST_F(FlangeTest, TubesheetsActingAsFlanges) {
    X(687) = 2.5f;   // thickness from the front flange block
    X(957) = 9.0f;   // thickness of the component's own block (951 + 6): not used
    X(955) = 30;     // outside diameter from the own block (951 + 4)
    X(956) = 1.25f;  // ZDIMA from the own block (951 + 5)
    B_ASSIGN_COMP_24_25(24);
    EXPECT_EQ(ZTKS(24), 2.5f);
    EXPECT_EQ(ZOD(24), 30.0f);
    EXPECT_EQ(ZDIMA(24), 1.25f);
    EXPECT_EQ(ZMAT(24), 0.0f);

    struct Case {
        float item211, rc194, expected;
    };
    for (const Case c : {Case{3, 4, 3}, Case{0, 4, 4}, Case{0, 0, 2}}) {
        SetUp();
        X(202) = 5;
        X(211) = c.item211;
        RC(194) = c.rc194;
        B_ASSIGN_COMP_24_25(25);
        EXPECT_EQ(ZNO(25), c.expected);
        EXPECT_EQ(ZMAT(25), 1.0f);
        EXPECT_EQ(ZTYP(25), 1.0f);
    }
}

}  // namespace
}  // namespace hx
