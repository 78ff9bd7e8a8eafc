#include "parts/nozzles/reinforcement_areas.h"

#include <algorithm>
#include <cmath>

#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {
namespace {

float pos(float x) {
    return std::max(x, 0.0f);
}

// Strength ratio min(Sa / Sv, 1); 1 when the host has no allowable stress.
float ratio(float s, float sv) {
    return sv > 0 ? std::min(s / sv, 1.0f) : 1.0f;
}

// A computed pad's length cut down to a multiple of the plate increment
// (`increment` 0: a given pad, kept as it is).
float cut_to_plate(float length, float increment) {
    return increment > 0 ? B_ROUND_TO_STEP(length, -1.0f, increment) : length;
}

// A strength rounded up to a whole unit of force, UG-41.
float whole(float x) {
    return B_ROUND_TO_STEP(x, 1.0f, 1.0f);
}

}  // namespace

float pad_fillet_leg(float te, float t, float length_factor) {
    return 0.5f * uw16_tmin(te, t, length_factor) / 0.7f;
}

OpeningAreas opening_areas(const OpeningInput& in) {
    OpeningAreas a;
    const bool pad = in.te > 0 && in.Dp > 0;
    a.fr2 = ratio(in.Sn, in.Sv);
    a.fr1 = in.abutting || in.sketch == 13 ? 1.0f : a.fr2;
    // A pad without an allowable stress carries nothing.
    a.fr4 = in.Sp > 0 ? ratio(in.Sp, in.Sv) : 0.0f;
    a.fr3 = std::min(a.fr4, a.fr2);
    a.tav = available_host_wall(in);
    a.tna = pos(in.tn - in.cn);
    a.ti = pos(in.tn - 2 * in.cn);
    const float tav = a.tav, tna = a.tna, te = pad ? in.te : 0.0f;
    a.hl = std::min(2.5f * tav, 2.5f * tna + te);
    // UG-40: the neck counts no farther than it projects.
    if (in.reach > 0) a.hl = std::min(a.hl, in.reach);

    // UG-37(c) required area; UG-39(b) for a flat host.
    const float share = 2 * tna * (1 - a.fr1);
    a.A = in.flat ? (0.5f * in.d * in.tr + tna * in.tr * (1 - a.fr1)) * in.margin
                  : (in.d + share) * in.F * in.tr * in.margin;
    // Options 1 and 2: the wall removed by the opening is replaced whole.
    if (in.option == 1) a.A = in.t * in.d * in.margin;
    if (in.option == 2) a.A = in.d * tav * in.margin;

    // A1: the larger of the two widths of the shell's excess thickness.
    const float f1 = in.E1 * tav - in.F * in.tr;
    a.A1a = f1 * (2 * in.L - in.d - share);
    a.A1b = f1 * (2 * (tav + tna) - share);
    a.A1 = std::max(a.A1a, a.A1b);

    // A2: the neck's excess thickness within the normal limit.
    const float excess = tna - in.trn;
    const float second = pad ? 2 * excess * (2.5f * tna + te) * a.fr2 : 5 * excess * a.fr2 * tna;
    // "(k)" counts the neck over 2.5 t in its first term.
    const float first = (in.sketch == 13 ? 2.5f : 5.0f) * excess * a.fr2 * tav;
    a.A2a = first;
    a.A2b = second;
    a.A2c = 2 * excess * a.hl * a.fr2;
    a.A2 = std::min({pos(first), pos(second), a.A2c});

    // A3: the inward projection.
    if (in.h > 0) {
        float hp = std::min({in.h - in.cn, 2.5f * tav, 2.5f * a.ti});
        if (in.reach > 0) hp = std::min(hp, in.reach);
        a.h3 = hp;
        a.A3a = 5 * tav * a.ti * a.fr2;
        a.A3b = 5 * a.ti * a.ti * a.fr2;
        a.A3c = 2 * hp * a.ti * a.fr2;
        a.A3 = pos(std::min({a.A3a, a.A3b, a.A3c}));
    }

    // A41, A42, A43: the fillet welds, the neck weld only within hl.
    const float w = in.w41;
    if (!pad) {
        a.A41 = (w * w - pos(w - a.hl) * pos(w - a.hl)) * a.fr2;
    } else if (in.sketch == 16) {
        a.A41 = a.fr3 * w * w;  // "(g)": the hub weld, not reduced by hl
    } else if (te + w <= a.hl) {
        a.A41 = a.fr3 * w * w;
    } else if (te <= a.hl) {
        a.A41 = a.fr3 * (w * w - (te + w - a.hl) * (te + w - a.hl));
    }
    a.A43 = in.h > 0 ? a.fr2 * in.w43 * in.w43 : 0.0f;
    float de = 0;  // the pad's outside diameter within the limit
    if (pad && in.sketch != 16) {
        const float w42 = in.w42, span = 2 * in.L;
        if (in.Dp >= span)
            a.A42 = 0;
        else if (in.Dp > span - 2 * w42 && !in.pad_cut_always)
            a.A42 = a.fr4 * (w42 * w42 - (w42 - (span - in.Dp) / 2) * (w42 - (span - in.Dp) / 2));
        else
            a.A42 = a.fr4 * w42 * w42;
        // A5: the pad within the limit, at most hl thick.
        de = in.Dp > span || in.pad_cut_always
                 ? std::min(in.Dp, cut_to_plate(span - 2 * w42, in.pad_round))
                 : in.Dp;
        a.A5 = pos((de - 2 * tna - in.d) * a.fr4 * in.fp * std::min(te, a.hl));
    }
    a.sum = a.A1 + a.A2 + a.A3 + a.A41 + a.A42 + a.A43 + a.A5;
    a.counted = in.option == 1 || in.option == 2 ? a.A5 : a.sum;

    // UG-37(d)(1): under external pressure half the area of UG-37(c) with
    // F = 1 and tr, trn of UG-28; the shell's and neck's excess over them.
    if (in.tre > 0) {
        a.external = true;
        a.Ae = 0.5f * (in.d * in.tre + 2 * tna * in.tre * (1 - a.fr1));
        const float f1e = in.E1 * tav - in.tre;
        a.A1ea = f1e * (2 * in.L - in.d - share);
        a.A1eb = f1e * (2 * (tav + tna) - share);
        a.A1e = pos(std::max(a.A1ea, a.A1eb));
        const float excess_e = tna - in.trne;
        const float first_e = (in.sketch == 13 ? 2.5f : 5.0f) * excess_e * a.fr2 * tav;
        const float second_e =
            pad ? 2 * excess_e * (2.5f * tna + te) * a.fr2 : 5 * excess_e * a.fr2 * tna;
        a.A2ea = first_e;
        a.A2eb = second_e;
        a.A2e = pos(std::min(first_e, second_e));
        a.sum_e = a.A1e + a.A2e + a.A3 + a.A41 + a.A42 + a.A43 + a.A5;
    }

    // Appendix 1-7(a): two-thirds of the required area within L' of the
    // axis. The shell counts over 2 L' - d, the pad up to 2 L' wide and its
    // outer weld only as far as it lies within 2 L'.
    if (in.large_limit > 0) {
        OpeningInput within = in;
        within.L = in.large_limit;
        within.large_limit = 0;
        within.chord = 0;
        const OpeningAreas w = opening_areas(within);
        a.large = true;
        a.A23 = 0.6666667f * a.A;
        a.A1l = w.A1;
        a.A42l = w.A42;
        if (pad && in.sketch != 16)
            a.A5l = pos((std::min(de, 2 * in.large_limit) - 2 * tna - in.d) * a.fr4 * in.fp *
                        std::min(te, a.hl));
        const float close_in = a.A2 + a.A3 + a.A41 + a.A42l + a.A43 + a.A5l;
        a.sum_l = a.A1l + close_in;
        a.Ae23 = 0.6666667f * a.Ae;
        a.sum_le = w.A1e + a.A2e - a.A2 + close_in;
        a.A1el = w.A1e;
    }

    // The plane of a hillside chord: F' = 0.5 in a cylinder or sphere (1
    // with a pad, unless the neck is thickened in its place; 1 in a formed
    // head), the required area over the chord, the shell's share over the
    // chord (2L - chord when the plane is wide) and the neck's terms over
    // sin(theta3).
    if (in.chord > 0) {
        a.hillside = true;
        a.Fh = in.head_cut || (pad && !in.thick_neck) ? 1.0f : 0.5f;
        a.Ah = (in.chord + share) * a.Fh * in.tr * in.margin;
        const float f1h = in.E1 * tav - a.Fh * in.tr;
        const float width = in.wide_plane ? 2 * in.L - in.chord : in.chord;
        a.width_h = width;
        const float wall = 2 * (tav + tna) - share;
        a.A1h = std::max((width - share) * f1h, wall * f1h);
        const float s3 = in.sin3 > 0 ? in.sin3 : 1.0f;
        a.A2h = a.A2 / s3;
        if (a.A5 > 0) {
            // The pad along the chord, cut at the limit like De across it;
            // a computed pad's length rounded down to the plate increment.
            const float span = 2 * in.L;
            float length = cut_to_plate(in.chord + in.Dp - in.d, in.pad_round);
            if (length > span || in.pad_cut_always)
                length = std::min(length, cut_to_plate(span - 2 * in.w42, in.pad_round));
            a.pad_length_h = length;
            const float neck_wall = in.integral_neck ? 0.0f : 2 * tna;
            const float per_length = a.fr4 * in.fp * std::min(te, a.hl);
            a.A5h = pos((length - neck_wall - in.chord) * per_length);
            // Within the large-opening width: 0.75 of the pad's length.
            if (a.large) a.A5hl = pos((0.75f * length - neck_wall - in.chord) * per_length);
        }
        const float welds = a.A41 + a.A42 + a.A43;
        a.sum_h = a.A1h + a.A2h + a.A3 + welds + a.A5h;
        if (a.external) {
            a.Aeh = 0.5f * (in.chord + share) * in.tre;
            const float f1e = in.E1 * tav - in.tre;
            a.A1eh = pos(std::max((width - share) * f1e, wall * f1e));
            a.A2eh = a.A2e / s3;
            a.sum_eh = a.A1eh + a.A2eh + a.A3 + welds + a.A5h;
        }
        if (a.large) {
            const float near = 0.75f * width - share;
            const float close_in = a.A2h + a.A3 + a.A41 + a.A42l + a.A43 + a.A5hl;
            a.A1hl = std::max(near * f1h, wall * f1h);
            a.A23h = 0.6666667f * a.Ah;
            a.sum_hl = a.A1hl + close_in;
            if (a.external) {
                const float f1e = in.E1 * tav - in.tre;
                a.A1ehl = pos(std::max(near * f1e, wall * f1e));
                a.Ae23h = 0.6666667f * a.Aeh;
                a.sum_hle = a.A1ehl + a.A2eh - a.A2h + close_in;
            }
        }
    }
    return a;
}

