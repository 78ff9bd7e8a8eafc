// Weld joint efficiency.
//
// Table UW-12: type 1 (double-welded butt) joints 1.0 / 0.85 / 0.70 with full
// / spot / no radiography; type 2 (single-welded with backing strip) joints
// 0.90 / 0.80 / 0.65. Full radiography is mandatory (UW-11(a)(2), UCS-57)
// above the thickness limits of the P-number and group of the material.
#include "parts/shells/joint_efficiency.h"

#include <initializer_list>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "material/mat_prop_hook.h"
#include "run/messages.h"
#include "run/routine_trace.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx {
namespace {

// A component-array cell of a part, 0 for a number outside 1..200.
float master_cell(int column, int64_t k) {
    return k >= 1 && k <= kComponents ? A(column, k) : 0.0f;
}

// Table UW-12, joint type 1, by radiography code.
float e0(float rt) {
    if (rt >= 3) return 1.0f;
    return rt == 2 ? 0.85f : 0.7f;
}

bool is_one_of(int64_t k, std::initializer_list<int64_t> list) {
    for (int64_t x : list)
        if (k == x) return true;
    return false;
}

// UCS-57 thickness limits above which full radiography is mandatory, by
// P-number (or P-number code with its sub-letter) and group.
struct FullRtRow {
    int64_t p;     // P-number, or the code PC (e.g. 901 for 9A)
    bool by_code;  // compare the code PC instead of the P-number
    int64_t groups[3];
    float limit_in;  // 0: full radiography whenever E < 1
    float limit_mm;
};
// clang-format off
constexpr FullRtRow kFullRt[] = {
    {1, false, {1, 2, 3}, 1.25f, 32.0f},   {3, false, {1, 2, 3}, 0.75f, 19.0f},
    {4, false, {1, 2, 0}, 0.625f, 16.0f},  {5, false, {1, 2, 0}, 0.0f, 0.0f},
    {901, true, {1, 0, 0}, 0.625f, 16.0f}, {902, true, {1, 0, 0}, 0.625f, 16.0f},
    {1001, true, {1, 0, 0}, 0.75f, 19.0f}, {1002, true, {2, 0, 0}, 0.625f, 16.0f},
    {1003, true, {1, 0, 0}, 0.625f, 16.0f}, {1006, true, {6, 0, 0}, 0.75f, 19.0f},
};

// clang-format on
// What the material header tells the rules.
struct MaterialFacts {
    int64_t c = 0;      // material class (product form)
    int64_t n = 0;      // material group
    int64_t group = 0;  // P-number group
    int64_t p = 0;      // P-number
    int64_t pc = 0;     // P-number code with sub-letter
    bool forced_class = false;
};

MaterialFacts material_facts(int64_t material, int64_t k) {
    MaterialFacts f;
    float temperature = 0.0f;
    fetch_mat_prop(1, static_cast<float>(material), temperature);
    const MATERIAL_STATE& m = engine().material;
    const float word4 = m.result(4);
    f.c = trunc_to_int64(word4);
    if (k >= 5 && k <= 7 && master_cell(19, 43 + k) == 1) {
        f.c = 1;
        f.forced_class = true;
    }
    if (ZDIMG(comp::GENERAL_CODES) == 4 && k != 38) {
        if (word4 == 2) f.c = 1;
        if (word4 == 26) f.c = 25;
    }
    f.n = trunc_to_int64(m.result(5));
    f.group = trunc_to_int64(m.result(17));
    const float q = m.result(16);
    // With a code edition given, P-number codes may carry a further factor 100.
    if (gen::code_edition_year() > 0 && q > 10000) {
        f.p = trunc_to_int64(q / 10000.0f);
        f.pc = trunc_to_int64(q / 100.0f);
    } else {
        f.p = trunc_to_int64(q / 100.0f);
        f.pc = trunc_to_int64(q);
    }
    return f;
}

bool thickness_forces_full_rt(const MaterialFacts& f, float t, float e, bool mm) {
    if (t > (mm ? 38.0f : 1.5f) && e <= 1) return true;
    for (const FullRtRow& row : kFullRt) {
        if ((row.by_code ? f.pc : f.p) != row.p) continue;
        if (!is_one_of(f.group, {row.groups[0], row.groups[1], row.groups[2]}) || f.group == 0)
            continue;
        const float limit = mm ? row.limit_mm : row.limit_in;
        if (t > limit && e < 1) return true;
    }
    return false;
}

}  // namespace

