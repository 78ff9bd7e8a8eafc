// The entries of the UHX-14 load-case block UHX_FLOAT_CASES and the words of
// UHX_FLOAT_RESULTS (src/data/uhx_float_cases.h), by name. The floating-head
// tubesheet analysis fills them; the fixed-tubesheet analysis keeps its
// conical-channel values in the same words of UHX_FLOAT_RESULTS; the
// report pages of both read them. Lengths in the length unit, pressures,
// stresses and moduli in the stress unit, temperatures in the temperature
// unit of the job.
#pragma once

namespace hx {

// UHX_FLOAT_CASES: entry e holds one quantity for every (slot, side, load
// case); UHX_FLOAT_CASES::at(e, side, case) reads slot 1, the one the
// analysis fills (side 1 front, 2 rear; cases 1 to 8 of UHX-14.4).
namespace ufc {
// Pressures of the case: Ps and Pt (UHX-14.4), an entry kept at 0, and the
// pressures P*s and P*c of the differential radial expansion (UHX-14.5.3; 0
// outside the operating cases with the radial terms).
inline constexpr int PS = 1;
inline constexpr int PT = 2;
inline constexpr int ZERO = 3;
inline constexpr int P_STAR_S = 4;
inline constexpr int P_STAR_C = 5;
// Plate terms (UHX-14.5.5, 14.5.6): Pe, Q3, the largest |Fm| and the
// effective groove depth h'g.
inline constexpr int PE = 12;
inline constexpr int Q3 = 13;
inline constexpr int FM_MAX = 14;
inline constexpr int HG_EFFECTIVE = 15;
// Tubesheet bending (UHX-14.5.8) and shear (UHX-14.5.9): sigma, its limit,
// tau and its limit.
inline constexpr int SIGMA = 16;
inline constexpr int SIGMA_ALLOWABLE = 17;
inline constexpr int TAU = 18;
inline constexpr int TAU_ALLOWABLE = 19;
// Tubes (UHX-14.5.10, 14.5.11): the factor of safety Fs, sigma_t,o at the
// tubesheet centre, the tube allowable and the compressive limit min(St,
// Stb).
inline constexpr int FS = 21;
inline constexpr int SIGMA_TO = 22;
inline constexpr int TUBE_ALLOWABLE = 23;
inline constexpr int TUBE_COMPRESSIVE_LIMIT = 24;
// Shell and channel at the tubesheet (UHX-14.5.10, 14.6): membrane,
// bending and total stresses, the limits of the totals, the elastic-plastic
// factors facts and factc and the reduced moduli E*s and E*c.
inline constexpr int SIGMA_SM = 27;
inline constexpr int SIGMA_SB = 28;
inline constexpr int SIGMA_CM = 29;
inline constexpr int SIGMA_CB = 30;
inline constexpr int SIGMA_C = 31;
inline constexpr int SIGMA_S = 32;
inline constexpr int SHELL_ALLOWABLE = 33;
inline constexpr int CHANNEL_ALLOWABLE = 34;
inline constexpr int FACTS = 35;
inline constexpr int FACTC = 36;
inline constexpr int ES_STAR = 37;
inline constexpr int EC_STAR = 38;
// Phi = (1 + nu*) F and Q1 (UHX-14.5.5).
inline constexpr int PHI = 40;
inline constexpr int Q1 = 41;
// Thicknesses: h that the bending (UHX-14.5.8) and the shear (UHX-14.5.9)
// require, the h analysed, and the h the bending requires under the limit
// 2 S.
inline constexpr int H_BENDING = 46;
inline constexpr int H_SHEAR = 47;
inline constexpr int H = 48;
inline constexpr int H_BENDING_2S = 70;
// Q2 and F (UHX-14.5.5, 14.5.3).
inline constexpr int Q2 = 49;
inline constexpr int F = 50;
// Shell and channel coefficients (UHX-14.5.2): k (force), lambda (stress),
// delta (length^3/force), omega (length^3) and omega* (length^2).
inline constexpr int K_S = 51;
inline constexpr int K_C = 52;
inline constexpr int LAMBDA_S = 53;
inline constexpr int LAMBDA_C = 54;
inline constexpr int DELTA_S = 55;
inline constexpr int DELTA_C = 56;
inline constexpr int OMEGA_S = 57;
inline constexpr int OMEGA_C = 58;
inline constexpr int OMEGA_S_STAR = 59;
inline constexpr int OMEGA_C_STAR = 60;
// The radial scan of the tubes (UHX-14.5.10): the least and the largest
// sigma_t(x), Ft,min and Ft,max, and the axial stresses sigma_t,1 (with
// Ft,min) and sigma_t,2 (with Ft,max).
inline constexpr int SIGMA_T_SCAN_MIN = 61;
inline constexpr int SIGMA_T_SCAN_MAX = 62;
inline constexpr int FT_MIN = 63;
inline constexpr int FT_MAX = 64;
inline constexpr int SIGMA_T1 = 65;
inline constexpr int SIGMA_T2 = 66;
// |Wt|, the tube load of the front tubesheet's integral analysis (UHX-15),
// force.
inline constexpr int TUBE_LOAD = 69;
}  // namespace ufc

// UHX_FLOAT_RESULTS words.
namespace ufres {
// The tubesheet's operating temperature of the floating-head analysis.
inline constexpr int T_OPERATING = 1;
// A conical channel integral with a configuration-a tubesheet (UHX-14.5.1,
// UHX-13.5.1): every value has four words, the floating-head analysis
// fills the first, the fixed-tubesheet analysis the first (pass 1) and the
// second (pass 2). The half-apex angle alpha (deg), array 25 of the cone
// cell (component 118, rear 119: the cone's slant length, which the head
// design stores there rounded up to the step), the cone's diameter DL at
// the tubesheet (inside diameter plus twice the allowance c'), the length 0.7 (sqrt(Dc tc/cos a) + sqrt(tc DL/cos a))
// taken with the channel, the allowance c', and the coefficients g1, gC,
// gY, gE, gW and gB of the cone (UHX-14.5.3).
inline constexpr int CONE_ALPHA = 12;
inline constexpr int CONE_SLANT_LENGTH = 16;
inline constexpr int CONE_DIAMETER = 20;
inline constexpr int CONE_LENGTH = 24;
inline constexpr int CONE_ALLOWANCE = 28;
inline constexpr int CONE_G1 = 36;
inline constexpr int CONE_GC = 40;
inline constexpr int CONE_GY = 44;
inline constexpr int CONE_GE = 48;
inline constexpr int CONE_GW = 52;
inline constexpr int CONE_GB = 56;
// The words between one cone value and the next.
inline constexpr int CONE_STRIDE = 4;
}  // namespace ufres

}  // namespace hx
