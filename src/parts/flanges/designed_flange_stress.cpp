// Designed flange, step 5: the flange load routine called for the flange
// and its mating flange (loads, moments, stresses, thickness and, for a
// checked design, the MAWP), the moments of standard flanges, one
// evaluation of a layout and the search over bolt sizes and gasket
// diameters.
#include <algorithm>

#include "data/component_arrays.h"
#include "data/components.h"
#include "parts/flanges/bolt_loads.h"
#include "parts/flanges/designed_flange_work.h"
#include "parts/flanges/flange_debug.h"
#include "parts/flanges/flange_loads.h"
#include "parts/flanges/flange_messages.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/gasket_stress_limits.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx::spcfl {

namespace {

inline constexpr int64_t kMsgGasketWidened = 300;
inline constexpr int64_t kMsgGivenWidthNarrow = 214;
inline constexpr int64_t kMsgBoltStress = 730;
inline constexpr int kGasketSteps = 200;

// The flange load routine's arguments common to both flanges.
FlloadArgs common_fload(const Spcfl& s, float sb, float sa, float am, float wm2, float wm1) {
    FlloadArgs f;
    f.HGYXI = wm2;
    f.WOPX = wm1;
    f.FDZ = s.a;
    f.BCZ = s.c;
    f.XNDBZ = s.d;
    f.XNOBZ = s.n;
    f.XSTBOP = sb;
    f.XSTBAT = sa;
    f.ARBRQ = am;
    f.WSOPT = s.ab_sa ? 2.0f : 0.0f;
    return f;
}

// The bores the load routine starts from: a given stub outside diameter
// (word 61 or 81) with its cladding, or its array-29 allowance and the
// corrosion allowance, on both faces; none (0) without a stub, so that one
// flange's bores never carry over to the other.
void set_bores(int stub_word, int comp, float corrosion) {
    const float stub = ca(stub_word);
    XFL(xfl::BORE) = 0;
    XFL(xfl::BORE_LOOSE) = 0;
    if (!(stub > 0)) return;
    const bool known = comp >= 1 && comp <= 200;
    const float clad = known ? ZDIMF(comp) : 0.0f;
    const float allowance = known ? A(29, comp) : 0.0f;
    XFL(xfl::BORE) = clad > 0 ? stub + 2.0f * clad : stub + 2.0f * allowance + 2.0f * corrosion;
    XFL(xfl::BORE_LOOSE) = stub;
}

// The MAWP of a rated layout: the flange load routine's MAWP search at the
// thickness the flange is built with, bounded by the pressure the bolting
// carries; the record keeps the evaluation at the design pressure. At the
// design temperature the check that limits it is kept for the flange's
// design page.
float rated_mawp(const Spcfl& s, const FlloadArgs& f, int comp, float bolt_mawp) {
    FlloadArgs r = f;
    r.TKSF = f.THACT;
    r.BPSIG = bolt_mawp;
    flange_mawp_keeping_record(r);
    if (s.mode != 1 && comp >= 1 && comp <= 200)
        engine().flange_tables.rating_check(comp) = static_cast<float>(r.mawp_check);
    return r.DMAWP;
}

// One flange of the joint as the load routine sees it, and the record
// words its results go to.
struct FlangeSide {
    float bore, dn, dh, hub, g0, sfo, sfa, m, e_design, e_ambient, corrosion;
    float p, p_other;  // design pressure of its side and of the other side
    int family, type, comp;
    int64_t iflg;
    int stub_word, thickness_word, neck_first, cold_word;
    int w_thickness, w_loose, w_final, w_g1, w_g0, w_spacing, w_bolt_mawp, w_mawp;
    int w_vacuum_copy, w_loose_governs;
};

FlangeSide flange_side(const Spcfl& s) {
    return {s.bore,
            s.dn,
            s.dh,
            s.hub,
            s.g0,
            s.sfo,
            s.sfa,
            s.m,
            s.e_design,
            s.e_ambient,
            s.corrosion,
            s.p,
            s.pm,
            s.family,
            s.type,
            s.comp,
            0,
            fca::STUB_OD,
            fca::THICKNESS,
            fca::NECK_FIRST,
            fca::COLD_ALLOWABLE,
            xfl::THICKNESS_RETURNED,
            xfl::LOOSE_THICKNESS,
            xfl::THICKNESS,
            xfl::HUB_G1,
            xfl::NECK_G0,
            xfl::SPACING_FACTOR,
            xfl::BOLT_MAWP,
            xfl::MAWP,
            xfl::VACUUM_COPY,
            xfl::LOOSE_GOVERNS};
}

FlangeSide mating_side(const Spcfl& s) {
    return {s.m_bore,
            s.m_dn,
            s.m_dh,
            s.m_hub,
            s.m_g0,
            s.m_sfo,
            s.m_sfa,
            s.m_m,
            s.m_e_design,
            s.m_e_ambient,
            XFL(xfl::CORROSION_MATING),
            s.pm,
            s.p,
            s.m_family,
            s.m_type,
            s.m_comp,
            trunc_to_int(ca(fca::PRESSURE_CASE)) == 4 ? 2 : 1,
            fca::STUB_OD_MATING,
            fca::THICKNESS_MATING,
            fca::BODY_FIRST,
            fca::COLD_ALLOWABLE_MATING,
            xfl::MATING_THICKNESS,
            xfl::MATING_LOOSE_THICKNESS,
            xfl::THICKNESS_MATING,
            xfl::HUB_G1_MATING,
            xfl::NECK_G0_MATING,
            xfl::SPACING_FACTOR_MATING,
            xfl::BOLT_MAWP_MATING,
            xfl::MAWP_MATING,
            xfl::VACUUM_COPY + 1,
            xfl::LOOSE_GOVERNS_MATING};
}

// The joint's bolting values common to both flange calls.
struct Loads {
    float sb, sa, am, wm2, wm1, ab;
};

// The load routine for one flange: loads, moments, stresses and thickness;
// the pressure its bolting carries, Sb Ab / (Hp + Ah); in modes 1 and 2 its
// MAWP. The thickness, 0 when the flange was not designed.
float flange_call(const Spcfl& s, const FlangeSide& v, const GasketSide& gs, const Loads& ld,
                  bool design) {
    FlloadArgs f = common_fload(s, ld.sb, ld.sa, ld.am, ld.wm2, ld.wm1);
    f.HGPXI = gs.gl.hp;
    f.hp_per_pressure = gs.gl.hp_unit;
    f.GMX = gs.g;
    f.SIDX = v.bore;
    f.DPRES = v.p;
    f.SODX = v.dn;
    f.AVAN = static_cast<float>(v.family);
    f.XSTFOP = v.sfo;
    f.WELODX = v.dh;
    f.HYDXI = gs.gl.h;
    f.IFLG = v.iflg;
    f.XSTFAT = v.sfa;
    f.XMFAC = v.m;
    f.HVALX = v.hub;
    f.ATKZ = v.g0;
    f.TDTEMP = s.temp;
    f.SDPSIG = v.p_other;
    f.SDTEMP = s.temp_m;
    f.TKSF = design ? 0.0f : ca(v.thickness_word);
    const float sn = neck_allowable(s, v.neck_first, v.cold_word);
    f.VESSTO = sn;
    f.VESSTA = ca(v.cold_word) != 0 ? ca(v.cold_word) : sn;
    f.TFLTY = static_cast<float>(v.type);
    f.EMODDES = v.e_design;
    f.EMODRMTEMP = v.e_ambient;
    f.CA = v.corrosion;
    f.GLAPX = gs.load_diameter;
    set_bores(v.stub_word, v.comp, v.corrosion);
    B_FLLOAD(f);
    XFL(v.w_thickness) = f.TKAS;
    XFL(v.w_loose) = f.OTKAS;
    XFL(v.w_final) = f.THACT;
    XFL(v.w_g1) = f.GIFX;
    XFL(v.w_g0) = f.ATKZ;
    XFL(v.w_spacing) = f.CFL;
    XFL(v.w_loose_governs) = f.loose_governs;
    // The vacuum loads of this flange's call (365, 367, 369) kept beside
    // the other flange's.
    XFL(v.w_vacuum_copy) = XFL(xfl::HD_VACUUM);
    XFL(v.w_vacuum_copy + 2) = XFL(xfl::HT_VACUUM);
    XFL(v.w_vacuum_copy + 4) = XFL(xfl::M_VACUUM);
    const bool ok = f.not_designed == 0 && f.THACT > 0;
    const float per_p = v.p > 0 ? (gs.gl.hp + gs.gl.h) / v.p : 0.0f;
    XFL(v.w_bolt_mawp) = per_p > 0 ? ld.sb * ld.ab / per_p : 0.0f;
    // A checked or given layout: its MAWP beside the evaluation at the
    // design pressure, which the record keeps (the loads, moments, stresses
    // and rigidity the pages print and the tubesheet analyses read as W and
    // Wm1).
    if (!design && ok) XFL(v.w_mawp) = rated_mawp(s, f, v.comp, XFL(v.w_bolt_mawp));
    return ok ? f.THACT : 0.0f;
}

// The moments of a standard flange (families 7 to 9) about its hub of wall
// g1 (word 159) and bore B1 (word 160), Appendix 2-3 and 2-6 with the
// standard hub: HD over B1 (family 9: the flange bore B), hD = R + g (R +
// g/2 for family 9), hT = (R + g + hG)/2, Mo = MD + MG + MT, and the
// seating moment W hG. The table's bore and hub wall are new; like the
// bore B of HD, they are taken in the corroded condition of Appendix 2:
// B1 + 2c and g1 - c (c the flange's corrosion allowance, none in the
// new-and-cold rating), so the hub diameter Dh = B1 + 2 g1 and R stay and
// the arms shorten: hD by c (c/2 for family 9), hT by c/2.
void standard_moments(const Spcfl& s, const GasketSide& fl, float wm1, float w) {
    const float c = s.corrosion;
    const float g = std::max(0.0f, ca(fca::STANDARD_HUB_G1) - c);
    const float b1 = ca(fca::STANDARD_BORE) + 2.0f * c;
    const float dh = b1 + 2.0f * g;
    const float d = s.family == 9 ? s.bore : b1;
    const float hd = kQuarterPi4 * d * d * (s.p + fl.pe);
    const float r = (s.c - dh) / 2.0f;
    const float arm_d = s.family == 9 ? r + g / 2.0f : r + g;
    const float hg = wm1 - fl.gl.h;
    const float ht = fl.gl.h - hd;
    const float arm_g = (s.c - fl.g) / 2.0f;
    const float arm_t = (r + g + arm_g) / 2.0f;
    XFL(xfl::WM1_LOAD) = wm1;
    XFL(xfl::G1) = g;
    XFL(xfl::DH) = dh;
    XFL(xfl::HD) = hd;
    XFL(xfl::R) = r;
    XFL(xfl::ARM_HD) = arm_d;
    XFL(xfl::HG) = hg;
    XFL(xfl::HT) = ht;
    XFL(xfl::ARM_HG) = arm_g;
    XFL(xfl::ARM_HT) = arm_t;
    XFL(xfl::MD) = arm_d * hd;
    XFL(xfl::MG) = hg * arm_g;
    XFL(xfl::MT) = ht * arm_t;
    XFL(xfl::MO) = XFL(xfl::MD) + XFL(xfl::MG) + XFL(xfl::MT);
    XFL(xfl::MG_SEAT) = w * arm_g;
    XFL(xfl::SPACING_CORRECTION) = 1;
    keep_own_flange_block();
}

// External moment M and axial force F on the joint: the load case of input
// item 1670 (1 the larger of both cases, 3 the first, 4 the second) from
// the Master Array cells of components 122 (moments, ft-lbf or N-m) and
// 129 (forces); typed items 1668 (M) and 1669 (F) win.
struct ExternalLoads {
    float moment = 0, force = 0;
};

ExternalLoads external_loads() {
    ExternalLoads e;
    const int selector = trunc_to_int(X(1670));
    if (selector == 1) {
        e.moment = std::max(ZDIMI(comp::GENERAL_LOADS), ZDIMJ(comp::GENERAL_LOADS));
        e.force = std::max(A(16, comp::SHELL_SIDE_2), A(17, comp::SHELL_SIDE_2));
    } else if (selector == 3) {
        e.moment = ZDIMI(comp::GENERAL_LOADS);
        e.force = A(16, comp::SHELL_SIDE_2);
    } else if (selector == 4) {
        e.moment = ZDIMJ(comp::GENERAL_LOADS);
        e.force = A(17, comp::SHELL_SIDE_2);
    }
    e.moment *= RC(11) <= 1 ? 12.0f : 1000.0f;
    if (X(1668) > 0) e.moment = X(1668);
    if (X(1669) > 0) e.force = X(1669);
    e.moment = std::max(e.moment, 0.0f);
    e.force = std::max(e.force, 0.0f);
    return e;
}

}  // namespace

