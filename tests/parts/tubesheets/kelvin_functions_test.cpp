#include "parts/tubesheets/kelvin_functions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <iterator>

#include "util/pi.h"

namespace hx {
namespace {

struct KelvinRow {
    double x;
    double ber, bei, berp, beip;
};

// Published values: Abramowitz and Stegun, Handbook of Mathematical
// Functions (NBS AMS 55, 1964), Table 9.12, at x = 1, 2 and 5; at x = 10,
// H. H. Lowell, Tables of the Bessel-Kelvin functions ber, bei, ker, kei and
// their derivatives (NASA TR R-32, 1959).
constexpr KelvinRow kPublished[] = {
    {1.0, 0.9843817812, 0.2495660400, -0.0624457522, 0.4973965115},
    {2.0, 0.7517341827, 0.9722916273, -0.4930671247, 0.9170136134},
    {5.0, -6.230082479, 0.1160343816, -3.845339473, -4.354140515},
    {10.0, 138.8404659, 56.37045855, 51.19525839, 135.3093017},
};

// The four functions of each row, each to `tolerance` of its own value;
// kelvin_values gives the same four.
void expect_rows(const KelvinRow* begin, const KelvinRow* end, double tolerance) {
    for (const KelvinRow* r = begin; r != end; ++r) {
        SCOPED_TRACE(r->x);
        const KelvinValues v = kelvin_values(r->x);
        const double want[] = {r->ber, r->bei, r->berp, r->beip};
        const float got[] = {B_KELVIN_BER(r->x), B_KELVIN_BEI(r->x), B_KELVIN_BERP(r->x),
                             B_KELVIN_BEIP(r->x)};
        const float together[] = {v.ber, v.bei, v.berp, v.beip};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(got[i], want[i], tolerance * std::abs(want[i])) << "function " << i;
            EXPECT_EQ(together[i], got[i]) << "function " << i;
        }
    }
}

// Five significant figures: a relative tolerance of 5e-6.
TEST(KelvinFunctions, MatchPublishedTables) {
    expect_rows(std::begin(kPublished), std::end(kPublished), 5e-6);
}

TEST(KelvinFunctions, ZeroArgumentGivesTheSeriesLeadingTerms) {
    EXPECT_EQ(B_KELVIN_BER(0.0), 1.0f);
    EXPECT_EQ(B_KELVIN_BEI(0.0), 0.0f);
    EXPECT_EQ(B_KELVIN_BERP(0.0), 0.0f);
    EXPECT_EQ(B_KELVIN_BEIP(0.0), 0.0f);
}

// Term count N = min(15, trunc(x/2 + 4)): at x = 1.999 N = 4, so ber takes
// 5 terms; the sixth term u^20/(10!)^2 (u = 0.9995, ~7.5e-14) is far below
// single precision, so both sides of the step agree with the function.
TEST(KelvinFunctions, TermCountStepKeepsSinglePrecision) {
    // ber(1.999) = 1 - u^4/4 + u^8/576 - u^12/518400 + u^16/(8!)^2 with
    // u = 0.9995: 1 - 0.2495004 + 0.0017292 - 0.0000019 + 0.0000000
    // = 0.7522269.
    EXPECT_NEAR(B_KELVIN_BER(1.999), 0.7522269, 1e-6);
    EXPECT_NEAR(B_KELVIN_BER(2.0), 0.7517342, 1e-6);
}

// Large arguments, where the power series no longer serves and the
// asymptotic expansion takes over (from x = 16). Reference values computed
// independently with python3 + mpmath 1.3.0 at 40 significant digits:
// mpmath.ber(0, x), mpmath.bei(0, x) by their hypergeometric series, and the
// derivatives as ber' = (ber_1 + bei_1)/sqrt 2, bei' = (bei_1 - ber_1)/sqrt 2
// (A&S 9.9.14), cross-checked against mpmath.diff of ber and bei. The series
// summed to N = 15 gave ber(25) = 9797.49 (function 9797.717), ber(30) off
// by 2e-3 of the modulus and garbage at 40; x = 15.999 and 16 straddle the
// change of method.
constexpr KelvinRow kLargeArgument[] = {
    {15.999, -664.842279, -8184.71064, 5341.448291, -5999.236418},
    {16.0, -659.4969044, -8190.71002, 5349.301905, -5999.523615},
    {25.0, 9797.71695, -3808789.911, 2700522.318, -2609578.749},
    {30.0, -46117602.58, 109955713.2, -109598679.1, 43292237.22},
    {40.0, -1.125966969e11, 4.562813029e10, -1.104707881e11, -4.793324327e10},
    {80.0, 1.53515326e23, -6.023968477e22, 1.501868741e23, 6.633532634e22},
    {100.0, 7.368706878e28, 1.906911409e29, -8.310516898e28, 1.859891446e29},
};

// Each value to 1e-6 of itself (single precision, with the reference
// rounded to ten figures).
TEST(KelvinFunctions, LargeArgumentsMatchIndependentValues) {
    expect_rows(std::begin(kLargeArgument), std::end(kLargeArgument), 1e-6);
}

// The scaled values e^(-x/sqrt 2) (ber, bei, ber', bei') in double
// precision, same mpmath computation, 16 figures. The series side at
// x = 10: the published values above times e^(-10/sqrt 2) = 8.493257e-4
// (ber 138.8404659 -> 0.1179208, bei 56.37045855 -> 0.04787688, ber'
// 51.19525839 -> 0.04348145, bei' 135.3093017 -> 0.1149217).
TEST(KelvinFunctions, ScaledValuesHoldDoublePrecision) {
    const struct {
        double x, ber, bei, berp, beip, tol;
    } rows[] = {
        {16.0, -0.008048808420869556, -0.09996325281868401, 0.06528538031174359,
         -0.07322098993562638, 1e-13},
        {40.0, -0.05858989542419381, 0.0237426803458943, -0.05748367494419649, -0.02494215006991138,
         1e-13},
        {80.0, 0.04156673227880696, -0.01631085908416229, 0.04066550063650524, 0.01796135162994311,
         1e-13},
        {10.0, 0.1179208, 0.04787688, 0.04348145, 0.1149217, 5e-7},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.x);
        const KelvinScaled s = kelvin_scaled(r.x);
        EXPECT_NEAR(s.ber, r.ber, r.tol * std::abs(r.ber));
        EXPECT_NEAR(s.bei, r.bei, r.tol * std::abs(r.bei));
        EXPECT_NEAR(s.berp, r.berp, r.tol * std::abs(r.berp));
        EXPECT_NEAR(s.beip, r.beip, r.tol * std::abs(r.beip));
    }
}

