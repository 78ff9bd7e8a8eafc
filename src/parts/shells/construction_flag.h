// The construction flag of a pressure part (B_MATCLASS_CHECK): whether the
// part is joined to its flange directly, without an intermediate cylinder,
// by a flange other than the types 41, 42 and 54, which the weld joint
// efficiency (B_JOINT_EFF) reads.
#pragma once

#include <cstdint>

namespace hx {

// flag := 1.0 or 0.0 for component k; for the shell (k = 1) also run-control
// cell 92. Under a design-code selector above 1 the flag is always 0.
// Message 66 (Warning) when a shell that would qualify is marked as not
// joined directly (ZDIMI of the shell above 0).
void B_MATCLASS_CHECK(int64_t k, float& flag);

}  // namespace hx
