#include "run/record_store.h"

#include <algorithm>
#include <bit>
#include <string>

#include "data/engine_state.h"
#include "data/not_given.h"
#include "data/unwritten_check.h"
#include "run/file_units.h"
#include "run/run_services.h"
#include "util/binary_record.h"

namespace hx {

namespace {

constexpr int64_t kStoreUnit = 53;
constexpr std::size_t kRecordBytes = 4 * kRecordWords;
constexpr std::size_t kMostStoredWords =
    std::size_t{kRecordComponents} * kRecordsPerComponent * kRecordWords;

// The store's records are held in memory for the run: loading or storing a
// component is a copy of at most six records, with no seek, read or write
// of a file. The store behaves as its direct-access file would: a record
// above the highest one written cannot be read (the buffer keeps its
// contents), a record below it that was never written reads as zeros.
bool record_held(const COMPONENT_RECORDS& r, int64_t rec) {
    return rec >= 1 && static_cast<std::size_t>(rec) * kRecordWords <= r.stored.size();
}

#if HX_UNWRITTEN_CHECK
// The origin of a stored word of a record that was never stored (a record
// below the highest written, read as zeros).
constexpr uint32_t kNeverStored = 0xFFFFFFFFu;
#endif

// The component's records first..first + count - 1 into read buffers
// 1..count: those the store holds (a run of records from the first, as
// their store lays them one after another) are copied whole, in one copy
// (a record is a plain block of 100 single-precision words, copied bit for
// bit); the buffers of the others keep their contents.
void load_records(COMPONENT_RECORDS& r, int64_t first, int count, int64_t component) {
    int held = 0;
    while (held < count && record_held(r, first + held)) ++held;
    if (held == 0) return;
    const std::size_t words = static_cast<std::size_t>(held) * kRecordWords;
    const float* from = r.stored.data() + (first - 1) * kRecordWords;
    std::copy_n(from, words, r.read.word.v);
#if HX_UNWRITTEN_CHECK
    // The words keep whether a routine of the run wrote them.
    const uint32_t* origin = r.stored_origin.data() + (first - 1) * kRecordWords;
    for (std::size_t k = 0; k < words; ++k)
        r.read.word.origin[k] = origin[k] != kNeverStored
                                    ? origin[k]
                                    : origin_code(kOriginRecord, static_cast<uint32_t>(component),
                                                  static_cast<uint32_t>(k + 1));
#else
    (void)component;
#endif
}

// With the debug option the store's records also go to its scratch file
// "FORT53", record for record, so that they can be looked at after the run.
void write_debug_copy(COMPONENT_RECORDS& r, const float* words, int64_t rec) {
    if (!r.file_open) {
        // A failed open is reported by the unit opener; the copy is then
        // left out until the next reopen.
        OPEN_CLOSE_UNIT(1, kStoreUnit, "FORT53  ", "TMP", 3, static_cast<int64_t>(kRecordBytes),
                        "DUDFUWZZ");
        r.file_open = true;
    }
    ByteWriter w;
    for (int k = 0; k < kRecordWords; ++k) w.f32(words[k]);
    unit_write_direct(kStoreUnit, rec, w.bytes().data(), w.size());
}

// Buffers 1..count of `buf` into the component's records first..first +
// count - 1, which follow one another in the store as the buffers do: the
// whole run is one copy.
void store_records(COMPONENT_RECORDS& r, const RecordBuffers& buf, int64_t first, int count,
                   int64_t component, bool debug_copy) {
    const std::size_t words = static_cast<std::size_t>(count) * kRecordWords;
    const std::size_t end = static_cast<std::size_t>(first - 1) * kRecordWords + words;
    if (r.stored.size() < end) {
        // Room for every record the store can hold (300 components of six
        // records, 720 kB), taken at the first store of the process and kept
        // with the store: only the pages that a run's records reach are ever
        // touched, where a store grown by doubling copied its records into
        // ever larger blocks, each one fresh memory.
        if (r.stored.capacity() < kMostStoredWords) r.stored.reserve(kMostStoredWords);
        r.stored.resize(end, 0.0f);
    }
    float* to = r.stored.data() + (first - 1) * kRecordWords;
#if HX_UNWRITTEN_CHECK
    // A word that no routine of the run wrote is stored as the component's
    // unwritten word (cleared, when its owner cleared it and left it at 0); its value (0, or what
    // the buffer still held) is stored as always. With the zeros rule of the check a word that
    // holds +0 counts as unwritten too: the routines clear their buffers with zeros before they
    // fill them, so a word left at that 0 may be one its owner never stored (a survey: it also
    // takes every computed 0 as unwritten).
    if (r.stored_origin.size() < end) r.stored_origin.resize(end, kNeverStored);
    uint32_t* origin = r.stored_origin.data() + (first - 1) * kRecordWords;
    const bool zeros_rule = unwritten_zeros_rule();
    for (std::size_t k = 0; k < words; ++k) {
        const float v = buf.word.v[k];
        to[k] = v;
        const bool plus_zero = zeros_rule && std::bit_cast<uint32_t>(v) == 0u;
        const uint32_t from = buf.word.origin[k];
        origin[k] = from == 0 && !plus_zero
                        ? 0u
                        : (from & kOriginStates) |
                              origin_code(kOriginRecord, static_cast<uint32_t>(component),
                                          static_cast<uint32_t>(k + 1));
    }
#else
    (void)component;
    std::copy_n(buf.word.data(), words, to);
#endif
    if (debug_copy)
        for (int i = 0; i < count; ++i) write_debug_copy(r, to + i * kRecordWords, first + i);
}

// Read buffers 1 to 5 cleared, as a load of a component never stored leaves them.
void clear_read_buffers(COMPONENT_RECORDS& r, int64_t component) {
    for (int w = 1; w <= 5 * kRecordWords; ++w) r.read.word(w) = 0.0f;
#if HX_UNWRITTEN_CHECK
    // The component's words, none of them written.
    if (component >= 1 && component <= kRecordComponents)
        for (int w = 1; w <= 5 * kRecordWords; ++w)
            r.read.word.origin[w - 1] = origin_code(kOriginRecord, static_cast<uint32_t>(component),
                                                    static_cast<uint32_t>(w));
#else
    (void)component;
#endif
}

}  // namespace

void DSKIO(int64_t mode, int64_t buffer_set, int64_t count, int64_t component,
           int64_t& not_stored) {
    if (component < 1) return;
    EngineState& e = engine();
    COMPONENT_RECORDS& r = e.records;

    if (component > kRecordComponents) {
        SEND_HOST_LINE("ZELKA - DSKIO: component " + std::to_string(component) +
                       " is outside 1 to 300; its records are not " +
                       (mode == 1 ? "loaded" : "stored"));
        if (mode == 1) clear_read_buffers(r, 0);
        not_stored = 1;
        return;
    }
    not_stored = 0;

    // The reopen cell: the debug copy's file is opened again at its next write.
    if (r.reopen == 0.0f) {
        r.file_open = false;
        r.reopen = 1.0f;
    }

    int64_t first = r.dir_first(component);
    int64_t n = r.dir_count(component);

    if (mode == 1) {
        if (first < 1) {
            not_stored = 1;
            clear_read_buffers(r, component);
            return;
        }
        load_records(r, first, static_cast<int>(std::clamp<int64_t>(n, 1, kRecordsPerComponent)),
                     component);
        return;
    }

    if (first < 1) {
        // The first store fixes the component's run of records for good, so
        // a count outside 1..6 would overlap the next component's records or
        // reserve records that are never written: it is refused.
        if (count < 1 || count > kRecordsPerComponent) {
            SEND_HOST_LINE("ZELKA - DSKIO: component " + std::to_string(component) + " asks for " +
                           std::to_string(count) + " records (1 to 6); its records are not stored");
            not_stored = 1;
            return;
        }
        n = count;
        first = r.total + 1;
        r.total += n;
        r.dir_first(component) = first;
        r.dir_count(component) = n;
    }
    const RecordBuffers* from = buffer_set == 1 ? &r.write : (buffer_set == 3 ? &r.read : nullptr);
    if (!from) return;
    const bool debug_copy = e.option_words.at(1, 2).view() == "DBUG";
    store_records(r, *from, first,
                  static_cast<int>(std::clamp<int64_t>(n, 1, kRecordsPerComponent)), component,
                  debug_copy);
}

}  // namespace hx
