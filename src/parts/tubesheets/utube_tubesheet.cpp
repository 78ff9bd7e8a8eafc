// B_UTSHT: ASME VIII-1 UHX-12 U-tube tubesheet, design or check, load cases
// 1 to 4 of UHX-12.4 in the corroded and the new condition, with the
// elastic-plastic re-runs of UHX-12.6 for an integral shell or channel.
#include "parts/tubesheets/utube_tubesheet.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "data/utube_report_values.h"
#include "entry/results_writer.h"
#include "parts/tubesheets/uhx_band.h"
#include "parts/tubesheets/uhx_materials.h"
#include "parts/tubesheets/uhx_pressures.h"
#include "parts/tubesheets/uhx_sides.h"
#include "parts/tubesheets/uhx_tube_field.h"
#include "parts/tubesheets/utube_result_words.h"
#include "parts/tubesheets/utube_work.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

using utube::UtubeGeometry;
using utube::UtubeWork;

// Every design loop ends: at most this many passes over the load cases.
constexpr int kMaxPasses = 400;

constexpr std::array<char, 4> kConfigLetter = {'d', 'b', 'e', 'a'};

// d*, mu*, E*/E and nu* of one condition at thickness h (UHX-11.5.1, 11.5.2).
void effective_constants(UtubeWork& w, int j, float h) {
    float rho = 1, expanded = 0;
    B_EXPANSION_DEPTH(rho, 0.0f, h, expanded);
    const float d_joint =
        w.dt - 2 * w.tt * rho * (w.s > 0 ? w.st_ts / w.s : 0.0f) * (w.e > 0 ? w.et_ts / w.e : 0.0f);
    float d = std::max(d_joint, w.dt - 2 * w.tt);
    if (!(d > 0)) d = w.dt;
    w.rho[static_cast<std::size_t>(j)] = rho;
    w.d_star[static_cast<std::size_t>(j)] = d;
    w.mu_star[static_cast<std::size_t>(j)] = w.p_star > 0 ? (w.p_star - d) / w.p_star : 0.0f;
    float e_ratio = 0, nu_star = 0, hp = 0;
    int64_t flag = 1;
    B_UHX_H_OVER_P(w.mu_star[static_cast<std::size_t>(j)], h, w.pitch, w.pattern, flag, e_ratio,
                   nu_star, hp);
    w.e_ratio[static_cast<std::size_t>(j)] = e_ratio;
    w.nu_star[static_cast<std::size_t>(j)] = nu_star;
    engine().utube_ts_results.word(ut::HOverP + j) = hp;
    UtubeConditionValues& rv = utube_report_values().condition[static_cast<std::size_t>(j)];
    rv.h = h;
    rv.rho = rho;
    rv.expanded = expanded;
    rv.d_star_joint = d_joint;
}

// The conical channel's values of both conditions for the report: angle,
// small-end diameter D' (array 21 of component 118, the head's cone cell,
// plus twice the cone's allowance, array 26, in the corroded condition),
// slant length (array 25) and Lc.
void keep_cone_values(const UtubeWork& w) {
    for (std::size_t j = 0; j < 2; ++j) {
        std::array<float, 4>& cone = utube_report_values().condition[j].cone;
        cone = {};
        if (!(w.cone_alpha > 0)) continue;
        const float d_small =
            A(21, comp::EXP_JOINT_RECORD_1) + (j == 0 ? 2 * A(26, comp::EXP_JOINT_RECORD_1) : 0.0f);
        cone = {w.cone_alpha, d_small, A(25, comp::EXP_JOINT_RECORD_1),
                cone_junction_length(w.cone_alpha, w.dc[j], w.tc[j], d_small)};
    }
}

