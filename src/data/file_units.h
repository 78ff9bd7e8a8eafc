// The numbered file units of a run (51..100, and the few others the engine
// uses): what is open on each unit and how it was opened.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace hx {

struct FileUnit {
    std::FILE* fp = nullptr;
    std::string path;
    bool formatted = false;   // text lines
    bool direct = false;      // fixed-length records addressed by number
    bool read_only = false;
    int64_t record_length = 0;  // bytes; 0 or less: none
    bool at_end = false;        // a formatted read has met the end of the file
    // A sequential file reused with its old contents: the first record written
    // becomes its last record, so the file is cut after it.
    bool cut_after_write = false;
    // Where the last direct read left the stream, when nothing has been done
    // with the unit since (-1 otherwise): the next record read from there
    // needs no seek, so records read in turn come from the stream's buffer.
    int64_t read_end = -1;

    FileUnit() = default;
    FileUnit(const FileUnit&) = delete;
    FileUnit& operator=(const FileUnit&) = delete;
    ~FileUnit() {
        if (fp) std::fclose(fp);
    }
};

inline constexpr int kMaxUnit = 100;

struct FILE_UNITS {
    std::unique_ptr<FileUnit> unit[kMaxUnit + 1];
};

}  // namespace hx
