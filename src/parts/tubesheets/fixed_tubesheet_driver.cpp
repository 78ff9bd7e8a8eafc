#include "parts/tubesheets/fixed_tubesheet_driver.h"

namespace hx {

// Empty until the fixed-tubesheet calculation is built.
void B_FIXED_TS(float&, float&, float&, float&, float&, float&, float&, float&,
                int64_t& pass_status) {
    pass_status = 0;
}

}  // namespace hx
