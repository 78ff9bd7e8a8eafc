// B_LUG_SUPPORT_CODE4: each bracket of a vertical vessel by the EN-type rules
// for bracket loads on a cylindrical shell (EN 13445-3 clause 16.10 style):
// the bending limit stress 1.25 K1 f from nu1, nu2 and K13, and the allowable
// bracket load against the largest load per bracket. The values go to
// VERT_SUPPORT_DATA for the EN support report.
#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "parts/assembly/support_common.h"
#include "parts/assembly/vertical_support_record.h"
#include "parts/assembly/vertical_supports.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/round_to_step.h"

namespace hx {

BracketLimits bracket_limits(float lambda, float sigma_m, float f, bool pad) {
    BracketLimits r;
    r.lambda = lambda;
    r.nu2 = safe_div(sigma_m, 1.25f * f);
    r.K13 = pad ? 1 / std::sqrt(0.36f + 0.5f * lambda + 0.5f * lambda * lambda)
                : 1 / std::sqrt(0.36f + 0.4f * lambda + 0.02f * lambda * lambda);
    r.nu1 = std::min(0.08f * lambda, pad ? 0.4f : 0.3f);
    r.K1 = bending_limit_factor(r.nu1, r.nu2);
    r.sigma_b = 1.25f * r.K1 * f;
    return r;
}

void B_LUG_SUPPORT_CODE4() {
    Cells<float, 36>& v = engine().vert_support.word;
    // Shell data: inside diameter, corrosion allowance, analysis thickness,
    // design stress and pressure of the shell.
    const float c = A(17, comp::SHELL);
    const float d1 = ZOD(comp::SHELL) - 2 * ZTKS(comp::SHELL);
    const float ea = ZTKS(comp::SHELL) - c;
    const float f = engine().main_matl.cylinder[0](4);
    const float P = RC(70);
    if (!(ea > 0) || !(f > 0) || !(d1 > 0)) {
        // The rule has no basis without the shell's thickness and stress.
        SEND_HOST_LINE(
            "B_LUG_SUPPORT_CODE4 - no shell analysis thickness or design stress: bracket check "
            "skipped");
        return;
    }
    const float W = v(vsd::WEIGHT), N = v(vsd::COUNT), h = v(vsd::LUG_HEIGHT),
                ar = v(vsd::PROJECTION), tg = v(vsd::GUSSET_THICKNESS), b = v(vsd::SPACING);
    const float e = ZDIMI(comp::SUPPORT_FIRST),
                p = ZDIMJ(comp::REAR_COVER) > 0 ? ZDIMJ(comp::REAR_COVER) : 0.0f;
    const float M = X(1609) + selected_moment();
    const float Deq = d1 + 2 * c;
    // Horizontal force on the supports: the larger wind or seismic support
    // force where the loads give one, else none.
    const float FH = std::max(A(20, comp::SHELL_SIDE_2), A(21, comp::SHELL_SIDE_2));
    const float F1 = safe_div(W, N) + safe_div(4 * M, (2 * (ea + e + p) + Deq) * N);
    v(vsd::MOMENT) = M;
    v(vsd::ANALYSIS_THICKNESS) = ea;
    v(vsd::DEQ) = v(vsd::DEQ_COPY) = Deq;
    v(vsd::WEIGHT_COPY) = W;
    v(vsd::BRACKET_LOAD) = F1;
    v(vsd::HORIZONTAL_FORCE) = FH;
    v(vsd::HORIZONTAL_SHARE) = safe_div(FH, N);
    v(vsd::PAD) = p;
    v(vsd::ECCENTRICITY) = e;
    v(vsd::TG_PLUS_B) = tg + b;
    v(vsd::BEARING_WIDTH) = B_ROUND_TO_STEP(2 * tg + 1.5f * b, 1.0f, RC(1));
    v(vsd::FOUR_TG_PLUS_B) = 4 * tg + b;
    v(vsd::HEIGHT) = h;
    v(vsd::HEIGHT_PLUS_EDGE) = h + RC(14);
    v(vsd::S2) = 0;
    v(vsd::S36) = 0;
    v(vsd::GUSSET) = tg;
    v(vsd::S2_OVER_DEQ) = safe_div(v(vsd::S2), Deq);
    v(vsd::TG_PLUS_B_OVER_H) = safe_div(tg + b, h);
    v(vsd::COUNT_COPY) = N;
    v(vsd::DESIGN_STRESS) = f;
    const float sigma_m = safe_div(P * Deq, 2 * ea);
    v(vsd::MEMBRANE_STRESS) = sigma_m;
    const bool pad = p > 0;
    const float height = pad ? h + RC(14) : h;
    const BracketLimits k = bracket_limits(safe_div(height, std::sqrt(Deq * ea)), sigma_m, f, pad);
    const float arm = safe_div(v(vsd::HORIZONTAL_SHARE) * (ar / 2), F1);
    const float Fall = pad ? safe_div(k.sigma_b * ea * ea * height, (e + p + arm) * k.K13)
                           : safe_div(k.sigma_b * ea * ea * h, k.K13 * (arm + e)) *
                                 std::min(1.0f, safe_div(tg + b, h) + 0.5f);
    v(vsd::K13) = k.K13;
    v(vsd::LAMBDA) = k.lambda;
    v(vsd::NU1) = k.nu1;
    v(vsd::NU2) = k.nu2;
    v(vsd::K1) = k.K1;
    v(vsd::BENDING_LIMIT) = k.sigma_b;
    v(vsd::ALLOWABLE_LOAD) = Fall;
    if (Fall < F1) {
        RC(rc::ICOMP) = 47;
        B_EMIT_MESSAGE(823, msg::WARNING, F1, Fall);
    }
}

}  // namespace hx
