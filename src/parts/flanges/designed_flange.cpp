// B_SPCFL for a single flange: materials and allowables, geometry defaults,
// bolting layout by bolt size, gasket seating and bolt loads, the flange
// load routine, the candidate test over the gasket diameters, and the
// results in XFL.
#include "parts/flanges/designed_flange.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/access.h"
#include "material/bolt_series.h"
#include "material/mat_prop.h"
#include "material/mat_prop_hook.h"
#include "parts/flanges/bolt_loads.h"
#include "parts/flanges/bolted_cover.h"
#include "parts/flanges/flange_debug.h"
#include "parts/flanges/flange_fabrication.h"
#include "parts/flanges/flange_loads.h"
#include "parts/flanges/flange_messages.h"
#include "parts/flanges/flange_rating.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/flange_sizing_helpers.h"
#include "parts/flanges/gasket_seat_width.h"
#include "parts/flanges/gasket_stress_limits.h"
#include "parts/flanges/ts_extension.h"
#include "parts/shells/cylinder_thickness.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

inline constexpr int64_t kMsgTableExhausted = 1;
inline constexpr int64_t kMsgTableExhausted29 = 936;
inline constexpr int64_t kMsgMaterialMissing = 235;
inline constexpr int64_t kMsgAreaShort = 244;
inline constexpr int64_t kMsgGasketWidened = 300;
inline constexpr int64_t kMsgFinalAreaShort = 366;
inline constexpr int64_t kMsgGasketStressOver = 766;
inline constexpr int64_t kMsgMinimumArea = 229;
inline constexpr int64_t kMsgGivenCountRatio = 848;
inline constexpr int64_t kMsgGasketBelowInside = 676;
inline constexpr int64_t kMsgCylinderThin = 803;
inline constexpr int64_t kMsgSteepHub = 228;
inline constexpr int64_t kMsgSeatingAreaShort = 212;
inline constexpr int64_t kMsgGasketPressureLimited = 225;
inline constexpr int64_t kMsgCircleBelowNeeded = 232;
inline constexpr int64_t kMsgGivenWidthNarrow = 214;
inline constexpr int64_t kMsgCircleBelowWrench = 863;
inline constexpr int64_t kMsgCircleGrown = 261;
inline constexpr int64_t kMsgSoftGaskets = 277;
inline constexpr int64_t kMsgBoltStress = 730;
inline constexpr int64_t kMsgGivenSeatWidth = 194;
inline constexpr int64_t kMsgMatingGasketNarrow = 323;
inline constexpr int64_t kMsgExtensionThin = 707;
inline constexpr int kCircleGrowths = 50;
inline constexpr int kCircleGrowthWarning = 16;
inline constexpr int kMaterialChecks = 5;
inline constexpr int kBoltSubstitutions = 10;
inline constexpr int kHubPasses = 10;
inline constexpr int kGasketSteps = 200;
inline constexpr int64_t kCostClassGroups = 20;  // run-control cells 521-540
// Words of the attached-cylinder checks: the flange's 392-400 required
// thickness (twice), pressure, outside radius (0), inside radius, allowable,
// joint efficiency, corrosion, tolerance, and 417 its cladding; the mating
// flange's 403, 404 required thickness, 409 pressure, 410 allowable, 418
// cladding, 419 radius, 420 joint efficiency; 422 the paired material's
// allowable was used.
inline constexpr int kXflCylOutsideRadius = 395;
inline constexpr int kXflPairedAllowable = 422;

float ca(int n) {
    return engine().calc_args.word(n);
}
float lf() {
    return RC(100) > 0 ? RC(100) : 1.0f;
}
float up(float x, float step) {
    return B_ROUND_TO_STEP(x, 1, step);
}
float down(float x, float step) {
    return B_ROUND_TO_STEP(x, -1, step);
}

float ambient_temperature() {
    if (RC(24) >= 2) return 20.0f;
    return RC(95) >= 2 ? B_CONV_TEMP(70.0f, 1) : 70.0f;
}

// Word w of the material's header record (kind 1); 0 without a material.
float fetch_header_word(float material, int w) {
    if (!(material > 0)) return 0;
    float t = 70;
    fetch_mat_prop(1, material, t);
    return engine().material.result(w);
}

float fetch(int64_t kind, float material, float temperature, float size = 0) {
    float t = temperature;
    fetch_mat_prop(kind, material, t, size, size);
    return engine().material.result(1);
}

// The size-dependent substitute of a material (kinds 11 and 12): the
// material to use for that thickness or bolt diameter; the material itself
// when there is none.
float substitute(int64_t kind, float material, float size) {
    if (!(material > 0)) return material;
    const float sub = fetch(kind, material, 70, size);
    return sub > 0 ? sub : material;
}

// MATERIAL_SUBSTITUTES entry of a component (1..200).
void note_substitute(float comp, float material) {
    const auto k = static_cast<int64_t>(comp);
    if (k >= 1 && k <= 200 && material > 0)
        engine().flange_tables.material_substitutes(k) = material;
}

// The working values of one call.
struct Spcfl {
    int mode = 0, comp = 0, type = 0, family = 0;
    float p = 0, pm = 0, temp = 0, temp_m = 0, ambient = 70, corrosion = 0;
    float sfo = 0, sfa = 0, sb = 0, sa = 0, e_design = 0, e_ambient = 0;
    float m = 0, y = 0, gasket_t = 0, gasket_kind = 0;
    int64_t sketch = 1, column = 2;
    float bore = 0, dn = 0, g0 = 0, weld = 0, dh = 0, hub = 0, slope = 0, id = 0, width = 0;
    // Pipe under-tolerance of the neck and of the body cylinder; the net
    // neck thickness gn.
    float tol = 0, m_tol = 0, g_net = 0;
    bool ab_sa = false;
    float ratio = 1;
    // Layout of the size being tried.
    int size = 0;
    float d = 0, root = 0, edge = 0, ru = 0, c = 0, a = 0, n = 0, nmax = 0, gmax = 0, g8 = 0;
    float a_prev = 0;
    bool widened_once = false;
    bool exhausted = false;  // the bolt table ran out
    // Pass-partition rib: factor f_r, gasket width wr, effective width br.
    float rib_factor = 0, rib_gasket_width = 0, rib_width = 0;
    bool wrench = false;       // item 1245 = 2: radial distance and wrench clearance
    bool retained = false;     // a retained-ring gasket: the first layout is the result
    bool soft_warned = false;  // message 277 given in this call
    bool bolt_stress = false;  // item 1105 = 2
    bool full_face = false;    // item 961 = 1
    float bolt_temp = 0;
    int kind = 1;  // joint kind
    // The mating flange (CALC_ARGS block from word 71) and its gasket (from
    // word 131); present when its type code has a family.
    bool mating = false;
    int m_type = 0, m_family = 0, m_comp = 0;
    float m_sfo = 0, m_sfa = 0, m_e_design = 0, m_e_ambient = 0, m_corrosion = 0;
    float m_m = 0, m_y = 0, m_gasket_t = 0, m_gasket_kind = 0;
    int64_t m_sketch = 1, m_column = 2;
    float m_bore = 0, m_dn = 0, m_g0 = 0, m_dh = 0, m_hub = 0, m_slope = 0, m_id = 0;
    float m_width = 0, m_g8 = 0;
    // Lap joints: the lap-ring weld sizes w0, w0', the lap width and the
    // hub base diameters before the lap rings widen them.
    float w0 = 0, m_w0 = 0, lap_width = 0, dh_neck = 0, m_dh_neck = 0;
    // Gasket widths and inside diameters each bolt size starts from.
    float width0 = 0, id0 = 0, m_width0 = 0, m_id0 = 0;
};

struct Evaluation {
    bool ok = false;      // the flange load routine ran
    bool area_ok = true;  // Ab reached Am within the spacing limits
    float t = 0, g = 0;
    float t_m = 0, g_m = 0;  // the mating flange
};

// Bolt allowables at the bolt temperature and at ambient: given values win;
// a missing one comes from the bolt material after its size-dependent
// substitution for bolt diameter `diameter`. The fetch is kept for the run
// and repeated only when the material or the bolt temperature changes.
void bolt_allowables(Spcfl& s, float diameter, bool setup = false) {
    float bolt = XFL(xfl::BOLT_MATERIAL);
    if (ca(93) == 0 || ca(94) == 0) {
        const float entry = RC(10);
        if (ca(110) > 0) RC(10) = ca(110);
        for (int i = 0; i < kBoltSubstitutions; ++i) {
            const float sub = substitute(11, bolt, diameter);
            if (sub == bolt) break;
            bolt = sub;
        }
        XFL(xfl::BOLT_MATERIAL) = bolt;
        FLANGE_CALC_TABLES& ft = engine().flange_tables;
        if (bolt != ft.bolt_material || s.bolt_temp != ft.bolt_temperature ||
            s.ambient != ft.bolt_ambient) {
            ft.bolt_material = bolt;
            ft.bolt_temperature = s.bolt_temp;
            ft.bolt_ambient = s.ambient;
            ft.bolt_sb = fetch(5, bolt, s.bolt_temp);
            ft.bolt_sa = fetch(5, bolt, s.ambient);
        }
        // The bolting's strength value and its test limit (item 1117 per
        // cent of it, 90 % when not given), for every bolting component
        // even when its material's allowables were kept from an earlier
        // joint; boltings 131 to 140 only at set-up.
        const int bolting = trunc_to_int(ca(110));
        if ((bolting >= 101 && bolting <= 106) || (setup && bolting >= 131 && bolting <= 140)) {
            const float strength = fetch_header_word(bolt, 20);
            A(17, bolting) = strength;
            A(21, bolting) = strength * (X(1117) > 0 ? std::min(1.0f, X(1117) / 100.0f) : 0.9f);
        }
        s.sb = ca(93) != 0 ? ca(93) : ft.bolt_sb;
        s.sa = ca(94) != 0 ? ca(94) : ft.bolt_sa;
        RC(10) = entry;
    } else {
        s.sb = ca(93);
        s.sa = ca(94);
    }
    XFL(xfl::SB) = s.sb;
    XFL(xfl::SA) = s.sa;
}

// The properties of one gasket, from its block of CALC_ARGS (word 111 for
// the flange gasket, 131 for the mating gasket): given words win over the
// material's (kind 2 at ambient).
struct GasketProps {
    float m = 0, y = 0, t = 0, kind = 0;
    int64_t column = 2, sketch = 1;
};