// The hub allowable Sn of a side: the neck's allowable over its joint
// efficiency divisor (the CYL_ALLOWABLE and CYL_EFFICIENCY_DIVISOR words of
// the neck or body block); the cold allowable `cold_word` in the
// new-and-cold mode.
float neck_allowable(const Spcfl& s, int first, int cold_word) {
    const float given_divisor = ca(fca::cylinder_word(first, fca::CYL_EFFICIENCY_DIVISOR));
    const float divisor = given_divisor > 0 ? given_divisor : 1.0f;
    const float sn = ca(fca::cylinder_word(first, fca::CYL_ALLOWABLE)) / divisor;
    if (s.mode == 1 && ca(cold_word) != 0) return ca(cold_word);
    return sn;
}

// One evaluation of a fixed layout: seating widths, bolt loads and areas,
// the bolt count grown to the area, the gasket width checks, and the flange
// load routine for the flange and the mating flange.
Evaluation evaluate(Spcfl& s, bool design) {
    Evaluation ev;
    const bool count_given = ca(fca::BOLT_COUNT) > 0 || !design;
    const ExternalLoads ext = external_loads();
    const float me = ext.moment;
    const float fa = ext.force;
    for (int widen = 0; widen < 10; ++widen) {
        const GasketSide fl = gasket_side(s, false, me, fa, 0);
        const GasketLoads& gl = fl.gl;
        const float g = fl.g;
        XFL(xfl::G_REACTION) = g;
        XFL(xfl::EXT_MOMENT) = me;
        XFL(xfl::EXT_FORCE) = fa;
        XFL(xfl::PE) = fl.pe;
        cell::flange_equivalent_pressure() = fl.pe;
        XFL(xfl::RIB_LENGTH) = fl.rib_length;
        XFL(xfl::RIB_WIDTH) = fl.rib_width;
        XFL(xfl::RIB_GASKET_WIDTH) = s.rib_gasket_width;
        ev.g = g;
        GasketSide mt;
        if (s.mating) {
            mt = gasket_side(s, true, me, fa, g);
            XFL(xfl::G_MATING) = mt.g;
            XFL(xfl::PE_MATING) = mt.pe;
            cell::mating_flange_equivalent_pressure() = mt.pe;
            XFL(xfl::RIB_WIDTH_MATING) = mt.rib_width;
            XFL(xfl::RIB_LENGTH_MATING) = mt.rib_length;
            ev.g_m = mt.g;
        }
        // The governing operating load, at least the given minimum.
        const float wm1 = std::max({gl.wm1, mt.gl.wm1, ca(fca::MIN_BOLT_LOAD)});
        const float wm2 = std::max(gl.wm2, mt.gl.wm2);
        float am = std::max({ca(fca::MIN_BOLT_AREA), gl.am, mt.gl.am});
        // Bolt count grown to the area (by fours, within the spacing).
        float ab = s.n * s.root;
        int ratio_steps = 0;
        const bool standard = s.family >= 7;
        // Item 171 = 2: the bolts must also seat the gasket at its y under
        // Ab Sa.
        const bool seat_growth = trunc_to_int(X(171)) == 2;
        const auto unseated = [&](float area) {
            if (!seat_growth) return false;
            float clearance = 0, stress = 0;
            B_GASKET_STRESS(s.g8 - 2.0f * s.width, s.g8, area, s.sa, 0, kPi6,
                            ca(fca::GASKET_MATERIAL), 0, clearance, stress);
            return stress < s.y;
        };
        bool short_of_seating = false;
        // The growth ends on the largest count by spacing, and in any case
        // after a bounded number of steps (a float count stops growing).
        int count_steps = 0;
        while (!count_given && !standard &&
               (ab < am || (ab / am < s.ratio && ratio_steps < 10) || unseated(ab))) {
            if (s.n + 4 > s.nmax) {
                short_of_seating = unseated(ab);
                break;
            }
            if (++count_steps > kBoltCountStepBound) {
                B_EMIT_MESSAGE(kMsgFlangeBound, msg::LIMIT, s.n,
                               static_cast<float>(kBoltCountStepBound));
                s.bounded = true;
                ev.area_ok = false;
                return ev;
            }
            if (ab >= am && !unseated(ab)) ++ratio_steps;
            s.n += 4;
            ab = s.n * s.root;
        }
        s.a_prev = ab;
        ev.area_ok = (ab >= am || count_given) && !short_of_seating;
        // Bolt-stress mode: the bolts short of area carry the largest bolt
        // load at the stress Wmax/Ab, which stands for Sb and Sa.
        float sb = s.sb, sa = s.sa;
        if (s.bolt_stress && am > ab && ab > 0) {
            const float stress = std::max({gl.wm1, gl.wm2, mt.gl.wm1, mt.gl.wm2}) / ab;
            sb = stress;
            sa = stress;
            XFL(xfl::SB) = stress;
            XFL(xfl::SA) = stress;
            const int bolting = trunc_to_int(ca(fca::BOLTING_COMPONENT));
            B_EMIT_MESSAGE(kMsgBoltStress, msg::NOTE, stress,
                           bolting >= 1 && bolting <= 200 ? A(21, bolting) : 0.0f);
        }
        const float wload = flange_design_bolt_load(am, ab, sa, s.ab_sa);
        XFL(xfl::BOLT_ROOT_AREA) = s.root;
        XFL(xfl::AB) = ab;
        XFL(xfl::AM_GASKET) = gl.am;
        XFL(xfl::DH) = s.dh;
        XFL(xfl::WELD) = s.weld;
        if (s.mating) XFL(xfl::DH_MATING) = s.m_dh;
        XFL(xfl::AM) = am;
        XFL(xfl::W) = wload;
        XFL(xfl::WM1) = gl.wm1;
        XFL(xfl::WM2) = gl.wm2 * (1.0f + fl.share);
        XFL(xfl::AB_OVER_AM) = am > 0 ? ab / am : 0.0f;
        XFL(xfl::FF_WF) = wload - gl.h;
        if (s.mating) {
            XFL(xfl::AM_GASKET_MATING) = mt.gl.am;
            XFL(xfl::WM1_MATING) = mt.gl.wm1;
            XFL(xfl::WM2_MATING) = mt.gl.wm2 * (1.0f + mt.share);
        }
        if (!ev.area_ok) return ev;
        if (s.mode == 0 && (s.family == 2 || (s.mating && s.m_family == 2))) stub_shear(s, gl.wm1);
        // Minimum gasket width against crushing, Nmin = Ab Sa/(2 pi y G).
        const float nmin = s.gasket_kind == 3 ? 0.0f : minimum_gasket_width(ab, sa, s.y, g);
        XFL(xfl::N_MIN) = nmin;
        // Gasket and rib stress Sg = Ab Sa / (pi N G + 2 br Lr): the rib bears
        // at the contact width its joint-contact load Hp takes.
        const float area = gasket_contact_area(s.width, g, fl.rib_length, fl.rib_width);
        XFL(xfl::GASKET_STRESS) = area > 0 ? ab * sa / area : 0.0f;
        gasket_checks(s, ab, am, design, area);
        if ((ca(fca::OUTSIDE_DIAMETER) > 0 || ca(fca::GASKET_WIDTH) > 0) && s.width < nmin &&
            ca(fca::GASKET_STRESS_ALLOWED) <= 0 && !s.bolt_stress)
            B_EMIT_MESSAGE(kMsgGivenWidthNarrow, msg::WARNING, nmin, s.width);
        if (design && s.width < nmin && ca(fca::GASKET_WIDTH) <= 0 &&
            ca(fca::OUTSIDE_DIAMETER) <= 0) {
            if (!s.widened_once && RC(179) != 0)
                B_EMIT_MESSAGE(kMsgGasketWidened, msg::WARNING, nmin, s.width);
            s.widened_once = true;
            s.width = up(nmin, RC(1));
            s.g8 = s.id + 2.0f * s.width;
            // Both gaskets of kinds 3 and 4 take the width.
            if (s.mating && s.kind >= 3) {
                s.m_width = s.width;
                s.m_g8 = s.g8;
            }
            continue;
        }
        // The mating gasket of joints with two gaskets.
        const bool two_gaskets =
            s.mating && (s.kind > 2 || (trunc_to_int(X(201)) == 3 && s.comp == 21));
        if (two_gaskets && s.m_y != 0 && trunc_to_int(s.m_gasket_kind) != 3) {
            const float nmin_m = minimum_gasket_width(ab, sa, s.m_y, mt.g);
            XFL(xfl::N_MIN_MATING) = nmin_m;
            const float area_m = gasket_contact_area(s.m_width, mt.g, mt.rib_length, mt.rib_width);
            XFL(xfl::GASKET_STRESS_MATING) = area_m > 0 ? ab * sa / area_m : 0.0f;
            if (ca(fca::GASKET_STRESS_ALLOWED_MATING) > 0 &&
                XFL(xfl::GASKET_STRESS_MATING) > ca(fca::GASKET_STRESS_ALLOWED_MATING)) {
                const float entry = RC(10);
                RC(10) = static_cast<float>(s.m_comp);
                B_EMIT_MESSAGE(kMsgGasketStressOver, msg::WARNING, XFL(xfl::GASKET_STRESS_MATING),
                               ca(fca::GASKET_STRESS_ALLOWED_MATING));
                RC(10) = entry;
            }
            if (design && s.m_width < nmin_m && ca(fca::GASKET_WIDTH_MATING) <= 0 &&
                ca(fca::OUTSIDE_DIAMETER) <= 0) {
                if (!s.widened_once && RC(179) != 0)
                    B_EMIT_MESSAGE(kMsgGasketWidened, msg::WARNING, nmin_m, s.m_width);
                s.widened_once = true;
                s.m_width = up(nmin_m, RC(1));
                s.m_g8 = s.m_id + 2.0f * s.m_width;
                if (s.kind == 4) {
                    s.width = s.m_width;
                    s.g8 = s.m_g8;
                }
                continue;
            }
        }
        // The flange: loads, moments, stresses and thickness.
        auto& gf = engine().flange_tables.gasket_factors;
        gf(1) = fl.b;
        gf(2) = s.m;
        gf(3) = fl.rib_length;
        gf(4) = fl.rib_width;
        gf(5) = s.y;
        // Standard flanges: their moments only, no thickness design.
        if (standard) {
            standard_moments(s, fl, wm1, wload);
            ev.ok = true;
            return ev;
        }
        const Loads loads{sb, sa, am, wm2, wm1, ab};
        ev.t = flange_call(s, flange_side(s), fl, loads, design);
        ev.ok = ev.t > 0;
        // The flange's own copy of its load, moment and stress block (words
        // 181 to 260), kept whether or not a mating flange follows: the
        // flange's column 18 (its bolt load W), the stationary tubesheets'
        // flange moments, bolt loads and G, and a nozzle flange's weld size w
        // (word 186) read the flange's own values there.
        keep_own_flange_block();
        if (!s.mating || !(s.m_sfo > 0)) return ev;
        // The mating flange.
        if (s.m_type == 31 || s.m_type == 32) XFL(xfl::CORROSION_MATING) = 0;
        // The load routine reads the neck floor and provided wall (columns
        // 22, 23) of the current component: the mating flange's own.
        const float entry = RC(10);
        if (s.m_comp > 0) RC(10) = static_cast<float>(s.m_comp);
        ev.t_m = flange_call(s, mating_side(s), mt, loads, design);
        RC(10) = entry;
        ev.ok = ev.ok && ev.t_m > 0;
        return ev;
    }
    B_EMIT_MESSAGE(kMsgFlangeBound, msg::LIMIT, s.width, 10);
    return ev;
}

