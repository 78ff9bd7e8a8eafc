// The page engine: page tables to field buffers, sent with PUT_FORM_PAGE.
#include "reports/page/page_engine.h"

#include <cmath>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/general_cells.h"
#include "data/line_format_state.h"
#include "data/not_given.h"
#include "output/form_page_writer.h"
#include "util/line_field_step.h"

namespace hx {

namespace {

PageSink g_page_sink = nullptr;

// Record word w of record r of the record just loaded. A field that prints
// "-" for 0 (rule NonZero or Positive: `dash`) prints so a word its
// owner left not given: it reads the word as a value that may be not given
// (data/not_given.h), which the unwritten-word check does not log.
static_assert(kPageRecordWords == kRecordWords);

float record_word(int r, int w, bool dash) {
    if (r < 1 || r > kRecordsPerComponent || w < 1 || w > kRecordWords) return 0.0f;
    const long long n = static_cast<long long>(kRecordWords) * (r - 1) + w;
    const RecordWords& words = engine().records.read.word;
    if (dash) return given(words, n).value_or(0.0f);
    return words(n);
}

bool dash_for_zero(FieldRule rule) {
    return rule == FieldRule::NonZero || rule == FieldRule::Positive;
}

float value_slot(const PageValues& v, int slot) {
    if (slot < 0 || slot >= PageValues::kValues) return 0.0f;
    return v.value[static_cast<std::size_t>(slot)];
}

std::string_view text_slot(const PageValues& v, int slot) {
    if (slot < 0 || slot >= PageValues::kTexts) return {};
    return v.text[static_cast<std::size_t>(slot)];
}

bool shown(FieldRule rule, float x) {
    switch (rule) {
        case FieldRule::NonZero:
            return x != 0.0f;
        case FieldRule::Positive:
            return x > 0.0f;
        default:
            return true;
    }
}

}  // namespace

float stress_to_pressure_unit() {
    const float u = gen::unit_system();
    return u == 2 ? 10.0f : (u == 3 ? 100.0f : 1.0f);
}

namespace {
// Fields of a page for which a builder takes room at its first field, and
// characters of its texts: most pages fit them.
constexpr std::size_t kPageFieldsReserved = 128;
constexpr std::size_t kPageTextReserved = 512;
constexpr FieldCode kBlankCode = "W00L01";
}  // namespace

void PageBuilder::push(const FieldCode& code, std::string_view text) {
    if (texts_.capacity() < kPageTextReserved) texts_.reserve(kPageTextReserved);
    if (entries_.capacity() < kPageFieldsReserved) entries_.reserve(kPageFieldsReserved);
    Entry& e = entries_.emplace_back();
    e.code = code;
    e.kind = Entry::Kind::Text;
    e.text_at = static_cast<uint32_t>(texts_.size());
    e.text_size = static_cast<uint32_t>(text.size());
    texts_.append(text);
}

void PageBuilder::push_number(const FieldCode& code, float x) {
    if (entries_.capacity() < kPageFieldsReserved) entries_.reserve(kPageFieldsReserved);
    Entry& e = entries_.emplace_back();
    e.code = code;
    e.kind = Entry::Kind::Number;
    e.number = x;
}

void PageBuilder::push_code(const FieldCode& code) {
    if (entries_.capacity() < kPageFieldsReserved) entries_.reserve(kPageFieldsReserved);
    entries_.emplace_back().code = code;
}

void PageBuilder::add_blank() {
    push(kBlankCode, " ");
    ++form_fields_;
}

void PageBuilder::add_blanks(std::span<const PageField> fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) add_blank();
}

void PageBuilder::add(std::span<const PageField> fields, const PageValues& values) {
    for (const PageField& f : fields) {
        ++form_fields_;
        switch (f.source) {
            case FieldSource::Blank:
                push(kBlankCode, " ");
                continue;
            case FieldSource::Literal:
                push(f.code, f.text);
                continue;
            case FieldSource::TextSlot:
                push(f.code, text_slot(values, f.a));
                continue;
            case FieldSource::UnitName:
                push_code(f.code);
                continue;
            case FieldSource::Record:
            case FieldSource::Value:
                break;
        }
        // A column of a pass that did not run prints "-" without its word.
        if (f.rule == FieldRule::Worked && !values.optional_worked) {
            push(kBlankCode, "-");
            continue;
        }
        float x = f.source == FieldSource::Record ? record_word(f.a, f.b, dash_for_zero(f.rule))
                                                  : value_slot(values, f.a);
        if (f.scale == FieldScale::Pressure) x *= stress_to_pressure_unit();
        // A value that is not a number never reaches a page.
        if (!std::isfinite(x)) x = 0.0f;
        if (f.rule == FieldRule::Mark) {
            push(kBlankCode, x > value_slot(values, f.b) ? "*" : " ");
            continue;
        }
        if (!shown(f.rule, x)) {
            push(kBlankCode, "-");
            continue;
        }
        push_number(f.code, x);
        // The unit field: a unit name, or a text of the entry ("Deg").
        if (!f.unit.empty() && f.text.empty()) push_code(f.unit);
        if (!f.unit.empty() && !f.text.empty()) push(f.unit, f.text);
    }
}

void PageBuilder::build(std::span<char> buffer) const {
    // As PUT_LINE of the page's fields in mode 5 on the form unit: the
    // fields up to the first code that begins with "Z", then the line's end.
    PUT_LINE_MODE(kFormUnit, "5", buffer);
    for (const Entry& e : entries_) {
        const std::string_view code = e.code.view();
        if (!code.empty() && code.front() == 'Z') break;
        switch (e.kind) {
            case Entry::Kind::CodeOnly:
                line_field_step(code, buffer);
                break;
            case Entry::Kind::Number:
                line_field_step(code, e.number, buffer);
                break;
            case Entry::Kind::Text:
                line_field_step(code, std::string_view(texts_).substr(e.text_at, e.text_size),
                                buffer);
                break;
        }
    }
    line_field_step("Z", buffer);
}

void PageBuilder::send(std::string_view mode, std::string_view key) {
    EngineState& e = engine();
    std::array<char, kLineCapacity> buffer;
    buffer.fill(' ');
    build(buffer);
    e.page_control.form_key.assign(key);
    if (g_page_sink != nullptr)
        g_page_sink(key, buffer);
    else
        PUT_FORM_PAGE(mode, key, buffer, e.form_reply.text, e.page_control.reply);
    entries_.clear();
    texts_.clear();
    form_fields_ = 0;
}

void set_page_sink(PageSink sink) {
    g_page_sink = sink;
}

void send_table_page(std::string_view mode, std::string_view key, const PageTable& table,
                     const PageValues& values) {
    PageBuilder page;
    for (const FieldBlock& b : table.head) page.add(b, values);
    for (int i = 0; i < table.rows; ++i) page.add(table.row, values);
    for (const FieldBlock& b : table.tail) page.add(b, values);
    page.send(mode, key);
}

}  // namespace hx
