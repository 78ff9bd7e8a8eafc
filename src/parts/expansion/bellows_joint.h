// The bellows expansion joint of the shell (component 117) by ASME VIII-1
// Mandatory Appendix 26 (B_BELLEJ): U-shaped unreinforced (26-6), U-shaped
// reinforced (26-7) and toroidal (26-8) bellows. In design mode the ply
// thickness, and then the number of convolutions, grow until the stress,
// instability and fatigue checks pass; with a given ply thickness the
// bellows is checked once. Every value goes to record 118 (three records).
#pragma once

#include <cstdint>
#include <string_view>

#include "data/cells.h"

namespace hx {

// The 37 argument cells, numbered as the callers pass them (the words that other
// routines read of its record are named in bellows_record.h).
using BellejArgs = Cells<float, 37>;

namespace bellej {
inline constexpr int TEMPERATURE = 1, MATERIAL = 2, RING_MATERIAL = 3, SHELL_OD = 4, SHELL_T = 5,
                     PLY_T = 6, HEIGHT = 8, PITCH = 9, RADIUS = 10, RING_RADIUS = 11, MOVEMENT = 12,
                     PLIES = 13, RATE1_OUT = 14, RATE2_OUT = 15, RATE1 = 16, RATE2 = 17,
                     CONVOLUTIONS = 18, FORM = 19, DJ_OUT = 20, HEIGHT_OUT = 21, BELLOWS_OD = 22,
                     ALLOWABLE = 23, CREST_RADIUS = 24, ROOT_RADIUS = 25, TANGENT = 26,
                     COLLAR_T = 27, COLLAR_L = 28, FORMING = 29, COLLAR_MATERIAL = 30,
                     TOROID_R = 31, TOROID_LENGTH = 32, DM = 33, DB = 34, MEAN_RADIUS = 35,
                     SHELL_CA = 36, END_LENGTH = 37;
}  // namespace bellej

// The bound on the evaluations of one sizing (thickness steps times
// convolution counts), far above what a bellows of any real size needs.
inline constexpr int kBellowsEvaluationBound = 4000;

// A failing design that a sizing bound ends (the largest ply thickness, or
// `evaluation_bound` evaluations) is stored failing with a Limit message;
// a U-shaped bellows without its coefficient tables is not designed and
// gives an Error message (see joint_messages.h).
void B_BELLEJ(BellejArgs& args, int evaluation_bound = kBellowsEvaluationBound);

// The overall length L of a toroidal bellows (26-8) that the job does not
// give: its N convolutions at their pitch q, each at least 2 r long (tori
// touching), plus the length allowance `allowance` (1.5 in, 38 mm):
// N max(q, 2 r) + allowance.
float toroid_default_length(float r, float q, float n, float allowance);

// The temperature limit of a bellows material: 800 F (425 C in SI
// and metric units) when the material standard and UNS number stand
// in the list of Appendix 26 materials, or when its standard is not in
// the list and its name holds "SA"; else 0.
float bellows_temperature_limit(std::string_view name, bool us_units);

}  // namespace hx
