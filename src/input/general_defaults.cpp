#include "input/general_defaults.h"

#include <algorithm>
#include <cstdint>

#include "data/access.h"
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
    const float c = ZMAT(123);
    if (D(13) == 0) {
        const float material = ZMAT(1) > 0 ? ZMAT(1) : ZMAT(127);
        class_allowance(c, length, ZDIMA(124));
        A(25, 124) = ZDIMA(124);
        if (needs_no_allowance(material)) ZDIMA(124) = 0.0f;
    }
    if (ZNO(130) < 0) ZNO(130) = 0.0f;
    if (ZNO(130) == 0) {
        if (ZDIMA(124) > 0)
            ZNO(130) = ZDIMA(124);
        else
            class_allowance(c, length, ZNO(130));
        if (needs_no_allowance(joint_material)) ZNO(130) = 0.0f;
    }
    if (D(14) == 0) {
        float material = 0.0f;
        for (int k : {2, 5, 3, 6})
            if (ZMAT(k) > 0) {
                material = ZMAT(k);
                break;
            }
        class_allowance(c, length, ZDIMA(125));
        A(25, 125) = ZDIMA(125);
        if (needs_no_allowance(material)) ZDIMA(125) = 0.0f;
    }
    if (ZDIMA(124) < 0) ZDIMA(124) = A(25, 124) = 0.0f;
    if (ZDIMA(125) < 0) ZDIMA(125) = A(25, 125) = 0.0f;
    if (ZTKS(125) == 5) {
        ZDIMA(125) = ZDIMA(124);
        A(25, 125) = A(25, 124);
    }
}

// The head diameter default of the head assignment, applied again to a
// plate head 5 or 6 whose block gives no diameter: the head cylinder (whose
// outside diameter the head keeps under design-code selector 3), then the
// shell.
void head_diameter_again(int k) {
    float& inside = A(23, k + 3);
    const float e = X(k == 5 ? 256 : 306);
    if (ZTKS(125) == 3) {
        inside = e;
        return;
    }
    const float own_cylinder_flag = k == 5 ? X(204) : X(205);
    float value = e;
    if (own_cylinder_flag != 1) {
        if (ZDIMG(123) != 3) ZOD(k) = ZOD(k - 3);
        if (!(ZOD(k) > 0)) value = ZDIMH(k - 3);
        if (ZOD(k) > 0 || value > 0) {
            inside = value;
            return;
        }
    }
    ZOD(k) = ZOD(1);
    if (!(ZOD(k) > 0)) value = ZDIMH(1);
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
            if (k == 1 && ZDIMH(1) > 0 && ZDIMG(123) != 3) ZOD(1) = 0.0f;
            continue;
        }
        if ((k == 4 || k == 7) && ZTKS(125) == 4) {
            float& inside = k == 4 ? ZDIMH(4) : A(23, 10);
            if (!(inside > 0)) {
                ZOD(k) = ZOD(127);
                inside = ZDIME(127);
            }
            continue;
        }
        if ((k == 4 || k == 7) && in(ZTYP(3), 50, 59)) continue;
        if (k == 6 && in(ZTYP(3), 50, 69)) continue;
        float& inside = k <= 4 ? ZDIMH(k) : A(23, k + 3);
        if (!(inside > 0)) inside = ZDIME(123);
        if (!(inside > 0)) ZOD(k) = ZOD(1);
    }
}

// 8. Kettle reducer: its large end from the kettle cylinder, its small end
// from the shell.
void kettle_reducer() {
    if (!(ZMAT(126) > 0)) return;
    const float t = ZOD(127), e = ZDIME(127), s = ZTKS(126);
    if (t > 0 && e == 0 && s > 0) {
        ZOD(126) = t;
        ZDIMH(126) = t - 2.0f * s;
    } else {
        ZDIMH(126) = e;
        ZOD(126) = (t == 0 && e > 0 && s > 0) ? e + 2.0f * s : t;
    }
    if (ZOD(1) > 0 && ZDIMH(1) == 0) {
        ZDIMC(126) = ZOD(1);
        if (s > 0) ZDIMD(126) = ZOD(1) - 2.0f * s;
    } else if (ZDIMH(1) > 0 && ZOD(1) == 0) {
        ZDIMD(126) = ZDIMH(1);
        if (s > 0) ZDIMC(126) = ZDIMH(1) + 2.0f * s;
    }
}

