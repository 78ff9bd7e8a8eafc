/*
 * Settles a nozzle's offset and sagitta first, then uses the sagitta for its standout, projection
 * and face distance. Nozzle i is component j = 60 + i, and both steps work directly on its data
 * cells: defaults and shifted angles are written back, so a later call sees what an earlier one
 * left. The host number in ZDIMF(j) has to be stored beforehand, as the nozzle set-up does; a
 * number below 1 counts as a host of zero diameter.
 */
#include "parts/nozzles/nozzle_placement.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {
namespace {

float length_units(float n) {
    return n * RC(rc::LENGTH_FACTOR);
}
float round_up(float x) {
    return B_ROUND_TO_STEP(x, 1.0f, RC(1));
}

}  // namespace

float chord_sagitta(float radius, float chord) {
    const float half = chord / 2;
    if (!(radius > 0) || half >= radius) return 0.0f;
    return radius - std::sqrt(radius * radius - half * half);
}

float B_NOZ_ANGLE_SHIFT(int64_t j) {
    const int64_t i = j - 60;
    // Component j + 10 is the nozzle's dome head, so the wider of neck and dome sets the
    // clearance.
    const float r = std::max(ZOD(j), ZOD(j + 10)) / 2;
    float a = length_units(0.75f) + r;
    if (ZDIMH(comp::fitting(i)) > 0) a = std::max(ZDIMH(comp::fitting(i)), a);
    const int64_t host = trunc_to_int64(ZDIMF(j));
    const float big_r = host >= 1 ? ZOD(host) / 2 : 0.0f;
    // A nozzle that does not fit leaves ZDIMB untouched; past this test a / big_r is at most 1, as
    // asin needs.
    if (!(big_r > 0) || a > big_r) return 0.0f;
    float delta = std::asin(a / big_r) * kDegreesPerRadianHigh;
    float angle = ZDIMB(j);
    const float signed_offset = A(20, 50 + i);
    if (signed_offset == 0) {
        if (angle == 90 || angle == 180) angle -= delta;
        const int passes = trunc_to_int(ZDIMC(comp::TUBE_SIDE));
        // The pass count turns the shift at 0 and 270 only: with delta 30, a nozzle at 0 goes to
        // 30 for 4 passes, but to -30, stored as 330, for 2.
        if (passes % 4 != 0) delta = -delta;
        if (angle == 0 || angle == 270) angle += delta;
    } else {
        angle += signed_offset > 0 ? delta : -delta;
    }
    if (angle < 0) angle += 360;
    ZDIMB(j) = angle;
    return std::fabs(delta);
}

float B_NOZ_SAGITTA(float head_type, float nozzle_od, float offset, float& crown_radius,
                    float host_od) {
    // Half the chord reaches the nozzle's far edge: offset 10 and diameter 4 give 12, which on a
    // crown radius of 20 is a sagitta of 20 - 16 = 4.
    const float chord = 2 * (offset + nozzle_od / 2);
    if (head_type == 2 && crown_radius <= 0) crown_radius = 0.9f * host_od;
    if (head_type == 7) crown_radius = 0.5f * host_od;
    return round_up(chord_sagitta(crown_radius, chord));
}

float nozzle_offset(int64_t i, float host_od, float head_type, float crown_radius, float sign) {
    const int64_t j = 60 + i;
    const float v = ZNO(j);
    const float angle = ZDIMB(j);
    const float od = ZOD(j);
    float sagitta = 0.0f;
    float& offset = ZDIMH(comp::fitting(i));
    if (v == 1 || v == 9) {
        // A negative sign stores a negative offset, hence the fabs below; angle 360 gets neither
        // default nor sagitta.
        if (offset <= 0 && angle != 360) offset = sign * host_od / 4;
        if ((head_type == 2 || head_type == 3 || head_type == 7) && angle != 360)
            sagitta = B_NOZ_SAGITTA(head_type, od, std::fabs(offset), crown_radius, host_od);
    } else {
        const int64_t h = trunc_to_int64(ZDIMF(j));
        const float dh = h >= 1 ? ZOD(h) : 0.0f;
        const float radius = dh / 2;
        const bool main_axis = std::fmod(angle, 45.0f) == 0 || angle <= 0;
        if (main_axis) {
            if (offset > 0) {
                // This rewrites ZDIMB(j), while the local angle keeps the unshifted value.
                const float delta = B_NOZ_ANGLE_SHIFT(j);
                const float w = std::sin(delta / kDegreesPerRadianHigh) * dh + od / 2;
                sagitta = chord_sagitta(radius, w);
            }
        } else {
            float a = std::fmod(angle, 90.0f);
            // Folds the angle to its distance from the nearest axis: 150 gives 60, then 30.
            const float delta = a > 45 ? 90 - a : a;
            if (offset <= 0) {
                offset = 0.5f * sign * std::sin(delta / kDegreesPerRadianHigh) * dh;
                if (offset > 0) offset = round_up(offset);
                if (offset + od / 2 > radius) {
                    B_EMIT_MESSAGE(103, msg::ERROR, v, 0);
                    offset = 0;
                }
            }
            if (offset > 0)
                sagitta =
                    chord_sagitta(radius, std::sin(delta / kDegreesPerRadianHigh) * dh + od / 2);
        }
    }

    return sagitta;
}

void nozzle_standout(int64_t i, float sagitta) {
    const int64_t j = 60 + i;
    const float v = ZNO(j);
    const float angle = ZDIMB(j);
    const float od = ZOD(j);
    // Standout and projection.
    const float m = od < length_units(2)   ? length_units(2)
                    : od < length_units(4) ? length_units(3)
                                           : length_units(4);
    const float f = A(19, comp::nozzle_flange(i));
    float standout = 0.0f;
    float& requested = ZDIMI(comp::nozzle_dome_head(i));
    if (requested <= 0) {
        standout = std::max(RC(153) * RC(31) + sagitta + X(177), sagitta + m + X(177));
        if (f + standout < length_units(6)) standout = length_units(6) - f;
    } else {
        // Taken before the raise to m, so the standout follows the request as given while the
        // projection gets the raised value.
        standout = requested - f;
        requested = std::max(requested, m);
    }
    A(24, comp::nozzle_dome_head(i)) = A(25, comp::nozzle_dome_head(i)) > 0
                                           ? A(25, comp::nozzle_dome_head(i))
                                           : std::max(length_units(6), standout);
    ZDIMG(j) = requested > 0 ? requested : f + standout;

    // Distance to the face.
    if (v == 1 || v == 9) {
        ZDIMH(j) = round_up(ZDIMG(j) + ZDIMD(comp::nozzle_dome_head(i)));
    } else if (ZDIMH(j) <= 0) {
        // Reached only when no face distance is stored, so a given one is kept.
        const int64_t h = trunc_to_int64(ZDIMF(j));
        const float half =
            h == 127 && angle == 180 ? ZOD(comp::SHELL) / 2 : (h >= 1 ? ZOD(h) / 2 : 0.0f);
        ZDIMH(j) = round_up(ZDIMG(comp::nozzle_dome_cylinder(i)) +
                            ZDIMD(comp::nozzle_dome_head(i)) + ZDIMG(j) + half);
    }
}

}  // namespace hx