// The report's copy of one worked case.
void keep_case(const UtubeWork& w, int j, int c, const Uhx12Input& in, const Uhx12Result& r) {
    UtubeConditionValues& cv = utube_report_values().condition[static_cast<std::size_t>(j)];
    cv.hg_eff = in.hg_eff;
    cv.rho_s = r.rho_s;
    cv.rho_c = r.rho_c;
    cv.reduced_shell_diameter = in.j96_diameter;
    UtubeCaseValues& v = cv.cases[static_cast<std::size_t>(c - 1)];
    v.worked = true;
    v.ps = in.ps;
    v.pt = in.pt;
    v.mts = r.mts;
    v.f = r.f;
    v.w_star = in.flange_load;
    v.m_star = r.m_star;
    v.mp = r.mp;
    v.mo = r.mo;
    v.m = r.m;
    v.sigma = r.sigma;
    v.h_req = r.h_req;
    v.tau = r.tau;
    v.dp_abs = std::abs(in.ps - in.pt);
    v.shell = {r.shell.beta,     r.shell.k,  r.shell.lambda, r.shell.delta, r.shell.omega,
               in.shell.modulus, r.sigma_sm, r.sigma_sb,     r.sigma_s};
    v.channel = {r.channel.beta,  r.channel.k,     r.channel.lambda,
                 r.channel.delta, r.channel.omega, in.channel.modulus,
                 r.sigma_cm,      r.sigma_cb,      r.sigma_c};
    utube_report_values().k_ratio = r.k_ratio;
    utube_report_values().outside = w.outside;
}

struct PassOutcome {
    // The controlling requirement in the terms of the corroded working
    // thickness: the corroded h_req, or the new h_req less both tubesheet
    // allowances, whichever needs the thicker plate.
    float h_control = 0;
    // The governing case's own h_req (in the terms of its condition).
    float h_governing = 0;
    int governing_case = 0, governing_condition = 0;
    bool bending_over = false;
    std::array<bool, 2> shell_over{};  // by condition
    std::array<bool, 2> channel_over{};
    float shell_stress = 0, channel_stress = 0;  // largest over the flagged cases
    bool shell_above_sps = false, channel_above_sps = false;
    float largest_moment = 0;
    int last_case = 0;
};

// One pass: every case in both conditions at corroded thickness h.
PassOutcome work_cases(UtubeWork& w, float h, const std::array<bool, 2>& ep_run) {
    UTUBE_TS_RESULTS& ur = engine().utube_ts_results;
    TSHEET_RESULTS& tr = engine().tsheet_results;
    PassOutcome out;
    const float bend_limit = 2 * w.s;
    for (int j = 0; j < 2; ++j) {
        const float hj = j == 0 ? h : h + w.allowance_ts + w.allowance_tt;
        effective_constants(w, j, hj);
        for (int c = 1; c <= w.cases; ++c) {
            if (w.differential && c != 3) continue;
            const int cond = j == 1 ? 2 : 1;
            Uhx12Input in;
            in.ps = w.ps[static_cast<std::size_t>(c)];
            in.pt = w.pt[static_cast<std::size_t>(c)];
            in.otl = w.otl;
            in.outside = w.outside;
            in.shell = {w.shell_integral,
                        w.ds[static_cast<std::size_t>(j)],
                        w.ts[static_cast<std::size_t>(j)],
                        ur.word(ut::EsCase + (c - 1) + 8 * j),
                        w.nu_s,
                        false};
            in.channel = {w.channel_integral,
                          w.dc[static_cast<std::size_t>(j)],
                          w.tc[static_cast<std::size_t>(j)],
                          ur.word(ut::EcCase + (c - 1) + 8 * j),
                          w.nu_c,
                          w.hemispherical};
            in.j96_diameter = j96_reduced_diameter(in.shell.diameter);
            in.config = w.config;
            in.gs = w.gs;
            in.gc = w.gc;
            in.bolt_circle = w.bolt_circle;
            in.flange_load = w.case_load[static_cast<std::size_t>(c)];
            in.e = w.e;
            in.e_ratio = w.e_ratio[static_cast<std::size_t>(j)];
            in.nu_star = w.nu_star[static_cast<std::size_t>(j)];
            in.h = hj;
            in.hg_eff = w.hg_eff[static_cast<std::size_t>(j)];
            in.mu = w.mu;
            in.mu_star = w.mu_star[static_cast<std::size_t>(j)];
            in.cone_alpha = w.cone_alpha;
            in.cone_ec = w.ec;
            const bool shell_ep = ep_run[0] && ur.word(ut::EsCase + (c - 1) + 8 * j) < w.es;
            const bool channel_ep = ep_run[1] && ur.word(ut::EcCase + (c - 1) + 8 * j) < w.ec;
            const Uhx12Result r = uhx12_case(in, shell_ep || channel_ep, bend_limit);
            keep_case(w, j, c, in, r);
            out.last_case = c;
            ur.word(ut::per_case(ut::Moment, c, cond)) = r.m;
            ur.word(ut::per_case(ut::Mp, c, cond)) = r.mp;
            ur.word(ut::per_case(ut::Mo, c, cond)) = r.mo;
            ur.word(ut::per_case(ut::Sigma, c, cond)) = r.sigma;
            ur.word(ut::per_case(ut::ShellStress, c, cond)) = r.sigma_s;
            ur.word(ut::per_case(ut::ChannelStress, c, cond)) = r.sigma_c;
            ur.word(ut::per_case(ut::Tau, c, cond)) = r.tau;
            ur.word(ut::F + j) = r.f;
            tr.word(ut::per_case(kTsReqThk, c, cond)) = r.h_req;
            tr.word(ut::per_case(kTsCaseLoad, c, cond)) = in.flange_load;
            float flags = 0;
            if (r.sigma > bend_limit + 0.01f) {
                flags += 1;
                out.bending_over = true;
            }
            const float shell_limit = shell_ep && w.ep_option != 1 ? w.sps_s : 1.5f * w.ss;
            const float channel_limit = channel_ep && w.ep_option != 1 ? w.sps_c : 1.5f * w.sc;
            if (w.shell_integral && r.sigma_s > shell_limit) {
                flags += 2;
                out.shell_over[static_cast<std::size_t>(j)] = true;
                out.shell_stress = std::max(out.shell_stress, r.sigma_s);
                if (r.sigma_s > w.sps_s)
                    out.shell_above_sps = true;
                else if (!ep_run[0] && w.plastic_allowed(0))
                    ur.word(ut::EsCase + (c - 1) + 8 * j) =
                        w.es * std::sqrt(1.5f * w.ss / r.sigma_s);
            }
            if (w.channel_integral && r.sigma_c > channel_limit) {
                flags += 4;
                out.channel_over[static_cast<std::size_t>(j)] = true;
                out.channel_stress = std::max(out.channel_stress, r.sigma_c);
                if (r.sigma_c > w.sps_c)
                    out.channel_above_sps = true;
                else if (!ep_run[1] && w.plastic_allowed(1))
                    ur.word(ut::EcCase + (c - 1) + 8 * j) =
                        w.ec * std::sqrt(1.5f * w.sc / r.sigma_c);
            }
            tr.word(ut::per_case(kTsOverstress, c, cond)) = flags;
            out.largest_moment = std::max(out.largest_moment, r.m);
            // Like with like: the corroded h_req leaves out both tubesheet
            // allowances, the new one is the whole plate, so the corroded
            // requirement counts with the allowances added.
            const float allowances = w.allowance_ts + w.allowance_tt;
            const float plate = j == 0 ? r.h_req + allowances : r.h_req;
            if (plate - allowances > out.h_control) {
                out.h_control = plate - allowances;
                out.h_governing = r.h_req;
                out.governing_case = c;
                out.governing_condition = cond;
            }
        }
    }
    return out;
}

