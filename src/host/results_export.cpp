#include "host/results_export.h"

namespace hx {

// The named-results export; its families arrive with the input-services work.
void B_EXPORT_GEOMETRY() {}

}  // namespace hx
