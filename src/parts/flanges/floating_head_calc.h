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
inline constexpr int CORRODED_OD = 41, EDGE = 42;
// Allowances given to the floating head (input items 3443, 3444, 3445,
// 3440, 3441, 3442, 3446, 3447, 3448, copied in that order to words 43 to
// 51 by the floating-head driver): a value above 0 is the allowance, one
// below 0 asks for none, 0 leaves the default.
inline constexpr int CA_OVERRIDES = 43;          // the first of the nine
inline constexpr int GIVEN_COVER_CI = 43;        // cover inside allowance (item 3443)
inline constexpr int GIVEN_COVER_CO = 44;        // cover outside allowance (item 3444)
inline constexpr int GIVEN_FLANGE_OD_CA = 46;    // flange outside-diameter allowance (item 3440)
inline constexpr int GIVEN_FLANGE_BORE_CA = 47;  // flange bore allowance (item 3441)
inline constexpr int GIVEN_RING_CA = 49;         // backing-ring allowance (item 3446)
inline constexpr int GIVEN_FACE_CA = 50;         // tubesheet-face allowance (item 3447)
inline constexpr int GIVEN_T_CA = 54, BORE_CA = 55;
// The backing ring sized for bending and shear (design pass): the bending
// thickness rounded up to the step (12) and with the ring allowance (13),
// the shear thickness raised to the minimum (14, and again in 20, the word
// the tubesheet totals read), the arm (C - B)/2 (15), Y of K = outside / B
// (16), the bending factor (17: 2 below ring kind 3, else 1), the shear
// allowable 0.8 Sr (18), the shear thickness rounded up, before the minimum
// (19), and the inside and outside diameters the sizing took (23, 24).
inline constexpr int RING_ARM = 15, RING_Y = 16, RING_BENDING_FACTOR = 17;
inline constexpr int RING_SHEAR_ALLOWABLE = 18, RING_SHEAR_ROUNDED = 19;
inline constexpr int RING_SHEAR_REQUIRED = 20;
inline constexpr int RING_SIZING_ID = 23, RING_SIZING_OD = 24;
// The rim of the tubesheet in shear under the ring: the tubesheet allowable
// St (36), the shear thickness times Sr / St rounded up (37), the ratio
// Sr / St (38) and that thickness raised to the minimum (39); the minimum
// thickness of the ring (52, again in 53).
inline constexpr int TS_ALLOWABLE = 36, TS_SHEAR_ROUNDED = 37, TS_STRESS_RATIO = 38;
inline constexpr int TS_SHEAR = 39, RING_MINIMUM_T = 52, RING_MINIMUM_T_COPY = 53;
// The ring's corroded inside diameter plus twice the tubesheet-face
// allowance, set before the sizing.
inline constexpr int RING_BI_FACE = 26;
// Word 32 (a rounded flange outside diameter, for a flange with no
// outside-diameter allowance and a ring allowance) is not kept: in that
// case the flange outside diameter A = C + 2E is itself rounded to the
// step, so the backing ring and its page take A.
// The rigidity of the backing ring (Appendix 2-14, loose form), the slot of
// component 25 (the slot of component 24 is one word lower; 87 and 85 hold
// the rigidity kind): K (66), KL (68), E (70), J of the thickness kept (72),
// that thickness (74), the moment factor f (76), the moment f Mmax (78), the
// raised thickness (80; 0 when the first one passed), the minimum bolt
// spacing (82), the thickness kept plus the ring allowance (84), the
// rigidity kind (87) and a given thickness less the allowance (90; 0: none).
inline constexpr int RIGIDITY_K = 66, RIGIDITY_KL = 68, RIGIDITY_E = 70, RIGIDITY_J = 72;
inline constexpr int RIGIDITY_T = 74, RIGIDITY_F = 76, RIGIDITY_MOMENT = 78;
inline constexpr int RIGIDITY_T_RAISED = 80, RIGIDITY_BOLT_SPACING = 82, RIGIDITY_T_CA = 84;
inline constexpr int RIGIDITY_KIND = 87, RIGIDITY_GIVEN_T = 90;
// An allowance to take off a given flange thickness (above 0), or none
// (below 0): input item 3442, the sixth of the allowances given; at 0 the
// flange's facing allowance cf is taken.
inline constexpr int GIVEN_FLANGE_CA = 48;
}  // namespace fhd

// The cover record, stored as the records of the floating-head cover
// (component 6): words 1 to 120 in the layout of a head's record (the words
// named in parts/shells/cylinder_record.h and head_record.h), kept in part 1
// (words 1 to 50) and part 2 (words 51 to 120).
struct IfhCoverRecord {
    static constexpr int kPart1Words = 50;
    Cells<float, 50>& part1;
    Cells<float, 70>& part2;
    // Word n (1 to 120) of the cover record.
    float& word(int n) { return n <= kPart1Words ? part1(n) : part2(n - kPart1Words); }
};

// Header word w of a material (property kind 1); 0 without a material.
float material_header_word(float material, int w);

// One calculation of the floating head from the argument block `in` (design
// pass or rating pass, word 76). The flange working record XFL holds the
// results; `flange_od` receives the flange outside diameter A. False when
// the calculation gave no design (its Error message says why).
bool B_SIFHF(Cells<float, 80>& in, float& flange_od, IfhCoverRecord cover);

}  // namespace hx
