// A record word handed out by reference to a routine that fills it (a
// write-buffer helper): in test builds with the unwritten-word check
// (data/checked_words.h) the word counts as written from here, since writes
// through a plain reference cannot be followed. Elsewhere it is the word.
#pragma once

#include "data/checked_words.h"

namespace hx {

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

}  // namespace hx
