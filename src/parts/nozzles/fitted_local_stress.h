// Local shell and nozzle stresses from external nozzle loads and internal
// pressure by closed-form fits: each component is a load stress times
// Q^e1 tau^e2 (c3 rho^3 + c2 rho^2 + c1 rho + c0), rho = d/D, Q = D/T,
// tau = tn/T, combined into two shell and two nozzle stress intensities.
#pragma once

#include <array>

namespace hx {

void B_NZL_FIT_STRESS();

// The record key of the fitted-stress results of nozzle i (1..10).
constexpr int fit_stress_record(int i) {
    return 200 + i;
}

// Geometry, pressure and loads of one nozzle: D mean shell diameter, T
// effective shell thickness, d mean nozzle diameter, tn nozzle thickness
// less corrosion, p pressure, loads P, M1, M2, M3; L the length factor.
struct FitStressInputs {
    float d_shell = 0, t = 0, d = 0, tn = 0, p = 0;
    std::array<float, 4> loads{};  // P, M1, M2, M3
};

// Stresses of one evaluation, named as the record words 34..65.
struct FitStresses {
    float sigma_h = 0;            // p D / 2T
    std::array<float, 4> load{};  // load stresses of M1, M2, M3, P
    std::array<float, 4> k{};     // pressure stresses K1..K4
    std::array<float, 12> f{};    // fitted stresses F1..F12
    float e1 = 0, e2 = 0;         // twisting stresses
    float n1 = 0, n2 = 0, s1 = 0, s2 = 0;
    float w = 0;  // membrane weighting W of S2
};

// One evaluation; all zeros when a dimension is not above zero.
FitStresses fit_local_stresses(const FitStressInputs& in);

}  // namespace hx
