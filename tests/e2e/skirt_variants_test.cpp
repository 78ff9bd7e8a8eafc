// Whole-job variants of the skirt sample bem-vertical-skirt-us, checked
// against hand figures from the job's inputs: the skirt welded to the
// knuckle of an ellipsoidal end (junction B of the EN 13445-3 skirt rules).
#include <gtest/gtest.h>

#include <string>

#include "e2e/job_text.h"
#include "e2e/report_text.h"

namespace hxtest {
namespace {

// bem-vertical-skirt-us with the skirt welded to the knuckle of the rear
// end (item 1541 = 2), a 2:1 ellipsoidal head (item 310 = 2.0) of 24 in
// inside diameter, 0.375 in wall and 0.125 in allowance, on a 24 in shell
// of 0.375 in wall; tube side 150 psi. The record of an ellipsoidal head
// keeps no crown and knuckle radius (a torispherical head's does): the
// junction read 0 for both and worked the knuckle as a sharp corner. By
// hand:
//   corroded inside diameter D = 24 + 2 (0.125) = 24.25 in; at D/2h = 2
//     K1 = 0.90 (Table UG-33.1) and the knuckle radius is 0.17 D; the head
//     keeps them less the allowance:
//     r = 0.17 (24.25) - 0.125 = 3.9975 in, Rc = 0.90 (24.25) - 0.125 =
//     21.7 in;
//   e_B = 0.375 - 0.125 = 0.25 in, e_Z = 0.375 in (the head's wall),
//     D_B = 24.75 - 0.375 = 24.375 in, D_o = 24.75 + 0.375 = 25.125 in,
//     D_Z = 25.125 - 0.375 = 24.75 in;
//   c = 1 - (e_Z + D_B - D_Z + e_B)/(2 (e_B + r))
//     = 1 - 0.25/(2 (4.2475)) = 0.97057;
//   a = 0.5 sqrt((2 e_B c + e_Z) e_Z + e_B^2)
//     = 0.5 sqrt((0.48529 + 0.375) 0.375 + 0.0625) = 0.31028 in;
//   beta = arccos c = 0.24321 rad; y = 125 (0.25)/24.375 = 1.28205,
//     e_B/D_B = 0.01026 > 0.008: gamma = 4.2 - 0.2 y = 3.94359, phi = 40 deg
//     = 0.69813 rad;
//   s_add = ((beta/phi) gamma - 1) D_B P/(4 e_B)
//     = (1.37384 - 1) (24.375)(150)/(1.0) = 1366.8 psi
//     (with r = 0 it was c = 0.5, beta = 1.0472 and s_add = 17 972 psi).
TEST(SkirtVariants, KnuckleJunctionOnAnEllipsoidalEndTakesTheHeadsRadii) {
    const VariantRun r = run_sample_variant("bem-vertical-skirt-us", {{1541, "2"}});
    ASSERT_EQ(r.status, 0);
    const std::string data = lines_between(r.report, "SKIRT SUPPORT - GENERAL DATA",
                                           "SKIRT SUPPORT - LOADS AND AXIAL FORCES");
    ASSERT_FALSE(data.empty()) << r.report;
    EXPECT_NEAR(number_after(data, "Knuckle radius of the dished end, r ............."), 3.9975,
                0.001);
    EXPECT_NEAR(number_after(data, "Crown radius of the dished end, R ..............."), 21.7,
                0.001);
    const std::string bending =
        lines_between(r.report, "SKIRT JUNCTION TYPE B - BENDING OF THE DISHED END", "Moments in");
    ASSERT_FALSE(bending.empty()) << r.report;
    EXPECT_NEAR(number_after(bending, "e_B^2) .."), 0.3103, 0.0001);
    EXPECT_NEAR(number_after(bending, "(2 (e_B+r)) ........."), 0.9706, 0.0001);
    const std::string end = lines_between(r.report, "SKIRT JUNCTION TYPE B - SKIRT AND DISHED END",
                                          "SKIRT JUNCTION - COMBINED STRESSES");
    ASSERT_FALSE(end.empty()) << r.report;
    EXPECT_NEAR(number_after(end, "Angle function of the junction, beta ...................."),
                0.2432, 0.0001);
    EXPECT_NEAR(number_after(end, "Added membrane stress, s_add ............................"),
                1367.0, 1.0);
}

}  // namespace
}  // namespace hxtest
