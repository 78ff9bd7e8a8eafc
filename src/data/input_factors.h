// The unit-conversion factors of the input services (INPUT_FACTORS): 87 unit
// kinds by 3 unit sets, the factor that takes an input item from its SI base
// unit into the unit of the set. Row 10 holds the temperature offsets that the
// temperature kinds 11 and 83 add after the factor.
#pragma once

#include "data/cells.h"

namespace hx {

inline constexpr int kUnitKinds = 87;
inline constexpr int kUnitSets = 3;  // 1 US customary, 2 SI, 3 metric

struct INPUT_FACTORS {
    // Cell (kind, set) is cell kind + 87 * (set - 1), numbered from 1.
    Cells<float, kUnitKinds * kUnitSets> cell;

    static bool has(long long kind, long long set) {
        return kind >= 1 && kind <= kUnitKinds && set >= 1 && set <= kUnitSets;
    }
    float& f(long long kind, long long set) {
#if HX_INDEX_CHECKS
        if (!has(kind, set)) index_fault("unit factor", kind * 10 + set, kUnitKinds * 10 + 3);
#endif
        return cell(kind + kUnitKinds * (set - 1));
    }
};

}  // namespace hx
