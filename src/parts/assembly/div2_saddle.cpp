// B_DIV2_SADDLE: the shell at the saddles by VIII-2 4.15: moments and shear
// force, longitudinal stresses at mid-span and at the saddles, shear in
// shell and heads, the additional head stress, the circumferential stresses
// at the saddle bottom and horn (with and without wear plate) and, with
// stiffening rings in the plane of the saddles, the ring stresses. The ring
// section comes from the Zick analysis of the run.
#include "parts/assembly/div2_saddle.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/access.h"
#include "material/mat_prop.h"
#include "parts/assembly/support_common.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

// Zick's horn coefficient K6 at the angle beta = pi - theta/2.
float k6_of_beta(float beta) {
    if (!(beta > 0)) return 0;
    const float sb = std::sin(beta), cb = std::cos(beta);
    const float e = (sb / beta) * (sb / beta);
    const float l = e - 0.5f - std::sin(2 * beta) / (4 * beta);
    return safe_div(0.75f * cb * e - 5 * sb * cb * cb / (4 * beta) + cb * cb * cb / 2 -
                        sb / (4 * beta) + cb / 4 - beta * sb * l,
                    2 * kPi * l);
}

struct Head {
    bool present = false;
    float type = 0, depth = 0, th = 0, rh = 0, Sh = 0;
    int64_t category = 0;
};

Head head_of(int k, int slot, float depth) {
    Head h;
    const HeadMatlRecord& m = engine().main_matl.head[slot];
    h.present = ZMAT(k) > 0;
    h.type = ZTYP(k);
    h.depth = depth;
    h.th = ZTKS(k) - A(17, k);
    h.rh = (ZOD(k) - 2 * ZTKS(k)) / 2 + A(17, k);
    h.Sh = m(11);
    h.category = m.get_i64(28);
    return h;
}

float shear_allowable(int64_t category, float S) {
    return category > 2 ? 0.6f * S : 0.8f * S;
}

}  // namespace

float div2_ring_moment_angle(float beta) {
    // The moment coefficient phi sin phi + (c0 + 1.5) cos phi - (pi - beta)/
    // sin beta, with c0 = cot beta (pi - beta), is stationary where
    // f(phi) = phi cos phi - (c0 + 0.5) sin phi = 0. For contact angles up to
    // 180 degrees (beta >= pi/2) c0 <= 0, so f > 0 just above 0 and
    // f(beta) = (2 beta - pi) cos beta - sin beta / 2 < 0: one root lies
    // between, found by halving the bracket.
    const float sb = std::sin(beta);
    if (!(beta > 0) || !(sb > 0)) return 0;
    const float c0 = std::cos(beta) / sb * (kPi - beta);
    float lo = 0, hi = beta;
    for (int i = 0; i < 40; ++i) {
        const float mid = 0.5f * (lo + hi);
        if (mid * std::cos(mid) - (c0 + 0.5f) * std::sin(mid) > 0)
            lo = mid;
        else
            hi = mid;
    }
    return 0.5f * (lo + hi);
}

Div2SaddleCoefficients div2_saddle_coefficients(float theta) {
    Div2SaddleCoefficients k;
    k.delta = 5 * theta / 12 + kPi / 6;
    k.beta = kPi - theta / 2;
    k.alpha = 0.95f * k.beta;
    const float d = k.delta, sd = std::sin(d), cd = std::cos(d);
    const float num = d + sd * cd - 2 * sd * sd / d;
    k.K1 = safe_div(num, kPi * (sd / d - cd));
    k.K1s = safe_div(num, kPi * (1 - sd / d));
    const float a = k.alpha, sa = std::sin(a), ca = std::cos(a);
    const float den = kPi - a + sa * ca;
    k.K2 = safe_div(sa, den);
    k.K3 = sa / kPi * safe_div(a - sa * ca, den);
    k.K4 = safe_div(0.375f * sa * sa, den);
    k.K5 = safe_div(1 + ca, den);
    const float b = k.beta, sb = std::sin(b), cb = std::cos(b);
    k.K6 = k6_of_beta(b);
    const float e = (sb / b) * (sb / b);
    const float l = e - 0.5f - std::sin(2 * b) / (4 * b);
    k.K7 = safe_div(cb * (1 - std::cos(2 * b) / 4 - 3 * e + 9 * sb * cb / (4 * b)), 2 * kPi * l) +
           b * sb / (2 * kPi);
    // Ring adjacent to the saddle: K8 (direct force) and K9 (moment) are
    // taken where the ring moment is greatest.
    const float c0 = safe_div(cb, sb) * (kPi - b);
    const float phi = div2_ring_moment_angle(b);
    k.K8 = ((c0 - 0.5f) * std::cos(phi) + phi * std::sin(phi)) / (2 * kPi);
    k.K9 = (phi * std::sin(phi) + (c0 + 1.5f) * std::cos(phi) - safe_div(kPi - b, sb)) / (2 * kPi);
    k.K11 = safe_div(1 + cb - 0.5f * sb * sb, kPi - b + sb * cb);
    k.K6_theta1 = k6_of_beta(kPi4 - 13 * theta / 12 / 2);
    return k;
}

