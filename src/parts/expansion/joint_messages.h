// Message numbers of the expansion-joint designs that the system's list does
// not name, all for the joint component 117. The host owns the texts; the
// meaning and the two values of each are given here.
#pragma once

#include <cstdint>

namespace hx {

// Error (values: the thickness condition, 2 new or 4 corroded; the reason,
// 1 no plate between the shell and the outer element (b <= a), 2 a plate or
// element thickness of 0 or less, 3 a modulus of 0 or less): the
// flanged-and-flued joint analysis refused the geometry; the joint fails
// its plate and fatigue checks.
inline constexpr int64_t kMsgJointNotAnalysed = 3951;

// Error (values: the bellows form, 3 or 4; C2): a U-shaped bellows cannot be
// designed because the Appendix 26 tables of Cp, Cf and Cd are not carried;
// no bellows record is stored.
inline constexpr int64_t kMsgBellowsTablesNotCarried = 3952;

// Limit (values: the ply thickness reached; the largest ply thickness): the
// bellows sizing reached its largest ply thickness (with every convolution
// count allowed) and the design still fails; it is stored failing.
inline constexpr int64_t kMsgBellowsThicknessBound = 3953;

// Limit (values: the evaluations made; their bound): the bellows sizing
// reached its bound on evaluations with the design failing; it is stored
// failing.
inline constexpr int64_t kMsgBellowsEvaluationBound = 3954;

// Limit (values: the collar thickness reached; the number of repeats): the
// toroidal collar was thickened as often as allowed and the plies are still
// thicker than the largest ply thickness; the design is stored as it stands.
inline constexpr int64_t kMsgBellowsCollarBound = 3955;

// Limit (values: the largest plate stress ratio of the element; the most
// that the sizing could still lower it): the flanged-and-flued element of
// the fixed-tubesheet run fails its plate check by more than any larger
// diameter, thicker plate or more convolutions can mend; the sizing ends
// and the element is stored failing.
inline constexpr int64_t kMsgJointOutOfReach = 3956;

// Limit (values: the restarts made; their bound): the sizing of the
// flanged-and-flued element of the fixed-tubesheet run reached its bound on
// restarts with the element failing; it is stored failing.
inline constexpr int64_t kMsgJointSizingBound = 3957;

}  // namespace hx