// The state of the loop of UHX-12.5 and UHX-12.6 that outlives a pass.
struct LoopState {
    int method = 0;         // 1 tubesheet, 2 shell band, 3 channel; 0 none given
    bool switched = false;  // the method became 1 for want of one
    bool shell_unresolved = false, channel_unresolved = false;
    float band = 0;                           // shell band thickness raised by method 2
    std::array<bool, 2> ep_run{}, ep_done{};  // elastic-plastic re-runs (shell, channel)
};

// Works the cases from thickness h until no case fails. A design (check
// false) raises the tubesheet, the shell band or the channel by the method;
// a check works the plate at h as it stands, with only the elastic-plastic
// re-runs of an integral side. h is left at the thickness worked last.
PassOutcome settle(UtubeWork& w, float& h, bool check, LoopState& st) {
    const float step = RC(1);
    const float cs = ZDIMA(comp::SHELL_SIDE);
    bool exhausted = true;
    PassOutcome o;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        o = work_cases(w, h, st.ep_run);
        if (!check && o.bending_over) {
            if (st.method == 1) {
                h += step;
                if (h > 2 * o.h_control) {
                    B_EMIT_MESSAGE(247, 1, 0, 0);
                    exhausted = false;
                    break;
                }
            } else {
                // The governing thickness, or a step on when it no longer
                // rises (the moments fall as h grows).
                h = o.h_control > h ? o.h_control : h + step;
            }
            continue;
        }
        bool repeat = false;
        // Shell side, then channel side (UHX-12.6).
        struct Side {
            bool over;
            bool above_sps;
            int raise_method;
            int index;
        };
        const Side sides[2] = {{o.shell_over[0] || o.shell_over[1], o.shell_above_sps, 2, 0},
                               {o.channel_over[0] || o.channel_over[1], o.channel_above_sps, 3, 1}};
        st.shell_unresolved = st.channel_unresolved = false;
        for (const Side& sd : sides) {
            if (!sd.over || repeat) continue;
            const std::size_t i = static_cast<std::size_t>(sd.index);
            if (!sd.above_sps && w.plastic_allowed(i) && !st.ep_done[i]) {
                st.ep_done[i] = st.ep_run[i] = true;
                repeat = true;
                continue;
            }
            if (st.method == sd.raise_method && !check) {
                if (sd.index == 0 && X(86) <= 0) {
                    st.band = uhx_raised_band(st.band, w.ts[0], step);
                    w.ts = {st.band, st.band + cs};
                    repeat = true;
                } else if (sd.index == 1) {
                    w.tc = {w.tc[0] + step, w.tc[1] + step};
                    repeat = true;
                }
            }
            if (!repeat) {
                if (st.method == 0 && !check) {
                    st.method = 1;
                    st.switched = true;
                }
                (sd.index == 0 ? st.shell_unresolved : st.channel_unresolved) = true;
            }
        }
        if (repeat) continue;
        if (st.method == 1 && !check && (st.shell_unresolved || st.channel_unresolved)) {
            // The shell or channel stress falls as the tubesheet thickens.
            h += step;
            continue;
        }
        exhausted = false;
        break;
    }
    if (exhausted) B_EMIT_MESSAGE(247, 1, 0, 0);
    return o;
}

