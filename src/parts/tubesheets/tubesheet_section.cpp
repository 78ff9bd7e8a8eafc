#include "parts/tubesheets/tubesheet_section.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_TUBESHEETS(int64_t& rerun_request) {
    rerun_request = 0;
}

}  // namespace hx
