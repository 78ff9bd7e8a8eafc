// B_SPCFL: the designed-flange driver. One pass runs the steps (materials,
// geometry defaults, the given layout or the design search with the hub
// passes, results and partner parts); the calculation repeats with the
// thickness-dependent substitute of the flange material.
#include "parts/flanges/designed_flange.h"

#include "data/components.h"
#include "data/general_cells.h"
#include "material/bolt_series.h"
#include "parts/flanges/designed_flange_work.h"
#include "parts/flanges/flange_debug.h"
#include "parts/flanges/flange_messages.h"
#include "parts/flanges/flange_rating.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/flange_sizing_helpers.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

using namespace spcfl;

inline constexpr int64_t kMsgTableExhausted = 1;
inline constexpr int64_t kMsgTableExhausted29 = 936;
inline constexpr int64_t kMsgAreaShort = 244;
inline constexpr int64_t kMsgFinalAreaShort = 366;
inline constexpr int kMaterialChecks = 5;
inline constexpr int kHubPasses = 10;

// The hub of the next hub pass: a missing slope drops by 0.025 while at
// least 0.124; a given slope with a missing length grows the length by the
// thickness step while it is at most 3 g0.
void next_hub(float& hub, float& slope, float g0, bool searched, int first) {
    if (!searched) return;
    if (ca(fca::flange_word(first, fca::HUB_SLOPE)) <= 0) {
        if (slope >= 0.124f) slope -= 0.025f;
    } else if (ca(fca::flange_word(first, fca::HUB_LENGTH)) <= 0 && hub <= 3.0f * g0) {
        hub += RC(1);
    }
}

// The given layout checked by B_FLGRT (design mode with the outside
// diameter given): the gasket against the bore, bolt holes and circle, the
// bolt in the table, the spacing, the circle against the hub, the outside
// diameter against the edge distance.
void rate_given_layout(const Spcfl& s) {
    FlgrtArgs r;
    r.type = static_cast<float>(s.type);
    r.mating_type = s.mating ? static_cast<float>(s.m_type) : 0.0f;
    r.family_m = s.mating ? s.m_family : 0;
    r.dn_m = s.m_dn;
    r.dh_m = s.m_dh;
    r.g_m = s.m_g8;
    r.width_m = s.m_width;
    r.mating_component = static_cast<float>(s.m_comp);
    r.a = ca(fca::OUTSIDE_DIAMETER);
    r.c = ca(fca::BOLT_CIRCLE);
    r.n = ca(fca::BOLT_COUNT);
    r.d = ca(fca::BOLT_DIAMETER);
    r.gasket_inside = ca(fca::GASKET_INSIDE_SWITCH);
    r.standard = s.family >= 7 ? 1.0f : 0.0f;
    r.dn = s.dn;
    r.dh = s.dh;
    r.w0 = s.weld;
    r.family = s.family;
    r.joint_kind = s.kind;
    r.option = ca(fca::BOLTING_OPTION);
    r.g = ca(fca::GASKET_OD) > 0 ? ca(fca::GASKET_OD) : s.id + 2.0f * s.width;
    r.width = s.width;
    r.fixed_gasket = ca(fca::FIXED_GASKET);
    r.bore = s.bore;
    B_FLGRT(r);
}

