// Names of the DBL_TSHEET_DATA words (data/dbl_tsheet_data.h) that the
// double-tubesheet pages read, for what the double-tubesheet design stores
// there (lengths in in or mm, stresses and moduli in psi or MPa,
// temperatures in F or C, expansion coefficients per degree). The gap
// width and the connecting element's thickness keep the names the block
// gives them (DBL_TSHEET_DATA::GAP_WIDTH, GAP_THICKNESS).
#pragma once

namespace hx::dblw {

// The tubes: outside diameter dt, design temperature, modulus E and yield
// strength Sy at it, allowable St.
inline constexpr int TUBE_OD = 2;
inline constexpr int TUBE_TEMPERATURE = 4;
inline constexpr int TUBE_E = 7;
inline constexpr int TUBE_SY = 8;
inline constexpr int TUBE_S = 44;
// Material numbers of the outer (5) and inner (6) tubesheet, the tubes (3)
// and the connecting element (25; 0: none).
inline constexpr int TUBE_MATERIAL = 3;
inline constexpr int OUTER_MATERIAL = 5;
inline constexpr int INNER_MATERIAL = 6;
inline constexpr int ELEMENT_MATERIAL = 25;
// The tube bundle diameter across which the tubesheets expand radially.
inline constexpr int BUNDLE_DIAMETER = 11;
// The outer and inner tubesheet: metal temperatures, their rise above
// the room temperature, expansion coefficients, moduli and the thicknesses
// less their allowances.
inline constexpr int OUTER_TEMPERATURE = 9;
inline constexpr int INNER_TEMPERATURE = 10;
inline constexpr int OUTER_TEMPERATURE_RISE = 14;
inline constexpr int INNER_TEMPERATURE_RISE = 15;
inline constexpr int OUTER_ALPHA = 12;
inline constexpr int INNER_ALPHA = 13;
inline constexpr int OUTER_E = 16;
inline constexpr int INNER_E = 17;
inline constexpr int OUTER_T_EFFECTIVE = 18;
inline constexpr int INNER_T_EFFECTIVE = 19;
// The connecting element: allowable S at its design temperature, metal
// temperature and its rise, modulus, expansion coefficient, area, outside
// diameter, design temperature and the limit 1.5 S.
inline constexpr int ELEMENT_S = 26;
inline constexpr int ELEMENT_TEMPERATURE = 28;
inline constexpr int ELEMENT_TEMPERATURE_RISE = 30;
inline constexpr int ELEMENT_E = 31;
inline constexpr int ELEMENT_ALPHA = 34;
inline constexpr int ELEMENT_AREA = 36;
inline constexpr int ELEMENT_OD = 53;
inline constexpr int ELEMENT_DESIGN_TEMPERATURE = 52;
inline constexpr int ELEMENT_LIMIT = 42;
// The tubes at their mean metal temperature: its rise, modulus and
// expansion coefficient; their metal area.
inline constexpr int TUBE_TEMPERATURE_RISE = 29;
inline constexpr int TUBE_E_MEAN = 32;
inline constexpr int TUBE_ALPHA_MEAN = 33;
inline constexpr int TUBE_AREA = 35;
// Type 2: the radial force of the differential expansion (force per
// length), the element's shear stress and its allowable 0.8 S, the
// bending moment (force times length per length), bending and total
// stress.
inline constexpr int RADIAL_FORCE = 20;
inline constexpr int ELEMENT_SHEAR = 22;
inline constexpr int ELEMENT_SHEAR_ALLOWABLE = 24;
inline constexpr int ELEMENT_MOMENT = 39;
inline constexpr int ELEMENT_BENDING_STRESS = 40;
inline constexpr int ELEMENT_TOTAL_STRESS = 41;
// The axial force between tubes and element from their differential
// expansion and the element's axial stress.
inline constexpr int AXIAL_FORCE = 37;
inline constexpr int ELEMENT_AXIAL_STRESS = 38;
// The tube stress: the design pressure and the diameter it acts over, the
// stress from pressure, from expansion and their sum.
inline constexpr int DESIGN_PRESSURE = 43;
inline constexpr int PRESSURE_DIAMETER = 45;
inline constexpr int TUBE_PRESSURE_STRESS = 46;
inline constexpr int TUBE_EXPANSION_STRESS = 47;
inline constexpr int TUBE_STRESS = 48;
// Types 3 and 4: the radial differential expansion dr of the tubesheets
// and the tube length L = sqrt(dr Do Et/(0.27 Sy)) it needs.
inline constexpr int RADIAL_EXPANSION = 49;
inline constexpr int TUBE_LENGTH_REQUIRED = 50;

}  // namespace hx::dblw
