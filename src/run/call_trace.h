// The call trace of the section drivers: each stage they call is noted by its
// routine name (and each report section they open by its name) in CALL_TRACE,
// and, when the run's first option word is "TRAC", written as a trace line on
// the trace unit (RUN_UNITS cell 56, its absolute value). Nothing else opens
// that unit during a design run, so the calculation section opens it on the
// run's trace file "<output name>.TRC" in the job folder ("OUTPUT.TRC"
// without an output name), next to the report.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "run/section_stages.h"

namespace hx {

// Note a stage in the call trace, and write it to the trace unit when tracing.
void trace_stage(std::string_view name);
// Note a stage without arguments and call it; a stage that is not linked
// into the engine (a null address) is noted and passed over.
void run_stage(std::string_view name, Stage stage);

// The first option word of the run (row 1, word 1 of RUN_OPTION_WORDS) is "TRAC".
bool tracing_on();

// Open the trace unit on the run's trace file unless a file is open on it,
// and write the stages noted so far; a trace unit of 0 is switched off.
void open_trace_file();

// The stages noted in this run, in order.
const std::vector<std::string>& call_trace();

}  // namespace hx
