/*
 * Interpolates properties held in grids of points on curves, where each set holds curves and each
 * curve has one parameter. A lookup picks the two curves that bracket the parameter, interpolates
 * along each by key 1 (column 20) or key 2 (column 17), then interpolates between the two results.
 * The grids, key copies and order lists are shared engine state. PROP_TABLES_SORT must run after
 * the values are filled and before lookups, which use the lists and copies it builds. Curves, sets
 * and points count from 1, a 0 ends an order list, and kMissing marks an absent value.
 */
#include "util/property_tables.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/engine_state.h"

namespace hx {

namespace {

constexpr std::size_t kCurveCells = kPropPoints;      // points of one curve
constexpr std::size_t kColumnCells = kPropGridCells;  // cells of one column

bool valid_set(int64_t set) {
    return set >= 1 && set <= kPropSets;
}
bool valid_curve(int64_t curve) {
    return curve >= 1 && curve <= kPropCurves;
}
bool present(float v) {
    return v != kMissing;
}

// Kinds whose values cannot be negative.
bool non_negative_kind(int64_t kind) {
    // Kinds 20 and 22 to 102 may be negative. Kinds 1 to 19, 21 and 103 upward, the component
    // kinds from 201 included, may not. Callers also use this to choose a rule: 20 lets a negative
    // result stand, 19 and 103 do not.
    return !(kind >= 20 && kind <= 102 && kind != 21);
}

// First cell (0-based) of a curve's points in a (point, curve, set) grid.
std::size_t curve_base(int64_t curve, int64_t set) {
    return static_cast<std::size_t>(
        PROPERTY_TABLES::pcs(1, static_cast<int>(curve), static_cast<int>(set)) - 1);
}

// The points of one curve lie next to each other in the grid, so a curve is a plain subspan.
// Neither number is checked here; callers must have validated curve and set first.
template <typename T>
std::span<T> curve_slice(std::span<T> grid, int64_t curve, int64_t set) {
    return grid.subspan(curve_base(curve, set), kCurveCells);
}

// The set's three curve cells (0-based first cell of a (curve, set) table).
std::size_t set_base(int64_t set) {
    return static_cast<std::size_t>(PROPERTY_TABLES::cs(1, static_cast<int>(set)) - 1);
}

PROPERTY_TABLES& tables() {
    return engine().props;
}

std::span<float> grid(Cells<float, kPropGridCells>& c) {
    return {c.data(), kPropGridCells};
}
std::span<int64_t> grid(Cells<int64_t, kPropGridCells>& c) {
    return {c.data(), kPropGridCells};
}

// The (point, curve, set) grid of a PROP_VALUES column (1..21) or of a
// component column (1..50).
std::span<float> value_column(int64_t column) {
    // The columns follow one another, each a full grid: column 20 begins after 19 * kColumnCells
    // cells. The column number is not checked here.
    return {tables().values.data() + (column - 1) * kColumnCells, kColumnCells};
}
std::span<float> component_column(int64_t comp) {
    return {tables().component_values.data() + (comp - 1) * kColumnCells, kColumnCells};
}

// Number of entries of an order list before its first 0 (or invalid entry).
std::size_t list_length(std::span<const int64_t> list, std::size_t limit) {
    // The limit also keeps every counted entry usable as a 1-based index into the values the list
    // refers to.
    std::size_t m = 0;
    while (m < list.size() && list[m] >= 1 && static_cast<std::size_t>(list[m]) <= limit) ++m;
    return m;
}

// Value of a list entry in a curve slice; kMissing for entry 0.
float entry_value(std::span<const float> values, int64_t entry) {
    // A bracket with only one entry has 0 as its second. That gives kMissing here, which makes
    // PROP_POINT_INTERP fall back on the other end.
    if (entry < 1 || static_cast<std::size_t>(entry) > values.size()) return kMissing;
    return values[static_cast<std::size_t>(entry - 1)];
}

// The curves of the set that bracket the parameter, with their parameters.
PropPair bracket_curves(float parameter, int64_t set) {
    // Curves without a parameter are absent from curve_order, so they are not picked. With a
    // single curve in the set the second number of the pair is 0.
    PROPERTY_TABLES& p = tables();
    const std::span<const float> params(p.curve_params.data() + set_base(set), kPropCurves);
    const std::span<const int64_t> order(p.curve_order.data() + set_base(set), kPropCurves);
    return PROP_CURVE_BRACKET(parameter, params, order, kPropCurves);
}

float curve_param(int64_t curve, int64_t set) {
    return tables().curve_params(
        PROPERTY_TABLES::cs(static_cast<int>(curve), static_cast<int>(set)));
}

// The key-2 value at key 1 = x between two successive points of the curve's
// key-2 order, searching the list in the given direction.
float curve_search(float x, int64_t curve, int64_t set, bool upwards, int64_t kind) {
    // Walks the segments and takes the first whose key-1 range holds x. Where key 1 turns back
    // along the curve, several segments can hold x, and the direction then decides which answer is
    // returned.
    if (!valid_curve(curve) || !valid_set(set)) return kMissing;
    PROPERTY_TABLES& p = tables();
    const auto order = curve_slice(grid(p.key2_order), curve, set);
    const auto key1 = curve_slice(value_column(20), curve, set);
    const auto key2 = curve_slice(grid(p.key2_copy), curve, set);
    const std::size_t m = list_length(order, kCurveCells);
    if (m < 2) return kMissing;
    for (std::size_t k = 1; k < m; ++k) {
        // Walking down, a list of m = 4 entries gives the pairs (order[3], order[2]), then
        // (order[2], order[1]), then (order[1], order[0]).
        const int64_t prev = upwards ? order[k - 1] : order[m - k];
        const int64_t cur = upwards ? order[k] : order[m - k - 1];
        const float k1p = entry_value(key1, prev);
        const float k1c = entry_value(key1, cur);
        // The 0.001 margin lets an x that misses an end point by rounding still find its segment.
        const float lo = std::min(k1p, k1c) - 0.001f;
        const float hi = std::max(k1p, k1c) + 0.001f;
        if (x >= lo && x <= hi) {
            return PROP_POINT_INTERP(x, k1p, entry_value(key2, prev), k1c, entry_value(key2, cur),
                                     kind);
        }
    }
    return kMissing;
}

// Reads the two ends of the order list and compares no values, so the result depends on the order
// the list was built in. Both results are kMissing for an invalid curve or set and for a curve
// without points.
void curve_range(float& lowest, float& highest, std::span<const int64_t> order_grid,
                 std::span<const float> key_grid, int64_t curve, int64_t set) {
    lowest = kMissing;
    highest = kMissing;
    if (!valid_curve(curve) || !valid_set(set)) return;
    const auto order = curve_slice(order_grid, curve, set);
    const auto key = curve_slice(key_grid, curve, set);
    const std::size_t m = list_length(order, kCurveCells);
    if (m == 0) return;
    lowest = entry_value(key, order[0]);
    highest = entry_value(key, order[m - 1]);
}

// The key values where column 4 reaches the target along the curve (key-2
// order): at a point whose column 4 lies within 1e-6 of it, else between the
// first two successive points whose column-4 values enclose it, else 0.
void set_table_keys(int64_t curve, int64_t set, float target, float& key1_at, float& key2_at) {
    PROPERTY_TABLES& p = tables();
    const auto order = curve_slice(grid(p.key2_order), curve, set);
    const auto col4 = curve_slice(value_column(4), curve, set);
    const auto key1 = curve_slice(grid(p.key1_copy), curve, set);
    const auto key2 = curve_slice(grid(p.key2_copy), curve, set);
    const std::size_t m = list_length(order, kCurveCells);
    // The whole curve is searched for a matching point first, so such a point wins even over a
    // crossing that comes earlier on the curve.
    for (std::size_t k = 0; k < m; ++k) {
        const float v = entry_value(col4, order[k]);
        if (present(v) && std::fabs(v - target) < 1e-6f) {
            key1_at = entry_value(key1, order[k]);
            key2_at = entry_value(key2, order[k]);
            return;
        }
    }
    for (std::size_t k = 1; k < m; ++k) {
        const float va = entry_value(col4, order[k - 1]);
        const float vb = entry_value(col4, order[k]);
        // Equal neighbours are passed over because the fraction below divides by their difference.
        if (!present(va) || !present(vb) || va == vb) continue;
        if (target < std::min(va, vb) || target > std::max(va, vb)) continue;
        // With column 4 going from 1.5 to 0.5 and a target of 1, f = (1 - 1.5) / (0.5 - 1.5) =
        // 0.5, so both keys are taken halfway between the points.
        const float f = (target - va) / (vb - va);
        const float k1a = entry_value(key1, order[k - 1]), k1b = entry_value(key1, order[k]);
        const float k2a = entry_value(key2, order[k - 1]), k2b = entry_value(key2, order[k]);
        key1_at = k1a + f * (k1b - k1a);
        key2_at = k2a + f * (k2b - k2a);
        return;
    }
    key1_at = 0.0f;
    key2_at = 0.0f;
}

// Sorting, on one curve: points without values lose their key-1
// copy; a point repeated exactly by a later point is removed.
void drop_empty_and_repeated_points(int64_t curve, int64_t set) {
    PROPERTY_TABLES& p = tables();
    const int c = static_cast<int>(curve), s = static_cast<int>(set);
    // Column 20 is left out because the loop below compares key 1 itself. Column 17 is included,
    // so points that share key 1 but differ in key 2 are not repeats. Two missing values count as
    // equal.
    auto same_values = [&](int a, int b) {
        for (int col = 1; col <= kPropColumns; ++col) {
            if (col != 20 && p.value(a, c, s, col) != p.value(b, c, s, col)) return false;
        }
        return true;
    };
    for (int pt = 1; pt <= kPropPoints; ++pt) {
        const float k1 = p.value(pt, c, s, 20);
        if (!present(k1)) continue;
        bool any_value = false;
        for (int col = 1; col <= kPropColumns && !any_value; ++col) {
            any_value = col != 20 && present(p.value(pt, c, s, col));
        }
        if (!any_value) p.key1_copy(PROPERTY_TABLES::pcs(pt, c, s)) = kMissing;
        // Of several equal points the last survives, since each earlier one finds a later twin.
        // The removed point keeps its other columns, but with both key copies missing it enters
        // neither order list.
        for (int later = pt + 1; later <= kPropPoints; ++later) {
            if (p.value(later, c, s, 20) == k1 && same_values(pt, later)) {
                p.key1_copy(PROPERTY_TABLES::pcs(pt, c, s)) = kMissing;
                p.key2_copy(PROPERTY_TABLES::pcs(pt, c, s)) = kMissing;
                p.value(pt, c, s, 17) = kMissing;
                p.value(pt, c, s, 20) = kMissing;
                break;
            }
        }
    }
}

// Sorting, in one column: points of the curve whose value is not
// above 0 take a value from the points with positive values, interpolated
// along key 1 between the two bracketing positive points.
void fill_from_positive_points(int column, int64_t curve, int64_t set) {
    PROPERTY_TABLES& p = tables();
    const auto order = curve_slice(grid(p.key1_order), curve, set);
    const auto key1 = curve_slice(grid(p.key1_copy), curve, set);
    const auto values = curve_slice(value_column(column), curve, set);
    const std::size_t m = list_length(order, kCurveCells);
    // The sources are collected before anything is written, so a filled point never serves as a
    // source for another. They are in key-1 order, as PROP_CURVE_BRACKET expects.
    std::vector<int64_t> positive;
    for (std::size_t k = 0; k < m; ++k) {
        if (entry_value(values, order[k]) > 0.0f) positive.push_back(order[k]);
    }
    if (positive.empty()) return;
    const int64_t n = static_cast<int64_t>(positive.size());
    for (std::size_t k = 0; k < m; ++k) {
        const int64_t e = order[k];
        float& v = values[static_cast<std::size_t>(e - 1)];
        if (v > 0.0f) continue;
        // A single positive point has no partner to interpolate with, so its value is copied to
        // the others.
        if (n == 1) {
            v = entry_value(values, positive[0]);
            continue;
        }
        // With values 2, 0 and 4 at key 1 = 100, 200 and 300, the middle point becomes 2 + (4 - 2)
        // / 200 * 100 = 3. A point outside the positive ones is extrapolated from the nearest two;
        // the column number passed as kind keeps the result from going negative.
        const float x = entry_value(key1, e);
        const PropPair pair = PROP_CURVE_BRACKET(x, key1, positive, n);
        v = PROP_POINT_INTERP(x, entry_value(key1, pair.first), entry_value(values, pair.first),
                              entry_value(key1, pair.second), entry_value(values, pair.second),
                              column);
    }
}

}  // namespace

// Returns 1-based entry numbers, not values; the list must ascend in value. For values 10, 20, 30
// listed as 1, 2, 3, x = 25 gives (2, 3) and x = 20 gives (1, 2). An x beyond either end gives the
// two entries at that end, so callers extrapolate. An empty list gives a default PropPair.
PropPair PROP_CURVE_BRACKET(float x, std::span<const float> values, std::span<const int64_t> list,
                            int64_t n) {
    const std::span<const int64_t> entries = list.first(
        static_cast<std::size_t>(std::clamp<int64_t>(n, 0, static_cast<int64_t>(list.size()))));
    // Entries beyond the size of values end the list here, so the indexing below stays inside it.
    const std::size_t m = list_length(entries, values.size());
    if (m == 0) return {};
    if (m == 1) return {entries[0], 0};
    std::size_t i = 0;
    while (i < m && x > values[static_cast<std::size_t>(entries[i] - 1)]) ++i;
    if (i == 0) return {entries[0], entries[1]};
    if (i == m) return {entries[m - 2], entries[m - 1]};
    return {entries[i - 1], entries[i]};
}

// An end with a missing x drops out and the other end's y is returned unchanged. Outside x1 to x2
// the line is extended. The kind only decides whether a negative result may stand.
float PROP_POINT_INTERP(float x, float x1, float y1, float x2, float y2, int64_t kind) {
    float y;
    if (!present(x2)) {
        y = y1;
    } else if (!present(x1)) {
        // Within 2e-5 of an end its y is returned as stored, free of rounding from the slope.
        // Equal x values give y1, which avoids dividing by zero.
        y = y2;
    } else if (x1 != x2 && std::fabs(x - x1) >= 2e-5f) {
        y = std::fabs(x - x2) < 2e-5f ? y2 : y1 + (y2 - y1) / (x2 - x1) * (x - x1);
    } else {
        y = y1;
    }
    if (!non_negative_kind(kind) || y >= 0.0f) return y;
    // A negative value of a non-negative kind: the end value on x's side.
    if (x1 >= x2) {
        y = x <= x1 && (x < x2 || y2 > 0.0f) ? y2 : y1;
    } else {
        y = x >= x1 && (x > x2 || y2 > 0.0f) ? y2 : y1;
    }
    // The chosen end can itself be negative, and then the result is 0.
    return y < 0.0f ? 0.0f : y;
}

// Takes whole grids and cuts the one curve out of each. The keys and the order must belong
// together, since the bracket search relies on the list ascending in those keys.
float PROP_CURVE_INTERP(PropGrid table, float x, PropGrid keys, PropOrder order, int64_t curve,
                        int64_t set, int64_t kind) {
    // The sizes are checked here because curve_slice takes its subspan without checking.
    if (!valid_curve(curve) || !valid_set(set) || table.size() < kPropGridCells ||
        keys.size() < kPropGridCells || order.size() < kPropGridCells) {
        return kMissing;
    }
    const auto t = curve_slice(table, curve, set);
    const auto k = curve_slice(keys, curve, set);
    const PropPair pair = PROP_CURVE_BRACKET(x, k, curve_slice(order, curve, set), kPropPoints);
    return PROP_POINT_INTERP(x, entry_value(k, pair.first), entry_value(t, pair.first),
                             entry_value(k, pair.second), entry_value(t, pair.second), kind);
}

// Fills the list with the 1-based numbers of the present values in ascending value order and the
// rest with 0: values 5, missing, 2 give 3, 1, 0. Equal values keep their original order.
void PROP_POINTS_PACK(std::span<int64_t> list, std::span<const float> values, int64_t n) {
    const std::size_t count = static_cast<std::size_t>(
        std::clamp<int64_t>(n, 0, static_cast<int64_t>(std::min(list.size(), values.size()))));
    std::vector<int64_t> found;
    for (std::size_t i = 0; i < count; ++i) {
        if (present(values[i])) found.push_back(static_cast<int64_t>(i) + 1);
    }
    std::stable_sort(found.begin(), found.end(),
                     [&](int64_t a, int64_t b) { return values[a - 1] < values[b - 1]; });
    std::fill(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count), 0);
    std::copy(found.begin(), found.end(), list.begin());
}

