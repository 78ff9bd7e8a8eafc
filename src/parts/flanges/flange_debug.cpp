/*
 * Writes debug records to text files in the run's scratch folder, each call opening, writing and
 * closing the file so a record is complete on return. Without a scratch folder, or when the file
 * cannot be opened, the record is dropped silently.
 */
#include "parts/flanges/flange_debug.h"

#include <fstream>

#include "data/engine_state.h"

namespace hx {

bool spfl_debug_on() {
    return engine().option_words.at(1, 2).equals("SPFL");
}
bool floa_debug_on() {
    return engine().option_words.at(1, 1).equals("FLOA");
}

std::string flange_debug_path(std::string_view name) {
    std::string folder = engine().paths.scratch_folder.str();
    if (folder.empty()) return {};
    if (folder.back() != '/') folder += '/';
    return folder + std::string(name);
}

namespace {
void write_record(std::string_view name, std::string_view text, bool start) {
    const std::string path = flange_debug_path(name);
    if (path.empty()) return;
    std::ofstream out(path,
                      start ? std::ios::out | std::ios::trunc : std::ios::out | std::ios::app);
    if (out) out << text << '\n';
}
}  // namespace

void write_spfl_record(std::string_view text) {
    auto& t = engine().flange_tables;
    // The started flag sits in the engine state: clear, it truncates the file; set, it appends.
    write_record("SPFL.TMP", text, !t.spfl_started);
    t.spfl_started = true;
}

void write_floa_record(std::string_view text, bool entry) {
    write_record("FLOA.TMP", text, entry);
}

}  // namespace hx
