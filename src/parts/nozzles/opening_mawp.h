// The maximum allowable working pressures of an opening and of its nozzle:
// the pressure at which the areas of UG-37 balance, hot and corroded and
// cold and new, and the nozzle's own MAWP by the host's formula when the
// host's required thickness governs the neck (UG-45(b)).
#pragma once

#include <cstdint>
#include <limits>

#include "parts/nozzles/record_block.h"
#include "parts/nozzles/reinforcement_areas.h"

namespace hx {

// Allowable stress (property kind 5) of material `code` at `temperature`;
// 0 for no material.
float allowable_stress(float code, float temperature);

// The MAWP record keeps an entry of exactly 0 as it was, so an opening
// whose areas balance at no positive pressure records the least positive
// pressure: it governs every minimum and prints as 0.
inline constexpr float kNoBalancePressure = std::numeric_limits<float>::min();

// The two passes of the opening's MAWP. `hot` and `cold` are 0 when no
// positive pressure balances the areas.
struct OpeningMawp {
    float hot = 0, cold = 0;     // hot and corroded, cold and new
    float cold_temperature = 0;  // 70 F (21.1 C), or 20 C under code option 2 or more
    float sp_cold = 0;           // the pad's cold allowable stress
};

// The opening `in` (the sizes as finally reinforced) in the host `host`
// (record 1 words; word 15 its type code, 14 its material) with the neck
// `neck` (word 14 its material) at the design pressure `p_design`; the
// cold pass takes the allowable stresses at the cold temperature, without
// the 0.85 weld joint factor a table note puts into them, and no corrosion
// allowance (the host's under-tolerance stays).
OpeningMawp opening_mawp_passes(const OpeningInput& in, const RecordBlock& host,
                                const RecordBlock& neck, float p_design, float pad_material);

// The nozzle k's own MAWP on side s, recorded under k (see the .cpp).
void nozzle_mawp(int64_t k, int64_t s, const RecordBlock& host, const RecordBlock& neck);

}  // namespace hx
