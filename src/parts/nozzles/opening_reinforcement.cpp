#include "parts/nozzles/opening_reinforcement.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/access.h"
#include "material/mat_prop_hook.h"
#include "material/pipe_sizes.h"
#include "material/stress_table_notes.h"
#include "parts/nozzles/large_openings.h"
#include "parts/nozzles/neck_check.h"
#include "parts/nozzles/nozzle_overlap.h"
#include "parts/nozzles/pressure_area.h"
#include "parts/nozzles/reinforcement_areas.h"
#include "parts/shells/mawp_by_type.h"
#include "parts/shells/pipe_schedules.h"
#include "parts/shells/thickness_rounding.h"
#include "run/mawp_record.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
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
// L' = max(0.75 d, Rn + tn + t) and the membrane and bending check). Results
// go to record 5. Returns true when the opening is too large for the stress
// check of Appendix 1-7 and goes to the pressure-area method.
bool large_opening_checks(const OpeningInput& in, const OpeningAreas& a, float inside,
                          float outside, float pressure, int64_t k) {
    const float lf = RC(rc::LENGTH_FACTOR);
    if (!is_large_opening(in.d, inside, lf)) return false;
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
    if (c.membrane_fails) B_EMIT_MESSAGE(336, msg::WARNING, c.Sm, li.S);
    if (c.combined_fails) B_EMIT_MESSAGE(337, msg::WARNING, c.Sm + c.Sb, 1.5f * li.S);
    if (!c.ratio_too_large) return false;
    B_EMIT_MESSAGE(852, msg::WARNING, 0, 0);
    A(23, k - 10) = 1;
    return true;
}

// The walls a neck may be raised through: the schedules of its pipe size
// (`B_PIPSC`), or for a plate neck (form code 50 or more) plate increments,
// rounded up for the host material when one is named.
struct NeckSchedule {
    int64_t row = 0;       // pipe size row, 0 for a plate neck
    int64_t category = 0;  // material group of the pipe schedules
    float material = 0;    // material whose plate steps round the wall (0: none)
};

NeckSchedule neck_schedule(int64_t k, float od, float round_material) {
    NeckSchedule n;
    n.material = round_material;
    float temperature = 0.0f;
    fetch_mat_prop(1, ZMAT(k), temperature);
    const MATERIAL_STATE& m = engine().material;
    if (m.result(4) < 50) {
        n.category = trunc_to_int64(m.result(5));
        float match = 0;
        B_MATCH_PIPE_SIZE(od, 1, match, n.row);
        if (std::fabs(match - od) > 0.01f * std::max(RC(rc::LENGTH_FACTOR), 1.0f)) n.row = 0;
    }
    return n;
}

// The next neck wall of at least tn + step: the thinnest schedule wall of a
// pipe neck (0 when the size has none and the pad setting forbids the
// plain step), else tn + step.
float next_neck_wall(float tn, float step, const void* context) {
    const auto& n = *static_cast<const NeckSchedule*>(context);
    if (n.row > 0) {
        float wall = 0;
        B_PIPSC(n.category, n.row, 0, tn + step, wall);
        return wall >= 9999.0f ? 0.0f : wall;
    }
    const float next = tn + step;
    return n.material > 0 ? std::max(B_ROUND_THICKNESS(next, 1.0f, n.material), next) : next;
}

// The integer result of the reinforcement for host h: 2 when the job asks
// for a thicker neck in place of a pad (the shell-side setting column 18 of
// 28, the tube-side setting column 18 of 29).
int64_t integer_result(int64_t h) {
    const float shell = A(18, 28), tube = A(18, 29);
    if (ZTKS(125) == 5) return trunc_to_int64(std::max(shell, tube));
    if (h == 2 || h == 3 || h == 5 || h == 6) return trunc_to_int64(tube);
    if ((h >= 1 && h <= 7) || (h >= 115 && h <= 117) || h == 127) return trunc_to_int64(shell);
    return 0;
}

