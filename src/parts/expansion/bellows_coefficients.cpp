/*
 * Supplies the design coefficients of expansion bellows by interpolation. For Cp, Cf and Cd,
 * fifth-degree polynomials in C1 are evaluated for the two C2 rows around the wanted value and
 * blended linearly; these need a table set from the caller. The toroidal B1, B2 and B3 come from a
 * built-in table with one row per whole x.
 */
#include "parts/expansion/bellows_coefficients.h"

#include <cmath>
#include <limits>

namespace hx {

namespace {

// Appendix 26, the coefficients B1, B2, B3 of toroidal bellows, x = 0 .. 20.
constexpr float kToroid[21][3] = {
    {1.0f, 1.0f, 1.0f},   {1.1f, 1.0f, 1.1f},  {1.4f, 1.0f, 1.3f},  {2.0f, 1.0f, 1.5f},
    {2.8f, 1.0f, 1.9f},   {3.6f, 1.0f, 2.3f},  {4.6f, 1.1f, 2.8f},  {5.7f, 1.2f, 3.3f},
    {6.8f, 1.4f, 3.8f},   {8.0f, 1.5f, 4.4f},  {9.2f, 1.6f, 4.9f},  {10.6f, 1.7f, 5.4f},
    {12.0f, 1.8f, 5.9f},  {13.2f, 2.0f, 6.4f}, {14.7f, 2.1f, 6.9f}, {16.0f, 2.2f, 7.4f},
    {17.4f, 2.3f, 7.9f},  {18.9f, 2.4f, 8.5f}, {20.3f, 2.6f, 9.0f}, {21.9f, 2.7f, 9.5f},
    {23.3f, 2.8f, 10.0f},
};

float polynomial(const std::array<float, 6>& a, float x) {
    // Horner's scheme, with the coefficients in ascending powers: a[0] is the constant term.
    float v = a[5];
    for (int i = 4; i >= 0; --i) v = v * x + a[i];
    return v;
}

}  // namespace

const BellowsCoefficientTables* bellows_coefficient_tables() {
    return nullptr;
}

float bellows_table_value(const BellowsCoefficientTables::Table& table, float c1, float c2) {
    // Bracketing rows: C2 <= 0.2 uses rows 0.2 and 0.4, C2 > 4.0 rows 3.5
    // and 4.0, otherwise the band (lo, hi] that holds C2.
    std::size_t hi = 1;
    while (hi + 1 < kBellowsC2Rows.size() && c2 > kBellowsC2Rows[hi]) ++hi;
    const std::size_t lo = hi - 1;
    const float v0 = polynomial(table[lo], c1), v1 = polynomial(table[hi], c1);
    const float x0 = kBellowsC2Rows[lo], x1 = kBellowsC2Rows[hi];
    // C2 itself is not clamped, so values outside the rows extrapolate along the end pair: C2 =
    // 0.1 gives v0 - 0.5 (v1 - v0).
    return v0 + (v1 - v0) / (x1 - x0) * (c2 - x0);
}

bool B_BELLOWS_COEFFS(float c1, float& cp, float& cf, float& cd, float c2,
                      const BellowsCoefficientTables* tables) {
    // The three outputs stay untouched on false, so the caller has to test the result before using
    // them.
    if (tables == nullptr) return false;
    cp = bellows_table_value(c1 <= 0.3f ? tables->cp_low : tables->cp_high, c1, c2);
    cf = bellows_table_value(tables->cf, c1, c2);
    cd = bellows_table_value(tables->cd, c1, c2);
    return true;
}

void B_TOROID_COEFFS(float x, float& b1, float& b2, float& b3) {
    // NaN and values below 1 take the first row.
    const int i = x >= 1 ? (x >= 20 ? 20 : static_cast<int>(x)) : 0;
    // Stopping at 20 keeps row i + 1 inside the table.
    if (i <= 0 || i >= 20) {
        b1 = kToroid[i][0];
        b2 = kToroid[i][1];
        b3 = kToroid[i][2];
        return;
    }
    // For x = 6.5, halfway between rows 6 and 7, this gives B1 = 5.15, B2 = 1.15 and B3 = 3.05.
    const float f = x - static_cast<float>(i);
    b1 = kToroid[i][0] + f * (kToroid[i + 1][0] - kToroid[i][0]);
    b2 = kToroid[i][1] + f * (kToroid[i + 1][1] - kToroid[i][1]);
    b3 = kToroid[i][2] + f * (kToroid[i + 1][2] - kToroid[i][2]);
}

}  // namespace hx
