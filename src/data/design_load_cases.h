// DESIGN_LOAD_CASES: the main shell under the user's ten design load cases
// and their eight combinations, for the internal-pressure column (c = 0) and
// the external-pressure column (c = 1): membrane, principal and equivalent
// stresses, and the allowable compressive stresses and interaction ratios of
// the Division 2 rules for cylinders under combined loads (ASME VIII-2
// 4.4.12). Filled by the design-load step, read by the compressive-stress
// page. Arrays are indexed [column][combination] (0-based), the sided ones
// [side][column][combination], side 0 with + bending.
#pragma once

namespace hx {

struct DESIGN_LOAD_CASES {
    using Combos = float[2][8];
    using SidedCombos = float[2][2][8];
    using Cases = float[2][10];

    bool computed = false;  // a run filled the block
    float P = 0, Ps = 0, pe = 0;
    Cases F{}, M{}, T{}, V{};
    Combos FA{}, MB{}, MT{}, PC{}, VC{};
    Combos SH{};       // mean hoop stress
    SidedCombos SL{};  // mean longitudinal stress
    Combos TAU{};      // torsional shear stress
    SidedCombos S1{}, S2{};
    Combos SR{};
    SidedCombos SE{};
    SidedCombos MAXMARK{};
    // Geometry and load scalars.
    float edge_shell = 0, edge_head = 0, h_over_t = 0, r_over_tc = 0;
    float Do = 0, Do_less_2t = 0, Di = 0, E = 0, tc = 0, t = 0, Ri = 0, h = 0;
    float F5 = 0, D = 0, F2 = 0, F3 = 0, F4 = 0, F6 = 0, S = 0, Me = 0, Mw = 0;

    // Compressive stresses and buckling (Division 2 4.4.12).
    Combos SB{}, FAS{}, FVS{};
    float A = 0, Z = 0, fh = 0, fq = 0, rg = 0, Mx = 0, x = 0;
    float Fxa = 0, Fxa1 = 0, Fxa2 = 0, Fxe = 0, Cx = 0, cbar = 0, lambda_c = 0;
    float slenderness = 0, Fca = 0, gamma = 0, Fba = 0, eta_v = 0, x4347 = 0;
    float Cv = 0, alpha_v = 0, Fve = 0, Fve_over_Sy = 0, Fva = 0;
    Combos FX{}, C2{}, FHXA{}, FXHA{}, FAH1{};
    Combos C4{}, C3{}, FBHA{}, FHBA{};
    float C1 = 0;
    Combos C5{}, FVHA{}, FHVA{};
    Combos KV{};
    float Fe = 0, delta8 = 0, Cm = 0;
    Combos R1{}, R2{}, R3{}, RA{};
    Combos R4{}, R5{}, R6{}, RB{};
    // Shape tolerance.
    float Rm = 0, cn = 0, bn = 0, n = 0, Lc = 0, e = 0, e_used = 0, Rm002 = 0;
    float gauge_length = 0, Fxe_tol = 0, tol_margin = 0, Lu = 0, Ey = 0;
    float Sy = 0, Fha = 0, FS = 0;
    // Governing combinations of the five allowables (Fxha, Fbha, Fhba, Fvha,
    // Fhva): value and combination number where largest, 0 elsewhere.
    float GVAL[5][2][8]{};
    int GIDX[5][2][8]{};
    int GOV[5]{};
};

}  // namespace hx
