// Assembly bolt stress of a bolted joint and its gasket, bolt and flange
// limits (the target-gasket-stress method of ASME PCC-1 Appendix O): the
// target bolt stress from the target gasket stress, bounded by the bolt and
// flange limits, with the seating, operating and crushing checks of the
// gasket and the tightening torque.
#pragma once

#include <cstdint>

#include "util/pi.h"

namespace hx {

// The four gasket stresses (psi) of a gasket material number by its list:
// target assembly Sgt, minimum seating Sgs, minimum operating Sgo, maximum
// Sgm; all 0 for a number in no list. The thickness limit is 1/8 in.
struct GasketStresses {
    float sgt = 0, sgs = 0, sgo = 0, sgm = 0;
};
GasketStresses gasket_code_stresses(int64_t gasket, float thickness, float length_factor);

// True when the gasket number is in the list whose gaskets take the diameter
// allowance off the outside diameter of the stress area.
bool gasket_takes_clearance(float gasket);

struct GasketLimitArgs {
    float pi = kPi6;
    float sb_max = 0;  // in/out
    float sb_min = 0;  // in/out
    float ab = 0;      // total bolt root area
    float ag = 0;      // gasket area
    float d = 0;       // nominal bolt diameter
    float ar = 0;      // root area of one bolt
    float n = 0;       // number of bolts
    int64_t comp = 0;
    float gasket = 0;  // gasket material number
    float sf_max = 0;  // in/out
    float thickness = 0;
    float diameter = 0;  // D of the pressure term
    float p = 0;         // P of the pressure term
};

// Results of one evaluation (also stored in the gasket assembly table for
// body flanges 17 to 23).
struct GasketLimitResult {
    GasketStresses s;
    float sbt = 0, sbsel = 0, sreq1 = 0, sreq2 = 0, sgmax_b = 0, torque = 0;
    float phi = 0.7f, nut = 0.2f, f1 = 0, f2 = 0, flange_limit = 0;
    int seating = 0, operating = 0, crushing = 0, flange = 3;  // 1 pass, 2 fail, 3 not evaluated
    bool valid = true;  // false when a divisor was zero (message given)
};

// B_GASKET_STRESS_LIMITS.
GasketLimitResult B_GASKET_STRESS_LIMITS(GasketLimitArgs& a);

// B_GASKET_STRESS: gasket stress (load 1 x load 2) / (pi/4 ((OD - c)^2 -
// ID^2)), not below 0, with c the diameter allowance for the gaskets of the
// clearance list.
void B_GASKET_STRESS(float id, float od, float load1, float load2, float stored, float pi,
                     float gasket1, float gasket2, float& c, float& stress);

}  // namespace hx
