/*
 * Answers a property request from one material record, converted to the wanted units.
 * serve_material_request picks the branch by property number: header words, the second numeric
 * block, text, or a temperature table that serve_table interpolates. Conversion goes by a unit
 * pair, made from the record's units and the wanted ones, which selects one of six factor tables
 * built at first use. Temperatures are converted apart from these, since they need an offset as
 * well as a factor.
 */
#include "material/material_values.h"

#include <algorithm>
#include <cmath>

#include "material/material_header_words.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

// Factor tables of 72 entries (index 1..72 at [index - 1]).
using FactorTable = std::array<float, 72>;

// One table per unit pair. Indexes 1 to 60 are the record's word numbers, 61 to 67 the factor
// indexes of the temperature tables.
struct FactorSet {
    FactorTable us_us, si_si, us_si, si_us, us_metric, si_metric;
};

// Indexes that make_factors does not set keep 1, so codes and plain numbers pass unchanged.
FactorTable ones() {
    FactorTable t{};
    for (int i = 0; i < 67; ++i) t[static_cast<std::size_t>(i)] = 1.0f;
    return t;  // 68..72 hold 0
}

// Set index i of the six tables, in the order US->US, SI->SI, US->SI,
// SI->US, US->metric, SI->metric.
void put(FactorSet& f, int i, float a, float b, float c, float d, float e, float g) {
    const auto k = static_cast<std::size_t>(i - 1);
    f.us_us[k] = a;
    f.si_si[k] = b;
    f.us_si[k] = c;
    f.si_us[k] = d;
    f.us_metric[k] = e;
    f.si_metric[k] = g;
}

FactorSet make_factors() {
    FactorSet f{ones(), ones(), ones(), ones(), ones(), ones()};
    put(f, 11, 1.0f, 1.0f, 27680.0f, 3.6127e-05f, 27680.0f, 1.0f);  // density
    for (int i : {12, 13, 24, 33})                                  // lengths
        put(f, i, 1.0f, 1.0f, 25.4f, 0.03937f, 25.4f, 1.0f);
    // A US record's stress of 20 is served as 20000 in US units, 137.9 in SI and 14.06 in metric.
    for (int i : {20, 21, 32, 62, 63, 66, 67})  // stresses
        put(f, i, 1000.0f, 1.0f, 6.89476f, 145.037f, 0.70307f, 0.101972f);
    // Diameter limits: inches in a US record, millimetres in an SI record.
    // (A US record asked in SI or metric units is converted to millimetres;
    // a factor of 1 there would compare millimetres with inches.)
    for (int i : {26, 27}) put(f, i, 1.0f, 1.0f, 25.4f, 0.03937f, 25.4f, 1.0f);
    put(f, 61, 1.0f, 1.0f, 1.73073f, 0.577789f, 1.73073f, 1.0f);                  // conductivity
    // The 1e-06 undoes the stored scaling: 6.5 in a US record becomes 6.5e-06 in US units and
    // 1.17e-05 in SI.
    put(f, 64, 1e-06f, 1e-06f, 1.8e-06f, 5.555e-07f, 1.8e-06f, 1e-06f);           // expansion
    // Both kinds of record end on one scale: for SI, a US value of 29 gives about 0.2, as does an
    // SI value of 200.
    put(f, 65, 1.0f, 0.001f, 0.00689476f, 0.145037f, 0.00070307f, 0.000101972f);  // modulus
    return f;
}

// Built once and never changed, so the pointers table_of hands out stay valid.
const FactorSet& factors() {
    static const FactorSet f = make_factors();
    return f;
}

const FactorTable* table_of(UnitPair p) {
    const FactorSet& f = factors();
    switch (p) {
        case UnitPair::UsUs:
            return &f.us_us;
        case UnitPair::SiSi:
            return &f.si_si;
        case UnitPair::UsSi:
            return &f.us_si;
        case UnitPair::SiUs:
            return &f.si_us;
        case UnitPair::UsMetric:
            return &f.us_metric;
        case UnitPair::SiMetric:
            return &f.si_metric;
        case UnitPair::None:
            break;
    }
    return nullptr;
}

int64_t record_units(const MaterialRecord& r) {
    return trunc_to_int64(r.word(mhw::RECORD_UNITS));
}

// The temperature in the record's scale.
float to_record_scale(float t, int64_t wanted, int64_t record) {
    // For example, 212 asked in US units is looked up at 100 in an SI record.
    if (wanted == 1 && record >= 2) return (t - 32.0f) / 1.8f;
    if (wanted >= 2 && record == 1) return t * 1.8f + 32.0f;
    return t;
}

float from_record_scale(float t, int64_t wanted, int64_t record) {
    if (wanted == 1 && record >= 2) return t * 1.8f + 32.0f;
    if (wanted >= 2 && record == 1) return (t - 32.0f) / 1.8f;
    return t;
}

