// The run images that the calculation and output sections write into the
// scratch folder (unformatted sequential records), and the one they read back.
#pragma once

namespace hx {

// FORT63: one record of the 100 option words (400 bytes) followed by the 6200
// cells of the Master Array and the component arrays (24800 bytes).
bool write_model_image_fort63();
// FORT67: the first block of AUX_RUN_RECORDS (40 cells, 160 bytes), written
// and read back.
bool write_aux_image_fort67();
bool read_aux_image_fort67();
// FORT55: the record-store directory, the 300 first-record numbers and then
// the 300 record counts as 8-byte integers (4800 bytes).
bool write_record_dir_fort55();

}  // namespace hx
