/*
 * Turns hub taper and length ratio into flange factors by two independent routes, a closed-form
 * solution and a set of curve fits, which fill the same result struct. A small helper gives the
 * reference length h0 by which the hub length is divided to form xh, so it comes before either
 * route. No state is kept between calls. Input that a route rejects yields the default struct,
 * where f is 1 and the other factors are 0, so a zero F or V must not be used as a divisor.
 */
#include "parts/flanges/hub_factors.h"

#include <algorithm>
#include <cmath>

namespace hx {

HubFactors B_HUB_FACTORS_APP2(float xg, float xh) {
    // Zero for a straight hub, where all taper terms drop out; xg = 3 gives a = 2.
    const float a = xg - 1.0f;
    const float a2 = a * a;
    const float a3 = a2 * a;
    const float c = 43.68f * xh * xh * xh * xh;
    // The negated test also stops NaN and an xh so small that its fourth power underflows. The
    // even power hides the sign of xh, so passing a positive ratio is up to the caller.
    if (!(c > 0)) return {};
    // Table 2-7.1, single-precision constants.
    const float c1 = 1.0f / 3.0f + a / 12.0f;
    const float c2 = 5.0f / 42.0f + 17.0f * a / 336.0f;
    const float c3 = 1.0f / 210.0f + a / 360.0f;
    // The 1/c parts carry the hub length: halving xh makes them 16 times larger, so they dominate
    // for short hubs.
    const float c4 = 11.0f / 360.0f + 59.0f * a / 5040.0f + (1.0f + 3.0f * a) / c;
    const float c5 = 1.0f / 90.0f + 5.0f * a / 1008.0f - (1.0f + a) * (1.0f + a) * (1.0f + a) / c;
    const float c6 = 1.0f / 120.0f + 17.0f * a / 5040.0f + 1.0f / c;
    const float c7 = 215.0f / 2772.0f + 51.0f * a / 1232.0f +
                     (60.0f / 7.0f + 225.0f * a / 14.0f + 75.0f * a2 / 7.0f + 5.0f * a3 / 2.0f) / c;
    const float c8 = 31.0f / 6930.0f + 128.0f * a / 45045.0f +
                     (6.0f / 7.0f + 15.0f * a / 7.0f + 12.0f * a2 / 7.0f + 5.0f * a3 / 11.0f) / c;
    const float c9 = 533.0f / 30240.0f + 653.0f * a / 73920.0f +
                     (0.5f + 33.0f * a / 14.0f + 39.0f * a2 / 28.0f + 25.0f * a3 / 84.0f) / c;
    const float c10 = 29.0f / 3780.0f + 3.0f * a / 704.0f -
                      (0.5f + 33.0f * a / 14.0f + 81.0f * a2 / 28.0f + 13.0f * a3 / 12.0f) / c;
    const float c11 = 31.0f / 6048.0f + 1763.0f * a / 665280.0f +
                      (0.5f + 6.0f * a / 7.0f + 15.0f * a2 / 28.0f + 5.0f * a3 / 42.0f) / c;
    const float c12 =
        1.0f / 2925.0f + 71.0f * a / 300300.0f +
        (8.0f / 35.0f + 18.0f * a / 35.0f + 156.0f * a2 / 385.0f + 6.0f * a3 / 55.0f) / c;
    const float c13 =
        761.0f / 831600.0f + 937.0f * a / 1663200.0f +
        (1.0f / 35.0f + 6.0f * a / 35.0f + 11.0f * a2 / 70.0f + 3.0f * a3 / 70.0f) / c;
    const float c14 = 197.0f / 415800.0f + 103.0f * a / 332640.0f -
                      (1.0f / 35.0f + 6.0f * a / 35.0f + 17.0f * a2 / 70.0f + a3 / 10.0f) / c;
    const float c15 = 233.0f / 831600.0f + 97.0f * a / 554400.0f +
                      (1.0f / 35.0f + 3.0f * a / 35.0f + a2 / 14.0f + 2.0f * a3 / 105.0f) / c;
    // Determinant of the symmetric matrix with rows (c1, c2, c3), (c2, c7, c8), (c3, c8, c12). By
    // Cramer's rule c17 to c25 solve that system for three right-hand sides: (c4, c9, c13), (c5,
    // c10, c14) and (c6, c11, c15).
    const float c16 =
        c1 * c7 * c12 + c2 * c8 * c3 + c3 * c8 * c2 - (c3 * c3 * c7 + c8 * c8 * c1 + c2 * c2 * c12);
    // A singular system has no solution, and c17 to c25 all divide by this value.
    if (c16 == 0) return {};
    const float c17 = (c4 * c7 * c12 + c2 * c8 * c13 + c3 * c8 * c9 -
                       (c13 * c7 * c3 + c8 * c8 * c4 + c12 * c2 * c9)) /
                      c16;
    const float c18 = (c5 * c7 * c12 + c2 * c8 * c14 + c3 * c8 * c10 -
                       (c14 * c7 * c3 + c8 * c8 * c5 + c12 * c2 * c10)) /
                      c16;
    const float c19 = (c6 * c7 * c12 + c2 * c8 * c15 + c3 * c8 * c11 -
                       (c15 * c7 * c3 + c8 * c8 * c6 + c12 * c2 * c11)) /
                      c16;
    // The second unknown for the same three right-hand sides; c23 to c25 hold the third.
    const float c20 = (c1 * c9 * c12 + c4 * c8 * c3 + c3 * c13 * c2 -
                       (c3 * c3 * c9 + c13 * c8 * c1 + c12 * c4 * c2)) /
                      c16;
    const float c21 = (c1 * c10 * c12 + c5 * c8 * c3 + c3 * c14 * c2 -
                       (c3 * c3 * c10 + c14 * c8 * c1 + c12 * c5 * c2)) /
                      c16;
    const float c22 = (c1 * c11 * c12 + c6 * c8 * c3 + c3 * c15 * c2 -
                       (c3 * c3 * c11 + c15 * c8 * c1 + c12 * c6 * c2)) /
                      c16;
    const float c23 = (c1 * c7 * c13 + c2 * c9 * c3 + c4 * c8 * c2 -
                       (c3 * c7 * c4 + c8 * c9 * c1 + c2 * c2 * c13)) /
                      c16;
    const float c24 = (c1 * c7 * c14 + c2 * c10 * c3 + c5 * c8 * c2 -
                       (c3 * c7 * c5 + c8 * c10 * c1 + c2 * c2 * c14)) /
                      c16;
    const float c25 = (c1 * c7 * c15 + c2 * c11 * c3 + c6 * c8 * c2 -
                       (c3 * c7 * c6 + c8 * c11 * c1 + c2 * c2 * c15)) /
                      c16;
    // c26, c29 and c30 are the negated 1/4, 1/2 and 3/4 powers of c/4; c/4 = 16 gives -2, -4 and
    // -8.
    const float c29 = -std::sqrt(c / 4.0f);
    const float c26 = -std::sqrt(std::sqrt(c / 4.0f));
    const float c30 = -std::pow(c / 4.0f, 0.75f);
    const float c27 = c20 - c17 - 5.0f / 12.0f + c17 * c26;
    const float c28 = c22 - c19 - 1.0f / 12.0f + c19 * c26;
    const float c31 = 3.0f * a / 2.0f - c17 * c30;
    const float c32 = 0.5f - c19 * c30;
    // Determinant of a second linear system, again solved by Cramer's rule: c36 and c37 are its
    // numerators with c34, c35 and 0 put in place of a column.
    const float c33 = 0.5f * c26 * c32 + c28 * c31 * c29 - (0.5f * c30 * c28 + c32 * c27 * c29);
    if (c33 == 0) return {};
    const float c34 = 1.0f / 12.0f + c18 - c21 - c18 * c26;
    const float c35 = c18 * c30;
    const float c36 = (c28 * c35 * c29 - c32 * c34 * c29) / c33;
    const float c37 =
        (0.5f * c26 * c35 + c34 * c31 * c29 - (0.5f * c30 * c34 + c35 * c27 * c29)) / c33;
    // Superposes the three solutions with weights c36, 1 and c37, one line for each unknown.
    const float e1 = c17 * c36 + c18 + c19 * c37;
    const float e2 = c20 * c36 + c21 + c22 * c37;
    const float e3 = c23 * c36 + c24 + c25 * c37;
    const float e4 = 0.25f + c37 / 12.0f + c36 / 4.0f - e3 / 5.0f - 1.5f * e2 - e1;
    const float e5 = e1 * (0.5f + a / 6.0f) + e2 * (0.25f + 11.0f * a / 84.0f) +
                     e3 * (1.0f / 70.0f + a / 105.0f);
    const float e6 = e5 - c36 * (7.0f / 120.0f + a / 36.0f + 3.0f * a / c) - 1.0f / 40.0f -
                     a / 72.0f - c37 * (1.0f / 60.0f + a / 120.0f + 1.0f / c);
    // 1 + a is xg again, so this is the taper cubed.
    const float cube = (1.0f + a) * (1.0f + a) * (1.0f + a);
    // Since c / 2.73 is 16 xh^4, the double root is 2 xh; d1 is therefore 2 xh cube / c, and d2 is
    // cube / (2 xh).
    const float d1 = std::sqrt(std::sqrt(c / 2.73f)) * cube / c;
    const float d2 = std::sqrt(std::sqrt(2.73f / c)) * cube;
    HubFactors r;
    if (d1 == 0 || d2 == 0 || 1.0f + a == 0) return r;
    r.F = -e6 / d1;
    r.V = e4 / d2;
    r.f_raw = c36 / (1.0f + a);
    r.f = std::max(1.0f, r.f_raw);
    // FL and VL are the F and V expressions with c36 and c37 set to zero, leaving just the c18,
    // c21 and c24 solution. A change to the weights in e4, e5 or e6 must be repeated here.
    r.FL = -(c18 * (0.5f + a / 6.0f) + c21 * (0.25f + 11.0f * a / 84.0f) +
             c24 * (1.0f / 70.0f + a / 105.0f) - (1.0f / 40.0f + a / 72.0f)) /
           d1;
    r.VL = (0.25f - c24 / 5.0f - 1.5f * c21 - c18) / d2;
    return r;
}

HubFactors B_HUB_FACTORS_FIT(float xg, float xh) {
    // Both ratios go through a logarithm and xg is also a divisor, so zero, negative and NaN
    // values are turned away first.
    if (!(xg > 0) || !(xh > 0)) return {};
    const float g = std::log(xg);
    const float e = std::log(xh);
    const float g2 = g * g;
    const float e2 = e * e;
    const float xg2 = xg * xg;
    const float xg3 = xg2 * xg;
    const float xh2 = xh * xh;
    const float xh3 = xh2 * xh;
    HubFactors r;
    // At xg = xh = 1 both logarithms vanish and F is the leading constant, 0.897697.
    r.F = 0.897697f - 0.297012f * g + 0.123586f * g2 - 0.0181259f * g2 * g + 0.035858f * e2 +
          0.012936f * e2 * e - 0.194422f * g * e - 0.0377693f * g * e2 + 0.0273791f * g2 * e;
    // The short-hub fit uses powers of xh and the other its reciprocals, which would grow without
    // bound near zero. Exactly 0.5 belongs to the short-hub fit.
    if (xh <= 0.5f) {
        r.V = 0.500244f + 0.227914f / xg - 1.87071f * xh - 0.34441f / xg2 + 0.873446f * xh / xg +
              2.49189f * xh2 + 0.189953f / xg3 - 1.06082f * xh3 - 1.4997f * xh2 / xg +
              0.719413f * xh / xg2;
    } else {
        r.V = 0.0144868f - 0.135977f / xg - 0.0461919f / xh + 0.244313f / (xg * xh) +
              0.560718f / xg2 + 0.0529829f / xh2 + 0.113929f / xg3 - 0.00928265f / xh3 -
              0.0266293f / (xg * xh2) - 0.217008f / (xh * xg2);
    }
    // The cubic term can drive this below zero: xg = xh = 1 gives about -0.367, which f_raw keeps
    // while f becomes 1.
    const float f = (0.0927779f - 0.0336633f * xg + 0.964176f * xg2 + 0.0566286f * xh +
                     0.347074f * xh2 - 4.18699f * xh3) /
                    (1.0f + 1.62904f * xh + 3.49329f * xh2 + 1.39052f * xh3);
    r.f_raw = f;
    r.f = std::max(1.0f, f);
    r.FL = (0.941074f + 0.176139f * g - 0.188556f * e + 0.0689847f * g2 + 0.523798f * e2 -
            0.513894f * g * e) /
           (1.0f + 0.379392f * g + 0.18452f * e - 0.00605208f * g2 - 0.00358934f * e2 +
            0.110179f * g * e);
    // Four fits cover VL by hub length, and each limit belongs to the shorter range, so 0.25 takes
    // the exponential and 1.0 the third fit. Coefficients hold just within their own range.
    if (xh <= 0.25f) {
        r.VL = std::exp(6.57683f - 0.115516f * xg + 2.62307f * g + 0.30734f * g2 +
                        (1.39499f * g - 8.30849f) * std::sqrt(xg) +
                        (0.239498f * xh - 2.96125f) * e + 7.035052e-4f / xh);
    } else if (xh <= 0.5f) {
        r.VL = 1.56323f - 1.80696f * g + 0.276415f * g2 + 0.0137129f * g2 * g - 1.33458f / xh +
               0.417135f / xh2 + 0.0943597f / xh3 + 1.39511f * g / xh - 0.402096f * g / xh2 -
               0.101619f * g2 / xh;
    } else if (xh <= 1.0f) {
        r.VL = -0.0213643f - 0.0763597f / xg + 0.10299f / xh - 0.0918061f / (xg * xh) +
               0.725775f / xg2 - 0.160603f / xh2 + 0.472277f / xg3 + 0.087353f / xh3 +
               0.527487f / (xg * xh2) - 0.980209f / (xh * xg2);
    } else {
        r.VL = 0.0602652f / xh - 0.220518f / xg + 0.42192f / (xg * xh) + 0.619818f / xg2 -
               0.223212f / xh2 + 0.0950195f / xg3 + 0.209813f / xh3 - 0.158821f / (xg * xh2) -
               0.242056f / (xh * xg2);
    }
    return r;
}

// A bore of 16 and g0 of 0.25 give 2, so a hub 3 long has xh = 1.5. Both lengths must be in the
// same unit.
float B_HUB_FACTORS(float hub_od, float bore, float g0, float h) {
    (void)hub_od;
    (void)h;
    // Keeps the root real; the caller has to test for 0 before dividing by the result.
    if (!(bore > 0) || !(g0 > 0)) return 0;
    return std::sqrt(bore * g0);
}

}  // namespace hx
