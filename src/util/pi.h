// Pi at each precision the engine's results keep. A routine takes pi at the
// precision it has always worked with: pi of another precision moves the
// last digits of its results, of the pages that print them and of the
// values later parts read from them. One constant per precision, named for
// it; no routine writes pi as a number of its own.
#pragma once

namespace hx {

// Pi to four decimals, 3.1416, as the Code's and TEMA's formulas print it
// and as most routines take it: areas and circumferences of flanges,
// gaskets, bolting, supports and tubesheets, and the pages' "3.1416 b G y".
inline constexpr float kPi4 = 3.1416f;

// The single-precision value nearest pi (3.14159274): routines that take
// pi to full single precision (written 3.1415927 or 3.14159265, the same
// value).
inline constexpr float kPi = 3.1415927f;

// Pi rounded to six decimals, 3.141593 (the value 3.14159298, one step of
// single precision above the nearest): the gasket stress limits and flange
// ring bending of the flange designs, the bolt circle from the minimum
// spacing, the cone junction's line load from a moment, the weights and
// volumes.
inline constexpr float kPi6 = 3.141593f;

// Pi to five decimals, 3.14159 (the value 3.14159012): the local stresses
// of nozzle loads, the nozzle overlap circumference, the tubes' outside
// surface and the tubesheet metal temperature's bore surface.
inline constexpr float kPi5 = 3.14159f;

// Pi cut after six decimals, 3.141592 (the value 3.14159250, one step of
// single precision below the nearest): the untubed segment, the kettle
// shell stiffness, the U-bend schedule and the TEMA tubesheet's De.
inline constexpr float kPi6Cut = 3.1415925f;

// Pi to three decimals, 3.142: the U-tube bend length of the tube spans.
inline constexpr float kPi3 = 3.142f;

// Pi cut after four decimals, 3.1415: the seal strips' arc length (which
// takes 2 pi as 6.283).
inline constexpr float kPi4Cut = 3.1415f;

// Pi in double precision: the Kelvin functions and the saddle column
// formula, worked in double.
inline constexpr double kPiDouble = 3.14159265358979323846;

}  // namespace hx
