// The attachment weld of a welded flat cover 5, 6 or 7 (B_COVER_WELD).
#pragma once

#include <cstdint>

namespace hx {

// k: the cover; weld: in the caller's weld size, out the final size;
// cylinder_thickness: the current thickness of the attached cylinder (2 for
// cover 5, 3 for cover 6, the shell for cover 7); two_e_c: out 2 e - c;
// c: the second weld dimension (in/out; 0 for weld sketches 1, 5 and 8);
// zero: out 0. The entry (size, 2 e - c, c) is kept in COVER_WELD_DATA.
void B_COVER_WELD(int64_t k, float& weld, float cylinder_thickness, float& two_e_c, float& c,
                  float& zero);

}  // namespace hx
