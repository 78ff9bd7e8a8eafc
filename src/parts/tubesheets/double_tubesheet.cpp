#include "parts/tubesheets/double_tubesheet.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "data/access.h"
#include "data/components.h"
#include "parts/tubesheets/double_tubesheet_words.h"
#include "parts/tubesheets/tema_fixed_data.h"
#include "parts/tubesheets/ts_property.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

// Repeats of the element-thickness loops: far more rounding steps than any
// real element needs; a design that reaches it is reported like a failing
// specified thickness.
constexpr int kMaxElementSteps = 2000;

// The first value that is not 0 of a list of replacements.
float first_nonzero(std::initializer_list<float> values) {
    for (const float v : values)
        if (v != 0) return v;
    return 0;
}

float guarded(float num, float den) {
    return den != 0 ? num / den : 0.0f;
}

// The work of one design on the words of DBL_TSHEET_DATA.
struct DoubleDesign {
    Cells<float, DBL_TSHEET_DATA::kWords>& w;
    float step;

    // Mean metal temperature m of the shell and the tubes.
    static float mean_metal_temperature() {
        TSHEET_RESULTS& tr = engine().tsheet_results;
        float m = tr.word(dblres::MEAN_METAL_TEMPERATURE);
        if (m == 0) {
            m = first_nonzero({ZDIMD(comp::TUBE_SIDE), X(1007),
                               (X(3871) > 0 && X(3872) > 0) ? X(3871) : 0.0f,
                               (ZNO(comp::SHELL_SIDE) + ZNO(comp::TUBE_SIDE)) / 2});
            tr.word(dblres::MEAN_METAL_TEMPERATURE) = m;
        }
        if (X(130) != 0) m = X(130);
        return m;
    }

    // Radial differential expansion of the two tubesheets at the bundle and
    // the gap it needs for the tubes to bend through it.
    float required_gap() {
        w(dtw::RADIAL_EXPANSION) =
            std::abs(w(dtw::BUNDLE_DIAMETER) / 2 *
                     (w(dtw::INNER_EXPANSION) * w(dtw::INNER_TEMPERATURE_RISE) -
                      w(dtw::OUTER_EXPANSION) * w(dtw::OUTER_TEMPERATURE_RISE)));
        const float q =
            guarded(w(dtw::RADIAL_EXPANSION) * w(dtw::TUBE_OD) * w(dtw::TUBE_MODULUS_AT_MEAN),
                    0.27f * w(dtw::TUBE_YIELD));
        w(dtw::REQUIRED_GAP) = std::sqrt(std::max(q, 0.0f));
        w(dtw::REQUIRED_GAP_ROUNDED) = B_ROUND_TO_STEP(w(dtw::REQUIRED_GAP), 1, step);
        return std::max(w(dtw::REQUIRED_GAP_ROUNDED), w(dtw::GAP_WIDTH));
    }

    // Element inside and outside diameter from an entered inside diameter
    // (item 290; message 819 when it is below the computed one).
    void entered_element_diameter() {
        if (!(X(290) > 0)) return;
        if (X(290) < w(dtw::ELEMENT_ID))
            B_EMIT_MESSAGE(819, msg::WARNING, X(290), w(dtw::ELEMENT_ID));
        w(dtw::ELEMENT_ID) = X(290);
        w(dtw::ELEMENT_OD) = X(290) + 2 * w(dtw::GAP_THICKNESS);
    }

    // Tubesheet diameters of a shell-connected construction (item 201 = 4,
    // item 202 = 3): the element's outside diameter unless entered.
    void tubesheet_diameters() const {
        if (!(X(201) == 4 && X(202) == 3)) return;
        if (!(X(1031) > 0)) ZOD(comp::FRONT_TUBESHEET) = w(dtw::ELEMENT_OD);
        if (!(X(1081) > 0)) ZOD(comp::REAR_TUBESHEET) = w(dtw::ELEMENT_OD);
        if (!(X(288) > 0)) ZOD(comp::FRONT_INNER_TUBESHEET) = w(dtw::ELEMENT_OD);
        if (!(X(289) > 0)) ZOD(comp::REAR_INNER_TUBESHEET) = w(dtw::ELEMENT_OD);
    }

