// Maximum allowable working pressure of one pressure part by its shape
// (MAWPCO), by the closed-form formulas of ASME VIII-1 UG-27, UG-32, UG-34
// and Appendix 1-4, on inside or outside dimensions; and the Division 2 forms
// of cylinders, cones and hemispherical heads (mawp_div2).
#pragma once

namespace hx {

// Shape types of MAWPCO (and of ZTYP of a head or cover).
namespace shape {
inline constexpr float CYLINDER = 1;
inline constexpr float ELLIPSOIDAL = 2;
inline constexpr float TORISPHERICAL = 3;
inline constexpr float FLAT = 4;
inline constexpr float BOLTED_DISHED = 5;
inline constexpr float CONE = 6;
inline constexpr float HEMISPHERICAL = 7;
}  // namespace shape

// headx: shape type (not above 1: cylinder); strx: allowable stress S; eqq:
// joint efficiency E; atkcx: thickness t to rate; valk: ellipsoidal factor K;
// zod: outside diameter (above 0: the outside formula); sidx: inside diameter
// (above 0: the inside formula, which wins when both are given); hvau: flat
// head factor C or cone half-apex angle in degrees; xrdo / xrdz: outside /
// inside crown radius; fdm: torispherical factor M; tol: thickness tolerance
// (traced only). The MAWP, in the pressure unit of S, is written to `zmawp`
// only when a formula applies; otherwise the caller's value stays.
void MAWPCO(float headx, float strx, float eqq, float atkcx, float valk, float zod, float sidx,
            float hvau, float xrdo, float xrdz, float fdm, float tol, float& zmawp);

// The MAWP of a cylinder, cone or hemispherical head by the Division 2 rules,
// the required-thickness formulas of ASME VIII-2 solved for the pressure:
//   cylinder (4.3.3.1)       P = S E ln(1 + 2 t / D)
//   cone (4.3.4.1)           P = S E ln(1 + 2 t cos(alpha) / D)
//   hemisphere (4.3.5.1)     P = 2 S E ln(1 + 2 t / D)
// with D the inside diameter (at the large end of a cone) in the state the
// thickness t is taken in, alpha the half-apex angle in degrees. Any other
// shape, or a D or t not above 0, gives 0.
float mawp_div2(float headx, float s, float e, float t, float d, float alpha);

}  // namespace hx
