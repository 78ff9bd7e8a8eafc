// MAWP (hot, corroded) and MAP (new and cold) of a stationary, U-tube or
// floating tubesheet from its final thickness; stored as its MAWP entries.
#pragma once

#include <cstdint>

namespace hx {

void B_TS_ALLOW_PRESS(float& given_t, float& total_t, float& tube_side_ca, float& shell_side_ca,
                      float& component);

// The pressures the TEMA bending rule RCB-7.132, T = F G / 3 sqrt(P /
// (eta S)), allows a stationary tubesheet (component 11 or 12) of corroded
// thickness tc and new thickness tn, from its stored TEMA record (F, the
// larger G, eta and S at the design and the room temperature): P = S eta
// (3 t / (G F))^2 at the design temperature (corroded) and new and cold.
// Both 0 when no TEMA record is stored.
struct TemaRating {
    float mawp = 0;
    float map = 0;
};
TemaRating tema_bending_rating(int component, float tc, float tn);

// MAWP and MAP of the outer and inner front tubesheets of a U-tube double
// tubesheet at their designed thicknesses (A18 of components 11 and 13),
// stored as entries 11, 124 and 13.
void B_DBL_TSHEET_ALLOW_PRESS();

}  // namespace hx
