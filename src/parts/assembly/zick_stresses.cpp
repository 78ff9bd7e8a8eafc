// Zick's stresses at one saddle, his coefficient table and the horn
// coefficient (see zick_saddle.h).
#include <algorithm>
#include <cmath>

#include "parts/assembly/support_common.h"
#include "parts/assembly/zick_saddle.h"
#include "util/pi.h"

namespace hx {

namespace {

constexpr int kRows = 31;

// Zick's coefficients K1 .. K8 by contact angle, 120 to 180 degrees in steps
// of 2 degrees (L. P. Zick, Welding Journal Research Supplement, 1951, as the
// saddle tables of the pressure-vessel handbooks carry them). Columns 7 and 8
// are the ring direct-stress and ring bending coefficients; column 8 is also
// the horn coefficient K6 at A/R >= 1.
constexpr float kZick[kRows][8] = {
    {0.335f, 1.171f, 0.880f, 0.401f, 0.760f, 0.603f, 0.340f, 0.053f},  // 120
    {0.345f, 1.139f, 0.846f, 0.393f, 0.753f, 0.618f, 0.338f, 0.051f},  // 122
    {0.355f, 1.108f, 0.813f, 0.385f, 0.746f, 0.634f, 0.336f, 0.050f},  // 124
    {0.366f, 1.078f, 0.781f, 0.377f, 0.739f, 0.651f, 0.334f, 0.048f},  // 126
    {0.376f, 1.050f, 0.751f, 0.369f, 0.732f, 0.669f, 0.332f, 0.047f},  // 128
    {0.387f, 1.022f, 0.722f, 0.362f, 0.726f, 0.689f, 0.330f, 0.045f},  // 130
    {0.398f, 0.996f, 0.694f, 0.355f, 0.720f, 0.705f, 0.328f, 0.043f},  // 132
    {0.409f, 0.971f, 0.667f, 0.347f, 0.714f, 0.722f, 0.326f, 0.042f},  // 134
    {0.420f, 0.946f, 0.641f, 0.340f, 0.708f, 0.740f, 0.324f, 0.040f},  // 136
    {0.432f, 0.923f, 0.616f, 0.334f, 0.702f, 0.759f, 0.322f, 0.039f},  // 138
    {0.443f, 0.900f, 0.592f, 0.327f, 0.697f, 0.780f, 0.320f, 0.037f},  // 140
    {0.455f, 0.879f, 0.569f, 0.320f, 0.692f, 0.796f, 0.316f, 0.036f},  // 142
    {0.467f, 0.858f, 0.547f, 0.314f, 0.687f, 0.813f, 0.312f, 0.035f},  // 144
    {0.480f, 0.837f, 0.526f, 0.308f, 0.682f, 0.831f, 0.308f, 0.034f},  // 146
    {0.492f, 0.818f, 0.505f, 0.301f, 0.678f, 0.853f, 0.304f, 0.033f},  // 148
    {0.505f, 0.799f, 0.485f, 0.295f, 0.673f, 0.876f, 0.300f, 0.032f},  // 150
    {0.518f, 0.781f, 0.466f, 0.289f, 0.669f, 0.894f, 0.298f, 0.031f},  // 152
    {0.531f, 0.763f, 0.448f, 0.283f, 0.665f, 0.913f, 0.296f, 0.030f},  // 154
    {0.544f, 0.746f, 0.430f, 0.278f, 0.661f, 0.933f, 0.294f, 0.028f},  // 156
    {0.557f, 0.729f, 0.413f, 0.272f, 0.657f, 0.954f, 0.292f, 0.027f},  // 158
    {0.571f, 0.713f, 0.396f, 0.266f, 0.654f, 0.976f, 0.290f, 0.026f},  // 160
    {0.585f, 0.698f, 0.380f, 0.261f, 0.650f, 0.994f, 0.286f, 0.025f},  // 162
    {0.599f, 0.683f, 0.365f, 0.256f, 0.647f, 1.013f, 0.282f, 0.024f},  // 164
    {0.613f, 0.668f, 0.350f, 0.250f, 0.643f, 1.033f, 0.278f, 0.024f},  // 166
    {0.627f, 0.654f, 0.336f, 0.245f, 0.640f, 1.054f, 0.274f, 0.023f},  // 168
    {0.642f, 0.640f, 0.322f, 0.240f, 0.637f, 1.079f, 0.270f, 0.022f},  // 170
    {0.657f, 0.627f, 0.309f, 0.235f, 0.635f, 1.097f, 0.266f, 0.021f},  // 172
    {0.672f, 0.614f, 0.296f, 0.230f, 0.632f, 1.116f, 0.262f, 0.020f},  // 174
    {0.687f, 0.601f, 0.283f, 0.225f, 0.629f, 1.137f, 0.258f, 0.019f},  // 176
    {0.702f, 0.589f, 0.271f, 0.220f, 0.627f, 1.158f, 0.254f, 0.018f},  // 178
    {0.718f, 0.577f, 0.260f, 0.216f, 0.624f, 1.183f, 0.250f, 0.017f},  // 180
};

// Banded fit of the horn coefficient for 0.501 < A/R < 1: K6 = a rho + b at
// the contact angles 100, 110, ..., 170 degrees, linear in theta between them.
constexpr float kBandAngle[8] = {100, 110, 120, 130, 140, 150, 160, 170};
constexpr float kBandSlope[8] = {0.106f, 0.092f, 0.080f, 0.068f, 0.056f, 0.048f, 0.039f, 0.033f};
constexpr float kBandIntercept[8] = {-0.035f, -0.031f, -0.027f, -0.023f,
                                     -0.019f, -0.016f, -0.013f, -0.011f};

}  // namespace

float zick_coefficient(int row, int column) {
    row = std::clamp(row, 1, kRows);
    column = std::clamp(column, 1, 8);
    return kZick[row - 1][column - 1];
}

void zick_ring_coefficients(float theta, float& c7, float& c8) {
    if (!(theta > 120.0f)) {
        c7 = kZick[0][6];
        c8 = kZick[0][7];
        return;
    }
    if (theta >= 180.0f) {
        c7 = kZick[kRows - 1][6];
        c8 = kZick[kRows - 1][7];
        return;
    }
    const float pos = (theta - 120.0f) / 2.0f;
    const int i = std::clamp(static_cast<int>(pos), 0, kRows - 2);
    const float f = pos - static_cast<float>(i);
    c7 = kZick[i][6] + f * (kZick[i + 1][6] - kZick[i][6]);
    c8 = kZick[i][7] + f * (kZick[i + 1][7] - kZick[i][7]);
}

float B_ZICK_K(float rho, float theta_radians) {
    const float beta = kPi4 - theta_radians / 2.0f;
    if (!(beta > 0)) return 0.0f;
    const float sb = std::sin(beta), cb = std::cos(beta);
    const float e = (sb / beta) * (sb / beta);
    const float l = e - 0.5f - std::sin(2.0f * beta) / (4.0f * beta);
    if (l == 0) return 0.0f;
    const float k6 = (0.75f * cb * e - 5.0f * sb * cb * cb / (4.0f * beta) + cb * cb * cb / 2.0f -
                      sb / (4.0f * beta) + cb / 4.0f - beta * sb * l) /
                     (kTwoPi4 * l);
    if (rho <= 0.5f) return k6 / 4.0f;
    if (rho >= 1.0f) return k6;
    return 0.0f;
}

float zick_horn_coefficient(float rho, float theta) {
    float k6 = 0.4222f * std::exp(-0.0177f * theta);
    if (rho <= 0.501f) {
        k6 /= 4.0f;
    } else if (rho < 1.0f) {
        // Outside 100..170 degrees the nearest band is taken.
        const float t = std::clamp(theta, 100.0f, 170.0f);
        const int i = std::clamp(static_cast<int>((t - 100.0f) / 10.0f), 0, 6);
        const float f = (t - kBandAngle[i]) / 10.0f;
        const float a = kBandSlope[i] + f * (kBandSlope[i + 1] - kBandSlope[i]);
        const float b = kBandIntercept[i] + f * (kBandIntercept[i + 1] - kBandIntercept[i]);
        k6 = a * rho + b;
    }
    const float exact = B_ZICK_K(rho, theta * kPi / 180.0f);
    return exact > 0 ? exact : k6;
}

// The ring section: the ring tr x hr standing on the shell strip of width
// we = tr + 1.56 sqrt(ts Rm). Each part's transfer term uses the distance of
// its own centroid from the section's centroid (parallel axes).
ZickRingSection zick_ring_section(float ts, float Rm, float tr, float hr) {
    ZickRingSection s;
    s.Ar = tr * hr;
    s.we = tr + 1.56f * std::sqrt(std::max(0.0f, ts * Rm));
    s.As = ts * s.we;
    s.area = s.As + s.Ar;
    s.ybar = safe_div(ts / 2.0f * s.As + (hr / 2.0f + ts) * s.Ar, s.area);
    s.c1 = s.ybar;
    s.c2 = ts + hr - s.ybar;
    const float ds = s.ybar - ts / 2.0f, dr = hr / 2.0f + ts - s.ybar;
    s.sum_ad2 = s.As * ds * ds + s.Ar * dr * dr;
    s.sum_own = ts * ts * ts * s.we / 12.0f + tr * hr * hr * hr / 12.0f;
    s.inertia = s.sum_ad2 + s.sum_own;
    return s;
}

ZickResult zick_saddle_stresses(const ZickShell& sh, const ZickSaddle& sd) {
    ZickResult r;
    const float R = sh.R, t = sh.t, L = sh.L, A = sd.A, H = sd.H, Q = sd.Q, theta = sh.theta;

    r.sigma_p = safe_div(sh.P * sh.Rm, 2.0f * sh.ts);
    r.beta = 180.0f - theta / 2.0f;
    r.alpha = kPi - (theta / 2.0f + r.beta / 20.0f) * kPi / 180.0f;
    r.delta = (5.0f * theta / 12.0f) * kPi / 180.0f + kSixthPi;
    r.b_eff = sh.b + 1.56f * std::sqrt(std::max(0.0f, t * R));
    r.te = t + sh.tw;

    // Head k: membrane stress of a formed head, UG-32 style.
    const float th_c = sd.th - sd.ch;
    if (sd.head_code >= 1 && sd.head_code <= 3 && th_c > 0)
        r.head_pressure = safe_div(sh.P * (sd.Dh + 0.2f * th_c), 2.0f * sd.Eh * th_c);
    const float rho = safe_div(A, R);
    r.head_stiffens = rho <= 0.501f;
    if (!r.head_stiffens) r.head_pressure = 0;
    const bool stiffened = r.head_stiffens || sh.rings;

    // Longitudinal bending at the saddle and at mid-span.
    const float R2H2 = R * R - H * H;
    const float head_term = 1.0f + safe_div(4.0f * H, 3.0f * L);
    const float f = safe_div(1.0f - safe_div(A, L) + safe_div(R2H2, 2.0f * A * L), head_term);
    const float d = r.delta, sd_ = std::sin(d), cd = std::cos(d);
    const float K1 = stiffened ? kPi : safe_div(d + sd_ * cd - 2.0f * sd_ * sd_ / d, sd_ / d - cd);
    r.bend_saddle = safe_div(Q * A * (1.0f - f), K1 * R * R * t);
    r.bend_mid = safe_div(Q * L, 4.0f * kPi * R * R * t) *
                 (safe_div(1.0f + safe_div(2.0f * R2H2, L * L), head_term) - safe_div(4.0f * A, L));
    // Not under internal pressure: the compressive fibre of each section.
    // At the saddle a hogging moment (S1 >= 0, tension at the top) presses
    // the bottom fibre, which Zick's K1* takes; a stiffened shell acts whole
    // (pi).
    const float K1s =
        stiffened ? kPi : safe_div(d + sd_ * cd - 2.0f * sd_ * sd_ / d, 1.0f - sd_ / d);
    const float K_comp = r.bend_saddle >= 0 ? K1s : K1;
    r.external_stress = -safe_div(sh.Pe * sh.Rm, 2.0f * sh.ts);
    r.comp_saddle =
        -std::fabs(safe_div(Q * A * (1.0f - f), K_comp * R * R * t)) + r.external_stress;
    r.comp_mid = -std::fabs(r.bend_mid) + r.external_stress;

    // Tangential shear.
    const float sa = std::sin(r.alpha), ca = std::cos(r.alpha);
    const float den = kPi - r.alpha + sa * ca;
    const float g = safe_div(L - 2.0f * A - H, L + H);
    if (sh.rings) r.ring_shear = safe_div(0.318f * Q, R * t) * g;
    if (A > R / 2.0f) r.shear = safe_div(sa, den) * safe_div(Q, R * t) * g;
    const float K3 = sa / kPi * safe_div(r.alpha - sa * ca, den);
    if (r.head_pressure > 0) r.shear_head = safe_div(K3 * Q, R * th_c);
    if (A <= R / 2.0f) r.shear_short = safe_div(K3 * Q, R * t);

    // Circumferential stress at the horn.
    r.K6 = zick_horn_coefficient(rho, theta);
    const float te2 = r.te * r.te;
    const float direct = -safe_div(Q, 4.0f * r.te * r.b_eff);
    if (!sh.rings)
        r.horn = L < 8.0f * R ? direct - safe_div(12.0f * r.K6 * Q * R, L * te2)
                              : direct - safe_div(3.0f * r.K6 * Q, 2.0f * te2);

    // Additional stress in a stiffening head.
    if (r.head_pressure > 0) r.head_add = safe_div(0.375f * sa * sa, den) * safe_div(Q, R * th_c);

    // Ring compression over the saddle; the ring section and its stresses.
    const float K5 = safe_div(1.0f + ca, den);
    r.ring = zick_ring_section(sh.ts, sh.Rm, sh.tr, sh.hr);
    r.ring_comp = sh.rings ? safe_div(K5 * Q, r.ring.area) : safe_div(K5 * Q, r.b_eff * r.te);
    zick_ring_coefficients(theta, r.c7, r.c8);
    const ZickRingSection& s = r.ring;
    r.sigma_i = -safe_div(r.c7 * Q, s.area) + safe_div(r.c8 * Q * sh.Rm * s.c1, s.inertia);
    r.sigma_o = -safe_div(r.c7 * Q, s.area) - safe_div(r.c8 * Q * sh.Rm * s.c2, s.inertia);
    r.sigma_pr = safe_div(s.we * sh.P * sh.Rm, s.area);
    return r;
}

}  // namespace hx
