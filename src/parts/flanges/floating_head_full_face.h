// Report values of the floating-head flange with a full-face gasket.
#pragma once

namespace hx {

// IFH_REPORT_VALUES 3 to 10 of the design pass: the moment arms of a
// full-face gasket (ASME VIII-1 Appendix 2, full-face gaskets) of the
// floating-head flange of outside diameter A, inside diameter B and bolt
// circle C, with the seating load Wm2:
//   3 r = hG / h'G, 4 h'G, 5 hG, 6 hG h'G / (hG + h'G), 7 r Wm2, 8 G, 9 A,
//   10 B.
// Any other gasket has r = 0: all eight words are 0.
void floating_head_full_face_report(float a, float b, float c, float wm2, bool full_face);

}  // namespace hx
