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
#include "parts/flanges/bolt_loads.h"
#include "parts/flanges/flange_debug.h"
#include "parts/flanges/flange_fabrication.h"
#include "parts/flanges/flange_loads.h"
#include "parts/flanges/flange_messages.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/gasket_seat_width.h"
#include "parts/flanges/gasket_stress_limits.h"
#include "parts/shells/cylinder_thickness.h"
#include "run/messages.h"
#include "run/run_services.h"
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
inline constexpr int kHubPasses = 10;
inline constexpr int kGasketSteps = 200;
inline constexpr int64_t kCostClassGroups = 20;  // run-control cells 521-540
// Words of the attached-cylinder check: 392-400 required thickness (twice),
// pressure, outside radius (0), inside radius, allowable, joint efficiency,
// corrosion, tolerance; 417 cladding; 422 the paired material's allowable.
inline constexpr int kXflCylRequired = 392;
inline constexpr int kXflCylCladding = 417;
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
    B_GET_MAT_PROP(1, material, t, 0, 0);
    return engine().material.result(w);
}

float fetch(int64_t kind, float material, float temperature) {
    float t = temperature;
    B_GET_MAT_PROP(kind, material, t, 0, 0);
    return engine().material.result(1);
}

// The working values of one call.
struct Spcfl {
    int mode = 0, comp = 0, type = 0, family = 0;
    float p = 0, pm = 0, temp = 0, temp_m = 0, ambient = 70, corrosion = 0;
    float sfo = 0, sfa = 0, sb = 0, sa = 0, e_design = 0, e_ambient = 0;
    float m = 0, y = 0, gasket_t = 0, gasket_kind = 0;
    int64_t sketch = 1, column = 2;
    float bore = 0, dn = 0, g0 = 0, weld = 0, dh = 0, hub = 0, slope = 0, id = 0, width = 0;
    bool ab_sa = false;
    float ratio = 1;
    // Layout of the size being tried.
    int size = 0;
    float d = 0, root = 0, edge = 0, ru = 0, c = 0, a = 0, n = 0, nmax = 0, gmax = 0, g8 = 0;
    float a_prev = 0;
    bool widened_once = false;
    bool exhausted = false;  // the bolt table ran out
};

struct Evaluation {
    bool ok = false;      // the flange load routine ran
    bool area_ok = true;  // Ab reached Am within the spacing limits
    float t = 0, g = 0;
};

// Materials and allowables (the single-flange subset): given values win,
// missing ones come from the material data at the design and ambient
// temperatures.
bool materials(Spcfl& s) {
    const float mat = ca(52);
    XFL(xfl::FLANGE_MATERIAL) = mat;
    s.sfo = ca(53);
    if (s.sfo == 0) {
        if (mat <= 0)
            B_EMIT_MESSAGE(kMsgMaterialMissing, msg::ERROR, mat, 0);
        else
            s.sfo = fetch(5, mat, s.temp);
    }
    s.sfa = ca(54) != 0 ? ca(54) : (mat > 0 ? fetch(5, mat, s.ambient) : 0.0f);
    XFL(xfl::SFO) = s.sfo;
    XFL(xfl::SFA) = s.sfa;
    float bolt = ca(92);
    if (bolt <= 0) bolt = RC(24) == 2 ? 2600.0f : RC(24) == 3 ? 3703.0f : 1159.0f;
    XFL(xfl::BOLT_MATERIAL) = bolt;
    const float bolt_temp = std::max(s.temp, s.temp_m);
    s.sb = ca(93) != 0 ? ca(93) : fetch(5, bolt, bolt_temp);
    s.sa = ca(94) != 0 ? ca(94) : fetch(5, bolt, s.ambient);
    XFL(xfl::SB) = s.sb;
    XFL(xfl::SA) = s.sa;
    const float gasket = ca(112);
    XFL(xfl::GASKET_MATERIAL) = gasket;
    float gm = 0, gy = 0, gt = 0, gcol = 0;
    if (gasket > 0) {
        float t = s.ambient;
        B_GET_MAT_PROP(2, gasket, t, 0, 0);
        const auto& r = engine().material.result;
        gm = r(1);
        gy = r(2);
        gt = r(3);
        gcol = r(4);
        s.gasket_kind = r(5);
    }
    s.m = ca(114) != 0 ? ca(114) : gm;
    s.y = ca(113) != 0 ? ca(113) : gy;
    s.gasket_t = ca(117) != 0 ? ca(117) : gt;
    s.column = static_cast<int64_t>(ca(121) != 0 ? ca(121) : (gcol != 0 ? gcol : 2));
    s.sketch = static_cast<int64_t>(ca(111) != 0 ? ca(111) : 1);
    XFL(xfl::GASKET_M) = s.m;
    XFL(xfl::GASKET_Y) = s.y;
    XFL(xfl::GASKET_THICKNESS) = s.gasket_t;
    if (mat > 0) {
        s.e_design = fetch(8, mat, s.temp) * 1.0e6f;
        s.e_ambient = fetch(8, mat, s.ambient) * 1.0e6f;
    }
    if (RC(4) == 2) {
        if (X(530) > 0) s.e_design = X(530) * 1.0e6f;
        if (X(531) > 0) s.e_ambient = X(531) * 1.0e6f;
    }
    return s.sfo > 0;
}

