/*
 * Hands out the engine state's own area by reference, so writes reach later readers.
 */
#include "data/utube_report_values.h"

#include "data/engine_state.h"

namespace hx {

UTUBE_REPORT_VALUES& utube_report_values() {
    return engine().utube_report_values;
}

}  // namespace hx
