#include "material/material_data.h"

#include <sys/stat.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "data/engine_state.h"
#include "material/material_header_words.h"
#include "material/material_record.h"
#include "material/material_values.h"
#include "platform/matlib/matlib.h"
#include "run/file_units.h"
#include "runhost.h"
#include "util/file_calls.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

constexpr int kUnitStdLabels = 64;
constexpr int kUnitIndex = 80;
constexpr int kUnitProperty = 81;

// The unit number held in a RUN_UNITS cell (the cell's own number while the
// units are not yet initialised).
int64_t unit_of(int cell) {
    const int64_t u = engine().units.cell(cell);
    return u >= 1 && u <= kMaxUnit ? u : cell;
}

int64_t trace_unit() {
    const int64_t u = engine().units.cell(56);
    return u < 0 ? -u : u;
}

bool is_file(const std::string& path) {
    struct stat st {};
    return !path.empty() && look_at_data_file(path.c_str(), st) == 0 && S_ISREG(st.st_mode);
}

bool in(int64_t c, int64_t lo, int64_t hi) {
    return c >= lo && c <= hi;
}

// First local request of the run: the currency rates of the standard labels.
void first_local_request(MATDB_CACHE& c) {
    c.first_call_done = true;
    for (int i = 1; i <= kCurrencies; ++i)
        c.rate(i) = kDefaultCurrencyRates[static_cast<std::size_t>(i - 1)];
    const int64_t u = unit_of(kUnitStdLabels);
    // Without the standard labels the default rates stay (run set-up has
    // already reported a missing file); the record is read only after a
    // successful open.
    const bool present = is_file(RESOLVE_DATA_PATH("N_STDLAB", "PDA", 2)) ||
                         is_file(RESOLVE_DATA_PATH("N_STDLAB", "PDA", 1));
    if (present && OPEN_CLOSE_UNIT(1, u, "N_STDLAB", "PDA", 4, 800, "DUDFORZZ") == 0) {
        std::array<float, 200> lab{};
        if (unit_read_direct(u, 1, lab.data(), sizeof lab))
            for (int i = 2; i <= kCurrencies; ++i)
                if (lab[static_cast<std::size_t>(119 + i)] > 0.0f)  // words 121..128
                    c.rate(i) = lab[static_cast<std::size_t>(119 + i)];
        OPEN_CLOSE_UNIT(2, u, "N_STDLAB", "PDA", 4, 800, "DUDFORZZ");
    }
    c.loaded_pair = 0;
    c.index.fill(0);
    c.private_loaded = false;
    c.private_index.fill(0);
}

// Read record 1 of a pair's index file into `codes`; false when the file is
// missing or short.
bool read_index(const MaterialFilePair& p, int16_t* codes) {
    if (!is_file(RESOLVE_DATA_PATH(p.index_name, "PDA", 1))) return false;
    const int64_t u = unit_of(kUnitIndex);
    const int64_t bytes = static_cast<int64_t>(p.index_codes) * 2;
    if (OPEN_CLOSE_UNIT(1, u, p.index_name, "PDA", 1, bytes, "DUDFORZZ") != 0) return false;
    std::vector<unsigned char> raw(static_cast<std::size_t>(bytes));
    const bool ok = unit_read_direct(u, 1, raw.data(), raw.size());
    OPEN_CLOSE_UNIT(2, u, p.index_name, "PDA", 1, bytes, "DUDFORZZ");
    if (ok) unpack_material_index(raw.data(), static_cast<std::size_t>(p.index_codes), codes);
    return ok;
}

// Position (1..) of the code in an index, 0 when absent. Codes are kept as
// 2-byte integers: a code outside their range is never in an index.
int64_t index_position(const int16_t* codes, int count, int64_t code) {
    if (code < 1 || code > 32767) return 0;
    for (int i = 0; i < count; ++i)
        if (codes[i] == static_cast<int16_t>(code)) return i + 1;
    return 0;
}

// Read record n of a pair's property file into the next cache slot.
const MaterialRecord* read_record(MATDB_CACHE& c, const MaterialFilePair& p, int64_t n) {
    if (!is_file(RESOLVE_DATA_PATH(p.property_name, "PDA", 1))) return nullptr;
    const int64_t u = unit_of(kUnitProperty);
    const auto recl = static_cast<int64_t>(kMaterialRecordBytes);
    if (OPEN_CLOSE_UNIT(1, u, p.property_name, "PDA", 1, recl, "DUDFORZZ") != 0) return nullptr;
    std::vector<unsigned char> raw(kMaterialRecordBytes);
    const bool ok = unit_read_direct(u, n, raw.data(), raw.size());
    OPEN_CLOSE_UNIT(2, u, p.property_name, "PDA", 1, recl, "DUDFORZZ");
    MaterialRecord r;
    if (!ok || !unpack_material_record(raw.data(), raw.size(), r)) {
        // A record that cannot be read is not served: the caller reports the
        // material as not found.
        unit_write_line(trace_unit(), " FAILED TO READ RECORD IN PRP PROPERLY ");
        return nullptr;
    }
    c.slot_pointer = c.slot_pointer % kCacheSlots + 1;
    MatdbSlot& s = c.slot[c.slot_pointer - 1];
    s.used = true;
    s.record = r;
    return &s.record;
}

