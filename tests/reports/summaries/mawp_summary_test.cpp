// The MAWP summary: the side of each part, the governing part of each side
// and the rows of the table.
#include "reports/summaries/mawp_summary.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/access.h"
#include "data/engine_state.h"
#include "entry/results_file_fixture.h"

namespace hx {
namespace {

class MawpSummary : public ::testing::Test {
  protected:
    void SetUp() override { reset_run_state(engine()); }
    // MAWP at the design temperature and new and cold of component c.
    static void part(int64_t c, float design, float cold) {
        ZMAT(c) = 1107;
        engine().mawp.value(1, c) = 300;
        engine().mawp.value(2, c) = 20000;
        engine().mawp.value(3, c) = design;
        engine().mawp.value(4, c) = 70;
        engine().mawp.value(5, c) = 20000;
        engine().mawp.value(6, c) = cold;
    }
    static const MawpRow* row(const std::vector<MawpRow>& rows, int64_t slot) {
        const auto it = std::find_if(rows.begin(), rows.end(),
                                     [&](const MawpRow& r) { return r.slot == slot; });
        return it == rows.end() ? nullptr : &*it;
    }
};

// A fixed-tubesheet unit: shell 1 (shell side) at 210.4 psi, front and rear
// head cylinders 2 and 3 (tube side) at 180.0 and 175.5 psi, tubes 38 (tube
// side) at 900 psi, a nozzle 61 on the shell (host 1) at 195.0 psi.
// By hand: the shell side holds 1 and 61, its smallest design MAWP is 195.0
// (the nozzle, marked "*"); the tube side holds 2, 3 and 38, its smallest is
// 175.5 (the rear head cylinder, marked "+"). New and cold the same order.
// The nozzle's pad 91 exists with its nozzle and is listed without an MAWP:
// six rows.
TEST_F(MawpSummary, GoverningPartOfEachSide) {
    part(1, 210.4f, 260.0f);
    part(2, 180.0f, 230.0f);
    part(3, 175.5f, 228.0f);
    part(38, 900.0f, 1100.0f);
    part(61, 195.0f, 250.0f);
    ZDIMF(61) = 1;
    {
        MawpMinima m{};
        const std::vector<MawpRow> rows = mawp_rows(m);
        EXPECT_FLOAT_EQ(m.design_shell, 195.0f);
        EXPECT_FLOAT_EQ(m.design_tube, 175.5f);
        EXPECT_FLOAT_EQ(m.ambient_shell, 250.0f);
        EXPECT_FLOAT_EQ(m.ambient_tube, 228.0f);
        ASSERT_EQ(rows.size(), 6u);
        EXPECT_EQ(row(rows, 91)->design_mark, ' ');
        EXPECT_EQ(row(rows, 61)->design_mark, '*');
        EXPECT_EQ(row(rows, 61)->side, 1);
        EXPECT_EQ(row(rows, 3)->design_mark, '+');
        EXPECT_EQ(row(rows, 3)->ambient_mark, '+');
        EXPECT_EQ(row(rows, 1)->design_mark, ' ');
        EXPECT_EQ(row(rows, 38)->design_mark, ' ');
    }
}

// A nozzle on the front cover (host 5) is a tube-side part.
TEST_F(MawpSummary, NozzleTakesTheSideOfItsHost) {
    part(1, 300.0f, 300.0f);
    part(5, 250.0f, 250.0f);
    part(62, 120.0f, 150.0f);
    ZDIMF(62) = 5;
    MawpMinima m{};
    const std::vector<MawpRow> rows = mawp_rows(m);
    EXPECT_EQ(row(rows, 62)->side, 2);
    EXPECT_EQ(row(rows, 62)->design_mark, '+');
    EXPECT_FLOAT_EQ(m.design_tube, 120.0f);
    EXPECT_FLOAT_EQ(m.design_shell, 300.0f);
}

// No tube side (equipment kind 5): one minimum for the unit, marked "*"
// wherever it stands; a side without parts keeps no minimum of its own.
TEST_F(MawpSummary, NoTubeSideOneMinimum) {
    ZTKS(125) = 5;
    part(1, 150.0f, 200.0f);
    part(2, 140.0f, 210.0f);
    MawpMinima m{};
    const std::vector<MawpRow> rows = mawp_rows(m);
    EXPECT_FLOAT_EQ(m.design_shell, 140.0f);
    EXPECT_FLOAT_EQ(m.design_tube, 140.0f);
    EXPECT_EQ(row(rows, 2)->design_mark, '*');
    EXPECT_EQ(row(rows, 1)->design_mark, ' ');
    EXPECT_EQ(row(rows, 1)->ambient_mark, '*');
}

// A floating-head unit's tubesheets and bolting: each part is listed once per
// side it has and can govern either side. Front tubesheet 11 rated 16.04 on
// the shell side with its follow-on slot 124 (the tube-side rating) 16.04;
// rear tubesheet 12 at 16.66 with 125 at 16.66; shell 1 at 26.71 and front
// head cylinder 2 at 26.71; front head flange 17 (24.0, tube side) and shell
// front flange 21 (12.5, shell side) both present, so the bolting 101 (28.45)
// is tube side and its follow-on 121 (29.72) shell side. By hand the shell
// side's smallest design MAWP is min(26.71, 16.04, 16.66, 12.5, 29.72) = 12.5
// (row 21, "*") and the tube side's min(26.71, 24.0, 28.45, 16.04, 16.66) =
// 16.04 (row 124, "+"); rows 11, 12 and 125 carry none. Without flange 21 the
// shell side's minimum is min(26.71, 16.04, 16.66) = 16.04 (row 11, "*").
TEST_F(MawpSummary, TubesheetAndBoltingListedOncePerSide) {
    ZTKS(125) = 3;
    part(1, 26.71f, 38.3f);
    part(2, 26.71f, 38.3f);
    part(11, 16.04f, 22.2f);
    part(12, 16.66f, 25.61f);
    part(124, 16.04f, 22.2f);
    part(125, 16.66f, 25.61f);
    part(17, 24.0f, 20.0f);
    part(21, 12.5f, 12.5f);
    part(101, 28.45f, 28.45f);
    part(121, 29.72f, 29.72f);
    MawpMinima m{};
    const std::vector<MawpRow> rows = mawp_rows(m);
    EXPECT_FLOAT_EQ(m.design_shell, 12.5f);  // the shell front flange 21
    EXPECT_FLOAT_EQ(m.design_tube, 16.04f);
    int listed_11 = 0;
    for (const MawpRow& r : rows) listed_11 += r.named == 11 ? 1 : 0;
    EXPECT_EQ(listed_11, 2);
    EXPECT_EQ(row(rows, 11)->side, 1);
    EXPECT_EQ(row(rows, 124)->side, 2);
    EXPECT_EQ(row(rows, 124)->named, 11);
    EXPECT_EQ(row(rows, 124)->design_mark, '+');
    EXPECT_EQ(row(rows, 11)->design_mark, ' ');  // 12.5 < 16.04 on the shell side
    EXPECT_EQ(row(rows, 125)->design_mark, ' ');
    EXPECT_EQ(row(rows, 101)->side, 2);
    EXPECT_EQ(row(rows, 121)->side, 1);
    EXPECT_EQ(row(rows, 121)->named, 101);
    EXPECT_EQ(row(rows, 21)->design_mark, '*');
    // Without the shell flange the bolting has no shell-side rating to list.
    ZMAT(21) = 0;
    const std::vector<MawpRow> alone = mawp_rows(m);
    EXPECT_EQ(row(alone, 121), nullptr);
    EXPECT_FLOAT_EQ(m.design_shell, 16.04f);
    EXPECT_EQ(row(alone, 11)->design_mark, '*');
}

// A part without a computed MAWP (0) is listed but never marked, and a side
// whose parts have none keeps the no-minimum value.
TEST_F(MawpSummary, NotComputedIsNeverMarked) {
    part(1, 0.0f, 0.0f);
    MawpMinima m{};
    const std::vector<MawpRow> rows = mawp_rows(m);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].design_mark, ' ');
    EXPECT_EQ(m.design_shell, kNoMinimum);
}

