// Warnings on the assigned input.
#pragma once

namespace hx {

void B_WARN();

}  // namespace hx
