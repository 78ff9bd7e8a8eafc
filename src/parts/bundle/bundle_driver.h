// The tube bundle: TEMA standard values, pass partitions and the tube layout.
#pragma once

namespace hx {

void B_BUNDLE();

}  // namespace hx
