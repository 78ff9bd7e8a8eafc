// B_FLAREA: the cross-section of the dished part of a rear cover, where the
// flow turns between passes, is a circular segment of the dish radius R and
// depth H: R^2 acos((R - H) / R) - (R - H) sqrt((2R - H) H). Each pass turn
// gets 2 / n_p of it plus the straight-flange band; it is to reach the flow
// area of one tube pass (1.3 times it for TEMA class R).
#include "parts/shells/rear_cover_flow_areas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "run/messages.h"
#include "util/line_format.h"
#include "util/pi.h"

namespace hx {

namespace {

// Prints only when the first option word is TRAC and the trace unit is not 0. The later words of
// that row then pick the routine, and the block appears once for each word equal to FLAR.
void trace(const Cells<float, 17>& w, float cover_od, float cover_thickness, float ri) {
    RUN_OPTION_WORDS& o = engine().option_words;
    if (!o.at(1, 1).equals("TRAC")) return;
    const int64_t unit = engine().units.cell(unit::TRACE);
    if (unit == 0) return;
    // Up to three label-value pairs to a line, 22 columns apart.
    constexpr std::array<std::string_view, 3> labels = {"W01L09", "W23L09", "W45L09"};
    constexpr std::array<std::string_view, 3> values = {"F21R4400", "F43R4400", "F65R4400"};
    const auto line = [unit, &labels,
                       &values](std::initializer_list<std::pair<std::string_view, float>> items) {
        // Labels and values share the index n into arrays of three, so a call may pass at most
        // three pairs.
        std::vector<Field> fields;
        std::size_t n = 0;
        for (const auto& [label, value] : items) {
            fields.emplace_back(labels[n], label);
            fields.emplace_back(values[n], value);
            ++n;
        }
        PUT_LINE(unit, " ", fields);
    };
    for (int k = 2; k <= kOptionWordsPerRow; ++k) {
        if (!o.at(1, k).equals("FLAR")) continue;
        PUT_LINE_1(unit, " ", {Field("W01L24", " --- Exit B_FLAREA ---")});
        line({{" COVOD = ", cover_od}, {"COVTHK= ", cover_thickness}});
        line({{" DISHRD= ", w(flw::DISH_RADIUS)},
              {"XIDNEW= ", w(flw::INSIDE_DIAMETER)},
              {"H     = ", w(flw::DISH_DEPTH)}});
        line({{" ASEGMT= ", w(flw::SEGMENT_AREA)},
              {"AFLNG = ", w(flw::FLANGE_BAND)},
              {"ADISH = ", w(flw::TURNAROUND_AREA)}});
        line({{" TUBEOD= ", w(flw::TUBE_OD)},
              {"TUBETK= ", w(flw::TUBE_THICKNESS)},
              {"TUBENO= ", w(flw::TUBE_COUNT)}});
        line({{" ATURAD= ", ri}, {"AONEPA= ", w(flw::ONE_PASS_AREA)}});
    }
}

}  // namespace

void B_FLAREA(float& tube_od, float& tube_thickness, float& tube_count, float& cover_thickness,
              float& cover_od, float& dish_radius) {
    // A reference into the engine's state: what is stored through w outlives the call, and trace()
    // prints from it.
    Cells<float, 17>& w = engine().flow_areas.word;
    // 1.
    const float f = ZMAT(comp::GENERAL_CODES) == 3 ? 1.3f : 1.0f;
    // 2.
    const float type = ZTYP(comp::REAR_COVER);
    // For types other than 2 and 3 this stands: the diameter passed in is used as the inside
    // diameter, with no wall taken off.
    float inside = cover_od, h = 0.0f, flange = 0.0f;
    // Stored before the branch because the other cover types read it back as their straight
    // flange.
    w(flw::GIVEN_FLANGE) = cell::floating_head_dish_offset();
    if (type == 2 || type == 3) {
        inside = cover_od - 2 * cover_thickness;
        h = ZDIMB(comp::REAR_COVER) - ZNO(comp::REAR_COVER) - cover_thickness;
        // Written through the reference, so the caller's dish radius changes too. With an inside
        // diameter of 40, type 2 gives 36.
        dish_radius = type == 2 ? 0.9f * inside : A(19, comp::REAR_COVER);
        flange = ZNO(comp::REAR_COVER);
    } else {
        const float r = dish_radius;
        // Depth of a spherical cap over the chord `inside`. With r = 50 and inside = 80 the root
        // is 60 and h = 50 - 30 = 20. A chord longer than 2r is held at 0 under the root, which
        // gives h = r, a half sphere.
        h = r - std::sqrt(std::max(4 * r * r - inside * inside, 0.0f)) / 2;
        flange = w(flw::GIVEN_FLANGE);
    }
    // 3.
    const float r = dish_radius;
    const float passes = ZDIMC(comp::TUBE_SIDE);
    float segment = 0.0f;
    // A zero radius would divide by zero below; the segment then stays 0 and only the flange band
    // counts.
    if (r > 0) {
        // The clamp keeps rounding, or a depth beyond 2r, inside the range of acos. For r = 50 and
        // h = 20, c = 0.6 and the segment is 2500 * 0.9273 - 30 * 40, about 1118.
        const float c = std::clamp((r - h) / r, -1.0f, 1.0f);
        segment = r * r * std::acos(c) - (r - h) * std::sqrt(std::max((2 * r - h) * h, 0.0f));
    }
    // With four passes, a segment of 1118 gives 559 to each turn. No passes gives 0 here and for
    // the one-pass area, so a job without a pass count draws no warning.
    const float per_pass = passes > 0 ? 2 * segment / passes : 0.0f;
    const float band = flange * inside;
    const float turnaround = per_pass + band;
    // 4.
    const float ri = (tube_od - 2 * tube_thickness) / 2;
    // ri is half the tube's inside diameter, so pi/4 times its square is a quarter of the bore's
    // area.
    const float one_tube = kPi4 * ri * ri;
    const float one_pass = passes > 0 ? one_tube * tube_count / passes : 0.0f;
    // 6.
    w(flw::INSIDE_DIAMETER) = inside, w(flw::DISH_RADIUS) = r, w(flw::DISH_DEPTH) = h,
    w(flw::SEGMENT_AREA) = segment, w(flw::PASSES) = passes, w(flw::FLANGE_BAND) = band;
    w(flw::TURNAROUND_AREA) = turnaround, w(flw::TUBE_OD) = tube_od,
    w(flw::TUBE_THICKNESS) = tube_thickness, w(flw::TUBE_COUNT) = tube_count;
    w(flw::TUBE_INSIDE_RADIUS) = ri, w(flw::ONE_PASS_AREA) = one_pass,
    w(flw::PER_PASS_SEGMENT) = per_pass, w(flw::REQUIRED_AREA) = f * one_pass,
    w(flw::ONE_TUBE_AREA) = one_tube;
    w(flw::STRAIGHT_FLANGE) = flange;
    cell::turnaround_flow_area() = turnaround;
    cell::one_pass_flow_area() = one_pass;
    // 5.
    if (turnaround < f * one_pass) {
        // Messages are filed under the component in ICOMP. It is set to 6 for these two and then
        // put back, so that later messages keep the caller's component.
        const float kept = RC(rc::ICOMP);
        RC(rc::ICOMP) = 6.0f;
        B_EMIT_MESSAGE(18, msg::WARNING, turnaround, f * one_pass);
        if (type == 3 || type == 5) B_EMIT_MESSAGE(857, msg::NOTE, 0.0f, 0.0f);
        RC(rc::ICOMP) = kept;
    }
    // 7.
    trace(w, cover_od, cover_thickness, ri);
}

}  // namespace hx