// On a conflict, meaning equal values with different second values, the function returns at once
// and the list is only partly built, so the caller has to replace it.
void PROP_POINTS_ORDER(std::span<int64_t> list, std::span<const float> values,
                       std::span<const float> second, int64_t n, int64_t& conflict) {
    conflict = 0;
    const std::size_t count = static_cast<std::size_t>(std::clamp<int64_t>(
        n, 0, static_cast<int64_t>(std::min({list.size(), values.size(), second.size()}))));
    std::fill(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count), 0);
    // Insertion in ascending value order; equal values keep their order and
    // must agree in their second values.
    std::size_t m = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float v = values[i];
        if (!present(v)) continue;
        std::size_t j = m;
        // Only strictly greater values are shifted, so a new entry lands behind its equals.
        // Comparing it with the one entry before it is then enough, because the earlier equals
        // have already been found to agree with each other.
        while (j > 0 && values[static_cast<std::size_t>(list[j - 1] - 1)] > v) {
            list[j] = list[j - 1];
            --j;
        }
        list[j] = static_cast<int64_t>(i) + 1;
        ++m;
        if (j > 0) {
            const std::size_t before = static_cast<std::size_t>(list[j - 1] - 1);
            if (values[before] == v && second[before] != second[i]) {
                conflict = 1;
                return;
            }
        }
    }
}

