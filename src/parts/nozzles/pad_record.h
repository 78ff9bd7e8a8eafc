// Words of the stored record set of an opening's pad (components 91 to 100
// and 161 to 170), counted from 1 over the whole set (record 1 words 1 to
// 100, record 2 words 101 to 200, record 3 words 201 to 300, ...), as the
// opening-reinforcement calculation stores them and the reinforcement pages
// read them. Lengths in the job's length unit, areas in its square, stresses
// and pressures in the stress unit, forces in the force unit. All areas are
// in the corroded state.
#pragma once

namespace hx::pad {

// ---- Record 1: the welds, the pad, the areas of UG-37 and the loads of UG-41.
inline constexpr int NECK_TO_PAD_WELD = 1;  // w41, neck-to-pad fillet leg (with a pad; else 0)
inline constexpr int PAD_WELD = 2;          // w42, pad's outer fillet leg (with a pad; else 0)
inline constexpr int NECK_WELD = 3;         // w41, neck-to-shell fillet leg (no pad; else 0)
inline constexpr int PAD_THICKNESS = 4;     // te
inline constexpr int PAD_DIAMETER = 5;      // Dp, pad outside diameter (0: no pad)
inline constexpr int PAD_NECK_OD = 6;       // Do, the neck's outside diameter the pad fits on
inline constexpr int A1 = 7;                // A1, the shell's excess area
inline constexpr int A2 = 8;                // A2, the neck's excess area
inline constexpr int WELD_AREAS = 9;        // A41 + A42 + A43
inline constexpr int REQUIRED = 10;         // A, the required area (divided by the margin m)
inline constexpr int A5 = 11;               // A5, the pad's area
inline constexpr int LARGE = 12;            // 1 for a large opening (Appendix 1-7)
// UG-41 strengths of the weld and wall elements (force):
inline constexpr int FILLET_STRENGTH = 17;      // neck's outer fillet in shear
inline constexpr int NECK_SHEAR_STRENGTH = 18;  // neck wall in shear
inline constexpr int GROOVE_STRENGTH = 19;      // groove weld in tension
inline constexpr int PAD_WELD_STRENGTH = 20;    // pad's outer fillet in shear
inline constexpr int P11 = 21;                  // strength of path 1-1
inline constexpr int P22 = 22;                  // strength of path 2-2
inline constexpr int P33 = 23;                  // strength of path 3-3
inline constexpr int LOAD = 24;                 // W, the total load the welds carry
inline constexpr int WELD_FOR_PAD = 26;         // g, the fillet leg that replaces a pad (0: none)
inline constexpr int INNER_WELD = 27;           // w43, inner fillet leg
inline constexpr int HL = 28;                   // limit normal to the wall (UG-40)
inline constexpr int LIMIT = 29;                // L, half-width limit parallel to the wall
inline constexpr int RAISED_NECK_T = 30;        // tn of a neck raised by the sizing (0: not raised)
inline constexpr int PAD_MATERIAL = 31;         // pad material number (0: no pad)
inline constexpr int PAD_STRESS = 32;           // Sp, pad allowable stress
inline constexpr int FR2 = 33;                  // fr2 = Sn / Sv
inline constexpr int FR4 = 34;                  // fr4 = Sp / Sv
inline constexpr int LIMIT_AGAIN = 35;          // L once more
inline constexpr int INWARD_PROJECTION = 36;    // h, the neck's inward projection
inline constexpr int ADEQUATE = 37;             // 1 when adequate before any pad or neck raise
inline constexpr int A3 = 38;                   // A3, the inward projection's area
inline constexpr int PAD_DIAMETER_GIVEN = 45;   // Dp as given, else as computed
inline constexpr int SUM = 49;                  // A1 + A2 + A3 + A41 + A42 + A43 + A5
inline constexpr int CHORD = 50;                // chord of a hillside opening's cut (0: none)
inline constexpr int OFFSET = 51;               // offset of the opening from the host's axis
inline constexpr int TAV = 52;                  // t - tol - c, the host wall that counts
inline constexpr int FR1 = 53;                  // fr1
inline constexpr int FR3 = 54;                  // fr3
inline constexpr int E1 = 55;                   // E1 of UG-37(a)
inline constexpr int OPENING_AGAIN = 56;        // d once more
inline constexpr int MAWP_HOT = 57;             // the opening's MAWP, hot and corroded
inline constexpr int MAWP_COLD = 58;            // the opening's MAWP, cold and new
inline constexpr int TR = 59;                   // tr, required host thickness (E = 1)
inline constexpr int TRN = 60;                  // trn, required neck thickness
// The required thicknesses of UG-37(d) under external pressure, of the host
// (tre) and of the neck (trne): stored only when the host has external
// pressure, and 0 after the clear otherwise (the pages print "-").
inline constexpr int TRE = 63;
inline constexpr int TRNE = 64;
inline constexpr int EXT_REQUIRED = 65;  // Ae, UG-37(d)(1)
inline constexpr int EXT_SUM = 66;       // available area under external pressure
inline constexpr int OPENING = 67;       // d, the finished opening, corroded
inline constexpr int TNA = 68;           // tn - cn
inline constexpr int H3 = 69;            // the h that A3 counts
inline constexpr int FLAT = 70;          // 1 in a flat host (UG-39)
// The hillside chord's plane under external pressure: the available sum
// and Aeh.
inline constexpr int EXT_SUM_CHORD = 72;
inline constexpr int EXT_REQUIRED_CHORD = 74;
inline constexpr int SUM_CHORD = 75;            // available sum in the chord's plane
inline constexpr int SUM_AXIS = 76;             // available sum in the axis' plane (= SUM)
inline constexpr int PAD_GROOVE_STRENGTH = 77;  // pad's groove weld in tension
inline constexpr int TWO_THIRDS = 78;           // two-thirds of A, Appendix 1-7(a)
inline constexpr int SUM_WITHIN = 79;           // available sum within L'
inline constexpr int EXT_SUM_WITHIN = 80;       // available sum within L' under external pressure
// Words 81 to 200: the neck's record words 1 to 120.
inline constexpr int NECK_FIRST = 81;

// ---- Record 3 words 2 to 46: the large-opening stress check of
// Appendix 1-7(b) (written only when that check runs).
inline constexpr int LO_TN = 202;            // tn
inline constexpr int LO_T = 203;             // t
inline constexpr int LO_TE = 204;            // te within the limit
inline constexpr int LO_R = 205;             // R, shell inside radius
inline constexpr int LO_RM = 206;            // Rm, shell mean radius
inline constexpr int LO_RN = 207;            // Rn, neck inside radius
inline constexpr int LO_RNM = 208;           // Rnm, neck mean radius
inline constexpr int LO_RN_OVER_R = 209;     // Rn / R
inline constexpr int LO_T_ROOT_RMT = 212;    // t sqrt(Rm t)
inline constexpr int LO_PAD_WIDTH = 214;     // (Dp - Do) / 2
inline constexpr int LO_AREA = 217;          // area resisting the membrane force
inline constexpr int LO_SM = 218;            // Sm, membrane stress
inline constexpr int LO_NEUTRAL_AXIS = 227;  // c, to the neutral axis
inline constexpr int LO_E = 228;             // e, to the shell's mid-wall
inline constexpr int LO_I = 234;             // I, moment of inertia
inline constexpr int LO_M = 235;             // M, bending moment
inline constexpr int LO_SB = 236;            // Sb, bending stress
inline constexpr int LO_SM_SB = 238;         // Sm + Sb
inline constexpr int LO_ALLOWABLE_SB = 239;  // 1.5 S
// 1 when the large-opening stress check (Appendix 1-7(b)) applies, else 0;
// words 201 to 249 are written only when that check runs.
inline constexpr int LARGE_OPENING_CHECK = 240;
inline constexpr int LO_S = 241;                // S
inline constexpr int LO_ROOT_RT = 242;          // 3.4 sqrt(R t)
inline constexpr int LO_SHELL_LIMIT = 243;      // sqrt(Rm t)
inline constexpr int LO_NECK_LIMIT = 244;       // te + sqrt(Rnm tn)
inline constexpr int LO_SHELL_LIMIT_16T = 245;  // 16 t
inline constexpr int LO_NECK_LIMIT_16T = 246;   // 16 tn + te

// ---- Record 3 words 51 to 83: the terms of the area pages.
// A1 over the width 2 L - d and over 2 (t + tn), each less the neck's share
// 2 tn (E1 t - F tr)(1 - fr1), and the larger taken.
inline constexpr int A1_FIRST = 251;
inline constexpr int WIDTH_LESS_D = 252;  // 2 L - d
inline constexpr int E1_AREAS = 253;      // E1
inline constexpr int TAV_AREAS = 254;     // t - tol - c
inline constexpr int F = 255;             // F, correction factor of Fig. UG-37
inline constexpr int TR_AREAS = 256;      // tr
inline constexpr int TNA_AREAS = 257;     // tn - cn
inline constexpr int FR1_AREAS = 258;     // fr1
inline constexpr int A1_SECOND = 259;
inline constexpr int A1_AREAS = 260;  // A1, the larger of the two
inline constexpr int A2_FIRST = 263;  // A2 = 5 (tn - trn) fr2 t
// A2 = 2 (tn - trn)(2.5 tn + te) fr2 with a pad, 5 (tn - trn) fr2 tn without
inline constexpr int A2_SECOND = 264;
inline constexpr int A2_AREAS = 265;   // A2, the least
inline constexpr int A3_FIRST = 266;   // A3 = 5 t ti fr2
inline constexpr int A3_SECOND = 267;  // A3 = 5 ti ti fr2
inline constexpr int A3_THIRD = 268;   // A3 = 2 h ti fr2
inline constexpr int A3_AREAS = 269;   // A3, the least
inline constexpr int A41 = 270;        // A41, outer neck fillet
inline constexpr int A42 = 271;        // A42, outer pad fillet
inline constexpr int A43 = 272;        // A43, inner fillet
inline constexpr int WELD_SUM = 273;   // A41 + A42 + A43
// The two forms of A1e and A2e of UG-37(d) and the larger / lesser taken.
inline constexpr int A1E_FIRST = 274;
inline constexpr int A1E_SECOND = 275;
inline constexpr int A1E = 276;
inline constexpr int A2E_FIRST = 277;
inline constexpr int A2E_SECOND = 278;
inline constexpr int A2E = 279;
inline constexpr int OPENING_CHORD_PLANE = 281;  // d (the plane of the axis)
inline constexpr int CHORD_AREAS = 282;          // the hillside chord
inline constexpr int OPENING_AREAS = 283;        // d on the area page
// The minimum attachment welds of UW-16(c) and Fig. UW-16.1 (record 3
// words 84 to 96 of the set), on the nominal walls:
inline constexpr int UW16_TMIN = 284;          // tmin of the neck's fillet
inline constexpr int UW16_TMIN_PAD = 285;      // tmin of the pad's outer fillet
inline constexpr int UW16_TC = 286;            // least throat tc = min(1/4 in, 0.7 tmin)
inline constexpr int W41_AREAS = 288;          // w41
inline constexpr int UW16_PAD_REQUIRED = 289;  // least pad throat 0.5 tmin
inline constexpr int W42_AREAS = 290;          // w42
// The check's state: 0 not made (the VIII-2 4.5 route, the neck check, an
// opening left without a record), 1 every weld checked meets its least
// size, 2 a weld falls short.
inline constexpr int UW16_VERDICT = 291;
inline constexpr int UW16_NECK_CHECKED = 292;  // 1 when the neck's fillet is checked
inline constexpr int UW16_PAD_THROAT = 295;    // 0.7 w42
inline constexpr int UW16_THROAT = 296;        // 0.7 w41
// UG-41 loads of the three failure paths (force).
inline constexpr int W11 = 297;
inline constexpr int W22 = 298;
inline constexpr int W33 = 299;

// ---- Record 4: the hillside plane, the two welds of "(i)", "(j)", "(k)",
// the limits of a large opening and the verdicts.
inline constexpr int F_CHORD = 301;         // F' of the chord's plane
inline constexpr int A1_CHORD = 302;        // A1 in the chord's plane
inline constexpr int REQUIRED_CHORD = 303;  // Ah (divided by the margin m)
inline constexpr int REQUIRED_AXIS = 304;   // A (divided by the margin m)
inline constexpr int A1E_CHORD = 305;       // A1e in the chord's plane
inline constexpr int TWO_WELD_TW = 306;     // tw of UW-16(d) (also word 307)
inline constexpr int TWO_WELD_TW_AGAIN = 307;
inline constexpr int TWO_WELD_THROAT1 = 308;  // t1
inline constexpr int TWO_WELD_THROAT2 = 309;  // t2
inline constexpr int TWO_WELD_LEG1 = 310;
inline constexpr int TWO_WELD_LEG2 = 311;
inline constexpr int TWO_WELD_REQUIRED = 312;  // 1.25 tmin
inline constexpr int TWO_WELD_SUM = 313;       // t1 + t2
inline constexpr int PAD_WITHIN_AXIS = 314;    // pad length within 2 L'
inline constexpr int A5_CHORD = 315;           // A5 in the chord's plane
inline constexpr int PAD_LENGTH_CHORD = 316;   // pad length in the chord's plane
// The pressure-area pages' values (the mean-radius evaluation):
inline constexpr int PA_PAD_THICKNESS = 318;  // te
inline constexpr int PA_PAD_WIDTH = 319;      // Wp
inline constexpr int PA_LR = 321;             // LR, limit along the shell
inline constexpr int PA_LH = 322;             // LH, limit along the neck
inline constexpr int PA_LH_ROOT = 323;        // 0.78 sqrt(Rn tn) + t
inline constexpr int PA_LH_PROJECTION = 324;  // t + Lpr
inline constexpr int PA_LH_PAD = 325;         // 8 (t + te)
inline constexpr int PA_NECK_DIAMETER = 326;  // 2 Rn, effective
inline constexpr int PA_TEFF = 327;           // t, effective
inline constexpr int PA_HOST_DIAMETER = 328;  // D, host inside diameter
inline constexpr int PA_LAMBDA = 329;         // lambda
inline constexpr int PA_W41 = 336;            // w41 of the method's own evaluation
inline constexpr int PA_AT = 337;             // AT, total area
inline constexpr int PA_A1 = 338;
inline constexpr int PA_A2 = 339;
inline constexpr int PA_A3 = 340;
inline constexpr int PA_A41 = 341;
inline constexpr int PA_R = 342;   // R, host mean radius
inline constexpr int PA_AP = 344;  // Ap, pressure area
inline constexpr int PA_PMAX1 = 345;
inline constexpr int PA_PMAX2 = 346;
inline constexpr int PA_PMAX = 347;
inline constexpr int PA_PRESSURE = 348;   // P, the design pressure
inline constexpr int STEPPED_LPR3 = 351;  // Lpr3 of a neck of two thicknesses (0: one)
inline constexpr int STEPPED_TN2 = 352;   // tn2 of a neck of two thicknesses (0: one)
inline constexpr int PA_FRN = 353;        // min(Sn / Sv, 1)
inline constexpr int PA_FRP = 354;        // min(Sp / Sv, 1) (0: no pad)
inline constexpr int PA_LAMBDA_AGAIN = 355;
inline constexpr int PA_W42 = 356;  // w42 (0: no pad)
inline constexpr int PA_W43 = 357;  // w43 (0: no inward projection)
inline constexpr int PA_A42 = 358;
inline constexpr int PA_A43 = 359;
inline constexpr int PA_A5 = 362;
inline constexpr int PA_SIGMA_AVG = 365;
inline constexpr int PA_SIGMA_CIRC = 366;
inline constexpr int PA_PL = 367;             // PL, local primary membrane stress
inline constexpr int PA_ALLOWABLE = 368;      // Sallow = 1.5 S
inline constexpr int WIDTH_CHORD = 369;       // width of the chord's plane
inline constexpr int WIDTH_AXIS = 370;        // 2 L - d
inline constexpr int LIMIT_CHORD = 371;       // 0.75 of the chord plane's width
inline constexpr int LIMIT_AXIS = 372;        // L' of Appendix 1-7(a)
inline constexpr int PAD_WITHIN_CHORD = 373;  // 0.75 of the pad's length in the chord's plane
inline constexpr int A1_WITHIN_CHORD = 374;
inline constexpr int A1_WITHIN = 375;  // A1 within L'
// A5 within the limit. The large-opening check stores it within L' of the
// axis; a hillside opening's store replaces it by A5 within 0.75 of the
// chord plane's pad length, the value its page prints.
inline constexpr int A5_WITHIN = 376;
inline constexpr int SUM_WITHIN_AGAIN = 377;
inline constexpr int SUM_WITHIN_CHORD = 378;
inline constexpr int TWO_THIRDS_CHORD = 379;  // two-thirds of Ah
// The pressure-area path word: the calculation always leaves it 0.
inline constexpr int PRESSURE_AREA_PATH = 380;
inline constexpr int PA_RN = 381;       // Rn, effective neck radius
inline constexpr int PAD_FACTOR = 382;  // fp, the share of A5 that counts
inline constexpr int A2_LN = 383;       // 2 Ln (tn - trn) fr2
// 1 when a given outward projection Ln of the neck limits A2 (UG-40).
inline constexpr int LN_LIMITS_A2 = 384;
// The verdicts of the area pages: 1 adequate, 0 short.
inline constexpr int VERDICT_INTERNAL = 396;    // against A (and Ah)
inline constexpr int VERDICT_EXTERNAL = 397;    // against Ae (and Aeh)
inline constexpr int VERDICT_TWO_THIRDS = 398;  // two-thirds rule of a large opening

// ---- Record 5: the VIII-2 4.5 pressure-area method's own evaluation, and
// the hillside geometry.
inline constexpr int D2_T = 420;         // t
inline constexpr int D2_D_OVER_T = 421;  // D / t
inline constexpr int RN = 422;           // Rn, neck inside radius (corroded)
inline constexpr int D2_LR = 423;
inline constexpr int D2_LPR = 427;  // Lpr, outward projection
inline constexpr int D2_H = 428;    // inward projection
inline constexpr int D2_LH = 429;
inline constexpr int D2_LH1 = 430;
inline constexpr int D2_LH2 = 431;
inline constexpr int D2_LH3 = 432;
inline constexpr int D2_LI1 = 433;
inline constexpr int D2_LI2 = 434;
inline constexpr int D2_LI3 = 435;
inline constexpr int D2_LI = 436;
inline constexpr int D2_LAMBDA = 437;
// AT of the VIII-2 4.5 pressure-area method; the method runs only for a
// cylinder, a cone or an ellipsoidal, torispherical or hemispherical host.
inline constexpr int DIV2_AREA_AT = 438;
inline constexpr int D2_A1 = 440;
inline constexpr int D2_A2 = 441;
inline constexpr int D2_A3 = 442;
inline constexpr int D2_A5 = 443;
inline constexpr int D2_TEFF = 444;
inline constexpr int D2_FN = 446;  // fN (force)
inline constexpr int D2_FS = 447;  // fS
inline constexpr int D2_FY = 448;  // fY
inline constexpr int D2_RXN = 449;
inline constexpr int D2_RXS = 450;
inline constexpr int D2_SIGMA_AVG = 451;
inline constexpr int D2_SIGMA_CIRC = 452;
inline constexpr int D2_PL = 453;
inline constexpr int D2_EXTERNAL_PRESSURE = 454;  // P2
inline constexpr int D2_PLE = 462;                // PL at P2
inline constexpr int D2_SA = 463;                 // allowable at P2
inline constexpr int D2_PMAX1 = 464;
inline constexpr int D2_PMAX2 = 465;
inline constexpr int D2_PMAX = 466;
inline constexpr int D2_PMAX1E = 467;
inline constexpr int D2_PMAXE = 468;
inline constexpr int D2_AP = 469;
inline constexpr int D2_PAD_STRESS = 470;  // Sp (0: no pad)
inline constexpr int D2_OFFSET = 473;      // e, the nozzle's offset
// The off-axis arc of the method; a hillside opening's store replaces it
// by half its chord.
inline constexpr int HALF_CHORD = 475;
// A2 of the hillside chord's plane; for a VIII-2 neck of two thicknesses
// the method's A2 of the outer part.
inline constexpr int A2_CHORD = 477;
inline constexpr int STEPPED_CASE = 478;  // case of LH against the two lengths
inline constexpr int STEPPED_LPR4 = 479;
inline constexpr int STEPPED_LX3 = 480;
inline constexpr int STEPPED_LX4 = 481;
inline constexpr int STEPPED_A2_FULL = 482;
inline constexpr int STEPPED_A2_TAPER = 483;
inline constexpr int STEPPED_A2_UNIFORM = 484;
inline constexpr int D2_REFF = 485;  // effective radius of the limits and Rxs
inline constexpr int D2_F = 486;
inline constexpr int D2_KNUCKLE = 487;  // knuckle length
inline constexpr int D2_THETA = 488;
inline constexpr int D2_X = 489;
inline constexpr int HILLSIDE_E = 490;        // e, offset the cut was taken at
inline constexpr int HILLSIDE_R = 491;        // R, host radius of the cut
inline constexpr int HILLSIDE_HOST_28 = 492;  // host record word 28
inline constexpr int D2_PHI = 493;            // phi (radians)
inline constexpr int D2_THETA_AGAIN = 494;
inline constexpr int D2_THICKNESS_RATIO = 495;  // min(((t + te) / tn)^0.35, 1)
inline constexpr int A2E_CHORD = 498;
inline constexpr int A1E_WITHIN = 499;
inline constexpr int EXT_TWO_THIRDS = 500;  // two-thirds of Ae
inline constexpr int A1E_WITHIN_CHORD = 502;
inline constexpr int EXT_TWO_THIRDS_CHORD = 503;
inline constexpr int EXT_SUM_WITHIN_CHORD = 504;

}  // namespace hx::pad

