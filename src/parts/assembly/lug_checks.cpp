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
#include "parts/assembly/vertical_support_record.h"
#include "parts/assembly/vertical_supports.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

// Word n of the engine's write record, for reading or assigning. Both workers keep their inputs
// and results in these words, so a height or thickness stored by one is what the other reads.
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

// With the fallback step of 0.0625 this bound stands for 250 units of added plate thickness.
constexpr int kPlateStepLimit = 4000;

}  // namespace

// Odd types have no pad and even ones have one; types 3 and 4 stand for more than two supports. A
// 0.5 pad on 4 supports gives 2 + 2 = 4.
int lug_type(float pad, float supports) {
    return (pad > 0 ? 2 : 1) + (supports > 2 ? 2 : 0);
}

// The clamp keeps the row index inside the table for an out-of-range type. The polynomial is
// evaluated from the highest power down: type 1 at beta 0.2 gives about 0.0551.
float lug_shell_coefficient(int type, float beta) {
    const float* a = kShellFit[std::clamp(type, 1, 4) - 1];
    return a[0] + beta * (a[1] + beta * (a[2] + beta * (a[3] + beta * a[4])));
}

// Sizes height and gusset from the record words, which must hold weight, support count, shell
// values and lever beforehand. The pad p is rewritten with the value used; assumed and found are
// only read, to tell whether they have come together.
void B_LUG_SUPPORT(float& p, float b, float hmin, float& assumed, float& found) {
    const float saved = RC(rc::ICOMP);
    // Cleared first because the heights are written only when the pressure stress leaves a margin;
    // otherwise they must read 0, not an earlier result.
    for (int n = vsr::REQUIRED_HEIGHT; n < vsr::TYPE_HEIGHT_FIRST + 4; ++n) w(n) = 0;
    const float f = X(1637) > 0 ? X(1637) : 1.0f;
    w(vsr::LOAD_FACTOR) = f;
    const float W = w(vsr::WEIGHT), N = w(vsr::SUPPORT_COUNT), t = w(vsr::SHELL_THICKNESS),
                S = w(vsr::SHELL_ALLOWABLE), Ss = w(vsr::SUPPORT_ALLOWABLE), ep = w(vsr::LEVER),
                ar = w(vsr::RADIAL_PROJECTION), D = w(vsr::SHELL_DIAMETER);
    // Pad: -1 asks for none, an open one is the corroded shell thickness.
    if (trunc_to_int64(p) == -1)
        p = 0;
    else if (p <= 0)
        p = B_ROUND_TO_STEP(t, 1.0f, RC(1));
    // The type depends on the pad, so it is taken after an open pad has received its thickness.
    const int type = lug_type(p, N);
    // The coefficient fits are entered with beta no higher than 0.35.
    const float beta = std::min(0.35f, safe_div(b, D));
    w(vsr::BETA) = beta;
    const float K = lug_shell_coefficient(type, beta);
    w(vsr::SHELL_COEFFICIENT) = K;
    // The coefficients of all four arrangements are filed for comparison; the design itself uses K
    // alone.
    for (int k = 1; k <= 4; ++k)
        w(vsr::TYPE_COEFFICIENT_FIRST + k - 1) = lug_shell_coefficient(k, beta);
    const float R = D / 2, P = A(23, comp::SHELL_SIDE);
    const float sp = safe_div(P * R, t);
    w(vsr::SHELL_RADIUS) = R;
    w(vsr::DESIGN_PRESSURE) = P;
    w(vsr::PRESSURE_STRESS) = sp;
    w(vsr::PRESSURE_RATIO) = safe_div(P * R, 1.25f * S);
    w(vsr::CHECK_THICKNESS) = t;
    // The stress left for lug bending after pressure. With S = 20000 and sp = 15000 it is 25000 -
    // 15000 = 10000. A negative margin means pressure alone exceeds the bound, so no height can
    // satisfy the check.
    const float margin = 1.25f * S - sp;
    if (margin >= 0) {
        const float G = 6 * D * f * W * ep, H = margin * t * t;
        // This is the combined stress check further down solved for h, with the stress set equal
        // to S. The floor of 0 keeps a negative quotient out of the square root.
        auto need = [&](float k) { return std::sqrt(std::max(0.0f, safe_div(k * G, H))); };
        w(vsr::REQUIRED_HEIGHT) = need(K);
        for (int k = 1; k <= 4; ++k)
            w(vsr::TYPE_HEIGHT_FIRST + k - 1) = need(w(vsr::TYPE_COEFFICIENT_FIRST + k - 1));
    } else {
        w(vsr::MARGIN_LIMIT) = 1.25f * S;
    }
    // A given height is used as it stands, even below hmin or the required height; a shortfall
    // then only produces a warning.
    const float h = ZNO(comp::SUPPORT_DATA) > 0
                        ? ZNO(comp::SUPPORT_DATA)
                        : std::max(hmin, B_ROUND_TO_STEP(w(vsr::REQUIRED_HEIGHT), 1.0f, RC(2)));
    w(vsr::LUG_HEIGHT) = h;
    // The height and combined stress warnings wait until the two values agree within 0.01, so
    // passes that are still moving do not report them.
    const bool settled = std::fabs(assumed - found) < 0.01f;
    if (h < w(vsr::REQUIRED_HEIGHT) && settled) {
        RC(rc::ICOMP) = 124;
        B_EMIT_MESSAGE(106, msg::WARNING, h, w(vsr::REQUIRED_HEIGHT));
    }
    w(vsr::GUSSET_BEARING) = safe_div(0.625f * f * W, h * Ss * N);
    w(vsr::GUSSET_PROPORTION) = ar / 16;
    w(vsr::GUSSET_BENDING) = safe_div(2 * f * W * ep, N * Ss * h * h);
    w(vsr::GUSSET_COMPRESSION) = safe_div(0.5f * f * W, Ss * ar * N);
    // The thickness already held is one of the terms, so a computed gusset does not come out
    // thinner than the value on entry, apart from the rounding.
    const float treq =
        std::max({w(vsr::GUSSET_BEARING), w(vsr::GUSSET_THICKNESS), w(vsr::GUSSET_BENDING),
                  w(vsr::GUSSET_COMPRESSION), w(vsr::GUSSET_PROPORTION)});
    if (ZDIMC(comp::SUPPORT_DATA) <= 0)
        w(vsr::GUSSET_THICKNESS) = B_ROUND_TO_STEP(treq, 1.0f, RC(1));
    if (w(vsr::GUSSET_THICKNESS) < treq) {
        RC(rc::ICOMP) = 124;
        B_EMIT_MESSAGE(98, msg::WARNING, w(vsr::GUSSET_THICKNESS), treq);
    }
    if (ZTKS(comp::SUPPORT_FIRST) > 0 && ZTKS(comp::SUPPORT_FIRST) < treq) {
        RC(rc::ICOMP) = 124;
        B_EMIT_MESSAGE(748, msg::WARNING, ZTKS(comp::SUPPORT_FIRST), treq);
    }
    w(vsr::CHECK_HEIGHT) = h;
    w(vsr::CHECK_DIAMETER) = D;
    w(vsr::CHECK_WEIGHT) = W;
    w(vsr::CHECK_LEVER) = ep;
    // The sum is divided by 1.25 so that it compares with S directly: a sum of 22000 becomes 17600
    // and passes at S = 20000.
    const float sc = (safe_div(6 * D * f * W * ep * K, h * h * t * t) + sp) / 1.25f;
    w(vsr::COMBINED_STRESS) = sc;
    if (S < sc && settled) {
        RC(rc::ICOMP) = 47;
        B_EMIT_MESSAGE(722, msg::WARNING, sc, S);
    }
    // The warnings above change the component they are charged to, so the value found on entry is
    // put back.
    RC(rc::ICOMP) = saved;
}

