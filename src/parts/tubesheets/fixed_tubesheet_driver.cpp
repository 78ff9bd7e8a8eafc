// The fixed-tubesheet driver: gathers the shell, channel, flange, tube and
// expansion-element data into the argument block, runs the TEMA fixed-
// tubesheet calculation (RCB-7) for both tubesheets, completes the
// expansion-element cells from its results and runs the ASME analysis
// (UHX-13) for the front and the rear tubesheet.
#include "parts/tubesheets/fixed_tubesheet_driver.h"

#include <algorithm>
#include <utility>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "data/record_word_ref.h"
#include "material/default_corrosion.h"
#include "material/mat_prop.h"
#include "material/mat_prop_hook.h"
#include "material/material_header_words.h"
#include "material/pipe_sizes.h"
#include "parts/bundle/tube_spans.h"
#include "parts/expansion/joint_record.h"
#include "parts/flanges/flange_record.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/pipe_schedules.h"
#include "parts/tubesheets/fixed_tubesheet_args.h"
#include "parts/tubesheets/tema_fixed.h"
#include "parts/tubesheets/tema_fixed_record.h"
#include "parts/tubesheets/uhx_fixed.h"
#include "parts/tubesheets/uhx_materials.h"
#include "run/mawp_record.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

WordLvalue arg(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().calc_args.word, n, at);
}
decltype(auto) rbuf(int n) {
    return engine().records.read.word(n);
}
WordLvalue wbuf(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
}

bool read_record(int64_t component) {
    int64_t missing = 0;
    DSKIO(1, 1, 0, component, missing);
    return missing == 0;
}

// What the driver takes of one side's body flange.
struct SideFlange {
    float bolt_load = 0, bolt_circle = 0, gasket = 0, f = 0, g = 0;
};

// A word of the load, moment and stress block of the flange whose record
// is in the read buffer: the flange's own copy of the block (word + 80),
// which the flange keeps after its own load call (the record is cleared at
// every design, so a kept copy holds its bolt load W); the block itself,
// the values of the flange evaluated last, for a record without the copy.
float own_block_word(int word) {
    const bool kept = rbuf(xfl::W + xfl::OWN_BLOCK_OFFSET) > 0;
    return rbuf(kept ? word + xfl::OWN_BLOCK_OFFSET : word);
}

SideFlange side_flange(bool front) {
    SideFlange s;
    const int head = front ? 2 : 3;
    const bool type35 = ZTYP(head) == 35;
    const int comp = type35 ? (front ? 19 : 20) : (front ? 17 : 18);
    const int gasket_comp = front ? 31 : 32;
    s.gasket = ZDIMD(gasket_comp) > 0 ? ZDIMD(gasket_comp) : ZOD(gasket_comp) - ZDIMA(gasket_comp);
    const float type = ZTYP(head);
    const bool no_record = type >= 30 && type <= 33 && !(type == 33 && component_exists(comp));
    if (no_record || !component_exists(comp) || !read_record(comp)) return s;
    // The flange's design bolt load W and operating bolt load Wm1 (UHX-8
    // takes the larger for argument 17).
    s.bolt_load = std::max(own_block_word(xfl::W), own_block_word(xfl::WM1_LOAD));
    if (X(96) > 0) s.bolt_load = X(96);
    s.bolt_circle = rbuf(xfl::BOLT_CIRCLE);
    if (type35) s.gasket = rbuf(xfl::GASKET_OD) - rbuf(xfl::GASKET_WIDTH);
    // The moments the flange puts on the tubesheet extension it clamps
    // (TEMA RCB-7.1341, 7.1342): operating Mo and gasket seating W hG (a
    // loose flange: its loose-form Mo and Mg Sfo/Sfa).
    const float flange_type = ZTYP(comp);
    if (flange_type == 31 || flange_type == 32 || flange_type == 16 || flange_type == 17) {
        s.f = own_block_word(xfl::MO_LOOSE);
        s.g = own_block_word(xfl::MG_SCALED);
    } else {
        s.f = own_block_word(xfl::MO);
        s.g = own_block_word(xfl::MG_SEAT);
    }
    // A tubesheet extended as a flange (component 24, rear 25): TEMA
    // RCB-7.1341/7.1342 take the total moment acting upon the extension, the
    // Appendix 2 loose-ring moment M = W hG Cf it is designed for (the larger
    // of the operating and seating bolt loads gives W), as both Mt and Ms.
    // The extension's record keeps M as M/B' and B'.
    if (component_exists(front ? 24 : 25))
        s.f = s.g = rbuf(xfl::TS_EXT_M_OVER_B) * rbuf(xfl::TS_EXT_B);
    return s;
}

// The expansion element's outside diameter as the job gives it (input item
// 1385; the belt-type joint of shell type 8 keeps its cell), 0 when the
// design sizes it: the diameter that an earlier pass's bellows design left
// in the element's cell is no given diameter.
float given_element_od() {
    if (X(203) == 8) return ZOD(comp::EXP_JOINT);
    return X(1385) > 0 ? X(1385) : 0.0f;
}

