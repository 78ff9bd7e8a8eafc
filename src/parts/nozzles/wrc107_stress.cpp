// B_WRC107_STRESS: the WRC Bulletin 107 computation sheet of one nozzle.
//
// Cylinder (WRC 107 section 3): membrane stress K_n N/T and bending stress
// K_b 6 M/T^2 of each load at the eight points, N and M from the bulletin's
// figures: N_phi/(P/Rm), M_phi/P, ... for the radial load P,
// N/(MC/(Rm^2 beta)), M/(MC/(Rm beta)) for the moments; shear of the
// torsion MT/(2 pi r0^2 T) and of the shear forces V/(pi r0 T). Sphere
// (section 4): N T/P, M/P and N T sqrt(Rm T)/M, M sqrt(Rm T)/M. The stress
// intensity of each point is the largest of the principal stresses and their
// difference (Tresca).
#include "parts/nozzles/wrc107_stress.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/access.h"
#include "data/component_records.h"
#include "data/components.h"
#include "data/run_control.h"
#include "material/mat_prop_hook.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/nozzles/wrc107_sphere.h"
#include "parts/shells/heads.h"
#include "run/file_units.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx {

static_assert(wrc107_record(1) > 210 && wrc107_record(10) <= kRecordComponents,
              "WRC 107 records lie above the fitted-stress records 201..210 and within the store");
static_assert(wrc107_record(1) > 200 + 10,
              "WRC 107 records never meet the stiffening-ring records 183..200");

namespace {

constexpr int64_t kMsgOverstress = 186;
constexpr int64_t kMsgNoScaling = 347;
// Bounds of the mode-2 pad loop and the mode-3 load scaling.
constexpr int kPadSteps = 200;
constexpr int kScalingSteps = 50;

// Signs of the rows at Au, Al, Bu, Bl, Cu, Cl, Du, Dl.
constexpr int kSigns[15][8] = {
    {-1, -1, -1, -1, -1, -1, -1, -1},  // 1 circumferential membrane, P
    {-1, 1, -1, 1, -1, 1, -1, 1},      // 2 circumferential bending, P
    {-1, -1, -1, -1, -1, -1, -1, -1},  // 3 longitudinal membrane, P
    {-1, 1, -1, 1, -1, 1, -1, 1},      // 4 longitudinal bending, P
    {0, 0, 0, 0, -1, -1, 1, 1},        // 5 circumferential membrane, MC
    {0, 0, 0, 0, -1, 1, 1, -1},        // 6 circumferential bending, MC
    {0, 0, 0, 0, -1, -1, 1, 1},        // 7 longitudinal membrane, MC
    {0, 0, 0, 0, -1, 1, 1, -1},        // 8 longitudinal bending, MC
    {-1, -1, 1, 1, 0, 0, 0, 0},        // 9 circumferential membrane, ML
    {-1, 1, 1, -1, 0, 0, 0, 0},        // 10 circumferential bending, ML
    {-1, -1, 1, 1, 0, 0, 0, 0},        // 11 longitudinal membrane, ML
    {-1, 1, 1, -1, 0, 0, 0, 0},        // 12 longitudinal bending, ML
    {1, 1, 1, 1, 1, 1, 1, 1},          // 13 shear, MT
    {1, 1, -1, -1, 0, 0, 0, 0},        // 14 shear, VC
    {0, 0, 0, 0, -1, -1, 1, 1},        // 15 shear, VL
};

// Slots (1-based) of rows 1..12: the A/B slot and the C/D slot (0: none).
constexpr int kWrcRowSlots[12][2] = {{1, 7},  {2, 8},  {10, 16}, {11, 17}, {3, 0},  {4, 0},
                                     {12, 0}, {13, 0}, {5, 0},   {6, 9},   {14, 0}, {15, 18}};

// Order of the slots in record 3 words 25..42.
constexpr int kRecordSlotOrder[18] = {1,  2,  10, 11, 3, 4,  5,  6, 12,
                                      13, 14, 15, 7,  8, 16, 17, 9, 18};

const char* const kPointLabels[8] = {"Au", "Al", "Bu", "Bl", "Cu", "Cl", "Du", "Dl"};

// The five records of the nozzle (500 words, word n at index n - 1).
struct ResultRecords {
    std::array<float, 500> w{};
    float& W(int n) { return w[static_cast<std::size_t>(n - 1)]; }
    float& r3(int n) { return w[static_cast<std::size_t>(200 + n - 1)]; }
    float& r4(int n) { return w[static_cast<std::size_t>(300 + n - 1)]; }
    // An 8-byte integer in two consecutive words of record 3 or 4.
    void label3(int n, int64_t v) { std::memcpy(&r3(n), &v, sizeof v); }
    void label4(int n, int64_t v) { std::memcpy(&r4(n), &v, sizeof v); }
};

}  // namespace

