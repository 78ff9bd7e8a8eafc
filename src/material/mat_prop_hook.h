// The material property fetch as the standard-data helpers, the joint
// efficiency, the rounding and the applicability checks call it: the engine's
// B_GET_MAT_PROP, or a stand-in that a test installs to give a material's
// header words and texts without the material libraries.
#pragma once

#include <cstdint>

#include "material/mat_prop.h"

namespace hx {

using MatPropFetch = void (*)(int64_t kind, float code, float& temperature, float size_a,
                              float size_b);

namespace mat_prop_detail {
extern MatPropFetch installed_fetch;  // set by set_mat_prop_fetch only
}  // namespace mat_prop_detail

// Fetch into MAT_PROP_RESULT (engine().material) through B_GET_MAT_PROP or
// the installed stand-in; in line, as the calculations make thousands of
// requests a run.
inline void fetch_mat_prop(int64_t kind, float code, float& temperature, float size_a = 0.0f,
                           float size_b = 0.0f) {
    if (mat_prop_detail::installed_fetch != nullptr)
        mat_prop_detail::installed_fetch(kind, code, temperature, size_a, size_b);
    else
        B_GET_MAT_PROP(kind, code, temperature, size_a, size_b);
}

// Word 1 of the property of `kind` of a material at a temperature, through
// fetch_mat_prop; 0 for a material code of 0 or below (no material given).
float fetch_property(int64_t kind, float code, float temperature);

// Install a stand-in (nullptr returns to B_GET_MAT_PROP); for tests.
void set_mat_prop_fetch(MatPropFetch fetch);

}  // namespace hx
