// The expansion element of a fixed-tubesheet exchanger, designed after the
// tubesheets (B_EXPANSION_JOINT): a flanged-and-flued joint through
// EXJDES_New with the redesign loop of the fixed-tubesheet calculation
// (larger diameter, thicker plate, more joints), or a bellows through
// B_BELLEJ; with the thick-joint option (input item 586 = 2) the server is
// asked for each side's spring rate and result rows, and the rows are
// classified (B_EXJ_ROW_CHECK).
//
// When the fixed-tubesheet calculation has designed the joint (its pass with
// the element), this stage finds the joint records stored by it and only
// asks the thick-joint server for its rows (input item 586 = 2).
#pragma once

namespace hx {

void B_EXPANSION_JOINT();

// Classifies the server's rows by code: per-code and per-column maxima, the
// governing pairs, the allowables (1.5 S for codes 2 and 3, S_PS for the
// knuckle rows and codes 1, 4 to 7) and the exceedance markers.
void B_EXJ_ROW_CHECK();

// True for the joint types of a bellows (93, 193, 96, 97).
bool is_bellows_type(float type);

}  // namespace hx
