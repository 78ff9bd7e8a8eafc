#include "material/mat_prop.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include "data/access.h"
#include "data/general_cells.h"
#include "input/user_materials.h"
#include "material/fill_allowable.h"
#include "material/mat_prop_internal.h"
#include "material/material_data.h"
#include "material/material_header_words.h"
#include "material/material_requests.h"
#include "platform/matlib/matlib.h"
#include "run/file_units.h"
#include "runhost.h"
#include "util/float_to_int.h"
#include "util/text_helpers.h"

namespace hx {

namespace {

// Property number of each kind (0: nothing is fetched).
constexpr int kPropertyOfKind[18] = {0, 1,   31, 61, 81, 146, 181, 206, 231,
                                     0, 281, 1,  1,  91, 111, 112, 121, 114};

bool writes_text(int64_t kind) {
    return kind == 3 || kind == 4 || kind == 13 || kind == 14 || kind == 15 || kind == 17;
}

bool in(int64_t c, int64_t lo, int64_t hi) {
    return c >= lo && c <= hi;
}

int64_t to_int(float v) {
    return trunc_to_int64(v);
}

// The trace lines of the fetch: option line 1 beginning "TRAC" with the
// routine tag "PROP" among its words.
bool prop_trace_on() {
    const FixedText<80>& row = engine().job.run_option_lines[0];
    return row.starts_with("TRAC") && FIND_SUBSTRING(row.view(), 1, 80, "PROP", 4, 4) > 0;
}

int64_t trace_unit() {
    const int64_t u = engine().units.cell(56);
    return u < 0 ? -u : u;
}

void trace_entry(int64_t kind, float code, float t, float a, float b) {
    char line[160];
    const std::string tag(engine().routine_tag.tag.view());
    std::snprintf(line, sizeof line, " EN PROP %4lld %10.1f %5.0f %12.4f %12.4f %12.4f %s",
                  static_cast<long long>(kind), static_cast<double>(code),
                  static_cast<double>(RC(rc::ICOMP)), static_cast<double>(t),
                  static_cast<double>(a), static_cast<double>(b), tag.c_str());
    unit_write_line(trace_unit(), line);
}

void trace_exit(int64_t kind, int64_t code, float t) {
    const Cells<float, 30>& w = engine().material.result;
    const std::string tag(engine().routine_tag.tag.view());
    char line[200];
    std::snprintf(line, sizeof line,
                  " EX PROP %4lld %8lld %5.0f %12.4f %12.5g %12.5g %12.5g %12.5g %12.5g %s",
                  static_cast<long long>(kind), static_cast<long long>(code),
                  static_cast<double>(RC(rc::ICOMP)), static_cast<double>(t),
                  static_cast<double>(w(1)), static_cast<double>(w(2)), static_cast<double>(w(3)),
                  static_cast<double>(w(4)), static_cast<double>(w(5)), tag.c_str());
    unit_write_line(trace_unit(), line);
}

std::span<float, 30> result_words() {
    return std::span<float, 30>(engine().material.result.data(), 30);
}

// Allowable-stress rules of kind 5, after the table value was fetched;
// `quiet` turns false when the derived value was looked up in this run's
// answers, asked for or substituted.
void allowable_rules(int64_t c, float& temperature, int64_t opt, float units, bool& quiet) {
    Cells<float, 30>& w = engine().material.result;
    std::array<float, 30> computed{};
    bool have_computed = false;
    const auto compute = [&]() -> float {
        if (!have_computed) {
            quiet = B_FILL_ALLOWABLE(units, RC(102), c, temperature, static_cast<float>(opt),
                                     std::span<float, 30>(computed)) &&
                    quiet;
            have_computed = true;
        }
        return computed[0];
    };
    // A: the allowable stress as a fraction of the room-temperature yield.
    if (X(1105) == 2 && opt == 1) {
        float factor = 0.9f;
        if (X(1106) > 0) factor = std::min(1.0f, X(1106) / 100.0f);
        temperature = units <= 1 ? 70.0f : 20.0f;
        const auto icomp = to_int(RC(rc::ICOMP));
        if (c != 1287 && c != 1159 && !in(icomp, 101, 106)) {
            std::array<float, 30> scratch{};
            int64_t status = 0;
            FixedText<80> text;
            MATERIAL_DATA(181, 0.0f, units, RC(28), RC(102), c, temperature,
                          std::span<float, 30>(scratch), status, text);
            w(1) = factor * scratch[0];
        }
        return;
    }
    if (opt == 1 && (in(c, 1001, 1999) || in(c, 4001, 8999))) return;  // B
    if (opt == 3 && in(c, 3000, 3999)) return;                         // C
    if (in(c, 13000, 13999)) return;                                   // D
    if (opt == 4 &&
        (in(c, 3000, 3078) || in(c, 3201, 3708) || in(c, 1000, 1999) || in(c, 4001, 8998))) {  // E
        const float s = compute();
        if (s > 0.0f) w(1) = s;
        return;
    }
    if (opt == 1) {  // F
        if (in(c, 3000, 3999) || w(1) <= 0.0f) w(1) = compute();
        return;
    }
    if (opt == 2) {  // G
        compute();
        for (int i = 1; i <= 5; ++i) w(i) = computed[static_cast<std::size_t>(i - 1)];
        return;
    }
    if (opt == 3) {  // H
        if (in(c, 1101, 1664) || in(c, 4001, 7999)) {
            int64_t status = 0;
            FixedText<80> text;
            MATERIAL_DATA(181, 0.0f, units, RC(28), RC(102), c, temperature, result_words(), status,
                          text);
        }
        if (in(c, 24000, 27000) && w(1) <= 0.0f) w(1) = compute();
        return;
    }
    if (w(1) <= 0.0f) w(1) = compute();  // I
}

// Size rules of kinds 11 and 12: the material code to use at the size.
void size_rules(int64_t kind, int64_t c, float& temperature, float size_a, float size_b,
                int64_t opt) {
    Cells<float, 30>& w = engine().material.result;
    if (kind == 11) {
        const bool thickness = (w(4) > 50 && w(4) < 165) || opt == 3 || opt == 4;
        if (thickness) {
            if (size_a <= 0) return;
            if (size_a > w(13) && w(13) > 0) {
                w(1) = w(15);
            } else if (w(12) > size_a && w(12) > 0) {
                w(1) = w(14);
                if (opt == 3) temperature = 9999.0f;
            }
        } else {
            if (size_b <= 0) return;
            if (size_b > w(27) && w(27) > 0)
                w(1) = w(15);
            else if (w(26) > size_b && w(26) > 0)
                w(1) = w(14);
        }
        return;
    }
    if (in(c, 24000, 25000) && w(4) != 165) w(4) = 51;
    const bool thickness = w(4) > 50 && w(4) < 165;
    const float size = thickness ? size_a : size_b;
    const float limit = thickness ? w(13) : w(27);
    if (size > 0 && size > limit && limit > 0) w(1) = w(15) > 0 ? w(15) : static_cast<float>(c);
}

// Built-in values of graphite (code 1668), by unit system.
void graphite_values(int64_t kind, float units) {
    int u = -1;
    if (units <= 1) u = 0;
    if (units == 2) u = 1;
    if (units == 3) u = 2;
    if (u < 0) return;
    MATERIAL_STATE& m = engine().material;
    Cells<float, 30>& w = m.result;
    const auto pick = [u](float a, float b, float c) { return u == 0 ? a : (u == 1 ? b : c); };
    switch (kind) {
        case 1:
            w(1) = 1168.0f;
            w(4) = 51;
            w(5) = 1;
            w(25) = 0.15f;
            w(10) = u == 0 ? 10.0f : 22.045856f;
            w(11) = u == 0 ? 0.0642361f : 1.7780555e-6f;
            break;
        case 3:
        case 4:
            m.result_name = "Graphite";
            break;
        case 5:
            w(1) = pick(500.0f, 3.4475f, 0.351535f);
            break;
        case 6:
            w(1) = pick(10000.0f, 68.95f, 7.0307f);
            break;
        case 7:
            w(1) = u == 0 ? 3.7f : 6.66f;
            break;
        case 8:
            w(1) = pick(2.0f, 0.01379f, 0.00140614f);
            break;
        case 16:
            w(1) = pick(70.0f, 121.149f, 104.3f);
            break;
        default:
            break;
    }
}

// The requests of this design run that the material-property libraries
// answered whole, with what they answered: a repeated request is served from
// here. A request is the property kind, the material, the temperature (and
// the sizes of kinds 11 and 12) with everything else of the run that the
// fetch reads: the code option and unit system, the text selector and
// currency, the code edition of the material libraries, the group of the
// router's previous request, and for the allowable stress the rules of the
// room-temperature yield. Only requests that reported, asked and
// substituted nothing are kept, none while the fetch is traced, and none
// that reached the local material files, whose answer depends on what the
// requests before it left in the router's cache (and whose cache a request
// served from here would leave as it was).
RunMaterialRequests g_requests;

// The host's code-year setting, read at each request without a call (a host
// may install another year between two requests; see runhost.h).
const int64_t* const g_code_year_setting = runhost_code_year_setting();

uint32_t bits(float v) {
    uint32_t u = 0;
    std::memcpy(&u, &v, sizeof u);
    return u;
}

uint64_t key_word(float high, float low) {
    return request_word(bits(high), bits(low));
}

// The run values of a request that seldom change within a run.
[[gnu::always_inline]] inline MaterialRequestContext request_context() {
    MaterialRequestContext c;
    c.option_units = key_word(RC(rc::CODE_OPTION), RC(rc::UNIT_SYSTEM));
    c.selector_currency = key_word(RC(28), RC(102));
    c.code_year = *g_code_year_setting;
    return c;
}

// The key of a request made under the context whose number the kind word
// bits `context_bits` hold.
[[gnu::always_inline]] inline MaterialRequestKey request_key(int64_t kind, float code,
                                                             float temperature, float size_a,
                                                             float size_b, uint64_t context_bits) {
    const MATDB_CACHE& db = engine().matdb;
    MaterialRequestKey q;
    q.material = key_word(code, temperature);
    q.kind = static_cast<uint64_t>(kind) | (uint64_t{db.group_2000} << 8) |
             (uint64_t{db.group_3000} << 9) | context_bits;
    if (kind == 11 || kind == 12) q.extra = key_word(size_a, size_b);
    if (kind == 5) {
        const float x1105 = X(1105);
        q.kind |= static_cast<uint64_t>(bits(x1105)) << 32;
        // The component and item 1106 count under rule A only, the one
        // allowable-stress rule that reads them: item 1105 = 2 under code
        // option 1 (the option's integer part is 1 from 1 up to below 2).
        const float option = RC(rc::CODE_OPTION);
        if (x1105 == 2 && option >= 1.0f && option < 2.0f)
            q.extra = key_word(RC(rc::ICOMP), X(1106));
    }
    return q;
}

// A request kept in this run is served again: the result words, the name of
// a text kind, the temperature argument and the router's group as the fetch
// left them.
void serve_kept(const MaterialAnswer& a, int64_t kind, float& temperature) {
    MATERIAL_STATE& m = engine().material;
    m.result = a.result;
    if (writes_text(kind)) m.result_name = a.name;
    temperature = a.temperature;
    engine().matdb.group_2000 = a.group_2000;
    engine().matdb.group_3000 = a.group_3000;
}

// The fetch from the material data (or the plain material, or the user's
// materials); the answer is kept as `keep_as` (null: not kept) when the
// request reported, asked and substituted nothing and did not reach the
// local material files.
[[gnu::noinline]] void fetch_from_data(int64_t kind, float code, float& temperature, float size_a,
                                       float size_b, bool may_substitute,
                                       const MaterialRequestKey* keep_as) {
    MATERIAL_STATE& m = engine().material;
    const int64_t c = to_int(code);
    const int64_t opt = to_int(RC(rc::CODE_OPTION));
    const float units = RC(rc::UNIT_SYSTEM);
    m.result.fill(0.0f);
    if (kind == 3 || kind == 4 || kind == 13) m.result_name.clear();

    if (c <= 0 || (c <= 1000 && !in(c, 480, 499))) {
        // No database: a plain material of no particular form.
        m.result(mhw::PRODUCT_FORM) = 100.0f;
        m.result(mhw::RADIOGRAPHY_LIMIT) = 1.25f * RC(rc::LENGTH_FACTOR);
        return;
    }
    if (in(c, 480, 499)) {
        B_PROPDM(kind, code, temperature, units);
        return;
    }
    const uint64_t local_before = local_material_requests();
    int64_t status = matdata::SERVED;
    const int property = kPropertyOfKind[kind];
    if (property != 0) {
        FixedText<80> scratch;
        MATERIAL_DATA(static_cast<float>(property), 0.0f, units, RC(28), RC(102), c, temperature,
                      result_words(), status, writes_text(kind) ? m.result_name : scratch);
    }
    if (kind == 7) m.result(1) *= 1000000.0f;
    bool quiet = status != matdata::NOT_FOUND;
    if (kind == 5) allowable_rules(c, temperature, opt, units, quiet);
    if (kind == 11 || kind == 12) size_rules(kind, c, temperature, size_a, size_b, opt);
    if (code == 1668.0f)
        graphite_values(kind, units);
    else
        quiet =
            handle_missing_value(kind, code, temperature, size_a, size_b, status, may_substitute) &&
            quiet;
    if (keep_as != nullptr && quiet && local_material_requests() == local_before) {
        const MATDB_CACHE& db = engine().matdb;
        g_requests.keep(*keep_as, MaterialAnswer{m.result, m.result_name, temperature,
                                                 db.group_2000, db.group_3000});
    }
}

// The whole way of a request: traced and never kept; fetched and never kept
// when the material data do not serve its code (they serve codes above 1000,
// the last branch of the fetch from the data; a NaN code counts as 0);
// otherwise, with the requests of an earlier run forgotten and the context
// numbered, served from the run's kept answer, or fetched and kept when it
// may be.
[[gnu::noinline]] void fetch_whole_way(int64_t kind, float code, float& temperature, float size_a,
                                       float size_b, bool may_substitute) {
    if (prop_trace_on()) {
        trace_entry(kind, code, temperature, size_a, size_b);
        fetch_from_data(kind, code, temperature, size_a, size_b, may_substitute, nullptr);
        trace_exit(kind, to_int(code), temperature);
        return;
    }
    if (to_int(code) <= 1000) {
        fetch_from_data(kind, code, temperature, size_a, size_b, may_substitute, nullptr);
        return;
    }
    g_requests.forget_if_new_run();
    const uint64_t context_bits = uint64_t{g_requests.context_number(request_context())}
                                  << RunMaterialRequests::kContextShift;
    const MaterialRequestKey q = request_key(kind, code, temperature, size_a, size_b, context_bits);
    if (const MaterialAnswer* a = g_requests.find_in_run(q))
        serve_kept(*a, kind, temperature);
    else
        fetch_from_data(kind, code, temperature, size_a, size_b, may_substitute, &q);
}

// A request that this run made before is served on a short way, of a few
// loads and compares; every other goes the whole way, a call of its own.
template <bool kMaySubstitute>
[[gnu::always_inline]] inline void fetch(int64_t kind, float code, float& temperature, float size_a,
                                         float size_b) {
    if (kind < 1 || kind > 17) kind = 1;
    // Table notes need a code edition.
    if (kind == 15 && gen::code_edition_year() == 0) return;
    // The short way: no trace option line (prop_trace_on looks further), a
    // code of the material data (the integer part of the code is above 1000
    // when the code is 1001 or more; NaN is neither), a request of the run's
    // current context, kept.
    const MaterialAnswer* a = nullptr;
    if (!engine().job.run_option_lines[0].starts_with("TRAC") && code >= 1001.0f &&
        !g_requests.of_earlier_run() && g_requests.is_current(request_context()))
        a = g_requests.find_in_run(
            request_key(kind, code, temperature, size_a, size_b, g_requests.current_kind_bits()));
    if (a != nullptr)
        serve_kept(*a, kind, temperature);
    else
        fetch_whole_way(kind, code, temperature, size_a, size_b, kMaySubstitute);
}

}  // namespace

void fetch_material_property(int64_t kind, float code, float& temperature, float size_a,
                             float size_b, bool may_substitute) {
    if (may_substitute)
        fetch<true>(kind, code, temperature, size_a, size_b);
    else
        fetch<false>(kind, code, temperature, size_a, size_b);
}

std::size_t material_requests_kept() {
    return g_requests.size();
}

void B_GET_MAT_PROP(int64_t kind, float code, float& temperature, float size_a, float size_b) {
    fetch<true>(kind, code, temperature, size_a, size_b);
}

float B_CONV_TEMP(float temperature, float direction) {
    return direction <= 1 ? (temperature - 32.0f) / 1.8f : temperature * 1.8f + 32.0f;
}

}  // namespace hx
