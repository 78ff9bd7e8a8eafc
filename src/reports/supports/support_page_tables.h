// The page tables of the vertical-support report writers, for the check
// that each authored form holds as many field marks as its page sends.
#pragma once

#include "reports/page/page_engine.h"

namespace hx {

// Skirt: general data, loads, axial stresses and the junction.
extern const PageTable kSkirtGeneralTable, kSkirtLoadsTable, kSkirtPartStressTable,
    kSkirtWeightStressTable, kSkirtAxialTable, kSkirtTypeATable, kSkirtTypeARichTable,
    kSkirtTypeAMomentTable, kSkirtTypeBTable, kSkirtDishedEndTable, kSkirtTypeCTable,
    kSkirtCombinedHeadTable, kSkirtCombinedTable, kSkirtCombinedCheckTable;
// Skirt: opening, buckling, anchor bolts and base ring.
extern const PageTable kSkirtOpeningTable, kSkirtBucklingTable, kSkirtOpeningFactorTable,
    kSkirtBoltTable, kSkirtPreloadTable, kSkirtBearingTable, kSkirtBaseRingTable;
// Skirt: base plate and chairs.
extern const PageTable kSkirtPlateThicknessTable, kSkirtPlateStressTable, kSkirtChairPlateTable,
    kSkirtChairGussetTable, kSkirtChairLocalTable, kSkirtPlateCTable, kSkirtPlateC4Table,
    kSkirtTopPlateTable, kSkirtGussetCTable, kSkirtGussetC4Table, kSkirtLocalCTable;
// Lugs and legs, EN notation.
extern const PageTable kLugGeometryTable, kLugLoadsTable, kLugShellTable, kLugAllowableTable;
// Support ring, German notation.
extern const PageTable kRingDataTable, kRingForcesTable, kRingMomentsTable, kRingAnglesTable,
    kRingBucklingTable;

}  // namespace hx
