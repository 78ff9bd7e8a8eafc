// Values of one material record in the units a caller wants: the unit
// factors between the stored US customary or SI record and the wanted unit
// system, the header with its price conversion, the second numeric block,
// the texts and the interpolation in the temperature tables.
//
// The material data router and the material-property libraries both serve
// their records through these routines, so both routes give the same numbers.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "material/material_record.h"
#include "util/fixed_text.h"

namespace hx {

// The factor table chosen by (record units -> wanted units).
enum class UnitPair { None, UsUs, SiSi, UsSi, SiUs, UsMetric, SiMetric };

// Header words and temperature tables: r = 1, w = 1 US->US; r >= 2, w >= 2
// SI->SI; r = 1, w >= 2 US->SI; r >= 2, w = 1 SI->US; then r = 1, w = 3
// US->metric and r = 2, w = 3 SI->metric replace the earlier match.
UnitPair header_unit_pair(int64_t record_units, int64_t wanted);
// Words 31-60: only the exact pairs (1,1), (2,2), (1,2), (2,1), (1,3), (2,3).
UnitPair block_unit_pair(int64_t record_units, int64_t wanted);

// Factor `index` (1..72: record word 1..60, or the factor index 61..67 of a
// temperature table) of a table; indexes 68..72 hold 0. With no table chosen
// every factor is 1 (68..72: 0).
float material_unit_factor(UnitPair pair, int index);

// Default currency rates 1..9 (rate 1 is 1.0).
inline constexpr std::array<float, 9> kDefaultCurrencyRates = {1.0f, 1.14f, 5.9f,   0.6f, 36.0f,
                                                               1.6f, 1.3f,  137.0f, 26.0f};

// The price factor of header word 10: rate(currency) / rate(record word 3)
// times the weight factor between the record's and the wanted unit families
// (per length for the classes 2 and 26). Currency indexes outside 1..9 count
// as 1.
float material_price_factor(const MaterialRecord& r, int64_t wanted, int64_t currency,
                            std::span<const float, 9> rates);

// One request for a record's values.
struct MaterialRequest {
    int property = 1;       // property number
    int64_t mode = 0;       // 0 normal, 2 no price, 3 no cache, 4 no cut-off above Tmax
    int64_t wanted = 1;     // 1 US customary, 2 SI, 3 metric
    int64_t selector = 0;   // text variant selector
    int64_t currency = 1;   // currency index of the job
    float temperature = 0;  // in the wanted units
    // The code lies in the 2000 or 3000 group: property 191 is served as 181.
    bool yield_191_as_181 = false;
    std::span<const float, 9> rates = kDefaultCurrencyRates;
};

// Serve the request from the record into `result` (30 words) or `text`.
// Returns the status: 0 served, 1 the temperature lies beyond the table (or
// the table has no value there). Result word 1 is set to 0 first; the other
// words are written only where the property fills them:
//   p <= 30     30 header words from word p, converted (word 10 by the price
//               factor; with mode 0 or 4 and wanted units 2 or more the
//               density, word 11, per cubic millimetre)
//   31..60      record words p.. up to 60 by their unit factors
//   61..120     text (the rest of the 80 characters blank)
//   121..305    the table starting at p: word 1 the value at the temperature;
//               for the allowable stress (146) word 30 also receives the
//               table's Tmax in the wanted temperature scale
float material_table_tmax(const MaterialRecord& r, int first_word, int64_t wanted);
int64_t serve_material_request(const MaterialRecord& r, const MaterialRequest& q,
                               std::span<float, 30> result, FixedText<80>& text);

}  // namespace hx
