// TEMA bundle standard values for a shell size (B_STEMA): the diametral
// baffle clearance (RCB-4.3), the tie rods (RCB-4.71), the minimum baffle
// and support plate thickness (RCB-4.41) and the outer tube limit that the
// rear head allows.
#pragma once

namespace hx {

struct StemaArgs {
    // Inputs (lengths in the job's unit).
    float shell_wall = 0;  // ZTKS(comp::SHELL)
    float channel_wall = 0;
    float shell_od = 0;  // ZOD(comp::SHELL)
    float channel_od = 0;
    float rear_type = 0;            // ZTYP(comp::REAR_HEAD_CYLINDER)
    float pull_through_switch = 0;  // 0: compute the pull-through limit
    float class_code = 0;           // ZMAT(comp::GENERAL_CODES): above 2 class R
    float head_clearance_flag = 0;
    float gap = 0;            // ZDIMA(32)
    float bolt_diameter = 0;  // rear head class 6
    float baffle_spacing = 0;
    // In and out: a given value (above 0) is kept, else the TEMA one.
    float tie_rod_diameter = 0;
    float tie_rod_count = 0;
    float pull_through_allowance = 0;
    // Results.
    float pull_through_limit = 0;    // Pt - 2a
    float pull_through_doubled = 0;  // 2a
    float baffle_clearance = 0;      // Cb
    float shell_id = 0;              // Ds
    float channel_id = 0;            // Dh
    float otl = 0;
    float limit_a = 0;         // shell-side limit
    float limit_b = 0;         // head-side limit
    float head_clearance = 0;  // c_h
    float rear_allowance = 0;  // the rear-head rule's figure
    float min_baffle_thickness = 0;
};

void B_STEMA(StemaArgs& a);

}  // namespace hx
