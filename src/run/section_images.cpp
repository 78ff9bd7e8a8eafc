/*
 * Each function here moves one scratch image between the engine state and a numbered unit. The
 * writers pack their cells into a ByteWriter and pass it to put as a single record; the reader
 * fills a local array and unpacks it cell by cell. All of them go through with_image, which opens
 * the unit, runs the transfer and closes the unit again. A false result means that the open or the
 * transfer failed.
 */
#include "run/section_images.h"

#include <cstdint>
#include <string_view>

#include "data/engine_state.h"
#include "run/file_units.h"
#include "util/binary_record.h"

namespace hx {

namespace {

// 40 single-precision cells of 4 bytes each, the same 160 that the FORT67 opens give as record
// length.
constexpr std::size_t kAuxBlock1Bytes = 160;

// Open a scratch image on its unit, run the transfer, close the unit (kept).
template <typename Transfer>
bool with_image(int unit, std::string_view name, int64_t record_length, std::string_view code,
                Transfer transfer) {
    // After a failed open the transfer does not run and no close is made.
    if (OPEN_CLOSE_UNIT(1, unit, name, "TMP", 3, record_length, code) != 0) return false;
    const bool ok = transfer(unit);
    // The close follows a failed transfer too, and the result reported is the transfer's.
    OPEN_CLOSE_UNIT(2, unit, name, "TMP", 3, 0, code);
    return ok;
}

bool put(int unit, const ByteWriter& w) {
    return unit_write_sequential(unit, w.bytes().data(), w.size());
}

}  // namespace

bool write_model_image_fort63() {
    const EngineState& s = engine();
    return with_image(63, "FORT63  ", 0, "DUSVUWZZ", [&](int u) {
        ByteWriter w;
        // The option words at their width of 4 characters, whole; the master
        // cells as single-precision fields, one after another.
        for (int n = 1; n <= kOptionWords; ++n) w.raw(s.option_words.word(n).data(), 4);
        w.raw(s.master.cell.data(), kMasterCells * sizeof(float));
        return put(u, w);
    });
}

bool write_aux_image_fort67() {
    const AUX_RUN_RECORDS& a = engine().aux;
    return with_image(67, "FORT67  ", 160, "DUSVUWZZ", [&](int u) {
        ByteWriter w;
        for (int i = 1; i <= 40; ++i) w.f32(a.block1(i));
        return put(u, w);
    });
}

bool read_aux_image_fort67() {
    AUX_RUN_RECORDS& a = engine().aux;
    return with_image(67, "FORT67  ", 160, "DUSVOWZZ", [&](int u) {
        unsigned char bytes[kAuxBlock1Bytes];
        // A failed read returns before the first cell is set, so block1 keeps its earlier values.
        if (!unit_read_sequential(u, bytes, sizeof bytes)) return false;
        ByteReader r(bytes, sizeof bytes);
        for (int i = 1; i <= 40; ++i) r.f32(a.block1(i));
        return true;
    });
}

bool write_record_dir_fort55() {
    const COMPONENT_RECORDS& rec = engine().records;
    return with_image(55, "FORT55  ", 0, "DUSVNWZZ", [&](int u) {
        ByteWriter w;
        for (int k = 1; k <= kRecordComponents; ++k) w.i64(rec.dir_first(k));
        for (int k = 1; k <= kRecordComponents; ++k) w.i64(rec.dir_count(k));
        return put(u, w);
    });
}

}  // namespace hx
