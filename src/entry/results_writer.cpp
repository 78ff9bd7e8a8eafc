#include "entry/results_writer.h"

#include <cstdio>
#include <string>

#include "data/engine_state.h"

namespace hx {

bool open_results_file(const char* path) {
    ENTRY_STATE& e = engine().entry;
    if (e.results_file) std::fclose(e.results_file);
    e.results_file = (path && *path) ? std::fopen(path, "a") : nullptr;
    return e.results_file != nullptr;
}

void close_results_file() {
    ENTRY_STATE& e = engine().entry;
    if (e.results_file) std::fclose(e.results_file);
    e.results_file = nullptr;
}

void write_result_text(std::string_view name, std::string_view text) {
    std::FILE* f = engine().entry.results_file;
    if (!f || text.empty() || text.front() == ' ') return;
    std::string t(text.substr(0, 127));
    std::string out;
    for (char c : t) {
        if (c == '"')
            out += "in";
        else
            out += c;
    }
    std::fprintf(f, "%s,\"%s\",0\n", std::string(name.substr(0, 127)).c_str(), out.c_str());
}

}  // namespace hx
