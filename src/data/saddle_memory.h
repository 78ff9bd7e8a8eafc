// SADDLE_MEMORY: what the saddle analysis keeps from one pass of the saddle
// repeat loop to the next within a design run: the driver's head data, saddle
// loads, shell yield strength and half widths, the Zick routine's shell
// allowables and the ring section it settled on. Cleared at the start of every
// design run.
#pragma once

namespace hx {

struct SADDLE_MEMORY {
    // Saddle analysis driver.
    float head_code1 = 0, head_depth1 = 0;
    float q1 = 0, q2 = 0;
    float yield = 0;
    float half_wear_18 = 0, half_wear_21 = 0;
    // Zick stresses: S' and S'' of the last computation; ring thickness and
    // height (inches).
    float s1 = 0, s2 = 0;
    // Saddle sizing: the base plate thickness of the run's first sizing,
    // from which every repeat starts.
    float base_plate = 0;
    float ring_tr = 0, ring_hr = 0;
};

}  // namespace hx
