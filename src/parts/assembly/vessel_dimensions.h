// Vessel dimensions that no pressure-part calculation sets.
#pragma once

namespace hx {

// The bolt-length allowance for bolt diameter d (length factor u) when
// item 1245 asks for one (nuts and tensioning length).
float bolt_allowance(float d, float u);

void B_MSCDIM();

}  // namespace hx
