// The UHX record of a tubesheet of a floating-head exchanger: five records
// of 100 words that the UHX-14 analysis stores under component 15 (front)
// or 16 (rear) for its governing load case, and that the report pages read.
// Word w of the record is word (w - 1) % 100 + 1 of record (w - 1) / 100 + 1.
// The words below are named; the analysis writes them through the names and
// the pages read them through the same names.
#pragma once

namespace hx::uhx_float_record {

// Tube values at the tubesheet design temperature that d* of UHX-11.5.1
// takes, d* = dt - 2 tt (Et,T/E)(St,T/S) rho.
inline constexpr int TUBE_MODULUS_AT_TS = 369;    // Et,T
inline constexpr int TUBE_ALLOWABLE_AT_TS = 370;  // St,T
// Expanded length ltx of the tube joint (the second result of the
// expansion depth).
inline constexpr int EXPANDED_LENGTH = 372;
// The shell thickness ts the analysis works (the band's when a shell band
// replaces it), an integral shell only (configurations a, b); 0 otherwise.
inline constexpr int SHELL_THICKNESS = 329;
// L, the tube length between the inner tubesheet faces less the
// allowances, that Xa takes (UHX-14.5.4).
inline constexpr int TUBE_LENGTH = 320;
// k l, the largest unsupported buckling length of the tube (UHX-14.5.11).
inline constexpr int BUCKLING_LENGTH = 116;
// The tube field of UHX-11.5.1: 4 Do p, the untubed lane area AL and the
// smaller of the two, which p* takes.
inline constexpr int LANE_LIMIT = 359;
inline constexpr int LANE_AREA = 360;
inline constexpr int LANE_AREA_USED = 361;
// The thickness h this tubesheet's own analysis requires: the larger of the
// bending (UHX-14.5.8) and shear (UHX-14.5.9) requirements of the governing
// case (the one exported as "TubSh_h_Control"). The analysed h (word 61)
// is the plate as designed or as built, which a rated tubesheet (the rear
// made alike to the front) holds above this.
inline constexpr int REQUIRED_THICKNESS = 385;

constexpr int record_of(int word) {
    return (word - 1) / 100 + 1;
}
constexpr int word_in_record(int word) {
    return (word - 1) % 100 + 1;
}

}  // namespace hx::uhx_float_record
