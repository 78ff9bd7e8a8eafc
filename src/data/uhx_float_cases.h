// Result blocks of the ASME floating-tubesheet analysis (VIII-1 UHX-14):
//   UHX_FLOAT_CASES    70 entries of 64 values; value (slot k, side s,
//                      case c) of entry e at 64 (e - 1) + (k - 1) + 4 (s - 1)
//                      + 8 (c - 1) + 1; the analysis fills slot 1, side 1
//                      (front) or 2 (rear), cases 1 to 8;
//   UHX_FLOAT_RESULTS  word 1 the tubesheet operating temperature, word 4
//                      the configuration letters (bytes 1-3), and the
//                      conical-channel values.
// Run-scoped; `computed` marks the (side, case) values written in this run
// so that a reader never takes a value of a case not computed.
#pragma once

#include <array>

#include "data/cells.h"

namespace hx {

struct UHX_FLOAT_CASES {
    static constexpr int kEntries = 70;
    Cells<float, kEntries * 64> value;
    std::array<std::array<bool, 8>, 2> computed{};  // [side - 1][case - 1]
    float& at(int entry, int side, int load_case, int slot = 1) {
        return value(64 * (entry - 1) + (slot - 1) + 4 * (side - 1) + 8 * (load_case - 1) + 1);
    }
    float at(int entry, int side, int load_case, int slot = 1) const {
        return value(64 * (entry - 1) + (slot - 1) + 4 * (side - 1) + 8 * (load_case - 1) + 1);
    }
};

struct UHX_FLOAT_RESULTS {
    Cells<float, 60> word;
    std::array<char, 3> config{'d', ' ', ' '};  // word 4: stationary, floating, analysed
};

}  // namespace hx