// In mode 1 x is key 1, in mode 2 it is key 2. Asking for the key that was given returns x at
// once, before the set is checked. Otherwise kMissing means an invalid argument or that neither
// bracketing curve has a usable value.
float PROP_TABLE_INTERP(int64_t mode, int64_t kind, float x, float parameter, int64_t set) {
    if ((mode == 1 && kind == 20) || (mode == 2 && kind == 17)) return x;
    if (!valid_set(set) || (mode != 1 && mode != 2)) return kMissing;
    PROPERTY_TABLES& p = tables();
    const PropPair curves = bracket_curves(parameter, set);
    const int64_t curve[2] = {curves.first, curves.second};
    float value[2] = {kMissing, kMissing};
    bool used[2] = {false, false};

    // Kinds 101 to 104 hold one value per curve, so x plays no part and only the parameter is
    // interpolated.
    if (kind >= 101 && kind <= 104) {
        Cells<float, kPropCurves * kPropSets>* table[] = {&p.set_table_101, &p.set_table_102,
                                                          &p.set_table_103, &p.set_table_104};
        for (int i = 0; i < 2; ++i) {
            if (!valid_curve(curve[i])) continue;
            value[i] = (*table[kind - 101])(
                PROPERTY_TABLES::cs(static_cast<int>(curve[i]), static_cast<int>(set)));
            used[i] = true;
        }
    } else {
        std::span<float> column;
        if (kind >= 1 && kind <= kPropColumns) {
            column = value_column(kind);
        } else if (kind >= 201 && kind <= 200 + kPropComponents) {
            column = component_column(kind - 200);
        } else {
            return kMissing;
        }
        // The key copy and its order list are switched together; a list sorted by the other key
        // would mislead the bracket search.
        const PropGrid keys = mode == 1 ? grid(p.key1_copy) : grid(p.key2_copy);
        const PropOrder order = mode == 1 ? grid(p.key1_order) : grid(p.key2_order);
        for (int i = 0; i < 2; ++i) {
            if (!valid_curve(curve[i])) continue;
            // The first point in key-1 order stands for the whole curve: if the column is missing
            // there, the curve is left out. This holds in mode 2 as well.
            const int64_t first = curve_slice(grid(p.key1_order), curve[i], set)[0];
            if (!present(entry_value(curve_slice(column, curve[i], set), first))) continue;
            value[i] = PROP_CURVE_INTERP(column, x, keys, order, curve[i], set, kind);
            used[i] = true;
        }
    }

    // A parameter outside the range of the curves extrapolates from the two nearest. When only one
    // curve has a value, it is returned without regard to the parameter.
    float result;
    if (used[0] && used[1]) {
        // Between the two curves on the parameter; the value stands (kind 20).
        result = PROP_POINT_INTERP(parameter, curve_param(curve[0], set), value[0],
                                   curve_param(curve[1], set), value[1], 20);
    } else if (used[0] || used[1]) {
        result = used[0] ? value[0] : value[1];
    } else {
        return kMissing;
    }
    // The step between the curves ran as kind 20, which lets negatives through, so the rule of the
    // real kind is applied here.
    if (non_negative_kind(kind) && result < 0.0f) result = 0.0f;
    return result;
}