float OpeningAreas::shortfall() const {
    float s = A - counted;
    if (hillside) s = std::max(s, Ah - sum_h);
    if (external) s = std::max(s, Ae - sum_e);
    if (large) s = std::max(s, A23 - sum_l);
    if (large && external) s = std::max(s, Ae23 - sum_le);
    if (hillside && external) s = std::max(s, Aeh - sum_eh);
    if (hillside && large) s = std::max(s, A23h - sum_hl);
    if (hillside && large && external) s = std::max(s, Ae23h - sum_hle);
    return s;
}

OpeningAreas::Pair OpeningAreas::first_short() const {
    const bool large_h = hillside && large, large_e = large && external;
    const struct {
        bool applies;
        float available, required;
    } checks[] = {{true, counted, A},      {hillside, sum_h, Ah},
                  {external, sum_e, Ae},   {hillside && external, sum_eh, Aeh},
                  {large, sum_l, A23},     {large_e, sum_le, Ae23},
                  {large_h, sum_hl, A23h}, {large_h && external, sum_hle, Ae23h}};
    for (const auto& c : checks)
        if (c.applies && c.available < c.required) return {c.available, c.required};
    return {};
}

HeadPortion head_portion(float location, float type, float offset, float usable, float outside,
                         float knuckle, float code_option) {
    HeadPortion h;
    if (location != 1 && location != 9) return h;
    const float H = offset > 0 ? usable + offset : usable;
    h.ellipsoidal = type == 2 && (code_option == 3 || H < 0.8f * outside / 2);
    h.crown = type == 5 ||
              (type == 3 && (code_option == 3 || H < knuckle / 1.414f + outside / 2 - knuckle));
    return h;
}