// 12. Component 43 (from item 1155) needs a shell nozzle in the bundle zone,
// and for type 2 a dome head over it: messages 513 (none) and 514 (no dome).
void check_component_43() {
    if (!(ZTYP(43) > 1)) return;
    enum class Outcome { None, Matched, Unmatched } outcome = Outcome::None;
    const float top = ZTKS(125) == 2 ? 8.0f : 7.5f;
    for (int i = 61; i <= 70; ++i) {
        if (ZDIMC(i) != 1 || !in(ZNO(i), 2.5f, top)) continue;
        bool matched = true;
        if (ZTYP(43) == 2) {
            matched = false;
            for (int j = 71; j <= 80 && !matched; ++j)
                matched = ZNO(j) == ZNO(i) && ZDIMB(j) == ZDIMB(i);
            if (!matched) matched = ZNO(i) == ZNO(115) || ZNO(i) == ZNO(116);
        }
        outcome = matched ? Outcome::Matched : Outcome::Unmatched;
    }
    if (outcome == Outcome::Matched) return;
    RC(rc::ICOMP) = 43;
    B_EMIT_MESSAGE(outcome == Outcome::None ? 513 : 514, msg::WARNING, 0.0f, 0.0f);
    ZTYP(43) = 1;
    ZMAT(43) = 0;
}

// 13. Metal temperatures; equal temperatures and equal expansion
// coefficients of shell and tubes would leave a fixed-tubesheet unit without
// differential expansion: message 94 and the shell's temperature is moved
// by 0.0001.
void metal_temperatures() {
    if (ZTKS(125) == 1) {
        if (ZDIMD(124) == 0) ZDIMD(124) = ZNO(124);
        if (ZDIMD(125) == 0) ZDIMD(125) = ZNO(125);
        if (ZTYP(130) == 0) ZTYP(130) = ZTYP(129);
    }
    RC(rc::ICOMP) = 38;
    // Item 1495 is the tube's coefficient in 10^-6 per degree, the unit in
    // which the fetch gives kind 7.
    float tube = X(1495);
    if (!(tube > 0)) {
        float t = ZDIMD(125);
        B_GET_MAT_PROP(7, ZMAT(38), t, 0.0f, 0.0f);
        tube = engine().material.result(1);
    }
    const auto shell_value = [] {
        float t = ZDIMD(124);
        B_GET_MAT_PROP(7, ZMAT(1), t, 0.0f, 0.0f);
        return engine().material.result(1);
    };
    const float shell = shell_value();
    if (ZTKS(125) == 1 && X(1661) != 2 && ZDIMD(124) == ZDIMD(125) && shell == tube) {
        B_EMIT_MESSAGE(94, msg::WARNING, 0.0f, 0.0f);
        ZDIMD(124) += 0.0001f;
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
    if (ZNO(12) > 0 && ZNO(12) < 4) r = ZNO(12);
    ZNO(12) = r;
    RC(91) = ZOD(128);
}

// 17. The angle ZDIMD(130) by design-code selector, or item 411.
void angle_130(float selector) {
    float& a = ZDIMD(130);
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
            if (k == 127) d = ZDIME(127);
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
                    ZDIMA(124) = v;
                    break;
                case 14:
                    ZDIMA(125) = v;
                    break;
                case 1010:
                    ZOD(129) = v;
                    break;
                case 1011:
                    ZOD(130) = v;
                    break;
                case 1491:
                    A(16, 43) = v;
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
    ZDIMA(124) = ZDIMA(125) = 0.0f;
    ZOD(129) = ZOD(130) = 0.0f;
    A(16, 43) = 0.0f;
    for (int n : {1010, 1011, 1491}) X(n) = 0.0f;
    for (int n = 1688; n <= 1697; ++n) X(n) = 0.0f;
    X(13) = X(14) = -1.0f;
}

}  // namespace