Div2Compression div2_unpressurized_compression(float M1, float M2, float Z, float K_bottom,
                                               float external_stress) {
    Div2Compression c;
    c.mid_top = -safe_div(M2, Z) + external_stress;
    c.saddle_bottom = safe_div(M1, K_bottom * Z) + external_stress;
    return c;
}

float div2_horn_share(float rho) {
    if (rho <= 0.5f) return 0.25f;
    if (rho < 1) return 1.5f * rho - 0.5f;
    return 1;
}

void B_DIV2_SADDLE() {
    EngineState& es = engine();
    DIV2_SADDLE_DATA& data = es.div2_saddle;
    Cells<float, DIV2_SADDLE_DATA::kWords>& w = data.word;
    data.flag = trunc_to_int64(ZTKS(124));
    // The per-saddle words are worked afresh; the ring section (4-14) stays.
    for (int n = 15; n <= DIV2_SADDLE_DATA::kWords; ++n) w(n) = 0;

    // 1. Shell, pressure and heads.
    const bool kettle = ZOD(127) > 0;
    const int sc = kettle ? 127 : 1;
    const MatlRecord& sm = es.main_matl.cylinder[kettle ? 4 : 0];
    const float Do = ZOD(sc), L = ZDIMA(sc);
    // The corroded wall. The kettle cylinder has no allowance of its own in
    // A(17, 127); it lies on the shell side and takes the shell's.
    const float t = ZTKS(sc) - A(17, 1);
    const float Rm = (Do - t) / 2;
    const float unit = RC(rc::UNIT_SYSTEM);
    const float P = ZTYP(124) * (unit == 2 ? 0.1f : unit == 3 ? 0.01f : 1.0f);
    const float S = sm(4), Ey = sm(14);
    Head heads[2];
    if (ZTKS(125) == 5) {
        heads[0] = head_of(5, 0, ZDIMH(5));
        heads[1] = head_of(6, 1, ZDIMH(6));
    } else if (X(202) == 7) {
        heads[1] = head_of(7, 2, ZDIMA(7));
    }
    const bool rings = trunc_to_int64(X(1195)) == 2;
    const float theta_deg = ZDIMJ(2);
    const float theta = theta_deg / kDegreesPerRadian4;
    const Div2SaddleCoefficients K = div2_saddle_coefficients(theta);

    w(1) = ZTKS(125);
    w(2) = theta_deg;
    if (ZDIMD(47) > 0) {
        float temp = ZNO(124);
        B_GET_MAT_PROP(5, ZDIMD(47), temp, 0.0f, 0.0f);
        w(3) = es.material.result(1);
    }
    w(15) = ZMAT(1);
    w(16) = t;
    w(17) = Rm;
    w(18) = L;
    w(19) = heads[0].depth;
    w(20) = heads[1].depth;
    const float b = ZNO(121), tw = ZDIMF(121);
    const float reach = 1.56f * std::sqrt(std::max(0.0f, Rm * t));
    w(21) = b;
    w(22) = tw;
    // 3. Wear plate: its width b1 = min(b + 1.56 sqrt(Rm t), 2a).
    const float a_min = std::min(A(23, 47), A(23, 48));
    const float b1 = std::min(b + reach, 2 * a_min);
    w(23) = b1;
    w(24) = X(1347) > 0 ? X(1347) : B_ROUND_TO_STEP(b1, 1.0f, unit <= 1 ? 0.0625f : 1.0f);
    w(25) = theta_deg;
    w(26) = tw > 0 ? theta_deg + theta_deg / 12 : 0.0f;
    if (X(1347) > 0) w(29) = X(1347);
    w(30) = S > 0 && w(3) > 0 ? std::min(S, w(3)) : S;
    w(65) = safe_div(P * Rm, 2 * t);
    w(111) = X(1105);
    const float kc = X(1105) == 2 ? 1.35f : 1.0f;
    w(112) = kc;
    w(113) = Ey;
    // VIII-2 4.15.3.4: the compressive longitudinal stresses are held
    // against Sc = kc Ey t/(16 Rm), which is never above the allowable
    // stress S of the shell.
    const float buckling = safe_div(kc * Ey * t, 16 * Rm);
    const float Sc = S > 0 ? std::min(buckling, S) : buckling;
    w(114) = Sc;
    w(115) = A(16, 101);
    w(110) = A(16, 101) * S;
    w(116) = S;
    w(117) = w(3);
    const float kfs[] = {K.K1, K.K1s, K.K2, K.K3, K.K4, K.K5, K.K6, K.K7, K.K8, K.K9};
    for (int i = 0; i < 10; ++i) w(118 + i) = kfs[i];
    w(128) = K.K11;
    w(137) = rings ? w(4) : 0.0f;
    w(138) = X(1195);
    const int64_t shell_cat = sm.get_i64(21);
    w(151) = static_cast<float>(shell_cat);
    w(154) = shear_allowable(shell_cat, S);
    w(159) = theta;
    w(160) = K.delta;
    w(161) = K.alpha;
    w(162) = K.beta;
    w(167) = 8 * Rm;
    w(168) = safe_div(w(3), S);
    const float eta = std::min(w(168), 1.0f);
    w(169) = eta;
    w(170) = 1.25f * S;
    w(171) = 1.25f * w(14);
    // Circumferential compression at the saddle bottom (VIII-2 4.15.3): k =
    // 0.1 when the saddle is welded to the vessel, 1 when the vessel rests on
    // it. A wear plate is welded to the shell and carries the saddle; without
    // one nothing ties saddle and shell together, and the vessel is taken as
    // resting on its saddles.
    const float k = tw > 0 ? 0.1f : 1.0f;
    w(172) = k;
    const float sp = w(65);
    // The vessel under its external design pressure (shell side), held in
    // the pressure unit as the design pressure: its longitudinal stress.
    data.unpressurized = Div2UnpressurizedCase{};
    data.unpressurized.external_pressure = std::fabs(X(9)) * (unit == 2   ? 0.1f
                                                              : unit == 3 ? 0.01f
                                                                          : 1.0f);
    data.unpressurized.external_stress =
        -safe_div(data.unpressurized.external_pressure * Rm, 2 * t);

    for (int i = 0; i < 2; ++i) {
        const Head& hd = heads[i];
        const float Q = A(22 + i, 129);
        const float a = A(23, 47 + i);
        const float h2 = hd.depth;
        w(37 + i) = Q;
        w(39 + i) = a;
        w(129 + i) = hd.type;
        w(131 + i) = hd.th;
        w(133 + i) = hd.rh;
        w(147 + i) = hd.Sh;
        w(149 + i) = 1.25f * hd.Sh;
        w(152 + i) = static_cast<float>(hd.category);
        w(155 + i) = shear_allowable(hd.category, hd.Sh);
        // x1 and x2, the shell acting with the saddle on each side of it
        // (4.15.22, 4.15.23): both 0.78 sqrt(Rm t), as the horn stress
        // takes them.
        w(163 + i) = 0.78f * std::sqrt(std::max(0.0f, Rm * t));
        w(165 + i) = w(163 + i);
        // 4.1 Moments and shear force.
        const float hterm = 1 + safe_div(4 * h2, 3 * L);
        const float R2h2 = Rm * Rm - h2 * h2;
        const float M1 =
            -Q * a * (1 - safe_div(1 - safe_div(a, L) + safe_div(R2h2, 2 * a * L), hterm));
        const float M2 =
            Q * L / 4 * (safe_div(1 + safe_div(2 * R2h2, L * L), hterm) - safe_div(4 * a, L));
        const float T = safe_div(Q * (L - 2 * a), L + 4 * h2 / 3);
        w(31 + i) = M1;
        w(33 + i) = M2;
        w(35 + i) = T;
        // 4.2 Longitudinal stresses.
        const float Z = kPi * Rm * Rm * t;
        w(43 + i) = sp - safe_div(M2, Z);
        w(45 + i) = sp + safe_div(M2, Z);
        w(47 + i) = sp - safe_div(M1, Z);
        w(49 + i) = sp + safe_div(M1, Z);
        w(51 + i) = sp - safe_div(M1, K.K1 * Z);
        w(53 + i) = sp + safe_div(M1, K.K1s * Z);
        const float rho = safe_div(a, Rm);
        w(27 + i) = rho;
        const bool unit_k = rho < 0.5f || rings;
        w(55 + i) = unit_k ? w(47 + i) : w(51 + i);
        w(57 + i) = unit_k ? w(49 + i) : w(53 + i);
        // The same sections with the vessel not under internal pressure.
        const Div2Compression c = div2_unpressurized_compression(
            M1, M2, Z, unit_k ? 1.0f : K.K1s, data.unpressurized.external_stress);
        data.unpressurized.mid_top[i] = c.mid_top;
        data.unpressurized.saddle_bottom[i] = c.saddle_bottom;
        // 4.3 Horn coefficient.
        const float share = div2_horn_share(rho);
        const float K6 = share * K.K6, K6t1 = share * K.K6_theta1;
        w(41 + i) = K6;
        // 4.4 Shear.
        if (rings) {
            w(61 + i) = safe_div(T, kPi * Rm * t);
            w(66 + i) = w(61 + i);
            w(139) = w(61 + i);
        } else if (rho >= 0.5f) {
            w(140 + i) = safe_div(K.K2 * T, Rm * t);
            w(66 + i) = w(140 + i);
        } else {
            w(63 + i) = safe_div(K.K3 * Q, Rm * t);
            w(142) = w(63 + i);
            w(66 + i) = w(63 + i);
        }
        // 4.5 Heads.
        if (hd.present && hd.th > 0 && rho <= 0.5f) {
            w(143 + i) = safe_div(K.K3 * Q, Rm * hd.th);
            const float sh = safe_div(P * hd.rh, 2 * hd.th);
            const float k4 = safe_div(Q * K.K4, Rm * hd.th);
            w(145 + i) = hd.type == 2 ? k4 + sh * safe_div(hd.rh, h2) : sh + k4;
            w(59 + i) = w(145 + i);
        }
        // 4.6 Circumferential stress at the bottom.
        w(68 + i) =
            -safe_div(k * K.K5 * Q, t * (b + 2 * 0.78f * std::sqrt(std::max(0.0f, Rm * t))));
        w(98 + i) = w(68 + i);
        w(74 + i) = w(68 + i);
        if (tw > 0) {
            w(70 + i) = -safe_div(k * K.K5 * Q, b1 * (t + eta * tw));
            w(74 + i) = w(70 + i);
        }
        if (rings) {
            w(72 + i) = -safe_div(k * K.K5 * Q, w(4));
            w(74 + i) = w(72 + i);
        }
        // 4.7 Horn.
        auto horn = [&](float tt, float width, float k6) {
            const float direct = -safe_div(Q, 4 * tt * width);
            const float lo = direct - safe_div(12 * k6 * Q * Rm, L * tt * tt);
            const float hi = direct - safe_div(3 * k6 * Q, 2 * tt * tt);
            return std::pair<float, float>{hi, lo};
        };
        const bool long_vessel = L >= 8 * Rm;
        const auto plain = horn(t, b + reach, K6);
        w(76 + i) = plain.first;
        w(78 + i) = plain.second;
        w(80 + i) = long_vessel ? plain.first : plain.second;
        if (tw > 0) {
            const auto pad = horn(t + eta * tw, b1, K6);
            w(82 + i) = pad.first;
            w(84 + i) = pad.second;
            w(80 + i) = long_vessel ? pad.first : pad.second;
            if (tw > 2 * t) {
                const auto edge = horn(t, w(24) + reach, K6t1);
                w(86 + i) = edge.first;
                w(88 + i) = edge.second;
                w(80 + i) = long_vessel ? edge.first : edge.second;
            }
        }
        // 4.8 Rings in the plane of the saddle.
        if (rings) {
            const float Ar = w(4), I = w(12), c1 = w(11), c2 = w(10);
            const float sd = -safe_div(K.K7 * Q, Ar), sdp = -safe_div(K.K8 * Q, Ar);
            const float sbi = safe_div(K6 * Q * Rm * c1, I), sbo = safe_div(K6 * Q * Rm * c2, I);
            const float sbip = safe_div(K.K9 * Q * Rm * c1, I),
                        sbop = safe_div(K.K9 * Q * Rm * c2, I);
            w(90 + i) = sd - sbi;
            w(92 + i) = sd + sbo;
            w(94 + i) = sd + sbi;
            w(96 + i) = sd - sbo;
            w(100 + i) = sdp + sbip;
            w(102 + i) = sdp - sbop;
            w(104 + i) = sdp - sbip;
            w(106 + i) = sdp + sbop;
            w(135 + i) = std::trunc(K.K9 * Q * Rm);
        }
        w(157 + i) = std::trunc(K6 * Q * Rm);
        w(108 + i) = K.K11 * Q;
    }

    // 5. Checks, saddle 1 before saddle 2.
    for (int i = 0; i < 2; ++i) {
        RC(rc::ICOMP) = static_cast<float>(47 + i);
        const float longit[4] = {w(43 + i), w(45 + i), w(55 + i), w(57 + i)};
        for (int j = 0; j < 4; ++j)
            if (std::fabs(longit[j]) > S)
                B_EMIT_MESSAGE(828 + j, msg::WARNING, std::fabs(longit[j]), S);
        for (int j = 0; j < 4; ++j)
            if (longit[j] < 0 && -longit[j] > Sc)
                B_EMIT_MESSAGE(832 + j, msg::WARNING, longit[j], Sc);
        // Not under internal pressure: sigma1 at the mid-span top, sigma4
        // at the saddle bottom.
        const float mid = data.unpressurized.mid_top[i],
                    bottom = data.unpressurized.saddle_bottom[i];
        if (mid < 0 && -mid > Sc) B_EMIT_MESSAGE(832, msg::WARNING, mid, Sc);
        if (bottom < 0 && -bottom > Sc) B_EMIT_MESSAGE(835, msg::WARNING, bottom, Sc);
        if (w(66 + i) > w(154)) B_EMIT_MESSAGE(836, msg::WARNING, std::fabs(w(66 + i)), w(154));
        if (w(143 + i) > w(155 + i) && w(155 + i) > 0)
            B_EMIT_MESSAGE(837, msg::WARNING, std::fabs(w(143 + i)), w(155 + i));
        if (w(145 + i) > w(149 + i) && w(149 + i) > 0)
            B_EMIT_MESSAGE(838, msg::WARNING, w(145 + i), w(149 + i));
        if (std::fabs(w(74 + i)) > w(30)) B_EMIT_MESSAGE(839, msg::WARNING, w(74 + i), w(30));
        if (rings) {
            if (std::fabs(w(94 + i)) > 1.25f * S)
                B_EMIT_MESSAGE(841, msg::WARNING, std::fabs(w(94 + i)), 1.25f * S);
            if (std::fabs(w(96 + i)) > w(171))
                B_EMIT_MESSAGE(842, msg::WARNING, std::fabs(w(96 + i)), w(171));
        } else if (std::fabs(w(80 + i)) > w(170)) {
            B_EMIT_MESSAGE(840, msg::WARNING, w(80 + i), w(170));
        }
    }
}

}  // namespace hx
