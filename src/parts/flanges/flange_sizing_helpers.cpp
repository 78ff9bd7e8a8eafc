/*
 * Sizes gasket rings and, from them, the bolt circle and flange outside diameter, and looks up a
 * bolt clearance by diameter. Table limits and widths are scaled by the length unit in RC(100),
 * and the ring widths are rounded to the step in RC(1) unless a typed width replaces them.
 */
#include "parts/flanges/flange_sizing_helpers.h"

#include <algorithm>
#include <array>

#include "data/access.h"
#include "data/components.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

constexpr std::array<int, 6> kRetainedRing{1383, 1384, 1388, 1389, 1390, 1391};
// Codes 1389 to 1391 are in both sets, so such a gasket has an outer and an inner ring.
constexpr std::array<int, 6> kInnerRing{1389, 1390, 1391, 1665, 1666, 1667};

bool in_set(const std::array<int, 6>& set, float code) {
    const int c = trunc_to_int(code);
    return c > 0 && std::find(set.begin(), set.end(), c) != set.end();
}

float length_unit() {
    // The fallback of 1 keeps an unset unit from shrinking every table size to 0.
    return RC(100) > 0 ? RC(100) : 1.0f;
}

// The ASME design-code selector (ZDIMG of component 123) at 1 or less lets a
// typed ring width replace the table.
bool asme_selector() {
    return ZDIMG(comp::GENERAL_CODES) <= 1;
}

// Bolt circle a retained ring needs; 0 outside the set.
float ring_circle(RingGasket& g, float d, float cylinder_flag) {
    // Cleared first, so a gasket without a retained ring keeps no earlier ring size.
    g.ring_width = 0;
    g.ring_od = 0;
    if (!retained_ring_gasket(g.code)) return 0;
    const float l = length_unit();
    // Limits are strict: an od of exactly 24 units gets 0.4375, not 0.5. An od of 30 gets 0.5 and
    // a ring od of 31.
    float w = g.od > 70 * l   ? 0.75f * l
              : g.od > 50 * l ? 0.625f * l
              : g.od > 24 * l ? 0.5f * l
              : g.od > 10 * l ? 0.4375f * l
                              : 0.375f * l;
    w = B_ROUND_TO_STEP(w, 1, RC(1));
    if (asme_selector() && X(1616) > 0) w = X(1616);
    g.ring_width = w;
    g.ring_od = g.od + 2.0f * w;
    const float wrench = trunc_to_int(cylinder_flag) == 1 ? RC(20) + RC(2) : 0.0f;
    return RC(2) + wrench + d + g.od + 2.0f * w;
}

}  // namespace

bool retained_ring_gasket(float code) {
    return in_set(kRetainedRing, code);
}

bool inner_ring_gasket(float code) {
    return in_set(kInnerRing, code);
}

void B_FLG_OD_FROM_BOLTS(float d, RingGasket& first, RingGasket& second, float given_circle,
                         float& circle, float edge, float& outside_diameter, float circle_step) {
    // Called even when the circle is given, because it also fills each gasket's ring width and
    // diameter.
    const float c1 = ring_circle(first, d, ZNO(comp::FRONT_HEAD_CYLINDER));
    const float c2 = ring_circle(second, d, ZNO(comp::REAR_HEAD_CYLINDER));
    // The rings can only enlarge the circle, and never a given one.
    const bool counts1 = given_circle <= 0 && c1 > circle;
    const bool counts2 = given_circle <= 0 && c2 > circle;
    if (counts1 || counts2) {
        const float needed = std::max(counts1 ? c1 : 0.0f, counts2 ? c2 : 0.0f);
        circle = B_ROUND_TO_STEP(needed, 1, circle_step);
        if (given_circle > 0) circle = given_circle;
    }
    if (circle > 0 && edge > 0) outside_diameter = B_ROUND_TO_STEP(circle + 2.0f * edge, 1, RC(1));
}

InnerRing B_GASKET_WIDTH_DEFAULT(float d, bool mating) {
    const float l = length_unit();
    // A diameter of 20 units gets 0.375, so the ring measures 20.75 across, which is also the
    // inside diameter returned.
    float w = d > 50 * l ? 0.5f * l : d > 10 * l ? 0.375f * l : 0.25f * l;
    w = B_ROUND_TO_STEP(w, 1, RC(1));
    if (asme_selector() && X(1615) > 0) w = X(1615);
    InnerRing r;
    r.width = w;
    r.diameter = d + 2.0f * w;
    r.inside_diameter = r.diameter;
    if (mating) {
        r.mating_width = w;
        r.mating_diameter = r.diameter;
    }
    return r;
}

float B_BOLT_CLEARANCE(float d) {
    const float l = length_unit();
    // The tests must run from large to small, since the first limit reached decides: 1.25 units
    // gives 2.
    if (d >= 3 * l) return 4.75f * l;
    if (d >= 2.5f * l) return 3.5f * l;
    if (d >= 1.875f * l) return 3.0625f * l;
    if (d >= 1.5f * l) return 2.5f * l;
    if (d >= 1.125f * l) return 2.0f * l;
    return 1.5f * l;
}

}  // namespace hx
