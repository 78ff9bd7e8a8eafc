#include "parts/expansion/bellows_joint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "material/mat_prop.h"
#include "parts/expansion/bellows_coefficients.h"
#include "parts/expansion/bellows_record.h"
#include "parts/expansion/joint_messages.h"
#include "run/mawp_record.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/pi.h"

namespace hx {

namespace {

namespace b = bellej;

constexpr int kMaxCollarRepeats = 40;  // toroidal collar thickened and searched again
constexpr int kMaxFormChanges = 2;     // 3 -> 4 -> 6
// Geometry passes of one evaluation: a convolution height that is changed
// (w = q/2 for C1 > 1, w = 2 q Cr for a reinforced bellows) is evaluated
// again; neither change can call for another, so two repeats suffice.
constexpr int kGeometryPasses = 3;

// What ended the sizing of a failing design.
enum class SizingBound { none, thickness, evaluations };

decltype(auto) W(long long n) {
    return engine().records.read.word(n);
}

float fetch(int64_t kind, float code, float temperature) {
    B_GET_MAT_PROP(kind, code, temperature, 0, 0);
    return engine().material.result(1);
}

// Fatigue constants of Appendix 26 by unit system: bounds B1, B2 and the
// (Ko, So) pairs below and above B1.
struct FatigueConstants {
    float b1, b2, ko_low, so_low, ko_high, so_high;
};
constexpr FatigueConstants kFatigueU[3] = {{65000, 37300, 6.7e6f, 30600, 5.2e6f, 38300},
                                           {448, 257.2f, 46200, 211, 35850, 264},
                                           {45.7f, 26.2f, 4711, 21.5f, 3656, 26.9f}};
constexpr FatigueConstants kFatigueR[3] = {{82200, 47300, 8.5e6f, 38800, 6.6e6f, 48500},
                                           {567, 326.1f, 58605, 267.5f, 45505, 334},
                                           {57.8f, 33.3f, 5976, 27.3f, 4640, 34}};

// Allowable cycles from the range St' (word 148): words 149, 150, 156, 157
// and 151.
void fatigue(const FatigueConstants& c) {
    const float st = W(148);
    W(149) = c.b1;
    W(150) = c.b2;
    W(156) = st < c.b1 ? c.ko_low : c.ko_high;
    W(157) = st < c.b1 ? c.so_low : c.so_high;
    const float d = st - W(157);
    W(151) = st > c.b2 && d > 0 ? std::min((W(156) / d) * (W(156) / d), 1e6f) : 1e6f;
}

float div(float x, float y) {
    return y != 0 ? x / y : 0.0f;
}

float root(float x) {
    return x > 0 ? std::sqrt(x) : 0.0f;
}

// Meridional stresses from the movement e of a U-shaped convolution of
// height h (w, or w' of a reinforced bellows): S5 = |e| Eb tp^2 / (2 h^3 Cf),
// S6 = 5 |e| Eb tp / (3 h^2 Cd); St = 0.7 (S3 + S4) + S5 + S6 and St' at the
// room-temperature modulus (words 153, 154, 155, 148).
void u_movement_stresses(float e, float eb, float tp, float h, float cf, float cd, float s3,
                         float s4) {
    const float ew = std::fabs(e) * eb;
    W(153) = div(ew * tp * tp, 2 * h * h * h * cf);
    W(154) = div(5 * ew * tp, 3 * h * h * cd);
    W(155) = 0.7f * (s3 + s4) + W(153) + W(154);
    W(148) = W(155) * div(W(29), eb);
    W(34) = 1.0f;
}

// Moment of inertia of one convolution, equivalent thickness and diameter
// (words 146, 145, 147).
void equivalent_section(float n, float tp, float w, float q, float two_nu, float db) {
    const float inertia =
        n * tp *
        ((2 * w - q) * (2 * w - q) * (2 * w - q) / 48 + 0.4f * q * (w - 0.2f * q) * (w - 0.2f * q));
    W(146) = inertia;
    W(145) = std::cbrt(div(12 * two_nu * inertia, q));
    W(147) = db + w + 2 * W(145);
}

int unit_row() {
    const float u = RC(rc::UNIT_SYSTEM);
    return u >= 3 ? 2 : u >= 2 ? 1 : 0;
}

// The working values of one evaluation.
struct Geometry {
    float t = 0, n = 1, db = 0, w = 0, q = 0, nc = 2, e = 0, rm = 0, r0 = 0;
    float crest = 0, rootr = 0, mean = 0, lt = 0, dm = 0, tp = 0, area = 0, lc = 0, tc = 0, dc = 0,
          dt = 0, dout = 0, p = 0, ar = 0, r = 0;
    bool nc_set_by_search = false;
};

}  // namespace

// The bellows must hold its convolutions: at a pitch q above 2 r (the
// default pitch is 6 r) the rule 2 r N + allowance alone would give a
// bellows shorter than the convolutions it carries, and a collar area
// (L - r) tc that no such bellows has.
float toroid_default_length(float r, float q, float n, float allowance) {
    return n * std::max(q, 2 * r) + allowance;
}

void B_BELLEJ(BellejArgs& g, int evaluation_bound) {
    EngineState& es = engine();
    const float lf = RC(rc::LENGTH_FACTOR);
    const bool us = RC(rc::UNIT_SYSTEM) < 2;
    const int ur = unit_row();
    const float collar_t_at_entry = g(b::COLLAR_T);
    {
        char number[16];
        std::snprintf(number, sizeof number, "%5.0f", 117.0);
        host_status_line(1, std::string(" B_BELLEJ - Bellows expansion - component: ") + number);
    }
    int form_changes = 0, collar_repeats = 0;
restart_form:
    RC(rc::ICOMP) = 117;
    const int form = static_cast<int>(g(b::FORM));
    // Step 1: geometry of the shell, material data and defaults. The whole
    // record is cleared, so that no word of an earlier component survives.
    clear_words(engine().records.read.word, 1, 300);
    W(184) = g(b::SHELL_T) - g(b::SHELL_CA);
    W(183) = g(b::SHELL_OD) - 2 * W(184);
    W(182) = 1.8f * root(W(184) * W(183));
    if (!(g(b::PLIES) > 0)) g(b::PLIES) = 1;
    Geometry s;
    s.n = g(b::PLIES);
    bool check = false;
    const float tmax = us ? 0.2f : 5.0f;
    const float lt_default = us ? 0.75f : 19.0f;
    const float toroid_allowance = us ? 1.5f : 38.0f;
    const float dt_step = 0.005f * lf;
    s.lt = D(195) == 0 ? lt_default : g(b::TANGENT);
    if (!(ZDIMC(comp::EXP_JOINT_RECORD_1) > 0)) ZDIMC(comp::EXP_JOINT_RECORD_1) = 100;
    const float cycles = ZDIMC(comp::EXP_JOINT_RECORD_1);
    W(104) = W(158) = cycles;
    const float temp = g(b::TEMPERATURE), mat = g(b::MATERIAL);
    const float sa = g(b::ALLOWABLE) > 0 ? g(b::ALLOWABLE) : fetch(5, mat, temp);
    W(1) = sa;
    const float t_room = us ? 70.0f : B_CONV_TEMP(70, 1);
    const float s_room = fetch(5, mat, t_room);
    B_RECORD_MAWP(117, temp, sa, 0, t_room, s_room, 0);
    const float eb = fetch(8, mat, temp) * 1e6f;
    W(2) = eb;
    W(30) = us ? 70.0f : 20.0f;
    W(29) = W(175) = fetch(8, mat, W(30)) * 1e6f;
    const float sy = fetch(6, mat, temp);
    W(173) = sy;
    const float sy_star = g(b::FORMING) == 2 ? 0.75f * sy : 2.3f * sy;
    W(138) = sy_star;
    fetch(1, mat, temp);
    const int64_t cls = static_cast<int64_t>(es.material.result(5));
    W(198) = static_cast<float>(cls);
    const float nu = es.material.result(25) > 0 ? es.material.result(25) : 0.3f;
    W(165) = nu;
    float er = 0, sr = 0, sc = 0, ec = 0;
    if (form == 4 || form == 6) {
        if (!(g(b::RING_MATERIAL) > 0)) g(b::RING_MATERIAL) = 1176;
        RC(rc::ICOMP) = 129;
        er = fetch(8, g(b::RING_MATERIAL), temp) * 1e6f;
        sr = fetch(5, g(b::RING_MATERIAL), temp);
        W(3) = er;
        W(101) = W(164) = sr;
        if (form == 6 && !(g(b::COLLAR_MATERIAL) > 0)) g(b::COLLAR_MATERIAL) = 1176;
    }
    RC(rc::ICOMP) = 117;
    if (g(b::COLLAR_MATERIAL) > 0) {
        sc = fetch(5, g(b::COLLAR_MATERIAL), temp);
        ec = fetch(8, g(b::COLLAR_MATERIAL), temp) * 1e6f;
        W(125) = sc;
        W(174) = ec;
    }
    if (form == 6) {
        s.r = g(b::TOROID_R) > 0 ? g(b::TOROID_R) : (us ? 1.375f : 35.0f);
        W(176) = s.r;
    }
    // Check mode: a given ply thickness is evaluated once.
    s.t = ZDIMC(comp::EXP_JOINT);
    if (s.t > 0) check = true;
    W(6) = g(b::PLY_T);
    if (g(b::PLY_T) > 0) {
        check = true;
        if (!(s.t > 0)) s.t = g(b::PLY_T);
    }
restart_thickness:
    // Step 2: starting thickness.
    if (!(s.t > 0)) s.t = us ? 0.005f : 0.1f;
    float nalw = 0, kb = 0;
    bool failed = false;
    bool coefficients_missing = false;
    float missing_c2 = 0;
    SizingBound bound = SizingBound::none;
    int evaluations = 0;
    float t_evaluated = s.t;
    for (;;) {
        // Step 3: the top of the thickness loop.
        const float t = s.t;
        t_evaluated = t;
        const float db = g(b::DB) > 0 ? g(b::DB) : g(b::SHELL_OD) - 2 * g(b::SHELL_T);
        s.db = db;
        W(5) = W(107) = db;
        W(7) = t;
        const float k = std::min(div(s.lt, 1.5f * root(t * db)), 1.0f);
        W(166) = k;
        float dout = g(b::BELLOWS_OD) > 0 ? g(b::BELLOWS_OD) : ZOD(comp::EXP_JOINT);
        float w;
        if (g(b::HEIGHT) > 0) {
            w = g(b::HEIGHT);
        } else if (dout > 0) {
            w = (dout - g(b::SHELL_OD)) / 2;
            g(b::HEIGHT) = w;
        } else {
            w = lf;
        }
        const float r0 = g(b::RADIUS) > 0 ? g(b::RADIUS) : 3 * t;
        float crest = g(b::CREST_RADIUS) > 0 ? g(b::CREST_RADIUS) : r0;
        float rootr = g(b::ROOT_RADIUS) > 0 ? g(b::ROOT_RADIUS) : r0;
        float mean = (crest + rootr) / 2;
        if (mean < 3 * t) crest = rootr = mean = 3 * t;
        W(110) = crest;
        W(111) = rootr;
        W(115) = mean;
        W(121) = 3 * t;
        const float n = s.n;
        const float dt = db + 2 * n * t;
        if (!(dout > 0)) {
            if (form == 6) {
                dout = 4 * (s.r + (g(b::ROOT_RADIUS) > 0 ? g(b::ROOT_RADIUS) : r0)) + dt;
                w = (dout - g(b::SHELL_OD)) / 2;
            } else {
                dout = db + 2 * w + 2 * t;
            }
        }
        W(97) = dout;
        g(b::DJ_OUT) = X(1399) > 0 ? db + 2 * w : dout - 2 * t;
        const float p = RC(rc::SHELL_DESIGN_PRESSURE);
        W(9) = p;
        float q = g(b::PITCH) > 0 ? g(b::PITCH) : (form == 6 ? 6 * s.r : 2 * t + 4 * r0);
        float nc = g(b::CONVOLUTIONS) > 0 ? g(b::CONVOLUTIONS) : 2;
        if (!s.nc_set_by_search) s.nc = nc;
        nc = s.nc;
        W(99) = 2 * q;
        if (ZDIMD(comp::EXP_JOINT) > 0) {
            W(99) = ZDIMD(comp::EXP_JOINT);
            W(brec::CONVOLUTION_RADIUS) = (ZDIMD(comp::EXP_JOINT) / nc - 2 * t) / 4;
            q = 2 * t + 4 * W(brec::CONVOLUTION_RADIUS);
        } else {
            W(brec::CONVOLUTION_RADIUS) = r0;
        }
        W(10) = q;
        const float rm = q / 4;
        g(b::MEAN_RADIUS) = rm;
        W(185) = rm;
        const float cr_c = ur == 0 ? 0.6f : ur == 1 ? 1048.0f : 32185.0f;
        const float cr_base = 100 / (cr_c * std::pow(std::max(p, 0.0f), 1.5f) + 320);
        const float cr = 0.3f - cr_base * cr_base;
        W(18) = cr;
        bool form_failed = false;
        // Step 4: geometry, again when w or N changes.
        int pass = 0;
        for (; pass < kGeometryPasses; ++pass) {
            ++evaluations;
            W(16) = nc;
            const float e = div(g(b::MOVEMENT), nc);
            W(17) = e;
            W(152) = std::fabs(e);
            const float rho =
                g(b::RING_RADIUS) > 0
                    ? g(b::RING_RADIUS)
                    : (g(b::PITCH) <= 0 ? W(brec::CONVOLUTION_RADIUS) : (q - 2 * t) / 4);
            W(47) = rho;
            W(180) = kPi * rho * rho;
            const float ar = X(1720) > 0 ? X(1720) : kPi * rho * rho;
            if (X(1720) > 0) W(181) = X(1720);
            W(13) = ar;
            W(4) = w;
            W(23) = div(q, 2.2f * root((db + w) * t));
            const float dm =
                g(b::DM) > 0 ? g(b::DM)
                             : (form == 6 ? db + 2 * n * t + 4 * rootr + 2 * s.r : db + w + n * t);
            W(108) = dm;
            const float tp = t * root(div(db, dm));
            W(45) = tp;
            const float area = (2 * kPi * rm + 2 * root((w - 2 * rm) * (w - 2 * rm) +
                                                        (q / 2 - 2 * rm) * (q / 2 - 2 * rm))) *
                               n * tp;
            W(109) = area;
            const float ec_strain = db > 0 ? std::log(1 + 2 * w / db) : 0.0f;
            if (rm > 0) es.exj_memory.em = std::log(1 + n * tp / (2 * rm));
            const float kf = root(ec_strain * ec_strain + es.exj_memory.em * es.exj_memory.em);
            W(197) = kf;
            const float k2 = kf * kf, k3 = k2 * kf, k4 = k3 * kf;
            W(195) = 1 + 9.94f * kf - 7.59f * k2 - 2.4f * k3 + 2.21f * k4;
            W(196) = 1 + 6.8f * kf - 9.11f * k2 + 9.73f * k3 - 6.43f * k4;
            const float ym = std::clamp(cls == 3 ? W(195) : cls > 3 ? W(196) : 1.0f, 1.0f, 2.0f);
            W(194) = ym;
            const float cm = g(b::FORMING) == 2 ? 1.5f : 1.5f * ym;
            W(193) = cm;
            float lc = g(b::COLLAR_L) > 0 ? g(b::COLLAR_L) : 0.0f;
            float tc = g(b::COLLAR_T);
            if (g(b::COLLAR_MATERIAL) > 0) {
                if (!(lc > 0)) lc = us ? 1.0f : 25.0f;
                if (!(tc > 0))
                    tc = form == 6 && !(collar_t_at_entry > 0) ? ZTKS(comp::SHELL)
                                                               : (us ? 0.1875f : 5.0f);
                g(b::COLLAR_T) = tc;
            }
            if (!(tc > 0)) tc = 0;
            const float dc = tc == 0 ? 0.0f : tc + dt;
            W(179) = dc;
            W(113) = tc;
            W(114) = lc;
            const float two_nu = 1 - nu * nu;
            const float pe = p;
            form_failed = false;
            if (form == 3 || form == 4) {
                const float c1 = div(2 * rm, w);
                W(135) = c1;
                if (c1 > 1 && !(g(b::HEIGHT) > 0)) {
                    w = q / 2;
                    continue;
                }
                const float c2 = div(1.82f * rm, root(dm * tp));
                W(136) = c2;
                float cp = 0, cf = 0, cd = 0;
                if (!B_BELLOWS_COEFFS(c1, cp, cf, cd, c2)) {
                    coefficients_missing = true;
                    missing_c2 = c2;
                    break;
                }
                W(25) = cp;
                W(26) = cf;
                W(31) = cd;
                W(44) = g(b::SHELL_OD) + w;
                W(126) = 1.0f;
                if (form == 3) {
                    // 26-6: U-shaped unreinforced.
                    const float den =
                        2 * (n * t * (db + n * t) * s.lt * eb + lc * k * dc * tc * ec);
                    const float s1 = div((db + n * t) * (db + n * t) * s.lt * k * eb * pe, den);
                    const float s1c = div(dc * dc * s.lt * k * ec * pe, den);
                    W(123) = s1;
                    W(124) = s1c;
                    kb = div(kPi, 2 * two_nu) * div(n, nc) * eb * dm * std::pow(div(tp, w), 3.0f) /
                         (cf != 0 ? cf : 1.0f);
                    if (cf == 0) kb = 0;
                    W(137) = kb;
                    const float s2e = div(((db + n * t) * s.lt + q * dm) * pe,
                                          2 * (tc * lc + n * s.lt * tp + area));
                    const float s2i = div(q * dm * pe, 2 * area);
                    W(128) = s2e;
                    W(129) = s2i;
                    const float s3 = div(w * pe, 2 * n * tp);
                    const float s4 = cp / (2 * n) * div(w, tp) * div(w, tp) * pe;
                    W(130) = s3;
                    W(131) = s4;
                    W(133) = std::fabs(s3) + std::fabs(s4);
                    W(139) = div(nc * q, db);
                    W(140) = root(div(4.72f * q * (nc * q) * kb, sy_star * db * area));
                    const float psc = div(1.0681416f * kb, nc * q);
                    W(141) = psc;
                    const float delta = div(s4, 3 * s2i);
                    const float d2 = delta * delta;
                    const float alpha = 1 + 2 * d2 + root(1 - 2 * d2 + 4 * d2 * d2);
                    W(143) = alpha;
                    W(144) = delta;
                    const float psi = div(1.1415927f * area * sy_star, root(alpha) * q * dm);
                    W(142) = psi;
                    u_movement_stresses(e, eb, tp, w, cf, cd, s3, s4);
                    fatigue(kFatigueU[ur]);
                    W(134) = cm * sa;
                    form_failed = std::fabs(s1c) > 1.0f * sc || std::fabs(s1) > sa ||
                                  W(133) > cm * sa || std::fabs(s2e) > sa || std::fabs(s2i) > sa ||
                                  pe > psc || pe > psi;
                    equivalent_section(n, tp, w, q, two_nu, db);
                    W(42) = W(105) = kb;
                } else {
                    // 26-7: U-shaped reinforced.
                    const float rr = div(area * eb, er * ar);
                    W(14) = W(48) = rr;
                    const float l1 = g(b::END_LENGTH) > 0 ? g(b::END_LENGTH) : q / 2 + s.lt;
                    W(186) = l1;
                    const float ac = X(1718) > 0 ? X(1718) : (tc > 0 && lc > 0 ? lc * tc : 0.0f);
                    W(168) = W(199) = ac;
                    const float f = dc * ac * ec + (area / 2 + n * s.lt * t) * eb * (db + n * t);
                    const float s1 = div((db + n * t) * (db + n * t) * eb * l1 * pe, 2 * f);
                    const float s1c = div(dc * dc * ec * l1 * pe, 2 * f);
                    W(123) = s1;
                    W(124) = s1c;
                    W(178) = cr_c;
                    W(177) = cr;
                    const float h = pe * dm * q;
                    W(161) = h;
                    const float s2 = div(h * rr, 2 * area * (rr + 1));
                    const float s2r = div(h, 2 * ar * (rr + 1));
                    W(160) = s2;
                    W(162) = s2r;
                    const float wr = w - cr * q;
                    kb = cf != 0 ? div(n, nc) * eb * std::pow(div(tp, wr), 3.0f) / cf *
                                       div(kPi, 2 * two_nu) * dm
                                 : 0.0f;
                    W(137) = W(62) = W(106) = kb;
                    const float s3 = div(0.85f * wr * pe, 2 * n * tp);
                    const float s4 = 0.85f * cp * pe / (2 * n) * div(wr, tp) * div(wr, tp);
                    W(130) = s3;
                    W(131) = s4;
                    W(133) = std::fabs(s3) + std::fabs(s4);
                    const float psc = div(0.3f * kPi * kb, nc * q);
                    W(141) = psc;
                    u_movement_stresses(e, eb, tp, wr, cf, cd, s3, s4);
                    W(163) = 1.0f;
                    fatigue(kFatigueR[ur]);
                    W(134) = cm * sa;
                    if (w - q * cr <= 0 && cr > 0) {
                        w = 2 * q * cr;
                        continue;
                    }
                    form_failed = std::fabs(s1c) > 1.0f * sc || std::fabs(s1) > sa ||
                                  std::fabs(s2) > sa || pe > psc || W(133) > cm * sa ||
                                  (sr > 0 && std::fabs(s2r) > sr);
                    equivalent_section(n, tp, w, q, two_nu, db);
                    W(62) = W(106) = kb;
                }
            } else if (form == 6) {
                // 26-8: toroidal.
                const float rr = div(area * eb, er * ar);
                W(14) = W(48) = rr;
                W(126) = 1.0f;  // collar joint factor, as for the U-shaped forms
                g(b::DJ_OUT) = dout - 2 * t;
                const float r = s.r;
                const float len = g(b::TOROID_LENGTH) > 0
                                      ? g(b::TOROID_LENGTH)
                                      : toroid_default_length(r, q, nc, toroid_allowance);
                W(167) = len;
                const float l1 = g(b::END_LENGTH) > 0 ? g(b::END_LENGTH) : q / 2 + s.lt;
                W(186) = l1;
                const float ac = X(1718) > 0 ? X(1718) : (len - r) * tc;
                W(168) = ac;
                const float la = X(246) != 0 ? X(246) : q - r;
                const float aa = X(247) != 0 ? X(247) : la * tc;
                W(187) = la;
                W(188) = aa;
                const float gap = std::fabs(e) - 2 * n * t + q - la;
                W(189) = gap;
                W(190) = 0.75f * r;
                W(191) = 2.0f / 3.0f * root(tc * dc);
                const float s1 = div(eb * l1 * (db + n * t) * (db + n * t) * pe, 2 * dc * ac * ec);
                const float s1c = div(l1 * dc * pe, 2 * ac);
                const float s2 = div(r * pe, 2 * n * tp);
                const float s3 = div(r, n * tp) * div(dm - r, dm - 2 * r) * pe;
                W(123) = s1;
                W(124) = s1c;
                W(160) = s2;
                W(130) = s3;
                W(192) = W(191) < la ? div(dc * pe * (n * t + root(tc * dc) / 3 + gap / 2), 2 * ar)
                                     : div((2 * n * t + la + gap) * dc * pe, 2 * aa);
                const float x = div(6.61f * r * r, tp * dm);
                W(24) = W(169) = x;
                float b1 = 1, b2 = 1, b3 = 1;
                B_TOROID_COEFFS(x, b1, b2, b3);
                W(170) = b1;
                W(171) = b2;
                W(172) = b3;
                const float ea = eb * std::fabs(e);
                W(153) = div(ea * tp * tp * b1, 34.3f * r * r * r);
                W(154) = div(ea * tp * b2, 5.72f * r * r);
                kb = div(n, nc) * dm * eb * std::pow(div(tp, r), 3.0f) * b3 / (12 * two_nu);
                W(137) = kb;
                W(155) = 3 * s3 + W(153) + W(154);
                const float psc = div(0.15f * kPi * kb, nc * r);
                W(141) = psc;
                W(148) = W(155) * div(W(29), eb);
                W(163) = 1.0f;
                W(34) = 1.0f;
                fatigue(kFatigueU[ur]);
                W(134) = cm * sa;
                form_failed = std::fabs(s1c) > 1.0f * sc || std::fabs(s1) > sa ||
                              std::fabs(s2) > sa || pe > psc || std::fabs(s3) > sa ||
                              std::fabs(W(192)) > 1.0f * sr;
                W(42) = W(105) = kb;
            }
            s.w = w;
            s.q = q;
            s.nc = nc;
            s.dout = dout;
            s.lc = lc;
            s.tc = tc;
            s.dm = dm;
            s.mean = mean;
            s.crest = crest;
            s.rootr = rootr;
            s.rm = rm;
            break;
        }
        if (coefficients_missing) break;
        // A geometry that kept changing is not a design (the passes cannot
        // run out, see kGeometryPasses).
        if (pass == kGeometryPasses) form_failed = true;
        nalw = form == 3 || form == 4 || form == 6 ? W(151) : 0.0f;
        failed = form_failed;
        if (check) break;
        if (evaluations >= evaluation_bound) {
            // The bound ends the search, not the checks: a design whose
            // allowable cycles fall short of the required number fails here
            // as it would below.
            failed = form_failed || nalw < cycles;
            if (failed) bound = SizingBound::evaluations;
            break;
        }
        if (form_failed) {
            if (s.t + dt_step <= tmax) {
                s.t += dt_step;
                continue;
            }
            bound = SizingBound::thickness;
            break;
        }
        // Step 8: allowable cycles against the required number.
        if (nalw < cycles) {
            if (q * (s.nc + 1) <= 3 * db) {
                s.nc += 1;
                s.nc_set_by_search = true;
                continue;
            }
            if (s.t + dt_step <= tmax) {
                s.t += dt_step;
                continue;
            }
            failed = true;
            bound = SizingBound::thickness;
        }
        break;
    }
    s.t = t_evaluated;
    if (coefficients_missing) {
        // The U-shaped forms need the Appendix 26 tables of Cp, Cf and Cd,
        // which are not carried: the bellows is not designed.
        RC(rc::ICOMP) = 117;
        B_EMIT_MESSAGE(kMsgBellowsTablesNotCarried, msg::ERROR, static_cast<float>(form),
                       missing_c2);
        return;
    }
    // Step 9: a failed design takes the next form when the form was not given.
    if (!check && failed && D(1377) == 0 && (form == 3 || form == 4) &&
        form_changes < kMaxFormChanges) {
        ++form_changes;
        const int next = form == 3 ? 4 : 6;
        g(b::FORM) = static_cast<float>(next);
        ZDIMJ(comp::EXP_JOINT_CYLINDER_2) = static_cast<float>(next);
        X(1377) = next == 4 ? 4.0f : 5.0f;
        // The joint type of a U-shaped bellows stays 93, reinforced or not;
        // a toroidal bellows is 96.
        ZTYP(comp::EXP_JOINT) = next == 4 ? 93.0f : 96.0f;
        goto restart_form;
    }
    // Step 10: results.
    const float t = s.t;
    W(110) = s.crest;
    W(111) = s.rootr;
    g(b::HEIGHT_OUT) = s.w;
    W(92) = g(b::RATE1) > 0 ? g(b::RATE1) : kb;
    g(b::RATE1_OUT) = W(92);
    g(b::RATE2_OUT) = g(b::RATE1) > 0 ? g(b::RATE2) : kb;
    W(93) = form == 4 ? W(106) : W(105);
    W(94) = nalw;
    W(6) = t;
    W(118) = s.n * t;
    ZOD(comp::EXP_JOINT) = 2 * s.w + g(b::SHELL_OD);
    if (form == 6) {
        ZOD(comp::EXP_JOINT) = s.dm + 2 * s.r;
        W(4) = (s.dout - g(b::SHELL_OD)) / 2;
    }
    ZDIMI(120) = s.q;
    W(116) = s.nc * s.q;
    W(112) = s.lt;
    ZDIMH(comp::EXP_JOINT) = W(99);
    W(21) = g(b::MATERIAL);
    W(132) = 1.0f;
    W(22) = g(b::TEMPERATURE);
    W(127) = W(126) * W(125);
    W(117) = 3 * s.db;
    W(95) = ZDIMI(comp::SUPPORT_DATA) = s.nc;
    W(43) = s.n;
    W(114) = s.lc;
    W(115) = s.mean;
    W(134) = W(193) * sa;
    W(63) = g(b::RING_MATERIAL);
    W(brec::FINAL_CONVOLUTION_RADIUS) = W(brec::CONVOLUTION_RADIUS);
    W(113) = s.tc;
    W(96) = W(103) = t;
    W(46) = g(b::SHELL_OD);
    W(102) = static_cast<float>(form);
    W(159) = g(b::COLLAR_MATERIAL);
    W(119) = tmax;
    ZTKS(comp::EXP_JOINT) = s.n * t;
    ZDIMI(comp::EXP_JOINT_RECORD_1) = nalw;
    ZDIMI(comp::EXP_JOINT_RECORD_2) = s.w;
    if (form == 6 && !(collar_t_at_entry > 0) && !(ZDIMC(comp::EXP_JOINT) > 0) && s.n * t > tmax) {
        if (collar_repeats < kMaxCollarRepeats) {
            // A thicker collar, and the search again from the first thickness.
            ++collar_repeats;
            g(b::COLLAR_T) += RC(1);
            s.t = 0;
            s.nc_set_by_search = false;
            goto restart_thickness;
        }
        B_EMIT_MESSAGE(kMsgBellowsCollarBound, msg::LIMIT, g(b::COLLAR_T),
                       static_cast<float>(kMaxCollarRepeats));
    }
    // A failing design that a sizing bound ended is stored failing, and
    // says which bound ended it.
    if (failed && bound == SizingBound::thickness)
        B_EMIT_MESSAGE(kMsgBellowsThicknessBound, msg::LIMIT, t, tmax);
    if (failed && bound == SizingBound::evaluations)
        B_EMIT_MESSAGE(kMsgBellowsEvaluationBound, msg::LIMIT, static_cast<float>(evaluations),
                       static_cast<float>(evaluation_bound));
    W(122) = s.db / 3;
    W(121) = 3 * t;
    A(27, comp::EXP_JOINT) = W(brec::CONVOLUTION_RADIUS);
    A(28, comp::EXP_JOINT) = t;
    A(16, comp::EXP_JOINT_RECORD_1) = W(176);
    int64_t status = 0;
    DSKIO(2, 3, 3, 118, status);

    // Step 11: temperature limit of the bellows material.
    float tname = temp;
    B_GET_MAT_PROP(3, ZMAT(comp::EXP_JOINT), tname, 0, 0);
    const float limit = bellows_temperature_limit(es.material.result_name.view(), us);
    if (temp > limit) B_EMIT_MESSAGE(943, msg::WARNING, temp, limit);
    RC(rc::ICOMP) = 117;
}

}  // namespace hx
