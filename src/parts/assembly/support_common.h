// Unit factors and small helpers shared by the support routines.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "material/mat_prop.h"
#include "material/stress_table_notes.h"
#include "parts/flanges/european_rules_units.h"
#include "util/fixed_text.h"

namespace hx {

// The factors from the Zick units (lb, psi) to the job's (unit system in
// run-control cell 95: 1 US customary, 2 SI, 3 metric).
struct SaddleUnits {
    float stress = 1;  // psi to the job's stress unit
    float force = 1;   // job force unit per lb
    // The run's design pressure cells to the job's stress unit: under
    // design-code selector 3 they hold bar (x 0.1), kg/cm2 (x 0.01) or psi.
    float pressure = 1;
};

inline SaddleUnits saddle_units() {
    SaddleUnits u;
    const float system = RC(rc::REPORT_UNITS);
    if (system == 2) {
        u.stress = 0.006895f;
        u.force = 4.44822f;
    } else if (system == 3) {
        u.stress = 0.00070307f;
        u.force = 0.4536f;
    }
    u.pressure = side_pressure_to_stress_unit();
    return u;
}

// The length factor (1 or 25.4); a cell that no set-up filled counts as 1.
inline float length_factor() {
    const float lf = RC(rc::LENGTH_FACTOR);
    return lf > 0 ? lf : 1.0f;
}

// The wear plate thickness a saddle gets when it needs one (inches): the
// given thickness, else the one found earlier, else the shell thickness t.
inline float add_wear_plate(float t, float lf) {
    if (ZDIMJ(comp::REAR_COVER) > 0) return ZDIMJ(comp::REAR_COVER) / lf;
    if (ZDIMJ(comp::SHELL_COVER) > 0) return ZDIMJ(comp::SHELL_COVER) / lf;
    return t;
}

// a / b, or 0 where the input leaves b at 0.
inline float safe_div(float a, float b) {
    return b != 0 ? a / b : 0.0f;
}

// The factor on the shell's allowable stress from the notes of its stress
// table: 1/0.85 when the material carries the impact-group note (G24, G14,
// or any G note of table 3) whose listed allowables include the 0.85 factor
// (note code 1), else 1 (no note, note code 2, or a code without notes).
inline float impact_note_factor(float material, float temperature) {
    FixedText<3> note{"   "};
    float time_dependent = 0, twice = 0, code = 0;
    B_STRESS_TABLE_NOTES(material, note, time_dependent, 0.0f, temperature, twice, code);
    return code == 1 ? 1.0f / 0.85f : 1.0f;
}

// Word `word` of a material property (kind as B_GET_MAT_PROP takes it) of a
// material at a temperature.
inline float support_property(int64_t kind, float material, float temperature, int word = 1) {
    float t = temperature;
    B_GET_MAT_PROP(kind, material, t, 0.0f, 0.0f);
    return engine().material.result(word);
}

// The overturning moment the load-case selector (item 97) asks for: none (2),
// the wind moment (3), the seismic one (4), else the larger, in force x inch
// (US customary, the moments held in force x foot) or force x millimetre
// (the moments held in force x metre).
inline float selected_moment() {
    const float sel = X(97);
    float m = std::max(ZDIMI(comp::GENERAL_LOADS), ZDIMJ(comp::GENERAL_LOADS));
    if (sel == 2)
        m = 0;
    else if (sel == 3)
        m = ZDIMI(comp::GENERAL_LOADS);
    else if (sel == 4)
        m = ZDIMJ(comp::GENERAL_LOADS);
    return m * (ZTKS(comp::SHELL_SIDE) > 1 ? 1000.0f : 12.0f);
}

// The anchor-bolt material of a vertical support: A21(49), else item 1211,
// else the default of the code option (2600 under 2, 3703 under 3, else 1287).
// The anchor-bolt material of the saddles: item 1197 when it names a
// material; a bolting class (1 to 99) is resolved by the default-material
// file into A21(48); else the code option's default.
inline float saddle_anchor_bolt_material() {
    if (X(1197) > 99) return X(1197);
    if (cell::saddle_anchor_bolt_class_material() > 0)
        return cell::saddle_anchor_bolt_class_material();
    const float opt = RC(rc::CODE_OPTION);
    return opt == 2 ? 2600.0f : opt == 3 ? 3703.0f : 1287.0f;
}

inline float anchor_bolt_material() {
    if (cell::vertical_anchor_bolt_class_material() > 0)
        return cell::vertical_anchor_bolt_class_material();
    if (X(1211) > 0) return X(1211);
    const float opt = RC(rc::CODE_OPTION);
    return opt == 2 ? 2600.0f : opt == 3 ? 3703.0f : 1287.0f;
}

// The factor K1 of the EN-type bending limit of a shell under a local load,
// (1 - nu2^2)/(1/3 + nu1 nu2 + sqrt((1/3 + nu1 nu2)^2 + nu1^2 (1 - nu2^2))).
inline float bending_limit_factor(float nu1, float nu2) {
    const float a = 1.0f / 3.0f + nu1 * nu2;
    const float q = 1 - nu2 * nu2;
    return safe_div(q, a + std::sqrt(a * a + nu1 * nu1 * q));
}

// Room temperature of the job's units (70 F, or 20 C).
inline float room_temperature() {
    return RC(95) >= 2 ? 20.0f : 70.0f;
}

}  // namespace hx
