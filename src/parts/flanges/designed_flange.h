// B_SPCFL: the designed bolted flange of ASME VIII-1 Appendix 2 (Division 2
// clause 4.16 forms where the division option is 2). It takes its inputs
// from CALC_ARGS and leaves its results in the flange record XFL.
//
// Modes (CALC_ARGS word 18): 0 design (the bolt size, bolt count, bolt
// circle, gasket and outside diameter are chosen and the thickness
// designed); 2 check of the stored design (the caller has written the
// designed dimensions back into the argument block); 1 new-and-cold check at
// the ambient temperature of word 4, without corrosion allowance.
//
// The joint: a flange and optionally its mating flange (joint kinds 1 to 4,
// one gasket or two), flange families 1 to 4 on either side (lap joints with
// their load diameter and stub shear), ring, inner-ring and retained-ring
// gaskets, full-face gaskets, pass-partition ribs, and the moments of the
// standard flanges (families 7 to 9). Bolted covers and tubesheet
// extensions are refused with error kMsgFlangeJointNotBuilt.
#pragma once

#include <cstdint>

namespace hx {

// Error (value: the joint kind or the mating type code): a joint this build
// of the designed flange does not design; XFL holds no result.
inline constexpr int64_t kMsgFlangeJointNotBuilt = 3916;

// FLANGE_FAMILY: family by flange type code (0 where not listed).
int flange_family(float type);

void B_SPCFL();

}  // namespace hx