// The series as written term by term: u^n by binary powering afresh for
// every term, (n!)^2 from the factorial table, each sum in rising k.
KelvinScaled series_term_by_term(double x) {
    const auto power = [](double u, int n) {
        double result = 1.0, base = u;
        for (; n > 0; n >>= 1, base *= base)
            if (n & 1) result *= base;
        return result;
    };
    const auto sq = [](int n) { return B_FACTORIAL(n) * B_FACTORIAL(n); };
    const auto sign = [](int k) { return k % 2 == 0 ? 1.0 : -1.0; };
    const double u = 0.5 * x;
    const int n = std::min(15, static_cast<int>(0.5 * x + 4.0));
    KelvinScaled v;
    for (int k = 0; k <= n; ++k) v.ber += sign(k) * power(u, 4 * k) / sq(2 * k);
    for (int k = 0; k <= n - 1; ++k) v.bei += sign(k) * power(u, 4 * k + 2) / sq(2 * k + 1);
    for (int k = 1; k <= n; ++k) v.berp += sign(k) * (2.0 * k) * power(u, 4 * k - 1) / sq(2 * k);
    for (int k = 1; k <= n; ++k)
        v.beip += sign(k - 1) * (2.0 * k - 1.0) * power(u, 4 * k - 3) / sq(2 * k - 1);
    return v;
}

