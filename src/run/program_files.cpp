#include "run/program_files.h"

#include <algorithm>
#include <array>

#include "data/engine_state.h"
#include "run/file_units.h"
#include "run/language.h"

namespace hx {

namespace {

// Written by the build from the list of files it lays out in the program
// folder (data/CMakeLists.txt).
constexpr std::string_view kProgramFiles[] = {
#include "program_files.inc"
};

// The data files that the run opens in the job folder first, then in the
// program folder (the standard data files, the horizontal-support table and
// the default-material files): a copy in the job folder serves the run.
constexpr std::array<std::string_view, 9> kJobFolderFirst = {"N_STDOPR", "N_STDLAB", "N_STDMTL",
                                                             "N_HORSUP", "N_MTLDEF", "N_MTLCDP",
                                                             "N_MTLDIN", "N_MTLJIS", "N_MTLEN"};

bool is_present(const std::string& path) {
    return !path.empty() && file_exists(path.c_str()) != 0;
}

}  // namespace

std::span<const std::string_view> program_files() {
    return kProgramFiles;
}

std::string missing_program_file() {
    std::string folder(engine().paths.program_folder.trimmed());
    if (!folder.empty() && folder.back() != '/') folder += '/';
    for (const std::string_view relative : kProgramFiles) {
        const std::size_t slash = relative.find_last_of('/');
        const std::size_t dot = relative.find_last_of('.');
        const bool pda = relative.starts_with("DAT/PDA/") && relative.ends_with(".PDA");
        if (!pda || slash == std::string_view::npos || dot < slash) {
            const std::string path = folder + std::string(relative);
            if (!is_present(path)) return path;
            continue;
        }
        // A data file of DAT/PDA is sought as the run's opens seek it: a
        // private database in the private-database folder first, and some
        // files in the job folder first.
        const std::string_view name = relative.substr(slash + 1, dot - slash - 1);
        const std::string path = RESOLVE_DATA_PATH(name, "PDA", 1);
        if (is_present(path)) continue;
        const bool job_first = std::find(kJobFolderFirst.begin(), kJobFolderFirst.end(), name) !=
                               kJobFolderFirst.end();
        if (job_first && is_present(RESOLVE_DATA_PATH(name, "PDA", 2))) continue;
        return path;
    }
    return {};
}

}  // namespace hx
