// A value rounded for a page to the significant figures its table gives.
#pragma once

namespace hx {

// `v` rounded to three significant figures, as the material tables give a
// modulus of elasticity (200045 N/mm2 prints 200000); 0 and values that are
// not finite are returned as they are.
float three_figures(float v);

}  // namespace hx
