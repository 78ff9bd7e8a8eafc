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

// The elastic-plastic switch of the shell and channel at the joint: input
// item 1656 (2 forbids the plastic correction), or 2 with the simply
// supported option (input item 1654 = 2), which takes its place.
int uhx_elastic_plastic_option();

// Percentage of the type-96 joint (component 116, else 115, with a material
// and type 96) by which the shell diameter is reduced for its membrane
// stress: input item 1715 when in (0, 100], else 33.333336; 0 without such
// a joint.
float j96_percentage();

// The reduced shell diameter D' = Ds (1 - p/100) of a type-96 joint that
// carries the shell's axial load (UHX-12.5 and UHX-13.5 shell membrane
// stress); 0 without such a joint (or with p = 100), which leaves Ds.
float j96_reduced_diameter(float ds);

// Coefficients of a conical channel at the tubesheet (the channel of a
// UHX-12 or UHX-14 configuration "a" with a conical front head).
struct ConeChannelTerms {
    float g1 = 0, gc = 0, ge = 0, gw = 0, gy = 0, gb = 0;
};

// g1 = 3 - 2 sqrt(sin a)/(Dc beta_c), gC = tan a/g1, gE = tan^2 a/(sqrt(sin a)
// g1), gW = (2 sqrt(sin a)/(Dc beta_c) - 1) tan a/g1, gY = sqrt(sin a)/g1,
// gB = (3 tan a/(4 tc Ec cos a) - 1/(4 beta_c k_c)) (Dc + tc/cos a); Ec is
// the unreduced channel modulus. All zero when a value they divide by is 0.
ConeChannelTerms cone_channel_terms(float alpha_deg, float dc, float tc, float ec, float beta_c,
                                    float k_c);

// The cone length that the junctions at both ends of a conical channel
// need: Lc = 0.7 (sqrt(Dc tc / cos a) + sqrt(D' tc / cos a)), Dc the channel
// diameter at the tubesheet and D' the cone's small-end diameter; 0 when a
// value under a root is not positive.
float cone_junction_length(float alpha_deg, float dc, float tc, float d_small);

// lambda_c of the cone: (6 Dc/h^3) k_c ((h beta_c gE + gC + gW) beta_c h/2 + gY).
float cone_lambda(const ConeChannelTerms& g, float dc, float k_c, float beta_c, float h);

// omega_c of the cone: ((h gE beta_c + gC) delta_c - (gW h/2 + gY/beta_c) gB)
// k_c rho_c beta_c.
float cone_omega(const ConeChannelTerms& g, float k_c, float beta_c, float delta_c, float rho_c,
                 float h);

}  // namespace hx
