/*
 * Gives the export routines a private copy of a component's stored words, taken from the shared
 * read buffers right after the load, so that loading another component cannot change words still
 * in use. The conversions further down turn float cells into whole numbers.
 */
#include "host/export_common.h"

#include <algorithm>
#include <cmath>

#include "data/engine_state.h"
#include "data/word_copy.h"
#include "run/record_store.h"
#include "util/float_to_int.h"

namespace hx::xport {

ComponentWords::ComponentWords(int64_t component) {
    int64_t not_stored = 1;
    DSKIO(1, 0, 0, component, not_stored);
    *this = from_read_buffers(component, not_stored == 0);
}

ComponentWords ComponentWords::from_read_buffers(int64_t component, bool stored) {
    ComponentWords w;
    w.stored_ = stored;
#if HX_UNWRITTEN_CHECK
    w.word_.mark_unwritten(static_cast<uint32_t>(component));
#endif
    if (!stored) return w;
    const COMPONENT_RECORDS& r = engine().records;
    // The records that the component has; a load fills only those buffers.
    int64_t records = 0;
    // When dir_count has no place for the component, the count stays 0 and is clamped up to one
    // record. A count of 3 copies words 1 to 300 and leaves the remaining words as initialised.
    if (r.dir_count.has(component)) records = r.dir_count(component);
    records = std::clamp<int64_t>(records, 1, kRecordsPerComponent);
    const int words = static_cast<int>(records) * kRecordWords;
    for (int n = 1; n <= words; ++n) copy_word(w.word_, n, r.read.word, n);
    return w;
}

int64_t mapped_head_type(float code, bool with_14) {
    static constexpr int64_t kMap[8] = {1, 3, 4, 2, 13, 6, 5, 7};
    for (int t = 1; t <= 8; ++t)
        if (code == static_cast<float>(t)) return kMap[t - 1];
    if (with_14 && code == 14.0f) return 14;
    return 0;
}

int64_t int_part(float value) {
    return trunc_to_int64(value);
}

int64_t round_half_away(float value) {
    if (std::isnan(value)) return 0;
    return trunc_to_int64(std::round(value));
}

}  // namespace hx::xport
