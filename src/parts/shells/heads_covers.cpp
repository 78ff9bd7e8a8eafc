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
#include "data/general_cells.h"
#include "data/record_word_ref.h"
#include "material/default_corrosion.h"
#include "material/mat_prop_hook.h"
#include "material/pipe_sizes.h"
#include "material/stress_table_notes.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/head_record.h"
#include "parts/shells/heads.h"
#include "parts/shells/joint_efficiency.h"
#include "parts/shells/mawp_by_type.h"
#include "parts/shells/no_wall.h"
#include "parts/shells/pipe_schedules.h"
#include "parts/shells/shell_common.h"
#include "parts/shells/thickness_rounding.h"
#include "run/mawp_record.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {
namespace {

constexpr int kTrialBound = 100000;
constexpr int kRestartBound = 6;

float& wb(int record, int word) {
    return word_written(engine().records.write.word, 100 * (record - 1) + word);
}

float round_up(float v) {
    return B_ROUND_TO_STEP(v, 1.0f, RC(1));
}

// Allowable stress of `material` at `t` (job units), words 2..5 kept when
// asked.
float fetch_allowable(float material, float t, std::array<float, 4>* words = nullptr) {
    float tt = t;
    fetch_mat_prop(5, material, tt);
    if (words)
        for (int i = 0; i < 4; ++i)
            (*words)[static_cast<std::size_t>(i)] = engine().material.result(i + 2);
    return engine().material.result(1);
}

bool divides_by_085(float material, float t) {
    return allowable_carries_weld_factor(material, t);
}

float room_temperature() {
    return RC(rc::REPORT_UNITS) >= 2 ? (70.0f - 32.0f) / 1.8f : 70.0f;
}

// The working values of one call.
struct Head {
    BcovxArgs* a = nullptr;
    int64_t k = 0;
    float type = 0, code = 0, l1 = 1, step = 0;
    float p = 0, t = 0, pe = 0, u_allow = 0, f_flag = 0;
    float material = 0, s = 0, s0 = 0, sa = 0, ta_amb = 0, scyl = 0, sc = 0;
    float e = 0, ec = 0, rt = 1, rt0 = 1, c = 0, v = 0, kf = 0;
    float di = 0, od = 0, tr = 0, tr0 = 0, tc = 0, ta = 0, tn = 0, tm = 0, tm0 = 0, tmt = 0;
    float f = 0, x = 0, u = 0, utf = 0.875f, tcl = 0, q = 1, ts = 0, te = 0, tx = 0;
    float crown = 0, knuckle = 0, m = 1, lo = 0, tmax = 9999;
    float cls = 0, group = 0, mawp = 0, mawp_amb = 0;
    int64_t fr = 0, pipe_row = 0;
    bool pipe = false, user_knuckle = false;
    // No wall carries the pressure: tr is designed as 0 (the minimum walls
    // govern) and the record's required thickness reads kNoWallThickness.
    bool no_wall = false;
    std::array<float, 4> words{};
};

// Torispherical proportions for a trial thickness tc: the knuckle r0 and
// crown L0 from the default or user percentages, or the absolute radii of
// the covers.
void tori_radii(Head& h, float tc, float& r0, float& l0) {
    BcovxArgs& a = *h.a;
    if (!(a.outside_d > 0) || (a.inside_d > 0 && a.outside_d > 0)) {
        const float dp = a.inside_d + 2.0f * tc;
        const float db = h.k >= 5 && h.k <= 7 && A(23, h.k + 3) > 0 ? A(23, h.k + 3) : dp;
        r0 = RC(166) * dp / 100.0f;
        if (a.knuckle_pct > 0) {
            r0 = a.knuckle_pct * db / 100.0f;
            if (a.knuckle_pct < RC(166)) B_EMIT_MESSAGE(204, msg::WARNING, a.knuckle_pct, 0.0f);
        }
        if (h.k >= 5 && h.k <= 7 && A(16, h.k + 23) > 0) r0 = A(16, h.k + 23);
        l0 = RC(165) * dp / 100.0f;
        if (a.crown_pct > 0) l0 = a.crown_pct * db / 100.0f;
        if (h.k >= 5 && h.k <= 7 && A(17, h.k + 23) > 0) l0 = A(17, h.k + 23);
    }
}

// r = max(r0, 3 t) with message 205 for a user knuckle below it; without a
// user percentage r is rounded up to the step.
float knuckle_of(Head& h, float r0, float t3) {
    const float r = std::max(r0, t3);
    if (h.user_knuckle && r0 < r) B_EMIT_MESSAGE(205, msg::WARNING, r, 0.0f);
    return h.user_knuckle ? r : round_up(r);
}

SemitkArgs semitk(const Head& h, float p, float od, float di, float s, float e, float shape,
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

// The small end of a conical head: the shell of a conical-shell exchanger, a
// central end nozzle, or the input items; its required thickness and inside
// diameter go to STIFF_RING_DATA words 9 and 81.
void cone_small_end(Head& h) {
    STIFF_RING_DATA& srd = engine().stiff_ring;
    float& dso = engine().head_calc.small_end_outside_diameter;
    float ds = srd.word(81);
    bool set = false;
    if (ZTYP(1) == 60) {
        A(16, 120) = h.c;
        if (ZTKS(1) > 0) {
            ds = ZOD(1) - 2.0f * ZTKS(1) + 2.0f * h.c;
        } else {
            dso = ZOD(1);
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
    srd.word(9) = sa.t;
    srd.word(81) = ds;
}

}  // namespace

void B_BCOVX(BcovxArgs& a, std::span<float, 100> record1) {
    Head h;
    h.a = &a;
    h.k = a.k;
    auto r1 = [&](int w) -> float& { return record1[static_cast<std::size_t>(w - 1)]; };
    // 1. Current component and the second pressure (external, for tx).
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
    {
        char line[81];
        std::snprintf(line, sizeof line, " B_BCOVX - Head/cover calculations - component: %5.0f",
                      static_cast<double>(h.k));
        host_status_line(1, line);
    }
    // 3. The code option.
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
    const float given = a.given_t;
    float size_index = 0;

    for (int restart = 0;; ++restart) {
        // 4. Head proportions.
        if (RC(164) == 0) RC(164) = 2;
        if (RC(165) == 0) RC(165) = 100;
        if (RC(166) == 0) RC(166) = 6;
        if (RC(165) <= 1) RC(165) *= 100;
        if (RC(166) < 1) RC(166) *= 100;
        // 5. Radiography.
        h.rt = a.radiography;
        if (h.code == 2 && h.rt <= 0) {
            h.rt = a.category == 1 ? 3.0f : a.category == 2 ? 2.0f : a.category == 3 ? 1.0f : h.rt;
            a.radiography = h.rt;
        }
        if (h.rt <= 0) h.rt = 1;
        h.rt0 = h.rt;
        if (h.type == 6 && a.shape > 30 && h.code != 2)
            B_EMIT_MESSAGE(64, msg::WARNING, 0.0f, 0.0f);
        // 6.1 Material header.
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
            h.x = r1(43);
        else if (h.type == 4 && h.cls < 50)
            B_EMIT_MESSAGE(281, msg::WARNING, h.material, 0.0f);
        // 6.2 Corrosion allowance and the base minimum thickness.
        h.c = a.corrosion;
        if (h.c == -1) {
            h.c = 0;
            B_DEFAULT_CORR(a.wall_class, h.material, h.c);
        }
        h.tm0 = a.min_t > 0 ? a.min_t : 1.1f * (h.c + h.u_allow);
        // 6.3 Allowable stress.
        h.s = a.user_stress;
        if (h.material == 0 && h.s == 0) B_EMIT_MESSAGE(234, msg::WARNING, h.s, 0.0f);
        if (h.s == 0) {
            h.s = fetch_allowable(h.material, h.t, &h.words);
            if (h.s == 0) return;
            if (divides_by_085(h.material, h.t)) h.s /= 0.85f;
        }
        h.s0 = h.s;
        // 6.4 The attached cylinder of a flat cover (code option 2).
        h.scyl = 0;
        if (h.code == 2 && h.type == 4 && h.k >= 5 && h.k <= 7 && ZMAT(h.k - 3) > 0)
            h.scyl = fetch_allowable(ZMAT(h.k - 3), h.t);
        // 6.5 Appendix 1-4(d): the allowable of such heads is limited to
        // 20000 psi times S / S(room); the limit never raises S.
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
        // 6.6 Ambient temperature and its allowable.
        h.ta_amb = a.ambient;
        if (h.ta_amb == 0) h.ta_amb = h.code >= 2 ? 20.0f : room_temperature();
        if ((gen::equipment_kind() == 3 || gen::equipment_kind() == 4) && RC(rc::ICOMP) == 6)
            h.ta_amb = room_temperature();
        h.sa = a.user_stress > 0 ? a.user_stress : fetch_allowable(h.material, h.ta_amb);
        if (!(a.user_stress > 0) && divides_by_085(h.material, h.ta_amb)) h.sa /= 0.85f;
        // 7. Cladding.
        h.tcl = 0;
        h.q = 1;
        int clad_mode = 0;
        const bool clad_part = (h.k >= 5 && h.k <= 7) || h.k == 126;
        if (clad_part && A(25, 9) != 0) {
            clad_mode = static_cast<int>(
                std::clamp<int64_t>(trunc_to_int64(h.k <= 6 ? A(24, 10) : A(25, 10)), -1, 3));
            if (A(25, h.k) > 0) {
                h.sc = fetch_allowable(A(25, h.k), h.t);
                wb(3, 11) = h.sc;
                A(26, h.k) = h.sc;
                h.c = 0;
                h.q = clad_mode == 2 ? 1.0f : (h.s0 > 0 ? std::min(1.0f, h.sc / h.s0) : 1.0f);
            }
            if (clad_mode == 2) h.tcl = A(27, h.k);
        }
        // 8. Diameter basis.
        if (a.inside_d > 0) {
            if (h.di == 0) h.di = a.inside_d + 2.0f * h.c;
            if (h.tcl > 0) h.di = a.inside_d + 2.0f * h.tcl;
            r1(47) = 2;
        } else {
            h.od = a.outside_d;
            r1(47) = 1;
            if (h.type != 4 && h.cls != 51 && h.od <= 30 && RC(4) != 1) {
                float od = h.od;
                B_MATCH_PIPE_SIZE(a.outside_d, 1, od, h.pipe_row);
                h.od = od;
            }
        }
        // 9. Joint efficiency given.
        if (a.user_e > 0) h.e = a.user_e;
        if (h.code == 2 && h.e <= 0) {
            h.e = 1;
            a.user_e = 1;
        }

        if (h.type != 3) {
            // 10. Shape value.
            h.v = a.shape;
            if (h.type == 2 && h.v <= 0) h.v = RC(164) > 0 ? RC(164) : 2.0f;
            if (h.type == 6) {
                if (h.code == 2) {
                    if (h.v <= 0) h.v = 30;
                    h.v = std::min(h.v, 60.0f);
                } else if (h.v <= 0 || h.v > 30) {
                    h.v = 30;
                }
            }
            // 11. The radiography loop.
            for (int trial = 0; trial < 8; ++trial) {
                if (a.user_e == 0 || h.code == 2)
                    B_JOINT_EFF(trunc_to_int64(h.material), h.e, h.rt, trunc_to_int64(h.type),
                                h.f_flag, a.user_e, h.k, h.ta, h.ec, h.fr);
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
                r1(49) = h.f;
                h.tn = 0;
                if (h.cls == 51 || h.cls == 101) {
                    if (clad_part && A(27, h.k) > 0)
                        h.tr += clad_mode == 2 ? A(27, h.k) : A(27, h.k) * (1.0f - h.q);
                    h.tn = round_up(h.tr + h.f);
                    if (h.tn < 0.1875f * h.l1) h.tn = gen::unit_system() == 1 ? 0.1875f : 5.0f;
                }
                if (h.pipe) {
                    float od = 0;
                    B_MATCH_PIPE_SIZE(a.outside_d, 1, od, h.pipe_row);
                    float wall = 0;
                    B_PIPSC(trunc_to_int64(h.group), h.pipe_row, 0,
                            (trial == 0 ? h.tr : h.tn) / 0.875f, wall);
                    h.tn = wall;
                    h.u = 0.125f * (given > 0 ? given : h.tn);
                    h.tr += h.u;
                }
                if ((h.tn <= h.tmax && given <= h.tmax) || h.type == 4 || h.f_flag == 1 || h.rt > 2)
                    break;
                h.rt += 1;
                if (a.material <= 0) B_EMIT_MESSAGE(5, msg::WARNING, 0.0f, 0.0f);
            }
            // 12. Thickness with E = 1.
            {
                SemitkArgs sa = semitk(h, h.p, h.od, h.di, h.s, 1.0f, h.v, h.type);
                B_SEMITK(sa);
                h.te = sa.t;
                if (h.code == 2 && (h.type == 2 || h.type == 3)) h.te = 0;
            }
        }

        bool flat = h.type == 4;
        if (flat) {
            // A flat cover takes the plate or pipe thickness of the radiography
            // loop; of any other product form the required thickness rounded
            // up (never a cover of no thickness).
            h.tc = h.tn > 0 ? h.tn : round_up(h.tr + h.f);
            h.tm = 0;
        } else {
            // 14. The equivalent sphere.
            if (h.type != 3 && h.type != 6 && h.type != 7) {
                int64_t sel = 0;
                const float k1 = B_TEMP_FACTOR(k1_factor_table(), h.v, sel);
                SemitkArgs sa = h.code == 2 ? semitk(h, h.p, h.od, h.di, h.s, 1.0f, h.v, h.type)
                                            : semitk(h, h.p, 2.0f * k1 * h.od, 2.0f * k1 * h.di,
                                                     h.s, 1.0f, h.v, 7);
                B_SEMITK(sa);
                h.ts = h.code == 2 && (h.type == 2 || h.type == 3) ? 0.0f : sa.t;
            }
            // 15. Torispherical proportions on the outside diameter.
            h.user_knuckle = a.knuckle_pct > 0;
            if (h.type == 3 && !(a.inside_d > 0)) {
                h.knuckle = h.od * RC(166) / 100.0f;
                if (a.knuckle_pct > 0) {
                    h.knuckle = a.knuckle_pct * h.od / 100.0f;
                    if (a.knuckle_pct < RC(166))
                        B_EMIT_MESSAGE(204, msg::WARNING, a.knuckle_pct, 0.0f);
                }
                if (h.k >= 5 && h.k <= 7 && A(16, h.k + 23) > 0) h.knuckle = A(16, h.k + 23);
                h.crown = a.crown_pct > 0 ? a.crown_pct * h.od / 100.0f : h.od * RC(165) / 100.0f;
                if (h.k >= 5 && h.k <= 7 && A(17, h.k + 23) > 0) h.crown = A(17, h.k + 23);
            }
            // 16. The standard minimum wall.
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
            size_index = static_cast<float>(h.pipe_row);
            if (given > 0) {
                h.tm = given;
                if (a.wall_class <= 3 && given < h.tmt)
                    B_EMIT_MESSAGE(708, msg::WARNING, given, h.tmt);
            } else {
                h.tm = a.wall_class == 4 ? h.tm0 : std::max(h.tmt, h.tm0);
            }
            // 17. The thickness search.
            if (h.type != 3) {
                h.tc = std::max(h.tm, h.tr);
                if (h.pipe) {
                    float wall = 0;
                    B_PIPSC(trunc_to_int64(h.group), h.pipe_row, 0, h.tr / 0.875f, wall);
                    h.tc = std::max(wall, h.tm);
                    h.u = 0.125f * h.tc;
                } else {
                    for (int trial = 1;; ++trial) {
                        if (trial == 2) h.tc = round_up(h.tc);
                        if (trial > 2) h.tc += h.step;
                        if (trial >= 193) B_EMIT_MESSAGE(202, msg::LIMIT, h.tc, 0.0f);
                        if (h.tc >= h.tr0 + h.f) break;
                        if (trial >= kTrialBound) {
                            B_EMIT_MESSAGE(kMsgSearchBound, msg::LIMIT, h.tc,
                                           static_cast<float>(kTrialBound));
                            break;
                        }
                    }
                    h.tc = B_ROUND_THICKNESS(h.tc, 1.0f, h.material);
                }
            } else {
                // 18. The torispherical pass search.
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
                            B_JOINT_EFF(trunc_to_int64(h.material), h.e, h.rt, 3, h.f_flag,
                                        a.user_e, h.k, h.tc, h.ec, h.fr);
                        if (pass <= 2) {
                            retry = false;
                            ep = 1;
                            mp = pass == 1 ? 1.0f : h.m;
                        } else {
                            ep = a.user_e > 0 ? a.user_e : h.e;
                            mp = h.m;
                        }
                        SemitkArgs sa =
                            semitk(h, h.tc - h.c - h.u_allow, h.od, h.di, h.s, ep, mp, -3);
                        sa.crown = l0 + h.c;
                        sa.outside_crown = h.lo;
                        B_SEMITK(sa);
                        const float pa = sa.t;
                        if (pass == 4) break;
                        if (trial >= kTrialBound) {
                            B_EMIT_MESSAGE(kMsgSearchBound, msg::LIMIT, h.tc,
                                           static_cast<float>(kTrialBound));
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
                    if (clad_part && A(27, h.k) > 0) {
                        h.tr += clad_mode == 2 ? A(27, h.k) : A(27, h.k) * (1.0f - h.q);
                        if (h.code == 1) h.tc = std::max(h.tr, h.tc);
                    }
                    r1(49) = h.f;
                    const float report = h.no_wall ? kNoWallThickness : h.tr;
                    if (pass == 1) h.ts = h.code == 2 ? 0.0f : report;
                    if (pass == 2) h.te = h.code == 2 ? 0.0f : report;
                    if (pass == 3) pass3_end = h.tc;
                }
            }
        }

        // 19. Given thickness.
        h.ta = h.tc;
        if (given > 0) {
            if (X(1109) != 2) {
                if (given < h.tm - 0.0001f) B_EMIT_MESSAGE(203, msg::WARNING, h.tm, given);
                const float required = h.no_wall ? kNoWallThickness : h.tr;
                if (given < required - 0.0001f) B_EMIT_MESSAGE(203, msg::WARNING, required, given);
            }
            h.ta = h.tc = given;
            h.u = (1.0f - h.utf) * h.ta;
        }
        bool again = false;
        // 20. Full radiography made mandatory by the thickness.
        if (h.fr == 0 && h.ta > 0 && restart < kRestartBound) {
            B_JOINT_EFF(trunc_to_int64(h.material), h.e, h.rt, trunc_to_int64(h.type), h.f_flag,
                        a.user_e, h.k, h.ta, h.ec, h.fr);
            if (h.fr == 1) {
                B_EMIT_MESSAGE(542, msg::NOTE, 0.0f, 0.0f);
                again = true;
            }
        }
        // 21. Material substitution by size.
        if (!again && a.user_stress == 0 && restart < kRestartBound) {
            float tt2 = h.t;
            fetch_mat_prop(11, h.material, tt2, h.ta, a.outside_d);
            const float sub = engine().material.result(1);
            if (sub > 0 && sub != h.material) {
                h.material = sub;
                again = true;
            } else {
                tt2 = h.t;
                fetch_mat_prop(12, h.material, tt2, h.ta, a.outside_d);
                const float above = engine().material.result(1);
                if (above > 0 && above != h.material) {
                    h.material = 0;
                    a.material = 0;
                    again = true;
                }
            }
        }
        if (again) continue;
        if (restart >= kRestartBound)
            B_EMIT_MESSAGE(kMsgSearchBound, msg::LIMIT, h.ta, static_cast<float>(kRestartBound));
        break;
    }
    a.material = h.material;
    (void)size_index;

    // 22. Final torispherical proportions.
    float ma = 1;
    if (h.type == 3) {
        const float t3 = 3.0f * h.ta;
        float r0 = h.knuckle, l0 = h.crown;
        tori_radii(h, h.ta, r0, l0);
        h.knuckle = knuckle_of(h, r0, t3);
        h.crown = l0;
        h.lo = h.crown + h.ta;
        h.m = (3.0f + std::sqrt((h.crown + h.c) / (h.knuckle + h.c))) / 4.0f;
        ma = h.knuckle > 0 ? (3.0f + std::sqrt(h.crown / h.knuckle)) / 4.0f : 1.0f;
    }
    // 23. MAWP: hot, less both allowances on the corroded D + 2c and radii, as
    // the required thickness is found; new and cold, on the new diameter.
    const float do_r = a.outside_d > 0 ? h.od : 0.0f;
    const float di_r = a.inside_d > 0 ? h.di : 0.0f;
    const float di_new = a.inside_d > 0 ? a.inside_d + 2.0f * h.tcl : 0.0f;
    const float b = h.code == 1 && h.type == 3 ? h.f : 0.0f;
    h.mawp = 0;
    MAWPCO(h.type, h.s, h.e, h.ta - h.f - h.c - h.u_allow + b, h.kf, do_r, di_r, h.v, h.lo,
           h.crown + h.c, h.m, h.knuckle + h.c, h.mawp);
    h.mawp_amb = 0;
    MAWPCO(h.type, h.sa, h.e, h.ta - h.tcl - h.f + b, h.kf, do_r, di_new, h.v, h.lo, h.crown, ma,
           h.knuckle, h.mawp_amb);
    // A Division 2 head is recorded once rated by its own rule (step 33).
    const bool div2 = X(1109) == 2;
    if (RC(4) == 1 && !div2)
        B_RECORD_MAWP(RC(rc::ICOMP), h.t, h.s, h.mawp, h.ta_amb, h.sa, h.mawp_amb);
    // 24. Final diameters.
    if (h.type != 4) {
        if (a.inside_d > 0)
            h.od = a.inside_d + 2.0f * h.ta;
        else if (h.code != 2)
            h.di = h.od - 2.0f * h.ta + 2.0f * (h.tcl > 0 ? h.tcl : h.c);
    }
    if (h.code == 2) {
        if (h.type == 2) A(24, h.k) = h.ta;
        SemitkArgs sa = semitk(h, h.p, a.outside_d > 0 ? h.od : 0.0f, h.di, h.s, h.e, h.v, h.type);
        if (h.type == 3) {
            sa.shape = h.m;
            sa.crown = h.crown + h.c;
            sa.outside_crown = h.lo;
        }
        B_SEMITK(sa);
        h.no_wall = no_wall(sa.t);
        h.tr = h.no_wall ? 0.0f : sa.t;
        h.f = sa.forming;
        r1(49) = h.f;
    }
    // 25. Record 1.
    r1(1) = h.di > 0 ? h.di : h.od - 2.0f * h.ta + 2.0f * h.c;
    if (a.user_e <= 0) a.user_e = h.e;
    r1(cyl::JOINT_EFFICIENCY) = h.code == 2 ? h.e : a.user_e;
    r1(cyl::THICKNESS) = h.ta;
    r1(cyl::REQUIRED_THICKNESS) = h.tr;
    if (h.code == 1 && h.f > 0) {
        r1(cyl::REQUIRED_THICKNESS) = h.tr + h.f;
        if (h.ta < r1(cyl::REQUIRED_THICKNESS) && !(given > 0))
            r1(cyl::THICKNESS) = round_up(r1(cyl::REQUIRED_THICKNESS));
    }
    r1(cyl::OUTSIDE_DIAMETER) = h.od;
    r1(6) = h.s;
    r1(7) = h.mawp;
    r1(8) = 1;
    r1(9) = h.s;
    const float bp = h.type == 3 && h.code == 1 ? h.tcl : 0.0f;
    r1(10) = no_wall(h.te) ? kNoWallThickness : h.te - h.u_allow - bp - h.c;
    r1(11) = 0;
    r1(cyl::RADIOGRAPHY) = (h.k >= 5 && h.k <= 7 && h.type == 4) ? 1.0f : h.rt;
    a.radiography = h.rt;
    r1(cyl::CORROSION) = h.c;
    r1(14) = h.material;
    r1(cyl::HEAD_TYPE) = h.type;
    r1(head::ELLIPSOIDAL_K) = h.kf;
    r1(head::CROWN_RADIUS) = h.crown;
    r1(head::KNUCKLE_RADIUS) = h.knuckle;
    r1(head::TORISPHERICAL_M) = h.m;
    r1(21) = h.type == 3 ? a.shape : h.v;
    r1(cyl::MIN_THICKNESS) = (a.wall_class == 4 && h.k <= 7) ? 0.0f : h.tmt;
    r1(24) = h.code == 1 && h.f > 0 ? h.tr + h.f : h.tr;
    if (h.no_wall) r1(cyl::REQUIRED_THICKNESS) = r1(24) = kNoWallThickness;
    r1(25) = h.mawp_amb;
    r1(27) = 0;
    r1(28) = r1(29) = 0;
    for (int i = 0; i < 4; ++i) r1(30 + i) = h.words[static_cast<std::size_t>(i)];
    if (h.type == 3) {
        r1(34) = h.crown + h.c;
        r1(35) = h.knuckle + h.c;
        r1(42) = h.crown + h.ta;
    }
    r1(36) = 0;
    if (h.code == 2 && h.type == 4) r1(37) = h.scyl;
    r1(41) = h.sa;
    r1(43) = h.pipe ? h.u : h.x;
    r1(45) = h.p;
    r1(46) = h.t;
    r1(cyl::OUTSIDE_CORROSION) = h.u_allow;
    r1(49) = h.f;
    if (h.k >= 1 && h.k <= 200) engine().substituted.material(h.k) = h.material;
    // 26. Cladding credit.
    const bool clad_part = (h.k >= 5 && h.k <= 7) || h.k == 126;
    if (h.type != 3 && clad_part && A(27, h.k) > 0) {
        const float credit = A(27, h.k) * (1.0f - h.q);
        h.ts += credit;
        r1(10) += credit;
    }
    r1(16) = h.ts;
    // 27. Net thicknesses and the radii of the checks.
    wb(3, 14) = h.no_wall ? kNoWallThickness : h.tr - h.u - h.u_allow - h.c - h.x;
    wb(3, 36) = (given > 0 ? given : r1(cyl::THICKNESS)) - h.u - h.u_allow - h.c - h.x - h.f;
    float lp = 0, rp = 0;
    if (h.type == 3) {
        lp = h.crown + h.c;
        rp = h.knuckle + h.c;
    } else if (h.type == 2) {
        int64_t sel = 0;
        const float k1 = B_TEMP_FACTOR(k1_factor_table(), h.v, sel);
        const float rd = B_TEMP_FACTOR(knuckle_ratio_table(), h.v, sel);
        lp = k1 * h.di;
        rp = rd * h.di;
        if (X(1109) == 2) {
            // VIII-2 4.3.7: the torispherical head of the same diameter D
            // (uncorroded) by the head's own ratio k = D/2h.
            const float dd = h.di - 2.0f * h.c, kk = h.v > 0 ? h.v : 2.0f;
            rp = (0.5f / kk - 0.08f) * dd + h.c;
            lp = (0.44f * kk + 0.02f) * dd + h.c;
        }
    }
    engine().records.write.word(kHeadCrownRadiusWord) = lp;
    if (lp > 0) wb(3, 19) = wb(3, 36) / lp;
    // 28. The thin-head check of Appendix 1-4(f).
    if ((h.type == 2 || h.type == 3) && wb(3, 19) > 0 && wb(3, 19) < 0.002f) {
        const float gt = given > 0 ? given - h.c : (A(30, h.k) > 0 && h.ta > 0 ? h.ta - h.c : 0.0f);
        float req = 0, rnd = 0;
        B_TORI_SMALL_TL(r1(10), lp, rp, h.di, h.material, h.t, h.p, h.c, r1(49), gt, req, rnd);
        if (req > 0) {
            r1(27) = std::max(req, r1(27));
            r1(cyl::REQUIRED_THICKNESS) = std::max(r1(27), r1(cyl::REQUIRED_THICKNESS));
        }
        if (rnd > 0) r1(cyl::THICKNESS) = std::max(rnd, r1(cyl::THICKNESS));
    }
    // 29. The rear cover of a floating-head exchanger.
    HEAD_VALUE_COPY& hv = engine().head_value_copy;
    const bool copy6 = h.k == 6 && gen::equipment_kind() == 3;
    if (copy6) {
        hv.value(1) = wb(3, 14);
        hv.value(2) = wb(3, 12);
        hv.value(3) = wb(3, 19);
    }
    // 30. Code minimum thickness, UG-16(b).
    {
        int svc = 0;
        if (h.k == 7 || h.k == 126) svc = 1;
        if (h.k == 5 || h.k == 6) svc = 2;
        if (gen::equipment_kind() == 5 && !(h.k >= 71 && h.k <= 80)) svc = 1;
        float tcm = h.u + h.f + h.u_allow + h.c + shells::ug16_minimum(0);
        if (svc > 0 && X(1203 + svc) == 1)
            tcm = h.u + h.x + h.f + h.u_allow + h.c + shells::ug16_minimum(1);
        if (svc > 0 && X(1203 + svc) == 2)
            tcm = h.u + h.x + h.f + h.u_allow + h.c + shells::ug16_minimum(2);
        wb(3, 37) = r1(40) = tcm;
        if (!(given > 0) || !(tcm > given)) {
            if (tcm > r1(cyl::THICKNESS)) {
                r1(cyl::THICKNESS) = round_up(tcm);
                wb(3, 36) = r1(cyl::THICKNESS) - h.c - h.f - h.x - h.u - h.u_allow;
            }
        } else {
            wb(3, 36) = tcm - h.x - h.u - h.f - h.u_allow - h.c;
            B_EMIT_MESSAGE(804, msg::WARNING, tcm, given);
        }
        if (lp > 0) wb(3, 19) = wb(3, 36) / lp;
    }
    if (copy6) {
        hv.value(4) = wb(3, 36);
        hv.value(5) = wb(3, 37);
    }
    // 31. Final check.
    if (r1(cyl::THICKNESS) > 0 && r1(24) > 0 && r1(cyl::THICKNESS) < r1(24) - 0.0001f &&
        X(1109) != 2)
        B_EMIT_MESSAGE(203, msg::WARNING, r1(24), r1(cyl::THICKNESS));
    // 32. Cells.
    if (h.k >= 1 && h.k <= 200) A(31, h.k) = h.tx;
    if (h.k >= 71 && h.k <= 80 && (h.type == 2 || h.type == 3)) {
        A(19, h.k) = lp - h.c;
        A(20, h.k) = rp - h.c;
    }
    if (h.k >= 5 && h.k <= 7 && h.type != 6) {
        HeadMatlRecord& hm = engine().main_matl.head[h.k - 5];
        hm(56) = lp - h.c;
        hm(57) = rp - h.c;
        hm(2) = h.od - 2.0f * h.ta;
    }
    // 33. Division 2: formed covers by VIII-2 4.3.6 / 4.3.7, cones and
    // hemispherical heads by 4.3.4 / 4.3.5, rated as built.
    if (div2) {
        Div2HeadInput in;
        in.k = h.k;
        in.type = h.type;
        in.ratio = h.v;
        in.di = h.di;
        in.crown = lp;
        in.knuckle = rp;
        in.c = h.c;
        in.x = h.x;
        in.f = h.f;
        in.u = h.u_allow;
        in.tm = h.tm;
        in.step = h.step;
        in.keep = given > 0 || a.min_t > 0;
        in.s = h.s;
        in.sa = h.sa;
        in.e = h.e;
        in.material = h.material;
        in.t_amb = h.ta_amb;
        const Div2HeadMawp rating = div2_head_rating(in, record1);
        if (rating.rated) {
            h.mawp = rating.hot;
            h.mawp_amb = rating.cold;
        } else if (rating.outside_rule) {
            // Not rated: no MAWP of an earlier pass stays behind.
            h.mawp = h.mawp_amb = 0;
            if (h.k >= 1 && h.k <= 200)
                engine().mawp.value(3, h.k) = engine().mawp.value(6, h.k) = 0;
        }
        r1(7) = h.mawp;
        r1(25) = h.mawp_amb;
        if (RC(4) == 1) B_RECORD_MAWP(RC(rc::ICOMP), h.t, h.s, h.mawp, h.ta_amb, h.sa, h.mawp_amb);
    }
    // 34. Kettle reducer allowance and the forming strain of the covers.
    if (h.k == 126) ZDIME(126) = h.c;
    if (h.k >= 5 && h.k <= 7 && h.type != 1 && h.type != 4 && h.type != 6) {
        const float rf = engine().main_matl.head[h.k - 5](57);
        const float den = 0.5f * r1(cyl::THICKNESS) + rf;
        if (den > 0) A(16, h.k + 107) = 75.0f * r1(cyl::THICKNESS) / den;
    }
    // 35. Thickness with the cladding at its credit.
    const float clad = h.k >= 1 && h.k <= 200 ? A(27, h.k) : 0.0f;
    r1(26) = h.code != 2 ? r1(cyl::THICKNESS) - clad + h.q * clad : 0.0f;
}

}  // namespace hx
