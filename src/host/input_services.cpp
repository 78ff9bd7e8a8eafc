#include "host/input_services.h"

#include "data/engine_state.h"

namespace hx {

int64_t B_CLEAR_INPUT(hx_input_callback callback) {
    INPUT_VECTOR& in = engine().input;
    for (int n = 1; n <= kInputItems; ++n) {
        in.items(n) = kUnset;
        in.status(n) = 4;
        in.defaulted(n) = 0;
    }
    if (!callback) return 0;
    return callback(in.items.data(), in.status.data(), in.defaulted.data());
}

// The item checks arrive with the input-services work.
void B_CHECK_INPUT() {}
void B_CONVERT_INPUT() {}

}  // namespace hx
