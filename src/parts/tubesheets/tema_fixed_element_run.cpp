// The expansion element of the TEMA fixed-tubesheet run's pass with it
// (TEMA RCB-8 flanged-and-flued joints, Appendix 26 bellows): evaluated at
// the start of each tubesheet step, its spring rates, diameters and joint
// messages.
#include <algorithm>
#include <array>
#include <cstdint>

#include "material/mat_prop_hook.h"
#include "parts/expansion/bellows_joint.h"
#include "parts/expansion/flanged_flued_joint.h"
#include "parts/tubesheets/tema_fixed_run.h"
#include "run/messages.h"

namespace hx::tema_run {

bool is_bellows_kind(float kind) {
    return kind == 3 || kind == 4 || kind == 6 || kind == 7;
}

// The sizing loop and the joint messages belong to the single run without
// the thick-joint server, and to the inner tubesheets of a double tubesheet.
bool sizes_element(const Run& r) {
    return r.selector == 2 || X(586) != 2;
}

namespace {

// The bellows of the element (Appendix 26): its spring rates, inside
// diameter and the kind the design settles on.
void evaluate_bellows(Run& r, float kind) {
    namespace b = bellej;
    BellejArgs g;
    g(b::TEMPERATURE) = arg(8);
    g(b::MATERIAL) = arg(57);
    g(b::RING_MATERIAL) = arg(96);
    g(b::SHELL_OD) = arg(2);
    g(b::SHELL_T) = arg(3);
    g(b::PLY_T) = arg(60);
    g(7) = arg(7);
    g(b::HEIGHT) = X(1399);
    g(b::PITCH) = arg(107);
    g(b::RADIUS) = kind == 6 ? arg(62) : std::max(arg(62), arg(63));
    g(b::MOVEMENT) = rec(398);
    g(b::PLIES) = arg(125);
    g(b::RATE1) = arg(41);
    g(b::RATE2) = arg(42);
    g(b::CONVOLUTIONS) = arg(94);
    arg(95) = kind;
    g(b::FORM) = arg(95);
    g(b::HEIGHT_OUT) = r.element.radial_height;
    g(b::BELLOWS_OD) = arg(59);
    g(b::ALLOWABLE) = arg(73);
    int at = b::CREST_RADIUS;
    for (int n : {123, 124, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135}) g(at++) = arg(n);
    // A collar without a material of its own is of the ring material (the
    // bellows design's own default collar material is not carried).
    if (!(g(b::COLLAR_MATERIAL) > 0) && arg(96) > 0) g(b::COLLAR_MATERIAL) = arg(96);
    g(b::SHELL_CA) = arg(13);
    g(b::END_LENGTH) = arg(136);
    // The design takes its outside diameter from the element's cell when the
    // argument gives none; the cell holds what the last design wrote (its
    // own, or an earlier pass's at another thickness), so it starts from the
    // given diameter (0: sized) like the first design of the run.
    ZOD(117) = arg(59);
    B_BELLEJ(g);
    arg(95) = g(b::FORM);
    r.element.radial_height = g(b::HEIGHT_OUT);
    rec(487) = r.element.radial_height;
    EXJ_DIAMETERS& d = engine().exj_diameters;
    d.word(3) = g(b::DJ_OUT);
    d.word(4) = g(b::DJ_OUT);
    rec(367) = g(b::DJ_OUT);
    rec(368) = g(b::DJ_OUT);
    if (r.selector != 2) arg(79) = arg(95);
    r.element.rate_new = g(b::RATE1_OUT);
    r.element.rate_corr = g(b::RATE2_OUT);
}

// The flanged-and-flued element (TEMA RCB-8) of the current size, new and
// corroded, loaded by the pressures of the last step with the element.
// It is evaluated anew before each tubesheet of each pair cycle, at every
// size the sizing loop tries: its loads (words 28, 38, 72 and 30, 40, 74)
// and the length between the tubesheets are those the last tubesheet step
// left, so they change from one evaluation to the next even at one size,
// and the analysis keeps the roots of the plate's interior moment maximum
// and the outer cylinder's thickness from one evaluation to the next.
void evaluate_flanged_flued(Run& r) {
    TemaElement& el = r.element;
    ExjdesArgs g;
    g.pass = 0;
    g.temperature = arg(8);
    g.joint_material = arg(57);
    g.outer_material = arg(58);
    g.shell_material = arg(9);
    g.ds = arg(2);
    g.ts = arg(3);
    g.dj_wanted = el.od;
    g.t_given = el.t;
    g.tc_given = el.t_outer;
    g.ri = arg(62);
    g.ro = arg(63);
    g.li = arg(64);
    g.lo = arg(65);
    g.length = arg(66);
    g.lc = arg(67);
    g.es = rec(390);
    g.ej = arg(68);
    g.ec = arg(69);
    g.n = el.convolutions;
    g.p = arg(7);
    g.a = r.pt;
    g.b = r.loads.pd[0];
    g.c = r.loads.ps[0];
    g.d = r.loads.pt[0];
    g.b_corr = r.loads.pd[1];
    g.c_corr = r.loads.ps[1];
    g.d_corr = r.loads.pt[1];
    g.cs = arg(13);
    g.cj = arg(70);
    g.co = arg(71);
    g.s_outer = arg(72);
    g.s_joint = arg(73);
    g.cycles = arg(77);
    g.k_fatigue = arg(78);
    g.type = arg(79);
    g.mode = 2;
    EXJDES_New(g);
    el.plate_ratio = 0;
    tema_element_note_plate(el, engine().records.read.word);
    const std::array<int64_t, 6> flags_new = g.flags_new;
    const float id_new = g.id_outer_new, rate_new = g.rate_new;
    g.mode = 4;
    EXJDES_New(g);
    tema_element_note_plate(el, engine().records.read.word);
    // The corroded call clears the fatigue flag of the new state (the last
    // call's fatigue check stands); the new state's plate check is kept.
    el.flags_new = flags_new;
    el.flags_new[2] = g.flags_new[2];
    el.flags_corr = g.flags_corr;
    arg(77) = g.cycles;
    el.last_convolutions = g.n;
    el.evaluated = true;
    el.needs_resizing = false;
    for (std::size_t i = 0; i < 6; ++i)
        if (el.flags_new[i] > 0 || el.flags_corr[i] > 0) el.needs_resizing = true;
    // Flag entry 1 would end the step at once for the sizing. The
    // flanged-and-flued design reports its failures in entries 2, 3 and 6
    // and leaves entry 1 at 0: for it the step runs to its end with the
    // failing joint, and the sizing loop then resizes on those entries.
    if (sizes_element(r) && (el.flags_new[0] == 1 || el.flags_corr[0] == 1)) {
        el.leave_pass = true;
        return;
    }
    rec(367) = id_new;
    rec(368) = g.id_outer_corr;
    rec(444) = g.axial_length;
    el.radial_height = g.radial_height;
    rec(487) = el.radial_height;
    el.rate_new = rate_new;
    el.rate_corr = g.rate_corr;
}

}  // namespace

// The expansion element of conditions 2 and 4: evaluated for a type code of
// 0 or more at the length between the tubesheets of the last step; spring
// rates given in the input replace the computed ones.
void element_values(Run& r) {
    const float kind = arg(79);
    if (is_bellows_kind(kind) && arg(59) > 0) {
        const float tb = arg(61) > 0 ? arg(61) : arg(60);
        rec(367) = arg(59) - 2 * tb;
        rec(368) = rec(367) + 2 * arg(71);
    }
    TEMA_FIXED_CASES& area = engine().tema_fixed_cases;
    TemaElement& el = r.element;
    if (arg(83) >= 0) {
        arg(66) = r.loads.length > 0 ? r.loads.length : arg(40);
        if (RC(4) == 2 && !(arg(57) > 0)) {
            float t = arg(8);
            fetch_mat_prop(1, arg(9), t);
            arg(57) = engine().material.result(5) == 1 ? 1109.0f : 1123.0f;
            arg(58) = arg(57);
        }
        if (is_bellows_kind(kind) && r.code_option != 3)
            evaluate_bellows(r, kind);
        else
            evaluate_flanged_flued(r);
        if (el.leave_pass) return;
        area.remembered_corroded_rate = el.rate_corr;
    }
    if (!(rec(367) > 0)) rec(367) = rec(1);
    if (!(rec(368) > 0)) rec(368) = rec(2);
    if (arg(41) > 0 && !(arg(42) > 0)) arg(42) = arg(41);
    if (r.selector == 0) {
        rec(365) = arg(41) > 0 ? arg(41) : el.rate_new;
        rec(366) = arg(42) > 0 ? arg(42) : area.remembered_corroded_rate;
    } else {
        // The inner tubesheets take the element's rates; the given ones only
        // stand for an element not yet evaluated.
        if (arg(41) > 0 && !(el.rate_new > 0)) el.rate_new = arg(41);
        if (arg(42) > 0 && !(area.remembered_corroded_rate > 0))
            area.remembered_corroded_rate = arg(42);
        rec(365) = el.rate_new;
        rec(366) = area.remembered_corroded_rate;
    }
    area.remembered_corroded_rate = rec(366);
}

// Joint messages of the element after the sizing (on component 117), and
// the convolution count the sizing needed (on the shell).
void element_messages(const Run& r) {
    const TemaElement& el = r.element;
    if (!el.evaluated) return;
    if (sizes_element(r)) {
        as_component(117, [&] {
            auto set = [&](std::size_t i) { return el.flags_new[i] == 1 || el.flags_corr[i] == 1; };
            for (std::size_t i = 1; i <= 4; ++i)
                if (set(i)) B_EMIT_MESSAGE(40 + static_cast<int64_t>(i), msg::WARNING, 0.0f, 0.0f);
            if (set(5) && r.code_option != 3) B_EMIT_MESSAGE(53, msg::WARNING, 0.0f, 0.0f);
        });
    }
    if (!(arg(93) > 0) && el.last_convolutions > 1)
        as_component(1, [&] {
            B_EMIT_MESSAGE(285, msg::WARNING, static_cast<float>(el.last_convolutions), 0.0f);
        });
}

}  // namespace hx::tema_run
