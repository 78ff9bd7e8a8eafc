// The closing pages of the ASME fixed-tubesheet report: the tube-to-
// tubesheet joint loads against Table A-2 and the named results of the run.
#include <gtest/gtest.h>

#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/tube_joint_data.h"
#include "data/uhx_check_tables.h"
#include "entry/results_file_fixture.h"
#include "reports/pressure/page_capture.h"
#include "reports/tubesheets/fixed_report.h"

namespace hx {
namespace {

using test::number;
using test::sent_page;
using T = TUBE_JOINT_DATA;

class FixedReportJoint : public test::PageCapture {
  protected:
    static float& j(int n) { return engine().tube_joint.word(n); }
    // Joint load Wt of load case c (front tubesheet, pass 1, slice 1).
    static float& wt(int c) { return j(323 + uhx_cell(1, 1, c, 1)); }
    static void send() {
        FixedReportFrame fr;
        fr.mode = "DO ";
        fixed_report_closing_pages(fr);
    }
    // Values of the page: 0 title, 1..8 row marks, 9 unit, 10..17 Wt,
    // 18..49 the four per-case rows, 50..119 the ten joint rows (seven each:
    // the joint's-row mark, fr, Lmax, mark, fr, Lmax, mark), 120 the note.
    static constexpr int kMarks = 1, kWt = 10, kPerCase = 18, kJointRows = 50, kNote = 120;
};

// Joint type 2 sits in row 9 of Table A-2 (row map word 625 + 2 = 9). The
// allowable load of row r, case c is word first + (r - 1) + 10 (c - 1):
//   untested, row 9, case 3: 64 + 8 + 20 = 92 -> 4500 N; Wt(3) = 5000 > 4500:
//     row 3 is marked;
//   tested, row 9, case 6: 194 + 8 + 50 = 252 -> 8000 N; Wt(6) = 7000 < 8000:
//     row 6 is not marked.
// Largest Wt: 7000 in case 6, so the ten-row block shows case 6:
//   row 1 untested, case 6: 64 + 0 + 50 = 114 -> 6000 < 7000: "*";
//   row 2 tested,   case 6: 194 + 1 + 50 = 245 -> 9000 > 7000: " ".
// A pick by 10 n + row (case 3, row 9: word 64 + 38 = 102) would show the
// 1.0 planted there instead of 4500. The title names the joint by its type
// and row ("joint type 2, Table A-2 row 9", the vocabulary holding no
// description), and ">" marks row 9 of the ten.
TEST_F(FixedReportJoint, LoadsAgainstTheRowOfTheJointType) {
    j(T::JOINT_CODE) = 2;
    j(T::ROW_MAP + 2) = 9;
    wt(3) = 5000;
    wt(6) = 7000;
    j(92) = 4500;
    j(102) = 1.0f;
    j(252) = 8000;
    j(114) = 6000;
    j(245) = 9000;
    send();
    const test::SentPage& p = sent_page("B_MB0151");
    ASSERT_EQ(p.values.size(), 121u);
    EXPECT_EQ(p.values[0], "joint type 2, Table A-2 row 9");
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(p.values[kMarks + c - 1], c == 3 ? "*" : "") << c;
    EXPECT_NEAR(number(p.values[kWt + 2]), 5000, 0.5);
    EXPECT_NEAR(number(p.values[kPerCase + 2]), 4500, 0.5);      // untested, case 3
    EXPECT_NEAR(number(p.values[kPerCase + 8 + 5]), 8000, 0.5);  // tested, case 6
    EXPECT_NEAR(number(p.values[kJointRows + 2]), 6000, 0.5);
    EXPECT_EQ(p.values[kJointRows + 3], "*");
    EXPECT_NEAR(number(p.values[kJointRows + 7 + 5]), 9000, 0.5);
    EXPECT_EQ(p.values[kJointRows + 7 + 6], "");
    for (int r = 0; r < 10; ++r) EXPECT_EQ(p.values[kJointRows + 7 * r], r == 8 ? ">" : "") << r;
    EXPECT_EQ(p.values[kNote], "");
}

// A joint type above 10 has no row: the title says so, the per-case
// allowables print dashes and no row is marked. All loads 0: the note says
// that no joint load applies and no allowable is marked exceeded.
TEST_F(FixedReportJoint, JointTypeOutOfTheTableAndNoLoad) {
    j(T::JOINT_CODE) = 12;
    send();
    const test::SentPage& p = sent_page("B_MB0151");
    ASSERT_EQ(p.values.size(), 121u);
    EXPECT_EQ(p.values[0], "Joint type 12 is not a type 1 to 10");
    for (int i = 0; i < 32; ++i) EXPECT_EQ(p.values[kPerCase + i], "-") << i;
    for (int r = 0; r < 10; ++r) {
        EXPECT_EQ(p.values[kJointRows + 7 * r], "") << r;
        EXPECT_EQ(p.values[kJointRows + 7 * r + 3], "") << r;
        EXPECT_EQ(p.values[kJointRows + 7 * r + 6], "") << r;
    }
    EXPECT_EQ(p.values[kNote], "No tube-to-tubesheet joint load applies");
}

class FixedReportResults : public ResultsFileTest {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        ResultsFileTest::SetUp();
    }
    void TearDown() override {
        ResultsFileTest::TearDown();
        reset_run_state(engine());
    }
    static int count(const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos;
             at = text.find(what, at + 1))
            ++n;
        return n;
    }
    // The scalar result "name,value,0".
    static double value(const std::string& text, const std::string& name) {
        const std::size_t at = text.find(name + ",");
        return at == std::string::npos ? -1.0 : std::stod(text.substr(at + name.size() + 1));
    }
};

