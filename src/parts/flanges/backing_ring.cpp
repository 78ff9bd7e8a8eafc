/*
 * Sizes and rates a ring as a loose flange, using the Appendix 2 shape factor Y. loose_ring_trial
 * turns loads into moments and four thicknesses, and backing_ring_rating needs that trial to work
 * back from a thickness to a pressure. backing_ring_size and ring_rigidity stand alone, one for
 * bending and shear, the other for stiffness. Unusable input returns early with valid still false.
 */
#include "parts/flanges/backing_ring.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "parts/flanges/flange_loads.h"
#include "parts/flanges/flange_messages.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

BackingRingTrial loose_ring_trial(const BackingRingInput& in) {
    BackingRingTrial r;
    r.f = in.form == 2 ? 0.75f : 2.0f;
    r.u = in.form == 2 ? 2.0f : 1.0f;
    // Written as negated comparisons so that NaN is rejected as well. K must exceed 1 for Y to be
    // finite.
    if (!(in.bi > 0) || !(in.ao > in.bi) || !(in.sr > 0) || !(in.sra > 0) || !(in.sfa > 0))
        return r;
    r.valid = true;
    r.k = in.ao / in.bi;
    r.y = appendix2_shape_factors(r.k).Y;
    r.hp = kTwoPi4 * in.b * in.m * in.p * in.gr;
    r.h = kQuarterPi4 * in.p * in.gr * in.gr;
    r.hd = kQuarterPi4 * in.p * in.bi * in.bi;
    r.ht = r.h - r.hd;
    r.wm1 = r.h + r.hp;
    r.arm_d = (in.c - in.bi) / 2;
    r.arm_g = (in.c - in.gr) / 2;
    r.mo = r.hd * r.arm_d + r.hp * r.arm_g + r.ht * r.arm_g;
    r.hd_rev = kQuarterPi4 * in.p_reversed * in.bi * in.bi;
    // The bolt circle cancels out of this arm, leaving (gr - bi) / 2. With c = 30, bi = 24 and gr
    // = 25 it is 3 - 2.5 = 0.5.
    r.mo_reversed = r.hd_rev * (r.arm_d - r.arm_g);
    // Equals the mean of Wm2 and the bolt capacity Sa Ab: 100000 and 25000 x 6 give 125000.
    // Without a bolt allowable it is 0, which avoids the division.
    const float seating2 = in.sa > 0 ? in.sa * (in.wm2 / in.sa + in.ab) / 2 : 0.0f;
    r.seating_load2 = seating2;
    r.ms1 = in.w * r.arm_g;
    r.ms2 = r.arm_g * seating2;
    // With Y = 10, moment 60000, bi = 24 and s = 20000, f = 2 and u = 1 give 1.58 before rounding,
    // and form 2 gives 1.94. The absolute value covers a negative reversed moment.
    auto thickness = [&](float moment, float s) {
        return B_ROUND_TO_STEP(r.u * std::sqrt(std::fabs(r.f * r.y * moment / (in.bi * s))), 1,
                               in.step);
    };
    r.t1 = thickness(r.ms1, in.sra);
    r.t2 = thickness(r.mo, in.sr);
    r.t3 = thickness(r.mo_reversed, in.sr);
    r.t4 = thickness(r.ms2, in.sfa);
    r.t = std::max({r.t1, r.t2, r.t3, r.t4});
    r.largest_moment = std::max({r.ms1, r.mo, std::fabs(r.mo_reversed), r.ms2});
    r.design_load = std::max({r.wm1, in.w, seating2});
    return r;
}

// Inverts the thickness formula, taking the largest moment as proportional to pressure. A stress
// term of 500 per unit pressure with sr = 20000, t = 2 and u = 1 rates 160; doubling t gives four
// times that.
float backing_ring_rating(const BackingRingTrial& r, const BackingRingInput& in, float t) {
    const float per_pressure = in.p > 0 ? r.y * (r.f * r.largest_moment / in.bi) / in.p : 0.0f;
    if (!r.valid || !(per_pressure > 0)) return 0;
    const float tu = t / r.u;
    return in.sr * tu * tu / per_pressure;
}

