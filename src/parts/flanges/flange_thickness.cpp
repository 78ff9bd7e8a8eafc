// B_FLLOAD, second half: the loose-type and integral-type analyses of ASME
// VIII-1 Appendix 2-7, the thickness design by steps (an optional-type
// flange designed both ways takes the greater thickness), the stress checks
// of Appendix 2-8, the bolt spacing correction, the Division 2 external-load
// moment (clause 4.16) and the rigidity check of Appendix 2-14. The MAWP
// search is in flange_rating_search.cpp.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "data/access.h"
#include "data/component_arrays.h"
#include "material/mat_prop.h"
#include "parts/flanges/flange_load_work.h"
#include "parts/flanges/flange_messages.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/flange_rigidity.h"
#include "parts/flanges/hub_factors.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx::flload {

HubFactors hub_factors_app2(Work& w, float xg, float xh) {
    Work::HubMemo& m = w.hub_app2;
    const uint32_t bg = std::bit_cast<uint32_t>(xg), bh = std::bit_cast<uint32_t>(xh);
    if (!m.held || m.xg != bg || m.xh != bh) m = {true, bg, bh, B_HUB_FACTORS_APP2(xg, xh)};
    return m.factors;
}

namespace {
inline constexpr int64_t kMsgNegativeHubFactor = 334;
inline constexpr int64_t kMsgSpacingFormula = 860;
inline constexpr int64_t kMsgGivenThicknessFails = 264;
inline constexpr int64_t kMsgLooseRigidityNote = 745;
inline constexpr int64_t kMsgNegativeNeck = 746;

bool loose_set(const Work& w) {
    return XFL(xfl::LOOSE_SET) == 1;
}
float step_t() {
    return RC(1);
}
float length_factor() {
    return RC(100) > 0 ? RC(100) : 1.0f;
}

}  // namespace

bool dual_set(const Work& w) {
    return XFL(xfl::DUAL_CHECK_SET) == 1;
}

int case_kind(const Work& w, int start) {
    int kind = start;
    const int t = w.type;
    if (w.avan == 2) kind = 2;
    if (w.avan == 3) kind = (t >= 25 && t <= 27) ? 0 : 1;
    if (w.avan == 4) kind = 1;
    if (w.avan == 1) {
        if (trunc_to_int(RC(24)) == 2) {
            if (t == 16 || t <= 13)
                kind = 2;
            else
                kind = 1;
            if (t == 17) kind = 2;
        } else {
            if (t == 15) kind = 1;
            if (t == 16 || t == 17) kind = 2;
        }
    }
    if (w.forced) kind = 1;
    return kind;
}

LooseLimits loose_limits(const Work& w, float p) {
    const FlloadArgs& a = *w.a;
    LooseLimits l;
    l.always =
        w.avan == 2 || (w.avan == 1 && trunc_to_int(RC(24)) == 2) || w.type == 16 || w.type == 17;
    const float lf = length_factor();
    l.geometry = w.g0 > 0 && w.g0 <= 0.626f * lf && (a.SODX + 0.125f * lf) / w.g0 <= 300.01f;
    float tlim = 700.01f;
    if (RC(95) >= 2) tlim = B_CONV_TEMP(tlim, 1);
    l.temperature = a.TDTEMP <= tlim && a.SDTEMP <= tlim;
    l.pressure = p <= 300.01f * RC(99);
    return l;
}

