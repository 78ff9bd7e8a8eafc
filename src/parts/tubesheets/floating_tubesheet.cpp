// B_UHX_FLOATING: ASME VIII-1 UHX-14 analysis of one tubesheet of a
// floating-head exchanger: configuration, load cases, the thickness search
// with its bounds, rounding, the governing case, records and named results.
#include "parts/tubesheets/floating_tubesheet.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "data/ts_metal_temp.h"
#include "data/tube_joint_cases.h"
#include "data/tube_joint_data.h"
#include "entry/results_writer.h"
#include "parts/tubesheets/expanded_joint.h"
#include "parts/tubesheets/floating_record.h"
#include "parts/tubesheets/floating_results.h"
#include "parts/tubesheets/tubesheet_block_words.h"
#include "parts/tubesheets/tubesheet_metal_temp.h"
#include "parts/tubesheets/tubesheet_metal_temp_words.h"
#include "parts/tubesheets/uhx_band.h"
#include "parts/tubesheets/uhx_fixed_oper_cases.h"
#include "parts/tubesheets/uhx_float_words.h"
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
        A(21, comp::REAR_INNER_TUBESHEET) = k;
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
        base = cell::flange_bolt_load(comp::BODY_FLANGE_FIRST);
        if (ZTYP(comp::FRONT_HEAD_CYLINDER) == 31)
            base = std::max(f.word(tsfl::WM1_FIRST), f.word(tsfl::W_FIRST));
    } else if (ZMAT(comp::REAR_TUBESHEET) > 0) {
        base = cell::flange_bolt_load(comp::BODY_FLANGE_FIRST + 1);
    }
    if (X(296) != 1) base = f.word(tsfl::WM1_FIRST + side - 1);
    for (int c = 1; c <= 8; ++c) bl.at(side, c) = base;
    if (X(296) != 1) {
        auto set = [&](float c1, float c2, float c3, float c4, float c58) {
            const float v[4] = {c1, c2, c3, c4};
            for (int c = 1; c <= 4; ++c) bl.at(side, c) = v[c - 1];
            for (int c = 5; c <= 8; ++c) bl.at(side, c) = c58;
        };
        using T = TS_FLANGE_LOADS;
        const float wm1_c = f.word(T::WM1_CHANNEL), wm1_s = f.word(T::WM1_SHELL);
        const float w_c = f.word(T::W_CHANNEL), w_s = f.word(T::W_SHELL);
        if (side == 1 && byte1 == 'b') set(wm1_c, 0, wm1_c, 0, w_c);
        if (side == 1 && byte1 == 'e') set(0, wm1_s, wm1_s, 0, w_s);
        if (side == 1 && byte1 == 'd')
            set(wm1_c, wm1_s, std::max(wm1_c, wm1_s), 0, std::max(w_c, w_s));
        if (side == 2 && byte2 == 'C')
            set(f.word(T::WM1_FLOATING), 0, f.word(T::WM1_FLOATING), 0, f.word(T::W_FLOATING));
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
        ZTKS(comp::FRONT_HEAD_CYLINDER) = tc + cc;
        A(16, comp::FRONT_HEAD_CYLINDER) = ZTKS(comp::FRONT_HEAD_CYLINDER);
        if (trunc_to_int(X(201)) == 3) ZOD(comp::FRONT_TUBESHEET) = 0;
        if (ZDIMH(comp::FRONT_HEAD_CYLINDER) > 0)
            ZOD(comp::FRONT_HEAD_CYLINDER) =
                ZDIMH(comp::FRONT_HEAD_CYLINDER) + 2 * ZTKS(comp::FRONT_HEAD_CYLINDER);
        else
            ZDIMH(comp::FRONT_HEAD_CYLINDER) =
                ZOD(comp::FRONT_HEAD_CYLINDER) - 2 * ZTKS(comp::FRONT_HEAD_CYLINDER);
    } else {
        ZTKS(comp::REAR_HEAD_CYLINDER) = tc + cc;
        A(16, comp::REAR_HEAD_CYLINDER) = ZTKS(comp::REAR_HEAD_CYLINDER);
    }
}

// A value given, else a second, else a third (0: not given).
float first_set(float a, float b, float c) {
    return a != 0 ? a : (b != 0 ? b : c);
}

// The tubesheet's effective metal temperature of a load case by the fin
// model of the ligaments at thickness thk (0 when the model gives none),
// and the mean fluid temperature in `mean`.
float metal_temperature(int load_case, float thk, float& mean) {
    float effective = 0, tube_side = 0, shell_side = 0;
    int64_t n = load_case;
    mean = 0;
    B_TS_METAL_TEMP(thk, effective, mean, tube_side, shell_side, n);
    if (!std::isfinite(effective)) effective = 0;
    if (!std::isfinite(mean)) mean = 0;
    return effective;
}

