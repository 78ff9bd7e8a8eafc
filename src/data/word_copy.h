// Whole-record copies of checked record words (data/checked_words.h): a
// routine that copies a component's words to hand them to a page or to the
// results export copies each word's written/unwritten mark with its value, so
// the copy itself is no read, and the page or export that then reads the
// copied word is the routine the check names. The release build copies the
// values only.
#pragma once

#include "data/checked_words.h"

namespace hx {

// Word n of `from` into word m of `to`: the value, and in test builds the
// mark beside it.
template <class To, class From>
void copy_word(To& to, long long m, const From& from, long long n) {
#if HX_INDEX_CHECKS
    if (!to.has(m)) index_fault("cell", m, static_cast<long long>(To::size()));
    if (!from.has(n)) index_fault("cell", n, static_cast<long long>(From::size()));
#endif
    to.v[m - 1] = from.v[n - 1];
#if HX_UNWRITTEN_CHECK
    to.origin[m - 1] = from.origin[n - 1];
#endif
}

// Word n of `words` read at `at`: logged there when the word is unwritten.
template <class Words>
float read_word(const Words& words, long long n, const ReadPlace& at) {
#if HX_UNWRITTEN_CHECK
    return words(n, at);
#else
    (void)at;
    return words(n);
#endif
}

}  // namespace hx
