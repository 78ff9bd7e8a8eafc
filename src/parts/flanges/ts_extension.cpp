/*
 * Sizes or rates a bolted ring in one loop that refreshes the allowable, rebuilds gasket arm, load
 * and shape factor, and then either turns a given thickness into allowable loads or solves for the
 * thickness. In the second case a material that depends on thickness can send the loop round
 * again. Intermediate values go to the shared flange record (XFL). In mode 0 a stiffness pass
 * follows, which may thicken the ring and fills the slot kept in the engine's flange tables.
 */
#include "parts/flanges/ts_extension.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "material/mat_prop_hook.h"
#include "material/material_header_words.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/flanges/flange_messages.h"
#include "parts/flanges/flange_record.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

inline constexpr int64_t kMsgAllowableMissing = 237;
inline constexpr int64_t kMsgRingRigidity = 824;
inline constexpr int kExtensionSubstitutions = 10;

float fetch_word(int64_t kind, float material, float temperature, float size = 0) {
    float t = temperature;
    fetch_mat_prop(kind, material, t, size, size);
    // The fetch leaves its answer in the engine's shared material results, so the next fetch
    // overwrites it.
    return engine().material.result(1);
}

// Appendix 2 shape factor Y of a ring of ratio K.
float shape_y(float k) {
    // Guards both divisions below; the caller takes the 0 as an unusable ring. For K = 1.5 the
    // formula gives about 4.96.
    if (!(k > 1)) return 0;
    const float k2 = k * k;
    return (5.7169f * k2 * std::log10(k) / (k2 - 1.0f) + 0.66845f) / (k - 1.0f);
}

// The rigidity option of the ring (Appendix 2-14): 2 when input item 1105
// is 2, else input item 1699 (0 counts as 1); 2 leaves J above 1 unchecked.
int rigidity_option() {
    return trunc_to_int(X(1105)) == 2 ? 2 : std::max(1, trunc_to_int(X(1699)));
}

float ring_kl() {
    return X(31) > 0 ? X(31) : 0.2f;
}

}  // namespace

