// B_STIFF_RINGS: one end of a cone-to-cylinder junction, ASME VIII-1
// Appendix 1-5 under internal pressure (the Delta table, then the required
// area A_r = k Q R tan(alpha) (1 - Delta/alpha) / (S_s E1) against the
// available area of shell and cone) and Appendix 1-8 under external pressure
// (area rule with Delta_e, then the moment of inertia of ring, shell and cone
// strip against I_s' = D^2 A_T A / 10.9). A bar ring is sized where the
// area or the inertia falls short.
#include "parts/shells/cones.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "material/mat_prop.h"
#include "material/pipe_sizes.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/shells/cone_junction_work.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/heads.h"
#include "parts/shells/junction_work_words.h"
#include "parts/shells/pipe_schedules.h"
#include "parts/shells/stiff_ring_words.h"
#include "parts/shells/thickness_rounding.h"
#include "parts/tubesheets/shell_band_loads.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

namespace cone {

namespace {

// Appendix 1-5 Table 1-5.1 (large end) and 1-5.2 (small end), Appendix 1-8
// Table 1-8.1 (external pressure): Delta in degrees against P / (S_s E1),
// with a leading origin point.
constexpr float kLargeRatio[] = {0,      0.001f, 0.002f, 0.003f, 0.004f,
                                 0.005f, 0.006f, 0.007f, 0.008f, 0.009f};
// Row n of the ratio table pairs with row n here, so both arrays need the same length; table_delta
// takes one N for both and will not compile otherwise.
constexpr float kLargeDelta[] = {0, 11, 15, 18, 21, 23, 25, 27, 28.5f, 30};
constexpr float kSmallRatio[] = {0, 0.002f, 0.005f, 0.010f, 0.02f, 0.04f, 0.08f, 0.10f, 0.125f};
constexpr float kSmallDelta[] = {0, 4, 6, 9, 12.5f, 17.5f, 24, 27, 30};
constexpr float kExtRatio[] = {0,     0.002f, 0.005f, 0.010f, 0.02f, 0.04f, 0.08f,
                               0.10f, 0.125f, 0.15f,  0.20f,  0.25f, 0.30f, 0.35f};
constexpr float kExtDelta[] = {0, 5, 7, 10, 15, 21, 29, 33, 37, 40, 47, 52, 57, 60};

// Linear interpolation between the two rows that bracket r. For the large end at r = 0.0025 the
// rows are 0.002 and 0.003, giving 15 + (18 - 15) * 0.5 = 16.5 degrees. The ratios must rise
// strictly, since the step between two of them is a divisor.
template <std::size_t N>
float table_delta(const float (&x)[N], const float (&y)[N], float r) {
    // Beyond the last row Delta is held at the last value instead of being extrapolated.
    if (r > x[N - 1]) return y[N - 1];
    // Starting at 1 keeps i - 1 valid, so ratios below the second row use the leading origin
    // point: 0.0005 at the large end gives 5.5 degrees.
    std::size_t i = 1;
    while (i < N - 1 && r > x[i]) ++i;
    return y[i - 1] + (y[i] - y[i - 1]) * (r - x[i - 1]) / (x[i] - x[i - 1]);
}

}  // namespace

float delta_large(float r) {
    return table_delta(kLargeRatio, kLargeDelta, r);
}
float delta_small(float r) {
    return table_delta(kSmallRatio, kSmallDelta, r);
}
float delta_external(float r) {
    return table_delta(kExtRatio, kExtDelta, r);
}

// Codes up to 1, including an unset 0, give 0.7; codes between 1 and 3 give 0.85; 3 and above give
// 1.0.
float default_efficiency(float radiography) {
    if (radiography <= 1) return 0.7f;
    if (radiography < 3) return 0.85f;
    return 1.0f;
}

// The junction's inputs by number (Appendix 1-5 and 1-8 tables of input items).
Inputs inputs_of(int64_t k) {
    Inputs in;
    const bool kettle = k == 183 || k == 184;
    // Both efficiencies start from the radiography defaults. Only the first one looks at the shell
    // side, and only for junctions 183 and 184; the switch below may then replace either.
    in.e1 = default_efficiency(kettle ? ZDIMB(comp::SHELL_SIDE) : ZDIMB(comp::TUBE_SIDE));
    in.e2 = default_efficiency(ZDIMB(comp::TUBE_SIDE));
    // Replaces a default only by a value above 0, so an input cell left at 0 keeps the radiography
    // efficiency.
    const auto given = [](float v, float& to) {
        if (v > 0) to = v;
    };
    switch (k) {
        case 183:
            in.thickness = X(1644), in.height = X(1643), in.option = X(1647), in.support = X(1649);
            given(cell::kettle_cylinder_joint_efficiency(), in.e1);
            given(X(427), in.e2);
            break;
        case 184:
            in.thickness = X(91), in.height = X(92), in.option = X(1608), in.support = X(1649);
            given(cell::cylinder_joint_efficiency(comp::SHELL), in.e1);
            given(X(427), in.e2);
            break;
        case 185:
        case 186:
            // Junctions 185 and 186 share one branch because their support, efficiency and modulus
            // cells are the same. The ring sizes and the option differ: 186 has its own size cells
            // and a fixed option of 1, so option 2, which rules a ring out, cannot be given for it
            // here.
            in.thickness = k == 185 ? X(91) : X(1775);
            in.height = k == 185 ? X(92) : X(1774);
            in.option = k == 185 ? X(1608) : 1.0f;
            in.support = X(1713);
            given(X(1613), in.e1);
            given(X(1614), in.e2);
            in.modulus = X(1316);
            if (k == 186) in.design_length = X(4249);
            break;
        case 187:
        case 188:
            in.thickness = k == 187 ? X(91) : X(1777);
            in.height = k == 187 ? X(92) : X(1776);
            in.option = k == 187 ? X(1608) : 1.0f;
            in.support = X(1714);
            given(X(1611), in.e1);
            given(X(1612), in.e2);
            in.modulus = X(1323);
            if (k == 188) in.design_length = X(4250);
            break;
        default:  // nozzle domes
            in.option = 1.0f;
            in.support = X(1649);
            break;
    }
    if (in.e1 == 0) in.e1 = 1.0f;
    return in;
}

// The allowable stress of `material` at `t`; under the European rules,
// where the material data answer the strength value K, the design stress
// K / 1.5.
float kind5(float material, float t) {
    // The fetch may change its temperature argument, so it gets a local copy and the caller's t
    // stays usable for the next property.
    float temperature = t;
    B_GET_MAT_PROP(5, material, temperature, 0.0f, 0.0f);
    return design_stress_from_fetch(engine().material.result(1), material);
}

// The fetch answers in millions, so a result of 29 becomes 29,000,000. Like kind5, it overwrites
// the shared material results; anything needed from an earlier fetch must be read first.
float modulus_psi(float material, float t) {
    float temperature = t;
    B_GET_MAT_PROP(8, material, temperature, 0.0f, 0.0f);
    return engine().material.result(1) * 1000000.0f;
}

// Internal pressure, Appendix 1-5, for one end: Delta, f, Q, the short-
// cylinder checks, the materials and the two areas.
void internal_rules(Work& w, const Args& a) {
    Cells<float, 200>& sr = engine().stiff_ring.word;
    // The cylinder's words are read at their plain index and the cone's at the same index plus
    // CONE_RECORD, so both records must be filled before this runs.
    const CalcArgWords& ca = engine().calc_args.word;
    const int64_t k = a.k;
    w.ss = ca(cyl::ALLOWABLE_STRESS);
    w.sc = ca(CONE_RECORD + cyl::ALLOWABLE_STRESS);
    w.c = ca(cyl::CORROSION);
    // Two corroded walls are kept. The area wall also loses the under-tolerance, while ts does not
    // and serves the zone lengths. With T = 0.5, c = 0.125 and an under-tolerance of 0.0625,
    // ts_area is 0.3125 and ts is 0.375.
    w.ts_area = ca(cyl::THICKNESS) - w.c - ca(cyl::UNDERTOLERANCE);
    w.ts = ca(cyl::THICKNESS) - w.c;
    // The required thicknesses in the record include the allowances, so these come off again
    // before the value is compared with ts_area. The compared value takes precedence when it is
    // above 0.
    w.t_req = (ca(cyl::REQUIRED_COMPARED) > 0 ? ca(cyl::REQUIRED_COMPARED)
                                              : ca(cyl::REQUIRED_THICKNESS)) -
              w.c - ca(cyl::UNDERTOLERANCE);
    // The cone is corroded by the cylinder's allowance w.c but loses its own under-tolerance.
    w.tc = ca(CONE_RECORD + cyl::THICKNESS) - w.c - ca(CONE_RECORD + cyl::UNDERTOLERANCE);
    // The cone record holds one required thickness, which serves the large end; the small end's
    // value comes from STIFF_RING_DATA and must have been stored there before the call.
    w.tr =
        (a.large ? ca(CONE_RECORD + cyl::REQUIRED_THICKNESS) : sr(srw::CONE_SMALL_END_REQUIRED)) -
        w.c - ca(CONE_RECORD + cyl::UNDERTOLERANCE);
    w.d = ca(cyl::CORRODED_INSIDE_DIAMETER);
    // A small-end diameter from STIFF_RING_DATA replaces the cylinder's corroded inside diameter,
    // except for junction 191.
    if (!a.large && sr(srw::CONE_SMALL_END_DIAMETER) > 0 && k != 191)
        w.d = sr(srw::CONE_SMALL_END_DIAMETER);
    w.r = w.ss * w.in.e1 > 0 ? a.p / (w.ss * w.in.e1) : 0.0f;
    w.radius = w.d / 2;

    const float force = a.large ? X(1522) : X(1523);
    const float moment = a.large ? X(1524) : X(1525);
    float f = 0.0f;
    // The axial force is spread over the circumference and the moment over pi R^2. Taking the
    // larger of sum and difference adds the bending term by its magnitude: axial 100 with bending
    // -30 gives f = 130. A radius of 0 leaves f at 0.
    if (w.radius > 0) {
        const float axial = force / (kTwoPi6High * w.radius);
        const float bending = moment / (kPi6 * w.radius * w.radius);
        f = std::max(axial + bending, axial - bending);
    }
    // The junction's own load is stored before the band's line load is added, so the stored word
    // holds f without the band's share.
    if (ZTKS(comp::TUBE_SIDE) == 1 && ZTYP(comp::SHELL) == 60) {
        Cells<float, 400>& band = engine().shell_band.word;
        band(a.large ? kBandJunctionLoadLarge : kBandJunctionLoadSmall) = f;
        f += band(a.large ? kBandLineLoadLarge : kBandLineLoadSmall);
    }
    // A given line load replaces the whole of f, band share included, which is why it is read
    // last.
    const float override_f = a.large ? X(1502) : X(1503);
    if (override_f > 0) f = override_f;
    w.f = f;
    // Pressure end load per unit of circumference plus f. With P = 150, R = 20 and f = 100, Q is
    // 1500 + 100 = 1600.
    w.q = a.p * w.radius / 2 + f;

    // The clamp to 0 keeps a corroded wall below zero from giving a NaN that would spread into
    // every length check.
    const float zone = std::sqrt(std::max(w.radius * w.ts, 0.0f));
    if (a.large) {
        w.delta = w.r > 0.009f ? 30.0f : delta_large(w.r);
        const float needed = 2 * zone;
        sr(srw::RADIUS_LARGE) = w.radius;
        sr(srw::LINE_LOAD_LARGE) = f;
        sr(srw::ZONE_NEEDED_LARGE) = needed;
        // The set-up in B_STIFF_RINGS clears only the small-end flags, so the large-end ones are
        // cleared here and in the other branch. This has to come before the checks, which set them
        // to -1.
        sr(srw::SHORT_LARGE) = sr(srw::EXT_SHORT_LARGE) = 0.0f;
        // A cylinder shorter than the zone gets Delta = 0 and the short flags, which later switch
        // the area formulas. With R = 16 and ts = 0.25 the length needed is 4, so a length of 3 is
        // short. A length of 0 counts as not given and passes. No later check that passes clears
        // an earlier failure.
        const auto check = [&](float length, int64_t head, float* flag_cell) {
            if (!(length > 0 && length < needed)) return;
            w.delta = 0.0f;
            w.r = 0.0f;
            sr(srw::SHORT_LARGE) = sr(srw::EXT_SHORT_LARGE) = -1.0f;
            if (head > 0) {
                // The component cell is set before the message is emitted and is not put back
                // afterwards.
                RC(rc::ICOMP) = static_cast<float>(head);
                *flag_cell = -1.0f;
            }
            B_EMIT_MESSAGE(962, msg::WARNING, length, needed);
        };
        if (k == 185) check(cell::cone_large_end_cylinder_length(comp::FRONT_COVER), 5, &cell::cone_large_end_short(comp::FRONT_COVER));
        if (k == 187) check(cell::cone_large_end_cylinder_length(comp::REAR_COVER), 6, &cell::cone_large_end_short(comp::REAR_COVER));
        // Head number 0 skips the block that writes through flag_cell, so the null pointer is
        // never used.
        check(ZDIMD(comp::KETTLE_CYLINDER), 0, nullptr);
    } else {
        sr(srw::SHORT_LARGE) = sr(srw::EXT_SHORT_LARGE) = 0.0f;
        // The cut-off and the value 30 repeat the last row of the small-end table, so Delta does
        // not jump at 0.125.
        w.delta = w.r > 0.125f ? 30.0f : delta_small(w.r);
        const float needed = 1.4f * zone;
        sr(srw::RADIUS_SMALL) = w.radius;
        sr(srw::LINE_LOAD_SMALL) = f;
        sr(srw::ZONE_NEEDED_SMALL) = needed;
        cell::cone_small_end_zone_length() = B_ROUND_TO_STEP(needed, 1.0f, RC(1));
        // The zone at the small end is 1.4 sqrt(R ts), tested against the shell length. As at the
        // large end, a length of 0 means none was given.
        if (ZDIMD(comp::SHELL) > 0 && ZDIMD(comp::SHELL) < needed) {
            sr(srw::SHORT_SMALL) = sr(srw::EXT_SHORT_SMALL) = -1.0f;
            w.delta = w.r = 0.0f;
            B_EMIT_MESSAGE(961, msg::WARNING, ZDIMD(comp::SHELL), needed);
        }
        // These two junctions are tested against 2 sqrt(R ts) as well, a longer limit than the 1.4
        // above: for R = 16 and ts = 0.25 it is 4 instead of 2.8. Either test alone is enough to
        // mark the end short.
        if (k == 186 || k == 188) {
            // This local name hides the namespace cell, which is why the length below is read
            // through hx::cell.
            const int64_t cell = k == 186 ? 49 : 50;
            const float twice = 2 * std::sqrt(std::max(sr(srw::RADIUS_SMALL) * w.ts, 0.0f));
            const float length = hx::cell::cone_small_end_cylinder_length(
                k == 186 ? comp::FRONT_COVER : comp::REAR_COVER);
            if (length > 0 && length < twice) {
                RC(rc::ICOMP) = k == 186 ? 5.0f : 6.0f;
                A(20, cell) = -1.0f;
                w.delta = w.r = 0.0f;
                sr(srw::SHORT_SMALL) = sr(srw::EXT_SHORT_SMALL) = -1.0f;
                B_EMIT_MESSAGE(962, msg::WARNING, length, twice);
            }
        }
    }

    // Materials.
    if (k == 183 && !(*a.ring_material > 0)) *a.ring_material = ZMAT(comp::SHELL_RING);
    const float cyl_material = ca(cyl::MATERIAL);
    float t_hdr = a.t;
    B_GET_MAT_PROP(1, cyl_material, t_hdr, 0.0f, 0.0f);
    // Class, group and default ring material are taken now because kind5 and modulus_psi below
    // overwrite the same result words.
    w.cyl_class = engine().material.result(4);
    w.cyl_group = engine().material.result(5);
    const float default_ring = engine().material.result(7);
    // Order of choice: the caller's ring material, then the cylinder material's default ring, then
    // the cylinder material itself. Mode 0 skips the default.
    w.ring_material = *a.ring_material;
    if (!(w.ring_material > 0))
        w.ring_material = (a.mode == 0 || default_ring == 0) ? cyl_material : default_ring;
    w.sr = kind5(w.ring_material, a.t);
    w.er = modulus_psi(w.ring_material, a.t);
    // A given cone modulus is in millions, like the library's answer, and is scaled the same way.
    w.ec = w.in.modulus > 0 ? w.in.modulus * 1000000.0f
                            : modulus_psi(ca(CONE_RECORD + cyl::MATERIAL), a.t);
    w.es = modulus_psi(cyl_material, a.t);
    w.cyl_material = cyl_material;
    w.cone_material = ca(CONE_RECORD + cyl::MATERIAL);

    // Areas, Appendix 1-5(d) and (e).
    const float alpha = a.alpha / kDegreesPerRadian5;
    // k compares shell and ring as S times E and is never below 1, so a stronger ring earns no
    // reduction. With equal moduli, Ss = 20000 and Sr = 16000 give k = 1.25.
    w.y = w.ss * w.es;
    w.kk = w.sr * w.er > 0 ? std::max(1.0f, w.y / (w.sr * w.er)) : 1.0f;
    // The flags set by the length checks above decide the formulas from here on, so those checks
    // must run before the areas.
    const bool short_end = sr(a.large ? srw::SHORT_LARGE : srw::SHORT_SMALL) == -1.0f;
    const float ss_e1 = w.ss * w.in.e1;
    const float sc_e2 = w.sc * w.in.e2;
    const float tan_a = std::tan(alpha), cos_a = std::cos(alpha);
    // A short cylinder is given no credit: the required area uses the cone's Sc E2 and has no
    // Delta reduction. Otherwise the Delta term scales it, so alpha = 30 and Delta = 15 halve the
    // area, and a Delta above alpha makes it negative.
    if (short_end)
        w.a_r = sc_e2 > 0 ? tan_a * w.kk * w.q * w.radius / sc_e2 : 0.0f;
    else
        w.a_r = ss_e1 > 0 && alpha > 0 ? (1 - (w.delta / kDegreesPerRadian5) / alpha) * tan_a *
                                             w.kk * w.q * w.radius / ss_e1
                                       : 0.0f;
    const float root_s = std::sqrt(std::max(w.radius * w.ts_area, 0.0f));
    // The cone's spare wall over its slant zone. A cone thinner than required gives a negative
    // term, which lowers the available area.
    const float cone_term =
        cos_a > 0 ? std::sqrt(std::max(w.radius * w.tc / cos_a, 0.0f)) * (w.tc - w.tr) : 0.0f;
    if (a.large) {
        // With a short cylinder only the cone's term counts as available area, matching the
        // required area that is based on the cone.
        w.a_e = short_end ? cone_term : (w.ts_area - w.t_req) * root_s + cone_term;
        sr(srw::CONE_WALL_LARGE) = w.tc, sr(srw::SHELL_REQUIRED_LARGE) = w.t_req,
        sr(srw::CONE_REQUIRED_LARGE) = w.tr, sr(srw::ZONE_FACTOR_LARGE) = 2.0f;
    } else {
        w.a_e = short_end ? cone_term
                          : 0.78f * root_s * ((w.ts_area - w.t_req) + (w.tc - w.tr) / cos_a);
        sr(srw::CONE_WALL_SMALL) = w.tc, sr(srw::SHELL_REQUIRED_SMALL) = w.t_req,
        sr(srw::CONE_REQUIRED_SMALL) = w.tr, sr(srw::ZONE_FACTOR_SMALL) = 1.4f;
    }
    // Above 0 means area is missing and a ring may be sized; zero or below means shell and cone
    // suffice.
    w.deficit = w.a_r - w.a_e;
    // The divisions above were guarded and gave 0 in this case, so the message is what tells a
    // failed calculation from a junction that needs no area.
    if (!(ss_e1 > 0) || !(w.radius > 0))
        B_EMIT_MESSAGE(kMsgPressureBeyondFormula, msg::ERROR, a.p, ss_e1);
}

// Master Array cells of the ring, when both sizes are above 0.
void write_ring_cells(const Args& a, const Work& w) {
    // Unless both sizes are above 0 the component's cells keep what they held.
    if (!(*a.ring_thickness > 0 && *a.ring_height > 0)) return;
    const int64_t k = a.k;
    ZNO(k) = 1.0f;
    ZOD(k) = 2 * *a.ring_height + engine().calc_args.word(cyl::OUTSIDE_DIAMETER);
    ZMAT(k) = w.ring_material;
    ZDIMH(k) = engine().calc_args.word(cyl::OUTSIDE_DIAMETER);
}

// Internal ring sizing (area deficit d_i > 0, a ring allowed): a bar as
// high as sqrt(R t_s') and thick enough to carry d_i, lowered step by step
// while it has more area than needed.
void size_internal_ring(Work& w, const Args& a) {
    const float root = std::sqrt(std::max(w.radius * w.ts_area, 0.0f));
    // The deficit is divided by root below; with no zone the function leaves before it writes any
    // size.
    if (!(root > 0)) return;
    float h = B_ROUND_THICKNESS(root, -1.0f, w.ring_material);
    if (w.in.height > 0) h = w.in.height;
    // The thickness that carries the deficit at the full height root, and not below RC(19). A
    // given thickness then replaces it, even a thinner one.
    float t = std::max(B_ROUND_THICKNESS(w.deficit / root, 1.0f, w.ring_material), RC(19));
    if (w.in.thickness > 0) t = w.in.thickness;
    const float step = RC(1);
    // A given height is kept as it is. Example with deficit 0.9, t = 0.5, h = 2 and a step of
    // 0.0625: the height falls to 1.75, where the area is 0.875, and one step back gives 1.8125
    // and 0.906.
    if (!(w.in.height > 0) && step > 0) {
        // Lowered while above the deficit, then one step back up, so that the
        // area is not below it.
        for (int n = 0; n < kMaxRingSteps && h * t > w.deficit && h > step; ++n) h -= step;
        h += step;
    }
    *a.ring_thickness = t;
    *a.ring_height = h;
    ZDIMG(a.k) = t * h;
    ZDIMH(a.k) = engine().calc_args.word(cyl::OUTSIDE_DIAMETER);
    *a.ring_od = 2 * h + engine().calc_args.word(cyl::OUTSIDE_DIAMETER);
    w.zone = std::sqrt(std::max(w.radius * w.ts, 0.0f));
    write_ring_cells(a, w);

    // Only mode 0 asks for the alternative to a ring: the missing area spread over the length root
    // and added to the full wall. A deficit of 0.9 over root 2 on a 0.5 wall gives 0.95.
    if (a.mode != 0) return;
    const CalcArgWords& ca = engine().calc_args.word;
    float wall = w.deficit / root + ca(cyl::THICKNESS);
    if (w.cyl_class < 51) {
        float od = 0.0f;
        int64_t row = 0;
        // Without a matching pipe size row stays 0, the schedule lookup is skipped and the
        // computed wall stands. The max below keeps a schedule from making it thinner.
        B_MATCH_PIPE_SIZE(ca(cyl::OUTSIDE_DIAMETER), 1, od, row);
        float pipe = wall;
        if (row > 0) B_PIPSC(trunc_to_int64(w.cyl_group), row, 0, wall, pipe);
        wall = std::max(pipe, wall);
    } else {
        wall = B_ROUND_THICKNESS(wall, 1.0f, w.cyl_material);
    }
    *a.thickened = wall;
}

// The end block of the junction record and the STIFF_RING_DATA words of
// this end (words 1 to 3 of the record: P, T, c; words 50 to 65: a copy of
// STIFF_RING_DATA words 1 to 16).
void record_internal(const Work& w, const Args& a) {
    Cells<float, 200>& sr = engine().stiff_ring.word;
    Cells<float, 100>& rec = *a.work;
    rec(cjw::DESIGN_PRESSURE) = a.p;
    rec(cjw::DESIGN_TEMPERATURE) = a.t;
    rec(cjw::CORROSION) = w.c;
    // Both ends use the same block layout; the small end's block starts SMALL_END_OFFSET words
    // later, so recording one end leaves the other's block in place if that offset is at least 21.
    const int first =
        a.large ? cjw::CYLINDER_MATERIAL : cjw::CYLINDER_MATERIAL + cjw::SMALL_END_OFFSET;
    // The order of these values is the layout of the record, so a value added or moved here shifts
    // the words that readers find by index.
    const float block[21] = {w.cyl_material,
                             w.ss,
                             w.es,
                             w.in.e1,
                             w.cone_material,
                             w.sc,
                             w.ec,
                             w.in.e2,
                             a.alpha,
                             w.ring_material,
                             w.sr,
                             w.er,
                             w.f,
                             w.radius,
                             w.q,
                             w.r,
                             w.delta,
                             w.y,
                             w.kk,
                             w.a_r,
                             w.a_e};
    for (int n = 0; n < 21; ++n) rec(first + n) = block[n];
    const float zone = std::sqrt(std::max(w.radius * w.ts, 0.0f));
    // Unlike k this ratio is not raised to 1, so a ring stronger than the shell shows a value
    // below 1.
    const float ratio = w.sr * w.er > 0 ? w.ss * w.es / (w.sr * w.er) : 0.0f;
    if (a.large) {
        sr(srw::ZONE_LARGE) = zone, sr(srw::QUARTER_ZONE_LARGE) = 0.25f * zone,
        sr(srw::SHELL_WALL_LARGE) = w.ts, sr(srw::MODULUS_RATIO_LARGE) = ratio,
        sr(srw::ZONE_LENGTH_LARGE) = 2 * zone;
        sr(srw::RING_HEIGHT_LARGE) = *a.ring_height,
        sr(srw::RING_THICKNESS_LARGE) = *a.ring_thickness, sr(srw::RING_OD_LARGE) = *a.ring_od;
    } else {
        sr(srw::ZONE_SMALL) = zone, sr(srw::QUARTER_ZONE_SMALL) = 0.25f * zone,
        sr(srw::SHELL_WALL_SMALL) = w.ts, sr(srw::MODULUS_RATIO_SMALL) = ratio,
        sr(srw::ZONE_LENGTH_SMALL) = 1.4f * zone;
        sr(srw::RING_HEIGHT_SMALL) = *a.ring_height,
        sr(srw::RING_THICKNESS_SMALL) = *a.ring_thickness, sr(srw::RING_OD_SMALL) = *a.ring_od;
    }
    sr(srw::SHELL_AREA_WALL) = w.ts_area;
    // The copy comes last so that it takes up the words just stored for this end.
    for (int n = 1; n <= 16; ++n) rec(cjw::STIFF_RING_COPY + n) = sr(n);
}

// The internal part: sizing or not, then the record words.
void internal_ring(Work& w, const Args& a) {
    // Option 2 rules a ring out even when area is missing; the deficit then stays for the caller
    // to see.
    if (w.deficit > 0 && w.in.option != 2) {
        size_internal_ring(w, a);
    } else {
        if (w.in.thickness > 0 && w.in.height > 0) ZDIMG(a.k) = w.in.thickness * w.in.height;
        // The ring's material is dropped only when there is no external pressure, because
        // external_rules still needs it.
        if (w.pe == 0) {
            w.ring_material = w.sr = w.er = 0.0f;
            ZMAT(a.k) = 0.0f;
        }
        if (*a.ring_thickness > 0 && *a.ring_height > 0) {
            *a.ring_od = 2 * *a.ring_height + engine().calc_args.word(cyl::OUTSIDE_DIAMETER);
            ZDIMH(a.k) = engine().calc_args.word(cyl::OUTSIDE_DIAMETER);
        }
    }
    // Recording follows sizing so that the block and the ring words hold the final sizes and any
    // cleared material.
    record_internal(w, a);
}

}  // namespace cone

