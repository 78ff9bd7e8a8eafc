// Record words that a test build can check for reads of words no routine of
// the run wrote.
//
// In builds with HX_UNWRITTEN_CHECK on (the debug and sanitizer builds) each
// word carries, beside its value, where it came from: 0 once a routine of
// this run wrote it, otherwise the code of the word that was never written
// (the component, record and word it stands for), with the cleared mark when
// its owner cleared it to zero and never filled it. A copy of a word to another
// checked word takes its origin along; a read that uses the value of an
// unwritten word is logged (once per word and reading routine) when the
// environment setting HXMECH_CHECK_UNWRITTEN names a log file. The value read
// is the word's value all the same (0 for a word never written), so a run
// with the check on gives the same results as one without.
//
// The release build has the check compiled out: the words are plain cells.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/cells.h"

#if HX_UNWRITTEN_CHECK
#include <source_location>
#endif

namespace hx {

// Origin codes: the area in the top byte, the component (0..4095) in the
// next 12 bits, the word (1..4095) in the low 12 bits.
inline constexpr uint32_t kOriginRecord = 1;    // a component record word
inline constexpr uint32_t kOriginCalcArgs = 2;  // a word of CALC_ARGS
inline constexpr uint32_t kOriginMaster = 3;    // a Master Array cell (component, column)

// Beside the area: the word was cleared to 0 by a routine that clears its
// write buffer or argument block before it fills it, and never filled since.
// A cleared word reads as 0 as before; a read of it is logged like that of a
// word no routine touched, because a reader that expects a value gets the
// clear's 0 all the same.
inline constexpr uint32_t kOriginCleared = 0x80000000u;

constexpr uint32_t origin_code(uint32_t area, uint32_t component, uint32_t word) {
    return (area << 24) | ((component & 0xFFFu) << 12) | (word & 0xFFFu);
}

// The place of a read through an accessor (a page's `rw(n)`, a routine's
// write-buffer accessor `WB(n)`): in test builds the caller's source place,
// so that the check names the routine that reads through the accessor, not
// the accessor; in the release build nothing.
#if HX_UNWRITTEN_CHECK
using ReadPlace = std::source_location;
#else
struct ReadPlace {
    static constexpr ReadPlace current() { return {}; }
};
#endif

#if !HX_UNWRITTEN_CHECK

template <std::size_t N, uint32_t Area>
using CheckedWords = Cells<float, N>;

// A word handed to a routine that fills it: the plain cell.
using WordLvalue = float&;

// Words first..last set to 0: the clear a routine gives its write buffer or
// argument block before it fills the words it owns.
template <std::size_t N>
void clear_words(Cells<float, N>& words, long long first, long long last) {
    for (long long n = first; n <= last; ++n) words(n) = 0.0f;
}

#else

// Logs the read of an unwritten word (origin != 0) at `at`, once per word
// and reading routine, when the check is switched on for the run.
void unwritten_read(uint32_t origin, const std::source_location& at);

// A word of checked words as an assignable value.
class WordRef {
  public:
    WordRef(float* v, uint32_t* o, const std::source_location& at) : v_(v), o_(o), at_(at) {}
    WordRef(const WordRef&) = default;

    // A plain cell (a routine's own array) handed on as a word: no mark.
    explicit WordRef(float& cell) : v_(&cell), o_(nullptr) {}

    operator float() const {
        if (o_ && *o_ != 0) unwritten_read(*o_, at_);
        return *v_;
    }
    WordRef& operator=(float x) {
        *v_ = x;
        if (o_) *o_ = 0;
        return *this;
    }
    // A word copied to another word: value and origin go together.
    WordRef& operator=(const WordRef& r) {
        *v_ = *r.v_;
        if (o_) *o_ = r.o_ ? *r.o_ : 0;
        return *this;
    }
    // The word handed on to a routine that takes a plain float& (an out
    // argument): writes through that reference cannot be followed, so the
    // word counts as written from here, as every handed-out word once did.
    float& handed_on() const {
        if (o_) *o_ = 0;
        return *v_;
    }
    // A sum or product into a word: a cleared word is the start of the sum
    // its owner builds in it, so that read is not logged.
    WordRef& operator+=(float x) { return *this = accumulated() + x; }
    WordRef& operator-=(float x) { return *this = accumulated() - x; }
    WordRef& operator*=(float x) { return *this = accumulated() * x; }
    WordRef& operator/=(float x) { return *this = accumulated() / x; }

  private:
    float accumulated() const {
        if (!o_ || (*o_ & kOriginCleared) != 0) return *v_;
        return static_cast<float>(*this);
    }

    float* v_;
    uint32_t* o_;
    std::source_location at_;
};

// A word handed to a routine that fills it (a write-buffer accessor): it
// counts as written when a value is written through it, and a read through
// it of a word no routine wrote is logged like any other.
using WordLvalue = WordRef;

template <std::size_t N, uint32_t Area>
struct CheckedWords {
    float v[N]{};
    uint32_t origin[N];

    CheckedWords() { mark_unwritten(0); }

    static constexpr std::size_t size() { return N; }

    WordRef operator()(long long n,
                       const std::source_location& at = std::source_location::current()) {
#if HX_INDEX_CHECKS
        if (n < 1 || n > static_cast<long long>(N)) index_fault("cell", n, N);
#endif
        return WordRef(&v[n - 1], &origin[n - 1], at);
    }
    float operator()(long long n,
                     const std::source_location& at = std::source_location::current()) const {
#if HX_INDEX_CHECKS
        if (n < 1 || n > static_cast<long long>(N)) index_fault("cell", n, N);
#endif
        if (origin[n - 1] != 0) unwritten_read(origin[n - 1], at);
        return v[n - 1];
    }
    bool has(long long n) const {
        return n >= 1 && n <= static_cast<long long>(N);
    }

    // Raw access for a routine that works on the words as an array: its
    // writes cannot be followed, so every word counts as written from here.
    float* data() {
        for (auto& o : origin) o = 0;
        return v;
    }
    const float* data() const {
        return v;
    }

    void fill(float x) {
        for (std::size_t k = 0; k < N; ++k) {
            v[k] = x;
            origin[k] = 0;
        }
    }
    // Words first..last cleared to 0 and marked cleared, not written (the
    // clear before a routine fills the words it owns).
    void clear(long long first, long long last) {
#if HX_INDEX_CHECKS
        if (first < 1 || last > static_cast<long long>(N)) index_fault("cell", last, N);
#endif
        for (long long n = first; n <= last; ++n) {
            v[n - 1] = 0.0f;
            origin[n - 1] = kOriginCleared | origin_code(Area, 0, static_cast<uint32_t>(n));
        }
    }

    // Every word unwritten, as words 1..N of `component`.
    void mark_unwritten(uint32_t component) {
        for (std::size_t k = 0; k < N; ++k)
            origin[k] = origin_code(Area, component, static_cast<uint32_t>(k + 1));
    }
};

template <std::size_t N, uint32_t Area>
void clear_words(CheckedWords<N, Area>& words, long long first, long long last) {
    words.clear(first, last);
}

#endif

}  // namespace hx
