// The nozzle driver: places and reinforces every existing nozzle (UG-37 to
// UG-45) and notes the materials the reinforcement replaced.
#pragma once

namespace hx {

void B_NOZZLS();

}  // namespace hx