WrcConcentration wrc107_concentration(float kn, float kb) {
    if (kn <= 0) kn = 1.51f;
    if (kb <= 0) kb = 1.24f;
    if (kn <= 1) kn = 1.0001f;
    if (kb <= 1) kb = 1.0001f;
    float rho_f = 0;
    if (kn != 1.0001f && kb != 1.0001f)
        rho_f = std::max(2.0f / (5.6f * std::pow(kn - 1.0f, 1.538462f)),
                         2.0f / (10.74f * std::pow(kb - 1.0f, 1.176471f)));
    return {kn, kb, rho_f};
}

std::array<float, 2> wrc107_pressure_stresses(int shell_kind, float code_option, float p, float ro,
                                              float tc, float e) {
    if (!(tc > 0) || !(e > 0)) return {0.0f, 0.0f};
    if (shell_kind == 2) {
        const float k = code_option == 2 ? 0.5f : 0.8f;
        const float s = p * (ro - k * tc) / (2.0f * e * tc);
        return {s, s};
    }
    if (code_option == 2) {
        const float s = p * (ro - 0.5f * tc) / (e * tc);
        return {s, s / 2.0f};
    }
    return {p * (ro - 0.4f * tc) / (e * tc), p * (ro - 1.4f * tc) / (2.0f * e * tc)};
}

