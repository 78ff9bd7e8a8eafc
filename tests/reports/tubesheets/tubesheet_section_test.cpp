// The section "DetTubesheets": which tubesheet and joint writers run, in
// which order, for which tubesheet, with the breaks between their page
// groups; the tubesheets-differ test of a fixed exchanger; the base
// thicknesses set on the way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/general_cells.h"
#include "data/run_control.h"
#include "parts/shells/shells_fixture.h"
#include "reports/tubesheets/tubesheet_report_section.h"
#include "run/record_store.h"

namespace hx {
namespace {

class Recorder final : public TsSectionCalls {
  public:
    std::vector<std::string> events;
    void call(TsWriter w, std::string_view, int64_t& a, int64_t& b) override {
        static constexpr const char* kNames[] = {"Tema",    "TsFix",      "Fixed",   "FixedD2",
                                                 "FixedDn", "UTube",      "UTubeD2", "Floating",
                                                 "FloatD2", "None",       "Bellows", "BellowsDn",
                                                 "Summary", "JointSides", "Double"};
        std::string e = kNames[static_cast<int>(w)];
        if (a != 0) e += " " + std::to_string(a);
        if (w == TsWriter::TsFix || w == TsWriter::Fixed || w == TsWriter::Floating)
            e += "/" + std::to_string(b);
        events.push_back(e);
    }
    int64_t joint_results(std::string_view) override {
        events.emplace_back("Results");
        return 0;
    }
    void component_break() override { events.emplace_back("|"); }
    void page_break() override { events.emplace_back("page"); }
};

class TubesheetSection : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
        RC(rc::CODE_OPTION) = 1;
        gen::design_code_selector() = 1;
        gen::tubesheet_method() = 3;
    }
    // Stores component c with word n of the read buffers set to v (all
    // other words 1).
    static void store(int64_t c, int n = 1, float v = 1.0f) {
        auto& w = engine().records.read.word;
        for (int i = 1; i <= 500; ++i) w(i) = 1.0f;
        w(n) = v;
        int64_t status = 0;
        DSKIO(2, 3, 5, c, status);
    }
    std::vector<std::string> run(std::string_view mode = "DO ") {
        Recorder r;
        tubesheet_section(mode, r);
        return r.events;
    }
};

using Events = std::vector<std::string>;

// Floating-head exchanger (kind 3, rear end S) under selector 1: the UHX-14
// pages of both tubesheets with a page break after the front one, then the
// TEMA pages of both; no joint, no bellows page.
TEST_F(TubesheetSection, FloatingHeadOrder) {
    gen::equipment_kind() = 3;
    X(202) = 5;
    store(11);
    store(12);
    EXPECT_EQ(run(), (Events{"Floating 11/1", "|", "page", "Floating 12/1", "|", "Tema 11", "|",
                             "Tema 12", "|"}));
    // Selector 4: no rear ASME pages; Division 2 takes the twin writer.
    gen::design_code_selector() = 4;
    X(1109) = 2;
    EXPECT_EQ(run(), (Events{"FloatD2 11", "|", "page", "Tema 11", "|", "Tema 12", "|"}));
}

// U-tube exchanger with both cases printed (item 331 = 2), TEMA method 1
// (ASME only): the U-tube writer for case 1 and case 2, then no TEMA page.
// A rear record that is not stored ends the TEMA block of method 3 before
// the bellows page.
TEST_F(TubesheetSection, UTubeCasesAndMissingRearRecord) {
    gen::equipment_kind() = 2;
    X(202) = 7;
    X(331) = 2;
    gen::tubesheet_method() = 1;
    EXPECT_EQ(run(), (Events{"UTube 1", "|", "UTube 2", "|"}));
    gen::tubesheet_method() = 3;
    X(331) = 1;
    store(11);
    ZMAT(117) = 1;
    store(118);
    EXPECT_EQ(run(), (Events{"UTube 11", "|", "Tema 11", "|"}));
}

// Fixed exchanger with identical tubesheets: only tubesheet 11, flag 0, and
// no break between the ASME pages and the (absent) joint pages. A bellows
// type code without a joint sends no bellows page.
TEST_F(TubesheetSection, FixedIdenticalTubesheets) {
    gen::equipment_kind() = 1;
    store(11);
    store(12);
    store(15);
    store(16);
    ZTYP(117) = 93;
    EXPECT_EQ(run(), (Events{"TsFix 11/0", "|", "Fixed 11/0"}));
    // A mode that does not begin with D: no tubesheet or joint page.
    EXPECT_EQ(run("XX "), Events{});
}

// Fixed exchanger whose tubesheets differ, with a bellows joint whose record
// is stored: both tubesheets, breaks after each ASME group, then the
// bellows pages and their break; the double-tubesheet pages close the
// section for item 1001 = 2.
TEST_F(TubesheetSection, FixedDifferentTubesheetsWithBellows) {
    gen::equipment_kind() = 1;
    store(11);
    store(12);
    store(15, 441, 2.0f);
    store(16);
    ZMAT(117) = 5;
    ZTYP(117) = 96;
    store(118);
    X(1001) = 2;
    EXPECT_EQ(run(), (Events{"TsFix 11/1", "|", "TsFix 12/1", "|", "Fixed 11/1", "|", "Fixed 12/1",
                             "|", "Bellows", "|", "Double"}));
}

// Records 15 and 16 that differ only in words 430 to 440, or only in sign,
// count as equal; a difference in word 429 or 441 counts; a difference of
// exactly 1e-5 does not (strictly greater).
TEST_F(TubesheetSection, TubesheetsDifferTest) {
    struct Case {
        int word;
        float front;
        bool differ;
    };
    for (const Case& c : {Case{430, 5.0f, false}, Case{440, 5.0f, false}, Case{12, -1.0f, false},
                          Case{429, 5.0f, true}, Case{441, 5.0f, true}}) {
        store(15, c.word, c.front);
        store(16);
        EXPECT_EQ(tubesheets_differ(), c.differ ? 1 : 0) << c.word;
    }
    store(15, 7, 1.0e-5f);
    store(16, 7, 0.0f);
    EXPECT_EQ(tubesheets_differ(), 0);
    store(16);
    // Channel materials count only when items 207 and 208 are both 1.
    store(15);
    ZMAT(2) = 1;
    ZMAT(3) = 2;
    X(207) = 1;
    EXPECT_EQ(tubesheets_differ(), 0);
    X(208) = 1;
    EXPECT_EQ(tubesheets_differ(), 1);
}

// The base thicknesses kept by the tubesheet calculation replace the
// tubesheet thicknesses on the way out; 0 leaves them.
TEST_F(TubesheetSection, BaseThicknessesOnTheWayOut) {
    gen::equipment_kind() = 3;
    ZTKS(11) = 2.0f;
    ZTKS(12) = 2.5f;
    A(26, 15) = 1.75f;
    run();
    EXPECT_FLOAT_EQ(ZTKS(11), 1.75f);
    EXPECT_FLOAT_EQ(ZTKS(12), 2.5f);
}

}  // namespace
}  // namespace hx
