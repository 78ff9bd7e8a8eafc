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
#include "data/components.h"
#include "material/bolt_series.h"
#include "material/mat_prop.h"
#include "parts/assembly/saddle_record.h"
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
    s.word(2 * flag - 1) = words[0];
    s.word(2 * flag) = words[1];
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

void B_SADDLE_SIZE(float& result) {
    EngineState& e = engine();
    SADDLE_SUMMARY& sum = e.saddle_summary;
    SADDLE_MEMORY& mem = e.saddle_memory;
    const SaddleUnits u = saddle_units();
    const float w = u.stress;
    const float step = RC(1), step2 = RC(2);
    const bool fixed_std = RC(214) == 1;
    RC(rc::ICOMP) = 47;
    int64_t missing = 0;
    DSKIO(1, 1, 3, 47, missing);

    // Base plate depth at entry and the web width it leaves; the depth is
    // compared by the repeat loop with the depth this call settles on.
    const float p = A(24, 47);
    const float Lb0 = X(1328) > 0 ? X(1328) : ZNO(121);
    const float bw0 = std::max(0.0f, Lb0 - 2 * p);
    result = Lb0;
    float bw = bw0, Lb = Lb0;

    // 1, 2. Allowable divisor; anchor bolts.
    const float divisor =
        trunc_to_int64(ZDIMG(123)) == 3 ? (ZDIMI(181) > 0 ? ZDIMI(181) : 1.5f) : 1.0f;
    const float bolt_mat = saddle_anchor_bolt_material();
    const float room = RC(rc::UNIT_SYSTEM) <= 1 ? 70.0f : 20.0f;
    const float bolt_allow = support_property(5, bolt_mat, room) / divisor;
    float bolt_yield = support_property(6, bolt_mat, room);
    if (bolt_yield <= 0) bolt_yield = bolt_allow;
    const float hole = ZDIMD(121) > 0 ? ZDIMD(121) : step2 + X(1531);
    const float bolt_d = X(1531) > 0 ? X(1531) : hole - step2;
    // The bolt's root area, as the flanges take it from the bolt table of
    // the job's series: the thread's, not the shank's.
    BOLT_TABLE& bt = engine().bolt_table;
    if (bt.rows == 0) B_SET_BOLT_TABLE(bt, RC(167), ZDIMH(101), ZDIMG(123));
    float bolt_area = X(1532) > 0 ? X(1532) : anchor_bolt_root_area(bolt_d, length_factor());
    if (!(bolt_area > 0)) bolt_area = kPi4 / 4 * bolt_d * bolt_d;
    const float shear_allow = X(1057) > 0 ? X(1057) : 0.4f * bolt_yield;
    const float shear_cap = shear_allow * bolt_area, tension_cap = bolt_area * bolt_allow;

    // 3. Bundle pull.
    float Pb = 0;
    const float kind = ZTKS(125);
    if (kind != 1 && kind != 5) {
        float opt1634 = X(1634);
        if (opt1634 <= 0) opt1634 = RC(257) == 2 ? 1.0f : 2.0f;
        if (opt1634 >= 3)
            Pb = X(1635) > 0 ? X(1635) : 0.0f;
        else if (opt1634 >= 2)
            Pb = X(1635) > 0 ? X(1635) : 1.5f * ZDIMB(123);
    }
    // 4. Forces.
    const float Qm = std::max(A(22, 129), A(23, 129));
    const float mu = saddle_friction(X(1492), X(1142));
    const float Ff = mu * Qm;
    const float sel = X(97) == 0 ? 2.0f : X(97);
    float Fl = std::max({A(18, 129), A(19, 129), A(20, 129), A(21, 129)});
    if (sel == 2)
        Fl = 0;
    else if (sel == 3)
        Fl = std::max(A(18, 129), A(19, 129));
    else if (sel == 4)
        Fl = std::max(A(20, 129), A(21, 129));
    const float Fh = std::max({Ff, Fl, Pb});
    float Ft = sel < 2    ? std::max(A(19, 129), A(21, 129))
               : sel == 2 ? 0.0f
               : sel == 3 ? A(19, 129)
                          : A(21, 129);

    // 5. Shell.
    float h = ZMAT(121);
    const int sk = ZMAT(127) > 0 ? 127 : 1;
    // The kettle cylinder keeps its inside diameter in ZDIME(127) (ZDIMH(127)
    // is not a diameter): without it the corroded radius came out as the
    // corrosion allowance alone. Both shells take the shell-side allowance.
    const float inside = sk == 1          ? ZDIMH(1)
                         : ZDIME(127) > 0 ? ZDIME(127)
                                          : ZOD(127) - 2 * ZTKS(127);
    const float Ro = ZOD(sk) / 2, ts = ZTKS(sk) - A(17, 1), Rm = (inside + 2 * A(17, 1)) / 2;
    if (sk == 127 && h - Ro <= 0) h += Ro - ZOD(1) / 2;

    const int n = trunc_to_int(ZDIMB(121));
    float tg = X(1335) > 0 ? X(1335) : X(1141) > 0 ? X(1141) : ZDIMC(121);
    const float tg_rib = X(1335) > 0 ? X(1335) : ZDIMC(121);
    // A repeat starts from the base plate the job gives, not from the one an
    // earlier repeat grew.
    if (mem.base_plate <= 0) mem.base_plate = X(1329) > 0 ? X(1329) : ZTKS(47);
    float tb = mem.base_plate;
    ZTKS(47) = tb;
    if (ZMAT(48) > 0) ZTKS(48) = tb;
    // The wear plate thickness: Zick's analysis holds it in inches, the
    // sizing works in the job's length unit.
    const float lf = length_factor();
    float tw = rw(sadrec::WEAR_PLATE_THICKNESS) * lf;
    const float alpha = A(16, 47), beta = A(17, 47) / kDegreesPerRadian4;
    const float Sy = support_property(6, ZMAT(47), ZNO(124));
    const float sy23 = 2.0f / 3.0f * Sy;
    // Every allowable of the saddle steel (0.6 Sy, 2/3 Sy, the AISC column
    // stress Fa) comes from its yield strength: without one the web, base
    // plate and rib checks cannot be worked. They are then neither passed
    // nor grown against a 0 allowable; the run says they were not made.
    const bool yield_known = Sy > 0;

    float W = 0, treq = 0, sig1 = 0, sig2 = 0, sigs = 0, sigb = 0, breq = 0, Fs = 0, K = 0;
    float ybar = 0, I = 0, cdist = 0, unity_in = 0, unity_out = 0;
    bool web_over = false, plate_over = false, rib_msg = false;
    float wear_needed = 0;
    for (int pass = 1; pass <= kPassLimit; ++pass) {
        // 6.1 Rib length.
        float S = 0;
        switch (n) {
            case 2:
                S = 2 * bw;
                break;
            case 3:
                S = 3 * bw - tg;
                break;
            case 4:
                S = 2 * bw + 2 * (bw - tg);
                break;
            case 5:
                S = 2 * bw + 3 * (bw - tg);
                break;
            case 6:
                S = 3 * (2 * bw - tg);
                break;
            default:
                S = static_cast<float>(n) * (bw - tg);
                break;
        }
        // 6.2, 6.3 Base plate by the strip and the beam method.
        const float B = ZOD(121);
        const float q1 = S + B - 2 * tg > 0 ? Qm / (S + B - 2 * tg) : 0.0f;
        const float l1 = Lb - (3 * tg + tb);
        const float pb = 3 * tg + tb + l1 / 2 > 0 ? q1 / (3 * tg + tb + l1 / 2) : 0.0f;
        const float strip_m = l1 * l1 * pb / 6;
        sig1 = tb > 0 ? 6 * strip_m / (tb * tb) : 0.0f;
        const float zb = B * tb * tb / 6;
        sig2 = zb > 0 ? Qm * Lb / 8 / zb : 0.0f;
        rw(sadrec::RIB_LENGTH) = S;
        rw(sadrec::LOADED_LENGTH) = S + B - 2 * tg;
        rw(sadrec::LINE_LOAD) = q1;
        rw(sadrec::RIBS_AND_BASE) = 3 * tg + tb;
        rw(sadrec::OVERHANG) = l1;
        rw(sadrec::BEARING_PRESSURE) = pb;
        rw(sadrec::STRIP_MOMENT) = strip_m;
        rw(sadrec::STRIP_STRESS) = sig1;
        rw(sadrec::BASE_AREA) = B * Lb;
        rw(sadrec::BASE_BEARING) = B * Lb > 0 ? Qm / (B * Lb) : 0.0f;
        rw(sadrec::BEAM_MOMENT) = Qm * Lb / 8;
        rw(sadrec::BASE_MODULUS) = zb;
        rw(sadrec::BEAM_STRESS) = sig2;
        // 6.4, 6.5 Wear plate.
        wear_needed = B_ROUND_TO_STEP(bw + 1.56f * std::sqrt(std::max(0.0f, Rm * ts)), 1.0f, step);
        W = std::max(wear_needed, A(21, 47));
        if (X(1347) > 0) W = X(1347);
        if (tw > 0) {
            treq = bw > 0 && Ro > 0 ? (W - bw) * (W - bw) / (2.43f * Ro) : 0.0f;
            if (tw < treq && X(1346) <= 0) {
                tw = B_ROUND_TO_STEP(treq, 1.0f, step);
                rw(sadrec::WEAR_PLATE_THICKNESS) = tw / lf;
                ZDIMF(121) = tw;
                ZDIMJ(7) = tw;
            }
        } else {
            treq = 0;
            W = 0;
        }
        // 6.6 Web section against the splitting force.
        const float sbt = std::sin(beta), cbt = std::cos(beta);
        const float kden = kPi4 - beta + sbt * cbt;
        K = kden != 0 ? (1 + cbt - 0.5f * sbt * sbt) / kden : 0.0f;
        Fs = K * Qm;
        const float strip = 1.56f * std::sqrt(std::max(0.0f, Ro * ts)) + W;
        const float As = ts * strip, Aw = W * tw;
        const float hw = h - Ro - ts - tb - tw;
        const float Ab = tg * hw, Ap = tb * Lb;
        const float a3 = Aw + Ab + Ap;
        sigs = a3 > 0 ? Fs / a3 : 0.0f;
        const float ys = h - Ro - ts / 2, yw = h - Ro - ts - tw / 2, yb = (h - Ro - ts - tw) / 2,
                    yp = tb / 2;
        const float a4 = As + a3;
        ybar = a4 > 0 ? (As * ys + Aw * yw + Ab * yb + Ap * yp) / a4 : 0.0f;
        auto d2 = [&](float y) { return (ybar - y) * (ybar - y); };
        I = As * d2(ys) + Aw * d2(yw) + Ab * d2(yb) + Ap * d2(yp) + ts * ts * ts * strip / 12 +
            Aw * tw * tw / 12 + tg * hw * hw * hw / 12 + Lb * tb * tb * tb / 12;
        cdist = h - Ro - ybar;
        sigb = I > 0 ? ybar * Fs * cdist / I : 0.0f;
        rw(sadrec::WEAR_THICKNESS_REQUIRED) = treq;
        rw(sadrec::WEAR_THICKNESS) = tw;
        rw(sadrec::SPLITTING_K) = K;
        rw(sadrec::SPLITTING_FORCE) = Fs;
        rw(sadrec::AREA_SHELL) = As;
        rw(sadrec::AREA_WEAR_PLATE) = Aw;
        rw(sadrec::AREA_WEB) = Ab;
        rw(sadrec::AREA_BASE) = Ap;
        rw(sadrec::AREA_SADDLE) = a3;
        rw(sadrec::AREA_ALL) = a4;
        rw(sadrec::SPLITTING_STRESS) = sigs;
        rw(sadrec::SECTION_CENTROID) = ybar;
        rw(sadrec::SECTION_INERTIA) = I;
        rw(sadrec::SECTION_FIBRE) = cdist;
        rw(sadrec::SECTION_MOMENT) = Fs * cdist;
        rw(sadrec::SECTION_BENDING) = sigb;
        // 6.8 Web width against the horizontal force.
        const bool prev_web_over = web_over;
        if (n >= 2 && tg > 0 && Sy > 0) {
            const float arm = B / 1.96f * (1 - std::sin(alpha)) + h - Ro;
            breq = std::sqrt(std::max(0.0f, Fh * 5.012f / (tg * (n - 1) * sy23) * arm));
        }
        if (bw0 <= breq) {
            if (!prev_web_over && X(1328) <= 0) bw = B_ROUND_TO_STEP(breq, 1.0f, step);
        } else if (bw < bw0 || Lb < bw0) {
            bw = bw0;
            Lb = bw0 + 2 * p;
        }
        if (!fixed_std) {
            const bool settled = std::fabs(Lb - 2 * p - bw) <= step;
            Lb = bw + 2 * p;
            if (!settled) continue;
        }
        // 6.10 Web flags.
        const bool split_over = yield_known && sigs > 0.6f * Sy;
        const bool bend_over = yield_known && sigb > sy23;
        web_over = split_over || bend_over;
        // 6.11 Base plate.
        plate_over = yield_known && (sy23 < sig1 || sy23 < sig2);
        if (plate_over && !fixed_std) {
            if (X(1329) <= 0 && pass < kPassLimit) {
                tb += step;
                ZTKS(47) = tb;
                if (ZMAT(48) > 0) ZTKS(48) = tb;
                continue;
            }
        }
        // 6.12 Web overstressed.
        if (web_over && !fixed_std && X(1328) <= 0 && pass < kPassLimit) {
            if (Lb < bw) {
                Lb = bw + 2 * p;
            } else {
                Lb += step2 + 2 * p;
                bw = Lb;
            }
            continue;
        }
        // 6.14 Ribs as columns.
        float Lr = X(1328) > 0 ? X(1328) : Lb;
        const float s = n < 2 ? B : B / static_cast<float>(n - 1);
        const float q = B * Lb > 0 ? Qm / (B * Lb) : 0.0f;
        auto rib = [&](float area, float load, float height, float moment, float* out) {
            const float Ir = tg_rib * Lr * Lr * Lr / 12;
            const float r = area > 0 ? std::sqrt(Ir / area) : 0.0f;
            const float klr = r > 0 ? 2 * height / r : 0.0f;
            const float Fa = saddle_column_stress(klr, Sy, w);
            const float fa = area > 0 ? load / area : 0.0f;
            const float fb = Ir > 0 ? moment * (Lr / 2) / Ir : 0.0f;
            out[0] = fa;
            out[1] = Ir;
            out[2] = r;
            out[3] = klr;
            out[4] = fb;
            out[5] = Fa;
            return (Fa > 0 ? fa / Fa : 0.0f) + (sy23 > 0 ? fb / sy23 : 0.0f);
        };
        const float share = B > 0 ? Fh / (2 * B) : 0.0f;
        float vin[6], vout[6];
        float hi = 0, ho = 0;
        for (int grow = 0; grow < 400; ++grow) {
            hi = h - Ro;
            if (hi <= 0) hi = h - ZOD(1) / 2;
            if (n > 3 && Ro > 0)
                hi = h - tb - Ro * std::cos(std::asin(std::min(1.0f, s / (2 * Ro))));
            ho = h - tb - (Ro > 0 ? Ro * std::cos(std::asin(std::min(1.0f, B / (2 * Ro)))) : 0.0f);
            const float area_in = s * tg + tg_rib * Lr, area_out = tg_rib * Lr + tg * s / 2;
            unity_in = rib(area_in, s * Lr * q, hi, s * hi * share, vin);
            unity_out = rib(area_out, q * s * Lr / 2, ho, s / 2 * share * ho, vout);
            if (!yield_known) unity_in = unity_out = 0;  // not worked
            const bool over = unity_in > 1 || unity_out > 1;
            if (!(n <= 1 && X(1328) <= 0 && Lr <= s / 2 && over)) break;
            Lr += step;
            Lb += step;
            ZNO(121) = Lb;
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
        rw(sadrec::INNER_AXIAL_STRESS) = vin[0];
        rw(sadrec::RIB_INERTIA) = vin[1];
        rw(sadrec::RIB_GYRATION) = vin[2];
        rw(sadrec::INNER_HEIGHT) = hi;
        rw(sadrec::INNER_SLENDERNESS) = vin[3];
        rw(sadrec::INNER_BENDING) = vin[4];
        rw(sadrec::INNER_COMPRESSION_ALLOWABLE) = vin[5];
        rw(sadrec::RIB_BENDING_ALLOWABLE) = sy23;
        rw(sadrec::INNER_INTERACTION) = unity_in;
        rw(sadrec::OUTER_AXIAL_STRESS) = vout[0];
        rw(sadrec::OUTER_HEIGHT) = ho;
        rw(sadrec::OUTER_SLENDERNESS) = vout[3];
        rw(sadrec::OUTER_BENDING) = vout[4];
        rw(sadrec::OUTER_COMPRESSION_ALLOWABLE) = vout[5];
        rw(sadrec::OUTER_INTERACTION) = unity_out;
        // 6.15 Rib overstress.
        if (unity_in > 1 || unity_out > 1) {
            if (X(1335) > 0) {
                rib_msg = true;
            } else if (pass < kPassLimit) {
                tg += step;
                ZDIMC(121) = tg;
                continue;
            }
        }
        break;
    }

    // Summary block: three flags, then the web and base plate stresses.
    put_flag(sum, 1, yield_known && sigs > 0.6f * Sy ? 1 : 0);
    put_flag(sum, 2, yield_known && sigb > sy23 ? 1 : 0);
    put_flag(sum, 3, plate_over ? 1 : 0);
    sum.word(7) = sigs;
    sum.word(8) = 0.6f * Sy;
    sum.word(9) = sigb;
    sum.word(10) = sy23;
    sum.word(11) = sig1;
    sum.word(12) = sig2;

    // 6.13 Anchor bolts.
    const float nb = X(1337) > 0 ? X(1337) : 2.0f;
    const float Wh = A(19, 124) > 0 ? A(19, 124) / 2 : ZDIMA(123) / 2;
    const float uplift = std::max(0.0f, (A(21, 128) - Wh) / nb);
    const float shear = Fh / nb;
    const float Mt = Ft * h;
    const float ecc = Qm > 0 ? Mt / Qm : 0.0f;
    const float B = ZOD(121);
    const float tden = ZTKS(121) / 2 + B / 2 - B / 6;
    float tension = tden != 0 ? -Wh * ((B / 2 - ecc) - B / 6) / tden : 0.0f;
    float tcap = tension_cap;
    if (ecc <= B / 6) tension = tcap = 0;

    // Records.
    rw(sadrec::ALPHA) = alpha;
    rw(sadrec::WEAR_PLATE_WIDTH) = W;
    rw(sadrec::FRICTION_TABLE) = saddle_friction(X(1492), 0);
    rw(sadrec::HALF_FULL_WEIGHT) = ZDIMA(123) / 2;
    rw(sadrec::FRICTION_FORCE) = Ff;
    rw(sadrec::LONGITUDINAL_FORCE) = Fl;
    rw(sadrec::HORIZONTAL_FORCE) = Fh;
    rw(sadrec::SADDLE_LOAD) = Qm;
    rw(sadrec::BASE_WIDTH) = B;
    rw(sadrec::AXIS_HEIGHT) = h;
    rw(sadrec::BASE_TO_SHELL) = h - Ro;
    rw(sadrec::RIB_COUNT) = static_cast<float>(n);
    rw(sadrec::RIB_THICKNESS) = tg;
    rw(sadrec::BASE_THICKNESS) = tb;
    rw(sadrec::RIB_THICKNESS_2) = tg;
    rw(sadrec::RIB_THICKNESS_3) = tg;
    rw(sadrec::WEB_LENGTH) = B - 2 * tg;
    rw(sadrec::BASE_DEPTH) = Lb;
    rw(sadrec::WEB_WIDTH) = bw;
    rw(sadrec::LARGEST_BENDING) = std::max({sig1, sig2, sigb});
    rw(sadrec::WEB_WIDTH_REQUIRED) = breq;
    rw(sadrec::WEB_WIDTH_USED) = bw;
    rw(sadrec::WEAR_WIDTH_NEEDED) = wear_needed;
    rw(sadrec::WEAR_WIDTH_USED) = W;
    rw(sadrec::SADDLE_YIELD) = Sy;
    rw(sadrec::SADDLE_SHEAR_ALLOWABLE) = 0.6f * Sy;
    rw(sadrec::SADDLE_BENDING_ALLOWABLE) = sy23;
    rw(sadrec::CORRODED_SHELL) = ts;
    // theta, the contact angle Zick's analysis took, in radians (beta, 180 -
    // theta/2, is the next word: the two agree only at 120 degrees).
    rw(sadrec::THETA_RADIANS) = rw(sadrec::CONTACT_ANGLE) / kDegreesPerRadian4;
    rw(sadrec::BETA_RADIANS) = beta;
    rw(sadrec::CENTROID_COPY) = ybar;
    rw(sadrec::BOLT_COUNT) = nb;
    rw(sadrec::BOLT_UPLIFT) = uplift;
    rw(sadrec::FRICTION) = mu;
    rw(sadrec::BOLT_SHEAR) = shear;
    rw(sadrec::SEISMIC_FORCE) = std::max(A(20, 129), A(21, 129));
    rw(sadrec::TRANSVERSE_WIND) = A(19, 129);
    rw(sadrec::TRANSVERSE_MOMENT) = Mt;
    rw(sadrec::ECCENTRICITY) = ecc;
    rw(sadrec::TRANSVERSE_FORCE) = Ft;
    rw(sadrec::KERN) = B / 6;
    rw(sadrec::SUPPORT_LOAD) = A(21, 128);
    rw(sadrec::OUTSIDE_RADIUS) = Ro;
    rw(sadrec::BOLT_MATERIAL) = bolt_mat;
    rw(sadrec::BOLT_DIAMETER) = bolt_d;
    rw(sadrec::BOLT_ALLOWABLE) = bolt_allow;
    rw(sadrec::BOLT_SHEAR_CAPACITY) = shear_cap;
    rw(sadrec::BEARING_SURFACE) = X(1492);
    rw(sadrec::BOLT_TENSION) = tension;
    rw(sadrec::BOLT_TENSION_CAPACITY) = tcap;
    rw(sadrec::BUNDLE_PULL) = Pb;
    rw(sadrec::RIB_THICKNESS_GIVEN) = tg_rib;
    rw(sadrec::INSIDE_RADIUS) = Rm;
    rw(sadrec::HALF_OPERATING_WEIGHT) = Wh;
    rw(sadrec::BOLT_AREA) = bolt_area;
    rw(sadrec::BOLT_YIELD) = bolt_yield;
    rw(sadrec::BOLT_SHEAR_FACTOR) = 0.4f;
    rw(sadrec::BOLT_SHEAR_ALLOWABLE) = shear_allow;

    // 7. Finish.
    A(18, 47) = W;
    if (!fixed_std) {
        if (X(1328) <= 0 || breq <= X(1328)) {
            ZNO(121) = Lb;
            if (Lb > bw0 && X(1340) <= 0) ZDIMA(121) = Lb / 2;
        } else {
            B_EMIT_MESSAGE(725, msg::WARNING, ZNO(121), breq);
        }
    }
    if (X(1347) > 0 && X(1347) < wear_needed && tw > 0)
        B_EMIT_MESSAGE(726, msg::WARNING, X(1347), wear_needed);
    if (!yield_known)
        B_EMIT_MESSAGE(kMsgSaddleChecksNotMade, msg::WARNING, ZMAT(comp::SUPPORT_FIRST),
                       ZNO(comp::SHELL_SIDE));
    if (plate_over) B_EMIT_MESSAGE(694, msg::WARNING, 0, 0);
    if (rib_msg) B_EMIT_MESSAGE(693, msg::WARNING, 0, 0);
    if (A(19, 47) > ZDIMB(121)) B_EMIT_MESSAGE(695, msg::WARNING, A(19, 47), 0);
    if (shear > shear_cap) B_EMIT_MESSAGE(696, msg::WARNING, shear, shear_cap);
    if (ecc > B / 6 && std::fabs(tension) > tcap) B_EMIT_MESSAGE(697, msg::WARNING, tension, tcap);
    if (tw > 0 && tw < treq) {
        RC(rc::ICOMP) = 1;
        B_EMIT_MESSAGE(691, msg::WARNING, tw, treq);
        RC(rc::ICOMP) = 47;
    }
    DSKIO(2, 3, 3, 47, missing);
}

}  // namespace hx
