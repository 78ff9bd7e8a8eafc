/*
 * Matches tags against the first option line and writes to the trace unit; writing does not test
 * the option, so callers ask first.
 */
#include "run/routine_trace.h"

#include <cstdint>

#include "data/engine_state.h"
#include "run/file_units.h"

namespace hx {

bool trace_requested(std::string_view tag, int first_word) {
    const std::string_view row = engine().job.run_option_lines[0].view();
    if (row.substr(0, 4) != "TRAC") return false;
    const FixedText<4> want(tag);
    // Word w starts at offset 4 * (w - 1), so word 2 covers offsets 4 to 7; clamping to 1 keeps
    // the unsigned offset from wrapping.
    for (int w = first_word < 1 ? 1 : first_word; w <= 20; ++w)
        if (row.substr(4 * static_cast<std::size_t>(w - 1), 4) == want.view()) return true;
    return false;
}

void write_trace_line(std::string_view line) {
    const int64_t cell = engine().units.cell(unit::TRACE);
    // The lower bound keeps the negation from overflowing on the most negative value.
    const int64_t u = (cell < 0 && cell >= -kMaxUnit) ? -cell : cell;
    if (unit_file(u) != nullptr) unit_write_line(u, line);
}

}  // namespace hx
