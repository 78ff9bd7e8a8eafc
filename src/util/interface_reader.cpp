#include "util/interface_reader.h"

#include <cmath>
#include <limits>
#include <string>

#include "data/engine_state.h"
#include "runhost.h"

namespace hx {

namespace {

constexpr std::string_view kHeaderTag = "Quorvanta/K-MOR";
constexpr int64_t kStatusOk = 0;
constexpr int64_t kStatusUnusable = 1;
// Item numbers of the scalar and array tables (items beyond the input vector
// up to this number are read and store nothing).
constexpr int64_t kLastItemNumber = 12999;
// Elements of a property column: 3 curves of 23 points.
constexpr int64_t kPropColumnCapacity = kPropPoints * kPropCurves;

// One record line of the interface file. Its fields live for the whole read:
// an empty value or a slash leaves a field as the previous line left it.
struct RecordLine {
    FixedText<80> tag;
    FixedText<256> text;
    FixedText<80> name;  // not used
    FixedText<80> flag;
    int64_t number = 0;
    float value = 0;
};

ListReadResult read_record(ListDirectedReader& in, RecordLine& rec) {
    ListField fields[] = {ListField::of(rec.tag),    ListField::of(rec.text),
                          ListField::of(rec.name),   ListField::of(rec.flag),
                          ListField::of(rec.number), ListField::of(rec.value)};
    return in.read(fields);
}

// Counts, and the layout word, are the real value truncated toward zero
// (saturated where an integer cannot hold it).
int64_t truncate_to_integer(float v) {
    constexpr float kLimit = 9.0e18f;
    if (v >= kLimit) return std::numeric_limits<int64_t>::max();
    if (v <= -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

// --- scalar part -------------------------------------------------------------

// Store one scalar line by its number; false for a number outside the table.
bool store_scalar(const RecordLine& rec) {
    EngineState& s = engine();
    const int64_t n = rec.number;
    if (n >= 1 && n <= kLastItemNumber) {
        if (n <= kInputItems) {
            s.input.items(n) = rec.value;
            if (rec.flag.equals("0")) {
                s.input.defaulted(n) = 0.0f;
            } else if (rec.flag.equals("1") || rec.flag.equals("2")) {
                s.input.defaulted(n) = 1.0f;
            }
        }
        return true;
    }
    if (n == 15071) {
        s.lists.code_s15071 = rec.text.view();
    } else if (n >= 16001 && n <= 16003) {
        s.job.texts_s16001[n - 16001] = rec.text.view();
    } else if (n == 17001) {
        s.lists.text_s17001 = rec.text.view();
    } else if (n == 17002) {
        s.lists.text_s17002 = rec.text.view();
    } else if (n >= 17005 && n <= 17010) {
        s.job.texts_s17005[n - 17005] = rec.text.view();
    } else if (n == 21000) {
        s.layout_host.layout_word = truncate_to_integer(rec.value);
    } else {
        return false;
    }
    return true;
}

// --- array part --------------------------------------------------------------

// A text array: where element r goes (nullptr beyond the capacity).
struct TextArray {
    std::size_t width = 0;
    char* entry = nullptr;
};

template <std::size_t N, std::size_t M>
TextArray text_entry(FixedText<N> (&list)[M], int64_t r, int64_t first = 1) {
    const int64_t k = first + r - 1;  // 1-based entry of the list
    if (r < 1 || k > static_cast<int64_t>(M)) return {N, nullptr};
    return {N, list[k - 1].data()};
}

// Text arrays by number; false for a number whose elements are reals or that
// has no destination.
bool text_array(int64_t number, int64_t r, TextArray& out) {
    EngineState& s = engine();
    // clang-format off
    switch (number) {
        case 13001: out = text_entry(s.job.run_option_lines, r); return true;
        case 14001: out = text_entry(s.job.texts_a14001, r); return true;
        case 18001: out = text_entry(s.job.change_code_lines, r); return true;
        case 15001: out = text_entry(s.job.nozzle_texts, r); return true;
        case 15031: out = text_entry(s.job.nozzle_texts, r, 31); return true;
        case 15021: out = text_entry(s.lists.nozzle_descriptions, r); return true;
        case 15041: out = text_entry(s.lists.load_case_names, r); return true;
        case 15051: out = text_entry(s.lists.accessory_weight_texts, r); return true;
        case 15061: out = text_entry(s.lists.design_load_names, r); return true;
        case 15081: out = text_entry(s.lists.texts_a15081, r); return true;
        case 16001: out = text_entry(s.job.texts_a16001, r); return true;
        case 15100: out = text_entry(s.lists.texts_a15100, r); return true;
        case 15200: out = text_entry(s.lists.texts_a15200, r); return true;
        case 15300: out = text_entry(s.lists.texts_a15300, r); return true;
        case 21001: out = text_entry(s.tube_rows.row, r); return true;
        default: return false;
    }
    // clang-format on
}

// The index list and the count item of the arrays 15100, 15200 and 15300.
Cells<float, 50>* indexed_list(int64_t number, int64_t& count_item) {
    EngineState& s = engine();
    // clang-format off
    switch (number) {
        case 15100: count_item = 20; return &s.lists.index_a15100;
        case 15200: count_item = 19; return &s.lists.index_a15200;
        case 15300: count_item = 21; return &s.lists.index_a15300;
        default: return nullptr;
    }
    // clang-format on
}

// Element r of a property column: curve (r - 1) div 23 + 1, point (r - 1) mod 23 + 1.
void store_prop_value(int set, int column, int64_t r, float v) {
    if (r < 1 || r > kPropColumnCapacity) return;
    const int point = static_cast<int>((r - 1) % kPropPoints) + 1;
    const int curve = static_cast<int>((r - 1) / kPropPoints) + 1;
    // Key 2 (column 17) is a magnitude; the missing marker stays the marker.
    if (column == 17 && v != kMissing) v = std::fabs(v);
    engine().props.value(point, curve, set, column) = v;
}

void store_list_value(Cells<float, 24>& list, int64_t r, float v) {
    if (list.has(r)) list(r) = v;
}

// Store real element r of an array block; elements beyond a destination's
// capacity, and arrays without a destination, store nothing.
void store_real_element(int64_t number, int64_t r, float v) {
    EngineState& s = engine();
    if (number >= 1 && number <= kLastItemNumber) {
        if (r > kInputItems) return;
        const int64_t item = number + r - 1;
        if (item <= kInputItems) s.input.items(item) = v == kMissing ? 0.0f : v;
        return;
    }
    if (number == 20000 || number == 20001) {
        return store_prop_value(number == 20000 ? 1 : 2, 20, r, v);
    }
    if (number == 20100) return store_prop_value(3, 20, r, v);
    if (number == 20002 || number == 20003) {
        if (r >= 1 && r <= kPropCurves) {
            s.props.curve_params(
                PROPERTY_TABLES::cs(static_cast<int>(r), number == 20002 ? 1 : 2)) = v;
        }
        return;
    }
    if (number >= 20004 && number <= 20041) {
        const int column = static_cast<int>((number - 20004) / 2) + 1;
        return store_prop_value(number % 2 == 0 ? 1 : 2, column, r, v);
    }
    if (number == 20042) return store_prop_value(2, 21, r, v);
    if (number >= 20104 && number <= 20141) {
        return store_prop_value(3, static_cast<int>((number - 20104) / 2) + 1, r, v);
    }
    // clang-format off
    switch (number) {
        case 21002: return store_list_value(s.layout_export.tie_rod_x, r, v);
        case 21003: return store_list_value(s.layout_export.tie_rod_y, r, v);
        case 21004: return store_list_value(s.layout_export.seal_strip_tks, r, v);
        case 21005: return store_list_value(s.layout_export.seal_strip_height, r, v);
        case 21006: return store_list_value(s.layout_export.seal_strip_angle, r, v);
        case 21007: return store_list_value(s.layout_export.seal_strip_orient, r, v);
        default: return;
    }
    // clang-format on
}

// Read the count element lines of one array block. Every element line is
// read, also those beyond the destination's capacity, so that the next
// header is found; the loop ends at the end of the file at the latest.
ListReadResult read_array_block(ListDirectedReader& in, int64_t number, int64_t count) {
    FixedText<80> tag;    // not used
    FixedText<256> text;  // not used
    std::string overflow_text;

    int64_t count_item = 0;
    Cells<float, 50>* index = indexed_list(number, count_item);

    for (int64_t r = 1; r <= count; ++r) {
        TextArray dest;
        if (text_array(number, r, dest)) {
            // Text elements are read straight into their entry, so that an
            // empty value leaves the entry as it was.
            char* field = dest.entry;
            if (field == nullptr) {
                overflow_text.assign(dest.width, ' ');
                field = overflow_text.data();
            }
            float unused = 0;
            ListField fields[] = {ListField::of_text(field, dest.width), ListField::of(text),
                                  ListField::of(unused)};
            const ListReadResult res = in.read(fields);
            if (res != ListReadResult::Ok) return res;
            if (index != nullptr && index->has(r)) (*index)(r) = static_cast<float>(r);
        } else {
            float element = 0;
            ListField fields[] = {ListField::of(tag), ListField::of(text), ListField::of(element)};
            const ListReadResult res = in.read(fields);
            if (res != ListReadResult::Ok) return res;
            if (fields[2].assigned) store_real_element(number, r, element);
        }
        if (r == std::numeric_limits<int64_t>::max()) break;
    }
    return ListReadResult::Ok;
}

// The reading proper; the caller tidies the property tables on every way out.
int64_t read_interface(std::string_view application, ListDirectedReader& in, bool& complete) {
    EngineState& s = engine();

    // Lines 1 and 2: one text each; line 2 begins with the header tag.
    FixedText<80> line1;  // not used
    FixedText<80> line2;
    ListField first[] = {ListField::of(line1)};
    if (in.read(first) != ListReadResult::Ok) return kStatusUnusable;
    ListField second[] = {ListField::of(line2)};
    if (in.read(second) != ListReadResult::Ok) return kStatusUnusable;
    if (line2.view().substr(0, kHeaderTag.size()) != kHeaderTag) return kStatusUnusable;

    // The begin line of this application; everything before it is skipped.
    const char app_letter = application.empty() ? ' ' : application.front();
    RecordLine rec;
    for (;;) {
        const ListReadResult res = read_record(in, rec);
        if (res == ListReadResult::EndOfFile) return kStatusUnusable;
        if (res == ListReadResult::Error) continue;
        if (rec.tag.equals("[BeginApplication]") && rec.text.at(1) == app_letter) break;
    }
    s.input.items(app_letter == 'Z' ? 1 : 6) = rec.value;

    // "[Input-Scalar]" directly after the begin line.
    const ListReadResult after_begin = read_record(in, rec);
    if (after_begin == ListReadResult::EndOfFile) return kStatusOk;
    if (after_begin == ListReadResult::Error) return kStatusUnusable;
    if (!rec.tag.equals("[Input-Scalar]")) return kStatusOk;

    // Scalar part, up to "[Input-Array]" on a line whose number is not a scalar.
    for (;;) {
        const ListReadResult res = read_record(in, rec);
        if (res == ListReadResult::EndOfFile) return kStatusOk;
        if (res == ListReadResult::Error) return kStatusUnusable;
        if (!store_scalar(rec) && rec.tag.equals("[Input-Array]")) break;
    }

    // Array part: header lines, each followed by its element lines, up to
    // "[Results-Scalar]".
    for (;;) {
        ListReadResult res = read_record(in, rec);
        if (res == ListReadResult::EndOfFile) return kStatusOk;
        if (res == ListReadResult::Error) return kStatusUnusable;
        const int64_t count = truncate_to_integer(rec.value);
        if (rec.tag.equals("[Results-Scalar]")) {
            complete = true;
            return kStatusOk;
        }
        if (count < 1) continue;
        const int64_t number = rec.number;
        int64_t count_item = 0;
        if (indexed_list(number, count_item) != nullptr) {
            s.input.items(count_item) = std::trunc(rec.value);
        }
        res = read_array_block(in, number, count);
        if (res == ListReadResult::EndOfFile) return kStatusOk;
        if (res == ListReadResult::Error) return kStatusUnusable;
        if (number == 13001) SET_HOST_TRACE();
    }
}

}  // namespace

int64_t READ_APP_INTERFACE(std::string_view application, LineSource& source,
                           bool* reached_end_tag) {
    EngineState& s = engine();
    RESET_PROP_TABLES();
    s.layout_host.layout_word = 0;
    for (auto& row : s.tube_rows.row) row.clear();
    for (auto& t : s.job.run_option_lines) t.clear();
    for (auto& t : s.job.texts_a14001) t.clear();
    for (auto& t : s.job.texts_s16001) t.clear();
    for (auto& t : s.job.change_code_lines) t.clear();
    for (auto& t : s.job.texts_3x64) t.clear();
    for (auto& t : s.job.nozzle_texts) t.clear();
    for (auto& t : s.lists.texts_a15100) t.clear();
    for (auto& t : s.lists.texts_a15200) t.clear();
    for (auto& t : s.lists.texts_a15300) t.clear();
    for (auto& t : s.lists.texts_a15081) t.clear();
    for (auto& t : s.job.texts_s17005) t.clear();
    s.lists.text_s17001.clear();
    s.lists.text_s17002.clear();

    ListDirectedReader in(source);
    bool complete = false;
    const int64_t status = read_interface(application, in, complete);
    if (reached_end_tag) *reached_end_tag = complete;
    CHECK_PROP_TABLES();
    return status;
}

void SET_HOST_TRACE() {
    const FixedText<80>& line = engine().job.run_option_lines[0];
    if (!line.starts_with("TRACE=")) return;
    const int64_t level = line.at(7) - '0';
    if (level >= 1 && level <= 9) runhost_set_trace_level(&level);
}

void RESET_PROP_TABLES() {
    PROPERTY_TABLES& p = engine().props;
    p.values.fill(kMissing);
    p.component_values.fill(kMissing);
    p.curve_params.fill(kMissing);
    p.key1_copy.fill(kMissing);
    p.key2_copy.fill(kMissing);
    p.set_table_101.fill(kMissing);
    p.set_table_102.fill(kMissing);
}

void CHECK_PROP_TABLES() {
    PROPERTY_TABLES& p = engine().props;
    for (int set = 1; set <= kPropSets; ++set) {
        for (int curve = 1; curve <= kPropCurves; ++curve) {
            int points = 0;
            for (int point = 1; point <= kPropPoints; ++point) {
                if (p.value(point, curve, set, 20) != kMissing) {
                    ++points;
                    continue;
                }
                // A point without its first key is absent: all its values go.
                for (int c = 1; c <= kPropColumns; ++c) p.value(point, curve, set, c) = kMissing;
                for (int c = 1; c <= kPropComponents; ++c) {
                    p.component(point, curve, set, c) = kMissing;
                }
            }
            if (points == 0) {
                p.curve_params(PROPERTY_TABLES::cs(curve, set)) = kMissing;
            } else if (set == 3) {
                // Set 3 has no parameters in the file: one curve of parameter 1.
                p.curve_params(PROPERTY_TABLES::cs(1, 3)) = 1.0f;
            }
        }
    }
}

}  // namespace hx
