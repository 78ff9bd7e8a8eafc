// The working values of the UHX-12 U-tube tubesheet that its design passes
// share, and the set-up steps that fill them from the driver's arguments.
#pragma once

#include <array>
#include <cstddef>

#include "parts/tubesheets/utube_tubesheet.h"

namespace hx::utube {

// Everything the passes share.
struct UtubeWork {
    // Materials and limits.
    float e = 0, et_ts = 0, et = 0, es = 0, ec = 0;
    float s = 0, s_room = 0, st = 0, st_ts = 0, ss = 0, sc = 0;
    float nu_s = 0.3f, nu_c = 0.3f;
    float sps_s = 0, sps_c = 0;
    // Geometry by condition (0 corroded, 1 new).
    std::array<float, 2> ds{}, ts{}, dc{}, tc{};
    std::array<float, 2> hg_eff{};
    float allowance_ts = 0, allowance_tt = 0;  // tubesheet shell side, tube side
    float outside = 0, otl = 0, mu = 0, pitch = 0, dt = 0, tt = 0, pattern = 0;
    float p_star = 0;
    int config = 0;
    bool shell_integral = false, channel_integral = false;
    bool hemispherical = false;
    float cone_alpha = 0;  // conical channel: half-apex angle, degrees
    float gs = 0, gc = 0, bolt_circle = 0;
    std::array<float, 9> case_load{};  // W* of cases 1..8
    std::array<float, 5> ps{}, pt{};   // pressures of cases 1..4
    int cases = 4;
    bool differential = false;
    int ep_option = 0;  // 2 forbids the elastic-plastic treatment, 1 keeps 1.5 S
    // Shell and channel in the time-dependent range: no elastic-plastic
    // treatment of that side.
    std::array<bool, 2> time_dependent{};
    // The elastic-plastic treatment of side i (0 shell, 1 channel) is open.
    bool plastic_allowed(std::size_t i) const { return ep_option != 2 && !time_dependent[i]; }
    // Per-condition results of the last pass.
    std::array<float, 2> mu_star{}, nu_star{}, e_ratio{}, d_star{}, rho{};
};

// Materials of the tubesheet, tubes, shell and channel at their design
// temperatures (UHX-12.5.1): moduli, allowables, yield strengths and the
// limits that follow (SPS, bending, shear), kept in the results.
void set_materials(UtubeWork& w, const UtubeArgs& a);

// The dimensions the cases share, kept for the steps after the design.
struct UtubeGeometry {
    float shell_allowance = 0;  // cs, corrosion allowance of the shell
    float groove_depth = 0;     // hg, tube-side plus shell-side groove, whole
};

// Configuration and geometry (UHX-12.5.1, UHX-11.5.1): the sides, the
// corroded and new shell and channel, the groove depths, the tube field
// and p*, kept in the results.
UtubeGeometry set_geometry(UtubeWork& w, const UtubeArgs& a);

}  // namespace hx::utube
