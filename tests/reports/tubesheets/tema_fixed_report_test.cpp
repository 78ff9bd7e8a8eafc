// The TEMA fixed-tubesheet pages: the order of the pages of one tubesheet,
// the column order of the four load cases, the over-stress marks (one rule
// for the stress summary and the stress checks) and the joint-load marks.
#include "reports/tubesheets/tema_fixed_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/access.h"
#include "data/record_word_ref.h"
#include "parts/tubesheets/tema_fixed_record.h"
#include "reports/pressure/page_capture.h"

namespace hx {
namespace {

using test::number;
using test::sent_keys;
using test::sent_pages;
using test::SentPage;

class TemaFixedPages : public test::PageCapture {
  protected:
    static float& w(int n) { return word_written(engine().records.read.word, n); }
    static float& tsr(int n) { return engine().tsheet_results.word(n); }
    // The four cases fill J (words 15-18) as the calculation does.
    void SetUp() override {
        PageCapture::SetUp();
        w(15) = 1;
        w(16) = 0.5f;
        w(17) = 1;
        w(18) = 0.5f;
    }
    static const SentPage& page(const std::string& key) {
        for (const SentPage& p : sent_pages())
            if (p.key == key) return p;
        ADD_FAILURE() << key << " not sent";
        static const SentPage none;
        return none;
    }
};

// A single tubesheet without combined pressures: data, extension and
// ligament pages, the stress summary, the tables, the checks and the
// residual-pressure joint pages; with combined pressures (word 375 > 0) the
// summary is B_MB0055 and the combined table B_MB0026 follows the tube side.
TEST_F(TemaFixedPages, PageOrder) {
    B_TSFIX_REPORT("DO ", 11, 0);
    const std::vector<std::string> plain{"B_MB0017", "B_MB0018", "B_MB0019", "B_MB0020",
                                         "B_MB0021", "B_MB0022", "B_MB0023", "B_MB0024",
                                         "B_MB0025", "B_MB0027", "B_MB0028", "B_MB0029",
                                         "B_MB0030", "B_MB0031", "B_MB0156", "B_MB0157"};
    EXPECT_EQ(sent_keys(), plain);

    sent_pages().clear();
    w(375) = 1;
    w(tfr::joint_copy_word(TUBE_JOINT_DATA::PRESSURE_METHOD)) = 3;
    B_TSFIX_REPORT("DO ", 11, 0);
    const std::vector<std::string> combined{"B_MB0017", "B_MB0018", "B_MB0019", "B_MB0055",
                                            "B_MB0021", "B_MB0022", "B_MB0023", "B_MB0024",
                                            "B_MB0025", "B_MB0026", "B_MB0027", "B_MB0028",
                                            "B_MB0029", "B_MB0030", "B_MB0031", "B_MB0121"};
    EXPECT_EQ(sent_keys(), combined);

    // A record that was never filled (J of no case above 0) has no checks.
    sent_pages().clear();
    for (int n = 15; n <= 18; ++n) w(n) = 0;
    B_TSFIX_STRESS_TABLE2("DO ", 11, 0);
    EXPECT_TRUE(sent_pages().empty());
}

// Marks: "*" only where a stress strictly exceeds its allowable; the cases
// print in the order 1, 3, 2, 4 (no joint new, no joint corroded, joint new,
// joint corroded), each value followed by its mark.
//   Shell tension, Ss = 250: 100, 250 (equal: no mark), 300 *, 400 *.
//   Shell compression, 395 = 15 (cases 1, 2), 406 = 35 (cases 3, 4):
//     -10 vs 15 no, -20 vs 15 *, -30 vs 35 no, -40 vs 35 *.
//   Tube tension, St = 65: 5, 6, 7, 66 *.
//   Tube compression, Sc/Fs per case 60, 60, 60, 100, the last capped at
//     St = 65: -50 no, -60 (equal) no, -70 *, -80 *.
TEST_F(TemaFixedPages, OneMarkRuleOnSummaryAndChecks) {
    const float shell_t[4] = {100, 250, 300, 400}, shell_c[4] = {-10, -20, -30, -40};
    const float tube_t[4] = {5, 6, 7, 66}, tube_c[4] = {-50, -60, -70, -80};
    const float sc_fs[4] = {60, 60, 60, 100};
    for (int c = 0; c < 4; ++c) {
        w(163 + c) = shell_t[c];
        w(159 + c) = shell_c[c];
        w(211 + c) = tube_t[c];
        w(207 + c) = tube_c[c];
        w(tfr::TUBE_COMPRESSIVE_ALLOWABLE_FIRST + c) = sc_fs[c];
    }
    w(396) = 250;
    w(395) = 15;
    w(406) = 35;
    w(389) = 65;
    B_TSFIX_STRESS_TABLE("DO ", 11, 0);

    // Summary: heading, unit, then the four marked blocks.
    const SentPage& summary = page("B_MB0020");
    ASSERT_GE(summary.values.size(), 34u);
    const auto block = [](const SentPage& p, std::size_t at) {
        std::vector<std::string> marks;
        std::vector<double> values;
        for (std::size_t i = 0; i < 4; ++i) {
            values.push_back(number(p.values[at + 2 * i]));
            marks.push_back(p.values[at + 2 * i + 1]);
        }
        return std::make_pair(values, marks);
    };
    const auto shell_tension = block(summary, 2);
    EXPECT_EQ(shell_tension.first, (std::vector<double>{100, 300, 250, 400}));
    EXPECT_EQ(shell_tension.second, (std::vector<std::string>{"", "*", "", "*"}));
    EXPECT_EQ(block(summary, 10).second, (std::vector<std::string>{"", "", "*", "*"}));
    EXPECT_EQ(block(summary, 18).second, (std::vector<std::string>{"", "", "", "*"}));
    const auto tube_comp = block(summary, 26);
    EXPECT_EQ(tube_comp.first, (std::vector<double>{-50, -70, -60, -80}));
    EXPECT_EQ(tube_comp.second, (std::vector<std::string>{"", "*", "", "*"}));

    // The checks mark the same stresses the same way, and print the
    // allowables the marks were tested against (60, 60, 60, 65 in the
    // order 1, 3, 2, 4).
    const SentPage& shell = page("B_MB0027");
    EXPECT_EQ(block(shell, 7).second, (std::vector<std::string>{"", "*", "", "*"}));
    EXPECT_EQ(block(shell, 20).second, (std::vector<std::string>{"", "", "*", "*"}));
    const SentPage& tube = page("B_MB0028");
    ASSERT_GE(tube.values.size(), 37u);
    EXPECT_EQ(block(tube, 16).second, (std::vector<std::string>{"", "", "", "*"}));
    EXPECT_EQ(number(tube.values[28]), 65.0);
    EXPECT_EQ(block(tube, 29).second, (std::vector<std::string>{"", "*", "", "*"}));
}

// The tube check prints the tubesheet's own allowable compressive stress
// Sc / Fs (RCB-7.24) from its record, not the one the run left for the
// other tubesheet. The BEM sample's front tubesheet: Sc = 15 803.7 psi,
// Fq = 3.179223, Fs = 3.25 - 0.5 x 3.179223 = 1.660389, Sc / Fs =
// 15 803.7 / 1.660389 = 9517.9 psi; the rear's Fq = 3.157694 gives
// 15 803.7 / 1.671153 = 9456.8, which the run's block holds last. The
// expanded joint likewise prints the tubesheet's own joint values: Et and
// Ets as its record keeps them.
TEST_F(TemaFixedPages, ChecksPrintTheTubesheetsOwnValues) {
    w(389) = 13400;
    w(tfr::TUBE_COMPRESSIVE_ALLOWABLE_FIRST) = 15803.7f / (3.25f - 0.5f * 3.179223f);
    tsr(9) = 15803.7f / (3.25f - 0.5f * 3.157694f);
    w(tfr::joint_copy_word(12)) = 28.86e6f;
    w(tfr::joint_copy_word(13)) = 28.66e6f;
    engine().tube_joint.word(12) = 1.0f;
    engine().tube_joint.word(13) = 2.0f;
    B_TSFIX_STRESS_TABLE2("DO ", 11, 1);
    const SentPage& tube = page("B_MB0028");
    ASSERT_GE(tube.values.size(), 29u);
    EXPECT_EQ(number(tube.values[25]), 9518.0);  // printed to four figures
    const SentPage& joint = page("B_MB0156");
    ASSERT_GE(joint.values.size(), 24u);
    bool et = false, ets = false;
    for (const std::string& v : joint.values) {
        et = et || v.find("28860000") != std::string::npos;
        ets = ets || v.find("28660000") != std::string::npos;
    }
    EXPECT_TRUE(et && ets);
}

// Allowable joint loads: the largest joint load 100 against each row's
// allowable by magnitude; equal is not marked, -90 is. Under the Division 2
// rules (code option 3) every mark is "-".
TEST_F(TemaFixedPages, JointLoadMarks) {
    w(486) = 100;
    w(476) = 100;
    w(477) = -90;
    w(488) = 150;
    w(489) = 99;
    B_TSFIX_STRESS_TABLE2("DO ", 11, 0);
    const SentPage& p = page("B_MB0031");
    ASSERT_EQ(p.values.size(), 62u);
    EXPECT_EQ(p.values[4], "");
    EXPECT_EQ(p.values[7], "");
    EXPECT_EQ(p.values[10], "*");
    EXPECT_EQ(p.values[13], "*");

    sent_pages().clear();
    RC(24) = 3;
    B_TSFIX_STRESS_TABLE2("DO ", 11, 0);
    EXPECT_EQ(page("B_MB0031").values[4], "-");
    EXPECT_EQ(page("B_MB0031").values[10], "-");
}

// The bolting moments are held in N mm in an SI job and printed in N m:
// Mt = 5 000 000 N mm = 5000 N m; in US units as stored (lbf in).
TEST_F(TemaFixedPages, BoltingMomentsInTheJobsUnits) {
    w(364) = 5.0e6f;
    w(363) = 2.0e6f;
    RC(11) = 2;
    B_TSFIX_STRESS_TABLE("DO ", 11, 0);
    const SentPage& si = page("B_MB0023");
    ASSERT_EQ(si.values.size(), 12u);
    EXPECT_DOUBLE_EQ(number(si.values[10]), 5000.0);
    EXPECT_DOUBLE_EQ(number(si.values[11]), 2000.0);
}

// The joint page of bem-fixed-us's tubesheet: Sy,ts = 31 790 psi, Sy,t =
// 22 940 psi. The row "fT, fy = Sy,ts/Sy,t" prints the ratio itself,
// 31790 / 22940 = 1.3858 -> 1.39; the factor the joint took, fy = min(1,
// 1.3858) = 1, prints on the row of the values used, beside fT = 1.
TEST_F(TemaFixedPages, YieldRatioRowPrintsTheRatioAndUsedRowTheCap) {
    const auto joint = [](int n) -> float {
        switch (n) {
            case 4:  // fy as the joint took it
                return 1.0f;
            case 6:  // fT used
                return 1.0f;
            case 9:
                return 22940.0f;
            case 10:
                return 31790.0f;
            case TUBE_JOINT_DATA::TEMP_FACTOR_RAW:
                return 1.0f;
            case TUBE_JOINT_DATA::YIELD_RATIO_CAPPED:
                return 1.0f;
            default:
                return 0.0f;
        }
    };
    sent_pages().clear();
    send_expanded_joint_pages("DO ", joint, 190.0f, 0.58f * 22940.0f, [] {});
    const SentPage& p = page("B_MB0156");
    ASSERT_GE(p.values.size(), 11u);
    EXPECT_EQ(p.values[7], "1");     // fT
    EXPECT_EQ(p.values[8], "1.39");  // fy = Sy,ts/Sy,t
    EXPECT_EQ(p.values[9], "1");     // fT used
    EXPECT_EQ(p.values[10], "1");    // fy used, at most 1
}

}  // namespace
}  // namespace hx