// Flange loads of cases 1..8 on the front side by configuration (UHX-12.4).
void case_flange_loads(UtubeWork& w, float wc, float ws) {
    const float wmax = std::max(wc, ws);
    TS_CASE_BOLT_LOADS& bl = engine().ts_case_bolt_loads;
    bl.word.fill(0.0f);
    for (int c = 1; c <= 8; ++c) {
        float v = 0;
        if (c >= 5) {
            v = w.config == 3 ? 0.0f : wmax;
        } else {
            switch (w.config) {
                case 0:
                    v = c == 1 ? wc : c == 2 ? ws : c == 3 ? wmax : 0.0f;
                    break;
                case 1:
                    v = c == 2 ? 0.0f : wc;
                    break;
                case 2:
                    v = (c == 2 || c == 3) ? ws : 0.0f;
                    break;
                default:
                    v = 0;
                    break;
            }
        }
        w.case_load[static_cast<std::size_t>(c)] = v;
        bl.at(1, c) = v;
    }
}

void store_records() {
    // Component 15: UTUBE_TS_RESULTS words 1-298 as record words 1-298 and
    // TSHEET_RESULTS words 1-302 as words 299-600.
    auto& buf = engine().records.write.word;
    const auto& ur = engine().utube_ts_results.word;
    const auto& tr = engine().tsheet_results.word;
    for (int i = 1; i <= ut::kWords; ++i) buf(i) = ur(i);
    for (int i = 1; i <= 302; ++i) buf(ut::kWords + i) = tr(i);
    int64_t not_stored = 0;
    DSKIO(2, 1, 6, 15, not_stored);
}

// The flange loads W* of the cases (UHX-12.4): the driver's, or those of
// the tubesheet's flanges (input item 296 not 1), or input item 96 for
// both sides.
void set_flange_loads(UtubeWork& w, UtubeArgs& a) {
    UTUBE_TS_RESULTS& ur = engine().utube_ts_results;
    float wc = a.channel_flange_load, ws = a.shell_flange_load;
    if (X(296) != 1) {
        wc = engine().ts_flange_loads.word(tsfl::FRONT_CHANNEL_WM1);
        ws = engine().ts_flange_loads.word(tsfl::FRONT_SHELL_WM1);
    }
    if (X(96) > 0) wc = ws = X(96);
    a.channel_flange_load = wc;
    a.shell_flange_load = ws;
    ur.word(ut::GasketShell) = w.gs;
    ur.word(ut::GasketChannel) = w.gc;
    ur.word(ut::ShellFlangeLoad) = ws;
    ur.word(ut::ChannelFlangeLoad) = wc;
    case_flange_loads(w, wc, ws);
}

