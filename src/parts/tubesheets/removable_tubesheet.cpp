#include "parts/tubesheets/removable_tubesheet.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "data/access.h"
#include "data/record_word_ref.h"
#include "material/mat_prop.h"
#include "parts/shells/cylinder_thickness.h"
#include "parts/tubesheets/flanged_extension_search.h"
#include "parts/tubesheets/tema_tubesheet.h"
#include "parts/tubesheets/ts_property.h"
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

// Record 1 word n and record 2 word n of the removable tubesheet record in
// COMP_WRITE_BUFFER.
float& rec(int n) {
    return word_written(engine().records.write.word, n);
}
float& rec2(int n) {
    return word_written(engine().records.write.word, 100 + n);
}
float& ca(int n) {
    return word_written(engine().calc_args.word, n);
}

// The material code the data name for this material at thickness t and
// tubesheet diameter (kind 11 within the size limits, 12 above them).
float substitute_material(int64_t kind, float material, float t, float temperature) {
    float temp = temperature;
    fetch_mat_prop(kind, material, temp, t, ca(26));
    return engine().material.result(1);
}

// One pass with the current tubesheet material: steps 1-12 of the TEMA
// design of a removable tubesheet (RCB-7.131 to RCB-7.134).
void removable_pass(int side, float material) {
    const float length = RC(rc::LENGTH_FACTOR);
    const int dbl_type = trunc_to_int(ZDIMI(126));
    const bool utube = ca(28) == 1;

    // 1. Copies of the geometry and allowances.
    rec(13) = ca(13);
    rec(14) = ca(13) - ca(8);
    rec(15) = ca(6);
    rec(16) = ca(6) - ca(7);
    rec(17) = ca(12) - 2 * rec(13);
    rec(18) = ca(12) - 2 * rec(14);
    rec(19) = ca(5) - 2 * rec(15);
    rec(20) = ca(5) - 2 * rec(16);
    rec(47) = ca(19);
    rec(48) = ca(20);
    rec(49) = ca(14);
    rec(50) = ca(17);
    rec(51) = ca(7);
    rec(52) = ca(8);
    rec(58) = ca(11);
    rec(59) = ca(4);
    rec(62) = ca(21);
    rec(63) = ca(22);
    rec(64) = ca(5);
    rec(65) = ca(12);
    rec(69) = material;
    rec(70) = ca(3);
    rec(71) = ca(18);
    rec(72) = ca(26);
    rec(77) = ca(28);
    rec(95) = ca(31);
    rec2(2) = ca(32);
    for (int n = 37; n <= 40; ++n) rec(n) = 0;
    for (int n = 80; n <= 83; ++n) rec(n) = 0;
    // Every pass sizes the plate for its own material: the bending and rim
    // thicknesses of an earlier material are not carried over.
    for (const int n : {9, 10, 11, 12, 25, 26, 33, 34}) rec(n) = 0;

    // 2. RCB-7.131 minimum thickness and the floor of the governing one.
    int64_t tema_class = static_cast<int64_t>(ca(1));
    float t_min = 0;
    B_TEMA_MIN_THICK(tema_class, ca(21) + ca(22), ca(3), t_min, length);
    rec(97) = t_min;
    const bool allowance_on = ca(23) == 1 || tema_class == 3;
    float floor_t = rec(97);
    if (allowance_on) floor_t = rec(97) - tema_groove_allowance(length, ca(22));

    // 3. Bolting switch: the tubesheet is clamped by one bolted joint.
    bool bolted = false;
    if (utube)
        bolted = ZMAT(17) > 0 && !(ZMAT(21) > 0);
    else
        bolted = (ca(11) > 0) != (ca(4) > 0);
    rec(96) = bolted ? 1.0f : 0.0f;

    // 4. Face diameters G and factor F (RCB-7.132) of the two states.
    const float f_upper = utube ? 1.25f : 1.0f;
    float f_state[2] = {f_upper, f_upper};
    for (int i = 0; i < 2; ++i) {
        const TemaTsSide shell{ca(4) > 0, rec(15 + i), rec(19 + i), ca(9)};
        const TemaTsSide channel{ca(11) > 0, rec(13 + i), rec(17 + i), ca(24)};
        const std::optional<TemaFactorF> ff = tema_factor_f(utube ? 1 : 0, shell, channel);
        rec(1 + i) = shell.integral ? shell.inside_diam : shell.gasket_diam;
        rec(3 + i) = channel.integral ? channel.inside_diam : channel.gasket_diam;
        // An integral side without an inside diameter has no t/D: the
        // upper value stands.
        if (ff) f_state[i] = ff->f;
        rec(5 + i) = f_state[i];
        rec(7 + i) = f_state[i];
    }
    rec2(11) = std::max(f_state[0], f_state[1]);
    rec2(12) = std::max(ca(9), ca(24));

    // 5. Pressures taken for this side.
    float ps = ca(15);
    float pt = ca(16);
    if (dbl_type == 4) {
        if (side == 2)
            pt = 0;
        else
            ps = 0;
    }
    rec(67) = ps;
    rec(68) = pt;

    // 6. RCB-7.1341 bolting pressures of the two flange moments.
    if (bolted && RC(rc::CODE_OPTION) != 3) {
        for (int i = 0; i < 2; ++i) {
            rec(39 + i) = tema_bolting_pressure(ca(19), f_state[i], ca(31));
            rec(37 + i) = tema_bolting_pressure(ca(20), f_state[i], ca(31));
        }
    }

    // 7. Room temperature.
    float room = 70;
    if (RC(rc::UNIT_SYSTEM) >= 2) room = B_CONV_TEMP(70, 1);
    if (RC(rc::CODE_OPTION) >= 2) room = 20;
    rec2(7) = room;

    // 8. Allowable stresses of the outer (a) and inner (b) tubesheet.
    const float t_a = ca(38) != 0 ? ca(38) : ZNO(125);
    const float t_b = ca(37) != 0 ? ca(37) : ZNO(124);
    const float s_a = ts::allowable(material, t_a);
    const float s_b = ts::allowable(ca(36), t_b);
    const float s_c = ts::allowable(material, room);
    const float s_d = ts::allowable(ca(36), room);
    float s = std::min(s_a, s_b);
    float s_room = std::min(s_c, s_d);
    if (dbl_type == 4) {
        s = side == 2 ? s_b : s_a;
        s_room = side == 2 ? s_d : s_c;
    }
    rec(60) = s;
    rec2(8) = s_room;
    A(19, 11) = s;

    // 9. Design pressures of the two faces. A vacuum on either side adds to
    // the pressure of the other (RCB-7.132), on both faces alike.
    float p1 = 0;
    float p2 = 0;
    if (ca(25) != 2) {
        const TemaTsPressures p = tema_side_pressures(ps, pt);
        p1 = p.shell;
        p2 = p.tube;
        for (int i = 0; i < 2; ++i) {
            rec(21 + i) = p1;
            rec(29 + i) = p2;
            rec(23 + i) = bolted ? p1 - rec(37 + i) : 0.0f;
            rec(31 + i) = bolted ? p2 + rec(39 + i) : 0.0f;
            rec(27 + i) = larger_magnitude(rec(23 + i), p1);
            rec(35 + i) = larger_magnitude(rec(31 + i), p2);
        }
    } else {
        const float pd = ca(35) > 0 ? ca(35) : std::abs(pt - ps);
        for (int n = 21; n <= 32; ++n)
            if (n < 25 || n > 26) rec(n) = pd;
        rec(35) = rec(36) = pd;
        rec(66) = pd;
        p1 = p2 = pd;
    }
    rec(98) = rec(35);
    rec(99) = rec(36);
    rec(100) = rec(27);
    rec2(1) = rec(28);

    // 10. Ligament efficiency.
    const float eta = tema_ligament_efficiency(static_cast<int>(ca(27)), ca(18), ca(3)).value_or(0);
    rec(76) = eta;

    // 11. States 1 (uncorroded) and 2 (corroded).
    float largest_rim = 0;
    for (int i = 0; i < 2; ++i) {
        if (utube && ca(34) != 34) {
            // RCB-7.1342: the flanged extension and the tube field settled
            // together on the face the joint clamps.
            const float m = std::max(ca(19), ca(20));
            rec(54) = m;
            rec(57) =
                (RC(118) == 2 ? RC(119) * RC(31) : 0.0f) + (allowance_on ? 0.25f * length : 0.0f);
            const bool channel = side == 1;
            RimSearchInput in;
            in.p = channel ? p2 : p1;
            in.m = m;
            in.g = channel ? rec(3 + i) : rec(1 + i);
            in.f = channel ? rec(7 + i) : rec(5 + i);
            in.d_outside = ca(26);
            in.s = s;
            in.eta = eta;
            in.channel_face = channel;
            const RimSearchResult res = flanged_extension_search(in);
            const int pe_word = channel ? 35 : 27;
            const int dp_word = channel ? 82 : 80;
            const int t_word = channel ? 11 : 9;
            const int u_word = channel ? 25 : 33;
            rec(pe_word + i) = res.pe;
            rec(dp_word + i) = res.dp;
            if (res.t) rec(t_word + i) = *res.t;
            if (res.u) rec(u_word + i) = *res.u;
            if (rec(u_word + i) > largest_rim) {
                largest_rim = rec(u_word + i);
                rec(56) = in.g;
                rec(79) = (in.d_outside - in.g) / 2;
                if (res.d) rec(78) = *res.d;
                rec(84) = in.p;
                rec2(6) = rec(t_word + i);
                if (res.r) rec2(17) = *res.r;
                A(27, 11) = in.g;
            }
            rec(53) = rec(75) = largest_rim;
            floor_t = std::max(floor_t, largest_rim);
        }
        // RCB-7.132 bending thickness of each face not set by the search.
        if (!(rec(9 + i) > 0))
            rec(9 + i) =
                tema_bending_thickness(rec(5 + i), rec(1 + i), rec(27 + i), eta, s).value_or(0);
        if (!(rec(11 + i) > 0))
            rec(11 + i) =
                tema_bending_thickness(rec(7 + i), rec(3 + i), rec(35 + i), eta, s).value_or(0);
        // RCB-7.133 shear thickness from the pressures before the search.
        const float p_shell = i == 0 ? rec(100) : rec2(1);
        const float p_tube = i == 0 ? rec(98) : rec(99);
        rec(41 + i) = tema_shear_thickness(p_shell, ca(17), ca(3), ca(18), s).value_or(0);
        rec(43 + i) = tema_shear_thickness(p_tube, ca(17), ca(3), ca(18), s).value_or(0);
    }

    // 12. Governing thicknesses.
    rec(45) =
        largest({floor_t, rec(9), rec(11), rec(41), rec(43), rec(87), rec(89), rec(91), rec(93)});
    rec(46) =
        largest({floor_t, rec(10), rec(12), rec(42), rec(44), rec(88), rec(90), rec(92), rec(94)});
    rec(61) = std::max(rec(45), rec(46));
    rec(73) = largest({rec(9), rec(10), rec(11), rec(12), rec(87), rec(88), rec(89), rec(90)});
    rec(74) = largest({rec(41), rec(42), rec(43), rec(44), rec(91), rec(92), rec(93), rec(94)});
    A(17, 11) = rec(97);
    A(19, 11) = rec(60);
}

}  // namespace

// TEMA thickness of the removable tubesheets of a double-tubesheet U-tube
// bundle: side 1 the outer tubesheet (channel-side face), side 2 the inner
// one (shell-side face). Records 1 and 2 go to COMP_WRITE_BUFFER; the
// stationary driver stores them and reads words 61, 73, 74 and 75.
void B_STAT_REMOVABLE(int64_t& side) {
    if (side != 1 && side != 2) return;
    host_status_line(1, " B_STAT - Calculating removable tubesheets");
    rec(66) = 0;
    rec2(4) = 0;
    float material = ca(2);
    for (int pass = 1;; ++pass) {
        removable_pass(static_cast<int>(side), material);
        // 13. The material the data name for the thickness found.
        const float t = rec(61);
        const float temperature = ca(38) != 0 ? ca(38) : ZNO(125);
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
        rec(69) = material;
        if (from_kind_12) ca(2) = material;
    }
}

}  // namespace hx
