#include "util/file_calls.h"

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

bool read_whole_file(const char* path, std::string& bytes) {
    bytes.clear();
    std::FILE* f = open_path(path, "rb");
    if (!f) return false;
    // The file's size as it stands decides the buffer, read straight into in
    // one call: no growing copies, and no more memory touched than the file
    // holds. Whatever follows (a file that grew since, or one that tells no
    // size) is read on in blocks.
    struct stat st {};
    std::size_t got = 0;
    if (::fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        bytes.resize(static_cast<std::size_t>(st.st_size));
        got = std::fread(bytes.data(), 1, bytes.size(), f);
        bytes.resize(got);
    }
    if (!std::ferror(f)) {
        char block[65536];
        while ((got = std::fread(block, 1, sizeof block, f)) > 0) bytes.append(block, got);
    }
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) bytes.clear();
    return !failed;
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

}  // namespace hx
