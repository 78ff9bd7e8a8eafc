// The external-pressure check of a cylinder, cone or formed head (B_EPCAL)
// by ASME VIII-1 UG-28 and UG-33, with the Division 2 buckling check where
// selected.
#pragma once

#include <cstdint>

#include "data/component_records.h"

namespace hx {

// Arguments in the order of the rules: unit system of the values; shape
// kind (1 cylinder, 2 ellipsoidal, 3 torispherical, 4 flat, 5 dished cover,
// 6 cone, 7 hemispherical, 8 cone with knuckles); nominal thickness;
// outside diameter; cone small and large diameter; design length (in/out);
// external design pressure; design temperature (in/out); material code
// (changed during the call and restored); corrosion allowance (in/out); a
// second allowance; radiography code (in/out); cone half-apex angle;
// ellipse ratio D/2h (in/out); inside crown and knuckle radius; user
// allowable stress and yield strength (0: from the material); chart
// override; skip value; component number; the component record being built,
// whose words 51 to 119 receive the results.
void B_EPCAL(float unit_system, float shape, float thickness, float outside_diameter,
             float small_diameter, float large_diameter, float& length, float pressure,
             float& temperature, float& material, float& corrosion, float allowance2,
             float& radiography, float angle, float& ratio, float crown_radius,
             float knuckle_radius, float allowable, float yield, float chart, float skip,
             int64_t component, RecordBuffers& record);

}  // namespace hx
