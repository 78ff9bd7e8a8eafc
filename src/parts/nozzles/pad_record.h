// Words of the stored records of an opening's pad (components 91 to 100 and
// 161 to 170), as the opening-reinforcement calculation stores them and the
// reinforcement pages read them. Only the words named here are reached by
// name so far.
#pragma once

namespace hx::pad {

// 1 when the large-opening stress check (Appendix 1-7(b)) applies, else 0;
// words 201 to 249 are written only when that check runs.
inline constexpr int LARGE_OPENING_CHECK = 240;
// The pressure-area path word: the calculation always leaves it 0.
inline constexpr int PRESSURE_AREA_PATH = 380;
// 1 when a given outward projection Ln of the neck limits A2 (UG-40).
inline constexpr int LN_LIMITS_A2 = 384;
// AT of the VIII-2 4.5 pressure-area method; the method runs only for a
// cylinder or an ellipsoidal, torispherical or hemispherical host.
inline constexpr int DIV2_AREA_AT = 438;

}  // namespace hx::pad
