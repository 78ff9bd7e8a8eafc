// Wind and seismic loads.
#pragma once

namespace hx {

// support_value (in and out): the value shared with the vertical supports;
// second_pass_request (out): 1 asks for a second pass of the pressure-part
// chain, else 0.
void B_WINDQU(float& support_value, float& second_pass_request);

}  // namespace hx
