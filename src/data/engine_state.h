// EngineState: every data area that lives between calls of the library, in
// one place. The areas keep the system's names; code reaches their cells
// through the short 1-based accessors of data/access.h.
#pragma once

#include "data/ansi_dims.h"
#include "data/bolt_table.h"
#include "data/bonnet_stack_memory.h"
#include "data/calc_args.h"
#include "data/calc_pass_state.h"
#include "data/call_trace.h"
#include "data/component_records.h"
#include "data/cover_weld_data.h"
#include "data/dbl_tsheet_data.h"
#include "data/default_material_record.h"
#include "data/design_load_cases.h"
#include "data/div2_cone_factors.h"
#include "data/div2_knuckle.h"
#include "data/div2_saddle_data.h"
#include "data/en_flanged_ext_thk.h"
#include "data/expansion_joint_data.h"
#include "data/export_state.h"
#include "data/ext_pressure_data.h"
#include "data/file_units.h"
#include "data/fixed_ts_results.h"
#include "data/flange_calc_tables.h"
#include "data/flange_memory.h"
#include "data/float_head_data.h"
#include "data/flow_areas.h"
#include "data/form_language.h"
#include "data/free_format_state.h"
#include "data/general_defaults.h"
#include "data/head_data.h"
#include "data/host_util_state.h"
#include "data/ifh_flange_check.h"
#include "data/input_factors.h"
#include "data/input_vector.h"
#include "data/job_texts.h"
#include "data/kelvin_cache.h"
#include "data/run_area.h"
#include "data/layout.h"
#include "data/line_format_state.h"
#include "data/main_matl_data.h"
#include "data/master_array.h"
#include "data/mat_prop_memory.h"
#include "data/matdb_cache.h"
#include "data/matl_stress_limits.h"
#include "data/mawp_record.h"
#include "data/mdmt_ratio_data.h"
#include "data/messages.h"
#include "data/noz_ts_clearance.h"
#include "data/property_tables.h"
#include "data/reinf_report_values.h"
#include "data/report_output.h"
#include "data/report_writer_state.h"
#include "data/routine_tag.h"
#include "data/run_control.h"
#include "data/run_environment.h"
#include "data/run_frame_state.h"
#include "data/run_options.h"
#include "data/saddle_memory.h"
#include "data/saddle_summary.h"
#include "data/shell_band_data.h"
#include "data/shell_driver_memory.h"
#include "data/stiff_ring_data.h"
#include "data/substituted_materials.h"
#include "data/tema_fixed_cases.h"
#include "data/test_pressure_sides.h"
#include "data/ts_flange_loads.h"
#include "data/ts_metal_temp.h"
#include "data/ts_segment_plate.h"
#include "data/tsheet_results.h"
#include "data/tube_joint_data.h"
#include "data/uhx_check_tables.h"
#include "data/uhx_fixed_results.h"
#include "data/uhx_float_cases.h"
#include "data/uhx_snapshots.h"
#include "data/user_materials.h"
#include "data/dn_ts_report_values.h"
#include "data/utube_report_values.h"
#include "data/vert_support_data.h"
#include "data/vocabularies.h"
#include "data/wind_support_memory.h"
#include "data/wrc_subst_flags.h"
#include "data/yield_tensile_ratio.h"

namespace hx {

struct EngineState {
    // --- persists while the library is loaded -------------------------------
    void* module_handle = nullptr;  // MODULE_HANDLE, stored at load
    // The report language (the settings file decides it; a run may change it
    // for later runs, as the engineer asked).
    FixedText<3> language_code;  // LANGUAGE_CODE, blank counts as ENG
    // The form writer's own language fields follow the same setting and are
    // kept for the same reason: they only say which language files to open.
    FORM_LANGUAGE form_language;
    // The settings file's language value as this run read it: a run reads the
    // file once (held from the first read to the run's end, and updated by a
    // language the run stores); outside a run every call reads the file.
    struct {
        bool in_run = false;
        bool held = false;
        std::string value;
    } language_setting;
    // The elapsed-time clock of the date-and-time routine and the engine word:
    // the clock only measures time between calls and never enters a result.
    HOST_UTIL_STATE host_util;
    // The unit-conversion factors of the input services: every conversion
    // call fills them anew before it uses them, and nothing else reads them;
    // the two rows that the fill leaves alone keep the 0 of loading.
    INPUT_FACTORS input_factors;

    // --- the entry layer: overwritten by every design run --------------------
    ENTRY_STATE entry;

