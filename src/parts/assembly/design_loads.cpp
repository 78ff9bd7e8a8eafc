// B_DESIGN_LOADS: the main shell (or the kettle cylinder) under ten design
// load cases, combined eight ways with the internal pressure (column 0) and,
// when one is given, the external pressure (column 1):
//  - membrane stresses of a cylinder with axial force, bending and torsion,
//    principal and von Mises equivalent stresses (ASME VIII-2 4.3.10),
//    Warning 872 where the equivalent stress exceeds S;
//  - allowable compressive stresses for axial compression, bending and
//    shear, their interaction with hoop compression, the column slenderness
//    and the interaction ratios (ASME VIII-2 4.4.12), and the shape
//    tolerance values of 4.4.4.
// Everything is left in DESIGN_LOAD_CASES for the compressive-stress page;
// the ratios are stored, not judged.
#include "parts/assembly/design_loads.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "entry/results_writer.h"
#include "run/messages.h"
#include "util/fixed_text.h"
#include "util/pi.h"

namespace hx {

namespace {

constexpr float kK = 2.1f;  // effective length factor of the shell as a column
constexpr int kC3Evaluations = 17;

using Combos = DESIGN_LOAD_CASES::Combos;

float div(float a, float b) {
    return b != 0 ? a / b : 0.0f;
}

// A load-case value; the missing marker (-1e35 and below) counts as 0.
float load_value(int item) {
    const float v = X(item);
    return v <= -1.0e35f ? 0.0f : v;
}

// The axial, bending, shear and external-pressure allowables and the shape
// tolerance of the cylinder (4.4.12.2, 4.4.4), and the per-combination
// stresses fb, fa, fv.
void compressive_allowables(DESIGN_LOAD_CASES& d, bool external) {
    const float Do = d.Do, Di = d.Di, tc = d.tc, Sy = d.Sy, Ey = d.Ey, FS = d.FS, Lu = d.Lu;
    const float Ro = Do / 2;
    d.A = kPi4 / 4 * (Do * Do - Di * Di);
    d.Z = kPi4 * (Do * Do * Do * Do - Di * Di * Di * Di) / (32 * Do);
    for (int c = 0; c < (external ? 2 : 1); ++c)
        for (int j = 0; j < 8; ++j) {
            d.SB[c][j] = div(d.MB[c][j], d.Z);
            d.FAS[c][j] = div(std::fabs(d.FA[c][j]), d.A);
            d.FVS[c][j] = div(d.VC[c][j], d.A);
        }
    const float pe = std::fabs(d.pe);
    d.fh = div(Do * pe, 2 * tc);
    d.fq = div(pe * kPi4 * Di * Di, 4 * d.A);
    d.rg = 0.25f * std::sqrt(Do * Do + Di * Di);
    d.Mx = div(Lu, std::sqrt(Ro * tc));
    const float x = div(Do, tc);
    d.x = x;
    const float Mx = d.Mx;

    // Axial compression (4.4.12.2(a), 4.4.5.1).
    if (x <= 135)
        d.Fxa1 = div(Sy, FS);
    else if (x < 600)
        d.Fxa1 = div(466 * Sy, (331 + x) * FS);
    else if (x <= 2000)
        d.Fxa1 = div(0.5f * Sy, FS);
    d.cbar = Mx <= 1.5f ? 2.64f : Mx < 15 ? 3.13f / std::pow(Mx, 0.42f) : 1.0f;
    if (x < 1247)
        d.Cx = std::min(409 * d.cbar / (389 + x), 0.9f);
    else if (x <= 2000)
        d.Cx = 0.25f * d.cbar;
    d.Fxe = div(d.Cx * Ey * tc, Do);
    d.Fxa2 = div(d.Fxe, FS);
    if (d.Fxa1 == 0 || d.Fxa2 == 0)
        d.Fxa = std::max(d.Fxa1, d.Fxa2);
    else
        d.Fxa = std::min(d.Fxa1, d.Fxa2);
    d.slenderness = div(kK * Lu, d.rg);
    d.lambda_c = d.Ey > 0 ? d.slenderness / kPi4 * std::sqrt(d.Fxa * FS / Ey) : 0.0f;
    if (d.lambda_c > 0.15f && d.slenderness < 200) {
        d.Fca = d.lambda_c < 1.147f ? d.Fxa * std::pow(1 - 0.74f * (d.lambda_c - 0.15f), 0.3f)
                                    : 0.88f * d.Fxa / (d.lambda_c * d.lambda_c);
    }

    // Bending (4.4.12.2(b) with 4.4.5.2).
    d.gamma = div(Do * Sy, Ey * tc);
    if (x >= 135 && x <= 2000)
        d.Fba = d.Fxa;
    else if (x >= 100 && x < 135)
        d.Fba = div(466 * Sy, (331 + x) * FS);
    else if (x < 100)
        d.Fba = d.gamma >= 0.11f ? div(1.081f * Sy, FS) : div((1.4f - 2.9f * d.gamma) * Sy, FS);

    // Shear (4.4.5.3).
    d.x4347 = 4.347f * x;
    if (Mx <= 1.5f)
        d.Cv = 4.454f;
    else if (Mx < 26)
        d.Cv = 9.64f / (Mx * Mx) * std::sqrt(1 + 0.0239f * Mx * Mx * Mx);
    else if (Mx < d.x4347)
        d.Cv = 1.492f / std::sqrt(Mx);
    else
        d.Cv = 0.716f * std::sqrt(div(tc, Do));
    d.alpha_v = x <= 500 ? 0.8f : 1.389f - 0.218f * std::log10(x);
    d.Fve = div(d.alpha_v * d.Cv * Ey * tc, Do);
    d.Fve_over_Sy = div(d.Fve, Sy);
    const float r = d.Fve_over_Sy;
    d.eta_v = r <= 0.48f ? 1.0f : r < 1.7f ? 0.43f * div(Sy, d.Fve) + 0.1f : 0.6f * div(Sy, d.Fve);
    d.Fva = div(d.eta_v * d.Fve, FS);

    // Shape tolerance (4.4.4.1).
    d.Rm = (Do - tc) / 2;
    const float Rt = div(d.Rm, tc);
    d.cn = std::min(2.28f * std::pow(Rt, 0.54f), 2.8f);
    d.bn = std::min(0.38f * std::pow(Rt, 0.044f), 0.485f);
    if (Lu > 0) d.n = d.cn * std::pow(std::sqrt(Rt) * d.Rm / Lu, d.bn);
    if (d.n > 0) d.Lc = 2 * d.Rm * std::sin(kPi4 / (2 * d.n));
    const float root = std::sqrt(d.Rm * tc);
    d.e = 0.0165f * tc * std::pow(div(d.Lc, root) + 3.25f, 1.069f);
    d.e_used = std::min(d.e, 2 * tc);
    d.Rm002 = 0.002f * d.Rm;
    d.gauge_length = std::min(4 * root, Lu);
}

// Axial, bending and shear allowables with hoop compression and the
// interaction ratios of one combination of the external-pressure column
// (4.4.12.2(b) to (e) and 4.4.12.3).
void with_hoop_compression(DESIGN_LOAD_CASES& d, int j) {
    const int c = 1;
    const float fa = d.FAS[c][j], fb = d.SB[c][j], fv = d.FVS[c][j];
    const float Fha = d.Fha, Fxa = d.Fxa, fh = d.fh, FS = d.FS, Sy = d.Sy;
    const float lc = d.lambda_c;
    auto combined = [&](float C2) {
        const float s = 1 / (Fxa * Fxa) - div(d.C1, C2 * Fxa * Fha) + div(1, C2 * C2 * Fha * Fha);
        return s > 0 && Fxa > 0 ? 1 / std::sqrt(s) : 0.0f;
    };
    // Axial compression with hoop compression.
    if (lc <= 0.15f) {
        d.FX[c][j] = fa + d.fq;
        d.C2[c][j] = div(d.FX[c][j], fh);
        if (d.C2[c][j] != 0) {
            d.FXHA[c][j] = combined(d.C2[c][j]);
            d.FHXA[c][j] = d.FXHA[c][j] / d.C2[c][j];
        }
    } else if (lc <= 1.2f) {
        d.FX[c][j] = fa;
        d.C2[c][j] = div(fa, fh);
        if (d.C2[c][j] != 0) {
            d.FAH1[c][j] = combined(d.C2[c][j]);
            d.FXHA[c][j] = std::min(d.FAH1[c][j], (1 - div(d.fq, Sy)) * d.Fca);
            d.FHXA[c][j] = d.FXHA[c][j] / d.C2[c][j];
        }
    }
    // Bending with hoop compression.
    d.C4[c][j] = div(fb, fh) * div(Fha, d.Fba);
    if (d.C4[c][j] != 0) {
        const float nh = 5 - 4 * div(Fha * FS, Sy);
        d.C3[c][j] = bending_hoop_c3(nh, d.C4[c][j]);
        d.FBHA[c][j] = d.C3[c][j] * d.C4[c][j] * d.Fba;
        d.FHBA[c][j] = div(d.FBHA[c][j] * fh, fb);
    }
    // Shear with hoop compression.
    d.C5[c][j] = div(fv, fh);
    if (d.C5[c][j] > 0 && Fha != 0) {
        const float q = d.Fva * d.Fva / (2 * d.C5[c][j] * Fha);
        d.FVHA[c][j] = std::sqrt(q * q + d.Fva * d.Fva) - q;
        d.FHVA[c][j] = d.FVHA[c][j] / d.C5[c][j];
    }
    // Interaction ratios (4.4.12.3); only where the shear leaves a positive
    // Kv, so that no power of a negative ratio is taken.
    const float Kv = 1 - div(fv, d.Fva) * div(fv, d.Fva);
    d.KV[c][j] = Kv;
    const float den = 1 - div(FS * fa, d.Fe);
    const float delta = div(d.Cm, den);
    if (j == 7) d.delta8 = delta;
    if (!(Kv > 0)) return;
    const float Fxha = d.FXHA[c][j], Fbha = d.FBHA[c][j];
    if (Fxha != 0) d.RA[c][j] = fa / (Kv * Fxha);
    if (Fxha != 0 && Fbha != 0) {
        if (lc <= 0.15f)
            d.R1[c][j] = std::pow(std::fabs(d.RA[c][j]), 1.7f) + fb / (Kv * Fbha);
        else if (lc <= 1.2f && d.RA[c][j] >= 0.2f)
            d.R2[c][j] = d.RA[c][j] + 8.0f / 9.0f * delta * fb / (Kv * Fbha);
        else if (lc <= 1.2f)
            d.R3[c][j] = fa / (2 * Kv * Fxha) + delta * fb / (Kv * Fbha);
    }
    if (lc <= 0.15f && Fxa != 0 && d.Fba != 0) {
        d.R4[c][j] = std::pow(fa / (Kv * Fxa), 1.7f) + fb / (Kv * d.Fba);
    } else if (lc > 0.15f && lc <= 1.2f && d.Fca != 0) {
        d.RB[c][j] = fa / (Kv * d.Fca);
        if (d.Fba != 0) {
            if (d.RB[c][j] >= 0.2f)
                d.R5[c][j] = d.RB[c][j] + 8.0f / 9.0f * delta * fb / (Kv * d.Fba);
            else
                d.R6[c][j] = fa / (2 * Kv * d.Fca) + delta * fb / (Kv * d.Fba);
        }
    }
}

// The combinations where each of the five allowables with hoop compression
// is largest.
void governing_combinations(DESIGN_LOAD_CASES& d) {
    const Combos* kinds[5] = {&d.FXHA, &d.FBHA, &d.FHBA, &d.FVHA, &d.FHVA};
    for (int k = 0; k < 5; ++k)
        for (int c = 0; c < 2; ++c) {
            const float(&v)[8] = (*kinds[k])[c];
            const float m = *std::max_element(v, v + 8);
            if (m == 0) continue;
            for (int j = 0; j < 8; ++j)
                if (v[j] != 0 && v[j] == m) {
                    d.GVAL[k][c][j] = v[j];
                    d.GIDX[k][c][j] = j + 1;
                    d.GOV[k] = j + 1;
                }
        }
}

}  // namespace

float bending_hoop_c3(float nh, float C4) {
    auto g = [&](float C3) { return std::pow(C3, 2 * nh) - 1 + C3 * C3 * C4 * (C4 + 0.6f); };
    float C3 = 0.5f;
    float value = g(C3);
    if (value == 0) return C3;
    const bool up = value < 0;
    for (int evaluations = 1; evaluations < kC3Evaluations; ++evaluations) {
        C3 = up ? C3 + (1 - C3) / 2 : C3 - C3 / 2;
        value = g(C3);
        if (value == 0 || (up && value > 0) || (!up && value < 0)) break;
    }
    return C3;
}

void B_DESIGN_LOADS() {
    DESIGN_LOAD_CASES& d = engine().design_loads;
    d = DESIGN_LOAD_CASES{};
    const float u = RC(rc::REPORT_UNITS);
    const float pf = u == 2 ? 0.1f : u == 3 ? 0.01f : 1.0f;
    const float mf = u >= 2 ? 1000.0f : 12.0f;

    // Load cases; a missing value counts as 0 before any stress is formed.
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 10; ++i) {
            d.F[c][i] = load_value(2908 + i);
            d.M[c][i] = load_value(2918 + i);
            d.T[c][i] = load_value(2928 + i);
            d.V[c][i] = load_value(2938 + i);
        }
    d.P = X(7) * pf;
    d.Ps = gen::static_head(gen::kShellSide) * pf;
    d.pe = -std::fabs(X(9) * pf);
    const bool external = d.pe != 0;

