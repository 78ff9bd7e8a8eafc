#include "parts/tubesheets/double_tubesheet.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "data/access.h"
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

// The work of one design: DBL_TSHEET_DATA words by number.
struct DoubleDesign {
    Cells<float, DBL_TSHEET_DATA::kWords>& w;
    float step;

    // Mean metal temperature m of the shell and the tubes.
    static float mean_metal_temperature() {
        TSHEET_RESULTS& tr = engine().tsheet_results;
        float m = tr.word(13);
        if (m == 0) {
            m = first_nonzero({ZDIMD(125), X(1007), (X(3871) > 0 && X(3872) > 0) ? X(3871) : 0.0f,
                               (ZNO(124) + ZNO(125)) / 2});
            tr.word(13) = m;
        }
        if (X(130) != 0) m = X(130);
        return m;
    }

    // Radial differential expansion of the two tubesheets at the bundle and
    // the gap it needs for the tubes to bend through it (words 49-51).
    float required_gap() {
        w(49) = std::abs(w(11) / 2 * (w(13) * w(15) - w(12) * w(14)));
        const float q = guarded(w(49) * w(2) * w(32), 0.27f * w(8));
        w(50) = std::sqrt(std::max(q, 0.0f));
        w(51) = B_ROUND_TO_STEP(w(50), 1, step);
        return std::max(w(51), w(27));
    }

    // Element inside and outside diameter from an entered inside diameter
    // (item 290; message 819 when it is below the computed one).
    void entered_element_diameter() {
        if (!(X(290) > 0)) return;
        if (X(290) < w(54)) B_EMIT_MESSAGE(819, msg::WARNING, X(290), w(54));
        w(54) = X(290);
        w(53) = X(290) + 2 * w(21);
    }

    // Tubesheet diameters of a shell-connected construction (item 201 = 4,
    // item 202 = 3): the element's outside diameter unless entered.
    void tubesheet_diameters() const {
        if (!(X(201) == 4 && X(202) == 3)) return;
        if (!(X(1031) > 0)) ZOD(11) = w(53);
        if (!(X(1081) > 0)) ZOD(12) = w(53);
        if (!(X(288) > 0)) ZOD(13) = w(53);
        if (!(X(289) > 0)) ZOD(14) = w(53);
    }

    // Axial force between tubes and element from their differential
    // expansion, and the tube stresses (words 36-38, 46-48; message 32).
    void axial_force() {
        w(36) = kPi4 / 4 * (w(53) * w(53) - w(54) * w(54));
        const float at = w(35);
        const float ac = w(36);
        w(37) = guarded((w(33) * w(29) - w(34) * w(30)) * w(32) * w(31) * at * ac,
                        w(32) * at + w(31) * ac);
        w(38) = std::abs(guarded(w(37), w(36)));
        w(47) = guarded(w(37), at);
        w(46) = guarded(w(43) * kPi4 * (w(45) * w(45) - ZNO(38) * w(2) * w(2)), 4 * at);
        w(48) = w(46) + w(47);
    }

    // The tube stress from pressure and expansion (word 48) is held against
    // the tubes' compressive allowable across the gap when it is
    // compressive, against St (word 44) when it is tensile (message 32).
    void tube_stress_check(float gap) {
        const float allowable =
            w(48) < 0 ? dbl_tube_compressive_allowable(engine().dbl_tsheet, gap) : w(44);
        if (!(std::abs(w(48)) > allowable)) return;
        const float saved = RC(rc::ICOMP);
        RC(rc::ICOMP) = 38;
        B_EMIT_MESSAGE(32, msg::WARNING, w(48), allowable);
        RC(rc::ICOMP) = saved;
    }

    // Type 2: element sized for the radial shear and for its axial and
    // bending stresses.
    float connected_by_element() {
        w(18) = A(18, 11) - std::max(ZDIMC(11), A(22, 11));
        w(19) = A(18, 13) - A(23, 13);
        const float eo_to = w(16) * w(18);
        const float ei_ti = w(17) * w(19);
        w(20) = std::abs(guarded((w(12) * w(14) - w(13) * w(15)) * w(16) * w(17) * w(18) * w(19),
                                 eo_to + ei_ti));
        const bool given = X(124) > 0;
        for (int n = 0; n < kMaxElementSteps; ++n) {
            // Shear of the element under the radial force.
            w(22) = guarded(w(20), w(21));
            int shear_steps = 0;
            while (w(22) > w(24)) {
                // A zero allowable can never be met by a thicker element.
                if (given || !(w(24) > 0) || ++shear_steps > kMaxElementSteps) {
                    B_EMIT_MESSAGE(38, msg::WARNING, w(22), w(24));
                    break;
                }
                w(21) += step;
                w(22) = guarded(w(20), w(21));
            }
            w(54) = std::max(w(11) + RC(14), w(45));
            w(53) = w(54) + 2 * w(21);
            entered_element_diameter();
            tubesheet_diameters();
            axial_force();
            w(39) = w(20) * w(27) / 2;
            w(40) = guarded(6 * w(39), w(21) * w(21));
            w(41) = w(38) + w(40);
            if (!(w(41) > w(42))) break;
            if (given || !(w(42) > 0) || n + 1 == kMaxElementSteps) {
                B_EMIT_MESSAGE(40, msg::WARNING, w(41), w(42));
                break;
            }
            w(21) += step;
        }
        tube_stress_check(w(27));
        return w(27);
    }

