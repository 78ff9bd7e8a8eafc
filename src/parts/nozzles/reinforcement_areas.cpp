#include "parts/nozzles/reinforcement_areas.h"

#include <algorithm>
#include <cmath>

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

// A strength rounded up to a whole unit of force, UG-41.
float whole(float x) {
    return B_ROUND_TO_STEP(x, 1.0f, 1.0f);
}

}  // namespace

OpeningAreas opening_areas(const OpeningInput& in) {
    OpeningAreas a;
    const bool pad = in.te > 0 && in.Dp > 0;
    a.fr2 = ratio(in.Sn, in.Sv);
    a.fr1 = in.abutting ? 1.0f : a.fr2;
    // A pad without an allowable stress carries nothing.
    a.fr4 = in.Sp > 0 ? ratio(in.Sp, in.Sv) : 0.0f;
    a.fr3 = std::min(a.fr4, a.fr2);
    a.tav = pos(in.t - in.c);
    a.tna = pos(in.tn - in.cn);
    a.ti = pos(in.tn - 2 * in.cn);
    const float tav = a.tav, tna = a.tna, te = pad ? in.te : 0.0f;
    a.hl = std::min(2.5f * tav, 2.5f * tna + te);

    // UG-37(c) required area; UG-39(b) for a flat host.
    const float share = 2 * tna * (1 - a.fr1);
    a.A = in.flat ? (0.5f * in.d * in.tr + tna * in.tr * (1 - a.fr1)) * in.margin
                  : (in.d + share) * in.F * in.tr * in.margin;

    // A1: the larger of the two widths of the shell's excess thickness.
    const float f1 = in.E1 * tav - in.F * in.tr;
    a.A1 = std::max(f1 * (2 * in.L - in.d - share), f1 * (2 * (tav + tna) - share));

    // A2: the neck's excess thickness within the normal limit.
    const float excess = tna - in.trn;
    const float second = pad ? 2 * excess * (2.5f * tna + te) * a.fr2 : 5 * excess * a.fr2 * tna;
    a.A2 = std::min({pos(5 * excess * a.fr2 * tav), pos(second), 2 * excess * a.hl * a.fr2});

    // A3: the inward projection.
    if (in.h > 0) {
        const float hp = std::min({in.h - in.cn, 2.5f * tav, 2.5f * a.ti});
        a.A3 =
            pos(std::min({5 * tav * a.ti * a.fr2, 5 * a.ti * a.ti * a.fr2, 2 * hp * a.ti * a.fr2}));
    }

    // A41, A42, A43: the fillet welds, the neck weld only within hl.
    const float w = in.w41;
    if (!pad) {
        a.A41 = (w * w - pos(w - a.hl) * pos(w - a.hl)) * a.fr2;
    } else if (te + w <= a.hl) {
        a.A41 = a.fr3 * w * w;
    } else if (te <= a.hl) {
        a.A41 = a.fr3 * (w * w - (te + w - a.hl) * (te + w - a.hl));
    }
    a.A43 = in.h > 0 ? a.fr2 * in.w43 * in.w43 : 0.0f;
    if (pad) {
        const float w42 = in.w42, span = 2 * in.L;
        if (in.Dp >= span)
            a.A42 = 0;
        else if (in.Dp > span - 2 * w42)
            a.A42 = a.fr4 * (w42 * w42 - (w42 - (span - in.Dp) / 2) * (w42 - (span - in.Dp) / 2));
        else
            a.A42 = a.fr4 * w42 * w42;
        // A5: the pad within the limit, at most hl thick.
        const float de = in.Dp > span ? std::min(in.Dp, span - 2 * w42) : in.Dp;
        a.A5 = pos((de - 2 * tna - in.d) * a.fr4 * std::min(te, a.hl));
    }
    a.sum = a.A1 + a.A2 + a.A3 + a.A41 + a.A42 + a.A43 + a.A5;
    return a;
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
    const float ag = in.margin > 0 ? a.A / in.margin : a.A;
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
    const float half_pi = 1.57f;
    s.neck_shear = whole(half_pi * 0.7f * sn * tna * (in.Do - tna));
    if (pad) {
        s.fillet = whole(half_pi * 0.49f * std::min(in.Sp, sn) * in.w41 * in.Do);
        s.groove = whole(half_pi * 0.74f * std::min(sv, sn) * tav * in.Do);
        s.pad_weld = whole(half_pi * 0.49f * std::min(in.Sp, sv) * in.w42 * in.Dp);
        s.P11 = s.neck_shear + s.pad_weld;
        s.P22 = s.fillet + s.groove;
        s.P33 = in.abutting ? 0.0f : s.groove + s.pad_weld;
    } else {
        s.fillet = whole(half_pi * 0.49f * std::min(sv, sn) * in.w41 * in.Do);
        s.groove = whole(half_pi * 0.74f * std::min(sv, sn) * in.w41 * in.Do);
        s.P11 = s.neck_shear + s.fillet;
        s.P22 = s.fillet + s.groove;
    }
    s.path11 = s.P11 >= std::min(s.W, s.W11);
    s.path22 = s.P22 >= std::min(s.W, s.W22);
    s.path33 = !pad || in.abutting || s.P33 >= std::min(s.W, s.W33);
    return s;
}

PadSizing size_pad(OpeningInput in, float te_start, float increment, float min_width,
                   float max_od) {
    PadSizing r;
    if (!(increment > 0)) return r;
    constexpr int kThicknessSteps = 200;  // te from its start in plate increments
    constexpr int kWidthSteps = 2000;     // Dp from the area estimate in plate increments
    const float tav = std::max(in.t - in.c, 0.0f), tna = std::max(in.tn - in.cn, 0.0f);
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
        const float fr4 = bare.fr4 > 0 ? bare.fr4 : 1.0f;
        const float width = std::max(min_width, (bare.A - bare.sum) / (fr4 * te));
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
                   ThicknessAt neck, const void* neck_context, float p_design, float tolerance) {
    OpeningInput at = in;
    at.margin = 1;
    // Available less required area at pressure p.
    const auto balance = [&](float p) {
        at.tr = host(p, host_context);
        at.trn = neck(p, neck_context);
        const OpeningAreas a = opening_areas(at);
        return a.sum - a.A;
    };
    constexpr int kBracketSteps = 60;
    constexpr int kBisections = 100;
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
    const float step = tolerance > 0 ? tolerance : 1e-3f * hi;
    for (int n = 0; n < kBisections && hi - lo > step; ++n) {
        const float mid = 0.5f * (lo + hi);
        (balance(mid) >= 0 ? lo : hi) = mid;
    }
    return lo;
}

}  // namespace hx
