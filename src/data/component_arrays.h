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
