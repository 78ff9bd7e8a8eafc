// B_BUCKLING_REPORT: the pages of the shell under the design load
// combinations: geometry and loads, the eight combinations with their
// stresses per pressure column, the governing combination, and with an
// external pressure the allowable compressive stresses of ASME VIII-2 4.4.12
// with the equations that apply, the interaction ratios and the shape
// tolerance values. Every value comes from DESIGN_LOAD_CASES.
#pragma once

#include <string_view>

#include "reports/page/page_engine.h"
#include "util/fixed_text.h"

namespace hx {

void B_BUCKLING_REPORT(std::string_view mode, const FixedText<24>& name);

// The equation text and number of each quantity chosen by the ranges of
// Do/t, Mx, lambda_c and Fve/Sy; empty where no range applies.
struct BucklingEquation {
    std::string_view text, number;
};
struct BucklingEquations {
    BucklingEquation Fxa1, Cx, cbar, Fca, Fba, Cv, alpha_v, eta_v;
};
BucklingEquations buckling_equations(float x, float Mx, float lambda_c, float slenderness,
                                     float gamma, float Fve_over_Sy);

extern const PageTable kBucklingGeometryTable, kBucklingLoadsTable, kBucklingCombinationTable,
    kBucklingStressTable, kBucklingGoverningTable, kBucklingSectionTable,
    kBucklingMemberStressTable, kBucklingAxialTable, kBucklingColumnTable, kBucklingShearTable,
    kBucklingC1Table, kBucklingTextTable, kBucklingAxialHoopTable, kBucklingAmplificationTable,
    kBucklingShearHoopTable, kBucklingPlainRatioTable, kBucklingToleranceTable,
    kBucklingSummaryTable, kBucklingGoverningAllowablesTable;

}  // namespace hx
