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
#include "parts/tubesheets/tema_fixed_data.h"
#include "parts/tubesheets/tema_fixed_record.h"
#include "parts/tubesheets/tema_fixed_run.h"
#include "parts/tubesheets/tema_tubesheet.h"
#include "parts/tubesheets/tubesheet_record.h"
#include "util/float_to_int.h"

namespace hx::tema_run {

// Set-up steps 5 to 9 of the run: ligament efficiency, design values,
// diameters and thicknesses of both corrosion states, room temperature.
void set_up(Run& r) {
    const float pattern = arg(55);
    const float c = (pattern == 3 || pattern == 4) ? kTemaLigamentSquare : kTemaLigamentTriangular;
    const float ratio = arg(20) > 0 ? arg(47) / arg(20) : 0.0f;
    r.eta = ratio > 0 ? 1.0f - c / (ratio * ratio) : 0.0f;
    rec(tsr::TEMA_FIXED_ETA) = r.eta;

    r.ps = arg(7);
    r.pt = arg(5);
    if (r.selector == 1) r.ps = 0;
    if (r.selector == 2) r.pt = 0;
    rec(407) = r.ps;
    rec(408) = arg(8);
    rec(409) = r.pt;
    rec(410) = arg(6);
    r.t_ta = arg(114) > 0 ? arg(114) : std::max(arg(6), arg(8));
    if (r.selector == 2) {
        if (arg(45) == 2) arg(45) = 0;
    } else if (arg(45) == 1) {
        arg(45) = 0;
    }
    r.option = trunc_to_int(arg(45));
}

void diameters() {
    if (arg(1) > 0) {
        rec(1) = arg(1);
        rec(2) = arg(1) + 2 * arg(13);
        rec(3) = arg(1);
        rec(4) = arg(1) + 2 * arg(11);
        rec(402) = arg(1) + 2 * arg(3);
        rec(403) = arg(1) + 2 * arg(4);
    } else {
        rec(402) = arg(2);
        rec(403) = arg(2);
        rec(1) = arg(2) - 2 * arg(3);
        rec(2) = arg(2) + 2 * arg(13) - 2 * arg(3);
        rec(3) = arg(2) - 2 * arg(4);
        rec(4) = arg(2) + 2 * arg(11) - 2 * arg(4);
    }
    rec(5) = arg(3);
    rec(6) = arg(3) - arg(13);
    rec(7) = arg(4);
    rec(8) = arg(4) - arg(11);
}

// Load cases, temperatures, tube data and the material values. False when an
// allowable of the tubes or of a tubesheet comes out 0 or below.
bool materials(Run& r) {
    EngineState& e = engine();
    const float unit = ZTKS(124);
    const float fe = unit >= 2 ? 1000.0f : 1.0f;
    const float shell = ZMAT(1), tube = ZMAT(38);

    TemaLoadCaseInput in;
    in.tube_design_temperature = arg(6);
    in.shell_design_temperature = arg(8);
    in.tube_design_pressure = arg(5);
    in.shell_design_pressure = arg(7);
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
            arg(15) = in.shell_temperature[static_cast<std::size_t>(n - 1)];
            arg(16) = in.tube_temperature[static_cast<std::size_t>(n - 1)];
        }
    }

    // Temperatures and tube geometry.
    rec(361) = arg(15) - r.troom;
    rec(360) = arg(16) - r.troom;
    if (!(arg(19) > 0)) arg(19) = (arg(15) + arg(16)) / 2;
    rec(416) = arg(19);
    rec(418) = arg(20);
    rec(419) = arg(21);
    rec(420) = arg(22);
    rec(421) = arg(47);
    rec(tfr::TUBE_LENGTH_INNER) = tube_length_inner();
    if (arg(121) > 0) arg(121) = std::clamp(arg(121), 0.6f, 1.0f);
    ts_results(40) = arg(121);
    ts_results(41) = arg(121);
    rec(405) = arg(23);
    rec(417) = r.t_ta;
    ts_results(13) = arg(16);
    rec(415) = arg(15);
    rec(414) = arg(27);

    // Tubes, fetched as component 38.
    const float tube_material = arg(27);
    as_component(arg(53), [&] {
        r.et = arg(26);
        if (r.et == 0 && tube_material > 0) {
            if (r.selector == 0 && X(1494) > 0)
                r.et = X(1494) / fe;
            else
                r.et = fetch_property(8, tube_material, arg(16));
        }
        r.st = arg(25);
        if (r.st == 0 && tube_material > 0) {
            fetch_property(1, tube_material, r.t_ta);
            r.st = fetch_property(5, tube_material, r.t_ta);
            if (r.code_option == 3 && r.selector == 0) r.st /= 1.5f;
        }
        if (r.st > 0 && allowable_carries_weld_factor(tube_material, r.t_ta)) r.st /= 0.85f;
        r.syt = arg(24);
        if (!(r.syt > 0) && tube_material > 0) {
            r.syt = fetch_property(6, tube_material, r.t_ta);
            if (X(1493) > 0) r.syt = X(1493);
        }
    });
    rec(391) = r.et;
    rec(389) = r.st;
    rec(387) = r.syt;
    if (!(r.st > 0)) return false;

    r.t_ts = arg(32) > 0 ? arg(32) : std::max(arg(6), arg(8));
    rec(374) = r.t_ts;
    r.sy_ts = X(1297) > 0 ? X(1297) : fetch_property(6, arg(28), r.t_ts);
    rec(tfr::TUBESHEET_YIELD) = r.sy_ts;
    const TemaTubeColumn column =
        tema_tube_column(arg(20), arg(21), arg(23), arg(121), r.et, r.syt);
    rec(370) = column.radius_of_gyration;
    rec(371) = column.slenderness;
    rec(369) = column.column_constant;
    r.sc0 = column.base_compressive;

    // Shell, fetched as component 1.
    as_component(arg(52), [&] {
        r.alpha_s = arg(17);
        if (r.alpha_s == 0 && arg(9) > 0) r.alpha_s = fetch_property(7, arg(9), arg(15));
        r.es = arg(29);
        if (r.es == 0 && arg(9) > 0) r.es = fetch_property(8, arg(9), arg(15));
    });
    rec(411) = arg(9);
    r.alpha_t = arg(18);
    if (r.alpha_t == 0 && tube_material > 0) {
        r.alpha_t =
            (r.selector == 0 && X(1495) > 0) ? X(1495) : fetch_property(7, tube_material, arg(16));
    }
    rec(393) = r.alpha_s;
    rec(394) = r.alpha_t;
    rec(398) = tema_differential_expansion(arg(120), tube_length_outer(), ZTKS(11), ZTKS(12),
                                           rec(361), rec(360), r.alpha_s, r.alpha_t);
    r.es_plain = r.es;
    if (arg(50) == 60) {
        float equivalent = 0;
        B_KETTLE_SHELL_MODULUS(arg(40) - 2 * RC(38), r.es, equivalent, 0);
        if (equivalent > 0) r.es = equivalent / 1.0e6f;
    }
    rec(390) = r.es;

    // Tubesheets.
    r.ef = arg(30);
    if (r.ef == 0 && arg(28) > 0) r.ef = fetch_property(8, arg(28), arg(19));
    r.er = arg(30);
    if (arg(84) != arg(28) && arg(30) == 0 && arg(84) > 0)
        r.er = fetch_property(8, arg(84), arg(19));
    if (!(r.er > 0)) r.er = r.ef;
    rec(400) = arg(48);
    rec(401) = arg(49);
    r.cts = arg(48) + arg(49);
    rec(372) = arg(13);
    rec(373) = arg(11);

    float t_allow = r.t_ts;
    if (r.selector != 0) {
        t_allow = arg(32);
        const float by_pair = r.selector == 2 ? arg(118) : arg(119);
        if (by_pair > 0) t_allow = by_pair;
        if (!(t_allow > 0)) t_allow = std::max(arg(6), arg(8));
    }
    const bool reduce = r.code_option == 3 && r.selector == 0;
    auto sheet_allowable = [&](float material) {
        if (arg(122) != 0) return arg(122);
        if (!(material > 0)) return 0.0f;
        const float s = fetch_property(5, material, t_allow);
        return reduce ? s / 1.5f : s;
    };
    r.sf = sheet_allowable(arg(28));
    if (r.selector == 0 && !(r.sf > 0)) return false;
    r.sr = sheet_allowable(arg(84));
    if (r.selector == 0 && arg(84) > 0 && arg(122) == 0 && !(r.sr > 0)) return false;
    if (!(r.sr > 0)) r.sr = r.sf;

    // Shell allowables.
    r.ss = arg(12);
    if (r.ss == 0 && arg(9) > 0) {
        fetch_property(1, arg(9), rec(408));
        r.ss = fetch_property(5, arg(9), rec(408));
        if (reduce) r.ss /= 1.5f;
        if (r.ss > 0 && allowable_carries_weld_factor(arg(9), rec(408))) r.ss /= 0.85f;
        if (r.selector == 0 && X(1287) > 0) r.ss = X(1287);
    }
    rec(396) = r.ss;
    const float t_f = RC(95) >= 2 ? rec(408) * 1.8f + 32.0f : rec(408);
    const float to_run_unit = RC(95) == 2 ? 0.006894757f : RC(95) == 3 ? 0.00070307f : 1.0f;
    for (int k = 0; k < 2; ++k) {
        float a = tema_shell_factor_a(rec(402) / 2, arg(k == 0 ? 108 : 113));
        float b = 0, y = 0, modulus = 0;
        std::array<float, 3> chart{};
        int64_t status = 0;
        // A given allowable (word 33) replaces the chart value: no look-up.
        if (a > 0 && arg(9) > 0 && !(arg(33) > 0))
            B_CHART_FACTOR_B(trunc_to_int64(arg(9)), t_f, y, a, b, modulus,
                             std::span<float, 3>(chart), 0.0f, status);
        if (RC(95) >= 2) b *= to_run_unit;
        r.sc[k] = tema_shell_compressive_allowable(r.ss, b, arg(33));
        rec(k == 0 ? 395 : 406) = r.sc[k];
        A(20, k == 0 ? 2 : 3) = r.sc[k];
    }
    return true;
}

}  // namespace hx::tema_run
