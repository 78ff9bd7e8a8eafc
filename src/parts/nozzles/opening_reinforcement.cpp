#include "parts/nozzles/opening_reinforcement.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "material/mat_prop_hook.h"
#include "parts/nozzles/large_openings.h"
#include "parts/nozzles/nozzle_overlap.h"
#include "parts/nozzles/pressure_area.h"
#include "parts/nozzles/reinforcement_areas.h"
#include "run/mawp_record.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/round_to_step.h"

namespace hx {
namespace {

float& WB(int n) {
    return engine().records.write.word(n);
}

float word(std::span<const float> block, int n) {
    return n >= 1 && static_cast<std::size_t>(n) <= block.size()
               ? block[static_cast<std::size_t>(n - 1)]
               : 0.0f;
}

// Allowable stress (property kind 5) of material `code` at `temperature`.
float allowable(float code, float temperature) {
    if (!(code > 0)) return 0.0f;
    fetch_mat_prop(5, code, temperature);
    return engine().material.result(1);
}

// The required thickness of a Division 1 wall at pressure p by the forms of
// UG-27(c)(1) (cylinder, inside radius: P R / (S - 0.6 P)), Appendix 1-1
// (cylinder, outside radius: P Ro / (S + 0.4 P)), UG-32 (formed heads:
// P D' / (2 S - 0.2 P), D' the head's equivalent diameter) and UG-34 (flat
// heads: proportional to the square root of P); `size` is the radius or
// diameter that gives the required thickness tr at the design pressure, so
// that the balance starts from the wall's own tr.
struct PressureScaling {
    float size = 0;
    float s = 0;
    int shape =
        0;  // 0 cylinder (inside radius), 1 formed head, 2 flat, 3 cylinder (outside radius)
};

float denominator(int shape, float s, float p) {
    if (shape == 3) return s + 0.4f * p;
    return shape == 0 ? s - 0.6f * p : 2 * s - 0.2f * p;
}

// The cylinder form whose radius gives tr at the design pressure: the
// outside-radius form when Ro fits tr better than the inside radius R.
int cylinder_form(float tr, float p, float s, float inside_radius, float outside_radius) {
    const auto off = [&](int shape, float r) {
        const float den = denominator(shape, s, p);
        return den > 0 ? std::fabs(p * r / den - tr) : 1e30f;
    };
    return off(3, outside_radius) < off(0, inside_radius) ? 3 : 0;
}

PressureScaling scaling(float tr, float p_design, float s, int shape) {
    PressureScaling g{0, s, shape};
    if (!(p_design > 0)) return g;
    g.size =
        shape == 2 ? tr / std::sqrt(p_design) : tr * denominator(shape, s, p_design) / p_design;
    return g;
}

float thickness_at(float p, const void* context) {
    const auto& g = *static_cast<const PressureScaling*>(context);
    if (g.shape == 2) return g.size * std::sqrt(std::max(p, 0.0f));
    const float den = denominator(g.shape, g.s, p);
    // Beyond the thin-wall range no wall carries the pressure.
    return den > 0 ? std::min(p * g.size / den, 1e6f) : 1e6f;
}

int host_shape(float type) {
    if (type == 0) return 0;
    if (type == 1 || type == 4) return 2;
    return 1;
}

// UW-16(d) minimum fillet: throat min(1/4 in, 0.7 tmin), tmin = min(3/4 in,
// the thinner part); the leg is the throat / 0.7.
float minimum_fillet_leg(float thinner, float lf) {
    const float tmin = std::min(0.75f * lf, thinner);
    return std::min(0.25f * lf, 0.7f * tmin) / 0.7f;
}

// Large openings in a cylinder (Appendix 1-7: the 2/3 rule within
// L' = max(0.75 d, Rn + tn + t) and the membrane and bending check) and the
// pressure-area method of VIII-2 4.5, when selected or when the opening is
// too large for the Appendix 1-7 stress check. Results go to record 5.
void cylinder_opening_checks(const OpeningInput& in, const OpeningAreas& a, float inside,
                             float outside, float pressure, int64_t k) {
    const float lf = RC(rc::LENGTH_FACTOR);
    bool pressure_area = X(1736) == 2 || A(22, k - 10) == 1;
    if (is_large_opening(in.d, inside, lf)) {
        WB(12) = 1;  // the large-opening flag
        OpeningInput within = in;
        within.L = std::max(0.75f * in.d, a.tav + a.tna + in.d / 2);
        const OpeningAreas part = opening_areas(within);
        const float two_thirds = 0.6666667f * a.A;
        WB(78) = two_thirds;
        WB(79) = part.sum;
        if (part.sum < two_thirds) B_EMIT_MESSAGE(734, msg::WARNING, two_thirds, part.sum);
        LargeOpeningInput li;
        li.P = pressure;
        li.Do = outside;
        li.t = a.tav;
        li.do_ = in.Do;
        li.tn = a.tna;
        li.te = in.te;
        li.Dp = in.Dp;
        li.hl = a.hl;
        li.S = std::min(in.Sv, in.Sn);
        if (in.Sp > 0 && in.te > 0) li.S = std::min(li.S, in.Sp);
        li.length_factor = lf;
        const LargeOpeningCheck c = appendix_1_7_check(li);
        WB(218) = c.Sm;
        WB(236) = c.Sb;
        WB(238) = c.Sm + c.Sb;
        WB(239) = 1.5f * li.S;
        if (c.ratio_too_large) {
            B_EMIT_MESSAGE(852, msg::WARNING, 0, 0);
            A(23, k - 10) = 1;
            pressure_area = true;
        }
        if (c.membrane_fails) B_EMIT_MESSAGE(336, msg::WARNING, c.Sm, li.S);
        if (c.combined_fails) B_EMIT_MESSAGE(337, msg::WARNING, c.Sm + c.Sb, 1.5f * li.S);
    }
    if (!pressure_area) return;
    PressureAreaInput pi;
    pi.P = pressure;
    pi.D = inside;
    pi.t = a.tav;
    pi.Do = in.Do;
    pi.tn = a.tna;
    pi.Lpr = ZDIMG(k);
    pi.h = in.h;
    pi.te = in.te;
    pi.Wp = in.te > 0 ? (in.Dp - in.Do) / 2 : 0.0f;
    pi.w41 = in.w41;
    pi.w42 = in.w42;
    pi.w43 = in.w43;
    pi.Sv = in.Sv;
    pi.Sn = in.Sn;
    pi.Sp = in.Sp;
    const PressureAreaResult r = pressure_area_cylinder(pi);
    WB(453) = r.PL;
    WB(464) = r.Pmax1;
    WB(465) = r.Pmax2;
    WB(466) = r.Pmax;
    if (r.PL > r.allowable) B_EMIT_MESSAGE(767, msg::WARNING, r.PL, r.allowable);
    if (r.Pmax < pressure) B_EMIT_MESSAGE(768, msg::WARNING, r.Pmax, pressure);
}

// UG-36(c)(3)(c): the centres of two unreinforced openings are no closer
// than the sum of their diameters (nozzles on the same host and location).
bool unreinforced_spacing_holds(int64_t k, float d) {
    if (k < 61 || k > 70) return true;
    for (int64_t j = 61; j <= 70; ++j) {
        if (j == k || ZMAT(j) <= 0) continue;
        const float spacing = nozzle_spacing(k, j);
        if (spacing < 0) continue;
        const float dj = ZDIMJ(j) > 0 ? ZDIMJ(j) : ZOD(j) - 2 * ZTKS(j);
        if (spacing < d + dj) return false;
    }
    return true;
}

}  // namespace

float flat_host_diameter(std::span<const float> host, float location) {
    float r = word(host, 15) == 4 ? word(host, 5) : word(host, 1);
    if (word(host, 15) == 1) {
        if (location == 1 && ZMAT(19) > 0) r = ZOD(33) - ZDIMA(33);
        if (location == 9 && ZMAT(20) > 0) r = ZOD(34) - ZDIMA(34);
    }
    return r == 0 ? word(host, 5) : r;
}

bool B_NOZ_REINF_DRIVER(int64_t k, int64_t p, int64_t s, std::span<const float> host,
                        std::span<const float> neck) {
    const float lf = RC(rc::LENGTH_FACTOR);
    const float design_pressure = RC(70 + s);
    const float temperature = ZNO(124 + s);
    for (int n = 1; n <= 600; ++n) WB(n) = 0.0f;
    RC(rc::ICOMP) = static_cast<float>(p);
    host_status_line(
        1, " B_REINF - Calculating nozzle reinforcement - component: " + std::to_string(p));

    OpeningInput in;
    in.d = word(neck, 1);
    in.Do = word(neck, 5);
    in.tn = word(neck, 4);
    in.cn = word(neck, 13);
    in.t = word(host, 4);
    in.c = word(host, 13);
    const bool alt = word(host, 27) > 0 && word(host, 29) > 0;
    in.tr = alt ? word(host, 29) : word(host, 10);
    in.trn = word(neck, 27) > 0 && word(neck, 29) > 0 ? word(neck, 29) : word(neck, 10);
    in.Sv = word(host, 27) > 0 ? word(host, 27) : word(host, 9);
    in.Sn = word(neck, 27) > 0 ? word(neck, 27) : word(neck, 9);
    const float type = word(host, 15);
    in.flat = type == 1 || type == 4;
    in.margin = RC(189) > 0 ? 1 + RC(189) / 100 : 1.0f;
    const float code = ZDIMG(p);
    in.abutting = code >= 2 && code <= 5;
    in.h = std::fabs(ZDIMD(p)) > 0 ? std::fabs(ZDIMD(p)) : std::max(RC(175), 0.0f);
    const float factor = A(26, p);
    in.E1 = factor > 0 && factor <= 1 ? factor : 1.0f;

    const float tav = std::max(in.t - in.c, 0.0f), tna = std::max(in.tn - in.cn, 0.0f);
    in.L = std::max(in.d, tav + tna + in.d / 2);
    if (ZDIMI(k) > 0 && ZDIMI(k) < in.L) in.L = ZDIMI(k);
    A(25, k) = in.L;

    // Neighbours: an opening closer to another than the clearance rule gets
    // no pad and no reinforcement calculation.
    const OverlapResult neighbours = B_NOZ_OVERLAP(k, in.L, ZDIMI(k));
    RC(rc::ICOMP) = static_cast<float>(p);
    if (neighbours.overlap) {
        ZMAT(p) = 0;
        return false;
    }

    // Flat host: an opening wider than half the host diameter is not
    // reinforced by UG-39 areas.
    if (in.flat && in.d > flat_host_diameter(host, ZNO(k)) / 2)
        B_EMIT_MESSAGE(kMsgFlatOpeningWide, msg::WARNING, 0, 0);

    const float pad_material = ZMAT(p);
    in.Sp = allowable(pad_material, temperature);
    const float given_te = ZTKS(p) > 0 ? ZTKS(p) : 0.0f;
    const float given_dp = ZOD(p) > 0 ? ZOD(p) : 0.0f;

    // Welds: the given legs, else the UW-16 minimum.
    const float weld_given = ZDIME(p) > 0 ? ZDIME(p) : std::max(A(16, p), 0.0f);
    const float pad_weld_given = std::max(A(17, p), 0.0f);
    in.w41 = weld_given > 0 ? weld_given : minimum_fillet_leg(std::min(tav, tna), lf);
    in.w43 =
        in.h > 0 ? minimum_fillet_leg(std::min({tav, std::max(in.tn - 2 * in.cn, 0.0f)}), lf) : 0;

    // First decision: exempt, adequate as found, or a pad is needed.
    OpeningAreas a = opening_areas(in);
    // UG-36(c)(3): the size limits of (a) and the spacing of (c), both.
    const bool exempt = (!in.flat || in.d <= word(host, 1) / 4) &&
                        small_opening_exempt(in.d, tav, lf, RC(95) >= 2) &&
                        unreinforced_spacing_holds(k, in.d);
    bool adequate = exempt || a.adequate();
    A(20, p) = exempt ? 1.0f : 0.0f;
    const bool as_found = adequate;

    if (!adequate || (given_te > 0 && given_dp > 0)) {
        if (given_te > 0 && given_dp > 0) {
            in.te = given_te;
            in.Dp = given_dp;
        } else {
            const float start = RC(114) * RC(31) > 0 ? RC(114) * RC(31) : RC(1);
            const float max_od = word(host, 5) - RC(21);
            const PadSizing pad = size_pad(in, given_te > 0 ? given_te : start, RC(1), RC(14),
                                           max_od > 0 ? max_od : 0);
            if (pad.found) {
                in.te = given_te > 0 ? std::max(given_te, pad.te) : pad.te;
                in.Dp = pad.Dp;
            } else {
                B_EMIT_MESSAGE(kMsgPadShort, pad.limited ? msg::LIMIT : msg::WARNING, 0, 0);
            }
        }
        if (in.te > 0)
            in.w42 = pad_weld_given > 0 ? pad_weld_given
                                        : 0.5f * std::min({0.75f * lf, in.te, tav}) / 0.7f;
        a = opening_areas(in);
        adequate = exempt || a.adequate();
    }

    const WeldStrength w = ug41_weld_strength(in, a);
    if (type == 0) cylinder_opening_checks(in, a, word(host, 1), word(host, 5), design_pressure, k);
    if (!w.adequate()) B_EMIT_MESSAGE(kMsgWeldTooWeak, msg::WARNING, w.path11 ? w.P22 : w.P11, w.W);

    // The opening's MAWP: hot and corroded, then cold and new at 70 F.
    int shape = host_shape(type);
    if (shape == 0)
        shape = cylinder_form(in.tr, design_pressure, in.Sv, word(host, 1) / 2, word(host, 5) / 2);
    const PressureScaling hs = scaling(in.tr, design_pressure, in.Sv, shape);
    const PressureScaling ns =
        scaling(in.trn, design_pressure, in.Sn,
                cylinder_form(in.trn, design_pressure, in.Sn, in.d / 2, in.Do / 2));
    const float tolerance = RC(11) == 2 ? 0.0069f : RC(11) == 3 ? 0.0007f : 0.1f;
    const float hot =
        opening_mawp(in, thickness_at, &hs, thickness_at, &ns, design_pressure, tolerance);
    float cold_temperature = RC(95) >= 2 ? 21.1f : 70.0f;
    if (RC(rc::CODE_OPTION) >= 2) cold_temperature = 20.0f;
    OpeningInput fresh = in;
    fresh.c = fresh.cn = 0;
    fresh.d = in.d - 2 * in.cn;
    const float sv_cold = allowable(word(host, 14), cold_temperature);
    const float sn_cold = allowable(word(neck, 14), cold_temperature);
    const float sp_cold = allowable(pad_material, cold_temperature);
    if (sv_cold > 0) fresh.Sv = sv_cold;
    if (sn_cold > 0) fresh.Sn = sn_cold;
    if (sp_cold > 0) fresh.Sp = sp_cold;
    // The new walls: the radii without the corrosion allowance.
    PressureScaling hc = hs, nc = ns;
    hc.s = fresh.Sv;
    nc.s = fresh.Sn;
    if (shape == 0) hc.size -= in.c;
    if (shape == 1) hc.size -= 2 * in.c;
    if (ns.shape == 0) nc.size -= in.cn;
    const float cold =
        opening_mawp(fresh, thickness_at, &hc, thickness_at, &nc, design_pressure, tolerance);
    if (hot > 0 && hot < design_pressure)
        B_EMIT_MESSAGE(kMsgOpeningMawpBelow, msg::WARNING, hot, design_pressure);

    // Record 1 of the pad's record set.
    const bool pad = in.te > 0 && in.Dp > 0;
    using namespace pad_word;
    WB(NECK_TO_PAD_WELD) = pad ? in.w41 : 0.0f;
    WB(PAD_WELD) = pad ? in.w42 : 0.0f;
    WB(NECK_WELD) = pad ? 0.0f : in.w41;
    WB(PAD_THICKNESS) = in.te;
    WB(PAD_DIAMETER) = pad ? in.Dp : 0.0f;
    WB(6) = pad ? in.Do : 0.0f;
    WB(A1) = a.A1;
    WB(A2) = a.A2;
    WB(WELD_AREAS) = a.A41 + a.A42 + a.A43;
    WB(REQUIRED) = in.margin > 0 ? a.A / in.margin : a.A;
    WB(A5) = a.A5;
    WB(17) = w.fillet;
    WB(18) = w.neck_shear;
    WB(19) = w.groove;
    WB(20) = w.pad_weld;
    WB(P11) = w.P11;
    WB(P22) = w.P22;
    WB(P33) = w.P33;
    WB(LOAD) = w.W;
    WB(27) = in.w43;
    WB(HL) = a.hl;
    WB(LIMIT) = WB(35) = in.L;
    WB(PAD_MATERIAL) = pad ? pad_material : 0.0f;
    WB(32) = in.Sp;
    WB(33) = a.fr2;
    WB(34) = a.fr4;
    WB(36) = in.h;
    WB(ADEQUATE) = as_found ? 1.0f : 0.0f;
    WB(A3) = a.A3;
    WB(45) = given_dp > 0 ? given_dp : WB(PAD_DIAMETER);
    WB(SUM) = a.sum;
    WB(52) = a.tav;
    WB(53) = a.fr1;
    WB(54) = a.fr3;
    WB(55) = in.E1;
    WB(56) = in.d;
    WB(MAWP_HOT) = hot;
    WB(MAWP_COLD) = cold;
    WB(TR) = in.tr;
    WB(TRN) = in.trn;
    WB(OPENING) = in.d;
    WB(68) = a.tna;
    WB(76) = a.sum;
    for (int n = 1; n <= 120; ++n) WB(80 + n) = word(neck, n);
    // Record 3: the terms of the areas and of the load paths.
    WB(252) = 2 * in.L - in.d;
    WB(253) = in.E1;
    WB(254) = a.tav;
    WB(255) = in.F;
    WB(256) = in.tr;
    WB(257) = a.tna;
    WB(258) = a.fr1;
    WB(260) = a.A1;
    WB(265) = a.A2;
    WB(269) = a.A3;
    WB(A41) = a.A41;
    WB(A42) = a.A42;
    WB(A43) = a.A43;
    WB(274) = a.A41 + a.A42 + a.A43;
    WB(281) = WB(283) = in.d;
    WB(288) = in.w41;
    WB(290) = in.w42;
    WB(W11) = w.W11;
    WB(W22) = w.W22;
    WB(W33) = w.W33;
    int64_t flag = 0;
    DSKIO(2, 1, 6, p, flag);

    B_RECORD_MAWP(static_cast<float>(p), temperature, pad ? in.Sp : 0.0f, hot, cold_temperature,
                  pad ? fresh.Sp : 0.0f, cold);

    // Pad cells.
    if (pad) {
        if (ZOD(p) <= 0) ZOD(p) = in.Dp;
        ZTKS(p) = in.te;
        ZDIMA(p) = in.w42;
        ZDIMB(p) = in.Do;
        ZNO(p) = in.w41;
    } else {
        if (ZNO(p) <= 0) ZNO(p) = in.w41;
        ZMAT(p) = 0;
    }
    ZDIMC(p) = in.L;
    return adequate && w.adequate();
}

}  // namespace hx
