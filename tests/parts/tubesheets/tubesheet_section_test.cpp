// The corrosion allowance of one side of a tubesheet as the section driver
// chooses it.
#include "parts/tubesheets/tubesheet_section.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

struct AllowanceRow {
    float entered, exchanger, material_default;
    bool none;
    float want;
    const char* what;
};

// Carbon steel of class R has a material default of 1/8 in = 3.175 mm;
// stainless steel has none (0).
constexpr AllowanceRow kRows[] = {
    {0, 3.0f, 3.175f, false, 3.0f, "exchanger allowance, material has a default"},
    {0, 3.0f, 0.0f, false, 0.0f, "no material default: none taken over"},
    {0, 0.0f, 3.175f, false, 3.175f, "no exchanger value: the material default"},
    {1.5f, 3.0f, 3.175f, false, 1.5f, "entered for the tubesheets"},
    {-1.0f, 3.0f, 3.175f, false, 0.0f, "-1 entered: none, whatever the defaults"},
    {1.5f, 3.0f, 3.175f, true, 0.0f, "clad tube side: none"},
};

TEST(TubesheetSideAllowance, ByInputsAndDefaults) {
    for (const AllowanceRow& r : kRows)
        EXPECT_EQ(tubesheet_side_allowance(r.entered, r.exchanger, r.material_default, r.none),
                  r.want)
            << r.what;
}

}  // namespace
}  // namespace hx
