// Input assignment of the supports (saddles of a horizontal vessel, legs or
// lugs of a vertical one: components 47 to 50, general support data in
// component 121), the lifting lugs (components 8 to 10) and the expansion
// joint (component 117 with the joint data in 113, 114, 116 and 118 to 121).
#include <array>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "input/assign_common.h"
#include "input/assignment.h"
#include "input/horizontal_supports.h"
#include "material/mat_prop.h"
#include "material/material_header_words.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {
namespace {

using assign::set_when_positive;

// The factor from N_HORSUP lengths to the job's lengths, by the standard-data
// unit (run-control cell 101: 1 or less inch data, 2 millimetre data) and
// the unit system; 0 when the standard-data unit is neither.
float horsup_file_factor() {
    const float data_unit = RC(101);
    const bool us = ZTKS(comp::SHELL_SIDE) <= 1;
    // Inch data in a millimetre job gives 25.4 and millimetre data in an inch job its reciprocal,
    // so a table length is multiplied by the factor and a job length is divided by it to search
    // the table.
    if (data_unit <= 1) return us ? 1.0f : 25.4f;
    if (data_unit == 2) return us ? 0.03937008f : 1.0f;
    return 0;
}

// Standard saddle dimensions from N_HORSUP by the shell outside diameter.
void assign_standard_saddles() {
    HorizontalSupportTable table;
    // A table that cannot be read leaves every support cell as it was, and the entered items then
    // fill the cells that hold nothing positive.
    if (!read_horizontal_support_table(table)) return;
    const float f = horsup_file_factor();
    // A standard-data unit other than inch or millimetre data gives the
    // file's lengths no known unit: the table is not used.
    if (!(f > 0)) return;

    // Shell outside diameter in file units (the kettle cylinder for a kettle).
    float x = 0;
    if (ZTYP(comp::SHELL) >= 60 && ZTYP(comp::SHELL) <= 69) {
        // With inch data in a millimetre job, an outside diameter of 609.6 becomes 609.6 / 25.4 =
        // 24, the unit of the table's keys.
        x = ZOD(comp::KETTLE_CYLINDER) / f;
        // Without an outside diameter, one file unit is added to the other dimension: 584.2 mm
        // with a factor of 25.4 gives 23 + 1 = 24.
        if (!(x > 0)) x = (ZDIME(comp::KETTLE_CYLINDER) + f) / f;
    } else {
        x = ZOD(comp::SHELL) / f;
        // Each further source is tried only while x is still not positive. The last one adds one
        // file unit, so a dimension of 0 there still gives x = 1 and the table is searched with
        // that.
        if (!(x > 0)) x = ZDIMH(comp::SHELL) / f;
        if (!(x > 0)) x = ZDIMD(comp::GENERAL_CODES) / f;
        if (!(x > 0)) x = (ZDIME(comp::GENERAL_CODES) + f) / f;
    }
    const int row = horizontal_support_row(table, x);
    if (row == 0) return;  // below the first key: no standard saddle
    // These cells are overwritten whatever they held. Positive values written here take precedence
    // later, because the fill steps of the saddle and vertical support routines pass over positive
    // cells.
    ZTKS(comp::SUPPORT_FIRST) = table.word(row, 2) * f;
    ZOD(comp::SUPPORT_DATA) = table.word(row, 3) * f;
    ZNO(comp::SUPPORT_DATA) = table.word(row, 4) * f;
    // This word is stored without the length factor, unlike the rest of the row.
    ZDIMB(comp::SUPPORT_DATA) = table.word(row, 5);
    ZDIMC(comp::SUPPORT_DATA) = table.word(row, 6) * f;
    ZDIMD(comp::SUPPORT_DATA) = table.word(row, 7) * f;
    ZDIMA(comp::SUPPORT_DATA) = table.word(row, 8) * f;
    ZTKS(comp::SUPPORT_DATA) = table.word(row, 9) * f;
    ZDIMJ(comp::REAR_COVER) = table.word(row, 10) * f;
}

// Sets components 47 and 48, copies them to 49 and 50 for support type 4, then completes the
// general data in component 121. The caller has already turned a material of 0 into 1, so the
// early return is taken for a negative material, which is still stored in both saddles.
void assign_saddles(float material, int64_t support_type) {
    ZMAT(comp::SUPPORT_FIRST) = material;
    ZMAT(comp::SUPPORT_FIRST + 1) = material;
    if (!(material > 0)) return;
    if (X(1145) > 0) {
        cell::support_base_plate_projection(comp::SUPPORT_FIRST) = X(1145);
        cell::support_base_plate_projection(comp::SUPPORT_FIRST + 1) = X(1145);
    }
    ZTYP(comp::SUPPORT_FIRST) = 81;
    ZTYP(comp::SUPPORT_FIRST + 1) = 81;
    ZNO(comp::SUPPORT_FIRST) = X(1308) > 0 ? X(1308) : 3.5f;
    // An entered value wins; otherwise the default is 7 when item 202 is 7 and 6.5 for the rest.
    ZNO(comp::SUPPORT_FIRST + 1) = X(1309) > 0 ? X(1309) : X(202) == 7 ? 7.0f : 6.5f;
    // Fixed (2) and sliding (1) saddle.
    if (X(1307) == 0 || X(1307) == 3) {
        // Item 1307 at 0 or 3 fixes component 47 and lets 48 slide, and 4 reverses them. With
        // another value both cells keep what they held.
        ZDIMC(comp::SUPPORT_FIRST) = 2;
        ZDIMC(comp::SUPPORT_FIRST + 1) = 1;
    } else if (X(1307) == 4) {
        ZDIMC(comp::SUPPORT_FIRST) = 1;
        ZDIMC(comp::SUPPORT_FIRST + 1) = 2;
    }
    ZDIMB(comp::SUPPORT_FIRST) = B_ROUND_TO_STEP(X(1303), -1, 1);
    ZDIMB(comp::SUPPORT_FIRST + 1) = B_ROUND_TO_STEP(X(1303), -1, 1);
    // The default is tested after the rounding, so an item that is missing or rounds to nothing
    // positive becomes 180.
    if (!(ZDIMB(comp::SUPPORT_FIRST) > 0)) ZDIMB(comp::SUPPORT_FIRST) = 180;
    if (!(ZDIMB(comp::SUPPORT_FIRST + 1) > 0)) ZDIMB(comp::SUPPORT_FIRST + 1) = 180;
    ZDIMA(comp::SUPPORT_FIRST) = X(1349);
    ZDIMA(comp::SUPPORT_FIRST + 1) = X(1350);
    ZDIMH(comp::SUPPORT_FIRST) = X(1314);
    ZDIMH(comp::SUPPORT_FIRST + 1) = X(1314);
    gen::saddle_contact_angle() = X(1343);

    if (support_type == 4) {  // the saddles copied to 49 and 50
        ZTYP(comp::SUPPORT_FIRST + 2) = 81;
        ZTYP(comp::SUPPORT_LAST) = 81;
        ZDIMA(comp::SUPPORT_FIRST + 2) = X(1349);
        ZDIMA(comp::SUPPORT_LAST) = X(1350);
        cell::support_base_plate_projection(comp::SUPPORT_FIRST + 2) = X(1145);
        cell::support_base_plate_projection(comp::SUPPORT_LAST) = X(1145);
        ZMAT(comp::SUPPORT_FIRST + 2) = X(1305);
        ZMAT(comp::SUPPORT_LAST) = X(1305);
        ZDIMH(comp::SUPPORT_FIRST + 2) = X(1314);
        ZDIMH(comp::SUPPORT_LAST) = X(1314);
        ZTKS(comp::SUPPORT_FIRST + 2) = X(1329);
        ZTKS(comp::SUPPORT_LAST) = X(1329);
        // The next four cells are copied from components 47 and 48 rather than from items, so
        // their defaults and the fixed and sliding choice must be settled before this point.
        ZNO(comp::SUPPORT_FIRST + 2) = ZNO(comp::SUPPORT_FIRST);
        ZNO(comp::SUPPORT_LAST) = ZNO(comp::SUPPORT_FIRST + 1);
        ZDIMC(comp::SUPPORT_FIRST + 2) = ZDIMC(comp::SUPPORT_FIRST);
        ZDIMC(comp::SUPPORT_LAST) = ZDIMC(comp::SUPPORT_FIRST + 1);
        ZDIMB(comp::SUPPORT_FIRST + 2) = 0;
        ZDIMB(comp::SUPPORT_LAST) = 0;
    }

    // General support data where the cells hold none.
    auto fill = [](float& cell, float item) {
        // A positive cell is kept, so standard saddle data outranks the entered item. Otherwise
        // the item is stored even when it is 0.
        if (!(cell > 0)) cell = item;
    };
    fill(ZOD(comp::SUPPORT_DATA), X(1327));
    fill(ZNO(comp::SUPPORT_DATA), X(1328));
    fill(ZTKS(comp::SUPPORT_FIRST), X(1329));
    // Component 48 takes its thickness from 47, so this has to follow the fill of 47.
    ZTKS(comp::SUPPORT_FIRST + 1) = ZTKS(comp::SUPPORT_FIRST);
    fill(ZDIMB(comp::SUPPORT_DATA), X(1334));
    fill(ZDIMC(comp::SUPPORT_DATA), X(1335));
    fill(ZDIMD(comp::SUPPORT_DATA), X(1338));
    fill(ZDIMA(comp::SUPPORT_DATA), X(1340));
    fill(ZTKS(comp::SUPPORT_DATA), X(1342));
    // Item 1344 is a second choice for the cell already offered item 1327: it counts only when
    // neither the table nor 1327 gave a positive value. Items 1345 and 1328 pair up in the same
    // way.
    fill(ZOD(comp::SUPPORT_DATA), X(1344));
    fill(ZNO(comp::SUPPORT_DATA), X(1345));
    fill(ZDIMJ(comp::REAR_COVER), X(1346));
}

void assign_vertical_supports(float material, int64_t k) {
    const float u = assign::length_factor();
    // The number of supports decides which components are written below: 1 gives 47 alone, 2 adds
    // 48, and anything above 2 adds both 49 and 50. Without items 98 and 1301 to settle it, a
    // shell diameter just under 24 length units gives 2 and exactly 24 gives 4.
    int64_t n = 0;
    if (X(98) > 0)
        n = trunc_to_int64(X(98));
    else if (X(1301) == 4)
        n = 1;
    else
        n = ZOD(comp::SHELL) < 24 * u ? 2 : 4;

    // The limit is written back to the item, so later readers of item 1307 also see at most 2.
    if (X(1307) > 2) X(1307) = 2;
    const float z = X(1307);
    const float count = X(1302) == 0 ? 4.0f : X(1302);
    // By default the first two supports stand opposite each other at 0 and 180 degrees, and the
    // next two fill the gaps at 90 and 270. The second angle is replaced only when it is exactly
    // 0, the last two whenever they are not positive.
    const std::array<float, 4> orientation = {X(1310), X(1311) == 0 ? 180.0f : X(1311),
                                              X(1312) > 0 ? X(1312) : 90.0f,
                                              X(1313) > 0 ? X(1313) : 270.0f};

    ZMAT(comp::SUPPORT_FIRST) = material;
    ZNO(comp::SUPPORT_FIRST) = count;
    ZDIMB(comp::SUPPORT_FIRST) = orientation[0];
    ZTYP(comp::SUPPORT_FIRST) = 82;
    ZDIMC(comp::SUPPORT_FIRST) = z;
    ZDIMH(comp::SUPPORT_FIRST) = X(1352) > 0 ? X(1352) : X(1314);
    if (!(ZTKS(comp::SUPPORT_FIRST) > 0)) {
        if (X(1418) > 0)
            ZTKS(comp::SUPPORT_FIRST) = X(1418);
        else if (X(1329) > 0)
            ZTKS(comp::SUPPORT_FIRST) = X(1329);
    }

    // Takes the first positive candidate and, unlike the fill for saddles, leaves the cell alone
    // when neither is positive.
    auto fill = [](float& cell, float first, float second) {
        if (cell > 0) return;
        if (first > 0)
            cell = first;
        else if (second > 0)
            cell = second;
    };
    fill(ZOD(comp::SUPPORT_DATA), X(1419), X(1327));
    fill(ZNO(comp::SUPPORT_DATA), X(1420), X(1328));
    fill(ZDIMB(comp::SUPPORT_DATA), X(1422), X(1334));
    fill(ZDIMC(comp::SUPPORT_DATA), X(1421), X(1335));
    fill(ZDIMD(comp::SUPPORT_DATA), X(1423), X(1338));
    fill(ZDIMA(comp::SUPPORT_DATA), X(1424), X(1340));
    if (!(ZTKS(comp::SUPPORT_DATA) > 0)) ZTKS(comp::SUPPORT_DATA) = X(1341);
    // The condition covers both tests: item 1346 is used only when it is positive and k is 1 or
    // less, otherwise item 1417. The cell is replaced even if the standard table has filled it.
    ZDIMJ(comp::REAR_COVER) = X(1346) > 0 && k <= 1 ? X(1346) : X(1417);

    // Support width.
    float width = ZDIMA(comp::SUPPORT_FIRST);
    if (X(1416) > 0) {
        width = X(1416);
        X(1349) = 0;
    } else if (X(1349) > 0) {
        width = X(1349);
        // The width moves from item 1349 to 1416, so a second pass finds it there and gives the
        // same result. With 1349 = 10 and 1416 = 0, the width is 10, 1416 becomes 10 and 1349
        // becomes 0.
        X(1416) = width;
        X(1349) = 0;
    }
    ZDIMA(comp::SUPPORT_FIRST) = width;

    // Captures by reference, so the width must be final before the first call.
    auto further = [&](int c, float angle) {
        ZMAT(c) = material;
        ZNO(c) = count;
        ZDIMB(c) = angle;
        ZTYP(c) = 82;
        ZDIMC(c) = z;
        ZTKS(c) = X(1329);
        ZDIMA(c) = width;
        ZDIMH(c) = X(1314);
    };
    if (n > 1) further(48, orientation[1]);
    // An entered angle brings in its component even when the count is 2 or less.
    if (X(1312) > 0 || n > 2) further(49, orientation[2]);
    if (X(1313) > 0 || n > 2) further(50, orientation[3]);
}

// Lifting lugs: up to six entries of location and value; front (8) up to
// location 2.5, rear (10) from 7.5, middle (9) between; two lugs per
// component, a third entry overwriting the second.
void assign_lifting_lugs() {
    if (X(1597) == -1) return;
    const float material = X(1592);
    constexpr std::array<int, 6> kLocationItems = {1528, 1538, 1548, 1558, 1568, 1578};
    for (int item : kLocationItems) {
        const float location = X(item);
        const float value = X(item + 1);
        if (!(location > 0)) continue;
        const int c = location <= 2.5f ? 8 : location >= 7.5f ? 10 : 9;
        ZMAT(c) = material;
        // A positive first location marks the first slot as taken. Locations 1, 2 and 2.5 all
        // belong to component 8: 1 goes to ZDIMC, 2 to ZDIME, and 2.5 then replaces the 2.
        if (ZDIMC(c) > 0) {
            ZDIME(c) = location;
            ZDIMF(c) = value;
        } else {
            ZDIMC(c) = location;
            ZDIMD(c) = value;
        }
    }
}

}  // namespace

