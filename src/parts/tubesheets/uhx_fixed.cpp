// B_UHX_FIXED: ASME VIII-1 UHX-13 (VIII-2 4.18.8) fixed tubesheet, load
// cases 1 to 13 in the corroded and the new condition, the thickness design
// loop and the governing case.
#include "parts/tubesheets/uhx_fixed.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "entry/results_writer.h"
#include "parts/tubesheets/fixed_tubesheet_args.h"
#include "parts/tubesheets/kettle_band_model.h"
#include "parts/tubesheets/kettle_shell_stiffness.h"
#include "parts/tubesheets/shell_band_loads.h"
#include "parts/tubesheets/shell_band_rings.h"
#include "parts/tubesheets/tubesheet_metal_temp.h"
#include "parts/tubesheets/uhx_fixed_band.h"
#include "parts/tubesheets/uhx_fixed_case.h"
#include "parts/tubesheets/uhx_fixed_checks.h"
#include "parts/tubesheets/uhx_fixed_cone.h"
#include "parts/tubesheets/uhx_fixed_face_temp.h"
#include "parts/tubesheets/uhx_fixed_joint.h"
#include "parts/tubesheets/uhx_fixed_oper_cases.h"
#include "parts/tubesheets/uhx_fixed_record.h"
#include "parts/tubesheets/uhx_fixed_rerun.h"
#include "parts/tubesheets/uhx_fixed_setup.h"
#include "parts/tubesheets/uhx_fixed_sweeps.h"
#include "parts/tubesheets/uhx_latest_cases.h"
#include "parts/tubesheets/uhx_materials.h"
#include "parts/tubesheets/uhx_plate.h"
#include "parts/tubesheets/uhx_pressures.h"
#include "parts/tubesheets/uhx_sides.h"
#include "parts/tubesheets/uhx_time_dependent.h"
#include "parts/tubesheets/uhx_tube_field.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

using namespace uhx13;

