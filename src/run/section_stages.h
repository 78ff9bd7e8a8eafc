// The stages of the calculation and output sections: every routine the two
// section drivers call, as one table of routine addresses named after the
// routines. The drivers call each stage through the table and note it in the
// call trace; a test may put a routine of its own in place of a stage (one
// that sets the cells through which a calculation asks for a repeat) and
// restores the engine's routines afterwards.
#pragma once

#include <cstdint>
#include <string_view>

namespace hx {

using Stage = void (*)();
using WriterStage = void (*)(std::string_view mode);

struct SectionStages {
    // --- input processing -----------------------------------------------------
    void (*B_CHANGE)(int64_t mode, int64_t& new_unit_system, int64_t group, int64_t& unit_value);
    Stage B_ASSIGN, B_CONVERT_UNITS, B_PLSET, B_SETMEA, B_COPY_RUN_DATA, B_WARN;
    void (*B_PROPDM)(int64_t kind, float code, float temperature, float unit_system);
    int (*B_GENSET)();
    Stage B_CHECK_MAT_USE, B_NZSET, B_FLSET, B_ANSI, B_MAIN_MATL_DATA;
    // --- pressure-part chain --------------------------------------------------
    Stage B_SHELL, B_KETTLE, B_TUBES, B_FRONT_END, B_REAR_END, B_BUNDLE, B_FLGS;
    void (*B_TUBESHEETS)(int64_t& rerun_request);
    Stage B_EXPANSION_JOINT;
    // --- nozzles --------------------------------------------------------------
    Stage B_OVRDIM, B_SUPDIM, B_NOZZLS, B_FITLOC, B_NZLDET, B_WRCGEN, B_NZL_FIT_STRESS, B_NOZELV;
    // --- dimensions, weights, loads and saddles -------------------------------
    Stage B_TUBE_HOLES, B_MSCDIM, B_MASS2;
    void (*B_WINDQU)(float& support_value, float& second_pass_request);
    void (*B_VERSUP)(float& support_value, float& support_result);
    Stage B_DESIGN_LOADS, B_ZICANA;
    void (*B_SADDLE_SIZE)(float& previous_dimension);
    Stage B_DIV2_SADDLE;
    // --- end of the calculation section ---------------------------------------
    Stage B_PWHT, B_MNDTMP, B_TEST_PRESS, B_LIFTGE, B_DCLOSE, B_FINAL_CHECKS,
        B_NOTE_MATERIAL_CHANGES, B_WRITE_LAYOUT_FILES, B_RING_FLG_DIAMS, B_END_RUN_CHECKS,
        B_FLANGE_LIMITS;
    // --- named results of the output section (null: not linked) --------------
    Stage B_APPEND_UNIT_IDS, B_EXPORT_MATERIALS, B_EXPORT_DESIGN_DATA, B_EXPORT_COVERS,
        B_EXPORT_KETTLE_BELT, B_EXPORT_NOZZLES, B_EXPORT_NOZZLE_FLANGES, B_EXPORT_DOMES,
        B_EXPORT_BODY_FLANGES, B_EXPORT_TUBESHEETS, B_EXPORT_EXP_JOINTS, B_EXPORT_SUPPORTS_CO,
        B_EXPORT_SUPPORTS, B_EXPORT_LIFT_LUGS, B_EXPORT_FITTINGS, B_EXPORT_LENGTHS;
    // --- report sections ------------------------------------------------------
    WriterStage B_MAWP_TABLE;
    Stage B_MAWP_EXPORT;
    WriterStage B_MDMT_REPORT, B_HYDROTEST_REPORT, B_FORMING_STRAIN_REPORT, B_MAINCOMP_SECTION,
        B_FLANGES_SECTION, B_TUBESHEETS_SECTION;
    void (*B_NOZZLES_SECTION)(std::string_view mode, int64_t& option);
    WriterStage B_SADDLE_REPORT_D2, B_SADDLE_REPORT, B_SUPPORTS_SECTION, B_WIND_SEISMIC_REPORT,
        B_LIFTING_LUG_REPORT;
};

// The table the section drivers call through.
SectionStages& section_stages();
// The engine's own routines in every entry.
SectionStages engine_section_stages();
// Put the engine's own routines back into the table.
void restore_section_stages();

}  // namespace hx
