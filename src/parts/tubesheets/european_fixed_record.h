// The European-rules record of a fixed tubesheet (component record 122 for
// the front tubesheet, 124 for the rear; words 1 to 600 numbered across the
// six records) as the pages in the notation of the European rules print it
// (reports/tubesheets/european_fixed_report.cpp). No calculation of this
// engine stores the record yet: the tubesheet section finds it not stored and
// sends none of these pages. Until a producer fixes what each word means,
// the words are named by the page that prints them and the unit the page
// gives them: MATERIALS (B_DN0043), GEOMETRY (B_DN0001), FACTORS (B_DN0058),
// PRESSURES (B_DN0059), JOINT (B_DN0038), TEMPERATURES (B_DN0045) and
// EXTENSION (B_DN0044); lengths in or mm, areas in2 or mm2, forces lbf or N,
// stresses psi or N/mm2 (the moduli in millions), pressures in the stress
// unit, temperatures deg F or C, VALUE a number without a unit. A word
// printed on two pages takes the first page's name.
#pragma once

namespace hx::dnr {

// The material codes whose names the materials page prints, in its order.
inline constexpr int MATERIAL_FIRST = 167;
inline constexpr int MATERIAL_SECOND = 169;
inline constexpr int MATERIAL_THIRD = 168;
// Above 0: the flanged-extension page is sent.
inline constexpr int EXTENSION_PAGE = 186;
// FACTORS_FRACTION prints as a percentage (x 100); FACTORS_VALUE_2 prints
// as its magnitude; FACTORS_PRESSURE_2 stands on the pressures page after
// PRESSURES_1 when positive and after PRESSURES_2 when negative.
inline constexpr int MATERIALS_TEMP = 165;
inline constexpr int MATERIALS_STRESS_1 = 71;
inline constexpr int MATERIALS_STRESS_2 = 72;
inline constexpr int MATERIALS_STRESS_3 = 73;
inline constexpr int MATERIALS_STRESS_4 = 74;
inline constexpr int MATERIALS_VALUE_1 = 134;
inline constexpr int MATERIALS_VALUE_2 = 135;
inline constexpr int MATERIALS_MODULUS_1 = 86;
inline constexpr int MATERIALS_MODULUS_2 = 16;
inline constexpr int MATERIALS_LENGTH_1 = 178;
inline constexpr int MATERIALS_LENGTH_2 = 179;
inline constexpr int MATERIALS_LENGTH_3 = 141;
inline constexpr int MATERIALS_LENGTH_4 = 157;
inline constexpr int MATERIALS_LENGTH_5 = 142;
inline constexpr int MATERIALS_LENGTH_6 = 152;
inline constexpr int MATERIALS_LENGTH_7 = 150;
inline constexpr int MATERIALS_LENGTH_8 = 35;
inline constexpr int MATERIALS_VALUE_3 = 151;
inline constexpr int GEOMETRY_LENGTH_1 = 212;
inline constexpr int GEOMETRY_LENGTH_2 = 23;
inline constexpr int GEOMETRY_FORCE_1 = 47;
inline constexpr int GEOMETRY_FORCE_2 = 48;
inline constexpr int GEOMETRY_FORCE_3 = 63;
inline constexpr int GEOMETRY_FORCE_4 = 64;
inline constexpr int GEOMETRY_LENGTH_3 = 75;
inline constexpr int GEOMETRY_LENGTH_4 = 76;
inline constexpr int GEOMETRY_LENGTH_5 = 20;
inline constexpr int GEOMETRY_LENGTH_6 = 22;
inline constexpr int FACTORS_VALUE_1 = 81;
inline constexpr int FACTORS_AREA_1 = 82;
inline constexpr int FACTORS_AREA_2 = 83;
inline constexpr int FACTORS_TEMP_1 = 84;
inline constexpr int FACTORS_TEMP_2 = 85;
inline constexpr int FACTORS_TEMP_3 = 162;
inline constexpr int FACTORS_TEMP_4 = 161;
inline constexpr int FACTORS_VALUE_2 = 42;
inline constexpr int FACTORS_PRESSURE_1 = 43;
inline constexpr int FACTORS_PRESSURE_2 = 44;
inline constexpr int FACTORS_FRACTION = 116;
inline constexpr int PRESSURES_1 = 127;
inline constexpr int PRESSURES_2 = 126;
inline constexpr int PRESSURES_3 = 213;
inline constexpr int PRESSURES_4 = 214;
inline constexpr int PRESSURES_5 = 215;
inline constexpr int PRESSURES_6 = 87;
inline constexpr int PRESSURES_7 = 129;
inline constexpr int PRESSURES_8 = 88;
inline constexpr int PRESSURES_9 = 128;
inline constexpr int PRESSURES_10 = 36;
inline constexpr int PRESSURES_LENGTH_1 = 25;
inline constexpr int PRESSURES_LENGTH_2 = 19;
inline constexpr int PRESSURES_LENGTH_3 = 21;
inline constexpr int PRESSURES_AREA_1 = 90;
inline constexpr int PRESSURES_AREA_2 = 115;
inline constexpr int PRESSURES_AREA_3 = 114;
inline constexpr int PRESSURES_FORCE_1 = 59;
inline constexpr int PRESSURES_FORCE_2 = 60;
inline constexpr int PRESSURES_FORCE_3 = 67;
inline constexpr int PRESSURES_VALUE_1 = 27;
inline constexpr int PRESSURES_VALUE_2 = 28;
inline constexpr int JOINT_LENGTH_1 = 144;
inline constexpr int JOINT_VALUE_1 = 37;
inline constexpr int JOINT_VALUE_2 = 79;
inline constexpr int JOINT_VALUE_3 = 3;
inline constexpr int JOINT_VALUE_4 = 7;
inline constexpr int JOINT_VALUE_5 = 206;
inline constexpr int JOINT_VALUE_6 = 207;
inline constexpr int JOINT_LENGTH_2 = 208;
inline constexpr int JOINT_LENGTH_3 = 211;
inline constexpr int TEMPERATURES_1 = 58;
inline constexpr int TEMPERATURES_2 = 80;
inline constexpr int EXTENSION_LENGTH_1 = 185;
inline constexpr int EXTENSION_LENGTH_2 = 154;
inline constexpr int EXTENSION_LENGTH_3 = 51;
inline constexpr int EXTENSION_PRESSURE = 92;
inline constexpr int EXTENSION_VALUE_1 = 52;
inline constexpr int EXTENSION_VALUE_2 = 14;
inline constexpr int EXTENSION_VALUE_3 = 53;
inline constexpr int EXTENSION_VALUE_4 = 96;
inline constexpr int EXTENSION_LENGTH_4 = 50;

}  // namespace hx::dnr
