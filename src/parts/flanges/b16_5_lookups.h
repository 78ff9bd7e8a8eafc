// The standard-flange set-up's B16.5 look-ups in job units: the flange
// diameters of a neck by its outside diameter, and the rating of a material
// at a temperature (or the lowest class that holds a pressure).
#pragma once

#include <cstdint>

namespace hx {

// B_ANSI_DIMENSIONS: the B16.5 nominal size index (1..20, NPS 1/2 to 24) of
// the neck whose pipe outside diameter times the length unit lies within 2 %
// of `neck_od` (0 when none); for type codes 15 and 16 the diameters of
// B_ANSI_DIAMS (job units) in `first` and `second`.
int64_t B_ANSI_DIMENSIONS(float neck_od, float pressure_class, float type, float& first,
                          float& second);

// B_ANSI_RATING: temperature and pressure in job units. The material's
// B16.5 group is word 28 of its header (a group below 1 is taken as 1 for
// input item 20 = 4 or code options 3 and 4, else no rating is made and the
// arguments stay). `pressure_class` 1..7 (an index) or 150..2500 (a class):
// `pressure` becomes that class's rating; 0: the lowest class that holds
// `pressure`, returned as a class value (400 given as 600 when run-control
// cell 142 is 0), 0 when none.
void B_ANSI_RATING(float temperature, float& pressure, float material, float& pressure_class);

}  // namespace hx
