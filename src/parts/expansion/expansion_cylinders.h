// The cylinders of an expansion joint (B_EXJ_CYLINDER): components 115 and
// 116 of type 96, a short cylinder of larger diameter than the shell joined
// to it by annular end rings. The cylinder is sized by the cylinder driver;
// B_EXJ_DIM_DEFAULTS derives the annular width, the end-ring thickness and
// the attachment dimensions A and B from its thickness and a style code.
#pragma once

#include <cstdint>

namespace hx {

void B_EXJ_CYLINDER(int64_t k);

// Record words 35..39 are results; the closure's words (EndRingRecord,
// end_ring_record.h) are stored here. `od` may be raised to 12 in beyond the shell; `style` changes
// from 1 to 2 above a 5/8 in wall and from 6 to 7 above a 5/8 in required
// thickness. Message 545 when the end-ring override is thinner than the
// ring the style needs.
void B_EXJ_DIM_DEFAULTS(const float& shell_od, float& od, const float& shell_t, const float& t,
                        const float& treq, const float& material, const float& p, const float& s,
                        const float& step, float& w35, float& w36, float& w37, float& w38,
                        float& w39, const float& c, int64_t& style, const float& ring_override);

}  // namespace hx
