/*
 * Recognises a conical channel and, for a case that has one, writes the cone's dimensions and cone
 * terms to the float results. The angle function signals "no cone" by 0, and storing does nothing
 * unless the case input carries a positive angle.
 */
#include "parts/tubesheets/uhx_fixed_cone.h"

#include <cmath>

#include "data/access.h"
#include "parts/tubesheets/uhx_float_words.h"
#include "util/pi.h"

namespace hx::uhx13 {

float fixed_cone_angle(int side, int config) {
    const int head = side == 2 ? 3 : 2;
    if (config != 1 || ZTYP(head) != 25 || ZMAT(head) > 0) return 0;
    const float given = X(side == 2 ? 311 : 261);
    const float alpha = given > 0 ? given : ZDIMG(side == 2 ? 6 : 5);
    // A NaN fails this comparison too and comes out as 0.
    return alpha > 0 ? alpha : 0.0f;
}

void store_cone_values(int side, int pass, const Uhx13Input& in, const Uhx13Result& r) {
    if (!(in.cone_alpha > 0) || pass < 1 || pass > 2) return;
    const int cone = side == 2 ? 119 : 118;
    Cells<float, 60>& word = engine().uhx_float_results.word;
    const auto put = [&](int n, float v) { word(n + pass - 1) = v; };
    const float c_prime = pass == 1 ? A(26, cone) : 0.0f;
    const float d_prime = A(21, cone) + 2 * c_prime;
    const float cos_a = std::cos(in.cone_alpha / kDegreesPerRadian5);
    put(ufres::CONE_ALPHA, in.cone_alpha);
    put(ufres::CONE_SLANT_LENGTH, A(25, cone));
    put(ufres::CONE_DIAMETER, d_prime);
    // Needs dc and tc already set in the input; an angle beyond 90 degrees gives 0. With Dc 1000,
    // D' 500, tc 10 and 60 degrees: 0.7 (141.4 + 100) = 169.
    put(ufres::CONE_LENGTH,
        cos_a > 0 && in.tc > 0 && in.dc > 0 && d_prime > 0
            ? 0.7f * (std::sqrt(in.dc * in.tc / cos_a) + std::sqrt(d_prime * in.tc / cos_a))
            : 0.0f);
    put(ufres::CONE_ALLOWANCE, c_prime);
    put(ufres::CONE_G1, r.cone.g1);
    put(ufres::CONE_GC, r.cone.gc);
    put(ufres::CONE_GY, r.cone.gy);
    put(ufres::CONE_GE, r.cone.ge);
    put(ufres::CONE_GW, r.cone.gw);
    put(ufres::CONE_GB, r.cone.gb);
}

}  // namespace hx::uhx13
