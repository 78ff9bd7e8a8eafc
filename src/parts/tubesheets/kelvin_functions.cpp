#include "parts/tubesheets/kelvin_functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>

#include "util/pi.h"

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

// N = min(15, trunc(x/2 + 4)): 4 terms below x = 2, one more per 2 of x.
constexpr int kMostTerms = 15;
int term_count(double x) {
    const double n = 0.5 * x + 4.0;
    if (!(n < kMostTerms)) return kMostTerms;  // also an infinite or undefined argument
    return n > 0 ? static_cast<int>(n) : 0;
}

// (n!)^2 for n = 0..2N, each the square of the table's n! rounded once.
constexpr std::array<double, 2 * kMostTerms + 1> kSquaredFactorial = [] {
    std::array<double, 2 * kMostTerms + 1> sq{};
    for (std::size_t n = 0; n < sq.size(); ++n) sq[n] = kFactorial[n] * kFactorial[n];
    return sq;
}();

// u^n for n = 0..4N as binary powering forms it: the product, in rising
// order of the bits of n, of u, u^2, u^4, ... (each the square of the one
// before), starting from 1. That product without its last factor is u^m,
// m = n - 2^j for the highest bit 2^j of n, so u^(2^j + m) = u^m u^(2^j)
// for 0 < m < 2^j, and u^(2^j) is the square itself: every power rounds
// exactly as powering n afresh would, at one product each. Only the
// powers up to 4N are formed (and read).
struct Powers {
    std::array<double, 4 * kMostTerms + 1> of;
    Powers(double u, int top) {
        of[0] = 1.0;
        double square = u;
        for (int high = 1; high <= top; high *= 2) {
            of[static_cast<std::size_t>(high)] = square;
            const int last = std::min(2 * high - 1, top);
            for (int n = high + 1; n <= last; ++n)
                of[static_cast<std::size_t>(n)] = of[static_cast<std::size_t>(n - high)] * square;
            square *= square;
        }
    }
};

// The truncated power series, unscaled: the four sums in one pass over k,
// each summed in rising k as its own series. ber takes k = 0..N, bei
// k = 0..N-1, ber' and bei' k = 1..N.
KelvinScaled series(double x) {
    const double u = 0.5 * x;
    const int n = term_count(x);
    const Powers p(u, 4 * n);
    KelvinScaled v;
    // Term k of each sum with its sign, (-1)^k for ber, bei, ber' and
    // (-1)^(k-1) for bei', applied by adding or subtracting the term: s + (-t)
    // and s - t round alike, as do (-a)/b and -(a/b). The terms go in pairs,
    // an even k and an odd one, so that each sign is fixed.
    const auto term = [&](int k, bool odd) {
        const auto i = static_cast<std::size_t>(k);
        const auto add = [odd](double& sum, double t, bool flip = false) {
            sum = odd != flip ? sum - t : sum + t;
        };
        add(v.ber, p.of[4 * i] / kSquaredFactorial[2 * i]);
        if (k <= n - 1) add(v.bei, p.of[4 * i + 2] / kSquaredFactorial[2 * i + 1]);
        if (k >= 1) {
            add(v.berp, (2.0 * k) * p.of[4 * i - 1] / kSquaredFactorial[2 * i]);
            add(v.beip, (2.0 * k - 1.0) * p.of[4 * i - 3] / kSquaredFactorial[2 * i - 1], true);
        }
    };
    int k = 0;
    for (; k + 1 <= n; k += 2) {
        term(k, false);
        term(k + 1, true);
    }
    if (k <= n) term(k, false);
    return v;
}

// From this argument on the asymptotic expansion replaces the series: at
// x = 16 it is correct to a few units of double precision, while the
// series' truncation error grows past single precision beyond x = 22.
constexpr double kAsymptoticFrom = 16.0;

using Complex = std::complex<double>;

