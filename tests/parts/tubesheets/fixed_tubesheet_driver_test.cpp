#include "parts/tubesheets/fixed_tubesheet_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hx {
namespace {

// The pressure of one evaluation of a fixed tubesheet, P = P_design (M/w + 1),
// worked by hand for a design pressure of 150 psi and a kept thickness
// w = 1.0 in:
//   method 3, no given thickness, corroded state: r = 0.8, a = 0:
//     M = 1.0 - 0.8 = 0.2, P = 150 x 1.2 = 180
//   the same, new and cold: r = 0.9, a = 0.25: M = 0.35, P = 202.5
//   method 2 (TEMA), t_T = 0.875, a = 0: M = 1.0 - 0.875 = 0.125,
//     P = 150 x 1.125 = 168.75
//   method 2, given 1.25 over t_T 0.875, a = 0.25: M = 0.25 + 1.25 - 0.875
//     = 0.625, P = 243.75
//   method 4, given 0.75 not over t_T 0.875: M keeps the last 0.1, P = 165
//   method 1, given 1.25, r = 0.8, a = 0.125: M = 1.0 - 0.8 + 0.125 = 0.325,
//     P = 198.75
//   the analysis found the pressure itself: P = 150 (M still 0.2)
//   w = 0 (no thickness kept): P = 150 unscaled, never a division by zero
//   r = 2.5: M = -1.5, 150 x (1 - 1.5) < 0 gives 0, never a negative MAWP
TEST(FixedTubesheetPressure, ThicknessMarginScalesDesignPressureHandCalculation) {
    struct Case {
        std::string what;
        int method;
        float kept, tema, required, given, allowance, last;
        bool no_scaling;
        float margin, pressure;
    };
    const std::vector<Case> cases = {
        {"both, corroded", 3, 1.0f, 0.875f, 0.8f, 0, 0, 0, false, 0.2f, 180.0f},
        {"both, new and cold", 3, 1.0f, 0.875f, 0.9f, 0, 0.25f, 0, false, 0.35f, 202.5f},
        {"TEMA", 2, 1.0f, 0.875f, 0.8f, 0, 0, 0, false, 0.125f, 168.75f},
        {"TEMA, given", 2, 1.0f, 0.875f, 0.8f, 1.25f, 0.25f, 0, false, 0.625f, 243.75f},
        {"thinner, given below TEMA", 4, 1.0f, 0.875f, 0.8f, 0.75f, 0, 0.1f, false, 0.1f, 165.0f},
        {"ASME, given", 1, 1.0f, 0.875f, 0.8f, 1.25f, 0.125f, 0, false, 0.325f, 198.75f},
        {"pressure found by the analysis", 3, 1.0f, 0.875f, 0.8f, 0, 0, 0, true, 0.2f, 150.0f},
        {"no kept thickness", 3, 0, 0.875f, 0.8f, 0, 0, 0, false, -0.8f, 150.0f},
        {"required far above kept", 3, 1.0f, 0.875f, 2.5f, 0, 0, 0, false, -1.5f, 0.0f},
    };
    for (const Case& c : cases) {
        FixedTsMargin m;
        m.method = c.method;
        m.pressure = 150;
        m.kept = c.kept;
        m.tema = c.tema;
        m.required = c.required;
        m.given = c.given;
        m.allowance = c.allowance;
        m.last_margin = c.last;
        m.no_scaling = c.no_scaling;
        const FixedTsPressure p = fixed_ts_scaled_pressure(m);
        EXPECT_NEAR(p.margin, c.margin, 1e-5f) << c.what;
        EXPECT_NEAR(p.pressure, c.pressure, 1e-3f) << c.what;
    }
}

}  // namespace
}  // namespace hx
