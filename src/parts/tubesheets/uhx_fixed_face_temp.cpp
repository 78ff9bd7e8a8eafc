/*
 * Gives operating cases their own tubesheet temperature and expansion coefficient, and derives the
 * radial thermal pressures of a case input from them. The work record holds the shared state:
 * tubesheet_alphas sets the common values and clears the per-case ones, so it must run before
 * plate_face_temperatures fills them. Readers go through t_prime and alpha_prime, where a stored 0
 * means the common value applies.
 */
#include "parts/tubesheets/uhx_fixed_face_temp.h"

#include <cmath>

#include "data/access.h"
#include "parts/tubesheets/tubesheet_metal_temp.h"
#include "parts/tubesheets/uhx_fixed_oper_cases.h"
#include "parts/tubesheets/uhx_materials.h"

namespace hx::uhx13 {

namespace {

// Also guards the index into the per-case arrays.
bool in_cases(int load_case) {
    return load_case >= 5 && load_case <= kCases;
}

}  // namespace

void tubesheet_alphas(FixedWork& w, float tubesheet_temp) {
    w.alpha_ts = uhx_expansion(w.tubesheet_material, tubesheet_temp, 1299);
    w.alpha_prime = uhx_expansion(w.tubesheet_material, w.t_metal, 1299);
    w.case_t_prime.fill(0.0f);
    w.case_alpha_prime.fill(0.0f);
}

void plate_face_temperatures(FixedWork& w, float h) {
    if (X(1105) == 2 || !(X(164) > 0) || !(X(165) > 0) || X(138) != 0 || !(h > 0)) return;
    for (int c = 5; c <= kCases; ++c) {
        const auto i = static_cast<std::size_t>(c);
        float thickness = h, face = 0, mean = 0, tube_side = case_tube_temp(w, c),
              shell_side = case_shell_temp(w, c);
        int64_t n = c;
        B_TS_METAL_TEMP(thickness, face, mean, tube_side, shell_side, n);
        // Skipping leaves both entries of the case at 0, so it falls back to the common values.
        if (face == 0 || !std::isfinite(face)) continue;
        w.case_t_prime[i] = face;
        w.case_alpha_prime[i] = uhx_expansion(w.tubesheet_material, face, 1299);
    }
}

float t_prime(const FixedWork& w, int load_case) {
    const float own = in_cases(load_case) ? w.case_t_prime[static_cast<std::size_t>(load_case)] : 0;
    return own != 0 ? own : w.t_metal;
}

float alpha_prime(const FixedWork& w, int load_case) {
    const float own =
        in_cases(load_case) ? w.case_alpha_prime[static_cast<std::size_t>(load_case)] : 0;
    return own != 0 ? own : w.alpha_prime;
}

// The tubesheet mean comes first because the other two average with it. In configuration 1, t 90,
// ts 150 and tc 60 give tubesheet 100, shell 125, channel 80.
RadialMeans radial_means(const FixedWork& w, int load_case) {
    const float t = t_prime(w, load_case);
    const float ts = case_shell_temp(w, load_case), tc = case_tube_temp(w, load_case);
    RadialMeans m;
    switch (w.config) {
        case 1:
            m.tubesheet = (t + ts + tc) / 3;
            break;
        case 2:
        case 3:
            m.tubesheet = (t + ts) / 2;
            break;
        default:
            m.tubesheet = t;
            break;
    }
    m.shell = (ts + m.tubesheet) / 2;
    m.channel = (tc + m.tubesheet) / 2;
    return m;
}

void radial_case_input(const FixedWork& w, int load_case, Uhx13Input& in) {
    in.radial_terms = X(1610) == 2;
    // Cleared before the early return, so a reused input keeps no pressures from another case.
    in.ps_star = in.pc_star = 0;
    if (!in.radial_terms || !in_cases(load_case)) return;
    const RadialMeans m = radial_means(w, load_case);
    const float tubesheet_strain = alpha_prime(w, load_case) * (m.tubesheet - w.ta);
    // Needs es, ts and a_s already in the input. Positive when the shell's free thermal strain
    // exceeds the tubesheet's; configuration 4 gets neither pressure.
    if (w.config <= 3 && in.a_s > 0)
        in.ps_star = in.es * in.ts / in.a_s * ((m.shell - w.ta) * w.alpha_s - tubesheet_strain);
    if (w.config == 1 && in.a_c > 0)
        in.pc_star =
            in.ec * in.tc / in.a_c * ((m.channel - w.ta) * w.alpha_c_metal - tubesheet_strain);
}

}  // namespace hx::uhx13
