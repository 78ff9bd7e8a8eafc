// The report section "DetNozzles": the nozzle pages.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace hx {

// The composite record of an opening's reinforcement pages in the read
// buffer, over the host words 1-120 already there: component words 1-50 at
// 121-170, pad words 1-80 at 171-250 and 201-504 at 251-554.
void lay_reinforcement_composite(const std::array<float, 504>& pad,
                                 const std::array<float, 50>& component);

// Writer mode "DO "; `done` is set to 0.
void B_NOZZLES_SECTION(std::string_view mode, int64_t& done);

}  // namespace hx
