// The VIII-2 4.18.10 pages of a floating-head tubesheet print the shell and
// channel thicknesses the analysis takes, where they once printed the
// design temperatures of the two sides.
#include <gtest/gtest.h>

#include <string>

#include "e2e/job_text.h"
#include "e2e/report_text.h"

namespace hxtest {
namespace {

// The floating-head sample as a Division 2 job (item 1998 = 2) whose front
// tubesheet is integral with shell and channel (item 201 = 4: configuration
// a), with the shell (item 456) and the front channel cylinder (item 481)
// given 12 mm thick. The analysis takes the corroded walls: ts = 12 - 3
// (ShellSideCA, item 13) = 9 mm, tc = 12 - 3 (TubeSideCA, item 14) = 9 mm;
// the sample's design temperatures are 150 C (shell side) and 150 C (tube
// side), the values the pages printed in their place.
//   Ds = 600 + 2 x 3 = 606 mm;
//   beta_s = [12 (1 - 0.3^2)]^0.25 / ((Ds + ts) ts)^0.5
//          = 10.92^0.25 / (615 x 9)^0.5 = 1.81786 / 74.398 = 0.0244 /mm.
TEST(FloatingDivisionTwoPages, ShellAndChannelPagesPrintTheWallThicknesses) {
    const VariantRun r = run_sample_variant(
        "aes-floating-si", {{1998, "2"}, {201, "4"}, {456, "12.0"}, {481, "12.0"}});
    ASSERT_EQ(r.status, 0);
    const std::string shell = lines_between(
        r.report, "STEP 1  SHELL COEFFICIENTS          configuration a", "delta_s = Ds^2");
    ASSERT_FALSE(shell.empty()) << r.report;
    EXPECT_NE(shell.find("Ds 606        ts 9          ts 9"), std::string::npos) << shell;
    EXPECT_EQ(number_after(shell, "   beta_s "), 0.0244) << shell;
    const std::string channel =
        lines_between(r.report, "STEP 1  CHANNEL COEFFICIENTS", "delta_c = ");
    ASSERT_FALSE(channel.empty()) << r.report;
    EXPECT_NE(channel.find("tc 9          tc 9"), std::string::npos) << channel;
    const std::string stresses =
        lines_between(r.report, "STEP 8  SHELL STRESSES AT THE TUBESHEET", "sigma_s,b =");
    ASSERT_FALSE(stresses.empty()) << r.report;
    EXPECT_NE(stresses.find("ts 9"), std::string::npos) << stresses;
    EXPECT_EQ(stresses.find(" 150 "), std::string::npos) << stresses;
}

}  // namespace
}  // namespace hxtest
