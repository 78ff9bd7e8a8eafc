// Fabrication helpers of the designed flange: the price of a hubbed flange
// (weight, machining hours and cost) for the hub search, the drilling rate
// of its bolt holes, the attachment weld of a flange or lap ring to its
// shell, and the paired material number of a flange material.
#pragma once

#include <cstdint>

namespace hx {

struct FlangeCost {
    float weight = 0;
    float hours = 0;
    float cost = 0;
};

// B_FLG_COST: material, temperature of the property fetch, cost class (kept,
// not used), bore B, hub base thickness g1, hub slope s, hub length h,
// flange thickness t, outside diameter A, bolt diameter d, number of bolts n.
FlangeCost B_FLG_COST(float material, float temperature, float cost_class, float bore, float g1,
                      float slope, float h, float t, float a, float d, float n);

struct DrillingRates {
    float rate1 = 0, rate2 = 0, feed1 = 0, feed2 = 0;
};

// B_MACHINING_TIME: drilling rates (length per minute) and feeds of the two
// operations for material group g (1..10; other groups have no data and give
// 0), hole diameter D, length factor and reference diameter; the speeds are
// run-control cells 560 + g and 580 + g.
DrillingRates B_MACHINING_TIME(int64_t group, float d, float length_factor, float reference);

struct AttachWeld {
    float w = 0;       // weld size (in/out)
    float depth = 0;   // out
    float leg = 0;     // groove input (in/out)
    float fillet = 0;  // out
    float flag = 0;    // out, 0
};

// B_FLG_ATTACH_WELD: the weld that attaches a flange or lap ring to its
// shell; wall is the wall thickness used when the shell value is missing,
// wall_sum the sum of the two attachment-weld inputs.
void B_FLG_ATTACH_WELD(AttachWeld& weld, float wall, float wall_sum);

// B_MATL_PAIR_LOOKUP: the left and right members of the material's pair
// (0 when the material is in no pair).
void B_MATL_PAIR_LOOKUP(float material, float& left, float& right);

}  // namespace hx
