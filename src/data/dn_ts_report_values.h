// The values of the fixed-tubesheet report in European notation that its
// tubesheet record does not hold.
#pragma once

#include <array>
#include <cstddef>

namespace hx {

// DN_TS_REPORT_VALUES: the 21 values of the report that its record does not
// hold (the lengths, forces, moments, stresses and ratios of the shell and
// channel joint groups). No calculation fills it yet: it holds zeros until
// one does; the report only reads it.
struct DN_TS_REPORT_VALUES {
    static constexpr int kWords = 21;
    std::array<float, kWords> word{};
    float at(int n) const { return word[static_cast<std::size_t>(n - 1)]; }
};

}  // namespace hx