// The design pressures and the load cases they make (UHX-12.4).
UhxPressures set_load_cases(UtubeWork& w, const UtubeArgs& a) {
    TSHEET_RESULTS& tr = engine().tsheet_results;
    const UhxPressures pr = uhx_design_pressures(a.shell_pressure, a.tube_pressure);
    const float ps_max = pr.ps_max, pt_max = pr.pt_max, ps_min = pr.ps_min, pt_min = pr.pt_min;
    w.differential = pr.differential;
    utube_report_values().ps_min = ps_min;
    utube_report_values().pt_min = pt_min;
    if (w.differential) {
        tr.word(utres::GOVERNING_PRESSURE) = std::max({ps_max - pt_max, pt_max - ps_max, 0.0f});
    } else {
        tr.word(utres::GOVERNING_PRESSURE) = std::max(ps_max, pt_max);
    }
    tr.word(utres::SHELL_PRESSURE) = ps_max;
    tr.word(utres::TUBE_PRESSURE) = pt_max;
    w.ps = {0, ps_min, ps_max, ps_max, ps_min};
    w.pt = {0, pt_max, pt_min, pt_max, pt_min};
    w.cases = X(1105) == 2 ? 2 : 4;
    w.ep_option = uhx_elastic_plastic_option();
    return pr;
}

// The end of the design loop: the passes of the design, the plate rated
// and what the messages after the loop need.
struct DesignEnd {
    PassOutcome design;  // the outcome of the design passes
    PassOutcome o;       // the outcome of the plate rated (as built, else the design)
    LoopState st;
    int given_method = 0;  // the design method as given (input item 147)
    bool given = false;    // a given plate, checked
    bool as_built = false;
    float h = 0;           // corroded working thickness worked last
    float required = 0;    // the plate UHX-12 requires, with allowances
    float allowances = 0;  // both tubesheet allowances
    // The corroded plate rated: the given plate, the plate as built, or the
    // required one.
    float rated_corroded() const { return given || as_built ? h : required - allowances; }
};

// The design loop (UHX-12.5, UHX-12.6) from the starting thickness, the
// UHX-12 requirement of each condition, and the plate as built worked
// again when another rule made it thicker.
DesignEnd design_plate(UtubeWork& w, UtubeArgs& a, float step) {
    TSHEET_RESULTS& tr = engine().tsheet_results;
    UTUBE_TS_RESULTS& ur = engine().utube_ts_results;
    LoopState st;
    st.method = trunc_to_int(X(147));
    const int given_method = st.method;
    const bool given = a.given_thickness > 0 && ZDIMH(comp::FRONT_TUBESHEET_VALUES) > 0;
    if (a.given_thickness > 0 && !given) a.given_thickness = 0;
    const float allowances = w.allowance_ts + w.allowance_tt;
    float h = given ? ZDIMH(comp::FRONT_TUBESHEET_VALUES) - allowances : a.tube_od - allowances;
    if (!(h > 0)) h = step > 0 ? step : 1.0f;
    tr.word(utres::STARTING_THICKNESS) = h;
    st.band = X(86) > 0 ? w.ts[0] : 0.0f;
    const PassOutcome design = settle(w, h, given, st);
    PassOutcome o = design;

    // The UHX-12 requirement of each condition: the largest h_req of its
    // cases in the design.
    for (int j = 0; j < 2; ++j) {
        float hmax = 0;
        for (int c = 1; c <= 8; ++c)
            hmax = std::max(hmax, tr.word(ut::per_case(kTsReqThk, c, j + 1)));
        ur.word(ut::RequiredThk + j) = hmax;
    }
    float required = 0;
    if (given) {
        required = ZDIMH(comp::FRONT_TUBESHEET_VALUES);
    } else {
        // Corroded: h plus both allowances; new: the new-condition
        // requirement; each rounded up to the thickness step.
        const float corroded =
            B_ROUND_TO_STEP(std::max(h, ur.word(ut::RequiredThk)) + allowances, 1, step);
        const float fresh = B_ROUND_TO_STEP(ur.word(ut::RequiredThk + 1), 1, step);
        required = std::max(corroded, fresh);
    }

    // The plate as built: when another rule (the TEMA thickness, a minimum)
    // makes the designed plate thicker than the one the design worked, the
    // cases are worked again on the plate that is built, as for a given
    // plate, and that plate is rated; the UHX-12 requirement stands.
    const float h_built = a.built_thickness - allowances;
    const bool as_built = !given && a.built_thickness > 0 && h_built > h + 1.0e-4f * h;
    if (as_built) {
        for (int i = 0; i < 56; ++i) {
            ur.word(ut::EsCase + i) = w.es;
            ur.word(ut::EcCase + i) = w.ec;
        }
        LoopState check;
        check.method = st.method;
        check.band = st.band;
        h = h_built;
        o = settle(w, h, true, check);
        st.shell_unresolved = check.shell_unresolved;
        st.channel_unresolved = check.channel_unresolved;
    }
    return {design, o, st, given_method, given, as_built, h, required, allowances};
}

