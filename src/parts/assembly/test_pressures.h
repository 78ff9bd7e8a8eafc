// Test pressures (UG-99, UG-100).
#pragma once

namespace hx {

void B_TEST_PRESS();

}  // namespace hx
