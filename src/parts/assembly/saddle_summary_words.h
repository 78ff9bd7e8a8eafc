// The words of SADDLE_SUMMARY (data/saddle_summary.h), the shared block of
// the saddle calculations, by name: 16 single-precision words numbered from
// 1. The saddle sizing writes the three flags (8-byte integers over two
// words each) and the web and base plate stresses with their limits, which
// the end-of-run checks compare; the Zick analysis writes the terms of the
// stiffening-ring section that the saddle report prints. Stresses in psi,
// lengths in inches.
#pragma once

namespace hx::sadsum {

// Flags 1 to 3 (flag n in words 2n - 1 and 2n): the web over 0.6 Sy, the
// base plate over 2/3 Sy, the base plate too small.
inline constexpr int FLAG_WORDS_FIRST = 1;

// The web's splitting stress and its limit 0.6 Sy; the base plate's
// bending stress and its limit 2/3 Sy.
inline constexpr int WEB_STRESS = 7;
inline constexpr int WEB_LIMIT = 8;
inline constexpr int BASE_PLATE_STRESS = 9;
inline constexpr int BASE_PLATE_LIMIT = 10;
// The base plate's bending stresses: as the strip between the ribs under
// the bearing pressure (sigma1) and as a beam of depth Lb (sigma2).
inline constexpr int BASE_PLATE_STRIP_STRESS = 11;
inline constexpr int BASE_PLATE_BEAM_STRESS = 12;

// The stiffening-ring section of the saddle worked last: sum of A d^2 (in^4),
// the shell's part of the effective area As and the ring's area Ar (in^2),
// and the sum of the parts' own moments of inertia (in^4).
inline constexpr int RING_SUM_AD2 = 13;
inline constexpr int RING_SHELL_AREA = 14;
inline constexpr int RING_RING_AREA = 15;
inline constexpr int RING_SUM_OWN_INERTIA = 16;

}  // namespace hx::sadsum
