// Division 2 cone-to-cylinder junctions (B_DIV2_CONE_JUNCTION): mode 1
// computes, mode 2 writes the report pages.
#pragma once

#include <cstdint>

#include "util/fixed_text.h"

namespace hx {

void B_DIV2_CONE_JUNCTION(const FixedText<3>& mode_text, const FixedText<24>& name, int64_t mode);

// The toriconical knuckle of the large end (knuckle radius item 1620, or
// flare radius item 1621), on the knuckle block DIV2_KNUCKLE: mode 1
// computes.
void B_DIV2_KNUCKLE(const FixedText<3>& mode_text, const FixedText<24>& name, int64_t mode);

}  // namespace hx
