#include "parts/flanges/inside_floating_head.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/access.h"
#include "data/word_copy.h"
#include "material/mat_prop.h"
#include "material/mat_prop_hook.h"
#include "material/pipe_sizes.h"
#include "material/stress_table_notes.h"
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
    w(ifh::GIVEN_OD) = ZOD(18);
    w(ifh::GIVEN_CIRCLE) = ZDIMA(102);
    w(ifh::GIVEN_COUNT) = ZNO(102);
    w(ifh::GIVEN_BOLT) = ZOD(102);
    w(ifh::GIVEN_GASKET_OD) = ZOD(32);
    w(ifh::GIVEN_GASKET_WIDTH) = ZDIMA(32);
    w(ifh::DISH_RADIUS) = w(ifh::DISH_RADIUS_COPY) = ZDIME(6);
    w(ifh::COVER_MAT) = ZMAT(6);
    w(ifh::COVER_JOINT) = ZDIMG(6);
    w(ifh::EXAM_1) = w(ifh::EXAM_2) = ZDIMB(125);
    w(ifh::GIVEN_COVER_T) = ZTKS(6);
    w(ifh::GIVEN_OFFSET) = ZDIMF(6);
    w(ifh::GASKET_T) = ZTKS(32);
    w(ifh::GASKET_WORD) = ZDIMC(32);
    w(ifh::FACING_SKETCH) = ZNO(18);
    w(ifh::CONTACT_WIDTH) = ZDIMH(18);
    w(ifh::T_FLOATING) = ZTYP(128);
}

// Shell cover cylinder 4 around the floating head (configuration 5): its
// inside diameter clears the flange outside diameter D.
void shell_cover_cylinder(float flange_od, float lf) {
    RC(rc::ICOMP) = 4;
    const float c = RC(171) * RC(31) > 0 ? RC(171) * RC(31) : 0.5f * lf;
    float dr = up(flange_od + c);
    const float dg = ZOD(4);
    const float form = material_header_word(ZMAT(4), 4);
    bool size = false;
    if (form > 50) {
        if (!(ZOD(4) > 0) && !(ZDIMH(4) > 0)) ZDIMH(4) = dr;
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
            ZOD(4) = od;
            ZDIMH(4) = 0;
            size = false;
        }
        B_CYLNDR(4, 0, 0.0f);
        int64_t not_stored = 1;
        DSKIO(1, 1, 0, 4, not_stored);
        const auto& rec = engine().records.read.word;
        if (not_stored == 0) ZDIMB(124) = std::max(ZDIMB(124), rec(cyl::RADIOGRAPHY));
        const float inside = not_stored == 0 ? rec(cyl::OUTSIDE_DIAMETER) - 2 * rec(cyl::THICKNESS)
                                             : ZOD(4) - 2 * ZTKS(4);
        if (ZDIMH(4) - 0.01f < inside) break;
        if (dg > 0) {
            B_EMIT_MESSAGE(kMsgCoverCylinderShort, msg::WARNING, dg, 0);
            break;
        }
        if (design == 2) break;
        dr += 2 * lf;
        size = true;
    }
    if (!(A(10, 23) > 0) && !(ZOD(7) > 0)) ZOD(7) = ZOD(4);
}

}  // namespace

