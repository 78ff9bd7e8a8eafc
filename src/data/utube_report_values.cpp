#include "data/utube_report_values.h"

namespace hx {

UTUBE_REPORT_VALUES& utube_report_values() {
    static UTUBE_REPORT_VALUES area;
    return area;
}

}  // namespace hx
