// STIFF_RING_DATA: the design values of the stiffening rings and cone-to-
// cylinder junctions; words 1 to 200 are stored as the junction records.
// The head calculation leaves in it the small-end values of a conical head:
// word 9 the required thickness of the small end and word 81 its inside
// diameter.
#pragma once

#include "data/cells.h"

namespace hx {

// Words of the line-of-support check of a cone-to-cylinder junction before
// any ring (Appendix 1-8): the equivalent area AT of the small end (115) and
// of the large end (116) (area).
namespace srw {
inline constexpr int LINE_SUPPORT_AT_SMALL = 115;
inline constexpr int LINE_SUPPORT_AT_LARGE = 116;
}  // namespace srw

struct STIFF_RING_DATA {
    Cells<float, 200> word;
};

}  // namespace hx
