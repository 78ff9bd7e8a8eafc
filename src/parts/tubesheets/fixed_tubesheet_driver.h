// Fixed-tubesheet driver: the two tubesheets of a fixed-tubesheet exchanger by
// TEMA (B_TSFIX) and ASME UHX-13 (B_UHX_FIXED), with their MAWP entries.
// pass_status is set to 1 when a channel was thickened and rewritten.
#pragma once

#include <cstdint>

namespace hx {

void B_FIXED_TS(float& front_given_t, float& front_shell_ca, float& front_tube_ca,
                float& rear_given_t, float& front_tema_t, float& rear_tema_t, float& front_asme_t,
                float& rear_asme_t, int64_t& pass_status);

}  // namespace hx