// The bolt-size search: the smallest bolt size whose bolts carry the load
// within the spacing limits; for it, the gasket diameter of least flange
// thickness (a later equal one replacing the candidate).
bool design_search(Spcfl& s, const BOLT_TABLE& bt) {
    s.a_prev = 0;
    s.exhausted = false;
    for (s.size = first_size(bt); s.size <= bt.rows; ++s.size) {
        if (spfl_debug_on()) write_spfl_record(" After label 110");
        s.widened_once = false;
        s.width = s.width0;
        s.id = s.id0;
        s.m_width = s.m_width0;
        s.m_id = s.m_id0;
        if (!layout(s, bt, s.a_prev > 0)) continue;
        Evaluation ev = evaluate(s, true);
        if (s.bounded) return false;
        if (!ev.area_ok) continue;
        if (!ev.ok) return false;
        // A retained-ring gasket: no candidate, the first complete layout.
        if (s.retained || s.full_face) return true;
        // The candidate: the least total thickness t + t' whose thicker
        // flange reaches the gasket lever arm (C - G)/2 times the factor.
        struct Candidate {
            float w, n, g8, m_w, m_g8;
        } best{s.width, s.n, s.g8, s.m_width, s.m_g8};
        float best_t = 9999;
        const float factor = RC(177) > 0 ? RC(177) : 1.0f;
        const float gstep = RC(248) != 0 ? RC(248) : RC(1);
        bool have = false;
        for (int g = 0; g < kGasketSteps && ev.ok; ++g) {
            if (spfl_debug_on()) write_spfl_record(" After label 210");
            const float tmax = std::max(ev.t, ev.t_m) * factor;
            bool reaches = tmax >= (s.c - ev.g) / 2.0f;
            if (s.mating && s.kind == 4) reaches = reaches && tmax >= (s.c - ev.g_m) / 2.0f;
            if ((!have || reaches) && ev.t + ev.t_m <= best_t) {
                have = true;
                best_t = ev.t + ev.t_m;
                best = {s.width, s.n, s.g8, s.m_width, s.m_g8};
            }
            s.g8 += gstep;
            if (s.mating) s.m_g8 += gstep;
            const bool fits = s.g8 <= s.gmax || (s.mating && s.m_g8 <= s.gmax);
            if (ca(fca::GASKET_OD) > 0 || !fits || !(gstep > 0)) break;
            s.id = s.g8 - 2.0f * s.width;
            if (s.mating) s.m_id = s.m_g8 - 2.0f * s.m_width;
            ev = evaluate(s, true);
        }
        if (s.bounded) return false;
        s.width = best.w;
        s.n = best.n;
        s.g8 = best.g8;
        s.id = s.g8 - 2.0f * s.width;
        s.m_width = best.m_w;
        s.m_g8 = best.m_g8;
        s.m_id = s.m_g8 - 2.0f * s.m_width;
        return evaluate(s, true).ok;
    }
    s.exhausted = true;
    return false;
}

}  // namespace hx::spcfl
