// B_FIXED_TS_REPORT: the ASME fixed-tubesheet report of one tubesheet and
// analysis pass (VIII-1 UHX-13): the set-up that loads the stored analysis
// record and the calculation pages of UHX-13.5 steps 1 to 5.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "reports/page/page_engine.h"

namespace hx {

// What one call of the writer works from; built afresh at every call, so
// no text, pass or counter of an earlier tubesheet or run is carried over.
struct FixedReportFrame {
    std::string_view mode;
    int side = 1;    // 1 front (record 11), 2 rear (record 12)
    int pass = 1;    // analysis pass reported, 1 or 2
    int config = 0;  // tubesheet configuration 1 (a) to 4 (d), 0 unknown
    bool rich_text = false;
    bool shell_has_bands = false;
    bool hemi_front_head = false;  // front head hemispherical (type 33)
    int item_1610 = 0;             // 2: radial differential expansion (P*s, P*c)
    int sheet_count = 0;           // forms on the current report sheet
    int64_t sheets_differ = 0;     // 1: front and rear tubesheets reported apart
    bool div2 = false;             // the VIII-2 4.18 writer
};

// A field of word n (1..500) of the analysis record in the read buffers.
constexpr PageField fixed_word_field(int n, std::string_view code, std::string_view unit = {},
                                     FieldRule rule = FieldRule::Always) {
    return rec((n - 1) / 100 + 1, (n - 1) % 100 + 1, code, unit, rule);
}

// Word n of the analysis record in the read buffers.
float fixed_word(int n);

// Component of the stored analysis record of a side (1, 2) and pass (1, 2).
int64_t uhx_record_component(int side, int pass);

// The analysis pass a call reports: with input item 331 = 2 the two calls
// of a tubesheet alternate through the toggle cell (array 19, component
// 24); otherwise the pass the analysis stored last for the side.
int fixed_report_pass(int side);

// The frame of one writer call for record 11 (front) or 12 (rear): mode,
// side, pass, rich text, shell bands, hemispherical front head.
FixedReportFrame fixed_report_frame(std::string_view mode, int64_t record, int64_t sheets_differ);

// Writer mode "DO "; record 11 (front) or 12 (rear).
void B_FIXED_TS_REPORT(std::string_view mode, int64_t record, int64_t sheets_differ);

// The calculation pages of steps 1 to 5 from the record in the read buffer.
void fixed_report_steps_1_to_5(FixedReportFrame& f);

// The pages of step 6 (Pe), step 7 (Fm, bending check), step 8 (shear)
// and the tube stresses of step 9.
void fixed_report_steps_6_to_9(FixedReportFrame& f);

// The Pe formula (with Prim as well when the radial differential expansion
// is taken) and the bending limit text of the load case.
std::string_view fixed_pe_text(bool radial_expansion, bool rich_text);
std::string_view fixed_allow_text(float load_case, float sps_kind, bool rich_text);

// The shell page and, for configuration a, the channel page.
void fixed_report_shell_pages(FixedReportFrame& f);

// The limit of a total stress at the junction: 1.5 S (the analysis's
// allowable) in the load cases 1 to 3 without an elastic-plastic reduction
// of the modulus (factor 1), else SPS with its text.
struct FixedLimit {
    std::string_view text;
    float value = 0;
};
FixedLimit fixed_total_stress_limit(bool channel, float load_case, float factor, float allowable,
                                    float sps, float sps_kind, bool rich_text);

// The load-case table of cases 1 to 8 and the stress tables per case
// (after a component break).
void fixed_report_case_pages(FixedReportFrame& f);

// The factor from the calculation's pressure unit to the report's: 10 or
// 100 in the unit systems 2 and 3, else 1.
float fixed_unit_scale();

// The load case (1..13) that needs the thickest tubesheet, the larger of
// the bending and the shear thickness, first case on a tie; 0 when none
// needs any.
int fixed_governing_thickness_case(int side, int pass, int slice);

// The joint-load page, the flanged extension and the untubed segment, then
// the named results of the run (fixed_report_export_results).
void fixed_report_closing_pages(FixedReportFrame& f);

// The per-case tables of the analysis and the largest bending and shear
// thicknesses of all cases, sides and passes to the results file.
void fixed_report_export_results();

// Whether the call for `record` and analysis pass `pass` writes them: the
// first call of the front tubesheet only (pass 1 when both passes are
// reported, input item 331 = 2), so that a run writes them once.
bool fixed_report_exports(int64_t record, int pass);

// Place one form on the sheet: a new sheet after every two forms.
void fixed_sheet_step(FixedReportFrame& f);

// Formula texts chosen by the set-up (plain text, or the rich-text tag).
// The rule of h'g beside its value on the step 1 page: 0 in the operating
// load cases (5 and above); in the design cases MAX[(hg-clad),(0)] under a
// tube-side cladding, else MAX[(hg-ct),(0)] in the corroded pass and the
// whole groove hg in the new one.
std::string_view fixed_hg_prime_text(bool clad, bool rich_text, int pass, int load_case);
std::string_view fixed_delta_text(bool channel, bool hemi_head, bool rich_text);
std::string_view fixed_gamma_b_text(int config, bool rich_text);
// The formula of ks after "ks = betas" with the shell modulus that ks and
// lambdas of a load case took: E*s after the elastic-plastic re-run
// (UHX-13.7, facts below 1), else Es.
std::string_view shell_ks_formula(float facts);

// The temperatures the material rows of the reported load case were taken
// at: the design temperatures in the design cases 1 to 4 (and always with
// input item 156 = 2), else the tubesheet metal, shell, tube and channel
// temperatures of the operating case.
struct FixedRowTemps {
    float ts = 0, shell = 0, tube = 0, channel = 0;
};
FixedRowTemps fixed_row_temps();

// The data pages: materials, channel, cladding, dimensions, gaskets, tubes,
// expansion joint, pressures and the attachment weld.
void fixed_report_data_pages(FixedReportFrame& f);
// The gasket, tube, joint and pressure page ("B_MB0050"; Division 2
// "B_RL0003") and the attachment weld of sketch number `sketch`.
void fixed_gasket_page(FixedReportFrame& f, bool div2);
void fixed_weld_page(FixedReportFrame& f, float sketch);

// The result slice of the side's per-case tables (the stored one, 1 when
// outside 1..4).
int fixed_result_slice(int side);

// The values of one load case as the analysis used them (pressures in the
// report's pressure unit); `computed` false for a case it did not compute.
struct FixedOperatingCase {
    bool computed = false;
    float ts = 0, ps = 0, tsm = 0, pt = 0, ttm = 0, gamma = 0;
    float mean = 0;  // mean of the case's side temperatures (0: none kept)
};
FixedOperatingCase fixed_operating_case(const FixedReportFrame& f, int load_case);
std::string fixed_case_name(int load_case);

// Design against operating values: shell low/high, tube low/high pressures
// (report unit), the shell, tube, both and tubesheet temperatures, and the
// range of gamma over the operating cases.
struct FixedDesignOper {
    std::array<float, 4> design_p{}, design_t{}, oper_p{}, oper_t{};
    float gamma_low = 0, gamma_high = 0;
};
FixedDesignOper fixed_design_oper(const FixedReportFrame& f, float last_ts);

// Whether the operating load cases were given (input item 1661 = 2) and
// are reported: not with a flexible-shell-element joint or a hydrotest
// design case.
bool fixed_operating_cases_given();
// The operating conditions of the load cases and the design against the
// operating values.
void fixed_report_operating_pages(FixedReportFrame& f);
// Division 2: the operating conditions of the given operating cases only
// (no design against operating values), on a sheet of their own.
void fixed_report_operating_pages_d2(FixedReportFrame& f);

extern const PageTable kFixedMaterialTable;
extern const PageTable kFixedChannelDataTable;
extern const PageTable kFixedBothPassTable;
extern const PageTable kFixedDimensionTable;
extern const PageTable kFixedPassDimensionTable;
extern const PageTable kFixedGivenOutsideTable;
extern const PageTable kFixedGasketTable;
extern const PageTable kFixedOperatingTable;
extern const PageTable kFixedJointLimitTable;
extern const PageTable kFixedDesignOperTable;
extern const PageTable kFixedOperCaseTable;
extern const PageTable kFixedCaseBending43Table;
extern const PageTable kFixedNozzleTable;
extern const PageTable kFixedJointMoveTable;

// The shell and expansion-joint page of load cases 1 to 8 (not for a
// shell with bands).
void fixed_joint_move_page(FixedReportFrame& f);
// VIII-2: the same page with the thick-joint server's joint (input item
// 586 = 2), the joint displacement of the stored case's pass.
void fixed_d2_joint_move_page(FixedReportFrame& f);
extern const PageTable kFixedD2JointMoveTable;
extern const PageTable kFixedD2CaseTable;

// The summary of the given operating load cases 9 to 13 (input item 1661
// = 2 with values for them in the input tables): cases, stresses, shell
// membrane stress and joint loads.
bool fixed_extra_cases_given(const FixedReportFrame& f);
void fixed_report_extra_case_pages(FixedReportFrame& f);
extern const PageTable kFixedExtraCaseTable;
extern const PageTable kFixedExtraStressTable;
extern const PageTable kFixedExtraMembraneTable;
extern const PageTable kFixedExtraJointTable;
extern const PageTable kFixedMetalDataTable;
extern const PageTable kFixedMetalCaseTable;

// The nozzles too close to a tubesheet (Division 1 only) and the
// tubesheet metal-temperature pages when both film coefficients are given.
void fixed_report_nozzle_metal_pages(FixedReportFrame& f, bool div2);
// Where the load-case pages read the per-case tables of the analysis: the
// side, the pass and the result slice of the call.
struct FixedCaseSlot {
    int side = 1, pass = 1, slice = 1;
    bool computed(int load_case) const;
    float u(int array, int load_case) const;  // UHX_FIXED_RESULTS::Array
    float f(int array, int load_case) const;  // FIXED_TS_RESULTS::Array
};
FixedCaseSlot fixed_case_slot(const FixedReportFrame& f);

// The elastic-plastic procedure of UHX-13.7 acts in the pressure cases 1
// to 3 when a shell or channel factor is not 1 (input item 1656 = 2 turns
// it off).
bool fixed_plasticity_acts(const FixedCaseSlot& s);

// The radial differential expansion page (input item 1610 = 2): T'm by
// configuration, T's,m, T'c,m, P*s, P*c and Pomega.
void fixed_report_radial_page(FixedReportFrame& f);
std::string_view fixed_mean_temp_text(int config, bool rich_text);

// The shell-band pages (a shell with a band), the effect of plasticity and
// the load-case pages of the pressures and of the terms of Pe; the tube
// stresses per case; the pressure cases recomputed with reduced moduli.
void fixed_report_band_pages(FixedReportFrame& f);
void fixed_report_tube_case_page(FixedReportFrame& f);
void fixed_report_recalc_page(FixedReportFrame& f);

// Whether the side's tubesheet is clad: a cladding material and a
// cladding thickness above 0 (component 15 front, 16 rear).
bool fixed_cladding_exists(int side);
// Data pages of a kettle shell (shell with bands) and of a cladding: the
// band materials at the shell temperature of the material page, the
// cladding, the band dimensions of both passes (the band cells take the
// reported pass's values) and the range of the band model (Division 1,
// else Division 2 key).
void fixed_band_material_page(FixedReportFrame& f, float shell_temp);
void fixed_cladding_page(FixedReportFrame& f);
void fixed_band_dimension_page(FixedReportFrame& f);
void fixed_band_applicability_page(FixedReportFrame& f, bool div2);
// The membrane stresses of the kettle shell's parts per load case, and
// the results of the flexible-joint sweep in cases 1 to 4 (component array
// 16 of component 119 = 2).
void fixed_band_stress_page(FixedReportFrame& f);
void fixed_second_sweep_page(FixedReportFrame& f);
extern const PageTable kFixedBandMaterialTable;
extern const PageTable kFixedCladdingTable;
extern const PageTable kFixedBandDimensionTable;
extern const PageTable kFixedApplicabilityTable;
extern const PageTable kFixedBandStressTable;
extern const PageTable kFixedSecondSweepTable;

extern const PageTable kFixedGeometryTable;
extern const PageTable kFixedShellTable;
extern const PageTable kFixedChannelTable;
extern const PageTable kFixedChannel25Table;
extern const PageTable kFixedElasticTable;
extern const PageTable kFixedKelvinTable;
extern const PageTable kFixedGammaTable;
extern const PageTable kFixedGammaBTable;
extern const PageTable kFixedPressureTable;
extern const PageTable kFixedFmTable;
extern const PageTable kFixedBendingTable;
extern const PageTable kFixedShearTable;
extern const PageTable kFixedTubeStressTable;
extern const PageTable kFixedShellStressTable;
extern const PageTable kFixedChannelStressTable;
extern const PageTable kFixedCaseTable;
extern const PageTable kFixedCaseStressTable;
extern const PageTable kFixedCaseForceTable;
extern const PageTable kFixedCaseMembraneTable;
extern const PageTable kFixedCasePlasticTable;
extern const PageTable kFixedJointLoadTable;
extern const PageTable kFixedCaseBendingTable;
extern const PageTable kFixedCaseShellChannelTable;
extern const PageTable kFixedBandDataTable;
extern const PageTable kFixedBandLimitTable;
extern const PageTable kFixedBandPlasticTable;
extern const PageTable kFixedLoadTermsTable;
extern const PageTable kFixedPeTermsTable;
extern const PageTable kFixedTubeCaseTable;
extern const PageTable kFixedLoadTermsD2Table;
extern const PageTable kFixedTubeCaseD2Table;
extern const PageTable kFixedRecalcTable;
extern const PageTable kFixedRadialTable;

}  // namespace hx
