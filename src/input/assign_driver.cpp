// B_ASSIGN: the input vector turned into the design model. It rebuilds the
// run option words, assigns the general design data and the type codes,
// calls the assignment routine of every component family in a fixed order
// and applies the cross-component rules.
#include "input/assign_driver.h"

#include <algorithm>

#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "input/assign_common.h"
#include "input/assignment.h"
#include "run/messages.h"
#include "run/run_services.h"

namespace hx {

namespace assign {

void rebuild_option_words() {
    EngineState& e = engine();
    for (int r = 1; r <= kOptionRows; ++r) {
        const FixedText<80>& line = e.job.run_option_lines[r - 1];
        for (int w = 1; w <= kOptionWordsPerRow; ++w)
            e.option_words.at(r, w) = line.view().substr(static_cast<std::size_t>(4 * (w - 1)), 4);
    }
}

bool rear_tubesheet_assigned(float rear_cylinder_type) {
    return !(rear_cylinder_type > 70 && rear_cylinder_type < 80);
}

void assign_shell_array18() {
    const float divisor = us_customary() ? 1.0f : 25.4f;
    const float d =
        std::max(ZOD(comp::SHELL), ZDIMH(comp::SHELL)) / divisor;  // shell diameter in inches
    float& cell = A(18, comp::SHELL);
    if (X(137) >= 2 && X(137) <= 4) cell = X(137);
    int p = 0;
    for (int n = 3861; n <= 3864; ++n)
        if (X(n) != 0) ++p;
    if (cell == 0 && X(137) != 5 && p >= 1) {
        if (d > 24 && d <= 48)
            p = std::min(p, 3);
        else if (d > 48 && d <= 72 && p > 2)
            p = 2;
        cell = static_cast<float>(p);
    }
    if (cell > 1 && cell <= 4) B_EMIT_MESSAGE(457, msg::WARNING, 0, 0);
}

void assign_kettle_weir() {
    if (X(203) != 6) return;
    if (ZMAT(comp::KETTLE_WEIR) <= 0) ZMAT(comp::KETTLE_WEIR) = X(1401);
    bool weir_nozzle = false;
    for (int n = comp::NOZZLE_FIRST; n <= comp::NOZZLE_LAST; ++n)
        if (ZNO(n) == 8) weir_nozzle = true;
    if (X(1755) != 1 && (X(1755) == 2 || !weir_nozzle)) {
        ZTYP(comp::KETTLE_WEIR) = -1;
        ZMAT(comp::KETTLE_WEIR) = 0;
    }
}

void assign_cladding_and_radiography() {
    const float default_allowance = us_customary() ? 0.125f : 3.0f;

    // Cladding switch s (item 184) and the clad plate kind b (item 185).
    if (X(1004) > 0 && X(270) > 0 && X(253) <= 0) {
        X(253) = X(1004);
        if (X(185) <= 0) X(185) = 2;
    }
    const float b = X(185);
    const float s = X(184);
    cell::clad_plate_kind() = b;
    cell::clad_plate_standard() = s;

    // Radiography flags of the shell side (item 15) and the tube side
    // (item 16), under the ASME rules only.
    if (ZDIMG(comp::GENERAL_CODES) < 2) {
        const struct {
            int item;
            float& flag;
        } sides[] = {{15, cell::shell_side_cladding_rule()}, {16, cell::tube_side_cladding_rule()}};
        for (const auto& side : sides) {
            if (X(side.item) != 1) {
                if (b == 2) side.flag = 2;
                if (side.flag == 0) side.flag = 1;
            } else {
                if (b == 0) side.flag = 2;
                if (b == 1) B_EMIT_MESSAGE(931, msg::WARNING, 0, 0);
            }
        }
    }

    if (s == 0) {
        cell::clad_plate_kind() = 0;
        return;
    }
    // Cladding material (array 25) and thickness (array 27) by component.
    const auto clad = [default_allowance](int material_item, int thickness_item, int k) {
        if (X(material_item) <= 0) return;
        A(25, k) = X(material_item);
        A(27, k) = X(thickness_item) > 0 ? X(thickness_item) : default_allowance;
    };
    clad(452, 462, 1);
    clad(477, 487, 2);
    clad(502, 512, 3);
    clad(527, 537, 4);
    if (X(270) > 0) {
        A(27, comp::FRONT_COVER) = X(270);
        if (X(185) <= 0) X(185) = 2;
    }
    if (X(253) > 0) {
        A(25, comp::FRONT_COVER) = X(253);
        A(27, comp::FRONT_COVER) = X(270) > 0 ? X(270) : default_allowance;
    }
    clad(303, 320, 6);
    clad(353, 370, 7);
    clad(552, 562, 127);
    clad(403, 420, 126);
    clad(186, 187, 123);
}

void check_nozzle_positions() {
    if (X(203) != 1) return;
    float& flag = cell::top_nozzle_end();
    int front = 0;  // V
    int rear = 0;   // W
    for (int n = comp::NOZZLE_FIRST; n <= comp::NOZZLE_LAST; ++n) {
        const float location = ZNO(n);
        if (location == 3 || location == 4) {
            if (ZDIMC(n) == 1)
                flag = 1;
            else
                front = n;
        } else if (location == 6 || location == 7) {
            if (ZDIMC(n) == 1)
                flag = 2;
            else
                rear = n;
        }
    }
    if (flag != 0) return;
    if (rear != 0) {
        flag = 2;
        ZDIMC(rear) = 1;
        if (front != 0) ZDIMC(front) = 2;
        B_EMIT_MESSAGE(881, msg::WARNING, 0, 0);
    } else if (front != 0) {
        flag = 1;
        ZDIMC(front) = 1;
        B_EMIT_MESSAGE(882, msg::WARNING, 0, 0);
    }
}

}  // namespace assign

void B_ASSIGN() {
    using namespace assign;

    // 1. Status line and the option words.
    host_status_line(1, " B_ASSIGN - Assigning input variables");
    rebuild_option_words();

    // 2. General data, and the settings of front end D.
    B_ASSIGN_GENERAL();
    B_SET_FRONT_HEAD_5();

    // 3. The end codes.
    const float front_code = X(201) > 0 ? X(201) : 2.0f;
    const float rear_code = X(202) > 0 ? X(202) : 2.0f;
    if (X(203) == 10 || X(283) == 1) B_EMIT_MESSAGE(797, msg::WARNING, 0, 0);

    // 4. Type codes.
    B_ASSIGN_TEMA_TYPES(front_code, rear_code, X(203), X(204), X(205), X(251), X(301), X(351));

    // 5. and 6. Cylinders and heads.
    for (int k : {1, 2, 3, 4}) B_ASSIGN_CYLINDERS(k);
    if (X(203) == 6) B_ASSIGN_CYLINDERS(comp::KETTLE_CYLINDER);
    for (int k : {5, 6, 7}) B_ASSIGN_HEADS(k);
    if (X(203) == 6 || X(401) == 1) B_ASSIGN_HEADS(comp::KETTLE_REDUCER);

    // 7. Body flanges with their bolting and gaskets, then the flanges the
    // ends require, then the tubesheets acting as flanges.
    constexpr int kTriples[7][3] = {{19, 103, 33}, {17, 101, 31}, {21, 101, 35}, {22, 105, 36},
                                    {18, 102, 32}, {20, 104, 34}, {23, 105, 36}};
    for (const auto& t : kTriples) B_ASSIGN_BODY_FLANGES(t[0], t[1], t[2]);
    B_SET_FLANGE_PRESENCE();
    B_ASSIGN_COMP_24_25(comp::FRONT_TUBESHEET_FLANGE);
    B_ASSIGN_COMP_24_25(comp::REAR_TUBESHEET_FLANGE);

    // 8. Tubesheets and tubes, when there is a tube side.
    if (ZTKS(comp::TUBE_SIDE) != 5) {
        B_ASSIGN_TUBESHEETS(comp::FRONT_TUBESHEET);
        if (rear_tubesheet_assigned(ZTYP(comp::REAR_HEAD_CYLINDER)))
            B_ASSIGN_TUBESHEETS(comp::REAR_TUBESHEET);
        B_ASSIGN_TUBES();
    }

    // 9. Supports, expansion joint, nozzles, general items.
    B_ASSIGN_SUPPORTS();
    B_ASSIGN_EXP_JOINT();
    B_ASSIGN_NOZZLES();
    B_ASSIGN_MISC();

    // 10. and 11.
    assign_shell_array18();
    B_ASSIGN_FINAL();

    // 12. Shell diameters of the general data.
    if (ZDIMD(comp::GENERAL_CODES) <= 0) ZDIMD(comp::GENERAL_CODES) = ZOD(comp::SHELL);
    if (ZDIME(comp::GENERAL_CODES) <= 0) ZDIME(comp::GENERAL_CODES) = ZDIMH(comp::SHELL);

    // 13. and 14.
    assign_kettle_weir();
    if (ZTKS(comp::TUBE_SIDE) == 5)
        ZDIMD(comp::TUBE_SIDE_ALLOWANCE) = ZDIMD(comp::SHELL_SIDE_ALLOWANCE);

    // 15. Cladding and radiography.
    assign_cladding_and_radiography();

    // 16. Design pressures in the unit of the pressure tables.
    A(29, comp::FRONT_COVER) = X(2904);
    A(29, comp::REAR_COVER) = X(2905);
    A(29, comp::SHELL_COVER) = X(2906);
    const int64_t units = unit_system();
    const float pressure_divisor = units == 2 ? 10.0f : units == 3 ? 100.0f : 1.0f;
    A(23, comp::SHELL_SIDE) = ZTYP(comp::SHELL_SIDE) / pressure_divisor;
    A(23, comp::TUBE_SIDE) = ZTYP(comp::TUBE_SIDE) / pressure_divisor;

    // 17. and 18.
    check_nozzle_positions();
    assign_baffle_spacing(rear_code);

    // 19. Materials of the stiffening rings of conical heads.
    if (ZTYP(comp::FRONT_HEAD_CYLINDER) == 25 && X(220) > 0)
        ZMAT(comp::FRONT_CONE_RING_LARGE) = ZMAT(comp::FRONT_CONE_RING_SMALL) = X(220);
    if (ZTYP(comp::REAR_HEAD_CYLINDER) == 25 && X(221) > 0)
        ZMAT(comp::REAR_CONE_RING_LARGE) = ZMAT(comp::REAR_CONE_RING_SMALL) = X(221);

    // 20.
    gen::tubesheet_check_only_option() = X(239);
}

}  // namespace hx
