// Hub factors of integral and loose hubbed flanges as functions of the hub
// taper g1/g0 and the length ratio h/h0: F, V and f (ASME VIII-1 Figs. 2-7.2,
// 2-7.3, 2-7.6) and FL, VL of loose hubbed flanges (Figs. 2-7.4, 2-7.5).
#pragma once

namespace hx {

struct HubFactors {
    float F = 0;
    float V = 0;
    float f = 1;  // never below 1
    float f_raw = 1;  // f before the floor of 1 (chooses B1 = B + g0 or B + g1)
    float FL = 0;
    float VL = 0;
};

// B_HUB_FACTORS_APP2: the closed-form equations of ASME VIII-1 Appendix 2,
// Table 2-7.1 (coefficients C1 to C37 and E1 to E6), in single precision.
// xg = g1/g0, xh = h/h0.
HubFactors B_HUB_FACTORS_APP2(float xg, float xh);

// B_HUB_FACTORS_FIT: the curve fits of ASME VIII-2 Table 4.16.4, which
// replace the closed form where the division option is 2.
HubFactors B_HUB_FACTORS_FIT(float xg, float xh);

// B_HUB_FACTORS: h0 = sqrt(B g0) of a hub proportioned from its outside
// diameter at the back of the flange; 0 when B or g0 is not positive.
float B_HUB_FACTORS(float hub_od, float bore, float g0, float h);

}  // namespace hx
