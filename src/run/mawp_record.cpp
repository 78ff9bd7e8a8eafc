// B_RECORD_MAWP and the debug dump B_DEBUG_DUMP.
#include "run/mawp_record.h"

#include <array>
#include <string>
#include <vector>

#include "data/access.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/line_format.h"

namespace hx {

namespace {

constexpr int kOptionRow = 2;  // the second run-option row asks for the MAWP trace

int64_t trace_unit() {
    return engine().units.cell(unit::TRACE);
}

bool mawp_trace_requested() {
    RUN_OPTION_WORDS& w = engine().option_words;
    if (!w.at(kOptionRow, 1).equals("TRAC")) return false;
    for (int k = 1; k <= kOptionWordsPerRow; ++k)
        if (w.at(kOptionRow, k).equals("MAWP")) return true;
    return false;
}

// The Master Array heading of the dump, three lines.
constexpr std::array<std::string_view, 3> kMasterHeading = {
    "   J      ZTYP         ZMAT        ZOD         ZTKS        ZNO         ZDIMA    ",
    "          ZDIMB        ZDIMC       ZDIMD       ZDIME       ZDIMF       ZDIMG",
    "          ZDIMH        ZDIMI       ZDIMJ"};

// Six values of F12.4, ending at columns 16, 28, .. 76.
constexpr std::array<std::string_view, 6> kMasterValueCodes = {"F16R4400", "F28R4400", "F40R4400",
                                                               "F52R4400", "F64R4400", "F76R4400"};

// Eight values of F9.3 to a record line, ending at columns 9, 18, .. 72.
constexpr std::array<std::string_view, 8> kRecordValueCodes = {
    "F09R3300", "F18R3300", "F27R3300", "F36R3300", "F45R3300", "F54R3300", "F63R3300", "F72R3300"};

void write_master_entry(int64_t unit, int64_t j) {
    // Line 1: the component in three digits and ZTYP..ZDIMA; line 2: ZDIMB..
    // ZDIMG; line 3: ZDIMH..ZDIMJ; each line after a lead of four places.
    for (int line = 0; line < 3; ++line) {
        std::vector<Field> fields;
        if (line == 0) fields.emplace_back("I04R", j);
        const int first_column = 6 * line + 1;
        const int last_column = line < 2 ? first_column + 5 : 15;
        for (int c = first_column; c <= last_column; ++c)
            fields.emplace_back(kMasterValueCodes[static_cast<std::size_t>(c - first_column)],
                                A(c, j));
        PUT_LINE(unit, " ", fields);
    }
}

bool has_positive_column(int64_t j) {
    for (int c = 1; c <= 15; ++c)
        if (A(c, j) > 0.0f) return true;
    return false;
}

void write_record(int64_t unit, const RecordBuffers& read) {
    // The 100 words of the first record, eight to a line; every full line is
    // followed by an empty line.
    for (int first = 1; first <= kRecordWords; first += 8) {
        std::vector<Field> fields;
        for (int w = first; w < first + 8 && w <= kRecordWords; ++w)
            fields.emplace_back(kRecordValueCodes[static_cast<std::size_t>(w - first)],
                                read.word(w));
        PUT_LINE(unit, " ", fields);
        if (first + 7 <= kRecordWords) PUT_LINE_1(unit, " ", {});
    }
}

}  // namespace

void B_RECORD_MAWP(float component, float v1, float v2, float v3, float v4, float v5, float v6) {
    const int64_t n = trunc_to_int64(component);
    if (n < 1 || n > kComponents) return;
    MAWP_RECORD& r = engine().mawp;
    const std::array<float, kMawpValues> values = {v1, v2, v3, v4, v5, v6};
    for (int k = 1; k <= kMawpValues; ++k)
        if (values[static_cast<std::size_t>(k - 1)] != 0.0f)
            r.value(k, n) = values[static_cast<std::size_t>(k - 1)];

    if (!mawp_trace_requested()) return;
    const int64_t unit = trace_unit();
    PUT_LINE_2(unit, " ",
               {Field("W01L28", "     EXIT  MAWP - COMPONENT "), Field("F32R0000", RC(rc::ICOMP))});
    std::vector<Field> fields = {Field("W01L06", " MAWP "), Field("I10R", n)};
    constexpr std::array<std::string_view, kMawpValues> codes = {
        "F22R2200", "F32R2200", "F42R2200", "F52R2200", "F62R2200", "F72R2200"};
    for (int k = 1; k <= kMawpValues; ++k)
        fields.emplace_back(codes[static_cast<std::size_t>(k - 1)], r.value(k, n));
    PUT_LINE(unit, " ", fields);
}

void B_DEBUG_DUMP() {
    const int64_t unit = trace_unit();
    if (unit == 0) return;

    PUT_LINE_1(unit, "=", {Field("W01L80", "ZELKA Debug - Master Array, components 1 to 200")});
    for (std::string_view line : kMasterHeading) PUT_LINE_1(unit, " ", {Field("W01L80", line)});
    for (int64_t j = kDumpFirstComponent; j <= kDumpLastComponent; ++j)
        if (has_positive_column(j)) write_master_entry(unit, j);

    // The stored first records; the read buffers are given back as they were.
    COMPONENT_RECORDS& records = engine().records;
    const RecordBuffers saved = records.read;
    for (int64_t j = kDumpFirstComponent; j <= kDumpLastComponent; ++j) {
        int64_t not_stored = 0;
        DSKIO(1, 1, 0, j, not_stored);
        if (not_stored != 0) continue;
        PUT_LINE_2(unit, "=", {Field("W01L30", "ZELKA Debug - Component"), Field("I28R", j)});
        write_record(unit, records.read);
    }
    records.read = saved;
}

}  // namespace hx
