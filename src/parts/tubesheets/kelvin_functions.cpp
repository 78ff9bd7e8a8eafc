#include "parts/tubesheets/kelvin_functions.h"

#include <array>

namespace hx {

namespace {

// FACTORIAL_TABLE: n! for n = 0..30, each the exact integer rounded to the
// nearest double.
constexpr std::array<double, 31> kFactorial = {
    1.0,
    1.0,
    2.0,
    6.0,
    24.0,
    120.0,
    720.0,
    5040.0,
    40320.0,
    362880.0,
    3628800.0,
    39916800.0,
    479001600.0,
    6227020800.0,
    87178291200.0,
    1307674368000.0,
    20922789888000.0,
    355687428096000.0,
    6402373705728000.0,
    1.21645100408832e+17,
    2.43290200817664e+18,
    5.109094217170944e+19,
    1.1240007277776077e+21,
    2.585201673888498e+22,
    6.204484017332394e+23,
    1.5511210043330986e+25,
    4.0329146112660565e+26,
    1.0888869450418352e+28,
    3.0488834461171387e+29,
    8.841761993739702e+30,
    2.6525285981219107e+32,
};

// u^n by binary powering (n >= 0; u^0 = 1, also for u = 0).
double power(double u, int n) {
    double result = 1.0;
    double base = u;
    while (n > 0) {
        if (n & 1) result *= base;
        base *= base;
        n >>= 1;
    }
    return result;
}

// N = min(15, trunc(x/2 + 4)): 4 terms below x = 2, one more per 2 of x.
int term_count(double x) {
    const double n = 0.5 * x + 4.0;
    if (!(n < 15.0)) return 15;  // also an infinite or undefined argument
    return n > 0 ? static_cast<int>(n) : 0;
}

double sign(int k) {
    return (k % 2 == 0) ? 1.0 : -1.0;
}

double squared_factorial(int n) {
    const double f = B_FACTORIAL(n);
    return f * f;
}

}  // namespace

double B_FACTORIAL(int64_t n) {
    if (n < 0 || n > 30) return 0.0;
    return kFactorial[static_cast<std::size_t>(n)];
}

float B_KELVIN_BER(double x) {
    const double u = 0.5 * x;
    const int n = term_count(x);
    double sum = 0.0;
    for (int k = 0; k <= n; ++k) sum += sign(k) * power(u, 4 * k) / squared_factorial(2 * k);
    return static_cast<float>(sum);
}

float B_KELVIN_BEI(double x) {
    const double u = 0.5 * x;
    const int n = term_count(x);
    double sum = 0.0;
    for (int k = 0; k <= n - 1; ++k)
        sum += sign(k) * power(u, 4 * k + 2) / squared_factorial(2 * k + 1);
    return static_cast<float>(sum);
}

float B_KELVIN_BERP(double x) {
    const double u = 0.5 * x;
    const int n = term_count(x);
    double sum = 0.0;
    for (int k = 1; k <= n; ++k)
        sum += sign(k) * (2.0 * k) * power(u, 4 * k - 1) / squared_factorial(2 * k);
    return static_cast<float>(sum);
}

float B_KELVIN_BEIP(double x) {
    const double u = 0.5 * x;
    const int n = term_count(x);
    double sum = 0.0;
    for (int k = 1; k <= n; ++k)
        sum += sign(k - 1) * (2.0 * k - 1.0) * power(u, 4 * k - 3) / squared_factorial(2 * k - 1);
    return static_cast<float>(sum);
}

KelvinValues kelvin_values(double x) {
    return {B_KELVIN_BER(x), B_KELVIN_BEI(x), B_KELVIN_BERP(x), B_KELVIN_BEIP(x)};
}

}  // namespace hx
