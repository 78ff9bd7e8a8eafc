// Total tubesheet thicknesses and their dimensional checks.
#include "parts/tubesheets/tubesheet_checks.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "parts/flanges/floating_head_calc.h"
#include "parts/tubesheets/tubesheet_block_words.h"
#include "parts/tubesheets/tubesheet_totals.h"
#include "parts/tubesheets/untubed_segment.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

// Turns the calculated TEMA and ASME thicknesses of the front (11) and rear (12) tubesheets into
// total thicknesses, fills in their recess and gasket dimensions, and raises them where a minimum
// is not met. tubesheet_totals sets each side's net, total and depth. tubesheet_dimensions
// equalises the pair, untubed_segment_use applies the untubed-segment thickness, and
// tubesheet_final_checks needs the depths and the ASME value those two left behind. State lives in
// the component arrays and TubesheetCall. A thickness written to A(31) counts as given on the next
// pass, and `repeat` asks the caller for that pass.
float round_up(float t) {
    return B_ROUND_TO_STEP(t, 1, RC(1));
}

// Both ends count, so callers pass the first and last code of a range: 30 to 32 accepts 30, 31 and
// 32.
bool in_band(float v, float lo, float hi) {
    return v >= lo && v <= hi;
}

int equipment_kind() {
    return trunc_to_int(gen::equipment_kind());
}

bool fixed_exchanger() {
    return equipment_kind() == 1;
}

bool tema_class_4() {
    return ZMAT(comp::GENERAL_CODES) == 4.0f || ZMAT(comp::GENERAL_CODES) == 9.0f;
}

bool bundle_4_to_8() {
    return in_band(X(202), 4, 8);
}

// RC(10) keeps this component after the call. Code that then calls B_EMIT_MESSAGE directly
// inherits it unless it sets RC(10) itself.
void emit(float component, int64_t number, int64_t kind, float v1, float v2) {
    RC(10) = component;
    B_EMIT_MESSAGE(number, kind, v1, v2);
}

// Note 856 under the check-only option (item 239 = 2), else the given
// warning.
void shortfall_message(float component, int64_t warning, float v1, float v2) {
    if (X(239) == 2.0f)
        emit(component, 856, msg::NOTE, v1, v2);
    else
        emit(component, warning, msg::WARNING, v1, v2);
}

// Shell-side face value of the tubesheets by the face code ZNO(12):
// 2 a recess of cell 119 x cell 31 (or `recess_item`), 3 a spigot, stored
// as a negative depth, of 1.5 times the cylinder's net wall held between
// 0.75 and 2 length units (or -`spigot_item`), other codes none.
float face_value(float cylinder_net, float recess_item, float spigot_item) {
    const float code = ZNO(comp::REAR_TUBESHEET);
    if (code == 2.0f) return recess_item > 0 ? recess_item : round_up(RC(119) * RC(31));
    if (code == 3.0f) {
        // The sign tells a spigot from a recess in the same cell, so tests for a value above 0
        // skip spigots. The size is rounded before the sign is applied.
        if (spigot_item > 0) return -spigot_item;
        const float lf = RC(100);
        // With a length unit of 1, a net wall of 0.375 gives 0.5625 and is held at 0.75, a wall of
        // 1 gives 1.5, and a wall of 2 gives 3 and is held at 2.
        return -round_up(std::clamp(1.5f * cylinder_net, 0.75f * lf, 2.0f * lf));
    }
    return 0.0f;
}

// Shell-side and channel-side recesses of the tubesheets.
void recesses() {
    // The face code of component 12 serves both tubesheets, since face_value reads no other. It
    // therefore has to be defaulted before the first face_value call below.
    if (!component_exists(35) && !(ZNO(comp::REAR_TUBESHEET) > 0))
        ZNO(comp::REAR_TUBESHEET) = RC(118);
    const float v = component_exists(35)
                        ? ZDIMC(comp::FRONT_TUBESHEET)
                        : face_value(ZTKS(comp::SHELL) - A(17, comp::SHELL), X(1927), X(1604));
    if (equipment_kind() != 5) {
        // Only a positive depth counts as already set. A spigot, being negative, is worked out
        // again on each pass.
        if (!(ZDIMF(comp::FRONT_TUBESHEET) > 0)) ZDIMF(comp::FRONT_TUBESHEET) = v;
        // An item of -1 means no recess at all. The test follows the default so that it also
        // clears a value just filled in; the -1 tests further down work the same way.
        if (X(1033) == -1.0f) ZDIMF(comp::FRONT_TUBESHEET) = 0.0f;
        // Only a real recess gets a diameter: the shell's inside diameter, less the clearance
        // RC(2) unless the exchanger is fixed.
        if (ZDIMF(comp::FRONT_TUBESHEET) > 0)
            ZDIMH(comp::FRONT_TUBESHEET) =
                ZOD(comp::SHELL) - 2 * ZTKS(comp::SHELL) - (fixed_exchanger() ? 0.0f : RC(2));
        // A fixed exchanger's rear tubesheet copies the front. This runs after the front's -1
        // test, so a front recess cleared there reaches the rear as 0 too, unless the rear has a
        // positive depth of its own.
        if (fixed_exchanger()) {
            if (!(ZDIMF(comp::REAR_TUBESHEET) > 0))
                ZDIMF(comp::REAR_TUBESHEET) = ZDIMF(comp::FRONT_TUBESHEET);
            if (X(1083) == -1.0f) ZDIMF(comp::REAR_TUBESHEET) = 0.0f;
            ZDIME(comp::REAR_TUBESHEET) = ZDIME(comp::FRONT_TUBESHEET);
            ZDIMH(comp::REAR_TUBESHEET) = ZDIMH(comp::FRONT_TUBESHEET);
        }
    }
    const bool channel_side = ZTYP(comp::FRONT_HEAD_CYLINDER) == 32.0f ||
                              ZTYP(comp::FRONT_HEAD_CYLINDER) == 33.0f ||
                              ZTYP(comp::REAR_HEAD_CYLINDER) == 32.0f ||
                              ZTYP(comp::REAR_HEAD_CYLINDER) == 33.0f || X(207) == 1.0f;
    if (!channel_side) return;
    // The channel side uses the same face code and recess item as the shell side but the head
    // cylinder's net wall. The 0 passed as the spigot item means that a spigot here is always
    // worked out from the wall.
    if (!(ZDIMG(comp::FRONT_TUBESHEET) > 0))
        ZDIMG(comp::FRONT_TUBESHEET) = face_value(
            ZTKS(comp::FRONT_HEAD_CYLINDER) - A(17, comp::FRONT_HEAD_CYLINDER), X(1927), 0.0f);
    if (X(1039) == -1.0f) ZDIMG(comp::FRONT_TUBESHEET) = 0.0f;
    if (component_exists(12)) {
        if (!(ZDIMG(comp::REAR_TUBESHEET) > 0))
            ZDIMG(comp::REAR_TUBESHEET) = face_value(
                ZTKS(comp::REAR_HEAD_CYLINDER) - A(17, comp::REAR_HEAD_CYLINDER), X(1927), 0.0f);
        if (X(1089) == -1.0f) ZDIMG(comp::REAR_TUBESHEET) = 0.0f;
    }
}

