// The two workers of the lug and leg design: the lug height and gusset
// thickness that keep the local shell stress within bounds (shell
// coefficients fitted in b/D, one fit per lug arrangement), and the support
// loads under weight and overturning moment with the base plate and gusset
// values.
#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/record_word_ref.h"
#include "parts/assembly/support_common.h"
#include "parts/assembly/vertical_supports.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

WordLvalue w(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
}

// Shell coefficient fits K(beta) = a0 + a1 b + a2 b^2 + a3 b^3 + a4 b^4 of
// the four lug arrangements (pad or none, two supports or more).
constexpr float kShellFit[4][5] = {
    {0.079967804f, -0.12540855f, -0.03579545f, 0.25f, -0.22727273f},
    {0.045517046f, -0.0069237f, 0.029734848f, -0.40151516f, 0.530303f},
    {0.017010417f, -0.05560254f, -0.02979167f, 0.46136364f, -0.6287879f},
    {0.008798937f, 0.003484961f, -0.09812186f, 0.2530267f, -0.38149163f},
};

constexpr int kPlateStepLimit = 4000;

}  // namespace

int lug_type(float pad, float supports) {
    return (pad > 0 ? 2 : 1) + (supports > 2 ? 2 : 0);
}

float lug_shell_coefficient(int type, float beta) {
    const float* a = kShellFit[std::clamp(type, 1, 4) - 1];
    return a[0] + beta * (a[1] + beta * (a[2] + beta * (a[3] + beta * a[4])));
}

void B_LUG_SUPPORT(float& p, float b, float hmin, float& assumed, float& found) {
    const float saved = RC(rc::ICOMP);
    for (int n = 25; n <= 29; ++n) w(n) = 0;
    const float f = X(1637) > 0 ? X(1637) : 1.0f;
    w(103) = f;
    const float W = w(2), N = w(3), t = w(4), S = w(5), Ss = w(6), ep = w(7), ar = w(18), D = w(35);
    // Pad: -1 asks for none, an open one is the corroded shell thickness.
    if (trunc_to_int64(p) == -1)
        p = 0;
    else if (p <= 0)
        p = B_ROUND_TO_STEP(t, 1.0f, RC(1));
    const int type = lug_type(p, N);
    const float beta = std::min(0.35f, safe_div(b, D));
    w(19) = beta;
    const float K = lug_shell_coefficient(type, beta);
    w(20) = K;
    for (int k = 1; k <= 4; ++k) w(20 + k) = lug_shell_coefficient(k, beta);
    const float R = D / 2, P = A(23, comp::SHELL_SIDE);
    const float sp = safe_div(P * R, t);
    w(51) = R;
    w(52) = P;
    w(53) = sp;
    w(101) = safe_div(P * R, 1.25f * S);
    w(49) = t;
    const float margin = 1.25f * S - sp;
    if (margin >= 0) {
        const float G = 6 * D * f * W * ep, H = margin * t * t;
        auto need = [&](float k) { return std::sqrt(std::max(0.0f, safe_div(k * G, H))); };
        w(25) = need(K);
        for (int k = 1; k <= 4; ++k) w(25 + k) = need(w(20 + k));
    } else {
        w(102) = 1.25f * S;
    }
    const float h = ZNO(comp::SUPPORT_DATA) > 0
                        ? ZNO(comp::SUPPORT_DATA)
                        : std::max(hmin, B_ROUND_TO_STEP(w(25), 1.0f, RC(2)));
    w(11) = h;
    const bool settled = std::fabs(assumed - found) < 0.01f;
    if (h < w(25) && settled) {
        RC(rc::ICOMP) = 124;
        B_EMIT_MESSAGE(106, msg::WARNING, h, w(25));
    }
    w(30) = safe_div(0.625f * f * W, h * Ss * N);
    w(33) = ar / 16;
    w(31) = safe_div(2 * f * W * ep, N * Ss * h * h);
    w(32) = safe_div(0.5f * f * W, Ss * ar * N);
    const float treq = std::max({w(30), w(14), w(31), w(32), w(33)});
    if (ZDIMC(comp::SUPPORT_DATA) <= 0) w(14) = B_ROUND_TO_STEP(treq, 1.0f, RC(1));
    if (w(14) < treq) {
        RC(rc::ICOMP) = 124;
        B_EMIT_MESSAGE(98, msg::WARNING, w(14), treq);
    }
    if (ZTKS(comp::SUPPORT_FIRST) > 0 && ZTKS(comp::SUPPORT_FIRST) < treq) {
        RC(rc::ICOMP) = 124;
        B_EMIT_MESSAGE(748, msg::WARNING, ZTKS(comp::SUPPORT_FIRST), treq);
    }
    w(45) = h;
    w(46) = D;
    w(47) = W;
    w(48) = ep;
    const float sc = (safe_div(6 * D * f * W * ep * K, h * h * t * t) + sp) / 1.25f;
    w(50) = sc;
    if (S < sc && settled) {
        RC(rc::ICOMP) = 47;
        B_EMIT_MESSAGE(722, msg::WARNING, sc, S);
    }
    RC(rc::ICOMP) = saved;
}