GasketProps gasket_props(int first, float material, float ambient) {
    float gm = 0, gy = 0, gt = 0, gcol = 0;
    GasketProps g;
    if (material > 0) {
        float t = ambient;
        fetch_mat_prop(2, material, t);
        const auto& r = engine().material.result;
        gm = r(1);
        gy = r(2);
        gt = r(3);
        gcol = r(4);
        g.kind = r(5);
    }
    g.m = ca(first + 3) != 0 ? ca(first + 3) : gm;
    g.y = ca(first + 2) != 0 ? ca(first + 2) : gy;
    g.t = ca(first + 6) != 0 ? ca(first + 6) : gt;
    g.column = static_cast<int64_t>(ca(first + 10) != 0 ? ca(first + 10) : (gcol != 0 ? gcol : 2));
    g.sketch = static_cast<int64_t>(ca(first) != 0 ? ca(first) : 1);
    return g;
}

// Allowables and moduli of one flange (block from word 51 or 71): the
// given allowables (words first + 2, first + 3) win; a missing one comes
// from the material at its side's design temperature or at ambient
// (error 235 without a material); the moduli in millions.
struct Allowables {
    float sfo = 0, sfa = 0, e_design = 0, e_ambient = 0;
};

Allowables flange_allowables(float mat, int first, float temp, float ambient) {
    Allowables a;
    a.sfo = ca(first + 2);
    if (a.sfo == 0) {
        if (mat <= 0)
            B_EMIT_MESSAGE(kMsgMaterialMissing, msg::ERROR, mat, 0);
        else
            a.sfo = fetch(5, mat, temp);
    }
    a.sfa = ca(first + 3) != 0 ? ca(first + 3) : (mat > 0 ? fetch(5, mat, ambient) : 0.0f);
    if (mat > 0) {
        a.e_design = fetch(8, mat, temp) * 1.0e6f;
        a.e_ambient = fetch(8, mat, ambient) * 1.0e6f;
    }
    return a;
}

// The mating flange's allowables at the mating-side design temperature and
// at ambient, its moduli, and the mating gasket (its own, or the flange
// gasket's when word 132 is 0).
void mating_materials(Spcfl& s) {
    const float entry = RC(10);
    if (s.m_comp > 0) RC(10) = static_cast<float>(s.m_comp);
    const float mat = ca(72);
    XFL(xfl::MATING_MATERIAL) = mat;
    const Allowables al = flange_allowables(mat, 71, s.temp_m, s.ambient);
    s.m_sfo = al.sfo;
    s.m_sfa = al.sfa;
    s.m_e_design = al.e_design;
    s.m_e_ambient = al.e_ambient;
    XFL(xfl::SFO_MATING) = s.m_sfo;
    XFL(xfl::SFA_MATING) = s.m_sfa;
    RC(10) = entry;
    float gasket = ca(132);
    if (gasket <= 0 && ZTKS(125) == 5) gasket = ca(112);
    XFL(xfl::GASKET_MATERIAL_MATING) = gasket;
    if (ca(132) > 0) {
        const GasketProps gp = gasket_props(131, ca(132), s.ambient);
        s.m_m = gp.m;
        s.m_y = gp.y;
        s.m_gasket_t = gp.t;
        s.m_column = gp.column;
        s.m_sketch = gp.sketch;
        s.m_gasket_kind = gp.kind;
    } else {
        s.m_m = s.m;
        s.m_y = s.y;
        s.m_gasket_t = s.gasket_t;
        s.m_column = s.column;
        s.m_sketch = ca(131) != 0 ? static_cast<int64_t>(ca(131)) : s.sketch;
        s.m_gasket_kind = s.gasket_kind;
    }
    XFL(xfl::GASKET_M_MATING) = s.m_m;
    XFL(xfl::GASKET_Y_MATING) = s.m_y;
    XFL(xfl::GASKET_THICKNESS_MATING) = s.m_gasket_t;
    XFL(xfl::FACING_COLUMN_MATING) = static_cast<float>(s.m_column);
}

// Materials and allowables (the single-flange subset): given values win,
// missing ones come from the material data at the design and ambient
// temperatures.
bool materials(Spcfl& s) {
    float mat = ca(52);
    // A given thickness (plus the hub of families 3 and 4) may call for the
    // material's thickness-dependent substitute.
    if (ca(53) == 0 && mat > 0 && ca(57) > 0) {
        const float size = ca(57) + (s.family == 3 || s.family == 4 ? ca(58) : 0.0f);
        mat = substitute(11, mat, size);
        engine().calc_args.word(52) = mat;
    }
    XFL(xfl::FLANGE_MATERIAL) = mat;
    const Allowables al = flange_allowables(mat, 51, s.temp, s.ambient);
    s.sfo = al.sfo;
    s.sfa = al.sfa;
    s.e_design = al.e_design;
    s.e_ambient = al.e_ambient;
    XFL(xfl::SFO) = s.sfo;
    XFL(xfl::SFA) = s.sfa;
    float bolt = ca(92);
    if (bolt <= 0) bolt = RC(24) == 2 ? 2600.0f : RC(24) == 3 ? 3703.0f : 1159.0f;
    XFL(xfl::BOLT_MATERIAL) = bolt;
    // The bolt temperature: the larger side's, or the flange side's alone
    // for the bolting of a channel or floating-head flange without its
    // shell-side partner.
    const int bolting = trunc_to_int(ca(110));
    const bool own_side = (bolting == 101 && ZMAT(17) > 0 && !(ZMAT(21) > 0)) ||
                          (bolting == 102 && ZMAT(18) > 0 && !(ZMAT(22) > 0));
    s.bolt_temp = own_side ? s.temp : std::max(s.temp, s.temp_m);
    bolt_allowables(s, ca(95), true);
    XFL(xfl::GASKET_MATERIAL) = ca(112);
    const GasketProps gp = gasket_props(111, ca(112), s.ambient);
    s.m = gp.m;
    s.y = gp.y;
    s.gasket_t = gp.t;
    s.column = gp.column;
    s.sketch = gp.sketch;
    s.gasket_kind = gp.kind;
    XFL(xfl::GASKET_M) = s.m;
    XFL(xfl::GASKET_Y) = s.y;
    XFL(xfl::GASKET_THICKNESS) = s.gasket_t;
    if (RC(4) == 2) {
        if (X(530) > 0) s.e_design = X(530) * 1.0e6f;
        if (X(531) > 0) s.e_ambient = X(531) * 1.0e6f;
    }
    if (s.mating) mating_materials(s);
    return s.sfo > 0;
}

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
    const float weld_given = ca(first_word + 9);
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
        if (ca(first_word + 7) > 0) h = ca(first_word + 7);
        float sl = ca(first_word + 8);
        if (sl > 1.0f / 3.0f && ca(55) <= 0) sl = 0;
        if (sl > 1.0f / 3.0f && ca(55) > 0 && trunc_to_int(X(steep_item)) != 2)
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

// Smallest gasket inside diameter of a lap joint: outside the stub (word 61
// or 81, else the neck plus the diameter step) and the lap-ring weld.
float lap_min_id(int stub_word, float dn, float w0) {
    return (ca(stub_word) > 0 ? ca(stub_word) : dn + RC(2)) + 2.0f * w0;
}

// The lap width s of a lap joint: the larger of the gasket width and the
// lap width option (cell 123 x cell 31 in a design run, 1/2 in when not
// positive).
float lap_width(float gasket_width) {
    float lap = RC(123) * RC(31);
    if (!(lap > 0)) lap = 0.5f * lf();
    return std::max(gasket_width, lap);
}

// The inside diameter with word 20 added, to 0.1 in SI and metric jobs
// (300.03 -> 300.0, 300.07 -> 300.1), rounded up to the diameter step.
float rounded_id(float id) {
    id += ca(20);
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
    const bool asked = trunc_to_int(ca(5)) == 1 && s.m_g0 > 0 && s.mode == 0 &&
                       (trunc_to_int(RC(118)) == 2 || trunc_to_int(X(1016)) == 1);
    if (!asked && !partner) return w0m;
    AttachWeld w;
    w.w = w0m;
    w.leg = X(1927) > 0 && D(1927) == 1 ? X(1927) : RC(119) * RC(31);
    if (!(w.leg > 0)) w.leg = RC(19);
    float wall = shell_wall > 0 ? shell_wall - ca(233) : ca(224) - ca(233);
    float wall_sum = ca(264) + ca(263);
    if (partner) {
        wall = ZTKS(2) - ca(183);
        wall_sum = ca(214) + ca(213);
    }
    B_FLG_ATTACH_WELD(w, wall, wall_sum);
    return w.w;
}

