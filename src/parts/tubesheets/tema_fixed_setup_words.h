// The words of the TEMA fixed-tubesheet record (tema_fixed_record.h) in
// which the run's set-up keeps its inputs and material values: the outside
// diameter of the channel, the RCB-7.24 tube column, the allowances, the
// design values and the tubes' data. Lengths in or mm, stresses psi or MPa
// (moduli in millions), temperatures deg F or C.
#pragma once

#include "parts/tubesheets/tema_fixed_record.h"

namespace hx::tfr {

// Outside diameter of the channel (403).
inline constexpr int CHANNEL_OUTSIDE_DIAMETER = 403;
// The tube column of RCB-7.24: the column constant Cc (369), the radius of
// gyration r (370) and the slenderness k l / r (371).
inline constexpr int COLUMN_CONSTANT = 369;
inline constexpr int TUBE_RADIUS_OF_GYRATION = 370;
inline constexpr int TUBE_SLENDERNESS = 371;
// The cylinders' corrosion allowances, shell (372) and channel (373), and
// the tubesheet's own allowances on the shell (400) and on the tube side
// (401).
inline constexpr int SHELL_CA = 372;
inline constexpr int CHANNEL_CA = 373;
inline constexpr int SHEET_SHELL_CA = 400;
inline constexpr int SHEET_TUBE_CA = 401;
// Temperatures: of the tubesheet's allowable (374), of the tubes'
// allowables (417), the shell's mean metal temperature (415) and the
// tubesheet metal temperature of its modulus (416).
inline constexpr int TUBESHEET_DESIGN_TEMP = 374;
inline constexpr int TUBE_DESIGN_TEMP = 417;
inline constexpr int SHELL_METAL_TEMP = 415;
inline constexpr int TUBESHEET_METAL_TEMP = 416;
// The tubes' modulus Et (391), the shell's allowable Ss (396) and its
// longitudinal compressive allowable, new (395) and corroded (406), are
// named with the record (tema_fixed_record.h).
// The unsupported tube span l (405).
inline constexpr int TUBE_SPAN = 405;
// Design values: the shell-side pressure Ps (407) and temperature (408),
// the tube-side pressure Pt (409) and temperature (410).
inline constexpr int PS = 407;
inline constexpr int SHELL_SIDE_TEMP = 408;
inline constexpr int PT = 409;
inline constexpr int TUBE_SIDE_TEMP = 410;
// The material codes of the shell (411) and of the tubes (414) are named
// with the record (tema_fixed_record.h).
// Tubes: outside diameter do (418), wall t (419), number N (420), pitch p
// (421).
inline constexpr int TUBE_OD = 418;
inline constexpr int TUBE_T = 419;
inline constexpr int TUBE_COUNT = 420;
inline constexpr int TUBE_PITCH = 421;

}  // namespace hx::tfr
