// TEMA_FIXED_CASES: the load cases of the TEMA fixed-tubesheet run and what
// the run keeps per load case (K, Fq, J and Pd of load cases 1 to 4), and the
// expansion element's remembered corroded spring rate. Run-scoped: a design
// run never sees the load cases of an earlier run.
#pragma once

#include "data/cells.h"
#include "parts/tubesheets/tema_fixed_data.h"

namespace hx {

struct TEMA_FIXED_CASES {
    TemaLoadCases cases;
    // 2 corrosion states x 4 conditions x 10 load cases, corrosion state
    // fastest, then condition: index (k - 1) + 2 (cond - 1) + 8 (n - 1).
    Cells<float, 80> pd, fq, j;
    // 2 corrosion states x 10 load cases, corrosion state fastest.
    Cells<float, 20> k;
    float remembered_corroded_rate = 0;
};

}  // namespace hx
