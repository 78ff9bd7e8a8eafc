// The record of a bellows expansion joint by ASME VIII-1 Mandatory Appendix
// 26 (26-6 U-shaped unreinforced, 26-7 reinforced, 26-8 toroidal), as
// B_BELLEJ builds it in the first three component read buffers (words 1 to
// 300) and stores it as component 118. The words that the design and its
// readers outside the bellows pages meet at are named here.
//
// A flanged-and-flued joint stores component 118 with a layout of its own
// (joint_record.h); a reader tells the two apart by the joint type in
// ZTYP(comp::EXP_JOINT) (93, 193, 96 and 97 are the bellows types).
#pragma once

namespace hx::brec {

// r, the convolution radius of the evaluation: the given radius, else 3 t;
// with a given convolution length (ZDIMD(comp::EXP_JOINT)) and N convolutions, the
// radius that length leaves, (ZDIMD(comp::EXP_JOINT) / N - 2 t) / 4.
inline constexpr int CONVOLUTION_RADIUS = 8;
// r of the final design (the copy of word 8 at the results), which the
// named-results export reports as the joint's knuckle radii.
inline constexpr int FINAL_CONVOLUTION_RADIUS = 98;

}  // namespace hx::brec
