#include "data/engine_state.h"

#include <new>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/unwritten_check.h"
#include "data/utube_report_values.h"
#include "output/form_page_writer.h"
#include "parts/expansion/joint_memo.h"
#include "platform/matlib/matlib.h"
#include "platform/prompt/askbox.h"
#include "platform/thickjoint/thickjoint_client.h"
#include "run/language.h"
#include "util/memory_pages.h"

namespace hx {

namespace {
// The engine state is written in full when it is built at load (some
// hundred pages): its pages are made present first, in one call. Objects of
// one file are built in the order of their definitions, so this runs before
// the state is built.
[[maybe_unused]] const bool engine_state_prefaulted =
    prefault_for_writing(&g_engine, sizeof g_engine);
}  // namespace

EngineState g_engine;

void index_fault(const char* what, long long n, long long size) {
    throw EngineFault(std::string(what) + " index " + std::to_string(n) + " outside 1.." +
                      std::to_string(size));
}

namespace {
template <typename T>
void clear_area(T& area) {
    area.~T();
    new (&area) T();
}

// Clear an area but keep the memory of some of its vectors: they start the
// run empty all the same, and a run does not take (and touch page by page)
// fresh memory for what every run fills again.
template <typename T, typename... V>
void clear_area_keeping(T& area, std::vector<V> T::*... members) {
    std::tuple<std::vector<V>...> kept{std::move(area.*members)...};
    clear_area(area);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((std::get<I>(kept).clear(), area.*members = std::move(std::get<I>(kept))), ...);
    }
    (std::index_sequence_for<V...>{});
}
}  // namespace

