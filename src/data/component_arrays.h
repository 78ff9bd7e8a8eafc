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
// Given knuckle radius of head k (5..7; items 564 to 566), in the length unit,
// 0 when not given; written by the shell input assignment, read by the head
// calculation in place of the knuckle from its per cent.
inline float& head_given_knuckle_radius(int k) {
    return A(16, k + 23);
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
// Inside diameter settled by the body-flange design for flange e (17..23), in
// the length unit; written by the flange joint design and the inside floating
// head, read by the named-results export (ArFlgID, which for flanges 27 and 29
// reads the cell past the end of the column).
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
// Forming strain in per cent of the neck of nozzle n (61..70), 50 t over the
// mean diameter term; written by the cylinder calculation of a rolled-plate
// neck (class 51), read by the forming-strain report.
inline float& nozzle_forming_strain(int n) {
    return A(17, n + 10);
}
// Given step depth of the tubesheet acting as a flange, k = 24 or 25: input
// item 3438 when positive, in the length unit; written by the flange input
// assignment; read by the partner thickness of the body-flange joint (given
// thickness less this depth), the flange-partner check and the
// floating-ring dimensions (it replaces ZDIMB(25)).
inline float& tubesheet_flange_given_step_depth(int k) {
    return A(17, k);
}
// Given crown radius of head k (5..7; the head's item 13), in the length
// unit, 0 when not given; written by the shell input assignment, read by the
// head calculation in place of the crown from its per cent.
inline float& head_given_crown_radius(int k) {
    return A(17, k + 23);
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
inline float& pass_lane_beyond_tube_od() { return A(18, 44); }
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
// Operating fluid weight of the shell side (s = 124) and of the tube side
// (s = 125): fluid density x volume x wetted share, in the weight unit;
// written by the weights, read by them for the operating weight and by the
// wind and seismic page.
inline float& fluid_weight(int s) { return A(18, s); }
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
// Operating weight of the vessel (item 1285 or 1765 when given), in the weight
// unit; written by the weights, read by the wind and seismic loads, the saddle
// sizing (half of it on a saddle), the export (WeightOperating) and the page.
inline float& operating_weight() { return A(19, comp::SHELL_SIDE); }
// Outside surface of the whole vessel, in the area unit; written by the
// weights, read by the wind and seismic page.
inline float& vessel_outside_surface() { return A(19, comp::TUBE_SIDE); }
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
// Insulation thickness of the vessel, in the length unit; written by the
// weights, read by the wind loads for the insulated diameter.
inline float& vessel_insulation_thickness() { return A(20, comp::SHELL_SIDE); }
// Shell-side insulation density as used (per cubic foot or cubic metre; the
// same value as array 27 (124)); written by the weights.
inline float& insulation_density_used() { return A(20, comp::TUBE_SIDE); }
// Insulation weight and extra weight of the vessel, in the weight unit;
// written by the weights, read by the wind and seismic page.
inline float& vessel_insulation_weight() { return A(20, 126); }
inline float& vessel_extra_weight() { return A(20, 127); }

// --- array 21 ---------------------------------------------------------------

// Rim of the floating tubesheet beside a recessed backing ring (ring codes
// 3, 4 of ZNO(25)): the tubesheet thickness less the ring's depth in it, raised
// to the backing-ring shear thickness the floating head requires where it is
// smaller; length unit. Written by the floating-ring dimensions; no routine
// reads it back.
inline float& floating_tubesheet_rim() {
    return A(21, 25);
}
// Cylinder length needed at the small end of a cone (1.4 sqrt(R ts)), rounded
// up to the length step; length unit. Written by the cone-to-cylinder
// junction check, read by the kettle lengths as the least shell length.
inline float& cone_small_end_zone_length() {
    return A(21, 26);
}
// Actual (overall) thickness of the packing-box flange 27 of a packed
// floating head: its plate thickness B6 plus the box depth, or dimension B1
// of the high-pressure box; length unit. Written by the standard packed-joint
// dimensions, read by the packed-joint page (as the box depth) and the
// named-results export (ArFlgActTks of flange 27).
inline float& packing_box_flange_actual_thickness() {
    return A(21, 27);
}
// Wall thickness of the tube under the fins (item 1797, else from the
// fin-tube data), the root diameter standing in array 20 (40); length unit.
// Written by the tube assignment, read by the cylinder driver (the second
// tube kind) and the cylinder page.
inline float& finned_tube_wall_under_fins() {
    return A(21, 40);
}
// 1 when the post-weld heat treatment check found a component that needs it;
// written by that check, read by the minimum design metal temperature notes.
inline float& pwht_required() {
    return A(21, 41);
}
// Edge-support condition of pass partition plate p (44 front, 45 rear): item
// 1639 (front) or item 1662 (rear, else the front's), or 1 where the
// construction welds the plate on three sides. Written by the vessel
// dimensions, the rear taking the front's.
inline float& pass_plate_edge_condition(int plate) {
    return A(21, plate);
}
// Width of the saddle wear plate as the Zick analysis took it; length unit.
// Written by the Zick saddle analysis; read by the saddle sizing, the bottom
// nozzle clearance and the calculation section's saddle repeat check (against
// array 18 (47)).
inline float& saddle_wear_plate_width() {
    return A(21, 47);
}
// Anchor-bolt material of the saddles resolved from the bolting class of item
// 1197 (1..99) by the default-material file; 0 when not resolved. Written by
// the default materials, read by the saddle anchor-bolt material choice.
inline float& saddle_anchor_bolt_class_material() {
    return A(21, 48);
}
// Anchor-bolt material of a vertical support resolved from the bolting class
// of item 1211 (1..99); 0 when not resolved. Written by the default
// materials, read by the vertical-support anchor-bolt material choice.
inline float& vertical_anchor_bolt_class_material() {
    return A(21, 49);
}
// Bolt stress allowed in the hydrostatic test for bolting b (102 floating
// head, 103 high-pressure closure): the bolting's strength in array 17 (b)
// times the test fraction (item 1117 per cent, else 0.9); stress unit.
// Written by the floating-head and closure calculations; the floating-head
// bolting quotes it in its raised-stress note.
inline float& bolting_test_stress_limit(int bolting) {
    return A(21, bolting);
}
// Added weight of item 182 (items 180, 181 stand in array 21 of 124, 125);
// weight unit. Written by the volumes and weights, read by the wind and
// seismic page.
inline float& third_added_weight() {
    return A(21, 126);
}
// Joint efficiency of the kettle cylinder as its calculation took it; written
// by the cylinder driver, read by the kettle reducer's cone junction at the
// large end.
inline float& kettle_cylinder_joint_efficiency() {
    return A(21, comp::KETTLE_CYLINDER);
}

// --- array 22 ---------------------------------------------------------------

// Test pressure of the shell side as the hydrostatic test page took it;
// pressure unit. Written by that page; no routine reads it back.
inline float& hydrotest_shell_pressure() {
    return A(22, 29);
}
// Largest external pressure of the tubes (with two tube kinds the smaller
// allowable); pressure unit. Written by the named-results export of the
// covers, cylinders and tubes (which runs before the report sections), read
// by the hydrostatic test page against the shell test pressure (message 930).
inline float& tubes_max_external_pressure() {
    return A(22, 30);
}
// Bolt circle radius of the vertical supports' base ring; length unit.
// Written by the vertical supports; no routine reads it back.
inline float& vertical_support_bolt_circle_radius() {
    return A(22, 47);
}
// -1 when the cylinder at the large end of the cone of head h (5 front, 6
// rear) is shorter than the length the junction needs (message 962).
// Written by the cone-to-cylinder junction check.
inline float& cone_large_end_short(int head) {
    return A(22, head + 44);
}
// Thickness the kettle cylinder needs for external pressure, less the
// corrosion and the allowances; length unit. Written by the cylinder driver.
inline float& kettle_cylinder_external_net_thickness() {
    return A(22, comp::KETTLE_CYLINDER);
}

// --- array 23 ---------------------------------------------------------------

// Inside diameter of head h (5 front, 6 rear, 7 shell cover) given with its
// block or taken from its cylinder; length unit. Written by the input
// assignment and its defaults (and cleared for a front head cylinder of type
// 34); read by the head calculations.
inline float& head_inside_diameter(int head) {
    return A(23, head + 3);
}
// Credit ratio of the cladding of cylinder k (1 shell, 2 front head
// cylinder): 1 when the cladding counts in full (cladding rule 2), else
// Sc / S, at most 1 (UCL-23(c)). Written by the cylinder calculation, read by
// the body-flange geometry and the fixed-tubesheet wall.
inline float& cylinder_clad_credit_ratio(int cylinder) {
    return A(23, 23 + cylinder);
}
// The first tube kind's external-pressure results where the tubes come in two
// kinds (finned tubes): allowable pressure, required thickness and largest
// length between supports (pressure and length units). Written by the
// cylinder driver, read by the named-results export of the tubes.
inline float& first_tube_kind_external_allowable() {
    return A(23, 40);
}
inline float& first_tube_kind_external_required_thickness() {
    return A(23, 41);
}
inline float& first_tube_kind_external_max_length() {
    return A(23, 42);
}
// Layout code of pass plate p (44 front, 45 rear): 2 when two of the
// channel's nozzle entries (kind 2 front, kind 8 rear) stand at 90 and 270
// degrees, 1 (front only) at 0 and 180 degrees, else item 1150. Written by
// the general input assignment; the front's is read by the tube layout set-up
// as its second arrangement code, which with the pass count sets the
// effective layout pattern.
inline float& pass_plate_layout_code(int plate) {
    return A(23, plate);
}
// Thickness at which the kettle reducer's small end first holds the external
// pressure, with its allowances; length unit. Written by the external-
// pressure calculation, read by the reducer's external junction check.
inline float& kettle_reducer_small_end_external_thickness() {
    return A(23, comp::KETTLE_REDUCER);
}
// External-pressure design length given for cylinder k (its block item 8);
// length unit. Written by the input assignment; a positive value for the
// kettle cylinder keeps the overall dimensions from setting its length.
inline float& cylinder_given_design_length(int cylinder) {
    return A(23, cylinder);
}

// --- array 24 ---------------------------------------------------------------

// Support code of the rings of the cone of head h (5 front: rings 185, 186;
// 6 rear: 187, 188) as the cone junction settled it (2 when not given).
// Written by the cone junctions; read by the calculation section, where a
// conical end (type 6) with another code is calculated with the shell.
inline float& cone_support_code(int head) {
    return A(24, head + 3);
}
// Cladding rule of the tube side (front and rear head cylinders and heads):
// 2 counts the cladding in full, else by UCL-23(c); set by the input
// assignment from the clad plate kind (item 185) and the radiography item 16.
// Read by the cylinder and head calculations and the internal-pressure page.
inline float& tube_side_cladding_rule() {
    return A(24, 10);
}
// Tube-to-tubesheet joint code of item 1012 as the bundle calculations number
// it; written by the tubesheet assignment.
inline float& tube_joint_code_remapped() {
    return A(24, 40);
}
// Projection p of the base plate beyond the web at each end of support s
// (47..50), item 1145; length unit. Written by the support assignment, read
// by the saddle sizing.
inline float& support_base_plate_projection(int support) {
    return A(24, support);
}
// Allowable-stress factor of the expansion joint's junction stresses in load
// case 2 (item 1488; 1.5 when not given). Written by the support assignment,
// read by the thick expansion-joint pages.
inline float& joint_junction_factor_case2() {
    return A(24, comp::EXP_JOINT);
}
// Allowable external pressure of the kettle reducer's small end at the
// thickness in array 23 (126); pressure unit. Written by the external-
// pressure calculation.
inline float& kettle_reducer_small_end_external_allowable() {
    return A(24, comp::KETTLE_REDUCER);
}
// Tube-side extra insulation weight (0.8 of the insulation weight, whole
// units); weight unit. Written by the volumes and weights, read by the wind
// and seismic page. The input assignment puts item 1645 (the kettle
// cylinder's ring spacing) here first; the weights overwrite it.
inline float& tube_side_extra_insulation_weight() {
    return A(24, comp::KETTLE_CYLINDER);
}

// --- array 25 ---------------------------------------------------------------

// Clad plate kind, item 185: 2 counts the cladding thickness tc in full
// (a separate layer), any other value credits it by UCL-23(c) as
// tc (1 - Sc / S); 0 when there is no cladding (item 184 = 0). Written by the
// input assignment (2 by the body-flange joint when item 185 is not given).
inline float& clad_plate_kind() {
    return A(25, 8);
}
// Clad plate standard, item 184: 0 none, 1 SA-263, 2 SA-264, 3 SA-265, 4
// other; 0 means no cladding. Written by the input assignment.
inline float& clad_plate_standard() {
    return A(25, 9);
}
// Cladding rule of the shell side (shell, kettle cylinder, shell cover), as
// tube_side_cladding_rule() with the radiography item 15.
inline float& shell_side_cladding_rule() {
    return A(25, 10);
}
// Allowable-stress factor of the expansion joint's junction stresses in load
// cases 3 and 4 (item 1489; 1.5 when not given). Written by the support
// assignment, read by the thick expansion-joint pages.
inline float& joint_junction_factor_cases34() {
    return A(25, comp::EXP_JOINT);
}

// --- array 26 ---------------------------------------------------------------

// Shell thickness handed to the end of head h (5 front, 6 rear) when the
// shell is calculated with a conical end and array 19 (h + 3) gives none;
// length unit. Written by the calculation section, read by the head
// component when there is no tube side.
inline float& end_shell_thickness(int head) {
    return A(26, head + 3);
}
// Allowable-stress factor of the expansion joint's junction stresses in the
// other load cases (item 1490; the junction's own allowable when not given).
// Written by the support assignment, read by the thick expansion-joint pages.
inline float& joint_junction_factor_other() {
    return A(26, comp::EXP_JOINT);
}

// --- array 27 ---------------------------------------------------------------

// Copy of cone_support_code(h) taken by the calculation section before it
// runs the end of head h (5 front, 6 rear) again.
inline float& end_run_cone_support_code(int head) {
    return A(27, head + 3);
}
// Number of intermediate tube supports between the baffles (type 5 baffles)
// [BafSupNumInterm]. Written by the tube spans.
inline float& intermediate_support_count() {
    return A(27, 44);
}

// --- array 28 ---------------------------------------------------------------

// Half the tube span added to a central spacing for segmental baffles (types
// 1..3: the baffle spacing ZDIME(39), else 0); length unit. Written by the
// baffle assignment, read by it and the tube spans.
inline float& tube_span_baffle_addition() {
    return A(28, 40);
}
// End lengths of the baffled zone at the front and rear head
// [BafEndLngAtFrHd, BafEndLngAtReHd]; length unit. Written by the tube spans,
// read by the named-results export.
inline float& baffle_end_length_front() {
    return A(28, 41);
}
inline float& baffle_end_length_rear() {
    return A(28, 42);
}
// Number of tube supports in the inlet space [BafSupNumIn]. Written by the
// tube spans.
inline float& inlet_support_count() {
    return A(28, 44);
}
// Largest length of the kettle reducer; length unit. Written by the head
// component, read by the overall dimensions.
inline float& kettle_reducer_largest_length() {
    return A(28, comp::KETTLE_REDUCER);
}

// --- array 29 ---------------------------------------------------------------

// End spacings of the baffles at the inlet and the outlet; length unit.
// Written by the baffle assignment, read by the tube spans, the fitting
// locations and the tubesheet tube field.
inline float& baffle_inlet_end_spacing() {
    return A(29, 41);
}
inline float& baffle_outlet_end_spacing() {
    return A(29, 42);
}
// Position of shell nozzle n (4, 5, 6: first, central, last beside the
// central baffles) of split and double-split flow, from the front tubesheet;
// length unit (arrays 29..31 of 43). Written and read by the fitting
// locations.
inline float& split_flow_nozzle_position(int n) {
    return A(25 + n, 43);
}
// Number of tube supports in the outlet space [BafSupNumOut]. Written by the
// tube spans.
inline float& outlet_support_count() {
    return A(29, 44);
}
// Circumferential joint efficiency given for the kettle cylinder (its block
// item 13, item 563). Written by the input assignment, read by the joint
// efficiency.
inline float& kettle_cylinder_given_circ_efficiency() {
    return A(29, comp::KETTLE_CYLINDER);
}

// --- array 30 ---------------------------------------------------------------

// Longest unsupported tube span (TEMA RCB-4.52) as the baffle assignment
// settles it: 2 x the baffle spacing for segmental baffles, the spacing for
// other types, widened for split flows and divided by the supports of type 5
// baffles; length unit. Read by the tube spans.
inline float& tube_unsupported_span() {
    return A(30, 40);
}
// Central baffle spacing of split and double-split flow (e or l)
// [BafSpcCenInOut]; length unit. Written by the baffle assignment.
inline float& baffle_central_spacing() {
    return A(30, 41);
}
// Central spacing at the shell centre of double-split flow (m, item 1263)
// [BafSpcCenHShl]; length unit. Written by the baffle assignment, read by the
// fitting locations.
inline float& baffle_centre_spacing() {
    return A(30, 42);
}
// Tube supports at the central nozzle (item 1261, at least 1)
// [SuppNumCenNoz]. Written by the baffle assignment.
inline float& central_nozzle_support_count() {
    return A(30, 44);
}
// Gasket factor y of the pass-partition rib (item 962), the rib's m standing
// in array 18 (48); stress unit. Written by the flange assignment, read by
// the flange joint designs and the flange page.
inline float& rib_gasket_y() {
    return A(30, 48);
}
// Density of water in the job's units (62.4 US customary, 1000 otherwise).
// Written by the general input assignment, read by the wind and seismic and
// hydrostatic test pages where no fluid density is given.
inline float& water_density() {
    return A(30, 127);
}

// --- array 31 ---------------------------------------------------------------

// Shell thickness as given (item 456); length unit. Written by the shell
// assignment; read by the shell-cover weld and the calculation section.
inline float& shell_given_thickness() {
    return A(31, 8);
}
// End allowance of a floating head S or T (item 298, else 12 in or 300 mm),
// kept where item 298 is given or item 297 is not 2; length unit. Written by
// the baffle assignment.
inline float& floating_head_end_allowance() {
    return A(31, 41);
}
// Distance from the front tubesheet face to the first baffle: tubesheet
// thickness less ZDIMC(11) plus the inlet spacing; length unit. Written by
// the tube spans.
inline float& first_baffle_position() {
    return A(31, 42);
}
// Tube supports at the shell centre of double-split flow (item 1260, at
// least 1) [SuppNumatCenHShl]. Written by the baffle assignment.
inline float& shell_centre_support_count() {
    return A(31, 44);
}
// Expansion-joint material or material class of item 199; a class (1..99) is
// resolved by the default-material file. Written by the support assignment,
// read and resolved by the default materials.
inline float& exp_joint_given_material() {
    return A(31, comp::EXP_JOINT);
}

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
// design then allows 10 % of the wall as under-tolerance when item 216 gives
// none), 2 minimum wall (the tube weight takes 1.08 times the wall).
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
