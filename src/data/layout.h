// Data of the tube layout that the run frame saves and the interface file
// fills: the layout scalars, the per-row tables and the exported rows.
#pragma once

#include <cstdint>
#include <vector>

#include "data/cells.h"

namespace hx {

inline constexpr int kLayoutRows = 400;

// LAYOUT_HOST_INFO: the layout word (interface scalar 21000); 1 means the
// tube-row strings carry an existing layout; it is also the FORT74 record.
struct LAYOUT_HOST_INFO {
    int64_t layout_word = 0;
    float otl_diameter = 0;  // outer tube limit of the finished layout (B_TUBE_ROWS)
};

// TUBLAY_STATE: layout scalars and small lists, words numbered from 1.
//   1..16 pass-rib distances, 19..42 / 43..66 tie-rod X / Y positions,
//   67 tube-to-tube X distance, 77, 79, 81, 83 signed baffle-cut distances,
//   93 number of tie rods, 94 / 95 tie-rod / spacer diameters.
struct TUBLAY_STATE {
    Cells<float, 120> word;
};

// Word numbers of TUBLAY_STATE by name (words 76 and 92 are spare).
namespace tl {
inline constexpr int PassRibY = 1;  // 1..16
inline constexpr int PassLayoutCode = 17;
inline constexpr int FreeArea = 18;
inline constexpr int TieRodX = 19;  // 19..42
inline constexpr int TieRodY = 43;  // 43..66
inline constexpr int XPitch = 67;
inline constexpr int RowPitch = 68;
inline constexpr int OtlRadius = 69;
inline constexpr int TubeRadius = 70;
inline constexpr int RowPasses = 71;
inline constexpr int PatternCode = 72;
inline constexpr int LaneHalfX = 73;
inline constexpr int RowOffsetY = 74;
inline constexpr int LayoutSpread = 75;
inline constexpr int CutLines = 77;  // 77..84: (lower, upper) of cut lines 1..4
inline constexpr int CutFraction1 = 85;
inline constexpr int CutOrientation = 86;
inline constexpr int TubeNumForAll = 87;
inline constexpr int BaffleOD = 88;
inline constexpr int LaneCentreDist = 89;
inline constexpr int CutFraction2 = 90;
inline constexpr int CutFraction3 = 91;
inline constexpr int TieRodCount = 93;
inline constexpr int TieRodDiam = 94;
inline constexpr int SpacerDiam = 95;
inline constexpr int Passes = 96;
inline constexpr int PatternIn = 97;
inline constexpr int ShellID = 98;
inline constexpr int TubePitch = 99;
inline constexpr int FrontClass = 100;
inline constexpr int BaffleType = 101;
inline constexpr int TubePassLoutType = 102;
inline constexpr int TubeOD = 103;
inline constexpr int TopClearance = 104;
inline constexpr int BottomClearance = 105;
inline constexpr int SideClearance = 106;
inline constexpr int BalanceSpread = 107;
inline constexpr int SealPairCount = 108;
inline constexpr int OutlineHydDiam = 109;
inline constexpr int OtlDiam = 110;
inline constexpr int UBendLength = 111;
inline constexpr int LaneWidth = 112;
inline constexpr int UBendMaxRadius = 113;
}  // namespace tl

// LAYOUT_ROWS: the rows of the chosen layout. A row is its height y, the
// abscissa X0 of the innermost tube of its right half and the number N of
// tubes in that half (2N tubes, or 2N - 1 with a tube on the centre line).
struct LAYOUT_ROWS {
    Cells<int64_t, 16> group_first;  // RegionFirstRow: first row of each pass region
    Cells<int64_t, 16> group_count;  // RegionRowCount: rows of each region
    Cells<int64_t, 16> group_third;  // RegionTubeCount: tubes per pass of each region
    // 1 LayoutMirror, 2 LayoutOddBands, 3 LayoutBandCount, 4 LayoutShifted,
    // 5 LayoutRowCount, 6 LayoutTubeCount
    Cells<int64_t, 6> scalar;
    Cells<float, kLayoutRows> row_x;        // RowX0
    Cells<float, kLayoutRows> row_y;        // RowY
    Cells<int32_t, kLayoutRows> row_int;    // RowHalfCount
    Cells<int32_t, kLayoutRows> row_tubes;  // RowTubeCount
};

// The tube grid of the finished layout (B_TUBE_ROWS): every position of
// every row with its x and its code (0 to 3; code 1 is not a tube). The grid
// holds the rows of the largest layout of the run, kRowSlots positions each
// (allocated when a layout is laid into it); a position of a row it does not
// hold reads as x 0 and code 0, as a position never written does.
inline constexpr int kRowSlots = 400;
struct TUBE_GRID {
    std::vector<float> x_cells;             // TUBE_X_GRID, row after row
    std::vector<int8_t> code_cells;         // TUBE_CODE_GRID
    Cells<int64_t, kLayoutRows> row_count;  // ROW_TUBE_COUNTS per row
    int64_t total = 0;                      // counted tubes of the bundle
    int64_t column_count = 0;               // TUBE_COLUMN_LIST
    Cells<float, kRowSlots> column_x;
    Cells<int64_t, kRowSlots> column_positions;
    Cells<int64_t, kRowSlots> column_tubes;

