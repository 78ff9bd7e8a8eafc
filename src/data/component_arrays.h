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


// --- array 19 ---------------------------------------------------------------


// --- array 20 ---------------------------------------------------------------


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


}  // namespace hx::cell
