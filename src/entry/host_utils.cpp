/*
 * Formats the date and time of the report heading, clears a job's scratch files by name pattern
 * and finds the program folder from the loaded module's path. The elapsed-time base and the engine
 * word sit in the engine state, so they carry over from one call to the next. The scratch clean-up
 * builds its patterns from the output name, and the folder walk tests each file name against them.
 * It reads name and folders through the entry getters, so the paths must have been set up first.
 */
#include "entry/host_utils.h"

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "data/engine_state.h"
#include "entry/entry.h"
#include "runhost.h"

namespace hx {

namespace {

// The process clock starts when the library is loaded.
const std::chrono::steady_clock::time_point kClockStart = std::chrono::steady_clock::now();

// A steady clock, so a change of the system's date or time cannot bend the elapsed seconds.
int64_t process_clock_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 kClockStart)
        .count();
}

}  // namespace

int32_t elapsed_since_saved(int64_t& saved_seconds, int64_t clock_ms) {
    const int64_t now = clock_ms / 1000;
    // Both values are cut to whole seconds before subtracting: calls at 12900 ms and 15100 ms give
    // 15 - 12 = 3, although 2.2 s passed.
    const int64_t elapsed = saved_seconds == 0 ? 0 : now - saved_seconds;
    saved_seconds = now;
    return static_cast<int32_t>(elapsed);
}

void format_date_time(std::string& date, std::string& time, int32_t& elapsed_seconds) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char d[16], t[16];
    // strftime returns the characters written without the closing null; demanding 8 ensures the
    // 8-character assign below reads only filled bytes.
    if (std::strftime(d, sizeof d, "%m/%d/%y", &local) != 8) std::snprintf(d, sizeof d, "00/00/00");
    if (std::strftime(t, sizeof t, "%H:%M:%S", &local) != 8) std::snprintf(t, sizeof t, "00:00:00");
    date.assign(d, 8);
    time.assign(t, 8);
    elapsed_seconds =
        elapsed_since_saved(engine().host_util.clock_saved_seconds, process_clock_ms());
}

bool matches_pattern(std::string_view name, std::string_view pattern) {
    // Greedy match with back-tracking to the last star: linear in practice,
    // at most name × pattern steps.
    std::size_t n = 0, p = 0;
    std::size_t star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            // Let the last star swallow one more character and retry. For "AXAB" against "*AB",
            // the first A matches, X fails against B, and the search resumes at X, then at the
            // second A, where AB fits.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

int delete_matching_files(std::string_view folder, std::string_view pattern) {
    // Deleting never reaches outside the given folder, and never into the
    // process's current folder.
    if (folder.empty() || pattern.empty()) return 0;
    if (pattern.find_first_of("/\\") != std::string_view::npos) return 0;
    std::string full(pattern);
    if (full.find('.') == std::string::npos) full += "*.TMP";

    namespace fs = std::filesystem;
    std::error_code ec;
    // Paths are gathered first and removed after the walk, since the standard leaves open how a
    // directory iterator sees changes made under it.
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(fs::path(std::string(folder)), ec), end; !ec && it != end;
         it.increment(ec)) {
        // Looks at a link itself, not its target: a link to a folder counts as a file here, and
        // removing it leaves the target alone.
        const fs::file_status st = it->symlink_status(ec);
        if (ec || fs::is_directory(st)) continue;
        if (matches_pattern(it->path().filename().string(), full)) doomed.push_back(it->path());
    }
    int deleted = 0;
    for (const fs::path& p : doomed)
        if (fs::remove(p, ec)) ++deleted;
    return deleted;
}

void delete_scratch_files() {
    runhost_notice();
    const std::string out = get_output_name();
    // Without an output name the patterns would take every such file.
    if (out.empty()) return;
    const std::string scratch = get_temp_folder();
    // Scratch units are named after the first six characters of the output
    // name (the unit opener's rule), so those six find them.
    delete_matching_files(scratch, out.substr(0, 6) + "*.TMP");
    delete_matching_files(scratch, out + "*.BEX");
    delete_matching_files(scratch, out + "*.KMB");
    delete_matching_files(get_job_folder(), out + "*.XML");
}

std::string hex_time_stamp(int64_t seconds) {
    char buf[16];
    // The mask keeps the number within six digits, so the stamp wraps every 16777216 seconds:
    // 16777221 gives "000005".
    std::snprintf(buf, sizeof buf, "%6.6X", static_cast<unsigned>(seconds & 0xFFFFFF));
    return buf;
}

std::string clock_text() {
    return hex_time_stamp(static_cast<int64_t>(std::time(nullptr)));
}

std::string format_time_stamp() {
    return clock_text();
}

int64_t get_env_text(std::string_view name, std::string& out) {
    // getenv needs a null-terminated text, which a string_view does not promise.
    const std::string n(name);
    if (const char* v = std::getenv(n.c_str())) out = v;
    return static_cast<int64_t>(out.size());
}

void set_engine_word(int32_t value) {
    engine().host_util.engine_word = value;
}
int32_t get_engine_word() {
    return engine().host_util.engine_word;
}

std::string program_folder_of_module_path(std::string_view path) {
    std::string upper(path);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // Upper-casing kept every byte in place, so the position also holds in the original path:
    // "/opt/app/xeq/lib.so" gives "/opt/app/".
    const std::size_t at = upper.find("XEQ/");
    return at == std::string::npos ? std::string() : std::string(path.substr(0, at));
}

int find_program_folder(const void* module_handle, std::string& out) {
    if (module_handle) {
        Dl_info info{};
        if (::dladdr(module_handle, &info) != 0 && info.dli_fname) {
            std::string folder = program_folder_of_module_path(info.dli_fname);
            if (!folder.empty()) {
                out = std::move(folder);
                return 0;
            }
        }
    }
    // Reached with a null handle, an address in no module or a path without the folder. A variable
    // set to empty text still counts as found.
    if (const char* v = std::getenv("KMOR")) {
        out = v;
        return 0;
    }
    return -1;
}

}  // namespace hx