HillsideCut hillside_cut(int type, float e, float host_id, float host_od, float head_depth,
                         float Do, float tna, float tav, float tr, float increment) {
    HillsideCut c;
    if (!(e > 0) || type == 1 || type == 4) return c;
    if (type == 2 || type == 3) {
        c.R = host_id / 2;
        const float under = std::sqrt(pos(c.R * c.R - e * e));
        if (!(under > 0) || !(c.R > 0)) return c;
        c.phi = std::atan(e * (head_depth / c.R) / under);
        c.rn = (Do - 2 * tna) / 2;
        c.e = e;
        c.chord = 2 * c.rn / std::cos(c.phi);
        c.cut = c.chord > 0;
        return c;
    }
    c.rn = Do / 2 - tna;
    c.R = host_od / 2 - tav;
    const float re = c.R + 0.5f * tr;
    constexpr int kSteps = 10000;  // offset reductions in plate increments
    for (int n = 0; n < kSteps && c.rn + e >= re && increment > 0; ++n) e -= increment;
    if (!(e > 0) || c.rn + e >= re || !(re > 0)) return c;
    c.e = e;
    c.theta1 = std::acos(std::clamp((e + c.rn) / re, -1.0f, 1.0f));
    c.theta2 = std::acos(std::clamp((e - c.rn) / re, -1.0f, 1.0f));
    c.theta3 = std::acos(std::clamp((e - c.rn) / (c.R + tna), -1.0f, 1.0f));
    c.sin3 = c.theta3 != 0 ? std::sin(c.theta3) : 1.0f;
    c.chord = 2 * re * std::sin((c.theta2 - c.theta1) / 2);
    c.cut = c.chord > 0;
    return c;
}

