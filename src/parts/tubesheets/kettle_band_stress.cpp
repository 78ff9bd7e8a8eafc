// Membrane stresses of the parts of a kettle shell under one load case of
// the ASME fixed-tubesheet analysis (UHX-13.5.9).
#include "parts/tubesheets/kettle_band_stress.h"

#include "parts/tubesheets/shell_band_loads.h"
#include "util/pi.h"

namespace hx {

namespace {}  // namespace

std::array<float, 4> kettle_band_stresses(float ps, float pt, float pe, float ao,
                                          const SHELL_BAND_DATA::Kettle& kettle) {
    std::array<float, 4> s{};
    const float as = kettle.stub_diameter / 2, ts = kettle.stub_t;
    const float wall = (2 * as + ts) * ts;
    if (!(wall > 0) || !(ao > 0)) return s;
    const float rho = as / ao;
    s[0] = as * as / wall * pt + ao * ao / wall * ((rho * rho - 1) * (ps - pt) + pe);
    // The cone ends carry the stub's force (the same statics as the loads
    // the analysis hands to the reducer's junction rings).
    const ShellBandCase cone = shell_band_case(s[0], as, ts, ps, kettle);
    s[1] = cone.stress_large;
    s[2] = cone.stress_small;
    const float aq = kettle.kettle_diameter / 2, tq = kettle.kettle_t;
    const float kettle_wall = (2 * aq + tq) * tq;
    if (kettle_wall > 0) {
        const float carried = kPi * wall * s[0] - kPi * as * as * ps;
        s[3] = (carried + kPi * aq * aq * ps) / (kPi * kettle_wall);
    }
    return s;
}

}  // namespace hx
