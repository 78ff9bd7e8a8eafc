/*
 * Moves the tube layout between the engine state and two scratch files. On writing, the put
 * functions walk the state in a fixed order and append raw values to a ByteWriter, whose bytes go
 * to the unit in one write. On reading, the bytes land in a local buffer first and the unpack
 * functions spread them over the same places in the state. The records carry no field names, so
 * each put list and its unpack list must agree in order, type and length, and their sum must match
 * the byte count in the header.
 */
#include "run/layout_files.h"

#include <string>

#include "data/engine_state.h"
#include "run/file_units.h"
#include "run/run_services.h"
#include "util/binary_record.h"

namespace hx {

namespace {

constexpr int64_t kUnit73 = 73;
constexpr int64_t kUnit74 = 74;

// Words first..last of TUBLAY_STATE.
void put_words(ByteWriter& w, int first, int last) {
    // Both ends of the range are included: words 19 to 66 are 48 words, or 192 bytes.
    for (int k = first; k <= last; ++k) w.f32(engine().tublay.word(k));
}
void get_words(ByteReader& r, int first, int last) {
    // The range must equal the one given to put_words at the same place in the record, since the
    // reader knows only its byte position.
    for (int k = first; k <= last; ++k) r.f32(engine().tublay.word(k));
}

// N comes from the array's type, so lengthening an array in the engine state lengthens the record
// and shifts every later field without an edit here.
template <typename T, std::size_t N>
void put_f32(ByteWriter& w, const Cells<T, N>& c) {
    for (std::size_t k = 1; k <= N; ++k) w.f32(c(static_cast<long long>(k)));
}
template <std::size_t N>
void put_i32(ByteWriter& w, const Cells<int32_t, N>& c) {
    for (std::size_t k = 1; k <= N; ++k) w.i32(c(static_cast<long long>(k)));
}
template <std::size_t N>
void put_i64(ByteWriter& w, const Cells<int64_t, N>& c) {
    for (std::size_t k = 1; k <= N; ++k) w.i64(c(static_cast<long long>(k)));
}
template <std::size_t N>
void get_f32(ByteReader& r, Cells<float, N>& c) {
    for (std::size_t k = 1; k <= N; ++k) r.f32(c(static_cast<long long>(k)));
}
template <std::size_t N>
void get_i32(ByteReader& r, Cells<int32_t, N>& c) {
    for (std::size_t k = 1; k <= N; ++k) r.i32(c(static_cast<long long>(k)));
}
template <std::size_t N>
void get_i64(ByteReader& r, Cells<int64_t, N>& c) {
    for (std::size_t k = 1; k <= N; ++k) r.i64(c(static_cast<long long>(k)));
}

// A layout word of 0 (a job without a host layout) names no record and is
// skipped quietly; any other word outside the range is reported.
bool layout_record_usable(int64_t record) {
    // Both limits count: 1 and 1000 pass, while 1001 or -1 ends at the console line and gives
    // false.
    if (record >= 1 && record <= kMaxLayoutRecord) return true;
    if (record == 0) return false;
    SEND_HOST_LINE("ZELKA - Layout word " + std::to_string(record) +
                   " names no FORT74 record (1 to " + std::to_string(kMaxLayoutRecord) +
                   "); the layout record is skipped");
    return false;
}

// The two records, field by field.
void put_fort73(ByteWriter& w) {
    // The numbers beside the fields are byte offsets in the record. Fields follow one another
    // without padding: words 67 to 75 take 36 bytes from 7048, so the 64-bit scalars start at
    // 7084, which is no multiple of 8. An ordinary struct could not be laid over these bytes.
    const EngineState& s = engine();
    const LAYOUT_ROWS& rows = s.layout_rows;
    put_f32(w, rows.row_x);        // 0
    put_f32(w, rows.row_y);        // 1600
    put_i32(w, rows.row_int);      // 3200
    put_i32(w, rows.row_tubes);    // 4800
    // The three group arrays hold 16 values of 8 bytes each, 384 bytes in all, which leads from
    // 6400 to 6784.
    put_i64(w, rows.group_first);  // 6400
    put_i64(w, rows.group_count);
    put_i64(w, rows.group_third);
    put_words(w, 1, 16);                                 // 6784 pass-rib distances
    put_words(w, 17, 18);                                // 6848
    put_words(w, 19, 66);                                // 6856 tie-rod X and Y
    put_words(w, 67, 75);                                // 7048
    for (int k = 1; k <= 3; ++k) w.i64(rows.scalar(k));  // 7084
    put_words(w, 76, 76);                                // 7108
    w.i64(rows.scalar(4));                               // 7112
    put_words(w, 77, 84);                                // 7120
    put_words(w, 85, 86);                                // 7152
    w.i64(rows.scalar(5));                               // 7160
    w.i64(rows.scalar(6));
    // Word 87 is not carried, nor are words 91 to 93 and 98 to 108; unpacking this record leaves
    // them unchanged.
    put_words(w, 88, 90);               // 7176
    put_words(w, 94, 97);               // 7188
    put_f32(w, s.layout_input.band_a);  // 7204
    put_f32(w, s.layout_input.band_b);
    w.f32(s.layout_input.band_c);
    // These six words fill the last 24 bytes, 7248 to 7271, and complete kFort73Bytes.
    put_words(w, 109, 114);  // 7248
}

}  // namespace

bool unpack_fort73(const unsigned char* bytes, std::size_t size) {
    // Tested before anything is stored, so a short buffer changes nothing; in a longer one the
    // bytes past 7272 are ignored.
    if (size < kFort73Bytes) return false;
    EngineState& s = engine();
    LAYOUT_ROWS& rows = s.layout_rows;
    ByteReader r(bytes, kFort73Bytes);
    get_f32(r, rows.row_x);
    get_f32(r, rows.row_y);
    get_i32(r, rows.row_int);
    get_i32(r, rows.row_tubes);
    get_i64(r, rows.group_first);
    get_i64(r, rows.group_count);
    get_i64(r, rows.group_third);
    get_words(r, 1, 16);
    get_words(r, 17, 18);
    get_words(r, 19, 66);
    get_words(r, 67, 75);
    for (int k = 1; k <= 3; ++k) r.i64(rows.scalar(k));
    get_words(r, 76, 76);
    r.i64(rows.scalar(4));
    get_words(r, 77, 84);
    get_words(r, 85, 86);
    r.i64(rows.scalar(5));
    r.i64(rows.scalar(6));
    get_words(r, 88, 90);
    get_words(r, 94, 97);
    get_f32(r, s.layout_input.band_a);
    get_f32(r, s.layout_input.band_b);
    r.f32(s.layout_input.band_c);
    get_words(r, 109, 114);
    // The position test ties the field list to kFort73Bytes: an array that changed its size gives
    // false here. The fields are already stored by then, and false does not undo that.
    return r.ok() && r.position() == kFort73Bytes;
}

namespace {

void put_fort74(ByteWriter& w) {
    const EngineState& s = engine();
    const TUBE_LOC_EXPORT& loc = s.tube_loc;
    const LAYOUT_EXPORT& ex = s.layout_export;
    for (const auto& row : s.tube_rows.row) w.text(row.view(), 400);  // 0
    put_f32(w, loc.x);                                                // 160000
    put_f32(w, loc.y);                                                // 161600
    w.i64(loc.row_count);                                             // 163200
    put_i64(w, loc.tubes);                                            // 163208
    w.i64(ex.group_count);                                            // 166408
    put_i64(w, ex.group_first);                                       // 166416
    put_i64(w, ex.group_rows);                                        // 166544
    w.f32(ex.tube_x_distance);                                        // 166672
    put_f32(w, ex.baffle_cut);                                        // 166676
    put_f32(w, ex.pass_rib);                                          // 166692
    // The tie-rod count lives in TUBLAY_STATE, so unpacking FORT74 also changes one word of the
    // working data.
    w.f32(s.tublay.word(tl::TieRodCount));                            // 166756 tie rods
    put_f32(w, ex.tie_rod_x);                                         // 166760
    put_f32(w, ex.tie_rod_y);                                         // 166856
    w.f32(ex.tie_rod_diameter);                                       // 166952
    w.f32(ex.spacer_diameter);                                        // 166956
    w.f32(ex.impingement_width);                                      // 166960
    w.f32(ex.impingement_length);
    w.f32(ex.impingement_distance);
    w.f32(ex.impingement_thickness);
    w.f32(ex.impingement_type);       // 166976
    w.f32(ex.impingement_diameter);   // 166980
    // The seal-strip arrays end the data at byte 167368; the other 12632 bytes of the 180000-byte
    // record are not packed.
    put_f32(w, ex.seal_strip_angle);  // 166984
    put_f32(w, ex.seal_strip_height);
    put_f32(w, ex.seal_strip_tks);
    put_f32(w, ex.seal_strip_orient);
}

}  // namespace

std::vector<unsigned char> pack_fort73() {
    ByteWriter w;
    put_fort73(w);
    return w.bytes();
}

std::vector<unsigned char> pack_fort74() {
    ByteWriter w;
    put_fort74(w);
    return w.bytes();
}

bool unpack_fort74(const unsigned char* bytes, std::size_t size) {
    // The limit is the data length, not the record length, so a buffer without the record's unused
    // tail is enough.
    if (size < kFort74DataBytes) return false;
    EngineState& s = engine();
    TUBE_LOC_EXPORT& loc = s.tube_loc;
    LAYOUT_EXPORT& ex = s.layout_export;
    ByteReader r(bytes, kFort74DataBytes);
    for (auto& row : s.tube_rows.row) {
        // The row text is taken at the reader's position, which moves only with the skip below:
        // the first row starts at 0, the second at 400. The size test above keeps these direct
        // accesses inside the buffer.
        row.assign(std::string_view(reinterpret_cast<const char*>(bytes) + r.position(), 400));
        r.skip(400);
    }
    get_f32(r, loc.x);
    get_f32(r, loc.y);
    r.i64(loc.row_count);
    get_i64(r, loc.tubes);
    r.i64(ex.group_count);
    get_i64(r, ex.group_first);
    get_i64(r, ex.group_rows);
    r.f32(ex.tube_x_distance);
    get_f32(r, ex.baffle_cut);
    get_f32(r, ex.pass_rib);
    r.f32(s.tublay.word(tl::TieRodCount));
    get_f32(r, ex.tie_rod_x);
    get_f32(r, ex.tie_rod_y);
    r.f32(ex.tie_rod_diameter);
    r.f32(ex.spacer_diameter);
    r.f32(ex.impingement_width);
    r.f32(ex.impingement_length);
    r.f32(ex.impingement_distance);
    r.f32(ex.impingement_thickness);
    r.f32(ex.impingement_type);
    r.f32(ex.impingement_diameter);
    get_f32(r, ex.seal_strip_angle);
    get_f32(r, ex.seal_strip_height);
    get_f32(r, ex.seal_strip_tks);
    get_f32(r, ex.seal_strip_orient);
    return r.ok() && r.position() == kFort74DataBytes;
}

void B_WRITE_LAYOUT_FILES() {
    // FORT73: the working data of the layout, one record from the start.
    if (OPEN_CLOSE_UNIT(1, kUnit73, "FORT73  ", "TMP", 1, 0, "DUSVNWZZ") == 0) {
        // A unit that does not open skips this block only; FORT74 is still tried.
        ByteWriter rec;
        put_fort73(rec);
        unit_write_sequential(kUnit73, rec.bytes().data(), rec.size());
        OPEN_CLOSE_UNIT(2, kUnit73, "FORT73  ", "TMP", 1, 0, "DUSVNWZZ");
    }
    // FORT74: the tube rows and exported layout at the layout word's record;
    // the file's other records stay as they were.
    const int64_t record = engine().layout_host.layout_word;
    // Placed after the FORT73 block, so a job with layout word 0 still gets its working data
    // written.
    if (!layout_record_usable(record)) return;
    if (OPEN_CLOSE_UNIT(1, kUnit74, "FORT74  ", "TMP", 1, kFort74RecordBytes, "DUDVNWZZ") == 0) {
        ByteWriter rec;
        put_fort74(rec);
        unit_write_direct(kUnit74, record, rec.bytes().data(), rec.size());
        OPEN_CLOSE_UNIT(2, kUnit74, "FORT74  ", "TMP", 1, kFort74RecordBytes, "DUDVNWZZ");
    }
}

void B_READ_LAYOUT_FILES() {
    if (OPEN_CLOSE_UNIT(1, kUnit73, "FORT73  ", "TMP", 1, 0, "DUSVOWZZ") == 0) {
        // The local buffer keeps a failed read away from the engine state, which is touched only
        // after the read succeeds.
        std::vector<unsigned char> rec(kFort73Bytes);
        if (unit_read_sequential(kUnit73, rec.data(), rec.size()))
            unpack_fort73(rec.data(), rec.size());
        OPEN_CLOSE_UNIT(2, kUnit73, "FORT73  ", "TMP", 1, 0, "DUSVOWZZ");
    }
    const int64_t record = engine().layout_host.layout_word;
    if (!layout_record_usable(record)) return;
    if (OPEN_CLOSE_UNIT(1, kUnit74, "FORT74  ", "TMP", 1, kFort74RecordBytes, "DUDVOWZZ") == 0) {
        // FORT73 has been handled by now, so when both records are read the tie-rod count from
        // FORT74 is the one that stays.
        std::vector<unsigned char> rec(kFort74DataBytes);
        if (unit_read_direct(kUnit74, record, rec.data(), rec.size()))
            unpack_fort74(rec.data(), rec.size());
        OPEN_CLOSE_UNIT(2, kUnit74, "FORT74  ", "TMP", 1, kFort74RecordBytes, "DUDVOWZZ");
    }
}

}  // namespace hx
