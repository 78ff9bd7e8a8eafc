// Helpers shared by the routines of the named-results export: the stored
// records of a component as the export reads them, the head-type map, and
// small conversions of the component cells.
#pragma once

#include <cstdint>

#include "data/cells.h"
#include "data/checked_words.h"
#include "data/component_records.h"
#include "data/not_given.h"

namespace hx::xport {

inline constexpr int kComponentWords = kRecordWords * kRecordsPerComponent;  // 600

// The stored records of one component, loaded through DSKIO: word n (1..600)
// counts through its consecutive 100-word records. A component whose records
// were never stored reads as all zero words, and so do the words of records
// that the component does not have: nothing is taken over from the records
// of the component that the shared read buffers held before. In test builds
// with the unwritten-word check each word keeps the mark of the stored word
// it copies, and a word of a record the component did not store is marked
// unwritten: the export routine that reads the word is the read the check
// logs, not the copy.
class ComponentWords {
  public:
    explicit ComponentWords(int64_t component);
    // A copy of the shared read buffers as they stand, with `stored` as
    // given (for a component whose records the caller has just loaded).
    static ComponentWords from_read_buffers(int64_t component, bool stored);

    bool stored() const { return stored_; }
    // Word n; 0 for n outside 1..600.
#if HX_UNWRITTEN_CHECK
    float operator()(int n,
                     const std::source_location& at = std::source_location::current()) const {
        return word_.has(n) ? word_(n, at) : 0.0f;
    }
#else
    float operator()(int n) const {
        return word_.has(n) ? word_(n) : 0.0f;
    }
#endif
    // Word n as a value whose 0 means not given (data/not_given.h).
#if HX_UNWRITTEN_CHECK
    Given<float> given(int n,
                       const std::source_location& at = std::source_location::current()) const {
        return word_.has(n) ? hx::given(word_, n, at) : Given<float>();
    }
#else
    Given<float> given(int n) const {
        return word_.has(n) ? hx::given(word_, n) : Given<float>();
    }
#endif
    void set(int n, float value) {
        if (word_.has(n)) word_(n) = value;
    }

  private:
    ComponentWords() = default;
    bool stored_ = false;
    CheckedWords<kComponentWords, kOriginRecord> word_{};
};

// The head-type map of the exports: a record's head-type code t = 1..8 is
// reported as 1, 3, 4, 2, 13, 6, 5, 7; with `with_14` the code 14 is reported
// as 14. Any other code (0 for a position without a head) reports 0.
int64_t mapped_head_type(float code, bool with_14);

// The integer part of a cell, truncated toward zero (0 for a NaN).
int64_t int_part(float value);

// Round half away from zero to a whole number (0 for a NaN).
int64_t round_half_away(float value);

}  // namespace hx::xport
