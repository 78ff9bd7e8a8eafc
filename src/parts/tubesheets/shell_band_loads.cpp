// Axial loads of a kettle shell's cone ends from the fixed-tubesheet
// analysis, for the Appendix 1-5 junction check under each load case.
#include "parts/tubesheets/shell_band_loads.h"

#include <algorithm>
#include <cmath>

#include "data/engine_state.h"
#include "util/pi.h"

namespace hx {

// Works from its arguments alone and touches no engine state; file_shell_band_case puts the result
// into SHELL_BAND_DATA.
ShellBandCase shell_band_case(float sigma_sm, float as, float ts, float ps,
                              const SHELL_BAND_DATA::Kettle& kettle) {
    ShellBandCase out;
    // (2 as + ts) ts equals (as + ts)^2 - as^2, the exact ring area: as = 10 and ts = 1 give 21
    // pi.
    const float wall = kPi * (2 * as + ts) * ts * sigma_sm;
    const float carried = wall - kPi * as * as * ps;
    const float cos_a = std::cos(kettle.angle / kDegreesPerRadian5);
    const float tc = kettle.cone_t;
    const auto end = [&](float diameter, float& f, float& stress) {
        const float r = diameter / 2;
        // Without a radius both values of this end stay 0; without a cone thickness only the
        // stress does.
        if (!(r > 0)) return;
        f = carried / (2 * kPi * r);
        if (tc > 0 && cos_a > 0) stress = (f + ps * r / 2) / (tc * cos_a);
    };
    end(kettle.cone_diameter, out.f_large, out.stress_large);
    end(kettle.shell_diameter, out.f_small, out.stress_small);
    return out;
}

void file_shell_band_case(int c, float ps, float pt, const ShellBandCase& loads) {
    SHELL_BAND_DATA& band = engine().shell_band;
    band.word(kBandLineLoadLarge) = loads.f_large;
    band.word(kBandLineLoadSmall) = loads.f_small;
    band.word(kBandConeStressLarge) = loads.stress_large;
    band.word(kBandConeStressSmall) = loads.stress_small;
    // The hand-over words above are already replaced here, so a case outside the table still
    // supplies the current loads.
    if (c < 1 || c > kShellBandRows) return;
    shell_band_table(band, c, 1) = ps;
    shell_band_table(band, c, 2) = pt;
    shell_band_table(band, c, 3) = loads.stress_large;
    shell_band_table(band, c, 4) = loads.stress_small;
    // Keeps the highest case number: filing case 2 after case 3 leaves 3.
    band.word(kShellBandRowsFiled) =
        std::max(band.word(kShellBandRowsFiled), static_cast<float>(c));
}

}  // namespace hx
