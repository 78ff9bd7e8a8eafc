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
// The required number of cycles (2000 when the job gives none).
inline constexpr int REQUIRED_CYCLES = 458;

}  // namespace hx::jrec
