// The calculation section B_bmain1: after run set-up it takes the job from
// the input vector to a sized and checked exchanger. It sets the run-wide
// switches, runs the input processing, and then calls the calculation
// drivers in their fixed order with the few repeat loops that let later
// results feed back into earlier parts:
//   - the pressure-part chain (shell, tubes, front and rear ends, bundle,
//     flanges, tubesheets) runs again while the tubesheet results ask for it,
//     and restarts from the top (input processing included) at most once;
//   - the nozzles may ask for the front or rear end again;
//   - the loads loop iterates the vertical supports against the wind and
//     seismic loads (at most VERSUP_PASS_LIMIT repeats in a run) and runs a
//     second pass of the chain at most once when the loads ask for it;
//   - the Zick saddle analysis is repeated while the saddle dimension changes
//     or a saddle stays overloaded (at most SADDLE_REPEAT_LIMIT times each).
// The section itself only tests the cells through which the drivers ask for
// those repeats; the drivers are called through the stage table, each noted
// in the call trace.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "output/report_marks.h"
#include "parts/assembly/wind_seismic.h"
#include "platform/matlib/matlib.h"
#include "run/calc_section_steps.h"
#include "run/call_trace.h"
#include "run/main_routine.h"
#include "run/messages.h"
#include "run/run_images.h"
#include "run/run_services.h"
#include "run/run_setup.h"
#include "run/section_images.h"
#include "run/section_stages.h"
#include "runhost.h"
#include "util/float_to_int.h"
#include "util/line_format.h"
#include "util/round_to_step.h"
#include "util/vocabulary.h"

#define HX_CALL(name) (trace_stage(#name), section_stages().name)
#define HX_RUN(name) run_stage(#name, section_stages().name)