// Geometry defaults of the flange side: bore, neck, weld, hub base,
// smallest gasket inside diameter and the default gasket width.
void geometry(Spcfl& s) {
    const float l = lf();
    const float step = RC(1), dstep = RC(2);
    s.bore = ca(171);
    s.dn = ca(175);
    s.g0 = s.mode == 1 ? ca(174) : (ca(175) - ca(171)) / 2.0f;
    XFL(xfl::NECK_G0) = s.g0;
    const float w0 = up(0.7f * s.g0 / 0.707f, step);
    if (s.type == 16 || s.type == 17 || s.type == 24)
        s.weld = w0;
    else
        s.weld = up(std::max(0.354f * l, s.g0 / 0.707f), step);
    if (ca(60) > 0) s.weld = ca(60);
    s.dh = s.dn + 2.0f * s.weld;
    if (s.family == 1 && s.type == 15) {
        const float r = ca(60) > 0 ? ca(60) : up(std::max(0.25f * l, 0.25f * s.g0), step);
        s.dh = s.dn + 2.0f * r;
    }
    if (s.family == 3) {
        const float hmin = up(1.5f * ca(174) - 0.00001f, step);
        float h = RC(104) > 0 ? up(RC(104) * RC(31), step) : up(0.75f * l, step);
        if (h < hmin) h = hmin;
        if (ca(58) > 0) h = ca(58);
        float sl = ca(59);
        if (sl > 1.0f / 3.0f && ca(55) <= 0) sl = 0;
        if (sl > 1.0f / 3.0f && ca(55) > 0 && static_cast<int>(X(591)) != 2)
            B_EMIT_MESSAGE(kMsgSteepHub, msg::ERROR, 0.33333334f, sl);
        if (sl <= 0) sl = 0.325f;
        s.hub = h;
        s.slope = sl;
        s.dh = s.dn + 2.0f * h * sl;
    }
    XFL(xfl::HUB_LENGTH) = s.hub;
    XFL(xfl::HUB_SLOPE) = s.slope;
    // Smallest gasket inside diameter.
    float id = s.bore;
    if (s.type == 11 || s.type == 16 || s.type == 21 || s.type == 24) id = s.dn + dstep;
    id += ca(20);
    s.id = up(id, dstep);
    const float dmax = s.dn / l;
    const float nd = dmax > 24 ? 0.5f * l : 0.375f * l;
    s.width = ca(116) > 0 ? ca(116) : up(nd, step);
}

