#include "run/run_services.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "data/engine_state.h"
#include "entry/host_utils.h"
#include "run/file_units.h"
#include "run/language.h"
#include "runhost.h"

namespace hx {

namespace {

// A folder of at most 256 characters from a host service: the count the host
// gives is trusted only inside the field, so nothing is read or written
// outside it.
std::string host_folder_text(int64_t (*service)(char*, int64_t), bool& named) {
    char buf[256];
    std::memset(buf, ' ', sizeof buf);
    const int64_t n = service(buf, sizeof buf);
    named = n > 0 && n <= 256;
    return named ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

std::string trim_right(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The first characters of the option text become upper case when they are
// exactly the lower-case form of an option word.
void upper_word(FixedText<256>& text, std::string_view lower) {
    if (text.view().substr(0, lower.size()) != lower) return;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const char c = lower[i];
        text.set(i + 1, (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c);
    }
}

bool is_data_type(std::string_view type) {
    static constexpr std::string_view kTypes[] = {"LAN", "ENG", "GER", "FRE", "ITA",
                                                  "SPA", "CHI", "JPN", "RPD", "PDA"};
    const std::string_view key = type.substr(0, 3);
    return std::find(std::begin(kTypes), std::end(kTypes), key) != std::end(kTypes);
}

}  // namespace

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
    bool named = false;
    p.private_db_folder = host_folder_text(runhost_private_db_folder, named);
}

void decode_run_options() {
    EngineState& s = engine();
    FixedText<256>& t = s.paths.run_option_text;
    Cells<int64_t, 101>& m = s.run_mode.cell;
    int64_t& console = s.units.cell(unit::CONSOLE_INPUT);

    // Normalise: only the exact lower-case forms change.
    upper_word(t, "batch");
    for (std::string_view w : {"/br", "/bd", "/bs", "/as", "/ao"}) upper_word(t, w);
    if (t.at(4) == 's') t.set(4, 'S');
    upper_word(t, "contran");

    // Decode: the first option word that the text begins with.
    if (t.starts_with("BATCH")) {
        m(83) = 1;
        console = 0;
        if (t.at(6) == 'S') m(101) = 1;
    } else if (t.starts_with("/BR") || t.starts_with("/BD") || t.starts_with("/BS")) {
        m(83) = 1;
        m(84) = t.at(3) == 'R' ? 2 : (t.at(3) == 'D' ? 1 : 3);
        console = 0;
        if (t.at(4) == 'S') m(101) = 1;
    } else if (t.starts_with("/AS")) {
        m(83) = 2;
        m(84) = 3;
        console = 0;
    } else if (t.starts_with("/AO")) {
        m(83) = 2;
        m(85) = 1;
        m(86) = 1;
        console = 0;
    } else if (t.starts_with("/AD")) {
        m(87) = 1;
    } else if (t.starts_with("CONTRAN")) {
        m(83) = 3;
        console = 0;
        if (t.at(8) == 'S') m(101) = 1;
    }
}

void RUN_SERVICES(int64_t action, int64_t& status, std::string& text1, std::string& text2,
                  std::string& text3, int64_t& number) {
    EngineState& s = engine();
    status = 0;
    if (action == 0) action = 1;

    if (action == 1 || action == 100) {
        for (int n = 51; n <= 100; ++n) {
            s.units.cell(n) = n;
            close_unit(n);
        }
        decode_run_options();
        GET_LANGUAGE_CODE(s.language_code);
        s.units.cell(unit::INITIALISED) = 1;
        const char c = s.paths.run_code.at(1);
        number = (c >= '0' && c <= '9') ? c - '0' : 0;
    } else if (action == 2) {
        std::string date, time;
        int32_t elapsed = 0;
        format_date_time(date, time, elapsed);
        text1 = date;
        text2 = time;
    } else if (action == 3 || action == 5) {
        const std::string path = RESOLVE_DATA_PATH(text1, text2, number);
        if (!file_exists(path.c_str())) {
            status = 1;
        } else if (action == 5) {
            // The program's own data files are never deleted by a run.
            if (is_data_type(text2)) {
                status = 2;
                SEND_HOST_LINE("ZELKA - A program data file is not deleted: " + path);
            } else {
                std::remove(path.c_str());
            }
        }
    } else if (action == 13) {
        text1 = std::string(s.paths.job_name.trimmed());
        std::fill(text2.begin(), text2.end(), ' ');
        std::fill(text3.begin(), text3.end(), ' ');
    }
}

std::string GET_PROGRAM_FOLDER() {
    return engine().paths.program_folder.str();
}

std::string GET_HOST_FOLDER() {
    bool named = false;
    const std::string folder = trim_right(host_folder_text(runhost_host_folder, named));
    return named ? folder : engine().paths.job_folder.str();
}

std::string GET_JOB_PATH() {
    const RUN_PATHS& p = engine().paths;
    return p.job_folder.str() + p.job_name.str();
}

void SEND_HOST_LINE(std::string_view text) {
    // The whole line: a console line is not a report line and is not cut.
    const std::string line(text);
    send_text_to_host(line.c_str());
}

void send_text_to_host(const char* text) {
    runhost_console_text(text);
}

void host_status_line(int64_t level, std::string_view text) {
    runhost_status_line(&level, text.data(), static_cast<int64_t>(text.size()));
}

bool host_status_shown() {
    return runhost_status_shown() != 0;
}

}  // namespace hx
