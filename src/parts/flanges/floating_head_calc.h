// B_SIFHF: the bolted joint of the inside floating head. The floating-head
// flange with its bolting and gasket by ASME VIII-1 Appendix 2 and the TEMA
// bolt spacing and edge distances, the dish-only cover and its ring flange by
// Appendix 1-6, and the split backing ring loaded as a loose flange.
#pragma once

#include "data/cells.h"

namespace hx {

// Words of the 80-word argument block that the floating-head driver fills.
namespace ifh {
inline constexpr int P_SHELL = 1;  // P', on the convex side of the cover
inline constexpr int P_TUBE = 2;   // P, on the concave side
inline constexpr int T_SHELL = 3, T_TUBE = 4;
inline constexpr int GASKET_Y = 5, GASKET_M = 6;
inline constexpr int BOLT_MAT = 7, FLANGE_MAT = 8, RING_MAT = 9;
inline constexpr int SHELL_OD = 10, SHELL_T = 11;
inline constexpr int GASKET_MAT = 12, TEMA_CLASS = 13, PASSES = 14;
inline constexpr int SFO_GIVEN = 15, SFA_GIVEN = 16, SR_GIVEN = 17, SRA_GIVEN = 18;
inline constexpr int SB_GIVEN = 19;
inline constexpr int COVER_TYPE = 21, RIB_LENGTH = 22;
inline constexpr int GIVEN_OD = 24, GIVEN_CIRCLE = 25, GIVEN_COUNT = 26, GIVEN_BOLT = 27;
inline constexpr int GIVEN_GASKET_OD = 28, GIVEN_GASKET_WIDTH = 29;
inline constexpr int ARRANGEMENT = 30, RING_FORM = 31, DISH_RADIUS = 32;
inline constexpr int COVER_MAT = 33, COVER_S_GIVEN = 34;
inline constexpr int CA_SHELL = 35, CA_TUBE = 36;
inline constexpr int EXAM_1 = 40, EXAM_2 = 41, GIVEN_COVER_T = 42;
inline constexpr int FLANGE_TYPE = 44, GIVEN_OFFSET = 45, GIVEN_BORE = 46;
inline constexpr int CA_FLOATING = 47, GASKET_T = 48, FACING_SKETCH = 50;
inline constexpr int CONTACT_WIDTH = 51, GIVEN_FLANGE_T = 52, T_FLOATING = 53;
inline constexpr int GIVEN_BOLT_DIAMETER = 55, CODE_SELECTOR = 56, RIB_WIDTH = 57;
inline constexpr int COVER_S_AMBIENT = 60, PASS = 76, GIVEN_RING_T = 77;
// The cover's dish radius again (word 32's copy), its joint word, the
// gasket word carried along, the starting cover thickness and the cover
// word handed to the formed-cover design, the cover's rating temperature
// (0: ambient), the backing-ring word stored to the record, and y and m of
// the pass-partition rib gasket.
inline constexpr int DISH_RADIUS_COPY = 37, COVER_JOINT = 39, GASKET_WORD = 49;
inline constexpr int COVER_START_T = 54, COVER_RATING_TEMP = 58, COVER_WORD = 59;
inline constexpr int RING_WORD = 61, RIB_Y = 78, RIB_M = 79;
}  // namespace ifh

// FLOAT_HEAD_DATA words named where the floating head uses them.
namespace fhd {
inline constexpr int GIVEN_TS_OD = 1, CORRODED_RING_OD = 2, GIVEN_RING_ID = 3;
inline constexpr int RING_ID_CORRODED = 4, RING_LOAD = 5, TRIAL_OD = 6, TRIAL_ID = 7;
inline constexpr int BOLT_CIRCLE = 8, TS_OD = 9, RING_S = 10, RING_KIND = 11;
inline constexpr int RING_BENDING = 12, RING_BENDING_CA = 13, RING_SHEAR = 14;
inline constexpr int RING_ANGLE = 21, KIND34_ID = 22, FACE_CA = 25, GR = 27;
inline constexpr int B_EFF = 28, M = 29, RING_PRESSURE = 30, RING_CA = 31;
inline constexpr int MOMENT_FACTOR = 34, GOVERNING_TRIAL = 35, RING_CA_TWICE = 40;
inline constexpr int CORRODED_OD = 41, EDGE = 42, CA_OVERRIDES = 43;  // 43..51
inline constexpr int GIVEN_T_CA = 54, BORE_CA = 55;
// The backing ring's required shear thickness (20) and its rigidity
// thickness with the corrosion allowance (84), in or mm.
inline constexpr int RING_SHEAR_REQUIRED = 20, RIGIDITY_T_CA = 84;
// An allowance to take off a given flange thickness (above 0), or none
// (below 0). No routine of the engine sets it: at 0 the flange's facing
// allowance cf is taken.
inline constexpr int GIVEN_FLANGE_CA = 48;
}  // namespace fhd

// The cover record: part 1 (head record 1 layout, 50 words) and part 2
// (70 words).
struct IfhCoverRecord {
    Cells<float, 50>& part1;
    Cells<float, 70>& part2;
};

// Header word w of a material (property kind 1); 0 without a material.
float material_header_word(float material, int w);

// One calculation of the floating head from the argument block `in` (design
// pass or rating pass, word 76). The flange working record XFL holds the
// results; `flange_od` receives the flange outside diameter A. False when
// the calculation gave no design (its Error message says why).
bool B_SIFHF(Cells<float, 80>& in, float& flange_od, IfhCoverRecord cover);

}  // namespace hx