// Attached-cylinder check of the integral ring types 41 and 42 (design mode):
// the neck is a cylinder under the flange-side pressure, UG-27(c)(1) with
// the inside radius. A provided thickness (array 23) below the requirement
// gives warning 803; its net thickness becomes the neck thickness g0.
void attached_cylinder_check(Spcfl& s) {
    const int comp = s.comp;
    if (comp < 1 || comp > 186) return;  // array 18 of component + 14 below
    const float p = XFL(xfl::PRESSURE) + XFL(xfl::PE);
    const float clad = ZDIMF(comp);
    const float corr = clad > 0 ? 0.0f : s.corrosion;
    const float radius = s.bore / 2.0f;
    const int rt = static_cast<int>(ZDIMB(125));
    const int eff_comp = (comp == 17 || comp == 19) ? 102 : (comp == 18 || comp == 20) ? 103 : 104;
    float e = A(16, eff_comp);
    if (!(e > 0)) e = rt >= 3 ? 1.0f : rt == 2 ? 0.85f : 0.7f;
    float allow = s.sfo;
    float left = 0, right = 0;
    B_MATL_PAIR_LOOKUP(ca(52), left, right);
    if (right > 0 && right != ca(52)) {
        allow = fetch(5, right, s.temp);
        XFL(kXflPairedAllowable) = 1;
    }
    const float tr = B_CYL_THICK(p, 0, radius, allow, e, corr, 0);
    XFL(kXflCylRequired) = tr;
    XFL(kXflCylRequired + 1) = tr;
    XFL(kXflCylRequired + 2) = p;
    XFL(kXflCylRequired + 3) = 0;
    XFL(kXflCylRequired + 4) = radius;
    XFL(kXflCylRequired + 5) = allow;
    XFL(kXflCylRequired + 6) = e;
    XFL(kXflCylRequired + 7) = corr;
    XFL(kXflCylRequired + 8) = 0;
    XFL(kXflCylCladding) = clad;
    const float provided = A(23, comp);
    if (provided > 0) {
        const float net = clad > 0 ? provided - clad : provided - corr;
        s.g0 = net;
        XFL(xfl::NECK_G0) = net;
        A(22, comp) = net;
        A(30, comp) = provided;
        if (tr > provided) B_EMIT_MESSAGE(kMsgCylinderThin, msg::WARNING, provided, tr);
    } else {
        A(22, comp) = s.g0;
        A(30, comp) = s.g0 + (clad > 0 ? clad : corr);
    }
    A(18, comp + 14) = std::max(A(30, comp), tr);
}

// First table size of the search: the bolting option's size, not below the
// smallest diameter.
int first_size(const BOLT_TABLE& bt) {
    const int opt = static_cast<int>(ca(6));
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
    const float circle_step = static_cast<int>(RC(245)) == 2 ? RC(19) : step;
    const float gstep = RC(248) != 0 ? RC(248) : step;
    s.d = bt.size(s.size) * l;
    s.root = bt.root(s.size) * l * l;
    s.edge = bt.edge(s.size) * l;
    const float radial = bt.radial(s.size) * l;
    const bool hubbed = (s.type >= 18 && s.type <= 20) || (s.type >= 25 && s.type <= 27) ||
                        (s.type >= 40 && s.type <= 42);
    s.ru = (hubbed || s.d > 1.5f * l) ? radial : s.edge;
    float cmin = s.dh + 2.0f * s.ru;
    if (ca(12) > 0)
        cmin = std::max(0.5f * l + s.dn + 2.0f * s.width + s.d, 0.375f * l + s.dh + s.d);
    if (ca(115) > 0) cmin = std::max(cmin, 0.5f * l + ca(115) + s.d);
    s.c = ca(56) > 0 ? ca(56) : cmin;
    if (ca(56) > 0 && ca(56) < cmin - 0.0001f)
        B_EMIT_MESSAGE(kMsgCircleBelowNeeded, msg::WARNING, ca(56), cmin);
    // Bolt count from the largest spacing that keeps the flange tight.
    const float peq = std::max(s.p, 0.5f * s.y * s.width / (0.25f * s.dh + s.width * s.m));
    const float k = s.p < 50.0f * RC(99) ? 1.2f : 1.0f;
    const float te = (s.dh * std::sqrt(std::max(0.0f, peq / s.sfo)) + l) / (2.0f * l) * k;
    const float bmax = 2.0f * s.d / l + 6.0f * std::max(0.75f, te) / (s.m + 0.5f);
    float ns = 4.0f * std::floor(3.1416f * s.c / (4.0f * l * bmax));
    if (s.dn <= 2.5f * l || ns < 4) ns = 4;
    if (RC(176) > 0) ns = RC(176);
    const float na = ca(96) > 0 ? ca(96) : 4.0f * std::floor(s.a_prev / (4.0f * s.root));
    s.n = std::max(ns, na);
    const float bmin = bt.spacing(s.size) * l;
    XFL(xfl::MIN_BOLT_SPACING) = bmin;
    if (bmin > 3.1416f * s.c / s.n && ca(56) <= 0) s.c = s.n * bmin / 3.141593f;
    if (ca(56) <= 0) s.c = up(s.c, circle_step);
    s.nmax = 4.0f * std::floor(3.1416f * s.c / (4.0f * bmin));
    const float cg = ca(19) > 0 ? ca(19) : 0.499f * l;
    s.gmax = down(s.c - s.d - cg, gstep);
    s.g8 = ca(115) > 0 ? ca(115) : up(s.id + 2.0f * s.width, gstep);
    if (ca(115) > 0 && ca(115) < s.id && ca(22) == 0 && static_cast<int>(ca(23)) != 4)
        B_EMIT_MESSAGE(kMsgGasketBelowInside, msg::WARNING, s.id, 0);
    s.a = ca(55) > 0 ? ca(55) : up(s.c + 2.0f * s.edge, step);
    if (s.g8 > s.gmax) {
        if (loads_exist || ca(56) > 0) return ca(56) > 0;
        s.gmax = s.g8;
        s.c = up(cg + s.d + s.g8, circle_step);
        s.nmax = 4.0f * std::floor(3.1416f * s.c / (4.0f * bmin));
        if (ca(55) <= 0) s.a = up(s.c + 2.0f * s.edge, step);
    }
    return true;
}

