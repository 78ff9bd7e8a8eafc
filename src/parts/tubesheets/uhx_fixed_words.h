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

// Words the report pages read
//
// Lengths in the run's length unit, stresses and moduli in its stress unit,
// pressures in the calculation's pressure unit, temperatures in its
// temperature unit, expansion coefficients per degree.

// Tube field and tubesheet (UHX-11.5.1): the effective hole diameter d*,
// the tube outside diameter dt and wall tt, the expansion ratio rho, the
// tube and tubesheet allowables St and S of the case's property set, ao,
// the tube field radius ro = (Do - dt)/2, p*, mu*, the factors xs and xt,
// the pitch p, the tubesheet thickness h and the diameter Do of the outer
// tube limit, the ligament efficiency mu, h/p, 4 Do p and the lane area AL
// (areas), the tube pattern code (1, 2 triangular; else square) and the
// number of tubes Nt.
inline constexpr int D_STAR = 1;
inline constexpr int DT = 2;
inline constexpr int TT = 3;
inline constexpr int RHO = 6;
inline constexpr int ST = 7;
inline constexpr int S = 8;
inline constexpr int AO = 9;
inline constexpr int RO = 10;
inline constexpr int P_STAR = 11;
inline constexpr int MU_STAR = 13;
inline constexpr int XS = 15;
inline constexpr int XT = 16;
inline constexpr int PITCH = 17;
inline constexpr int H = 61;
inline constexpr int DO = 208;
inline constexpr int MU = 64;
inline constexpr int H_OVER_P = 153;
inline constexpr int FOUR_DO_P = 223;
inline constexpr int LANE_AREA = 224;
inline constexpr int PATTERN = 143;
inline constexpr int NT = 32;
// No value of UHX-13: the gasket page's "Not used in UHX-13" field prints
// the 0 of the cleared record.
inline constexpr int NOT_USED = 12;

// Shell and channel (UHX-13.5.2): the radii as and ac, Ds, Dc, ts as
// given and tc as analysed, the ratios rho_s and rho_c, the axial
// rigidities Ks (of the shell, the series of its parts with bands) and Kt,
// Ks,t, beta_s and beta_c (1/length), ks and kc, lambda_s and lambda_c,
// delta_s and delta_c (length per pressure), the shell's Ks again when it
// has bands (0 without), and the moduli Es and Ec. The pass's own ts (22)
// is the one the Division 2 dimension page prints.
inline constexpr int AS = 19;
inline constexpr int AC = 20;
inline constexpr int DS = 24;
inline constexpr int DC = 25;
inline constexpr int TS_PASS = 22;
inline constexpr int TC = 23;
inline constexpr int TS_GIVEN = 189;
inline constexpr int RHO_S = 28;
inline constexpr int RHO_C = 31;
inline constexpr int KS = 29;
inline constexpr int KT = 30;
inline constexpr int KST = 157;
inline constexpr int BETA_S = 35;
inline constexpr int BETA_C = 36;
inline constexpr int KS_SMALL = 210;
inline constexpr int KC_SMALL = 211;
inline constexpr int LAMBDA_S = 43;
inline constexpr int LAMBDA_C = 44;
inline constexpr int DELTA_S = 227;
inline constexpr int DELTA_C = 228;
inline constexpr int KS_BANDS = 170;
inline constexpr int ES = 190;
inline constexpr int EC = 65;

