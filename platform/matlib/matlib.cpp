#include "platform/matlib/matlib.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "material/material_record.h"
#include "material/material_values.h"
#include "parts/shells/ext_pressure_charts.h"
#include "run/file_units.h"
#include "util/file_calls.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

// One installed file pair, kept while its files stay as they were read
// (the engine's kept copies, `read_kept_file`): a changed or removed file is
// read again, so the library never answers from stale data. The files are
// looked at once per design run (the first fetch of the run); the later
// fetches of the run are served from the records.
struct LibraryPair {
    uint64_t checked_in_run = 0;  // the run whose first fetch looked at the files
    bool present = false;         // what that look found
    std::shared_ptr<const std::string> index_bytes, property_bytes;  // the files as read
    std::vector<int16_t> codes;
    // A record is unpacked at its first request (a run asks for a handful of
    // the file's materials).
    std::vector<std::unique_ptr<MaterialRecord>> records;  // one per whole record of the file
};

// The pair's index and records, read again when a file changed; false when
// the pair is not installed or its index is too short.
bool reload(LibraryPair& lp, std::string_view index_name, std::string_view property_name,
            int index_codes) {
    std::shared_ptr<const std::string> ib = read_kept_file(RESOLVE_DATA_PATH(index_name, "PDA", 1));
    std::shared_ptr<const std::string> pb =
        read_kept_file(RESOLVE_DATA_PATH(property_name, "PDA", 1));
    if (!ib || !pb) return false;
    if (ib == lp.index_bytes && pb == lp.property_bytes) return true;  // neither changed
    lp = LibraryPair{};
    if (ib->size() < static_cast<std::size_t>(index_codes) * 2) return false;
    lp.codes.resize(static_cast<std::size_t>(index_codes));
    unpack_material_index(bytes_of(*ib).data(), lp.codes.size(), lp.codes.data());
    lp.records.resize(pb->size() / kMaterialRecordBytes);
    lp.index_bytes = std::move(ib);
    lp.property_bytes = std::move(pb);
    return true;
}

const MaterialRecord* find(LibraryPair& lp, int64_t code) {
    if (code < 1 || code > 32767) return nullptr;  // no 2-byte code can name it
    for (std::size_t i = 0; i < lp.codes.size(); ++i) {
        if (lp.codes[i] != static_cast<int16_t>(code)) continue;
        if (i >= lp.records.size()) return nullptr;
        std::unique_ptr<MaterialRecord>& r = lp.records[i];
        if (!r) {
            r = std::make_unique<MaterialRecord>();
            unpack_material_record(lp.property_bytes->data() + i * kMaterialRecordBytes,
                                   kMaterialRecordBytes, *r);
        }
        return r.get();
    }
    return nullptr;
}

// The chart file, kept while it stays as it was read.
struct ChartLibrary {
    uint64_t checked_in_run = 0;
    // The file as read (null: not installed); a record is unpacked at its
    // first request.
    std::shared_ptr<const std::string> bytes;
    std::array<std::unique_ptr<ChartRecord>, kChartRecords> records;
};

struct LibraryState {
    std::array<LibraryPair, 8> pair;  // by local pair id 1..7; 0 the EN pair
    ChartLibrary charts;
    float division_class = 0;
};

LibraryState& state() {
    static LibraryState s;
    return s;
}

// The record of a code in a named pair, or null.
const MaterialRecord* lookup(int slot, std::string_view index_name, std::string_view prop_name,
                             int codes, int64_t code) {
    LibraryState& st = state();
    LibraryPair& lp = st.pair[static_cast<std::size_t>(slot)];
    if (lp.checked_in_run != matlib_run()) {
        const bool present = reload(lp, index_name, prop_name, codes);
        lp.checked_in_run = matlib_run();
        lp.present = present;
    }
    return lp.present ? find(lp, code) : nullptr;
}

const MaterialRecord* lookup_local_pair(int64_t code) {
    const MaterialFilePair* p = material_pair(material_pair_of(code));
    if (!p) return nullptr;
    return lookup(p->id, p->index_name, p->property_name, p->index_codes, code);
}

int64_t to_int(float v) {
    return trunc_to_int64(v);
}

void serve(const MaterialRecord* r, float property, float mode, float units, float currency,
           float temperature, std::span<float, 30> result, int64_t& status, FixedText<80>& text) {
    result[0] = 0.0f;
    if (!r) {
        status = 2;
        return;
    }
    MaterialRequest q;
    q.property = static_cast<int>(to_int(property));
    q.mode = to_int(mode);
    q.wanted = to_int(units);
    q.currency = to_int(currency) < 1 ? 1 : to_int(currency);
    q.temperature = temperature;
    status = serve_material_request(*r, q, result, text);
}

}  // namespace

