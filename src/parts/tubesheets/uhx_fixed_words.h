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

// Tube field and tubesheet (UHX-11.5.1, UHX-13.5.1). Lengths in the run's
// length unit, stresses and moduli in its stress unit.
inline constexpr int D_STAR = 1;    // effective tube hole diameter d*
inline constexpr int TUBE_OD = 2;   // tube outside diameter dt
inline constexpr int TUBE_T = 3;    // tube wall thickness tt
inline constexpr int RHO = 6;       // tube expansion depth ratio rho of the pass, 0 to 1
inline constexpr int ST = 7;        // tube allowable St of the case's property set
inline constexpr int S = 8;         // tubesheet allowable S of the case's property set
inline constexpr int AO = 9;        // equivalent radius of the tube field ao
inline constexpr int RO = 10;       // radius to the outermost tube hole centre ro = (Do - dt)/2
inline constexpr int P_STAR = 11;   // effective tube pitch p*
inline constexpr int MU_STAR = 13;  // effective ligament efficiency mu*
inline constexpr int PASS_PARTITION = 14;  // pass-partition value (1 when none is given)
inline constexpr int XS = 15;              // tube-field ratio xs (shell side)
inline constexpr int XT = 16;              // tube-field ratio xt (tube side)
inline constexpr int PITCH = 17;           // tube pitch p
// (1 - nu^2)(E*/E)/(1 - nu*^2), the plate term of the effective constants.
inline constexpr int PLATE_MODULUS_TERM = 18;
inline constexpr int OTL = 208;              // outer tube limit diameter Do
inline constexpr int TUBE_FIELD_Q = 223;     // 4 Do p term of the tube field
inline constexpr int LANE_AREA = 224;        // untubed lane area A_L
inline constexpr int TUBE_PROJECTION = 241;  // tube projection beyond the tubesheet face
inline constexpr int EXPANDED_DEPTH = 242;   // expanded depth of the tube joint
inline constexpr int H_OVER_P = 153;         // h / p of the pass
inline constexpr int MU = 64;                // ligament efficiency mu = (p - dt)/p
inline constexpr int NU = 67;                // tubesheet Poisson's ratio nu
inline constexpr int E_STAR_RATIO = 26;      // E*/E
inline constexpr int NU_STAR = 27;           // effective Poisson's ratio nu*
inline constexpr int E_STAR = 48;            // effective modulus E*
inline constexpr int NT = 32;                // number of tubes Nt
inline constexpr int TUBE_PATTERN = 143;     // tube layout pattern code
inline constexpr int CONFIG = 144;           // configuration a, b, c, d as 1 to 4
inline constexpr int CONFIG_COPY = 206;      // the configuration again

// Shell and channel (UHX-13.5.2) of the case and pass, lengths in the
// length unit.
inline constexpr int A_S = 19;          // shell inside radius as
inline constexpr int A_C = 20;          // channel inside radius ac
inline constexpr int GC = 21;           // channel gasket diameter Gc
inline constexpr int GC_COPY = 216;     // Gc again
inline constexpr int GS = 215;          // shell gasket diameter Gs
inline constexpr int TS = 22;           // shell thickness ts of the pass (the band's with a band)
inline constexpr int TC = 23;           // channel thickness tc of the pass
inline constexpr int DS = 24;           // shell inside diameter Ds of the pass
inline constexpr int DC = 25;           // channel inside diameter Dc of the pass
inline constexpr int DS_COPY = 247;     // Ds again
inline constexpr int DC_COPY = 248;     // Dc again
inline constexpr int SHELL_OD = 45;     // Ds + 2 ts
inline constexpr int OUTSIDE_A = 72;    // tubesheet outside diameter A
inline constexpr int BOLT_CIRCLE = 79;  // bolt circle diameter C
// The driver's shell and channel: the shell thickness less corrosion
// (three copies), the uncorroded inside diameters, the thicknesses with
// the corrosion added back and the channel thickness less corrosion.
inline constexpr int SHELL_T_NET = 50;
inline constexpr int SHELL_T_NET_PLAIN = 189;
inline constexpr int SHELL_T_NET_ARG = 253;
inline constexpr int SHELL_ID_ARG = 249;
inline constexpr int CHANNEL_ID_ARG = 250;
inline constexpr int SHELL_T_GROSS = 251;
inline constexpr int CHANNEL_T_GROSS = 252;
inline constexpr int CHANNEL_T_NET_ARG = 254;
// Corrosion allowances: shell cs,shell and channel cc (245, 246), the
// tubesheet's shell-side allowance cs (217).
inline constexpr int C_SHELL = 245;
inline constexpr int C_CHANNEL = 246;
inline constexpr int CS = 217;
// The band as the job gives it: thickness and length (0: not given).
inline constexpr int BAND_T_INPUT = 255;
inline constexpr int BAND_LENGTH_INPUT = 256;
inline constexpr int SHELL_AREA = 290;  // shell cross-section pi ts (Ds + ts)

