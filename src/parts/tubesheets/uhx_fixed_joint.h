// The tube-to-tubesheet joint of the ASME fixed-tubesheet analysis
// (UHX-13 with UHX-15 and Appendix A): the tube axial loads of the cases
// and the tubesheet-to-tube yield ratio in TUBE_JOINT_DATA, and the joint
// check of the front tubesheet with the largest tube load of the final pass.
#pragma once

#include "parts/tubesheets/uhx_fixed_work.h"

namespace hx::uhx13 {

// TJ_TUBE_LOADS of (side, case, pass) in the sweep's position: pi tt (dt -
// tt) times the largest tube stress magnitude of the case.
void store_tube_load(int side, int load_case, int pass, float load, int sweep = 1);

// The largest TJ_TUBE_LOADS entry of a side and pass over sweeps 1 to 4
// and cases 1 to 13.
float largest_tube_load(int side, int pass);

// TJ_YIELD_RATIO = tubesheet Sy over the tube Sy at the tubesheet
// temperature, and TJ_YIELD_RATIO_CAPPED = min(1, that); nothing without
// a tube yield.
void store_joint_yield_ratio(float sy_tubesheet, float sy_tube_at_tubesheet);

// The closing joint check of a design call (front tubesheet): the largest
// tube load of the governing pass against the joint's allowable loads, with
// the expanded length of that pass. True when a load exceeds an allowable
// (the tubes are then the current component).
bool fixed_tube_joint(const FixedWork& w, float expanded, int governing_pass);

}  // namespace hx::uhx13
