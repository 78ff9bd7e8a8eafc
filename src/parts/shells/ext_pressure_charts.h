// The chart factors of the external-pressure rules (ASME Section II Part D,
// Subpart 3): factor A of the geometric chart (Fig. G, Table G) by Do/t and
// L/Do, and factor B with the modulus E of a material chart by A and the
// temperature. Both come from the ASME material library when the host
// reports one (a code edition), else from the engine's own geometric table
// and the chart file B_EXPCHR of the standard-data folder.
#pragma once

#include <cstdint>
#include <span>

#include "parts/shells/chart_record.h"

namespace hx {

// --- the geometric chart -----------------------------------------------------

inline constexpr int kGeometricRows = 24;
inline constexpr int kGeometricPoints = 21;

struct GeometricRow {
    float do_over_t;
    int points;
    float point[kGeometricPoints][2];  // {L/Do, A}, L/Do ascending, ending at 50
};

// The engine's table of the geometric chart: the 24 rows of ASME II-D
// Table G (Do/t = 4 .. 1000) as published, each carried on flat to
// L/Do = 50 where the published row ends earlier.
const GeometricRow& geometric_chart_row(int row);  // 1..24

// Factor A from the engine's own table: L/Do is clamped to 0.05..50 in
// place; logarithmic interpolation in both coordinates along each row and
// between the two rows around Do/t (Do/t below 4 takes row 1, above 1000
// row 24, no extrapolation).
float geometric_chart_a(float do_over_t, float& l_over_do);

// The reverse reading: the L/Do at which the chart gives factor A for
// Do/t (interpolated as the forward reading, which it inverts); 0 when A
// lies above the largest A of the chart at that Do/t (the cylinder is short
// enough for any A), 50 when A is at or below the long-cylinder end.
float geometric_chart_l_over_do(float do_over_t, float factor_a);

// B_GEOM_FACTOR_A: factor A from the ASME material library when the host
// reports one, else from the engine's table (L/Do clamped in place).
void B_GEOM_FACTOR_A(float do_over_t, float& l_over_do, float& factor_a);

// --- the material charts -----------------------------------------------------

// B_CHART_CURVE: B and E at factor A and temperature T (F) on one chart
// record. Interpolation between the curves around T (B linear against
// log T, E linear in T), along a curve logarithmic in both coordinates
// (mode 4). B = 0 when A is not right of the lower end of the curves (the
// elastic range, where the caller uses its elastic formula with E). A
// temperature above the last curve: message 539 (Limit, value m) and the
// last curve. E in psi.
void B_CHART_CURVE(const ChartRecord& chart, int64_t mode, float t, float a, float& b, float& e,
                   int64_t m);

// The reverse reading on one record: factor A at factor B and temperature T
// (F), with E (psi) of the curves around T. Left of the lowest point of a
// curve the elastic line A = 2 B / E is used. Returns 0 when B lies above
// what a curve reaches (the material cannot carry it), or the record has no
// curves. `above_last` is set when T lies above the last curve (which is
// then used).
float chart_curve_a_at_b(const ChartRecord& chart, float t, float b, float& e, bool& above_last);

// The same forward reading without messages; `above_last` as above.
void chart_curve_b_at_a(const ChartRecord& chart, float t, float a, float& b, float& e,
                        bool& above_last);

// Record n (1..85) of a chart file's bytes; false when the file is too short
// for it or the record's counts are not sane.
bool unpack_chart_file_record(std::span<const unsigned char> file, int n, ChartRecord& out);

// B_CHART_FACTOR_B(M, T, Y, A, B, E, chart, override, status): factor B
// (psi) and modulus E (psi) of material M at temperature T (F) and factor A.
// Y: the yield strength in psi (in/out: the CS-3 rule writes the fetched
// yield here). chart: out (family, curve, 2 under code option 2 else 1).
// override: a chart id (family x 100 + curve) used instead of the
// material's when above 0. status: 1 normally; 0 when no chart was found
// and run-control cell 235 is 0 (message 523, Limit); the library's own
// status 1 to 4 when the library answered (then B is not rounded). A
// positive B from the chart file is rounded up to a multiple of 10 psi.
// The reverse form (A = 0, B given) is answered by the library alone: it
// sets A (status 1), or says B lies in the elastic range, where A = 2 B / E
// (status 3), or beyond the chart (status 2); without the library B is read
// at the A given. Returns the status.
int64_t B_CHART_FACTOR_B(int64_t m, float t, float& y, float& a, float& b, float& e,
                         std::span<float, 3> chart, float override_id, int64_t& status);

}  // namespace hx
