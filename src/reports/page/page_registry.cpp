// The page tables of every report writer that sends its pages through the
// page engine; the form check reads each authored form against them.
#include <span>

#include "reports/mawp/forming_strain_report.h"
#include "reports/mawp/hydrotest_report.h"
#include "reports/mawp/mawp_summary.h"
#include "reports/mawp/mdmt_report.h"
#include "reports/page/page_engine.h"
#include "reports/pressure/buckling_report.h"
#include "reports/pressure/closure_report.h"
#include "reports/pressure/extpress_div2_pages.h"
#include "reports/pressure/extpress_report.h"
#include "reports/pressure/intpress_pages.h"
#include "reports/pressure/maincomp_section.h"
#include "reports/pressure/stiffening_ring_page.h"
#include "reports/tubesheets/european_fixed_report.h"
#include "reports/tubesheets/tema_fixed_report.h"

namespace hx {

namespace {

// The list is kept by hand: the form check sees a table once its address stands here, so a new
// table needs its header included above and an entry added. The entries are pointers, so a layout
// changed in its writer's file needs no edit here. The form_fields() of an entry gives the marks
// its form must hold: kBucklingStressTable has 2 head fields, 8 rows of 8 and 1 tail field, 67
// together. A layout shared by several pages needs one entry, as kBucklingTextTable does with its
// three keys.
const PageTable* const kTables[] = {
    &intpress::kCylinderPlainTable,
    &intpress::kCylinderPipeTable,
    &intpress::kCylinderPipeThicknessTable,
    &intpress::kCylinderDiv2Table,
    &intpress::kCylinderCladTable,
    &intpress::kUBendTable,
    &intpress::kEllipsoidalTable,
    &intpress::kEllipsoidalDiv2Table,
    &intpress::kTorisphericalTable,
    &intpress::kTorisphericalDiv2Table,
    &intpress::kHemisphericalTable,
    &intpress::kHemisphericalDiv2Table,
    &intpress::kFlatCoverTable,
    &intpress::kFlatCoverFactorTable,
    &intpress::kDishedCoverTable,
    &intpress::kDishedCoverDiv2Table,
    &intpress::kConeTable,
    &intpress::kConeDiv2Table,
    &kNotCalculatedTable,
    &kExternalCylinderTable,
    &kExternalConeTable,
    &kExternalEllipsoidTable,
    &kExternalEllipsoidCladTable,
    &kExternalTorisphereTable,
    &kExternalTorisphereCladTable,
    &kExternalCoverTable,
    &kExternalCoverCladTable,
    &kMawpTable,
    &kMdmtEntryTable,
    &kMdmtRatioTable,
    &kFormingStrainTable,
    &kHydrotestTable,
    &kHydrotestBoltingTable,
    &kStaticHeadTable,
    &kClosureTable,
    &intpress::kEllipsoidalCladTable,
    &intpress::kTorisphericalCladTable,
    &intpress::kFlatCoverCladTable,
    &intpress::kDishedCoverCladTable,
    &intpress::kConeCladTable,
    &intpress::kHeadWeldTable,
    &intpress::kThinHeadTable,
    &intpress::kThinHeadPressureTable,
    &intpress::kKnuckleGeometryTable,
    &intpress::kKnuckleFactorTable,
    &intpress::kKnuckleCollapseTable,
    &intpress::kKnuckleAllowableTable,
    &kExternalFlatCoverTable,
    &kD2CylinderDataTable,
    &kD2CylinderChTable,
    &kD2CylinderAllowableTable,
    &kD2HeadDataTable,
    &kD2HeadAllowableTable,
    &kStiffeningRingTable,

    &kBucklingGeometryTable,
    &kBucklingLoadsTable,
    &kBucklingCombinationTable,
    &kBucklingStressTable,
    &kBucklingGoverningTable,
    &kBucklingSectionTable,
    &kBucklingMemberStressTable,
    &kBucklingAxialTable,
    &kBucklingColumnTable,
    &kBucklingShearTable,
    &kBucklingC1Table,
    &kBucklingTextTable,
    &kBucklingAxialHoopTable,
    &kBucklingAmplificationTable,
    &kBucklingShearHoopTable,
    &kBucklingPlainRatioTable,
    &kBucklingToleranceTable,
    &kBucklingSummaryTable,
    &kBucklingGoverningAllowablesTable,
    &kTsfixDataTable,
    &kTsfixDoubleDataTable,
    &kTsfixExtensionTable,
    &kTsfixLigamentTable,
    &kTsfixStressTable,
    &kTsfixCombinedStressTable,
    &kTsfixTubeDataTable,
    &kTsfixFactorTable,
    &kTsfixBoltingTable,
    &kTsfixShellSideTable,
    &kTsfixTubeSideTable,
    &kTsfixCombinedTable,
    &kTsfixShellCheckTable,
    &kTsfixTubeCheckTable,
    &kTsfixBucklingTable,
    &kTsfixJointLoadTable,
    &kTsfixAllowTable,
    &kTsfixJointThermalTable,
    &kTsfixJointResidualTable,
    &kTsfixJointTotalsTable,
    &kDnMaterialTable,
    &kDnGeometryTable,
    &kDnFactorTable,
    &kDnPressureTable,
    &kDnJointTable,
    &kDnJointRichTable,
    &kDnTemperatureTable,
    &kDnGroupTable,
    &kDnExtensionTable,
};

}  // namespace

// The result is a view of the static array, not a copy: the caller frees nothing, and the view
// holds as long as the program runs. Pointers and tables are both const, so a caller can neither
// reorder the list nor change a layout through it. A check walks the entries and, for the keys of
// a table, compares the marks of the authored form with form_fields().
std::span<const PageTable* const> registered_page_tables() {
    // The span takes its length from the array type, so adding or removing an entry leaves no
    // count to update.
    return kTables;
}

}  // namespace hx
