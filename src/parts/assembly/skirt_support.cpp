// B_SKIRT_SUPPORT, first half: the cylindrical skirt of a vertical vessel by
// the EN-type rules for skirts (EN 13445-3 clause 16.12 style): the part the
// skirt is welded to and the kind of junction (A lapped over a cylinder, B on
// the knuckle of a dished end, C in line with the shell), the weight below
// the junction, the axial forces from weight and overturning moment, the
// stresses at the junction and their limits, the skirt section weakened by
// an access opening and the allowable axial compression of the skirt. Every
// value goes to SKIRT_RESULTS for the skirt report.
#include "parts/assembly/skirt_support.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "material/mat_prop.h"
#include "parts/assembly/skirt_words.h"
#include "parts/assembly/support_common.h"
#include "parts/shells/head_record.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

// Words of a head's material data record (heads 5 to 7) in which the head
// calculation keeps the head's crown and knuckle radius less the allowance.
constexpr int kHeadKeptCrownRadius = 56;
constexpr int kHeadKeptKnuckleRadius = 57;

// Combined-stress limit (3 - 2/3 (sigma/f)^2) f' of a membrane stress sigma.
float combined_limit(float sigma, float f, float fprime) {
    const float r = safe_div(sigma, f);
    return (3 - 2.0f / 3.0f * r * r) * fprime;
}

}  // namespace

void B_PART_WEIGHT(int k, float& weight) {
    if (ZMAT(k) <= 0) return;
    const float u = ZTKS(comp::SHELL_SIDE);
    float rho = support_property(1, ZMAT(k), ZNO(comp::SHELL_SIDE), 11);
    if (u == 2) rho *= 9.807f;
    if (rho == 0 || (trunc_to_int64(ZDIMG(comp::GENERAL_CODES)) == 3 && u == 3)) {
        if (u == 1)
            rho = 0.283f;
        else if (u == 2)
            rho = 7.698495e-05f;
        else if (u == 3)
            rho = 7.85e-06f;
    }
    if (k >= comp::FRONT_COVER && k <= comp::SHELL_COVER) {
        const float t = ZTYP(k);
        if (t == 6) return;
        const float f = t == 2   ? 1.09f
                        : t == 3 ? 1.082f
                        : t == 5 ? 0.918f
                        : t == 7 ? kHalfPi3
                                 : kQuarterPi4;
        const float sf = (t <= 1 || t == 5 || t == 7) ? 0.0f : 4 * RC(rc::LENGTH_FACTOR);
        weight += f * (ZOD(k) + sf) * (ZOD(k) + sf) * ZTKS(k) * rho;
    } else if (k == comp::FRONT_PASS_PLATE || k == comp::REAR_PASS_PLATE) {
        weight += (ZOD(k) * ZNO(k) * ZDIMA(k) + ZDIMB(k) * ZDIMC(k) * ZDIMD(k)) * ZTKS(k) * rho;
    } else if (k == comp::KETTLE_WEIR) {
        weight +=
            0.78f * ZOD(comp::KETTLE_WEIR) * ZNO(comp::KETTLE_WEIR) * ZTKS(comp::KETTLE_WEIR) * rho;
    }
}

SkirtBuckling skirt_buckling(float esk, float Dsk, float E, float S) {
    SkirtBuckling b;
    b.x = safe_div(1.21f * esk * E, Dsk * S);
    const float slender = safe_div(Dsk, esk);
    const float root = std::sqrt(1 + 0.005f * slender);
    b.alpha = (slender <= 424 ? 0.83f : 0.7f) / root;
    const float y = b.x * b.alpha;
    b.rho = y < 0.5f ? 0.75f * y / 1.5f : (1 - 0.4123f / std::pow(y, 0.6f)) / 1.5f;
    b.sigma_a = S * b.rho;
    b.Fa = kPi * Dsk * esk * b.sigma_a;
    b.Ma = kPi / 4 * Dsk * Dsk * esk * b.sigma_a;
    return b;
}