bool small_opening_exempt(float size, float tav, float length_factor, bool metric) {
    const float threshold = metric ? 10.1f : 0.375001f;
    return (size <= 3.5001f * length_factor && tav <= threshold) ||
           (size <= 2.375001f * length_factor && tav > threshold);
}

WeldStrength ug41_weld_strength(const OpeningInput& in, const OpeningAreas& a) {
    WeldStrength s;
    const bool pad = in.te > 0 && in.Dp > 0;
    const float sv = in.Sv, sn = in.Sn, tav = a.tav, tna = a.tna;
    const float required = a.hillside ? std::max(a.A, a.Ah) : a.A;
    // The governing required area: A or the hillside area without the
    // margin, or Ae of the external pressure (Aeh in the hillside plane)
    // when that is larger.
    const float ag = std::max({in.margin > 0 ? required / in.margin : required, a.Ae, a.Aeh});
    const float welds = a.A41 + a.A42 + a.A43;
    const float through = 2 * tna * a.fr1 * tav;  // the neck's share of the shell wall
    if (in.abutting) {
        s.W = pos((ag - a.A1) * sv);
        s.W11 = (a.A2 + a.A5 + a.A41 + a.A42) * sv;
        s.W22 = (a.A2 + a.A41) * sv;
    } else {
        s.W = pos((ag - a.A1 + 2 * tna * a.fr1 * (in.E1 * tav - in.F * in.tr)) * sv);
        s.W11 = (a.A2 + a.A5 + a.A41 + a.A42) * sv;
        s.W22 = (a.A2 + a.A3 + a.A41 + a.A43 + through) * sv;
        if (pad) s.W33 = (a.A2 + a.A3 + a.A5 + welds + through) * sv;
    }
    s.neck_shear = whole(kHalfPi2 * 0.7f * sn * tna * (in.Do - tna));
    if (pad) {
        s.fillet = whole(kHalfPi2 * 0.49f * std::min(in.Sp, sn) * in.w41 * in.Do);
        // "(q)": the groove is as deep as the weld leg.
        const float depth = in.sketch == 14 ? in.w41 : tav;
        s.groove = whole(kHalfPi2 * 0.74f * std::min(sv, sn) * depth * in.Do);
        s.pad_weld = whole(kHalfPi2 * 0.49f * std::min(in.Sp, sv) * in.w42 * in.Dp);
        s.P11 = s.neck_shear + s.pad_weld;
        s.P22 = s.fillet + s.groove;
        if (in.sketch == 6) {  // "(a-1)(c)": the pad's own groove weld as well
            s.pad_groove = whole(kHalfPi2 * 0.74f * std::min(sv, sn) * in.te * in.Do);
            s.P22 += s.pad_groove;
        }
        if (in.sketch == 14) s.P22 = s.fillet + 2 * s.groove;
        s.P33 = in.abutting ? 0.0f : s.groove + s.pad_weld;
    } else {
        s.fillet = whole(kHalfPi2 * 0.49f * std::min(sv, sn) * in.w41 * in.Do);
        s.groove = whole(kHalfPi2 * 0.74f * std::min(sv, sn) * in.w41 * in.Do);
        s.P11 = s.neck_shear + s.fillet;
        s.P22 = s.fillet + s.groove;
    }
    if (in.sketch == 11) s.P22 = 2 * s.fillet;  // "(i)": two fillets, no groove
    s.path11 = s.P11 >= std::min(s.W, s.W11);
    s.path22 = s.P22 >= std::min(s.W, s.W22);
    s.path33 = !pad || in.abutting || s.P33 >= std::min(s.W, s.W33);
    return s;
}

