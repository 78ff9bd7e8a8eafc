// The head component driver (B_HEAD_COMPONENT): one head or cover (the
// channel covers 5 and 6, the shell cover 7, the kettle reducer 126, the
// nozzle dome heads 71 to 80) under internal and external pressure. The
// internal design (B_BCOVX) and the external-pressure check (B_EPCAL) are
// repeated until the internal design covers the thickness that the
// external pressure needs; then the cone and head-depth geometry follow and
// the five records are stored.
#include <algorithm>
#include <cmath>
#include <span>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/general_cells.h"
#include "data/record_word_ref.h"
#include "data/word_copy.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/shells/construction_flag.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/external_pressure.h"
#include "parts/shells/head_record.h"
#include "parts/shells/heads.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {
namespace {

// The loop may repeat 50 times, so pass numbers run from 0 to 50. A search that gets to pass 50
// emits kMsgSearchBound and keeps the thickness of that pass.
constexpr int kPassBound = 50;

// Cap depths of ASME B16.9 (E and E1, inches) by nominal pipe size.
constexpr float kCapSize[12] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 30};
// The size, thin and thick tables are read with one shared index, so a row added to one must be
// added to all three, and the loop bound of 12 with them.
constexpr float kCapThin[12] = {3.5f, 4, 5, 6, 6.5f, 7, 8, 9, 10, 10.5f, 10.5f, 10.5f};
constexpr float kCapThick[12] = {4, 5, 6, 7, 7.5f, 8, 9, 10, 10, 12, 0, 0};

// Word n of the head's records in the write buffer, numbered over them
// together (word w of record r is word 100 (r - 1) + w).
WordLvalue wb(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
}

float round_up(float v) {
    return B_ROUND_TO_STEP(v, 1.0f, RC(1));
}

// Both ends are included. Dome heads take their own branches in the driver: shape and knuckle
// inputs are forced to 0, the wall class is 4, and the depth goes to ZDIMD instead of ZDIMB.
bool is_dome(int64_t k) {
    return k >= 71 && k <= 80;
}

}  // namespace

// Takes the first table row whose whole-number size is within 1 of the whole-number diameter or
// above it, so the sizes must stay in ascending order. With l1 = 1, an od of 8.625 truncates to 8:
// row 6 leaves 2 and is passed over, row 8 leaves 0 and is taken, giving 4 for t = 0.322. When no
// row fits, the caller's depth comes back unchanged.
float head_depth_of_cap(float od, float t, float l1, float depth) {
    for (int i = 0; i < 12; ++i) {
        if (trunc_to_int64(od) - trunc_to_int64(kCapSize[i] * l1) < 2) {
            // A wall of exactly 0.5 l1 still reads the thin column.
            return (t <= 0.5f * l1 ? kCapThin[i] : kCapThick[i]) * l1;
        }
    }
    return depth;
}

