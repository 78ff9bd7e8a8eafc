// The rich-text figures of the reinforcement report: the general figure of
// UG-37 (UG-39 in a flat head) and the figure of the attachment sketch, only
// with rich text on, each with the opening's design data.
#include <gtest/gtest.h>

#include "data/record_word_ref.h"
#include "platform/richtext/richout.h"
#include "reports/nozzles/nozzle_page_fixture.h"
#include "reports/nozzles/reinforcement_pages.h"
#include "reports/nozzles/reinforcement_report.h"

namespace hx::test {
namespace {

class ReinforcementFigures : public NozzlePages {
  protected:
    // The rich-text flag is left off for the tests that follow.
    void TearDown() override {
        richout::set_enabled(false);
        richout::clear_recorded_calls();
        NozzlePages::TearDown();
    }
    static float& pad(int n) {
        return word_written(engine().records.read.word, n <= 80 ? 170 + n : n + 50);
    }
    static float& neck(int n) { return word_written(engine().records.read.word, 120 + n); }
    static float& host(int n) { return word_written(engine().records.read.word, n); }
    static std::vector<std::string> send(int g, bool rich, std::string_view label) {
        sent_pages().clear();
        reinf::ReinfFrame f;
        f.name = FixedText<24>("N1 SHELL INLET");
        f.mode = "DO ";
        f.sketch_label = label;
        f.rich_text = rich;
        reinf::send_figure_pages(f, g);
        return sent_keys();
    }
};

// The figure of each sketch code (Fig. UW-16.1), with and without a pad
// (pad word 4 = te), and the flat-head figure (pad word 70 = 1).
TEST_F(ReinforcementFigures, FigureOfEachSketch) {
    struct Case {
        int g;
        float te, flat;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {0, 0.5f, 0, {"B_IM0047", "B_IM0056"}},
        {1, 0, 0, {"B_IM0047", "B_IM0052"}},
        {2, 0, 0, {"B_IM0047", "B_IM0049"}},
        {3, 0.5f, 0, {"B_IM0047", "B_IM0050"}},
        {4, 0, 0, {"B_IM0047", "B_IM0051"}},
        {5, 0, 0, {"B_IM0047", "B_IM0050"}},
        {6, 0.5f, 0, {"B_IM0047"}},
        {7, 0, 0, {"B_IM0047", "B_IM0052"}},
        {8, 0, 0, {"B_IM0047", "B_IM0053"}},
        {9, 0, 0, {"B_IM0047", "B_IM0054"}},
        {10, 0.5f, 0, {"B_IM0047", "B_IM0056"}},
        {11, 0, 0, {"B_IM0047", "B_IM0057"}},
        {12, 0, 0, {"B_IM0047", "B_IM0058"}},
        {13, 0, 0, {"B_IM0047", "B_IM0059"}},
        {14, 0, 0, {"B_IM0047", "B_IM0060"}},
        {15, 0, 0, {"B_IM0047", "B_IM0061"}},
        {16, 0, 0, {"B_IM0047", "B_IM0055"}},
        {17, 0, 0, {"B_IM0047"}},
        {-1, 0, 1, {"B_IM0048"}},
        {2, 0, 1, {"B_IM0048", "B_IM0049"}},
    };
    for (const Case& c : cases) {
        pad(4) = c.te;
        pad(70) = c.flat;
        EXPECT_EQ(send(c.g, true, reinf::sketch_label(c.g, c.te > 0)), c.keys) << c.g;
    }
}

// The design data on both figures: P = 150 psi (neck word 17), Pe = 15 psi
// (host word 58), T = 300 F (neck word 18), sketch "(a-1)". Without rich
// text no figure is sent.
TEST_F(ReinforcementFigures, DesignDataOnlyWithRichText) {
    neck(17) = 150;
    host(58) = 15;
    neck(18) = 300;
    pad(4) = 0.5f;
    EXPECT_TRUE(send(3, false, "(a-1)").empty());
    ASSERT_EQ(send(3, true, "(a-1)"), (std::vector<std::string>{"B_IM0047", "B_IM0050"}));
    for (const auto& page : sent_pages()) {
        ASSERT_EQ(page.values.size(), 5u);
        EXPECT_EQ(page.values[0], "N1 SHELL INLET");
        EXPECT_NEAR(number(page.values[1]), 150.0, 1e-3);
        EXPECT_NEAR(number(page.values[2]), 15.0, 1e-3);
        EXPECT_NEAR(number(page.values[3]), 300.0, 1e-3);
        EXPECT_EQ(page.values[4], "(a-1)");
    }
}

// The whole writer on a fixture opening (neck 61, pad 91, sketch code 2
// "(a)", no pad): with the rich-text library's flag on, the report begins
// with the UG-37 figure and the figure of sketch (a), then the data page;
// with the flag off (a normal run) the data page comes first and no figure
// is sent.
TEST_F(ReinforcementFigures, WriterSendsFiguresOnlyWithTheRichTextFlag) {
    RC(rc::ICOMP) = 61;
    ZDIMG(91) = 2;
    neck(17) = 150;
    neck(18) = 300;
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        richout::set_enabled(on);
        sent_pages().clear();
        B_REINF_REPORT(FixedText<24>("N1 SHELL INLET"), "DO ");
        const std::vector<std::string> keys = sent_keys();
        ASSERT_GE(keys.size(), 3u);
        if (on) {
            EXPECT_EQ(keys[0], "B_IM0047");
            EXPECT_EQ(keys[1], "B_IM0049");
            EXPECT_EQ(keys[2], "B_AC0012");
            EXPECT_EQ(sent_pages()[1].values[4], "(a)");
        } else {
            EXPECT_EQ(keys[0], "B_AC0012");
            for (const std::string& k : keys) EXPECT_NE(k.substr(0, 4), "B_IM");
        }
    }
}

}  // namespace
}  // namespace hx::test