// The four series share one set of powers of u, each formed from a smaller
// one; they must round exactly as the series written term by term, so that
// no result moves: bit for bit over the series' range (x < 16), every term
// count from 4 to 11 and the exact steps of the count (x = 2, 4, ...).
TEST(KelvinFunctions, SharedPowersGiveTheTermByTermSeries) {
    for (int i = 0; i < 1600; ++i) {
        const double x = i % 200 == 0 ? i / 100.0 : i * 0.00999377;
        SCOPED_TRACE(x);
        const KelvinScaled want = series_term_by_term(x);
        const double scale = std::exp(-kKelvinGrowth * x);
        const KelvinScaled got = kelvin_scaled(x);
        EXPECT_EQ(got.ber, want.ber * scale);
        EXPECT_EQ(got.bei, want.bei * scale);
        EXPECT_EQ(got.berp, want.berp * scale);
        EXPECT_EQ(got.beip, want.beip * scale);
        const KelvinValues f = kelvin_values(x);
        EXPECT_EQ(f.ber, static_cast<float>(want.ber));
        EXPECT_EQ(f.beip, static_cast<float>(want.beip));
    }
}

// The asymptotic expansion as first written: I0 and I1 at z = x e^(i pi/4)
// with both sums stopped by the moduli of the terms themselves (std::abs
// at every step), times e^(-x/sqrt 2).
KelvinScaled asymptotic_with_moduli(double x) {
    using Complex = std::complex<double>;
    const Complex rotation = std::polar(1.0, 0.25 * kPiDouble);
    const Complex z = x * rotation;
    const auto bessel = [&](int nu) {
        const double mu = 4.0 * nu * nu;
        Complex term = 1.0, alternating = 0.0, plain = 0.0;
        for (int k = 1; k < 200; ++k) {
            alternating += (k % 2 == 1) ? term : -term;
            plain += term;
            const double odd = 2.0 * k - 1.0;
            const Complex next = term * (mu - odd * odd) / (8.0 * k * z);
            if (std::abs(next) >= std::abs(term) || std::abs(next) < 1e-17 * std::abs(plain)) break;
            term = next;
        }
        const double phase = kKelvinGrowth * x;
        const Complex grow = std::polar(1.0, phase);
        const Complex decay = std::polar(std::exp(-2.0 * phase), -phase);
        const Complex side = nu == 0 ? Complex(0.0, 1.0) : Complex(0.0, -1.0);
        return (grow * alternating + side * decay * plain) / std::sqrt(2.0 * kPiDouble * z);
    };
    const Complex value = bessel(0), slope = rotation * bessel(1);
    return {value.real(), value.imag(), slope.real(), slope.imag()};
}

// The stopping tests of the expansion decide from cheap estimates of the
// moduli where those settle the comparison: the same terms are summed, so
// every value is bit for bit the one of the moduli at every step, over a
// dense table of the expansion's range (x from 16 to past the single-
// precision overflow at 125, in steps of 0.0097 and at single-precision
// arguments as the plate terms pass them).
TEST(KelvinFunctions, AsymptoticStopsAsTheModuliDo) {
    const auto check = [](double x) {
        const KelvinScaled want = asymptotic_with_moduli(x);
        const KelvinScaled got = kelvin_scaled(x);
        ASSERT_EQ(got.ber, want.ber) << x;
        ASSERT_EQ(got.bei, want.bei) << x;
        ASSERT_EQ(got.berp, want.berp) << x;
        ASSERT_EQ(got.beip, want.beip) << x;
    };
    for (int i = 0; i < 12000; ++i) check(16.0 + 0.0097 * i);
    for (float x = 16.0f; x < 130.0f; x = std::nextafter(x, 200.0f) + 0.0013f * x) check(x);
}

TEST(KelvinFunctions, FactorialTable) {
    EXPECT_EQ(B_FACTORIAL(0), 1.0);
    EXPECT_EQ(B_FACTORIAL(10), 3628800.0);
    EXPECT_EQ(B_FACTORIAL(30), 2.6525285981219107e32);
    EXPECT_EQ(B_FACTORIAL(31), 0.0);
}

}  // namespace
}  // namespace hx
