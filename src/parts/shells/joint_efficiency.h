// Weld joint efficiencies of a cylinder, cone or head (B_JOINT_EFF) by
// ASME VIII-1 Table UW-12, with the full radiography that UW-11(a) and the
// thickness limits of UCS-57 make mandatory; and whether the shell needs a
// seam (B_SEAM_EXISTS).
#pragma once

#include <cstdint>

namespace hx {

// material: material code (0 none); e: longitudinal efficiency E (out);
// rt: radiography code (1 none, 2 spot, 3 full; raised by the rules); head:
// 0 for cylinders and cones, else the shape type of the head; flag: the
// construction flag (B_MATCLASS_CHECK, 1 for tubes); user_e: a user-given
// efficiency (above 0 overrides); k: component number; t: thickness in the
// job's length unit; ec: circumferential efficiency (out); full_rt: 1 when
// full radiography was forced (out).
void B_JOINT_EFF(int64_t material, float& e, float& rt, int64_t head, float flag, float user_e,
                 int64_t k, float t, float& ec, int64_t& full_rt);

// 1 when the shell must be made with a seam: a pipe (class 1 or 25) longer
// than the run's standard pipe length (run-control cell 129), or a plate
// shell (class 51) that needs more than one plate around or more than one
// course of the plate sizes of material group n (run-control cells 609..628).
// A plate shell whose plate size is not known is taken to need a seam. Note
// 924 when the answer is 1 for the shell (ICOMP 1).
int64_t B_SEAM_EXISTS(int64_t n, int64_t c);

}  // namespace hx
