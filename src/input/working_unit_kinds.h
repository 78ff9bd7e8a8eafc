// The unit kinds of the working variables: for each Master Array cell 1..2600
// (columns ZTYP to ZDIMH) the kind of quantity it holds, 0 (not converted) or
// 1..50, and the factor of each kind from US customary to SI units.
#pragma once

#include <cstdint>

namespace hx {

inline constexpr int kWorkingUnitKinds = 50;
inline constexpr int kWorkingUnitCells = 2600;
inline constexpr int kTemperatureKind = 11;

// The factor of kind k (1..50) from US customary to SI units; 0 for any other
// kind (and for the kinds 39, 42, 49 and 50, which have none).
float working_unit_factor(int64_t kind);

// The unit kind of Master Array cell n; 0 outside 1..2600.
int32_t working_unit_kind(int64_t cell);

}  // namespace hx
