// B_SADDLE_SIZE: the steel saddle 47 under the loads of Zick's analysis: the
// wear plate, the web against the horizontal splitting force, the base plate
// in bearing and bending, the ribs as columns (AISC allowable-stress column
// formula) and the anchor bolts in shear and tension. Open dimensions grow in
// fixed steps until the checks pass; given ones are only checked.
#include "parts/assembly/saddle_sizing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "material/bolt_series.h"
#include "material/mat_prop.h"
#include "parts/assembly/saddle_record.h"
#include "parts/assembly/saddle_summary_words.h"
#include "parts/assembly/support_common.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

constexpr int kPassLimit = 50;

// A word of the saddle record (sadrec names, counted through its records),
// loaded into the read buffers and stored back from them.
decltype(auto) rw(int n) {
    return engine().records.read.word(n);
}

// Two 4-byte words of the summary hold one 8-byte integer flag.
void put_flag(SADDLE_SUMMARY& s, int flag, int64_t value) {
    float words[2];
    std::memcpy(words, &value, sizeof value);
    const int first = 2 * flag - 1;  // flag k holds words 2k - 1 and 2k
    s.word(first) = words[0];
    s.word(first + 1) = words[1];
}

}  // namespace

float saddle_column_stress(float klr, float yield, float stress_factor) {
    // AISC allowable-stress design, E = 29 000 ksi: Cc = sqrt(2 pi^2 E/Fy);
    // for K l/r up to Cc, Fa = (1 - (Kl/r)^2/(2 Cc^2)) Fy / (5/3 + 3 (Kl/r)/
    // (8 Cc) - (Kl/r)^3/(8 Cc^3)); beyond it, Euler's 12 pi^2 E/(23 (Kl/r)^2).
    if (!(yield > 0) || !(stress_factor > 0)) return 0.0f;
    const double E = 29000.0;
    const double Fy = static_cast<double>(yield) / stress_factor / 1000.0;  // ksi
    const double Cc = std::sqrt(2.0 * kPiDouble * kPiDouble * E / Fy);
    const double s = std::max(0.0, static_cast<double>(klr));
    double fa = 0;
    if (s <= Cc) {
        const double r = s / Cc;
        fa = (1.0 - r * r / 2.0) * Fy / (5.0 / 3.0 + 3.0 * r / 8.0 - r * r * r / 8.0);
    } else {
        fa = 12.0 * kPiDouble * kPiDouble * E / (23.0 * s * s);
    }
    return static_cast<float>(fa * 1000.0) * stress_factor;
}

float anchor_bolt_root_area(float diameter, float length_factor) {
    const BOLT_TABLE& bt = engine().bolt_table;
    const float lf = length_factor > 0 ? length_factor : 1.0f;
    const float d = diameter / lf;  // inches
    if (!(d > 0)) return 0.0f;
    // The row of the size, else the largest size below it (the smallest
    // when none is), its root area scaled with the square of the diameter.
    int row = 0;
    for (int i = 1; i <= static_cast<int>(bt.rows) && i <= kBoltTableRows; ++i) {
        if (!(bt.size(i) > 0)) continue;
        if (std::fabs(bt.size(i) - d) <= 0.001f) return bt.root(i) * lf * lf;
        if (bt.size(i) < d || row == 0) row = i;
    }
    if (row == 0 || !(bt.root(row) > 0)) return 0.0f;
    const float ratio = d / bt.size(row);
    return bt.root(row) * ratio * ratio * lf * lf;
}

float saddle_friction(float surface, float given) {
    if (given > 0) return given;
    const int64_t i = trunc_to_int64(surface);
    switch (i) {
        case 1:
            return 0.45f;
        case 2:
            return 0.40f;
        case 3:
            return 0.15f;
        default:
            return 0.10f;
    }
}

