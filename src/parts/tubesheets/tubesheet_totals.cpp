// Net and total tubesheet thicknesses.
#include "parts/tubesheets/tubesheet_totals.h"

#include <algorithm>

namespace hx {

TubesheetNet tubesheet_net_thickness(const TubesheetNetInput& in, bool tema_class_4) {
    TubesheetNet out;
    const float tube_side_tema = std::max(in.c_t, in.counted_groove);
    out.total_tema = in.t_tema + in.c_s + tube_side_tema;
    out.total_asme = in.t_asme + in.c_t + in.c_s;
    out.c_tg = in.c_tg;
    if (in.method == 0 || in.method == 3) {
        // With t_T = 2, t_A = 1.9, c_s = c_t = 0.125 and a groove of 0.25, the totals are 2.375
        // and 2.15, so c_tg becomes 0.25 and the total 2.375; equal totals also count as TEMA.
        out.net = std::max(in.t_tema + in.groove_excess, in.t_asme);
        out.asme_governs = out.total_tema < out.total_asme;
        if (!out.asme_governs) out.c_tg = tube_side_tema;
    } else if (in.method == 4) {
        out.net = std::min(in.t_tema, in.t_asme);
        out.asme_governs = out.total_asme < out.total_tema;
        if (out.asme_governs) out.c_tg = in.c_t;
    }
    // Overrides the net thickness alone: c_tg and asme_governs stay as set above. Method 2 is
    // tested last, so it wins over TEMA class 4 when t_T is positive.
    if ((in.method == 1 || tema_class_4) && in.t_asme > 0.0f) out.net = in.t_asme;
    if (in.method == 2 && in.t_tema > 0.0f) out.net = in.t_tema;
    out.total = out.net + in.c_s + out.c_tg;
    return out;
}

float grooved_hole_minimum(int joint_type, float recess_depth, float diameter_step) {
    switch (joint_type) {
        case 2:
        case 7:
            return 2.0f * recess_depth + diameter_step;
        case 3:
        case 8:
            return 3.0f * recess_depth + 2.0f * diameter_step;
        default:
            return 0.0f;
    }
}

}  // namespace hx