// Effective elastic constants and the plate terms (UHX-11.5.2, 13.5.3,
// 13.5.4): E*/E, nu*, E* (stress), Xa, K, F, psi1, psi2, Z (Za), Zd, Zv,
// Zw, Zm, Phi, Q1, QZ1, QZ2, U, gamma_b, and the omegas Omega_s,
// Omega*_s, Omega_c, Omega*_c (areas).
inline constexpr int E_RATIO = 26;
inline constexpr int NU_STAR = 27;
inline constexpr int E_STAR = 48;
inline constexpr int XA = 62;
inline constexpr int K_RATIO = 212;
inline constexpr int F = 213;
inline constexpr int PSI1 = 55;
inline constexpr int PSI2 = 56;
inline constexpr int ZA = 76;
inline constexpr int ZD = 82;
inline constexpr int ZV = 83;
inline constexpr int ZW = 266;
inline constexpr int ZM = 84;
inline constexpr int PHI = 81;
inline constexpr int Q1 = 85;
inline constexpr int QZ1 = 104;
inline constexpr int QZ2 = 105;
inline constexpr int U = 57;
inline constexpr int GAMMA_B = 80;
inline constexpr int OMEGA_S = 229;
inline constexpr int OMEGA_S_STAR = 230;
inline constexpr int OMEGA_C = 231;
inline constexpr int OMEGA_C_STAR = 232;

// Pressures and moments (UHX-13.5.6 to 13.5.8): P's, P't, P_gamma,
// P_omega, Pe, Q2, Q3, Fm, the signed Fm of the scan, the bending stress
// sigma with its allowable, the factor of that allowable (1.5 in the
// design cases, 3 or 2 in the operating ones), 2 Sy of the tubesheet, the
// shear screen 3.2 mu h S/Do (pressure), V (signed and largest, force per
// length), its radius x, tau0, tau with its allowable, and the gamma of
// the case.
inline constexpr int P_S_PRIME = 187;
inline constexpr int P_T_PRIME = 186;
inline constexpr int P_GAMMA = 185;
inline constexpr int P_OMEGA = 182;
inline constexpr int PE = 107;
inline constexpr int Q2 = 101;
inline constexpr int Q3 = 109;
inline constexpr int FM = 77;
inline constexpr int FM_SIGNED = 188;
inline constexpr int SIGMA = 110;
inline constexpr int SIGMA_ALLOWABLE = 108;
inline constexpr int SIGMA_LIMIT_FACTOR = 205;
inline constexpr int TWO_SY = 214;
inline constexpr int SHEAR_SCREEN = 277;
inline constexpr int V_SIGNED = 273;
inline constexpr int V_MAX = 272;
inline constexpr int X_V = 274;
inline constexpr int TAU0 = 275;
inline constexpr int TAU = 148;
inline constexpr int TAU_ALLOWABLE = 149;
inline constexpr int GAMMA = 276;

// Tubes (UHX-13.5.9): the buckling length k l, rt, Ft = k l/rt, Ct, Fs,
// the factor 3.25 - Ft,min/2 of Fs, Ft,min and Ft,max, the tube stresses at
// Ft,min and Ft,max, the largest |sigma_t| and the most compressive one
// (0: none), the tube allowable, Stb when Ct <= Ft (the Euler one) and
// when Ct > Ft, the joint load Wt (force), the shell's Ds of a type-96
// joint (1 - p/100) Ds and its p (%; 0: no such joint), Kw, the plate
// terms Zm (rho_s - 1) + Zw and Zv (rho_s - 1) + Zd, and the deflections
// at Ft,min, at Ft,max and their larger (lengths).
inline constexpr int KL = 116;
inline constexpr int RT = 119;
inline constexpr int FT_SLENDERNESS = 120;
inline constexpr int CT_TUBE = 118;
inline constexpr int FS = 121;
inline constexpr int FS_TERM = 267;
inline constexpr int FT_MIN = 239;
inline constexpr int FT_MAX = 262;
inline constexpr int SIGMA_T_FT_MIN = 260;
inline constexpr int SIGMA_T_FT_MAX = 261;
inline constexpr int SIGMA_T_LARGEST = 278;
inline constexpr int SIGMA_T_COMPRESSIVE = 279;
inline constexpr int TUBE_ALLOWABLE = 114;
inline constexpr int STB_EULER = 124;
inline constexpr int STB_INELASTIC = 125;
inline constexpr int TUBE_LOAD = 281;
inline constexpr int J96_DIAMETER = 282;
inline constexpr int J96_PERCENT = 283;
inline constexpr int KW = 284;
inline constexpr int ZM_TERM = 285;
inline constexpr int ZV_TERM = 286;
inline constexpr int DEFLECTION_FT_MIN = 287;
inline constexpr int DEFLECTION_FT_MAX = 288;
inline constexpr int DEFLECTION_MAX = 289;

