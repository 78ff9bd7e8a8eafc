// Heads and covers under internal pressure (B_BCOVX): the material data and
// allowable stresses (with the Appendix 1-4(d) limit of 20000 psi scaled by
// the allowable-stress ratio for high-strength torispherical heads and for
// ellipsoidal heads with K > 1), the joint efficiency and radiography
// (UW-11, UW-12), the required thickness by the shape formulas of B_SEMITK,
// the nominal thickness on the plate or pipe sizes, the torispherical
// proportions of UG-32(j) (crown radius at most Do, knuckle at least 6 % of
// Do and 3 t), the MAWP, the thin-head checks and the code minimum
// thickness of UG-16(b).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/general_cells.h"
#include "data/record_word_ref.h"
#include "material/default_corrosion.h"
#include "material/mat_prop_hook.h"
#include "material/pipe_sizes.h"
#include "material/stress_table_notes.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/head_cover_work.h"
#include "parts/shells/head_record.h"
#include "parts/shells/heads.h"
#include "parts/shells/joint_efficiency.h"
#include "parts/shells/mawp_by_type.h"
#include "parts/shells/no_wall.h"
#include "parts/shells/pipe_schedules.h"
#include "parts/shells/shell_common.h"
#include "parts/shells/stiff_ring_words.h"
#include "parts/shells/thickness_rounding.h"
#include "run/mawp_record.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx::head_cover {
namespace {

constexpr int kTrialBound = 100000;
constexpr int kRestartBound = 6;

// Word n of the head's records in the write buffer, numbered over them
// together (word w of record r is word 100 (r - 1) + w).
WordLvalue wb(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
}

// Allowable stress of `material` at `t` (job units), words 2..5 kept when
// asked. Under the European rules, where the material data answer the
// strength value K, the allowable is the design stress K / 1.5.
float fetch_allowable(float material, float t, std::array<float, 4>* words = nullptr) {
    float tt = t;
    fetch_mat_prop(5, material, tt);
    if (words)
        for (int i = 0; i < 4; ++i)
            (*words)[static_cast<std::size_t>(i)] = engine().material.result(i + 2);
    return design_stress_from_fetch(engine().material.result(1), material);
}

bool divides_by_085(float material, float t) {
    return allowable_carries_weld_factor(material, t);
}

float room_temperature() {
    return RC(rc::REPORT_UNITS) >= 2 ? (70.0f - 32.0f) / 1.8f : 70.0f;
}

}  // namespace

float round_up(float v) {
    return B_ROUND_TO_STEP(v, 1.0f, RC(1));
}

void tori_radii(HeadWork& h, float tc, float& r0, float& l0) {
    BcovxArgs& a = *h.a;
    if (!(a.outside_d > 0) || (a.inside_d > 0 && a.outside_d > 0)) {
        const float dp = a.inside_d + 2.0f * tc;
        const float db = h.k >= 5 && h.k <= 7 && A(23, h.k + 3) > 0 ? A(23, h.k + 3) : dp;
        r0 = RC(166) * dp / 100.0f;
        if (a.knuckle_pct > 0) {
            r0 = a.knuckle_pct * db / 100.0f;
            if (a.knuckle_pct < RC(166)) B_EMIT_MESSAGE(204, msg::WARNING, a.knuckle_pct, 0.0f);
        }
        if (h.k >= 5 && h.k <= 7 && cell::head_given_knuckle_radius(h.k) > 0)
            r0 = cell::head_given_knuckle_radius(h.k);
        l0 = RC(165) * dp / 100.0f;
        if (a.crown_pct > 0) l0 = a.crown_pct * db / 100.0f;
        if (h.k >= 5 && h.k <= 7 && cell::head_given_crown_radius(h.k) > 0)
            l0 = cell::head_given_crown_radius(h.k);
    }
}

float knuckle_of(HeadWork& h, float r0, float t3) {
    const float r = std::max(r0, t3);
    if (h.user_knuckle && r0 < r) B_EMIT_MESSAGE(205, msg::WARNING, r, 0.0f);
    return h.user_knuckle ? r : round_up(r);
}