// Pair selector of the front flanged-extension check: bundle types 4 to 8
// check with flange 17 (1) or flange 21 (2); 0 skips the check of a
// non-fixed exchanger.
int pair_selector() {
    // With both flanges present and X(1638) equal to 1 the result stays 0 even for bundle types 4
    // to 8. A missing flange 17 gives 2 whatever the first test chose.
    if (!bundle_4_to_8()) return 0;
    int p = 0;
    if (!component_exists(21) || X(1638) != 1.0f) p = 1;
    if (!component_exists(17)) p = 2;
    return p;
}

// Gasket recess depth of the front tubesheet under the flange `flange`.
float front_recess(long long flange, float item) {
    // Later lines win: the default RC(20), then the product with RC(203), then 0 for flange types
    // 31 and 32, and last a positive item, which overrides even that 0.
    float r = RC(20);
    if (RC(203) > 0) r = RC(31) * RC(203);
    if (ZTYP(flange) == 31.0f || ZTYP(flange) == 32.0f) r = 0.0f;
    if (item > 0) r = item;
    return r;
}

// Thickness left under the gasket of a flanged extension, and the total
// raised by the shortfall below the extension's minimum. Returns the
// shortfall (0 when none).
float extension_shortfall(const TubesheetSide& s, long long ts, float depth, float minimum,
                          bool round_shortfall, bool exempt, float& total, float& left) {
    // A given thickness is measured in place of the calculated total. A spigot counts as 0 here,
    // so its extra metal is not credited to the extension.
    const float given = A(31, ts);
    left = (given > 0 ? given : total) + ZTKS(ts + 4) - std::max(ZDIMF(ts), 0.0f) - depth;
    // A minimum of 0 still yields a shortfall when the recesses take more than the whole thickness
    // and `left` turns negative.
    if (!(left < minimum)) return 0.0f;
    float shortfall = minimum - left;
    if (round_shortfall) shortfall = round_up(shortfall);
    // The total is rebuilt from the net thickness. Net 1.75, c_s 0.125 and c_tg 0.1875 total
    // 2.0625; with a depth of 0.375 and nothing else added or removed, 1.6875 is left. Against a
    // minimum of 1.75 the shortfall is 0.0625 and the total becomes 2.125, which leaves exactly
    // 1.75.
    total = exempt ? s.net + shortfall : s.net + s.c_s + shortfall + s.c_tg;
    return shortfall;
}

// Steps 1 to 3 of one side: the net thickness by the method, the minima and
// the total; the rear (`rear`) takes ASME as governing also when its TEMA
// thickness is the smaller. Returns true when the ASME calculation's
// minimum was applied.
bool side_total(TubesheetSide& s, long long ts, bool rear) {
    const int method = trunc_to_int(gen::tubesheet_method());
    const int kind = equipment_kind();
    TubesheetNetInput in;
    in.method = method;
    in.t_tema = s.t_tema;
    in.t_asme = s.t_asme;
    in.c_s = s.c_s;
    in.c_t = s.c_t;
    in.counted_groove = s.groove;
    in.groove_excess = s.excess;
    in.c_tg = s.c_tg;
    TubesheetNet n = tubesheet_net_thickness(in, tema_class_4());
    bool asme_governs = n.asme_governs;
    // Only the flag and the groove allowance change here: c_tg goes back to the side's own value,
    // while the net thickness stays as tubesheet_net_thickness chose it. The flag then feeds the
    // exemption test further down.
    if (rear && (method == 0 || method == 3) && s.t_tema < s.t_asme && !asme_governs) {
        asme_governs = true;
        n.c_tg = s.c_tg;
    }
    s.net = n.net;
    s.c_tg = n.c_tg;

    // A U-tube tubesheet is at least the minimum of its calculation (its
    // flanged extension). The larger-of methods keep their choice: the
    // minimum never lowers the TEMA thickness they chose.
    const float minimum = A(16, ts);
    const bool utube_minimum = kind == 2 && minimum > 0 && !(rear && (method == 1 || method == 4));
    if (utube_minimum) {
        // Methods 0 and 3 have already chosen between TEMA and ASME, so the minimum is compared
        // with that choice. The other methods start from the ASME thickness instead.
        const float base = (method == 0 || method == 3) ? s.net : s.t_asme;
        s.net = std::max(base, minimum);
        if (s.rated && ZTKS(ts) < minimum) shortfall_message(ts, 538, ZTKS(ts), minimum);
    }
    // This follows the U-tube step, so under method 2 a positive TEMA thickness replaces whatever
    // net that step produced. The ASME minimum below can still raise it.
    if (method == 2 && s.t_tema > 0) s.net = s.t_tema;

    // Minimum from the ASME calculation.
    const float asme_minimum = A(31, ts + 2);
    bool minimum_applied = false;
    // An unrated side is raised to the minimum and reports it through the return value. A rated
    // side keeps its thickness and only gets a warning when the minimum exceeds the given one.
    if (!s.rated) {
        if (asme_minimum > 0 && s.net < asme_minimum) {
            s.net = asme_minimum;
            emit(ts, 732, msg::NOTE, 0.0f, 0.0f);
            minimum_applied = true;
        }
    } else if (asme_minimum > A(31, ts)) {
        emit(ts, 733, msg::WARNING, 0.0f, 0.0f);
    }

    s.total = s.net + s.c_s + s.c_tg;
    // An exempt side takes its ASME thickness as already holding the allowances, so the total is
    // the bare net and the allowances are taken off for ZDIMF(ts + 4). For example 2.5 with c_s
    // 0.125 and c_tg 0.1875 stores 2.1875. extension_shortfall uses the same flag to leave the
    // allowances out when it rebuilds the total.
    s.exempt = kind == 1 && (method == 1 || asme_governs) && A(20, ts + 4) == 1.0f;
    if (s.exempt) {
        s.total = s.net;
        ZDIMF(ts + 4) = s.t_asme - s.c_s - s.c_tg;
    }
    return minimum_applied;
}

