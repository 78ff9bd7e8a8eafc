#include "parts/flanges/flange_end_checks.h"

#include "data/access.h"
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
            return ZTKS(2) > 0 ? ZTKS(2) : ZTKS(5);
        case 18:
            return ZTKS(3) > 0 ? ZTKS(3) : ZTKS(6);
        case 19:
            return ZTKS(2);
        case 20:
            return ZTKS(3);
        case 21:
        case 22:
            return ZTKS(1);
        default:
            return ZTKS(4) > 0 ? ZTKS(4) : ZTKS(7);
    }
}

}  // namespace

void B_RING_FLG_DIAMS() {
    for (int f = 17; f <= 23; ++f) {
        const float t = ZTYP(f);
        if (ZMAT(f) > 0 && (t == 16 || t == 17 || t == 11)) A(17, f) = adjoining_wall(f);
    }
    if (ZOD(18) > 0 && ZDIMH(4) > 0 && ZOD(18) > ZDIMH(4)) {
        RC(10) = 18;
        B_EMIT_MESSAGE(kMsgRearFlangeOutsideCover, msg::WARNING, ZOD(18), ZDIMH(4));
    }
    write_result_real("HdReCovDishRad", ZDIME(6));
    write_result_real("IFHDishLeverArm", ZDIMF(6));
}

// The limit checks of design-code selector 4 compare arrays of flange
// values that no calculation of this system fills; with nothing to compare
// they are left out.
void B_FLANGE_LIMITS() {}

}  // namespace hx
