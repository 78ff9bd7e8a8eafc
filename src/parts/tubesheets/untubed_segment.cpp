// Untubed tubesheet segment as a UG-34 non-circular flat plate.
#include "parts/tubesheets/untubed_segment.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "data/access.h"
#include "data/components.h"
#include "parts/tubesheets/uhx_materials.h"
#include "run/messages.h"
#include "util/round_to_step.h"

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

float segment_seating_allowable(float room_allowable, float material, float operating) {
    if (room_allowable > 0) return room_allowable;
    const float s = uhx_strength(5, material, uhx_room_temperature(), 144);
    return s > 0 ? s : operating;
}

float untubed_segment_c(float bolt_circle, float operating_bolt_load, float given_c) {
    if (given_c > 0.0f) return given_c;
    return bolt_circle > 0.0f && operating_bolt_load > 0.0f ? 0.3f : 0.33f;
}

void B_UNTUBED_SEGMENT(TS_SEGMENT_PLATE& plate) {
    auto& w = plate.word;
    const auto& fl = engine().ts_flange_loads.word;
    const float d_shell = ZDIMH(comp::SHELL);
    const float r = d_shell / 2;

    // 1. Segment height; a baffle of type 5 limits it to its cut.
    float h = ZDIMI(186);
    if (ZTYP(39) == 5.0f && ZDIMB(39) > 0) {
        const float cut =
            B_ROUND_TO_STEP(ZOD(comp::TUBES) / 2 + ZDIMB(39) / 100 * d_shell, 1, RC(1));
        if (1.1f * cut < h) h = cut;
    }
    w(1) = h;
    w(2) = r;
    const SegmentSpans spans = untubed_segment_spans(h, r);
    w(3) = spans.chord;
    const float c1 = fl(3), c2 = fl(4);
    w(4) = kPi6Cut * c1;
    w(5) = kPi6Cut * c2;

    // 3. Design pressure.
    w(6) = RC(76);
    w(7) = RC(77);
    float p = std::max(w(6), w(7));
    if (X(101) == 2.0f && ZDIMA(10) > 0) p = ZDIMA(10);
    w(8) = p;

    // 4. Spans; a wide segment of a kettle or pull-through bundle is noted.
    w(9) = spans.a;
    w(10) = spans.b;
    if (r > 0 && spans.b / r > 0.5f && (X(202) == 8.0f || X(202) == 4.0f)) {
        const float saved = RC(10);
        for (float comp : {11.0f, 12.0f}) {
            RC(10) = comp;
            B_EMIT_MESSAGE(965, msg::WARNING, spans.b, r);
        }
        RC(10) = saved;
    }

    // 5, 6. Z, attachment factor and the half-shell plate.
    w(11) = spans.z;
    w(12) = spans.z_used;
    const float c = untubed_segment_c(fl(3), fl(5), X(332));
    w(13) = c;
    const SegmentZ half = half_shell_plate_z(r, d_shell);
    w(16) = half.z;
    w(17) = half.z_used;

    // 7. Each tubesheet with its flange's bolting (E = 1), under both
    // conditions of a bolted plate (UG-34(c)(2)): operating, with the design
    // pressure, S at the design temperature and the operating bolt load
    // (input item 96 when given); gasket seating, with P = 0, S at room
    // temperature and W = (Am + Ab) Sa / 2 (input item 244 when given). The
    // greater thickness is the segment's requirement.
    const auto side = [&](int k, long long clad, float& t_segment, float& t_half) {
        SegmentConditions& cond = plate.condition[static_cast<std::size_t>(k - 1)];
        const float s = A(21, clad) > 0 ? A(21, clad) : fl(10 + k);
        float load = fl(4 + k);
        if (X(296) == 1.0f) load = std::max(fl(4 + k), fl(6 + k));
        if (X(96) > 0) load = X(96);
        float seating = fl(6 + k) > 0 ? fl(6 + k) : load;
        if (X(244) > 0) seating = X(244);
        const float hg = fl(8 + k);
        const float perimeter = w(3 + k);
        w(21 + k) = fl(2 + k);
        w(23 + k) = load;
        w(25 + k) = hg;
        w(29 + k) = s;
        if (!(s > 0)) return;  // no allowable: the previous results stay
        cond.s_seating = segment_seating_allowable(fl(12 + k), ZMAT(10 + k), s);
        cond.w_seating = seating;
        ug34_plate_thickness(spans.b, spans.z_used, c, p, s, load, hg, perimeter, cond.t_operating);
        ug34_plate_thickness(spans.b, spans.z_used, c, 0.0f, cond.s_seating, seating, hg, perimeter,
                             cond.t_seating);
        ug34_plate_thickness(r, half.z_used, c, p, s, load, hg, perimeter, cond.half_operating);
        ug34_plate_thickness(r, half.z_used, c, 0.0f, cond.s_seating, seating, hg, perimeter,
                             cond.half_seating);
        t_segment = std::max(cond.t_operating, cond.t_seating);
        t_half = std::max(cond.half_operating, cond.half_seating);
    };
    side(1, 15, w(20), w(32));
    side(2, 16, w(21), w(33));

    // 8.
    w(14) = r;
    w(15) = d_shell;
}

}  // namespace hx
