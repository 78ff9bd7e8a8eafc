// TUBE_JOINT_DATA: the tube-to-tubesheet joint block (ASME VIII-1 UHX-15 and
// Appendix A), single-precision words numbered from 1, written by the joint
// calculation, the tube weld and the ASME tubesheet analyses, and read by the
// end-of-run checks and the tubesheet report pages. Layout:
//   1..23    the joint's scalars (tube area, allowable, factors, tube and
//            tubesheet data, interface pressures, load, joint code at 23)
//   24..63   fr without and with test, LA and LB, ten rows each
//   64..193  joint allowables without test, 10 rows per loading case 1..13
//   194..323 joint allowables with test, same layout
//   324..531 tube axial loads, position 1..4 fastest, side 1..2, loading case
//            1..13, pass 1..2
//   532..583 per-case temperatures and pressures of the fixed analysis
//   584..623 copies of the operating-case input tables
//   624, 625 friction coefficient and expanded length
//   626..635 the row map: the row of joint code n at word 625 + n
//   636      the temperature factor before limiting
//   637..766 load factor f, 10 rows per loading case 1..13
//   767..896 f times the tube strength, same layout
//   897      tube strength At Sa
//   898      tubesheet-to-tube yield ratio limited to 1
//   899..902 the tube-to-tubesheet weld's loads
//   903..905 residual-pressure base, mean radius, tube bore
//   906      interface-pressure method (907 is left to it: the report pages
//            read the method as an 8-byte integer)
//   908      room temperature
#pragma once

#include "data/cells.h"

namespace hx {

inline constexpr int kTubeJointWords = 908;

struct TUBE_JOINT_DATA {
    static constexpr int JOINT_CODE = 23;
    static constexpr int LC_LMAX_UNTESTED = 64;
    static constexpr int LC_LMAX_TESTED = 194;
    static constexpr int FRICTION = 624;
    static constexpr int EXP_LENGTH = 625;
    // The row of joint code n (1..10) is word ROW_MAP + n.
    static constexpr int ROW_MAP = 625;
    static constexpr int TEMP_FACTOR_RAW = 636;
    static constexpr int LC_FACTOR = 637;
    static constexpr int LC_LMAX_STRENGTH = 767;
    static constexpr int TUBE_STRENGTH = 897;
    static constexpr int YIELD_RATIO_CAPPED = 898;
    // The weld's words (UW-20): Ft, min(Fw, Ft), k Ft, min(k Fw, k Ft).
    static constexpr int WELD_TUBE_STRENGTH = 899;
    static constexpr int WELD_STRENGTH = 900;
    static constexpr int WELD_LMAX_TUBE = 901;
    static constexpr int WELD_LMAX = 902;
    static constexpr int RESIDUAL_BASE = 903;
    static constexpr int MEAN_RADIUS = 904;
    static constexpr int TUBE_ID = 905;
    static constexpr int PRESSURE_METHOD = 906;
    static constexpr int ROOM_TEMP = 908;
    Cells<float, kTubeJointWords> word;
};

}  // namespace hx