// The record of `lookup`, from the cache or from the files of the pair that
// `requested` selects; null when it is not found or cannot be read.
const MaterialRecord* find_record(MATDB_CACHE& c, int64_t requested, int64_t lookup, int64_t mode) {
    if (mode == 3) {
        c.loaded_pair = 0;  // forget the loaded pair: its index is read again
        c.private_loaded = false;
    } else {
        for (const MatdbSlot& s : c.slot)
            if (s.used && trunc_to_int64(s.record.word(mhw::CODE)) == lookup && lookup != 0)
                return &s.record;
    }
    const int pair_id = material_pair_of(requested);
    if (pair_id == kPrivatePair) {
        const MaterialFilePair& p = *material_pair(kPrivatePair);
        if (!c.private_loaded) {
            if (!read_index(p, c.private_index.data())) return nullptr;
            c.private_loaded = true;
        }
        const int64_t n = index_position(c.private_index.data(), kPrivateIndexCodes, lookup);
        return n > 0 ? read_record(c, p, n) : nullptr;
    }
    if (pair_id != 0 && pair_id != c.loaded_pair) {
        std::array<int16_t, kIndexCodes> fresh{};
        if (!read_index(*material_pair(pair_id), fresh.data())) return nullptr;
        c.index = fresh;
        c.loaded_pair = pair_id;
    }
    // A code of no pair is sought in the index loaded last.
    if (c.loaded_pair == 0) return nullptr;
    const int64_t n = index_position(c.index.data(), kIndexCodes, lookup);
    return n > 0 ? read_record(c, *material_pair(static_cast<int>(c.loaded_pair)), n) : nullptr;
}

int64_t to_int(float v) {
    return trunc_to_int64(v);
}

uint64_t g_local_requests = 0;

}  // namespace

uint64_t local_material_requests() {
    return g_local_requests;
}

void MATERIAL_DATA(float property, float mode, float units, float text_selector, float currency,
                   int64_t code, float temperature, std::span<float, 30> result, int64_t& status,
                   FixedText<80>& text) {
    MATDB_CACHE& c = engine().matdb;
    const int64_t p = to_int(property);
    const int64_t m = to_int(mode);
    const int64_t wanted = to_int(units);
    const int64_t cur = to_int(currency) < 1 ? 1 : to_int(currency);

    // 1. The material-property libraries.
    if (in(code, 24000, 26999)) {
        MATLIB3_PROP(property, mode, units, currency, code, temperature, result, status, text);
        if (status == 0) return;
    } else if (in(code, 27000, 29999)) {
        MATLIB2_PROP(property, mode, units, currency, code, temperature, result, status, text);
        if (status == 0) return;
    } else {
        c.group_2000 = in(code, 2000, 2999) || in(code, 12000, 12999);
        c.group_3000 = in(code, 3000, 3999) || in(code, 13000, 13999);
        if (code < 9000 && !in(code, 2000, 3999) && runhost_code_year() != 0) {
            MATLIB1_PROP(property, mode, units, currency, code, temperature, result, status, text);
            return;
        }
    }

    // 2.-3. The local material files.
    ++g_local_requests;
    if (!c.first_call_done) first_local_request(c);
    result[0] = 0.0f;
    status = matdata::SERVED;

    MaterialRequest q;
    q.property = static_cast<int>(p);
    q.mode = m;
    q.wanted = wanted;
    q.selector = to_int(text_selector);
    q.currency = cur;
    q.temperature = temperature;
    q.yield_191_as_181 = c.group_2000 || c.group_3000;
    std::array<float, 9> rates{};
    for (int i = 1; i <= kCurrencies; ++i) rates[static_cast<std::size_t>(i - 1)] = c.rate(i);
    q.rates = rates;

    const MaterialRecord* r = find_record(c, code, code, m);
    if (!r) {
        status = matdata::NOT_FOUND;
        return;
    }
    status = serve_material_request(*r, q, result, text);
    if (p != 1 || m == 2 || m == 3) return;

    // The price: the ASME library's price for its codes; a material without
    // a price takes the price of the material its word 19 names.
    const bool library_price = code < 9000 && !in(code, 2000, 3999);
    if (library_price) result[9] = MATLIB1_PRICE(code, wanted);
    if (result[9] > 0.0f) return;
    const int64_t reference = to_int(result[18]);
    if (reference <= 0) return;
    const MaterialRecord* pr = find_record(c, code, reference, m);
    if (!pr) {
        status = matdata::NOT_FOUND;  // the first material's header is kept
        return;
    }
    std::array<float, 30> second{};
    FixedText<80> scratch;
    serve_material_request(*pr, q, second, scratch);
    result[9] = library_price ? MATLIB1_PRICE(code, wanted) : second[9];
}

}  // namespace hx
