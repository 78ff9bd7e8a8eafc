#include "parts/expansion/bellows_joint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "material/mat_prop.h"
#include "material/material_header_words.h"
#include "parts/expansion/bellows_record.h"
#include "parts/expansion/bellows_steps.h"
#include "parts/expansion/joint_messages.h"
#include "run/mawp_record.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/pi.h"

namespace hx {

namespace {

namespace b = bellej;
using namespace bellows;

constexpr int kMaxCollarRepeats = 40;  // toroidal collar thickened and searched again
constexpr int kMaxFormChanges = 2;     // 3 -> 4 -> 6
// Geometry passes of one evaluation: a convolution height that is changed
// (w = q/2 for C1 > 1, w = 2 q Cr for a reinforced bellows) is evaluated
// again; neither change can call for another, so two repeats suffice.
constexpr int kGeometryPasses = 3;

float fetch(int64_t kind, float code, float temperature) {
    B_GET_MAT_PROP(kind, code, temperature, 0, 0);
    return engine().material.result(1);
}

int unit_row() {
    const float u = RC(rc::UNIT_SYSTEM);
    return u >= 3 ? 2 : u >= 2 ? 1 : 0;
}

// Step 1: the shell beside the bellows, the material data and the defaults
// of the form. The whole record is cleared, so that no word of an earlier
// component survives.
FormData prepare_form(BellejArgs& g, int form, bool us, float lf) {
    EngineState& es = engine();
    FormData fd;
    Geometry& s = fd.s;
    clear_words(engine().records.read.word, 1, 300);
    W(brec::SHELL_THICKNESS) = g(b::SHELL_T) - g(b::SHELL_CA);
    W(brec::SHELL_INSIDE_DIAMETER) = g(b::SHELL_OD) - 2 * W(brec::SHELL_THICKNESS);
    W(brec::SHELL_DECAY_LENGTH) =
        1.8f * root(W(brec::SHELL_THICKNESS) * W(brec::SHELL_INSIDE_DIAMETER));
    if (!(g(b::PLIES) > 0)) g(b::PLIES) = 1;
    s.n = g(b::PLIES);
    fd.tmax = us ? 0.2f : 5.0f;
    const float lt_default = us ? 0.75f : 19.0f;
    fd.toroid_allowance = us ? 1.5f : 38.0f;
    fd.dt_step = 0.005f * lf;
    s.lt = D(195) == 0 ? lt_default : g(b::TANGENT);
    if (!(ZDIMC(comp::EXP_JOINT_RECORD_1) > 0)) ZDIMC(comp::EXP_JOINT_RECORD_1) = 100;
    fd.cycles = ZDIMC(comp::EXP_JOINT_RECORD_1);
    W(brec::REQUIRED_CYCLES) = W(brec::REQUIRED_CYCLES_COPY) = fd.cycles;
    const float temp = g(b::TEMPERATURE), mat = g(b::MATERIAL);
    fd.temp = temp;
    const float sa = g(b::ALLOWABLE) > 0 ? g(b::ALLOWABLE) : fetch(5, mat, temp);
    fd.sa = sa;
    W(brec::ALLOWABLE_STRESS) = sa;
    const float t_room = us ? 70.0f : B_CONV_TEMP(70, 1);
    const float s_room = fetch(5, mat, t_room);
    B_RECORD_MAWP(117, temp, sa, 0, t_room, s_room, 0);
    fd.eb = fetch(8, mat, temp) * 1e6f;
    W(brec::MODULUS) = fd.eb;
    W(brec::ROOM_TEMPERATURE) = us ? 70.0f : 20.0f;
    W(brec::ROOM_MODULUS) = W(brec::ROOM_MODULUS_COPY) =
        fetch(8, mat, W(brec::ROOM_TEMPERATURE)) * 1e6f;
    const float sy = fetch(6, mat, temp);
    W(brec::YIELD_STRENGTH) = sy;
    fd.sy_star = g(b::FORMING) == 2 ? 0.75f * sy : 2.3f * sy;
    W(brec::SY_STAR) = fd.sy_star;
    fetch(1, mat, temp);
    fd.cls = static_cast<int64_t>(es.material.result(mhw::CATEGORY));
    W(brec::MATERIAL_CLASS) = static_cast<float>(fd.cls);
    fd.nu = es.material.result(25) > 0 ? es.material.result(25) : 0.3f;
    W(brec::POISSON_RATIO) = fd.nu;
    if (form == 4 || form == 6) {
        if (!(g(b::RING_MATERIAL) > 0)) g(b::RING_MATERIAL) = 1176;
        RC(rc::ICOMP) = 129;
        fd.er = fetch(8, g(b::RING_MATERIAL), temp) * 1e6f;
        fd.sr = fetch(5, g(b::RING_MATERIAL), temp);
        W(brec::RING_MODULUS) = fd.er;
        W(brec::RING_ALLOWABLE) = W(brec::RING_ALLOWABLE_COPY) = fd.sr;
        if (form == 6 && !(g(b::COLLAR_MATERIAL) > 0)) g(b::COLLAR_MATERIAL) = 1176;
    }
    RC(rc::ICOMP) = 117;
    if (g(b::COLLAR_MATERIAL) > 0) {
        fd.sc = fetch(5, g(b::COLLAR_MATERIAL), temp);
        fd.ec = fetch(8, g(b::COLLAR_MATERIAL), temp) * 1e6f;
        W(brec::COLLAR_ALLOWABLE) = fd.sc;
        W(brec::COLLAR_MODULUS) = fd.ec;
    }
    if (form == 6) {
        s.r = g(b::TOROID_R) > 0 ? g(b::TOROID_R) : (us ? 1.375f : 35.0f);
        W(brec::TOROID_RADIUS) = s.r;
    }
    // Check mode: a given ply thickness is evaluated once.
    s.t = ZDIMC(comp::EXP_JOINT);
    if (s.t > 0) fd.check = true;
    W(brec::PLY_THICKNESS) = g(b::PLY_T);
    if (g(b::PLY_T) > 0) {
        fd.check = true;
        if (!(s.t > 0)) s.t = g(b::PLY_T);
    }
    return fd;
}

// Step 3: the geometry of a trial thickness: diameters, height, radii,
// pitch, convolutions and Cr.
Trial start_trial(BellejArgs& g, FormData& fd, int form, int ur, float lf) {
    Geometry& s = fd.s;
    Trial tr;
    const float t = s.t;
    tr.t = t;
    const float db = g(b::DB) > 0 ? g(b::DB) : g(b::SHELL_OD) - 2 * g(b::SHELL_T);
    s.db = db;
    tr.db = db;
    W(brec::INSIDE_DIAMETER) = W(brec::INSIDE_DIAMETER_COPY) = db;
    W(brec::WORKING_PLY_THICKNESS) = t;
    tr.k = std::min(div(s.lt, 1.5f * root(t * db)), 1.0f);
    W(brec::TANGENT_FACTOR) = tr.k;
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
    W(brec::CREST_RADIUS) = crest;
    W(brec::ROOT_RADIUS) = rootr;
    W(brec::MEAN_CONVOLUTION_RADIUS) = mean;
    W(brec::MIN_MEAN_RADIUS) = 3 * t;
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
    W(brec::OUTSIDE_DIAMETER) = dout;
    g(b::DJ_OUT) = X(1399) > 0 ? db + 2 * w : dout - 2 * t;
    const float p = RC(rc::SHELL_DESIGN_PRESSURE);
    W(brec::DESIGN_PRESSURE) = p;
    float q = g(b::PITCH) > 0 ? g(b::PITCH) : (form == 6 ? 6 * s.r : 2 * t + 4 * r0);
    float nc = g(b::CONVOLUTIONS) > 0 ? g(b::CONVOLUTIONS) : 2;
    if (!s.nc_set_by_search) s.nc = nc;
    nc = s.nc;
    W(brec::OVERALL_CONVOLUTION_LENGTH) = 2 * q;
    if (ZDIMD(comp::EXP_JOINT) > 0) {
        W(brec::OVERALL_CONVOLUTION_LENGTH) = ZDIMD(comp::EXP_JOINT);
        W(brec::CONVOLUTION_RADIUS) = (ZDIMD(comp::EXP_JOINT) / nc - 2 * t) / 4;
        q = 2 * t + 4 * W(brec::CONVOLUTION_RADIUS);
    } else {
        W(brec::CONVOLUTION_RADIUS) = r0;
    }
    W(brec::PITCH) = q;
    const float rm = q / 4;
    g(b::MEAN_RADIUS) = rm;
    W(brec::MEAN_RADIUS) = rm;
    const float cr_c = ur == 0 ? 0.6f : ur == 1 ? 1048.0f : 32185.0f;
    const float cr_base = 100 / (cr_c * std::pow(std::max(p, 0.0f), 1.5f) + 320);
    const float cr = 0.3f - cr_base * cr_base;
    W(brec::CR_FACTOR) = cr;
    tr.dout = dout;
    tr.w = w;
    tr.r0 = r0;
    tr.crest = crest;
    tr.rootr = rootr;
    tr.mean = mean;
    tr.n = n;
    tr.dt = dt;
    tr.p = p;
    tr.q = q;
    tr.nc = nc;
    tr.rm = rm;
    tr.cr_c = cr_c;
    tr.cr = cr;
    return tr;
}

// Step 4: the section of one geometry pass: movement, reinforcing member,
// mean diameter, thinned thickness, metal area, forming strain and Cm, and
// the collar.
Section section_values(BellejArgs& g, const FormData& fd, const Trial& tr, int form, bool us,
                       float collar_t_at_entry) {
    EngineState& es = engine();
    const Geometry& s = fd.s;
    const float t = tr.t, n = tr.n, db = tr.db, w = tr.w, q = tr.q, nc = tr.nc, rm = tr.rm;
    Section sec;
    W(brec::CONVOLUTIONS) = nc;
    const float e = div(g(b::MOVEMENT), nc);
    sec.e = e;
    W(brec::MOVEMENT_PER_CONVOLUTION) = e;
    W(brec::MOVEMENT_MAGNITUDE) = std::fabs(e);
    const float rho = g(b::RING_RADIUS) > 0
                          ? g(b::RING_RADIUS)
                          : (g(b::PITCH) <= 0 ? W(brec::CONVOLUTION_RADIUS) : (q - 2 * t) / 4);
    W(brec::RING_RADIUS) = rho;
    W(brec::RING_AREA_FROM_RADIUS) = kPi * rho * rho;
    sec.ar = X(1720) > 0 ? X(1720) : kPi * rho * rho;
    if (X(1720) > 0) W(brec::RING_AREA_GIVEN) = X(1720);
    W(brec::RING_AREA) = sec.ar;
    W(brec::CONVOLUTION_HEIGHT) = w;
    W(brec::PITCH_RATIO) = div(q, 2.2f * root((db + w) * t));
    const float dm = g(b::DM) > 0
                         ? g(b::DM)
                         : (form == 6 ? db + 2 * n * t + 4 * tr.rootr + 2 * s.r : db + w + n * t);
    sec.dm = dm;
    W(brec::MEAN_DIAMETER) = dm;
    const float tp = t * root(div(db, dm));
    sec.tp = tp;
    W(brec::THINNED_THICKNESS) = tp;
    const float area = (2 * kPi * rm + 2 * root((w - 2 * rm) * (w - 2 * rm) +
                                                (q / 2 - 2 * rm) * (q / 2 - 2 * rm))) *
                       n * tp;
    sec.area = area;
    W(brec::CONVOLUTION_AREA) = area;
    const float ec_strain = db > 0 ? std::log(1 + 2 * w / db) : 0.0f;
    if (rm > 0) es.exj_memory.em = std::log(1 + n * tp / (2 * rm));
    const float kf = root(ec_strain * ec_strain + es.exj_memory.em * es.exj_memory.em);
    W(brec::FORMING_STRAIN) = kf;
    const float k2 = kf * kf, k3 = k2 * kf, k4 = k3 * kf;
    W(brec::YM_AUSTENITIC) = 1 + 9.94f * kf - 7.59f * k2 - 2.4f * k3 + 2.21f * k4;
    W(brec::YM_NICKEL) = 1 + 6.8f * kf - 9.11f * k2 + 9.73f * k3 - 6.43f * k4;
    const float ym = std::clamp(fd.cls == 3  ? W(brec::YM_AUSTENITIC)
                                : fd.cls > 3 ? W(brec::YM_NICKEL)
                                             : 1.0f,
                                1.0f, 2.0f);
    W(brec::YIELD_MULTIPLIER) = ym;
    sec.cm = g(b::FORMING) == 2 ? 1.5f : 1.5f * ym;
    W(brec::FORMING_FACTOR_CM) = sec.cm;
    float lc = g(b::COLLAR_L) > 0 ? g(b::COLLAR_L) : 0.0f;
    float tc = g(b::COLLAR_T);
    if (g(b::COLLAR_MATERIAL) > 0) {
        if (!(lc > 0)) lc = us ? 1.0f : 25.0f;
        if (!(tc > 0))
            tc = form == 6 && !(collar_t_at_entry > 0) ? ZTKS(comp::SHELL) : (us ? 0.1875f : 5.0f);
        g(b::COLLAR_T) = tc;
    }
    if (!(tc > 0)) tc = 0;
    sec.lc = lc;
    sec.tc = tc;
    sec.dc = tc == 0 ? 0.0f : tc + tr.dt;
    W(brec::COLLAR_MEAN_DIAMETER) = sec.dc;
    W(brec::COLLAR_THICKNESS) = tc;
    W(brec::COLLAR_LENGTH) = lc;
    sec.two_nu = 1 - fd.nu * fd.nu;
    sec.pe = tr.p;
    return sec;
}

// Step 4: the geometry passes of one trial thickness, again when w changes.
// Returns whether the form fails; a form without its coefficient tables
// sets z.coefficients_missing.
bool evaluate_trial(BellejArgs& g, FormData& fd, Trial& tr, int form, int ur, bool us,
                    float collar_t_at_entry, Sizing& z) {
    Geometry& s = fd.s;
    bool form_failed = false;
    int pass = 0;
    for (; pass < kGeometryPasses; ++pass) {
        ++z.evaluations;
        const Section sec = section_values(g, fd, tr, form, us, collar_t_at_entry);
        form_failed = false;
        if (form == 3 || form == 4) {
            const PassEnd end = u_shaped(g, fd, tr, sec, form, ur, z, form_failed);
            if (end == PassEnd::new_height) continue;
            if (end == PassEnd::tables_missing) {
                z.coefficients_missing = true;
                return form_failed;
            }
        } else if (form == 6) {
            form_failed = toroidal(g, fd, tr, sec, ur, z.kb);
        }
        s.w = tr.w;
        s.q = tr.q;
        s.nc = tr.nc;
        s.dout = tr.dout;
        s.lc = sec.lc;
        s.tc = sec.tc;
        s.dm = sec.dm;
        s.mean = tr.mean;
        s.crest = tr.crest;
        s.rootr = tr.rootr;
        s.rm = tr.rm;
        break;
    }
    // A geometry that kept changing is not a design (the passes cannot run
    // out, see kGeometryPasses).
    if (pass == kGeometryPasses) form_failed = true;
    return form_failed;
}

// Steps 2 to 8: the sizing of one form from its starting thickness: the ply
// thickness grows until the checks pass, then the convolutions (or the
// thickness) until the allowable cycles reach the required number. The
// thickness last evaluated is left in fd.s.t.
Sizing size_bellows(BellejArgs& g, FormData& fd, int form, int ur, bool us, float lf,
                    float collar_t_at_entry, int evaluation_bound) {
    Geometry& s = fd.s;
    // Step 2: starting thickness.
    if (!(s.t > 0)) s.t = us ? 0.005f : 0.1f;
    Sizing z;
    float t_evaluated = s.t;
    for (;;) {
        // Step 3: the top of the thickness loop.
        Trial tr = start_trial(g, fd, form, ur, lf);
        t_evaluated = tr.t;
        const bool form_failed = evaluate_trial(g, fd, tr, form, ur, us, collar_t_at_entry, z);
        if (z.coefficients_missing) break;
        z.nalw = form == 3 || form == 4 || form == 6 ? W(brec::FORM_CYCLES) : 0.0f;
        z.failed = form_failed;
        if (fd.check) break;
        if (z.evaluations >= evaluation_bound) {
            // The bound ends the search, not the checks: a design whose
            // allowable cycles fall short of the required number fails here
            // as it would below.
            z.failed = form_failed || z.nalw < fd.cycles;
            if (z.failed) z.bound = SizingBound::evaluations;
            break;
        }
        if (form_failed) {
            if (s.t + fd.dt_step <= fd.tmax) {
                s.t += fd.dt_step;
                continue;
            }
            z.bound = SizingBound::thickness;
            break;
        }
        // Step 8: allowable cycles against the required number.
        if (z.nalw < fd.cycles) {
            if (tr.q * (s.nc + 1) <= 3 * tr.db) {
                s.nc += 1;
                s.nc_set_by_search = true;
                continue;
            }
            if (s.t + fd.dt_step <= fd.tmax) {
                s.t += fd.dt_step;
                continue;
            }
            z.failed = true;
            z.bound = SizingBound::thickness;
        }
        break;
    }
    s.t = t_evaluated;
    return z;
}

// Step 9: a failed U-shaped design whose form the job does not give takes
// the next form (3 -> 4 -> 6).
void take_next_form(BellejArgs& g, int form) {
    const int next = form == 3 ? 4 : 6;
    g(b::FORM) = static_cast<float>(next);
    ZDIMJ(comp::EXP_JOINT_CYLINDER_2) = static_cast<float>(next);
    X(1377) = next == 4 ? 4.0f : 5.0f;
    // The joint type of a U-shaped bellows stays 93, reinforced or not;
    // a toroidal bellows is 96.
    ZTYP(comp::EXP_JOINT) = next == 4 ? 93.0f : 96.0f;
}

// Step 10: the results of the design into the record, the argument cells
// and the component's master-array words.
void store_results(BellejArgs& g, const FormData& fd, const Sizing& z, int form) {
    const Geometry& s = fd.s;
    const float t = s.t;
    const float kb = z.kb;
    W(brec::CREST_RADIUS) = s.crest;
    W(brec::ROOT_RADIUS) = s.rootr;
    g(b::HEIGHT_OUT) = s.w;
    W(brec::SPRING_RATE) = g(b::RATE1) > 0 ? g(b::RATE1) : kb;
    g(b::RATE1_OUT) = W(brec::SPRING_RATE);
    g(b::RATE2_OUT) = g(b::RATE1) > 0 ? g(b::RATE2) : kb;
    W(brec::FORM_STIFFNESS) =
        form == 4 ? W(brec::STIFFNESS_REINFORCED_COPY) : W(brec::STIFFNESS_UNREINFORCED_COPY);
    W(brec::ALLOWABLE_CYCLES) = z.nalw;
    W(brec::PLY_THICKNESS) = t;
    W(brec::TOTAL_THICKNESS) = s.n * t;
    ZOD(comp::EXP_JOINT) = 2 * s.w + g(b::SHELL_OD);
    if (form == 6) {
        ZOD(comp::EXP_JOINT) = s.dm + 2 * s.r;
        W(brec::CONVOLUTION_HEIGHT) = (s.dout - g(b::SHELL_OD)) / 2;
    }
    cell::bellows_convolution_pitch() = s.q;
    W(brec::CONVOLUTED_LENGTH) = s.nc * s.q;
    W(brec::TANGENT_LENGTH) = s.lt;
    ZDIMH(comp::EXP_JOINT) = W(brec::OVERALL_CONVOLUTION_LENGTH);
    W(brec::MATERIAL) = g(b::MATERIAL);
    W(brec::WELD_JOINT_FACTOR) = 1.0f;
    W(brec::TEMPERATURE) = g(b::TEMPERATURE);
    W(brec::COLLAR_LIMIT) = W(brec::COLLAR_JOINT_FACTOR) * W(brec::COLLAR_ALLOWABLE);
    W(brec::CONVOLUTED_LENGTH_LIMIT) = 3 * s.db;
    W(brec::FINAL_CONVOLUTIONS) = ZDIMI(comp::SUPPORT_DATA) = s.nc;
    W(brec::PLIES) = s.n;
    W(brec::COLLAR_LENGTH) = s.lc;
    W(brec::MEAN_CONVOLUTION_RADIUS) = s.mean;
    W(brec::S3_PLUS_S4_LIMIT) = W(brec::FORMING_FACTOR_CM) * fd.sa;
    W(brec::RING_MATERIAL) = g(b::RING_MATERIAL);
    W(brec::FINAL_CONVOLUTION_RADIUS) = W(brec::CONVOLUTION_RADIUS);
    W(brec::COLLAR_THICKNESS) = s.tc;
    W(brec::FINAL_PLY_THICKNESS) = W(brec::FINAL_PLY_THICKNESS_COPY) = t;
    W(brec::SHELL_OUTSIDE_DIAMETER) = g(b::SHELL_OD);
    W(brec::FORM) = static_cast<float>(form);
    W(brec::COLLAR_MATERIAL) = g(b::COLLAR_MATERIAL);
    W(brec::MAX_PLY_THICKNESS) = fd.tmax;
    ZTKS(comp::EXP_JOINT) = s.n * t;
    ZDIMI(comp::EXP_JOINT_RECORD_1) = z.nalw;
    ZDIMI(comp::EXP_JOINT_RECORD_2) = s.w;
}

// The end of the design: the messages of a failing design that a sizing
// bound ended, the last words, the record stored as component 118, and
// step 11, the temperature limit of the bellows material.
void finish_design(const FormData& fd, const Sizing& z, int evaluation_bound, bool us) {
    const float t = fd.s.t;
    // A failing design that a sizing bound ended is stored failing, and
    // says which bound ended it.
    if (z.failed && z.bound == SizingBound::thickness)
        B_EMIT_MESSAGE(kMsgBellowsThicknessBound, msg::LIMIT, t, fd.tmax);
    if (z.failed && z.bound == SizingBound::evaluations)
        B_EMIT_MESSAGE(kMsgBellowsEvaluationBound, msg::LIMIT, static_cast<float>(z.evaluations),
                       static_cast<float>(evaluation_bound));
    W(brec::MAX_CONVOLUTION_HEIGHT) = fd.s.db / 3;
    W(brec::MIN_MEAN_RADIUS) = 3 * t;
    A(27, comp::EXP_JOINT) = W(brec::CONVOLUTION_RADIUS);
    A(28, comp::EXP_JOINT) = t;
    A(16, comp::EXP_JOINT_RECORD_1) = W(brec::TOROID_RADIUS);
    int64_t status = 0;
    DSKIO(2, 3, 3, 118, status);

    // Step 11: temperature limit of the bellows material.
    const float temp = fd.temp;
    float tname = temp;
    B_GET_MAT_PROP(3, ZMAT(comp::EXP_JOINT), tname, 0, 0);
    const float limit = bellows_temperature_limit(engine().material.result_name.view(), us);
    if (temp > limit) B_EMIT_MESSAGE(943, msg::WARNING, temp, limit);
    RC(rc::ICOMP) = 117;
}

}  // namespace

// The bellows must hold its convolutions: at a pitch q above 2 r (the
// default pitch is 6 r) the rule 2 r N + allowance alone would give a
// bellows shorter than the convolutions it carries, and a collar area
// (L - r) tc that no such bellows has.
float toroid_default_length(float r, float q, float n, float allowance) {
    return n * std::max(q, 2 * r) + allowance;
}

void B_BELLEJ(BellejArgs& g, int evaluation_bound) {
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
    // One round per bellows form: a failed form may give way to the next.
    for (;;) {
        RC(rc::ICOMP) = 117;
        const int form = static_cast<int>(g(b::FORM));
        FormData fd = prepare_form(g, form, us, lf);
        // One sizing per collar thickness of a toroidal bellows.
        for (;;) {
            const Sizing z =
                size_bellows(g, fd, form, ur, us, lf, collar_t_at_entry, evaluation_bound);
            if (z.coefficients_missing) {
                // The U-shaped forms need the Appendix 26 tables of Cp, Cf
                // and Cd, which are not carried: the bellows is not designed.
                RC(rc::ICOMP) = 117;
                B_EMIT_MESSAGE(kMsgBellowsTablesNotCarried, msg::ERROR, static_cast<float>(form),
                               z.missing_c2);
                return;
            }
            if (!fd.check && z.failed && D(1377) == 0 && (form == 3 || form == 4) &&
                form_changes < kMaxFormChanges) {
                ++form_changes;
                take_next_form(g, form);
                break;
            }
            store_results(g, fd, z, form);
            if (form == 6 && !(collar_t_at_entry > 0) && !(ZDIMC(comp::EXP_JOINT) > 0) &&
                fd.s.n * fd.s.t > fd.tmax) {
                if (collar_repeats < kMaxCollarRepeats) {
                    // A thicker collar, and the search again from the first
                    // thickness.
                    ++collar_repeats;
                    g(b::COLLAR_T) += RC(1);
                    fd.s.t = 0;
                    fd.s.nc_set_by_search = false;
                    continue;
                }
                B_EMIT_MESSAGE(kMsgBellowsCollarBound, msg::LIMIT, g(b::COLLAR_T),
                               static_cast<float>(kMaxCollarRepeats));
            }
            finish_design(fd, z, evaluation_bound, us);
            return;
        }
    }
}

}  // namespace hx