// An index outside 1 to 9 counts as currency 1, which keeps the later array access in range.
int64_t currency_slot(float index) {
    const auto i = trunc_to_int64(index);
    return i >= 1 && i <= 9 ? i : 1;
}

// The value of a table at temperature T (wanted units); status 1 beyond it.
int64_t serve_table(const MaterialRecord& r, int p, const MaterialRequest& q, float& value) {
    value = 0.0f;
    const MaterialTableLayout* t = material_table_at(p);
    if (!t) return 1;  // no table starts at this word
    const float t1 = r.word(p + 1), step = r.word(p + 2), tmax = r.word(p + 3);
    // Written as a negation so that a NaN step is refused too.
    if (!(step > 0.0f)) return 1;
    const int64_t units = record_units(r);
    const auto v = [&](int i) { return r.word(p + 4 + i); };
    const int n = t->values;
    float temp = to_record_scale(q.temperature, q.wanted, units);
    const float factor = material_unit_factor(header_unit_pair(units, q.wanted), t->factor_index);

    if (temp <= t1) {
        value = v(0) * factor;
        return 0;
    }
    int64_t status = 0;
    if (temp > tmax) {
        status = 1;
        // These three tables give no value above Tmax unless the mode is 4; the others serve their
        // value at Tmax, with status 1 to tell the caller.
        if (q.mode != 4 && (p == 146 || p == 181 || p == 281)) return 1;
        temp = tmax;
        // Tmax can itself lie at or below T1, where there is no interval to search.
        if (temp <= t1) {
            value = v(0) * factor;
            return 1;
        }
    }
    // The interval of the grid that holds the temperature.
    int k = 0;
    while (k + 1 < n - 1 && temp > t1 + static_cast<float>(k + 1) * step) ++k;
    if (temp > t1 + static_cast<float>(k + 1) * step) return 1;  // past the last value
    // A 0 value is a gap: the points move outward to the nearest values.
    int lo = k, hi = k + 1;
    float lower_t = t1 + static_cast<float>(k) * step, span = step;
    // With T1 100, step 50 and values 20, 0, 18, a request at 160 starts in the interval from 150
    // to 200. The gap at 150 moves the lower point to 100 and widens span to 100, so the result is
    // 20 - 2 / 100 * 60 = 18.8 before the factor.
    while (lo >= 0 && v(lo) == 0.0f) {
        --lo;
        lower_t -= step;
        span += step;
    }
    while (hi < n && v(hi) == 0.0f) {
        ++hi;
        span += step;
    }
    // The value is still 0 here, and status 1 marks it as no answer.
    if (lo < 0 || hi >= n) return 1;  // no value on one side within the table
    const float lower = v(lo), upper = v(hi);
    value = (lower + (upper - lower) / span * (temp - lower_t)) * factor;
    return status;
}

}  // namespace

// The order matters: a US record asked in metric first matches UsSi and is then overridden by
// UsMetric. A record unit of 3 or more asked in metric stays SiSi.
UnitPair header_unit_pair(int64_t r, int64_t w) {
    UnitPair p = UnitPair::None;
    if (r == 1 && w == 1) p = UnitPair::UsUs;
    if (r >= 2 && w >= 2) p = UnitPair::SiSi;
    if (r == 1 && w >= 2) p = UnitPair::UsSi;
    if (r >= 2 && w == 1) p = UnitPair::SiUs;
    if (r == 1 && w == 3) p = UnitPair::UsMetric;
    if (r == 2 && w == 3) p = UnitPair::SiMetric;
    return p;
}

// Unlike the header's rule this one matches exactly, so a record unit above 2 gives None, whose
// factors are 1.
UnitPair block_unit_pair(int64_t r, int64_t w) {
    if (r == 1 && w == 1) return UnitPair::UsUs;
    if (r == 2 && w == 2) return UnitPair::SiSi;
    if (r == 1 && w == 2) return UnitPair::UsSi;
    if (r == 2 && w == 1) return UnitPair::SiUs;
    if (r == 1 && w == 3) return UnitPair::UsMetric;
    if (r == 2 && w == 3) return UnitPair::SiMetric;
    return UnitPair::None;
}

namespace {

// Factor `index` of a pair's table (null: the pair has none).
float factor_in(const FactorTable* t, int index) {
    if (index < 1 || index > 72) return 0.0f;
    // Same shape as ones(), so a missing table leaves values unconverted.
    if (!t) return index <= 67 ? 1.0f : 0.0f;
    return (*t)[static_cast<std::size_t>(index - 1)];
}

}  // namespace

float material_unit_factor(UnitPair pair, int index) {
    return factor_in(table_of(pair), index);
}