namespace {

// Bolt spacing correction of Appendix 2-5(e) / clause 4.16: Bs = pi C / n
// against 2 d + 6 t / (m + 0.5) (or 2 d + t); factor sqrt(Bs / limit).
struct Spacing {
    float bs = 0, limit = 0, factor = 1, raw = 1;
    bool exceeded = false;
};

Spacing bolt_spacing(Work& w, float t) {
    const FlloadArgs& a = *w.a;
    Spacing s;
    if (!(a.XNOBZ > 0)) return s;
    s.bs = kPi4 * a.BCZ / a.XNOBZ;
    const float l1 = 6.0f * t / (a.XMFAC + 0.5f) + 2.0f * a.XNDBZ;
    const float l2 = 2.0f * a.XNDBZ + t;
    const int i291 = trunc_to_int(X(291));
    const int i131 = trunc_to_int(X(131));
    bool second = i291 == 2 || (i291 == 0 && i131 == 2);
    if (i291 == 1 && i131 == 2) B_EMIT_MESSAGE(kMsgSpacingFormula, msg::WARNING, 0, 0);
    s.limit = second ? l2 : l1;
    cell::bolt_spacing_second_limit() = second ? 1.0f : 0.0f;
    s.raw = s.limit > 0 ? std::sqrt(s.bs / s.limit) : 1.0f;
    s.exceeded = s.limit > 0 && s.bs > s.limit;
    s.factor = s.exceeded ? std::max(1.0f, s.raw) : 1.0f;
    XFL(xfl::SPACING_CORRECTION) = s.factor;
    w.a->CFL = s.factor;
    w.spacing_factor = s.factor;
    w.spacing_exceeded = s.exceeded;
    return s;
}

// Torsion constant of a rectangle a x b (a the long side) with the
// coefficient and divisor of its end correction.
float torsion(float a, float b, float coef, float div) {
    if (!(a > 0)) return 0;
    const float r = b / a;
    return a * b * b * b * (1.0f / 3.0f - coef * r * (1.0f - r * r * r * r / div));
}

// Division 2 clause 4.16: the moment of the external loads on the flange
// ring, added to Mo.
void external_load_moment(Work& w, float t) {
    const FlloadArgs& a = *w.a;
    const float me = XFL(xfl::EXT_MOMENT);
    const float fa = XFL(xfl::EXT_FORCE);
    const float h = a.HVALX;
    const float gm = (w.g0 + w.g1) / 2.0f;
    const float ring = (w.A - w.B) / 2.0f;
    float a1 = ring, b1 = t, a2 = h, b2 = gm;
    if (t < gm) {
        a1 = h + t;
        b1 = gm;
        a2 = ring - gm;
        b2 = t;
    }
    const float j1 = torsion(a1, b1, 0.21f, 12.0f);
    const float j2 = torsion(a2, b2, 1.05f, 192.0f);
    const float inertia = w.V != 0 ? 0.0874f * w.lambda * w.B * w.g0 * w.g0 * w.h0 / w.V : 0.0f;
    const float ip = j1 + j2;
    const float den_r = a.BCZ - 2.0f * w.hD;
    const float den_i = 0.3846f * ip + inertia;
    float moe = w.hD * fa;
    if (den_r != 0 && den_i != 0) moe += (w.hD / den_r) * 4.0f * me * inertia / den_i;
    if (moe > 0) {
        XFL(xfl::MO) = w.Mo + moe;
        w.M = std::max<float>(w.Mg * a.XSTFOP / a.XSTFAT, XFL(xfl::MO));
        XFL(xfl::M_DESIGN) = w.M;
        w.MoverB = w.B > 0 ? w.M / w.B : 0.0f;
    }
    const int r = w.comp - 16;
    if (r >= 1 && r <= 7) {
        const float v[17] = {w.h0, w.lambda, w.V, me, fa, w.hD,    ring, gm, a1,
                             b1,   a2,       b2,  j1, j2, inertia, ip,   moe};
        for (int j = 1; j <= 17; ++j) engine().flange_tables.extload(7 * (j - 1) + r) = v[j - 1];
    }
}

}  // namespace

