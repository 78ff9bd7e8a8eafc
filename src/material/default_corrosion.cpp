// Default corrosion allowance: TEMA RCB-1.5 (1/8 in for carbon steel parts
// of class R exchangers, 1/16 in for classes C and B); no allowance for
// alloy materials.
#include "material/default_corrosion.h"

#include "data/access.h"
#include "material/mat_prop_hook.h"
#include "material/material_header_words.h"
#include "run/routine_trace.h"

namespace hx {

void B_DEFAULT_CORR(float class_code, float material, float& allowance) {
    if (!(material > 0)) return;
    RoutineTagScope tag("CORO");
    float temperature = 0.0f;
    fetch_mat_prop(1, material, temperature);
    const float category = engine().material.result(mhw::CATEGORY);
    const float lf = RC(rc::LENGTH_FACTOR);
    if (category <= 2)
        allowance = (class_code == 3 ? 0.125f : 0.0625f) * lf;
    else
        allowance = 0.0f;
}

}  // namespace hx