    // Axial force between tubes and element from their differential
    // expansion, and the tube stresses (message 32).
    void axial_force() {
        w(dtw::ELEMENT_AREA) =
            kPi4 / 4 *
            (w(dtw::ELEMENT_OD) * w(dtw::ELEMENT_OD) - w(dtw::ELEMENT_ID) * w(dtw::ELEMENT_ID));
        const float at = w(dtw::TUBE_METAL_AREA);
        const float ac = w(dtw::ELEMENT_AREA);
        w(dtw::AXIAL_FORCE) =
            guarded((w(dtw::TUBE_EXPANSION) * w(dtw::TUBE_TEMPERATURE_RISE) -
                     w(dtw::ELEMENT_EXPANSION) * w(dtw::ELEMENT_TEMPERATURE_RISE)) *
                        w(dtw::TUBE_MODULUS_AT_MEAN) * w(dtw::ELEMENT_MODULUS) * at * ac,
                    w(dtw::TUBE_MODULUS_AT_MEAN) * at + w(dtw::ELEMENT_MODULUS) * ac);
        w(dtw::ELEMENT_AXIAL_STRESS) = std::abs(guarded(w(dtw::AXIAL_FORCE), w(dtw::ELEMENT_AREA)));
        w(dtw::TUBE_AXIAL_STRESS) = guarded(w(dtw::AXIAL_FORCE), at);
        w(dtw::TUBE_PRESSURE_STRESS) =
            guarded(w(dtw::DESIGN_PRESSURE) * kPi4 *
                        (w(dtw::PRESSURE_DIAMETER) * w(dtw::PRESSURE_DIAMETER) -
                         ZNO(comp::TUBES) * w(dtw::TUBE_OD) * w(dtw::TUBE_OD)),
                    4 * at);
        w(dtw::TUBE_STRESS) = w(dtw::TUBE_PRESSURE_STRESS) + w(dtw::TUBE_AXIAL_STRESS);
    }

    // The tube stress from pressure and expansion is held against
    // the tubes' compressive allowable across the gap when it is
    // compressive, against St when it is tensile (message 32).
    void tube_stress_check(float gap) {
        const float allowable = w(dtw::TUBE_STRESS) < 0
                                    ? dbl_tube_compressive_allowable(engine().dbl_tsheet, gap)
                                    : w(dtw::TUBE_ALLOWABLE);
        if (!(std::abs(w(dtw::TUBE_STRESS)) > allowable)) return;
        const float saved = RC(rc::ICOMP);
        RC(rc::ICOMP) = comp::TUBES;
        B_EMIT_MESSAGE(32, msg::WARNING, w(dtw::TUBE_STRESS), allowable);
        RC(rc::ICOMP) = saved;
    }

