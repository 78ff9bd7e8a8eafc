// The operating conditions of the ASME fixed-tubesheet report (UHX-13.4):
// the tubesheet, shell and tube temperatures, the pressures and the axial
// differential thermal expansion gamma of the operating load cases, the
// movement limits of a flexible-shell-element joint, the design values
// against the operating ones (warnings when an operating metal temperature
// exceeds its side's design temperature), and the load-case table that adds
// the operating temperatures when the operating cases are given.
//
// The per-case values are those the analysis used: its pressures and gamma
// of each case and the mean metal temperatures of the shell and tubes in
// the record it kept after the case. A case the analysis did not compute
// prints dashes. Every pressure is printed in the job's pressure unit: the
// analysis's pressures (MPa in SI jobs, kgf/mm2 in metric jobs) times the
// unit factor of the job, the job's own input cells as they stand.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/general_cells.h"
#include "data/run_control.h"
#include "output/report_marks.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "reports/tubesheets/fixed_report.h"
#include "reports/tubesheets/fixed_report_sheet.h"
#include "run/messages.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

using U = UHX_FIXED_RESULTS;

constexpr std::array<std::string_view, 1> kOperatingKeys{"B_MB0052"};
constexpr std::array<std::string_view, 1> kJointLimitKeys{"B_AC0146"};
constexpr std::array<std::string_view, 1> kDesignOperKeys{"B_MB0150"};
constexpr std::array<std::string_view, 1> kOperCaseKeys{"B_MB0042"};

constexpr int kFirstOper = 5, kLastOper = 13;
constexpr int kOperatingFields = 6 + 7 * (kLastOper - kFirstOper + 1);
constexpr int kDesignOperFields = 7 + 1 + 3 + 3 + 4 + 3 + 1 + 3 + 3 + 4 + 3;
constexpr int kOperCaseFields = 5 + 8 + 12 * 8;

constexpr std::string_view kTemp = "D00L11";

}  // namespace

int fixed_result_slice(int side) {
    const int stored = engine().uhx_fixed_results.stored_slice[static_cast<std::size_t>(side - 1)];
    // The tables hold four slices; a slice outside them is taken as 1.
    return stored >= 1 && stored <= 4 ? stored : 1;
}

FixedOperatingCase fixed_operating_case(const FixedReportFrame& f, int c) {
    FixedOperatingCase oc;
    EngineState& e = engine();
    const int slice = fixed_result_slice(f.side);
    // The cases after 8 are reported only when the operating cases were
    // given; without them they repeat the analysis's own cases.
    if (c < 1 || c > 13 || (c > 8 && X(1661) != 2) ||
        !e.uhx_fixed_results.computed[static_cast<std::size_t>(
            f.side - 1)][static_cast<std::size_t>(f.pass - 1)][static_cast<std::size_t>(c - 1)])
        return oc;
    oc.computed = true;
    const float scale = fixed_unit_scale();
    oc.ps = e.uhx_fixed_results.at(U::Ps, f.side, c, f.pass, slice) * scale;
    oc.pt = e.uhx_fixed_results.at(U::Pt, f.side, c, f.pass, slice) * scale;
    oc.gamma = e.uhx_fixed_results.at(U::Gamma, f.side, c, f.pass, slice);
    // Tsm and Ttm of the record after the case.
    oc.tsm = e.uhx_snapshots->at(uhxw::SHELL_CASE_T, c, slice, f.side, f.pass);
    oc.ttm = e.uhx_snapshots->at(uhxw::TUBE_CASE_T, c, slice, f.side, f.pass);
    const float mean = e.ts_metal_temp.at(TS_METAL_TEMP::LC_MEAN, c);
    oc.mean = mean;
    oc.ts = mean != 0 ? mean : ZTYP(comp::TUBE_SIDE_2);
    return oc;
}

std::string fixed_case_name(int c) {
    if (c >= kFirstOper && c <= 8) return "Operating " + std::to_string(c - 4);
    return "Load case " + std::to_string(c);
}

