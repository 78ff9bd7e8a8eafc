// The shared result blocks of the expansion joints: the flanged-and-flued
// joint's summary (EXJ_DATA, EXJ_DIAMETERS), the thick-joint server's inputs
// and rows (EXJSRV_INPUTS, EXJSRV_ROWS), the row check's stress table
// (EXJ_STRESS_TABLE), the fixed-tubesheet load set the joint analysis may
// take (FIXED_TS_EXJ), and what the joint routines keep between their calls
// within one run.
#pragma once

#include <array>
#include <cstdint>

#include "data/cells.h"
#include "util/fixed_text.h"

namespace hx {

inline constexpr int kServerRows = 50;
inline constexpr int kServerColumns = 10;
inline constexpr int kServerInputs = 21;
inline constexpr int kServerTextWidth = 60;

// EXJ_DATA: words 1..80; the joint material code (words 25-26) is held as an
// 8-byte integer of its own.
struct EXJ_DATA {
    Cells<float, 80> word;
    int64_t joint_material = 0;
};

// EXJ_DIAMETERS: 1 shell ID corroded, 2 shell ID new, 3 outer-cylinder ID
// new, 4 outer-cylinder ID corroded.
struct EXJ_DIAMETERS {
    Cells<float, 4> word;
};

// EXJSRV_INPUTS: the 21 server inputs. Inputs 17, 19 and 20 are integers,
// the others doubles; `default_value` is the server's default spring rate of
// the side last asked.
struct EXJSRV_INPUTS {
    Cells<double, kServerInputs> real;
    Cells<int64_t, kServerInputs> integer;
    double default_value = 0;
};

// EXJSRV_ROWS: the rows of the last rows-mode request. Codes, names and texts
// have one copy; the ten columns one value per side (side fastest).
struct EXJSRV_ROWS {
    Cells<int16_t, kServerRows> code;
    std::array<FixedText<kServerTextWidth>, kServerRows> name{};
    std::array<FixedText<kServerTextWidth>, kServerRows> text{};
    float value[kServerColumns][kServerRows][2]{};  // [column][row][side]
};

// EXJ_STRESS_TABLE: what the row check leaves for the thick-joint pages.
struct EXJ_STRESS_TABLE {
    float by_code[7][kServerColumns][2]{};  // largest value per code, column, side
    float governing[7][2]{};                // per code: largest of columns 1-6, per side
    float column_max[kServerColumns]{};     // largest absolute value per column
    float row_count = 0;                    // written by every server results call
    float s = 0, s_ps = 0;
    int16_t exceeded_1_6 = 0;
    char marker_1_6[2][kServerRows]{};
    char marker_7_10[2][kServerRows]{};
    float allowable[2][kServerRows]{};
    int16_t exceeded_7_10 = 0;
};

// FIXED_TS_EXJ: the fixed-tubesheet calculation's own load set for the joint
// (words 141, 142: plate pressures of load cases 5 and 7; words 171-236: the
// load terms T1..T4 by (j, h)) and the words its joint pages print.
struct FIXED_TS_EXJ {
    Cells<float, 240> word;
};

// The thick-joint server held in this run: the loaded library, the object
// and its method table, the use count (0 or 1), the row count and row index.
struct COM_SERVER_STATE {
    void* library = nullptr;
    void* object = nullptr;
    void (*text_free)(char16_t*) = nullptr;  // the library's own text release
    int64_t use_count = 0;
    int64_t row_count = 0;
    int64_t row_index = 0;
    int64_t status = 0;
    bool reported_missing = false;
};

// What the joint routines keep between their calls within a run.
struct EXJ_MEMORY {
    // EXJDES_New: corroded thicknesses of the last mode-4 call, S_PS2.
    float t_corroded = 0, tc_corroded = 0, ts_corroded = 0;
    float sps2 = 0;
    // B_EXJANA: the j of the alternative load set.
    int j = 1;
    // B_BELLEJ: the meridional forming strain of the last evaluation.
    float em = 0;
    // The joint of this run was designed by the stage after the tubesheets.
    bool designed_here = false;
};

}  // namespace hx
