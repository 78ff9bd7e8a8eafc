/*
 * One pass over the shared component arrays sets the kettle's axial dimensions. The nozzles coded
 * 8 fix the vapour space w, the rear head type and tube length fix the share k, and both feed the
 * cylinder length, the sums built on it and the nozzle positions. The order matters, because each
 * step reads lengths stored by the ones before it. x1 and x2 go back to the caller rounded.
 */
#include "parts/bundle/kettle_lengths.h"

#include <algorithm>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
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
    const bool no_ring = ZTYP(comp::KETTLE_WEIR) == -1;
    const float g = no_ring ? 0.0f : 4 * lf;

    // Vapour space over the vapour nozzles (location code 8); the last
    // such nozzle decides.
    float d = 0;
    for (int j = 1; j <= 10; ++j) {
        const int n = 60 + j;
        if (!(ZMAT(n) > 0) || ZNO(n) != 8) continue;
        const float dome = ZMAT(comp::nozzle_dome_head(j)) > 0
                               ? 2 * ZDIMC(comp::nozzle_dome_cylinder_pad(j))
                               : 0.0f;
        // With lf = 1, a pad value of 10, no dome and an outside diameter of 12, the largest of
        // the three is 24 and g makes it 28.
        d = std::max(12 * lf, std::max({2 * ZDIMC(comp::nozzle_pad(j)), dome, 2 * ZOD(n)}) + g);
    }
    const float w = std::max(6 * lf, d);

    // The default has to be in place before k is worked out, since both formulas below subtract
    // this length.
    if (!(ZDIMA(comp::SHELL) > 0)) ZDIMA(comp::SHELL) = 3 * RC(14);

    // The kettle cylinder's share of the bundle length.
    const float rear = ZTYP(comp::REAR_HEAD_CYLINDER);
    // A rear type outside 50 to 69 and 71 to 80 leaves k at 0, so the cylinder gets its length
    // from w alone.
    float k = 0;
    if (rear >= 71 && rear <= 80) {
        k = ZDIMB(comp::TUBES) - ZDIMA(comp::SHELL) - ZDIMA(comp::KETTLE_REDUCER) -
            ZTKS(comp::FRONT_TUBESHEET) - ZTKS(comp::FRONT_TUBESHEET_VALUES) -
            ZTKS(comp::FRONT_INNER_TUBESHEET) +
            (ZDIMI(comp::TUBES) - cell::front_tube_projection()) / 2;
        if (ZDIMC(comp::BODY_FLANGE_FIRST + 4) > 0)
            k -= ZTKS(comp::BODY_FLANGE_FIRST + 4) + ZDIMC(comp::BODY_FLANGE_FIRST + 4);
    } else if (rear >= 50 && rear <= 69) {
        k = round_up(ZDIMA(comp::REAR_COVER)) + ZDIMB(comp::TUBES) - cell::front_tube_projection() -
            cell::rear_tube_projection() - ZTKS(comp::FRONT_TUBESHEET) -
            ZTKS(comp::FRONT_INNER_TUBESHEET) - ZTKS(comp::FRONT_TUBESHEET_VALUES) -
            ZDIMA(comp::KETTLE_REDUCER) - ZDIMA(comp::SHELL) - ZTKS(comp::BODY_FLANGE_FIRST + 4) -
            ZDIMC(comp::BODY_FLANGE_FIRST + 4);
    }
    const float kp = k > 0 ? round_up(k) : 0.0f;

    if (!no_ring) {
        ZDIMA(comp::KETTLE_WEIR) = ZDIMB(comp::TUBES) - 0.5f * RC(2) + 3 * RC(14);
        if (rear >= 70) ZDIMA(comp::KETTLE_WEIR) += 0.5f * ZOD(comp::SHELL);
    }
    ZDIMA(comp::KETTLE_CYLINDER) =
        ZDIMD(comp::KETTLE_CYLINDER) > 0 ? ZDIMD(comp::KETTLE_CYLINDER) : round_up(w + kp);
    // The zone length only raises the shell length; the given length comes last so that it
    // overrides both the default and the zone.
    if (cell::cone_small_end_zone_length() > 0)
        ZDIMA(comp::SHELL) = std::max(cell::cone_small_end_zone_length(), ZDIMA(comp::SHELL));
    if (ZDIMD(comp::SHELL) > 0) ZDIMA(comp::SHELL) = ZDIMD(comp::SHELL);
    // ZNO holds a sum of lengths here, and the rear tubesheet's line reads it, so it must be set
    // first.
    ZNO(comp::KETTLE_CYLINDER) =
        ZDIMA(comp::KETTLE_CYLINDER) + ZDIMA(comp::KETTLE_REDUCER) + x1 - x2 + ZDIMA(comp::SHELL);
    ZNO(comp::SHELL) = 1;
    ZNO(comp::KETTLE_REDUCER) = 1;
    ZDIMA(comp::REAR_TUBESHEET) = ZDIMA(comp::SHELL_COVER) + ZNO(comp::KETTLE_CYLINDER);
    ZDIMA(comp::FRONT_INNER_TUBESHEET) = ZTKS(comp::FRONT_TUBESHEET) +
                                         ZTKS(comp::FRONT_TUBESHEET_VALUES) - d3 - d4 +
                                         ZDIMA(comp::REAR_TUBESHEET);

    // Axial position by location code c from the front tubesheet.
    const float base = ZTKS(comp::FRONT_TUBESHEET) + ZDIMA(comp::SHELL);
    // Codes 4 to 7 fall at the middles of four equal parts of kp: code 4 gives kp / 8, code 5
    // gives 3 * kp / 8. A return of 0 means no position, and the loops below then store nothing.
    auto position = [&](float c, bool fitting) -> float {
        if (c == 3) return base + ZDIMA(comp::KETTLE_REDUCER) / 2;
        if (c > 3 && c < 4) return fitting ? 0.0f : base + (c - 2.5f) * ZDIMA(comp::KETTLE_REDUCER);
        if (c >= 4 && c < 8) return base + ZDIMA(comp::KETTLE_REDUCER) + (c - 3.5f) * kp / 4;
        if (c == 8) return base + ZDIMA(comp::KETTLE_REDUCER) + kp + w / 4;
        return 0;
    };
    for (int n = 61; n <= 70; ++n) {
        if (!(ZMAT(n) > 0) || ZNO(n) < 3 || ZDIMA(n) > 0) continue;
        const float p = round_up(position(ZNO(n), false));
        if (p > 0) ZDIMA(n) = p;
    }
    // Fittings keep any nonzero position already present, even a negative one, while the nozzles
    // above keep only a positive one.
    for (int n = 51; n <= 60; ++n) {
        if (!(ZMAT(n) > 0) || ZNO(n) < 3 || ZDIMA(n) != 0) continue;
        const float p = round_up(position(ZNO(n), true));
        if (p > 0) ZDIMA(n) = p;
    }
}

}  // namespace hx
