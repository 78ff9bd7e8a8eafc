// Stationary tubesheet driver of U-tube, floating-head and removable
// bundles (B_STSTMA).
#include "parts/tubesheets/stationary_tubesheets.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "data/record_word_ref.h"
#include "data/utube_report_values.h"
#include "material/mat_prop.h"
#include "material/material_header_words.h"
#include "material/pipe_sizes.h"
#include "parts/bundle/tube_spans.h"
#include "parts/flanges/flange_record.h"
#include "parts/nozzles/packed_joint.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/pipe_schedules.h"
#include "parts/tubesheets/floating_tubesheet.h"
#include "parts/tubesheets/removable_tubesheet.h"
#include "parts/tubesheets/tema_stat.h"
#include "parts/tubesheets/tema_stat_args.h"
#include "parts/tubesheets/tubesheet_allow_press.h"
#include "parts/tubesheets/tubesheet_block_words.h"
#include "parts/tubesheets/tubesheet_record.h"
#include "parts/tubesheets/utube_result_words.h"
#include "parts/tubesheets/utube_tubesheet.h"
#include "run/mawp_record.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

constexpr int kClearedWords = 500;

WordLvalue arg(long long n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().calc_args.word, n, at);
}
WordLvalue wbuf(long long n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
}
decltype(auto) rbuf(long long n) {
    return engine().records.read.word(n);
}

void clear_worker_areas() {
    clear_words(engine().records.write.word, 1, kClearedWords);
    clear_words(engine().calc_args.word, 1, kClearedWords);
}

bool in_band(float code, float lo, float hi) {
    return code >= lo && code <= hi;
}

// Room temperature of the MAWP entries: 70 F; 21.11 C in SI and metric
// units, 20 C under the European rules.
float room_temperature() {
    if (RC(95) >= 2) return gen::design_code_selector() >= 2 ? 20.0f : B_CONV_TEMP(70.0f, 1.0f);
    return 70.0f;
}

}  // namespace

// A flange record that is not stored reads as zeros.
StationaryFlangeWords read_flange(long long component, bool front) {
    StationaryFlangeWords f;
    f.read = true;
    int64_t not_stored = 0;
    DSKIO(1, 1, 5, component, not_stored);
    if (not_stored != 0) return f;
    // The flange's own copy of its load and moment block.
    constexpr int own = xfl::OWN_BLOCK_OFFSET;
    f.bolt_circle = rbuf(xfl::BOLT_CIRCLE);
    f.w_seating = rbuf(xfl::W + own);
    f.w_operating = rbuf(xfl::WM1_LOAD + own);
    f.h_g = rbuf(xfl::ARM_HG + own);
    // A front loose flange of type 16 hands on its reversed moment Mo'2:
    // the type code of this flange's own record, not of whatever flange the
    // working record last held.
    f.m1 = front && rbuf(xfl::TYPE_CODE) == 16.0f ? rbuf(xfl::MO2_LOOSE) : rbuf(xfl::MO2);
    f.m2 = rbuf(xfl::MG_SEAT + own);
    f.g = rbuf(xfl::G_REACTION + own);
    return f;
}

