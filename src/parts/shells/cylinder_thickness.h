// Required thickness of a cylinder under internal pressure (B_CYL_THICK,
// B_CYL_LONG_THICK), the minimum wall of standard-weight pipe
// (B_STD_PIPE_WALL) and whether a material is a pipe or tube product
// (B_IS_PIPE_MATERIAL and its single tests).
#pragma once

#include <cstdint>

#include "util/fixed_text.h"

namespace hx {

// Message (Error, values P and the limit 0.385 S E, or P and S E): the
// pressure lies beyond the range of the thin-wall formulas of UG-27(c)(1)
// and Appendix 1-1. Below S E the thickness comes from the thick-wall
// formula of Appendix 1-2; at or above S E no wall carries the pressure.
// Spheres give it too (values P and 0.665 S E, or P and 2 S E: UG-32(f),
// Appendix 1-3).
inline constexpr int64_t kMsgBeyondThinWall = 3901;
// Message (Limit, value the current thickness or length): an iteration
// reached its bound and stopped.
inline constexpr int64_t kMsgIterationBound = 202;

// Required thickness for circumferential stress, c1 + c2 added:
//  - outside radius Ro > 0: P Ro / (S E + 0.4 P)            (Appendix 1-1)
//  - inside radius R > 0:   P R / (S E - 0.6 P)             (UG-27(c)(1)),
//    which wins when both are given;
//  - Division 2 (input item 1109 = 2): R (exp(P / (S E)) - 1), or with only
//    Ro a search in thickness steps (run-control cell 1) on Ro - t.
// Division 1 with P > 0.385 S E: message kMsgBeyondThinWall and the
// Appendix 1-2 thickness R (sqrt(Z) - 1), Z = (S E + P) / (S E - P) (on the
// outside radius Ro (sqrt(Z) - 1) / sqrt(Z)); at P >= S E no wall carries the
// pressure and the result is kNoWallThickness (no_wall.h), allowances not added.
// S E of 0 or less gives 0; neither radius positive gives c1 + c2.
float B_CYL_THICK(float p, float ro, float r, float s, float e, float c1, float c2);

// Required thickness for longitudinal stress, UG-27(c)(2):
// P R / (2 S E + 0.4 P) + c1 + c2 when R > 0, else 0.
float B_CYL_LONG_THICK(float p, float r, float s, float e, float c1, float c2);

// Minimum wall (87.5 % of the standard-weight wall) of the first standard
// pipe size whose nominal size (mode 0) or outside diameter (other modes) is
// not below `value`; inch sizes for unit system 1 or less, millimetre sizes
// otherwise. Above NPS 12 (DN 300) the wall of NPS 12.
void B_STD_PIPE_WALL(float unit_system, float value, int64_t mode, float& wall);

// A pipe or tube product: material class 1, 2, 25 or 26 and either a size
// mark ("O.D.", " NPS ", " DN ") in its description or a size limit above
// 4.75 in.
bool B_IS_PIPE_MATERIAL(float material);
bool B_IS_PIPE_CLASS(float material);
bool B_IS_DN_PIPE(float material);
bool B_PIPE_SIZE_LIMIT(float material);
float B_MAT_CLASS_VALUE(float material);
FixedText<80> B_MAT_RECORD_COPY(float material);

}  // namespace hx
