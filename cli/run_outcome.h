// The line `hxmech run` prints for a run that ended: the MAWP of each side,
// the MDMT verdict and the messages by kind, read from the run's results.
#pragma once

#include <string>

#include "entry/results_summary.h"
#include "options.h"

namespace hxcli {

// "JOB: MAWP shell 220.1 psi, tube 220.1 psi; MDMT shell -20 F, tube -20 F:
// met; messages: 0 errors, 0 limits, 2 warnings, 0 suggestions, 3 notes".
// `unit_set` is the job's (1 US customary, 2 SI, 3 metric; 0 when unknown:
// no units are named).
std::string outcome_line(const std::string& job_name, const hx::ResultsSummary& r, int unit_set);

// The count of messages of the --fail-on kind or worse in the run's results.
int messages_failing(const hx::ResultsSummary& r, FailOn fail_on);

// The job's unit set from the begin line of its file, 0 when it cannot be read.
int job_unit_set(const std::string& job);

}  // namespace hxcli
