#include "parts/flanges/bolted_cover.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "material/mat_prop.h"
#include "material/mat_prop_hook.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/flanges/flange_args.h"
#include "parts/flanges/flange_messages.h"
#include "run/messages.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

inline constexpr int64_t kMsgCoverMaterialMissing = 236;
// Substitutions of the cover material by thickness before the loop is cut
// with a Limit (a cycle of substitutes would not end it).
inline constexpr int kCoverSubstitutions = 10;

float fetch_word(int64_t kind, float material, float temperature, float size = 0) {
    float t = temperature;
    fetch_mat_prop(kind, material, t, size, size);
    return engine().material.result(1);
}

float cover_ambient_temperature() {
    if (RC(24) >= 2) return 20.0f;
    return RC(95) >= 2 ? B_CONV_TEMP(70.0f, 1) : 70.0f;
}

float factor(long long cell) {
    return RC(cell) > 0 ? RC(cell) : 1.0f;
}

// The centre deflection of the cover in inches (TEMA RCB-9.21):
// delta = G (0.0435 P G^3 + 0.5 hG Ab Sb) / (E t^3), in inch-pound values.
float deflection_in(const BoltedCoverArgs& a, float t) {
    const float lf = factor(100), pf = factor(99), sf = factor(98);
    const float pi = a.p / pf, gi = a.g / lf, hi = a.hg / lf, ai = a.ab / (lf * lf);
    const float si = a.sb / sf, ei = a.em / pf, ti = t / lf;
    if (!(ei > 0) || !(ti > 0)) return 0;
    const float n = 0.0435f * pi * gi * gi * gi + 0.5f * hi * ai * si;
    return gi * n / (ei * ti * ti * ti);
}

}  // namespace

void B_FLG_BOLTED_COVER(BoltedCoverArgs& a) {
    const int comp = trunc_to_int(RC(10));
    const int mode = trunc_to_int(engine().calc_args.word(fca::MODE));
    auto& tables = engine().flange_tables;
    a.cladding = 0;
    if (!(a.x > 0)) a.x = 1;
    if (a.x > 2) a.x = 2;
    a.c = a.c_given > 0 ? a.c_given : 0.3f;
    a.e = a.efficiency_given > 0 ? a.efficiency_given : 1.0f;
    // Cladding allowable Sc of covers 5 to 7, kept for the later calls.
    if (comp >= 5 && comp <= 7 && mode == 0 && A(25, comp) > 0) {
        tables.cover_cladding_allowable =
            design_stress_from_fetch(fetch_word(5, A(25, comp), a.temp), A(25, comp));
        A(26, comp) = tables.cover_cladding_allowable;
    }
    const float sc = tables.cover_cladding_allowable;
    const bool comp_ok = comp >= 1 && comp <= 200;
    float m = a.material;
    for (int pass = 1;; ++pass) {
        const float ta = cover_ambient_temperature();
        if (m == 0) B_EMIT_MESSAGE(kMsgCoverMaterialMissing, msg::ERROR, m, 0);
        const float mu = m > 0 ? m : a.flange_material;
        a.s = a.s_given;
        if (!(a.s > 0)) {
            a.s = design_stress_from_fetch(fetch_word(5, mu, a.temp), mu);
            for (int k = 0; k < 4; ++k) a.fetch_words[k] = engine().material.result(2 + k);
        }
        a.sa = a.sa_given;
        if (!(a.sa > 0)) a.sa = design_stress_from_fetch(fetch_word(5, mu, ta), mu);
        if (!(a.s > 0) || !(a.sa > 0) || !(a.g > 0)) {
            B_EMIT_MESSAGE(kMsgFlangeZeroDivisor, msg::ERROR, a.g > 0 ? 2.0f : 1.0f, 0);
            a.t_operating = a.t_seating = a.t_required = 0;
            return;
        }
        // Cladding that cannot be credited: the part of its thickness whose
        // allowable falls short of the base metal's.
        const float v = comp_ok ? A(27, comp) : 0.0f;
        a.cladding =
            (v > 0 && cell::clad_plate_kind() != 2) ? v * (1.0f - std::min(1.0f, sc / a.s)) : 0.0f;
        const float g3 = a.g * a.g * a.g;
        const float ro = 1.9f * a.wm1 * a.hg / (a.s * a.e * g3);
        const float rs = 1.9f * a.w * a.hg / (a.sa * a.e * g3);
        a.t_operating = a.g * std::sqrt(a.x * (a.c * a.p / (a.s * a.e) + ro)) + a.cladding;
        a.t_seating = a.g * std::sqrt(a.x * rs) + a.cladding;
        if (comp >= 5 && comp <= 7) {
            A(23, 113 + comp) = a.g * std::sqrt(ro);
            A(24, 113 + comp) = a.g * std::sqrt(rs);
        }
        const float t = std::max(a.t_operating, a.t_seating);
        const bool check =
            trunc_to_int(a.bolting_option) != 4 && trunc_to_int(X(1105)) != 2 && a.pass_flag != 0;
        if (check) {
            a.em = a.e_given * 1.0e6f;
            if (a.em == 0) a.em = fetch_word(8, mu, a.temp) * 1.0e6f;
            if (!(a.em > 0)) {
                // No modulus, no deflection: an error, never a cover that
                // passes the deflection limit unchecked.
                B_EMIT_MESSAGE(kMsgFlangeZeroDivisor, msg::ERROR, 10.0f, a.em);
            }
            float delta = deflection_in(a, t);
            const float lf = factor(100);
            if (RC(11) >= 2) delta *= lf;
            float limit =
                ZDIMH(comp::SHELL) <= 24.0f * lf ? 0.03f * lf : ZDIMH(comp::SHELL) / 800.0f;
            if (X(1653) > 0) limit = X(1653);
            a.deflection_limit = limit;
            // delta varies as 1/t^3: the thickness at the limit is t (delta /
            // limit)^(1/3). t already holds the uncredited cladding.
            a.t_deflection = limit > 0 ? t * std::cbrt(delta / limit) : 0.0f;
            a.t_deflection_need = delta > limit ? a.t_deflection : 0.0f;
            const float tn = (comp == 5 || comp == 6) ? (ZTKS(comp) - A(17, comp)) : 0.0f;
            a.deflection = tn > 0 ? lf * deflection_in(a, tn) : delta;
        }
        a.t_required = std::max(a.t_deflection_need, t);
        if (a.s_given > 0 && a.sa_given > 0) break;
        float next = fetch_word(11, mu, 70, a.t_required);
        if (!(next > 0) || next == mu) next = fetch_word(12, mu, 70, a.t_required);
        if (!(next > 0) || next == mu) break;
        if (pass >= kCoverSubstitutions) {
            B_EMIT_MESSAGE(kMsgFlangeBound, msg::LIMIT, next, static_cast<float>(pass));
            break;
        }
        m = next;
    }
    // Allowable pressure of a given cover thickness: the operating rule
    // solved for P with Wm1 proportional to P,
    //   P = S E (tg - J)^2 / (X G^2 (C + 1.9 (Wm1 / P) hG / G^3)).
    if (a.given_thickness > 0 && a.p > 0) {
        const float net = a.given_thickness - a.cladding;
        const float denom =
            a.x * a.g * a.g * (a.c + 1.9f * (a.wm1 / a.p) * a.hg / (a.g * a.g * a.g));
        a.mawp = (net > 0 && denom > 0) ? a.s * a.e * net * net / denom : 0.0f;
    }
}

}  // namespace hx
