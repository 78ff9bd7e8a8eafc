// FLOW_AREAS: the turnaround flow area inside a dished rear cover and the
// flow area of one tube pass (17 words, rewritten by every check):
//   1 inside diameter of the dished part   10 tube thickness
//   2 dish radius R                        11 number of tubes
//   3 depth H of the dished segment        12 tube inside radius
//   4 segment area                         13 flow area of one pass
//   5 flange depth of a type-5 cover       14 2 x segment area / passes
//   6 number of tube passes                15 required turnaround area
//   7 flange area                          16 flow area of one tube
//   8 turnaround area                      17 flange depth used
//   9 tube outside diameter
#pragma once

#include "data/cells.h"

namespace hx {

struct FLOW_AREAS {
    Cells<float, 17> word;
};

}  // namespace hx