    // --- run-scoped areas: cleared at the start of every design run ----------
    INPUT_VECTOR input;
    RUN_CONTROL run_control;
    MASTER_ARRAY master;
    RUN_OPTION_WORDS option_words;
    RUN_PATHS paths;
    RUN_UNITS units;
    RUN_MODE_CELLS run_mode;
    FILE_UNITS files;
    JOB_TEXTS job;
    INTERFACE_LISTS lists;
    TUBE_ROW_STRINGS tube_rows;
    PROPERTY_TABLES props;
    LAYOUT_HOST_INFO layout_host;
    TUBLAY_STATE tublay;
    LAYOUT_ROWS layout_rows;
    LAYOUT_INPUT layout_input;
    BUNDLE_MEMORY bundle_memory;
    TUBE_LOC_EXPORT tube_loc;
    LAYOUT_EXPORT layout_export;
    TUBE_GRID tube_grid;
    DISTINCT_VALUE_LIST distinct_values;
    SEAL_STRIP_MEMORY seal_memory;
    COMPONENT_RECORDS records;
    MESSAGE_MEMORY messages;
    STD_RECORDS std_records;
    AUX_RUN_RECORDS aux;
    MATERIAL_STATE material;
    MAT_PROP_MEMORY mat_memory;
    FILL_ALLOWABLE_MEMORY fill_memory;
    MATL_STRESS_LIMITS stress_limits;
    MATDB_CACHE matdb;
    MAIN_MATL_DATA main_matl;
    RUN_STATUS run_status;
    SUBSTITUTED_MATERIALS substituted;
    MAWP_RECORD mawp;
    MDMT_RATIO_DATA mdmt_ratio;
    RunArea<EXT_CHART_MEMORY> ext_chart;
    CONE_EXTPRESS_DATA cone_extpress;
    HEAD_VALUE_COPY head_value_copy;
    HEAD_CALC_MEMORY head_calc;
    STIFF_RING_DATA stiff_ring;
    SHELL_BAND_DATA shell_band;
    FLOW_AREAS flow_areas;
    DIV2_KNUCKLE div2_knuckle;
    DIV2_CONE_FACTORS div2_factors;
    WRC_SUBST_FLAGS wrc_subst;
    ROUTINE_TAG routine_tag;
    BOLT_TABLE bolt_table;
    BOLT_SERIES_MEMORY bolt_series;
    ANSI_DIM_DIRECTORY ansi_dims;
    YIELD_TENSILE_RATIO yield_tensile;
    BODY_FLANGE_MEMORY flange_memory;
    FLANGE_CALC_TABLES flange_tables;
    FORM_WRITER_STATE form_writer;
    PAGE_CONTROL page_control;
    FORM_REPLY form_reply;
    UNIT_LINE_STATE unit_lines;
    VOCABULARIES vocab;
    LINE_FORMAT_STATE line_format;
    FREE_FORMAT_STATE free_format;
    // Result blocks that the named-results export reads; their calculations
    // fill them.
    TS_FLANGE_LOADS ts_flange_loads;
    EN_FLANGED_EXT_THK en_flanged_ext_thk;
    DBL_TSHEET_DATA dbl_tsheet;
    DIV2_SADDLE_DATA div2_saddle;
    // The export's own hand-over between its routines.
    EXPORT_STATE export_state;
    CALC_PASS_STATE calc_pass;
    CALL_TRACE call_trace;
    SADDLE_SUMMARY saddle_summary;
    SADDLE_MEMORY saddle_memory;
    VERT_SUPPORT_DATA vert_support;
    SKIRT_RESULTS skirt_results;
    RING_MATERIAL_TEXT ring_material;
    RunArea<FIXED_TS_RESULTS> fixed_ts_results;
    TUBE_JOINT_DATA tube_joint;
    TSHEET_RESULTS tsheet_results;
    TS_METAL_TEMP ts_metal_temp;
    TS_SEGMENT_PLATE ts_segment_plate;
    UTUBE_TS_RESULTS utube_ts_results;
    UTUBE_REPORT_VALUES utube_report_values;
    DN_TS_REPORT_VALUES dn_ts_report_values;  // the European-notation fixed-tubesheet report  // the U-tube report's per-case values
    TS_CASE_BOLT_LOADS ts_case_bolt_loads;
    UHX_FLOAT_CASES uhx_float_cases;
    UHX_FLOAT_RESULTS uhx_float_results;
    UHX_FIXED_RESULTS uhx_fixed_results;
    RunArea<UHX_SNAPSHOTS> uhx_snapshots;
    KELVIN_CACHE kelvin_cache;
    UHX_CHECK_TABLES uhx_checks;
    IFH_FLANGE_CHECK ifh_flange_check;
    FLOAT_HEAD_DATA float_head;
    HYDROTEST_ALLOWANCE_STORE hydrotest_store;
    DEFAULT_CODE_ROW default_code_row;
    DEFAULT_MATERIAL_RECORD default_materials;
    USER_MATERIALS user_materials;
    CALC_ARGS calc_args;
    COVER_WELD_DATA cover_weld;
    SHELL_DRIVER_MEMORY shell_drivers;
    // Expansion joints: result blocks, the thick-joint server of the run.
    EXJ_DATA exj_data;
    EXJ_DIAMETERS exj_diameters;
    EXJSRV_INPUTS exjsrv_inputs;
    EXJSRV_ROWS exjsrv_rows;
    EXJ_STRESS_TABLE exj_stress;
    FIXED_TS_EXJ fixed_ts_exj;
    TEMA_FIXED_CASES tema_fixed_cases;
    COM_SERVER_STATE exj_server;
    EXJ_MEMORY exj_memory;
    NOZ_TS_CLEARANCE noz_ts_clearance;
    REINF_REPORT_VALUES reinf_report_values;
    BONNET_STACK_MEMORY bonnet_stack;
    REPORT_WRITER_STATE report_writers;
    TEST_PRESSURE_SIDES test_sides;
    WIND_SUPPORT_MEMORY wind_support;
    DESIGN_LOAD_CASES design_loads;
};

// The one engine state of the loaded library.
extern EngineState g_engine;
inline EngineState& engine() {
    return g_engine;
}

// Clear every run-scoped area (see the list in engine_state.cpp), so that a
// design run never depends on what an earlier run of the library left.
void reset_run_state(EngineState& s);

}  // namespace hx