// With key 1 given and a kind up to 21, the matching key 2 is found first and the kind is then
// read at it. Different kinds asked for at the same x, parameter and set are thus read at the same
// t. Other calls go straight to PROP_TABLE_INTERP.
float PROP_TABLE_VALUE(int64_t mode, int64_t kind, float x, float parameter, int64_t set) {
    if (mode != 1 || kind > 21) return PROP_TABLE_INTERP(mode, kind, x, parameter, set);
    if (kind == 20) return x;
    // Key 1 given: find the key-2 value t at which key 1 equals x, by
    // bisection around the key-2 value of column 17 at key 1 = x.
    const float a = PROP_TABLE_INTERP(1, 17, x, parameter, set);
    if (!present(a)) return kMissing;
    // The search covers 20 percent either side of the estimate: a = 100 gives 80 to 120. The min
    // and max keep lo below hi when a is negative.
    float lo = std::min(0.8f * a, 1.2f * a);
    float hi = std::max(0.8f * a, 1.2f * a);
    // Key 1 may rise or fall with key 2, and the comparison of the two ends tells the loop which
    // half to keep.
    const bool rising = PROP_TABLE_INTERP(2, 20, hi, parameter, set) >=
                        PROP_TABLE_INTERP(2, 20, lo, parameter, set);
    float t = 0.5f * (lo + hi);
    // The step limit matters for large t: near 100, neighbouring floats are about 7.6e-6 apart, so
    // hi - lo cannot shrink to a nonzero width below 1e-7.
    for (int step = 1; step <= 100; ++step) {
        t = 0.5f * (lo + hi);
        const float key1 = PROP_TABLE_INTERP(2, 20, t, parameter, set);
        if (std::fabs(key1 - x) <= 0.001f || hi - lo < 1e-7f) break;
        // If key 1 is too low on a rising curve, or not too low on a falling one, the answer lies
        // above t.
        if ((key1 < x) == rising) {
            lo = t;
        } else {
            hi = t;
        }
    }
    return PROP_TABLE_INTERP(2, kind, t, parameter, set);
}

