#include "material/mat_prop_hook.h"

#include "data/engine_state.h"
#include "material/mat_prop.h"

namespace hx {
namespace {
MatPropFetch g_fetch = nullptr;
}  // namespace

void fetch_mat_prop(int64_t kind, float code, float& temperature, float size_a, float size_b) {
    if (g_fetch != nullptr)
        g_fetch(kind, code, temperature, size_a, size_b);
    else
        B_GET_MAT_PROP(kind, code, temperature, size_a, size_b);
}

float fetch_property(int64_t kind, float code, float temperature) {
    if (!(code > 0)) return 0.0f;
    float t = temperature;
    fetch_mat_prop(kind, code, t);
    return engine().material.result(1);
}

void set_mat_prop_fetch(MatPropFetch fetch) {
    g_fetch = fetch;
}

}  // namespace hx
