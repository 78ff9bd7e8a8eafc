// Structural sizing of saddle 47: wear plate, web, base plate, ribs and
// anchor bolts.
#pragma once

namespace hx {

// previous_dimension (out): the saddle dimension the pass starts from; the
// dimension settled on is left in ZNO(121).
void B_SADDLE_SIZE(float& previous_dimension);

}  // namespace hx
