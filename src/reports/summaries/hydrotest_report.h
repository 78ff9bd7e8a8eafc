// The hydrotest report pages.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "reports/page/page_engine.h"

namespace hx {

void B_HYDROTEST_REPORT(std::string_view mode);

// The table of the parts in the test with their stress ratios (UG-99(b):
// allowable stress at the test temperature over that at the design
// temperature), 15 rows a page, and the page of the flange bolting.
void B_HYDROTEST_TABLE(std::string_view mode);

// One row of the table: the part it is named after and the slot of the MAWP
// record its values come from (124 and 125: the tube-side values of the
// tubesheets 11 and 12).
struct HydrotestRow {
    int64_t named = 0;
    int64_t slot = 0;
};
// The rows in order; sets the test sides of the tubesheets and their
// tube-side slots.
std::vector<HydrotestRow> hydrotest_rows();
// The stress ratio as printed: at least 1.
float hydrotest_ratio(float design_stress, float ambient_stress);
// Does the shell-side test pressure exceed what the tubes allow under
// external pressure? The test pressure is in the job's pressure unit (psi,
// bar, kgf/cm2); the tubes' limit, their allowable external pressure of
// UG-28, in the job's stress unit (psi, N/mm2, kgf/mm2), which is the
// pressure unit over the pressure factor (1, 10, 100). A limit of 0 (none
// calculated) is never exceeded.
bool shell_test_exceeds_tubes(float shell_test, float tube_limit, float factor);

extern const PageTable kHydrotestTable;
extern const PageTable kHydrotestBoltingTable;
extern const PageTable kStaticHeadTable;

}  // namespace hx
