// Message numbers of the designed-flange calculation that the system's list
// does not name, and the bounds of its iterations.
#pragma once

#include <cstdint>

namespace hx {

// Limit (values: the last trial value and the bound or the index reached):
// an iteration of the flange calculation reached its bound; the flange is
// marked not designed.
inline constexpr int64_t kMsgFlangeBound = 202;
// Error (values: which divisor, its value): a thickness, allowable stress,
// bolt count, gasket width or pressure that the calculation divides by is
// zero or negative; the calculation stops for this flange.
// Divisor codes: 1 design pressure, 2 flange allowable at design
// temperature, 3 flange allowable at ambient temperature, 4 bolt allowable,
// 5 bolt count, 6 gasket width or reaction diameter, 7 thickness, 8 bore,
// 9 shape factor Y or Y' (the outside diameter not beyond the bore),
// 10 modulus of elasticity (the rigidity index, a cover's deflection).
inline constexpr int64_t kMsgFlangeZeroDivisor = 3911;
// Limit (values: the last trial pressure and the design pressure): the MAWP
// search ended without converging; no MAWP is reported.
inline constexpr int64_t kMsgMawpNoConvergence = 3912;
// Warning (values: the thickness and the design pressure): no pressure
// passes every check of the flange at its thickness; the flange has no MAWP
// and is marked not designed.
inline constexpr int64_t kMsgFlangeNoRating = 3919;
// Limit (values: the temperature and the table's highest temperature): a
// B16.5 rating asked above the table; no rating is given.
inline constexpr int64_t kMsgRatingAboveTable = 3913;
// Error (values: the index and its largest valid value): a table row or
// run-control slot computed from input is out of range.
inline constexpr int64_t kMsgIndexOutOfRange = 3914;

// Error (value: the record number): a table record the program folder does
// not carry (a B16.5 rating group, the B16.5 second and inside diameters);
// the routine gives no value.
inline constexpr int64_t kMsgTableNotCarried = 3915;

// Bound of the thickness and rigidity steps of one flange.
inline constexpr int kFlangeStepBound = 1000;

// Bound of the steps of four bolts that grow the bolt count of one layout
// to the required bolt area. The count stops at the largest count the
// minimum spacing allows on the circle: a 200 in circle with the smallest
// table spacing of 1 1/4 in holds 4 floor(pi 200 / 5) = 500 bolts, 125
// steps, so a real design never reaches the bound. A huge diameter gives a
// float count that adding 4 no longer changes (from 2^26 on, where floats
// are 8 apart) while that largest count stays out of reach; the bound ends
// the growth.
inline constexpr int kBoltCountStepBound = 1000;

}  // namespace hx
