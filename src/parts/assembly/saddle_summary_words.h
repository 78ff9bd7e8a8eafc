// The words of SADDLE_SUMMARY, the shared block of the saddle calculations:
// the saddle sizing writes the three over-limit flags (8-byte integers in
// words 1-6) and the stresses of the saddle plates with their limits (words
// 7-12); Zick's stress routine writes the stiffening-ring section (13-16).
#pragma once

namespace hx::ssum {

inline constexpr int SPLITTING_OVER_FLAG = 1;  // flag 1 (words 1-2): splitting stress over 0.6 Sy
inline constexpr int BENDING_OVER_FLAG = 2;    // flag 2 (words 3-4): section bending over 2/3 Sy
inline constexpr int PLATE_OVER_FLAG = 3;      // flag 3 (words 5-6): a plate stress over 2/3 Sy
inline constexpr int SPLITTING_STRESS = 7;     // splitting stress of the web, stress unit
inline constexpr int SPLITTING_LIMIT = 8;      // its limit 0.6 Sy, stress unit
inline constexpr int SECTION_BENDING = 9;      // bending stress of the saddle section, stress unit
inline constexpr int BENDING_LIMIT = 10;       // its limit 2/3 Sy, stress unit
inline constexpr int STRIP_STRESS = 11;        // base plate as a strip under the bearing pressure, stress unit
inline constexpr int BEAM_STRESS = 12;         // base plate as a beam of depth Lb, stress unit
inline constexpr int RING_SUM_AD2 = 13;        // ring section: sum of A d^2, length^4 (base units)
inline constexpr int RING_SHELL_AREA = 14;     // ring section: the shell strip's area, length^2
inline constexpr int RING_AREA = 15;           // ring section: the ring's own area, length^2
inline constexpr int RING_SUM_OWN = 16;        // ring section: sum of the parts' own inertias, length^4

}  // namespace hx::ssum