// The gasket and bolt-area checks of one evaluation: the gasket stress
// under Ab Sa (the clearance list takes the diameter allowance off the
// outside diameter), the given allowable gasket stress, the minimum bolt
// area, the required area ratio of a given bolt count, and in the design the
// assembly bolt stress with its gasket, bolt and flange limits.
void gasket_checks(const Spcfl& s, float ab, float am, bool design) {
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
    if (s.mode == 0 && !design && ca(57) > 0 && static_cast<int>(X(1105)) != 2 && s.sa > 0 &&
        XFL(xfl::WM2) / s.sa > ab)
        B_EMIT_MESSAGE(kMsgSeatingAreaShort, msg::WARNING, ab, XFL(xfl::WM2) / s.sa);
    // A gasket limited to 300 psi above it (bolting options up to 2).
    const int option = static_cast<int>(ca(6));
    if (option <= 2 && option != 4 && static_cast<int>(s.gasket_kind) == 1 &&
        s.p + XFL(xfl::PE) > 300.0f * RC(99))
        B_EMIT_MESSAGE(kMsgGasketPressureLimited, msg::WARNING, 0, 0);
    if (design && ca(96) > 0 && am > 0 && ab / am < s.ratio)
        B_EMIT_MESSAGE(kMsgGivenCountRatio, msg::WARNING, ab / am, s.ratio);
    if (!design) return;
    GasketLimitArgs g;
    g.sb_max = 0.7f * fetch_header_word(XFL(xfl::BOLT_MATERIAL), 20);
    g.sb_min = 0.4f * fetch_header_word(XFL(xfl::BOLT_MATERIAL), 20);
    g.ab = ab;
    g.ag = 3.1416f * s.width * XFL(xfl::G_REACTION);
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

// One evaluation of a fixed layout: seating width, bolt loads and areas,
// the bolt count grown to the area, the gasket width check, and the flange
// load routine.
Evaluation evaluate(Spcfl& s, bool design) {
    Evaluation ev;
    const float l = lf();
    const bool count_given = ca(96) > 0 || !design;
    for (int widen = 0; widen < 10; ++widen) {
        float w = ca(122), b0 = 0, b = 0;
        B_GASKET_SEAT_WIDTH(s.width, s.sketch, s.column, w, s.gasket_t, s.gasket_kind, b0, b);
        if (ca(120) > 0) b = ca(120);
        XFL(xfl::B0) = b0;
        XFL(xfl::B_EFFECTIVE) = b;
        XFL(xfl::FACING_SKETCH) = static_cast<float>(s.sketch);
        XFL(xfl::FACING_COLUMN) = static_cast<float>(s.column);
        float g = b0 <= 0.25f * l ? s.g8 - s.width : s.g8 - 2.0f * b;
        if (s.sketch >= 3 && s.sketch <= 6 && ca(123) > 0) g = ca(123);
        XFL(xfl::G_REACTION) = g;
        ev.g = g;
        // External loads as an equivalent pressure at G.
        float pe = 0;
        const float me = X(1668) > 0 ? X(1668) : 0.0f;
        const float fa = X(1669) > 0 ? X(1669) : 0.0f;
        XFL(xfl::EXT_MOMENT) = me;
        XFL(xfl::EXT_FORCE) = fa;
        if ((me > 0 || fa > 0) && g > 0 && static_cast<int>(X(1109)) != 2)
            pe = 16.0f * me / (3.1416f * g * g * g) + 4.0f * fa / (3.1416f * g * g);
        XFL(xfl::PE) = pe;
        GasketLoadInput in;
        in.g = g;
        in.b = b;
        in.m = s.m;
        in.y = s.y;
        in.p = s.p + pe;
        // Division 2: the external loads enter the bolt area as the axial
        // load Fa = F + 4 M / G instead of an equivalent pressure.
        if (static_cast<int>(X(1109)) == 2 && g > 0) in.axial = fa + 4.0f * me / g;
        in.sb = s.sb;
        in.sa = s.sa;
        const GasketLoads gl = gasket_bolt_loads(in);
        float am = std::max(ca(9), gl.am);
        // Bolt count grown to the area (by fours, within the spacing).
        float ab = s.n * s.root;
        int ratio_steps = 0;
        while (!count_given && (ab < am || (ab / am < s.ratio && ratio_steps < 10))) {
            if (s.n + 4 > s.nmax) break;
            if (ab >= am) ++ratio_steps;
            s.n += 4;
            ab = s.n * s.root;
        }
        s.a_prev = ab;
        ev.area_ok = ab >= am || count_given;
        const float wload = flange_design_bolt_load(am, ab, s.sa, s.ab_sa);
        XFL(xfl::BOLT_ROOT_AREA) = s.root;
        XFL(xfl::AB) = ab;
        XFL(xfl::AM_GASKET) = gl.am;
        XFL(xfl::AM) = am;
        XFL(xfl::W) = wload;
        XFL(xfl::WM1) = gl.wm1;
        XFL(xfl::WM2) = gl.wm2;
        XFL(xfl::AB_OVER_AM) = am > 0 ? ab / am : 0.0f;
        XFL(xfl::FF_WF) = wload - gl.h;
        if (!ev.area_ok) return ev;
        // Minimum gasket width against crushing, Nmin = Ab Sa/(2 pi y G).
        const float nmin = s.gasket_kind == 3 ? 0.0f : minimum_gasket_width(ab, s.sa, s.y, g);
        XFL(xfl::N_MIN) = nmin;
        const float area = 3.1416f * s.width * g;
        XFL(xfl::GASKET_STRESS) = area > 0 ? ab * s.sa / area : 0.0f;
        gasket_checks(s, ab, am, design);
        if ((ca(55) > 0 || ca(116) > 0) && s.width < nmin && ca(124) <= 0 &&
            static_cast<int>(X(1105)) != 2)
            B_EMIT_MESSAGE(kMsgGivenWidthNarrow, msg::WARNING, nmin, s.width);
        if (design && s.width < nmin && ca(116) <= 0 && ca(55) <= 0) {
            if (!s.widened_once && RC(179) != 0)
                B_EMIT_MESSAGE(kMsgGasketWidened, msg::WARNING, nmin, s.width);
            s.widened_once = true;
            s.width = up(nmin, RC(1));
            s.g8 = s.id + 2.0f * s.width;
            continue;
        }
        // The flange: loads, moments, stresses and thickness.
        auto& gf = engine().flange_tables.gasket_factors;
        gf(1) = b;
        gf(2) = s.m;
        gf(3) = 0;
        gf(4) = 0;
        gf(5) = s.y;
        FlloadArgs f;
        f.HGPXI = gl.hp;
        f.GMX = g;
        f.SIDX = s.bore;
        f.DPRES = s.p;
        f.SODX = s.dn;
        f.AVAN = static_cast<float>(s.family);
        f.XSTFOP = s.sfo;
        f.WELODX = s.dh;
        f.HYDXI = gl.h;
        f.XSTFAT = s.sfa;
        f.XMFAC = s.m;
        f.HVALX = s.hub;
        f.HGYXI = gl.wm2;
        f.WOPX = gl.wm1;
        f.ATKZ = s.g0;
        f.FDZ = s.a;
        f.BCZ = s.c;
        f.XNDBZ = s.d;
        f.XNOBZ = s.n;
        f.XSTBOP = s.sb;
        f.XSTBAT = s.sa;
        f.TDTEMP = s.temp;
        f.SDPSIG = s.pm;
        f.SDTEMP = s.temp_m;
        f.TKSF = design ? 0.0f : ca(57);
        f.ARBRQ = am;
        f.VESSTO = s.mode == 1 ? ca(16) : ca(177);
        f.VESSTA = ca(16) != 0 ? ca(16) : ca(177);
        f.TFLTY = static_cast<float>(s.type);
        f.EMODDES = s.e_design;
        f.EMODRMTEMP = s.e_ambient;
        f.CA = s.corrosion;
        f.WSOPT = s.ab_sa ? 2.0f : 0.0f;
        B_FLLOAD(f);
        XFL(xfl::THICKNESS_RETURNED) = f.TKAS;
        XFL(xfl::LOOSE_THICKNESS) = f.OTKAS;
        XFL(xfl::THICKNESS) = f.THACT;
        XFL(xfl::HUB_G1) = f.GIFX;
        XFL(xfl::NECK_G0) = f.ATKZ;
        XFL(xfl::SPACING_FACTOR) = f.CFL;
        ev.ok = f.not_designed == 0 && f.THACT > 0;
        ev.t = f.THACT;
        // The pressure the bolting carries, Sb Ab / (Hp + Ah).
        const float per_p = s.p > 0 ? (gl.hp + gl.h) / s.p : 0.0f;
        XFL(xfl::BOLT_MAWP) = per_p > 0 ? s.sb * ab / per_p : 0.0f;
        if (!design && ev.ok) {
            FlloadArgs r = f;
            r.TKSF = f.THACT;
            r.XMAWP = 1;
            r.BPSIG = XFL(xfl::BOLT_MAWP);
            B_FLLOAD(r);
            XFL(xfl::MAWP) = r.DMAWP;
            // The rated pass leaves its loads in the record; the design
            // pass's thickness stays the result.
            XFL(xfl::THICKNESS) = f.THACT;
        }
        return ev;
    }
    B_EMIT_MESSAGE(kMsgFlangeBound, msg::LIMIT, s.width, 10);
    return ev;
}

// The bolt-size search: the smallest bolt size whose bolts carry the load
// within the spacing limits; for it, the gasket diameter of least flange
// thickness (a later equal one replacing the candidate).
bool design_search(Spcfl& s, const BOLT_TABLE& bt, float width0, float id0) {
    s.a_prev = 0;
    s.exhausted = false;
    for (s.size = first_size(bt); s.size <= bt.rows; ++s.size) {
        if (spfl_debug_on()) write_spfl_record(" After label 110");
        s.widened_once = false;
        s.width = width0;
        s.id = id0;
        if (!layout(s, bt, s.a_prev > 0)) continue;
        Evaluation ev = evaluate(s, true);
        if (!ev.area_ok) continue;
        if (!ev.ok) return false;
        float best_t = 9999, best_w = s.width, best_n = s.n, best_g8 = s.g8;
        const float factor = RC(177) > 0 ? RC(177) : 1.0f;
        const float gstep = RC(248) != 0 ? RC(248) : RC(1);
        bool have = false;
        for (int g = 0; g < kGasketSteps && ev.ok; ++g) {
            if (spfl_debug_on()) write_spfl_record(" After label 210");
            if ((!have || ev.t * factor >= (s.c - ev.g) / 2.0f) && ev.t <= best_t) {
                have = true;
                best_t = ev.t;
                best_w = s.width;
                best_n = s.n;
                best_g8 = s.g8;
            }
            s.g8 += gstep;
            if (ca(115) > 0 || s.g8 > s.gmax || !(gstep > 0)) break;
            s.id = s.g8 - 2.0f * s.width;
            ev = evaluate(s, true);
        }
        s.width = best_w;
        s.n = best_n;
        s.g8 = best_g8;
        s.id = s.g8 - 2.0f * s.width;
        return evaluate(s, true).ok;
    }
    s.exhausted = true;
    return false;
}

// The cost figure of the hub search: the material group's class value
// (run-control cell 520 + group) chooses weight (2), machining hours (1) or
// cost (any other).
float hub_cost_figure(const Spcfl& s) {
    int64_t group = static_cast<int64_t>(fetch_header_word(ca(52), 5));
    if (group < 1) group = 1;
    if (group > kCostClassGroups) {
        B_EMIT_MESSAGE(kMsgIndexOutOfRange, msg::ERROR, static_cast<float>(group),
                       static_cast<float>(kCostClassGroups));
        group = 1;
    }
    const FlangeCost c = B_FLG_COST(ca(52), s.temp, ca(13), s.bore, XFL(xfl::HUB_G1), s.slope,
                                    s.hub, XFL(xfl::THICKNESS), s.a, s.d, s.n);
    const int cls = static_cast<int>(RC(520 + static_cast<int>(group)));
    return cls == 2 ? c.weight : cls == 1 ? c.hours : c.cost;
}

void store_layout(const Spcfl& s) {
    XFL(xfl::OUTSIDE_DIAMETER) = s.a;
    XFL(xfl::BOLT_CIRCLE) = s.c;
    XFL(xfl::GASKET_OD) = s.g8;
    XFL(xfl::BOLT_COUNT) = s.n;
    XFL(xfl::BOLT_DIAMETER) = s.d;
    XFL(xfl::GASKET_WIDTH) = s.width;
}

}  // namespace