namespace {

// The values the steps of one sizing share: what the job gives, the forces,
// the saddle's dimensions as they grow, and the stresses of the last pass.
struct SaddleWork {
    float w = 1;  // psi to the job's stress unit
    float step = 0, step2 = 0;
    bool fixed_std = false;  // run-control cell 214 = 1: standard saddle, checked only
    // Base plate: the overhang p beyond the web, the depth Lb0 at entry and
    // the web width bw0 it leaves; the depth Lb and web width bw as they grow.
    float p = 0, Lb0 = 0, bw0 = 0, Lb = 0, bw = 0;
    // Anchor bolts: material, allowables (job stress), diameter (job length),
    // root area, shear allowable and the shear and tension capacities.
    float bolt_mat = 0, bolt_allow = 0, bolt_yield = 0, bolt_d = 0, bolt_area = 0;
    float shear_allow = 0, shear_cap = 0, tension_cap = 0;
    // Forces (job force): bundle pull Pb, saddle load Qm, friction mu and
    // Ff, longitudinal Fl, horizontal Fh and transverse Ft.
    float Pb = 0, Qm = 0, mu = 0, Ff = 0, Fl = 0, Fh = 0, Ft = 0;
    // Shell: axis height h, outside radius Ro, corroded wall ts, mean radius
    // Rm (job length).
    float h = 0, Ro = 0, ts = 0, Rm = 0;
    // Saddle: ribs n of thickness tg (tg_rib as the ribs take it), base plate
    // tb, wear plate tw (job length), the horn angle alpha, beta (radians)
    // and the yield strength Sy of the saddle steel with 2/3 Sy.
    int n = 0;
    float B = 0, tg = 0, tg_rib = 0, tb = 0, lf = 1, tw = 0, alpha = 0, beta = 0;
    float Sy = 0, sy23 = 0;
    bool yield_known = false;
    // Results of the last pass.
    float W = 0, treq = 0, sig1 = 0, sig2 = 0, sigs = 0, sigb = 0, breq = 0, Fs = 0, K = 0;
    float ybar = 0, I = 0, cdist = 0, unity_in = 0, unity_out = 0, wear_needed = 0;
    bool web_over = false, plate_over = false, rib_msg = false;
};

// The allowable divisor and the anchor bolts: allowables at room
// temperature, diameter, root area and the shear and tension capacities.
void anchor_bolt_capacities(SaddleWork& k) {
    const float divisor = trunc_to_int64(ZDIMG(comp::GENERAL_CODES)) == 3
                              ? (gen::code3_first(gen::kCode3SafetyFactor) > 0
                                     ? gen::code3_first(gen::kCode3SafetyFactor)
                                     : 1.5f)
                              : 1.0f;
    k.bolt_mat = saddle_anchor_bolt_material();
    const float room = RC(rc::UNIT_SYSTEM) <= 1 ? 70.0f : 20.0f;
    k.bolt_allow = support_property(5, k.bolt_mat, room) / divisor;
    k.bolt_yield = support_property(6, k.bolt_mat, room);
    if (k.bolt_yield <= 0) k.bolt_yield = k.bolt_allow;
    const float hole =
        ZDIMD(comp::SUPPORT_DATA) > 0 ? ZDIMD(comp::SUPPORT_DATA) : k.step2 + X(1531);
    k.bolt_d = X(1531) > 0 ? X(1531) : hole - k.step2;
    // The bolt's root area, as the flanges take it from the bolt table of
    // the job's series: the thread's, not the shank's.
    BOLT_TABLE& bt = engine().bolt_table;
    if (bt.rows == 0)
        B_SET_BOLT_TABLE(bt, RC(167), gen::bolt_standard(), ZDIMG(comp::GENERAL_CODES));
    k.bolt_area = X(1532) > 0 ? X(1532) : anchor_bolt_root_area(k.bolt_d, length_factor());
    if (!(k.bolt_area > 0)) k.bolt_area = kPi4 / 4 * k.bolt_d * k.bolt_d;
    k.shear_allow = X(1057) > 0 ? X(1057) : 0.4f * k.bolt_yield;
    k.shear_cap = k.shear_allow * k.bolt_area;
    k.tension_cap = k.bolt_area * k.bolt_allow;
}

// The bundle pull of a removable bundle: given, or 1.5 times the bundle
// weight.
float bundle_pull() {
    float Pb = 0;
    const float kind = ZTKS(comp::TUBE_SIDE);
    if (kind != 1 && kind != 5) {
        float opt1634 = X(1634);
        if (opt1634 <= 0) opt1634 = RC(257) == 2 ? 1.0f : 2.0f;
        if (opt1634 >= 3)
            Pb = X(1635) > 0 ? X(1635) : 0.0f;
        else if (opt1634 >= 2)
            Pb = X(1635) > 0 ? X(1635) : 1.5f * ZDIMB(comp::GENERAL_CODES);
    }
    return Pb;
}

// The forces on the saddle: the load Qm, friction, the longitudinal
// force of the selected load (wind or earthquake), the horizontal force Fh
// (the largest of friction, longitudinal force and bundle pull) and the
// transverse force Ft.
void saddle_forces(SaddleWork& k) {
    k.Qm = std::max(A(22, comp::SHELL_SIDE_2), A(23, comp::SHELL_SIDE_2));
    k.mu = saddle_friction(X(1492), X(1142));
    k.Ff = k.mu * k.Qm;
    const float sel = X(97) == 0 ? 2.0f : X(97);
    k.Fl = std::max({A(18, comp::SHELL_SIDE_2), A(19, comp::SHELL_SIDE_2),
                     A(20, comp::SHELL_SIDE_2), A(21, comp::SHELL_SIDE_2)});
    if (sel == 2)
        k.Fl = 0;
    else if (sel == 3)
        k.Fl = std::max(A(18, comp::SHELL_SIDE_2), A(19, comp::SHELL_SIDE_2));
    else if (sel == 4)
        k.Fl = std::max(A(20, comp::SHELL_SIDE_2), A(21, comp::SHELL_SIDE_2));
    k.Fh = std::max({k.Ff, k.Fl, k.Pb});
    k.Ft = sel < 2    ? std::max(A(19, comp::SHELL_SIDE_2), A(21, comp::SHELL_SIDE_2))
           : sel == 2 ? 0.0f
           : sel == 3 ? A(19, comp::SHELL_SIDE_2)
                      : A(21, comp::SHELL_SIDE_2);
}

// The shell the saddle carries and the saddle's starting dimensions.
void shell_and_saddle(SaddleWork& k, SADDLE_MEMORY& mem) {
    k.h = ZMAT(comp::SUPPORT_DATA);
    const int sk = ZMAT(comp::KETTLE_CYLINDER) > 0 ? 127 : 1;
    // The kettle cylinder keeps its inside diameter in ZDIME(127) (ZDIMH(127)
    // is not a diameter): without it the corroded radius came out as the
    // corrosion allowance alone. Both shells take the shell-side allowance.
    const float inside = sk == 1 ? ZDIMH(comp::SHELL)
                         : ZDIME(comp::KETTLE_CYLINDER) > 0
                             ? ZDIME(comp::KETTLE_CYLINDER)
                             : ZOD(comp::KETTLE_CYLINDER) - 2 * ZTKS(comp::KETTLE_CYLINDER);
    k.Ro = ZOD(sk) / 2;
    k.ts = ZTKS(sk) - A(17, comp::SHELL);
    k.Rm = (inside + 2 * A(17, comp::SHELL)) / 2;
    if (sk == 127 && k.h - k.Ro <= 0) k.h += k.Ro - ZOD(comp::SHELL) / 2;

    k.n = trunc_to_int(ZDIMB(comp::SUPPORT_DATA));
    k.tg = X(1335) > 0 ? X(1335) : X(1141) > 0 ? X(1141) : ZDIMC(comp::SUPPORT_DATA);
    k.tg_rib = X(1335) > 0 ? X(1335) : ZDIMC(comp::SUPPORT_DATA);
    // A repeat starts from the base plate the job gives, not from the one an
    // earlier repeat grew.
    if (mem.base_plate <= 0) mem.base_plate = X(1329) > 0 ? X(1329) : ZTKS(comp::SUPPORT_FIRST);
    k.tb = mem.base_plate;
    ZTKS(comp::SUPPORT_FIRST) = k.tb;
    if (ZMAT(comp::SUPPORT_FIRST + 1) > 0) ZTKS(comp::SUPPORT_FIRST + 1) = k.tb;
    // The wear plate thickness: Zick's analysis holds it in inches, the
    // sizing works in the job's length unit.
    k.lf = length_factor();
    k.tw = rw(sadrec::WEAR_PLATE_THICKNESS) * k.lf;
    k.alpha = cell::saddle_zick_alpha();
    k.beta = cell::saddle_zick_beta() / kDegreesPerRadian4;
    k.Sy = support_property(6, ZMAT(comp::SUPPORT_FIRST), ZNO(comp::SHELL_SIDE));
    k.sy23 = 2.0f / 3.0f * k.Sy;
    // Every allowable of the saddle steel (0.6 Sy, 2/3 Sy, the AISC column
    // stress Fa) comes from its yield strength: without one the web, base
    // plate and rib checks cannot be worked. They are then neither passed
    // nor grown against a 0 allowable; the run says they were not made.
    k.yield_known = k.Sy > 0;
}

// The length S of the ribs along the base plate for n ribs.
float rib_length(int n, float bw, float tg) {
    switch (n) {
        case 2:
            return 2 * bw;
        case 3:
            return 3 * bw - tg;
        case 4:
            return 2 * bw + 2 * (bw - tg);
        case 5:
            return 2 * bw + 3 * (bw - tg);
        case 6:
            return 3 * (2 * bw - tg);
        default:
            return static_cast<float>(n) * (bw - tg);
    }
}

// The base plate in bending: by the strip between the ribs under
// the bearing pressure (sig1) and as a beam of depth Lb (sig2).
void base_plate_stresses(SaddleWork& k, float S) {
    const float B = k.B, tg = k.tg, tb = k.tb, Lb = k.Lb, Qm = k.Qm;
    const float q1 = S + B - 2 * tg > 0 ? Qm / (S + B - 2 * tg) : 0.0f;
    const float l1 = Lb - (3 * tg + tb);
    const float pb = 3 * tg + tb + l1 / 2 > 0 ? q1 / (3 * tg + tb + l1 / 2) : 0.0f;
    const float strip_m = l1 * l1 * pb / 6;
    k.sig1 = tb > 0 ? 6 * strip_m / (tb * tb) : 0.0f;
    const float zb = B * tb * tb / 6;
    k.sig2 = zb > 0 ? Qm * Lb / 8 / zb : 0.0f;
    rw(sadrec::RIB_LENGTH) = S;
    rw(sadrec::LOADED_LENGTH) = S + B - 2 * tg;
    rw(sadrec::LINE_LOAD) = q1;
    rw(sadrec::RIBS_AND_BASE) = 3 * tg + tb;
    rw(sadrec::OVERHANG) = l1;
    rw(sadrec::BEARING_PRESSURE) = pb;
    rw(sadrec::STRIP_MOMENT) = strip_m;
    rw(sadrec::STRIP_STRESS) = k.sig1;
    rw(sadrec::BASE_AREA) = B * Lb;
    rw(sadrec::BASE_BEARING) = B * Lb > 0 ? Qm / (B * Lb) : 0.0f;
    rw(sadrec::BEAM_MOMENT) = Qm * Lb / 8;
    rw(sadrec::BASE_MODULUS) = zb;
    rw(sadrec::BEAM_STRESS) = k.sig2;
}

// The wear plate: its width W (the web plus 1.56 sqrt(Rm ts)) and
// the thickness (W - b)^2 / (2.43 Ro) it needs; a thinner one not given is
// raised to it.
void wear_plate(SaddleWork& k) {
    const float bw = k.bw;
    k.wear_needed =
        B_ROUND_TO_STEP(bw + 1.56f * std::sqrt(std::max(0.0f, k.Rm * k.ts)), 1.0f, k.step);
    k.W = std::max(k.wear_needed, cell::saddle_wear_plate_width());
    if (X(1347) > 0) k.W = X(1347);
    if (k.tw > 0) {
        k.treq = bw > 0 && k.Ro > 0 ? (k.W - bw) * (k.W - bw) / (2.43f * k.Ro) : 0.0f;
        if (k.tw < k.treq && X(1346) <= 0) {
            k.tw = B_ROUND_TO_STEP(k.treq, 1.0f, k.step);
            rw(sadrec::WEAR_PLATE_THICKNESS) = k.tw / k.lf;
            ZDIMF(comp::SUPPORT_DATA) = k.tw;
            ZDIMJ(comp::SHELL_COVER) = k.tw;
        }
    } else {
        k.treq = 0;
        k.W = 0;
    }
}

// The saddle's section (shell strip, wear plate, web and base plate)
// against the splitting force Fs = K Q: its mean tension and the bending of
// Fs about the section's centroid.
void web_section(SaddleWork& k) {
    const float h = k.h, Ro = k.Ro, ts = k.ts, tw = k.tw, tb = k.tb, tg = k.tg, Lb = k.Lb;
    const float W = k.W, beta = k.beta;
    const float sbt = std::sin(beta), cbt = std::cos(beta);
    const float kden = kPi4 - beta + sbt * cbt;
    k.K = kden != 0 ? (1 + cbt - 0.5f * sbt * sbt) / kden : 0.0f;
    k.Fs = k.K * k.Qm;
    const float strip = 1.56f * std::sqrt(std::max(0.0f, Ro * ts)) + W;
    const float As = ts * strip, Aw = W * tw;
    const float hw = h - Ro - ts - tb - tw;
    const float Ab = tg * hw, Ap = tb * Lb;
    const float a3 = Aw + Ab + Ap;
    k.sigs = a3 > 0 ? k.Fs / a3 : 0.0f;
    const float ys = h - Ro - ts / 2, yw = h - Ro - ts - tw / 2, yb = (h - Ro - ts - tw) / 2,
                yp = tb / 2;
    const float a4 = As + a3;
    const float ybar = a4 > 0 ? (As * ys + Aw * yw + Ab * yb + Ap * yp) / a4 : 0.0f;
    k.ybar = ybar;
    auto d2 = [&](float y) { return (ybar - y) * (ybar - y); };
    k.I = As * d2(ys) + Aw * d2(yw) + Ab * d2(yb) + Ap * d2(yp) + ts * ts * ts * strip / 12 +
          Aw * tw * tw / 12 + tg * hw * hw * hw / 12 + Lb * tb * tb * tb / 12;
    k.cdist = h - Ro - ybar;
    k.sigb = k.I > 0 ? ybar * k.Fs * k.cdist / k.I : 0.0f;
    rw(sadrec::WEAR_THICKNESS_REQUIRED) = k.treq;
    rw(sadrec::WEAR_THICKNESS) = tw;
    rw(sadrec::SPLITTING_K) = k.K;
    rw(sadrec::SPLITTING_FORCE) = k.Fs;
    rw(sadrec::AREA_SHELL) = As;
    rw(sadrec::AREA_WEAR_PLATE) = Aw;
    rw(sadrec::AREA_WEB) = Ab;
    rw(sadrec::AREA_BASE) = Ap;
    rw(sadrec::AREA_SADDLE) = a3;
    rw(sadrec::AREA_ALL) = a4;
    rw(sadrec::SPLITTING_STRESS) = k.sigs;
    rw(sadrec::SECTION_CENTROID) = ybar;
    rw(sadrec::SECTION_INERTIA) = k.I;
    rw(sadrec::SECTION_FIBRE) = k.cdist;
    rw(sadrec::SECTION_MOMENT) = k.Fs * k.cdist;
    rw(sadrec::SECTION_BENDING) = k.sigb;
}

// The web width b the horizontal force needs; false while the base
// plate depth has not settled on it (the pass is made again).
bool web_width_settled(SaddleWork& k) {
    const bool prev_web_over = k.web_over;
    if (k.n >= 2 && k.tg > 0 && k.Sy > 0) {
        const float arm = k.B / 1.96f * (1 - std::sin(k.alpha)) + k.h - k.Ro;
        k.breq = std::sqrt(std::max(0.0f, k.Fh * 5.012f / (k.tg * (k.n - 1) * k.sy23) * arm));
    }
    if (k.bw0 <= k.breq) {
        if (!prev_web_over && X(1328) <= 0) k.bw = B_ROUND_TO_STEP(k.breq, 1.0f, k.step);
    } else if (k.bw < k.bw0 || k.Lb < k.bw0) {
        k.bw = k.bw0;
        k.Lb = k.bw0 + 2 * k.p;
    }
    if (!k.fixed_std) {
        const bool settled = std::fabs(k.Lb - 2 * k.p - k.bw) <= k.step;
        k.Lb = k.bw + 2 * k.p;
        if (!settled) return false;
    }
    return true;
}

// The web and base plate flags; an overstressed base plate
// not given grows by a step, an overstressed web by a base plate depth.
// True when a dimension grew (the pass is made again).
bool grow_base_plate_or_web(SaddleWork& k, int pass) {
    // Web flags.
    const bool split_over = k.yield_known && k.sigs > 0.6f * k.Sy;
    const bool bend_over = k.yield_known && k.sigb > k.sy23;
    k.web_over = split_over || bend_over;
    // Base plate.
    k.plate_over = k.yield_known && (k.sy23 < k.sig1 || k.sy23 < k.sig2);
    if (k.plate_over && !k.fixed_std) {
        if (X(1329) <= 0 && pass < kPassLimit) {
            k.tb += k.step;
            ZTKS(comp::SUPPORT_FIRST) = k.tb;
            if (ZMAT(comp::SUPPORT_FIRST + 1) > 0) ZTKS(comp::SUPPORT_FIRST + 1) = k.tb;
            return true;
        }
    }
    // Web overstressed.
    if (k.web_over && !k.fixed_std && X(1328) <= 0 && pass < kPassLimit) {
        if (k.Lb < k.bw) {
            k.Lb = k.bw + 2 * k.p;
        } else {
            k.Lb += k.step2 + 2 * k.p;
            k.bw = k.Lb;
        }
        return true;
    }
    return false;
}

// One rib as a column free at its top (K = 2): axial stress fa, section
// inertia Ir, radius of gyration r, slenderness K l/r, bending stress fb and
// the AISC allowable Fa.
struct RibColumn {
    float fa = 0, Ir = 0, r = 0, klr = 0, fb = 0, Fa = 0;
};

// The unity check fa/Fa + fb/(2/3 Sy) of a rib of the given area, load,
// height and moment, its terms in `out`.
float rib_unity(const SaddleWork& k, float Lr, float area, float load, float height, float moment,
                RibColumn& out) {
    const float Ir = k.tg_rib * Lr * Lr * Lr / 12;
    const float r = area > 0 ? std::sqrt(Ir / area) : 0.0f;
    const float klr = r > 0 ? 2 * height / r : 0.0f;
    const float Fa = saddle_column_stress(klr, k.Sy, k.w);
    const float fa = area > 0 ? load / area : 0.0f;
    const float fb = Ir > 0 ? moment * (Lr / 2) / Ir : 0.0f;
    out.fa = fa;
    out.Ir = Ir;
    out.r = r;
    out.klr = klr;
    out.fb = fb;
    out.Fa = Fa;
    return (Fa > 0 ? fa / Fa : 0.0f) + (k.sy23 > 0 ? fb / k.sy23 : 0.0f);
}

// The inner rib (the web) and the outer ribs as columns under the
// bearing load and the horizontal force; a single web not given grows in
// depth until it passes.
void rib_columns(SaddleWork& k) {
    const float B = k.B, Ro = k.Ro, h = k.h, tb = k.tb, tg = k.tg, tg_rib = k.tg_rib;
    const int n = k.n;
    float Lr = X(1328) > 0 ? X(1328) : k.Lb;
    const float s = n < 2 ? B : B / static_cast<float>(n - 1);
    const float q = B * k.Lb > 0 ? k.Qm / (B * k.Lb) : 0.0f;
    const float share = B > 0 ? k.Fh / (2 * B) : 0.0f;
    RibColumn vin, vout;
    float hi = 0, ho = 0;
    for (int grow = 0; grow < 400; ++grow) {
        hi = h - Ro;
        if (hi <= 0) hi = h - ZOD(comp::SHELL) / 2;
        if (n > 3 && Ro > 0) hi = h - tb - Ro * std::cos(std::asin(std::min(1.0f, s / (2 * Ro))));
        ho = h - tb - (Ro > 0 ? Ro * std::cos(std::asin(std::min(1.0f, B / (2 * Ro)))) : 0.0f);
        const float area_in = s * tg + tg_rib * Lr, area_out = tg_rib * Lr + tg * s / 2;
        k.unity_in = rib_unity(k, Lr, area_in, s * Lr * q, hi, s * hi * share, vin);
        k.unity_out = rib_unity(k, Lr, area_out, q * s * Lr / 2, ho, s / 2 * share * ho, vout);
        if (!k.yield_known) k.unity_in = k.unity_out = 0;  // not worked
        const bool over = k.unity_in > 1 || k.unity_out > 1;
        if (!(n <= 1 && X(1328) <= 0 && Lr <= s / 2 && over)) break;
        Lr += k.step;
        k.Lb += k.step;
        ZNO(comp::SUPPORT_DATA) = k.Lb;
    }
    // The column words: loaded area, load and section of the inner rib
    // (the web), the effective length factor 2 of a column free at its
    // top, the horizontal load share Fh/(2B), the moments and the
    // extreme-fibre distance Lr/2; the same for the outer ribs.
    rw(sadrec::RIB_DEPTH) = Lr;
    rw(sadrec::RIB_SPACING) = s;
    rw(sadrec::INNER_LOADED_AREA) = s * Lr;
    rw(sadrec::INNER_LOAD) = s * Lr * q;
    rw(sadrec::INNER_AREA) = s * tg + tg_rib * Lr;
    rw(sadrec::LENGTH_FACTOR) = 2;
    rw(sadrec::LOAD_SHARE) = share;
    rw(sadrec::INNER_MOMENT) = s * hi * share;
    rw(sadrec::INNER_FIBRE) = Lr / 2;
    rw(sadrec::OUTER_LOADED_AREA) = s * Lr / 2;
    rw(sadrec::OUTER_LOAD) = q * s * Lr / 2;
    rw(sadrec::OUTER_AREA) = tg_rib * Lr + tg * s / 2;
    rw(sadrec::OUTER_MOMENT) = s / 2 * share * ho;
    rw(sadrec::OUTER_FIBRE) = Lr / 2;
    rw(sadrec::INNER_AXIAL_STRESS) = vin.fa;
    rw(sadrec::RIB_INERTIA) = vin.Ir;
    rw(sadrec::RIB_GYRATION) = vin.r;
    rw(sadrec::INNER_HEIGHT) = hi;
    rw(sadrec::INNER_SLENDERNESS) = vin.klr;
    rw(sadrec::INNER_BENDING) = vin.fb;
    rw(sadrec::INNER_COMPRESSION_ALLOWABLE) = vin.Fa;
    rw(sadrec::RIB_BENDING_ALLOWABLE) = k.sy23;
    rw(sadrec::INNER_INTERACTION) = k.unity_in;
    rw(sadrec::OUTER_AXIAL_STRESS) = vout.fa;
    rw(sadrec::OUTER_HEIGHT) = ho;
    rw(sadrec::OUTER_SLENDERNESS) = vout.klr;
    rw(sadrec::OUTER_BENDING) = vout.fb;
    rw(sadrec::OUTER_COMPRESSION_ALLOWABLE) = vout.Fa;
    rw(sadrec::OUTER_INTERACTION) = k.unity_out;
}

// Overstressed ribs: given ones are reported, others grow by a step.
// True when they grew (the pass is made again).
bool grow_ribs(SaddleWork& k, int pass) {
    if (k.unity_in > 1 || k.unity_out > 1) {
        if (X(1335) > 0) {
            k.rib_msg = true;
        } else if (pass < kPassLimit) {
            k.tg += k.step;
            ZDIMC(comp::SUPPORT_DATA) = k.tg;
            return true;
        }
    }
    return false;
}

// The summary block: three flags, then the web and base plate stresses.
void store_summary(const SaddleWork& k, SADDLE_SUMMARY& sum) {
    put_flag(sum, ssum::SPLITTING_OVER_FLAG, k.yield_known && k.sigs > 0.6f * k.Sy ? 1 : 0);
    put_flag(sum, ssum::BENDING_OVER_FLAG, k.yield_known && k.sigb > k.sy23 ? 1 : 0);
    put_flag(sum, ssum::PLATE_OVER_FLAG, k.plate_over ? 1 : 0);
    sum.word(ssum::SPLITTING_STRESS) = k.sigs;
    sum.word(ssum::SPLITTING_LIMIT) = 0.6f * k.Sy;
    sum.word(ssum::SECTION_BENDING) = k.sigb;
    sum.word(ssum::BENDING_LIMIT) = k.sy23;
    sum.word(ssum::STRIP_STRESS) = k.sig1;
    sum.word(ssum::BEAM_STRESS) = k.sig2;
}

// The anchor bolt loads: nb bolts under the uplift, the horizontal
// force in shear and, beyond the kern B/6, the tension of the transverse
// moment.
struct AnchorBoltLoads {
    float nb = 0, Wh = 0, uplift = 0, shear = 0, Mt = 0, ecc = 0, B = 0, tension = 0, tcap = 0;
};

AnchorBoltLoads anchor_bolt_loads(const SaddleWork& k) {
    AnchorBoltLoads b;
    b.nb = X(1337) > 0 ? X(1337) : 2.0f;
    b.Wh = cell::operating_weight() > 0 ? cell::operating_weight() / 2
                                        : ZDIMA(comp::GENERAL_CODES) / 2;
    b.uplift = std::max(0.0f, (A(21, comp::GENERAL_SETTINGS) - b.Wh) / b.nb);
    b.shear = k.Fh / b.nb;
    b.Mt = k.Ft * k.h;
    b.ecc = k.Qm > 0 ? b.Mt / k.Qm : 0.0f;
    b.B = ZOD(comp::SUPPORT_DATA);
    const float B = b.B;
    const float tden = ZTKS(comp::SUPPORT_DATA) / 2 + B / 2 - B / 6;
    b.tension = tden != 0 ? -b.Wh * ((B / 2 - b.ecc) - B / 6) / tden : 0.0f;
    b.tcap = k.tension_cap;
    if (b.ecc <= B / 6) b.tension = b.tcap = 0;
    return b;
}

// The saddle record: forces, dimensions, allowables and the bolts.
void store_saddle_record(const SaddleWork& k, const AnchorBoltLoads& b) {
    const float B = b.B;
    rw(sadrec::ALPHA) = k.alpha;
    rw(sadrec::WEAR_PLATE_WIDTH) = k.W;
    rw(sadrec::FRICTION_TABLE) = saddle_friction(X(1492), 0);
    rw(sadrec::HALF_FULL_WEIGHT) = ZDIMA(comp::GENERAL_CODES) / 2;
    rw(sadrec::FRICTION_FORCE) = k.Ff;
    rw(sadrec::LONGITUDINAL_FORCE) = k.Fl;
    rw(sadrec::HORIZONTAL_FORCE) = k.Fh;
    rw(sadrec::SADDLE_LOAD) = k.Qm;
    rw(sadrec::BASE_WIDTH) = B;
    rw(sadrec::AXIS_HEIGHT) = k.h;
    rw(sadrec::BASE_TO_SHELL) = k.h - k.Ro;
    rw(sadrec::RIB_COUNT) = static_cast<float>(k.n);
    rw(sadrec::RIB_THICKNESS) = k.tg;
    rw(sadrec::BASE_THICKNESS) = k.tb;
    rw(sadrec::RIB_THICKNESS_2) = k.tg;
    rw(sadrec::RIB_THICKNESS_3) = k.tg;
    rw(sadrec::WEB_LENGTH) = B - 2 * k.tg;
    rw(sadrec::BASE_DEPTH) = k.Lb;
    rw(sadrec::WEB_WIDTH) = k.bw;
    rw(sadrec::LARGEST_BENDING) = std::max({k.sig1, k.sig2, k.sigb});
    rw(sadrec::WEB_WIDTH_REQUIRED) = k.breq;
    rw(sadrec::WEB_WIDTH_USED) = k.bw;
    rw(sadrec::WEAR_WIDTH_NEEDED) = k.wear_needed;
    rw(sadrec::WEAR_WIDTH_USED) = k.W;
    rw(sadrec::SADDLE_YIELD) = k.Sy;
    rw(sadrec::SADDLE_SHEAR_ALLOWABLE) = 0.6f * k.Sy;
    rw(sadrec::SADDLE_BENDING_ALLOWABLE) = k.sy23;
    rw(sadrec::CORRODED_SHELL) = k.ts;
    // theta, the contact angle Zick's analysis took, in radians (beta, 180 -
    // theta/2, is the next word: the two agree only at 120 degrees).
    rw(sadrec::THETA_RADIANS) = rw(sadrec::CONTACT_ANGLE) / kDegreesPerRadian4;
    rw(sadrec::BETA_RADIANS) = k.beta;
    rw(sadrec::CENTROID_COPY) = k.ybar;
    rw(sadrec::BOLT_COUNT) = b.nb;
    rw(sadrec::BOLT_UPLIFT) = b.uplift;
    rw(sadrec::FRICTION) = k.mu;
    rw(sadrec::BOLT_SHEAR) = b.shear;
    rw(sadrec::SEISMIC_FORCE) = std::max(A(20, comp::SHELL_SIDE_2), A(21, comp::SHELL_SIDE_2));
    rw(sadrec::TRANSVERSE_WIND) = A(19, comp::SHELL_SIDE_2);
    rw(sadrec::TRANSVERSE_MOMENT) = b.Mt;
    rw(sadrec::ECCENTRICITY) = b.ecc;
    rw(sadrec::TRANSVERSE_FORCE) = k.Ft;
    rw(sadrec::KERN) = B / 6;
    rw(sadrec::SUPPORT_LOAD) = A(21, comp::GENERAL_SETTINGS);
    rw(sadrec::OUTSIDE_RADIUS) = k.Ro;
    rw(sadrec::BOLT_MATERIAL) = k.bolt_mat;
    rw(sadrec::BOLT_DIAMETER) = k.bolt_d;
    rw(sadrec::BOLT_ALLOWABLE) = k.bolt_allow;
    rw(sadrec::BOLT_SHEAR_CAPACITY) = k.shear_cap;
    rw(sadrec::BEARING_SURFACE) = X(1492);
    rw(sadrec::BOLT_TENSION) = b.tension;
    rw(sadrec::BOLT_TENSION_CAPACITY) = b.tcap;
    rw(sadrec::BUNDLE_PULL) = k.Pb;
    rw(sadrec::RIB_THICKNESS_GIVEN) = k.tg_rib;
    rw(sadrec::INSIDE_RADIUS) = k.Rm;
    rw(sadrec::HALF_OPERATING_WEIGHT) = b.Wh;
    rw(sadrec::BOLT_AREA) = k.bolt_area;
    rw(sadrec::BOLT_YIELD) = k.bolt_yield;
    rw(sadrec::BOLT_SHEAR_FACTOR) = 0.4f;
    rw(sadrec::BOLT_SHEAR_ALLOWABLE) = k.shear_allow;
}

// Finish: the base plate depth settled on and the messages of the checks
// that fail.
void finish_saddle(const SaddleWork& k, const AnchorBoltLoads& b) {
    const float B = b.B;
    cell::sized_wear_plate_width() = k.W;
    if (!k.fixed_std) {
        if (X(1328) <= 0 || k.breq <= X(1328)) {
            ZNO(comp::SUPPORT_DATA) = k.Lb;
            if (k.Lb > k.bw0 && X(1340) <= 0) ZDIMA(comp::SUPPORT_DATA) = k.Lb / 2;
        } else {
            B_EMIT_MESSAGE(725, msg::WARNING, ZNO(comp::SUPPORT_DATA), k.breq);
        }
    }
    if (X(1347) > 0 && X(1347) < k.wear_needed && k.tw > 0)
        B_EMIT_MESSAGE(726, msg::WARNING, X(1347), k.wear_needed);
    if (!k.yield_known)
        B_EMIT_MESSAGE(kMsgSaddleChecksNotMade, msg::WARNING, ZMAT(comp::SUPPORT_FIRST),
                       ZNO(comp::SHELL_SIDE));
    if (k.plate_over) B_EMIT_MESSAGE(694, msg::WARNING, 0, 0);
    if (k.rib_msg) B_EMIT_MESSAGE(693, msg::WARNING, 0, 0);
    if (cell::saddle_rib_count() > ZDIMB(comp::SUPPORT_DATA))
        B_EMIT_MESSAGE(695, msg::WARNING, cell::saddle_rib_count(), 0);
    if (b.shear > k.shear_cap) B_EMIT_MESSAGE(696, msg::WARNING, b.shear, k.shear_cap);
    if (b.ecc > B / 6 && std::fabs(b.tension) > b.tcap)
        B_EMIT_MESSAGE(697, msg::WARNING, b.tension, b.tcap);
    if (k.tw > 0 && k.tw < k.treq) {
        RC(rc::ICOMP) = 1;
        B_EMIT_MESSAGE(691, msg::WARNING, k.tw, k.treq);
        RC(rc::ICOMP) = 47;
    }
}

}  // namespace

