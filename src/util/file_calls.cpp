#include "util/file_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "util/memory_pages.h"

namespace hx {

namespace {

struct Tally {
    FileCallCounts all;
    std::map<std::string, FileCallCounts> by_path;
};

Tally& tally() {
    static Tally t;
    return t;
}

FileCallCounts& of(const char* path) {
    return tally().by_path[path ? path : ""];
}

}  // namespace

int stat_path(const char* path, struct stat& st) {
    ++tally().all.stats;
    ++of(path).stats;
    return ::stat(path, &st);
}

std::FILE* open_path(const char* path, const char* mode) {
    ++tally().all.opens;
    ++of(path).opens;
    return std::fopen(path, mode);
}

std::FILE* open_path_no_follow(const char* path, const char* mode) {
    ++tally().all.opens;
    ++of(path).opens;
    const std::string_view m = mode;
    int flags = O_RDONLY;
    if (m.starts_with('w')) flags = O_WRONLY | O_CREAT | O_TRUNC;
    if (m.starts_with('a')) flags = O_WRONLY | O_CREAT | O_APPEND;
    if (m.find('+') != std::string_view::npos) flags = (flags & ~O_ACCMODE) | O_RDWR;
    const int fd = ::open(path, flags | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, mode);
    if (!f) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return f;
}

std::FILE* create_new_path(const char* path) {
    // "x": the open fails when the path is taken (O_EXCL).
    std::FILE* f = std::fopen(path, "w+bx");
    // A make that finds the path taken was the look at it: a stat.
    const bool taken = !f && errno == EEXIST;
    ++(taken ? tally().all.stats : tally().all.opens);
    ++(taken ? of(path).stats : of(path).opens);
    if (taken) errno = EEXIST;
    return f;
}

namespace {

struct DataFileLook {
    int result = 0;
    struct stat st {};
};

struct RunLooks {
    bool in_run = false;
    std::map<std::string, DataFileLook, std::less<>> by_path;
};

RunLooks& run_looks() {
    static RunLooks looks;
    return looks;
}

}  // namespace

void begin_run_file_looks() {
    RunLooks& r = run_looks();
    r.by_path.clear();
    r.in_run = true;
}

void end_run_file_looks() {
    RunLooks& r = run_looks();
    r.by_path.clear();
    r.in_run = false;
}

int look_at_data_file(const char* path, struct stat& st) {
    RunLooks& r = run_looks();
    if (!r.in_run || path == nullptr) return stat_path(path, st);
    const std::string_view key(path);
    if (const auto at = r.by_path.find(key); at != r.by_path.end()) {
        st = at->second.st;
        return at->second.result;
    }
    DataFileLook look;
    look.result = stat_path(path, look.st);
    r.by_path.emplace(key, look);
    st = look.st;
    return look.result;
}

bool data_file_present(const std::string& path) {
    struct stat st {};
    return !path.empty() && look_at_data_file(path.c_str(), st) == 0 && !S_ISDIR(st.st_mode);
}

bool read_whole_file(const char* path, std::string& bytes) {
    bytes.clear();
    std::FILE* f = open_path(path, "rb");
    if (!f) return false;
    // The file's size as it stands decides the room, taken at once and made
    // present in one call: no growing copies, and no more memory touched
    // than the file holds. The bytes reach it through a small block, each
    // written once: a string resized to the size first is cleared in full
    // and then written again by the read, and on a fresh page the clearing
    // was the dearer write (a tenth of the first run of a process went to
    // clearing the copies of the program folder's files). A file that grew
    // since its size was told is read on to its end.
    struct stat st {};
    if (::fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        prefault_for_writing(bytes.data(), bytes.capacity());
    }
    char block[16384];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, f)) > 0) bytes.append(block, got);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) bytes.clear();
    return !failed;
}

namespace {

struct KeptFile {
    struct stat look {};  // the file as it was looked at before the read
    std::shared_ptr<const std::string> bytes;
    bool asked_for = true;  // since the last forget_unread_kept_files
};

std::map<std::string, KeptFile>& kept_files() {
    static std::map<std::string, KeptFile> kept;
    return kept;
}

KeptFileCheck g_kept_file_check = nullptr;

// The copy, when the check (if any) passes it.
std::shared_ptr<const std::string> checked(const std::string& path,
                                           std::shared_ptr<const std::string> bytes) {
    if (g_kept_file_check && !g_kept_file_check(path, bytes)) return nullptr;
    return bytes;
}

}  // namespace

void set_kept_file_check(KeptFileCheck check) {
    g_kept_file_check = check;
}

std::shared_ptr<const std::string> read_kept_file(const std::string& path) {
    if (path.empty()) return nullptr;  // no file is named
    std::map<std::string, KeptFile>& kept = kept_files();
    struct stat look {};
    if (look_at_data_file(path.c_str(), look) != 0 || !S_ISREG(look.st_mode)) {
        kept.erase(path);
        return nullptr;
    }
    if (const auto at = kept.find(path);
        at != kept.end() && same_file_look(at->second.look, look)) {
        at->second.asked_for = true;
        return checked(path, at->second.bytes);
    }
    // The look comes before the read: a file changed while it is read
    // differs from the look next time and is read again then.
    auto bytes = std::make_shared<std::string>();
    if (!read_whole_file(path.c_str(), *bytes)) {
        kept.erase(path);
        if (g_kept_file_check) g_kept_file_check(path, nullptr);  // told of a file it cannot read
        return nullptr;
    }
    KeptFile& k = kept[path];
    k.look = look;
    k.bytes = std::move(bytes);
    k.asked_for = true;
    return checked(path, k.bytes);
}

void forget_unread_kept_files() {
    std::map<std::string, KeptFile>& kept = kept_files();
    for (auto at = kept.begin(); at != kept.end();) {
        if (!at->second.asked_for) {
            at = kept.erase(at);
        } else {
            at->second.asked_for = false;
            ++at;
        }
    }
}

std::size_t kept_file_count() {
    return kept_files().size();
}

bool same_file_look(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

FileCallCounts file_call_counts() {
    return tally().all;
}

const std::map<std::string, FileCallCounts>& file_calls_by_path() {
    return tally().by_path;
}

void clear_file_call_counts() {
    tally() = Tally{};
}

void forget_file_call_paths() {
    tally().by_path.clear();
}

}  // namespace hx
