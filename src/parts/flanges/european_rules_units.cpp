// Pressures and design stresses of the body-flange calculation under code
// option 3 (the European rules).
#include "parts/flanges/european_rules_units.h"

#include "data/access.h"
#include "data/general_cells.h"
#include "util/float_to_int.h"

namespace hx {

namespace {
// Safety factor on the strength value K under the European rules.
inline constexpr float kStrengthSafetyFactor = 1.5f;
}  // namespace

float side_pressure_to_stress_unit() {
    if (trunc_to_int(gen::design_code_selector()) != 3) return 1.0f;
    switch (trunc_to_int(gen::unit_system())) {
        case 2:
            return 0.1f;
        case 3:
            return 0.01f;
        default:
            return 1.0f;
    }
}

float design_stress_from_fetch(float value, float material) {
    if (trunc_to_int(RC(rc::CODE_OPTION)) != 3) return value;
    const int64_t c = trunc_to_int64(material);
    const auto in = [c](int64_t lo, int64_t hi) { return c >= lo && c <= hi; };
    const bool strength_value =
        in(1101, 1664) || in(4001, 7999) || in(3000, 3999) || in(24000, 27000);
    return strength_value ? value / kStrengthSafetyFactor : value;
}

}  // namespace hx