void B_FLG_TS_EXTENSION(TsExtensionArgs& a) {
    a.hg = 0;
    a.m_over_b = 0;
    const float lf = RC(100) > 0 ? RC(100) : 1.0f;
    const int comp = trunc_to_int(RC(10));
    auto& tables = engine().flange_tables;
    // A component other than 24 or 25 keeps the slot set earlier; the clamp below keeps the table
    // index valid.
    if (comp == 24) tables.ts_extension_slot = 1;
    if (comp == 25) tables.ts_extension_slot = 2;
    const int slot = std::clamp(trunc_to_int(tables.ts_extension_slot), 1, 2);
    a.slot = slot;
    a.w_stress = a.w_rigidity = 0;
    const bool given = a.t > 0;
    const float spacing = XFL(xfl::SPACING_CORRECTION) > 0 ? XFL(xfl::SPACING_CORRECTION) : 1.0f;
    float material = a.material;
    float moment = 0, k = 0;
    for (int pass = 1;; ++pass) {
        a.s = a.s_given;
        if (!(a.s > 0)) {
            if (material == 0) B_EMIT_MESSAGE(kMsgAllowableMissing, msg::WARNING, a.s_given, 0);
            a.s = design_stress_from_fetch(fetch_word(5, material, a.temp), material);
        }
        const float b = a.dn + 0.125f * lf;
        // Midpoint between B' and the gasket diameter widened by two welds: B' = 20.125, gasket 22
        // and weld 0.25 give 21.3125, so a bolt circle of 25 leaves an arm of 1.84375.
        const float gr = (2.0f * a.weld + a.gasket_od + b) / 2.0f;
        a.hg = (a.c - gr) / 2.0f;
        // Turns the recorded moment back into a load so that it can be compared with Wm1; without
        // an arm Wm1 governs.
        const float seating = XFL(xfl::ARM_HG) > 0 ? XFL(xfl::MG_SCALED) / XFL(xfl::ARM_HG) : 0.0f;
        const float w = std::max(seating, a.wm1);
        moment = w * a.hg * spacing;
        a.m_over_b = b > 0 ? moment / b : 0.0f;
        k = b > 0 ? (a.ratio_switch > 0 ? a.c : a.a) / b : 0.0f;
        const float y = shape_y(k);
        XFL(xfl::TS_EXT_B) = b;
        XFL(xfl::TS_EXT_HG) = a.hg;
        XFL(xfl::TS_EXT_M_OVER_B) = a.m_over_b;
        XFL(xfl::TS_EXT_REACTION) = gr;
        XFL(xfl::TS_EXT_LOAD) = w;
        XFL(xfl::TS_EXT_K) = k;
        XFL(xfl::TS_EXT_Y) = y;
        if (!(a.s > 0) || !(y > 0) || !(a.hg > 0)) {
            // No allowable, a ring no wider than its bore, or a gasket
            // reaction outside the bolt circle: no ring-flange result.
            B_EMIT_MESSAGE(kMsgFlangeZeroDivisor, msg::ERROR, !(a.s > 0) ? 1.0f : 2.0f, 0);
            // Clears a thickness that an earlier substitution pass may have left.
            if (!given) a.t = 0;
            return;
        }
        if (given) {
            // The operating bolt load each check allows at the thickness
            // as built: the ring stress S t^2 B' / (Y hG), and J = 1 of
            // Appendix 2-14 under M = Wm1 hG, Wm1 = E t^3 KL ln K / (109.4
            // hG). The smaller governs.
            const float t2 = a.t * a.t;
            // S = 20000, t = 2, Y = 5, B' = 20, hG = 2 and a spacing factor of 1 give 16000 here
            // and a load of 160000 below.
            a.m_over_b = a.s * t2 / y;
            a.w_stress = a.s * t2 * b / (y * a.hg * spacing);
            if (rigidity_option() != 2) {
                const float e = 1.0e6f * fetch_word(8, material, a.temp);
                const float ln_k = std::log(k);
                if (e > 0 && ln_k > 0)
                    a.w_rigidity = e * t2 * a.t * ring_kl() * ln_k / (109.4f * a.hg * spacing);
            }
            a.wm1 = a.w_rigidity > 0 ? std::min(a.w_stress, a.w_rigidity) : a.w_stress;
            break;
        }
        a.t_raw = std::sqrt(a.m_over_b * y / a.s);
        a.t = B_ROUND_TO_STEP(a.t_raw, 1, RC(1));
        // A given allowable does not vary with the material, so no substitution is sought.
        if (a.s_given > 0) break;
        // Kind 11 is asked first and changes only the working material; kind 12 is the fallback
        // and also updates the caller's. Either one repeats the sizing with the new allowable.
        float next = fetch_word(11, material, 70, a.t);
        bool keep = false;
        if (!(next > 0) || next == material) {
            next = fetch_word(12, material, 70, a.t);
            keep = true;
        }
        if (!(next > 0) || next == material) break;
        if (pass >= kExtensionSubstitutions) {
            B_EMIT_MESSAGE(kMsgFlangeBound, msg::LIMIT, next, static_cast<float>(pass));
            break;
        }
        material = next;
        if (keep) a.material = next;
    }
    // Ambient allowable.
    const float ta = RC(11) < 2 ? 70.0f : 20.0f;
    a.s_ambient = design_stress_from_fetch(fetch_word(5, material, ta), material);
    // These words belong to the ambient fetch just made, so no other fetch may come between.
    if (trunc_to_int(RC(24)) == 2) {
        XFL(xfl::TS_EXT_CODE2_WORDS) = engine().material.result(mhw::PRODUCT_FORM);
        XFL(xfl::TS_EXT_CODE2_WORDS + 1) = engine().material.result(mhw::CATEGORY);
    }
    XFL(xfl::TS_EXT_MATERIAL) = material;
    if (a.mode != 0) return;
    // Rigidity of the ring, J = 109.4 M / (ln K t^3 KL E) (Appendix 2-14),
    // raised by the thickness step to 1 unless the thickness is given.
    const int option = rigidity_option();
    const bool fixed = cell::tubesheet_flange_given_thickness(comp::FRONT_TUBESHEET_FLANGE) > 0;
    float tr = fixed ? cell::tubesheet_flange_given_thickness(comp::FRONT_TUBESHEET_FLANGE) : a.t;
    const float kl = ring_kl();
    const float e = 1.0e6f * fetch_word(8, material, a.temp);
    // J falls with the cube of thickness at a fixed moment: 1.3 at 2 becomes 1.08 at 2.125 and
    // 0.91 at 2.25. A denominator not above 0 yields 0, which passes the check.
    const auto index = [&](float thickness) {
        const float den = std::log(k) * thickness * thickness * thickness * kl * e;
        return den > 0 ? 109.4f * moment / den : 0.0f;
    };
    float j = index(tr);
    // Without a positive step the loop could not advance.
    if (j > 1 && option != 2 && !fixed && RC(1) > 0) {
        int steps = 0;
        while (j > 1 && steps < kFlangeStepBound) {
            tr += RC(1);
            j = index(tr);
            ++steps;
        }
        if (j > 1) B_EMIT_MESSAGE(kMsgFlangeBound, msg::LIMIT, tr, static_cast<float>(steps));
    }
    // Stiffness can only raise the thickness; t_raw keeps the unrounded stress result.
    if (tr > a.t) a.t = tr;
    if (j > 1 && option != 2) B_EMIT_MESSAGE(kMsgRingRigidity, msg::WARNING, j, 0);
    // Stored even when option 2 waives the limit; the last field tells readers which case applies.
    TS_EXTENSION_RING& ring = tables.ts_extension_rings[static_cast<std::size_t>(slot - 1)];
    ring.k = k;
    ring.kl = kl;
    ring.e = e;
    ring.j = j;
    ring.moment = moment;
    ring.thickness = tr;
    ring.rigidity_required = option != 2;
}

}  // namespace hx