// An out-of-range k or s returns without a message. s selects the side and offsets the side cells
// (124 or 125, 129 or 130) and the pressure cells RC(70 + s) and RC(74 + s). A component of type 1
// or 8 skips the design and the store and reaches only step 16.
void B_HEAD_COMPONENT(int64_t k, int64_t s) {
    if (k < 1 || k > 200 || (s != 0 && s != 1)) return;
    // 1. The flat-cover attachment data of the caller.
    // (kept with each word's written mark in test builds: the keeping is a
    // copy, not a read, and a word the caller never wrote stays unwritten).
    RecordWords& words = engine().records.write.word;
    CheckedWords<3, kOriginRecord> keep;
    // Every pass zeroes words 1 to 500 of the write buffer, which would wipe these three words set
    // by the caller, so they are kept here and put back after each clear.
    for (int i = 0; i < 3; ++i) copy_word(keep, i + 1, words, head::FLAT_COVER_M + i);
    const float selector = gen::design_code_selector();
    // Scale for the static head subtracted from the pressure in step 5. Selector 3 takes
    // precedence over X(1); with X(1) = 2 a head of 5 lowers the pressure by 0.5.
    const float g = selector == 3 ? 1.0f : X(1) == 2 ? 0.1f : X(1) == 3 ? 0.01f : 1.0f;
    RC(rc::ICOMP) = static_cast<float>(k);
    // Stays as read on entry, while the working copy type turns from 6 to 8 for the reducer. Steps
    // 13 and 14 test type0, so the two must not be merged.
    const float type0 = ZTYP(k);
    const int side = 124 + static_cast<int>(s);
    const int ext = 129 + static_cast<int>(s);
    const float l1 = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
    const WordSpan rec1 = WordSpan::of(engine().records.write.word, 1, 100);
    // B_EPCAL stores results up to word 119 and, for the Division 2 check, in words 201 to 300, so
    // it needs this longer span and not rec1.
    const WordSpan all = WordSpan::of(engine().records.write.word, 1, 600);

    if (!(type0 == 1 || type0 == 8)) {
        // Starts as the minimum thickness input and is replaced by the external requirement
        // whenever the loop repeats.
        float tmin = ZDIMC(ext);
        float type = type0;
        bool stored_none = false;
        for (int pass = 0;; ++pass) {
            // 4. Fresh records.
            for (int w = 1; w <= 500; ++w) engine().records.write.word(w) = 0.0f;
            // Must follow the clear. The clear itself keeps results of an earlier pass from being
            // taken for results of this one, so input words such as the undertolerance are also
            // set again in each pass.
            for (int i = 0; i < 3; ++i) copy_word(words, head::FLAT_COVER_M + i, keep, i + 1);
            // 5. The inputs.
            BcovxArgs a;
            a.k = k;
            a.inside_d =
                k == 126 ? ZDIMH(comp::KETTLE_REDUCER) : (k + 3 <= 200 ? A(23, k + 3) : 0.0f);
            float shape = ZDIMG(k);
            if (type == 6 && !(shape > 0) && ZDIMD(comp::TUBE_SIDE_2) > 0) {
                shape = ZDIMD(comp::TUBE_SIDE_2);
                // The default is written back to the cell, so later passes find a shape already
                // given. The overrides that follow (0.3 and the dome's 0) change only the local
                // value.
                ZDIMG(k) = shape;
            }
            if (ZTYP(comp::FRONT_HEAD_CYLINDER) == 34 && type == 4) shape = 0.3f;
            if (is_dome(k)) shape = 0;
            a.shape = shape;
            float flag = 0;
            B_MATCLASS_CHECK(k, flag);
            a.construction = flag;
            a.given_t = ZTKS(k);
            if (gen::equipment_kind() == 5) {
                // The end-shell thickness stands in only when no head thickness was given. It goes
                // to the design alone: the given-thickness word still records ZTKS(k), and the
                // loop exit also tests ZTKS(k).
                if (k == 5 && !(cell::given_head_thickness(comp::FRONT_COVER) > 0))
                    a.given_t = cell::end_shell_thickness(comp::FRONT_COVER);
                if (k == 6 && !(cell::given_head_thickness(comp::REAR_COVER) > 0))
                    a.given_t = cell::end_shell_thickness(comp::REAR_COVER);
            }
            wb(cyl::GIVEN_THICKNESS) = ZTKS(k);
            // The later assignments win: the selector 2 value is replaced by 1 when the front head
            // cylinder has type 34, and a positive value of the component itself replaces both.
            // For k = 5 that value is ZDIMF(105).
            float e = 0;
            if (selector == 2 && type == 6)
                e = engine().aux.block1(gen::equipment_kind() == 5 ? 5 : 5 + s);
            if (ZTYP(comp::FRONT_HEAD_CYLINDER) == 34) e = 1;
            if (k >= 5 && k <= 7 && ZDIMF(k + 100) > 0) e = ZDIMF(k + 100);
            if (k == 126 && ZDIMF(comp::KETTLE_REDUCER) > 0) e = ZDIMF(comp::KETTLE_REDUCER);
            a.user_e = e;
            a.wall_class = is_dome(k) ? 4.0f : ZMAT(comp::GENERAL_CODES);
            wb(cyl::UNDERTOLERANCE) = (gen::equipment_kind() == 5 || k == 7 || k == 126 || k == 127)
                            ? ZDIMD(comp::SHELL_SIDE_ALLOWANCE)
                            : ZDIMD(comp::TUBE_SIDE_ALLOWANCE);
            a.radiography = ZDIMB(side);
            a.corrosion = ZDIMA(side);
            // A positive A(25, k) lets X(13) or X(14) replace the side's corrosion allowance, even
            // with zero; negative values are raised to 0.
            if (A(25, k) > 0) {
                if (k == 7 || k == 126) a.corrosion = std::max(0.0f, X(13));
                if (k == 5 || k == 6) a.corrosion = std::max(0.0f, X(14));
            }
            a.user_stress = k == 5 ? X(1325) : k == 6 ? X(1321) : k == 7 ? X(1507) : 0.0f;
            a.p = RC(70 + s);
            if (gen::equipment_kind() == 5 && ZDIMC(comp::GENERAL_CODES) == 2 && k == 5)
                a.p -= g * gen::static_head(gen::kShellSide);
            // The run cells hold the job's pressure unit under the European
            // rules (bar in an SI job); the design works in the stress unit.
            a.p *= side_pressure_to_stress_unit();
            a.t_design = ZNO(side);
            a.material = ZMAT(k);
            a.outside_d = ZOD(k);
            a.type = type;
            a.crown_pct = ZDIME(k);
            a.knuckle_pct = is_dome(k) ? 0.0f : ZDIMF(k);
            a.min_t = tmin;
            a.code = ZDIMG(comp::GENERAL_CODES);
            a.category = ZDIMI(ext);
            // 6. The internal design.
            B_BCOVX(a, rec1);
            // No allowable stress: neither thickness nor diameter. Nothing is
            // stored and the component's cells keep their input (with or
            // without external pressure).
            if (wb(cyl::THICKNESS) == 0 && wb(cyl::OUTSIDE_DIAMETER) == 0) {
                stored_none = true;
                break;
            }
            // Filled only while empty, so a value already there, or the one from the first pass,
            // is kept through the repeats.
            if (!(A(17, k) > 0)) A(17, k) = wb(cyl::CORROSION);
            if (type == 3) {
                A(19, k) = wb(head::CORRODED_CROWN_RADIUS);
                A(20, k) = wb(head::CORRODED_KNUCKLE_RADIUS);
            }
            // B_BCOVX receives the arguments by reference, and its radiography value goes back to
            // the side cell. The external check below and the next pass read it from there.
            if (RC(rc::CODE_OPTION) == 1) ZDIMB(side) = a.radiography;
            // 7. Cone geometry.
            wb(head::DEPTH) = 0;
            if (type == 6) {
                // For a cone this word holds the half-apex angle in degrees, not a diameter ratio,
                // which is why the external check gets a ratio only for type 2.
                const float alpha = wb(head::SHAPE_RATIO);
                const float dl = wb(cyl::CORRODED_INSIDE_DIAMETER) - 2.0f * wb(cyl::CORROSION);
                const float ds = ZDIMC(k) - 2.0f * ZTKS(k);
                const float hh = (dl - ds) / 2.0f;
                float length = 0, slant = 0;
                if (k == 126) {
                    // The reducer uses the whole difference of the diameters, where the other
                    // cones use half. Diameters of 60 and 36 at 30 degrees give 24 / 0.577 = 41.6
                    // instead of 20.8. Unless both ZDIMH and ZDIMD are positive, the difference is
                    // taken from ZOD and ZDIMC.
                    const float dd =
                        ZDIMH(comp::KETTLE_REDUCER) > 0 && ZDIMD(comp::KETTLE_REDUCER) > 0
                            ? ZDIMH(comp::KETTLE_REDUCER) - ZDIMD(comp::KETTLE_REDUCER)
                            : ZOD(comp::KETTLE_REDUCER) - ZDIMC(comp::KETTLE_REDUCER);
                    length = dd / std::tan(alpha / kDegreesPerRadian5);
                    type = 8;
                } else {
                    // With dl = 40, ds = 20 and 30 degrees, hh is 10, the axial length 17.32 and
                    // the slant length 20, both before rounding.
                    length = hh / std::tan(alpha / kDegreesPerRadianHigh);
                    slant = hh / std::sin(alpha / kDegreesPerRadianHigh);
                }
                wb(head::DEPTH) = round_up(length);
                slant = round_up(slant);
                if (k == 5 || k == 6) {
                    // Covers 5 and 6 leave their cone geometry in columns 118 and 119 of A.
                    A(20, k + 113) = dl;
                    A(21, k + 113) = ds;
                    A(22, k + 113) = wb(head::DEPTH);
                    A(25, k + 113) = slant;
                    A(26, k + 113) = wb(cyl::CORROSION);
                }
            }
            // 8. External pressure.
            if (ZMAT(ext) != 0) {
                const float ratio = type == 2 ? wb(head::SHAPE_RATIO) : 0.0f;
                wb(cyl::EXTERNAL_EXTRA_ALLOWANCE) = ZDIMD(comp::TUBE_SIDE_ALLOWANCE);
                if (type == 2 || type == 3 || type == 7) {
                    float f = 0;
                    B_FORMING_ALLOW(wb(cyl::THICKNESS), f);
                    wb(head::EXTERNAL_FORMING_ALLOWANCE) = f;
                }
                if (wb(cyl::THICKNESS) == 0 && wb(cyl::OUTSIDE_DIAMETER) == 0) {
                    stored_none = true;
                    break;
                }
                EpcalArgs ep;
                ep.units = gen::unit_system();
                ep.kind = k == 126 ? 8.0f : type;
                // The check runs on the thickness the internal design has just chosen, so B_BCOVX
                // must come first in each pass.
                ep.t = wb(cyl::THICKNESS);
                ep.od = wb(cyl::OUTSIDE_DIAMETER);
                ep.ds = ZDIMC(k);
                ep.dl = wb(cyl::OUTSIDE_DIAMETER);
                ep.length = wb(head::DEPTH);
                ep.p = RC(74 + s) * side_pressure_to_stress_unit();
                ep.temperature = A(22, side) > 0 ? A(22, side) : ZNO(side);
                ep.material = ZMAT(k);
                ep.c1 = wb(cyl::CORROSION);  // the allowance the design used
                ep.radiography = ZDIMB(side);
                ep.alpha = a.shape;
                ep.ratio = ratio;
                ep.crown = wb(head::CROWN_RADIUS);
                ep.knuckle = wb(head::KNUCKLE_RADIUS);
                ep.k = k;
                B_EPCAL(ep, all);
                // This copy is what the repeat test and message 720 compare with the design
                // thickness.
                wb(cyl::EXTERNAL_REQUIRED_THICKNESS_COPY) = wb(cyl::EXTERNAL_REQUIRED_THICKNESS);
                A(30, k) = wb(cyl::EXTERNAL_REQUIRED_THICKNESS);
            }
            // 9. Cone lengths.
            if (type == 6 || type == 8) {
                // The cone's own depth serves as its length when the external check left none.
                if (!(wb(cyl::EXTERNAL_LENGTH) > 0)) wb(cyl::EXTERNAL_LENGTH) = wb(head::DEPTH);
                if (k >= 5 && k <= 7) A(21, k + 3) = wb(cyl::EXTERNAL_LENGTH);
                if (is_dome(k)) A(21, k) = wb(head::DEPTH);
            }
            // 10, 11. Repeat until the internal design covers the external.
            if (ZTKS(k) > 0) break;
            // If the design gives 0.375 and the external pressure needs 0.5, the next pass runs
            // with a minimum of 0.5. The small tolerance keeps float rounding from causing another
            // pass.
            if (wb(cyl::EXTERNAL_REQUIRED_THICKNESS_COPY) - wb(cyl::THICKNESS) > 1e-7f && pass < kPassBound) {
                tmin = wb(cyl::EXTERNAL_REQUIRED_THICKNESS_COPY);
                continue;
            }
            if (pass >= kPassBound)
                B_EMIT_MESSAGE(kMsgSearchBound, msg::LIMIT, wb(cyl::THICKNESS),
                               static_cast<float>(kPassBound));
            ZTKS(k) = wb(cyl::THICKNESS);
            break;
        }
        // Leaves before the store and also before the reducer's largest length is set.
        if (stored_none) return;

        // 12. Outside diameter, the head's main-part record and the check.
        ZOD(k) = wb(cyl::OUTSIDE_DIAMETER);
        if (k >= 5 && k <= 7) {
            HeadMatlRecord& hm = engine().main_matl.head[k - 5];
            hm(8) = A(17, k);
            hm(3) = ZTKS(k);
            hm(1) = wb(cyl::OUTSIDE_DIAMETER);
        }
        if (wb(cyl::EXTERNAL_REQUIRED_THICKNESS_COPY) > 0 && wb(cyl::THICKNESS) < wb(cyl::EXTERNAL_REQUIRED_THICKNESS_COPY))
            B_EMIT_MESSAGE(720, msg::WARNING, wb(cyl::THICKNESS), wb(cyl::EXTERNAL_REQUIRED_THICKNESS_COPY));
        // 13. Straight flange.
        float sf = RC(14);
        if (RC(193) > 0) sf = RC(31) * RC(193);
        if (RC(193) == -1) sf = 0;
        if (type0 == 1 || type0 == 4 || type0 == 6) sf = 0;
        if (ZNO(k) > 0) {
            if (!is_dome(k)) sf = ZNO(k);
        } else {
            ZNO(k) = sf;
        }
        if (is_dome(k) && (type0 == 2 || type0 == 3)) A(18, k) = sf;
        // 14. Head depth.
        float d = wb(head::DEPTH);
        const float t = wb(cyl::THICKNESS), od = wb(cyl::OUTSIDE_DIAMETER);
        if (type0 == 2) {
            const float v = wb(head::SHAPE_RATIO);
            // With sf = 2, t = 0.5, od = 48 and v = 2 the depth is 2 + 0.5 + 47 / 4 = 14.25.
            if (v > 0) d = sf + t + (od - 2.0f * t) / (2.0f * v);
            if (k + 3 <= 200 && A(23, k) == 14) d = head_depth_of_cap(ZOD(k), ZTKS(k), l1, d);
            // Uses d before rounding and ZNO(k) as settled in step 13. In the example above, a
            // corrosion allowance of 0.125 gives 0.125 - 2 - 0.5 + 14.25 = 11.875.
            if (selector != 2) wb(head::CORRODED_DISH_TERM) = wb(cyl::CORROSION) - ZNO(k) - t + d;
        } else if (type0 == 3) {
            const float crown = wb(head::CROWN_RADIUS), knuckle = wb(head::KNUCKLE_RADIUS);
            if (od / 2.0f < crown) {
                // For od = 48, crown 48, knuckle 3 and sf = 2, q is 2025 - 441 = 1584, its root
                // 39.80 and the depth 10.20. A negative q counts as 0, so the root stays defined.
                const float q = (crown - knuckle) * (crown - knuckle) -
                                (od / 2.0f - knuckle) * (od / 2.0f - knuckle);
                d = sf + crown - std::sqrt(std::max(0.0f, q));
            }
            if (selector != 2) wb(head::CORRODED_DISH_TERM) = wb(cyl::CORROSION) + wb(head::CROWN_RADIUS);
        } else if (type0 == 5) {
            const float crown = wb(head::CROWN_RADIUS);
            // For od = 40, crown 32 and t = 0.5 the root is 24.98 and the depth 7.52. A crown
            // below od / 2 makes the root 0 and the depth t + crown.
            d = t + crown - std::sqrt(std::max(0.0f, crown * crown - od * od / 4.0f));
        } else if (type0 == 7) {
            d = od / 2.0f;
            // Clears the straight flange that step 13 may have stored, since the depth of this
            // type is the radius alone.
            ZNO(k) = 0;
        }
        d = round_up(d);
        wb(head::DEPTH) = d;
        if (is_dome(k))
            ZDIMD(k) = d;
        else
            ZDIMB(k) = d;
        // 15. Net required thickness and the store.
        float req = wb(cyl::REQUIRED_THICKNESS);
        // A credited thickness counts only when positive and smaller. With 0.5 required, 0.45
        // credited and allowances of 0.03, 0.01 and 0.125, the net value is 0.285.
        if (wb(cyl::CREDITED_THICKNESS) > 0 && wb(cyl::CREDITED_THICKNESS) < req) req = wb(cyl::CREDITED_THICKNESS);
        wb(cyl::REQUIRED_NET_THICKNESS) = req - wb(head::FORMING_ALLOWANCE) - wb(cyl::UNDERTOLERANCE) - wb(cyl::CORROSION);
        if (selector == 2) {
            const bool shell_side = gen::equipment_kind() == 5 || k == 1 || k == 4 || k == 7 ||
                                    (k >= 115 && k <= 117) || k == 126 || k == 127;
            wb(cyl::RADIOGRAPHY) = shell_side ? ZDIMB(comp::SHELL_SIDE) : ZDIMB(comp::TUBE_SIDE);
        }
        int64_t not_stored = 0;
        // Comes after the last change to the buffer, because a word altered later would miss the
        // stored records.
        DSKIO(2, 1, 5, k, not_stored);
    }
    // 16. The kettle reducer's largest length.
    if (k == 126) cell::kettle_reducer_largest_length() = wb(cyl::EXTERNAL_MAX_LENGTH);
}

}  // namespace hx
