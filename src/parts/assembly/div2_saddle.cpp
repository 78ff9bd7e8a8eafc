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
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "material/mat_prop.h"
#include "parts/assembly/div2_saddle_words.h"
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
    data.flag = trunc_to_int64(ZTKS(comp::SHELL_SIDE));
    // The per-saddle words are worked afresh; the ring section left by the
    // Zick analysis (up to the ring allowable) stays.
    for (int n = d2s::SHELL_MATERIAL; n <= d2s::WORDS; ++n) w(n) = 0;

    // 1. Shell, pressure and heads.
    const bool kettle = ZOD(comp::KETTLE_CYLINDER) > 0;
    const int sc = kettle ? 127 : 1;
    const MatlRecord& sm = es.main_matl.cylinder[kettle ? 4 : 0];
    const float Do = ZOD(sc), L = ZDIMA(sc);
    // The corroded wall. The kettle cylinder has no allowance of its own in
    // A(17, comp::KETTLE_CYLINDER); it lies on the shell side and takes the shell's.
    const float t = ZTKS(sc) - A(17, comp::SHELL);
    const float Rm = (Do - t) / 2;
    const float unit = RC(rc::UNIT_SYSTEM);
    const float P = ZTYP(comp::SHELL_SIDE) * (unit == 2 ? 0.1f : unit == 3 ? 0.01f : 1.0f);
    const float S = sm(4), Ey = sm(14);
    Head heads[2];
    if (ZTKS(comp::TUBE_SIDE) == 5) {
        heads[0] = head_of(5, 0, ZDIMH(comp::FRONT_COVER));
        heads[1] = head_of(6, 1, ZDIMH(comp::REAR_COVER));
    } else if (X(202) == 7) {
        heads[1] = head_of(7, 2, ZDIMA(comp::SHELL_COVER));
    }
    const bool rings = trunc_to_int64(X(1195)) == 2;
    const float theta_deg = gen::saddle_contact_angle();
    const float theta = theta_deg / kDegreesPerRadian4;
    const Div2SaddleCoefficients K = div2_saddle_coefficients(theta);

    w(d2s::EQUIPMENT_KIND) = ZTKS(comp::TUBE_SIDE);
    w(d2s::CONTACT_ANGLE) = theta_deg;
    // The wear plate's allowable Swp at the shell's design temperature, of
    // the plate material the support placement sets (the given one, else the
    // companion plate of the saddle's material, else the shell's). A saddle
    // left without one takes its plate as of the shell's material: Swp = S,
    // so that eta = min(Swp/S, 1) = 1 and the plate is not dropped from the
    // bottom and horn stresses.
    if (ZDIMD(comp::SUPPORT_FIRST) > 0) {
        float temp = ZNO(comp::SHELL_SIDE);
        B_GET_MAT_PROP(5, ZDIMD(comp::SUPPORT_FIRST), temp, 0.0f, 0.0f);
        w(d2s::WEAR_PLATE_ALLOWABLE) = es.material.result(1);
    } else {
        w(d2s::WEAR_PLATE_ALLOWABLE) = S;
    }
    w(d2s::SHELL_MATERIAL) = ZMAT(comp::SHELL);
    w(d2s::SHELL_THICKNESS) = t;
    w(d2s::MEAN_RADIUS) = Rm;
    w(d2s::TANGENT_LENGTH) = L;
    w(d2s::HEAD_DEPTH_FIRST) = heads[0].depth;
    w(d2s::HEAD_DEPTH_FIRST + 1) = heads[1].depth;
    const float b = ZNO(comp::SUPPORT_DATA), tw = ZDIMF(comp::SUPPORT_DATA);
    const float reach = 1.56f * std::sqrt(std::max(0.0f, Rm * t));
    w(d2s::SADDLE_WIDTH) = b;
    w(d2s::WEAR_PLATE_THICKNESS) = tw;
    // 3. Wear plate: its width b1 = min(b + 1.56 sqrt(Rm t), 2a).
    const float a_min = std::min(A(23, comp::SUPPORT_FIRST), A(23, comp::SUPPORT_FIRST + 1));
    const float b1 = std::min(b + reach, 2 * a_min);
    w(d2s::WEAR_PLATE_REACH) = b1;
    w(d2s::WEAR_PLATE_WIDTH) =
        X(1347) > 0 ? X(1347) : B_ROUND_TO_STEP(b1, 1.0f, unit <= 1 ? 0.0625f : 1.0f);
    w(d2s::CONTACT_ANGLE_COPY) = theta_deg;
    w(d2s::WEAR_PLATE_ANGLE) = tw > 0 ? theta_deg + theta_deg / 12 : 0.0f;
    if (X(1347) > 0) w(d2s::WEAR_PLATE_WIDTH_GIVEN) = X(1347);
    w(d2s::COMPRESSION_ALLOWABLE) =
        S > 0 && w(d2s::WEAR_PLATE_ALLOWABLE) > 0 ? std::min(S, w(d2s::WEAR_PLATE_ALLOWABLE)) : S;
    w(d2s::PRESSURE_STRESS) = safe_div(P * Rm, 2 * t);
    w(d2s::LOAD_COMBINATION) = X(1105);
    const float kc = X(1105) == 2 ? 1.35f : 1.0f;
    w(d2s::KC) = kc;
    w(d2s::SHELL_MODULUS) = Ey;
    // VIII-2 4.15.3.4: the compressive longitudinal stresses are held
    // against Sc = kc Ey t/(16 Rm), which is never above the allowable
    // stress S of the shell.
    const float buckling = safe_div(kc * Ey * t, 16 * Rm);
    const float Sc = S > 0 ? std::min(buckling, S) : buckling;
    w(d2s::COMPRESSIVE_ALLOWABLE) = Sc;
    w(d2s::JOINT_EFFICIENCY) = cell::cylinder_joint_efficiency(comp::SHELL);
    w(d2s::ALLOWABLE_TIMES_E) = cell::cylinder_joint_efficiency(comp::SHELL) * S;
    w(d2s::SHELL_ALLOWABLE) = S;
    w(d2s::WEAR_PLATE_ALLOWABLE_COPY) = w(d2s::WEAR_PLATE_ALLOWABLE);
    const float kfs[] = {K.K1, K.K1s, K.K2, K.K3, K.K4, K.K5, K.K6, K.K7, K.K8, K.K9};
    for (int i = 0; i < 10; ++i) w(d2s::K1 + i) = kfs[i];
    w(d2s::K11) = K.K11;
    w(d2s::RING_AREA_USED) = rings ? w(d2s::RING_AREA) : 0.0f;
    w(d2s::RING_OPTION) = X(1195);
    const int64_t shell_cat = sm.get_i64(21);
    w(d2s::SHELL_CATEGORY) = static_cast<float>(shell_cat);
    w(d2s::SHEAR_ALLOWABLE) = shear_allowable(shell_cat, S);
    w(d2s::THETA) = theta;
    w(d2s::DELTA) = K.delta;
    w(d2s::ALPHA) = K.alpha;
    w(d2s::BETA) = K.beta;
    w(d2s::EIGHT_RM) = 8 * Rm;
    w(d2s::WEAR_PLATE_RATIO) = safe_div(w(d2s::WEAR_PLATE_ALLOWABLE), S);
    const float eta = std::min(w(d2s::WEAR_PLATE_RATIO), 1.0f);
    w(d2s::ETA) = eta;
    w(d2s::HORN_ALLOWABLE) = 1.25f * S;
    w(d2s::RING_ALLOWABLE_125) = 1.25f * w(d2s::RING_ALLOWABLE);
    // Circumferential compression at the saddle bottom (VIII-2 4.15.3): k =
    // 0.1 when the saddle is welded to the vessel, 1 when the vessel rests on
    // it. A wear plate is welded to the shell and carries the saddle; without
    // one nothing ties saddle and shell together, and the vessel is taken as
    // resting on its saddles.
    const float k = tw > 0 ? 0.1f : 1.0f;
    w(d2s::BOTTOM_K) = k;
    const float sp = w(d2s::PRESSURE_STRESS);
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
        const float Q = A(22 + i, comp::SHELL_SIDE_2);
        const float a = A(23, 47 + i);
        const float h2 = hd.depth;
        w(d2s::SADDLE_LOAD + i) = Q;
        w(d2s::SADDLE_DISTANCE + i) = a;
        w(d2s::HEAD_TYPE + i) = hd.type;
        w(d2s::HEAD_THICKNESS + i) = hd.th;
        w(d2s::HEAD_RADIUS + i) = hd.rh;
        w(d2s::HEAD_ALLOWABLE_S + i) = hd.Sh;
        w(d2s::HEAD_ALLOWABLE + i) = 1.25f * hd.Sh;
        w(d2s::HEAD_CATEGORY + i) = static_cast<float>(hd.category);
        w(d2s::HEAD_SHEAR_ALLOWABLE + i) = shear_allowable(hd.category, hd.Sh);
        // x1 and x2, the shell acting with the saddle on each side of it
        // (4.15.22, 4.15.23): both 0.78 sqrt(Rm t), as the horn stress
        // takes them.
        w(d2s::X1 + i) = 0.78f * std::sqrt(std::max(0.0f, Rm * t));
        w(d2s::X2 + i) = w(d2s::X1 + i);
        // 4.1 Moments and shear force.
        const float hterm = 1 + safe_div(4 * h2, 3 * L);
        const float R2h2 = Rm * Rm - h2 * h2;
        const float M1 =
            -Q * a * (1 - safe_div(1 - safe_div(a, L) + safe_div(R2h2, 2 * a * L), hterm));
        const float M2 =
            Q * L / 4 * (safe_div(1 + safe_div(2 * R2h2, L * L), hterm) - safe_div(4 * a, L));
        const float T = safe_div(Q * (L - 2 * a), L + 4 * h2 / 3);
        w(d2s::MOMENT_SADDLE + i) = M1;
        w(d2s::MOMENT_MID + i) = M2;
        w(d2s::SHEAR_FORCE + i) = T;
        // 4.2 Longitudinal stresses.
        const float Z = kPi * Rm * Rm * t;
        w(d2s::BEND_MID_TOP + i) = sp - safe_div(M2, Z);
        w(d2s::BEND_MID_BOTTOM + i) = sp + safe_div(M2, Z);
        w(d2s::BEND_SADDLE_3_UNSTIFF + i) = sp - safe_div(M1, Z);
        w(d2s::BEND_SADDLE_4_UNSTIFF + i) = sp + safe_div(M1, Z);
        w(d2s::BEND_SADDLE_3_K1 + i) = sp - safe_div(M1, K.K1 * Z);
        w(d2s::BEND_SADDLE_4_K1 + i) = sp + safe_div(M1, K.K1s * Z);
        const float rho = safe_div(a, Rm);
        w(d2s::DISTANCE_RATIO + i) = rho;
        const bool unit_k = rho < 0.5f || rings;
        w(d2s::BEND_SADDLE_3 + i) =
            unit_k ? w(d2s::BEND_SADDLE_3_UNSTIFF + i) : w(d2s::BEND_SADDLE_3_K1 + i);
        w(d2s::BEND_SADDLE_4 + i) =
            unit_k ? w(d2s::BEND_SADDLE_4_UNSTIFF + i) : w(d2s::BEND_SADDLE_4_K1 + i);
        // The same sections with the vessel not under internal pressure.
        const Div2Compression c = div2_unpressurized_compression(
            M1, M2, Z, unit_k ? 1.0f : K.K1s, data.unpressurized.external_stress);
        data.unpressurized.mid_top[i] = c.mid_top;
        data.unpressurized.saddle_bottom[i] = c.saddle_bottom;
        // 4.3 Horn coefficient.
        const float share = div2_horn_share(rho);
        const float K6 = share * K.K6, K6t1 = share * K.K6_theta1;
        w(d2s::K6_USED + i) = K6;
        // 4.4 Shear.
        if (rings) {
            w(d2s::SHEAR_RINGS + i) = safe_div(T, kPi * Rm * t);
            w(d2s::SHEAR_USED + i) = w(d2s::SHEAR_RINGS + i);
            w(d2s::SHEAR_RINGS_LAST) = w(d2s::SHEAR_RINGS + i);
        } else if (rho >= 0.5f) {
            w(d2s::SHEAR_AWAY + i) = safe_div(K.K2 * T, Rm * t);
            w(d2s::SHEAR_USED + i) = w(d2s::SHEAR_AWAY + i);
        } else {
            w(d2s::SHEAR_HEAD_STIFF + i) = safe_div(K.K3 * Q, Rm * t);
            w(d2s::SHEAR_HEAD_STIFF_LAST) = w(d2s::SHEAR_HEAD_STIFF + i);
            w(d2s::SHEAR_USED + i) = w(d2s::SHEAR_HEAD_STIFF + i);
        }
        // 4.5 Heads.
        if (hd.present && hd.th > 0 && rho <= 0.5f) {
            w(d2s::HEAD_SHEAR + i) = safe_div(K.K3 * Q, Rm * hd.th);
            const float sh = safe_div(P * hd.rh, 2 * hd.th);
            const float k4 = safe_div(Q * K.K4, Rm * hd.th);
            w(d2s::HEAD_STRESS + i) = hd.type == 2 ? k4 + sh * safe_div(hd.rh, h2) : sh + k4;
            w(d2s::HEAD_STRESS_COPY + i) = w(d2s::HEAD_STRESS + i);
        }
        // 4.6 Circumferential stress at the bottom.
        w(d2s::BOTTOM_PLAIN + i) =
            -safe_div(k * K.K5 * Q, t * (b + 2 * 0.78f * std::sqrt(std::max(0.0f, Rm * t))));
        w(d2s::BOTTOM_PLAIN_COPY + i) = w(d2s::BOTTOM_PLAIN + i);
        w(d2s::RING_COMPRESSION + i) = w(d2s::BOTTOM_PLAIN + i);
        if (tw > 0) {
            w(d2s::BOTTOM_WEAR + i) = -safe_div(k * K.K5 * Q, b1 * (t + eta * tw));
            w(d2s::RING_COMPRESSION + i) = w(d2s::BOTTOM_WEAR + i);
        }
        if (rings) {
            w(d2s::BOTTOM_RINGS + i) = -safe_div(k * K.K5 * Q, w(d2s::RING_AREA));
            w(d2s::RING_COMPRESSION + i) = w(d2s::BOTTOM_RINGS + i);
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
        w(d2s::HORN_PLAIN_LONG + i) = plain.first;
        w(d2s::HORN_PLAIN_SHORT + i) = plain.second;
        w(d2s::HORN + i) = long_vessel ? plain.first : plain.second;
        if (tw > 0) {
            const auto pad = horn(t + eta * tw, b1, K6);
            w(d2s::HORN_WEAR_LONG + i) = pad.first;
            w(d2s::HORN_WEAR_SHORT + i) = pad.second;
            w(d2s::HORN + i) = long_vessel ? pad.first : pad.second;
            if (tw > 2 * t) {
                const auto edge = horn(t, w(d2s::WEAR_PLATE_WIDTH) + reach, K6t1);
                w(d2s::HORN_EDGE_LONG + i) = edge.first;
                w(d2s::HORN_EDGE_SHORT + i) = edge.second;
                w(d2s::HORN + i) = long_vessel ? edge.first : edge.second;
            }
        }
        // 4.8 Rings in the plane of the saddle.
        if (rings) {
            const float Ar = w(d2s::RING_AREA), I = w(d2s::RING_INERTIA),
                        c1 = w(d2s::RING_CENTROID), c2 = w(d2s::RING_C2);
            const float sd = -safe_div(K.K7 * Q, Ar), sdp = -safe_div(K.K8 * Q, Ar);
            const float sbi = safe_div(K6 * Q * Rm * c1, I), sbo = safe_div(K6 * Q * Rm * c2, I);
            const float sbip = safe_div(K.K9 * Q * Rm * c1, I),
                        sbop = safe_div(K.K9 * Q * Rm * c2, I);
            w(d2s::RING_SD_MINUS_SBI + i) = sd - sbi;
            w(d2s::RING_SD_PLUS_SBO + i) = sd + sbo;
            w(d2s::RING_SD_PLUS_SBI + i) = sd + sbi;
            w(d2s::RING_SD_MINUS_SBO + i) = sd - sbo;
            w(d2s::RING_ADJ_SD_PLUS_SBI + i) = sdp + sbip;
            w(d2s::RING_ADJ_SD_MINUS_SBO + i) = sdp - sbop;
            w(d2s::RING_ADJ_SD_MINUS_SBI + i) = sdp - sbip;
            w(d2s::RING_ADJ_SD_PLUS_SBO + i) = sdp + sbop;
            w(d2s::RING_MOMENT_K9 + i) = std::trunc(K.K9 * Q * Rm);
        }
        w(d2s::HORN_MOMENT_K6 + i) = std::trunc(K6 * Q * Rm);
        w(d2s::HORIZONTAL_FORCE + i) = K.K11 * Q;
    }

    // 5. Checks, saddle 1 before saddle 2.
    for (int i = 0; i < 2; ++i) {
        RC(rc::ICOMP) = static_cast<float>(47 + i);
        const float longit[4] = {w(d2s::BEND_MID_TOP + i), w(d2s::BEND_MID_BOTTOM + i),
                                 w(d2s::BEND_SADDLE_3 + i), w(d2s::BEND_SADDLE_4 + i)};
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
        if (w(d2s::SHEAR_USED + i) > w(d2s::SHEAR_ALLOWABLE))
            B_EMIT_MESSAGE(836, msg::WARNING, std::fabs(w(d2s::SHEAR_USED + i)),
                           w(d2s::SHEAR_ALLOWABLE));
        if (w(d2s::HEAD_SHEAR + i) > w(d2s::HEAD_SHEAR_ALLOWABLE + i) &&
            w(d2s::HEAD_SHEAR_ALLOWABLE + i) > 0)
            B_EMIT_MESSAGE(837, msg::WARNING, std::fabs(w(d2s::HEAD_SHEAR + i)),
                           w(d2s::HEAD_SHEAR_ALLOWABLE + i));
        if (w(d2s::HEAD_STRESS + i) > w(d2s::HEAD_ALLOWABLE + i) && w(d2s::HEAD_ALLOWABLE + i) > 0)
            B_EMIT_MESSAGE(838, msg::WARNING, w(d2s::HEAD_STRESS + i), w(d2s::HEAD_ALLOWABLE + i));
        if (std::fabs(w(d2s::RING_COMPRESSION + i)) > w(d2s::COMPRESSION_ALLOWABLE))
            B_EMIT_MESSAGE(839, msg::WARNING, w(d2s::RING_COMPRESSION + i),
                           w(d2s::COMPRESSION_ALLOWABLE));
        if (rings) {
            if (std::fabs(w(d2s::RING_SD_PLUS_SBI + i)) > 1.25f * S)
                B_EMIT_MESSAGE(841, msg::WARNING, std::fabs(w(d2s::RING_SD_PLUS_SBI + i)),
                               1.25f * S);
            if (std::fabs(w(d2s::RING_SD_MINUS_SBO + i)) > w(d2s::RING_ALLOWABLE_125))
                B_EMIT_MESSAGE(842, msg::WARNING, std::fabs(w(d2s::RING_SD_MINUS_SBO + i)),
                               w(d2s::RING_ALLOWABLE_125));
        } else if (std::fabs(w(d2s::HORN + i)) > w(d2s::HORN_ALLOWABLE)) {
            B_EMIT_MESSAGE(840, msg::WARNING, w(d2s::HORN + i), w(d2s::HORN_ALLOWABLE));
        }
    }
}

}  // namespace hx
