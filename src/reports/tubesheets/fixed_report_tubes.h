// The pages of the ASME fixed-tubesheet report after the tube stresses of
// UHX-13.5.9: the tube-to-tubesheet joint load, tube buckling, the reduced
// shell diameter, the shell membrane page, the channel pages of a conical
// channel and with the radial differential expansion, the intermediate
// results and the per-case deflections (input item 1719 = 2).
#pragma once

#include "reports/tubesheets/fixed_report.h"

namespace hx {

// The allowable tube-to-tubesheet joint loads of a load case (UHX-15): the
// user's load, the tube weld's load (input item 1054 = 1 or 2), Lmax of
// Table A-2 untested and tested for the joint's row; `governing` the
// smallest candidate that is not 0; `applies` false (and `governing` 0)
// when every candidate is 0.
struct FixedJointCandidates {
    int joint_type = 0, joint_row = 0;  // the joint's type and its row of Table A-2 (0: none)
    float user = 0, weld = 0, table_1 = 0, table_2 = 0;
    float governing = 0;
    bool applies = false;
};
FixedJointCandidates fixed_joint_candidates(float load_case);

// Division 1: the joint load, the buckling length and fs, the buckling
// check and the reduced shell diameter (its sheet step always taken).
void fixed_report_tube_pages(FixedReportFrame& f);
// Division 2: the joint load with Wt's operands.
void fixed_d2_joint_load_page(FixedReportFrame& f);

// Division 1: the shell membrane page before the shell stresses (a shell
// with bands: its band page).
void fixed_shell_membrane_page(FixedReportFrame& f);
// Division 1, configuration a with a conical channel: its coefficients.
void fixed_cone_coefficient_page(FixedReportFrame& f);
// The form key of the channel stress page: a conical channel (head type
// 25) or a cylinder, with or without the radial differential expansion.
std::string_view fixed_channel_stress_key(bool cone, int item_1610);
// Division 1, input item 1719 = 2: the intermediate results of the load
// case, and the per-case deflections of load cases 1 to 8.
void fixed_intermediate_page(FixedReportFrame& f);
void fixed_deflection_case_page(FixedReportFrame& f);

// A channel head of type 25 (a cone) without a material of its own on the
// side the configuration joins to the channel.
bool fixed_channel_head_type25(int side);

extern const PageTable kFixedJointCandidatesTable;
extern const PageTable kFixedD2JointCandidatesTable;
extern const PageTable kFixedBucklingLengthTable;
extern const PageTable kFixedShellMembraneTable;
extern const PageTable kFixedBandMembraneTable;
extern const PageTable kFixedConeCoefficientTable;
extern const PageTable kFixedIntermediateTable;
extern const PageTable kFixedDeflectionCaseTable;
extern const PageTable kFixedGammaBConeTable;
extern const PageTable kFixedBandStiffnessTable;
extern const PageTable kFixedBandLengthTable;

}  // namespace hx
