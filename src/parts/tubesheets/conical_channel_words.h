// The words of UHX_FLOAT_RESULTS (data/uhx_float_cases.h) that hold a
// conical channel at a tubesheet (configuration a), the corroded pass at
// FIRST and the new one at FIRST + 1: the half-apex angle alpha (degrees),
// the cone's slant length (array 25 of its cone cell), the small-end inside
// diameter D' = array 21 + 2 c', the junction length
// Lc = 0.7 (sqrt(Dc tc/cos a) + sqrt(D' tc/cos a)) and the cone's allowance
// c' (0 in the new pass), lengths in the job's length unit; then the cone
// terms g1 (= g) and c1 to c5 (gC, gY, gE, gW, gB) of the case.
#pragma once

namespace hx::ufres {

inline constexpr int CONE_ALPHA_FIRST = 12;
inline constexpr int CONE_SLANT_LENGTH_FIRST = 16;
inline constexpr int CONE_D_PRIME_FIRST = 20;
inline constexpr int CONE_LC_FIRST = 24;
inline constexpr int CONE_ALLOWANCE_FIRST = 28;
inline constexpr int CONE_G1_FIRST = 36;
inline constexpr int CONE_GC_FIRST = 40;
inline constexpr int CONE_GY_FIRST = 44;
inline constexpr int CONE_GE_FIRST = 48;
inline constexpr int CONE_GW_FIRST = 52;
inline constexpr int CONE_GB_FIRST = 56;

}  // namespace hx::ufres
