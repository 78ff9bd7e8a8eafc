// Our own stand-ins for the three material-property libraries: Matlib1 (ASME
// materials, prices, external-pressure charts), Matlib2 (JIS materials) and
// Matlib3 (EN materials). They answer from the same compiled material files
// of the program folder's DAT/PDA as the engine's local route, through the
// same value routines, so both routes give the same numbers.
//
// Matlib1 reads the local pair that the material code selects (N_ASMEI /
// N_ASMEP for the ASME codes); Matlib2 reads N_JISI / N_JISP and Matlib3
// N_ENI / N_ENP. A pair that is not installed holds no material (status 2).
// The external-pressure chart operations read the compiled chart file
// B_EXPCHR and the geometric chart of Table G that the engine holds.
#pragma once

#include <cstdint>
#include <span>

#include "util/fixed_text.h"

namespace hx {

// Property request: property number, mode, wanted unit system, currency
// index, material code, temperature (wanted units) -> 30 result words and
// text laid out as the local files give them; status 0 served, 1 beyond the
// temperature table, 2 no such material.
void MATLIB1_PROP(float property, float mode, float units, float currency, int64_t code,
                  float temperature, std::span<float, 30> result, int64_t& status,
                  FixedText<80>& text);
void MATLIB2_PROP(float property, float mode, float units, float currency, int64_t code,
                  float temperature, std::span<float, 30> result, int64_t& status,
                  FixedText<80>& text);
void MATLIB3_PROP(float property, float mode, float units, float currency, int64_t code,
                  float temperature, std::span<float, 30> result, int64_t& status,
                  FixedText<80>& text);

// The price per unit weight (per unit length for the classes priced by
// length) in the wanted unit system and the record's currency; 0 when the
// material has no price or is not found.
float MATLIB1_PRICE(int64_t code, int64_t units);

// Chart factor B of the external-pressure rules (material code, temperature
// in F, yield strength in psi, factor A, B out, E out, chart out (three
// reals: family, curve, 1), chart override, status). The chart is the
// override when above 0, else the material's (header word 18); CS-3 is read
// as CS-2 unless T <= 300 F and 30000 <= Y <= 60000 psi. Status 1: B (0 in
// the elastic range, left of the curves) and E in psi from the chart, read
// at the last curve when T lies above it; 0: no chart for the material (the
// caller reads its own chart file), nothing else changed.
// The reverse reading: with A not above 0 and B above 0 on entry, A is read
// at B: status 1; status 3 when B lies below the lower end of the curves,
// the elastic range (A = 2 B / E is given); status 2 and A = 0 when B lies
// above what the chart reaches. B is never rounded here.
void MATLIB1_EPCHR(int64_t& code, float& temperature, float& yield, float& factor_a,
                   float& factor_b, float& modulus, std::span<float, 3> chart, float& override_id,
                   int64_t& status);

// Factor A of the geometric chart (Do/t, L/Do, A out), L/Do clamped to
// 0.05..50 in place. The reverse reading: with L/Do below 0 on entry, L/Do
// becomes the length ratio at which the chart gives A (0: any length, A lies
// above the chart at that Do/t; 50: the long-cylinder end).
void MATLIB1_EPUG0(float& do_over_t, float& l_over_do, float& factor_a);

// A new design run begins: each library looks at its files again at its
// first fetch of the run (a changed file is read again) and serves the
// run's later fetches from the records it holds.
void matlib_new_run();
// The design run being served, counted from 1: what a caller keeps for one
// run only is forgotten when this changes. Read in line: the material
// property fetch looks at it at every request.
namespace matlib_detail {
extern uint64_t run_count;  // counted by matlib_new_run only
}  // namespace matlib_detail
inline uint64_t matlib_run() {
    return matlib_detail::run_count;
}

// The vessel division and class of the run, told once at the start of the
// calculation section.
void MATLIB1_SETVESSELDIVCLASSASME(float division_class);
float matlib1_vessel_division_class();

}  // namespace hx
