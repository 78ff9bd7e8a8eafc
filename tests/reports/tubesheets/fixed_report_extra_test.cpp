// The Division 2 load-case pages of the ASME fixed-tubesheet report, the
// summary of the operating load cases 9 to 13 that the engineer gives case
// by case, and the TEMA page of the equivalent modulus of an enlarged shell
// section, caught at the page engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/tube_joint_cases.h"
#include "parts/tubesheets/tema_fixed_element.h"
#include "reports/pressure/page_capture.h"
#include "reports/tubesheets/fixed_report.h"
#include "reports/tubesheets/tema_fixed_report.h"

namespace hx {
namespace {

using test::number;
using test::sent_keys;
using test::sent_page;

using U = UHX_FIXED_RESULTS;
using F = FIXED_TS_RESULTS;

class FixedReportExtra : public test::PageCapture {
  protected:
    // Cases a..b of the front tubesheet, pass 1, slice 1, marked computed.
    static void computed(int a, int b) {
        for (int c = a; c <= b; ++c) engine().uhx_fixed_results.computed[0][0][c - 1] = true;
    }
    static float& u(U::Array a, int c) { return engine().uhx_fixed_results.at(a, 1, c, 1); }
    static float& f(F::Array a, int c, int pass = 1) {
        return engine().fixed_ts_results->at(a, 1, c, pass);
    }
    static FixedReportFrame frame(bool div2) {
        FixedReportFrame fr;
        fr.mode = "DO ";
        fr.config = 1;
        fr.div2 = div2;
        return fr;
    }
    static bool sent(const std::string& key) {
        for (const std::string& k : sent_keys())
            if (k == key) return true;
        return false;
    }
};

// Division 2 load-case table "B_RL0052": the division and class first, then
// the fields of the VIII-1 table. Unit system 2: the calculation holds MPa,
// the report prints bar, scale 10: Pt = 1.5 MPa prints 15, Ps = -0.1 MPa
// prints -1. No operating cases given: no "B_MB0052", no "B_MB0150".
TEST_F(FixedReportExtra, Division2LoadCaseTableUnderTheDivisionAndClass) {
    X(1) = 2;
    X(1998) = 1;
    test::set_bvos_entry(1, 121, "VIII-2 Class 1");
    computed(1, 8);
    for (int c = 1; c <= 8; ++c) {
        u(U::Pt, c) = 1.5f;
        u(U::Ps, c) = -0.1f;
    }
    FixedReportFrame fr = frame(true);
    fixed_report_case_pages(fr);
    ASSERT_FALSE(sent_keys().empty());
    EXPECT_EQ(sent_keys()[0], "B_RL0052");
    EXPECT_FALSE(sent("B_MB0052"));
    EXPECT_FALSE(sent("B_MB0150"));
    EXPECT_FALSE(sent("B_MB0012"));
    EXPECT_FALSE(sent("B_MB0076"));
    const test::SentPage& p = sent_page("B_RL0052");
    ASSERT_EQ(p.values.size(), 94u);  // class + letter + 4 units + 8 marks + 80
    EXPECT_EQ(p.values[0], "VIII-2 Class 1");
    EXPECT_EQ(p.values[1], "a");
    EXPECT_NEAR(number(p.values[14]), 15.0, 1e-4);  // Pt of case 1
    EXPECT_NEAR(number(p.values[22]), -1.0, 1e-4);  // Ps of case 1
}

// Division 2 stress table "B_RL0053": SPS,s (record word 199) printed for
// all four pressure cases, also for case 1 whose shell allowable is 0,
// where the VIII-1 table "B_MB0076" prints 0.
//   values: 0 name, 1 letter, 2 unit, 3-10 marks, 11-42 tube rows,
//   43-50 shell marks, 51-58 sigma,s, 59-66 limit, 67-70 SPS,s.
TEST_F(FixedReportExtra, Division2StressTablePrintsSpsInEveryPressureCase) {
    computed(1, 8);
    word(2, 99) = 400;  // record word 199: SPS,s = max(3 S, 2 Sy) = 400
    for (int c = 2; c <= 8; ++c) f(F::ShellAllowable, c) = 210;
    FixedReportFrame d2 = frame(true);
    fixed_report_case_pages(d2);
    const test::SentPage& p2 = sent_page("B_RL0053");
    ASSERT_GE(p2.values.size(), 71u);
    for (int i = 67; i <= 70; ++i) EXPECT_NEAR(number(p2.values[i]), 400.0, 1e-3) << i;

    test::sent_pages().clear();
    FixedReportFrame d1 = frame(false);
    fixed_report_case_pages(d1);
    const test::SentPage& p1 = sent_page("B_MB0076");
    ASSERT_GE(p1.values.size(), 71u);
    EXPECT_NEAR(number(p1.values[67]), 0.0, 1e-6);  // case 1: no shell limit
    EXPECT_NEAR(number(p1.values[68]), 400.0, 1e-3);
}

// Division 2 shell and joint page (thick-joint server, input item 586 = 2)
// under its own key "B_TS0005": n = 1 when no element count is given; the
// shell section pi ts (Ds + ts) = 3.1416 x 0.5 x (24 + 0.5) = 38.485 in2
// as the record holds it (word 290); KJ printed as it stands; the joint
// displacement of the pass whose case the analysis stored (pass 2: 0.02),
// not of the pass reported (pass 1: 0.01).
TEST_F(FixedReportExtra, Division2ShellAndJointPageUnderItsOwnKey) {
    X(586) = 2;
    computed(1, 8);
    word(3, 90) = 38.485f;  // record word 290
    word(1, 39) = 1.2e6f;   // KJ
    engine().uhx_fixed_results.governing_pass[0] = 2;
    f(F::JointDisplacement, 1, 1) = 0.01f;
    f(F::JointDisplacement, 1, 2) = 0.02f;
    FixedReportFrame fr = frame(true);
    fixed_report_case_pages(fr);
    EXPECT_FALSE(sent("B_TE0005"));
    EXPECT_FALSE(sent("B_TE0008"));
    const test::SentPage& p = sent_page("B_TS0005");
    ASSERT_EQ(p.values.size(), 39u);
    EXPECT_NEAR(number(p.values[0]), 1.0, 1e-6);
    EXPECT_NEAR(number(p.values[1]), 38.485, 1e-2);
    EXPECT_NEAR(number(p.values[2]), 1.2e6, 1.0);
    EXPECT_NEAR(number(p.values[10]), 0.02, 1e-4);  // case 1 displacement

    // Without the server the page is not sent.
    test::sent_pages().clear();
    X(586) = 0;
    fixed_report_case_pages(fr);
    EXPECT_FALSE(sent("B_TS0005"));
}

// The summary of load cases 9 to 13 (input item 1661 = 2, the input table
// of shell-side pressures holding case 9: entry 5). Unit system 2, scale
// 10: Pt = 3.5 MPa prints 35 bar. The bending allowable of case 9 is 0 and
// prints a dash; case 10's 300 prints as a number; the required bending
// thickness of a case is never a dash (0 prints 0).
TEST_F(FixedReportExtra, SummaryOfCasesNineToThirteen) {
    X(1) = 2;
    X(1661) = 2;
    computed(1, 13);
    engine().tube_joint.word(tube_joint_cases::INPUT_COPIES + 30 + 4) = 20;  // Ps of case 9
    engine().job.nozzle_texts[14] = "Start-up";                              // entry 15: case 9
    u(U::Pt, 9) = 3.5f;
    u(U::SigmaAllowable, 9) = 0;
    u(U::SigmaAllowable, 10) = 300;
    u(U::Hb, 9) = 0;
    f(F::ShellAxial, 9) = -12;
    f(F::CompressiveAllowable, 9) = 80;
    engine().tube_joint.word(TUBE_JOINT_DATA::JOINT_CODE) = 11;
    FixedReportFrame fr = frame(false);
    fixed_report_extra_case_pages(fr);
    EXPECT_EQ(sent_keys(),
              (std::vector<std::string>{"B_MB0057", "B_MB0095", "B_MB0096", "B_MB0146"}));
    const test::SentPage& p = sent_page("B_MB0057");
    // 0 letter, 1-4 units, 5-9 marks, 10-14 descriptions, then 12 rows.
    ASSERT_EQ(p.values.size(), 75u);
    EXPECT_EQ(p.values[10], "Start-");              // six characters of the text
    EXPECT_NEAR(number(p.values[15]), 35.0, 1e-4);  // Pt of case 9
    const int allow = 15 + 6 * 5;                   // row 7: sigma limit
    EXPECT_EQ(p.values[allow], "-");
    EXPECT_NEAR(number(p.values[allow + 1]), 300.0, 1e-3);
    EXPECT_NEAR(number(p.values[allow + 5]), 0.0, 1e-6);  // h,b of case 9
    // Signed membrane stress -12 against the compressive allowable 80;
    // a blank description is a dash.
    const test::SentPage& m = sent_page("B_MB0096");
    ASSERT_EQ(m.values.size(), 27u);
    EXPECT_EQ(m.values[2], "-");  // case 10 has no text
    EXPECT_NEAR(number(m.values[6]), 12.0, 1e-4);
    EXPECT_NEAR(number(m.values[17]), -12.0, 1e-4);
    EXPECT_NEAR(number(m.values[22]), -80.0, 1e-4);
    // Joint type 11 has no row of Table A-2: said in the title, no row read.
    const test::SentPage& j = sent_page("B_MB0146");
    ASSERT_EQ(j.values.size(), 32u);
    EXPECT_NE(j.values[0].find("not a type 1 to 10"), std::string::npos);
    EXPECT_EQ(j.values[12], "-");

    // A flexible-shell-element joint drops the given cases in VIII-1, not
    // in VIII-2; no value for cases 9 to 14: no summary.
    test::sent_pages().clear();
    A(17, 118) = 2;
    fixed_report_extra_case_pages(fr);
    EXPECT_TRUE(sent_keys().empty());
    FixedReportFrame d2 = frame(true);
    fixed_report_extra_case_pages(d2);
    EXPECT_EQ(sent_keys().size(), 4u);
    test::sent_pages().clear();
    engine().tube_joint.word(tube_joint_cases::INPUT_COPIES + 30 + 4) = 0;
    fixed_report_extra_case_pages(d2);
    EXPECT_TRUE(sent_keys().empty());
}

// The equivalent shell modulus of an enlarged shell section "B_MB0088",
// after the data page, for the side the calculation kept it for.
// Shell a1 = 120, t1 = 0.5, D1 = 25 - 0.5 = 24.5; cone a2 = 10, t2 = 0.5;
// enlarged cylinder a3 = 100, t3 = 0.625, D3 = 40 - 0.625 = 39.375;
// L = 200, Es = 29e6 psi:
//   2 a1 = 240; 4 a2 t1 D1/((D3 + D1) t2) = 490/31.9375 = 15.34247;
//   a3 t1 D1/(t3 D3) = 1225/24.609375 = 49.77778; sum 305.1202;
//   Es,eq = 29e6 x 200/305.1202 = 1.900890e7 psi.
TEST_F(FixedReportExtra, TemaEquivalentShellModulusPage) {
    ZDIMA(1) = 120;
    ZTKS(1) = 0.5f;
    ZOD(1) = 25;
    ZDIMA(126) = 10;
    ZTKS(126) = 0.5f;
    ZDIMG(127) = 100;
    ZTKS(127) = 0.625f;
    ZOD(127) = 40;
    float r = 0;
    B_KETTLE_SHELL_MODULUS(200, 29, r, 1);
    engine().records.read.word(415) = 250;  // shell mean metal temperature
    B_TSFIX_REPORT("DO ", 11, 0);
    const std::vector<std::string> keys = sent_keys();
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(keys[0], "B_MB0017");
    EXPECT_EQ(keys[1], "B_MB0088");
    EXPECT_EQ(keys[2], "B_MB0018");
    const test::SentPage& p = sent_page("B_MB0088");
    ASSERT_EQ(p.values.size(), 12u);
    const double expected[] = {29e6, 250, 200, 120, 0.5, 24.5, 100, 0.625, 39.375, 10, 0.5};
    for (int i = 0; i < 11; ++i)
        EXPECT_NEAR(number(p.values[static_cast<std::size_t>(i)]), expected[i],
                    1e-3 * expected[i] + 1e-3)
            << i;
    EXPECT_NEAR(number(p.values[11]), 1.900890e7, 0.005 * 1.900890e7);

    // The rear tubesheet (side 2) has no modulus kept: no page.
    test::sent_pages().clear();
    B_TSFIX_REPORT("DO ", 12, 0);
    EXPECT_FALSE(sent("B_MB0088"));
    // An inner tubesheet (record 13) takes side 2.
    B_KETTLE_SHELL_MODULUS(200, 29, r, 2);
    test::sent_pages().clear();
    B_TSFIX_REPORT("DO ", 13, 0);
    EXPECT_TRUE(sent("B_MB0088"));
}

}  // namespace
}  // namespace hx
