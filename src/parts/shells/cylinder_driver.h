// The cylinder component driver (B_CYLNDR): the single entry to the design of
// a cylindrical component (shell 1, head cylinders 2 and 3, shell cover
// cylinder 4, covers 5..7 built as cylinders, tubes 38, nozzle necks 61..70,
// expansion-joint cylinders 115 and 116, belt 117, kettle cylinder 127, dome
// cylinders 151..160).
#pragma once

#include <cstdint>

namespace hx {

// Designs component k on pressure side `side` (0 shell side, 1 tube side):
// the internal-pressure calculation B_BCYLX, the external-pressure check and
// the stiffening-ring check of the shell and kettle cylinder, repeated when
// the external-pressure thickness governs and always twice for nozzle necks
// and dome cylinders (host_thickness: the required thickness of the part
// that carries them, 0 for every other caller). Stores the write buffers 1
// to 4 as the component's four records (record 220 + k for a cover built as
// a cylinder), writes the thickness found to ZTKS of k when none was given
// and the outside diameter to ZOD, and leaves ICOMP = k.
void B_CYLNDR(int64_t k, int64_t side, float host_thickness);

}  // namespace hx
