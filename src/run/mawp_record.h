// The MAWP record of every component and the debug dump of the Master Array
// and the stored component records.
#pragma once

#include <cstdint>

namespace hx {

// Keep the six values of component `component` (truncated; 1..200) in
// MAWP_RECORD: design temperature, allowable stress and MAWP at it, ambient
// temperature, allowable stress and MAWP there. A value of exactly 0 leaves
// its entry as it was, so the design and the ambient values may come in
// separate calls. A component below 1 or above 200 records nothing. With
// "TRAC" as word 1 of the second run-option row and "MAWP" among that row's
// words, each recording writes two trace lines on the trace unit.
void B_RECORD_MAWP(float component, float v1, float v2, float v3, float v4, float v5, float v6);

// The debug dump, written to the trace unit (RUN_UNITS cell 56) without
// asking anything: the Master Array entries of components 1..200 that hold a
// positive value in one of their 15 columns, then the first record of every
// component 1..200 that has records in the record store. The read buffers of
// the record store are left as they were.
void B_DEBUG_DUMP();

// The component range of the dump's Master Array listing.
inline constexpr int64_t kDumpFirstComponent = 1;
inline constexpr int64_t kDumpLastComponent = 200;

}  // namespace hx
