// B_UHX_FLOATING: ASME VIII-1 UHX-14 analysis of one tubesheet of a
// floating-head exchanger: configuration, load cases, the thickness search
// with its bounds, rounding, the governing case, records and named results.
#include "parts/tubesheets/floating_tubesheet.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/access.h"
#include "data/general_cells.h"
#include "entry/results_writer.h"
#include "parts/tubesheets/floating_results.h"
#include "parts/tubesheets/tubesheet_metal_temp.h"
#include "parts/tubesheets/uhx_band.h"
#include "parts/tubesheets/uhx_materials.h"
#include "parts/tubesheets/uhx_pressures.h"
#include "parts/tubesheets/uhx_tube_field.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

// Thickness increases with remedy 0 before stepping; shrink steps; passes.
constexpr int kMaxIncreases = 100;
constexpr int kMaxShrinks = 100;
constexpr int kMaxPasses = 600;

// Stationary configuration (byte 1) from input item 201 and the flanges.
char stationary_config() {
    const int item201 = trunc_to_int(X(201));
    char c = 'd';
    if (item201 == 1 || item201 == 2) {
        const bool f17 = component_exists(17), f21 = component_exists(21);
        float k = X(1003);
        if (!(k > 0) && f17 && f21) k = 2;
        A(21, 14) = k;
        if (static_cast<int>(k) == 1) c = 'a';
        int flange_code = trunc_to_int(X(214));
        if (X(1003) != 1 && f17 && f21 && flange_code == 2) flange_code = 1;
        if (f17 && flange_code == 2) c = 'b';
        if (f21 && trunc_to_int(X(207)) == 1) c = 'e';
    } else if (item201 == 3) {
        c = 'e';
    } else if (item201 == 4) {
        c = 'a';
    }
    return c;
}

// Floating configuration (byte 2) from input item 202; other values keep
// the previous letter.
char floating_config(char previous) {
    switch (trunc_to_int(X(202))) {
        case 4:
            return 'A';
        case 6:
            return 'B';
        case 5:
            return 'C';
        case 8:
            return 'D';
        default:
            return previous == ' ' ? 'D' : previous;
    }
}

// Bolt loads of cases 1..8 on the analysed side (UHX-14.4).
float case_bolt_loads(int side, char byte1, char byte2) {
    TS_CASE_BOLT_LOADS& bl = engine().ts_case_bolt_loads;
    const TS_FLANGE_LOADS& f = engine().ts_flange_loads;
    if (byte1 == 'a') bl.word.fill(0.0f);
    float base = 0;
    if (side == 1) {
        base = A(18, 17);
        if (ZTYP(2) == 31) base = std::max(f.word(5), f.word(7));
    } else if (ZMAT(12) > 0) {
        base = A(18, 18);
    }
    if (X(296) != 1) base = f.word(side == 1 ? 5 : 6);
    for (int c = 1; c <= 8; ++c) bl.at(side, c) = base;
    if (X(296) != 1) {
        auto set = [&](float c1, float c2, float c3, float c4, float c58) {
            const float v[4] = {c1, c2, c3, c4};
            for (int c = 1; c <= 4; ++c) bl.at(side, c) = v[c - 1];
            for (int c = 5; c <= 8; ++c) bl.at(side, c) = c58;
        };
        const float w25 = f.word(25), w27 = f.word(27), w29 = f.word(29), w31 = f.word(31);
        if (side == 1 && byte1 == 'b') set(w25, 0, w25, 0, w29);
        if (side == 1 && byte1 == 'e') set(0, w27, w27, 0, w31);
        if (side == 1 && byte1 == 'd') set(w25, w27, std::max(w25, w27), 0, std::max(w29, w31));
        if (side == 2 && byte2 == 'C') set(f.word(26), 0, f.word(26), 0, f.word(30));
    }
    for (int s = 1; s <= 2; ++s) {
        for (int c = 1; c <= 4; ++c)
            if (X(96) > 0) bl.at(s, c) = X(96);
        for (int c = 5; c <= 8; ++c)
            if (X(244) > 0) bl.at(s, c) = X(244);
    }
    if (side == 2 && (byte2 == 'D' || byte2 == 'A')) {
        for (int c = 1; c <= 13; ++c) bl.at(2, c) = 0;
        base = 0;
    }
    return base;
}

