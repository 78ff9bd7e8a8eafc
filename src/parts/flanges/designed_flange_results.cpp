// Designed flange, step 6: the results of the settled layout in XFL, the
// cost figure of the hub search, and the partner parts of the joint: a
// tubesheet extension bolted like a flange and a bolted flat cover.
#include <algorithm>
#include <cmath>

#include "data/component_arrays.h"
#include "data/not_given.h"
#include "parts/flanges/bolted_cover.h"
#include "parts/flanges/designed_flange_work.h"
#include "parts/flanges/flange_fabrication.h"
#include "parts/flanges/flange_messages.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/ts_extension.h"
#include "run/messages.h"
#include "util/float_to_int.h"

namespace hx::spcfl {

namespace {

inline constexpr int64_t kMsgMatingGasketNarrow = 323;
inline constexpr int64_t kMsgExtensionThin = 707;
inline constexpr int64_t kCostClassGroups = 20;  // run-control cells 521-540

// A word of the flange's load block: its own copy once a mating flange was
// evaluated after it.
float own_word(const Spcfl& s, int n) {
    return XFL(s.mating ? n + xfl::OWN_BLOCK_OFFSET : n);
}

// The governing operating bolt load of the joint.
float governing_wm1(const Spcfl& s) {
    // Wm1 of the mating flange is there only when a mating flange was evaluated.
    const float mating = s.mating ? XFL(xfl::WM1_MATING) : 0.0f;
    return std::max<float>({XFL(xfl::WM1), mating, ca(fca::MIN_BOLT_LOAD)});
}

// A tubesheet extended beyond its shell and bolted like a flange (word 156
// or 157): the loose ring flange of the tubesheet component, its bore at the
// cylinder on the far side of the joint.
void tubesheet_extension(const Spcfl& s) {
    if (!(ca(fca::TS_EXT_MATERIAL) > 0 || ca(fca::TS_EXT_S_GIVEN) > 0)) return;
    const float entry = RC(10);
    int comp = (s.mating ? s.m_comp : s.comp) + 7;
    if (trunc_to_int(RC(4)) == 2) comp = 24;
    RC(10) = static_cast<float>(comp);
    const float wm1 = governing_wm1(s);
    TsExtensionArgs a;
    a.temp = ca(fca::T);
    if (s.mating) {
        a.dn = s.m_dn;
        a.weld = s.m_w0;
    } else {
        a.dn = ca(fca::BODY_OD);
        const float g0 = (ca(fca::BODY_OD) - ca(fca::BODY_ID)) / 2.0f;
        a.weld = g0 > 0 ? up(0.7f * g0 / 0.707f, RC(1)) : 0.0f;
    }
    a.t = XFL(xfl::PARTNER_VALUE);
    a.gasket_od = s.g8;
    a.a = s.a;
    a.c = s.c;
    a.wm1 = wm1;
    a.s_given = ca(fca::TS_EXT_S_GIVEN);
    a.material = ca(fca::TS_EXT_MATERIAL);
    a.ratio_switch = ca(fca::RATIO_SWITCH);
    a.mode = s.mode;
    B_FLG_TS_EXTENSION(a);
    XFL(xfl::PARTNER_VALUE) = a.t;
    XFL(xfl::TS_EXT_ALLOWABLE) = a.s;
    XFL(xfl::TS_EXT_THICKNESS_RAW) = a.t_raw;
    XFL(xfl::TS_EXT_AMBIENT_ALLOWABLE) = a.s_ambient;
    engine().calc_args.word(fca::TS_EXT_MATERIAL) = a.material;
    // The pressure the given extension's bolt load allows: Wm1 = Hp + H
    // grows with P, so each check's allowable load over (Hp + H)/P is the
    // pressure it allows; the smaller (a.wm1) rates the ring.
    const float per_p = s.p > 0 ? (own_word(s, xfl::HP) + own_word(s, xfl::H)) / s.p : 0.0f;
    if (ca(fca::PARTNER_THICKNESS) > 0) {
        const auto pressure = [&](float load) { return per_p > 0 ? load / per_p : 0.0f; };
        XFL(xfl::TS_EXT_MAWP) = pressure(a.wm1);
        if (s.mode == 1 || s.mode == 2) {
            // The rating runs: at the design temperature (2) and new and
            // cold (1), kept by check for the ring's page.
            TS_EXTENSION_RING& ring =
                engine().flange_tables.ts_extension_rings[static_cast<std::size_t>(a.slot - 1)];
            const std::size_t run = s.mode == 2 ? 0 : 1;
            ring.mawp_stress[run] = pressure(a.w_stress);
            ring.mawp_rigidity[run] = pressure(a.w_rigidity);
        }
    }
    if (cell::tubesheet_flange_given_thickness(comp::FRONT_TUBESHEET_FLANGE) > 0) {
        XFL(xfl::PARTNER_VALUE) =
            cell::tubesheet_flange_given_thickness(comp::FRONT_TUBESHEET_FLANGE) -
            cell::tubesheet_flange_given_step_depth(comp::FRONT_TUBESHEET_FLANGE);
        if (XFL(xfl::TS_EXT_THICKNESS_RAW) > XFL(xfl::PARTNER_VALUE))
            B_EMIT_MESSAGE(kMsgExtensionThin, msg::WARNING, XFL(xfl::TS_EXT_THICKNESS_RAW),
                           XFL(xfl::PARTNER_VALUE));
    }
    const float gr = XFL(xfl::TS_EXT_REACTION);
    if (s.mode == 0 && (comp == 24 || comp == 25)) A(18, comp) = gr;
    // The moments of the flange's loads about the extension's reaction.
    const float g_own = own_word(s, xfl::G_REACTION);
    XFL(xfl::TS_EXT_GASKET_MOMENT) = XFL(xfl::W) * 0.5f * (gr - g_own);
    const float e = (s.c - gr) / 2.0f;
    const auto part = [&](int arm, int load) {
        return std::trunc((own_word(s, arm) - e) * own_word(s, load));
    };
    XFL(xfl::TS_EXT_SUM_MOMENT) =
        part(xfl::ARM_HD, xfl::HD) + part(xfl::ARM_HG, xfl::HG) + part(xfl::ARM_HT, xfl::HT);
    keep_own_flange_block();
    RC(10) = entry;
}

// A bolted flat cover closing the flange (word 151, or words 152 and 153).
void bolted_cover(Spcfl& s) {
    if (!(ca(fca::COVER_MATERIAL) > 0 ||
          (ca(fca::COVER_S_GIVEN) > 0 && ca(fca::COVER_SA_GIVEN) > 0)))
        return;
    const float entry = RC(10);
    int comp = trunc_to_int(ca(fca::COMPONENT)) - 14;
    if (comp == 8) comp = 7;
    if (trunc_to_int(RC(4)) == 2) comp = 5;
    RC(10) = static_cast<float>(comp);
    if (!(s.sb > 0)) bolt_allowables(s, s.d);
    XFL(xfl::COVER_G) = own_word(s, xfl::G_REACTION);
    for (int k = 0; k < 4; ++k) XFL(xfl::COVER_FETCH_WORDS + k) = XFL(xfl::CODE2_WORDS + k);
    const bool code1 = trunc_to_int(ca(fca::DESIGN_CODE)) == 1;
    // The cover's joint efficiency is given only when the job gives one.
    set_not_given(engine().records.write.word, xfl::COVER_E_GIVEN);
    if (code1) {
        XFL(xfl::COVER_C_GIVEN) = ca(fca::COVER_C_GIVEN);
        if (ca(fca::COVER_JOINT_E) > 0) XFL(xfl::COVER_E_GIVEN) = ca(fca::COVER_JOINT_E);
    }
    BoltedCoverArgs a;
    a.p = s.p + XFL(xfl::PE);
    a.temp = ca(fca::T);
    a.g = XFL(xfl::COVER_G);
    a.wm1 = XFL(xfl::WM1);
    a.w = XFL(xfl::W);
    a.hg = own_word(s, xfl::ARM_HG);
    a.ab = XFL(xfl::AB);
    a.material = ca(fca::COVER_MATERIAL);
    a.s_given = ca(fca::COVER_S_GIVEN);
    if (comp == 5 && X(1325) > 0) a.s_given = X(1325);
    if (comp == 6 && X(1321) > 0) a.s_given = X(1321);
    a.sa_given = ca(fca::COVER_SA_GIVEN);
    a.e_given = ca(fca::COVER_E_GIVEN);
    a.flange_material = XFL(xfl::FLANGE_MATERIAL);
    const int passes = trunc_to_int(ca(fca::PASS_COUNT));
    a.pass_flag = (passes == 2 && comp == 6 && trunc_to_int(RC(187)) == 1) ? 0.0f
                  : passes >= 2                                            ? 1.0f
                                                                           : 0.0f;
    a.bolting_option = ca(fca::BOLTING_OPTION);
    a.c_given = XFL(xfl::COVER_C_GIVEN);
    a.sb = XFL(xfl::SB) > 0 ? XFL(xfl::SB) : s.sb;
    a.efficiency_given = given(engine().records.write.word, xfl::COVER_E_GIVEN).value_or(0.0f);
    a.x = ca(fca::COVER_X);
    a.given_thickness = (ca(fca::COVER_THICKNESS) > 0 && trunc_to_int(RC(4)) == 1)
                            ? ca(fca::COVER_THICKNESS)
                            : 0.0f;
    B_FLG_BOLTED_COVER(a);
    XFL(xfl::COVER_EM) = a.em;
    XFL(xfl::COVER_T_OPERATING) = a.t_operating;
    XFL(xfl::COVER_T_SEATING) = a.t_seating;
    XFL(xfl::COVER_T_DEFLECTION) = a.t_deflection;
    XFL(xfl::COVER_T_REQUIRED) = a.t_required;
    XFL(xfl::COVER_S) = a.s;
    XFL(xfl::COVER_SA) = a.sa;
    if (!(a.s_given > 0))
        for (int k = 0; k < 4; ++k) XFL(xfl::COVER_FETCH_WORDS + k) = a.fetch_words[k];
    XFL(xfl::COVER_DEFLECTION) = a.deflection;
    XFL(xfl::COVER_DEFLECTION_LIMIT) = a.deflection_limit;
    XFL(xfl::COVER_T_DEFLECTION_NEED) = a.t_deflection_need;
    XFL(xfl::COVER_C) = a.c;
    XFL(xfl::COVER_E) = a.e;
    XFL(xfl::COVER_CLADDING) = a.cladding;
    if (a.given_thickness > 0) XFL(xfl::COVER_MAWP) = a.mawp;
    if (code1) XFL(xfl::COVER_X) = a.x;
    RC(10) = entry;
}

}  // namespace

// The cost figure of the hub search: the material group's class value
// (run-control cell 520 + group) chooses weight (2), machining hours (1) or
// cost (any other).
float hub_cost_figure(const Spcfl& s, bool mating) {
    const float material = ca(mating ? 72 : 52);
    int64_t group = static_cast<int64_t>(fetch_header_word(material, 5));
    if (group < 1) group = 1;
    if (group > kCostClassGroups) {
        B_EMIT_MESSAGE(kMsgIndexOutOfRange, msg::ERROR, static_cast<float>(group),
                       static_cast<float>(kCostClassGroups));
        group = 1;
    }
    const float gasket_temp =
        ca(fca::GASKET_MATERIAL_MATING) > 0 ? s.temp : std::max(s.temp, s.temp_m);
    const FlangeCost c =
        mating ? B_FLG_COST(material, gasket_temp, ca(fca::COST_FACTOR), s.m_bore,
                            XFL(xfl::HUB_G1_MATING), s.m_slope, s.m_hub, XFL(xfl::THICKNESS_MATING),
                            s.a, s.d, s.n)
               : B_FLG_COST(material, gasket_temp, ca(fca::COST_FACTOR), s.bore, XFL(xfl::HUB_G1),
                            s.slope, s.hub, XFL(xfl::THICKNESS), s.a, s.d, s.n);
    const int cls = trunc_to_int(RC(520 + trunc_to_int(group)));
    return cls == 2 ? c.weight : cls == 1 ? c.hours : c.cost;
}

void store_layout(const Spcfl& s) {
    XFL(xfl::OUTSIDE_DIAMETER) = s.a;
    XFL(xfl::BOLT_CIRCLE) = s.c;
    XFL(xfl::GASKET_OD) = s.g8;
    XFL(xfl::BOLT_COUNT) = s.n;
    XFL(xfl::BOLT_DIAMETER) = s.d;
    XFL(xfl::GASKET_WIDTH) = s.width;
    if (s.mating) {
        XFL(xfl::GASKET_OD_MATING) = s.m_g8;
        XFL(xfl::GASKET_WIDTH_MATING) = s.m_width;
    }
    // The identifying words of the result block.
    XFL(xfl::PARTNER_VALUE) = ca(fca::PARTNER_THICKNESS) > 0 ? ca(fca::PARTNER_THICKNESS) : 0.0f;
    XFL(xfl::LAP_RING_INPUT) = ca(fca::TS_EXT_MATERIAL);
    XFL(xfl::COVER_INPUT) = ca(fca::COVER_MATERIAL);
    XFL(xfl::PASS_COUNT) = ca(fca::PASS_COUNT);
    XFL(xfl::GASKET_INSIDE_SWITCH) = ca(fca::GASKET_INSIDE_SWITCH);
    XFL(xfl::CONTACT_WIDTH) = ca(fca::CONTACT_WIDTH);
    XFL(xfl::G0_ROUNDED) = up(s.g0, RC(1));
    XFL(xfl::EDGE_WIDTH) = (s.a - s.c) / 2.0f;
    XFL(xfl::HUB_CLEARANCE) = (s.c - s.dh) / 2.0f;
    XFL(xfl::SECOND_PRESSURE_MATING) = std::fabs(ca(fca::SECOND_PRESSURE_MATING));
    XFL(xfl::SECOND_PRESSURE) = std::fabs(ca(fca::SECOND_PRESSURE));
    // Hub stress limits: 2.5 Sn for a hubbed flange, else 1.5 Sn; 1.5 Sfo.
    const float sn = neck_allowable(s, fca::NECK_FIRST, fca::COLD_ALLOWABLE);
    XFL(xfl::HUB_STRESS_LIMIT) = (s.family == 3 ? 2.5f : 1.5f) * sn;
    XFL(xfl::RING_STRESS_LIMIT) = 1.5f * s.sfo;
    if (s.mating) {
        XFL(xfl::G0_ROUNDED_MATING) = up(s.m_g0, RC(1));
        XFL(xfl::HUB_CLEARANCE_MATING) = (s.c - s.m_dh) / 2.0f;
        const float sn_m = neck_allowable(s, fca::BODY_FIRST, fca::COLD_ALLOWABLE_MATING);
        XFL(xfl::HUB_STRESS_LIMIT_MATING) = (s.m_family == 3 ? 2.5f : 1.5f) * sn_m;
        XFL(xfl::RING_STRESS_LIMIT_MATING) = 1.5f * s.m_sfo;
        // A mating gasket narrower than the contact width (word 122).
        if (s.m_width < ca(fca::CONTACT_WIDTH) - 0.001f)
            B_EMIT_MESSAGE(kMsgMatingGasketNarrow, msg::WARNING, s.m_width, ca(fca::CONTACT_WIDTH));
    }
}

// The partner parts of the settled joint: the tubesheet extension and the
// bolted cover.
void partner_calls(Spcfl& s) {
    tubesheet_extension(s);
    bolted_cover(s);
}

}  // namespace hx::spcfl
