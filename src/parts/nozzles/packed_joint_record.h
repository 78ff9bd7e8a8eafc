// Words of the stored record of the axial rear nozzle's packed joint
// (component 27, B_STD_FLANGE_DIMS) and of the standard bellows' leading
// words (B_STD_BELLOWS). Lengths in the job's length unit.
#pragma once

namespace hx::pjr {

// The packing box, gland and stud dimensions of the diameter band (table
// columns A1 to A8; A7 a stud count, the others lengths).
inline constexpr int A1 = 1;
inline constexpr int A2 = 2;
inline constexpr int A3 = 3;
inline constexpr int A4 = 4;
inline constexpr int A5 = 5;
inline constexpr int A6 = 6;
inline constexpr int A7_STUDS = 7;
inline constexpr int A8 = 8;
// The packed joint's row by diameter and pressure (table columns B1 to B11):
// B1, the largest stud spacing B2, the packing rings B3, B4 to B9, the stud
// size B10 and the packing width B11 (B3 a count, the others lengths).
inline constexpr int B1 = 9;
inline constexpr int B2_STUD_SPACING = 10;
inline constexpr int B3_RINGS = 11;
inline constexpr int B4 = 12;
inline constexpr int B5 = 13;
inline constexpr int B6 = 14;
inline constexpr int B7 = 15;
inline constexpr int B8 = 16;
inline constexpr int B9 = 17;
inline constexpr int B10_STUD_SIZE = 18;
inline constexpr int B11_PACKING_WIDTH = 19;
inline constexpr int STUD_COUNT = 20;    // gland studs on the stud circle
inline constexpr int STUD_SPACING = 21;  // their spacing pi C / n

// The standard bellows: words 1 to 4 stay 0, then the design pressure in
// kg/cm2 and the shell diameter.
inline constexpr int BELLOWS_PRESSURE = 5;
inline constexpr int BELLOWS_SHELL_DIAMETER = 6;

}  // namespace hx::pjr
