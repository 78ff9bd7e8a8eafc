#include <gtest/gtest.h>

#include "data/access.h"
#include "data/general_cells.h"
#include "input/assign_fixture.h"
#include "input/assignment.h"

namespace hx::test {
namespace {

using Final = AssignTest;
using Misc = AssignTest;

void give_all(std::initializer_list<int> ks) {
    for (int k : ks) {
        ZMAT(k) = 1129;
        ZTYP(k) = 9;
    }
}

// A U-tube rear end removes the rear head cylinder, the shell cover
// cylinder, the rear cover, the rear tubesheet, the rear flange with its
// bolting and gasket and the expansion joint; it raises the tube passes to
// at least 2 and keeps the shell cover.
TEST_F(Final, UTubeRearEndRemovesTheRearComponents) {
    X(201) = 2;
    X(202) = 7;
    X(213) = 1;
    ZTKS(125) = 2;
    give_all({3, 4, 6, 12, 18, 32, 102, 117});
    ZNO(117) = 2;
    ZMAT(7) = 0;
    B_ASSIGN_FINAL();
    for (int k : {3, 4, 6, 12, 18, 32, 102, 117}) EXPECT_EQ(ZMAT(k), 0.0f) << k;
    EXPECT_EQ(ZTYP(117), 0.0f);
    EXPECT_EQ(ZNO(117), 0.0f);
    EXPECT_EQ(ZMAT(7), 1.0f);  // the shell cover is created
    EXPECT_EQ(X(1152), 2.0f);
    EXPECT_EQ(ZDIMC(125), 2.0f);
    EXPECT_EQ(X(205), 1.0f);
    EXPECT_EQ(X(1376), 1.0f);
}

// A U-tube tubesheet welded to the shell (item 214 = 2) has no shell flange:
// a shell-flange material of the job (item 802, in ZMAT 21) leaves no
// flange 21 nor its gasket 35, so that the tubesheet is integral with the
// shell; with item 214 = 1 the bolted shell flange stays. The bolting 101
// of the bonnet flange stays in both.
TEST_F(Final, UTubeTubesheetWeldedToTheShellHasNoShellFlange) {
    for (const float item214 : {2.0f, 1.0f}) {
        X(201) = 2;
        X(202) = 7;
        X(207) = 2;
        X(213) = 1;
        X(214) = item214;
        ZTKS(125) = 2;
        give_all({17, 21, 31, 35, 101});
        B_ASSIGN_FINAL();
        const bool welded = item214 == 2.0f;
        EXPECT_EQ(ZMAT(21) > 0, !welded) << item214;
        EXPECT_EQ(ZMAT(35) > 0, !welded) << item214;
        EXPECT_GT(ZMAT(17), 0.0f) << item214;
        EXPECT_GT(ZMAT(101), 0.0f) << item214;
    }
}

// Rear end W changes the equipment kind to 3, so a joint of type 91 to 93
// is then removed.
TEST_F(Final, RearEndWIsAFloatingHeadWithoutFixedJoint) {
    X(202) = 8;
    ZTKS(125) = 1;
    ZTYP(117) = 92;
    ZMAT(117) = 1129;
    B_ASSIGN_FINAL();
    EXPECT_EQ(ZTKS(125), 3.0f);
    EXPECT_EQ(ZMAT(117), 0.0f);
    EXPECT_EQ(ZMAT(32), 1326.0f);
    EXPECT_EQ(ZMAT(36), 1326.0f);
}

TEST_F(Final, FixedTubesheetsKeepTheirJoint) {
    X(202) = 2;
    ZTKS(125) = 1;
    ZTYP(117) = 92;
    ZMAT(117) = 1129;
    B_ASSIGN_FINAL();
    EXPECT_EQ(ZMAT(117), 1129.0f);
}

// A tube pitch equal to the tube OD becomes 1.25 x OD with message 181 for
// component 38; a pitch of 0 is left alone.
TEST_F(Final, TubePitchNotAboveTheTubeDiameter) {
    ZOD(38) = 0.75f;
    ZDIMA(38) = 0.75f;
    B_ASSIGN_FINAL();
    EXPECT_FLOAT_EQ(ZDIMA(38), 0.9375f);
    EXPECT_EQ(messages(), (std::vector<Message>{{181, "Warning", 38, 0, 0}}));
}

TEST_F(Final, ZeroTubePitchIsLeftAlone) {
    ZOD(38) = 0.75f;
    B_ASSIGN_FINAL();
    EXPECT_EQ(ZDIMA(38), 0.0f);
    EXPECT_TRUE(messages().empty());
}

// Two failed bolt-circle pairs of a type-5 rear end give two messages 915,
// one for each flange, in slot order.
TEST_F(Final, BoltCirclesLargerThanTheFlange) {
    X(202) = 5;
    ZOD(17) = 30;
    ZDIMA(101) = 31;  // fails for 17, passes for 21 (ZOD 32)
    ZOD(21) = 32;
    ZOD(18) = 20;
    ZDIMA(102) = 19;  // passes
    ZOD(23) = 25;
    ZDIMA(105) = 26;  // fails
    B_ASSIGN_FINAL();
    EXPECT_EQ(messages(),
              (std::vector<Message>{{915, "Warning", 17, 30, 31}, {915, "Warning", 23, 25, 26}}));
}

// A cylinder of generic material (code 100 or less) with OD 30 in is not
// matched against the pipe sizes (above 24 in).
TEST_F(Final, LargeGenericCylinderIsNotMatchedToAPipeSize) {
    ZMAT(1) = 1;
    ZOD(1) = 30;
    ZDIMH(1) = 29;
    B_ASSIGN_FINAL();
    EXPECT_EQ(ZOD(1), 30.0f);
    EXPECT_EQ(ZDIMH(1), 29.0f);
}

// Up to 24 in the pipe sizes decide: one of the two diameters is dropped
// (the inside value when a size is found, the outside one when not).
TEST_F(Final, SmallGenericCylinderIsMatchedToAPipeSize) {
    ZMAT(1) = 1;
    ZOD(1) = 20;
    ZDIMH(1) = 19;
    B_ASSIGN_FINAL();
    EXPECT_TRUE((ZOD(1) == 0) != (ZDIMH(1) == 0));
}

// A lap-joint flange (type 32) with hub length, hub slope and array 23 all
// positive becomes type 18 and keeps 32 in array 24 (m + 7).
TEST_F(Final, LapJointFlangeWithHubDataBecomesHubbed) {
    X(251) = 1;  // the cover flanges 19 and 20 stay
    X(301) = 1;
    ZTYP(19) = 32;
    ZDIMC(19) = 1.5f;
    ZDIMG(19) = 0.25f;
    A(23, 19) = 0.5f;
    ZTYP(20) = 31;
    ZDIMC(20) = 1.5f;  // no slope
    A(24, 27) = 7;
    B_ASSIGN_FINAL();
    EXPECT_EQ(ZTYP(19), 18.0f);
    EXPECT_EQ(A(24, 26), 32.0f);
    EXPECT_EQ(ZTYP(20), 31.0f);
    EXPECT_EQ(A(24, 27), 0.0f);
}

// Cover material 1102 becomes material 1 before the cover-code look-up; a
// listed code sets the flag of its cover.
TEST_F(Final, CoverMaterialsAndTheCoverCodeList) {
    ZMAT(5) = 1102;
    ZMAT(6) = 4067;
    ZMAT(7) = 7976;  // the last code of the list
    B_ASSIGN_FINAL();
    EXPECT_EQ(ZMAT(5), 1.0f);
    EXPECT_EQ(A(19, 48), 0.0f);
    EXPECT_EQ(A(19, 49), 1.0f);
    EXPECT_EQ(A(19, 50), 1.0f);
}

TEST(CoverCodeTable, ListedCodesOnlyAndOnlyValidCells) {
    reset_run_state(engine());
    B_FIND_IN_CODE_TABLE(1479, 5);
    EXPECT_EQ(A(19, 48), 1.0f);
    B_FIND_IN_CODE_TABLE(1480, 6);
    EXPECT_EQ(A(19, 49), 0.0f);
    B_FIND_IN_CODE_TABLE(1479, 200);  // no cell 243: nothing, no fault
    B_FIND_IN_CODE_TABLE(1479, -100);
}

TEST_F(Final, BaffleSmallerThanHalfTheShell) {
    ZDIMH(1) = 24;
    ZOD(39) = 11.9f;
    B_ASSIGN_FINAL();
    EXPECT_EQ(message_numbers(), std::vector<int>{463});
}

TEST_F(Final, FrontHeadThicknessWithItem147) {
    X(147) = 3;
    ZTKS(2) = 0.5f;
    A(16, 2) = 0.5f;
    B_ASSIGN_FINAL();
    EXPECT_EQ(X(147), 0.0f);
    EXPECT_EQ(A(16, 2), 0.0f);
    EXPECT_EQ(messages(), (std::vector<Message>{{741, "Note", 0, 0, 0}}));
}

TEST_F(Final, VesselClassWithFullRadiography) {
    RC(rc::ICOMP) = 7;
    X(1998) = 3.7f;
    X(15) = 1;
    X(16) = 1;
    B_ASSIGN_FINAL();
    EXPECT_EQ(messages(),
              (std::vector<Message>{{926, "Warning", 0, 0, 0}, {927, "Warning", 0, 0, 0}}));
}

TEST_F(Final, Items238And1685) {
    X(238) = 2;
    B_ASSIGN_FINAL();
    EXPECT_EQ(X(238), 0.0f);
    EXPECT_EQ(X(1736), 2.0f);
    EXPECT_EQ(message_numbers(), std::vector<int>{925});
}

// The neck check of item 238 = 2 (an exemption from the area calculation)
// is retired at input: with item 1736 = 1 (area replacement asked for) the
// request is dropped without a note and the full area replacement runs;
// item 1685 = 2 (pressure-area after the areas) goes to 1736 = 2 with note
// 925 as item 238 does.
TEST_F(Final, NeckCheckRetiredBeforeAreaReplacement) {
    X(238) = 2;
    X(1736) = 1;
    B_ASSIGN_FINAL();
    EXPECT_EQ(X(238), 0.0f);
    EXPECT_EQ(X(1736), 1.0f);
    EXPECT_TRUE(message_numbers().empty());
}

TEST_F(Final, PressureAreaAfterAreasBecomesPressureArea) {
    X(1685) = 2;
    B_ASSIGN_FINAL();
    EXPECT_EQ(X(1685), 0.0f);
    EXPECT_EQ(X(1736), 2.0f);
    EXPECT_EQ(message_numbers(), std::vector<int>{925});
}

TEST_F(Final, NozzleLocationsOfHeadsOfKindTen) {
    X(251) = 10;
    X(301) = 10;
    ZNO(61) = 2;
    ZNO(62) = 3;
    ZNO(63) = 8;
    ZNO(64) = 9;
    B_ASSIGN_FINAL();
    EXPECT_EQ(ZNO(61), 1.0f);
    EXPECT_EQ(ZNO(62), 3.0f);
    EXPECT_EQ(ZNO(63), 9.0f);
    EXPECT_EQ(ZMAT(2), 1.0f);
    EXPECT_EQ(ZMAT(3), 1.0f);
}

TEST_F(Final, FloatingHeadTKeepsCoversAndDropsTheRearCylinder) {
    X(202) = 6;
    ZTKS(125) = 3;
    ZMAT(3) = 1129;
    ZOD(3) = 30;
    B_ASSIGN_FINAL();
    EXPECT_EQ(ZMAT(3), 0.0f);
    EXPECT_EQ(ZOD(3), 0.0f);
    EXPECT_EQ(ZMAT(4), 1.0f);
    EXPECT_EQ(ZMAT(7), 1.0f);
}

// No front head flange (item 207 = 1): the front joint loses its flange
// and gasket, and, unless item 214 keeps the shell's front flange (or the
// front end is C), the shell's flange, gasket and the joint's bolting 101
// too: no bolting is left for a joint without flanges. Item 214 = 1 keeps
// the shell flange and so the bolting.
TEST_F(Final, NoFrontHeadFlangeRemovesTheJointsBolting) {
    const struct {
        float front_end, item214;
        bool joint_kept;
    } cases[] = {{5, 0, false}, {2, 0, false}, {5, 1, true}, {3, 0, true}};
    for (const auto& c : cases) {
        reset_run_state(engine());
        use_built_program_folder();
        X(1) = 1;
        ZTKS(124) = 1;
        X(201) = c.front_end;
        X(207) = 1;
        X(214) = c.item214;
        ZTKS(125) = 2;
        give_all({17, 31, 21, 35, 101});
        B_ASSIGN_FINAL();
        EXPECT_EQ(ZMAT(17), 0.0f) << c.front_end;
        EXPECT_EQ(ZMAT(31), 0.0f) << c.front_end;
        for (int k : {21, 35, 101})
            EXPECT_EQ(ZMAT(k) > 0, c.joint_kept) << c.front_end << " " << c.item214 << " " << k;
    }
}

TEST_F(Final, NoTubeSideRemovesTheTubeSideJoints) {
    ZTKS(125) = 5;
    give_all({35, 36, 105, 2});
    ZDIMC(125) = 2;
    X(204) = 1;
    B_ASSIGN_FINAL();
    for (int k : {35, 36, 105, 2}) EXPECT_EQ(ZMAT(k), 0.0f) << k;
    EXPECT_EQ(ZDIMC(125), 0.0f);
}

TEST_F(Misc, GeneralItemsAndTestPressureFactors) {
    X(51) = 5;
    X(63) = 6;
    X(74) = 7;
    ZMAT(124) = 195;
    ZTYP(124) = 150;
    X(62) = 1.5f;
    B_ASSIGN_MISC();
    EXPECT_EQ(A(20, 38), 5.0f);
    EXPECT_EQ(ZDIMI(185), 6.0f);
    EXPECT_EQ(ZDIMJ(192), 7.0f);
    EXPECT_FLOAT_EQ(ZDIMI(184), 1.3f);  // 195 / 150
    EXPECT_EQ(ZDIMJ(184), 1.5f);        // no test pressure: item 62
}

// A test pressure with a design pressure of 0 gives no ratio: the factor is
// taken from its item, and 1.43 when that is 0.
TEST_F(Misc, DesignPressureOfZeroNeverDivides) {
    ZMAT(124) = 195;
    ZTYP(124) = 0;
    ZMAT(125) = 100;
    ZTYP(125) = 0;
    X(62) = 1.25f;
    B_ASSIGN_MISC();
    EXPECT_EQ(ZDIMI(184), 1.43f);
    EXPECT_EQ(ZDIMJ(184), 1.25f);
}

// The selector 3 factors: items 55..60 and 63, 64 go raw into ZDIMI and
// ZDIMJ of components 181, 182, 183 and 185 (the table of raw copies: item
// 55 in ZDIMI(181), 56 in ZDIMJ(181), ..., 64 in ZDIMJ(185)); 184 takes the
// test-pressure factors, here items 61 and 62 since no test pressure is
// given. The pairs are the cells the named factors reach.
TEST_F(Misc, SelectorThreeFactorsStandInTheirPairs) {
    for (int n = 55; n <= 64; ++n) X(n) = static_cast<float>(n) + 0.5f;
    B_ASSIGN_MISC();
    const int first_items[] = {55, 57, 59, 61, 63};
    for (int j = 1; j <= 5; ++j) {
        const float item = static_cast<float>(first_items[j - 1]);
        EXPECT_EQ(ZDIMI(180 + j), item + 0.5f) << j;
        EXPECT_EQ(ZDIMJ(180 + j), item + 1.5f) << j;
        EXPECT_EQ(&gen::code3_first(j), &ZDIMI(180 + j)) << j;
        EXPECT_EQ(&gen::code3_second(j), &ZDIMJ(180 + j)) << j;
    }
    EXPECT_EQ(gen::code3_first(gen::kCode3SafetyFactor), 55.5f);
    EXPECT_EQ(gen::code3_first(gen::kCode3TestFactors), 61.5f);
    EXPECT_EQ(gen::code3_second(gen::kCode3TestFactors), 62.5f);
}

TEST_F(Misc, SelectorThreeCapsTheFlangeDesignModes) {
    X(2) = 3;
    X(579) = 2;
    X(591) = 0;
    B_ASSIGN_MISC();
    EXPECT_EQ(X(579), 1.0f);
    EXPECT_EQ(X(591), 0.0f);
}

}  // namespace
}  // namespace hx::test