    // Type 2: element sized for the radial shear and for its axial and
    // bending stresses.
    float connected_by_element() {
        w(dtw::OUTER_EFFECTIVE_THICKNESS) =
            A(18, comp::FRONT_TUBESHEET) -
            std::max(ZDIMC(comp::FRONT_TUBESHEET), A(22, comp::FRONT_TUBESHEET));
        w(dtw::INNER_EFFECTIVE_THICKNESS) =
            A(18, comp::FRONT_INNER_TUBESHEET) - A(23, comp::FRONT_INNER_TUBESHEET);
        const float eo_to = w(dtw::OUTER_MODULUS) * w(dtw::OUTER_EFFECTIVE_THICKNESS);
        const float ei_ti = w(dtw::INNER_MODULUS) * w(dtw::INNER_EFFECTIVE_THICKNESS);
        w(dtw::RADIAL_FORCE) = std::abs(
            guarded((w(dtw::OUTER_EXPANSION) * w(dtw::OUTER_TEMPERATURE_RISE) -
                     w(dtw::INNER_EXPANSION) * w(dtw::INNER_TEMPERATURE_RISE)) *
                        w(dtw::OUTER_MODULUS) * w(dtw::INNER_MODULUS) *
                        w(dtw::OUTER_EFFECTIVE_THICKNESS) * w(dtw::INNER_EFFECTIVE_THICKNESS),
                    eo_to + ei_ti));
        const bool given = X(124) > 0;
        for (int n = 0; n < kMaxElementSteps; ++n) {
            // Shear of the element under the radial force.
            w(dtw::ELEMENT_SHEAR_STRESS) = guarded(w(dtw::RADIAL_FORCE), w(dtw::GAP_THICKNESS));
            int shear_steps = 0;
            while (w(dtw::ELEMENT_SHEAR_STRESS) > w(dtw::ALLOWABLE_SHEAR)) {
                // A zero allowable can never be met by a thicker element.
                if (given || !(w(dtw::ALLOWABLE_SHEAR) > 0) || ++shear_steps > kMaxElementSteps) {
                    B_EMIT_MESSAGE(38, msg::WARNING, w(dtw::ELEMENT_SHEAR_STRESS),
                                   w(dtw::ALLOWABLE_SHEAR));
                    break;
                }
                w(dtw::GAP_THICKNESS) += step;
                w(dtw::ELEMENT_SHEAR_STRESS) = guarded(w(dtw::RADIAL_FORCE), w(dtw::GAP_THICKNESS));
            }
            w(dtw::ELEMENT_ID) =
                std::max(w(dtw::BUNDLE_DIAMETER) + RC(14), w(dtw::PRESSURE_DIAMETER));
            w(dtw::ELEMENT_OD) = w(dtw::ELEMENT_ID) + 2 * w(dtw::GAP_THICKNESS);
            entered_element_diameter();
            tubesheet_diameters();
            axial_force();
            w(dtw::ELEMENT_MOMENT) = w(dtw::RADIAL_FORCE) * w(dtw::GAP_WIDTH) / 2;
            w(dtw::ELEMENT_BENDING_STRESS) =
                guarded(6 * w(dtw::ELEMENT_MOMENT), w(dtw::GAP_THICKNESS) * w(dtw::GAP_THICKNESS));
            w(dtw::ELEMENT_COMBINED_STRESS) =
                w(dtw::ELEMENT_AXIAL_STRESS) + w(dtw::ELEMENT_BENDING_STRESS);
            if (!(w(dtw::ELEMENT_COMBINED_STRESS) > w(dtw::ELEMENT_COMBINED_ALLOWABLE))) break;
            if (given || !(w(dtw::ELEMENT_COMBINED_ALLOWABLE) > 0) || n + 1 == kMaxElementSteps) {
                B_EMIT_MESSAGE(40, msg::WARNING, w(dtw::ELEMENT_COMBINED_STRESS),
                               w(dtw::ELEMENT_COMBINED_ALLOWABLE));
                break;
            }
            w(dtw::GAP_THICKNESS) += step;
        }
        tube_stress_check(w(dtw::GAP_WIDTH));
        return w(dtw::GAP_WIDTH);
    }

    // Type 3: tubesheets joined through the shell; the ring is sized for its
    // axial stress and the gap for the differential expansion.
    float connected_through_shell() {
        w(dtw::ELEMENT_OD) = ZOD(comp::SHELL);
        const bool given = X(124) > 0;
        float gap = w(dtw::GAP_WIDTH);
        for (int n = 0; n < kMaxElementSteps; ++n) {
            w(dtw::ELEMENT_ID) = ZOD(comp::SHELL) - 2 * w(dtw::GAP_THICKNESS);
            if (w(dtw::ELEMENT_ID) < w(dtw::BUNDLE_DIAMETER) + RC(16)) {
                w(dtw::ELEMENT_ID) = w(dtw::BUNDLE_DIAMETER) + RC(16);
                w(dtw::ELEMENT_OD) = w(dtw::ELEMENT_ID) + 2 * w(dtw::GAP_THICKNESS);
            }
            entered_element_diameter();
            tubesheet_diameters();
            axial_force();
            gap = required_gap();
            if (!(w(dtw::ELEMENT_AXIAL_STRESS) > w(dtw::ELEMENT_ALLOWABLE))) break;
            w(dtw::GAP_WIDTH) = gap;
            if (given || !(w(dtw::ELEMENT_ALLOWABLE) > 0) || n + 1 == kMaxElementSteps) {
                B_EMIT_MESSAGE(55, msg::WARNING, w(dtw::ELEMENT_AXIAL_STRESS),
                               w(dtw::ELEMENT_ALLOWABLE));
                break;
            }
            w(dtw::GAP_THICKNESS) += step;
        }
        tube_stress_check(gap);
        return gap;
    }
};

