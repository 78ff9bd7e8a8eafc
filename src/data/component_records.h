// The component record store's buffers and directory.
#pragma once

#include <cstdint>
#include <vector>

#include "data/cells.h"
#include "data/checked_words.h"

namespace hx {

inline constexpr int kRecordWords = 100;  // one 400-byte record
inline constexpr int kRecordsPerComponent = 6;
inline constexpr int kRecordComponents = 300;

// Six consecutive 100-word records; word n counts from 1 across them.
using RecordWords = CheckedWords<kRecordWords * kRecordsPerComponent, kOriginRecord>;

struct RecordBuffers {
    RecordWords word;
};

struct COMPONENT_RECORDS {
    RecordBuffers write;  // COMP_WRITE_BUFFER
    RecordBuffers read;   // COMP_READ_BUFFER
    // COMP_RECORD_DIR: first record (0 = none) and record count per component.
    Cells<int64_t, kRecordComponents> dir_first;
    Cells<int64_t, kRecordComponents> dir_count;
    // RECORD_STORE_STATE
    bool file_open = false;
    int64_t total = 0;
    // RECORD_STORE_REOPEN: 0 asks the store to reopen its scratch file.
    float reopen = 0;
    // The stored records of the run, record n in words 100 (n - 1) + 1 to
    // 100 n; as long as the highest record written (at most 300 x 6 records).
    std::vector<float> stored;
#if HX_UNWRITTEN_CHECK
    // Beside each stored word: 0 when a routine of the run wrote it, else the
    // origin code of the component word it stands for (data/checked_words.h).
    std::vector<uint32_t> stored_origin;
#endif
};

}  // namespace hx
