// A nozzle flange designed by the designed-flange calculation of Appendix 2:
// the BEM nozzle sample with its shell inlet S1 given a lap-joint flange
// (items 2361 = 1 and 2376 = 1; the sample's nozzle flanges are all
// standard B16.5 flanges). Checked against hand calculations from the job's
// inputs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/job_text.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

// The weld size w of S1's lap-joint flange, exported as ArNozFlgHubHei (the
// flange's ZDIME, which the nozzle flange takes from word 186 of the
// flange's record: the flange's own copy of its load block, word 106 w).
// The designed-flange calculation sizes the weld of a flange that is not a
// slip-on (types 16, 17, 24) on the nominal neck wall tn of Fig. 2-4:
//   w = max(0.354 L, tn/0.707), rounded up to the 1/16 in step, L = 1 in;
//   tn = 0.5 in (Noz1Wall, item 2046): tn/0.707 = 0.707214 > 0.354, so
//   w = 12/16 = 0.75 in.
// The other three nozzles keep their standard flanges (0: no hub, not
// written). The value was 0: the calculation took the own copy only before
// a mating flange, which a nozzle flange does not have.
TEST(LapJointNozzleFlange, WeldSizeOfTheDesignedFlangeReachesItsMasterCell) {
    const VariantRun r = run_sample_variant("bem-nozzles-us", {{2361, "1"}, {2376, "1"}});
    ASSERT_EQ(r.status, 0);
    const std::vector<double> type = array_of(r.results, "ArNozFlgType");
    ASSERT_EQ(type.size(), 4u);
    EXPECT_EQ(type[0], 3);  // lap joint, flange type 31
    const std::vector<double> weld = array_of(r.results, "ArNozFlgHubHei");
    ASSERT_EQ(weld.size(), 1u);
    EXPECT_NEAR(weld[0], 0.75, 0.75e-5);
}

// The same copy gives a body flange without a mating flange its weld
// height (ZDIME, word 254 of its record: the weld leg used as its h),
// exported as ArFlgWeldHeight. The variant's two channel flanges are
// optional-type rings of Fig. 2-4(8) on channel cylinders of ID 24 in
// (items 256, 306), 150 psi at 250 F, SA-516 70 S = 20000 psi, E = 0.85,
// c = 0.125 in:
//   UG-27 tr = P R/(S E - 0.6 P) = 150 x 12.125/(17000 - 90) = 0.107555 in,
//   tr + c = 0.232555 in, below the TEMA RCB-3.13 minimum of 3/8 in for a
//   24 in carbon-steel channel: tn = 0.375 in;
//   w = max(0.354 L, tn/0.707) = 0.530410 in -> 9/16 = 0.5625 in.
// Their pages print the same h; the export read 0 before the mend.
TEST(LapJointNozzleFlange, BodyFlangeWithoutMatingFlangeExportsItsWeldHeight) {
    const VariantRun r = run_sample_variant("bem-nozzles-us", {{2361, "1"}, {2376, "1"}});
    ASSERT_EQ(r.status, 0);
    const std::vector<double> weld = array_of(r.results, "ArFlgWeldHeight");
    ASSERT_EQ(weld.size(), 5u);
    const double expected[] = {0, 0.5625, 0, 0, 0.5625};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(weld[k], expected[k], 0.5625e-5) << k;
}

}  // namespace
}  // namespace hxtest