// Brings the two tubesheets to a common thickness after an extension shortfall raised one of them,
// then applies the floor for externally sealed rear heads. The first part runs once per
// TubesheetCall, guarded by `equalised`; without that guard each pass could ask for another.
void equalise_after_raise(TubesheetCall& call, bool& repeat) {
    const bool front_rated = ZDIMH(comp::FRONT_TUBESHEET_VALUES) > 0,
               rear_rated = ZDIMH(comp::REAR_TUBESHEET_VALUES) > 0;
    const bool rear_exists = component_exists(12);
    if ((call.front_raised || call.rear_raised) && !call.equalised) {
        call.equalised = true;
        const float m = std::max(ZTKS(comp::FRONT_TUBESHEET), ZTKS(comp::REAR_TUBESHEET));
        RC(10) = 0;
        // Writing A(31) along with the thickness makes the value count as given, so
        // tubesheet_totals does not overwrite it on the repeated pass. Rated sides are left alone.
        if (call.front_raised && !front_rated)
            ZTKS(comp::FRONT_TUBESHEET) = A(31, comp::FRONT_TUBESHEET) = m;
        if (call.rear_raised && !rear_rated && rear_exists)
            ZTKS(comp::REAR_TUBESHEET) = A(31, comp::REAR_TUBESHEET) = m;
        // A rear that was not itself raised still follows a thicker front, except for bundle type
        // 7. The reverse does not hold: a front that was not raised is not lifted to the rear
        // here.
        if (rear_exists && !rear_rated &&
            ZTKS(comp::REAR_TUBESHEET) < ZTKS(comp::FRONT_TUBESHEET) && X(202) != 7.0f)
            ZTKS(comp::REAR_TUBESHEET) = A(31, comp::REAR_TUBESHEET) = ZTKS(comp::FRONT_TUBESHEET);
        repeat = true;
    }
    // Externally sealed floating tubesheets (rear heads 81-89): at least
    // 1.5 in.
    if (rear_exists && ZTYP(comp::REAR_HEAD_CYLINDER) > 80 && ZTYP(comp::REAR_HEAD_CYLINDER) < 90) {
        const float least = 1.5f * RC(100);
        if (ZTKS(comp::REAR_TUBESHEET) < least) {
            // A given thickness is never changed by this floor. The front is then lifted to the
            // rear if it is thinner, but neither value is written to A(31) and no repeat is
            // requested.
            if (!(A(31, comp::REAR_TUBESHEET) > 0)) ZTKS(comp::REAR_TUBESHEET) = least;
            if (!(A(31, comp::FRONT_TUBESHEET) > 0))
                ZTKS(comp::FRONT_TUBESHEET) =
                    std::max(ZTKS(comp::FRONT_TUBESHEET), ZTKS(comp::REAR_TUBESHEET));
        }
    }
}

