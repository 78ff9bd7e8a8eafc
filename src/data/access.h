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

// In test builds with the unwritten-word check the Master Array cells are
// watched as well (data/unwritten_check.h): each access names its place `at`
// (the caller's source place), so that a read of a cell no routine of the run
// wrote can be logged with the routine that read it. The cells stay plain
// cells, so the release build is unchanged and the values read are the same.
#if HX_UNWRITTEN_CHECK
float& master_cell_at(long long n, const ReadPlace& at);
#endif

// Cell n (1..6200) of the table, by its number.
inline float& MCELL(long long n, const ReadPlace& at = ReadPlace::current()) {
#if HX_UNWRITTEN_CHECK
    if (engine().master.cell.has(n)) return master_cell_at(n, at);
#else
    (void)at;
#endif
    return engine().master.cell(n);
}

// Cell of component k (1..200) in column c (1..31) of the Master Array.
inline float& A(int c, long long k, const ReadPlace& at = ReadPlace::current()) {
#if HX_INDEX_CHECKS
    if (k < 1 || k > kComponents) index_fault("component", k, kComponents);
    if (c < 1 || c > kMasterColumns) index_fault("column", c, kMasterColumns);
#endif
    return MCELL(master_cell_number(c, k), at);
}

inline float& ZTYP(long long k, const ReadPlace& at = ReadPlace::current()) {
    return A(1, k, at);
}
inline float& ZMAT(long long k, const ReadPlace& at = ReadPlace::current()) {
    return A(2, k, at);
}
inline float& ZOD(long long k, const ReadPlace& at = ReadPlace::current()) {
    return A(3, k, at);
}
inline float& ZTKS(long long k, const ReadPlace& at = ReadPlace::current()) {
    return A(4, k, at);
}
inline float& ZNO(long long k, const ReadPlace& at = ReadPlace::current()) {
    return A(5, k, at);
}
inline float& ZDIMA(long long k, const ReadPlace& at = ReadPlace::current()) {
    return A(6, k, at);
}
inline float& ZDIMB(long long k, const ReadPlace& at = ReadPlace::current()) {
    return A(7, k, at);
}
inline float& ZDIMC(long long k, const ReadPlace& at = ReadPlace::current()) {
    return A(8, k, at);
}
inline float& ZDIMD(long long k, const ReadPlace& at = ReadPlace::current()) {
    return A(9, k, at);
}
inline float& ZDIME(long long k, const ReadPlace& at = ReadPlace::current()) {
    return A(10, k, at);
}
inline float& ZDIMF(long long k, const ReadPlace& at = ReadPlace::current()) {
    return A(11, k, at);
}
inline float& ZDIMG(long long k, const ReadPlace& at = ReadPlace::current()) {
    return A(12, k, at);
}
inline float& ZDIMH(long long k, const ReadPlace& at = ReadPlace::current()) {
    return A(13, k, at);
}
inline float& ZDIMI(long long k, const ReadPlace& at = ReadPlace::current()) {
    return A(14, k, at);
}
inline float& ZDIMJ(long long k, const ReadPlace& at = ReadPlace::current()) {
    return A(15, k, at);
}

// A component exists when its ZMAT cell is above 0.
inline bool component_exists(long long k) { return ZMAT(k) > 0; }

}  // namespace hx
