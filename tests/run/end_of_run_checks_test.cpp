// End-of-run checks: the material-substitution notes and the look-back checks
// of the finished results. The expected messages follow from the rules of
// each check applied by hand to the values set here.
#include "run/end_of_run_checks.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/access.h"
#include "material/mat_prop_hook.h"
#include "parts/tubesheets/expanded_joint.h"
#include "run/section_fixture.h"

namespace hx {
namespace {

using Numbers = std::vector<int>;

class EndOfRunChecks : public test::SectionFixture {
  protected:
    void SetUp() override {
        SectionFixture::SetUp();
        RC(rc::LENGTH_FACTOR) = 1;
        RC(rc::ICOMP) = 99;
    }
    void TearDown() override {
        set_mat_prop_fetch(nullptr);
        SectionFixture::TearDown();
    }
    static UHX_CHECK_TABLES& tables() { return engine().uhx_checks; }
    static float& joint(int word) { return engine().tube_joint.word(word); }
    const test::EmittedMessage* find(int number) {
        last = messages();
        for (const auto& m : last)
            if (m.number == number) return &m;
        return nullptr;
    }
    std::vector<test::EmittedMessage> last;
};

TEST_F(EndOfRunChecks, SubstitutedMaterialsAreNotedAndTaken) {
    ZMAT(5) = 516;
    engine().substituted.material(5) = 285;
    ZMAT(6) = 516;  // no substitute
    ZMAT(8) = 300;  // the same material
    engine().substituted.material(8) = 300;
    engine().substituted.material(9) = 300;  // component 9 does not exist
    B_NOTE_MATERIAL_CHANGES();
    ASSERT_EQ(messages().size(), 1u);
    const test::EmittedMessage m = messages()[0];
    EXPECT_EQ(m.number, 643);
    EXPECT_EQ(m.kind, "Note");
    EXPECT_EQ(m.component, 5);
    EXPECT_EQ(m.value1, 516.0f);
    EXPECT_EQ(m.value2, 285.0f);
    EXPECT_EQ(ZMAT(5), 285.0f);
    EXPECT_EQ(ZMAT(6), 516.0f);
    EXPECT_EQ(ZMAT(9), 0.0f);
}

// The slot keeps the largest calculated value and the largest allowable
// among its violations: (30, 20) and (25, 24) give 30 and 24.
TEST_F(EndOfRunChecks, StressSlotTakesTheLargestValueAndAllowable) {
    tables().UHX_SHELL_VALUES(uhx_cell(1, 1, 1, 1)) = 30;
    tables().UHX_SHELL_LIMITS_1(uhx_cell(1, 1, 1, 1)) = 20;
    tables().UHX_SHELL_VALUES(uhx_cell(2, 1, 3, 2)) = -25;
    tables().UHX_SHELL_LIMITS_1(uhx_cell(2, 1, 3, 2)) = 24;
    tables().UHX_SHELL_VALUES(uhx_cell(3, 2, 13, 2)) = 10;  // within its allowable
    tables().UHX_SHELL_LIMITS_1(uhx_cell(3, 2, 13, 2)) = 50;
    B_END_RUN_CHECKS();
    const auto* m = find(776);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->component, 1);
    EXPECT_EQ(m->value1, 30.0f);
    EXPECT_EQ(m->value2, 24.0f);
    // Slot 2 (compressive shell stress) saw -25 against an allowable of 0:
    // a violation without two positive values is not reported.
    EXPECT_EQ(find(777), nullptr);
}

TEST_F(EndOfRunChecks, ShellStressWarningGivesWayToTheTubesheetSectionsReport) {
    tables().Arsigma_sOut(uhx_cell(1, 1, 2, 1)) = 50;
    tables().UHX_SHELL_LIMITS_3(uhx_cell(1, 1, 2, 1)) = 40;
    B_END_RUN_CHECKS();
    ASSERT_NE(find(793), nullptr);

    fresh();
    RC(rc::LENGTH_FACTOR) = 1;
    tables().Arsigma_sOut(uhx_cell(1, 1, 2, 1)) = 50;
    tables().UHX_SHELL_LIMITS_3(uhx_cell(1, 1, 2, 1)) = 40;
    engine().fixed_ts_results->stress_limit_switch = 1;
    B_END_RUN_CHECKS();
    EXPECT_EQ(find(793), nullptr);
}

TEST_F(EndOfRunChecks, TubeAndTubesheetSlots) {
    // Compressive tube stress of the second values table in the uncorroded
    // pass: message 876 in place of 782.
    tables().UHX_TUBE_VALUES_2(uhx_cell(1, 1, 1, 2)) = -10;
    tables().UHX_TUBE_LIMITS_1(uhx_cell(1, 1, 1, 2)) = 5;
    // Tubesheet stress on side 2: charged to the rear tubesheet.
    tables().UHX_TS_VALUES_1(uhx_cell(4, 2, 7, 1)) = -60;
    tables().UHX_TS_LIMITS_1(uhx_cell(4, 2, 7, 1)) = 45;
    B_END_RUN_CHECKS();
    const auto* tube = find(876);
    ASSERT_NE(tube, nullptr);
    EXPECT_EQ(tube->component, 38);
    EXPECT_EQ(tube->value1, 10.0f);
    EXPECT_EQ(tube->value2, 5.0f);
    EXPECT_EQ(find(782), nullptr);
    const auto* ts = find(783);
    ASSERT_NE(ts, nullptr);
    EXPECT_EQ(ts->component, 12);
    EXPECT_EQ(ts->value1, 60.0f);
}

TEST_F(EndOfRunChecks, JointLoadsAgainstTheAllowablesOfTheJointsRow) {
    joint(23) = 3;       // joint code 3
    joint(625 + 3) = 2;  // its row in the allowables tables
    // Loading case 4, row 2: word 64 + (2 - 1) + 10 (4 - 1) = 95, and 225.
    joint(95) = 100;
    joint(225) = 150;
    // The load at position 1, side 1, case 4, pass 1.
    joint(323 + uhx_cell(1, 1, 4, 1)) = 120;
    // Case 8 is beyond the cases the scan reads.
    joint(323 + uhx_cell(1, 1, 8, 1)) = 900;
    B_END_RUN_CHECKS();
    const auto* m = find(787);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->component, 38);
    EXPECT_EQ(m->value1, 120.0f);
    EXPECT_EQ(m->value2, 100.0f);
    EXPECT_EQ(find(788), nullptr);  // 120 is within 150
}

