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

}  // namespace
}  // namespace hxtest