// Rigidities and shell and channel coefficients (UHX-13.5.2, 13.5.4).
inline constexpr int RHO_S = 28;          // rho_s
inline constexpr int KS = 29;             // shell axial rigidity Ks (force per length)
inline constexpr int KT = 30;             // tube bundle axial rigidity Kt
inline constexpr int RHO_C = 31;          // rho_c
inline constexpr int KST = 157;           // Ks,t = Ks / (Nt Kt)
inline constexpr int BETA_S = 35;         // beta_s, 1/length
inline constexpr int BETA_C = 36;         // beta_c, 1/length
inline constexpr int LAMBDA_S = 43;       // lambda_s
inline constexpr int LAMBDA_C = 44;       // lambda_c
inline constexpr int LAMBDA_OVER_E = 68;  // (lambda_s + lambda_c)/E
inline constexpr int K_S = 210;           // shell coefficient ks
inline constexpr int K_C = 211;           // channel coefficient kc
inline constexpr int K_RATIO = 212;       // K = A/Do
inline constexpr int F = 213;             // F
inline constexpr int DELTA_S = 227;       // delta_s
inline constexpr int DELTA_C = 228;       // delta_c
inline constexpr int OMEGA_S = 229;       // omega_s
inline constexpr int OMEGA_S_STAR = 230;  // omega_s*
inline constexpr int OMEGA_C = 231;       // omega_c
inline constexpr int OMEGA_C_STAR = 232;  // omega_c*
// omega_s, omega_c, omega_s*, omega_c* over ao^2.
inline constexpr int OMEGA_S_REL = 69;
inline constexpr int OMEGA_C_REL = 70;
inline constexpr int OMEGA_S_STAR_REL = 71;
inline constexpr int OMEGA_C_STAR_REL = 75;
// Poisson's ratios of shell, channel and tubes.
inline constexpr int NU_S = 40;
inline constexpr int NU_C = 41;
inline constexpr int NU_T = 42;
// Moduli of the case: shell Es (and its copy), channel Ec, tubes Et, the
// effective E*s and E*c, the tube Et and St at the tubesheet temperature.
inline constexpr int ES = 33;
inline constexpr int ES_COPY = 190;
inline constexpr int EC = 65;
inline constexpr int ET = 181;
inline constexpr int ES_STAR = 193;
inline constexpr int EC_STAR = 194;
inline constexpr int ET_TS = 234;
inline constexpr int ST_TS = 236;

// The tube joint's allowable load handed on by the driver (a force; 0: not
// given), see UhxFixedArgs::joint_allowable.
inline constexpr int JOINT_ALLOWABLE = 46;

// Temperatures (the run's temperature unit) and expansion coefficients
// (1/degree).
inline constexpr int ALPHA_T = 49;              // tube mean coefficient alpha_t,m
inline constexpr int ALPHA_S = 51;              // shell mean coefficient alpha_s,m
inline constexpr int ALPHA_S_COPY = 220;        // alpha_s,m again
inline constexpr int ALPHA_PRIME = 90;          // tubesheet alpha' at T'
inline constexpr int ALPHA_SHELL_METAL = 91;    // shell alpha at T's
inline constexpr int ALPHA_CHANNEL_METAL = 92;  // channel alpha at T'c
inline constexpr int ALPHA_CHANNEL = 93;        // channel alpha at the tube-side design T
inline constexpr int ALPHA_TS = 94;             // tubesheet alpha at its design temperature
inline constexpr int SHELL_TEMP_RISE = 52;      // TEMA run's shell temperature difference
inline constexpr int TUBE_TEMP_RISE = 147;      // TEMA run's tube temperature difference
// Shell and channel mean temperatures at the joint T's,m and T'c,m of the
// radial expansion terms (UHX-13.8); 0 in a case without them.
inline constexpr int T_SHELL_M = 58;
inline constexpr int T_CHANNEL_M = 59;
inline constexpr int T_SHELL_PRIME = 73;        // T's
inline constexpr int T_CHANNEL_PRIME = 74;      // T'c
inline constexpr int CHANNEL_MODULUS_T = 298;   // temperature of the channel's operating Ec
// Tubesheet metal temperature T'; with the radial expansion terms (input
// item 1610 = 2) of an operating case the mean T'm of UHX-13.8, and words
// 58, 59 the shell and channel means T's,m, T'c,m.
inline constexpr int T_METAL = 63;
// T' - Ta, or the larger TEMA temperature difference when not positive.
inline constexpr int METAL_RISE = 87;
inline constexpr int TUBESHEET_DESIGN_T = 139;
inline constexpr int SHELL_DESIGN_T = 140;
inline constexpr int TUBE_SIDE_DESIGN_T = 141;
inline constexpr int TUBE_DESIGN_T = 142;
inline constexpr int SHELL_CASE_T = 154;  // shell operating temperature of the case
inline constexpr int TUBE_CASE_T = 155;   // tube-side operating temperature of the case
inline constexpr int T_PRIME = 156;       // T' of the case
inline constexpr int TA = 169;            // room temperature Ta
inline constexpr int GAMMA = 66;          // axial differential expansion gamma, length
inline constexpr int GAMMA_COPY = 276;    // gamma again

