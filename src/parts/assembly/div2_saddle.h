// The shell of a horizontal vessel at its two saddles by the Division 2
// rules for vessels on saddle supports (VIII-2 4.15).
#pragma once

namespace hx {

// The coefficients of VIII-2 4.15 at a contact angle theta (radians) and at
// theta1 = 13 theta / 12 (the wear plate's reach).
struct Div2SaddleCoefficients {
    float delta = 0, alpha = 0, beta = 0;
    float K1 = 0, K1s = 0, K2 = 0, K3 = 0, K4 = 0, K5 = 0, K6 = 0, K7 = 0, K8 = 0, K9 = 0, K11 = 0;
    float K6_theta1 = 0;
};
Div2SaddleCoefficients div2_saddle_coefficients(float theta);

// The angle phi (radians, from the top) at which the moment of a stiffening
// ring adjacent to the saddle is greatest, for beta = pi - theta/2 with theta
// from 0 to 180 degrees: the root of phi cos phi = (c0 + 0.5) sin phi on
// (0, beta), c0 = cot beta (pi - beta). K8 and K9 are taken there.
float div2_ring_moment_angle(float beta);

// The share of K6 that a saddle at a/Rm = rho takes: 1/4 up to 0.5, 1.5 rho
// - 0.5 between 0.5 and 1, all of it from 1.
float div2_horn_share(float rho);

// The longitudinal stresses of one saddle's sections when the vessel is not
// under internal pressure (4.15.3.3 with P = 0): mid-span top sigma1 =
// -M2/Z and saddle bottom sigma4 = M1/(K Z), Z = pi Rm^2 t, K = K1* (1
// where the shell is stiffened by a head or rings), each with the
// longitudinal stress of the external design pressure added (0 or
// negative).
struct Div2Compression {
    float mid_top = 0, saddle_bottom = 0;
};
Div2Compression div2_unpressurized_compression(float M1, float M2, float Z, float K_bottom,
                                               float external_stress);

// Checks both saddles and fills DIV2_SADDLE_DATA.
void B_DIV2_SADDLE();

}  // namespace hx
