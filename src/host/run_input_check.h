// The input check's verdicts in a design run: the engineer sees which input
// item is outside the limits the input screens know for it, and the run
// starts only with the minimum data the check asks for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

namespace hx {

// Error message of an item outside its limits: value 1 the item number,
// value 2 its value in the job's units.
inline constexpr int64_t kMsgInputOutOfLimits = 991;

struct JobItems;

// The input check of a design run, on the items of the job file (gathered
// in the run's read of it, JobItemsSink) as `hxmech check` takes them (read by the
// interface-file parser, values in base units, every check group), with
// `supplied` added: items the run gave the job before the check (those of
// the preliminary sizing), in the job's units.
//  - Writes the Error message kMsgInputOutOfLimits for each item in error
//    and each item given with a value above 1e15 (no value to the check),
//    for the unit sets 1 and 2, whose limits the check knows.
//  - Returns whether the minimum data for a design run are present, decided
//    as the check decides them (B_CHECK_MIN_DATA), in any unit set: the
//    test asks only whether an item is given. False for a job the check
//    cannot read.
// The run's input items and their default flags are left as they were
// (the items' statuses hold the check's verdicts: a design run never reads
// them).
bool check_job_input(const JobItems& job, const std::map<int, float>& supplied);

// The rooms the check has taken in this process to set a run's input aside:
// one, taken by the first check and kept for every later one.
std::size_t input_check_rooms_taken();

}  // namespace hx
