/*
 * Moves component records between the store and the engine's shared buffers, and adjusts cylinder
 * lengths for covers. An edit runs reload_record, changes to the write buffer, then store_record.
 * Another reload or a store_junction in between overwrites the pending words.
 */
#include "parts/shells/driver_support.h"

#include <cmath>

#include "data/access.h"
#include "parts/shells/stiff_ring_words.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "util/pi.h"

namespace hx::shells {

float tan_degrees(float degrees) {
    return std::tan(degrees / kDegreesPerRadianHigh);
}

void load_into_calc_args(int64_t k, int offset) {
    int64_t status = 0;
    DSKIO(1, 1, 0, k, status);
    for (int n = 1; n <= 120; ++n)
        engine().calc_args.word(offset + n) = engine().records.read.word(n);
}

void store_junction(int64_t record, const Cells<float, 100>& work) {
    RecordBuffers& w = engine().records.write;
    for (int n = 1; n <= 100; ++n) w.word(n) = work(n);
    for (int n = 1; n <= 200; ++n)
        w.word(srw::JUNCTION_RECORD_OFFSET + n) = engine().stiff_ring.word(n);
    int64_t status = 0;
    DSKIO(2, 1, 3, record, status);
}

void reload_record(int64_t k) {
    int64_t status = 0;
    DSKIO(1, 1, 0, k, status);
    engine().records.write = engine().records.read;
}

void store_record(int64_t k, int64_t count) {
    int64_t status = 0;
    DSKIO(2, 1, count, k, status);
}

void set_length_with_cover(int64_t k, float addition, float replacement) {
    SHELL_DRIVER_MEMORY& m = engine().shell_drivers;
    float base = ZDIMG(k);
    // The old addition comes off only while the length is still what the last call left; a length
    // changed since is taken whole. From 100 with addition 10, the first call gives 110, the next
    // 110 - 10 + 10 = 110.
    if (m.length_set(k) && ZDIMG(k) == m.length_after(k)) base -= m.length_added(k);
    ZDIMG(k) = replacement > 0 ? replacement : base + addition;
    m.length_set(k) = true;
    m.length_after(k) = ZDIMG(k);
    // Taken from the base, so a replacement can be undone too: 100 replaced by 130 records 30.
    m.length_added(k) = ZDIMG(k) - base;
}

float cover_depth_share(int64_t c) {
    return ZNO(c) + 0.333f * (ZDIMB(c) - ZNO(c));
}

void note_for(int64_t number, int64_t k) {
    // Kept so the caller's current component survives the note.
    const float saved = RC(rc::ICOMP);
    RC(rc::ICOMP) = static_cast<float>(k);
    B_EMIT_MESSAGE(number, msg::NOTE, 0.0f, 0.0f);
    RC(rc::ICOMP) = saved;
}

float junction_cone_wall(const Cells<float, 100>&) {
    return 0.0f;
}

float junction_cylinder_wall(const Cells<float, 100>&) {
    return 0.0f;
}

}  // namespace hx::shells
