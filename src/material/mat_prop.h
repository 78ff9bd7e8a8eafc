// The material property fetch: every calculation obtains a material's
// properties by code and temperature through B_GET_MAT_PROP, which fills the
// shared result MAT_PROP_RESULT (engine().material.result / result_name).
#pragma once

#include <cstdint>

namespace hx {

// kind 1..17; code: material code (its integer part is used); temperature in
// the job's units (the fetch may overwrite it); size_a / size_b: thickness and
// diameter for kinds 11 and 12.
void B_GET_MAT_PROP(int64_t kind, float code, float& temperature, float size_a, float size_b);

// Temperature conversion: direction 1 or less from F to C, otherwise C to F.
float B_CONV_TEMP(float temperature, float direction);

}  // namespace hx
