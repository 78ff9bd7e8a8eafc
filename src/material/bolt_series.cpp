// Bolt series of the flange layouts.
//
// Inch series: rows 1 to 21 are the bolting data of TEMA Table D-5 (9th
// edition; sizes 1/2 to 4 in, UNC up to 1 in and 8UN above): root area,
// minimum bolt spacing B, radial distance R and edge distance E. Rows 22 to
// 29 (4 1/4 to 6 in) extend the table as the system stores it.
//
// Metric series B is TEMA Table D-5M (9th edition, M12 to M100). Its radial
// distance of M16 is 28.58 mm; one of the two published prints of D-5M gives
// 28.54 mm, the other 28.58 mm.
//
// Metric series A (DIN-sized bolts M16 to M150, with two root-area columns),
// C and D are the system's own bolting tables, stored as the system stores
// them.
#include "material/bolt_series.h"

#include "data/access.h"
#include "util/float_to_int.h"

namespace hx {
namespace {

// clang-format off
// --- inch series: TEMA D-5 (rows 1-21) and its extension (rows 22-29) -----
constexpr float kInchSize[29] = {0.5f,  0.625f, 0.75f, 0.875f, 1.0f,  1.125f, 1.25f, 1.375f,
                                 1.5f,  1.625f, 1.75f, 1.875f, 2.0f,  2.25f,  2.5f,  2.75f,
                                 3.0f,  3.25f,  3.5f,  3.75f,  4.0f,  4.25f,  4.5f,  4.75f,
                                 5.0f,  5.25f,  5.5f,  5.75f,  6.0f};
// Square inches, in step with kInchSize: row 5 is the 1 in bolt with 0.551. All columns of a
// series are joined by row number alone, so a row must be added or removed in every column and in
// the counts of kSeries.
constexpr float kInchRoot[29] = {0.126f, 0.202f,  0.302f,  0.419f,  0.551f,  0.728f,
                                 0.929f, 1.155f,  1.405f,  1.68f,   1.98f,   2.304f,
                                 2.652f, 3.423f,  4.292f,  5.259f,  6.324f,  7.487f,
                                 8.749f, 10.108f, 11.566f, 13.119f, 14.779f, 16.5f,
                                 18.4f,  20.3f,   22.4f,   24.5f,   26.8f};
// The spacing does not rise with every size: 4 1/2 and 4 3/4 in share 10.825, and 5 to 5 1/2 in
// share 11.811, so a spacing does not identify a single row.
constexpr float kInchSpacing[29] = {1.25f,   1.5f,   1.75f,  2.0625f, 2.25f,   2.5f,
                                    2.8125f, 3.0625f, 3.25f, 3.5f,    3.75f,   4.0f,
                                    4.25f,   4.75f,  5.25f,  5.75f,   6.25f,   6.625f,
                                    7.125f,  7.625f, 8.125f, 9.37f,   10.825f, 10.825f,
                                    11.811f, 11.811f, 11.811f, 13.0f, 13.0f};
constexpr float kInchRadial[29] = {0.8125f, 0.9375f, 1.125f, 1.25f,   1.375f, 1.5f,
                                   1.75f,   1.875f,  2.0f,   2.125f,  2.25f,  2.375f,
                                   2.5f,    2.75f,   3.0625f, 3.375f, 3.625f, 3.75f,
                                   4.125f,  4.4375f, 4.625f, 5.433f,  5.59f,  5.67f,
                                   5.825f,  5.905f,  6.22f,  6.22f,   6.378f};
// Also used in the short form: there are alternative columns for spacing and radial distance, but
// none for edge distance.
constexpr float kInchEdge[29] = {0.625f, 0.75f,   0.8125f, 0.9375f, 1.0625f, 1.125f,
                                 1.25f,  1.375f,  1.5f,    1.625f,  1.75f,   1.875f,
                                 2.0f,   2.25f,   2.375f,  2.625f,  2.875f,  3.0f,
                                 3.25f,  3.5f,    3.625f,  3.7f,    3.94f,   4.05f,
                                 4.25f,  4.33f,   4.72f,   4.72f,   4.92f};

// Alternative spacing and radial columns (inches, 21 rows): taken with
// item 1245 = 2 whatever the series.
constexpr float kAltSpacing[21] = {2.0625f, 2.0625f, 2.0625f, 2.125f, 2.25f,  2.5f,   2.8125f,
                                   3.0625f, 3.25f,   3.5f,    3.75f,  4.0f,   4.25f,  4.75f,
                                   5.25f,   5.75f,   6.25f,   6.625f, 7.125f, 7.625f, 8.125f};
// The radial distance goes in steps, each group of rows taking the kInchRadial value of its
// largest bolt: rows 1 to 5 take 1.375 (1 in), rows 6 to 8 take 1.875 (1 3/8 in), and rows 17 to
// 21 take 4.625 (4 in).
constexpr float kAltRadial[21] = {1.375f, 1.375f, 1.375f, 1.375f, 1.375f, 1.875f, 1.875f,
                                  1.875f, 2.25f,  2.25f,  2.25f,  2.75f,  2.75f,  2.75f,
                                  3.375f, 3.375f, 4.625f, 4.625f, 4.625f, 4.625f, 4.625f};

// --- metric series A (mm, mm2): two root-area columns ---------------------
constexpr float kMetASize[36] = {16,  16,  18,  20,  22,  24,  27,  30,  33,  36,  39,  42,
                                 45,  48,  52,  56,  60,  64,  68,  72,  76,  80,  85,  90,
                                 95,  100, 105, 110, 115, 120, 125, 130, 135, 140, 145, 150};
// Root areas of series 2. They are below those of series 3 up to M33 (675 against 694), above them
// from M36 to M80 (820 against 817 at M36), and equal from M85 on.
constexpr float kMetARoot2[36] = {144,   144,   175,   225,   281,   324,   427,   544,   675,
                                  820,   980,   1150,  1340,  1540,  1830,  2150,  2490,  2860,
                                  3250,  3670,  4110,  4570,  5190,  5850,  6550,  7290,  8060,
                                  8880,  9730,  10600, 11600, 12500, 13500, 14600, 15700, 16800};
// Root areas of series 3, which shares every other column with series 2; a change to those columns
// therefore affects both series.
constexpr float kMetARoot3[36] = {157,   157,   192,   245,   303,   353,   459,   561,   694,
                                  817,   976,   1120,  1306,  1473,  1757,  2030,  2362,  2676,
                                  3055,  3460,  3889,  4344,  5190,  5850,  6550,  7290,  8060,
                                  8880,  9730,  10600, 11600, 12500, 13500, 14600, 15700, 16800};
// Rows 1 and 2 are both M16 and agree in every column, so a search by size gets the same data from
// either. The duplicate still counts as a row: the short form's 21 rows end at M76.
constexpr float kMetASpacing[36] = {38,  38,  44,  47,  51,  55,  61,  66,  72,  78,  84,  90,
                                    96,  101, 111, 117, 125, 134, 142, 150, 157, 165, 192, 212,
                                    212, 238, 238, 238, 275, 275, 275, 300, 300, 300, 330, 330};
constexpr float kMetARadial[36] = {24, 24, 26, 28, 31, 33, 37, 39,  43,  47,  50,  53,
                                   57, 60, 66, 70, 76, 80, 86, 90,  93,  98,  103, 113,
                                   115, 125, 135, 138, 142, 144, 148, 150, 158, 158, 162, 162};
constexpr float kMetAEdge[36] = {19, 19, 20, 24, 26, 28, 30, 32,  34,  36,  39,  42,
                                 45, 48, 52, 55, 58, 60, 63, 66,  69,  72,  74,  80,
                                 83, 89, 91, 94, 100, 103, 108, 110, 120, 120, 125, 125};

// --- metric series B: TEMA D-5M (mm, mm2) ----------------------------------
constexpr float kMetBSize[16] = {12, 16, 20, 22, 24, 27, 30, 36, 42, 48, 56, 64, 72, 80, 90, 100};
// Square millimetres: M24 is row 5 with 312.748, which becomes 312.748 / 645.16, about 0.485 in2,
// in the filled table.
constexpr float kMetBRoot[16] = {72.398f,   138.324f,   217.051f,   272.419f,
                                 312.748f,  413.852f,   502.965f,   738.015f,
                                 1018.218f, 1342.959f,  1862.725f,  2467.1499f,
                                 3221.7749f, 4076.8311f, 5287.085f, 6651.5278f};
// M12 has 31.75 mm, exactly 1.25 in after conversion, the same spacing as the 1/2 in bolt of the
// inch series.
constexpr float kMetBSpacing[16] = {31.75f, 44.45f, 52.39f,  53.98f,  58.74f,  63.5f,
                                    73.03f, 84.14f, 100.0f,  112.71f, 127.0f,  139.7f,
                                    155.58f, 166.69f, 188.91f, 207.96f};
constexpr float kMetBRadial[16] = {20.64f, 28.58f, 31.75f, 33.34f, 36.51f, 38.1f,
                                   46.04f, 53.97f, 61.91f, 68.26f, 76.2f,  84.14f,
                                   88.9f,  93.66f, 107.95f, 119.06f};
constexpr float kMetBEdge[16] = {15.88f, 20.64f, 23.81f, 25.4f,  28.58f, 29.0f,
                                 33.34f, 39.69f, 49.21f, 55.56f, 63.5f,  66.68f,
                                 69.85f, 74.61f, 84.14f, 93.66f};

// --- metric series C (mm, mm2) ----------------------------------------------
constexpr float kMetCSize[26] = {10, 12, 14, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39,
                                 42, 45, 48, 52, 56, 64, 70, 72, 76, 82, 90, 95, 100};
// This series has M70, M76, M82 and M95, which series D lacks, so equal row numbers mean different
// bolts from row 20 on: M70 here, M72 there.
constexpr float kMetCRoot[26] = {52.3f,  76.25f, 104.7f, 144.1f, 175.1f, 225.2f, 281.5f,
                                 324.3f, 427.1f, 544.0f, 675.1f, 820.4f, 979.7f, 1153.0f,
                                 1262.0f, 1458.0f, 1742.0f, 2050.0f, 2743.0f, 3328.0f, 3535.0f,
                                 3969.0f, 4668.0f, 5687.0f, 6375.0f, 7102.0f};
// Several sizes that series B lacks lie midway between their neighbours there: M18 has (44.45 +
// 52.39) / 2 = 48.42 and M33 has (73.03 + 84.14) / 2 = 78.585. M10 takes the value of M12.
constexpr float kMetCSpacing[26] = {31.75f,  31.75f,   38.1f,    44.45f,   48.42f,  52.39f,
                                    53.98f,  58.74f,   63.5f,    73.03f,   78.585f, 84.14f,
                                    92.07f,  100.0f,   106.355f, 112.71f,  119.855f, 127.0f,
                                    139.7f,  151.61f,  155.5f,   161.135f, 171.134f, 188.91f,
                                    198.435f, 207.96f};
constexpr float kMetCRadial[26] = {20.64f, 20.64f, 24.61f,  28.58f,  30.165f, 31.75f,
                                   33.34f, 36.51f, 38.1f,   46.04f,  50.005f, 53.97f,
                                   57.94f, 61.91f, 65.085f, 68.26f,  72.23f,  76.2f,
                                   84.14f, 87.71f, 88.9f,   91.28f,  96.518f, 107.95f,
                                   113.505f, 119.06f};
constexpr float kMetCEdge[26] = {15.88f, 15.88f, 18.26f, 20.64f,   22.225f, 23.81f,
                                 25.4f,  28.58f, 29.0f,  33.34f,   36.515f, 39.69f,
                                 44.45f, 49.21f, 52.385f, 55.56f,  59.53f,  63.5f,
                                 66.68f, 69.0575f, 69.85f, 72.23f, 76.516f, 84.14f,
                                 88.9f,  93.66f};

// --- metric series D (mm, mm2) ----------------------------------------------
constexpr float kMetDSize[23] = {10, 12, 14, 16, 18, 20, 22, 24, 27, 30, 33, 36,
                                 39, 42, 45, 48, 52, 56, 64, 72, 80, 90, 100};
// The root area is what sets this series apart from C: M30 has 519 here and 544 there, while
// spacing, radial and edge distance agree at the sizes both series hold.
constexpr float kMetDRoot[23] = {52.3f,   76.2f,   104.7f,  144.12f, 175.14f,    225.19f,
                                 281.53f, 324.26f, 427.0f,  519.0f,  647.2f,     759.3f,
                                 913.0f,  1050.0f, 1220.0f, 1380.0f, 1650.0f,    1905.1899f,
                                 2520.0f, 3287.0f, 4144.0f, 5364.0f, 6994.52f};
// M80, which series C does not have, takes the series B spacing of 166.69. The short form ends
// with this bolt, in row 21.
constexpr float kMetDSpacing[23] = {31.75f,  31.75f,  38.1f,    44.45f,  48.42f,   52.39f,
                                    53.98f,  58.74f,  63.5f,    73.03f,  78.585f,  84.14f,
                                    92.07f,  100.0f,  106.355f, 112.71f, 119.855f, 127.0f,
                                    139.7f,  155.5f,  166.69f,  188.91f, 207.96f};
constexpr float kMetDRadial[23] = {20.64f, 20.64f, 24.61f, 28.58f,  30.165f, 31.75f,
                                   33.34f, 36.51f, 38.1f,  46.04f,  50.005f, 53.97f,
                                   57.94f, 61.91f, 65.085f, 68.26f, 72.23f,  76.2f,
                                   84.14f, 88.9f,  93.66f, 107.95f, 119.06f};
constexpr float kMetDEdge[23] = {15.88f, 15.88f, 18.26f, 20.64f,  22.225f, 23.81f,
                                 25.4f,  28.58f, 29.0f,  33.34f,  36.515f, 39.69f,
                                 44.45f, 49.21f, 52.385f, 55.56f, 59.53f,  63.5f,
                                 66.68f, 69.85f, 74.61f, 84.14f,  93.66f};

// clang-format on
constexpr BoltSeriesData kSeries[7] = {
    {29, 21, false, kInchSize, kInchRoot, kInchSpacing, kInchRadial, kInchEdge},
    {29, 21, false, kInchSize, kInchRoot, kInchSpacing, kInchRadial, kInchEdge},
    {36, 21, true, kMetASize, kMetARoot2, kMetASpacing, kMetARadial, kMetAEdge},
    {36, 21, true, kMetASize, kMetARoot3, kMetASpacing, kMetARadial, kMetAEdge},
    {16, 16, true, kMetBSize, kMetBRoot, kMetBSpacing, kMetBRadial, kMetBEdge},
    {26, 21, true, kMetCSize, kMetCRoot, kMetCSpacing, kMetCRadial, kMetCEdge},
    {23, 21, true, kMetDSize, kMetDRoot, kMetDSpacing, kMetDRadial, kMetDEdge},
};

}  // namespace

// The pointer refers to constant static data: it stays valid for the whole run and must not be
// freed. The values are still in the unit given by metric; conversion to inches is left to the
// caller.
const BoltSeriesData* bolt_series_data(int64_t series) {
    if (series < 0 || series > 6) return nullptr;
    return &kSeries[series];
}

// Settles the series number first, then rebuilds the whole table from the stored columns. Because
// the number is kept in the engine, the result of a call with no positive series number can depend
// on the call before it.
void B_SET_BOLT_TABLE(BOLT_TABLE& table, float fallback_series, float job_series, float selector) {
    // A reference, so the assignment further down updates the engine's state and not a local copy.
    int64_t& remembered = engine().bolt_series.series;
    int64_t b = remembered;
    if (job_series > 0)
        b = trunc_to_int64(job_series);
    else if (fallback_series > 0)
        b = trunc_to_int64(fallback_series);
    // Comes after the fallback and overrides it: with selector 4, no job series and fallback 3,
    // the result is 6. A job series above 0 still wins.
    if (selector == 4 && !(job_series > 0)) b = 6;
    // Stored before the lookup, so the number carries over to the next call even when it names no
    // stored series and the table is left alone.
    remembered = b;

    // Only values above 0 are truncated, so the inputs cannot bring in a negative number. A
    // fraction such as 0.5 passes the test above 0 and becomes series 0, the inch series.
    const BoltSeriesData* s = bolt_series_data(b);
    if (s == nullptr) return;  // series 7 and up: the table stays as it was

    const bool short_form = X(1245) == 2;
    // The short count must not exceed 21, the length of the alternative columns. Series 4 has only
    // 16 rows, so there both forms have the same length and just the first 16 alternative rows are
    // read.
    const int rows = short_form ? s->short_rows : s->rows;
    // Metric series are stored in mm and mm2.
    const float length = s->metric ? 25.4f : 1.0f;
    // 645.16 is 25.4 squared; areas need their own divisor, as the length divisor would leave them
    // 25.4 times too large.
    const float area = s->metric ? 645.16f : 1.0f;

    // Cleared only once the series is known to exist. Without the reset, going from 36 rows of
    // series 2 to 16 of series 4 would leave old bolts in rows 17 to 36.
    table = BOLT_TABLE{};
    table.rows = rows;
    for (int i = 1; i <= rows; ++i) {
        // The table counts rows from 1 and the stored columns from 0. M24 in series 4 is row 5,
        // read from index 4: 24 / 25.4 gives about 0.945 in.
        table.size(i) = s->size[i - 1] / length;
        table.root(i) = s->root[i - 1] / area;
        table.edge(i) = s->edge[i - 1] / length;
        if (short_form) {
            // The alternative columns are in inches already.
            table.spacing(i) = kAltSpacing[i - 1];
            // Matched by row number, not by diameter: row 5 gives 1.375 in for the 1 in bolt of
            // series 0 and for M24 of series 4. Dividing by length here would shrink the value
            // 25.4 times for a metric series.
            table.radial(i) = kAltRadial[i - 1];
        } else {
            // For M24 of series 4 this gives 58.74 / 25.4, about 2.313 in, where the short form
            // has 2.25.
            table.spacing(i) = s->spacing[i - 1] / length;
            table.radial(i) = s->radial[i - 1] / length;
        }
    }
}

}  // namespace hx
