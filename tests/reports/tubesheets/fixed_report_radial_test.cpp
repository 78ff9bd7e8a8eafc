// The radial differential thermal expansion page of the ASME
// fixed-tubesheet report, caught at the page engine from record words set
// here.
#include <gtest/gtest.h>

#include <string>

#include "data/engine_state.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "reports/pressure/page_capture.h"
#include "reports/tubesheets/fixed_report.h"
#include "reports/tubesheets/fixed_report_capture.h"

namespace hx {
namespace {

using test::number;
using test::sent_keys;
using test::sent_page;

class FixedReportRadial : public test::FixedReportCapture {};

// Configuration b, UHX-13.8 by hand: T' = 300, T's = 200, T'c = 150 F:
//   T'm = (T' + T's)/2 = 250 F; T's,m = (T's + T'm)/2 = 225 F; T'c,m =
//   (T'c + T'm)/2 = 200 F;
//   P*s = (E*s ts/as)[alphas,m (T's,m - Ta) - alpha'm (T'm - Ta)], E*s =
//   28.3e6, ts = 0.25, as = 12.125 in, alphas,m = 6.7e-6, alpha'm = 6.5e-6,
//   Ta = 70 F: 583 505.2 (6.7e-6 (155) - 6.5e-6 (180)) = 583 505.2
//   (-1.315e-4) = -76.73 psi; P*c = 0 (configuration b);
//   Pomega = (U/ao^2)(omegas P*s - omegac P*c), U = 11.50361, ao^2 =
//   138.0625, omegas = -1.5: 0.0833217 (115.095) = 9.59 psi.
// The page is sent only with input item 1610 = 2; the record is that of
// the operating load case 5.
TEST_F(FixedReportRadial, SentWithTheRadialExpansionOnly) {
    rw(uhxw::LOAD_CASE) = 5.0f;
    rw(63) = 250.0f;
    rw(58) = 225.0f;
    rw(59) = 200.0f;
    rw(96) = -76.73f;
    rw(95) = 0.0f;
    rw(226) = 9.59f;
    FixedReportFrame f;
    f.mode = "DO ";
    f.config = 2;
    fixed_report_radial_page(f);
    EXPECT_TRUE(sent_keys().empty());

    f.item_1610 = 2;
    fixed_report_radial_page(f);
    const test::SentPage& p = sent_page("B_MA0027");
    ASSERT_EQ(p.values.size(), 7u);
    EXPECT_EQ(p.values[0], "(T'+T's)/2");
    const double want[6] = {250, 225, 200, -76.73, 0, 9.59};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(number(p.values[1 + i]), want[i], 0.01) << i;
}

// A stored design case (1 to 4) took no radial terms (UHX-13.8 applies to
// the operating cases): its record holds T' = 300 F where T'm stands and
// no T's,m, T'c,m (0); the three means print "-", the pressures as they are.
TEST_F(FixedReportRadial, DesignCaseHasNoMeanTemperatures) {
    rw(uhxw::LOAD_CASE) = 1.0f;
    rw(63) = 300.0f;
    FixedReportFrame f;
    f.mode = "DO ";
    f.config = 2;
    f.item_1610 = 2;
    fixed_report_radial_page(f);
    const test::SentPage& p = sent_page("B_MA0027");
    ASSERT_EQ(p.values.size(), 7u);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(p.values[i], "-") << i;
    for (int i = 4; i <= 6; ++i) EXPECT_EQ(number(p.values[i]), 0.0) << i;
}

// The mean-temperature text by configuration a to d; the rich-text tags.
TEST_F(FixedReportRadial, MeanTemperatureTextByConfiguration) {
    EXPECT_EQ(fixed_mean_temp_text(1, false), "(T'+T's+T'c)/3");
    EXPECT_EQ(fixed_mean_temp_text(3, false), "(T'+T's)/2");
    EXPECT_EQ(fixed_mean_temp_text(4, false), "T'");
    EXPECT_EQ(fixed_mean_temp_text(1, true), "EQUATION00150");
    EXPECT_EQ(fixed_mean_temp_text(4, true), "EQUATION00152");
    EXPECT_EQ(fixed_mean_temp_text(0, false), "-");
}

}  // namespace
}  // namespace hx