// Hub factors, h0, e and d of the integral analysis (Appendix 2-7).
bool integral_factors(Work& w) {
    FlloadArgs& a = *w.a;
    XFL(xfl::Z) = w.Z;
    XFL(xfl::U) = w.U;
    if (!usable_divisor(w, w.g0, 7) || !usable_divisor(w, w.B, 8)) return false;
    XFL(xfl::G1_OVER_G0) = w.g1 / w.g0;
    w.h0 = std::sqrt(w.B * w.g0);
    XFL(xfl::H0) = w.h0;
    a.HO = w.h0;
    const float h = w.avan == 1 ? w.weld_leg : a.HVALX;
    XFL(xfl::H_OVER_H0) = h / w.h0;
    XFL(xfl::HUB_LENGTH_USED) = (w.avan == 3 || w.avan == 4) ? a.HVALX : w.weld_leg;
    HubFactors hf;
    if (w.avan == 4) {
        hf.F = 0.9089f;
        hf.V = 0.5501f;
        hf.f = 1;
        w.f_raw = 1;
    } else {
        const float xg = w.g1 / w.g0;
        const float xh = h / w.h0;
        hf = hub_factors_app2(w, xg, xh);
        if (trunc_to_int(X(1109)) == 2) hf = B_HUB_FACTORS_FIT(xg, xh);
        w.f_raw = hf.f_raw;
        if (hf.F < 0) B_EMIT_MESSAGE(kMsgNegativeHubFactor, msg::WARNING, hf.F, 0);
        if ((w.forced && (w.avan == 1 || w.avan == 2)) || (w.type >= 18 && w.type <= 20)) {
            hf.F = hf.FL;
            hf.V = hf.VL;
            hf.f = 1;
        }
    }
    w.F = hf.F;
    w.V = hf.V;
    w.f = std::max(1.0f, hf.f);
    XFL(xfl::F) = w.F;
    XFL(xfl::V) = w.V;
    XFL(xfl::SMALL_F) = w.f;
    w.e = w.F / w.h0;
    XFL(xfl::E) = w.e;
    if (!usable_divisor(w, std::fabs(w.V), 6)) return false;
    w.d = w.U * w.h0 * w.g0 * w.g0 / w.V;
    XFL(xfl::D_FACTOR) = w.d;
    return usable_divisor(w, std::fabs(w.d), 6) && usable_divisor(w, w.T, 6) &&
           usable_divisor(w, w.g1, 7) && usable_divisor(w, w.Y, 9);
}

// The first stress of the last integral trial beyond its allowable
// (Appendix 2-8), none when every one is within it (a stress that is not a
// number fails).
RatingCheck integral_failure(const Work& w) {
    const float sfo = w.a->XSTFOP;
    if (!(w.SH <= w.SH_allow)) return RatingCheck::hub;
    if (!(w.SH_seat <= w.SH_seat_allow)) return RatingCheck::hub_seating;
    if (!(w.SR <= sfo)) return RatingCheck::radial;
    if (!(w.ST <= sfo)) return RatingCheck::tangential;
    if (!((w.SH + w.SR) / 2.0f <= sfo)) return RatingCheck::hub_radial_mean;
    if (!((w.SH + w.ST) / 2.0f <= sfo)) return RatingCheck::hub_tangential_mean;
    if (!(w.a->RINGSX <= sfo)) return RatingCheck::full_face_ring;
    return RatingCheck::none;
}

