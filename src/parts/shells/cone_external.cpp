// Cone-to-cylinder junctions under external pressure, ASME VIII-1 Appendix
// 1-8: the required area A_r = k Q R tan(alpha) / (S_s E1) [1 - 0.25
// (Delta_e / alpha) (P R - Q) / Q] at the large end (without the bracket at
// the small end) against the available area of shell and cone, then the
// moment of inertia of the combined ring, shell and cone strip against
// I_s' = D^2 A_T A / 10.9 with A from the material chart for
// B = 0.75 F D / A_T. The bar ring grows until both hold.
#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "parts/shells/cone_junction_work.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/heads.h"
#include "parts/shells/ring_inertia.h"
#include "parts/shells/stiff_ring_words.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx::cone {

namespace {

// The geometry of this end: diameters, cone axial length, the cylinder's
// design length and the required walls of the external rules. t_s and t_c
// are the walls less the corrosion allowance; t_e and t_re are the required
// walls of the cylinder and the cone as their external-pressure checks give
// them, corrosion allowance included and under-tolerance taken off (the
// junction pages print them less the allowance).
struct Geometry {
    float dl = 0, ds = 0, length = 0, design = 0;
    float ts = 0, tc = 0, te = 0, tre = 0;
    bool known = false;
};

// A required wall of the external rules without its corrosion allowance, as
// it enters the small-end area 1-8(c)(1); a wall not computed (0) counts as
// none required.
float net_required(float total, float c) {
    return total > 0 ? std::max(total - c, 0.0f) : 0.0f;
}

// A required wall less the part's under-tolerance (0 stays 0: not computed).
float less_tolerance(float total, float tolerance) {
    return total > 0 ? total - tolerance : 0.0f;
}

bool ring_present(const Args& a) {
    return *a.ring_thickness > 0 && *a.ring_height > 0;
}

Geometry geometry(const Work& w, const Args& a) {
    Cells<float, 200>& sr = engine().stiff_ring.word;
    const CalcArgWords& ca = engine().calc_args.word;
    const int64_t k = a.k;
    Geometry g;
    g.ts = ca(cyl::THICKNESS) - w.c;
    g.tc = ca(CONE_RECORD + cyl::THICKNESS) - w.c;
    g.te = less_tolerance(ca(cyl::EXTERNAL_REQUIRED_THICKNESS), ca(cyl::UNDERTOLERANCE));
    g.tre = less_tolerance(ca(CONE_RECORD + cyl::EXTERNAL_REQUIRED_THICKNESS),
                           ca(CONE_RECORD + cyl::UNDERTOLERANCE));
    const bool ring = ring_present(a);
    if (k == 183 || k == 184) {
        g.known = true;
        g.dl = ZOD(comp::KETTLE_CYLINDER);
        g.ds = ZOD(comp::SHELL);
        g.length = ZDIMA(comp::KETTLE_REDUCER);
        if (k == 183) {
            g.design = ZDIMB(comp::SHELL_COVER) / 3 + A(16, comp::SHELL_RING);
            if (g.design < sr(srw::ZONE_NEEDED_LARGE)) {
                sr(srw::EXT_SHORT_LARGE) = -1.0f;
                sr(srw::EXT_RATIO_LARGE) = sr(srw::EXT_DELTA_E_LARGE) = 0.0f;
            }
        } else {
            g.design = ZDIMG(comp::SHELL);
            g.tre = less_tolerance(cell::kettle_reducer_small_end_external_thickness(),
                                   ca(CONE_RECORD + cyl::UNDERTOLERANCE));
            const float needed = 2 * std::sqrt(std::max(g.ds / 2 * g.ts, 0.0f));
            if (g.design < needed) {
                sr(srw::EXT_SHORT_SMALL) = -1.0f;
                sr(srw::EXT_RATIO_SMALL) = sr(srw::EXT_DELTA_E_SMALL) = 0.0f;
            } else {
                sr(srw::EXT_SHORT_SMALL) = needed;
            }
        }
    } else if (k >= 185 && k <= 188) {
        g.known = true;
        const bool front = k <= 186;
        const int64_t cover = front ? 5 : 6;
        const int64_t cell = front ? 49 : 50;
        const int64_t head_cell = front ? 8 : 9;
        g.dl = ZOD(comp::SHELL);
        g.ds = ZDIMC(cover);
        g.length = A(21, head_cell);
        if (a.large) {
            g.design = A(17, cell) > 0 ? A(17, cell) : ZDIMA(front ? 2 : 3);
            if (ZTKS(comp::TUBE_SIDE) == 5 && ZMAT(front ? 17 : 18) <= 0)
                g.design = ZDIMG(comp::SHELL);
            if (ring && ZDIMF(comp::SHELL_RING) > 0) g.design = ZDIMF(comp::SHELL_RING);
        } else {
            g.design = A(16, cell) > 0 ? A(16, cell) : A(21, head_cell);
            if (w.in.design_length > 0 && ring) g.design = w.in.design_length;
            g.tre = less_tolerance(A(28, head_cell), ca(CONE_RECORD + cyl::UNDERTOLERANCE));
        }
        if (w.in.support == 1 && A(19, head_cell) <= 0)
            g.tc = (ZTKS(comp::TUBE_SIDE) == 5 ? ZTKS(comp::SHELL) : ca(cyl::THICKNESS)) - w.c;
    } else if (k >= 191 && k <= 193) {
        // Nozzle domes: the dome n' = k - 120 on nozzle n = k - 130; the
        // required external wall of the cone serves both ends.
        g.known = true;
        const int64_t dome = k - 120, nozzle = k - 130;
        g.dl = ZOD(dome);
        g.ds = ZDIMC(dome);
        g.length = A(21, dome);
        g.ts = (a.large ? ZTKS(dome) : ZTKS(nozzle)) - w.c;
        g.design = g.length;
    }
    return g;
}

// Factor A of the ring material's chart for factor B (job stress unit).
float factor_a(const Args& a, float ring_material, float b, float modulus) {
    if (b == 0) return 0.0f;
    const float t = A(22, a.k == 183 || a.k == 184 ? 124 : 125);
    float factor = 0.0f, e = 0.0f;
    const int64_t status =
        ring_chart_reading(static_cast<float>(trunc_to_int64(ring_material)),
                           chart_temperature_f(t), b * chart_stress_to_psi(), factor, e);
    if (status == 1) return factor;
    if (status == 3) return modulus > 0 ? 2 * b / modulus : 0.0f;
    B_EMIT_MESSAGE(523, msg::WARNING, ring_material, 0.0f);
    return 0.0f;
}

// One pass of Appendix 1-8 at this end.
struct Pass {
    float at = 0, ar = 0, ae = 0, deficit = 0, lever = 0, force = 0, b = 0, factor = 0;
    float is = 0, is_prime = 0;
    float wc = 0, ws = 0, ec = 0, xbar = 0, dc = 0, strip1 = 0, strip2 = 0, ic = 0, inertia = 0;
};

Pass one_pass(const Work& w, const Args& a, const Geometry& g, float ke, float modulus, float as) {
    const Cells<float, 200>& sr = engine().stiff_ring.word;
    Pass p;
    const float alpha = a.alpha / kDegreesPerRadian5;
    const float tan_a = std::tan(alpha), sin_a = std::sin(alpha), cos_a = std::cos(alpha);
    const float rl = g.dl / 2, rs = g.ds / 2;
    const float slant = std::sqrt((rl - rs) * (rl - rs) + g.length * g.length);
    const float ss_e1 = w.ss * w.in.e1, sc_e2 = w.sc * w.in.e2;
    const float d = a.large ? g.dl : g.ds;
    const bool short_end = sr(a.large ? srw::EXT_SHORT_LARGE : srw::EXT_SHORT_SMALL) == -1.0f;
    const bool dome = a.k >= 191;
    p.at = dome ? (g.tc * slant + g.length * g.ts) / 2 + as
                : g.tc * slant / 2 + as + g.design * g.ts / 2;
    if (a.large) {
        const float q = sr(srw::EXT_Q_LARGE);
        if (q > 0 && ss_e1 > 0 && a.alpha > 0)
            p.ar = ke * q * rl * tan_a / ss_e1 *
                   (1 - 0.25f * (w.delta_e / a.alpha) * (rl * w.pe - q) / q);
        p.ae = 0.55f * std::sqrt(std::max(g.dl * g.ts, 0.0f)) * (g.ts + g.tc / cos_a);
        if (short_end) {
            p.ar = q > 0 && sc_e2 > 0 ? ke * q * g.dl * tan_a / (2 * sc_e2) : 0.0f;
            p.ae = 0.55f * std::sqrt(std::max(g.dl * g.tc, 0.0f)) * g.tc / cos_a;
        }
        if (tan_a > 0 && rl > 0)
            p.lever = -rl * tan_a / 2 + g.design / 2 + (rl * rl - rs * rs) / (3 * rl * tan_a);
        p.force = w.pe * p.lever + sr(srw::LINE_LOAD_LARGE) * tan_a;
    } else {
        // 1-8(c)(1): t and t_r without the allowance, as t_s and t_c are.
        const float q = sr(srw::EXT_Q_SMALL);
        const float te = net_required(g.te, w.c), tre = net_required(g.tre, w.c);
        p.ar = ss_e1 > 0 ? ke * q * rs * tan_a / ss_e1 : 0.0f;
        p.ae =
            0.55f * std::sqrt(std::max(g.ds * g.ts, 0.0f)) * ((g.ts - te) + (g.tc - tre) / cos_a);
        if (short_end) {
            p.ar = sc_e2 > 0 ? ke * q * g.ds * tan_a / (2 * sc_e2) : 0.0f;
            p.ae = 0.55f * std::sqrt(std::max(g.ds * g.tc, 0.0f)) * (g.tc - tre) / cos_a;
        }
        if (tan_a > 0 && rs > 0)
            p.lever = (rs * tan_a + g.design) / 2 + (rl * rl - rs * rs) / (6 * rs * tan_a);
        p.force = w.pe * p.lever + sr(srw::LINE_LOAD_SMALL) * tan_a;
    }
    p.deficit = p.ar - p.ae;
    if (dome) return p;  // areas only

    p.b = p.at > 0 ? 0.75f * p.force * d / p.at : 0.0f;
    p.factor = factor_a(a, w.ring_material, p.b, modulus);
    p.is = d * d * p.at * p.factor / 14;
    p.is_prime = d * d * p.at * p.factor / 10.9f;

    // Composite section of ring, shell strip and cone strip; radial
    // positions from the cylinder surface that carries the ring (the ring
    // stands outside, at negative positions; the shell wall lies between 0
    // and t_s). The cone strip of slant width w_c reaches w_c sin(alpha)
    // radially from the junction on the cone's own side: inward, away from
    // the ring, at a large end; outward, on the ring's side, at a small end,
    // where the cone widens from the smaller cylinder.
    const float t = *a.ring_thickness, h = *a.ring_height;
    p.wc = 0.55f * std::sqrt(std::max(g.tc * d, 0.0f));
    p.ws = 0.55f * std::sqrt(std::max(d * g.ts, 0.0f));
    const float ac = g.tc * p.wc;
    p.ec = p.wc * sin_a;
    const float cone_side = a.large ? 1.0f : -1.0f;
    const float ab = t * h;
    const float sum = ac + ab + g.ts * p.ws;
    p.xbar = sum > 0 ? (0.5f * (cone_side * p.ec * ac + g.ts * g.ts * p.ws) - 0.5f * h * ab) / sum
                     : 0.0f;
    const float db = h / 2 + p.xbar;
    p.dc = cone_side * p.ec / 2 - p.xbar;
    const float ds = p.xbar - g.ts / 2;
    p.strip1 = g.tc * p.wc * p.wc * p.wc / 12;
    p.strip2 = p.wc * g.tc * g.tc * g.tc / 12;
    p.ic = sin_a * sin_a * p.strip1 + cos_a * cos_a * p.strip2;
    p.inertia = t * h * h * h / 12 + p.ws * g.ts * g.ts * g.ts / 12 + p.ws * g.ts * ds * ds +
                ac * p.dc * p.dc + ab * db * db + p.ic;
    return p;
}

// The pass's values into STIFF_RING_DATA (words 21 to 38, 67, 68 and the
// ring words for the large end; 41 to 58, 69, 70 for the small end).
void store_pass(const Pass& p, const Args& a, const Geometry& g, float modulus) {
    Cells<float, 200>& sr = engine().stiff_ring.word;
    const int o = a.large ? 0 : srw::EXT_SMALL_OFFSET;
    sr(srw::EXT_AT + o) = p.at, sr(srw::EXT_AR + o) = p.ar, sr(srw::EXT_AE + o) = p.ae;
    sr(srw::EXT_LEVER + o) = p.lever;
    sr(srw::EXT_FACTOR_B + o) = p.b, sr(srw::EXT_FACTOR_A + o) = p.factor;
    sr(srw::EXT_IS + o) = p.is, sr(srw::EXT_IS_PRIME + o) = p.is_prime;
    sr(srw::EXT_CONE_STRIP + o) = p.wc, sr(srw::EXT_SHELL_STRIP + o) = p.ws,
                             sr(srw::EXT_CONE_REACH + o) = p.ec;
    sr(srw::EXT_CENTROID + o) = p.xbar, sr(srw::EXT_CONE_ARM + o) = p.dc;
    sr(srw::EXT_CONE_STRIP_I1 + o) = p.strip1, sr(srw::EXT_CONE_STRIP_I2 + o) = p.strip2,
                                sr(srw::EXT_CONE_IC + o) = p.ic;
    sr(srw::EXT_INERTIA + o) = p.inertia;
    sr(srw::EXT_DESIGN_LENGTH + o) = g.design;
    sr(a.large ? srw::EXT_FORCE_LARGE : srw::EXT_FORCE_SMALL) = p.force;
    sr(a.large ? srw::EXT_MODULUS_LARGE : srw::EXT_MODULUS_SMALL) = modulus;
    const float t = *a.ring_thickness, h = *a.ring_height;
    if (a.large) {
        sr(srw::RING_HEIGHT_LARGE) = h, sr(srw::RING_THICKNESS_LARGE) = t,
        sr(srw::RING_OD_LARGE) = *a.ring_od, sr(srw::EXT_RING_AREA_LARGE) = t * h,
        sr(srw::EXT_RING_THICKNESS_LARGE) = t, sr(srw::EXT_RING_HEIGHT_LARGE) = h;
    } else {
        sr(srw::RING_HEIGHT_SMALL) = h, sr(srw::RING_THICKNESS_SMALL) = t,
        sr(srw::RING_OD_SMALL) = *a.ring_od, sr(srw::EXT_RING_AREA_SMALL) = t * h,
        sr(srw::EXT_RING_THICKNESS_SMALL) = t, sr(srw::EXT_RING_HEIGHT_SMALL) = h;
    }
}

// Words 115 to 126: the line-of-support check before any ring.
void store_no_ring(const Pass& p, const Args& a, float modulus) {
    Cells<float, 200>& sr = engine().stiff_ring.word;
    const int s = a.large ? 1 : 0;
    sr(srw::LINE_SUPPORT_AT_SMALL + s) = p.at;
    sr(srw::LINE_SUPPORT_B_SMALL + s) = p.b;
    sr(srw::LINE_SUPPORT_FACTOR_A_SMALL + s) = p.factor;
    sr(srw::LINE_SUPPORT_IS_PRIME_SMALL + s) = p.is_prime;
    sr(srw::LINE_SUPPORT_INERTIA_SMALL + s) = p.inertia;
    sr(srw::LINE_SUPPORT_MODULUS_SMALL + s) = modulus;
}

void finish_support(Work& w, const Pass& p) {
    if (w.in.support == 0) w.in.support = p.is_prime <= p.inertia ? 2.0f : 1.0f;
}

void note_ring_sized(const Args& a) {
    if (!ring_present(a)) return;
    const float kept = RC(rc::ICOMP);
    RC(rc::ICOMP) = static_cast<float>(a.k);
    B_EMIT_MESSAGE(488, msg::NOTE, 0.0f, 0.0f);
    RC(rc::ICOMP) = kept;
}

void after_bar_size(const Args& a) {
    if (a.k == 184 && ZTKS(comp::TUBE_SIDE) == 1 && X(203) == 6 && ZNO(comp::SHELL_RING) == 1 &&
        ZMAT(comp::REAR_HEAD_CYLINDER) > 0)
        ZNO(comp::SHELL_RING) = 2.0f;
}

}  // namespace