// The joint code of an expansion-element type.
float joint_code(float type) {
    float code = type <= 100 ? type - 90 : type - 190;
    if (type == 94 || type == 95) code = type - 93;
    if ((type == 93 || type == 193) && ZDIMJ(comp::EXP_JOINT_CYLINDER_2) > 0)
        code = ZDIMJ(comp::EXP_JOINT_CYLINDER_2);
    return code;
}

// The expansion element before the TEMA calculation: its type default and
// material.
float prepare_element() {
    if (ZTKS(comp::EXP_JOINT) == 0 && X(203) != 8) ZTKS(comp::EXP_JOINT) = -1;
    if (X(150) == 2 && ZTKS(comp::EXP_JOINT) == -1) ZTKS(comp::EXP_JOINT) = 0;
    float m = ZMAT(comp::EXP_JOINT);
    if (!(m > 0)) {
        m = ZMAT(comp::SHELL);
        float t = ZNO(comp::SHELL_SIDE);
        fetch_mat_prop(1, ZMAT(comp::SHELL), t);
        if (engine().material.result(mhw::PLATE_EQUIVALENT) > 0)
            m = engine().material.result(mhw::PLATE_EQUIVALENT);
    }
    if (ZTYP(comp::EXP_JOINT) == 0) {
        if (ZDIMI(comp::GENERAL_CODES) == 1) {
            ZTYP(comp::EXP_JOINT) = 193;
            ZDIMJ(comp::EXP_JOINT_CYLINDER_2) = 4;
        } else {
            ZTYP(comp::EXP_JOINT) = 191;
        }
    }
    const float code = joint_code(ZTYP(comp::EXP_JOINT));
    if ((code == 3 || code == 4 || code == 6) && ZTYP(comp::EXP_JOINT) >= 93) {
        float t = ZNO(comp::SHELL_SIDE);
        fetch_mat_prop(1, 1123, t);
        if (engine().material.result(mhw::CATEGORY) <= 2) m = 1123;
    }
    if (!(ZMAT(comp::EXP_JOINT) > 0)) ZMAT(comp::EXP_JOINT) = m;
    return m;
}

// Shell or channel thickness as the calculation uses it, with a clad
// layer counted by its ratio, and its corrosion allowance.
void wall_used(int64_t component, int clad_comp, int ratio_comp, float& t, float& ca) {
    t = 0;
    ca = 0;
    if (!read_record(component)) return;
    t = rbuf(cyl::THICKNESS);
    ca = rbuf(cyl::CORROSION);
    if (A(27, clad_comp) > 0) {
        t = t - A(27, clad_comp) + A(23, ratio_comp) * A(27, clad_comp);
        ca = 0;
    }
}

