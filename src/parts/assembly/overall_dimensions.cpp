// B_OVRDIM: the lengths of the vessel along its axis once the pressure
// parts, flanges and bundle are sized: each end's cylinder and overall
// length, the shell length, the length over the tubesheets and the overall
// length; then the bundle removal length, the baffle spans and results, and
// the stiffening-ring coverage checks of a kettle.
#include "parts/assembly/overall_dimensions.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/run_control.h"
#include "entry/results_writer.h"
#include "parts/assembly/support_common.h"
#include "parts/bundle/kettle_lengths.h"
#include "parts/bundle/tube_spans.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

constexpr int kClearance = 14;  // RUN_CONTROL: 2 in or 50 mm

// Up to the thickness step; a length of 0 stays 0 (the rounding would shift
// it below 0 by its tolerance).
float round_up(float v) {
    return v != 0 ? B_ROUND_TO_STEP(v, 1.0f, RC(1)) : 0.0f;
}

bool open_type(int64_t f) {
    const auto t = trunc_to_int64(ZTYP(f));
    return t == 14 || t == 41 || t == 42 || t == 54 || t == 55;
}

// Flange stack s(f): thickness less facing depth plus hub.
float stack(int64_t f) {
    return ZTKS(f) - ZDIMB(f) + ZDIMC(f);
}

// The stacks of one end's flange pair (A, w) and the same as spacers (B, v).
struct EndStacks {
    float A = 0, w = 0, B = 0, v = 0;
};

// The lengths of one end (cylinder i, head i + 3); returns its stacks.
EndStacks end_lengths(int64_t i, int64_t p1, int64_t p2, float u) {
    EndStacks s;
    const int64_t h = i + 3;
    s.A = stack(p1);
    s.w = stack(p2);
    s.B = open_type(p1) ? 0.0f : s.A;
    s.v = open_type(p2) ? 0.0f : s.w;
    const bool cylinder = ZMAT(i) > 0, head = ZMAT(h) > 0;
    if (!cylinder && !head) return s;

    // A bonnet (head without cylinder) takes the tubesheet-side stack.
    if (head) {
        if (!cylinder && !(i == 3 && ZTYP(6) == 5)) {
            // Once per run: a repeat takes back what the step added before
            // unless the head calculation has set the values anew since.
            BONNET_STACK_MEMORY& m = engine().bonnet_stack;
            const auto j = static_cast<std::size_t>(h);
            if (m.set[j] && ZNO(h) == m.left_straight[j]) ZNO(h) -= m.added[j];
            if (m.set[j] && ZDIMB(h) == m.left_depth[j]) ZDIMB(h) -= m.added[j];
            ZNO(h) += s.B;
            ZDIMB(h) += s.B;
            m.added[j] = s.B;
            m.left_straight[j] = ZNO(h);
            m.left_depth[j] = ZDIMB(h);
            m.set[j] = true;
        }
        if (ZTYP(i) == 26) ZDIMB(h) = ZDIMD(129);
    }
    if (cylinder) {
        float L = 0;
        if (ZDIMA(h) > 0) {
            L = ZDIMA(h) - ZDIMB(h) - s.w - s.A + s.B + s.v;
        } else if (ZDIMD(i) <= 0) {
            L = s.B + ZDIMC(i) + s.v;
            if (i == 4 && ZTKS(125) == 3) {
                const float L4 =
                    round_up(6.5f * u + 3 * ZOD(102) + ZTKS(25) - ZDIMB(25) + ZTKS(12) + ZTKS(16) -
                             ZDIMF(11) + ZTKS(32) + ZDIMA(6) + ZTKS(7) - ZDIMB(7) - ZTKS(36) - s.w);
                L = X(202) == 5 ? L4 : std::max(L, L4);
            }
        } else {
            const float Dg = ZDIMD(i), f1 = 1.0f;
            const float g = Dg - s.w - s.A + s.B + s.v;
            if (g >= 0)
                L = s.B + f1 + s.v <= Dg ? g : s.B + s.v + Dg;
            else if (s.w > 0 || s.A > 0)
                L = Dg;
            else if (s.v > 0 || s.B > 0)
                L = s.B + s.v + Dg;
            else
                L = g;
        }
        if (i == 4 && ZTKS(125) == 3 && ZDIMA(h) <= 0 && ZDIMD(4) > 0)
            L = ZDIMD(4) - s.w - s.A + s.B + s.v;
        L = round_up(L);
        ZDIMA(i) = L < 0 ? 0.0f : L;
    }
    if (i == 3 && ZTYP(3) >= 51 && ZTYP(3) < 70 && ZTYP(6) == 5)
        ZDIMA(6) = ZDIMG(25) + ZDIMB(6);
    else if (ZDIMA(h) <= 0)
        ZDIMA(h) = s.w + s.A - s.B - s.v + ZDIMA(i) + ZDIMB(h);
    A(21, i) = ZDIMA(h) - ZDIMB(h);
    ZDIMH(h) = ZDIMA(h);
    if (i <= 3 && ZTYP(h) == 1 && ZMAT(116 + i) > 0) {
        const int64_t ts = i == 2 ? 11 : 12;
        ZDIMA(h) -= ZDIMC(ts);
        ZDIMH(h) = ZDIMA(h);
    }
    return s;
}