void B_STIFF_RINGS(float mode, float end, float p, float t, float angle, float& ring_type,
                   float& ring_material, float& ring_od, float& ring_thickness, float& ring_height,
                   float& area_deficit, float& thickened, float& delta, float& ring_bore,
                   Cells<float, 100>& work, float junction) {
    using namespace cone;
    Cells<float, 200>& sr = engine().stiff_ring.word;
    Args a;
    a.mode = mode;
    a.large = end == 1.0f;
    a.p = p;
    a.t = t;
    a.alpha = angle;
    a.k = trunc_to_int64(junction);
    // The helpers write through these pointers, so ring sizes, material and thickened wall reach
    // the caller's variables as soon as they are set.
    a.ring_material = &ring_material;
    a.ring_od = &ring_od;
    a.ring_thickness = &ring_thickness;
    a.ring_height = &ring_height;
    a.thickened = &thickened;
    a.work = &work;
    std::memcpy(&sr(srw::TEMPERATURE), &t, sizeof t);

    // Set-up.
    sr(srw::AXIAL_FORCE_SMALL) = X(1523), sr(srw::AXIAL_FORCE_LARGE) = X(1522),
    sr(srw::BENDING_MOMENT_SMALL) = X(1525), sr(srw::BENDING_MOMENT_LARGE) = X(1524);
    sr(srw::RING_AREA) = 0.0f;
    area_deficit = thickened = 0.0f;
    sr(srw::SHORT_SMALL) = sr(srw::EXT_SHORT_SMALL) = 0.0f;
    Work w;
    w.in = inputs_of(a.k);
    // Both sizes given fix the ring. With only one given, size_internal_ring keeps that one and
    // works out the other.
    if (w.in.thickness > 0 && w.in.height > 0) {
        ring_thickness = w.in.thickness;
        ring_height = w.in.height;
        w.fixed = true;
    } else {
        w.partial = w.in.thickness > 0 || w.in.height > 0;
    }
    // Codes are cut to whole numbers before they are compared, so 2.7 counts as 2.
    w.in.option = std::trunc(w.in.option);
    w.in.support = std::trunc(w.in.support);
    // This has to follow the block that copies the given sizes, or option 2 would still return a
    // ring.
    if (w.in.option == 2) ring_thickness = ring_height = 0.0f;
    // A cone thinner than the corroded cylinder gets support code 2 before the rules run; any
    // other code still at 0 becomes 2 only at the end.
    if (engine().calc_args.word(CONE_RECORD + cyl::THICKNESS) <
            engine().calc_args.word(cyl::THICKNESS) - engine().calc_args.word(cyl::CORROSION) &&
        w.in.support == 0)
        w.in.support = 2;
    ring_type = mode + 1;
    const bool end_junction = a.k >= 185 && a.k <= 188;
    // The external pressure in the stress unit (the run cell holds the job's
    // pressure unit under the European rules).
    w.pe = std::fabs(RC(end_junction ? rc::TUBE_VACUUM_PRESSURE : rc::SHELL_VACUUM_PRESSURE)) *
           side_pressure_to_stress_unit();

    internal_rules(w, a);
    internal_ring(w, a);
    // Delta is handed out before the external rules run, so the caller gets the internal-pressure
    // value, which is 0 for a short cylinder.
    delta = w.delta;

    if (w.pe != 0) external_rules(w, a);

    // Finish.
    ring_material = w.ring_material;
    ring_bore = engine().calc_args.word(cyl::OUTSIDE_DIAMETER);
    area_deficit = w.deficit;
    sr(srw::CORROSION) = w.c;
    sr(srw::SLANT) = w.slant;
    if (w.in.support == 0) w.in.support = 2;
    if (X(203) == 6) A(24, comp::KETTLE_CYLINDER_RING) = w.in.support;
    if (a.k == 185 || a.k == 186) cell::cone_support_code(comp::FRONT_COVER) = w.in.support;
    if (a.k == 187 || a.k == 188) cell::cone_support_code(comp::REAR_COVER) = w.in.support;
}

}  // namespace hx
