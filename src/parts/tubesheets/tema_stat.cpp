// TEMA RCB-7 thickness of one stationary, U-tube or floating tubesheet
// (B_STAT), assembled from the RCB-7 formula routines.
#include "parts/tubesheets/tema_stat.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "data/access.h"
#include "data/general_cells.h"
#include "data/record_word_ref.h"
#include "entry/results_writer.h"
#include "material/mat_prop.h"
#include "parts/tubesheets/tema_tubesheet.h"
#include "parts/tubesheets/tubesheet_record.h"
#include "parts/tubesheets/uhx_materials.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx {

namespace {

constexpr int kRecordTwo = 100;  // record 2 starts after word 100
constexpr int kMaterialPasses = 5;

float& arg(long long n) {
    return word_written(engine().calc_args.word, n);
}
float& out(long long n) {
    return word_written(engine().records.write.word, n);
}
float& out2(long long n) {
    return word_written(engine().records.write.word, kRecordTwo + n);
}

void clear_records() {
    clear_words(engine().records.write.word, 1, 2 * kRecordWords);
}

// The larger magnitude of the two, with its sign.
float larger_magnitude(float a, float b) {
    return std::fabs(b) > std::fabs(a) ? b : a;
}

float allowable(float material, float temperature) {
    if (!(material > 0)) return 0.0f;
    float t = temperature;
    B_GET_MAT_PROP(5, material, t, 0.0f, 0.0f);
    const float s = engine().material.result(1);
    return s > 0 ? s : 0.0f;
}

struct Allowables {
    float design = 0;
    float room = 0;
};

// Step 5/6: S at the design and at the room temperature (item 144 when
// given; a double tubesheet type 2 takes the smaller of its two materials,
// each at its own side's temperature).
Allowables tubesheet_allowables(float material, float room_t) {
    Allowables s;
    if (X(144) > 0) {
        s.design = s.room = X(144);
        return s;
    }
    if (gen::double_tubesheet_type() == 2.0f && arg(36) > 0) {
        const float tube_t = arg(38) != 0 ? arg(38) : ZNO(gen::kTubeSide);
        const float shell_t = arg(37) != 0 ? arg(37) : ZNO(gen::kShellSide);
        const float first = allowable(material, tube_t);
        const float second = allowable(arg(36), shell_t);
        s.design = std::min(first, second);
        s.room = std::min(allowable(material, room_t), allowable(arg(36), room_t));
        TSHEET_RESULTS& r = engine().tsheet_results;
        r.word(14) = shell_t;
        r.word(15) = tube_t;
        r.word(16) = second;
        r.word(17) = first;
        return s;
    }
    s.design = allowable(material, arg(14));
    s.room = allowable(material, room_t);
    return s;
}

// RCB-7.132: the floating tubesheet of a floating head gasketed to its
// cover (rear heads S and T, configurations 2 and 3) takes for G the
// diameter of the floating-head gasket's load reaction, under the
// shell-side and the tube-side pressure alike: the gaskets and cylinders of
// the stationary end do not reach it. The floating-head flange's G (word
// 31), else the rear tube-side gasket's (component 32); 0 when neither is
// known yet.
float floating_head_gasket_g(int config) {
    if (config != 2 && config != 3) return 0.0f;
    if (arg(31) > 0) return arg(31);
    return ZDIMD(32) > 0 ? ZDIMD(32) : 0.0f;
}

// Step 2: the tubesheet works as a flange.
bool flanged(int config) {
    const bool f17 = component_exists(17), f21 = component_exists(21);
    float option = X(1638);
    if (option == 1.0f) option = RC(249);
    const bool shell_integral = arg(4) == 1.0f, channel_integral = arg(11) == 1.0f;
    return (config == 1 && f17 != f21) || static_cast<int>(option) == 2 || config == 3 ||
           (config == 0 && shell_integral != channel_integral);
}

struct Condition {
    TemaFactorF fg;
    float pbt = 0, pbs = 0;          // bolting pressures of Mo and of Mg
    float ps = 0, pt = 0;            // plain pressures
    float ps_eff = 0, pt_eff = 0;    // effective pressures
    float ps_gov = 0, pt_gov = 0;    // governing pressures
    float bend_s = 0, bend_t = 0;    // bending thickness, shell/tube-side pressure
    float shear_s = 0, shear_t = 0;  // shear thickness
};

// One pass of the calculation for the material in CALC_ARGS word 2. False
// when the tubesheet cannot be designed (zero allowable, no diameter).
bool stat_pass() {
    clear_records();
    const float lf = RC(100);
    int64_t tema_class = trunc_to_int64(arg(1));
    const float d = arg(3), pitch = arg(18);
    const int config = trunc_to_int(arg(28));
    const float ca_s = arg(7), ca_t = arg(8);
    const float material = arg(2);
    const int double_type = trunc_to_int(gen::double_tubesheet_type());

    // 1. RCB-7.131 minimum thickness, less the pass-partition groove
    // allowance where grooves are cut.
    float t_min = 0;
    B_TEMA_MIN_THICK(tema_class, arg(21) + arg(22), d, t_min, lf);
    if (arg(23) == 1.0f || tema_class == 3) {
        const float groove = tema_groove_allowance(lf, arg(22));
        t_min = std::max(0.0f, t_min - groove);
        out2(18) = groove;
        A(17, 15) = groove;
        A(17, 16) = groove;
    }
    out(tsr::MIN_THICKNESS) = t_min;

    // 2. Flanged flag.
    const bool is_flanged = flanged(config);
    out(96) = is_flanged ? 1.0f : 0.0f;

    // 5, 6. Allowable stresses.
    const float room_t = uhx_room_temperature();
    const Allowables s = tubesheet_allowables(material, room_t);
    out2(7) = room_t;
    out2(8) = s.room;
    out(60) = s.design;
    if (!(s.design > 0)) return false;

    // 3. F and G per condition (0 new, 1 corroded).
    Condition c[2];
    const bool shell_integral = arg(4) == 1.0f, channel_integral = arg(11) == 1.0f;
    for (int k = 0; k < 2; ++k) {
        const float cs = k == 0 ? 0.0f : ca_s, ct = k == 0 ? 0.0f : ca_t;
        TemaTsSide shell{shell_integral, arg(6) - cs, arg(5) - 2 * arg(6) + 2 * cs, arg(9)};
        TemaTsSide channel{channel_integral, arg(13) - ct, arg(12) - 2 * arg(13) + 2 * ct, arg(24)};
        // A gasket diameter not known yet (no flange design) is taken as the
        // side's inside diameter, the least a gasket on that face can have.
        if (!(shell.gasket_diam > 0)) shell.gasket_diam = shell.inside_diam;
        if (!(channel.gasket_diam > 0)) channel.gasket_diam = channel.inside_diam;
        auto fg = tema_factor_f(config, shell, channel);
        if (!fg) return false;
        if (const float g = floating_head_gasket_g(config); g > 0) fg->g_shell = fg->g_channel = g;
        c[k].fg = *fg;
        out(1 + k) = fg->g_shell;
        out(3 + k) = fg->g_channel;
        out(5 + k) = fg->f;
        out(7 + k) = fg->f;
        out(13 + k) = channel.thickness;
        out(15 + k) = shell.thickness;
        out(17 + k) = channel.inside_diam;
        out(19 + k) = shell.inside_diam;
    }
    const float f_max = std::max(c[0].fg.f, c[1].fg.f);
    const float g_max =
        std::max({c[0].fg.g_shell, c[0].fg.g_channel, c[1].fg.g_shell, c[1].fg.g_channel});
    out2(11) = f_max;
    out2(12) = g_max;
    if (config == 2 || config == 3 || config == 4 || config == 8) {
        out2(13) = 1.0f;
        out2(14) = g_max;
        out2(15) = s.design;
        out2(16) = s.room;
    }

    // 4. RCB-7.1341 equivalent bolting pressures of a tubesheet extended as
    // a flange, PB = 6.2 M / (F^2 G^3): PBt of the operating moment Mo, which
    // acts with the tube-side pressure, and PBs of the gasket-seating moment
    // Mg, which acts against the shell-side pressure (none in configuration
    // 8). Each is stored under its own name: the pages print PBs beside
    // P = Ps - PBs and PBt beside P = Pt + PBt.
    const float mo = arg(19), mg = arg(20), g_flange = arg(31);
    if (is_flanged && trunc_to_int(RC(24)) != 3) {
        for (int k = 0; k < 2; ++k) {
            c[k].pbt = tema_bolting_pressure(mo, c[k].fg.f, g_flange);
            c[k].pbs = config == 8 ? 0.0f : tema_bolting_pressure(mg, c[k].fg.f, g_flange);
            out(tsr::PBS_FIRST + k) = c[k].pbs;
            out(tsr::PBT_FIRST + k) = c[k].pbt;
        }
    }

    // 7. Pressures.
    const float ps = arg(15), pt = arg(16);
    const float a_od = arg(26);
    for (int k = 0; k < 2; ++k) {
        Condition& q = c[k];
        if (trunc_to_int(arg(25)) == 2) {
            const float dp = arg(35) != 0 ? arg(35) : std::fabs(pt - ps);
            q.ps = q.pt = q.ps_eff = q.pt_eff = q.ps_gov = q.pt_gov = dp;
            out(tsr::DIFFERENTIAL_PRESSURE) = dp;
        } else if (config == 4) {
            // Bolted cover of area Ac: De = sqrt(4 Ac / pi). The pressure on
            // the unsupported area is (A^2 - De^2)/De^2 Ps + Pt, both sides'
            // plain pressure; each side is sized with Pt + 1.25 Ps (A^2 -
            // De^2)(A - De)/(G^2 A), its own G, which is therefore the
            // side's effective pressure the pages print beside that G.
            const float de = std::sqrt(std::max(0.0f, 4.0f * arg(33) / kPi6Cut));
            out2(3) = de;
            out(tsr::COVER_AREA) = arg(33);
            out2(5) = 1.0f;
            if (!(de > 0) || !(a_od > 0)) return false;
            const float ring = a_od * a_od - de * de;
            q.ps = q.pt = ring / (de * de) * ps + pt;
            out(tsr::UNSUPPORTED_PRESSURE_FIRST + k) = q.ps;
            const auto governing = [&](float g) {
                return g > 0 ? pt + ps * 1.25f * ring * (a_od - de) / (g * g * a_od) : q.ps;
            };
            q.ps_gov = q.ps_eff = governing(q.fg.g_shell);
            q.pt_gov = q.pt_eff = governing(q.fg.g_channel);
        } else {
            const TemaTsPressures sp = tema_side_pressures(ps, pt);
            q.ps = sp.shell;
            q.pt = sp.tube;
            q.ps_eff = sp.shell - q.pbs;
            q.pt_eff = sp.tube + q.pbt;
            q.ps_gov = larger_magnitude(q.ps, q.ps_eff);
            q.pt_gov = larger_magnitude(q.pt, q.pt_eff);
        }
        out(21 + k) = q.ps;
        out(23 + k) = q.pt;
        out(tsr::SHELL_EFFECTIVE_FIRST + k) = q.ps_eff;
        out(tsr::TUBE_EFFECTIVE_FIRST + k) = q.pt_eff;
        out(98 + k) = q.pt_gov;
        out(100 + k) = q.ps_gov;
    }

    // 8. Ligament efficiency.
    const auto eta = tema_ligament_efficiency(trunc_to_int(arg(27)), pitch, d);
    if (!eta) return false;
    out(76) = *eta;

    // 9. Bending (RCB-7.132) and shear (RCB-7.133) thickness per condition.
    const float dl = arg(17);
    for (int k = 0; k < 2; ++k) {
        Condition& q = c[k];
        q.bend_s =
            tema_bending_thickness(q.fg.f, q.fg.g_shell, q.ps_gov, *eta, s.design).value_or(0.0f);
        q.bend_t =
            tema_bending_thickness(q.fg.f, q.fg.g_channel, q.pt_gov, *eta, s.design).value_or(0.0f);
        q.shear_s = tema_shear_thickness(q.ps_gov, dl, d, pitch, s.design).value_or(0.0f);
        q.shear_t = tema_shear_thickness(q.pt_gov, dl, d, pitch, s.design).value_or(0.0f);
        out(9 + k) = q.bend_s;
        out(11 + k) = q.bend_t;
        out(41 + k) = q.shear_s;
        out(43 + k) = q.shear_t;
        out(45 + k) = std::max({q.bend_s, q.bend_t, q.shear_s, q.shear_t});
    }

    const long long icomp = trunc_to_int64(RC(10));
    if (icomp >= 11 && icomp <= 12) {
        A(19, icomp) = s.design;
        A(17, icomp) = t_min;
        A(27, icomp) = g_max;
    }

    // Configuration 1, the tubesheet clamped between shell and channel: its
    // pressures are P = Ps + PB and P = Pt + PB, PB the bolting pressure of
    // the larger moment (RCB-7.1341) on a side that carries it: a gasketed
    // side of a tubesheet extended as a flange, or either side of a double
    // tubesheet of type 3 or 4; none with the front head 34. With the
    // bolting pressure added a side gets its own bending and shear
    // thickness, the larger bending one being the flanged extension's.
    const float m_large = std::max(mo, mg);
    if (config == 1) {
        const bool clamped = trunc_to_int(arg(34)) != 34;
        if (clamped && (arg(23) == 1.0f || tema_class == 3)) {
            float groove = 0.25f * lf;
            if (RC(118) == 2.0f) groove += RC(119) * RC(31);
            out(57) = groove;
        }
        const bool gasketed_side[2] = {!shell_integral, !channel_integral};
        const int pb_word[2] = {tsr::CONFIG1_PB_SHELL_FIRST, tsr::CONFIG1_PB_TUBE_FIRST};
        const int p_word[2] = {tsr::SHELL_EFFECTIVE_FIRST, tsr::TUBE_EFFECTIVE_FIRST};
        float t_ext = 0, g_ext = 0;
        for (int k = 0; k < 2; ++k) {
            const Condition& q = c[k];
            const float pb = tema_bolting_pressure(m_large, q.fg.f, g_flange);
            const float g_side[2] = {q.fg.g_shell, q.fg.g_channel};
            const float p_plain[2] = {q.ps, q.pt};
            for (int side = 0; side < 2; ++side) {
                const bool carries = clamped && ((double_type == 3 || double_type == 4) ||
                                                 (gasketed_side[side] && is_flanged));
                const float pb_side = carries ? pb : 0.0f;
                const float p = p_plain[side] + pb_side;
                out(pb_word[side] + k) = pb_side;
                out(p_word[side] + k) = p;
                if (!carries) continue;
                const float tb =
                    tema_bending_thickness(q.fg.f, g_side[side], p, *eta, s.design).value_or(0.0f);
                const float ts = tema_shear_thickness(p, dl, d, pitch, s.design).value_or(0.0f);
                out(tsr::FLANGED_BENDING_FIRST + 2 * side + k) = tb;
                out(tsr::FLANGED_SHEAR_FIRST + 2 * side + k) = ts;
                if (tb > t_ext) {
                    t_ext = tb;
                    g_ext = g_side[side];
                }
            }
        }
        if (clamped) {
            out(53) = out(tsr::FLANGED_EXT_THICKNESS) = t_ext;
            out(56) = g_ext;
            // The pressure diameter the double tubesheet takes (array 27 of
            // 11): the flanged extension's G when a side carries bolting,
            // else the largest G of the thickness calculation stays (no
            // diameter of 0, which would leave the tubes of a type-2 double
            // tubesheet a negative pressure area).
            if (g_ext > 0) A(27, 11) = g_ext;
        }
    }

    // 10. Governing values.
    out(tsr::BENDING_THICKNESS) = std::max({c[0].bend_s, c[0].bend_t, c[1].bend_s, c[1].bend_t});
    out(tsr::SHEAR_THICKNESS) = std::max({c[0].shear_s, c[0].shear_t, c[1].shear_s, c[1].shear_t});
    out(tsr::EFFECTIVE_THICKNESS) =
        std::max(out(tsr::BENDING_THICKNESS), out(tsr::SHEAR_THICKNESS));
    if (config == 1 && double_type > 1) {
        for (long long comp : {11LL, 13LL}) {
            A(24, comp) = out(tsr::BENDING_THICKNESS);
            A(25, comp) = out(tsr::SHEAR_THICKNESS);
        }
    }

    // 11. RCB-7.1342 flanged-extension thickness.
    if (is_flanged) {
        float g = config == 3 ? g_flange : (arg(24) > 0 ? arg(24) : arg(9));
        out(56) = g;
        if (trunc_to_int(RC(24)) != 3 && X(202) != 8.0f) {
            float m_out = 0, s_out = 0, t = 0;
            if (B_TEMA_LOG_THICK(a_od, g, mo, mg, s.design, m_out, s_out, t)) {
                out(53) = out(tsr::FLANGED_EXT_THICKNESS) = t;
                out(tsr::EFFECTIVE_THICKNESS) = std::max(out(tsr::EFFECTIVE_THICKNESS), t);
            }
        }
        const int64_t side = RC(10) == 12.0f ? 2 : 1;
        auto& fl = engine().ts_flange_loads.word;
        fl(10 + side) = s.design;
        fl(12 + side) = s.room;
        fl(20 + side) = arg(14);
        fl(22 + side) = room_t;
        B_FLANGED_EXT_THK(side);
    }

    // Record words that restate the inputs.
    out(47) = mo;
    out(48) = mg;
    out(49) = arg(14);
    out(50) = dl;
    out(51) = ca_s;
    out(52) = ca_t;
    out(54) = m_large;
    out(58) = arg(11);
    out(59) = arg(4);
    out(62) = arg(21);
    out(63) = arg(22);
    out(64) = arg(5);
    out(65) = arg(12);
    out(67) = ps;
    out(68) = pt;
    out(69) = material;
    out(70) = d;
    out(71) = pitch;
    out(72) = a_od;
    out(tsr::CONFIGURATION) = static_cast<float>(config);
    out(95) = g_flange;
    out2(2) = arg(32);
    return true;
}

}  // namespace

void B_STAT() {
    host_status_line(1, " B_STAT - Calculating tubesheets");
    // 12. Repeat while the thickness-dependent material changes (bounded: a
    // code that keeps changing ends on the last one tried).
    for (int pass = 0; pass < kMaterialPasses; ++pass) {
        if (!stat_pass()) {
            const float material = arg(2), temperature = arg(14);
            clear_records();
            B_EMIT_MESSAGE(235, msg::ERROR, material, temperature);
            return;
        }
        const float material = arg(2);
        float next = 0;
        for (int64_t kind : {11, 12}) {
            float t = arg(14);
            B_GET_MAT_PROP(kind, material, t, out(tsr::EFFECTIVE_THICKNESS), 0.0f);
            next = engine().material.result(1);
            if (next > 0 && next != material) break;
        }
        if (!(next > 0) || next == material) break;
        arg(2) = next;
        out(69) = next;
    }
    write_result_real("TEMALigEffEta", out(76));
}

}  // namespace hx
