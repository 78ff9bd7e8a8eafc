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

// Words of the closure record (record 1). The sizing words 1 to 46 that
// the ring's rating reads:
namespace hpc {
inline constexpr int PRESSURE = 1;                   // P, design pressure (stress unit)
inline constexpr int SEAT_DIAMETER_COPY = 2;         // D again (word 19)
inline constexpr int SEAT_RADIUS = 3;                // D / 2
inline constexpr int TEMPERATURE = 4;                // T, design temperature
inline constexpr int COVER_S = 5;                    // S of the cover at T
inline constexpr int COVER_SY = 6;                   // Sy of the cover at T
inline constexpr int COVER_S_COPY = 9;               // S of the cover again, the formulas' Sc
inline constexpr int CYLINDER_GIVEN_THICKNESS = 10;  // the front head cylinder's given thickness
inline constexpr int COVER_SHEAR_THICKNESS = 13;     // F / (0.8 pi S D), shear on the seat
inline constexpr int COVER_THICKNESS_NEEDED = 14;    // D sqrt(C P / S), UG-34 with C = 0.3
inline constexpr int GROOVE_GAP = 20;       // clearance + step + 0.625 in, the groove's depth share
inline constexpr int GROOVE_SEAT = 21;      // D + 0.625 in
inline constexpr int CYLINDER_OD = 22;      // outside diameter of the front head cylinder
inline constexpr int COVER_THICKNESS = 27;  // COVER_THICKNESS_NEEDED + c, rounded up
inline constexpr int SEAT_CHAMFER = 29;     // 0.625 in
inline constexpr int BOLT_COUNT = 30;       // number of bolts (a multiple of 4)
inline constexpr int BOLT_ROOT_AREA = 31;   // root area of one bolt
inline constexpr int BOLT_S = 32;           // Sb of the bolts at T
inline constexpr int GASKET_MATERIAL = 33;  // gasket material code
inline constexpr int BOLT_MATERIAL = 34;    // bolt material code
inline constexpr int CYLINDER_S = 7;        // S of the cylinder at T
inline constexpr int CYLINDER_SY = 8;       // Sy of the cylinder at T
inline constexpr int GROOVE_HOOP_STRESS = 11;   // s1 = P dg / (2 t) + 0.6 P
inline constexpr int END_FORCE = 12;            // F = pi/4 P D^2
inline constexpr int LEVER_ARM = 15;            // e = 0.75 in
inline constexpr int RING_HEIGHT_NEEDED = 16;   // sqrt(9 F e / (0.8 pi Sy dg))
inline constexpr int ALLOWANCE = 17;            // c
inline constexpr int RING_DIAMETER = 18;        // dg, ring groove diameter
inline constexpr int SEAT_DIAMETER = 19;        // D
inline constexpr int GROOVE_RADIUS = 24;        // dg / 2
inline constexpr int RING_BENDING = 25;         // s2 = 6 F e / (dg pi h^2)
inline constexpr int RING_HEIGHT = 26;          // h, the needed height rounded up
inline constexpr int COMBINED_STRESS = 28;      // 1.5 sqrt(s1^2 + s2^2)
inline constexpr int GASKET_Y = 35;             // gasket seating stress y
inline constexpr int GASKET_WIDTH = 36;         // N, the gasket width used
inline constexpr int GASKET_WIDTH_NEEDED = 37;  // (Sb Ab + F) / (2 pi D y)
inline constexpr int SEATING_LOAD = 38;         // pi D (N / 2) y
inline constexpr int BOLT_AREA_NEEDED = 39;     // the seating load over Sb
inline constexpr int BOLT_AREA = 40;            // Ab, the bolts' root area together
inline constexpr int GASKET_HALF_WIDTH = 41;    // N / 2 of the last pass
inline constexpr int COVER_SHEAR_ROUNDED = 42;  // word 13 rounded up
inline constexpr int GASKET_OD = 43;            // D + N
inline constexpr int GASKET_ID = 44;            // D - N
inline constexpr int GASKET_THICKNESS = 45;     // the gasket material's thickness
inline constexpr int COVER_FACTOR = 46;         // C = 0.3
// The words after the sizing words:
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
// The ring-height rule h >= sqrt(9 F e / (0.8 pi Sy dg)) as a limit of the
// ring's bending: s2 <= 6 x 0.8 Sy / 9 (= 0.5333 Sy), at T.
inline constexpr int RING_BENDING_LIMIT = 62;
// The ring's MAWP by each of its checks, hot and corroded and new and
// cold; words 57 and 58 hold the least of the three.
inline constexpr int GROOVE_MAWP = 63;  // hoop stress under the groove at S E
inline constexpr int GROOVE_MAWP_COLD = 64;
inline constexpr int COMBINED_MAWP = 65;  // 1.5 sqrt(s1^2 + s2^2) at Sy
inline constexpr int COMBINED_MAWP_COLD = 66;
inline constexpr int HEIGHT_MAWP = 67;  // ring bending at the height rule's limit
inline constexpr int HEIGHT_MAWP_COLD = 68;
}  // namespace hpc

void B_DCLOSE();

// The MAWPs of the shear ring and its groove by each check: the hoop stress
// under the groove s1 = a1 P at S E, the combined stress 1.5 sqrt(s1^2 +
// s2^2) at Sy, and the ring's bending s2 = a2 P at the limit of the
// ring-height rule (ring_height_bending_limit); `least` governs. a1, a2:
// the stresses per unit pressure. Without a wall (a1 not above 0) all are 0.
struct RingRating {
    float groove = 0, combined = 0, height = 0, least = 0;
};
RingRating rate_shear_ring(float hoop_per_p, float bending_per_p, float se, float sy);

// The bending the ring-height rule h >= sqrt(9 F e / (0.8 pi Sy dg)) allows:
// 6 x 0.8 Sy / 9.
float ring_height_bending_limit(float sy);

}  // namespace hx
