// SHELL_DRIVER_MEMORY: what the shell and end drivers keep from one call to
// the next within a design run.
//  - kettle_junction: the 100-word work block of the kettle reducer's two
//    cone junctions (183, 184); the kettle driver fills it through
//    B_STIFF_RINGS and does not clear it between its calls, so the record of
//    the pair holds both ends;
//  - ligament_efficiency: the last ligament efficiency B_CHANNEL_NOZZLES
//    computed for the front (1) and rear (2) flat cover; it serves an end
//    whose nozzle offsets add up to 0;
//  - length_added, length_after: for cylinders 1, 3 and 4, the depth of a
//    dished cover the driver last added to the design length ZDIMG and the
//    length it left there, so that a repeated pressure-part chain adds the
//    depth to the cylinder's own length once, not again and again.
#pragma once

#include "data/cells.h"

namespace hx {

struct SHELL_DRIVER_MEMORY {
    Cells<float, 100> kettle_junction;
    Cells<float, 2> ligament_efficiency;
    Cells<float, 4> length_added;
    Cells<float, 4> length_after;
    Cells<bool, 4> length_set;
};

}  // namespace hx
