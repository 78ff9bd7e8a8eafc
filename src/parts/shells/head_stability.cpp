// Stability of thin torispherical heads under internal pressure (knuckle
// buckling): ASME VIII-1 Appendix 1-4(f) for t/L below 0.002
// (B_TORI_SMALL_TL) and ASME VIII-2 paragraph 4.3.6 (B_DIV2_TORI_CHECK).
#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/record_word_ref.h"
#include "material/mat_prop_hook.h"
#include "parts/shells/head_record.h"
#include "parts/shells/heads.h"
#include "run/messages.h"
#include "util/round_to_step.h"

namespace hx {
namespace {

// Shared cap on both step-by-step thickness searches, so a pressure that cannot be reached still
// ends the loop; with a step of 0.01 it allows a rise of about 1000.
constexpr int kSearchBound = 100000;

// Word n of the head's records in the write buffer, numbered over them
// together (word w of record r is word 100 (r - 1) + w).
WordLvalue head_word(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
}


// C1 and C2 of 1-4(f) and 4.3.6 by r/D.
void c_factors(float r_over_d, float& c1, float& c2) {
    // The two branches nearly meet at r/D = 0.08, where C1 is 0.659 by the first and 0.660 by the
    // second, and C2 is 1.25 against 1.252, so the side the boundary falls on hardly matters.
    if (r_over_d <= 0.08f) {
        c1 = 9.31f * r_over_d - 0.086f;
        c2 = 1.25f;
    } else {
        c1 = 0.692f * r_over_d + 0.605f;
        c2 = 1.46f - 2.6f * r_over_d;
    }
}

// The angle beta = arccos((0.5 D - r) / (L - r)), the cosine held to -1..1.
float beta_of(float d, float crown, float knuckle) {
    const float den = crown - knuckle;
    // Equal crown and knuckle radii would divide by zero; the cosine is then taken as 1 and beta
    // as 0. For D = 100, L = 100, r = 6 the cosine is 44 / 94 = 0.468 and beta is 1.084 rad.
    float x = den != 0 ? (0.5f * d - knuckle) / den : 1.0f;
    x = std::clamp(x, -1.0f, 1.0f);
    return std::acos(x);
}

}  // namespace

// Tries the thickness th, and unless it was given raises it step by step, until the allowed
// knuckle pressure Pa reaches p. The trial thickness carries neither c nor the forming allowance;
// both are added back into required at the end. Both results stay 0 when the first trial passes,
// and thin_head_check acts only on positive ones, so 0 means that nothing has to change.
void B_TORI_SMALL_TL(float t, float crown, float knuckle, float d, float material,
                     float temperature, float p, float c, float forming, float given,
                     float& required, float& rounded) {
    float th = given > 0 ? given : t;
    const float step = RC(rc::REPORT_UNITS) > 1 ? 0.1f : 0.01f;
    required = rounded = 0.0f;
    const float rd = d > 0 ? knuckle / d : 0.0f;
    float c1 = 0, c2 = 0;
    c_factors(rd, c1, c2);
    float tt = temperature;
    // Each fetch gets its own fresh copy of the temperature, so the second does not depend on what
    // the first leaves in tt. The modulus is scaled by a million before use; the yield strength is
    // used as fetched.
    fetch_mat_prop(8, material, tt);
    const float modulus = engine().material.result(1) * 1e6f;
    tt = temperature;
    fetch_mat_prop(6, material, tt);
    const float sy = engine().material.result(1);
    const float beta = beta_of(d, crown, knuckle);
    // Without a modulus or a yield strength nothing can be checked.
    if (!(modulus > 0) || !(sy > 0) || !(d > 0)) return;

    bool raised = false, failed_given = false;
    float phi = 0, cd = 0, re = 0, pe = 0, py = 0, pck = 0, pa = 0;
    for (int trial = 0;; ++trial) {
        // phi grows with the square root of th, so the geometry has to be worked out again at
        // every trial. With D = 100, L = 100, r = 6 and th = 0.15, phi = 3.873 / 6 = 0.645 is
        // below beta = 1.084, so c = 44 / cos(0.438) = 48.6 and Re = 54.6.
        phi = knuckle > 0 ? std::sqrt(crown * th) / knuckle : 0.0f;
        cd = phi < beta ? (0.5f * d - knuckle) / std::cos(beta - phi) : 0.5f * d - knuckle;
        re = cd + knuckle;
        // Both denominators become zero at Re = 2r. The guarded quotients then give 0 instead of
        // an infinity, and Pa comes out as 0, which fails against a positive p.
        const float den_e = c2 * re * (re / 2.0f - knuckle);
        const float den_y = knuckle > 0 ? c2 * re * (re / (2.0f * knuckle) - 1.0f) : 0.0f;
        pe = den_e != 0 ? c1 * modulus * th * th / den_e : 0.0f;
        py = den_y != 0 ? sy * th / den_y : 0.0f;
        const float ratio = py != 0 ? pe / py : 0.0f;
        // The bands join without a noticeable jump: at Pe/Py = 1 the middle one gives 0.408 +
        // 0.192 = 0.6 of Py, and at 8.29 it gives 2.0 of Py, the cap above that.
        if (ratio <= 1.0f)
            pck = 0.6f * pe;
        else if (ratio <= 8.29f)
            pck = 0.408f * py + 0.192f * pe;
        else
            pck = 2.0f * py;
        pa = pck / 1.5f;
        if (pa >= p) break;
        // A given thickness is tried once and never raised; the failure is reported by message 706
        // and the trial's values are still recorded.
        if (given > 0) {
            B_EMIT_MESSAGE(706, msg::WARNING, 0.0f, 0.0f);
            failed_given = true;
            break;
        }
        // The search also stops before the wall would reach half the diameter. The last thickness
        // tried is then kept, although its Pa is still below p.
        if (trial >= kSearchBound || th + step >= 0.5f * d) {
            B_EMIT_MESSAGE(kMsgSearchBound, msg::LIMIT, th, static_cast<float>(trial));
            break;
        }
        th += step;
        raised = true;
    }
    if (raised || failed_given) {
        // For example th = 0.17 with c = 0.125 and a forming allowance of 0.05 gives required =
        // 0.345 before rounding.
        required = c + forming + th;
        rounded = B_ROUND_TO_STEP(required, 1.0f, RC(1));
    }
    // These words describe the last trial, so the intermediate values belong to the thickness
    // stored with them. The early return above leaves them unwritten.
    head_word(head::THIN_KNUCKLE_RADIUS) = knuckle;
    head_word(head::THIN_THICKNESS) = th;
    head_word(head::THIN_DIAMETER) = d;
    head_word(head::THIN_PRESSURE) = p;
    head_word(head::THIN_YIELD) = sy;
    head_word(head::THIN_MODULUS) = modulus;
    head_word(head::THIN_THICKNESS_TO_CROWN) = crown > 0 ? th / crown : 0.0f;
    head_word(head::THIN_KNUCKLE_RATIO) = rd;
    head_word(head::THIN_C1) = c1;
    head_word(head::THIN_C2) = c2;
    head_word(head::THIN_SE) = knuckle > 0 ? c1 * modulus * th / knuckle : 0.0f;
    head_word(head::THIN_A) = 0.5f * d - knuckle;
    head_word(head::THIN_B) = crown - knuckle;
    head_word(head::THIN_C) = cd;
    head_word(head::THIN_BETA) = beta;
    head_word(head::THIN_PHI) = phi;
    head_word(head::THIN_RE) = re;
    head_word(head::THIN_REQUIRED) = required;
    head_word(head::THIN_PE) = pe;
    head_word(head::THIN_PY) = py;
    head_word(head::THIN_PE_OVER_PY) = py != 0 ? pe / py : 0.0f;
    head_word(head::THIN_PCK) = pck;
    head_word(head::THIN_PA) = pa;
}

// Rates one thickness without touching the records, so the searches below can call it freely. It
// shares beta, C1 and C2 with the 1-4(f) check, but takes a fitted polynomial for Pck above G = 1
// and also limits the result by the crown's pressure.
Div2ToriRating div2_tori_rating(float d, float crown, float knuckle, float t, float s, float e,
                                float sy, float ey) {
    Div2ToriRating r;
    r.beta = beta_of(d, crown, knuckle);
    c_factors(d > 0 ? knuckle / d : 0.0f, r.c1, r.c2);
    r.phi = knuckle > 0 ? std::sqrt(crown * t) / knuckle : 0.0f;
    // The second case is the first with c = 0.5 D - r, to which adding r gives back 0.5 D.
    r.re = r.phi < r.beta ? (0.5f * d - knuckle) / std::cos(r.beta - r.phi) + knuckle : 0.5f * d;
    const float den_e = r.c2 * r.re * (r.re / 2.0f - knuckle);
    const float den_y = knuckle > 0 ? r.c2 * r.re * (r.re / (2.0f * knuckle) - 1.0f) : 0.0f;
    r.peth = den_e != 0 ? r.c1 * ey * t * t / den_e : 0.0f;
    r.py = den_y != 0 ? sy * t / den_y : 0.0f;
    const float g = r.py != 0 ? r.peth / r.py : 0.0f;
    r.g = g;
    // The polynomial is a multiple of Py. It is worked out for every G because the record keeps
    // it, but it enters Pck only above G = 1.
    r.poly = (0.77508f * g - 0.20354f * g * g + 0.019274f * g * g * g) /
             (1.0f + 0.19014f * g - 0.089534f * g * g + 0.0093965f * g * g * g);
    r.pck = g <= 1.0f ? 0.6f * r.peth : r.py * r.poly;
    r.pak = r.pck / 1.5f;
    r.pac = t > 0 ? 2.0f * s * e / (crown / t + 0.5f) : 0.0f;
    // The smaller of knuckle and crown governs, but a value that is not positive counts as absent
    // and leaves the rating to the other; with neither, Pa is 0.
    if (r.pak > 0 && r.pac > 0)
        r.pa = std::min(r.pak, r.pac);
    else
        r.pa = r.pak > 0 ? r.pak : r.pac > 0 ? r.pac : 0.0f;
    return r;
}

// Reports every limit that is broken but returns only the first, so the order of the tests decides
// which one the caller sees. A message number of 0 in the result means that all tested limits
// hold.
Div2HeadLimit div2_head_limit(float type, float ratio, float d, float crown, float knuckle,
                              float t) {
    Div2HeadLimit first;
    const auto out = [&](int64_t message, float value, float limit) {
        B_EMIT_MESSAGE(message, msg::ERROR, value, limit);
        if (first.message == 0) first = {message, value, limit};
    };
    // 4.3.7: ellipsoidal heads of 1.7 <= k <= 2.2.
    if (type == 2) {
        // An ellipsoidal head has to meet this and the limits below, which take the crown and
        // knuckle passed in. By the k formulas of net_thicknesses_and_radii, k = 2 gives L/D =
        // 0.90 and r/D = 0.17, inside both.
        if (ratio < 1.7f) out(kMsgDiv2HeadEllipseRatio, ratio, 1.7f);
        if (ratio > 2.2f) out(kMsgDiv2HeadEllipseRatio, ratio, 2.2f);
    }
    // 4.3.6: 0.7 <= L/D <= 1.0, r/D >= 0.06, 20 <= L/t <= 2000.
    const float l_d = d > 0 ? crown / d : 0.0f;
    const float r_d = d > 0 ? knuckle / d : 0.0f;
    if (l_d < 0.7f) out(kMsgDiv2HeadCrownRatio, l_d, 0.7f);
    if (l_d > 1.0f) out(kMsgDiv2HeadCrownRatio, l_d, 1.0f);
    if (r_d < 0.06f) out(kMsgDiv2HeadKnuckleRatio, r_d, 0.06f);
    // Without a thickness the slenderness is not tested, while a missing diameter makes both
    // ratios above 0 and reports them as too low.
    if (t > 0) {
        const float l_t = crown / t;
        if (l_t < 20.0f) out(kMsgDiv2HeadSlenderness, l_t, 20.0f);
        if (l_t > 2000.0f) out(kMsgDiv2HeadSlenderness, l_t, 2000.0f);
    }
    return first;
}

// Only the kettle reducer (126) and the covers 5 to 7 have data here; for other parts the outputs
// stay 0 and the result is false. All three values must be positive, since the rating needs each
// of them.
bool div2_head_material(int64_t k, float& s, float& sy, float& ey) {
    s = sy = ey = 0;
    const MAIN_MATL_DATA& m = engine().main_matl;
    if (k == 126) {
        s = m.kettle_reducer(4);
        sy = m.kettle_reducer(11);
        ey = m.kettle_reducer(14);
    } else if (k >= 5 && k <= 7) {
        const HeadMatlRecord& h = m.head[k - 5];
        s = h(11);
        sy = h(18);
        ey = h(21);
    }
    return s > 0 && sy > 0 && ey > 0;
}

// Finds by bisection the least thickness that carries the design pressure, unrounded. The pressure
// is read from the head's record, so it must be stored there before the call. When nothing can be
// rated, enough comes back unchanged.
float div2_tori_required(int64_t k, float d, float crown, float knuckle, float e, float enough) {
    float s = 0, sy = 0, ey = 0;
    if (!div2_head_material(k, s, sy, ey) || !(d > 0) || !(enough > 0)) return enough;
    const float p = head_word(head::DESIGN_PRESSURE);
    // Pa rises with t (the crown's Pac and the knuckle's Pak alike): halve
    // the bracket [0, enough] until it is a millionth of the thickness.
    float low = 0.0f, high = enough;
    // The width halves each time, so about 20 rounds reach the tolerance and 64 is only a cap.
    for (int n = 0; n < 64 && high - low > 1e-6f * enough; ++n) {
        const float mid = 0.5f * (low + high);
        if (div2_tori_rating(d, crown, knuckle, mid, s, e, sy, ey).pa >= p)
            high = mid;
        else
            low = mid;
    }
    // The upper end is either a thickness that passed or enough itself, which is never tested
    // here; the caller has to pass one that carries the pressure.
    return high;
}

void B_DIV2_TORI_CHECK(int64_t k, float type, float d, float crown, float knuckle, float& t,
                       float e, int64_t flag) {
    (void)type;
    if (!((k >= 5 && k <= 7) || k == 126)) return;
    const float step = RC(rc::UNIT_SYSTEM) < 2 ? 0.0625f : 1.0f;
    // Flag 1 rates t as it stands. Otherwise the first trial is already one step thicker, 0.5
    // becoming 0.5625 with the smaller step, and only flag 0 goes on raising it.
    float th = flag == 1 ? t : t + step;
    const float p = head_word(head::DESIGN_PRESSURE);
    head_word(head::DIV2_PRESSURE) = p;
    float s = 0, sy = 0, ey = 0;
    // Without the head's material data (the main-part data of Division 2
    // runs) nothing can be checked.
    if (!div2_head_material(k, s, sy, ey) || !(d > 0)) return;
    Div2ToriRating r;
    for (int trial = 0;; ++trial) {
        r = div2_tori_rating(d, crown, knuckle, th, s, e, sy, ey);
        if (r.pa >= p || flag != 0) break;
        if (trial >= kSearchBound || th + step >= 0.5f * d) {
            B_EMIT_MESSAGE(kMsgSearchBound, msg::LIMIT, th, static_cast<float>(trial));
            break;
        }
        th += step;
    }
    // The caller's t is replaced by the thickness last rated; on the early returns it keeps its
    // value.
    t = th;
    head_word(head::DIV2_DIAMETER) = d;
    head_word(head::DIV2_CROWN_RADIUS) = crown;
    head_word(head::DIV2_KNUCKLE_RADIUS) = knuckle;
    head_word(head::DIV2_THICKNESS) = th;
    head_word(head::DIV2_L_OVER_D) = d > 0 ? crown / d : 0.0f;
    head_word(head::DIV2_R_OVER_D) = d > 0 ? knuckle / d : 0.0f;
    head_word(head::DIV2_L_OVER_T) = th > 0 ? crown / th : 0.0f;
    // Stored before clamping, so it can lie outside -1 to 1 while the beta beside it comes from
    // the clamped cosine.
    head_word(head::DIV2_BETA_COSINE) = crown != knuckle ? (0.5f * d - knuckle) / (crown - knuckle) : 0.0f;
    head_word(head::DIV2_BETA) = r.beta;
    head_word(head::DIV2_PHI) = r.phi;
    head_word(head::DIV2_RE) = r.re;
    head_word(head::DIV2_C1) = r.c1;
    head_word(head::DIV2_C2) = r.c2;
    head_word(head::DIV2_YIELD) = sy;
    head_word(head::DIV2_PETH) = r.peth;
    head_word(head::DIV2_PY) = r.py;
    head_word(head::DIV2_G) = r.g;
    head_word(head::DIV2_SIX_TENTHS_PETH) = 0.6f * r.peth;
    head_word(head::DIV2_PCK_POLYNOMIAL) = r.poly;
    head_word(head::DIV2_PCK) = r.pck;
    head_word(head::DIV2_PAK) = r.pak;
    head_word(head::DIV2_PAC) = r.pac;
    head_word(head::DIV2_PA) = r.pa;
    head_word(head::DIV2_EFFICIENCY) = e;
    head_word(head::DIV2_MODULUS) = ey;
    if (r.pa < p) B_EMIT_MESSAGE(901, msg::WARNING, p, r.pa);
}

}  // namespace hx
