// The TEMA fixed-tubesheet run (RCB-7, fixed tubesheets): its set-up from
// the argument block, the load cases and the material values of tubes,
// shell and tubesheets.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "material/mat_prop.h"
#include "material/mat_prop_hook.h"
#include "material/stress_table_notes.h"
#include "parts/shells/ext_pressure_charts.h"
#include "parts/tubesheets/tema_fixed_args.h"
#include "parts/tubesheets/tema_fixed_data.h"
#include "parts/tubesheets/tema_fixed_record.h"
#include "parts/tubesheets/tema_fixed_run.h"
#include "parts/tubesheets/tubesheet_record.h"
#include "util/float_to_int.h"

namespace hx::tema_run {

// Set-up steps 5 to 9 of the run: ligament efficiency, design values,
// diameters and thicknesses of both corrosion states, room temperature.
void set_up(Run& r) {
    const float pattern = arg(tfa::TUBE_PATTERN);
    const float c = (pattern == 3 || pattern == 4) ? 0.785f : 0.907f;
    const float ratio = arg(tfa::TUBE_OD) > 0 ? arg(tfa::PITCH) / arg(tfa::TUBE_OD) : 0.0f;
    r.eta = ratio > 0 ? 1.0f - c / (ratio * ratio) : 0.0f;
    rec(tsr::TEMA_FIXED_ETA) = r.eta;

    r.ps = arg(tfa::SHELL_PRESSURE);
    r.pt = arg(tfa::TUBE_PRESSURE);
    if (r.selector == 1) r.ps = 0;
    if (r.selector == 2) r.pt = 0;
    rec(tfr::SHELL_PRESSURE) = r.ps;
    rec(tfr::SHELL_TEMPERATURE) = arg(tfa::SHELL_TEMPERATURE);
    rec(tfr::TUBE_PRESSURE) = r.pt;
    rec(tfr::TUBE_TEMPERATURE) = arg(tfa::TUBE_TEMPERATURE);
    r.t_ta = arg(tfa::TUBE_ALLOWABLE_TEMPERATURE) > 0
                 ? arg(tfa::TUBE_ALLOWABLE_TEMPERATURE)
                 : std::max(arg(tfa::TUBE_TEMPERATURE), arg(tfa::SHELL_TEMPERATURE));
    if (r.selector == 2) {
        if (arg(tfa::DIFFERENTIAL_DESIGN) == 2) arg(tfa::DIFFERENTIAL_DESIGN) = 0;
    } else if (arg(tfa::DIFFERENTIAL_DESIGN) == 1) {
        arg(tfa::DIFFERENTIAL_DESIGN) = 0;
    }
    r.option = trunc_to_int(arg(tfa::DIFFERENTIAL_DESIGN));
}

void diameters() {
    if (arg(tfa::SHELL_INSIDE_DIAMETER) > 0) {
        rec(tfr::SHELL_INSIDE_DIAMETER_FIRST) = arg(tfa::SHELL_INSIDE_DIAMETER);
        rec(tfr::SHELL_INSIDE_DIAMETER_FIRST + 1) =
            arg(tfa::SHELL_INSIDE_DIAMETER) + 2 * arg(tfa::SHELL_CORROSION);
        rec(tfr::CHANNEL_INSIDE_DIAMETER_FIRST) = arg(tfa::SHELL_INSIDE_DIAMETER);
        rec(tfr::CHANNEL_INSIDE_DIAMETER_FIRST + 1) =
            arg(tfa::SHELL_INSIDE_DIAMETER) + 2 * arg(tfa::TUBE_CORROSION);
        rec(tfr::SHELL_OUTSIDE_DIAMETER) =
            arg(tfa::SHELL_INSIDE_DIAMETER) + 2 * arg(tfa::SHELL_THICKNESS);
        rec(tfr::CHANNEL_OUTSIDE_DIAMETER) =
            arg(tfa::SHELL_INSIDE_DIAMETER) + 2 * arg(tfa::CHANNEL_THICKNESS);
    } else {
        rec(tfr::SHELL_OUTSIDE_DIAMETER) = arg(tfa::SHELL_OD);
        rec(tfr::CHANNEL_OUTSIDE_DIAMETER) = arg(tfa::SHELL_OD);
        rec(tfr::SHELL_INSIDE_DIAMETER_FIRST) = arg(tfa::SHELL_OD) - 2 * arg(tfa::SHELL_THICKNESS);
        rec(tfr::SHELL_INSIDE_DIAMETER_FIRST + 1) =
            arg(tfa::SHELL_OD) + 2 * arg(tfa::SHELL_CORROSION) - 2 * arg(tfa::SHELL_THICKNESS);
        rec(tfr::CHANNEL_INSIDE_DIAMETER_FIRST) =
            arg(tfa::SHELL_OD) - 2 * arg(tfa::CHANNEL_THICKNESS);
        rec(tfr::CHANNEL_INSIDE_DIAMETER_FIRST + 1) =
            arg(tfa::SHELL_OD) + 2 * arg(tfa::TUBE_CORROSION) - 2 * arg(tfa::CHANNEL_THICKNESS);
    }
    rec(tfr::SHELL_THICKNESS_FIRST) = arg(tfa::SHELL_THICKNESS);
    rec(tfr::SHELL_THICKNESS_FIRST + 1) = arg(tfa::SHELL_THICKNESS) - arg(tfa::SHELL_CORROSION);
    rec(tfr::CHANNEL_THICKNESS_FIRST) = arg(tfa::CHANNEL_THICKNESS);
    rec(tfr::CHANNEL_THICKNESS_FIRST + 1) = arg(tfa::CHANNEL_THICKNESS) - arg(tfa::TUBE_CORROSION);
}

// Load cases, temperatures, tube data and the material values. False when an
// allowable of the tubes or of a tubesheet comes out 0 or below.
bool materials(Run& r) {
    EngineState& e = engine();
    const float unit = ZTKS(124);
    const float fe = unit >= 2 ? 1000.0f : 1.0f;
    const float shell = ZMAT(1), tube = ZMAT(38);

    TemaLoadCaseInput in;
    in.tube_design_temperature = arg(tfa::TUBE_TEMPERATURE);
    in.shell_design_temperature = arg(tfa::SHELL_TEMPERATURE);
    in.tube_design_pressure = arg(tfa::TUBE_PRESSURE);
    in.shell_design_pressure = arg(tfa::SHELL_PRESSURE);
    for (int n = 0; n < kTemaLoadCases; ++n) {
        const auto i = static_cast<std::size_t>(n);
        in.shell_pressure[i] = X(1928 + n);
        in.tube_pressure[i] = X(1938 + n);
        in.shell_temperature[i] = X(1948 + n);
        in.tube_temperature[i] = X(1958 + n);
    }
    in.pressure_scale = tema_load_case_pressure_scale(trunc_to_int(ZDIMG(123)), trunc_to_int(X(1)));
    in.room_temperature = r.troom;
    in.tube_length = tube_length_inner();
    in.shell_alpha_given = X(1290);
    if (r.selector == 0) {
        in.tube_alpha_given = X(1495);
        in.tube_modulus_given = X(1494) > 0 ? X(1494) / fe : 0.0f;
    }
    in.shell_alpha = [&](float t) { return fetch_property(7, shell, t); };
    in.shell_modulus = [&](float t) { return fetch_property(8, shell, t); };
    in.tube_alpha = [&](float t) { return fetch_property(7, tube, t); };
    in.tube_modulus = [&](float t) { return fetch_property(8, tube, t); };
    in.front_modulus = [&](float t) { return fetch_property(8, ZMAT(11), t); };
    in.rear_modulus = [&](float t) { return fetch_property(8, ZMAT(12), t); };
    TemaLoadCases& lc = e.tema_fixed_cases.cases;
    tema_stage_load_cases(in, lc);
    if (X(1661) == 2 && X(1105) != 2) {
        const int n = tema_governing_load_case(in.shell_temperature, in.tube_temperature);
        if (n > 0) {
            arg(tfa::SHELL_MEAN_TEMPERATURE) =
                in.shell_temperature[static_cast<std::size_t>(n - 1)];
            arg(tfa::TUBE_MEAN_TEMPERATURE) = in.tube_temperature[static_cast<std::size_t>(n - 1)];
        }
    }

    // Temperatures and tube geometry.
    rec(tfr::SHELL_TEMPERATURE_RISE) = arg(tfa::SHELL_MEAN_TEMPERATURE) - r.troom;
    rec(tfr::TUBE_TEMPERATURE_RISE) = arg(tfa::TUBE_MEAN_TEMPERATURE) - r.troom;
    if (!(arg(tfa::TUBESHEET_METAL_TEMPERATURE) > 0))
        arg(tfa::TUBESHEET_METAL_TEMPERATURE) =
            (arg(tfa::SHELL_MEAN_TEMPERATURE) + arg(tfa::TUBE_MEAN_TEMPERATURE)) / 2;
    rec(tfr::TUBESHEET_METAL_TEMPERATURE) = arg(tfa::TUBESHEET_METAL_TEMPERATURE);
    rec(tfr::TUBE_OD) = arg(tfa::TUBE_OD);
    rec(tfr::TUBE_WALL) = arg(tfa::TUBE_WALL);
    rec(tfr::TUBE_COUNT) = arg(tfa::TUBE_COUNT);
    rec(tfr::PITCH) = arg(tfa::PITCH);
    rec(tfr::TUBE_LENGTH_INNER) = tube_length_inner();
    if (arg(tfa::SPAN_FACTOR_K) > 0)
        arg(tfa::SPAN_FACTOR_K) = std::clamp(arg(tfa::SPAN_FACTOR_K), 0.6f, 1.0f);
    ts_results(40) = arg(tfa::SPAN_FACTOR_K);
    ts_results(41) = arg(tfa::SPAN_FACTOR_K);
    rec(tfr::TUBE_SPAN) = arg(tfa::TUBE_SPAN);
    rec(tfr::TUBE_ALLOWABLE_TEMPERATURE) = r.t_ta;
    ts_results(13) = arg(tfa::TUBE_MEAN_TEMPERATURE);
    rec(tfr::SHELL_MEAN_TEMPERATURE) = arg(tfa::SHELL_MEAN_TEMPERATURE);
    rec(tfr::TUBE_MATERIAL) = arg(tfa::TUBE_MATERIAL);

    // Tubes, fetched as component 38.
    const float tube_material = arg(tfa::TUBE_MATERIAL);
    as_component(arg(tfa::TUBE_COMPONENT), [&] {
        r.et = arg(tfa::TUBE_MODULUS);
        if (r.et == 0 && tube_material > 0) {
            if (r.selector == 0 && X(1494) > 0)
                r.et = X(1494) / fe;
            else
                r.et = fetch_property(8, tube_material, arg(tfa::TUBE_MEAN_TEMPERATURE));
        }
        r.st = arg(tfa::TUBE_ALLOWABLE);
        if (r.st == 0 && tube_material > 0) {
            fetch_property(1, tube_material, r.t_ta);
            r.st = fetch_property(5, tube_material, r.t_ta);
            if (r.code_option == 3 && r.selector == 0) r.st /= 1.5f;
        }
        if (r.st > 0 && allowable_carries_weld_factor(tube_material, r.t_ta)) r.st /= 0.85f;
        r.syt = arg(tfa::TUBE_YIELD);
        if (!(r.syt > 0) && tube_material > 0) {
            r.syt = fetch_property(6, tube_material, r.t_ta);
            if (X(1493) > 0) r.syt = X(1493);
        }
    });
    rec(tfr::TUBE_MODULUS) = r.et;
    rec(tfr::TUBE_ALLOWABLE) = r.st;
    rec(tfr::TUBE_YIELD) = r.syt;
    if (!(r.st > 0)) return false;

    r.t_ts = arg(tfa::TUBESHEET_TEMPERATURE) > 0
                 ? arg(tfa::TUBESHEET_TEMPERATURE)
                 : std::max(arg(tfa::TUBE_TEMPERATURE), arg(tfa::SHELL_TEMPERATURE));
    rec(tfr::TUBESHEET_TEMPERATURE) = r.t_ts;
    r.sy_ts = X(1297) > 0 ? X(1297) : fetch_property(6, arg(tfa::FRONT_MATERIAL), r.t_ts);
    rec(tfr::TUBESHEET_YIELD) = r.sy_ts;
    const TemaTubeColumn column =
        tema_tube_column(arg(tfa::TUBE_OD), arg(tfa::TUBE_WALL), arg(tfa::TUBE_SPAN),
                         arg(tfa::SPAN_FACTOR_K), r.et, r.syt);
    rec(tfr::TUBE_RADIUS_OF_GYRATION) = column.radius_of_gyration;
    rec(tfr::TUBE_SLENDERNESS) = column.slenderness;
    rec(tfr::COLUMN_CONSTANT) = column.column_constant;
    r.sc0 = column.base_compressive;

    // Shell, fetched as component 1.
    as_component(arg(tfa::SHELL_COMPONENT), [&] {
        r.alpha_s = arg(tfa::SHELL_ALPHA);
        if (r.alpha_s == 0 && arg(tfa::SHELL_MATERIAL) > 0)
            r.alpha_s =
                fetch_property(7, arg(tfa::SHELL_MATERIAL), arg(tfa::SHELL_MEAN_TEMPERATURE));
        r.es = arg(tfa::SHELL_MODULUS);
        if (r.es == 0 && arg(tfa::SHELL_MATERIAL) > 0)
            r.es = fetch_property(8, arg(tfa::SHELL_MATERIAL), arg(tfa::SHELL_MEAN_TEMPERATURE));
    });
    rec(tfr::SHELL_MATERIAL) = arg(tfa::SHELL_MATERIAL);
    r.alpha_t = arg(tfa::TUBE_ALPHA);
    if (r.alpha_t == 0 && tube_material > 0) {
        r.alpha_t = (r.selector == 0 && X(1495) > 0)
                        ? X(1495)
                        : fetch_property(7, tube_material, arg(tfa::TUBE_MEAN_TEMPERATURE));
    }
    rec(tfr::SHELL_ALPHA) = r.alpha_s;
    rec(tfr::TUBE_ALPHA) = r.alpha_t;
    rec(tfr::DIFFERENTIAL_EXPANSION) = tema_differential_expansion(
        arg(tfa::DIFFERENTIAL_EXPANSION), tube_length_outer(), ZTKS(11), ZTKS(12),
        rec(tfr::SHELL_TEMPERATURE_RISE), rec(tfr::TUBE_TEMPERATURE_RISE), r.alpha_s, r.alpha_t);
    r.es_plain = r.es;
    if (arg(tfa::KETTLE_SHELL) == 60) {
        float equivalent = 0;
        B_KETTLE_SHELL_MODULUS(arg(tfa::TUBE_LENGTH) - 2 * RC(38), r.es, equivalent, 0);
        if (equivalent > 0) r.es = equivalent / 1.0e6f;
    }
    rec(tfr::SHELL_MODULUS) = r.es;

    // Tubesheets.
    r.ef = arg(tfa::TUBESHEET_MODULUS);
    if (r.ef == 0 && arg(tfa::FRONT_MATERIAL) > 0)
        r.ef = fetch_property(8, arg(tfa::FRONT_MATERIAL), arg(tfa::TUBESHEET_METAL_TEMPERATURE));
    r.er = arg(tfa::TUBESHEET_MODULUS);
    if (arg(tfa::REAR_MATERIAL) != arg(tfa::FRONT_MATERIAL) && arg(tfa::TUBESHEET_MODULUS) == 0 &&
        arg(tfa::REAR_MATERIAL) > 0)
        r.er = fetch_property(8, arg(tfa::REAR_MATERIAL), arg(tfa::TUBESHEET_METAL_TEMPERATURE));
    if (!(r.er > 0)) r.er = r.ef;
    rec(tfr::TS_SHELL_ALLOWANCE) = arg(tfa::TS_SHELL_ALLOWANCE);
    rec(tfr::TS_TUBE_ALLOWANCE) = arg(tfa::TS_TUBE_ALLOWANCE);
    r.cts = arg(tfa::TS_SHELL_ALLOWANCE) + arg(tfa::TS_TUBE_ALLOWANCE);
    rec(tfr::SHELL_CORROSION) = arg(tfa::SHELL_CORROSION);
    rec(tfr::TUBE_CORROSION) = arg(tfa::TUBE_CORROSION);

    float t_allow = r.t_ts;
    if (r.selector != 0) {
        t_allow = arg(tfa::TUBESHEET_TEMPERATURE);
        const float by_pair =
            r.selector == 2 ? arg(tfa::INNER_TEMPERATURE) : arg(tfa::OUTER_TEMPERATURE);
        if (by_pair > 0) t_allow = by_pair;
        if (!(t_allow > 0))
            t_allow = std::max(arg(tfa::TUBE_TEMPERATURE), arg(tfa::SHELL_TEMPERATURE));
    }
    const bool reduce = r.code_option == 3 && r.selector == 0;
    auto sheet_allowable = [&](float material) {
        if (arg(tfa::TUBESHEET_ALLOWABLE) != 0) return arg(tfa::TUBESHEET_ALLOWABLE);
        if (!(material > 0)) return 0.0f;
        const float s = fetch_property(5, material, t_allow);
        return reduce ? s / 1.5f : s;
    };
    r.sf = sheet_allowable(arg(tfa::FRONT_MATERIAL));
    if (r.selector == 0 && !(r.sf > 0)) return false;
    r.sr = sheet_allowable(arg(tfa::REAR_MATERIAL));
    if (r.selector == 0 && arg(tfa::REAR_MATERIAL) > 0 && arg(tfa::TUBESHEET_ALLOWABLE) == 0 &&
        !(r.sr > 0))
        return false;
    if (!(r.sr > 0)) r.sr = r.sf;

    // Shell allowables.
    r.ss = arg(tfa::SHELL_ALLOWABLE);
    if (r.ss == 0 && arg(tfa::SHELL_MATERIAL) > 0) {
        fetch_property(1, arg(tfa::SHELL_MATERIAL), rec(tfr::SHELL_TEMPERATURE));
        r.ss = fetch_property(5, arg(tfa::SHELL_MATERIAL), rec(tfr::SHELL_TEMPERATURE));
        if (reduce) r.ss /= 1.5f;
        if (r.ss > 0 &&
            allowable_carries_weld_factor(arg(tfa::SHELL_MATERIAL), rec(tfr::SHELL_TEMPERATURE)))
            r.ss /= 0.85f;
        if (r.selector == 0 && X(1287) > 0) r.ss = X(1287);
    }
    rec(tfr::SHELL_ALLOWABLE) = r.ss;
    const float t_f =
        RC(95) >= 2 ? rec(tfr::SHELL_TEMPERATURE) * 1.8f + 32.0f : rec(tfr::SHELL_TEMPERATURE);
    const float to_run_unit = RC(95) == 2 ? 0.006894757f : RC(95) == 3 ? 0.00070307f : 1.0f;
    for (int k = 0; k < 2; ++k) {
        float a = tema_shell_factor_a(
            rec(tfr::SHELL_OUTSIDE_DIAMETER) / 2,
            arg(k == 0 ? tfa::SHELL_THICKNESS_NEW : tfa::SHELL_THICKNESS_CORRODED));
        float b = 0, y = 0, modulus = 0;
        std::array<float, 3> chart{};
        int64_t status = 0;
        // A given allowable (word 33) replaces the chart value: no look-up.
        if (a > 0 && arg(tfa::SHELL_MATERIAL) > 0 && !(arg(tfa::SHELL_COMPRESSIVE_ALLOWABLE) > 0))
            B_CHART_FACTOR_B(trunc_to_int64(arg(tfa::SHELL_MATERIAL)), t_f, y, a, b, modulus,
                             std::span<float, 3>(chart), 0.0f, status);
        if (RC(95) >= 2) b *= to_run_unit;
        r.sc[k] = tema_shell_compressive_allowable(r.ss, b, arg(tfa::SHELL_COMPRESSIVE_ALLOWABLE));
        rec(k == 0 ? tfr::SHELL_COMPRESSIVE_NEW : tfr::SHELL_COMPRESSIVE_CORRODED) = r.sc[k];
        A(20, k == 0 ? 2 : 3) = r.sc[k];
    }
    return true;
}

}  // namespace hx::tema_run
