// The stiffening-ring check of the shell (component 1) or the kettle cylinder
// (127) under external pressure, ASME VIII-1 UG-29(a) (B_RING_INERTIA).
#pragma once

#include <cstdint>

namespace hx {

// Reading of a material chart in reverse: factor A for factor B (psi) of
// `material` at `temperature_f` (deg F). Returns 1 with A found, 3 for the
// elastic range (A = 2 B / E, with the modulus E in psi), any other value
// when the chart gives no A for that B (no chart, or B beyond its end).
using RingChartReader = int64_t (*)(float material, float temperature_f, float b_psi, float& a,
                                    float& e_psi);

// One query of a material chart as B_CHART_FACTOR_B answers it: factor A in
// (0 asks the reverse form: A out for the given B), factor B (psi) out (in
// for the reverse form), modulus E (psi) out, status out (0 or 2: no chart,
// 3: the elastic range).
using ChartQuery = void (*)(int64_t material, float temperature_f, float& a, float& b, float& e,
                            int64_t& status);

// The reading through a chart query: its reverse form first; when that
// answers no A, the A at which the forward chart reaches B, found by
// bisection (the elastic line A = 2 B / E below the chart's lower end); no
// A when B lies beyond the chart's end.
int64_t chart_factor_a_by(ChartQuery query, float material, float temperature_f, float b_psi,
                          float& a, float& e_psi);

// The reading through the external-pressure chart routine B_CHART_FACTOR_B.
int64_t chart_factor_a(float material, float temperature_f, float b_psi, float& a, float& e_psi);

// The reading installed (chart_factor_a unless a test installed another).
int64_t ring_chart_reading(float material, float temperature_f, float b_psi, float& a,
                           float& e_psi);

// The job's stress unit in psi (US psi, SI MPa, metric kg/mm2: unit system
// ZTKS(124)) and a job temperature in F, as the material charts read them.
float chart_stress_to_psi();
float chart_temperature_f(float t);

// Install another reading (nullptr restores chart_factor_a); for tests.
void set_ring_chart_reader(RingChartReader reader);

// Checks the rings of cylinder k (1 or 127) whose record is in the write
// buffer: factor B = 0.75 P Do / (t + As / Ls) with t the required net
// shell thickness (at most the corroded ts), factor A from the chart,
// the required inertia Is = Do^2 Ls (t + As / Ls) A / 14 of the ring alone
// and Is' (divisor 10.9) of ring and shell against d h^3 / 12 and the
// inertia of ring with its shell strip 1.1 sqrt(Do ts). Without a given ring
// thickness (word 151) the bar grows by the thickness step with h = 8 d
// until one test passes. A ring that stays inadequate, or whose chart gives
// no factor A (message 523), draws messages 343 and 511 for the ring. The
// ring geometry goes to the ring component (184 shell, 183 kettle cylinder).
// The ring spacing Ls is the smaller of the design length and the largest
// unsupported length of the record (words 57 and 99); a positive
// given_spacing (the spacing of the rings the saddle check places) wins.
void B_RING_INERTIA(int64_t k, float given_spacing = 0.0f);

}  // namespace hx
