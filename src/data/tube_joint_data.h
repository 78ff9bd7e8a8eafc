// TUBE_JOINT_DATA: the tube-to-tubesheet joint block (ASME VIII-1 UHX-15 and
// Appendix A), single-precision words numbered from 1, written by the joint
// calculation, the tube weld and the ASME tubesheet analyses. Words read by
// the end-of-run checks:
//   6        the applied temperature factor of the joint
//   23       the joint code
//   64..193  joint allowables without test, 10 rows per loading case 1..13
//   194..323 joint allowables with test, same layout
//   324..531 tube axial loads, position 1..4 fastest, side 1..2, loading case
//            1..13, pass 1..2
//   532..583 per-case temperatures and pressures of the fixed analysis
//   626..    the row of joint code n at word 625 + n
//   889..892 the tube-to-tubesheet weld's loads (tube strength, weld
//            strength, k times the tube strength, allowable joint load)
#pragma once

#include "data/cells.h"

namespace hx {

inline constexpr int kTubeJointWords = 900;

struct TUBE_JOINT_DATA {
    // The weld's words (UW-20): Ft, min(Fw, Ft), k Ft, min(k Fw, k Ft).
    static constexpr int WELD_TUBE_STRENGTH = 889;
    static constexpr int WELD_STRENGTH = 890;
    static constexpr int WELD_LMAX_TUBE = 891;
    static constexpr int WELD_LMAX = 892;
    Cells<float, kTubeJointWords> word;
};

}  // namespace hx
