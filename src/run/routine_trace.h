// Routine tags and trace lines. A tagged routine sets its four-character tag
// for the time it runs and gives the caller's tag back on return; it writes
// trace lines when row 1 of the run-option words switches tracing on ("TRAC"
// as word 1) and names its tag among the further words of that row.
#pragma once

#include <string_view>

#include "data/engine_state.h"
#include "util/fixed_text.h"

namespace hx {

// Sets the routine tag for the lifetime of the scope and restores the
// caller's tag on every way out. Inline: tagged routines such as the joint
// efficiency and the thickness rounding run thousands of times a run, and a
// tag is a four-character copy.
class RoutineTagScope {
  public:
    explicit RoutineTagScope(std::string_view tag) : saved_(engine().routine_tag.tag) {
        engine().routine_tag.tag = tag;
    }
    ~RoutineTagScope() { engine().routine_tag.tag = saved_; }
    RoutineTagScope(const RoutineTagScope&) = delete;
    RoutineTagScope& operator=(const RoutineTagScope&) = delete;

  private:
    FixedText<4> saved_;
};

// Row 1 of the run-option words (the first option line, 20 words of four
// characters): word 1 is "TRAC" and `tag` stands among words `first_word`
// to 20.
bool trace_requested(std::string_view tag, int first_word = 2);

// One line on the trace unit (RUN_UNITS cell 56, its absolute value); nothing
// when that unit is not open.
void write_trace_line(std::string_view line);

}  // namespace hx
