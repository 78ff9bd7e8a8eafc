// Words of a nozzle's fitted-stress record (record fit_stress_record(i)),
// as B_NZL_FIT_STRESS stores them and the fitted-stress pages read them.
// Lengths in the job's length unit, stresses and pressures in the stress
// unit, forces and moments in the job's force and moment units.
#pragma once

namespace hx::fsr {

// Design conditions of the nozzle's side.
inline constexpr int TEMPERATURE = 1;  // design temperature
inline constexpr int PRESSURE = 2;     // p, design pressure
// The host shell.
inline constexpr int HOST_OD = 3;
inline constexpr int HOST_ID = 4;         // inside diameter (given when no OD is)
inline constexpr int HOST_CORROSION = 5;  // c
inline constexpr int HOST_T = 6;          // nominal wall
inline constexpr int PAD_T = 7;           // te of the nozzle's pad
inline constexpr int T_EFFECTIVE = 8;     // T = t - c + te
inline constexpr int D_MEAN = 9;          // D, mean shell diameter on T
// The nozzle neck.
inline constexpr int NECK_OD = 10;
inline constexpr int NECK_CORROSION = 11;  // cn
inline constexpr int NECK_T = 12;          // nominal wall
inline constexpr int TN = 13;              // tn - cn
inline constexpr int D_NECK_MEAN = 14;     // d, mean nozzle diameter
// Room-temperature strengths and the yield-to-tensile ratios.
inline constexpr int HOST_RATIO = 15;  // Sy / Su of the host
inline constexpr int NECK_RATIO = 16;  // Sy / Su of the neck
inline constexpr int HOST_SY_ROOM = 17;
inline constexpr int HOST_SU_ROOM = 18;
inline constexpr int NECK_SY_ROOM = 19;
inline constexpr int NECK_SU_ROOM = 20;
inline constexpr int HOST_MATERIAL = 21;
inline constexpr int NECK_MATERIAL = 22;
inline constexpr int PAD_MATERIAL = 23;  // 0: no pad
inline constexpr int HOST_S = 24;        // S at the design temperature
inline constexpr int NECK_S = 25;
// The loads evaluated: P, M1, M2, M3 (words 26 to 29).
inline constexpr int LOAD_P = 26;
inline constexpr int LOAD_M1 = 27;
inline constexpr int LOAD_M2 = 28;
inline constexpr int LOAD_M3 = 29;
// The parameters of the fits.
inline constexpr int RHO = 30;        // d / D
inline constexpr int Q = 31;          // D / T
inline constexpr int TAU = 32;        // tn / T
inline constexpr int D_OVER_TN = 33;  // d / tn
inline constexpr int SIGMA_H = 34;    // p D / 2 T
// Nominal load stresses: 4 M / (pi d^2 tn) of M1, M2, M3 and P / (pi d tn).
inline constexpr int LOAD_STRESS_M1 = 35;
inline constexpr int LOAD_STRESS_M2 = 36;
inline constexpr int LOAD_STRESS_M3 = 37;
inline constexpr int LOAD_STRESS_P = 38;
// Pressure stresses K1 to K4.
inline constexpr int K1 = 39;
inline constexpr int K2 = 40;
inline constexpr int K3 = 41;
inline constexpr int K4 = 42;
// Fitted stresses F1 to F12: F1-F4 of M1, F5-F8 of M2, F9-F12 of P.
inline constexpr int F1 = 43;
inline constexpr int F2 = 44;
inline constexpr int F3 = 45;
inline constexpr int F4 = 46;
inline constexpr int F5 = 47;
inline constexpr int F6 = 48;
inline constexpr int F7 = 49;
inline constexpr int F8 = 50;
inline constexpr int F9 = 51;
inline constexpr int F10 = 52;
inline constexpr int F11 = 53;
inline constexpr int F12 = 54;
// Twisting stresses: E1 against the host's and against the nozzle's
// allowable, E2 the same.
inline constexpr int E1_HOST = 55;
inline constexpr int E1_NOZZLE = 56;
inline constexpr int E2_HOST = 57;
inline constexpr int E2_NOZZLE = 58;
// Combined stress intensities.
inline constexpr int N1 = 59;
inline constexpr int N2 = 60;
inline constexpr int S1 = 61;
inline constexpr int HALF_D = 62;  // d / 2
inline constexpr int REACH = 63;   // 0.78 sqrt(D / 2 T)
inline constexpr int W = 64;       // membrane weighting W of S2
inline constexpr int S2 = 65;
// Allowables.
inline constexpr int NECK_1_5S = 66;            // 1.5 Sn
inline constexpr int HOST_TOTAL_LIMIT = 67;     // 3 S or 2 Sy of the host
inline constexpr int NECK_TOTAL_LIMIT = 68;     // 3 Sn or 2 Syn
inline constexpr int SINGLE_SHELL = 69;         // 1: a single shell term above its limit
inline constexpr int SINGLE_NOZZLE = 70;        // 1: a single nozzle term above its limit
inline constexpr int HOST_1_5S = 71;            // 1.5 S
inline constexpr int HOST_MEMBRANE_LIMIT = 72;  // 1.5 S or Sy of the host
inline constexpr int NECK_MEMBRANE_LIMIT = 73;  // 1.5 Sn or Syn
// The largest loads found allowable when none is given: P, M1, M2, M3
// (words 74 to 77; 0 when the nozzle has none).
inline constexpr int ALLOWABLE_P = 74;
inline constexpr int ALLOWABLE_M1 = 75;
inline constexpr int ALLOWABLE_M2 = 76;
inline constexpr int ALLOWABLE_M3 = 77;

}  // namespace hx::fsr
