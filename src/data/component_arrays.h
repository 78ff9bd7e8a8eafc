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