namespace {

using FlangeWords = StationaryFlangeWords;

void store_records(long long component) {
    int64_t not_stored = 0;
    DSKIO(2, 1, 5, component, not_stored);
}

// The TS_FLANGE_LOADS words of one side (1 front, 2 rear).
void flange_loads_to(int side, const FlangeWords& f) {
    auto& w = engine().ts_flange_loads.word;
    const int i = side - 1;
    w(tsfl::G_FIRST + i) = f.g;
    w(tsfl::BOLT_CIRCLE_FIRST + i) = f.bolt_circle;
    w(tsfl::WM1_FIRST + i) = f.w_operating;
    w(tsfl::W_FIRST + i) = f.w_seating;
    w(tsfl::HG_ARM_FIRST + i) = f.h_g;
}

// CALC_ARGS words that the front and the rear share (front sources).
void fill_common_args(bool shell_integral, bool channel_integral, int channel) {
    arg(sta::TEMA_CLASS) = ZMAT(comp::GENERAL_CODES);
    arg(sta::TUBE_OD) = ZOD(comp::TUBES);
    arg(sta::SHELL_INTEGRAL) = shell_integral ? 1.0f : 0.0f;
    arg(sta::SHELL_OD) = ZOD(comp::SHELL);
    arg(sta::SHELL_T) = ZTKS(comp::SHELL);
    arg(sta::SHELL_CA) = ZDIMA(comp::SHELL_SIDE);
    arg(sta::TUBE_SIDE_CA) = ZDIMA(comp::TUBE_SIDE);
    arg(sta::SHELL_GASKET_G) = ZDIMD(comp::BODY_GASKET_FIRST + 4);
    arg(sta::CHANNEL_INTEGRAL) = channel_integral ? 1.0f : 0.0f;
    arg(sta::CHANNEL_OD) = ZOD(channel);
    arg(sta::CHANNEL_T) = ZTKS(channel);
    arg(sta::DESIGN_TEMP) = ZTYP(comp::SHELL_SIDE_2);
    arg(sta::PS) = RC(76);
    arg(sta::PT) = RC(77);
    arg(sta::SHEAR_PERIMETER_DIAMETER) = X(1168) > 0 ? X(1168) : ZDIMF(comp::TUBES);
    arg(sta::TUBE_PITCH) = ZDIMA(comp::TUBES);
    arg(sta::CHANNEL_GASKET_G) = ZDIMD(comp::BODY_GASKET_FIRST);
    arg(sta::PRESSURE_OPTION) = ZDIMA(comp::FRONT_TUBESHEET);
    arg(sta::TUBE_PATTERN) = ZDIMC(comp::TUBES);
    arg(sta::DIFFERENTIAL_PRESSURE) = gen::differential_pressure();
}

// The wall of the front channel when the U-tube analysis asks for a thicker
// one: a pipe takes the schedule wall for the required thickness plus
// corrosion, a plate (and a pipe without a fitting schedule) that sum
// rounded up to the thickness step. The stored record's word 4 follows.
// The lesser of two pressures, one of which may not have been worked (0).
float lesser_worked(float a, float b) {
    if (!(a > 0)) return b;
    if (!(b > 0)) return a;
    return std::min(a, b);
}

// The rating of the front U-tube tubesheet: the UHX-12 pressures B_UTSHT
// worked on its plate (its MAWP and MAP in TSHEET_RESULTS) and, for a plate
// as built that the TEMA rule may have made thicker (any tubesheet method
// but the ASME one), the TEMA RCB-7.132 bending pressures at that plate:
// corroded, the total less the tube-side allowance of the total (the larger
// of the allowance and the groove, A22) and the shell-side one (A23); new,
// the total. The lesser pair rates the plate.
struct UtubeRating {
    float mawp = 0, map = 0;
};
UtubeRating utube_rating(float built_total) {
    const TSHEET_RESULTS& tr = engine().tsheet_results;
    UtubeRating r{tr.word(utres::MAWP), tr.word(utres::MAP_ROOM)};
    UTUBE_REPORT_VALUES& rv = utube_report_values();
    rv.tema_rating = {};
    if (!(built_total > 0) || gen::tubesheet_method() == 1.0f) return r;
    const TemaRating tema = tema_bending_rating(
        comp::FRONT_TUBESHEET,
        built_total - A(22, comp::FRONT_TUBESHEET) - A(23, comp::FRONT_TUBESHEET), built_total);
    rv.tema_rating = {tema.mawp, tema.map};
    r.mawp = lesser_worked(r.mawp, tema.mawp);
    r.map = lesser_worked(r.map, tema.map);
    return r;
}

bool resize_channel(int channel, float required, float allowance) {
    float t = ZNO(comp::TUBE_SIDE);
    B_GET_MAT_PROP(1, ZMAT(channel), t, 0.0f, 0.0f);
    const float form = engine().material.result(mhw::PRODUCT_FORM);
    const float group = engine().material.result(mhw::CATEGORY);
    const float needed = required + allowance;
    float wall = B_ROUND_TO_STEP(needed, 1, RC(1));
    const bool pipe = form == 1.0f || form == 25.0f;
    if (pipe) {
        float od = 0;
        int64_t row = 0;
        B_MATCH_PIPE_SIZE(ZOD(channel), 1, od, row);
        if (row > 0) {
            float schedule = 0;
            B_PIPSC(static_cast<int64_t>(group), row, 0, needed, schedule);
            if (schedule > required) wall = schedule;
        }
        ZTKS(channel) = wall;
        ZDIMH(channel) = ZOD(channel) - 2 * wall;
    } else {
        ZTKS(channel) = wall;
        ZOD(channel) = ZDIMH(channel) + 2 * wall;
    }
    A(16, channel) = wall;
    int64_t not_stored = 0;
    DSKIO(1, 1, 5, channel, not_stored);
    if (not_stored != 0) return true;
    rbuf(cyl::THICKNESS) = wall;
    DSKIO(2, 3, 5, channel, not_stored);
    return true;
}

// ASME flanged-extension thickness of the reconciliation of tubesheet 11 or
// 12: its own TS_FLANGE_LOADS word (19 front, 20 rear) under ASME, none
// under the European rules.
float asme_flanged_extension(int64_t tubesheet) {
    if (gen::design_code_selector() > 1) return 0.0f;
    return engine().ts_flange_loads.word(tubesheet == 12 ? TS_FLANGE_LOADS::REAR_FLANGED_EXT_THK
                                                         : TS_FLANGE_LOADS::FRONT_FLANGED_EXT_THK);
}

}  // namespace