// Everything the passes of one tubesheet's analysis share.
struct FloatingWork {
    int comp = 11, side = 1;
    bool front = true;
    char cfg = ' ';
    // Pressures and the list of cases (UHX-14.4).
    float ps_max = 0, pt_max = 0, ps_min = 0, pt_min = 0;
    int n = 8, n_normal = 8;  // cases worked, and worked normally (re-runs work 3)
    FloatingCase fc[9];
    bool listed[9] = {};
    // Geometry and temperatures (UHX-14.5.1).
    FloatingGeometry g;
    float step = 0, tolerance = 0;
    float tube_temp = 0, t_ts = 0;     // tube and tubesheet design temperatures
    float ts_metal = 0, tc_metal = 0;  // Ts' and Tc'
    bool thermal_cases = false;        // radial thermal expansion (input item 1610 = 2)
    float allowances = 0;              // both tubesheet allowances
    float given = 0;                   // given corroded thickness (0: designed)
    bool rating = false;
    // Materials at design and operating temperatures (UHX-14.5.1).
    float mts = 0, mt = 0, msh = 0, mch = 0, mband = 0;
    UhxProperties design, oper;
    float et_ts = 0, st_ts = 0, sy_t = 0;
    float sy_s = 0, sy_c = 0, nu_s = 0, nu_c = 0, nu_ts = 0, s_room = 0;
    float sps_ts = 0, sps_s = 0, sps_c = 0;
    int plasticity = 0;
    char b1 = ' ';                              // stationary configuration letter
    bool ss_shell = false, ss_channel = false;  // simply-supported re-runs asked
    bool mark_s = false, mark_c = false;        // simply-supported re-run under way
    float t_prime_default = 0, shell_strain = 0, channel_strain = 0;
    // Mean coefficients of thermal expansion (UHX-14.5.3): the tubesheet's
    // alpha' at the common T', the shell's (or band's) alpha_s,m at Ts' and
    // the channel's alpha_c,m at Tc'.
    float alpha_ts_default = 0, alpha_s_mean = 0, alpha_c_mean = 0;
    float sy_ts_ratio = 0;  // Sy,ts of the joint's yield ratio
    int remedy = 0, exported_remedy = 0;
    // Conical front channel of configuration "a".
    float cone_alpha = 0;
    bool cone = false;
    // Remedies: the shell band (corroded thickness; 0 none) and the channel.
    bool band_given = false, channel_given = false, channel_written = false;
    float band = 0;
    // Outcome of the last pass.
    float h_control = 0;
    int governing = 0;
    float compression_thickness = -1;

    // The mean metal temperatures T'*, T's,m and T'c,m of UHX-14.5.3 at the
    // tubesheet metal temperature T', by configuration (0 where the
    // configuration has none).
    FloatingCaseTemps mean_temps(float t_prime) const {
        FloatingCaseTemps m;
        m.t_prime = t_prime;
        switch (cfg) {
            case 'a':
                m.t_star = (t_prime + ts_metal + tc_metal) / 3;
                m.ts_star = (ts_metal + m.t_star) / 2;
                m.tc_star = (m.t_star + tc_metal) / 2;
                break;
            case 'b':
                m.t_star = (t_prime + ts_metal) / 2;
                m.ts_star = (ts_metal + m.t_star) / 2;
                break;
            case 'e':
            case 'A':
                m.t_star = (t_prime + tc_metal) / 2;
                m.tc_star = (m.t_star + tc_metal) / 2;
                break;
            default:
                break;
        }
        return m;
    }

    // Radial strains of shell and channel against the tubesheet at the
    // tubesheet metal temperature T' (operating cases with item 1610 = 2):
    // metal temperatures of UHX-14.5.1 and the strains of shell and channel
    // at their mean temperatures (Step 14).
    void radial_strains(float t_prime, float& s_strain, float& c_strain) const {
        s_strain = c_strain = 0;
        if (!thermal_cases) return;
        const float tr_room = uhx_room_temperature();
        const float alpha_ts = uhx_expansion(mts, t_prime, 1299);
        const float alpha_s = uhx_expansion(mband, ts_metal, X(86) > 0 ? 1500 : 1290);
        const float alpha_c = uhx_expansion(mch, tc_metal, front ? 1295 : 1600);
        const FloatingCaseTemps m = mean_temps(t_prime);
        s_strain = (m.ts_star - tr_room) * alpha_s - alpha_ts * (m.t_star - tr_room);
        c_strain = (m.tc_star - tr_room) * alpha_c - alpha_ts * (m.t_star - tr_room);
    }

    // The case's own T' when the fin model gives one (its effective
    // temperature), else the common value; the case's temperatures in
    // `temps`.
    void case_strains(int c, float thk, float& s_strain, float& c_strain,
                      FloatingCaseTemps& temps) const {
        float mean = 0;
        const float effective = metal_temperature(c, thk, mean);
        float t_prime = t_prime_default;
        if (effective != 0 && X(138) == 0) t_prime = effective;
        engine().ts_metal_temp.word(TS_METAL_TEMP::ADOPTED_TEMP) = t_prime;
        s_strain = shell_strain;
        c_strain = channel_strain;
        temps = mean_temps(t_prime);
        temps.alpha_prime = alpha_ts_default;
        if (t_prime != t_prime_default) {
            radial_strains(t_prime, s_strain, c_strain);
            temps.alpha_prime = uhx_expansion(mts, t_prime, 1299);
        }
    }

