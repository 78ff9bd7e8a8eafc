// The saddle support report pages by the Division 2 rules.
#pragma once

#include <string_view>

#include "reports/page/page_engine.h"

namespace hx {

void B_SADDLE_REPORT_D2(std::string_view mode);

// The page tables of the Division 2 saddle pages (B_NP0001 to B_NP0021).
extern const PageTable kD2SaddleGeometryTable;
extern const PageTable kD2SaddleMomentsTable;
extern const PageTable kD2SaddleRatiosTable;
extern const PageTable kD2SaddleFigureTable;
extern const PageTable kD2SaddleLongitudinalTable;
extern const PageTable kD2SaddleRingShearTable;
extern const PageTable kD2SaddleShearTable;
extern const PageTable kD2SaddleHeadShearTable;
extern const PageTable kD2SaddleHeadTable;
extern const PageTable kD2SaddleMidMomentTable;
extern const PageTable kD2SaddleLengthsTable;
extern const PageTable kD2SaddleHornTable;
extern const PageTable kD2SaddleHornWearTable;
extern const PageTable kD2SaddleRingTable;
extern const PageTable kD2SaddleRingStressTable;
extern const PageTable kD2SaddleLoadTable;
extern const PageTable kD2SaddleCoefficients1Table;
extern const PageTable kD2SaddleCoefficients2Table;
extern const PageTable kD2SaddleCoefficients3Table;

}  // namespace hx
