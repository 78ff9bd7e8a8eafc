// The page tables of every report writer that sends its pages through the
// page engine; the form check reads each authored form against them.
#include <span>

#include "reports/mawp/forming_strain_report.h"
#include "reports/mawp/hydrotest_report.h"
#include "reports/mawp/mawp_summary.h"
#include "reports/mawp/mdmt_report.h"
#include "reports/mawp/saddle_pages.h"
#include "reports/mawp/saddle_report_d2.h"
#include "reports/mawp/supports_section.h"
#include "reports/nozzles/fitted_stress_report.h"
#include "reports/nozzles/nozzle_flange_summary.h"
#include "reports/nozzles/nozzle_load_pages.h"
#include "reports/nozzles/nozzle_report_section.h"
#include "reports/nozzles/wrc107_report.h"
#include "reports/page/page_engine.h"
#include "reports/pressure/buckling_report.h"
#include "reports/pressure/closure_report.h"
#include "reports/pressure/extpress_div2_pages.h"
#include "reports/pressure/extpress_report.h"
#include "reports/pressure/intpress_pages.h"
#include "reports/pressure/maincomp_section.h"
#include "reports/pressure/stiffening_ring_page.h"
#include "reports/supports/support_page_tables.h"
#include "reports/tubesheets/tubesheet_closing_pages.h"
#include "reports/tubesheets/utube_report_pages.h"

namespace hx {

namespace {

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

    &kSupportLoadsTable,
    &kSupportSizesTable,
    &kSupportBoltsTable,
    &kSupportBasePlateTable,
    &saddle::kGeometryTable,
    &saddle::kBendingTable,
    &saddle::kRingDataTable,
    &saddle::kRingStressTable,
    &saddle::kHornTable,
    &saddle::kHeadTable,
    &saddle::kSaddleLoadsTable,
    &saddle::kSplittingTable,
    &saddle::kRibsTable,
    &saddle::kWearBoltsTable,
    &saddle::kWebColumnTable,
    &saddle::kRibColumnTable,
    &kD2SaddleGeometryTable,
    &kD2SaddleMomentsTable,
    &kD2SaddleRatiosTable,
    &kD2SaddleFigureTable,
    &kD2SaddleLongitudinalTable,
    &kD2SaddleRingShearTable,
    &kD2SaddleShearTable,
    &kD2SaddleHeadShearTable,
    &kD2SaddleHeadTable,
    &kD2SaddleMidMomentTable,
    &kD2SaddleLengthsTable,
    &kD2SaddleHornTable,
    &kD2SaddleHornWearTable,
    &kD2SaddleRingTable,
    &kD2SaddleRingStressTable,
    &kD2SaddleLoadTable,
    &kD2SaddleCoefficients1Table,
    &kD2SaddleCoefficients2Table,
    &kD2SaddleCoefficients3Table,
    // Vertical supports: skirt, lugs (EN notation), support ring (German).
    &kSkirtGeneralTable,
    &kSkirtLoadsTable,
    &kSkirtPartStressTable,
    &kSkirtWeightStressTable,
    &kSkirtAxialTable,
    &kSkirtTypeATable,
    &kSkirtTypeARichTable,
    &kSkirtTypeAMomentTable,
    &kSkirtTypeBTable,
    &kSkirtDishedEndTable,
    &kSkirtTypeCTable,
    &kSkirtCombinedHeadTable,
    &kSkirtCombinedTable,
    &kSkirtCombinedCheckTable,
    &kSkirtOpeningTable,
    &kSkirtBucklingTable,
    &kSkirtOpeningFactorTable,
    &kSkirtBoltTable,
    &kSkirtPreloadTable,
    &kSkirtBearingTable,
    &kSkirtBaseRingTable,
    &kSkirtPlateThicknessTable,
    &kSkirtPlateStressTable,
    &kSkirtChairPlateTable,
    &kSkirtChairGussetTable,
    &kSkirtChairLocalTable,
    &kSkirtPlateCTable,
    &kSkirtPlateC4Table,
    &kSkirtTopPlateTable,
    &kSkirtGussetCTable,
    &kSkirtGussetC4Table,
    &kSkirtLocalCTable,
    &kLugGeometryTable,
    &kLugLoadsTable,
    &kLugShellTable,
    &kLugAllowableTable,
    &kRingDataTable,
    &kRingForcesTable,
    &kRingMomentsTable,
    &kRingAnglesTable,
    &kRingBucklingTable,
    &kNozzleFlangeLoadTable,
    &kNozzleLoadDataTable,
    &kNozzleLoadAllowableTable,
    &kNozzleLoadCheckTable,
    &kWrcCylinderDataTable,
    &kWrcSphereDataTable,
    &kWrcCylinderLoadsTable,
    &kWrcSphereLoadsTable,
    &kWrcBetasTable,
    &kWrcCylinderByLoadTable,
    &kWrcSphereByLoadTable,
    &kWrcSumsTable,
    &kWrcIntensityTable,
    &kFitDataTable,
    &kFitRatioTable,
    &kFitStress1Table,
    &kFitStress2Table,
    &kFitStress3Table,
    &kFitStress4Table,
    &kFitCombinedTable,
    &kNozzleFlangeSummaryTable,
    // The U-tube tubesheet report and the closing pages of the tubesheets.
    &utube::kDataTable,
    &utube::kDimensionTable,
    &utube::kDimensionGasketedTable,
    &utube::kTubeFieldTable,
    &utube::kRatioTable,
    &utube::kShellTable,
    &utube::kChannelTable,
    &utube::kChannelConeTable,
    &utube::kFactorTable,
    &utube::kMomentTable,
    &utube::kBendingTable,
    &utube::kShearTable,
    &utube::kSideStressTable,
    &utube::kReducedShellTable,
    &kFlangedExtensionTable,
    &kUntubedSegmentTable,
};

}  // namespace

std::span<const PageTable* const> registered_page_tables() {
    return kTables;
}

}  // namespace hx