int64_t B_SEAM_EXISTS(int64_t n, int64_t c) {
    float length = ZDIMA(comp::SHELL);
    if (length == 0) length = 0.95f * ZDIMB(comp::TUBES);
    if (X(457) > 0) length = X(457);

    int64_t seam = 0;
    if (c == 1 || c == 25) {
        seam = length > RC(129) ? 1 : 0;
    } else if (c == 51) {
        float circumference = kPi4 * (ZOD(comp::SHELL) - ZTKS(comp::SHELL));
        if (circumference <= 0) circumference = kPi4 * (ZDIMH(comp::SHELL) + ZTKS(comp::SHELL));
        // Plate sizes of material groups 1..10: along the axis in cells
        // 609..618, around the circumference in cells 619..628. Without a
        // known plate size the shell cannot be shown to be seamless.
        const float along = n >= 1 && n <= 10 ? RC(608 + n) : 0.0f;
        const float around = n >= 1 && n <= 10 ? RC(618 + n) : 0.0f;
        if (!(along > 0) || !(around > 0)) {
            seam = 1;
        } else {
            const int64_t plates_around = trunc_to_int64(circumference / around + 0.99f);
            const int64_t courses = trunc_to_int64(0.99f + length / along);
            seam = plates_around > 1 || courses > 1 ? 1 : 0;
        }
    }
    if (seam == 1 && RC(rc::ICOMP) == 1) B_EMIT_MESSAGE(924, msg::NOTE, 0.0f, 0.0f);
    return seam;
}

