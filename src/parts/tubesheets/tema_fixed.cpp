// The TEMA fixed-tubesheet run (RCB-7, fixed tubesheets): set-up from the
// argument block, load cases and material values, the two tubesheets in the
// pass without and the pass with the expansion element, each in the
// uncorroded and the corroded state, the pair cycle of two different
// tubesheets, the longitudinal stress checks and the records of the front
// and rear tubesheets.
#include "parts/tubesheets/tema_fixed.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

#include "data/access.h"
#include "data/components.h"
#include "data/record_word_ref.h"
#include "data/tube_joint_data.h"
#include "entry/results_writer.h"
#include "material/mat_prop.h"
#include "material/mat_prop_hook.h"
#include "material/stress_table_notes.h"
#include "parts/expansion/bellows_joint.h"
#include "parts/expansion/flanged_flued_joint.h"
#include "parts/expansion/joint_messages.h"
#include "parts/expansion/thick_joint_client.h"
#include "parts/shells/cylinder_driver.h"
#include "parts/shells/ext_pressure_charts.h"
#include "parts/tubesheets/expanded_joint.h"
#include "parts/tubesheets/tema_fixed_data.h"
#include "parts/tubesheets/tema_fixed_element.h"
#include "parts/tubesheets/tema_fixed_record.h"
#include "parts/tubesheets/tema_fixed_run.h"
#include "parts/tubesheets/tema_fixed_sheets.h"
#include "parts/tubesheets/tema_fixed_stresses.h"
#include "parts/tubesheets/tema_fixed_thickness.h"
#include "parts/tubesheets/tema_tubesheet.h"
#include "parts/tubesheets/tubesheet_block_words.h"
#include "parts/tubesheets/tubesheet_record.h"
#include "parts/tubesheets/uhx_tube_field.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

using namespace tema_run;

constexpr int kPairCycles = 100;      // repeats of a pair of different tubesheets
constexpr int kMaterialRestarts = 4;  // thickness checks of the tubesheet materials
constexpr int kElementRepeats = 2;    // repeats of the last pass for element kinds <= 2, 8, 9
// Restarts of the pass with the element by the sizing loop: diameter,
// thickness and convolution steps are each bounded (TemaElement), and an
// element out of the sizing's reach ends it at once; this guards the
// product of their counts. A full sweep of a 24 in x 3/8 in shell is
// 19 diameters x 13 thicknesses x 6 convolution sweeps, about 1500
// restarts, and only an element that fails at nearly every size gets that
// far; the sizing ends failing at this count with a Limit message.
constexpr int kSizingRestarts = 2000;

int condition(int pass, int state) {
    return pass + 2 * (state - 1);
}

Sheet sheet_inputs(const Run& r, int index) {
    Sheet s;
    s.index = index;
    const bool front = index == 1;
    s.outside = arg(front ? fxa::FRONT_OD : fxa::REAR_OD);
    s.given = arg(front ? fxa::FRONT_T_GIVEN : fxa::REAR_T_GIVEN);
    s.mt = arg(front ? fxa::FRONT_MT : fxa::REAR_MT);
    s.ms = arg(front ? fxa::FRONT_MS : fxa::REAR_MS);
    s.material = arg(front ? fxa::FRONT_MATERIAL : fxa::REAR_MATERIAL);
    s.channel_material = arg(front ? fxa::FRONT_CHANNEL_MATERIAL : fxa::REAR_CHANNEL_MATERIAL);
    s.type = arg(front ? fxa::FRONT_TYPE : fxa::REAR_TYPE);
    s.config = arg(front ? fxa::FRONT_CONFIG : fxa::REAR_CONFIG);
    s.e = front ? r.ef : r.er;
    s.s = front ? r.sf : r.sr;
    // The tubesheet's yield strength: the front's of the material values,
    // another material's at the same temperature.
    s.yield = r.sy_ts;
    if (!(X(1297) > 0) && s.material != arg(fxa::FRONT_MATERIAL) && s.material > 0)
        as_component(10.0f + static_cast<float>(index),
                     [&] { s.yield = fetch_property(6, s.material, r.t_ts); });
    if (r.selector == 2) {
        s.outside = ZOD(comp::SHELL);
        s.mt = 0;
        s.ms = 0;
        s.channel_material = 0;
    }
    const float pair = front ? r.pair_front : r.pair_rear;
    if (pair > 0) s.given = pair;
    return s;
}

