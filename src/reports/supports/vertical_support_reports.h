// The report writers of the vertical supports that the supports section
// hands its pages to: the skirt in EN notation, the lugs and legs in EN
// notation and the support ring in German notation.
#pragma once

#include <string_view>

namespace hx {

// The skirt of a vertical vessel (EN 13445-3 16.12 style): general data,
// junction stresses, the section at the opening, buckling, anchor bolts,
// base ring and the base plate or chairs chosen by the base type.
void B_SKIRT_REPORT_EN(std::string_view mode);

// Lugs and legs by the EN bracket rules (EN 13445-3 16.10 style): geometry,
// loads per lug and the local check of the shell under the lug.
void B_LUG_SUPPORT_REPORT_EN(std::string_view mode);

// The support ring of a vertical vessel in German notation (AD 2000-
// Merkblatt S 3/4 style): section, loads, ring forces and moments and the
// buckling check of the gussets.
void B_SUPPORT_REPORT_DN(std::string_view mode);

}  // namespace hx
