// The expansion element of the TEMA fixed-tubesheet run's pass with it
// (TEMA RCB-8 flanged-and-flued joints, Appendix 26 bellows): evaluated at
// the start of each tubesheet step, its spring rates, diameters and joint
// messages.
#include <algorithm>
#include <array>
#include <cstdint>

#include "data/components.h"
#include "material/mat_prop_hook.h"
#include "material/material_header_words.h"
#include "parts/expansion/bellows_joint.h"
#include "parts/expansion/flanged_flued_joint.h"
#include "parts/expansion/joint_shared_words.h"
#include "parts/tubesheets/tema_fixed_record.h"
#include "parts/tubesheets/tema_fixed_run.h"
#include "parts/tubesheets/tubesheet_block_words.h"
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
    g(b::TEMPERATURE) = arg(fxa::SHELL_SIDE_TEMP);
    g(b::MATERIAL) = arg(fxa::ELEMENT_MATERIAL);
    g(b::RING_MATERIAL) = arg(fxa::BELLOWS_RING_MATERIAL);
    g(b::SHELL_OD) = arg(fxa::SHELL_OD);
    g(b::SHELL_T) = arg(fxa::SHELL_T);
    g(b::PLY_T) = arg(fxa::ELEMENT_T);
    g(7) = arg(fxa::PS);
    g(b::HEIGHT) = X(1399);
    g(b::PITCH) = arg(fxa::BELLOWS_PITCH);
    g(b::RADIUS) =
        kind == 6 ? arg(fxa::ELEMENT_RI) : std::max(arg(fxa::ELEMENT_RI), arg(fxa::ELEMENT_RO));
    g(b::MOVEMENT) = rec(tfr::DIFFERENTIAL_EXPANSION);
    g(b::PLIES) = arg(fxa::BELLOWS_PLIES);
    g(b::RATE1) = arg(fxa::SPRING_RATE_GIVEN);
    g(b::RATE2) = arg(fxa::SPRING_RATE_CORRODED_GIVEN);
    g(b::CONVOLUTIONS) = arg(fxa::BELLOWS_CONVOLUTIONS);
    arg(fxa::BELLOWS_FORM) = kind;
    g(b::FORM) = arg(fxa::BELLOWS_FORM);
    g(b::HEIGHT_OUT) = r.element.radial_height;
    g(b::BELLOWS_OD) = arg(fxa::ELEMENT_OD);
    g(b::ALLOWABLE) = arg(fxa::ELEMENT_S);
    int at = b::CREST_RADIUS;
    for (int n : fxa::BELLOWS_CELLS) g(at++) = arg(n);
    // A collar without a material of its own is of the ring material (the
    // bellows design's own default collar material is not carried).
    if (!(g(b::COLLAR_MATERIAL) > 0) && arg(fxa::BELLOWS_RING_MATERIAL) > 0)
        g(b::COLLAR_MATERIAL) = arg(fxa::BELLOWS_RING_MATERIAL);
    g(b::SHELL_CA) = arg(fxa::SHELL_CA);
    g(b::END_LENGTH) = arg(fxa::BELLOWS_END_LENGTH);
    // The design takes its outside diameter from the element's cell when the
    // argument gives none; the cell holds what the last design wrote (its
    // own, or an earlier pass's at another thickness), so it starts from the
    // given diameter (0: sized) like the first design of the run.
    ZOD(comp::EXP_JOINT) = arg(fxa::ELEMENT_OD);
    B_BELLEJ(g);
    arg(fxa::BELLOWS_FORM) = g(b::FORM);
    r.element.radial_height = g(b::HEIGHT_OUT);
    rec(tfr::ELEMENT_RADIAL_HEIGHT) = r.element.radial_height;
    EXJ_DIAMETERS& d = engine().exj_diameters;
    d.word(exjdia::OUTER_ID_NEW) = g(b::DJ_OUT);
    d.word(exjdia::OUTER_ID_CORRODED) = g(b::DJ_OUT);
    rec(tfr::DJ_FIRST) = g(b::DJ_OUT);
    rec(tfr::DJ_FIRST + 1) = g(b::DJ_OUT);
    if (r.selector != 2) arg(fxa::ELEMENT_KIND) = arg(fxa::BELLOWS_FORM);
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
    g.temperature = arg(fxa::SHELL_SIDE_TEMP);
    g.joint_material = arg(fxa::ELEMENT_MATERIAL);
    g.outer_material = arg(fxa::ELEMENT_OUTER_MATERIAL);
    g.shell_material = arg(fxa::SHELL_MATERIAL);
    g.ds = arg(fxa::SHELL_OD);
    g.ts = arg(fxa::SHELL_T);
    g.dj_wanted = el.od;
    g.t_given = el.t;
    g.tc_given = el.t_outer;
    g.ri = arg(fxa::ELEMENT_RI);
    g.ro = arg(fxa::ELEMENT_RO);
    g.li = arg(fxa::ELEMENT_LI);
    g.lo = arg(fxa::ELEMENT_LO);
    g.length = arg(fxa::ELEMENT_LENGTH);
    g.lc = arg(fxa::ELEMENT_LC);
    g.es = rec(tfr::SHELL_MODULUS);
    g.ej = arg(fxa::ELEMENT_EJ);
    g.ec = arg(fxa::ELEMENT_EC);
    g.n = el.convolutions;
    g.p = arg(fxa::PS);
    g.a = r.pt;
    g.b = r.loads.pd[0];
    g.c = r.loads.ps[0];
    g.d = r.loads.pt[0];
    g.b_corr = r.loads.pd[1];
    g.c_corr = r.loads.ps[1];
    g.d_corr = r.loads.pt[1];
    g.cs = arg(fxa::SHELL_CA);
    g.cj = arg(fxa::ELEMENT_CJ);
    g.co = arg(fxa::ELEMENT_CO);
    g.s_outer = arg(fxa::ELEMENT_OUTER_S);
    g.s_joint = arg(fxa::ELEMENT_S);
    g.cycles = arg(fxa::ELEMENT_CYCLES);
    g.k_fatigue = arg(fxa::ELEMENT_K_FATIGUE);
    g.type = arg(fxa::ELEMENT_KIND);
    g.mode = 2;
    EXJDES_New(g);
    el.plate_ratio = 0;
    el.fatigue_ratio = 0;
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
    arg(fxa::ELEMENT_CYCLES) = g.cycles;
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
    rec(tfr::DJ_FIRST) = id_new;
    rec(tfr::DJ_FIRST + 1) = g.id_outer_corr;
    rec(tfr::ELEMENT_AXIAL_LENGTH) = g.axial_length;
    el.radial_height = g.radial_height;
    rec(tfr::ELEMENT_RADIAL_HEIGHT) = el.radial_height;
    el.rate_new = rate_new;
    el.rate_corr = g.rate_corr;
}

}  // namespace