float B_RING_BAR_SIZE(int64_t k, const Work& w, const Args& a, float external_deficit,
                      float internal_deficit, float inertia, float inertia_required) {
    const float step = RC(1);
    float t = w.in.thickness > 0 ? w.in.thickness : std::max(*a.ring_thickness, RC(19));
    float h = w.in.height > 0 ? w.in.height : 6 * t;
    float area = t * h;
    if (!(w.in.thickness > 0) && !(w.in.height > 0) && step > 0) {
        for (int n = 0; n < kMaxRingSteps && ((external_deficit > 0 && external_deficit > area) ||
                                              (internal_deficit > 0 && internal_deficit > area));
             ++n) {
            t += step;
            h = 6 * t;
            area = t * h;
        }
    }
    if (inertia_required > inertia && step > 0) {
        t += step;
        h = 6 * t;
        area = t * h;
    }
    const float od = engine().calc_args.word(cyl::OUTSIDE_DIAMETER);
    *a.ring_thickness = t;
    *a.ring_height = h;
    *a.ring_od = 2 * h + od;
    ZDIMG(k) = area;
    if (t > 0 && h > 0) {
        ZNO(k) = 1.0f;
        ZTKS(k) = t;
        ZDIMA(k) = h;
        ZOD(k) = *a.ring_od;
        ZMAT(k) = w.ring_material;
        ZDIMH(k) = od;
    }
    return area;
}

