// External pressure on one pressure part (B_EPCAL), ASME VIII-1 UG-28
// (cylinders and tubes), UG-33 (formed heads, cones, cones with knuckles):
// factors A and B and the allowable external pressure of the given
// thickness, the required thickness under the design external pressure
// and, for cylinders and cones, the largest unsupported length; for the
// shell and the kettle cylinder the stiffening-ring count. The rules work
// in inches, psi and F and convert only their results.
#pragma once

#include <cstdint>
#include <span>

#include "data/record_word_ref.h"

namespace hx {

// A geometric-chart reading that gave no factor A (Warning): the check
// fails and the calculation ends with record word 60 = 0.
inline constexpr int64_t kMsgNoFactorA = 985;

// The 23 arguments of B_EPCAL, by name (argument numbers in brackets).
struct EpcalArgs {
    float units = 1;           // [1] 1 US customary; else mm, C and the job's stress unit
    float kind = 0;            // [2] 1 cylinder, 2 ellipsoidal, 3 torispherical, 4 flat,
                               //     5 dished cover, 6 cone, 7 hemispherical, 8 cone with knuckles
    float t = 0;               // [3] nominal thickness
    float od = 0;              // [4] outside diameter (a cone: at the large end)
    float ds = 0;              // [5] cone small-end diameter
    float dl = 0;              // [6] cone large-end diameter
    float length = 0;          // [7] in/out: design length (the ring spacing replaces it)
    float p = 0;               // [8] external design pressure
    float temperature = 0;     // [9] in/out: design temperature
    float material = 0;        // [10] material code
    float c1 = 0;              // [11] corrosion allowance
    float c2 = 0;              // [12] a second allowance
    float radiography = 0;     // [13] in/out
    float alpha = 0;           // [14] cone half-apex angle, degrees (0: 30)
    float ratio = 0;           // [15] in/out: D/2h (0: 2)
    float crown = 0;           // [16] inside crown radius (kinds 3, 5)
    float knuckle = 0;         // [17] inside knuckle radius (kind 3)
    float user_stress = 0;     // [18] user allowable stress
    float user_yield = 0;      // [19] user yield strength
    float chart_override = 0;  // [20] chart id used instead of the material's
    float skip_value = 0;      // [21] above 0 for component 6 without ZTKS: nothing evaluated
    int64_t k = 0;             // [22] component number
};

// `record` is the component's record from word 1 (at least 120 words; the
// results are words 51 to 119; words 4, 5 and 42 are read, word 4 may be
// raised by the Division 2 check, words 201..300 receive its values when
// the span holds them). Returns without results when T exceeds the chart's
// temperature limit (message 758), for kind 4 and kinds outside 1..8.
void B_EPCAL(EpcalArgs& a, WordSpan record);

}  // namespace hx
