// The flanged-and-flued (thick) expansion joint of a fixed-tubesheet
// exchanger, TEMA RCB-8 (EXJDES_New): joint diameter and default dimensions,
// the outer cylinder (component 117), the joint analysis (B_EXJANA) for the
// new or the corroded thicknesses, the plate and junction stress checks, the
// fatigue check, the joint records 118 (new) and 119 (corroded), and the
// shared results EXJ_DATA, EXJ_DIAMETERS and the thick-joint server inputs.
#pragma once

#include <array>
#include <cstdint>

namespace hx {

// The arguments of EXJDES_New in their order (numbers in the comments); the
// redesign loop of the caller changes 8, 9 and 20 between calls.
struct ExjdesArgs {
    int64_t pass = 0;                           // 1: only 9 has a use (outer-cylinder flag 6)
    float temperature = 0;                      // 2
    float joint_material = 0;                   // 3
    float outer_material = 0;                   // 4
    float shell_material = 0;                   // 5
    float ds = 0;                               // 6 shell outside diameter
    float ts = 0;                               // 7 shell thickness (new)
    float dj_wanted = 0;                        // 8 joint outside diameter; 0 = design
    float t_given = 0;                          // 9 joint thickness; 0 or less = design
    float tc_given = 0;                         // 10 outer-cylinder thickness; < 0 = none
    float ri = 0, ro = 0;                       // 11, 12 knuckle radii: 0 = 3 t, -1 = none
    float li = 0, lo = 0;                       // 13, 14 straight flanges: 0 = 1 in, -1 = none
    float length = 0;                           // 15 available length L
    float lc = 0;                               // 16 outer-cylinder length; < 0 = none
    float es = 0, ej = 0, ec = 0;               // 17, 18, 19 moduli in millions; 0 = material
    int64_t n = 1;                              // 20 number of joints
    float p = 0;                                // 21 plate pressure
    float a = 0;                                // 22 axial load term a
    float b = 0, c = 0, d = 0;                  // 23-25 new
    float b_corr = 0, c_corr = 0, d_corr = 0;   // 26-28 corroded
    float cs = 0, cj = 0, co = 0;               // 29-31 corrosion allowances
    float s_outer = 0, s_joint = 0;             // 32, 33 allowables; 0 = material
    float cycles = 0;                           // 34 required cycles (0: 2000, written back)
    float k_fatigue = 0;                        // 35 fatigue strength factor K
    float type = 0;                             // 36 joint type code
    float id_outer_new = 0, id_outer_corr = 0;  // 37, 38 out
    float rate_new = 0, rate_corr = 0;          // 39, 40 out: spring rates
    float axial_length = 0;                     // 41 out
    std::array<int64_t, 6> flags_new{};         // 42 out
    std::array<int64_t, 6> flags_corr{};        // 43 out
    float radial_height = 0;                    // 44 out
    int64_t mode = 2;                           // 45: 2 new, 4 corroded
};

void EXJDES_New(ExjdesArgs& args);

struct TEMA_FIXED_CASES;

// The fixed-tubesheet run's own load set for the joint, taken when the
// operating cases are given case by case (input item 1661 = 2) and the
// hydrotest is not a design case (input item 1105 not 2): the equivalent
// differential-expansion pressure Pd (TEMA RCB-7.161) of load cases 1 to 4
// as the TEMA run worked it for the corrosion state `state` (1 new, 2
// corroded) in the condition `condition` (2 new, 4 corroded, both with the
// expansion element), in place of the design Pd for joint load cases 1, 6,
// 5 and 7 (T1, T2, T3, T4); and the shell-side pressures of load cases 3
// and 4 as the plate pressures of joint load cases 5 and 7.
struct JointCaseLoads {
    float t[4] = {};       // T1..T4: Pd of load cases 1 to 4 (pressure)
    float q5 = 0, q7 = 0;  // plate pressures of joint cases 5 and 7 (pressure)
};
JointCaseLoads joint_case_loads(const TEMA_FIXED_CASES& area, int state, int condition);

// Allowable number of cycles by the fit of the fatigue curves: x = K range
// Eref / E, N = C exp((ln x - c)^2 / d). n_low receives N for a material of
// class 2 or less, n_high for the others (the other is set to 0). A range or
// modulus of 0 or less has no fatigue damage: N = 1e6.
void B_EXJ_CYCLE_LIFE(float range, float e, float& n, int64_t material_class, float k, float& n_low,
                      float& n_high, float temperature);

// The fatigue lives of a joint's elements, the plate, the shell and (where
// there is one) the outer cylinder: B_EXJ_CYCLE_LIFE of each element's
// stress range and modulus in turn, with the low and high curve answers of
// the last. The curve constants are those of the report units (US
// customary when `us_units`), which the key holds.
struct JointFatigueInput {
    int64_t material_class = 0;
    float range[3] = {}, modulus[3] = {};
    float k = 0;
    int elements = 3;  // 2 without an outer cylinder
    bool us_units = true;
};
struct JointFatigueLives {
    float n[3] = {};
    float n_low = 0, n_high = 0;
};
JointFatigueLives joint_fatigue_lives(const JointFatigueInput& in);

}  // namespace hx
