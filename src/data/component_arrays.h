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