// The results of the plate rated (UHX-12.5 Step 8, UHX-12.7), its MAWP,
// the band lengths, the report copies and the stored records.
void store_results(UtubeWork& w, UtubeArgs& a, const DesignEnd& d, const UhxPressures& pr,
                   const UtubeGeometry& geometry, float step) {
    TSHEET_RESULTS& tr = engine().tsheet_results;
    UTUBE_TS_RESULTS& ur = engine().utube_ts_results;
    const PassOutcome& o = d.o;
    const PassOutcome& design = d.design;
    const bool given = d.given, as_built = d.as_built;
    const float required = d.required, allowances = d.allowances;
    const float ps_max = pr.ps_max, pt_max = pr.pt_max;
    const float cs = geometry.shell_allowance;
    const float band = d.st.band;
    const float wc = a.channel_flange_load, ws = a.shell_flange_load;
    const std::size_t gj = o.governing_condition == 2 ? 1 : 0;
    ur.word(ut::GoverningCase) = static_cast<float>(o.governing_case);
    ur.word(ut::GoverningCondition) = static_cast<float>(o.governing_condition);
    for (int j = 0; j < 2; ++j) {
        const std::size_t u = static_cast<std::size_t>(j);
        ur.word(ut::MuStar + j) = w.mu_star[u];
        ur.word(ut::NuStar + j) = w.nu_star[u];
        ur.word(ut::ERatio + j) = w.e_ratio[u];
        ur.word(ut::DStar + j) = w.d_star[u];
        ur.word(ut::Rho + j) = w.rho[u];
    }
    tr.word(utres::RHO_CORRODED) = w.rho[0];
    tr.word(utres::RHO_NEW) = w.rho[1];
    tr.word(utres::MU_STAR_CORRODED) = w.mu_star[0];
    tr.word(utres::MU_STAR_NEW) = w.mu_star[1];
    tr.word(utres::D_STAR_CORRODED) = w.d_star[0];
    tr.word(utres::D_STAR_NEW) = w.d_star[1];
    tr.word(utres::NU_STAR) = w.nu_star[gj];
    tr.word(utres::E_RATIO) = w.e_ratio[gj];
    a.required_thickness = required;
    a.shell_diameter = w.ds[0];
    a.channel_diameter = w.dc[0];
    a.channel_thickness = w.tc[0];
    a.bolt_load = w.case_load[static_cast<std::size_t>(std::max(o.last_case, 1))];
    // The plate rated: the given plate, the plate as built, or the
    // required one.
    const float h_corroded = d.rated_corroded();
    UTUBE_REPORT_VALUES& rv = utube_report_values();
    rv.h_required = given ? 0.0f : design.h_control;
    rv.plate_required = given ? 0.0f : required;
    rv.plate_rated = h_corroded + allowances;
    rv.as_built = as_built;
    // MAWP: P 2 S / sigma with sigma = 6 M / (mu* (h - hg')^2) of UHX-12.5.8:
    // the bending thickness is the plate less the effective groove depth, in
    // the corroded condition at design temperature and in the new condition
    // (whole groove) at room temperature; P is the governing pressure.
    const float p_gov = (ps_max <= 0 || pt_max <= 0) ? std::abs(ps_max) + std::abs(pt_max)
                                                     : tr.word(utres::GOVERNING_PRESSURE);
    float m_gov = 0;
    for (int j = 1; j <= 2; ++j)
        for (int c = 1; c <= 4; ++c)
            if (!w.differential || c == 3)
                m_gov = std::max(m_gov, ur.word(ut::per_case(ut::Moment, c, j)));
    const float mu_gov = w.mu_star[gj];
    const float hb_corroded = h_corroded - w.hg_eff[0];
    const float hb_new = h_corroded + allowances - w.hg_eff[1];
    if (m_gov > 0 && mu_gov > 0 && hb_corroded > 0 && hb_new > 0) {
        tr.word(utres::MAWP) = p_gov * 2 * w.s * mu_gov * hb_corroded * hb_corroded / (6 * m_gov);
        tr.word(utres::MAP_ROOM) = p_gov * 2 * w.s_room * mu_gov * hb_new * hb_new / (6 * m_gov);
    }
    ur.word(ut::Mawp) = tr.word(utres::MAWP);
    if (w.shell_integral)
        ur.word(ut::ShellBandLength) =
            B_ROUND_TO_STEP(1.8f * std::sqrt(w.ds[1] * w.ts[1]), 1, step);
    if (w.channel_integral)
        ur.word(ut::ChannelBandLength) =
            B_ROUND_TO_STEP(1.8f * std::sqrt(w.dc[1] * w.tc[1]), 1, step);
    if (band > 0 && X(86) <= 0) {
        A(21, comp::SHELL) = cs;
        A(19, comp::SHELL) = cs + band;
        A(20, comp::SHELL) = 2 * (cs + band) + ZDIMH(comp::SHELL);
    }
    // Report copies.
    tr.word(utres::TUBESHEET_MATERIAL) = a.tubesheet_material;
    tr.word(utres::TUBE_MATERIAL) = a.tube_material;
    tr.word(utres::SHELL_TEMPERATURE) = a.shell_temp;
    tr.word(utres::CHANNEL_TEMPERATURE) = a.channel_temp;
    tr.word(utres::SHELL_DIAMETER) = w.ds[0];
    tr.word(utres::TUBE_OD) = w.dt;
    tr.word(utres::TUBE_COUNT) = ZNO(comp::TUBES);
    tr.word(utres::TUBE_PITCH_COPY) = w.pitch;
    tr.word(utres::CHANNEL_DIAMETER) = w.dc[0];
    tr.word(utres::TUBE_WALL) = w.tt;
    tr.word(utres::GASKET_SWITCH) = std::trunc(a.gasket_larger);
    tr.word(utres::TUBE_PATTERN) = w.pattern;
    tr.word(utres::BOLT_CIRCLE) = w.bolt_circle;
    tr.word(utres::FLANGE_LOAD) = std::max(wc, ws);
    tr.word(utres::SHELL_MATERIAL) = a.shell_material;
    tr.word(utres::CHANNEL_MATERIAL) = a.channel_material;
    tr.utube_ran = true;
    keep_cone_values(w);
    utube_report_values().stored = true;
    // Configuration "a": the tubesheet's welds to shell and channel, sized
    // from the new shell and channel thicknesses.
    if (w.config == 3) utube_weld_block(w.ts[1], w.tc[1]);
    if (a.store_records == 1) store_records();
    a.store_records = 0;
}

