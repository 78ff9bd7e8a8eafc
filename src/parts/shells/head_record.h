// Words of the first record of a head or cover component, as the head and
// cover calculation stores them and the opening reinforcement reads them of
// a nozzle's host. Only the words named here are reached by name so far.
//
// The opening-reinforcement routines read these words of every host; a
// cylinder's record does not keep them (its calculation clears them, and a
// high-pressure closure's channel cylinder keeps its ring groove in words 19
// and 20), which is harmless because each reader uses them for a head of
// the matching shape only.
#pragma once

namespace hx::head {

// The factor K of an ellipsoidal head (UG-32(d), Appendix 1-4(c)).
inline constexpr int ELLIPSOIDAL_K = 17;
// The inside crown radius L of a torispherical head or dished cover, new
// (the corroded radius adds the corrosion allowance).
inline constexpr int CROWN_RADIUS = 18;
// The inside knuckle radius r of a torispherical head, new.
inline constexpr int KNUCKLE_RADIUS = 19;
// The factor M of a torispherical head (Appendix 1-4(d)).
inline constexpr int TORISPHERICAL_M = 20;

// Word 14 of the third record: the required thickness without allowances
// that the head's page prints as "Required t, no allowance" (UG-32, or the
// thin-head thickness of Appendix 1-4(f)); in a Division 2 job, for a
// formed head rated by VIII-2 4.3.6 or 4.3.7, that rule's requirement, not
// rounded to the thickness step. As word n of the records read together,
// it is word REQUIRED_NET_THICKNESS.
inline constexpr int REQUIRED_NET_RECORD = 3;
inline constexpr int REQUIRED_NET_WORD = 14;
inline constexpr int REQUIRED_NET_THICKNESS = 100 * (REQUIRED_NET_RECORD - 1) + REQUIRED_NET_WORD;
static_assert(REQUIRED_NET_THICKNESS == 214);

}  // namespace hx::head
