// The standard-flange set-up's B16.5 look-ups in job units: the flange
// diameters of a neck by its outside diameter, and the rating of a material
// at a temperature (or the lowest class that holds a pressure).
#pragma once

#include <cstdint>

namespace hx {

// Dimensions of a standard flange in job lengths (inches times run-control
// cell 100); the bolt count has no unit.
struct AnsiFlangeDims {
    float outside_diameter = 0;
    float bolt_circle = 0;
    float bolt_hole = 0;
    float bolt_count = 0;
    float bolt_diameter = 0;
    float length_through_hub = 0;
    float thickness = 0;
    float hub_diameter = 0;  // hub, or the neck of types 55 to 57
    float bore = 0;
    bool bore_from_table = false;  // false: the bore is the NPS stand-in
    float gasket_od = 0;
    float extra[3] = {0, 0, 0};         // record values 14 to 16
    float gasket_width[3] = {0, 0, 0};  // gasket kinds 1, 2, 3
};

// B_ANSI_DIMENSIONS: the B16.5 (series A, or series B from NPS 26 under
// run-control cell 239 = 2) flange of a class for the pipe whose outside
// diameter times the length unit lies within 2 % of `diameter`, type codes
// 50 to 57 (the length through hub and the bore by type; types 55 to 57 the
// neck). No size, no record or no outside diameter: message 109 or 110 and
// zero dimensions.
void B_ANSI_DIMENSIONS(float pressure_class, float diameter, float type, AnsiFlangeDims& out);

// B_ANSI_RATING: temperature and pressure in job units. The material's
// B16.5 group is word 28 of its header (a group below 1 is taken as 1 for
// input item 20 = 4 or code options 3 and 4, else no rating is made and the
// arguments stay). `pressure_class` 1..7 (an index) or 150..2500 (a class):
// `pressure` becomes that class's rating; 0: the lowest class that holds
// `pressure`, returned as a class value (400 given as 600 when run-control
// cell 142 is 0), 0 when none.
void B_ANSI_RATING(float temperature, float& pressure, float material, float& pressure_class);

}  // namespace hx
