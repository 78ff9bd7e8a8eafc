// The shell-band and load-case pages of the ASME fixed-tubesheet report:
// the band data and limits, the effect of plasticity, the pressures and the
// terms of Pe per case, the tube stresses per case and the pressure cases
// recomputed with reduced moduli, caught at the page engine from the record
// words and per-case results set here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "reports/pressure/page_capture.h"
#include "reports/tubesheets/fixed_report.h"
#include "reports/tubesheets/fixed_report_capture.h"

namespace hx {
namespace {

using test::number;
using test::sent_keys;
using test::sent_page;

using U = UHX_FIXED_RESULTS;
using F = FIXED_TS_RESULTS;

class FixedReportBand : public test::FixedReportCapture {
  protected:
    void SetUp() override {
        test::PageCapture::SetUp();
        // No plasticity unless a test says so: factors of 1.
        rw(195) = rw(196) = 1.0f;
        for (int c = 1; c <= 8; ++c) f(F::Facts, c) = f(F::Factc, c) = 1.0f;
    }
    static void computed(int n) {
        for (int c = 1; c <= n; ++c) engine().uhx_fixed_results.computed[0][0][c - 1] = true;
    }
    static float& u(U::Array a, int c) { return engine().uhx_fixed_results.at(a, 1, c, 1); }
    static float& f(F::Array a, int c) { return engine().fixed_ts_results->at(a, 1, c, 1); }
    static FixedReportFrame frame() { return FixedReportCapture::frame(2); }
    static int count(const std::string& key) {
        const std::vector<std::string> keys = sent_keys();
        return static_cast<int>(std::count(keys.begin(), keys.end(), key));
    }
};

// Pressures and thermal terms in a job of unit system 2: the calculation
// holds the pressures in MPa and the page prints them under the stress
// unit (N/mm2 = MPa), unscaled (not in bar as the load-case table, whose
// unit is the pressure unit): case 5 with Ps = 0.2, Pt = 1.5, P*s = 0.3,
// P*c = -0.4 MPa prints 0.2, 1.5, 0.3 and -0.4 (not 2, 15, 3, -4 bar);
// gamma = -0.0771 mm;
// W* of the case prints as the analysis kept it: the 1 159 620 N of a
// gasket-seating bolt load W (cases 5 to 8), in whole newtons.
// Cases 7 and 8 not computed print dashes. No band (word 164 = 0): the
// mark is blank; a band of 12 mm sets it to "*".
TEST_F(FixedReportBand, LoadCasePressuresUnscaledAndTheBandMark) {
    X(1) = 2;
    computed(6);
    u(U::Ps, 5) = 0.2f;
    u(U::Pt, 5) = 1.5f;
    u(U::Gamma, 5) = -0.0771f;
    f(F::PsStar, 5) = 0.3f;
    f(F::PcStar, 5) = -0.4f;
    f(F::BoltLoad, 5) = 1159620.0f;
    FixedReportFrame fr = frame();
    fixed_report_case_pages(fr);
    const test::SentPage& p = sent_page("B_MB0093");
    ASSERT_EQ(p.values.size(), 55u);
    EXPECT_EQ(p.values[0], "");
    const int case5 = 7 + 6 * 4;
    EXPECT_NEAR(number(p.values[case5]), 0.2, 1e-4);
    EXPECT_NEAR(number(p.values[case5 + 1]), 1.5, 1e-4);
    EXPECT_NEAR(number(p.values[case5 + 2]), -0.0771, 1e-4);
    EXPECT_NEAR(number(p.values[case5 + 3]), 0.3, 1e-4);
    EXPECT_NEAR(number(p.values[case5 + 4]), -0.4, 1e-4);
    EXPECT_EQ(p.values[case5 + 5], "1159620");
    for (int i = 0; i < 12; ++i) EXPECT_EQ(p.values[7 + 6 * 6 + i], "-") << i;
    // No band: neither band page.
    EXPECT_EQ(count("B_MB0077"), 0);
    EXPECT_EQ(count("B_MB0078"), 0);

    test::sent_pages().clear();
    rw(164) = 12.0f;
    fixed_report_case_pages(fr);
    EXPECT_EQ(sent_page("B_MB0093").values[0], "*");
}

// The terms of Pe (UHX-13.5.6), the front tubesheet of the BEM sample in
// its pressure case 1 on the corroded 1.4375 in plate (h = 1.1875 in), worked
// by hand (tests/e2e/pressure_report_test.cpp): Ps' = 0, Pt' = (0.866356 +
// 0.0801864 + 1/0.716475) 150 = 351.3397, Pgamma = 0 (no gamma), Pomega =
// 67.62521, PW = Prim = 0 psi (as in that calculation):
//   Ps' - Pt' + Pgamma + Pomega + PW + Prim = -351.3397 + 67.62521
//   = -283.7145 psi; Pe = 0.231824 (-283.7145) = -65.77179 psi.
// The page prints the seven terms in this order in case 1's row (one
// decimal in US units).
TEST_F(FixedReportBand, EffectivePressureTermsInOrder) {
    computed(8);
    f(F::PsPrime, 1) = 0.0f;
    f(F::PtPrime, 1) = 351.3397f;
    f(F::PGamma, 1) = 0.0f;
    f(F::POmega, 1) = 67.62521f;
    f(F::PWElastic, 1) = 0.0f;
    f(F::PRim, 1) = 0.0f;
    f(F::PeElastic, 1) = -65.77179f;
    FixedReportFrame fr = frame();
    fixed_report_case_pages(fr);
    const test::SentPage& p = sent_page("B_MB0094");
    ASSERT_EQ(p.values.size(), 63u);
    const int case1 = 7;
    const double want[7] = {0, 351.3397, 0, 67.62521, 0, 0, -65.77179};
    double sum = 0;
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(number(p.values[case1 + i]), want[i], 0.05) << i;
        if (i < 6) sum += (i == 1 ? -1 : 1) * number(p.values[case1 + i]);
    }
    EXPECT_NEAR(0.231824 * sum, number(p.values[case1 + 6]), 0.06);
    // The page follows the membrane table and precedes the bending table.
    const std::vector<std::string> keys = sent_keys();
    const auto at = [&](const char* k) { return std::find(keys.begin(), keys.end(), k); };
    EXPECT_LT(at("B_MB0139"), at("B_MB0093"));
    EXPECT_LT(at("B_MB0093"), at("B_MB0094"));
    EXPECT_LT(at("B_MB0094"), at("B_MB0051"));
    EXPECT_LT(at("B_MB0051"), at("B_MA0044"));
    EXPECT_LT(at("B_MA0044"), at("B_MB0097"));
}

// Tube stresses per case (UHX-13.5.9): fs and Stb exist only where a tube
// stress is compressive. Case 1 in tension: fs = Stb = 0 print "-". Case 5
// in compression, by hand with Ft = 120, Ct = 140.5 (Ft < Ct, inelastic),
// Syt = 26 000, St = 13 400, fs = max(3.25 - 0.25 (Zd + Q3 Zw) Xa^4, 1.25)
// = 1.25: Stb = min((26 000/1.25)(1 - 120/(2 x 140.5)), 13 400) =
// min(20 800 x 0.572954, 13 400) = min(11 917.4, 13 400) = 11 917.4 psi.
TEST_F(FixedReportBand, TubeStressesDashesWithoutCompression) {
    computed(8);
    f(F::FtMin, 1) = -1.25f;
    f(F::FtMax, 1) = 2.5f;
    f(F::SigmaTFtMin, 1) = 3200.0f;
    f(F::SigmaTFtMax, 1) = 4100.0f;
    f(F::TubeAllowable, 1) = 13400.0f;
    f(F::Fs, 5) = 1.25f;
    f(F::SigmaTFtMin, 5) = -5200.0f;
    f(F::TubeAllowable, 5) = 13400.0f;
    f(F::Stb, 5) = 11917.4f;
    FixedReportFrame fr = frame();
    fixed_report_case_pages(fr);
    const test::SentPage& p = sent_page("B_MA0044");
    ASSERT_EQ(p.values.size(), 60u);
    const int case1 = 4, case5 = 4 + 7 * 4;
    EXPECT_EQ(p.values[case1], "-");
    EXPECT_NEAR(number(p.values[case1 + 1]), -1.25, 1e-3);
    EXPECT_NEAR(number(p.values[case1 + 2]), 2.5, 1e-3);
    EXPECT_NEAR(number(p.values[case1 + 3]), 3200, 0.5);
    EXPECT_NEAR(number(p.values[case1 + 4]), 4100, 0.5);
    EXPECT_NEAR(number(p.values[case1 + 5]), 13400, 0.5);
    EXPECT_EQ(p.values[case1 + 6], "-");
    EXPECT_NEAR(number(p.values[case5]), 1.25, 1e-3);
    EXPECT_NEAR(number(p.values[case5 + 3]), -5200, 0.5);
    EXPECT_NEAR(number(p.values[case5 + 6]), 11917.4, 1.0);
}

// Shell band pages (word 164 above 0): the expansion coefficients are kept
// divided by 1e6 and print times 1e6 (SA-516 70 at 190 F: 6.56e-6 ->
// 6.56); the limit page prints Sy,s, Sy,c, Ss, Sc, SPS,s, SPS,c of the
// record: SA-516 70 at 300 F: Sy,s = 33 670, Ss = 20 000, SPS,s =
// max(3 x 20 000, 2 x 33 670) = 67 340 psi.
TEST_F(FixedReportBand, BandPagesOnlyWithABand) {
    computed(8);
    rw(164) = 0.5f;
    rw(167) = 6.56e-6f;
    rw(51) = 6.56e-6f;
    rw(49) = 6.38e-6f;
    rw(170) = 2936320.0f;
    rw(136) = 33670.0f;
    rw(135) = 35020.0f;
    rw(191) = 20000.0f;
    rw(176) = 20000.0f;
    rw(219) = 67340.0f;
    rw(200) = 70040.0f;
    FixedReportFrame fr = frame();
    fixed_report_case_pages(fr);
    const test::SentPage& d = sent_page("B_MB0077");
    ASSERT_EQ(d.values.size(), 16u);
    EXPECT_NEAR(number(d.values[7]), 6.56, 1e-3);
    EXPECT_NEAR(number(d.values[8]), 6.56, 1e-3);
    EXPECT_NEAR(number(d.values[9]), 6.38, 1e-3);
    EXPECT_NEAR(number(d.values[10]), 0.5, 1e-4);
    EXPECT_NEAR(number(d.values[15]), 2936320, 1.0);
    const test::SentPage& l = sent_page("B_MB0078");
    ASSERT_EQ(l.values.size(), 8u);
    const double limits[6] = {33670, 35020, 20000, 20000, 67340, 70040};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(number(l.values[2 + i]), limits[i], 0.5) << i;
}

// Effect of plasticity (UHX-13.7): skipped when facts = factc = 1 exactly.
// With |sigma s,b| = 36 000 psi and S*y,s = min(Sy,s, SPS,s/2) = min(33 670,
// 33 670) = 33 670: facts = 1.4 - 0.4 (36 000/33 670) = 1.4 - 0.427680 =
// 0.972320, min(1, facts) = 0.972320; factc = 1.05 prints with min(1, 1.05)
// = 1; E*s = facts Es = 0.972320 x 28.3e6 = 27 516 656 psi. A band yield of
// 30 000 (word 218) replaces the shell's 33 670.
TEST_F(FixedReportBand, PlasticityPageShowsFactorsAndTheirClippedValues) {
    computed(8);
    FixedReportFrame fr = frame();
    fixed_report_case_pages(fr);
    EXPECT_EQ(count("B_MB0092"), 0);

    test::sent_pages().clear();
    rw(195) = 0.972320f;
    rw(196) = 1.05f;
    rw(193) = 27516656.0f;
    rw(136) = 33670.0f;
    rw(218) = 30000.0f;
    rw(197) = 33670.0f;
    fixed_report_case_pages(fr);
    const test::SentPage& p = sent_page("B_MB0092");
    ASSERT_EQ(p.values.size(), 15u);
    EXPECT_NEAR(number(p.values[0]), 13.7, 1e-3);
    EXPECT_NEAR(number(p.values[1]), 30000, 0.5);
    EXPECT_NEAR(number(p.values[7]), 33670, 0.5);
    EXPECT_NEAR(number(p.values[9]), 0.972320, 1e-4);
    EXPECT_NEAR(number(p.values[10]), 0.972320, 1e-4);
    EXPECT_NEAR(number(p.values[11]), 1.05, 1e-4);
    EXPECT_NEAR(number(p.values[12]), 1.0, 1e-6);
    EXPECT_NEAR(number(p.values[13]), 27516656, 1.0);
}

// The pressure cases recomputed with reduced moduli follow a factor below 1
// in a case 1 to 3 only (a factor in case 4 or input item 1656 = 2 sends
// none); rows are cases 1 to 4: 2 + 4 x 7 + 4 x 7 + 4 + 4 x 7 = 90 fields.
TEST_F(FixedReportBand, RecalculationOnlyForAReducedPressureCase) {
    struct Case {
        int load_case;
        float item_1656;
        bool sent;
    };
    for (const Case k : {Case{2, 0, true}, Case{4, 0, false}, Case{3, 2, false}}) {
        reset_run_state(engine());
        test::sent_pages().clear();
        SetUp();
        computed(8);
        f(F::Facts, k.load_case) = 0.9f;
        f(F::Sigma, k.load_case) = -21000.0f;
        X(1656) = k.item_1656;
        FixedReportFrame fr = frame();
        fixed_report_case_pages(fr);
        EXPECT_EQ(count("B_MA0045"), k.sent ? 1 : 0) << k.load_case;
        if (!k.sent) continue;
        const test::SentPage& p = sent_page("B_MA0045");
        ASSERT_EQ(p.values.size(), 90u);
        EXPECT_NEAR(number(p.values[2 + 7]), 0.9, 1e-4);
        EXPECT_NEAR(number(p.values[2 + 28 + 28 + 4 + 7 + 6]), -21000, 0.5);
        EXPECT_EQ(sent_keys().back(), "B_MA0045");
    }
}

}  // namespace
}  // namespace hx
