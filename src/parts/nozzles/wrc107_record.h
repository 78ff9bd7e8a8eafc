// Words of the WRC Bulletin 107 result records of a nozzle (component
// wrc107_record(i), five 100-word records, word n of the set at n = 100 (r -
// 1) + k for word k of record r), as B_WRC107_STRESS stores the sheet of its
// first pressure pass. Lengths in the job's length unit, stresses in the
// stress unit, forces and moments in the job's units. The eight values of a
// point group are stored in the order Au, Al, Bu, Bl, Cu, Cl, Du, Dl.
#pragma once

namespace hx::wrcw {

// Geometry of the sheet.
inline constexpr int T_EFFECTIVE = 1;    // T = ts - c + tp (length)
inline constexpr int GAMMA = 2;          // cylinder Rm/T; sphere rm/t
inline constexpr int BETA = 3;           // cylinder beta (0.875 ro/Rm); sphere rho = T/t
inline constexpr int U = 4;              // sphere U = ro/sqrt(Rm T)
inline constexpr int NOZZLE_T = 5;       // sphere t = tn - c (length)
inline constexpr int RO = 6;             // outside radius ro of the attachment (length)
inline constexpr int NOZZLE_RM = 7;      // sphere rm = ro - t/2 (length)
inline constexpr int FILLET_LENGTH = 8;  // T rho_f, the length of Kn and Kb (length)

// The fifteen stress rows: row r (1..15) at ROW_FIRST + ROW_WORDS (r - 1),
// its eight point values, then the A/B and the C/D magnitudes.
inline constexpr int ROW_FIRST = 9;
inline constexpr int ROW_WORDS = 10;
constexpr int row(int r) {
    return ROW_FIRST + ROW_WORDS * (r - 1);
}

// Pressure stresses and sums, eight points each from the word named.
inline constexpr int SPHI_P = 159;         // circumferential pressure stress
inline constexpr int SX_P = 160;           // longitudinal pressure stress
inline constexpr int CIRC_MEMBRANE = 161;  // rows 1, 5, 9
inline constexpr int CIRC_BENDING = 169;   // rows 2, 6, 10
inline constexpr int CIRC_TOTAL = 177;     // membrane + bending + SPHI_P
inline constexpr int LONG_MEMBRANE = 185;  // rows 3, 7, 11
inline constexpr int LONG_BENDING = 193;   // rows 4, 8, 12
inline constexpr int LONG_TOTAL = 201;     // membrane + bending + SX_P
inline constexpr int SHEAR_TOTAL = 209;    // rows 13 to 15
inline constexpr int INTENSITY = 217;      // stress intensity S of each point

// The bulletin's factors, by the stress row they enter (cylinder charts).
inline constexpr int FACTOR_ROW1_AB = 225;   // 4C, Nphi/(P/Rm) at A, B
inline constexpr int FACTOR_ROW2_AB = 226;   // 2C-1, Mphi/P at A, B
inline constexpr int FACTOR_ROW3_AB = 227;   // 3C, Nx/(P/Rm) at A, B
inline constexpr int FACTOR_ROW4_AB = 228;   // 1C-1, Mx/P at A, B
inline constexpr int FACTOR_ROW5 = 229;      // 3A, Nphi/(Mc/(Rm^2 beta))
inline constexpr int FACTOR_ROW6 = 230;      // 1A, Mphi/(Mc/(Rm beta))
inline constexpr int FACTOR_ROW9 = 231;      // 3B, Nphi/(ML/(Rm^2 beta))
inline constexpr int FACTOR_ROW10_AB = 232;  // 1B, Mphi/(ML/(Rm beta)) at A, B
inline constexpr int FACTOR_ROW7 = 233;      // 4A, Nx/(Mc/(Rm^2 beta))
inline constexpr int FACTOR_ROW8 = 234;      // 2A, Mx/(Mc/(Rm beta))
inline constexpr int FACTOR_ROW11 = 235;     // 4B, Nx/(ML/(Rm^2 beta))
inline constexpr int FACTOR_ROW12_AB = 236;  // 2B, Mx/(ML/(Rm beta)) at A, B
inline constexpr int FACTOR_ROW1_CD = 237;   // 3C, Nphi/(P/Rm) at C, D
inline constexpr int FACTOR_ROW2_CD = 238;   // 1C, Mphi/P at C, D
inline constexpr int FACTOR_ROW3_CD = 239;   // 4C, Nx/(P/Rm) at C, D
inline constexpr int FACTOR_ROW4_CD = 240;   // 2C, Mx/P at C, D
inline constexpr int FACTOR_ROW10_CD = 241;  // 1B-1 (enters no stress)
inline constexpr int FACTOR_ROW12_CD = 242;  // 2B-1 (enters no stress)

// Loads and inputs.
inline constexpr int P = 243;                // radial load (force)
inline constexpr int MC = 249;               // circumferential moment; sphere M1 (moment)
inline constexpr int TS = 250;               // shell wall thickness (length)
inline constexpr int ML = 253;               // longitudinal moment; sphere M2 (moment)
inline constexpr int CORROSION = 254;        // c of the shell (length)
inline constexpr int ATTACHMENT = 255;       // 1, 2 round solid, hollow; 3, 4 rectangular
inline constexpr int MT = 256;               // torsional moment (moment)
inline constexpr int DIAMETER_LABEL = 257;   // 8-byte label: 318 ID, 319 OD (words 257-258)
inline constexpr int NOZZLE_DIAMETER = 259;  // the nozzle diameter that label names (length)
inline constexpr int VC = 262;               // shear force VC; sphere V1 (force)
inline constexpr int NOZZLE_WALL = 263;      // tn (length)
inline constexpr int VL = 266;               // shear force VL; sphere V2 (force)
inline constexpr int PAD_OD = 267;           // reinforcing pad diameter (length)
inline constexpr int PAD_T = 268;            // pad thickness (length)
inline constexpr int C1 = 269;               // rectangular attachment half-lengths (length)
inline constexpr int C2 = 270;
inline constexpr int PRESSURE = 273;         // design pressure of the pass
inline constexpr int RM = 274;               // mean radius Rm of shell or head (length)
inline constexpr int TEMPERATURE = 275;      // design temperature
inline constexpr int SHELL_KIND = 276;       // 1 cylinder, 2 sphere
inline constexpr int SA = 277;               // allowable local stress k S
inline constexpr int E = 278;                // joint efficiency
inline constexpr int KN = 281;               // membrane concentration factor
inline constexpr int KB = 282;               // bending concentration factor
inline constexpr int MATERIAL = 283;         // shell material code
inline constexpr int BETA_USED_FIRST = 284;  // the beta of each of the twelve factor look-ups

// Record 4.
inline constexpr int OVERSTRESSED = 310;      // 1 per point whose S exceeds SA (eight words)
inline constexpr int SHELL_ID = 320;          // Di (length)
inline constexpr int SHELL_OD = 321;          // Do (length)
inline constexpr int ALLOWABLE_FACTOR = 322;  // k
inline constexpr int S = 323;                 // allowable stress S at the design temperature
inline constexpr int LOCATION = 324;          // kAtNozzle or kAtPadEdge

}  // namespace hx::wrcw
