// The argument block (CALC_ARGS) of the TEMA RCB-7 thickness of one
// stationary, U-tube or floating tubesheet (B_STAT) as the stationary
// tubesheet driver fills it. Lengths in the run's length unit, pressures in
// its pressure unit, temperatures in its temperature unit, moments in its
// moment unit; material numbers, flags and codes are whole numbers held as
// reals. A word the driver leaves alone is 0.
#pragma once

namespace hx::sta {

inline constexpr int TEMA_CLASS = 1;         // TEMA class code (R, C, B)
inline constexpr int MATERIAL = 2;           // tubesheet material number
inline constexpr int TUBE_OD = 3;            // tube outside diameter d
inline constexpr int SHELL_INTEGRAL = 4;     // 1: the tubesheet is integral with the shell
inline constexpr int SHELL_OD = 5;           // shell outside diameter
inline constexpr int SHELL_T = 6;            // shell thickness
inline constexpr int SHELL_CA = 7;           // shell-side corrosion allowance
inline constexpr int TUBE_SIDE_CA = 8;       // tube-side corrosion allowance
inline constexpr int SHELL_GASKET_G = 9;     // shell-side gasket diameter G; 0: not known yet
inline constexpr int CHANNEL_INTEGRAL = 11;  // 1: the tubesheet is integral with the channel
inline constexpr int CHANNEL_OD = 12;        // channel outside diameter
inline constexpr int CHANNEL_T = 13;         // channel thickness
inline constexpr int DESIGN_TEMP = 14;       // tubesheet design temperature
inline constexpr int PS = 15;                // shell-side design pressure Ps
inline constexpr int PT = 16;                // tube-side design pressure Pt
inline constexpr int SHEAR_PERIMETER_DIAMETER = 17;  // DL = 4 Ap / Cp (RCB-7.133)
inline constexpr int TUBE_PITCH = 18;                // tube pitch p
// The flange moments on a tubesheet extended as a flange (RCB-7.1341): the
// operating moment Mo and the gasket-seating moment Mg.
inline constexpr int MOMENT_OPERATING = 19;
inline constexpr int MOMENT_SEATING = 20;
// The tubesheet's corrosion allowances on the shell and the tube side.
inline constexpr int SHEET_SHELL_CA = 21;
inline constexpr int SHEET_TUBE_CA = 22;
inline constexpr int PASS_PARTITION = 23;    // 1 where pass-partition grooves are cut
inline constexpr int CHANNEL_GASKET_G = 24;  // channel-side gasket diameter G; 0: not known yet
// Pressure option: 2 designs for one differential pressure.
inline constexpr int PRESSURE_OPTION = 25;
inline constexpr int OUTSIDE_DIAMETER = 26;  // tubesheet outside diameter A
inline constexpr int TUBE_PATTERN = 27;      // tube layout pattern code
// Configuration: 0 stationary, 1 extended as a flange, 2, 3, 4, 8 the rear
// kinds (floating, bolted cover).
inline constexpr int CONFIGURATION = 28;
// G of the gasket load reaction of the flange bolted to the tubesheet; 0:
// not known yet.
inline constexpr int FLANGE_GASKET_G = 31;
inline constexpr int OTL_DIAMETER = 32;  // outer tube limit diameter, restated in record 2
inline constexpr int COVER_AREA = 33;    // configuration 4: bolted-cover area Ac
inline constexpr int FRONT_HEAD_TYPE = 34;
// The given differential design pressure; 0: the difference of Ps and Pt.
inline constexpr int DIFFERENTIAL_PRESSURE = 35;
// Double tubesheet of type 2: the second material (0: none), and the shell-
// and tube-side temperatures of the allowables (0: the sides' design
// temperatures).
inline constexpr int SECOND_MATERIAL = 36;
inline constexpr int SHELL_SIDE_TEMP = 37;
inline constexpr int TUBE_SIDE_TEMP = 38;
// The TEMA thicknesses of the front and the rear tubesheet, handed on.
inline constexpr int FRONT_TEMA_THICKNESS = 103;
inline constexpr int REAR_TEMA_THICKNESS = 104;

}  // namespace hx::sta
