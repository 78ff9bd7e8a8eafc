#include "parts/flanges/flange_record.h"

#include <string>

#include "data/record_word_ref.h"
#include "data/word_copy.h"

namespace hx {

WordLvalue XFL(long long n, const ReadPlace& at) {
    if (n < 1 || n > kXflWords) index_fault("flange record word", n, kXflWords);
    return word_lvalue(engine().records.write.word, n, at);
}

void clear_xfl() {
    clear_words(engine().records.write.word, 1, kXflWords);
}

// The copy takes each word's written mark along (test builds), so a word
// of the block that the flange left at its clear stays one in the copy.
void keep_own_flange_block() {
    auto& w = engine().records.write.word;
    for (int n = xfl::BLOCK_FIRST; n <= xfl::BLOCK_LAST; ++n)
        copy_word(w, n + xfl::OWN_BLOCK_OFFSET, w, n);
    for (int n = xfl::RIG_MO; n <= xfl::RIG_CORROSION; ++n)
        copy_word(w, n + (xfl::RIG_OWN_COPY - xfl::RIG_MO), w, n);
}

}  // namespace hx
