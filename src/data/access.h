// Short 1-based accessors that mirror the system's notation:
//   X(n)  input item n          D(n)  its default flag
//   RC(n) run-control cell n    A(c, k) cell of component k in column c
//   ZTYP(k) .. ZDIMJ(k)         Master Array columns 1..15 of component k
//   MCELL(n)                    cell n (1..6200) of the Master Array table
//   component_exists(k)         component k exists (ZMAT(k) > 0)
#pragma once

#include "data/engine_state.h"

namespace hx {

inline float& X(long long n) { return engine().input.items(n); }
inline float& D(long long n) { return engine().input.defaulted(n); }
inline float& RC(long long n) { return engine().run_control.cell(n); }

// Cell of component k (1..200) in column c (1..31) of the Master Array.
inline float& A(int c, long long k) {
#if HX_INDEX_CHECKS
    if (k < 1 || k > kComponents) index_fault("component", k, kComponents);
    if (c < 1 || c > kMasterColumns) index_fault("column", c, kMasterColumns);
#endif
    return engine().master.cell(master_cell_number(c, k));
}

// Cell n (1..6200) of the table, by its number.
inline float& MCELL(long long n) { return engine().master.cell(n); }

inline float& ZTYP(long long k) { return A(1, k); }
inline float& ZMAT(long long k) { return A(2, k); }
inline float& ZOD(long long k) { return A(3, k); }
inline float& ZTKS(long long k) { return A(4, k); }
inline float& ZNO(long long k) { return A(5, k); }
inline float& ZDIMA(long long k) { return A(6, k); }
inline float& ZDIMB(long long k) { return A(7, k); }
inline float& ZDIMC(long long k) { return A(8, k); }
inline float& ZDIMD(long long k) { return A(9, k); }
inline float& ZDIME(long long k) { return A(10, k); }
inline float& ZDIMF(long long k) { return A(11, k); }
inline float& ZDIMG(long long k) { return A(12, k); }
inline float& ZDIMH(long long k) { return A(13, k); }
inline float& ZDIMI(long long k) { return A(14, k); }
inline float& ZDIMJ(long long k) { return A(15, k); }

// A component exists when its ZMAT cell is above 0.
inline bool component_exists(long long k) { return ZMAT(k) > 0; }

}  // namespace hx