// Combinations of the bending and shear pressures for the record (o = 0 and
// o > 0 layouts).
void store_pressure_combinations(int cond, const TemaFixedStep& s, float pbs, float pbt) {
    const float psx = s.ps_eff, ptx = s.pt_eff, pd = s.pd;
    const std::array<float, 6> shell = {(psx - pd) / 2, psx,      pbs, (psx - pd - pbs) / 2,
                                        (pd + pbs) / 2, psx - pbs};
    for (int i = 0; i < 6; ++i)
        rec(tfr::SHELL_BENDING_COMBINATIONS_FIRST + 6 * (cond - 1) + i) =
            shell[static_cast<std::size_t>(i)];
    const std::array<float, 4> tube = {(pd + ptx + pbt) / 2, ptx + pbt, (ptx - psx + pd + pbt) / 2,
                                       ptx - psx + pbt};
    for (int i = 0; i < 4; ++i)
        rec(tfr::TUBE_BENDING_COMBINATIONS_FIRST + 4 * (cond - 1) + i) =
            tube[static_cast<std::size_t>(i)];
    const std::array<float, 7> diff = {
        pbt + ptx - psx, (pbt + ptx + pd - psx) / 2, pbs, (pd + pbs) / 2,
        ptx - psx,       (ptx + pd - psx) / 2,       pbt};
    for (int i = 0; i < 7; ++i)
        rec(tfr::DIFFERENTIAL_BENDING_COMBINATIONS_FIRST + 7 * (cond - 1) + i) =
            diff[static_cast<std::size_t>(i)];
    const std::array<float, 6> shear = {(psx - pd) / 2, psx, 0, (psx - pd) / 2, pd / 2, psx};
    for (int i = 0; i < 6; ++i)
        rec(tfr::SHELL_SHEAR_COMBINATIONS_FIRST + 6 * (cond - 1) + i) =
            shear[static_cast<std::size_t>(i)];
    rec(tfr::TUBE_SHEAR_COMBINATIONS_FIRST + 2 * (cond - 1)) = (pd + ptx) / 2;
    rec(tfr::TUBE_SHEAR_COMBINATIONS_FIRST + 2 * (cond - 1) + 1) = ptx;
    rec(tfr::TUBE_SHEAR_DIFFERENTIAL_FIRST + 2 * (cond - 1)) = (ptx + pd - psx) / 2;
    rec(tfr::TUBE_SHEAR_DIFFERENTIAL_FIRST + 2 * (cond - 1) + 1) = ptx - psx;
    const std::array<float, 7> shear_diff = {ptx - psx, (ptx + pd - psx) / 2, 0, pd / 2,
                                             ptx - psx, (ptx + pd - psx) / 2, 0};
    for (int i = 0; i < 7; ++i)
        rec(tfr::DIFFERENTIAL_SHEAR_COMBINATIONS_FIRST + 7 * (cond - 1) + i) =
            shear_diff[static_cast<std::size_t>(i)];
}

// Per-load-case K, J, Fq and Pd of load cases 1 to 4 (Pd and J for the
// element conditions use the element's spring rate).
void load_case_terms(int cond, int k, const TemaFixedStepInput& in, const TemaFixedStep& s) {
    TEMA_FIXED_CASES& area = engine().tema_fixed_cases;
    const float ts = in.ts, do_s = in.shell_od, g = in.g;
    for (int n = 1; n <= 4; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const float es = area.cases.shell_modulus[i], et = area.cases.tube_modulus[i];
        const float e_sheet = in.rear ? area.cases.rear_modulus[i] : area.cases.front_modulus[i];
        const float tube_term = et * in.tube_wall * (in.tube_od - in.tube_wall) * in.tube_count;
        const float kn = tube_term > 0 ? es * ts * (do_s - ts) / tube_term : 0.0f;
        area.k(k + 2 * (n - 1)) = kn;
        const int at = k + 2 * (cond - 1) + 8 * (n - 1);
        float jn = s.j;
        if (in.with_element && in.spring_rate > 0) {
            const float ls = s.length * in.spring_rate;
            jn = ls / (3141592.75f * es * (do_s - ts) * ts + ls);
        }
        float fq = 1.0f;
        if (kn > 0 && e_sheet > 0 && s.total_thickness > 0) {
            const float gt = g / s.total_thickness;
            const float x = 300.0f * ts * es / (kn * s.length * e_sheet) * gt * gt * gt;
            fq = std::max(1.0f, 0.25f + (in.f_shell - 0.6f) * std::pow(x, 0.25f));
        }
        const float den = (1.0f + kn * jn * fq) * (do_s - 3.0f * ts);
        area.j(at) = jn;
        area.fq(at) = fq;
        area.pd(at) = den != 0 ? 4.0f * ts * jn * es * area.cases.strain[i] / den : 0.0f;
    }
}

// Stresses and the joint load of one step (TEMA RCB-7, fixed tubesheets:
// shell and tube longitudinal stresses, tube-to-tubesheet joint load).
void store_stresses(const Run& r, int cond, const TemaFixedStepInput& in, const TemaFixedStep& s) {
    TemaStressInput si;
    si.ps = in.ps;
    si.pt = in.pt;
    si.ps_eff = s.ps_eff;
    si.pt_eff = s.pt_eff;
    si.pd = s.pd;
    si.fs = s.fs;
    si.ft = s.ft;
    si.fq = s.fq;
    si.g = in.g;
    si.shell_od = in.shell_od;
    si.ts = in.ts;
    si.tube_od = in.tube_od;
    si.tube_wall = in.tube_wall;
    si.tube_count = in.tube_count;
    si.differential = r.option > 0;
    const TemaStresses st = tema_longitudinal_stresses(si);
    for (int i = 0; i < 7; ++i) {
        rec(tfr::SHELL_STRESS_COMBINATIONS_FIRST + 7 * (cond - 1) + i) =
            st.shell_combinations[static_cast<std::size_t>(i)];
        rec(tfr::TUBE_STRESS_COMBINATIONS_FIRST + 7 * (cond - 1) + i) =
            st.tube_combinations[static_cast<std::size_t>(i)];
    }
    rec(tfr::SHELL_STRESS_MIN_FIRST - 1 + cond) = st.shell_compressive;
    rec(tfr::SHELL_STRESS_MAX_FIRST - 1 + cond) = st.shell_governing;
    rec(tfr::C1_FIRST - 1 + cond) = st.c1;
    rec(tfr::SHELL_PRESSURE_TERM_FIRST - 1 + cond) = -st.c2;
    rec(tfr::TUBE_STRESS_MIN_FIRST - 1 + cond) = st.tube_compressive;
    rec(tfr::TUBE_STRESS_MAX_FIRST - 1 + cond) = st.tube_tensile;
    rec(tfr::JOINT_TERMS_FIRST + 3 * (cond - 1)) = st.c1;
    rec(tfr::JOINT_TERMS_FIRST + 3 * (cond - 1) + 1) = st.c2;
    rec(tfr::JOINT_TERMS_FIRST + 3 * (cond - 1) + 2) = st.c1 + st.c2;
    rec(tfr::JOINT_PRESSURE_FIRST - 1 + cond) = st.joint_pressure;
    rec(tfr::JOINT_LOAD_FIRST - 1 + cond) = st.joint_load;
}

