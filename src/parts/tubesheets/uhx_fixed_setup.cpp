// The set-up of one call of the ASME fixed-tubesheet analysis (VIII-1
// UHX-13, VIII-2 4.18.8): materials, metal temperatures, tube field, flange
// loads of W*, load-case pressures and the shell band.
#include "parts/tubesheets/uhx_fixed_setup.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "parts/tubesheets/fixed_tubesheet_args.h"
#include "parts/tubesheets/tubesheet_block_words.h"
#include "parts/tubesheets/tubesheet_metal_temp.h"
#include "parts/tubesheets/tubesheet_metal_temp_words.h"
#include "parts/tubesheets/uhx_fixed_band.h"
#include "parts/tubesheets/uhx_fixed_cone.h"
#include "parts/tubesheets/uhx_fixed_face_temp.h"
#include "parts/tubesheets/uhx_fixed_oper_cases.h"
#include "parts/tubesheets/uhx_materials.h"
#include "parts/tubesheets/uhx_pressures.h"
#include "parts/tubesheets/uhx_time_dependent.h"
#include "parts/tubesheets/uhx_tube_field.h"
#include "util/pi.h"

namespace hx::uhx13 {

namespace {

// One call of the ligament fin model (B_TS_METAL_TEMP) at thickness h for
// case c: the mean of the case's shell-side and tube-side temperatures (0
// for the defaults), with or without film coefficients; 0 when the model is
// switched off (input item 1105 = 2).
float metal_mean(float h, int c, float tube_side, float shell_side) {
    float thk = h, effective = 0, mean = 0;
    int64_t n = c;
    B_TS_METAL_TEMP(thk, effective, mean, tube_side, shell_side, n);
    return std::isfinite(mean) ? mean : 0.0f;
}

// The tubesheet metal temperatures of a call: the set-up call gives the
// temperature of the operating property set (word 207: the mean, else
// master cell 130, input item 1009 over both); each operating case 5 to 13
// takes the mean of its shell-side and tube-side temperatures, and the
// tubesheet E, S and Sy at it, the temperature the case's word 207 and its
// pages name (with input item 156 = 2 the design values stay). The mean
// does not depend on h, so the values hold for every thickness of the
// call.
void metal_temperatures(FixedWork& w, float tubesheet_temp) {
    TS_METAL_TEMP& tm = engine().ts_metal_temp;
    if (!(tm.word(TS_METAL_TEMP::UNIT_SYSTEM) > 0)) tm.word(TS_METAL_TEMP::UNIT_SYSTEM) = RC(95);
    for (int k = 0; k < 4; ++k) tm.word(tmw::FLUID_TEMPS_FIRST + k) = X(167 + k);
    float h = w.user_thickness ? w.given : RC(21);
    if (!(h > 0)) h = w.dh;
    const float setup = metal_mean(h, 1, 0, 0);
    w.t_props = setup != 0 ? setup : ZTYP(comp::TUBE_SIDE_2);
    if (X(1009) != 0) w.t_props = X(1009);
    if (w.t_props == 0) w.t_props = tubesheet_temp;
    tm.word(TS_METAL_TEMP::ADOPTED_TEMP) = w.t_props;
    // The design cases 2 to 4 take the defaults as case 1 does; their rows
    // of the block are what the metal-temperature page prints when one of
    // them is the case shown. Their properties stay the design ones, and the
    // master cell of the mean metal temperature keeps the set-up call's.
    const float set_up_mean_metal = ZTYP(comp::TUBE_SIDE_2);
    for (int c = 2; c <= 4; ++c) metal_mean(h, c, 0, 0);
    ZTYP(comp::TUBE_SIDE_2) = set_up_mean_metal;
    for (int c = 5; c <= kCases; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const float mean = metal_mean(h, c, case_tube_temp(w, c), case_shell_temp(w, c));
        if (mean == 0) continue;
        tm.word(TS_METAL_TEMP::ADOPTED_TEMP) = mean;
        if (X(156) == 2) continue;
        w.case_metal[i] = mean;
        w.case_e[i] = uhx_modulus(w.tubesheet_material, mean, 0);
        w.case_s[i] = uhx_strength(5, w.tubesheet_material, mean, 0);
        w.case_sy[i] = uhx_strength(6, w.tubesheet_material, mean, 1297);
    }
}

// The flange bolt loads that W* takes by case (UHX-8): W_op is the
// operating bolt load Wm1 of the side's flange (TS_FLANGE_LOADS, which the
// body-flange joint fills from the flange record) while input item 296 is
// not 1, else the larger flange load handed over (argument 17); input item
// 96 replaces it when positive. W_g is the flange design bolt load W
// (input item 244 when positive; with item 296 = 1, W_op). A cell the
// joint did not fill (a flange of another family) keeps argument 17.
void bolt_loads(FixedWork& w, const UhxFixedArgs& a) {
    const auto& fl = engine().ts_flange_loads.word;
    const int odd = w.side - 1;
    const bool own_cells = X(296) != 1;
    float w_op = a.bolt_load;
    if (own_cells && fl(tsfl::WM1_FIRST + odd) > 0) w_op = fl(tsfl::WM1_FIRST + odd);
    if (X(96) > 0) w_op = X(96);
    float w_g = w_op;
    if (own_cells && fl(tsfl::W_FIRST + odd) > 0) w_g = fl(tsfl::W_FIRST + odd);
    if (X(244) > 0) w_g = X(244);
    w.bolt_operating = w_op;
    w.bolt_seating = w_g;
}

}  // namespace

void set_up(FixedWork& w, const UhxFixedArgs& a) {
    w.side = a.component >= 12 ? 2 : 1;
    w.config = std::clamp(static_cast<int>(a.configuration), 1, 4);
    w.design = a.mawp_flag == 0;
    w.user_thickness = a.given_thickness > 0;
    w.given = w.user_thickness ? a.given_thickness : 0.0f;
    // A kettle shell (shell type 60 of an exchanger): Ks, gamma and the
    // Poisson ratio of the shell come from B_SHELL_STIFFNESS.
    w.kettle = ZTYP(comp::SHELL) == 60 && ZTKS(comp::TUBE_SIDE) == 1;
    w.dh = RC(1) > 0 ? RC(1) : 0.0625f;
    // Materials (UHX-13.4): design values at the design temperatures,
    // operating values at the operating metal temperatures.
    const float t_ts = a.tubesheet_temp, t_sh = a.shell_temp, t_side = a.tube_side_temp;
    const float t_tube = a.tube_temp > 0 ? a.tube_temp : std::max(t_sh, t_side);
    w.ta = X(1686) != 0 ? X(1686) : uhx_room_temperature();
    w.t_shell = X(w.side == 2 && X(81) != 0 ? 81 : 80);
    if (w.t_shell == 0) w.t_shell = ZDIMD(comp::SHELL_SIDE);
    w.t_tube = X(w.side == 2 && X(83) != 0 ? 83 : 82);
    if (w.t_tube == 0) w.t_tube = ZDIMD(comp::TUBE_SIDE);
    case_temperatures(w);
    float t_metal = ZTYP(comp::TUBE_SIDE_2);
    if (X(1009) != 0) t_metal = X(1009);
    if (!(t_metal > 0)) t_metal = t_ts;
    w.t_metal = t_metal;
    w.tubesheet_material = a.tubesheet_material;
    metal_temperatures(w, t_ts);
    const int64_t channel_e_item = w.side == 2 ? 1601 : 1294;
    const int64_t channel_s_item = w.side == 2 ? 1599 : 1292;
    Properties& d = w.set[0];
    d.e = uhx_modulus(a.tubesheet_material, t_ts, 1298);
    d.et = uhx_modulus(a.tube_material, t_tube, 1494);
    d.es = uhx_modulus(a.shell_material, t_sh, 1289);
    d.ec = uhx_modulus(a.channel_material, t_side, channel_e_item);
    // Tubesheet S: the value the TEMA run handed over (CALC_ARGS word 122)
    // when positive, else the material's.
    d.s = engine().calc_args.word(fxa::TUBESHEET_S_GIVEN) > 0
              ? engine().calc_args.word(fxa::TUBESHEET_S_GIVEN)
              : uhx_strength(5, a.tubesheet_material, t_ts, 0);
    d.sy = uhx_strength(6, a.tubesheet_material, t_ts, 1297);
    d.st = uhx_strength(5, a.tube_material, t_tube, 145);
    d.ss = uhx_strength(5, a.shell_material, t_sh, 1287);
    d.sc = uhx_strength(5, a.channel_material, t_side, channel_s_item);
    Properties& o = w.set[1];
    o.e = uhx_modulus(a.tubesheet_material, w.t_props, 0);
    o.et = uhx_modulus(a.tube_material, w.t_tube, 0);
    o.es = uhx_modulus(a.shell_material, w.t_shell, 0);
    o.ec = uhx_modulus(a.channel_material, w.t_tube, 0);
    o.s = uhx_strength(5, a.tubesheet_material, w.t_props, 0);
    o.sy = uhx_strength(6, a.tubesheet_material, w.t_props, 1297);
    o.st = uhx_strength(5, a.tube_material, w.t_tube, 0);
    o.ss = uhx_strength(5, a.shell_material, w.t_shell, 0);
    o.sc = uhx_strength(5, a.channel_material, w.t_tube, 0);
    uhx_fill_operating(o, d);
    if (X(156) == 2) o = d;
    auto keep = [](float& op, float des) {
        if (!(op > 0)) op = des;
    };
    for (std::size_t i = 5; i <= kCases; ++i) {
        // A value the data lack at the case temperature keeps the set's.
        if (w.case_metal[i] == 0) continue;
        keep(w.case_e[i], o.e);
        keep(w.case_s[i], o.s);
        if (!(w.case_sy[i] > 0)) w.case_sy[i] = o.sy;
    }
    w.s_design = d.s;
    // The cladding's allowable S' at the tubesheet design temperature
    // (record word 299), only for a cladding with a material.
    const float clad_material = ZMAT(w.side == 2 ? 16 : 15);
    w.s_clad = clad_material > 0 ? uhx_strength(5, clad_material, t_ts, 0) : 0.0f;
    // Yield strengths only of the sides the rules use them for.
    w.sy_s = w.config <= 3 ? uhx_strength(6, a.shell_material, t_sh, 1288) : 0.0f;
    w.sy_c = w.config == 1 ? uhx_strength(6, a.channel_material, t_side, 1293) : 0.0f;
    w.sy_t = uhx_strength(6, a.tube_material, t_tube, 1493);
    if (!(w.sy_t > 0)) w.sy_t = A(27, comp::TUBES);
    w.nu_s = uhx_poisson(a.shell_material, t_sh, 1291);
    w.nu_c = uhx_poisson(a.channel_material, t_side, w.side == 2 ? 1603 : 1296);
    w.nu_t = uhx_poisson(a.tube_material, t_tube, 0);
    w.nu_ts = uhx_poisson(a.tubesheet_material, t_ts, 0);
    w.et_ts = uhx_modulus(a.tube_material, t_ts, 1650);
    w.st_ts = uhx_strength(5, a.tube_material, t_ts, 1140);
    w.creep =
        uhx_creep_switch({w.config, static_cast<int>(a.component), a.tubesheet_material, t_ts,
                          a.channel_material, t_side, a.shell_material,
                          X(86) > 0 ? engine().calc_args.word(fxa::BAND_MATERIAL) : 0.0f, t_sh})
            .no_plastic;
    tubesheet_alphas(w, t_ts);
    w.cone_alpha = fixed_cone_angle(w.side, w.config);
    w.alpha_s = (X(1290) > 0 ? X(1290) : a.shell_alpha) / 1e6f;
    w.alpha_t = (X(1495) > 0 ? X(1495) : a.tube_alpha) / 1e6f;
    // The channel's mean expansion coefficient at the tube-side design
    // temperature and at its metal temperature T'c (input item 1295, rear
    // 1600, replaces both).
    const int64_t channel_alpha_item = w.side == 2 ? 1600 : 1295;
    w.alpha_c = uhx_expansion(a.channel_material, t_side, channel_alpha_item);
    w.alpha_c_metal = uhx_expansion(a.channel_material, w.t_tube, channel_alpha_item);
    // Corrosion: shell and channel, tubesheet tube side ct and shell side cs.
    w.c_shell = engine().calc_args.word(fxa::SHELL_CA);
    w.c_channel = engine().calc_args.word(fxa::CHANNEL_CA);
    w.ct = ZOD(comp::TUBE_SIDE_2) > 0
               ? ZOD(comp::TUBE_SIDE_2)
               : (w.side == 2 ? ZDIMB(comp::TUBE_SIDE_2) : ZDIMA(comp::TUBE_SIDE_2));
    w.cs = ZOD(comp::SHELL_SIDE_2) > 0
               ? ZOD(comp::SHELL_SIDE_2)
               : (w.side == 2 ? ZDIMB(comp::SHELL_SIDE_2) : ZDIMA(comp::SHELL_SIDE_2));
    // Tube field (UHX-11.5.1).
    w.dt = a.tube_od;
    w.tt = a.tube_wall;
    w.pitch = a.tube_pitch;
    w.nt = std::trunc(a.tube_count);
    w.pattern = a.tube_pattern;
    w.otl = a.otl_diameter;
    w.mu = safe_div(w.pitch - w.dt, w.pitch);
    float q = 0, lane = 0, smaller = 0;
    B_TUBE_FIELD(q, lane, smaller);
    w.four_do_p = q;
    w.lane_area = lane;
    const float lane_ratio = safe_div(4 * smaller, kPi * w.otl * w.otl);
    w.p_star = lane_ratio < 1 ? w.pitch / std::sqrt(1 - lane_ratio) : w.pitch;
    const float ao = w.otl / 2;
    w.xs = 1 - w.nt * safe_div(w.dt, 2 * ao) * safe_div(w.dt, 2 * ao);
    w.xt = 1 - w.nt * safe_div(w.dt - 2 * w.tt, 2 * ao) * safe_div(w.dt - 2 * w.tt, 2 * ao);
    w.outside = engine().calc_args.word(w.side == 2 ? fxa::REAR_OD : fxa::FRONT_OD);
    if (!(w.outside > 0)) w.outside = w.otl;
    w.rt = 0.25f * std::sqrt((w.dt - 2 * w.tt) * (w.dt - 2 * w.tt) + w.dt * w.dt);
    w.ct_tube = w.sy_t > 0 ? std::sqrt(19.73921f * d.et / w.sy_t) : 0.0f;
    w.tube_projection = w.side == 2 ? cell::rear_tube_projection() : cell::front_tube_projection();
    // Flange load: gamma_b by configuration (UHX-13.5.5); none for a.
    const float gc = a.gasket_diameter;
    w.gc = gc;
    const float gs = ZDIMD(comp::BODY_GASKET_FIRST + 4);
    const float g1 = A(18, w.side == 2 ? 25 : 24) > 0 ? A(18, w.side == 2 ? 25 : 24) : gc;
    w.g1 = g1;
    switch (w.config) {
        case 2:
            w.gamma_b = safe_div(gc - a.bolt_circle, w.otl);
            break;
        case 3:
            w.gamma_b = safe_div(gc - g1, w.otl);
            break;
        case 4:
            w.gamma_b = safe_div(gc - gs, w.otl);
            break;
        default:
            w.gamma_b = 0;
    }
    bolt_loads(w, a);
    w.kj = a.joint_rigidity > 0 ? a.joint_rigidity : 0.0f;
    // Pass-partition groove: more than one pass (front), more than two (rear).
    const float passes = a.tube_passes;
    w.hg = (w.side == 1 ? passes > 1 : passes > 2) ? ZDIMC(a.component) : 0.0f;
    // Load cases of UHX-13.4.
    w.p = uhx_design_pressures(RC(70), RC(71));
    const float psd = w.p.ps_max, ptd = w.p.pt_max, psn = w.p.ps_min, ptn = w.p.pt_min;
    const std::array<float, kCases + 1> ps_case = {0,   psn, psd, psd, psn, 0,   psd,
                                                   psd, 0,   psd, psd, psd, psd, psd};
    const std::array<float, kCases + 1> pt_case = {0,   ptd, ptn, ptd, ptn, ptd, 0,
                                                   ptd, 0,   ptd, ptd, ptd, ptd, ptd};
    for (int c = 1; c <= kCases; ++c) {
        const auto i = static_cast<std::size_t>(c);
        w.ps[i] = ps_case[i];
        w.pt[i] = pt_case[i];
        if (X(1105) == 2 && c >= 3) {
            w.ps[i] = psd;
            w.pt[i] = ptd;
        }
        w.skip[i] = w.p.differential && (c == 1 || c == 2 || c == 5 || c == 6);
    }
    case_pressures(w);
    band_set_up(w, a);
}

}  // namespace hx::uhx13