// Here x is key 2. Component 3, for example, becomes kind 203, which reads component column 3.
float PROP_TABLE_COMPONENT(int64_t component, float x, float parameter, int64_t set) {
    return PROP_TABLE_VALUE(2, component + 200, x, parameter, set);
}

// Finds key 2 from key 1 by walking the segments of both bracketing curves, upwards in key 2 for
// direction 1 and downwards for any other. If one curve has no segment holding x, the other's
// value is returned alone; if neither has, the result is kMissing.
float PROP_TABLE_BY_MODE(float x, float parameter, int64_t set, int64_t direction) {
    if (!valid_set(set)) return kMissing;
    const PropPair curves = bracket_curves(parameter, set);
    auto search = [&](int64_t curve) {
        if (!valid_curve(curve)) return kMissing;
        return direction == 1 ? PROP_CURVE_SEARCH_A(x, curve, set)
                              : PROP_CURVE_SEARCH_B(x, curve, set);
    };
    const float va = search(curves.first);
    const float vb = search(curves.second);
    if (present(va) && present(vb)) {
        // Kind 19 keeps a negative extrapolation over the parameter from standing.
        return PROP_POINT_INTERP(parameter, curve_param(curves.first, set), va,
                                 curve_param(curves.second, set), vb, 19);
    }
    return present(va) ? va : vb;
}