// Materials (material numbers).
inline constexpr int TUBESHEET_MATERIAL = 137;
inline constexpr int TUBE_MATERIAL = 138;
inline constexpr int SHELL_MATERIAL = 151;
inline constexpr int CHANNEL_MATERIAL = 152;

// Pressures (the run's pressure unit) and the plate terms (UHX-13.5.3 to
// 13.5.6).
inline constexpr int PT = 53;
inline constexpr int PS = 54;
inline constexpr int PC_STAR = 95;  // Pc*
inline constexpr int PS_STAR = 96;  // Ps*
inline constexpr int PS_MIN = 264;  // Ps,min
inline constexpr int PT_MIN = 265;  // Pt,min
inline constexpr int PSI1 = 55;
inline constexpr int PSI2 = 56;
inline constexpr int U = 57;
inline constexpr int H = 61;  // tubesheet thickness h of the pass
inline constexpr int XA = 62;
inline constexpr int ZA = 76;
inline constexpr int FM = 77;          // largest |Fm|
inline constexpr int FM_SIGNED = 188;  // Fm of the largest magnitude, signed
inline constexpr int GAMMA_B = 80;
inline constexpr int PHI = 81;
inline constexpr int ZD = 82;
inline constexpr int ZV = 83;
inline constexpr int ZM = 84;
inline constexpr int ZW = 266;
inline constexpr int Q1 = 85;
inline constexpr int Q2 = 101;
inline constexpr int Q3 = 109;
inline constexpr int QZ1 = 104;
inline constexpr int QZ2 = 105;
inline constexpr int P_OMEGA = 182;
inline constexpr int P_GAMMA = 185;
inline constexpr int P_T_PRIME = 186;  // P't
inline constexpr int P_S_PRIME = 187;  // P's
inline constexpr int PE = 107;         // effective pressure Pe
inline constexpr int P_RIM = 226;
// Zm (rho_s - 1) + Zw and Zv (rho_s - 1) + Zd.
inline constexpr int ZM_TERM = 285;
inline constexpr int ZV_TERM = 286;

// Tubesheet stresses (UHX-13.5.7, 13.5.8).
inline constexpr int SIGMA = 110;
inline constexpr int SIGMA_ALLOWABLE = 108;
inline constexpr int H_LESS_GROOVE = 111;  // h - h'g
inline constexpr int TAU = 148;
inline constexpr int TAU_ALLOWABLE = 149;
inline constexpr int TAU0 = 275;
inline constexpr int V_MAX = 272;  // largest |v|
inline constexpr int V_SIGNED = 273;
inline constexpr int X_V = 274;              // x at the largest |v|
inline constexpr int SHEAR_SCREEN = 277;     // 3.2 mu h S / Do
inline constexpr int GIVEN_THICKNESS = 177;  // the user's tubesheet thickness; 0: designed
inline constexpr int S_ROOM = 179;           // tubesheet S at room temperature
inline constexpr int TWO_SY = 214;           // 2 Sy of the tubesheet
inline constexpr int S_CLAD = 299;           // S of the cladding (component 15/16) material
// Factors of the allowables: the cell 233 factor (10), 1.5, the SPS factor
// k (3), the tubesheet allowable factor (1.5, 3 or 2), the shell and the
// channel SPS factor, 1.25 and 2.0 of the tube checks.
inline constexpr int CELL_233_FACTOR = 201;
inline constexpr int FACTOR_1_5 = 202;
inline constexpr int SPS_FACTOR = 203;
inline constexpr int ALLOWABLE_FACTOR = 205;
inline constexpr int SPS_FACTOR_SHELL = 237;
inline constexpr int SPS_FACTOR_CHANNEL = 238;
inline constexpr int FACTOR_1_25 = 268;
inline constexpr int FACTOR_2 = 269;

