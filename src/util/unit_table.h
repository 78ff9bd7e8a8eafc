// The unit table of the report-line formatter: for each unit code 1 to 56
// the unit name in each report unit system (1 US customary, 2 SI, 3 metric),
// the factors that convert a value in US customary units into the SI and the
// metric system, and the decimals that metric reports use.
#pragma once

#include <cstdint>

namespace hx {

inline constexpr int kUnitCodes = 56;

// Metric decimals of a unit code: the US digit of the field code (character
// 5), the SI digit (character 6), or a fixed number of decimals.
struct MetricDecimals {
    enum class From { UsDigit, SiDigit, Fixed } from = From::SiDigit;
    int32_t fixed = 0;
};

struct UnitRow {
    // US, SI, metric, as stored (trailing blanks belong to them); held in
    // place, not as pointers, so that the table needs no fix-up when the
    // library loads. The longest, "(Btu/ft3)**0.5", has 14 characters.
    char name[3][15];
    float to_si = 0.0f;  // single-precision factors, applied in double precision
    float to_metric = 0.0f;
    MetricDecimals metric_decimals;
};

// The row of unit code 1..56; null for any other code.
const UnitRow* unit_row(int32_t code);

// Unit code 11 is a temperature: 32 is subtracted before the factor.
inline constexpr int32_t kTemperatureUnitCode = 11;

}  // namespace hx