float PROP_CURVE_SEARCH_A(float x, int64_t curve, int64_t set) {
    return curve_search(x, curve, set, true, 19);
}

float PROP_CURVE_SEARCH_B(float x, int64_t curve, int64_t set) {
    return curve_search(x, curve, set, false, 103);
}

void PROP_CURVE_RANGE_A(float& lowest, float& highest, int64_t curve, int64_t set) {
    PROPERTY_TABLES& p = tables();
    curve_range(lowest, highest, grid(p.key1_order), grid(p.key1_copy), curve, set);
}

void PROP_CURVE_RANGE_B(float& lowest, float& highest, int64_t curve, int64_t set) {
    PROPERTY_TABLES& p = tables();
    curve_range(lowest, highest, grid(p.key2_order), grid(p.key2_copy), curve, set);
}

// Checks how key 1 runs along each curve in key-2 order. It returns 2 as soon as two compared
// values lie within 0.001 of each other, even if an earlier curve had set 1; 1 if key 1 turns
// back, as in 100, 200, 300, 250; otherwise 0. An invalid set also gives 0.
int64_t PROP_SET_SCAN(int64_t set) {
    if (!valid_set(set)) return 0;
    PROPERTY_TABLES& p = tables();
    int64_t result = 0;
    for (int64_t curve = 1; curve <= kPropCurves; ++curve) {
        if (!present(curve_param(curve, set))) continue;
        const auto order = curve_slice(grid(p.key2_order), curve, set);
        const auto key1 = curve_slice(grid(p.key1_copy), curve, set);
        const std::size_t m = list_length(order, kCurveCells);
        bool have_reference = false, have_direction = false, rising = false;
        float reference = 0.0f;
        for (std::size_t k = 0; k < m; ++k) {
            const float v = entry_value(key1, order[k]);
            if (!present(v)) continue;
            if (!have_reference) {
                reference = v;
                have_reference = true;
                continue;
            }
            if (std::fabs(v - reference) < 0.001f) return 2;
            if (!have_direction) {
                rising = v > reference;  // the direction; the reference stays
                have_direction = true;
                continue;
            }
            if (rising ? v < reference : v > reference) result = 1;
            reference = v;
        }
    }
    return result;
}