// One integral trial at thickness t: the stresses of Appendix 2-7 and the
// checks of Appendix 2-8. True when every stress is within its allowable.
bool integral_trial(Work& w, float t) {
    FlloadArgs& a = *w.a;
    bolt_spacing(w, t);
    float mb = w.MoverB;
    float mgb = w.MgoverB;
    if (w.spacing_exceeded) {
        mb *= w.spacing_factor;
        mgb *= w.spacing_factor;
    }
    w.alpha = t * w.e + 1.0f;
    w.beta = 1.333f * t * w.e + 1.0f;
    const float gamma = w.alpha / w.T;
    const float delta = t * t * t / w.d;
    w.lambda = gamma + delta;
    XFL(xfl::ALPHA) = w.alpha;
    XFL(xfl::BETA) = w.beta;
    XFL(xfl::GAMMA) = gamma;
    XFL(xfl::DELTA) = delta;
    XFL(xfl::LAMBDA) = w.lambda;
    if (a.OTKAS > 0 && dual_set(w))
        w.lambda_otkas = (a.OTKAS * w.e + 1.0f) / w.T + a.OTKAS * a.OTKAS * a.OTKAS / w.d;
    XFL(xfl::TWENTY_G1) = 20.0f * w.g1;
    if (w.B <= 20.0f * w.g1) {
        a.HUBLG = 1;
        w.B1 = w.f_raw >= 1 ? w.B + w.g0 : w.B + w.g1;
        XFL(xfl::B1) = w.B1;
    }
    if (trunc_to_int(X(1109)) == 2) {
        external_load_moment(w, t);
        mb = w.MoverB;
    }
    XFL(xfl::M_PER_B) = mb;
    XFL(xfl::SMALL_F) = w.f;
    // SH with B1 in place of B when B < 20 g1 (Appendix 2-3, B1).
    float mb_sh = mb, mgb_sh = mgb;
    if (w.B < 20.0f * w.g1 && trunc_to_int(X(1026)) != 2 && w.B1 > 0) {
        mb_sh = mb * w.B / w.B1;
        mgb_sh = mgb * w.B / w.B1;
    }
    const float lg = w.lambda * w.g1 * w.g1;
    if (!(lg > 0) || !(t > 0)) {
        usable_divisor(w, lg > 0 ? t : lg, 7);
        return false;
    }
    w.SH = w.f * mb_sh / lg;
    w.SH_seat = w.f * mgb_sh / lg;
    const float k = w.avan == 3 ? 2.5f : 1.5f;
    const float sfo = a.XSTFOP, sfa = a.XSTFAT;
    // Appendix 2-8: SH <= min(1.5 Sf, 2.5 Sn) for hubbed flanges, 1.5 Sn
    // otherwise; a shell allowable of 0 counts as not given.
    auto limit = [k](float sf, float sn) {
        return sn > 0 ? std::min(1.5f * sf, k * sn) : 1.5f * sf;
    };
    if (w.avan == 4) {
        w.SH_allow = 1.5f * sfo;
        w.SH_seat_allow = 1.5f * sfa;
    } else {
        w.SH_allow = limit(sfo, a.VESSTO);
        if (a.HGYXI > a.WOPX) w.SH_allow = limit(sfa, a.VESSTA);
        w.SH_seat_allow = limit(sfa, a.VESSTA);
    }
    XFL(xfl::SH_ALLOWABLE) = w.SH_allow;
    w.SR = w.beta * mb / (w.lambda * t * t);
    w.ST = w.Y * mb / (t * t) - w.Z * w.SR;
    XFL(xfl::SH) = w.SH;
    XFL(xfl::SR) = w.SR;
    XFL(xfl::ST) = w.ST;
    XFL(xfl::SH_SR_MEAN) = (w.SH + w.SR) / 2.0f;
    XFL(xfl::SH_ST_MEAN) = (w.SH + w.ST) / 2.0f;
    a.RINGSX = 0;
    if (w.full_face)
        a.RINGSX = B_RING_BENDING_STRESS(w.Mg, t, kPi6, a.BCZ, a.XNOBZ, XFL(xfl::BOLT_HOLE));
    return integral_failure(w) == RatingCheck::none;
}

// Loose-type thickness of Appendix 2-7: t = sqrt(Y' (M'/B') / Sfo), with
// the bolt spacing correction. Returns the thickness of the route.
float loose_thickness(Work& w) {
    FlloadArgs& a = *w.a;
    // Y' is 0 when the outside diameter is not beyond B' (K' <= 1): no ring
    // to carry the moment, and a thickness of 0 would pass.
    if (!usable_divisor(w, w.Yp, 9)) return 0;
    float mpb = w.MpoverBp;
    float t0 = std::sqrt(std::max(0.0f, w.Yp * mpb / a.XSTFOP));
    XFL(xfl::LOOSE_T_UNROUNDED) = t0;
    if (a.TKSF > 0) a.TKAS = a.TKSF;
    bolt_spacing(w, a.TKSF > 0 ? a.TKSF : t0);
    if (w.spacing_exceeded && !w.mawp) {
        mpb *= w.spacing_factor;
        XFL(xfl::M_PER_B_LOOSE) = mpb;
        w.MpoverBp = mpb;
        t0 = std::sqrt(std::max(0.0f, w.Yp * mpb / a.XSTFOP));
        XFL(xfl::LOOSE_T_UNROUNDED) = t0;
    }
    float t = a.TKSF > 0 ? a.TKSF : B_ROUND_TO_STEP(t0, 1, step_t());
    if (w.mawp) t = a.TKSF;
    const bool use_tkas = (a.TKAS > 0 && XFL(xfl::LOOSE_SET) == 0) ||
                          (t < a.TKAS && (w.rig_raised || XFL(xfl::LOOSE_SET) == 1));
    const float tt = use_tkas ? a.TKAS : t;
    XFL(xfl::LOOSE_STRESS) = tt > 0 ? w.Yp * mpb / (tt * tt) : 0.0f;
    return t;
}

