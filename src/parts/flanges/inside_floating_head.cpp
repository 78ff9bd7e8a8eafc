#include "parts/flanges/inside_floating_head.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "data/word_copy.h"
#include "material/mat_prop.h"
#include "material/mat_prop_hook.h"
#include "material/pipe_sizes.h"
#include "material/stress_table_notes.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/floating_head_calc.h"
#include "parts/flanges/floating_head_record.h"
#include "parts/flanges/given_cells.h"
#include "parts/shells/cylinder_driver.h"
#include "parts/shells/cylinder_record.h"
#include "run/mawp_record.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

inline constexpr int64_t kMsgRingThin = 164;
inline constexpr int64_t kMsgRingCheck = 903;
inline constexpr int64_t kMsgCoverCylinderShort = 116;

float up(float x) {
    return B_ROUND_TO_STEP(x, 1, RC(1));
}

// What the backing ring's thickness carries over its net thickness: the
// allowance sum A2 on a tapered ring (kinds 3 and 4), else the larger of the
// facing (R2 for kind 5) and A2/2 on the tubesheet face and A2/2 on the other.
float ring_allowance(int kind, float facing, float a2) {
    return kind == 3 || kind == 4 ? a2 : std::max(facing, a2 / 2) + a2 / 2;
}

// Room temperature of the job: 70 F, its Celsius value in a Celsius job,
// 20 C under the code option 2 and above.
float room_temperature() {
    float t0 = 70;
    if (RC(95) >= 2) t0 = B_CONV_TEMP(t0, 1);
    if (RC(rc::CODE_OPTION) >= 2) t0 = 20;
    return t0;
}

float& FH(int n) {
    return engine().float_head.word(n);
}

// Words of the argument block taken from the cells (design run and the
// rating runs alike).
void cell_words(Cells<float, 80>& w) {
    w(ifh::GIVEN_OD) = ZOD(comp::BODY_FLANGE_FIRST + 1);
    w(ifh::GIVEN_CIRCLE) = ZDIMA(comp::BODY_BOLTING_FIRST + 1);
    w(ifh::GIVEN_COUNT) = ZNO(comp::BODY_BOLTING_FIRST + 1);
    w(ifh::GIVEN_BOLT) = ZOD(comp::BODY_BOLTING_FIRST + 1);
    w(ifh::GIVEN_GASKET_OD) = ZOD(comp::BODY_GASKET_FIRST + 1);
    w(ifh::GIVEN_GASKET_WIDTH) = ZDIMA(comp::BODY_GASKET_FIRST + 1);
    w(ifh::DISH_RADIUS) = w(ifh::DISH_RADIUS_COPY) = ZDIME(comp::REAR_COVER);
    w(ifh::COVER_MAT) = ZMAT(comp::REAR_COVER);
    w(ifh::COVER_JOINT) = ZDIMG(comp::REAR_COVER);
    w(ifh::EXAM_1) = w(ifh::EXAM_2) = ZDIMB(comp::TUBE_SIDE);
    w(ifh::GIVEN_COVER_T) = ZTKS(comp::REAR_COVER);
    w(ifh::GIVEN_OFFSET) = ZDIMF(comp::REAR_COVER);
    w(ifh::GASKET_T) = ZTKS(comp::BODY_GASKET_FIRST + 1);
    w(ifh::GASKET_WORD) = ZDIMC(comp::BODY_GASKET_FIRST + 1);
    w(ifh::FACING_SKETCH) = ZNO(comp::BODY_FLANGE_FIRST + 1);
    w(ifh::CONTACT_WIDTH) = ZDIMH(comp::BODY_FLANGE_FIRST + 1);
    w(ifh::T_FLOATING) = ZTYP(comp::GENERAL_SETTINGS);
}

