// Heads and covers once their thickness is settled (the last steps of
// B_BCOVX): the final torispherical proportions, the MAWP hot and corroded
// and new and cold, record 1, the net thicknesses and radii of the checks,
// the thin-head check of Appendix 1-4(f), the code minimum thickness of
// UG-16(b), the cells other parts read, and the Division 2 rating.
#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/general_cells.h"
#include "data/record_word_ref.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/head_cover_work.h"
#include "parts/shells/head_record.h"
#include "parts/shells/heads.h"
#include "parts/shells/mawp_by_type.h"
#include "parts/shells/no_wall.h"
#include "parts/shells/shell_common.h"
#include "run/mawp_record.h"
#include "run/messages.h"

namespace hx::head_cover {
namespace {

// Word n of the head's records in the write buffer, numbered over them
// together (word w of record r is word 100 (r - 1) + w).
WordLvalue wb(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
}

// The radii of the checks: the crown L and knuckle r of a torispherical
// head, those of the equivalent torispherical head of an ellipsoidal one.
struct CheckRadii {
    float lp = 0, rp = 0;
};

// The final torispherical proportions at the thickness settled on;
// returns the factor M of the new head.
float final_tori_proportions(HeadWork& h) {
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
    return ma;
}

// MAWP: hot, less both allowances on the corroded D + 2c and radii, as
// the required thickness is found; new and cold, on the new diameter. A
// Division 2 head is recorded once rated by its own rule (division2_rating).
void rate_mawp(HeadWork& h, float ma) {
    const BcovxArgs& a = *h.a;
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
    if (RC(4) == 1 && X(1109) != 2)
        B_RECORD_MAWP(RC(rc::ICOMP), h.t, h.s, h.mawp, h.ta_amb, h.sa, h.mawp_amb);
}

// The final diameters; under code option 2 the required thickness on
// them.
void final_diameters(HeadWork& h) {
    const BcovxArgs& a = *h.a;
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
        h.r1(head::FORMING_ALLOWANCE) = h.f;
    }
}

// Record 1.
void store_record1(HeadWork& h) {
    BcovxArgs& a = *h.a;
    auto r1 = [&](int w, const ReadPlace& at = ReadPlace::current()) -> WordLvalue {
        return h.r1(w, at);
    };
    r1(cyl::CORRODED_INSIDE_DIAMETER) = h.di > 0 ? h.di : h.od - 2.0f * h.ta + 2.0f * h.c;
    if (a.user_e <= 0) a.user_e = h.e;
    r1(cyl::JOINT_EFFICIENCY) = h.code == 2 ? h.e : a.user_e;
    r1(cyl::THICKNESS) = h.ta;
    r1(cyl::REQUIRED_THICKNESS) = h.tr;
    if (h.code == 1 && h.f > 0) {
        r1(cyl::REQUIRED_THICKNESS) = h.tr + h.f;
        if (h.ta < r1(cyl::REQUIRED_THICKNESS) && !(h.given > 0))
            r1(cyl::THICKNESS) = round_up(r1(cyl::REQUIRED_THICKNESS));
    }
    r1(cyl::OUTSIDE_DIAMETER) = h.od;
    r1(cyl::ALLOWABLE_STRESS) = h.s;
    r1(cyl::MAWP_HOT_CORRODED) = h.mawp;
    r1(head::JOINT_FACTOR) = 1;
    r1(cyl::OPENING_ALLOWABLE_STRESS) = h.s;
    const float bp = h.type == 3 && h.code == 1 ? h.tcl : 0.0f;
    r1(head::NET_THICKNESS) = no_wall(h.te) ? kNoWallThickness : h.te - h.u_allow - bp - h.c;
    r1(cyl::NECK_STANDARD_WALL_TERM) = 0;
    r1(cyl::RADIOGRAPHY) = (h.k >= 5 && h.k <= 7 && h.type == 4) ? 1.0f : h.rt;
    a.radiography = h.rt;
    r1(cyl::CORROSION) = h.c;
    r1(head::MATERIAL) = h.material;
    r1(cyl::HEAD_TYPE) = h.type;
    r1(head::ELLIPSOIDAL_K) = h.kf;
    r1(head::CROWN_RADIUS) = h.crown;
    r1(head::KNUCKLE_RADIUS) = h.knuckle;
    r1(head::TORISPHERICAL_M) = h.m;
    r1(head::SHAPE_RATIO) = h.type == 3 ? a.shape : h.v;
    r1(cyl::MIN_THICKNESS) = (a.wall_class == 4 && h.k <= 7) ? 0.0f : h.tmt;
    r1(head::REQUIRED_WITH_FORMING) = h.code == 1 && h.f > 0 ? h.tr + h.f : h.tr;
    if (h.no_wall) r1(cyl::REQUIRED_THICKNESS) = r1(head::REQUIRED_WITH_FORMING) = kNoWallThickness;
    r1(cyl::MAWP_COLD_NEW) = h.mawp_amb;
    r1(head::THIN_HEAD_REQUIRED) = 0;
    r1(head::CORRODED_DISH_TERM) = r1(head::CLEARED_WORD) = 0;
    for (int i = 0; i < 4; ++i) r1(head::STRESS_RESULT_FIRST + i) = h.words[static_cast<std::size_t>(i)];
    if (h.type == 3) {
        r1(head::CORRODED_CROWN_RADIUS) = h.crown + h.c;
        r1(head::CORRODED_KNUCKLE_RADIUS) = h.knuckle + h.c;
        r1(head::OUTSIDE_CROWN_RADIUS) = h.crown + h.ta;
    }
    r1(head::FORMING_ALLOWANCE_COPY) = 0;
    if (h.code == 2 && h.type == 4) r1(head::CYLINDER_ALLOWABLE) = h.scyl;
    r1(head::AMBIENT_ALLOWABLE_STRESS) = h.sa;
    r1(cyl::UNDERTOLERANCE) = h.pipe ? h.u : h.x;
    r1(head::DESIGN_PRESSURE) = h.p;
    r1(head::DESIGN_TEMPERATURE) = h.t;
    r1(cyl::OUTSIDE_CORROSION) = h.u_allow;
    r1(head::FORMING_ALLOWANCE) = h.f;
    if (h.k >= 1 && h.k <= 200) engine().substituted.material(h.k) = h.material;
}

// The cladding's credit on the equivalent-sphere and E = 1 thicknesses.
void cladding_credit(HeadWork& h) {
    if (h.type != 3 && h.clad_part && A(27, h.k) > 0) {
        const float credit = A(27, h.k) * (1.0f - h.q);
        h.ts += credit;
        h.r1(head::NET_THICKNESS) += credit;
    }
    h.r1(head::SPHERE_THICKNESS) = h.ts;
}

// The net thicknesses and the radii of the checks.
CheckRadii net_thicknesses_and_radii(HeadWork& h) {
    const float given = h.given;
    wb(head::REQUIRED_NET_THICKNESS) = h.no_wall ? kNoWallThickness : h.tr - h.u - h.u_allow - h.c - h.x;
    wb(head::NET_CHECK_THICKNESS) = (given > 0 ? given : h.r1(cyl::THICKNESS)) - h.u - h.u_allow - h.c - h.x - h.f;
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
    wb(kHeadCrownRadiusWord) = lp;
    if (lp > 0) wb(head::THICKNESS_TO_CROWN) = wb(head::NET_CHECK_THICKNESS) / lp;
    return {lp, rp};
}

// The thin-head check of Appendix 1-4(f).
void thin_head_check(HeadWork& h, const CheckRadii& radii) {
    if (!((h.type == 2 || h.type == 3) && wb(head::THICKNESS_TO_CROWN) > 0 && wb(head::THICKNESS_TO_CROWN) < 0.002f)) return;
    const float given = h.given;
    const float gt = given > 0 ? given - h.c : (A(30, h.k) > 0 && h.ta > 0 ? h.ta - h.c : 0.0f);
    float req = 0, rnd = 0;
    B_TORI_SMALL_TL(h.r1(head::NET_THICKNESS), radii.lp, radii.rp, h.di, h.material, h.t, h.p, h.c, h.r1(head::FORMING_ALLOWANCE), gt,
                    req, rnd);
    if (req > 0) {
        h.r1(head::THIN_HEAD_REQUIRED) = std::max<float>(req, h.r1(head::THIN_HEAD_REQUIRED));
        h.r1(cyl::REQUIRED_THICKNESS) = std::max(h.r1(head::THIN_HEAD_REQUIRED), h.r1(cyl::REQUIRED_THICKNESS));
    }
    if (rnd > 0) h.r1(cyl::THICKNESS) = std::max<float>(rnd, h.r1(cyl::THICKNESS));
}

// The code minimum thickness, UG-16(b), by the service of the head's
// side; a given thickness below it is rated at it (message 804).
void code_minimum_thickness(HeadWork& h, const CheckRadii& radii) {
    const float given = h.given;
    int svc = 0;
    if (h.k == 7 || h.k == 126) svc = 1;
    if (h.k == 5 || h.k == 6) svc = 2;
    if (gen::equipment_kind() == 5 && !(h.k >= 71 && h.k <= 80)) svc = 1;
    float tcm = h.u + h.f + h.u_allow + h.c + shells::ug16_minimum(0);
    if (svc > 0 && X(1203 + svc) == 1)
        tcm = h.u + h.x + h.f + h.u_allow + h.c + shells::ug16_minimum(1);
    if (svc > 0 && X(1203 + svc) == 2)
        tcm = h.u + h.x + h.f + h.u_allow + h.c + shells::ug16_minimum(2);
    wb(head::CODE_MINIMUM_COPY) = h.r1(head::CODE_MINIMUM_THICKNESS) = tcm;
    if (!(given > 0) || !(tcm > given)) {
        if (tcm > h.r1(cyl::THICKNESS)) {
            h.r1(cyl::THICKNESS) = round_up(tcm);
            wb(head::NET_CHECK_THICKNESS) = h.r1(cyl::THICKNESS) - h.c - h.f - h.x - h.u - h.u_allow;
        }
    } else {
        wb(head::NET_CHECK_THICKNESS) = tcm - h.x - h.u - h.f - h.u_allow - h.c;
        B_EMIT_MESSAGE(804, msg::WARNING, tcm, given);
    }
    if (radii.lp > 0) wb(head::THICKNESS_TO_CROWN) = wb(head::NET_CHECK_THICKNESS) / radii.lp;
}

// The code minimum thickness, and the values of the rear cover of a
// floating-head exchanger that its later parts read.
void code_minimum_and_rear_cover(HeadWork& h, const CheckRadii& radii) {
    // The rear cover of a floating-head exchanger.
    HEAD_VALUE_COPY& hv = engine().head_value_copy;
    const bool copy6 = h.k == 6 && gen::equipment_kind() == 3;
    if (copy6) {
        hv.value(1) = wb(head::REQUIRED_NET_THICKNESS);
        hv.value(2) = wb(kHeadCrownRadiusWord);
        hv.value(3) = wb(head::THICKNESS_TO_CROWN);
    }
    code_minimum_thickness(h, radii);
    if (copy6) {
        hv.value(4) = wb(head::NET_CHECK_THICKNESS);
        hv.value(5) = wb(head::CODE_MINIMUM_COPY);
    }
}

// The final check of the thickness against the required one, and
// the cells other parts read: the second thickness, the corroded radii of
// a nozzle's dished cover, the covers' radii and inside diameter.
void final_check_and_cells(HeadWork& h, const CheckRadii& radii) {
    const float lp = radii.lp, rp = radii.rp;
    // Final check.
    if (h.r1(cyl::THICKNESS) > 0 && h.r1(head::REQUIRED_WITH_FORMING) > 0 && h.r1(cyl::THICKNESS) < h.r1(head::REQUIRED_WITH_FORMING) - 0.0001f &&
        X(1109) != 2)
        B_EMIT_MESSAGE(203, msg::WARNING, h.r1(head::REQUIRED_WITH_FORMING), h.r1(cyl::THICKNESS));
    // Cells.
    if (h.k >= 1 && h.k <= 200) A(31, h.k) = h.tx;
    if (h.k >= 71 && h.k <= 80 && (h.type == 2 || h.type == 3)) {
        A(19, h.k) = lp - h.c;
        A(20, h.k) = rp - h.c;
    }
    if (h.k >= 5 && h.k <= 7 && h.type != 6) {
        HeadMatlRecord& hm = engine().main_matl.head[h.k - 5];
        // A hemispherical head has no knuckle: its crown and its radius of
        // forming are the sphere's, the inside radius new (Di / 2 - c), not
        // the -c that the radii of the checks (0 for it) would leave.
        const float sphere = h.type == 7 ? h.di / 2.0f : 0.0f;
        hm(56) = (h.type == 7 ? sphere : lp) - h.c;
        hm(57) = (h.type == 7 ? sphere : rp) - h.c;
        hm(2) = h.od - 2.0f * h.ta;
    }
}

// Division 2: formed covers by VIII-2 4.3.6 / 4.3.7, cones and
// hemispherical heads by 4.3.4 / 4.3.5, rated as built.
void division2_rating(HeadWork& h, const CheckRadii& radii) {
    if (X(1109) != 2) return;
    Div2HeadInput in;
    in.k = h.k;
    in.type = h.type;
    in.ratio = h.v;
    in.di = h.di;
    in.crown = radii.lp;
    in.knuckle = radii.rp;
    in.c = h.c;
    in.x = h.x;
    in.f = h.f;
    in.u = h.u_allow;
    in.tm = h.tm;
    in.step = h.step;
    in.keep = h.given > 0 || h.a->min_t > 0;
    in.s = h.s;
    in.sa = h.sa;
    in.e = h.e;
    in.material = h.material;
    in.t_amb = h.ta_amb;
    const Div2HeadMawp rating = div2_head_rating(in, h.record1);
    if (rating.rated) {
        h.mawp = rating.hot;
        h.mawp_amb = rating.cold;
    } else if (rating.outside_rule) {
        // Not rated: no MAWP of an earlier pass stays behind.
        h.mawp = h.mawp_amb = 0;
        if (h.k >= 1 && h.k <= 200) engine().mawp.value(3, h.k) = engine().mawp.value(6, h.k) = 0;
    }
    h.r1(cyl::MAWP_HOT_CORRODED) = h.mawp;
    h.r1(cyl::MAWP_COLD_NEW) = h.mawp_amb;
    if (RC(4) == 1) B_RECORD_MAWP(RC(rc::ICOMP), h.t, h.s, h.mawp, h.ta_amb, h.sa, h.mawp_amb);
}

// The kettle reducer's allowance, the forming strain of the covers,
// and the thickness with the cladding at its credit.
void forming_strain_and_clad_thickness(HeadWork& h) {
    // Kettle reducer allowance and the forming strain of the covers.
    if (h.k == 126) ZDIME(comp::KETTLE_REDUCER) = h.c;
    if (h.k >= 5 && h.k <= 7 && h.type != 1 && h.type != 4 && h.type != 6) {
        const float rf = engine().main_matl.head[h.k - 5](57);
        const float den = 0.5f * h.r1(cyl::THICKNESS) + rf;
        if (den > 0) cell::forming_strain(h.k) = 75.0f * h.r1(cyl::THICKNESS) / den;
    }
    // Thickness with the cladding at its credit.
    const float clad = h.k >= 1 && h.k <= 200 ? A(27, h.k) : 0.0f;
    h.r1(cyl::CREDITED_THICKNESS) = h.code != 2 ? h.r1(cyl::THICKNESS) - clad + h.q * clad : 0.0f;
}

}  // namespace

void rate_and_record_head(HeadWork& h) {
    const float ma = final_tori_proportions(h);
    rate_mawp(h, ma);
    final_diameters(h);
    store_record1(h);
    cladding_credit(h);
    const CheckRadii radii = net_thicknesses_and_radii(h);
    thin_head_check(h, radii);
    code_minimum_and_rear_cover(h, radii);
    final_check_and_cells(h, radii);
    division2_rating(h, radii);
    forming_strain_and_clad_thickness(h);
}

}  // namespace hx::head_cover