// Reads the lug height and gusset thickness from the record, so B_LUG_SUPPORT's sizing has to be
// in place first.
void B_LUG_LOAD_PLATE() {
    const float W = w(vsr::WEIGHT), N = w(vsr::SUPPORT_COUNT), tg = w(vsr::GUSSET_THICKNESS),
                ar = w(vsr::RADIAL_PROJECTION), b = w(vsr::GUSSET_SPACING),
                Db = w(vsr::BOLT_CIRCLE), Ys = w(vsr::SUPPORT_YIELD), h = w(vsr::LUG_HEIGHT);
    w(vsr::GIVEN_MOMENT) = X(1609);
    const float Wp = std::max(ZDIMA(comp::GENERAL_CODES), W);
    w(vsr::WEIGHT_USED) = Wp;
    const float ext = selected_moment();
    w(vsr::EXTERNAL_MOMENT) = ext;
    const float M = X(1609) + ext;
    w(vsr::MOMENT) = M;
    w(vsr::WEIGHT_SHARE) = safe_div(Wp, N);
    w(vsr::MOMENT_SHARE) = safe_div(4 * M, Db * N);
    w(vsr::OVERTURNING_SHARE) = safe_div(4 * M, Db);
    // Fmin is positive only when the moment lifts a support off. Shares of 10000 from weight and
    // 2000 from moment give Fmin = -8000 and Fmax = 12000.
    const float Fmin = w(vsr::MOMENT_SHARE) - w(vsr::WEIGHT_SHARE),
                Fmax = w(vsr::WEIGHT_SHARE) + w(vsr::MOMENT_SHARE);
    w(vsr::F_MIN) = w(vsr::F_MIN_COPY) = Fmin;
    w(vsr::F_MAX) = w(vsr::F_MAX_COPY) = Fmax;
    w(vsr::PLATE_SPACING) = b;
    // Base plate in bending between the gussets.
    float tp = ZTKS(comp::SUPPORT_FIRST) > 0 ? ZTKS(comp::SUPPORT_FIRST) : tg;
    const float L = b + tg;
    // The load is spread over the width across both gussets, while the span L runs between their
    // centres. For Fmax = 12000, b = 7 and tg = 0.5, q is 1500 and the line moment 1500 * 7.5^2 /
    // 8 = 10547.
    const float q = safe_div(Fmax, b + 2 * tg);
    w(vsr::PLATE_LINE_LOAD) = q;
    w(vsr::PLATE_MOMENT_LINE) = q * L * L / 8;
    w(vsr::PLATE_MOMENT_POINT) = Fmin * L / 4;
    const float Mp = std::max(w(vsr::PLATE_MOMENT_LINE), w(vsr::PLATE_MOMENT_POINT));
    w(vsr::PLATE_MOMENT) = Mp;
    const float wp = X(1640) > 0 ? X(1640) : B_ROUND_TO_STEP(0.75f * ar, 1.0f, RC(1));
    const float allow = 0.9f * Ys;
    w(vsr::PLATE_ALLOWABLE) = allow;
    float sigma = safe_div(6 * Mp, wp * tp * tp);
    // Thickens the plate until its stress is allowable. With Mp = 10547, wp = 6 and an allowable
    // of 32400, 0.5 gives 42188, 0.5625 gives 33333 and 0.625 gives 27000, where it stops.
    for (int i = 0;; ++i) {
        sigma = wp > 0 && tp > 0 ? 6 * Mp / (wp * tp * tp) : sigma;
        if (wp > 0 && tp > 0 && sigma <= allow) break;
        // A given plate is not thickened; it gets one warning and keeps its thickness.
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
        // The fallback step keeps the loop advancing when no rounding step is set.
        tp += RC(1) > 0 ? RC(1) : 0.0625f;
    }
    w(vsr::PLATE_STRESS) = sigma;
    w(vsr::PLATE_GUSSET) = tg;
    w(vsr::PLATE_WIDTH) = wp;
    w(vsr::PLATE_THICKNESS_USED) = tp;
    w(vsr::PLATE_THICKNESS) = tp;
    w(vsr::PLATE_PROJECTION) = ar;
    // Gusset values.
    const float ap = ar - RC(rc::LENGTH_FACTOR);
    w(vsr::GUSSET_ARM) = ap;
    w(vsr::GUSSET_HEIGHT) = h;
    w(vsr::HALF_PROJECTION) = ar / 2;
    w(vsr::GUSSET_F_MIN) = safe_div(Fmin * ap, h);
    w(vsr::GUSSET_F_MAX) = safe_div(Fmax * ap, h);
    // The gusset moment repeats the base plate scheme: the same loaded width and span, but with
    // the force Fmax * ap / h.
    const float qg = safe_div(w(vsr::GUSSET_F_MAX), b + 2 * tg);
    w(vsr::GUSSET_LINE_LOAD) = qg;
    const float Mg = qg * (b + tg) * (b + tg) / 8;
    w(vsr::GUSSET_MOMENT) = Mg;
    w(vsr::GUSSET_PLATE_STRESS) = safe_div(6 * Mg, tp * (ar / 2) * (ar / 2));
    // The angle comes from half the projection over the height: ar = 8 and h = 12 give atan(4 /
    // 12), about 18.4 degrees.
    const float theta = std::atan(safe_div(ar - ar / 2, h));
    w(vsr::GUSSET_ANGLE) = theta * kDegreesPerRadian4;
    w(vsr::GUSSET_OFFSET) = ap - ar / 2;
    const float c2 = std::cos(theta) * std::cos(theta);
    w(vsr::GUSSET_STRESS) = safe_div(0.5f * Fmax, c2 * tg * ar) * (safe_div(6 * ap, ar) + 1);
}

}  // namespace hx
