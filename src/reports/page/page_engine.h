// The page engine of the calculation report. A writer describes the body of
// a page as data: per form field its source (a word of the component record
// in the read buffers, a value or text the writer computed for the page, a
// literal text), its field code with the unit field beside it, and its rule
// (value always, value or dash, a blank, a mark beside a value over its
// limit). One engine turns such a table into the field buffer and sends it
// with PUT_FORM_PAGE. Each entry of a table is exactly one field of the form
// (a number and its unit name are joined into one by the 'A' alignment), so
// the tables also say how many field marks each authored form must hold.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "util/line_format.h"

namespace hx {

enum class FieldSource : uint8_t {
    Record,    // word b of record a of COMP_READ_BUFFER
    Value,     // value slot a of PageValues
    TextSlot,  // text slot a of PageValues
    Literal,   // the entry's own text
    UnitName,  // the unit name alone (code "D00Lnn")
    Blank,     // one blank ("W00L01")
};

// What the engine does to a number before it prints it.
enum class FieldScale : uint8_t {
    None,      // printed as held
    Pressure,  // held in the stress unit (psi, N/mm2, kg/mm2), printed in the
               // job's pressure unit that "D00L43" names (psi, bar, kg/cm2)
};

enum class FieldRule : uint8_t {
    Always,    // the number with its unit
    NonZero,   // the number with its unit when not 0, else "-"
    Positive,  // the number with its unit when above 0, else "-"
    Mark,      // "*" when the value exceeds value slot b, else a blank
    Worked,    // the number with its unit when the page's optional columns
               // were worked (PageValues::optional_worked), else "-"
};

// A field code held in the table entry itself ("E00A2400", "D00L48"): a
// table of such entries holds no pointer to fix up when the library is
// loaded, so the tables stay read-only data that a run reads only where it
// prints (thousands of entries in all). A code longer than 15 characters
// is no field code: a table holding one does not compile.
class FieldCode {
  public:
    static constexpr std::size_t kCapacity = 15;
    constexpr FieldCode() = default;
    constexpr FieldCode(std::string_view s)  // NOLINT: written as the code's text
        : size_(static_cast<uint8_t>(s.size())) {
        if (s.size() > kCapacity)
            throw std::length_error("a field code of more than 15 characters");
        for (std::size_t i = 0; i < s.size(); ++i) chars_[i] = s[i];
    }
    constexpr FieldCode(const char* s) : FieldCode(std::string_view(s)) {}  // NOLINT: as above
    constexpr std::string_view view() const { return {chars_.data(), size_}; }
    constexpr operator std::string_view() const { return view(); }  // NOLINT: used as its text
    constexpr bool empty() const { return size_ == 0; }
    friend constexpr bool operator==(const FieldCode& x, std::string_view y) {
        return x.view() == y;
    }