void B_ASSIGN_SUPPORTS() {
    const int64_t k = trunc_to_int64(ZDIMC(comp::GENERAL_CODES));

    // Support type: array 16 (130) horizontal, array 17 (130) vertical.
    int64_t type = 0;
    if (k <= 1) {
        if (X(1301) > 0 || X(1301) == -1) {
            type = trunc_to_int64(X(1301));
            A(16, comp::TUBE_SIDE_2) = static_cast<float>(type);
        }
        // Item 1330 is read after 1301 and wins when both are given. If neither is, the type stays
        // 0 and the array cell is not touched.
        if (X(1330) > 0 || X(1330) == -1) {
            type = trunc_to_int64(X(1330));
            A(16, comp::TUBE_SIDE_2) = static_cast<float>(type);
        }
    } else {
        if (X(1301) == -1) {
            type = -1;
            A(16, comp::TUBE_SIDE_2) = -1;
        }
        if (X(1330) == -1) {
            type = -1;
            A(16, comp::TUBE_SIDE_2) = -1;
        }
        if (k == 2) {
            type = trunc_to_int64(X(1301));
            A(17, comp::TUBE_SIDE_2) = static_cast<float>(type);
        }
    }

    if (type != -1) {
        // The standard data must come before the entered data, which only fills the general
        // support cells that are not yet positive.
        if (RC(214) == 1 && k <= 1) assign_standard_saddles();
        // The default is written back to the item because the saddle copies for 49 and 50 read
        // item 1305 again.
        if (X(1305) == 0) X(1305) = 1;
        const float material = X(1305);
        if (X(209) <= 1)
            assign_saddles(material, type);
        else
            assign_vertical_supports(material, k);
    }
    // Lifting lugs do not depend on the supports and are assigned even when the support type is
    // -1.
    assign_lifting_lugs();
}