// Gasket and groove dimensions of the front tubesheet under its front
// flange f (17, else 21), partner k and ring partner j.
void front_gasket_dimensions() {
    // Flange 17 takes precedence when both exist, and its gasket and ring partners (31 and 107)
    // are chosen with it; flange 21 goes with 35 and 111.
    const long long f = component_exists(17) ? 17 : 21;
    if (!component_exists(f)) return;
    const long long k = f == 17 ? 31 : 35;
    const long long j = f == 17 ? 107 : 111;
    const float type = ZTYP(f);
    const bool ring = in_band(type, 30, 32);
    if (ZTYP(comp::FRONT_TUBESHEET) == 1.0f && ZNO(comp::FRONT_HEAD_CYLINDER) == 1.0f) {
        // The seat diameter is the mating part's outside diameter plus the clearance RC(2) for
        // ring types 30 to 32, and for types 41 and 42 with option 3. Otherwise it is the flange's
        // own ZDIMD less that clearance. A positive value already there is kept.
        if (!(ZDIMD(comp::FRONT_TUBESHEET) > 0)) {
            if (ring)
                ZDIMD(comp::FRONT_TUBESHEET) = ZOD(j) + RC(2);
            else if ((type == 41.0f || type == 42.0f) && X(f == 17 ? 3156 : 3157) == 3.0f)
                ZDIMD(comp::FRONT_TUBESHEET) = ZOD(k) + RC(2);
            else
                ZDIMD(comp::FRONT_TUBESHEET) = ZDIMD(f) - RC(2);
        }
        if (!(ZDIMB(comp::FRONT_TUBESHEET) > 0))
            ZDIMB(comp::FRONT_TUBESHEET) = RC(203) > 0 && !ring ? RC(31) * RC(203) : RC(20);
        if (X(1035) == -1.0f) ZDIMB(comp::FRONT_TUBESHEET) = 0.0f;
    } else if (ZTYP(comp::FRONT_TUBESHEET) == 2.0f && ZNO(comp::FRONT_HEAD_CYLINDER) == 1.0f &&
               ring && !(ZDIMD(comp::FRONT_TUBESHEET) > 0)) {
        ZDIMD(comp::FRONT_TUBESHEET) = ZOD(j) + RC(2);
    }
    if (ZDIMC(comp::FRONT_TUBESHEET) > 0) {
        if (component_exists(17)) {
            // The cylinder's inside diameter is used when it has one. With no cylinder dimensions
            // the difference is 0, and the front cover's inside diameter takes its place.
            const float inside =
                ZOD(comp::FRONT_HEAD_CYLINDER) - 2 * ZTKS(comp::FRONT_HEAD_CYLINDER);
            ZDIME(comp::FRONT_TUBESHEET) =
                (inside > 0 ? inside : ZOD(comp::FRONT_COVER) - 2 * ZTKS(comp::FRONT_COVER)) -
                RC(2);
        }
        if (component_exists(21))
            ZDIMH(comp::FRONT_TUBESHEET) = ZOD(comp::SHELL) - 2 * ZTKS(comp::SHELL) - RC(2);
        // With component 35 present, ZDIMG takes over the gasket recess depth. It must follow the
        // block that fills ZDIMB, or it would copy an unset depth.
        if (component_exists(35))
            ZDIMG(comp::FRONT_TUBESHEET) = X(1039) == -1.0f ? 0.0f : ZDIMB(comp::FRONT_TUBESHEET);
    }
    // The values component gets its diameter only when it has a material and no diameter yet: the
    // gasket seat diameter if there is one, else the tubesheet's outside diameter.
    if (ZMAT(comp::FRONT_TUBESHEET_VALUES) > 0 && !(ZOD(comp::FRONT_TUBESHEET_VALUES) > 0))
        ZOD(comp::FRONT_TUBESHEET_VALUES) = ZDIMD(comp::FRONT_TUBESHEET) > 0
                                                ? ZDIMD(comp::FRONT_TUBESHEET)
                                                : ZOD(comp::FRONT_TUBESHEET);
}

// Rear counterpart of the front's inside-diameter rule: cylinder inside diameter, or the cover's
// when the cylinder has none, less the clearance RC(2). The fixed and the floating branch of
// rear_gasket_dimensions both use it.
float rear_inside_less_step() {
    const float inside = ZOD(comp::REAR_HEAD_CYLINDER) - 2 * ZTKS(comp::REAR_HEAD_CYLINDER);
    return (inside > 0 ? inside : ZOD(comp::REAR_COVER) - 2 * ZTKS(comp::REAR_COVER)) - RC(2);
}

// The ring of a floating head whose ring code ZNO(25) is 3 or 4 seats in a
// recess in the back of the floating tubesheet: the recess (ZDIMF, ZDIMH of
// 12), the depth y of the ring in the tubesheet (ZDIMB of 25) and the
// tubesheet rim left beside it (A21(25)), which must carry the backing-ring
// shear thickness r that the head kept; where it cannot, the ring grows to the
// thickness of its rigidity check plus its allowance.
void floating_ring_dimensions() {
    const FLOAT_HEAD_DATA& fh = engine().float_head;
    ZDIMF(comp::REAR_TUBESHEET) = X(1083) == -1.0f ? 0.0f : ZDIMC(comp::REAR_TUBESHEET_FLANGE);
    ZDIMH(comp::REAR_TUBESHEET) = ZDIMA(comp::REAR_TUBESHEET_FLANGE) - RC(2);
    // The allowance k is 0.375 in inches and 9 in mm, chosen by the unit flag RC(11).
    const float k = RC(11) == 1.0f ? 0.375f : 9.0f;
    // In inches, a 2.5 tubesheet with 0.1875 in each of the two depth cells gives x = 2.5 - 0.1875
    // - 0.375 - 0.1875 = 1.75. A ring 2.0 thick then leaves a rim of 0.25.
    const float x = ZTKS(comp::REAR_TUBESHEET) - ZDIMC(comp::REAR_TUBESHEET) - k -
                    ZDIMB(comp::BODY_FLANGE_FIRST + 1);
    const bool given_depth =
        cell::tubesheet_flange_given_step_depth(comp::REAR_TUBESHEET_FLANGE) > 0;
    const float y =
        given_depth
            ? std::max(cell::tubesheet_flange_given_step_depth(comp::REAR_TUBESHEET_FLANGE), x)
            : x;
    if (!given_depth) ZDIMB(comp::REAR_TUBESHEET_FLANGE) = y;
    cell::floating_tubesheet_rim() = ZTKS(comp::REAR_TUBESHEET_FLANGE) - y;
    const float r = fh.word(fhd::RING_SHEAR_REQUIRED);
    // Continuing that example with r = 0.5: the rim of 0.25 is too small and is set to 0.5. With f
    // = 2.25 above y = 1.75 the ring becomes 2.25 thick, and its depth is 2.25 - 0.5 = 1.75. A rim
    // exactly equal to r also takes this path.
    if (!(cell::floating_tubesheet_rim() > r)) {
        cell::floating_tubesheet_rim() = r;
        const float f = fh.word(fhd::RIGIDITY_T_CA);
        if (!(cell::tubesheet_flange_given_thickness(comp::REAR_TUBESHEET_FLANGE) > 0) && y < f)
            ZTKS(comp::REAR_TUBESHEET_FLANGE) = f;
        if (!given_depth)
            ZDIMB(comp::REAR_TUBESHEET_FLANGE) = ZTKS(comp::REAR_TUBESHEET_FLANGE) - r;
    }
    // A given depth is written back last, so it stands even when the larger x was used to work out
    // the rim.
    if (given_depth)
        ZDIMB(comp::REAR_TUBESHEET_FLANGE) =
            cell::tubesheet_flange_given_step_depth(comp::REAR_TUBESHEET_FLANGE);
}

