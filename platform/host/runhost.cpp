// The host service library of our own hosts: it forwards each service to the
// handler the host program installed, or answers with the default.
#include "runhost.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

struct HostState {
    hxhost_config config{};
    std::string private_db;
    std::string host_folder;
    bool stop = false;
};

HostState& host() {
    static HostState s;
    return s;
}

// No terminating NUL is written, so the caller must go by the returned count. A longer folder is
// cut: 12 characters into a capacity of 8 write and return 8. The capacity test comes first
// because a negative value would become a huge size_t in std::min.
int64_t copy_folder(const std::string& folder, char* buffer, int64_t capacity) {
    if (!buffer || capacity <= 0) return 0;
    const auto n = static_cast<int64_t>(std::min<std::size_t>(folder.size(), capacity));
    std::memcpy(buffer, folder.data(), static_cast<std::size_t>(n));
    return n;
}

}  // namespace

extern "C" {

void runhost_set_trace_level(const int64_t* level) {
    auto& h = host();
    if (h.config.trace_level && level) h.config.trace_level(h.config.user, *level);
}

void runhost_status_line(const int64_t* level, const char* text, int64_t length) {
    auto& h = host();
    if (h.config.status_line && text && length > 0)
        h.config.status_line(h.config.user, level ? *level : 1, text, length);
}

int64_t runhost_status_shown(void) {
    return host().config.status_line ? 1 : 0;
}

void runhost_stop_run(void) {
    auto& h = host();
    // Set before the handler runs, so hxhost_stop_requested already answers 1 inside it, and also
    // when no handler is installed.
    h.stop = true;
    if (h.config.stop_run) h.config.stop_run(h.config.user);
}

int64_t runhost_failed_open(const char* path, int64_t length) {
    auto& h = host();
    if (h.config.failed_open && path) h.config.failed_open(h.config.user, path, length);
    return 0;
}

void runhost_scratch_folder(const char* path) {
    auto& h = host();
    if (h.config.scratch_folder && path) h.config.scratch_folder(h.config.user, path);
}

void runhost_notice(void) {
    auto& h = host();
    if (h.config.notice) h.config.notice(h.config.user);
}

int64_t runhost_private_db_folder(char* buffer, int64_t capacity) {
    return copy_folder(host().private_db, buffer, capacity);
}

int64_t runhost_host_folder(char* buffer, int64_t capacity) {
    return copy_folder(host().host_folder, buffer, capacity);
}

int64_t runhost_code_year(void) {
    const int64_t y = host().config.code_year;
    if (y < 0) return 0;  // a host without a code edition and material library
    // Zero counts as a year left unset: 0 gives 2023, 2019 gives 2019, and -1 has already returned
    // 0 above.
    return y != 0 ? y : 2023;
}

const int64_t* runhost_code_year_setting(void) {
    // The address holds because hxhost_configure assigns into the same static object. This is the
    // raw setting, so an unset year reads 0 here, not 2023.
    return &host().config.code_year;
}

void runhost_console_text(const char* text) {
    auto& h = host();
    if (h.config.console_text && text) h.config.console_text(h.config.user, text);
}

int64_t runhost_second_value(void) {
    return host().config.second_value;
}

void WriteMessage(const char* text) {
    auto& h = host();
    if (h.config.message && text) h.config.message(h.config.user, text);
}

// A null config brings back the defaults. The stop flag is not touched; hxhost_reset_stop clears
// it.
void hxhost_configure(const hxhost_config* config) {
    auto& h = host();
    h.config = config ? *config : hxhost_config{};
    h.private_db = config && config->private_db_folder ? config->private_db_folder : "";
    h.host_folder = config && config->host_folder ? config->host_folder : "";
    // The caller's strings need not outlive this call, so the pointers are dropped and the folder
    // services read the copies in private_db and host_folder.
    h.config.private_db_folder = nullptr;
    h.config.host_folder = nullptr;
}

int hxhost_stop_requested(void) {
    return host().stop ? 1 : 0;
}
void hxhost_reset_stop(void) {
    host().stop = false;
}

}  // extern "C"
