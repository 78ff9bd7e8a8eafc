#include "run/main_routine.h"

namespace hx {

void KMAIN() {}

}  // namespace hx
