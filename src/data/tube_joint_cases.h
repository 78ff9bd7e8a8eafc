// Where the ASME fixed-tubesheet analysis keeps its load cases in the
// tube-to-tubesheet joint block TUBE_JOINT_DATA (words numbered from 1).
#pragma once

namespace hx::tube_joint_cases {

// Per-case values of the fixed analysis: quantity k (1 tube-side metal
// temperature Tt, 2 shell-side metal temperature Ts, 3 tube-side pressure
// Pt, 4 shell-side pressure Ps) of load case n (1..13) at
// LC_VALUES + 13 (k - 1) + n - 1.
inline constexpr int LC_VALUES = 532;
// Copies of the per-case input tables (input items 1958, 1948, 1938 and
// 1928 on, k = 1..4), ten load cases 5 to 14: element i of table k at
// INPUT_COPIES + 10 (k - 1) + i - 1.
inline constexpr int INPUT_COPIES = 584;

}  // namespace hx::tube_joint_cases
