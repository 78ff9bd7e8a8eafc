// The maximum allowable working pressures of an opening and of its nozzle:
// the pressure at which the areas of UG-37 balance, hot and corroded and
// cold and new, and the nozzle's own MAWP by the host's formula when the
// host's required thickness governs the neck (UG-45(b)).
#pragma once

#include <cstdint>
#include <limits>

#include "parts/nozzles/large_openings.h"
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

// The allowable stresses of the new-and-cold pass: host, neck and pad at
// the cold temperature (70 F, 21.1 C, or 20 C under code option 2 or more),
// without the 0.85 weld joint factor a material's table note puts into its
// listed values; 0 for a material not given.
struct ColdAllowables {
    float temperature = 0;
    float Sv = 0, Sn = 0, Sp = 0;
};

ColdAllowables cold_allowables(const RecordBlock& host, const RecordBlock& neck,
                               float pad_material);

// What the new-and-cold pass needs of the opening beyond its corroded sizes:
// the limit given for it (0: none) and its offset from the host's axis.
struct OpeningPlace {
    float given_limit = 0;
    float offset = 0;
};

// The opening in the new state: the corrosion allowances gone, d the
// finished diameter without them, the limits of UG-40 (L = max(d, Rn + tn +
// t), a given limit when smaller) and of Appendix 1-7(a) (L') taken again on
// the new walls, and the chord of a hillside cut again on them.
OpeningInput uncorroded_opening(const OpeningInput& in, const RecordBlock& host,
                                const OpeningPlace& place);

// The Appendix 1-7(b) section of a large opening `in` with its areas `a` in
// a shell of outside diameter `host_od` at pressure `p`, with the least
// allowable stress of shell, neck and pad.
LargeOpeningInput large_opening_input(const OpeningInput& in, const OpeningAreas& a, float host_od,
                                      float p);

// The two passes of the opening's MAWP. `hot` and `cold` are 0 when no
// positive pressure balances the areas.
struct OpeningMawp {
    float hot = 0, cold = 0;     // hot and corroded, cold and new
    float cold_temperature = 0;  // 70 F (21.1 C), or 20 C under code option 2 or more
    float sp_cold = 0;           // the pad's cold allowable stress
};

// The opening `in` (the sizes as finally reinforced) in the host `host`
// (record 1 words; word 15 its type code, 14 its material) with the neck
// `neck` (word 14 its material) at the design pressure `p_design`: in each
// pass the pressure at which the areas of UG-37 balance (with the
// two-thirds rule of a large opening), at most the pressure at which the
// stresses of Appendix 1-7(b) reach their limits where that check applies
// (a large opening in a cylinder of `host_od`). The cold pass takes the
// opening new (`uncorroded_opening`) with the cold allowable stresses (the
// host's under-tolerance stays).
OpeningMawp opening_mawp_passes(const OpeningInput& in, const RecordBlock& host,
                                const RecordBlock& neck, float p_design, float pad_material,
                                const OpeningPlace& place);

// The nozzle k's own MAWP on side s, recorded under k (see the .cpp).
void nozzle_mawp(int64_t k, int64_t s, const RecordBlock& host, const RecordBlock& neck);

}  // namespace hx
