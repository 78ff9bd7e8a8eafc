#include "parts/tubesheets/removable_tubesheet.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "data/access.h"
#include "data/components.h"
#include "data/record_word_ref.h"
#include "material/mat_prop.h"
#include "parts/shells/cylinder_thickness.h"
#include "parts/tubesheets/flanged_extension_search.h"
#include "parts/tubesheets/removable_record.h"
#include "parts/tubesheets/tema_stat_args.h"
#include "parts/tubesheets/tema_tubesheet.h"
#include "parts/tubesheets/ts_property.h"
#include "parts/tubesheets/tubesheet_record.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

// Passes of one call: the first material and its substitutes. A chain of
// substitute codes longer than this (or one that returns to an earlier
// material) ends with a Limit message on the last material's results.
constexpr int kMaxPasses = 8;

// The value of larger magnitude (its sign kept).
float larger_magnitude(float a, float b) {
    return std::abs(b) > std::abs(a) ? b : a;
}

float largest(std::initializer_list<float> values) {
    float m = values.size() > 0 ? *values.begin() : 0.0f;
    for (const float v : values) m = std::max(m, v);
    return m;
}

// Word n of records 1 and 2 (words 1 to 200) of the removable tubesheet
// record in COMP_WRITE_BUFFER.
WordLvalue rec(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
}
WordLvalue ca(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().calc_args.word, n, at);
}

// The material code the data name for this material at thickness t and
// tubesheet diameter (kind 11 within the size limits, 12 above them).
float substitute_material(int64_t kind, float material, float t, float temperature) {
    float temp = temperature;
    fetch_mat_prop(kind, material, temp, t, ca(sta::OUTSIDE_DIAMETER));
    return engine().material.result(1);
}