WrcSheet wrc107_sheet(const WrcGeometry& g, const WrcFactors& f, const std::array<float, 6>& loads,
                      float sphi_p, float sx_p) {
    WrcSheet s;
    const float t = g.t, rm = g.rm, beta = g.beta;
    const float p = loads[LOAD_P], mc = loads[LOAD_MC], ml = loads[LOAD_ML];
    const auto F = [&](int slot) {
        return slot > 0 ? f[static_cast<std::size_t>(slot - 1)] : 0.0f;
    };
    // Unit stresses of a factor 1: membrane and bending, per load.
    float mem_p, bend_p, mem_mc, bend_mc, mem_ml, bend_ml;
    if (g.shell_kind == 2) {
        const float root = std::sqrt(rm * t);
        mem_p = p / (t * t);
        bend_p = 6.0f * p / (t * t);
        mem_mc = mc / (t * t * root);
        bend_mc = 6.0f * mc / (t * t * root);
        mem_ml = ml / (t * t * root);
        bend_ml = 6.0f * ml / (t * t * root);
    } else {
        mem_p = p / (rm * t);
        bend_p = 6.0f * p / (t * t);
        mem_mc = mc / (rm * rm * beta * t);
        bend_mc = 6.0f * mc / (rm * beta * t * t);
        mem_ml = ml / (rm * rm * beta * t);
        bend_ml = 6.0f * ml / (rm * beta * t * t);
    }
    const float unit[12] = {mem_p,  bend_p,  mem_p,  bend_p,  mem_mc, bend_mc,
                            mem_mc, bend_mc, mem_ml, bend_ml, mem_ml, bend_ml};
    for (int r = 0; r < 12; ++r) {
        const float k = (r % 2 == 0) ? g.kn : g.kb;
        auto& row = s.rows[static_cast<std::size_t>(r)];
        const float ab = k * F(kWrcRowSlots[r][0]) * unit[r];
        float cd = 0;
        if (g.shell_kind != 2 && kWrcRowSlots[r][1] > 0) cd = k * F(kWrcRowSlots[r][1]) * unit[r];
        row[8] = ab;
        row[9] = cd;
        // Rows 1-4 of a cylinder take the C/D magnitude at C and D.
        const bool split = g.shell_kind != 2 && r < 4;
        for (int q = 0; q < 8; ++q)
            row[static_cast<std::size_t>(q)] = kSigns[r][q] * (split && q >= 4 ? cd : ab);
    }
    const float shear[3] = {loads[LOAD_MT] / (kTwoPi5 * g.ro * g.ro * t),
                            loads[LOAD_VC] / (kPi5 * g.ro * t), loads[LOAD_VL] / (kPi5 * g.ro * t)};
    // On a sphere the sheet of WRC 107 (WRC 537 Table 3) takes the shear of
    // the first shear force V1 (row 14) at C and D, where its moment M1
    // acts, and that of V2 (row 15) at A and B, with the signs the cylinder
    // gives those points.
    const bool sphere = g.shell_kind == 2;
    for (int r = 12; r < 15; ++r) {
        auto& row = s.rows[static_cast<std::size_t>(r)];
        const int pattern = sphere && r > 12 ? 27 - r : r;
        for (int q = 0; q < 8; ++q)
            row[static_cast<std::size_t>(q)] = kSigns[pattern][q] * shear[r - 12];
        row[8] = row[9] = 0.0f;
    }
    s.sphi_p = sphi_p;
    s.sx_p = sx_p;
    s.s_max = 0;
    s.k_max = 0;
    for (std::size_t q = 0; q < 8; ++q) {
        const auto R = [&](int r) { return s.rows[static_cast<std::size_t>(r - 1)][q]; };
        s.circ_membrane[q] = R(1) + R(5) + R(9);
        s.circ_bending[q] = R(2) + R(6) + R(10);
        s.sphi[q] = s.circ_membrane[q] + s.circ_bending[q] + sphi_p;
        s.long_membrane[q] = R(3) + R(7) + R(11);
        s.long_bending[q] = R(4) + R(8) + R(12);
        s.sx[q] = s.long_membrane[q] + s.long_bending[q] + sx_p;
        s.tau[q] = R(13) + R(14) + R(15);
        const float d =
            std::sqrt((s.sx[q] - s.sphi[q]) * (s.sx[q] - s.sphi[q]) + 4.0f * s.tau[q] * s.tau[q]);
        const float sum = s.sphi[q] + s.sx[q];
        s.intensity[q] = std::max({std::fabs((sum + d) / 2.0f), std::fabs((sum - d) / 2.0f), d});
        if (s.intensity[q] > s.s_max) {
            s.s_max = s.intensity[q];
            s.k_max = static_cast<int>(q);
        }
    }
    return s;
}