    // The geometry gathered again after a remedy changed the shell band or
    // the channel.
    void regather() {
        g = floating_geometry(comp, cfg);
        if (band > 0) g.ts = g.band = band;
    }
};

// The operating-case table of TUBE_JOINT_DATA (load cases 5 to 13, nine
// values per quantity): tube-side and shell-side metal temperatures (input
// items 1958 on and 1948 on) as given, tube-side and shell-side pressures
// (items 1938 on and 1928 on) times the factor to the analysis's pressure
// unit. Load case c of a quantity at its first word + c - 5.
constexpr int kTubeMetalTemps = tube_joint_cases::INPUT_COPIES;
constexpr int kShellMetalTemps = tube_joint_cases::INPUT_COPIES + 10;
constexpr int kTubePressures = tube_joint_cases::INPUT_COPIES + 20;
constexpr int kShellPressures = tube_joint_cases::INPUT_COPIES + 30;
void store_operating_case_table() {
    TUBE_JOINT_DATA& tj = engine().tube_joint;
    const float f = uhx13::case_table_pressure_factor();
    for (int i = 0; i < 9; ++i) {
        tj.word(kTubeMetalTemps + i) = X(1958 + i);
        tj.word(kShellMetalTemps + i) = X(1948 + i);
        tj.word(kTubePressures + i) = X(1938 + i) * f;
        tj.word(kShellPressures + i) = X(1928 + i) * f;
    }
}

// Configuration and bolt loads (UHX-14.4); pressures and the list of cases.
void list_cases(FloatingWork& w) {
    UHX_FLOAT_RESULTS& fr = engine().uhx_float_results;
    fr.config[0] = stationary_config();
    fr.config[1] = floating_config(fr.config[1]);
    fr.config[2] = w.front ? fr.config[0] : fr.config[1];
    w.cfg = fr.config[2];
    const char cfg = w.cfg;
    const float base_load = case_bolt_loads(w.side, fr.config[0], fr.config[1]);
    write_result_real(w.front ? "TubShFrFlngLoad_W" : "TubShReFlngLoad_W", base_load);

    const UhxPressures pr = uhx_design_pressures(RC(70), RC(71));
    w.ps_max = pr.ps_max;
    w.pt_max = pr.pt_max;
    w.ps_min = pr.ps_min;
    w.pt_min = pr.pt_min;
    const bool differential = pr.differential;
    // Operating cases given case by case (input item 1661 = 2): cases 5 to
    // 8 take the shell-side and tube-side pressures of the engineer's table,
    // filled here from the input items (nothing else fills it for a
    // floating-head exchanger).
    const bool given_cases = X(1661) == 2;
    if (given_cases) store_operating_case_table();
    const TUBE_JOINT_DATA& tj = engine().tube_joint;
    int n = 8;
    if (X(1610) != 2 && (cfg == 'B' || cfg == 'C' || cfg == 'D' || cfg == 'd')) n = 4;
    for (int c = 1; c <= 8; ++c) {
        FloatingCase& fc = w.fc[c];
        const bool ps_low = c == 1 || c == 4 || c == 5 || c == 8;
        const bool pt_low = c == 2 || c == 4 || c == 6 || c == 8;
        fc.ps = ps_low ? w.ps_min : w.ps_max;
        fc.pt = pt_low ? w.pt_min : w.pt_max;
        if (c >= 5 && given_cases) {
            fc.ps = tj.word(kShellPressures + c - 5);
            fc.pt = tj.word(kTubePressures + c - 5);
        }
        bool skip = c > n;
        if (differential && (c == 1 || c == 2 || c == 4 || c == 5 || c == 6)) skip = true;
        if (X(1105) == 2 && c >= 3) skip = true;
        if (skip) {
            fc.ps = w.ps_max;
            fc.pt = w.pt_max;
        }
        w.listed[c] = !skip;
    }
    w.n = w.n_normal = n;
}