// Geometry defaults: bores, necks, welds, hub bases, smallest gasket inside
// diameters and the default gasket widths of the flange and the mating
// flange.
void geometry(Spcfl& s) {
    const float l = lf();
    const float step = RC(1);
    // Column 25 of component 8 = 2: the cladding is a separate layer and
    // counts fully.
    const bool clad_layer = trunc_to_int(A(25, 8)) == 2;
    // Flange side: the neck of words 171-184, the bore grown by a pipe's
    // under-tolerance, with cladding credit on a clad channel or cover neck.
    const float a_n = pipe_allowance(ca(184), ca(174), s.type);
    s.tol = a_n / 2.0f;
    s.bore = ca(171) + a_n;
    const int clad_cyl = s.comp == 17 ? 2 : s.comp == 18 ? 3 : s.comp == 23 ? 4 : 0;
    if (s.mode == 0 && clad_cyl > 0 && ZDIMF(s.comp) > 0)
        s.bore = clad_bore(ca(174), ca(175), ZDIMF(s.comp), clad_cyl, s.comp, a_n, clad_layer);
    if (s.mode == 1) s.bore = ca(175) - 2.0f * ca(174) + a_n;
    s.dn = ca(175);
    const float c2 = A(27, 2);
    if (c2 > 0 && !clad_layer) {
        const float f2 = A(23, 25);
        s.g0 = ca(174) - c2 + f2 * c2;
        s.g_net = ca(174) - c2 - s.tol - ca(183) - f2 * c2;
    } else {
        s.g0 = (ca(175) - ca(171)) / 2.0f;
        s.g_net = ca(174) - s.tol - ca(183) - c2;
    }
    if (s.mode == 1) s.g0 = ca(174);
    if (s.comp >= 1 && s.comp <= 200) A(29, s.comp) = s.tol;
    XFL(xfl::NECK_G0) = s.g0;
    // The welds are sized on the nominal neck wall in every mode (the welds
    // of Fig. 2-4 follow tn; a corroded wall would give the design a smaller
    // weld, hub base and bolt circle than the new-and-cold check finds).
    const float tw = ca(174) > 0 ? ca(174) : s.g0;
    const float w0 = up(0.7f * tw / 0.707f, step);
    // The hub-length floor is 1.5 times the nominal neck, or the clad neck.
    const float nominal = c2 > 0 && !clad_layer ? s.g0 : ca(174);
    const Side f = side_geometry(s.type, s.family, s.dn, tw, w0, 51, nominal, 591);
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
        const float a = pipe_allowance(ca(234), ca(224), s.type);
        s.m_tol = a / 2.0f;
        s.m_bore = ca(221) + a;
        if (s.mode == 0 && (s.comp == 21 || s.comp == 22) && ZDIMF(s.comp) > 0)
            s.m_bore = clad_bore(ca(224), ca(225), ZDIMF(s.comp), 1, s.comp, a, clad_layer);
        if (s.mode == 1) s.m_bore = ca(225) - 2.0f * ca(224) + a;
        const float c1 = A(27, 1);
        s.m_g0 = c1 > 0 && !clad_layer ? ca(224) - c1 + A(23, 24) * c1 : (ca(225) - ca(221)) / 2.0f;
        s.m_dn = ca(225);
        // A shell wall given at the flange (item 86, or column 19 of the
        // shell) makes the mating neck, on the shell's inside diameter.
        float shell_wall = 0;
        if (s.comp != 19 && s.comp != 20) {
            if (X(86) > 0) shell_wall = X(86);
            if (A(19, 1) > 0) shell_wall = A(19, 1);
            if (shell_wall > 0) {
                s.m_g0 = shell_wall - ca(233);
                s.m_dn = 2.0f * shell_wall + ZDIMH(1);
            }
        }
        if (s.mode == 1) s.m_g0 = ca(224);
        XFL(xfl::NECK_G0_MATING) = s.m_g0;
        const bool full_weld = s.kind == 2 && trunc_to_int(ca(21)) == 1;
        const float tw_m = shell_wall > 0 ? shell_wall : ca(224) > 0 ? ca(224) : s.m_g0;
        const float w0m =
            attachment_weld(s, up((full_weld ? 1.0f : 0.7f) * tw_m / 0.707f, step), shell_wall);
        const float m_nominal = c1 > 0 && !clad_layer ? s.m_g0 : ca(224);
        const Side m = side_geometry(s.m_type, s.m_family, s.m_dn, tw_m, w0m, 71, m_nominal, 579);
        s.m_dh = s.kind == 2 && s.m_family != 3 && s.m_family != 4 ? s.m_dn + 2.0f * w0m : m.dh;
        s.m_hub = m.hub;
        s.m_slope = m.slope;
        XFL(xfl::DH_MATING) = s.m_dh;
        XFL(xfl::WELD_MATING) = m.weld;
        XFL(xfl::HUB_LENGTH_MATING) = s.m_hub;
        XFL(xfl::HUB_SLOPE_MATING) = s.m_slope;
        m_id = gasket_min_id(s.m_type, s.m_bore, s.m_dn);
        s.m_w0 = s.m_type == 32 ? 0.0f : w0m;
        if (s.m_family == 2) m_id = lap_min_id(81, s.m_dn, s.m_w0);
        s.m_dh_neck = s.m_dh;
    }
    s.dh_neck = s.dh;
    // Smallest gasket inside diameter; an inner ring sits inside the sealing
    // element.
    float id = s.family == 2 ? lap_min_id(61, s.dn, s.w0) : gasket_min_id(s.type, s.bore, s.dn);
    if (inner_ring_gasket(ca(112)) || inner_ring_gasket(ca(132))) {
        const InnerRing r = B_GASKET_WIDTH_DEFAULT(id, inner_ring_gasket(ca(132)));
        XFL(xfl::INNER_RING_WIDTH) = r.width;
        XFL(xfl::INNER_RING_DIAMETER) = r.diameter;
        XFL(xfl::INNER_RING_WIDTH_MATING) = r.mating_width;
        XFL(xfl::INNER_RING_DIAMETER_MATING) = r.mating_diameter;
        id = r.inside_diameter;
        if (inner_ring_gasket(ca(132))) m_id = std::max(m_id, r.inside_diameter);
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
    s.width = ca(116) > 0 ? ca(116) : nd;
    s.m_width = ca(136) > 0 ? ca(136) : (ca(55) > 0 && ca(116) > 0 ? ca(116) : nd);
}

// Pass-partition ribs: the rib factor f_r from the pass count and the rib
// code (-1, -2, -3), the rib gasket width wr (3/8 in on a bore above 23.5
// in, else 1/4 in) and the effective rib width br.
void rib_factors(Spcfl& s) {
    const float l = lf();
    const float n = ca(7);
    const int code = trunc_to_int(ca(118));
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
    s.rib_gasket_width = ca(175) - 2.0f * ca(174) > 23.5f * l ? 0.375f * l : 0.25f * l;
    const float typed = comp >= 17 && comp <= 20 ? X(1146) : X(1147);
    s.rib_width = typed > 0 ? typed : ca(119) > 0 ? ca(119) : s.rib_gasket_width / 2.0f;
}