void fill_args(float front_t, float front_shell_ca, float front_tube_ca, float rear_t,
               const SideFlange& front, const SideFlange& rear, float span, float k) {
    CALC_ARGS& c = engine().calc_args;
    clear_words(c.word, 1, 500);
    arg(fxa::SHELL_ID) = ZDIME(comp::GENERAL_CODES);
    arg(fxa::SHELL_OD) = ZOD(comp::SHELL);
    arg(fxa::SHELL_T) = ZTKS(comp::SHELL);
    arg(fxa::CHANNEL_T) = ZTKS(comp::FRONT_HEAD_CYLINDER) > 0 ? ZTKS(comp::FRONT_HEAD_CYLINDER)
                                                              : ZTKS(comp::FRONT_COVER);
    const float differential = gen::differential_pressure();
    arg(fxa::PT) = differential > 0 ? differential : RC(77);
    arg(fxa::PS) = differential > 0 ? differential : RC(76);
    arg(fxa::TUBE_SIDE_TEMP) = ZNO(comp::TUBE_SIDE);
    arg(fxa::SHELL_SIDE_TEMP) = ZNO(comp::SHELL_SIDE);
    arg(fxa::SHELL_MATERIAL) = ZMAT(comp::SHELL);
    arg(fxa::TEMA_CLASS) = ZMAT(comp::GENERAL_CODES);
    arg(fxa::CHANNEL_CA) = A(27, comp::FRONT_HEAD_CYLINDER) > 0 ? 0.0f : ZDIMA(comp::TUBE_SIDE);
    arg(fxa::SHELL_CA) = A(27, comp::SHELL) > 0 ? 0.0f : ZDIMA(comp::SHELL_SIDE);
    arg(fxa::FRONT_CONFIG) =
        ZTYP(comp::FRONT_HEAD_CYLINDER) == 35 ? 11.0f : ZTYP(comp::FRONT_HEAD_CYLINDER);
    arg(fxa::SHELL_METAL_TEMP) = ZDIMD(comp::SHELL_SIDE);
    arg(fxa::TUBE_METAL_TEMP) = ZDIMD(comp::TUBE_SIDE);
    if (X(1290) > 0) arg(fxa::SHELL_ALPHA_GIVEN) = X(1290);
    arg(fxa::TUBESHEET_METAL_TEMP) = ZTYP(comp::TUBE_SIDE_2);
    arg(fxa::TUBE_OD) = ZOD(comp::TUBES);
    arg(fxa::TUBE_T) = ZTKS(comp::TUBES) - X(1491);
    arg(fxa::TUBE_COUNT) = ZNO(comp::TUBES);
    arg(fxa::TUBE_SPAN) = span;
    arg(fxa::TUBE_S_GIVEN) = X(145);
    arg(fxa::TUBE_MATERIAL) = ZMAT(comp::TUBES);
    arg(fxa::FRONT_MATERIAL) = ZMAT(comp::FRONT_TUBESHEET);
    arg(fxa::TUBESHEET_DESIGN_TEMP) = ZTYP(comp::SHELL_SIDE_2);
    arg(fxa::SHELL_SC_GIVEN) = 0;
    arg(fxa::FRONT_T_GIVEN) = front_t;
    arg(fxa::FRONT_MS) = front.g;
    arg(fxa::FRONT_MT) = front.f;
    arg(fxa::TUBE_LENGTH) = ZDIMB(comp::TUBES);
    arg(fxa::SPRING_RATE_GIVEN) = X(1398);
    arg(fxa::SPRING_RATE_CORRODED_GIVEN) = X(1383);
    // No input gives the element's factor J: the run takes it from the
    // spring rates (not given, 0).
    arg(fxa::J_GIVEN) = 0;
    arg(fxa::J_CORRODED_GIVEN) = 0;
    arg(fxa::PRESSURE_OPTION) = ZDIMA(comp::FRONT_TUBESHEET);
    arg(fxa::SHEAR_PERIMETER_DIAMETER) = X(1168) > 0 ? X(1168) : ZDIMF(comp::TUBES);
    arg(fxa::TUBE_PITCH) = ZDIMA(comp::TUBES);
    arg(fxa::SHEET_SHELL_CA) = front_shell_ca;
    arg(fxa::SHEET_TUBE_CA) = front_tube_ca;
    if (ZTYP(comp::SHELL) >= 60 && ZTYP(comp::SHELL) <= 69) arg(fxa::ENLARGED_SHELL) = 60;
    arg(fxa::PASS_PARTITION) =
        std::max(ZNO(comp::FRONT_HEAD_CYLINDER), ZNO(comp::BODY_GASKET_FIRST));
    arg(fxa::SHELL_COMPONENT) = 1;
    arg(fxa::TUBE_COMPONENT) = 38;
    arg(fxa::FRONT_TYPE) = ZTYP(comp::FRONT_TUBESHEET);
    arg(fxa::TUBE_PATTERN) = ZDIMC(comp::TUBES);
    const float front_extension = cell::tubesheet_extension_diameter(comp::FRONT_TUBESHEET);
    arg(fxa::FRONT_OD) = front_extension > 0 ? front_extension : ZOD(comp::FRONT_TUBESHEET);
    arg(fxa::ELEMENT_OD) = given_element_od();
    arg(fxa::ELEMENT_T) = ZDIMC(comp::EXP_JOINT);
    arg(fxa::ELEMENT_OUTER_T) = ZTKS(comp::EXP_JOINT);
    arg(fxa::ELEMENT_RI) = ZDIME(comp::EXP_JOINT_RECORD_1);
    arg(fxa::ELEMENT_RO) = ZDIMF(comp::EXP_JOINT_RECORD_1);
    arg(fxa::ELEMENT_LI) = ZDIMG(comp::EXP_JOINT_RECORD_1);
    arg(fxa::ELEMENT_LO) = ZDIMH(comp::EXP_JOINT_RECORD_1);
    arg(fxa::ELEMENT_LENGTH) = X(1411);
    arg(fxa::ELEMENT_LC) = ZDIMD(comp::EXP_JOINT) / 2;
    // The flanged-and-flued element's moduli Ej and Ec and its outer
    // cylinder's allowable come from their materials (not given, 0); the
    // element's own allowable is input item 146.
    arg(fxa::ELEMENT_EJ) = 0;
    arg(fxa::ELEMENT_EC) = 0;
    arg(fxa::ELEMENT_OUTER_S) = 0;
    arg(fxa::ELEMENT_S) = X(146);
    arg(fxa::ELEMENT_CYCLES) = ZDIMC(comp::EXP_JOINT_RECORD_1);
    arg(fxa::ELEMENT_K_FATIGUE) = X(1504);
    arg(fxa::ELEMENT_TYPE) = ZTYP(comp::EXP_JOINT);
    arg(fxa::REAR_MATERIAL) = ZMAT(comp::REAR_TUBESHEET);
    arg(fxa::REAR_T_GIVEN) = rear_t;
    const float rear_extension = cell::tubesheet_extension_diameter(comp::REAR_TUBESHEET);
    arg(fxa::REAR_OD) = rear_extension > 0 ? rear_extension : ZOD(comp::REAR_TUBESHEET);
    arg(fxa::REAR_TYPE) = ZTYP(comp::REAR_TUBESHEET);
    arg(fxa::REAR_MT) = rear.f;
    arg(fxa::REAR_MS) = rear.g;
    arg(fxa::REAR_CONFIG) =
        ZTYP(comp::REAR_HEAD_CYLINDER) == 35 ? 11.0f : ZTYP(comp::REAR_HEAD_CYLINDER);
    arg(fxa::TUBE_PASSES) = ZDIMC(comp::TUBE_SIDE);
    arg(fxa::TUBE_JOINT_KIND) = ZDIMD(comp::TUBES);
    arg(fxa::ELEMENT_CONVOLUTIONS_GIVEN) = ZDIMI(comp::EXP_JOINT);
    arg(fxa::BELLOWS_CONVOLUTIONS) = ZDIMJ(comp::EXP_JOINT_RECORD_1);
    arg(fxa::BELLOWS_FORM) = ZDIMJ(comp::EXP_JOINT_RECORD_2);
    arg(fxa::BELLOWS_RING_MATERIAL) = cell::bellows_ring_material();
    arg(fxa::UNIT_SYSTEM) = ZTKS(comp::SHELL_SIDE);
    arg(fxa::FRONT_CHANNEL_MATERIAL) = ZMAT(comp::FRONT_HEAD_CYLINDER) > 0
                                           ? ZMAT(comp::FRONT_HEAD_CYLINDER)
                                           : ZMAT(comp::FRONT_COVER);
    arg(fxa::REAR_CHANNEL_MATERIAL) = ZMAT(comp::REAR_HEAD_CYLINDER) > 0
                                          ? ZMAT(comp::REAR_HEAD_CYLINDER)
                                          : ZMAT(comp::REAR_COVER);
    arg(fxa::BELLOWS_PITCH) = cell::bellows_convolution_pitch();
    float t = 0, ca = 0;
    wall_used(1, 1, 24, t, ca);
    arg(fxa::SHELL_T_USED) = t;
    arg(fxa::SHELL_T_USED_CORRODED) = t - ca;
    arg(fxa::SHELL_ID_CORRODED) = ZDIMH(comp::SHELL) + 2 * ca;
    arg(fxa::TUBE_EXPANSION_RATIO) = A(17, comp::TUBES);
    arg(fxa::BAND_MATERIAL) = A(24, comp::SHELL_SIDE);
    if (!(arg(fxa::BAND_MATERIAL) > 0) && X(85) > 0) arg(fxa::BAND_MATERIAL) = X(85);
    arg(fxa::BAND_T) = X(86);
    arg(fxa::BAND_LENGTH) = X(87);
    arg(fxa::TUBE_DESIGN_TEMP) = ZDIMG(comp::TUBES);
    arg(fxa::INNER_FRONT_MATERIAL) = ZMAT(comp::FRONT_INNER_TUBESHEET);
    arg(fxa::INNER_REAR_MATERIAL) = ZMAT(comp::REAR_INNER_TUBESHEET);
    arg(fxa::DOUBLE_TUBESHEET_TYPE) = ZDIMI(comp::KETTLE_REDUCER);
    arg(fxa::INNER_SHEET_TEMP) = X(1000);
    arg(fxa::OUTER_SHEET_TEMP) = X(999);
    arg(fxa::DIFFERENTIAL_EXPANSION_GIVEN) = X(1405);
    arg(fxa::TUBE_K) = k;
    arg(fxa::TUBESHEET_S_GIVEN) = X(144);
    for (int n = 0; n <= 6; ++n) arg(fxa::BELLOWS_FIRST + n) = X(192 + n);
    arg(fxa::BELLOWS_COLLAR_MATERIAL) = A(31, comp::EXP_JOINT);
    arg(fxa::BELLOWS_TOROID_R) = X(2901);
    arg(fxa::BELLOWS_TOROID_LENGTH) = X(2902);
    arg(fxa::BELLOWS_DM) = X(2903);
    arg(fxa::BELLOWS_DB) = X(2907);
    arg(fxa::BELLOWS_MEAN_RADIUS) = X(206);
    arg(fxa::BELLOWS_END_LENGTH) = X(245);
}

