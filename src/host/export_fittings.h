// Named results of the parts placed along the vessel and of the lengths of
// the assembled ends, the tubesheets and the whole unit.
#pragma once

namespace hx {

// The list of nozzles, supports, weir, belts and joints and the centre of
// gravity with their axial positions (ArCompFittings, ArFit...).
void B_EXPORT_FITTINGS();
// Assembled end lengths, tubesheet lengths, shell length and the overall
// length (gasket thicknesses counted when the standard labels ask for it;
// the overall length is then also stored in ZNO(15)).
void B_EXPORT_LENGTHS();

}  // namespace hx
