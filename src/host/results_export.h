// The export of named results at the end of a design run.
#pragma once

namespace hx {

// Named results of the run's geometry and the export families after it.
void B_EXPORT_GEOMETRY();

}  // namespace hx