SkirtOpening skirt_opening(float Dsk, float eo, float b, float tf, float hf) {
    SkirtOpening o;
    o.theta = std::asin(std::clamp(safe_div(b, Dsk), -1.0f, 1.0f));
    o.Af = tf * 2 * hf;
    o.A = (kPi - o.theta) * Dsk * eo + o.Af;
    o.yf = Dsk / 2 * std::cos(o.theta);
    o.yc = safe_div(b * Dsk * eo / 2 - o.Af * o.yf, o.A);
    o.c1 = std::fabs(hf / 2 + o.yc + o.yf);
    o.c2 = std::fabs(Dsk / 2 - o.yc);
    o.c = std::max(o.c1, o.c2);
    const float r = Dsk / 2;
    o.ring = r * r * r * (kPi - std::sin(o.theta) * std::cos(o.theta) - o.theta) * eo;
    o.I = o.Af * (hf * hf / 12 + o.yf * o.yf) - o.A * o.yc * o.yc + o.ring;
    o.Z = safe_div(o.I, o.c);
    return o;
}

void B_SKIRT_SUPPORT() {
    SKIRT_RESULTS& sr = engine().skirt_results;
    Cells<float, 192>& w = sr.word;
    const float u = ZTKS(comp::SHELL_SIDE);
    const float s0 = u <= 1 ? 0.125f : 3.0f;
    const float lf = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
    for (int n : {skirt::kPlateThk1, skirt::kPlateThk2, skirt::kPlateStress, skirt::kPlateStress2})
        w(n) = 0;
    float Wb = 0;

    // The end of the vessel that stands on the skirt.
    int hf = 6, kc = ZMAT(comp::REAR_HEAD_CYLINDER) > 0 ? 3 : 1;
    if (X(1636) == 2) {
        hf = 5;
        kc = ZMAT(comp::FRONT_HEAD_CYLINDER) > 0 ? 2 : 1;
    } else if (X(202) == 7) {
        hf = 7;
        kc = 1;
    } else if (X(202) >= 5) {
        hf = 7;
        kc = 4;
    }
    const int64_t jt = trunc_to_int64(X(1541));
    const char junction = jt == 2 ? 'B' : jt == 3 ? 'C' : 'A';
    sr.junction = junction;

    // Junction set-up.
    const float skirt_mat = ZMAT(comp::SUPPORT_FIRST);
    float ec = 0, esk = 0, Do = 0, P = 0, fc = 0, fsk = 0, attached = 0;
    float r = 0, Rc = 0;
    const float p_scale = u > 1 ? 0.01f : 1.0f;
    const float Lp_shell = ZTKS(comp::FRONT_TUBESHEET) - ZDIMC(comp::FRONT_TUBESHEET) -
                           ZDIMF(comp::FRONT_TUBESHEET) + ZDIMA(comp::SHELL) +
                           ZTKS(comp::REAR_TUBESHEET) - ZDIMC(comp::REAR_TUBESHEET) -
                           ZDIMF(comp::REAR_TUBESHEET);
    float Lp = X(1636) == 2 ? ZDIMA(comp::FRONT_HEAD_CYLINDER) : Lp_shell;
    // The part the skirt is welded to: kc (A), the head hf (B) or the shell
    // (C); its material, thickness and allowable, and the skirt's.
    const int part_k = junction == 'A' ? kc : junction == 'B' ? hf : 1;
    const float temperature = junction == 'C' ? ZNO(comp::SHELL_SIDE) : ZNO(comp::TUBE_SIDE);
    attached = static_cast<float>(part_k);
    // EN 13445-3 works the junction on the analysis thickness of the part,
    // its wall less the corrosion allowance; the nominal wall still places
    // the support and is the skirt's default thickness.
    const float e_nominal = ZTKS(part_k);
    ec = std::max(0.0f, e_nominal - A(17, part_k));
    w(skirt::kPartMat) = ZMAT(part_k);
    w(skirt::kPartOd) = ZOD(part_k);
    fc = support_property(5, ZMAT(part_k), temperature);
    fsk = support_property(5, skirt_mat, temperature);
    w(skirt::kGussetAllow) = w(skirt::kFSkirt2) = fsk;
    if (junction != 'C') w(skirt::kFt) = fsk;
    esk = X(1542) > 0 ? X(1542) : e_nominal;
    const float laps = junction == 'A' ? 3.0f : 1.0f;
    Do = X(1543) > 0 ? X(1543) : ZOD(part_k) + laps * esk;
    P = (part_k == 1 ? ZTYP(comp::SHELL_SIDE) : ZTYP(comp::TUBE_SIDE)) * p_scale;
    if (junction == 'A') {
        w(skirt::kLapLength) = X(1544) > 0 ? X(1544) : 6 * lf;
        w(skirt::kGussetHeight) = w(skirt::kLapLength);
    } else if (junction == 'B') {
        int64_t missing = 0;
        DSKIO(1, 1, 3, hf, missing);
        // The end's inside knuckle radius r and crown radius Rc: the
        // corroded radii in the record of a torispherical head, the only
        // head whose record keeps them. Any radius not found there (an
        // ellipsoidal head: its equivalent crown radius K1 D and knuckle
        // radius, 0.17 D for a 2:1 head) is the one the head calculation
        // kept with the head's material data, less the allowance (a
        // hemispherical head keeps its sphere's radius as both).
        const bool torispherical = ZTYP(hf) == 3;
        if (torispherical) {
            r = engine().records.read.word(head::CORRODED_KNUCKLE_RADIUS);
            Rc = engine().records.read.word(head::CORRODED_CROWN_RADIUS);
        }
        const HeadMatlRecord& kept = engine().main_matl.head[hf - comp::FRONT_COVER];
        if (!(r > 0)) r = std::max(0.0f, kept(kHeadKeptKnuckleRadius));
        if (!(Rc > 0)) Rc = std::max(0.0f, kept(kHeadKeptCrownRadius));
        w(skirt::kEndLen35) = r;
        w(skirt::kEndLen34) = Rc;
        w(skirt::kPressAdd) = ZMAT(comp::TUBE_SIDE);
    }
    if (attached != 1) Lp += ZDIMA(comp::REAR_HEAD_CYLINDER);
    // Support position below the junction; the lap length counts for a lap
    // joint only.
    const float L0 = junction == 'A' ? w(skirt::kLapLength) : 0.0f;
    float p = Lp - s0 - 3 * e_nominal - L0;
    auto place = [&](float pos) {
        if (pos != ZDIMA(comp::SUPPORT_FIRST)) {
            ZDIMA(comp::SUPPORT_FIRST) = pos;
            A(25, comp::SHELL_SIDE_2) = 1;
        }
    };
    if (junction != 'B') place(p);
    w(skirt::kSkirtMat) = skirt_mat;
    if (junction != 'C') w(skirt::kThirdMat) = skirt_mat;
    w(skirt::kPress) = P;
    w(skirt::kSkirtOd) = Do;
    w(skirt::kEz) = esk;
    w(skirt::kEb) = ec;
    const float Dsk = Do - esk;
    const float Ds = ZOD(comp::SHELL) - ZTKS(comp::SHELL);
    w(skirt::kDz) = Dsk;
    w(skirt::kDb) = Ds;
    w(skirt::kF) = fc;
    w(skirt::kFSkirt) = fsk;

    // Weight of the parts below the junction.
    auto add = [&](std::initializer_list<int> parts) {
        for (int k : parts) B_PART_WEIGHT(k, Wb);
    };
    const int part = static_cast<int>(attached);
    if (part == 1) {
        if (hf == 5)
            add({5, 19, 2, 17, 15, 13, 11});
        else if (hf == 6)
            add({6, 20, 3, 18, 16, 14, 12});
        else
            add({7, 23, 4, 22});
    } else if (part == 2 || part == 5) {
        add({hf, 19});
    } else if (part == 3 || part == 6) {
        add({hf, 20});
    } else {
        add({hf, 23});
    }

    // Loads.
    const float We = ZNO(comp::GENERAL_CODES),
                Wc = ZDIMA(comp::GENERAL_CODES) - ZNO(comp::GENERAL_CODES);
    w(skirt::kWEmpty) = We;
    w(skirt::kWContent) = Wc;
    w(skirt::kWBelow) = Wb;
    w(skirt::kWAbove) = We - Wb;
    const float M = selected_moment();
    w(skirt::kMoment) = M;
    // The skirt carries the whole vessel, empty weight and contents; the
    // weight below the junction is part of the empty weight, not added to it.
    const float Fw = We + Wc;
    const float Ft = safe_div(4 * M, Dsk) - Fw, Fc = -(Fw + safe_div(4 * M, Dsk));
    w(skirt::kForceP) = Ft;
    w(skirt::kForceQ) = Fc;

    // Stresses of the attached part and of the skirt.
    const float sp = safe_div(Ds * P, 4 * ec);
    const float pDs = kPi * Ds * ec;
    const float s1 = safe_div(Ft + Wb + Wc, pDs) + sp, s2 = safe_div(Fc + Wb + Wc, pDs) + sp;
    w(skirt::kStressP) = s1;
    w(skirt::kStressQ) = s2;
    w(skirt::kStressW) = safe_div(Wb + Wc, pDs) + sp;
    const float e1 = safe_div(safe_div(Ft + Wb + Wc, kPi * Ds) + P * Ds / 4, fc);
    const float e2 = safe_div(safe_div(Fc + Wb + Wc, kPi * Ds) + P * Ds / 4, fc);
    const float e0 = safe_div(safe_div(Wb + Wc, kPi * Ds) + P * Ds / 4, fc);
    w(skirt::kEm1p) = e1;
    w(skirt::kEm1q) = e2;
    w(skirt::kEm2) = e0;
    const float st = safe_div(Ft, kPi * Dsk * esk), sc = safe_div(Fc, kPi * Dsk * esk);
    const float rt = safe_div(std::fabs(Ft) / (kPi * Dsk), fsk);
    const float rc = safe_div(std::fabs(Fc) / (kPi * Dsk), fsk);
    w(skirt::kSkirtStressP) = st;
    w(skirt::kSkirtStressQ) = sc;
    w(skirt::kEm3p) = rt;
    w(skirt::kEm3q) = rc;

    // The junction.
    float bt = 0, bc = 0, skt = 0, skc = 0, se = 0;
    if (junction == 'A') {
        const float a = (Dsk - Ds) / 2;
        const float Mt = Ft * a, Mc = Fc * a;
        w(skirt::kMomentP) = Mt;
        w(skirt::kMomentQ) = Mc;
        const float f3 = w(skirt::kFt);
        const float A0 = w(skirt::kLapLength) * w(skirt::kLapLength) * (esk + Dsk - Ds - ec);
        float A1 = Ds * (2 * ec * ec - e1 * e1 - e0 * e0);
        float A1p = Ds * (2 * ec * ec - e2 * e2 - e0 * e0);
        if (fc < f3) {
            A1 *= safe_div(fc, f3);
            A1p *= safe_div(fc, f3);
        }
        const float A2 = Dsk * (esk * esk - rt * rt) / 2, A2p = Dsk * (esk * esk - rc * rc) / 2;
        w(skirt::kTermL) = A0;
        w(skirt::kTermBp) = A1;
        w(skirt::kTermZp) = A2;
        w(skirt::kModulusP) = kPi / 4 * (A0 + A1 + A2);
        w(skirt::kTermL2) = A0;
        w(skirt::kTermBq) = A1p;
        w(skirt::kTermZq) = A2p;
        w(skirt::kModulusQ) = kPi / 4 * (A0 + A1p + A2p);
    } else {
        float a = 0, k = 1, angle = 0, C = 0, beta = 0;
        if (junction == 'B') {
            const float cb = 1 - safe_div(esk + Ds - Dsk + ec, 2 * (ec + r));
            w(skirt::kRatioB) = cb;
            a = 0.5f * std::sqrt(std::max(0.0f, (2 * ec * cb + esk) * esk + ec * ec));
            k = 0.63f - 0.057f * safe_div(ec, esk) * safe_div(ec, esk);
            w(skirt::kFactorB) = k;
            const float x = safe_div(125 * ec, Ds);
            w(skirt::kY) = x;
            const float type = ZTYP(hf);
            w(skirt::kEndType) = w(skirt::kEndType2) = type;
            // A dished end other than ellipsoidal (2) or torispherical (3)
            // is taken as torispherical.
            if (type == 2) {
                angle = 40 / kDegreesPerRadian4;
                C = safe_div(ec, Ds) > 0.008f
                        ? 4.2f - 0.2f * x
                        : 1.51861f * std::pow(2.71828f, -4.2335f * x) + 3.994f;
            } else {
                angle = 45 / kDegreesPerRadian4;
                C = safe_div(ec, Ds) > 0.008f
                        ? (0.33714f * x - 2.2877f) * x + 9.3341f
                        : 6.37181f * std::pow(2.71828f, -16.1f * x) +
                              3.6366f * std::pow(2.71828f, -1.61536f * x) + 6.6736f;
            }
            beta = std::acos(std::clamp(cb, -1.0f, 1.0f));
            se = (safe_div(beta, angle) * C - 1) *
                 safe_div(Ds * (P + ZMAT(comp::TUBE_SIDE)), 4 * ec);
            place((ZTKS(hf) + r) * std::sin(beta) - s0 + Lp);
        } else {
            a = (Dsk - Ds) / 2;
        }
        w(skirt::kLeverB) = a;
        w(skirt::kGammaB) = C;
        w(skirt::kAngleB) = angle;
        w(skirt::kTrigB) = beta;
        w(skirt::kStressAdd) = se;
        const float Mt = Ft * a, Mc = Fc * a;
        w(skirt::kMomentP) = Mt;
        w(skirt::kMomentQ) = Mc;
        const float part_factor = junction == 'B' ? 6 * k : 3.0f;
        bt = safe_div(part_factor * Mt, kPi * Ds * ec * ec);
        bc = safe_div(part_factor * Mc, kPi * Ds * ec * ec);
        const float skirt_factor = junction == 'B' ? 6 * k : 6.0f;
        skt = safe_div(skirt_factor * Mt, kPi * esk * esk * Dsk);
        skc = safe_div(skirt_factor * Mc, kPi * esk * esk * Dsk);
        w(skirt::kBendPartP) = w(skirt::kBendPartP2) = bt;
        w(skirt::kBendPartQ) = w(skirt::kBendPartQ2) = bc;
        w(skirt::kBendSkirtP) = skt;
        w(skirt::kBendSkirtQ) = skc;
        const float combined[12] = {s1 - bt + se, bt + s1 - se, s2 - bc + se, bc + s2 - se,
                                    bt + se,      -bt - se,     bc + se,      -bc - se,
                                    st - skt,     skt + st,     sc - skc,     skc + sc};
        const float limits[12] = {combined_limit(s1, fc, fc),
                                  combined_limit(s1, fc, fc),
                                  combined_limit(s2, fc, fc),
                                  combined_limit(s2, fc, fc),
                                  3 * fc,
                                  3 * fc,
                                  3 * fc,
                                  3 * fc,
                                  combined_limit(st, fc, fsk),
                                  combined_limit(st, fc, fsk),
                                  combined_limit(sc, fc, fsk),
                                  combined_limit(sc, fc, fsk)};
        for (int i = 0; i < 12; ++i) {
            w(skirt::kCombStress + i) = combined[i];
            w(skirt::kCombAllow + i) = limits[i];
        }
    }

    // The section at the access opening.
    float b = 1e-7f, tf = 1e-7f, hfr = 1e-7f;
    if (X(1545) != 2) {
        b = X(1535) > 0 ? X(1535) : Dsk / 3;
        tf = X(1536);
        hfr = X(1537);
    }
    const float need = std::min(rt, rc);
    const float eo = esk > need ? esk : B_ROUND_TO_STEP(need, 1.0f, RC(2));
    if (!(hfr > 0)) hfr = 2 * eo;
    if (!(tf > 0)) tf = B_ROUND_TO_STEP(eo, 1.0f, RC(2));
    const SkirtOpening o = skirt_opening(Dsk, eo, b, tf, hfr);
    w(skirt::kOpenWidth) = b;
    w(skirt::kFrameThk) = tf;
    w(skirt::kFrameLen) = hfr;
    w(skirt::kFrameHalf) = hfr / 2;
    w(skirt::kOpenThk) = eo;
    w(skirt::kOpenAngle) = o.theta;
    w(skirt::kFrameArea) = o.Af;
    w(skirt::kShellArea) = (kPi - o.theta) * Dsk * eo;
    w(skirt::kOpenArea) = o.A;
    w(skirt::kFrameArm) = o.yf;
    w(skirt::kShift) = o.yc;
    w(skirt::kFibre1) = o.c1;
    w(skirt::kFibre2) = o.c2;
    w(skirt::kFibreMax) = o.c;
    w(skirt::kInertia) = o.I;
    w(skirt::kSecModulus) = o.Z;

    // Axial compression of the skirt.
    const float W = ZDIMA(comp::GENERAL_CODES);
    w(skirt::kWFullOpen) = W;
    w(skirt::kMomentO) = M;
    const float Re = support_property(6, skirt_mat, ZNO(comp::SHELL_SIDE));
    w(skirt::kRp02) = Re;
    const int64_t category =
        trunc_to_int64(support_property(1, skirt_mat, ZNO(comp::SHELL_SIDE), 5));
    w(skirt::kMatCat) = w(skirt::kMatCat2) = static_cast<float>(category);
    const float S = category == 3 ? Re / 1.25f : Re;
    w(skirt::kSigmaE) = S;
    const float E = support_property(8, skirt_mat, ZNO(comp::SHELL_SIDE)) * 1.0e6f;
    w(skirt::kEMod) = E;
    // A skirt material without a yield strength leaves no basis for the
    // buckling check: its values stay 0.
    if (Re > 0 && E > 0 && esk > 0 && Dsk > 0) {
        const SkirtBuckling k = skirt_buckling(esk, Dsk, E, S);
        w(skirt::kK) = k.x;
        w(skirt::kAlpha) = k.alpha;
        w(skirt::kRatioBuck) = k.rho;
        w(skirt::kSigmaC) = k.sigma_a;
        w(skirt::kForceAllow) = k.Fa;
        w(skirt::kMomentAllow) = k.Ma;
        const float rA = std::min(1.0f, safe_div(o.A, kPi * Dsk * eo));
        const float rZ = std::min(1.0f, safe_div(4 * o.Z, kPi * Dsk * Dsk * eo));
        w(skirt::kRedArea) = rA;
        w(skirt::kRedMod) = rZ;
        w(skirt::kOpenFactor) =
            safe_div(W, k.Fa * rA) + safe_div(std::fabs(M) + std::fabs(o.yc) * W, k.Ma * rZ);
    }
    skirt_base_ring(Do, esk, fsk);
}

}  // namespace hx
