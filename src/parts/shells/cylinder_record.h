// The first record of a cylinder or shell-course component (words 1 to 100
// of its records), as the cylinder calculation stores it and the pressure,
// external-pressure and opening-reinforcement pages and the named-results
// export read it. Only the words named here are reached by name so far.
#pragma once

namespace hx::cyl {

// The part's design results, in the same words for a cylinder, a nozzle
// neck and a head or cover (the head calculation keeps this part of the
// layout).
// The inside diameter the pressure calculation used, corroded (the
// inside diameter plus twice the corrosion allowance).
inline constexpr int CORRODED_INSIDE_DIAMETER = 1;
// E, the joint efficiency of the longitudinal (or head) seam used.
inline constexpr int JOINT_EFFICIENCY = 2;
// The required thickness under internal pressure (UG-27, UG-32, UG-34),
// allowances included.
inline constexpr int REQUIRED_THICKNESS = 3;
// The thickness of the part as built (given, or the required thickness
// rounded up to the plate step).
inline constexpr int THICKNESS = 4;
// The outside diameter used.
inline constexpr int OUTSIDE_DIAMETER = 5;
// The thickness UG-27 requires without allowances at the efficiency of the
// opening check (a nozzle neck's trn of UG-37, E = 1 for a seamless neck).
inline constexpr int REQUIRED_TRN = 10;
// The radiography code of the part, which sets its joint efficiency.
inline constexpr int RADIOGRAPHY = 12;
// The channel cylinder of a high-pressure closure (front type 34): the wall
// under its ring groove, the section it is rated at.
inline constexpr int GROOVE_WALL = 20;
// The inside corrosion allowance c.
inline constexpr int CORROSION = 13;
// The head-type code of a head or cover (1 to 8, 14); 0 for a cylinder.
inline constexpr int HEAD_TYPE = 15;
// The minimum thickness the part needs besides the pressure: the TEMA
// minimum of a shell, head or cover (RCB-3.13), the minimum of a nozzle
// neck (UG-45); 0 where none applies.
inline constexpr int MIN_THICKNESS = 23;
// An expansion-joint cylinder (components 115 and 116 of type 96 or 97):
// the end-ring thickness the joint's style requires (37) and the one used,
// rounded up or given (38).
inline constexpr int END_RING_REQUIRED_THICKNESS = 37;
inline constexpr int END_RING_THICKNESS = 38;
// The end ring's other words: tr = c + 0.707 w sqrt(P / S), the thickness
// of a flat end ring (35, styles 4, 6 and 7), 2 treq (36, styles 6 and 7),
// and w, the annular width (39; 0: not given, then (OD - 2 (t - c) - shell
// OD) / 2).
inline constexpr int END_RING_FLAT_THICKNESS = 35;
inline constexpr int END_RING_TWICE_REQUIRED = 36;
inline constexpr int END_RING_WIDTH = 39;
// S, the allowable stress of the part's material at its design temperature.
inline constexpr int ALLOWABLE_STRESS = 6;
// The required thickness for external pressure again (a copy of word 98),
// which an expansion-joint cylinder takes as its required thickness where
// it exceeds word 3.
inline constexpr int EXTERNAL_REQUIRED_THICKNESS_COPY = 50;

// The mill undertolerance of a pipe, or the extra thickness allowance x of
// a plate, that the thickness as built carries beside the required one.
inline constexpr int UNDERTOLERANCE = 43;
// The required thickness (word 3, or the clad thickness at its credit,
// word 26, when smaller) less word 43 and the inside corrosion allowance:
// the thickness the pressure needs without allowances.
inline constexpr int REQUIRED_NET_THICKNESS = 44;
// A head's forming allowance f (thinning in forming); not given for a cylinder.
inline constexpr int FORMING_ALLOWANCE = 49;

// Outside corrosion allowance cao. No input gives a cylinder or a nozzle
// neck one: the calculation adds none to the required thickness and leaves
// the word not given (0), which readers take through `given` as no
// allowance. A head or cover keeps the outside allowance it is given here.
inline constexpr int OUTSIDE_CORROSION = 48;
// External design pressure the component was checked for (UG-28); the
// calculation clears the record and leaves this word 0 when the component
// has no external pressure, and the external-pressure pages follow only
// when it is not 0.
inline constexpr int EXTERNAL_PRESSURE = 58;
// Allowable external pressure Pa of the component (UG-28).
inline constexpr int ALLOWABLE_EXTERNAL_PRESSURE = 77;

// Results of the external-pressure calculation (UG-28 to UG-33) that the
// named-results export reads; a head's record keeps them in the same words.
// The calculation runs only for a part whose side has an external design
// pressure: without one they stay at the clear's 0.
// Design length L checked (for the shell with rings, the span used).
inline constexpr int EXTERNAL_LENGTH = 57;
// The material code whose chart the check read; 0 when the check gave no
// result (no chart, a chart limit passed, a cone above 60 degrees).
inline constexpr int EXTERNAL_MATERIAL = 60;
// Governing allowable external pressure.
inline constexpr int EXTERNAL_ALLOWABLE = 95;
// The external pressure compared (its absolute value).
inline constexpr int EXTERNAL_PRESSURE_COMPARED = 96;
// 1 when the thickness as built fails the external-pressure check (or the
// check has no chart value to pass it on), 0 when it holds.
inline constexpr int EXTERNAL_CHECK_FAILS = 97;
// Required thickness for external pressure, all allowances included.
inline constexpr int EXTERNAL_REQUIRED_THICKNESS = 98;
// Largest unsupported length with the given thickness (cylinders, cones).
inline constexpr int EXTERNAL_MAX_LENGTH = 99;
// The radiography code after the external-pressure check, which raises it
// a step at a time where the part's thickness passes the limit of its
// radiography.
inline constexpr int EXTERNAL_RADIOGRAPHY = 109;

}  // namespace hx::cyl
