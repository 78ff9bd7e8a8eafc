#include "parts/flanges/b16_5_tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "data/access.h"
#include "parts/flanges/flange_messages.h"
#include "run/file_units.h"
#include "run/messages.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

constexpr int kUnitCell = 65;
constexpr float kRatingTemps[kB16RatingColumns] = {100,  200,  300,  400,  500,  600,  650,  700,
                                                   750,  800,  850,  900,  950,  1000, 1050, 1100,
                                                   1150, 1200, 1250, 1300, 1350, 1400, 1450, 1500};
// What the diameter look-up of code 15 would need: the record that names
// the table of second and inside diameters in the message.
constexpr float kSecondDiameterTable = 15;

int64_t table_unit() {
    const int64_t u = engine().units.cell(kUnitCell);
    return u >= 1 && u <= kMaxUnit ? u : kUnitCell;
}

// Reads the whole file of `bytes` bytes as one record into `buffer`.
bool read_pda_record(const char* name, int64_t record_bytes, int64_t record,
                     unsigned char* buffer) {
    const int64_t unit = table_unit();
    if (OPEN_CLOSE_UNIT(1, unit, name, "PDA", 1, record_bytes, "DUDFORZZ") != 0) return false;
    const bool ok = unit_read_direct(unit, record, buffer, static_cast<std::size_t>(record_bytes));
    OPEN_CLOSE_UNIT(2, unit, name, "PDA", 1, 0, "DUDFORZZ");
    return ok;
}

bool load_od_table() {
    auto& t = engine().flange_tables;
    if (t.b16_5_od_loaded) return true;
    unsigned char raw[480];
    if (!read_pda_record("B_ANSIOD", sizeof raw, 1, raw)) return false;
    for (int k = 0; k < 120; ++k) {
        uint32_t u = static_cast<uint32_t>(raw[4 * k]) |
                     static_cast<uint32_t>(raw[4 * k + 1]) << 8 |
                     static_cast<uint32_t>(raw[4 * k + 2]) << 16 |
                     static_cast<uint32_t>(raw[4 * k + 3]) << 24;
        float v;
        std::memcpy(&v, &u, sizeof v);
        t.b16_5_od(k + 1) = std::isfinite(v) ? v : 0.0f;
    }
    t.b16_5_od_loaded = true;
    return true;
}

// Loads the ratings of a group; false when the record cannot be read or
// holds no rating (a group the file does not carry).
bool load_group(int64_t group) {
    auto& t = engine().flange_tables;
    if (t.rating_group == group) return true;
    unsigned char raw[672];
    if (!read_pda_record("B_ANSIRT", sizeof raw, group, raw)) return false;
    bool any = false;
    for (int k = 0; k < kB16RatingClasses * kB16RatingColumns; ++k) {
        const uint16_t u = static_cast<uint16_t>(raw[2 * k] | raw[2 * k + 1] << 8);
        int16_t v;
        std::memcpy(&v, &u, sizeof v);
        t.ratings(k + 1) = v;
        any = any || v > 0;
    }
    t.rating_group = any ? group : 0;
    return any;
}

float rating_at(int c, int i) {
    return engine().flange_tables.ratings(kB16RatingColumns * (c - 1) + i);
}

// Highest temperature column of class c that carries a rating; 0 when none.
int last_rated_column(int c) {
    for (int i = kB16RatingColumns; i >= 1; --i)
        if (rating_at(c, i) > 0) return i;
    return 0;
}