// The named results of the U-tube tubesheet and the messages after the
// design loop.
void write_named_results(const UtubeWork& w, const UtubeArgs& a, const DesignEnd& d, float hg) {
    TSHEET_RESULTS& tr = engine().tsheet_results;
    const PassOutcome& o = d.o;
    const PassOutcome& design = d.design;
    const std::size_t gj = o.governing_condition == 2 ? 1 : 0;
    const int method = d.st.method;
    const bool switched = d.st.switched;
    const bool shell_unresolved = d.st.shell_unresolved;
    const bool channel_unresolved = d.st.channel_unresolved;
    const bool as_built = d.as_built;
    const float required = d.required, allowances = d.allowances;
    const float h_corroded = d.rated_corroded();
    const int given_method = d.given_method;
    // The governing condition's own required thickness (of the design).
    const float h_ctrl = design.h_governing;
    write_result_real("TubSh_xMuStar", w.mu_star[gj]);
    write_result_real("TubSh_xNuStar", w.nu_star[gj]);
    write_result_real("TubSh_xMu", w.mu);
    write_result_int("TubShOptMethod", method);
    write_result_real("TubSh_thk", required - w.hg_eff[0]);
    write_result_real("TubSh_hg", hg);
    write_result_real("TubSh_hg_prime", w.hg_eff[0]);
    write_result_real("TubShFrFlngLoad_W", a.bolt_load);
    if (gen::tubesheet_method() != 2) {
        const auto& bl = engine().ts_case_bolt_loads;
        write_result_real("TubSh_h_Control", h_ctrl);
        write_result_real("TubShFrFlngLoad_Oper",
                          std::max({bl.at(1, 1), bl.at(1, 2), bl.at(1, 3)}));
        write_result_real("TubShFrFlngLoad_Gskt",
                          std::max({bl.at(1, 4), bl.at(1, 5), bl.at(1, 6)}));
        write_result_text("TubShConfig",
                          std::string_view(&kConfigLetter[static_cast<std::size_t>(w.config)], 1));
        // Messages after the loop.
        if (shell_unresolved) {
            if (o.shell_above_sps)
                B_EMIT_MESSAGE(769, 0, o.shell_stress, w.sps_s);
            else
                B_EMIT_MESSAGE(528, 0, 0, 0);
        }
        if (channel_unresolved) {
            if (o.channel_above_sps)
                B_EMIT_MESSAGE(770, 0, o.channel_stress, w.sps_c);
            else
                B_EMIT_MESSAGE(526, 0, o.channel_stress, w.sps_c);
        }
        bool still_over = false, below_case = false;
        const float plate = as_built ? h_corroded + allowances : required;
        for (int j = 1; j <= 2; ++j)
            for (int c = 1; c <= 4; ++c) {
                if (tr.word(ut::per_case(kTsOverstress, c, j)) != 0) still_over = true;
                const float need =
                    tr.word(ut::per_case(kTsReqThk, c, j)) + (j == 1 ? allowances : 0);
                if (plate + 1e-4f < need) below_case = true;
            }
        if (still_over) B_EMIT_MESSAGE(151, 0, 0, 0);
        if (below_case) B_EMIT_MESSAGE(361, 0, 0, 0);
        if (switched && given_method == 0) B_EMIT_MESSAGE(785, 0, required, h_ctrl);
    }
}

}  // namespace

