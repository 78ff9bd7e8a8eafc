// The Master Array and the further component arrays: one table of 6200
// single-precision cells numbered from 1. Column c (1..31) holds cell
// 200 * (c - 1) + k for component k (1..200). Columns 1..15 (cells 1..3000)
// are the Master Array proper, ZTYP, ZMAT, ZOD, ZTKS, ZNO, ZDIMA..ZDIMJ;
// columns 16..31 (cells 3001..6200) are the component arrays 16..31. The two
// parts are contiguous in the numbering, so a routine may reach a value of the
// component arrays by a cell number above 3000.
//
// A component exists when its ZMAT cell is above 0; removing a component sets
// that cell to 0. A dimension cell of 0 means that no value was given. Codes
// (types, materials, options) are whole numbers held in reals and compared for
// equality.
#pragma once

#include "data/cells.h"

namespace hx {

inline constexpr int kComponents = 200;
inline constexpr int kMasterColumns = 31;
inline constexpr int kMasterCells = kComponents * kMasterColumns;  // 6200
// Cells 1..3000 (columns 1..15): the part that the change codes may address.
inline constexpr int kMasterArrayCells = kComponents * 15;

// Column numbers of the table.
namespace col {
inline constexpr int ZTYP = 1;
inline constexpr int ZMAT = 2;
inline constexpr int ZOD = 3;
inline constexpr int ZTKS = 4;
inline constexpr int ZNO = 5;
inline constexpr int ZDIMA = 6;
inline constexpr int ZDIMB = 7;
inline constexpr int ZDIMC = 8;
inline constexpr int ZDIMD = 9;
inline constexpr int ZDIME = 10;
inline constexpr int ZDIMF = 11;
inline constexpr int ZDIMG = 12;
inline constexpr int ZDIMH = 13;
inline constexpr int ZDIMI = 14;
inline constexpr int ZDIMJ = 15;
inline constexpr int FIRST_ARRAY = 16;  // component arrays 16..31
}  // namespace col

// The cell number of component k in column c.
constexpr long long master_cell_number(int c, long long k) {
    return static_cast<long long>(kComponents) * (c - 1) + k;
}

struct MASTER_ARRAY {
    Cells<float, kMasterCells> cell;
};

}  // namespace hx
