#include "input/input_warnings.h"

namespace hx {

void B_WARN() {}

}  // namespace hx