void external_rules(Work& w, const Args& a) {
    Cells<float, 200>& sr = engine().stiff_ring.word;
    const CalcArgWords& ca = engine().calc_args.word;
    const int64_t k = a.k;
    const float ss_e1 = w.ss * w.in.e1;
    const float re = ss_e1 > 0 ? w.pe / ss_e1 : 0.0f;
    w.delta_e = re > 0.35f ? 60.0f : delta_external(re);
    sr(srw::EXT_SS) = w.ss, sr(srw::EXT_E1) = w.in.e1, sr(srw::EXT_RATIO) = re,
    sr(srw::EXT_DELTA_E) = w.delta_e;
    sr(srw::EXT_PRESSURE) = w.pe;
    A(19, k) = w.c;

    const Geometry g = geometry(w, a);
    if (!g.known) return;  // nozzle domes 194 to 200: internal rules only
    const float rl = g.dl / 2, rs = g.ds / 2;
    w.slant = std::sqrt((rl - rs) * (rl - rs) + g.length * g.length);
    engine().shell_band.word(BAND_CONE_LENGTH) = g.length;
    sr(srw::EXT_Q_LARGE) = w.pe * rl / 2 + sr(srw::LINE_LOAD_LARGE);
    sr(srw::EXT_Q_SMALL) = w.pe * rs / 2 + sr(srw::LINE_LOAD_SMALL);
    sr(srw::EXT_DL) = g.dl, sr(srw::EXT_RL) = rl, sr(srw::EXT_DS) = g.ds, sr(srw::EXT_RS) = rs;
    const int o = a.large ? srw::EXT_WALLS_LARGE : srw::EXT_WALLS_SMALL;
    sr(o) = ca(cyl::THICKNESS), sr(o + 1) = ca(CONE_RECORD + cyl::THICKNESS), sr(o + 2) = g.te,
    sr(o + 3) = g.tre;
    const bool end_junction = k >= 185 && k <= 188;
    if ((end_junction || k == 183) && a.large)
        sr(srw::EXT_SS_LARGE) = w.ss, sr(srw::EXT_E1_LARGE) = w.in.e1,
        sr(srw::EXT_RATIO_LARGE) = re, sr(srw::EXT_DELTA_E_LARGE) = w.delta_e;
    if ((end_junction || k == 184) && !a.large)
        sr(srw::EXT_SS_SMALL) = w.ss, sr(srw::EXT_E1_SMALL) = w.in.e1,
        sr(srw::EXT_RATIO_SMALL) = re, sr(srw::EXT_DELTA_E_SMALL) = w.delta_e;
    const float zone = std::sqrt(std::max((a.large ? rl : rs) * g.ts, 0.0f));
    sr(a.large ? srw::EXT_ZONE_LARGE : srw::EXT_ZONE_SMALL) = zone;
    sr(a.large ? srw::EXT_QUARTER_ZONE_LARGE : srw::EXT_QUARTER_ZONE_SMALL) = 0.25f * zone;

    const float ke =
        a.alpha > w.delta_e && w.sr * w.er > 0 ? std::max(1.0f, w.ss * w.es / (w.sr * w.er)) : 1.0f;
    const float e_min = std::min({w.er, w.es, w.ec});
    const float modulus = e_min > 0 ? e_min : (w.er > 0 ? w.er : w.es);

    if (k >= 191) {
        const Pass p = one_pass(w, a, g, ke, modulus, 0.0f);
        sr(srw::EXT_AR + (a.large ? 0 : srw::EXT_SMALL_OFFSET)) = p.ar;
        sr(srw::EXT_AE + (a.large ? 0 : srw::EXT_SMALL_OFFSET)) = p.ae;
        return;
    }

    const bool designed = !w.fixed && w.in.option != 2;
    // The inertia drives the bar only where it is checked (line of support).
    const auto required_inertia = [&w](const Pass& p) {
        return w.in.support == 2 ? p.is_prime : 0.0f;
    };
    for (int pass = 0; pass < kMaxExternalPasses; ++pass) {
        const float as = ring_present(a) ? *a.ring_thickness * *a.ring_height : 0.0f;
        sr(srw::RING_AREA) = as;
        const Pass p = one_pass(w, a, g, ke, modulus, as);
        const bool area_short =
            (w.deficit > 0 && as < w.deficit) || (p.deficit > 0 && as < p.deficit);
        const bool inertia_short = w.in.support == 2 && p.inertia < p.is_prime;
        if (!designed) {
            const bool warn742 = (w.deficit > 0 && as < w.deficit) || inertia_short;
            if (warn742) B_EMIT_MESSAGE(742, msg::WARNING, 0.0f, 0.0f);
            if (p.deficit > 0 && as < p.deficit) B_EMIT_MESSAGE(935, msg::WARNING, 0.0f, 0.0f);
            if (warn742) {
                B_RING_BAR_SIZE(k, w, a, p.deficit, w.deficit, p.inertia, required_inertia(p));
                after_bar_size(a);
            }
            finish_support(w, p);
            store_pass(p, a, g, modulus);
            return;
        }
        if (!area_short && !inertia_short) {
            finish_support(w, p);
            store_pass(p, a, g, modulus);
            return;
        }
        if (as == 0 && w.in.support == 2) store_no_ring(p, a, modulus);
        const float area =
            B_RING_BAR_SIZE(k, w, a, p.deficit, w.deficit, p.inertia, required_inertia(p));
        after_bar_size(a);
        ZOD(k) = *a.ring_od;
        note_ring_sized(a);
        // One size given: the bar cannot grow for area, so a ring that stays
        // below a deficit ends the design as a fixed ring does.
        if (w.partial &&
            ((p.deficit > 0 && area < p.deficit) || (w.deficit > 0 && area < w.deficit))) {
            if (w.deficit > 0 && area < w.deficit) B_EMIT_MESSAGE(742, msg::WARNING, 0.0f, 0.0f);
            if (p.deficit > 0 && area < p.deficit) B_EMIT_MESSAGE(935, msg::WARNING, 0.0f, 0.0f);
            finish_support(w, p);
            store_pass(p, a, g, modulus);
            return;
        }
        if (w.deficit > 0 && w.deficit > area) internal_ring(w, a);
    }
    B_EMIT_MESSAGE(kMsgSearchBound, msg::LIMIT, static_cast<float>(k), 0.0f);
}

}  // namespace hx::cone
