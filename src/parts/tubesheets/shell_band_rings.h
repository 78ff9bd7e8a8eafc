// The two ring components of the shell (183, 184) in the fixed-tubesheet
// analysis of a kettle shell: the ring design of Appendix 1-5 / 1-8 again
// for one load case with the caller's buffers kept (B_SHELL_BANDS), and the
// saving and restoring of the two components' Master Array cells around
// the analysis' temporary use of them (B_SHELL_BAND_SWAP).
#pragma once

#include <cstdint>

#include "data/cells.h"

namespace hx {

// Runs the ring check of components 183 (large end, with the kettle
// cylinder and the cone records) and 184 (small end, with the shell and the
// cone records) for the load value, files the case block `case_index`
// (1..8) of SHELL_BAND_DATA and stores record 183 (the second run's ring
// result). The read and write buffers and CALC_ARGS words 1 to 500 are the
// caller's again afterwards.
void B_SHELL_BANDS(float load, int64_t case_index);

// First call of the run: saves ZTKS, ZDIMA, ZDIMG, ZNO, ZOD and ZMAT of
// components 183 and 184; every later call puts them back and clears
// STIFF_RING_DATA words 115 and 116.
void B_SHELL_BAND_SWAP();

// Files the case block `case_index` (1..8) of SHELL_BAND_DATA as
// B_SHELL_BANDS does, from a given ring result (100 words) and
// STIFF_RING_DATA block (200 words).
void B_SHELL_BAND_COPY(const Cells<float, 100>& ring_result, const Cells<float, 200>& ring_data,
                       int64_t case_index);

}  // namespace hx
