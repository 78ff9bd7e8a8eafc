// B_FLSET: the end closures and their bolted joints settled before any
// flange is calculated: input checks, type codes the equipment kind does not
// allow, head-flange data copied to cover flanges, flanges an integral head
// makes impossible, the facing switches of the ends and gaskets, and the
// default flange codes.
#include "parts/flanges/flange_defaults.h"

#include "data/access.h"
#include "data/components.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

inline constexpr int64_t kMsgCoverFlangeOnHead = 675;
inline constexpr int64_t kMsgTubeMaterialCode = 530;
inline constexpr int64_t kMsgStandardShellRearFlange = 37;
inline constexpr int64_t kMsgClassRFacing = 458;
inline constexpr int64_t kMsgRadiographyFlange = 148;
inline constexpr int64_t kMsgFlangeValueMissing = 326;

bool between(float v, float lo, float hi) {
    return v >= lo && v <= hi;
}

// Fixed tubesheets: end i (0 front, 1 rear).
void fixed_tubesheet_end(int i) {
    // Front and rear components are numbered in adjacent pairs, so adding i to a front number
    // gives the same part at the rear.
    const int head = comp::FRONT_HEAD_CYLINDER + i, cover = comp::FRONT_COVER + i,
              sheet = comp::FRONT_TUBESHEET + i;
    // The default comes first because the tests further down may replace it with 2 or 0.
    if (!(ZTYP(sheet) > 0)) ZTYP(sheet) = 1;
    // A cover of type 1 with a material takes gasket, bolting and flange from the head's joint,
    // item by item, where its own entry is not above 0.
    if (ZTYP(cover) == 1 && ZMAT(cover) != 0) {
        if (!(ZMAT(comp::FRONT_COVER_GASKET + i) > 0))
            ZMAT(comp::FRONT_COVER_GASKET + i) = ZMAT(comp::FRONT_HEAD_GASKET + i);
        if (!(ZMAT(comp::FRONT_COVER_BOLTING + i) > 0))
            ZMAT(comp::FRONT_COVER_BOLTING + i) = ZMAT(comp::FRONT_HEAD_BOLTING + i);
        if (!(ZMAT(comp::FRONT_COVER_FLANGE + i) > 0))
            ZMAT(comp::FRONT_COVER_FLANGE + i) = ZMAT(comp::FRONT_HEAD_FLANGE + i);
        if (!(ZTYP(comp::FRONT_COVER_FLANGE + i) > 0))
            ZTYP(comp::FRONT_COVER_FLANGE + i) = ZTYP(comp::FRONT_HEAD_FLANGE + i);
    }
    if (ZMAT(comp::FRONT_TUBESHEET_FLANGE + i) > 0) ZTYP(sheet) = 2;
    // This must follow the copying: the head joint's materials are cleared here, and a cover that
    // inherits them has to have taken them already. Cover type 7 with X equal to 2 for this end
    // keeps the joint.
    if (between(ZTYP(head), 30, 35) && !(ZTYP(cover) == 7 && trunc_to_int(X(207 + i)) == 2)) {
        ZTYP(sheet) = 0;
        ZMAT(comp::FRONT_HEAD_GASKET + i) = 0;
        ZMAT(comp::FRONT_HEAD_BOLTING + i) = 0;
        ZTYP(comp::FRONT_HEAD_FLANGE + i) = 0;
        ZMAT(comp::FRONT_HEAD_FLANGE + i) = 0;
    }
}

