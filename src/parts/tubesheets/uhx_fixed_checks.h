// The check tables of the ASME fixed-tubesheet analysis (UHX-13) that the
// end-of-run checks read: each stress of the final run of a design call
// beside the allowable the analysis held it against, by sweep, side, load
// case and pass.
#pragma once

namespace hx::uhx13 {

// Fills the side's cells of every check table from the per-case arrays of
// FIXED_TS_RESULTS (all four sweeps); a (side, case, pass) the analysis did
// not compute in this run holds 0 in every table.
void fill_check_tables(int side);

}  // namespace hx::uhx13