// The expansion element of conditions 2 and 4: evaluated for a type code of
// 0 or more at the length between the tubesheets of the last step; spring
// rates given in the input replace the computed ones.
void element_values(Run& r) {
    const float kind = arg(fxa::ELEMENT_KIND);
    if (is_bellows_kind(kind) && arg(fxa::ELEMENT_OD) > 0) {
        const float tb =
            arg(fxa::ELEMENT_OUTER_T) > 0 ? arg(fxa::ELEMENT_OUTER_T) : arg(fxa::ELEMENT_T);
        rec(tfr::DJ_FIRST) = arg(fxa::ELEMENT_OD) - 2 * tb;
        rec(tfr::DJ_FIRST + 1) = rec(tfr::DJ_FIRST) + 2 * arg(fxa::ELEMENT_CO);
    }
    TEMA_FIXED_CASES& area = engine().tema_fixed_cases;
    TemaElement& el = r.element;
    if (arg(fxa::ELEMENT_TYPE) >= 0) {
        arg(fxa::ELEMENT_LENGTH) = element_length(r);
        if (RC(4) == 2 && !(arg(fxa::ELEMENT_MATERIAL) > 0)) {
            float t = arg(fxa::SHELL_SIDE_TEMP);
            fetch_mat_prop(1, arg(fxa::SHELL_MATERIAL), t);
            arg(fxa::ELEMENT_MATERIAL) =
                engine().material.result(mhw::CATEGORY) == 1 ? 1109.0f : 1123.0f;
            arg(fxa::ELEMENT_OUTER_MATERIAL) = arg(fxa::ELEMENT_MATERIAL);
        }
        if (is_bellows_kind(kind) && r.code_option != 3)
            evaluate_bellows(r, kind);
        else
            evaluate_flanged_flued(r);
        if (el.leave_pass) return;
        area.remembered_corroded_rate = el.rate_corr;
    }
    if (!(rec(tfr::DJ_FIRST) > 0)) rec(tfr::DJ_FIRST) = rec(tfr::G_FIRST);
    if (!(rec(tfr::DJ_FIRST + 1) > 0)) rec(tfr::DJ_FIRST + 1) = rec(tfr::G_FIRST + 1);
    if (arg(fxa::SPRING_RATE_GIVEN) > 0 && !(arg(fxa::SPRING_RATE_CORRODED_GIVEN) > 0))
        arg(fxa::SPRING_RATE_CORRODED_GIVEN) = arg(fxa::SPRING_RATE_GIVEN);
    if (r.selector == 0) {
        rec(tfr::SPRING_RATE_FIRST) =
            arg(fxa::SPRING_RATE_GIVEN) > 0 ? arg(fxa::SPRING_RATE_GIVEN) : el.rate_new;
        rec(tfr::SPRING_RATE_FIRST + 1) = arg(fxa::SPRING_RATE_CORRODED_GIVEN) > 0
                                              ? arg(fxa::SPRING_RATE_CORRODED_GIVEN)
                                              : area.remembered_corroded_rate;
    } else {
        // The inner tubesheets take the element's rates; the given ones only
        // stand for an element not yet evaluated.
        if (arg(fxa::SPRING_RATE_GIVEN) > 0 && !(el.rate_new > 0))
            el.rate_new = arg(fxa::SPRING_RATE_GIVEN);
        if (arg(fxa::SPRING_RATE_CORRODED_GIVEN) > 0 && !(area.remembered_corroded_rate > 0))
            area.remembered_corroded_rate = arg(fxa::SPRING_RATE_CORRODED_GIVEN);
        rec(tfr::SPRING_RATE_FIRST) = el.rate_new;
        rec(tfr::SPRING_RATE_FIRST + 1) = area.remembered_corroded_rate;
    }
    area.remembered_corroded_rate = rec(tfr::SPRING_RATE_FIRST + 1);
}

