// The Division 2 saddle page of a shell with a wear plate (VIII-2 4.15.3.5)
// against hand figures from the job's inputs: each stress beside the limit
// the check holds it against.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "e2e/job_text.h"
#include "e2e/report_text.h"

namespace hxtest {
namespace {

// bem-div2-us with the shell's wall and length, the saddle loads, the
// saddle width and a wear plate 0.25 in thick given (items 456, 457, 116,
// 117, 1328, 1346): shell 24 in ID, 0.375 in wall, 0.125 in allowance:
// t = 0.25 in, Rm = (24.75 - 0.25)/2 = 12.25 in, L = 187.625 in >= 8 Rm =
// 98 in; the wear plate tw = 0.25 in is not thicker than 2 t = 0.5 in, so
// the horn stress is sigma7,r of 4.15.27 (marks "r" and " ").
// The shell is SA-516 70 at the shell design temperature 300 F: S = 20 000
// psi (the sample's pages print it). The limits of VIII-2 4.15.3.5:
//   |sigma6,r| (bottom of the saddle) <= S = 20 000 psi;
//   |sigma7,r| (horn) <= 1.25 S = 1.25 (20 000) = 25 000 psi,
// the limit of the horn without a wear plate too, and the one the check's
// message 840 applies. The wear-plate page printed S = 20 000 beside the
// horn stress.
TEST(Div2SaddleWearPlate, HornStressBesideOneAndAQuarterS) {
    const VariantRun r = run_sample_variant("bem-div2-us", {{456, "0.375"},
                                                            {457, "187.625"},
                                                            {116, "5000"},
                                                            {117, "4000"},
                                                            {1328, "4.5"},
                                                            {1346, "0.25"}});
    ASSERT_EQ(r.status, 0);
    const std::string page =
        lines_between(r.report, "STRESSES AT THE SADDLE (WEAR PLATE)", "sigma7r");
    ASSERT_FALSE(page.empty()) << r.report;
    const auto bottom = numbers_after(page, "sigma6,r");
    const auto horn = numbers_after(page, "sigma7r");
    ASSERT_EQ(bottom.size(), 3u) << page;
    ASSERT_EQ(horn.size(), 3u) << page;
    EXPECT_EQ(bottom[2], 20000);
    EXPECT_EQ(horn[2], 25000);
    // Both saddles carry a compressive horn stress.
    EXPECT_LT(horn[0], 0);
    EXPECT_LT(horn[1], 0);
}

// bku-div2-us (a kettle on two saddles) with a 0.25 in wear plate (item
// 1346) of SA-285 C (item 236 = 11003) under the SA-516 70 kettle
// cylinder the saddles carry. At the shell design temperature 350 F (ASME II-D Table 1A):
//   S of the kettle cylinder, SA-516 70: 20.0 ksi = 20 000 psi;
//   Sr of the wear plate, SA-285 C: 15.7 ksi = 15 700 psi;
//   eta = min(Sr/S, 1) = 15 700/20 000 = 0.785 (printed 0.79);
//   the bottom compression sigma6,r is checked (message 839) against the
//   lesser of S and Sr: 15 700 psi, the figure its page prints beside it
//   (it printed S = 20 000). The horn stays against 1.25 S = 25 000 psi.
TEST(Div2SaddleWearPlate, BottomCompressionBesideTheWeakerWearPlatesAllowable) {
    const VariantRun r = run_sample_variant("bku-div2-us", {{236, "11003"}, {1346, "0.25"}});
    ASSERT_EQ(r.status, 0);
    const std::string data = lines_between(
        r.report, "SADDLE SUPPORTS - ASME VIII-2 4.15: DESIGN DATA", "Wear plate thick.");
    ASSERT_FALSE(data.empty()) << r.report;
    EXPECT_EQ(number_after(data, "Allowable stress, S ........."), 20000);
    EXPECT_EQ(number_after(data, "Wear plate allowable ........"), 15700);
    EXPECT_NEAR(number_after(data, "Eta = min(Sr/S, 1)"), 0.785, 0.0051);
    const std::string page =
        lines_between(r.report, "STRESSES AT THE SADDLE (WEAR PLATE)", "sigma7r");
    ASSERT_FALSE(page.empty()) << r.report;
    const auto bottom = numbers_after(page, "sigma6,r");
    const auto horn = numbers_after(page, "sigma7r");
    ASSERT_EQ(bottom.size(), 3u) << page;
    ASSERT_EQ(horn.size(), 3u) << page;
    EXPECT_EQ(bottom[2], 15700);
    EXPECT_EQ(horn[2], 25000);
}

}  // namespace
}  // namespace hxtest
