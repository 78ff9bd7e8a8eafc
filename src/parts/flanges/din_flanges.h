// DIN standard nozzle flanges from the program folder's files B_DINSO
// (slip-on, type 51, PN 6 and 10) and B_DINDM (weld neck, type 54, PN 6 to
// 160): the PN by the design pressure derated by the flange material's
// strength against a reference material, and the flange by pipe diameter.
#pragma once

#include <cstdint>

namespace hx {

// Dimensions in job lengths (millimetres, or inches in US units).
struct DinFlange {
    float outside_diameter = 0;
    float bolt_circle = 0;
    float bolt_count = 0;
    float bolt_diameter = 0;
    float thickness = 0;
    float length_through_hub = 0;  // 0 from B_DINSO
    float neck_diameter = 0;       // 0 from B_DINSO
    float bore = 0;
    float gasket_od = 0;     // 0 from B_DINSO
    float gasket_width = 0;  // 0 from B_DINSO
    float pn = 0;            // PN chosen, 0 when none
};

// Both: `given_class` a PN given for the side (or 0), `diameter` the pipe
// outside diameter, pressure and temperature in job units, the flange
// material. True when a flange was found. Messages: 682 / 681 (pressure
// beyond the file), 56 (given PN below the one needed), 680 (no flange of
// that diameter; value: the diameter in mm).
bool B_DIN_FLANGE_SO(float given_class, float diameter, float pressure, float temperature,
                     float material, DinFlange& out);
bool B_DIN_FLANGE_DM(float given_class, float diameter, float pressure, float temperature,
                     float material, DinFlange& out);

}  // namespace hx
