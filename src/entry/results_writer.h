// The results file: named results and messages appended as text lines, which
// the host reads back after the run.
#pragma once

#include <string_view>

namespace hx {

// Open the results file for appending; when it cannot be opened every write
// of the run is skipped. Returns whether it is open.
bool open_results_file(const char* path);
void close_results_file();

// "name,\"text\",0": a text result (nothing when the text begins with a blank).
void write_result_text(std::string_view name, std::string_view text);

}  // namespace hx
