/*
 * Computes the edge coefficients by which a shell or channel, cylindrical or conical, stiffens the
 * tubesheet. For a cone, the geometry terms come first and feed its lambda and omega. Unusable
 * dimensions give zeros instead of a division by zero.
 */
#include "parts/tubesheets/uhx_sides.h"

#include <cmath>

#include "data/access.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx {

UhxSideCoefficients uhx_side_coefficients(float d, float t, float e, float nu, float h) {
    UhxSideCoefficients c;
    if (d <= 0 || t <= 0 || e <= 0 || h <= 0) return c;
    const float b = 12 * (1 - nu * nu);
    // The nested roots form a fourth root: nu = 0.3 gives b = 10.92 and a numerator of about
    // 1.818.
    c.beta = std::sqrt(std::sqrt(b)) / std::sqrt((d + t) * t);
    c.k = c.beta * e * t * t * t / (6 * (1 - nu * nu));
    c.lambda = 6 * d / (h * h * h) * c.k * (1 + h * c.beta + h * h * c.beta * c.beta / 2);
    c.delta = d * d / (4 * e * t) * (1 - nu / 2);
    return c;
}

int uhx_elastic_plastic_option() {
    // A 2 in item 1654 overrides whatever item 1656 holds.
    return X(1654) == 2 ? 2 : trunc_to_int(X(1656));
}

float j96_percentage() {
    const int k = component_exists(116) ? 116 : 115;
    if (!component_exists(k) || ZTYP(k) != 96) return 0;
    const float given = X(1715);
    // A percentage of 0 or above 100 takes the default third, which reduces a diameter of 30 to
    // about 20.
    return given > 0 && given <= 100 ? given : 33.333336f;
}

float j96_reduced_diameter(float ds) {
    const float p = j96_percentage();
    return p > 0 ? (1 - p / 100) * ds : 0.0f;
}

}  // namespace hx

namespace hx {

float cone_junction_length(float alpha_deg, float dc, float tc, float d_small) {
    const float co = std::cos(alpha_deg / kDegreesPerRadian5);
    if (!(co > 0) || !(dc > 0) || !(tc > 0) || !(d_small > 0)) return 0;
    // At alpha 0 with both diameters 100 and tc = 1 this is 0.7 (10 + 10) = 14.
    return 0.7f * (std::sqrt(dc * tc / co) + std::sqrt(d_small * tc / co));
}

ConeChannelTerms cone_channel_terms(float alpha_deg, float dc, float tc, float ec, float beta_c,
                                    float k_c) {
    ConeChannelTerms g;
    const float a = alpha_deg / kDegreesPerRadian5;
    const float sn = std::sin(a), co = std::cos(a), tn = std::tan(a);
    // A zero angle stops here too, since ge divides by the root of the sine; all terms stay 0.
    if (!(sn > 0) || !(co > 0) || dc <= 0 || tc <= 0 || ec <= 0 || beta_c <= 0 || k_c <= 0)
        return g;
    const float s = std::sqrt(sn);
    const float r = 2 * s / (dc * beta_c);
    g.g1 = 3 - r;
    // r = 3 would divide by zero below. With r = 1, g1 is 2 and gw is 0.
    if (g.g1 == 0) return ConeChannelTerms{};
    g.gc = tn / g.g1;
    g.ge = tn * tn / (s * g.g1);
    g.gw = (r - 1) * tn / g.g1;
    g.gy = s / g.g1;
    g.gb = (3 * tn / (4 * tc * ec * co) - 1 / (4 * beta_c * k_c)) * (dc + tc / co);
    return g;
}

float cone_lambda(const ConeChannelTerms& g, float dc, float k_c, float beta_c, float h) {
    if (h <= 0) return 0;
    // With ge = gy = 1 and gc + gw = 2 the bracket becomes the cylinder's 1 + h beta + (h beta)^2
    // / 2.
    return 6 * dc / (h * h * h) * k_c * ((h * beta_c * g.ge + g.gc + g.gw) * beta_c * h / 2 + g.gy);
}

float cone_omega(const ConeChannelTerms& g, float k_c, float beta_c, float delta_c, float rho_c,
                 float h) {
    if (beta_c <= 0) return 0;
    return ((h * g.ge * beta_c + g.gc) * delta_c - (g.gw * h / 2 + g.gy / beta_c) * g.gb) * k_c *
           rho_c * beta_c;
}

}  // namespace hx
