#include "input/user_materials.h"

namespace hx {

// The user-material dialog and its scratch file arrive with the user-entered
// material data; until then there is nothing to define or fetch.
void B_PROPDM(int64_t, float, float, float) {}

}  // namespace hx
