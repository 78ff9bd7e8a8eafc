// The kettle-shell (shell with bands) and cladding pages of the ASME
// fixed-tubesheet report: their place among the data pages, the band
// dimensions of both passes, the band model's range, the cladding, the
// membrane stresses of the kettle's parts per case and the results of the
// flexible-joint sweep, caught at the page engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "parts/tubesheets/kettle_band_model.h"
#include "reports/pressure/page_capture.h"
#include "reports/tubesheets/fixed_report.h"
#include "reports/tubesheets/fixed_report_capture.h"

namespace hx {
namespace {

using test::number;
using test::sent_keys;
using test::sent_page;

using F = FIXED_TS_RESULTS;
using U = UHX_FIXED_RESULTS;

class FixedReportBandData : public test::FixedReportCapture {
  protected:
    // The band model of both passes: the kettle of the B_SHELL_STIFFNESS
    // test (pass 1 less 0.125 in, pass 2 new).
    static void kettle_model() {
        SHELL_BAND_DATA& band = engine().shell_band;
        keep_kettle_band_pass(band, 1,
                              {0.375f, 36.25f, 24.25f, 36.25f, 0.375f, 24, 120, 10.125f, 0, 0});
        keep_kettle_band_pass(band, 2, {0.5f, 36, 24, 36, 0.5f, 24, 120, 10, 0, 0});
        ZDIMD(130) = 30;
        band.word(kKettleApplicableWord) = 1;
    }
};

// The page order of the data pages (Division 1) with a kettle shell and a
// clad front tubesheet: one pass reported (item 331 = 0): the band
// materials and the cladding between the channel and the dimension pages;
// both passes (2): the cladding first, the band materials after the
// both-pass channel page; then in both the band dimensions before the
// gasket page and the band model's range last. Without bands or cladding
// none of these pages. The sheet count after the pages: 331 = 0 with both:
// 1 (+1) 0049, 0153 -> 2 heading 0, 0103 -> 1, 0104 -> 2 heading 0,
// 0152 -> 1, 0050 -> 2 heading 0, MA0152 -> 1.
TEST_F(FixedReportBandData, PageOrderWithBandsAndCladding) {
    struct Case {
        float item_331;
        bool bands, clad;
        std::vector<std::string> keys;
        int count;
    };
    const Case cases[] = {
        {0,
         true,
         true,
         {"B_MB0048", "B_MB0049", "B_MB0153", "B_MB0103", "B_MB0104", "B_MB0152", "B_MB0050",
          "B_MA0152"},
         1},
        {2,
         true,
         true,
         {"B_MB0048", "B_MB0103", "B_MB0053", "B_MB0153", "B_MB0105", "B_MB0152", "B_MB0050",
          "B_MA0152"},
         1},
        {0, false, true, {"B_MB0048", "B_MB0049", "B_MB0103", "B_MB0104", "B_MB0050"}, 0},
        {2, false, false, {"B_MB0048", "B_MB0053", "B_MB0105", "B_MB0050"}, 1},
    };
    for (const Case& c : cases) {
        test::sent_pages().clear();
        X(331) = c.item_331;
        ZMAT(15) = c.clad ? 1.0f : 0.0f;
        ZTKS(15) = 0.125f;
        FixedReportFrame fr = frame();
        fr.shell_has_bands = c.bands;
        fixed_report_data_pages(fr);
        EXPECT_EQ(sent_keys(), c.keys) << c.item_331 << c.bands << c.clad;
        EXPECT_EQ(fr.sheet_count, c.count) << c.item_331 << c.bands << c.clad;
    }
    // A cladding of no thickness is no cladding.
    test::sent_pages().clear();
    ZMAT(15) = 1;
    ZTKS(15) = 0;
    EXPECT_FALSE(fixed_cladding_exists(1));
}

// Band dimensions with pass 2 reported: both passes of Dq, D, Dk, tq and tk
// side by side, then the lengths Ls, Lq, Lc of pass 2 and the cone angle.
// Range of the model from those cells
// (pass 2): Lc/D = 24/24 = 1; Dk = 36 in; 2.17 D = 52.08 in.
// Division 2 with pass 1 computed last: Lc/D = 24/24.25 = 0.98969 ("0.9897"), Dk = 36.25,
// 2.17 (24.25) = 52.6225 in (lengths to at most 1 decimal in SI and 4 in
// US units, hence the tolerance of 0.05).
TEST_F(FixedReportBandData, BandDimensionsAndRangeByPass) {
    kettle_model();
    FixedReportFrame fr = frame();
    fr.pass = 2;
    fixed_band_dimension_page(fr);
    const test::SentPage& p = sent_page("B_MB0152");
    ASSERT_EQ(p.values.size(), 14u);
    const double want[14] = {36.25, 36,    24.25, 24, 36.25, 36, 0.375,
                             0.5,   0.375, 0.5,   10, 120,   24, 30};
    for (int i = 0; i < 14; ++i) EXPECT_NEAR(number(p.values[i]), want[i], 0.051) << i;

    fixed_band_applicability_page(fr, false);
    const test::SentPage& a = sent_page("B_MA0152");
    ASSERT_EQ(a.values.size(), 6u);
    EXPECT_NEAR(number(a.values[0]), 30, 1e-4);
    EXPECT_NEAR(number(a.values[1]), 1.0, 1e-4);
    EXPECT_NEAR(number(a.values[2]), 36.0, 0.05);
    EXPECT_NEAR(number(a.values[3]), 52.08, 0.051);
    EXPECT_EQ(a.values[4], "meets the conditions of applicability");
    EXPECT_EQ(a.values[5], "can be used");

    test::sent_pages().clear();
    SHELL_BAND_DATA& band = engine().shell_band;
    band.kettle.cone_length = 24;
    band.kettle.shell_diameter = 24.25f;
    band.kettle.cone_diameter = 36.25f;
    band.word(kKettleApplicableWord) = 0;
    fixed_band_applicability_page(fr, true);
    const test::SentPage& b = sent_page("B_MA0153");
    EXPECT_NEAR(number(b.values[1]), 0.9897, 1e-4);
    EXPECT_NEAR(number(b.values[2]), 36.25, 0.051);
    EXPECT_NEAR(number(b.values[3]), 52.6225, 0.051);
    EXPECT_EQ(b.values[4], "does not meet the conditions of applicability");
    EXPECT_EQ(b.values[5], "can not be used");

    // Rich text: the tags of the two texts.
    test::sent_pages().clear();
    fr.rich_text = true;
    fixed_band_applicability_page(fr, false);
    EXPECT_EQ(sent_page("B_MA0152").values[4], "EQUATION00562");
    EXPECT_EQ(sent_page("B_MA0152").values[5], "EQUATION00563");
}

// Band materials: band 1 (kettle cylinder) then band 2 (cone), each with
// the shell temperature handed over (300 F), Ts,m (word 154, 250 F), S,
// alpha x 1e6 (6.5e-6 -> 6.5; 7.2e-6 -> 7.2), E and nu.
TEST_F(FixedReportBandData, BandMaterialsBandOneThenTwo) {
    SHELL_BAND_DATA& band = engine().shell_band;
    keep_kettle_band_pass(band, 1, {0, 0, 0, 0, 0, 0, 0, 0, 17100, 20000});
    band.kettle.nu_kettle = 0.29f;
    band.kettle.nu_cone = 0.3f;
    band.kettle.alpha_kettle = 6.5e-6f;
    band.kettle.alpha_cone = 7.2e-6f;
    band.kettle.e_kettle = 28.3e6f;
    band.kettle.e_cone = 29.0e6f;
    rw(154) = 250;
    FixedReportFrame fr = frame();
    fixed_band_material_page(fr, 300);
    const test::SentPage& p = sent_page("B_MB0153");
    ASSERT_EQ(p.values.size(), 14u);
    const double want[2][6] = {{300, 250, 17100, 6.5, 28.3e6, 0.29},
                               {300, 250, 20000, 7.2, 29.0e6, 0.3}};
    for (int b = 0; b < 2; ++b) {
        EXPECT_EQ(p.values[static_cast<std::size_t>(7 * b)], "") << b;  // code 0: no name
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(number(p.values[static_cast<std::size_t>(7 * b + 1 + i)]), want[b][i],
                        want[b][i] * 1e-4)
                << b << " " << i;
    }
}

// Cladding of the rear tubesheet (component 16, factor in array 31 of
// component 10): S = 17500 psi (word 8), base thickness 1.375 in (array
// 26), S' = 16700 psi (word 299), cladding 0.125 in, factor min(1,
// 16700/17500) = 0.954286 ("0.9543"), credit 0.954286 (0.125) = 0.119286
// in, not added (item 1118 = 0: "no"), total 1.5 in (array 25).
TEST_F(FixedReportBandData, CladdingOfTheRearTubesheet) {
    test::set_bvos_entry(5, 13, "yes");
    test::set_bvos_entry(5, 14, "no");
    rw(8) = 17500;
    rw(299) = 16700;
    ZTKS(16) = 0.125f;
    A(26, 16) = 1.375f;
    A(31, 10) = 16700.0f / 17500.0f;
    A(27, 16) = A(31, 10) * 0.125f;
    A(25, 16) = 1.5f;
    FixedReportFrame fr = frame();
    fr.side = 2;
    fixed_cladding_page(fr);
    const test::SentPage& p = sent_page("B_MB0103");
    ASSERT_EQ(p.values.size(), 10u);
    EXPECT_NEAR(number(p.values[2]), 17500, 0.5);
    EXPECT_NEAR(number(p.values[3]), 1.375, 1e-3);
    EXPECT_NEAR(number(p.values[4]), 16700, 0.5);
    EXPECT_NEAR(number(p.values[5]), 0.125, 1e-3);
    EXPECT_NEAR(number(p.values[6]), 0.9543, 1e-4);
    EXPECT_NEAR(number(p.values[7]), 0.1193, 1e-3);
    EXPECT_EQ(p.values[8], "no");
    EXPECT_NEAR(number(p.values[9]), 1.5, 1e-3);
    test::sent_pages().clear();
    X(1118) = 2;
    fixed_cladding_page(fr);
    EXPECT_EQ(sent_page("B_MB0103").values[8], "yes");
}

// Kettle membrane stresses per case, rear tubesheet, pass 1: the four
// values of each case in order (case 1 the stresses of the hand
// calculation in kettle_band_stress_test: 1012.2, 1950.2, 1193.2, 1665.8
// psi, printed as whole psi in US units); cases 7 and 8 not computed print
// dashes. Division 1 only, and only for a shell with bands.
TEST_F(FixedReportBandData, KettleStressesPerCase) {
    const float s[4] = {1012.2449f, 1950.1609f, 1193.1906f, 1665.7534f};
    // Record words 294 to 297 of case 1, first sweep, rear side, pass 1.
    for (int i = 0; i < 4; ++i) engine().uhx_snapshots->at(294 + i, 1, 1, 2, 1) = s[i];
    for (int c = 1; c <= 6; ++c) engine().uhx_fixed_results.computed[1][0][c - 1] = true;
    FixedReportFrame fr = frame();
    fr.side = 2;
    fixed_band_stress_page(fr);
    EXPECT_TRUE(test::sent_pages().empty());
    fr.shell_has_bands = true;
    fixed_band_stress_page(fr);
    const test::SentPage& p = sent_page("B_MB0158");
    ASSERT_EQ(p.values.size(), 36u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(number(p.values[4 + i]), s[i], 0.5) << i;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(p.values[4 + 4 * 6 + i], "-") << i;
    test::sent_pages().clear();
    fr.div2 = true;
    fixed_band_stress_page(fr);
    EXPECT_TRUE(test::sent_pages().empty());
}

// The flexible-joint sweep (array 16 of component 119 = 2): slice 2 of
// the tables even when slice 1 is the stored one; case 1's Pe' (-65.8),
// sigma, allowable, tau, allowable; the tube and shell stresses; for
// configuration b (word 206 = 2) dashes for the channel and the shell
// membrane check with its compressive allowable negated (9000 -> -9000).
TEST_F(FixedReportBandData, FlexibleJointSweepReadsSliceTwo) {
    EngineState& e = engine();
    for (int c = 1; c <= 4; ++c) e.uhx_fixed_results.computed[0][0][c - 1] = true;
    e.uhx_fixed_results.at(U::PePrime, 1, 1, 1, 2) = -65.8f;
    e.uhx_fixed_results.at(U::PePrime, 1, 1, 1, 1) = 11.0f;
    const F::Array first[4] = {F::Sigma, F::SigmaAllowable, F::Tau, F::TauAllowable};
    const float first_v[4] = {21000, 26250, 3500, 14000};
    for (int i = 0; i < 4; ++i) e.fixed_ts_results->at(first[i], 1, 1, 1, 2) = first_v[i];
    e.fixed_ts_results->at(F::Sigma, 1, 1, 1, 1) = 99;
    e.fixed_ts_results->at(F::SigmaTFtMin, 1, 1, 1, 2) = -1200;
    e.fixed_ts_results->at(F::ShellAxial, 1, 1, 1, 2) = -800;
    e.fixed_ts_results->at(F::ShellAxialAllowable, 1, 1, 1, 2) = 17500;
    e.fixed_ts_results->at(F::CompressiveAllowable, 1, 1, 1, 2) = 9000;
    rw(206) = 2;
    FixedReportFrame fr = frame();
    A(16, 119) = 1;
    fixed_second_sweep_page(fr);
    EXPECT_TRUE(test::sent_pages().empty());
    A(16, 119) = 2;
    fixed_second_sweep_page(fr);
    const test::SentPage& p = sent_page("B_MA0149");
    ASSERT_EQ(p.values.size(), 65u);
    EXPECT_NEAR(number(p.values[1]), -65.8, 0.05);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(number(p.values[2 + i]), first_v[i], 0.5) << i;
    EXPECT_NEAR(number(p.values[21]), -1200, 0.5);
    const std::size_t third = 1 + 20 + 24;
    EXPECT_EQ(p.values[third], "-");
    EXPECT_EQ(p.values[third + 1], "-");
    EXPECT_NEAR(number(p.values[third + 2]), -800, 0.5);
    EXPECT_NEAR(number(p.values[third + 3]), 17500, 0.5);
    EXPECT_NEAR(number(p.values[third + 4]), -9000, 0.5);
    test::sent_pages().clear();
    fr.div2 = true;
    fixed_second_sweep_page(fr);
    EXPECT_TRUE(test::sent_pages().empty());
}

}  // namespace
}  // namespace hx
