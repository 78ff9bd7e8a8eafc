// The check of reads of record words that no routine of the run wrote, for
// test builds (HX_UNWRITTEN_CHECK): see data/checked_words.h. The release
// build compiles it out.
#pragma once

namespace hx {

// At the start of a design run: the run's log starts empty, and the check is
// on for the run when the environment setting HXMECH_CHECK_UNWRITTEN names a
// log file (lines are appended to it, one per unwritten word and reading
// routine: area, component, record, word, routine, stage, source place).
void unwritten_check_start_run();

// HXMECH_CHECK_UNWRITTEN_ZEROS=1 as well: a record word stored as +0 counts
// as unwritten (the zeros a routine clears its buffer with are not told
// apart from a value): a survey of words left at their cleared 0, far too
// broad for a test (it takes every computed 0 as unwritten).
bool unwritten_zeros_rule();

// At the end of a design run: the Master Array accesses not yet classed as
// reads or writes are classed (data/access.h) and their reads logged.
void unwritten_check_end_run();

}  // namespace hx