int flange_family(float type) {
    const int t = static_cast<int>(type);
    if ((t >= 11 && t <= 17) || (t >= 21 && t <= 24)) return 1;
    if (t >= 30 && t <= 32) return 2;
    if ((t >= 18 && t <= 20) || (t >= 25 && t <= 27) || t == 41) return 3;
    if (t == 42) return 4;
    if (t == 51 || t == 52) return 7;
    if (t == 53) return 8;
    if (t == 54) return 9;
    return 0;
}

void B_SPCFL() {
    host_status_line(1, " B_SPCFL - Calculating flanges");
    const float entry_comp = RC(10);
    clear_xfl();
    Spcfl s;
    s.mode = static_cast<int>(ca(18));
    s.comp = static_cast<int>(ca(70));
    if (s.comp > 0) RC(10) = static_cast<float>(s.comp);
    XFL(xfl::CALLER_COMPONENT) = entry_comp;
    s.p = ca(2) != 0 ? ca(2) : 0.0001f;
    s.pm = ca(1) != 0 ? ca(1) : 0.0001f;
    s.temp = ca(4);
    s.temp_m = ca(3);
    s.ambient = ambient_temperature();
    s.corrosion = s.mode == 1 ? 0.0f : ca(183);
    XFL(xfl::PRESSURE) = s.p;
    XFL(xfl::PRESSURE_MATING) = s.pm;
    XFL(xfl::TEMPERATURE) = s.temp;
    XFL(xfl::TEMPERATURE_MATING) = s.temp_m;
    XFL(xfl::CORROSION) = s.corrosion;
    s.family = flange_family(ca(51));
    s.type = static_cast<int>(ca(51));
    if (s.type == 19) s.type = 11;
    XFL(xfl::TYPE_CODE) = static_cast<float>(s.type);
    XFL(xfl::FLANGE_FAMILY) = static_cast<float>(s.family);
    const float kind = ca(11) != 0 ? ca(11) : 1.0f;
    XFL(xfl::JOINT_KIND) = kind == 4 ? 3.0f : kind;
    const bool unsupported = kind != 1 || ca(71) > 0 || (s.family != 1 && s.family != 3) ||
                             static_cast<int>(X(961)) == 1 || ca(118) != 0 || ca(151) > 0 ||
                             ca(156) > 0;
    if (unsupported) {
        B_EMIT_MESSAGE(kMsgFlangeJointNotBuilt, msg::ERROR, kind, ca(71) > 0 ? ca(71) : ca(51));
        RC(10) = entry_comp;
        return;
    }
    if (spfl_debug_on()) write_spfl_record(" B_SPCFL");
    if (!materials(s)) {
        RC(10) = entry_comp;
        return;
    }
    s.ab_sa = static_cast<int>(RC(240)) == 2 || static_cast<int>(X(139)) == 2;
    if (static_cast<int>(X(139)) == 1) s.ab_sa = false;
    s.ratio = X(1779) > 1 ? X(1779) : RC(253);
    if (!(s.ratio > 0) || static_cast<int>(X(1105)) == 2) s.ratio = 1;
    geometry(s);
    if (s.mode == 0 && (s.type == 41 || s.type == 42)) attached_cylinder_check(s);
    const float width0 = s.width, id0 = s.id;
    BOLT_TABLE& bt = engine().bolt_table;
    if (bt.rows == 0) B_SET_BOLT_TABLE(bt, RC(167), ZDIMH(101), ZDIMG(123));
    const bool design = s.mode == 0 && ca(55) <= 0;
    if (!design) {
        // The given layout: one evaluation.
        int i = 1;
        const float dgiven = ca(95) / lf();
        while (i < bt.rows && bt.size(i) < dgiven - 0.001f) ++i;
        s.size = i;
        layout(s, bt, false);
        if (ca(96) > 0) s.n = ca(96);
        if (ca(116) > 0) s.width = ca(116);
        if (ca(115) > 0) s.g8 = ca(115);
        evaluate(s, false);
        store_layout(s);
        RC(10) = entry_comp;
        return;
    }
    // Design. A hubbed flange with a missing hub length or slope is designed
    // up to 10 times with the hub changed in between, and the hub of least
    // cost is designed once more.
    const bool hub_search = s.family == 3 && (ca(58) <= 0 || ca(59) <= 0);
    bool found = false;
    if (hub_search) {
        float best = 0, best_h = s.hub, best_s = s.slope;
        for (int pass = 1; pass <= kHubPasses; ++pass) {
            if (!design_search(s, bt, width0, id0)) break;
            const float figure = hub_cost_figure(s);
            if (pass == 1 || figure < best) {
                best = figure;
                best_h = s.hub;
                best_s = s.slope;
            }
            if (ca(59) <= 0) {
                if (s.slope >= 0.124f) s.slope -= 0.025f;
            } else if (ca(58) <= 0 && s.hub <= 3.0f * s.g0) {
                s.hub += RC(1);
            }
            s.dh = s.dn + 2.0f * s.hub * s.slope;
        }
        s.hub = best_h;
        s.slope = best_s;
        s.dh = s.dn + 2.0f * s.hub * s.slope;
        XFL(xfl::HUB_LENGTH) = s.hub;
        XFL(xfl::HUB_SLOPE) = s.slope;
    }
    found = design_search(s, bt, width0, id0);
    if (!found && s.exhausted) {
        const int64_t number =
            (RC(168) == 1 || bt.rows == 29) ? kMsgTableExhausted29 : kMsgTableExhausted;
        B_EMIT_MESSAGE(number, msg::LIMIT, bt.rows > 0 ? bt.size(bt.rows) * lf() : 0.0f, 0);
        RC(10) = entry_comp;
        return;
    }
    store_layout(s);
    if (XFL(xfl::AB) < XFL(xfl::AM) - 0.05f) {
        B_EMIT_MESSAGE(kMsgAreaShort, msg::LIMIT, XFL(xfl::AM), XFL(xfl::AB));
        B_EMIT_MESSAGE(kMsgFinalAreaShort, msg::WARNING, XFL(xfl::AB), XFL(xfl::AM));
    }
    RC(10) = entry_comp;
}

}  // namespace hx
