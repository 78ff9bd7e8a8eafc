#include "input/defaults.h"

namespace hx {

void B_SETMEA() {}
void B_COPY_RUN_DATA() {}
int B_GENSET() { return 0; }

}  // namespace hx
