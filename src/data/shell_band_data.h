// SHELL_BAND_DATA: the shell-band results of the fixed-tubesheet analysis
// and its hand-over with the cone junctions of the kettle reducer. Words 67
// and 68 hold the axial load per unit circumference at the reducer's large
// and small end for the current load case (set by the analysis); the cone
// junction check writes word 36 (the cone's axial length) and words 69 and 70
// (its own junction loads f1 and f2 before the analysis' loads are added).
// The case blocks of the load cases follow from word 37.
// `kettle`: the kettle shell of the fixed-tubesheet analysis (shell type
// 60), inputs and results of B_SHELL_STIFFNESS; the cylinder length found
// in pass 1 is kept for the later pass-1 calls of the run.
#pragma once

#include "data/cells.h"

namespace hx {

struct SHELL_BAND_DATA {
    Cells<float, 400> word;
    struct Kettle {
        float tube_temp = 0, length = 0, alpha_s = 0, room_temp = 0, shell_temp = 0;
        float alpha_kettle = 0, alpha_cone = 0;
        float cone_length = 0, kettle_length = 0, stub_length = 0;
        float k_cone = 0, k_kettle = 0, k_stub = 0, ks = 0, gamma = 0, nu = 0;
        float cone_t = 0, kettle_t = 0, stub_t = 0;
        float cone_diameter = 0, shell_diameter = 0, kettle_diameter = 0, stub_diameter = 0;
        float angle = 0, corrosion = 0;
        float e_cone = 0, nu_cone = 0, e_kettle = 0, nu_kettle = 0;
        float pass1_length = 0;  // kettle length found in pass 1
    } kettle;
};

}  // namespace hx
