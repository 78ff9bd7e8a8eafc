/*
 * Resets the engine's shared input vector and rescales it in place. The factor table must be
 * filled before an item is converted, and a second conversion pass would scale the items again.
 */
#include "host/input_services.h"

#include <cmath>

#include "data/engine_state.h"
#include "host/unit_factor_table.h"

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

void B_SET_UNIT_FACTORS() {
    INPUT_FACTORS& t = engine().input_factors;
    // Unit sets count from 1 but the row's array from 0, so set 3 reads r.set[2].
    for (const UnitFactorRow& r : unit_factor_rows())
        for (int s = 1; s <= kUnitSets; ++s) t.f(r.kind, s) = r.set[s - 1];
}

void B_CONVERT_ITEM(const int64_t& item, const int32_t& kind, const float& unit_set) {
    if (kind == 0) return;
    // The unit set is read anew for every item, from item 1 as it stands.
    const float set_value = std::trunc(unit_set);
    // The negated test also turns back a NaN before the cast to int; 3.9 has become 3 and passes,
    // 0.9 has become 0 and returns.
    if (!(set_value >= 1.0f && set_value <= static_cast<float>(kUnitSets))) return;
    const int s = static_cast<int>(set_value);
    if (!INPUT_FACTORS::has(kind, s)) return;
    if (item < 1 || item > kInputItems) return;
    INPUT_FACTORS& t = engine().input_factors;
    float& v = engine().input.items(item);
    const float scaled = v * t.f(kind, s);
    // The offset is added after scaling, so it must be in the target unit.
    v = is_temperature_kind(kind) ? scaled + t.f(kTemperatureOffsetRow, s) : scaled;
}

void B_CONVERT_INPUT() {
    B_SET_UNIT_FACTORS();
    INPUT_VECTOR& in = engine().input;
    // Item 1 is converted too, so it needs kind 0: otherwise later items would read a scaled unit
    // set.
    for (int64_t i = 1; i <= kInputItems; ++i) B_CONVERT_ITEM(i, in.unit_kind(i), in.items(1));
}

}  // namespace hx