TEST_F(EndOfRunChecks, JointScanReadsTheAllowablesTheJointCalculationWrote) {
    // A code-3 joint (expanded, Appendix A row 8: fr = 0.70 without test,
    // 0.90 with) of 0.75 x 0.065 tubes, Sa = 17 500, Syt = Syts = 30 000,
    // equal expansion coefficients (fT = 1), fe = 1, fy = 0.5: c = 0.5;
    // At = 3.1416 (0.375^2 - 0.31^2) = 0.1398797, Ft = At Sa = 2447.895;
    // row 8: LA = 0.5 (0.70) Ft = 856.763, LB = 0.5 (0.90) Ft = 1101.553;
    // row 1 (welded only) would allow LA = 0.8 Ft = 1958.316.
    // A tube load of 1000 in loading case 4 (f = 1) exceeds LA of row 8,
    // not LB: message 787 with 1000 against 856.763, no 788.
    ZTKS(124) = 1;
    RC(100) = 1;
    X(1495) = X(1299) = 6.5f;
    X(1494) = 27;
    X(1298) = 27.9f;
    X(4021) = 2;
    float fe = 1, area = 0, flag_a = 0, flag_b = 0, t = 300, mu = 0;
    std::array<float, kJointRows> fr_a{}, l_a{}, l_b{}, fr_b{};
    B_EXPANDED_JOINT(3, 0.75f, 0.065f, 0.5f, 30000, 30000, fe, 17500, area, fr_a, l_a, 1000, l_b,
                     fr_b, flag_a, flag_b, t, 1.5f, mu);
    joint(323 + uhx_cell(1, 1, 4, 1)) = 1000;
    B_END_RUN_CHECKS();
    const auto* m = find(787);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->component, 38);
    EXPECT_EQ(m->value1, 1000.0f);
    EXPECT_NEAR(m->value2, 856.763f, 0.01f);
    EXPECT_EQ(find(788), nullptr);
}

TEST_F(EndOfRunChecks, AJointRowOutsideTheTablesNamesNoAllowable) {
    joint(23) = 3;
    joint(628) = 11;            // the tables have ten rows
    joint(64 + 10 + 30) = 100;  // where row 11 of case 4 would read: row 1 of case 5
    joint(323 + uhx_cell(1, 1, 4, 1)) = 120;
    B_END_RUN_CHECKS();
    EXPECT_EQ(find(787), nullptr);
}

TEST_F(EndOfRunChecks, AJointCodeBeyondTheRowMapCountsAsRowOne) {
    joint(23) = 5000;      // its map word would lie beyond the block
    joint(64 + 30) = 100;  // row 1 of case 4
    joint(323 + uhx_cell(1, 1, 4, 1)) = 120;
    B_END_RUN_CHECKS();
    const auto* m = find(787);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->value2, 100.0f);
}

TEST_F(EndOfRunChecks, JointComparisonAndSaddleSummary) {
    X(1661) = 2;
    joint(572) = 10;  // B: words 571..574
    joint(576) = 12;  // E: words 575..578
    SADDLE_SUMMARY& s = engine().saddle_summary;
    s.word(7) = 5;
    s.word(8) = 4;
    s.word(9) = 0;
    s.word(10) = -1;
    B_END_RUN_CHECKS();
    const auto* m = find(789);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->component, 0);
    EXPECT_EQ(m->value1, 10.0f);
    EXPECT_EQ(m->value2, 12.0f);
    const auto* saddle = find(692);
    ASSERT_NE(saddle, nullptr);
    EXPECT_EQ(saddle->component, 47);
    EXPECT_EQ(saddle->value1, 5.0f);
    EXPECT_EQ(saddle->value2, 4.0f);
    const auto* negative = find(694);
    ASSERT_NE(negative, nullptr);
    EXPECT_EQ(negative->value2, -1.0f);
    // The second 692 of the same component is dropped by the emitter.
    int count = 0;
    for (const auto& x : last) count += x.number == 692;
    EXPECT_EQ(count, 1);
}

