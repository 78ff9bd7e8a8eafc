// Run-scoped cells of the general defaults: the corrosion allowances that the
// hydrostatic-test design case sets aside, and the standard row of the
// default-code look-up.
#pragma once

#include <cstdint>

#include "data/cells.h"

namespace hx {

// HYDROTEST_ALLOWANCE_STORE: the allowance items that a hydrostatic-test
// design case (item 1105 = 2) saves before it zeroes them, so that a later
// pass of the calculation section in the same run without that case puts the
// positive ones back. Slot n holds item kHydrotestItems[n - 1]. The store
// lives for one design run: another job never receives these allowances.
inline constexpr int kHydrotestStoreSlots = 15;
inline constexpr int kHydrotestItems[kHydrotestStoreSlots] = {
    13, 14, 1010, 1011, 1491, 1688, 1689, 1690, 1691, 1692, 1693, 1694, 1695, 1696, 1697};

struct HYDROTEST_ALLOWANCE_STORE {
    Cells<float, kHydrotestStoreSlots> item;
};

// The standard row last given to B_COMP_CLASS_VALUE (0 before its first
// call in the run).
struct DEFAULT_CODE_ROW {
    int64_t row = 0;
};

}  // namespace hx