// Fills the rear tubesheet's gasket and groove dimensions by exchanger kind. A fixed one is
// handled completely in the first branch and returns; otherwise only rear head types 50 to 69 are
// treated, and ring codes 3 and 4 go on to floating_ring_dimensions.
void rear_gasket_dimensions() {
    if (!component_exists(12)) return;
    const float type = ZTYP(comp::BODY_FLANGE_FIRST + 1);
    if (fixed_exchanger()) {
        const bool ring = component_exists(18) && in_band(type, 30, 32);
        if (ZNO(comp::REAR_HEAD_CYLINDER) == 1.0f && ring &&
            (ZTYP(comp::REAR_TUBESHEET) == 1.0f || ZTYP(comp::REAR_TUBESHEET) == 2.0f)) {
            // A ring joint sets only the seat diameter. The recess depth ZDIMB is defaulted solely
            // in the branch without a ring.
            if (!(ZDIMD(comp::REAR_TUBESHEET) > 0))
                ZDIMD(comp::REAR_TUBESHEET) = ZOD(comp::FLANGE_PARTNER_LAST) + RC(2);
        } else if (ZTYP(comp::REAR_TUBESHEET) == 1.0f && ZNO(comp::REAR_HEAD_CYLINDER) == 1.0f) {
            if (!(ZDIMD(comp::REAR_TUBESHEET) > 0))
                ZDIMD(comp::REAR_TUBESHEET) = (type == 41.0f || type == 42.0f) && X(3160) == 3.0f
                                                  ? ZOD(comp::BODY_GASKET_FIRST + 1) + RC(2)
                                                  : ZDIMD(comp::BODY_FLANGE_FIRST + 1) - RC(2);
            if (!(ZDIMB(comp::REAR_TUBESHEET) > 0)) ZDIMB(comp::REAR_TUBESHEET) = RC(20);
            if (X(1085) == -1.0f) ZDIMB(comp::REAR_TUBESHEET) = 0.0f;
        }
        if (ZDIMC(comp::REAR_TUBESHEET) > 0) ZDIME(comp::REAR_TUBESHEET) = rear_inside_less_step();
        if (ZMAT(comp::REAR_TUBESHEET_VALUES) > 0 && !(ZOD(comp::REAR_TUBESHEET_VALUES) > 0))
            ZOD(comp::REAR_TUBESHEET_VALUES) = ZDIMD(comp::REAR_TUBESHEET) > 0
                                                   ? ZDIMD(comp::REAR_TUBESHEET)
                                                   : ZOD(comp::REAR_TUBESHEET);
        return;
    }
    if (!in_band(ZTYP(comp::REAR_HEAD_CYLINDER), 50, 69)) return;
    if (ZTYP(comp::REAR_TUBESHEET) == 1.0f && ZNO(comp::REAR_HEAD_CYLINDER) == 1.0f) {
        if (!(ZDIMD(comp::REAR_TUBESHEET) > 0))
            ZDIMD(comp::REAR_TUBESHEET) = ZDIMD(comp::BODY_FLANGE_FIRST + 1) - RC(2);
        if (!(ZDIMB(comp::REAR_TUBESHEET) > 0)) ZDIMB(comp::REAR_TUBESHEET) = RC(20);
        if (X(1085) == -1.0f) ZDIMB(comp::REAR_TUBESHEET) = 0.0f;
    }
    // Behind a rear cover of type 5 the groove diameter comes from the flange's ZDIMA instead of
    // the head cylinder's inside diameter.
    if (ZDIMC(comp::REAR_TUBESHEET) > 0)
        ZDIME(comp::REAR_TUBESHEET) = ZTYP(comp::REAR_COVER) == 5.0f
                                          ? ZDIMA(comp::BODY_FLANGE_FIRST + 1) - RC(2)
                                          : rear_inside_less_step();
    if (ZNO(comp::REAR_TUBESHEET_FLANGE) == 3.0f || ZNO(comp::REAR_TUBESHEET_FLANGE) == 4.0f)
        floating_ring_dimensions();
}

}  // namespace

