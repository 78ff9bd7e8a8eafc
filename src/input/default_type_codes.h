// The first stage of B_PLSET: the input codes of the Master Array turned into
// the type codes that the calculations expect (heads, covers, nozzle flanges,
// fittings, supports, expansion joints), the length factor, the tube surface
// and the default tube pitch.
#pragma once

namespace hx {

void set_default_type_codes();

// The cover type that a rear head code gives: row R (the rear head code's
// tens digit, 1 to 8) and column u (its units digit, 0 to 8) of the rear
// cover table; -1 for a code outside the table.
int rear_cover_type(float rear_head_code);

// The default tube pitch (ZDIMA(38) when the job gives none) of tubes of
// outside diameter `od`: 1.25 d (the TEMA minimum), 1.2 d for tubes below
// 0.63 in under TEMA class C (tema_class 2), 13/16 in for 5/8 in tubes of
// class R (1) in shells up to 12 in with square layouts (layout code 3 and
// up), and for square layouts at least a 1/4 in cleaning lane.
float default_tube_pitch(float od, float length_factor, float shell_diameter, float layout,
                         float tema_class);

}  // namespace hx
