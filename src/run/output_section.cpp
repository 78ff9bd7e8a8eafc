#include "run/main_routine.h"

namespace hx {

// The output section; its report sections arrive with the report writers.
void B_bmain2() {}

}  // namespace hx
