#include "parts/flanges/flange_record.h"

#include <string>

#include "data/record_word_ref.h"

namespace hx {

float& XFL(long long n) {
    if (n < 1 || n > kXflWords) index_fault("flange record word", n, kXflWords);
    return word_written(engine().records.write.word, n);
}

void clear_xfl() {
    clear_words(engine().records.write.word, 1, kXflWords);
}

void keep_own_flange_block() {
    for (int n = xfl::BLOCK_FIRST; n <= xfl::BLOCK_LAST; ++n)
        XFL(n + xfl::OWN_BLOCK_OFFSET) = XFL(n);
    for (int n = xfl::RIG_MO; n <= xfl::RIG_CORROSION; ++n)
        XFL(n + (xfl::RIG_OWN_COPY - xfl::RIG_MO)) = XFL(n);
}

}  // namespace hx
