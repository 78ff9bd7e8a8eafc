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
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

// Every design loop ends: at most this many passes over the load cases.
constexpr int kMaxPasses = 400;

constexpr std::array<char, 4> kConfigLetter = {'d', 'b', 'e', 'a'};

// Everything the passes share.
struct UtubeWork {
    // Materials and limits.
    float e = 0, et_ts = 0, et = 0, es = 0, ec = 0;
    float s = 0, s_room = 0, st = 0, st_ts = 0, ss = 0, sc = 0;
    float nu_s = 0.3f, nu_c = 0.3f;
    float sps_s = 0, sps_c = 0;
    // Geometry by condition (0 corroded, 1 new).
    std::array<float, 2> ds{}, ts{}, dc{}, tc{};
    std::array<float, 2> hg_eff{};
    float allowance_ts = 0, allowance_tt = 0;  // tubesheet shell side, tube side
    float outside = 0, otl = 0, mu = 0, pitch = 0, dt = 0, tt = 0, pattern = 0;
    float p_star = 0;
    int config = 0;
    bool shell_integral = false, channel_integral = false;
    bool hemispherical = false;
    float cone_alpha = 0;  // conical channel: half-apex angle, degrees
    float gs = 0, gc = 0, bolt_circle = 0;
    std::array<float, 9> case_load{};  // W* of cases 1..8
    std::array<float, 5> ps{}, pt{};   // pressures of cases 1..4
    int cases = 4;
    bool differential = false;
    int ep_option = 0;  // 2 forbids the elastic-plastic treatment, 1 keeps 1.5 S
    // Shell and channel in the time-dependent range: no elastic-plastic
    // treatment of that side.
    std::array<bool, 2> time_dependent{};
    // The elastic-plastic treatment of side i (0 shell, 1 channel) is open.
    bool plastic_allowed(std::size_t i) const { return ep_option != 2 && !time_dependent[i]; }
    // Per-condition results of the last pass.
    std::array<float, 2> mu_star{}, nu_star{}, e_ratio{}, d_star{}, rho{};
};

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
        const float d_small = A(21, 118) + (j == 0 ? 2 * A(26, 118) : 0.0f);
        cone = {w.cone_alpha, d_small, A(25, 118),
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

}  // namespace

void utube_weld_block(float ts, float tc) {
    // Tubesheet welded to shell and channel: the weld code (item 1107), 3 by
    // default for a U-tube bundle of a kettle type when not given.
    if (X(201) == 5 && X(202) == 7 && X(1107) == 0) X(1107) = 3;
    const int code = trunc_to_int(X(1107));
    const float a = std::max(ts, tc);
    const float leg = std::min({tc, ts, ZTKS(124) <= 1 ? 0.25f : 6.0f});
    const float d_given = X(1526);
    switch (code) {
        case 1:
        case 5:
        case 7:
            A(16, 8) = 2 * a;
            A(16, 9) = 0;
            break;
        case 2: {
            const float d = d_given != 0 ? d_given : 0.5f * a;
            A(16, 8) = d + a;
            A(16, 9) = std::max(0.0f, 2 * a - (d + a));
            ZDIMI(9) = d;
            break;
        }
        case 3:
        case 4:
        case 6:
            A(16, 8) = a;
            A(16, 9) = a;
            break;
        case 8: {
            const float d = d_given != 0 ? d_given : a;
            A(16, 8) = std::max(2 * a, 2 * d);
            A(16, 9) = 0;
            ZDIMI(9) = d;
            break;
        }
        default:
            break;
    }
    const bool no_build_up = code == 1 || code == 5 || code == 6 || code == 7 || code == 8;
    A(31, 13) = no_build_up ? 0.0f : ts + tc + leg;
    A(17, 114) = static_cast<float>(code);
}

