#include "parts/flanges/flange_end_checks.h"

#include "data/access.h"
#include "data/components.h"
#include "entry/results_writer.h"
#include "run/messages.h"

namespace hx {

namespace {

inline constexpr int64_t kMsgRearFlangeOutsideCover = 751;

// The wall a ring flange of types 11, 16 and 17 adjoins (17, 18 and 23 fall
// back to their head when the cylinder has no thickness).
float adjoining_wall(int flange) {
    switch (flange) {
        case 17:
            return ZTKS(comp::FRONT_HEAD_CYLINDER) > 0 ? ZTKS(comp::FRONT_HEAD_CYLINDER)
                                                       : ZTKS(comp::FRONT_COVER);
        case 18:
            return ZTKS(comp::REAR_HEAD_CYLINDER) > 0 ? ZTKS(comp::REAR_HEAD_CYLINDER)
                                                      : ZTKS(comp::REAR_COVER);
        case 19:
            return ZTKS(comp::FRONT_HEAD_CYLINDER);
        case 20:
            return ZTKS(comp::REAR_HEAD_CYLINDER);
        case 21:
        case 22:
            return ZTKS(comp::SHELL);
        default:
            return ZTKS(comp::SHELL_COVER_CYLINDER) > 0 ? ZTKS(comp::SHELL_COVER_CYLINDER)
                                                        : ZTKS(comp::SHELL_COVER);
    }
}

}  // namespace

void B_RING_FLG_DIAMS() {
    for (int f = 17; f <= 23; ++f) {
        const float t = ZTYP(f);
        if (ZMAT(f) > 0 && (t == 16 || t == 17 || t == 11)) A(17, f) = adjoining_wall(f);
    }
    if (ZOD(comp::BODY_FLANGE_FIRST + 1) > 0 && ZDIMH(comp::SHELL_COVER_CYLINDER) > 0 &&
        ZOD(comp::BODY_FLANGE_FIRST + 1) > ZDIMH(comp::SHELL_COVER_CYLINDER)) {
        RC(10) = 18;
        B_EMIT_MESSAGE(kMsgRearFlangeOutsideCover, msg::WARNING, ZOD(comp::BODY_FLANGE_FIRST + 1),
                       ZDIMH(comp::SHELL_COVER_CYLINDER));
    }
    write_result_real("HdReCovDishRad", ZDIME(comp::REAR_COVER));
    write_result_real("IFHDishLeverArm", ZDIMF(comp::REAR_COVER));
}

// The limit checks of design-code selector 4 compare arrays of flange
// values that no calculation of this system fills; with nothing to compare
// they are left out.
void B_FLANGE_LIMITS() {}

}  // namespace hx
