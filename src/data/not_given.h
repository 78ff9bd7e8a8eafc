// Record words and argument-block words whose 0 means "not given" (or "not
// applicable"): a word its owner leaves without a value says so, and a
// reader that may find it so asks for it.
//
// A stored record has no room beside a word for a flag (records and run
// images keep their layout), so a word left not given holds 0, in every
// build; `given` reads it as a `Given<float>` (util/given.h) that is given
// when the word is not 0, and the reader says what stands for a word not
// given (`value_or`). In the test builds with the unwritten-word check
// (data/checked_words.h) the owner's `set_not_given` also marks the word
// "not given", a third state beside written and cleared, which the copies
// that carry marks (`copy_word`, a word assigned to a word, the record store
// and load, the nozzle driver's blocks) carry along. A read of such a word
// through `given` is no unwritten read; a plain read, which takes the 0 for
// a value, is logged with the state "not given". A read through `given` of
// a word no routine wrote, or cleared and never filled, is logged as any
// read (its owner said nothing of it). A value written to the word takes
// the mark away. The release build stores the 0 and reads the word: no
// cost.
#pragma once

#include <cstdint>

#include "data/checked_words.h"
#include "util/given.h"

namespace hx {

// Beside the area of an origin code: the word's owner left it not given.
inline constexpr uint32_t kOriginNotGiven = 0x40000000u;

// The states beside the area, component and word that a store carries.
inline constexpr uint32_t kOriginStates = kOriginCleared | kOriginNotGiven;

// The area of an origin code.
constexpr uint32_t origin_area(uint32_t origin) {
    return (origin & ~kOriginStates) >> 24;
}

#if !HX_UNWRITTEN_CHECK

// Word n left not given by its owner: 0.
template <std::size_t N>
void set_not_given(Cells<float, N>& words, long long n) {
    words(n) = 0.0f;
}

// Word n as a value that may be not given.
template <std::size_t N>
Given<float> given(const Cells<float, N>& words, long long n, const ReadPlace& = {}) {
    return Given<float>::unless_zero(words(n));
}

#else

// Word n left not given by its owner: 0, marked not given.
template <std::size_t N, uint32_t Area>
void set_not_given(CheckedWords<N, Area>& words, long long n) {
#if HX_INDEX_CHECKS
    if (!words.has(n)) index_fault("cell", n, static_cast<long long>(N));
#endif
    // Also cleared: a sum its owner builds in the word starts from the 0.
    words.v[n - 1] = 0.0f;
    words.origin[n - 1] =
        kOriginNotGiven | kOriginCleared | origin_code(Area, 0, static_cast<uint32_t>(n));
}

// Word n as a value that may be not given, read at `at`: a word its owner
// left not given is not logged; one no routine wrote, or cleared and never
// filled, is.
template <std::size_t N, uint32_t Area>
Given<float> given(const CheckedWords<N, Area>& words, long long n,
                   const ReadPlace& at = ReadPlace::current()) {
#if HX_INDEX_CHECKS
    if (!words.has(n)) index_fault("cell", n, static_cast<long long>(N));
#endif
    const uint32_t o = words.origin[n - 1];
    if (o != 0 && (o & kOriginNotGiven) == 0) unwritten_read(o, at);
    return Given<float>::unless_zero(words.v[n - 1]);
}

#endif

}  // namespace hx