// Word n of the joint record 118 just loaded. A load fills only the read
// buffers of the records the joint stored (a bellows stores three, words 1
// to 300); the buffers above keep the previously loaded component's words,
// so a word there is 0 for the joint, not that component's value.
float joint_record_word(int n) {
    const COMPONENT_RECORDS& r = engine().records;
    const int64_t records = r.dir_count.has(118) ? r.dir_count(118) : 0;
    return n <= records * kRecordWords ? rbuf(n) : 0.0f;
}

// The expansion element after the TEMA calculation: a default element that
// the calculation found unnecessary is removed.
void complete_element(float m) {
    const float type = ZTYP(comp::EXP_JOINT);
    const bool has_rate = wbuf(tfr::SPRING_RATE_FIRST) > 0;
    if (type >= 190 && type <= 193 && !has_rate) {
        ZTYP(comp::EXP_JOINT) = 0;
        ZOD(comp::EXP_JOINT) = 0;
        ZMAT(comp::EXP_JOINT) = 0;
        ZNO(comp::EXP_JOINT) = 0;
        return;
    }
    if (type == -1) {
        for (int n = 61; n <= 69; ++n)
            if (ZDIMF(n) == 117) ZDIMF(n) = 1;
        ZMAT(comp::EXP_JOINT) = 0;
        return;
    }
    if (!has_rate && !(type >= 90 && type <= 95)) return;
    if (type > 190) ZTYP(comp::EXP_JOINT) = type == 194 ? 93.0f : joint_code(type) + 90;
    if (ZTYP(comp::EXP_JOINT) == 93) {
        ZDIMF(comp::EXP_JOINT) = X(1383) > 0 ? X(1383) : wbuf(tfr::SPRING_RATE_FIRST + 1);
        ZDIME(comp::EXP_JOINT) = X(1398) > 0 ? X(1398) : wbuf(tfr::SPRING_RATE_FIRST);
        return;
    }
    const float rate = wbuf(tfr::SPRING_RATE_FIRST),
                rate_corroded = wbuf(tfr::SPRING_RATE_FIRST + 1),
                joint_word = wbuf(tfr::ELEMENT_AXIAL_LENGTH);
    if (!read_record(118)) return;
    if (!(ZMAT(comp::EXP_JOINT) > 0)) ZMAT(comp::EXP_JOINT) = m;
    if (!(ZDIMB(comp::EXP_JOINT) > 0)) ZDIMB(comp::EXP_JOINT) = m;
    if (!(ZOD(comp::EXP_JOINT) > 0))
        ZOD(comp::EXP_JOINT) = joint_record_word(jrec::OUTSIDE_DIAMETER);
    if (!(ZTKS(comp::EXP_JOINT) > 0))
        ZTKS(comp::EXP_JOINT) = joint_record_word(jrec::OUTER_CYLINDER_THICKNESS);
    if (!(ZDIMC(comp::EXP_JOINT) > 0)) ZDIMC(comp::EXP_JOINT) = joint_record_word(jrec::THICKNESS);
    if (!(ZDIMD(comp::EXP_JOINT) > 0) && ZTYP(comp::EXP_JOINT) != 96)
        ZDIMD(comp::EXP_JOINT) = 2 * joint_record_word(jrec::OUTER_CYLINDER_LENGTH);
    // The spring rates of the element this pass designed, unless the job
    // gives them (input items 1398, 1383): the rates an earlier pass's
    // design left are no given rates, and the analysis must see the element
    // that was designed.
    ZDIME(comp::EXP_JOINT) = X(1398) > 0 ? X(1398) : rate;
    ZDIMF(comp::EXP_JOINT) = X(1383) > 0 ? X(1383) : rate_corroded;
    if (!(cell::joint_element_axial_length() > 0)) cell::joint_element_axial_length() = joint_word;
}

