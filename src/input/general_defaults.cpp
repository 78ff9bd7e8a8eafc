#include "input/general_defaults.h"

#include <algorithm>
#include <cstdint>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "input/assign_common.h"
#include "material/mat_prop.h"
#include "material/pipe_sizes.h"
#include "run/messages.h"
#include "run/run_services.h"

namespace hx {

namespace {

using assign::emit_for_component;

// The header words (kind 1) of a material: the result words after the fetch.
const Cells<float, 30>& material_header(float code) {
    float t = 0.0f;
    B_GET_MAT_PROP(1, code, t, 0.0f, 0.0f);
    return engine().material.result;
}

float header_word(float code, int word) {
    return material_header(code)(word);
}

bool in(float v, float lo, float hi) {
    return v >= lo && v <= hi;
}

// 1. Every material of the model must be known: codes 101 to 479 are the
// short form of 1101 to 1479; a material without a header is error 108.
void check_materials() {
    for (int k = 1; k <= kComponents; ++k) {
        if ((k >= 121 && k <= 125) || (k >= 128 && k <= 130)) continue;
        float& m = ZMAT(k);
        if (!(m > 0)) continue;
        if (m > 100 && m < 480) m += 1000.0f;
        RC(rc::ICOMP) = static_cast<float>(k);
        if (!(header_word(m, 1) > 0)) B_EMIT_MESSAGE(108, msg::ERROR, m, 0.0f);
    }
}

// The default corrosion allowance of a material under TEMA class c
// (ZMAT(123)): 1/16 in below class 3 (R), 1/8 in for class 3, none that a
// material of another category than 1 or 2 (carbon and low-alloy steels)
// would need. `value` keeps its contents for classes above 3.
void class_allowance(float c, float length, float& value) {
    if (c < 3)
        value = 0.0625f * length;
    else if (c == 3)
        value = 0.125f * length;
}

bool needs_no_allowance(float material) {
    const float category = header_word(material, 5);
    return category == 0 || category > 2;
}

// 4. Default corrosion allowances of the shell side, the expansion joint and
// the tube side.
void default_allowances(float joint_material) {
    const float length = RC(rc::LENGTH_FACTOR);
    const float c = ZMAT(comp::GENERAL_CODES);
    if (D(13) == 0) {
        const float material =
            ZMAT(comp::SHELL) > 0 ? ZMAT(comp::SHELL) : ZMAT(comp::KETTLE_CYLINDER);
        class_allowance(c, length, ZDIMA(comp::SHELL_SIDE));
        A(25, comp::SHELL_SIDE) = ZDIMA(comp::SHELL_SIDE);
        if (needs_no_allowance(material)) ZDIMA(comp::SHELL_SIDE) = 0.0f;
    }
    if (ZNO(comp::TUBE_SIDE_2) < 0) ZNO(comp::TUBE_SIDE_2) = 0.0f;
    if (ZNO(comp::TUBE_SIDE_2) == 0) {
        if (ZDIMA(comp::SHELL_SIDE) > 0)
            ZNO(comp::TUBE_SIDE_2) = ZDIMA(comp::SHELL_SIDE);
        else
            class_allowance(c, length, ZNO(comp::TUBE_SIDE_2));
        if (needs_no_allowance(joint_material)) ZNO(comp::TUBE_SIDE_2) = 0.0f;
    }
    if (D(14) == 0) {
        float material = 0.0f;
        for (int k : {2, 5, 3, 6})
            if (ZMAT(k) > 0) {
                material = ZMAT(k);
                break;
            }
        class_allowance(c, length, ZDIMA(comp::TUBE_SIDE));
        A(25, comp::TUBE_SIDE) = ZDIMA(comp::TUBE_SIDE);
        if (needs_no_allowance(material)) ZDIMA(comp::TUBE_SIDE) = 0.0f;
    }
    if (ZDIMA(comp::SHELL_SIDE) < 0) ZDIMA(comp::SHELL_SIDE) = A(25, comp::SHELL_SIDE) = 0.0f;
    if (ZDIMA(comp::TUBE_SIDE) < 0) ZDIMA(comp::TUBE_SIDE) = A(25, comp::TUBE_SIDE) = 0.0f;
    if (ZTKS(comp::TUBE_SIDE) == 5) {
        ZDIMA(comp::TUBE_SIDE) = ZDIMA(comp::SHELL_SIDE);
        A(25, comp::TUBE_SIDE) = A(25, comp::SHELL_SIDE);
    }
}

// The head diameter default of the head assignment, applied again to a
// plate head 5 or 6 whose block gives no diameter: the head cylinder (whose
// outside diameter the head keeps under design-code selector 3), then the
// shell.
void head_diameter_again(int k) {
    float& inside = A(23, k + 3);
    const float e = X(k == 5 ? 256 : 306);
    if (ZTKS(comp::TUBE_SIDE) == 3) {
        inside = e;
        return;
    }
    const float own_cylinder_flag = k == 5 ? X(204) : X(205);
    float value = e;
    if (own_cylinder_flag != 1) {
        if (ZDIMG(comp::GENERAL_CODES) != 3) ZOD(k) = ZOD(k - 3);
        if (!(ZOD(k) > 0)) value = ZDIMH(k - 3);
        if (ZOD(k) > 0 || value > 0) {
            inside = value;
            return;
        }
    }
    ZOD(k) = ZOD(comp::SHELL);
    if (!(ZOD(k) > 0)) value = ZDIMH(comp::SHELL);
    inside = value;
}

// 7. Diameters of the shell, the head cylinders and the covers: pipe
// materials take the standard pipe outside diameter, parts without a
// diameter take the general inside diameter or the shell's.
void part_diameters() {
    for (int k = 1; k <= 7; ++k) {
        if (!(ZMAT(k) > 0)) continue;
        RC(rc::ICOMP) = static_cast<float>(k);
        if (ZOD(k) > 0) {
            const float form = header_word(ZMAT(k), 4);
            if (form == 51) {
                const bool given = X(k == 5 ? 255 : 305) > 0 || X(k == 5 ? 256 : 306) > 0;
                if ((k == 5 || k == 6) && !given) head_diameter_again(k);
            } else if (form <= 50 || form == 102) {
                float od = 0.0f;
                int64_t row = 0;
                B_MATCH_PIPE_SIZE(ZOD(k), 1, od, row);
                ZOD(k) = od;
                continue;
            }
            if (k == 1 && ZDIMH(comp::SHELL) > 0 && ZDIMG(comp::GENERAL_CODES) != 3)
                ZOD(comp::SHELL) = 0.0f;
            continue;
        }
        if ((k == 4 || k == 7) && ZTKS(comp::TUBE_SIDE) == 4) {
            float& inside = k == 4 ? ZDIMH(comp::SHELL_COVER_CYLINDER)
                                   : cell::head_inside_diameter(comp::SHELL_COVER);
            if (!(inside > 0)) {
                ZOD(k) = ZOD(comp::KETTLE_CYLINDER);
                inside = ZDIME(comp::KETTLE_CYLINDER);
            }
            continue;
        }
        if ((k == 4 || k == 7) && in(ZTYP(comp::REAR_HEAD_CYLINDER), 50, 59)) continue;
        if (k == 6 && in(ZTYP(comp::REAR_HEAD_CYLINDER), 50, 69)) continue;
        float& inside = k <= 4 ? ZDIMH(k) : A(23, k + 3);
        if (!(inside > 0)) inside = ZDIME(comp::GENERAL_CODES);
        if (!(inside > 0)) ZOD(k) = ZOD(comp::SHELL);
    }
}

// 8. Kettle reducer: its large end from the kettle cylinder, its small end
// from the shell.
void kettle_reducer() {
    if (!(ZMAT(comp::KETTLE_REDUCER) > 0)) return;
    const float t = ZOD(comp::KETTLE_CYLINDER), e = ZDIME(comp::KETTLE_CYLINDER),
                s = ZTKS(comp::KETTLE_REDUCER);
    if (t > 0 && e == 0 && s > 0) {
        ZOD(comp::KETTLE_REDUCER) = t;
        ZDIMH(comp::KETTLE_REDUCER) = t - 2.0f * s;
    } else {
        ZDIMH(comp::KETTLE_REDUCER) = e;
        ZOD(comp::KETTLE_REDUCER) = (t == 0 && e > 0 && s > 0) ? e + 2.0f * s : t;
    }
    if (ZOD(comp::SHELL) > 0 && ZDIMH(comp::SHELL) == 0) {
        ZDIMC(comp::KETTLE_REDUCER) = ZOD(comp::SHELL);
        if (s > 0) ZDIMD(comp::KETTLE_REDUCER) = ZOD(comp::SHELL) - 2.0f * s;
    } else if (ZDIMH(comp::SHELL) > 0 && ZOD(comp::SHELL) == 0) {
        ZDIMD(comp::KETTLE_REDUCER) = ZDIMH(comp::SHELL);
        if (s > 0) ZDIMC(comp::KETTLE_REDUCER) = ZDIMH(comp::SHELL) + 2.0f * s;
    }
}

// 12. Component 43 (from item 1155) needs a shell nozzle in the bundle zone,
// and for type 2 a dome head over it: messages 513 (none) and 514 (no dome).
void check_component_43() {
    if (!(ZTYP(comp::ITEM_1155_TYPE) > 1)) return;
    enum class Outcome { None, Matched, Unmatched } outcome = Outcome::None;
    const float top = ZTKS(comp::TUBE_SIDE) == 2 ? 8.0f : 7.5f;
    for (int i = 61; i <= 70; ++i) {
        if (ZDIMC(i) != 1 || !in(ZNO(i), 2.5f, top)) continue;
        bool matched = true;
        if (ZTYP(comp::ITEM_1155_TYPE) == 2) {
            matched = false;
            for (int j = 71; j <= 80 && !matched; ++j)
                matched = ZNO(j) == ZNO(i) && ZDIMB(j) == ZDIMB(i);
            if (!matched)
                matched = ZNO(i) == ZNO(comp::EXP_JOINT_CYLINDER_1) ||
                          ZNO(i) == ZNO(comp::EXP_JOINT_CYLINDER_2);
        }
        outcome = matched ? Outcome::Matched : Outcome::Unmatched;
    }
    if (outcome == Outcome::Matched) return;
    RC(rc::ICOMP) = 43;
    B_EMIT_MESSAGE(outcome == Outcome::None ? 513 : 514, msg::WARNING, 0.0f, 0.0f);
    ZTYP(comp::ITEM_1155_TYPE) = 1;
    ZMAT(comp::ITEM_1155_TYPE) = 0;
}

// 13. Metal temperatures; equal temperatures and equal expansion
// coefficients of shell and tubes would leave a fixed-tubesheet unit without
// differential expansion: message 94 and the shell's temperature is moved
// by 0.0001.
void metal_temperatures() {
    if (ZTKS(comp::TUBE_SIDE) == 1) {
        if (ZDIMD(comp::SHELL_SIDE) == 0) ZDIMD(comp::SHELL_SIDE) = ZNO(comp::SHELL_SIDE);
        if (ZDIMD(comp::TUBE_SIDE) == 0) ZDIMD(comp::TUBE_SIDE) = ZNO(comp::TUBE_SIDE);
        if (ZTYP(comp::TUBE_SIDE_2) == 0) ZTYP(comp::TUBE_SIDE_2) = ZTYP(comp::SHELL_SIDE_2);
    }
    RC(rc::ICOMP) = 38;
    // Item 1495 is the tube's coefficient in 10^-6 per degree, the unit in
    // which the fetch gives kind 7.
    float tube = X(1495);
    if (!(tube > 0)) {
        float t = ZDIMD(comp::TUBE_SIDE);
        B_GET_MAT_PROP(7, ZMAT(comp::TUBES), t, 0.0f, 0.0f);
        tube = engine().material.result(1);
    }
    const auto shell_value = [] {
        float t = ZDIMD(comp::SHELL_SIDE);
        B_GET_MAT_PROP(7, ZMAT(comp::SHELL), t, 0.0f, 0.0f);
        return engine().material.result(1);
    };
    const float shell = shell_value();
    if (ZTKS(comp::TUBE_SIDE) == 1 && X(1661) != 2 &&
        ZDIMD(comp::SHELL_SIDE) == ZDIMD(comp::TUBE_SIDE) && shell == tube) {
        B_EMIT_MESSAGE(94, msg::WARNING, 0.0f, 0.0f);
        ZDIMD(comp::SHELL_SIDE) += 0.0001f;
        shell_value();
    }
}

// 16. Run-control cell 118 and ZNO(12) from item 1016.
void tubesheet_code_118() {
    float r = 0.0f;
    if (X(1016) == 1) r = 2;
    if (X(1016) == 2) r = 3;
    if (X(1016) == 3) r = 1;
    if (r > 0) {
        RC(118) = r;
    } else {
        if (!(RC(118) > 0)) RC(118) = 1;
        r = RC(118);
    }
    if (ZNO(comp::REAR_TUBESHEET) > 0 && ZNO(comp::REAR_TUBESHEET) < 4)
        r = ZNO(comp::REAR_TUBESHEET);
    ZNO(comp::REAR_TUBESHEET) = r;
    RC(91) = ZOD(comp::GENERAL_SETTINGS);
}

// 17. The angle ZDIMD(130) by design-code selector, or item 411.
void angle_130(float selector) {
    float& a = ZDIMD(comp::TUBE_SIDE_2);
    if (selector == 2) {
        if (!(a > 0)) a = 30;
        a = std::min(a, 60.0f);
    } else if (selector == 3) {
        if (!(a > 0)) a = 30;
    } else if (!(a > 0) || a > 30) {
        a = 30;
    }
    if (X(411) > 0) a = X(411);
}

// 23. A cylinder of pipe form above 42 in takes the plate material that its
// header names (message 339).
void large_diameter_materials() {
    const float length = RC(rc::LENGTH_FACTOR);
    const auto check = [length](int k) {
        if (!(ZMAT(k) > 0)) return;
        float d = ZOD(k);
        if (!(d > 0)) {
            if (k == 127) d = ZDIME(comp::KETTLE_CYLINDER);
            if (k >= 1 && k <= 4) d = ZDIMH(k);
            if (k >= 151 && k <= 160 && ZOD(k - 80) > 0) d = ZOD(k - 80);
        }
        const float saved = RC(rc::ICOMP);
        RC(rc::ICOMP) = static_cast<float>(k);
        const Cells<float, 30>& h = material_header(ZMAT(k));
        const float form = h(4), plate = h(7);
        if (form <= 26 && d > 42.0f * length && plate > 0) {
            ZMAT(k) = plate;
            B_EMIT_MESSAGE(339, msg::WARNING, 0.0f, 0.0f);
        }
        RC(rc::ICOMP) = saved;
    };
    for (int k : {1, 2, 3, 4, 127}) check(k);
    for (int k = 61; k <= 80; ++k) check(k);
    for (int k = 151; k <= 160; ++k) check(k);
}

// 24. The hydrostatic-test design case sets the corrosion allowances aside
// (items and cells to 0, items 13 and 14 to -1); a pass of the run without
// it puts the positive ones back.
void hydrotest_allowances() {
    HYDROTEST_ALLOWANCE_STORE& store = engine().hydrotest_store;
    if (X(1105) != 2) {
        for (int s = 1; s <= kHydrotestStoreSlots; ++s) {
            const float v = store.item(s);
            if (!(v > 0)) continue;
            const int n = kHydrotestItems[s - 1];
            X(n) = v;
            switch (n) {
                case 13:
                    ZDIMA(comp::SHELL_SIDE) = v;
                    break;
                case 14:
                    ZDIMA(comp::TUBE_SIDE) = v;
                    break;
                case 1010:
                    ZOD(comp::SHELL_SIDE_2) = v;
                    break;
                case 1011:
                    ZOD(comp::TUBE_SIDE_2) = v;
                    break;
                case 1491:
                    cell::tube_corrosion_allowance() = v;
                    break;
                default:
                    break;
            }
        }
        return;
    }
    const float k = (X(1737) > 0 && D(1737) != 0) ? X(1737) : RC(231);
    if (k > 2) return;
    for (int s = 1; s <= kHydrotestStoreSlots; ++s) store.item(s) = X(kHydrotestItems[s - 1]);
    ZDIMA(comp::SHELL_SIDE) = ZDIMA(comp::TUBE_SIDE) = 0.0f;
    ZOD(comp::SHELL_SIDE_2) = ZOD(comp::TUBE_SIDE_2) = 0.0f;
    cell::tube_corrosion_allowance() = 0.0f;
    for (int n : {1010, 1011, 1491}) X(n) = 0.0f;
    for (int n = 1688; n <= 1697; ++n) X(n) = 0.0f;
    X(13) = X(14) = -1.0f;
}

}  // namespace

int B_GENSET() {
    host_status_line(1, " B_GENSET - Setting general default values");
    check_materials();

    // 2. A head cylinder of type 26 takes its cover's material.
    if (ZTYP(comp::FRONT_HEAD_CYLINDER) == 26 || ZTYP(comp::REAR_HEAD_CYLINDER) == 26) {
        if (ZMAT(comp::FRONT_HEAD_CYLINDER) == 0 && ZMAT(comp::FRONT_COVER) != 0)
            ZMAT(comp::FRONT_HEAD_CYLINDER) = ZMAT(comp::FRONT_COVER);
        if (ZMAT(comp::REAR_HEAD_CYLINDER) == 0 && ZMAT(comp::REAR_COVER) != 0)
            ZMAT(comp::REAR_HEAD_CYLINDER) = ZMAT(comp::REAR_COVER);
    }

    // 3. The expansion joint's material: the belt or joint cylinders, else
    // the shell.
    float joint = ZMAT(comp::SHELL);
    for (int k : {117, 116, 115})
        if (ZMAT(k) > 0) {
            joint = ZMAT(k);
            break;
        }
    default_allowances(joint);

    // 5. Kettle of a fixed-tubesheet unit: the kettle cylinder and reducer
    // take the shell's material, or the plate material of a pipe shell.
    if (ZTKS(comp::TUBE_SIDE) == 1 && ZTYP(comp::SHELL) == 60) {
        float t = ZMAT(comp::SHELL);
        const float plate = header_word(ZMAT(comp::SHELL), 7);
        if (plate > 0) t = plate;
        if (!(ZMAT(comp::KETTLE_CYLINDER) > 0)) ZMAT(comp::KETTLE_CYLINDER) = t;
        if (!(ZMAT(comp::KETTLE_REDUCER) > 0))
            ZMAT(comp::KETTLE_REDUCER) = ZMAT(comp::KETTLE_CYLINDER);
    }

    // 6.-8. Diameters.
    if (!(ZOD(comp::SHELL) > 0)) ZOD(comp::SHELL) = ZDIMD(comp::GENERAL_CODES);
    part_diameters();
    kettle_reducer();

    // 9. Rear head and shell types.
    if (ZTYP(comp::REAR_HEAD_CYLINDER) == 31) ZTYP(comp::REAR_HEAD_CYLINDER) = 32;
    ZDIMC(comp::SHELL_SIDE) =
        ZTYP(comp::SHELL) == 20 ? 2.0f : std::max(1.0f, ZDIMC(comp::SHELL_SIDE));
    if (ZDIMC(comp::SHELL_SIDE) < 2) ZMAT(comp::LONGITUDINAL_BAFFLE) = 0;
    if (in(ZTYP(comp::REAR_HEAD_CYLINDER), 70, 79))
        for (int k : {6, 12, 14, 16}) ZMAT(k) = 0;

    // 10. Component 37 from item 1176, or the baffles' material.
    if (X(1176) > 0)
        ZMAT(comp::SEALING_STRIPS) = X(1176);
    else if (ZTKS(comp::TUBE_SIDE) == 3 || X(1177) > 0)
        ZMAT(comp::SEALING_STRIPS) = ZMAT(comp::BAFFLES);

    // 11. Pass-partition plate type from the number of tube passes.
    if (!(ZTYP(comp::FRONT_PASS_PLATE) > 0)) {
        if (ZDIMC(comp::TUBE_SIDE) == 4)
            ZTYP(comp::FRONT_PASS_PLATE) = 4;
        else if (ZDIMC(comp::TUBE_SIDE) >= 2)
            ZTYP(comp::FRONT_PASS_PLATE) = 3;
    }

    check_component_43();
    metal_temperatures();

    // 14. Array 17 (128) from item 281; with an expansion joint (item 1376 =
    // 2) option 2 of item 281 is refused (message 825).
    if (X(281) > 0) A(17, comp::GENERAL_SETTINGS) = X(281);
    if (X(281) == 2 && X(1376) == 2) {
        B_EMIT_MESSAGE(825, msg::WARNING, 0.0f, 0.0f);
        A(17, comp::GENERAL_SETTINGS) = 0.0f;
    }
    RC(rc::ICOMP) = 0;

    // 15. Cell 114: the starting thickness of reinforcing pads in the
    // standard data's unit.
    const float selector = ZDIMG(comp::GENERAL_CODES);
    if (!(RC(114) > 0) && selector != 3 && RC(31) != 0) RC(114) = RC(20) / RC(31);
    if (ZTKS(comp::GENERAL_SETTINGS) > 0) RC(114) = ZTKS(comp::GENERAL_SETTINGS);

    tubesheet_code_118();
    angle_130(selector);

    // 18. Kettle reducer type.
    if (ZMAT(comp::KETTLE_REDUCER) > 0) {
        ZTYP(comp::KETTLE_REDUCER) = 6;
        if (selector == 3 && ZTKS(comp::TUBE_SIDE) == 4) {
            if (ZTYP(comp::SHELL) == 62) ZTYP(comp::KETTLE_REDUCER) = 2;
            if (ZTYP(comp::SHELL) == 63) ZTYP(comp::KETTLE_REDUCER) = 3;
        }
    }

    // 19. Head cylinders of type 26.
    if (ZTYP(comp::FRONT_HEAD_CYLINDER) == 26 || ZTYP(comp::REAR_HEAD_CYLINDER) == 26) {
        if (!(ZDIMD(comp::SHELL_SIDE_2) > 0))
            ZDIMD(comp::SHELL_SIDE_2) = std::max(ZDIMH(comp::SHELL), ZOD(comp::SHELL));
        ZDIMF(comp::SHELL_SIDE_2) = 3;
        ZDIME(comp::SHELL_SIDE_2) = 90;
        if (ZTYP(comp::FRONT_HEAD_CYLINDER) == 26 && !(ZMAT(comp::FRONT_HEAD_CYLINDER) > 0))
            ZMAT(comp::FRONT_HEAD_CYLINDER) = ZMAT(comp::FRONT_COVER);
        if (ZTYP(comp::REAR_HEAD_CYLINDER) == 26 && !(ZMAT(comp::REAR_HEAD_CYLINDER) > 0))
            ZMAT(comp::REAR_HEAD_CYLINDER) = ZMAT(comp::REAR_COVER);
    }

    // 20. The code option follows the design-code selector.
    RC(rc::CODE_OPTION) = selector;

    // 21. Expansion-joint types 94 and 95: the joint's length from the tubes.
    if ((ZTYP(comp::EXP_JOINT) == 94 || ZTYP(comp::EXP_JOINT) == 95) &&
        !(ZDIMD(comp::EXP_JOINT) > 0))
        ZDIMD(comp::EXP_JOINT) = ZDIMB(comp::TUBES) - 24.0f * RC(rc::LENGTH_FACTOR);

    // 22. Kettle with a U-tube or floating bundle: horizontal.
    if (ZTKS(comp::TUBE_SIDE) == 4) ZDIMC(comp::GENERAL_CODES) = 1;

    large_diameter_materials();
    hydrotest_allowances();
    return 0;
}

}  // namespace hx
