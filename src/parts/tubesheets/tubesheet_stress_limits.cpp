#include "parts/tubesheets/tubesheet_stress_limits.h"

#include <algorithm>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "run/messages.h"

namespace hx {

namespace {

using U = UHX_FIXED_RESULTS;

bool computed(const U& u, int side, int load_case, int pass) {
    return u.computed[static_cast<std::size_t>(side - 1)][static_cast<std::size_t>(pass - 1)]
                     [static_cast<std::size_t>(load_case - 1)];
}

// Calls f(position, side, case, pass) for every cell the analysis wrote, in
// the nesting of the scan (pass innermost).
template <class F>
bool any_cell(const U& u, F&& f) {
    for (int q = 1; q <= 4; ++q)
        for (int side = 1; side <= 2; ++side)
            for (int c = 1; c <= 13; ++c)
                for (int pass = 1; pass <= 2; ++pass)
                    if (computed(u, side, c, pass) && f(q, side, c, pass)) return true;
    return false;
}

// The tubesheets designed afresh: both thicknesses cleared, a thickness the
// user gave excepted, and the design method that increases the tubesheet.
void restart_design() {
    for (long long ts : {11LL, 12LL}) {
        if (ZDIMH(ts + 4) > 0) continue;
        ZTKS(ts) = 0;
        A(31, ts) = 0;
    }
    X(147) = 1;
}

// Warning 785: the tubesheets are much thicker than the analysis needs (the
// largest required thickness R for bending or shear of any case, kept from
// the pass where neither tubesheet thickness was fixed yet).
void required_thickness_check(const U& u, TubesheetCall& call) {
    if (gen::equipment_kind() != 1.0f || X(147) != 1.0f) return;
    if (!(A(31, comp::FRONT_TUBESHEET) > 0) && !(A(31, comp::REAR_TUBESHEET) > 0)) {
        float r = 0;
        any_cell(u, [&](int q, int side, int c, int pass) {
            r = std::max({r, u.at(U::Hb, side, c, pass, q), u.at(U::Hs, side, c, pass, q)});
            return false;
        });
        call.largest_required = r;
    }
    const float r = call.largest_required;
    if (!(r > 0) || gen::tubesheet_method() == 2.0f) return;
    if (r < 0.9f * ZTKS(comp::FRONT_TUBESHEET) || r < 0.9f * ZTKS(comp::REAR_TUBESHEET)) {
        RC(10) = 0;
        if (cell::fixed_tubesheet_limit_thickness_taken() == 0)
            B_EMIT_MESSAGE(785, msg::WARNING, ZTKS(comp::FRONT_TUBESHEET), r);
    }
}

}  // namespace

bool tubesheet_stress_limits(TubesheetCall& call, bool front_rated) {
    const U& u = engine().uhx_fixed_results;
    FIXED_TS_RESULTS& f = *engine().fixed_ts_results;
    const float ceiling = u.shell_sps_design;
    const bool restart = any_cell(u, [&](int q, int side, int c, int pass) {
        const float stress = u.at(U::SigmaS, side, c, pass, q);
        if (stress > ceiling) {
            if (!front_rated && !call.stress_restart) {
                call.stress_restart = true;
                restart_design();
                return true;
            }
            RC(10) = 1;
            f.stress_limit_switch = 1;
            if (ceiling > 0) B_EMIT_MESSAGE(769, msg::WARNING, stress, ceiling);
        } else if (const float allowable = u.at(U::ShellAllowable, side, c, pass, q);
                   stress > allowable && !(side == 1 ? call.front_raised : call.rear_raised)) {
            RC(10) = 1;
            B_EMIT_MESSAGE(528, msg::WARNING, stress, allowable);
        }
        return false;
    });
    if (restart) return true;

    // The component of the shell (pass 1, 2) or channel limit marks.
    if (f.shell_exceeded_pass1 == 1) RC(10) = 1;
    if (f.channel_exceeded_pass1 == 1) RC(10) = 2;
    if (f.shell_exceeded_pass2 == 1) RC(10) = 1;
    if (f.channel_exceeded_pass2 == 1) RC(10) = 2;

    required_thickness_check(u, call);

    // The allowable axial differential thermal expansions of the two
    // passes: the smaller positive and the larger negative limit.
    A(18, comp::GENERAL_SETTINGS) =
        std::min(A(27, comp::GENERAL_SETTINGS), A(27, comp::SHELL_SIDE_2));
    A(19, comp::GENERAL_SETTINGS) =
        std::max(A(28, comp::GENERAL_SETTINGS), A(28, comp::SHELL_SIDE_2));
    if (A(18, comp::GENERAL_SETTINGS) > 0 && A(19, comp::GENERAL_SETTINGS) != 0) {
        RC(10) = 0;
        B_EMIT_MESSAGE(795, msg::NOTE, A(19, comp::GENERAL_SETTINGS),
                       A(18, comp::GENERAL_SETTINGS));
    }
    return false;
}

void tubesheet_given_failures() {
    const U& u = engine().uhx_fixed_results;
    for (std::size_t s = 0; s < 2; ++s) {
        if (!(u.given_short[s] > 0)) continue;
        RC(10) = s == 0 ? 11 : 12;
        B_EMIT_MESSAGE(151, msg::WARNING, u.given_short[s], u.given_needed[s]);
    }
}

}  // namespace hx