// Shell cover cylinder 4 around the floating head (configuration 5): its
// inside diameter clears the flange outside diameter D.
void shell_cover_cylinder(float flange_od, float lf) {
    RC(rc::ICOMP) = 4;
    const float c = RC(171) * RC(31) > 0 ? RC(171) * RC(31) : 0.5f * lf;
    float dr = up(flange_od + c);
    const float dg = ZOD(comp::SHELL_COVER_CYLINDER);
    const float form = material_header_word(ZMAT(comp::SHELL_COVER_CYLINDER), 4);
    bool size = false;
    if (form > 50) {
        if (!(ZOD(comp::SHELL_COVER_CYLINDER) > 0) && !(ZDIMH(comp::SHELL_COVER_CYLINDER) > 0))
            ZDIMH(comp::SHELL_COVER_CYLINDER) = dr;
    } else if (!(dg > 0)) {
        size = true;
    }
    // At most two designs: the first, and one after a sizing pass.
    for (int design = 0; design < 3; ++design) {
        if (size) {
            const float n = std::ceil(dr / lf);
            const float trial = (2 * std::trunc(n / 2) + 2) * lf;
            float od = trial;
            int64_t row = 0;
            B_MATCH_PIPE_SIZE(trial, 0, od, row);
            ZOD(comp::SHELL_COVER_CYLINDER) = od;
            ZDIMH(comp::SHELL_COVER_CYLINDER) = 0;
            size = false;
        }
        B_CYLNDR(4, 0, 0.0f);
        int64_t not_stored = 1;
        DSKIO(1, 1, 0, 4, not_stored);
        const auto& rec = engine().records.read.word;
        if (not_stored == 0)
            ZDIMB(comp::SHELL_SIDE) = std::max(ZDIMB(comp::SHELL_SIDE), rec(cyl::RADIOGRAPHY));
        const float inside = not_stored == 0 ? rec(cyl::OUTSIDE_DIAMETER) - 2 * rec(cyl::THICKNESS)
                                             : ZOD(comp::SHELL_COVER_CYLINDER) -
                                                   2 * ZTKS(comp::SHELL_COVER_CYLINDER);
        if (ZDIMH(comp::SHELL_COVER_CYLINDER) - 0.01f < inside) break;
        if (dg > 0) {
            B_EMIT_MESSAGE(kMsgCoverCylinderShort, msg::WARNING, dg, 0);
            break;
        }
        if (design == 2) break;
        dr += 2 * lf;
        size = true;
    }
    if (!(A(10, comp::BODY_FLANGE_LAST) > 0) && !(ZOD(comp::SHELL_COVER) > 0))
        ZOD(comp::SHELL_COVER) = ZOD(comp::SHELL_COVER_CYLINDER);
}

}  // namespace

