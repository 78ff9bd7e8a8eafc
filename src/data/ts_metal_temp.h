// TS_METAL_TEMP: the tubesheet metal temperatures of the load cases, 174
// single-precision words numbered from 1. Words 1-43 describe the last call
// of B_TS_METAL_TEMP (39-42 are written by the floating analysis); words
// 44-173 are ten arrays of 13 words, one per load case; word 174 is the
// metal temperature the calling analysis adopts. The tubesheet reports and
// the analyses read it.
#pragma once

#include "data/cells.h"

namespace hx {

struct TS_METAL_TEMP {
    static constexpr int kWords = 174;
    static constexpr int kCases = 13;
    // Scalars of the last call.
    static constexpr int TS_DESIGN_TEMP = 1;
    static constexpr int SHELL_TEMP = 9;  // Ts used
    static constexpr int TUBE_TEMP = 10;  // Tt used
    static constexpr int CONDUCTIVITY = 14;
    static constexpr int UNIT_SYSTEM = 15;
    static constexpr int THICKNESS_FT = 16;  // L in feet (US) or metres
    static constexpr int BORE_AREA = 21;     // S per pitch cell
    static constexpr int CELL_AREA = 22;     // A per pitch cell
    static constexpr int FIN_PARAM = 24;     // m
    static constexpr int AREA_RATIO = 25;    // a = S / (A m)
    static constexpr int PSI = 26;
    static constexpr int PHI = 27;
    static constexpr int SHELL_FACE = 28;  // plate with tube holes
    static constexpr int TUBE_FACE = 29;
    static constexpr int MAX_FACE = 30;
    static constexpr int MEAN_METAL = 31;
    static constexpr int PLATE_SHELL_FACE = 36;  // plain plate
    static constexpr int PLATE_TUBE_FACE = 37;
    static constexpr int PLATE_MAX_FACE = 38;
    static constexpr int THICKNESS = 43;
    static constexpr int ADOPTED_TEMP = 174;
    // Per-load-case arrays (j = 1..10 in this order).
    enum CaseArray {
        LC_MEAN = 1,
        LC_SHELL_TEMP,
        LC_TUBE_TEMP,
        LC_TUBE_FACE,
        LC_SHELL_FACE,
        LC_MAX_FACE,
        LC_PLATE_SHELL_FACE,
        LC_PLATE_TUBE_FACE,
        LC_PLATE_MAX_FACE,
        LC_RESULT
    };

    Cells<float, kWords> word;

    float& at(CaseArray j, int load_case) { return word(43 + kCases * (j - 1) + load_case); }
    float at(CaseArray j, int load_case) const { return word(43 + kCases * (j - 1) + load_case); }
};

}  // namespace hx
