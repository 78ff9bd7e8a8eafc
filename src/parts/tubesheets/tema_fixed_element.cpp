/*
 * Searches for a workable expansion element by stepping its diameter, plate thickness and
 * convolution count between limits set by the shell. The sizing limits must be in the element
 * before the defaults are taken; after each evaluation the plate stresses are noted, and the
 * resize step or the reach estimate tells whether another try is possible. Given dimensions are
 * read from CALC_ARGS on each call, and the resize step also writes there to end its own search.
 * The kettle shell modulus is a separate calculation that reads the component arrays and can store
 * its values in TSHEET_RESULTS.
 */
#include "parts/tubesheets/tema_fixed_element.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/record_word_ref.h"
#include "parts/expansion/joint_record.h"
#include "parts/tubesheets/fixed_tubesheet_args.h"
#include "parts/tubesheets/tubesheet_block_words.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

TemaElementSizing tema_element_sizing(float shell_od, float shell_t, float length_factor,
                                      float od_factor_item, float thickness_factor_item,
                                      float cell_236, float cell_237, float cell_238,
                                      float two_inch) {
    TemaElementSizing s;
    const float l = length_factor > 0 ? length_factor : 1.0f;
    const float ratio = shell_od / l;
    // An item or setting counts only above 1, since a factor of 1 would leave no room to grow.
    // Shell diameter 20 with L = 1 gives ratio 20 and, without settings, factor 3.
    if (od_factor_item > 1)
        s.od_factor = od_factor_item;
    else if (ratio < 24)
        s.od_factor = cell_237 > 1 ? cell_237 : 3.0f;
    else
        s.od_factor = cell_238 > 1 ? cell_238 : 2.0f;
    const float t_ratio = shell_t / l;
    if (thickness_factor_item > 1)
        s.thickness_factor = thickness_factor_item;
    else if (cell_236 > 0)
        s.thickness_factor = cell_236;
    else
        s.thickness_factor = t_ratio <= 0.25f ? 4.0f : t_ratio <= 0.5f ? 3.0f : 2.0f;
    s.t_max = s.thickness_factor * shell_t;
    s.od_step = two_inch / 2;
    if (shell_od <= 30 * l)
        s.margin = 6;
    else if (shell_od <= 36 * l)
        s.margin = 8;
    else
        s.margin = shell_t > 0.625f * l ? 12.0f : 10.0f;
    s.od_start = shell_od + s.margin * s.od_step;
    // One step is held back because the resize step tests the diameter before adding to it. With
    // Do 20, factor 3 and step 1 the limit is 59, and the last diameter tried is 60.
    s.od_max = s.od_factor * shell_od - s.od_step;
    return s;
}

float tema_element_outer_thickness(float word_61, float ts) {
    if (word_61 > 0) return word_61;
    // A word of 0 means not given and takes the shell thickness; -1 or less asks for thickness 0.
    return word_61 > -1 ? ts : 0.0f;
}

namespace {

WordLvalue word(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().calc_args.word, n, at);
}

int64_t given_convolutions() {
    return word(fxa::ELEMENT_CONVOLUTIONS_GIVEN) > 0
               ? trunc_to_int64(word(fxa::ELEMENT_CONVOLUTIONS_GIVEN))
               : 0;
}

}  // namespace

void tema_element_defaults(TemaElement& el, float ts, float step) {
    const int64_t n = given_convolutions();
    el.convolutions = n > 0 ? n : 1;
    el.t = word(fxa::ELEMENT_T) > 0 ? word(fxa::ELEMENT_T)
                                    : (step > 0 ? B_ROUND_TO_STEP(ts, -1.0f, step) : ts);
    if (word(fxa::ELEMENT_OD) > 0) {
        el.od = word(fxa::ELEMENT_OD);
        cell::given_expansion_element_od() = word(fxa::ELEMENT_OD);
    } else {
        el.od = el.sizing.od_start;
    }
    el.t_outer = tema_element_outer_thickness(word(fxa::ELEMENT_OUTER_T), ts);
}

// The search runs as three nested loops spread over calls, with the diameter fastest, then the
// thickness, then the convolutions. Each call makes one step, so the element must be evaluated
// again after every true result.
bool tema_element_resize(TemaElement& el, float ts, float step) {
    const TemaElementSizing& s = el.sizing;
    // Diameter.
    if (!(word(fxa::ELEMENT_OD) > 0) && el.od <= s.od_max && s.od_step > 0) {
        el.od += s.od_step;
        return true;
    }
    if (word(fxa::ELEMENT_OD) > 0) {
        el.od = word(fxa::ELEMENT_OD);
        cell::given_expansion_element_od() = word(fxa::ELEMENT_OD);
    }
    // Plate thickness, the diameter back at its start.
    if (!(word(fxa::ELEMENT_T) > 0) && el.t <= s.t_max && step > 0) {
        // Every new thickness starts again from the smallest diameter, so the whole diameter range
        // is tried with it.
        if (!(word(fxa::ELEMENT_OD) > 0)) el.od = s.od_start;
        el.t += step;
        return true;
    }
    if (word(fxa::ELEMENT_T) > 0) el.t = word(fxa::ELEMENT_T);
    el.t_outer = tema_element_outer_thickness(word(fxa::ELEMENT_OUTER_T), ts);
    // Convolutions; past 5 the search ends with one convolution (word 93 =
    // 1) and a last sweep over diameter and thickness.
    if (!(word(fxa::ELEMENT_CONVOLUTIONS_GIVEN) > 0)) {
        el.convolutions += 1;
        if (el.convolutions > 5) {
            // Writing the word makes the count look given, so once the last sweep is used up the
            // next call skips this block and returns false. Without it the convolution cycle would
            // start over endlessly.
            word(fxa::ELEMENT_CONVOLUTIONS_GIVEN) = 1;
            el.convolutions = 1;
        }
        if (!(word(fxa::ELEMENT_OD) > 0)) el.od = s.od_start;
        if (!(word(fxa::ELEMENT_T) > 0)) el.t = step > 0 ? B_ROUND_TO_STEP(ts, 1.0f, step) : ts;
        return true;
    }
    el.convolutions = given_convolutions();
    return false;
}

