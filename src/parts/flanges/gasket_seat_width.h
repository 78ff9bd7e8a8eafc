// Gasket seating width by ASME VIII-1 Appendix 2, Table 2-5.2: the basic
// seating width b0 from the facing sketch and column, and the effective
// seating width b.
#pragma once

#include <cstdint>

namespace hx {

// Messages of the sketch/column check: a pair outside Table 2-5.2 (Warning,
// values sketch and column), followed by the note that sketch 1, column II
// is used.
inline constexpr int64_t kMsgFacingOutsideTable = 324;
inline constexpr int64_t kMsgFacingReplaced = 328;

// B_GASKET_SEAT_WIDTH (routine tag "EGWI"):
//  n       gasket width N
//  sketch  facing sketch 1..9 (1, 2: 1a/1b; 3, 4: 1c/1d; 5: 2; 6: 3;
//          7: 4; 8: 5; 9: 6), settled in place
//  column  gasket factor column 1 (I) or 2 (II), settled in place
//  w       raised-face or nubbin width, limited in place (w <= N for
//          sketches 1c/1d, w <= N/2 for sketches 2 and 3)
//  thick   gasket thickness T (sketches 1c/1d)
//  kind    gasket kind; 3 (ring joint) forces sketch 6, column I
//  b0, b   basic and effective seating width:
//          b = b0 when b0 <= 1/4 in, else 0.5 sqrt(b0) (in inches; the same
//          rule with b0 converted in millimetre jobs)
void B_GASKET_SEAT_WIDTH(float n, int64_t& sketch, int64_t& column, float& w, float thick,
                         float kind, float& b0, float& b);

// Effective seating width of a basic width b0 in a job of length factor L.
float effective_seating_width(float b0, float length_factor);

}  // namespace hx