// One pass of the calculation with the current materials; false when the
// call ends without a result.
bool spcfl_pass(Spcfl& s) {
    if (!materials(s)) return false;
    s.ab_sa = trunc_to_int(RC(240)) == 2 || trunc_to_int(X(139)) == 2;
    if (trunc_to_int(X(139)) == 1) s.ab_sa = false;
    s.bolt_stress = trunc_to_int(X(1105)) == 2;
    s.full_face = trunc_to_int(X(961)) == 1;
    if (ca(fca::OUTSIDE_DIAMETER) > 0 && trunc_to_int(ca(fca::BOLTING_OPTION)) == 4) RC(93) = 1;
    s.ratio = X(1779) > 1 ? X(1779) : RC(253);
    if (!(s.ratio > 0) || s.bolt_stress) s.ratio = 1;
    s.wrench = trunc_to_int(X(1245)) == 2;
    s.retained = retained_ring_gasket(ca(fca::GASKET_MATERIAL)) ||
                 (s.mating && retained_ring_gasket(XFL(xfl::GASKET_MATERIAL_MATING)));
    geometry(s);
    rib_factors(s);
    if (s.mode == 0) attached_cylinder_checks(s);
    s.width0 = s.width;
    s.id0 = s.id;
    s.m_width0 = s.m_width;
    s.m_id0 = s.m_id;
    BOLT_TABLE& bt = engine().bolt_table;
    if (bt.rows == 0)
        B_SET_BOLT_TABLE(bt, RC(167), gen::bolt_standard(), ZDIMG(comp::GENERAL_CODES));
    const bool design = s.mode == 0 && ca(fca::OUTSIDE_DIAMETER) <= 0;
    if (!design) {
        // The given layout: one evaluation.
        if (s.mode == 0) rate_given_layout(s);
        int i = 1;
        const float dgiven = ca(fca::BOLT_DIAMETER) / lf();
        while (i < bt.rows && bt.size(i) < dgiven - 0.001f) ++i;
        s.size = i;
        layout(s, bt, false);
        if (ca(fca::BOLT_COUNT) > 0) s.n = ca(fca::BOLT_COUNT);
        if (ca(fca::GASKET_WIDTH) > 0) s.width = ca(fca::GASKET_WIDTH);
        if (ca(fca::GASKET_OD) > 0) s.g8 = ca(fca::GASKET_OD);
        if (ca(fca::GASKET_WIDTH_MATING) > 0) s.m_width = ca(fca::GASKET_WIDTH_MATING);
        if (ca(fca::GASKET_OD_MATING) > 0) s.m_g8 = ca(fca::GASKET_OD_MATING);
        const Evaluation ev = evaluate(s, false);
        store_layout(s);
        if (ev.ok) partner_calls(s);
        return ev.ok;
    }
    // Design. A hubbed flange with a missing hub length or slope is designed
    // up to 10 times with the hub changed in between, and the hub of least
    // cost is designed once more.
    const bool own_hub = s.family == 3 && (ca(fca::HUB_LENGTH) <= 0 || ca(fca::HUB_SLOPE) <= 0);
    const bool mating_hub = s.mating && s.m_family == 3 &&
                            (ca(fca::HUB_LENGTH_MATING) <= 0 || ca(fca::HUB_SLOPE_MATING) <= 0);
    if (own_hub || mating_hub) {
        float best = 0, best_h = s.hub, best_s = s.slope;
        float best_m = 0, best_mh = s.m_hub, best_ms = s.m_slope;
        for (int pass = 1; pass <= kHubPasses; ++pass) {
            if (!design_search(s, bt)) break;
            if (s.family == 3) {
                const float figure = hub_cost_figure(s, false);
                if (pass == 1 || figure < best) {
                    best = figure;
                    best_h = s.hub;
                    best_s = s.slope;
                }
            }
            if (s.mating && s.m_family == 3) {
                const float figure = hub_cost_figure(s, true);
                if (pass == 1 || figure < best_m) {
                    best_m = figure;
                    best_mh = s.m_hub;
                    best_ms = s.m_slope;
                }
            }
            next_hub(s.hub, s.slope, s.g0, own_hub, fca::TYPE);
            next_hub(s.m_hub, s.m_slope, s.m_g0, mating_hub, fca::TYPE_MATING);
            s.dh = s.dn + 2.0f * s.hub * s.slope;
            if (s.mating && s.m_family == 3) s.m_dh = s.m_dn + 2.0f * s.m_hub * s.m_slope;
        }
        s.hub = best_h;
        s.slope = best_s;
        if (s.family == 3) s.dh = s.dn + 2.0f * s.hub * s.slope;
        s.m_hub = best_mh;
        s.m_slope = best_ms;
        if (s.mating && s.m_family == 3) s.m_dh = s.m_dn + 2.0f * s.m_hub * s.m_slope;
        XFL(xfl::HUB_LENGTH) = s.hub;
        XFL(xfl::HUB_SLOPE) = s.slope;
        XFL(xfl::HUB_LENGTH_MATING) = s.m_hub;
        XFL(xfl::HUB_SLOPE_MATING) = s.m_slope;
    }
    // A bolt count grown to its step bound (message 202): not designed.
    if (s.bounded) return false;
    const bool found = design_search(s, bt);
    if (s.bounded) return false;
    if (!found && s.exhausted) {
        const int64_t number =
            (RC(168) == 1 || bt.rows == 29) ? kMsgTableExhausted29 : kMsgTableExhausted;
        B_EMIT_MESSAGE(number, msg::LIMIT, bt.rows > 0 ? bt.size(bt.rows) * lf() : 0.0f, 0);
        return false;
    }
    store_layout(s);
    if (found) partner_calls(s);
    if (!s.bolt_stress && XFL(xfl::AB) < XFL(xfl::AM) - 0.05f) {
        B_EMIT_MESSAGE(kMsgAreaShort, msg::LIMIT, XFL(xfl::AM), XFL(xfl::AB));
        B_EMIT_MESSAGE(kMsgFinalAreaShort, msg::WARNING, XFL(xfl::AB), XFL(xfl::AM));
    }
    return found;
}

