// A record word handed out by reference to a routine that fills it (a
// write-buffer helper such as `WB(n)` or `XFL(n)`). In test builds with the
// unwritten-word check (data/checked_words.h) it is a word reference that
// marks the word written when a value is written through it, and logs a read
// through it of a word no routine of the run wrote, naming the place `at`
// (the accessor's caller). Elsewhere it is the plain cell.
#pragma once

#include <concepts>
#include <cstddef>
#include <iterator>
#include <type_traits>

#include "data/checked_words.h"

namespace hx {

template <class Words>
WordLvalue word_lvalue(Words& words, long long n, const ReadPlace& at) {
#if HX_UNWRITTEN_CHECK
    return words(n, at);
#else
    (void)at;
    return words(n);
#endif
}

// A record word a test fixture sets up directly, as a routine of the run
// would have written it: in test builds it counts as written from here.
// The engine's own routines take `word_lvalue`.
template <class Words>
float& word_written(Words& words, long long n) {
#if HX_UNWRITTEN_CHECK
#if HX_INDEX_CHECKS
    if (!words.has(n)) index_fault("cell", n, static_cast<long long>(Words::size()));
#endif
    words.origin[n - 1] = 0;
    return words.v[n - 1];
#else
    return words(n);
#endif
}

// A word handed on to a routine that takes a plain float& (an out argument
// of a kernel that fills several words): in test builds it counts as written
// from here, since writes through a plain reference cannot be followed.
#if HX_UNWRITTEN_CHECK
inline float& handed_on(const WordRef& w) {
    return w.handed_on();
}
#else
inline float& handed_on(float& w) {
    return w;
}
#endif

// A run of record words handed to a routine that works on them as an array
// (a head's record 1, the external-pressure words of a shell): word i
// (counted from 0) is `cell(i)`, a word reference as `word_lvalue` gives, so
// that in test builds a word counts as written when a value is written
// through it. A routine's own array (a test's record, a local block) can be
// handed on as well: its cells carry no mark.
class WordSpan {
  public:
    WordSpan() = default;
    template <class R>
    requires(!std::same_as<std::remove_cvref_t<R>, WordSpan>) && requires(R&& r) {
        { std::data(r) } -> std::convertible_to<float*>;
        { std::size(r) } -> std::convertible_to<std::size_t>;
    }
    WordSpan(R&& r) : v_(std::data(r)), n_(static_cast<std::size_t>(std::size(r))) {}

    // Words first..first + count - 1 (counted from 1) of checked words.
    template <class Words>
    static WordSpan of(Words& words, long long first, std::size_t count) {
#if HX_INDEX_CHECKS
        if (!words.has(first) || !words.has(first + static_cast<long long>(count) - 1))
            index_fault("cell", first + static_cast<long long>(count) - 1,
                        static_cast<long long>(Words::size()));
#endif
        WordSpan s;
        s.v_ = words.v + (first - 1);
#if HX_UNWRITTEN_CHECK
        s.o_ = words.origin + (first - 1);
#endif
        s.n_ = count;
        return s;
    }

    std::size_t size() const {
        return n_;
    }

    WordLvalue cell(std::size_t i, const ReadPlace& at = ReadPlace::current()) const {
#if HX_INDEX_CHECKS
        if (i >= n_) index_fault("word", static_cast<long long>(i) + 1, static_cast<long long>(n_));
#endif
#if HX_UNWRITTEN_CHECK
        if (o_) return WordRef(v_ + i, o_ + i, at);
        return WordRef(v_[i]);
#else
        (void)at;
        return v_[i];
#endif
    }

  private:
    float* v_ = nullptr;
#if HX_UNWRITTEN_CHECK
    uint32_t* o_ = nullptr;
#endif
    std::size_t n_ = 0;
};

}  // namespace hx