// One corrosion state of one tubesheet in the current pass.
void corrosion_state(Run& r, const Sheet& sh, int k, float floor) {
    const int cond = condition(r.pass, k);
    const bool corroded = k == 2;
    TemaFixedStepInput in;
    in.g = rec(tfr::G_FIRST - 1 + k);
    in.ts = rec(tfr::SHELL_T_FIRST - 1 + k);
    in.shell_od = rec(tfr::SHELL_OUTSIDE_DIAMETER);
    in.tube_od = arg(fxa::TUBE_OD);
    in.tube_wall = arg(fxa::TUBE_T);
    in.tube_count = arg(fxa::TUBE_COUNT);
    in.pitch = arg(fxa::TUBE_PITCH);
    in.eta = r.eta;
    in.e_shell = r.es;
    in.e_tube = r.et;
    in.e_sheet = sh.e;
    in.allowable = sh.s;
    in.shell_alpha = r.alpha_s;
    in.tube_alpha = r.alpha_t;
    in.shell_rise = rec(tfr::SHELL_TEMP_RISE);
    in.tube_rise = rec(tfr::TUBE_TEMP_RISE);
    in.ps = r.ps;
    in.pt = r.pt;
    in.pbs = rec(tfr::PBS_FIRST - 1 + k);
    in.pbt = rec(tfr::PBT_FIRST - 1 + k);
    in.f_shell = rec(tfr::F_SHELL_FIRST - 1 + k);
    in.f_chan = rec(tfr::F_CHANNEL_FIRST - 1 + k);
    in.with_element = r.pass == 2;
    in.dj = in.with_element ? rec(tfr::DJ_FIRST - 1 + k) : in.g;
    in.spring_rate = in.with_element ? rec(tfr::SPRING_RATE_FIRST - 1 + k) : 0.0f;
    if (in.with_element) {
        if (arg(fxa::J_CORRODED_GIVEN) == 0) arg(fxa::J_CORRODED_GIVEN) = arg(fxa::J_GIVEN);
        in.j_given = arg(corroded ? fxa::J_CORRODED_GIVEN : fxa::J_GIVEN);
    }
    in.tube_length = tube_length_outer();
    in.sheet_allowance = r.cts;
    in.tube_side_allowance = arg(fxa::SHEET_TUBE_CA);
    in.corroded = corroded;
    in.dl = arg(fxa::SHEAR_PERIMETER_DIAMETER);
    rec(tfr::SHEAR_PERIMETER_DIAMETER) = arg(fxa::SHEAR_PERIMETER_DIAMETER);
    in.option = r.option;
    if (r.differ) {
        in.pair_front = r.pair_front;
        in.pair_rear = r.pair_rear;
        in.e_front = r.ef;
        in.e_rear = r.er;
    }
    in.rear = sh.index == 2;
    // A shell with an enlarged section: the equivalent modulus over the
    // length between the tubesheets at the state's starting thickness.
    if (arg(fxa::ENLARGED_SHELL) == 60) {
        const float t = rec(tfr::THICKNESS_FIRST - 1 + cond);
        const float length = corroded ? arg(fxa::TUBE_LENGTH) - 2 * t - 2 * arg(fxa::SHEET_TUBE_CA)
                                      : arg(fxa::TUBE_LENGTH) - 2 * (t + r.cts);
        float equivalent = 0;
        B_KETTLE_SHELL_MODULUS(length, r.es_plain, equivalent, sh.index);
        if (equivalent > 0) in.e_shell = equivalent / 1.0e6f;
    }

    const float start = rec(tfr::THICKNESS_FIRST - 1 + cond);
    float fs_step = r.fs_minimum, allowable_step = 0, by_step = 0;
    const TemaFixedIteration it =
        tema_fixed_iteration(in, start, floor, r.step, sh.given, [&](const TemaFixedStep& s) {
            const TemaTubeBuckling b = tema_tube_buckling(s.fq, r.fs_minimum, r.sc0, r.st);
            fs_step = b.fs;
            allowable_step = b.allowable;
            by_step = b.by_step;
            r.fs_minimum = b.fs_used;
        });
    // Step values that do not depend on the thickness, of the step at the
    // starting thickness but at least one thickness step: the iteration's
    // own first step when it started there (a step is a function of its
    // input and thickness alone).
    const float t_first = std::max(start, r.step);
    const TemaFixedStep first = std::bit_cast<uint32_t>(t_first) == std::bit_cast<uint32_t>(start)
                                    ? it.first
                                    : tema_fixed_step(in, t_first);
    rec(tfr::FT_FIRST - 1 + k) = first.ft;
    rec(tfr::K_FIRST - 1 + k) = first.k;
    rec(tfr::FS_FIRST - 1 + k) = first.fs;
    if (it.limit_message || (!it.converged && it.last.valid))
        B_EMIT_MESSAGE(247, msg::LIMIT, 0.0f, 0.0f);
    const TemaFixedStep& s = it.last;
    rec(tfr::THICKNESS_FIRST - 1 + cond) = it.thickness;
    rec(tfr::REQUIRED_THICKNESS_FIRST - 1 + cond) = it.required;
    rec(tfr::STEP_THICKNESS) = it.required;
    rec(tfr::TUBE_LENGTH_FIRST - 1 + cond) = s.length;
    rec(tfr::J_FIRST - 1 + cond) = s.j;
    rec(tfr::FQ_FIRST - 1 + cond) = s.fq;
    rec(tfr::PD_FIRST - 1 + cond) = s.pd;
    rec(tfr::PS_EFFECTIVE_FIRST - 1 + cond) = s.ps_eff;
    rec(tfr::PT_EFFECTIVE_FIRST - 1 + cond) = s.pt_eff;
    rec(tfr::PS_FACTOR_FIRST - 1 + cond) = s.ps_factor;
    rec(tfr::PT_FACTOR_FIRST - 1 + cond) = s.pt_factor;
    rec(tfr::P_BS_FIRST - 1 + cond) = s.p_bs;
    rec(tfr::P_BT_FIRST - 1 + cond) = s.p_bt;
    rec(tfr::P_D_FIRST - 1 + cond) = s.p_d;
    if (r.option == 0 && !(r.pt < 0 || r.ps < 0 || s.j > 0))
        rec(tfr::PT_FOR_J0_FIRST - 1 + cond) = s.p_bt;
    rec(tfr::BENDING_SHELL_FIRST - 1 + cond) = s.t_shell;
    rec(tfr::BENDING_TUBE_FIRST - 1 + cond) = s.t_tube;
    rec(tfr::P_SS_FIRST - 1 + cond) = s.p_ss;
    rec(tfr::P_ST_FIRST - 1 + cond) = s.p_st;
    rec(tfr::P_SD_FIRST - 1 + cond) = s.p_sd;
    rec(tfr::SHEAR_SHELL_FIRST - 1 + cond) = s.t_shear_shell;
    rec(tfr::SHEAR_TUBE_FIRST - 1 + cond) = s.t_shear_tube;
    rec(tfr::FS_BUCKLING_FIRST - 1 + cond) = fs_step;
    rec(tfr::TUBE_COMPRESSIVE_ALLOWABLE) = allowable_step;
    rec(tfr::TUBE_COMPRESSIVE_ALLOWABLE_FIRST - 1 + cond) = by_step;
    ts_results(tfres::TUBE_COMPRESSIVE_ALLOWABLE_FIRST - 1 + cond) = by_step;
    if (in.with_element) {
        const auto i = static_cast<std::size_t>(k - 1);
        r.loads.pd[i] = s.pd;
        r.loads.ps[i] = s.ps_eff;
        r.loads.pt[i] = s.pt_eff;
        if (!corroded) r.loads.length = s.length;
        SheetElementLoads& own = r.sheet_loads[static_cast<std::size_t>(sh.index - 1)];
        own.loads.pd[i] = s.pd;
        own.loads.ps[i] = s.ps_eff;
        own.loads.pt[i] = s.pt_eff;
        if (!corroded) {
            own.loads.length = s.length;
            own.length_between_faces = in.tube_length - 2.0f * s.total_thickness;
        }
    }
    if (in.with_element && in.spring_rate > 0 && s.length > 0)
        rec(tfr::SHELL_TERM_FIRST - 1 + cond) =
            1.0e6f * r.es * (in.shell_od - in.ts) * in.ts / (10.0f * s.length);
    store_pressure_combinations(cond, s, in.pbs, in.pbt);
    load_case_terms(cond, k, in, s);
    store_stresses(r, cond, in, s);

    if (corroded) {
        const int other = cond - 2;
        rec(tfr::BENDING_THICKNESS) = std::max(
            {rec(tfr::BENDING_SHELL_FIRST - 1 + cond), rec(tfr::BENDING_TUBE_FIRST - 1 + cond),
             rec(tfr::BENDING_SHELL_FIRST - 1 + other), rec(tfr::BENDING_TUBE_FIRST - 1 + other)});
        rec(tfr::SHEAR_THICKNESS) = std::max(
            {rec(tfr::SHEAR_SHELL_FIRST - 1 + cond), rec(tfr::SHEAR_TUBE_FIRST - 1 + cond),
             rec(tfr::SHEAR_SHELL_FIRST - 1 + other), rec(tfr::SHEAR_TUBE_FIRST - 1 + other)});
        const int comp = (r.selector == 2 ? 12 : 10) + sh.index;
        A(24, comp) = rec(tfr::BENDING_THICKNESS);
        A(25, comp) = rec(tfr::SHEAR_THICKNESS);
    }
}