// Geometry and temperatures (UHX-14.5.1, UHX-11.5.1), the starting
// thickness (given: a rating; else designed) and the tubesheet metal
// temperatures by the fin model of the ligaments: the set-up call gives the
// mean fluid temperature for the operating properties; each case's
// effective temperature replaces T' of that case unless item 138 gives it.
// Returns the starting corroded thickness h.
float set_start(FloatingWork& w, float& thickness, float& t_op_ts) {
    w.g = floating_geometry(w.comp, w.cfg);
    w.step = RC(1);
    w.tolerance = gen::unit_system() <= 1 ? 0.01f : (gen::unit_system() <= 2 ? 0.001f : 0.0001f);
    w.tube_temp = ZDIMG(comp::TUBES) > 0 ? ZDIMG(comp::TUBES)
                                         : std::max(ZNO(comp::SHELL_SIDE), ZNO(comp::TUBE_SIDE));
    w.t_ts = ZTYP(comp::SHELL_SIDE_2);
    // Shell and channel metal temperatures Ts' and Tc' (UHX-14.5.1): the
    // typed value (items 80/81, 82/83), else the fluid mean, else the
    // operating temperature.
    w.ts_metal = first_set(w.comp == 12 && X(81) != 0 ? X(81) : X(80), (X(167) + X(169)) / 2,
                           ZDIMD(comp::SHELL_SIDE));
    w.tc_metal = first_set(w.comp == 12 && X(83) != 0 ? X(83) : X(82), (X(168) + X(170)) / 2,
                           ZDIMD(comp::TUBE_SIDE));
    w.thermal_cases = X(1610) == 2;

    w.allowances = w.g.ct + w.g.cst;
    const bool front = w.front;
    w.given = ZDIMH(front ? 15 : 16) > 0 ? ZDIMH(front ? 15 : 16) - w.allowances : 0.0f;
    w.rating = w.given > 0;
    float h =
        w.rating
            ? w.given
            : (front ? (A(30, comp::FRONT_INNER_TUBESHEET) > 0 ? A(30, comp::FRONT_INNER_TUBESHEET)
                                                               : RC(21))
                     : thickness);
    if (!(h > 0)) h = std::max(w.g.dt, w.step);
    if (front) thickness = 0;

    TS_METAL_TEMP& tm = engine().ts_metal_temp;
    tm.word(TS_METAL_TEMP::UNIT_SYSTEM) = RC(11);
    for (int k = 0; k < 4; ++k) tm.word(tmw::FLUID_TEMPS_FIRST + k) = X(167 + k);
    tm.word(tmw::PS_MAX) = w.ps_max;
    tm.word(tmw::PT_MAX) = w.pt_max;
    tm.word(tmw::PT_MIN) = std::min(w.pt_min, 0.0f);
    tm.word(tmw::PS_MIN) = std::min(w.ps_min, 0.0f);
    float setup_mean = 0;
    metal_temperature(1, h, setup_mean);
    t_op_ts =
        X(1009) != 0
            ? X(1009)
            : (setup_mean != 0 ? setup_mean
                               : (ZTYP(comp::TUBE_SIDE_2) != 0 ? ZTYP(comp::TUBE_SIDE_2) : w.t_ts));
    return h;
}

