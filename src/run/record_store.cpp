#include "run/record_store.h"

#include <string>

#include "data/engine_state.h"
#include "run/file_units.h"
#include "run/run_services.h"
#include "util/binary_record.h"

namespace hx {

namespace {

constexpr int64_t kStoreUnit = 53;
constexpr std::size_t kRecordBytes = 4 * kRecordWords;

// Read record `rec` of the store into buffer i (1..6); a record that cannot
// be read leaves the buffer as it was.
void load_record(RecordBuffers& buf, int i, int64_t rec) {
    unsigned char bytes[kRecordBytes];
    if (!unit_read_direct(kStoreUnit, rec, bytes, kRecordBytes)) return;
    ByteReader r(bytes, kRecordBytes);
    for (int w = 1; w <= kRecordWords; ++w) r.f32(buf.word((i - 1) * kRecordWords + w));
}

void store_record(const RecordBuffers& buf, int i, int64_t rec) {
    ByteWriter w;
    for (int k = 1; k <= kRecordWords; ++k) w.f32(buf.word((i - 1) * kRecordWords + k));
    unit_write_direct(kStoreUnit, rec, w.bytes().data(), w.size());
}

// Read buffers 1 to 5 cleared, as a load of a component never stored leaves them.
void clear_read_buffers(COMPONENT_RECORDS& r) {
    for (int w = 1; w <= 5 * kRecordWords; ++w) r.read.word(w) = 0.0f;
}

}  // namespace

void DSKIO(int64_t mode, int64_t buffer_set, int64_t count, int64_t component,
           int64_t& not_stored) {
    if (component < 1) return;
    COMPONENT_RECORDS& r = engine().records;

    if (component > kRecordComponents) {
        SEND_HOST_LINE("ZELKA - DSKIO: component " + std::to_string(component) +
                       " is outside 1 to 300; its records are not " +
                       (mode == 1 ? "loaded" : "stored"));
        if (mode == 1) clear_read_buffers(r);
        not_stored = 1;
        return;
    }
    not_stored = 0;

    if (r.reopen == 0.0f) {
        r.file_open = false;
        r.reopen = 1.0f;
    }
    if (!r.file_open) {
        // A failed open is reported by the unit opener; the store then reads
        // and writes nothing until the next reopen.
        OPEN_CLOSE_UNIT(1, kStoreUnit, "FORT53  ", "TMP", 3, static_cast<int64_t>(kRecordBytes),
                        "DUDFUWZZ");
        r.file_open = true;
    }

    int64_t first = r.dir_first(component);
    int64_t n = r.dir_count(component);

    if (mode == 1) {
        if (first < 1) {
            not_stored = 1;
            clear_read_buffers(r);
            return;
        }
        load_record(r.read, 1, first);
        for (int i = 2; i <= kRecordsPerComponent && i <= n; ++i)
            load_record(r.read, i, first + i - 1);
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
    store_record(*from, 1, first);
    for (int i = 2; i <= kRecordsPerComponent && i <= n; ++i) store_record(*from, i, first + i - 1);
}

}  // namespace hx
