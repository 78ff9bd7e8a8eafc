// CALL_TRACE: the stages that the calculation and output sections called in
// this design run, in order, by routine name (and the report sections they
// opened, by section name). The same names go to the trace unit as trace
// lines when the run's first option word is "TRAC".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace hx {

// Far more entries than the bounded loops of the sections can make; the list
// never grows past it.
inline constexpr std::size_t kCallTraceMax = 4096;

struct CALL_TRACE {
    std::vector<std::string> stages;
    // The trace file that the calculation section opened on the trace unit.
    bool file_opened = false;
};

}  // namespace hx
