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


// --- array 17 ---------------------------------------------------------------


// --- array 18 ---------------------------------------------------------------


// --- array 19 ---------------------------------------------------------------


// --- array 20 ---------------------------------------------------------------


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


}  // namespace hx::cell
