// The run environment: the paths of the design-run call, run services by
// action code, the run-option decoder, folder getters and console lines to
// the host.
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

// Run services by action code; status is set to 0 first.
//   0, 1, 100  initialise: units 51..100 closed and renumbered, the run-option
//              text decoded, LANGUAGE_CODE reloaded, RUN_UNITS cell 101 := 1;
//              number := the first character of the run code as a digit
//   2          text1 := the date "MM/DD/YY", text2 := the time "HH:MM:SS"
//   3          status := 1 when the file text1 of type text2 (location
//              number) does not exist
//   5          as 3, and an existing file is deleted (never a file of the
//              program's data types: status 2, with a console line)
//   13         text1 := the trimmed job name; text2 and text3 blanked
//   other      nothing
void RUN_SERVICES(int64_t action, int64_t& status, std::string& text1, std::string& text2,
                  std::string& text3, int64_t& number);

// Normalise the run-option text of RUN_PATHS in place and decode it into
// RUN_MODE_CELLS (83..87, 101) and the console input unit (RUN_UNITS cell 55).
void decode_run_options();

// The trimmed program folder.
std::string GET_PROGRAM_FOLDER();
// The folder the host names (service 35), else the trimmed job folder.
std::string GET_HOST_FOLDER();
// The job folder and the job name: the job file's path without extension.
std::string GET_JOB_PATH();

// Pass one line, whole, to the host's console.
void SEND_HOST_LINE(std::string_view text);
// Pass a NUL-terminated text to the host's console.
void send_text_to_host(const char* text);

// Status line to the host (level 1 section and routine lines, 2 per
// component, 3 inside an iteration).
void host_status_line(int64_t level, std::string_view text);
// Whether the host shows status lines: a line with numbers to format is
// composed only when it is shown (an iteration's lines cost more to format
// than the step they announce).
bool host_status_shown();

}  // namespace hx