// The ten words of the record from `first` on, one per row of Table A-2,
// handed to the routine that fills them (each counts as written).
std::span<float, kJointRows> joint_rows(int first) {
    for (int i = 1; i < kJointRows; ++i) handed_on(rec(first + i));
    return std::span<float, kJointRows>(&handed_on(rec(first)), kJointRows);
}

// The expanded tube joint of one tubesheet (Appendix A joint loads): the
// governing joint load of the conditions and the allowable loads by row,
// with the tubesheet's own material; the joint values the pages print are
// kept in the tubesheet's record.
void expanded_joint(Run& r, const Sheet& sh) {
    const int index = sh.index;
    const bool element = rec(tfr::SPRING_RATE_FIRST) > 0 && r.pass == 2;
    rec(tfr::JOINT_LOAD_LARGEST) =
        element ? std::max(rec(tfr::JOINT_LOAD_FIRST + 1), rec(tfr::JOINT_LOAD_FIRST + 3))
                : std::max(rec(tfr::JOINT_LOAD_FIRST), rec(tfr::JOINT_LOAD_FIRST + 2));
    if (r.method == 1) return;
    float ratio = 0, expanded = 0;
    if (r.selector == 0)
        as_component(10.0f + static_cast<float>(index), [&] {
            B_EXPANSION_DEPTH(ratio, 0.0f,
                              rec(index == 1 ? tfr::THICKNESS_FRONT : tfr::THICKNESS_REAR),
                              expanded);
        });
    std::array<float, kJointRows> tested{};
    float temperature = arg(fxa::TUBESHEET_METAL_TEMP), mu = 0;
    std::array<float, 2>& flags = r.joint_flags[static_cast<std::size_t>(index - 1)];
    // The joint's messages (669, 932 to 934) belong to this tubesheet.
    as_component(10.0f + static_cast<float>(index), [&] {
        B_EXPANDED_JOINT(
            arg(fxa::TUBE_JOINT_KIND), arg(fxa::TUBE_OD), arg(fxa::TUBE_T),
            rec(tfr::JOINT_YIELD_RATIO), rec(tfr::TUBE_YIELD), rec(tfr::TUBESHEET_YIELD),
            handed_on(rec(tfr::JOINT_FE)), rec(tfr::TUBE_ALLOWABLE), handed_on(rec(tfr::TUBE_AREA)),
            joint_rows(tfr::JOINT_FR_FIRST), joint_rows(tfr::JOINT_ALLOWABLE_FIRST),
            rec(tfr::JOINT_LOAD_LARGEST), joint_rows(tfr::JOINT_ALLOWABLE_TESTED_FIRST), tested,
            flags[0], flags[1], temperature, expanded, mu, sh.material);
    });
    for (int i = 0; i < 6; ++i)
        rec(tfr::JOINT_FR_TESTED_FIRST + i) = tested[static_cast<std::size_t>(i)];
    for (int i = 6; i < 10; ++i)
        rec(tfr::JOINT_FR_TESTED_LATE_FIRST + i - 6) = tested[static_cast<std::size_t>(i)];
    const TUBE_JOINT_DATA& tj = engine().tube_joint;
    for (std::size_t i = 0; i < tfr::JOINT_BLOCK_WORDS.size(); ++i)
        rec(tfr::JOINT_COPY_FIRST + static_cast<int>(i)) = tj.word(tfr::JOINT_BLOCK_WORDS[i]);
    // The yield ratio limited to 1 is the one this joint took (the block's
    // word is the ASME analysis' own).
    rec(tfr::joint_copy_word(TUBE_JOINT_DATA::YIELD_RATIO_CAPPED)) = rec(tfr::JOINT_YIELD_RATIO);
}