// A front shell flange 21 without a front flange 17 (equipment kind not 5,
// design run): bolted to a like flange on the shell, so the body cylinder
// (words 221-270) is the shell's first record as the joint driver kept it,
// and the mating flange words are the flange's own.
void front_shell_flange() {
    const auto& shell = engine().flange_tables.shell_record_copy;
    if (trunc_to_int(ZTKS(comp::TUBE_SIDE)) == 5 || ZMAT(comp::BODY_FLANGE_FIRST) > 0 ||
        !(ZMAT(comp::BODY_FLANGE_FIRST + 4) > 0) || trunc_to_int(RC(4)) != 1 ||
        trunc_to_int(ca(fca::COMPONENT)) != 21 || !(shell(5) > 0))
        return;
    auto& w = engine().calc_args.word;
    for (int k = 1; k <= fca::CYLINDER_WORDS; ++k) w(fca::body_word(k)) = shell(k);
    for (int k = fca::TYPE; k <= fca::TYPE + 14; ++k) w(k + fca::MATING_OFFSET) = w(k);
    w(fca::PARTNER_COMPONENT_MATING) = w(fca::PARTNER_COMPONENT);
    w(fca::COMPONENT_MATING) = w(fca::COMPONENT);
}

}  // namespace

int flange_family(float type) {
    const int t = trunc_to_int(type);
    if ((t >= 11 && t <= 17) || (t >= 21 && t <= 24)) return 1;
    if (t >= 30 && t <= 32) return 2;
    if ((t >= 18 && t <= 20) || (t >= 25 && t <= 27) || t == 41) return 3;
    if (t == 42) return 4;
    if (t == 51 || t == 52) return 7;
    if (t == 53) return 8;
    if (t == 54) return 9;
    return 0;
}

