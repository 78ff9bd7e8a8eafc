// Look-ups in the property curves of the interface file (PROPERTY_TABLES):
// a value is found along a curve by interpolation between the two points that
// bracket its key, then between the two curves that bracket the curve
// parameter.
//
// Key 1 of a point is column 20 of PROP_VALUES, key 2 column 17. A property
// kind names what is asked for: 1..21 a column of PROP_VALUES, 101..104 a set
// table, 201..250 component value 1..50. A mode says which key x is: 1 key 1,
// 2 key 2. Kinds below 20, kind 21, kinds above 102 and component values are
// non-negative quantities. Missing values are the marker kMissing, compared
// exactly; sets, curves, kinds and modes outside their ranges answer kMissing.
#pragma once

#include <cstdint>
#include <span>

#include "data/property_tables.h"

namespace hx {

// One (point, curve, set) grid of PROPERTY_TABLES: a key copy, an order list
// or one column of the values or component values.
inline constexpr std::size_t kPropGridCells = kPropPoints * kPropCurves * kPropSets;
using PropGrid = std::span<const float>;
using PropOrder = std::span<const int64_t>;

// Two entries of an order list (0 where there is none).
struct PropPair {
    int64_t first = 0;
    int64_t second = 0;
};

// The property value of the kind at (x, parameter) in the set.
float PROP_TABLE_VALUE(int64_t mode, int64_t kind, float x, float parameter, int64_t set);
// PROP_TABLE_VALUE with mode 2 and kind component + 200.
float PROP_TABLE_COMPONENT(int64_t component, float x, float parameter, int64_t set);
// The value interpolated along and between curves, x taken as the mode's key.
float PROP_TABLE_INTERP(int64_t mode, int64_t kind, float x, float parameter, int64_t set);
// The key-2 value at key 1 = x between the curves bracketing the parameter;
// direction 1 searches each curve upwards in key-2 order, others downwards.
float PROP_TABLE_BY_MODE(float x, float parameter, int64_t set, int64_t direction);
// The key-2 value at key 1 = x on one curve, searching upwards (A) or
// downwards (B) in key-2 order; kMissing when no pair of points brackets x.
float PROP_CURVE_SEARCH_A(float x, int64_t curve, int64_t set);
float PROP_CURVE_SEARCH_B(float x, int64_t curve, int64_t set);
// Key 1 (A) or key 2 (B) of the first and last entries of the curve's order
// list; both kMissing for an empty list or a curve outside 1..3.
void PROP_CURVE_RANGE_A(float& lowest, float& highest, int64_t curve, int64_t set);
void PROP_CURVE_RANGE_B(float& lowest, float& highest, int64_t curve, int64_t set);
// 2 when two successive points of a curve (key-2 order) have key-1 values
// within 0.001; 1 when key 1 changes direction along key 2; 0 otherwise.
int64_t PROP_SET_SCAN(int64_t set);
// The number of curves of the set whose parameter is present.
int64_t PROP_SET_COUNT(int64_t set);
// Mark the set's parameters, set tables 101 and 102, key copies and
// PROP_VALUES columns 1..21 missing.
void PROP_SET_CLEAR(int64_t set);
// Prepare the key copies, the order lists and the set tables.
void PROP_TABLES_SORT();

// The numbers of the present values among 1..n in ascending value order
// (equal values keep their order), 0 after them.
void PROP_POINTS_PACK(std::span<int64_t> list, std::span<const float> values, int64_t n);
// As PROP_POINTS_PACK; when two equal values have different second values
// the sorting stops and conflict is 1 (else 0).
void PROP_POINTS_ORDER(std::span<int64_t> list, std::span<const float> values,
                       std::span<const float> second, int64_t n, int64_t& conflict);
// The two list entries whose values bracket x: entries i-1 and i when x lies
// above entry i-1 and at or below entry i, the first two when x is at or
// below entry 1, the last two when x is above every entry; (entry 1, 0) for a
// list of one entry, (0, 0) for an empty list. values[k - 1] is the value of
// entry k.
PropPair PROP_CURVE_BRACKET(float x, std::span<const float> values, std::span<const int64_t> list,
                            int64_t n);
// The two-point value at x between (x1, y1) and (x2, y2), with the end-value
// rule of the non-negative kinds.
float PROP_POINT_INTERP(float x, float x1, float y1, float x2, float y2, int64_t kind);
// Along one curve: the bracketing pair of x among the curve's keys (in the
// order list), then PROP_POINT_INTERP of their keys and table values. The
// grids hold all (point, curve, set) cells.
float PROP_CURVE_INTERP(PropGrid table, float x, PropGrid keys, PropOrder order, int64_t curve,
                        int64_t set, int64_t kind);

}  // namespace hx
