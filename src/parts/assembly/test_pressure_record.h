// The test-pressure record (component 198, 100 words): the governing part of
// each side with its stresses and temperatures, the lowest MAWP values and
// the test pressures, written by B_TEST_PRESS and read by the test-pressure
// pages. The three groups g = 0, 1, 2 are the shell side, the tube side and
// all parts together.
#pragma once

namespace hx::tpr {

inline constexpr int kRecord = 198;

inline constexpr int LOWEST_RATIO = 1;        // 1-3: lowest stress ratio ST/S of group g at LOWEST_RATIO + g
inline constexpr int GOVERNING_PART = 4;      // 4-6: component number of the part that gives it
inline constexpr int P1_MIN_SHELL = 7;        // lowest MAWP at design temperature, shell side
inline constexpr int P1_MIN_TUBE = 8;         // same, tube side
inline constexpr int P2_MIN_SHELL = 9;        // lowest MAWP at test temperature, shell side
inline constexpr int P2_MIN_TUBE = 10;        // same, tube side
inline constexpr int TEST_PRESSURE = 11;      // 11, 12: test pressure of the shell side, the tube side
inline constexpr int STRESS_PAIR = 13;        // 13-18: S at design and ST at test temperature of group g at STRESS_PAIR + 2 g (+1)
inline constexpr int DESIGN_TEMPERATURE = 19; // 19-21: design temperature of group g's governing part
inline constexpr int TEST_TEMPERATURE = 22;   // 22-24: test temperature of group g's governing part
inline constexpr int PRESSURE_FACTOR = 25;    // factor from the pressure cells to the printed unit

}  // namespace hx::tpr