// I_nu(z) e^(-x/sqrt 2) for z = x e^(i pi/4), nu = 0 or 1 (DLMF 10.40.5,
// valid for -pi/2 < arg z < 3pi/2):
//   I_nu(z) ~ e^z/sqrt(2 pi z) sum (-1)^k a_k/z^k
//             + i e^(i nu pi) e^(-z)/sqrt(2 pi z) sum a_k/z^k,
//   a_k = (4nu^2 - 1)(4nu^2 - 9)...(4nu^2 - (2k-1)^2)/(k! 8^k).
// Both sums stop at the smallest term, which at |z| >= 16 is below 1e-15
// of the first; e^z e^(-x/sqrt 2) = e^(i x/sqrt 2) keeps the result of
// order 1/sqrt(x).
// The stopping tests compare moduli as std::abs (hypot, within an ulp of
// the modulus) gives them. The estimate sqrt(re^2 + im^2) is within 1e-15
// of the modulus for moduli between 1e-140 and 1e140; two estimates that
// differ by more than kEstimateBand of either order the moduli the same
// way, so the moduli are worked out only where the estimates come closer.
constexpr double kEstimateBand = 1e-13;
double estimate(const Complex& v) {
    return std::sqrt(v.real() * v.real() + v.imag() * v.imag());
}
enum class Order { Less, Greater, Unknown };
Order order_of(double a, double b) {
    constexpr double kLow = 1e-140, kHigh = 1e140;
    if (!(a >= kLow && a <= kHigh && b >= kLow && b <= kHigh)) return Order::Unknown;
    if (a < b * (1 - kEstimateBand)) return Order::Less;
    if (a > b * (1 + kEstimateBand)) return Order::Greater;
    return Order::Unknown;
}

Complex scaled_bessel_i(int nu, double x, Complex z) {
    const double mu = 4.0 * nu * nu;
    Complex term = 1.0, alternating = 0.0, plain = 0.0;
    double term_estimate = 1.0;
    for (int k = 1; k < 200; ++k) {
        alternating += (k % 2 == 1) ? term : -term;
        plain += term;
        const double odd = 2.0 * k - 1.0;
        const Complex next = term * (mu - odd * odd) / (8.0 * k * z);
        // Stop at the smallest term (|next| >= |term|) or where the next
        // term no longer counts (|next| < 1e-17 |plain|).
        const double next_estimate = estimate(next);
        const Order rising = order_of(next_estimate, term_estimate);
        if (rising == Order::Unknown ? std::abs(next) >= std::abs(term) : rising == Order::Greater)
            break;
        const Order small = order_of(next_estimate, 1e-17 * estimate(plain));
        if (small == Order::Unknown ? std::abs(next) < 1e-17 * std::abs(plain)
                                    : small == Order::Less)
            break;
        term = next;
        term_estimate = next_estimate;
    }
    const double phase = kKelvinGrowth * x;
    const Complex grow = std::polar(1.0, phase);
    const Complex decay = std::polar(std::exp(-2.0 * phase), -phase);
    const Complex side = nu == 0 ? Complex(0.0, 1.0) : Complex(0.0, -1.0);  // i e^(i nu pi)
    return (grow * alternating + side * decay * plain) / std::sqrt(2.0 * kPiDouble * z);
}

KelvinScaled asymptotic_scaled(double x) {
    const Complex rotation = std::polar(1.0, 0.25 * kPiDouble);  // e^(i pi/4)
    const Complex z = x * rotation;
    const Complex value = scaled_bessel_i(0, x, z);
    const Complex slope = rotation * scaled_bessel_i(1, x, z);
    return {value.real(), value.imag(), slope.real(), slope.imag()};
}

// Above the series' range or not (also for an undefined argument, which
// the series handles as it always did).
bool asymptotic(double x) {
    return x >= kAsymptoticFrom;
}

KelvinScaled times(const KelvinScaled& v, double factor) {
    return {v.ber * factor, v.bei * factor, v.berp * factor, v.beip * factor};
}

KelvinScaled unscaled(double x) {
    if (!asymptotic(x)) return series(x);
    return times(asymptotic_scaled(x), std::exp(kKelvinGrowth * x));
}

}  // namespace

double B_FACTORIAL(int64_t n) {
    if (n < 0 || n > 30) return 0.0;
    return kFactorial[static_cast<std::size_t>(n)];
}

float B_KELVIN_BER(double x) {
    return static_cast<float>(unscaled(x).ber);
}

float B_KELVIN_BEI(double x) {
    return static_cast<float>(unscaled(x).bei);
}

float B_KELVIN_BERP(double x) {
    return static_cast<float>(unscaled(x).berp);
}

float B_KELVIN_BEIP(double x) {
    return static_cast<float>(unscaled(x).beip);
}

KelvinValues kelvin_values(double x) {
    const KelvinScaled v = unscaled(x);
    return {static_cast<float>(v.ber), static_cast<float>(v.bei), static_cast<float>(v.berp),
            static_cast<float>(v.beip)};
}

KelvinScaled kelvin_scaled(double x) {
    if (asymptotic(x)) return asymptotic_scaled(x);
    return times(series(x), std::exp(-kKelvinGrowth * x));
}

}  // namespace hx
