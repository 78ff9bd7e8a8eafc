// The CALC_ARGS words with which the fixed-tubesheet driver (B_FIXED_TS)
// hands the exchanger to the TEMA fixed-tubesheet run (B_TSFIX, RCB-7) and
// to the ASME fixed-tubesheet analysis (UHX-13). The driver clears words 1
// to 500 first; a word it does not fill reads 0, which for the words marked
// "0: computed" or "0: not given" means that the run works the value out or
// takes another in its place.
#pragma once

namespace hx::tfa {

// Shell inside diameter (1), in or mm; positive selects the inside-diameter
// geometry, 0 the outside diameter Do (2).
inline constexpr int SHELL_INSIDE_DIAMETER = 1;
inline constexpr int SHELL_OD = 2;
// Shell thickness ts (3) and channel (front head cylinder) thickness (4),
// in or mm.
inline constexpr int SHELL_THICKNESS = 3;
inline constexpr int CHANNEL_THICKNESS = 4;
// Design pressures Pt of the tube side (5) and Ps of the shell side (7),
// psi or MPa, and the design temperatures of the tube side (6) and of the
// shell side (8), deg F or C.
inline constexpr int TUBE_PRESSURE = 5;
inline constexpr int TUBE_TEMPERATURE = 6;
inline constexpr int SHELL_PRESSURE = 7;
inline constexpr int SHELL_TEMPERATURE = 8;
// Shell material code (9).
inline constexpr int SHELL_MATERIAL = 9;
// Corrosion allowances of the tube side (channel, 11) and of the shell (13),
// in or mm; 0 for a clad cylinder.
inline constexpr int TUBE_CORROSION = 11;
inline constexpr int SHELL_CORROSION = 13;
// Shell allowable stress Ss (12), psi or MPa; 0: computed.
inline constexpr int SHELL_ALLOWABLE = 12;
// Mean metal temperatures of the shell (15) and of the tubes (16), deg F or
// C; the run may put those of the governing load case here.
inline constexpr int SHELL_MEAN_TEMPERATURE = 15;
inline constexpr int TUBE_MEAN_TEMPERATURE = 16;
// Mean thermal expansion coefficients of the shell (17) and of the tubes
// (18), in 1e-6 per degree; 0: computed.
inline constexpr int SHELL_ALPHA = 17;
inline constexpr int TUBE_ALPHA = 18;
// Tubesheet metal temperature (19), deg F or C; 0: the mean of words 15 and
// 16, which the run puts here.
inline constexpr int TUBESHEET_METAL_TEMPERATURE = 19;
// Tubes: outside diameter do (20) and wall tt (21), in or mm, number N
// (22), unsupported span l (23), in or mm.
inline constexpr int TUBE_OD = 20;
inline constexpr int TUBE_WALL = 21;
inline constexpr int TUBE_COUNT = 22;
inline constexpr int TUBE_SPAN = 23;
// Tube yield strength Sy (24) and allowable St (25), psi or MPa, and
// modulus Et (26), in millions of psi or of MPa; 0: computed.
inline constexpr int TUBE_YIELD = 24;
inline constexpr int TUBE_ALLOWABLE = 25;
inline constexpr int TUBE_MODULUS = 26;
// Material codes of the tubes (27), of the front (28) and of the rear
// tubesheet (84); a pass of a double tubesheet of type 4 puts its own
// tubesheets' codes in 28 and 84.
inline constexpr int TUBE_MATERIAL = 27;
inline constexpr int FRONT_MATERIAL = 28;
inline constexpr int REAR_MATERIAL = 84;
// Moduli of the shell (29) and of the tubesheets (30), in millions; 0:
// computed.
inline constexpr int SHELL_MODULUS = 29;
inline constexpr int TUBESHEET_MODULUS = 30;
// Tubesheet design temperature (32), deg F or C; 0: the larger design
// temperature.
inline constexpr int TUBESHEET_TEMPERATURE = 32;
// Shell longitudinal compressive allowable (33), psi or MPa; 0: computed.
inline constexpr int SHELL_COMPRESSIVE_ALLOWABLE = 33;
// Overall tube length (40), in or mm.
inline constexpr int TUBE_LENGTH = 40;
// The differential-pressure design code (45): 1 the tubesheets for each
// side's pressure acting alone, 2 the differential pressure; the run sets
// it to 0 where the pass of a double tubesheet has no such design.
inline constexpr int DIFFERENTIAL_DESIGN = 45;
// Tube pitch p (47), in or mm.
inline constexpr int PITCH = 47;
// The front tubesheet's corrosion allowances on the shell side (48) and on
// the tube side (49), in or mm.
inline constexpr int TS_SHELL_ALLOWANCE = 48;
inline constexpr int TS_TUBE_ALLOWANCE = 49;
// 60 for a shell with an enlarged (kettle) section (50), else 0.
inline constexpr int KETTLE_SHELL = 50;
// The component numbers under which the shell (52, 1) and the tubes (53,
// 38) fetch their material values.
inline constexpr int SHELL_COMPONENT = 52;
inline constexpr int TUBE_COMPONENT = 53;
// Tube pattern code (55; 3 and 4 square).
inline constexpr int TUBE_PATTERN = 55;
// Outside diameters of the front (56) and of the rear tubesheet (86), in or
// mm.
inline constexpr int FRONT_OD = 56;
inline constexpr int REAR_OD = 86;
// The shell thickness of the longitudinal compressive allowable, new (108)
// and less the corrosion allowance (113), in or mm.
inline constexpr int SHELL_THICKNESS_NEW = 108;
inline constexpr int SHELL_THICKNESS_CORRODED = 113;
// The tube expansion depth ratio rho given (109, 0 to 1; 0: not given).
inline constexpr int EXPANSION_DEPTH_RATIO = 109;
// The shell band of the UHX-13 analysis: its material code (110, 0: the
// shell's) and the band length l1 given (112, in or mm; 0: not given).
inline constexpr int BAND_MATERIAL = 110;
inline constexpr int BAND_LENGTH = 112;
// Tube temperature of the tube allowables (114), deg F or C; 0: the larger
// design temperature.
inline constexpr int TUBE_ALLOWABLE_TEMPERATURE = 114;
// Design temperatures of the inner (118) and of the outer tubesheets (119)
// of a double tubesheet, deg F or C; 0: not given.
inline constexpr int INNER_TEMPERATURE = 118;
inline constexpr int OUTER_TEMPERATURE = 119;
// Differential thermal expansion given (120), in or mm; 0: computed.
inline constexpr int DIFFERENTIAL_EXPANSION = 120;
// Tube span factor k of the buckling length (121), held to 0.6 to 1.
inline constexpr int SPAN_FACTOR_K = 121;
// Tubesheet allowable stress given (122), psi or MPa; 0: not given.
inline constexpr int TUBESHEET_ALLOWABLE = 122;

}  // namespace hx::tfa