// A channel thinner than the ASME analysis requires is thickened: a pipe to
// the next schedule wall (keeping its outside diameter), a plate to the
// rounded requirement (keeping its inside diameter); its record takes the
// new wall. True when the channel changed.
bool thicken_channel(int chan, float net, float required, float allowance) {
    if (!(required > net)) return false;
    float t = ZNO(comp::SHELL_SIDE);
    fetch_mat_prop(1, ZMAT(chan), t);
    const float form = engine().material.result(mhw::PRODUCT_FORM);
    const float group = engine().material.result(mhw::CATEGORY);
    const float rounded = B_ROUND_TO_STEP(required + allowance, 1.0f, RC(1));
    float wall = rounded;
    if (form == 1 || form == 25) {
        float od = 0;
        int64_t row = 0;
        B_MATCH_PIPE_SIZE(ZOD(chan), 1, od, row);
        B_PIPSC(trunc_to_int64(group), row, 0, required + allowance, wall);
        if (!(wall > required)) wall = rounded;
        ZTKS(chan) = wall;
        ZDIMH(chan) = ZOD(chan) - 2 * wall;
    } else {
        ZTKS(chan) = wall;
        ZOD(chan) = ZDIMH(chan) + 2 * wall;
    }
    A(16, chan) = wall;
    if (read_record(chan)) {
        rbuf(cyl::THICKNESS) = wall;
        int64_t status = 0;
        DSKIO(2, 3, 6, chan, status);
    }
    return true;
}

// The channel of a side: the channel cylinder, else the bonnet cylinder.
int side_channel(int index) {
    return index == 1 ? (ZMAT(comp::FRONT_HEAD_CYLINDER) > 0 ? 2 : 5)
                      : (ZMAT(comp::REAR_HEAD_CYLINDER) > 0 ? 3 : 6);
}