    // 1, 2. Dead load and the wind and earthquake moments.
    const float(&F)[10] = d.F[0];
    d.D = F[0] != 0 ? F[0] : -ZDIMA(comp::GENERAL_CODES);
    d.Me = d.M[0][2];
    d.Mw = d.M[0][3];
    if (X(97) != 2) {
        if (d.Mw == 0) d.Mw = mf * ZDIMI(comp::GENERAL_LOADS);
        if (d.Me == 0) d.Me = mf * ZDIMJ(comp::GENERAL_LOADS);
        if (X(97) == 3) d.Me = 0;
        if (X(97) == 4) d.Mw = 0;
    }
    d.F2 = F[1];
    d.F3 = F[2];
    d.F4 = F[3];
    d.F5 = F[4];
    d.F6 = F[5];

    // 3. Combinations.
    const float Vw = d.V[0][3], Ve = d.V[0][2];
    const float Fm = 0.75f * (F[1] + F[4]) + d.D;
    const float Mwe = std::max(d.Mw, 0.7f * d.Me), Mwe75 = std::max(0.75f * d.Mw, 0.525f * d.Me);
    const float Vwe = std::max(Vw, 0.7f * Ve), Vwe75 = std::max(0.75f * Vw, 0.525f * Ve);
    for (int c = 0; c < 2; ++c) {
        const float p0 = c == 0 ? d.P : d.pe, h0 = c == 0 ? d.Ps : 0.0f;
        const float pc[8] = {p0 + h0,        p0 + h0,        p0 + h0, 0.9f * p0 + h0,
                             0.9f * p0 + h0, 0.9f * p0 + h0, 0,       -std::fabs(h0)};
        const float fa[8] = {d.D, F[1] + d.D, F[4] + d.D, Fm, d.D, Fm, 0.6f * d.D, F[5] + d.D};
        const float mb[8] = {0, 0, 0, 0, Mwe, Mwe75, Mwe, 0};
        for (int j = 0; j < 8; ++j) {
            d.PC[c][j] = pc[j];
            d.FA[c][j] = fa[j];
            d.MB[c][j] = mb[j];
            d.MT[c][j] = d.T[0][j];
            d.VC[c][j] = d.V[0][j];
        }
        d.VC[c][4] = Vwe;
        d.VC[c][5] = Vwe75;
        d.VC[c][6] = Vwe;
    }