// One pass with the current tubesheet material: steps 1-12 of the TEMA
// design of a removable tubesheet (RCB-7.131 to RCB-7.134).
void removable_pass(int side, float material) {
    const float length = RC(rc::LENGTH_FACTOR);
    const int dbl_type = trunc_to_int(ZDIMI(comp::KETTLE_REDUCER));
    const bool utube = ca(sta::CONFIGURATION) == 1;

    // 1. Copies of the geometry and allowances.
    rec(tsr::CHANNEL_T_FIRST) = ca(sta::CHANNEL_T);
    rec(tsr::CHANNEL_T_FIRST + 1) = ca(sta::CHANNEL_T) - ca(sta::TUBE_SIDE_CA);
    rec(tsr::SHELL_T_FIRST) = ca(sta::SHELL_T);
    rec(tsr::SHELL_T_FIRST + 1) = ca(sta::SHELL_T) - ca(sta::SHELL_CA);
    rec(tsr::CHANNEL_ID_FIRST) = ca(sta::CHANNEL_OD) - 2 * rec(tsr::CHANNEL_T_FIRST);
    rec(tsr::CHANNEL_ID_FIRST + 1) = ca(sta::CHANNEL_OD) - 2 * rec(tsr::CHANNEL_T_FIRST + 1);
    rec(tsr::SHELL_ID_FIRST) = ca(sta::SHELL_OD) - 2 * rec(tsr::SHELL_T_FIRST);
    rec(tsr::SHELL_ID_FIRST + 1) = ca(sta::SHELL_OD) - 2 * rec(tsr::SHELL_T_FIRST + 1);
    rec(tsr::MOMENT_OPERATING) = ca(sta::MOMENT_OPERATING);
    rec(tsr::MOMENT_SEATING) = ca(sta::MOMENT_SEATING);
    rec(tsr::DESIGN_TEMPERATURE) = ca(sta::DESIGN_TEMP);
    rec(tsr::SHEAR_PERIMETER_DIAMETER) = ca(sta::SHEAR_PERIMETER_DIAMETER);
    rec(tsr::SHELL_CA) = ca(sta::SHELL_CA);
    rec(tsr::TUBE_SIDE_CA) = ca(sta::TUBE_SIDE_CA);
    rec(tsr::CHANNEL_INTEGRAL) = ca(sta::CHANNEL_INTEGRAL);
    rec(tsr::SHELL_INTEGRAL) = ca(sta::SHELL_INTEGRAL);
    rec(tsr::SHEET_SHELL_CA) = ca(sta::SHEET_SHELL_CA);
    rec(tsr::SHEET_TUBE_CA) = ca(sta::SHEET_TUBE_CA);
    rec(tsr::SHELL_OD) = ca(sta::SHELL_OD);
    rec(tsr::CHANNEL_OD) = ca(sta::CHANNEL_OD);
    rec(tsr::MATERIAL) = material;
    rec(tsr::TUBE_OD) = ca(sta::TUBE_OD);
    rec(tsr::TUBE_PITCH) = ca(sta::TUBE_PITCH);
    rec(tsr::OUTSIDE_DIAMETER) = ca(sta::OUTSIDE_DIAMETER);
    rec(tsr::CONFIGURATION) = ca(sta::CONFIGURATION);
    rec(tsr::FLANGE_GASKET_G) = ca(sta::FLANGE_GASKET_G);
    rec(tsr::OTL_DIAMETER) = ca(sta::OTL_DIAMETER);
    // Every pass sizes the plate for its own material: the bolting
    // pressures, the bending and rim thicknesses of an earlier material are
    // not carried over.
    for (int i = 0; i < 2; ++i) {
        rec(tsr::PBS_FIRST + i) = rec(tsr::PBT_FIRST + i) = 0;
        rec(tsr::CONFIG1_PB_SHELL_FIRST + i) = rec(tsr::CONFIG1_PB_TUBE_FIRST + i) = 0;
        rec(tsr::BENDING_SHELL_FIRST + i) = rec(tsr::BENDING_TUBE_FIRST + i) = 0;
        rec(rtr::RIM_CHANNEL_FIRST + i) = rec(rtr::RIM_SHELL_FIRST + i) = 0;
    }

    // 2. RCB-7.131 minimum thickness and the floor of the governing one.
    int64_t tema_class = static_cast<int64_t>(ca(sta::TEMA_CLASS));
    float t_min = 0;
    B_TEMA_MIN_THICK(tema_class, ca(sta::SHEET_SHELL_CA) + ca(sta::SHEET_TUBE_CA), ca(sta::TUBE_OD),
                     t_min, length);
    rec(tsr::MIN_THICKNESS) = t_min;
    const bool allowance_on = ca(sta::PASS_PARTITION) == 1 || tema_class == 3;
    float floor_t = rec(tsr::MIN_THICKNESS);
    if (allowance_on)
        floor_t = rec(tsr::MIN_THICKNESS) - tema_groove_allowance(length, ca(sta::SHEET_TUBE_CA));

    // 3. Bolting switch: the tubesheet is clamped by one bolted joint.
    bool bolted = false;
    if (utube)
        bolted = ZMAT(comp::BODY_FLANGE_FIRST) > 0 && !(ZMAT(comp::BODY_FLANGE_FIRST + 4) > 0);
    else
        bolted = (ca(sta::CHANNEL_INTEGRAL) > 0) != (ca(sta::SHELL_INTEGRAL) > 0);
    rec(tsr::WORKS_AS_FLANGE) = bolted ? 1.0f : 0.0f;

    // 4. Face diameters G and factor F (RCB-7.132) of the two states.
    const float f_upper = utube ? 1.25f : 1.0f;
    float f_state[2] = {f_upper, f_upper};
    for (int i = 0; i < 2; ++i) {
        const TemaTsSide shell{ca(sta::SHELL_INTEGRAL) > 0, rec(tsr::SHELL_T_FIRST + i),
                               rec(tsr::SHELL_ID_FIRST + i), ca(sta::SHELL_GASKET_G)};
        const TemaTsSide channel{ca(sta::CHANNEL_INTEGRAL) > 0, rec(tsr::CHANNEL_T_FIRST + i),
                                 rec(tsr::CHANNEL_ID_FIRST + i), ca(sta::CHANNEL_GASKET_G)};
        const std::optional<TemaFactorF> ff = tema_factor_f(utube ? 1 : 0, shell, channel);
        rec(tsr::G_SHELL_FIRST + i) = shell.integral ? shell.inside_diam : shell.gasket_diam;
        rec(tsr::G_CHANNEL_FIRST + i) =
            channel.integral ? channel.inside_diam : channel.gasket_diam;
        // An integral side without an inside diameter has no t/D: the
        // upper value stands.
        if (ff) f_state[i] = ff->f;
        rec(tsr::F_FIRST + i) = f_state[i];
        rec(tsr::F_COPY_FIRST + i) = f_state[i];
    }
    rec(tsr::F_LARGEST) = std::max(f_state[0], f_state[1]);
    rec(tsr::G_LARGEST) = std::max(ca(sta::SHELL_GASKET_G), ca(sta::CHANNEL_GASKET_G));

    // 5. Pressures taken for this side.
    float ps = ca(sta::PS);
    float pt = ca(sta::PT);
    if (dbl_type == 4) {
        if (side == 2)
            pt = 0;
        else
            ps = 0;
    }
    rec(tsr::PS) = ps;
    rec(tsr::PT) = pt;

    // 6. RCB-7.1341 bolting pressures of the two flange moments.
    if (bolted && RC(rc::CODE_OPTION) != 3) {
        for (int i = 0; i < 2; ++i) {
            rec(tsr::PBT_FIRST + i) = tema_bolting_pressure(ca(sta::MOMENT_OPERATING), f_state[i],
                                                            ca(sta::FLANGE_GASKET_G));
            rec(tsr::PBS_FIRST + i) = tema_bolting_pressure(ca(sta::MOMENT_SEATING), f_state[i],
                                                            ca(sta::FLANGE_GASKET_G));
        }
    }

    // 7. Room temperature.
    float room = 70;
    if (RC(rc::UNIT_SYSTEM) >= 2) room = B_CONV_TEMP(70, 1);
    if (RC(rc::CODE_OPTION) >= 2) room = 20;
    rec(tsr::ROOM_TEMPERATURE) = room;

    // 8. Allowable stresses of the outer (a) and inner (b) tubesheet.
    const float t_a = ca(sta::TUBE_SIDE_TEMP) != 0 ? ca(sta::TUBE_SIDE_TEMP) : ZNO(comp::TUBE_SIDE);
    const float t_b =
        ca(sta::SHELL_SIDE_TEMP) != 0 ? ca(sta::SHELL_SIDE_TEMP) : ZNO(comp::SHELL_SIDE);
    const float s_a = ts::allowable(material, t_a);
    const float s_b = ts::allowable(ca(sta::SECOND_MATERIAL), t_b);
    const float s_c = ts::allowable(material, room);
    const float s_d = ts::allowable(ca(sta::SECOND_MATERIAL), room);
    float s = std::min(s_a, s_b);
    float s_room = std::min(s_c, s_d);
    if (dbl_type == 4) {
        s = side == 2 ? s_b : s_a;
        s_room = side == 2 ? s_d : s_c;
    }
    rec(tsr::ALLOWABLE) = s;
    rec(tsr::ALLOWABLE_ROOM) = s_room;
    A(19, comp::FRONT_TUBESHEET) = s;

    // 9. Design pressures of the two faces. A vacuum on either side adds to
    // the pressure of the other (RCB-7.132), on both faces alike.
    float p1 = 0;
    float p2 = 0;
    if (ca(sta::PRESSURE_OPTION) != 2) {
        const TemaTsPressures p = tema_side_pressures(ps, pt);
        p1 = p.shell;
        p2 = p.tube;
        for (int i = 0; i < 2; ++i) {
            rec(tsr::SHELL_PLAIN_PRESSURE_FIRST + i) = p1;
            rec(rtr::TUBE_PRESSURE_FIRST + i) = p2;
            rec(rtr::SHELL_BOLTED_PRESSURE_FIRST + i) =
                bolted ? p1 - rec(tsr::PBS_FIRST + i) : 0.0f;
            rec(rtr::TUBE_BOLTED_PRESSURE_FIRST + i) = bolted ? p2 + rec(tsr::PBT_FIRST + i) : 0.0f;
            rec(tsr::SHELL_EFFECTIVE_FIRST + i) =
                larger_magnitude(rec(rtr::SHELL_BOLTED_PRESSURE_FIRST + i), p1);
            rec(tsr::TUBE_EFFECTIVE_FIRST + i) =
                larger_magnitude(rec(rtr::TUBE_BOLTED_PRESSURE_FIRST + i), p2);
        }
    } else {
        const float pd =
            ca(sta::DIFFERENTIAL_PRESSURE) > 0 ? ca(sta::DIFFERENTIAL_PRESSURE) : std::abs(pt - ps);
        for (int i = 0; i < 2; ++i)
            for (const int first : {tsr::SHELL_PLAIN_PRESSURE_FIRST,
                                    rtr::SHELL_BOLTED_PRESSURE_FIRST, tsr::SHELL_EFFECTIVE_FIRST,
                                    rtr::TUBE_PRESSURE_FIRST, rtr::TUBE_BOLTED_PRESSURE_FIRST})
                rec(first + i) = pd;
        rec(tsr::TUBE_EFFECTIVE_FIRST) = rec(tsr::TUBE_EFFECTIVE_FIRST + 1) = pd;
        rec(tsr::DIFFERENTIAL_PRESSURE) = pd;
        p1 = p2 = pd;
    }
    rec(tsr::TUBE_GOVERNING_PRESSURE_FIRST) = rec(tsr::TUBE_EFFECTIVE_FIRST);
    rec(tsr::TUBE_GOVERNING_PRESSURE_FIRST + 1) = rec(tsr::TUBE_EFFECTIVE_FIRST + 1);
    rec(tsr::SHELL_GOVERNING_PRESSURE_FIRST) = rec(tsr::SHELL_EFFECTIVE_FIRST);
    rec(tsr::SHELL_GOVERNING_PRESSURE_FIRST + 1) = rec(tsr::SHELL_EFFECTIVE_FIRST + 1);

    // 10. Ligament efficiency.
    const float eta = tema_ligament_efficiency(static_cast<int>(ca(sta::TUBE_PATTERN)),
                                               ca(sta::TUBE_PITCH), ca(sta::TUBE_OD))
                          .value_or(0);
    rec(tsr::ETA) = eta;

    // 11. States 1 (uncorroded) and 2 (corroded).
    float largest_rim = 0;
    for (int i = 0; i < 2; ++i) {
        if (utube && ca(sta::FRONT_HEAD_TYPE) != 34) {
            // RCB-7.1342: the flanged extension and the tube field settled
            // together on the face the joint clamps.
            const float m = std::max(ca(sta::MOMENT_OPERATING), ca(sta::MOMENT_SEATING));
            rec(tsr::MOMENT_LARGER) = m;
            rec(tsr::CONFIG1_GROOVE_ALLOWANCE) =
                (RC(118) == 2 ? RC(119) * RC(31) : 0.0f) + (allowance_on ? 0.25f * length : 0.0f);
            const bool channel = side == 1;
            RimSearchInput in;
            in.p = channel ? p2 : p1;
            in.m = m;
            in.g = channel ? rec(tsr::G_CHANNEL_FIRST + i) : rec(tsr::G_SHELL_FIRST + i);
            in.f = channel ? rec(tsr::F_COPY_FIRST + i) : rec(tsr::F_FIRST + i);
            in.d_outside = ca(sta::OUTSIDE_DIAMETER);
            in.s = s;
            in.eta = eta;
            in.channel_face = channel;
            const RimSearchResult res = flanged_extension_search(in);
            // The words of the face searched: its effective pressure, the
            // equivalent pressure of the edge moment, the tube-field
            // (bending) thickness and the rim width.
            const int pe_word = channel ? tsr::TUBE_EFFECTIVE_FIRST : tsr::SHELL_EFFECTIVE_FIRST;
            const int dp_word = channel ? tsr::CONFIG1_PB_TUBE_FIRST : tsr::CONFIG1_PB_SHELL_FIRST;
            const int t_word = channel ? tsr::BENDING_TUBE_FIRST : tsr::BENDING_SHELL_FIRST;
            const int u_word = channel ? rtr::RIM_CHANNEL_FIRST : rtr::RIM_SHELL_FIRST;
            rec(pe_word + i) = res.pe;
            rec(dp_word + i) = res.dp;
            if (res.t) rec(t_word + i) = *res.t;
            if (res.u) rec(u_word + i) = *res.u;
            if (rec(u_word + i) > largest_rim) {
                largest_rim = rec(u_word + i);
                rec(tsr::EXT_G) = in.g;
                rec(rtr::RIM_ARM) = (in.d_outside - in.g) / 2;
                if (res.d) rec(rtr::RIM_EDGE_MOMENT) = *res.d;
                rec(rtr::RIM_PRESSURE) = in.p;
                rec(rtr::RIM_FIELD_THICKNESS) = rec(t_word + i);
                if (res.r) rec(rtr::RIM_RATIO) = *res.r;
                A(27, comp::FRONT_TUBESHEET) = in.g;
            }
            rec(tsr::FLANGED_EXT_THICKNESS_COPY) = rec(tsr::FLANGED_EXT_THICKNESS) = largest_rim;
            floor_t = std::max(floor_t, largest_rim);
        }
        // RCB-7.132 bending thickness of each face not set by the search.
        if (!(rec(tsr::BENDING_SHELL_FIRST + i) > 0))
            rec(tsr::BENDING_SHELL_FIRST + i) =
                tema_bending_thickness(rec(tsr::F_FIRST + i), rec(tsr::G_SHELL_FIRST + i),
                                       rec(tsr::SHELL_EFFECTIVE_FIRST + i), eta, s)
                    .value_or(0);
        if (!(rec(tsr::BENDING_TUBE_FIRST + i) > 0))
            rec(tsr::BENDING_TUBE_FIRST + i) =
                tema_bending_thickness(rec(tsr::F_COPY_FIRST + i), rec(tsr::G_CHANNEL_FIRST + i),
                                       rec(tsr::TUBE_EFFECTIVE_FIRST + i), eta, s)
                    .value_or(0);
        // RCB-7.133 shear thickness from the pressures before the search.
        const float p_shell = i == 0 ? rec(tsr::SHELL_GOVERNING_PRESSURE_FIRST)
                                     : rec(tsr::SHELL_GOVERNING_PRESSURE_FIRST + 1);
        const float p_tube = i == 0 ? rec(tsr::TUBE_GOVERNING_PRESSURE_FIRST)
                                    : rec(tsr::TUBE_GOVERNING_PRESSURE_FIRST + 1);
        rec(tsr::SHEAR_SHELL_FIRST + i) =
            tema_shear_thickness(p_shell, ca(sta::SHEAR_PERIMETER_DIAMETER), ca(sta::TUBE_OD),
                                 ca(sta::TUBE_PITCH), s)
                .value_or(0);
        rec(tsr::SHEAR_TUBE_FIRST + i) =
            tema_shear_thickness(p_tube, ca(sta::SHEAR_PERIMETER_DIAMETER), ca(sta::TUBE_OD),
                                 ca(sta::TUBE_PITCH), s)
                .value_or(0);
    }

    // 12. Governing thicknesses.
    rec(tsr::LARGEST_THICKNESS_FIRST) =
        largest({floor_t, rec(tsr::BENDING_SHELL_FIRST), rec(tsr::BENDING_TUBE_FIRST),
                 rec(tsr::SHEAR_SHELL_FIRST), rec(tsr::SHEAR_TUBE_FIRST),
                 rec(tsr::FLANGED_BENDING_FIRST), rec(tsr::FLANGED_BENDING_FIRST + 2),
                 rec(tsr::FLANGED_SHEAR_FIRST), rec(tsr::FLANGED_SHEAR_FIRST + 2)});
    rec(tsr::LARGEST_THICKNESS_FIRST + 1) =
        largest({floor_t, rec(tsr::BENDING_SHELL_FIRST + 1), rec(tsr::BENDING_TUBE_FIRST + 1),
                 rec(tsr::SHEAR_SHELL_FIRST + 1), rec(tsr::SHEAR_TUBE_FIRST + 1),
                 rec(tsr::FLANGED_BENDING_FIRST + 1), rec(tsr::FLANGED_BENDING_FIRST + 3),
                 rec(tsr::FLANGED_SHEAR_FIRST + 1), rec(tsr::FLANGED_SHEAR_FIRST + 3)});
    rec(tsr::EFFECTIVE_THICKNESS) =
        std::max(rec(tsr::LARGEST_THICKNESS_FIRST), rec(tsr::LARGEST_THICKNESS_FIRST + 1));
    rec(tsr::BENDING_THICKNESS) =
        largest({rec(tsr::BENDING_SHELL_FIRST), rec(tsr::BENDING_SHELL_FIRST + 1),
                 rec(tsr::BENDING_TUBE_FIRST), rec(tsr::BENDING_TUBE_FIRST + 1),
                 rec(tsr::FLANGED_BENDING_FIRST), rec(tsr::FLANGED_BENDING_FIRST + 1),
                 rec(tsr::FLANGED_BENDING_FIRST + 2), rec(tsr::FLANGED_BENDING_FIRST + 3)});
    rec(tsr::SHEAR_THICKNESS) =
        largest({rec(tsr::SHEAR_SHELL_FIRST), rec(tsr::SHEAR_SHELL_FIRST + 1),
                 rec(tsr::SHEAR_TUBE_FIRST), rec(tsr::SHEAR_TUBE_FIRST + 1),
                 rec(tsr::FLANGED_SHEAR_FIRST), rec(tsr::FLANGED_SHEAR_FIRST + 1),
                 rec(tsr::FLANGED_SHEAR_FIRST + 2), rec(tsr::FLANGED_SHEAR_FIRST + 3)});
    A(17, comp::FRONT_TUBESHEET) = rec(tsr::MIN_THICKNESS);
    A(19, comp::FRONT_TUBESHEET) = rec(tsr::ALLOWABLE);
}

}  // namespace