void MATLIB1_PROP(float property, float mode, float units, float currency, int64_t code,
                  float temperature, std::span<float, 30> result, int64_t& status,
                  FixedText<80>& text) {
    serve(lookup_local_pair(code), property, mode, units, currency, temperature, result, status,
          text);
}

void MATLIB2_PROP(float property, float mode, float units, float currency, int64_t code,
                  float temperature, std::span<float, 30> result, int64_t& status,
                  FixedText<80>& text) {
    serve(lookup(4, "N_JISI", "N_JISP", 2000, code), property, mode, units, currency, temperature,
          result, status, text);
}

void MATLIB3_PROP(float property, float mode, float units, float currency, int64_t code,
                  float temperature, std::span<float, 30> result, int64_t& status,
                  FixedText<80>& text) {
    serve(lookup(0, "N_ENI", "N_ENP", 2000, code), property, mode, units, currency, temperature,
          result, status, text);
}

float MATLIB1_PRICE(int64_t code, int64_t units) {
    const MaterialRecord* r = lookup_local_pair(code);
    if (!r) return 0.0f;
    const int64_t own_currency = to_int(r->word(3));
    return r->word(10) * material_price_factor(*r, units, own_currency, kDefaultCurrencyRates);
}

namespace {

// Record n (1..85) of the installed chart file, or null when the file is not
// installed or the record holds no chart.
const ChartRecord* chart_record(int n) {
    LibraryState& st = state();
    ChartLibrary& c = st.charts;
    if (c.checked_in_run != matlib_run()) {
        std::shared_ptr<const std::string> bytes =
            read_kept_file(RESOLVE_DATA_PATH("B_EXPCHR", "PDA", 1));
        if (bytes != c.bytes) {
            c = ChartLibrary{};
            c.bytes = std::move(bytes);
        }
        c.checked_in_run = matlib_run();
    }
    // Not installed, or no such record.
    if (!c.bytes || n < 1 || n > kChartRecords) return nullptr;
    std::unique_ptr<ChartRecord>& r = c.records[static_cast<std::size_t>(n - 1)];
    if (!r) {
        r = std::make_unique<ChartRecord>();
        if (!unpack_chart_file_record(bytes_of(*c.bytes), n, *r)) *r = ChartRecord{};
    }
    return r->curves > 0 ? r.get() : nullptr;
}

}  // namespace

void MATLIB1_EPCHR(int64_t& code, float& temperature, float& yield, float& factor_a,
                   float& factor_b, float& modulus, std::span<float, 3> chart, float& override_id,
                   int64_t& status) {
    status = 0;
    int64_t id = 0;
    if (override_id > 0) {
        id = to_int(override_id);
    } else {
        const MaterialRecord* m = lookup_local_pair(code);
        if (!m) return;
        id = to_int(m->word(18));
    }
    int64_t family = id / 100, curve = id % 100;
    // CS-3 serves materials of 30 to 60 ksi yield up to 300 F; others read
    // it as CS-2.
    if (family == 1 && curve == 3 &&
        !(temperature <= 300.0f && yield >= 30000.0f && yield <= 60000.0f))
        curve = 2;
    const ChartRecord* r = chart_record(chart_record_number(family, curve));
    if (!r) return;
    chart[0] = static_cast<float>(family);
    chart[1] = static_cast<float>(curve);
    chart[2] = 1.0f;
    // Above the last curve the last curve answers (the engine reports it).
    bool above_last = false;
    if (!(factor_a > 0) && factor_b > 0) {
        // The reverse reading: factor A at factor B. Status 2: B lies beyond
        // the chart; status 3: B lies below the lower end of the curves, in
        // the elastic range, where A = 2 B / E.
        factor_a = chart_curve_a_at_b(*r, temperature, factor_b, modulus, above_last);
        if (!(factor_a > 0)) {
            factor_a = 0.0f;
            status = 2;
            return;
        }
        status = factor_b < r->lower_b ? 3 : 1;
        return;
    }
    chart_curve_b_at_a(*r, temperature, factor_a, factor_b, modulus, above_last);
    status = 1;
}

void MATLIB1_EPUG0(float& do_over_t, float& l_over_do, float& factor_a) {
    if (l_over_do < 0) {
        // The reverse reading: L/Do at factor A.
        l_over_do = geometric_chart_l_over_do(do_over_t, factor_a);
        return;
    }
    factor_a = geometric_chart_a(do_over_t, l_over_do);
}

uint64_t matlib_detail::run_count = 1;

void matlib_new_run() {
    ++matlib_detail::run_count;
}

void MATLIB1_SETVESSELDIVCLASSASME(float division_class) {
    state().division_class = division_class;
}

float matlib1_vessel_division_class() {
    return state().division_class;
}

}  // namespace hx