namespace {

// The thickness steps of the integral design (a given thickness: one trial).
void integral_design(Work& w) {
    FlloadArgs& a = *w.a;
    const float step = step_t();
    float t;
    if (a.TKSF > 0) {
        t = a.TKSF;
    } else if (a.TKGES > 0) {
        t = a.TKGES;
    } else {
        t = B_ROUND_TO_STEP(std::sqrt(std::max(0.0f, w.MoverB * w.Y / a.XSTFOP)), -1, step);
        if (!(t > 0)) t = step > 0 ? step : 0.0625f * length_factor();
    }
    a.TKAS = t;
    if (a.TKSF > 0) {
        if (!integral_trial(w, t) && a.not_designed == 0) {
            if (trunc_to_int(RC(24)) != 4)
                B_EMIT_MESSAGE(kMsgGivenThicknessFails, msg::WARNING, 0, 0);
            if (w.comp >= 1 && w.comp <= 200) MCELL(5614 + w.comp) = 1;
            w.given_failed = true;
        }
        return;
    }
    bool increased = false;
    for (int trial = 1;; ++trial) {
        if (trial > kFlangeStepBound) {
            B_EMIT_MESSAGE(kMsgFlangeBound, msg::LIMIT, t, static_cast<float>(kFlangeStepBound));
            a.not_designed = 1;
            break;
        }
        const bool passes = integral_trial(w, t);
        if (a.not_designed != 0) break;
        if (passes) {
            // Passing after an increase, or while the rigidity check has
            // raised the thickness: done with this thickness.
            if (increased || w.rig_raised || !(t - step > 0)) break;
            t -= step;
        } else {
            // A failing trial always steps up: a failing thickness is
            // never the result.
            t += step;
            increased = true;
        }
        a.TKAS = t;
    }
    a.TKAS = t;
}

// The loose-type stress Y' (M'/B')/t^2 against Sfo and the largest ratio
// of an integral-type stress to its allowable, at the thickness built.
float loose_ratio(const Work& w) {
    return XFL(xfl::LOOSE_STRESS) / w.a->XSTFOP;
}
float integral_ratio(const Work& w) {
    const float sfo = w.a->XSTFOP;
    float r = std::max({w.SR, w.ST, (w.SH + w.SR) / 2.0f, (w.SH + w.ST) / 2.0f, w.a->RINGSX}) / sfo;
    if (w.SH_allow > 0) r = std::max(r, w.SH / w.SH_allow);
    if (w.SH_seat_allow > 0) r = std::max(r, w.SH_seat / w.SH_seat_allow);
    return r;
}

// The thickness of a flange designed both as integral and as loose: the
// greater of the integral-type thickness TKAS and the loose-type thickness
// OTKAS governs, so that the flange built passes both checks. When the
// loose-type thickness is the greater, the integral-type stresses are worked
// again at it (and the thickness steps on in the rare case that one of them
// fails there), so that the record holds both checks at the thickness
// built. Otherwise the thickness is TKAS.
void select_final_thickness(Work& w) {
    FlloadArgs& a = *w.a;
    a.THACT = a.TKAS;
    w.loose_governs = false;
    if (!(w.both_checks && a.OTKAS > 0)) return;
    if (a.OTKAS > a.TKAS) {
        a.THACT = a.OTKAS;
        for (int step = 0; !integral_trial(w, a.THACT) && a.not_designed == 0; ++step) {
            if (step >= kFlangeStepBound || a.TKSF > 0) break;
            a.THACT += step_t();
        }
        w.loose_governs = a.THACT == a.OTKAS;
    }
    XFL(xfl::LOOSE_STRESS) = w.MpoverBp * XFL(xfl::SPACING_CORRECTION) * w.Yp / (a.THACT * a.THACT);
    // At equal thicknesses the check nearer its allowable governs.
    if (a.OTKAS == a.TKAS) w.loose_governs = loose_ratio(w) > integral_ratio(w);
}

void end_of_pass(Work& w) {
    FlloadArgs& a = *w.a;
    if (a.IFLG == 1 || a.IFLG == 2)
        XFL(xfl::BORE_IFLG_12) = w.B;
    else
        XFL(xfl::BORE_IFLG_03) = w.B;
    if (!w.rig_raised) {
        if (a.IFLG == 3) a.OTKAS = 0;
        if (w.avan == 1 && w.type == 15) a.OTKAS = 0;
    }
    select_final_thickness(w);
    if (a.IFLG == 3) {
        XFL(xfl::H2) = w.h2;
        XFL(xfl::HD2) = w.HD2;
        XFL(xfl::HT2) = w.HT2;
        XFL(xfl::MO2) = w.Mo2;
        XFL(xfl::HD2_ARM) = w.HD2 * (w.hD - w.hG);
        XFL(xfl::HT2_ARM) = w.HT2 * (w.hT - w.hG);
        XFL(xfl::HD2_LOOSE) = w.HDp2;
        XFL(xfl::HT2_LOOSE) = w.HTp2;
        XFL(xfl::MO2_LOOSE) = w.Mop2;
    }
}

}  // namespace