// Materials at the design and the operating temperatures (UHX-14.5.1),
// the allowable limits, the elastic-plastic switch and the radial strains
// of the operating cases.
void set_materials(FloatingWork& w, float t_op_ts) {
    UHX_FLOAT_RESULTS& fr = engine().uhx_float_results;
    const bool front = w.front;
    const char cfg = w.cfg;
    const float t_ts = w.t_ts, tube_temp = w.tube_temp;
    const float t_op_shell =
        ZDIMD(comp::SHELL_SIDE) != 0 ? ZDIMD(comp::SHELL_SIDE) : ZNO(comp::SHELL_SIDE);
    const float t_op_tube =
        ZDIMD(comp::TUBE_SIDE) != 0 ? ZDIMD(comp::TUBE_SIDE) : ZNO(comp::TUBE_SIDE);
    const float t_op_channel = (X(82) + X(83)) / 2 != 0 ? (X(82) + X(83)) / 2 : t_op_tube;
    fr.word(ufres::T_OPERATING) = t_op_ts;
    w.mts = w.g.tubesheet_material;
    w.mt = w.g.tube_material;
    w.msh = w.g.shell_material;
    w.mch = w.g.channel_material;
    const float mts = w.mts, mt = w.mt, msh = w.msh, mch = w.mch;
    // A shell band at the tubesheet (item 86) of its own material (array 24
    // of component 124) takes the shell's place in the modulus, allowable,
    // yield and expansion of the shell side.
    w.mband = X(86) > 0 && A(24, comp::SHELL_SIDE) > 0 ? A(24, comp::SHELL_SIDE) : msh;
    const float mband = w.mband;
    UhxProperties& design = w.design;
    UhxProperties& oper = w.oper;
    design.e = uhx_modulus(mts, t_ts, 1298);
    design.s = uhx_strength(5, mts, t_ts, 144);
    design.sy = uhx_strength(6, mts, t_ts, 0);
    RC(10) = 38;
    w.et_ts = uhx_modulus(mt, t_ts, 1650);
    design.et = uhx_modulus(mt, tube_temp, 1494);
    design.st = uhx_strength(5, mt, tube_temp, 145);
    w.st_ts = uhx_strength(5, mt, t_ts, 1140);
    w.sy_t = uhx_strength(6, mt, tube_temp, 1493);
    if (!(w.sy_t > 0)) w.sy_t = A(27, comp::TUBES);
    oper.et = uhx_modulus(mt, t_op_tube, 0);
    oper.st = uhx_strength(5, mt, t_op_tube, 0);
    const UhxTableNotes tube_notes = uhx_table_notes(mt, 0.0f, tube_temp);
    RC(10) = 1;
    design.es = uhx_modulus(mband, ZNO(comp::SHELL_SIDE), 1289);
    design.ss = uhx_strength(5, mband, ZNO(comp::SHELL_SIDE), 1287);
    // Yield strengths only of the sides joined integrally (the elastic-plastic
    // rule needs them); a gasketed side asks the material data for none.
    const bool shell_joined = cfg == 'a' || cfg == 'b';
    const bool channel_joined = cfg == 'a' || cfg == 'e' || cfg == 'A';
    // Simply-supported option (input item 1654 = 2): the shell flag for
    // 'a' and 'b', the channel flag for 'a' and 'e' (and a rear tubesheet
    // with item 202 = 4), each kept for a side joined to this tubesheet.
    const bool ss_option = X(1654) == 2;
    w.b1 = fr.config[0];
    const char b1 = w.b1;
    w.ss_shell = ss_option && shell_joined && (b1 == 'a' || b1 == 'b');
    w.ss_channel =
        ss_option && channel_joined && (b1 == 'a' || b1 == 'e' || (!front && X(202) == 4));
    w.sy_s = shell_joined ? uhx_strength(6, mband,
                                         w.thermal_cases ? w.ts_metal : ZNO(comp::SHELL_SIDE), 1288)
                          : 0.0f;
    w.nu_s = uhx_poisson(msh, ZNO(comp::SHELL_SIDE), 1291);
    oper.es = uhx_modulus(mband, t_op_shell, 0);
    oper.ss = uhx_strength(5, mband, t_op_shell, 0);
    const UhxTableNotes shell_notes = uhx_table_notes(mband, w.sy_s, w.ts_metal);
    RC(10) = front ? 2 : 3;
    design.ec = uhx_modulus(mch, ZNO(comp::TUBE_SIDE), front ? 1294 : 1601);
    design.sc = uhx_strength(5, mch, ZNO(comp::TUBE_SIDE), front ? 1292 : 1599);
    w.sy_c = channel_joined
                 ? uhx_strength(6, mch, w.thermal_cases ? w.tc_metal : ZNO(comp::TUBE_SIDE), 1293)
                 : 0.0f;
    w.nu_c = uhx_poisson(mch, ZNO(comp::TUBE_SIDE), front ? 1296 : 1603);
    oper.ec = uhx_modulus(mch, t_op_channel, 0);
    oper.sc = uhx_strength(5, mch, t_op_channel, 0);
    const UhxTableNotes channel_notes = uhx_table_notes(mch, w.sy_c, w.tc_metal);
    RC(10) = static_cast<float>(w.comp);
    oper.e = uhx_modulus(mts, t_op_ts, 0);
    oper.s = uhx_strength(5, mts, t_op_ts, 0);
    oper.sy = uhx_strength(6, mts, t_op_ts, 0);
    // The tubesheet in the time-dependent range is marked on its inner
    // tubesheet cell by the notes routine (ICOMP is the tubesheet's here).
    const UhxTableNotes tubesheet_notes = uhx_table_notes(mts, design.sy, t_ts);
    w.nu_ts = uhx_poisson(mts, t_ts, 1300);
    w.s_room = uhx_strength(5, mts, uhx_room_temperature(), 0);
    uhx_fill_operating(oper, design);
    if (X(156) == 2) oper = design;
    // A tabulated allowable that carries the 0.85 weld joint factor is
    // divided by it: tube (both sets and at the tubesheet temperature),
    // shell and channel (both sets).
    if (tube_notes.weld_factor) {
        design.st /= 0.85f;
        oper.st /= 0.85f;
        w.st_ts /= 0.85f;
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
    w.sps_ts = tubesheet_notes.sps;
    w.sps_s = shell_notes.sps;
    w.sps_c = channel_notes.sps;
    // No elastic-plastic treatment (switch 2) with the simply-supported
    // option, nor where time-dependent properties govern: the tubesheet at
    // its design temperature, an integral shell (configurations "a", "b")
    // at the shell-side and an integral channel ("a", "e") at the tube-side
    // design temperature.
    const bool time_dependent =
        tubesheet_notes.governs_at(t_ts) ||
        ((b1 == 'a' || b1 == 'b') && shell_notes.governs_at(ZNO(comp::SHELL_SIDE))) ||
        ((b1 == 'a' || b1 == 'e') && channel_notes.governs_at(ZNO(comp::TUBE_SIDE)));
    w.plasticity = time_dependent ? 2 : uhx_elastic_plastic_option();
    w.t_prime_default = first_set(X(138), ZTYP(comp::TUBE_SIDE_2), t_ts);
    w.radial_strains(w.t_prime_default, w.shell_strain, w.channel_strain);
    RC(10) = static_cast<float>(w.comp);
    w.alpha_ts_default = uhx_expansion(mts, w.t_prime_default, 1299);
    RC(10) = 1;
    w.alpha_s_mean = uhx_expansion(mband, w.ts_metal, X(86) > 0 ? 1500 : 1290);
    RC(10) = front ? 2 : 3;
    w.alpha_c_mean = uhx_expansion(mch, w.tc_metal, front ? 1295 : 1600);
    RC(10) = static_cast<float>(w.comp);
}

// The tube joint's yield ratio (Appendix A): fy = Sy,ts / Sy,t, with a
// warning below 0.6 for a joint that is not welded only; the remedy asked
// for; the conical front channel of configuration "a" (UHX-14.5.1: an angle
// of 0 leaves the cylinder forms, the cone terms need sin a > 0); and what
// the remedies may change.
void set_joint_and_remedies(FloatingWork& w) {
    UHX_FLOAT_RESULTS& fr = engine().uhx_float_results;
    const bool front = w.front;
    w.sy_ts_ratio = X(1297) > 0 ? X(1297) : w.design.sy;
    if (w.sy_t > 0 && w.sy_ts_ratio > 0) {
        const float fy = w.sy_ts_ratio / w.sy_t;
        engine().tube_joint.word(tj::YieldRatio) = fy;
        const int joint = trunc_to_int(ZDIMD(comp::TUBES));
        if (fy < 0.6f && joint != 4 && joint != 5 && joint != 9) B_EMIT_MESSAGE(794, 0, fy, 0);
        engine().tube_joint.word(TUBE_JOINT_DATA::YIELD_RATIO_CAPPED) = std::min(1.0f, fy);
    }
    A(21, front ? 15 : 16) = w.design.s;
    A(22, front ? 15 : 16) = w.t_ts;

    w.remedy = trunc_to_int(X(147));
    w.exported_remedy = (w.remedy == 1 && X(86) > 0) ? 2 : w.remedy;

    w.cone_alpha = X(261) > 0 ? X(261) : ZDIMG(comp::FRONT_COVER);
    w.cone = front && fr.config[0] == 'a' && ZTYP(comp::FRONT_HEAD_CYLINDER) == 25 &&
             !(ZMAT(comp::FRONT_HEAD_CYLINDER) > 0) && w.cone_alpha > 0;
    if (w.cone) {
        fr.word(ufres::CONE_ALPHA) = w.cone_alpha;
        fr.word(ufres::CONE_SLANT_LENGTH) = A(25, comp::EXP_JOINT_RECORD_1);
        const float d_l = A(21, comp::EXP_JOINT_RECORD_1) + 2 * A(26, comp::EXP_JOINT_RECORD_1);
        fr.word(ufres::CONE_DIAMETER) = d_l;
        const float cos_a = std::cos(w.cone_alpha / kDegreesPerRadian5);
        if (cos_a > 0)
            fr.word(ufres::CONE_LENGTH) =
                0.7f * (std::sqrt(w.g.dc * w.g.tc / cos_a) + std::sqrt(w.g.tc * d_l / cos_a));
        fr.word(ufres::CONE_ALLOWANCE) = A(26, comp::EXP_JOINT_RECORD_1);
    }

    // Shell band designed by remedy 2 (corroded thickness; 0 = none) and the
    // channel thickness raised by remedy 3 (written back to the Master Array).
    w.band_given = X(86) > 0;
    w.channel_given = A(19, front ? 2 : 3) > 0;
    w.channel_written = front ? ZTKS(comp::FRONT_HEAD_CYLINDER) > 0 : X(202) == 4;
    w.band = 0;
}

// The geometry of a pass at thickness h: the tube field, Ct, and the
// effective constants at h/p and mu* (UHX-11.5.2).
FloatingGeometry pass_geometry(FloatingWork& w, float h, float& e_ratio, float& nu_star) {
    FloatingGeometry gp = w.g;
    floating_tube_field(gp, h, w.design.e, w.design.s, w.et_ts, w.st_ts);
    // Ct = sqrt(2 pi^2 Et / Sy,t) (UHX-14.5.11).
    gp.ct_tube = w.sy_t > 0 ? std::sqrt(19.73921f * w.design.et / w.sy_t) : 0.0f;
    int64_t flag = 1;
    float hp = 0;
    B_UHX_H_OVER_P(gp.mu_star, h, gp.pitch, gp.pattern, flag, e_ratio, nu_star, hp);
    gp.hp = hp;
    gp.t_tubesheet = w.t_ts;
    gp.t_shell = ZNO(comp::SHELL_SIDE);
    gp.t_tube_side = ZNO(comp::TUBE_SIDE);
    gp.t_tubes = w.tube_temp;
    gp.ss_design = w.design.ss;
    gp.sc_design = w.design.sc;
    gp.ps_max = w.ps_max;
    gp.pt_max = w.pt_max;
    gp.band_material = gp.band > 0 ? w.mband : 0.0f;
    gp.ts_metal = w.ts_metal;
    gp.tc_metal = w.tc_metal;
    gp.t_room = uhx_room_temperature();
    gp.alpha_s_mean = w.alpha_s_mean;
    gp.alpha_c_mean = w.alpha_c_mean;
    w.g = gp;
    return gp;
}

// Every listed case of a pass at thickness h (UHX-14.5).
void work_cases(FloatingWork& w, const FloatingGeometry& gp, float h, float e_ratio,
                float nu_star) {
    for (int c = 1; c <= 8; ++c) {
        FloatingCase& fc = w.fc[c];
        if (!fc.computed) continue;
        const UhxProperties& p = c >= 5 ? w.oper : w.design;
        Uhx14Input in = floating_input(gp, w.cfg, c, h);
        in.ps = fc.ps;
        in.pt = fc.pt;
        in.e = p.e;
        in.et = p.et;
        in.es = p.es;
        in.ec = p.ec;
        in.s = p.s;
        in.sy = p.sy;
        in.st = p.st;
        in.ss = p.ss;
        in.sc = p.sc;
        in.sps = w.sps_ts;
        in.sps_s = w.sps_s;
        in.sps_c = w.sps_c;
        in.sy_s = w.sy_s;
        in.sy_c = w.sy_c;
        in.sy_t = w.sy_t;
        in.nu_s = w.nu_s;
        in.nu_c = w.nu_c;
        in.nu_ts = w.nu_ts;
        in.bolt_load = engine().ts_case_bolt_loads.at(w.side, c);
        in.plasticity = w.plasticity;
        in.tolerance = w.tolerance;
        in.operating_factor = RC(234) > 0 ? RC(234) : 3.0f;
        in.head_kind = trunc_to_int(X(202));
        in.no_tube_stress = X(1108) == 2;
        in.shear_by_dl = X(89) == 2;
        in.radial_terms = X(1610) == 2;
        w.case_strains(c, h, in.shell_strain, in.channel_strain, fc.temps);
        in.ct = gp.ct_tube;
        in.ft = gp.ft_tube;
        // Case hg': the groove counts in cases 1 to 3 only.
        in.hg_eff = c <= 3 ? gp.hg_eff : 0.0f;
        in.e_ratio = e_ratio;
        in.nu_star = nu_star;
        in.ss_shell = w.ss_shell;
        in.ss_channel = w.ss_channel;
        in.mark_s = w.mark_s;
        in.mark_c = w.mark_c;
        in.cone = w.cone;
        in.cone_alpha = w.cone_alpha;
        fc.in = in;
        fc.r = uhx14_case(in);
        if (fc.r.tube_compression && !w.rating) w.compression_thickness = h;
    }
}

// Governing case: the largest of h_b and h_s; the first wins.
void find_governing(FloatingWork& w) {
    w.h_control = 0;
    w.governing = 0;
    for (int c = 1; c <= 8; ++c) {
        if (!w.fc[c].computed) continue;
        const float need = std::max(w.fc[c].r.h_b, w.fc[c].r.h_s);
        if (need > w.h_control) {
            w.h_control = need;
            w.governing = c;
        }
    }
    if (w.governing == 0) {
        for (int c = 1; c <= 8 && w.governing == 0; ++c)
            if (w.fc[c].computed) w.governing = c;
    }
    A(30, w.front ? 13 : 14) = w.h_control;
}

// Checks (design mode), case by case, kinds 1 to 6: kinds 1 to 3 raise h;
// a shell or channel overstress takes the remedy asked for (1 raise h, 2
// thicken the shell band, 3 thicken the channel). Restart: a remedy changed
// the band or the channel.
struct Verdict {
    bool raise = false, restart = false;
};
Verdict design_checks(FloatingWork& w, int64_t& changed) {
    Verdict v;
    for (int c = 1; c <= 8 && !w.rating && !v.raise && !v.restart; ++c) {
        if (!w.fc[c].computed) continue;
        const Uhx14Result& r = w.fc[c].r;
        if (r.over_bending || r.over_shear || r.over_tube) {
            v.raise = true;
        } else if (r.over_shell && w.remedy == 1) {
            v.raise = true;
        } else if (r.over_shell && w.remedy == 2 && !w.band_given) {
            // Band from the corroded shell thickness, on the step, plus one step.
            w.band = uhx_raised_band(w.band, ZTKS(comp::SHELL) - w.g.cs, w.step);
            v.restart = true;
        } else if (r.over_channel && w.remedy == 1) {
            v.raise = true;
        } else if (r.over_channel && w.remedy == 3 && !w.channel_given && w.channel_written) {
            raise_channel(w.front, w.g.tc + w.step, w.g.cc);
            changed = 1;
            v.restart = true;
        }
    }
    return v;
}

// The shell band cells of the front tubesheet: the band designed, else the
// band given (item 86, less its allowance).
void file_shell_band(const FloatingWork& w) {
    const float band_allowance = X(141) > 0 ? X(141) : w.g.cs;
    const float given_band = w.band_given ? std::max(X(86) - band_allowance, 0.0f) : 0.0f;
    if (w.band > 0)
        uhx_shell_band_cells(w.band, w.g.cs, ZMAT(comp::SHELL));
    else
        uhx_shell_band_cells(given_band, band_allowance, ZMAT(comp::SHELL));
}

// Passes (UHX-14.5, UHX-14.7) from the starting thickness h until the
// plate stands; h is left at the thickness found, and `thickness` follows
// the design. False: the pass bound ended the search.
bool run_passes(FloatingWork& w, float& h, float& thickness, int64_t& changed) {
    int increases = 0, shrinks = 0;
    bool rounded = false;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        for (int c = 1; c <= 8; ++c) w.fc[c].computed = w.listed[c] && c <= w.n;
        float e_ratio = 0, nu_star = 0;
        const FloatingGeometry gp = pass_geometry(w, h, e_ratio, nu_star);
        work_cases(w, gp, h, e_ratio, nu_star);
        find_governing(w);
        Verdict v = design_checks(w, changed);
        if (v.restart) {
            w.regather();
            if (w.front) thickness = 0;
            continue;
        }
        if (v.raise) {
            if (h >= 10 * w.h_control && w.h_control > 0) {
                B_EMIT_MESSAGE(749, 0, h, w.h_control);
                v.raise = false;
            } else {
                ++increases;
                if (increases > kMaxIncreases && w.remedy == 0) w.remedy = 1;
                h = w.remedy == 1 ? h + w.step : (w.h_control > h ? w.h_control : h + w.step);
                thickness = h;
                rounded = false;  // the raised thickness is rounded again
                continue;
            }
        }
        if (w.front) file_shell_band(w);
        if (w.rating || rounded) {
            // A rated or rounded thickness: the final checks of this pass,
            // then the simply-supported re-runs of cases 1 to 3 (channel
            // first, then shell); the integral cases stay in the case table.
            floating_final_checks(w.comp, w.fc, w.tolerance);
            if (w.ss_channel && !w.mark_c) {
                store_floating_case_tables(w.comp, w.fc);
                w.mark_c = true;
                w.n = 3;
                continue;
            }
            if (w.ss_shell && !w.mark_s) {
                store_floating_case_tables(w.comp, w.fc);
                w.mark_s = true;
                w.n = 3;
                continue;
            }
            return true;
        }
        // Shrink to the governing thickness (front, remedy 0), not within
        // the re-runs: they only ever raise the integral design.
        if (w.front && w.remedy == 0 && h > w.h_control && w.h_control > 0 &&
            shrinks < kMaxShrinks && !w.mark_s && !w.mark_c) {
            ++shrinks;
            h = w.h_control;
            thickness = h;
            continue;
        }
        // Rounding: whole thickness up to the step, then the final pass with
        // the integral cases and, after it, the re-runs again.
        const float t = B_ROUND_TO_STEP(h + w.allowances, 1, w.step);
        h = t - w.allowances;
        rounded = true;
        w.mark_s = w.mark_c = false;
        w.n = w.n_normal;
    }
    return false;
}

