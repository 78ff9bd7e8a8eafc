// The words of the tubesheet metal-temperature block (TS_METAL_TEMP,
// data/ts_metal_temp.h) that the block's own names leave out: what the last
// call of B_TS_METAL_TEMP copied in and the pitch cell of its fin model.
// Temperatures deg F or C, lengths in or mm, film coefficients
// Btu/(h ft2 F) or W/(m2 K), conductances Btu/(h ft2 F) or W/(m2 K).
#pragma once

namespace hx::tmw {

// Design temperatures: the tubes' (ZDIMG of the tubes, 0 when not given),
// the shell side's and the tube side's (3, 4) and the mean of the two
// sides' (13), the property temperature of the last resort.
inline constexpr int TUBE_DESIGN_TEMP = 2;
inline constexpr int SHELL_SIDE_DESIGN_TEMP = 3;
inline constexpr int TUBE_SIDE_DESIGN_TEMP = 4;
inline constexpr int DESIGN_MEAN_TEMP = 13;
// The shell and tube mean metal temperatures as given (ZDIMD of 124, 125).
inline constexpr int SHELL_MEAN_METAL_TEMP = 5;
inline constexpr int TUBE_MEAN_METAL_TEMP = 6;
// Film coefficients: input items 164 and 165 as given (7, 8) and as used,
// hs of the shell side (11) and ht of the tube side (12); the fin model
// needs both above 0.
inline constexpr int FILM_SHELL_GIVEN = 7;
inline constexpr int FILM_TUBE_GIVEN = 8;
inline constexpr int FILM_SHELL = 11;
inline constexpr int FILM_TUBE = 12;
// The pitch cell: the tube inside diameter d = do - 2 tt (17, and again at
// 18, the copy the pages print), the pitch p (19), the layout pattern code
// (20; 2 or less triangular, else square) and the plate conductance k / L
// (23).
inline constexpr int TUBE_ID = 17;
inline constexpr int TUBE_ID_COPY = 18;
inline constexpr int PITCH = 19;
inline constexpr int PATTERN = 20;
inline constexpr int CONDUCTANCE = 23;
// The fluid temperatures given, input items 167 to 170 in order (shell
// side, tube side, shell side, tube side), at FIRST + k; the callers write
// them too.
inline constexpr int FLUID_TEMPS_FIRST = 32;

// The largest shell-side (39) and tube-side (40) design pressures and the
// smallest tube-side (41) and shell-side (42) pressures, 0 unless below 0
// (a vacuum), that the floating-head analysis sets before its
// metal-temperature call and its pages print (pressure).
inline constexpr int PS_MAX = 39;
inline constexpr int PT_MAX = 40;
inline constexpr int PT_MIN = 41;
inline constexpr int PS_MIN = 42;

}  // namespace hx::tmw
