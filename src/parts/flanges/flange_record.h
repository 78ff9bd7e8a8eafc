// XFL, the flange working record in its calculation layout: words 1 to 500
// of the component write buffer, every word a single-precision real (type
// codes, counts and material numbers are whole numbers held as reals). The
// designed-flange calculation fills it and the flange drivers store it as
// records 1 to 5 of the flange's component.
//
// The words are reached through their names below, never by bare numbers:
// XFL(xfl::K) is K = A/B of the flange evaluated last. Words 101 to 180 hold
// the load, moment and stress block of the flange evaluated last; words 181
// to 260 keep the flange's own copy of that block, taken after every
// evaluation of the flange and kept while a mating flange is evaluated (a
// nozzle flange's weld size is WELD + OWN_BLOCK_OFFSET, word 186; a body
// flange's weld height HUB_LENGTH_USED + OWN_BLOCK_OFFSET, word 254).
#pragma once

#include "data/engine_state.h"

namespace hx {

inline constexpr int kXflWords = 500;

namespace xfl {
// Thicknesses returned by the flange load routine.
inline constexpr int MATING_THICKNESS = 1;        // TKAS of the mating call
inline constexpr int MATING_LOOSE_THICKNESS = 2;  // OTKAS of the mating call
inline constexpr int THICKNESS_RETURNED = 3;      // TKAS
inline constexpr int LOOSE_THICKNESS = 4;         // OTKAS
// Layout.
inline constexpr int PARTNER_VALUE = 5;     // CALC_ARGS word 158 when positive
inline constexpr int OUTSIDE_DIAMETER = 6;  // A
inline constexpr int BOLT_CIRCLE = 7;       // C
inline constexpr int GASKET_OD = 8;         // flange gasket outside diameter
inline constexpr int BOLT_COUNT = 9;        // n
inline constexpr int BOLT_DIAMETER = 10;    // d
inline constexpr int GASKET_WIDTH = 11;     // N
inline constexpr int SFO_MATING = 12;       // mating flange allowable, its design temperature
inline constexpr int SFO = 13;              // flange allowable, design temperature
inline constexpr int SFA_MATING = 14;       // mating flange allowable, ambient
inline constexpr int SFA = 15;              // flange allowable, ambient
inline constexpr int SB = 17;               // bolt allowable, bolt temperature
inline constexpr int SA = 18;               // bolt allowable, ambient
inline constexpr int HUB_G1_MATING = 25;
inline constexpr int HUB_G1 = 26;
inline constexpr int NECK_G0_MATING = 27;
inline constexpr int NECK_G0 = 28;
inline constexpr int HUB_LENGTH_MATING = 29;  // h'
inline constexpr int HUB_LENGTH = 30;         // h
inline constexpr int THICKNESS = 31;          // t (THACT)
inline constexpr int RIB_LENGTH = 32;         // Lr
inline constexpr int RIB_WIDTH = 34;          // br
inline constexpr int FLANGE_FAMILY = 38;
inline constexpr int MATING_FAMILY = 39;
inline constexpr int JOINT_KIND = 40;
inline constexpr int PASS_COUNT = 41;            // CALC_ARGS word 7
inline constexpr int GASKET_INSIDE_SWITCH = 42;  // CALC_ARGS word 12
inline constexpr int THICKNESS_MATING = 43;      // t'
inline constexpr int HUB_SLOPE_MATING = 44;
inline constexpr int HUB_SLOPE = 45;
inline constexpr int SPACING_FACTOR = 46;         // CFL of the flange call
inline constexpr int SPACING_FACTOR_MATING = 47;  // CFL of the mating call
inline constexpr int GASKET_THICKNESS = 48;
// Lap joints: lap outside diameters of the flange and the mating flange.
inline constexpr int LAP_OD = 54;
inline constexpr int LAP_OD_MATING = 55;
inline constexpr int B0 = 49;              // basic seating width
inline constexpr int BOLT_ROOT_AREA = 50;  // one bolt
inline constexpr int CONTACT_WIDTH = 51;   // raised-face width w
inline constexpr int FACING_SKETCH = 52;
inline constexpr int FACING_COLUMN = 53;
inline constexpr int G0_ROUNDED = 56;  // g0 rounded up to the thickness step
inline constexpr int G0_ROUNDED_MATING = 57;
inline constexpr int TYPE_CODE = 64;
inline constexpr int TYPE_CODE_MATING = 65;
inline constexpr int MAWP_MATING = 66;       // DMAWP of the mating call
inline constexpr int MAWP = 67;              // DMAWP of the flange call
inline constexpr int BOLT_MAWP_MATING = 70;  // Sb Ab / (Hp' + Ah')
inline constexpr int BOLT_MAWP = 71;         // Sb Ab / (Hp + Ah); BPSIG
inline constexpr int FACING_SKETCH_MATING = 75;
inline constexpr int GASKET_OD_MATING = 82;
inline constexpr int GASKET_WIDTH_MATING = 83;
inline constexpr int GASKET_THICKNESS_MATING = 84;
inline constexpr int B0_MATING = 86;
inline constexpr int FACING_COLUMN_MATING = 87;
inline constexpr int WM1 = 88;  // operating bolt load, flange gasket
inline constexpr int WM1_MATING = 89;
inline constexpr int WM2 = 90;  // seating bolt load, flange gasket
inline constexpr int WM2_MATING = 91;
inline constexpr int B_EFFECTIVE = 92;         // effective seating width b
inline constexpr int B_EFFECTIVE_MATING = 93;  // b'
inline constexpr int GASKET_M = 94;
inline constexpr int GASKET_M_MATING = 95;
inline constexpr int GASKET_Y = 96;
inline constexpr int GASKET_Y_MATING = 97;
inline constexpr int N_MIN = 98;
inline constexpr int N_MIN_MATING = 99;
// Mating side of the bolt area and hub base (kept outside the load block's
// use by the load routine).
inline constexpr int AM_GASKET_MATING = 101;  // required area of the mating gasket
inline constexpr int DH_MATING = 102;
inline constexpr int WELD_MATING = 103;
inline constexpr int DH = 105;    // hub base diameter of the flange
inline constexpr int WELD = 106;  // fillet weld size w
// Load, moment and stress block of the flange evaluated last (101-180).
inline constexpr int AM_GASKET = 104;  // required area of this gasket
inline constexpr int WM2_LOAD = 107;   // Wm2 (HGYXI)
inline constexpr int HP = 108;         // joint-contact compression load
inline constexpr int H = 109;          // hydrostatic end force
inline constexpr int AM = 110;         // required bolt area
inline constexpr int AB = 111;         // actual bolt root area
inline constexpr int W = 112;          // flange design bolt load
inline constexpr int WM1_LOAD = 113;   // Wm1
inline constexpr int TWENTY_G1 = 114;
inline constexpr int HD = 115;
inline constexpr int HG = 116;
inline constexpr int HT = 117;
inline constexpr int ARM_HD = 118;
inline constexpr int ARM_HG = 119;
inline constexpr int ARM_HT = 120;
inline constexpr int MD = 121;
inline constexpr int MG = 122;
inline constexpr int MT = 123;
inline constexpr int MO = 124;       // operating moment
inline constexpr int MG_SEAT = 125;  // seating moment W hG
inline constexpr int M_DESIGN = 126;
inline constexpr int MG_SCALED = 127;  // Mg Sfo/Sfa
inline constexpr int M_PER_B = 128;
inline constexpr int SPACING_CORRECTION = 129;
inline constexpr int K = 130;
inline constexpr int T = 131;
inline constexpr int Z = 132;
inline constexpr int Y = 133;
inline constexpr int U = 134;
inline constexpr int G1_OVER_G0 = 135;
inline constexpr int D_FACTOR = 136;  // d = U h0 g0^2 / V
inline constexpr int H0 = 137;
inline constexpr int H_OVER_H0 = 138;
inline constexpr int F = 139;
inline constexpr int V = 140;
inline constexpr int SMALL_F = 141;  // f, at least 1
inline constexpr int E = 142;
inline constexpr int ALPHA = 143;
inline constexpr int BETA = 144;
inline constexpr int GAMMA = 145;
inline constexpr int DELTA = 146;
inline constexpr int LAMBDA = 147;
inline constexpr int SH = 148;
inline constexpr int SR = 149;
inline constexpr int ST = 150;
inline constexpr int SH_SR_MEAN = 151;
inline constexpr int SH_ST_MEAN = 152;
inline constexpr int HD_LOOSE = 153;  // HD' with B'
inline constexpr int HT_LOOSE = 154;
inline constexpr int ARM_HD_LOOSE = 155;
inline constexpr int ARM_HT_LOOSE = 156;
inline constexpr int MD_LOOSE = 157;
inline constexpr int MT_LOOSE = 158;
inline constexpr int MO_LOOSE = 159;
inline constexpr int M_DESIGN_LOOSE = 160;
inline constexpr int M_PER_B_LOOSE = 161;
inline constexpr int Y_LOOSE = 162;
inline constexpr int K_LOOSE = 163;
inline constexpr int G0 = 164;
inline constexpr int G1 = 165;
inline constexpr int R = 166;
inline constexpr int BORE_IFLG_12 = 167;
inline constexpr int BORE_IFLG_03 = 168;
inline constexpr int G_MATING = 169;    // G'
inline constexpr int G_REACTION = 170;  // G
inline constexpr int LOOSE_T_UNROUNDED = 171;
inline constexpr int BORE = 172;        // B
inline constexpr int BORE_LOOSE = 173;  // B'
inline constexpr int HUB_LENGTH_USED = 174;
inline constexpr int SEATING_CHECK_MOMENT = 175;
inline constexpr int SH_ALLOWABLE = 176;
inline constexpr int B1 = 177;
inline constexpr int LOOSE_STRESS = 178;
inline constexpr int LOOSE_T = 179;
inline constexpr int A_USED = 180;
// Second-pressure results kept in the own block (IFLG 3).
inline constexpr int H2 = 189;
inline constexpr int HD2 = 195;
inline constexpr int HT2 = 197;
inline constexpr int MO2 = 204;
inline constexpr int HD2_ARM = 221;
inline constexpr int HT2_ARM = 222;
inline constexpr int HD2_LOOSE = 233;
inline constexpr int HT2_LOOSE = 234;
inline constexpr int MO2_LOOSE = 239;
// Identification.
inline constexpr int FLANGE_MATERIAL = 261;
inline constexpr int MATING_MATERIAL = 262;
inline constexpr int CALLER_COMPONENT = 264;
inline constexpr int PRESSURE = 265;
inline constexpr int PRESSURE_MATING = 266;
inline constexpr int TEMPERATURE = 269;
inline constexpr int TEMPERATURE_MATING = 270;
inline constexpr int CORROSION = 271;
inline constexpr int CORROSION_MATING = 272;
inline constexpr int EDGE_WIDTH = 275;            // (A - C)/2
inline constexpr int HUB_CLEARANCE = 276;         // (C - Dh)/2
inline constexpr int HUB_CLEARANCE_MATING = 277;  // (C - Dh')/2
inline constexpr int GASKET_MATERIAL = 278;
inline constexpr int GASKET_MATERIAL_MATING = 279;
inline constexpr int BOLT_MATERIAL = 280;
inline constexpr int LAP_RING_INPUT = 285;  // CALC_ARGS word 156
inline constexpr int COVER_INPUT = 286;     // CALC_ARGS word 151
// Pass-partition rib factors a and b, and the rib gasket width.
inline constexpr int RIB_FACTOR_A = 281;
inline constexpr int RIB_FACTOR_B = 282;
inline constexpr int RIB_GASKET_WIDTH = 283;
// Rigidity record (309-324) and the flange's own copy (325-340).
inline constexpr int RIG_MO = 309;
inline constexpr int RIG_MG = 310;
inline constexpr int RIG_V = 311;
inline constexpr int RIG_LAMBDA = 312;
inline constexpr int RIG_E_DESIGN = 313;
inline constexpr int RIG_E_AMBIENT = 314;
inline constexpr int RIG_G0 = 315;
inline constexpr int RIG_H0 = 316;
inline constexpr int RIG_TYPE = 317;
inline constexpr int RIG_T = 318;
inline constexpr int RIG_K = 319;
inline constexpr int RIG_J_SEATING = 320;
inline constexpr int RIG_J_OPERATING = 321;
inline constexpr int RIG_KL = 322;
inline constexpr int RIG_KI = 323;
inline constexpr int RIG_CORROSION = 324;
inline constexpr int RIG_OWN_COPY = 325;
// Second pressure and vacuum words.
inline constexpr int SECOND_PRESSURE_MATING = 361;  // |CALC_ARGS word 24|
inline constexpr int SECOND_PRESSURE = 362;         // |CALC_ARGS word 25|
inline constexpr int SECOND_END_FORCE = 363;
inline constexpr int HD_VACUUM = 365;
inline constexpr int HD_LOOSE_VACUUM = 366;
inline constexpr int HT_VACUUM = 367;
inline constexpr int MG_COPY = 368;
inline constexpr int M_VACUUM = 369;
inline constexpr int HT_LOOSE_VACUUM = 371;
inline constexpr int M_LOOSE_VACUUM = 372;
// Outer rings of retained-ring gaskets: widths and outside diameters of the
// flange and the mating gasket.
inline constexpr int RETAINED_RING_WIDTH = 373;
inline constexpr int RETAINED_RING_WIDTH_MATING = 374;
inline constexpr int RETAINED_RING_OD = 375;
inline constexpr int RETAINED_RING_OD_MATING = 376;
inline constexpr int GASKET_STRESS_AB_SA = 377;
// 386, 388, 390: words 365, 367, 369 after the flange's call; 387, 389, 391
// after the mating call.
inline constexpr int VACUUM_COPY = 386;
inline constexpr int RIB_WIDTH_MATING = 384;
inline constexpr int RIB_LENGTH_MATING = 385;
inline constexpr int GASKET_STRESS_CLEARANCE = 378;
// Inner rings of inner-ring gaskets: width and diameter of each gasket.
inline constexpr int INNER_RING_WIDTH = 380;
inline constexpr int INNER_RING_DIAMETER = 381;
inline constexpr int INNER_RING_WIDTH_MATING = 382;
inline constexpr int INNER_RING_DIAMETER_MATING = 383;
inline constexpr int GASKET_STRESS = 401;  // Sg = Ab Sa / (pi N G + 2 br Lr)
inline constexpr int GASKET_STRESS_MATING = 402;
inline constexpr int PE = 405;              // pressure equivalent of external loads
inline constexpr int PE_MATING = 406;       // the same at G'
inline constexpr int EXT_MOMENT = 407;      // ME
inline constexpr int EXT_FORCE = 408;       // FA
inline constexpr int DUAL_CHECK_SET = 411;  // type codes 11-14, 18-20, 25-27
inline constexpr int LOOSE_SET = 412;       // 16, 17, 31, 32
// A flange designed both as integral and as loose: 1 when its loose-type
// thickness governs (the greater, or at equal thicknesses the check nearer
// its allowable), for the flange and for the mating flange.
inline constexpr int LOOSE_GOVERNS = 350;
inline constexpr int LOOSE_GOVERNS_MATING = 352;
// Hub stress limits (2.5 Sn hubbed, else 1.5 Sn) and 1.5 Sfo of both
// flanges.
inline constexpr int HUB_STRESS_LIMIT = 413;
inline constexpr int HUB_STRESS_LIMIT_MATING = 414;
inline constexpr int RING_STRESS_LIMIT = 415;
inline constexpr int RING_STRESS_LIMIT_MATING = 416;
inline constexpr int AB_OVER_AM = 421;
// Lap joints: load diameters DL, DL'; the stub shear check.
inline constexpr int LAP_LOAD_DIAMETER = 423;
inline constexpr int LAP_LOAD_DIAMETER_MATING = 424;
inline constexpr int STUB_LOAD = 425;
inline constexpr int STUB_DIAMETER = 426;
inline constexpr int STUB_THICKNESS = 427;
inline constexpr int STUB_SHEAR = 428;
inline constexpr int MIN_BOLT_SPACING = 429;
inline constexpr int BOLT_HOLE = 430;
inline constexpr int FF_A = 431;  // full face: A, B, hG of the flange (431-433)
inline constexpr int FF_B = 432;
inline constexpr int FF_HG = 433;
inline constexpr int FF_WF = 439;  // W - H
inline constexpr int FF_RING_STRESS = 441;
inline constexpr int FF_A_MATING = 442;  // full face: A, B, hG of the mating flange

// Partner parts: the tubesheet extension acting as a flange.
inline constexpr int TS_EXT_ALLOWABLE = 16;      // S at the design temperature
inline constexpr int TS_EXT_SUM_MOMENT = 35;     // partner sum of the lever shifts
inline constexpr int TS_EXT_GASKET_MOMENT = 36;  // W (Gr - G used) / 2
inline constexpr int TS_EXT_MAWP = 69;           // governing Wm1 / (Hp + Ah)
inline constexpr int TS_EXT_THICKNESS_RAW = 81;  // before rounding
inline constexpr int TS_EXT_B = 284;             // B' = Dn' + 1/8 in
inline constexpr int TS_EXT_HG = 288;
inline constexpr int TS_EXT_M_OVER_B = 289;
inline constexpr int TS_EXT_REACTION = 290;  // reaction diameter Gr
inline constexpr int TS_EXT_LOAD = 291;      // W
inline constexpr int TS_EXT_K = 292;
inline constexpr int TS_EXT_Y = 293;
inline constexpr int TS_EXT_AMBIENT_ALLOWABLE = 298;
inline constexpr int TS_EXT_MATERIAL = 299;
inline constexpr int TS_EXT_CODE2_WORDS = 301;  // 301-302
// Partner parts: the bolted flat cover.
inline constexpr int COVER_T_OPERATING = 19;
inline constexpr int COVER_T_SEATING = 20;
inline constexpr int COVER_T_DEFLECTION = 21;
inline constexpr int COVER_T_REQUIRED = 22;
inline constexpr int COVER_S = 23;
inline constexpr int COVER_SA = 24;
inline constexpr int COVER_EM = 33;
inline constexpr int COVER_C_GIVEN = 59;
inline constexpr int COVER_MAWP = 68;
inline constexpr int COVER_DEFLECTION = 72;
inline constexpr int COVER_DEFLECTION_LIMIT = 73;
inline constexpr int COVER_T_DEFLECTION_NEED = 74;
inline constexpr int COVER_E_GIVEN = 76;
inline constexpr int COVER_C = 77;
inline constexpr int COVER_E = 78;
inline constexpr int COVER_X = 79;
inline constexpr int COVER_G = 100;
inline constexpr int COVER_FETCH_WORDS = 346;  // 346-349
inline constexpr int COVER_CLADDING = 379;
inline constexpr int CODE2_WORDS = 60;  // 60-63

// First and last word of the load, moment and stress block, and the offset
// of the flange's own copy of it.
inline constexpr int BLOCK_FIRST = 101;
inline constexpr int BLOCK_LAST = 180;
inline constexpr int OWN_BLOCK_OFFSET = 80;
}  // namespace xfl

// Word n (1..500) of the calculation layout. A word number outside the
// record is an engine fault in every build: the record is written through
// names, so a wrong number is a coding fault, not an input condition.
WordLvalue XFL(long long n, const ReadPlace& at = ReadPlace::current());

// Clear words 1 to 500 (the start of every designed-flange call).
void clear_xfl();

// Copy the load block 101-180 to the flange's own block 181-260, and the
// rigidity record 309-324 to 325-340: after each evaluation of the flange,
// before a mating flange is evaluated.
void keep_own_flange_block();

}  // namespace hx
