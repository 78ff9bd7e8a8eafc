// The data pages and the operating-condition pages of the ASME
// fixed-tubesheet report, and its nozzle and metal-temperature pages,
// caught at the page engine from record words and case results set here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "reports/pressure/page_capture.h"
#include "reports/tubesheets/fixed_report.h"
#include "reports/tubesheets/fixed_report_capture.h"
#include "util/vocabulary.h"

namespace hx {
namespace {

using test::number;
using test::sent_keys;
using test::sent_page;
using U = UHX_FIXED_RESULTS;
using M = TS_METAL_TEMP;

class FixedReportData : public test::FixedReportCapture {
  protected:
    // Load case c of the front tubesheet, pass 1, slice 1, computed, with
    // its pressures, gamma and the Tsm, Ttm of the record after the case.
    static void operating_case(int c, float ps, float pt, float gamma, float tsm, float ttm) {
        EngineState& e = engine();
        e.uhx_fixed_results.computed[0][0][static_cast<std::size_t>(c - 1)] = true;
        e.uhx_fixed_results.at(U::Ps, 1, c, 1) = ps;
        e.uhx_fixed_results.at(U::Pt, 1, c, 1) = pt;
        e.uhx_fixed_results.at(U::Gamma, 1, c, 1) = gamma;
        e.uhx_snapshots->at(154, c, 1, 1, 1) = tsm;
        e.uhx_snapshots->at(155, c, 1, 1, 1) = ttm;
    }
    static bool message_given(int64_t component, int64_t number) {
        const MESSAGE_MEMORY& m = engine().messages;
        for (long long i = 1; i <= 100; ++i)
            if (m.component(i) == component && m.number(i) == number) return true;
        return false;
    }
};

// The page sets by input item 331: one pass (0) prints the channel page
// and the dimensions of the pass, with the given-diameter page when the
// user gave the front tubesheet's diameter; both passes (2) print the
// both-pass channel and dimension pages. The weld page follows the gasket
// page when input item 1016 is 1.
TEST_F(FixedReportData, PageSetsByTheAnalysisPassesReported) {
    struct Case {
        float item_331, given_front, item_1016;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {0, 0, 0, {"B_MB0048", "B_MB0049", "B_MB0104", "B_MB0050"}},
        {1, 1, 0, {"B_MB0048", "B_MB0049", "B_MB0104", "B_MB0154", "B_MB0050"}},
        {2, 1, 1, {"B_MB0048", "B_MB0053", "B_MB0105", "B_MB0050", "B_TS0145"}},
    };
    for (const Case& c : cases) {
        test::sent_pages().clear();
        X(331) = c.item_331;
        A(18, 49) = c.given_front;
        X(1016) = c.item_1016;
        FixedReportFrame fr = frame();
        fixed_report_data_pages(fr);
        EXPECT_EQ(sent_keys(), c.keys) << c.item_331;
    }
}

// Material page temperatures: load case 4 (a design case) shows the design
// temperatures of words 139 (tubesheet), 140 (shell), 142 (tubes), 141
// (channel); case 5 (operating) shows words 207, 154, 155, 298. The
// tubesheet's design temperature 200 above its operating 180 in case 5
// gives the remark; case 4 gives none. Expansion coefficients print per
// million: alpha = 6.5e-6 /deg -> 6.5e-6 x 1e6 = 6.5.
TEST_F(FixedReportData, MaterialTemperaturesFollowTheLoadCase) {
    test::set_bvos_entry(6, 11, "Front tubesheet");
    rw(139) = 200;
    rw(140) = 150;
    rw(142) = 160;
    rw(141) = 170;
    rw(207) = 180;
    rw(154) = 120;
    rw(155) = 130;
    rw(298) = 140;
    rw(94) = 6.5e-6f;
    for (float load_case : {4.0f, 5.0f}) {
        test::sent_pages().clear();
        rw(159) = load_case;
        FixedReportFrame fr = frame();
        fixed_report_data_pages(fr);
        const test::SentPage& p = sent_page("B_MB0048");
        ASSERT_EQ(p.values.size(), 34u);
        EXPECT_EQ(p.values[1], "a");
        const bool design = load_case == 4;
        // Tubesheet, shell, tube and channel temperature fields.
        EXPECT_NEAR(number(p.values[4]), design ? 200 : 180, 1e-3);
        EXPECT_NEAR(number(p.values[13]), design ? 150 : 120, 1e-3);
        EXPECT_NEAR(number(p.values[22]), design ? 160 : 130, 1e-3);
        EXPECT_NEAR(number(p.values[32]), design ? 170 : 140, 1e-3);
        EXPECT_NEAR(number(p.values[7]), 6.5, 1e-4);
        const std::string remark = test::trimmed(std::string(BVOD_ENTRY(1, 33)));
        EXPECT_EQ(p.values[11], design ? "" : remark) << load_case;
    }
    // No tube design temperature given (word 142 = 0): the tubes were
    // designed at the larger of the shell-side (150) and tube-side (170)
    // design temperatures: max(150, 170) = 170.
    test::sent_pages().clear();
    rw(142) = 0;
    rw(159) = 4;
    FixedReportFrame fr = frame();
    fixed_report_data_pages(fr);
    EXPECT_NEAR(number(sent_page("B_MB0048").values[22]), 170, 1e-3);
}

// Gasket page: a gasket diameter of 0 and a joint stiffness of 1e20 (no
// joint) print dashes; Ps,min 0 prints a dash, Pt,min -0.1 its value. The
// pressures of the stored load case (word 159 = 3) are those of case 3:
// Ps = 1.2, Pt = 2.5 (calculation unit, the page's unit D00L28 is the
// calculation's).
TEST_F(FixedReportData, GasketPageDashesWhatDoesNotApply) {
    rw(159) = 3;
    rw(215) = 0;
    rw(216) = 500;
    rw(39) = 1e20f;
    rw(264) = 0;
    rw(265) = -0.1f;
    engine().uhx_fixed_results.at(U::Ps, 1, 3, 1) = 1.2f;
    engine().uhx_fixed_results.at(U::Pt, 1, 3, 1) = 2.5f;
    FixedReportFrame fr = frame();
    fixed_gasket_page(fr, false);
    const test::SentPage& p = sent_page("B_MB0050");
    ASSERT_EQ(p.values.size(), 32u);
    EXPECT_EQ(p.values[0], "-");
    EXPECT_NEAR(number(p.values[1]), 500, 1e-3);
    EXPECT_EQ(p.values[24], "-");
    EXPECT_EQ(p.values[28], "-");
    EXPECT_NEAR(number(p.values[29]), -0.1, 1e-3);
    EXPECT_NEAR(number(p.values[30]), 1.2, 1e-3);
    EXPECT_NEAR(number(p.values[31]), 2.5, 1e-3);
}

// Values of "B_MB0150": 0..6 units, 7 "Design", 8 shell low, 9 "/", 10
// shell high, 11 tube low, 12 "/", 13 tube high, 14..17 temperatures,
// 18..20 dashes, 21 "Operating", 22..27 pressures, 28..31 temperatures,
// 32 gamma low, 33 "/", 34 gamma high.
constexpr int kDesignP = 8, kOperP = 22, kDesignT = 14, kOperT = 28, kGamma = 32;

// Design and operating pressures: the job's own cells (external pressure
// ZMAT of components 129 and 130, internal array 19 of components 41 and
// 42) are held in the job's pressure unit (bar in SI, psi in US) and print
// as they stand, the external one as the negative low end:
//   SI: shell 1.0 / 10.0 -> -1.0 / 10.0 bar; tube -0.5 (sign ignored) /
//       16.0 -> -0.5 / 16.0 bar;
//   US: shell 15 / 150 -> -15 / 150 psi; tube 0 / 200 -> 0 / 200 psi.
// Operating cases not given: the operating row repeats the design row.
TEST_F(FixedReportData, DesignPressuresAsTheJobGaveThem) {
    struct Case {
        float unit_system, ext_shell, int_shell, ext_tube, int_tube;
        float shell_low, shell_high, tube_low, tube_high;
    };
    const Case cases[] = {
        {2, 1.0f, 10.0f, -0.5f, 16.0f, -1.0f, 10.0f, -0.5f, 16.0f},
        {1, 15, 150, 0, 200, -15, 150, 0, 200},
    };
    for (const Case& c : cases) {
        test::sent_pages().clear();
        X(1) = c.unit_system;
        ZMAT(129) = c.ext_shell;
        A(19, 41) = c.int_shell;
        ZMAT(130) = c.ext_tube;
        A(19, 42) = c.int_tube;
        FixedReportFrame fr = frame();
        fixed_report_operating_pages(fr);
        const test::SentPage& p = sent_page("B_MB0150");
        ASSERT_EQ(p.values.size(), 35u);
        EXPECT_EQ(p.values[7], "Design");
        EXPECT_EQ(p.values[21], "Operating");
        for (int row : {kDesignP, kOperP}) {
            EXPECT_NEAR(number(p.values[row]), c.shell_low, 1e-3) << c.unit_system;
            EXPECT_EQ(p.values[row + 1], "/");
            EXPECT_NEAR(number(p.values[row + 2]), c.shell_high, 1e-3) << c.unit_system;
            EXPECT_NEAR(number(p.values[row + 3]), c.tube_low, 1e-3) << c.unit_system;
            EXPECT_NEAR(number(p.values[row + 5]), c.tube_high, 1e-3) << c.unit_system;
        }
    }
}

// Operating cases given (input item 1661 = 2): the operating pressure range
// runs over the cases' pressures and the operating pressures of the job
// (input items 1657, 1658, kept in array 31 of components 128 and 129),
// all in the job's unit. The analysis holds MPa in an SI job, the report
// prints bar (x 10); a US job prints psi as held (x 1):
//   SI: cases 5 to 8 Ps = 0.9 MPa -> 9.0 bar, Pt = 1.4 MPa -> 14.0 bar;
//       job Ps,op = 8.0 bar, Pt,op = 15.0 bar;
//       shell low = min(9.0, 8.0) = 8.0, high = max(9.0, 8.0) = 9.0;
//       tube  low = min(14.0, 15.0) = 14.0, high = 15.0.
//   US: Ps = 130 psi, Pt = 210 psi; job 120 and 200 psi:
//       shell 120 / 130, tube 200 / 210.
// Temperatures: shell = max(Ts,m of the cases 160, items 167 = 150 and
// 169 = 0) = 160; tube = max(110, items 168 = 115, 170 = 0) = 115; both
// and tubesheet = max(160, 115) = 160. On "B_MB0052" the case's Ps prints
// in the same unit as this page: 9.0 bar (SI), 130 psi (US).
TEST_F(FixedReportData, GivenOperatingCasesInTheJobsUnit) {
    struct Case {
        float unit_system, ps, pt, ps_job, pt_job;
        float shell_low, shell_high, tube_low, tube_high, ps_printed;
    };
    const Case cases[] = {
        {2, 0.9f, 1.4f, 8.0f, 15.0f, 8.0f, 9.0f, 14.0f, 15.0f, 9.0f},
        {1, 130, 210, 120, 200, 120, 130, 200, 210, 130},
    };
    for (const Case& c : cases) {
        test::sent_pages().clear();
        X(1) = c.unit_system;
        X(1661) = 2;
        X(167) = 150;
        X(168) = 115;
        A(31, 128) = c.ps_job;
        A(31, 129) = c.pt_job;
        for (int lc = 5; lc <= 8; ++lc) operating_case(lc, c.ps, c.pt, 0.1f, 160, 110);
        FixedReportFrame fr = frame();
        fixed_report_operating_pages(fr);
        EXPECT_NEAR(number(sent_page("B_MB0052").values[8]), c.ps_printed, 1e-3);
        const test::SentPage& p = sent_page("B_MB0150");
        ASSERT_EQ(p.values.size(), 35u);
        EXPECT_NEAR(number(p.values[kOperP]), c.shell_low, 1e-3) << c.unit_system;
        EXPECT_NEAR(number(p.values[kOperP + 2]), c.shell_high, 1e-3) << c.unit_system;
        EXPECT_NEAR(number(p.values[kOperP + 3]), c.tube_low, 1e-3) << c.unit_system;
        EXPECT_NEAR(number(p.values[kOperP + 5]), c.tube_high, 1e-3) << c.unit_system;
        const double temps[] = {160, 115, 160, 160};
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(number(p.values[kOperT + i]), temps[i], 1e-3);
    }
}

// Operating cases 5 to 8 computed, SI job (x 10 to bar):
//   case:   Ps MPa  Pt MPa  gamma  Ts,m  Tt,m  T' (mean of the case)
//   5       0.9     1.4     0.5    160   110   135
//   6       0.9     1.4    -0.3    160   110   135
//   7       0.9     1.4     0.0    160   110   135
//   8       0.9     1.4     1.2    160   110   135
// "B_MB0052": case 5 row: "Operating 1", 135, 0.9 x 10 = 9.0 bar, 160,
// 1.4 x 10 = 14.0 bar, 110, 0.5; cases 9 to 13 (not given): dashes.
// "B_MB0150": gamma low = min(0, -0.3) = -0.3; gamma high = max(0, 0.5,
// 0.0, 1.2) = 1.2, bounded by the joint's limits 0.8 and 1.0 to
// min(0.8, 1.0) = 0.8. Design temperatures 150 (shell), 120 (tubes), both
// = max(150, 120) = 150, tubesheet 140; operating: Ts,m = record word 154
// = 160, Tt,m = word 155 = 110 (twice), T' = 135 of the last row printed.
// 160 > 150: message 790 for component 1; 110 < 120: no message 792.
TEST_F(FixedReportData, OperatingCasesGammaRangeAndTemperatureWarnings) {
    X(1) = 2;
    ZNO(124) = 150;
    ZNO(125) = 120;
    ZTYP(129) = 140;
    rw(154) = 160;
    rw(155) = 110;
    const float gammas[] = {0.5f, -0.3f, 0.0f, 1.2f};
    for (int c = 5; c <= 8; ++c) {
        operating_case(c, 0.9f, 1.4f, gammas[c - 5], 160, 110);
        engine().ts_metal_temp.at(M::LC_MEAN, c) = 135;
    }
    // Cases 9 to 13 computed by the analysis but not given by the job
    // (input item 1661 not 2): dashes, and their gamma -5 stays out of the
    // range.
    for (int c = 9; c <= 13; ++c) operating_case(c, 0.9f, 1.4f, -5.0f, 160, 110);
    A(27, 128) = 0.8f;
    A(27, 129) = 1.0f;
    FixedReportFrame fr = frame();
    fixed_report_operating_pages(fr);
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_MB0052", "B_MB0150"}));
    const test::SentPage& op = sent_page("B_MB0052");
    ASSERT_EQ(op.values.size(), 69u);
    EXPECT_EQ(op.values[6], "Operating 1");
    const double row5[] = {135, 9.0, 160, 14.0, 110, 0.5};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(number(op.values[7 + i]), row5[i], 1e-3) << i;
    for (int i = 6 + 4 * 7; i < 69; ++i) EXPECT_EQ(op.values[i], "-") << i;

    const test::SentPage& p = sent_page("B_MB0150");
    ASSERT_EQ(p.values.size(), 35u);
    const double design_t[] = {150, 120, 150, 140};
    const double oper_t[] = {160, 110, 110, 135};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(number(p.values[kDesignT + i]), design_t[i], 1e-3) << i;
        EXPECT_NEAR(number(p.values[kOperT + i]), oper_t[i], 1e-3) << i;
    }
    EXPECT_NEAR(number(p.values[kGamma]), -0.3, 1e-4);
    EXPECT_NEAR(number(p.values[kGamma + 2]), 0.8, 1e-4);
    EXPECT_TRUE(message_given(1, 790));
    EXPECT_FALSE(message_given(2, 792));
}

// A flexible-shell-element joint (array 17 of component 118 = 2) prints
// its movement limits in place of the operating cases; input item 1105 = 2
// prints neither.
TEST_F(FixedReportData, JointLimitsOrNoOperatingPage) {
    A(17, 118) = 2;
    FixedReportFrame fr = frame();
    fixed_report_operating_pages(fr);
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0146", "B_MB0150"}));
    test::sent_pages().clear();
    A(17, 118) = 0;
    X(1105) = 2;
    fixed_report_operating_pages(fr);
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_MB0150"}));
}

// Metal-temperature pages only with both film coefficients; load case 0 in
// word 159 shows case 1; pattern code 2 (triangular) gives the half-bore
// texts. Nozzle page only with a nozzle recorded near a tubesheet.
TEST_F(FixedReportData, MetalTemperatureAndNozzlePages) {
    M& m = engine().ts_metal_temp;
    m.word(11) = 500;
    m.word(12) = 0;
    FixedReportFrame fr = frame();
    fixed_report_nozzle_metal_pages(fr, false);
    EXPECT_TRUE(sent_keys().empty());

    m.word(12) = 800;
    m.word(20) = 2;
    m.at(M::LC_SHELL_TEMP, 1) = 150;
    m.at(M::LC_MEAN, 1) = 135;
    engine().noz_ts_clearance.distance(2) = 40;
    rw(159) = 0;
    fixed_report_nozzle_metal_pages(fr, false);
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_NP0106", "B_MA0001", "B_MA0002"}));
    EXPECT_EQ(sent_page("B_NP0106").values.size(), 26u);
    const test::SentPage& d = sent_page("B_MA0001");
    ASSERT_EQ(d.values.size(), 14u);
    EXPECT_EQ(d.values[8], "0.433*p**2-Pi/8*d**2");
    EXPECT_EQ(d.values[10], "(Pi*d*L)/2");
    const test::SentPage& t = sent_page("B_MA0002");
    ASSERT_EQ(t.values.size(), 9u);
    EXPECT_NEAR(number(t.values[0]), 150, 1e-3);
    EXPECT_NEAR(number(t.values[5]), 135, 1e-3);
}

// Shell and joint page: joint kind 5 (input item 1377) without an element
// count takes n = 1 and the page without the thermal terms; KJ = 1e20 (no
// stiffness given) and no raised shell thickness print dashes. Case 1 (the
// only case computed) prints its values, the others dashes. Kind 2 sends
// the page with the thermal terms; a shell with bands (type 60) none.
TEST_F(FixedReportData, ShellAndJointPageByJointKind) {
    using F = FIXED_TS_RESULTS;
    X(1377) = 5;
    rw(39) = 1e20f;
    rw(189) = 12.5f;
    EngineState& e = engine();
    e.uhx_fixed_results.computed[0][0][0] = true;
    e.fixed_ts_results->at(F::Ps, 1, 1, 1) = 1.0f;
    e.fixed_ts_results->at(F::Pt, 1, 1, 1) = 1.6f;
    e.fixed_ts_results->at(F::ShellAxial, 1, 1, 1) = -20.0f;
    e.fixed_ts_results->at(F::JointDisplacement, 1, 1, 1) = 0.0123f;
    FixedReportFrame fr = frame();
    fixed_joint_move_page(fr);
    const test::SentPage& p = sent_page("B_TE0005");
    ASSERT_EQ(p.values.size(), 41u);
    EXPECT_NEAR(number(p.values[0]), 1, 1e-6);
    EXPECT_EQ(p.values[2], "-");
    EXPECT_NEAR(number(p.values[3]), 12.5, 1e-3);
    EXPECT_EQ(p.values[4], "-");
    const double case1[] = {1.0, 1.6, -20.0, 0.0123};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(number(p.values[9 + i]), case1[i], 1e-4) << i;
    for (int i = 13; i < 41; ++i) EXPECT_EQ(p.values[i], "-") << i;
    X(1377) = 2;
    fixed_joint_move_page(fr);
    EXPECT_EQ(sent_keys().back(), "B_TE0008");
    ZTYP(1) = 60;
    fixed_joint_move_page(fr);
    EXPECT_EQ(sent_keys().size(), 2u);
}

// Untubed segment page: sent when the segment height over the shell's
// diameter ZDIMH(1) exceeds 0.15. Segment height 5:
//   ZDIMH(1) = 30: 5/30 = 0.1667 > 0.15 -> sent;
//   segment height 4.5, ZDIMH(1) = 30: 4.5/30 = 0.15, not above -> not sent;
//   ZDIMH(1) = 0: no ratio can be formed, the test is left out -> not sent
//   (and no division by zero).
TEST_F(FixedReportData, UntubedSegmentRatioSkipsAZeroShellDiameter) {
    struct Case {
        float height, diameter;
        bool sent;
    };
    for (const Case c : {Case{5, 30, true}, Case{4.5f, 30, false}, Case{5, 0, false}}) {
        test::sent_pages().clear();
        engine().ts_segment_plate.word(1) = c.height;
        ZDIMH(1) = c.diameter;
        FixedReportFrame fr = frame();
        fixed_report_closing_pages(fr);
        const std::vector<std::string> keys = sent_keys();
        EXPECT_EQ(std::count(keys.begin(), keys.end(), "B_MB0054"), c.sent ? 1 : 0)
            << c.height << " " << c.diameter;
    }
}

// Division 2 sends the operating conditions only for given operating
// cases (input item 1661 = 2), and its tubesheet temperature is the case's
// mean even when none was kept: case 5 with no mean and ZTYP(130) = 95
// prints 0 (Division 1 prints 95 there).
TEST_F(FixedReportData, DivisionTwoOperatingPageOnlyForGivenCases) {
    ZTYP(130) = 95;
    operating_case(5, 0.9f, 1.4f, 0.5f, 160, 110);
    FixedReportFrame fr = frame();
    fixed_report_operating_pages_d2(fr);
    EXPECT_TRUE(sent_keys().empty());
    X(1661) = 2;
    fixed_report_operating_pages_d2(fr);
    EXPECT_EQ(sent_keys(), std::vector<std::string>{"B_MB0052"});
    EXPECT_NEAR(number(sent_page("B_MB0052").values[7]), 0, 1e-6);
    test::sent_pages().clear();
    fixed_report_operating_pages(fr);
    EXPECT_NEAR(number(sent_page("B_MB0052").values[7]), 95, 1e-6);
}

}  // namespace
}  // namespace hx
