#include "parts/assembly/wind_seismic.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_WINDQU(float&, float& second_pass_request) {
    second_pass_request = 0;
}

}  // namespace hx
