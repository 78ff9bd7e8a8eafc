// What the overall-dimension step added to the straight flange and the
// depth of each bonnet head (a head without its cylinder, components 4 to 6)
// in this run, and the values it left, so that a repeat of the step within
// the run adds the flange stack once, not again.
#pragma once

#include <array>

namespace hx {

struct BONNET_STACK_MEMORY {
    std::array<float, 8> added{}, left_straight{}, left_depth{};
    std::array<bool, 8> set{};
};

}  // namespace hx
