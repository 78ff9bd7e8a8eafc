#include "parts/bundle/kettle_lengths.h"

#include <algorithm>

#include "data/access.h"
#include "run/routine_trace.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

// Up to the next multiple of the run's length increment.
float round_up(float v) {
    return B_ROUND_TO_STEP(v, 1, RC(1));
}

}  // namespace

void B_NOZZLE_SPACING(float& x1, float& x2, float d3, float d4) {
    RoutineTagScope tag("KETF");
    const float lf = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
    x1 = round_up(x1);
    x2 = round_up(x2);
    const bool no_ring = ZTYP(46) == -1;
    const float g = no_ring ? 0.0f : 4 * lf;

    // Vapour space over the vapour nozzles (location code 8); the last
    // such nozzle decides.
    float d = 0;
    for (int j = 1; j <= 10; ++j) {
        const int n = 60 + j;
        if (!(ZMAT(n) > 0) || ZNO(n) != 8) continue;
        const float dome = ZMAT(70 + j) > 0 ? 2 * ZDIMC(160 + j) : 0.0f;
        d = std::max(12 * lf, std::max({2 * ZDIMC(90 + j), dome, 2 * ZOD(n)}) + g);
    }
    const float w = std::max(6 * lf, d);

    if (!(ZDIMA(1) > 0)) ZDIMA(1) = 3 * RC(14);

    // The kettle cylinder's share of the bundle length.
    const float rear = ZTYP(3);
    float k = 0;
    if (rear >= 71 && rear <= 80) {
        k = ZDIMB(38) - ZDIMA(1) - ZDIMA(126) - ZTKS(11) - ZTKS(15) - ZTKS(13) +
            (ZDIMI(38) - ZDIMG(37)) / 2;
        if (ZDIMC(21) > 0) k -= ZTKS(21) + ZDIMC(21);
    } else if (rear >= 50 && rear <= 69) {
        k = round_up(ZDIMA(6)) + ZDIMB(38) - ZDIMG(37) - ZDIMI(37) - ZTKS(11) - ZTKS(13) -
            ZTKS(15) - ZDIMA(126) - ZDIMA(1) - ZTKS(21) - ZDIMC(21);
    }
    const float kp = k > 0 ? round_up(k) : 0.0f;

    if (!no_ring) {
        ZDIMA(46) = ZDIMB(38) - 0.5f * RC(2) + 3 * RC(14);
        if (rear >= 70) ZDIMA(46) += 0.5f * ZOD(1);
    }
    ZDIMA(127) = ZDIMD(127) > 0 ? ZDIMD(127) : round_up(w + kp);
    if (A(21, 26) > 0) ZDIMA(1) = std::max(A(21, 26), ZDIMA(1));
    if (ZDIMD(1) > 0) ZDIMA(1) = ZDIMD(1);
    ZNO(127) = ZDIMA(127) + ZDIMA(126) + x1 - x2 + ZDIMA(1);
    ZNO(1) = 1;
    ZNO(126) = 1;
    ZDIMA(12) = ZDIMA(7) + ZNO(127);
    ZDIMA(13) = ZTKS(11) + ZTKS(15) - d3 - d4 + ZDIMA(12);

    // Axial position by location code c from the front tubesheet.
    const float base = ZTKS(11) + ZDIMA(1);
    auto position = [&](float c, bool fitting) -> float {
        if (c == 3) return base + ZDIMA(126) / 2;
        if (c > 3 && c < 4) return fitting ? 0.0f : base + (c - 2.5f) * ZDIMA(126);
        if (c >= 4 && c < 8) return base + ZDIMA(126) + (c - 3.5f) * kp / 4;
        if (c == 8) return base + ZDIMA(126) + kp + w / 4;
        return 0;
    };
    for (int n = 61; n <= 70; ++n) {
        if (!(ZMAT(n) > 0) || ZNO(n) < 3 || ZDIMA(n) > 0) continue;
        const float p = round_up(position(ZNO(n), false));
        if (p > 0) ZDIMA(n) = p;
    }
    for (int n = 51; n <= 60; ++n) {
        if (!(ZMAT(n) > 0) || ZNO(n) < 3 || ZDIMA(n) != 0) continue;
        const float p = round_up(position(ZNO(n), true));
        if (p > 0) ZDIMA(n) = p;
    }
}

}  // namespace hx
