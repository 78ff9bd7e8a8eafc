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
