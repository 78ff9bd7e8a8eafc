// The ASME fixed-tubesheet report: its set-up (record, pass, texts) and the
// calculation pages of UHX-13.5 steps 1 to 5, caught at the page engine.
#include "reports/tubesheets/fixed_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/engine_state.h"
#include "reports/pressure/page_capture.h"
#include "run/record_store.h"

namespace hx {
namespace {

using test::number;
using test::sent_keys;
using test::sent_pages;

class FixedReport : public test::PageCapture {
  protected:
    // Store an analysis record of words (n, value) under `component`.
    static void store(int64_t component, std::initializer_list<std::pair<int, float>> words) {
        auto& w = engine().records.write.word;
        for (long long n = 1; n <= 500; ++n) w(n) = 0;
        for (const auto& [n, value] : words) w(n) = value;
        int64_t not_stored = 0;
        DSKIO(2, 1, 5, component, not_stored);
    }
    static bool message_given(int64_t component, int64_t number) {
        const MESSAGE_MEMORY& m = engine().messages;
        for (long long i = 1; i <= 100; ++i)
            if (m.component(i) == component && m.number(i) == number) return true;
        return false;
    }
};

// A tubesheet whose analysis record was never stored gets the "not
// calculated" page and no page of zeros.
TEST_F(FixedReport, RecordNeverStoredGivesTheNotCalculatedPage) {
    B_FIXED_TS_REPORT("DO ", 11, 0);
    EXPECT_EQ(sent_keys(), std::vector<std::string>{"B_MB0200"});
}

// The pages of steps 1 to 8 in their order, each value from its own record
// word: the step-4 page carries psi1, psi2, Z, Zd, Zv, Zw, Zm, Phi, Q1,
// QZ1, QZ2, U from words 55, 56, 76, 82, 83, 266, 84, 81, 85, 104, 105, 57
// (distinct values so that a word taken in the place of another shows).
// The record holds no plasticity factors (words 195, 196 not 1), so the
// plasticity page is among the load-case pages.
TEST_F(FixedReport, CalculationPagesInOrderWithTheirRecordWords) {
    store(15, {{144, 1},
               {206, 1},
               {13, 0.32f},
               {62, 3.5646f},
               {55, 1.1f},
               {56, 1.2f},
               {76, 1.3f},
               {82, 1.4f},
               {83, 1.5f},
               {266, 1.6f},
               {84, 1.7f},
               {81, 1.8f},
               {85, 1.9f},
               {104, 2.1f},
               {105, 2.2f},
               {57, 2.3f},
               {29, 4.0e6f}});
    A(31, 15) = 1;
    B_FIXED_TS_REPORT("DO ", 11, 0);
    EXPECT_EQ(sent_keys(),
              (std::vector<std::string>{
                  "B_MB0048", "B_MB0049", "B_MB0104", "B_MB0050", "B_MA0008", "B_MA0170",
                  "B_MA0154", "B_MA0020", "B_MA0021", "B_MA0026", "B_MA0159", "B_MA0029",
                  "B_MA0030", "B_MA0031", "B_MA0032", "B_MA0134", "B_MA0144", "B_MA0142",
                  "B_MA0143", "B_MA0033", "B_MA0150", "B_MA0041", "B_MB0052", "B_MB0150",
                  "B_MB0012", "B_MB0076", "B_MB0138", "B_MB0139", "B_TE0008", "B_MB0092",
                  "B_MB0093", "B_MB0094", "B_MB0051", "B_MA0044", "B_MB0097", "B_MB0151"}));
    // The four data pages come first.
    const auto& kelvin = sent_pages()[8].values;
    ASSERT_EQ(kelvin.size(), 12u);
    const float expected[] = {1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f,
                              1.7f, 1.8f, 1.9f, 2.1f, 2.2f, 2.3f};
    for (std::size_t i = 0; i < 12; ++i) EXPECT_NEAR(number(kelvin[i]), expected[i], 1e-4) << i;
    // Xa on the elastic-constants page (field 8).
    EXPECT_NEAR(number(sent_pages()[7].values[7]), 3.5646, 1e-3);
    // Configuration a: gammab is 0 by its definition, the text says so.
    EXPECT_EQ(sent_pages()[10].values[2], "0");
}

// A shell with bands (a kettle shell) prints its plain Ks as a dash and its
// Ks, the stiffness of its parts in series that the analysis took (word
// 29), on the line of the shell with bands (it once read word 170, which
// only the raised-band analysis writes, and printed a dash), after the band
// page with the parts' stiffnesses; a plain shell prints its Ks and, with a
// raised band next to the tubesheets, the band's rigidity (word 170).
TEST_F(FixedReport, ShellWithBandsPrintsTheBandStiffnessOnly) {
    store(15, {{144, 1}, {29, 4.0e6f}, {170, 3.0e6f}});
    A(31, 15) = 1;
    ZTKS(125) = 1;
    ZTYP(1) = 60;
    // The kettle cells of the front tubesheet, both analysis passes.
    for (auto& cells : engine().uhx_fixed_results.kettle[0])
        cells = {1.0e7f, 2.0e7f, 3.0e7f, 4.0e6f, 0, 0.31f, 20, 120, 6};
    B_FIXED_TS_REPORT("DO ", 11, 0);
    // The band page: the cone, kettle cylinder and stub stiffnesses, Ks.
    const auto& band = test::sent_page("B_TE0010").values;
    ASSERT_GE(band.size(), 4u);
    EXPECT_NEAR(number(band[0]), 1.0e7, 1.0);
    EXPECT_NEAR(number(band[1]), 2.0e7, 1.0);
    EXPECT_NEAR(number(band[2]), 3.0e7, 1.0);
    EXPECT_NEAR(number(band[3]), 4.0e6, 1.0);
    // The shell page (step 2).
    ASSERT_GE(test::sent_page("B_MA0170").values.size(), 2u);
    EXPECT_EQ(test::sent_page("B_MA0170").values[0], "-");
    EXPECT_NEAR(number(test::sent_page("B_MA0170").values[1]), 4.0e6, 1.0);
    ZTYP(1) = 0;
    sent_pages().clear();
    store(15, {{144, 1}, {29, 4.0e6f}, {170, 3.0e6f}});
    B_FIXED_TS_REPORT("DO ", 11, 0);
    for (const std::string& key : test::sent_keys()) EXPECT_NE(key, "B_TE0010");
    EXPECT_NEAR(number(test::sent_page("B_MA0170").values[0]), 4.0e6, 1.0);
    EXPECT_NEAR(number(test::sent_page("B_MA0170").values[1]), 3.0e6, 1.0);
    sent_pages().clear();
    store(15, {{144, 1}, {29, 4.0e6f}});
    B_FIXED_TS_REPORT("DO ", 11, 0);
    EXPECT_NEAR(number(test::sent_page("B_MA0170").values[0]), 4.0e6, 1.0);
    EXPECT_EQ(test::sent_page("B_MA0170").values[1], "-");
}

// UHX-13.5.1: mu* outside 0.1 .. 0.6 gives warning 886 for the tubesheet;
// the limits themselves and a mu* not above 0 give none.
TEST_F(FixedReport, LigamentEfficiencyOutsideTheChartsWarns) {
    struct Row {
        float mu_star;
        bool warned;
    };
    const Row rows[] = {{0.6f, false}, {0.1f, false}, {0.0f, false},
                        {0.65f, true}, {0.05f, true}, {0.3f, false}};
    for (const Row& r : rows) {
        engine().messages = MESSAGE_MEMORY{};
        store(16, {{144, 2}, {13, r.mu_star}});
        A(31, 16) = 1;
        B_FIXED_TS_REPORT("DO ", 12, 1);
        EXPECT_EQ(message_given(12, 886), r.warned) << r.mu_star;
    }
}

// With input item 331 = 2 the two calls of a tubesheet report pass 1 then
// pass 2 through the toggle cell, which ends at 2 and starts again from 2;
// otherwise the pass the analysis stored last for the side.
TEST_F(FixedReport, PassAlternatesWithBothPassesAsked) {
    X(331) = 2;
    A(19, 24) = 0;
    EXPECT_EQ(fixed_report_pass(1), 1);
    EXPECT_EQ(fixed_report_pass(1), 2);
    EXPECT_EQ(A(19, 24), 2.0f);
    EXPECT_EQ(fixed_report_pass(2), 1);
    EXPECT_EQ(fixed_report_pass(2), 2);
    X(331) = 1;
    A(31, 15) = 2;
    A(31, 16) = 0;
    EXPECT_EQ(fixed_report_pass(1), 2);
    EXPECT_EQ(fixed_report_pass(2), 1);
    EXPECT_EQ(uhx_record_component(1, 1), 15);
    EXPECT_EQ(uhx_record_component(2, 1), 16);
    EXPECT_EQ(uhx_record_component(1, 2), 120);
    EXPECT_EQ(uhx_record_component(2, 2), 121);
}

// The set-up's formula texts: the hemispherical-head forms of deltas and
// deltac for a front head of type 33, gammab by configuration, h'g by
// cladding; with rich text the equation tags.
TEST(FixedReportTexts, FormulaTextsFollowConfigurationAndHead) {
    EXPECT_EQ(fixed_delta_text(false, false, false), "(Ds**2/(4*Es*ts))*(1-vs/2)");
    EXPECT_EQ(fixed_delta_text(false, true, false), "(Ds**2/(8*Es*ts))*(1-vs)");
    EXPECT_EQ(fixed_delta_text(true, false, false), "(Dc**2/(4*Ec*tc))*(1-vc/2)");
    EXPECT_EQ(fixed_delta_text(true, true, true), "EQUATION00143");
    EXPECT_EQ(fixed_delta_text(false, true, true), "EQUATION00144");
    EXPECT_EQ(fixed_gamma_b_text(1, true), "0");
    EXPECT_EQ(fixed_gamma_b_text(2, false), "(Gc-C)/Do");
    EXPECT_EQ(fixed_gamma_b_text(3, false), "(Gc-G1)/Do");
    EXPECT_EQ(fixed_gamma_b_text(4, true), "EQUATION00155");
    EXPECT_EQ(fixed_hg_prime_text(true, false, 1, 1), "MAX[(hg-clad),(0)]");
    EXPECT_EQ(fixed_hg_prime_text(true, false, 2, 4), "MAX[(hg-clad),(0)]");
    EXPECT_EQ(fixed_hg_prime_text(false, true, 1, 1), "EQUATION00140");
    EXPECT_EQ(fixed_hg_prime_text(false, false, 1, 3), "MAX[(hg-ct),(0)]");
    // The new condition takes no tube-side allowance off the groove, the
    // operating cases no groove at all.
    EXPECT_EQ(fixed_hg_prime_text(false, false, 2, 1), "hg, new condition");
    EXPECT_EQ(fixed_hg_prime_text(false, false, 1, 5), "0, operating case");
    EXPECT_EQ(fixed_hg_prime_text(true, false, 2, 13), "0, operating case");
}

// UHX-13.4 bending limits: the pressure-only cases 1 to 3 against 1.5 S
// whatever SPS form the record names; from case 4 on, 2 Sy where it
// governs (record word 205 = 2), else 3 S. The Pe formula sums Ps', Pt',
// Pgamma, Pomega (record word 182) and PW, and Prim (word 226) only with the
// radial differential expansion.
TEST(FixedReportTexts, BendingLimitFollowsTheLoadCase) {
    struct Row {
        float load_case, sps_kind;
        std::string_view text;
    };
    const Row rows[] = {
        {1, 2, "1.5*S"}, {3, 2, "1.5*S"}, {4, 2, "2*Sy"}, {4, 3, "3*S"}, {13, 1.5f, "3*S"}};
    for (const Row& r : rows)
        EXPECT_EQ(fixed_allow_text(r.load_case, r.sps_kind, false), r.text) << r.load_case;
    EXPECT_EQ(fixed_allow_text(5, 2, true), "EQUATION00148");
    EXPECT_EQ(fixed_pe_text(true, false), "(Ps'-Pt'+Pgamma+Pomega+PW+Prim)");
    EXPECT_EQ(fixed_pe_text(false, false), "(Ps'-Pt'+Pgamma+Pomega+PW)");
}

// The bending stress is marked only when |sigma| exceeds the limit: sigma =
// -31000 against 30000 marks, -30000 does not.
TEST_F(FixedReport, BendingStressOverItsLimitIsMarked) {
    for (const float sigma : {-31000.0f, -30000.0f}) {
        sent_pages().clear();
        store(15, {{144, 2}, {159, 1}, {110, sigma}, {108, 30000.0f}});
        A(31, 15) = 1;
        B_FIXED_TS_REPORT("DO ", 11, 0);
        const auto& pages = sent_pages();
        const auto it = std::find_if(pages.begin(), pages.end(),
                                     [](const test::SentPage& p) { return p.key == "B_MA0031"; });
        ASSERT_NE(it, pages.end());
        EXPECT_EQ(it->values[3].empty(), sigma == -30000.0f) << sigma;
        EXPECT_EQ(it->values[4], "1.5*S");
        EXPECT_NEAR(number(it->values[5]), std::fabs(sigma), 0.5);
    }
}

// The shear stress is marked when |tau| exceeds its limit (word 149), the
// larger tube stress when it exceeds the tube limit (word 114): tau = -16500
// against 16000 marks, the tube stress 13400 against 13400 does not; and
// the other way round.
TEST_F(FixedReport, ShearAndTubeStressesOverTheirLimitsAreMarked) {
    struct Row {
        float tau, tube;
        bool shear_marked, tube_marked;
    };
    const Row rows[] = {{-16500, 13400, true, false}, {-16000, 13401, false, true}};
    for (const Row& r : rows) {
        sent_pages().clear();
        store(15, {{144, 2}, {159, 5}, {148, r.tau}, {149, 16000}, {278, r.tube}, {114, 13400}});
        A(31, 15) = 1;
        ZTKS(125) = 1;  // fixed tubesheets: paragraph UHX-13
        B_FIXED_TS_REPORT("DO ", 11, 0);
        const auto page = [](std::string_view key) {
            for (const test::SentPage& p : sent_pages())
                if (p.key == key) return p.values;
            return std::vector<std::string>{};
        };
        const std::vector<std::string> shear = page("B_MA0032");
        const std::vector<std::string> tubes = page("B_MA0134");
        ASSERT_EQ(shear.size(), 11u);
        ASSERT_EQ(tubes.size(), 12u);
        EXPECT_EQ(!shear[8].empty(), r.shear_marked) << r.tau;
        EXPECT_NEAR(number(shear[9]), std::fabs(r.tau), 0.5);
        EXPECT_EQ(!tubes[11].empty(), r.tube_marked) << r.tube;
        EXPECT_EQ(tubes[0], "3");
    }
}

// Limits of the total stress at the junction (UHX-13.4, UG-23(e)): 1.5 S
// as the analysis stored it in cases 1 to 3 without a reduced modulus
// (factor 1); SPS otherwise, named 2 Sy or 3 S by its form word. Case 3
// with a reduced modulus (factor 0.8) already takes SPS.
TEST(FixedReportTexts, TotalStressLimitFollowsCaseAndReduction) {
    struct Row {
        bool channel;
        float load_case, factor, kind;
        std::string_view text;
        float value;
    };
    const Row rows[] = {{false, 1, 1, 2, "1.5*S", 30000},
                        {false, 3, 0.8f, 2, "2*Sy", 67284},
                        {false, 4, 1, 3, "3*S", 67284},
                        {true, 2, 1, 3, "1.5*S", 30000},
                        {true, 5, 1, 2, "2*Sy", 67284}};
    for (const Row& r : rows) {
        const FixedLimit l =
            fixed_total_stress_limit(r.channel, r.load_case, r.factor, 30000, 67284, r.kind, false);
        EXPECT_EQ(l.text, r.text) << r.load_case;
        EXPECT_EQ(l.value, r.value) << r.load_case;
    }
    EXPECT_EQ(fixed_total_stress_limit(true, 1, 1, 1, 2, 2, true).text, "EQUATION00163");
    EXPECT_EQ(fixed_total_stress_limit(false, 1, 1, 1, 2, 2, true).text, "EQUATION00160");
}

// The shell verdict: a total stress equal to its limit passes, above it is
// marked; the channel page is sent for configuration a only.
TEST_F(FixedReport, ShellVerdictAndChannelPageByConfiguration) {
    struct Row {
        float config, total;
        bool marked, channel_page;
    };
    const Row rows[] = {{1, 30000, false, true}, {2, 30001, true, false}};
    for (const Row& r : rows) {
        sent_pages().clear();
        store(15, {{144, r.config}, {159, 1}, {195, 1}, {130, 30000}, {129, r.total}});
        A(31, 15) = 1;
        B_FIXED_TS_REPORT("DO ", 11, 0);
        const std::vector<std::string> keys = sent_keys();
        const auto shell = std::find(keys.begin(), keys.end(), "B_MA0150");
        ASSERT_NE(shell, keys.end());
        const auto& values = sent_pages()[static_cast<std::size_t>(shell - keys.begin())].values;
        ASSERT_EQ(values.size(), 10u);
        EXPECT_EQ(values[1], "");  // no reduced diameter: blank fields
        EXPECT_EQ(values[6], "1.5*S");
        EXPECT_EQ(!values[9].empty(), r.marked) << r.total;
        EXPECT_EQ(std::find(keys.begin(), keys.end(), "B_MA0041") != keys.end(), r.channel_page);
    }
}

// ks on the step 2 page names the modulus its load case took: E*s = facts
// Es after the elastic-plastic re-run of UHX-13.7 (facts 0.95 in the load
// case 3 of bem-bellows-si), Es otherwise (facts 1, or a record without
// it); both texts fill the caption's 35 places to the value's column.
TEST(FixedReportShellPage, KsNamesTheModulusItTook) {
    EXPECT_EQ(shell_ks_formula(0.95f), "E*s ts**3/(6 (1 - vs**2)) .........");
    EXPECT_EQ(shell_ks_formula(1.0f), "Es ts**3/(6 (1 - vs**2)) ..........");
    EXPECT_EQ(shell_ks_formula(0.0f), "Es ts**3/(6 (1 - vs**2)) ..........");
    EXPECT_EQ(shell_ks_formula(0.95f).size(), 35u);
    EXPECT_EQ(shell_ks_formula(1.0f).size(), 35u);
}

}  // namespace
}  // namespace hx
