// The untubed-segment page (UG-34) that the U-tube, fixed and floating
// tubesheet reports close with: both conditions of the bolted plate side by
// side, the governing one, the tubesheet as built and the verdict.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "parts/tubesheets/untubed_segment.h"
#include "reports/pressure/page_capture.h"
#include "reports/tubesheets/tubesheet_closing_pages.h"

namespace hx::test {
namespace {

class UntubedSegmentPage : public PageCapture {
  protected:
    void SetUp() override {
        PageCapture::SetUp();
        SET_LINE_UNITS(1);
        // The front segment of bem-fixed-us: d = 8.4393, D = 22.9191 in,
        // C = 0.3, Z = 2.516 (2.5 used), bolt circle 27.5 in, L = 86.3938
        // in, hG = 0.875 in; operating P = 150 psi, S = 20 000 psi, Wm1 =
        // 100 578 lbf, t = 0.8404 in; gasket seating P = 0, S = 20 000 psi
        // at room temperature, W = 260 692 lbf, t = 0.89 in (the hand values
        // of untubed_segment_test).
        TS_SEGMENT_PLATE& plate = engine().ts_segment_plate;
        auto& p = plate.word;
        p(10) = 8.4393f;
        p(9) = 22.9191f;
        p(13) = 0.3f;
        p(11) = 2.516f;
        p(12) = 2.5f;
        p(22) = 27.5f;
        p(4) = 86.3938f;
        p(26) = 0.875f;
        p(8) = 150.0f;
        p(30) = 20000.0f;
        p(24) = 100578.0f;
        p(20) = 0.8900f;
        SegmentConditions& front = plate.condition[0];
        front.t_operating = 0.8404f;
        front.t_seating = 0.8900f;
        front.s_seating = 20000.0f;
        front.w_seating = 260692.0f;
    }
    bool warned(int64_t component) {
        const MESSAGE_MEMORY& m = engine().messages;
        for (int i = 1; i <= 100; ++i)
            if (m.component(i) == component && m.number(i) == kMsgSegmentThinnerThanRequired)
                return true;
        return false;
    }
};

// UG-34's t excludes the corrosion allowance, so the segment is held by the
// tubesheet less its shell-side and tube-side allowances, c = 0.125 +
// 0.125 = 0.25 in (items 13 and 14 of bem-fixed-us). As built 1.5625 in:
// T - c = 1.3125 in holds the governing 0.89 in. At 1.0 in, T - c = 0.75 in
// < 0.89 in: it fails although T itself is above t; at 0.875 in, T - c =
// 0.625 in fails. A failing page says so, with Warning 3928 for the
// tubesheet (component 11).
TEST_F(UntubedSegmentPage, BothConditionsTheGoverningOneAndTheVerdict) {
    struct Case {
        float built;
        std::string built_text, corroded_text, verdict;
        bool fails;
    };
    const std::string fails = "FAILS: the tubesheet is thinner than its untubed segment needs";
    const Case cases[] = {
        {1.5625f, "1.5625 in", "1.3125 in", "t <= T - c: the untubed segment is adequate", false},
        {1.0f, "1.0 in", "0.75 in", fails, true},
        {0.875f, "0.875 in", "0.625 in", fails, true},
    };
    ZDIMA(129) = 0.125f;
    ZDIMA(130) = 0.125f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.built);
        sent_pages().clear();
        engine().messages = MESSAGE_MEMORY{};
        ZTKS(11) = c.built;
        int sheet = 0;
        send_untubed_segment_page("DO ", 1, sheet);
        ASSERT_EQ(sent_keys(), (std::vector<std::string>{"B_MB0054"}));
        EXPECT_EQ(sent_pages()[0].values, (std::vector<std::string>{"8.4393 in",
                                                                    "22.9191 in",
                                                                    "0.3",
                                                                    "1",
                                                                    "2.516",
                                                                    "2.5",
                                                                    "27.5 in",
                                                                    "86.3938 in",
                                                                    "0.875 in",
                                                                    "150 psi",
                                                                    "0 psi",
                                                                    "20000 psi",
                                                                    "20000 psi",
                                                                    "100578 lbf",
                                                                    "260692 lbf",
                                                                    "0.8404 in",
                                                                    "0.89 in",
                                                                    "0.89 in",
                                                                    "gasket seating",
                                                                    c.built_text,
                                                                    c.corroded_text,
                                                                    c.verdict}));
        EXPECT_EQ(warned(11), c.fails);
    }
    EXPECT_EQ(static_cast<std::size_t>(kUntubedSegmentTable.form_fields()), 22u);
}

// A clad tubesheet keeps its allowances in the cladding: c = 0; the rear
// tubesheet takes the rear allowances (ZDIMB of 129 and 130).
TEST(UntubedSegmentAllowances, ShellAndTubeSideOfItsOwnTubesheet) {
    reset_run_state(engine());
    ZDIMA(129) = 0.125f;
    ZDIMA(130) = 0.0625f;
    ZDIMB(129) = 0.1f;
    ZDIMB(130) = 0.2f;
    EXPECT_FLOAT_EQ(segment_allowances(11), 0.1875f);
    EXPECT_FLOAT_EQ(segment_allowances(12), 0.3f);
    ZTKS(15) = 0.125f;
    EXPECT_FLOAT_EQ(segment_allowances(11), 0.0f);
}

TEST(UntubedSegmentVerdict, FailsOnlyBelowAWorkedRequirement) {
    EXPECT_FALSE(segment_plate_fails(1.0f, 1.0f));
    EXPECT_TRUE(segment_plate_fails(0.99f, 1.0f));
    EXPECT_FALSE(segment_plate_fails(0.5f, 0.0f));
}

}  // namespace
}  // namespace hx::test