// Works out the net thickness, recesses, gasket depth and extension shortfall of the front and
// then the rear, and stores rounded totals where no thickness was given. Afterwards
// equalise_after_raise evens out the sides a shortfall lifted.
void tubesheet_totals(TubesheetSide& front, TubesheetSide& rear, TubesheetCall& call,
                      bool& repeat) {
    const bool fixed = fixed_exchanger();

    // Front.
    ZDIMF(comp::FRONT_TUBESHEET_VALUES) = front.t_asme;
    ZDIMF(comp::REAR_TUBESHEET_VALUES) = rear.t_asme;
    RC(10) = 11;
    side_total(front, 11, false);
    // The recesses have to be set before extension_shortfall runs, because it takes ZDIMF off the
    // thickness. They are filled for the rear here as well.
    recesses();

    const int p = pair_selector();
    float shortfall = 0;
    if (fixed || p > 0) {
        front.recess = 0.0f;
        if (ZTYP(comp::FRONT_TUBESHEET) == 1.0f && ZNO(comp::FRONT_HEAD_CYLINDER) == 1.0f) {
            front.recess = front_recess(17, X(1039));
            if (p == 2) front.recess = front_recess(21, X(1035));
        }
        front.depth = std::max(front.c_tg, ZDIMC(comp::FRONT_TUBESHEET)) + front.recess;
        // With gaskets on both faces the depth is counted twice. Since extension_shortfall also
        // takes off ZDIMF, that much is left out here: a depth of 0.5 and a recess of 0.1875 give
        // 0.8125, and together with the recess 1.0 comes off the total.
        if (bundle_4_to_8() && p == 1 && component_exists(17) && component_exists(21))
            front.depth += front.depth - ZDIMF(comp::FRONT_TUBESHEET);
        float left = 0;
        const bool round_it = RC(95) == 2.0f || RC(95) == 3.0f;
        shortfall = extension_shortfall(front, 11, front.depth, A(16, comp::FRONT_TUBESHEET),
                                        round_it, front.exempt, front.total, left);
        if (shortfall > 0) {
            if (!front.rated) emit(11, 779, msg::NOTE, 0.0f, 0.0f);
            if (A(31, comp::FRONT_TUBESHEET) > 0)
                shortfall_message(11, 806, left, A(16, comp::FRONT_TUBESHEET));
        }
    }
    A(22, comp::FRONT_TUBESHEET) = front.c_tg;
    A(23, comp::FRONT_TUBESHEET) = front.c_s;
    // A given thickness stays untouched, and the side is then not flagged as raised even if a
    // shortfall was found; the message above reports it instead.
    if (!(A(31, comp::FRONT_TUBESHEET) > 0)) {
        ZTKS(comp::FRONT_TUBESHEET) = round_up(front.total);
        if (shortfall > 0) call.front_raised = true;
    }

    // Rear.
    if (component_exists(12)) {
        RC(10) = 12;
        if (side_total(rear, 12, true)) call.asme_minimum_rear = true;
        float rear_shortfall = 0;
        // Only a fixed exchanger's rear tubesheet gets the extension check. For bundle type 3 the
        // minimum is 0 and the note is suppressed.
        if (fixed) {
            rear.recess = 0.0f;
            if (ZTYP(comp::REAR_TUBESHEET) == 1.0f && ZNO(comp::REAR_HEAD_CYLINDER) == 1.0f) {
                rear.recess = RC(20);
                if (ZTYP(comp::BODY_FLANGE_FIRST + 1) == 31.0f ||
                    ZTYP(comp::BODY_FLANGE_FIRST + 1) == 32.0f)
                    rear.recess = 0.0f;
                if (RC(203) > 0) rear.recess = RC(31) * RC(203);
                if (X(1089) > 0) rear.recess = X(1089);
            }
            rear.depth = std::max(rear.c_tg, ZDIMC(comp::REAR_TUBESHEET)) + rear.recess;
            const float minimum = X(202) == 3.0f ? 0.0f : A(16, comp::REAR_TUBESHEET);
            float left = 0;
            rear_shortfall = extension_shortfall(rear, 12, rear.depth, minimum, false, rear.exempt,
                                                 rear.total, left);
            if (rear_shortfall > 0 && !rear.rated && X(202) != 3.0f)
                emit(12, 779, msg::NOTE, 0.0f, 0.0f);
        }
        if (!(A(31, comp::REAR_TUBESHEET) > 0)) {
            ZTKS(comp::REAR_TUBESHEET) = round_up(rear.total);
            if (rear_shortfall > 0) call.rear_raised = true;
        }
    }
    ZDIME(comp::FRONT_TUBESHEET_VALUES) = front.net;
    ZDIME(comp::REAR_TUBESHEET_VALUES) = rear.net;
    equalise_after_raise(call, repeat);
}

// Completes the gasket dimensions, then settles the pair's thickness for fixed exchangers. It
// relies on tubesheet_totals having set ZTKS and the flag asme_minimum_rear.
void tubesheet_dimensions(TubesheetCall& call, bool& repeat) {
    front_gasket_dimensions();
    rear_gasket_dimensions();

    // Same-material equalisation of fixed tubesheets.
    const bool double_ts = in_band(gen::double_tubesheet_type(), 2, 4);
    const bool rated =
        ZDIMH(comp::FRONT_TUBESHEET_VALUES) > 0 || ZDIMH(comp::REAR_TUBESHEET_VALUES) > 0;
    // Both sides take the larger thickness and both become given through A(31), even when they
    // were already equal. Only a real difference asks for a repeat, so the passes can settle.
    // Either side being rated prevents it, as does a double tubesheet of type 2 to 4.
    if (fixed_exchanger() && !double_ts && !rated &&
        ZMAT(comp::FRONT_TUBESHEET) == ZMAT(comp::REAR_TUBESHEET)) {
        const float m = std::max(ZTKS(comp::FRONT_TUBESHEET), ZTKS(comp::REAR_TUBESHEET));
        if (ZTKS(comp::FRONT_TUBESHEET) != ZTKS(comp::REAR_TUBESHEET)) repeat = true;
        ZTKS(comp::FRONT_TUBESHEET) = ZTKS(comp::REAR_TUBESHEET) = A(31, comp::FRONT_TUBESHEET) =
            A(31, comp::REAR_TUBESHEET) = m;
    }
    call.thicknesses_differ = component_exists(11) && component_exists(12) &&
                              ZTKS(comp::FRONT_TUBESHEET) != ZTKS(comp::REAR_TUBESHEET);
    if (fixed_exchanger() && call.asme_minimum_rear && !call.minimum_taken_over) {
        // The flag is set even if a thickness turns out to be given, so this handover is tried
        // once per call. Freezing both values in A(31) keeps the next pass from recalculating
        // them.
        call.minimum_taken_over = true;
        if (!(A(31, comp::FRONT_TUBESHEET) > 0) && !(A(31, comp::REAR_TUBESHEET) > 0)) {
            A(31, comp::FRONT_TUBESHEET) = ZTKS(comp::FRONT_TUBESHEET);
            A(31, comp::REAR_TUBESHEET) = ZTKS(comp::REAR_TUBESHEET);
            repeat = true;
        }
    }

    // Component 26 of rear head types above 80.
    if (ZTYP(comp::REAR_HEAD_CYLINDER) > 80) {
        // Defaults build on each other: a tubesheet diameter of 20 with RC(2) = 0.125 and RC(7) =
        // 0.5 gives an outside diameter of 21.125, and ZDIMA below comes back to 20.125, the
        // tubesheet plus clearance. Positive entries are kept.
        if (!(ZOD(comp::FLANGE_JOINT_VALUES_FIRST) > 0))
            ZOD(comp::FLANGE_JOINT_VALUES_FIRST) = ZOD(comp::REAR_TUBESHEET) + RC(2) + 2 * RC(7);
        if (!(ZTKS(comp::FLANGE_JOINT_VALUES_FIRST) > 0))
            ZTKS(comp::FLANGE_JOINT_VALUES_FIRST) = RC(11) == 1.0f ? RC(21) : 13.0f;
        if (!(ZDIMA(comp::FLANGE_JOINT_VALUES_FIRST) > 0))
            ZDIMA(comp::FLANGE_JOINT_VALUES_FIRST) =
                ZOD(comp::FLANGE_JOINT_VALUES_FIRST) - 2 * RC(7);
        if (!(ZNO(comp::FLANGE_JOINT_VALUES_FIRST) > 0))
            ZNO(comp::FLANGE_JOINT_VALUES_FIRST) = RC(7);
    }
}