void tema_element_note_plate(TemaElement& el, const RecordWords& w) {
    // Entries without a positive allowable are skipped, which also avoids dividing by zero;
    // stresses count by size, whatever their sign.
    for (int i = 0; i < 3 * jrec::LOAD_CASES; ++i)
        if (w(jrec::PLATE_ALLOWABLE_FIRST + i) > 0)
            el.plate_ratio = std::max(el.plate_ratio, std::fabs(w(jrec::PLATE_STRESS_FIRST + i)) /
                                                          w(jrec::PLATE_ALLOWABLE_FIRST + i));
    if (w(jrec::ALLOWABLE_CYCLES) > 0)
        el.fatigue_ratio =
            std::max(el.fatigue_ratio, w(jrec::REQUIRED_CYCLES) / w(jrec::ALLOWABLE_CYCLES));
    // Unlike the two ratios, the width is overwritten, so it belongs to the state noted last.
    el.plate_width = w(jrec::PLATE_OUTER_RADIUS) - w(jrec::PLATE_INNER_RADIUS);
}

float tema_element_reach(const TemaElement& el, float t_min) {
    const TemaElementSizing& s = el.sizing;
    const float t = el.t, w = el.plate_width;
    if (!(t > 0 && t_min > 0 && w > 0 && el.convolutions > 0)) return 0;
    // Each factor is held to at least 1, so a dimension already past its limit does not shrink the
    // estimate. With t 0.5, t_max 1.5, t_min 0.25, w 4, 8 of diameter left and one convolution,
    // the reach is 10 x 9 x 2 x 4 x 5 = 3600.
    const float thick = std::max(s.t_max / t, 1.0f);
    const float thin = std::max(t / t_min, 1.0f);
    const float wide = std::max((w + std::max(s.od_max - el.od, 0.0f) / 2) / w, 1.0f);
    const float joints = std::max(5.0f / static_cast<float>(el.convolutions), 1.0f);
    return 10 * thick * thick * thin * wide * wide * joints;
}

bool tema_element_cannot_work(const TemaElement& el, float t_min) {
    const float reach = tema_element_reach(el, t_min);
    // A reach of 0 means that no estimate was possible, so the element is not ruled out.
    return reach > 0 && el.plate_ratio > reach;
}

void B_KETTLE_SHELL_MODULUS(float length, float modulus, float& result, int64_t index) {
    const float a1 = ZDIMA(comp::SHELL), t1 = ZTKS(comp::SHELL),
                d1 = ZOD(comp::SHELL) - ZTKS(comp::SHELL);
    const float a2 = ZDIMA(comp::KETTLE_REDUCER), t2 = ZTKS(comp::KETTLE_REDUCER);
    const float a3 = ZDIMG(comp::KETTLE_CYLINDER), t3 = ZTKS(comp::KETTLE_CYLINDER),
                d3 = ZOD(comp::KETTLE_CYLINDER) - ZTKS(comp::KETTLE_CYLINDER);
    result = 0;
    if (t1 > 0 && d1 > 0 && t2 > 0 && t3 > 0 && d3 > 0) {
        // The sum takes two shell lengths, two reducers at the mean of D1 and D3, and one kettle
        // cylinder, each scaled to the shell's t1 D1. With equal walls and diameters it becomes 2
        // a1 + 2 a2 + a3, and a length equal to that returns the plain modulus.
        const float den = 2 * a1 + 4 * a2 * t1 * d1 / ((d3 + d1) * t2) + a3 * t1 * d1 / (t3 * d3);
        if (den > 0) result = 1.0e6f * modulus * length / den;
    }
    // The result is already set here, so other indexes still receive it; for 1 and 2 the inputs
    // are stored even when it is 0.
    if (index != 1 && index != 2) return;
    const auto i = static_cast<int>(index) - 1;
    Cells<float, TSHEET_RESULTS::kWords>& w = engine().tsheet_results.word;
    w(tfres::KETTLE_MODULUS_FIRST + i) = result;
    w(tfres::KETTLE_SHELL_E_FIRST + i) = modulus * 1.0e6f;
    w(tfres::KETTLE_A1_FIRST + i) = a1;
    w(tfres::KETTLE_T1_FIRST + i) = t1;
    w(tfres::KETTLE_D1_FIRST + i) = d1;
    w(tfres::KETTLE_A3_FIRST + i) = a3;
    w(tfres::KETTLE_T3_FIRST + i) = t3;
    w(tfres::KETTLE_D3_FIRST + i) = d3;
    w(tfres::KETTLE_A2_FIRST + i) = a2;
    w(tfres::KETTLE_T2_FIRST + i) = t2;
    w(tfres::KETTLE_LENGTH_FIRST + i) = length;
}

}  // namespace hx
