// B_FLLOAD in its MAWP mode: the highest pressure at which every check that
// designed the flange passes at its thickness as built (the given TKSF),
// found by interval halving: the stresses of ASME VIII-1 Appendix 2-7
// against their allowables of Appendix 2-8 (VIII-2 4.16) in the form or
// forms the design applied, and the rigidity index of Appendix 2-14. The
// rating names the check that limits it.
#include <algorithm>

#include "data/access.h"
#include "parts/flanges/flange_load_work.h"
#include "parts/flanges/flange_messages.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/flange_rigidity.h"
#include "run/messages.h"
#include "util/float_to_int.h"

namespace hx::flload {

namespace {

enum class Trial { Passes, Fails, Abandon };

// The checks that designed the flange, by the design's own rule at its
// design pressure: the integral-type analysis, the loose-type analysis, or
// both (an optional-type flange within the loose-type limits of Appendix
// 2-4(a): the greater thickness governs its design, so the lesser rating
// governs its MAWP). A lap joint and a loose type are loose only.
struct RatingChecks {
    bool integral = false, loose = false;
    bool rigidity_either = false;  // both: rigid as integral or as loose
};

RatingChecks rating_checks(Work& w) {
    const FlloadArgs& a = *w.a;
    RatingChecks c;
    const int kind = case_kind(w, 0);
    if (kind == 1) {
        c.integral = true;
        return c;
    }
    const LooseLimits l = loose_limits(w, a.DPRES);
    if (!l.always && !(l.geometry && l.temperature && l.pressure)) {
        c.integral = true;
        return c;
    }
    if (kind == 2 || w.lap) {
        c.loose = true;
        return c;
    }
    // With the second pressure case (IFLG 3) the design keeps the integral
    // thickness alone.
    c.integral = true;
    if (a.IFLG == 3) return c;
    c.loose = true;
    // The rigidity check of a design of both ways takes either form for the
    // dual-check set (B_FLG_RIGIDITY), the integral form otherwise.
    c.rigidity_either = dual_set(w);
    return c;
}

// The rigidity indices of a trial in one form. With the check-only rigidity
// option they do not count.
bool rigidity_passes(Work& w, bool loose, float t) {
    RigidityArgs r = rigidity_args(w, t);
    r.dual = 0;
    r.loose_form = loose ? 1 : 0;
    B_FLG_RIGIDITY_ALT(r);
    if (r.no_modulus != 0) {
        w.a->not_designed = 1;
        return false;
    }
    if (trunc_to_int(r.option) == 1) return true;
    return r.j_seating <= 1 && r.j_operating <= 1;
}

// The seating check of Appendix 2-5(c)(2) with the largest bolt load the
// bolting may carry, W = (max(Am required, Wm2/Sa) + Ab) Sa / 2, taken on the
// first trial of a case: a flange of family 1 that cannot carry it has no
// rating. The moment is scaled by Sfo/Sfa like M.
bool seating_capacity_exceeded(Work& w, bool loose, float t) {
    FlloadArgs& a = *w.a;
    const float sfo = a.XSTFOP, sfa = a.XSTFAT;
    const float arbrq = std::max(a.ARBRQ, a.HGYXI / a.XSTBAT);
    const float m175 = w.hG * (arbrq + XFL(xfl::AB)) / 2.0f * a.XSTBAT * sfo / sfa;
    XFL(xfl::SEATING_CHECK_MOMENT) = m175;
    const float bore = loose ? w.Bp : w.B;
    float mu = bore > 0 ? m175 / bore : 0.0f;
    if (w.spacing_exceeded) mu *= w.spacing_factor;
    if (loose) return w.Yp * mu > sfo * t * t;
    const float lg = w.g1 * w.g1 * w.lambda;
    float sh_op = lg * w.SH_allow / w.f;
    float sh_seat = lg * w.SH_seat_allow / w.f;
    if (w.B < 20.0f * w.g1 && w.B > 0) {
        sh_op *= w.B1 / w.B;
        sh_seat *= w.B1 / w.B;
    }
    const float sr = w.beta > 0 ? w.lambda * sfo * t * t / w.beta : 0.0f;
    const float st = (w.Z * w.SR + sfo) * t * t / w.Y;
    return mu > sh_op || mu > sr || mu > st || mu * sfa / sfo > sh_seat;
}

// One trial at pressure p with the given thickness: passes when every check
// of the rating passes; `failed` names the first that does not. Loose: Y'
// (M'/B') / t^2 <= Sfo with the bolt spacing factor. Integral: the stresses
// of Appendix 2-7 within their allowables of Appendix 2-8. Then the
// rigidity indices of Appendix 2-14 of the form the design relies on.
Trial trial(Work& w, const RatingChecks& c, float p, bool first, RatingCheck& failed) {
    FlloadArgs& a = *w.a;
    loads_at_pressure(w, p);
    moments(w);
    const float t = a.TKSF;
    failed = RatingCheck::none;
    if (c.loose) {
        loose_thickness(w);
        if (a.not_designed != 0) return Trial::Abandon;
        const float mpb = w.MpoverBp * (w.spacing_exceeded ? w.spacing_factor : 1.0f);
        XFL(xfl::LOOSE_STRESS) = w.Yp * mpb / (t * t);
        if (!(XFL(xfl::LOOSE_STRESS) <= a.XSTFOP)) failed = RatingCheck::loose_tangential;
        if (first && seating_capacity_exceeded(w, true, t) && w.avan == 1) return Trial::Abandon;
    }
    if (c.integral) {
        if (!integral_factors(w)) return Trial::Abandon;
        integral_trial(w, t);
        if (a.not_designed != 0) return Trial::Abandon;
        const RatingCheck f = integral_failure(w);
        if (failed == RatingCheck::none) failed = f;
        if (first && seating_capacity_exceeded(w, false, t) && w.avan == 1) return Trial::Abandon;
    }
    bool rigid = rigidity_passes(w, !c.integral, t);
    if (!rigid && c.rigidity_either) rigid = rigidity_passes(w, true, t);
    if (a.not_designed != 0) return Trial::Abandon;
    if (!rigid && failed == RatingCheck::none) failed = RatingCheck::rigidity;
    return failed == RatingCheck::none ? Trial::Passes : Trial::Fails;
}

// Highest pressure tried for a rating, in design pressures: a flange still
// passing there is stronger than the search can tell.
inline constexpr float kSearchTop = 16.0f;

// The search: the first trial at the design pressure, the pressure doubled
// until a trial fails, then halving between the highest passing and the
// lowest failing pressure down to 0.01 psi. Returns the highest passing
// pressure, 0 when none passes; `limit` is the check that failed at the
// lowest failing pressure. `converged` is false when the flange still
// passes at the top of the search.
float search(Work& w, const RatingChecks& c, bool& converged, RatingCheck& limit) {
    FlloadArgs& a = *w.a;
    const float pf = RC(99) > 0 ? RC(99) : 1.0f;
    const float tau = 0.01f * pf;
    converged = true;
    limit = RatingCheck::none;
    float lo = 0, hi = 0;  // highest passing, lowest failing pressure (0: none yet)
    RatingCheck failed = RatingCheck::none;
    const auto record = [&](Trial r, float p) {
        if (r == Trial::Passes) {
            lo = p;
        } else {
            hi = p;
            limit = failed;
        }
    };
    Trial r = trial(w, c, a.DPRES, true, failed);
    if (r == Trial::Abandon) return 0;
    record(r, a.DPRES);
    while (!(hi > 0)) {
        const float p = 2.0f * lo;
        if (p > kSearchTop * a.DPRES) {
            converged = false;
            return lo;
        }
        r = trial(w, c, p, false, failed);
        if (r == Trial::Abandon) return 0;
        record(r, p);
    }
    while (hi - lo > tau) {
        const float p = (lo + hi) / 2.0f;
        // Pressures so large that the two bounds are neighbours in single
        // precision (0.01 psi is below a unit of the last place from about
        // 1.3e5 psi up) cannot be halved further: lo is the rating.
        if (!(p > lo && p < hi)) break;
        r = trial(w, c, p, false, failed);
        if (r == Trial::Abandon) return 0;
        record(r, p);
    }
    return lo;
}

}  // namespace

// The rating of a flange is the highest pressure at which every check that
// designed it passes at its thickness: one search over all of them (a
// flange designed both as integral and as loose is rated by both, the
// lesser rating governing), which names the check that limits it.
void mawp_search(Work& w) {
    FlloadArgs& a = *w.a;
    a.mawp_check = RatingCheck::none;
    a.mawp_loose_checked = 0;
    if (!usable_divisor(w, a.TKSF, 7)) return;
    // The set-up gives the family and the forced-integral variant that the
    // checks depend on.
    pass_setup(w);
    // The loads, moments and neck at the design pressure give what the
    // design's rules read (g0 for the loose-type limits).
    loads_at_pressure(w, a.DPRES);
    moments(w);
    const RatingChecks c = rating_checks(w);
    bool converged = true;
    RatingCheck limit = RatingCheck::none;
    const float pm = search(w, c, converged, limit);
    if (a.not_designed != 0) return;
    a.DMAWP = 0;
    if (!converged) {
        // The search ran into its range: the result is not a converged MAWP.
        B_EMIT_MESSAGE(kMsgMawpNoConvergence, msg::LIMIT, pm, a.DPRES);
        a.not_designed = 1;
    } else if (!(pm > 0)) {
        // No pressure passes every check at this thickness.
        B_EMIT_MESSAGE(kMsgFlangeNoRating, msg::WARNING, a.TKSF, a.DPRES);
        a.not_designed = 1;
    } else {
        a.DMAWP = pm;
        a.mawp_check = limit;
    }
    a.mawp_loose_checked = c.loose ? 1.0f : 0.0f;
    const float pfinal = std::min(pm, a.BPSIG);
    if (pfinal > 0) {
        // The final pass leaves that pressure's results in the record.
        RatingCheck failed = RatingCheck::none;
        trial(w, c, pfinal, false, failed);
    }
    a.TKAS = a.THACT = a.TKSF;
    a.OTKAS = c.loose ? a.TKSF : 0.0f;
}

}  // namespace hx::flload