  private:
    std::array<char, kCapacity> chars_{};
    uint8_t size_ = 0;
};

struct PageField {
    FieldSource source = FieldSource::Blank;
    int a = 0;
    int b = 0;
    FieldCode code;  // number or text field code
    FieldCode unit;  // unit field code ("D00L01"), empty for none
    FieldRule rule = FieldRule::Always;
    std::string_view text;  // literal text
    FieldScale scale = FieldScale::None;
};

// The factor from the stress unit in which the calculations hold pressures
// to the job's pressure unit of the report: 1 (psi), 10 (N/mm2 to bar) or
// 100 (kg/mm2 to kg/cm2) by the unit system of the job.
float stress_to_pressure_unit();

// Table entries.
constexpr PageField rec(int r, int w, std::string_view code, std::string_view unit = {},
                        FieldRule rule = FieldRule::Always) {
    return {FieldSource::Record, r, w, code, unit, rule, {}};
}
// Word `word` of the records of a component read together, numbered over
// them (word w of record r is 100 (r - 1) + w), as rec() takes it.
inline constexpr int kPageRecordWords = 100;
constexpr PageField rec_word(int word, std::string_view code, std::string_view unit = {},
                             FieldRule rule = FieldRule::Always) {
    return rec(1 + (word - 1) / kPageRecordWords, 1 + (word - 1) % kPageRecordWords, code, unit,
               rule);
}
// A record word followed by a text of its own in place of a unit name.
constexpr PageField rec_text(int r, int w, std::string_view code, std::string_view text_code,
                             std::string_view text) {
    return {FieldSource::Record, r, w, code, text_code, FieldRule::Always, text};
}
// A pressure held in the stress unit by a record word, printed in the job's
// pressure unit, with its name ("D00L43") or, in a table column whose head
// names the unit, without (an empty unit).
constexpr PageField rec_pressure(int r, int w, std::string_view code,
                                 std::string_view unit = "D00L43",
                                 FieldRule rule = FieldRule::Always) {
    return {FieldSource::Record, r, w, code, unit, rule, {}, FieldScale::Pressure};
}
constexpr PageField val(int slot, std::string_view code, std::string_view unit = {},
                        FieldRule rule = FieldRule::Always) {
    return {FieldSource::Value, slot, 0, code, unit, rule, {}};
}
constexpr PageField txt(int slot, std::string_view code) {
    return {FieldSource::TextSlot, slot, 0, code, {}, FieldRule::Always, {}};
}
constexpr PageField lit(std::string_view code, std::string_view text) {
    return {FieldSource::Literal, 0, 0, code, {}, FieldRule::Always, text};
}
constexpr PageField unit_name(std::string_view code) {
    return {FieldSource::UnitName, 0, 0, code, {}, FieldRule::Always, {}};
}
constexpr PageField blank() {
    return {FieldSource::Blank, 0, 0, "W00L01", {}, FieldRule::Always, {}};
}
// "*" beside value slot `value` when it exceeds value slot `limit`.
constexpr PageField mark_over(int value, int limit) {
    return {FieldSource::Value, value, limit, "W00L01", {}, FieldRule::Mark, {}};
}

// What a writer computed for one page (or one row of a page).
struct PageValues {
    static constexpr int kValues = 48;
    static constexpr int kTexts = 20;
    std::array<float, kValues> value{};
    std::array<std::string_view, kTexts> text{};
    // False when a set of the page's columns belongs to a calculation pass
    // that did not run: its fields of rule Worked print "-".
    bool optional_worked = true;
};

// The same field in a column set that only a pass of its own fills (rule
// Worked).
constexpr PageField worked_only(PageField f) {
    f.rule = FieldRule::Worked;
    return f;
}

using FieldBlock = std::span<const PageField>;

// A page layout: the form keys that print it (pages that share one layout
// list every key), the blocks of head fields, a block of row fields sent
// `rows` times and the blocks of tail fields.
struct PageTable {
    std::span<const std::string_view> keys;
    std::span<const FieldBlock> head;
    FieldBlock row = {};
    int rows = 0;
    std::span<const FieldBlock> tail = {};

    int form_fields() const {
        std::size_t n = row.size() * static_cast<std::size_t>(rows);
        for (const FieldBlock& b : head) n += b.size();
        for (const FieldBlock& b : tail) n += b.size();
        return static_cast<int>(n);
    }
};

// One page being built: fields are appended block by block and sent once.
class PageBuilder {
  public:
    // Append the fields of `fields` with their values.
    void add(std::span<const PageField> fields, const PageValues& values);
    // Append one blank field for each entry of `fields` (a row left empty,
    // or a path that leaves a field out: the later fields keep their marks).
    void add_blanks(std::span<const PageField> fields);
    // One blank field.
    void add_blank();
    // Number of form fields appended so far.
    int form_fields() const { return form_fields_; }
    // The field buffer of the fields appended (values each followed by
    // character 3, ended by character 25).
    void build(std::span<char> buffer) const;
    // Build the field buffer and send it under `key` with the writer's mode;
    // the builder is empty afterwards.
    void send(std::string_view mode, std::string_view key);

  private:
    // One field of the page: its code and its value (a number, a text of
    // the page's texts, or none), held by the page until it is sent (a
    // writer may add entries, and texts, that live only for the call).
    struct Entry {
        enum class Kind : uint8_t { CodeOnly, Number, Text };
        FieldCode code;
        Kind kind = Kind::CodeOnly;
        float number = 0.0f;
        uint32_t text_at = 0;  // place and length in texts_
        uint32_t text_size = 0;
    };
    void push(const FieldCode& code, std::string_view text);
    void push_number(const FieldCode& code, float x);
    void push_code(const FieldCode& code);
    std::vector<Entry> entries_;
    std::string texts_;  // the page's texts end to end
    int form_fields_ = 0;
};

// Where the engine sends its pages: PUT_FORM_PAGE, or a sink that takes
// each page's key and field buffer in its place (a test reads the values a
// writer sent). Null restores PUT_FORM_PAGE.
using PageSink = void (*)(std::string_view key, std::span<const char> buffer);
void set_page_sink(PageSink sink);

// Send one whole page of a table (head, rows, tail) from one set of values.
void send_table_page(std::string_view mode, std::string_view key, const PageTable& table,
                     const PageValues& values);

// Every page table of the report writers, for the check that each authored
// form holds as many field marks as its page sends. Only the static engine
// core (the tests and tools) carries it; the shared library does not.
std::span<const PageTable* const> registered_page_tables();

}  // namespace hx
