#include "parts/assembly/saddle_analysis.h"

namespace hx {

// Empty until this calculation is built; the drivers already call it here.
void B_ZICANA() {}

}  // namespace hx
