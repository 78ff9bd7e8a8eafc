// The run images: scratch files of the run's input, texts and run-control
// cells, written by run set-up and the sections for a later reader.
#pragma once

#include <string_view>

namespace hx {

// FORT61: the input items and change-code lines; the option lines and job
// texts; the 20 texts of 40 characters; with_output_texts adds the record of
// the output section (the 50 texts of 40 characters of array 15081).
bool write_run_image_fort61(bool with_output_texts);
// FORT67 (unit 67, first block of the auxiliary run records) or FORT68
// (unit 68, second block); failures are not reported.
void write_aux_run_image(int unit);
// FORT69: run-control cells 1..604, opened with the given open code.
bool write_run_control_image(std::string_view open_code);

}  // namespace hx
