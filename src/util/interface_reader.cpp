/*
 * Stores one application job file in the state behind engine(). READ_APP_INTERFACE resets the
 * property tables and clears job texts, then lets read_interface_file push records into an
 * EngineSink, which sorts them by number into input items, texts, lists and property curves.
 * BothSinks feeds an optional second sink from the same read. Numbers without a destination are
 * dropped without an error. The reset has to come first, because the closing CHECK_PROP_TABLES
 * recognises absent points by the missing marker that the reset leaves.
 */
#include "util/interface_reader.h"

#include <cmath>
#include <limits>
#include <string>

#include "data/engine_state.h"
#include "runhost.h"
#include "util/interface_file.h"

namespace hx {

namespace {

// Item numbers of the scalar and array tables (items beyond the input vector
// up to this number are read and store nothing).
constexpr int64_t kLastItemNumber = kInterfaceLastItem;
// Elements of a property column: 3 curves of 23 points.
constexpr int64_t kPropColumnCapacity = kPropPoints * kPropCurves;

// --- scalar part -------------------------------------------------------------

// Store one scalar line by its number (a number of the scalar table).
void store_scalar(const InterfaceRecord& rec) {
    EngineState& s = engine();
    const int64_t n = rec.number;
    if (n >= 1 && n <= kLastItemNumber) {
        if (n <= kInputItems) {
            s.input.items(n) = rec.value;
            // A flag text other than 0, 1 or 2 gives -1 and leaves the item's mark as it was,
            // while the value is still stored.
            const int flag = default_flag(rec);
            if (flag >= 0) s.input.defaulted(n) = static_cast<float>(flag);
        }
    } else if (n == 15071) {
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
        s.layout_host.layout_word = interface_count(rec.value);
    }
}

// --- array part --------------------------------------------------------------

template <std::size_t N, std::size_t M>
InterfaceSink::TextField text_entry(FixedText<N> (&list)[M], int64_t r, int64_t first = 1) {
    // With first = 31, element 1 goes to entry 31, held at list[30]; with the default first = 1, r
    // is the entry itself.
    const int64_t k = first + r - 1;  // 1-based entry of the list
    // A null field makes the reader consume the element without storing it, so a block longer than
    // the list does not upset the reading of what follows.
    if (r < 1 || k > static_cast<int64_t>(M)) return {nullptr, N};
    return {list[k - 1].data(), N};
}

// Where text element r of array `number` goes (a null field beyond the
// capacity or for a number without a destination).
InterfaceSink::TextField text_destination(int64_t number, int64_t r) {
    EngineState& s = engine();
    // clang-format off
    switch (number) {
        case 13001: return text_entry(s.job.run_option_lines, r);
        case 14001: return text_entry(s.job.texts_a14001, r);
        case 18001: return text_entry(s.job.change_code_lines, r);
        case 15001: return text_entry(s.job.nozzle_texts, r);
        case 15031: return text_entry(s.job.nozzle_texts, r, 31);
        case 15021: return text_entry(s.lists.nozzle_descriptions, r);
        case 15041: return text_entry(s.lists.load_case_names, r);
        case 15051: return text_entry(s.lists.accessory_weight_texts, r);
        case 15061: return text_entry(s.lists.design_load_names, r);
        case 15081: return text_entry(s.lists.texts_a15081, r);
        case 16001: return text_entry(s.job.texts_a16001, r);
        case 15100: return text_entry(s.lists.texts_a15100, r);
        case 15200: return text_entry(s.lists.texts_a15200, r);
        case 15300: return text_entry(s.lists.texts_a15300, r);
        case 21001: return text_entry(s.tube_rows.row, r);
        default: return {};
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
    // With 23 points and 3 curves, r = 24 is point 1 of curve 2 and r = 69 is point 23 of curve 3;
    // r = 70 would address a fourth curve and is refused.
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
        // Tested before the sum below, so that a huge r cannot overflow number + r - 1.
        if (r > kInputItems) return;
        const int64_t item = number + r - 1;
        // A block fills consecutive items from its own number on: element 3 of array 100 goes to
        // item 102. A missing marker is stored as 0, so the input vector gets no marker by this
        // path.
        if (item <= kInputItems) s.input.items(item) = v == kMissing ? 0.0f : v;
        return;
    }
    if (number == 20000 || number == 20001) {
        // Column 20 holds the first key, by which CHECK_PROP_TABLES decides whether a point
        // exists; 20000 feeds set 1 and 20001 feeds set 2.
        return store_prop_value(number == 20000 ? 1 : 2, 20, r, v);
    }
    if (number == 20100) return store_prop_value(3, 20, r, v);
    if (number == 20002 || number == 20003) {
        // Here r counts curves, not points: one parameter for each curve of the set.
        if (r >= 1 && r <= kPropCurves) {
            s.props.curve_params(
                PROPERTY_TABLES::cs(static_cast<int>(r), number == 20002 ? 1 : 2)) = v;
        }
        return;
    }
    if (number >= 20004 && number <= 20041) {
        // Numbers run in pairs, even for set 1 and odd for set 2: 20004 and 20005 give column 1,
        // 20036 and 20037 column 17, 20041 column 19.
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

// The engine's sink: the input vector, the job texts, the lists, the
// tube-row strings and the property curves.
class EngineSink final : public InterfaceSink {
  public:
    void begin(float value) override { engine().input.items(letter_ == 'Z' ? 1 : 6) = value; }
    void scalar(const InterfaceRecord& rec) override { store_scalar(rec); }
    void array_header(int64_t number, float count_value) override {
        int64_t count_item = 0;
        // Keeps the count of the header even when it exceeds the list's capacity; the elements
        // beyond that are dropped one by one.
        if (indexed_list(number, count_item) != nullptr)
            engine().input.items(count_item) = std::trunc(count_value);
    }
    TextField text_element(int64_t number, int64_t r) override {
        int64_t count_item = 0;
        Cells<float, 50>* index = indexed_list(number, count_item);
        // The index list becomes 1, 2, 3 and so on as the elements are asked for, whatever their
        // text turns out to be, since the text is read only after this call.
        if (index != nullptr && index->has(r)) (*index)(r) = static_cast<float>(r);
        return text_destination(number, r);
    }
    void real_element(int64_t number, int64_t r, float v) override {
        store_real_element(number, r, v);
    }
    void array_end(int64_t number) override {
        // Waits for the end of the block, because an option line is filled only after text_element
        // has returned its field.
        if (number == 13001) SET_HOST_TRACE();
    }
    explicit EngineSink(char letter) : letter_(letter) {}

  private:
    char letter_;
};

// Two sinks fed by one read: the engine's first, then the other; text
// elements are read into the engine's fields.
class BothSinks final : public InterfaceSink {
  public:
    BothSinks(InterfaceSink& first, InterfaceSink& second) : first_(first), second_(second) {}
    void begin(float value) override {
        first_.begin(value);
        second_.begin(value);
    }
    void scalar(const InterfaceRecord& rec) override {
        first_.scalar(rec);
        second_.scalar(rec);
    }
    void array_header(int64_t number, float count_value) override {
        first_.array_header(number, count_value);
        second_.array_header(number, count_value);
    }
    TextField text_element(int64_t number, int64_t r) override {
        // The second sink is told of the element before its text is read, and the field it returns
        // is ignored, so it cannot receive the text itself.
        second_.text_element(number, r);
        return first_.text_element(number, r);
    }
    void real_element(int64_t number, int64_t r, float v) override {
        first_.real_element(number, r, v);
        second_.real_element(number, r, v);
    }
    void array_end(int64_t number) override {
        first_.array_end(number);
        second_.array_end(number);
    }

  private:
    InterfaceSink& first_;
    InterfaceSink& second_;
};

}  // namespace

int64_t READ_APP_INTERFACE(std::string_view application, LineSource& source, bool* reached_end_tag,
                           InterfaceSink* also) {
    EngineState& s = engine();
    // A file need not carry every property array, and empty elements are not passed to the sink;
    // the cells left out must already hold the marker.
    RESET_PROP_TABLES();
    s.layout_host.layout_word = 0;
    // Texts of an earlier job would otherwise survive wherever this file has no line for them. The
    // input vector is not cleared here, so an item without a line keeps the value it had on entry.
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

    EngineSink engine_sink(application.empty() ? ' ' : application.front());
    // A reference cannot be null, so without a second sink the engine's own takes the place; the
    // next line then passes the engine's sink alone, and no record is stored twice.
    BothSinks both(engine_sink, also ? *also : engine_sink);
    InterfaceSink& sink = also ? static_cast<InterfaceSink&>(both) : engine_sink;
    bool complete = false;
    const int64_t status = read_interface_file(application, source, sink, complete);
    if (reached_end_tag) *reached_end_tag = complete;
    CHECK_PROP_TABLES();
    return status;
}

void SET_HOST_TRACE() {
    const FixedText<80>& line = engine().job.run_option_lines[0];
    if (!line.starts_with("TRACE=")) return;
    // Positions count from 1, so the digit after the six characters of TRACE= is at 7. TRACE=5
    // passes 5, TRACE=12 passes 1, and TRACE=0 or a non-digit leaves the host's level alone.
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
                // Only the first key decides, and gaps are allowed: with keys at points 1 and 3
                // alone, point 2 is emptied, point 3 stays in its place and the count is 2.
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
            // A parameter that the file gave for a curve without points is dropped here.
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