// Attached-cylinder check of an integral ring (flange types 41 and 42, and a
// mating flange of family 3 or 4), design mode: the neck is a cylinder under
// its side's pressure, UG-27(c)(1) with the inside radius and the pipe
// under-tolerance. A provided thickness (array 23) below the requirement
// gives warning 803; its net thickness becomes the neck thickness.
struct CylinderCheck {
    int comp = 0;  // the flange whose neck is checked
    float p = 0, corrosion = 0, radius = 0, tol = 0, allow = 0, material = 0, temp = 0, g0 = 0;
    int radiography_comp = 125, efficiency_comp = 104;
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
    float e = A(16, c.efficiency_comp);
    if (!(e > 0)) e = rt >= 3 ? 1.0f : rt == 2 ? 0.85f : 0.7f;
    float allow = c.allow;
    float left = 0, right = 0;
    B_MATL_PAIR_LOOKUP(c.material, left, right);
    if (right > 0 && right != c.material) {
        allow = fetch(5, right, c.temp);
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
        c.material = ca(52);
        c.temp = s.temp;
        c.tol = s.tol;
        c.g0 = s.g0;
        if (comp == 21 || comp == 22) {
            c.p = XFL(xfl::PRESSURE_MATING) + XFL(xfl::PE_MATING);
            c.corrosion = s.mode == 1 ? 0.0f : ca(233);
            c.radius = (s.mating ? s.m_bore : ca(221)) / 2.0f;
            c.radiography_comp = 124;
            c.efficiency_comp = 101;
        } else {
            c.p = XFL(xfl::PRESSURE) + XFL(xfl::PE);
            c.corrosion = s.corrosion;
            c.radius = s.bore / 2.0f;
            const int cyl = (comp == 17 || comp == 19) ? 2 : (comp == 18 || comp == 20) ? 3 : 4;
            c.efficiency_comp = (ZMAT(cyl) > 0 ? 100 : 103) + cyl;
        }
        const float g0 = cylinder_check(c, kFlangeCylinderWords);
        XFL(kXflCylOutsideRadius) = 0;
        // A neck left above its net wall gn: the hub-length floor is 1.5
        // times that neck plus its corrosion allowance.
        if (s.family == 3 && ca(58) <= 0 && g0 > s.g_net) {
            const float hmin = up(1.5f * (ca(183) + g0) - 0.00001f, RC(1));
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
        c.material = ca(72);
        c.temp = s.temp_m;
        c.tol = s.m_tol;
        c.g0 = s.m_g0;
        c.p = XFL(xfl::PRESSURE_MATING) + XFL(xfl::PE_MATING);
        c.corrosion = s.m_corrosion;
        c.radius = s.m_bore / 2.0f;
        c.radiography_comp = 124;
        c.efficiency_comp = 101;
        const float g0 = cylinder_check(c, kMatingCylinderWords);
        take_checked_neck(g0, s.m_g0, xfl::NECK_G0_MATING, s.m_family == 3, s.m_dn, s.m_dh,
                          s.m_hub * s.m_slope);
    }
}

// First table size of the search: the bolting option's size, not below the
// smallest diameter.
int first_size(const BOLT_TABLE& bt) {
    const int opt = trunc_to_int(ca(6));
    int first = opt == 1 ? 2 : opt == 3 ? 3 : 1;
    const float dmin = ca(10) > 0 ? ca(10) / lf() : RC(137) * RC(31) / lf();
    if (dmin > 0) {
        if (dmin <= 0.5f) return 1;
        int i = 1;
        while (i <= bt.rows && bt.size(i) < dmin - 0.001f) ++i;
        first = std::max(first, i);
    }
    return first;
}

// The bolting layout of one bolt size: bolt circle, count, gasket and
// outside diameters. False when the gasket cannot fit inside the bolt holes.
bool layout(Spcfl& s, const BOLT_TABLE& bt, bool loads_exist) {
    const float l = lf();
    const float step = RC(1);
    const float circle_step = trunc_to_int(RC(245)) == 2 ? RC(19) : step;
    const float gstep = RC(248) != 0 ? RC(248) : step;
    const float given_c = ca(56);
    s.d = bt.size(s.size) * l;
    s.root = bt.root(s.size) * l * l;
    s.edge = bt.edge(s.size) * l;
    const float radial = bt.radial(s.size) * l;
    bolt_allowables(s, s.d);
    const bool hubbed = (s.type >= 18 && s.type <= 20) || (s.type >= 25 && s.type <= 27) ||
                        (s.type >= 40 && s.type <= 42);
    s.ru = (hubbed || s.d > 1.5f * l || s.wrench) ? radial : s.edge;
    // Lap rings: the hub base follows the ring the bolts must clear.
    if (s.family == 2)
        s.dh = std::max(
            s.dn, 0.625f * l + s.d - 2.0f * s.ru + 2.0f * lap_width(s.width) + s.dn + 2.0f * s.w0);
    if (s.mating && s.m_family == 2)
        s.m_dh = std::max(s.m_dn, 0.625f * l + s.d - 2.0f * s.ru + 2.0f * lap_width(s.width) +
                                      s.m_dn + 2.0f * s.m_w0);
    const float dhmax = s.mating ? std::max(s.dh, s.m_dh) : s.dh;
    float cmin = dhmax + 2.0f * s.ru;
    // Joint kind 2 with the partner part of item 201 = 3: the bolts also
    // clear the front head cylinder's bore plus twice the neck corrosion and
    // the allowance of column 16 of component 8.
    if (s.kind == 2 && trunc_to_int(X(201)) == 3)
        cmin = std::max(cmin, 2.0f * (ca(183) + A(16, 8)) + ZDIMH(2) + 2.0f * s.ru);
    if (ca(12) > 0)
        cmin = std::max(0.5f * l + s.dn + 2.0f * s.width + s.d, 0.375f * l + s.dh + s.d);
    const float given_gasket = std::max(ca(115), ca(135));
    if (given_gasket > 0) cmin = std::max(cmin, 0.5f * l + given_gasket + s.d);
    // Item 1245 = 2: room for the wrench between the neck and the bolts.
    if (s.wrench) {
        const float cw = B_BOLT_CLEARANCE(s.d);
        if (cw > (cmin - s.dn) / 2.0f) cmin = s.dn + 2.0f * cw;
    }
    s.c = given_c > 0 ? given_c : cmin;
    if (given_c > 0 && given_c < cmin - 0.0001f)
        B_EMIT_MESSAGE(s.wrench ? kMsgCircleBelowWrench : kMsgCircleBelowNeeded, msg::WARNING,
                       given_c, cmin);
    const float bmin = bt.spacing(s.size) * l;
    XFL(xfl::MIN_BOLT_SPACING) = bmin;
    const float cg = ca(19) > 0 ? ca(19) : 0.499f * l;
    // The gasket must leave its minimum inside diameter: the bolt circle
    // grows by the thickness step until it does (at most 50 times).
    for (int growth = 0;; ++growth) {
        // Bolt count from the largest spacing that keeps the flange tight.
        const float peq = std::max(s.p, 0.5f * s.y * s.width / (0.25f * dhmax + s.width * s.m));
        const float k = s.p < 50.0f * RC(99) ? 1.2f : 1.0f;
        const float allow = s.mating && s.kind >= 3 ? std::max(s.sfo, s.m_sfo) : s.sfo;
        const float te = (dhmax * std::sqrt(std::max(0.0f, peq / allow)) + l) / (2.0f * l) * k;
        const float bmax = 2.0f * s.d / l + 6.0f * std::max(0.75f, te) / (s.m + 0.5f);
        float ns = 4.0f * std::floor(3.1416f * s.c / (4.0f * l * bmax));
        if (s.dn <= 2.5f * l || ns < 4) ns = 4;
        if (RC(176) > 0) ns = RC(176);
        const float na = ca(96) > 0 ? ca(96) : 4.0f * std::floor(s.a_prev / (4.0f * s.root));
        s.n = std::max(ns, na);
        if (bmin > 3.1416f * s.c / s.n && given_c <= 0) s.c = s.n * bmin / 3.141593f;
        if (given_c <= 0) s.c = up(s.c, circle_step);
        s.nmax = 4.0f * std::floor(3.1416f * s.c / (4.0f * bmin));
        s.gmax = down(s.c - s.d - cg, gstep);
        // Joint kind 4 builds both gaskets on the larger inside diameter.
        const float base = s.mating && s.kind == 4 ? std::max(s.id, s.m_id) : s.id;
        const bool fixed = ca(22) != 0 || trunc_to_int(ca(23)) == 4;
        s.g8 = ca(115) > 0 ? ca(115) : up(base + 2.0f * s.width, gstep);
        if (ca(115) > 0 && ca(115) < s.id && !fixed)
            B_EMIT_MESSAGE(kMsgGasketBelowInside, msg::WARNING, s.id, 0);
        if (s.mating) {
            const float m_base = s.kind == 4 ? base : s.m_id;
            s.m_g8 = ca(135) > 0 ? ca(135) : up(m_base + 2.0f * s.m_width, gstep);
            if (ca(135) > 0 && ca(135) < s.m_id && !fixed)
                B_EMIT_MESSAGE(kMsgGasketBelowInside, msg::WARNING, s.m_id, 0);
        }
        // A retained ring between the sealing element and the bolts.
        if (s.retained) {
            RingGasket f{XFL(xfl::GASKET_MATERIAL), s.g8},
                m{s.mating ? XFL(xfl::GASKET_MATERIAL_MATING) : 0.0f, s.m_g8};
            float a = 0;
            B_FLG_OD_FROM_BOLTS(s.d, f, m, given_c, s.c, s.edge, a, circle_step);
            XFL(xfl::RETAINED_RING_WIDTH) = f.ring_width;
            XFL(xfl::RETAINED_RING_OD) = f.ring_od;
            XFL(xfl::RETAINED_RING_WIDTH_MATING) = m.ring_width;
            XFL(xfl::RETAINED_RING_OD_MATING) = m.ring_od;
            s.nmax = 4.0f * std::floor(3.1416f * s.c / (4.0f * bmin));
            s.gmax = s.c - s.d - cg;
        }
        s.a = ca(55) > 0 ? ca(55) : up(s.c + 2.0f * s.edge, step);
        // A full-face gasket covers the flange face out to A: no fit tests.
        if (s.full_face) {
            s.g8 = ca(115) > 0 ? ca(115) : s.a;
            if (ca(116) <= 0) s.width = (s.a - s.bore) / 2.0f;
            if (s.mating) {
                s.m_g8 = ca(135) > 0 ? ca(135) : s.a;
                if (ca(136) <= 0) s.m_width = (s.a - s.m_bore) / 2.0f;
            }
            return true;
        }
        const float widest = s.mating ? std::max(s.g8, s.m_g8) : s.g8;
        if (widest > s.gmax) {
            if (loads_exist || given_c > 0) return given_c > 0;
            s.gmax = widest;
            s.c = up(cg + s.d + widest, circle_step);
            s.nmax = 4.0f * std::floor(3.1416f * s.c / (4.0f * bmin));
            if (ca(55) <= 0) s.a = up(s.c + 2.0f * s.edge, step);
        }
        if (s.g8 - 2.0f * s.width >= s.id - 0.0001f) return true;
        // Soft gaskets (y below 1000 psi) are taken as they are unless the
        // gasket was already widened to its minimum width.
        if (s.y < 1000.0f * RC(99)) {
            if (!s.soft_warned) {
                const float current = RC(10);
                RC(10) = XFL(xfl::CALLER_COMPONENT);
                B_EMIT_MESSAGE(kMsgSoftGaskets, msg::WARNING, 0, 0);
                RC(10) = current;
                s.soft_warned = true;
            }
            if (!s.widened_once) return true;
        }
        if (growth >= kCircleGrowths) return true;
        if (given_c <= 0) s.c += step;
        if (growth + 1 == kCircleGrowthWarning) B_EMIT_MESSAGE(kMsgCircleGrown, msg::WARNING, 0, 0);
        if (spfl_debug_on()) write_spfl_record(" After label 150");
    }
}

// The gasket and bolt-area checks of one evaluation: the gasket stress
// under Ab Sa (the clearance list takes the diameter allowance off the
// outside diameter), the given allowable gasket stress, the minimum bolt
// area, the required area ratio of a given bolt count, and in the design the
// assembly bolt stress with its gasket, bolt and flange limits.
void gasket_checks(const Spcfl& s, float ab, float am, bool design, float gasket_area) {
    float clearance = 0, stress = 0;
    B_GASKET_STRESS(s.g8 - 2.0f * s.width, s.g8, ab, s.sa, 0, 3.141593f, ca(112), 0, clearance,
                    stress);
    XFL(xfl::GASKET_STRESS_AB_SA) = stress;
    XFL(xfl::GASKET_STRESS_CLEARANCE) = clearance;
    if (ca(124) > 0 && XFL(xfl::GASKET_STRESS) > ca(124))
        B_EMIT_MESSAGE(kMsgGasketStressOver, msg::WARNING, XFL(xfl::GASKET_STRESS), ca(124));
    if (ca(9) > ab) B_EMIT_MESSAGE(kMsgMinimumArea, msg::WARNING, ca(9), ab);
    // A given outside diameter and thickness: the seating area Wm2/Sa that
    // the bolts do not reach (not in the bolt-stress mode).
    if (s.mode == 0 && !design && ca(57) > 0 && trunc_to_int(X(1105)) != 2 && s.sa > 0 &&
        XFL(xfl::WM2) / s.sa > ab)
        B_EMIT_MESSAGE(kMsgSeatingAreaShort, msg::WARNING, ab, XFL(xfl::WM2) / s.sa);
    // A gasket limited to 300 psi above it (bolting options up to 2).
    const int option = trunc_to_int(ca(6));
    if (option <= 2 && option != 4 && trunc_to_int(s.gasket_kind) == 1 &&
        s.p + XFL(xfl::PE) > 300.0f * RC(99))
        B_EMIT_MESSAGE(kMsgGasketPressureLimited, msg::WARNING, 0, 0);
    if (design && ca(96) > 0 && am > 0 && ab / am < s.ratio)
        B_EMIT_MESSAGE(kMsgGivenCountRatio, msg::WARNING, ab / am, s.ratio);
    if (!design) return;
    GasketLimitArgs g;
    g.sb_max = 0.7f * fetch_header_word(XFL(xfl::BOLT_MATERIAL), 20);
    g.sb_min = 0.4f * fetch_header_word(XFL(xfl::BOLT_MATERIAL), 20);
    g.ab = ab;
    g.ag = gasket_area;
    g.d = s.d;
    g.ar = s.root;
    g.n = s.n;
    g.comp = s.comp;
    g.gasket = ca(112);
    g.sf_max = 2.0f * fetch_header_word(ca(52), 20);
    g.thickness = s.gasket_t;
    g.diameter = ca(115) > 0 ? ca(115) - 2.0f * s.width : s.id;
    g.p = s.p + XFL(xfl::PE);
    B_GASKET_STRESS_LIMITS(g);
}

// Seating width, reaction diameter, external-load pressure, rib and bolt
// loads of one gasket: the flange gasket (words 111-126) or the mating
// gasket (words 131-146, the mating side's pressure).
struct GasketSide {
    float b0 = 0, b = 0, g = 0, pe = 0, rib_length = 0, rib_width = 0;
    float load_diameter = 0;  // lap joints: DL
    float share = 0;          // full-face share e
    GasketLoads gl;
};

GasketSide gasket_side(const Spcfl& s, bool mating, float me, float fa, float g_flange) {
    const float l = lf();
    const int first = mating ? 131 : 111;
    const float width = mating ? s.m_width : s.width;
    const float od = mating ? s.m_g8 : s.g8;
    int64_t sketch = mating ? s.m_sketch : s.sketch;
    int64_t column = mating ? s.m_column : s.column;
    const float m = mating ? s.m_m : s.m;
    const float y = mating ? s.m_y : s.y;
    GasketSide r;
    float w = ca(first + 11);
    B_GASKET_SEAT_WIDTH(width, sketch, column, w, mating ? s.m_gasket_t : s.gasket_t,
                        mating ? s.m_gasket_kind : s.gasket_kind, r.b0, r.b);
    // A given effective width: the basic width it stands for is itself
    // (b0 <= 1/4 in) or 4 b^2 (Table 2-5.2); a difference is noted.
    const float given_b = ca(first + 9);
    if (given_b > 0) {
        const float b0 = r.b0 <= 0.25f * l ? given_b : 4.0f * given_b * given_b / l;
        if (std::fabs(b0 - r.b0) > 0.001f) B_EMIT_MESSAGE(kMsgGivenSeatWidth, msg::NOTE, 0, 0);
        r.b = given_b;
        r.b0 = b0;
    }
    if (mating) {
        XFL(xfl::B0_MATING) = r.b0;
        XFL(xfl::B_EFFECTIVE_MATING) = r.b;
        XFL(xfl::FACING_SKETCH_MATING) = static_cast<float>(sketch);
        XFL(xfl::FACING_COLUMN_MATING) = static_cast<float>(column);
    } else {
        XFL(xfl::B0) = r.b0;
        XFL(xfl::B_EFFECTIVE) = r.b;
        XFL(xfl::FACING_SKETCH) = static_cast<float>(sketch);
        XFL(xfl::FACING_COLUMN) = static_cast<float>(column);
    }
    r.g = r.b0 <= 0.25f * l ? od - width : od - 2.0f * r.b;
    if (mating && !(r.g > 0)) r.g = g_flange;
    if (sketch >= 3 && sketch <= 6 && ca(first + 12) > 0) r.g = ca(first + 12);
    const float code = mating ? XFL(xfl::GASKET_MATERIAL_MATING) : XFL(xfl::GASKET_MATERIAL);
    if ((trunc_to_int(code) == 1326 || (m == 0 && y == 0)) && trunc_to_int(RC(254)) != 2) r.g = od;
    if (ca(22) != 0) r.g = ca(first + 4) - ca(first + 5);
    // Full-face gasket: G, b and the share e = hG/h'G of the moment arms
    // inside and outside the bolt circle.
    if (s.full_face) {
        float bore = 0;
        const FullFaceArms ff = B_FULL_FACE_ARMS(
            mating ? s.m_dn : s.dn, mating ? s.m_bore : s.bore, mating ? s.m_family : s.family,
            static_cast<float>(mating ? s.m_type : s.type), bore, s.a, s.c);
        r.g = ff.g;
        r.b = ff.b;
        r.share = ff.ratio;
        const int w = mating ? xfl::FF_A_MATING : xfl::FF_A;
        XFL(w) = s.a;
        XFL(w + 1) = bore;
        XFL(w + 2) = ff.hg;
    }
    // External loads as an equivalent pressure at G (Division 1).
    const bool div2 = trunc_to_int(X(1109)) == 2;
    if ((me > 0 || fa > 0) && r.g > 0 && !div2)
        r.pe = 16.0f * me / (3.1416f * r.g * r.g * r.g) + 4.0f * fa / (3.1416f * r.g * r.g);
    // Lap joints: the lap's outside and load diameters; the end force acts
    // over the load diameter DL.
    const int family = mating ? s.m_family : s.family;
    if (family == 2) {
        const float dn = mating ? s.m_dn : s.dn;
        const float w0 = mating ? s.m_w0 : s.w0;
        const float stub = ca(mating ? 81 : 61) > 0 ? ca(mating ? 81 : 61) : dn + RC(2);
        const float lap = lap_width(width);
        float lap_od = 0;
        if (!mating) {
            lap_od = (ca(55) > 0 || od > 2.0f * lap + 2.0f * w0 + stub)
                         ? od
                         : 2.0f * lap + 2.0f * w0 + stub;
            r.load_diameter = (2.0f * w0 + stub + lap_od) / 2.0f;
            if (trunc_to_int(ca(23)) == 4) {
                r.load_diameter = RC(20) + dn + RC(2);
                lap_od = RC(21) + dn + RC(2);
            }
            if (ca(123) > 0) r.g = ca(123);
            XFL(xfl::LAP_OD) = lap_od;
            XFL(xfl::LAP_LOAD_DIAMETER) = r.load_diameter;
        } else {
            lap_od = std::max(od, 2.0f * w0 + dn + RC(2) + 2.0f * lap);
            if (ca(55) > 0 && od > 0) lap_od = od;
            r.load_diameter = (2.0f * w0 + dn + RC(2) + lap_od) / 2.0f;
            r.g = r.load_diameter;
            XFL(xfl::LAP_OD_MATING) = lap_od;
            XFL(xfl::LAP_LOAD_DIAMETER_MATING) = r.load_diameter;
        }
    }
    GasketLoadInput in;
    in.g = r.g;
    in.b = r.b;
    in.end_diameter = r.load_diameter;
    in.full_face = r.share;
    in.m = m;
    in.y = y;
    in.p = (mating ? s.pm : s.p) + r.pe;
    if (!mating) {
        // Pass-partition rib: Lr given, or f_r times the gasket inside
        // diameter; its own m and y when given.
        if (s.rib_factor > 0) {
            r.rib_length = ca(118) > 0 ? ca(118) : s.rib_factor * (od - 2.0f * width);
            r.rib_width = s.rib_width;
        }
    } else if (trunc_to_int(X(203)) == 2 && s.comp != 22) {
        // The mating rib (item 203 = 2).
        const float wr = ca(175) - 2.0f * ca(174) > 23.5f * l ? 0.375f * l : 0.25f * l;
        r.rib_length = ca(138) > 0 ? ca(138) : od - 2.0f * width;
        r.rib_width = ca(139) > 0 ? ca(139) : ZMAT(114) > 0 ? ZTKS(114) / 2.0f : wr / 2.0f;
    }
    in.rib_length = r.rib_length;
    in.rib_width = r.rib_width;
    in.rib_m = ca(first + 15) != 0 ? ca(first + 15) : m;
    in.rib_y = ca(first + 14) != 0 ? ca(first + 14) : y;
    // Division 2: the external loads enter the bolt area as the axial load
    // Fa = F + 4 M / G instead of an equivalent pressure.
    if (div2 && r.g > 0) in.axial = fa + 4.0f * me / r.g;
    in.sb = s.sb;
    in.sa = s.sa;
    r.gl = gasket_bolt_loads(in);
    return r;
}

// Shear of the stub of a lap joint under Wm1: Wm1 / (pi ds ts), the stub
// diameter ds (word 61, the mating stub's for flange 21, else the neck plus
// the diameter step) and its thickness ts (ZTKS of component flange + 90,
// else the nominal neck rounded up); load and stress also in ZDIMC and
// ZDIMD of component flange + 90.
void stub_shear(const Spcfl& s, float wm1) {
    float ds = ca(61) > 0 ? ca(61) : s.dn + RC(2);
    if (s.comp == 21 && ca(81) > 0) ds = ca(81);
    const int stub_comp = s.comp + 90;
    const bool known = stub_comp >= 1 && stub_comp <= 200;
    const float given = known ? ZTKS(stub_comp) : 0.0f;
    const float ts = given > 0 ? given : up(ca(174), RC(1));
    const float stress = ds > 0 && ts > 0 ? wm1 / (3.1416f * ds * ts) : 0.0f;
    XFL(xfl::STUB_LOAD) = wm1;
    XFL(xfl::STUB_DIAMETER) = ds;
    XFL(xfl::STUB_THICKNESS) = ts;
    XFL(xfl::STUB_SHEAR) = stress;
    if (known) {
        ZDIMC(stub_comp) = wm1;
        ZDIMD(stub_comp) = stress;
    }
}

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

// The hub allowable Sn of a side: the neck's allowable over its joint
// efficiency divisor (words 176/178 or 226/228); word 16 or 17 in the
// new-and-cold mode.
float neck_allowable(const Spcfl& s, int first, int cold_word) {
    const float divisor = ca(first + 7) > 0 ? ca(first + 7) : 1.0f;
    const float sn = ca(first + 5) / divisor;
    if (s.mode == 1 && ca(cold_word) != 0) return ca(cold_word);
    return sn;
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

// The MAWP pass of a checked design (modes 1 and 2): the flange load
// routine in its MAWP mode at the designed thickness, bounded by the
// pressure the bolting carries.
float rated_mawp(const FlloadArgs& f, float bolt_mawp) {
    FlloadArgs r = f;
    r.TKSF = f.THACT;
    r.XMAWP = 1;
    r.BPSIG = bolt_mawp;
    B_FLLOAD(r);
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
    int w_vacuum_copy;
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
            61,
            57,
            171,
            16,
            xfl::THICKNESS_RETURNED,
            xfl::LOOSE_THICKNESS,
            xfl::THICKNESS,
            xfl::HUB_G1,
            xfl::NECK_G0,
            xfl::SPACING_FACTOR,
            xfl::BOLT_MAWP,
            xfl::MAWP,
            xfl::VACUUM_COPY};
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
            trunc_to_int(ca(5)) == 4 ? 2 : 1,
            81,
            77,
            221,
            17,
            xfl::MATING_THICKNESS,
            xfl::MATING_LOOSE_THICKNESS,
            xfl::THICKNESS_MATING,
            xfl::HUB_G1_MATING,
            xfl::NECK_G0_MATING,
            xfl::SPACING_FACTOR_MATING,
            xfl::BOLT_MAWP_MATING,
            xfl::MAWP_MATING,
            xfl::VACUUM_COPY + 1};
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
    // The vacuum loads of this flange's call (365, 367, 369) kept beside
    // the other flange's.
    XFL(v.w_vacuum_copy) = XFL(xfl::HD_VACUUM);
    XFL(v.w_vacuum_copy + 2) = XFL(xfl::HT_VACUUM);
    XFL(v.w_vacuum_copy + 4) = XFL(xfl::M_VACUUM);
    const bool ok = f.not_designed == 0 && f.THACT > 0;
    const float per_p = v.p > 0 ? (gs.gl.hp + gs.gl.h) / v.p : 0.0f;
    XFL(v.w_bolt_mawp) = per_p > 0 ? ld.sb * ld.ab / per_p : 0.0f;
    if (!design && ok) {
        XFL(v.w_mawp) = rated_mawp(f, XFL(v.w_bolt_mawp));
        // The rated pass leaves its loads in the record; the design pass's
        // thickness stays the result.
        XFL(v.w_final) = f.THACT;
    }
    return ok ? f.THACT : 0.0f;
}

