// Small helpers for fixed-width texts, word-wise moves of raw storage and
// array filling, as component records, vocabularies and field buffers are
// moved around. Positions count from 1 unless a byte offset is named.
//
// The system keeps twins of some routines for 8-byte and 4-byte counts
// (MOVEC4, MOVE_WORDS4, TRIM_LENGTH4); here one routine serves both widths,
// and MOVEC4 differs from MOVEC only in its misuse message.
//
// Every routine stays inside the areas it is given: counts and positions that
// reach outside them are cut at the area's end (the system checked nothing).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace hx {

// Elements 1..count of a become value (nothing for a count below 1).
void FILL_REAL(std::span<float> a, int64_t count, float value);
void FILL_INT(std::span<int32_t> a, int32_t count, int32_t value);

// The lower-case letters a..z among the first count characters become capitals.
void UPCASE(std::span<char> text, int64_t count);

// Copy byte_count div 4 words of four bytes, in ascending order, from word
// (source_offset div 4) of source to word (dest_offset div 4) of dest, words
// counted from 0.
void MOVE_WORDS(int64_t byte_count, std::span<const std::byte> source, int64_t source_offset,
                std::span<std::byte> dest, int64_t dest_offset);
inline void MOVE_WORDS4(int32_t byte_count, std::span<const std::byte> source,
                        int32_t source_offset, std::span<std::byte> dest, int32_t dest_offset) {
    MOVE_WORDS(byte_count, source, source_offset, dest, dest_offset);
}

// Which twin of the character move is called: it names itself in the
// misuse message.
enum class MovecTwin { Count8, Count4 };

// Copy n characters, source character start + i - 1 to destination character
// start + i - 1 for i = 1..n, in ascending order (source and destination may
// be the same text). A count above 2000 is reported on the console and the
// characters are copied all the same.
void MOVEC(int64_t n, std::span<const char> source, int64_t source_start, std::span<char> dest,
           int64_t dest_start, MovecTwin twin = MovecTwin::Count8);
inline void MOVEC4(int32_t n, std::span<const char> source, int32_t source_start,
                   std::span<char> dest, int32_t dest_start) {
    MOVEC(n, source, source_start, dest, dest_start, MovecTwin::Count4);
}

// Position of the last non-blank character among the first n; 0 when blank.
int64_t TRIM_LENGTH(int64_t n, std::string_view text);
inline int32_t TRIM_LENGTH4(int32_t n, std::string_view text) {
    return static_cast<int32_t>(TRIM_LENGTH(n, text));
}

// First start position p = first, first + step, ... (p >= 1, p <= last - m + 1)
// at which the m characters of text equal the pattern (both blank-padded to
// the longer length); 0 when there is none. A negative step searches
// backwards; a step of 0 looks at position first alone.
int64_t FIND_SUBSTRING(std::string_view text, int64_t first, int64_t last, std::string_view pattern,
                       int64_t m, int64_t step);

// Search the 16-bit elements first div 2 + 1 .. last div 2 (first and last
// are byte positions), every (step div 2)-th, for target; the first byte
// position 2 * element - 1 of the match, 0 when not found. An element width
// other than 2, or a step of -1, 0 or 1, is reported on the console and
// gives 0.
int64_t SSCANH(std::span<const int16_t> array, int64_t first, int64_t last, int16_t target,
               int64_t width, int64_t step);

// The misuse messages, as the system writes them.
inline constexpr std::string_view kMovecMessage = " ERROR IN MOVEC - CONTACT KMOR TECH SUPPORT";
inline constexpr std::string_view kMovec4Message = " ERROR IN MOVEC4 - CONTACT KMOR TECH SUPPORT";
inline constexpr std::string_view kSscanhMessage = " ERROR IN USING SSCANH, CONTACT KMOR";

}  // namespace hx