// Remedy 3: the corroded channel thickness tc raised; the Master Array
// takes tc + the tube-side allowance (front channel, component 2, with its
// diameters; rear channel of configuration 'A', component 3).
void raise_channel(bool front, float tc, float cc) {
    if (front) {
        ZTKS(2) = tc + cc;
        A(16, 2) = ZTKS(2);
        if (trunc_to_int(X(201)) == 3) ZOD(11) = 0;
        if (ZDIMH(2) > 0)
            ZOD(2) = ZDIMH(2) + 2 * ZTKS(2);
        else
            ZDIMH(2) = ZOD(2) - 2 * ZTKS(2);
    } else {
        ZTKS(3) = tc + cc;
        A(16, 3) = ZTKS(3);
    }
}

}  // namespace

void B_UHX_FLOATING(float component, float& thickness, int64_t& changed) {
    changed = 0;
    const int comp = component < 1 ? 11 : static_cast<int>(component);
    const int side = comp == 12 ? 2 : 1;
    const bool front = side == 1;
    UHX_FLOAT_RESULTS& fr = engine().uhx_float_results;
    TSHEET_RESULTS& tr = engine().tsheet_results;
    const float saved_icomp = RC(10);
    RC(10) = static_cast<float>(comp);
    // The case table of this side holds only what this call computes: no
    // case of an earlier call stays marked.
    engine().uhx_float_cases.computed[static_cast<std::size_t>(side - 1)].fill(false);

    // Configuration and bolt loads (UHX-14.4).
    fr.config[0] = stationary_config();
    fr.config[1] = floating_config(fr.config[1]);
    fr.config[2] = front ? fr.config[0] : fr.config[1];
    const char cfg = fr.config[2];
    const float base_load = case_bolt_loads(side, fr.config[0], fr.config[1]);
    write_result_real(front ? "TubShFrFlngLoad_W" : "TubShReFlngLoad_W", base_load);

    // Pressures and the list of cases.
    const UhxPressures pr = uhx_design_pressures(RC(70), RC(71));
    const float ps_max = pr.ps_max, pt_max = pr.pt_max, ps_min = pr.ps_min, pt_min = pr.pt_min;
    const bool differential = pr.differential;
    int n = 8;
    if (X(1610) != 2 && (cfg == 'B' || cfg == 'C' || cfg == 'D' || cfg == 'd')) n = 4;
    FloatingCase fc[9];
    bool listed[9] = {};
    for (int c = 1; c <= 8; ++c) {
        const bool ps_low = c == 1 || c == 4 || c == 5 || c == 8;
        const bool pt_low = c == 2 || c == 4 || c == 6 || c == 8;
        fc[c].ps = ps_low ? ps_min : ps_max;
        fc[c].pt = pt_low ? pt_min : pt_max;
        if (c >= 5 && X(1661) == 2) {
            fc[c].ps = engine().tube_joint.word(609 + c);
            fc[c].pt = engine().tube_joint.word(599 + c);
        }
        bool skip = c > n;
        if (differential && (c == 1 || c == 2 || c == 4 || c == 5 || c == 6)) skip = true;
        if (X(1105) == 2 && c >= 3) skip = true;
        if (skip) {
            fc[c].ps = ps_max;
            fc[c].pt = pt_max;
        }
        listed[c] = !skip;
    }
    const int n_normal = n;

    // Geometry and materials (UHX-14.5.1, UHX-11.5.1).
    FloatingGeometry g = floating_geometry(comp, cfg);
    const float step = RC(1);
    const float tolerance =
        gen::unit_system() <= 1 ? 0.01f : (gen::unit_system() <= 2 ? 0.001f : 0.0001f);
    const float tube_temp = ZDIMG(38) > 0 ? ZDIMG(38) : std::max(ZNO(124), ZNO(125));
    const float t_ts = ZTYP(129);
    // Shell and channel metal temperatures Ts' and Tc' (UHX-14.5.1): the
    // typed value (items 80/81, 82/83), else the fluid mean, else the
    // operating temperature.
    const auto first_set = [](float a, float b, float c) { return a != 0 ? a : (b != 0 ? b : c); };
    const float ts_metal =
        first_set(comp == 12 && X(81) != 0 ? X(81) : X(80), (X(167) + X(169)) / 2, ZDIMD(124));
    const float tc_metal =
        first_set(comp == 12 && X(83) != 0 ? X(83) : X(82), (X(168) + X(170)) / 2, ZDIMD(125));
    const bool thermal_cases = X(1610) == 2;

    // Starting thickness: given (rating) or designed.
    const float allowances = g.ct + g.cst;
    float given = ZDIMH(front ? 15 : 16) > 0 ? ZDIMH(front ? 15 : 16) - allowances : 0.0f;
    const bool rating = given > 0;
    float h = rating ? given : (front ? (A(30, 13) > 0 ? A(30, 13) : RC(21)) : thickness);
    if (!(h > 0)) h = std::max(g.dt, step);
    if (front) thickness = 0;

    // Tubesheet metal temperatures (the fin model of the ligaments): the
    // set-up call gives the mean fluid temperature for the operating
    // properties; each case's effective temperature replaces T' of that case
    // unless item 138 gives it.
    TS_METAL_TEMP& tm = engine().ts_metal_temp;
    tm.word(15) = RC(11);
    for (int k = 0; k < 4; ++k) tm.word(32 + k) = X(167 + k);
    tm.word(39) = ps_max;
    tm.word(40) = pt_max;
    tm.word(41) = std::min(pt_min, 0.0f);
    tm.word(42) = std::min(ps_min, 0.0f);
    const auto metal_temperature = [&](int load_case, float thk, float& mean) {
        float effective = 0, tube_side = 0, shell_side = 0;
        int64_t n = load_case;
        mean = 0;
        B_TS_METAL_TEMP(thk, effective, mean, tube_side, shell_side, n);
        if (!std::isfinite(effective)) effective = 0;
        if (!std::isfinite(mean)) mean = 0;
        return effective;
    };
    float setup_mean = 0;
    metal_temperature(1, h, setup_mean);
    const float t_op_ts =
        X(1009) != 0 ? X(1009)
                     : (setup_mean != 0 ? setup_mean : (ZTYP(130) != 0 ? ZTYP(130) : t_ts));
    const float t_op_shell = ZDIMD(124) != 0 ? ZDIMD(124) : ZNO(124);
    const float t_op_tube = ZDIMD(125) != 0 ? ZDIMD(125) : ZNO(125);
    const float t_op_channel = (X(82) + X(83)) / 2 != 0 ? (X(82) + X(83)) / 2 : t_op_tube;
    fr.word(1) = t_op_ts;
    const float mts = g.tubesheet_material, mt = g.tube_material, msh = g.shell_material,
                mch = g.channel_material;
    // A shell band at the tubesheet (item 86) of its own material (array 24
    // of component 124) takes the shell's place in the modulus, allowable,
    // yield and expansion of the shell side.
    const float mband = X(86) > 0 && A(24, 124) > 0 ? A(24, 124) : msh;
    UhxProperties design, oper;
    design.e = uhx_modulus(mts, t_ts, 1298);
    design.s = uhx_strength(5, mts, t_ts, 144);
    design.sy = uhx_strength(6, mts, t_ts, 0);
    RC(10) = 38;
    const float et_ts = uhx_modulus(mt, t_ts, 1650);
    design.et = uhx_modulus(mt, tube_temp, 1494);
    design.st = uhx_strength(5, mt, tube_temp, 145);
    float st_ts = uhx_strength(5, mt, t_ts, 1140);
    float sy_t = uhx_strength(6, mt, tube_temp, 1493);
    if (!(sy_t > 0)) sy_t = A(27, 38);
    oper.et = uhx_modulus(mt, t_op_tube, 0);
    oper.st = uhx_strength(5, mt, t_op_tube, 0);
    const UhxTableNotes tube_notes = uhx_table_notes(mt, 0.0f, tube_temp);
    RC(10) = 1;
    design.es = uhx_modulus(mband, ZNO(124), 1289);
    design.ss = uhx_strength(5, mband, ZNO(124), 1287);
    // Yield strengths only of the sides joined integrally (the elastic-plastic
    // rule needs them); a gasketed side asks the material data for none.
    const bool shell_joined = cfg == 'a' || cfg == 'b';
    const bool channel_joined = cfg == 'a' || cfg == 'e' || cfg == 'A';
    // Simply-supported option (input item 1654 = 2): the shell flag for
    // 'a' and 'b', the channel flag for 'a' and 'e' (and a rear tubesheet
    // with item 202 = 4), each kept for a side joined to this tubesheet.
    const bool ss_option = X(1654) == 2;
    const char b1 = fr.config[0];
    const bool ss_shell = ss_option && shell_joined && (b1 == 'a' || b1 == 'b');
    const bool ss_channel =
        ss_option && channel_joined && (b1 == 'a' || b1 == 'e' || (!front && X(202) == 4));
    bool mark_s = false, mark_c = false;
    const float sy_s =
        shell_joined ? uhx_strength(6, mband, thermal_cases ? ts_metal : ZNO(124), 1288) : 0.0f;
    const float nu_s = uhx_poisson(msh, ZNO(124), 1291);
    oper.es = uhx_modulus(mband, t_op_shell, 0);
    oper.ss = uhx_strength(5, mband, t_op_shell, 0);
    const UhxTableNotes shell_notes = uhx_table_notes(mband, sy_s, ts_metal);
    RC(10) = front ? 2 : 3;
    design.ec = uhx_modulus(mch, ZNO(125), front ? 1294 : 1601);
    design.sc = uhx_strength(5, mch, ZNO(125), front ? 1292 : 1599);
    const float sy_c =
        channel_joined ? uhx_strength(6, mch, thermal_cases ? tc_metal : ZNO(125), 1293) : 0.0f;
    const float nu_c = uhx_poisson(mch, ZNO(125), front ? 1296 : 1603);
    oper.ec = uhx_modulus(mch, t_op_channel, 0);
    oper.sc = uhx_strength(5, mch, t_op_channel, 0);
    const UhxTableNotes channel_notes = uhx_table_notes(mch, sy_c, tc_metal);
    RC(10) = static_cast<float>(comp);
    oper.e = uhx_modulus(mts, t_op_ts, 0);
    oper.s = uhx_strength(5, mts, t_op_ts, 0);
    oper.sy = uhx_strength(6, mts, t_op_ts, 0);
    // The tubesheet in the time-dependent range is marked on its inner
    // tubesheet cell by the notes routine (ICOMP is the tubesheet's here).
    const UhxTableNotes tubesheet_notes = uhx_table_notes(mts, design.sy, t_ts);
    const float nu_ts = uhx_poisson(mts, t_ts, 1300);
    const float s_room = uhx_strength(5, mts, uhx_room_temperature(), 0);
    uhx_fill_operating(oper, design);
    if (X(156) == 2) oper = design;
    // A tabulated allowable that carries the 0.85 weld joint factor is
    // divided by it: tube (both sets and at the tubesheet temperature),
    // shell and channel (both sets).
    if (tube_notes.weld_factor) {
        design.st /= 0.85f;
        oper.st /= 0.85f;
        st_ts /= 0.85f;
    }
    if (shell_notes.weld_factor) {
        design.ss /= 0.85f;
        oper.ss /= 0.85f;
    }
    if (channel_notes.weld_factor) {
        design.sc /= 0.85f;
        oper.sc /= 0.85f;
    }
    // SPS = 2 Sy of a material below its time-dependent range whose yield-
    // to-tensile ratio is at most 0.7 (UG-23(e)), else 0 (the limits then
    // fall back to 3 S): tubesheet at its design temperature, shell at Ts',
    // channel at Tc'.
    const float sps_ts = tubesheet_notes.sps, sps_s = shell_notes.sps, sps_c = channel_notes.sps;
    // No elastic-plastic treatment (switch 2) with the simply-supported
    // option, nor where time-dependent properties govern: the tubesheet at
    // its design temperature, an integral shell (configurations "a", "b")
    // at the shell-side and an integral channel ("a", "e") at the tube-side
    // design temperature.
    const bool time_dependent = tubesheet_notes.governs_at(t_ts) ||
                                ((b1 == 'a' || b1 == 'b') && shell_notes.governs_at(ZNO(124))) ||
                                ((b1 == 'a' || b1 == 'e') && channel_notes.governs_at(ZNO(125)));
    const int plasticity = time_dependent ? 2 : uhx_elastic_plastic_option();
    // Radial thermal expansion of the operating cases (input item 1610 = 2):
    // metal temperatures of UHX-14.5.1 and the strains of shell and channel
    // against the tubesheet at their mean temperatures (Step 14).
    // Radial strains of shell and channel against the tubesheet at the
    // tubesheet metal temperature T' (operating cases with item 1610 = 2).
    const float t_prime_default = first_set(X(138), ZTYP(130), t_ts);
    const auto radial_strains = [&](float t_prime, float& shell_strain, float& channel_strain) {
        shell_strain = channel_strain = 0;
        if (!thermal_cases) return;
        const float tr_room = uhx_room_temperature();
        const float alpha_ts = uhx_expansion(mts, t_prime, 1299);
        const float alpha_s = uhx_expansion(mband, ts_metal, X(86) > 0 ? 1500 : 1290);
        const float alpha_c = uhx_expansion(mch, tc_metal, front ? 1295 : 1600);
        float t_star = 0, ts_star = 0, tc_star = 0;
        switch (cfg) {
            case 'a':
                t_star = (t_prime + ts_metal + tc_metal) / 3;
                ts_star = (ts_metal + t_star) / 2;
                tc_star = (t_star + tc_metal) / 2;
                break;
            case 'b':
                t_star = (t_prime + ts_metal) / 2;
                ts_star = (ts_metal + t_star) / 2;
                break;
            case 'e':
            case 'A':
                t_star = (t_prime + tc_metal) / 2;
                tc_star = (t_star + tc_metal) / 2;
                break;
            default:
                break;
        }
        shell_strain = (ts_star - tr_room) * alpha_s - alpha_ts * (t_star - tr_room);
        channel_strain = (tc_star - tr_room) * alpha_c - alpha_ts * (t_star - tr_room);
    };
    float shell_strain = 0, channel_strain = 0;
    radial_strains(t_prime_default, shell_strain, channel_strain);
    // The case's own T' when the fin model gives one (its effective
    // temperature), else the common value.
    const auto case_strains = [&](int c, float thk, float& s_strain, float& c_strain) {
        float mean = 0;
        const float effective = metal_temperature(c, thk, mean);
        float t_prime = t_prime_default;
        if (effective != 0 && X(138) == 0) t_prime = effective;
        tm.word(TS_METAL_TEMP::ADOPTED_TEMP) = t_prime;
        s_strain = shell_strain;
        c_strain = channel_strain;
        if (t_prime != t_prime_default) radial_strains(t_prime, s_strain, c_strain);
    };
    // Yield ratio of the tube joint (Appendix A): fy = Sy,ts / Sy,t, with
    // a warning below 0.6 for a joint that is not welded only.
    const float sy_ts_ratio = X(1297) > 0 ? X(1297) : design.sy;
    if (sy_t > 0 && sy_ts_ratio > 0) {
        const float fy = sy_ts_ratio / sy_t;
        engine().tube_joint.word(5) = fy;
        const int joint = trunc_to_int(ZDIMD(38));
        if (fy < 0.6f && joint != 4 && joint != 5 && joint != 9) B_EMIT_MESSAGE(794, 0, fy, 0);
        engine().tube_joint.word(898) = std::min(1.0f, fy);
    }
    A(21, front ? 15 : 16) = design.s;
    A(22, front ? 15 : 16) = t_ts;

    int remedy = trunc_to_int(X(147));
    const int exported_remedy = (remedy == 1 && X(86) > 0) ? 2 : remedy;

    // Conical front channel of configuration "a" (UHX-14.5.1); an angle of
    // 0 leaves the cylinder forms (the cone terms need sin a > 0).
    const float cone_alpha = X(261) > 0 ? X(261) : ZDIMG(5);
    const bool cone =
        front && fr.config[0] == 'a' && ZTYP(2) == 25 && !(ZMAT(2) > 0) && cone_alpha > 0;
    if (cone) {
        fr.word(12) = cone_alpha;
        fr.word(16) = A(25, 118);
        fr.word(20) = A(21, 118) + 2 * A(26, 118);
        const float cos_a = std::cos(cone_alpha / kDegreesPerRadian5);
        if (cos_a > 0)
            fr.word(24) =
                0.7f * (std::sqrt(g.dc * g.tc / cos_a) + std::sqrt(g.tc * fr.word(20) / cos_a));
        fr.word(28) = A(26, 118);
    }

    // Shell band designed by remedy 2 (corroded thickness; 0 = none) and the
    // channel thickness raised by remedy 3 (written back to the Master Array).
    const bool band_given = X(86) > 0;
    const bool channel_given = A(19, front ? 2 : 3) > 0;
    const bool channel_written = front ? ZTKS(2) > 0 : X(202) == 4;
    float band = 0;
    auto regather = [&]() {
        g = floating_geometry(comp, cfg);
        if (band > 0) g.ts = band;
    };

    // Passes (UHX-14.5, UHX-14.7).
    int increases = 0, shrinks = 0;
    bool rounded = false, exhausted = true;
    float h_control = 0;
    int governing = 0;
    float compression_thickness = -1;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        for (int c = 1; c <= 8; ++c) fc[c].computed = listed[c] && c <= n;
        FloatingGeometry gp = g;
        floating_tube_field(gp, h, design.e, design.s, et_ts, st_ts);
        // Ct = sqrt(2 pi^2 Et / Sy,t) (UHX-14.5.11).
        gp.ct_tube = sy_t > 0 ? std::sqrt(19.73921f * design.et / sy_t) : 0.0f;
        // Effective constants at this h/p and mu* (UHX-11.5.2).
        int64_t flag = 1;
        float hp = 0, e_ratio = 0, nu_star = 0;
        B_UHX_H_OVER_P(gp.mu_star, h, gp.pitch, gp.pattern, flag, e_ratio, nu_star, hp);
        gp.hp = hp;
        gp.t_tubesheet = t_ts;
        gp.t_shell = ZNO(124);
        gp.t_tube_side = ZNO(125);
        gp.t_tubes = tube_temp;
        gp.ss_design = design.ss;
        gp.sc_design = design.sc;
        gp.ps_max = ps_max;
        gp.pt_max = pt_max;
        g = gp;
        for (int c = 1; c <= 8; ++c) {
            if (!fc[c].computed) continue;
            const UhxProperties& p = c >= 5 ? oper : design;
            Uhx14Input in = floating_input(gp, cfg, c, h);
            in.ps = fc[c].ps;
            in.pt = fc[c].pt;
            in.e = p.e;
            in.et = p.et;
            in.es = p.es;
            in.ec = p.ec;
            in.s = p.s;
            in.sy = p.sy;
            in.st = p.st;
            in.ss = p.ss;
            in.sc = p.sc;
            in.sps = sps_ts;
            in.sps_s = sps_s;
            in.sps_c = sps_c;
            in.sy_s = sy_s;
            in.sy_c = sy_c;
            in.sy_t = sy_t;
            in.nu_s = nu_s;
            in.nu_c = nu_c;
            in.nu_ts = nu_ts;
            in.bolt_load = engine().ts_case_bolt_loads.at(side, c);
            in.plasticity = plasticity;
            in.tolerance = tolerance;
            in.operating_factor = RC(234) > 0 ? RC(234) : 3.0f;
            in.head_kind = trunc_to_int(X(202));
            in.no_tube_stress = X(1108) == 2;
            in.shear_by_dl = X(89) == 2;
            in.radial_terms = X(1610) == 2;
            case_strains(c, h, in.shell_strain, in.channel_strain);
            in.ct = gp.ct_tube;
            in.ft = gp.ft_tube;
            // Case hg': the groove counts in cases 1 to 3 only.
            in.hg_eff = c <= 3 ? gp.hg_eff : 0.0f;
            in.e_ratio = e_ratio;
            in.nu_star = nu_star;
            in.ss_shell = ss_shell;
            in.ss_channel = ss_channel;
            in.mark_s = mark_s;
            in.mark_c = mark_c;
            in.cone = cone;
            in.cone_alpha = cone_alpha;
            fc[c].in = in;
            fc[c].r = uhx14_case(in);
            if (fc[c].r.tube_compression && !rating) compression_thickness = h;
        }
        // Governing case: the largest of h_b and h_s; the first wins.
        h_control = 0;
        governing = 0;
        for (int c = 1; c <= 8; ++c) {
            if (!fc[c].computed) continue;
            const float need = std::max(fc[c].r.h_b, fc[c].r.h_s);
            if (need > h_control) {
                h_control = need;
                governing = c;
            }
        }
        if (governing == 0) {
            for (int c = 1; c <= 8 && governing == 0; ++c)
                if (fc[c].computed) governing = c;
        }
        A(30, front ? 13 : 14) = h_control;
        // Checks (design mode), case by case, kinds 1 to 6: kinds 1 to 3
        // raise h; a shell or channel overstress takes the remedy asked for
        // (1 raise h, 2 thicken the shell band, 3 thicken the channel).
        bool raise = false, restart = false;
        for (int c = 1; c <= 8 && !rating && !raise && !restart; ++c) {
            if (!fc[c].computed) continue;
            const Uhx14Result& r = fc[c].r;
            if (r.over_bending || r.over_shear || r.over_tube) {
                raise = true;
            } else if (r.over_shell && remedy == 1) {
                raise = true;
            } else if (r.over_shell && remedy == 2 && !band_given) {
                // Band from the corroded shell thickness, on the step, plus one step.
                band = uhx_raised_band(band, ZTKS(1) - g.cs, step);
                restart = true;
            } else if (r.over_channel && remedy == 1) {
                raise = true;
            } else if (r.over_channel && remedy == 3 && !channel_given && channel_written) {
                raise_channel(front, g.tc + step, g.cc);
                changed = 1;
                restart = true;
            }
        }
        if (restart) {
            regather();
            if (front) thickness = 0;
            continue;
        }
        if (raise) {
            if (h >= 10 * h_control && h_control > 0) {
                B_EMIT_MESSAGE(749, 0, h, h_control);
                raise = false;
            } else {
                ++increases;
                if (increases > kMaxIncreases && remedy == 0) remedy = 1;
                h = remedy == 1 ? h + step : (h_control > h ? h_control : h + step);
                thickness = h;
                rounded = false;  // the raised thickness is rounded again
                continue;
            }
        }
        if (front) {
            const float band_allowance = X(141) > 0 ? X(141) : g.cs;
            const float given_band = band_given ? std::max(X(86) - band_allowance, 0.0f) : 0.0f;
            if (band > 0)
                uhx_shell_band_cells(band, g.cs, ZMAT(1));
            else
                uhx_shell_band_cells(given_band, band_allowance, ZMAT(1));
        }
        if (rating || rounded) {
            // A rated or rounded thickness: the final checks of this pass,
            // then the simply-supported re-runs of cases 1 to 3 (channel
            // first, then shell); the integral cases stay in the case table.
            floating_final_checks(comp, fc, tolerance);
            if (ss_channel && !mark_c) {
                store_floating_case_tables(comp, fc);
                mark_c = true;
                n = 3;
                continue;
            }
            if (ss_shell && !mark_s) {
                store_floating_case_tables(comp, fc);
                mark_s = true;
                n = 3;
                continue;
            }
            exhausted = false;
            break;
        }
        // Shrink to the governing thickness (front, remedy 0), not within
        // the re-runs: they only ever raise the integral design.
        if (front && remedy == 0 && h > h_control && h_control > 0 && shrinks < kMaxShrinks &&
            !mark_s && !mark_c) {
            ++shrinks;
            h = h_control;
            thickness = h;
            continue;
        }
        // Rounding: whole thickness up to the step, then the final pass with
        // the integral cases and, after it, the re-runs again.
        const float t = B_ROUND_TO_STEP(h + allowances, 1, step);
        h = t - allowances;
        rounded = true;
        mark_s = mark_c = false;
        n = n_normal;
    }
    thickness = h;
    if (exhausted) {
        // The pass bound ended the search: say so, and check what stands.
        B_EMIT_MESSAGE(247, 1, 0, 0);
        floating_final_checks(comp, fc, tolerance);
    }
    if (governing > 0) {
        store_floating_results(comp, fc, n, governing, h_control, g, rating, exported_remedy,
                               given);
        if (X(2023) != 2 && compression_thickness >= 0 &&
            std::abs(compression_thickness - h) < 0.1f)
            B_EMIT_MESSAGE(286, 4, 0, 0);
    }
    if (cone) {
        const ConeChannelTerms& k = fc[governing > 0 ? governing : 1].r.cone;
        fr.word(36) = k.g1;
        fr.word(40) = k.gc;
        fr.word(44) = k.gy;
        fr.word(48) = k.ge;
        fr.word(52) = k.gw;
        fr.word(56) = k.gb;
    }
    tr.word(49) = h;
    tr.word(66) = s_room;
    // Tube-to-tubesheet joint of the front tubesheet (UHX-15, Appendix A):
    // the largest tube load |Wt| of cases 1 to 7 of the integral analysis.
    if (front && governing > 0) {
        float wt = 0;
        for (int c = 1; c <= 7; ++c)
            if (fc[c].computed && fc[c].r.tube_load_set)
                wt = std::max(wt, std::abs(fc[c].r.tube_load));
        floating_joint_check(g, design.st, sy_t, sy_ts_ratio, wt);
    }
    tr.floating_ran = true;
    // Flange-load exports of this side, then the configuration.
    const auto& bl = engine().ts_case_bolt_loads;
    write_result_real("TubShFrFlngLoad_Oper",
                      std::max({bl.at(side, 1), bl.at(side, 2), bl.at(side, 3)}));
    write_result_real("TubShFrFlngLoad_Gskt",
                      std::max({bl.at(side, 4), bl.at(side, 5), bl.at(side, 6)}));
    // The configuration of the tubesheet analysed: the stationary letter of
    // the front tubesheet, the floating letter (A to D) of the rear one.
    write_result_text("TubShConfig", std::string_view(&fr.config[side == 2 ? 1 : 0], 1));
    RC(10) = saved_icomp;
}

}  // namespace hx