// The moments of a standard flange (families 7 to 9) about its hub of wall
// g (word 159) and bore B1 (word 160), Appendix 2-3 and 2-6 with the
// standard hub: HD over B1 (family 9: the flange bore), hD = R + g (R +
// g/2 for family 9), hT = (R + g + hG)/2, Mo = MD + MG + MT, and the
// seating moment W hG.
void standard_moments(const Spcfl& s, const GasketSide& fl, float wm1, float w) {
    const float g = ca(159);
    const float b1 = ca(160);
    const float dh = b1 + 2.0f * g;
    const float d = s.family == 9 ? s.bore : b1;
    const float hd = 0.7854f * d * d * (s.p + fl.pe);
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
        e.moment = std::max(ZDIMI(122), ZDIMJ(122));
        e.force = std::max(A(16, 129), A(17, 129));
    } else if (selector == 3) {
        e.moment = ZDIMI(122);
        e.force = A(16, 129);
    } else if (selector == 4) {
        e.moment = ZDIMJ(122);
        e.force = A(17, 129);
    }
    e.moment *= RC(11) <= 1 ? 12.0f : 1000.0f;
    if (X(1668) > 0) e.moment = X(1668);
    if (X(1669) > 0) e.force = X(1669);
    e.moment = std::max(e.moment, 0.0f);
    e.force = std::max(e.force, 0.0f);
    return e;
}

