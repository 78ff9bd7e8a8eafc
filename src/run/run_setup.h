// Pieces of run set-up that other routines and the tests reach.
#pragma once

#include <cstdint>
#include <string>

namespace hx {

// Mode 0 before the interface-file read marks the 37 items whose zero must
// be told apart; mode 1 after it leaves 0 for an item the file did not give
// and -1 for one it gave as zero.
void B_MARK_GIVEN_ZEROS(int64_t mode);

// Stop the run during set-up: the console text goes to the host, the host is
// asked to stop, and the run's status keeps the reason (the console text
// when no other is given).
void stop_run_setup(const std::string& console_text, const std::string& reason);

// Stop the run because the scratch file of unit `unit` in the run's scratch
// folder could not be written (a full temporary folder, for example):
// results that the run would carry on without are not to be taken. The
// reason names the file and the system's reason (errno as the failed write
// left it).
void stop_on_failed_scratch_write(int64_t unit);

}  // namespace hx
