// Data of the tube layout that the run frame saves and the interface file
// fills: the layout scalars, the per-row tables and the exported rows.
#pragma once

#include <cstdint>

#include "data/cells.h"

namespace hx {

inline constexpr int kLayoutRows = 400;

// LAYOUT_HOST_INFO: the layout word (interface scalar 21000); 1 means the
// tube-row strings carry an existing layout; it is also the FORT74 record.
struct LAYOUT_HOST_INFO {
    int64_t layout_word = 0;
};

// TUBLAY_STATE: layout scalars and small lists, words numbered from 1.
//   1..16 pass-rib distances, 19..42 / 43..66 tie-rod X / Y positions,
//   67 tube-to-tube X distance, 77, 79, 81, 83 signed baffle-cut distances,
//   93 number of tie rods, 94 / 95 tie-rod / spacer diameters.
struct TUBLAY_STATE {
    Cells<float, 120> word;
};

// LAYOUT_ROWS: per-row working data of the tube layout.
struct LAYOUT_ROWS {
    Cells<int64_t, 16> group_first;   // first row of each row group
    Cells<int64_t, 16> group_count;   // row count of each group
    Cells<int64_t, 16> group_third;   // a third group table
    Cells<int64_t, 6> scalar;         // 3: row-group count, 5: row count
    Cells<float, kLayoutRows> row_x;
    Cells<float, kLayoutRows> row_y;
    Cells<int32_t, kLayoutRows> row_int;
    Cells<int32_t, kLayoutRows> row_tubes;
};

// LAYOUT_INPUT: band counts written by the band splitter of the layout.
struct LAYOUT_INPUT {
    Cells<float, 5> band_a;
    Cells<float, 5> band_b;
    float band_c = 0;
};

// TUBE_LOC_EXPORT: tube rows handed to the named-results export.
struct TUBE_LOC_EXPORT {
    Cells<float, kLayoutRows> x;
    Cells<float, kLayoutRows> y;
    int64_t row_count = 0;
    Cells<int64_t, kLayoutRows> tubes;
};

// LAYOUT_EXPORT: exported layout values.
struct LAYOUT_EXPORT {
    int64_t group_count = 0;
    Cells<int64_t, 16> group_first;
    Cells<int64_t, 16> group_rows;
    float tube_x_distance = 0;
    Cells<float, 4> baffle_cut;
    Cells<float, 16> pass_rib;
    Cells<float, 24> tie_rod_x;        // TieRodLocX (interface array 21002)
    Cells<float, 24> tie_rod_y;        // TieRodLocY (21003)
    float tie_rod_diameter = 0;
    float spacer_diameter = 0;
    float impingement_type = 0;
    float impingement_diameter = 0;
    float impingement_width = 0;
    float impingement_length = 0;
    float impingement_distance = 0;
    float impingement_thickness = 0;
    Cells<float, 24> seal_strip_angle;   // SealStripAngle (21006)
    Cells<float, 24> seal_strip_height;  // SealStripHeight (21005)
    Cells<float, 24> seal_strip_tks;     // SealStripTks (21004)
    Cells<float, 24> seal_strip_orient;  // SealStripOrient (21007)
    float shell_inlet_id = 0;
    float shell_outlet_id = 0;
    int64_t shell_inlet_orient = 0;
    int64_t shell_outlet_orient = 0;
};

}  // namespace hx