// Rating of class c at tb (> the column before i, <= column i), linear
// between the nearest rated columns around tb. A column that a group's
// table leaves out inside its rated range (groups 2.1 and 2.3 list no 650
// and 750 F ratings) is bridged linearly between the listed temperatures on
// either side, as B16.5 permits between the temperatures it lists; reading
// the empty column as 0 would give no rating (or a rating pulled towards 0)
// where the table has one. False when the class has no rating at tb: none at
// or above it, or none below an empty column i.
bool class_rating(int c, int i, float tb, float& r) {
    int hi = i;
    while (hi <= kB16RatingColumns && rating_at(c, hi) <= 0) ++hi;
    if (hi > kB16RatingColumns) return false;
    int lo = i - 1;
    while (lo >= 1 && rating_at(c, lo) <= 0) --lo;
    if (hi != i && lo < 1) return false;
    const float r1 = rating_at(c, hi);
    if (lo < 1) {
        r = r1;
        return true;
    }
    const float r0 = rating_at(c, lo);
    r = r0 +
        (r0 - r1) / (kRatingTemps[lo - 1] - kRatingTemps[hi - 1]) * (tb - kRatingTemps[lo - 1]);
    return true;
}

}  // namespace

int b16_5_class_row(float pressure_class) {
    const int c = trunc_to_int(pressure_class);
    switch (c) {
        case 300:
            return 2;
        case 600:
            return 3;
        case 900:
            return 4;
        case 1500:
            return 5;
        case 2500:
            return 6;
        default:
            return 1;
    }
}

void B_ANSI_DIAMS(float pressure_class, int64_t size, float& first, float& second, float code) {
    const int kind = trunc_to_int(code);
    if (size < 1 || size > kB16SizeIndexes) return;
    if (kind == 15) {
        B_EMIT_MESSAGE(kMsgTableNotCarried, msg::ERROR, kSecondDiameterTable, 0);
        return;
    }
    if (kind != 16) return;
    (void)first;
    if (!load_od_table()) return;
    const int row = b16_5_class_row(pressure_class);
    second =
        engine().flange_tables.b16_5_od(kB16SizeIndexes * (row - 1) + trunc_to_int(size)) * RC(100);
}

void B_ANSI_RATING_TABLE(float t, float& p, int64_t group, float& class_index) {
    const float tb = std::max(t, 100.0f);
    const int given = trunc_to_int(class_index);
    if (group < 1 || group > kB16RatingGroups) {
        B_EMIT_MESSAGE(kMsgIndexOutOfRange, msg::ERROR, static_cast<float>(group),
                       static_cast<float>(kB16RatingGroups));
        if (given > 0) p = 0;
        return;
    }
    if (given > kB16RatingClasses) {
        B_EMIT_MESSAGE(kMsgIndexOutOfRange, msg::ERROR, class_index,
                       static_cast<float>(kB16RatingClasses));
        p = 0;
        return;
    }
    if (tb > kRatingTemps[kB16RatingColumns - 1]) {
        B_EMIT_MESSAGE(kMsgRatingAboveTable, msg::LIMIT, t, kRatingTemps[kB16RatingColumns - 1]);
        if (given > 0) p = 0;
        class_index = 0;
        return;
    }
    if (!load_group(group)) {
        B_EMIT_MESSAGE(kMsgTableNotCarried, msg::ERROR, static_cast<float>(group), 0);
        if (given > 0) p = 0;
        if (given <= 0) class_index = 0;
        return;
    }
    int i = 1;
    while (kRatingTemps[i - 1] < tb) ++i;
    // Above the highest temperature the group's table rates: no rating.
    auto above_table = [&](int c) {
        const int last = last_rated_column(c);
        return last > 0 && last < i;
    };
    float r = 0;
    if (given > 0) {
        if (!class_rating(given, i, tb, r)) {
            if (above_table(given))
                B_EMIT_MESSAGE(kMsgRatingAboveTable, msg::LIMIT, t,
                               kRatingTemps[last_rated_column(given) - 1]);
            p = 0;
            return;
        }
        p = r;
        engine().flange_tables.last_rating = p;
        return;
    }
    bool any_above = false;
    for (int c = 1; c <= kB16RatingClasses; ++c) {
        if (!class_rating(c, i, tb, r)) {
            any_above = any_above || above_table(c);
            continue;
        }
        engine().flange_tables.last_rating = r;
        if (r >= p) {
            class_index = static_cast<float>(c);
            return;
        }
    }
    if (any_above) B_EMIT_MESSAGE(kMsgRatingAboveTable, msg::LIMIT, t, 0);
    class_index = 0;
}

}  // namespace hx
