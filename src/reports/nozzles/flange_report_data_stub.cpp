// Placeholder body of the flange pages until the flange report is merged.
#include "reports/flanges/flange_report_data.h"

namespace hx {

void B_FLANGE_REPORT_DATA(int64_t, float, std::span<const float, 100>, std::span<const float, 100>,
                          std::span<const float, 160>, std::span<const float, 140>,
                          const FixedText<24>&, std::string_view) {}

}  // namespace hx
