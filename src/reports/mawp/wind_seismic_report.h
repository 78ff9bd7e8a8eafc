// The wind and seismic report pages (section "DetWindSeismic").
#pragma once

#include <string_view>

namespace hx {

void B_WIND_SEISMIC_REPORT(std::string_view mode);

}  // namespace hx
