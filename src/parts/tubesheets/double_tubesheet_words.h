// The names of the words of DBL_TSHEET_DATA (data/dbl_tsheet_data.h), the
// double-tubesheet design's block of 54 single-precision words numbered
// from 1, and of the words of TSHEET_RESULTS the design fills for its page.
// Temperatures are in the job's units, moduli and stresses in its stress
// unit, expansion coefficients per degree, lengths in its length unit.
// "Outer" is the outer tubesheet (components 11, 12), "inner" the inner one
// (13, 14), "element" the connecting element that closes the gap between
// them, m the mean metal temperature of shell and tubes.
#pragma once

#include "data/dbl_tsheet_data.h"
#include "parts/tubesheets/tubesheet_block_words.h"

namespace hx::dtw {

// Materials, temperatures and properties.
inline constexpr int ROOM_TEMPERATURE = 1;    // 70 F in US customary units, else 20 C
inline constexpr int TUBE_OD = 2;             // d, tube outside diameter
inline constexpr int TUBE_MATERIAL = 3;       // tube material code
inline constexpr int TUBE_TEMPERATURE = 4;    // tube design temperature
inline constexpr int OUTER_MATERIAL = 5;      // outer tubesheet material code
inline constexpr int INNER_MATERIAL = 6;      // inner tubesheet material code
inline constexpr int TUBE_MODULUS = 7;        // Et at the tube temperature
inline constexpr int TUBE_YIELD = 8;          // Sy,t at the tube temperature
inline constexpr int OUTER_TEMPERATURE = 9;   // outer tubesheet temperature
inline constexpr int INNER_TEMPERATURE = 10;  // inner tubesheet temperature
inline constexpr int BUNDLE_DIAMETER = 11;    // diameter of the tube bundle
inline constexpr int OUTER_EXPANSION = 12;    // alpha of the outer tubesheet at its temperature
inline constexpr int INNER_EXPANSION = 13;    // alpha of the inner tubesheet at its temperature
inline constexpr int OUTER_TEMPERATURE_RISE = 14;    // outer temperature - room temperature
inline constexpr int INNER_TEMPERATURE_RISE = 15;    // inner temperature - room temperature
inline constexpr int OUTER_MODULUS = 16;             // E of the outer tubesheet at its temperature
inline constexpr int INNER_MODULUS = 17;             // E of the inner tubesheet at its temperature
inline constexpr int TUBE_TEMPERATURE_RISE = 29;     // m - room temperature
inline constexpr int ELEMENT_TEMPERATURE_RISE = 30;  // element temperature - room temperature
inline constexpr int ELEMENT_MODULUS = 31;           // E of the element at its temperature
inline constexpr int TUBE_MODULUS_AT_MEAN = 32;      // Et at m
inline constexpr int TUBE_EXPANSION = 33;            // alpha of the tubes at m
inline constexpr int ELEMENT_EXPANSION = 34;         // alpha of the element at its temperature
inline constexpr int ELEMENT_MATERIAL = 25;          // element material code; 0 for type 4 (none)
inline constexpr int ELEMENT_TEMPERATURE = 28;
// The design temperature of the tubesheets and the element.
inline constexpr int DESIGN_TEMPERATURE = 52;
inline constexpr int DESIGN_PRESSURE = 43;  // the larger of the two sides' pressures

// Allowable stresses.
inline constexpr int TUBESHEET_ALLOWABLE =
    23;                                     // S of the tubesheets (least of outer, inner, element)
inline constexpr int ALLOWABLE_SHEAR = 24;  // 0.8 S
inline constexpr int ELEMENT_ALLOWABLE = 26;           // S of the element; 0 without an element
inline constexpr int ELEMENT_COMBINED_ALLOWABLE = 42;  // 1.5 S of the element
inline constexpr int TUBE_ALLOWABLE = 44;              // St at the tube temperature

// Radial differential expansion and the connecting element (type 2).
inline constexpr int OUTER_EFFECTIVE_THICKNESS =
    18;  // outer front tubesheet, less recess or allowance
inline constexpr int INNER_EFFECTIVE_THICKNESS = 19;  // inner front tubesheet, less its allowance
inline constexpr int RADIAL_FORCE = 20;               // radial force per unit length of the element
// Thickness of the connecting element that closes the gap between the
// outer and the inner tubesheet.
inline constexpr int GAP_THICKNESS = DBL_TSHEET_DATA::GAP_THICKNESS;
inline constexpr int ELEMENT_SHEAR_STRESS = 22;  // radial force / element thickness
// Width of the gap between the outer and the inner tubesheet.
inline constexpr int GAP_WIDTH = DBL_TSHEET_DATA::GAP_WIDTH;
inline constexpr int ELEMENT_MOMENT = 39;           // radial force x gap / 2, per unit length
inline constexpr int ELEMENT_BENDING_STRESS = 40;   // 6 M / t^2
inline constexpr int ELEMENT_COMBINED_STRESS = 41;  // axial + bending stress of the element

// Axial differential expansion of tubes and element.
inline constexpr int TUBE_METAL_AREA = 35;       // N pi/4 (d^2 - di^2), all tubes
inline constexpr int ELEMENT_AREA = 36;          // pi/4 (Do^2 - Di^2) of the element
inline constexpr int AXIAL_FORCE = 37;           // between tubes and element
inline constexpr int ELEMENT_AXIAL_STRESS = 38;  // |force / element area|
inline constexpr int PRESSURE_DIAMETER = 45;     // the tubesheet's pressure diameter
inline constexpr int TUBE_PRESSURE_STRESS = 46;  // tube stress from pressure
inline constexpr int TUBE_AXIAL_STRESS = 47;     // tube stress from the axial force
inline constexpr int TUBE_STRESS = 48;           // pressure + axial tube stress
inline constexpr int ELEMENT_OD = 53;            // outside diameter of the element
inline constexpr int ELEMENT_ID = 54;            // inside diameter of the element

// The gap the tubes need to bend through the radial differential
// expansion of the two tubesheets at the bundle.
inline constexpr int RADIAL_EXPANSION = 49;      // |Dbundle/2 (alpha_i dT_i - alpha_o dT_o)|
inline constexpr int REQUIRED_GAP = 50;          // sqrt(delta d Et / (0.27 Sy,t))
inline constexpr int REQUIRED_GAP_ROUNDED = 51;  // rounded up to the thickness step

}  // namespace hx::dtw