void B_IFHFL() {
    auto& fh = engine().float_head;
    Cells<float, 80>& w = fh.args;
    const float lf = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
    const int selector = trunc_to_int(ZDIMG(comp::GENERAL_CODES));

    // 1. Status line.
    RC(rc::ICOMP) = 18;
    char line[80];
    std::snprintf(line, sizeof line,
                  " B_IFHFL - Calculating the inside floating head - component: %5d", 18);
    host_status_line(1, line);

    // A repeat of the pressure-part chain starts from the given cells of the
    // cover, flange, ring, gasket and bolting and of the shell cover cylinder
    // sized here: the first design's bore, offset, layout and thicknesses
    // written back are never taken as given.
    keep_given_cells(fh.given, {6, 18, 25, 32, 102});
    if (ZTYP(comp::REAR_HEAD_CYLINDER) < 60 && ZMAT(comp::SHELL_COVER_CYLINDER) > 0)
        keep_given_cells(fh.given, {4});

    // 2. Corrosion overrides of the floating head (items 3440 to 3448).
    const int items[9] = {3443, 3444, 3445, 3440, 3441, 3442, 3446, 3447, 3448};
    for (int k = 0; k < 9; ++k) FH(fhd::CA_OVERRIDES + k) = X(items[k]);

    // 3. Configuration: split backing ring (5) or a flange within the
    //    tubesheet (9).
    const bool split = ZTYP(comp::REAR_HEAD_CYLINDER) < 60;
    const float config = split ? 5.0f : 9.0f;

    // 4. Material data.
    cell::bolting_room_yield(comp::BODY_BOLTING_FIRST + 1) =
        material_header_word(ZMAT(comp::BODY_BOLTING_FIRST + 1), 20);
    const float c1 = material_header_word(ZMAT(comp::SHELL), 5),
                c6 = material_header_word(ZMAT(comp::REAR_COVER), 5);
    const float c25 = ZMAT(comp::REAR_TUBESHEET_FLANGE) > 0
                          ? material_header_word(ZMAT(comp::REAR_TUBESHEET_FLANGE), 5)
                          : 0.0f;

    // 5. Allowances: the floating-head allowance a and the sum A2.
    const int tema = trunc_to_int(ZMAT(comp::GENERAL_CODES));
    float d0 = tema == 3 ? 0.125f * lf : 0.0625f * lf;
    if (tema == 4) d0 = selector == 3 ? 1.0f : 0.0f;
    float as = 0;
    if (c6 <= 2)
        as = c1 <= 2 ? ZDIMA(comp::SHELL_SIDE) : d0;
    else
        as = c1 >= 3 ? ZDIMA(comp::SHELL_SIDE) : 0.0f;
    const float a = ZDIMF(comp::GENERAL_CODES) > 0 ? ZDIMF(comp::GENERAL_CODES) : as;
    float a2 = c25 <= 2 ? 2 * ZDIMA(comp::SHELL_SIDE) : 2 * a;
    if (X(3448) > 0) a2 = X(3448);
    if (X(3448) < 0) a2 = 0;
    FH(fhd::RING_CA_TWICE) = a2;

    // 6. Room temperature and the cover's allowable there.
    const float t0 = room_temperature();
    float s0 = design_stress_from_fetch(fetch_property(5, ZMAT(comp::REAR_COVER), t0),
                                        ZMAT(comp::REAR_COVER));
    if (ZMAT(comp::REAR_COVER) > 0) {
        FixedText<3> note;
        float tdt = 0, twice = 0, code = 0;
        B_STRESS_TABLE_NOTES(ZMAT(comp::REAR_COVER), note, tdt, 0.0f, 0.0f, twice, code);
        if (trunc_to_int(code) == 1) s0 /= 0.85f;
    }
    if (X(1321) > 0) s0 = X(1321);

    // 7. Given ring diameters.
    if (X(3435) > 0) {
        ZOD(comp::REAR_TUBESHEET_FLANGE) = X(3435);
        FH(fhd::GIVEN_TS_OD) = X(3435);
    } else {
        ZOD(comp::REAR_TUBESHEET_FLANGE) = ZOD(comp::BODY_FLANGE_FIRST + 1);
    }
    // Without a given inside diameter the ring's is known only once the
    // design run has made it (step 17); no routine reads the cell before.
    if (X(3436) > 0) {
        ZDIMA(comp::REAR_TUBESHEET_FLANGE) = X(3436);
        FH(fhd::GIVEN_RING_ID) = X(3436);
    }

    // 8. Argument block and pressures.
    for (int n = 1; n <= 80; ++n) w(n) = 0;
    w(ifh::P_SHELL) = RC(rc::SHELL_PRESSURE_SUM);
    w(ifh::P_TUBE) = RC(rc::TUBE_PRESSURE_SUM);
    if (selector <= 1 && X(101) == 2) {
        const float ps = RC(rc::SHELL_DESIGN_PRESSURE), pt = RC(rc::TUBE_DESIGN_PRESSURE);
        if (pt <= ps) {
            w(ifh::P_SHELL) = ps - pt;
            w(ifh::P_TUBE) =
                RC(rc::TUBE_VACUUM_PRESSURE) != 0 ? RC(rc::TUBE_VACUUM_PRESSURE) : 0.0001f;
        } else {
            w(ifh::P_SHELL) =
                RC(rc::SHELL_VACUUM_PRESSURE) != 0 ? RC(rc::SHELL_VACUUM_PRESSURE) : 0.00001f;
            w(ifh::P_TUBE) = pt - ps;
        }
        if (gen::differential_tube_side_pressure() > 0)
            w(ifh::P_TUBE) = gen::differential_tube_side_pressure();
        if (gen::differential_shell_side_pressure() > 0)
            w(ifh::P_SHELL) = gen::differential_shell_side_pressure();
    }

    // 9. The argument block from the cells.
    w(ifh::T_SHELL) = ZNO(comp::SHELL_SIDE);
    w(ifh::T_TUBE) = ZNO(comp::TUBE_SIDE);
    w(ifh::GASKET_Y) = ZDIMF(comp::BODY_GASKET_FIRST + 1);
    w(ifh::GASKET_M) = ZDIME(comp::BODY_GASKET_FIRST + 1);
    w(ifh::BOLT_MAT) = ZMAT(comp::BODY_BOLTING_FIRST + 1);
    w(ifh::FLANGE_MAT) = ZMAT(comp::BODY_FLANGE_FIRST + 1);
    w(ifh::RING_MAT) = split ? ZMAT(comp::REAR_TUBESHEET_FLANGE) : 0.0f;
    w(ifh::SHELL_OD) = ZOD(comp::SHELL);
    w(ifh::SHELL_T) = ZTKS(comp::SHELL);
    w(ifh::GASKET_MAT) = ZMAT(comp::BODY_GASKET_FIRST + 1);
    w(ifh::TEMA_CLASS) = ZMAT(comp::GENERAL_CODES);
    w(ifh::PASSES) = ZDIMC(comp::TUBE_SIDE);
    w(ifh::SFO_GIVEN) = X(1520);
    w(ifh::SFA_GIVEN) = X(2966);
    w(ifh::SR_GIVEN) = X(4008);
    w(ifh::SRA_GIVEN) = X(4009);
    w(ifh::SB_GIVEN) = X(1556);
    w(ifh::COVER_TYPE) = ZTYP(comp::REAR_COVER) == 5 ? 1.0f : ZTYP(comp::REAR_COVER);
    w(ifh::RIB_LENGTH) = ZDIMH(comp::REAR_PASS_PLATE) > 0 ? ZDIMH(comp::REAR_PASS_PLATE) : 0.0f;
    cell_words(w);
    w(ifh::ARRANGEMENT) = config;
    w(ifh::RING_FORM) = split ? ZTYP(comp::REAR_TUBESHEET_FLANGE) : 0.0f;
    w(ifh::COVER_S_GIVEN) = X(1321);
    w(ifh::CA_SHELL) = ZDIMA(comp::SHELL_SIDE);
    w(ifh::CA_TUBE) = ZDIMA(comp::TUBE_SIDE);
    w(ifh::FLANGE_TYPE) = ZTYP(comp::BODY_FLANGE_FIRST + 1);
    w(ifh::GIVEN_BORE) = ZDIMA(comp::BODY_FLANGE_FIRST + 1);
    w(ifh::CA_FLOATING) = a;
    w(ifh::COVER_START_T) = ZDIMC(comp::TUBE_SIDE_2);
    w(ifh::GIVEN_BOLT_DIAMETER) = ZDIMD(comp::BODY_BOLTING_FIRST + 1);
    w(ifh::CODE_SELECTOR) = ZDIMG(comp::GENERAL_CODES);
    w(ifh::COVER_RATING_TEMP) = ZDIMH(comp::GENERAL_SETTINGS);
    w(ifh::COVER_WORD) = ZDIMI(comp::TUBE_SIDE_2);
    w(ifh::COVER_S_AMBIENT) = s0;
    w(ifh::RING_WORD) = X(3438) > 0 ? X(3438) : ZDIMB(comp::REAR_TUBESHEET_FLANGE);
    w(ifh::RIB_Y) = cell::rib_gasket_y();
    w(ifh::RIB_M) = cell::pass_rib_gasket_m();
    FH(fhd::RING_KIND) = ZNO(comp::REAR_TUBESHEET_FLANGE);

    // 10. Facing allowance and a given ring thickness.
    const float f18 = ZNO(comp::REAR_HEAD_CYLINDER) == 1 && ZDIMB(comp::BODY_FLANGE_FIRST + 1) > 0
                          ? ZDIMB(comp::BODY_FLANGE_FIRST + 1)
                          : 0.0f;
    float g = 0;
    if (ZDIMF(comp::REAR_TUBESHEET_FLANGE) > 0) {
        ZTKS(comp::BODY_FLANGE_FIRST + 1) = 0;
        fh.flange_allowance = X(3442) > 0 ? X(3442) : a;
        g = ZDIMF(comp::REAR_TUBESHEET_FLANGE) - f18;
        w(ifh::GIVEN_FLANGE_T) = g;
    }

    // 11. Pass-partition rib width.
    if (ZDIMC(comp::TUBE_SIDE) > 2) {
        const int n = trunc_to_int(X(1773) > 0 ? X(1773) : RC(243));
        float r = trunc_to_int(ZDIMH(comp::SHELL) + 0.5f) > 23 * lf ? 0.375f * lf : 0.25f * lf;
        if (ZDIMG(comp::REAR_PASS_PLATE) > 0) r = ZDIMG(comp::REAR_PASS_PLATE);
        cell::pass_partition_rib_width(comp::REAR_PASS_PLATE) = r;
        w(ifh::RIB_WIDTH) = n < 2 ? r / 2 : r;
    }

    // 12. Design run.
    w(ifh::PASS) = 0;
    clear_xfl();
    float flange_od = 0;
    const bool designed = B_SIFHF(w, flange_od, IfhCoverRecord{fh.dish, fh.dish2});
    fh.flange_od = flange_od;
    // The bore the flange was designed on (new).
    const float designed_bore = fh.flange_bore;
    if (!designed || !(flange_od > 0) || !(XFL(xfl::THICKNESS) > 0)) {
        // The calculation gave no design (its message names why): nothing
        // is written back and no record is stored.
        RC(rc::ICOMP) = 18;
        return;
    }

    // 13. Guide-ring diameter of a wound gasket.
    if (selector <= 1 && XFL(xfh::GUIDE_RING_OD) > 0)
        A(28, comp::REAR_TUBESHEET) = XFL(xfh::GUIDE_RING_OD);

    // 14. Cover 6: straight flange, depth, crown radius, thickness.
    auto& dish = fh.dish;
    const int cover_type = trunc_to_int(ZTYP(comp::REAR_COVER));
    const float sf = cover_type == 1 || cover_type == 4 || cover_type == 6 ? 0.0f : RC(14);
    ZNO(comp::REAR_COVER) = sf;
    const float t = dish(4), dout = dish(5), lc = dish(18), kr = dish(19);
    float depth = 0;
    if (cover_type == 2) {
        if (!(dish(21) > 0)) dish(21) = 2;
        depth = sf + t + (dout - 2 * t) / dish(21) / 2;
    } else if (cover_type == 3) {
        const float q = (lc - kr) * (lc - kr) - (dout / 2 - kr) * (dout / 2 - kr);
        depth = sf + lc - std::sqrt(std::max(q, 0.0f));
    } else if (cover_type == 5) {
        const float q = lc * lc - dout * dout / 4;
        depth = t + lc - std::sqrt(std::max(q, 0.0f));
    } else if (cover_type == 7) {
        depth = dout / 2;
    }
    ZDIMB(comp::REAR_COVER) = up(depth);
    if (!(ZDIME(comp::REAR_COVER) > 0)) ZDIME(comp::REAR_COVER) = lc;
    ZTKS(comp::REAR_COVER) = t;
    if (!(ZOD(comp::REAR_COVER) > 0)) ZOD(comp::REAR_COVER) = dout;

    // 15. Rear-end facing.
    if (ZNO(comp::REAR_TUBESHEET_FLANGE) >= 3) ZNO(comp::REAR_HEAD_CYLINDER) = 1;
    if (ZNO(comp::REAR_HEAD_CYLINDER) == 1) {
        if (!(ZDIMB(comp::BODY_FLANGE_FIRST + 1) > 0))
            ZDIMB(comp::BODY_FLANGE_FIRST + 1) = RC(202) > 0 ? RC(31) * RC(202) : RC(19);
        if (!(ZDIMD(comp::BODY_FLANGE_FIRST + 1) > 0)) {
            const int k = trunc_to_int(ZNO(comp::REAR_TUBESHEET_FLANGE));
            ZDIMD(comp::BODY_FLANGE_FIRST + 1) =
                k == 3 || k == 4 ? XFL(xfl::GASKET_OD) + 2 * RC(5) : XFL(xfl::GASKET_OD) + RC(2);
        }
    }

    // 16. Flange 18.
    const float a18 = X(3442) > 0 ? X(3442) : (X(3442) < 0 ? 0.0f : a);
    fh.flange_allowance = a18;
    if (!(ZTKS(comp::BODY_FLANGE_FIRST + 1) > 0))
        ZTKS(comp::BODY_FLANGE_FIRST + 1) =
            up(XFL(xfl::THICKNESS) + ZDIMB(comp::BODY_FLANGE_FIRST + 1) + a18);
    ZOD(comp::BODY_FLANGE_FIRST + 1) = XFL(xfl::OUTSIDE_DIAMETER);
    ZDIMI(comp::BODY_FLANGE_FIRST + 1) = a18 + XFL(xfl::THICKNESS);
    if (!(ZDIMA(comp::BODY_FLANGE_FIRST + 1) > 0))
        ZDIMA(comp::BODY_FLANGE_FIRST + 1) = cover_type == 5 ? dout : dout + RC(1);

    // 17.
    if (selector == 3) {
        ZDIMI(comp::BODY_GASKET_FIRST + 1) = fh.dish2(68);
        ZDIMA(comp::REAR_TUBESHEET_FLANGE) = ZDIMA(comp::BODY_FLANGE_FIRST + 1);
    } else {
        if (!(ZDIMF(comp::REAR_COVER) > 0)) ZDIMF(comp::REAR_COVER) = XFL(xfh::DISH_HR);
        ZDIMA(comp::REAR_TUBESHEET_FLANGE) = X(3436) > 0 ? X(3436) : XFL(xfh::RING_ID);
    }

    // 18. Ring, bolting and gasket.
    // The net thickness of a cover welded into the flange bore, rounded;
    // a bolted dish (cover type 1) has none.
    ZDIME(comp::REAR_TUBESHEET_FLANGE) =
        trunc_to_int(w(ifh::COVER_TYPE)) != 1 ? XFL(xfl::G0_ROUNDED) : 0.0f;
    ZOD(comp::REAR_TUBESHEET_FLANGE) = X(3435) > 0 ? X(3435) : XFL(xfl::OUTSIDE_DIAMETER);
    ZDIMG(comp::REAR_TUBESHEET_FLANGE) = XFL(xfh::DISH_OFFSET);
    ZDIMD(comp::REAR_TUBESHEET_FLANGE) = X(3439) > 0 ? X(3439) : ZDIMD(comp::BODY_FLANGE_FIRST + 1);
    ZDIMA(comp::BODY_BOLTING_FIRST + 1) = XFL(xfl::BOLT_CIRCLE);
    ZOD(comp::BODY_BOLTING_FIRST + 1) = XFL(xfl::BOLT_DIAMETER);
    ZNO(comp::BODY_BOLTING_FIRST + 1) = XFL(xfl::BOLT_COUNT);
    ZOD(comp::BODY_GASKET_FIRST + 1) = XFL(xfl::GASKET_OD);
    ZDIMA(comp::BODY_GASKET_FIRST + 1) = XFL(xfl::GASKET_WIDTH);
    ZDIMD(comp::BODY_GASKET_FIRST + 1) = XFL(xfl::G_REACTION);
    ZTKS(comp::BODY_GASKET_FIRST + 1) = XFL(xfl::GASKET_THICKNESS);

    // 19. The ring behind the floating tubesheet (configuration 5).
    RC(rc::ICOMP) = 25;
    if (split) {
        int k = trunc_to_int(ZNO(comp::REAR_TUBESHEET_FLANGE));
        if (k == 0) {
            k = trunc_to_int(RC(194));
            ZNO(comp::REAR_TUBESHEET_FLANGE) = static_cast<float>(k);
        }
        if (k == 1) {
            ZDIMB(comp::REAR_TUBESHEET_FLANGE) = 0;
        } else if (k == 2) {
            if (X(3438) > 0) {
                ZDIMB(comp::REAR_TUBESHEET_FLANGE) = X(3438);
            } else {
                ZDIMB(comp::REAR_TUBESHEET_FLANGE) = RC(202) > 0 ? RC(31) * RC(202) : RC(19);
                if (ZDIMD(comp::REAR_TUBESHEET_FLANGE) == 0)
                    ZDIMD(comp::REAR_TUBESHEET_FLANGE) = RC(2) + XFL(xfl::GASKET_OD);
            }
        } else if (k == 3 || k == 4) {
            float theta = RC(200) > 0 ? RC(200) : 45.0f;
            if (k == 3 && X(100) > 0) theta = X(100);
            if (k == 4 && X(99) > 0) theta = X(99);
            theta = std::clamp(theta, 45.0f, 75.0f);
            FH(fhd::RING_ANGLE) = theta;
            ZDIMC(comp::REAR_TUBESHEET_FLANGE) =
                up((ZDIMD(comp::REAR_TUBESHEET_FLANGE) - ZDIMA(comp::REAR_TUBESHEET_FLANGE)) / 2 /
                   std::tan(theta / kDegreesPerRadian4));
        } else if (k == 5) {
            ZDIMB(comp::REAR_TUBESHEET_FLANGE) = fh.ring_r2;
        }
        const float ring_w = XFL(xfh::BACKING_RING_T), r1 = fh.ring_r1;
        float q = ring_w;
        if (k >= 4 && k <= 6) {
            q = r1;
        } else if (k == 3) {
            q = ring_w;
        } else {
            const int rule = trunc_to_int(X(159));
            if (rule == 1)
                q = r1;
            else if (rule == 2)
                q = ring_w;
            else if (rule == 3)
                q = std::min(r1, ring_w);
            else if (rule == 4)
                q = std::max(r1, ring_w);
            else if (rule <= 0)
                q = tema == 4 ? ring_w : std::max(r1, ring_w);
        }
        if (ZTYP(comp::REAR_TUBESHEET_FLANGE) == 2) q = ring_w / 2;
        ZDIMJ(comp::REAR_TUBESHEET_FLANGE) = q;
        if (!(ZTKS(comp::REAR_TUBESHEET_FLANGE) > 0))
            ZTKS(comp::REAR_TUBESHEET_FLANGE) =
                up(q + ring_allowance(k, ZDIMB(comp::REAR_TUBESHEET_FLANGE), a2));
        ZDIMI(comp::REAR_TUBESHEET_FLANGE) = q;
        if (ZTYP(comp::REAR_TUBESHEET_FLANGE) == 2) ZDIMH(comp::REAR_TUBESHEET_FLANGE) = q;
        const float need =
            (ZTYP(comp::REAR_TUBESHEET_FLANGE) == 2 &&
                     cell::tubesheet_flange_given_thickness(comp::REAR_TUBESHEET_FLANGE) > 0
                 ? ring_w
                 : q) +
            a2;
        if (ZTKS(comp::REAR_TUBESHEET_FLANGE) < need)
            B_EMIT_MESSAGE(kMsgRingThin, msg::WARNING, ZTKS(comp::REAR_TUBESHEET_FLANGE), need);
        else if (fh.warn903 == 1)
            B_EMIT_MESSAGE(kMsgRingCheck, msg::WARNING, fh.warn903_value, r1);
    }
    RC(rc::ICOMP) = 18;

    // 20. The flange records (component 18).
    if (selector != 4) {
        int64_t status = 0;
        DSKIO(2, 1, 5, 18, status);
    }

    // 21. Thickness available for the external pressure rating of the dish.
    const float base = dish(26) > 0 ? std::min(dish(3), dish(26)) : dish(3);
    dish(44) = std::max(dish(50), base) - dish(49) - dish(43) - dish(13) - dish(48);

    // 22. The cover records (component 6).
    if (selector != 4) {
        // The flange's words 1-120 are kept and put back word for word with
        // each word's written mark (test builds): the keeping is no read.
        constexpr int kCoverWords = 120;
        RecordWords& words = engine().records.write.word;
        CheckedWords<kCoverWords, kOriginRecord> flange_words;
        for (int n = 1; n <= kCoverWords; ++n) copy_word(flange_words, n, words, n);
        // Words 1-50 the head-record layout of the cover, 51-120 its second
        // part.
        constexpr int kCoverPart1Words = 50;
        for (int n = 1; n <= kCoverPart1Words; ++n) XFL(n) = dish(n);
        for (int n = 1; n <= 70; ++n) XFL(kCoverPart1Words + n) = fh.dish2(n);
        int64_t status = 0;
        DSKIO(2, 1, 2, 6, status);
        for (int n = 1; n <= kCoverWords; ++n) copy_word(words, n, flange_words, n);
    }

    // 23. Ratings: new and cold, then at design temperature.
    if ((selector == 1 || selector == 2) && RC(23) != 0) {
        RC(rc::ICOMP) = 18;
        const float ta = room_temperature();
        w(ifh::T_SHELL) = ZDIMG(comp::GENERAL_SETTINGS) != 0 ? ZDIMG(comp::GENERAL_SETTINGS) : ta;
        w(ifh::T_TUBE) = ZDIMH(comp::GENERAL_SETTINGS) != 0 ? ZDIMH(comp::GENERAL_SETTINGS) : ta;
        // The flange as built less its facing allowance, as a given ring
        // thickness is handed in: the calculation takes the allowance off
        // once where the flange is rated corroded.
        w(ifh::GIVEN_FLANGE_T) =
            g > 0 ? g : ZTKS(comp::BODY_FLANGE_FIRST + 1) - ZDIMB(comp::BODY_FLANGE_FIRST + 1);
        // A spherical dish sits in the bore the flange was designed on; the
        // flange cell holds the dish's outside diameter, not that bore.
        w(ifh::GIVEN_BORE) = cover_type == 5 ? designed_bore : dish(5) - 2 * dish(4);
        cell::flange_settled_inside_diameter(comp::BODY_FLANGE_FIRST + 1) = w(ifh::GIVEN_BORE);
        cell_words(w);
        // The flange keeps the type it was designed as (word 44 stays ZTYP
        // of 18): a welded cover's flange is rated as that type.
        w(ifh::CA_FLOATING) = a;
        w(ifh::COVER_RATING_TEMP) = w(ifh::T_TUBE);
        w(ifh::PASS) = 1;
        w(ifh::GIVEN_RING_T) = ZTKS(comp::REAR_TUBESHEET_FLANGE) +
                               (w(ifh::RING_FORM) == 2 ? ZDIMH(comp::REAR_TUBESHEET_FLANGE) : 0.0f);
        clear_xfl();
        float od = 0;
        const bool cold = B_SIFHF(w, od, IfhCoverRecord{fh.dish, fh.dish2});
        if (dish(15) == 1) dish(15) = 5;
        const float tt = cold ? w(ifh::T_TUBE) : 0.0f;
        B_RECORD_MAWP(102, 0, 0, 0, tt, XFL(xfl::SB), XFL(xfl::BOLT_MAWP));
        cell::bolting_room_yield(comp::BODY_BOLTING_FIRST + 1) =
            material_header_word(ZMAT(comp::BODY_BOLTING_FIRST + 1), 20);
        B_RECORD_MAWP(25, 0, 0, 0, tt, XFL(xfh::BACKING_RING_S), XFL(xfh::BACKING_RING_MAWP));
        if (XFL(xfl::MAWP) > 0) B_RECORD_MAWP(18, 0, 0, 0, tt, XFL(xfl::SFO), XFL(xfl::MAWP));

        RC(rc::ICOMP) = 18;
        w(ifh::T_SHELL) = ZNO(comp::SHELL_SIDE);
        w(ifh::T_TUBE) = ZNO(comp::TUBE_SIDE);
        w(ifh::COVER_RATING_TEMP) = ZDIMH(comp::GENERAL_SETTINGS) != 0
                                        ? ZDIMH(comp::GENERAL_SETTINGS)
                                        : ZNO(comp::TUBE_SIDE);
        w(ifh::PASS) = 2;
        // Corroded, the ring is rated without the allowance its thickness
        // carries.
        if (split)
            w(ifh::GIVEN_RING_T) -= ring_allowance(trunc_to_int(ZNO(comp::REAR_TUBESHEET_FLANGE)),
                                                   ZDIMB(comp::REAR_TUBESHEET_FLANGE), a2);
        clear_xfl();
        const bool hot = B_SIFHF(w, od, IfhCoverRecord{fh.dish, fh.dish2});
        if (dish(15) == 1) dish(15) = 5;
        const float tw = hot ? XFL(xfh::DESIGN_TEMPERATURE) : 0.0f;
        B_RECORD_MAWP(102, tw, XFL(xfl::SB), XFL(xfl::BOLT_MAWP), 0, 0, 0);
        B_RECORD_MAWP(25, tw, XFL(xfh::BACKING_RING_S), XFL(xfh::BACKING_RING_MAWP), 0, 0, 0);
        // A flange MAWP is recorded only where the calculation rated the
        // flange; an estimate scaled from the thickness margin is no rating.
        if (XFL(xfl::MAWP) > 0) B_RECORD_MAWP(18, tw, XFL(xfl::SFO), XFL(xfl::MAWP), 0, 0, 0);
    }

    // 24. The shell cover cylinder around the floating head.
    if (split && ZMAT(comp::SHELL_COVER_CYLINDER) > 0) shell_cover_cylinder(fh.flange_od, lf);
    RC(rc::ICOMP) = 18;
}

}  // namespace hx
