#include "material/mat_prop_hook.h"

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

void set_mat_prop_fetch(MatPropFetch fetch) {
    g_fetch = fetch;
}

}  // namespace hx
