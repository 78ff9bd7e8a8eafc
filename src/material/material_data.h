// The material data router MATERIAL_DATA: one request for a material's data
// by property number, material code, wanted unit system and temperature.
// Codes 24000-26999 go first to the EN library, 27000-29999 to the JIS
// library, and the ASME codes (below 9000, outside 2000-3999) to the ASME
// library when the host reports a code edition; everything else, and what
// the EN and JIS libraries do not hold, is read from the local material file
// pairs of the standard-data folder, through a cache of ten records.
#pragma once

#include <cstdint>
#include <span>

#include "util/fixed_text.h"

namespace hx {

// Status of a request.
namespace matdata {
inline constexpr int64_t SERVED = 0;
inline constexpr int64_t BEYOND_TABLE = 1;  // temperature above the table, or no table
inline constexpr int64_t NOT_FOUND = 2;     // no such material, or its record cannot be read
}  // namespace matdata

// property: property number (1 header, 31 second block, 61..120 texts,
// 121/146/181/206/231/251/281 the temperature tables); mode: 0 normal, 2 no
// price, 3 no price and no cache lookup with a forced index reload, 4 no
// cut-off above Tmax; units: wanted unit system (1 US, 2 SI, 3 metric);
// text_selector: the text variant selector; currency: currency index of the
// job (below 1 counts as 1); temperature in the wanted units. The result
// block's word 1 is set to 0 first; the texts go to `text`.
void MATERIAL_DATA(float property, float mode, float units, float text_selector, float currency,
                   int64_t code, float temperature, std::span<float, 30> result, int64_t& status,
                   FixedText<80>& text);

// The count of requests, since the library was loaded, that went on to the
// local material files. Their answers depend on what earlier requests left
// in the router's cache (the records held, and the index loaded last, in
// which a code of no pair is sought), so a caller that keeps answers keeps
// none of a request that reached them: it compares the count before and
// after.
uint64_t local_material_requests();

}  // namespace hx
