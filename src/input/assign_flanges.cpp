// Input assignment of the body flanges (components 17 to 23 with their
// bolting 101 to 105 and gaskets 31 to 37), the flanges that the exchanger's
// TEMA front and rear ends call for, and the tubesheets acting as flanges
// (components 24 and 25).
#include <array>

#include "data/access.h"
#include "data/component_arrays.h"
#include "input/assign_common.h"
#include "input/assignment.h"
#include "input/user_materials.h"
#include "material/mat_prop.h"
#include "material/material_header_words.h"
#include "run/messages.h"
#include "util/float_to_int.h"

namespace hx {
namespace {

using assign::code_index;
using assign::set_when_positive;
using assign::trunc_index;

// BODY_FLANGE_TRIPLES: each body flange with its bolting and gasket, the base
// of its input block and the group of its attribute items, in the order in
// which the driver assigns them.
struct FlangeRow {
    int flange;
    int bolting;
    int gasket;
    // Items block + 1 to block + 3 hold the materials of flange, bolting and gasket. For flanges
    // 17 to 20 the base item itself, when 1, makes B_SET_FLANGE_PRESENCE count the flange as
    // present.
    int block;
    int group;
};
// Bolting 101 serves flanges 17 and 21, and bolting 105 and gasket 36 serve 22 and 23. The row
// order therefore matters: the flange assigned first fills the shared cells and the later one
// finds them set.
constexpr std::array<FlangeRow, 7> kFlangeTriples = {{
    {19, 103, 33, 601, 1},
    {17, 101, 31, 651, 2},
    {21, 101, 35, 801, 3},
    {22, 105, 36, 851, 4},
    {18, 102, 32, 701, 6},
    {20, 104, 34, 751, 7},
    {23, 105, 36, 901, 5},
}};

// Returns a pointer into the constant table, or null for a number outside 17 to 23.
const FlangeRow* flange_row(int64_t flange) {
    for (const FlangeRow& r : kFlangeTriples)
        if (r.flange == flange) return &r;
    return nullptr;
}

// STD_FLANGE_RATINGS: pressure classes of ASME B16.5 (1-7), then the nominal
// pressures (PN) of the flange standards (8-24).
constexpr std::array<float, 24> kStdFlangeRatings = {150, 300, 400, 600, 900, 1500, 2500, 10,
                                                     16,  20,  25,  40,  50,  100,  6,    10,
                                                     16,  25,  40,  64,  100, 160,  250,  320};

// Flange type code of a designed flange by its sketch number 1..18; sketches
// 8 to 11 take the second value under design-code selector 2.
constexpr std::array<float, 18> kDesignedFlangeTypes = {32, 31, 16, 17, 42, 41, 15, 11, 12,
                                                        13, 14, 18, 19, 20, 24, 25, 26, 27};
constexpr std::array<float, 4> kDesignedFlangeTypesSelector2 = {16, 16, 16, 15};  // sketches 8-11

// Attribute j (0..32) of the flange in attribute group g: item 3104 + 10 j + g.
float attribute(const FlangeRow& r, int j) {
    // Groups run from 1 to 7 within a step of 10, so attributes of different flanges do not
    // collide: attribute 4 of flange 21 (group 3) is item 3104 + 40 + 3 = 3147.
    return X(3104 + 10 * j + r.group);
}

bool tube_side_flange(int64_t m) {
    return m >= 17 && m <= 20;
}

// The class number (word 5 of the material header) of a material.
int64_t material_class(float code) {
    if (code >= 480 && code <= 499) B_PROPDM(0, 0.0f, 0.0f, ZTKS(comp::SHELL_SIDE));
    float temperature = 0;
    B_GET_MAT_PROP(1, code, temperature, 0, 0);
    // The lookup leaves its answer in the engine's shared material result, so the class is read at
    // once, before another lookup can replace it.
    return trunc_to_int64(engine().material.result(mhw::CATEGORY));
}

}  // namespace

// Fills the cells of flange m, bolting h and gasket w from the input. Materials come first because
// the side defaults apply only to a flange with a material. The design mode then decides how far
// the assignment goes: -1 clears the three materials, 2 sets only type and rating, and other modes
// go on to the dimensions.
void B_ASSIGN_BODY_FLANGES(int64_t m, int64_t h, int64_t w) {
    const FlangeRow* row = flange_row(m);
    if (row == nullptr) return;  // not a body flange
    const float u = assign::length_factor();
    const int b = row->block;
    const float selector = ZDIMG(comp::GENERAL_CODES);
    BODY_FLANGE_MEMORY& memory = engine().flange_memory;

    if (X(597) == 2) {
        ZNO(comp::FRONT_HEAD_CYLINDER) = 1;
        ZNO(comp::REAR_HEAD_CYLINDER) = 1;
        ZOD(comp::GENERAL_CODES) = 4;
    }

    // Materials of the flange, its bolting and its gasket.
    ZMAT(m) = X(b + 1) > 0 ? X(b + 1) : 0.0f;
    // A bolting material already in the cell wins over this flange's own item, which keeps shared
    // bolting on the material of the flange assigned first.
    float bolting = ZMAT(h);
    if (!(bolting > 0)) bolting = X(b + 2);
    // Exception for front end code 3: flange 21 puts its own item 803 over the material that
    // flange 17 may have left in the shared bolting 101.
    if (X(201) == 3 && m == 21 && X(b + 2) > 0) bolting = X(b + 2);
    ZMAT(h) = bolting > 0 ? bolting : 0.0f;
    float gasket = ZMAT(w);
    if (!(gasket > 0)) gasket = X(b + 3);
    ZMAT(w) = gasket > 0 ? gasket : 0.0f;

    // The side's default design mode and standard type.
    float default_mode = 0;
    if (ZMAT(m) > 0) {
        const float side_mode = tube_side_flange(m) ? X(591) : X(579);
        const float side_type = tube_side_flange(m) ? X(592) : X(580);
        if (side_mode > 0) default_mode = side_mode;
        // The side's standard type goes into the flange memory even when this flange is not a
        // standard one, so a later flange without a type of its own can pick it up.
        if (side_type > 0) memory.standard_type = side_type;
    }
    // Design mode: attribute 0 when positive, else the side's default; the
    // value -1 of attribute 0 (no flange) is taken as well, since no default
    // can give it.
    const float given_mode = attribute(*row, 0);
    const float mode = given_mode > 0 || given_mode == -1 ? given_mode : default_mode;

    if (mode == -1) {  // no flange
        ZMAT(m) = 0;
        // With shared bolting or gasket, the zero lets the next flange of the pair fill the cell
        // from its own block, because only a positive material is kept.
        ZMAT(h) = 0;
        ZMAT(w) = 0;
        return;
    }

    if (mode == 2) {  // a standard (table) flange
        // The type is taken from attribute 3, else from the remembered type, else 1. The choice is
        // remembered for the flanges that follow; type 3 gives type code 53.
        float type = memory.standard_type;
        if (attribute(*row, 3) > 0) {
            type = attribute(*row, 3);
            memory.standard_type = type;
        }
        if (!(type > 0)) {
            type = 1;
            memory.standard_type = 1;
        }
        int s = 0;
        if (code_index(type, 1, 4, s)) ZTYP(m) = 50.0f + static_cast<float>(s);
        set_when_positive(ZDIMG(m + 84), attribute(*row, 4));
        const float rating = ZDIMG(m + 84);
        int n = 0;
        // The cell first holds the entered choice number and is then overwritten by the table
        // value: choice 2 becomes 300, choice 9 becomes 16.
        if (rating > 0 && trunc_index(rating, 1, 24, n)) ZDIMG(m + 84) = kStdFlangeRatings[n - 1];
        return;
    }

    if (!(mode > 1)) {  // a designed flange (0, negatives and the unset marker count here)
        const float sketch = attribute(*row, 1) > 0 ? attribute(*row, 1) : 0.0f;
        A(19, m) = sketch;
        int r = 0;
        if (code_index(sketch, 1, 18, r)) {
            // Sketch 11 gives type 14 from the main table, but 15 under selector 2 (index 11 - 8 =
            // 3). The type has to be settled here, before the lap-joint test further down reads
            // it.
            ZTYP(m) = (selector == 2 && r >= 8 && r <= 11) ? kDesignedFlangeTypesSelector2[r - 8]
                                                           : kDesignedFlangeTypes[r - 1];
        }
    }
    // Any other positive mode leaves the type code as it is.

    // Dimensions, in this order.
    set_when_positive(ZNO(m), attribute(*row, 2));
    int64_t gasket_comp = w;
    if (ZNO(m) == 9 && selector == 1) {
        // For flanges 17 to 22, m + 14 is the gasket of the table row. For flange 23 it is 37
        // instead of the shared 36, so its gasket dimensions go to a component of its own. A
        // material outside 1327 to 1329 only raises a warning.
        gasket_comp = m + 14;
        if (ZMAT(m + 14) < 1327 || ZMAT(m + 14) > 1329) B_EMIT_MESSAGE(470, msg::WARNING, 0, 0);
    }
    // Attribute 6 carries over: a flange without a positive value uses the last one remembered.
    // The value 2 marks the flange in ZDIMJ, and sets the general code to 4 only if that is still
    // unset.
    float v6 = memory.attribute6;
    if (attribute(*row, 6) > 0) {
        v6 = attribute(*row, 6);
        memory.attribute6 = v6;
    }
    if (!(ZOD(comp::GENERAL_CODES) > 0) && v6 == 2) ZOD(comp::GENERAL_CODES) = 4;
    if (v6 == 2) ZDIMJ(m) = 1;

    set_when_positive(ZOD(m), attribute(*row, 7));
    if (ZOD(m) > 0) A(21, m) = ZOD(m);
    if (attribute(*row, 8) > 0) {
        ZDIMA(m) = attribute(*row, 8);
        A(20, m) = attribute(*row, 8);
    } else {
        // Unlike the dimensions set only when positive, this cell is reset when the item is
        // absent, so no earlier value survives; A(20, m) is left alone.
        ZDIMA(m) = 0;
    }
    if (attribute(*row, 9) > 0) {
        ZTKS(m) = attribute(*row, 9);
        ZDIMF(m + 7) = attribute(*row, 9);
    }
    // Tests the cell and not the attribute, so a thickness set earlier is copied as well.
    if (ZTKS(m) > 0) A(28, m + 14) = ZTKS(m);
    // The larger value stays, since two flanges may share the bolting: 600 from the first and 620
    // from the second leave 620, in either order.
    if (const float bc = attribute(*row, 10); bc > 0)
        ZDIMA(h) = ZDIMA(h) > 0 && ZDIMA(h) > bc ? ZDIMA(h) : bc;
    set_when_positive(ZDIME(m), attribute(*row, 11));
    set_when_positive(A(23, m), attribute(*row, 29));
    if (attribute(*row, 12) > 0) {
        ZDIMC(m) = attribute(*row, 12);
        // Under selector 3 the value is also kept at component m - 7, for example 10 for flange
        // 17.
        if (selector == 3) ZDIMI(m - 7) = attribute(*row, 12);
    }
    if (attribute(*row, 13) > 0) {
        ZDIMG(m) = attribute(*row, 13);
        if (selector == 3) ZDIMJ(m - 7) = attribute(*row, 13);
    }
    // Here the first positive value stays, unlike ZDIMA(h) above, where the larger one wins.
    if (attribute(*row, 14) > 0 && !(ZNO(h) > 0)) ZNO(h) = attribute(*row, 14);
    if (attribute(*row, 15) > 0 && !(ZOD(h) > 0)) ZOD(h) = attribute(*row, 15);
    set_when_positive(ZOD(gasket_comp), attribute(*row, 16));
    set_when_positive(ZDIMA(gasket_comp), attribute(*row, 17));
    set_when_positive(ZTKS(gasket_comp), attribute(*row, 18));
    set_when_positive(ZDIME(gasket_comp), attribute(*row, 31));
    set_when_positive(ZDIMF(gasket_comp), attribute(*row, 32));
    if (ZTYP(m) == 31 || ZTYP(m) == 32) {  // lap-joint flange: its ring
        set_when_positive(ZOD(m + 90), attribute(*row, 19));
        set_when_positive(ZTKS(m + 90), attribute(*row, 20));
    }
    // Codes 3 to 5 in ZNO(m) need the two dimensions below, so each gets a default, scaled by the
    // length factor, when neither the input nor an earlier step gave a positive value.
    const bool ring_kind = ZNO(m) >= 3 && ZNO(m) <= 5;
    set_when_positive(ZDIMH(m), attribute(*row, 21));
    if (ring_kind && !(ZDIMH(m) > 0)) ZDIMH(m) = 0.125f * u;
    set_when_positive(ZDIMG(m + 9), attribute(*row, 22));
    if (ring_kind && !(ZDIMG(m + 9) > 0)) ZDIMG(m + 9) = 0.015625f * u;
    set_when_positive(ZDIMH(m + 9), attribute(*row, 23));
    set_when_positive(ZDIMB(m), attribute(*row, 24));
    set_when_positive(ZDIMD(m), attribute(*row, 25));
    set_when_positive(ZDIMF(m), attribute(*row, 27));
    // Attribute 15 feeds this cell as well as ZOD(h), but is copied without a test for being
    // positive.
    if (!(ZDIMD(h) > 0)) ZDIMD(h) = attribute(*row, 15);
}

// Decides from the front (f) and rear (r) end codes which body flanges exist, then gives those
// flanges default materials and types. The presence rules run in sequence and later ones override
// earlier ones, so their order must be kept. Cells that already hold a positive value are not
// replaced, which preserves what B_ASSIGN_BODY_FLANGES set beforehand.
void B_SET_FLANGE_PRESENCE() {
    // Slots for flanges 17 to 23.
    std::array<bool, 7> present{};
    auto slot = [&](int m) -> bool& { return present[static_cast<std::size_t>(m - 17)]; };

    if (X(23) == 2) {
        // Without a tube side, a request for flange 17 is passed on to flange 21 and one for 18 to
        // 22, by writing to the base items of their blocks.
        if (X(651) == 1) X(801) = 1;
        if (X(701) == 1) X(851) = 1;
    }

    const float f = X(201);
    const float r = X(202);
    slot(17) = f == 1 || f == 2 || X(651) == 1;
    slot(18) = r == 1 || r == 2 || r == 5 || r == 6 || r == 8 || X(701) == 1;
    slot(19) = f == 1 || f == 3 || f == 4 || X(601) == 1;
    slot(20) =
        r == 1 || r == 3 || X(751) == 1 || (r == 4 && X(301) <= 2) || (r == 8 && X(301) == 1);
    slot(21) = (r >= 4 && r <= 8) || X(651) == 1;
    // These combinations remove flange 21 even when item 651 asked for it; rear code 7 with front
    // code 4 is one.
    if ((r == 7 && f == 4) || (r == 7 && X(214) == 2) || (r == 7 && f == 5) ||
        (f == 4 && (r == 5 || r == 6)))
        slot(21) = false;
    if (r == 5 || r == 6 || r == 8 || X(701) == 1) {
        slot(22) = true;
        slot(23) = true;
    }
    // ZTKS(comp::TUBE_SIDE) holds the equipment kind, which B_ASSIGN_TEMA_TYPES must have set by
    // now; 5 is a vessel without tube side. Rear code 8 keeps flange 22 but loses 23.
    if (ZTKS(comp::TUBE_SIDE) == 5 || r == 8) slot(23) = false;
    // The limit lies near the smallest normal float, so zero counts as unset. The default is
    // written back to the item because the next test reads it: item 203 = 6 and r = 6 with item
    // 213 unset end up without flanges 22 and 23.
    if (X(203) == 6 && !(X(213) > 1.2e-38f)) X(213) = 2;
    if (r == 6 && X(213) == 2) {
        slot(22) = false;
        slot(23) = false;
    }
    if (r == 7 && (X(351) == 1 || X(213) == 1)) slot(22) = true;

    // Material classes of the shell and of the front end.
    const int64_t shell_class = material_class(ZMAT(comp::SHELL));
    const int64_t front_class =
        material_class(ZMAT(comp::FRONT_HEAD_CYLINDER) > 0 ? ZMAT(comp::FRONT_HEAD_CYLINDER)
                                                           : ZMAT(comp::FRONT_COVER));

    const float code_option = RC(24);
    for (int m = 17; m <= 23; ++m) {
        if (!slot(m)) continue;
        const FlangeRow& row = *flange_row(m);
        const int h = row.bolting;
        const int w = row.gasket;
        // Flanges 17 to 20 take the tube-side default items, each 12 above its shell-side
        // counterpart (588 against 576). Without a tube side all flanges take the shell-side set.
        const bool tube_set = tube_side_flange(m) && X(23) != 2;
        const int64_t cls = tube_set ? front_class : shell_class;
        const float def_flange = tube_set ? X(588) : X(576);
        const float def_bolting = tube_set ? X(589) : X(577);
        const float def_gasket = tube_set ? X(590) : X(578);
        const float d = tube_set ? X(591) : X(579);
        const float t = tube_set ? X(592) : X(580);
        const float overlay_item = tube_set ? X(597) : X(585);

        if (!(ZMAT(m) > 0)) ZMAT(m) = def_flange;
        if (!(ZMAT(h) > 0)) ZMAT(h) = def_bolting;
        if (!(ZMAT(w) > 0)) ZMAT(w) = def_gasket;
        if (overlay_item == 2) ZDIMJ(m) = 1;

        if (!(ZTYP(m) > 0)) {
            // Mode 0 or 1 is a designed flange and 2 a standard one. With no type given (t = 0), a
            // material class of 3 or more selects lap-joint type 31 or standard type 53; a lower
            // class falls through to the default 11 or 16 below.
            if (d <= 1) {
                if (t == 1)
                    ZTYP(m) = code_option == 2 ? 16 : 11;
                else if (t == 2)
                    ZTYP(m) = code_option == 2 ? 16 : 21;
                else if (t == 3)
                    ZTYP(m) = 31;
                else if (t == 4)
                    ZTYP(m) = 41;
                else if (t == 0 && cls >= 3)
                    ZTYP(m) = 31;
                // Comes after the chain so that it overrides any type t for the rear flange of the
                // outside-packed head.
                if (tube_set && m == 20 && r == 4) ZTYP(m) = 31;
            } else if (d == 2) {
                int n = 0;
                if (code_index(t, 1, 4, n))
                    ZTYP(m) = 50.0f + static_cast<float>(n);
                else if (t == 0 && cls >= 3)
                    ZTYP(m) = 53;
            }
        }

        const float selector = ZDIMG(comp::GENERAL_CODES);
        // Last resort for materials: it has to follow the input defaults above, which may
        // themselves be zero.
        if (selector == 1) {
            if (!(ZMAT(m) > 0)) ZMAT(m) = 1109;
            if (!(ZMAT(h) > 0)) ZMAT(h) = 1159;
            if (!(ZMAT(w) > 0)) ZMAT(w) = 1320;
        } else if (selector >= 2) {
            if (!(ZMAT(m) > 0)) ZMAT(m) = 1;
            if (!(ZMAT(h) > 0)) ZMAT(h) = 1;
            if (!(ZMAT(w) > 0)) ZMAT(w) = 1;
        }
        if (!(ZTYP(m) > 0)) ZTYP(m) = code_option == 2 ? 16 : 11;
        if (!(ZNO(m) > 0)) ZNO(m) = 1;
    }

    cell::rib_gasket_y() = X(962);
    cell::pass_rib_gasket_m() = X(963);
}

// Assigns tubesheet a when it acts as a flange; other numbers are ignored. The material is written
// in stages, with later ones overriding: the shell flange default, the backing-device case, then
// the tubesheet's own items.
void B_ASSIGN_COMP_24_25(int64_t a) {
    if (a != 24 && a != 25) return;
    const int b = a == 24 ? 951 : 976;
    const int c = a == 24 ? 687 : 737;
    const float shell_flange_material = X(576) > 0 ? X(576) : 1.0f;

    if (a == 24 && X(201) <= 3 && X(1003) == 2)
        ZMAT(comp::FRONT_TUBESHEET_FLANGE) = shell_flange_material;
    if (a == 25 && X(202) <= 2 && X(1003) == 2)
        ZMAT(comp::REAR_TUBESHEET_FLANGE) = shell_flange_material;
    if (X(202) == 5) {  // floating head with backing device
        ZMAT(comp::REAR_TUBESHEET_FLANGE) = shell_flange_material;
        // A positive item 211 wins, then a value already in the cell, then RC(194), and finally 2.
        set_when_positive(ZNO(comp::REAR_TUBESHEET_FLANGE), X(211));
        if (!(ZNO(comp::REAR_TUBESHEET_FLANGE) > 0)) ZNO(comp::REAR_TUBESHEET_FLANGE) = RC(194);
        if (!(ZNO(comp::REAR_TUBESHEET_FLANGE) > 0)) ZNO(comp::REAR_TUBESHEET_FLANGE) = 2;
        ZTYP(comp::REAR_TUBESHEET_FLANGE) = X(210) > 0 ? X(210) : 1.0f;
    }
    if (a == 24) {
        set_when_positive(ZMAT(comp::FRONT_TUBESHEET_FLANGE), X(952));
    } else {
        set_when_positive(ZMAT(comp::REAR_TUBESHEET_FLANGE), X(977));
        // Item 736 is applied after 977 and so wins when both are positive.
        set_when_positive(ZMAT(comp::REAR_TUBESHEET_FLANGE), X(736));
    }

    ZDIMA(a) = X(b + 5);
    ZDIMB(a) = X(b + 7);
    ZDIMD(a) = X(b + 8);
    // Items from c take precedence over the block at b: for component 24, thickness item 687 goes
    // before 957 and diameter item 688 before 955. The three copies above are unconditional and
    // also carry zeros over.
    ZTKS(a) = X(c) > 0 ? X(c) : X(b + 6);
    ZOD(a) = X(c + 1) > 0 ? X(c + 1) : X(b + 4);

    if (ZMAT(a) > 0) {
        set_when_positive(cell::tubesheet_flange_given_thickness(a), X(3437));
        set_when_positive(cell::tubesheet_flange_given_step_depth(a), X(3438));
    }
}

}  // namespace hx
