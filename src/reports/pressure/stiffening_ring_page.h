// B_EXTPRESS_RING_BLOCK: the stiffening-ring page of a cylinder under
// external pressure (ASME VIII-1 UG-29(a)), from record 2 of the cylinder's
// record in the read buffers.
#pragma once

#include <cstdint>
#include <string_view>

#include "reports/page/page_engine.h"

namespace hx {

// mode "DO ": a page heading comes first when it begins with "D". The page
// counter and case number are the caller's and not read.
void B_EXTPRESS_RING_BLOCK(std::string_view mode, int64_t page_counter, int64_t case_number);

// The verdict of UG-29(a): the ring fails when it fails both checks, the
// ring alone (Is above I) and the ring with its shell strip (I's above I').
bool ring_fails(float is_required, float i_ring, float is2_required, float i_combined);

extern const PageTable kStiffeningRingTable;

}  // namespace hx