int B_GENSET() {
    host_status_line(1, " B_GENSET - Setting general default values");
    check_materials();

    // 2. A head cylinder of type 26 takes its cover's material.
    if (ZTYP(2) == 26 || ZTYP(3) == 26) {
        if (ZMAT(2) == 0 && ZMAT(5) != 0) ZMAT(2) = ZMAT(5);
        if (ZMAT(3) == 0 && ZMAT(6) != 0) ZMAT(3) = ZMAT(6);
    }

    // 3. The expansion joint's material: the belt or joint cylinders, else
    // the shell.
    float joint = ZMAT(1);
    for (int k : {117, 116, 115})
        if (ZMAT(k) > 0) {
            joint = ZMAT(k);
            break;
        }
    default_allowances(joint);

    // 5. Kettle of a fixed-tubesheet unit: the kettle cylinder and reducer
    // take the shell's material, or the plate material of a pipe shell.
    if (ZTKS(125) == 1 && ZTYP(1) == 60) {
        float t = ZMAT(1);
        const float plate = header_word(ZMAT(1), 7);
        if (plate > 0) t = plate;
        if (!(ZMAT(127) > 0)) ZMAT(127) = t;
        if (!(ZMAT(126) > 0)) ZMAT(126) = ZMAT(127);
    }

    // 6.-8. Diameters.
    if (!(ZOD(1) > 0)) ZOD(1) = ZDIMD(123);
    part_diameters();
    kettle_reducer();

    // 9. Rear head and shell types.
    if (ZTYP(3) == 31) ZTYP(3) = 32;
    ZDIMC(124) = ZTYP(1) == 20 ? 2.0f : std::max(1.0f, ZDIMC(124));
    if (ZDIMC(124) < 2) ZMAT(114) = 0;
    if (in(ZTYP(3), 70, 79))
        for (int k : {6, 12, 14, 16}) ZMAT(k) = 0;

    // 10. Component 37 from item 1176, or the baffles' material.
    if (X(1176) > 0)
        ZMAT(37) = X(1176);
    else if (ZTKS(125) == 3 || X(1177) > 0)
        ZMAT(37) = ZMAT(39);

    // 11. Pass-partition plate type from the number of tube passes.
    if (!(ZTYP(44) > 0)) {
        if (ZDIMC(125) == 4)
            ZTYP(44) = 4;
        else if (ZDIMC(125) >= 2)
            ZTYP(44) = 3;
    }

    check_component_43();
    metal_temperatures();

    // 14. Array 17 (128) from item 281; with an expansion joint (item 1376 =
    // 2) option 2 of item 281 is refused (message 825).
    if (X(281) > 0) A(17, 128) = X(281);
    if (X(281) == 2 && X(1376) == 2) {
        B_EMIT_MESSAGE(825, msg::WARNING, 0.0f, 0.0f);
        A(17, 128) = 0.0f;
    }
    RC(rc::ICOMP) = 0;

    // 15. Cell 114: the starting thickness of reinforcing pads in the
    // standard data's unit.
    const float selector = ZDIMG(123);
    if (!(RC(114) > 0) && selector != 3 && RC(31) != 0) RC(114) = RC(20) / RC(31);
    if (ZTKS(128) > 0) RC(114) = ZTKS(128);

    tubesheet_code_118();
    angle_130(selector);

    // 18. Kettle reducer type.
    if (ZMAT(126) > 0) {
        ZTYP(126) = 6;
        if (selector == 3 && ZTKS(125) == 4) {
            if (ZTYP(1) == 62) ZTYP(126) = 2;
            if (ZTYP(1) == 63) ZTYP(126) = 3;
        }
    }

    // 19. Head cylinders of type 26.
    if (ZTYP(2) == 26 || ZTYP(3) == 26) {
        if (!(ZDIMD(129) > 0)) ZDIMD(129) = std::max(ZDIMH(1), ZOD(1));
        ZDIMF(129) = 3;
        ZDIME(129) = 90;
        if (ZTYP(2) == 26 && !(ZMAT(2) > 0)) ZMAT(2) = ZMAT(5);
        if (ZTYP(3) == 26 && !(ZMAT(3) > 0)) ZMAT(3) = ZMAT(6);
    }

    // 20. The code option follows the design-code selector.
    RC(rc::CODE_OPTION) = selector;

    // 21. Expansion-joint types 94 and 95: the joint's length from the tubes.
    if ((ZTYP(117) == 94 || ZTYP(117) == 95) && !(ZDIMD(117) > 0))
        ZDIMD(117) = ZDIMB(38) - 24.0f * RC(rc::LENGTH_FACTOR);

    // 22. Kettle with a U-tube or floating bundle: horizontal.
    if (ZTKS(125) == 4) ZDIMC(123) = 1;

    large_diameter_materials();
    hydrotest_allowances();
    return 0;
}

}  // namespace hx
