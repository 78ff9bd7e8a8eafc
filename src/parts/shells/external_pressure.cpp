// External pressure (B_EPCAL), ASME VIII-1:
//   cylinders, Do/t >= 10   UG-28(c)(1)  Pa = 4 B / (3 Do/t); left of the
//                                        material line Pa = 2 A E / (3 Do/t)
//   cylinders, Do/t < 10    UG-28(c)(2)  Pa1 = (2.167 / (Do/t) - 0.0833) B,
//                                        Pa2 = 2 So / (Do/t) (1 - 1 / (Do/t)),
//                                        So = min(2 S, 0.9 Y)
//   formed heads            UG-33(c)-(e) Pa = B / (Ro/t), A = 0.125 / (Ro/t);
//                                        left of the line Pa = 0.0625 E / (Ro/t)^2;
//                                        ellipsoidal and torispherical heads also
//                                        by UG-33(a)(1): 1.67 P on the internal rule
//   cones                   UG-33(f)     te = t cos a, Le = L / 2 (1 + Ds / DL),
//                                        as a cylinder of DL / te and Le / DL
// Working units: inches, psi, F; results converted to the job's units.
#include "parts/shells/external_pressure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/general_cells.h"
#include "material/mat_prop.h"
#include "material/mat_prop_hook.h"
#include "material/stress_table_notes.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/div2_buckling.h"
#include "parts/shells/ext_pressure_charts.h"
#include "parts/shells/head_record.h"
#include "parts/shells/heads.h"
#include "parts/shells/mawp_by_type.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {
namespace {

// The chart names are held in place, not as pointers, so that the table
// needs no fix-up when the library loads; the longest has six characters.
struct ChartLimit {
    char name[7];
    float limit_f;
};
// Temperature limits of the external-pressure charts (F; 0 no limit).
constexpr ChartLimit kChartLimits[] = {
    {"CS-1", 900},    {"CS-2", 900},    {"CS-3", 300},    {"CS-4", 300},    {"CS-5", 650},
    {"CS-6", 400},    {"HT-1", 650},    {"HT-2", 100},    {"HA-1", 1500},   {"HA-2", 1500},
    {"HA-3", 800},    {"HA-4", 800},    {"HA-5", 650},    {"HA-6", 1200},   {"HA-7", 300},
    {"HA-8", 750},    {"CI-1", 650},    {"CD-1", 650},    {"NFA-1", 400},   {"NFA-2", 400},
    {"NFA-3", 400},   {"NFA-4", 400},   {"NFA-5", 100},   {"NFA-6", 400},   {"NFA-7", 400},
    {"NFA-8", 400},   {"NFA-9", 150},   {"NFA-10", 100},  {"NFA-11", 150},  {"NFA-12", 400},
    {"NFA-13", 400},  {"NFA-14", 0},    {"NFC-1", 100},   {"NFC-2", 350},   {"NFC-3", 600},
    {"NFC-4", 700},   {"NFC-5", 300},   {"NFC-6", 300},   {"NFC-7", 400},   {"NFC-8", 600},
    {"NFN-1", 1000},  {"NFN-2", 600},   {"NFN-3", 900},   {"NFN-4", 1200},  {"NFN-5", 650},
    {"NFN-6", 1300},  {"NFN-7", 700},   {"NFN-8", 1100},  {"NFN-9", 1300},  {"NFN-10", 1000},
    {"NFN-11", 1000}, {"NFN-12", 800},  {"NFN-13", 1200}, {"NFN-14", 1000}, {"NFN-15", 1000},
    {"NFN-16", 800},  {"NFN-17", 1200}, {"NFN-18", 800},  {"NFN-19", 800},  {"NFN-20", 400},
    {"NFN-22", 1500}, {"NFN-23", 700},  {"NFN-24", 1700}, {"NFT-1", 600},   {"NFT-2", 600},
    {"NFT-3", 600},   {"NFZ-1", 700},   {"NFZ-2", 700},   {"NFT-4", 600},   {"NFN-25", 400},
    {"NFN-26", 800},  {"NFT-5", 600}};
static_assert(sizeof kChartLimits / sizeof kChartLimits[0] == 72);

// K1 of UG-33.1 by D/2h, from 3.0 down to 1.0.
constexpr float kK1Ratio[11] = {3.0f, 2.8f, 2.6f, 2.4f, 2.2f, 2.0f, 1.8f, 1.6f, 1.4f, 1.2f, 1.0f};
constexpr float kK1Value[11] = {1.36f, 1.27f, 1.18f, 1.08f, 0.99f, 0.90f,
                                0.81f, 0.73f, 0.65f, 0.57f, 0.50f};

float k1_of(float ratio) {
    for (int i = 0; i < 11; ++i) {
        if (kK1Ratio[i] <= ratio) {
            if (i == 0) return kK1Value[0];
            return kK1Value[i] + (ratio - kK1Ratio[i]) * (kK1Value[i - 1] - kK1Value[i]) /
                                     (kK1Ratio[i - 1] - kK1Ratio[i]);
        }
    }
    return kK1Value[10];
}

float limit_of(std::string name) {
    if (name == "CS-3") name = "CS-2";
    for (const ChartLimit& c : kChartLimits)
        if (name == c.name) return c.limit_f;
    return 0.0f;
}

// One evaluation's values (inches, psi).
struct Eval {
    float do_t = 0, l_do = 0, a = 0, b = 0, e = 0, pa = 0, pa1 = 0, pa2 = 0;
    float so = 0, s = 0, y = 0, ro = 0, ro_t = 0, k1 = 0, rko = 0, mawp = 0;
    float te = 0, le = 0, le_ratio = 0, dl_te = 0;
    float cone2[8] = {};  // kind 8: angle, te, D/te, A, B, Pa, Pa1, Pa2
    float chart[3] = {};
    int64_t status = 1;
    bool no_result = false;  // chart gave nothing or the reading failed
    bool pass = false;
};

// A cone's small end holding P at a required-thickness trial: the total
// thickness and that allowable (job units).
struct SmallEnd {
    bool held = false;
    float total = 0, pa = 0;
};

// The working state of one call.
struct Work {
    EpcalArgs* a = nullptr;
    WordSpan rec;
    float lf = 1, sf = 1, pf = 1;  // job -> inches, psi (stress), psi (pressure)
    float t_f = 0;                 // temperature, F
    int64_t m = 0;                 // material code in use
    int64_t group = 0;             // note code of the table notes
    float fct = 1;                 // factor f of input item 1106
    bool f_variant = false;        // item 1105 = 2
    float eu = 0;                  // modulus override, psi
    float p = 0;                   // |P|, psi
    float od = 0, ds = 0, dl = 0, crown = 0, knuckle = 0, t = 0;
    float c1 = 0, c2 = 0, w68 = 0, ut = 0, ex = 0, clad = 0, allow = 0;
    float alpha = 30, ratio = 2;
    float step = 0.005f;
    float rt_limit = 9999;
    int64_t k = 0;
    float code = 1;
    SmallEnd small_end;  // of the trial in hand
    bool small_end_written = false;
    int pass = 1;
};

WordLvalue W(Work& w, int n, const ReadPlace& at = ReadPlace::current()) {
    return w.rec.cell(static_cast<std::size_t>(n - 1), at);
}

// The allowable stress S at T (psi), or the user's.
float allowable(Work& w, float temperature_job) {
    if (w.a->user_stress > 0) return w.a->user_stress * w.sf;
    float tt = temperature_job;
    fetch_mat_prop(5, static_cast<float>(w.m), tt);
    // Under the European rules a fetch that answers K gives the design stress K / 1.5.
    float s = design_stress_from_fetch(engine().material.result(1), static_cast<float>(w.m)) * w.sf;
    if (w.group == 1) s /= 0.85f;
    return s;
}

float job_temperature(const Work& w, float t_f) {
    return w.a->units == 1 ? t_f : (t_f - 32.0f) / 1.8f;
}

// Factor B and E at A from the material's chart (psi); Eu replaces E.
void chart_b(Work& w, float a, float& y, Eval& ev, float& b, float& e) {
    std::array<float, 3> ch{};
    int64_t status = 1;
    B_CHART_FACTOR_B(w.m, w.t_f, y, a, b, e, ch, w.a->chart_override, status);
    ev.status = status;
    ev.chart[0] = ch[0];
    ev.chart[1] = ch[1];
    ev.chart[2] = ch[2];
    if (w.eu > 0) e = w.eu;
    if (status == 0) ev.no_result = true;
}

// Factor A from the geometric chart; a reading that gives no A fails.
bool geometric_a(Work& w, float do_t, float& l_do, float& a, Eval& ev) {
    B_GEOM_FACTOR_A(do_t, l_do, a);
    if (a > 0 && std::isfinite(a)) return true;
    B_EMIT_MESSAGE(kMsgNoFactorA, msg::WARNING, do_t, l_do);
    ev.no_result = true;
    return false;
}

// A cylinder of Do/t and L/Do: UG-28(c).
void cylinder_rule(Work& w, float do_t, float l_do, Eval& ev) {
    ev.do_t = do_t;
    ev.l_do = l_do;
    if (!geometric_a(w, do_t, ev.l_do, ev.a, ev)) return;
    ev.y = w.a->user_yield > 0 ? w.a->user_yield * w.sf : 0.0f;
    if (do_t >= 10) {
        chart_b(w, ev.a, ev.y, ev, ev.b, ev.e);
        if (ev.no_result) return;
        const float item = w.k == 38 ? X(240) : (w.k == 1 || w.k == 127) ? X(241) : 0.0f;
        if (item > 0) ev.b = item * w.sf;
        if (ev.b == 0 && ev.status == 2 && (w.k == 1 || w.k == 38 || w.k == 127))
            B_EMIT_MESSAGE(523, msg::WARNING, static_cast<float>(w.m), 0.0f);
        if (ev.b > 0)
            ev.pa = (w.f_variant ? 8.0f * w.fct : 4.0f) * ev.b / (3.0f * do_t);
        else
            ev.pa = 2.0f * ev.a * ev.e / (3.0f * do_t);
        ev.pass = ev.pa >= w.p;
        return;
    }
    if (do_t < 4) ev.a = 1.1f / (do_t * do_t);
    if (ev.a > 0.1f) ev.a = 0.1f;
    ev.s = allowable(w, w.a->temperature);
    if (w.k == 38 && X(145) > 0) ev.s = X(145) * w.sf;
    float b2 = 0, e2 = 0, y2 = ev.y;
    chart_b(w, 0.1f, y2, ev, b2, e2);
    if (ev.no_result) return;
    float yc = 2.0f * b2;
    if (w.k == 38) {
        if (X(1493) > 0) yc = X(1493) * w.sf;
        A(27, comp::TUBES) = yc / w.sf;
    }
    if (!(ev.y > 0)) {
        float tt = w.a->temperature;
        fetch_mat_prop(6, static_cast<float>(w.m), tt);
        ev.y = engine().material.result(1) * w.sf;
    }
    chart_b(w, ev.a, ev.y, ev, ev.b, ev.e);
    if (ev.no_result) return;
    ev.pa1 = (2.167f / do_t - 0.0833f) * ev.b;
    ev.so = w.code == 2 ? ev.s : std::min(2.0f * ev.s, 0.9f * yc);
    ev.pa2 = 2.0f * ev.so / do_t * (1.0f - 1.0f / do_t);
    ev.pa = std::min(ev.pa1, ev.pa2);
    ev.pass = ev.pa >= w.p;
}

// A formed head: UG-33.
void head_rule(Work& w, float tn, Eval& ev) {
    const float kind = w.a->kind;
    const float t = w.t;
    if (kind == 2) {
        ev.k1 = k1_of(w.ratio);
        ev.ro = ev.k1 * w.od;
    } else if (kind == 3) {
        ev.ro = (w.crown > 0 ? w.crown : w.od - w.c2) + t;
        ev.rko = w.knuckle > 0 ? w.knuckle + t : 0.06f * w.od - w.c2;
    } else if (kind == 5) {
        ev.ro = w.crown + t - w.c2 - w.ex;
    } else {
        ev.ro = w.od / 2.0f;
    }
    ev.s = allowable(w, w.a->temperature);
    if (kind == 3 && !(w.a->user_stress > 0)) {
        float tt = w.a->temperature;
        fetch_mat_prop(1, static_cast<float>(w.m), tt);
        if (engine().material.result(21) > 70001.0f * RC(99)) {
            // Appendix 1-4: S limited to 20000 S(T) / S(room) psi; the limit
            // never raises the allowable.
            const float room = w.code >= 2 ? 20.0f : (w.a->units == 1 ? 70.0f : 21.11111f);
            const float s_room = allowable(w, room);
            if (s_room > 0) ev.s = std::min(ev.s, 20000.0f * ev.s / s_room);
        }
    }
    ev.ro_t = ev.ro / tn;
    ev.a = 0.125f / ev.ro_t;
    ev.y = w.a->user_yield > 0 ? w.a->user_yield * w.sf : 0.0f;
    chart_b(w, ev.a, ev.y, ev, ev.b, ev.e);
    if (ev.no_result) return;
    if (ev.b > 0)
        ev.pa2 = (w.f_variant ? 2.0f * w.fct : 1.0f) * ev.b / ev.ro_t;
    else if (w.code == 2)
        ev.pa2 = ev.a * ev.e / (2.0f * ev.ro_t);
    else
        ev.pa2 = 0.0625f * ev.e / (ev.ro_t * ev.ro_t);
    ev.pa = ev.pa2;
    if (kind == 2 || kind == 3) {
        const float kk = (w.ratio * w.ratio + 2.0f) / 6.0f;
        const float mm = ev.rko > 0 ? (std::sqrt(ev.ro / ev.rko) + 3.0f) / 4.0f : 1.0f;
        float mawp = 0;
        MAWPCO(kind, ev.s, 1.0f, tn, kk, w.od, 0.0f, 0.0f, w.od, 0.0f, mm, 0.0f, mawp);
        ev.mawp = mawp;
        ev.pa1 = mawp / (w.code == 2 ? 1.2f : 1.67f);
        ev.pa = std::min(ev.pa1, ev.pa2);
    }
    ev.pass = ev.pa >= w.p;
}

// A cone (kinds 6 and 8): UG-33(f), with knuckles as the input gives them.
void cone_rule(Work& w, float tn, float length, float ds_in, bool knuckles, Eval& ev) {
    const float al = w.alpha / kDegreesPerRadian5;
    float dl = w.dl, ds = ds_in;
    ev.te = tn * std::cos(al);
    ev.le = length / 2.0f * (1.0f + ds / dl);
    // This cone's geometry for the report: nothing of an earlier cone stays.
    engine().cone_extpress.value = {};
    if (knuckles) {
        const float rl = X(1620) > 0 ? X(1620) * w.lf : 3.0f * tn;
        const float rs = X(1621) > 0 ? X(1621) * w.lf : 3.0f * tn;
        int kase = static_cast<int>(std::clamp<int64_t>(trunc_to_int64(X(1619)), -1, 4));
        if (kase < 1 || kase > 3) kase = X(1620) > 0 && X(1621) > 0 ? 3 : X(1621) > 0 ? 2 : 1;
        CONE_EXTPRESS_DATA& cd = engine().cone_extpress;
        const float dl0 = dl, ds0 = ds;
        if (kase == 1) {
            dl = dl0 - 2.0f * rl * (1.0f - std::cos(al));
            ev.le = ((ds + dl) / dl0) * (length - rl) / 2.0f + rl * std::sin(al);
        } else if (kase == 2) {
            ds = ds0 + 2.0f * rs * (1.0f - std::cos(al));
            ev.le = rs * std::sin(al) * (ds0 / dl0) + ((dl0 + ds) / dl0) * (length - rs) / 2.0f;
        } else {
            dl = dl0 - 2.0f * rl * (1.0f - std::cos(al));
            ds = ds0 + 2.0f * rs * (1.0f - std::cos(al));
            ev.le = ((ds0 / dl0) * rs + rl) * std::sin(al) +
                    ((ds + dl) / dl0) * (length - rs - rl) / 2.0f;
        }
        cd.value(1) = rl;
        cd.value(2) = rs;
        cd.value(4) = dl;
        cd.value(5) = ds;
        cd.value(6) = dl0;
        cd.value(7) = ds0;
    }
    engine().cone_extpress.value(3) = length;
    if (w.k >= 1 && w.k <= 200)
        for (int i = 1; i <= 7; ++i)
            engine().cone_extpress.by_component[static_cast<std::size_t>(w.k)]
                                               [static_cast<std::size_t>(i - 1)] =
                engine().cone_extpress.value(i);
    if (w.code == 2) {
        ev.le = (1.0f - length * std::tan(al) / dl) * length;
        ev.le_ratio = ev.le / (dl / std::cos(al));
    } else {
        ev.le_ratio = ev.le / dl;
    }
    ev.dl_te = dl / ev.te;
    cylinder_rule(w, ev.dl_te, ev.le_ratio, ev);
    if (ev.no_result || !(ev.dl_te >= 10) || (w.a->kind == 8 && w.pass != 2)) return;
    if (!(ds > 0)) return;
    // The small end: Ds / te and Le / Ds.
    Eval se;
    float l_ds = ev.le / ds, a_s = 0;
    if (!geometric_a(w, ds / ev.te, l_ds, a_s, se)) return;
    float b_s = 0, e_s = 0, y_s = 0;
    chart_b(w, a_s, y_s, se, b_s, e_s);
    if (se.no_result) return;
    const float pa_s =
        b_s > 0 ? 4.0f * b_s / (3.0f * ds / ev.te) : 2.0f * a_s * e_s / (3.0f * ds / ev.te);
    if (w.pass == 2 && !w.small_end.held && pa_s > w.p) {
        w.small_end.held = true;
        w.small_end.total = (tn + w.allow) * w.lf;
        w.small_end.pa = pa_s / w.pf;
    }
}

// One evaluation of the part at net thickness tn and length L (inches).
Eval evaluate(Work& w, float tn, float length, float ds) {
    Eval ev;
    const float kind = w.a->kind;
    if (kind == 1) {
        cylinder_rule(w, w.od / tn, length / w.od, ev);
    } else if (kind == 6 || kind == 8) {
        const bool knuckles = w.pass == 1 && (X(1619) > 0 || X(1620) > 0 || X(1621) > 0);
        cone_rule(w, tn, length, ds, knuckles, ev);
        if (kind == 8 && !ev.no_result) {
            Eval e2;
            cone_rule(w, tn, length, ds, true, e2);
            if (e2.no_result) {
                ev.no_result = true;
                return ev;
            }
            const float v[8] = {w.alpha, e2.te, e2.dl_te, e2.a, e2.b, e2.pa, e2.pa1, e2.pa2};
            std::copy(v, v + 8, ev.cone2);
            ev.pass = ev.pass && e2.pass;
            ev.pa = std::min(ev.pa, e2.pa);
        }
    } else {
        head_rule(w, tn, ev);
    }
    return ev;
}

float to_si_b(const Work& w, float b) {
    const float v = b / w.sf;
    return w.a->units == 1 ? v : B_ROUND_TO_STEP(v, 1.0f, 0.01f);
}

// The record words of an evaluation (job units: the evaluation's lengths are
// in inches, so they are multiplied by the length factor).
void write_eval(Work& w, const Eval& ev, float tn) {
    W(w, cyl::EXTERNAL_NET_THICKNESS) = tn * w.lf;
    W(w, cyl::EXTERNAL_L_OVER_DO) = ev.l_do;
    W(w, cyl::EXTERNAL_DO_OVER_T) = w.a->kind == 6 || w.a->kind == 8 ? ev.dl_te : ev.do_t;
    W(w, cyl::EXTERNAL_FACTOR_A) = ev.a;
    W(w, cyl::EXTERNAL_FACTOR_B) = to_si_b(w, ev.b);
    W(w, cyl::EXTERNAL_MODULUS) = ev.e / w.sf;
    W(w, cyl::ALLOWABLE_EXTERNAL_PRESSURE) = ev.pa / w.pf;
    W(w, cyl::EXTERNAL_PA1) = ev.pa1 / w.pf;
    W(w, cyl::EXTERNAL_PA2) = ev.pa2 / w.pf;
    if (w.a->kind == 6 || w.a->kind == 8) {
        W(w, cyl::CONE_EFFECTIVE_THICKNESS) = ev.te * w.lf;
        W(w, cyl::CONE_EQUIVALENT_LENGTH) = ev.le * w.lf;
        W(w, cyl::CONE_LE_OVER_DL) = ev.le_ratio;
        W(w, cyl::CONE_DL_OVER_TE) = ev.dl_te;
    }
    if (w.a->kind == 8) {
        W(w, cyl::KNUCKLED_CONE_FIRST) = ev.cone2[0];
        W(w, cyl::KNUCKLED_CONE_FIRST + 1) = ev.cone2[1] * w.lf;
        W(w, cyl::KNUCKLED_CONE_FIRST + 2) = ev.cone2[2];
        W(w, cyl::KNUCKLED_CONE_FIRST + 3) = ev.cone2[3];
        W(w, cyl::KNUCKLED_CONE_FIRST + 4) = to_si_b(w, ev.cone2[4]);
        W(w, cyl::KNUCKLED_CONE_FIRST + 5) = ev.cone2[5] / w.pf;
        W(w, cyl::KNUCKLED_CONE_FIRST + 6) = ev.cone2[6] / w.pf;
        W(w, cyl::KNUCKLED_CONE_FIRST + 7) = ev.cone2[7] / w.pf;
    }
    W(w, cyl::EXTERNAL_STRESS_USED) = (ev.so > 0 ? ev.so : ev.s) / w.sf;
    W(w, cyl::EXTERNAL_RO_OVER_T) = ev.ro_t;
    if (X(1109) != 2) W(w, cyl::EXTERNAL_ALLOWABLE) = ev.pa / w.pf;
    W(w, cyl::EXTERNAL_CHECK_FAILS) = ev.pass ? 0.0f : 1.0f;
    W(w, cyl::EXTERNAL_ALLOWABLE_STRESS) = ev.s / w.sf;
    W(w, cyl::EXTERNAL_YIELD) = ev.y / w.sf;
    W(w, cyl::EXTERNAL_CHART_FAMILY) = ev.chart[0];
    W(w, cyl::EXTERNAL_CHART_NUMBER) = ev.chart[1];
    W(w, cyl::DIV2_HEAD_RO) = ev.ro * w.lf;
    W(w, cyl::EXTERNAL_K1) = ev.k1;
    W(w, cyl::EXTERNAL_KNUCKLE_RADIUS) = ev.rko * w.lf;
    W(w, cyl::EXTERNAL_GIVEN_FAILS) = ev.pass ? 1.0f : 2.0f;
    W(w, cyl::EXTERNAL_TEST_FAILED) = ev.pass ? 0.0f : 1.0f;
    W(w, cyl::EXTERNAL_SO) = ev.so / w.sf;
    W(w, cyl::EXTERNAL_INTERNAL_MAWP) = ev.mawp / w.pf;
}

// The part's radius for the end of the thickness search (inches).
float search_radius(const Work& w, const Eval& ev) {
    const float kind = w.a->kind;
    if (kind == 1) return w.od / 2.0f;
    if (kind == 6 || kind == 8) return (w.ds > 0 ? w.ds : w.dl) / 2.0f;
    return ev.ro > 0 ? ev.ro : w.od / 2.0f;
}

// The report cells of a cone's small end, written once per call.
void write_small_end(Work& w, const SmallEnd& se) {
    if (w.small_end_written) return;
    w.small_end_written = true;
    if (w.k == 126) {
        cell::kettle_reducer_small_end_external_thickness() = se.total;
        cell::kettle_reducer_small_end_external_allowable() = se.pa;
    } else if (w.k + 3 <= 200) {
        A(28, w.k + 3) = se.total;
        A(29, w.k + 3) = se.pa;
    }
}

// The first index of 0 .. count - 1 at which `ends` holds, all indices
// below it failing it (the test is monotone in the index): bracketed by
// doubling from 0, then bisected, so a few dozen tests find it among a
// million. Nothing when no index ends it. The probes run with the messages
// muted; the caller repeats with them the trials an ordered search makes.
template <typename Ends>
std::optional<int64_t> first_index(int64_t count, Ends ends) {
    if (count <= 0) return std::nullopt;
    MessagesMuted quiet;
    int64_t lo = -1;  // the last index known not to end it
    int64_t hi = -1;  // the first index known to end it
    for (int64_t step = 1;; step *= 2) {
        const int64_t n = std::min(lo + step, count - 1);
        if (ends(n)) {
            hi = n;
            break;
        }
        lo = n;
        if (n == count - 1) return std::nullopt;
    }
    while (hi - lo > 1) {
        const int64_t mid = lo + (hi - lo) / 2;
        if (ends(mid))
            hi = mid;
        else
            lo = mid;
    }
    return hi;
}

// One required-thickness trial at net thickness tn.
struct Trial {
    bool no_result = false;
    bool pass = false;
    float radius = 0;
    SmallEnd small_end;
};

Trial trial_at(Work& w, float tn, float length) {
    w.small_end = SmallEnd{};
    const Eval ev = evaluate(w, tn, length, w.ds);
    return Trial{ev.no_result, ev.pass, search_radius(w, ev), w.small_end};
}

struct ThicknessSearch {
    float tr = 0;
    bool stopped = false;    // no thickness below the radius holds P (message 22)
    bool no_result = false;  // a trial gave no result: the calculation ends
};

// Pass 2: the required net thickness at the design length. The trials lie
// on the step grid: one step first; after that first failure the total
// thickness rounded up to the step, then one step more each time, until
// the part holds P or gives no result, or tn + c1 + c2 reaches the radius
// of the part (Do / 2, the cone's small end, the head's Ro: message 22
// with that tn). The allowable pressure grows with the thickness, so the
// grid point that ends the search is found by first_index: the cost does
// not grow with P. The first and the last trial of the ordered search run
// again with the messages on, so the run's messages are those of the
// ordered search; the small end of a cone is written from the first trial,
// in grid order, whose small end holds P.
ThicknessSearch required_thickness(Work& w, float length) {
    constexpr int64_t kMaxTrials = 1000000;
    const float first = w.step;
    const float base_total = B_ROUND_TO_STEP(first + w.allow, 1.0f, w.step) - w.allow;
    const float base = base_total > 0 ? base_total : w.step;
    const auto grid = [&](int64_t n) { return base + static_cast<float>(n) * w.step; };

    Trial t0;
    {
        MessagesMuted quiet;
        t0 = trial_at(w, first, length);
    }
    if (t0.no_result || t0.pass) {
        const Trial t = trial_at(w, first, length);
        if (t.small_end.held) write_small_end(w, t.small_end);
        return ThicknessSearch{first, false, t.no_result};
    }

    // The grid points below the radius: 0 .. limit - 1.
    const float room = t0.radius - w.c1 - w.c2;
    int64_t limit = kMaxTrials;
    if (!(base < room)) {
        limit = 0;
    } else if (std::isfinite(room)) {
        const double n = std::ceil((static_cast<double>(room) - base) / w.step);
        limit = n < static_cast<double>(kMaxTrials) ? static_cast<int64_t>(n) : kMaxTrials;
        while (limit > 0 && !(grid(limit - 1) < room)) --limit;
        while (limit < kMaxTrials && grid(limit) < room) ++limit;
    }
    const std::optional<int64_t> end = first_index(limit, [&](int64_t n) {
        const Trial t = trial_at(w, grid(n), length);
        return t.pass || t.no_result;
    });
    const int64_t last = end ? *end : limit - 1;  // the ordered search's last trial

    // The small end: the first trial, else the first grid trial up to the
    // last whose small end holds P.
    const Trial t_first = trial_at(w, first, length);
    if (t_first.small_end.held) {
        write_small_end(w, t_first.small_end);
    } else if (const std::optional<int64_t> held = first_index(last + 1, [&](int64_t n) {
                   return trial_at(w, grid(n), length).small_end.held;
               })) {
        MessagesMuted quiet;
        write_small_end(w, trial_at(w, grid(*held), length).small_end);
    }
    if (last >= 0) {
        Trial t = trial_at(w, grid(0), length);
        if (last > 0) t = trial_at(w, grid(last), length);
        if (end) return ThicknessSearch{grid(*end), false, t.no_result};
    }
    // The value in the job's length unit, as word 98.
    B_EMIT_MESSAGE(22, msg::WARNING, grid(limit) * w.lf, 0.0f);
    return ThicknessSearch{grid(limit), true, false};
}

// One largest-length trial at length l.
enum class LengthTrial { Holds, Fails, NoResult, NoSmallEnd };

LengthTrial length_trial(Work& w, float tn, float l) {
    const float kind = w.a->kind;
    const float tan_a = std::tan(w.alpha / kDegreesPerRadian5);
    float ds = w.ds;
    if (kind == 6) ds = w.dl - 2.0f * l * tan_a;
    if (kind == 8) ds = w.dl - l * tan_a;
    if ((kind == 6 || kind == 8) && !(ds > 0)) return LengthTrial::NoSmallEnd;
    const Eval ev = evaluate(w, tn, l, ds);
    if (ev.no_result) return LengthTrial::NoResult;
    return ev.pass ? LengthTrial::Holds : LengthTrial::Fails;
}

// Pass 3: the largest unsupported length at net thickness tn (inches). The
// lengths 10, 20, 30 in ... are tried up to the first at or beyond
// max(3 L, 51 D); from the first that fails, the length shrinks by 0.5 in
// until one holds. A trial that ends the search keeps the largest length
// found so far. The 10 in grid is searched by first_index, the 0.5 in
// steps below the failing length (19 at most) in order.
float largest_length(Work& w, float tn, float length) {
    constexpr int64_t kLengthTrials = 100000;
    const float kind = w.a->kind;
    const float bound = std::max(3.0f * length, 51.0f * (kind == 1 ? w.od : w.dl));
    const auto grid = [](int64_t k) { return 10.0f * static_cast<float>(k + 1); };
    // The grid points 0 .. count - 1 up to the first at or beyond the bound.
    int64_t count = kLengthTrials;
    if (std::isfinite(bound)) {
        const double k = std::ceil(static_cast<double>(bound) / 10.0);
        count = k < static_cast<double>(kLengthTrials)
                    ? std::max<int64_t>(1, static_cast<int64_t>(k))
                    : kLengthTrials;
        while (count > 1 && grid(count - 2) >= bound) --count;
        while (count < kLengthTrials && grid(count - 1) < bound) ++count;
    }
    const std::optional<int64_t> end = first_index(
        count, [&](int64_t k) { return length_trial(w, tn, grid(k)) != LengthTrial::Holds; });
    const int64_t last = end ? *end : count - 1;
    // The ordered search's first and last trials again, with the messages.
    const LengthTrial at_first = length_trial(w, tn, grid(0));
    const LengthTrial at_end = last > 0 ? length_trial(w, tn, grid(last)) : at_first;
    if (!end) {
        if (grid(last) < bound) {
            // The trials ran out before the bound.
            B_EMIT_MESSAGE(kMsgSearchBound, msg::LIMIT, grid(last + 1),
                           static_cast<float>(kLengthTrials));
        }
        return grid(last);
    }
    const float held = *end > 0 ? grid(*end - 1) : 0.0f;
    if (at_end == LengthTrial::NoSmallEnd && *end > 1) {
        // The ordered search evaluated last the length before (the cone
        // record keeps the values of the last evaluation).
        MessagesMuted quiet;
        length_trial(w, tn, held);
    }
    if (at_end != LengthTrial::Fails) return held;
    for (float l = grid(*end) - 0.5f; l > 0; l -= 0.5f) {
        const LengthTrial t = length_trial(w, tn, l);
        if (t == LengthTrial::Holds) return l;
        if (t != LengthTrial::Fails) break;
    }
    return held;
}

void raise_radiography(EpcalArgs& a) {
    if (a.radiography < 2)
        a.radiography = 2;
    else if (a.radiography == 2)
        a.radiography = 3;
}

}  // namespace

