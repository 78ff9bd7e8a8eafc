#include "parts/tubesheets/kelvin_functions.h"

#include <gtest/gtest.h>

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

// Five significant figures: a relative tolerance of 5e-6.
void expect_five_figures(double got, double want) {
    EXPECT_NEAR(got, want, 5e-6 * std::abs(want)) << "published " << want;
}

TEST(KelvinFunctions, MatchPublishedTables) {
    for (const KelvinRow& r : kPublished) {
        SCOPED_TRACE(r.x);
        expect_five_figures(B_KELVIN_BER(r.x), r.ber);
        expect_five_figures(B_KELVIN_BEI(r.x), r.bei);
        expect_five_figures(B_KELVIN_BERP(r.x), r.berp);
        expect_five_figures(B_KELVIN_BEIP(r.x), r.beip);
    }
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

// Beyond x = 22 the sum is truncated at 16 terms (ber): at x = 25 the
// truncated sum gives 9797.49 where the function's value is 9797.72.
TEST(KelvinFunctions, TruncatedBeyondTwentyTwo) {
    EXPECT_NEAR(B_KELVIN_BER(25.0), 9797.49, 0.02);
}

TEST(KelvinFunctions, FactorialTable) {
    EXPECT_EQ(B_FACTORIAL(0), 1.0);
    EXPECT_EQ(B_FACTORIAL(10), 3628800.0);
    EXPECT_EQ(B_FACTORIAL(30), 2.6525285981219107e32);
    EXPECT_EQ(B_FACTORIAL(31), 0.0);
}

}  // namespace
}  // namespace hx
