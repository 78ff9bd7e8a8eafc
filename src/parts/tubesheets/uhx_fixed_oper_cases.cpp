#include "parts/tubesheets/uhx_fixed_oper_cases.h"

#include <cstddef>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/tube_joint_cases.h"
#include "data/tube_joint_data.h"

namespace hx::uhx13 {

namespace {

using T = TUBE_JOINT_DATA;

// Quantity k of the tables: 1 tube-side metal temperature, 2 shell-side
// metal temperature, 3 tube-side pressure, 4 shell-side pressure.
constexpr int kTt = 1, kTs = 2, kPt = 3, kPs = 4;

// The first input item of quantity k (load case 5 at it, case 14 nine on).
int first_item(int k) {
    switch (k) {
        case kTt:
            return 1958;
        case kTs:
            return 1948;
        case kPt:
            return 1938;
        default:
            return 1928;
    }
}

float& lc_value(int k, int load_case) {
    return engine().tube_joint.word(tube_joint_cases::LC_VALUES + 13 * (k - 1) + load_case - 1);
}

// Whether the tables give any value for load case c (5..14).
bool case_has_data(int c) {
    for (int k = 1; k <= 4; ++k)
        if (X(first_item(k) + c - 5) != 0) return true;
    return false;
}

}  // namespace

bool given_operating_cases() {
    return X(1661) == 2 && X(1105) != 2;
}

float case_table_pressure_factor() {
    if (ZDIMG(comp::GENERAL_CODES) == 3) return 1;
    if (X(1) == 2) return 0.1f;
    if (X(1) == 3) return 0.01f;
    return 1;
}

float case_shell_temp(const FixedWork& w, int c) {
    return w.case_temps && c >= 1 && c <= kCases ? w.case_ts[static_cast<std::size_t>(c)]
                                                 : w.t_shell;
}

float case_tube_temp(const FixedWork& w, int c) {
    return w.case_temps && c >= 1 && c <= kCases ? w.case_tt[static_cast<std::size_t>(c)]
                                                 : w.t_tube;
}

void case_temperatures(FixedWork& w) {
    TUBE_JOINT_DATA& tj = engine().tube_joint;
    // The input tables as they stand, ten load cases (5 to 14) each.
    for (int k = 1; k <= 4; ++k)
        for (int i = 1; i <= 10; ++i)
            tj.word(tube_joint_cases::INPUT_COPIES + 10 * (k - 1) + i - 1) =
                X(first_item(k) + i - 1);
    if (w.design) {
        // Cases 5 to 8 from the operating temperatures (input items 167,
        // 168) and pressures (1657, 1658) of the job, then each value the
        // tables give (not 0) for cases 5 to 13.
        const float f = case_table_pressure_factor();
        const float ta = w.ta;
        const float tt[4] = {ta + 0.00001f, X(168), X(167), w.t_tube};
        const float ts[4] = {ta, ta, X(167), w.t_shell};
        const float pt[4] = {0, X(1658) * f, 0, X(1658) * f};
        const float ps[4] = {0, 0, X(1657) * f, X(1657) * f};
        for (int c = 5; c <= 8; ++c) {
            const auto i = static_cast<std::size_t>(c - 5);
            lc_value(kTt, c) = tt[i];
            lc_value(kTs, c) = ts[i];
            lc_value(kPt, c) = pt[i];
            lc_value(kPs, c) = ps[i];
        }
        for (int c = 5; c <= kCases; ++c)
            for (int k = 1; k <= 4; ++k) {
                const float given = X(first_item(k) + c - 5);
                if (given != 0) lc_value(k, c) = k >= kPt ? given * f : given;
            }
    }
    w.case_ts.fill(w.t_shell);
    w.case_tt.fill(w.t_tube);
    w.case_temps = true;
    if (!given_operating_cases()) return;
    for (int c = 5; c <= kCases; ++c) {
        const auto i = static_cast<std::size_t>(c);
        w.case_tt[i] = lc_value(kTt, c);
        w.case_ts[i] = lc_value(kTs, c);
    }
}

void case_pressures(FixedWork& w) {
    if (w.design) {
        // Cases 1 to 4: the design temperatures (case 4 only with a
        // minimum pressure on the side) and the pressure-only cases.
        const float tt_d = ZNO(comp::TUBE_SIDE), ts_d = ZNO(comp::SHELL_SIDE);
        for (int c = 1; c <= 4; ++c) {
            const auto i = static_cast<std::size_t>(c);
            lc_value(kTt, c) = c <= 3 || w.p.pt_min != 0 ? tt_d : 0.0f;
            lc_value(kTs, c) = c <= 3 || w.p.ps_min != 0 ? ts_d : 0.0f;
            lc_value(kPt, c) = w.pt[i];
            lc_value(kPs, c) = w.ps[i];
        }
    }
    if (!given_operating_cases()) {
        // The table shows the operating cases of the call.
        for (int c = 5; c <= 8; ++c) {
            lc_value(kTt, c) = w.t_tube;
            lc_value(kTs, c) = w.t_shell;
        }
        for (int c = 6; c <= 8; ++c) {
            lc_value(kPt, c) = w.pt[static_cast<std::size_t>(c)];
            lc_value(kPs, c) = w.ps[static_cast<std::size_t>(c)];
        }
        return;
    }
    for (int c = 5; c <= kCases; ++c) {
        const auto i = static_cast<std::size_t>(c);
        w.pt[i] = lc_value(kPt, c);
        w.ps[i] = lc_value(kPs, c);
        // A case 9 to 13 for which the tables give nothing is no load case
        // of the job: it is not computed (its zeros would stand for
        // metal temperatures of 0 degrees).
        if (c >= 9 && !case_has_data(c)) w.skip[i] = true;
    }
}

}  // namespace hx::uhx13
