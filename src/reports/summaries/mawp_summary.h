// The MAWP summary table of the report and its export by name: one row per
// pressure part with its design and ambient (new and cold) MAWP, the parts
// that govern the shell side marked "*" and the tube side "+".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reports/page/page_engine.h"

namespace hx {

// Writer mode "DO ".
void B_MAWP_TABLE(std::string_view mode);
// The MAWP summary by name in the results file; right after the table.
void B_MAWP_EXPORT();

// The factor 1, 10 or 100 (unit system 1, 2, 3) that turns an MAWP held
// in stress units (psi, N/mm2, kg/mm2) into the report's pressure unit
// (psi, bar, kg/cm2).
float pressure_factor();

// One row of the summary, as both routines find them.
struct MawpRow {
    int64_t slot = 0;   // component (or follow-on slot 121..125) of the values
    int64_t named = 0;  // vocabulary entry of its name (block 6)
    int side = 0;       // 1 shell side, 2 tube side, 3 both, 0 none
    char design_mark = ' ';
    char ambient_mark = ' ';
};

// The name of a row's part (block 6 of the report vocabulary). The slot of
// a nozzle's pad (91..100) or of a dome cylinder's pad (161..170) holds the
// opening's MAWP; without a pad it is named for the opening of its nozzle
// or dome cylinder ("Opening, Nozzle S1"), at most 24 characters.
std::string mawp_row_name(int64_t named);

// The running minima of the sides (stress units); kNoMinimum when no part
// of that side has an MAWP.
struct MawpMinima {
    float design_shell, ambient_shell, design_tube, ambient_tube;
};
inline constexpr float kNoMinimum = 999999.0f;

// The rows and minima of the summary, one rule set of side codes for the
// table and the export.
std::vector<MawpRow> mawp_rows(MawpMinima& minima);

extern const PageTable kMawpTable;

}  // namespace hx