// The named MAWP summary when the report vocabulary holds no words (its file
// was not read): every row still gets its side letter, a blank, so the side
// texts stay one a row. The parts of GoverningPartOfEachSide (US units,
// factor 1): the rows with a mark are the shell-side nozzle 61 (design
// 195.0 "*", new and cold 250.0 "*") and the tube-side rear head cylinder 3
// (175.5 "+", 228.0 "+"), in component order: 3, then 61.
class MawpExport : public ResultsFileTest {
  protected:
    void SetUp() override {
        ResultsFileTest::SetUp();
        reset_run_state(engine());
    }
};

TEST_F(MawpExport, WithoutTheVocabularyEachRowHasABlankSide) {
    const struct {
        int64_t c;
        float design, cold;
    } parts[] = {{1, 210.4f, 260.0f},
                 {2, 180.0f, 230.0f},
                 {3, 175.5f, 228.0f},
                 {38, 900.0f, 1100.0f},
                 {61, 195.0f, 250.0f}};
    for (const auto& p : parts) {
        ZMAT(p.c) = 1107;
        engine().mawp.value(1, p.c) = 300;
        engine().mawp.value(2, p.c) = 20000;
        engine().mawp.value(3, p.c) = p.design;
        engine().mawp.value(4, p.c) = 70;
        engine().mawp.value(5, p.c) = 20000;
        engine().mawp.value(6, p.c) = p.cold;
    }
    ZDIMF(61) = 1;
    B_MAWP_EXPORT();
    const std::string text = contents();
    // All side letters blank: the text array has no element to write.
    EXPECT_EQ(text.find("ArMAWPSide"), std::string::npos) << text;
    EXPECT_NE(text.find("ArMAWPDesign,0,2\n175.500000,+\n195.000000,*\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("ArMAWPAmbient,0,2\n228.000000,+\n250.000000,*\n"), std::string::npos)
        << text;
}

}  // namespace
}  // namespace hx
