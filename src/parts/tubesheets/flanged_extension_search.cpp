/*
 * Raises the assumed ratio W of rim to plate thickness until a trial's computed ratio agrees with
 * it. Each trial runs from W through the edge moment to the plate and rim thicknesses, independent
 * of earlier trials. The search keeps the latest trial with positive X, because a stopped run may
 * still need its thicknesses.
 */
#include "parts/tubesheets/flanged_extension_search.h"

#include <cmath>

#include "parts/tubesheets/tema_tubesheet.h"

namespace hx {

namespace {

// From 0.25, 1750 steps of 0.001 put the last trial at about W = 2.0.
constexpr int kMaxTrials = 1751;
constexpr float kFirstRatio = 0.25f;
constexpr float kRatioStep = 0.001f;
constexpr float kTolerance = 0.001f;

}  // namespace

RimStep flanged_extension_step(const RimSearchInput& in, float w) {
    RimStep st;
    st.w = w;
    const float g = in.g;
    const float h = (in.d_outside - g) / 2;
    const float g2 = g * g;
    const float g3 = g2 * g;
    const float w3 = w * w * w;
    const float f2 = in.f * in.f;
    const float a = (0.069f / in.eta) * in.p * (f2 * in.f) * g3 * h * w3;
    st.d = (a - 0.39f * in.p * g3 * h - in.m * g) / ((1.37f / in.eta) * h * w3 + g);
    st.x = (0.39f * in.p * g2 * h + in.m + st.d) / ((in.d_outside - g) * in.s);
    st.dp = -6.2f * st.d / (f2 * g3);
    st.pe = in.p + st.dp;
    // A negative effective pressure bends the tube field the other way: its
    // magnitude sizes the plate.
    st.t = tema_bending_thickness(in.f, g, st.pe, in.eta, in.s).value_or(0.0f);
    // Otherwise u and r stay 0 and the root is not taken.
    if (st.x > 0) {
        st.u = 1.38f * std::sqrt(st.x);
        st.r = st.t > 0 ? st.u / st.t : 0.0f;
    }
    return st;
}

RimSearchResult flanged_extension_search(const RimSearchInput& in) {
    RimSearchResult res;
    res.pe = in.p;
    // The negated comparisons also reject NaN; D > G keeps h and the divisor of X positive.
    if (!(in.g > 0) || !(in.f > 0) || !(in.s > 0) || !(in.eta > 0) || !(in.d_outside > in.g))
        return res;
    float w = kFirstRatio;
    std::optional<RimStep> last_positive;
    RimStep st;
    for (int n = 1; n <= kMaxTrials; ++n) {
        st = flanged_extension_step(in, w);
        res.steps = n;
        if (!(st.x > 0)) {
            res.outcome = RimOutcome::stopped;
            break;
        }
        // Saved before the convergence test, so a converged trial is the one read back below.
        last_positive = st;
        if (st.t > 0 && std::abs(w - st.r) <= kTolerance) {
            res.outcome = RimOutcome::converged;
            break;
        }
        if (n == kMaxTrials) res.outcome = RimOutcome::exhausted;
        w += kRatioStep;
    }
    res.pe = st.pe;
    res.dp = st.dp;
    if (last_positive) {
        res.d = last_positive->d;
        res.r = last_positive->r;
    }
    // A stop on the first trial has nothing saved, so T and u stay empty for either face.
    const bool hand_back = res.outcome == RimOutcome::converged ||
                           (res.outcome == RimOutcome::stopped && !in.channel_face);
    if (hand_back && last_positive) {
        res.t = last_positive->t;
        res.u = last_positive->u;
    }
    return res;
}

}  // namespace hx
