// The calculation section B_bmain1: the order of its stages, the conditions
// that choose them and the bounds of its repeat loops. The calculations are
// played by hooks of the stage table (see section_fixture.h); the expected
// orders and counts follow from the section's own rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/access.h"
#include "run/calc_section_steps.h"
#include "run/main_routine.h"
#include "run/section_fixture.h"
#include "util/vocabulary.h"

namespace hx {
namespace {

using Strings = std::vector<std::string>;

// A horizontal fixed-tubesheet exchanger on saddles, ASME rules.
void horizontal_fixed() {
    ZDIMG(123) = 1;  // design-code selector
    ZTKS(125) = 1;   // equipment kind: fixed tubesheets
    ZDIMC(123) = 1;  // support kind: saddles
    ZMAT(47) = 1;    // the saddles exist
    X(209) = 1;
}

// A vertical vessel on lugs.
void vertical_on_lugs(float support_type) {
    horizontal_fixed();
    ZDIMC(123) = 2;
    A(17, 130) = support_type;
}

class CalcSection : public test::SectionFixture {};

TEST_F(CalcSection, HorizontalExchangerRunsEveryStageOnceInOrder) {
    test::hooks().assign = horizontal_fixed;
    B_bmain1();
    // With no calculation asking for a repeat, each stage runs once, in the
    // section's order (no unit change, selector 1, no material-use check).
    const Strings expected = {"B_bmain1",
                              "B_CHANGE",
                              "B_ASSIGN",
                              "B_PLSET",
                              "B_SETMEA",
                              "B_WARN",
                              "B_PROPDM",
                              "B_GENSET",
                              "B_NZSET",
                              "B_FLSET",
                              "B_ANSI",
                              "B_MAIN_MATL_DATA",
                              "B_SHELL",
                              "B_TUBES",
                              "B_FRONT_END",
                              "B_REAR_END",
                              "B_BUNDLE",
                              "B_FLGS",
                              "B_TUBESHEETS",
                              "B_EXPANSION_JOINT",
                              "B_OVRDIM",
                              "B_SUPDIM",
                              "B_NOZZLS",
                              "B_FITLOC",
                              "B_NOZELV",
                              "B_TUBE_HOLES",
                              "B_MSCDIM",
                              "B_MASS2",
                              "B_WINDQU",
                              "B_ZICANA",
                              "B_SADDLE_SIZE",
                              "B_PWHT",
                              "B_MNDTMP",
                              "B_TEST_PRESS",
                              "B_LIFTGE",
                              "B_FINAL_CHECKS",
                              "B_NOTE_MATERIAL_CHANGES",
                              "B_WRITE_LAYOUT_FILES",
                              "B_RING_FLG_DIAMS",
                              "B_END_RUN_CHECKS"};
    EXPECT_EQ(call_trace(), expected);
    EXPECT_EQ(RC(23), 1.0f);  // set after the flange defaults
}

// A front end with a high-pressure closure (type 34): the closure is built
// and rated first at the end of the section, so that the heat treatment,
// the MDMT and the test pressures see the cover, the channel material and
// the bolting it builds.
TEST_F(CalcSection, ClosureRunsBeforeHeatTreatmentMdmtAndTestPressures) {
    test::hooks().assign = [] {
        horizontal_fixed();
        ZTYP(2) = 34;
    };
    B_bmain1();
    EXPECT_EQ(after("B_SADDLE_SIZE", 6), (Strings{"B_DCLOSE", "B_PWHT", "B_MNDTMP", "B_TEST_PRESS",
                                                  "B_LIFTGE", "B_FINAL_CHECKS"}));
    EXPECT_EQ(calls("B_DCLOSE"), 1);
}

// Year 1998 with selector 1 or less: note 773; otherwise selector 3 outside
// SI units: warning 471.
TEST_F(CalcSection, EditionAndUnitMessages) {
    const struct {
        int64_t year;
        float selector, units;
        std::vector<int> expected;
    } cases[] = {
        {1998, 1, 1, {773}}, {1998, 0, 2, {773}}, {1998, 3, 1, {471}},
        {1998, 3, 2, {}},    {2023, 3, 3, {471}}, {2023, 1, 1, {}},
    };
    for (const auto& c : cases) {
        fresh();
        host_year(c.year);
        static float selector;
        selector = c.selector;
        X(1) = c.units;
        test::hooks().assign = [] {
            horizontal_fixed();
            ZDIMG(123) = selector;
        };
        B_bmain1();
        EXPECT_EQ(message_numbers(), c.expected) << c.year << " s=" << c.selector;
        if (c.expected == std::vector<int>{773}) {
            ASSERT_EQ(messages().size(), 1u);
            EXPECT_EQ(messages()[0].kind, "Note");
            EXPECT_EQ(messages()[0].value1, 1998.0f);
        }
    }
}

TEST_F(CalcSection, NoTubeSideRenamesTheFlangePartsAndSkipsTheBundle) {
    test::hooks().assign = [] {
        horizontal_fixed();
        ZTKS(125) = 5;
    };
    B_bmain1();
    EXPECT_EQ(calls("B_TUBES"), 0);
    EXPECT_EQ(calls("B_BUNDLE"), 0);
    EXPECT_EQ(calls("B_TUBESHEETS"), 0);
    // The no-tube-side path: both ends, the shell with its design length,
    // the flanges, then the nozzles.
    EXPECT_EQ(after("B_MAIN_MATL_DATA", 5),
              (Strings{"B_FRONT_END", "B_REAR_END", "B_SHELL", "B_FLGS", "B_OVRDIM"}));
    // Names 203..210 of the vocabulary (the body-flange joint parts).
    const Strings renamed = {"Front Body Flange",        "Rear Body Flange",
                             "Front Body Flg Gasket",    "Rear Body Flg Gasket",
                             "Front Body Flg Bolting",   "Rear Body Flg Bolting",
                             "Front Body Flg Stub Ring", "Rear Body Flg Stub Ring"};
    const int targets[] = {17, 18, 31, 32, 101, 102, 107, 108};
    for (int i = 0; i < 8; ++i) {
        std::string name(BVOC_ENTRY(6, targets[i]));
        while (!name.empty() && name.back() == ' ') name.pop_back();
        EXPECT_EQ(name, renamed[i]) << targets[i];
    }
}

TEST_F(CalcSection, NoTubeSideDesignLengthAddsTheDishedCovers) {
    test::hooks().assign = [] {
        horizontal_fixed();
        ZTKS(125) = 5;
        ZDIMC(1) = 100;
        ZDIMD(1) = 90;
        ZTYP(5) = 2;  // dished front cover
        ZNO(5) = 6;
        ZDIMB(5) = 12;
        ZTKS(5) = 0.5f;
        A(17, 5) = 0.5f;
        ZTYP(6) = 1;  // no separate rear cover
    };
    B_bmain1();
    // v = max(100, 90) + 6 + (12 - 0.5 + 0.5 - 6) / 3 = 108
    EXPECT_FLOAT_EQ(ZDIMG(1), 108.0f);
    EXPECT_EQ(calls("B_SHELL"), 1);
}

TEST_F(CalcSection, NoTubeSideWithAType6HeadRunsThatEndAgain) {
    test::hooks().assign = [] {
        horizontal_fixed();
        ZTKS(125) = 5;
        ZDIMC(1) = 100;
        ZTYP(5) = 1;
        ZTYP(6) = 6;  // rear head calculated with the shell
        ZDIMB(6) = 20;
        ZTKS(1) = 0.75f;
        A(24, 9) = 4;
    };
    B_bmain1();
    // A type-6 end: the shell first (before the ends), then after the ends
    // the shell with the head term, and the rear end again.
    EXPECT_EQ(after("B_MAIN_MATL_DATA", 6),
              (Strings{"B_SHELL", "B_FRONT_END", "B_REAR_END", "B_SHELL", "B_REAR_END", "B_FLGS"}));
    EXPECT_FLOAT_EQ(ZDIMG(1), 120.0f);  // 100 + the rear head term 20
    EXPECT_EQ(ZTKS(1), 0.0f);           // cleared: array 31 (8) is not positive
    EXPECT_EQ(A(26, 9), 0.0f);          // the shell thickness, as it now stands
    EXPECT_EQ(A(27, 9), 4.0f);
}

// One pass and five repeats when the support value never settles; a ring
// or skirt support is calculated once.
TEST_F(CalcSection, VerticalSupportPassesAreBounded) {
    const struct {
        float type;
        bool settles;
        long expected;
    } cases[] = {{1, false, 6}, {2, false, 6}, {3, false, 1}, {4, false, 1}, {1, true, 1}};
    for (const auto& c : cases) {
        fresh();
        static float type;
        static bool settles;
        type = c.type;
        settles = c.settles;
        test::hooks().assign = [] { vertical_on_lugs(type); };
        test::hooks().versup = [](float& v, float& r) { r = settles ? v : v + 1; };
        B_bmain1();
        EXPECT_EQ(calls("B_VERSUP"), c.expected) << "type " << c.type;
        // The loads are recomputed with every repeat; no saddle analysis.
        EXPECT_EQ(calls("B_WINDQU"), c.expected);
        EXPECT_EQ(calls("B_ZICANA"), 0);
        EXPECT_EQ(engine().calc_pass.support_passes, c.type >= 3 ? 0 : c.expected);
    }
}

TEST_F(CalcSection, ASecondRunStartsWithAClearPassState) {
    test::hooks().assign = [] { vertical_on_lugs(1); };
    test::hooks().versup = [](float& v, float& r) { r = v + 1; };
    test::hooks().windqu = [](float&, float& request) { request = 1; };
    B_bmain1();
    const Strings first = call_trace();
    // Six passes in the loads loop, one more in the second pass of the chain.
    EXPECT_EQ(calls("B_VERSUP"), 7);
    EXPECT_EQ(calls("B_WINDQU"), 6);
    // A second run of the loaded library, with nothing cleared in between
    // but the trace: the same stages in the same order.
    engine().call_trace.stages.clear();
    B_bmain1();
    EXPECT_EQ(call_trace(), first);
}

TEST_F(CalcSection, LoadsSecondPassRunsTheChainOnceMore) {
    test::hooks().assign = horizontal_fixed;
    test::hooks().windqu = [](float&, float& request) { request = 1; };
    B_bmain1();
    EXPECT_EQ(calls("B_WINDQU"), 1);  // not called again in the second pass
    EXPECT_EQ(calls("B_SHELL"), 1);
    EXPECT_EQ(calls("B_FLGS"), 2);
    EXPECT_EQ(calls("B_TUBESHEETS"), 2);
    EXPECT_EQ(calls("B_NOZZLS"), 2);
    EXPECT_EQ(A(16, 128), 1.0f);
    // The second pass resumes at the flanges, after the first loads pass.
    EXPECT_EQ(after("B_WINDQU", 2), (Strings{"B_FLGS", "B_TUBESHEETS"}));
}

TEST_F(CalcSection, LoadsSecondPassWithoutTubeSideTakesTheNoTubeSidePath) {
    test::hooks().assign = [] {
        horizontal_fixed();
        ZTKS(125) = 5;
    };
    test::hooks().windqu = [](float&, float& request) { request = 1; };
    B_bmain1();
    EXPECT_EQ(calls("B_WINDQU"), 1);
    EXPECT_EQ(calls("B_FRONT_END"), 2);
    EXPECT_EQ(after("B_WINDQU", 3), (Strings{"B_FRONT_END", "B_REAR_END", "B_SHELL"}));
}

TEST_F(CalcSection, RestartFromTheTopHappensOnce) {
    test::hooks().assign = horizontal_fixed;
    X(1376) = 1;  // expansion joint option as entered
    // The fixed-tubesheet analysis asks for a restart every time.
    test::hooks().tubesheets = [](int64_t&) { A(16, 46) = 1; };
    B_bmain1();
    EXPECT_EQ(calls("B_ASSIGN"), 2);
    EXPECT_EQ(calls("B_CHANGE"), 2);
    EXPECT_EQ(calls("B_TUBESHEETS"), 2);
    EXPECT_EQ(X(1376), 2.0f);
    EXPECT_EQ(X(1377), 3.0f);
    EXPECT_TRUE(engine().calc_pass.restarted);
    EXPECT_EQ(after("B_TUBESHEETS", 2), (Strings{"B_CHANGE", "B_ASSIGN"}));
}

TEST_F(CalcSection, SaddleRepeatsAreBoundedByTheirCounters) {
    const struct {
        bool dimension_changes, overloaded;
        long expected;  // saddle analyses
    } cases[] = {{false, false, 1}, {true, false, 4}, {false, true, 4}, {true, true, 7}};
    for (const auto& c : cases) {
        fresh();
        static bool changes, overloaded;
        changes = c.dimension_changes;
        overloaded = c.overloaded;
        test::hooks().assign = [] {
            horizontal_fixed();
            if (overloaded) {
                A(18, 47) = 2;
                A(21, 47) = 1;
            }
        };
        test::hooks().saddle_size = [](float& previous) {
            previous = ZNO(121);
            if (changes) ZNO(121) += 1;
        };
        B_bmain1();
        EXPECT_EQ(calls("B_ZICANA"), c.expected);
        EXPECT_EQ(calls("B_SADDLE_SIZE"), c.expected);
    }
}

TEST_F(CalcSection, SaddleLoadRequestRecomputesTheLoadsOnce) {
    test::hooks().assign = horizontal_fixed;
    test::hooks().zicana = [] { A(25, 129) = 1; };
    B_bmain1();
    EXPECT_EQ(calls("B_WINDQU"), 2);
    EXPECT_EQ(calls("B_ZICANA"), 2);
    EXPECT_EQ(after("B_ZICANA", 2), (Strings{"B_WINDQU", "B_ZICANA"}));
}

// The saddle reactions of the loads take the saddle spacing. When the
// analysis places the saddles at another spacing than the one the loads
// took (here 30 in and 157.625 in from the tubesheet face against a first
// 38.5 and 154.125: 127.625 in against 115.625), the loads are worked once
// more and the saddles analysed again; at the same spacing they are not.
TEST_F(CalcSection, SaddleSpacingPlacedRecomputesTheLoadsOnce) {
    struct Case {
        float first47, first48;
        int windqu;
    };
    for (const Case c : {Case{38.5f, 154.125f, 2}, Case{30.0f, 157.625f, 1}}) {
        fresh();
        static float f47, f48;
        f47 = c.first47;
        f48 = c.first48;
        test::hooks().assign = [] {
            horizontal_fixed();
            RC(1) = 0.0625f;
            ZDIMA(47) = f47;
            ZDIMA(48) = f48;
        };
        test::hooks().windqu = [](float&, float&) {
            engine().wind_support.saddle_spacing = ZDIMA(48) - ZDIMA(47);
        };
        test::hooks().zicana = [] {
            ZDIMA(47) = 30.0f;
            ZDIMA(48) = 157.625f;
        };
        B_bmain1();
        EXPECT_EQ(calls("B_WINDQU"), c.windqu) << c.first47;
        EXPECT_EQ(calls("B_ZICANA"), c.windqu) << c.first47;
    }
}

TEST_F(CalcSection, NozzleRerunRequestsRunTheEndsAgain) {
    test::hooks().assign = horizontal_fixed;
    test::hooks().nozelv = [] { A(16, 49) = A(17, 49) = 1; };
    B_bmain1();
    EXPECT_EQ(after("B_NOZELV", 2), (Strings{"B_FRONT_END", "B_TUBE_HOLES"}));

    fresh();
    test::hooks().assign = horizontal_fixed;
    test::hooks().nozelv = [] { A(16, 50) = A(17, 50) = 1; };
    B_bmain1();
    EXPECT_EQ(after("B_NOZELV", 2), (Strings{"B_REAR_END", "B_TUBE_HOLES"}));
}

TEST_F(CalcSection, TubesheetRerunRequestsAreBounded) {
    // Item 147 entered as 2 keeps the re-run test on; a tubesheet that keeps
    // asking is re-run CHAIN_RERUN_LIMIT times, then the section goes on.
    test::hooks().assign = [] {
        horizontal_fixed();
        X(147) = 2;
        D(147) = 1;
    };
    test::hooks().tubesheets = [](int64_t& request) { request = 1; };
    B_bmain1();
    EXPECT_EQ(calls("B_TUBESHEETS"), CHAIN_RERUN_LIMIT + 1);
    EXPECT_EQ(calls("B_END_RUN_CHECKS"), 1);

    // Not entered: the first request turns the test off.
    fresh();
    test::hooks().assign = [] {
        horizontal_fixed();
        X(147) = 2;
    };
    test::hooks().tubesheets = [](int64_t& request) { request = 1; };
    B_bmain1();
    EXPECT_EQ(calls("B_TUBESHEETS"), 2);
    EXPECT_EQ(X(147), 1.0f);
}

TEST_F(CalcSection, FloatingTubesheetThicknessTestStartsTheChainAgainOnce) {
    test::hooks().assign = [] {
        horizontal_fixed();
        ZTKS(125) = 3;
        ZNO(25) = 4;
        ZTKS(12) = 2;
        ZTKS(25) = 1;
        RC(rc::LENGTH_FACTOR) = 1;
        RC(1) = 0.125f;
    };
    B_bmain1();
    // t = 2 - 0 - 0.375 + 1 = 2.625, rounded up to 0.125: 2.625 > 1.
    EXPECT_EQ(calls("B_SHELL"), 2);
    EXPECT_FLOAT_EQ(X(3437), 2.625f);
    EXPECT_FLOAT_EQ(A(16, 25), 2.625f);
    EXPECT_EQ(ZTKS(25), 0.0f);
}

TEST_F(CalcSection, NozzleLoadMethodsFollowTheirTable) {
    const struct {
        float item224, item1798, default1798, cell242;
        bool nzldet, wrcgen, fit, wrc_all;
    } cases[] = {
        {4, 0, 0, 0, false, true, true, false},    // item 224 = 4
        {0, 0, 0, 4, true, false, true, false},    // fall-back 4
        {0, 0, 0, 0, false, false, false, false},  // fall-back 0: none
        {0.5f, 0, 0, 3, true, false, false, false},
        {9, 0, 0, 0, false, false, true, false},
        {0, 0, 0, 9, false, false, false, false},
        {0, 0, 0, -2, false, false, false, false},
        {0, 0, 0, 6, false, true, false, true},
        {0, 2, 1, 4, false, true, false, false},  // item 1798 given
        {0, 2, 0, 5, false, true, true, false},   // item 1798 not given: cell 242
        {0, 0, 1, 1, true, false, false, false},  // a given 0 falls back to cell 242
    };
    for (const auto& c : cases) {
        const NozzleLoadMethods m =
            nozzle_load_methods(c.item224, c.item1798, c.default1798, c.cell242);
        EXPECT_EQ(m.nzldet, c.nzldet) << c.item224 << " " << c.cell242;
        EXPECT_EQ(m.wrcgen, c.wrcgen) << c.item224 << " " << c.cell242;
        EXPECT_EQ(m.fit_stress, c.fit) << c.item224 << " " << c.cell242;
        EXPECT_EQ(m.wrc_for_all, c.wrc_all) << c.item224 << " " << c.cell242;
    }
}

TEST_F(CalcSection, NozzleLoadMethodsRunInOrderAfterTheFittings) {
    test::hooks().assign = [] {
        horizontal_fixed();
        X(224) = 4;
    };
    B_bmain1();
    EXPECT_EQ(after("B_FITLOC", 3), (Strings{"B_WRCGEN", "B_NZL_FIT_STRESS", "B_NOZELV"}));

    fresh();
    test::hooks().assign = [] {
        horizontal_fixed();
        RC(242) = 6;
    };
    static float flag_at_call;
    flag_at_call = -1;
    test::hooks().wrcgen = [] { flag_at_call = A(20, 130); };
    B_bmain1();
    EXPECT_EQ(after("B_FITLOC", 2), (Strings{"B_WRCGEN", "B_NOZELV"}));
    EXPECT_EQ(flag_at_call, 1.0f);
}

// Items the section reads to decide: unit change, European rules, material
// use, kettle, closure, and the ends of the section by selector.
TEST_F(CalcSection, ConditionalStagesOfTheTopAndTheEnd) {
    test::hooks().assign = [] {
        horizontal_fixed();
        ZDIMG(123) = 4;
        X(131) = 2;
        ZMAT(127) = 1;
        ZTYP(2) = 34;
        X(1587) = -1;
    };
    test::hooks().change = [](int64_t& units, int64_t&) { units = 2; };
    B_bmain1();
    EXPECT_EQ(calls("B_CONVERT_UNITS"), 1);
    EXPECT_EQ(calls("B_COPY_RUN_DATA"), 0);
    EXPECT_EQ(calls("B_CHECK_MAT_USE"), 1);
    EXPECT_EQ(after("B_SHELL", 1), Strings{"B_KETTLE"});
    EXPECT_EQ(calls("B_DCLOSE"), 1);
    EXPECT_EQ(calls("B_LIFTGE"), 0);
    EXPECT_EQ(calls("B_PWHT"), 0);
    EXPECT_EQ(calls("B_MNDTMP"), 0);
    EXPECT_EQ(calls("B_END_RUN_CHECKS"), 0);
    EXPECT_EQ(calls("B_FLANGE_LIMITS"), 1);
    EXPECT_EQ(calls("B_SADDLE_SIZE"), 0);  // selector above 1

    fresh();
    test::hooks().assign = [] {
        horizontal_fixed();
        ZDIMG(123) = 2;
    };
    B_bmain1();
    EXPECT_EQ(calls("B_COPY_RUN_DATA"), 1);
    EXPECT_EQ(calls("B_CONVERT_UNITS"), 0);
}

// The Division 2 saddle selector lives for one run: a second run with item
// 209 above 1 does not inherit the selector 2 of the first (message 46 then
// follows from its own run).
TEST_F(CalcSection, Division2SaddleSelectorDoesNotOutliveItsRun) {
    test::hooks().assign = [] {
        horizontal_fixed();
        X(1109) = 2;
    };
    B_bmain1();
    EXPECT_EQ(calls("B_DIV2_SADDLE"), 1);

    test::hooks().assign = [] {
        horizontal_fixed();
        X(209) = 2;
        X(1109) = 2;
        A(20, 47) = 1;  // saddles still overstressed
    };
    engine().messages = MESSAGE_MEMORY{};
    B_bmain1();
    EXPECT_EQ(calls("B_DIV2_SADDLE"), 1);  // not run again
    EXPECT_EQ(message_numbers(), std::vector<int>{46});
}

}  // namespace
}  // namespace hx
