// The standard horizontal-support (saddle) table N_HORSUP: 8 rows of 10
// single-precision words, word 1 of each row a shell-diameter key.
#pragma once

#include <array>

namespace hx {

inline constexpr int kHorsupRows = 8;
inline constexpr int kHorsupColumns = 10;

struct HorizontalSupportTable {
    std::array<float, kHorsupRows * kHorsupColumns> words{};

    // Word w (1..10) of row r (1..8).
    float word(int row, int w) const {
        return words[static_cast<std::size_t>((row - 1) * 10 + w - 1)];
    }
};

// Open the program's N_HORSUP.PDA (direct access, read-only, must exist) on
// unit 3, read record 1 and close the unit. A missing file is reported to the
// host as a failed open; a missing or short record is reported on the host's
// console. Returns false in both cases, and the table is then not used.
bool read_horizontal_support_table(HorizontalSupportTable& table);

// The row the saddles take for a shell diameter in the file's length unit:
// with k the number of rows whose key is not above the diameter, row k, or
// row 2 when k is 1; 0 (no row) when the diameter lies below the first key or
// is not a number.
int horizontal_support_row(const HorizontalSupportTable& table, float diameter);

}  // namespace hx
