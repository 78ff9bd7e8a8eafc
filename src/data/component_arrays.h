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


}  // namespace hx::cell
