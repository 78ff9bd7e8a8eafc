// Untubed segment of a tubesheet checked as an unstayed non-circular flat
// plate by ASME VIII-1 UG-34: Z = 3.4 - 2.4 b/a (not above 2.5), attachment
// factor C, and for a bolted edge the term 6 W hG / (S E L d^2) with E = 1.
#pragma once

namespace hx {

// pi as the tubesheet segment pages carry it (the REAL just below the
// nearest REAL to pi).
inline constexpr float kSegmentPi = 3.1415925f;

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

// Attachment factor C of the segment: 0.3 when the front bolt circle and the
// front operating bolt load are both above 0, else 0.33; a given value above
// 0 replaces it.
float untubed_segment_c(float bolt_circle, float operating_bolt_load, float given_c);

}  // namespace hx
