// The end drivers B_FRONT_END and B_REAR_END: the head cylinder and its
// cover (dished, flat with the UG-34 factor and weld, or conical with its
// Appendix 1-5 / 1-8 junctions and the nozzles at the cone's small end).
#include <algorithm>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/shells/baffle_diameter.h"
#include "parts/shells/channel_nozzles.h"
#include "parts/shells/cones.h"
#include "parts/shells/cover_weld.h"
#include "parts/shells/cylinder_driver.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/cylinder_thickness.h"
#include "parts/shells/driver_support.h"
#include "parts/shells/head_record.h"
#include "parts/shells/heads.h"
#include "parts/shells/shell_common.h"
#include "parts/shells/shell_drivers.h"
#include "parts/shells/stiff_ring_words.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

using shells::W;

namespace {

// What differs between the two ends.
struct End {
    bool front;
    int64_t cylinder;        // 2 or 3
    int64_t cover;           // 5 or 6
    int64_t junction;        // large end 185 or 187; the small end is + 1
    float axis_location;     // ZNO of a nozzle on the cover's axis: 1 or 9
    int64_t small_end_cell;  // array 16 cell 49 or 50
    int attach_item;         // 265 or 315
    int weld_item;           // 1113 or 1114
    int weld_kind_item;      // 251 or 301
    int nozzle_item;         // 279 or 329: nozzle neck thickness allowance
    int diameter_item;       // 278 or 328: small-end diameter given
};

constexpr End kFront{true, 2, 5, 185, 1, 49, 265, 1113, 251, 279, 278};
constexpr End kRear{false, 3, 6, 187, 9, 50, 315, 1114, 301, 329, 328};

bool exists(int64_t k) {
    return ZMAT(k) > 0;
}

bool dished(float type) {
    return type == 2 || type == 3 || type == 7;
}

bool on_axis(int64_t n, const End& end) {
    return ZNO(n) == end.axis_location && ZDIMB(n) == 360;
}

// Side of the cover: the tube side unless there is none.
int64_t cover_side() {
    return ZTKS(comp::TUBE_SIDE) == 5 ? 0 : 1;
}

// The cover (as a cylinder first when marked so) through the head driver.
void design_cover(const End& end, bool as_cylinder_first) {
    if (as_cylinder_first) B_CYLNDR(end.cover, 1, 0.0f);
    B_HEAD_COMPONENT(end.cover, cover_side());
}

// A flat cover (type 4): nozzle ligaments, outside diameter, the UG-34
// factor C and the weld to the head cylinder.
void flat_cover(const End& end) {
    const int64_t cyl = end.cylinder;
    const int64_t cov = end.cover;
    const float selector = ZDIMG(comp::GENERAL_CODES);
    float f = 1.0f;
    float has_nozzles = 0.0f;
    B_CHANNEL_NOZZLES(has_nozzles, static_cast<float>(cov));
    if (A(22, cov) == 2) f = 2.0f;
    float a = X(end.attach_item) > 0 ? X(end.attach_item) : 2.0f;
    if (!end.front && ZTKS(comp::TUBE_SIDE) == 5 && X(330) > 0) ZDIMG(comp::REAR_COVER) = X(330);

    if (ZTKS(comp::TUBE_SIDE) != 5) {
        if ((selector <= 1 || selector == 3) && a != 3 && a != 4)
            ZOD(cov) = ZOD(cyl) - 2 * ZTKS(cyl);
        if (end.front && ZTYP(comp::FRONT_HEAD_CYLINDER) == 34) {
            ZDIMG(comp::FRONT_COVER) = 0.3f * f;
            cell::head_inside_diameter(comp::FRONT_COVER) = 0.0f;
            ZOD(comp::FRONT_COVER) =
                ZOD(comp::FRONT_HEAD_CYLINDER) - 2 * ZTKS(comp::FRONT_HEAD_CYLINDER) + RC(20);
        }
    } else {
        int64_t holder = cyl;
        if (!exists(cyl)) {
            shells::reload_record(1);
            clear_words(engine().records.write.word, 51, 600);
            holder = 1;
        }
        if (selector != 2)
            ZOD(cov) = ZOD(holder) > 0 ? ZOD(holder) - 2 * ZTKS(holder) : ZDIMH(holder);
    }

    if (ZDIMG(cov) <= 0) {
        float c = 0.0f;
        float m = 0.0f;
        bool formed = false;
        if (a == 3) {
            c = 0.33f * f;
            m = 1.0f;
            formed = true;
        } else {
            const float denominator = W(cyl::THICKNESS) - W(cyl::CORROSION);
            if (denominator > 0) {
                m = W(cyl::REQUIRED_TRN) / denominator;
                formed = true;
            }
            c = std::max(0.2f, 0.33f * m) * f;
            if (f == 2) c = std::min(c, 0.5f);
        }
        if (selector == 2) c = 0.5f;
        if (end.front || formed) {
            W(head::FLAT_COVER_M) = m;
            W(head::FLAT_COVER_FACTOR) = f;
        }
        if (RC(191) > 0) c = RC(191);
        ZDIMG(cov) = c;
    }
    W(head::FLAT_COVER_SKETCH) = a;
    if (A(18, cov) <= 0) A(18, cov) = ZDIMG(cov);

    float weld = B_ROUND_TO_STEP((ZOD(cyl) - ZDIMH(cyl)) * 0.35f / 0.707f, 1.0f, RC(1));
    float e = RC(119) * RC(31);
    if (X(end.weld_item) > 0 && D(end.weld_item) == 1) e = X(end.weld_item);
    if (e <= 0) e = RC(19);
    if (a >= 3 && X(end.weld_kind_item) == 2) {
        float two_e_c = 0, zero = 0;
        B_COVER_WELD(cov, weld, ZTKS(cyl), two_e_c, e, zero);
    }
}

// A conical cover without a tube side takes its small-end diameter from the
// nozzle on its axis (the last such nozzle).
void small_end_from_nozzles(const End& end) {
    for (int64_t n = 61; n <= 70; ++n) {
        if (!on_axis(n, end)) continue;
        ZDIMC(end.cover) = ZOD(n) > 0 ? ZOD(n) : 2 * ZTKS(n) + A(17, n);
        if (A(25, 10 + n) > 0) A(16, end.small_end_cell) = A(25, 10 + n);
    }
}

// The cover record takes the junction work block in words 121 to 220 (under
// selector 2). True when the cover is thinner than the junction asks.
bool cover_after_junction(const End& end, const Cells<float, 100>& work) {
    shells::reload_record(end.cover);
    for (int n = 1; n <= 100; ++n) W(head::JUNCTION_WORK_FIRST - 1 + n) = work(n);
    shells::store_record(end.cover, 2);
    return ZTKS(end.cover) < shells::junction_cone_wall(work);
}

void thicken_cover(const End& end, const Cells<float, 100>& work) {
    ZTKS(end.cover) = shells::junction_cone_wall(work);
    if (ZDIME(comp::GENERAL_CODES) > 0) ZOD(end.cover) = 0.0f;
}

struct JunctionCall {
    float pressure, temperature;
};

// One call of B_STIFF_RINGS for junction j of this end.
float junction(const End& end, int64_t j, bool large, const JunctionCall& call,
               Cells<float, 100>& work) {
    float thickened = 0.0f;
    B_STIFF_RINGS(0.0f, large ? 1.0f : 0.0f, call.pressure, call.temperature, ZDIMG(end.cover),
                  ZTYP(j), ZMAT(j), ZOD(j), ZTKS(j), ZDIMA(j), ZDIMB(j), thickened, ZDIMC(j),
                  ZDIMH(j), work, static_cast<float>(j));
    if (ZMAT(j) > 0 && ZDIMB(j) > 0) shells::note_for(487, j);
    return thickened;
}

// Step 5: the nozzles at the cone's small end, each with junction j + 1.
// False when, under selector 2, the cover proved too thin (the driver then
// ends with the thicker cover).
bool small_end_nozzles(const End& end, float host, const JunctionCall& call,
                       Cells<float, 100>& work, float kept110, float kept112) {
    const int64_t side = cover_side();
    const int64_t small = end.junction + 1;
    const float selector = ZDIMG(comp::GENERAL_CODES);
    for (int64_t n = 61; n <= 70; ++n) {
        if (!on_axis(n, end)) continue;
        bool repeated = false;
        for (;;) {
            B_CYLNDR(n, side, host);
            shells::load_into_calc_args(n, 0);
            shells::load_into_calc_args(end.cover, 120);
            if (ZOD(n) > ZDIMC(end.cover)) {
                float d = ZOD(n);
                if (X(end.nozzle_item) > 0) d = 2 * ZTKS(end.cover) + X(end.nozzle_item);
                if (X(end.diameter_item) > 0) d = X(end.diameter_item);
                ZDIMC(end.cover) = d;
            }
            const float wall = junction(end, small, false, call, work);
            if (end.front && selector == 4 && wall > 0 && !repeated) {
                if (A(19, n) <= 0) A(19, n) = wall;
                repeated = true;
                continue;
            }
            break;
        }
        if (selector != 4) {
            engine().stiff_ring.word(srw::SHORT_LARGE) = kept110;
            engine().stiff_ring.word(srw::EXT_SHORT_LARGE) = kept112;
            shells::store_junction(end.junction, work);
        } else {
            shells::store_record(end.junction, 3);
        }
        if (selector == 2 && cover_after_junction(end, work)) {
            thicken_cover(end, work);
            return false;
        }
    }
    return true;
}

void end_driver(const End& end) {
    const int64_t cyl = end.cylinder;
    const int64_t cov = end.cover;
    const float type = ZTYP(cov);
    const float kind = ZTKS(comp::TUBE_SIDE);
    const float selector = ZDIMG(comp::GENERAL_CODES);
    const bool cover_as_cylinder = cell::cover_as_cylinder(cov) == 1;

    // The rear end: baffle diameter, cylinder first, and whether a cover
    // follows.
    if (!end.front) {
        const float rear = ZTYP(comp::REAR_HEAD_CYLINDER);
        if (rear >= 41 && rear <= 49) B_BAFFLE_OD();
        if (exists(3)) B_CYLNDR(3, 1, 0.0f);
        if (dished(type))
            shells::set_length_with_cover(3, shells::cover_depth_share(6),
                                          A(18, comp::REAR_HEAD_CYLINDER));
        const bool cover_follows = (rear < 50 || rear > 80) && rear != 11 && rear != 32;
        if (!cover_follows) return;
        if (dished(type)) {
            if (exists(6)) design_cover(end, cover_as_cylinder);
            return;
        }
    } else {
        // 1. Dished front covers: the cover first, then the cylinder.
        if (dished(type)) {
            if (exists(5)) design_cover(end, cover_as_cylinder);
            if (exists(2)) {
                if (A(18, comp::FRONT_HEAD_CYLINDER) > 0)
                    ZDIMG(comp::FRONT_HEAD_CYLINDER) = A(18, comp::FRONT_HEAD_CYLINDER);
                if (ZDIMG(comp::FRONT_HEAD_CYLINDER) <= 0)
                    ZDIMG(comp::FRONT_HEAD_CYLINDER) += shells::cover_depth_share(5);
                B_CYLNDR(2, 1, 0.0f);
            }
            return;
        }
        // 2.
        if (exists(2)) B_CYLNDR(2, 1, 0.0f);
    }
    if (!exists(cov) || type == 1) return;
    const bool conical = type == 6;
    if (type == 4) flat_cover(end);
    if (conical && kind == 5) small_end_from_nozzles(end);

    // 3. to 5. The cover and, for a cone, its junctions; under selector 2
    // repeated while the junctions ask for a thicker cover.
    Cells<float, 100> work;
    float kept44 = 0.0f;
    bool redesign = true;
    bool finished = false;
    float host = 0.0f;  // required thickness of the cover (its record word 10)
    for (int repeat = 0; repeat < shells::kMaxDriverRepeats && !finished; ++repeat) {
        if (redesign) {
            if (conical && ZDIMG(cov) <= 0) ZDIMG(cov) = ZDIMD(comp::TUBE_SIDE_2);
            design_cover(end, conical && cover_as_cylinder);
            host = W(cyl::REQUIRED_TRN);
        }
        if (!conical || RC(rc::CODE_OPTION) == 3) return;

        // 4. The large end with the head cylinder (the shell without one).
        const int64_t side = cover_side();
        const JunctionCall call{RC(70 + side) * side_pressure_to_stress_unit(),
                                ZNO(comp::SHELL_SIDE + side)};
        const int64_t holder = exists(cyl) ? cyl : 1;
        shells::load_into_calc_args(holder, 0);
        shells::load_into_calc_args(cov, 120);
        work.fill(0.0f);
        STIFF_RING_DATA& ring = engine().stiff_ring;
        const float keep9 = ring.word(srw::CONE_SMALL_END_REQUIRED),
                    keep81 = ring.word(srw::CONE_SMALL_END_DIAMETER);
        ring.word.fill(0.0f);
        ring.word(srw::CONE_SMALL_END_REQUIRED) = keep9;
        ring.word(srw::CONE_SMALL_END_DIAMETER) = keep81;
        junction(end, end.junction, true, call, work);
        kept44 = work(44);
        if (selector != 4)
            shells::store_junction(end.junction, work);
        else
            shells::store_record(end.junction, 3);
        const float kept110 = ring.word(srw::SHORT_LARGE),
                    kept112 = ring.word(srw::EXT_SHORT_LARGE);

        if (selector == 2) {
            if (cover_after_junction(end, work)) {
                thicken_cover(end, work);
                // The front cover is designed again; the rear end computes
                // only its junctions again with the new thickness.
                redesign = end.front;
                continue;
            }
            shells::reload_record(holder);
            if (W(cyl::REQUIRED_THICKNESS) < shells::junction_cylinder_wall(work)) {
                W(cyl::REQUIRED_THICKNESS) = shells::junction_cylinder_wall(work);
                shells::store_record(holder, 3);
            }
        }
        if (!small_end_nozzles(end, host, call, work, kept110, kept112)) return;
        finished = true;
    }
    if (!finished) B_EMIT_MESSAGE(kMsgIterationBound, msg::LIMIT, ZTKS(cov), 0.0f);

    // 6. Without a tube side the shell carries the cone.
    if (selector == 2 && kind == 5 && conical && ZTKS(comp::SHELL) < kept44) {
        ZTKS(comp::SHELL) = kept44;
        if (X(455) > 0) ZOD(comp::SHELL) = 0.0f;
        B_CYLNDR(1, 0, 0.0f);
    }
}

}  // namespace

void B_FRONT_END() {
    end_driver(kFront);
}

void B_REAR_END() {
    end_driver(kRear);
}

}  // namespace hx
