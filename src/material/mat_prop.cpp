#include "material/mat_prop.h"

#include "data/engine_state.h"

namespace hx {

// The material route arrives with the material data; until then no
// material is found (word 1 is 0).
void B_GET_MAT_PROP(int64_t, float, float&, float, float) {
    engine().material.result.fill(0.0f);
}

float B_CONV_TEMP(float temperature, float direction) {
    return direction <= 1 ? (temperature - 32.0f) / 1.8f : temperature * 1.8f + 32.0f;
}

}  // namespace hx