namespace {

// The head that carries a nozzle on a sphere: 5 for location code 1, 7 or
// else 6 for location code 9; 0 when none qualifies.
int carrying_head(int64_t j) {
    const float loc = ZNO(j);
    if (loc == 1 && ZMAT(comp::FRONT_COVER) > 0) return 5;
    if (loc == 9) {
        if (ZMAT(comp::SHELL_COVER) > 0) return 7;
        if (ZMAT(comp::REAR_COVER) > 0) return 6;
    }
    return 0;
}

// The corroded inside crown radius of the formed head that carries a
// nozzle on a sphere (0 when no head qualifies or it has no crown radius:
// a hemispherical head is the sphere of its own diameter).
float crown_radius(int64_t j) {
    const int h = carrying_head(j);
    if (h == 0) return 0.0f;
    int64_t not_stored = 0;
    DSKIO(1, 1, 0, h, not_stored);
    return not_stored == 0 ? engine().records.read.word(kHeadCrownRadiusWord) : 0.0f;
}

void store_sheet(ResultRecords& rec, const WrcSheet& s) {
    for (int r = 0; r < 15; ++r)
        for (int k = 0; k < 10; ++k)
            rec.W(9 + 10 * r + k) =
                s.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
    rec.W(159) = s.sphi_p;
    rec.W(160) = s.sx_p;
    for (std::size_t q = 0; q < 8; ++q) {
        const int n = static_cast<int>(q);
        rec.W(161 + n) = s.circ_membrane[q];
        rec.W(169 + n) = s.circ_bending[q];
        rec.W(177 + n) = s.sphi[q];
        rec.W(185 + n) = s.long_membrane[q];
        rec.W(193 + n) = s.long_bending[q];
        rec.r3(1 + n) = s.sx[q];
        rec.r3(9 + n) = s.tau[q];
        rec.r3(17 + n) = s.intensity[q];
    }
}

// One 80-character note line as the next record of the run's note file
// "FORT51" (direct access, unit 51, in the scratch folder); the run's note
// counter (run-control cell 40) numbers the records.
void write_note_line(const std::string& text) {
    constexpr int64_t kNoteUnit = 51;
    char line[80];
    std::memset(line, ' ', sizeof line);
    std::memcpy(line, text.data(), std::min(text.size(), sizeof line));
    if (OPEN_CLOSE_UNIT(1, kNoteUnit, "FORT51", "TMP", 3, 80, "DUDFUWZZ") != 0) return;
    RC(40) += 1;
    unit_write_direct(kNoteUnit, trunc_to_int64(RC(40)), line, sizeof line);
}

// The note lines of an overstressed point: the heading (first point only)
// and the point's line with its intensity and the allowable.
void note_overstress(int point, float s, float sa, bool heading) {
    if (heading) write_note_line("     OVERSTRESSED POINTS (WRC 107)");
    char text[96];
    std::snprintf(text, sizeof text, "          %-2s %12.2f  ALLOWABLE %12.2f", kPointLabels[point],
                  static_cast<double>(s), static_cast<double>(sa));
    write_note_line(text);
}

}  // namespace

