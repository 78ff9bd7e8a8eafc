#include "reports/mawp/wind_seismic_report.h"

namespace hx {

// Empty until these report pages are built; the output section already calls it here.
void B_WIND_SEISMIC_REPORT(std::string_view) {}

}  // namespace hx
