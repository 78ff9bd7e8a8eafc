// General design data and the type codes of the exchanger ends.
//
// B_ASSIGN_GENERAL puts the general design data (design and test pressures
// with their static heads, temperatures, allowances, radiography, code
// selectors) into the general-data pseudo-components 121..132 and the
// pressure cells of the run control; B_SET_FRONT_HEAD_5 forces what a TEMA
// front end D (code 5, the high-pressure closure) requires; and
// B_ASSIGN_TEMA_TYPES derives the type codes of the head cylinders, the
// covers and the shell and the equipment kind from the TEMA front-end, shell
// and rear-end codes and the head kinds.
#include <algorithm>
#include <cmath>

#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "input/assign_common.h"
#include "input/assignment.h"
#include "run/messages.h"

namespace hx {

using assign::one_of;
using assign::set_when_positive;

namespace {

// Pressure factor g of the run-control pressure cells: 1, 0.1, 0.01 for
// the unit systems 1, 2, 3, and 1 whenever the design-code selector is 3.
float pressure_factor(float selector) {
    if (selector == 3) return 1.0f;
    switch (assign::unit_system()) {
        case 2:
            return 0.1f;
        case 3:
            return 0.01f;
        default:
            return 1.0f;
    }
}

// Weight per unit volume of a fluid to pressure per unit height: psi per
// inch from lb/ft3 (1 / 1728), MPa per mm from kg/m3 (9.807e-9, SI),
// kgf/mm2 per mm from kg/m3 (1e-9, metric).
float pressure_per_height(float density) {
    switch (assign::unit_system()) {
        case 2:
            return density * 9.807f / 1.0e9f;
        case 3:
            return density / 1.0e9f;
        default:
            return density / 1728.0f;
    }
}

// An item taken in place of another when its default flag is 1 and it is
// positive (the metal or external design temperature of a side).
float flagged_or(int item, int fallback) {
    return (D(item) == 1 && X(item) > 0) ? X(item) : X(fallback);
}

// Does one of the ten kind/orientation entries (kinds items 1871..1880,
// orientations items 1886..1895) have this kind and orientation?
bool has_entry(float kind, float orientation) {
    for (int j = 1; j <= 10; ++j)
        if (X(1870 + j) == kind && X(1885 + j) == orientation) return true;
    return false;
}

}  // namespace

void B_ASSIGN_GENERAL() {
    // Step 1: design-code selector; the code option follows it when unset.
    ZDIMG(comp::GENERAL_CODES) = X(2) > 0 ? X(2) : 1.0f;
    const float s = ZDIMG(comp::GENERAL_CODES);
    if (RC(rc::CODE_OPTION) <= 0) RC(rc::CODE_OPTION) = s;

    const float t0 = X(1) < 2 ? 70.0f : 20.0f;  // room temperature
    const float g = pressure_factor(s);

    // Steps 2 and 3.
    ZMAT(comp::GENERAL_CODES) = X(3) == 9 ? 4.0f : (X(3) > 0 ? X(3) : 1.0f);
    ZDIMH(comp::GENERAL_CODES) = X(4) > 0 ? X(4) : 1.0f;

    // Steps 4 and 5: design temperatures and the external-pressure design
    // temperatures of the two sides.
    ZNO(comp::SHELL_SIDE) = X(5);
    A(22, comp::SHELL_SIDE) = flagged_or(1102, 5);
    A(22, comp::TUBE_SIDE) = flagged_or(1103, 6);

    // Steps 6 and 7: fluid densities and their side values.
    for (int j = 0; j < 4; ++j) A(17, 124 + j) = X(172 + j);
    gen::fluid_density(gen::kShellSide) =
        X(203) == 6 ? std::max(X(172), X(174)) : (X(172) + X(174)) / 2.0f;
    gen::fluid_density(gen::kTubeSide) = (X(173) + X(175)) / 2.0f;

    // Step 8: density of water and pressure per unit height of each side.
    const float water_density = assign::us_customary() ? 62.4f : 1000.0f;
    const float water = pressure_per_height(water_density);
    cell::water_density() = water_density;
    A(30, comp::SHELL_SIDE) = gen::fluid_density(gen::kShellSide) != 0
                                  ? pressure_per_height(gen::fluid_density(gen::kShellSide))
                                  : water;
    A(30, comp::TUBE_SIDE) = gen::fluid_density(gen::kTubeSide) != 0
                                 ? pressure_per_height(gen::fluid_density(gen::kTubeSide))
                                 : water;
    A(30, comp::GENERAL_SETTINGS) = water;

    // Step 9: liquid heights and static heads.
    float h;
    if (X(209) <= 1) {  // horizontal vessel
        h = X(454) > 0 ? X(454) : X(455);
        const float i = h > 0 ? X(554) : X(555);
        gen::static_head_height(gen::kShellSide) = i > 0 ? i : h;
        gen::static_head_height(gen::kTubeSide) = h;
    } else {  // vertical vessel
        h = 1.25f * (X(1139) > 0 ? X(1139) : X(457));
        gen::static_head_height(gen::kShellSide) = h;
        gen::static_head_height(gen::kTubeSide) = h;
    }
    float shell_head = X(1675) > 0
                           ? X(1675)
                           : A(30, comp::SHELL_SIDE) / g * gen::static_head_height(gen::kShellSide);
    float tube_head = X(1676) > 0 ? X(1676) : A(30, comp::TUBE_SIDE) / g * h;
    if (X(118) != 2) shell_head = 0;
    if (X(1677) != 2) tube_head = 0;

    // Steps 10 and 11.
    gen::static_head(gen::kShellSide) = shell_head;
    gen::static_head(gen::kTubeSide) = tube_head;
    gen::design_pressure_as_entered(gen::kShellSide) = X(7);
    gen::design_pressure_as_entered(gen::kTubeSide) = X(8);

    // Steps 12 to 15.
    ZTYP(comp::SHELL_SIDE) = X(7) + shell_head;
    ZTYP(comp::TUBE_SIDE) = X(8) + tube_head;
    ZMAT(comp::SHELL_SIDE_2) = X(9);
    ZMAT(comp::TUBE_SIDE_2) = X(10);
    ZMAT(comp::SHELL_SIDE) = X(11);
    ZMAT(comp::TUBE_SIDE) = X(12);
    ZNO(comp::TUBE_SIDE) = X(6);

    // Hydrostatic-test design case: the test pressures become the design
    // pressures at room temperature without external pressure.
    const bool test_case = X(1105) == 2 && (s == 1 || s == 4);
    if (test_case) {
        B_EMIT_MESSAGE(729, msg::NOTE, 0, 0);
        const float factor = s == 4 ? 1.43f : 1.3f;
        if (ZMAT(comp::SHELL_SIDE) <= 0) ZMAT(comp::SHELL_SIDE) = factor * X(7);
        ZTYP(comp::SHELL_SIDE) = ZMAT(comp::SHELL_SIDE);
        if (ZMAT(comp::TUBE_SIDE) <= 0) ZMAT(comp::TUBE_SIDE) = factor * X(8);
        ZTYP(comp::TUBE_SIDE) = ZMAT(comp::TUBE_SIDE);
        ZMAT(comp::SHELL_SIDE_2) = 0;
        ZMAT(comp::TUBE_SIDE_2) = 0;
        ZNO(comp::SHELL_SIDE) = t0;
        ZNO(comp::TUBE_SIDE) = t0;
        A(22, comp::SHELL_SIDE) = t0;
        A(22, comp::TUBE_SIDE) = t0;
        ZDIMD(comp::TUBE_SIDE) = t0;
        ZTYP(comp::TUBE_SIDE_2) = t0;
        ZDIMD(comp::SHELL_SIDE) = t0 + 0.0001f;
        X(97) = 2;
    }

    // Run kind 2, a vessel without tube side: the tube-side cells take the
    // shell-side values.
    if (X(23) == 2) {
        ZTYP(comp::TUBE_SIDE) = ZTYP(comp::SHELL_SIDE);
        ZMAT(comp::TUBE_SIDE_2) = ZMAT(comp::SHELL_SIDE_2);
        ZNO(comp::TUBE_SIDE) = X(6) > 0 ? X(6) : X(5);
    }

    // Step 16: the pressure cells of the run control.
    RC(rc::SHELL_DESIGN_PRESSURE) = g * ZTYP(comp::SHELL_SIDE);
    RC(rc::TUBE_DESIGN_PRESSURE) = g * ZTYP(comp::TUBE_SIDE);
    RC(rc::SHELL_TEST_PRESSURE) = g * ZMAT(comp::SHELL_SIDE);
    RC(rc::TUBE_TEST_PRESSURE) = g * ZMAT(comp::TUBE_SIDE);
    RC(rc::SHELL_VACUUM_PRESSURE) = g * ZMAT(comp::SHELL_SIDE_2);
    RC(rc::TUBE_VACUUM_PRESSURE) = g * ZMAT(comp::TUBE_SIDE_2);
    // The sums go to the floating head and the tubesheets in the stress
    // unit: under selector 3 the cells above keep the job's pressure unit
    // (g = 1), so the sums take the unit system's factor themselves (bar to
    // N/mm2 0.1, kg/cm2 to kg/mm2 0.01, psi 1).
    const float sum_factor = s == 3 ? pressure_factor(0.0f) : g;
    RC(rc::SHELL_PRESSURE_SUM) =
        sum_factor * (ZTYP(comp::SHELL_SIDE) + std::fabs(ZMAT(comp::TUBE_SIDE_2)));
    RC(rc::TUBE_PRESSURE_SUM) =
        sum_factor * (ZTYP(comp::TUBE_SIDE) + std::fabs(ZMAT(comp::SHELL_SIDE_2)));

    // Step 17: tubesheet design temperatures of the two sides.
    ZDIMG(comp::SHELL_SIDE_2) = test_case ? t0 : X(587);
    ZDIMG(comp::TUBE_SIDE_2) = test_case ? t0 : X(599);

    // Step 18: each side's design pressure less the other side's external
    // pressure; a non-zero external pressure is also kept in the run control.
    ZDIMH(comp::SHELL_SIDE) = ZMAT(comp::TUBE_SIDE_2) != 0
                                  ? ZTYP(comp::SHELL_SIDE) - ZMAT(comp::TUBE_SIDE_2)
                                  : ZTYP(comp::SHELL_SIDE);
    ZDIMH(comp::TUBE_SIDE) = ZMAT(comp::SHELL_SIDE_2) != 0
                                 ? ZTYP(comp::TUBE_SIDE) - ZMAT(comp::SHELL_SIDE_2)
                                 : ZTYP(comp::TUBE_SIDE);
    if (ZMAT(comp::SHELL_SIDE_2) != 0) RC(rc::SHELL_EXTERNAL_PRESSURE) = ZMAT(comp::SHELL_SIDE_2);
    if (ZMAT(comp::TUBE_SIDE_2) != 0) RC(rc::TUBE_EXTERNAL_PRESSURE) = ZMAT(comp::TUBE_SIDE_2);

    // Steps 19 to 21: allowances, radiography, post-weld heat treatment.
    ZDIMA(comp::SHELL_SIDE) = X(13);
    ZDIMA(comp::TUBE_SIDE) = X(14);
    ZDIMB(comp::SHELL_SIDE) = X(15);
    ZDIMB(comp::TUBE_SIDE) = X(16);
    if (s != 2) {
        if (ZDIMB(comp::SHELL_SIDE) <= 0) ZDIMB(comp::SHELL_SIDE) = 2;
        if (ZDIMB(comp::TUBE_SIDE) <= 0) ZDIMB(comp::TUBE_SIDE) = 2;
    }
    ZDIME(comp::SHELL_SIDE) = X(17);
    ZDIME(comp::TUBE_SIDE) = X(18);

    // Step 22: material standard of the default materials.
    if (X(20) > 0)
        ZDIMG(comp::GENERAL_LOADS) = X(20);
    else
        ZDIMG(comp::GENERAL_LOADS) = s == 4 ? 5.0f : s;

    // Step 23.
    ZDIMA(comp::FRONT_TUBESHEET) = X(101);
    gen::differential_pressure() = g * X(102);
    gen::differential_shell_side_pressure() = g * X(292);
    gen::differential_tube_side_pressure() = g * X(293);

    // Step 24: support kind.
    ZDIMC(comp::GENERAL_CODES) = X(209) > 0 ? X(209) : 1.0f;

    // Step 25: nozzle flange option.
    if (X(3) == 3) {
        if (X(585) != 1) X(585) = 2;
        if (X(597) != 1) X(597) = 2;
    }
    if (X(597) > 0)
        ZOD(comp::GENERAL_CODES) = X(597);
    else if (X(585) > 0)
        ZOD(comp::GENERAL_CODES) = X(585);

    // Step 26: raw copies.
    ZDIMD(comp::SHELL_SIDE_ALLOWANCE) = X(1754);
    ZDIMD(comp::TUBE_SIDE_ALLOWANCE) = X(1753);
    ZDIMA(comp::GENERAL_SETTINGS) = X(1769);
    ZDIMB(comp::GENERAL_SETTINGS) = X(1770);
    ZDIMC(comp::GENERAL_SETTINGS) = X(1813);
    ZDIMD(comp::GENERAL_SETTINGS) = X(1833);
    gen::bolt_standard() = X(1768);
    ZDIMF(comp::TUBE_SIDE_2) = X(108);
    ZDIMH(comp::FRONT_PASS_PLATE) = X(1759);
    ZDIMH(comp::REAR_PASS_PLATE) = X(1761);
    ZDIMG(comp::FRONT_PASS_PLATE) = X(1760);
    ZDIMG(comp::REAR_PASS_PLATE) = X(1762);

    // Step 27: pass-partition plate thicknesses.
    if (X(1257) > 0) {
        cell::given_pass_plate_thickness(comp::FRONT_PASS_PLATE) = X(1257);
        ZTKS(comp::FRONT_PASS_PLATE) = X(1257);
    }
    if (X(1258) > 0) {
        cell::given_pass_plate_thickness(comp::REAR_PASS_PLATE) = X(1258);
        ZTKS(comp::REAR_PASS_PLATE) = X(1258);
    }

    // Step 28: weights.
    set_when_positive(ZNO(comp::GENERAL_CODES), X(1764));
    if (X(1765) > 0)
        ZDIMA(comp::GENERAL_CODES) = X(1765);
    else if (X(116) > 0 && X(117) > 0)
        ZDIMA(comp::GENERAL_CODES) = X(116) + X(117);
    set_when_positive(ZDIMB(comp::GENERAL_CODES), X(1766));

    // Step 29: tubesheet method (1 ASME, 2 TEMA, 3 both). No run-control
    // default of the standard data is known, so item 1023 decides alone.
    float method = X(1023) > 0 ? X(1023) : 0.0f;
    if (method <= 0) method = 1;
    if (X(1001) >= 2) method = 2;
    ZDIMI(comp::GENERAL_CODES) = method;

    // Step 30.
    const float k1155 = X(1155);
    ZTYP(comp::ITEM_1155_TYPE) = k1155 == 2   ? 3.0f
                                 : k1155 == 3 ? 2.0f
                                 : k1155 == 4 ? 3.0f
                                 : k1155 == 5 ? 2.0f
                                              : k1155;

    // Step 31.
    ZDIMJ(comp::BAFFLES) = (X(234) > 0 && D(1157) != 1) ? 100.0f : X(1157);

    // Step 32: pass-partition arrangement from the nozzle kinds and
    // orientations.
    if (D(1150) == 1) {
        cell::pass_plate_layout_code(comp::FRONT_PASS_PLATE) = X(1150);
        cell::pass_plate_layout_code(comp::REAR_PASS_PLATE) = X(1150);
    } else {
        if (has_entry(2, 90) && has_entry(2, 270))
            cell::pass_plate_layout_code(comp::FRONT_PASS_PLATE) = 2;
        else if (has_entry(2, 0) && has_entry(2, 180))
            cell::pass_plate_layout_code(comp::FRONT_PASS_PLATE) = 1;
        else
            cell::pass_plate_layout_code(comp::FRONT_PASS_PLATE) = X(1150);
        cell::pass_plate_layout_code(comp::REAR_PASS_PLATE) =
            (has_entry(8, 90) && has_entry(8, 270)) ? 2.0f : X(1150);
    }

    // Steps 33 to 36.
    ZDIMD(comp::LONGITUDINAL_BAFFLE) = X(1219);
    ZTYP(comp::PACKING_GLAND) = X(114);
    if (X(114) <= 0 && X(202) == 5 && X(1152) <= 1) {
        X(114) = 2;
        ZTYP(comp::PACKING_GLAND) = 2;
    }
    if (X(1109) == 2) {
        X(243) = 2;
        X(1736) = 2;
    }
    constexpr int kLoadItems[] = {3406, 3410, 3405, 3411, 3407, 3408, 3409};
    for (int j = 0; j < 7; ++j) A(19, 31 + j) = X(kLoadItems[j]);
}

void B_SET_FRONT_HEAD_5() {
    if (X(201) != 5) return;
    if (X(202) != 7 || X(203) != 1 || X(204) != 2 || X(207) != 1)
        B_EMIT_MESSAGE(941, msg::WARNING, 0, 0);
    X(202) = 7;
    X(203) = 1;
    X(204) = 2;
    X(207) = 1;
    if (X(1152) < 2) {
        X(1152) = 2;
        ZDIMC(comp::TUBE_SIDE) = 2;
    }
    ZTKS(comp::TUBE_SIDE) = 2;
    for (int k : {3, 4, 12, 17, 31}) ZMAT(k) = 0;
}

namespace {

// Cylinder and cover type of an end from its head kind alone (front end B
// and rear end M, and both ends of a vessel without tube side). Returns
// false for a kind without a row. Cover code 0 leaves the cover unchanged.
struct EndTypes {
    float cylinder;
    float cover;
};

bool end_from_head_kind(float kind, EndTypes& t) {
    if (kind == 1)
        t = {11, 1};
    else if (kind == 2)
        t = {28, 4};
    else if (kind == 5)
        t = {33, 7};
    else if (kind == 6)
        t = {25, 6};
    else if (kind == 7)
        t = {26, 0};
    else if (kind == 10)
        t = {35, 1};
    else
        return false;
    return true;
}

void set_end(int cylinder, int cover, EndTypes t) {
    ZTYP(cylinder) = t.cylinder;
    if (t.cover != 0) ZTYP(cover) = t.cover;
}

}  // namespace

void B_ASSIGN_TEMA_TYPES(float f, float r, float& shell_code, float item204, float item205,
                         float& a, float& b, float& c) {
    // 1. Head kinds.
    if (a == 13) a = 3;
    if (a == 14) A(23, comp::FRONT_COVER) = 14;
    if (b == 14) A(23, comp::REAR_COVER) = 14;
    if (c == 14) A(23, comp::SHELL_COVER) = 14;
    if (shell_code <= 0) shell_code = 1;
    if (a <= 0) a = 3;
    if (b <= 0) b = (r == 5 || r == 6) ? 8.0f : 3.0f;

    // 2. Front end: cylinder ZTYP(2), cover ZTYP(5).
    EndTypes t{};
    if (f == 1) {
        a = 1;
        set_end(2, 5, {11, 1});
    } else if (f == 2) {
        if (one_of(a, {3, 12, 14}))
            set_end(2, 5, {item204 == 1 ? 23.0f : 21.0f, 2});
        else if (one_of(a, {4, 11}))
            set_end(2, 5, {item205 > 1 ? 22.0f : 24.0f, 3});
        else if (end_from_head_kind(a, t))
            set_end(2, 5, t);
    } else if (f == 3) {
        set_end(2, 5, {31, 1});
    } else if (f == 4) {
        set_end(2, 5, {32, 1});
    } else if (f == 5) {
        set_end(2, 5, {34, 4});
    }

    // 3. Rear end: cylinder ZTYP(3), cover ZTYP(6), shell cover ZTYP(7).
    if (r == 1) {
        b = 1;
        set_end(3, 6, {11, 1});
    } else if (r == 2) {
        if (b == 8) b = assign::code_option() == 3 ? 12.0f : 3.0f;
        if (one_of(b, {3, 12, 14})) {
            float y;
            if (item205 == 1)
                y = 23;
            else if (X(501) > 0)
                y = 21;
            else if (item205 == 0 && (X(1152) > 1 || X(1152) <= 0))
                y = 23;
            else
                y = 21;
            set_end(3, 6, {y, 2});
        } else if (one_of(b, {4, 11})) {
            set_end(3, 6, {item205 > 1 ? 22.0f : 24.0f, 3});
        } else if (end_from_head_kind(b, t)) {
            set_end(3, 6, t);
        }
    } else if (r == 3) {
        set_end(3, 6, {32, 1});
    } else if (r == 4) {
        // Outside-packed floating head (TEMA P). A rear head kind the P end
        // does not take (a floating-head cover, 8, or 14) counts as the flat
        // bolted cover, kind 1, the kind the final assignment gives item 301
        // for this end: left at 0, the rear head type would leave the
        // equipment kind unset and no tubesheet of the unit designed.
        if (one_of(b, {3, 12}))
            set_end(3, 6, {42, 2});
        else if (one_of(b, {4, 11}))
            set_end(3, 6, {43, 3});
        else
            set_end(3, 6, {41, 1});
    } else if (r == 5 || r == 6) {
        // Floating heads S and T: the shell cover kind gives the rear head
        // cylinder type, the rear head kind the cover type.
        if (r == 6 && c <= 0) c = 3;
        if (r == 6 && c == 1)
            ZTYP(comp::REAR_HEAD_CYLINDER) = 61;
        else if (one_of(c, {3, 12, 14}))
            ZTYP(comp::REAR_HEAD_CYLINDER) = r == 5 ? 51.0f : 62.0f;
        else if (one_of(c, {4, 11}))
            ZTYP(comp::REAR_HEAD_CYLINDER) = r == 5 ? 52.0f : 63.0f;
        if (ZTYP(comp::REAR_HEAD_CYLINDER) == 0)
            ZTYP(comp::REAR_HEAD_CYLINDER) = r == 5 ? 51.0f : 61.0f;
        const bool kind14 = r == 5 && b == 14;  // 14 counts as 3 for S only
        if (one_of(b, {3, 12}) || kind14)
            ZTYP(comp::REAR_COVER) = 2;
        else if (one_of(b, {4, 11}))
            ZTYP(comp::REAR_COVER) = 3;
        if (b == 8 || ZTYP(comp::REAR_COVER) == 0) ZTYP(comp::REAR_COVER) = 5;
    } else if (r == 7) {
        // U-tube bundle: the shell cover kind gives the rear type and the
        // shell cover type.
        if (c <= 0) c = 3;
        const bool bolted = X(213) == 1;
        if (one_of(c, {3, 12, 14})) {
            ZTYP(comp::REAR_HEAD_CYLINDER) = bolted ? 73.0f : 71.0f;
            ZTYP(comp::SHELL_COVER) = 2;
        } else if (one_of(c, {4, 11})) {
            ZTYP(comp::REAR_HEAD_CYLINDER) = bolted ? 74.0f : 72.0f;
            ZTYP(comp::SHELL_COVER) = 3;
        } else if (c == 1) {
            ZTYP(comp::REAR_HEAD_CYLINDER) = 75;
            ZTYP(comp::SHELL_COVER) = 1;
        } else if (c == 2) {
            ZTYP(comp::REAR_HEAD_CYLINDER) = 78;
            ZTYP(comp::SHELL_COVER) = 4;
        } else if (c == 5) {
            ZTYP(comp::REAR_HEAD_CYLINDER) = 79;
            ZTYP(comp::SHELL_COVER) = 7;
        }
    } else if (r == 8) {
        if (b == 1)
            set_end(3, 6, {81, 1});
        else if (one_of(b, {3, 12, 14}))
            set_end(3, 6, {82, 2});
        else if (one_of(b, {4, 11}))
            set_end(3, 6, {83, 3});
    }

    // 4. Shell type.
    if (shell_code == 5)
        ZTYP(comp::SHELL) = 51;
    else if (shell_code == 9)
        ZTYP(comp::SHELL) = 52;
    else if (shell_code == 8)
        ZTYP(comp::SHELL) = 53;
    else
        ZTYP(comp::SHELL) = 10 * shell_code;
    if (shell_code == 10) shell_code = 1;

    // 5. Equipment kind from the rear head cylinder type Y. The rules apply
    // in this order, a later one overriding an earlier (81 is a floating
    // head, not a U-tube); a Y of exactly 70, or not above 0, leaves the kind
    // as it was.
    const float y = ZTYP(comp::REAR_HEAD_CYLINDER);
    float& kind = ZTKS(comp::TUBE_SIDE);
    if (y > 0 && y < 40) kind = 1;
    if (y > 70) kind = 2;
    if ((y >= 40 && y < 70) || y > 80) kind = 3;
    if (ZTYP(comp::SHELL) == 60 && (y > 70 || (y >= 50 && y < 70))) kind = 4;
    if (kind == 1) {
        if (b == 10) b = 2;
        if (ZTYP(comp::REAR_HEAD_CYLINDER) == 35) ZTYP(comp::REAR_HEAD_CYLINDER) = 28;
    }
    if (X(23) == 2) kind = 5;

    // 6. Without tube side: shell type 10, both ends from their head kinds.
    if (kind == 5) {
        ZTYP(comp::SHELL) = 10;
        const auto no_tube_side_end = [&](float k, int cylinder, int cover) {
            if (one_of(k, {3, 12}))
                set_end(cylinder, cover, {23, 2});
            else if (one_of(k, {4, 11}))
                set_end(cylinder, cover, {24, 3});
            else if (end_from_head_kind(k, t) && k != 10)
                set_end(cylinder, cover, t);
        };
        no_tube_side_end(a, 2, 5);
        no_tube_side_end(b, 3, 6);
    }
}

}  // namespace hx