// Net thickness requirement of one tubesheet: the largest of the TEMA
// values (unless the method is ASME) and the ASME value (unless it is TEMA).
float largest_requirement(int k, bool tema_counts, float asme) {
    float q = asme;
    if (tema_counts) {
        q = std::max({q, A(24, k), A(25, k), A(16, k), A(17, k)});
    }
    return q;
}

}  // namespace

// TEMA RCB-7.24 with the tubes as columns between the outer and the inner
// tubesheet: k l = 0.6 g; Sc0 = Sy (1 - (kl/r) / (2 Cc)) below Cc, the
// Euler stress from Cc on; Fs = 2.0, the largest factor of safety of the
// rule (its Fq belongs to a fixed tubesheet, which the gap is not).
float dbl_tube_compressive_allowable(const DBL_TSHEET_DATA& d, float gap) {
    constexpr float kSpanFactor = 0.6f;
    constexpr float kSafetyFactor = 2.0f;
    const float st = d.word(dtw::TUBE_ALLOWABLE);
    const TemaTubeColumn c =
        tema_tube_column(d.word(dtw::TUBE_OD), ZTKS(comp::TUBES), gap, kSpanFactor,
                         d.word(dtw::TUBE_MODULUS_AT_MEAN) / 1.0e6f, d.word(dtw::TUBE_YIELD));
    return c.valid ? std::min(st, c.base_compressive / kSafetyFactor) : st;
}

