// The words in which the record of a removable tubesheet of a
// double-tubesheet U-tube bundle (B_STAT_REMOVABLE, stored as component 11
// for the outer and 13 for the inner tubesheet) differs from the TEMA
// RCB-7.13 record of B_STAT (tubesheet_record.h, whose names serve for every
// other word). Pairs: new first, corroded second.
#pragma once

namespace hx::rtr {

// The shell-side pressure less the bolting pressure, Ps - PBs (23, 24), and
// the tube-side pressure with it, Pt + PBt (31, 32), RCB-7.1341: 0 when the
// tubesheet is not clamped by one bolted joint. B_STAT keeps the plain
// tube-side pressure in 23, 24.
inline constexpr int SHELL_BOLTED_PRESSURE_FIRST = 23;
inline constexpr int TUBE_BOLTED_PRESSURE_FIRST = 31;
// The plain tube-side pressure Pt (29, 30); B_STAT keeps the pressure on the
// unsupported area of a bolted cover here.
inline constexpr int TUBE_PRESSURE_FIRST = 29;
// The rim width u of the flanged extension (RCB-7.1342) settled with the
// tube field on the channel-side (25, 26) and the shell-side face (33, 34),
// in or mm; 0 where the search gave none.
inline constexpr int RIM_CHANNEL_FIRST = 25;
inline constexpr int RIM_SHELL_FIRST = 33;
// Of the face whose rim is the widest: the edge moment d of the search
// (78), in-lb/in or N-mm/mm, the arm h = (D - G)/2 (79), in or mm, the
// pressure of the face (84), psi or MPa, the tube-field thickness T (106)
// and the ratio r = u/T (117).
inline constexpr int RIM_EDGE_MOMENT = 78;
inline constexpr int RIM_ARM = 79;
inline constexpr int RIM_PRESSURE = 84;
inline constexpr int RIM_FIELD_THICKNESS = 106;
inline constexpr int RIM_RATIO = 117;

}  // namespace hx::rtr
