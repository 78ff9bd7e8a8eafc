// The tube-layout arguments of a bundle in the layout tests: units (1 US, 2
// SI), shell inside diameter, OTL, tube, pitch, pattern, passes, rear-end
// class, baffle type and cut orientation; front end class 1, a single cut
// of 25 %.
#pragma once

#include "parts/bundle/tube_layout.h"

namespace hx::test {

inline TubeLayoutArgs layout_bundle_args(float units, float shell_id, float otl, float tube_od,
                                         float pitch, float pattern, float passes, float rear_class,
                                         float baffle_type, float cut_orientation) {
    TubeLayoutArgs a;
    a.unit_system = units;
    a.front_class = 1;
    a.rear_class = rear_class;
    a.shell_id = shell_id;
    a.otl = otl;
    a.tube_od = tube_od;
    a.pitch = pitch;
    a.pattern = pattern;
    a.passes = passes;
    a.baffle_type = baffle_type;
    a.cut1 = 0.25f;
    a.cut_orientation = cut_orientation;
    return a;
}

}  // namespace hx::test
