// Words of the external-load block of a nozzle's allowable-load check by
// curves (block word k at index k - 1 of NozzleLoadBlock, stored as record
// word BLOCK_OFFSET + k of the nozzle's record set; the load pages copy it
// back to words 1 to 50 of the read buffer). Lengths in the job's length
// unit, stresses in the stress unit, forces and moments in the job's units.
// Words 2, 31, 33 and 38 to 50 are not written (0).
#pragma once

namespace hx::nlb {

inline constexpr int BLOCK_OFFSET = 150;  // record word of block word 0
inline constexpr int BLOCK_WORDS = 50;

inline constexpr int P = 1;              // radial load P (force)
inline constexpr int M1 = 3;             // first moment (moment)
inline constexpr int T = 4;              // host wall t (0.875 t for a pipe form)
inline constexpr int M2 = 5;             // second moment (moment)
inline constexpr int CORROSION = 6;      // c
inline constexpr int PAD_T = 7;          // tp
inline constexpr int NOZZLE_OD = 8;
inline constexpr int PRESSURE = 9;  // p, in the stress unit
inline constexpr int RM = 10;       // R = (D - t + c) / 2
inline constexpr int TEMPERATURE = 11;
inline constexpr int T_EFFECTIVE = 12;  // T = t - c + tp
inline constexpr int FACTOR = 13;       // 1
inline constexpr int RO = 14;           // r, nozzle outside radius
inline constexpr int S = 15;            // S of the host at the design temperature
inline constexpr int GAMMA = 16;        // R / T
inline constexpr int SY = 17;           // Sy of the host
inline constexpr int BETA = 18;         // 0.875 r / R
inline constexpr int C1 = 19;           // curve factors C1, C2, C3
inline constexpr int C2 = 20;
inline constexpr int C3 = 21;
inline constexpr int FACTOR_AGAIN = 22;  // 1
inline constexpr int MATERIAL = 23;      // host material code
inline constexpr int SP = 24;            // pressure stress 2 p (R - T/2) / T
inline constexpr int S_USED = 25;        // min(sp, S)
inline constexpr int RADIAL_C1 = 26;     // (Sy - s) R^2 / C1 (force)
inline constexpr int MOMENT_C2 = 27;     // Sy R^2 r / C2 (moment)
inline constexpr int MOMENT_C3 = 28;     // (Sy - s) R^2 r / C3 (moment)
inline constexpr int PA = 29;            // allowable radial load, max(word 26, 0)
inline constexpr int MA = 30;            // allowable moment, max(0, min(words 27, 28))
inline constexpr int HOST_OD = 32;       // host outside diameter D
inline constexpr int NOT_COMPUTED = 34;  // 1 when the check was not run for the nozzle
inline constexpr int MA_WITH_P = 35;     // moment allowed with the given P, (Pa - P) / k
inline constexpr int PA_WITH_M1 = 36;    // radial load allowed with M1, Pa - M1 k
inline constexpr int PA_WITH_M2 = 37;    // radial load allowed with M2, Pa - M2 k

}  // namespace hx::nlb
