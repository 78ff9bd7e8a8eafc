// Baffle outside diameter: TEMA RCB-4.3 diametral clearance between the
// shell inside diameter and the baffle, by the nominal shell size.
#include "parts/shells/baffle_diameter.h"

#include "data/access.h"
#include "data/components.h"
#include "util/round_to_step.h"

namespace hx {

void B_BAFFLE_OD() {
    const float lf = RC(rc::LENGTH_FACTOR);
    const float d = ZOD(comp::SHELL) - 2 * ZTKS(comp::SHELL);
    const float inches = d / lf;
    float k = 0.125f;
    if (inches > 84.5f)
        k = 0.4375f;
    else if (inches > 69.5f)
        k = 0.375f;
    else if (inches > 54.5f)
        k = 0.3125f;
    else if (inches > 39.5f)
        k = 0.25f;
    else if (inches > 17.5f)
        k = 0.1875f;
    float b = d - k * lf;
    if (RC(rc::UNIT_SYSTEM) > 1) b = B_ROUND_TO_STEP(b, 1.0f, 1.0f);

    float g = X(504);
    if (X(505) > 0 && !(X(504) > 0)) g = X(505) + 2 * ZTKS(comp::REAR_HEAD_CYLINDER);
    if (g > 0)
        ZOD(comp::REAR_HEAD_CYLINDER) = g;
    else
        ZOD(comp::REAR_HEAD_CYLINDER) = RC(rc::UNIT_SYSTEM) <= 1 ? b - RC(1) : b - 2.0f;
}

}  // namespace hx
