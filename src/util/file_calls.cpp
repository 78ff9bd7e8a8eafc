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
    char block[65536];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, f)) > 0) bytes.append(block, got);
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
