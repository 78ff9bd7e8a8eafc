#include "parts/tubesheets/tubesheet_section.h"

#include <algorithm>

#include "data/access.h"
#include "parts/tubesheets/fixed_tubesheet_driver.h"
#include "parts/tubesheets/uhx_tubesheet_hook.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_TUBESHEETS(int64_t& rerun_request) {
    rerun_request = 0;
    // Fixed tubesheets (equipment kind 1): the TEMA and ASME fixed-tubesheet
    // driver with the specified thicknesses and the tubesheet allowances.
    if (ZTKS(125) == 1) {
        float front_t = std::max(A(31, 11), 0.0f), rear_t = std::max(A(31, 12), 0.0f);
        float cs = ZDIMA(129), ct = ZDIMA(130), tema1 = 0, tema2 = 0, asme1 = 0, asme2 = 0;
        B_FIXED_TS(front_t, cs, ct, rear_t, tema1, tema2, asme1, asme2, rerun_request);
    }
    // Until the stationary tubesheet driver is built: the ASME U-tube and
    // floating analyses through their interim hook.
    B_UHX_TUBESHEET_HOOK();
}

}  // namespace hx
