// hxmech check JOB.KMT: the input check of a job through the engine's
// input-screen services, as a host's input screens use them.
#pragma once

namespace hxcli {

// Exit status: 0 no item in error and the minimum data present; 1 an item in
// error or missing, or the minimum data missing; 2 bad usage or a job file that
// cannot be read.
int cmd_check(int argc, char** argv);

}  // namespace hxcli