void utube_weld_block(float ts, float tc) {
    // Tubesheet welded to shell and channel: the weld code (item 1107), 3 by
    // default for a U-tube bundle of a kettle type when not given.
    if (X(201) == 5 && X(202) == 7 && X(1107) == 0) X(1107) = 3;
    const int code = trunc_to_int(X(1107));
    const float a = std::max(ts, tc);
    const float leg = std::min({tc, ts, ZTKS(comp::SHELL_SIDE) <= 1 ? 0.25f : 6.0f});
    const float d_given = X(1526);
    switch (code) {
        case 1:
        case 5:
        case 7:
            gen::tubesheet_weld_depth_a() = 2 * a;
            gen::tubesheet_weld_depth_b() = 0;
            break;
        case 2: {
            const float d = d_given != 0 ? d_given : 0.5f * a;
            gen::tubesheet_weld_depth_a() = d + a;
            gen::tubesheet_weld_depth_b() = std::max(0.0f, 2 * a - (d + a));
            gen::tube_weld_leg() = d;
            break;
        }
        case 3:
        case 4:
        case 6:
            gen::tubesheet_weld_depth_a() = a;
            gen::tubesheet_weld_depth_b() = a;
            break;
        case 8: {
            const float d = d_given != 0 ? d_given : a;
            gen::tubesheet_weld_depth_a() = std::max(2 * a, 2 * d);
            gen::tubesheet_weld_depth_b() = 0;
            gen::tube_weld_leg() = d;
            break;
        }
        default:
            break;
    }
    const bool no_build_up = code == 1 || code == 5 || code == 6 || code == 7 || code == 8;
    A(31, comp::FRONT_INNER_TUBESHEET) = no_build_up ? 0.0f : ts + tc + leg;
    gen::tube_weld_sketch() = static_cast<float>(code);
}

void B_UTSHT(UtubeArgs& a) {
    host_status_line(1, " B_UTSHT - Calculating ASME tubesheets");
    TSHEET_RESULTS& tr = engine().tsheet_results;
    UTUBE_TS_RESULTS& ur = engine().utube_ts_results;
    for (int i = 0; i < 56; ++i) tr.word(kTsReqThk + i) = 0;
    ur.word.fill(0.0f);
    utube_report_values() = UTUBE_REPORT_VALUES{};
    UtubeWork w;
    const float step = RC(1);
    utube::set_materials(w, a);
    const UtubeGeometry geometry = utube::set_geometry(w, a);
    set_flange_loads(w, a);
    const UhxPressures pr = set_load_cases(w, a);
    const DesignEnd d = design_plate(w, a, step);
    store_results(w, a, d, pr, geometry, step);
    write_named_results(w, a, d, geometry.groove_depth);
}

}  // namespace hx
