// TEMA RCB-7 thickness of one stationary, U-tube or floating tubesheet
// (B_STAT), assembled from the RCB-7 formula routines.
#include "parts/tubesheets/tema_stat.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "data/access.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "data/record_word_ref.h"
#include "entry/results_writer.h"
#include "material/mat_prop.h"
#include "parts/tubesheets/tema_stat_args.h"
#include "parts/tubesheets/tema_tubesheet.h"
#include "parts/tubesheets/tubesheet_block_words.h"
#include "parts/tubesheets/tubesheet_record.h"
#include "parts/tubesheets/uhx_materials.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx {

namespace {

constexpr int kMaterialPasses = 5;

WordLvalue arg(long long n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().calc_args.word, n, at);
}
WordLvalue out(long long n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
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
    if (gen::double_tubesheet_type() == 2.0f && arg(sta::SECOND_MATERIAL) > 0) {
        const float tube_t =
            arg(sta::TUBE_SIDE_TEMP) != 0 ? arg(sta::TUBE_SIDE_TEMP) : ZNO(gen::kTubeSide);
        const float shell_t =
            arg(sta::SHELL_SIDE_TEMP) != 0 ? arg(sta::SHELL_SIDE_TEMP) : ZNO(gen::kShellSide);
        const float first = allowable(material, tube_t);
        const float second = allowable(arg(sta::SECOND_MATERIAL), shell_t);
        s.design = std::min(first, second);
        s.room =
            std::min(allowable(material, room_t), allowable(arg(sta::SECOND_MATERIAL), room_t));
        TSHEET_RESULTS& r = engine().tsheet_results;
        r.word(dblres::INNER_DESIGN_TEMPERATURE) = shell_t;
        r.word(dblres::OUTER_DESIGN_TEMPERATURE) = tube_t;
        r.word(dblres::INNER_ALLOWABLE) = second;
        r.word(dblres::OUTER_ALLOWABLE) = first;
        return s;
    }
    s.design = allowable(material, arg(sta::DESIGN_TEMP));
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
    if (arg(sta::FLANGE_GASKET_G) > 0) return arg(sta::FLANGE_GASKET_G);
    return ZDIMD(comp::BODY_GASKET_FIRST + 1) > 0 ? ZDIMD(comp::BODY_GASKET_FIRST + 1) : 0.0f;
}

