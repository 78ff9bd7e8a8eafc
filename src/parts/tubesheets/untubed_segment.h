// Untubed segment of a tubesheet checked as an unstayed non-circular flat
// plate by ASME VIII-1 UG-34: Z = 3.4 - 2.4 b/a (not above 2.5), attachment
// factor C, and for a bolted edge the term 6 W hG / (S E L d^2) with E = 1.
#pragma once

#include <cstdint>

#include "data/ts_segment_plate.h"
#include "util/pi.h"

namespace hx {

// Words of TS_SEGMENT_PLATE (listed under B_UNTUBED_SEGMENT below) that the
// tubesheet pages read; a pair holds the front tubesheet's word first, the
// rear's next: the bolted perimeter pi C (length), the pressure P, the long
// and short spans a and b (length), Z and Z used, the attachment factor C,
// the shell inside radius R (length), the required segment thickness
// (length), the bolt circle C (length), the operating bolt load W (force),
// the gasket moment arm hG (length) and the allowable S at the design
// temperature (stress).
namespace segw {
// The segment height h (length), the shell inside radius R its chord is
// worked from (length) and the chord c = 2 sqrt((2R - h) h) (length).
inline constexpr int HEIGHT = 1;
inline constexpr int SEGMENT_RADIUS = 2;
inline constexpr int CHORD = 3;
inline constexpr int PERIMETER_FIRST = 4;
// The shell-side and the tube-side design pressure (pressure); P is the
// greater, or the differential design pressure when the job designs for it.
inline constexpr int P_SHELL_SIDE = 6;
inline constexpr int P_TUBE_SIDE = 7;
inline constexpr int P = 8;
inline constexpr int SPAN_LONG = 9;
inline constexpr int SPAN_SHORT = 10;
inline constexpr int Z = 11;
inline constexpr int Z_USED = 12;
inline constexpr int C = 13;
inline constexpr int R = 14;
// The half-shell plate: its long span, the shell inside diameter D
// (length), and its Z = 3.4 - 2.4 R/D and Z used = min(Z, 2.5).
inline constexpr int SHELL_DIAMETER = 15;
inline constexpr int HALF_Z = 16;
inline constexpr int HALF_Z_USED = 17;
inline constexpr int T_REQUIRED_FIRST = 20;
inline constexpr int BOLT_CIRCLE_FIRST = 22;
inline constexpr int W_OPERATING_FIRST = 24;
inline constexpr int HG_FIRST = 26;
inline constexpr int S_FIRST = 30;
// The required thickness of the half-shell plate, front and rear (length).
inline constexpr int HALF_T_REQUIRED_FIRST = 32;
}  // namespace segw

// Warning for a tubesheet thinner than its untubed segment needs (values:
// the tubesheet's thickness and the required segment thickness).
inline constexpr int64_t kMsgSegmentThinnerThanRequired = 3928;

// pi as the tubesheet segment pages carry it (the REAL just below the
// nearest REAL to pi).

// Segment of height h in a shell of inside radius R: chord
// c = 2 sqrt((2R - h) h); long span a and short span b by size alone (a tie
// gives a = h, b = c); Z = 3.4 - 2.4 b/a and Z used = min(Z, 2.5).
struct SegmentSpans {
    float chord = 0;
    float a = 0, b = 0;
    float z = 0, z_used = 0;
};
SegmentSpans untubed_segment_spans(float h, float r);

// UG-34 Z of the half-shell plate, 3.4 - 2.4 R/D, and min(Z, 2.5).
struct SegmentZ {
    float z = 0, z_used = 0;
};
SegmentZ half_shell_plate_z(float r, float d);

// UG-34 required thickness of a plate of short span d:
//   t = d sqrt(Z C P / S + 6 W hG / (d^2 S L))   (bolted edge, L > 0)
//   t = d sqrt(Z C P / S)                        (L not above 0)
// Returns false and leaves t untouched when S <= 0 or d <= 0 (the previous
// result stays).
bool ug34_plate_thickness(float d, float z, float c, float p, float s, float w, float hg,
                          float bolted_perimeter, float& t);

// S of the gasket-seating condition: the tubesheet's allowable at room
// temperature as the tubesheet rules left it (`room_allowable`, when above
// 0), else that of `material` at room temperature (input item 144 when
// given), else the operating allowable.
float segment_seating_allowable(float room_allowable, float material, float operating);

// Attachment factor C of the segment: 0.3 when the front bolt circle and the
// front operating bolt load are both above 0, else 0.33; a given value above
// 0 replaces it.
float untubed_segment_c(float bolt_circle, float operating_bolt_load, float given_c);

// B_UNTUBED_SEGMENT: the untubed segment of the front and rear tubesheet as
// an unstayed flat plate (UG-34), every quantity into TS_SEGMENT_PLATE:
// 1 h (ZDIMI(186), reduced to the cut of a baffle of type 5), 2 R, 3 chord,
// 4/5 bolted perimeters pi C1 / pi C2, 6/7 shell-side and tube-side
// pressure, 8 P, 9/10 a and b, 11/12 Z and Z used, 13 C, 14 R, 15 D,
// 16/17 Z of the half-shell plate, 20/21 segment thickness front/rear,
// 22/23 C1/C2, 24/25 W1/W2 (operating), 26/27 hG1/hG2, 30/31 S1/S2 (design
// temperature), 32/33 half-shell thickness front/rear. Each plate is worked
// for the operating conditions and for gasket seating (P = 0, S at room
// temperature, W = (Am + Ab) Sa / 2), both kept in `condition`, and the
// greater governs words 20/21 and 32/33. A side without a positive
// allowable keeps its previous thicknesses. Message 965 (Warning, components 11 and 12) when
// b/R exceeds 0.5 for bundle types 4 and 8. The section uses the result
// through untubed_segment_use (tubesheet_checks.h).
void B_UNTUBED_SEGMENT(TS_SEGMENT_PLATE& plate);

}  // namespace hx