void B_SADDLE_SIZE(float& result) {
    EngineState& e = engine();
    SaddleWork k;
    const SaddleUnits u = saddle_units();
    k.w = u.stress;
    k.step = RC(1);
    k.step2 = RC(2);
    k.fixed_std = RC(214) == 1;
    RC(rc::ICOMP) = 47;
    int64_t missing = 0;
    DSKIO(1, 1, 3, 47, missing);

    // Base plate depth at entry and the web width it leaves; the depth is
    // compared by the repeat loop with the depth this call settles on.
    k.p = cell::support_base_plate_projection(comp::SUPPORT_FIRST);
    k.Lb0 = X(1328) > 0 ? X(1328) : ZNO(comp::SUPPORT_DATA);
    k.bw0 = std::max(0.0f, k.Lb0 - 2 * k.p);
    result = k.Lb0;
    k.bw = k.bw0;
    k.Lb = k.Lb0;

    anchor_bolt_capacities(k);
    k.Pb = bundle_pull();
    saddle_forces(k);
    shell_and_saddle(k, e.saddle_memory);

    // The passes: each works the base plate, wear plate, web and ribs at
    // the dimensions reached and grows the first that fails.
    for (int pass = 1; pass <= kPassLimit; ++pass) {
        k.B = ZOD(comp::SUPPORT_DATA);
        base_plate_stresses(k, rib_length(k.n, k.bw, k.tg));
        wear_plate(k);
        web_section(k);
        if (!web_width_settled(k)) continue;
        if (grow_base_plate_or_web(k, pass)) continue;
        rib_columns(k);
        if (grow_ribs(k, pass)) continue;
        break;
    }

    store_summary(k, e.saddle_summary);
    const AnchorBoltLoads bolts = anchor_bolt_loads(k);
    store_saddle_record(k, bolts);
    finish_saddle(k, bolts);
    DSKIO(2, 3, 3, 47, missing);
}

}  // namespace hx