namespace {

// The operating cases 5 to 13: tubesheet, shell and tube temperatures,
// pressures and gamma. Returns the tubesheet temperature of the last case
// printed (0 when none).
float send_operating_page(FixedReportFrame& f, bool div2) {
    FixedSheet s;
    for (std::string_view u : {kTemp, std::string_view("D00L43"), kTemp, std::string_view("D00L43"),
                               kTemp, std::string_view("D00L01")})
        s.unit(u);
    float last_ts = 0;
    for (int c = kFirstOper; c <= kLastOper; ++c) {
        const FixedOperatingCase oc = fixed_operating_case(f, c);
        if (!oc.computed || (oc.ps == 0 && oc.tsm == 0 && oc.pt == 0 && oc.ttm == 0)) {
            for (int i = 0; i < 7; ++i) s.dash();
            continue;
        }
        s.text(fixed_case_name(c), "W00L20");
        // Division 2 prints the mean of the case even when it is 0.
        const float ts = div2 ? oc.mean : oc.ts;
        s.num(ts, "E00L1100");
        last_ts = ts;
        s.num(oc.ps, "E00L1300");
        s.num(oc.tsm, "E00L1100");
        s.num(oc.pt, "E00L1300");
        s.num(oc.ttm, "E00L1100");
        s.num(oc.gamma, "E00L8300");
    }
    fixed_sheet_step(f);
    s.send(f.mode, kOperatingKeys[0]);
    return last_ts;
}

// The movement limits of the flexible-shell-element joint (in and out).
void send_joint_limit_page(FixedReportFrame& f) {
    FixedSheet s;
    s.unit("D00L01");
    for (float x : {A(27, comp::GENERAL_SETTINGS), A(27, comp::SHELL_SIDE_2),
                    A(28, comp::GENERAL_SETTINGS), A(28, comp::SHELL_SIDE_2)})
        s.num(x, "E00L4400");
    s.send(f.mode, kJointLimitKeys[0]);
}

}  // namespace

FixedDesignOper fixed_design_oper(const FixedReportFrame& f, float last_ts) {
    FixedDesignOper d;
    // The design pressures are the job's own input cells, held in the
    // report's pressure unit already: external as the low end (negative),
    // internal as the high end.
    d.design_p = {
        -std::fabs(ZMAT(comp::SHELL_SIDE_2)), gen::design_pressure_as_entered(gen::kShellSide),
        -std::fabs(ZMAT(comp::TUBE_SIDE_2)), gen::design_pressure_as_entered(gen::kTubeSide)};
    const float t_both = ZDIMG(comp::TUBES) != 0
                             ? ZDIMG(comp::TUBES)
                             : std::max(ZNO(comp::SHELL_SIDE), ZNO(comp::TUBE_SIDE));
    d.design_t = {ZNO(comp::SHELL_SIDE), ZNO(comp::TUBE_SIDE), t_both, ZTYP(comp::SHELL_SIDE_2)};
    d.oper_p = d.design_p;
    if (fixed_operating_cases_given()) {
        // The range of the given operating cases and the operating
        // pressures of the job (input items 1657, 1658, job units); the
        // cases' pressures come from the analysis and are turned into the
        // job's unit first, so that both ends are in one unit.
        d.oper_p = {A(31, comp::GENERAL_SETTINGS), A(31, comp::GENERAL_SETTINGS),
                    A(31, comp::SHELL_SIDE_2), A(31, comp::SHELL_SIDE_2)};
        float t_shell = std::max(X(167), X(169)), t_tube = std::max(X(168), X(170));
        for (int c = kFirstOper; c <= kLastOper; ++c) {
            const FixedOperatingCase oc = fixed_operating_case(f, c);
            if (!oc.computed) continue;
            d.oper_p[0] = std::min(d.oper_p[0], oc.ps);
            d.oper_p[1] = std::max(d.oper_p[1], oc.ps);
            d.oper_p[2] = std::min(d.oper_p[2], oc.pt);
            d.oper_p[3] = std::max(d.oper_p[3], oc.pt);
            t_shell = std::max(t_shell, oc.tsm);
            t_tube = std::max(t_tube, oc.ttm);
        }
        const float both = std::max(t_shell, t_tube);
        d.oper_t = {t_shell, t_tube, both, both};
    } else if (X(156) == 2) {
        d.oper_t = d.design_t;
    } else {
        d.oper_t = {fixed_word(uhxw::SHELL_CASE_T), fixed_word(uhxw::TUBE_CASE_T),
                    fixed_word(uhxw::TUBE_CASE_T),
                    last_ts != 0 ? last_ts : fixed_word(uhxw::TUBESHEET_TEMPERATURE)};
    }
    // Gamma over the operating cases, starting afresh at each call: a
    // negative gamma lowers the low end, any other raises the high end.
    for (int c = kFirstOper; c <= kLastOper; ++c) {
        const FixedOperatingCase oc = fixed_operating_case(f, c);
        if (!oc.computed) continue;
        if (oc.gamma < 0)
            d.gamma_low = std::min(d.gamma_low, oc.gamma);
        else
            d.gamma_high = std::max(d.gamma_high, oc.gamma);
    }
    // The joint's movement limits bound the range when both sides give one.
    if (A(27, comp::GENERAL_SETTINGS) != 0 && A(27, comp::SHELL_SIDE_2) != 0)
        d.gamma_high = std::min(A(27, comp::GENERAL_SETTINGS), A(27, comp::SHELL_SIDE_2));
    if (A(28, comp::GENERAL_SETTINGS) != 0 && A(28, comp::SHELL_SIDE_2) != 0)
        d.gamma_low = std::max(A(28, comp::GENERAL_SETTINGS), A(28, comp::SHELL_SIDE_2));
    return d;
}