// Compares the tubesheets with the thickness the untubed-segment calculation requires. Under the
// check-only option it just notes a shortage; otherwise, for design code selectors below 2 and no
// double tubesheet, it raises unrated sides and asks for a repeat.
void untubed_segment_use(TubesheetCall& call, bool& repeat) {
    const auto& w = engine().ts_segment_plate.word;
    constexpr int kFront = segw::T_REQUIRED_FIRST, kRear = kFront + 1;
    const float selector = gen::design_code_selector();
    const bool double_ts = in_band(gen::double_tubesheet_type(), 2, 4);
    const bool front_rated = ZDIMH(comp::FRONT_TUBESHEET_VALUES) > 0,
               rear_rated = ZDIMH(comp::REAR_TUBESHEET_VALUES) > 0;
    if (gen::tubesheet_check_only_option() == 2.0f) {
        // A thickness of 0 means not set and does not count as short.
        const auto short_of = [](float t, float need) { return t > 0 && t < need; };
        if (selector < 2 && (short_of(ZDIMH(comp::REAR_TUBESHEET_VALUES), w(kRear)) ||
                             short_of(ZDIMH(comp::FRONT_TUBESHEET_VALUES), w(kFront)) ||
                             short_of(ZTKS(comp::FRONT_TUBESHEET), w(kFront)) ||
                             short_of(ZTKS(comp::REAR_TUBESHEET), w(kRear))))
            B_EMIT_MESSAGE(855, msg::NOTE, 0.0f, 0.0f);
    } else if (selector < 2 && !double_ts) {
        const float r = std::max(w(kFront), w(kRear));
        const float q =
            std::max(ZDIMF(comp::FRONT_TUBESHEET_VALUES), ZDIMF(comp::REAR_TUBESHEET_VALUES));
        // The segment requirement is rounded, then held to at least the larger ASME thickness q: r
        // = 1.9 with q = 2.25 needs 2.25. Method 2 leaves q out and uses the larger present
        // thickness, which also levels both sides.
        float needed = std::max(round_up(r), q);
        if (gen::tubesheet_method() == 2.0f)
            needed =
                std::max({round_up(r), ZTKS(comp::FRONT_TUBESHEET), ZTKS(comp::REAR_TUBESHEET)});
        // Both are kept in the call for later: segment_requirement for the rated-front note below,
        // asme_larger for the grooved-hole messages of tubesheet_final_checks.
        call.segment_requirement = r;
        call.asme_larger = q;
        // The margin of 1e-6 keeps float noise from counting as a shortage and forcing another
        // pass. Note 775 appears only where the segment, not the ASME thickness, governs.
        if (!front_rated && component_exists(11) && ZTKS(comp::FRONT_TUBESHEET) < needed - 1e-6f) {
            RC(10) = 11;
            ZTKS(comp::FRONT_TUBESHEET) = A(31, comp::FRONT_TUBESHEET) = needed;
            if (q > 0 && q < r) B_EMIT_MESSAGE(775, msg::NOTE, q, r);
            if (q > 0) repeat = true;
        }
        if (!rear_rated && component_exists(12) && ZTKS(comp::REAR_TUBESHEET) < needed - 1e-6f) {
            ZTKS(comp::REAR_TUBESHEET) = A(31, comp::REAR_TUBESHEET) = needed;
            repeat = true;
        }
    }
    if (front_rated && ZTKS(comp::FRONT_TUBESHEET) < call.segment_requirement)
        emit(0, 754, msg::NOTE, ZTKS(comp::FRONT_TUBESHEET), call.segment_requirement);
}