// Tubes (UHX-13.5.9).
inline constexpr int TUBE_ALLOWABLE_FACTOR = 112;  // 1 design cases, 2 operating
inline constexpr int FT = 113;
inline constexpr int TUBE_ALLOWABLE = 114;
inline constexpr int SY_T = 115;            // tube yield strength Sy,t
inline constexpr int LT = 116;              // tube buckling length lt
inline constexpr int CT_COLUMN = 118;       // tube column factor Ct
inline constexpr int RT = 119;              // tube radius of gyration rt
inline constexpr int FT_SLENDERNESS = 120;  // Ft = lt/rt
inline constexpr int FS = 121;
inline constexpr int STB = 122;
inline constexpr int STB_ONE = 123;        // 1.0
inline constexpr int STB_ELASTIC = 124;    // Stb where Ft >= Ct (0 otherwise)
inline constexpr int STB_INELASTIC = 125;  // Stb where Ft < Ct (0 otherwise)
inline constexpr int PLATE_TERM = 126;     // (Zv + Q3 Zm) Xa^4/2
inline constexpr int SIGMA_T = 150;
inline constexpr int FT_MIN = 239;
inline constexpr int FT_MAX = 262;
inline constexpr int FT_TERM = 267;  // 3.25 - Ft/2
inline constexpr int SIGMA_T_SCAN_MIN = 240;
inline constexpr int SIGMA_T_SCAN_MAX = 259;
inline constexpr int SIGMA_T_MIN = 260;          // sigma_t at Ft,min
inline constexpr int SIGMA_T_MAX = 261;          // sigma_t at Ft,max
inline constexpr int SIGMA_T_LARGEST = 278;      // largest |sigma_t|
inline constexpr int SIGMA_T_COMPRESSIVE = 279;  // most compressive sigma_t (0: none)
inline constexpr int TUBE_LOAD = 280;            // tube load (force)
inline constexpr int TUBE_LOAD_COPY = 281;
inline constexpr int J96_DIAMETER = 282;
inline constexpr int J96_PERCENT = 283;
inline constexpr int KW = 284;
// Deflections at Ft,min and Ft,max and the largest, in the length unit.
inline constexpr int W_FT_MIN = 287;
inline constexpr int W_FT_MAX = 288;
inline constexpr int W_MAX = 289;

// Shell and channel at the joint (UHX-13.5.10), stresses.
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
inline constexpr int SS_CHECK = 175;  // shell (band) S of the shell checks
inline constexpr int SC = 176;        // channel S
inline constexpr int SS = 191;        // shell S
inline constexpr int FACTS = 195;
inline constexpr int FACTC = 196;
inline constexpr int SY_S_STAR = 197;  // S*y,s
inline constexpr int SY_C_STAR = 198;  // S*y,c
inline constexpr int SPS_S = 199;
inline constexpr int SPS_C = 200;
inline constexpr int SPS_S_DESIGN = 219;  // SPS,s at the shell design temperature
// Shell axial load: its allowable (cases 1 to 4 Ss times the case factor,
// SPS,s from case 5), the shell axial stress and the compressive allowable.
inline constexpr int SHELL_AXIAL_ALLOWABLE = 291;
inline constexpr int SHELL_AXIAL = 292;
inline constexpr int SHELL_COMPRESSIVE_ALLOWABLE = 293;
// Membrane stresses of a kettle shell's stub, cone ends and cylinder (4).
inline constexpr int KETTLE_STRESS_FIRST = 294;

// Shell band (0 without a band): material, thickness ts,1 and length l1,
// its E, alpha, the shortest length 1.8 sqrt(Ds ts,1), Ks*, its gamma of
// the operating cases, its S and Sy, alpha again.
inline constexpr int BAND_MATERIAL = 163;
inline constexpr int BAND_T = 164;
inline constexpr int BAND_LENGTH = 165;
inline constexpr int BAND_E = 166;
inline constexpr int BAND_ALPHA = 167;
inline constexpr int BAND_MIN_LENGTH = 168;
inline constexpr int KS_STAR = 170;
inline constexpr int BAND_GAMMA = 173;
inline constexpr int BAND_S = 192;
inline constexpr int BAND_SY = 218;
inline constexpr int BAND_ALPHA_COPY = 221;

// The load case of the record (159), the expansion depth ratio rho given
// (162, 0 to 1; 0: not given) and the sweep of the snapshot (263).
inline constexpr int LOAD_CASE = 159;
inline constexpr int RHO_GIVEN = 162;
inline constexpr int SWEEP = 263;
// The stored record's thicknesses of the two analysis passes: the h each
// pass requires (243, 244) and the h it analysed (257, 258), in or mm.
inline constexpr int H_REQUIRED_FIRST = 243;
inline constexpr int H_PASS_FIRST = 257;

// Word 12: no routine of the analysis writes it; the gasket page's "Not
// used in UHX-13" field and the Division 2 tube data print the 0 of the
// cleared record.
inline constexpr int NOT_USED = 12;

}  // namespace hx::uhxw