void reconcile_tubesheet_method(int64_t tubesheet, float tema, float asme, float tema_flanged,
                                float asme_flanged) {
    const int64_t flag = tubesheet + 4;
    const int method = trunc_to_int(gen::tubesheet_method());
    switch (method) {
        case 1:
            A(16, tubesheet) = asme_flanged;
            A(16, flag) = 1.0f;
            break;
        case 2:
            A(16, tubesheet) = tema_flanged;
            break;
        case 4:
            A(16, tubesheet) = std::min(tema_flanged, asme_flanged);
            A(16, flag) = asme < tema ? 1.0f : 0.0f;
            break;
        default:  // 0, 3 and below: the larger governs
            A(16, tubesheet) = std::max(tema_flanged, asme_flanged);
            A(16, flag) = tema < asme ? 1.0f : 0.0f;
            break;
    }
}

void B_STSTMA(float& front_given, float& front_shell_ca, float& front_tube_ca, float& rear_given,
              float& rear_shell_ca, float& rear_tube_ca, float& front_tema, float& rear_tema,
              float& front_asme, float& rear_asme, int64_t& changed) {
    (void)rear_given;  // the rear's given thickness is read from its own cells
    const float saved_icomp = RC(10);
    RC(10) = 11;
    changed = 0;
    // The rear tubesheet's UHX-14 design starts from the rear ASME thickness
    // the caller carries from its previous pass: once the two floating
    // tubesheets were made alike, that is the plate as it is made, and the
    // design analyses that plate (the front starts from its own governing
    // thickness and may shrink to it; the rear never shrinks).
    const float rear_start = rear_asme;
    front_tema = rear_tema = front_asme = rear_asme = 0.0f;
    const float room = room_temperature();
    engine().tsheet_results.word(utres::ROOM_TEMPERATURE) = room;

    const float selector = gen::design_code_selector();
    const float rear_head = ZTYP(comp::REAR_HEAD_CYLINDER),
                front_head = ZTYP(comp::FRONT_HEAD_CYLINDER);
    const float bundle = X(202);
    const int double_type = trunc_to_int(gen::double_tubesheet_type());
    float option = X(1638);
    if (option == 1.0f) option = RC(249);
    const bool flange_option_2 = static_cast<int>(option) == 2;
    const bool removable_pair = bundle == 7.0f && (double_type == 3 || double_type == 4);

    // Integrality of the front tubesheet.
    const bool shell_integral = rear_head == 76.0f || rear_head == 77.0f ||
                                (!component_exists(21) && !component_exists(24));
    bool channel_integral = in_band(front_head, 30, 39) || !component_exists(17);
    if (bundle == 7.0f && component_exists(17)) channel_integral = false;
    const int channel = ZOD(comp::FRONT_HEAD_CYLINDER) > 0 ? 2 : 5;

    if (X(1166) > 0) cell::pass_lane_beyond_tube_od() = X(1166);
    if (front_head == 34.0f) ZOD(comp::FRONT_TUBESHEET) = ZOD(comp::FRONT_HEAD_CYLINDER);

    // Flange look-up of the front.
    FlangeWords f17, f21, last;
    float m1 = 0, m2 = 0;
    bool looked_up = false;
    if (removable_pair) {
        f17 = read_flange(17, true);
        f21 = read_flange(21, true);
        last = f21;
        last.g = std::max(f17.g, f21.g);
        last.bolt_circle = std::max(f17.bolt_circle, f21.bolt_circle);
        looked_up = true;
    } else if (!(shell_integral && channel_integral) || flange_option_2) {
        looked_up = true;
        if (!shell_integral && channel_integral) {
            last = read_flange(21, true);
        } else if (shell_integral && !channel_integral) {
            last = read_flange(17, true);
        } else if (!shell_integral && !channel_integral) {
            const FlangeWords first = read_flange(21, true);
            last = read_flange(17, true);
            last.m1 = std::max(last.m1, first.m1);
            last.m2 = std::max(last.m2, first.m2);
        }
        // Integral on both sides with flange option 2: no flange record is
        // read and the flange values stay zero.
        m1 = last.m1;
        m2 = last.m2;
    }
    const float larger_load = last.larger_load();
    float bolt_circle = last.bolt_circle;
    if (looked_up && selector != 4.0f) flange_loads_to(1, last);
    if (selector == 4.0f) bolt_circle = 0.0f;

    // Front TEMA thickness.
    clear_worker_areas();
    fill_common_args(shell_integral, channel_integral, channel);
    arg(sta::MATERIAL) = ZMAT(comp::FRONT_TUBESHEET);
    arg(sta::MOMENT_OPERATING) = m1;
    arg(sta::MOMENT_SEATING) = m2;
    arg(sta::SHEET_SHELL_CA) = front_shell_ca;
    arg(sta::SHEET_TUBE_CA) = front_tube_ca;
    arg(sta::PASS_PARTITION) =
        std::max(ZNO(comp::FRONT_HEAD_CYLINDER), ZNO(comp::BODY_GASKET_FIRST));
    arg(sta::OUTSIDE_DIAMETER) = ZOD(comp::FRONT_TUBESHEET);
    arg(sta::CONFIGURATION) = in_band(rear_head, 70, 79) ? 1.0f : 0.0f;
    arg(sta::FLANGE_GASKET_G) = last.g;
    arg(sta::FRONT_HEAD_TYPE) = front_head;
    arg(sta::SECOND_MATERIAL) = ZMAT(comp::FRONT_INNER_TUBESHEET);
    arg(sta::SHELL_SIDE_TEMP) = X(1000);
    arg(sta::TUBE_SIDE_TEMP) = X(999);
    if (removable_pair) {
        // Inner (shell-side) tubesheet with flange 21, then the outer one
        // with flange 17.
        arg(sta::MOMENT_OPERATING) = f21.m1;
        arg(sta::MOMENT_SEATING) = f21.m2;
        int64_t side = 2;
        B_STAT_REMOVABLE(side);
        A(20, comp::FRONT_INNER_TUBESHEET) = wbuf(tsr::EFFECTIVE_THICKNESS);
        A(16, comp::FRONT_INNER_TUBESHEET) = wbuf(tsr::FLANGED_EXT_THICKNESS);
        const float inner_bend = wbuf(tsr::BENDING_THICKNESS),
                    inner_shear = wbuf(tsr::SHEAR_THICKNESS);
        store_records(13);
        clear_words(engine().records.write.word, 1, kClearedWords);
        arg(sta::MOMENT_OPERATING) = f17.m1;
        arg(sta::MOMENT_SEATING) = f17.m2;
        side = 1;
        B_STAT_REMOVABLE(side);
        A(20, comp::FRONT_TUBESHEET) = wbuf(tsr::EFFECTIVE_THICKNESS);
        if (double_type == 3) {
            const float bend = std::max<float>(inner_bend, wbuf(tsr::BENDING_THICKNESS));
            const float shear = std::max<float>(inner_shear, wbuf(tsr::SHEAR_THICKNESS));
            A(24, comp::FRONT_TUBESHEET) = A(24, comp::FRONT_INNER_TUBESHEET) = bend;
            A(25, comp::FRONT_TUBESHEET) = A(25, comp::FRONT_INNER_TUBESHEET) = shear;
        } else {
            A(24, comp::FRONT_TUBESHEET) = wbuf(tsr::BENDING_THICKNESS);
            A(25, comp::FRONT_TUBESHEET) = wbuf(tsr::SHEAR_THICKNESS);
            A(24, comp::FRONT_INNER_TUBESHEET) = inner_bend;
            A(25, comp::FRONT_INNER_TUBESHEET) = inner_shear;
        }
    } else {
        B_STAT();
    }
    front_tema = wbuf(tsr::EFFECTIVE_THICKNESS);
    A(24, comp::FRONT_TUBESHEET_VALUES) = front_tema;
    arg(sta::FRONT_TEMA_THICKNESS) = front_tema;
    const float front_tema_flanged = wbuf(tsr::FLANGED_EXT_THICKNESS);
    A(16, comp::FRONT_TUBESHEET) = front_tema_flanged;
    store_records(11);

    float span = 0, k = 0, kl = 0;
    B_TUBE_SPANS(span, k, kl, ZTKS(comp::FRONT_TUBESHEET));
    // The tubes' buckling length k l (array 26 of the tubes) left in the
    // grooves word; no later routine of the section reads it.
    arg(sta::PASS_PARTITION) = A(26, comp::TUBES);

    const bool asme_code = selector == 1.0f || selector == 4.0f;
    if (bundle != 7.0f && asme_code) {
        int64_t floating_changed = 0;
        B_UHX_FLOATING(11, front_asme, floating_changed);
        if (floating_changed == 1) changed = 1;
    }
    reconcile_tubesheet_method(11, front_tema, front_asme, front_tema_flanged,
                               asme_flanged_extension(11));

    // ASME U-tube analysis of the front tubesheet.
    const float skip =
        ((rear_head > 40 && rear_head <= 69) || rear_head > 80 || bundle == 8.0f) ? 2.0f : 0.0f;
    if (skip == 0.0f && asme_code) {
        const float cs = ZDIMA(comp::SHELL_SIDE), cc = ZDIMA(comp::TUBE_SIDE);
        UtubeArgs a;
        a.shell_diameter = ZDIMH(comp::SHELL) + 2 * cs;
        a.shell_thickness = ZTKS(comp::SHELL) - cs;
        a.shell_material = ZMAT(comp::SHELL);
        a.channel_diameter = ZDIMH(channel) + 2 * cc;
        a.channel_thickness = ZTKS(channel) - cc;
        a.channel_material = ZMAT(channel);
        a.gasket_larger =
            std::max(ZDIMD(comp::BODY_GASKET_FIRST), ZDIMD(comp::BODY_GASKET_FIRST + 4));
        a.pattern = ZDIMC(comp::TUBES);
        a.tube_od = ZOD(comp::TUBES);
        a.tube_wall = ZTKS(comp::TUBES) - X(1491);
        a.tube_pressure = RC(71);
        a.shell_pressure = RC(70);
        a.pitch = ZDIMA(comp::TUBES);
        a.tube_count = ZNO(comp::TUBES);
        a.tube_material = ZMAT(comp::TUBES);
        a.tubesheet_material = ZMAT(comp::FRONT_TUBESHEET);
        a.bolt_load = X(96) > 0 ? X(96) : larger_load;
        a.bolt_circle = bolt_circle;
        if (!(a.bolt_circle > 0) && (component_exists(17) || component_exists(21)))
            a.bolt_circle = ZDIMA(comp::BODY_BOLTING_FIRST);
        a.config = static_cast<float>((shell_integral ? 1 : 0) + (channel_integral ? 2 : 0));
        a.tubesheet_temp = ZTYP(comp::SHELL_SIDE_2);
        a.shell_temp = ZNO(comp::SHELL_SIDE);
        a.channel_temp = ZNO(comp::TUBE_SIDE);
        a.tube_temp = ZDIMG(comp::TUBES) > 0
                          ? ZDIMG(comp::TUBES)
                          : std::max(ZNO(comp::SHELL_SIDE), ZNO(comp::TUBE_SIDE));
        a.passes = ZDIMC(comp::TUBE_SIDE);
        a.tema_class = ZMAT(comp::GENERAL_CODES);
        a.skip = skip;
        a.given_thickness = front_given > 0 ? front_given : 0.0f;
        a.store_records = 1;
        a.tema_thickness = front_tema;
        a.shell_gasket = ZDIMD(comp::BODY_GASKET_FIRST + 4);
        a.channel_gasket = ZDIMD(comp::BODY_GASKET_FIRST);
        const float channel_w = cell::flange_bolt_load(comp::BODY_FLANGE_FIRST);
        const float shell_w = cell::flange_bolt_load(comp::BODY_FLANGE_FIRST + 4);
        a.channel_flange_load = component_exists(17) && channel_w > 0 ? channel_w : 0.0f;
        a.shell_flange_load = component_exists(21) && shell_w > 0 ? shell_w : 0.0f;
        // A double tubesheet is designed by TEMA (method 2): the UHX-12
        // result is that of a single plate that is not built, so the pair
        // of plates is rated as built after the double-tubesheet design.
        const bool double_pair = double_type >= 2 && double_type <= 4;
        // A designed plate is rated as built: the total of the section's
        // last pass (a given plate, ZDIMH of 15, is rated as given).
        const bool rate_built = !double_pair && !(ZDIMH(comp::FRONT_TUBESHEET_VALUES) > 0);
        a.built_thickness =
            rate_built && ZTKS(comp::FRONT_TUBESHEET) > 0 ? ZTKS(comp::FRONT_TUBESHEET) : 0.0f;
        const float channel_net = a.channel_thickness;
        RC(10) = 11;
        B_UTSHT(a);
        // B_UTSHT returns the whole plate, both tubesheet allowances included
        // and rounded up; the section's totals add the allowances to a net
        // thickness, as for the TEMA and floating results.
        front_asme = std::max(
            0.0f, a.required_thickness - ZDIMA(comp::SHELL_SIDE_2) - ZDIMA(comp::TUBE_SIDE_2));
        reconcile_tubesheet_method(11, front_tema, front_asme, front_tema_flanged,
                                   asme_flanged_extension(11));

        TSHEET_RESULTS& tr = engine().tsheet_results;
        tr.utube_rating_due = rate_built;
        tr.utube_rated_plate = a.built_thickness;
        if (tr.utube_ran && !double_pair) {
            const UtubeRating r = utube_rating(rate_built ? a.built_thickness : 0.0f);
            for (float comp : {11.0f, 124.0f})
                B_RECORD_MAWP(comp, ZTYP(hx::comp::SHELL_SIDE_2),
                              tr.word(utres::TUBESHEET_ALLOWABLE), r.mawp,
                              tr.word(utres::ROOM_TEMPERATURE),
                              tr.word(utres::TUBESHEET_ALLOWABLE_ROOM), r.map);
            const float m = std::min(r.mawp, r.map);
            if (m > 0 && m < tr.word(utres::GOVERNING_PRESSURE) &&
                tr.word(utres::GOVERNING_PRESSURE) - m > 0.001f) {
                RC(10) = 11;
                B_EMIT_MESSAGE(717, msg::WARNING, 0.0f, 0.0f);
            }
            if (a.channel_thickness > channel_net &&
                resize_channel(channel, a.channel_thickness, cc))
                changed = 1;
        }
    }

    // Rear tubesheet.
    if (component_exists(12)) {
        RC(10) = 12;
        FlangeWords f18;
        if (in_band(rear_head, 60, 69) || looked_up) {
            f18 = read_flange(18, false);
            flange_loads_to(2, f18);
        }
        clear_worker_areas();
        fill_common_args(shell_integral, channel_integral, channel);
        arg(sta::MATERIAL) = ZMAT(comp::REAR_TUBESHEET);
        arg(sta::MOMENT_OPERATING) = f18.m1;
        arg(sta::MOMENT_SEATING) = f18.m2;
        arg(sta::SHEET_SHELL_CA) = rear_shell_ca;
        arg(sta::SHEET_TUBE_CA) = rear_tube_ca;
        arg(sta::PASS_PARTITION) =
            in_band(rear_head, 50, 69)
                ? 1.0f
                : std::max(ZNO(comp::REAR_HEAD_CYLINDER), ZNO(comp::BODY_GASKET_FIRST + 1));
        arg(sta::OUTSIDE_DIAMETER) = ZOD(comp::REAR_TUBESHEET);
        float config = 3.0f;
        if (in_band(rear_head, 50, 59)) config = 2.0f;
        if (in_band(rear_head, 40, 49)) config = 4.0f;
        if (in_band(rear_head, 80, 89)) config = 8.0f;
        arg(sta::CONFIGURATION) = config;
        arg(sta::FLANGE_GASKET_G) = f18.g;
        arg(sta::OTL_DIAMETER) = ZDIMI(comp::TUBES);
        arg(sta::COVER_AREA) = ZDIMH(comp::BAFFLES);
        B_STAT();
        rear_tema = wbuf(tsr::EFFECTIVE_THICKNESS);
        A(24, comp::REAR_TUBESHEET_VALUES) = rear_tema;
        arg(sta::REAR_TEMA_THICKNESS) = rear_tema;
        const float rear_tema_flanged = wbuf(tsr::FLANGED_EXT_THICKNESS);
        const float largest_shear =
            std::max({wbuf(tsr::SHEAR_SHELL_FIRST), wbuf(tsr::SHEAR_SHELL_FIRST + 1),
                      wbuf(tsr::SHEAR_TUBE_FIRST), wbuf(tsr::SHEAR_TUBE_FIRST + 1)});
        store_records(12);
        // Outside packed floating head (rear heads 41-49): the bolted cover
        // takes the standard packed-joint flange dimensions.
        if (rear_head > 40 && rear_head < 50)
            std_flange_dims_in_job_units(ZOD(comp::REAR_HEAD_CYLINDER), ZOD(comp::REAR_TUBESHEET));

        if (asme_code) {
            int64_t floating_changed = 0;
            rear_asme = rear_start;
            B_UHX_FLOATING(12, rear_asme, floating_changed);
            if (floating_changed == 1) changed = 1;
        }
        // The two floating tubesheets alike, unless a thickness is given.
        if (selector <= 1.0f) {
            if (front_asme <= rear_asme) {
                if (!(A(31, comp::FRONT_TUBESHEET) > 0)) front_asme = rear_asme;
            } else if (!(A(31, comp::REAR_TUBESHEET) > 0)) {
                rear_asme = front_asme;
            }
        }
        if (ZTYP(comp::REAR_TUBESHEET_FLANGE) == 3.0f || ZTYP(comp::REAR_TUBESHEET_FLANGE) == 4.0f)
            rear_tema = std::max(rear_tema, largest_shear + RC(21));
        reconcile_tubesheet_method(12, rear_tema, rear_asme, rear_tema_flanged,
                                   asme_flanged_extension(12));
        for (float comp : {12.0f, 125.0f})
            B_RECORD_MAWP(comp, ZTYP(comp::SHELL_SIDE_2), 0, 0, room, 0, 0);
    }

    ZDIMG(comp::FRONT_TUBESHEET_VALUES) = front_tema;
    ZDIMG(comp::REAR_TUBESHEET_VALUES) = rear_tema;
    RC(10) = saved_icomp;
}

}  // namespace hx