// Kinds 2 to 4: the shell cover flange and the rear head flange types.
void other_kinds(int kind) {
    if (ZTYP(comp::SHELL_COVER) != 1) {
        // Leaves the whole function, so the kind 3 and kind 4 settings at the end are skipped for
        // these rear heads too.
        if (between(ZTYP(comp::REAR_HEAD_CYLINDER), 80, 89) ||
            between(ZTYP(comp::REAR_HEAD_CYLINDER), 40, 49))
            return;
        if (!(ZMAT(comp::BODY_FLANGE_LAST) > 0))
            ZMAT(comp::BODY_FLANGE_LAST) = ZMAT(comp::BODY_FLANGE_FIRST + 5);
        // The type is converted before it is copied to the last body flange, so both end up alike:
        // 52 becomes 21 here and the copy below is 21 as well. Codes from 50 up other than 51, 52
        // and 53 give 41.
        if (kind == 3 && ZTYP(comp::BODY_FLANGE_FIRST + 5) >= 50) {
            const int t = trunc_to_int(ZTYP(comp::BODY_FLANGE_FIRST + 5));
            ZTYP(comp::BODY_FLANGE_FIRST + 5) = t == 51   ? 11.0f
                                                : t == 52 ? 21.0f
                                                : t == 53 ? 31.0f
                                                          : 41.0f;
            B_EMIT_MESSAGE(kMsgStandardShellRearFlange, msg::WARNING, 0, 0);
        }
        ZTYP(comp::BODY_FLANGE_LAST) = ZTYP(comp::BODY_FLANGE_FIRST + 5);
    }
    if (kind == 4 && between(ZTYP(comp::REAR_HEAD_CYLINDER), 51, 63)) {
        // The cover type is settled first since the flange type depends on it: cover 1 turns into
        // 5 and gives flange 11, any other cover gives 15.
        if (ZTYP(comp::REAR_COVER) == 1) ZTYP(comp::REAR_COVER) = 5;
        if (ZMAT(comp::BODY_FLANGE_FIRST + 1) > 0)
            ZTYP(comp::BODY_FLANGE_FIRST + 1) = ZTYP(comp::REAR_COVER) == 5 ? 11.0f : 15.0f;
    }
    if (kind == 3) {
        if (ZTYP(comp::REAR_COVER) == 1) ZTYP(comp::REAR_COVER) = 5;
        if (ZMAT(comp::BODY_FLANGE_FIRST + 1) > 0) {
            // Unlike kind 4, a flange already of type 14 keeps it when the cover is not of type 5.
            if (ZTYP(comp::REAR_COVER) == 5)
                ZTYP(comp::BODY_FLANGE_FIRST + 1) = 11;
            else if (ZTYP(comp::BODY_FLANGE_FIRST + 1) != 14)
                ZTYP(comp::BODY_FLANGE_FIRST + 1) = 15;
        }
    }
}

// Class R: the end facing switch of each flange whose gaskets need it.
void class_r_facing() {
    struct Row {
        int flange, gasket;
        bool front, rear;
    };
    static constexpr Row kRows[] = {{17, 31, true, false}, {19, 33, true, false},
                                    {21, 35, true, true},  {18, 32, false, true},
                                    {20, 34, false, true}, {23, 36, false, true}};
    // One of these four materials on the first body gasket turns the rule off for every row, not
    // just its own.
    const float g31 = ZMAT(comp::BODY_GASKET_FIRST);
    if (g31 == 1388 || g31 == 1389 || g31 == 1390 || g31 == 1391) return;
    for (const Row& r : kRows) {
        if (!(ZMAT(r.flange) > 0)) continue;
        const float g = ZMAT(r.gasket);
        if (g == 1383 || g == 1384) continue;
        // Once a row has set an end's switch, later rows tested on that end are passed over, so
        // the note appears at most once for each. The row for flange 21 is tested on the front
        // switch but sets both.
        const bool set = (r.front && ZNO(comp::FRONT_HEAD_CYLINDER) == 1) ||
                         (!r.front && ZNO(comp::REAR_HEAD_CYLINDER) == 1);
        if (set) continue;
        // The flange number has to be in RC(10) before the message is emitted.
        RC(10) = static_cast<float>(r.flange);
        B_EMIT_MESSAGE(kMsgClassRFacing, msg::NOTE, 0, 0);
        if (r.front) ZNO(comp::FRONT_HEAD_CYLINDER) = 1;
        if (r.rear) ZNO(comp::REAR_HEAD_CYLINDER) = 1;
    }
}

// Gives code 1 to flanges that have a material but no positive code; codes already given stay.
void default_codes(int first, int last) {
    for (int f = first; f <= last; ++f)
        if (ZMAT(f) != 0 && !(ZNO(f) > 0)) ZNO(f) = 1;
}

}  // namespace