// Double tubesheets: total thicknesses of the outer (11, 12) and inner (13,
// 14) tubesheets, the gap between them and the connecting element, from
// the differential radial expansion of the two tubesheets and the axial
// differential expansion of tubes and element.
void B_DBL_TSHEET_DESIGN() {
    DBL_TSHEET_DATA& data = engine().dbl_tsheet;
    auto& w = data.word;
    const int type = trunc_to_int(ZDIMI(comp::KETTLE_REDUCER));
    RC(rc::ICOMP) = 211;
    const float step = RC(1);
    const bool fixed = ZTKS(comp::TUBE_SIDE) == 1;
    const bool utube = X(202) == 7;

    // 1. Materials, temperatures and properties.
    w(dtw::ROOM_TEMPERATURE) = ZTKS(comp::SHELL_SIDE) > 1 ? 20.0f : 70.0f;
    w(dtw::TUBE_OD) = ZOD(comp::TUBES);
    w(dtw::TUBE_MATERIAL) = ZMAT(comp::TUBES);
    w(dtw::TUBE_TEMPERATURE) = ZDIMG(comp::TUBES) > 0
                                   ? ZDIMG(comp::TUBES)
                                   : std::max(ZNO(comp::SHELL_SIDE), ZNO(comp::TUBE_SIDE));
    w(dtw::OUTER_MATERIAL) = ZMAT(comp::FRONT_TUBESHEET);
    w(dtw::INNER_MATERIAL) = ZMAT(comp::FRONT_INNER_TUBESHEET);
    const float m = DoubleDesign::mean_metal_temperature();
    float s = X(1008);
    if (s == 0 && X(3861) > 0 && X(3862) > 0) s = X(3861);
    w(dtw::OUTER_TEMPERATURE) = first_nonzero({X(1052), m, X(6)});
    w(dtw::INNER_TEMPERATURE) = first_nonzero({X(1053), (s + m) / 2, X(5)});
    w(dtw::BUNDLE_DIAMETER) = ZDIMI(comp::TUBES);
    w(dtw::DESIGN_TEMPERATURE) = first_nonzero({std::max(X(1000), X(999)), std::max(X(5), X(6))});
    if (X(128) != 0) w(dtw::DESIGN_TEMPERATURE) = X(128);
    w(dtw::ELEMENT_TEMPERATURE) =
        X(127) != 0 ? X(127) : (w(dtw::OUTER_TEMPERATURE) + w(dtw::INNER_TEMPERATURE)) / 2;
    w(dtw::TUBE_MODULUS) = ts::modulus(w(dtw::TUBE_MATERIAL), w(dtw::TUBE_TEMPERATURE));
    w(dtw::TUBE_YIELD) = ts::yield_strength(w(dtw::TUBE_MATERIAL), w(dtw::TUBE_TEMPERATURE));
    w(dtw::OUTER_EXPANSION) = ts::expansion(w(dtw::OUTER_MATERIAL), w(dtw::OUTER_TEMPERATURE));
    w(dtw::INNER_EXPANSION) = ts::expansion(w(dtw::INNER_MATERIAL), w(dtw::INNER_TEMPERATURE));
    w(dtw::OUTER_TEMPERATURE_RISE) = w(dtw::OUTER_TEMPERATURE) - w(dtw::ROOM_TEMPERATURE);
    w(dtw::INNER_TEMPERATURE_RISE) = w(dtw::INNER_TEMPERATURE) - w(dtw::ROOM_TEMPERATURE);
    w(dtw::OUTER_MODULUS) = ts::modulus(w(dtw::OUTER_MATERIAL), w(dtw::OUTER_TEMPERATURE));
    w(dtw::INNER_MODULUS) = ts::modulus(w(dtw::INNER_MATERIAL), w(dtw::INNER_TEMPERATURE));
    w(dtw::GAP_THICKNESS) = type == 4 ? 0.0f : (X(124) > 0 ? X(124) : ZTKS(comp::SHELL));
    if (X(126) > 100)
        w(dtw::ELEMENT_MATERIAL) = X(126);
    else
        w(dtw::ELEMENT_MATERIAL) = type == 2   ? ZMAT(comp::FRONT_TUBESHEET)
                                   : type == 3 ? ZMAT(comp::SHELL)
                                               : 0.0f;
    if (type == 4) w(dtw::ELEMENT_MATERIAL) = 0;
    w(dtw::ELEMENT_ALLOWABLE) =
        w(dtw::ELEMENT_MATERIAL) > 0
            ? ts::allowable(w(dtw::ELEMENT_MATERIAL), w(dtw::DESIGN_TEMPERATURE))
            : 0.0f;
    w(dtw::GAP_WIDTH) = X(125) > 0 ? X(125) : RC(38);
    w(dtw::TUBE_TEMPERATURE_RISE) = m - w(dtw::ROOM_TEMPERATURE);
    w(dtw::ELEMENT_TEMPERATURE_RISE) = w(dtw::ELEMENT_TEMPERATURE) - w(dtw::ROOM_TEMPERATURE);
    w(dtw::ELEMENT_MODULUS) =
        w(dtw::ELEMENT_MATERIAL) > 0
            ? ts::modulus(w(dtw::ELEMENT_MATERIAL), w(dtw::ELEMENT_TEMPERATURE))
            : 0.0f;
    w(dtw::TUBE_MODULUS_AT_MEAN) = ts::modulus(w(dtw::TUBE_MATERIAL), m);
    w(dtw::TUBE_EXPANSION) = ts::expansion(w(dtw::TUBE_MATERIAL), m);
    w(dtw::ELEMENT_EXPANSION) =
        w(dtw::ELEMENT_MATERIAL) > 0
            ? ts::expansion(w(dtw::ELEMENT_MATERIAL), w(dtw::ELEMENT_TEMPERATURE))
            : 0.0f;
    const float d = w(dtw::TUBE_OD);
    const float di = d - 2 * ZTKS(comp::TUBES);
    w(dtw::TUBE_METAL_AREA) = ZNO(comp::TUBES) * kPi4 / 4 * (d * d - di * di);
    w(dtw::ELEMENT_COMBINED_ALLOWABLE) = 1.5f * w(dtw::ELEMENT_ALLOWABLE);
    w(dtw::DESIGN_PRESSURE) = std::max(RC(70), RC(71));
    w(dtw::TUBE_ALLOWABLE) = ts::allowable(w(dtw::TUBE_MATERIAL), w(dtw::TUBE_TEMPERATURE));
    w(dtw::PRESSURE_DIAMETER) = A(27, comp::FRONT_TUBESHEET);
    if (fixed) {
        ZOD(comp::FRONT_INNER_TUBESHEET) = X(288) > 0 ? X(288) : ZOD(comp::SHELL);
        ZOD(comp::REAR_INNER_TUBESHEET) = X(289) > 0 ? X(289) : ZOD(comp::SHELL);
    } else if (utube) {
        ZOD(comp::FRONT_INNER_TUBESHEET) = X(288) > 0 ? X(288) : ZOD(comp::FRONT_TUBESHEET);
    }
    TSHEET_RESULTS& tr = engine().tsheet_results;
    tr.word(dblres::INNER_DESIGN_TEMPERATURE) = X(1000) != 0 ? X(1000) : w(dtw::DESIGN_TEMPERATURE);
    tr.word(dblres::OUTER_DESIGN_TEMPERATURE) = X(999) != 0 ? X(999) : w(dtw::DESIGN_TEMPERATURE);

    // 2. Tubesheet allowable stress.
    const float s_outer = ts::allowable(w(dtw::OUTER_MATERIAL), w(dtw::DESIGN_TEMPERATURE));
    const float s_inner = ts::allowable(w(dtw::INNER_MATERIAL), w(dtw::DESIGN_TEMPERATURE));
    if (tr.word(dblres::INNER_ALLOWABLE) == 0) tr.word(dblres::INNER_ALLOWABLE) = s_inner;
    if (tr.word(dblres::OUTER_ALLOWABLE) == 0) tr.word(dblres::OUTER_ALLOWABLE) = s_outer;
    w(dtw::TUBESHEET_ALLOWABLE) = std::min(s_outer, s_inner);
    if (A(19, comp::FRONT_TUBESHEET) > 0)
        w(dtw::TUBESHEET_ALLOWABLE) = A(19, comp::FRONT_TUBESHEET);
    if (A(19, comp::REAR_TUBESHEET) > 0 &&
        A(19, comp::REAR_TUBESHEET) < w(dtw::TUBESHEET_ALLOWABLE))
        w(dtw::TUBESHEET_ALLOWABLE) = A(19, comp::REAR_TUBESHEET);
    if (w(dtw::ELEMENT_ALLOWABLE) > 0 && w(dtw::ELEMENT_ALLOWABLE) < w(dtw::TUBESHEET_ALLOWABLE))
        w(dtw::TUBESHEET_ALLOWABLE) = w(dtw::ELEMENT_ALLOWABLE);
    w(dtw::ALLOWABLE_SHEAR) = 0.8f * w(dtw::TUBESHEET_ALLOWABLE);

    // 3. Total thicknesses of the four tubesheets.
    const bool outer_clad_like = ts::category(w(dtw::OUTER_MATERIAL)) > 2;
    const bool inner_clad_like = ts::category(w(dtw::INNER_MATERIAL)) > 2;
    A(22, comp::FRONT_TUBESHEET) = outer_clad_like ? 0.0f : ZDIMA(comp::TUBE_SIDE_2);
    A(22, comp::REAR_TUBESHEET) = outer_clad_like ? 0.0f : ZDIMB(comp::TUBE_SIDE_2);
    A(23, comp::FRONT_TUBESHEET) = A(23, comp::REAR_TUBESHEET) = 0;
    A(22, comp::FRONT_INNER_TUBESHEET) = A(22, comp::REAR_INNER_TUBESHEET) = 0;
    A(23, comp::FRONT_INNER_TUBESHEET) = inner_clad_like ? 0.0f : ZDIMA(comp::SHELL_SIDE_2);
    A(23, comp::REAR_INNER_TUBESHEET) = inner_clad_like ? 0.0f : ZDIMB(comp::SHELL_SIDE_2);
    for (const int col : {24, 25, 17}) {
        if (A(col, comp::FRONT_INNER_TUBESHEET) == 0)
            A(col, comp::FRONT_INNER_TUBESHEET) = A(col, comp::FRONT_TUBESHEET);
        if (A(col, comp::REAR_INNER_TUBESHEET) == 0)
            A(col, comp::REAR_INNER_TUBESHEET) = A(col, comp::REAR_TUBESHEET);
    }
    const int method = trunc_to_int(ZDIMI(comp::GENERAL_CODES));
    for (const int k : {comp::FRONT_TUBESHEET, comp::REAR_TUBESHEET, comp::FRONT_INNER_TUBESHEET,
                        comp::REAR_INNER_TUBESHEET})
        A(26, k) = method == 2 ? 0.0f
                               : ((k == comp::FRONT_TUBESHEET || k == comp::FRONT_INNER_TUBESHEET)
                                      ? ZDIMF(comp::FRONT_TUBESHEET_VALUES)
                                      : ZDIMF(comp::REAR_TUBESHEET_VALUES));
    const bool tema_counts = method != 1;
    const float g = std::max(ZDIMC(comp::FRONT_TUBESHEET), A(22, comp::FRONT_TUBESHEET));
    const auto up = [step](float t) { return B_ROUND_TO_STEP(t, 1, step); };
    // The rear tubesheets take their own TEMA minimum (array 16) as the front
    // ones do.
    // Each end's pair: the outer plate takes its given thickness, else its
    // own given minimum (array 31), else its required thickness plus the
    // allowance g; the inner plate its given thickness, else its required
    // thickness plus its allowance, not below the outer plate's minimum.
    const auto size_pair = [&](int outer, int inner, float outer_given, float inner_given) {
        const float q = up(largest_requirement(outer, tema_counts, A(26, outer)));
        A(18, outer) = outer_given > 0 ? outer_given : (A(31, outer) > 0 ? A(31, outer) : q + g);
        float t = up(largest_requirement(inner, tema_counts, A(26, inner))) + A(23, inner);
        if (A(31, outer) > 0 && A(31, outer) > t) t = A(31, outer);
        A(18, inner) = inner_given > 0 ? inner_given : t;
    };
    size_pair(comp::FRONT_TUBESHEET, comp::FRONT_INNER_TUBESHEET, X(1032), X(1055));
    size_pair(comp::REAR_TUBESHEET, comp::REAR_INNER_TUBESHEET, X(1082), X(1056));

    // 4. A gap entered below 1/2 in (12 mm).
    if (X(125) > 0 && X(125) < RC(21)) B_EMIT_MESSAGE(24, msg::SUGGESTION, X(125), RC(21));

    // 5-7. The gap and the connecting element by construction.
    DoubleDesign design{w, step};
    float gap = w(dtw::GAP_WIDTH);
    if (type == 2) {
        gap = design.connected_by_element();
    } else if (type == 3) {
        gap = design.connected_through_shell();
    } else if (type == 4) {
        gap = design.required_gap();
        w(dtw::GAP_THICKNESS) = 0;
        w(dtw::ELEMENT_MATERIAL) = 0;
    }

    // 8. Results.
    w(dtw::GAP_WIDTH) = gap;
    ZTKS(comp::FRONT_TUBESHEET) = A(18, comp::FRONT_TUBESHEET);
    ZTKS(comp::FRONT_INNER_TUBESHEET) = A(18, comp::FRONT_INNER_TUBESHEET);
    A(21, comp::FRONT_TUBESHEET) = A(21, comp::REAR_TUBESHEET) = gap;
    if (utube) A(18, comp::REAR_TUBESHEET) = A(18, comp::REAR_INNER_TUBESHEET) = 0;
    ZTKS(comp::REAR_TUBESHEET) = A(18, comp::REAR_TUBESHEET);
    ZTKS(comp::REAR_INNER_TUBESHEET) = A(18, comp::REAR_INNER_TUBESHEET);
    ZDIMC(comp::FRONT_INNER_TUBESHEET) = ZDIMC(comp::REAR_INNER_TUBESHEET) = 0;
}

}  // namespace hx