namespace {

// Every thickness design loop ends: at most this many increases by the
// thickness step in one pass (message 247 when exhausted).
constexpr int kMaxIncreases = 2000;
// Restarts with the rounded controlling thickness after the thickness
// limit (message 149).
// Steps of each direction of the gamma-range search.
constexpr int kMaxGammaSteps = 10000;
constexpr int kMaxLimitRestarts = 10;

constexpr std::array<char, 4> kConfigLetter = {'a', 'b', 'c', 'd'};

// Geometry of pass 1 (corroded) or 2 (new) at the pass thickness h.
PassGeometry pass_geometry(const FixedWork& w, const UhxFixedArgs& a, int pass, float h) {
    PassGeometry g;
    g.pass = pass;
    g.h = h;
    if (pass == 1) {
        g.ds = a.shell_id + 2 * w.c_shell;
        g.ts = a.shell_t;
        g.dc = a.channel_id + 2 * w.c_channel;
        g.tc = a.channel_t;
    } else {
        g.ds = a.shell_id;
        g.ts = a.shell_t + w.c_shell;
        g.dc = a.channel_id;
        g.tc = a.channel_t + w.c_channel;
    }
    band_pass_geometry(w, g);
    // L between the inner faces: in the corroded pass the tube-side
    // allowance is added back to h, the shell-side one stays corroded away.
    g.length = a.tube_length - 2 * h - 2 * w.tube_projection - (pass == 1 ? 2 * w.ct : 0.0f);
    // Tube buckling length lt at this h (in the corroded pass h is already
    // less both allowances); the spans move with the tube-end offsets.
    g.kl = uhx_tube_buckling_length(h, g.length);
    // d*, mu*, E*/E and nu* (UHX-11.5.1, 11.5.2).
    float rho = 1, expanded = 0;
    B_EXPANSION_DEPTH(rho, 0.0f, h, expanded);
    g.rho = rho;
    g.expanded = expanded;
    float d = w.dt - 2 * w.tt * safe_div(w.st_ts, w.s_design) * safe_div(w.et_ts, w.set[0].e) * rho;
    d = std::max(d, w.dt - 2 * w.tt);
    if (!(d > 0)) d = w.dt;
    g.d_star = d;
    g.mu_star = safe_div(w.p_star - d, w.p_star);
    if (w.kettle) {
        KettleInput k;
        k.alpha_s = w.alpha_s;
        k.alpha_t = w.alpha_t;
        k.nu_s = w.nu_s;
        k.es = w.set[0].es;
        k.h = h;
        k.pass = pass;
        k.tt = w.t_tube;
        k.ta = w.ta;
        k.ts = w.t_shell;
        k.length = g.length;
        k.ct = w.ct;
        k.cs = w.cs;
        const KettleResult kr = B_SHELL_STIFFNESS(k);
        g.kettle_ks = kr.ks;
        g.kettle_gamma = kr.gamma;
        g.kettle_nu = kr.nu;
        UHX_FIXED_RESULTS::KettlePass& cells =
            engine().uhx_fixed_results.kettle[static_cast<std::size_t>(w.side - 1)]
                                             [static_cast<std::size_t>(pass - 1)];
        cells = {kr.k_cone, kr.k_kettle,    kr.k_stub,        kr.ks,         kr.gamma,
                 kr.nu,     kr.cone_length, kr.kettle_length, kr.stub_length};
    }
    // The plain fits here: the design loop evaluates many thicknesses, the
    // governing one alone goes to the results ("Ratiohp") at the end.
    uhx_effective_constants(g.mu_star, safe_div(h, w.pitch), w.pattern, g.e_ratio, g.nu_star);
    return g;
}

// The effective pass-partition groove depth h'g of the design cases
// (UHX-13.5.7): what the tube-side corrosion ct leaves of the groove depth
// hg in the corroded pass, the whole groove in the new one (no allowance
// taken yet); under a tube-side cladding the groove counts only below the
// cladding, in both conditions.
float groove_left(const FixedWork& w, int pass) {
    const float cladding = ZTKS(w.side == 2 ? 16 : 15);
    if (cladding > 0) return std::max(w.hg - cladding, 0.0f);
    return std::max(w.hg - (pass == 1 ? w.ct : 0.0f), 0.0f);
}

Uhx13Input case_input(const FixedWork& w, const PassGeometry& g, int c, int sweep = 1) {
    const auto i = static_cast<std::size_t>(c);
    const Properties& pr = w.set[c <= 4 ? 0 : 1];
    Uhx13Input in;
    in.config = w.config;
    in.load_case = c;
    in.ps = w.ps[i];
    in.pt = w.pt[i];
    in.e = pr.e;
    in.et = pr.et;
    in.es = pr.es;
    in.ec = pr.ec;
    in.s = pr.s;
    in.two_sy = 2 * pr.sy;
    in.sy_shear = pr.sy;
    if (c >= 5 && w.case_metal[i] != 0) {
        in.e = w.case_e[i];
        in.s = w.case_s[i];
        in.two_sy = 2 * w.case_sy[i];
        in.sy_shear = w.case_sy[i];
    }
    in.st = pr.st;
    in.sy_t = w.sy_t;
    in.ss = pr.ss;
    in.sy_s = w.sy_s;
    in.sc = pr.sc;
    in.sy_c = w.sy_c;
    in.sps_factor = RC(234) > 0 ? RC(234) : 3.0f;
    in.nu_s = w.nu_s;
    in.nu_c = w.nu_c;
    in.nu_t = w.nu_t;
    in.e_ratio = g.e_ratio;
    in.nu_star = g.nu_star;
    in.h = g.h;
    in.hg_eff = c <= 4 ? groove_left(w, g.pass) : 0.0f;
    in.ds = g.ds;
    in.ts = g.ts;
    in.dc = g.dc;
    in.tc = g.tc;
    in.a_s = g.ds / 2;
    if (w.config == 4 && ZDIMD(comp::BODY_GASKET_FIRST + 4) > 0)
        in.a_s = ZDIMD(comp::BODY_GASKET_FIRST + 4) / 2;
    // ac = Gc/2 on a gasketed channel (the channel inside diameter while no
    // gasket diameter is known, so that ac stays on the rim).
    in.a_c = w.config == 1 || !(w.gc > 0) ? g.dc / 2 : w.gc / 2;
    in.otl = w.otl;
    in.outside = w.outside;
    in.mu = w.mu;
    in.mu_star = g.mu_star;
    in.dt = w.dt;
    in.tt = w.tt;
    in.nt = w.nt;
    in.xs = w.xs;
    in.xt = w.xt;
    in.tube_length = g.length;
    in.hemispherical_channel = ZTYP(w.side == 2 ? 3 : 2) == 33;
    in.cone_alpha = w.cone_alpha;
    in.kj = w.kj;
    in.dj = joint_inside_diameter(g.pass, g.ds);
    in.j96_percent = j96_percentage();
    in.j96_diameter = j96_reduced_diameter(g.ds);
    in.gamma_b = w.gamma_b;
    in.bolt_load = case_bolt_load(w, c, X(296));
    in.gamma = c <= 4 ? 0.0f
                      : uhx13_gamma(w.alpha_t, case_tube_temp(w, c), w.alpha_s,
                                    case_shell_temp(w, c), w.ta, g.length);
    if (w.gamma_range && g.pass == w.gamma_pass && c >= 5) in.gamma = w.gamma_trial;
    if (g.kettle_ks > 0) {
        in.ks_given = g.kettle_ks;
        in.nu_s = g.kettle_nu;
        if (c >= 5) in.gamma = g.kettle_gamma;
    }
    in.shear_diameter = X(1168) > 0 ? X(1168) : ZDIMF(comp::TUBES);
    in.shear_by_dl = X(89) == 2;
    in.plain_shear = X(1667) == 1;
    in.ct = w.ct_tube;
    in.slenderness = safe_div(g.kl, w.rt);
    in.no_tube_stress = X(1108) == 2;
    in.scan_points = scan_steps(X(1030));
    in.no_plastic = uhx_elastic_plastic_option() == 2 || w.creep;
    in.shell_compressive = A(20, comp::REAR_HEAD_CYLINDER);
    band_case_input(w, g, c, in);
    simply_supported_input(w, c, in);
    sweep_case_input(w, sweep, c, in);
    radial_case_input(w, c, in);
    return in;
}

bool failed(const Uhx13Result& r) {
    return r.over_bending || r.over_shear || r.over_tube || r.buckling || r.over_shell ||
           r.over_channel || r.shell_compression;
}

// The first failing check of a case in the order of the flags: 1 bending,
// 2 shear, 3 tube stress, 4 tube buckling, 5 shell, 6 channel, 7 shell
// compression; 0 when none fails.
int first_failing_flag(const Uhx13Result& r) {
    const std::array<bool, 7> flags = {r.over_bending,     r.over_shear, r.over_tube,
                                       r.buckling,         r.over_shell, r.over_channel,
                                       r.shell_compression};
    for (std::size_t k = 0; k < flags.size(); ++k)
        if (flags[k]) return static_cast<int>(k) + 1;
    return 0;
}

// UHX-13 of one case of a pass and sweep, evaluated once for the same
// inputs at the same place within the call (uhx_latest_cases.h).
Uhx13Result case_result(const FixedWork& w, int pass, int sweep, const Uhx13Input& in) {
    if (!w.latest) return uhx13_case(in);
    return w.latest->result(pass, sweep, in, uhx13_case);
}

struct PassOutcome {
    bool any_failure = false;
    bool shell_failure = false, channel_failure = false;
    int governing = 0;  // case with the largest h_req (0: none needs any)
    int governing_sweep = 1;
    int first_flag = 0;  // the first failing flag in case order (0: none)
    float h_control = 0;
    float xa = 0, mu_star = 0, nu_star = 0, hg_eff = 0;
};

// How far the cases of a pass are walked. Whole: every case. UntilFailure:
// the cases end at the first that fails, and the outcome then holds only
// `any_failure` and `first_flag` (a caller that only asks whether some case
// fails, and which flag fails first, at a thickness it will leave behind).
// UntilAnyFailure: likewise, for a caller that asks only whether some case
// fails (`any_failure`; `first_flag` may stay 0): when the shell, channel
// or shell compression check of the case that ended the last such walk
// fails again (hinted_side_fails), the walk ends before any case is
// evaluated with its radial scan.
using Walk = UhxWalk;

// Whether a walk of the cases of a pass evaluates case c of sweep `sweep`
// on its own (later sweeps take sweep 1's evaluation of a case they leave
// as it is).
bool walked(const FixedWork& w, int sweep, int c) {
    return !w.skip[static_cast<std::size_t>(c)] && (sweep == 1 || sweep_case_differs(w, sweep, c));
}

// Whether the shell, channel or shell compression check fails of the case
// that ended the pass's last walk asking only whether some case fails,
// when that walk ended at such a check (uhx13_sides_fail: no radial scan),
// or that case, kept for its inputs, fails a check: the thicknesses of a
// design loop tend to fail on the same case. False when there is no such
// case: the walk then evaluates the cases in order. (Looking at the side
// checks of every case first would cost a large bundle, whose side checks
// pass while a scanned check fails, the plate stage of every case at every
// thickness.)
bool hinted_side_fails(const FixedWork& w, const PassGeometry& g, const LatestCases& latest,
                       int pass) {
    const LatestCases::Place& last = latest.side_failure[static_cast<std::size_t>(pass - 1)];
    if (!(last.c > 0 && walked(w, last.sweep, last.c))) return false;
    const Uhx13Input in = case_input(w, g, last.c, last.sweep);
    const LatestCases::Slot* kept = latest.holding(pass, last.sweep, in);
    return kept ? failed(kept->r) : uhx13_sides_fail(in);
}

// Cases 1 to 13 of one pass at thickness h, sweep by sweep; with `store`
// the per-case arrays of the side and pass are written. Only the closing
// runs of a design call store (a MAWP call stores no case, design_pass), so
// the arrays the report reads stay those of the design call with no copy
// set aside and put back. The governing case
// and the first failing flag are sought sweep by sweep, case by case, as
// far as `walk` goes.
PassOutcome run_cases(const FixedWork& w, const UhxFixedArgs& a, int pass, float h, bool store,
                      Walk walk = Walk::Whole) {
    PassOutcome out;
    const PassGeometry g = pass_geometry(w, a, pass, h);
    out.mu_star = g.mu_star;
    out.nu_star = g.nu_star;
    // Sweep 1's evaluations stand for the cases a later sweep leaves as
    // they are (same inputs, same results).
    // Each case evaluated is read where the call's store of evaluations
    // keeps it (its inputs and result, never copied out): sweep 1's for
    // the later sweeps too, a later sweep's own evaluation in its own place.
    // A call without a store of its own (every evaluation anew) keeps them
    // in one for this pass alone, where no place is evaluated twice.
    std::optional<LatestCases> own_store;
    LatestCases& latest = w.latest ? *w.latest : own_store.emplace();
    std::array<const LatestCases::Slot*, kCases + 1> first{};
    const LatestCases::Slot* later = nullptr;
    if (store) prefault_case_stores(w.side, pass);
    if (walk == Walk::UntilAnyFailure && hinted_side_fails(w, g, latest, pass)) {
        out.any_failure = true;
        return out;
    }
    for (int sweep = 1; sweep <= kSweepsRun; ++sweep) {
        for (int c = 1; c <= kCases; ++c) {
            const auto i = static_cast<std::size_t>(c);
            if (w.skip[i]) continue;
            const bool own = sweep == 1 || sweep_case_differs(w, sweep, c);
            const LatestCases::Slot*& at = sweep == 1 || !own ? first[i] : later;
            if (own) at = &latest.kept(pass, sweep, case_input(w, g, c, sweep), uhx13_case);
            const Uhx13Input& in = at->in;
            const Uhx13Result& r = at->r;
            const bool fail = failed(r);
            out.any_failure = out.any_failure || fail;
            if (fail && out.first_flag == 0) out.first_flag = first_failing_flag(r);
            if (fail && walk == Walk::UntilAnyFailure &&
                (r.over_shell || r.over_channel || r.shell_compression))
                latest.side_failure[static_cast<std::size_t>(pass - 1)] = {sweep, c};
            if (fail && walk != Walk::Whole) return out;
            out.shell_failure = out.shell_failure || r.over_shell;
            out.channel_failure = out.channel_failure || r.over_channel;
            out.xa = r.xa;
            if (r.h_req > out.h_control) {
                out.h_control = r.h_req;
                out.governing = c;
                out.governing_sweep = sweep;
                out.hg_eff = in.hg_eff;
            }
            if (store) store_case_results({w, a, g, in, r, pass, sweep}, fail);
            if (store) store_tube_load(w.side, c, pass, r.tube_load, sweep);
            if (store && sweep == 1 && pass == 1 && c <= 4 && w.kettle && component_exists(183)) {
                // The reducer rings of a kettle under this case: the axial
                // line load that the shell carries besides the pressure end
                // force, at each cone end, and the cone's membrane stresses.
                file_shell_band_case(
                    c, in.ps, in.pt,
                    shell_band_case(r.sigma_sm, in.a_s, in.ts, in.ps, engine().shell_band.kettle));
                B_SHELL_BAND_SWAP();
                B_SHELL_BANDS(in.ps, c);
                B_SHELL_BAND_SWAP();
            }
        }
    }
    return out;
}

// Thickness limit of the design loop: 20 in (500 mm), and f times the TEMA
// thickness when known (f = RUN_CONTROL cell 233, 10 when not set).
float thickness_limit(const UhxFixedArgs& a) {
    const float f = RC(233) > 0 ? RC(233) : 10.0f;
    float limit = ZTKS(comp::SHELL_SIDE) <= 1 ? 20.0f : 500.0f;
    if (a.tema_thickness > 0) limit = std::min(limit, f * a.tema_thickness);
    return limit;
}

// The design loop of one pass: h rises by the step until every check of
// every case passes (a given thickness is only checked). Limit: the
// thickness passed the limit of the design loop.
enum class PassEnd { Done, Bound, Limit };
PassEnd design_pass(FixedWork& w, UhxFixedArgs& a, int pass, float& h, PassOutcome& out) {
    // A MAWP call reads no outcome of its pass (nor any case of it: its
    // cases are not stored): the pass only makes its geometry, whose calls
    // of the tube spans and of the kettle shell stiffness leave their cells
    // and messages as in a design call.
    if (!w.design) {
        pass_geometry(w, a, pass, h);
        return PassEnd::Done;
    }
    const float limit = thickness_limit(a) - (pass == 1 ? w.ct + w.cs : 0.0f);
    // Design method 3 thickens a failing channel (argument 5, the channel
    // the driver then adopts) unless the channel thickness is fixed (array
    // 19 of the channel component positive).
    const bool thicken_channel = X(147) == 3 && !(A(19, w.side == 2 ? 3 : 2) > 0);
    // Design method 2 adds or thickens the shell band when the shell is the
    // first to fail (also under a given tubesheet thickness).
    const bool design_band = band_designed();
    for (int n = 0;; ++n) {
        // Only a thickened band or channel asks which flag fails first.
        const Walk walk = uhx_trial_walk({.design = w.design,
                                          .given_plate = w.user_thickness,
                                          .increases_left = n < kMaxIncreases,
                                          .next_within_limit = !(h + w.dh > limit),
                                          .asks_first_flag = design_band || thicken_channel});
        out = run_cases(w, a, pass, h, false, walk);
        const bool band = design_band && out.first_flag == 5;
        if (!out.any_failure || (w.user_thickness && !band) || !w.design) return PassEnd::Done;
        if (n >= kMaxIncreases) {
            B_EMIT_MESSAGE(247, 1, h, 0);
            return PassEnd::Bound;
        }
        if (band) {
            h = thicken_band(w, a, h);
            continue;
        }
        if (out.first_flag == 6 && thicken_channel) {
            a.channel_t = B_ROUND_TO_STEP(a.channel_t + w.dh, 1, w.dh);
            continue;
        }
        if (h + w.dh > limit) return PassEnd::Limit;
        h += w.dh;
    }
}

// One case of a pass evaluated again, for the stored record and the named
// results.
struct Evaluated {
    PassGeometry g;
    Uhx13Input in;
    Uhx13Result r;
};
Evaluated evaluate(const FixedWork& w, const UhxFixedArgs& a, int pass, float h, int c,
                   int sweep = 1) {
    Evaluated e;
    e.g = pass_geometry(w, a, pass, h);
    e.in = case_input(w, e.g, std::clamp(c, 1, kCases), sweep);
    e.r = case_result(w, pass, sweep, e.in);
    return e;
}

// The shell and channel allowables of cases 4 to 7 ("ShellMaxStr4567",
// "ChannelMaxStr4567"): the operating-case allowables of the pass.
void allowables_4567(const FixedWork& w, const UhxFixedArgs& a, int pass, float h, float& shell,
                     float& channel) {
    const Evaluated e = evaluate(w, a, pass, h, 5);
    shell = e.r.shell_allowable;
    channel = e.r.channel_allowable;
}

// Thickness messages of the set-up: the tubesheet-to-tube yield ratio
// (joint types other than 4, 5 and 9).
void setup_messages(const FixedWork& w) {
    const int joint = trunc_to_int(ZDIMD(comp::TUBES));
    const float ratio = safe_div(w.set[0].sy, w.sy_t);
    if (joint != 4 && joint != 5 && joint != 9 && w.sy_t > 0 && ratio > 0 && ratio < 0.6f)
        B_EMIT_MESSAGE(794, msg::WARNING, ratio, 0);
    if (w.kettle) B_UHX_APPLICABILITY(engine().shell_band.word(kKettleApplicableWord));
}

// Gamma-range mode (component array 17 of component 128 = 2): at the
// pass thickness h the trial gamma of the operating cases rises by the step
// from 0 until a check fails (allowable positive expansion: the last
// passing value, array 27 of component 128 for the corroded pass, 129 for
// the new one), then falls from 0 likewise (allowable negative expansion,
// array 28). The front tubesheet then runs the corroded pass with the
// positive limit, the rear with the negative one, when found non-zero; the
// new condition is designed with gamma from the temperatures and only
// searched for its limits. False: no search (Warning 796).
bool gamma_range(FixedWork& w, const UhxFixedArgs& a, int pass, float h) {
    if (!(A(31, comp::FRONT_TUBESHEET) > 0) && !(A(31, comp::REAR_TUBESHEET) > 0)) {
        B_EMIT_MESSAGE(796, msg::WARNING, 0, 0);
        return false;
    }
    const float step = X(1) <= 1 ? 0.001f : 0.025f;
    FixedWork trial = w;
    trial.gamma_range = true;
    trial.gamma_pass = pass;
    auto search = [&](float direction) {
        for (int n = 0; n < kMaxGammaSteps; ++n) {
            trial.gamma_trial = direction * step * static_cast<float>(n);
            if (run_cases(trial, a, pass, h, false, Walk::UntilAnyFailure).any_failure)
                return trial.gamma_trial - direction * step;
        }
        return 0.0f;  // no limit within the search
    };
    const float positive = search(1);
    const float negative = search(-1);
    const int component = pass == 2 ? 129 : 128;
    A(27, component) = positive;
    A(28, component) = negative;
    const float limit = w.side == 1 ? positive : negative;
    if (pass == 1 && limit != 0) {
        w.gamma_range = true;
        w.gamma_pass = 1;
        w.gamma_trial = limit;
    }
    return true;
}

enum class CallEnd { Done, Restart, Stop };

// The sweep whose snapshot the records show: input item 294 when it names
// a sweep that runs, else the governing one.
int shown_sweep(int governing_sweep) {
    const int forced = trunc_to_int(X(294));
    return forced >= 1 && forced <= kSweepsRun ? forced : governing_sweep;
}

// One design or MAWP call from the thickness start; Restart: the
// thickness limit set a user thickness to run again with.
CallEnd run_call(FixedWork& w, UhxFixedArgs& args, int restarts) {
    UHX_FIXED_RESULTS& u = engine().uhx_fixed_results;
    const auto s = static_cast<std::size_t>(w.side - 1);
    // Thickness start: the given thickness (less the allowances in the
    // corroded pass), else RUN_CONTROL cell 21, else one step.
    float h1 = w.user_thickness ? w.given - w.ct - w.cs : RC(21);
    if (!(h1 > 0)) h1 = w.dh;
    // The simply supported re-run starts from the integral design: it only
    // ever adds to it.
    if (w.ss_rerun) h1 = std::max(h1, w.rerun_floor - w.ct - w.cs);
    PassOutcome p1, p2;
    const PassEnd end1 = design_pass(w, args, 1, h1, p1);
    const bool gamma_search = w.design && !w.ss_rerun && end1 == PassEnd::Done &&
                              A(17, comp::GENERAL_SETTINGS) == 2 && gamma_range(w, args, 1, h1);
    float h2 = w.user_thickness ? w.given : h1 + w.ct + w.cs;
    const PassEnd end2 =
        end1 == PassEnd::Done && w.design ? design_pass(w, args, 2, h2, p2) : PassEnd::Done;
    if (gamma_search && end2 == PassEnd::Done) gamma_range(w, args, 2, h2);
    if (end1 == PassEnd::Limit || end2 == PassEnd::Limit) {
        // The thickness limit: stop the fixed-tubesheet work (message 786,
        // an error), or with input item 1376 = 1 go on with the rounded
        // controlling thickness as a user thickness (message 149).
        const float h_control = end1 == PassEnd::Limit ? p1.h_control : p2.h_control;
        if (X(1376) != 1) {
            B_EMIT_MESSAGE(786, msg::ERROR, h_control, thickness_limit(args));
            cell::section_restart_request() = 1;
            return CallEnd::Stop;
        }
        cell::section_restart_request() = 0;
        B_EMIT_MESSAGE(149, msg::WARNING, h_control, thickness_limit(args));
        cell::fixed_tubesheet_limit_thickness_taken() = 1;
        const float given = B_ROUND_TO_STEP(h_control, 1, w.dh);
        if (!(given > 0) || restarts >= kMaxLimitRestarts) return CallEnd::Stop;
        w.user_thickness = true;
        w.given = given;
        return CallEnd::Restart;
    }
    if (!w.design) {
        args.thickness_used = h1 + w.ct + w.cs;
        return CallEnd::Done;
    }
    const bool ok = end1 == PassEnd::Done && end2 == PassEnd::Done;
    u.shell_sps_design = shell_sps_at_design(w, RC(234) > 0 ? RC(234) : 3.0f);
    u.ps_design = w.p.ps_max;
    u.pt_design = w.p.pt_max;
    u.ps_min = w.p.ps_min;
    u.pt_min = w.p.pt_min;
    u.h_pass[s][0] = h1;
    u.h_required[s][0] = p1.h_control;
    u.h_pass[s][1] = h2;
    u.h_required[s][1] = p2.h_control;
    const PassWords words{p1.h_control, p2.h_control, h1, h2};
    // The record of the corroded pass at its own thickness.
    {
        plate_face_temperatures(w, h1);
        const PassOutcome stored1 = run_cases(w, args, 1, h1, true);
        PassWords words1 = words;
        words1.sweep = shown_sweep(stored1.governing_sweep);
        store_uhx_record(w.side, 1, stored_case(w.side, 1, stored1.governing),
                         w.side == 2 ? 16 : 15, words1);
    }
    // Final thickness: the pass that needs more governs, rounded up to the
    // step; pass 1 on a tie.
    float nominal = 0;
    int governing_pass = 1;
    if (w.user_thickness) {
        nominal = w.given;
        governing_pass = p2.h_control > p1.h_control + w.ct + w.cs ? 2 : 1;
    } else if (p2.shell_failure || p2.channel_failure || p1.h_control < p2.h_control) {
        governing_pass = 2;
        nominal = B_ROUND_TO_STEP(h2, 1, w.dh);
    } else {
        nominal = B_ROUND_TO_STEP(h1 + w.ct + w.cs, 1, w.dh);
    }
    nominal = std::max(nominal, B_ROUND_TO_STEP(h1 + w.ct + w.cs, 1, w.dh));
    // The final run at the chosen thickness, both passes, into the arrays.
    const float hf1 = nominal - w.ct - w.cs;
    plate_face_temperatures(w, governing_pass == 2 ? nominal : hf1);
    const PassOutcome f1 = run_cases(w, args, 1, hf1, true);
    const PassOutcome f2 = run_cases(w, args, 2, nominal, true);
    for (int pass = 1; w.cone_alpha > 0 && pass <= 2; ++pass) {
        const Evaluated e =
            evaluate(w, args, pass, pass == 2 ? nominal : hf1, (pass == 2 ? f2 : f1).governing);
        store_cone_values(w.side, pass, e.in, e.r);
    }
    const PassOutcome& gov = governing_pass == 2 ? f2 : f1;
    const float h_gov = governing_pass == 2 ? nominal : hf1;
    const int shown = stored_case(w.side, governing_pass, gov.governing);
    u.governing_case[s] = shown;
    u.governing_pass[s] = governing_pass;
    u.governing_sweep[s] = gov.governing_sweep;
    const int sweep_shown = shown_sweep(gov.governing_sweep);
    u.stored_slice[s] = X(294) > 0 ? trunc_to_int(X(294)) : 1;
    u.governing_ps[s] = w.ps[static_cast<std::size_t>(std::max(shown, 0))];
    u.governing_pt[s] = w.pt[static_cast<std::size_t>(std::max(shown, 0))];
    u.xa[s][0] = f1.xa;
    u.xa[s][1] = f2.xa;
    u.thickness[s] = nominal;
    u.ran[s] = ok;
    if (ok && (f1.any_failure || f2.any_failure)) {
        // A given thickness that fails a check is reported, never passed.
        u.given_short[s] = nominal;
        u.given_needed[s] = std::max(f1.h_control + w.ct + w.cs, f2.h_control);
        if (!u.defer_given_message) B_EMIT_MESSAGE(151, 0, nominal, u.given_needed[s]);
    }
    args.thickness_used = nominal;
    {
        int64_t flag = 1;
        float e_ratio = 0, nu_star = 0, hp = 0;
        B_UHX_H_OVER_P(gov.mu_star, h_gov, w.pitch, w.pattern, flag, e_ratio, nu_star, hp);
    }
    // The final record, the result blocks and the named results.
    PassWords final_words = words;
    final_words.sweep = sweep_shown;
    store_uhx_record(w.side, governing_pass, shown, w.side == 2 ? 121 : 120, final_words);
    float max47_shell = 0, max47_channel = 0;
    allowables_4567(w, args, governing_pass, h_gov, max47_shell, max47_channel);
    const float tubes_max = finish_side_results(w.side, max47_shell, max47_channel);
    fill_check_tables(w.side);
    const float h_control = governing_pass == 2 ? p2.h_control : p1.h_control;
    // The named results once, after the simply supported re-run when one
    // follows.
    if (shown > 0 && !wants_simply_supported_rerun(w)) {
        const Evaluated e = evaluate(w, args, governing_pass, h_gov, shown, sweep_shown);
        NamedExtras x;
        x.h_control = h_control;
        x.thickness = h_gov;
        x.hg_eff = e.in.hg_eff;
        x.mu_star = gov.mu_star;
        x.nu_star = gov.nu_star;
        x.max47_shell = max47_shell;
        x.max47_channel = max47_channel;
        x.tubes_long_max = tubes_max;
        x.stored_case = shown;
        write_fixed_named_results({w, args, e.g, e.in, e.r, governing_pass}, x);
        A(24, comp::TUBE_SIDE) = e.in.gamma;
    }
    A(18, w.side == 2 ? 16 : 15) = p1.h_control;
    A(19, w.side == 2 ? 16 : 15) = p2.h_control;
    A(20, w.side == 2 ? 16 : 15) = governing_pass == 2 ? 1.0f : 0.0f;
    const PassGeometry closing = pass_geometry(w, args, governing_pass, h_gov);
    if (w.side == 1) fixed_tube_joint(w, closing.expanded, governing_pass);
    send_joint_displacements(w.side, governing_pass);
    closing_steps(w, args, closing, governing_pass, h_control);
    band_closing(w, closing);
    return CallEnd::Done;
}

// A call with at most ten restarts after the thickness limit.
CallEnd run_with_restarts(FixedWork& w, UhxFixedArgs& args) {
    CallEnd end = CallEnd::Restart;
    for (int restarts = 0; restarts <= kMaxLimitRestarts && end == CallEnd::Restart; ++restarts)
        end = run_call(w, args, restarts);
    return end;
}

}  // namespace

