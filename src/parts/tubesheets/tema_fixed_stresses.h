// Shell and tube longitudinal stresses, tube buckling and the tube-to-
// tubesheet joint load of a fixed tubesheet by TEMA RCB-7 (fixed
// tubesheets), from the effective pressures of one iteration step.
#pragma once

#include <array>

namespace hx {

// Tube buckling safety factor Fs = 3.25 - 0.5 Fq limited to 1.25 to 2.0, the
// factor used (the smaller of Fs and the running minimum) and the allowable
// compressive stress of the tubes: Sc0/Fs_used when that is not above S_t,
// else S_t; `by_step` is Sc0/Fs with this step's Fs (S_t when capped).
struct TemaTubeBuckling {
    float fs = 0, fs_used = 0;
    float allowable = 0;
    float by_step = 0;
};
TemaTubeBuckling tema_tube_buckling(float fq, float running_minimum, float base_compressive,
                                    float tube_allowable);

// Governing values of seven pressure combinations: P+ the largest
// non-negative one, the thermal ones (third, fifth, sixth, seventh) at half
// their value; P- the most negative one. Both 0 when there is none.
struct TemaGoverningPressure {
    float positive = 0, negative = 0;
};
TemaGoverningPressure tema_governing_pressure(const std::array<float, 7>& combinations);

// What the stresses read of one step.
struct TemaStressInput {
    float ps = 0, pt = 0;          // design pressures
    float ps_eff = 0, pt_eff = 0;  // P's, P't
    float pd = 0;
    float fs = 0, ft = 0, fq = 0;
    float g = 0, shell_od = 0, ts = 0;
    float tube_od = 0, tube_wall = 0, tube_count = 0;
    bool differential = false;  // option o > 0: the pressure-only combinations are not formed
};

struct TemaStresses {
    std::array<float, 7> shell_combinations{}, tube_combinations{};
    float shell_compressive = 0, shell_governing = 0;
    float c1 = 0, c2 = 0;
    float tube_compressive = 0, tube_tensile = 0;
    float joint_pressure = 0, joint_load = 0;
    bool valid = false;  // false: no shell wall, tube wall or tubes
};

// Shell: combinations Pt - P't, P's, -Pd, Pt + P's - P't, Pt - P't - Pd,
// P's - Pd, Pt - P't + P's - Pd, stress (Do - ts)/(4 ts) x P.
// Tubes: c1 = P't - (ft/Fq) Pt, c2 = -(P's - (fs/Fq) Ps); combinations c1,
// c2, Pd, c1 + c2, Pd + c1, Pd + c2, Pd + c1 + c2; stress
// Fq G^2/(4 N tt (do - tt)) x P. Joint load Fq pi G^2 P_j/(4 N) with P_j the
// largest of |c1|, |c2|, |c1 + c2|.
TemaStresses tema_longitudinal_stresses(const TemaStressInput& in);

}  // namespace hx
