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
    const int i0 = i == 1 ? 1 : i - 1;
    auto rating = [&](int c) {
        const float r1 = rating_at(c, i);
        if (i == 1) return r1;
        const float r0 = rating_at(c, i0);
        return r0 + (r0 - r1) / (kRatingTemps[i0 - 1] - kRatingTemps[i - 1]) *
                        (tb - kRatingTemps[i0 - 1]);
    };
    // Above the highest temperature the group's table rates: no rating.
    auto above_table = [&](int c) {
        const int last = last_rated_column(c);
        return last > 0 && last < i;
    };
    if (given > 0) {
        if (rating_at(given, i) <= 0) {
            if (above_table(given))
                B_EMIT_MESSAGE(kMsgRatingAboveTable, msg::LIMIT, t,
                               kRatingTemps[last_rated_column(given) - 1]);
            p = 0;
            return;
        }
        p = rating(given);
        engine().flange_tables.last_rating = p;
        return;
    }
    bool any_above = false;
    for (int c = 1; c <= kB16RatingClasses; ++c) {
        if (rating_at(c, i) <= 0) {
            any_above = any_above || above_table(c);
            continue;
        }
        const float r = rating(c);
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
