#include "parts/tubesheets/tubesheet_section.h"

#include "parts/tubesheets/uhx_tubesheet_hook.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_TUBESHEETS(int64_t& rerun_request) {
    rerun_request = 0;
    // Until the stationary tubesheet driver is built: the ASME U-tube and
    // floating analyses through their interim hook.
    B_UHX_TUBESHEET_HOOK();
}

}  // namespace hx
