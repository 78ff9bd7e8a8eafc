// The run environment: the paths of the design-run call, run services by
// action code, folder getters and console lines to the host.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hx {

// Store the texts of the design-run call in RUN_PATHS (cut or blank-padded)
// and ask the host for the private-database folder.
void SET_HOST_PATHS(std::string_view program_folder, std::string_view scratch_folder,
                    std::string_view job_folder, std::string_view run_code,
                    std::string_view job_name, std::string_view run_options,
                    std::string_view output_name);

// Pass one line (at most 80 characters) to the host's console.
void SEND_HOST_LINE(std::string_view text);

// Status line to the host (level 1 section and routine lines, 2 per
// component, 3 inside an iteration).
void host_status_line(int64_t level, std::string_view text);

}  // namespace hx