// The allowable compressive stress of the host from its external-pressure
// calculation (column 21 of h + 26 for hosts 2 to 4, column 20 of h + 23 for
// hosts 5 to 7, else column 20 of 3).
float host_compressive_allowable(int64_t h) {
    if (h >= 2 && h <= 4 && A(21, h + 26) > 0) return A(21, h + 26);
    if (h >= 5 && h <= 7 && A(20, h + 23) > 0) return A(20, h + 23);
    return A(20, 3);
}

// External pressure on the host h (run-control cell 75 on the tube side's
// parts, 74 on the shell side's).
float host_external_pressure(int64_t h) {
    if (h == 2 || h == 3 || h == 5 || h == 6) return std::fabs(RC(75));
    if (h == 1 || h == 4 || h == 7 || (h >= 115 && h <= 117) || h == 127) return std::fabs(RC(74));
    return 0.0f;
}

struct PressureAreaOutcome {
    bool accepted = false;
    float Pmax = 0;
    float te = 0, Dp = 0, w42 = 0;
    float tn = 0;  // the neck's nominal wall after the raises
};

// The pressure-area method of VIII-2 4.5 for opening k (pad p) in a
// cylinder or formed head, with the pad sizing and the neck raise when the
// opening is not accepted (`sizing`); results to records 4 and 5 and the
// report values.
PressureAreaOutcome pressure_area_step(const OpeningInput& in, const OpeningAreas& a,
                                       std::span<const float> host, int64_t k, int64_t p,
                                       float pressure, bool sizing, bool te_given, bool dp_given,
                                       float pad_weld_given, float offset) {
    const float lf = RC(rc::LENGTH_FACTOR);
    const int type = static_cast<int>(word(host, 15));
    const int64_t h = trunc_to_int64(ZDIMF(k));
    PressureAreaInput pi;
    pi.host = type;
    pi.P = pressure;
    pi.pe = host_external_pressure(h);
    pi.Sa = host_compressive_allowable(h);
    pi.D = word(host, 1);
    pi.t = a.tav;
    pi.Do = in.Do;
    pi.tn = a.tna;
    pi.ti = a.ti;
    pi.Lpr = ZDIMG(k) > 0 ? ZDIMG(k) : std::max(ZDIMH(k) - ZOD(1) / 2, 0.0f);
    pi.h = in.h;
    pi.te = in.te;
    pi.Wp = in.te > 0 ? (in.Dp - in.Do) / 2 : 0.0f;
    pi.fp = A(27, p) > 0 ? A(27, p) : 1.0f;
    pi.w41 = in.w41;
    pi.w42 = in.w42;
    pi.w43 = in.w43;
    pi.Sv = in.Sv;
    pi.Sn = in.Sn;
    pi.Sp = in.Sp;
    // The offset of a head nozzle from the head centre.
    if (type != pa_host::CYLINDER) pi.e = offset;
    if (type == pa_host::CYLINDER && X(242) > 0) pi.alpha = X(242);
    pi.head_depth = word(host, 28);
    pi.crown = word(host, 18) > 0 ? word(host, 18) + in.c : 0.0f;
    pi.knuckle = word(host, 19) > 0 ? word(host, 19) + in.c : 0.0f;
    pi.given_limit = ZDIMI(k);
    pi.family2 = in.abutting;

    PressureAreaSizing s;
    s.increment = RC(1) > 0 ? RC(1) : 0.0625f * lf;
    s.width_step = RC(16) > 0 ? RC(16) : s.increment;
    s.te_start = RC(19) > 0 ? RC(19) : s.increment;
    s.te_given = te_given;
    s.dp_given = dp_given;
    s.may_pad = sizing;
    s.w42_given = pad_weld_given;
    s.length_factor = lf;
    s.max_raises = sizing ? 10 : 0;
    s.cn = in.cn;
    const NeckSchedule schedule = neck_schedule(k, in.Do, 0.0f);
    s.next_neck = next_neck_wall;
    s.context = &schedule;
    const PressureAreaDesign d = pressure_area_design(pi, s);
    const PressureAreaResult& r = d.r;

    // The neck raised: the new wall to the neck cells.
    if (d.raises > 0) {
        const float tn = d.in.tn + in.cn;
        ZTKS(k) = tn;
        A(20, k) = 1;
        if (A(21, k) <= 0) WB(30) = tn;
    }
    if (d.raise_limited) B_EMIT_MESSAGE(799, msg::WARNING, r.Pmax, pressure);
    if (r.PL > r.allowable) B_EMIT_MESSAGE(767, msg::WARNING, r.PL, r.allowable);
    if (r.Pmax < pressure) B_EMIT_MESSAGE(768, msg::WARNING, r.Pmax, pressure);
    if (d.in.pe > 0 && r.PLe > d.in.Sa) B_EMIT_MESSAGE(853, msg::WARNING, r.PLe, d.in.Sa);
    if (d.in.pe > 0 && r.Pmaxe < d.in.pe) B_EMIT_MESSAGE(854, msg::WARNING, r.Pmaxe, d.in.pe);

    // Record 4: the mean-radius evaluation; record 5: the method's values.
    const auto& e2 = r.second;
    WB(318) = d.in.te;
    WB(319) = d.in.Wp;
    WB(321) = e2.LR;
    WB(322) = e2.LH;
    WB(323) = 0.78f * std::sqrt(std::max(r.Rn * d.in.tn, 0.0f)) + d.in.t;
    WB(324) = d.in.t + d.in.Lpr;
    WB(325) = 8 * (d.in.t + d.in.te);
    WB(326) = 2 * r.Rn_eff;
    WB(327) = e2.t;
    WB(328) = d.in.D;
    WB(329) = e2.lambda;
    WB(337) = e2.AT;
    WB(338) = e2.A1;
    WB(339) = e2.A2;
    WB(340) = e2.A3;
    WB(341) = r.A41;
    WB(342) = r.R;
    WB(344) = e2.Ap;
    WB(345) = e2.Pmax1;
    WB(346) = e2.Pmax2;
    WB(347) = e2.Pmax;
    WB(348) = pressure;
    WB(353) = d.in.Sv > 0 ? std::min(d.in.Sn / d.in.Sv, 1.0f) : 0.0f;
    WB(354) = d.in.Sv > 0 ? std::min(d.in.Sp / d.in.Sv, 1.0f) : 0.0f;
    WB(355) = e2.lambda;
    WB(358) = r.A42;
    WB(359) = r.A43;
    WB(362) = e2.A5;
    WB(365) = e2.sigma_avg;
    WB(366) = e2.sigma_circ;
    WB(367) = e2.PL;
    WB(368) = r.allowable;
    WB(381) = r.Rn_eff;
    WB(420) = d.in.t;
    WB(421) = d.in.t > 0 ? d.in.D / d.in.t : 0.0f;
    WB(422) = r.Rn;
    WB(423) = r.LR;
    WB(429) = r.LH;
    WB(453) = r.PL;
    WB(454) = d.in.pe;
    WB(462) = r.PLe;
    WB(463) = d.in.Sa;
    WB(464) = r.Pmax1;
    WB(465) = r.Pmax2;
    WB(466) = r.Pmax;
    WB(467) = r.Pmax1e;
    WB(468) = r.Pmaxe;
    WB(475) = r.arc;
    WB(485) = d.in.raised ? r.Reff : r.R;
    WB(486) = r.F;
    WB(487) = r.knuckle_length;
    WB(488) = r.theta;
    WB(489) = r.x;
    WB(493) = r.phi;
    WB(494) = r.theta;
    WB(495) = std::min(d.in.tn > 0 ? std::pow((d.in.t + d.in.te) / d.in.tn, 0.35f) : 1.0f, 1.0f);

    // The report values: the angle of a non-radial nozzle, the neck radius.
    REINF_REPORT_VALUES& rv = engine().reinf_report_values;
    rv.words(1) = pi.alpha;
    rv.words(2) = r.Rn_eff;
    const float angle = pi.alpha > 0 ? pi.alpha : r.phi / 0.017453292f;
    if (k >= 61 && k <= 70) rv.words(2 + (k - 60)) = angle;

    PressureAreaOutcome o;
    o.accepted = r.accepted || A(21, k) > 0;
    o.Pmax = r.Pmax;
    o.te = d.in.te;
    o.Dp = d.in.te > 0 ? in.Do + 2 * d.in.Wp : 0.0f;
    o.w42 = d.in.w42;
    o.tn = d.in.tn + in.cn;
    return o;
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

// The nozzle's own MAWP when the host's required thickness governs the
// neck's minimum wall (UG-45(b)): the host's formula (MAWPCO on the host's
// shape and geometry, E = 1) with the neck's available wall ta = tn - cn
// (0.875 tn - cn for pipe with its under-tolerance), at least the host's
// tr; hot at most the neck's own MAWP, cold with the cold allowable stress
// and the new wall. A flat host (type code 1 or 4) takes the flat-plate
// formula.
void nozzle_mawp(int64_t k, int64_t s, std::span<const float> host, std::span<const float> neck) {
    const float tr = word(host, 10), cn = word(neck, 13);
    if (!(tr > 0) || tr > word(neck, 11) - cn - word(neck, 21)) return;
    RC(rc::ICOMP) = static_cast<float>(k);
    float header_temperature = 0.0f;
    fetch_mat_prop(1, ZMAT(k), header_temperature);
    const float form = engine().material.result(4);
    const float tn = word(neck, 4);
    float ta = form == 1 || form == 25 ? 0.875f * tn - cn : tn - cn;
    ta = std::max(tr, ta);
    const float type = word(host, 15);
    const float geometry = type == 1 ? shape::FLAT : type;
    const auto rate = [&](float stress, float wall) {
        float mawp = 0.0f;
        MAWPCO(geometry, stress, 1.0f, wall, word(host, 17), word(host, 5), 0.0f, word(host, 21),
               word(host, 4) + word(host, 18), word(host, 18) + word(host, 13), word(host, 20),
               0.0f, mawp);
        return mawp;
    };
    float hot = rate(word(host, 6), ta);
    float cold = rate(word(host, 41), ta + cn);
    if (!(hot > 0)) return;  // no formula for the host's shape
    hot = std::min(std::max(hot, word(neck, 17)), word(neck, 7));
    cold = std::min(cold, word(neck, 25));
    B_RECORD_MAWP(static_cast<float>(k), ZNO(124 + s), word(neck, 6), hot, ZDIMI(124 + s),
                  word(neck, 41), cold);
}

}  // namespace