namespace {

float round_leg(float leg, float step) {
    return step > 0 ? B_ROUND_TO_STEP(leg, 1.0f, step) : leg;
}

// Scale a leg so that the element of strength `element` carries the rest
// of the load W beyond the path strength P.
float scaled_leg(float leg, float W, float P, float element, float step) {
    if (!(element > 0)) return leg;
    return round_leg(leg * (W - P + element) / element, step);
}

}  // namespace

WeldEnlargement enlarge_welds(OpeningInput& in, OpeningAreas& a, float leg_step, bool outer_given,
                              bool neck_given, bool no_pad_iteration) {
    WeldEnlargement e;
    const bool pad = in.te > 0 && in.Dp > 0;
    constexpr int kSteps = 3;  // enlargements per load path
    WeldStrength& w = e.w;
    w = ug41_weld_strength(in, a);
    if (pad) {
        for (;;) {
            if (w.P11 < std::min(w.W, w.W11) && e.steps11 < kSteps) {
                in.w42 = scaled_leg(in.w42, w.W, w.P11, w.pad_weld, leg_step);
                ++e.steps11;
            } else if (w.P22 < std::min(w.W, w.W22) && e.steps22 < kSteps) {
                in.w41 = scaled_leg(in.w41, w.W, w.P22, w.fillet, leg_step);
                ++e.steps22;
            } else if (w.P33 > 0 && w.P33 < std::min(w.W, w.W33) && e.steps33 < kSteps) {
                in.w42 = scaled_leg(in.w42, w.W, w.P33, w.pad_weld, leg_step);
                ++e.steps33;
            } else {
                break;
            }
            a = opening_areas(in);
            w = ug41_weld_strength(in, a);
        }
        const float width = in.Dp - in.Do;
        e.pad_strength = in.Sp * width * in.te;
        while (e.pad_steps < kSteps && w.pad_weld > 0 && e.pad_strength >= w.pad_weld) {
            if (outer_given) {
                e.outer_weaker_than_pad = true;
                break;
            }
            in.w42 = round_leg(in.w42 * e.pad_strength / w.pad_weld, leg_step);
            ++e.pad_steps;
            a = opening_areas(in);
            w = ug41_weld_strength(in, a);
        }
        e.leg_beyond_pad = in.w41 > width / 2 || in.w42 > in.te;
        return e;
    }
    if (!no_pad_iteration) return e;
    if (w.P11 <= w.W && w.fillet > 0) {
        if (neck_given) e.given_leg_short = true, e.short_strength = w.P11, e.short_load = w.W;
        in.w41 = scaled_leg(in.w41, w.W, w.P11, w.fillet, leg_step);
        ++e.steps11;
        a = opening_areas(in);
        w = ug41_weld_strength(in, a);
    }
    if (w.P22 <= w.W && w.P22 > 0) {
        if (neck_given) e.given_leg_short = true, e.short_strength = w.P22, e.short_load = w.W;
        in.w41 = round_leg(in.w41 * w.W / w.P22, leg_step);
        ++e.steps22;
        a = opening_areas(in);
        w = ug41_weld_strength(in, a);
    }
    return e;
}