// Applies the minimum for grooved tube holes, then decides whether the gasket recesses cut so deep
// that the extension diameter must be set. It reads the recess and depth that tubesheet_totals
// stored in both sides.
void tubesheet_final_checks(const TubesheetSide& front, const TubesheetSide& rear,
                            TubesheetCall& call, bool& repeat) {
    // Minimum for grooved tube holes.
    const float m = grooved_hole_minimum(trunc_to_int(ZDIMD(comp::TUBES)), RC(20), RC(2));
    if (m > 0) {
        const float selector = gen::design_code_selector();
        // The value q only feeds the messages and does not affect the thickness. Selectors 3 and 4
        // read the ASME thicknesses directly because untubed_segment_use stores asme_larger only
        // for selectors below 2.
        const float q =
            (selector == 3.0f || selector == 4.0f)
                ? std::max(ZDIMF(comp::FRONT_TUBESHEET_VALUES), ZDIMF(comp::REAR_TUBESHEET_VALUES))
                : call.asme_larger;
        if (front.rated) {
            if (ZTKS(comp::FRONT_TUBESHEET) < m && gen::tubesheet_method() != 2.0f)
                emit(0, 810, msg::WARNING, q, m);
        } else if (ZTKS(comp::FRONT_TUBESHEET) < m) {
            // The rear is raised to the minimum, never lowered to it.
            if (component_exists(12) && ZTKS(comp::REAR_TUBESHEET) < m)
                ZTKS(comp::REAR_TUBESHEET) = A(31, comp::REAR_TUBESHEET) = m;
            ZTKS(comp::FRONT_TUBESHEET) = A(31, comp::FRONT_TUBESHEET) = m;
            RC(10) = 0;
            if (q > 0) B_EMIT_MESSAGE(809, msg::NOTE, q, m);
            repeat = true;
        }
    }

    // Flanged-extension diameter re-check.
    const bool changed = ZTKS(comp::FRONT_TUBESHEET) != call.checked_front ||
                         ZTKS(comp::REAR_TUBESHEET) != call.checked_rear;
    if ((front.recess > 0 || rear.recess > 0) && changed) {
        const float k = (RC(95) == 2.0f || RC(95) == 3.0f) ? 10.0f : 0.375f;
        const auto check = [&](int ts, float depth) {
            const float t = ZTKS(ts);
            const float left = t - ZDIMF(ts) - depth;
            // The diameter is set once recess and depth together remove more than the larger of a
            // quarter of t and k. In inches, t = 2 gives a limit of 1.5, so more than 0.5 removed
            // triggers it; t = 1 gives 0.625, so more than 0.375 does.
            const float limit = std::min(0.75f * t, t - k);
            if (limit > left) {
                B_TS_OUTER_DIAM(ts);
                repeat = true;
            } else {
                // Zero withdraws a diameter left from an earlier pass when the extension is now
                // thick enough.
                cell::tubesheet_extension_diameter(ts) = 0.0f;
            }
        };
        check(comp::FRONT_TUBESHEET, front.depth);
        if (component_exists(12))
            check(comp::REAR_TUBESHEET, rear.depth);
        else
            cell::tubesheet_extension_diameter(comp::REAR_TUBESHEET) = 0.0f;
        call.checked_front = ZTKS(comp::FRONT_TUBESHEET);
        call.checked_rear = ZTKS(comp::REAR_TUBESHEET);
    }
}

// Returns the diameter of the part that seats on the front tubesheet, or d unchanged when none has
// a diameter. Flange 17's mate 31 is tried first and 21's mate 35 only if that fails.
float front_partner_diameter(float d) {
    const auto partner = [&](long long flange, long long mate) {
        if (!(ZOD(mate) > 0)) return false;
        // A positive A(16) of the mate is preferred to its outside diameter. Flange types 31 and
        // 32 add RC(7) when the mate's ZNO is 1.
        d = A(16, mate) > 0 ? A(16, mate) : ZOD(mate);
        if ((ZTYP(flange) == 31.0f || ZTYP(flange) == 32.0f) && ZNO(mate) == 1.0f) d += RC(7);
        return true;
    };
    if (!partner(17, 31)) partner(21, 35);
    // For exchangers that are not fixed, a missing flange replaces the mate's diameter with one
    // from the body flange cells. The second test runs last, so it wins if both flanges are
    // missing.
    if (!fixed_exchanger()) {
        if (!component_exists(17) && ZOD(comp::BODY_FLANGE_FIRST + 4) > 0)
            d = ZOD(comp::BODY_FLANGE_FIRST + 4);
        if (!component_exists(21) && ZOD(comp::BODY_FLANGE_FIRST) > 0)
            d = ZOD(comp::BODY_FLANGE_FIRST);
    }
    return d;
}

// Same rule as the front's for a single gasket, without the A(16) preference; d comes back
// unchanged when the gasket has no diameter.
float rear_partner_diameter(float d) {
    if (!(ZOD(comp::BODY_GASKET_FIRST + 1) > 0)) return d;
    d = ZOD(comp::BODY_GASKET_FIRST + 1);
    if ((ZTYP(comp::BODY_FLANGE_FIRST + 1) == 31.0f ||
         ZTYP(comp::BODY_FLANGE_FIRST + 1) == 32.0f) &&
        ZNO(comp::BODY_GASKET_FIRST + 1) == 1.0f)
        d += RC(7);
    return d;
}

// Sets the extension diameter of tubesheet 11, or of 12 on a fixed exchanger; any other component
// changes nothing. The stored diameter is passed in as the fallback, so it survives when no
// partner is found. Head cylinder type 35 takes a body flange's outside diameter instead.
void B_TS_OUTER_DIAM(int64_t component) {
    if (component == 11) {
        float& extension = cell::tubesheet_extension_diameter(comp::FRONT_TUBESHEET);
        const float d = front_partner_diameter(extension);
        extension = ZTYP(comp::FRONT_HEAD_CYLINDER) == 35.0f ? ZOD(comp::BODY_FLANGE_FIRST + 2) : d;
    } else if (component == 12 && fixed_exchanger()) {
        float& extension = cell::tubesheet_extension_diameter(comp::REAR_TUBESHEET);
        const float d = rear_partner_diameter(extension);
        extension = ZTYP(comp::REAR_HEAD_CYLINDER) == 35.0f ? ZOD(comp::BODY_FLANGE_FIRST + 3) : d;
    }
}

}  // namespace hx
