// Unit-dependent and general defaults of the design model.
#pragma once

namespace hx {

void B_SETMEA();
void B_COPY_RUN_DATA();
int B_GENSET();

}  // namespace hx