void B_WRC107_STRESS(WRC_RUN_INPUTS& in, int64_t j, int64_t& error) {
    const int i = static_cast<int>(j) - 60;
    const int kind = in.shell_kind == 2 ? 2 : 1;
    ResultRecords rec;
    // 1. Inputs into records 3 and 4.
    rec.r3(43) = in.loads[LOAD_P];
    rec.r3(49) = in.loads[LOAD_MC];
    rec.r3(50) = in.ts;
    rec.r3(53) = in.loads[LOAD_ML];
    rec.r3(54) = in.c;
    rec.r3(55) = in.attachment;
    rec.r3(56) = in.loads[LOAD_MT];
    rec.r3(62) = in.loads[LOAD_VC];
    rec.r3(63) = in.tnoz;
    rec.r3(66) = in.loads[LOAD_VL];
    rec.r3(67) = in.pad_od;
    rec.r3(68) = in.tp;
    rec.r3(69) = in.c1;
    rec.r3(70) = in.c2;
    rec.r3(75) = in.temperature;
    rec.r3(76) = in.shell_kind;
    rec.r3(83) = in.material;
    rec.r4(20) = in.host_id > 0 ? in.host_id : in.host_od - 2.0f * in.ts;
    rec.r4(21) = in.host_od > 0 ? in.host_od : in.host_id + 2.0f * in.ts;
    // 2. Allowable stress S_a = factor x S at the design temperature.
    {
        const float saved = RC(rc::ICOMP);
        RC(rc::ICOMP) = 0;
        float temperature = in.temperature;
        fetch_mat_prop(5, in.material, temperature);
        rec.r4(23) = design_stress_from_fetch(engine().material.result(1), in.material);
        RC(rc::ICOMP) = saved;
    }
    rec.r4(22) = X(1607) > 0 ? X(1607) : 1.5f;
    const float sa = rec.r4(23) * rec.r4(22);
    rec.r3(77) = sa;
    // 3. Label numbers by shell kind.
    rec.label3(96, kind == 1 ? 303 : 341);
    for (int k = 0; k < 3; ++k) {
        rec.r3(98 + k) = static_cast<float>(kind == 1 ? 1 + k : 7 + k);
        rec.r4(1 + k) = static_cast<float>(kind == 1 ? 4 + k : 10 + k);
    }
    rec.label4(4, kind == 1 ? 249 : 370);
    rec.label4(8, kind == 1 ? 304 : 342);
    rec.label4(18, kind == 1 ? 250 : 371);
    // 4. and 5. Defaults and the fillet ratio.
    if (in.e <= 0) in.e = 1.0f;
    const WrcConcentration k = wrc107_concentration(in.kn, in.kb);
    rec.r3(78) = in.e;
    rec.r3(81) = k.kn;
    rec.r3(82) = k.kb;

    const int mode = static_cast<int>(in.mode);
    WrcFactors slots{};
    for (int pass = 1; pass <= 2; ++pass) {
        const float p = pass == 1 ? in.p_design : in.p_external;
        if (pass == 2 && p == 0) break;
        rec.label3(71, pass);
        rec.r3(73) = p;
        // 6. Mean radius of the corroded wall, for a sphere that of the
        // crown of the head carrying the nozzle: a torispherical crown is a
        // sphere of the crown radius, an ellipsoidal one of K1 x D
        // (UG-37(a)); both as the head calculation stored them, corroded.
        float rm = 0;
        if (in.host_od != 0)
            rm = (in.host_od - in.ts + in.c) / 2.0f;
        else if (in.host_id != 0)
            rm = (in.host_id + in.ts + in.c) / 2.0f;
        // Outside radius of the pressure stresses: the host's, or the
        // crown's (corroded crown radius plus the corroded wall).
        float ro_shell =
            in.host_id > 0 && in.host_od == 0 ? in.ts + in.host_id / 2.0f : in.host_od / 2.0f;
        if (kind == 2) {
            if (const float crown = crown_radius(j); crown > 0) {
                rm = crown + (in.ts - in.c) / 2.0f;
                ro_shell = crown + (in.ts - in.c);
            }
        }
        rec.r3(74) = rm;
        // 7. The attachment. A nozzle with a reinforcing pad is looked at
        // twice: at the nozzle, where shell and pad carry it together, and at
        // the pad's edge, where the shell alone carries the loads of an
        // attachment of the pad's radius. The location of the larger stress
        // intensity governs and is kept (record 4 word 24: 1 the nozzle, 2
        // the pad edge).
        const float ro_nozzle = in.nozzle_od / 2.0f;

        WrcSheet sheet;
        float sphi_p = 0, sx_p = 0;
        WrcGeometry g;
        g.shell_kind = kind;
        g.kn = k.kn;
        g.kb = k.kb;
        g.rm = rm;
        const auto evaluate = [&](int at) -> bool {
            const float ro = at == kAtPadEdge ? in.pad_od / 2.0f : ro_nozzle;
            const float tp = at == kAtPadEdge ? 0.0f : in.tp;
            g.ro = ro;
            rec.W(6) = ro;
            rec.r4(kWrcLocationWord) = static_cast<float>(at);
            // 8. and 9. Geometry and factors.
            for (int q = 10; q <= 17; ++q) rec.r4(q) = 0;
            if (kind == 1) {
                g.t = in.ts + tp - in.c;
                if (!(g.t > 0) || !(rm > 0) || !(ro > 0)) {
                    SEND_HOST_LINE("Nozzle " + std::to_string(i) +
                                   ": WRC 107 not computed - shell thickness, mean radius or "
                                   "nozzle radius not above zero");
                    error = 1;
                    return false;
                }
                const float gamma = rm / g.t;
                g.beta = 0.875f * ro / rm;
                WrcBetas betas;
                betas.fill(g.beta);
                for (int q = 0; q < 12; ++q) rec.r3(84 + q) = g.beta;
                rec.W(1) = g.t;
                rec.W(2) = gamma;
                rec.W(3) = g.beta;
                rec.W(8) = g.t * k.fillet_ratio;
                B_WRC_CYL(in.attachment, gamma, g.beta, error, betas, in.c1, in.c2, slots);
            } else {
                g.t = in.ts - in.c + tp;
                // The nozzle wall stays the attachment's wall at the pad's
                // edge too (gamma = rm/t of the nozzle, rho = T/t).
                float tn = 0, rmn = 0, u = 0, gamma = 0, rho = 0;
                if (in.tnoz > 0) {
                    tn = in.tnoz - in.c;
                    rmn = ro_nozzle - tn / 2.0f;
                }
                if (!(g.t > 0) || !(rm > 0) || !(ro > 0) || !(tn > 0)) {
                    SEND_HOST_LINE("Nozzle " + std::to_string(i) +
                                   ": WRC 107 not computed - shell or nozzle thickness, mean "
                                   "radius or nozzle radius not above zero");
                    error = 1;
                    return false;
                }
                u = ro / std::sqrt(rm * g.t);
                gamma = rmn / tn;
                rho = g.t / tn;
                rec.W(1) = g.t;
                rec.W(2) = gamma;
                rec.W(3) = rho;
                rec.W(4) = u;
                rec.W(5) = tn;
                rec.W(7) = rmn;
                rec.W(8) = g.t * k.fillet_ratio;
                B_WRC_SPH_NOZZLE(gamma, u, rho, error, slots);
                // 10. Outside the sphere charts nothing is stored (pad sizing
                // goes on with the last factors).
                if (error == 1 && mode != 2) return false;
            }
            // 11. The factors into record 3.
            const int count = kind == 1 ? 18 : 12;
            for (int q = 0; q < count; ++q)
                rec.r3(25 + q) = slots[static_cast<std::size_t>(kRecordSlotOrder[q] - 1)];
            return true;
        };
        const auto sheet_and_check = [&] {
            // 12. to 16.
            const auto ps = wrc107_pressure_stresses(kind, RC(rc::CODE_OPTION), p, ro_shell,
                                                     in.ts - in.c, in.e);
            sphi_p = ps[0];
            sx_p = ps[1];
            sheet = wrc107_sheet(g, slots, in.loads, sphi_p, sx_p);
            store_sheet(rec, sheet);
        };
        const auto padded = [&] { return in.tp > 0 && in.pad_od / 2.0f > ro_nozzle; };
        // The sheet at the nozzle and, with a pad, at its edge; the larger
        // intensity is kept. false when the nozzle's own sheet cannot be had.
        const auto governing = [&]() -> bool {
            if (!evaluate(kAtNozzle)) return false;
            sheet_and_check();
            if (!padded()) return true;
            const ResultRecords at_nozzle = rec;
            const WrcSheet nozzle_sheet = sheet;
            const WrcFactors nozzle_slots = slots;
            const WrcGeometry nozzle_g = g;
            const int64_t nozzle_error = error;
            auto& subst = engine().wrc_subst.nozzle;
            const int64_t nozzle_subst = i >= 1 && i <= 10 ? subst(i) : 0;
            const bool edge = evaluate(kAtPadEdge);
            if (edge) sheet_and_check();
            if (edge && sheet.s_max > nozzle_sheet.s_max) return true;
            // The nozzle governs (or the pad's edge lies outside the sphere
            // charts, which the error flag then reports).
            const int64_t edge_error = error;
            rec = at_nozzle;
            sheet = nozzle_sheet;
            slots = nozzle_slots;
            g = nozzle_g;
            error = edge ? nozzle_error : std::max(nozzle_error, edge_error);
            if (i >= 1 && i <= 10) subst(i) = nozzle_subst;
            return true;
        };
        if (!governing()) return;
        // 17. Check of the largest intensity.
        const auto check = [&] {
            if (sa < sheet.intensity[static_cast<std::size_t>(sheet.k_max)]) {
                rec.r4(10 + sheet.k_max) = 1.0f;
                if (mode <= 1) {
                    B_EMIT_MESSAGE(kMsgOverstress, msg::WARNING,
                                   sheet.intensity[static_cast<std::size_t>(sheet.k_max)], sa);
                    note_overstress(sheet.k_max,
                                    sheet.intensity[static_cast<std::size_t>(sheet.k_max)], sa,
                                    true);
                }
            }
        };
        // 18. Mode actions.
        if (mode == 2) {
            // The pad is thickened for the stresses at the nozzle; its edge,
            // which no pad thickness relieves, is checked afterwards.
            if (!evaluate(kAtNozzle)) return;
            sheet_and_check();
            check();
            int steps = 0;
            while (sa < sheet.s_max) {
                if (steps == kPadSteps || !(RC(1) > 0)) {
                    // The pad cannot bring the intensity below the allowable
                    // (pressure stress alone too high, no thickness step).
                    B_EMIT_MESSAGE(kMsgOverstress, msg::WARNING, sheet.s_max, sa);
                    SEND_HOST_LINE("Nozzle " + std::to_string(i) +
                                   ": WRC 107 pad sizing stopped after " + std::to_string(steps) +
                                   " steps");
                    break;
                }
                ++steps;
                in.tp += RC(1);
                rec.r3(68) = in.tp;
                if (!evaluate(kAtNozzle)) return;
                sheet_and_check();
                check();
            }
            if (padded()) {
                if (!governing()) return;
                check();
                if (rec.r4(kWrcLocationWord) == kAtPadEdge && sa < sheet.s_max)
                    B_EMIT_MESSAGE(kMsgOverstress, msg::WARNING, sheet.s_max, sa);
            }
        } else if (mode == 3) {
            check();
            for (int step = 0;; ++step) {
                const bool small = std::all_of(in.loads.begin(), in.loads.end(),
                                               [](float v) { return v <= 0.1f; });
                if (small) {
                    bool first = true;
                    for (int q = 0; q < 8; ++q)
                        if (sheet.intensity[static_cast<std::size_t>(q)] > sa) {
                            rec.r4(10 + q) = 1.0f;
                            if (first)
                                B_EMIT_MESSAGE(kMsgOverstress, msg::WARNING,
                                               sheet.intensity[static_cast<std::size_t>(q)], sa);
                            note_overstress(q, sheet.intensity[static_cast<std::size_t>(q)], sa,
                                            first);
                            first = false;
                        }
                    break;
                }
                if (0.97f * sa < sheet.s_max && sheet.s_max <= sa) break;
                for (int q = 0; q < 8; ++q)
                    rec.r4(10 + q) =
                        sheet.intensity[static_cast<std::size_t>(q)] > sa ? 1.0f : 0.0f;
                const float f = sa > 0 ? sheet.s_max / (0.9999f * sa) : 0.0f;
                if (f == 0 || step == kScalingSteps) {
                    // No scaling is possible (nothing stressed, or no
                    // allowable): the loads stay as they are.
                    B_EMIT_MESSAGE(kMsgNoScaling, msg::ERROR, 0, 0);
                    break;
                }
                for (float& v : in.loads) v /= f;
                rec.r3(43) = in.loads[LOAD_P];
                rec.r3(49) = in.loads[LOAD_MC];
                rec.r3(53) = in.loads[LOAD_ML];
                rec.r3(56) = in.loads[LOAD_MT];
                rec.r3(62) = in.loads[LOAD_VC];
                rec.r3(66) = in.loads[LOAD_VL];
                const auto flags = rec;
                if (!governing()) return;
                for (int q = 10; q <= 17; ++q)
                    rec.r4(q) = flags.w[static_cast<std::size_t>(300 + q - 1)];
                check();
            }
        } else {
            check();
        }
        // 19. Labels and, after pass 1, the records.
        const bool id_given = in.host_id > 0 && in.host_od == 0;
        rec.label3(44, id_given ? 314 : 315);
        rec.r3(46) = id_given ? in.host_id : in.host_od;
        rec.label3(47, kind == 1 ? 308 : 345);
        rec.label3(51, kind == 1 ? 309 : 346);
        rec.label3(57, 319);
        rec.r3(59) = in.nozzle_od;
        rec.label3(60, kind == 1 ? 311 : 347);
        rec.label3(64, kind == 1 ? 312 : 348);
        if (pass == 1 && i >= 1 && i <= 10) {
            auto& wbuf = engine().records.write.word;
            for (int n = 1; n <= 500; ++n) wbuf(n) = rec.w[static_cast<std::size_t>(n - 1)];
            int64_t not_stored = 0;
            DSKIO(2, 1, 5, wrc107_record(i), not_stored);
        }
    }
}

}  // namespace hx
