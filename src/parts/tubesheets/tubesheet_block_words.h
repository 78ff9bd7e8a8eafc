// The words of the shared tubesheet blocks (TSHEET_RESULTS,
// TS_FLANGE_LOADS) that the TEMA tubesheet runs, the stationary driver and
// their pages hand on to each other, by name. Temperatures deg F or C, lengths in or mm, loads lbf
// or N, stresses psi or MPa.
#pragma once

namespace hx {

// Words of TSHEET_RESULTS the double-tubesheet design fills for its page
// (temperatures in the job's units, stresses in its stress unit).
namespace dblres {
// m, the mean metal temperature of shell and tubes: taken when already
// set, else worked out and kept here.
inline constexpr int MEAN_METAL_TEMPERATURE = 13;
// Design temperatures of the inner (shell-side, item 1000) and the outer
// (tube-side, item 999) tubesheet, the design temperature of the pair when
// not given.
inline constexpr int INNER_DESIGN_TEMPERATURE = 14;
inline constexpr int OUTER_DESIGN_TEMPERATURE = 15;
// S of the inner and the outer tubesheet material at the design
// temperature, when not set before.
inline constexpr int INNER_ALLOWABLE = 16;
inline constexpr int OUTER_ALLOWABLE = 17;
}  // namespace dblres

// TSHEET_RESULTS words that the TEMA tubesheet runs (RCB-7) keep for their
// pages besides those (dblres: the TEMA fixed and stationary runs fill the
// tube metal temperature and the plate temperatures and allowables too, the
// fixed run the smaller allowable of each pair): for a
// shell with an enlarged (kettle) section, per side (front word FIRST, rear
// FIRST + 1) the equivalent shell modulus R of B_KETTLE_SHELL_MODULUS and
// its operands: R (18, 19), the shell modulus E (20, 21), the shell length
// a1 (22, 23), wall t1 (24, 25) and mean diameter D1 (26, 27), the enlarged
// cylinder's length a3 (28, 29), wall t3 (30, 31) and mean diameter D3 (32,
// 33), the cones' length a2 (34, 35) and wall t2 (36, 37), and the length L
// between the tubesheets (38, 39).
namespace tfres {
inline constexpr int KETTLE_MODULUS_FIRST = 18;
inline constexpr int KETTLE_SHELL_E_FIRST = 20;
inline constexpr int KETTLE_A1_FIRST = 22;
inline constexpr int KETTLE_T1_FIRST = 24;
inline constexpr int KETTLE_D1_FIRST = 26;
inline constexpr int KETTLE_A3_FIRST = 28;
inline constexpr int KETTLE_T3_FIRST = 30;
inline constexpr int KETTLE_D3_FIRST = 32;
inline constexpr int KETTLE_A2_FIRST = 34;
inline constexpr int KETTLE_T2_FIRST = 36;
inline constexpr int KETTLE_LENGTH_FIRST = 38;
// The tube column's end-restraint factor k of RCB-7.24 (40, and again at
// 41).
inline constexpr int TUBE_K = 40;
inline constexpr int TUBE_K_COPY = 41;
// The allowable tube compressive stress Sc (RCB-7.24, stress) of TEMA
// condition 1 to 4 at FIRST - 1 + condition, 9 to 12.
inline constexpr int TUBE_COMPRESSIVE_ALLOWABLE_FIRST = 9;
}  // namespace tfres

// TSHEET_RESULTS words of the floating-tubesheet analysis (UHX-14) for the
// allowable pressures, of its governing case: h (49), the factors Ct and
// Cs,t (50, 51), Ps and Pt (52, 53), and per tubesheet (front word FIRST,
// rear FIRST + 1) the bending stress sigma (54, 55), mu* (56, 57), the
// largest |Fm| (58, 59), h - h'g (60, 61), the allowable of sigma (62, 63)
// and rho_s (68, 69); then ao (64), the allowable S at the design and at the
// room temperature (65, 66) and h'g (67).
namespace flres {
inline constexpr int H = 49;
inline constexpr int CT = 50;
inline constexpr int CST = 51;
inline constexpr int PS = 52;
inline constexpr int PT = 53;
inline constexpr int SIGMA_FIRST = 54;
inline constexpr int MU_STAR_FIRST = 56;
inline constexpr int FM_MAX_FIRST = 58;
inline constexpr int H_LESS_HG_FIRST = 60;
inline constexpr int SIGMA_ALLOWABLE_FIRST = 62;
inline constexpr int AO = 64;
inline constexpr int ALLOWABLE = 65;
inline constexpr int ALLOWABLE_ROOM = 66;
inline constexpr int HG_EFFECTIVE = 67;
inline constexpr int RHO_S_FIRST = 68;
}  // namespace flres

// TS_FLANGE_LOADS pairs (front word FIRST, rear word FIRST + 1): the gasket
// reaction diameter G (1, 2), the bolt circle C (3, 4), the operating bolt
// load Wm1 (5, 6) and the design bolt load W (7, 8) of the flange, its
// gasket moment arm hG (9, 10); the tubesheet's allowable S at the design
// and at the room temperature (11, 12 and 13, 14) and those temperatures
// (21, 22 and 23, 24); the flanged extension's RCB-7.1342 thickness from
// the operating and the seating moment (15, 16 and 17, 18) and the larger
// (19, 20, TS_FLANGE_LOADS::FRONT_FLANGED_EXT_THK).
namespace tsfl {
inline constexpr int G_FIRST = 1;
inline constexpr int BOLT_CIRCLE_FIRST = 3;
inline constexpr int WM1_FIRST = 5;
inline constexpr int W_FIRST = 7;
inline constexpr int HG_ARM_FIRST = 9;
inline constexpr int ALLOWABLE_FIRST = 11;
inline constexpr int ALLOWABLE_ROOM_FIRST = 13;
inline constexpr int EXT_THK_OPERATING_FIRST = 15;
inline constexpr int EXT_THK_SEATING_FIRST = 17;
inline constexpr int DESIGN_TEMP_FIRST = 21;
inline constexpr int ROOM_TEMP_FIRST = 23;
// Wm1, the operating bolt load, of the front channel flange (17) and of
// the front shell flange bolted to the tubesheet: the U-tube analysis takes
// its W* from them.
inline constexpr int FRONT_CHANNEL_WM1 = 25;
inline constexpr int FRONT_SHELL_WM1 = 27;
}  // namespace tsfl

}  // namespace hx
