/*
 * Runs the local-stress sheet once for each nozzle that qualifies. B_WRCGEN reads the general
 * inputs once through B_WRC_INPUT, then copies them per nozzle and adds the host, pad, wall and
 * load data. B_WRC_RUN passes that set to B_WRC107_STRESS and turns its error flag into a warning,
 * so one nozzle outside the charts does not stop the rest.
 */
#include "parts/nozzles/wrc107_driver.h"

#include "data/access.h"
#include "data/component_records.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "data/run_control.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/nozzles/nozzle_load_common.h"
#include "run/messages.h"
#include "run/routine_trace.h"
#include "run/run_services.h"
#include "util/float_to_int.h"

namespace hx {

namespace {
constexpr int64_t kMsgOutsideCharts = 357;
constexpr int64_t kMsgOutsideChartsCode6 = 859;
}  // namespace

void B_WRC_INPUT(float /*pressure_factor*/, WRC_RUN_INPUTS& in) {
    in = WRC_RUN_INPUTS{};
    in.attachment = 2;
    in.kn = X(231);
    in.kb = X(232);
    in.mode = X(233);
    // The attachment lengths C1 and C2 belong to rectangular attachments;
    // the hollow round nozzle has none (input items 222 and 223 are the
    // inlet and outlet baffle spacings of the bundle, not nozzle data).
    in.c1 = 0;
    in.c2 = 0;
}

void B_WRC_RUN(WRC_RUN_INPUTS& in, int64_t j) {
    int64_t error = 0;
    B_WRC107_STRESS(in, j, error);
    if (error == 1)
        B_EMIT_MESSAGE(
            A(20, comp::TUBE_SIDE_2) == 1.0f ? kMsgOutsideChartsCode6 : kMsgOutsideCharts,
            msg::WARNING, 0, 0);
}

void B_WRCGEN() {
    host_status_line(1, " B_WRCGEN - Calculating loads - WRC method");
    RoutineTagScope tag("NZLD");
    const bool trace = trace_requested("NZLD");
    if (trace) write_trace_line(" B_WRCGEN entered");
    const float pressure_factor = X(1) == 3 ? 0.01f : (X(1) == 2 ? 0.1f : 1.0f);
    WRC_RUN_INPUTS common;
    B_WRC_INPUT(pressure_factor, common);
    for (int i = 1; i <= 10; ++i) {
        // Nozzle i = 1..10 is component 61..70; pads, fittings and own loads are indexed by i, the
        // nozzle's own records by j.
        const int j = 60 + i;
        if (!start_nozzle(j)) continue;
        const float loc = ZNO(j);
        if (loc < 1 || loc > 9) continue;
        // A fresh copy for each nozzle keeps the overrides below from carrying over to the next
        // one.
        WRC_RUN_INPUTS in = common;
        in.nozzle_od = ZDIMG(comp::fitting(i)) > 0 ? ZDIMG(comp::fitting(i)) : ZOD(j);
        const int h = static_cast<int>(trunc_to_int64(ZDIMF(j)));
        in.shell_kind = (h >= 5 && h <= 7) ? 2.0f : 1.0f;
        if (!((h >= 1 && h <= 7) || h == 127)) continue;
        const int s = nozzle_host_side(h);
        in.host_od = ZOD(h);
        // The inside diameter is passed only when the host has no outside diameter; otherwise 0
        // leaves host_od as the one given.
        in.host_id = ZOD(h) <= 0 ? ZDIMH(h) : 0.0f;
        in.ts = ZTKS(h);
        in.material = ZMAT(h);
        in.c = gen::corrosion_allowance(comp::SHELL_SIDE + s);
        in.temperature = gen::design_temperature(comp::SHELL_SIDE + s);
        // The side's pressures in the stress unit (bar or kg/cm2 under
        // design-code selector 3).
        in.p_design = side_pressure_to_stress_unit() * RC(70 + s);
        in.p_external = side_pressure_to_stress_unit() * RC(74 + s);
        in.pad_od = ZOD(comp::nozzle_pad(i));
        in.tp = ZTKS(comp::nozzle_pad(i));
        in.tnoz = ZTKS(j);
        if (in.e <= 0) in.e = 1.0f;
        for (int q = 0; q < 6; ++q) {
            // For nozzle 2 and q = 1 this reads X(3812), and X(226) if that is 0. An own load
            // entered as 0 therefore cannot cancel a nonzero general load.
            const float own = X(3800 + 10 * q + i);
            in.loads[static_cast<std::size_t>(q)] = own == 0 ? X(225 + q) : own;
        }
        // Positive values here replace the general Kn and Kb from X(231) and X(232).
        if (X(1210) > 0) in.kn = X(1210);
        if (X(1209) > 0) in.kb = X(1209);
        B_WRC_RUN(in, j);
    }
    if (trace) write_trace_line(" B_WRCGEN left");
}

}  // namespace hx
