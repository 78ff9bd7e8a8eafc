// Material properties as the tubesheet calculations take them: word 1 of
// MAT_PROP_RESULT, moduli in force per area and expansion coefficients per
// degree.
#pragma once

#include <cstdint>

#include "data/engine_state.h"
#include "material/mat_prop_hook.h"

namespace hx::ts {

// Word `word` of property `kind` of a material at a temperature.
inline float property(int64_t kind, float material, float temperature, int word = 1) {
    float t = temperature;
    fetch_mat_prop(kind, material, t);
    return engine().material.result(word);
}

inline float allowable(float material, float temperature) {
    return property(5, material, temperature);
}
inline float yield_strength(float material, float temperature) {
    return property(6, material, temperature);
}
// Mean thermal expansion coefficient per degree (the data give millionths).
inline float expansion(float material, float temperature) {
    return property(7, material, temperature) / 1000000.0f;
}
// Modulus of elasticity in the stress unit (the data give millions).
inline float modulus(float material, float temperature) {
    return property(8, material, temperature) * 1000000.0f;
}
// Property category of the material (header word 5).
inline float category(float material) {
    return property(1, material, 0.0f, 5);
}

}  // namespace hx::ts