// TEMA thickness of the removable tubesheets of a double-tubesheet U-tube
// bundle: side 1 the outer tubesheet (channel-side face), side 2 the inner
// one (shell-side face). Records 1 and 2 go to COMP_WRITE_BUFFER; the
// stationary driver stores them and reads the effective, bending, shear and
// flanged-extension thicknesses.
void B_STAT_REMOVABLE(int64_t& side) {
    if (side != 1 && side != 2) return;
    host_status_line(1, " B_STAT - Calculating removable tubesheets");
    rec(tsr::DIFFERENTIAL_PRESSURE) = 0;
    rec(tsr::COVER_AREA) = 0;
    float material = ca(sta::MATERIAL);
    for (int pass = 1;; ++pass) {
        removable_pass(static_cast<int>(side), material);
        // 13. The material the data name for the thickness found.
        const float t = rec(tsr::EFFECTIVE_THICKNESS);
        const float temperature =
            ca(sta::TUBE_SIDE_TEMP) != 0 ? ca(sta::TUBE_SIDE_TEMP) : ZNO(comp::TUBE_SIDE);
        float next = substitute_material(11, material, t, temperature);
        bool from_kind_12 = false;
        if (next == 0 || next == material) {
            next = substitute_material(12, material, t, temperature);
            from_kind_12 = true;
        }
        if (next == 0 || next == material) return;
        if (pass >= kMaxPasses) {
            const float saved = RC(rc::ICOMP);
            RC(rc::ICOMP) = side == 1 ? 11.0f : 13.0f;
            B_EMIT_MESSAGE(kMsgIterationBound, msg::LIMIT, t, 0.0f);
            RC(rc::ICOMP) = saved;
            return;
        }
        material = next;
        rec(tsr::MATERIAL) = material;
        if (from_kind_12) ca(sta::MATERIAL) = material;
    }
}

}  // namespace hx
