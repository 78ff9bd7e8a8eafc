// Placeholder body of the reinforcement writer until its pages are merged.
#include "reports/nozzles/reinforcement_report.h"

namespace hx {

void B_REINF_REPORT(const FixedText<24>&, std::string_view) {}

}  // namespace hx
