// The CALC_ARGS words with which the stationary tubesheet driver (B_STSTMA)
// hands one tubesheet to the TEMA RCB-7.13 calculation (B_STAT) and to the
// removable tubesheets of a double-tubesheet U-tube bundle. The driver
// clears words 1 to 500 before each tubesheet; a word it does not fill reads
// 0, which for the words marked so below means "not given".
#pragma once

namespace hx::tsa {

// TEMA class code (1 R, 2 C, 3 B), RCB-7.131 (1).
inline constexpr int TEMA_CLASS = 1;
// Tubesheet material code (2); the calculation puts the thickness-dependent
// substitute here when the data name one.
inline constexpr int MATERIAL = 2;
// Tube outside diameter d (3), in or mm.
inline constexpr int TUBE_OD = 3;
// 1 when the shell (4) or the channel (11) is integral with the tubesheet,
// 0 when gasketed.
inline constexpr int SHELL_INTEGRAL = 4;
inline constexpr int CHANNEL_INTEGRAL = 11;
// Shell outside diameter (5) and thickness (6), channel outside diameter
// (12) and thickness (13), in or mm.
inline constexpr int SHELL_OD = 5;
inline constexpr int SHELL_THICKNESS = 6;
inline constexpr int CHANNEL_OD = 12;
inline constexpr int CHANNEL_THICKNESS = 13;
// Corrosion allowances of the shell side (7) and the tube side (8), in or mm.
inline constexpr int SHELL_CORROSION = 7;
inline constexpr int TUBE_CORROSION = 8;
// Gasket reaction diameters G of the shell-side (9) and the channel-side
// joint (24), in or mm; 0 when not known.
inline constexpr int SHELL_GASKET_G = 9;
inline constexpr int CHANNEL_GASKET_G = 24;
// Tubesheet design temperature (14), deg F or C.
inline constexpr int DESIGN_TEMPERATURE = 14;
// Design pressures of the shell side Ps (15) and the tube side Pt (16),
// psi or MPa.
inline constexpr int SHELL_PRESSURE = 15;
inline constexpr int TUBE_PRESSURE = 16;
// DL, the diameter of the tube field perimeter of RCB-7.133 (17), in or mm.
inline constexpr int SHEAR_DIAMETER_DL = 17;
// Tube pitch p (18), in or mm.
inline constexpr int PITCH = 18;
// Flange moments on the tubesheet, in-lb or N-mm: Mo of the operating (19)
// and Mg of the gasket-seating condition (20); 0 without a bolted flange.
inline constexpr int MOMENT_OPERATING = 19;
inline constexpr int MOMENT_SEATING = 20;
// The tubesheet's own shell-side (21) and tube-side allowances (22), in or
// mm.
inline constexpr int TS_SHELL_ALLOWANCE = 21;
inline constexpr int TS_TUBE_ALLOWANCE = 22;
// 1 when pass-partition grooves are cut in the tubesheet (23).
inline constexpr int GROOVES = 23;
// 2 when the tubesheet is designed for the differential pressure (25).
inline constexpr int DIFFERENTIAL_DESIGN = 25;
// Outside diameter A of the tubesheet (26), in or mm.
inline constexpr int TUBESHEET_OD = 26;
// Tube pattern code (27).
inline constexpr int TUBE_PATTERN = 27;
// Configuration of the tubesheet (28): the front tubesheet 1 for a U-tube
// bundle, else 0; the rear 2, 3, 4 or 8 by its head.
inline constexpr int CONFIGURATION = 28;
// Diameter G of the bolted flange's gasket reaction (31), in or mm; 0 when
// no flange record was read.
inline constexpr int FLANGE_G = 31;
// Outer tube limit diameter (32) and the bolted cover's area Ac (33) of the
// rear tubesheet, in or mm and in2 or mm2.
inline constexpr int OTL_DIAMETER = 32;
inline constexpr int COVER_AREA = 33;
// Front head type code (34).
inline constexpr int FRONT_HEAD_TYPE = 34;
// The differential design pressure (35), psi or MPa; 0 when not given
// (|Pt - Ps| stands).
inline constexpr int DIFFERENTIAL_PRESSURE = 35;
// The inner tubesheet's material code of a double tubesheet (36), 0 for none.
inline constexpr int INNER_MATERIAL = 36;
// Metal temperatures of the shell-side (37) and the tube-side tubesheet
// (38), deg F or C; 0 when not given (the side's design temperature stands).
inline constexpr int SHELL_SIDE_TEMPERATURE = 37;
inline constexpr int TUBE_SIDE_TEMPERATURE = 38;
// The TEMA thickness found for the front (103) and the rear tubesheet (104).
inline constexpr int FRONT_TEMA_THICKNESS = 103;
inline constexpr int REAR_TEMA_THICKNESS = 104;

}  // namespace hx::tsa
