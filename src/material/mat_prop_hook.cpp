/*
 * Turns a property fetch into one returned number, through a replaceable fetch pointer.
 */
#include "material/mat_prop_hook.h"

#include "data/engine_state.h"

namespace hx {

MatPropFetch mat_prop_detail::installed_fetch = nullptr;

float fetch_property(int64_t kind, float code, float temperature) {
    // The negated test also catches a NaN code.
    if (!(code > 0)) return 0.0f;
    // The fetch may overwrite this copy.
    float t = temperature;
    fetch_mat_prop(kind, code, t);
    return engine().material.result(1);
}

void set_mat_prop_fetch(MatPropFetch fetch) {
    mat_prop_detail::installed_fetch = fetch;
}

}  // namespace hx
