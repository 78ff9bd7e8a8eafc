// Fixed-tubesheet driver: the two tubesheets of a fixed-tubesheet exchanger by
// TEMA (B_TSFIX) and ASME UHX-13 (B_UHX_FIXED), with their MAWP entries.
// pass_status is set to 1 when a channel was thickened and rewritten.
#pragma once

#include <cstdint>

namespace hx {

void B_FIXED_TS(float& front_given_t, float& front_shell_ca, float& front_tube_ca,
                float& rear_given_t, float& front_tema_t, float& rear_tema_t, float& front_asme_t,
                float& rear_asme_t, int64_t& pass_status);

// The thickness margin of one pressure evaluation and the pressure it gives.
// `kept` w is the thickness the driver keeps, `tema` t_T the TEMA thickness,
// `required` r the ASME analysis's required thickness of the state,
// `given` the specified tubesheet thickness (0 for none), `allowance` a the
// tubesheet allowances of the new state (0 for the corroded one) and
// `last_margin` the margin of the previous evaluation.
struct FixedTsMargin {
    int method = 0;  // 1 ASME, 2 TEMA, 3 both, 4 the thinner
    float pressure = 0, kept = 0, tema = 0, required = 0, given = 0, allowance = 0;
    float last_margin = 0;
    bool no_scaling = false;  // the analysis found the pressure itself
};
struct FixedTsPressure {
    float margin = 0, pressure = 0;
};

// M = w - t_T + a (TEMA methods 2 and 4) or w - r + a without a specified
// thickness; with one, M = a + t_given - t_T for methods 2 and 4 when the
// given thickness exceeds t_T (else M keeps its last value) and w - r + a
// for the others. P = P_design (M/w + 1), never below 0; unscaled when M is
// 0, w is not positive or the analysis found the pressure itself.
FixedTsPressure fixed_ts_scaled_pressure(const FixedTsMargin& m);

}  // namespace hx