    // Type 3: tubesheets joined through the shell; the ring is sized for its
    // axial stress and the gap for the differential expansion.
    float connected_through_shell() {
        w(53) = ZOD(1);
        const bool given = X(124) > 0;
        float gap = w(27);
        for (int n = 0; n < kMaxElementSteps; ++n) {
            w(54) = ZOD(1) - 2 * w(21);
            if (w(54) < w(11) + RC(16)) {
                w(54) = w(11) + RC(16);
                w(53) = w(54) + 2 * w(21);
            }
            entered_element_diameter();
            tubesheet_diameters();
            axial_force();
            gap = required_gap();
            if (!(w(38) > w(26))) break;
            w(27) = gap;
            if (given || !(w(26) > 0) || n + 1 == kMaxElementSteps) {
                B_EMIT_MESSAGE(55, msg::WARNING, w(38), w(26));
                break;
            }
            w(21) += step;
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
    const float st = d.word(44);
    const TemaTubeColumn c =
        tema_tube_column(d.word(2), ZTKS(38), gap, kSpanFactor, d.word(32) / 1.0e6f, d.word(8));
    return c.valid ? std::min(st, c.base_compressive / kSafetyFactor) : st;
}

// Double tubesheets: total thicknesses of the outer (11, 12) and inner (13,
// 14) tubesheets, the gap between them and the connecting element, from
// the differential radial expansion of the two tubesheets and the axial
// differential expansion of tubes and element.
void B_DBL_TSHEET_DESIGN() {
    DBL_TSHEET_DATA& data = engine().dbl_tsheet;
    auto& w = data.word;
    const int type = trunc_to_int(ZDIMI(126));
    RC(rc::ICOMP) = 211;
    const float step = RC(1);
    const bool fixed = ZTKS(125) == 1;
    const bool utube = X(202) == 7;

    // 1. Materials, temperatures and properties.
    w(1) = ZTKS(124) > 1 ? 20.0f : 70.0f;
    w(2) = ZOD(38);
    w(3) = ZMAT(38);
    w(4) = ZDIMG(38) > 0 ? ZDIMG(38) : std::max(ZNO(124), ZNO(125));
    w(5) = ZMAT(11);
    w(6) = ZMAT(13);
    const float m = DoubleDesign::mean_metal_temperature();
    float s = X(1008);
    if (s == 0 && X(3861) > 0 && X(3862) > 0) s = X(3861);
    w(9) = first_nonzero({X(1052), m, X(6)});
    w(10) = first_nonzero({X(1053), (s + m) / 2, X(5)});
    w(11) = ZDIMI(38);
    w(52) = first_nonzero({std::max(X(1000), X(999)), std::max(X(5), X(6))});
    if (X(128) != 0) w(52) = X(128);
    w(28) = X(127) != 0 ? X(127) : (w(9) + w(10)) / 2;
    w(7) = ts::modulus(w(3), w(4));
    w(8) = ts::yield_strength(w(3), w(4));
    w(12) = ts::expansion(w(5), w(9));
    w(13) = ts::expansion(w(6), w(10));
    w(14) = w(9) - w(1);
    w(15) = w(10) - w(1);
    w(16) = ts::modulus(w(5), w(9));
    w(17) = ts::modulus(w(6), w(10));
    w(21) = type == 4 ? 0.0f : (X(124) > 0 ? X(124) : ZTKS(1));
    if (X(126) > 100)
        w(25) = X(126);
    else
        w(25) = type == 2 ? ZMAT(11) : type == 3 ? ZMAT(1) : 0.0f;
    if (type == 4) w(25) = 0;
    w(26) = w(25) > 0 ? ts::allowable(w(25), w(52)) : 0.0f;
    w(27) = X(125) > 0 ? X(125) : RC(38);
    w(29) = m - w(1);
    w(30) = w(28) - w(1);
    w(31) = w(25) > 0 ? ts::modulus(w(25), w(28)) : 0.0f;
    w(32) = ts::modulus(w(3), m);
    w(33) = ts::expansion(w(3), m);
    w(34) = w(25) > 0 ? ts::expansion(w(25), w(28)) : 0.0f;
    const float d = w(2);
    const float di = d - 2 * ZTKS(38);
    w(35) = ZNO(38) * kPi4 / 4 * (d * d - di * di);
    w(42) = 1.5f * w(26);
    w(43) = std::max(RC(70), RC(71));
    w(44) = ts::allowable(w(3), w(4));
    w(45) = A(27, 11);
    if (fixed) {
        ZOD(13) = X(288) > 0 ? X(288) : ZOD(1);
        ZOD(14) = X(289) > 0 ? X(289) : ZOD(1);
    } else if (utube) {
        ZOD(13) = X(288) > 0 ? X(288) : ZOD(11);
    }
    TSHEET_RESULTS& tr = engine().tsheet_results;
    tr.word(14) = X(1000) != 0 ? X(1000) : w(52);
    tr.word(15) = X(999) != 0 ? X(999) : w(52);

    // 2. Tubesheet allowable stress.
    const float s_outer = ts::allowable(w(5), w(52));
    const float s_inner = ts::allowable(w(6), w(52));
    if (tr.word(16) == 0) tr.word(16) = s_inner;
    if (tr.word(17) == 0) tr.word(17) = s_outer;
    w(23) = std::min(s_outer, s_inner);
    if (A(19, 11) > 0) w(23) = A(19, 11);
    if (A(19, 12) > 0 && A(19, 12) < w(23)) w(23) = A(19, 12);
    if (w(26) > 0 && w(26) < w(23)) w(23) = w(26);
    w(24) = 0.8f * w(23);

    // 3. Total thicknesses of the four tubesheets.
    const bool outer_clad_like = ts::category(w(5)) > 2;
    const bool inner_clad_like = ts::category(w(6)) > 2;
    A(22, 11) = outer_clad_like ? 0.0f : ZDIMA(130);
    A(22, 12) = outer_clad_like ? 0.0f : ZDIMB(130);
    A(23, 11) = A(23, 12) = 0;
    A(22, 13) = A(22, 14) = 0;
    A(23, 13) = inner_clad_like ? 0.0f : ZDIMA(129);
    A(23, 14) = inner_clad_like ? 0.0f : ZDIMB(129);
    for (const int col : {24, 25, 17}) {
        if (A(col, 13) == 0) A(col, 13) = A(col, 11);
        if (A(col, 14) == 0) A(col, 14) = A(col, 12);
    }
    const int method = trunc_to_int(ZDIMI(123));
    for (const int k : {11, 12, 13, 14})
        A(26, k) = method == 2 ? 0.0f : ((k == 11 || k == 13) ? ZDIMF(15) : ZDIMF(16));
    const bool tema_counts = method != 1;
    const float g = std::max(ZDIMC(11), A(22, 11));
    const auto up = [step](float t) { return B_ROUND_TO_STEP(t, 1, step); };
    // The rear tubesheets take their own TEMA minimum (array 16) as the front
    // ones do.
    const float q11 = up(largest_requirement(11, tema_counts, A(26, 11)));
    A(18, 11) = X(1032) > 0 ? X(1032) : (A(31, 11) > 0 ? A(31, 11) : q11 + g);
    float t13 = up(largest_requirement(13, tema_counts, A(26, 13))) + A(23, 13);
    if (A(31, 11) > 0 && A(31, 11) > t13) t13 = A(31, 11);
    A(18, 13) = X(1055) > 0 ? X(1055) : t13;
    const float q12 = up(largest_requirement(12, tema_counts, A(26, 12)));
    A(18, 12) = X(1082) > 0 ? X(1082) : (A(31, 12) > 0 ? A(31, 12) : q12 + g);
    float t14 = up(largest_requirement(14, tema_counts, A(26, 14))) + A(23, 14);
    if (A(31, 12) > 0 && A(31, 12) > t14) t14 = A(31, 12);
    A(18, 14) = X(1056) > 0 ? X(1056) : t14;

    // 4. A gap entered below 1/2 in (12 mm).
    if (X(125) > 0 && X(125) < RC(21)) B_EMIT_MESSAGE(24, msg::SUGGESTION, X(125), RC(21));

    // 5-7. The gap and the connecting element by construction.
    DoubleDesign design{w, step};
    float gap = w(27);
    if (type == 2) {
        gap = design.connected_by_element();
    } else if (type == 3) {
        gap = design.connected_through_shell();
    } else if (type == 4) {
        gap = design.required_gap();
        w(21) = 0;
        w(25) = 0;
    }

    // 8. Results.
    w(27) = gap;
    ZTKS(11) = A(18, 11);
    ZTKS(13) = A(18, 13);
    A(21, 11) = A(21, 12) = gap;
    if (utube) A(18, 12) = A(18, 14) = 0;
    ZTKS(12) = A(18, 12);
    ZTKS(14) = A(18, 14);
    ZDIMC(13) = ZDIMC(14) = 0;
}

}  // namespace hx