HubNeck hub_neck(float tna, float tb, float hub_length) {
    constexpr float kTan30 = 0.57735026f;
    HubNeck h;
    if (tb > 0) h.taper = (tna - tb) * kTan30;
    h.reach = hub_length > 0 && hub_length < 2.5f * tna ? hub_length : 2.5f * tna;
    h.thicken = !(hub_length > 0) || 2.5f * tna <= hub_length;
    if (!h.thicken) h.te = pos((tna - tb) / kTan30);
    return h;
}

TwoWelds two_weld_throats(int sketch, float tmin, float cn, float length_factor, float leg_step,
                          float leg1_given, float leg2_given) {
    TwoWelds t;
    t.tw = std::min(0.25f * length_factor, 0.7f * tmin);
    t.leg1 = round_leg(t.tw / 0.7f, leg_step);
    t.leg2 = round_leg(sketch == 12 ? t.tw : t.tw / 0.7f, leg_step);
    if (leg1_given > 0) t.leg1 = leg1_given;
    if (leg2_given > 0) t.leg2 = leg2_given;
    t.throat1 = 0.7f * t.leg1;
    t.throat2 = sketch == 12 ? t.leg2 : 0.7f * t.leg2 - cn;
    if (!(leg2_given > 0) && t.throat2 < t.tw) {
        t.throat2 = t.tw;
        t.leg2 = (cn + t.tw) / 0.7f;
    }
    t.required = 1.25f * tmin;
    t.sum = t.throat1 + t.throat2;
    t.short_weld = t.throat1 < t.tw || t.throat2 < t.tw || t.sum < t.required;
    return t;
}

float weld_instead_of_pad(const OpeningAreas& a, float step, float leg_step) {
    float r = a.A - a.A1 - a.A2 - a.A3;
    if (a.external) r = std::max(r, a.Ae - a.A1e - a.A2e - a.A3);
    if (a.large) r = std::max(r, a.A23 - a.A1l - a.A2 - a.A3);
    const float fr2 = a.fr2;
    if (!(r > 0) || !(fr2 > 0)) return 0.0f;
    const float n = a.A43 > 0 ? 2.0f : 1.0f;
    float g = std::sqrt(r / (n * fr2));
    if (g >= a.hl && a.hl > 0) g = (r / fr2 - a.hl * a.hl) / (2 * a.hl) + a.hl;
    if (step > 0) g = B_ROUND_TO_STEP(g, 1.0f, step);
    return round_leg(g, leg_step);
}

