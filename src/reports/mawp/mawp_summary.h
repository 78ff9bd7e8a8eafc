// The MAWP summary table of the report and its export by name.
#pragma once

#include <string_view>

namespace hx {

// Writer mode "DO ".
void B_MAWP_TABLE(std::string_view mode);
// The MAWP summary by name in the results file; right after the table.
void B_MAWP_EXPORT();

}  // namespace hx