// A tube of outside diameter 1.0 and wall 0.3: ratio 1.0 / 0.4 = 2.5; the
// pitch 1.25 is below 1.0 + 2 x 0.3 = 1.6.
TEST_F(EndOfRunChecks, TubeWallRatioAndPitch) {
    ZDIMD(38) = 1;
    ZOD(38) = 1.0f;
    ZTKS(38) = 0.3f;
    ZDIMA(38) = 1.25f;
    B_END_RUN_CHECKS();
    const auto* ratio = find(975);
    ASSERT_NE(ratio, nullptr);
    EXPECT_FLOAT_EQ(ratio->value1, 2.5f);
    const auto* pitch = find(914);
    ASSERT_NE(pitch, nullptr);
    EXPECT_FLOAT_EQ(pitch->value1, 1.25f);
    EXPECT_FLOAT_EQ(pitch->value2, 1.6f);
}

TEST_F(EndOfRunChecks, StandardFlangesAsBodyFlanges) {
    ZDIMC(125) = 2;
    ZTKS(125) = 1;
    for (int k : {17, 18, 19, 21}) {
        ZMAT(k) = 1;
        ZTYP(k) = 52;
    }
    B_END_RUN_CHECKS();
    std::vector<int> charged;
    for (const auto& m : messages())
        if (m.number == 968) charged.push_back(m.component);
    EXPECT_EQ(charged, (std::vector<int>{17, 19}));
}

TEST_F(EndOfRunChecks, AnEarlierRunsViolationsAreNotReportedAgain) {
    tables().UHX_SHELL_VALUES(uhx_cell(1, 1, 1, 1)) = 30;
    tables().UHX_SHELL_LIMITS_1(uhx_cell(1, 1, 1, 1)) = 20;
    B_END_RUN_CHECKS();
    ASSERT_NE(find(776), nullptr);

    // The next run has no violation: nothing from the scans.
    tables() = UHX_CHECK_TABLES{};
    engine().messages = MESSAGE_MEMORY{};
    close_results_file();
    ASSERT_TRUE(open_results_file((job + "second.results").c_str()));
    results = job + "second.results";
    B_END_RUN_CHECKS();
    EXPECT_EQ(messages().size(), 0u);
}

TEST_F(EndOfRunChecks, GeometryAndMaterialRules) {
    // Welded pipe above NPS 24 on the shell.
    X(1204) = 1;
    ZMAT(1) = 200;
    ZOD(1) = 30;
    set_mat_prop_fetch([](int64_t, float, float&, float, float) {
        engine().material.result_name = "SA-53 E/B pipe Wld";
    });
    // Thin bolting of joint 101 (bolting standard 1: 0.625 in).
    ZMAT(123) = 1;
    ZMAT(101) = 1;
    ZOD(101) = 0.5f;
    // Tubesheet 11 below its minimum (method 2).
    ZDIMI(123) = 2;
    ZMAT(11) = 1;
    ZTKS(11) = 1;
    A(24, 15) = 1.5f;
    // Centre of gravity beyond the second saddle.
    ZDIMC(123) = 1;
    ZDIMH(129) = 100;
    ZDIMA(48) = 80;
    ZDIMA(47) = 20;
    // A flange ring behind the floating tubesheet that is not rigid enough.
    ZMAT(25) = 1;
    ZNO(25) = 4;
    engine().ifh_flange_check = {1.5f, 1, 2.0f};
    B_END_RUN_CHECKS();
    const struct {
        int number, component;
        float value1, value2;
    } expected[] = {
        {851, 1, 0, 0},     {875, 101, 0.5f, 0.625f}, {129, 11, 1, 1.5f},
        {972, 48, 100, 80}, {824, 25, 1.5f, 0},
    };
    for (const auto& e : expected) {
        const auto* m = find(e.number);
        ASSERT_NE(m, nullptr) << e.number;
        EXPECT_EQ(m->component, e.component) << e.number;
        EXPECT_FLOAT_EQ(m->value1, e.value1) << e.number;
        EXPECT_FLOAT_EQ(m->value2, e.value2) << e.number;
    }
}

TEST_F(EndOfRunChecks, APipeNameWithoutTheWeldedMarkIsNoWeldedPipe) {
    X(1204) = 1;
    ZMAT(1) = 200;
    ZOD(1) = 30;
    set_mat_prop_fetch([](int64_t, float, float&, float, float) {
        engine().material.result_name = "SA-106 B smls pipe";
    });
    B_END_RUN_CHECKS();
    EXPECT_EQ(find(851), nullptr);
}

}  // namespace
}  // namespace hx