bool joined_cylinder(int64_t i) {
    return ZTYP(i) == 32 || ZTYP(i) == 33;
}

// Largest vapour nozzle (location 8) with its dome head.
float largest_vapour_nozzle() {
    float c = 0;
    for (int64_t j = 61; j <= 70; ++j) {
        if (ZNO(j) != 8) continue;
        c = std::max(c, ZOD(j));
        if (ZMAT(j + 10) > 0) c = std::max(c, ZOD(j + 10));
    }
    return c;
}

// 12.105 step 1: the length needed to pull a removable bundle.
void bundle_removal_length(float u) {
    if (ZTKS(125) == 1) return;
    const float a6 = B_ROUND_TO_STEP(6 * u, -1.0f, RC(1));
    const float Lt = ZDIMB(38);
    float pull = ZDIMA(6) + a6 + Lt;
    if (X(202) == 7)
        pull = ZDIMH(1) / 2 + a6 + Lt;
    else if (X(202) == 8)
        pull = a6 + Lt;
    A(19, 38) = B_ROUND_TO_STEP(pull, 1.0f, 1.0f);
    if (X(151) > 0) A(19, 38) = X(151);
}

void baffle_results() {
    if (X(1227) == 8) return;
    float span = 0, k = 0, kl = 0;
    B_TUBE_SPANS(span, k, kl, ZTKS(11));
    auto whole = [](float v) { return static_cast<int32_t>(trunc_to_int64(v)); };
    write_result_real("BafEndLngAtFrHd", A(28, 41));
    write_result_real("BafEndLngAtReHd", A(28, 42));
    write_result_real("BafSpcIn", ZDIMD(39));
    write_result_real("BafSpcOut", ZDIMF(39));
    write_result_real("BafSpcCenInOut", A(30, 41));
    write_result_real("BafSpcCenHShl", A(30, 42));
    write_result_int("BafSupNumIn", whole(A(28, 44)));
    write_result_int("BafSupNumOut", whole(A(29, 44)));
    write_result_int("BafSupNumInterm", whole(A(27, 44)));
    write_result_int("BafSupNum", whole(A(20, 39)));
    write_result_int("SuppNumCenNoz", whole(A(30, 44)));
    write_result_int("SuppNumatCenHShl", whole(A(31, 44)));
    write_result_real("BafNum", ZNO(39));
    write_result_real("BafSpcCC", ZDIME(39));
    write_result_real("BafThk", ZTKS(39));
    write_result_real("BafOD", ZOD(39));
    write_result_real("BafCutPerc", ZDIMB(39));
}

// The flag word (word 1) of stiffening-ring record n of the shell side.
float ring_flag(int64_t n) {
    int64_t status = 0;
    DSKIO(1, n, 0, 183, status);
    return status == 0 ? engine().records.read.word(1) : 0.0f;
}

// 12.105 step 3: the stiffening rings of a kettle under external pressure
// must cover the kettle and reducer lengths.
void kettle_checks() {
    if (trunc_to_int64(ZDIMG(123)) >= 2) return;
    const float E = std::fabs(RC(rc::SHELL_EXTERNAL_PRESSURE));
    if (E <= 0) return;
    if (ZTKS(125) == 1 && ZTYP(1) == 60) {
        const bool any2 = ring_flag(2) == 2 || ring_flag(3) == 2 || ring_flag(4) == 2;
        A(24, 183) = any2 ? 2.0f : ring_flag(1);
    }
    if (X(203) != 6 || A(23, 127) > 0 || A(24, 183) > 1) return;
    const float L1 = (ZNO(183) + 1) * A(18, 183), L2 = (ZNO(184) + 1) * A(18, 184);
    const float L3 = A(28, 126);
    const float Lk =
        ZTKS(125) == 1 ? ZNO(127) : ZDIMA(1) + ZDIMA(126) + ZDIMA(127) - ZNO(7) + ZDIMA(7) / 3;
    if (L1 < Lk) {
        RC(rc::ICOMP) = 127;
        B_EMIT_MESSAGE(843, msg::WARNING, 0.0f, 0.0f);
    }
    if (L3 < Lk && ZTKS(126) < ZTKS(127)) {
        RC(rc::ICOMP) = 126;
        B_EMIT_MESSAGE(844, msg::WARNING, 0.0f, 0.0f);
    }
    if (L2 < Lk && ZTKS(1) < ZTKS(126)) {
        RC(rc::ICOMP) = 1;
        B_EMIT_MESSAGE(845, msg::WARNING, 0.0f, 0.0f);
    }
}

}  // namespace