// Run-scoped areas are cleared here, all of them, at the start of a design
// run. What is not cleared, and why:
//   module_handle  - stored once when the library is loaded;
//   language_code  - the report language follows the settings file, which the
//                    engineer may change during a run for later runs; it is
//                    reloaded from that file when the run's units initialise;
//   form_language  - the form writer's language number of its box-character
//                    conversion; its language code is blanked, so that the
//                    run's first page takes the stored setting as
//                    LANGUAGE_CODE does (a run's own language, input item 24,
//                    serves that run only);
//   input_factors  - the factors of the input services' unit conversion,
//                    refilled by every conversion call; a run never reads them;
//   host_util      - the clock of the elapsed seconds between date-and-time
//                    calls and the engine word; neither enters a result;
//   entry          - overwritten by the export before the run starts (the
//                    results-file handle is owned by the export);
//   input.status, input.unit_kind - the host's check verdicts and unit kinds;
//                    a design run never reads them.
// Outside EngineState two platform stand-ins keep state across runs that
// cannot change a result: the material-library stand-ins keep the material
// files they read only while those files stay unchanged (looked at again at
// the first fetch of every run), and the prompt
// library keeps the answers file the host configured (its count of repeated
// prompts starts afresh with every run).
void reset_run_state(EngineState& s) {
    s.language_setting = {};
    s.form_language.code.clear();
    s.form_language.last_page_code.clear();
    request_language_kept(false);
    clear_area(s.input.items);
    clear_area(s.input.defaulted);
    clear_area(s.run_control);
    clear_area(s.master);
    clear_area(s.option_words);
    clear_area(s.paths);
    clear_area(s.units);
    clear_area(s.run_mode);
    clear_area(s.files);  // closes every unit still open
    clear_area(s.job);
    clear_area(s.lists);
    clear_area(s.tube_rows);
    clear_area(s.props);
    clear_area(s.layout_host);
    clear_area(s.tublay);
    clear_area(s.layout_rows);
    clear_area(s.layout_input);
    clear_area(s.bundle_memory);  // channel choice and U-bend memory last one run
    clear_area(s.tube_loc);
    clear_area(s.layout_export);
    clear_area(s.tube_grid);
    clear_area(s.distinct_values);
    clear_area(s.seal_memory);  // the tie-rod angle of the strip search, too
    clear_area_keeping(s.records, &COMPONENT_RECORDS::stored);
    unwritten_check_start_run();  // test builds: every record word unwritten
    clear_area(s.messages);
    clear_area(s.std_records);
    clear_area(s.aux);
    clear_area(s.material);
    clear_area(s.mat_memory);
    clear_area(s.fill_memory);
    clear_area(s.stress_limits);
    clear_area(s.matdb);  // the private-database folder may change between runs
    clear_area(s.main_matl);
    clear_area(s.run_status);
    clear_area(s.substituted);
    clear_area(s.mawp);  // every run records its own MAWPs
    clear_area(s.test_sides);
    clear_area(s.mdmt_ratio);
    s.ext_chart.clear();  // the chart file is read again in the next run
    clear_area(s.cone_extpress);
    clear_area(s.head_value_copy);
    clear_area(s.head_calc);
    clear_area(s.stiff_ring);
    clear_area(s.shell_band);
    clear_area(s.flow_areas);
    clear_area(s.div2_knuckle);
    clear_area(s.div2_factors);
    clear_area(s.wrc_subst);
    clear_area(s.report_writers);  // the report of a run counts its own pages
    clear_area(s.routine_tag);
    clear_area(s.bolt_table);
    clear_area(s.bolt_series);
    clear_area(s.ansi_dims);  // the flange dimension file is read again in the next run
    clear_area(s.yield_tensile);
    clear_area(s.flange_memory);
    clear_area(s.flange_tables);  // rating record and cost material are read again
    clear_area(s.form_writer);    // every run takes the form index afresh (from its file or
                                  // the copy kept while the file is unchanged)
    forget_form_layouts();        // and reads the layout of each form it sends
    clear_area(s.page_control);
    clear_area(s.form_reply);
    clear_area(s.unit_lines);
    clear_area(s.vocab);
    clear_area(s.line_format);
    clear_area(s.free_format);
    clear_area(s.ts_flange_loads);
    clear_area(s.en_flanged_ext_thk);
    clear_area(s.dbl_tsheet);
    clear_area(s.div2_saddle);
    clear_area(s.export_state);
    clear_area(s.calc_pass);  // the calculation section clears it again at its entry
    clear_area(s.call_trace);
    clear_area(s.saddle_summary);
    clear_area(s.saddle_memory);
    clear_area(s.vert_support);
    clear_area(s.skirt_results);
    clear_area(s.ring_material);
    s.fixed_ts_results.clear();
    clear_area(s.tube_joint);
    clear_area(s.tsheet_results);
    clear_area(s.ts_metal_temp);
    clear_area(s.ts_segment_plate);
    clear_area(s.utube_ts_results);
    // Kept beside the engine state (its own translation unit), run-scoped
    // like the U-tube result blocks above.
    s.utube_report_values = UTUBE_REPORT_VALUES{};
    s.dn_ts_report_values = DN_TS_REPORT_VALUES{};
    clear_area(s.ts_case_bolt_loads);
    clear_area(s.uhx_float_cases);
    clear_area(s.uhx_float_results);
    clear_area(s.uhx_fixed_results);
    s.uhx_snapshots.clear();
    // A cache of values that never change, kept for one run.
    clear_area_keeping(s.kelvin_cache, &KELVIN_CACHE::entries, &KELVIN_CACHE::slots,
                       &KELVIN_CACHE::scans, &KELVIN_CACHE::scan_slots);
    clear_area(s.uhx_checks);
    clear_area(s.ifh_flange_check);
    clear_area(s.float_head);       // the floating head of each run starts from its input
    clear_area(s.hydrotest_store);  // the allowances set aside by a hydrostatic-test case
    clear_area(s.default_code_row);
    clear_area(s.default_materials);  // the default-material record is read in every run
    clear_area(s.user_materials);     // materials entered in this run only
    reset_prompt_repeats();
    matlib_new_run();  // and the material requests the run kept are forgotten
    clear_area(s.calc_args);
    clear_area(s.cover_weld);
    clear_area(s.shell_drivers);
    release_thick_joint_server(s.exj_server);  // a run never sees an earlier run's server object
    forget_joint_analyses();  // the joint analyses a run kept serve that run only
    clear_area(s.exj_data);
    clear_area(s.exj_diameters);
    clear_area(s.exjsrv_inputs);
    clear_area(s.exjsrv_rows);
    clear_area(s.exj_stress);
    clear_area(s.fixed_ts_exj);
    clear_area(s.tema_fixed_cases);  // the TEMA load cases last one run only
    clear_area(s.exj_server);
    clear_area(s.exj_memory);
    clear_area(s.noz_ts_clearance);
    clear_area(s.reinf_report_values);
    clear_area(s.bonnet_stack);  // a new run adds the flange stacks afresh
    clear_area(s.wind_support);  // the support lever of this run only
    clear_area(s.design_loads);  // combinations of this run only
}

}  // namespace hx