// The joint messages at the end of the run, on the tubes: of either
// tubesheet's joint.
void joint_messages(const Run& r) {
    as_component(38, [&] {
        const auto flagged = [&](std::size_t f) {
            return r.joint_flags[0][f] == 1 || r.joint_flags[1][f] == 1;
        };
        if (flagged(0)) B_EMIT_MESSAGE(136, msg::WARNING, 0.0f, 0.0f);
        if (flagged(1)) B_EMIT_MESSAGE(340, msg::WARNING, 0.0f, 0.0f);
        const float allowable = A(18, comp::TUBES);
        const float largest = std::max(r.records.record(1)(tfr::JOINT_LOAD_LARGEST),
                                       r.records.record(2)(tfr::JOINT_LOAD_LARGEST));
        if (allowable > 0 && largest > allowable &&
            (ZDIMD(comp::TUBES) == 4 || ZDIMD(comp::TUBES) == 5) && r.method != 1)
            B_EMIT_MESSAGE(126, msg::WARNING, largest, allowable);
    });
}

// The component a tubesheet's record goes to.
int record_component(const Run& r, int index) {
    if (RC(4) == 1) return (r.selector == 2 ? 12 : 10) + index;
    return r.selector == 2 ? 13 : 11;
}

void store_record(int component) {
    int64_t status = 0;
    DSKIO(2, 1, tfr::RECORD_COUNT, component, status);
}

