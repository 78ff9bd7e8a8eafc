// The debug streams of the designed-flange calculation: "SPFL.TMP" (the
// search records, switched on by "SPFL" as the second word of the first
// option row) and "FLOA.TMP" (the flange load routine's entry and exit
// dumps, "FLOA" as the first word). Each is its own file in the run's
// scratch folder, never in the process's current folder; the scratch folder
// is removed at the end of the run unless the host asks to keep it.
#pragma once

#include <string>
#include <string_view>

namespace hx {

bool spfl_debug_on();
bool floa_debug_on();

// Path of a debug file in the run's scratch folder; empty when the run has
// no scratch folder.
std::string flange_debug_path(std::string_view name);

// Append one record to "SPFL.TMP"; the first record of a run starts the file.
void write_spfl_record(std::string_view text);

// One "FLOA.TMP" record: at entry the file is started, at exit appended.
void write_floa_record(std::string_view text, bool entry);

}  // namespace hx