// Shell and channel at the joint (UHX-13.5.10, 13.7): sigma_s,m, sigma_s,b,
// sigma_s and their allowable, the same of the channel, Sy of the shell and
// the channel, the factors facts and factc, E*s and E*c, S*y of the shell
// and the channel (min(Sy, SPS/2)), SPS,s and SPS,c of the case, SPS,s at
// the shell design temperature, the k of SPS = max(k S, 2 Sy) for the
// shell and the channel, the shell's cross-section pi ts (Ds + ts) (area),
// its axial stress with the allowable and the allowable compression, and
// the membrane stresses of a kettle shell's stub, cone ends and cylinder
// (KETTLE_STRESS_FIRST + 0..3).
inline constexpr int SIGMA_SM = 127;
inline constexpr int SIGMA_SB = 128;
inline constexpr int SIGMA_S = 129;
inline constexpr int SHELL_ALLOWABLE = 130;
inline constexpr int SIGMA_CM = 131;
inline constexpr int SIGMA_CB = 132;
inline constexpr int SIGMA_C = 133;
inline constexpr int CHANNEL_ALLOWABLE = 134;
inline constexpr int SY_C = 135;
inline constexpr int SY_S = 136;
inline constexpr int FACTS = 195;
inline constexpr int FACTC = 196;
inline constexpr int ES_STAR = 193;
inline constexpr int EC_STAR = 194;
inline constexpr int SY_STAR_S = 197;
inline constexpr int SY_STAR_C = 198;
inline constexpr int SPS_S = 199;
inline constexpr int SPS_C = 200;
inline constexpr int SPS_S_DESIGN = 219;
inline constexpr int SPS_K_SHELL = 237;
inline constexpr int SPS_K_CHANNEL = 238;
inline constexpr int SHELL_AREA = 290;
inline constexpr int SHELL_AXIAL_ALLOWABLE = 291;
inline constexpr int SHELL_AXIAL = 292;
inline constexpr int SHELL_COMPRESSIVE_ALLOWABLE = 293;
inline constexpr int KETTLE_STRESS_FIRST = 294;

// Materials and temperatures (UHX-13.4): the material numbers of the
// tubesheet, tubes, shell and channel; the design temperatures of the
// tubesheet, shell side and tube side and of the tubes (0: not given, the
// larger side temperature); the shell's and the tubes' mean metal
// temperatures Ts,m, Tt,m of the case, the tubesheet's T', the shell's T's
// and the channel's T'c, the tube mean metal temperature the operating
// rows give the channel, and the room temperature Ta.
inline constexpr int TUBESHEET_MATERIAL = 137;
inline constexpr int TUBE_MATERIAL = 138;
inline constexpr int SHELL_MATERIAL = 151;
inline constexpr int CHANNEL_MATERIAL = 152;
inline constexpr int TUBESHEET_DESIGN_TEMP = 139;
inline constexpr int SHELL_DESIGN_TEMP = 140;
inline constexpr int TUBE_SIDE_DESIGN_TEMP = 141;
inline constexpr int TUBE_DESIGN_TEMP = 142;
inline constexpr int TS_M = 154;
inline constexpr int TT_M = 155;
inline constexpr int T_PRIME = 156;
inline constexpr int T_PRIME_S = 73;
inline constexpr int T_PRIME_C = 74;
inline constexpr int CHANNEL_OPERATING_TEMP = 298;
inline constexpr int TA = 169;
// The properties beside them: the tubesheet alpha at T and the mean alpha'
// at T', nu of the tubesheet; the shell's Ss, alpha at T and mean alpha,s,m
// and nu_s; the tubes' Et, St and Et at the tubesheet temperature, Sy,t,
// mean alpha,t,m and nu_t; the channel's Sc, alpha at T (never written: the
// analysis takes no channel expansion, and the field prints 0), nu_c; the
// tubesheet cladding's allowable at the tubesheet design temperature (0:
// none).
inline constexpr int ALPHA_TS = 94;
inline constexpr int ALPHA_PRIME = 90;
inline constexpr int NU_TS = 67;
inline constexpr int SS = 191;
inline constexpr int ALPHA_S_AT_T = 220;
inline constexpr int ALPHA_S = 51;
inline constexpr int NU_S = 40;
inline constexpr int ET = 181;
inline constexpr int ST_TS = 236;
inline constexpr int ET_TS = 234;
inline constexpr int SY_T = 115;
inline constexpr int ALPHA_T = 49;
inline constexpr int NU_T = 42;
inline constexpr int SC = 176;
inline constexpr int ALPHA_C = 92;
inline constexpr int NU_C = 41;
inline constexpr int S_CLAD = 299;