// One tubesheet of the pair in the current pass, worked in its own record.
void tubesheet(Run& r, int index) {
    r.records.enter(index);
    const Sheet sh = sheet_inputs(r, index);
    rec(tfr::TUBESHEET_YIELD) = sh.yield;
    rec(tfr::OUTSIDE_DIAMETER_SHELL_SIDE) = sh.outside;
    rec(tfr::OUTSIDE_DIAMETER_TUBE_SIDE) = sh.outside;
    rec(tfr::OUTSIDE_DIAMETER) = sh.outside;
    rec(tfr::GIVEN_THICKNESS) = sh.given;
    rec(tfr::MOMENT_TUBE_SIDE) = sh.mt;
    rec(tfr::MOMENT_SHELL_SIDE) = sh.ms;
    rec(tfr::MATERIAL) = sh.material;
    rec(tfr::CHANNEL_MATERIAL) = sh.channel_material;
    rec(tfr::CONFIGURATION) = sh.config;
    rec(tfr::MODULUS) = sh.e;
    rec(tfr::ALLOWABLE) = sh.s;

    int d = trunc_to_int(sh.config / 10);
    if (sh.config == 33 && ZMAT(index == 1 ? 17 : 18) > 0) d = 2;

    int64_t tema_class = trunc_to_int64(arg(fxa::TEMA_CLASS));
    float t_min = 0;
    B_TEMA_MIN_THICK(tema_class, r.cts, arg(fxa::TUBE_OD), t_min, r.lf);
    rec(tfr::MIN_THICKNESS) = t_min;
    if ((arg(fxa::PASS_PARTITION) == 1 || tema_class == 3) && (arg(fxa::TUBE_PASSES) > 1 || d != 3))
        t_min = std::max(0.0f, t_min - 0.1875f * r.lf);
    if (arg(fxa::TUBE_JOINT_KIND) == 4 || arg(fxa::TUBE_JOINT_KIND) == 5) {
        t_min = 0;
        rec(tfr::MIN_THICKNESS) = 0;
    }

    rec(tfr::EXT_THICKNESS) = 0;
    rec(tfr::EXT_MOMENT) = 0;
    float floor = t_min;
    if (sh.mt > 0 || sh.ms > 0) {
        const float g_ext =
            arg(fxa::SHELL_ID_CORRODED) > 0 ? arg(fxa::SHELL_ID_CORRODED) : rec(tfr::G_FIRST + 1);
        rec(tfr::EXT_G) = g_ext;
        const float s_ext =
            ((arg(fxa::DOUBLE_TUBESHEET_TYPE) == 2 || arg(fxa::DOUBLE_TUBESHEET_TYPE) == 3) &&
             ts_results(dblres::OUTER_ALLOWABLE) > 0)
                ? ts_results(dblres::OUTER_ALLOWABLE)
                : sh.s;
        const bool log_rule = r.selector == 0 ? ((sh.type > 0 && X(1014) == 0) || X(1638) != 1)
                                              : (sh.type > 0 && X(1014) == 0);
        float t_ext = 0, m_star = 0, s_used = 0;
        if (log_rule &&
            B_TEMA_LOG_THICK(sh.outside, g_ext, sh.mt, sh.ms, s_ext, m_star, s_used, t_ext)) {
            rec(tfr::EXT_MOMENT) = m_star;
            rec(tfr::EXT_ALLOWABLE) = s_used;
            rec(tfr::EXT_THICKNESS) = t_ext;
        }
        rec(tfr::EXT_ALLOWANCE) = RC(118) == 2 ? RC(119) * RC(31) : 0.0f;
        if (arg(fxa::PASS_PARTITION) == 1 && sh.type == 1 && arg(fxa::SHELL_ID_CORRODED) > 0)
            rec(tfr::EXT_ALLOWANCE) += 0.25f * r.lf;
        if (t_ext > 0) t_ext += rec(tfr::EXT_ALLOWANCE);
        rec(tfr::EXT_THICKNESS_WITH_ALLOWANCE) = t_ext;
        floor = std::max(t_ext, t_min);
    }

    const float t0 = tema_start_thickness(sh.given, rec(tfr::G_FIRST + 1), rec(tfr::G_FIRST), r.ps,
                                          r.pt, r.one_psi, sh.s, floor, r.step);
    for (int cond = 1; cond <= 4; ++cond) rec(tfr::THICKNESS_FIRST - 1 + cond) = t0;

    // Factor F per corrosion state.
    const bool channel_rule = (sh.config >= 30 && sh.config <= 39 &&
                               !(sh.config == 33 && ZMAT(index == 1 ? 17 : 18) > 0)) ||
                              (sh.config < 30 && sh.mt == 0 && sh.ms == 0);
    for (int k = 1; k <= 2; ++k) {
        const float xs = rec(tfr::G_FIRST - 1 + k) > 0
                             ? rec(tfr::SHELL_T_FIRST - 1 + k) / rec(tfr::G_FIRST - 1 + k)
                             : 0.0f;
        const float xc =
            channel_rule && rec(tfr::CHANNEL_DIAMETER_FIRST - 1 + k) > 0
                ? rec(tfr::CHANNEL_T_FIRST - 1 + k) / rec(tfr::CHANNEL_DIAMETER_FIRST - 1 + k)
                : xs;
        float f_shell = tema_f_factor(xs), f_chan = tema_f_factor(xc);
        if (channel_rule) f_shell = f_chan = std::min(f_shell, f_chan);
        rec(tfr::F_SHELL_FIRST - 1 + k) = f_shell;
        rec(tfr::F_CHANNEL_FIRST - 1 + k) = f_chan;
        rec(tfr::G_STATE_FIRST - 1 + k) = rec(tfr::G_FIRST - 1 + k);
        rec(tfr::G_STATE_COPY_FIRST - 1 + k) = rec(tfr::G_FIRST - 1 + k);
        rec(tfr::PBS_FIRST - 1 + k) =
            tema_bolting_pressure(sh.ms, rec(tfr::G_FIRST - 1 + k), f_shell, d == 3);
        rec(tfr::PBT_FIRST - 1 + k) =
            tema_bolting_pressure(sh.mt, rec(tfr::G_FIRST - 1 + k), f_shell, d == 3);
    }
    // J of the conditions without the joint is 1; those with it stay 0
    // until the pass with the joint computes them.
    for (int cond = 1; cond <= 4; ++cond)
        rec(tfr::J_FIRST - 1 + cond) = cond % 2 == 1 ? 1.0f : 0.0f;
    if (r.pass == 2) {
        element_values(r);
        if (r.element.leave_pass) return;  // the element is resized first
    }

    as_component(10 + index, [&] {
        corrosion_state(r, sh, 1, floor);
        corrosion_state(r, sh, 2, floor);
    });
    if (r.pass == 2)
        r.sheet_loads[static_cast<std::size_t>(index - 1)].case_pd = engine().tema_fixed_cases.pd;

    // The pass's conditions: uncorroded (the pass) and corroded (pass + 2).
    const int a = r.pass - 1;
    rec(index == 1 ? tfr::THICKNESS_FRONT : tfr::THICKNESS_REAR) =
        std::max(rec(tfr::THICKNESS_FIRST + a), rec(tfr::THICKNESS_FIRST + a + 2));
    rec(index == 1 ? tfr::REQUIRED_THICKNESS_FRONT : tfr::REQUIRED_THICKNESS_REAR) = std::max(
        rec(tfr::REQUIRED_THICKNESS_FIRST + a), rec(tfr::REQUIRED_THICKNESS_FIRST + a + 2));
    rec(tfr::JOINT_YIELD_RATIO) = r.syt > 0 ? std::min(sh.yield / r.syt, 1.0f) : 0.0f;
    expanded_joint(r, sh);

    const int comp = record_component(r, index);
    store_record(comp);
    r.records.keep(index);
    if (RC(4) == 1) {
        const int at = (r.selector == 2 ? 12 : 10) + index;
        A(16, at) = rec(tfr::EXT_THICKNESS);
        A(17, at) = rec(tfr::MIN_THICKNESS);
        A(19, at) = sh.s;
        if (r.selector == 0)
            A(27, at) = std::max({rec(tfr::G_STATE_FIRST), rec(tfr::G_STATE_FIRST + 1),
                                  rec(tfr::G_STATE_COPY_FIRST), rec(tfr::G_STATE_COPY_FIRST + 1)});
    }
}

