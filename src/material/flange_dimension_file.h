// The flange dimension file B_ANSIDM (ASME B16.5 and large-diameter
// flanges) and its look-up READ_ANSI_DIMS.
//
// Layout: direct access, records of 92 bytes (23 four-byte little-endian
// words).
//   records  1..20  directory of series A: 23 signed 32-bit record numbers
//   records 21..40  directory of series B
//   records 41..    dimension records: 23 single-precision reals
// Class index j (1..8) uses directory row 2j - 1 for size indexes 1..23
// (column = size index) and row 2j for size indexes 24..46 (column = size
// index - 23); rows 17..20 are not used. An entry of 0 or less: no flange of
// that size and class.
#pragma once

#include <cstdint>

namespace hx {

inline constexpr int kAnsiDimWords = 23;
inline constexpr int kAnsiDimRecordBytes = 4 * kAnsiDimWords;
inline constexpr int kAnsiDirectoryRecords = 20;  // per series
inline constexpr int kAnsiFirstDimensionRecord = 41;

// The 23 values of a dimension record, in inches (the bolt count has no
// unit). Values 14 to 16 are carried along and used by no calculation.
namespace ansidm {
inline constexpr int OUTSIDE_DIAMETER = 1;  // flange outside diameter O
inline constexpr int BOLT_CIRCLE = 2;       // bolt circle diameter
inline constexpr int BOLT_HOLE = 3;         // bolt hole diameter
inline constexpr int BOLT_COUNT = 4;        // number of bolts
inline constexpr int BOLT_DIAMETER = 5;     // bolt diameter (series B: some in tenths)
// Length through hub by flange type: 54 (lap joint), 50 to 52 (slip-on,
// threaded, socket weld), 53, and 55 to 57 (welding necks).
inline constexpr int HUB_LENGTH_54 = 6;
inline constexpr int HUB_LENGTH_50_52 = 7;
inline constexpr int HUB_LENGTH_53 = 8;
inline constexpr int HUB_LENGTH_55_57 = 9;
inline constexpr int THICKNESS = 10;           // flange thickness
inline constexpr int HUB_DIAMETER = 11;        // hub outside diameter at the flange
inline constexpr int NECK_DIAMETER = 12;       // neck outside diameter, type 55
inline constexpr int GASKET_OD = 13;           // gasket outside diameter
inline constexpr int EXTRA_FIRST = 14;         // 14 to 16
inline constexpr int GASKET_WIDTH_FIRST = 17;  // gasket kinds 1, 2, 3: 17 to 19
// Bore by flange type: 50 to 52, 53, 54, and 55 and 57.
inline constexpr int BORE_50_52 = 20;
inline constexpr int BORE_53 = 21;
inline constexpr int BORE_54 = 22;
inline constexpr int BORE_55_57 = 23;
static_assert(BORE_55_57 == kAnsiDimWords);
}  // namespace ansidm

// clang-format off
// Nominal pipe sizes of size indexes 1..46 (40..46 hold 0 and match nothing).
inline constexpr int kAnsiSizeIndexes = 46;
inline constexpr float kAnsiNominalSizes[kAnsiSizeIndexes] = {
    0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 5.0f, 6.0f,
    8.0f, 10.0f, 12.0f, 14.0f, 16.0f, 18.0f, 20.0f, 22.0f, 24.0f, 26.0f, 28.0f, 30.0f,
    32.0f, 34.0f, 36.0f, 38.0f, 40.0f, 42.0f, 44.0f, 46.0f, 48.0f, 50.0f, 52.0f, 54.0f,
    56.0f, 58.0f, 60.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};

// Pressure classes of class indexes 1..8.
inline constexpr int kAnsiClasses = 8;
inline constexpr float kAnsiClassValues[kAnsiClasses] = {75, 150, 300, 400, 600, 900, 1500, 2500};

// clang-format on
// Directory row (1..20) and column (1..23) of size index i (1..46) and class
// index j (1..8).
inline constexpr int ansi_directory_row(int size_index, int class_index) {
    return size_index <= 23 ? 2 * class_index - 1 : 2 * class_index;
}
inline constexpr int ansi_directory_column(int size_index) {
    return size_index <= 23 ? size_index : size_index - 23;
}

// Read the dimensions of one standard flange: series "B" (large-diameter
// series B) or any other letter (series A), pressure class and nominal pipe
// size. The size takes the first size index whose nominal size times 1.01
// is not below it, the class the first class index likewise. `status` is 0
// when the record was read into `dims` (the 23 values), 1 when there is no
// such flange or the file or record cannot be read; `dims` is then left as
// it was. The file is read whole, on RUN_UNITS cell 65, at the first
// look-up of a run (one open however many flanges a run looks up) and kept
// for the rest of the run.
void READ_ANSI_DIMS(char series, float pressure_class, float size, float (&dims)[kAnsiDimWords],
                    int64_t& status);

}  // namespace hx