// A curve counts as in use when it has a parameter, whether or not it has points.
int64_t PROP_SET_COUNT(int64_t set) {
    if (!valid_set(set)) return 0;
    int64_t n = 0;
    for (int64_t curve = 1; curve <= kPropCurves; ++curve) n += present(curve_param(curve, set));
    return n;
}

// The order lists are not touched here; PROP_TABLES_SORT rebuilds them from the emptied cells.
void PROP_SET_CLEAR(int64_t set) {
    if (!valid_set(set)) return;
    PROPERTY_TABLES& p = tables();
    const int s = static_cast<int>(set);
    for (int c = 1; c <= kPropCurves; ++c) {
        p.curve_params(PROPERTY_TABLES::cs(c, s)) = kMissing;
        p.set_table_101(PROPERTY_TABLES::cs(c, s)) = kMissing;
        p.set_table_102(PROPERTY_TABLES::cs(c, s)) = kMissing;
        for (int pt = 1; pt <= kPropPoints; ++pt) {
            p.key1_copy(PROPERTY_TABLES::pcs(pt, c, s)) = kMissing;
            p.key2_copy(PROPERTY_TABLES::pcs(pt, c, s)) = kMissing;
            for (int col = 1; col <= kPropColumns; ++col) p.value(pt, c, s, col) = kMissing;
        }
    }
}