bool within(float a, float b) {
    return b > 0 && std::fabs(a / b * 100.0f - 100.0f) <= 1.5f;
}

// Both tubesheets, with the pair cycle of two different tubesheets.
void pair(Run& r) {
    for (int cycle = 0; cycle <= kPairCycles + 1; ++cycle) {
        tubesheet(r, 1);
        if (r.element.leave_pass) return;
        tubesheet(r, 2);
        if (r.element.leave_pass || !r.differ) return;
        const float tf = rec(tfr::THICKNESS_FRONT), tr = rec(tfr::THICKNESS_REAR);
        if (cycle > 0 && within(tf, r.pair_front) && within(tr, r.pair_rear)) return;
        r.pair_front = tf;
        r.pair_rear = tr;
    }
}

TemaStressLimits stress_limits(const Run& r) {
    return {r.ss, r.st, {r.sc[0], r.sc[1]}};
}

// The stress checks after the pass without the element, of the front and
// then the rear tubesheet, conditions 1 and 3 of each: true at the first
// that fails (its message is emitted).
bool pass_one_fails(const Run& r) {
    const bool warn = X(1376) == 1;
    auto report = [&](float comp, int64_t warning, int64_t note) {
        as_component(comp, [&] {
            B_EMIT_MESSAGE(warn ? warning : note, warn ? msg::WARNING : msg::NOTE, 0.0f, 0.0f);
        });
        return true;
    };
    for (int index : {1, 2}) {
        for (int cond : {1, 3}) {
            const TemaStressVerdict v =
                tema_stress_verdict(r.records.record(index), cond, stress_limits(r));
            if (v.shell) return report(1, 614, 127);
            if (v.tube_tension) return report(38, 615, 537);
            if (v.tube_compression) return report(38, 616, 535);
            if (v.shell_compression) return report(1, 619, 128);
        }
    }
    return false;
}

// The stress checks of the pass with the element, conditions 2 and 4 of
// both tubesheets; each warning gives the stress that still exceeds its
// allowable and that allowable.
void pass_two_checks(const Run& r) {
    for (int index : {1, 2}) {
        for (int cond : {2, 4}) {
            const TemaStressVerdict v =
                tema_stress_verdict(r.records.record(index), cond, stress_limits(r));
            if (v.shell_compression || v.tube_compression)
                B_EMIT_MESSAGE(135, msg::WARNING, v.compressive_stress, v.compressive_allowable);
            if (v.tube_tension || v.shell)
                as_component(v.shell ? 1.0f : 38.0f, [&] {
                    B_EMIT_MESSAGE(134, msg::WARNING, v.tensile_stress, v.tensile_allowable);
                });
        }
    }
}

// The thickness check of the tubesheet materials: true when a material
// changes at the thickness found (the run starts again).
bool material_changes(const Run& r) {
    if (!(r.code_option == 3 || !(r.sf > 0))) return false;
    bool changed = false;
    auto check = [&](int64_t kind, int word, float thickness) {
        float slot = 0;
        fetch_mat_prop(kind, arg(word), slot, thickness, 0.0f);
        const float code = engine().material.result(1);
        if (code > 0 && code != arg(word)) {
            arg(word) = code;
            engine().tema_fixed_cases.remembered_corroded_rate = 0;
            rec(tfr::SPRING_RATE_FIRST + 1) = 0;
            changed = true;
        }
    };
    check(11, fxa::FRONT_MATERIAL, rec(tfr::THICKNESS_FRONT));
    if (!changed && (r.code_option == 3 || !(r.sr > 0)))
        check(12, fxa::REAR_MATERIAL, rec(tfr::THICKNESS_REAR));
    return changed;
}

// The most compressive tube stress and the largest allowable compressive
// stress of the tubes, over the conditions of both tubesheets that the run
// worked (those with the element only when its pass ran).
void named_results(const Run& r) {
    float tube = 0, allowable = 0;
    for (int index : {1, 2}) {
        const RecordWords& w = r.records.record(index);
        for (int cond = 1; cond <= 4; ++cond) {
            if (cond % 2 == 0 && r.pass != 2) continue;
            tube = std::min(tube, w(tfr::TUBE_STRESS_MIN_FIRST - 1 + cond));
            allowable = std::max(allowable, w(tfr::TUBE_COMPRESSIVE_ALLOWABLE_FIRST - 1 + cond));
        }
    }
    write_result_real("TEMACalcTubeStress", tube);
    write_result_real("TEMAMaxCalcTubeStress", allowable);
}

// Pass 2 from the element restart point, as often as the sizing loop makes
// the element larger, thicker or of more convolutions. The sizing ends
// failing, with a Limit message on the element, when the element is out of
// its reach (no size can bring the plate stresses within their allowables)
// or at its bound on restarts.
void size_element(Run& r) {
    TemaElement& el = r.element;
    const float t_min =
        r.step > 0 ? B_ROUND_TO_STEP(arg(fxa::SHELL_T), -1.0f, r.step) : arg(fxa::SHELL_T);
    for (int sizing = 0;; ++sizing) {
        r.pass = 2;
        r.pair_front = r.pair_rear = 0;
        el.leave_pass = false;
        pair(r);
        const bool resize = arg(fxa::ELEMENT_TYPE) >= 0 && sizes_element(r) && el.needs_resizing;
        if (!resize) return;
        const bool flanged = el.evaluated && !is_bellows_kind(arg(fxa::ELEMENT_KIND));
        if (flanged && tema_element_cannot_work(el, t_min)) {
            as_component(117, [&] {
                B_EMIT_MESSAGE(kMsgJointOutOfReach, msg::LIMIT, el.plate_ratio,
                               tema_element_reach(el, t_min));
            });
            return;
        }
        if (sizing + 1 >= kSizingRestarts) {
            as_component(117, [&] {
                B_EMIT_MESSAGE(kMsgJointSizingBound, msg::LIMIT, static_cast<float>(sizing + 1),
                               static_cast<float>(kSizingRestarts));
            });
            return;
        }
        if (!tema_element_resize(el, arg(fxa::SHELL_T), r.step)) return;
    }
}

