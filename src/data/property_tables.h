// Property curves of the application interface file (PROPERTY_TABLES): up to
// three sets of up to three curves, each curve up to 23 points, 21 property
// values and 50 component values per point.
#pragma once

#include <bit>
#include <cstdint>

#include "data/cells.h"

namespace hx {

// The missing marker: the single-precision value nearest to -1e35 (bits F99A130C).
inline constexpr float kMissing = std::bit_cast<float>(uint32_t{0xF99A130Cu});

inline constexpr int kPropPoints = 23;
inline constexpr int kPropCurves = 3;
inline constexpr int kPropSets = 3;
inline constexpr int kPropColumns = 21;
inline constexpr int kPropComponents = 50;

struct PROPERTY_TABLES {
    // Cell numbers, point fastest: (point, curve, set[, column]).
    static constexpr int pcs(int point, int curve, int set) {
        return point + kPropPoints * ((curve - 1) + kPropCurves * (set - 1));
    }
    static constexpr int cs(int curve, int set) { return curve + kPropCurves * (set - 1); }
    static constexpr int pcsc(int point, int curve, int set, int column) {
        return pcs(point, curve, set) + kPropPoints * kPropCurves * kPropSets * (column - 1);
    }

    Cells<float, kPropPoints * kPropCurves * kPropSets> key1_copy;     // PROP_KEY1_COPY
    Cells<float, kPropCurves * kPropSets> curve_params;                 // PROP_CURVE_PARAMS
    Cells<float, kPropPoints * kPropCurves * kPropSets> key2_copy;     // PROP_KEY2_COPY
    Cells<float, kPropPoints * kPropCurves * kPropSets * kPropColumns> values;  // PROP_VALUES
    Cells<int64_t, kPropPoints * kPropCurves * kPropSets> key1_order;  // PROP_KEY1_ORDER
    Cells<int64_t, kPropCurves * kPropSets> curve_order;                // PROP_CURVE_ORDER
    Cells<int64_t, kPropPoints * kPropCurves * kPropSets> key2_order;  // PROP_KEY2_ORDER
    Cells<float, kPropCurves * kPropSets> set_table_101;
    Cells<float, kPropCurves * kPropSets> set_table_102;
    Cells<float, kPropCurves * kPropSets> set_table_103;
    Cells<float, kPropCurves * kPropSets> set_table_104;
    Cells<float, kPropPoints * kPropCurves * kPropSets * kPropComponents> component_values;

    float& value(int point, int curve, int set, int column) {
        return values(pcsc(point, curve, set, column));
    }
    float& component(int point, int curve, int set, int comp) {
        return component_values(pcsc(point, curve, set, comp));
    }
};

}  // namespace hx
