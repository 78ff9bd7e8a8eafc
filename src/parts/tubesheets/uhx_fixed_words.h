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

// Words the Division 2 pages read (the per-formula pages of VIII-2 4.18
// print them as the operands of each formula; lengths in in or mm,
// stresses and moduli in psi or MPa, temperatures in F or C).
// The perforated plate (VIII-2 4.18.6.4): d*, the tube outside diameter dt
// and wall tt, ro = (Do - dt)/2, p*, mu*, the pitch p, h/p, Do, A_L, the
// ligament efficiency mu and the tube count Nt.
inline constexpr int D_STAR = 1;
inline constexpr int DT = 2;
inline constexpr int TT = 3;
inline constexpr int RO = 10;
inline constexpr int P_STAR = 11;
// Word 12, printed as the tube "length" of the Division 2 tube data: no
// routine of the analysis writes it (0).
inline constexpr int NOT_STORED_12 = 12;
inline constexpr int MU_STAR = 13;
inline constexpr int PITCH = 17;
inline constexpr int H_OVER_P = 153;
inline constexpr int DO = 208;
inline constexpr int LANE_AREA = 224;
inline constexpr int MU = 64;
inline constexpr int NT = 32;
// The tube pitch pattern (1, 2 triangular; 3, 4 square) and the
// configuration (1 to 4: a to d).
inline constexpr int PATTERN = 143;
inline constexpr int CONFIGURATION = 144;
// The expansion ratio rho used, the expanded length and the tube projection.
inline constexpr int RHO = 6;
inline constexpr int EXPANDED_LENGTH = 242;
inline constexpr int TUBE_PROJECTION = 241;
// Allowable stresses of the case: the tubesheet S, the tube St, the shell
// Ss and the channel Sc; the tube St and Et at the tubesheet temperature.
inline constexpr int S = 8;
inline constexpr int ST = 7;
inline constexpr int SS = 191;
inline constexpr int SC = 176;
inline constexpr int ST_AT_TUBESHEET = 236;
inline constexpr int ET_AT_TUBESHEET = 234;
// Moduli of the case: the tube Et, the shell Es and the channel Ec.
inline constexpr int ET = 181;
inline constexpr int ES = 190;
inline constexpr int EC = 65;
// Poisson ratios: the tubesheet nu, the shell nu_s, the channel nu_c and
// the tubes nu_t.
inline constexpr int NU = 67;
inline constexpr int NU_S = 40;
inline constexpr int NU_C = 41;
inline constexpr int NU_T = 42;
// Expansion coefficients (per degree): the tubesheet alpha at its design
// temperature and the mean alpha' of the case, the tube alpha_t,m, the
// shell alpha_s,m (51) and alpha_s (220, the same value), and the channel
// alpha_c (92: not written by the analysis, 0).
inline constexpr int ALPHA_TUBESHEET = 94;
inline constexpr int ALPHA_PRIME = 90;
inline constexpr int ALPHA_T_MEAN = 49;
inline constexpr int ALPHA_S_MEAN = 51;
inline constexpr int ALPHA_S = 220;
inline constexpr int ALPHA_C = 92;
// Temperatures: the tubesheet design temperature, the tubesheet metal
// temperature T', the shell-side and tube-side operating temperatures,
// the shell and tube mean metal temperatures Ts,m and Tt,m of the case and
// the assembly temperature Ta.
inline constexpr int TUBESHEET_DESIGN_TEMPERATURE = 139;
inline constexpr int T_PRIME = 156;
inline constexpr int T_SHELL = 73;
inline constexpr int T_TUBE_SIDE = 74;
inline constexpr int TS_MEAN = 154;
inline constexpr int TT_MEAN = 155;
inline constexpr int TA = 169;
// Material numbers of the tubesheet, tubes, shell and channel.
inline constexpr int TUBESHEET_MATERIAL = 137;
inline constexpr int TUBE_MATERIAL = 138;
inline constexpr int SHELL_MATERIAL = 151;
inline constexpr int CHANNEL_MATERIAL = 152;
// The shell band (the fifth material): its material number, thickness,
// allowable S, alpha (221) and the same alpha as the mean (167).
inline constexpr int BAND_MATERIAL = 163;
inline constexpr int BAND_T = 164;
inline constexpr int BAND_S = 192;
inline constexpr int BAND_ALPHA = 221;
inline constexpr int BAND_ALPHA_MEAN = 167;
// Dimensions: the tubesheet thickness h of the case, the outside diameter
// A and the bolt circle C; the shell and channel allowances and the
// tubesheet's shell-side allowance cs; the shell and channel inside
// diameters Ds, Dc (corroded) and new, the thicknesses ts, tc (corroded)
// and new; input items 86 and 87 as given.
inline constexpr int H = 61;
inline constexpr int A_OUTSIDE = 72;
inline constexpr int C_BOLT_CIRCLE = 79;
inline constexpr int C_SHELL = 245;
inline constexpr int C_CHANNEL = 246;
inline constexpr int CS = 217;
inline constexpr int DS = 247;
inline constexpr int DC = 248;
inline constexpr int DS_NEW = 249;
inline constexpr int DC_NEW = 250;
inline constexpr int TS = 253;
inline constexpr int TC = 254;
inline constexpr int TS_NEW = 251;
inline constexpr int TC_NEW = 252;
inline constexpr int ITEM_86 = 255;
inline constexpr int ITEM_87 = 256;
// The pass's own Ds, Dc, ts, tc (the pass dimension page).
inline constexpr int TS_PASS = 22;
inline constexpr int TC_PASS = 23;
inline constexpr int DS_PASS = 24;
inline constexpr int DC_PASS = 25;
// Gasket diameters: Gs, Gc and the Gc of the tube-field words (21, the
// same value).
inline constexpr int GS = 215;
inline constexpr int GC = 216;
inline constexpr int GC_TUBE_FIELD = 21;
// Step 1: ao, as, ac, rho_s, rho_c, xs, xt.
inline constexpr int AO = 9;
inline constexpr int A_S = 19;
inline constexpr int A_C = 20;
inline constexpr int RHO_S = 28;
inline constexpr int RHO_C = 31;
inline constexpr int XS = 15;
inline constexpr int XT = 16;
// Step 2: Ks, Kt, Kst (axial rigidities, force per length), the shell and
// channel coefficients beta, k, lambda, delta.
inline constexpr int KS = 29;
inline constexpr int KT = 30;
inline constexpr int KST = 157;
inline constexpr int BETA_S = 35;
inline constexpr int BETA_C = 36;
inline constexpr int K_S = 210;
inline constexpr int K_C = 211;
inline constexpr int LAMBDA_S = 43;
inline constexpr int LAMBDA_C = 44;
inline constexpr int DELTA_S = 227;
inline constexpr int DELTA_C = 228;
// Step 3: E*/E, nu*, E*, Xa and the Kelvin-function terms psi1, psi2, Z,
// Zd, Zv, Zw, Zm.
inline constexpr int E_RATIO = 26;
inline constexpr int NU_STAR = 27;
inline constexpr int E_STAR = 48;
inline constexpr int XA = 62;
inline constexpr int PSI1 = 55;
inline constexpr int PSI2 = 56;
inline constexpr int Z = 76;
inline constexpr int ZD = 82;
inline constexpr int ZV = 83;
inline constexpr int ZW = 266;
inline constexpr int ZM = 84;
// Step 4: K, F, Phi, Q1, QZ1, QZ2, U.
inline constexpr int K = 212;
inline constexpr int F = 213;
inline constexpr int PHI = 81;
inline constexpr int Q1 = 85;
inline constexpr int QZ1 = 104;
inline constexpr int QZ2 = 105;
inline constexpr int U = 57;
// Step 5: gamma of the case (in or mm), the omegas (per area) and gamma_b.
inline constexpr int GAMMA = 276;
inline constexpr int OMEGA_S = 229;
inline constexpr int OMEGA_S_STAR = 230;
inline constexpr int OMEGA_C = 231;
inline constexpr int OMEGA_C_STAR = 232;
inline constexpr int GAMMA_B = 80;
// Step 6: Ps', Pt', P_gamma, P_omega and Pe (pressures).
inline constexpr int PS_PRIME = 187;
inline constexpr int PT_PRIME = 186;
inline constexpr int P_GAMMA = 185;
inline constexpr int P_OMEGA = 182;
inline constexpr int PE = 107;
// Step 7: Q2, Q3, Fm and Fm with its sign, the bending stress sigma and
// its limit.
inline constexpr int Q2 = 101;
inline constexpr int Q3 = 109;
inline constexpr int FM = 77;
inline constexpr int FM_SIGNED = 188;
inline constexpr int SIGMA = 110;
inline constexpr int SIGMA_LIMIT = 108;
// Step 8: the shear: the waiver limit 3.2 S mu h/Do (pressure), x of the
// largest |V|, V signed and its largest magnitude (FQ terms), tau0, tau and
// its limit.
inline constexpr int SHEAR_WAIVER_PE = 277;
inline constexpr int X_V = 274;
inline constexpr int V_SIGNED = 273;
inline constexpr int V_MAX = 272;
inline constexpr int TAU0 = 275;
inline constexpr int TAU = 148;
inline constexpr int TAU_LIMIT = 149;
// Step 9: Ft,min, Ft,max, the axial tube stresses at them, the largest
// magnitude and the most compressive (0 when none), the tube limit; the
// buckling length lt, rt, Ft = lt/rt, Ct, the tube Syt, fs and its term
// 3.25 - 0.25 (Zd + Q3 Zw) Xa^4, and Stb elastic (Ft >= Ct) or inelastic.
inline constexpr int FT_MIN = 239;
inline constexpr int FT_MAX = 262;
inline constexpr int SIGMA_T_MIN = 260;
inline constexpr int SIGMA_T_MAX = 261;
inline constexpr int SIGMA_T_LARGEST = 278;
inline constexpr int SIGMA_T_COMPRESSIVE = 279;
inline constexpr int TUBE_LIMIT = 114;
inline constexpr int LT = 116;
inline constexpr int RT = 119;
inline constexpr int FT = 120;
inline constexpr int CT_TUBE = 118;
inline constexpr int SY_T = 115;
inline constexpr int FS = 121;
inline constexpr int FS_TERM = 267;
inline constexpr int STB_ELASTIC = 124;
inline constexpr int STB_INELASTIC = 125;
// Steps 10 and 11: the shell and channel membrane, bending and total
// stresses and their allowables, the factors facts, factc of a reduced
// modulus (1: not reduced) and SPS,s, SPS,c.
inline constexpr int SIGMA_SM = 127;
inline constexpr int SIGMA_SB = 128;
inline constexpr int SIGMA_S = 129;
inline constexpr int SHELL_ALLOWABLE = 130;
inline constexpr int SIGMA_CM = 131;
inline constexpr int SIGMA_CB = 132;
inline constexpr int SIGMA_C = 133;
inline constexpr int CHANNEL_ALLOWABLE = 134;
inline constexpr int FACT_S = 195;
inline constexpr int FACT_C = 196;
inline constexpr int SPS_S = 199;
inline constexpr int SPS_C = 200;

}  // namespace hx::uhxw