namespace {

void send_design_oper_page(FixedReportFrame& f, float last_ts) {
    const FixedDesignOper d = fixed_design_oper(f, last_ts);
    FixedSheet s;
    for (std::string_view u :
         {"D00L43", "D00L43", "D00L11", "D00L11", "D00L11", "D00L11", "D00L01"})
        s.unit(u);
    const auto pressures = [&](const std::array<float, 4>& p) {
        s.num(p[0], "E00L1300");
        s.text("/", "W00L01");
        s.num(p[1], "E00L1300");
        s.num(p[2], "E00L1300");
        s.text("/", "W00L01");
        s.num(p[3], "E00L1300");
    };
    s.text("Design", "C00L06");
    pressures(d.design_p);
    for (float t : d.design_t) s.num(t, "E00L1100");
    for (int i = 0; i < 3; ++i) s.dash();
    s.text("Operating", "C00L09");
    pressures(d.oper_p);
    for (float t : d.oper_t) s.num(t, "E00L1100");
    s.num(d.gamma_low, "E00L4400");
    s.text("/", "W00L01");
    s.num(d.gamma_high, "E00L4400");
    // An operating metal temperature above its side's design temperature.
    if (d.oper_t[0] > ZNO(comp::SHELL_SIDE)) {
        RC(rc::ICOMP) = 1;
        B_EMIT_MESSAGE(790, msg::WARNING, ZNO(comp::SHELL_SIDE), d.oper_t[0]);
    }
    if (d.oper_t[1] > ZNO(comp::TUBE_SIDE)) {
        RC(rc::ICOMP) = 2;
        B_EMIT_MESSAGE(792, msg::WARNING, ZNO(comp::TUBE_SIDE), d.oper_t[1]);
    }
    s.send(f.mode, kDesignOperKeys[0]);
}

}  // namespace

const PageTable kFixedOperatingTable{kOperatingKeys, {}, kFixedOneField, kOperatingFields};
const PageTable kFixedJointLimitTable{kJointLimitKeys, {}, kFixedOneField, 5};
const PageTable kFixedDesignOperTable{kDesignOperKeys, {}, kFixedOneField, kDesignOperFields};
const PageTable kFixedOperCaseTable{kOperCaseKeys, {}, kFixedOneField, kOperCaseFields};

bool fixed_operating_cases_given() {
    return X(1661) == 2 && trunc_to_int(A(17, comp::EXP_JOINT_RECORD_1)) != 2 && X(1105) != 2;
}

void fixed_report_operating_pages(FixedReportFrame& f) {
    float last_ts = 0;
    if (trunc_to_int(A(17, comp::EXP_JOINT_RECORD_1)) == 2)
        send_joint_limit_page(f);
    else if (X(1105) != 2)
        last_ts = send_operating_page(f, false);
    send_design_oper_page(f, last_ts);
}

void fixed_report_operating_pages_d2(FixedReportFrame& f) {
    if (X(1661) != 2 || X(1105) == 2) return;
    B_PAGE_HEADING(1, -2);
    send_operating_page(f, true);
}

}  // namespace hx
