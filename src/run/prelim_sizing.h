// Preliminary sizing: a job that gives only the heat-transfer area (input
// item 21 = 9) and a few type codes gets a first design written into the
// input vector before it is calculated: tube data, the tube count from the
// area, bundle and shell diameters, default codes of the main parts, and six
// nozzles with sizes and positions.
#pragma once

#include <cstdint>

namespace hx {

// Works on INPUT_ITEMS in place; items already given are kept.
void B_PRELIM_SIZING();

// A nozzle size for shell diameters a and b: the first standard nominal size
// (NPS 1 to 30 in inches for unit system 1, else 25 to 762 mm) that is not
// below the integer part of a third (0.333) of the larger diameter; that
// integer itself when it exceeds the largest size.
float B_NOMINAL_SIZE(int64_t unit_system, float a, float b);

}  // namespace hx