    // 4. The cylinder.
    const int k = ZTYP(comp::SHELL) == 60 ? 127 : 1;
    const float Do = ZOD(k), t = ZTKS(k), ca = A(17, comp::SHELL);
    d.Do = Do;
    d.t = t;
    d.tc = t - ca;
    d.Di = Do - 2 * t + 2 * ca;
    d.Ri = d.Di / 2;
    d.Do_less_2t = Do - 2 * t;
    d.E = cell::cylinder_joint_efficiency(comp::SHELL) > 0
              ? cell::cylinder_joint_efficiency(comp::SHELL)
              : 1.0f;
    d.h = ZDIMH(comp::SHELL) / 2;
    d.edge_shell = 2.5f * std::sqrt(std::max(d.tc * d.Ri, 0.0f));
    d.edge_head = 2.5f * std::sqrt(std::max(t * d.h, 0.0f));
    d.h_over_t = div(d.h, t);
    d.r_over_tc = div(d.Ri, d.tc);
    d.Lu = k == 127 ? ZDIMG(comp::KETTLE_CYLINDER)
                    : (ZDIMG(comp::SHELL) > 0 ? ZDIMG(comp::SHELL) : ZDIMA(comp::SHELL));
    const MatlRecord& m = engine().main_matl.cylinder[k == 127 ? 4 : 0];
    d.S = m(4);
    d.Sy = m(11);
    d.Ey = m(14);
    d.Fha = A(20, comp::REAR_HEAD_CYLINDER);
    d.FS = cell::shell_buckling_design_factor();
    d.Cm = 1;
    d.computed = true;

