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
// The minimum attachment welds of UW-16(c) and Fig. UW-16.1 (record 3
// words 84 to 96 of the set), on the nominal walls:
inline constexpr int UW16_TMIN = 284;          // tmin of the neck's fillet
inline constexpr int UW16_TMIN_PAD = 285;      // tmin of the pad's outer fillet
inline constexpr int UW16_TC = 286;            // least throat tc = min(1/4 in, 0.7 tmin)
inline constexpr int UW16_PAD_REQUIRED = 289;  // least pad throat 0.5 tmin
// The check's state: 0 not made (the VIII-2 4.5 route, the neck check, an
// opening left without a record), 1 every weld checked meets its least
// size, 2 a weld falls short.
inline constexpr int UW16_VERDICT = 291;
inline constexpr int UW16_NECK_CHECKED = 292;  // 1 when the neck's fillet is checked
inline constexpr int UW16_PAD_THROAT = 295;    // 0.7 w42
inline constexpr int UW16_THROAT = 296;        // 0.7 w41
// AT of the VIII-2 4.5 pressure-area method; the method runs only for a
// cylinder, a cone or an ellipsoidal, torispherical or hemispherical host.
inline constexpr int DIV2_AREA_AT = 438;

}  // namespace hx::pad