// A shell band next to the tubesheet (0 without one): its material (the
// fifth material of the pages), thickness ts,1, length, modulus at the
// case's shell temperature, alpha (mean and at T), minimum length, S and
// Sy, and gamma of an operating case with the band (0 in cases 1 to 4).
inline constexpr int BAND_MATERIAL = 163;
inline constexpr int BAND_T = 164;
inline constexpr int BAND_LENGTH = 165;
inline constexpr int BAND_E = 166;
inline constexpr int BAND_ALPHA = 167;
inline constexpr int BAND_ALPHA_AT_T = 221;
inline constexpr int BAND_MIN_LENGTH = 168;
inline constexpr int BAND_S = 192;
inline constexpr int BAND_SY = 218;
inline constexpr int BAND_GAMMA = 173;

// Configuration and dimensions: the configuration code (1 a .. 4 d) the
// analysis ran (twice), the user's tubesheet thickness (0: designed), the diameter
// A, the bolt circle C (0: none), the gasket diameters Gs and Gc and the
// channel flange's (Gc as the analysis takes it), the tube projection and
// expanded length, the corrosion allowances of the shell, the channel and
// the tubesheet's shell side cs, the diameters and thicknesses with and
// without their allowance (new: inside diameters as given), the shell
// band's thickness and length as given (input items 86, 87; 0: none), and
// the lowest shell-side and
// tube-side pressures Ps,min and Pt,min (0: not given).
inline constexpr int CONFIG = 144;
inline constexpr int CONFIG_COPY = 206;
inline constexpr int GIVEN_THICKNESS = 177;
inline constexpr int A_DIAMETER = 72;
inline constexpr int BOLT_CIRCLE = 79;
inline constexpr int GS = 215;
inline constexpr int GC = 216;
inline constexpr int GC_FLANGE = 21;
inline constexpr int TUBE_PROJECTION = 241;
inline constexpr int EXPANDED_LENGTH = 242;
inline constexpr int C_SHELL = 245;
inline constexpr int C_CHANNEL = 246;
inline constexpr int CS = 217;
inline constexpr int DS_ANALYSED = 247;
inline constexpr int DC_ANALYSED = 248;
inline constexpr int SHELL_ID_NEW = 249;
inline constexpr int CHANNEL_ID_NEW = 250;
inline constexpr int SHELL_T_WITH_CA = 251;
inline constexpr int CHANNEL_T_WITH_CA = 252;
inline constexpr int SHELL_T = 253;
inline constexpr int CHANNEL_T = 254;
inline constexpr int BAND_T_GIVEN = 255;
inline constexpr int BAND_LENGTH_GIVEN = 256;
inline constexpr int PS_MIN = 264;
inline constexpr int PT_MIN = 265;

}  // namespace hx::uhxw
