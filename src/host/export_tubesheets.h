// Named results of the tubesheets acting as flanges, the tubesheets with the
// tube data and double tubesheets, and the expansion joint.
#pragma once

namespace hx {

// Tubesheets 24 and 25 acting as flanges, from the records of body flanges
// 17 and 18 (ArBRFlg..., several spelled with a lower-case first letter).
void B_EXPORT_BODY_FLANGES();
// Tubesheets 11 and 12 (ArTubSh...), TEMALigEffEta, the code flanged-
// extension thicknesses, the tube data and the double tubesheets.
void B_EXPORT_TUBESHEETS();
// The expansion joint (EJ...), from the joint records 118 and 119 and the
// component storage.
void B_EXPORT_EXP_JOINTS();

}  // namespace hx
