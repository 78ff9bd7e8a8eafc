// Net tubesheet thickness chosen between the TEMA and the ASME result, and
// its total with the shell-side corrosion allowance and the tube-side
// allowance or pass-partition groove depth, whichever is larger.
#pragma once

namespace hx {

// One tubesheet side's working values, all lengths.
struct TubesheetNetInput {
    int method = 0;            // ZDIMI(123): 0/3 larger, 1 ASME, 2 TEMA, 4 smaller
    float t_tema = 0;          // t_T, TEMA thickness net of allowances
    float t_asme = 0;          // t_A, ASME thickness net of allowances
    float c_s = 0;             // shell-side corrosion allowance
    float c_t = 0;             // tube-side corrosion allowance
    float counted_groove = 0;  // pass-partition groove depth counted in the total
    float groove_excess = 0;   // e: the counted groove when c_t is 0, else 0
    float c_tg = 0;            // tube-side allowance used so far (c_t or max(c_t, groove))
};

struct TubesheetNet {
    float total_tema = 0;  // TT = t_T + c_s + max(c_t, groove)
    float total_asme = 0;  // TA = t_A + c_t + c_s
    float net = 0;         // tn
    float c_tg = 0;        // tube-side allowance used in the total
    bool asme_governs = false;
    float total = 0;  // T = tn + c_s + c_tg (not rounded)
};

// Methods 0 and 3: tn = max(t_T + e, t_A), c_tg = max(c_t, groove) unless the
// ASME total is the larger (ASME governs, c_tg kept). Method 4:
// tn = min(t_T, t_A); when the ASME total is the smaller, ASME governs and
// c_tg = c_t. Method 1 (or TEMA class 4): tn = t_A when above 0. Method 2:
// tn = t_T when above 0.
TubesheetNet tubesheet_net_thickness(const TubesheetNetInput& in, bool tema_class_4);

// Minimum total thickness of a tubesheet with grooved tube holes by the
// tube-to-tubesheet joint type, from the gasket recess depth r (RUN_CONTROL
// cell 20, 1/4 in or 6 mm) and the diameter step s (cell 2, 1/8 in or 3 mm):
// types 2 and 7 (one groove) m = 2 r + s (5/8 in, 15 mm); types 3 and 8 (two
// grooves) m = 3 r + 2 s (1 in, 24 mm); other types none (0).
float grooved_hole_minimum(int joint_type, float recess_depth, float diameter_step);

}  // namespace hx
