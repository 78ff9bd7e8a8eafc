// Untubed tubesheet segment as a UG-34 non-circular flat plate.
#include "parts/tubesheets/untubed_segment.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "parts/tubesheets/tubesheet_block_words.h"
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
    float h = cell::untubed_segment_height();
    if (ZTYP(comp::BAFFLES) == 5.0f && ZDIMB(comp::BAFFLES) > 0) {
        const float cut =
            B_ROUND_TO_STEP(ZOD(comp::TUBES) / 2 + ZDIMB(comp::BAFFLES) / 100 * d_shell, 1, RC(1));
        if (1.1f * cut < h) h = cut;
    }
    w(segw::HEIGHT) = h;
    w(segw::SEGMENT_RADIUS) = r;
    const SegmentSpans spans = untubed_segment_spans(h, r);
    w(segw::CHORD) = spans.chord;
    const float c1 = fl(tsfl::BOLT_CIRCLE_FIRST), c2 = fl(tsfl::BOLT_CIRCLE_FIRST + 1);
    w(segw::PERIMETER_FIRST) = kPi6Cut * c1;
    w(segw::PERIMETER_FIRST + 1) = kPi6Cut * c2;

    // 3. Design pressure.
    w(segw::P_SHELL_SIDE) = RC(76);
    w(segw::P_TUBE_SIDE) = RC(77);
    float p = std::max(w(segw::P_SHELL_SIDE), w(segw::P_TUBE_SIDE));
    if (X(101) == 2.0f && gen::differential_pressure() > 0) p = gen::differential_pressure();
    w(segw::P) = p;

    // 4. Spans; a wide segment of a kettle or pull-through bundle is noted.
    w(segw::SPAN_LONG) = spans.a;
    w(segw::SPAN_SHORT) = spans.b;
    if (r > 0 && spans.b / r > 0.5f && (X(202) == 8.0f || X(202) == 4.0f)) {
        const float saved = RC(10);
        for (float comp : {11.0f, 12.0f}) {
            RC(10) = comp;
            B_EMIT_MESSAGE(965, msg::WARNING, spans.b, r);
        }
        RC(10) = saved;
    }

    // 5, 6. Z, attachment factor and the half-shell plate.
    w(segw::Z) = spans.z;
    w(segw::Z_USED) = spans.z_used;
    const float c = untubed_segment_c(fl(tsfl::BOLT_CIRCLE_FIRST), fl(tsfl::WM1_FIRST), X(332));
    w(segw::C) = c;
    const SegmentZ half = half_shell_plate_z(r, d_shell);
    w(segw::HALF_Z) = half.z;
    w(segw::HALF_Z_USED) = half.z_used;

    // 7. Each tubesheet with its flange's bolting (E = 1), under both
    // conditions of a bolted plate (UG-34(c)(2)): operating, with the design
    // pressure, S at the design temperature and the operating bolt load
    // (input item 96 when given); gasket seating, with P = 0, S at room
    // temperature and W = (Am + Ab) Sa / 2 (input item 244 when given). The
    // greater thickness is the segment's requirement.
    // Side i is 0 for the front tubesheet, 1 for the rear.
    const auto side = [&](int i, long long clad, float& t_segment, float& t_half) {
        SegmentConditions& cond = plate.condition[static_cast<std::size_t>(i)];
        const float s = A(21, clad) > 0 ? A(21, clad) : fl(tsfl::ALLOWABLE_FIRST + i);
        float load = fl(tsfl::WM1_FIRST + i);
        if (X(296) == 1.0f) load = std::max(fl(tsfl::WM1_FIRST + i), fl(tsfl::W_FIRST + i));
        if (X(96) > 0) load = X(96);
        float seating = fl(tsfl::W_FIRST + i) > 0 ? fl(tsfl::W_FIRST + i) : load;
        if (X(244) > 0) seating = X(244);
        const float hg = fl(tsfl::HG_ARM_FIRST + i);
        const float perimeter = w(segw::PERIMETER_FIRST + i);
        w(segw::BOLT_CIRCLE_FIRST + i) = fl(tsfl::BOLT_CIRCLE_FIRST + i);
        w(segw::W_OPERATING_FIRST + i) = load;
        w(segw::HG_FIRST + i) = hg;
        w(segw::S_FIRST + i) = s;
        if (!(s > 0)) return;  // no allowable: the previous results stay
        cond.s_seating = segment_seating_allowable(fl(tsfl::ALLOWABLE_ROOM_FIRST + i),
                                                   ZMAT(comp::FRONT_TUBESHEET + i), s);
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
    side(0, 15, w(segw::T_REQUIRED_FIRST), w(segw::HALF_T_REQUIRED_FIRST));
    side(1, 16, w(segw::T_REQUIRED_FIRST + 1), w(segw::HALF_T_REQUIRED_FIRST + 1));

    // 8.
    w(segw::R) = r;
    w(segw::SHELL_DIAMETER) = d_shell;
}

}  // namespace hx