// Record 5 of the set when the neck check by two indices decides the
// opening (no area replacement ran): its own layout of words 401 to 434.
namespace hx::pad::ratio {

inline constexpr int HOST_OD = 401;
inline constexpr int HOST_ID = 402;
inline constexpr int HOST_T = 403;  // T
inline constexpr int NECK_T = 404;  // tn
inline constexpr int NECK_OD = 405;
inline constexpr int NECK_ID = 406;
inline constexpr int LAMBDA = 407;
inline constexpr int NECK_REACH = 408;  // 0.5 sqrt(tn (Do - tn))
inline constexpr int INDEX1 = 409;
inline constexpr int INDEX2 = 410;
inline constexpr int RM_OVER_T = 411;
inline constexpr int REACH = 412;
inline constexpr int HOST_DM = 413;  // Dm, host mean diameter
inline constexpr int NECK_DM = 414;  // Do - tn
inline constexpr int SKETCH_CODE = 415;
inline constexpr int TR = 416;
inline constexpr int TEMPERATURE = 417;
inline constexpr int NECK_LIMIT_AGAIN = 418;  // the neck's time-dependent limit temperature
inline constexpr int HOST_YIELD = 419;
inline constexpr int HOST_TENSILE = 420;
inline constexpr int HOST_RATIO = 421;  // yield / tensile
inline constexpr int NECK_YIELD = 422;
inline constexpr int NECK_TENSILE = 423;
inline constexpr int NECK_RATIO = 424;
inline constexpr int RHO = 425;
inline constexpr int DT = 426;
inline constexpr int LIMIT1 = 427;
inline constexpr int LIMIT2 = 428;
inline constexpr int C1 = 429;
inline constexpr int C2 = 430;
inline constexpr int HOST_LIMIT = 431;  // the host's time-dependent limit temperature
inline constexpr int NECK_LIMIT = 432;
inline constexpr int RM_OVER_T_LIMIT = 433;
inline constexpr int R = 434;

}  // namespace hx::pad::ratio
