// The record of a standard nozzle flange under external loads (ASME VIII-1
// UG-44(b)): one record of 100 words that the standard-flange rating stores
// under the nozzle's gasket component (170 + i for nozzle i) and that the
// nozzle-load table prints. Pressures and stresses in the job's pressure
// unit, forces and moments in its force and moment units, lengths in its
// length unit.
#pragma once

namespace hx::nflr {

inline constexpr int PE = 1;             // Pe = 4 F/(pi G^2) + 16 M/(pi G^3), pressure
inline constexpr int MAWP = 2;           // min(PR, (1 + Fm) PR - Pe) at the design temperature
inline constexpr int MAP = 3;            // the same at the ambient (reference) temperature
inline constexpr int FM = 4;             // Fm, the load allowance factor
inline constexpr int FLANGE_CLASS = 5;   // pressure class of the standard flange
inline constexpr int NOMINAL_SIZE = 6;   // nominal pipe size
inline constexpr int FORCE = 7;          // F, axial force on the flange
inline constexpr int MOMENT = 8;         // M, bending moment on the flange
inline constexpr int GASKET_KIND = 9;    // gasket type code
inline constexpr int GASKET_OD = 10;     // gasket (contact face) outside diameter
inline constexpr int GASKET_WIDTH = 11;  // N, gasket width
inline constexpr int G = 12;             // G, gasket reaction diameter
// (1 + Fm) PR - Pe at the design (13) and the ambient temperature (14),
// 0 without loads, pressure.
inline constexpr int MARGIN_DESIGN = 13;
inline constexpr int MARGIN_AMBIENT = 14;
// 4 F G + 16 M, the loads' side of the check written as
// 4 F G + 16 M <= ((1 + Fm) PR - P) pi G^3 (15, and again 17), and the
// right-hand side at the design (16) and the ambient temperature (18).
inline constexpr int LOAD_TERM = 15;
inline constexpr int CAPACITY_DESIGN = 16;
inline constexpr int LOAD_TERM_AMBIENT = 17;
inline constexpr int CAPACITY_AMBIENT = 18;
// PR, the class rating at the design (19) and the reference temperature
// (20), pressure.
inline constexpr int RATING_DESIGN = 19;
inline constexpr int RATING_AMBIENT = 20;

}  // namespace hx::nflr