void B_OVRDIM() {
    host_status_line(1, " B_OVRDIM - Calculation of overall dimensions");
    const float u = length_factor();
    const float kind = ZTKS(125);
    const float Lt = ZDIMB(38);
    const float d0 = ZMAT(31) > 0 ? ZDIMC(11) : ZDIMG(11);

    // 2. The ends: front, rear, shell cover.
    end_lengths(2, 17, 19, u);
    end_lengths(3, 18, 20, u);
    const EndStacks cover = end_lengths(4, 20, 23, u);

    // 3. Shell-side stacks.
    float e8 = ZDIMF(11);
    if (kind == 5) e8 = ZMAT(35) > 0 ? ZDIMC(11) : 0.0f;
    float S21 = ZTKS(21) - ZDIMB(21) + ZDIME(21) + ZDIMC(21);
    const float S21o = open_type(21) ? 0.0f : S21;
    float S22 = ZDIME(22) + ZTKS(22) + ZDIMC(22);
    if (RC(rc::CODE_OPTION) == 3 && ZTYP(21) == 41) S22 = ZTKS(22) - ZDIMB(22) + ZDIMC(22);
    const float S22o = open_type(22) ? 0.0f : S22;
    const float S23 = ZTKS(23) - ZDIMB(23) + ZDIME(23) + ZDIMC(23);
    const float S23o = open_type(23) ? 0.0f : S23;
    const float Tt = ZTKS(11) + ZTKS(12) + ZTKS(13) + ZTKS(14) + ZTKS(15) + ZTKS(16);
    const float bundle_ends = ZDIMG(37) + ZDIMI(37);

    ZNO(1) = 1;
    ZNO(126) = 0;
    if (kind == 1 && ZTYP(1) != 60) {
        // 4. Fixed tubesheets.
        ZDIMA(12) = Lt - bundle_ends - ZDIMC(11) - ZDIMC(12);
        A(16, 1) = ZDIMA(12) - ZDIMG(11) - ZDIMG(12);
        ZDIMA(1) = Lt - Tt - bundle_ends + 2 * e8;
        if (ZDIMD(1) > 0) {
            ZDIMA(12) += ZDIMD(1) - ZDIMA(1);
            ZDIMA(1) = ZDIMD(1);
        }
        ZDIMA(13) = ZDIMA(16) = ZDIMA(12);
    } else if (kind == 1) {
        // 5. A mirrored shell: two shell pieces and reducers about a centre
        // cylinder.
        ZDIMA(12) = Lt - ZDIMC(11) - ZDIMC(12) - bundle_ends;
        ZDIMA(127) = (Lt - Tt - bundle_ends + 2 * e8) - 2 * (ZDIMA(1) + ZDIMA(126));
        ZNO(127) = 2 * (ZDIMA(1) + ZDIMA(126)) + ZDIMA(127);
        ZNO(1) = 2;
        ZNO(126) = 2;
        A(16, 1) = ZDIMA(12) - ZDIMG(11) - ZDIMG(12);
        ZDIMA(13) = ZDIMA(16) = ZDIMA(12);
    } else if (kind == 2) {
        // 6. U-tube bundles: the shell reaches past the bends.
        const float c = largest_vapour_nozzle();
        const float a7 = ZTYP(7) == 1 && c == 0 ? 4 * u : 0.0f;
        ZDIMA(7) = round_up(ZDIMA(7));
        const float Lb = 1.75f * c + a7 + ZTKS(7) + ZOD(1) / 2 + e8 - ZTKS(11) - ZTKS(13) -
                         ZTKS(15) - ZDIMG(37) + Lt;
        float Ls = ZDIMD(1) > 0 ? ZDIMD(1) : Lb + (X(1814) == 3 ? ZOD(1) / 2 : 0.0f);
        Ls = round_up(Ls);
        ZDIMA(16) = Lt - ZTKS(11) - ZTKS(13) - ZTKS(15) - ZDIMG(37);
        ZDIMA(12) = ZMAT(23) > 0 ? Ls : Ls + ZDIMA(7);
        const float x = ZMAT(22) > 0 ? ZDIMA(12) : ZDIMA(12) - ZDIMA(7);
        ZDIMA(1) = x - S22 + S22o + S21o - S21;
        ZDIMA(13) = ZDIMA(12) - e8 - d0 + ZTKS(11) + ZTKS(15);
    } else if (kind == 3) {
        // 7. Floating heads.
        float a = 0;
        if (ZTYP(7) == 1 || ZTYP(7) == 4) {
            ZDIMA(12) = ZDIMD(1) > 0 ? ZDIMD(1) : ZDIMB(6) + RC(kClearance) - ZDIMG(37) + Lt + e8;
            ZDIMA(1) = ZDIMA(12) - S21 + S21o - S23 + S23o;
        } else {
            if (X(202) == 5 && ZDIMD(4) > 0)
                ZDIMA(4) = ZDIMD(4) - cover.w - cover.A + cover.B + cover.v;
            a = ZMAT(22) > 0 || ZMAT(23) > 0 ? 0.0f : ZDIMA(7);
            ZDIMA(12) = ZDIMD(1) > 0
                            ? ZDIMD(1)
                            : Lt - ZDIMI(37) - ZTKS(12) - ZTKS(16) - ZTKS(14) - ZTKS(35) +
                                  ZDIMF(11) - ZTKS(25) + ZDIMB(25) - 3 * ZOD(102) - 0.5f * u -
                                  ZTKS(11) - ZTKS(13) - ZTKS(15) - ZDIMG(37) + a;
            ZDIMA(1) = S21o - S22 + S22o - S21 - a + ZDIMA(12);
        }
        ZDIMA(13) = ZDIMA(12) - d0 + ZTKS(11) + ZTKS(15) - e8 - a;
        ZDIMA(16) = ZDIMA(13);
    } else if (kind == 4) {
        // 8. Kettles.
        B_NOZZLE_SPACING(S21, S21, e8, d0);
    } else if (kind == 5) {
        // 9. No tube side: the given shell length throughout.
        ZDIMA(1) = ZDIMA(12) = ZDIMA(13) = ZDIMA(16) = ZDIMD(1);
    }

    // 10. Rounding.
    ZDIMA(1) = round_up(ZDIMA(1));
    ZDIMA(12) = round_up(ZDIMA(12));
    ZDIMA(13) = round_up(ZDIMA(13));
    ZDIMA(16) = round_up(ZDIMA(16));
    if (ZDIMA(5) > 0) ZDIMA(5) = round_up(ZDIMA(5));
    if (ZDIMH(5) > 0) ZDIMH(5) = round_up(ZDIMH(5));
    if (ZDIMA(6) > 0) ZDIMA(6) = round_up(ZDIMA(6));
    if (ZDIMA(7) > 0) ZDIMA(7) = round_up(ZDIMA(7));

    // 11. Overall length.
    const bool extended = kind == 1 && ZNO(12) == 3 && (joined_cylinder(2) || joined_cylinder(3));
    const float ef = extended ? ZTKS(11) - ZDIMF(11) - ZDIMG(11) : 0.0f;
    const float er = extended ? ZTKS(12) - ZDIMF(12) - ZDIMG(12) : 0.0f;
    float ex = 0;
    if (ZTYP(3) >= 81 && ZTYP(3) <= 83) {
        ex = ZTKS(26) + ZTKS(32);
        ZDIMD(26) = ex;
    }
    if (kind == 1) {
        ex = (joined_cylinder(2) && ZNO(12) == 2 ? -ZDIMG(11) : 0.0f) +
             (joined_cylinder(3) && ZNO(12) == 2 ? -ZDIMG(12) : 0.0f);
    }
    const float m = kind == 1 && joined_cylinder(2) && ZNO(12) == 3 ? ZDIMA(1) : ZDIMA(13);
    ZDIMA(15) = ZDIMA(6) + ZDIMA(5) + ZDIMA(7) + ef + er + ex + m;
    if (kind == 3 && ZTYP(3) > 50 && ZTYP(3) < 70) ZDIMA(15) = ZDIMA(13) + ZDIMA(5) + ZDIMA(7);
    if (kind == 4 || (kind == 2 && ZMAT(23) <= 0)) ZDIMA(15) = ZDIMA(13) + ZDIMA(5);

    bundle_removal_length(u);
    baffle_results();
    kettle_checks();
}

}  // namespace hx
