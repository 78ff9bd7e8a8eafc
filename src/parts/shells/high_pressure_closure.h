// High-pressure closure of the front end (front head type 34): a flat cover
// seated inside the front head cylinder (t = D sqrt(C P / S), C = 0.3), the
// cylinder ring that carries the cover's end force, the bolting and the
// gasket. Fills the closure record (component 200, two records), checks the
// cylinder at its ring groove, the ring, the bolts and the gasket, and rates
// what it builds: the cover (component 5), the ring and groove (200) and
// the bolted gasket (the cover's bolting, 103), hot and corroded and new and
// cold.
#pragma once

#include <cstdint>

namespace hx {

// A check of the high-pressure closure fails (Warning, component 200):
// value 1 what the part carries or needs, value 2 its limit.
inline constexpr int64_t kMsgClosureCheckFails = 3941;

// Words of the closure record after the sizing words 1 to 46 (record 1).
namespace hpc {
inline constexpr int GROOVE_WALL = 47;  // wall under the ring groove, corroded, (OD - dg)/2 - c
inline constexpr int JOINT_EFFICIENCY = 48;     // E of the cylinder's longitudinal seam
inline constexpr int GROOVE_ALLOWABLE = 49;     // S E at the design temperature
inline constexpr int AMBIENT_TEMPERATURE = 50;  // temperature of the new-and-cold rating
inline constexpr int COVER_S_AMBIENT = 51;      // cover allowable stress at it
inline constexpr int CYLINDER_S_AMBIENT = 52;   // cylinder allowable stress at it
inline constexpr int CYLINDER_SY_AMBIENT = 53;  // cylinder yield strength at it
inline constexpr int BOLT_S_AMBIENT = 54;       // bolt allowable stress at it
inline constexpr int COVER_MAWP = 55;           // cover, hot and corroded (stress unit)
inline constexpr int COVER_MAWP_COLD = 56;      // cover, new and cold
inline constexpr int RING_MAWP = 57;            // shear ring and groove, hot and corroded
inline constexpr int RING_MAWP_COLD = 58;       // shear ring and groove, new and cold
inline constexpr int GASKET_MAWP = 59;          // bolted gasket, at the design temperature
inline constexpr int GASKET_MAWP_COLD = 60;     // bolted gasket, at the ambient temperature
inline constexpr int BOLT_DIAMETER = 61;        // nominal bolt diameter
}  // namespace hpc

void B_DCLOSE();

}  // namespace hx
