// Ring components of a kettle shell in the fixed-tubesheet analysis: the
// reducer rings checked per load case and their Master Array cells kept.
#include "parts/tubesheets/shell_band_rings.h"

#include <array>
#include <cmath>
#include <cstring>

#include "data/access.h"
#include "data/components.h"
#include "parts/shells/cones.h"
#include "parts/tubesheets/shell_band_loads.h"
#include "run/record_store.h"

namespace hx {

namespace {

constexpr int kSaved = 500;
constexpr int kCaseBlocks = 8;  // blocks 37 + 40 i .. 71 + 40 i stay in the area

void set_i64(Cells<float, 400>& w, int n, int64_t v) {
    std::memcpy(&w(n), &v, sizeof v);
    (void)w(n + 1);
}
int64_t get_i64(Cells<float, 400>& w, int n) {
    (void)w(n + 1);
    int64_t v = 0;
    std::memcpy(&v, &w(n), sizeof v);
    return v;
}

// Record `component` into CALC_ARGS words first .. first + 119.
void record_to_args(int64_t component, int first) {
    EngineState& e = engine();
    int64_t not_stored = 0;
    DSKIO(1, 1, 5, component, not_stored);
    for (int n = 1; n <= 120; ++n) e.calc_args.word(first + n - 1) = e.records.read.word(n);
}

// The ring check of one ring component with the records in CALC_ARGS.
void ring(float code, float end, float load, int component, Cells<float, 100>& result) {
    float type = ZTYP(component), material = ZMAT(component);
    float od = std::trunc(ZOD(component)), thickness = ZTKS(component);
    float height = ZDIMA(component), deficit = ZDIMB(component), thickened = 0;
    float delta = ZDIMC(component), bore = ZDIMH(component);
    B_STIFF_RINGS(code, end, load, ZNO(comp::SHELL_SIDE), ZDIMD(comp::TUBE_SIDE_2), type, material,
                  od, thickness, height, deficit, thickened, delta, bore, result,
                  static_cast<float>(component));
}

// Ring result to words 1-100 and STIFF_RING_DATA 1-200 to words 101-300 of
// the write buffers, stored as record 183.
void store_ring_record(const Cells<float, 100>& result) {
    // The first word of the STIFF_RING_DATA copy in the ring record.
    constexpr int kRingDataFirst = 101;
    EngineState& e = engine();
    for (int n = 1; n <= 100; ++n) e.records.write.word(n) = result(n);
    for (int n = 1; n <= 200; ++n)
        e.records.write.word(kRingDataFirst + n - 1) = e.stiff_ring.word(n);
    int64_t not_stored = 0;
    DSKIO(2, 1, 3, 183, not_stored);
}

// The case block `case_index` (1..8) of SHELL_BAND_DATA from a ring result
// and a STIFF_RING_DATA block (offsets from word 37 + 40 i): the case's
// words 67-70, the ring words 17, 38, 19, 40, 22, 43, 24, 25, 45, 46, the
// STIFF_RING_DATA words and A24(183).
void file_case_block(int64_t case_index, const Cells<float, 100>& result,
                     const Cells<float, 200>& srd) {
    if (case_index < 1 || case_index > kCaseBlocks) return;
    Cells<float, 400>& w = engine().shell_band.word;
    const int b = 37 + 40 * static_cast<int>(case_index);
    const std::array<float, 35> block = {w(kBandLineLoadLarge),
                                         w(kBandJunctionLoadLarge),
                                         result(17),
                                         w(kBandLineLoadSmall),
                                         w(kBandJunctionLoadSmall),
                                         result(38),
                                         result(19),
                                         result(40),
                                         result(22),
                                         result(43),
                                         srd(7),
                                         srd(8),
                                         result(24),
                                         result(25),
                                         result(45),
                                         result(46),
                                         srd(22),
                                         srd(42),
                                         srd(24),
                                         srd(67),
                                         srd(25),
                                         srd(26),
                                         srd(27),
                                         srd(28),
                                         srd(37),
                                         srd(44),
                                         srd(70),
                                         srd(45),
                                         srd(46),
                                         srd(47),
                                         srd(48),
                                         srd(57),
                                         A(24, comp::KETTLE_CYLINDER_RING),
                                         srd(23),
                                         srd(43)};
    for (int k = 0; k < 35; ++k) w(b + k) = block[static_cast<std::size_t>(k)];
}

}  // namespace

void B_SHELL_BAND_COPY(const Cells<float, 100>& ring_result, const Cells<float, 200>& ring_data,
                       int64_t case_index) {
    file_case_block(case_index, ring_result, ring_data);
}

void B_SHELL_BANDS(float load, int64_t case_index) {
    EngineState& e = engine();
    // The buffers and the argument block are kept whole, each word with its
    // value and whether a routine of the run wrote it, and put back after
    // the ring calculations.
    RecordWords read = e.records.read.word, write = e.records.write.word;
    CalcArgWords args = e.calc_args.word;
    const float saved_icomp = RC(10);
    const float code = ZDIMG(comp::GENERAL_CODES) == 2 ? 0.0f : 1.0f;
    Cells<float, 100> result{};
    // Large end: the kettle cylinder and the cone.
    record_to_args(127, 1);
    record_to_args(126, 121);
    if (X(1644) > 0) ZTKS(comp::KETTLE_CYLINDER_RING) = X(1644);
    if (X(1643) > 0) ZDIMA(comp::KETTLE_CYLINDER_RING) = X(1643);
    ring(code, 1.0f, load, 183, result);
    store_ring_record(result);
    // Small end: the shell and the cone.
    record_to_args(1, 1);
    record_to_args(126, 121);
    RC(10) = 126;
    if (X(91) > 0) ZTKS(comp::SHELL_RING) = X(91);
    if (X(92) > 0) ZDIMA(comp::SHELL_RING) = X(92);
    // The same result block: the small end's words join the large end's,
    // so that the case block and the record hold both ends.
    ring(code, 0.0f, load, 184, result);
    // The case block of this load case.
    file_case_block(case_index, result, e.stiff_ring.word);
    store_ring_record(result);
    for (int n = 1; n <= kSaved; ++n) {
        e.records.read.word(n) = read(n);
        e.records.write.word(n) = write(n);
        e.calc_args.word(n) = args(n);
    }
    RC(10) = saved_icomp;
}

void B_SHELL_BAND_SWAP() {
    Cells<float, 400>& w = engine().shell_band.word;
    using Column = float& (*)(long long, const ReadPlace&);
    const std::array<Column, 6> columns = {&ZTKS, &ZDIMA, &ZDIMG, &ZNO, &ZOD, &ZMAT};
    if (get_i64(w, 1) == 0) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const int word = 7 + 2 * static_cast<int>(c);
            w(word) = columns[c](183, ReadPlace::current());
            w(word + 1) = columns[c](184, ReadPlace::current());
        }
        set_i64(w, 3, 183);
        set_i64(w, 5, 184);
        set_i64(w, 1, 1);
        return;
    }
    const long long first = get_i64(w, 3), second = get_i64(w, 5);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const int word = 7 + 2 * static_cast<int>(c);
        columns[c](first, ReadPlace::current()) = w(word);
        columns[c](second, ReadPlace::current()) = w(word + 1);
    }
    engine().stiff_ring.word(srw::LINE_SUPPORT_AT_SMALL) = 0;
    engine().stiff_ring.word(srw::LINE_SUPPORT_AT_LARGE) = 0;
}

}  // namespace hx
