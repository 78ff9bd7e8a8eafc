// Designed flange, step 2: geometry defaults by flange type: bores, necks,
// welds, hubs and hub bases, the smallest gasket inside diameters and the
// default gasket widths, the pass-partition rib factors, and the neck of an
// integral ring checked as a cylinder (UG-27).
#include <algorithm>
#include <cmath>

#include "data/component_arrays.h"
#include "data/components.h"
#include "parts/flanges/designed_flange_work.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/flanges/flange_fabrication.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/flange_sizing_helpers.h"
#include "parts/shells/cylinder_thickness.h"
#include "run/messages.h"
#include "util/float_to_int.h"

namespace hx::spcfl {

namespace {

inline constexpr int64_t kMsgCylinderThin = 803;
inline constexpr int64_t kMsgSteepHub = 228;
// Words of the attached-cylinder checks: the flange's 392-400 required
// thickness (twice), pressure, outside radius (0), inside radius, allowable,
// joint efficiency, corrosion, tolerance, and 417 its cladding; the mating
// flange's 403, 404 required thickness, 409 pressure, 410 allowable, 418
// cladding, 419 radius, 420 joint efficiency; 422 the paired material's
// allowable was used.
inline constexpr int kXflCylOutsideRadius = 395;
inline constexpr int kXflPairedAllowable = 422;

// Weld, hub and hub base of one side: the fillet weld w (w0 for types 16,
// 17 and 24, else at least 0.354 in and tw/0.707 on the nominal wall tw),
// the ring weld of type 15, the hub of a hubbed flange (length at least 1.5 times the nominal
// neck, slope 0.325 when not given or above 1/3 without a given outside
// diameter).
struct Side {
    float dh = 0, weld = 0, hub = 0, slope = 0;
};

Side side_geometry(int type, int family, float dn, float tw, float w0, int first_word,
                   float nominal, int steep_item) {
    const float l = lf();
    const float step = RC(1);
    Side r;
    const float weld_given = ca(fca::flange_word(first_word, fca::WELD));
    if (type == 16 || type == 17 || type == 24)
        r.weld = w0;
    else
        r.weld = up(std::max(0.354f * l, tw / 0.707f), step);
    if (weld_given > 0) r.weld = weld_given;
    r.dh = dn + 2.0f * r.weld;
    if (family == 1 && type == 15) {
        const float ring = weld_given > 0 ? weld_given : up(std::max(0.25f * l, 0.25f * tw), step);
        r.dh = dn + 2.0f * ring;
    }
    if (family == 4) r.dh = dn;
    if (family == 3) {
        const float hmin = up(1.5f * nominal - 0.00001f, step);
        float h = RC(104) > 0 ? up(RC(104) * RC(31), step) : up(0.75f * l, step);
        if (h < hmin) h = hmin;
        if (ca(fca::flange_word(first_word, fca::HUB_LENGTH)) > 0)
            h = ca(fca::flange_word(first_word, fca::HUB_LENGTH));
        float sl = ca(fca::flange_word(first_word, fca::HUB_SLOPE));
        if (sl > 1.0f / 3.0f && ca(fca::OUTSIDE_DIAMETER) <= 0) sl = 0;
        if (sl > 1.0f / 3.0f && ca(fca::OUTSIDE_DIAMETER) > 0 && trunc_to_int(X(steep_item)) != 2)
            B_EMIT_MESSAGE(kMsgSteepHub, msg::ERROR, 0.33333334f, sl);
        if (sl <= 0) sl = 0.325f;
        r.hub = h;
        r.slope = sl;
        r.dh = dn + 2.0f * h * sl;
    }
    return r;
}

// Smallest gasket inside diameter by flange type: the neck plus the
// diameter step for slip-on rings, else the bore.
float gasket_min_id(int type, float bore, float dn) {
    if (type == 11 || type == 16 || type == 21 || type == 24) return dn + RC(2);
    return bore;
}

// Smallest gasket inside diameter of a lap joint: outside the stub (its outside
// diameter, own or mating, else the neck plus the diameter step) and the lap-ring weld.
float lap_min_id(int stub_word, float dn, float w0) {
    return (ca(stub_word) > 0 ? ca(stub_word) : dn + RC(2)) + 2.0f * w0;
}

// The inside diameter with word 20 added, to 0.1 in SI and metric jobs
// (300.03 -> 300.0, 300.07 -> 300.1), rounded up to the diameter step.
float rounded_id(float id) {
    id += ca(fca::GASKET_ID_ADDITION);
    if (RC(11) > 1) {
        const float tenths = id * 10.0f;
        const float whole = std::floor(tenths);
        id = (tenths - whole < 0.5f ? whole : whole + 1.0f) / 10.0f;
    }
    return up(id, RC(2));
}

// Pipe under-tolerance of a wall of nominal thickness t: a pipe or tube
// (product form 50 or below, or 102) is taken at 87.5 % of its wall, so the
// bore grows by a = 0.25 t (12.5 % on each face); integral rings 41 and 42
// and plate forms take none. A material without a form code takes none.
float pipe_allowance(float material, float t, int type) {
    if (!(material > 0) || type == 41 || type == 42) return 0.0f;
    const float form = fetch_header_word(material, 4);
    return form >= 1 && (form <= 50 || form == 102) ? 0.25f * t : 0.0f;
}

// The bore of a clad cylinder of nominal wall t and outside diameter od with
// cladding tc: the cladding counts by r = min(1, Sc/S), column 26 of the
// base cylinder over column 20 of component (flange + 14) (no credit when
// that allowable is unknown), or fully when it is a separate layer.
float clad_bore(float t, float od, float tc, int base_cyl, int comp, float a, bool layer) {
    if (layer) return od + 2.0f * tc - 2.0f * t + a;
    const float s = comp + 14 <= 200 ? A(20, comp + 14) : 0.0f;
    const float r = s > 0 ? std::min(1.0f, A(26, base_cyl) / s) : 0.0f;
    const float te = t - tc + r * tc;
    return od - 2.0f * te + a;
}

// The weld w0' attaching the mating flange or lap ring to its shell, sized
// by B_FLG_ATTACH_WELD when the design asks for it (pressure case 1, a
// mating neck, run-control cell 118 = 2 or item 1016 = 1) and always for the
// partner part of item 201 = 3; else w0' as it is. The shell wall is the one
// given at the flange (item 86 or column 19 of the shell), else the body
// cylinder's corroded wall.
float attachment_weld(const Spcfl& s, float w0m, float shell_wall) {
    const bool partner = trunc_to_int(X(201)) == 3;
    const bool asked = trunc_to_int(ca(fca::PRESSURE_CASE)) == 1 && s.m_g0 > 0 && s.mode == 0 &&
                       (trunc_to_int(RC(118)) == 2 || trunc_to_int(X(1016)) == 1);
    if (!asked && !partner) return w0m;
    AttachWeld w;
    w.w = w0m;
    w.leg = X(1927) > 0 && D(1927) == 1 ? X(1927) : RC(119) * RC(31);
    if (!(w.leg > 0)) w.leg = RC(19);
    float wall = shell_wall > 0 ? shell_wall - ca(fca::BODY_CORROSION)
                                : ca(fca::BODY_T) - ca(fca::BODY_CORROSION);
    float wall_sum = ca(fca::BODY_REQUIRED_NET_T) + ca(fca::BODY_UNDERTOLERANCE);
    if (partner) {
        wall = ZTKS(comp::FRONT_HEAD_CYLINDER) - ca(fca::NECK_CORROSION);
        wall_sum = ca(fca::NECK_REQUIRED_NET_T) + ca(fca::NECK_UNDERTOLERANCE);
    }
    B_FLG_ATTACH_WELD(w, wall, wall_sum);
    return w.w;
}

// Attached-cylinder check of an integral ring (flange types 41 and 42, and a
// mating flange of family 3 or 4), design mode: the neck is a cylinder under
// its side's pressure, UG-27(c)(1) with the inside radius and the pipe
// under-tolerance. A provided thickness (array 23) below the requirement
// gives warning 803; its net thickness becomes the neck thickness.
struct CylinderCheck {
    int comp = 0;  // the flange whose neck is checked
    float p = 0, corrosion = 0, radius = 0, tol = 0, allow = 0, material = 0, temp = 0, g0 = 0;
    int radiography_comp = 125;
    // The seam's joint efficiency: that of the adjoining cylinder as its
    // calculation took it, or that given for the end welded on in its place;
    // 0 takes the side's radiography default.
    float efficiency = 0;
};
// XFL words of one check: required thickness (twice), pressure, inside
// radius, allowable, joint efficiency, cladding; the flange's own check also
// its corrosion and tolerance (0 for the mating flange's, which has none).
struct CylinderWords {
    int required, required2, pressure, radius, allowable, efficiency, cladding;
    int corrosion = 0, tolerance = 0;
};
inline constexpr CylinderWords kFlangeCylinderWords{392, 393, 394, 396, 397, 398, 417, 399, 400};
inline constexpr CylinderWords kMatingCylinderWords{403, 404, 409, 419, 410, 420, 418};

// The neck thickness after the check.
float cylinder_check(const CylinderCheck& c, const CylinderWords& w) {
    const int comp = c.comp;
    const float clad = ZDIMF(comp);
    const float corr = clad > 0 ? 0.0f : c.corrosion;
    const int rt = trunc_to_int(ZDIMB(c.radiography_comp));
    float e = c.efficiency;
    if (!(e > 0)) e = rt >= 3 ? 1.0f : rt == 2 ? 0.85f : 0.7f;
    float allow = c.allow;
    float left = 0, right = 0;
    B_MATL_PAIR_LOOKUP(c.material, left, right);
    if (right > 0 && right != c.material) {
        allow = design_stress_from_fetch(fetch(5, right, c.temp), right);
        XFL(kXflPairedAllowable) = 1;
    }
    const float tr = B_CYL_THICK(c.p, 0, c.radius, allow, e, corr, c.tol);
    XFL(w.required) = tr;
    XFL(w.required2) = tr;
    XFL(w.pressure) = c.p;
    XFL(w.radius) = c.radius;
    XFL(w.allowable) = allow;
    XFL(w.efficiency) = e;
    XFL(w.cladding) = clad;
    if (w.corrosion > 0) {
        XFL(w.corrosion) = corr;
        XFL(w.tolerance) = c.tol;
    }
    float g0 = c.g0;
    const float provided = A(23, comp);
    if (provided > 0) {
        g0 = clad > 0 ? provided - clad : provided - corr - c.tol;
        A(22, comp) = g0;
        A(30, comp) = provided;
        if (tr > provided) {
            const float entry = RC(10);
            RC(10) = static_cast<float>(comp);
            B_EMIT_MESSAGE(kMsgCylinderThin, msg::WARNING, provided, tr);
            RC(10) = entry;
        }
    } else {
        A(22, comp) = g0;
        A(30, comp) = g0 + (clad > 0 ? clad : corr + c.tol);
    }
    A(18, comp + 14) = std::max(A(30, comp), tr);
    return g0;
}

// The neck thickness a check left: g0 replaced (and its XFL word), and a
// hubbed flange's neck and hub base (rise h s) widened by the change on
// each face.
void take_checked_neck(float g0, float& side_g0, int word, bool hubbed, float& dn, float& dh,
                       float rise) {
    const float delta = g0 - side_g0;
    side_g0 = g0;
    XFL(word) = g0;
    if (hubbed) {
        dn += 2.0f * delta;
        dh = dn + 2.0f * rise;
    }
}

}  // namespace

// The lap width s of a lap joint: the larger of the gasket width and the
// lap width option (cell 123 x cell 31 in a design run, 1/2 in when not
// positive).
float lap_width(float gasket_width) {
    float lap = RC(123) * RC(31);
    if (!(lap > 0)) lap = 0.5f * lf();
    return std::max(gasket_width, lap);
}

// Geometry defaults: bores, necks, welds, hub bases, smallest gasket inside
// diameters and the default gasket widths of the flange and the mating
// flange.
void geometry(Spcfl& s) {
    const float l = lf();
    const float step = RC(1);
    // Column 25 of component 8 = 2: the cladding is a separate layer and
    // counts fully.
    const bool clad_layer = trunc_to_int(cell::clad_plate_kind()) == 2;
    // Flange side: the neck of words 171-184, the bore grown by a pipe's
    // under-tolerance, with cladding credit on a clad channel or cover neck.
    const float a_n = pipe_allowance(ca(fca::NECK_MATERIAL), ca(fca::NECK_T), s.type);
    s.tol = a_n / 2.0f;
    s.bore = ca(fca::NECK_ID) + a_n;
    const int clad_cyl = s.comp == 17 ? 2 : s.comp == 18 ? 3 : s.comp == 23 ? 4 : 0;
    if (s.mode == 0 && clad_cyl > 0 && ZDIMF(s.comp) > 0)
        s.bore = clad_bore(ca(fca::NECK_T), ca(fca::NECK_OD), ZDIMF(s.comp), clad_cyl, s.comp, a_n,
                           clad_layer);
    if (s.mode == 1) s.bore = ca(fca::NECK_OD) - 2.0f * ca(fca::NECK_T) + a_n;
    s.dn = ca(fca::NECK_OD);
    const float c2 = A(27, comp::FRONT_HEAD_CYLINDER);
    if (c2 > 0 && !clad_layer) {
        const float f2 = cell::cylinder_clad_credit_ratio(comp::FRONT_HEAD_CYLINDER);
        s.g0 = ca(fca::NECK_T) - c2 + f2 * c2;
        s.g_net = ca(fca::NECK_T) - c2 - s.tol - ca(fca::NECK_CORROSION) - f2 * c2;
    } else {
        s.g0 = (ca(fca::NECK_OD) - ca(fca::NECK_ID)) / 2.0f;
        s.g_net = ca(fca::NECK_T) - s.tol - ca(fca::NECK_CORROSION) - c2;
    }
    if (s.mode == 1) s.g0 = ca(fca::NECK_T);
    if (s.comp >= 1 && s.comp <= 200) A(29, s.comp) = s.tol;
    XFL(xfl::NECK_G0) = s.g0;
    // The welds are sized on the nominal neck wall in every mode (the welds
    // of Fig. 2-4 follow tn; a corroded wall would give the design a smaller
    // weld, hub base and bolt circle than the new-and-cold check finds).
    const float tw = ca(fca::NECK_T) > 0 ? ca(fca::NECK_T) : s.g0;
    const float w0 = up(0.7f * tw / 0.707f, step);
    // The hub-length floor is 1.5 times the nominal neck, or the clad neck.
    const float nominal = c2 > 0 && !clad_layer ? s.g0 : ca(fca::NECK_T);
    const Side f = side_geometry(s.type, s.family, s.dn, tw, w0, fca::TYPE, nominal, 591);
    s.w0 = s.type == 32 ? 0.0f : w0;
    s.weld = f.weld;
    s.dh = f.dh;
    s.hub = f.hub;
    s.slope = f.slope;
    XFL(xfl::HUB_LENGTH) = s.hub;
    XFL(xfl::HUB_SLOPE) = s.slope;
    float m_id = 0;
    if (s.mating) {
        // The body cylinder of words 221-234 is the mating neck: its bore
        // grown by a pipe's under-tolerance, with cladding credit on a clad
        // shell at flanges 21 and 22.
        const float a = pipe_allowance(ca(fca::BODY_MATERIAL), ca(fca::BODY_T), s.type);
        s.m_tol = a / 2.0f;
        s.m_bore = ca(fca::BODY_ID) + a;
        if (s.mode == 0 && (s.comp == 21 || s.comp == 22) && ZDIMF(s.comp) > 0)
            s.m_bore = clad_bore(ca(fca::BODY_T), ca(fca::BODY_OD), ZDIMF(s.comp), 1, s.comp, a,
                                 clad_layer);
        if (s.mode == 1) s.m_bore = ca(fca::BODY_OD) - 2.0f * ca(fca::BODY_T) + a;
        const float c1 = A(27, comp::SHELL);
        s.m_g0 = c1 > 0 && !clad_layer
                     ? ca(fca::BODY_T) - c1 + cell::cylinder_clad_credit_ratio(comp::SHELL) * c1
                     : (ca(fca::BODY_OD) - ca(fca::BODY_ID)) / 2.0f;
        s.m_dn = ca(fca::BODY_OD);
        // A shell wall given at the flange (item 86, or column 19 of the
        // shell) makes the mating neck, on the shell's inside diameter.
        float shell_wall = 0;
        if (s.comp != 19 && s.comp != 20) {
            if (X(86) > 0) shell_wall = X(86);
            if (A(19, comp::SHELL) > 0) shell_wall = A(19, comp::SHELL);
            if (shell_wall > 0) {
                s.m_g0 = shell_wall - ca(fca::BODY_CORROSION);
                s.m_dn = 2.0f * shell_wall + ZDIMH(comp::SHELL);
            }
        }
        if (s.mode == 1) s.m_g0 = ca(fca::BODY_T);
        XFL(xfl::NECK_G0_MATING) = s.m_g0;
        const bool full_weld = s.kind == 2 && trunc_to_int(ca(fca::FULL_WELD)) == 1;
        const float tw_m = shell_wall > 0        ? shell_wall
                           : ca(fca::BODY_T) > 0 ? ca(fca::BODY_T)
                                                 : s.m_g0;
        const float w0m =
            attachment_weld(s, up((full_weld ? 1.0f : 0.7f) * tw_m / 0.707f, step), shell_wall);
        const float m_nominal = c1 > 0 && !clad_layer ? s.m_g0 : ca(fca::BODY_T);
        const Side m = side_geometry(s.m_type, s.m_family, s.m_dn, tw_m, w0m, fca::TYPE_MATING,
                                     m_nominal, 579);
        s.m_dh = s.kind == 2 && s.m_family != 3 && s.m_family != 4 ? s.m_dn + 2.0f * w0m : m.dh;
        s.m_hub = m.hub;
        s.m_slope = m.slope;
        XFL(xfl::DH_MATING) = s.m_dh;
        XFL(xfl::WELD_MATING) = m.weld;
        XFL(xfl::HUB_LENGTH_MATING) = s.m_hub;
        XFL(xfl::HUB_SLOPE_MATING) = s.m_slope;
        m_id = gasket_min_id(s.m_type, s.m_bore, s.m_dn);
        s.m_w0 = s.m_type == 32 ? 0.0f : w0m;
        if (s.m_family == 2) m_id = lap_min_id(fca::STUB_OD_MATING, s.m_dn, s.m_w0);
        s.m_dh_neck = s.m_dh;
    }
    s.dh_neck = s.dh;
    // Smallest gasket inside diameter; an inner ring sits inside the sealing
    // element.
    float id =
        s.family == 2 ? lap_min_id(fca::STUB_OD, s.dn, s.w0) : gasket_min_id(s.type, s.bore, s.dn);
    if (inner_ring_gasket(ca(fca::GASKET_MATERIAL)) ||
        inner_ring_gasket(ca(fca::GASKET_MATERIAL_MATING))) {
        const InnerRing r =
            B_GASKET_WIDTH_DEFAULT(id, inner_ring_gasket(ca(fca::GASKET_MATERIAL_MATING)));
        XFL(xfl::INNER_RING_WIDTH) = r.width;
        XFL(xfl::INNER_RING_DIAMETER) = r.diameter;
        XFL(xfl::INNER_RING_WIDTH_MATING) = r.mating_width;
        XFL(xfl::INNER_RING_DIAMETER_MATING) = r.mating_diameter;
        id = r.inside_diameter;
        if (inner_ring_gasket(ca(fca::GASKET_MATERIAL_MATING)))
            m_id = std::max(m_id, r.inside_diameter);
    }
    s.id = rounded_id(id);
    s.m_id = s.id;
    // Joint kinds 3 and 4: each gasket its own minimum; kind 3 takes the
    // larger for both.
    if (s.mating && s.kind >= 3) {
        s.m_id = rounded_id(m_id);
        if (s.kind == 3) s.id = s.m_id = std::max(s.id, s.m_id);
    }
    const float dmax = std::max(s.dn, s.m_dn) / l;
    const float nd = up(dmax > 24 ? 0.5f * l : 0.375f * l, step);
    s.width = ca(fca::GASKET_WIDTH) > 0 ? ca(fca::GASKET_WIDTH) : nd;
    s.m_width =
        ca(fca::GASKET_WIDTH_MATING) > 0
            ? ca(fca::GASKET_WIDTH_MATING)
            : (ca(fca::OUTSIDE_DIAMETER) > 0 && ca(fca::GASKET_WIDTH) > 0 ? ca(fca::GASKET_WIDTH)
                                                                          : nd);
}

// Pass-partition ribs: the rib factor f_r from the pass count and the rib
// code (-1, -2, -3), the rib gasket width wr (3/8 in on a bore above 23.5
// in, else 1/4 in) and the effective rib width br.
void rib_factors(Spcfl& s) {
    const float l = lf();
    const float n = ca(fca::PASS_COUNT);
    const int code = trunc_to_int(ca(fca::RIB_LENGTH));
    float a = 0, b = 0;
    if (code == -1) {
        a = 0.25f * (n - 2.0f) + 1.0f;
        b = (n - 2.0f) / 2.0f;
    } else if (code == -2) {
        a = n / 2.0f;
        b = 0.25f * n + 1.0f;
    } else if (code == -3) {
        a = n / 2.0f;
        b = (n - 2.0f) / 2.0f;
    }
    XFL(xfl::RIB_FACTOR_A) = a;
    XFL(xfl::RIB_FACTOR_B) = b;
    const int comp = s.comp;
    const float c = (comp == 17 || comp == 19) ? a : std::max(a, b);
    if (comp != 18 && comp != 20) b = c;
    float fr = trunc_to_int(X(202)) == 7 ? a : b;
    if (fr == 0) fr = (2.0f + n) / 4.0f;
    if (n <= 1) fr = 0;
    if (n == 2 && (comp == 18 || comp == 20 || comp == 25)) fr = 0;
    if (n == 3) fr = 0.8f;
    if ((comp >= 21 && comp <= 23) || (comp >= 81 && comp <= 90)) fr = 0;
    if (trunc_to_int(RC(163)) == 1 || trunc_to_int(X(1767)) == 2) fr = 0;
    s.rib_factor = fr;
    if (!(fr > 0)) {
        s.rib_gasket_width = 0;
        s.rib_width = 0;
        return;
    }
    s.rib_gasket_width =
        ca(fca::NECK_OD) - 2.0f * ca(fca::NECK_T) > 23.5f * l ? 0.375f * l : 0.25f * l;
    const float typed = comp >= 17 && comp <= 20 ? X(1146) : X(1147);
    s.rib_width = typed > 0                ? typed
                  : ca(fca::RIB_WIDTH) > 0 ? ca(fca::RIB_WIDTH)
                                           : s.rib_gasket_width / 2.0f;
}

// The checks of one call: the flange of type 41 or 42 (flanges 21 and 22 on
// the shell side, the others on their own side, the joint efficiency of the
// adjoining cylinder or else of its end), and a mating flange of family 3
// or 4 on the shell side. A changed neck thickness widens the neck and the
// hub base of a hubbed flange by the difference on each face.
void attached_cylinder_checks(Spcfl& s) {
    const int comp = s.comp;
    if ((s.type == 41 || s.type == 42) && comp >= 1 && comp <= 186) {
        CylinderCheck c;
        c.comp = comp;
        c.allow = s.sfo;
        c.material = ca(fca::MATERIAL);
        c.temp = s.temp;
        c.tol = s.tol;
        c.g0 = s.g0;
        if (comp == 21 || comp == 22) {
            c.p = XFL(xfl::PRESSURE_MATING) + XFL(xfl::PE_MATING);
            c.corrosion = s.mode == 1 ? 0.0f : ca(fca::BODY_CORROSION);
            c.radius = (s.mating ? s.m_bore : ca(fca::BODY_ID)) / 2.0f;
            c.radiography_comp = 124;
            c.efficiency = cell::cylinder_joint_efficiency(comp::SHELL);
        } else {
            c.p = XFL(xfl::PRESSURE) + XFL(xfl::PE);
            c.corrosion = s.corrosion;
            c.radius = s.bore / 2.0f;
            const int cyl = (comp == 17 || comp == 19) ? 2 : (comp == 18 || comp == 20) ? 3 : 4;
            // Without the cylinder the flange is welded to its end (head 5,
            // 6 or 7), whose seam has the efficiency the job gives the head.
            c.efficiency = ZMAT(cyl) > 0 ? cell::cylinder_joint_efficiency(cyl)
                                         : cell::given_joint_efficiency(cyl + 3);
        }
        const float g0 = cylinder_check(c, kFlangeCylinderWords);
        XFL(kXflCylOutsideRadius) = 0;
        // A neck left above its net wall gn: the hub-length floor is 1.5
        // times that neck plus its corrosion allowance.
        if (s.family == 3 && ca(fca::HUB_LENGTH) <= 0 && g0 > s.g_net) {
            const float hmin = up(1.5f * (ca(fca::NECK_CORROSION) + g0) - 0.00001f, RC(1));
            if (s.hub < hmin) {
                s.hub = hmin;
                XFL(xfl::HUB_LENGTH) = hmin;
            }
        }
        take_checked_neck(g0, s.g0, xfl::NECK_G0, s.family == 3, s.dn, s.dh, s.hub * s.slope);
    }
    if (s.mating && (s.m_family == 3 || s.m_family == 4) && s.m_comp >= 1 && s.m_comp <= 186 &&
        ZMAT(s.m_comp) > 0) {
        CylinderCheck c;
        c.comp = s.m_comp;
        c.allow = s.m_sfo;
        c.material = ca(fca::MATERIAL_MATING);
        c.temp = s.temp_m;
        c.tol = s.m_tol;
        c.g0 = s.m_g0;
        c.p = XFL(xfl::PRESSURE_MATING) + XFL(xfl::PE_MATING);
        c.corrosion = s.m_corrosion;
        c.radius = s.m_bore / 2.0f;
        c.radiography_comp = 124;
        c.efficiency = cell::cylinder_joint_efficiency(comp::SHELL);
        const float g0 = cylinder_check(c, kMatingCylinderWords);
        take_checked_neck(g0, s.m_g0, xfl::NECK_G0_MATING, s.m_family == 3, s.m_dn, s.m_dh,
                          s.m_hub * s.m_slope);
    }
}

}  // namespace hx::spcfl