// Step 2: the tubesheet works as a flange.
bool flanged(int config) {
    const bool f17 = component_exists(17), f21 = component_exists(21);
    float option = X(1638);
    if (option == 1.0f) option = RC(249);
    const bool shell_integral = arg(sta::SHELL_INTEGRAL) == 1.0f,
               channel_integral = arg(sta::CHANNEL_INTEGRAL) == 1.0f;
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
    int64_t tema_class = trunc_to_int64(arg(sta::TEMA_CLASS));
    const float d = arg(sta::TUBE_OD), pitch = arg(sta::TUBE_PITCH);
    const int config = trunc_to_int(arg(sta::CONFIGURATION));
    const float ca_s = arg(sta::SHELL_CA), ca_t = arg(sta::TUBE_SIDE_CA);
    const float material = arg(sta::MATERIAL);
    const int double_type = trunc_to_int(gen::double_tubesheet_type());

    // 1. RCB-7.131 minimum thickness, less the pass-partition groove
    // allowance where grooves are cut.
    float t_min = 0;
    B_TEMA_MIN_THICK(tema_class, arg(sta::SHEET_SHELL_CA) + arg(sta::SHEET_TUBE_CA), d, t_min, lf);
    if (arg(sta::PASS_PARTITION) == 1.0f || tema_class == 3) {
        const float groove = tema_groove_allowance(lf, arg(sta::SHEET_TUBE_CA));
        t_min = std::max(0.0f, t_min - groove);
        out(tsr::MIN_THICKNESS_GROOVE) = groove;
        A(17, comp::FRONT_TUBESHEET_VALUES) = groove;
        A(17, comp::REAR_TUBESHEET_VALUES) = groove;
    }
    out(tsr::MIN_THICKNESS) = t_min;

    // 2. Flanged flag.
    const bool is_flanged = flanged(config);
    out(tsr::WORKS_AS_FLANGE) = is_flanged ? 1.0f : 0.0f;

    // 5, 6. Allowable stresses.
    const float room_t = uhx_room_temperature();
    const Allowables s = tubesheet_allowables(material, room_t);
    out(tsr::ROOM_TEMPERATURE) = room_t;
    out(tsr::ALLOWABLE_ROOM) = s.room;
    out(tsr::ALLOWABLE) = s.design;
    if (!(s.design > 0)) return false;

    // 3. F and G per condition (0 new, 1 corroded).
    Condition c[2];
    const bool shell_integral = arg(sta::SHELL_INTEGRAL) == 1.0f,
               channel_integral = arg(sta::CHANNEL_INTEGRAL) == 1.0f;
    for (int k = 0; k < 2; ++k) {
        const float cs = k == 0 ? 0.0f : ca_s, ct = k == 0 ? 0.0f : ca_t;
        TemaTsSide shell{shell_integral, arg(sta::SHELL_T) - cs,
                         arg(sta::SHELL_OD) - 2 * arg(sta::SHELL_T) + 2 * cs,
                         arg(sta::SHELL_GASKET_G)};
        TemaTsSide channel{channel_integral, arg(sta::CHANNEL_T) - ct,
                           arg(sta::CHANNEL_OD) - 2 * arg(sta::CHANNEL_T) + 2 * ct,
                           arg(sta::CHANNEL_GASKET_G)};
        // A gasket diameter not known yet (no flange design) is taken as the
        // side's inside diameter, the least a gasket on that face can have.
        if (!(shell.gasket_diam > 0)) shell.gasket_diam = shell.inside_diam;
        if (!(channel.gasket_diam > 0)) channel.gasket_diam = channel.inside_diam;
        auto fg = tema_factor_f(config, shell, channel);
        if (!fg) return false;
        if (const float g = floating_head_gasket_g(config); g > 0) fg->g_shell = fg->g_channel = g;
        c[k].fg = *fg;
        out(tsr::G_SHELL_FIRST + k) = fg->g_shell;
        out(tsr::G_CHANNEL_FIRST + k) = fg->g_channel;
        out(tsr::F_FIRST + k) = fg->f;
        out(tsr::F_COPY_FIRST + k) = fg->f;
        out(tsr::CHANNEL_T_FIRST + k) = channel.thickness;
        out(tsr::SHELL_T_FIRST + k) = shell.thickness;
        out(tsr::CHANNEL_ID_FIRST + k) = channel.inside_diam;
        out(tsr::SHELL_ID_FIRST + k) = shell.inside_diam;
    }
    const float f_max = std::max(c[0].fg.f, c[1].fg.f);
    const float g_max =
        std::max({c[0].fg.g_shell, c[0].fg.g_channel, c[1].fg.g_shell, c[1].fg.g_channel});
    out(tsr::F_LARGEST) = f_max;
    out(tsr::G_LARGEST) = g_max;
    if (config == 2 || config == 3 || config == 4 || config == 8) {
        out(tsr::REAR_KIND_FLAG) = 1.0f;
        out(tsr::REAR_G) = g_max;
        out(tsr::REAR_ALLOWABLE) = s.design;
        out(tsr::REAR_ALLOWABLE_ROOM) = s.room;
    }

    // 4. RCB-7.1341 equivalent bolting pressures of a tubesheet extended as
    // a flange, PB = 6.2 M / (F^2 G^3): PBt of the operating moment Mo, which
    // acts with the tube-side pressure, and PBs of the gasket-seating moment
    // Mg, which acts against the shell-side pressure (none in configuration
    // 8). Each is stored under its own name: the pages print PBs beside
    // P = Ps - PBs and PBt beside P = Pt + PBt.
    const float mo = arg(sta::MOMENT_OPERATING), mg = arg(sta::MOMENT_SEATING),
                g_flange = arg(sta::FLANGE_GASKET_G);
    if (is_flanged && trunc_to_int(RC(24)) != 3) {
        for (int k = 0; k < 2; ++k) {
            c[k].pbt = tema_bolting_pressure(mo, c[k].fg.f, g_flange);
            c[k].pbs = config == 8 ? 0.0f : tema_bolting_pressure(mg, c[k].fg.f, g_flange);
            out(tsr::PBS_FIRST + k) = c[k].pbs;
            out(tsr::PBT_FIRST + k) = c[k].pbt;
        }
    }

    // 7. Pressures.
    const float ps = arg(sta::PS), pt = arg(sta::PT);
    const float a_od = arg(sta::OUTSIDE_DIAMETER);
    for (int k = 0; k < 2; ++k) {
        Condition& q = c[k];
        if (trunc_to_int(arg(sta::PRESSURE_OPTION)) == 2) {
            const float dp = arg(sta::DIFFERENTIAL_PRESSURE) != 0 ? arg(sta::DIFFERENTIAL_PRESSURE)
                                                                  : std::fabs(pt - ps);
            q.ps = q.pt = q.ps_eff = q.pt_eff = q.ps_gov = q.pt_gov = dp;
            out(tsr::DIFFERENTIAL_PRESSURE) = dp;
        } else if (config == 4) {
            // Bolted cover of area Ac: De = sqrt(4 Ac / pi). The pressure on
            // the unsupported area is (A^2 - De^2)/De^2 Ps + Pt, both sides'
            // plain pressure; each side is sized with Pt + 1.25 Ps (A^2 -
            // De^2)(A - De)/(G^2 A), its own G, which is therefore the
            // side's effective pressure the pages print beside that G.
            const float de = std::sqrt(std::max(0.0f, 4.0f * arg(sta::COVER_AREA) / kPi6Cut));
            out(tsr::COVER_DE) = de;
            out(tsr::COVER_AREA) = arg(sta::COVER_AREA);
            out(tsr::COVER_FLAG) = 1.0f;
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
        out(tsr::SHELL_PLAIN_PRESSURE_FIRST + k) = q.ps;
        out(tsr::TUBE_PLAIN_PRESSURE_FIRST + k) = q.pt;
        out(tsr::SHELL_EFFECTIVE_FIRST + k) = q.ps_eff;
        out(tsr::TUBE_EFFECTIVE_FIRST + k) = q.pt_eff;
        out(tsr::TUBE_GOVERNING_PRESSURE_FIRST + k) = q.pt_gov;
        out(tsr::SHELL_GOVERNING_PRESSURE_FIRST + k) = q.ps_gov;
    }

    // 8. Ligament efficiency.
    const auto eta = tema_ligament_efficiency(trunc_to_int(arg(sta::TUBE_PATTERN)), pitch, d);
    if (!eta) return false;
    out(tsr::ETA) = *eta;

    // 9. Bending (RCB-7.132) and shear (RCB-7.133) thickness per condition.
    const float dl = arg(sta::SHEAR_PERIMETER_DIAMETER);
    for (int k = 0; k < 2; ++k) {
        Condition& q = c[k];
        q.bend_s =
            tema_bending_thickness(q.fg.f, q.fg.g_shell, q.ps_gov, *eta, s.design).value_or(0.0f);
        q.bend_t =
            tema_bending_thickness(q.fg.f, q.fg.g_channel, q.pt_gov, *eta, s.design).value_or(0.0f);
        q.shear_s = tema_shear_thickness(q.ps_gov, dl, d, pitch, s.design).value_or(0.0f);
        q.shear_t = tema_shear_thickness(q.pt_gov, dl, d, pitch, s.design).value_or(0.0f);
        out(tsr::BENDING_SHELL_FIRST + k) = q.bend_s;
        out(tsr::BENDING_TUBE_FIRST + k) = q.bend_t;
        out(tsr::SHEAR_SHELL_FIRST + k) = q.shear_s;
        out(tsr::SHEAR_TUBE_FIRST + k) = q.shear_t;
        out(tsr::LARGEST_THICKNESS_FIRST + k) =
            std::max({q.bend_s, q.bend_t, q.shear_s, q.shear_t});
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
        const bool clamped = trunc_to_int(arg(sta::FRONT_HEAD_TYPE)) != 34;
        if (clamped && (arg(sta::PASS_PARTITION) == 1.0f || tema_class == 3)) {
            float groove = 0.25f * lf;
            if (RC(118) == 2.0f) groove += RC(119) * RC(31);
            out(tsr::CONFIG1_GROOVE_ALLOWANCE) = groove;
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
            out(tsr::FLANGED_EXT_THICKNESS_COPY) = out(tsr::FLANGED_EXT_THICKNESS) = t_ext;
            out(tsr::EXT_G) = g_ext;
            // The pressure diameter the double tubesheet takes (array 27 of
            // 11): the flanged extension's G when a side carries bolting,
            // else the largest G of the thickness calculation stays (no
            // diameter of 0, which would leave the tubes of a type-2 double
            // tubesheet a negative pressure area).
            if (g_ext > 0) A(27, comp::FRONT_TUBESHEET) = g_ext;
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
        float g = config == 3 ? g_flange
                              : (arg(sta::CHANNEL_GASKET_G) > 0 ? arg(sta::CHANNEL_GASKET_G)
                                                                : arg(sta::SHELL_GASKET_G));
        out(tsr::EXT_G) = g;
        if (trunc_to_int(RC(24)) != 3 && X(202) != 8.0f) {
            float m_out = 0, s_out = 0, t = 0;
            if (B_TEMA_LOG_THICK(a_od, g, mo, mg, s.design, m_out, s_out, t)) {
                out(tsr::FLANGED_EXT_THICKNESS_COPY) = out(tsr::FLANGED_EXT_THICKNESS) = t;
                out(tsr::EFFECTIVE_THICKNESS) = std::max<float>(out(tsr::EFFECTIVE_THICKNESS), t);
            }
        }
        const int64_t side = RC(10) == 12.0f ? 2 : 1;
        auto& fl = engine().ts_flange_loads.word;
        fl(tsfl::ALLOWABLE_FIRST - 1 + side) = s.design;
        fl(tsfl::ALLOWABLE_ROOM_FIRST - 1 + side) = s.room;
        fl(tsfl::DESIGN_TEMP_FIRST - 1 + side) = arg(sta::DESIGN_TEMP);
        fl(tsfl::ROOM_TEMP_FIRST - 1 + side) = room_t;
        B_FLANGED_EXT_THK(side);
    }

    // Record words that restate the inputs.
    out(tsr::MOMENT_OPERATING) = mo;
    out(tsr::MOMENT_SEATING) = mg;
    out(tsr::DESIGN_TEMPERATURE) = arg(sta::DESIGN_TEMP);
    out(tsr::SHEAR_PERIMETER_DIAMETER) = dl;
    out(tsr::SHELL_CA) = ca_s;
    out(tsr::TUBE_SIDE_CA) = ca_t;
    out(tsr::MOMENT_LARGER) = m_large;
    out(tsr::CHANNEL_INTEGRAL) = arg(sta::CHANNEL_INTEGRAL);
    out(tsr::SHELL_INTEGRAL) = arg(sta::SHELL_INTEGRAL);
    out(tsr::SHEET_SHELL_CA) = arg(sta::SHEET_SHELL_CA);
    out(tsr::SHEET_TUBE_CA) = arg(sta::SHEET_TUBE_CA);
    out(tsr::SHELL_OD) = arg(sta::SHELL_OD);
    out(tsr::CHANNEL_OD) = arg(sta::CHANNEL_OD);
    out(tsr::PS) = ps;
    out(tsr::PT) = pt;
    out(tsr::MATERIAL) = material;
    out(tsr::TUBE_OD) = d;
    out(tsr::TUBE_PITCH) = pitch;
    out(tsr::OUTSIDE_DIAMETER) = a_od;
    out(tsr::CONFIGURATION) = static_cast<float>(config);
    out(tsr::FLANGE_GASKET_G) = g_flange;
    out(tsr::OTL_DIAMETER) = arg(sta::OTL_DIAMETER);
    return true;
}

}  // namespace

void B_STAT() {
    host_status_line(1, " B_STAT - Calculating tubesheets");
    // 12. Repeat while the thickness-dependent material changes (bounded: a
    // code that keeps changing ends on the last one tried).
    for (int pass = 0; pass < kMaterialPasses; ++pass) {
        if (!stat_pass()) {
            const float material = arg(sta::MATERIAL), temperature = arg(sta::DESIGN_TEMP);
            clear_records();
            B_EMIT_MESSAGE(235, msg::ERROR, material, temperature);
            return;
        }
        const float material = arg(sta::MATERIAL);
        float next = 0;
        for (int64_t kind : {11, 12}) {
            float t = arg(sta::DESIGN_TEMP);
            B_GET_MAT_PROP(kind, material, t, out(tsr::EFFECTIVE_THICKNESS), 0.0f);
            next = engine().material.result(1);
            if (next > 0 && next != material) break;
        }
        if (!(next > 0) || next == material) break;
        arg(sta::MATERIAL) = next;
        out(tsr::MATERIAL) = next;
    }
    write_result_real("TEMALigEffEta", out(tsr::ETA));
}

}  // namespace hx
