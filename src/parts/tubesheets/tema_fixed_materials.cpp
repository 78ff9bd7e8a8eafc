// The TEMA fixed-tubesheet run (RCB-7, fixed tubesheets): its set-up from
// the argument block, the load cases and the material values of tubes,
// shell and tubesheets.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "data/components.h"
#include "material/mat_prop.h"
#include "material/mat_prop_hook.h"
#include "material/stress_table_notes.h"
#include "parts/shells/ext_pressure_charts.h"
#include "parts/tubesheets/fixed_tubesheet_args.h"
#include "parts/tubesheets/tema_fixed_data.h"
#include "parts/tubesheets/tema_fixed_record.h"
#include "parts/tubesheets/tema_fixed_run.h"
#include "parts/tubesheets/tema_fixed_setup_words.h"
#include "parts/tubesheets/tema_tubesheet.h"
#include "parts/tubesheets/tubesheet_block_words.h"
#include "parts/tubesheets/tubesheet_record.h"
#include "util/float_to_int.h"

namespace hx::tema_run {

// Set-up steps 5 to 9 of the run: ligament efficiency, design values,
// diameters and thicknesses of both corrosion states, room temperature.
void set_up(Run& r) {
    // The square constant serves patterns 3 and 4, and the other patterns take the triangular one.
    // The efficiency is 1 - c / (pitch / OD)^2, so a pitch of 1.25 diameters gives 1 - c / 1.5625.
    // A tube diameter or pitch of 0 gives an efficiency of 0 instead of a division by zero.
    const float pattern = arg(fxa::TUBE_PATTERN);
    const float c = (pattern == 3 || pattern == 4) ? kTemaLigamentSquare : kTemaLigamentTriangular;
    const float ratio = arg(fxa::TUBE_OD) > 0 ? arg(fxa::TUBE_PITCH) / arg(fxa::TUBE_OD) : 0.0f;
    r.eta = ratio > 0 ? 1.0f - c / (ratio * ratio) : 0.0f;
    rec(tsr::TEMA_FIXED_ETA) = r.eta;

    r.ps = arg(fxa::PS);
    r.pt = arg(fxa::PT);
    // The pressure is zeroed in the run and its record but not in the argument block, so the load
    // cases that materials() stages still receive both design pressures.
    if (r.selector == 1) r.ps = 0;
    if (r.selector == 2) r.pt = 0;
    rec(tfr::PS) = r.ps;
    rec(tfr::SHELL_SIDE_TEMP) = arg(fxa::SHELL_SIDE_TEMP);
    rec(tfr::PT) = r.pt;
    rec(tfr::TUBE_SIDE_TEMP) = arg(fxa::TUBE_SIDE_TEMP);
    r.t_ta = arg(fxa::TUBE_DESIGN_TEMP) > 0
                 ? arg(fxa::TUBE_DESIGN_TEMP)
                 : std::max(arg(fxa::TUBE_SIDE_TEMP), arg(fxa::SHELL_SIDE_TEMP));
    // Selector 2 drops option 2 and keeps option 1; the other selectors do the reverse. The
    // argument word itself is rewritten, so a later reader of the block sees the same option as
    // r.option.
    if (r.selector == 2) {
        if (arg(fxa::PRESSURE_OPTION) == 2) arg(fxa::PRESSURE_OPTION) = 0;
    } else if (arg(fxa::PRESSURE_OPTION) == 1) {
        arg(fxa::PRESSURE_OPTION) = 0;
    }
    r.option = trunc_to_int(arg(fxa::PRESSURE_OPTION));
}

// Corrosion widens the bore and thins the wall while the outside diameter stays put, so each pair
// of words holds the new state first and the corroded one next. An inside diameter of 1000 with a
// 12 wall and an allowance of 3 gives 1000 and 1006 for G, 12 and 9 for the wall and 1024 outside.
// Starting from 1024 outside gives the same numbers.
void diameters() {
    if (arg(fxa::SHELL_ID) > 0) {
        rec(tfr::G_FIRST) = arg(fxa::SHELL_ID);
        rec(tfr::G_FIRST + 1) = arg(fxa::SHELL_ID) + 2 * arg(fxa::SHELL_CA);
        // Shell and channel share the given inside diameter here, so unequal walls show up as
        // unequal outside diameters.
        rec(tfr::CHANNEL_DIAMETER_FIRST) = arg(fxa::SHELL_ID);
        rec(tfr::CHANNEL_DIAMETER_FIRST + 1) = arg(fxa::SHELL_ID) + 2 * arg(fxa::CHANNEL_CA);
        rec(tfr::SHELL_OUTSIDE_DIAMETER) = arg(fxa::SHELL_ID) + 2 * arg(fxa::SHELL_T);
        rec(tfr::CHANNEL_OUTSIDE_DIAMETER) = arg(fxa::SHELL_ID) + 2 * arg(fxa::CHANNEL_T);
    } else {
        // Here the outside diameter is the shared one, so unequal walls give the shell and the
        // channel different inside diameters.
        rec(tfr::SHELL_OUTSIDE_DIAMETER) = arg(fxa::SHELL_OD);
        rec(tfr::CHANNEL_OUTSIDE_DIAMETER) = arg(fxa::SHELL_OD);
        rec(tfr::G_FIRST) = arg(fxa::SHELL_OD) - 2 * arg(fxa::SHELL_T);
        rec(tfr::G_FIRST + 1) = arg(fxa::SHELL_OD) + 2 * arg(fxa::SHELL_CA) - 2 * arg(fxa::SHELL_T);
        rec(tfr::CHANNEL_DIAMETER_FIRST) = arg(fxa::SHELL_OD) - 2 * arg(fxa::CHANNEL_T);
        rec(tfr::CHANNEL_DIAMETER_FIRST + 1) =
            arg(fxa::SHELL_OD) + 2 * arg(fxa::CHANNEL_CA) - 2 * arg(fxa::CHANNEL_T);
    }
    rec(tfr::SHELL_T_FIRST) = arg(fxa::SHELL_T);
    rec(tfr::SHELL_T_FIRST + 1) = arg(fxa::SHELL_T) - arg(fxa::SHELL_CA);
    rec(tfr::CHANNEL_T_FIRST) = arg(fxa::CHANNEL_T);
    rec(tfr::CHANNEL_T_FIRST + 1) = arg(fxa::CHANNEL_T) - arg(fxa::CHANNEL_CA);
}

// Load cases, temperatures, tube data and the material values. False when an
// allowable of the tubes or of a tubesheet comes out 0 or below.
bool materials(Run& r) {
    EngineState& e = engine();
    const float unit = ZTKS(comp::SHELL_SIDE);
    // A tube modulus given in X(1494) is divided by 1000 when the unit word is 2 or more, both for
    // the load cases and for r.et below; the two uses must keep the same scale.
    const float fe = unit >= 2 ? 1000.0f : 1.0f;
    const float shell = ZMAT(comp::SHELL), tube = ZMAT(comp::TUBES);

    TemaLoadCaseInput in;
    in.tube_design_temperature = arg(fxa::TUBE_SIDE_TEMP);
    in.shell_design_temperature = arg(fxa::SHELL_SIDE_TEMP);
    in.tube_design_pressure = arg(fxa::PT);
    in.shell_design_pressure = arg(fxa::PS);
    // The four runs of input words start ten apart, so a case count above 10 would make one run
    // read into the next.
    for (int n = 0; n < kTemaLoadCases; ++n) {
        const auto i = static_cast<std::size_t>(n);
        in.shell_pressure[i] = X(1928 + n);
        in.tube_pressure[i] = X(1938 + n);
        in.shell_temperature[i] = X(1948 + n);
        in.tube_temperature[i] = X(1958 + n);
    }
    in.pressure_scale =
        tema_load_case_pressure_scale(trunc_to_int(ZDIMG(comp::GENERAL_CODES)), trunc_to_int(X(1)));
    in.room_temperature = r.troom;
    in.tube_length = tube_length_inner();
    in.shell_alpha_given = X(1290);
    // The tube values from the input apply to selector 0; with another selector these two fields
    // keep their defaults.
    if (r.selector == 0) {
        in.tube_alpha_given = X(1495);
        in.tube_modulus_given = X(1494) > 0 ? X(1494) / fe : 0.0f;
    }
    // Property 7 is the expansion coefficient and 8 the modulus; further down, 5 is the allowable
    // and 6 the yield. The callbacks hold the local material words by reference, so they must not
    // be kept beyond this function.
    in.shell_alpha = [&](float t) { return fetch_property(7, shell, t); };
    in.shell_modulus = [&](float t) { return fetch_property(8, shell, t); };
    in.tube_alpha = [&](float t) { return fetch_property(7, tube, t); };
    in.tube_modulus = [&](float t) { return fetch_property(8, tube, t); };
    in.front_modulus = [&](float t) { return fetch_property(8, ZMAT(comp::FRONT_TUBESHEET), t); };
    in.rear_modulus = [&](float t) { return fetch_property(8, ZMAT(comp::REAR_TUBESHEET), t); };
    // This is a reference into the engine's shared state, so the staged cases outlast this call.
    TemaLoadCases& lc = e.tema_fixed_cases.cases;
    tema_stage_load_cases(in, lc);
    // With the operating cases given one by one, the governing case supplies the metal
    // temperatures. This has to come before the temperature rises, moduli and expansion
    // coefficients, which all read those two words.
    if (X(1661) == 2 && X(1105) != 2) {
        const int n = tema_governing_load_case(in.shell_temperature, in.tube_temperature);
        // The case number counts from 1, so case 3 is element 2 of the arrays; 0 or less means no
        // case governs and the metal temperatures stay as they were.
        if (n > 0) {
            arg(fxa::SHELL_METAL_TEMP) = in.shell_temperature[static_cast<std::size_t>(n - 1)];
            arg(fxa::TUBE_METAL_TEMP) = in.tube_temperature[static_cast<std::size_t>(n - 1)];
        }
    }

    // Temperatures and tube geometry.
    rec(tfr::SHELL_TEMP_RISE) = arg(fxa::SHELL_METAL_TEMP) - r.troom;
    rec(tfr::TUBE_TEMP_RISE) = arg(fxa::TUBE_METAL_TEMP) - r.troom;
    // Without a temperature above 0 the tubesheet takes the mean of shell and tubes: 200 and 300
    // give 250. It is written back to the argument because the tubesheet moduli are looked up at
    // it below.
    if (!(arg(fxa::TUBESHEET_METAL_TEMP) > 0))
        arg(fxa::TUBESHEET_METAL_TEMP) =
            (arg(fxa::SHELL_METAL_TEMP) + arg(fxa::TUBE_METAL_TEMP)) / 2;
    rec(tfr::TUBESHEET_METAL_TEMP) = arg(fxa::TUBESHEET_METAL_TEMP);
    rec(tfr::TUBE_OD) = arg(fxa::TUBE_OD);
    rec(tfr::TUBE_T) = arg(fxa::TUBE_T);
    rec(tfr::TUBE_COUNT) = arg(fxa::TUBE_COUNT);
    rec(tfr::TUBE_PITCH) = arg(fxa::TUBE_PITCH);
    rec(tfr::TUBE_LENGTH_INNER) = tube_length_inner();
    // A given factor is held between 0.6 and 1.0, so 0.4 becomes 0.6; a factor of 0 or below
    // passes through unchanged.
    if (arg(fxa::TUBE_K) > 0) arg(fxa::TUBE_K) = std::clamp<float>(arg(fxa::TUBE_K), 0.6f, 1.0f);
    ts_results(tfres::TUBE_K) = arg(fxa::TUBE_K);
    ts_results(tfres::TUBE_K_COPY) = arg(fxa::TUBE_K);
    rec(tfr::TUBE_SPAN) = arg(fxa::TUBE_SPAN);
    rec(tfr::TUBE_DESIGN_TEMP) = r.t_ta;
    ts_results(dblres::MEAN_METAL_TEMPERATURE) = arg(fxa::TUBE_METAL_TEMP);
    rec(tfr::SHELL_METAL_TEMP) = arg(fxa::SHELL_METAL_TEMP);
    rec(tfr::TUBE_MATERIAL) = arg(fxa::TUBE_MATERIAL);

    // Tubes, fetched as component 38.
    const float tube_material = arg(fxa::TUBE_MATERIAL);
    as_component(arg(fxa::TUBE_COMPONENT), [&] {
        // A given value wins and 0 asks for a look-up. The modulus is taken at the metal
        // temperature, but the allowable and the yield at the design temperature r.t_ta.
        r.et = arg(fxa::TUBE_E_GIVEN);
        if (r.et == 0 && tube_material > 0) {
            if (r.selector == 0 && X(1494) > 0)
                r.et = X(1494) / fe;
            else
                r.et = fetch_property(8, tube_material, arg(fxa::TUBE_METAL_TEMP));
        }
        r.st = arg(fxa::TUBE_S_GIVEN);
        if (r.st == 0 && tube_material > 0) {
            fetch_property(1, tube_material, r.t_ta);
            r.st = fetch_property(5, tube_material, r.t_ta);
            // Under code option 3 the looked-up allowable is divided by 1.5, so 150 becomes 100;
            // an allowable given in the arguments skips this.
            if (r.code_option == 3 && r.selector == 0) r.st /= 1.5f;
        }
        // An allowable that already includes the 0.85 weld factor is brought back to its full
        // value: 85 becomes 100.
        if (r.st > 0 && allowable_carries_weld_factor(tube_material, r.t_ta)) r.st /= 0.85f;
        r.syt = arg(fxa::TUBE_SY_GIVEN);
        if (!(r.syt > 0) && tube_material > 0) {
            r.syt = fetch_property(6, tube_material, r.t_ta);
            // The input yield replaces the looked-up one, but not a yield given in the arguments,
            // which skips this block.
            if (X(1493) > 0) r.syt = X(1493);
        }
    });
    rec(tfr::TUBE_MODULUS) = r.et;
    rec(tfr::TUBE_ALLOWABLE) = r.st;
    rec(tfr::TUBE_YIELD) = r.syt;
    // Leaving here means that the tubesheet and shell values below are not set by this call, while
    // the tube words above are already stored.
    if (!(r.st > 0)) return false;

    r.t_ts = arg(fxa::TUBESHEET_DESIGN_TEMP) > 0
                 ? arg(fxa::TUBESHEET_DESIGN_TEMP)
                 : std::max(arg(fxa::TUBE_SIDE_TEMP), arg(fxa::SHELL_SIDE_TEMP));
    rec(tfr::TUBESHEET_DESIGN_TEMP) = r.t_ts;
    r.sy_ts = X(1297) > 0 ? X(1297) : fetch_property(6, arg(fxa::FRONT_MATERIAL), r.t_ts);
    rec(tfr::TUBESHEET_YIELD) = r.sy_ts;
    // The column values depend on the tube modulus and yield, so this must follow the tube
    // look-ups.
    const TemaTubeColumn column = tema_tube_column(
        arg(fxa::TUBE_OD), arg(fxa::TUBE_T), arg(fxa::TUBE_SPAN), arg(fxa::TUBE_K), r.et, r.syt);
    rec(tfr::TUBE_RADIUS_OF_GYRATION) = column.radius_of_gyration;
    rec(tfr::TUBE_SLENDERNESS) = column.slenderness;
    rec(tfr::COLUMN_CONSTANT) = column.column_constant;
    r.sc0 = column.base_compressive;

    // Shell, fetched as component 1.
    as_component(arg(fxa::SHELL_COMPONENT), [&] {
        r.alpha_s = arg(fxa::SHELL_ALPHA_GIVEN);
        if (r.alpha_s == 0 && arg(fxa::SHELL_MATERIAL) > 0)
            r.alpha_s = fetch_property(7, arg(fxa::SHELL_MATERIAL), arg(fxa::SHELL_METAL_TEMP));
        r.es = arg(fxa::SHELL_E_GIVEN);
        if (r.es == 0 && arg(fxa::SHELL_MATERIAL) > 0)
            r.es = fetch_property(8, arg(fxa::SHELL_MATERIAL), arg(fxa::SHELL_METAL_TEMP));
    });
    rec(tfr::SHELL_MATERIAL) = arg(fxa::SHELL_MATERIAL);
    r.alpha_t = arg(fxa::TUBE_ALPHA_GIVEN);
    if (r.alpha_t == 0 && tube_material > 0) {
        r.alpha_t = (r.selector == 0 && X(1495) > 0)
                        ? X(1495)
                        : fetch_property(7, tube_material, arg(fxa::TUBE_METAL_TEMP));
    }
    rec(tfr::SHELL_ALPHA) = r.alpha_s;
    rec(tfr::TUBE_ALPHA) = r.alpha_t;
    // The result uses both temperature rises and both coefficients, so those four must be settled
    // first.
    rec(tfr::DIFFERENTIAL_EXPANSION) = tema_differential_expansion(
        arg(fxa::DIFFERENTIAL_EXPANSION_GIVEN), tube_length_outer(), ZTKS(comp::FRONT_TUBESHEET),
        ZTKS(comp::REAR_TUBESHEET), rec(tfr::SHELL_TEMP_RISE), rec(tfr::TUBE_TEMP_RISE), r.alpha_s,
        r.alpha_t);
    // The modulus of the plain shell is kept before an enlarged shell replaces r.es with its
    // equivalent.
    r.es_plain = r.es;
    if (arg(fxa::ENLARGED_SHELL) == 60) {
        float equivalent = 0;
        B_KETTLE_SHELL_MODULUS(arg(fxa::TUBE_LENGTH) - 2 * RC(38), r.es, equivalent, 0);
        // r.es is held in millions, so an equivalent of 25,000,000 is stored as 25; a result of 0
        // leaves the plain modulus. The record then carries the replaced value, which the
        // flanged-and-flued element reads as its shell modulus.
        if (equivalent > 0) r.es = equivalent / 1.0e6f;
    }
    rec(tfr::SHELL_MODULUS) = r.es;

    // Tubesheets.
    r.ef = arg(fxa::TUBESHEET_E_GIVEN);
    if (r.ef == 0 && arg(fxa::FRONT_MATERIAL) > 0)
        r.ef = fetch_property(8, arg(fxa::FRONT_MATERIAL), arg(fxa::TUBESHEET_METAL_TEMP));
    r.er = arg(fxa::TUBESHEET_E_GIVEN);
    // The rear modulus is looked up when its material differs and no modulus is given. For the
    // same material r.er is still 0 here and takes the front value below.
    if (arg(fxa::REAR_MATERIAL) != arg(fxa::FRONT_MATERIAL) && arg(fxa::TUBESHEET_E_GIVEN) == 0 &&
        arg(fxa::REAR_MATERIAL) > 0)
        r.er = fetch_property(8, arg(fxa::REAR_MATERIAL), arg(fxa::TUBESHEET_METAL_TEMP));
    if (!(r.er > 0)) r.er = r.ef;
    rec(tfr::SHEET_SHELL_CA) = arg(fxa::SHEET_SHELL_CA);
    rec(tfr::SHEET_TUBE_CA) = arg(fxa::SHEET_TUBE_CA);
    r.cts = arg(fxa::SHEET_SHELL_CA) + arg(fxa::SHEET_TUBE_CA);
    rec(tfr::SHELL_CA) = arg(fxa::SHELL_CA);
    rec(tfr::CHANNEL_CA) = arg(fxa::CHANNEL_CA);

    float t_allow = r.t_ts;
    // For the tubesheets of a double tubesheet, the temperature of the inner or outer pair comes
    // first, then the tubesheet design temperature, then the hotter side. r.t_ts and its record
    // word are left alone.
    if (r.selector != 0) {
        t_allow = arg(fxa::TUBESHEET_DESIGN_TEMP);
        const float by_pair =
            r.selector == 2 ? arg(fxa::INNER_SHEET_TEMP) : arg(fxa::OUTER_SHEET_TEMP);
        if (by_pair > 0) t_allow = by_pair;
        if (!(t_allow > 0)) t_allow = std::max(arg(fxa::TUBE_SIDE_TEMP), arg(fxa::SHELL_SIDE_TEMP));
    }
    const bool reduce = r.code_option == 3 && r.selector == 0;
    // A given allowable is returned as it stands, without the 1.5 reduction, and a missing
    // material gives 0, which the checks below deal with.
    auto sheet_allowable = [&](float material) -> float {
        if (arg(fxa::TUBESHEET_S_GIVEN) != 0) return arg(fxa::TUBESHEET_S_GIVEN);
        if (!(material > 0)) return 0.0f;
        const float s = fetch_property(5, material, t_allow);
        return reduce ? s / 1.5f : s;
    };
    r.sf = sheet_allowable(arg(fxa::FRONT_MATERIAL));
    if (r.selector == 0 && !(r.sf > 0)) return false;
    r.sr = sheet_allowable(arg(fxa::REAR_MATERIAL));
    // A rear material whose look-up yields nothing stops the run, whereas a rear tubesheet without
    // a material takes the front allowable.
    if (r.selector == 0 && arg(fxa::REAR_MATERIAL) > 0 && arg(fxa::TUBESHEET_S_GIVEN) == 0 &&
        !(r.sr > 0))
        return false;
    if (!(r.sr > 0)) r.sr = r.sf;

    // Shell allowables.
    r.ss = arg(fxa::SHELL_S_GIVEN);
    if (r.ss == 0 && arg(fxa::SHELL_MATERIAL) > 0) {
        fetch_property(1, arg(fxa::SHELL_MATERIAL), rec(tfr::SHELL_SIDE_TEMP));
        r.ss = fetch_property(5, arg(fxa::SHELL_MATERIAL), rec(tfr::SHELL_SIDE_TEMP));
        if (reduce) r.ss /= 1.5f;
        if (r.ss > 0 &&
            allowable_carries_weld_factor(arg(fxa::SHELL_MATERIAL), rec(tfr::SHELL_SIDE_TEMP)))
            r.ss /= 0.85f;
        // The input allowable is applied after both divisions, so it is used exactly as given.
        if (r.selector == 0 && X(1287) > 0) r.ss = X(1287);
    }
    rec(tfr::SHELL_ALLOWABLE) = r.ss;
    // The chart is entered in degrees Fahrenheit, so 100 becomes 212 when RC(95) is 2 or more.
    const float t_f =
        RC(95) >= 2 ? rec(tfr::SHELL_SIDE_TEMP) * 1.8f + 32.0f : rec(tfr::SHELL_SIDE_TEMP);
    // This factor brings the chart's B back to the run's stress unit: 10000 becomes about 68.9
    // with RC(95) at 2 and 7.03 at 3.
    const float to_run_unit = RC(95) == 2 ? 0.006894757f : RC(95) == 3 ? 0.00070307f : 1.0f;
    for (int k = 0; k < 2; ++k) {
        // Both states use the same outside radius and differ in thickness alone. The diameter
        // comes from the record, so diameters() must have run before.
        float a = tema_shell_factor_a(rec(tfr::SHELL_OUTSIDE_DIAMETER) / 2,
                                      arg(k == 0 ? fxa::SHELL_T_USED : fxa::SHELL_T_USED_CORRODED));
        float b = 0, y = 0, modulus = 0;
        std::array<float, 3> chart{};
        int64_t status = 0;
        // A given allowable (word 33) replaces the chart value: no look-up.
        if (a > 0 && arg(fxa::SHELL_MATERIAL) > 0 && !(arg(fxa::SHELL_SC_GIVEN) > 0))
            B_CHART_FACTOR_B(trunc_to_int64(arg(fxa::SHELL_MATERIAL)), t_f, y, a, b, modulus,
                             std::span<float, 3>(chart), 0.0f, status);
        if (RC(95) >= 2) b *= to_run_unit;
        // Without a look-up b is still 0 here, and the allowable rests on r.ss and the given
        // value.
        r.sc[k] = tema_shell_compressive_allowable(r.ss, b, arg(fxa::SHELL_SC_GIVEN));
        rec(k == 0 ? tfr::SHELL_COMPRESSIVE_ALLOWABLE : tfr::SHELL_COMPRESSIVE_ALLOWABLE_CORRODED) =
            r.sc[k];
        A(20, k == 0 ? 2 : 3) = r.sc[k];
    }
    return true;
}

}  // namespace hx::tema_run
