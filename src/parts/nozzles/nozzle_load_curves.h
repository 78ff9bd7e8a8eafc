// Allowable nozzle loads by curves (local loads, first method): for a
// nozzle on a cylinder, an allowable radial load and an allowable moment
// from the shell's yield strength less its pressure stress and three factor
// curves over beta = 0.875 r / R and gamma = R / T, with a straight-line
// interaction between them.
#pragma once

#include <array>

namespace hx {

void B_NZLDET();

// The curve factors C1, C2 and C3 at beta and gamma: logarithm of the factor
// linear in the logarithm of beta between two rows, then linear in gamma
// between two columns (gamma below 5 or above 300 extrapolated from the
// nearest pair). A negative argument is set to 0; beta 0 gives 0.
float B_LOADCURVE_1(float& beta, float& gamma);
float B_LOADCURVE_2(float& beta, float& gamma);
float B_LOADCURVE_3(float& beta, float& gamma);

// The inputs and results of one nozzle (the argument block and the 50-word
// result block, block word k at index k - 1).
struct NozzleLoadInputs {
    float unit_system = 0, host_od = 0, host_t = 0, corrosion = 0, pad_t = 0, nozzle_od = 0;
    float pressure = 0, temperature = 0, material = 0, p = 0, m1 = 0, m2 = 0, host = 0;
};
struct NozzleLoadMaterial {
    float form_code = 0, s = 0, sy = 0;
};
using NozzleLoadBlock = std::array<float, 50>;

// B_NZLDET_CALC on given material values: the block and messages 739, 740,
// 737 and 738. `pressure_factor` turns the pressure into stress units.
NozzleLoadBlock nozzle_allowable_loads(const NozzleLoadInputs& in, const NozzleLoadMaterial& m,
                                       float pressure_factor);

}  // namespace hx
