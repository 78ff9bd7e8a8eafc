// Named cells of the further component arrays (columns 16..31 of the Master
// Array table, array c (k) = cell 200 (c - 1) + k) and of Master Array cells
// of components that have no constant in data/components.h. Each accessor
// returns the cell itself, so a routine reads and writes it by name; the cell
// numbers stand only here (and in data/general_cells.h for the general-data
// pseudo-components). One name per cell: grep this file before adding one.
//
// Each accessor says what the cell holds, its unit, and which routine writes
// it and which read it.
#pragma once

#include "data/access.h"
#include "data/components.h"

namespace hx::cell {

// --- array 16 ---------------------------------------------------------------


// Overall length of body flange f (17..23): its thickness plus its hub length,
// in the length unit; written by the body-flange joint design, read by the
// vessel dimensions (the front pass-partition plate's position).
inline float& body_flange_overall_length(int f) {
    return A(16, f);
}
// Given thickness of the tubesheet acting as a flange, k = 24 (front) or 25
// (rear): input item 3437 when positive, in the length unit, else 0. Written
// by the flange input assignment and, for a floating head whose rear
// tubesheet outgrows component 25, by the calculation section's thickness
// test; read by the tubesheet-extension rigidity check, the partner
// thickness of the body-flange joint, the floating-head backing ring and the
// floating-ring dimensions (0: the thickness is designed).
inline float& tubesheet_flange_given_thickness(int k) {
    return A(16, k);
}
// 1 when a flange rigidity index above 1 was kept silent (rigidity option,
// item 142, is 1, or item 1105 is 2) instead of giving warning 491; written
// by the flange rigidity page; no routine reads it.
inline float& flange_rigidity_over_limit_noted() {
    return A(16, 26);
}
// Inside diameter of the cylinder at the packed joint of a packed floating
// head (the rear head cylinder's inside diameter, or its outside diameter
// less twice its thickness), in the length unit; written by the packed-joint
// design, read by the floating-tubesheet data as the channel diameter.
inline float& packed_joint_cylinder_inside_diameter() {
    return A(16, 27);
}
// Tube metal temperature (input item 1672), in the temperature unit; copied
// by the tube calculation, read by the tubes' cylinder calculation, which
// warns (765) when it lies beyond the tube design temperature.
inline float& tube_metal_temperature() {
    return A(16, 41);
}
// Second tube temperature (input item 1673), copied unchanged by the tube
// calculation; no routine reads it.
inline float& tube_second_temperature() {
    return A(16, 42);
}
// Corrosion allowance of the tubes (input item 1491 when positive, else 0),
// in the length unit; written by the tubes' cylinder calculation and kept or
// cleared with the hydrostatic-test items by the general defaults; read by
// the U-bend page.
inline float& tube_corrosion_allowance() {
    return A(16, 43);
}
// Width of the pass lane beside the pass-partition plate, in the length
// unit; written by the bundle layout, read by the partition-groove check of
// the vessel dimensions (warning 906 when the plate and its clearance do not
// fit).
inline float& pass_lane_width() {
    return A(16, 44);
}
// Restart request of the calculation section: 1 asks for one restart from
// the top (with the expansion joint switched on); written by the ASME
// fixed-tubesheet analysis when a thickness limit stops it, cleared by that
// analysis and by the section; read by the tubesheet section and the
// fixed-tubesheet driver, which end their pass at once while it is 1.
inline float& section_restart_request() {
    return A(16, 46);
}
// Zick saddle angle alpha of the first saddle (radians as the analysis
// holds it); written by the Zick saddle analysis, read by the saddle sizing.
inline float& saddle_zick_alpha() {
    return A(16, 47);
}
// Effective width of the shell band over the saddle, b + 1.56 sqrt(t R), in
// the length unit; written by the Zick saddle analysis, read by the saddle
// report.
inline float& saddle_effective_band_width() {
    return A(16, 48);
}
// Length of the cylinder at the small end of the conical head h (5 front,
// 6 rear): the end nozzle's standout less its flange length, in the length
// unit; written by the nozzle elevations (head type 25), read by the cone
// junction check (small end) and the cone junction report. With the large
// end's length it asks the calculation section to run that end again.
inline float& cone_small_end_cylinder_length(int h) {
    return A(16, h + 44);
}
// Nozzle at the top of a vertical exchanger (item 203 = 1): 1 when a front
// nozzle (location 3 or 4) is the top one, 2 a rear nozzle (6 or 7), 0 none
// marked; written by the nozzle position check of the input assignment, read
// by the tube spans (the end spans swap for 1).
inline float& top_nozzle_end() {
    return A(16, 74);
}
// Longitudinal joint efficiency E of cylinder k (1 shell, 2 and 3 the head
// cylinders, 4 the shell cover cylinder), as the cylinder calculation used
// it; written by the cylinder calculation, read by the saddle and Division 2
// saddle checks, the kettle cone, the body-flange neck check, the
// high-pressure closure's groove and the fixed-tubesheet shell checks and
// their pages (taken as 1 when not above 0).
inline float& cylinder_joint_efficiency(int k) {
    return A(16, 100 + k);
}
// Forming strain in per cent of cylinder or head k (1..7), 50 t over the
// mean diameter term for a cylinder, 75 t / (0.5 t + Rf) for a head; written
// by the cylinder and head calculations, read by the forming-strain report.
inline float& forming_strain(int k) {
    return A(16, 107 + k);
}
// Chart factor of the flanged-and-flued expansion joint, corroded, from the
// joint analysis; read by the TEMA fixed-tubesheet factors page.
inline float& joint_chart_factor_corroded() {
    return A(16, comp::EXP_JOINT);
}
// Corrosion allowance of the conical reducer of a conical-shell (kettle)
// exchanger (shell type 60), in the length unit; written by the conical head
// calculation at its small end, read by the kettle shell stiffness (pass 1).
inline float& kettle_reducer_corrosion_allowance() {
    return A(16, 120);
}
// Inside diameter settled by the body-flange design for flange e (17..23, 27,
// 29), in the length unit; written by the flange joint design and the inside
// floating head, read by the named-results export (ArFlgID).
inline float& flange_settled_inside_diameter(int e) {
    return A(16, e + 174);
}

// --- array 17 ---------------------------------------------------------------


// Cover thickness required by the high-pressure closure, in the length unit;
// written by the closure design, read by the covers export.
inline float& closure_cover_required_thickness() {
    return A(17, 8);
}
// Equivalent pressure Pe of the external loads on the flange and on its
// mating flange (the last gasket trial), in the pressure unit; written by the
// designed-flange stress calculation; no routine reads them.
inline float& flange_equivalent_pressure() {
    return A(17, 9);
}
inline float& mating_flange_equivalent_pressure() {
    return A(17, 10);
}
// Given step depth of the tubesheet acting as a flange, k = 24 or 25: input
// item 3438 when positive, in the length unit; written by the flange input
// assignment; read by the partner thickness of the body-flange joint (given
// thickness less this depth), the flange-partner check and the
// floating-ring dimensions (it replaces ZDIMB(25)).
inline float& tubesheet_flange_given_step_depth(int k) {
    return A(17, k);
}
// 1 when the bolt-spacing limit 2 d + t was selected (item 291 = 2, or item
// 291 = 0 with item 131 = 2), else 0 for 6 t / (m + 0.5) + 2 d; written by
// the flange thickness calculation, read by the flange report and the moment
// page for the formula shown.
inline float& bolt_spacing_second_limit() {
    return A(17, 26);
}
// Thickness of the rear head cylinder at the packed joint (its given
// thickness, array 19 (3), when positive), in the length unit; written by the
// packed-joint design, read by the floating-tubesheet data as the channel
// thickness.
inline float& packed_joint_cylinder_thickness() {
    return A(17, 27);
}
// Pressure class of standard body flange f (17..23); written by the
// body-flange section (the pair 17 and 21 and the equalised pairs take the
// larger), read by the standard body-flange dimensions.
inline float& body_flange_pressure_class(int f) {
    return A(17, f + 14);
}
// Wall under-tolerance of the tubes (item 216 when positive; 10 % of the
// wall for a tube with ZDIMH(37) = 1), in the length unit; written by the
// tubes' cylinder calculation, read by it for the rated wall.
inline float& tube_wall_under_tolerance() {
    return A(17, 43);
}
// Width of the pass-partition rib of pass plate k (44 front, 45 rear): the
// plate's ZDIMG when given, else 1/4 in (3/8 in from a 24 in shell); in the
// length unit; written by the body-flange section and the inside floating
// head, read by the body-flange joint for the rib's gasket width.
inline float& pass_partition_rib_width(int k) {
    return A(17, k);
}
// 1 when the ASME fixed-tubesheet analysis passed its thickness limit and
// went on with the rounded controlling thickness as a given one (item 1376 =
// 1, warning 149); read by the tubesheet stress limits, which then give no
// warning 785.
inline float& fixed_tubesheet_limit_thickness_taken() {
    return A(17, 46);
}
// Zick saddle angle beta of the first saddle (degrees); written by the Zick
// saddle analysis, read by the saddle sizing.
inline float& saddle_zick_beta() {
    return A(17, 47);
}
// Length of the cylinder at the large end of the conical head h (5 front, 6
// rear): the head cylinder's length ZDIMA(2) or ZDIMA(3); written by the
// nozzle elevations (head type 25), read by the cone junction check (large
// end, warning 962) and with the small end's length by the calculation
// section's re-run request.
inline float& cone_large_end_cylinder_length(int h) {
    return A(17, h + 44);
}
// Room-temperature yield strength of the material of bolting b (101..106,
// 131..140), in the stress unit (material header word 20); written by the
// flange material set-up, the inside floating head and the high-pressure
// closure; the test limit of the bolting (array 21) is a fraction of it, and
// the floating-head gasket check takes 0.4 and 0.7 of it as the bolt stress
// limits.
inline float& bolting_room_yield(int b) {
    return A(17, b);
}
// Chart factor of the flanged-and-flued expansion joint, new, from the joint
// analysis; read by the TEMA fixed-tubesheet factors page.
inline float& joint_chart_factor_new() {
    return A(17, comp::EXP_JOINT);
}

// --- array 18 ---------------------------------------------------------------
// Cover thickness of the high-pressure closure (front head type 34), the
// needed thickness plus allowance rounded up, in the length unit; written by
// the closure design, read by the cover export (array 17 (8) holds the
// needed thickness).
inline float& closure_cover_thickness() { return A(18, 8); }
// Bolt load W of body flange f (17..23; 18 the floating-head flange), in the
// force unit; written by the flange joint design and the floating-head
// flange, read by the tubesheet designs as the flange load on the tubesheet.
inline float& flange_bolt_load(int f) { return A(18, f); }
// Turnaround flow area inside the dished rear cover (ADISH), in the area
// unit; written by the rear-cover flow-area check.
inline float& turnaround_flow_area() { return A(18, 26); }
// Calculated thickness of the rear head cylinder for rear head types 41..49,
// in the length unit, before it is raised to the given one; written by the
// cylinder calculation, read by the cylinder driver, which keeps the wall at
// least this plus the groove allowance (5/16 in or 8 mm).
inline float& rear_cylinder_calculated_thickness() { return A(18, 27); }
// Reinforcement choice of the shell-side and tube-side nozzles (items 1605
// and 1606, raw): 2 asks for a thicker neck in place of a pad; written by the
// final assignment, read by the opening reinforcement and the pipe schedules.
inline float& shell_nozzle_reinforcement_choice() { return A(18, 28); }
inline float& tube_nozzle_reinforcement_choice() { return A(18, 29); }
// Neck-thickening state left by the opening reinforcement (1 the neck wall at
// its bound, 2 a thicker hub neck in place of a pad); when positive it stands
// for the job's choices above in the pipe schedules' pad rule.
inline float& neck_thickening_state() { return A(18, 30); }
// Pass-lane width of the tube layout beyond the tube OD (item 1166 when
// positive), in the length unit; written by the stationary-tubesheet set-up,
// read by the floating-tubesheet geometry (lane = tube OD + this).
inline float& pass_lane_width() { return A(18, 44); }
// Tube-to-tubesheet joint code as given (item 1012 when positive); written
// by the tubesheet assignment.
inline float& given_tube_joint_code() { return A(18, 46); }
// Saddle wear plate width settled by the saddle sizing, in the length unit;
// read by Zick's analysis, the saddle placement and the saddle repeat test of
// the calculation section (array 21 (47) holds the width of the analysis).
inline float& sized_wear_plate_width() { return A(18, 47); }
// Gasket factor m of the pass-partition rib (item 963, raw); written by the
// flange assignment, read by the flange joint design, the inside floating
// head and the flange page (array 30 (48) holds the rib's y).
inline float& pass_rib_gasket_m() { return A(18, 48); }
// Flanged-extension diameter of tubesheet ts (11 front, 12 rear), 0 when
// there is no separate extension, in the length unit; written by the
// tubesheet checks, read by the tubesheet designs and their pages.
inline float& tubesheet_extension_diameter(int ts) { return A(18, ts + 38); }
// Outside diameter of the expansion element as given to the TEMA
// fixed-tubesheet design, in the length unit; written by it, read by the
// flanged-and-flued joint as the largest diameter allowed.
inline float& given_expansion_element_od() { return A(18, comp::EXP_JOINT); }
// Water weight of the shell side (s = 124) and of the tube side (s = 125),
// volume x water density, in the weight unit; written by the weights.
inline float& water_weight(int s) { return A(18, s + 2); }

// --- array 19 ---------------------------------------------------------------
// Thickness given for head or cover k (5, 6, 7; 126 the kettle reducer, whose
// cell array 19 (129) the wind loads later take over), item 7 of its block,
// in the length unit; written by the head assignment, read by the end
// drivers (0: the cover takes the shell's thickness).
inline float& given_head_thickness(int k) { return A(19, k + 3); }
// Page pass toggle of the fixed-tubesheet pages when both passes are reported
// (item 331 = 2): 0, 1, 2 in turn; kept by the fixed-tubesheet report.
inline float& fixed_report_pass_toggle() { return A(19, 24); }
// Backing-ring thickness of the floating head, in the length unit; written by
// the floating-head cover ring design.
inline float& backing_ring_thickness() { return A(19, 25); }
// Flow area of one tube pass (AONEPA), in the area unit; written by the
// rear-cover flow-area check.
inline float& one_pass_flow_area() { return A(19, 26); }
// Table dimension B7 of the packed joint's row, in the length unit; written by
// the packed joint of the axial rear nozzle.
inline float& packed_joint_b7() { return A(19, 27); }
// Thickness given for pass-partition plate p (44 front, 45 rear; items 1257
// and 1258 when positive), in the length unit; written by the general
// assignment.
inline float& given_pass_plate_thickness(int p) { return A(19, p); }
// Number of saddle ribs asked for by the support dimensions; read by the
// saddle sizing (warning 695 when above the ribs given).
inline float& saddle_rib_count() { return A(19, 47); }
// Cover k (5, 6, 7) designed as a cylinder: 1 when its material code is in
// the cover code list; written by the final assignment, read by the end and
// shell drivers.
inline float& cover_as_cylinder(int k) { return A(19, k + 43); }
// Under design-code selector 4, a 2 makes the kettle reducer and the shell at
// least as thick as the kettle cylinder whatever the reducer angle; read by
// the kettle driver. No routine writes it.
inline float& kettle_thickness_rule() { return A(19, 120); }
// Outside surface of the shell side (s = 124) and of the tube side (s = 125),
// in the area unit; written by the weights, read by the wind and seismic page.
inline float& outside_surface(int s) { return A(19, s + 2); }

// --- array 20 ---------------------------------------------------------------
// Dish offset of the floating-head cover (the flange depth of cover type 5),
// in the length unit; written by the floating-head cover calculation (0 for a
// welded cover flange), read by the rear-cover flow areas and the export
// (IFHDishOffset).
inline float& floating_head_dish_offset() { return A(20, 25); }
// Design factor FS of the Division 2 buckling allowable of the shell; written
// by the Division 2 external-pressure calculation, read by the shell-buckling
// check under the design loads (array 20 (3) holds Fha).
inline float& shell_buckling_design_factor() { return A(20, 26); }
// Bore of the packing box flange of the packed joint: the reference diameter
// plus the thickness increment (US customary) or plus 2, in the length unit;
// written by the packed joint, read by the standard flange page.
inline float& packing_box_bore() { return A(20, 27); }
// Root diameter of a finned tube (item 1796 with item 1797, else from the fin
// data), in the length unit; written by the tube assignment, read by the
// cylinder driver for the finned section (array 21 (40) the wall under the
// fins).
inline float& fin_root_diameter() { return A(20, 40); }
// Tube type as entered (item 1127, raw); written by the tube assignment, read
// by the fin-tube data.
inline float& entered_tube_type() { return A(20, 41); }
// Nominal size of the tube-to-tubesheet weld: the tube wall, or 1.4 times it
// for joint types 5 and 9, in the length unit; written by the tube
// calculations, read by the tube weld page.
inline float& tube_weld_size() { return A(20, 42); }
// 1 when the saddles are still overstressed after Zick's analysis, else 0;
// read by the calculation section (warning 46) and message 335.
inline float& saddles_overstressed() { return A(20, 47); }
// Insulation weight and extra weight of the vessel, in the weight unit;
// written by the weights, read by the wind and seismic page.
inline float& vessel_insulation_weight() { return A(20, 126); }
inline float& vessel_extra_weight() { return A(20, 127); }

// --- array 21 ---------------------------------------------------------------

// --- array 22 ---------------------------------------------------------------

// --- array 23 ---------------------------------------------------------------

// --- array 24 ---------------------------------------------------------------

// --- array 25 ---------------------------------------------------------------

// --- array 26 ---------------------------------------------------------------

// --- array 27 ---------------------------------------------------------------

// --- array 28 ---------------------------------------------------------------

// --- array 29 ---------------------------------------------------------------

// --- array 30 ---------------------------------------------------------------

// --- array 31 ---------------------------------------------------------------

// --- Master Array cells (columns 1..15) of components without a constant ----
// Front and rear tube projections beyond the tubesheet faces, in the length
// unit, ZDIMG(37) and ZDIMI(37) [TubeProjFrTsh, TubeProjReTsh]: set by the
// tube assignment (0 for item 1017 = 2) and the tube calculations (the weld
// fillet, item 1136, item 282; the rear one takes the front one when a rear
// tubesheet exists); read by the overall dimensions, volumes, tube spans,
// kettle lengths and the tubesheet designs.
inline float& front_tube_projection() {
    return ZDIMG(37);
}
inline float& rear_tube_projection() {
    return ZDIMI(37);
}
// Tube wall as given, ZDIMH(37) (item 1130): 1 average wall (the tube
// cylinder then takes a 10 % under-tolerance), 2 minimum wall (the tube
// weight takes 1.08 times the wall).
inline float& tube_wall_kind() {
    return ZDIMH(37);
}
// Lengths of the spacer groups n = 1..4, ZDIMA(42)..ZDIMD(42), whose counts
// stand in ZDIMA(41)..ZDIMD(41): group 1 twice the baffle spacing and group 2
// the spacing (bundle design); no routine writes groups 3 and 4. Read by the
// bundle weight.
inline float& spacer_length(int n) {
    return n == 1 ? ZDIMA(42) : n == 2 ? ZDIMB(42) : n == 3 ? ZDIMC(42) : ZDIMD(42);
}
// The three thicknesses n = 1..3 that the pass-partition design returns for
// the rear pass plate, ZDIMF(42)..ZDIMH(42): written by the vessel
// dimensions; no routine reads them.
inline float& rear_pass_plate_thickness(int n) {
    return n == 1 ? ZDIMF(42) : n == 2 ? ZDIMG(42) : ZDIMH(42);
}
// Joint efficiency given for cylinder or head k (1..7), ZDIMF(100 + k): block
// item 9 of cylinders 1..4 and item 27 of heads 5..7 (cylinder and head
// assignment); the cylinder design takes it in place of its default.
inline float& given_joint_efficiency(int k) {
    return ZDIMF(100 + k);
}
// Expansion-joint cylinder 114 + j (j = 1, 2) taken from dome slot j: the
// slot's dome-head thickness (item 2834 + j) in ZDIMJ(112 + j) and the
// cylinder's own thickness in ZDIMI(112 + j), written by the nozzle
// assignment. The support and joint assignment writes the same four cells
// again from items 2835..2839 when they are positive, with the two kinds
// the other way round. No routine reads them.
inline float& joint_cylinder_head_thickness(int j) {
    return ZDIMJ(112 + j);
}
inline float& joint_cylinder_thickness(int j) {
    return ZDIMI(112 + j);
}
// Element axial length of the expansion joint, ZDIMD(120): set when empty by
// the flanged-and-flued joint design or, from the joint record, by the
// fixed-tubesheet driver.
inline float& joint_element_axial_length() {
    return ZDIMD(120);
}
// Convolution pitch q of the bellows, in the length unit, ZDIMI(120): item
// 1400 (cleared again when not given before the calculation restarts for a
// required joint), else set by the bellows design; read by the bellows and
// fixed-tubesheet designs and the named-results export.
inline float& bellows_convolution_pitch() {
    return ZDIMI(120);
}
// Material of the bellows reinforcing ring and collar, ZDIMJ(120) (item
// 1380, change code "EJRM"): a class 1..100 is resolved by the default
// materials.
inline float& bellows_ring_material() {
    return ZDIMJ(120);
}
// Height of the untubed segment beside the tube field, ZDIMI(186): set by the
// bundle layout, when still empty, to the largest of the layout's top, bottom
// and side clearances; read by the untubed-segment check of the tubesheet.
inline float& untubed_segment_height() {
    return ZDIMI(186);
}

}  // namespace hx::cell