void B_IFHFL() {
    auto& fh = engine().float_head;
    Cells<float, 80>& w = fh.args;
    const float lf = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
    const int selector = trunc_to_int(ZDIMG(123));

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
    if (ZTYP(3) < 60 && ZMAT(4) > 0) keep_given_cells(fh.given, {4});

    // 2. Corrosion overrides of the floating head (items 3440 to 3448).
    const int items[9] = {3443, 3444, 3445, 3440, 3441, 3442, 3446, 3447, 3448};
    for (int k = 0; k < 9; ++k) FH(fhd::CA_OVERRIDES + k) = X(items[k]);

    // 3. Configuration: split backing ring (5) or a flange within the
    //    tubesheet (9).
    const bool split = ZTYP(3) < 60;
    const float config = split ? 5.0f : 9.0f;

    // 4. Material data.
    A(17, 102) = material_header_word(ZMAT(102), 20);
    const float c1 = material_header_word(ZMAT(1), 5), c6 = material_header_word(ZMAT(6), 5);
    const float c25 = ZMAT(25) > 0 ? material_header_word(ZMAT(25), 5) : 0.0f;

    // 5. Allowances: the floating-head allowance a and the sum A2.
    const int tema = trunc_to_int(ZMAT(123));
    float d0 = tema == 3 ? 0.125f * lf : 0.0625f * lf;
    if (tema == 4) d0 = selector == 3 ? 1.0f : 0.0f;
    float as = 0;
    if (c6 <= 2)
        as = c1 <= 2 ? ZDIMA(124) : d0;
    else
        as = c1 >= 3 ? ZDIMA(124) : 0.0f;
    const float a = ZDIMF(123) > 0 ? ZDIMF(123) : as;
    float a2 = c25 <= 2 ? 2 * ZDIMA(124) : 2 * a;
    if (X(3448) > 0) a2 = X(3448);
    if (X(3448) < 0) a2 = 0;
    FH(fhd::RING_CA_TWICE) = a2;

    // 6. Room temperature and the cover's allowable there.
    const float t0 = room_temperature();
    float s0 = fetch_property(5, ZMAT(6), t0);
    if (ZMAT(6) > 0) {
        FixedText<3> note;
        float tdt = 0, twice = 0, code = 0;
        B_STRESS_TABLE_NOTES(ZMAT(6), note, tdt, 0.0f, 0.0f, twice, code);
        if (trunc_to_int(code) == 1) s0 /= 0.85f;
    }
    if (X(1321) > 0) s0 = X(1321);

    // 7. Given ring diameters.
    if (X(3435) > 0) {
        ZOD(25) = X(3435);
        FH(fhd::GIVEN_TS_OD) = X(3435);
    } else {
        ZOD(25) = ZOD(18);
    }
    // Without a given inside diameter the ring's is known only once the
    // design run has made it (step 17); no routine reads the cell before.
    if (X(3436) > 0) {
        ZDIMA(25) = X(3436);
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
        if (A(18, 10) > 0) w(ifh::P_TUBE) = A(18, 10);
        if (A(18, 9) > 0) w(ifh::P_SHELL) = A(18, 9);
    }

    // 9. The argument block from the cells.
    w(ifh::T_SHELL) = ZNO(124);
    w(ifh::T_TUBE) = ZNO(125);
    w(ifh::GASKET_Y) = ZDIMF(32);
    w(ifh::GASKET_M) = ZDIME(32);
    w(ifh::BOLT_MAT) = ZMAT(102);
    w(ifh::FLANGE_MAT) = ZMAT(18);
    w(ifh::RING_MAT) = split ? ZMAT(25) : 0.0f;
    w(ifh::SHELL_OD) = ZOD(1);
    w(ifh::SHELL_T) = ZTKS(1);
    w(ifh::GASKET_MAT) = ZMAT(32);
    w(ifh::TEMA_CLASS) = ZMAT(123);
    w(ifh::PASSES) = ZDIMC(125);
    w(ifh::SFO_GIVEN) = X(1520);
    w(ifh::SFA_GIVEN) = X(2966);
    w(ifh::SR_GIVEN) = X(4008);
    w(ifh::SRA_GIVEN) = X(4009);
    w(ifh::SB_GIVEN) = X(1556);
    w(ifh::COVER_TYPE) = ZTYP(6) == 5 ? 1.0f : ZTYP(6);
    w(ifh::RIB_LENGTH) = ZDIMH(45) > 0 ? ZDIMH(45) : 0.0f;
    cell_words(w);
    w(ifh::ARRANGEMENT) = config;
    w(ifh::RING_FORM) = split ? ZTYP(25) : 0.0f;
    w(ifh::COVER_S_GIVEN) = X(1321);
    w(ifh::CA_SHELL) = ZDIMA(124);
    w(ifh::CA_TUBE) = ZDIMA(125);
    w(ifh::FLANGE_TYPE) = ZTYP(18);
    w(ifh::GIVEN_BORE) = ZDIMA(18);
    w(ifh::CA_FLOATING) = a;
    w(ifh::COVER_START_T) = ZDIMC(130);
    w(ifh::GIVEN_BOLT_DIAMETER) = ZDIMD(102);
    w(ifh::CODE_SELECTOR) = ZDIMG(123);
    w(ifh::COVER_RATING_TEMP) = ZDIMH(128);
    w(ifh::COVER_WORD) = ZDIMI(130);
    w(ifh::COVER_S_AMBIENT) = s0;
    w(ifh::RING_WORD) = X(3438) > 0 ? X(3438) : ZDIMB(25);
    w(ifh::RIB_Y) = A(30, 48);
    w(ifh::RIB_M) = A(18, 48);
    FH(fhd::RING_KIND) = ZNO(25);

    // 10. Facing allowance and a given ring thickness.
    const float f18 = ZNO(3) == 1 && ZDIMB(18) > 0 ? ZDIMB(18) : 0.0f;
    float g = 0;
    if (ZDIMF(25) > 0) {
        ZTKS(18) = 0;
        fh.flange_allowance = X(3442) > 0 ? X(3442) : a;
        g = ZDIMF(25) - f18;
        w(ifh::GIVEN_FLANGE_T) = g;
    }

    // 11. Pass-partition rib width.
    if (ZDIMC(125) > 2) {
        const int n = trunc_to_int(X(1773) > 0 ? X(1773) : RC(243));
        float r = trunc_to_int(ZDIMH(1) + 0.5f) > 23 * lf ? 0.375f * lf : 0.25f * lf;
        if (ZDIMG(45) > 0) r = ZDIMG(45);
        A(17, 45) = r;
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
    if (selector <= 1 && XFL(xfh::GUIDE_RING_OD) > 0) A(28, 12) = XFL(xfh::GUIDE_RING_OD);

    // 14. Cover 6: straight flange, depth, crown radius, thickness.
    auto& dish = fh.dish;
    const int cover_type = trunc_to_int(ZTYP(6));
    const float sf = cover_type == 1 || cover_type == 4 || cover_type == 6 ? 0.0f : RC(14);
    ZNO(6) = sf;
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
    ZDIMB(6) = up(depth);
    if (!(ZDIME(6) > 0)) ZDIME(6) = lc;
    ZTKS(6) = t;
    if (!(ZOD(6) > 0)) ZOD(6) = dout;

    // 15. Rear-end facing.
    if (ZNO(25) >= 3) ZNO(3) = 1;
    if (ZNO(3) == 1) {
        if (!(ZDIMB(18) > 0)) ZDIMB(18) = RC(202) > 0 ? RC(31) * RC(202) : RC(19);
        if (!(ZDIMD(18) > 0)) {
            const int k = trunc_to_int(ZNO(25));
            ZDIMD(18) =
                k == 3 || k == 4 ? XFL(xfl::GASKET_OD) + 2 * RC(5) : XFL(xfl::GASKET_OD) + RC(2);
        }
    }

    // 16. Flange 18.
    const float a18 = X(3442) > 0 ? X(3442) : (X(3442) < 0 ? 0.0f : a);
    fh.flange_allowance = a18;
    if (!(ZTKS(18) > 0)) ZTKS(18) = up(XFL(xfl::THICKNESS) + ZDIMB(18) + a18);
    ZOD(18) = XFL(xfl::OUTSIDE_DIAMETER);
    ZDIMI(18) = a18 + XFL(xfl::THICKNESS);
    if (!(ZDIMA(18) > 0)) ZDIMA(18) = cover_type == 5 ? dout : dout + RC(1);

    // 17.
    if (selector == 3) {
        ZDIMI(32) = fh.dish2(68);
        ZDIMA(25) = ZDIMA(18);
    } else {
        if (!(ZDIMF(6) > 0)) ZDIMF(6) = XFL(xfh::DISH_HR);
        ZDIMA(25) = X(3436) > 0 ? X(3436) : XFL(xfh::RING_ID);
    }

    // 18. Ring, bolting and gasket.
    // The net thickness of a cover welded into the flange bore, rounded;
    // a bolted dish (cover type 1) has none.
    ZDIME(25) = trunc_to_int(w(ifh::COVER_TYPE)) != 1 ? XFL(xfl::G0_ROUNDED) : 0.0f;
    ZOD(25) = X(3435) > 0 ? X(3435) : XFL(xfl::OUTSIDE_DIAMETER);
    ZDIMG(25) = XFL(xfh::DISH_OFFSET);
    ZDIMD(25) = X(3439) > 0 ? X(3439) : ZDIMD(18);
    ZDIMA(102) = XFL(xfl::BOLT_CIRCLE);
    ZOD(102) = XFL(xfl::BOLT_DIAMETER);
    ZNO(102) = XFL(xfl::BOLT_COUNT);
    ZOD(32) = XFL(xfl::GASKET_OD);
    ZDIMA(32) = XFL(xfl::GASKET_WIDTH);
    ZDIMD(32) = XFL(xfl::G_REACTION);
    ZTKS(32) = XFL(xfl::GASKET_THICKNESS);

    // 19. The ring behind the floating tubesheet (configuration 5).
    RC(rc::ICOMP) = 25;
    if (split) {
        int k = trunc_to_int(ZNO(25));
        if (k == 0) {
            k = trunc_to_int(RC(194));
            ZNO(25) = static_cast<float>(k);
        }
        if (k == 1) {
            ZDIMB(25) = 0;
        } else if (k == 2) {
            if (X(3438) > 0) {
                ZDIMB(25) = X(3438);
            } else {
                ZDIMB(25) = RC(202) > 0 ? RC(31) * RC(202) : RC(19);
                if (ZDIMD(25) == 0) ZDIMD(25) = RC(2) + XFL(xfl::GASKET_OD);
            }
        } else if (k == 3 || k == 4) {
            float theta = RC(200) > 0 ? RC(200) : 45.0f;
            if (k == 3 && X(100) > 0) theta = X(100);
            if (k == 4 && X(99) > 0) theta = X(99);
            theta = std::clamp(theta, 45.0f, 75.0f);
            FH(fhd::RING_ANGLE) = theta;
            ZDIMC(25) = up((ZDIMD(25) - ZDIMA(25)) / 2 / std::tan(theta / kDegreesPerRadian4));
        } else if (k == 5) {
            ZDIMB(25) = fh.ring_r2;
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
        if (ZTYP(25) == 2) q = ring_w / 2;
        ZDIMJ(25) = q;
        if (!(ZTKS(25) > 0)) ZTKS(25) = up(q + ring_allowance(k, ZDIMB(25), a2));
        ZDIMI(25) = q;
        if (ZTYP(25) == 2) ZDIMH(25) = q;
        const float need = (ZTYP(25) == 2 && A(16, 25) > 0 ? ring_w : q) + a2;
        if (ZTKS(25) < need)
            B_EMIT_MESSAGE(kMsgRingThin, msg::WARNING, ZTKS(25), need);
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
        w(ifh::T_SHELL) = ZDIMG(128) != 0 ? ZDIMG(128) : ta;
        w(ifh::T_TUBE) = ZDIMH(128) != 0 ? ZDIMH(128) : ta;
        // The flange as built less its facing allowance, as a given ring
        // thickness is handed in: the calculation takes the allowance off
        // once where the flange is rated corroded.
        w(ifh::GIVEN_FLANGE_T) = g > 0 ? g : ZTKS(18) - ZDIMB(18);
        // A spherical dish sits in the bore the flange was designed on; the
        // flange cell holds the dish's outside diameter, not that bore.
        w(ifh::GIVEN_BORE) = cover_type == 5 ? designed_bore : dish(5) - 2 * dish(4);
        A(16, 192) = w(ifh::GIVEN_BORE);
        cell_words(w);
        // The flange keeps the type it was designed as (word 44 stays ZTYP
        // of 18): a welded cover's flange is rated as that type.
        w(ifh::CA_FLOATING) = a;
        w(ifh::COVER_RATING_TEMP) = w(ifh::T_TUBE);
        w(ifh::PASS) = 1;
        w(ifh::GIVEN_RING_T) = ZTKS(25) + (w(ifh::RING_FORM) == 2 ? ZDIMH(25) : 0.0f);
        clear_xfl();
        float od = 0;
        const bool cold = B_SIFHF(w, od, IfhCoverRecord{fh.dish, fh.dish2});
        if (dish(15) == 1) dish(15) = 5;
        const float tt = cold ? w(ifh::T_TUBE) : 0.0f;
        B_RECORD_MAWP(102, 0, 0, 0, tt, XFL(xfl::SB), XFL(xfl::BOLT_MAWP));
        A(17, 102) = material_header_word(ZMAT(102), 20);
        B_RECORD_MAWP(25, 0, 0, 0, tt, XFL(xfh::BACKING_RING_S), XFL(xfh::BACKING_RING_MAWP));
        if (XFL(xfl::MAWP) > 0) B_RECORD_MAWP(18, 0, 0, 0, tt, XFL(xfl::SFO), XFL(xfl::MAWP));

        RC(rc::ICOMP) = 18;
        w(ifh::T_SHELL) = ZNO(124);
        w(ifh::T_TUBE) = ZNO(125);
        w(ifh::COVER_RATING_TEMP) = ZDIMH(128) != 0 ? ZDIMH(128) : ZNO(125);
        w(ifh::PASS) = 2;
        // Corroded, the ring is rated without the allowance its thickness
        // carries.
        if (split) w(ifh::GIVEN_RING_T) -= ring_allowance(trunc_to_int(ZNO(25)), ZDIMB(25), a2);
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
    if (split && ZMAT(4) > 0) shell_cover_cylinder(fh.flange_od, lf);
    RC(rc::ICOMP) = 18;
}

}  // namespace hx
