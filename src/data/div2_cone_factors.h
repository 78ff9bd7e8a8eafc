// DIV2_CONE_FACTORS: the results of the Division 2 fitted-factor check of
// the kettle reducer's cone-to-cylinder junctions (VIII-2 4.3.11), for the
// large end (0) and the small end (1), each load case (0: internal, 1:
// external design pressure) and each line-force sign (0: f+, 1: f-). The
// report pages B_NP0052 to B_NP0068 print them; they are written only when
// `computed` is set by the procedure.
#pragma once

#include <array>

namespace hx {

// The eight stresses of one part (cylinder or cone) at a junction, in page
// order: sigma_sm, sigma_sb, sigma_sm + sigma_sb, sigma_sm - sigma_sb,
// sigma_thm, sigma_thb, sigma_thm + sigma_thb, sigma_thm - sigma_thb.
using Div2JunctionStresses = std::array<std::array<float, 2>, 8>;

struct DIV2_JUNCTION_END {
    float force = 0, moment = 0;                     // F and M at the junction
    std::array<float, 2> line_force{};               // f+, f-
    float radius_ratio = 0, thickness_ratio = 0;     // R/t, t_C/t
    float h = 0;                                     // H = sqrt(R/t)
    std::array<std::array<float, 4>, 11> coeff{};    // interpolated table columns
    std::array<float, 4> k{};                        // K1..K4, or K5, K6, K7, K8
    float beta = 0, beta_cone = 0, cone_radius = 0;  // beta, beta_C, R/cos(alpha)
    // Per load case: P, P t^2 K (moment), P t K (shear).
    std::array<float, 2> pressure{}, pressure_moment{}, pressure_shear{};
    // Per load case and sign: f t K (moment), M, f K (shear), Q, N_s,
    // N_theta, Q_c, N_sc, N_thetac.
    struct Resultants {
        std::array<float, 2> force_moment{}, m{}, force_shear{}, q{}, ns{}, ntheta{}, qc{}, nsc{},
            nthetac{};
    };
    std::array<Resultants, 2> resultants{};
    std::array<Div2JunctionStresses, 2> cylinder{}, cone{};
};

struct DIV2_CONE_FACTORS {
    float rl = 0, rs = 0, tl = 0, tc = 0, ts = 0;  // corroded radii and walls
    float min_length = 0, cone_length = 0;         // L_min, L_C
    float alpha = 0, tan_alpha = 0;                // half-apex angle (deg), tan(alpha)
    float allowable = 0, cone_allowable = 0;       // S, S_C
    std::array<DIV2_JUNCTION_END, 2> end{};        // 0: large end, 1: small end
    bool computed = false;
};

}  // namespace hx
