// Kelvin functions ber, bei and their first derivatives ber', bei' of the
// tubesheet parameter X_a (ASME VIII-1 UHX-13 and UHX-14, VIII-2 4.18), as
// truncated power series summed in double precision and returned in single
// precision.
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
// Single-precision accurate up to x = 22; beyond, the 16-term (ber) or
// 15-term sums.
float B_KELVIN_BER(double x);
float B_KELVIN_BEI(double x);
float B_KELVIN_BERP(double x);
float B_KELVIN_BEIP(double x);

// The four values at one argument.
struct KelvinValues {
    float ber, bei, berp, beip;
};
KelvinValues kelvin_values(double x);

}  // namespace hx
