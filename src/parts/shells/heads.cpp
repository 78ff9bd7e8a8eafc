#include "parts/shells/heads.h"

namespace hx {

void B_HEAD_COMPONENT(int64_t, int64_t) {}

}  // namespace hx
