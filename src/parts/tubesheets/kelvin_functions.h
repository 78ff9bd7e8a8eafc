// Kelvin functions ber, bei and their first derivatives ber', bei' of the
// tubesheet parameter X_a (ASME VIII-1 UHX-13 and UHX-14, VIII-2 4.18),
// worked in double precision: below x = 16 as truncated power series, from
// x = 16 on by the asymptotic expansion for a large argument. The B_KELVIN_*
// functions return single precision; kelvin_scaled gives the four values in
// double precision with their common growth e^(x/sqrt 2) divided out.
#pragma once

#include <cstdint>

namespace hx {

// n! for n = 0..30 from the constant factorial table (a value outside 0..30
// gives 0).
double B_FACTORIAL(int64_t n);

// With u = x/2 and N = min(15, trunc(x/2 + 4)):
//   ber(x)  = sum k=0..N   (-1)^k u^(4k) / ((2k)!)^2
//   bei(x)  = sum k=0..N-1 (-1)^k u^(4k+2) / ((2k+1)!)^2
//   ber'(x) = sum k=1..N   (-1)^k (2k) u^(4k-1) / ((2k)!)^2
//   bei'(x) = sum k=1..N   (-1)^(k-1) (2k-1) u^(4k-3) / ((2k-1)!)^2
// These sums serve below x = 16 (error below 2e-7 of the modulus
// there). From x = 16 on, with z = x e^(i pi/4), ber + i bei = I0(z) and
// ber' + i bei' = e^(i pi/4) I1(z) (A&S 9.9.1), and I0, I1 follow from the
// asymptotic expansion of I_nu for a large argument with both exponentials
// (A&S 9.7.1 and 9.10.39 to 9.10.42; DLMF 10.40.5), summed down to its
// smallest term: double precision at x >= 16. The single-precision result
// overflows to infinity beyond x of about 125.
float B_KELVIN_BER(double x);
float B_KELVIN_BEI(double x);
float B_KELVIN_BERP(double x);
float B_KELVIN_BEIP(double x);

// The four values at one argument.
struct KelvinValues {
    float ber, bei, berp, beip;
};
KelvinValues kelvin_values(double x);

// ber, bei, ber', bei' at x times e^(-x/sqrt 2), in double precision. The
// four grow together like e^(x/sqrt 2)/sqrt(2 pi x); ratios of their
// products (the plate terms Zd, Zv, Zm, Zw of UHX-13.5.4) are formed from
// these so that they neither overflow nor lose digits at a large Xa.
struct KelvinScaled {
    double ber = 0, bei = 0, berp = 0, beip = 0;
};
KelvinScaled kelvin_scaled(double x);

// sqrt(2) / 2: the growth rate of the Kelvin functions, e^(x sqrt(2)/2).
inline constexpr double kKelvinGrowth = 0.70710678118654752440;

}  // namespace hx
