// The minimum thickness of UG-16(b) in the job's length unit: the Code's
// inch values in a US job, its own SI values in a job in millimetres (not
// the inch values converted, 1.59, 6.35 and 2.38 mm).
#include <gtest/gtest.h>

#include "data/access.h"
#include "parts/shells/shell_common.h"

namespace hx::shells {
namespace {

// UG-16(b): 1/16 in (1.5 mm); UG-16(b)(2), unfired steam boiler shells:
// 1/4 in (6 mm); UG-16(b)(3), compressed air, steam and water service:
// 3/32 in (2.5 mm).
TEST(Ug16Minimum, CodeValuesInTheJobsLengthUnit) {
    reset_run_state(engine());
    const struct {
        float length_factor, rule, minimum;
    } cases[] = {{1, 0, 0.0625f},  {1, 1, 0.25f},    {1, 2, 0.09375f},
                 {25.4f, 0, 1.5f}, {25.4f, 1, 6.0f}, {25.4f, 2, 2.5f}};
    for (const auto& c : cases) {
        RC(rc::LENGTH_FACTOR) = c.length_factor;
        EXPECT_EQ(ug16_minimum(c.rule), c.minimum) << c.length_factor << " " << c.rule;
    }
    reset_run_state(engine());
}

}  // namespace
}  // namespace hx::shells
