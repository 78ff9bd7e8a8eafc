// The baffle record of the tube layout (component 39): the words B_TUBLAY
// writes into the write buffer and the bundle stores, and the bundle reads
// back for the tube and pass-plate figures.
#pragma once

namespace hx::bflr {

// Pass-rib heights 1..16 of the chosen layout (a copy of the layout words).
inline constexpr int PASS_RIB_Y_FIRST = 1;  // 1..16
// The baffle cut lines, (lower, upper) of lines 1..4.
inline constexpr int CUT_LINE_FIRST = 17;  // 17..24
// Tie-rod centres 1..24, x then y.
inline constexpr int TIE_ROD_X_FIRST = 25;  // 25..48
inline constexpr int TIE_ROD_Y_FIRST = 49;  // 49..72

// Window figures of the finished layout.
// Lower edge of the lowest tube row below the centre line (its y less one row pitch).
inline constexpr int LOWER_ROW_EDGE = 121;
// Upper edge of the last tube row of the upper half (its y plus one row pitch).
inline constexpr int UPPER_ROW_EDGE = 122;
// The window point at the cut, x and y, on the tube grid.
inline constexpr int WINDOW_POINT_X = 123;
inline constexpr int WINDOW_POINT_Y = 133;

// Outline figures (copies the bundle reads back).
inline constexpr int OUTLINE_AREA_COPY = 143;       // area inside the outline
inline constexpr int OUTLINE_PERIMETER_COPY = 144;  // perimeter of the outline
inline constexpr int PASS_LANE_WIDTH = 145;         // lane width of the pass partitions
// The tube count the chosen layout holds when the job asked for fewer.
inline constexpr int NATURAL_TUBE_COUNT = 146;
// Area and perimeter of the outline through the outermost tube centres,
// both halves.
inline constexpr int OUTLINE_AREA = 147;
inline constexpr int OUTLINE_PERIMETER = 148;

}  // namespace hx::bflr