PadSizing size_pad(OpeningInput in, float te_start, float increment, float min_width,
                   float max_od) {
    PadSizing r;
    if (!(increment > 0)) return r;
    constexpr int kThicknessSteps = 200;  // te from its start in plate increments
    constexpr int kWidthSteps = 2000;     // Dp from the area estimate in plate increments
    const float tav = available_host_wall(in), tna = std::max(in.tn - in.cn, 0.0f);
    const float widest = std::min(2 * in.L, max_od > 0 ? max_od : 2 * in.L);
    float te = std::max(te_start, increment);
    for (int n = 0; n < kThicknessSteps; ++n, te += increment) {
        ++r.steps;
        if (te > 2.5f * tav) return r.limited = true, r;  // beyond the normal limit hl
        in.te = te;
        in.Dp = widest;
        if (!opening_areas(in).adequate()) continue;
        // The narrowest pad at this thickness: the width the shortfall asks
        // for, then plate increments while the areas still fall short.
        in.Dp = in.Do;
        const OpeningAreas bare = opening_areas(in);
        const float fr4 = bare.fr4 > 0 ? bare.fr4 : 1.0f, fp = in.fp > 0 ? in.fp : 1.0f;
        // An opening adequate without a pad (a nozzle of kind 1 is sized all
        // the same) gets the minimum width, never one below the neck.
        const float width = std::max({min_width, bare.shortfall() / (fr4 * fp * te), 0.0f});
        float dp = B_ROUND_TO_STEP(in.d + width + 2 * tna, 1.0f, increment);
        for (int m = 0; m < kWidthSteps && dp < widest; ++m, dp += increment) {
            in.Dp = dp;
            if (opening_areas(in).adequate()) break;
        }
        r.te = te;
        r.Dp = std::min(dp, widest);
        r.found = true;
        return r;
    }
    r.limited = true;
    return r;
}

float opening_mawp(const OpeningInput& in, ThicknessAt host, const void* host_context,
                   ThicknessAt neck, const void* neck_context, float p_design, float resolution) {
    OpeningInput at = in;
    at.margin = 1;
    // Available less required area at pressure p.
    const auto balance = [&](float p) {
        at.tr = host(p, host_context);
        at.trn = neck(p, neck_context);
        return opening_areas(at).balance();
    };
    constexpr int kBracketSteps = 60;
    constexpr int kBisections = 200;
    float lo = 0, hi = 0;
    float p = p_design > 0 ? p_design : 1.0f;
    if (balance(p) >= 0) {
        lo = p;
        hi = 2 * p;
        int n = 0;
        while (balance(hi) >= 0 && n++ < kBracketSteps) {
            lo = hi;
            hi *= 2;
        }
        if (n > kBracketSteps) return lo;  // balances at any pressure the formulas allow
    } else {
        hi = p;
        lo = p / 2;
        int n = 0;
        while (balance(lo) < 0 && n++ < kBracketSteps) {
            hi = lo;
            lo /= 2;
        }
        if (n > kBracketSteps) return 0;
    }
    // lo holds and hi does not: halve the bracket to well within the
    // printed step (or to the float resolution of the pressure).
    const float fine = std::max(resolution > 0 ? 0.01f * resolution : 1e-5f * hi, 1e-6f * hi);
    for (int n = 0; n < kBisections && hi - lo > fine; ++n) {
        const float mid = 0.5f * (lo + hi);
        if (!(mid > lo && mid < hi)) break;
        (balance(mid) >= 0 ? lo : hi) = mid;
    }
    // Down to the printed step, so that the value printed is not above the
    // balance pressure either.
    if (resolution > 0) {
        const float steps = std::floor(lo / resolution);
        if (steps >= 1) lo = std::min(lo, steps * resolution);
    }
    return lo;
}

}  // namespace hx
