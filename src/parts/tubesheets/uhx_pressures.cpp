/*
 * Sets the maximum and minimum shell and tube side pressures, tying the two maxima together in a
 * differential-pressure design.
 */
#include "parts/tubesheets/uhx_pressures.h"

#include <cmath>

#include "data/access.h"
#include "data/general_cells.h"
#include "run/messages.h"

namespace hx {

UhxPressures uhx_design_pressures(float ps_max, float pt_max) {
    UhxPressures p;
    p.ps_max = ps_max;
    p.pt_max = pt_max;
    p.ps_min = -std::abs(RC(74));
    p.pt_min = -std::abs(RC(75));
    p.differential = X(101) == 2;
    if (!p.differential) return p;
    float dp = gen::differential_pressure();
    if (!(dp > 0)) {
        dp = std::abs(ps_max - pt_max);
        // Stored for later calls, which then use it as given. With 150 and 100 it is 50, and the
        // smaller side stays 100.
        gen::differential_pressure() = dp;
    }
    if (p.ps_max >= p.pt_max)
        p.pt_max = p.ps_max - dp;
    else
        p.ps_max = p.pt_max - dp;
    if (p.ps_min < 0 || p.pt_min < 0) B_EMIT_MESSAGE(826, 0, 0, 0);
    return p;
}

}  // namespace hx
