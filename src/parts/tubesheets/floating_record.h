// The UHX record of a tubesheet of a floating-head exchanger: five records
// of 100 words that the UHX-14 analysis stores under component 15 (front)
// or 16 (rear) for its governing load case, and that the report pages read.
// Word w of the record is word (w - 1) % 100 + 1 of record (w - 1) / 100 + 1.
// The words below are named; the analysis writes them through the names and
// the pages read them through the same names.
#pragma once

namespace hx::uhx_float_record {

// Tube values at the tubesheet design temperature that d* of UHX-11.5.1
// takes, d* = dt - 2 tt (Et,T/E)(St,T/S) rho.
inline constexpr int TUBE_MODULUS_AT_TS = 369;    // Et,T
inline constexpr int TUBE_ALLOWABLE_AT_TS = 370;  // St,T
// Expanded length ltx of the tube joint (the second result of the
// expansion depth).
inline constexpr int EXPANDED_LENGTH = 372;
// The shell thickness ts the analysis works (the band's when a shell band
// replaces it), an integral shell only (configurations a, b); 0 otherwise.
inline constexpr int SHELL_THICKNESS = 329;
// L, the tube length between the inner tubesheet faces less the
// allowances, that Xa takes (UHX-14.5.4).
inline constexpr int TUBE_LENGTH = 320;
// k l, the largest unsupported buckling length of the tube (UHX-14.5.11).
inline constexpr int BUCKLING_LENGTH = 116;
// The tube field of UHX-11.5.1: 4 Do p, the untubed lane area AL and the
// smaller of the two, which p* takes.
inline constexpr int LANE_LIMIT = 359;
inline constexpr int LANE_AREA = 360;
inline constexpr int LANE_AREA_USED = 361;
// The thickness h this tubesheet's own analysis requires: the larger of the
// bending (UHX-14.5.8) and shear (UHX-14.5.9) requirements of the governing
// case (the one exported as "TubSh_h_Control"). The analysed h (word 61)
// is the plate as designed or as built, which a rated tubesheet (the rear
// made alike to the front) holds above this.
inline constexpr int REQUIRED_THICKNESS = 385;
// Further words the analysis stores for the governing case (lengths in the
// length unit, stresses and moduli in the stress unit):
inline constexpr int GASKET_DIAMETER_LARGER = 21;  // the larger of Gc and Gs, length
// Es of the shell side as the shell coefficients take it: the shell band's
// modulus where a band is given, else the shell's (word 330), stress.
inline constexpr int ES_SHELL_SIDE = 33;
inline constexpr int SHELL_OUTSIDE_DIAMETER = 45;  // Ds + 2 ts, length
inline constexpr int H_NET = 111;                  // h - h'g, the net plate thickness, length
// The property set of the governing case: 1 design (cases 1 to 4), 2
// operating (cases 5 to 8).
inline constexpr int PROPERTY_SET = 112;
// The compressive limit of the tubes, min(St, Stb) (UHX-14.5.11), stress.
inline constexpr int TUBE_COMPRESSIVE_LIMIT = 122;
// Always 1: the tube buckling check was made.
inline constexpr int TUBE_BUCKLING_CHECKED = 123;
// L of UHX-14.5.4 again (the first of the two copies; TUBE_LENGTH holds the
// second), length.
inline constexpr int TUBE_LENGTH_INNER = 158;
// Ss, the shell allowable at the shell-side design temperature, stress.
inline constexpr int SS_DESIGN = 315;
// The given corroded thickness of a rated tubesheet (the plate less both
// allowances); 0 where the thickness is designed, length.
inline constexpr int GIVEN_THICKNESS = 317;
// The stress-limit factors: the run's primary-plus-secondary factor
// (run-control word 233, else 5), the design factor 1.5 on Ss and Sc, and
// the operating factor f (run-control word 234, else 3) of A3 = max(f S, SPS).
inline constexpr int PS_LIMIT_FACTOR = 341;
inline constexpr int DESIGN_LIMIT_FACTOR = 342;
inline constexpr int OPERATING_LIMIT_FACTOR = 343;
// SPS of the tubesheet, 2 Sy where UG-23(e) allows it, else 0, stress.
inline constexpr int SPS_TUBESHEET = 358;
// The tube load Wt = pi tt (dt - tt) max |sigma_t| (UHX-14.5.10), the first
// of its two copies (TUBE_LOAD the second), force.
inline constexpr int TUBE_LOAD_FIRST = 382;
// The per-case summary of the cases computed: row q (0 to 16) holds case c
// (1 to 8) at SUMMARY_FIRST + 8 q + c - 1, the rows being Pt, Ps, 0, sigma,
// its limit, tau, its limit, sigma_t,o, the tube allowable, h, sigma_s, the
// shell allowable, sigma_c, the channel allowable, facts, factc and the
// rating-fail mark (1 where a rated plate fails the case).
inline constexpr int SUMMARY_FIRST = 175;
inline constexpr int SUMMARY_ROWS = 17;
// h_b, the thickness the bending of cases 1 to 4 requires, case c at
// H_B_FIRST + c - 1, length.
inline constexpr int H_B_FIRST = 311;

constexpr int record_of(int word) {
    return (word - 1) / 100 + 1;
}
constexpr int word_in_record(int word) {
    return (word - 1) % 100 + 1;
}

// The words the report pages of the tubesheet read (ASME VIII-1 UHX-14,
// VIII-2 4.18.9), as the analysis stores them for the governing load case
// (of the corroded tubesheet). Lengths in the length unit, stresses,
// moduli and pressures in the stress unit, temperatures in the temperature
// unit of the job. A word that the analysis does not store says so.

// Tube field (UHX-11.5.1, UHX-14.5.1 step 1).
inline constexpr int D_STAR = 1;         // d*, effective tube hole diameter, length
inline constexpr int TUBE_OD = 2;        // dt, tube outside diameter, length
inline constexpr int TUBE_WALL = 3;      // tt, tube wall thickness, length
inline constexpr int RHO = 6;            // rho = ltx/h, tube expansion depth ratio
inline constexpr int AO = 9;             // ao, equivalent radius of the outer tube limit, length
inline constexpr int RO = 10;            // ro, radius to the outermost tube hole centre, length
inline constexpr int P_STAR = 11;        // p*, effective tube pitch, length
inline constexpr int LANE_WIDTH = 12;    // UL, pass-lane width, length
inline constexpr int MU_STAR = 13;       // mu*, effective ligament efficiency
inline constexpr int XS = 15;            // xs = 1 - Nt (dt/(2 ao))^2
inline constexpr int XT = 16;            // xt = 1 - Nt ((dt - 2 tt)/(2 ao))^2
inline constexpr int PITCH = 17;         // p, tube pitch, length
inline constexpr int NT = 32;            // Nt, number of tubes
inline constexpr int MU = 64;            // mu = (p - dt)/p, basic ligament efficiency
inline constexpr int OTL = 352;          // Do = 2 ro + dt, outer tube limit diameter, length
inline constexpr int HP_RATIO = 153;     // h/p of the effective constants (UHX-11.5.2)
inline constexpr int E_STAR_RATIO = 26;  // E*/E (UHX-11.5.2)
inline constexpr int NU_STAR = 27;       // nu* (UHX-11.5.2)
inline constexpr int E_STAR = 48;        // E*, effective modulus of the tubesheet, stress
// Material values of the governing case.
inline constexpr int E = 5;            // E, tubesheet modulus, stress
inline constexpr int ST = 7;           // St, tube allowable stress, stress
inline constexpr int S = 8;            // S, tubesheet allowable stress, stress
inline constexpr int EC = 65;          // Ec, channel modulus, stress
inline constexpr int ES = 330;         // Es, shell modulus, stress
inline constexpr int ET = 321;         // Et, tube modulus, stress
inline constexpr int SS = 331;         // Ss, shell allowable stress, stress
inline constexpr int SC_DESIGN = 316;  // Sc, channel allowable at its design temperature, stress
inline constexpr int SY_T = 115;       // Sy,t, tube yield strength, stress
inline constexpr int SY_C = 135;       // Sy,c, channel yield strength, stress
inline constexpr int SY_S = 136;       // Sy,s, shell yield strength, stress
inline constexpr int NU_S = 40;        // nu_s, Poisson's ratio of the shell
inline constexpr int NU_C = 41;        // nu_c, Poisson's ratio of the channel
inline constexpr int NU = 67;          // nu, Poisson's ratio of the tubesheet
// nu_t, Poisson's ratio of the tubes: no term of the UHX-14 analysis (nu*
// comes from the curves of UHX-11.5.2), so not stored (0, printed "-").
inline constexpr int NU_T = 42;
// The shell band's allowable stress of the governing case (UHX-14.6 takes
// it for Ss where a band is given) and its corroded thickness ts,1; both 0
// without a band (printed "-"; the plasticity page then takes Ss).
inline constexpr int SHELL_BAND_ALLOWABLE = 332;
inline constexpr int SHELL_BAND_THICKNESS = 164;
// Geometry (UHX-14.5.1).
inline constexpr int AS = 19;                 // as, shell inside radius, length
inline constexpr int AC = 20;                 // ac, channel inside radius, length
inline constexpr int TS = 22;                 // ts, shell thickness, length
inline constexpr int TC = 23;                 // tc, channel thickness, length
inline constexpr int DS = 24;                 // Ds, shell inside diameter, length
inline constexpr int DC = 25;                 // Dc, channel inside diameter, length
inline constexpr int H = 61;                  // h, tubesheet thickness analysed, length
inline constexpr int OUTSIDE_DIAMETER = 72;   // A, tubesheet outside diameter (UHX-10), length
inline constexpr int BOLT_CIRCLE = 79;        // C, bolt circle diameter, length
inline constexpr int BOLT_CIRCLE_RING = 357;  // C', bolt circle of the ring, length
inline constexpr int GC = 347;                // Gc, channel gasket diameter, length
inline constexpr int GS = 348;  // Gs, shell gasket diameter, length (front tubesheet; 0 rear)
inline constexpr int BOLT_LOAD = 145;     // W, flange design bolt load of the case, force
inline constexpr int HG = 160;            // hg, pass-partition groove depth, length
inline constexpr int CT = 161;            // ct, tube-side corrosion allowance, length
inline constexpr int CS_TUBESHEET = 368;  // cs, shell-side corrosion allowance of the plate, length
inline constexpr int HG_EFFECTIVE = 350;  // h'g, effective groove depth, length
inline constexpr int TUBE_END = 371;      // tube end length beyond the tubesheet face, length
// Design pressures (the largest of the load cases), stress unit.
inline constexpr int PT_DESIGN = 53;  // Pt, tube side
inline constexpr int PS_DESIGN = 54;  // Ps, shell side
// Design temperatures of the tubesheet, the shell side, the tube side and
// the tubes.
inline constexpr int T_TUBESHEET = 139;
inline constexpr int T_SHELL = 140;
inline constexpr int T_TUBE_SIDE = 141;
inline constexpr int T_TUBES = 142;
// The effective temperatures of the thermal load cases (UHX-14.5.3,
// VIII-2 4.18.10.4 step 6): T's (73), T'c (74) and T' (156) of the data
// page, the mean temperatures T'* (63), T's,m (58), T'c,m (59), the
// ambient Ta (169), and the pressures of the differential radial expansion
// P*s (96) and P*c (95), stress unit, of the governing case. A mean
// temperature the configuration has not is 0; P*s and P*c are 0 outside
// the operating cases with the radial terms (input item 1610 = 2).
inline constexpr int T_SHELL_EFFECTIVE = 73;
inline constexpr int T_CHANNEL_EFFECTIVE = 74;
inline constexpr int T_TUBESHEET_EFFECTIVE = 156;
inline constexpr int T_TUBESHEET_MEAN = 63;
inline constexpr int T_SHELL_MEAN = 58;
inline constexpr int T_CHANNEL_MEAN = 59;
inline constexpr int T_AMBIENT = 169;
inline constexpr int P_STAR_S = 96;
inline constexpr int P_STAR_C = 95;
// Shell and channel coefficients (UHX-14.5.2 step 2): rho_s = as/ao,
// rho_c = ac/ao, beta (1/length), k (force), lambda (stress), delta
// (length^3/force), omega (length^3) and omega* (length^2).
inline constexpr int RHO_S = 28;
inline constexpr int RHO_C = 31;
inline constexpr int BETA_S = 35;
inline constexpr int BETA_C = 36;
inline constexpr int LAMBDA_S = 43;
inline constexpr int LAMBDA_C = 44;
inline constexpr int K_S = 353;
inline constexpr int K_C = 354;
inline constexpr int DELTA_S = 362;
inline constexpr int DELTA_C = 363;
inline constexpr int OMEGA_S = 364;
inline constexpr int OMEGA_S_STAR = 365;
inline constexpr int OMEGA_C = 366;
inline constexpr int OMEGA_C_STAR = 367;
// Plate terms (UHX-14.5.3 to 14.5.6): K = A/Do, F, Phi = (1 + nu*) F,
// Xa, the Kelvin-function terms psi1, psi2 and Za at Xa, Zd, Zv, Zm, Zw,
// gamma_b, Q1, Q2, Q3 and the effective pressure Pe (stress unit).
inline constexpr int K_RATIO = 355;
inline constexpr int F = 356;
inline constexpr int PHI = 81;
inline constexpr int XA = 62;
inline constexpr int PSI1 = 55;
inline constexpr int PSI2 = 56;
inline constexpr int Z = 76;
inline constexpr int ZD = 82;
inline constexpr int ZV = 83;
inline constexpr int ZM = 84;
inline constexpr int ZW = 377;
inline constexpr int GAMMA_B = 80;
inline constexpr int Q1 = 85;
inline constexpr int Q2 = 101;
inline constexpr int Q3 = 109;
inline constexpr int PE = 107;
// The largest |Fm(x)| (UHX-14.5.6), its value with its sign, the x where
// it stands (length) and psi1(x), psi2(x), Qm(x), Qv(x) there.
inline constexpr int FM_MAX = 77;
inline constexpr int FM_SIGNED = 328;
inline constexpr int X_FM = 60;
inline constexpr int PSI1_X = 97;
inline constexpr int PSI2_X = 98;
inline constexpr int QM_X = 99;
inline constexpr int QV_X = 100;
// Tubesheet stresses (UHX-14.5.8, 14.5.9), stress unit: sigma and its
// limit, tau and its limit, and the |Pe| below which the shear needs no
// check, 3.2 S mu h/Do.
inline constexpr int SIGMA = 110;
inline constexpr int SIGMA_ALLOWABLE = 108;
inline constexpr int TAU = 148;
inline constexpr int TAU_ALLOWABLE = 149;
inline constexpr int SHEAR_THRESHOLD = 379;
// The governing load case (1 to 8).
inline constexpr int GOVERNING_CASE = 159;
// Tubes (UHX-14.5.10, 14.5.11): Ft,min and Ft,max, the axial stresses
// sigma_t,1 and sigma_t,2 and their larger magnitude and most compressive
// value (stress), the tube allowable, the column factor Ct, the radius of
// gyration rt (length), Ft = k l/rt, the factor of safety Fs, the buckling
// stress limit Stb by Euler (Ct <= Ft) or by the other form (0 for the form
// that does not apply), and the tube load Wt (force).
inline constexpr int FT_MIN = 373;
inline constexpr int FT_MAX = 374;
inline constexpr int SIGMA_T1 = 375;
inline constexpr int SIGMA_T2 = 376;
inline constexpr int SIGMA_T_LARGEST = 380;
inline constexpr int SIGMA_T_MOST_COMPRESSIVE = 381;
inline constexpr int TUBE_STRESS_ALLOWABLE = 114;
inline constexpr int CT_TUBE = 118;
inline constexpr int RT = 119;
inline constexpr int FT_TUBE = 120;
inline constexpr int FS = 121;
inline constexpr int STB_EULER = 124;
inline constexpr int STB_INELASTIC = 125;
inline constexpr int TUBE_LOAD = 383;
// Shell and channel at the tubesheet (UHX-14.5.10, 14.6), stress unit:
// membrane, bending and total stress and the limit of each; the
// elastic-plastic limits A3 = max(f S, SPS) (printed as SPS,s and SPS,c)
// and S*y = min(Sy, A3/2), each 0 where the part is not checked; the
// factors facts and factc and the reduced moduli E*s, E*c; the factor on
// the channel's allowable (1.5 or f).
inline constexpr int SIGMA_SM = 127;
inline constexpr int SIGMA_SB = 128;
inline constexpr int SIGMA_S = 129;
inline constexpr int SHELL_ALLOWABLE = 130;
inline constexpr int SIGMA_CM = 131;
inline constexpr int SIGMA_CB = 132;
inline constexpr int SIGMA_C = 133;
inline constexpr int CHANNEL_ALLOWABLE = 134;
inline constexpr int SY_STAR_S = 337;
inline constexpr int SY_STAR_C = 338;
inline constexpr int SPS_S = 339;
inline constexpr int SPS_C = 340;
inline constexpr int FACTS = 335;
inline constexpr int FACTC = 336;
inline constexpr int ES_STAR = 333;
inline constexpr int EC_STAR = 334;
inline constexpr int CHANNEL_LIMIT_FACTOR = 344;

// Mean coefficients of thermal expansion of the thermal load cases
// (UHX-14.5.3; per unit temperature): the tubesheet alpha' (90), the shell
// alpha_s,m (91) at T's and the channel alpha_c,m (92) at T'c; alpha' at
// the T' of the governing case.
inline constexpr int ALPHA_TUBESHEET_MEAN = 90;
inline constexpr int ALPHA_SHELL_MEAN = 91;
inline constexpr int ALPHA_CHANNEL_MEAN = 92;
// Material numbers of the tubesheet, the tubes, the shell and the channel;
// a fifth material (163), the shell band's (0 without a band), and the tube
// pitch pattern code (143: 1, 2 triangular, 3, 4 square).
inline constexpr int TUBESHEET_MATERIAL = 137;
inline constexpr int TUBE_MATERIAL = 138;
inline constexpr int SHELL_MATERIAL = 151;
inline constexpr int CHANNEL_MATERIAL = 152;
inline constexpr int OTHER_MATERIAL = 163;
inline constexpr int PITCH_PATTERN = 143;
// sigma_t,o, the axial stress of the tubes at the tubesheet edge
// (UHX-14.5.10), stress.
inline constexpr int SIGMA_TO = 150;
// The factor on S of the tubesheet's bending limit of the governing case:
// 1.5 (cases 1 to 4), 3 or, where SPS > 3 S, 2 (SPS governs).
inline constexpr int TUBESHEET_LIMIT_FACTOR = 345;
// The configuration of the stationary tubesheet: 1 (a), 2 (b), 3 (e), 4
// (others); 1 marks a tubesheet whose shell is not integral (d, B, C, D:
// four load cases, else eight).
inline constexpr int CONFIGURATION_NUMBER = 346;
inline constexpr int NOT_INTEGRAL = 349;
// The set of allowables the channel page takes (always 1, the first).
inline constexpr int ALLOWABLE_SET = 351;
// 2 where SPS governs the elastic-plastic limit A3 of the shell (384) and
// of the channel (378), else 0.
inline constexpr int SHELL_SPS_GOVERNS = 384;
inline constexpr int CHANNEL_SPS_GOVERNS = 378;
}  // namespace hx::uhx_float_record