// After the passes: the results of the governing case, the cone terms, the
// tube joint of the front tubesheet (UHX-15, Appendix A: the largest tube
// load |Wt| of cases 1 to 7 of the integral analysis), the flange-load
// exports of this side and the configuration analysed (the stationary
// letter of the front tubesheet, the floating letter A to D of the rear).
void finish(const FloatingWork& w, float h) {
    UHX_FLOAT_RESULTS& fr = engine().uhx_float_results;
    TSHEET_RESULTS& tr = engine().tsheet_results;
    if (w.governing > 0) {
        store_floating_results(w.comp, w.fc, w.n, w.governing, w.h_control, w.g, w.rating,
                               w.exported_remedy, w.given);
        if (X(2023) != 2 && w.compression_thickness >= 0 &&
            std::abs(w.compression_thickness - h) < 0.1f)
            B_EMIT_MESSAGE(286, 4, 0, 0);
    }
    if (w.cone) {
        const ConeChannelTerms& k = w.fc[w.governing > 0 ? w.governing : 1].r.cone;
        fr.word(ufres::CONE_G1) = k.g1;
        fr.word(ufres::CONE_GC) = k.gc;
        fr.word(ufres::CONE_GY) = k.gy;
        fr.word(ufres::CONE_GE) = k.ge;
        fr.word(ufres::CONE_GW) = k.gw;
        fr.word(ufres::CONE_GB) = k.gb;
    }
    tr.word(flres::H) = h;
    tr.word(flres::ALLOWABLE_ROOM) = w.s_room;
    if (w.front && w.governing > 0) {
        float wt = 0;
        for (int c = 1; c <= 7; ++c)
            if (w.fc[c].computed && w.fc[c].r.tube_load_set)
                wt = std::max(wt, std::abs(w.fc[c].r.tube_load));
        floating_joint_check(w.g, w.design.st, w.sy_t, w.sy_ts_ratio, wt);
    }
    tr.floating_ran = true;
    const auto& bl = engine().ts_case_bolt_loads;
    write_result_real("TubShFrFlngLoad_Oper",
                      std::max({bl.at(w.side, 1), bl.at(w.side, 2), bl.at(w.side, 3)}));
    write_result_real("TubShFrFlngLoad_Gskt",
                      std::max({bl.at(w.side, 4), bl.at(w.side, 5), bl.at(w.side, 6)}));
    write_result_text("TubShConfig", std::string_view(&fr.config[w.side == 2 ? 1 : 0], 1));
}

}  // namespace

void B_UHX_FLOATING(float component, float& thickness, int64_t& changed) {
    changed = 0;
    FloatingWork w;
    w.comp = component < 1 ? 11 : static_cast<int>(component);
    w.side = w.comp == 12 ? 2 : 1;
    w.front = w.side == 1;
    const float saved_icomp = RC(10);
    RC(10) = static_cast<float>(w.comp);
    // The case table of this side holds only what this call computes: no
    // case of an earlier call stays marked.
    engine().uhx_float_cases.computed[static_cast<std::size_t>(w.side - 1)].fill(false);
    list_cases(w);
    float t_op_ts = 0;
    float h = set_start(w, thickness, t_op_ts);
    set_materials(w, t_op_ts);
    set_joint_and_remedies(w);
    const bool ended = run_passes(w, h, thickness, changed);
    thickness = h;
    if (!ended) {
        // The pass bound ended the search: say so, and check what stands.
        B_EMIT_MESSAGE(247, 1, 0, 0);
        floating_final_checks(w.comp, w.fc, w.tolerance);
    }
    finish(w, h);
    RC(10) = saved_icomp;
}

}  // namespace hx