// The argument list of the ASME analysis of one tubesheet (design values,
// corroded walls); `chan_ca` receives the channel's corrosion allowance,
// `shell_ca` the shell's.
UhxFixedArgs asme_args(int index, const SideFlange& flange, float given, float& shell_ca,
                       float& chan_ca) {
    const bool front = index == 1;
    UhxFixedArgs a;
    float shell_t = 0, chan_t = 0;
    wall_used(1, 1, 24, shell_t, shell_ca);
    const int chan = side_channel(index);
    wall_used(chan, 2, 25, chan_t, chan_ca);
    a.shell_id = ZOD(comp::SHELL) - 2 * ZTKS(comp::SHELL);
    a.shell_t = shell_t - shell_ca;
    a.shell_material = ZMAT(comp::SHELL);
    a.channel_id = ZOD(chan) - 2 * ZTKS(chan);
    a.channel_t = chan_t - chan_ca;
    a.channel_material = ZMAT(chan);
    a.gasket_diameter = flange.gasket;
    a.tube_pattern = ZDIMC(comp::TUBES);
    a.tube_od = ZOD(comp::TUBES);
    a.tube_wall = ZTKS(comp::TUBES) - X(1491);
    a.tube_pitch = ZDIMA(comp::TUBES);
    a.tube_count = ZNO(comp::TUBES);
    a.tube_material = ZMAT(comp::TUBES);
    a.tubesheet_material = ZMAT(comp::FRONT_TUBESHEET - 1 + index);
    a.bolt_load = flange.bolt_load;
    a.bolt_circle = flange.bolt_circle;
    const int flange_comp = front ? 17 : 18;
    const int cover = front ? 24 : 25;
    a.configuration = !component_exists(flange_comp) && !component_exists(cover) ? 1.0f
                      : component_exists(flange_comp) && component_exists(cover) ? 3.0f
                                                                                 : 2.0f;
    // The design temperatures of the tubesheet and of the two sides: the
    // design values of UHX-13.4 (E, S, Sy of shell, channel and tubes) are
    // taken at them. The operating (mean metal) temperatures of the shell
    // and the tubes are the analysis's own choice for the operating cases.
    a.tubesheet_temp = ZTYP(comp::SHELL_SIDE_2);
    a.shell_temp = ZNO(comp::SHELL_SIDE);
    a.tube_side_temp = ZNO(comp::TUBE_SIDE);
    a.tube_passes = ZDIMC(comp::TUBE_SIDE);
    a.code_value = ZMAT(comp::GENERAL_CODES);
    a.given_thickness = given > 0 ? given : 0.0f;
    a.otl_diameter = ZDIMI(comp::TUBES);
    a.pass_partition = ZDIMA(front ? 44 : 45) > 0 ? ZDIMA(front ? 44 : 45) : 1.0f;
    a.joint_rigidity = ZDIMF(comp::EXP_JOINT);
    a.tube_length = ZDIMB(comp::TUBES);
    a.shell_alpha = wbuf(tfr::SHELL_ALPHA);
    a.tube_alpha = wbuf(tfr::TUBE_ALPHA);
    a.temp_difference_1 = wbuf(tfr::SHELL_TEMP_RISE);
    a.temp_difference_2 = wbuf(tfr::TUBE_TEMP_RISE);
    a.tema_thickness = wbuf(front ? tfr::THICKNESS_FRONT : tfr::THICKNESS_REAR);
    // The allowable load of joint row 10 without a test (Table A-2), a
    // force, under every code option: the bellows convolution height w
    // (a length, kept in ZDIMI of the joint's second record) is no joint
    // load and stays with the expansion joint.
    a.joint_allowable = wbuf(tfr::JOINT_ALLOWABLE_FIRST + 9);
    a.component = static_cast<float>(10 + index);
    a.mawp_flag = 0;
    a.tube_temp = ZDIMG(comp::TUBES);
    return a;
}

// The ASME analysis of one tubesheet in design mode; true when it thickened
// the channel.
bool asme_design(int index, const SideFlange& flange, float given, float& asme_t) {
    float shell_ca = 0, chan_ca = 0;
    UhxFixedArgs a = asme_args(index, flange, given, shell_ca, chan_ca);
    const int chan = side_channel(index);
    const float net = a.channel_t;
    B_UHX_FIXED(a);
    asme_t = a.thickness_used;
    return a.mawp_flag == 0 && thicken_channel(chan, net, a.channel_t, chan_ca);
}

// The thickness the driver keeps and the minimum it hands on, by method;
// returns the thickness kept.
float choose(int index, float tema_t, float asme_t) {
    const int min_cell = 10 + index, flag_cell = 14 + index;
    const float m_t = A(16, min_cell);
    const float m_a =
        RC(24) == 4
            ? 0.0f
            : engine().ts_flange_loads.word(TS_FLANGE_LOADS::FRONT_FLANGED_EXT_THK - 1 + index);
    const int method = trunc_to_int(ZDIMI(comp::GENERAL_CODES));
    switch (method) {
        case 1:
            A(16, min_cell) = m_a;
            A(16, flag_cell) = 1;
            return asme_t;
        case 2:
            A(16, min_cell) = m_t;
            A(16, flag_cell) = 0;
            return tema_t;
        case 4:
            A(16, min_cell) = std::min(m_t, m_a);
            A(16, flag_cell) = asme_t < tema_t ? 1.0f : 0.0f;
            return std::min(tema_t, asme_t);
        default:
            A(16, min_cell) = std::max(m_t, m_a);
            A(16, flag_cell) = asme_t > tema_t ? 1.0f : 0.0f;
            return std::max(tema_t, asme_t);
    }
}

}  // namespace

FixedTsPressure fixed_ts_scaled_pressure(const FixedTsMargin& m) {
    FixedTsPressure out;
    const bool by_tema = m.method == 2 || m.method == 4;
    float margin = m.last_margin;
    if (!(m.given > 0))
        margin = (by_tema ? m.kept - m.tema : m.kept - m.required) + m.allowance;
    else if (!by_tema)
        margin = m.kept - m.required + m.allowance;
    else if (m.given > m.tema)
        margin = m.allowance + m.given - m.tema;
    out.margin = margin;
    out.pressure = m.pressure;
    if (margin != 0 && !m.no_scaling && m.kept > 0)
        out.pressure = std::max(0.0f, m.pressure * (margin / m.kept + 1.0f));
    return out;
}