void B_EPCAL(EpcalArgs& a, WordSpan record) {
    if (record.size() < 120) return;
    {
        char line[81];
        std::snprintf(line, sizeof line, " B_EPCAL - External pressure - component: %5.0f",
                      static_cast<double>(RC(rc::ICOMP)));
        host_status_line(1, line);
    }
    const float kind = a.kind;
    if (!(kind >= 1 && kind <= 8) || kind == 4 || kind != std::trunc(kind)) return;
    if (a.k == 6 && a.skip_value > 0 && !(ZTKS(comp::REAR_COVER) > 0)) return;

    Work w;
    w.a = &a;
    w.rec = record;
    w.k = a.k;
    w.code = RC(rc::CODE_OPTION);
    const bool metric = a.units != 1;
    w.lf = metric ? 25.4f : 1.0f;
    w.sf = a.units == 2 ? 145.03775f : a.units == 3 ? 1422.3335f : 1.0f;
    w.pf = a.units == 2 ? 1.0f / 0.006894757f : a.units == 3 ? 1.0f / 0.00070307f : 1.0f;
    const float passed[6] = {a.units, a.kind, a.t, a.od, a.ds, a.dl};
    const float length_passed = a.length, rt_passed = a.radiography;
    const float material_passed = a.material;
    w.m = trunc_to_int64(a.material);

    // 1. Set-up and the chart's temperature limit.
    if (w.k >= 5 && w.k <= 7) w.eu = engine().main_matl.head[w.k - 5](21) * w.sf;
    if (w.k == 38) w.eu = engine().main_matl.tubes(14) * w.sf;
    float tt = a.temperature;
    fetch_mat_prop(14, static_cast<float>(w.m), tt);
    std::string chart_name(engine().material.result_name.view().substr(0, 6));
    while (!chart_name.empty() && chart_name.back() == ' ') chart_name.pop_back();
    float limit = limit_of(chart_name);
    {
        FixedText<3> note;
        float tdt = 0, twice = 0, code = 0;
        B_STRESS_TABLE_NOTES(static_cast<float>(w.m), note, tdt, 0.0f, a.temperature, twice, code);
        w.group = trunc_to_int64(code);
    }
    bool nfc3 = false;
    if (w.group == 2 && a.temperature > 300 && a.temperature <= 400) {
        nfc3 = true;
        w.m = 5733;
        limit = 400;
    }
    tt = a.temperature;
    fetch_mat_prop(3, static_cast<float>(w.m), tt);
    bool g6 = false;
    {
        const std::string name = engine().material.result_name.str();
        if (name.rfind("Sb", 0) == 0 || name.rfind("SB", 0) == 0) {
            tt = a.temperature;
            fetch_mat_prop(15, static_cast<float>(w.m), tt);
            if (engine().material.result_name.str().find("G6") != std::string::npos) {
                g6 = true;
                limit = a.units > 1 ? 175.0f : 350.0f;
            }
        }
    }
    if (metric && !g6 && limit > 0) limit = B_CONV_TEMP(limit, 1.0f);
    if (limit > 0 && a.temperature > limit) {
        B_EMIT_MESSAGE(758, msg::ERROR, a.temperature, limit);
        return;
    }
    w.t_f = metric ? a.temperature * 1.8f + 32.0f : a.temperature;
    if (nfc3) {
        w.t_f = 600.0f;
        B_EMIT_MESSAGE(802, msg::NOTE, 0.0f, 0.0f);
    }
    w.fct = 1.0f;
    if (X(1106) > 0) w.fct = std::min(1.0f, X(1106) >= 1 ? X(1106) / 100.0f : X(1106));
    w.f_variant = X(1105) == 2;

    const float extra_in = W(w, cyl::EXTERNAL_EXTRA_ALLOWANCE);  // the extra allowance as the caller left it
    int restarts = 0;
    bool n_plus_one_used = false;

    while (true) {
        // 2. One run of the calculation (again after a ring respacing, at
        // the new span).
        if (a.length > 0 && RC(4) != 2) W(w, cyl::EXTERNAL_MAX_LENGTH) = 0.0f;
        w.p = std::abs(a.p) * w.pf;
        w.t = a.t / w.lf;
        w.od = a.od / w.lf;
        w.ds = a.ds / w.lf;
        w.dl = (a.dl > 0 ? a.dl : a.od) / w.lf;
        w.crown = a.crown / w.lf;
        w.knuckle = a.knuckle / w.lf;
        w.alpha = a.alpha > 0 ? a.alpha : 30.0f;
        if (kind == 2 && !(a.ratio > 0)) a.ratio = 2.0f;
        w.ratio = a.ratio;
        w.step = a.units == 1 ? 0.005f : 0.01f;
        w.clad = 0;
        if ((w.k >= 1 && w.k <= 7) || w.k == 127) {
            if (A(25, w.k) > 0) {
                const float base = allowable(w, a.temperature);
                float t2 = a.temperature;
                fetch_mat_prop(5, A(25, w.k), t2);
                const float sc =
                    design_stress_from_fetch(engine().material.result(1), A(25, w.k)) * w.sf;
                const float q = base > 0 ? std::min(1.0f, sc / base) : 1.0f;
                w.clad = cell::clad_plate_kind() == 2 ? A(27, w.k) : A(27, w.k) * (1.0f - q);
            }
        }
        W(w, cyl::EXTERNAL_CLAD_TERM) = w.clad;
        w.clad /= w.lf;
        w.c1 = a.c1 / w.lf;
        w.c2 = a.c2 / w.lf;
        // A formed head's driver leaves the forming allowance of the thickness
        // used in head::EXTERNAL_FORMING_ALLOWANCE, an allowance of this
        // check; a cylinder is not formed and its record keeps none.
        w.w68 = kind == 1 ? 0.0f : W(w, head::EXTERNAL_FORMING_ALLOWANCE) / w.lf;
        w.ut = 0;
        w.ex = extra_in / w.lf;
        w.rt_limit = 9999;
        if (w.m > 100) {
            tt = a.temperature;
            fetch_mat_prop(1, static_cast<float>(w.m), tt);
            const float cls = engine().material.result(4);
            const float grp = engine().material.result(5);
            const float lim = engine().material.result(24);
            w.rt_limit = lim > 0 ? lim / w.lf : 9999.0f;
            if (w.k >= 61 && w.k <= 70 && grp > 2 && X(1627 + w.k) <= 0) {
                const int64_t host = trunc_to_int64(ZDIMF(w.k));
                if (host >= 1 && host <= 200) {
                    tt = a.temperature;
                    fetch_mat_prop(1, ZMAT(host), tt);
                    if (engine().material.result(5) < 2) {
                        w.c1 = 0;
                        a.c1 = 0;
                    }
                }
            }
            if (cls == 1 || cls == 25 || cls == 102) {
                w.ut = 0.125f * w.t;
                w.ex = 0;
            }
        }
        W(w, cyl::EXTERNAL_EXTRA_ALLOWANCE) = (w.ut + w.ex) * w.lf;
        if (w.od < 5.0f) w.step = 0.001f;
        if (w.rt_limit < w.t) raise_radiography(a);
        const float rt_after = a.radiography;
        w.allow = w.clad + w.c2 + w.w68 + w.ut + w.ex + w.c1;
        const float tn = w.t - w.allow;
        const float length = a.length / w.lf;
        const bool is_head = kind == 2 || kind == 3 || kind == 5 || kind == 7;

        if ((kind == 6 || kind == 8) && w.alpha > 60) {
            B_EMIT_MESSAGE(21, msg::WARNING, w.alpha, 0.0f);
            W(w, cyl::EXTERNAL_MATERIAL) = 0.0f;
            a.material = material_passed;
            return;
        }
        // Pass 1: the given thickness.
        w.pass = 1;
        const float l1 = W(w, cyl::EXTERNAL_MAX_LENGTH) > 0 ? W(w, cyl::EXTERNAL_MAX_LENGTH) / w.lf : length;
        // Nothing left of the wall after the allowances fails at once.
        Eval ev1 = tn > 0 ? evaluate(w, tn, l1, w.ds) : Eval{};
        if (ev1.no_result) {
            // No chart or a failed chart reading: the check fails and there
            // is no result.
            write_eval(w, ev1, tn);
            W(w, cyl::EXTERNAL_MATERIAL) = 0.0f;
            W(w, cyl::EXTERNAL_CHECK_FAILS) = W(w, cyl::EXTERNAL_TEST_FAILED) = 1.0f;
            W(w, cyl::EXTERNAL_GIVEN_FAILS) = 2.0f;
            a.material = material_passed;
            return;
        }
        write_eval(w, ev1, tn);
        const float governing = ev1.pa;

        // Pass 2: the required thickness.
        w.pass = 2;
        const ThicknessSearch found = required_thickness(w, length);
        if (found.no_result) {
            W(w, cyl::EXTERNAL_MATERIAL) = 0.0f;
            a.material = material_passed;
            return;
        }
        float tr = found.tr;
        for (int rt_round = 0; rt_round < 3; ++rt_round) {
            // The evaluation does not depend on the radiography code: a
            // raised code gives the same thickness again.
            if (found.stopped || tr + w.allow <= w.rt_limit || a.radiography >= 3) break;
            raise_radiography(a);
        }
        W(w, cyl::EXTERNAL_REQUIRED_THICKNESS) = (tr + w.allow) * w.lf;
        W(w, cyl::EXTERNAL_REQUIRED_NET) = tr * w.lf;

        // Pass 3: the largest unsupported length.
        float largest = 0;
        if (!is_head && tn > 0) {
            w.pass = 3;
            largest = largest_length(w, tn, length);
            W(w, cyl::EXTERNAL_MAX_LENGTH) = metric ? std::floor(largest * w.lf) : largest;
        }

        // Stiffening rings of the shell and the kettle cylinder.
        if (w.k == 1 || w.k == 127) {
            const float item = X(w.k == 1 ? 1608 : 1647);
            float n = 0;
            bool given = false;
            if (item != 2) {
                n = ZDIME(w.k == 1 ? 184 : 183);
                given = n > 0;
            }
            const float total = W(w, cyl::EXTERNAL_TOTAL_LENGTH);
            const float largest_job = W(w, cyl::EXTERNAL_MAX_LENGTH) * (metric ? 1.0f : RC(rc::LENGTH_FACTOR));
            if (!given && W(w, cyl::EXTERNAL_MAX_LENGTH) > 0 && total > 0) {
                const float r = total / largest_job;
                n = std::trunc(r);
                if (n == 0 && r > 0.9f && r < 1.1f) n = 1;
            }
            if (n >= 1 && W(w, cyl::RING_COUNT) <= 0) W(w, cyl::RING_COUNT) = n;
            if (!(given && A(24, comp::SHELL) > 0) && n >= 1 && !n_plus_one_used && total > 0) {
                float span = total / n;
                if (span > largest_job) {
                    span = total / (n + 1);
                    n_plus_one_used = true;
                }
                if (span != a.length) {
                    if (restarts < 4) {
                        a.length = span;
                        ++restarts;
                        continue;
                    }
                    // The ring spacing has not settled within its bound.
                    B_EMIT_MESSAGE(kMsgSearchBound, msg::LIMIT, span, 4.0f);
                }
            }
        }

        // 9. The record words.
        for (int i = 0; i < 6; ++i) W(w, cyl::EXTERNAL_UNITS + i) = passed[i];
        W(w, cyl::EXTERNAL_LENGTH) = (w.k == 1 && W(w, cyl::RING_COUNT) > 0) ? a.length : length_passed;
        W(w, cyl::EXTERNAL_PRESSURE) = a.p;
        W(w, cyl::EXTERNAL_TEMPERATURE) = nfc3 ? job_temperature(w, w.t_f) : a.temperature;
        W(w, cyl::EXTERNAL_MATERIAL) = static_cast<float>(w.m);
        W(w, cyl::EXTERNAL_CORROSION) = a.c1;
        W(w, cyl::EXTERNAL_SECOND_ALLOWANCE) = a.c2;
        W(w, cyl::EXTERNAL_CONE_ANGLE) = w.alpha;
        W(w, cyl::EXTERNAL_SHAPE_RATIO) = w.ratio;
        W(w, cyl::EXTERNAL_CODE_OPTION) = RC(rc::CODE_OPTION);
        W(w, cyl::EXTERNAL_RADIOGRAPHY_PASSED) = rt_passed;
        if (X(1109) != 2) W(w, cyl::EXTERNAL_ALLOWABLE) = governing / w.pf;
        W(w, cyl::EXTERNAL_PRESSURE_COMPARED) = std::abs(a.p);
        W(w, cyl::EXTERNAL_UNDERTOLERANCE) = w.ut * w.lf;
        W(w, cyl::EXTERNAL_RADIOGRAPHY) = rt_after;
        W(w, cyl::EXTERNAL_CODE_FLAG) = w.code == 2 ? 2.0f : 1.0f;
        W(w, cyl::EXTERNAL_ALLOWANCES) = w.allow * w.lf;
        break;
    }
    a.material = material_passed;

    // The Division 2 buckling check: diameter, net thickness and length in
    // inches (the check takes them back into the job's unit), the head's
    // radius in the job's unit.
    const bool div2 = X(1109) == 2;
    if (div2 ||
        (w.k == 1 && !(A(20, comp::REAR_HEAD_CYLINDER) > 0) && gen::code_edition_year() >= 2011)) {
        float od = record.size() >= 5 ? record.cell(4) / w.lf : w.od;
        float tn = W(w, cyl::EXTERNAL_NET_THICKNESS) / w.lf;
        float length = W(w, cyl::EXTERNAL_LENGTH) / w.lf;
        // The Division 2 check takes a radius for the heads (components 5 to
        // 7) only: a torispherical head's outside crown radius (word 42,
        // head::OUTSIDE_CROWN_RADIUS); a cylinder or cone has none.
        const bool head_part = w.k >= 5 && w.k <= 7;
        float radius = kind == 7   ? record.cell(4) / 2.0f
                       : kind == 5 ? a.t + a.crown
                       : head_part && record.size() >= 42
                           ? record.cell(head::OUTSIDE_CROWN_RADIUS - 1)
                           : 0.0f;
        B_EP_DIV2(od, tn, length, radius, record, w.k);
    }
}

}  // namespace hx
