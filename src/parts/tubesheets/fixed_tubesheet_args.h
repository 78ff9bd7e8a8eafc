// The argument block (CALC_ARGS words 1 to 136) of the fixed-tubesheet
// calculations as the fixed-tubesheet driver fills it: the TEMA fixed-
// tubesheet run (RCB-7, B_TSFIX) and its expansion element read it, and the
// ASME analysis (UHX-13) takes a few of its words (the shell band, the given
// tubesheet allowable, the corrosion allowances). The driver clears words 1
// to 500 before it fills them, so a word the driver leaves alone is 0.
// Lengths in the run's length unit, pressures in its pressure unit,
// temperatures in its temperature unit, stresses and moduli in its stress
// unit; material numbers and type codes are whole numbers held as reals.
// Where 0 means "not given" the line says so: the run then takes the value
// from the material data or from another word.
#pragma once

#include <array>

namespace hx::fxa {

// Shell, channel and design conditions.
inline constexpr int SHELL_ID = 1;           // shell inside diameter; 0: not given (from OD and ts)
inline constexpr int SHELL_OD = 2;           // shell outside diameter Do
inline constexpr int SHELL_T = 3;            // shell thickness ts
inline constexpr int CHANNEL_T = 4;          // channel (or bonnet) thickness
inline constexpr int PT = 5;                 // tube-side design pressure Pt
inline constexpr int TUBE_SIDE_TEMP = 6;     // tube-side design temperature
inline constexpr int PS = 7;                 // shell-side design pressure Ps
inline constexpr int SHELL_SIDE_TEMP = 8;    // shell-side design temperature
inline constexpr int SHELL_MATERIAL = 9;     // shell material number
inline constexpr int TEMA_CLASS = 10;        // TEMA class code (R, C, B)
inline constexpr int CHANNEL_CA = 11;        // channel corrosion allowance; 0 for a clad channel
inline constexpr int SHELL_S_GIVEN = 12;     // shell allowable S; 0: not given (material data)
inline constexpr int SHELL_CA = 13;          // shell corrosion allowance; 0 for a clad shell
inline constexpr int FRONT_CONFIG = 14;      // front channel-side configuration code
inline constexpr int SHELL_METAL_TEMP = 15;  // shell mean metal temperature (RCB-7.161)
inline constexpr int TUBE_METAL_TEMP = 16;   // tube mean metal temperature (RCB-7.161)
inline constexpr int SHELL_ALPHA_GIVEN = 17;  // shell expansion coefficient; 0: not given
inline constexpr int TUBE_ALPHA_GIVEN = 18;   // tube expansion coefficient; 0: not given
// Tubesheet metal temperature; 0: not given (the mean of words 15, 16).
inline constexpr int TUBESHEET_METAL_TEMP = 19;
// Tubes.
inline constexpr int TUBE_OD = 20;            // tube outside diameter do
inline constexpr int TUBE_T = 21;             // tube wall thickness t, less the thinning allowance
inline constexpr int TUBE_COUNT = 22;         // number of tubes N
inline constexpr int TUBE_SPAN = 23;          // longest unsupported tube span l (RCB-7.24)
inline constexpr int TUBE_SY_GIVEN = 24;      // tube yield strength Sy; 0: not given
inline constexpr int TUBE_S_GIVEN = 25;       // tube allowable St; 0: not given
inline constexpr int TUBE_E_GIVEN = 26;       // tube modulus Et; 0: not given
inline constexpr int TUBE_MATERIAL = 27;      // tube material number
inline constexpr int FRONT_MATERIAL = 28;     // front tubesheet material number
inline constexpr int SHELL_E_GIVEN = 29;      // shell modulus Es; 0: not given
inline constexpr int TUBESHEET_E_GIVEN = 30;  // tubesheet modulus E; 0: not given
// Tubesheet design temperature (of its allowable); 0: not given (the larger
// of the sides' design temperatures).
inline constexpr int TUBESHEET_DESIGN_TEMP = 32;
// Shell compressive allowable Ss,b (RCB-7.161); 0: not given (chart B).
inline constexpr int SHELL_SC_GIVEN = 33;
// Shell inside diameter with the corrosion allowance, the G of a flanged
// extension (RCB-7.1342) when positive.
inline constexpr int SHELL_ID_CORRODED = 34;
inline constexpr int FRONT_T_GIVEN = 35;  // front tubesheet thickness; 0: designed
inline constexpr int FRONT_MS = 38;       // shell-side flange moment Ms on the front (RCB-7.1341)
inline constexpr int FRONT_MT = 39;       // tube-side flange moment Mt on the front (RCB-7.1341)
inline constexpr int TUBE_LENGTH = 40;    // overall tube length, outer faces plus projections
// Expansion element spring rate SJ, new and corroded (force per length);
// 0: not given (the element's own).
inline constexpr int SPRING_RATE_GIVEN = 41;
inline constexpr int SPRING_RATE_CORRODED_GIVEN = 42;
// Factor J of the element, new and corroded; 0: not given (from the spring
// rate); the driver writes both 0 (no input gives J).
inline constexpr int J_GIVEN = 43;
inline constexpr int J_CORRODED_GIVEN = 44;
// Differential-pressure design option; 0: none (a double tubesheet's pass
// clears the option that does not apply to it).
inline constexpr int PRESSURE_OPTION = 45;
inline constexpr int SHEAR_PERIMETER_DIAMETER = 46;  // DL = 4 Ap / Cp (RCB-7.133)
inline constexpr int TUBE_PITCH = 47;                // tube pitch p
inline constexpr int SHEET_SHELL_CA = 48;            // tubesheet allowance, shell side
inline constexpr int SHEET_TUBE_CA = 49;             // tubesheet allowance, tube side
inline constexpr int ENLARGED_SHELL = 50;   // 60 for a shell with an enlarged (kettle) section
inline constexpr int PASS_PARTITION = 51;   // 1 where pass-partition grooves are cut
inline constexpr int SHELL_COMPONENT = 52;  // component of the shell (1)
inline constexpr int TUBE_COMPONENT = 53;   // component of the tubes (38)
inline constexpr int FRONT_TYPE = 54;       // front tubesheet type code
inline constexpr int TUBE_PATTERN = 55;     // tube layout pattern code (3, 4 square)
inline constexpr int FRONT_OD = 56;         // front tubesheet outside diameter A
// Expansion element: joint and outer-cylinder materials, outside diameter
// (0: sized), plate or ply thickness (0: sized), outer-cylinder thickness
// (0 the shell's, below -1 none; see tema_element_outer_thickness).
inline constexpr int ELEMENT_MATERIAL = 57;
inline constexpr int ELEMENT_OUTER_MATERIAL = 58;
inline constexpr int ELEMENT_OD = 59;
inline constexpr int ELEMENT_T = 60;
inline constexpr int ELEMENT_OUTER_T = 61;
// Flanged-and-flued geometry: knuckle radii ri, ro, straight flanges li, lo,
// the element's length between the tubesheets L, the outer cylinder's half
// length lc, moduli Ej and Ec (0: material data).
inline constexpr int ELEMENT_RI = 62;
inline constexpr int ELEMENT_RO = 63;
inline constexpr int ELEMENT_LI = 64;
inline constexpr int ELEMENT_LO = 65;
inline constexpr int ELEMENT_LENGTH = 66;
inline constexpr int ELEMENT_LC = 67;
inline constexpr int ELEMENT_EJ = 68;
inline constexpr int ELEMENT_EC = 69;
// Element corrosion allowances: joint cj and outer cylinder co.
inline constexpr int ELEMENT_CJ = 70;
inline constexpr int ELEMENT_CO = 71;
inline constexpr int ELEMENT_OUTER_S = 72;    // outer-cylinder allowable; 0: material data
inline constexpr int ELEMENT_S = 73;          // element allowable; 0: material data
inline constexpr int ELEMENT_CYCLES = 77;     // design cycles N of the fatigue check
inline constexpr int ELEMENT_K_FATIGUE = 78;  // fatigue factor K
inline constexpr int ELEMENT_KIND = 79;       // joint kind (3, 4, 6, 7 bellows)
inline constexpr int ELEMENT_TYPE = 83;       // element type code; below 0 none
// The rear tubesheet as the front's words 28, 35, 56, 54, 39, 38, 14.
inline constexpr int REAR_MATERIAL = 84;
inline constexpr int REAR_T_GIVEN = 85;
inline constexpr int REAR_OD = 86;
inline constexpr int REAR_TYPE = 87;
inline constexpr int REAR_MT = 88;
inline constexpr int REAR_MS = 89;
inline constexpr int REAR_CONFIG = 90;
inline constexpr int TUBE_PASSES = 91;      // number of tube passes
inline constexpr int TUBE_JOINT_KIND = 92;  // tube-to-tubesheet joint kind (Table A-2)
// Convolutions of the element: given (0 sized), of the bellows, the
// bellows' form and ring material.
inline constexpr int ELEMENT_CONVOLUTIONS_GIVEN = 93;
inline constexpr int BELLOWS_CONVOLUTIONS = 94;
inline constexpr int BELLOWS_FORM = 95;
inline constexpr int BELLOWS_RING_MATERIAL = 96;
inline constexpr int UNIT_SYSTEM = 97;  // unit system code of the job
// The TEMA required thicknesses of the front and the rear tubesheet, which
// the run hands back to the driver.
inline constexpr int FRONT_TEMA_REQUIRED = 103;
inline constexpr int REAR_TEMA_REQUIRED = 104;
inline constexpr int FRONT_CHANNEL_MATERIAL = 105;
inline constexpr int REAR_CHANNEL_MATERIAL = 106;
inline constexpr int BELLOWS_PITCH = 107;  // convolution pitch q
// Shell thickness with a clad layer counted by its ratio, and less its
// corrosion allowance (chart A of the compressive allowable).
inline constexpr int SHELL_T_USED = 108;
inline constexpr int SHELL_T_USED_CORRODED = 113;
// The tube expansion depth ratio rho = ltx / h (UHX-11.5.1), 0 to 1.
inline constexpr int TUBE_EXPANSION_RATIO = 109;
// Shell band at the tubesheets (UHX-13): material (0: the shell's), its
// thickness and length (0: not given).
inline constexpr int BAND_MATERIAL = 110;
inline constexpr int BAND_T = 111;
inline constexpr int BAND_LENGTH = 112;
inline constexpr int TUBE_DESIGN_TEMP = 114;      // tube design temperature; 0: the sides' larger
inline constexpr int INNER_FRONT_MATERIAL = 115;  // double tubesheet: inner front material
inline constexpr int INNER_REAR_MATERIAL = 116;   // double tubesheet: inner rear material
inline constexpr int DOUBLE_TUBESHEET_TYPE = 117;
// Double tubesheets: the design temperatures of the inner and the outer
// tubesheets' allowables; 0: not given.
inline constexpr int INNER_SHEET_TEMP = 118;
inline constexpr int OUTER_SHEET_TEMP = 119;
// Differential expansion of shell and tubes; 0: not given (computed).
inline constexpr int DIFFERENTIAL_EXPANSION_GIVEN = 120;
// The tube end-restraint factor k of the tube column (RCB-7.24), 0.6 to 1.
inline constexpr int TUBE_K = 121;
inline constexpr int TUBESHEET_S_GIVEN = 122;  // tubesheet allowable S; 0: material data
// Bellows (Appendix 26): its argument cells 24 to 35 from words 123, 124 and
// 126 to 135 in the order of BELLOWS_CELLS; the number of plies n (125);
// the end tangent length (136).
// Words 123 to 129 hold input items 192 to 198.
inline constexpr int BELLOWS_FIRST = 123;
inline constexpr int BELLOWS_PLIES = 125;
inline constexpr int BELLOWS_COLLAR_MATERIAL = 130;
inline constexpr int BELLOWS_END_LENGTH = 136;
// Toroidal bellows (26-8): torus radius r and overall length; the mean
// diameter Dm and the inside diameter Db (0: from the shell); the mean
// radius of the convolution.
inline constexpr int BELLOWS_TOROID_R = 131;
inline constexpr int BELLOWS_TOROID_LENGTH = 132;
inline constexpr int BELLOWS_DM = 133;
inline constexpr int BELLOWS_DB = 134;
inline constexpr int BELLOWS_MEAN_RADIUS = 135;
inline constexpr std::array<int, 12> BELLOWS_CELLS{BELLOWS_FIRST, 124, 126, 127, 128, 129,
                                                   130,           131, 132, 133, 134, 135};

}  // namespace hx::fxa
