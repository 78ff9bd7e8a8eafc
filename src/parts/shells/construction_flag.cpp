/*
 * Decides by component number whether a part counts as joined directly to its flange, answering 1
 * or 0. B_MATCLASS_CHECK bounds the number and calls flag_of, which settles covers from types and
 * materials alone, then fetches the material class and passes the shell and the nozzles to their
 * own rules. The fetch leaves its answer in the engine's shared material results, so the class is
 * read straight after it.
 */
#include "parts/shells/construction_flag.h"

#include "data/access.h"
#include "data/components.h"
#include "material/mat_prop_hook.h"
#include "run/messages.h"

namespace hx {
namespace {

// Flange types that put a joint between the part and its flange.
bool joint_flange(float type) {
    return type == 41 || type == 42 || type == 54;
}

// Rules for the shell of a material class below 50; returns the flag.
float shell_flag() {
    const float kind = ZTKS(comp::TUBE_SIDE);
    float f = 0.0f;
    if (kind == 1) {
        if (RC(118) == 3) return 0.0f;
        for (int k = 115; k <= 117; ++k)
            if (ZTYP(k) > 0 && ZTYP(k) < 100) return 0.0f;
        if (ZTYP(comp::SHELL) == 60) return 0.0f;
    } else if (kind == 5) {
        if ((ZMAT(comp::FRONT_HEAD_CYLINDER) <= 0 && ZTYP(comp::BODY_FLANGE_FIRST + 2) == 41) ||
            ZTYP(comp::BODY_FLANGE_FIRST + 2) == 42 || ZTYP(comp::BODY_FLANGE_FIRST + 2) == 54 ||
            (ZMAT(comp::REAR_HEAD_CYLINDER) <= 0 && ZTYP(comp::BODY_FLANGE_FIRST + 3) == 41) ||
            ZTYP(comp::BODY_FLANGE_FIRST + 3) == 42 || ZTYP(comp::BODY_FLANGE_FIRST + 3) == 54 ||
            (ZMAT(comp::BODY_FLANGE_FIRST + 2) <= 0 && ZMAT(comp::BODY_FLANGE_FIRST + 4) <= 0) ||
            (ZMAT(comp::BODY_FLANGE_FIRST + 3) <= 0 && ZMAT(comp::BODY_FLANGE_FIRST + 5) <= 0) ||
            joint_flange(ZTYP(comp::BODY_FLANGE_FIRST + 4)) ||
            joint_flange(ZTYP(comp::BODY_FLANGE_FIRST + 5)))
            return 0.0f;
    } else {
        if (ZMAT(comp::BODY_FLANGE_FIRST + 4) > 0 &&
            joint_flange(ZTYP(comp::BODY_FLANGE_FIRST + 4)))
            return 0.0f;
        // With no material at this flange only shell cover type 4 can still qualify; f = 1 then
        // survives the early return below.
        if (ZMAT(comp::BODY_FLANGE_FIRST + 5) <= 0) {
            if (ZTYP(comp::SHELL_COVER) != 4) return 0.0f;
            f = 1.0f;
        }
        if (joint_flange(ZTYP(comp::BODY_FLANGE_FIRST + 5)) || ZMAT(comp::KETTLE_CYLINDER) > 0 ||
            ZMAT(comp::EXP_JOINT_CYLINDER_1) > 0)
            return f;
    }
    // A value below 0 leaves f as the rules above set it, so only an f still at 0 goes on to the
    // message.
    if (ZDIMI(comp::SHELL) == 0)
        f = 1.0f;
    else if (ZDIMI(comp::SHELL) > 0)
        f = 0.0f;
    if (f == 1.0f) return f;
    B_EMIT_MESSAGE(66, msg::WARNING, 0.0f, 0.0f);
    return 0.0f;
}

float nozzle_flag(int64_t k) {
    return joint_flange(ZTYP(k + 20)) ? 0.0f : 1.0f;
}

float flag_of(int64_t k) {
    if (ZDIMG(comp::GENERAL_CODES) > 1) return 0.0f;
    if (k == 4 || (k >= 115 && k <= 117) || k == 126 || k == 127 || (k >= 151 && k <= 160))
        return 0.0f;
    if (k >= 5 && k <= 7) {
        // Cover 5 pairs with flange 17, 6 with 18 and 7 with 23, while k - 3 gives cylinders 2, 3
        // and 4, which must have no material.
        const int64_t flange = k == 5 ? 17 : (k == 6 ? 18 : 23);
        const bool direct = ZTYP(k) != 4 && ZTYP(k) != 6 && ZMAT(k - 3) <= 0 && ZMAT(flange) > 0 &&
                            !joint_flange(ZTYP(flange));
        return direct ? 1.0f : 0.0f;
    }
    float temperature = 0.0f;
    fetch_mat_prop(1, ZMAT(k), temperature);
    const float c = engine().material.result(4);
    const bool nozzle = k >= 61 && k <= 70;
    // From class 50 up only nozzles can still get 1; their flange sits 20 numbers higher, so
    // nozzle 61 reads 81.
    if (c >= 50) return nozzle ? nozzle_flag(k) : 0.0f;
    if (k == 1) return shell_flag();
    if (k == 2 || k == 3) {
        // For cylinder 2 this is head 5, with flanges 19 and 17 tested below; head type 4 skips
        // the first.
        const float head = ZTYP(k + 3);
        if (head == 2 || head == 3 || head == 5 || head == 6 || head == 7) return 0.0f;
        if (head != 4 && joint_flange(ZTYP(k + 17))) return 0.0f;
        if (joint_flange(ZTYP(k + 15))) return 0.0f;
        return 1.0f;
    }
    if (nozzle) return nozzle_flag(k);
    return 0.0f;
}

}  // namespace

void B_MATCLASS_CHECK(int64_t k, float& flag) {
    // A number outside the component range names no part.
    flag = k >= 1 && k <= kComponents ? flag_of(k) : 0.0f;
    if (k == 1) RC(92) = flag;
}

}  // namespace hx
