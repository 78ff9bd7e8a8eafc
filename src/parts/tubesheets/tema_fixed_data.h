// Load cases and material data of the TEMA fixed-tubesheet design (TEMA
// RCB-7, fixed tubesheets: differential expansion, tube buckling column,
// shell longitudinal compression): the staged operating load cases
// with their per-case moduli and expansion coefficients, the governing pair
// of metal temperatures, the tube column values and the differential
// expansion between shell and tubes.
#pragma once

#include <array>
#include <functional>

namespace hx {

inline constexpr int kTemaLoadCases = 10;
inline constexpr int kTemaCaseEntries = 13;  // 1-3 design cases, 4-13 load cases 1-10

// A material property at a metal temperature (expansion coefficient in 1e-6
// per degree, modulus in millions of the stress unit). An empty function
// means the material is not given: the value stays as it was.
using PropertyAtTemperature = std::function<float(float temperature)>;

// What the load-case staging reads: the design values, the ten load cases as
// the engineer gave them (input items 1928 to 1967), the scale of their
// pressures, the given coefficients and the property look-ups.
struct TemaLoadCaseInput {
    float tube_design_temperature = 0, shell_design_temperature = 0;
    float tube_design_pressure = 0, shell_design_pressure = 0;  // Pt, Ps
    std::array<float, kTemaLoadCases> shell_pressure{}, tube_pressure{};
    std::array<float, kTemaLoadCases> shell_temperature{}, tube_temperature{};  // Ts, Tt
    float pressure_scale = 1;      // tema_load_case_pressure_scale
    float room_temperature = 0;    // Troom
    float tube_length = 0;         // overall tube length
    float shell_alpha_given = 0;   // input item 1290
    float tube_alpha_given = 0;    // input item 1495
    float tube_modulus_given = 0;  // input item 1494 divided by the modulus input factor
    PropertyAtTemperature shell_alpha, shell_modulus, tube_alpha, tube_modulus;
    PropertyAtTemperature front_modulus, rear_modulus;
};

// The staged load cases. The owner keeps it for one design run: a load-case
// item of exactly 0 leaves the entry that an earlier staging of the same run
// wrote.
struct TemaLoadCases {
    std::array<float, kTemaCaseEntries> tube_temperature{}, shell_temperature{};
    std::array<float, kTemaCaseEntries> tube_pressure{}, shell_pressure{};
    std::array<float, kTemaLoadCases> shell_alpha{}, tube_alpha{};
    std::array<float, kTemaLoadCases> shell_modulus{}, tube_modulus{};
    std::array<float, kTemaLoadCases> front_modulus{}, rear_modulus{};
    std::array<float, kTemaLoadCases> strain{};        // 1e-6
    std::array<float, kTemaLoadCases> differential{};  // length units
};

// Pressure scale of the load-case items: 1 for design-code selector 3,
// otherwise 0.1 for unit set 2, 0.01 for unit set 3, else 1.
float tema_load_case_pressure_scale(int code_selector, int unit_set);

// Stages the design cases and the ten load cases into `cases`: entries 1 to 3
// from the design values, entries 4 to 13 from the non-zero items; per load
// case the properties at its temperatures (Ts, Tt, their mean) when the
// temperature is not 0; the strain (Ts - Troom) alpha_s - (Tt - Troom)
// alpha_t and the differential expansion -(tube length x strain)/10^6 for
// every case.
void tema_stage_load_cases(const TemaLoadCaseInput& in, TemaLoadCases& cases);

// The load case (1 to 10) with the largest |Tt - Ts|, the first on ties; 0
// when every case has equal temperatures.
int tema_governing_load_case(const std::array<float, kTemaLoadCases>& shell_temperature,
                             const std::array<float, kTemaLoadCases>& tube_temperature);

// Tube column values of the TEMA tube buckling rule: radius of gyration, span factor,
// slenderness, column constant Cc and the base compressive stress Sc0.
struct TemaTubeColumn {
    float radius_of_gyration = 0;  // r = 0.25 sqrt((do - 2 tt)^2 + do^2)
    float span_factor = 0;         // k, limited to 0.6 to 1.0 when positive
    float slenderness = 0;         // k l / r
    float column_constant = 0;     // Cc = sqrt(2 pi^2 E_t / Sy_t)
    float base_compressive = 0;    // Sc0
    bool valid = false;            // false: no positive yield, modulus or diameter
};

// `span_factor` as given (word 121); `span` l (word 23); E_t in millions.
// Sc0 = Sy_t (1 - (kl/r)/(2 Cc)) for kl/r < Cc, else pi^2 E_t/(kl/r)^2; a
// span of 0 gives kl/r = 0 and Sc0 = Sy_t.
TemaTubeColumn tema_tube_column(float tube_od, float tube_wall, float span, float span_factor,
                                float tube_modulus, float tube_yield);

// Differential expansion between shell and tubes over the length between the
// tubesheets: the given value when positive, else (L_tubes - t_front -
// t_rear)(dT_s alpha_s - dT_t alpha_t)/(-10^6).
float tema_differential_expansion(float given, float tube_length, float front_thickness,
                                  float rear_thickness, float shell_rise, float tube_rise,
                                  float shell_alpha, float tube_alpha);

// Factor A of the shell longitudinal compression, 0.125/(Ro/t); 0 when Ro or
// t is not positive.
float tema_shell_factor_a(float outside_radius, float thickness);

// Shell longitudinal compressive allowable: min(S_s, B), a B of 0 or less
// replaced by S_s; a positive given value replaces the result.
float tema_shell_compressive_allowable(float shell_allowable, float factor_b, float given);

}  // namespace hx
