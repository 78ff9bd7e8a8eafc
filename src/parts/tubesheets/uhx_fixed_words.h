// The ASME fixed-tubesheet record (UHX-13) of a load case: the names of the
// words of the 500-word record (uhx_fixed_record.h) at which the analysis
// and the report pages meet. Words not named here are still reached by
// their numbers.
#pragma once

namespace hx::uhxw {

// Tubesheet modulus E of the case's property set (at the tubesheet design
// temperature in cases 1 to 4, at the case's tubesheet metal temperature
// from case 5 on) and that temperature (word 207).
inline constexpr int E = 5;
inline constexpr int TUBESHEET_TEMPERATURE = 207;
// Values at the design temperatures, the same in every load case: the
// tubesheet E and S of the effective hole diameter d* (UHX-11.5.1) and the
// tube Et of the tube column factor Ct (UHX-13.5.9).
inline constexpr int E_DESIGN = 300;
inline constexpr int S_DESIGN = 178;
inline constexpr int ET_DESIGN = 4;
// Tube length between the outer tubesheet faces (the tube length less the
// projections) and between the inner faces of the pass (L of UHX-13.5.1;
// the corroded pass takes the faces corroded on the shell side).
inline constexpr int L_OUTER_FACES = 37;
inline constexpr int L = 158;
inline constexpr int L_COPY = 180;
// x of the largest |Fm(x)| of the radial scan over 0 <= x <= Xa.
inline constexpr int X_FM = 60;
// Diameters of configuration c: G1, the midpoint of contact between the
// loose flange and the tubesheet (UHX-13.5.1), 0 in other configurations.
inline constexpr int G1 = 222;
// W* of the case (UHX-8), P_W = -U gamma_b W*/(2 pi ao^2) and the term
// gamma_b W*/(2 pi) of Q2.
inline constexpr int W_STAR = 145;
inline constexpr int P_W = 183;
inline constexpr int BOLT_TERM = 184;
// Pass-partition groove depth hg, the tube-side corrosion allowance ct and
// the effective groove depth h'g of the case and pass (UHX-13.5.7).
inline constexpr int HG = 160;
inline constexpr int CT = 161;
inline constexpr int HG_EFFECTIVE = 209;
// Expansion joint: the factor J = 1/(1 + Ks/KJ), the axial rigidity KJ of
// the pass and the inside diameter DJ.
inline constexpr int J = 38;
inline constexpr int KJ = 39;
inline constexpr int DJ = 233;

// The load case of the record (159), the expansion depth ratio rho given
// (162, 0 to 1; 0: not given) and the sweep of the snapshot (263).
inline constexpr int LOAD_CASE = 159;
inline constexpr int RHO_GIVEN = 162;
inline constexpr int SWEEP = 263;
// The stored record's thicknesses of the two analysis passes: the h each
// pass requires (243, 244) and the h it analysed (257, 258), in or mm.
inline constexpr int H_REQUIRED_FIRST = 243;
inline constexpr int H_PASS_FIRST = 257;

}  // namespace hx::uhxw