// The steps build on one another: removed points must have lost their key copies before the lists
// are made, filling needs the key-1 lists, and the set tables need the key-2 and curve lists. The
// value columns themselves are changed too, by the removals and by the filling.
void PROP_TABLES_SORT() {
    PROPERTY_TABLES& p = tables();
    // 1. Working copies of the keys; a point without key 1 loses key 2.
    for (int s = 1; s <= kPropSets; ++s) {
        for (int c = 1; c <= kPropCurves; ++c) {
            for (int pt = 1; pt <= kPropPoints; ++pt) {
                const int cell = PROPERTY_TABLES::pcs(pt, c, s);
                const float k1 = p.value(pt, c, s, 20);
                p.key1_copy(cell) = k1;
                if (present(k1)) {
                    p.key2_copy(cell) = p.value(pt, c, s, 17);
                } else {
                    p.key2_copy(cell) = kMissing;
                    p.value(pt, c, s, 17) = kMissing;
                }
            }
        }
    }
    // 2. Points without values, and repeated points.
    for (int s = 1; s <= kPropSets; ++s) {
        for (int c = 1; c <= kPropCurves; ++c) {
            if (present(curve_param(c, s))) drop_empty_and_repeated_points(c, s);
        }
    }
    // 3. Order lists of the points by key 2 and by key 1.
    p.key1_order.fill(0);
    p.key2_order.fill(0);
    p.curve_order.fill(0);
    for (int s = 1; s <= kPropSets; ++s) {
        for (int c = 1; c <= kPropCurves; ++c) {
            const auto k2order = curve_slice(grid(p.key2_order), c, s);
            const auto k1order = curve_slice(grid(p.key1_order), c, s);
            const auto key1 = curve_slice(grid(p.key1_copy), c, s);
            const auto key2 = curve_slice(grid(p.key2_copy), c, s);
            PROP_POINTS_PACK(k2order, key2, kPropPoints);
            int64_t conflict = 0;
            PROP_POINTS_ORDER(k1order, key1, key2, kPropPoints, conflict);
            // Points that share key 1 but differ in key 2 cannot be ordered by key 1 alone, so the
            // key-2 order replaces the partly built list.
            if (conflict != 0) {
                std::copy(k2order.begin(), k2order.end(), k1order.begin());
                if (s == 1) {
                    const std::size_t m = list_length(k1order, kCurveCells);
                    // Only the m used entries are turned round, so the zeros stay at the end: 1,
                    // 2, 3, 0 becomes 3, 2, 1, 0. The reversed list ascends in key 1 where key 1
                    // falls as key 2 rises.
                    std::reverse(k1order.begin(), k1order.begin() + static_cast<std::ptrdiff_t>(m));
                }
            }
        }
    }
    // 4. The curves of each set in ascending parameter.
    for (int s = 1; s <= kPropSets; ++s) {
        const std::span<int64_t> order(p.curve_order.data() + set_base(s), kPropCurves);
        const std::span<const float> params(p.curve_params.data() + set_base(s), kPropCurves);
        PROP_POINTS_PACK(order, params, kPropCurves);
    }
    // 5. Values not above 0 in columns 5..16 and 21, from the positive ones.
    for (int s = 1; s <= kPropSets; ++s) {
        for (int c = 1; c <= kPropCurves; ++c) {
            for (int col = 5; col <= 16; ++col) fill_from_positive_points(col, c, s);
            fill_from_positive_points(21, c, s);
        }
    }
    // 6. Set tables of sets 1 and 2: the keys where column 4 is 1 and 0.
    for (int s = 1; s <= 2; ++s) {
        for (int k = 1; k <= kPropCurves; ++k) {
            const int64_t c = p.curve_order(PROPERTY_TABLES::cs(k, s));
            // The list is packed, so the first 0 means that no further curves follow.
            if (!valid_curve(c)) break;
            const int cell = PROPERTY_TABLES::cs(static_cast<int>(c), s);
            // Tables 101 and 103 receive key 1 and key 2 where column 4 is 1, tables 102 and 104
            // where it is 0. PROP_TABLE_INTERP returns them as the kinds of the same numbers.
            set_table_keys(c, s, 1.0f, p.set_table_101(cell), p.set_table_103(cell));
            set_table_keys(c, s, 0.0f, p.set_table_102(cell), p.set_table_104(cell));
        }
    }
}

}  // namespace hx
