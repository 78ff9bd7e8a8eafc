// Compiler of row tables (N_HORSUP) from their commented text sources.
//
// Source format: "#" starts a comment that runs to the end of the line; blank
// lines are allowed. Each other line is either a row of exactly `columns`
// numbers, or, before the first row, a directive
//     divide DIVISOR COLUMN...
// that divides the listed columns (numbered from 1) of every row by DIVISOR,
// so that a table published in one unit can be kept as published and
// compiled into the unit of the file. The result is exactly `rows` x
// `columns` 4-byte little-endian IEEE single-precision reals, row by row.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

struct RowTableResult {
    bool ok = false;
    std::vector<unsigned char> bytes;  // rows * columns * 4 bytes when ok
    std::string error;                 // "<source>:<line>: <reason>" when not ok
};

// Refused, naming the line: a row with another number of values, more or
// fewer rows than `rows`, a value that is not finite in single precision
// (also after the division), a directive after the first row, a divisor
// that is not a finite positive number, a column outside 1..columns or
// listed twice.
RowTableResult compile_row_table(std::string_view text, std::string_view source_name, int32_t rows,
                                 int32_t columns);

}  // namespace hx