    // Results: the ten load cases as entered and their names.
    const auto column = [](const float(&v)[10]) { return std::span<const float>(v, 10); };
    write_result_real_array("DesignLoadForces", column(d.F[0]), 10);
    write_result_real_array("DesignLoadBendMoment", column(d.M[0]), 10);
    write_result_real_array("DesignLoadTorsMoment", column(d.T[0]), 10);
    write_result_real_array("DesignLoadShearForces", column(d.V[0]), 10);
    std::string names;
    for (const FixedText<40>& n : engine().lists.design_load_names) names.append(n.view());
    write_result_text_array("DesignLoadNames", names, 40, 10);

    // A shell without a wall (Do > Di > 0 not met) has no stresses.
    if (!(Do > d.Di && d.Di > 0 && d.tc > 0)) return;

    // 5. Stresses (4.3.10.2).
    const float Do2 = Do * Do, Di2 = d.Di * d.Di;
    const float ring = Do2 - Di2, polar = Do2 * Do2 - Di2 * Di2;
    const float lnY = std::log(Do / d.Di);
    for (int c = 0; c < (external ? 2 : 1); ++c)
        for (int j = 0; j < 8; ++j) {
            const float p = d.PC[c][j];
            d.SH[c][j] = p / (d.E * lnY);
            d.TAU[c][j] = 16 * d.MT[c][j] * Do / (kPi4 * polar);
            d.SR[c][j] = -p / 2;
            for (int s = 0; s < 2; ++s) {
                const float bend = 32 * d.MB[c][j] * Do / (kPi4 * polar);
                const float sl =
                    (p * Di2 / ring + 4 * d.FA[c][j] / (kPi4 * ring) + (s == 0 ? bend : -bend)) /
                    d.E;
                d.SL[s][c][j] = sl;
                const float sh = d.SH[c][j], tau = d.TAU[c][j], sr = d.SR[c][j];
                const float root = std::sqrt((sh - sl) * (sh - sl) + 4 * tau * tau);
                const float s1 = (sh + sl + root) / 2, s2 = (sh + sl - root) / 2;
                d.S1[s][c][j] = s1;
                d.S2[s][c][j] = s2;
                d.SE[s][c][j] = 1 / std::sqrt(2.0f) *
                                std::sqrt((s1 - s2) * (s1 - s2) + (s2 - sr) * (s2 - sr) +
                                          (sr - s1) * (sr - s1));
            }
        }