float element_length(const Run& r) {
    // With two different tubesheets each step works with its own length,
    // the length between the faces split by the tubesheets' flexural
    // rigidity (L_r = 2 L / (1 + (T_r/T_f)^3 E_r/E_f), L_f = 2 L - L_r): the
    // length of the tube bundle's elastic foundation of that tubesheet, up
    // to twice the length between the faces for the more flexible one, and
    // no length of the shell. The joints and the shell beside them take the
    // length between the faces: the overall tube length less both
    // tubesheets, the mean of the two steps' unsplit lengths.
    const float front = r.sheet_loads[0].length_between_faces;
    const float rear = r.sheet_loads[1].length_between_faces;
    if (r.differ && front > 0 && rear > 0) return (front + rear) / 2;
    return r.loads.length > 0 ? r.loads.length : arg(fxa::TUBE_LENGTH);
}

// The flanged-and-flued element rated once more after the last tubesheet
// step of the run, at the size the sizing settled on, with the loads of the
// tubesheets as built: each evaluation during the pass takes the loads
// (Pd, P's and P't of conditions 2 and 4, and with the operating cases
// given case by case, input item 1661 = 2, the per-case Pd of load cases 1
// to 4) as the tubesheet step before it left them, so the last one lags
// the last tubesheet step. The spring rates do not depend on the loads:
// the tubesheet records keep theirs.
//
// The joint sits in the shell between the two tubesheets and carries the
// shell's axial load, one load along the shell; two different tubesheets
// each give their own estimate of it (their own Fq and J, so their own Pd,
// P's and P't), and neither is the better one. The joint is rated with
// each, and the tubesheet whose loads use more of the joint governs: the
// larger of the plate stress ratio (check 1) and the ratio of the required
// to the allowable number of cycles, over both corrosion states. Its
// records, load table and page stand; a check that fails under either
// tubesheet's loads is flagged.
void rate_element_as_built(Run& r) {
    TemaElement& el = r.element;
    if (r.pass != 2 || !el.evaluated || arg(fxa::ELEMENT_TYPE) < 0 ||
        is_bellows_kind(arg(fxa::ELEMENT_KIND)))
        return;
    const RecordWords kept = engine().records.write.word;
    const ElementLoads last = r.loads;
    arg(fxa::ELEMENT_LENGTH) = element_length(r);
    const auto rate_with = [&](std::size_t sheet) {
        r.loads = r.sheet_loads[sheet].loads;
        engine().tema_fixed_cases.pd = r.sheet_loads[sheet].case_pd;
        evaluate_flanged_flued(r);
        return std::max(el.plate_ratio, el.fatigue_ratio);
    };
    if (!r.differ) {
        rate_with(1);
    } else {
        const float front = rate_with(0);
        const std::array<int64_t, 6> front_new = el.flags_new, front_corr = el.flags_corr;
        const float rear = rate_with(1);
        const std::array<int64_t, 6> rear_new = el.flags_new, rear_corr = el.flags_corr;
        if (front > rear) rate_with(0);
        for (std::size_t i = 0; i < 6; ++i) {
            el.flags_new[i] = std::max(front_new[i], rear_new[i]);
            el.flags_corr[i] = std::max(front_corr[i], rear_corr[i]);
        }
    }
    r.loads = last;
    engine().records.write.word = kept;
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
    if (!(arg(fxa::ELEMENT_CONVOLUTIONS_GIVEN) > 0) && el.last_convolutions > 1)
        as_component(1, [&] {
            B_EMIT_MESSAGE(285, msg::WARNING, static_cast<float>(el.last_convolutions), 0.0f);
        });
}

}  // namespace hx::tema_run
