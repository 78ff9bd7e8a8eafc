/*
 * Plain arithmetic behind the fixed-tubesheet design, turning temperatures, pressures and material
 * values into load-case tables, expansions, tube buckling stresses and a shell compression limit.
 * The functions work on their arguments alone, and staging gets material values through look-up
 * functions that the caller supplies. The one state carried between calls is the caller's
 * load-case table, which staging updates in place. The pressure scale must be in the input before
 * staging, which multiplies the load-case pressures by it.
 */
#include "parts/tubesheets/tema_fixed_data.h"

#include <cmath>

namespace hx {

float tema_load_case_pressure_scale(int code_selector, int unit_set) {
    if (code_selector == 3) return 1.0f;
    if (unit_set == 2) return 0.1f;
    if (unit_set == 3) return 0.01f;
    return 1.0f;
}

namespace {

// The value of a property at a temperature, or the given value when that is
// positive; `keep` when neither is available.
float property_or_given(const PropertyAtTemperature& fetch, float given, float temperature,
                        float keep) {
    // A positive given value holds at every temperature, so all load cases then share it; a given
    // value of 0 leaves the choice to the look-up.
    if (given > 0.0f) return given;
    return fetch ? fetch(temperature) : keep;
}

}  // namespace

void tema_stage_load_cases(const TemaLoadCaseInput& in, TemaLoadCases& cases) {
    // Design cases: 1 tube-side pressure alone, 2 shell-side alone, 3 both.
    for (int e = 0; e < 3; ++e) {
        cases.tube_temperature[e] = in.tube_design_temperature;
        cases.shell_temperature[e] = in.shell_design_temperature;
    }
    cases.tube_pressure[0] = in.tube_design_pressure;
    cases.tube_pressure[1] = 0.0f;
    cases.tube_pressure[2] = in.tube_design_pressure;
    cases.shell_pressure[0] = 0.0f;
    cases.shell_pressure[1] = in.shell_design_pressure;
    cases.shell_pressure[2] = in.shell_design_pressure;

    for (int n = 0; n < kTemaLoadCases; ++n) {
        // Load case n, counted from 0, sits at n + 3 in the temperature and pressure tables,
        // behind the three design cases, but at n in the property, strain and expansion tables.
        const int e = n + 3;
        if (in.tube_temperature[n] != 0.0f) cases.tube_temperature[e] = in.tube_temperature[n];
        if (in.shell_temperature[n] != 0.0f) cases.shell_temperature[e] = in.shell_temperature[n];
        if (in.tube_pressure[n] != 0.0f)
            cases.tube_pressure[e] = in.tube_pressure[n] * in.pressure_scale;
        if (in.shell_pressure[n] != 0.0f)
            cases.shell_pressure[e] = in.shell_pressure[n] * in.pressure_scale;

        const float ts = in.shell_temperature[n];
        const float tt = in.tube_temperature[n];
        if (ts != 0.0f) {
            cases.shell_alpha[n] =
                property_or_given(in.shell_alpha, in.shell_alpha_given, ts, cases.shell_alpha[n]);
            cases.shell_modulus[n] =
                property_or_given(in.shell_modulus, 0.0f, ts, cases.shell_modulus[n]);
        }
        if (tt != 0.0f) {
            cases.tube_alpha[n] =
                property_or_given(in.tube_alpha, in.tube_alpha_given, tt, cases.tube_alpha[n]);
            cases.tube_modulus[n] = property_or_given(in.tube_modulus, in.tube_modulus_given, tt,
                                                      cases.tube_modulus[n]);
        }
        const float mean = (ts + tt) / 2.0f;
        if (mean != 0.0f) {
            cases.front_modulus[n] =
                property_or_given(in.front_modulus, 0.0f, mean, cases.front_modulus[n]);
            cases.rear_modulus[n] =
                property_or_given(in.rear_modulus, 0.0f, mean, cases.rear_modulus[n]);
        }
        cases.strain[n] = (ts - in.room_temperature) * cases.shell_alpha[n] -
                          (tt - in.room_temperature) * cases.tube_alpha[n];
        // Positive when the tubes grow more than the shell: with Ts 170, Tt 270, room 70, both
        // coefficients 6.5 and length 240, the strain is 650 - 1300 = -650 and the result 0.156.
        cases.differential[n] = -(in.tube_length * cases.strain[n]) / 1.0e6f;
    }
}

int tema_governing_load_case(const std::array<float, kTemaLoadCases>& shell_temperature,
                             const std::array<float, kTemaLoadCases>& tube_temperature) {
    int governing = 0;
    float largest = 0.0f;
    for (int n = 0; n < kTemaLoadCases; ++n) {
        const float diff = std::fabs(tube_temperature[n] - shell_temperature[n]);
        // The strict comparison keeps the first of equal differences; the result counts from 1, so
        // subtract 1 before indexing the arrays.
        if (diff > largest) {
            largest = diff;
            governing = n + 1;
        }
    }
    return governing;
}

TemaTubeColumn tema_tube_column(float tube_od, float tube_wall, float span, float span_factor,
                                float tube_modulus, float tube_yield) {
    TemaTubeColumn c;
    const float bore = tube_od - 2.0f * tube_wall;
    c.radius_of_gyration = 0.25f * std::sqrt(bore * bore + tube_od * tube_od);
    c.span_factor = span_factor;
    // A factor of 0 is not raised to 0.6; it gives slenderness 0, and the base stress is then the
    // full yield stress.
    if (span_factor > 0.0f) {
        if (c.span_factor < 0.6f) c.span_factor = 0.6f;
        if (c.span_factor > 1.0f) c.span_factor = 1.0f;
    }
    if (!(c.radius_of_gyration > 0.0f) || !(tube_yield > 0.0f) || !(tube_modulus > 0.0f)) return c;
    c.slenderness = span * c.span_factor / c.radius_of_gyration;
    c.column_constant = std::sqrt(1.97393e7f * tube_modulus / tube_yield);
    // The two formulas meet at the column constant, where both give half the yield stress; modulus
    // 29 and yield 30000 put that point at a slenderness of about 138.
    if (c.slenderness < c.column_constant)
        c.base_compressive = tube_yield * (1.0f - c.slenderness / (2.0f * c.column_constant));
    else
        c.base_compressive = 9.86965e6f * tube_modulus / (c.slenderness * c.slenderness);
    c.valid = true;
    return c;
}

float tema_differential_expansion(float given, float tube_length, float front_thickness,
                                  float rear_thickness, float shell_rise, float tube_rise,
                                  float shell_alpha, float tube_alpha) {
    if (given > 0.0f) return given;
    // The length here excludes both tubesheets, unlike in the staged cases; the negative divisor
    // gives the same sign, positive when the tubes grow more.
    return (tube_length - front_thickness - rear_thickness) *
           (shell_rise * shell_alpha - tube_rise * tube_alpha) / -1.0e6f;
}

float tema_shell_factor_a(float outside_radius, float thickness) {
    if (!(outside_radius > 0.0f) || !(thickness > 0.0f)) return 0.0f;
    return 0.125f / (outside_radius / thickness);
}

float tema_shell_compressive_allowable(float shell_allowable, float factor_b, float given) {
    if (given > 0.0f) return given;
    // Without a positive B the minimum compares the shell allowable with itself and returns it.
    const float b = factor_b > 0.0f ? factor_b : shell_allowable;
    return shell_allowable < b ? shell_allowable : b;
}

}  // namespace hx