RigidityArgs rigidity_args(const Work& w, float t) {
    const FlloadArgs& a = *w.a;
    RigidityArgs r;
    r.mo = loose_set(w) ? w.Mop : w.Mo;
    r.mg = w.Mg;
    r.v = w.V;
    // lambda of the last integral trial: at the thickness built (see
    // select_final_thickness).
    r.lambda = w.lambda;
    r.e_design = a.EMODDES;
    r.e_ambient = a.EMODRMTEMP;
    r.g0 = w.g0;
    r.h0 = w.h0;
    r.type = a.TFLTY;
    r.t = t;
    r.k = w.K;
    r.corrosion = a.CA;
    r.mawp_mode = a.XMAWP;
    r.pd = a.DPRES;
    r.dual = (dual_set(w) && a.OTKAS > 0) ? 1 : 0;
    r.tkas = a.TKAS;
    r.otkas = a.OTKAS;
    return r;
}

namespace {

// One pass of the design or check at the design pressure (kind by case).
// A pass after a rigidity raise of an integral-only pass starts from the
// loads and moments its predecessor left (Work::moments_hold).
// Returns true when the pass left the loads and moments as the moments step
// wrote them: no loose step rescaled M'/B' by the bolt spacing factor.
bool design_pass(Work& w) {
    FlloadArgs& a = *w.a;
    if (!w.moments_hold) {
        pass_setup(w);
        w.P = a.DPRES;
        moments(w);
    }
    const int kind = case_kind(w, 0);
    bool integral = kind == 1;
    bool rescaled = false;
    w.both_checks = false;
    if (kind == 0 || kind == 2) {
        const LooseLimits l = loose_limits(w, w.P);
        const bool applies = l.always || (l.geometry && l.temperature && l.pressure);
        if (!applies) {
            if (l.geometry && l.temperature && !l.pressure) w.verdict = 1;
            integral = true;
        } else {
            float t = loose_thickness(w);
            rescaled = w.spacing_exceeded && !w.mawp;
            if (a.not_designed != 0) return false;
            if (kind == 2 || w.lap) {
                if (!w.rig_raised) a.TKAS = t;
                XFL(xfl::HUB_LENGTH_USED) = w.weld_leg;
                return !rescaled;
            }
            if (w.rig_raised) {
                t = a.OTKAS;
            } else {
                a.OTKAS = t;
            }
            XFL(xfl::LOOSE_T) = t;
            const float tt = (XFL(xfl::LOOSE_SET) == 0 && a.TKAS > 0) ? a.TKAS : t;
            XFL(xfl::LOOSE_STRESS) = tt > 0 ? w.Yp * w.MpoverBp / (tt * tt) : 0.0f;
            integral = true;
            w.both_checks = true;
        }
    }
    if (integral && integral_factors(w)) integral_design(w);
    return !rescaled;
}

void write_tables(Work& w) {
    FlloadArgs& a = *w.a;
    auto& tab = engine().flange_tables;
    int slot = 0;
    switch (w.comp) {
        case 17:
            slot = 1;
            break;
        case 21:
            slot = 2;
            break;
        case 22:
            slot = 3;
            break;
        case 23:
            slot = 4;
            break;
        default:
            break;
    }
    if (slot > 0) {
        tab.rigidity_slots(4 * 15 + slot) = XFL(xfl::LOOSE_STRESS);
        tab.rigidity_slots(4 * 16 + slot) = a.XSTFOP;
    }
    const int r = w.comp - 16;
    if (r >= 1 && r <= 7) {
        const float t = a.THACT;
        const Spacing s = bolt_spacing(w, t);
        const float lim = s.limit;
        const float v[7] = {s.bs, lim, lim, lim, s.factor, s.raw, XFL(xfl::MIN_BOLT_SPACING)};
        for (int j = 1; j <= 7; ++j) tab.bolt_spacing(7 * (j - 1) + r) = v[j - 1];
    }
}

}  // namespace