void B_LUG_LOAD_PLATE() {
    const float W = w(2), N = w(3), tg = w(14), ar = w(18), b = w(54), Db = w(55), Ys = w(86),
                h = w(11);
    w(105) = X(1609);
    const float Wp = std::max(ZDIMA(comp::GENERAL_CODES), W);
    w(113) = Wp;
    const float ext = selected_moment();
    w(104) = ext;
    const float M = X(1609) + ext;
    w(56) = M;
    w(114) = safe_div(Wp, N);
    w(57) = safe_div(4 * M, Db * N);
    w(77) = safe_div(4 * M, Db);
    const float Fmin = w(57) - w(114), Fmax = w(114) + w(57);
    w(58) = w(60) = Fmin;
    w(59) = w(61) = Fmax;
    w(62) = b;
    // Base plate in bending between the gussets.
    float tp = ZTKS(comp::SUPPORT_FIRST) > 0 ? ZTKS(comp::SUPPORT_FIRST) : tg;
    const float L = b + tg;
    const float q = safe_div(Fmax, b + 2 * tg);
    w(78) = q;
    w(63) = q * L * L / 8;
    w(64) = Fmin * L / 4;
    const float Mp = std::max(w(63), w(64));
    w(79) = Mp;
    const float wp = X(1640) > 0 ? X(1640) : B_ROUND_TO_STEP(0.75f * ar, 1.0f, RC(1));
    const float allow = 0.9f * Ys;
    w(85) = allow;
    float sigma = safe_div(6 * Mp, wp * tp * tp);
    for (int i = 0;; ++i) {
        sigma = wp > 0 && tp > 0 ? 6 * Mp / (wp * tp * tp) : sigma;
        if (wp > 0 && tp > 0 && sigma <= allow) break;
        if (ZTKS(comp::SUPPORT_FIRST) > 0) {
            RC(rc::ICOMP) = 47;
            B_EMIT_MESSAGE(721, msg::WARNING, 0, 0);
            break;
        }
        // Bounded: a plate that no thickness carries (no plate width, or no
        // allowable) ends with a Limit message.
        if (i >= kPlateStepLimit || !(wp > 0) || !(allow > 0)) {
            RC(rc::ICOMP) = 47;
            B_EMIT_MESSAGE(721, msg::LIMIT, sigma, allow);
            break;
        }
        tp += RC(1) > 0 ? RC(1) : 0.0625f;
    }
    w(80) = sigma;
    w(81) = tg;
    w(82) = wp;
    w(83) = tp;
    w(68) = tp;
    w(84) = ar;
    // Gusset values.
    const float ap = ar - RC(rc::LENGTH_FACTOR);
    w(65) = ap;
    w(66) = h;
    w(67) = ar / 2;
    w(69) = safe_div(Fmin * ap, h);
    w(70) = safe_div(Fmax * ap, h);
    const float qg = safe_div(w(70), b + 2 * tg);
    w(71) = qg;
    const float Mg = qg * (b + tg) * (b + tg) / 8;
    w(72) = Mg;
    w(73) = safe_div(6 * Mg, tp * (ar / 2) * (ar / 2));
    const float theta = std::atan(safe_div(ar - ar / 2, h));
    w(74) = theta * kDegreesPerRadian4;
    w(75) = ap - ar / 2;
    const float c2 = std::cos(theta) * std::cos(theta);
    w(76) = safe_div(0.5f * Fmax, c2 * tg * ar) * (safe_div(6 * ap, ar) + 1);
}

}  // namespace hx
