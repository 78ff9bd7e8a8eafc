#include "parts/nozzles/record_block.h"

#include "data/engine_state.h"
#include "data/not_given.h"

namespace hx {

RecordBlock block_from_read_buffer() {
    RecordBlock b;
    const RecordWords& from = engine().records.read.word;
    for (int n = 1; n <= kBlockWords; ++n) copy_word(b, n, from, n);
    return b;
}

RecordBlock block_from_write_buffer(int64_t component) {
    RecordBlock b;
    const RecordWords& from = engine().records.write.word;
    for (int n = 1; n <= kBlockWords; ++n) copy_word(b, n, from, n);
#if HX_UNWRITTEN_CHECK
    // The write buffer marks a cleared word as a word of no component (the
    // clear does not know whose record it starts); the block names the
    // component whose record it is.
    for (int n = 1; n <= kBlockWords; ++n) {
        uint32_t& o = b.origin[n - 1];
        if (o != 0)
            o = (o & kOriginStates) | origin_code(kOriginRecord, static_cast<uint32_t>(component),
                                                  static_cast<uint32_t>(n));
    }
#else
    (void)component;
#endif
    return b;
}

}  // namespace hx