float material_price_factor(const MaterialRecord& r, int64_t wanted, int64_t currency,
                            std::span<const float, 9> rates) {
    const int64_t units = record_units(r);
    const auto cls = trunc_to_int64(r.word(mhw::PRODUCT_FORM));
    const bool per_length = cls == 2 || cls == 26;
    float weight = 1.0f;
    // A price per pound becomes one per kilogram, a price per foot one per metre. With rates 1.5
    // wanted and 1.0 in the record, a price by weight gets 1.5 * 2.2046 = 3.3069.
    if (units == 1 && wanted >= 2) weight = per_length ? 3.281f : 2.2046f;
    if (units >= 2 && wanted == 1) weight = per_length ? 0.3048f : 0.45359f;
    const int64_t c = currency >= 1 && currency <= 9 ? currency : 1;
    const float to = rates[static_cast<std::size_t>(c - 1)];
    const float from = rates[static_cast<std::size_t>(currency_slot(r.word(mhw::CURRENCY)) - 1)];
    // A zero rate for the record's currency would divide by zero; the price then stays in its own
    // currency.
    return from != 0.0f ? to / from * weight : weight;
}

// The reverse of the lookup's conversion: a Tmax of 400 in an SI record is reported as 752 in US
// units.
float material_table_tmax(const MaterialRecord& r, int first_word, int64_t wanted) {
    return from_record_scale(r.word(first_word + 3), wanted, record_units(r));
}

int64_t serve_material_request(const MaterialRecord& r, const MaterialRequest& q,
                               std::span<float, 30> result, FixedText<80>& text) {
    // Only the first entry is cleared; the others keep the caller's content unless a branch writes
    // them.
    result[0] = 0.0f;
    int p = q.property;
    const int64_t units = record_units(r);

    if (p <= 30) {
        // The header in the wanted units.
        std::array<float, 61> conv{};
        const FactorTable* ht = table_of(header_unit_pair(units, q.wanted));
        // Word n sits at conv[n], index 0 being unused. Words 31 to 60 are copied as stored and
        // can follow the header in the answer.
        for (int w = 1; w <= 60; ++w) conv[static_cast<std::size_t>(w)] = r.word(w);
        for (int w = 1; w <= 30; ++w) {
            if (w == mhw::PRICE)
                conv[mhw::PRICE] =
                    r.word(mhw::PRICE) * material_price_factor(r, q.wanted, q.currency, q.rates);
            else
                conv[static_cast<std::size_t>(w)] = r.word(w) * factor_in(ht, w);
        }
        // Property 0 or below is served from word 1.
        const int first = std::max(p, 1);
        for (int k = 0; k < 30 && first + k <= 60; ++k)
            result[static_cast<std::size_t>(k)] = conv[static_cast<std::size_t>(first + k)];
        // Word 11, the density, lands at 11 - first. In these modes it goes from cubic metres to
        // cubic millimetres: 7850 becomes 7.85e-06.
        if ((q.mode == 0 || q.mode == 4) && q.wanted >= 2 && first <= 11 && 11 - first < 30)
            result[static_cast<std::size_t>(11 - first)] /= 1e9f;
        return 0;
    }
    if (p <= 60) {
        const FactorTable* bt = table_of(block_unit_pair(units, q.wanted));
        // The answer ends at word 60, so property 40 fills 21 entries.
        for (int k = 0; k < 30 && p + k <= 60; ++k)
            result[static_cast<std::size_t>(k)] = r.word(p + k) * factor_in(bt, p + k);
        return 0;
    }
    if (p <= 120) {
        // The text is addressed in words of 4 characters and holds two sets of 120: 80 characters
        // from word 1 and 40 from word 21, then the same from 31 and 51. Selector 2 turns to the
        // second set, and selector 1 turns 51 back to 21.
        int qn = p - 60;
        if (q.selector == 2) {
            if (qn == 1) qn = 31;
            if (qn == 21) qn = 51;
        } else if (q.selector == 1 && qn == 51) {
            qn = 21;
        }
        const std::size_t length = (qn == 21 || qn == 51) ? 40 : 80;
        const std::size_t from = static_cast<std::size_t>(4 * qn - 3);  // 1-based
        std::string part;
        for (std::size_t i = 0; i < length && from + i <= 240; ++i) part += r.text.at(from + i);
        text = part;
        return 0;
    }
    if (p <= 305) {
        // No table starts at 191, so without the flag serve_table would return status 1.
        if (q.yield_191_as_181 && p == 191) p = 181;
        float value = 0.0f;
        const int64_t status = serve_table(r, p, q, value);
        result[0] = value;
        // Set whatever the status, so a caller refused above Tmax still learns the limit.
        if (p == 146 && material_table_at(p)) result[29] = material_table_tmax(r, p, q.wanted);
        return status;
    }
    return 0;
}

}  // namespace hx
