// Compiler of the standard data files (N_STDOPR, N_STDLAB, N_STDMTL) from
// their commented text sources.
//
// Source format: one line per word that is not zero, "word-number value",
// the word numbered from 1; "#" starts a comment that runs to the end of the
// line; blank lines are allowed. The result is record 1 of the file: exactly
// `word_count` 4-byte little-endian IEEE single-precision reals, zero where
// the source gives no value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

struct StdFileResult {
    bool ok = false;
    std::vector<unsigned char> bytes;  // word_count * 4 bytes when ok
    std::string error;                 // "<source>:<line>: <reason>" when not ok
};

// Compile the source text; `source_name` names it in error messages. A
// duplicate word number, a number outside 1..word_count, a value that is not
// a finite single-precision number, or text after the value is refused.
StdFileResult compile_std_file(std::string_view text, std::string_view source_name,
                               int32_t word_count);

}  // namespace hx
