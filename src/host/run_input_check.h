// The input check's verdicts in a design run's results: the engineer sees
// which input item is outside the limits the input screens know for it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hx {

// Error message of an item outside its limits: value 1 the item number,
// value 2 its value in the job's units.
inline constexpr int64_t kMsgInputOutOfLimits = 991;

// Check the items of the job file (its lines, as the run read them) as `hxmech check` does (the job read by
// the interface-file parser, values in base units, every check group) and
// write the Error message kMsgInputOutOfLimits for each item in error and
// each item given with a value above 1e15 (no value to the check). The
// run's input vector is left as it was. Nothing for a job the check cannot
// take (unreadable, or of unit set 3).
void report_input_check_errors(const std::vector<std::string>& job_lines);

}  // namespace hx
