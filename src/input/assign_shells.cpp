// Cylinders and heads: each cylinder and each head or cover is described by
// a block of consecutive input items; these routines copy one block into the
// cells of its component and fill a few defaults from neighbouring
// components. The type codes (ZTYP) are already set from the TEMA codes.
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "input/assign_common.h"
#include "input/assignment.h"
#include "run/messages.h"

namespace hx {

using assign::set_when_positive;

namespace {

// First item of the input block of a cylinder or head; 0 for a component
// that has no such block.
int block_base(int64_t k) {
    switch (k) {
        case comp::SHELL:
            return 451;
        case comp::FRONT_HEAD_CYLINDER:
            return 476;
        case comp::REAR_HEAD_CYLINDER:
            return 501;
        case comp::SHELL_COVER_CYLINDER:
            return 526;
        case comp::KETTLE_CYLINDER:
            return 551;
        case comp::FRONT_COVER:
            return 251;
        case comp::REAR_COVER:
            return 301;
        case comp::SHELL_COVER:
            return 351;
        case comp::KETTLE_REDUCER:
            return 401;
        default:
            return 0;
    }
}

// Stiffening ring at a cone-to-cylinder junction: its design length, its
// data items and its material (the ring's own material item, else the
// material already in ZDIMD).
void assign_ring(int ring, float length, float data_item, float material_item) {
    if (length > 0) ZDIMF(ring) = length;
    set_when_positive(ZDIME(ring), data_item);
    if (material_item > 0) {
        ZDIMD(ring) = material_item;
        ZMAT(ring) = material_item;
    } else if (ZDIMD(ring) > 0 && ZMAT(ring) <= 0) {
        ZMAT(ring) = ZDIMD(ring);
    }
}

}  // namespace

void B_ASSIGN_CYLINDERS(int64_t k) {
    const bool cylinder = k == comp::SHELL || k == comp::FRONT_HEAD_CYLINDER ||
                          k == comp::REAR_HEAD_CYLINDER || k == comp::SHELL_COVER_CYLINDER ||
                          k == comp::KETTLE_CYLINDER;
    if (!cylinder) return;
    const int base = block_base(k);
    const auto item = [base](int i) -> float& { return X(base + i - 1); };
    const bool head_cylinder = k == comp::FRONT_HEAD_CYLINDER || k == comp::REAR_HEAD_CYLINDER;

    ZMAT(k) = item(1);
    ZOD(k) = item(4);
    if (k == comp::KETTLE_CYLINDER)
        ZDIME(k) = item(5);
    else
        ZDIMH(k) = item(5);

    // Given thickness; the head cylinders keep a positive one also as the
    // given thickness of their calculation and, with item 147 = 3, as the
    // thickness to be kept.
    ZTKS(k) = item(6);
    if (head_cylinder && item(6) > 0) {
        A(19, k) = item(6);
        A(16, k) = X(147) == 3 ? item(6) : 0.0f;
    }

    ZDIMD(k) = item(7);

    // Design length.
    A(23, k) = item(8);
    if (head_cylinder) A(18, k) = item(8);
    if (head_cylinder || k == comp::SHELL_COVER_CYLINDER) ZDIMG(k) = item(8);

    // Joint value.
    if (k == comp::KETTLE_CYLINDER) {
        ZDIMF(comp::KETTLE_CYLINDER) = item(9);
    } else {
        cell::given_joint_efficiency(k) = item(9);
        if (k == comp::SHELL) ZDIMI(comp::SUPPORT_LAST) = item(9);
    }

    A(29, k) = item(13);

    if (k == comp::SHELL) {
        cell::shell_given_thickness() = X(456);  // the given shell thickness
        // Design length between stiffening rings (item 90) or as given.
        const float r = X(90);
        if (r > 0 && X(458) == 0) A(23, comp::SHELL) = r;
        A(24, comp::SHELL) = r;
        ZDIMG(comp::SHELL) = r > 0 ? r : X(458);
        assign_ring(comp::SHELL_RING, ZDIMG(comp::SHELL), X(110), X(109));
    } else if (k == comp::KETTLE_CYLINDER) {
        const float l = X(1645) > 0 ? X(1645) : item(8);
        ZDIMG(comp::KETTLE_CYLINDER) = l;
        cell::tube_side_extra_insulation_weight() = X(1645);
        assign_ring(comp::KETTLE_CYLINDER_RING, l, X(1646), X(1642));
    }
}

namespace {

// Outside diameter and inside value of a head: the block's items d (item 5)
// and e (item 6), or, when both are missing, the front or rear head's
// cylinder or the shell.
void head_diameter(int64_t k, float d, float e) {
    float& inside = A(23, k + 3);
    if (d > 0 || e > 0) {
        ZOD(k) = d;
        inside = e;
        return;
    }
    const bool end_head = k == comp::FRONT_COVER || k == comp::REAR_COVER;
    if (!end_head || ZMAT(k) <= 0 || ZTKS(comp::TUBE_SIDE) == 3) {
        inside = e;
        return;
    }
    const float own_cylinder_flag = k == comp::FRONT_COVER ? X(204) : X(205);
    if (own_cylinder_flag != 1) {
        ZOD(k) = ZOD(k - 3);
        if (ZOD(k) <= 0) e = ZDIMH(k - 3);
        if (ZOD(k) > 0 || e > 0) {
            inside = e;
            return;
        }
    }
    ZOD(k) = ZOD(comp::SHELL);
    if (ZOD(k) <= 0) e = ZDIMH(comp::SHELL);
    inside = e;
}

}  // namespace

void B_ASSIGN_HEADS(int64_t k) {
    const bool end_or_shell_cover =
        k == comp::FRONT_COVER || k == comp::REAR_COVER || k == comp::SHELL_COVER;
    if (!end_or_shell_cover && k != comp::KETTLE_REDUCER) return;
    const int base = block_base(k);
    const auto item = [base](int i) -> float& { return X(base + i - 1); };

    if (k == comp::KETTLE_REDUCER && X(401) <= 1) ZTYP(comp::KETTLE_REDUCER) = 6;
    const float t = ZTYP(k);

    if (assign::code_option() > 1) A(31, k) = item(1);

    // Material; a kettle reducer without one takes the kettle cylinder's.
    if (k == comp::KETTLE_REDUCER && X(402) <= 0)
        ZMAT(comp::KETTLE_REDUCER) = ZMAT(comp::KETTLE_CYLINDER);
    else
        ZMAT(k) = item(2);

    if (end_or_shell_cover) {
        // Cladding material and thickness of the cover (cells 313 + k and
        // 713 + k: ZMAT and ZTKS of components 118..120). The material is
        // taken only when the job is clad: the cladding switch is item 184,
        // which the driver stores in array 25 (9) after the heads; the
        // heads read this run's switch, not the cell an earlier run left.
        float& clad_material = MCELL(313 + k);
        if (X(184) != 0 && item(3) > 0 && clad_material <= 0) clad_material = item(3);
        float& clad_thickness = MCELL(713 + k);
        if (item(20) > 0 && clad_thickness <= 0) clad_thickness = item(20);
    }

    head_diameter(k, item(5), item(6));

    ZTKS(k) = item(7);
    cell::given_head_thickness(k) = item(7);
    ZDIMF(k) = item(8);
    ZDIME(k) = item(9) > 0 ? item(9) : item(13);
    if (k == comp::REAR_COVER && t == 5 && item(8) > 0 && item(9) > 0) {
        ZDIME(comp::REAR_COVER) = 0;
        ZDIMF(comp::REAR_COVER) = 0;
    }
    if (end_or_shell_cover) cell::head_given_crown_radius(k) = item(13);
    ZNO(k) = item(14);
    if (t == 1) {
        ZDIMD(k) = item(16);
        ZDIME(k) = item(18);
    }
    if (end_or_shell_cover) {
        cell::given_joint_efficiency(k) = item(27);
        A(21, k) = item(27);
        cell::head_given_knuckle_radius(k) = X(559 + k);
    } else {
        ZDIMF(comp::KETTLE_REDUCER) = item(27);
    }

    // ZDIMG by head type.
    if (t == 1 || t == 4) {
        if (k == comp::FRONT_COVER) {
            ZDIMG(comp::FRONT_COVER) = A(18, comp::FRONT_COVER) = X(280);
            A(22, comp::FRONT_COVER) = X(154);
        } else if (k == comp::REAR_COVER) {
            ZDIMG(comp::REAR_COVER) = A(18, comp::REAR_COVER) = X(330);
            A(22, comp::REAR_COVER) = X(155);
        } else if (k == comp::SHELL_COVER) {
            ZDIMG(comp::SHELL_COVER) = A(18, comp::SHELL_COVER) = X(380);
        }
    }
    if (t == 2) ZDIMG(k) = item(10);
    if (t == 4) {
        set_when_positive(ZDIMG(k), X(111));
        set_when_positive(ZDIMG(k), item(30));
    }
    if (t == 6) {
        ZDIMG(k) = item(11);
        // The European rules (selector 2) take at most 60.
        if (X(2) == 2 && ZDIMG(k) > 60) {
            ZDIMG(k) = 60;
            assign::emit_for_component(k, 21, msg::NOTE, 0, 0);
        }
    }
    if (k == comp::REAR_COVER && X(301) == 8) ZDIMF(comp::REAR_COVER) = X(212);
    if (gen::flat_head_factor_given() <= 0 && X(111) > 0) gen::flat_head_factor_given() = X(111);
}

}  // namespace hx
