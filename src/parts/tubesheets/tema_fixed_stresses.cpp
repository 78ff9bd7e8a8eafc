/*
 * Turns the effective pressures of one step into shell and tube longitudinal stresses and the
 * joint load, and separately derives the tubes' allowable compressive stress. The stress routine
 * reduces seven combinations per part to governing pressures, then scales them by geometry.
 * Nothing is kept between calls, so the caller carries the running minimum safety factor.
 */
#include "parts/tubesheets/tema_fixed_stresses.h"

#include <algorithm>
#include <cmath>

#include "util/pi.h"

namespace hx {

TemaTubeBuckling tema_tube_buckling(float fq, float running_minimum, float base_compressive,
                                    float tube_allowable) {
    TemaTubeBuckling b;
    // Fq of 3 gives 1.75; Fq up to 2.5 gives 2.0, and from 4 upwards 1.25.
    b.fs = std::clamp(3.25f - 0.5f * fq, 1.25f, 2.0f);
    b.fs_used = std::min(b.fs, running_minimum);
    if (base_compressive / b.fs_used <= tube_allowable) {
        b.allowable = base_compressive / b.fs_used;
        b.by_step = base_compressive / b.fs;
    } else {
        b.allowable = tube_allowable;
        b.by_step = tube_allowable;
    }
    return b;
}

TemaGoverningPressure tema_governing_pressure(const std::array<float, 7>& combinations) {
    // Marks the entries that contain Pd, so the combinations below must keep this order. Halving
    // precedes the comparison: a thermal 300 counts as 150 and loses to a mechanical 200. Negative
    // values count in full.
    static constexpr bool kThermal[7] = {false, false, true, false, true, true, true};
    TemaGoverningPressure p;
    for (int i = 0; i < 7; ++i) {
        const float v = combinations[i];
        if (v >= 0.0f)
            p.positive = std::max(p.positive, kThermal[i] ? v / 2.0f : v);
        else
            p.negative = std::min(p.negative, v);
    }
    return p;
}

TemaStresses tema_longitudinal_stresses(const TemaStressInput& in) {
    TemaStresses s;
    const float tube_term = 4.0f * in.tube_count * in.tube_wall * (in.tube_od - in.tube_wall);
    if (!(in.ts > 0.0f) || !(tube_term > 0.0f) || !(in.fq > 0.0f)) return s;

    const float pt = in.pt, ps = in.ps, ptx = in.pt_eff, psx = in.ps_eff, pd = in.pd;
    std::array<float, 7>& sc = s.shell_combinations;
    sc = {pt - ptx, psx, -pd, pt + psx - ptx, pt - ptx - pd, psx - pd, pt - ptx + psx - pd};
    // A zero entry drops out, because the governing values start at 0.
    if (in.differential) sc[0] = sc[1] = sc[4] = sc[5] = 0.0f;
    const TemaGoverningPressure shell = tema_governing_pressure(sc);
    const float f_shell = (in.shell_od - in.ts) / (4.0f * in.ts);
    s.shell_compressive = f_shell * shell.negative;
    s.shell_governing = f_shell * std::max(std::fabs(shell.negative), shell.positive);

    s.c1 = ptx - (in.ft / in.fq) * pt;
    s.c2 = -(psx - (in.fs / in.fq) * ps);
    std::array<float, 7>& tc = s.tube_combinations;
    tc = {s.c1, s.c2, pd, s.c1 + s.c2, pd + s.c1, pd + s.c2, pd + s.c1 + s.c2};
    if (in.differential) tc[0] = tc[1] = tc[2] = tc[4] = tc[5] = 0.0f;
    const TemaGoverningPressure tube = tema_governing_pressure(tc);
    const float f_tube = in.fq * in.g * in.g / tube_term;
    s.tube_compressive = f_tube * tube.negative;
    s.tube_tensile = f_tube * tube.positive;

    // Uses c1 and c2 directly, so the zeroing above leaves the joint load unchanged.
    s.joint_pressure = std::max({std::fabs(s.c1), std::fabs(s.c2), std::fabs(s.c1 + s.c2)});
    s.joint_load = in.fq * kPi4 * in.g * in.g * s.joint_pressure / (4.0f * in.tube_count);
    s.valid = true;
    return s;
}

}  // namespace hx
