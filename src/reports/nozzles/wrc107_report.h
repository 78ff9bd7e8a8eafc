// B_WRC107_REPORT: the local stresses in the shell at each nozzle by WRC
// Bulletin 107, laid out from the nozzle's stored WRC result record: data of
// shell and nozzle, loads and parameters, the stresses at the eight points
// (Au, Al, Bu, Bl, Cu, Cl, Du, Dl) by load with the chart factors, their
// sums, the shear stresses, the stress intensities against the allowable.
#pragma once

#include <cstdint>
#include <string_view>

#include "reports/page/page_engine.h"

namespace hx {

// mode "DO " for the report (any other mode: the page replies drive the
// walk); status := 1 once a nozzle's pages have begun, else 0.
void B_WRC107_REPORT(std::string_view mode, int64_t& status);

extern const PageTable kWrcCylinderDataTable;
extern const PageTable kWrcSphereDataTable;
extern const PageTable kWrcCylinderLoadsTable;
extern const PageTable kWrcSphereLoadsTable;
extern const PageTable kWrcBetasTable;
extern const PageTable kWrcCylinderByLoadTable;
extern const PageTable kWrcSphereByLoadTable;
extern const PageTable kWrcSumsTable;
extern const PageTable kWrcIntensityTable;

}  // namespace hx
