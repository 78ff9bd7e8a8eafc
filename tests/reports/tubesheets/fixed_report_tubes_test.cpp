// The tube, shell-membrane and channel pages of the ASME fixed-tubesheet
// report after the tube stresses: the allowable joint loads of UHX-15 and
// their pick from the per-case tables, the joint-load pages of both
// divisions, tube buckling, the reduced diameter, the shell membrane page,
// the conical channel pages and the pages of input item 1719 = 2.
#include "reports/tubesheets/fixed_report_tubes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/record_word_ref.h"
#include "data/tube_joint_data.h"
#include "reports/pressure/page_capture.h"
#include "run/record_store.h"

namespace hx {
namespace {

using test::number;
using test::sent_keys;
using test::sent_page;
using test::sent_pages;
using T = TUBE_JOINT_DATA;

class FixedReportTubes : public test::PageCapture {
  protected:
    static float& joint(int n) { return engine().tube_joint.word(n); }
    static float& rec(int n) { return word_written(engine().records.read.word, n); }
    // Store an analysis record of words (n, value) under `component`.
    static void store(int64_t component, std::initializer_list<std::pair<int, float>> words) {
        auto& w = engine().records.write.word;
        for (long long n = 1; n <= 500; ++n) w(n) = 0;
        for (const auto& [n, value] : words) w(n) = value;
        int64_t not_stored = 0;
        DSKIO(2, 1, 5, component, not_stored);
    }
    static FixedReportFrame frame() {
        FixedReportFrame f;
        f.mode = "DO ";
        f.config = 1;
        return f;
    }
    // The over-limit lines of the tube and shell checks.
    static void set_bvos_entry_for_test() {
        test::set_bvos_entry(1, 70, "OVER");
        test::set_bvos_entry(1, 34, "SHELL OVER");
    }
    // Joint code 3 in row 2 of the allowable-load tables.
    static void joint_in_row_2() {
        joint(T::JOINT_CODE) = 3;
        joint(T::ROW_MAP + 3) = 2;
    }
};

// The tables hold ten rows per load case, case by case: the entry of row r
// and case n is (r - 1) + 10 (n - 1) words after the table's first word.
// Row 2, case 5: 1 + 40 = 41, words 64 + 41 = 105 (untested) and 194 + 41
// = 235 (tested); the word 10 n + row = 52 (word 116) is another row of
// another case and must not be read. Case 0 reads case 1 (words 65, 195);
// row 10 of case 13, the last entries: 9 + 120 = 129, words 193 and 323.
// A joint code above 10 has no row: both picks 0.
TEST_F(FixedReportTubes, JointTablePickIsRowThenCase) {
    joint_in_row_2();
    joint(105) = 1234;
    joint(235) = 2345;
    joint(116) = 9999;
    joint(65) = 11;
    joint(195) = 22;
    struct Row {
        float load_case;
        float table_1, table_2;
    };
    for (const Row& r : {Row{5, 1234, 2345}, Row{0, 11, 22}, Row{1, 11, 22}}) {
        const FixedJointCandidates c = fixed_joint_candidates(r.load_case);
        EXPECT_EQ(c.table_1, r.table_1) << r.load_case;
        EXPECT_EQ(c.table_2, r.table_2) << r.load_case;
    }
    joint(T::JOINT_CODE) = 10;
    joint(T::ROW_MAP + 10) = 10;
    joint(193) = 333;
    joint(323) = 444;
    FixedJointCandidates c = fixed_joint_candidates(13);
    EXPECT_EQ(c.table_1, 333);
    EXPECT_EQ(c.table_2, 444);
    joint(T::JOINT_CODE) = 11;
    c = fixed_joint_candidates(13);
    EXPECT_EQ(c.table_1, 0);
    EXPECT_EQ(c.table_2, 0);
}

// The weld's allowable load (input item 1054): 1 the tube strength, 2 the
// weld strength; entries 1 and 2 (words 899, 900) for load cases 1 to 3,
// entries 3 and 4 (words 901, 902) from case 4 on; none for another item.
// The smallest candidate that is not 0 governs: user 900, weld 700 (item
// 1, case 4: word 901), Lmax 1234 and 2345 give 700.
TEST_F(FixedReportTubes, WeldLoadByCaseGroupAndSmallestCandidateGoverns) {
    joint_in_row_2();
    joint(899) = 100;
    joint(900) = 200;
    joint(901) = 700;
    joint(902) = 400;
    struct Row {
        float item, load_case, weld;
    };
    for (const Row& r : {Row{1, 3, 100}, Row{2, 3, 200}, Row{1, 4, 700}, Row{2, 4, 400},
                         Row{0, 4, 0}, Row{3, 4, 0}}) {
        X(1054) = r.item;
        EXPECT_EQ(fixed_joint_candidates(r.load_case).weld, r.weld) << r.item << " " << r.load_case;
    }
    X(1054) = 1;
    A(28, 39) = 900;
    joint(115) = 1234;  // row 2, case 6: 1 + 50 = 51 words after 64
    joint(245) = 2345;
    const FixedJointCandidates c = fixed_joint_candidates(6);
    EXPECT_EQ(c.user, 900);
    EXPECT_EQ(c.weld, 700);
    EXPECT_EQ(c.table_1, 1234);
    EXPECT_EQ(c.table_2, 2345);
    EXPECT_TRUE(c.applies);
    EXPECT_EQ(c.governing, 700);
}

// No candidate at all: no joint load applies, and the page says so in the
// place of the governing load (never the 1000000 that stands for a missing
// candidate). The first three candidates print as dashes, Lmax tested as
// its value 0.
TEST_F(FixedReportTubes, NoCandidateSaysNoLoadApplies) {
    joint_in_row_2();
    const FixedJointCandidates c = fixed_joint_candidates(1);
    EXPECT_FALSE(c.applies);
    EXPECT_EQ(c.governing, 0);

    rec(159) = 1;
    rec(281) = 5000;
    ZTKS(125) = 1;  // fixed tubesheets: the rules of UHX-13
    FixedReportFrame f = frame();
    fixed_report_tube_pages(f);
    const auto& v = sent_page("B_MA0144").values;
    ASSERT_EQ(v.size(), 10u);
    EXPECT_EQ(v[0], "3");
    EXPECT_EQ(v[3], "3");
    EXPECT_NEAR(number(v[2]), 5000, 0.5);
    EXPECT_EQ(v[4], "-");
    EXPECT_EQ(v[5], "-");
    // The joint (type 3 in row 2), named as the table of Table A-2's rows
    // names it.
    EXPECT_EQ(c.joint_type, 3);
    EXPECT_EQ(c.joint_row, 2);
    EXPECT_EQ(v[6], "joint type 3, Table A-2 row 2");
    EXPECT_EQ(v[7], "-");
    EXPECT_NEAR(number(v[8]), 0, 1e-6);
    EXPECT_EQ(v[9], "no load applies");
    EXPECT_EQ(v[9].find("1000000"), std::string::npos);
}

// Division 2: Wt = sigma,t,max pi (dt - tt) tt with its operands, the
// candidates, the governing load and the check Wt <= Lmax; with the user's
// load 800 and Lmax 1234/2345 of row 2, case 5, the governing load is 800.
TEST_F(FixedReportTubes, DivisionTwoJointPageCarriesWtOperandsAndCheck) {
    joint_in_row_2();
    joint(105) = 1234;
    joint(235) = 2345;
    A(28, 39) = 800;
    rec(159) = 5;
    rec(278) = 10000;
    rec(2) = 0.75f;
    rec(3) = 0.065f;
    rec(281) = 1399;
    FixedReportFrame f = frame();
    fixed_d2_joint_load_page(f);
    const auto& v = sent_page("B_RL0038").values;
    ASSERT_EQ(v.size(), 12u);
    EXPECT_NEAR(number(v[0]), 10000, 0.5);
    EXPECT_NEAR(number(v[1]), 0.75, 1e-4);
    EXPECT_NEAR(number(v[2]), 0.065, 1e-4);
    EXPECT_NEAR(number(v[4]), 1399, 0.5);
    EXPECT_NEAR(number(v[5]), 800, 0.5);
    EXPECT_EQ(v[6], "-");
    EXPECT_NEAR(number(v[7]), 1234, 0.5);
    EXPECT_NEAR(number(v[8]), 2345, 0.5);
    EXPECT_NEAR(number(v[9]), 800, 0.5);
    EXPECT_NEAR(number(v[10]), 1399, 0.5);
    EXPECT_NEAR(number(v[11]), 800, 0.5);
}

// The buckling pages: k and l of the layout, lt, rt, Ft, Ct, the fs term
// and fs (a dash when 0); Stb in the form that applies (the other a
// dash), the most compressive stress, its magnitude and Stb, the mark
// only for a compressive stress above Stb (not at Stb, not for tension).
TEST_F(FixedReportTubes, BucklingPagesAndTheirMark) {
    A(25, 38) = 0.8f;
    A(31, 38) = 40;
    rec(116) = 32;
    rec(119) = 0.25f;
    rec(120) = 128;
    rec(118) = 120;
    rec(267) = 1.5f;
    rec(121) = 0;
    rec(124) = 9000;
    set_bvos_entry_for_test();
    struct Row {
        float sigma_min;
        bool marked;
    };
    for (const Row& r : {Row{-9500, true}, Row{-9000, false}, Row{-100, false}, Row{0, false}}) {
        sent_pages().clear();
        rec(279) = r.sigma_min;
        FixedReportFrame f = frame();
        fixed_report_tube_pages(f);
        const auto& len = sent_page("B_MA0142").values;
        ASSERT_EQ(len.size(), 8u);
        EXPECT_NEAR(number(len[0]), 0.8, 1e-4);
        EXPECT_NEAR(number(len[1]), 40, 1e-3);
        EXPECT_NEAR(number(len[2]), 32, 1e-3);
        EXPECT_NEAR(number(len[3]), 0.25, 1e-4);
        EXPECT_NEAR(number(len[4]), 128, 1e-3);
        EXPECT_NEAR(number(len[5]), 120, 1e-3);
        EXPECT_NEAR(number(len[6]), 1.5, 1e-4);
        EXPECT_EQ(len[7], "-");
        const auto& chk = sent_page("B_MA0143").values;
        ASSERT_EQ(chk.size(), 8u);
        EXPECT_NEAR(number(chk[1]), 9000, 0.5);
        EXPECT_EQ(chk[2], "-");
        EXPECT_NEAR(number(chk[4]), r.sigma_min, 0.5);
        EXPECT_NEAR(number(chk[5]), -r.sigma_min, 0.5);
        EXPECT_NEAR(number(chk[6]), 9000, 0.5);
        EXPECT_EQ(chk[7] == "OVER", r.marked) << r.sigma_min << " " << chk[7];
    }
}

// The reduced diameter: its page only when D' is above 0, but its sheet
// step always. From a count of 0, the joint, length and check pages and
// that step leave the count at 0 (2 pages to a sheet: 1, 0, 1, 0); without
// the step it would stay at 1.
TEST_F(FixedReportTubes, ReducedDiameterPageOnlyWhenReducedButStepAlways) {
    FixedReportFrame f = frame();
    fixed_report_tube_pages(f);
    EXPECT_EQ(f.sheet_count, 0);
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_MA0144", "B_MA0142", "B_MA0143"}));
    sent_pages().clear();
    rec(282) = 23.5f;
    rec(283) = 3;
    fixed_report_tube_pages(f);
    const auto& v = sent_page("B_MB0141").values;
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NEAR(number(v[0]), 3, 1e-4);
    EXPECT_NEAR(number(v[1]), 23.5, 1e-3);
}

// The shell membrane page: |sigma,s,m| against its allowable (word 291),
// the compressive stress and its allowable only when the axial stress
// (word 292) is negative, the over-limit line when the allowable is below
// |sigma,s,m| (not at equality).
TEST_F(FixedReportTubes, ShellMembranePageDashesAndMark) {
    set_bvos_entry_for_test();
    A(16, 101) = 1;
    struct Row {
        float sigma, allow, axial;
        bool compressive, marked;
    };
    for (const Row& r : {Row{-3000, 2000, 500, false, true}, Row{3000, 3000, -800, true, false},
                         Row{100, 2000, 0, false, false}}) {
        sent_pages().clear();
        rec(127) = r.sigma;
        rec(291) = r.allow;
        rec(292) = r.axial;
        rec(293) = 1500;
        FixedReportFrame f = frame();
        fixed_shell_membrane_page(f);
        const auto& v = sent_page("B_MA0033").values;
        ASSERT_EQ(v.size(), 9u);
        EXPECT_NEAR(number(v[0]), r.sigma, 0.5);
        EXPECT_EQ(v[1], "");
        EXPECT_NEAR(number(v[3]), 1, 1e-3);
        EXPECT_NEAR(number(v[4]), std::abs(r.sigma), 0.5);
        EXPECT_NEAR(number(v[5]), r.allow, 0.5);
        if (r.compressive) {
            EXPECT_NEAR(number(v[6]), -r.axial, 0.5);
            EXPECT_NEAR(number(v[7]), 1500, 0.5);
        } else {
            EXPECT_EQ(v[6], "-");
            EXPECT_EQ(v[7], "-");
        }
        EXPECT_EQ(v[8] == "SHELL OVER", r.marked) << v[8];
    }
    // A shell with bands: its band page prints the stub's stress (word 294)
    // and the three parts' (295 to 297); a part the analysis left at zero
    // prints a dash.
    sent_pages().clear();
    FixedReportFrame f = frame();
    f.shell_has_bands = true;
    rec(294) = 1012.24f;
    rec(295) = 1950.16f;
    rec(296) = 0;
    rec(297) = 1665.75f;
    fixed_shell_membrane_page(f);
    const auto& b = sent_page("B_AC0145").values;
    ASSERT_EQ(b.size(), 4u);
    EXPECT_NEAR(number(b[0]), 1012.24, 0.5);
    EXPECT_NEAR(number(b[1]), 1950.16, 0.5);
    EXPECT_EQ(b[2], "-");
    EXPECT_NEAR(number(b[3]), 1665.75, 0.5);
}

// The channel page's key: a conical channel (head type 25) or not, with
// the radial differential expansion (item 1610 = 2) or not.
TEST_F(FixedReportTubes, ChannelStressKeyByHeadAndRadialExpansion) {
    EXPECT_EQ(fixed_channel_stress_key(false, 0), "B_MA0041");
    EXPECT_EQ(fixed_channel_stress_key(false, 2), "B_MA0161");
    EXPECT_EQ(fixed_channel_stress_key(true, 1), "B_MA0158");
    EXPECT_EQ(fixed_channel_stress_key(true, 2), "B_MA0162");
}

// A configuration a front tubesheet with a conical front channel (type
// 25, no material of its own): the gammab page opens with zeta,c (a dash),
// the cone's coefficients of the stored pass (pass 2: words 37, 41, 45,
// 49, 53) come before its stress page; with input item 1719 = 2 the
// intermediate results follow the channel, the per-case deflections the
// tube forces.
TEST_F(FixedReportTubes, ConicalChannelAndDetailPagesInTheReport) {
    // The pass-2 record (component 120) is the one reported.
    store(120, {{144, 1}, {206, 1}, {159, 1}, {109, 0.25f}, {284, 18547}, {287, -0.012f}});
    A(31, 15) = 2;
    ZTYP(2) = 25;
    ZMAT(2) = 0;
    X(1719) = 2;
    X(1610) = 2;
    auto& w = engine().uhx_float_results.word;
    for (int j = 0; j < 5; ++j) {
        w(36 + 4 * j) = 9;
        w(37 + 4 * j) = static_cast<float>(j + 1);
    }
    B_FIXED_TS_REPORT("DO ", 11, 0);
    const std::vector<std::string> keys = sent_keys();
    const auto at = [&](const std::string& k) {
        return std::find(keys.begin(), keys.end(), k) - keys.begin();
    };
    ASSERT_LT(at("B_MA0160"), static_cast<long>(keys.size()));
    EXPECT_EQ(sent_page("B_MA0160").values[0], "-");
    EXPECT_EQ(at("B_MA0157") + 1, at("B_MA0162"));
    EXPECT_EQ(at("B_MA0162") + 1, at("B_MB0143"));
    EXPECT_EQ(at("B_MB0138") + 1, at("B_MB0142"));
    const auto& cone = sent_page("B_MA0157").values;
    ASSERT_EQ(cone.size(), 5u);
    for (int j = 0; j < 5; ++j) EXPECT_NEAR(number(cone[static_cast<std::size_t>(j)]), j + 1, 1e-4);
    const auto& detail = sent_page("B_MB0143").values;
    ASSERT_EQ(detail.size(), 13u);
    EXPECT_EQ(detail[0], "a");
    EXPECT_NEAR(number(detail[2]), 0.25, 1e-4);
    EXPECT_NEAR(number(detail[7]), 18547, 0.5);
    EXPECT_NEAR(number(detail[10]), -0.012, 1e-4);
    EXPECT_EQ(sent_page("B_MB0142").values.size(), 51u);
}

}  // namespace
}  // namespace hx