float replacement_pad_material(float material, float te, float& switch_te, int64_t p) {
    if (!(material > 0)) return material;
    const MATERIAL_STATE& m = engine().material;
    float temperature = 0.0f;
    fetch_mat_prop(11, material, temperature, te);
    const float thick = m.result(1);
    if (thick > 0 && thick != material && te >= switch_te) {
        switch_te = te;
        return thick;
    }
    temperature = 0.0f;
    fetch_mat_prop(12, material, temperature, te);
    const float general = m.result(1);
    if (general > 0 && general != material) {
        if (p > 0) ZMAT(p) = general;
        return general;
    }
    return material;
}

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
    in.sketch = code >= 0 && code <= 16 ? static_cast<int>(code) : -1;
    // "(k)": the opening is the neck's outside diameter with its allowance
    // and the given clearance.
    if (code == 13) in.d = word(neck, 5) + 2 * in.cn + RC(2);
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

    // The offset of the opening from the host's centre line (none on a dome
    // head).
    const bool dome_head = k <= 70 && ZMAT(k + 10) > 0;
    const float offset = dome_head ? 0.0f : std::fabs(k > 150 ? ZDIMH(k - 20) : ZDIMH(k - 10));

    // The neck check (input item 238 = 2) stands in for the area
    // replacement of a neck that passes it.
    if (X(238) == 2) {
        A(29, k) = 0;
        float header_temperature = 0.0f;
        fetch_mat_prop(1, ZMAT(k), header_temperature);
        const float form = engine().material.result(4);
        const bool large = type == 0 && is_large_opening(in.d, word(host, 1), lf);
        B_NOZ_RATIO_CHECK(k, word(host, 10), offset, form, host, neck, large,
                          code >= 0 ? trunc_to_int64(code) : -1);
        RC(rc::ICOMP) = static_cast<float>(p);
        if (A(29, k) == 1) {
            for (int n = 1; n <= 120; ++n) WB(80 + n) = word(neck, n);
            WB(pad_word::ADEQUATE) = 1;
            int64_t flag = 0;
            DSKIO(2, 1, 6, p, flag);
            ZMAT(p) = 0;
            ZDIMC(p) = in.L;
            return true;
        }
    }

    // Flat host: an opening wider than half the host diameter is not
    // reinforced by UG-39 areas.
    if (in.flat && in.d > flat_host_diameter(host, ZNO(k)) / 2)
        B_EMIT_MESSAGE(kMsgFlatOpeningWide, msg::WARNING, 0, 0);

    float pad_material = ZMAT(p);
    in.Sp = allowable(pad_material, temperature);
    const float given_te = ZTKS(p) > 0 ? ZTKS(p) : 0.0f;
    const float given_dp = ZOD(p) > 0 ? ZOD(p) : 0.0f;

    // Welds: the given legs, else the UW-16 minimum.
    const float weld_given = ZDIME(p) > 0 ? ZDIME(p) : std::max(A(16, p), 0.0f);
    const float pad_weld_given = std::max(A(17, p), 0.0f);
    in.w41 = weld_given > 0 ? weld_given : minimum_fillet_leg(std::min(tav, tna), lf);
    in.w43 =
        in.h > 0 ? minimum_fillet_leg(std::min({tav, std::max(in.tn - 2 * in.cn, 0.0f)}), lf) : 0;

    // "(g)": the hub's taper counts as a pad on the neck (of the neck's
    // material), or the neck is thickened in its place.
    const bool hub = code == 16;
    HubNeck hub_taper;
    if (hub) {
        hub_taper = hub_neck(tna, A(30, k) - in.cn, A(31, k));
        if (hub_taper.taper > 0) A(22, k + 10) = hub_taper.taper;
        A(23, k + 10) = hub_taper.reach;
        if (hub_taper.thicken) {
            A(18, 30) = 2;
        } else if (hub_taper.te > 0) {
            in.te = hub_taper.te;
            in.Dp = in.Do;
            in.Sp = in.Sn;
        }
    }

    // A hillside opening: the neck stands off the host's centre line (not on
    // a dome head, not in a flat host).
    const HillsideCut cut =
        hillside_cut(static_cast<int>(type), offset, word(host, 1), word(host, 5), word(host, 28),
                     in.Do, tna, tav, in.tr, RC(1));
    if (cut.cut) {
        in.chord = cut.chord;
        in.sin3 = cut.sin3;
        in.head_cut = type == 2 || type == 3;
        in.wide_plane = (ZDIMI(k) > 0 && in.L == ZDIMI(k)) ||
                        (type == 0 && is_large_opening(in.d, word(host, 1), lf));
    }

    // First decision: exempt, adequate as found, or a pad is needed.
    OpeningAreas a = opening_areas(in);
    // The pressure-area method of VIII-2 4.5 decides the opening (item 1736
    // = 2, or the nozzle's own flag), or runs after the area replacement
    // (item 1685 = 2).
    const bool pa_capable = pressure_area_host(static_cast<int>(type));
    bool pa_mode = pa_capable && (X(1736) == 2 || A(22, k - 10) == 1 || A(23, k - 10) == 1);
    const bool pa_after = pa_capable && !pa_mode && X(1685) == 2;
    // UG-36(c)(3): the size limits of (a) and the spacing of (c), both.
    const bool exempt = (!in.flat || in.d <= word(host, 1) / 4) &&
                        small_opening_exempt(cut.cut ? cut.chord : in.d, tav, lf, RC(95) >= 2) &&
                        unreinforced_spacing_holds(k, in.d);
    bool adequate = exempt || a.adequate();
    A(20, p) = exempt ? 1.0f : 0.0f;
    const bool as_found = adequate;

    // Integer result 2: the neck is thickened instead of a pad being added.
    const int64_t host_code = trunc_to_int64(ZDIMF(k));
    int64_t neck_mode = integer_result(host_code);
    if (a.A1 < 0) neck_mode = 2;
    if (hub) neck_mode = hub_taper.thicken ? 2 : 0;
    in.thick_neck = neck_mode == 2;
    const float leg_step = RC(211) > 0 ? RC(211) * RC(31) : 0.0f;
    const float option = ZDIME(128) > 0 ? ZDIME(128) : RC(150);

    // A weld of leg g in place of a pad (message 65).
    if (!adequate && !pa_mode && neck_mode != 2 && given_te <= 0 && given_dp <= 0 && option < 1 &&
        weld_given <= 0 && RC(3) <= 0) {
        float g = weld_instead_of_pad(a, RC(5), leg_step);
        const float default_weld = std::min(word(neck, 4), word(host, 4)) * RC(116);
        if (g > default_weld || ZDIMF(130) == 1) g = 0;
        if (g > 0 && in.w41 <= g) {
            B_EMIT_MESSAGE(kMsgWeldForPad, msg::NOTE, g, 0);
            WB(26) = g;
            in.w41 = g;
            if (in.h > 0) in.w43 = std::max(in.w43, g);
            a = opening_areas(in);
            adequate = exempt || a.adequate();
        }
    }

    // The neck's next wall: the next schedule of a pipe neck, else the plate
    // increment rounded for the host material; the bound of a plate neck is
    // run-control cell 246 (2 when unset) times the host thickness.
    std::optional<NeckSchedule> schedule;
    const float neck_bound = (RC(246) > 0 ? RC(246) : 2.0f) * ZTKS(host_code >= 1 ? host_code : 1);
    bool neck_raised = false;
    const auto raise_neck = [&]() {
        if (A(21, k) > 0) return false;
        if (!schedule) schedule = neck_schedule(k, in.Do, ZMAT(host_code >= 1 ? host_code : 1));
        if (schedule->row <= 0 && in.tn > neck_bound) {
            neck_mode = 1;
            A(18, 30) = 1;
            if (!pa_mode) B_EMIT_MESSAGE(kMsgNeckAtBound, msg::NOTE, 0, 0);
            return false;
        }
        const float next =
            next_neck_wall(in.tn, schedule->row > 0 ? 0.01f * lf : RC(1), &*schedule);
        if (!(next > in.tn)) return false;
        in.tn = next;
        if (code != 13) in.d = in.Do - 2 * (in.tn - in.cn);
        in.L = std::min(in.L, in.d);
        neck_raised = true;
        return true;
    };

    // Pad sizing with the pad material's replacements (property kinds 11
    // and 12) and the neck thickening when no pad within hl serves.
    constexpr int kNeckSteps = 100;
    constexpr int kMaterialPasses = 4;
    float switch_te = 0;
    for (int pass = 0; pass < kMaterialPasses && (!adequate || (given_te > 0 && given_dp > 0));
         ++pass) {
        if (given_te > 0 && given_dp > 0) {
            in.te = given_te;
            in.Dp = given_dp;
        } else if (hub && in.te > 0) {
            // The hub's taper stays as it is.
        } else if (!pa_mode && neck_mode == 2) {
            for (int n = 0; n < kNeckSteps && !a.adequate() && raise_neck(); ++n)
                a = opening_areas(in);
        } else if (!pa_mode) {
            const float start = RC(114) * RC(31) > 0 ? RC(114) * RC(31) : RC(1);
            const float max_od = word(host, 5) - RC(21);
            PadSizing pad;
            for (int n = 0; n < kNeckSteps; ++n) {
                pad = size_pad(in, given_te > 0 ? given_te : start, RC(1), RC(14),
                               max_od > 0 ? max_od : 0);
                if (pad.found || given_te > 0 || !raise_neck()) break;
            }
            if (pad.found) {
                in.te = given_te > 0 ? std::max(given_te, pad.te) : pad.te;
                in.Dp = pad.Dp;
            } else {
                B_EMIT_MESSAGE(kMsgPadShort, pad.limited ? msg::LIMIT : msg::WARNING, 0, 0);
            }
        }
        if (in.te > 0)
            in.w42 = hub                  ? 0.0f
                     : pad_weld_given > 0 ? pad_weld_given
                                          : pad_fillet_leg(in.te, tav, lf);
        a = opening_areas(in);
        adequate = exempt || a.adequate();
        if (!(in.te > 0) || hub) break;
        const float replacement = replacement_pad_material(pad_material, in.te, switch_te, p);
        if (replacement == pad_material) break;
        pad_material = replacement;
        in.Sp = allowable(pad_material, temperature);
        if (given_te <= 0 || given_dp <= 0) in.te = in.Dp = 0;
        a = opening_areas(in);
        adequate = exempt || a.adequate();
    }
    if (cut.cut && given_te <= 0 && in.te > 0 && !in.flat && !pa_mode)
        B_EMIT_MESSAGE(kMsgHillsidePad, msg::NOTE, 0, 0);
    if (neck_raised) {
        WB(30) = in.tn;
        ZTKS(k) = in.tn;
        A(20, k) = 1;  // the neck is computed again with its new wall
        if (A(17, k) > 0) ZOD(k) = A(17, k) + 2 * in.tn;
        if (neck_mode == 2) B_EMIT_MESSAGE(kMsgNeckThickened, msg::NOTE, 0, 0);
    }

    // The two welds of "(i)", "(j)" and "(k)" (record 4 words 6 to 13).
    if (code >= 11 && code <= 13) {
        const float tmin = in.te > 0 && in.Dp > 0 ? std::min({0.75f * lf, in.te, tav})
                                                  : std::min({0.75f * lf, tav, tna});
        const TwoWelds two = two_weld_throats(static_cast<int>(code), tmin, in.cn, lf, leg_step,
                                              weld_given, std::max(A(16, k), 0.0f));
        WB(306) = WB(307) = two.tw;
        WB(308) = two.throat1;
        WB(309) = two.throat2;
        WB(310) = two.leg1;
        WB(311) = two.leg2;
        WB(312) = two.required;
        WB(313) = two.sum;
        if (two.short_weld && !pa_mode) B_EMIT_MESSAGE(kMsgTwoWeldsShort, msg::WARNING, 0, 0);
    }

    // UG-41: the welds enlarged along the load paths.
    const bool plain_sketch =
        !(in.te > 0) && (code == 1 || code == 7 || (code <= 0 && !(RC(190) == 1 || X(1771) == 2)));
    WeldEnlargement grown{};
    if (!exempt)
        grown = enlarge_welds(in, a, leg_step, pad_weld_given > 0, weld_given > 0,
                              !plain_sketch && !as_found && in.te > 0);
    if (!pa_mode) {
        if (grown.leg_beyond_pad) B_EMIT_MESSAGE(kMsgLegBeyondPad, msg::WARNING, 0, 0);
        if (grown.outer_weaker_than_pad)
            B_EMIT_MESSAGE(kMsgWeldTooWeak, msg::WARNING, grown.w.pad_weld, grown.pad_strength);
        if (grown.given_leg_short)
            B_EMIT_MESSAGE(kMsgWeldTooWeak, msg::WARNING, grown.short_strength, grown.short_load);
    }
    adequate = exempt || a.adequate();

    WeldStrength w = ug41_weld_strength(in, a);
    if (type == 0 && large_opening_checks(in, a, word(host, 1), word(host, 5), design_pressure, k))
        pa_mode = true;
    bool pa_ran = false;
    float pa_pmax = 0;
    if (pa_mode || pa_after) {
        const PressureAreaOutcome o =
            pressure_area_step(in, a, host, k, p, design_pressure, pa_mode && !exempt, given_te > 0,
                               given_dp > 0, pad_weld_given, offset);
        pa_ran = true;
        pa_pmax = o.Pmax;
        if (pa_mode) {
            in.te = o.te;
            in.Dp = o.Dp;
            in.w42 = o.w42;
            in.tn = std::max(o.tn, in.tn);
            a = opening_areas(in);
            w = ug41_weld_strength(in, a);
            adequate = exempt || o.accepted;
        }
    }
    if (!w.adequate() && !pa_mode)
        B_EMIT_MESSAGE(kMsgWeldTooWeak, msg::WARNING, w.path11 ? w.P22 : w.P11, w.W);

    // The opening's MAWP: hot and corroded, then cold and new at 70 F.
    int shape = host_shape(type);
    if (shape == 0)
        shape = cylinder_form(in.tr, design_pressure, in.Sv, word(host, 1) / 2, word(host, 5) / 2);
    const PressureScaling hs = scaling(in.tr, design_pressure, in.Sv, shape);
    const PressureScaling ns =
        scaling(in.trn, design_pressure, in.Sn,
                cylinder_form(in.trn, design_pressure, in.Sn, in.d / 2, in.Do / 2));
    const float tolerance = RC(11) == 2 ? 0.0069f : RC(11) == 3 ? 0.0007f : 0.1f;
    float hot = opening_mawp(in, thickness_at, &hs, thickness_at, &ns, design_pressure, tolerance);
    if (pa_ran) hot = std::max(hot, pa_pmax);  // the pressure-area method's Pmax holds as well
    float cold_temperature = RC(95) >= 2 ? 21.1f : 70.0f;
    if (RC(rc::CODE_OPTION) >= 2) cold_temperature = 20.0f;
    OpeningInput fresh = in;
    fresh.c = fresh.cn = 0;
    fresh.d = in.d - 2 * in.cn;
    // The cold allowable stresses, without the 0.85 weld joint factor that a
    // material's table note puts into its listed values.
    const auto cold_allowable = [&](float material) {
        const float listed = allowable(material, cold_temperature);
        FixedText<3> text;
        float limit = 0, twice = 0, note = 0;
        B_STRESS_TABLE_NOTES(material, text, limit, 0.0f, cold_temperature, twice, note);
        return note == 1 ? listed / 0.85f : listed;
    };
    const float sv_cold = cold_allowable(word(host, 14));
    const float sn_cold = cold_allowable(word(neck, 14));
    const float sp_cold = cold_allowable(pad_material);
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
    const bool pad = in.te > 0 && in.Dp > 0 && !hub;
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
    if (cut.cut) {
        // The hillside plane: record 3 word 82, record 4 words 1 to 3, 69,
        // 79, record 5 words 22, 75, 77 and 90 to 92.
        WB(282) = cut.chord;
        WB(301) = a.Fh;
        WB(302) = a.A1h;
        WB(303) = in.margin > 0 ? a.Ah / in.margin : a.Ah;
        WB(369) = in.wide_plane ? 2 * in.L - cut.chord : cut.chord;
        WB(379) = 0.6666667f * WB(303);
        WB(422) = cut.rn;
        WB(475) = cut.chord / 2;
        WB(477) = a.A2h;
        WB(490) = cut.e;
        WB(491) = cut.R;
        WB(492) = word(host, 28);
        if (in.head_cut) engine().reinf_report_values.words(2) = cut.chord / 2;
    }
    WB(304) = in.margin > 0 ? a.A / in.margin : a.A;
    WB(288) = in.w41;
    WB(290) = in.w42;
    WB(W11) = w.W11;
    WB(W22) = w.W22;
    WB(W33) = w.W33;
    int64_t flag = 0;
    DSKIO(2, 1, 6, p, flag);

    B_RECORD_MAWP(static_cast<float>(p), temperature, pad ? in.Sp : 0.0f, hot, cold_temperature,
                  pad ? fresh.Sp : 0.0f, cold);
    if (k >= 61 && k <= 70) nozzle_mawp(k, s, host, neck);
    RC(rc::ICOMP) = static_cast<float>(p);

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
