// Whole-job variants of the floating-head sample aes-floating-si, checked
// against hand figures from the job's inputs: a conical channel on an
// integral stationary tubesheet (UHX-14.5.1) and the backing ring of the
// floating head with a ring allowance but no flange outside-diameter
// allowance; and the outside-packed floating head, whose flat bolted rear
// cover has no design of its own.
#include <gtest/gtest.h>

#include <string>

#include "e2e/job_text.h"
#include "e2e/report_text.h"

namespace hxtest {
namespace {

// aes-floating-si with front end B (item 201 = 2), a conical front head
// (item 251 = 6) of 10 mm given wall (item 257), no front head cylinder
// (item 204 = 1), the stationary tubesheet integral with shell and channel
// (item 1003 = 1: configuration "a"), nozzle C moved onto the head's axis
// (location 1, orientation 360) and nozzle D onto the shell at 180 deg.
VariantRun conical_channel_run() {
    return run_sample_variant("aes-floating-si", {{201, "2"},
                                                  {251, "6"},
                                                  {204, "1"},
                                                  {1003, "1"},
                                                  {257, "10.0"},
                                                  {1873, "1"},
                                                  {1888, "360"},
                                                  {1874, "3"},
                                                  {1889, "180"}});
}

// The cone's page prints the slant length that the head design stores for
// the cone, under its own caption (it once read "Cone thickness"). By hand:
//   half-apex angle alpha = 30 deg (no angle given: the default);
//   large-end inside diameter DL = the shell's inside diameter 600 mm (the
//     cone has no cylinder of its own);
//   small-end inside diameter Ds = the axis nozzle's outside diameter 114.3
//     less twice the cone wall 10: 94.3 mm;
//   slant length = (DL - Ds)/2 / sin alpha = 252.85/0.5 = 505.7 mm, rounded
//     up to the 1 mm step: 506 mm;
//   D' = Ds + 2 c' = 94.3 + 2 x 3 (tube-side allowance) = 100.3 mm;
//   Lc = 0.7 (sqrt(Dc tc/cos a) + sqrt(D' tc/cos a)), corroded Dc = 600 +
//     2 x 3 = 606 mm, tc = 10 - 3 = 7 mm, cos 30 = 0.866025:
//     0.7 (sqrt(4898.15) + sqrt(810.71)) = 0.7 (69.987 + 28.473) = 68.92 mm.
TEST(FloatingHeadVariants, ConePagePrintsTheSlantLengthUnderItsCaption) {
    const VariantRun r = conical_channel_run();
    ASSERT_EQ(r.status, 0);
    const std::string page =
        lines_between(r.report, "UHX-14.5.1 CONICAL CHANNEL", "Length of cone taken");
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page.find("Cone thickness"), std::string::npos) << page;
    EXPECT_DOUBLE_EQ(number_after(page, "Half-apex angle of the cone, alpha (deg) ......"), 30.0);
    EXPECT_NEAR(number_after(page, "Diameter of the cone at the tubesheet, DL ....."), 100.3, 1e-9);
    EXPECT_DOUBLE_EQ(number_after(page, "Slant length of the cone ......................"), 506.0);
    EXPECT_NEAR(number_after(page, "Length of cone taken with the channel ........."), 68.92, 1e-9);
}

// The backing ring takes the floating-head flange's outside diameter A as
// its own, and A is rounded to the step already (no separate rounded
// diameter is kept). aes-floating-si with 5/8 in bolts requested (item 157
// = 15.875 mm), no flange outside-diameter allowance (item 3440 = -1) and a
// ring allowance of 3 mm (item 3446). By hand (SI, 1 mm step, TEMA bolt
// table: 5/8 in bolt, edge distance E = 3/4 in = 19.05 mm):
//   shell inside diameter Ds = 600 mm, outside above 24 in: radial
//     clearance e = 0.375 in = 9.525 mm; Dt = 600 - 9.525 = 590.475,
//     rounded down: 590 mm;
//   bolt circle C = Dt + d + clearance 12 mm = 590 + 15.875 + 12 = 617.875,
//     rounded up: 618 mm;
//   A = C + 2 E + 2 x 0 = 618 + 38.1 = 656.1, rounded up: 657 mm; the ring
//     data page prints 657 as the ring's outside diameter;
//   the ring is sized on its corroded outside diameter with its own
//     allowance ci = 3 mm (not the flange's 0): Ao = 657 - 2 x 3 = 651 mm,
//     which the page prints as "corroded, Ao".
TEST(FloatingHeadVariants, RingOutsideDiameterIsTheRoundedFlangeDiameter) {
    const VariantRun r =
        run_sample_variant("aes-floating-si", {{157, "15.875"}, {3440, "-1"}, {3446, "3.0"}});
    ASSERT_EQ(r.status, 0);
    const std::string page = lines_between(
        r.report, "DESIGN DATA OF THE BACKING RING OR TUBESHEET FLANGE", "Tubesheet thickness");
    ASSERT_FALSE(page.empty());
    EXPECT_DOUBLE_EQ(number_after(page, "Ring allowance ..."), 3.0);
    EXPECT_DOUBLE_EQ(number_after(page, "Bolt circle, C ..........."), 618.0);
    EXPECT_DOUBLE_EQ(number_after(page, "Outside diameter ........."), 657.0);
    EXPECT_DOUBLE_EQ(number_after(page, "corroded, Ao ....."), 651.0);
}

// The outside-packed floating head (rear end P, item 202 = 4) of
// aes-floating-si: the rear end takes the flat bolted cover (the S end's
// floating-head cover kind counts as that), and the job gives no rear head
// flange for it to close, so the cover has no design and no record (its
// MAWP summary line reads "N/A"). Zick's analysis takes it as the second
// head; the geometry page prints "-" for its joint efficiency and thickness
// and "---" for the head diameter and corrosion allowance (once
// "Head thickness, th2 0 mm", "Eh 0" and "ch 0 mm"). The first head, the
// front channel's flat cover, keeps its designed thickness.
TEST(FloatingHeadVariants, PackedHeadRearCoverWithoutDesignPrintsDashesOnZicksPage) {
    const VariantRun r = run_sample_variant("aes-floating-si", {{202, "4"}});
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.report.find(" Rear Head Cover          T      -       -       N/A"),
              std::string::npos);
    const std::string page = lines_between(
        r.report, "SADDLE SUPPORTS - ZICK ANALYSIS: GEOMETRY AND LOADS", "Head diameter, Dh");
    ASSERT_FALSE(page.empty());
    EXPECT_NE(page.find("Head joint eff., Eh -\n"), std::string::npos) << page;
    EXPECT_NE(page.find("Head thickness, th2 -\n"), std::string::npos) << page;
    EXPECT_NE(page.find(" Head diameter, Dh ........... ---         Head corrosion, ch  ---\n"),
              std::string::npos)
        << page;
    EXPECT_GT(number_after(page, "Head thickness, th1 ........."), 0.0) << page;
}

}  // namespace
}  // namespace hxtest
