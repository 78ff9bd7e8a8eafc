#include "input/user_materials.h"

namespace hx {

// The user-material processor arrives with the input processing of user
// materials; until then a user material has no data: the fetch returns the
// zeroed result.
void B_PROPDM(int64_t, float, float, float) {}

}  // namespace hx
