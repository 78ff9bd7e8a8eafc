// The first record of a cylinder or shell-course component (words 1 to 100
// of its records), as the cylinder calculation stores it and the pressure,
// external-pressure and opening-reinforcement pages read it. Only the words
// named here are reached by name so far.
#pragma once

namespace hx::cyl {

// Outside corrosion allowance cao. No input gives a cylinder or a nozzle
// neck one: the calculation adds none to the required thickness and leaves
// the word at the clear's 0, which is the allowance the pages print.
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
// Governing allowable external pressure.
inline constexpr int EXTERNAL_ALLOWABLE = 95;
// The external pressure compared (its absolute value).
inline constexpr int EXTERNAL_PRESSURE_COMPARED = 96;
// Required thickness for external pressure, all allowances included.
inline constexpr int EXTERNAL_REQUIRED_THICKNESS = 98;
// Largest unsupported length with the given thickness (cylinders, cones).
inline constexpr int EXTERNAL_MAX_LENGTH = 99;

}  // namespace hx::cyl