void B_FLSET() {
    host_status_line(1, " B_FLSET - Setting up flange default values");
    const int kind = trunc_to_int(ZTKS(comp::TUBE_SIDE));
    const float front = ZTYP(comp::FRONT_HEAD_CYLINDER);
    if (front != 11 && front != 31 && front != 32 && ZMAT(comp::BODY_FLANGE_FIRST + 2) > 0)
        B_EMIT_MESSAGE(kMsgCoverFlangeOnHead, msg::ERROR, 0, 0);
    if (ZMAT(comp::TUBES) > 0 && ZMAT(comp::TUBES) < 401)
        B_EMIT_MESSAGE(kMsgTubeMaterialCode, msg::ERROR, 0, 0);
    // Clearing the type before other_kinds matters: a type 1 cover without material becomes 0, is
    // not raised to 5 there, and so leads to rear flange type 15 instead of 11.
    if (kind == 4 && !(ZMAT(comp::REAR_COVER) > 0)) ZTYP(comp::REAR_COVER) = 0;
    if (kind == 1) {
        fixed_tubesheet_end(0);
        fixed_tubesheet_end(1);
        const bool shell_or_head =
            ZMAT(comp::BODY_FLANGE_FIRST) > 0 || ZMAT(comp::BODY_FLANGE_FIRST + 4) > 0;
        // Types 31 and 32 are exchanged to agree with the flanges present: 31 needs a material on
        // one of the two flanges tested, 32 needs none on both.
        if (ZTYP(comp::FRONT_HEAD_CYLINDER) == 31 && !shell_or_head)
            ZTYP(comp::FRONT_HEAD_CYLINDER) = 32;
        else if (ZTYP(comp::FRONT_HEAD_CYLINDER) == 32 && shell_or_head)
            ZTYP(comp::FRONT_HEAD_CYLINDER) = 31;
    } else if (kind >= 2 && kind <= 4) {
        other_kinds(kind);
    }
    // End facing switches.
    const int facing = trunc_to_int(ZOD(comp::GENERAL_CODES));
    if (facing == 2 || facing == 4) ZNO(comp::FRONT_HEAD_CYLINDER) = 1;
    if (facing == 3 || facing == 4) ZNO(comp::REAR_HEAD_CYLINDER) = 1;
    if (trunc_to_int(X(23)) == 2 && trunc_to_int(X(585)) == 2) ZNO(comp::REAR_HEAD_CYLINDER) = 1;
    // Runs after the switches above, so an end already switched on raises no note.
    if (trunc_to_int(ZMAT(comp::GENERAL_CODES)) == 3) class_r_facing();
    // Gasket facing switches.
    for (int g = 31; g <= 36; ++g) {
        // Odd gasket numbers follow the front switch and even ones the rear, so both switches must
        // be final by now. With the front switch at 1, gasket 33 gets 1 if it has a material.
        const float end = (g == 31 || g == 33 || g == 35) ? ZNO(comp::FRONT_HEAD_CYLINDER)
                                                          : ZNO(comp::REAR_HEAD_CYLINDER);
        if (ZMAT(g) > 0 && end > 0) ZNO(g) = 1;
    }
    // Radiography of a side with a flange of type code up to 31.
    const auto low_type = [](int f) { return ZTYP(f) != 0 && !(ZTYP(f) > 31); };
    bool tube_side = false;
    // Flanges 17 to 20 count for the tube side and 21 to 23 for the shell side; flange 18 is left
    // out for kinds 3 and 4.
    for (int f = 17; f <= 20; ++f)
        if (low_type(f) && !(f == 18 && (kind == 3 || kind == 4))) tube_side = true;
    if (ZDIMB(comp::TUBE_SIDE) > 2 && tube_side)
        B_EMIT_MESSAGE(kMsgRadiographyFlange, msg::WARNING, 0, 0);
    if (ZDIMB(comp::SHELL_SIDE) > 2 && (low_type(21) || low_type(22) || low_type(23)))
        B_EMIT_MESSAGE(kMsgRadiographyFlange, msg::WARNING, 0, 0);
    // Filling in code 1 before the check below is harmless to it, as 1 lies outside the range 3 to
    // 6 that needs a ZDIMH value.
    default_codes(17, 23);
    bool missing = false;
    for (int f = 17; f <= 23; ++f) {
        if (ZMAT(f) != 0 && between(ZNO(f), 3, 6) && !(ZDIMH(f) > 0)) {
            RC(10) = static_cast<float>(f);
            B_EMIT_MESSAGE(kMsgFlangeValueMissing, msg::WARNING, ZNO(f), 0);
            missing = true;
        }
    }
    // RC(10) ends at 23 whichever flange was reported last.
    if (missing) RC(10) = 23;
    if (!missing) {
        // Set after the check above, so a code 3 given here does not raise the missing-value
        // warning.
        if (ZTYP(comp::FRONT_HEAD_CYLINDER) == 35) ZNO(comp::BODY_FLANGE_FIRST + 2) = 3;
        if (ZTYP(comp::REAR_HEAD_CYLINDER) == 35) ZNO(comp::BODY_FLANGE_FIRST + 3) = 3;
        default_codes(17, 23);
        default_codes(81, 90);
    }
    // Head type 35 falls in the range 30 to 35 for which fixed_tubesheet_end can set the tubesheet
    // type to 0, so type 1 has to be put back afterwards.
    if (ZTYP(comp::FRONT_HEAD_CYLINDER) == 35) ZTYP(comp::FRONT_TUBESHEET) = 1;
    if (ZTYP(comp::REAR_HEAD_CYLINDER) == 35) ZTYP(comp::REAR_TUBESHEET) = 1;
    // Flanges 17 to 23 map to second indices 31 to 37 of A.
    for (int f = 17; f <= 23; ++f)
        if (ZMAT(f) == 0) A(19, f + 14) = 0;
}

}  // namespace hx
