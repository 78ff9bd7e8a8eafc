/*
 * Fills the table of stage addresses and holds the one copy that callers share.
 * engine_section_stages builds a fresh table by value, section_stages keeps one such table for the
 * life of the program and returns a reference to it, and restore_section_stages overwrites it with
 * a newly built one. The assignments only store addresses and run no stage, so their order has no
 * effect on the calculation. An entry replaced through the reference stays replaced until it is
 * assigned again or the table is restored.
 */
#include "run/section_stages.h"

#include "host/export_covers.h"
#include "host/export_fittings.h"
#include "host/export_geometry.h"
#include "host/export_materials.h"
#include "host/export_nozzles.h"
#include "host/export_supports.h"
#include "host/export_tubesheets.h"
#include "host/results_export.h"
#include "input/assignment.h"
#include "input/change_codes.h"
#include "input/default_materials.h"
#include "input/defaults.h"
#include "input/input_warnings.h"
#include "input/unit_conversion.h"
#include "input/user_materials.h"
#include "material/main_matl_data.h"
#include "material/material_use_check.h"
#include "material/min_design_metal_temp.h"
#include "parts/assembly/design_loads.h"
#include "parts/assembly/div2_saddle.h"
#include "parts/assembly/lifting_lugs.h"
#include "parts/assembly/overall_dimensions.h"
#include "parts/assembly/pwht.h"
#include "parts/assembly/saddle_analysis.h"
#include "parts/assembly/saddle_dimensions.h"
#include "parts/assembly/saddle_sizing.h"
#include "parts/assembly/test_pressures.h"
#include "parts/assembly/vertical_supports.h"
#include "parts/assembly/vessel_dimensions.h"
#include "parts/assembly/weights.h"
#include "parts/assembly/wind_seismic.h"
#include "parts/bundle/baffle_tube_holes.h"
#include "parts/bundle/bundle_driver.h"
#include "parts/bundle/tube_calculations.h"
#include "parts/expansion/joint_driver.h"
#include "parts/flanges/body_flange_section.h"
#include "parts/flanges/flange_defaults.h"
#include "parts/flanges/flange_end_checks.h"
#include "parts/flanges/standard_nozzle_flanges.h"
#include "parts/nozzles/final_checks.h"
#include "parts/nozzles/fitted_local_stress.h"
#include "parts/nozzles/fitting_locations.h"
#include "parts/nozzles/nozzle_driver.h"
#include "parts/nozzles/nozzle_elevations.h"
#include "parts/nozzles/nozzle_load_curves.h"
#include "parts/nozzles/nozzle_setup.h"
#include "parts/nozzles/wrc107_driver.h"
#include "parts/shells/high_pressure_closure.h"
#include "parts/shells/shell_drivers.h"
#include "parts/tubesheets/tubesheet_section.h"
#include "reports/loads/wind_seismic_report.h"
#include "reports/nozzles/nozzle_report_section.h"
#include "reports/pressure/maincomp_section.h"
#include "reports/summaries/forming_strain_report.h"
#include "reports/summaries/hydrotest_report.h"
#include "reports/summaries/mawp_summary.h"
#include "reports/summaries/mdmt_report.h"
#include "reports/supports/lifting_lug_report.h"
#include "reports/supports/saddle_report.h"
#include "reports/supports/saddle_report_d2.h"
#include "reports/supports/supports_section.h"
#include "reports/tubesheets/tubesheet_report_section.h"
#include "run/end_of_run_checks.h"
#include "run/layout_files.h"