namespace hx {

namespace {

// The places of the section that its steps jump to.
enum class Label { Top, C0, C1, C2, D, L, LL, S, G, F };

float equipment_kind() {
    return ZTKS(comp::TUBE_SIDE);
}
float support_kind() {
    return ZDIMC(comp::GENERAL_CODES);
}

void emit_for(int component, int64_t number, int64_t kind, float value1, float value2) {
    RC(rc::ICOMP) = static_cast<float>(component);
    B_EMIT_MESSAGE(number, kind, value1, value2);
}

// B. The top of the section: host values, unit system, input processing and
// the set-up of nozzles, flanges and main-part materials. Returns the
// design-code selector s.
int64_t section_top() {
    EngineState& e = engine();
    const int64_t year = runhost_code_year();
    gen::code_edition_year() = static_cast<float>(year);
    gen::second_host_value() = static_cast<float>(runhost_second_value());
    int32_t rich_text = 0;
    QUERY_RTF_ENABLED(rich_text);

    ZTKS(comp::SHELL_SIDE) = X(1) > 0 ? X(1) : 1.0f;
    RC(rc::UNIT_SYSTEM) = RC(rc::REPORT_UNITS) = ZTKS(comp::SHELL_SIDE);
    MATLIB1_SETVESSELDIVCLASSASME(X(1998) > 2 ? X(1998) : 1.0f);
    LOAD_VOCABULARY("B_BVOC  ", "LAN     ", e.vocab.bvoc);
    B_EMIT_MESSAGE(0, msg::WARNING, 0, 0);

    int64_t unit_change = 0, unit_value = 0;
    HX_CALL(B_CHANGE)(1, unit_change, 7, unit_value);
    HX_RUN(B_ASSIGN);

    const int64_t s = trunc_to_int64(ZDIMG(comp::GENERAL_CODES));
    if (year == 1998 && s <= 1) {
        B_EMIT_MESSAGE(773, msg::NOTE, 1998, 0);
    } else if (s == 3 && RC(rc::UNIT_SYSTEM) != 2) {
        B_EMIT_MESSAGE(471, msg::WARNING, 0, 0);
    }
    if (tracing_on()) {
        const int64_t trace_cell = e.units.cell(unit::TRACE);
        PUT_LINE_2(trace_cell, "0", {{"C01L22", "+++ Tracing option on +++"}});
        open_trace_file();
    }
    if (unit_change > 0) HX_RUN(B_CONVERT_UNITS);

    HX_RUN(B_PLSET);
    RC(12) = RC(29) = RC(40) = 0;

    int64_t status = 0, number = 0;
    std::string date(8, ' '), time(8, ' '), job(255, ' '), t2, t3;
    RUN_SERVICES(2, status, date, time, t3, number);
    RUN_SERVICES(13, status, job, t2, t3, number);
    host_status_line(1, " Date: " + date + " Time: " + time);
    host_status_line(1, " B_bmain1 - Entering Zelka calculation section");

    if (equipment_kind() == 5) rename_no_tube_side_components(bvoc_entry_chars);

    HX_RUN(B_SETMEA);
    if (s == 2 || s == 3) HX_RUN(B_COPY_RUN_DATA);
    HX_RUN(B_WARN);
    HX_CALL(B_PROPDM)(0, 0, 0, RC(rc::UNIT_SYSTEM));
    HX_CALL(B_GENSET)();

    if (ZDIMH(comp::GENERAL_CODES) == 2 || X(131) == 2 || X(132) == 2 || X(1204) == 1 ||
        X(1205) == 1)
        HX_RUN(B_CHECK_MAT_USE);
    HX_RUN(B_NZSET);
    HX_RUN(B_FLSET);
    RC(23) = 1;
    HX_RUN(B_ANSI);
    HX_RUN(B_MAIN_MATL_DATA);
    return s;
}

// After the flanges and tubesheets (label C2): what the tubesheet results ask
// for. Returns where the chain goes on.
Label after_tubesheets(int64_t rerun_request) {
    CALC_PASS_STATE& p = engine().calc_pass;

    // 8. Floating head (equipment kind 3) with ZNO(25) = 4: when the rear
    //    tubesheet, less its ZDIMC and 3/8 in and plus 1 in, rounded up to the
    //    thickness step, is thicker than component 25, that thickness becomes
    //    item 3437 and the chain starts again (once).
    if (equipment_kind() == 3 && ZNO(comp::REAR_TUBESHEET_FLANGE) == 4 && !p.thickness_test_done) {
        const float t = ZTKS(comp::REAR_TUBESHEET) - ZDIMC(comp::REAR_TUBESHEET) -
                        0.375f * RC(rc::LENGTH_FACTOR) + RC(rc::LENGTH_FACTOR);
        const float r = B_ROUND_TO_STEP(t, 1, RC(1));
        if (r > ZTKS(comp::REAR_TUBESHEET_FLANGE) && X(3437) <= 0) {
            p.thickness_test_done = true;
            ZTKS(comp::REAR_TUBESHEET_FLANGE) = 0;
            X(3437) = r;
            cell::tubesheet_flange_given_thickness(comp::REAR_TUBESHEET_FLANGE) = r;
            return Label::C0;
        }
    }

    // 9. The ASME fixed-tubesheet analysis asks for a restart from the top,
    //    with the expansion joint switched on (once per section).
    if (cell::section_restart_request() == 1 && !p.restarted && X(1376) != 2 && X(1377) == 0) {
        X(1376) = 2;
        X(1377) = 3;
        p.restarted = true;
        cell::section_restart_request() = 0;
        return Label::Top;
    }

    const bool rerun_allowed = p.chain_reruns < CHAIN_RERUN_LIMIT;
    // 10. Expansion joint required or optional (item 147 = 2 or 3).
    if ((X(147) == 2 || X(147) == 3) && rerun_allowed) {
        if (A(19, comp::SHELL) > 0 && A(19, comp::SHELL) > p.largest_shell_value) {
            p.largest_shell_value = A(19, comp::SHELL);
            if (X(1385) <= 0) ZOD(comp::EXP_JOINT) = 0;
            if (X(1399) <= 0) ZDIMI(comp::EXP_JOINT_RECORD_2) = 0;
            if (X(1400) <= 0) cell::bellows_convolution_pitch() = 0;
            ++p.chain_reruns;
            return Label::C1;
        }
        if (rerun_request == 1) {
            if (A(31, comp::FRONT_TUBESHEET) <= 0) ZTKS(comp::FRONT_TUBESHEET) = 0;
            if (A(31, comp::REAR_TUBESHEET) <= 0) ZTKS(comp::REAR_TUBESHEET) = 0;
            if (D(147) == 0) X(147) = 1;
            if (ZTYP(comp::REAR_HEAD_CYLINDER) >= 41 && ZTYP(comp::REAR_HEAD_CYLINDER) <= 49) {
                if (X(1134) <= 0) ZNO(comp::TUBES) = 0;
                if (X(1159) <= 0) ZDIMI(comp::TUBES) = 0;
                ZMAT(comp::BODY_FLANGE_FIRST + 5) = 0;
            }
            ++p.chain_reruns;
            return Label::C1;
        }
    }

    // 11. The tubesheet analysis needs a larger tubesheet outside diameter.
    if (X(1003) == 1 && A(20, comp::SHELL) > 0 && X(1031) <= 0 &&
        A(20, comp::SHELL) > ZOD(comp::FRONT_TUBESHEET) && rerun_allowed) {
        ZOD(comp::FRONT_TUBESHEET) = A(20, comp::SHELL);
        ++p.chain_reruns;
        return Label::C1;
    }

    // 12. Notes on the tubesheet and head-cylinder results.
    if (A(30, comp::FRONT_TUBESHEET) > 0 && A(30, comp::FRONT_TUBESHEET) > X(86))
        emit_for(11, 524, msg::NOTE, A(30, comp::FRONT_TUBESHEET), 0);
    if (A(30, comp::REAR_TUBESHEET) > 0 && A(30, comp::REAR_TUBESHEET) > X(86))
        emit_for(12, 524, msg::NOTE, A(30, comp::REAR_TUBESHEET), 0);
    if (X(147) == 2 && A(19, comp::SHELL) > ZTKS(comp::SHELL))
        emit_for(11, 524, msg::NOTE, A(19, comp::SHELL), 0);
    if (A(16, comp::FRONT_HEAD_CYLINDER) > 0 &&
        A(19, comp::FRONT_HEAD_CYLINDER) < A(16, comp::FRONT_HEAD_CYLINDER))
        emit_for(2, 509, msg::NOTE, A(16, comp::FRONT_HEAD_CYLINDER), 0);
    if (A(16, comp::REAR_HEAD_CYLINDER) > 0 &&
        A(19, comp::REAR_HEAD_CYLINDER) < A(16, comp::REAR_HEAD_CYLINDER))
        emit_for(3, 509, msg::NOTE, A(16, comp::REAR_HEAD_CYLINDER), 0);
    return Label::D;
}

// D. Overall dimensions, nozzles, fittings, nozzle loads and elevations.
Label nozzle_stage() {
    CALC_PASS_STATE& p = engine().calc_pass;
    HX_RUN(B_OVRDIM);
    if (support_kind() <= 1 && ZMAT(comp::SUPPORT_FIRST) > 0) HX_RUN(B_SUPDIM);
    HX_RUN(B_NOZZLS);
    HX_RUN(B_FITLOC);

    const NozzleLoadMethods m = nozzle_load_methods(X(224), X(1798), D(1798), RC(242));
    if (m.nzldet) HX_RUN(B_NZLDET);
    if (m.wrcgen) {
        if (m.wrc_for_all) A(20, comp::TUBE_SIDE_2) = 1;
        HX_RUN(B_WRCGEN);
    }
    if (m.fit_stress) HX_RUN(B_NZL_FIT_STRESS);

    HX_RUN(B_NOZELV);
    if (cell::cone_small_end_cylinder_length(comp::FRONT_COVER) > 0 &&
        cell::cone_large_end_cylinder_length(comp::FRONT_COVER) > 0)
        p.front_rerun = true;
    if (cell::cone_small_end_cylinder_length(comp::REAR_COVER) > 0 &&
        cell::cone_large_end_cylinder_length(comp::REAR_COVER) > 0)
        p.rear_rerun = true;
    if (p.front_rerun) return Label::C1;
    if (p.rear_rerun) HX_RUN(B_REAR_END);
    return Label::L;
}

// F. No tube side (equipment kind 5): the shell's design length from the
// shell and the ends, then the ends again when a head adds to it.
Label no_tube_side_path() {
    CALC_PASS_STATE& p = engine().calc_pass;
    p.front_head_term = p.rear_head_term = 0;
    const auto is_4_or_6 = [](float t) { return t == 4 || t == 6; };
    if (is_4_or_6(ZTYP(comp::FRONT_COVER)) || is_4_or_6(ZTYP(comp::REAR_COVER))) {
        if (A(23, comp::SHELL) <= 0)
            ZDIMG(comp::SHELL) = std::max(ZDIMC(comp::SHELL), ZDIMD(comp::SHELL));
        HX_RUN(B_SHELL);
    }
    HX_RUN(B_FRONT_END);
    HX_RUN(B_REAR_END);
    if (A(23, comp::SHELL) > 0) {
        HX_RUN(B_SHELL);
        HX_RUN(B_FLGS);
        return Label::D;
    }

    float v = std::max(ZDIMC(comp::SHELL), ZDIMD(comp::SHELL));
    bool front_marked = false, rear_marked = false;
    // A dished or flanged cover (types 2, 3, 7) adds its depth; a type-6 head
    // is calculated with the shell as a head term.
    const auto add_end = [&](int cover, float& head_term, bool& marked) {
        const float type = ZTYP(cover);
        if (type == 2 || type == 3 || type == 7) {
            v += ZNO(cover) + (ZDIMB(cover) - ZTKS(cover) + A(17, cover) - ZNO(cover)) / 3;
        } else if (type == 6 && cell::cone_support_code(cover) != 2) {
            head_term = ZDIMB(cover);
            if (cell::shell_given_thickness() <= 0) ZTKS(comp::SHELL) = 0;
            marked = true;
        }
    };
    if (ZMAT(comp::BODY_FLANGE_FIRST) <= 0)
        add_end(comp::FRONT_COVER, p.front_head_term, front_marked);
    if (ZMAT(comp::BODY_FLANGE_FIRST + 1) <= 0)
        add_end(comp::REAR_COVER, p.rear_head_term, rear_marked);

    if (!front_marked && !rear_marked) {
        ZDIMG(comp::SHELL) = v;
        HX_RUN(B_SHELL);
    } else {
        ZDIMG(comp::SHELL) = v + p.front_head_term + p.rear_head_term;
        HX_RUN(B_SHELL);
        if (front_marked) {
            if (cell::given_head_thickness(comp::FRONT_COVER) <= 0)
                cell::end_shell_thickness(comp::FRONT_COVER) = ZTKS(comp::SHELL);
            cell::end_run_cone_support_code(comp::FRONT_COVER) =
                cell::cone_support_code(comp::FRONT_COVER);
            HX_RUN(B_FRONT_END);
        }
        if (rear_marked) {
            if (cell::given_head_thickness(comp::REAR_COVER) <= 0)
                cell::end_shell_thickness(comp::REAR_COVER) = ZTKS(comp::SHELL);
            cell::end_run_cone_support_code(comp::REAR_COVER) =
                cell::cone_support_code(comp::REAR_COVER);
            HX_RUN(B_REAR_END);
        }
    }
    HX_RUN(B_FLGS);
    return Label::D;
}

// E2 steps 1 to 5: one pass of the loads loop. Returns where it goes on:
// LL (repeat the loads), C2 or F (second pass of the chain), G (no saddle
// analysis) or S (the saddles).
Label loads_pass() {
    CALC_PASS_STATE& p = engine().calc_pass;
    if (!p.loads_second_pass) HX_CALL(B_WINDQU)(p.support_value, p.second_pass_request);

    if (support_kind() == 2 && ZMAT(comp::SUPPORT_FIRST) > 0) {
        HX_CALL(B_VERSUP)(p.support_value, p.support_result);
        // A support that moved (the skirt placed below its junction) asks
        // for the loads once more: the support-to-centre-of-gravity arm of
        // the wind and seismic moments and the support-to-mid-length line
        // are worked at its new position, and the support with them.
        if (A(25, comp::SHELL_SIDE_2) == 1 && !p.saddle_load_repeat) {
            p.saddle_load_repeat = true;
            A(25, comp::SHELL_SIDE_2) = 0;
            return Label::LL;
        }
        // A ring (3) or skirt (4) support is otherwise calculated once.
        const float type = A(17, comp::TUBE_SIDE_2);
        if (type != 3 && type != 4) {
            ++p.support_passes;
            if (std::fabs(p.support_value - p.support_result) > 0.01f &&
                p.support_passes <= VERSUP_PASS_LIMIT)
                return Label::LL;
        }
    }

    if (p.second_pass_request == 1 && !p.loads_second_pass) {
        p.loads_second_pass = true;
        A(16, comp::GENERAL_SETTINGS) = 1;
        return equipment_kind() == 5 ? Label::F : Label::C2;
    }
    if (X(1799) == 2) HX_RUN(B_DESIGN_LOADS);
    if (support_kind() == 1 && A(16, comp::TUBE_SIDE_2) == -1) return Label::G;
    if (support_kind() == 2) return Label::G;
    return Label::S;
}

// E2 steps 6 to 9: the saddle analysis of a horizontal vessel. Returns LL
// (the saddles ask for the loads once more), S (repeat) or G.
Label saddle_pass(int64_t s) {
    CALC_PASS_STATE& p = engine().calc_pass;
    HX_RUN(B_ZICANA);
    // The saddle reactions of the wind and seismic loads take the saddle
    // spacing; the loads ran before the analysis placed the saddles (at the
    // positions the fitting locations gave them), so they are worked once
    // more when the spacing placed differs, as when a saddle was moved.
    const bool spacing_changed =
        std::fabs(ZDIMA(comp::SUPPORT_FIRST + 1) - ZDIMA(comp::SUPPORT_FIRST) -
                  engine().wind_support.saddle_spacing) > RC(1);
    if ((A(25, comp::SHELL_SIDE_2) == 1 || spacing_changed) && !p.saddle_load_repeat) {
        p.saddle_load_repeat = true;
        return Label::LL;
    }
    if (s <= 1 && support_kind() == 1 && ZMAT(comp::SUPPORT_FIRST) > 0) {
        float previous = 0;
        HX_CALL(B_SADDLE_SIZE)(previous);
        if (previous != ZNO(comp::SUPPORT_DATA) && p.saddle_count_1 < SADDLE_REPEAT_LIMIT) {
            ++p.saddle_count_1;
            return Label::S;
        }
        if (cell::sized_wear_plate_width() > 0 && cell::saddle_wear_plate_width() > 0 &&
            cell::sized_wear_plate_width() > cell::saddle_wear_plate_width() &&
            p.saddle_count_2 < SADDLE_REPEAT_LIMIT) {
            ++p.saddle_count_2;
            return Label::S;
        }
    }
    if (X(209) <= 1) {
        p.div2_saddle_selector = trunc_to_int64(std::max(X(243), X(1109)));
        if (p.div2_saddle_selector == 2) HX_RUN(B_DIV2_SADDLE);
    }
    if (s <= 1 && ZMAT(comp::SUPPORT_FIRST) > 0 && support_kind() == 1 &&
        p.div2_saddle_selector != 2 && cell::saddles_overstressed() == 1)
        B_EMIT_MESSAGE(46, msg::WARNING, 0, 0);
    return Label::G;
}

// G. The end of the section: the named results of the loads, the
// high-pressure closure, heat treatment, MDMT, test pressures, lifting lugs,
// final checks, the images and the end-of-run checks. The closure runs
// first among the parts: it builds the front cover, the channel's material
// and the closure's bolting and rates them, and the heat treatment, MDMT and
// test pressures are those of what it builds.
void section_end(int64_t s) {
    // The loads loop is done: its named results once, at the final pass.
    write_wind_seismic_results();
    if (ZTYP(comp::FRONT_HEAD_CYLINDER) == 34) HX_RUN(B_DCLOSE);
    if (ZDIMG(comp::GENERAL_CODES) <= 1) HX_RUN(B_PWHT);
    if (s <= 1) HX_RUN(B_MNDTMP);
    HX_RUN(B_TEST_PRESS);
    if (X(1587) != -1) HX_RUN(B_LIFTGE);
    HX_RUN(B_FINAL_CHECKS);
    HX_RUN(B_NOTE_MATERIAL_CHANGES);

    // The model image and the run-control image; a failed write (a full
    // temporary folder) stops the run with the reason.
    if (!write_model_image_fort63())
        stop_on_failed_scratch_write(63);
    else if (!write_run_control_image("DUSVOWZZ"))
        stop_on_failed_scratch_write(69);
    HX_RUN(B_WRITE_LAYOUT_FILES);
    HX_RUN(B_RING_FLG_DIAMS);
    if (s <= 1) HX_RUN(B_END_RUN_CHECKS);
    if (s == 4) HX_RUN(B_FLANGE_LIMITS);
    host_status_line(1, " B_bmain1 - Exiting Zelka calculation section");
}

}  // namespace

void B_bmain1() {
    EngineState& e = engine();
    trace_stage("B_bmain1");
    // A. Entry: the record store reopens its file, the units and options are
    // initialised again, and the pass state starts afresh.
    e.records.reopen = 0;
    {
        int64_t status = 0, number = 0;
        std::string t1, t2, t3;
        RUN_SERVICES(1, status, t1, t2, t3, number);
    }
    e.calc_pass = CALC_PASS_STATE{};
    CALC_PASS_STATE& p = e.calc_pass;

    int64_t s = 0;
    Label at = Label::Top;
    // Every jump below is bounded by the pass state: the restart and the
    // thickness test fire once, the chain re-runs at most CHAIN_RERUN_LIMIT
    // times, the second pass once, the support passes and saddle repeats by
    // their limits, and the saddle-load repeat once per loads loop.
    for (;;) {
        switch (at) {
            case Label::Top:
                s = section_top();
                at = Label::C0;
                break;
            case Label::C0:
                if (equipment_kind() == 5) {
                    at = Label::F;
                    break;
                }
                if (p.loads_second_pass) {
                    at = Label::C2;
                    break;
                }
                HX_RUN(B_SHELL);
                if (trunc_to_int64(ZTYP(comp::SHELL) / 10) == 6 || ZMAT(comp::KETTLE_CYLINDER) > 0)
                    HX_RUN(B_KETTLE);
                HX_RUN(B_TUBES);
                at = Label::C1;
                break;
            case Label::C1:
                HX_RUN(B_FRONT_END);
                if (p.rear_rerun) {
                    HX_RUN(B_REAR_END);
                    at = Label::L;
                    break;
                }
                if (p.front_rerun) {
                    at = Label::L;
                    break;
                }
                HX_RUN(B_REAR_END);
                if (p.rear_rerun) {
                    at = Label::L;
                    break;
                }
                HX_RUN(B_BUNDLE);
                at = Label::C2;
                break;
            case Label::C2: {
                HX_RUN(B_FLGS);
                int64_t rerun_request = 0;
                HX_CALL(B_TUBESHEETS)(rerun_request);
                at = after_tubesheets(rerun_request);
                // The expansion joint, once the chain goes on to the nozzles.
                if (at == Label::D) HX_RUN(B_EXPANSION_JOINT);
                break;
            }
            case Label::D:
                at = nozzle_stage();
                break;
            case Label::L:
                HX_RUN(B_TUBE_HOLES);
                HX_RUN(B_MSCDIM);
                HX_RUN(B_MASS2);
                p.saddle_load_repeat = false;
                at = Label::LL;
                break;
            case Label::LL:
                at = loads_pass();
                break;
            case Label::S:
                at = saddle_pass(s);
                break;
            case Label::F:
                at = no_tube_side_path();
                break;
            case Label::G:
                section_end(s);
                return;
        }
    }
}

}  // namespace hx
