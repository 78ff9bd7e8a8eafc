// Weights and centre of gravity of the vessel.
#pragma once

#include <array>
#include <cstdint>

#include "data/cells.h"

namespace hx {

// The metal weights of one pass over the vessel's parts.
struct VesselWeights {
    float W = 0;                  // total weight, accessories included
    float M = 0;                  // total moment about the front face of the front layer
    float front = 0;              // front-end weight (lifting lugs)
    float rear = 0;               // rear-end weight
    float bundle = 0;             // parts pulled with the bundle
    Cells<float, 200> part{};     // weight of each component
    Cells<float, 200> density{};  // density it was weighed with
    Cells<float, 200> arm{};      // its arm from the front face of the front layer
    std::array<float, 10> accessory_weight{};
    std::array<float, 10> accessory_distance{};
};

// The weights of the vessel's parts from the Master Array as it stands
// (writes only the weights of flat heads into their ZDIMG cells).
VesselWeights vessel_weights();

// The debug listing "CEGR.TMP" (first option word CEGR) of one weight pass,
// in the job's folder: each weighed part with its density, weight,
// arm, moment and the running sums; then the totals, the bundle weight and
// the full weight. Returns false when it could not be written.
bool write_weight_listing(const VesselWeights& v, float centre, float full_weight);

// B_MASS2: the weights and the centre of gravity into the Master Array, then
// the contents and insulation (B_VOLUMES).
void B_MASS2();

}  // namespace hx