void B_UTSHT(UtubeArgs& a) {
    host_status_line(1, " B_UTSHT - Calculating ASME tubesheets");
    TSHEET_RESULTS& tr = engine().tsheet_results;
    UTUBE_TS_RESULTS& ur = engine().utube_ts_results;
    for (int i = 0; i < 56; ++i) tr.word(186 + i) = 0;
    ur.word.fill(0.0f);
    utube_report_values() = UTUBE_REPORT_VALUES{};
    UtubeWork w;
    const float step = RC(1);
    const float saved_icomp = RC(10);

    // Materials (UHX-12.5.1).
    const float t_ts = a.tubesheet_temp, t_s = a.shell_temp, t_c = a.channel_temp;
    w.et_ts = uhx_modulus(a.tube_material, t_ts, 1650);
    w.et = uhx_modulus(a.tube_material, a.tube_temp, 1494);
    w.e = uhx_modulus(a.tubesheet_material, t_ts, 1298);
    w.es = uhx_modulus(a.shell_material, t_s, 1289);
    w.ec = uhx_modulus(a.channel_material, t_c, 1294);
    w.st_ts = uhx_strength(5, a.tube_material, t_ts, 1140);
    w.st = uhx_strength(5, a.tube_material, a.tube_temp, 145);
    w.s = uhx_strength(5, a.tubesheet_material, t_ts, 144);
    const float room = uhx_room_temperature();
    w.s_room = uhx_strength(5, a.tubesheet_material, room, 0);
    // Yield strengths only of the sides joined integrally (SPS needs them).
    const int code = static_cast<int>(a.config);
    RC(10) = 38;
    const UhxTableNotes tube_notes = uhx_table_notes(a.tube_material, 0.0f, a.tube_temp);
    RC(10) = 1;
    const float sy_s = code == 1 || code == 3 ? uhx_strength(6, a.shell_material, t_s, 1288) : 0.0f;
    w.ss = uhx_strength(5, a.shell_material, t_s, 1287);
    const UhxTableNotes shell_notes = uhx_table_notes(a.shell_material, sy_s, t_s);
    RC(10) = 2;
    const float sy_c =
        code == 2 || code == 3 ? uhx_strength(6, a.channel_material, t_c, 1293) : 0.0f;
    w.sc = uhx_strength(5, a.channel_material, t_c, 1292);
    const UhxTableNotes channel_notes = uhx_table_notes(a.channel_material, sy_c, t_c);
    RC(10) = saved_icomp;
    w.nu_s = uhx_poisson(a.shell_material, t_s, 1291);
    w.nu_c = uhx_poisson(a.channel_material, t_c, 1296);
    const float sy_ts = uhx_strength(6, a.tubesheet_material, t_ts, 0);
    utube_report_values().sy = sy_ts;
    utube_report_values().sy_shell = sy_s;
    utube_report_values().sy_channel = sy_c;
    utube_report_values().shell_reduction_pct = j96_percentage();
    utube_report_values().tube_temp = a.tube_temp;
    utube_report_values().tubesheet_temp = t_ts;
    const UhxTableNotes tubesheet_notes = uhx_table_notes(a.tubesheet_material, sy_ts, t_ts);
    // A tabulated allowable that carries the 0.85 weld joint factor is
    // divided by it (both tube allowables, shell, channel).
    if (tube_notes.weld_factor) {
        w.st /= 0.85f;
        w.st_ts /= 0.85f;
    }
    if (shell_notes.weld_factor) w.ss /= 0.85f;
    if (channel_notes.weld_factor) w.sc /= 0.85f;
    // SPS = max(3 S, 2 Sy) (UG-23(e)); the yield term only for a material
    // below its time-dependent range with a yield-to-tensile ratio of at
    // most 0.7, else 3 S.
    w.sps_s = std::max(3 * w.ss, shell_notes.sps);
    w.sps_c = std::max(3 * w.sc, channel_notes.sps);
    // Time-dependent properties at the part's design temperature: no
    // elastic-plastic treatment of that side; a tubesheet in that range
    // takes it from an integral shell (codes 1, 3) and channel (2, 3).
    const bool ts_time_dependent = tubesheet_notes.governs_at(t_ts);
    w.time_dependent[0] =
        shell_notes.governs_at(t_s) || (ts_time_dependent && (code == 1 || code == 3));
    w.time_dependent[1] =
        channel_notes.governs_at(t_c) || (ts_time_dependent && (code == 2 || code == 3));
    ur.word(ut::TubeModulusAtTs) = w.et_ts;
    ur.word(ut::TubeAllowableAtTs) = w.st_ts;
    ur.word(ut::BendingLimit) = 2 * w.s;
    ur.word(ut::BendingLimit3) = 3 * w.s;
    ur.word(ut::ShearLimit) = sy_ts > 0 ? std::min(0.8f * w.s, 0.533f * sy_ts) : 0.8f * w.s;
    ur.word(ut::SpsShell) = w.sps_s;
    ur.word(ut::SpsChannel) = w.sps_c;
    ur.word(ut::ShellLimit) = 1.5f * w.ss;
    ur.word(ut::ChannelLimit) = 1.5f * w.sc;
    for (int i = 0; i < 56; ++i) {
        ur.word(ut::EsCase + i) = w.es;
        ur.word(ut::EcCase + i) = w.ec;
    }
    tr.word(73) = w.e;
    tr.word(74) = w.et;
    tr.word(75) = w.es;
    tr.word(76) = w.ec;
    tr.word(77) = w.s;
    tr.word(78) = w.st;
    tr.word(79) = w.ss;
    tr.word(80) = w.sc;
    tr.word(182) = room;
    tr.word(183) = w.s_room;
    tr.word(298) = w.nu_s;
    tr.word(299) = w.nu_c;

    // Configuration and geometry (UHX-12.5.1, UHX-11.5.1).
    w.config = std::clamp(static_cast<int>(a.config), 0, 3);
    w.shell_integral = w.config == 1 || w.config == 3;
    w.channel_integral = w.config == 2 || w.config == 3;
    w.hemispherical = ZTYP(2) == 33;
    // Front head of type 25 without a channel cylinder: the cone is the
    // channel at the tubesheet.
    if (w.channel_integral && ZTYP(2) == 25 && !(ZMAT(2) > 0))
        w.cone_alpha = X(261) > 0 ? X(261) : ZDIMG(5);
    const float cs = ZDIMA(124), cc = ZDIMA(125);
    w.allowance_ts = ZDIMA(129);
    w.allowance_tt = ZDIMA(130);
    float band_allowance = cs;
    if (X(86) > 0 && X(141) > 0) band_allowance = X(141);
    w.ds = {a.shell_diameter, a.shell_diameter - 2 * cs};
    w.ts = {a.shell_thickness, a.shell_thickness + cs};
    if (X(86) > 0) w.ts = {X(86) - band_allowance, X(86)};
    w.dc = {a.channel_diameter, a.channel_diameter - 2 * cc};
    w.tc = {a.channel_thickness, a.channel_thickness + cc};
    const float tube_groove = ZDIMC(11);
    const float shell_groove = ZTYP(1) == 20 ? (X(1099) > 0 ? X(1099) : ZDIMF(11)) : 0.0f;
    const float hg = tube_groove + shell_groove;
    w.hg_eff[0] = std::max(tube_groove - std::max(ZTKS(15), w.allowance_tt), 0.0f) +
                  std::max(shell_groove - w.allowance_ts, 0.0f);
    // New condition: the groove depths whole (no corrosion has taken them).
    w.hg_eff[1] = tube_groove + shell_groove;
    w.outside = A(18, 49) > 0 ? A(18, 49) : ZOD(11);
    w.dt = a.tube_od;
    w.tt = a.tube_wall;
    w.pitch = a.pitch;
    w.pattern = a.pattern;
    w.mu = w.pitch > 0 ? (w.pitch - w.dt) / w.pitch : 0.0f;
    w.otl = ZDIMI(38);
    float lane = X(1158) > 0 ? X(1158) : (X(1166) > 0 ? w.dt + X(1166) : ZDIMJ(38));
    if (!(lane > 0)) lane = a.passes > 1 ? 3 * w.dt : (w.pattern <= 2 ? 0.866f * w.pitch : w.pitch);
    lane = std::min(lane, 4 * w.pitch);
    float q = 0, al = 0, al_used = 0;
    B_TUBE_FIELD(q, al, al_used);
    utube_report_values().four_do_p = q;
    utube_report_values().lane_area = al;
    utube_report_values().tube_groove = tube_groove;
    utube_report_values().shell_groove = shell_groove;
    utube_report_values().shell_allowance = w.allowance_ts;
    // UHX-11.5.1: p* = p / sqrt(1 - 4 min(AL, 4 Do p) / (pi Do^2)).
    const float root = w.otl > 0 ? 1 - 4 * al_used / (kPi * w.otl * w.otl) : 1.0f;
    w.p_star = root > 0 ? w.pitch / std::sqrt(root) : w.pitch;
    w.gs = a.shell_gasket;
    w.gc = a.channel_gasket;
    w.bolt_circle = a.bolt_circle;
    for (int j = 0; j < 2; ++j) {
        ur.word(ut::ShellDiam + j) = w.ds[static_cast<std::size_t>(j)];
        ur.word(ut::ShellThk + j) = w.ts[static_cast<std::size_t>(j)];
        ur.word(ut::ChannelDiam + j) = w.dc[static_cast<std::size_t>(j)];
        ur.word(ut::ChannelThk + j) = w.tc[static_cast<std::size_t>(j)];
    }
    tr.word(81) = lane;
    tr.word(84) = w.ts[0];
    tr.word(85) = w.tc[0];
    tr.word(86) = w.pitch;
    tr.word(87) = 1;
    tr.word(88) = (w.pattern == 3 || w.pattern == 4) ? 0.32f : 0.39f;
    tr.word(89) = A(17, 38);
    tr.word(91) = hg;
    tr.word(92) = w.allowance_tt;
    tr.word(94) = w.mu;
    tr.word(95) = w.otl;
    tr.word(96) = (w.otl - w.dt) / 2;
    tr.word(100) = w.p_star;
    tr.word(104) = static_cast<float>(w.config);
    tr.word(123) = w.otl > 0 ? w.outside / w.otl : 0.0f;
    tr.word(175) = w.dt - 2 * w.tt;

    // Flange loads (UHX-12.4).
    float wc = a.channel_flange_load, ws = a.shell_flange_load;
    if (X(296) != 1) {
        wc = engine().ts_flange_loads.word(25);
        ws = engine().ts_flange_loads.word(27);
    }
    if (X(96) > 0) wc = ws = X(96);
    a.channel_flange_load = wc;
    a.shell_flange_load = ws;
    ur.word(ut::GasketShell) = w.gs;
    ur.word(ut::GasketChannel) = w.gc;
    ur.word(ut::ShellFlangeLoad) = ws;
    ur.word(ut::ChannelFlangeLoad) = wc;
    case_flange_loads(w, wc, ws);

    // Pressures and load cases (UHX-12.4).
    const UhxPressures pr = uhx_design_pressures(a.shell_pressure, a.tube_pressure);
    const float ps_max = pr.ps_max, pt_max = pr.pt_max, ps_min = pr.ps_min, pt_min = pr.pt_min;
    w.differential = pr.differential;
    utube_report_values().ps_min = ps_min;
    utube_report_values().pt_min = pt_min;
    if (w.differential) {
        tr.word(103) = std::max({ps_max - pt_max, pt_max - ps_max, 0.0f});
    } else {
        tr.word(103) = std::max(ps_max, pt_max);
    }
    tr.word(82) = ps_max;
    tr.word(83) = pt_max;
    w.ps = {0, ps_min, ps_max, ps_max, ps_min};
    w.pt = {0, pt_max, pt_min, pt_max, pt_min};
    w.cases = X(1105) == 2 ? 2 : 4;
    w.ep_option = uhx_elastic_plastic_option();

    // Design loop (UHX-12.5, UHX-12.6).
    LoopState st;
    st.method = trunc_to_int(X(147));
    const int given_method = st.method;
    const bool given = a.given_thickness > 0 && ZDIMH(15) > 0;
    if (a.given_thickness > 0 && !given) a.given_thickness = 0;
    const float allowances = w.allowance_ts + w.allowance_tt;
    float h = given ? ZDIMH(15) - allowances : a.tube_od - allowances;
    if (!(h > 0)) h = step > 0 ? step : 1.0f;
    tr.word(90) = h;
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
    const int method = st.method;
    const bool switched = st.switched;
    const bool shell_unresolved = st.shell_unresolved, channel_unresolved = st.channel_unresolved;
    const float band = st.band;

    // Results (UHX-12.5 Step 8, UHX-12.7).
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
    tr.word(97) = w.rho[0];
    tr.word(98) = w.rho[1];
    tr.word(101) = w.mu_star[0];
    tr.word(102) = w.mu_star[1];
    tr.word(173) = w.d_star[0];
    tr.word(174) = w.d_star[1];
    tr.word(124) = w.nu_star[gj];
    tr.word(178) = w.e_ratio[gj];
    a.required_thickness = required;
    a.shell_diameter = w.ds[0];
    a.channel_diameter = w.dc[0];
    a.channel_thickness = w.tc[0];
    a.bolt_load = w.case_load[static_cast<std::size_t>(std::max(o.last_case, 1))];
    // The plate rated: the given plate, the plate as built, or the
    // required one.
    const float h_corroded = given || as_built ? h : required - allowances;
    UTUBE_REPORT_VALUES& rv = utube_report_values();
    rv.h_required = given ? 0.0f : design.h_control;
    rv.plate_required = given ? 0.0f : required;
    rv.plate_rated = h_corroded + allowances;
    rv.as_built = as_built;
    // MAWP: P 2 S / sigma with sigma = 6 M / (mu* (h - hg')^2) of UHX-12.5.8:
    // the bending thickness is the plate less the effective groove depth, in
    // the corroded condition at design temperature and in the new condition
    // (whole groove) at room temperature; P is the governing pressure.
    const float p_gov =
        (ps_max <= 0 || pt_max <= 0) ? std::abs(ps_max) + std::abs(pt_max) : tr.word(103);
    float m_gov = 0;
    for (int j = 1; j <= 2; ++j)
        for (int c = 1; c <= 4; ++c)
            if (!w.differential || c == 3)
                m_gov = std::max(m_gov, ur.word(ut::per_case(ut::Moment, c, j)));
    const float mu_gov = w.mu_star[gj];
    const float hb_corroded = h_corroded - w.hg_eff[0];
    const float hb_new = h_corroded + allowances - w.hg_eff[1];
    if (m_gov > 0 && mu_gov > 0 && hb_corroded > 0 && hb_new > 0) {
        tr.word(181) = p_gov * 2 * w.s * mu_gov * hb_corroded * hb_corroded / (6 * m_gov);
        tr.word(184) = p_gov * 2 * w.s_room * mu_gov * hb_new * hb_new / (6 * m_gov);
    }
    ur.word(ut::Mawp) = tr.word(181);
    if (w.shell_integral)
        ur.word(ut::ShellBandLength) =
            B_ROUND_TO_STEP(1.8f * std::sqrt(w.ds[1] * w.ts[1]), 1, step);
    if (w.channel_integral)
        ur.word(ut::ChannelBandLength) =
            B_ROUND_TO_STEP(1.8f * std::sqrt(w.dc[1] * w.tc[1]), 1, step);
    if (band > 0 && X(86) <= 0) {
        A(21, 1) = cs;
        A(19, 1) = cs + band;
        A(20, 1) = 2 * (cs + band) + ZDIMH(1);
    }
    // Report copies.
    tr.word(157) = a.tubesheet_material;
    tr.word(158) = a.tube_material;
    tr.word(159) = a.shell_temp;
    tr.word(160) = a.channel_temp;
    tr.word(161) = w.ds[0];
    tr.word(162) = w.dt;
    tr.word(163) = ZNO(38);
    tr.word(164) = w.pitch;
    tr.word(165) = w.dc[0];
    tr.word(166) = w.tt;
    tr.word(167) = std::trunc(a.gasket_larger);
    tr.word(168) = w.pattern;
    tr.word(169) = w.bolt_circle;
    tr.word(170) = std::max(wc, ws);
    tr.word(171) = a.shell_material;
    tr.word(172) = a.channel_material;
    tr.utube_ran = true;
    keep_cone_values(w);
    utube_report_values().stored = true;
    // Configuration "a": the tubesheet's welds to shell and channel, sized
    // from the new shell and channel thicknesses.
    if (w.config == 3) utube_weld_block(w.ts[1], w.tc[1]);
    if (a.store_records == 1) store_records();
    a.store_records = 0;

    // Named results.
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

}  // namespace hx
