/*
 * Turns one gasket's geometry, factors and pressure into bolt loads and required areas; the other
 * functions work from plain arguments and share no state.
 */
#include "parts/flanges/bolt_loads.h"

#include <algorithm>

#include "util/pi.h"

namespace hx {

// A zero rib factor falls back to the ring's. If one bolt allowable is not positive, am rests on
// the other load case alone.
GasketLoads gasket_bolt_loads(const GasketLoadInput& in) {
    GasketLoads r;
    const float mr = in.rib_m != 0 ? in.rib_m : in.m;
    const float yr = in.rib_y != 0 ? in.rib_y : in.y;
    r.wm2 = yr * in.rib_length * in.rib_width + kPi4 * in.b * in.g * in.y;
    r.hp_unit = kTwoPi4 * in.b * in.g * in.m + 2.0f * in.rib_length * mr * in.rib_width;
    const float dl = in.end_diameter > 0 ? in.end_diameter : in.g;
    r.h = kQuarterPi4 * dl * dl * in.p;
    r.hp = r.hp_unit * in.p;
    r.wm1 = r.hp * (1.0f + in.full_face) + r.h;
    if (in.sb > 0) r.am1 = (r.wm1 + in.axial) / in.sb;
    if (in.sa > 0) r.am2 = r.wm2 / in.sa;
    r.am = std::max(r.am1, r.am2);
    return r;
}

// With am 8, ab 10 and sa 25000, the mean area gives 225000 and ab_sa gives 250000.
float flange_design_bolt_load(float am, float ab, float sa, bool ab_sa) {
    return ab_sa ? ab * sa : 0.5f * (am + ab) * sa;
}

// The negated tests also return 0 for a NaN y or g.
float minimum_gasket_width(float ab, float sa, float y, float g) {
    if (!(y > 0) || !(g > 0)) return 0;
    return ab * sa / (kTwoPi3 * y * g);
}

float gasket_contact_area(float width, float g, float rib_length, float rib_width) {
    return kPi4 * width * g + 2.0f * rib_width * rib_length;
}

}  // namespace hx