namespace {

// The MAWP (design temperature, corroded) and the MAP (ambient, new) of both
// sides of one tubesheet: the design pressure of the side scaled by the
// thickness margin of the kept thickness over the required one; the ASME
// analysis is run at each state in its evaluation mode.
struct SidePressures {
    float stress[2] = {0, 0};                 // tubesheet allowable, design and ambient state
    float pressure[2][2] = {{0, 0}, {0, 0}};  // [shell, tube side][design, ambient state]
};

SidePressures evaluate_pressures(int index, const SideFlange& flange, float kept, float tema_t) {
    SidePressures out;
    const float ambient = uhx_room_temperature();
    const float allowance_new = index == 1 ? ZDIMA(comp::SHELL_SIDE_2) + ZDIMA(comp::TUBE_SIDE_2)
                                           : ZDIMB(comp::SHELL_SIDE_2) + ZDIMB(comp::TUBE_SIDE_2);
    // The evaluation calls leave the design call's results as they were.
    const UHX_FIXED_RESULTS design = engine().uhx_fixed_results;
    const UHX_FIXED_RESULTS& u = engine().uhx_fixed_results;
    const auto side = static_cast<std::size_t>(index - 1);
    float margin = 0;
    for (int j = 0; j < 2; ++j) {
        for (int k = 0; k < 2; ++k) {
            float shell_ca = 0, chan_ca = 0;
            UhxFixedArgs a = asme_args(index, flange, 0.0f, shell_ca, chan_ca);
            if (k == 1) {
                a.tubesheet_temp = a.shell_temp = a.tube_side_temp = ambient;
                a.shell_id -= 2 * shell_ca;
                a.shell_t += shell_ca;
                a.channel_id -= 2 * chan_ca;
                a.channel_t += chan_ca;
            }
            a.mawp_flag = 1;
            B_UHX_FIXED(a);
            FixedTsMargin m;
            m.method = trunc_to_int(ZDIMI(comp::GENERAL_CODES));
            m.pressure = RC(j == 0 ? 76 : 77);
            m.kept = kept;
            m.tema = tema_t;
            m.required = A(k == 0 ? 18 : 19, 14 + index);
            m.given = ZTKS(comp::FRONT_TUBESHEET - 1 + index);
            m.allowance = k == 1 ? allowance_new : 0.0f;
            m.last_margin = margin;
            m.no_scaling = a.pressure_scaled != 0;
            const FixedTsPressure p = fixed_ts_scaled_pressure(m);
            margin = p.margin;
            out.pressure[j][k] = p.pressure;
            // The tubesheet allowable of the state, as the analysis took it.
            out.stress[k] = k == 0 ? u.s_design_temp[side] : u.s_room_temp[side];
        }
    }
    engine().uhx_fixed_results = design;
    // A material stronger cold than hot never gives a MAP below the MAWP.
    for (auto& p : out.pressure)
        if (out.stress[1] > out.stress[0] && p[1] < p[0]) std::swap(p[0], p[1]);
    return out;
}

void record_pressures(int index, const SidePressures& p) {
    const float ambient = uhx_room_temperature();
    const float shell_entry = index == 1 ? 11.0f : 12.0f;
    const float tube_entry = index == 1 ? 124.0f : 125.0f;
    B_RECORD_MAWP(shell_entry, ZTYP(comp::SHELL_SIDE_2), p.stress[0], p.pressure[0][0], ambient,
                  p.stress[1], p.pressure[0][1]);
    B_RECORD_MAWP(tube_entry, ZTYP(comp::SHELL_SIDE_2), p.stress[0], p.pressure[1][0], ambient,
                  p.stress[1], p.pressure[1][1]);
}

bool tubesheets_alike() {
    return ZMAT(comp::FRONT_TUBESHEET) == ZMAT(comp::REAR_TUBESHEET) &&
           ZTYP(comp::FRONT_TUBESHEET) == ZTYP(comp::REAR_TUBESHEET) &&
           ZTKS(comp::FRONT_TUBESHEET) == ZTKS(comp::REAR_TUBESHEET) &&
           ZOD(comp::FRONT_TUBESHEET) == ZOD(comp::REAR_TUBESHEET);
}

}  // namespace