void B_JOINT_EFF(int64_t material, float& e, float& rt, int64_t head, float flag, float user_e,
                 int64_t k, float t, float& ec, int64_t& full_rt) {
    const float kind = ZTKS(comp::TUBE_SIDE);

    // 1. Radiography class of the component's side.
    const int64_t d0 = RC(252) >= 1 ? trunc_to_int64(RC(252)) : 0;
    const int64_t shell_class = X(299) > 0 ? trunc_to_int64(X(299)) : d0;
    const int64_t tube_class = X(300) > 0 ? trunc_to_int64(X(300)) : d0;
    int64_t g = 0;
    if (is_one_of(k, {1, 4, 7, 126, 127}))
        g = shell_class;
    else if (is_one_of(k, {2, 3, 5, 6}))
        g = kind == 5 ? shell_class : tube_class;
    if (g > 0 && k >= 1 && k <= 7) A(22, 39 + k) = static_cast<float>(g);
    const bool m = k == 1 && X(1376) == 2 && X(1377) == 1;
    const bool shell_side = is_one_of(k, {1, 4, 7, 126, 127});
    const bool tube_side = is_one_of(k, {2, 3, 5, 6});

    // 2.
    RoutineTagScope tag("JNTE");

    // 3.-4. Without a material no header is read: class, groups and
    // P-number are 0, so that only the rules that need no material apply.
    MaterialFacts f;
    if (material != 0) f = material_facts(material, k);

    bool general_rule = material == 0;
    if (!general_rule && head != 0) {
        // 5. Heads.
        ec = 0.0f;
        if (head == 7) {
            e = flag == 1 ? 1.0f : e0(rt);
        } else if (head == 6) {
            if (f.c <= 25)
                e = flag == 1 ? 1.0f : (rt >= 2 ? 1.0f : 0.85f);
            else
                e = e0(rt);
        } else {
            e = rt == 3 ? 1.0f : 0.85f;
        }
    } else if (!general_rule) {
        // 6. Cylinders and cones of a pipe product.
        if (f.c != 1 && f.c != 25) {
            general_rule = true;
        } else if (k == 1 && (X(202) == 7 || kind == 5)) {
            if (rt == 1) {
                e = 0.85f;
                ec = 0.7f;
                if (ZTYP(comp::SHELL_COVER) == 4 && B_SEAM_EXISTS(f.n, f.c) == 0) e = ec = 1.0f;
            } else if (rt == 2) {
                if (ZTYP(comp::SHELL_COVER) == 4) {
                    e = ec = 1.0f;
                } else {
                    e = g == 2 ? 0.85f : 1.0f;
                    ec = 0.85f;
                }
            } else if (rt == 3) {
                e = ec = 1.0f;
            } else {
                e = 0.85f;
                ec = 0.0f;
            }
        } else {
            float ev = rt < 2 ? 0.85f : 1.0f;
            float ecv = 0.0f;
            if (k == 1 && rt >= 2 && (X(1016) == 2 || m)) {
                ev = g == 2 ? 0.85f : 1.0f;
                ecv = rt == 3 ? 1.0f : 0.85f;
            }
            if (k == 2 || k == 3) {
                // The head cylinder, its flanges and its head.
                const int64_t flange_a = k + 15, flange_b = k + 17, hd = k + 3;
                if (rt == 2 && ZMAT(k) > 0)
                    ecv = (ZTYP(flange_a) == 41 || ZTYP(flange_b) == 41 || ZMAT(hd) > 0) ? 0.85f
                                                                                         : 0.0f;
                if (rt == 1 && ZMAT(k) > 0 &&
                    (ZTYP(flange_a) == 41 || ZTYP(flange_b) == 41 || ZTYP(k) == 21))
                    ecv = 0.7f;
                if ((rt == 1 || rt == 2) && ZTYP(hd) == 4) ev = ecv = 1.0f;
            }
            if (k == 4 && ZMAT(comp::SHELL_COVER_CYLINDER) > 0 && ZMAT(comp::SHELL_COVER) > 0) {
                if (rt == 2) ecv = 0.85f;
                if (rt == 1) ecv = 0.7f;
            }
            if (f.forced_class) ecv = rt == 1 ? 0.7f : 0.85f;
            e = ev;
            ec = ecv;
            const int64_t seam = B_SEAM_EXISTS(f.n, f.c);
            if (flag == 1 && seam == 0)
                e = 1.0f;
            else if (rt == 1)
                e = 0.85f;
        }
    }

    if (general_rule) {
        // 7. General rule, with the spot-radiography minimum of the part.
        ec = e0(rt);
        if (master_cell(25, k) > 0 &&
            is_one_of(trunc_to_int64(cell::clad_plate_standard()), {1, 2, 3}) &&
            trunc_to_int64(cell::clad_plate_kind()) != 2 && e0(rt) < 0.85f) {
            e = 0.85f;
            rt = 2.0f;
            if (shell_side) ZDIMB(comp::SHELL_SIDE) = 2;
            if (tube_side) ZDIMB(comp::TUBE_SIDE) = 2;
            B_EMIT_MESSAGE(683, msg::NOTE, 0.0f, 0.0f);
        } else {
            e = e0(rt);
        }
    }

    // 8. The radiography class of the side.
    if (g > 0) {
        if (g == 1) {
            e = 1.0f;
            ec = 0.85f;
        } else if (g == 2) {
            ec = 0.85f;
            e = (f.c == 1 && k == 1 && X(1016) <= 1 && kind == 1) ? 1.0f : 0.85f;
        }
        if ((head == 2 || head == 3 || head == 5) && flag == 0) e = g == 2 ? 0.85f : 1.0f;
    }

    // 9. The shell of a fixed-tubesheet exchanger.
    if (kind == 1 && k == 1) {
        if (X(1016) <= 2 || m) {
            if (rt == 1) ec = 0.7f;
            if (rt == 2) ec = 0.85f;
            if (rt == 3) ec = 1.0f;
            if (X(1016) <= 1 && !m && B_SEAM_EXISTS(f.n, f.c) == 0) ec = 1.0f;
        } else if (X(1016) == 3) {
            if (rt == 1) {
                e = ec = 0.65f;
            } else if (rt == 2) {
                ec = 0.8f;
                e = g == 1 ? 0.9f : 0.8f;
            } else if (rt == 3) {
                e = ec = 0.9f;
            }
        }
    }

    // 10. Full radiography made mandatory by thickness or material.
    int64_t fr = 0;
    bool nozzle_neck = false;
    if (ZDIMG(comp::GENERAL_CODES) <= 1) {
        if (k >= 61 && k <= 70 && f.c == 101 && rt == 1 && flag == 1) {
            e = 1.0f;
            nozzle_neck = true;
        } else {
            const bool mm = ZTKS(comp::SHELL_SIDE) > 1;
            bool force = thickness_forces_full_rt(f, t, e, mm);
            if ((f.n == 5 || f.n == 8) && master_cell(1, k) != 4 && e < 1) force = true;
            if (force) {
                e = 1.0f;
                rt = 3.0f;
                ec = 1.0f;
                fr = 1;
            }
        }
    }

    // 11. Wrap-up.
    if (!nozzle_neck) {
        if (g > 0 && k >= 1 && k <= 7 && fr == 1) A(22, 39 + k) = rt;
        if (master_cell(1, k) == 4) {
            // A flat head has no weld seam to rate.
            e = 1.0f;
            fr = 0;
        } else if (user_e > 0 && fr == 1 && !(k >= 61 && k <= 70)) {
            if (user_e < e) B_EMIT_MESSAGE(846, msg::WARNING, 0.0f, 0.0f);
            B_EMIT_MESSAGE(847, msg::WARNING, 0.0f, 0.0f);
        }
    }
    full_rt = fr;

    // 12. A user efficiency replaces E (and Ec under run option 2).
    if (user_e > 0) {
        e = user_e;
        if (RC(4) == 2) ec = user_e;
    }

    // 13. User circumferential efficiencies.
    if (k >= 1 && k <= 4 && A(29, k) > 0) ec = A(29, k);
    if (k == 127 && cell::kettle_cylinder_given_circ_efficiency() > 0)
        ec = cell::kettle_cylinder_given_circ_efficiency();
    if (ec <= 0) ec = e;

    // 14.
    if (fr == 1) {
        if (k == 1) ZDIMB(comp::SHELL_SIDE) = 3;
        if (k == 2) ZDIMB(comp::TUBE_SIDE) = 3;
    }
}

}  // namespace hx
