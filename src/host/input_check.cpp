#include "host/input_services.h"

namespace hx {

// The item checks arrive with the check tables.
void B_CHECK_INPUT() {}

}  // namespace hx
