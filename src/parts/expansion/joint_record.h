// The record of a flanged-and-flued (thick) expansion joint, TEMA RCB-8, as
// EXJDES_New builds it in the six component read buffers (words 1 to 600)
// and stores it: component 118 for the new thicknesses, 119 for the
// corroded. The joint analysis (B_EXJANA) fills its own words in the same
// record. The words that the joint design, the fixed-tubesheet driver, the
// joint pages and the named-results export meet at are named here; every
// word not named is an analysis intermediate that only its writer and the
// joint pages use.
//
// A bellows stores component 118 with a layout of its own
// (bellows_record.h); a reader tells the two apart by the joint type in
// ZTYP(comp::EXP_JOINT) (93, 193, 96 and 97 are the bellows types).
#pragma once

namespace hx::jrec {

// The analysis's own words (B_EXJANA, B_EXJ_CHART_RATIOS). Element e is 1
// for the shell side at the plate's inner edge a, 2 for the outer-cylinder
// side at its outer edge b; a pair of words holds element 1 then element
// 2. Position p (0 to 3) is element 1 point 1, element 2 point 1, element
// 1 point 2, element 2 point 2.
//
// The functions of x = lambda L of element e: sin x sinh x, cos x cosh x,
// sinh x + sin x, F1 = (cosh x + cos x) / (sinh x + sin x), F2 = (sinh x -
// sin x) / (sinh x + sin x), F3 = (cosh x - cos x) / (sinh x + sin x), each
// a pair of words.
inline constexpr int SIN_SINH_FIRST = 1;
inline constexpr int COS_COSH_FIRST = 3;
inline constexpr int SINH_PLUS_SIN_FIRST = 5;
inline constexpr int F1_FIRST = 7;
inline constexpr int F2_FIRST = 9;
inline constexpr int F3_FIRST = 11;
// Per load case: the plate's radii a and b, and r*, the radius of the
// interior extreme of the plate moment (0 without plate pressure).
inline constexpr int CASE_RADIUS_A_FIRST = 13;
inline constexpr int CASE_RADIUS_B_FIRST = 20;
inline constexpr int CASE_RADIUS_STAR_FIRST = 27;
// X1, X2, the knuckle factors of the two elements.
inline constexpr int KNUCKLE_FACTOR_FIRST = 34;
// p, the axial load term of each load case.
inline constexpr int CASE_LOAD_TERM_FIRST = 36;
// x1 = lambda1 L1, x2 = lambda2 L2.
inline constexpr int ELEMENT_ARGUMENT_FIRST = 92;
// S1', S2' (knuckle length ratios, at least 0.4), P1, P2 (thickness
// ratios), U1, U2 (modulus ratios) of the knuckle fit.
inline constexpr int KNUCKLE_LENGTH_RATIO_FIRST = 96;
inline constexpr int THICKNESS_RATIO_FIRST = 98;
inline constexpr int MODULUS_RATIO_FIRST = 100;
// The knuckle fit's values aQ, aR, aS, aT and z, each a pair.
inline constexpr int FIT_AQ_FIRST = 102;
inline constexpr int FIT_AR_FIRST = 104;
inline constexpr int FIT_AS_FIRST = 106;
inline constexpr int FIT_AT_FIRST = 108;
inline constexpr int FIT_Z_FIRST = 110;
// Per load case: q, the plate pressure; Na, the axial force at a; wa and
// wb, the membrane radial displacements at a and b; the pressure parts of
// the load terms R1 and R2; Ma and Mb, the edge moments; and the plate
// moment coefficients B, A, C and D of M(r) = A / r^2 + B + C r^2 + D
// ln(r / b).
inline constexpr int CASE_PRESSURE_FIRST = 112;
inline constexpr int CASE_AXIAL_FORCE_FIRST = 119;
inline constexpr int CASE_DISPLACEMENT_A_FIRST = 126;
inline constexpr int CASE_DISPLACEMENT_B_FIRST = 133;
inline constexpr int CASE_R1_PRESSURE_FIRST = 140;
inline constexpr int CASE_R2_PRESSURE_FIRST = 147;
inline constexpr int CASE_MOMENT_A_FIRST = 154;
inline constexpr int CASE_MOMENT_B_FIRST = 161;
inline constexpr int CASE_COEFF_B_FIRST = 168;
inline constexpr int CASE_COEFF_A_FIRST = 175;
inline constexpr int CASE_COEFF_C_FIRST = 182;
inline constexpr int CASE_COEFF_D_FIRST = 189;
// s, the start of each of the four positions along its element.
inline constexpr int POINT_START_FIRST = 196;
// Per element (pairs): its radius, the wall at its second point, its
// modulus, its edge moment of the last load case, its rigidity, lambda
// and length.
inline constexpr int ELEMENT_RADIUS_FIRST = 200;
inline constexpr int ELEMENT_POINT_THICKNESS_FIRST = 202;
inline constexpr int ELEMENT_MODULUS_FIRST = 204;
inline constexpr int ELEMENT_LAST_MOMENT_FIRST = 206;
inline constexpr int ELEMENT_RIGIDITY_FIRST = 210;
inline constexpr int ELEMENT_LAMBDA_FIRST = 212;
inline constexpr int ELEMENT_LENGTH_FIRST = 214;
// Per position and load case, word FIRST + 7 p + (i - 1): the membrane
// displacement w, the constants K1' and K2', and the bending displacement
// v = K1' sin sinh + K2' cos cosh.
inline constexpr int POINT_MEMBRANE_DISPLACEMENT_FIRST = 216;
inline constexpr int POINT_K1_FIRST = 244;
inline constexpr int POINT_K2_FIRST = 272;
inline constexpr int POINT_BENDING_DISPLACEMENT_FIRST = 304;
// t1, t2, the element thicknesses; a, b, the plate's mean radii.
inline constexpr int ELEMENT_THICKNESS_FIRST = 332;
inline constexpr int RADIUS_A = 334;
inline constexpr int RADIUS_B = 335;
// l1 = ri + li + t/2, l2 = ro + lo + t/2, the knuckle lengths; L1, L2,
// the effective element lengths; lambda1, lambda2 = 1.285 / sqrt(r t).
inline constexpr int KNUCKLE_LENGTH_FIRST = 336;
inline constexpr int EFFECTIVE_LENGTH_FIRST = 338;
inline constexpr int LAMBDA_FIRST = 340;
// D1, D2 = 0.0916 E t^3, the flexural rigidities of the elements.
inline constexpr int RIGIDITY_FIRST = 342;
// C1, C2, the elements' edge coefficients.
inline constexpr int EDGE_COEFF_FIRST = 345;
// m = a^2 / (b^2 - a^2) and k = b / a.
inline constexpr int PLATE_M = 347;
inline constexpr int PLATE_K = 348;
// The plate coefficients, 17 words in this order from A11: A11, A12, B1,
// A21, A22, B2, Delta, G1, G2, H1, H2, H3, rho = a / b, R0, R3, R4, R5.
inline constexpr int PLATE_COEFFS = 17;
inline constexpr int COEFF_A11 = 349;
inline constexpr int COEFF_A12 = 350;
inline constexpr int COEFF_B1 = 351;
inline constexpr int COEFF_A21 = 352;
inline constexpr int COEFF_A22 = 353;
inline constexpr int COEFF_B2 = 354;
inline constexpr int COEFF_DELTA = 355;
inline constexpr int COEFF_G1 = 356;
inline constexpr int COEFF_G2 = 357;
inline constexpr int COEFF_H1 = 358;
inline constexpr int COEFF_H2 = 359;
inline constexpr int COEFF_H3 = 360;
inline constexpr int COEFF_RHO = 361;
inline constexpr int COEFF_R0 = 362;
inline constexpr int COEFF_R3 = 363;
inline constexpr int COEFF_R4 = 364;
inline constexpr int COEFF_R5 = 365;
// 2 sqrt(a t1), 2 sqrt(b t2), the elements' decay lengths.
inline constexpr int DECAY_LENGTH_FIRST = 482;

// The chart ratios of the knuckle correction (B_EXJ_CHART_RATIOS).
inline constexpr int CHART_E1 = 501;          // e1 = ri + t/2
inline constexpr int CHART_E2 = 502;          // e2 = ro + t/2
inline constexpr int CHART_WIDTH = 503;       // w = b - a
inline constexpr int CHART_FACTOR_RAW = 504;  // f before its limit of 1 to 3
inline constexpr int CHART_L1_OVER_DI = 505;
inline constexpr int CHART_L2_OVER_DI = 506;
inline constexpr int CHART_E1_OVER_T1 = 507;
inline constexpr int CHART_E2_OVER_T2 = 508;
inline constexpr int CHART_E1_OVER_W = 509;
inline constexpr int CHART_E2_OVER_W = 510;
inline constexpr int CHART_DI_OVER_T = 511;
// The first chart look-up: row ratio, column ratio, result.
inline constexpr int LOOKUP1_ROW = 512;
inline constexpr int LOOKUP1_COLUMN = 513;
inline constexpr int LOOKUP1_RESULT = 514;
inline constexpr int CHART_POWER_V = 515;    // V, the power term with chart A
inline constexpr int CHART_THICKNESS = 516;  // t
inline constexpr int LOOKUP1_E = 517;        // the knuckle dimension e of the first look-up
// The results of the second and third look-ups (0 at every call), and
// their knuckle dimension e, row ratio and column ratio.
inline constexpr int LOOKUP2_RESULT = 518;
inline constexpr int LOOKUP3_RESULT = 519;
inline constexpr int LOOKUP2_E = 520;
inline constexpr int LOOKUP2_ROW = 521;
inline constexpr int LOOKUP2_COLUMN = 522;
inline constexpr int LOOKUP3_E = 523;
inline constexpr int LOOKUP3_ROW = 524;
inline constexpr int LOOKUP3_COLUMN = 525;
inline constexpr int CHART_POWER_WP = 527;  // Wp, the power term with chart B alone
inline constexpr int CHART_G1 = 528;        // g1
inline constexpr int CHART_G2 = 529;        // g2

// The seven load cases of the analysis; a table of the record holds one
// word per case, case i (1..7) at word FIRST + 7 (row - 1) + (i - 1).
inline constexpr int LOAD_CASES = 7;
// Check 1, the plate stresses: case i at plate location j (1 inner edge, 2
// outer edge, 3 interior maximum), word 43 + 7 (j - 1) + (i - 1).
inline constexpr int PLATE_STRESS_FIRST = 43;
// The plate's edge radii: a at the shell's mid-wall (334) and b at the
// outer cylinder's (335), in or mm; b - a is the plate width.
inline constexpr int PLATE_INNER_RADIUS = 334;
inline constexpr int PLATE_OUTER_RADIUS = 335;
// Check 2, the junction stresses: case i at position p (1 shell element,
// first point; 2 outer-cylinder element, first point; 3 shell element,
// second point; 4 outer-cylinder element, second point), word 64 + 7 (p -
// 1) + (i - 1).
inline constexpr int JUNCTION_STRESS_FIRST = 64;
inline constexpr int JUNCTION_POSITIONS = 4;
// lambda x, the decay argument of element e (0 shell, 1 outer cylinder) at
// its point pt (0 first, 1 second): word 300 + e + 2 pt.
inline constexpr int DECAY_ARGUMENT_FIRST = 300;
// D = 0.0916 Ej t^3, the flexural rigidity of the joint plate (Ej t^3 /
// (12 (1 - nu^2)) at nu = 0.3).
inline constexpr int PLATE_RIGIDITY = 344;

// K, the axial spring rate of the joint set, K1 / (2 n) (RCB-8.2).
inline constexpr int SPRING_RATE = 366;

// The joint's dimensions, as the analysis took them.
// t, the joint plate thickness: the new value in both records.
inline constexpr int THICKNESS = 417;
// ts, the shell thickness the analysis used (record 119: ts - cs).
inline constexpr int SHELL_THICKNESS = 418;
// tc, the outer-cylinder thickness, new; 0 without an outer cylinder.
inline constexpr int OUTER_CYLINDER_THICKNESS = 419;
// Dj, the joint outside diameter.
inline constexpr int OUTSIDE_DIAMETER = 420;
// Ds, the shell outside diameter.
inline constexpr int SHELL_OUTSIDE_DIAMETER = 421;
// The joint and outer-cylinder material codes.
inline constexpr int JOINT_MATERIAL = 422;
inline constexpr int OUTER_CYLINDER_MATERIAL = 423;
// ri and ro, the inner and outer knuckle radii; li and lo, the inner and
// outer straight flanges (0 where the joint type has none).
inline constexpr int INNER_KNUCKLE_RADIUS = 424;
inline constexpr int OUTER_KNUCKLE_RADIUS = 425;
inline constexpr int INNER_FLANGE_LENGTH = 426;
inline constexpr int OUTER_FLANGE_LENGTH = 427;
// lc, the outer-cylinder length of one side (0 without an outer cylinder).
inline constexpr int OUTER_CYLINDER_LENGTH = 428;
// ls, the shell length beside the joints, (L - 2 n (li + ri + t + ro + lo +
// lc)) / 2.
inline constexpr int SHELL_LENGTH = 429;
// cj, the joint's corrosion allowance.
inline constexpr int CORROSION = 430;
// n, the number of joints (at least 1).
inline constexpr int JOINT_COUNT = 431;
// The allowable number of cycles: the least of the plate's, the shell
// element's and the outer cylinder's (RCB-8.4 fatigue curves); 0 for a
// geometry the analysis could not take.
inline constexpr int ALLOWABLE_CYCLES = 432;
// Inside diameter of the outer cylinder, new and corroded: Dj - 2 tc (Dj -
// 2 t without an outer cylinder).
inline constexpr int OUTER_INSIDE_DIAMETER_NEW = 433;
inline constexpr int OUTER_INSIDE_DIAMETER_CORRODED = 434;
// Di = Ds - 2 ts, the shell inside diameter.
inline constexpr int SHELL_INSIDE_DIAMETER = 435;
// The plate pressure P and the axial load terms a, b, c, d passed to the
// analysis (436 to 440).
inline constexpr int PRESSURE = 436;
inline constexpr int LOAD_TERMS_FIRST = 437;
// The combined stress ranges of the seven load cases in the shell element
// (441 to 447) and in the outer-cylinder element (448 to 454).
inline constexpr int SHELL_RANGE_FIRST = 441;
inline constexpr int OUTER_RANGE_FIRST = 448;
// The allowable numbers of cycles (RCB-8.4 fatigue curves) of the plate,
// the shell element and the outer cylinder; the last is 0 (not applicable)
// without an outer cylinder.
inline constexpr int PLATE_CYCLES = 455;
inline constexpr int SHELL_CYCLES = 456;
inline constexpr int OUTER_CYCLES = 457;
// The required number of cycles (2000 when the job gives none).
inline constexpr int REQUIRED_CYCLES = 458;
// The check-1 allowables, in the order of the plate stresses (459 to 479).
inline constexpr int PLATE_ALLOWABLE_FIRST = 459;
// The default allowable of check 2: the outer-cylinder allowable times the
// run-control stress factor of the material class, else S_PS2.
inline constexpr int JUNCTION_DEFAULT_ALLOWABLE = 480;
// S, the allowable stress of the joint material at the design temperature.
inline constexpr int ALLOWABLE_STRESS = 481;
// The run-control stress factor used for check 1: word 484 for a material
// class below 3, word 485 otherwise; the other word stays 0 (not used).
inline constexpr int STRESS_FACTOR_LOW_CLASS = 484;
inline constexpr int STRESS_FACTOR_HIGH_CLASS = 485;
// The governing stress range, the largest of words 494 to 496.
inline constexpr int GOVERNING_RANGE = 486;
// Ej, the joint modulus.
inline constexpr int JOINT_MODULUS = 487;
// K, the fatigue strength factor.
inline constexpr int FATIGUE_FACTOR = 488;
// The cycle lives of the last element evaluated, for a material class of 2
// or less (489) and above 2 (490); the other is 0.
inline constexpr int CYCLES_LOW_CLASS = 489;
inline constexpr int CYCLES_HIGH_CLASS = 490;
// The check-2 allowable of the last load case.
inline constexpr int LAST_JUNCTION_ALLOWABLE = 491;
// Es and Ec, the shell and outer-cylinder moduli (Ec 0 without an outer
// cylinder).
inline constexpr int SHELL_MODULUS = 492;
inline constexpr int OUTER_MODULUS = 493;
// The stress ranges the fatigue check takes: the largest absolute plate
// stress (494), the largest shell-element range (495) and the largest
// outer-cylinder range (496).
inline constexpr int PLATE_RANGE = 494;
inline constexpr int SHELL_RANGE = 495;
inline constexpr int OUTER_RANGE = 496;
// K1, the axial spring rate of one joint, f 2 pi a D / (the sum of the
// element flexibilities).
inline constexpr int JOINT_SPRING_RATE = 526;

}  // namespace hx::jrec
