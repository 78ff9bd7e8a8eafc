// Set-up rules of the tube layout: the TEMA-style default tables, the
// effective pattern and its pitches.
#pragma once

#include "parts/bundle/tube_layout_work.h"

namespace hx::layout {

// Tie-rod diameter (in) and count by nominal shell size Dn (in), the
// layout standard selector and the baffle type.
float tie_rod_default_diameter(int dn, float standard);
int tie_rod_default_count(int dn, int baffle_type);
// Spacer diameter (in) by the tie-rod diameter (in).
float spacer_default_diameter(float rod_inches);
// Diametral baffle-to-shell clearance (in) by Dn.
float baffle_default_clearance(int dn);
// Pass-lane width (in) by Dn and the standard selector.
float lane_default_width(int dn, float standard);
// Pattern after the cut-orientation swaps (1 30, 2 60, 3 90, 4 45 degrees).
int effective_pattern(int P, int C, int K, int Z);
// x pitch along a row, row pitch, x offset of alternate rows; false for a
// pattern outside 1..4.
bool pattern_pitches(int pattern, float p, float& xp, float& rp, float& alt);

// Fill the set-up values and the set-up words of TUBLAY_STATE; false when
// the effective pattern gives no tubes.
bool layout_setup(TubeLayoutArgs& a, Setup& s);

}  // namespace hx::layout