UhxWalk uhx_trial_walk(const UhxTrial& t) {
    const bool goes_on_if_failing =
        t.design && !t.given_plate && t.increases_left && t.next_within_limit;
    if (!goes_on_if_failing) return UhxWalk::Whole;
    return t.asks_first_flag ? UhxWalk::UntilFailure : UhxWalk::UntilAnyFailure;
}

void B_UHX_FIXED(UhxFixedArgs& args) {
    args.pressure_scaled = 0;
    const float saved_icomp = RC(10);
    RC(10) = args.component;
    FixedWork w;
    set_up(w, args);
    LatestCases latest;  // this call's evaluations only
    w.latest = &latest;
    const std::string letter(1, kConfigLetter[static_cast<std::size_t>(w.config - 1)]);
    write_result_text("TubShConfig", letter);
    UHX_FIXED_RESULTS& u = engine().uhx_fixed_results;
    const auto s = static_cast<std::size_t>(w.side - 1);
    u.s_design_temp[s] = w.s_design;
    u.s_room_temp[s] = uhx_strength(5, args.tubesheet_material, uhx_room_temperature(), 0);
    if (!(u.s_room_temp[s] > 0)) u.s_room_temp[s] = w.s_design;
    if (w.design) {
        u.given_short[s] = u.given_needed[s] = 0;
        FIXED_TS_RESULTS& f = *engine().fixed_ts_results;
        f.channel_over_report = 0;
        f.shell_over_report = 0;
        setup_messages(w);
        float sy_tube = uhx_strength(6, args.tube_material, args.tubesheet_temp, 0);
        if (!(sy_tube > 0)) sy_tube = A(27, comp::TUBES);
        store_joint_yield_ratio(w.set[0].sy, sy_tube);
    }
    // Input item 1654 = 2: the whole design once more with cases 1 to 4
    // simply supported, from the thickness found.
    if (run_with_restarts(w, args) == CallEnd::Done && wants_simply_supported_rerun(w)) {
        w.ss_rerun = true;
        w.rerun_floor = args.thickness_used;
        run_with_restarts(w, args);
    }
    RC(10) = saved_icomp;
}

}  // namespace hx