SemitkArgs semitk(const HeadWork& h, float p, float od, float di, float s, float e, float shape,
                  float type) {
    SemitkArgs sa;
    sa.p = p;
    sa.od = od;
    sa.d = di;
    sa.s = s;
    sa.e = e;
    sa.c = h.c;
    sa.shape = shape;
    sa.k_factor = h.kf;
    sa.type = type;
    sa.added = h.u_allow;
    sa.trace11 = h.scyl;
    sa.extra = h.x;
    sa.p2 = h.pe;
    return sa;
}

namespace {

// The small end of a conical head: the shell of a conical-shell exchanger, a
// central end nozzle, or the input items; its required thickness and inside
// diameter go to STIFF_RING_DATA words 9 and 81.
void cone_small_end(HeadWork& h) {
    STIFF_RING_DATA& srd = engine().stiff_ring;
    float& dso = engine().head_calc.small_end_outside_diameter;
    float ds = srd.word(srw::CONE_SMALL_END_DIAMETER);
    bool set = false;
    if (ZTYP(comp::SHELL) == 60) {
        cell::kettle_reducer_corrosion_allowance() = h.c;
        if (ZTKS(comp::SHELL) > 0) {
            ds = ZOD(comp::SHELL) - 2.0f * ZTKS(comp::SHELL) + 2.0f * h.c;
        } else {
            dso = ZOD(comp::SHELL);
            ds = 0;
        }
        set = true;
    }
    if (h.k == 5 || h.k == 6) {
        const float loc = h.k == 5 ? 1.0f : 9.0f;
        for (int i = 1; i <= 10; ++i) {
            const int n = 60 + i;
            if (ZNO(n) != loc || ZDIMB(n) != 360) continue;
            ds = ZDIMC(h.k) + 2.0f * h.c;
            if (!(ds > 0)) ds = A(17, n) + 2.0f * h.c;
            if (!(ds > 0)) ds = ZOD(n) - 2.0f * ZTKS(n) + 2.0f * h.c;
            dso = ZOD(n) > 0 ? ZOD(n) : ds + 2.0f * ZTKS(n);
            set = true;
        }
        const int od_item = h.k == 5 ? 278 : 328, id_item = h.k == 5 ? 279 : 329;
        if (X(od_item) > 0 || X(id_item) > 0) dso = 0;
        if (X(od_item) > 0) dso = X(od_item);
        if (X(id_item) > 0) ds = X(id_item) + 2.0f * h.c;
        if (X(od_item) > 0 || X(id_item) > 0) set = true;
    }
    (void)set;  // without a rule the values of earlier work stand
    SemitkArgs sa = semitk(h, h.p, dso, ds, h.s, h.e, h.v, 6);
    B_SEMITK(sa);
    srd.word(srw::CONE_SMALL_END_REQUIRED) = sa.t;
    srd.word(srw::CONE_SMALL_END_DIAMETER) = ds;
}

// The current component and the second pressure (external, for tx), in
// the stress unit.
void second_pressure(HeadWork& h) {
    if (h.k >= 1) RC(rc::ICOMP) = static_cast<float>(h.k);
    if (h.k == 7 || h.k == 126)
        h.pe = std::abs(RC(74));
    else if (h.k == 5 || h.k == 6)
        h.pe = std::abs(RC(75));
    else if (h.k >= 71 && h.k <= 80) {
        const float host = ZDIMF(h.k);
        if (host == 1 || host == 4 || host == 127) h.pe = std::abs(RC(74));
        if (host == 2 || host == 3) h.pe = std::abs(RC(75));
    }
    h.pe *= side_pressure_to_stress_unit();
    char line[81];
    std::snprintf(line, sizeof line, " B_BCOVX - Head/cover calculations - component: %5.0f",
                  static_cast<double>(h.k));
    host_status_line(1, line);
}

// The code option and the arguments of the design.
void code_option(HeadWork& h) {
    BcovxArgs& a = *h.a;
    a.code = RC(rc::CODE_OPTION);
    h.code = std::trunc(a.code);
    h.type = a.type;
    h.p = a.p;
    h.t = a.t_design;
    h.u_allow = a.outside_allow;
    h.f_flag = a.construction;
    h.l1 = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
    h.step = RC(1) > 0 ? RC(1) : (h.l1 > 1 ? 1.0f : 0.0625f);
    h.material = a.material;
    h.given = a.given_t;
}

// Head proportions: the default ellipsoidal ratio and the crown and
// knuckle percentages of a torispherical head.
void head_proportions() {
    if (RC(164) == 0) RC(164) = 2;
    if (RC(165) == 0) RC(165) = 100;
    if (RC(166) == 0) RC(166) = 6;
    if (RC(165) <= 1) RC(165) *= 100;
    if (RC(166) < 1) RC(166) *= 100;
}

// Radiography: given, or by the inspection category under code option 2.
void radiography(HeadWork& h) {
    BcovxArgs& a = *h.a;
    h.rt = a.radiography;
    if (h.code == 2 && h.rt <= 0) {
        h.rt = a.category == 1 ? 3.0f : a.category == 2 ? 2.0f : a.category == 3 ? 1.0f : h.rt;
        a.radiography = h.rt;
    }
    if (h.rt <= 0) h.rt = 1;
    h.rt0 = h.rt;
    if (h.type == 6 && a.shape > 30 && h.code != 2) B_EMIT_MESSAGE(64, msg::WARNING, 0.0f, 0.0f);
}

// The material header: class, group, the thickness limit of its
// radiography class and the product form (pipe). Returns the tensile
// strength.
float material_header(HeadWork& h) {
    float tt = h.t;
    fetch_mat_prop(1, h.material, tt);
    h.cls = engine().material.result(4);
    h.group = engine().material.result(5);
    const float tensile = engine().material.result(21);
    h.tmax = engine().material.result(24) > 0 ? engine().material.result(24) : 9999.0f;
    h.pipe = h.cls == 1 || h.cls == 25 || h.cls == 102;
    h.utf = 0.875f;
    if (h.pipe) {
        if (h.k >= 5 && h.k <= 7) A(23, h.k) = 14;
    } else {
        h.utf = 1.0f;
    }
    h.x = 0;
    if (h.cls == 51)
        h.x = h.r1(cyl::UNDERTOLERANCE);
    else if (h.type == 4 && h.cls < 50)
        B_EMIT_MESSAGE(281, msg::WARNING, h.material, 0.0f);
    return tensile;
}

// The corrosion allowance and the base minimum thickness.
void corrosion_and_minimum(HeadWork& h) {
    BcovxArgs& a = *h.a;
    h.c = a.corrosion;
    if (h.c == -1) {
        h.c = 0;
        B_DEFAULT_CORR(a.wall_class, h.material, h.c);
    }
    h.tm0 = a.min_t > 0 ? a.min_t : 1.1f * (h.c + h.u_allow);
}

// The allowable stresses: at the design temperature (limited by
// Appendix 1-4(d)), of the attached cylinder of a flat cover, and at the
// ambient temperature. False when the material gives none (no record).
bool allowable_stresses(HeadWork& h, float tensile) {
    BcovxArgs& a = *h.a;
    // Allowable stress.
    h.s = a.user_stress;
    if (h.material == 0 && h.s == 0) B_EMIT_MESSAGE(234, msg::WARNING, h.s, 0.0f);
    if (h.s == 0) {
        h.s = fetch_allowable(h.material, h.t, &h.words);
        if (h.s == 0) return false;
        if (divides_by_085(h.material, h.t)) h.s /= 0.85f;
    }
    h.s0 = h.s;
    // The attached cylinder of a flat cover (code option 2).
    h.scyl = 0;
    if (h.code == 2 && h.type == 4 && h.k >= 5 && h.k <= 7 && ZMAT(h.k - 3) > 0)
        h.scyl = fetch_allowable(ZMAT(h.k - 3), h.t);
    // Appendix 1-4(d): the allowable of such heads is limited to
    // Psi times S / S(room); the limit never raises S.
    if (h.code <= 1) {
        const float v15 = a.shape;
        const bool tori = !(a.user_stress > 0) && h.type == 3 && tensile > 70001.0f * RC(99);
        const bool ellip = h.type == 2 && v15 > 0 && (v15 * v15 + 2.0f) / 6.0f > 1.0f;
        if (tori || ellip) {
            const float s_room = fetch_allowable(h.material, room_temperature(), &h.words);
            if (s_room > 0) {
                const float limited = 20000.0f * RC(99) * h.s / s_room;
                const float old = h.s;
                h.s = std::min(h.s, limited);
                if (h.s != old) B_EMIT_MESSAGE(89, msg::NOTE, old, h.s);
            }
        }
    }
    // Ambient temperature and its allowable.
    h.ta_amb = a.ambient;
    if (h.ta_amb == 0) h.ta_amb = h.code >= 2 ? 20.0f : room_temperature();
    if ((gen::equipment_kind() == 3 || gen::equipment_kind() == 4) && RC(rc::ICOMP) == 6)
        h.ta_amb = room_temperature();
    h.sa = a.user_stress > 0 ? a.user_stress : fetch_allowable(h.material, h.ta_amb);
    if (!(a.user_stress > 0) && divides_by_085(h.material, h.ta_amb)) h.sa /= 0.85f;
    return true;
}

// Cladding: the allowable of the cladding and its credit ratio q, or the
// cladding thickness that carries no load.
void cladding(HeadWork& h) {
    h.tcl = 0;
    h.q = 1;
    h.clad_mode = 0;
    h.clad_part = (h.k >= 5 && h.k <= 7) || h.k == 126;
    if (h.clad_part && cell::clad_plate_standard() != 0) {
        h.clad_mode = static_cast<int>(
            std::clamp<int64_t>(trunc_to_int64(h.k <= 6 ? cell::tube_side_cladding_rule()
                                                        : cell::shell_side_cladding_rule()),
                                -1, 3));
        if (A(25, h.k) > 0) {
            h.sc = fetch_allowable(A(25, h.k), h.t);
            wb(cyl::CLAD_ALLOWABLE_STRESS) = h.sc;
            A(26, h.k) = h.sc;
            h.c = 0;
            h.q = h.clad_mode == 2 ? 1.0f : (h.s0 > 0 ? std::min(1.0f, h.sc / h.s0) : 1.0f);
        }
        if (h.clad_mode == 2) h.tcl = A(27, h.k);
    }
}

// The diameter basis: inside (corroded), or outside matched to a pipe
// size.
void diameter_basis(HeadWork& h) {
    BcovxArgs& a = *h.a;
    if (a.inside_d > 0) {
        if (h.di == 0) h.di = a.inside_d + 2.0f * h.c;
        if (h.tcl > 0) h.di = a.inside_d + 2.0f * h.tcl;
        h.r1(cyl::DIAMETER_BASIS) = 2;
    } else {
        h.od = a.outside_d;
        h.r1(cyl::DIAMETER_BASIS) = 1;
        if (h.type != 4 && h.cls != 51 && h.od <= 30 && RC(4) != 1) {
            float od = h.od;
            B_MATCH_PIPE_SIZE(a.outside_d, 1, od, h.pipe_row);
            h.od = od;
        }
    }
}

// The joint efficiency given (1 under code option 2 without one).
void given_joint_efficiency(HeadWork& h) {
    BcovxArgs& a = *h.a;
    if (a.user_e > 0) h.e = a.user_e;
    if (h.code == 2 && h.e <= 0) {
        h.e = 1;
        a.user_e = 1;
    }
}

// The shape value: the ellipsoidal ratio D/2h, or a cone's half-apex
// angle (at most 30 degrees, 60 under code option 2).
void shape_value(HeadWork& h) {
    h.v = h.a->shape;
    if (h.type == 2 && h.v <= 0) h.v = RC(164) > 0 ? RC(164) : 2.0f;
    if (h.type == 6) {
        if (h.code == 2) {
            if (h.v <= 0) h.v = 30;
            h.v = std::min(h.v, 60.0f);
        } else if (h.v <= 0 || h.v > 30) {
            h.v = 30;
        }
    }
}

// The radiography loop: the joint efficiency, the required thickness
// by the shape formula and the plate or pipe wall, with more radiography
// while the wall exceeds the limit of the material's radiography class.
void radiography_loop(HeadWork& h) {
    BcovxArgs& a = *h.a;
    const float given = h.given;
    for (int trial = 0; trial < 8; ++trial) {
        if (a.user_e == 0 || h.code == 2)
            B_JOINT_EFF(trunc_to_int64(h.material), h.e, h.rt, trunc_to_int64(h.type), h.f_flag,
                        a.user_e, h.k, h.ta, h.ec, h.fr);
        if (h.code == 2 && h.type != 6) {
            h.e = a.user_e;
            if (h.e <= 0) {
                h.e = 1;
                a.user_e = 1;
                h.rt = 3;
            }
        }
        if (h.type == 6) cone_small_end(h);
        SemitkArgs sa = semitk(h, h.p, h.od, h.di, h.s, h.e, h.v, h.type);
        B_SEMITK(sa);
        h.no_wall = no_wall(sa.t);
        h.tr = h.tr0 = h.no_wall ? 0.0f : sa.t;
        h.kf = sa.k_factor;
        h.f = sa.forming;
        h.tx = sa.t2;
        if (h.type == 4) h.od = sa.od;
        h.r1(head::FORMING_ALLOWANCE) = h.f;
        h.tn = 0;
        if (h.cls == 51 || h.cls == 101) {
            if (h.clad_part && A(27, h.k) > 0)
                h.tr += h.clad_mode == 2 ? A(27, h.k) : A(27, h.k) * (1.0f - h.q);
            h.tn = round_up(h.tr + h.f);
            if (h.tn < 0.1875f * h.l1) h.tn = gen::unit_system() == 1 ? 0.1875f : 5.0f;
        }
        if (h.pipe) {
            float od = 0;
            B_MATCH_PIPE_SIZE(a.outside_d, 1, od, h.pipe_row);
            float wall = 0;
            B_PIPSC(trunc_to_int64(h.group), h.pipe_row, 0, (trial == 0 ? h.tr : h.tn) / 0.875f,
                    wall);
            h.tn = wall;
            h.u = 0.125f * (given > 0 ? given : h.tn);
            h.tr += h.u;
        }
        if ((h.tn <= h.tmax && given <= h.tmax) || h.type == 4 || h.f_flag == 1 || h.rt > 2) break;
        h.rt += 1;
        if (a.material <= 0) B_EMIT_MESSAGE(5, msg::WARNING, 0.0f, 0.0f);
    }
}

// The thickness with E = 1.
void thickness_at_unit_efficiency(HeadWork& h) {
    SemitkArgs sa = semitk(h, h.p, h.od, h.di, h.s, 1.0f, h.v, h.type);
    B_SEMITK(sa);
    h.te = sa.t;
    if (h.code == 2 && (h.type == 2 || h.type == 3)) h.te = 0;
}

// The equivalent sphere of an ellipsoidal or hemispherical head.
void equivalent_sphere(HeadWork& h) {
    if (h.type == 3 || h.type == 6 || h.type == 7) return;
    int64_t sel = 0;
    const float k1 = B_TEMP_FACTOR(k1_factor_table(), h.v, sel);
    SemitkArgs sa = h.code == 2
                        ? semitk(h, h.p, h.od, h.di, h.s, 1.0f, h.v, h.type)
                        : semitk(h, h.p, 2.0f * k1 * h.od, 2.0f * k1 * h.di, h.s, 1.0f, h.v, 7);
    B_SEMITK(sa);
    h.ts = h.code == 2 && (h.type == 2 || h.type == 3) ? 0.0f : sa.t;
}

// Torispherical proportions on the outside diameter.
void tori_on_outside_diameter(HeadWork& h) {
    BcovxArgs& a = *h.a;
    h.user_knuckle = a.knuckle_pct > 0;
    if (!(h.type == 3 && !(a.inside_d > 0))) return;
    h.knuckle = h.od * RC(166) / 100.0f;
    if (a.knuckle_pct > 0) {
        h.knuckle = a.knuckle_pct * h.od / 100.0f;
        if (a.knuckle_pct < RC(166)) B_EMIT_MESSAGE(204, msg::WARNING, a.knuckle_pct, 0.0f);
    }
    if (h.k >= 5 && h.k <= 7 && cell::head_given_knuckle_radius(h.k) > 0)
        h.knuckle = cell::head_given_knuckle_radius(h.k);
    h.crown = a.crown_pct > 0 ? a.crown_pct * h.od / 100.0f : h.od * RC(165) / 100.0f;
    if (h.k >= 5 && h.k <= 7 && cell::head_given_crown_radius(h.k) > 0)
        h.crown = cell::head_given_crown_radius(h.k);
}

// The standard minimum wall of the pipe or plate size, and the minimum
// thickness tm the design keeps.
void standard_minimum_wall(HeadWork& h) {
    BcovxArgs& a = *h.a;
    const float given = h.given;
    h.tmt = 0;
    if (h.pipe) {
        const int64_t size = trunc_to_int64(a.outside_d / h.l1);
        B_PIPE_MIN_WALL(a.wall_class, 1, size, trunc_to_int64(h.group), h.tmt);
        h.tmt *= h.l1;
    } else {
        const float d1 = a.outside_d / h.l1;
        auto size_of = [&](float tp) -> int64_t {
            if (!(d1 > 0)) return trunc_to_int64(a.inside_d / h.l1 + 0.5f);
            if (!(tp > 0)) return trunc_to_int64(d1 - 1.0f);
            return trunc_to_int64(d1 + 0.5f - 2.0f * tp / h.l1);
        };
        int64_t size = size_of(std::max(h.tn, given));
        for (int i = 0; i < 5; ++i) {
            B_PIPE_MIN_WALL(a.wall_class, 0, size, trunc_to_int64(h.group), h.tmt);
            h.tmt *= h.l1;
            if (!(given > 0) || !(a.outside_d > 0)) break;
            const int64_t again = size_of(given);
            if (again == size) break;
            size = again;
        }
    }
    if (given > 0) {
        h.tm = given;
        if (a.wall_class <= 3 && given < h.tmt) B_EMIT_MESSAGE(708, msg::WARNING, given, h.tmt);
    } else {
        h.tm = a.wall_class == 4 ? h.tm0 : std::max(h.tmt, h.tm0);
    }
}

// The thickness search of a head other than torispherical: the pipe
// wall, or plate steps from max(tm, tr) up to tr + f.
void thickness_search(HeadWork& h) {
    h.tc = std::max(h.tm, h.tr);
    if (h.pipe) {
        float wall = 0;
        B_PIPSC(trunc_to_int64(h.group), h.pipe_row, 0, h.tr / 0.875f, wall);
        h.tc = std::max(wall, h.tm);
        h.u = 0.125f * h.tc;
        return;
    }
    for (int trial = 1;; ++trial) {
        if (trial == 2) h.tc = round_up(h.tc);
        if (trial > 2) h.tc += h.step;
        if (trial >= 193) B_EMIT_MESSAGE(202, msg::LIMIT, h.tc, 0.0f);
        if (h.tc >= h.tr0 + h.f) break;
        if (trial >= kTrialBound) {
            B_EMIT_MESSAGE(kMsgSearchBound, msg::LIMIT, h.tc, static_cast<float>(kTrialBound));
            break;
        }
    }
    h.tc = B_ROUND_THICKNESS(h.tc, 1.0f, h.material);
}

// The torispherical pass search: passes 1 and 2 at E = 1 (with M = 1,
// then the head's M) for the equivalent-sphere and the E = 1 thicknesses,
// pass 3 at the joint efficiency, pass 4 the required thickness at the
// thickness found.
void torispherical_pass_search(HeadWork& h) {
    BcovxArgs& a = *h.a;
    const float given = h.given;
    float pass3_end = 0;
    for (int pass = 1; pass <= 4; ++pass) {
        if (pass == 1 || pass == 3) h.tc = h.tm;
        if (pass == 4) {
            h.tc = B_ROUND_THICKNESS(pass3_end, 1.0f, h.material);
            h.rt = h.rt0;
        }
        bool retry = false;
        float ep = 1, mp = 1, r = 0, l0 = h.crown;
        for (int trial = 0;; ++trial) {
            const float t3 = 3.0f * (given > 0 ? given : h.tc);
            float r0 = h.knuckle;
            tori_radii(h, h.tc, r0, l0);
            r = knuckle_of(h, r0, t3);
            h.m = (3.0f + std::sqrt((l0 + h.c) / (r + h.c))) / 4.0f;
            h.lo = l0 + h.tc;
            if (h.tc - 0.0001f > h.tmax && h.rt != 3 && h.f_flag != 1) {
                if (a.material <= 0) B_EMIT_MESSAGE(5, msg::WARNING, 0.0f, 0.0f);
                retry = true;
                h.rt += 1;
            }
            if (a.user_e == 0)
                B_JOINT_EFF(trunc_to_int64(h.material), h.e, h.rt, 3, h.f_flag, a.user_e, h.k, h.tc,
                            h.ec, h.fr);
            if (pass <= 2) {
                retry = false;
                ep = 1;
                mp = pass == 1 ? 1.0f : h.m;
            } else {
                ep = a.user_e > 0 ? a.user_e : h.e;
                mp = h.m;
            }
            SemitkArgs sa = semitk(h, h.tc - h.c - h.u_allow, h.od, h.di, h.s, ep, mp, -3);
            sa.crown = l0 + h.c;
            sa.outside_crown = h.lo;
            B_SEMITK(sa);
            const float pa = sa.t;
            if (pass == 4) break;
            if (trial >= kTrialBound) {
                B_EMIT_MESSAGE(kMsgSearchBound, msg::LIMIT, h.tc, static_cast<float>(kTrialBound));
                break;
            }
            if (retry) {
                if (pa > h.p) {
                    h.tc -= h.step;
                    continue;
                }
                retry = false;
            }
            if (trial + 1 > 192) B_EMIT_MESSAGE(202, msg::LIMIT, h.tc, 0.0f);
            // Every rating stays below 10 S E: beyond it no
            // thickness reaches the pressure.
            if (pa >= h.p || h.p >= 10.0f * h.s * ep) break;
            h.tc += h.step;
        }
        SemitkArgs sa = semitk(h, h.p, h.od, h.di, h.s, ep, mp, 3);
        sa.crown = l0 + h.c;
        sa.outside_crown = h.lo;
        B_SEMITK(sa);
        h.no_wall = no_wall(sa.t);
        h.tr = h.no_wall ? 0.0f : sa.t;
        h.f = sa.forming;
        h.tx = sa.t2;
        h.crown = l0;
        h.knuckle = r;
        if (h.clad_part && A(27, h.k) > 0) {
            h.tr += h.clad_mode == 2 ? A(27, h.k) : A(27, h.k) * (1.0f - h.q);
            if (h.code == 1) h.tc = std::max(h.tr, h.tc);
        }
        h.r1(head::FORMING_ALLOWANCE) = h.f;
        const float report = h.no_wall ? kNoWallThickness : h.tr;
        if (pass == 1) h.ts = h.code == 2 ? 0.0f : report;
        if (pass == 2) h.te = h.code == 2 ? 0.0f : report;
        if (pass == 3) pass3_end = h.tc;
    }
}

// The thickness of the head: a flat cover takes the plate or pipe
// thickness of the radiography loop, of any other product form the
// required thickness rounded up (never a cover of no thickness); a formed
// head is searched from its minimum wall.
void design_thickness(HeadWork& h) {
    if (h.type == 4) {
        h.tc = h.tn > 0 ? h.tn : round_up(h.tr + h.f);
        h.tm = 0;
        return;
    }
    equivalent_sphere(h);
    tori_on_outside_diameter(h);
    standard_minimum_wall(h);
    if (h.type != 3)
        thickness_search(h);
    else
        torispherical_pass_search(h);
}

// A given thickness is rated as given (message 203 below the minimum
// or the required thickness).
void given_thickness(HeadWork& h) {
    const float given = h.given;
    h.ta = h.tc;
    if (!(given > 0)) return;
    if (X(1109) != 2) {
        if (given < h.tm - 0.0001f) B_EMIT_MESSAGE(203, msg::WARNING, h.tm, given);
        const float required = h.no_wall ? kNoWallThickness : h.tr;
        if (given < required - 0.0001f) B_EMIT_MESSAGE(203, msg::WARNING, required, given);
    }
    h.ta = h.tc = given;
    h.u = (1.0f - h.utf) * h.ta;
}

// Full radiography made mandatory by the thickness: true when the
// design is made again with it.
bool full_radiography_mandatory(HeadWork& h, int restart) {
    BcovxArgs& a = *h.a;
    if (h.fr == 0 && h.ta > 0 && restart < kRestartBound) {
        B_JOINT_EFF(trunc_to_int64(h.material), h.e, h.rt, trunc_to_int64(h.type), h.f_flag,
                    a.user_e, h.k, h.ta, h.ec, h.fr);
        if (h.fr == 1) {
            B_EMIT_MESSAGE(542, msg::NOTE, 0.0f, 0.0f);
            return true;
        }
    }
    return false;
}

// The material substituted by size (property kinds 11 and 12): true when
// the design is made again with it.
bool material_substituted_by_size(HeadWork& h, int restart) {
    BcovxArgs& a = *h.a;
    if (!(a.user_stress == 0 && restart < kRestartBound)) return false;
    float tt2 = h.t;
    fetch_mat_prop(11, h.material, tt2, h.ta, a.outside_d);
    const float sub = engine().material.result(1);
    if (sub > 0 && sub != h.material) {
        h.material = sub;
        return true;
    }
    tt2 = h.t;
    fetch_mat_prop(12, h.material, tt2, h.ta, a.outside_d);
    const float above = engine().material.result(1);
    if (above > 0 && above != h.material) {
        h.material = 0;
        a.material = 0;
        return true;
    }
    return false;
}

}  // namespace
}  // namespace hx::head_cover

namespace hx {

void B_BCOVX(BcovxArgs& a, WordSpan record1) {
    using namespace head_cover;
    HeadWork h(a, record1);
    h.k = a.k;
    second_pressure(h);
    code_option(h);

    // The design, made again (a bounded number of times) when the thickness
    // makes full radiography mandatory or the material is substituted by
    // size.
    for (int restart = 0;; ++restart) {
        head_proportions();
        radiography(h);
        const float tensile = material_header(h);
        corrosion_and_minimum(h);
        if (!allowable_stresses(h, tensile)) return;
        cladding(h);
        diameter_basis(h);
        given_joint_efficiency(h);
        if (h.type != 3) {
            shape_value(h);
            radiography_loop(h);
            thickness_at_unit_efficiency(h);
        }
        design_thickness(h);
        given_thickness(h);
        if (full_radiography_mandatory(h, restart) || material_substituted_by_size(h, restart))
            continue;
        if (restart >= kRestartBound)
            B_EMIT_MESSAGE(kMsgSearchBound, msg::LIMIT, h.ta, static_cast<float>(kRestartBound));
        break;
    }
    a.material = h.material;
    rate_and_record_head(h);
}

}  // namespace hx