namespace hx {

// Changing the returned table leaves the shared one as it was. Each assignment also checks the
// signature: a routine whose parameters or return type differ from its entry does not compile, so
// the two must be changed together.
SectionStages engine_section_stages() {
    // The braces set every pointer to null first, so an entry added to SectionStages but not
    // assigned below holds null, not an arbitrary address.
    SectionStages s{};
    // The second and fourth parameters are references, so this stage can write to its caller's
    // variables.
    s.B_CHANGE = hx::B_CHANGE;
    s.B_ASSIGN = hx::B_ASSIGN;
    s.B_CONVERT_UNITS = hx::B_CONVERT_UNITS;
    s.B_PLSET = hx::B_PLSET;
    s.B_SETMEA = hx::B_SETMEA;
    s.B_COPY_RUN_DATA = hx::B_COPY_RUN_DATA;
    s.B_WARN = hx::B_WARN;
    s.B_PROPDM = hx::B_PROPDM;
    // The one entry that returns a value, an int; a replacement must return one too.
    s.B_GENSET = hx::B_GENSET;
    s.B_CHECK_MAT_USE = hx::B_CHECK_MAT_USE;
    s.B_NZSET = hx::B_NZSET;
    s.B_FLSET = hx::B_FLSET;
    s.B_ANSI = hx::B_ANSI;
    s.B_MAIN_MATL_DATA = hx::B_MAIN_MATL_DATA;

    s.B_SHELL = hx::B_SHELL;
    s.B_KETTLE = hx::B_KETTLE;
    s.B_TUBES = hx::B_TUBES;
    s.B_FRONT_END = hx::B_FRONT_END;
    s.B_REAR_END = hx::B_REAR_END;
    s.B_BUNDLE = hx::B_BUNDLE;
    s.B_FLGS = hx::B_FLGS;
    s.B_TUBESHEETS = hx::B_TUBESHEETS;
    s.B_EXPANSION_JOINT = hx::B_EXPANSION_JOINT;

    s.B_OVRDIM = hx::B_OVRDIM;
    s.B_SUPDIM = hx::B_SUPDIM;
    s.B_NOZZLS = hx::B_NOZZLS;
    s.B_FITLOC = hx::B_FITLOC;
    s.B_NZLDET = hx::B_NZLDET;
    s.B_WRCGEN = hx::B_WRCGEN;
    s.B_NZL_FIT_STRESS = hx::B_NZL_FIT_STRESS;
    s.B_NOZELV = hx::B_NOZELV;

    s.B_TUBE_HOLES = hx::B_TUBE_HOLES;
    s.B_MSCDIM = hx::B_MSCDIM;
    s.B_MASS2 = hx::B_MASS2;
    // This entry and the next take two float references each, so values can pass both into the
    // stage and back to its caller.
    s.B_WINDQU = hx::B_WINDQU;
    s.B_VERSUP = hx::B_VERSUP;
    s.B_DESIGN_LOADS = hx::B_DESIGN_LOADS;
    s.B_ZICANA = hx::B_ZICANA;
    s.B_SADDLE_SIZE = hx::B_SADDLE_SIZE;
    s.B_DIV2_SADDLE = hx::B_DIV2_SADDLE;

    s.B_PWHT = hx::B_PWHT;
    s.B_MNDTMP = hx::B_MNDTMP;
    s.B_TEST_PRESS = hx::B_TEST_PRESS;
    s.B_LIFTGE = hx::B_LIFTGE;
    s.B_DCLOSE = hx::B_DCLOSE;
    s.B_FINAL_CHECKS = hx::B_FINAL_CHECKS;
    s.B_NOTE_MATERIAL_CHANGES = hx::B_NOTE_MATERIAL_CHANGES;
    s.B_WRITE_LAYOUT_FILES = hx::B_WRITE_LAYOUT_FILES;
    s.B_RING_FLG_DIAMS = hx::B_RING_FLG_DIAMS;
    s.B_END_RUN_CHECKS = hx::B_END_RUN_CHECKS;
    s.B_FLANGE_LIMITS = hx::B_FLANGE_LIMITS;

    // The sixteen entries of this group all get an address here, so none of them is null in the
    // engine's own table.
    s.B_APPEND_UNIT_IDS = hx::B_APPEND_UNIT_IDS;
    s.B_EXPORT_MATERIALS = hx::B_EXPORT_MATERIALS;
    s.B_EXPORT_DESIGN_DATA = hx::B_EXPORT_DESIGN_DATA;
    s.B_EXPORT_COVERS = hx::B_EXPORT_COVERS;
    s.B_EXPORT_KETTLE_BELT = hx::B_EXPORT_KETTLE_BELT;
    s.B_EXPORT_NOZZLES = hx::B_EXPORT_NOZZLES;
    s.B_EXPORT_NOZZLE_FLANGES = hx::B_EXPORT_NOZZLE_FLANGES;
    s.B_EXPORT_DOMES = hx::B_EXPORT_DOMES;
    s.B_EXPORT_BODY_FLANGES = hx::B_EXPORT_BODY_FLANGES;
    s.B_EXPORT_TUBESHEETS = hx::B_EXPORT_TUBESHEETS;
    s.B_EXPORT_EXP_JOINTS = hx::B_EXPORT_EXP_JOINTS;
    s.B_EXPORT_SUPPORTS_CO = hx::B_EXPORT_SUPPORTS_CO;
    s.B_EXPORT_SUPPORTS = hx::B_EXPORT_SUPPORTS;
    s.B_EXPORT_LIFT_LUGS = hx::B_EXPORT_LIFT_LUGS;
    s.B_EXPORT_FITTINGS = hx::B_EXPORT_FITTINGS;
    s.B_EXPORT_LENGTHS = hx::B_EXPORT_LENGTHS;

    // The stages from here on take a mode text, except B_MAWP_EXPORT, which takes nothing;
    // B_NOZZLES_SECTION also takes an option by reference.
    s.B_MAWP_TABLE = hx::B_MAWP_TABLE;
    s.B_MAWP_EXPORT = hx::B_MAWP_EXPORT;
    s.B_MDMT_REPORT = hx::B_MDMT_REPORT;
    s.B_HYDROTEST_REPORT = hx::B_HYDROTEST_REPORT;
    s.B_FORMING_STRAIN_REPORT = hx::B_FORMING_STRAIN_REPORT;
    s.B_MAINCOMP_SECTION = hx::B_MAINCOMP_SECTION;
    s.B_FLANGES_SECTION = hx::B_FLANGES_SECTION;
    s.B_TUBESHEETS_SECTION = hx::B_TUBESHEETS_SECTION;
    s.B_NOZZLES_SECTION = hx::B_NOZZLES_SECTION;
    s.B_SADDLE_REPORT_D2 = hx::B_SADDLE_REPORT_D2;
    s.B_SADDLE_REPORT = hx::B_SADDLE_REPORT;
    s.B_SUPPORTS_SECTION = hx::B_SUPPORTS_SECTION;
    s.B_WIND_SEISMIC_REPORT = hx::B_WIND_SEISMIC_REPORT;
    s.B_LIFTING_LUG_REPORT = hx::B_LIFTING_LUG_REPORT;
    return s;
}

// To replace a stage, keep the result as a reference: a copy would take the change and leave the
// shared table untouched.
SectionStages& section_stages() {
    // Built on the first call, and only once even if threads make that call together. Later writes
    // to the entries take no lock, so do not replace a stage while another thread calls through
    // the table.
    static SectionStages table = engine_section_stages();
    return table;
}

// The whole struct is assigned in place, so references to the table stay valid, but a stage
// pointer copied out earlier still names the replacement.
void restore_section_stages() {
    section_stages() = engine_section_stages();
}

}  // namespace hx