void run(int selector) {
    Run r;
    r.selector = selector;
    host_status_line(1, " B_TSFIX - Calculating fixed tubesheets");
    const bool server = selector == 0 && X(586) == 2;
    if (server) B_EXJSRV_OPEN();

    r.method = trunc_to_int(RC(4) <= 1 ? ZDIMI(comp::GENERAL_CODES) : X(528));
    r.code_option = trunc_to_int(RC(24));
    r.quiet = ZDIMI(comp::GENERAL_CODES) == 1 || ZMAT(comp::GENERAL_CODES) == 4;
    const float front = arg(fxa::FRONT_MATERIAL);
    RC(44) = (r.code_option == 3 &&
              ((front >= 3000 && front <= 3999) || (front >= 13000 && front <= 13999)))
                 ? 1.0f
                 : 0.0f;
    r.lf = RC(100) > 0 ? RC(100) : 1.0f;
    r.step = RC(1);
    r.one_psi = RC(99) > 0 ? RC(99) : 1.0f;
    // The sixth record, the tubesheet's expanded-joint values, is the run's
    // own (the caller clears the first five).
    clear_words(engine().records.write.word, 5 * kRecordWords + 1,
                tfr::RECORD_COUNT * kRecordWords);
    set_up(r);
    r.element.sizing = tema_element_sizing(arg(fxa::SHELL_OD), arg(fxa::SHELL_T), r.lf, X(149),
                                           X(148), RC(236), RC(237), RC(238), RC(14));
    if (!is_bellows_kind(arg(fxa::ELEMENT_KIND)))
        tema_element_defaults(r.element, arg(fxa::SHELL_T), r.step);
    diameters();
    r.troom = 70;
    if (RC(95) >= 2) r.troom = B_CONV_TEMP(70.0f, 1.0f);
    if (r.code_option >= 2) r.troom = 20;

    r.differ = arg(fxa::FRONT_TYPE) != arg(fxa::REAR_TYPE) ||
               arg(fxa::FRONT_MATERIAL) != arg(fxa::REAR_MATERIAL) ||
               arg(fxa::FRONT_OD) != arg(fxa::REAR_OD) ||
               arg(fxa::FRONT_T_GIVEN) != arg(fxa::REAR_T_GIVEN) ||
               arg(fxa::FRONT_MT) != arg(fxa::REAR_MT);

    // Each material restart works the tubesheets afresh from the words of
    // the set-up: no result of an earlier material stands in a record.
    const RecordWords set_up_words = engine().records.write.word;
    for (int restart = 0; restart <= kMaterialRestarts; ++restart) {
        engine().records.write.word = set_up_words;
        rec(tfr::PRESSURE_OPTION) = static_cast<float>(r.option);
        if (!(arg(fxa::TUBE_SPAN) > 0)) B_EMIT_MESSAGE(3, msg::WARNING, 0.0f, 0.0f);
        if (!materials(r)) {
            if (server) B_EXJSRV_CLOSE();
            return;
        }
        rec(tfr::SHEETS_DIFFER) = r.differ ? 2.0f : 1.0f;
        r.fs_minimum = 2.0f;
        r.records.start();

        // Pass 1, without the expansion element.
        r.pass = 1;
        r.pair_front = r.pair_rear = 0;
        pair(r);
        bool second = false;
        if (r.method != 1) {
            const bool fails = pass_one_fails(r);
            if (fails) second = arg(fxa::ELEMENT_TYPE) >= 0;
        }
        if (!second && arg(fxa::ELEMENT_TYPE) > 90 && arg(fxa::ELEMENT_TYPE) < 100) second = true;
        if (selector == 1) second = false;  // the outer tubesheets carry no element
        if (second) {
            // Pass 2 from the element restart point, as often as the sizing
            // loop makes the element larger, thicker or of more convolutions.
            size_element(r);
            r.element.leave_pass = false;
            const float kind = arg(fxa::ELEMENT_KIND);
            if (kind <= 2 || kind == 8 || kind == 9)
                for (int n = 0; n < kElementRepeats; ++n) pair(r);
        }
        if (restart < kMaterialRestarts && material_changes(r)) continue;
        if (r.pass == 2) {
            rate_element_as_built(r);
            element_messages(r);
        }
        joint_messages(r);
        if (r.pass == 2 && !r.quiet) pass_two_checks(r);
        break;
    }

    int final_component = r.selector == 2 ? 13 : 11;
    if (RC(4) == 1) final_component = r.selector == 2 ? 14 : 12;
    // The final store repeats the rear tubesheet's record.
    r.records.enter(2);
    store_record(final_component);
    named_results(r);
    if (selector != 0) {
        ts_results(dblres::INNER_DESIGN_TEMPERATURE) = arg(fxa::INNER_SHEET_TEMP);
        ts_results(dblres::OUTER_DESIGN_TEMPERATURE) = arg(fxa::OUTER_SHEET_TEMP);
        ts_results(dblres::INNER_ALLOWABLE) =
            std::min(A(19, comp::FRONT_INNER_TUBESHEET), A(19, comp::REAR_INNER_TUBESHEET));
        ts_results(dblres::OUTER_ALLOWABLE) =
            std::min(A(19, comp::FRONT_TUBESHEET), A(19, comp::REAR_TUBESHEET));
    }
    if (server) B_EXJSRV_CLOSE();
}

}  // namespace

void B_TSFIX() {
    run(0);
}

void B_TSFIX_PASS(int64_t& pass) {
    run(pass == 2 ? 2 : 1);
}

}  // namespace hx
