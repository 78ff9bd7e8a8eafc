// The required thickness of a part whose pressure no wall can carry: a
// cylinder at P >= S E (Appendix 1-2 grows without bound as P nears S E), a
// sphere at P >= 2 S E (Appendix 1-3), a head or cone at the pressure where
// its formula's denominator vanishes. Such a part has no thickness to
// design; its required thickness stands at this value, far above any wall
// it can be given, so that every comparison with its actual thickness, and
// every routine that builds on the required thickness, sees the shortfall.
// The value is no length: allowances are not added to it.
#pragma once

namespace hx {

inline constexpr float kNoWallThickness = 9999.0f;

inline bool no_wall(float required) {
    return required >= kNoWallThickness;
}

// A required thickness plus its allowances; no wall stays no wall.
inline float with_allowance(float required, float allowance) {
    return no_wall(required) ? kNoWallThickness : required + allowance;
}

}  // namespace hx