RingSizing backing_ring_size(const RingSizingInput& in) {
    RingSizing r;
    const bool us = trunc_to_int(RC(rc::UNIT_SYSTEM)) == 1;
    const int kind = trunc_to_int(in.kind);
    r.minimum = kind == 5 ? (us ? 0.5f : 13.0f) : (us ? 1.0f : 25.0f);
    if (!(in.bore > 0) || !(in.outside > in.bore) || !(in.sr > 0) || !(in.dt > 0)) return r;
    r.valid = true;
    r.k = in.outside / in.bore;
    r.y = appendix2_shape_factors(r.k).Y;
    r.arm = (in.c - in.bore) / 2;
    r.factor = kind < 3 ? 2.0f : 1.0f;
    const float bending = std::sqrt(std::fabs(r.factor * in.w * r.arm * r.y / (in.bore * in.sr)));
    r.bending = B_ROUND_TO_STEP(bending, 1, in.step);
    // Corrosion is added before rounding, so the sum is rounded only once.
    r.bending_with_corrosion = B_ROUND_TO_STEP(bending + in.corrosion, 1, in.step);
    const float shear = in.w / (in.dt * kPi * 0.8f * in.sr);
    // Rescales the shear thickness from the ring's allowable to the tubesheet's: 20000 over 16000
    // makes it 1.25 times as thick.
    const float ratio = in.st > 0 ? in.sr / in.st : 1.0f;
    r.shear_rounded = B_ROUND_TO_STEP(shear, 1, in.step);
    r.tubesheet_shear_rounded = B_ROUND_TO_STEP(shear * ratio, 1, in.step);
    r.shear = std::max(r.shear_rounded, r.minimum);
    r.tubesheet_shear = std::max(r.tubesheet_shear_rounded, r.minimum);
    const float denominator = r.factor * r.arm * r.y;
    // Solves the bending formula for the load at thickness t. A zero arm would divide by zero, so
    // the load becomes 1.0e35 and the pressure below 0.
    r.allowable_load = denominator != 0 ? in.bore * in.sr * in.t * in.t / denominator : 1.0e35f;
    const float per_pressure = (in.g / 4 + 2 * in.b * in.m) * in.g * kPi;
    r.pressure = per_pressure > 0 && denominator != 0 ? r.allowable_load / per_pressure : 0.0f;
    return r;
}

RingRigidity ring_rigidity(float moment, float modulus, float t, float k, float kl, float step) {
    RingRigidity r;
    const float log_k = k > 1 ? std::log(k) : 0.0f;
    if (!(log_k > 0) || !(modulus > 0) || !(kl > 0) || !(step > 0)) return r;
    r.valid = true;
    auto index = [&](float th) {
        const float d = modulus * th * th * th * log_k * kl;
        // J falls with the cube of thickness: 1.5 at t = 2 becomes 0.77 at 2.5. A denominator that
        // is not positive counts as far too flexible, so the loop adds thickness.
        return d > 0 ? 109.4f * moment / d : 1.0e30f;
    };
    r.j_first = index(t);
    r.t_raised = t;
    r.j_raised = r.j_first;
    for (int n = 0; r.j_raised > 1; ++n) {
        // Tested before each increase, so at most kRigiditySteps are made. On this exit j_raised
        // is still above 1 while valid stays true.
        if (n == kRigiditySteps) {
            B_EMIT_MESSAGE(kMsgFlangeBound, msg::LIMIT, r.t_raised,
                           static_cast<float>(kRigiditySteps));
            break;
        }
        r.t_raised += step;
        r.j_raised = index(r.t_raised);
    }
    return r;
}

}  // namespace hx
