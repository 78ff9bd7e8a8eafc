// The tube-layout scratch files: FORT73 (one unformatted sequential record of
// 7272 bytes, the layout's working data) and FORT74 (direct access, records
// of 180000 bytes holding the tube rows and the exported layout, one record
// per layout word).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hx {

inline constexpr std::size_t kFort73Bytes = 7272;
inline constexpr int64_t kFort74RecordBytes = 180000;
inline constexpr std::size_t kFort74DataBytes = 167368;
// The highest FORT74 record taken from a layout word; a larger word names no
// layout of a real job (and would make a file of gigabytes).
inline constexpr int64_t kMaxLayoutRecord = 1000;

// Write FORT73 and, at the record of the layout word, FORT74. A layout word
// outside 1..kMaxLayoutRecord skips FORT74 with a console line.
void B_WRITE_LAYOUT_FILES();
// Read both files back into the same data areas; a file or record that is
// missing or short leaves its areas as they were.
void B_READ_LAYOUT_FILES();

// The two records as packed from, and unpacked into, the engine state.
std::vector<unsigned char> pack_fort73();
std::vector<unsigned char> pack_fort74();
bool unpack_fort73(const unsigned char* bytes, std::size_t size);
bool unpack_fort74(const unsigned char* bytes, std::size_t size);

}  // namespace hx