    // 7. Compressive allowables and buckling (external column only for the
    // interaction with hoop compression).
    compressive_allowables(d, external);
    d.Fe = d.slenderness > 0 ? kPi4 * kPi4 * d.Ey / (d.slenderness * d.slenderness) : 0.0f;
    if (external) {
        d.C1 = div((d.Fxa + d.Fha) * d.FS, d.Sy) - 1;
        for (int j = 0; j < 8; ++j) with_hoop_compression(d, j);
        if (d.e_used > 0 && d.Rm002 > 0)
            d.Fxe_tol = div(d.Ey * d.tc, d.Rm) *
                        (0.944f - 0.286f * std::fabs(std::log10(0.0005f * d.e_used / d.Rm002)));
        d.tol_margin = div(d.FS * d.Fxa - d.Fxe_tol, d.FS);
    }
    governing_combinations(d);

    // 10. Running maxima of the equivalent stress.
    for (int s = 0; s < 2; ++s)
        for (int c = 0; c < (external ? 2 : 1); ++c) {
            float top = 0;
            for (int j = 0; j < 8; ++j) {
                const float se = d.SE[s][c][j];
                if (j == 0 ? se != 0 : se >= top) {
                    d.MAXMARK[s][c][j] = static_cast<float>(j + 1);
                    top = std::max(se, 0.0f);
                }
            }
        }

    // 11. Equivalent stress above the allowable.
    if (d.S > 0)
        for (int c = 0; c < (external ? 2 : 1); ++c)
            for (int s = 0; s < 2; ++s)
                for (int j = 0; j < 8; ++j)
                    if (d.SE[s][c][j] > d.S) {
                        RC(rc::ICOMP) = 1;
                        B_EMIT_MESSAGE(872, msg::WARNING, d.SE[s][c][j], d.S);
                    }
}

}  // namespace hx