void normal_run(Work& w) {
    FlloadArgs& a = *w.a;
    bool given = a.TKSF > 0;
    for (int restart = 0;; ++restart) {
        if (restart > kFlangeStepBound) {
            B_EMIT_MESSAGE(kMsgFlangeBound, msg::LIMIT, a.THACT,
                           static_cast<float>(kFlangeStepBound));
            a.not_designed = 1;
            break;
        }
        const bool moments_kept = design_pass(w);
        if (a.not_designed != 0) return;
        end_of_pass(w);
        if (trunc_to_int(RC(24)) > 1) break;
        RigidityArgs r = rigidity_args(w, a.THACT);
        r.given = given ? 1.0f : 0.0f;
        B_FLG_RIGIDITY(r);
        if (r.no_modulus != 0) {
            a.not_designed = 1;
            return;
        }
        a.RIGMOD = r.option;
        w.loose_j_seat = r.j_seating;
        w.loose_j_op = r.j_operating;
        if (loose_set(w)) a.ATKZ = r.g0;
        if (r.raised != 0) {
            // What the raise changes: the thickness (THACT, TKGES, TKAS,
            // OTKAS, TKSF) and rig_raised, none of them read by the set-up or
            // the moments; g0 (ATKZ) only when the check hands back another.
            // The integral steps and an unscaled loose step leave the loads
            // and moments as the moments step wrote them; a loose step may
            // scale M'/B' by the bolt spacing factor, the external loads of clause 4.16 (input 1109
            // = 2) rewrite M and M/B (left to a whole pass), and a full-face gasket's arms read and
            // write the bore again at every set-up.
            w.moments_hold = !w.whole_passes && moments_kept && !w.full_face &&
                             trunc_to_int(X(1109)) != 2 &&
                             std::bit_cast<uint32_t>(a.ATKZ) == std::bit_cast<uint32_t>(w.g0);
            w.rig_raised = true;
            a.THACT = r.t;
            a.TKGES = a.TKAS = a.THACT;
            if (a.OTKAS > 0 && a.OTKAS < a.THACT) a.OTKAS = a.THACT;
            a.TKSF = 0;
            given = false;
            continue;
        }
        w.verdict = r.verdict;
        break;
    }
    a.loose_governs = w.both_checks && a.OTKAS > 0 && w.loose_governs ? 1.0f : 0.0f;
    if (w.full_face)
        a.RINGSX = B_RING_BENDING_STRESS(w.Mg, a.TKAS, kPi6, a.BCZ, a.XNOBZ, XFL(xfl::BOLT_HOLE));
    if (!(a.TKSF > 0)) a.TKSF = 0;
    const float s178 = XFL(xfl::LOOSE_STRESS);
    const bool nozzle = w.comp >= 81 && w.comp <= 90;
    if (dual_set(w) && s178 > 0 && s178 < a.XSTFOP && w.loose_j_seat <= 1 && w.loose_j_op <= 1 &&
        w.given_failed && !nozzle) {
        B_EMIT_MESSAGE(kMsgLooseRigidityNote, msg::NOTE, 0, 0);
        if (w.comp >= 1 && w.comp <= 200) A(28, w.comp) = 1;
    }
    if (a.ATKZ < 0 && trunc_to_int(RC(24)) <= 1)
        B_EMIT_MESSAGE(kMsgNegativeNeck, msg::WARNING, 0, 0);
    write_tables(w);
}

}  // namespace hx::flload
