// Names of the TSHEET_RESULTS words (data/tsheet_results.h) that the
// U-tube and double-tubesheet pages read.
#pragma once

namespace hx {
// Words of TSHEET_RESULTS that the U-tube and double-tubesheet pages read,
// named for what the analyses store there (lengths in in or mm, stresses
// and moduli in psi or MPa, temperatures in F or C).
namespace tsw {
// The double-tubesheet design: the tubes' mean metal temperature, the
// design temperatures of the inner (14, input item 1000) and the outer
// (15, input item 999) tubesheet, or the common one where not given, and
// the allowable stresses of the inner (16) and the outer (17) tubesheet.
inline constexpr int DBL_TUBE_MEAN_TEMPERATURE = 13;
inline constexpr int DBL_TEMPERATURE_INNER = 14;
inline constexpr int DBL_TEMPERATURE_OUTER = 15;
inline constexpr int DBL_S_INNER = 16;
inline constexpr int DBL_S_OUTER = 17;
// The U-tube analysis (UHX-12): the moduli E (tubesheet), Et, Es, Ec and
// the allowable stresses S, St, Ss, Sc at the design temperatures.
inline constexpr int E = 73;
inline constexpr int ET = 74;
inline constexpr int ES = 75;
inline constexpr int EC = 76;
inline constexpr int S = 77;
inline constexpr int ST = 78;
inline constexpr int SS = 79;
inline constexpr int SC = 80;
// The pass lane width UL, the largest shell-side and tube-side design
// pressures Ps and Pt, the tube-side allowance ct of the corroded
// condition, the ligament efficiency mu, ro = (Do - dt)/2, p* and the
// configuration code (0 to 3: a to d).
inline constexpr int LANE_UL = 81;
inline constexpr int PS_MAX = 82;
inline constexpr int PT_MAX = 83;
inline constexpr int TUBE_SIDE_ALLOWANCE = 92;
inline constexpr int MU = 94;
inline constexpr int RO = 96;
inline constexpr int P_STAR = 100;
inline constexpr int CONFIGURATION = 104;
// Material numbers of the tubesheet and the tubes, the shell and channel
// design temperatures, the tube outside diameter dt, the tube count Nt,
// the pitch p, the tube wall tt, the pitch pattern code (1, 2 triangular;
// 3, 4 square), the bolt circle C, the larger flange load W, the shell and
// channel material numbers and the tube inside diameter dt - 2 tt.
inline constexpr int TUBESHEET_MATERIAL = 157;
inline constexpr int TUBE_MATERIAL = 158;
inline constexpr int SHELL_TEMPERATURE = 159;
inline constexpr int CHANNEL_TEMPERATURE = 160;
inline constexpr int DT = 162;
inline constexpr int NT = 163;
inline constexpr int PITCH = 164;
inline constexpr int TT = 166;
inline constexpr int PATTERN = 168;
inline constexpr int BOLT_CIRCLE = 169;
inline constexpr int W_MAX = 170;
inline constexpr int SHELL_MATERIAL = 171;
inline constexpr int CHANNEL_MATERIAL = 172;
inline constexpr int TUBE_INSIDE_DIAMETER = 175;
// The plate's UHX-12 allowable pressure at the design temperature
// (corroded) and new and cold, and the room temperature.
inline constexpr int UHX_RATING = 181;
inline constexpr int UHX_RATING_COLD = 184;
inline constexpr int ROOM_TEMPERATURE = 182;
// Poisson ratios of the shell and the channel.
inline constexpr int NU_S = 298;
inline constexpr int NU_C = 299;
}  // namespace tsw

}  // namespace hx