// The largest thicknesses run over every slice, side, case and pass:
//   bending: 31.2 (front, case 2, pass 1) and 41.3 (rear, case 13, pass 2)
//     -> 41.3; shear: 22.0 (front, case 5, pass 1) -> 22.0.
// An all-zero table is not written.
TEST_F(FixedReportResults, TablesAndThicknessMaximaOncePerRun) {
    UHX_FIXED_RESULTS& u = engine().uhx_fixed_results;
    u.at(UHX_FIXED_RESULTS::Hb, 1, 2, 1) = 31.2f;
    u.at(UHX_FIXED_RESULTS::Hb, 2, 13, 2) = 41.3f;
    u.at(UHX_FIXED_RESULTS::Hs, 1, 5, 1) = 22.0f;
    engine().fixed_ts_results->at(FIXED_TS_RESULTS::Ps, 1, 1, 1) = 1.5f;
    fixed_report_export_results();
    const std::string text = contents();
    EXPECT_EQ(count(text, "TubShThkMinBendMax"), 1);
    EXPECT_EQ(count(text, "TubShThkMinShearMax"), 1);
    EXPECT_NEAR(value(text, "TubShThkMinBendMax"), 41.3, 1e-4);
    EXPECT_NEAR(value(text, "TubShThkMinShearMax"), 22.0, 1e-4);
    EXPECT_EQ(count(text, "ArPressCasesSS"), 1);
    EXPECT_EQ(count(text, "Arsigma_cOut"), 0);
}

// The report calls of a run: front and rear tubesheet, and with input item
// 331 = 2 both analysis passes of each; only the first front call writes.
TEST(FixedReportExports, OnlyTheFirstFrontCallOfARun) {
    reset_run_state(engine());
    EXPECT_TRUE(fixed_report_exports(11, 1));
    EXPECT_TRUE(fixed_report_exports(11, 2));  // one pass reported: its one call
    EXPECT_FALSE(fixed_report_exports(12, 1));
    X(331) = 2;
    EXPECT_TRUE(fixed_report_exports(11, 1));
    EXPECT_FALSE(fixed_report_exports(11, 2));
    EXPECT_FALSE(fixed_report_exports(12, 1));
    EXPECT_FALSE(fixed_report_exports(12, 2));
    reset_run_state(engine());
}

}  // namespace
}  // namespace hx
