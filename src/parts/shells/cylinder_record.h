// The first record of a cylinder or shell-course component (words 1 to 100
// of its records, and the words of its third record that the nozzle-neck
// minimum keeps), as the cylinder calculation stores it and the pressure,
// external-pressure, stiffening-ring and opening-reinforcement pages and the
// named-results export read it.
#pragma once

namespace hx::cyl {

// The part's design results, in the same words for a cylinder, a nozzle
// neck and a head or cover (the head calculation keeps this part of the
// layout).
// The inside diameter the pressure calculation used, corroded (the
// inside diameter plus twice the corrosion allowance).
inline constexpr int CORRODED_INSIDE_DIAMETER = 1;
// E, the joint efficiency of the longitudinal (or head) seam used.
inline constexpr int JOINT_EFFICIENCY = 2;
// The required thickness under internal pressure (UG-27, UG-32, UG-34),
// allowances included.
inline constexpr int REQUIRED_THICKNESS = 3;
// The thickness of the part as built (given, or the required thickness
// rounded up to the plate step).
inline constexpr int THICKNESS = 4;
// The outside diameter used.
inline constexpr int OUTSIDE_DIAMETER = 5;
// The thickness UG-27 requires without allowances at the efficiency of the
// opening check (a nozzle neck's trn of UG-37, E = 1 for a seamless neck).
inline constexpr int REQUIRED_TRN = 10;
// The radiography code of the part, which sets its joint efficiency.
inline constexpr int RADIOGRAPHY = 12;
// The channel cylinder of a high-pressure closure (front type 34): the wall
// under its ring groove, the section it is rated at.
inline constexpr int GROOVE_WALL = 20;
// The inside corrosion allowance c.
inline constexpr int CORROSION = 13;
// The head-type code of a head or cover (1 to 8, 14); 0 for a cylinder.
inline constexpr int HEAD_TYPE = 15;
// The minimum thickness the part needs besides the pressure: the TEMA
// minimum of a shell, head or cover (RCB-3.13), the minimum of a nozzle
// neck (UG-45); 0 where none applies.
inline constexpr int MIN_THICKNESS = 23;
// An expansion-joint cylinder (components 115 and 116 of type 96 or 97):
// the end-ring thickness the joint's style requires (37) and the one used,
// rounded up or given (38).
inline constexpr int END_RING_REQUIRED_THICKNESS = 37;
inline constexpr int END_RING_THICKNESS = 38;
// The end ring's other words: tr = c + 0.707 w sqrt(P / S), the thickness
// of a flat end ring (35, styles 4, 6 and 7), 2 treq (36, styles 6 and 7),
// and w, the annular width (39; 0: not given, then (OD - 2 (t - c) - shell
// OD) / 2).
inline constexpr int END_RING_FLAT_THICKNESS = 35;
inline constexpr int END_RING_TWICE_REQUIRED = 36;
inline constexpr int END_RING_WIDTH = 39;
// S, the allowable stress of the part's material at its design temperature.
inline constexpr int ALLOWABLE_STRESS = 6;
// The required thickness for external pressure again (a copy of word 98),
// which an expansion-joint cylinder takes as its required thickness where
// it exceeds word 3.
inline constexpr int EXTERNAL_REQUIRED_THICKNESS_COPY = 50;

// The mill undertolerance of a pipe, or the extra thickness allowance x of
// a plate, that the thickness as built carries beside the required one.
inline constexpr int UNDERTOLERANCE = 43;
// The required thickness (word 3, or the clad thickness at its credit,
// word 26, when smaller) less word 43 and the inside corrosion allowance:
// the thickness the pressure needs without allowances.
inline constexpr int REQUIRED_NET_THICKNESS = 44;
// A head's forming allowance f (thinning in forming); not given for a cylinder.
inline constexpr int FORMING_ALLOWANCE = 49;

// Outside corrosion allowance cao. No input gives a cylinder or a nozzle
// neck one: the calculation adds none to the required thickness and leaves
// the word not given (0), which readers take through `given` as no
// allowance. A head or cover keeps the outside allowance it is given here.
inline constexpr int OUTSIDE_CORROSION = 48;
// External design pressure the component was checked for (UG-28); the
// calculation clears the record and leaves this word 0 when the component
// has no external pressure, and the external-pressure pages follow only
// when it is not 0.
inline constexpr int EXTERNAL_PRESSURE = 58;
// Allowable external pressure Pa of the component (UG-28).
inline constexpr int ALLOWABLE_EXTERNAL_PRESSURE = 77;

// Results of the external-pressure calculation (UG-28 to UG-33) that the
// named-results export reads; a head's record keeps them in the same words.
// The calculation runs only for a part whose side has an external design
// pressure: without one they stay at the clear's 0.
// The check's arguments as passed: the unit system (51), the shape kind
// (52, 1 cylinder to 8 cone with knuckles), the nominal thickness (53; a
// Division 2 job raises it to the thickness its rule needs), the outside
// diameter (54) and a cone's small and large diameters (55, 56).
inline constexpr int EXTERNAL_UNITS = 51;
inline constexpr int EXTERNAL_KIND = 52;
inline constexpr int EXTERNAL_THICKNESS = 53;
inline constexpr int EXTERNAL_OD = 54;
inline constexpr int EXTERNAL_SMALL_DIAMETER = 55;
inline constexpr int EXTERNAL_LARGE_DIAMETER = 56;
// The corrosion allowance c1 and the second allowance c2 of the check.
inline constexpr int EXTERNAL_CORROSION = 61;
inline constexpr int EXTERNAL_SECOND_ALLOWANCE = 62;
// D/2h of an ellipsoidal head as the check took it (0: 2).
inline constexpr int EXTERNAL_SHAPE_RATIO = 64;
// The net thickness the check evaluated (a Division 2 job: the thickness
// its rule needs, less the allowances).
inline constexpr int EXTERNAL_NET_THICKNESS = 71;
// The evaluation at that thickness: L/Do (72), Do/t (73; a cone's DL/te),
// factor A (74), factor B in the job's stress unit (75) and the modulus of
// elasticity E (76); in a Division 1 job the two allowables whose lesser is
// Pa (78, 79): of a cylinder, UG-28(c)(2) (2.167/(Do/t) - 0.0833) B and
// 2 So/(Do/t) (1 - 1/(Do/t)); of a formed head, UG-33(a)(1) MAWP/1.67 and
// B/(Ro/t) (2 B f/(Ro/t) with the pressure factor f, or the elastic form
// left of the material line). A formed head's Ro is word 104
// (DIV2_HEAD_RO), which the Division 1 check writes as well.
inline constexpr int EXTERNAL_L_OVER_DO = 72;
inline constexpr int EXTERNAL_DO_OVER_T = 73;
inline constexpr int EXTERNAL_FACTOR_A = 74;
inline constexpr int EXTERNAL_FACTOR_B = 75;
inline constexpr int EXTERNAL_MODULUS = 76;
inline constexpr int EXTERNAL_PA1 = 78;
inline constexpr int EXTERNAL_PA2 = 79;
// A cone as an equivalent cylinder (UG-33(f), kinds 6 and 8): the effective
// thickness te = t cos(alpha) (81), the equivalent length Le (82) and DL/te
// (84).
inline constexpr int CONE_EFFECTIVE_THICKNESS = 81;
inline constexpr int CONE_EQUIVALENT_LENGTH = 82;
inline constexpr int CONE_DL_OVER_TE = 84;
// Ro/t of a formed head (UG-33).
inline constexpr int EXTERNAL_RO_OVER_T = 94;
// The check's further record words: a cone's half-apex angle alpha as used
// (deg, 63), the code option (run-control word 24, 66), the radiography
// code as passed (67), a cone's Le/DL (83), the second evaluation of a cone
// with knuckles (85 to 92: angle, te, D/te, A, B, its allowable and its two
// thick-wall allowables), the stress of the thick-wall rule So or the
// allowable stress (93), the yield strength Y taken (101), 2 when the
// thickness given fails and 1 when it holds (107), the mill undertolerance
// deducted (12.5 % of t for a pipe, 108), 2 under code option 2 and 1
// otherwise (110) and 1 when either acceptance test failed (111).
inline constexpr int EXTERNAL_CONE_ANGLE = 63;
inline constexpr int EXTERNAL_CODE_OPTION = 66;
inline constexpr int EXTERNAL_RADIOGRAPHY_PASSED = 67;
inline constexpr int CONE_LE_OVER_DL = 83;
inline constexpr int KNUCKLED_CONE_FIRST = 85;
inline constexpr int EXTERNAL_STRESS_USED = 93;
inline constexpr int EXTERNAL_YIELD = 101;
inline constexpr int EXTERNAL_GIVEN_FAILS = 107;
inline constexpr int EXTERNAL_UNDERTOLERANCE = 108;
inline constexpr int EXTERNAL_CODE_FLAG = 110;
inline constexpr int EXTERNAL_TEST_FAILED = 111;
// S, the allowable stress at the design temperature the check took (100);
// the family (102: 1 carbon steel, 2 high alloy, 3 non-ferrous, 4 heat
// treated) and number (103) of the material chart read; the factor K1 of an
// ellipsoidal head (Table UG-33.1, 105); the outside knuckle radius of a
// torispherical head (106); So of UG-28(c)(2), the lesser of 2 S and
// 0.9 Sy (112; S in Division 2); the internal-pressure MAWP of a formed head
// that UG-33(a)(1) divides (116); the cladding term of a clad head (117).
inline constexpr int EXTERNAL_ALLOWABLE_STRESS = 100;
inline constexpr int EXTERNAL_CHART_FAMILY = 102;
inline constexpr int EXTERNAL_CHART_NUMBER = 103;
inline constexpr int EXTERNAL_K1 = 105;
inline constexpr int EXTERNAL_KNUCKLE_RADIUS = 106;
inline constexpr int EXTERNAL_SO = 112;
inline constexpr int EXTERNAL_INTERNAL_MAWP = 116;
inline constexpr int EXTERNAL_CLAD_TERM = 117;
// A formed head in a Division 2 job (VIII-2 4.4.7): E (78), Sy (79), Fhe
// (80), Fhe / Sy (81), Fic (82), FS (83), Fha (84) and the head's radius Ro
// (104), in words the Division 1 check keeps for other values.
inline constexpr int DIV2_HEAD_MODULUS = 78;
inline constexpr int DIV2_HEAD_YIELD = 79;
inline constexpr int DIV2_HEAD_FHE = 80;
inline constexpr int DIV2_HEAD_FHE_RATIO = 81;
inline constexpr int DIV2_HEAD_FIC = 82;
inline constexpr int DIV2_HEAD_FS = 83;
inline constexpr int DIV2_HEAD_FHA = 84;
inline constexpr int DIV2_HEAD_RO = 104;
// Design length L checked (for the shell with rings, the span used).
inline constexpr int EXTERNAL_LENGTH = 57;
// The material code whose chart the check read; 0 when the check gave no
// result (no chart, a chart limit passed, a cone above 60 degrees).
inline constexpr int EXTERNAL_MATERIAL = 60;
// The design temperature the check took.
inline constexpr int EXTERNAL_TEMPERATURE = 59;
// Governing allowable external pressure.
inline constexpr int EXTERNAL_ALLOWABLE = 95;
// The external pressure compared (its absolute value).
inline constexpr int EXTERNAL_PRESSURE_COMPARED = 96;
// 1 when the thickness as built fails the external-pressure check (or the
// check has no chart value to pass it on), 0 when it holds.
inline constexpr int EXTERNAL_CHECK_FAILS = 97;
// Required thickness for external pressure, all allowances included.
inline constexpr int EXTERNAL_REQUIRED_THICKNESS = 98;
// Largest unsupported length with the given thickness (cylinders, cones).
inline constexpr int EXTERNAL_MAX_LENGTH = 99;
// The radiography code after the external-pressure check, which raises it
// a step at a time where the part's thickness passes the limit of its
// radiography.
inline constexpr int EXTERNAL_RADIOGRAPHY = 109;

// The rest of the internal-pressure results (UG-27).
// MAWP hot and corroded, and cold and new (UG-27 solved for P).
inline constexpr int MAWP_HOT_CORRODED = 7;
inline constexpr int MAWP_COLD_NEW = 25;
// E of the opening check, with which word 10 is figured: the efficiency of
// the side's change-code values, 1 for the tubes and for a neck whose
// seam is not in an opening (else the given value).
inline constexpr int OPENING_EFFICIENCY = 8;
// S again, the hot allowable stress the opening check takes.
inline constexpr int OPENING_ALLOWABLE_STRESS = 9;
// A nozzle neck: 0.875 ws plus its allowances, the standard-wall term of
// UG-45 (0 for any other part).
inline constexpr int NECK_STANDARD_WALL_TERM = 11;
// The material code the thickness was figured with (after any substitution
// the material library made).
inline constexpr int MATERIAL = 14;
// tr of UG-27 with the corrosion and the extra allowance, without the mill
// undertolerance (kNoWallThickness where no wall carries the pressure).
inline constexpr int REQUIRED_WITH_CORROSION = 16;
// The design pressure P and temperature of the calculation.
inline constexpr int DESIGN_PRESSURE = 17;
inline constexpr int DESIGN_TEMPERATURE = 18;
// The channel cylinder of a high-pressure closure (front type 34): the
// ring groove's allowance on the inside diameter, g = gap + 2 a + 0.625 in
// (twice the groove depth, which the plate as built carries beyond the
// wall rated); 0 for any other part.
inline constexpr int GROOVE_ALLOWANCE = 19;
// The mill undertolerance of a pipe (12.5 %), 0 for a plate.
inline constexpr int MILL_TOLERANCE = 21;
// A clad cylinder: the thickness of the base metal, t less the cladding.
inline constexpr int BASE_THICKNESS = 22;
// The required thickness again (a copy of word 3), which the page prints as
// the result of the formula and a Division 2 job compares with the
// thickness used.
inline constexpr int REQUIRED_COMPARED = 24;
// Division 1: first the required thickness at the cold allowable stress,
// mill undertolerance included, which a nozzle neck and the tubes keep;
// the other parts then take the thickness used with the cladding credited,
// (t - tc) + tc min(1, Sclad / S). Under Division 2 words 26 to 29 keep the
// material library's results 2 to 5 instead (DIV2_MATERIAL_RESULT_FIRST).
inline constexpr int CREDITED_THICKNESS = 26;
inline constexpr int DIV2_MATERIAL_RESULT_FIRST = 26;
// A welded pipe of class 25 (a shell cylinder or a neck): S / 0.85, the
// allowable stress without the weld factor (27), and the thickness UG-27
// requires at it (29); 0 for any other part. Word 28 is cleared.
inline constexpr int UNFACTORED_ALLOWABLE = 27;
inline constexpr int UNFACTORED_CLEARED = 28;
inline constexpr int REQUIRED_AT_UNFACTORED = 29;
// UG-27(c)(2), the longitudinal stress: the required thickness (30), the
// circumferential joint efficiency Ec (31) and the allowable stress SL
// (32); 0 for the tubes.
inline constexpr int LONGITUDINAL_REQUIRED_THICKNESS = 30;
inline constexpr int CIRCUMFERENTIAL_EFFICIENCY = 31;
inline constexpr int LONGITUDINAL_ALLOWABLE = 32;
// The required thickness for external pressure without allowances again (a
// copy of word 113), which a nozzle neck's or dome cylinder's second pass
// takes as the least of its required and minimum thicknesses.
inline constexpr int EXTERNAL_REQUIRED_NET_COPY = 40;
// Sc, the allowable stress at the cold (ambient) temperature.
inline constexpr int COLD_ALLOWABLE_STRESS = 41;
// A nozzle neck: the material category of its host (the material
// library's result 5), which sets the neck's corrosion allowance.
inline constexpr int HOST_MATERIAL_CATEGORY = 46;
// Which radius the formulas took: 1 the outside radius (Appendix 1-1, no
// inside diameter given), 2 the inside radius.
inline constexpr int DIAMETER_BASIS = 47;

// The external-pressure check's inputs and results beyond those above.
// The design length the driver hands the check (the whole length before
// the rings divide it).
inline constexpr int EXTERNAL_TOTAL_LENGTH = 70;
// The required thickness for external pressure without allowances.
inline constexpr int EXTERNAL_REQUIRED_NET = 113;
// The extra thickness allowance the check adds (the driver hands in the
// part's extra allowance; the check leaves undertolerance plus extra).
inline constexpr int EXTERNAL_EXTRA_ALLOWANCE = 114;
// The allowances of the external check, all together.
inline constexpr int EXTERNAL_ALLOWANCES = 115;
// The thickness given for the part (its Master Array thickness).
inline constexpr int GIVEN_THICKNESS = 118;

// The stiffening rings of the shell (ring component 184) or the kettle
// cylinder (183), UG-29: the number of rings (119, given or found by the
// external check) and the ring's material (120); the ring bar's height
// (150) and thickness (151) when given.
inline constexpr int RING_COUNT = 119;
inline constexpr int RING_MATERIAL = 120;
inline constexpr int RING_GIVEN_HEIGHT = 150;
inline constexpr int RING_GIVEN_THICKNESS = 151;
// The required moment of inertia of UG-29 and its terms, as the ring check
// leaves them: Do (121), the spacing Ls (122, again in 123; a value already
// there is kept), the ring count (124), the bar's thickness d (126) and
// height h (127), its area As (128), the shell thickness t taken (129), the
// external pressure (130), the temperature (131), factor A (132), factor B
// (133), Is and I's (135, 136), the width of the shell strip 1.1 sqrt(Do ts)
// (137), the moments of inertia of the ring and the strip about their own
// axes (138, 139), the strip's area (140), the ring's area again (141), the
// strip's and the ring's centroids from the shell's inside (142, 143), the
// combined centroid c (144), the distances of the strip and the ring from
// it (145, 146), the parallel-axis transfer term (147), the available
// moment of inertia (148) and the shell thickness ts, corroded (149).
inline constexpr int RING_DO = 121;
inline constexpr int RING_SPACING = 122;
inline constexpr int RING_SPACING_COPY = 123;
inline constexpr int RING_NUMBER = 124;
inline constexpr int RING_BAR_THICKNESS = 126;
inline constexpr int RING_BAR_HEIGHT = 127;
inline constexpr int RING_AREA = 128;
inline constexpr int RING_SHELL_THICKNESS = 129;
inline constexpr int RING_PRESSURE = 130;
inline constexpr int RING_TEMPERATURE = 131;
inline constexpr int RING_FACTOR_A = 132;
inline constexpr int RING_FACTOR_B = 133;
inline constexpr int RING_IS = 135;
inline constexpr int RING_IS_PRIME = 136;
inline constexpr int RING_STRIP_WIDTH = 137;
inline constexpr int RING_OWN_INERTIA = 138;
inline constexpr int RING_STRIP_INERTIA = 139;
inline constexpr int RING_STRIP_AREA = 140;
inline constexpr int RING_AREA_COPY = 141;
inline constexpr int RING_STRIP_CENTROID = 142;
inline constexpr int RING_BAR_CENTROID = 143;
inline constexpr int RING_CENTROID = 144;
inline constexpr int RING_STRIP_ARM = 145;
inline constexpr int RING_BAR_ARM = 146;
inline constexpr int RING_TRANSFER = 147;
inline constexpr int RING_AVAILABLE_INERTIA = 148;
inline constexpr int RING_CORRODED_SHELL = 149;

// A nozzle neck's minimum thickness by UG-45 (words 201 to 247, record 3;
// every thickness with the neck's allowances unless said otherwise): the
// host's required thickness as the driver hands it (201) and with the
// allowances (202), the
// standard-wall term 0.875 ws (203), the neck's own required thickness for
// internal pressure (204), the minimum tUG-45 found (205), its own for
// external pressure (206), the code minimum of UG-16(b) (207; a shell part
// keeps its code minimum here too), the host's for external pressure
// (208), the least of the host's and the standard wall's (209) and the
// largest of the host's, the code minimum and the host's external (210).
inline constexpr int NECK_HOST_REQUIRED = 201;
inline constexpr int NECK_HOST_WITH_ALLOWANCES = 202;
inline constexpr int NECK_STANDARD_WALL = 203;
inline constexpr int NECK_OWN_INTERNAL = 204;
inline constexpr int NECK_MINIMUM = 205;
inline constexpr int NECK_OWN_EXTERNAL = 206;
inline constexpr int CODE_MINIMUM = 207;
inline constexpr int NECK_HOST_EXTERNAL = 208;
inline constexpr int NECK_LESSER = 209;
inline constexpr int NECK_HOST_LARGEST = 210;
// A clad shell part: the allowable stress of the cladding.
inline constexpr int CLAD_ALLOWABLE_STRESS = 211;
// The same minimum with the corrosion allowance alone in the host's and
// the neck's own terms (the mill undertolerance and the extra allowance
// stay in the standard wall's): the largest of the
// neck's own and the smaller host term (238), the neck's own largest (239),
// the smaller of the host term and the standard wall (240), the host's
// thickness with corrosion (241), the host's for external pressure (242),
// their larger (243), the standard wall with all allowances (244), the
// standard pipe wall of the neck's size (245), tr (246) and the neck's own
// external thickness with corrosion (247).
inline constexpr int NECK_CA_MINIMUM = 238;
inline constexpr int NECK_CA_OWN = 239;
inline constexpr int NECK_CA_LESSER = 240;
inline constexpr int NECK_CA_HOST = 241;
inline constexpr int NECK_CA_HOST_EXTERNAL = 242;
inline constexpr int NECK_CA_HOST_LARGER = 243;
inline constexpr int NECK_CA_STANDARD_WALL = 244;
inline constexpr int NECK_STD_PIPE_WALL = 245;
inline constexpr int NECK_CA_REQUIRED = 246;
inline constexpr int NECK_CA_OWN_EXTERNAL = 247;

}  // namespace hx::cyl
