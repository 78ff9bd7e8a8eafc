// REINF_REPORT_VALUES: values the opening reinforcement leaves for its
// report: word 1 the nozzle angle of a non-radial nozzle in a cylinder judged
// by the pressure-area method (0 otherwise), word 2 the effective neck radius
// of the last opening, words 3 to 12 the angle the pressure-area method used
// for nozzles 61 to 70.
#pragma once

#include "data/cells.h"

namespace hx {

struct REINF_REPORT_VALUES {
    Cells<float, 12> words;
};

}  // namespace hx
