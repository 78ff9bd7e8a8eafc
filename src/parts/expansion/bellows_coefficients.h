// The coefficient look-ups of bellows expansion joints, ASME VIII-1
// Mandatory Appendix 26: Cp, Cf and Cd of U-shaped bellows (26-6, 26-7) from
// C1 and C2 by the polynomial tables, and B1, B2 and B3 of toroidal bellows
// (26-8) from 6.61 r^2 / (Dm tp).
#pragma once

#include <array>

namespace hx {

// The four polynomial tables: 13 rows (C2 = 0.2 .. 4.0) of six coefficients
// a0..a5 of C1: Cp for C1 <= 0.3, Cp for C1 > 0.3, Cf, Cd.
struct BellowsCoefficientTables {
    using Table = std::array<std::array<float, 6>, 13>;
    Table cp_low, cp_high, cf, cd;
};

// The row C2 values of the tables.
inline constexpr std::array<float, 13> kBellowsC2Rows{0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f,
                                                      1.6f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f};

// The tables the engine carries: none. Only the first rows of the published
// tables are at hand, not the full tables, and no coefficient is invented.
const BellowsCoefficientTables* bellows_coefficient_tables();

// Evaluates one table at C1 (polynomial) between its two bracketing C2 rows,
// linearly in C2; below 0.2 and above 4.0 along the slope of the end rows.
float bellows_table_value(const BellowsCoefficientTables::Table& table, float c1, float c2);

// B_BELLOWS_COEFFS: Cp, Cf, Cd from the given tables. Returns false, with
// the outputs untouched, when no tables are carried.
bool B_BELLOWS_COEFFS(float c1, float& cp, float& cf, float& cd, float c2,
                      const BellowsCoefficientTables* tables = bellows_coefficient_tables());

// B_TOROID_COEFFS: B1, B2, B3 of Appendix 26 Table 26-8 for x = 6.61 r^2 /
// (Dm tp): 1 for x below 1, row 20 from 20 on, linear between rows.
void B_TOROID_COEFFS(float x, float& b1, float& b2, float& b3);

}  // namespace hx