    int rows_held() const { return static_cast<int>(x_cells.size() / kRowSlots); }
    // Hold rows 1..n (at most kLayoutRows); rows held already keep their
    // positions, new ones start at 0.
    void hold_rows(int n) {
        n = n < kLayoutRows ? n : kLayoutRows;
        if (n <= rows_held()) return;
        x_cells.resize(static_cast<std::size_t>(n) * kRowSlots, 0.0f);
        code_cells.resize(static_cast<std::size_t>(n) * kRowSlots, 0);
    }
    // Position `slot` (1..kRowSlots) of row `row` (1..kLayoutRows).
    float x(int row, int slot) const {
        const std::size_t i = cell(row, slot);
        return i < x_cells.size() ? x_cells[i] : 0.0f;
    }
    int code(int row, int slot) const {
        const std::size_t i = cell(row, slot);
        return i < code_cells.size() ? code_cells[i] : 0;
    }
    // The positions of a held row, slot 1 first.
    float* x_row(int row) { return x_cells.data() + cell(row, 1); }
    int8_t* code_row(int row) { return code_cells.data() + cell(row, 1); }

  private:
    static std::size_t cell(int row, int slot) {
#if HX_INDEX_CHECKS
        if (row < 1 || row > kLayoutRows) index_fault("grid row", row, kLayoutRows);
        if (slot < 1 || slot > kRowSlots) index_fault("grid slot", slot, kRowSlots);
#endif
        return static_cast<std::size_t>(row - 1) * kRowSlots + static_cast<std::size_t>(slot - 1);
    }
};

// DISTINCT_VALUE_LIST: the distinct values seen by the band counter.
struct DISTINCT_VALUE_LIST {
    Cells<float, kRowSlots> value;
    float count = 0;
    int64_t index = 0;
};

// Working memory of the sealing-strip helpers: the unit factor of the
// current placement and the angle of the tie rod looked at last.
struct SEAL_STRIP_MEMORY {
    float unit_factor = 1;
    float previous_rod_angle = 0;
};

// LAYOUT_INPUT: the bundle's values for the outside layout component and
// the tube field (written by B_BUNDLE), then the band counts written by the
// band splitter of the layout.
struct LAYOUT_INPUT {
    Cells<int64_t, 3> nozzle_side;    // NozzleSide
    Cells<int64_t, 3> nozzle_orient;  // NozzleOrient
    Cells<float, 3> nozzle_id;        // NozzleID
    Cells<float, 3> nozzle_wall;      // NozzleWall
    float general_class = 0;          // ZMAT(123)
    float item_201 = 0;
    float bundle_type = 0;  // input item 202
    float shell_wall = 0;
    float kettle_id = 0;
    float kettle_od = 0;
    int64_t tube_type = 0;
    int64_t baffle_kind = 0;
    int64_t centring = 0;
    int64_t item_1150 = 0;
    int64_t u_tube = 0;
    int64_t spare = 0;
    float top_limit = 0;
    float side_limit1 = 0;
    float side_limit2 = 0;
    float bottom_limit = 0;
    float shell_otl_gap = 0;      // ShellOtlGap: Ds - OTL
    float lane_width = 0;         // LaneWidthCopy
    float lane_or_bend_diam = 0;  // LaneOrBendDiam
    float cut_orient = 0;
    float baffle_spacing = 0;
    float baffle_thick = 0;
    float baffle_clearance = 0;
    float baffle_hole_allow = 0;
    float cut_value1 = 0;
    float cut_value2 = 0;
    int64_t item_1170 = 0;
    int64_t item_1171 = 0;
    int64_t item_1172 = 0;
    int64_t item_1173 = 0;
    Cells<float, 5> band_a;
    Cells<float, 5> band_b;
    float band_c = 0;
};

// What the bundle driver keeps between its passes of one run: the channel
// that bounds the bundle, the U-bend diameter handed to the layout (never
// lowered within the run), the inlet diameters found last, the standard
// values of B_STEMA, and the records of the outside layout component with
// the component's existing-layout flag.
struct BUNDLE_MEMORY {
    float channel_wall = 0;
    float channel_od = 0;
    float ubend_diameter = 0;
    float inlet_od_a = 0;
    float inlet_od_b = 0;
    float standard_otl = 0;
    float min_baffle_thickness = 0;
    Cells<float, 20> record1;
    Cells<float, 10> record2;
    Cells<float, 10> record3;
    Cells<float, 10> record4;
    Cells<float, 32> record5;
    Cells<float, 10> record6;
    Cells<float, 24> record7;
    unsigned char record8[160] = {};
    float layout_unit = 0;   // metres per length unit of the last records
    float layout_angle = 0;  // layout angle of the last records
    float existing_layout_flag = 0;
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
    Cells<float, 24> tie_rod_x;  // TieRodLocX (interface array 21002)
    Cells<float, 24> tie_rod_y;  // TieRodLocY (21003)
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
    float inlet_gap = 0;   // shell wall to the first tube line facing the inlet
    float outlet_gap = 0;  // the same facing the outlet
};

}  // namespace hx
