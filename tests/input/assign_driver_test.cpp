#include "input/assign_driver.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "input/assign_fixture.h"
#include "input/assignment.h"

namespace hx::test {
namespace {

using Driver = AssignTest;
using OptionWords = AssignTest;
using BaffleSpacing = AssignTest;

// --- option words -------------------------------------------------------------

TEST_F(OptionWords, LinesAreCutIntoFourCharacterWords) {
    engine().job.run_option_lines[0] = "TRACBCYLSPCF";
    engine().job.run_option_lines[4] = std::string(76, '-') + "LAST";
    assign::rebuild_option_words();
    RUN_OPTION_WORDS& w = engine().option_words;
    EXPECT_EQ(w.at(1, 1).view(), "TRAC");
    EXPECT_EQ(w.at(1, 2).view(), "BCYL");
    EXPECT_EQ(w.at(1, 3).view(), "SPCF");
    EXPECT_EQ(w.at(1, 4).view(), "    ");
    EXPECT_EQ(w.at(5, 20).view(), "LAST");
    EXPECT_EQ(w.word(100).view(), "LAST");
}

// Blank option lines leave 100 blank words, even after a change code had set
// "TRAC" (words 1, 2, 21 and 22).
TEST_F(OptionWords, BlankLinesOverwriteTraceWordsOfTheChangeCodes) {
    RUN_OPTION_WORDS& w = engine().option_words;
    w.word(1) = "TRAC";
    w.word(2) = "BCYL";
    w.word(21) = "TRAC";
    w.word(22) = "BCYL";
    B_ASSIGN();
    for (int n = 1; n <= kOptionWords; ++n) EXPECT_TRUE(w.word(n).blank()) << n;
}

// --- rear tubesheet ---------------------------------------------------------------

// Rear head type 75 (a U-tube bonnet) skips the rear tubesheet; 70 and 80
// do not.
TEST(RearTubesheet, AssignedUnlessTheRearHeadIsStrictlyBetween70And80) {
    EXPECT_FALSE(assign::rear_tubesheet_assigned(75));
    EXPECT_FALSE(assign::rear_tubesheet_assigned(71));
    EXPECT_FALSE(assign::rear_tubesheet_assigned(79));
    EXPECT_TRUE(assign::rear_tubesheet_assigned(70));
    EXPECT_TRUE(assign::rear_tubesheet_assigned(80));
    EXPECT_TRUE(assign::rear_tubesheet_assigned(11));
}

// --- array 18 (1) -------------------------------------------------------------------

TEST_F(Driver, Array18CountLimitedByTheShellDiameter) {
    const struct {
        float od, item137;
        int given;  // items 3861.. that are not 0
        float expected;
        bool message;
    } cases[] = {
        {20, 0, 4, 4, true},   // up to 24 in: no limit
        {36, 0, 4, 3, true},   // above 24 up to 48: at most 3
        {60, 0, 3, 2, true},   // above 48 up to 72: 2 when above 2
        {60, 0, 1, 1, false},  // 1: no message
        {80, 0, 4, 4, true},   // above 72: no limit
        {20, 5, 4, 0, false},  // item 137 = 5: no count
        {20, 3, 0, 3, true},   // item 137 of 2 to 4 is taken
    };
    for (const auto& c : cases) {
        reset_run_state(engine());
        ZTKS(124) = 1;
        ZOD(1) = c.od;
        X(137) = c.item137;
        for (int j = 0; j < c.given; ++j) X(3861 + j) = 1;
        assign::assign_shell_array18();
        EXPECT_EQ(A(18, 1), c.expected) << c.od << " " << c.given;
        EXPECT_EQ(engine().messages.number(1) == 457, c.message) << c.od << " " << c.given;
    }
}

TEST_F(Driver, Array18DiameterInInchesForMillimetreJobs) {
    ZTKS(124) = 2;
    ZDIMH(1) = 1524;  // 60 in
    for (int j = 0; j < 4; ++j) X(3861 + j) = 1;
    assign::assign_shell_array18();
    EXPECT_EQ(A(18, 1), 2.0f);
}

// --- kettle weir ------------------------------------------------------------------------

TEST_F(Driver, KettleWeirKeptOnlyWithItsNozzleOrWhenAsked) {
    const struct {
        float item1755;
        bool weir_nozzle;
        bool kept;
    } cases[] = {{0, false, false}, {0, true, true}, {2, true, false}, {1, false, true}};
    for (const auto& c : cases) {
        reset_run_state(engine());
        X(203) = 6;
        X(1401) = 1129;
        X(1755) = c.item1755;
        if (c.weir_nozzle) ZNO(64) = 8;
        assign::assign_kettle_weir();
        EXPECT_EQ(ZMAT(46), c.kept ? 1129.0f : 0.0f);
        EXPECT_EQ(ZTYP(46), c.kept ? 0.0f : -1.0f);
    }
}

// --- cladding and radiography -------------------------------------------------------------

TEST_F(Driver, RadiographyFlagsUnderAsme) {
    ZDIMG(123) = 1;
    X(185) = 2;  // clad plate kind
    X(15) = 0;
    X(16) = 1;
    assign::assign_cladding_and_radiography();
    EXPECT_EQ(A(25, 10), 2.0f);  // shell side
    EXPECT_EQ(A(24, 10), 0.0f);  // tube side: item 16 = 1 with b = 2 sets nothing
    EXPECT_EQ(A(25, 8), 0.0f);   // no cladding switch
}

TEST_F(Driver, RadiographyCombinationMessage931) {
    ZDIMG(123) = 1;
    X(185) = 1;
    X(15) = 1;
    X(16) = 3;
    assign::assign_cladding_and_radiography();
    EXPECT_EQ(A(24, 10), 1.0f);  // a flag that is 0 becomes 1
    EXPECT_EQ(message_numbers(), std::vector<int>{931});
}

TEST_F(Driver, CladdingMaterialsAndThicknesses) {
    X(184) = 1;     // cladding switch
    X(452) = 1500;  // shell cladding material, thickness not given
    X(527) = 1510;
    X(537) = 0.2f;
    X(1004) = 1700;  // front cover: material from item 1004
    X(270) = 0.1f;
    assign::assign_cladding_and_radiography();
    EXPECT_EQ(A(25, 9), 1.0f);
    EXPECT_EQ(A(25, 1), 1500.0f);
    EXPECT_EQ(A(27, 1), 0.125f);  // default allowance in US customary units
    EXPECT_EQ(A(25, 4), 1510.0f);
    EXPECT_EQ(A(27, 4), 0.2f);
    EXPECT_EQ(X(253), 1700.0f);
    EXPECT_EQ(X(185), 2.0f);
    EXPECT_EQ(A(25, 5), 1700.0f);
    EXPECT_EQ(A(27, 5), 0.1f);
    EXPECT_EQ(A(25, 8), 2.0f);
}

TEST_F(Driver, DefaultCladdingThicknessInMillimetres) {
    ZTKS(124) = 2;
    X(184) = 1;
    X(552) = 1500;
    assign::assign_cladding_and_radiography();
    EXPECT_EQ(A(27, 127), 3.0f);
}

// --- nozzle positions ---------------------------------------------------------------------------

TEST_F(Driver, NozzlePositionsOfAOnePassShell) {
    X(203) = 1;
    ZNO(61) = 3;
    ZNO(62) = 7;
    assign::check_nozzle_positions();
    EXPECT_EQ(A(16, 74), 2.0f);
    EXPECT_EQ(ZDIMC(62), 1.0f);
    EXPECT_EQ(ZDIMC(61), 2.0f);
    EXPECT_EQ(message_numbers(), std::vector<int>{881});
}

TEST_F(Driver, OnlyAFrontNozzleGivesMessage882) {
    X(203) = 1;
    ZNO(65) = 4;
    assign::check_nozzle_positions();
    EXPECT_EQ(A(16, 74), 1.0f);
    EXPECT_EQ(ZDIMC(65), 1.0f);
    EXPECT_EQ(message_numbers(), std::vector<int>{882});
}

TEST_F(Driver, NozzleAlreadyMarkedLeavesTheOthers) {
    X(203) = 1;
    ZNO(61) = 3;
    ZDIMC(61) = 1;
    ZNO(62) = 7;
    assign::check_nozzle_positions();
    EXPECT_EQ(A(16, 74), 1.0f);
    EXPECT_EQ(ZDIMC(62), 0.0f);
    EXPECT_TRUE(messages().empty());
}

// --- baffle spacing ------------------------------------------------------------------------

// Shell code 4 with 10 baffles: 8 baffles and message 884. Hand calculation
// with U = 240, h = 20: u = 20 (8 - 4) = 80, l = m = 2h = 40, span
// 80 + 2 x 40 + 40 = 200; end spacings (240 - 200) / 2 = 20 each.
TEST_F(BaffleSpacing, DoubleSplitFlowReducesTheCountToAMultipleOfFour) {
    X(203) = 4;
    ZDIMB(38) = 240;
    ZTYP(39) = 1;
    ZDIME(39) = 20;
    ZNO(39) = 10;
    assign::assign_baffle_spacing(2);
    EXPECT_EQ(ZNO(39), 8.0f);
    EXPECT_EQ(A(29, 39), 200.0f);
    EXPECT_EQ(A(30, 41), 40.0f);
    EXPECT_EQ(A(30, 42), 40.0f);
    EXPECT_EQ(A(30, 44), 1.0f);
    EXPECT_EQ(A(31, 44), 1.0f);
    EXPECT_EQ(A(30, 40), 40.0f);  // 2h, at least l/2 + h
    EXPECT_EQ(A(29, 41), 20.0f);
    EXPECT_EQ(A(29, 42), 20.0f);
    EXPECT_EQ(message_numbers(), std::vector<int>{884});
}

// Split flow (shell code 3) with 9 baffles: 8 and message 883; the central
// spacing from the end spacings: e = 140 - 10 (8 - 2) - 15 - 25 = 40.
TEST_F(BaffleSpacing, SplitFlowCentralSpacingFromTheEndSpacings) {
    X(203) = 3;
    ZDIMB(38) = 140;
    ZTYP(39) = 4;
    ZDIME(39) = 10;
    ZNO(39) = 9;
    X(222) = 15;
    X(223) = 25;
    assign::assign_baffle_spacing(2);
    EXPECT_EQ(ZNO(39), 8.0f);
    EXPECT_EQ(A(30, 41), 40.0f);
    EXPECT_EQ(A(29, 39), 100.0f);
    EXPECT_EQ(A(30, 40), 20.0f);  // e / 2
    EXPECT_EQ(A(29, 41), 15.0f);
    EXPECT_EQ(A(29, 42), 25.0f);
    EXPECT_EQ(message_numbers(), std::vector<int>{883});
}

// Spacings that miss the tube length by 0.005 % are used unchanged; by
// 0.02 % they are replaced by two equal spacings and message 250 for
// component 39. U = 1000, span 100 (9 - 1) = 800.
TEST_F(BaffleSpacing, EndSpacingsMustMakeUpTheTubeLength) {
    const struct {
        float outlet;
        float inlet_after, outlet_after;
        bool message;
    } cases[] = {{100.05f, 100, 100.05f, false},
                 {100.2f, 100, 100, true},
                 {99.8f, 100, 100, true},
                 {100, 100, 100, false}};
    for (const auto& c : cases) {
        reset_run_state(engine());
        RC(rc::ICOMP) = 5;
        X(203) = 1;
        ZDIMB(38) = 1000;
        ZTYP(39) = 4;
        ZDIME(39) = 100;
        ZNO(39) = 9;
        X(222) = 100;
        X(223) = c.outlet;
        assign::assign_baffle_spacing(2);
        EXPECT_EQ(A(29, 39), 800.0f);
        EXPECT_FLOAT_EQ(A(29, 41), c.inlet_after) << c.outlet;
        EXPECT_FLOAT_EQ(A(29, 42), c.outlet_after) << c.outlet;
        const bool sent = engine().messages.number(1) == 250;
        EXPECT_EQ(sent, c.message) << c.outlet;
        if (sent) {
            EXPECT_EQ(engine().messages.component(1), 39);
        }
        EXPECT_EQ(RC(rc::ICOMP), 5.0f);  // restored
    }
}

TEST_F(BaffleSpacing, OneEndGivenTheOtherMakesUpTheLength) {
    X(203) = 1;
    ZDIMB(38) = 1000;
    ZDIME(39) = 100;
    ZNO(39) = 9;
    X(223) = 70;
    assign::assign_baffle_spacing(2);
    EXPECT_EQ(A(29, 41), 130.0f);
    EXPECT_EQ(A(29, 42), 70.0f);
}

// Floating head S: the end allowance of 12 in is left at the rear end.
// U = 120, span 10 (9 - 1) = 80: inlet (120 - 12 - 80) / 2 = 14, outlet 26.
TEST_F(BaffleSpacing, FloatingHeadEndAllowance) {
    X(203) = 1;
    ZDIMB(38) = 120;
    ZTYP(39) = 1;
    ZDIME(39) = 10;
    ZNO(39) = 9;
    assign::assign_baffle_spacing(5);
    EXPECT_EQ(A(31, 41), 12.0f);
    EXPECT_EQ(A(29, 41), 14.0f);
    EXPECT_EQ(A(29, 42), 26.0f);
}

TEST_F(BaffleSpacing, UBendSupportCodes) {
    const struct {
        float i1651, i297, i203;
        float a21, a22, a31_41;
    } cases[] = {
        {3, 0, 1, 2, 3, 0},        // 2 and 3; no allowance
        {0, 0, 1, 1, 0, 0.3937f},  // 1 and 0, allowance 10 mm in inches
        {9, 0, 1, 1, 0, 0.3937f},  // no row: item 297 = 0 gives 1
        {2, 4, 6, 4, 1, 0.3937f},  // item 297 = 4 with a kettle: 1
        {2, 4, 1, 4, 2, 0.3937f},  // item 297 = 4 otherwise leaves array 22
    };
    for (const auto& c : cases) {
        reset_run_state(engine());
        ZTKS(124) = 1;
        X(203) = c.i203;
        X(1651) = c.i1651;
        X(297) = c.i297;
        ZDIMB(38) = 100;
        assign::assign_baffle_spacing(7);
        EXPECT_EQ(A(21, 39), c.a21) << c.i1651 << " " << c.i297;
        EXPECT_EQ(A(22, 39), c.a22) << c.i1651 << " " << c.i297;
        EXPECT_FLOAT_EQ(A(31, 41), c.a31_41) << c.i1651 << " " << c.i297;
    }
}

// Baffle type 5 with support plates between the baffles (item 1236): the
// spacing is divided and array 20 (39) counts 2 + 3 + 1 x (5 - 1) = 9.
TEST_F(BaffleSpacing, SupportPlatesDivideTheSpacingOfType5) {
    X(203) = 1;
    ZDIMB(38) = 100;
    ZTYP(39) = 5;
    ZDIME(39) = 10;
    ZNO(39) = 5;
    X(1236) = 1;
    X(1237) = 3;
    X(1238) = 2;
    assign::assign_baffle_spacing(2);
    EXPECT_EQ(A(30, 40), 5.0f);
    EXPECT_EQ(A(20, 39), 9.0f);
}

// A count of -1 plates would divide by zero: the spacing is left undivided.
TEST_F(BaffleSpacing, ANegativePlateCountDividesNothing) {
    X(203) = 1;
    ZDIMB(38) = 100;
    ZTYP(39) = 5;
    ZDIME(39) = 10;
    ZNO(39) = 5;
    X(1236) = -1;
    assign::assign_baffle_spacing(2);
    EXPECT_EQ(A(30, 40), 10.0f);
    EXPECT_EQ(A(20, 39), 0.0f);
}

TEST_F(BaffleSpacing, TypeEightHasNoCrossBaffles) {
    X(203) = 1;
    ZDIMB(38) = 100;
    ZTYP(39) = 8;
    ZDIME(39) = 10;
    ZNO(39) = 5;
    assign::assign_baffle_spacing(2);
    EXPECT_EQ(ZDIME(39), 0.0f);
    EXPECT_EQ(ZNO(39), 0.0f);
    EXPECT_EQ(A(30, 39), 100.0f);
    EXPECT_EQ(A(29, 41), 50.0f);
}

TEST_F(BaffleSpacing, NothingWithoutATubeLength) {
    ZTYP(39) = 1;
    ZDIME(39) = 10;
    ZNO(39) = 5;
    X(203) = 4;
    assign::assign_baffle_spacing(2);
    EXPECT_EQ(ZNO(39), 5.0f);
    EXPECT_EQ(A(30, 40), 0.0f);
}

// --- the whole driver ----------------------------------------------------------------------------

// A fixed-tubesheet exchanger A-E-N (front 1, shell 1, rear 3).
TEST_F(Driver, FixedTubesheetExchangerAEN) {
    X(201) = 1;
    X(202) = 3;
    X(203) = 1;
    X(451) = 1109;  // shell material (SA-516 70 plate) and outside diameter
    X(454) = 24;
    X(476) = 1123;  // front head cylinder material (SA-240 304 plate)
    X(526) = 1109;  // a shell cover cylinder, which fixed tubesheets remove
    X(352) = 1109;  // a shell cover
    X(7) = 150;
    X(8) = 100;
    B_ASSIGN();
    EXPECT_EQ(ZTYP(1), 10.0f);
    EXPECT_EQ(ZTYP(2), 11.0f);
    EXPECT_EQ(ZTYP(3), 32.0f);
    EXPECT_EQ(ZTKS(125), 1.0f);
    EXPECT_EQ(ZMAT(3), 1123.0f);  // the rear head cylinder takes the front one's material
    EXPECT_EQ(ZMAT(4), 0.0f);
    EXPECT_EQ(ZMAT(7), 0.0f);
    // The cover flanges get the fixed flange material of design-code selector 1.
    EXPECT_EQ(ZMAT(19), 1109.0f);
    EXPECT_EQ(ZMAT(20), 1109.0f);
    EXPECT_EQ(ZDIMD(123), 24.0f);  // shell diameter of the general data
    EXPECT_EQ(A(23, 124), 150.0f);
    EXPECT_EQ(ZTYP(124), 150.0f);
    EXPECT_EQ(X(251), 1.0f);
    EXPECT_EQ(X(301), 1.0f);
    EXPECT_EQ(message_numbers(), std::vector<int>{912});  // A and N with fixed tubesheets
}

TEST_F(Driver, ShellCodeTenGivesMessage797AndIsResetToOne) {
    X(201) = 2;
    X(202) = 2;
    X(203) = 10;
    B_ASSIGN();
    EXPECT_EQ(ZTYP(1), 100.0f);
    EXPECT_EQ(X(203), 1.0f);
    const std::vector<int> n = message_numbers();
    ASSERT_FALSE(n.empty());
    EXPECT_EQ(n.front(), 797);
}

TEST_F(Driver, ConeRingMaterialsAndPressureCellsInBar) {
    X(1) = 2;
    ZTKS(124) = 2;
    X(201) = 2;
    X(251) = 6;  // conical front head: cylinder type 25
    X(202) = 2;
    X(220) = 1140;
    X(7) = 10;
    X(239) = 3;
    B_ASSIGN();
    EXPECT_EQ(ZTYP(2), 25.0f);
    EXPECT_EQ(ZMAT(185), 1140.0f);
    EXPECT_EQ(ZMAT(186), 1140.0f);
    EXPECT_EQ(ZMAT(187), 0.0f);
    EXPECT_EQ(A(23, 124), 1.0f);  // 10 bar / 10
    EXPECT_EQ(A(16, 37), 3.0f);
}

}  // namespace
}  // namespace hx::test
