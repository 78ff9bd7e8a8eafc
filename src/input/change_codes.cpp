#include "input/change_codes.h"

namespace hx {

void B_CHANGE(int64_t, int64_t& new_unit_system, int64_t, int64_t&) { new_unit_system = 0; }

}  // namespace hx
