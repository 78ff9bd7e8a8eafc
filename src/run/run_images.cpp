#include "run/run_images.h"

#include "data/engine_state.h"
#include "run/file_units.h"
#include "util/binary_record.h"

namespace hx {

namespace {

// Open a scratch image on its unit, write the records, close it (kept).
template <typename Fill>
bool write_image(int unit, const char* name, int64_t record_length, std::string_view code,
                 Fill fill) {
    if (OPEN_CLOSE_UNIT(1, unit, name, "TMP", 3, record_length, code) != 0) return false;
    const bool ok = fill(unit);
    OPEN_CLOSE_UNIT(2, unit, name, "TMP", 3, 0, code);
    return ok;
}

bool put(int unit, const ByteWriter& w) {
    return unit_write_sequential(unit, w.bytes().data(), w.size());
}

// A text field written whole: the image keeps each text at its field's
// width, so the field's characters go in one piece (ByteWriter::text of the
// field at its width, character by character, writes the same bytes).
template <std::size_t N>
void put_text(ByteWriter& w, const FixedText<N>& t) {
    w.raw(t.data(), N);
}

}  // namespace

bool write_run_image_fort61(bool with_output_texts) {
    const EngineState& s = engine();
    // The records are built and written one after the other, each in the
    // kept bytes of the record writer.
    return write_image(61, "FORT61  ", 0, "DUSVNWZZ", [&](int u) {
        {
            ByteWriter r1;
            // Items 1..5000 as single-precision fields, one after another.
            r1.raw(s.input.items.data(), kInputItems * sizeof(float));
            for (const auto& l : s.job.change_code_lines) put_text(r1, l);  // 80 characters each
            if (!put(u, r1)) return false;
        }
        {
            ByteWriter r2;
            for (const auto& l : s.job.run_option_lines) put_text(r2, l);  // 80
            for (const auto& l : s.job.texts_a14001) put_text(r2, l);      // 80
            for (const auto& t : s.job.nozzle_texts) put_text(r2, t);      // 40
            for (const auto& t : s.job.texts_s16001) put_text(r2, t);      // 20
            // 200 characters: the three 64-character texts and the first
            // 8-character text (written as ten texts of 20 characters).
            for (const auto& t : s.job.texts_3x64) put_text(r2, t);
            put_text(r2, s.job.texts_s17005[0]);
            if (!put(u, r2)) return false;
        }
        {
            ByteWriter r3;
            for (const auto& t : s.job.texts_a16001) put_text(r3, t);  // 40
            if (!put(u, r3)) return false;
        }
        if (!with_output_texts) return true;
        ByteWriter r4;
        for (const auto& t : s.lists.texts_a15081) put_text(r4, t);  // 40
        return put(u, r4);
    });
}

void write_aux_run_image(int unit) {
    const AUX_RUN_RECORDS& a = engine().aux;
    const bool first = unit == 67;
    write_image(unit, first ? "FORT67  " : "FORT68  ", first ? 160 : 120, "DUSVNWZZ", [&](int u) {
        ByteWriter w;
        if (first)
            for (int i = 1; i <= 40; ++i) w.f32(a.block1(i));
        else
            for (int i = 1; i <= 30; ++i) w.f32(a.block2(i));
        return put(u, w);
    });
}

bool write_run_control_image(std::string_view open_code) {
    const RUN_CONTROL& rcs = engine().run_control;
    return write_image(69, "FORT69  ", 2416, open_code, [&](int u) {
        ByteWriter w;
        // Cells 1..604 as single-precision fields, one after another.
        w.raw(rcs.cell.data(), kRunControlImageCells * sizeof(float));
        return put(u, w);
    });
}

}  // namespace hx
