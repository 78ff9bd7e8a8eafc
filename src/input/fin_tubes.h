// Fin root diameter and wall under the fins of integrally finned (low-fin)
// tubes: from the tube catalogue, from the low-fin geometry tables, or from a
// general rule on the fin height.
#pragma once

namespace hx {

// What a table lookup of a finned tube found.
enum class FinLookup { found, not_found, od_not_listed };

struct FinTubeResult {
    float root_diameter = 0;    // a
    float wall_under_fins = 0;  // g
};

// B_FIN_TUBE_DATA: outside diameter, wall and fin height in the job's units,
// fins per inch. The tube type is read from array 20 (41).
FinTubeResult B_FIN_TUBE_DATA(float outside_diameter, float wall, float fins_per_inch,
                              float fin_height);

// The two table lookups, all lengths in inches; on success `out` holds the
// root diameter and the wall under the fins multiplied by the length factor
// `u`. An outside diameter outside the lookup's classes gives message 874.
FinLookup B_FIN_TUBE_CATALOG(float outside_diameter, float wall, float fins_per_inch,
                             float inside_diameter, float fin_height, float u, FinTubeResult& out);
FinLookup B_FIN_TUBE_GEOMETRY(float outside_diameter, float wall, float fins_per_inch,
                              float inside_diameter, float fin_height, float u, FinTubeResult& out);

}  // namespace hx