void B_FIXED_TS(float& front_given_t, float& front_shell_ca, float& front_tube_ca,
                float& rear_given_t, float& front_tema_t, float& rear_tema_t, float& front_asme_t,
                float& rear_asme_t, int64_t& pass_status) {
    pass_status = 0;
    RC(rc::ICOMP) = 11;
    float span = 0, k = 0, kl = 0;
    B_TUBE_SPANS(span, k, kl, ZTKS(comp::FRONT_TUBESHEET));
    const SideFlange front = side_flange(true);
    const SideFlange rear = side_flange(false);
    fill_args(front_given_t, front_shell_ca, front_tube_ca, rear_given_t, front, rear, span, k);

    const float m = prepare_element();
    arg(fxa::ELEMENT_MATERIAL) = ZMAT(comp::EXP_JOINT);
    arg(fxa::ELEMENT_OUTER_MATERIAL) = ZMAT(comp::EXP_JOINT);
    arg(fxa::ELEMENT_OD) = given_element_od();
    arg(fxa::ELEMENT_T) = ZDIMC(comp::EXP_JOINT);
    arg(fxa::ELEMENT_OUTER_T) = ZTKS(comp::EXP_JOINT);
    arg(fxa::ELEMENT_KIND) = joint_code(ZTYP(comp::EXP_JOINT));
    arg(fxa::ELEMENT_TYPE) = ZTYP(comp::EXP_JOINT);
    arg(fxa::ELEMENT_CJ) = ZNO(comp::TUBE_SIDE_2);
    if (ZNO(comp::TUBE_SIDE_2) == -1)
        B_DEFAULT_CORR(ZMAT(comp::GENERAL_CODES), ZMAT(comp::EXP_JOINT),
                       handed_on(arg(fxa::ELEMENT_CJ)));
    arg(fxa::ELEMENT_CO) = arg(fxa::ELEMENT_CJ);

    clear_words(engine().records.write.word, 1, 500);
    RC(rc::ICOMP) = 11;
    if (ZDIMI(comp::KETTLE_REDUCER) == 4) {
        int64_t pass = 2;
        arg(fxa::FRONT_MATERIAL) = ZMAT(comp::FRONT_INNER_TUBESHEET);
        arg(fxa::REAR_MATERIAL) = ZMAT(comp::REAR_INNER_TUBESHEET);
        B_TSFIX_PASS(pass);
        A(20, comp::FRONT_INNER_TUBESHEET) = wbuf(tfr::REQUIRED_THICKNESS_FRONT);
        A(20, comp::REAR_INNER_TUBESHEET) = wbuf(tfr::REQUIRED_THICKNESS_REAR);
        pass = 1;
        arg(fxa::FRONT_MATERIAL) = ZMAT(comp::FRONT_TUBESHEET);
        arg(fxa::REAR_MATERIAL) = ZMAT(comp::REAR_TUBESHEET);
        B_TSFIX_PASS(pass);
        A(20, comp::FRONT_TUBESHEET) = wbuf(tfr::REQUIRED_THICKNESS_FRONT);
        A(20, comp::REAR_TUBESHEET) = wbuf(tfr::REQUIRED_THICKNESS_REAR);
    } else {
        B_TSFIX();
        if (A(19, comp::EXP_JOINT) == 1 || A(20, comp::EXP_JOINT) == 1) {
            RC(rc::ICOMP) = 11;
            B_EMIT_MESSAGE(58, msg::WARNING, 0.0f, 0.0f);
        }
        A(24, comp::FRONT_TUBESHEET_VALUES) = wbuf(tfr::REQUIRED_THICKNESS_FRONT);
        A(24, comp::REAR_TUBESHEET_VALUES) = wbuf(tfr::REQUIRED_THICKNESS_REAR);
    }
    ZDIMG(comp::FRONT_TUBESHEET_VALUES) = wbuf(tfr::REQUIRED_THICKNESS_FRONT);
    ZDIMG(comp::REAR_TUBESHEET_VALUES) = wbuf(tfr::REQUIRED_THICKNESS_REAR);
    front_tema_t = wbuf(tfr::REQUIRED_THICKNESS_FRONT);
    rear_tema_t = wbuf(tfr::REQUIRED_THICKNESS_REAR);
    arg(fxa::FRONT_TEMA_REQUIRED) = wbuf(tfr::REQUIRED_THICKNESS_FRONT);
    arg(fxa::REAR_TEMA_REQUIRED) = wbuf(tfr::REQUIRED_THICKNESS_REAR);
    complete_element(m);

    // The ASME analysis, design calls (it runs for code options below 2 or
    // 4, single tubesheets only).
    const bool asme = (RC(24) < 2 || RC(24) == 4) && ZDIMI(comp::KETTLE_REDUCER) <= 1;
    RC(rc::ICOMP) = 11;
    if (asme && asme_design(1, front, front_given_t, front_asme_t)) pass_status = 1;
    if (cell::section_restart_request() == 1) return;
    A(30, comp::FRONT_TUBESHEET) =
        (A(19, comp::SHELL) > 0 && X(147) == 2) ? A(19, comp::SHELL) : 0.0f;
    const float front_kept = choose(1, front_tema_t, front_asme_t);
    SidePressures front_p;
    if (asme) {
        front_p = evaluate_pressures(1, front, front_kept, front_tema_t);
        record_pressures(1, front_p);
    }
    RC(rc::ICOMP) = 12;
    if (asme && asme_design(2, rear, rear_given_t, rear_asme_t)) pass_status = 1;
    A(30, comp::REAR_TUBESHEET) =
        (A(19, comp::SHELL) > 0 && X(147) == 2) ? A(19, comp::SHELL) : 0.0f;
    const float rear_kept = choose(2, rear_tema_t, rear_asme_t);
    if (asme)
        record_pressures(
            2, tubesheets_alike() ? front_p : evaluate_pressures(2, rear, rear_kept, rear_tema_t));
}

}  // namespace hx
