/*
 * Sizes a dished cover in two separate calculations, one for the dish and one for its bolted ring.
 * The dish routine repeats the head calculation, raising the examination code until the thickness
 * is within a limit or no code is left. The ring routine builds forces and moments for operation,
 * reversed pressure and gasket seating, turns them into thicknesses at zero offset, then uses or
 * searches for a dish offset that changes the moment through the radial membrane force. Unusable
 * ring input returns early with valid unset, though forces and moments are already filled in.
 */
#include "parts/flanges/dished_cover.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "parts/shells/heads.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

// TEMA minimum thickness of a dish (inches) by the shell inside diameter in
// inches: carbon and low-alloy covers (class below 3) and alloy covers.
float tema_minimum(float material_class, float shell_id_in, float tema_class) {
    if (trunc_to_int(tema_class) == 4) return 0;
    if (material_class < 3) {
        // Above this size the TEMA class no longer matters; below it class 3 adds 1/16 inch, so a
        // 36 inch shell needs 0.375 + 0.0625 = 0.4375.
        if (shell_id_in > 60.5f) return 0.5f;
        const float extra = trunc_to_int(tema_class) == 3 ? 0.0625f : 0.0f;
        if (shell_id_in > 39.5f) return 0.4375f + extra;
        if (shell_id_in > 29.5f) return 0.375f + extra;
        return 0.3125f + extra;
    }
    if (shell_id_in > 80.5f) return 0.375f;
    if (shell_id_in > 39.5f) return 0.3125f;
    if (shell_id_in > 29.5f) return 0.25f;
    if (shell_id_in > 12.5f) return 0.1875f;
    return 0.125f;
}

}  // namespace

Dish dish_only_cover(const DishInput& in) {
    Dish d;
    const float lf = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
    const bool option2 = trunc_to_int(RC(rc::CODE_OPTION)) == 2;
    // The default radius is cut to a whole length unit: a bore of 24 gives 19.2, then 19.
    d.radius = in.given_radius > 0 ? in.given_radius : std::trunc(0.8f * in.bore);
    d.minimum = tema_minimum(in.material_class, in.shell_id / lf, in.tema_class) * lf;
    const float limit = option2 ? 999.0f : 1.25f * lf;
    d.exam_code = std::max(in.exam_code, 1.0f);
    d.e = 1;
    // At most three examination codes: none, spot, full.
    for (int pass = 0; pass < 3; ++pass) {
        SemitkArgs a;
        a.type = 5;
        a.p = in.p;
        a.p2 = in.p_reversed;
        // The efficiency is folded into the stress, so the separate efficiency argument stays 1.
        a.s = in.s * d.e;
        a.e = 1;
        a.c = in.ci + in.co;
        a.crown = d.radius + in.co;
        B_SEMITK(a);
        d.t1 = a.t;
        SemitkArgs b = a;
        // This second thickness is only reported; the limit test below uses t1 and the TEMA
        // minimum.
        b.s = in.s * (d.exam_code > 1 || option2 ? 1.0f : 0.8f);
        B_SEMITK(b);
        d.t2 = b.t;
        d.t = std::max(d.minimum, d.t1);
        if (d.t <= limit) return d;
        if (d.exam_code < 2) {
            d.exam_code = 2;
            d.e = option2 ? 1.0f : 0.85f;
        } else if (d.exam_code < 3) {
            d.exam_code = 3;
            d.e = 1.0f;
        } else {
            break;
        }
    }
    d.over_limit = true;
    return d;
}

