// Untubed tubesheet segment as a UG-34 non-circular flat plate.
#include "parts/tubesheets/untubed_segment.h"

#include <algorithm>
#include <cmath>

namespace hx {

namespace {

// UG-34 factor Z = 3.4 - 2.4 d/D of a plate of short span d and long span
// D, and the value used, not above 2.5.
void ug34_z(float short_span, float long_span, float& z, float& z_used) {
    z = long_span > 0.0f ? 3.4f - 2.4f * short_span / long_span : 0.0f;
    z_used = std::min(z, 2.5f);
}

}  // namespace

SegmentSpans untubed_segment_spans(float h, float r) {
    SegmentSpans s;
    // A height beyond the diameter has no chord; the radicand never goes negative.
    s.chord = 2.0f * std::sqrt(std::max(0.0f, (2.0f * r - h) * h));
    s.a = std::max(h, s.chord);
    s.b = h >= s.chord ? s.chord : h;
    ug34_z(s.b, s.a, s.z, s.z_used);
    return s;
}

SegmentZ half_shell_plate_z(float r, float d) {
    SegmentZ z;
    ug34_z(r, d, z.z, z.z_used);
    return z;
}

bool ug34_plate_thickness(float d, float z, float c, float p, float s, float w, float hg,
                          float bolted_perimeter, float& t) {
    if (s <= 0.0f || d <= 0.0f) return false;
    float radicand = z * c * p / s;
    if (bolted_perimeter > 0.0f) radicand += 6.0f * w * hg / (d * d * s * bolted_perimeter);
    t = d * std::sqrt(std::max(0.0f, radicand));
    return true;
}

float untubed_segment_c(float bolt_circle, float operating_bolt_load, float given_c) {
    if (given_c > 0.0f) return given_c;
    return bolt_circle > 0.0f && operating_bolt_load > 0.0f ? 0.3f : 0.33f;
}

}  // namespace hx
