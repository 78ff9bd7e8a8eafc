// The unit-conversion factors of the input items as data: for each unit kind
// the factors from the SI base unit into US customary, SI and metric units,
// and the one conversion rule that applies them. Plain data without engine
// state, so that a host program can convert its values the same way.
#pragma once

#include <span>

namespace hx {

struct UnitFactorRow {
    int kind;      // 1..87
    float set[3];  // factor for unit sets 1 (US customary), 2 (SI), 3 (metric)
};

// Every kind that the factor fill writes, in ascending order: all of 1..87
// except 56 and 57, which no conversion uses and which keep 0.
std::span<const UnitFactorRow> unit_factor_rows();

// Row 10: the temperature offsets; kinds 11 and 83 add them after the factor.
inline constexpr int kTemperatureOffsetRow = 10;
inline bool is_temperature_kind(int kind) {
    return kind == 11 || kind == 83;
}

// The factor of (kind, set) as the filled table holds it: 0 for kinds 56 and
// 57, and for a kind or set outside the table.
float unit_factor(int kind, int set);

// A value in base units into the unit set: v * f, plus the offset of row 10
// for the temperature kinds, each step rounded to single precision. Kind 0,
// and a kind or set outside the table, leave the value as it is.
float base_to_set_units(float v, int kind, int set);
// The inverse, for a host that holds values in the job's units: (v - offset)
// / f. A kind whose factor is 0 has no inverse and leaves the value as it is.
float set_to_base_units(float v, int kind, int set);

// The name of the unit of (kind, set) for the kinds of the checked input
// items: 1 length, 11 temperature, 33 force, 43 pressure, 59 speed, 64
// angle; empty for any other kind or set.
const char* unit_name(int kind, int set);

}  // namespace hx
