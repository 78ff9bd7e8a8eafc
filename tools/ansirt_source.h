// Compiler of the B16.5 pressure-temperature rating file B_ANSIRT from its
// commented text source.
//
// Source format: "#" starts a comment that runs to the end of the line; blank
// lines are allowed. A line
//     group N
// starts the record of material-group record number N (1..kAnsiRtMaxGroup).
// Each following line until the next group line gives one temperature of the
// file's 24 columns (100, 200, ... 1500 F) and the ratings of the seven
// classes 150, 300, 400, 600, 900, 1500, 2500 in psi, "-" where the table
// gives none. A temperature the source does not give holds no rating.
//
// The result is direct access, 672-byte records, record n = group n: bytes
// 1-336 are 168 little-endian signed 16-bit ratings, class by class (the 24
// temperatures of class 150 first), 0 where none; bytes 337-672 are 0.
// Records of groups the source does not give are all 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

inline constexpr int kAnsiRtRecordBytes = 672;
inline constexpr int kAnsiRtMaxGroup = 60;
inline constexpr int kAnsiRtColumns = 24;
inline constexpr int kAnsiRtClasses = 7;
inline constexpr float kAnsiRtTemperatures[kAnsiRtColumns] = {
    100, 200,  300,  400,  500,  600,  650,  700,  750,  800,  850,  900,
    950, 1000, 1050, 1100, 1150, 1200, 1250, 1300, 1350, 1400, 1450, 1500};

struct AnsiRtResult {
    bool ok = false;
    std::vector<unsigned char> bytes;
    std::string error;  // "<source>:<line>: <reason>" when not ok
};

// Refused, naming the line: a rating line before the first group line, a
// group outside 1..kAnsiRtMaxGroup or given twice, a temperature that is not
// one of the 24 columns or given twice in a group, a line without exactly 8
// values, a rating that is not a whole number in 1..32767, a source with no
// group.
AnsiRtResult compile_ansi_ratings(std::string_view text, std::string_view source_name);

}  // namespace hx
