// The record of a set of lifting lugs (components 8, 9 and 10: the front
// end, the shell and the rear end), as B_LIFTGE stores it (words 1 to 40 of
// record 1, lengths in inches, stresses in psi, forces in lbf), read by the
// lifting lug report and the named-results export.
#pragma once

namespace hx::lug {

// The lug's material and the host's design temperature.
inline constexpr int MATERIAL = 1;
inline constexpr int HOST_TEMPERATURE = 2;
// S, the lug's allowable stress, and Sy, the host shell's yield strength,
// both at room temperature (psi).
inline constexpr int ALLOWABLE_STRESS = 3;
inline constexpr int HOST_YIELD = 4;
// The e value of the standard lug row taken for the load (in).
inline constexpr int TABLE_ROW_E = 5;
// The set's load f W and the load per lug P = f W / n (lbf).
inline constexpr int SET_LOAD = 6;
inline constexpr int LUG_LOAD = 7;
// A, the distance of the pin hole's centre from the lug's base (the lever
// of the bending check, A + 1/2 in).
inline constexpr int HOLE_DISTANCE = 8;
// d, the pin hole's radius, and B, the radius of the lug's rounded end:
// the ligament check takes B - d.
inline constexpr int HOLE_RADIUS = 9;
inline constexpr int END_RADIUS = 10;
// L, the lug's length on the shell.
inline constexpr int LENGTH = 11;
// t, the lug plate thickness found.
inline constexpr int THICKNESS = 12;
// The load limit Pr of the standard lug row (lbf), and 4 B, the length
// the lug takes when the shell under it is too thin (in).
inline constexpr int TABLE_ROW_LOAD = 13;
inline constexpr int FOUR_END_RADII = 14;
// The lug's capacities (lbf): in the hole ligament S t / k1, in bending
// 1.5 S t L / k2, and the lesser, the allowable load of the lug.
inline constexpr int LIGAMENT_CAPACITY = 15;
inline constexpr int BENDING_CAPACITY = 16;
inline constexpr int ALLOWABLE_LOAD = 17;
// The weld base the lug needs, 6.8 A P / (S L^2), and the effective length
// Le = 0.644 (t L^2)^(1/3) of the shell check (in).
inline constexpr int WELD_BASE_REQUIRED = 18;
inline constexpr int EFFECTIVE_LENGTH = 19;
// The shell under the lug: its radius R, the thickness its local bending
// needs, its thickness ts, and the pad thickness required, the larger of
// the two pad terms (in).
inline constexpr int SHELL_RADIUS = 20;
inline constexpr int SHELL_T_REQUIRED = 21;
inline constexpr int SHELL_THICKNESS = 22;
inline constexpr int PAD_T_REQUIRED = 23;
// The pad material (0: no pad).
inline constexpr int PAD_MATERIAL = 24;
// The number of lugs of the set.
inline constexpr int COUNT = 25;
// The reinforcing pad the set asks for: its length 1.5 L and height 0.75 L.
inline constexpr int PAD_LENGTH = 26;
inline constexpr int PAD_HEIGHT = 27;
// The load per lug P again (lbf), as the load page prints it.
inline constexpr int LUG_LOAD_PRINTED = 28;
// The fillet weld size of the lug's base.
inline constexpr int WELD_SIZE = 29;
// The pad thickness the shell asks for, rounded up to 1/16 in.
inline constexpr int PAD_THICKNESS = 30;
// The pad's thickness, length and width given (in; 0: not given).
inline constexpr int GIVEN_PAD_THICKNESS = 31;
inline constexpr int GIVEN_PAD_LENGTH = 32;
inline constexpr int GIVEN_PAD_WIDTH = 33;
// The two pad terms: the shell's shortfall (required less ts) and 0.75 ts.
inline constexpr int PAD_T_SHORTFALL = 34;
inline constexpr int PAD_T_THREE_QUARTER_SHELL = 35;
// The pad used: its length, width and thickness (the given ones, else
// 1.5 L, 0.75 L and the rounded thickness).
inline constexpr int PAD_LENGTH_USED = 36;
inline constexpr int PAD_WIDTH_USED = 37;
inline constexpr int PAD_THICKNESS_USED = 38;
// The load basis: W, the weight the set lifts (lbf), and the impact factor
// f on it; the set's load is f W (word 6) and the load per lug P = f W / n
// (words 7 and 28).
inline constexpr int LIFTED_WEIGHT = 39;
inline constexpr int IMPACT_FACTOR = 40;

}  // namespace hx::lug
