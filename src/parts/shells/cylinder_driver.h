// The cylinder component driver (B_CYLNDR): the single entry to the design of
// a cylindrical component (shell 1, head cylinders 2 and 3, shell cover
// cylinder 4, covers 5..7 built as cylinders, tubes 38, nozzle necks 61..70,
// expansion-joint cylinders 115 and 116, belt 117, kettle cylinder 127, dome
// cylinders 151..160).
#pragma once

#include <cstdint>

#include "data/component_records.h"
#include "data/mat_prop_memory.h"
#include "data/run_frame_state.h"
#include "data/yield_tensile_ratio.h"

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

// One design of the outer cylinder of a flanged-and-flued joint,
// B_CYLNDR(117, 0, 0), as the joint design makes it for the new and then for
// the corroded condition of one element evaluation: on the same diameter,
// and for all but the first evaluations of a sizing on the same wall, so
// that the second design repeats the first. `kept` holds what the first
// design found on entry and what it left; the caller clears it at the start
// of each element evaluation, so nothing is kept from one to the next.
//
// Between its two calls the joint design writes its own cells (arrays 16 to
// 20, 29 and 30 of components 115 to 117, 18 and 19 of 130, ZDIMD of 120),
// its records 118 and 119 and the read buffers, its result blocks and the
// MAWP row of 117, which the design of 117 does not read; and it sets
// again, or may change, what the entry below holds, which is compared.
struct OuterCylinderCall {
    bool kept = false;
    int64_t repeats = 0;  // designs given again from this one
    // On entry: the cells of component 117 and the code cell 123 that the
    // joint design sets before it, the write buffers (the words the design
    // does not fill go into its stored records as they are), the fetch's
    // memories of asked values and derived allowables, the router's group
    // (part of every request), and whether messages are muted.
    float thickness = 0, diameter = 0, length = 0, material = 0, code = 0;
    RecordWords write_in;
    MAT_PROP_MEMORY asked;
    FILL_ALLOWABLE_MEMORY derived;
    bool group_2000 = false, group_3000 = false;
    int muted = 0;
    // What it left: the cells it writes, the write buffers it stored as the
    // records of 117 (then given back), the last material fetched and the router's group, and
    // the yield-to-tensile ratio of the stress-table notes.
    float thickness_out = 0, diameter_out = 0, material_out = 0, code_out = 0;
    float required_out = 0, substituted_out = 0;
    RecordWords write_out;
    MATERIAL_STATE fetched;
    bool group_2000_out = false, group_3000_out = false;
    YIELD_TENSILE_RATIO ratio;
};

// B_CYLNDR(117, 0, 0) in the write buffers, which are given back as they
// were, or its repeat: when `call` holds a design made on the same entry,
// bit for bit, its effects are given again (the cells, the records stored
// through DSKIO, the fetch's last answer) instead of designing again. A design is kept only when it
// went the way whose every effect is among those: no message given, no request to the local
// material files and no change to the fetch's memories (its requests were
// answered from the material data or this run's kept answers), no
// external-pressure check, no status lines shown and no trace written.
void outer_cylinder_design(OuterCylinderCall& call);

}  // namespace hx