// One evaluation of a fixed layout: seating widths, bolt loads and areas,
// the bolt count grown to the area, the gasket width checks, and the flange
// load routine for the flange and the mating flange.
Evaluation evaluate(Spcfl& s, bool design) {
    Evaluation ev;
    const bool count_given = ca(96) > 0 || !design;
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
        A(17, 9) = fl.pe;
        XFL(xfl::RIB_LENGTH) = fl.rib_length;
        XFL(xfl::RIB_WIDTH) = fl.rib_width;
        XFL(xfl::RIB_GASKET_WIDTH) = s.rib_gasket_width;
        ev.g = g;
        GasketSide mt;
        if (s.mating) {
            mt = gasket_side(s, true, me, fa, g);
            XFL(xfl::G_MATING) = mt.g;
            XFL(xfl::PE_MATING) = mt.pe;
            A(17, 10) = mt.pe;
            XFL(xfl::RIB_WIDTH_MATING) = mt.rib_width;
            XFL(xfl::RIB_LENGTH_MATING) = mt.rib_length;
            ev.g_m = mt.g;
        }
        // The governing operating load, at least the given minimum.
        const float wm1 = std::max({gl.wm1, mt.gl.wm1, ca(8)});
        const float wm2 = std::max(gl.wm2, mt.gl.wm2);
        float am = std::max({ca(9), gl.am, mt.gl.am});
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
            B_GASKET_STRESS(s.g8 - 2.0f * s.width, s.g8, area, s.sa, 0, 3.141593f, ca(112), 0,
                            clearance, stress);
            return stress < s.y;
        };
        bool short_of_seating = false;
        while (!count_given && !standard &&
               (ab < am || (ab / am < s.ratio && ratio_steps < 10) || unseated(ab))) {
            if (s.n + 4 > s.nmax) {
                short_of_seating = unseated(ab);
                break;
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
            const int bolting = trunc_to_int(ca(110));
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
        const float area = fl.rib_length * fl.rib_width + 3.1416f * s.width * g;
        XFL(xfl::GASKET_STRESS) = area > 0 ? ab * sa / area : 0.0f;
        gasket_checks(s, ab, am, design, area);
        if ((ca(55) > 0 || ca(116) > 0) && s.width < nmin && ca(124) <= 0 && !s.bolt_stress)
            B_EMIT_MESSAGE(kMsgGivenWidthNarrow, msg::WARNING, nmin, s.width);
        if (design && s.width < nmin && ca(116) <= 0 && ca(55) <= 0) {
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
            const float area_m = mt.rib_length * mt.rib_width + 3.1416f * s.m_width * mt.g;
            XFL(xfl::GASKET_STRESS_MATING) = area_m > 0 ? ab * sa / area_m : 0.0f;
            if (ca(144) > 0 && XFL(xfl::GASKET_STRESS_MATING) > ca(144)) {
                const float entry = RC(10);
                RC(10) = static_cast<float>(s.m_comp);
                B_EMIT_MESSAGE(kMsgGasketStressOver, msg::WARNING, XFL(xfl::GASKET_STRESS_MATING),
                               ca(144));
                RC(10) = entry;
            }
            if (design && s.m_width < nmin_m && ca(136) <= 0 && ca(55) <= 0) {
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
        if (!s.mating || !(s.m_sfo > 0)) return ev;
        // The mating flange, after the flange's own copy of its block.
        keep_own_flange_block();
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
            if (ca(115) > 0 || !fits || !(gstep > 0)) break;
            s.id = s.g8 - 2.0f * s.width;
            if (s.mating) s.m_id = s.m_g8 - 2.0f * s.m_width;
            ev = evaluate(s, true);
        }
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

// The cost figure of the hub search: the material group's class value
// (run-control cell 520 + group) chooses weight (2), machining hours (1) or
// cost (any other).
float hub_cost_figure(const Spcfl& s, bool mating) {
    const float material = ca(mating ? 72 : 52);
    int64_t group = static_cast<int64_t>(fetch_header_word(material, 5));
    if (group < 1) group = 1;
    if (group > kCostClassGroups) {
        B_EMIT_MESSAGE(kMsgIndexOutOfRange, msg::ERROR, static_cast<float>(group),
                       static_cast<float>(kCostClassGroups));
        group = 1;
    }
    const float gasket_temp = ca(132) > 0 ? s.temp : std::max(s.temp, s.temp_m);
    const FlangeCost c =
        mating ? B_FLG_COST(material, gasket_temp, ca(13), s.m_bore, XFL(xfl::HUB_G1_MATING),
                            s.m_slope, s.m_hub, XFL(xfl::THICKNESS_MATING), s.a, s.d, s.n)
               : B_FLG_COST(material, gasket_temp, ca(13), s.bore, XFL(xfl::HUB_G1), s.slope, s.hub,
                            XFL(xfl::THICKNESS), s.a, s.d, s.n);
    const int cls = trunc_to_int(RC(520 + trunc_to_int(group)));
    return cls == 2 ? c.weight : cls == 1 ? c.hours : c.cost;
}

void store_layout(const Spcfl& s) {
    XFL(xfl::OUTSIDE_DIAMETER) = s.a;
    XFL(xfl::BOLT_CIRCLE) = s.c;
    XFL(xfl::GASKET_OD) = s.g8;
    XFL(xfl::BOLT_COUNT) = s.n;
    XFL(xfl::BOLT_DIAMETER) = s.d;
    XFL(xfl::GASKET_WIDTH) = s.width;
    if (s.mating) {
        XFL(xfl::GASKET_OD_MATING) = s.m_g8;
        XFL(xfl::GASKET_WIDTH_MATING) = s.m_width;
    }
    // The identifying words of the result block.
    XFL(xfl::PARTNER_VALUE) = ca(158) > 0 ? ca(158) : 0.0f;
    XFL(xfl::LAP_RING_INPUT) = ca(156);
    XFL(xfl::COVER_INPUT) = ca(151);
    XFL(xfl::PASS_COUNT) = ca(7);
    XFL(xfl::GASKET_INSIDE_SWITCH) = ca(12);
    XFL(xfl::CONTACT_WIDTH) = ca(122);
    XFL(xfl::G0_ROUNDED) = up(s.g0, RC(1));
    XFL(xfl::EDGE_WIDTH) = (s.a - s.c) / 2.0f;
    XFL(xfl::HUB_CLEARANCE) = (s.c - s.dh) / 2.0f;
    XFL(xfl::SECOND_PRESSURE_MATING) = std::fabs(ca(24));
    XFL(xfl::SECOND_PRESSURE) = std::fabs(ca(25));
    // Hub stress limits: 2.5 Sn for a hubbed flange, else 1.5 Sn; 1.5 Sfo.
    const float sn = neck_allowable(s, 171, 16);
    XFL(xfl::HUB_STRESS_LIMIT) = (s.family == 3 ? 2.5f : 1.5f) * sn;
    XFL(xfl::RING_STRESS_LIMIT) = 1.5f * s.sfo;
    if (s.mating) {
        XFL(xfl::G0_ROUNDED_MATING) = up(s.m_g0, RC(1));
        XFL(xfl::HUB_CLEARANCE_MATING) = (s.c - s.m_dh) / 2.0f;
        const float sn_m = neck_allowable(s, 221, 17);
        XFL(xfl::HUB_STRESS_LIMIT_MATING) = (s.m_family == 3 ? 2.5f : 1.5f) * sn_m;
        XFL(xfl::RING_STRESS_LIMIT_MATING) = 1.5f * s.m_sfo;
        // A mating gasket narrower than the contact width (word 122).
        if (s.m_width < ca(122) - 0.001f)
            B_EMIT_MESSAGE(kMsgMatingGasketNarrow, msg::WARNING, s.m_width, ca(122));
    }
}

}  // namespace

int flange_family(float type) {
    const int t = trunc_to_int(type);
    if ((t >= 11 && t <= 17) || (t >= 21 && t <= 24)) return 1;
    if (t >= 30 && t <= 32) return 2;
    if ((t >= 18 && t <= 20) || (t >= 25 && t <= 27) || t == 41) return 3;
    if (t == 42) return 4;
    if (t == 51 || t == 52) return 7;
    if (t == 53) return 8;
    if (t == 54) return 9;
    return 0;
}

namespace {

// The hub of the next hub pass: a missing slope drops by 0.025 while at
// least 0.124; a given slope with a missing length grows the length by the
// thickness step while it is at most 3 g0.
void next_hub(float& hub, float& slope, float g0, bool searched, int first_word) {
    if (!searched) return;
    if (ca(first_word + 1) <= 0) {
        if (slope >= 0.124f) slope -= 0.025f;
    } else if (ca(first_word) <= 0 && hub <= 3.0f * g0) {
        hub += RC(1);
    }
}

// The given layout checked by B_FLGRT (design mode with the outside
// diameter given): the gasket against the bore, bolt holes and circle, the
// bolt in the table, the spacing, the circle against the hub, the outside
// diameter against the edge distance.
void rate_given_layout(const Spcfl& s) {
    FlgrtArgs r;
    r.type = static_cast<float>(s.type);
    r.mating_type = s.mating ? static_cast<float>(s.m_type) : 0.0f;
    r.family_m = s.mating ? s.m_family : 0;
    r.dn_m = s.m_dn;
    r.dh_m = s.m_dh;
    r.g_m = s.m_g8;
    r.width_m = s.m_width;
    r.mating_component = static_cast<float>(s.m_comp);
    r.a = ca(55);
    r.c = ca(56);
    r.n = ca(96);
    r.d = ca(95);
    r.gasket_inside = ca(12);
    r.standard = s.family >= 7 ? 1.0f : 0.0f;
    r.dn = s.dn;
    r.dh = s.dh;
    r.w0 = s.weld;
    r.family = s.family;
    r.joint_kind = s.kind;
    r.option = ca(6);
    r.g = ca(115) > 0 ? ca(115) : s.id + 2.0f * s.width;
    r.width = s.width;
    r.fixed_gasket = ca(22);
    r.bore = s.bore;
    B_FLGRT(r);
}

// A word of the flange's load block: its own copy once a mating flange was
// evaluated after it.
float own_word(const Spcfl& s, int n) {
    return XFL(s.mating ? n + xfl::OWN_BLOCK_OFFSET : n);
}

// The governing operating bolt load of the joint.
float governing_wm1() {
    return std::max({XFL(xfl::WM1), XFL(xfl::WM1_MATING), ca(8)});
}

// A tubesheet extended beyond its shell and bolted like a flange (word 156
// or 157): the loose ring flange of the tubesheet component, its bore at the
// cylinder on the far side of the joint.
void tubesheet_extension(const Spcfl& s) {
    if (!(ca(156) > 0 || ca(157) > 0)) return;
    const float entry = RC(10);
    int comp = (s.mating ? s.m_comp : s.comp) + 7;
    if (trunc_to_int(RC(4)) == 2) comp = 24;
    RC(10) = static_cast<float>(comp);
    const float wm1 = governing_wm1();
    TsExtensionArgs a;
    a.temp = ca(4);
    if (s.mating) {
        a.dn = s.m_dn;
        a.weld = s.m_w0;
    } else {
        a.dn = ca(225);
        const float g0 = (ca(225) - ca(221)) / 2.0f;
        a.weld = g0 > 0 ? up(0.7f * g0 / 0.707f, RC(1)) : 0.0f;
    }
    a.t = XFL(xfl::PARTNER_VALUE);
    a.gasket_od = s.g8;
    a.a = s.a;
    a.c = s.c;
    a.wm1 = wm1;
    a.s_given = ca(157);
    a.material = ca(156);
    a.ratio_switch = ca(14);
    a.mode = s.mode;
    B_FLG_TS_EXTENSION(a);
    XFL(xfl::PARTNER_VALUE) = a.t;
    XFL(xfl::TS_EXT_ALLOWABLE) = a.s;
    XFL(xfl::TS_EXT_THICKNESS_RAW) = a.t_raw;
    XFL(xfl::TS_EXT_AMBIENT_ALLOWABLE) = a.s_ambient;
    engine().calc_args.word(156) = a.material;
    // The pressure the given extension's bolt load allows.
    const float per_p = s.p > 0 ? (own_word(s, xfl::HP) + own_word(s, xfl::H)) / s.p : 0.0f;
    if (ca(158) > 0) XFL(xfl::TS_EXT_MAWP) = per_p > 0 ? a.wm1 / per_p : 0.0f;
    if (A(16, 24) > 0) {
        XFL(xfl::PARTNER_VALUE) = A(16, 24) - A(17, 24);
        if (XFL(xfl::TS_EXT_THICKNESS_RAW) > XFL(xfl::PARTNER_VALUE))
            B_EMIT_MESSAGE(kMsgExtensionThin, msg::WARNING, XFL(xfl::TS_EXT_THICKNESS_RAW),
                           XFL(xfl::PARTNER_VALUE));
    }
    const float gr = XFL(xfl::TS_EXT_REACTION);
    if (s.mode == 0 && (comp == 24 || comp == 25)) A(18, comp) = gr;
    // The moments of the flange's loads about the extension's reaction.
    const float g_own = own_word(s, xfl::G_REACTION);
    XFL(xfl::TS_EXT_GASKET_MOMENT) = XFL(xfl::W) * 0.5f * (gr - g_own);
    const float e = (s.c - gr) / 2.0f;
    const auto part = [&](int arm, int load) {
        return std::trunc((own_word(s, arm) - e) * own_word(s, load));
    };
    XFL(xfl::TS_EXT_SUM_MOMENT) =
        part(xfl::ARM_HD, xfl::HD) + part(xfl::ARM_HG, xfl::HG) + part(xfl::ARM_HT, xfl::HT);
    keep_own_flange_block();
    RC(10) = entry;
}

// A bolted flat cover closing the flange (word 151, or words 152 and 153).
void bolted_cover(Spcfl& s) {
    if (!(ca(151) > 0 || (ca(152) > 0 && ca(153) > 0))) return;
    const float entry = RC(10);
    int comp = trunc_to_int(ca(70)) - 14;
    if (comp == 8) comp = 7;
    if (trunc_to_int(RC(4)) == 2) comp = 5;
    RC(10) = static_cast<float>(comp);
    if (!(s.sb > 0)) bolt_allowables(s, s.d);
    XFL(xfl::COVER_G) = own_word(s, xfl::G_REACTION);
    for (int k = 0; k < 4; ++k) XFL(xfl::COVER_FETCH_WORDS + k) = XFL(xfl::CODE2_WORDS + k);
    const bool code1 = trunc_to_int(ca(15)) == 1;
    if (code1) {
        XFL(xfl::COVER_C_GIVEN) = ca(161);
        if (ca(162) > 0) XFL(xfl::COVER_E_GIVEN) = ca(162);
    }
    BoltedCoverArgs a;
    a.p = s.p + XFL(xfl::PE);
    a.temp = ca(4);
    a.g = XFL(xfl::COVER_G);
    a.wm1 = XFL(xfl::WM1);
    a.w = XFL(xfl::W);
    a.hg = own_word(s, xfl::ARM_HG);
    a.ab = XFL(xfl::AB);
    a.material = ca(151);
    a.s_given = ca(152);
    if (comp == 5 && X(1325) > 0) a.s_given = X(1325);
    if (comp == 6 && X(1321) > 0) a.s_given = X(1321);
    a.sa_given = ca(153);
    a.e_given = ca(154);
    a.flange_material = XFL(xfl::FLANGE_MATERIAL);
    const int passes = trunc_to_int(ca(7));
    a.pass_flag = (passes == 2 && comp == 6 && trunc_to_int(RC(187)) == 1) ? 0.0f
                  : passes >= 2                                            ? 1.0f
                                                                           : 0.0f;
    a.bolting_option = ca(6);
    a.c_given = XFL(xfl::COVER_C_GIVEN);
    a.sb = XFL(xfl::SB) > 0 ? XFL(xfl::SB) : s.sb;
    a.efficiency_given = XFL(xfl::COVER_E_GIVEN);
    a.x = ca(163);
    a.t_deflection_need = XFL(xfl::COVER_T_DEFLECTION_NEED);
    a.given_thickness = (ca(155) > 0 && trunc_to_int(RC(4)) == 1) ? ca(155) : 0.0f;
    B_FLG_BOLTED_COVER(a);
    XFL(xfl::COVER_EM) = a.em;
    XFL(xfl::COVER_T_OPERATING) = a.t_operating;
    XFL(xfl::COVER_T_SEATING) = a.t_seating;
    XFL(xfl::COVER_T_DEFLECTION) = a.t_deflection;
    XFL(xfl::COVER_T_REQUIRED) = a.t_required;
    XFL(xfl::COVER_S) = a.s;
    XFL(xfl::COVER_SA) = a.sa;
    if (!(a.s_given > 0))
        for (int k = 0; k < 4; ++k) XFL(xfl::COVER_FETCH_WORDS + k) = a.fetch_words[k];
    XFL(xfl::COVER_DEFLECTION) = a.deflection;
    XFL(xfl::COVER_DEFLECTION_LIMIT) = a.deflection_limit;
    XFL(xfl::COVER_T_DEFLECTION_NEED) = a.t_deflection_need;
    XFL(xfl::COVER_C) = a.c;
    XFL(xfl::COVER_E) = a.e;
    XFL(xfl::COVER_CLADDING) = a.cladding;
    if (a.given_thickness > 0) XFL(xfl::COVER_MAWP) = a.mawp;
    if (code1) XFL(xfl::COVER_X) = a.x;
    RC(10) = entry;
}

// The partner parts of the settled joint: the tubesheet extension and the
// bolted cover.
void partner_calls(Spcfl& s) {
    tubesheet_extension(s);
    bolted_cover(s);
}

// One pass of the calculation with the current materials; false when the
// call ends without a result.
bool spcfl_pass(Spcfl& s) {
    if (!materials(s)) return false;
    s.ab_sa = trunc_to_int(RC(240)) == 2 || trunc_to_int(X(139)) == 2;
    if (trunc_to_int(X(139)) == 1) s.ab_sa = false;
    s.bolt_stress = trunc_to_int(X(1105)) == 2;
    s.full_face = trunc_to_int(X(961)) == 1;
    if (ca(55) > 0 && trunc_to_int(ca(6)) == 4) RC(93) = 1;
    s.ratio = X(1779) > 1 ? X(1779) : RC(253);
    if (!(s.ratio > 0) || s.bolt_stress) s.ratio = 1;
    s.wrench = trunc_to_int(X(1245)) == 2;
    s.retained = retained_ring_gasket(ca(112)) ||
                 (s.mating && retained_ring_gasket(XFL(xfl::GASKET_MATERIAL_MATING)));
    geometry(s);
    rib_factors(s);
    if (s.mode == 0) attached_cylinder_checks(s);
    s.width0 = s.width;
    s.id0 = s.id;
    s.m_width0 = s.m_width;
    s.m_id0 = s.m_id;
    BOLT_TABLE& bt = engine().bolt_table;
    if (bt.rows == 0) B_SET_BOLT_TABLE(bt, RC(167), ZDIMH(101), ZDIMG(123));
    const bool design = s.mode == 0 && ca(55) <= 0;
    if (!design) {
        // The given layout: one evaluation.
        if (s.mode == 0) rate_given_layout(s);
        int i = 1;
        const float dgiven = ca(95) / lf();
        while (i < bt.rows && bt.size(i) < dgiven - 0.001f) ++i;
        s.size = i;
        layout(s, bt, false);
        if (ca(96) > 0) s.n = ca(96);
        if (ca(116) > 0) s.width = ca(116);
        if (ca(115) > 0) s.g8 = ca(115);
        if (ca(136) > 0) s.m_width = ca(136);
        if (ca(135) > 0) s.m_g8 = ca(135);
        const Evaluation ev = evaluate(s, false);
        store_layout(s);
        if (ev.ok) partner_calls(s);
        return ev.ok;
    }
    // Design. A hubbed flange with a missing hub length or slope is designed
    // up to 10 times with the hub changed in between, and the hub of least
    // cost is designed once more.
    const bool own_hub = s.family == 3 && (ca(58) <= 0 || ca(59) <= 0);
    const bool mating_hub = s.mating && s.m_family == 3 && (ca(78) <= 0 || ca(79) <= 0);
    if (own_hub || mating_hub) {
        float best = 0, best_h = s.hub, best_s = s.slope;
        float best_m = 0, best_mh = s.m_hub, best_ms = s.m_slope;
        for (int pass = 1; pass <= kHubPasses; ++pass) {
            if (!design_search(s, bt)) break;
            if (s.family == 3) {
                const float figure = hub_cost_figure(s, false);
                if (pass == 1 || figure < best) {
                    best = figure;
                    best_h = s.hub;
                    best_s = s.slope;
                }
            }
            if (s.mating && s.m_family == 3) {
                const float figure = hub_cost_figure(s, true);
                if (pass == 1 || figure < best_m) {
                    best_m = figure;
                    best_mh = s.m_hub;
                    best_ms = s.m_slope;
                }
            }
            next_hub(s.hub, s.slope, s.g0, own_hub, 58);
            next_hub(s.m_hub, s.m_slope, s.m_g0, mating_hub, 78);
            s.dh = s.dn + 2.0f * s.hub * s.slope;
            if (s.mating && s.m_family == 3) s.m_dh = s.m_dn + 2.0f * s.m_hub * s.m_slope;
        }
        s.hub = best_h;
        s.slope = best_s;
        if (s.family == 3) s.dh = s.dn + 2.0f * s.hub * s.slope;
        s.m_hub = best_mh;
        s.m_slope = best_ms;
        if (s.mating && s.m_family == 3) s.m_dh = s.m_dn + 2.0f * s.m_hub * s.m_slope;
        XFL(xfl::HUB_LENGTH) = s.hub;
        XFL(xfl::HUB_SLOPE) = s.slope;
        XFL(xfl::HUB_LENGTH_MATING) = s.m_hub;
        XFL(xfl::HUB_SLOPE_MATING) = s.m_slope;
    }
    const bool found = design_search(s, bt);
    if (!found && s.exhausted) {
        const int64_t number =
            (RC(168) == 1 || bt.rows == 29) ? kMsgTableExhausted29 : kMsgTableExhausted;
        B_EMIT_MESSAGE(number, msg::LIMIT, bt.rows > 0 ? bt.size(bt.rows) * lf() : 0.0f, 0);
        return false;
    }
    store_layout(s);
    if (found) partner_calls(s);
    if (!s.bolt_stress && XFL(xfl::AB) < XFL(xfl::AM) - 0.05f) {
        B_EMIT_MESSAGE(kMsgAreaShort, msg::LIMIT, XFL(xfl::AM), XFL(xfl::AB));
        B_EMIT_MESSAGE(kMsgFinalAreaShort, msg::WARNING, XFL(xfl::AB), XFL(xfl::AM));
    }
    return found;
}

// A front shell flange 21 without a front flange 17 (equipment kind not 5,
// design run): bolted to a like flange on the shell, so the body cylinder
// (words 221-270) is the shell's first record as the joint driver kept it,
// and the mating flange words are the flange's own.
void front_shell_flange() {
    const auto& shell = engine().flange_tables.shell_record_copy;
    if (trunc_to_int(ZTKS(125)) == 5 || ZMAT(17) > 0 || !(ZMAT(21) > 0) ||
        trunc_to_int(RC(4)) != 1 || trunc_to_int(ca(70)) != 21 || !(shell(5) > 0))
        return;
    auto& w = engine().calc_args.word;
    for (int k = 1; k <= 50; ++k) w(220 + k) = shell(k);
    for (int k = 51; k <= 65; ++k) w(k + 20) = w(k);
    w(89) = w(69);
    w(90) = w(70);
}

}  // namespace

void B_SPCFL() {
    host_status_line(1, " B_SPCFL - Calculating flanges");
    const float entry_comp = RC(10);
    clear_xfl();
    front_shell_flange();
    const float kind = ca(11) != 0 ? ca(11) : 1.0f;
    const int family = flange_family(ca(51));
    const int m_family = flange_family(ca(71));
    const auto designed = [](int f) { return (f >= 1 && f <= 4) || (f >= 7 && f <= 9); };
    const bool unsupported =
        kind < 1 || kind > 4 || !designed(family) || (m_family != 0 && !designed(m_family));
    if (unsupported) {
        if (ca(70) > 0) RC(10) = ca(70);
        B_EMIT_MESSAGE(kMsgFlangeJointNotBuilt, msg::ERROR, kind, ca(71) > 0 ? ca(71) : ca(51));
        RC(10) = entry_comp;
        return;
    }
    if (spfl_debug_on()) write_spfl_record(" B_SPCFL");
    // Joint kinds 3 and 4 share the outside diameter, the bolt circle and a
    // gasket diameter given on one side only; hubs of types 40 and 41 take
    // the other flange's given hub.
    if (m_family > 0 && kind >= 3) {
        auto& w = engine().calc_args.word;
        if (w(55) <= 0) w(55) = w(75);
        if (w(56) <= 0) w(56) = w(76);
        if (w(115) <= 0) w(115) = w(135);
        if (w(135) <= 0) w(135) = w(115);
        const int mt = trunc_to_int(w(71)), ft = trunc_to_int(w(51));
        for (int k = 0; k < 2; ++k) {
            if ((mt == 40 || mt == 41) && w(78 + k) <= 0) w(78 + k) = w(58 + k);
            if ((ft == 40 || ft == 41) && w(58 + k) <= 0) w(58 + k) = w(78 + k);
        }
    }
    // A flange whose allowable was not given is checked against the
    // thickness-dependent substitute of its material after each pass, and
    // the calculation runs again with the substitute; on the third check a
    // return to the first material ends an alternation between two.
    float first_material = 0;
    for (int check = 1;; ++check) {
        Spcfl s;
        s.mode = trunc_to_int(ca(18));
        s.comp = trunc_to_int(ca(70));
        if (s.comp > 0) RC(10) = static_cast<float>(s.comp);
        XFL(xfl::CALLER_COMPONENT) = entry_comp;
        s.p = ca(2) != 0 ? ca(2) : 0.0001f;
        s.pm = ca(1) != 0 ? ca(1) : 0.0001f;
        s.temp = ca(4);
        s.temp_m = ca(3);
        s.ambient = ambient_temperature();
        // Lap rings of types 31 and 32 carry no corrosion allowance.
        const int own_type = trunc_to_int(ca(51));
        s.corrosion = s.mode == 1 || own_type == 31 || own_type == 32 ? 0.0f : ca(183);
        XFL(xfl::PRESSURE) = s.p;
        XFL(xfl::PRESSURE_MATING) = s.pm;
        XFL(xfl::TEMPERATURE) = s.temp;
        XFL(xfl::TEMPERATURE_MATING) = s.temp_m;
        XFL(xfl::CORROSION) = s.corrosion;
        s.family = family;
        s.type = trunc_to_int(ca(51));
        if (s.type == 19) s.type = 11;
        XFL(xfl::TYPE_CODE) = static_cast<float>(s.type);
        XFL(xfl::FLANGE_FAMILY) = static_cast<float>(s.family);
        XFL(xfl::JOINT_KIND) = kind == 4 ? 3.0f : kind;
        s.kind = trunc_to_int(kind);
        s.mating = m_family > 0;
        if (s.mating) {
            s.m_type = trunc_to_int(ca(71));
            s.m_family = m_family;
            s.m_comp = trunc_to_int(ca(90));
            s.m_corrosion = s.mode == 1 ? 0.0f : ca(233);
            XFL(xfl::TYPE_CODE_MATING) = static_cast<float>(s.m_type);
            XFL(xfl::MATING_FAMILY) = static_cast<float>(m_family);
            XFL(xfl::CORROSION_MATING) = s.m_corrosion;
        }
        const bool done = spcfl_pass(s);
        if (!done || ca(53) != 0) break;
        const float material = XFL(xfl::FLANGE_MATERIAL);
        if (check == 1) first_material = material;
        if (check == 3 && material == first_material) break;
        const float size =
            XFL(xfl::THICKNESS) + (s.family == 3 || s.family == 4 ? XFL(xfl::HUB_LENGTH) : 0.0f);
        float next = substitute(11, material, size);
        if (next == material) next = substitute(12, material, size);
        if (next == material) break;
        if (check >= kMaterialChecks) {
            B_EMIT_MESSAGE(kMsgFlangeBound, msg::LIMIT, next, static_cast<float>(check));
            break;
        }
        engine().calc_args.word(52) = next;
    }
    note_substitute(ca(70), XFL(xfl::FLANGE_MATERIAL));
    note_substitute(ca(90), XFL(xfl::MATING_MATERIAL));
    note_substitute(ca(110), XFL(xfl::BOLT_MATERIAL));
    RC(10) = entry_comp;
}

}  // namespace hx