void B_ASSIGN_EXP_JOINT() {
    float option = X(1376);
    float kind = X(1377);
    const int64_t c = trunc_to_int64(RC(24));

    if (X(284) > 0 && option == 0) {
        if (kind == 6) {
            X(1376) = 1;
            // Only the item is cleared; the local kind stays 6 for the rest of this call.
            X(1377) = 0;
        } else {
            X(1376) = 2;
        }
        option = X(1376);
    }
    if (X(2) == 2 && ZTKS(comp::TUBE_SIDE) == 1 &&
        (kind == 1 || kind == 2 || kind == 8 || kind == 9)) {
        X(1377) = 3;
        kind = 3;
    }
    float adjusted = kind;
    // Both tests look at the entered kind, so a 5 that becomes 6 is not changed again to 3 or 7.
    if (kind == 5) adjusted = 6;
    if (kind == 6) adjusted = c == 1 ? 3.0f : 7.0f;
    ZDIMJ(comp::EXP_JOINT_CYLINDER_2) = adjusted;

    // Type code: 90 + kind for joint option 2, 190 + kind otherwise; the
    // bellows type 94 (194) is taken as 93 (193).
    float type = adjusted;
    if (option == 2) {
        if (adjusted > 0 && adjusted < 99) type = adjusted + 90;
        // Kind 4 gives 4 + 90 = 94 and so ends as 93, while kind 5 gives 6 + 90 = 96.
        if (type == 94) type = 93;
        if (!(kind > 0)) {
            // With no kind entered, the last matching test decides: item 3 at 2 gives 91, but a
            // ZDIMI of 1 turns that into 93.
            if (X(3) == 9) type = 93;
            if (X(3) <= 3) type = 91;
            if (ZDIMI(comp::GENERAL_CODES) == 1) type = 93;
        }
    } else {
        if (adjusted > 0 && adjusted < 199) type = adjusted + 190;
        if (type == 194) type = 193;
    }
    ZTYP(comp::EXP_JOINT) = type;

    ZNO(comp::EXP_JOINT) = X(1378);
    set_when_positive(ZMAT(comp::EXP_JOINT), X(1379));
    if (option == 2 && !(ZMAT(comp::EXP_JOINT) > 0)) {
        if (c == 1) ZMAT(comp::EXP_JOINT) = kind >= 3 && kind < 8 ? 6.0f : 1109.0f;
        if (c == 2) ZMAT(comp::EXP_JOINT) = 2215;
    }

    // A bellows of a material of class 2 or less is made of material 6.
    if (type == 93 || type == 193) {
        if (ZMAT(comp::EXP_JOINT) == 0) {
            ZMAT(comp::EXP_JOINT) = 6;
        } else {
            // A material number of 100 or less serves as its own class. Above 100 the class is
            // looked up, and it has to be read right after the property call that leaves it in the
            // engine's results.
            float cls = ZMAT(comp::EXP_JOINT);
            if (ZMAT(comp::EXP_JOINT) > 100) {
                float temperature = 0;
                B_GET_MAT_PROP(1, ZMAT(comp::EXP_JOINT), temperature, 0, 0);
                cls = engine().material.result(mhw::CATEGORY);
            }
            if (cls <= 2) {
                // Material 1 is replaced without a message; other replaced materials are reported.
                if (ZMAT(comp::EXP_JOINT) != 1) B_EMIT_MESSAGE(130, msg::WARNING, 0, 0);
                ZMAT(comp::EXP_JOINT) = 6;
            }
        }
    }
    // The bellows material step above tests the local type, so it also applies to option 1, whose
    // stored type becomes -1 only here.
    if (option == 1) ZTYP(comp::EXP_JOINT) = -1;

    ZDIMA(comp::EXP_JOINT) = X(1382);
    set_when_positive(ZDIMF(comp::EXP_JOINT), X(1383));
    set_when_positive(ZDIME(comp::EXP_JOINT), X(1398));
    // The -1 is stored only when the shell side cell is -1 and item 1384 is not positive;
    // otherwise the item is stored as it is, even 0.
    ZNO(comp::TUBE_SIDE_2) = ZDIMA(comp::SHELL_SIDE) == -1 && !(X(1384) > 0) ? -1.0f : X(1384);
    ZDIMG(comp::EXP_JOINT_RECORD_1) = X(1388);
    ZDIMH(comp::EXP_JOINT_RECORD_1) = X(1389);
    ZDIME(comp::EXP_JOINT_RECORD_1) = X(1392);
    ZDIMF(comp::EXP_JOINT_RECORD_1) = X(1393);
    ZDIMI(comp::EXP_JOINT) = X(1394);
    ZDIMI(comp::SUPPORT_DATA) = X(1395);
    ZDIMJ(comp::EXP_JOINT_RECORD_1) = X(1395);
    ZDIMC(comp::EXP_JOINT_RECORD_1) = X(1396);
    if (kind == 4) ZDIMJ(comp::EXP_JOINT_RECORD_2) = 2;
    cell::bellows_ring_material() = X(1380);
    ZDIMI(comp::EXP_JOINT_RECORD_2) = X(1399);
    cell::bellows_convolution_pitch() = X(1400);

    if (X(203) == 8) {  // belt-type joint of shell type 8
        // This 94 is written straight to the cell, after the step that turns 94 into 93, so it
        // survives as the belt-type code. It also replaces a -1 set for option 1.
        if (X(1415) <= 1)
            ZTYP(comp::EXP_JOINT) = 94;
        else if (X(1415) == 2)
            ZTYP(comp::EXP_JOINT) = 95;
        if (X(2872) > 0)
            ZOD(comp::EXP_JOINT) = X(2872);
        else if (X(2873) > 0)
            ZOD(comp::EXP_JOINT) = 2 * X(2871) + X(2873);
        else
            ZOD(comp::EXP_JOINT) = X(1385);
        ZTKS(comp::EXP_JOINT) = X(2871);
        ZDIMC(comp::EXP_JOINT) = X(2871);
        ZDIMD(comp::EXP_JOINT) = X(2874);
        // Replaces the count stored from item 1378 above.
        ZNO(comp::EXP_JOINT) = 5;
    } else {
        ZTKS(comp::EXP_JOINT) = X(1391);
        ZDIMC(comp::EXP_JOINT) = X(1390);
        ZDIMD(comp::EXP_JOINT) = X(1387);
        ZOD(comp::EXP_JOINT) = X(1385);
    }

    // This type is not set in this routine, so it must be in place before the call.
    if (ZTYP(comp::EXP_JOINT_CYLINDER_1) == 96 || ZTYP(comp::EXP_JOINT_CYLINDER_1) == 97) {
        // The cylinder thicknesses (items 2838, 2839) go to the cells that
        // the nozzle assignment gives the dome-head thicknesses (items 2835,
        // 2836), and the other way round; no routine reads the four cells.
        set_when_positive(cell::joint_cylinder_head_thickness(1), X(2838));
        set_when_positive(cell::joint_cylinder_head_thickness(2), X(2839));
        set_when_positive(cell::joint_cylinder_thickness(1), X(2835));
        set_when_positive(cell::joint_cylinder_thickness(2), X(2836));
    }

    A(21, 117) = X(1412);
    A(22, 117) = X(1413);
    A(23, 117) = X(1414);
    cell::joint_junction_factor_case2() = X(1488);
    cell::joint_junction_factor_cases34() = X(1489);
    cell::joint_junction_factor_other() = X(1490);
    cell::exp_joint_given_material() = X(199);
    if (ZTYP(comp::EXP_JOINT) == 91 && (X(586) == 2 || X(1116) == 2))
        A(16, comp::EXP_JOINT_RECORD_2) = 2;
}

}  // namespace hx
