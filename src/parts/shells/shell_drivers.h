// The shell, kettle and end drivers of the pressure-part chain.
#pragma once

namespace hx {

void B_SHELL();
void B_KETTLE();
void B_FRONT_END();
void B_REAR_END();

}  // namespace hx
