// The neighbour check of an opening: other nozzles on the same host and
// location code and the expansion-joint cylinders, the overlap messages and
// the usable limit of reinforcement parallel to the wall.
#pragma once

#include <cstdint>

namespace hx {

struct OverlapResult {
    float usable = 0;      // usable limit of reinforcement
    bool overlap = false;  // a neighbour is closer than the clearance rule: no pad
};

// Opening k (61..70, or 151..160 for a dome cylinder) with its limit L
// (may be cut for a cover host) and the given limit.
OverlapResult B_NOZ_OVERLAP(int64_t k, float& limit, float given);

// Centre distance of nozzles a and b (61..70) on their common host, along the
// developed surface (cylinders) or in the plane (covers); negative when they
// do not share host and location code.
float nozzle_spacing(int64_t a, int64_t b);

}  // namespace hx
