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

// Checks both saddles and fills DIV2_SADDLE_DATA.
void B_DIV2_SADDLE();

}  // namespace hx
