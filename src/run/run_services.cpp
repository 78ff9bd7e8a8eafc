#include "run/run_services.h"

#include <cstring>

#include "data/engine_state.h"
#include "runhost.h"

namespace hx {

void SET_HOST_PATHS(std::string_view program_folder, std::string_view scratch_folder,
                    std::string_view job_folder, std::string_view run_code,
                    std::string_view job_name, std::string_view run_options,
                    std::string_view output_name) {
    RUN_PATHS& p = engine().paths;
    p.program_folder = program_folder;
    p.scratch_folder = scratch_folder;
    p.job_folder = job_folder;
    p.run_code = run_code;
    p.job_name = job_name;
    p.run_option_text = run_options;
    p.output_name = output_name;
    // The host names the private-database folder; the field is blanked after
    // the count it wrote, and a count outside 0..256 writes nothing.
    char buf[256];
    const int64_t n = runhost_private_db_folder(buf, sizeof buf);
    p.private_db_folder = std::string_view(buf, n > 0 && n <= 256 ? static_cast<size_t>(n) : 0);
}

void SEND_HOST_LINE(std::string_view text) {
    char buf[81];
    const std::size_t n = text.size() < 80 ? text.size() : 80;
    std::memcpy(buf, text.data(), n);
    buf[n] = '\0';
    runhost_console_text(buf);
}

void host_status_line(int64_t level, std::string_view text) {
    runhost_status_line(&level, text.data(), static_cast<int64_t>(text.size()));
}

}  // namespace hx
