// DIV2_KNUCKLE: the knuckle block of the Division 2 toriconical junction at
// the kettle reducer's large end, filled by B_DIV2_CONE_JUNCTION and
// completed by B_DIV2_KNUCKLE: walls, radii, angle, loads, the knuckle
// geometry and per load case (1: internal, 2: external pressure) the
// equivalent pressures and stresses for the + and - line-force signs.
#pragma once

#include <array>

namespace hx {

struct DIV2_KNUCKLE {
    float tc = 0, t = 0, t3 = 0;             // cone wall, knuckle wall, 3 t
    float rk0 = 0, rk = 0, rf0 = 0, rf = 0;  // knuckle and flare radii (uncorroded, corroded)
    float rk0_over_rl0 = 0, rl = 0, rs = 0, rl0 = 0;
    float alpha = 0, alpha_rad = 0;
    float tl_nominal = 0, tl = 0;
    float force = 0, moment = 0, p1 = 0, p2 = 0;
    float factor = 0.7f;
    float a = 0, re = 0, rm = 0, effective_length = 0, arc = 0;
    bool long_knuckle = false;
    // [case][sign]: sign 0 is +, 1 is -; for a long knuckle the first
    // section (the second in section2_*).
    std::array<std::array<float, 2>, 2> pe{}, hoop{}, meridional{};
    std::array<std::array<float, 2>, 2> section2_pe{}, section2_hoop{}, section2_meridional{};
    float r1 = 0, r2 = 0;
    float allowable = 0;
    bool computed = false;
};

}  // namespace hx
