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

// Multiples and fractions of pi, and the conversions between degrees and
// radians. Each keeps the value the routines that take it have always
// worked with, for the same reason as the constants above: another value
// moves the last digits of their results. Where a routine wrote the value
// as a number, the static_assert beside it holds the constant to that
// number. Those worked from a pi above are written from it; the others are
// roundings of their own.

// 2 pi from single-precision pi (6.2831855): the floating tubesheet's
// bolt-load moment per unit of circumference and the input checks' upper
// bound of an angle given in radians.
inline constexpr float kTwoPi = 2.0f * kPi;
static_assert(kTwoPi == 6.2831855f);

// 2 pi from pi to four decimals (6.2832): the flange gasket load 2 pi b G m,
// the backing ring's, the saddle's shell stiffness and the input checks'
// bound of an angle of the auxiliary items.
inline constexpr float kTwoPi4 = 2.0f * kPi4;
static_assert(kTwoPi4 == 6.2832f);

// 2 pi to three decimals, 6.283: the minimum gasket width, the floating
// head's angle beta in degrees, the seal strips' arcs and the flanged and
// flued joint's plate spring rate.
inline constexpr float kTwoPi3 = 6.283f;

// 2 pi to five decimals, 6.28318 (cut, not rounded): the WRC 107 local
// stresses of nozzle loads.
inline constexpr float kTwoPi5 = 6.28318f;

// 2 pi written 6.283186 (a millionth above 2 pi to six decimals): the cone's
// junction line load from a moment.
inline constexpr float kTwoPi6High = 6.283186f;

// Pi / 2 from single-precision pi (1.5707964): the opening's angle when the
// head runs vertical at the nozzle.
inline constexpr float kHalfPi = kPi / 2;
static_assert(kHalfPi == 1.5707964f);

// Pi / 2 to three decimals, 1.571: the hemispherical head's factor of the
// weights (1.571 D^2 t).
inline constexpr float kHalfPi3 = 1.571f;

// Pi / 2 to two decimals, 1.57: the nozzle neck's shear strength
// (pi/2) 0.7 Sn tn (Do - tn) of the weld paths.
inline constexpr float kHalfPi2 = 1.57f;

// Pi / 4 from pi to four decimals (0.7854): the end forces 0.7854 G^2 P of
// the flanges, covers and closures, the flat heads' weight factor and the
// first sizing of the shell.
inline constexpr float kQuarterPi4 = kPi4 / 4;
static_assert(kQuarterPi4 == 0.7854f);

// Pi / 4 from pi to five decimals (0.7853975): the tube bore of the
// tubesheet metal temperature's square cell.
inline constexpr float kQuarterPi5 = kPi5 / 4;
static_assert(kQuarterPi5 == 0.7853975f);

// Pi / 4 to six decimals, 0.785398: the wind and seismic loads' areas.
inline constexpr float kQuarterPi6 = 0.785398f;

// Pi / 4 to seven decimals, 0.7853981: the input checks' default angle of
// 45 degrees, in radians.
inline constexpr float kQuarterPi7 = 0.7853981f;

// Pi / 6 from single-precision pi (0.5235988): Zick's angle delta of the
// saddle's stiffened shell.
inline constexpr float kSixthPi = kPi / 6;
static_assert(kSixthPi == 0.5235988f);

// Pi / 8 from single-precision pi (0.3926991): the sweep of the fixed
// tubesheet's design cases.
inline constexpr float kEighthPi = kPi / 8;
static_assert(kEighthPi == 0.3926991f);

// Pi / 8 from pi to five decimals (0.39269876): the tube bore of the
// tubesheet metal temperature's triangular cell.
inline constexpr float kEighthPi5 = kPi5 / 8;
static_assert(kEighthPi5 == 0.39269876f);

// Bounds of angles the input checks take in radians: 30 degrees (0.523597)
// and 45 degrees (0.785397) a little under the angle, so that an angle given
// as 30 or 45 degrees passes once converted; 75 degrees (1.3089969, one step
// of single precision under 5 pi / 12); 100 degrees to four decimals (1.7453).
inline constexpr float kThirtyDegreesLow = 0.523597f;
inline constexpr float kFortyFiveDegreesLow = 0.785397f;
inline constexpr float kSeventyFiveDegrees = 1.3089969f;
inline constexpr float kHundredDegrees = 1.7453f;

// Radians per degree from single-precision pi (0.017453292): the openings'
// angles, the ring support's angle steps and the tube layout.
inline constexpr float kRadiansPerDegree = kPi / 180.0f;
static_assert(kRadiansPerDegree == 0.017453292f);

// Radians per degree written 0.017453294 (one step of single precision
// above pi / 180): the drawings' angles.
inline constexpr float kRadiansPerDegreeHigh = 0.017453294f;

// Degrees per radian from single-precision pi (57.295776): the ring
// support's pages.
inline constexpr float kDegreesPerRadian = 180.0f / kPi;

// Degrees per radian to five decimals, 57.29578: the cones' and conical
// heads' half-apex angles of the shells, tubesheets and reinforcement pages.
inline constexpr float kDegreesPerRadian5 = 57.29578f;

// Degrees per radian to four decimals, 57.2958 (a different single-precision
// value from 57.29578): the saddles, lugs, skirt, the floating head's cone
// and the unit factor of an angle.
inline constexpr float kDegreesPerRadian4 = 57.2958f;

// Degrees per radian written 57.2966 (0.0008 above 180 / pi): the nozzles'
// placement and the conical heads' length and slant from their angle.
inline constexpr float kDegreesPerRadianHigh = 57.2966f;

// Degrees per radian cut after two decimals, 57.29: the nozzles' overlap.
inline constexpr float kDegreesPerRadian2 = 57.29f;

// Degrees per radian from pi cut after four decimals (180 / 3.1415 =
// 57.29747): the seal strips' layout, with the strips' own pi.
inline constexpr float kDegreesPerRadianCut4 = 180.0f / kPi4Cut;
static_assert(kDegreesPerRadianCut4 == 57.29747f);

}  // namespace hx
