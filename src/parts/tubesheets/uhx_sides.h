// Shell and channel coefficients of the ASME tubesheet analyses (UHX-12.5,
// UHX-13.5, UHX-14.5): the cylinder joined integrally to the tubesheet.
#pragma once

namespace hx {

struct UhxSideCoefficients {
    float beta = 0;    // (12 (1 - nu^2))^(1/4) / sqrt((D + t) t)
    float k = 0;       // beta E t^3 / (6 (1 - nu^2))
    float lambda = 0;  // 6 D / h^3 k (1 + h beta + h^2 beta^2 / 2)
    float delta = 0;   // D^2 / (4 E t) (1 - nu/2)
};

// All zero when a dimension or the modulus is not positive.
UhxSideCoefficients uhx_side_coefficients(float diameter, float thickness, float modulus,
                                          float poisson, float h);

}  // namespace hx
