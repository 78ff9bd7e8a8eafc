// B_CONE_JUNCTION_REPORT: the reinforcement check of one cone-to-cylinder
// junction, ASME VIII-1 Appendix 1-5 under internal pressure (general data,
// loads, the large-end and small-end area checks with their rings) and,
// when the junction carries external pressure, Appendix 1-8 (areas and
// moments of inertia of each end). The junction calculation left every
// value in the junction's record (read buffers) and the ring cells.
#pragma once

#include <cstdint>
#include <string_view>

#include "reports/page/page_engine.h"
#include "util/fixed_text.h"

namespace hx {

// Prints junction entry c (183 shell-side cone or kettle reducer, 185 front,
// 187 rear, comp::nozzle_dome_junction(i) a nozzle dome) whose records the caller
// loaded into the read buffers. `cone_allowance` is word 43 of the cone's
// own record (the mill undertolerance of a pipe or the extra thickness
// allowance of a plate), which the junction took off the cone's walls tc
// and tr beside the corrosion allowance; the data page prints it as the
// other allowance.
void B_CONE_JUNCTION_REPORT(int64_t c, std::string_view mode, const FixedText<24>& name,
                            float cone_allowance);

// The formula texts of the area checks: Appendix 1-5 (`external` false) or
// 1-8, the large or the small end, the required or the effective area;
// `cone_only` when the cylinder beside that end is too short and the cone
// alone carries the area; `rich` gives the equation tag.
std::string_view junction_formula(bool external, bool large, bool required, bool cone_only,
                                  bool rich);

// Appendix 1-8 moment of inertia: the available I falls short of the
// required I_s' (an available I of 0 falls short too).
bool junction_inertia_short(float available, float required);

extern const PageTable kJunctionDataTable;
extern const PageTable kJunctionLoadsTable;
extern const PageTable kJunctionLargeEndTable;
extern const PageTable kJunctionSmallEndTable;
extern const PageTable kJunctionBandLoadsTable;
extern const PageTable kJunctionBandLineLoadTable;
extern const PageTable kJunctionBandTable;
extern const PageTable kJunctionBandExtAreaTable;
extern const PageTable kJunctionBandInertiaTable;
extern const PageTable kJunctionExtDataTable;
extern const PageTable kJunctionExtLoadsTable;
extern const PageTable kJunctionExtLargeEndTable;
extern const PageTable kJunctionExtSmallEndTable;
extern const PageTable kJunctionInertiaTable;
extern const PageTable kJunctionFirstTrialTable;

}  // namespace hx