DishedRing dished_cover_ring(const DishedRingInput& in) {
    DishedRing r;
    const float a = in.a, b = in.b, c = in.c, g = in.g;
    // Arms are measured from the bolt circle: c = 30, b = 24 and g = 27 give hd = 3, hg = 1.5 and
    // ht = 2.25.
    const float hd = (c - b) / 2, hg = (c - g) / 2, ht = (hd + hg) / 2;
    const float force_d = kQuarterPi4 * b * b * in.p;
    const float force_h = kQuarterPi4 * g * g * in.p;
    const float force_g = in.wm1 - force_h, force_t = force_h - force_d;
    r.mo = std::fabs(force_d * hd + force_g * hg + force_t * ht);
    const float force_d_rev = kQuarterPi4 * b * b * in.p_reversed;
    const float force_t_rev = kQuarterPi4 * g * g * in.p_reversed - force_d_rev;
    // Here the arms are taken from the gasket circle and the bolt load plays no part.
    r.mo_reversed = force_d_rev * (hd - hg) + force_t_rev * (ht - hg);
    r.ms = in.w * hg;
    // Mean of the available and required bolt areas times the stress: sa = 25000, ab = 10 and wm2
    // = 150000 give (10 + 6) / 2 * 25000 = 200000.
    r.seating_load2 = in.sa > 0 ? in.sa * (in.ab + in.wm2 / in.sa) / 2 : 0.0f;
    r.ms2 = r.seating_load2 * hg;
    r.arm_d = hd, r.arm_g = hg, r.arm_t = ht;
    r.h = force_h, r.hd = force_d, r.hg = force_g, r.ht = force_t;
    r.h_rev = force_d_rev + force_t_rev, r.hd_rev = force_d_rev, r.ht_rev = force_t_rev;
    const float slant = 2 * in.radius + in.tc;
    // The negated comparisons also reject NaN. They protect the roots, the arcsine and the later
    // divisions by p and mo.
    if (!(a > b) || !(2 * in.radius > b) || !(slant > b) || !(r.mo > 0) || !(in.sfo > 0) ||
        !(in.sfa > 0) || !(b > 0) || !(in.p > 0))
        return r;
    r.valid = true;

    // Appendix 1-6 at zero offset.
    const float shape = (a + b) / (a - b);
    r.f = in.p * b * std::sqrt(4 * in.radius * in.radius - b * b) / (8 * in.sfo * (a - b));
    r.j = r.mo / (in.sfo * b) * shape;
    r.t_operating = r.f + std::sqrt(r.f * r.f + r.j);
    r.f_reversed = in.p_reversed / in.p * r.f;
    r.j_reversed = std::fabs(r.mo_reversed / r.mo) * r.j;
    r.t_reversed = r.f_reversed + std::sqrt(r.f_reversed * r.f_reversed + r.j_reversed);
    // Seating carries no pressure, so the f term drops out and only the moment term remains.
    r.t_seating = std::sqrt(r.ms / (in.sfa * b) * shape);
    r.t_seating2 = std::sqrt(r.ms2 / (in.sfa * b) * shape);
    // A given thickness replaces the seating result as the floor of every later maximum, so
    // required cannot come out below it.
    const float ts =
        in.given_thickness > 0 ? in.given_thickness : std::max(r.t_seating, r.t_seating2);

    // Angles and the radial force of the dish membrane on the ring.
    r.beta = std::asin(b / slant);
    const float cos_beta = std::cos(r.beta);
    const float b2 = in.new_bore > 0 ? in.new_bore : b;
    const float l2 = in.new_radius > 0 ? in.new_radius : in.radius;
    const float beta2 = std::asin(std::min(1.0f, b2 / (in.t + 2 * l2)));
    const float dish_horizontal = in.t / std::cos(beta2);
    const float cot_beta = cos_beta / std::sin(r.beta);
    r.hr_force = force_d * cot_beta;
    r.hr_force_reversed = force_d_rev * cot_beta;

    float mo_hr = 0, mo_rev_hr = 0;
    // Writes the moments and thicknesses for offset h into the result, so it must run again after
    // each change of hr. A positive offset lowers a positive moment; j is scaled by the moment
    // ratio.
    auto evaluate = [&](float h) {
        mo_hr = r.mo - r.hr_force * h;
        mo_rev_hr = r.mo_reversed - r.hr_force_reversed * h;
        const float jh = std::fabs(mo_hr) / r.mo * r.j;
        const float jh_rev = std::fabs(mo_rev_hr) / r.mo * r.j;
        r.t_hr = r.f + std::sqrt(r.f * r.f + jh);
        r.t_hr_reversed = r.f_reversed + std::sqrt(r.f_reversed * r.f_reversed + jh_rev);
        r.tm = std::max({r.t_hr, r.t_hr_reversed, ts});
    };

    const float tm0 = std::max({r.t_operating, r.t_reversed, ts});
    // Half the zero-offset thickness, less one rounding step and half the dish thickness along the
    // slope: 4, 0.125, 0.5 and a cosine of 0.8 leave 1.5625.
    r.hmax = tm0 / 2 - in.step - in.tc / (2 * cos_beta);
    if (r.hmax <= 0) B_EMIT_MESSAGE(142, msg::WARNING, 0, 0);
    // Zero means no offset was given and starts the search; a given offset that is too large is
    // reported but still used.
    if (in.given_offset != 0) {
        r.hr = in.given_offset;
        evaluate(r.hr);
        const float tu = in.given_thickness > 0 ? in.given_thickness : r.tm;
        if (std::fabs(r.hr) > (tu - in.tc) / 2) B_EMIT_MESSAGE(276, msg::ERROR, r.hr, tu);
    } else {
        r.hr = r.hmax / 2;
        float step = r.hr;
        // Counts the halvings that bring the step below 0.001, 0.69314 being ln 2: hmax = 1.5625
        // gives 11.
        r.halvings = r.hmax > 0 ? trunc_to_int(std::log(r.hmax / 0.001f) / 0.69314f + 1.0f) : 1;
        r.halvings = std::clamp(r.halvings, 1, 60);
        for (int k = 0; k < r.halvings; ++k) {
            step /= 2;
            evaluate(r.hr);
            // The cap follows the current ring thickness, so pulling the offset back needs a fresh
            // evaluation before the moment is read.
            const float cap = std::fabs((r.tm - dish_horizontal) / 2);
            if (r.hr > cap + 0.0001f) {
                r.hr = cap;
                evaluate(r.hr);
            }
            // The floor governs here, and no other offset can make the ring thinner.
            if (r.tm == ts) break;
            float moment = mo_hr;
            if (r.t_hr_reversed > r.t_hr) moment = mo_rev_hr;
            if (r.t_hr_reversed == r.t_hr) moment = std::max(mo_hr, mo_rev_hr);
            // The sign of the governing case's moment sets the direction: a positive moment asks
            // for more offset, otherwise less.
            r.hr += moment <= 0 ? -step : step;
        }
        // The thicknesses belong to the offset reported.
        evaluate(r.hr);
    }
    r.required = std::max({ts, r.tm, r.t_seating});
    r.thickness =
        in.given_thickness > 0 ? in.given_thickness : B_ROUND_TO_STEP(r.required, 1, in.step);
    // With co = 0, a ring of 4, tc = 0.5, a cosine of 0.8 and hr = 0.5 give (4 - 0.625) / 2 + 0.5
    // = 2.1875.
    r.dish_offset =
        (r.thickness - in.tc / cos_beta) / 2 + r.hr + in.co * std::tan(r.beta) - in.co / cos_beta;
    return r;
}

}  // namespace hx