void B_SPCFL() {
    host_status_line(1, " B_SPCFL - Calculating flanges");
    const float entry_comp = RC(10);
    clear_xfl();
    front_shell_flange();
    const float kind = ca(fca::JOINT_KIND) != 0 ? ca(fca::JOINT_KIND) : 1.0f;
    const int family = flange_family(ca(fca::TYPE));
    const int m_family = flange_family(ca(fca::TYPE_MATING));
    const auto designed = [](int f) { return (f >= 1 && f <= 4) || (f >= 7 && f <= 9); };
    const bool unsupported =
        kind < 1 || kind > 4 || !designed(family) || (m_family != 0 && !designed(m_family));
    if (unsupported) {
        if (ca(fca::COMPONENT) > 0) RC(10) = ca(fca::COMPONENT);
        B_EMIT_MESSAGE(kMsgFlangeJointNotBuilt, msg::ERROR, kind,
                       ca(fca::TYPE_MATING) > 0 ? ca(fca::TYPE_MATING) : ca(fca::TYPE));
        RC(10) = entry_comp;
        return;
    }
    if (spfl_debug_on()) write_spfl_record(" B_SPCFL");
    // Joint kinds 3 and 4 share the outside diameter, the bolt circle and a
    // gasket diameter given on one side only; hubs of types 40 and 41 take
    // the other flange's given hub.
    if (m_family > 0 && kind >= 3) {
        auto& w = engine().calc_args.word;
        if (w(fca::OUTSIDE_DIAMETER) <= 0)
            w(fca::OUTSIDE_DIAMETER) = w(fca::OUTSIDE_DIAMETER_MATING);
        if (w(fca::BOLT_CIRCLE) <= 0) w(fca::BOLT_CIRCLE) = w(fca::BOLT_CIRCLE_MATING);
        if (w(fca::GASKET_OD) <= 0) w(fca::GASKET_OD) = w(fca::GASKET_OD_MATING);
        if (w(fca::GASKET_OD_MATING) <= 0) w(fca::GASKET_OD_MATING) = w(fca::GASKET_OD);
        const int mt = trunc_to_int(w(fca::TYPE_MATING)), ft = trunc_to_int(w(fca::TYPE));
        for (int k = 0; k < 2; ++k) {
            const int own = fca::HUB_LENGTH + k, mate = fca::HUB_LENGTH_MATING + k;
            if ((mt == 40 || mt == 41) && w(mate) <= 0) w(mate) = w(own);
            if ((ft == 40 || ft == 41) && w(own) <= 0) w(own) = w(mate);
        }
    }
    // A flange whose allowable was not given is checked against the
    // thickness-dependent substitute of its material after each pass, and
    // the calculation runs again with the substitute; on the third check a
    // return to the first material ends an alternation between two.
    float first_material = 0;
    for (int check = 1;; ++check) {
        Spcfl s;
        s.mode = trunc_to_int(ca(fca::MODE));
        s.comp = trunc_to_int(ca(fca::COMPONENT));
        if (s.comp > 0) RC(10) = static_cast<float>(s.comp);
        XFL(xfl::CALLER_COMPONENT) = entry_comp;
        s.p = ca(fca::P) != 0 ? ca(fca::P) : 0.0001f;
        s.pm = ca(fca::P_MATING) != 0 ? ca(fca::P_MATING) : 0.0001f;
        s.temp = ca(fca::T);
        s.temp_m = ca(fca::T_MATING);
        s.ambient = ambient_temperature();
        // Lap rings of types 31 and 32 carry no corrosion allowance.
        const int own_type = trunc_to_int(ca(fca::TYPE));
        s.corrosion =
            s.mode == 1 || own_type == 31 || own_type == 32 ? 0.0f : ca(fca::NECK_CORROSION);
        XFL(xfl::PRESSURE) = s.p;
        XFL(xfl::PRESSURE_MATING) = s.pm;
        XFL(xfl::TEMPERATURE) = s.temp;
        XFL(xfl::TEMPERATURE_MATING) = s.temp_m;
        XFL(xfl::CORROSION) = s.corrosion;
        s.family = family;
        s.type = trunc_to_int(ca(fca::TYPE));
        if (s.type == 19) s.type = 11;
        XFL(xfl::TYPE_CODE) = static_cast<float>(s.type);
        XFL(xfl::FLANGE_FAMILY) = static_cast<float>(s.family);
        XFL(xfl::JOINT_KIND) = kind == 4 ? 3.0f : kind;
        s.kind = trunc_to_int(kind);
        s.mating = m_family > 0;
        if (s.mating) {
            s.m_type = trunc_to_int(ca(fca::TYPE_MATING));
            s.m_family = m_family;
            s.m_comp = trunc_to_int(ca(fca::COMPONENT_MATING));
            s.m_corrosion = s.mode == 1 ? 0.0f : ca(fca::BODY_CORROSION);
            XFL(xfl::TYPE_CODE_MATING) = static_cast<float>(s.m_type);
            XFL(xfl::MATING_FAMILY) = static_cast<float>(m_family);
            XFL(xfl::CORROSION_MATING) = s.m_corrosion;
        }
        const bool done = spcfl_pass(s);
        if (!done || ca(fca::SFO_GIVEN) != 0) break;
        const float material = XFL(xfl::FLANGE_MATERIAL);
        if (check == 1) first_material = material;
        if (check == 3 && material == first_material) break;
        const float size =
            XFL(xfl::THICKNESS) + (s.family == 3 || s.family == 4 ? XFL(xfl::HUB_LENGTH) : 0.0f);
        float next = substitute(11, material, size);
        if (next == material) next = substitute(12, material, size);
        if (next == material) break;
        if (check >= kMaterialChecks) {
            B_EMIT_MESSAGE(kMsgFlangeBound, msg::LIMIT, next, static_cast<float>(check));
            break;
        }
        engine().calc_args.word(fca::MATERIAL) = next;
    }
    note_substitute(ca(fca::COMPONENT), XFL(xfl::FLANGE_MATERIAL));
    // The mating flange's material is set only when a mating flange is evaluated.
    if (m_family > 0) note_substitute(ca(fca::COMPONENT_MATING), XFL(xfl::MATING_MATERIAL));
    note_substitute(ca(fca::BOLTING_COMPONENT), XFL(xfl::BOLT_MATERIAL));
    RC(10) = entry_comp;
}

}  // namespace hx
